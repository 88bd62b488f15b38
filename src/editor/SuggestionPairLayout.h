#pragma once

#include <QRect>
#include <QSize>

// Where a suggestion-list pair's labels, lists and buttons go for a client
// size of their owner, in the owner's client coordinates. Both lists share
// the free height equally; margins are 11 pixels at the left, right and
// bottom and 18 at the top (below the title row when the owner has one), with
// 7-pixel gaps between the suggestion list, the add/remove row and the chosen
// list. Each list's label sits right above it. The up and down buttons form a
// column 7 pixels from the right edge beside the chosen list. Every button
// keeps its own size. An own-words box, where the owner has one, sits under
// the chosen list, a gap below it, as wide as the suggestion list.
struct CSuggestionPairLayout
{
    // The sizes the arithmetic starts from: the title row's height (0 when
    // the owner has no title row), the height of the lists' labels (0 without
    // labels) and the four buttons' sizes.
    struct CSizes
    {
        int nTitleHeight = 0;
        int nLabelHeight = 0;
        QSize add;
        QSize remove;
        QSize up;
        QSize down;
        int nOwnWordsHeight = 0; // 0 without an own-words box
    };

    static CSuggestionPairLayout Compute(int cx, int cy, const CSizes& sizes);

    bool operator==(const CSuggestionPairLayout&) const = default;

    QRect m_rcSuggestionsLabel;
    QRect m_rcSuggestions;
    QRect m_rcAdd;
    QRect m_rcRemove;
    QRect m_rcChosenLabel;
    QRect m_rcChosen;
    QRect m_rcUp;
    QRect m_rcDown;
    QRect m_rcOwnWords;
};
