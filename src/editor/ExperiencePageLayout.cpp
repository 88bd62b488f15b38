/*
 * Computes the tree and button rectangles from the client size and the controls' current
 * rectangles.
 */
#include "editor/ExperiencePageLayout.h"

namespace
{
constexpr int kTreeMargin = 11;
constexpr int kDownMargin = 22;
constexpr int kButtonGap = 7;
} // namespace

CExperiencePageLayout CExperiencePageLayout::Compute(int cx, int cy, const QRect& rcTree,
                                                     const QRect& rcUp, const QRect& rcDown)
{
    CExperiencePageLayout layout;
    // Built from two corners, so the right edge is at x cx − 12. With cx 500 and a left of 10, the
    // width is 488 − 10 + 1 = 479.
    layout.m_rcTree = QRect(QPoint(rcTree.left(), rcTree.top()),
                            QPoint(cx - kTreeMargin - 1, cy - kTreeMargin - 1));
    const int nDownLeft = cx - kDownMargin - rcDown.width();
    layout.m_rcDown = QRect(QPoint(nDownLeft, rcDown.top()), rcDown.size());
    layout.m_rcUp = QRect(QPoint(nDownLeft - kButtonGap - rcUp.width(), rcUp.top()), rcUp.size());
    return layout;
}
