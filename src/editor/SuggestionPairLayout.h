#pragma once

#include <QRect>
#include <QSize>

// Where a suggestion-list pair's lists and buttons go for a client size of
// their owner, in the owner's client coordinates. Both lists share the free
// height equally; margins are 11 pixels at the left, right and bottom and 18
// at the top (below the title row when it shows), with 7-pixel gaps between
// the suggestion list, the add/remove row and the chosen list. The up and
// down buttons form a column 7 pixels from the right edge beside the chosen
// list. Every button keeps its own size.
struct CSuggestionPairLayout
{
    // The sizes the arithmetic starts from: the title row's height (0 when
    // the row is hidden) and the four buttons' sizes.
    struct CSizes
    {
        int nTitleHeight = 0;
        QSize add;
        QSize remove;
        QSize up;
        QSize down;
    };

    static CSuggestionPairLayout Compute(int cx, int cy, const CSizes& sizes);

    bool operator==(const CSuggestionPairLayout&) const = default;

    QRect m_rcSuggestions;
    QRect m_rcAdd;
    QRect m_rcRemove;
    QRect m_rcChosen;
    QRect m_rcUp;
    QRect m_rcDown;
};
