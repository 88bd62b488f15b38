#include "editor/SuggestionPairLayout.h"

namespace
{
constexpr int kSideMargin = 11;
constexpr int kTopMargin = 18;
constexpr int kGap = 7;
constexpr int kButtonInset = 18; // add button from the left, remove button from the up column
// Everything in the height that is neither a list, the button row nor the
// title: top and bottom margins and the two gaps around the button row.
constexpr int kFixedHeight = kTopMargin + kSideMargin + 2 * kGap;
} // namespace

CSuggestionPairLayout CSuggestionPairLayout::Compute(int cx, int cy, const CSizes& sizes)
{
    // Integer division truncates toward zero, also for a client too small to
    // hold the pair.
    const int nListHeight = (cy - sizes.add.height() - sizes.nTitleHeight - kFixedHeight) / 2;
    const int nSuggestionsTop = sizes.nTitleHeight + kTopMargin;
    const int nRowTop = nSuggestionsTop + nListHeight + kGap;
    const int nChosenTop = nRowTop + sizes.add.height() + kGap;
    const int nColumnLeft = cx - kGap - sizes.up.width();

    CSuggestionPairLayout layout;
    layout.m_rcSuggestions = QRect(kSideMargin, nSuggestionsTop, cx - 2 * kSideMargin, nListHeight);
    layout.m_rcAdd = QRect(QPoint(kButtonInset, nRowTop), sizes.add);
    layout.m_rcRemove =
        QRect(QPoint(nColumnLeft - kButtonInset - sizes.remove.width(), nRowTop), sizes.remove);
    // The chosen list ends a side margin short of the button column.
    layout.m_rcChosen = QRect(kSideMargin, nChosenTop, nColumnLeft - 2 * kSideMargin,
                              (cy - kSideMargin) - nChosenTop);
    layout.m_rcUp = QRect(QPoint(nColumnLeft, nChosenTop + kGap), sizes.up);
    layout.m_rcDown =
        QRect(QPoint(nColumnLeft, nChosenTop + kGap + sizes.up.height() + kGap), sizes.down);
    return layout;
}
