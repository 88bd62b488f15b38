#pragma once

#include <QRect>

// Where an item page puts its view of the entries and its up and down
// buttons for a client size cx × cy, in the page's client pixels. The view
// keeps its left and top and reaches to 11 pixels from the right and bottom
// edges; the down button keeps its size and top and ends 22 pixels from the
// right edge, the up button 7 pixels left of it. The title row and the text
// buttons stay where they are.
struct CItemPageLayout
{
    static CItemPageLayout Compute(int cx, int cy, const QRect& rcView, const QRect& rcUp,
                                   const QRect& rcDown);

    bool operator==(const CItemPageLayout&) const = default;

    QRect m_rcView;
    QRect m_rcUp;
    QRect m_rcDown;
};
