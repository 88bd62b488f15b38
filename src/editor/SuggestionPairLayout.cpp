#include "editor/SuggestionPairLayout.h"

namespace
{
constexpr int kSideMargin = 11;
constexpr int kTopMargin = 18;
constexpr int kGap = 7;
constexpr int kLabelGap = 2;     // between a label and the list it names
constexpr int kButtonInset = 18; // add button from the left, remove button from the up column
// Everything in the height that is neither a list, a label, the button row
// nor the title: top and bottom margins and the two gaps around the button
// row.
constexpr int kFixedHeight = kTopMargin + kSideMargin + 2 * kGap;
} // namespace

CSuggestionPairLayout CSuggestionPairLayout::Compute(int cx, int cy, const CSizes& sizes)
{
    // A label takes its own height and a small gap above its list; without
    // labels the lists get that room.
    const int nLabelBlock = sizes.nLabelHeight > 0 ? sizes.nLabelHeight + kLabelGap : 0;
    // Integer division truncates toward zero, also for a client too small to
    // hold the pair.
    const int nListHeight =
        (cy - sizes.add.height() - sizes.nTitleHeight - kFixedHeight - 2 * nLabelBlock) / 2;
    const int nSuggestionsLabelTop = sizes.nTitleHeight + kTopMargin;
    const int nSuggestionsTop = nSuggestionsLabelTop + nLabelBlock;
    const int nRowTop = nSuggestionsTop + nListHeight + kGap;
    const int nChosenLabelTop = nRowTop + sizes.add.height() + kGap;
    const int nChosenTop = nChosenLabelTop + nLabelBlock;
    const int nColumnLeft = cx - kGap - sizes.up.width();
    const int nSuggestionsWidth = cx - 2 * kSideMargin;
    // The chosen list ends a side margin short of the button column.
    const int nChosenWidth = nColumnLeft - 2 * kSideMargin;

    CSuggestionPairLayout layout;
    layout.m_rcSuggestionsLabel =
        QRect(kSideMargin, nSuggestionsLabelTop, nSuggestionsWidth, sizes.nLabelHeight);
    layout.m_rcSuggestions = QRect(kSideMargin, nSuggestionsTop, nSuggestionsWidth, nListHeight);
    layout.m_rcAdd = QRect(QPoint(kButtonInset, nRowTop), sizes.add);
    layout.m_rcRemove =
        QRect(QPoint(nColumnLeft - kButtonInset - sizes.remove.width(), nRowTop), sizes.remove);
    layout.m_rcChosenLabel = QRect(kSideMargin, nChosenLabelTop, nChosenWidth, sizes.nLabelHeight);
    const int nOwnWordsBlock = sizes.nOwnWordsHeight > 0 ? sizes.nOwnWordsHeight + kGap : 0;
    const int nChosenBottom = cy - kSideMargin - nOwnWordsBlock;
    layout.m_rcChosen = QRect(kSideMargin, nChosenTop, nChosenWidth, nChosenBottom - nChosenTop);
    if (sizes.nOwnWordsHeight > 0)
        layout.m_rcOwnWords =
            QRect(kSideMargin, nChosenBottom + kGap, nSuggestionsWidth, sizes.nOwnWordsHeight);
    layout.m_rcUp = QRect(QPoint(nColumnLeft, nChosenTop + kGap), sizes.up);
    layout.m_rcDown =
        QRect(QPoint(nColumnLeft, nChosenTop + kGap + sizes.up.height() + kGap), sizes.down);
    return layout;
}
