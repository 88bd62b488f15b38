#pragma once

#include <QRect>

// Where the education page puts its entry list and its up and down buttons
// for a client size cx × cy, in the page's client pixels. The list keeps its
// left and top and reaches to 11 pixels from the right and bottom edges; the
// down button keeps its size and top and ends 22 pixels from the right edge,
// the up button 7 pixels left of it. The title row and the text buttons stay
// where they are.
struct CEducationPageLayout
{
    static CEducationPageLayout Compute(int cx, int cy, const QRect& rcList, const QRect& rcUp,
                                        const QRect& rcDown);

    bool operator==(const CEducationPageLayout&) const = default;

    QRect m_rcList;
    QRect m_rcUp;
    QRect m_rcDown;
};
