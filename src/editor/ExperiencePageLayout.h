#pragma once

#include <QRect>

// Where the experience page's tree and its up and down buttons go for a
// client size cx × cy of the page: the tree keeps its left and top and ends
// 11 pixels from the right and bottom edges; the down button keeps its size
// and top and stands 22 pixels from the right edge, the up button 7 pixels
// left of it.
struct CExperiencePageLayout
{
    static CExperiencePageLayout Compute(int cx, int cy, const QRect& rcTree, const QRect& rcUp,
                                         const QRect& rcDown);

    bool operator==(const CExperiencePageLayout&) const = default;

    QRect m_rcTree;
    QRect m_rcUp;
    QRect m_rcDown;
};
