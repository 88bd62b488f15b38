/*
 * Computes the list and button rectangles from the client size and the controls' current
 * rectangles. Only the list's size and the buttons' left edges change.
 */
#include "editor/EducationPageLayout.h"

namespace
{
constexpr int kListMargin = 11;
constexpr int kDownButtonMargin = 22;
constexpr int kButtonGap = 7;
} // namespace

CEducationPageLayout CEducationPageLayout::Compute(int cx, int cy, const QRect& rcList,
                                                   const QRect& rcUp, const QRect& rcDown)
{
    CEducationPageLayout layout;
    // With cx 400, cy 300 and the list at (10, 40), the width is 400 − 11 − 10 = 379 and the
    // height is 300 − 11 − 40 = 249.
    layout.m_rcList = QRect(rcList.left(), rcList.top(), cx - kListMargin - rcList.left(),
                            cy - kListMargin - rcList.top());
    // A 24-pixel-wide down button starts at 400 − 22 − 24 = 354, and a 24-wide up button at 354 −
    // 7 − 24 = 323.
    layout.m_rcDown = QRect(cx - kDownButtonMargin - rcDown.width(), rcDown.top(), rcDown.width(),
                            rcDown.height());
    layout.m_rcUp = QRect(layout.m_rcDown.left() - kButtonGap - rcUp.width(), rcUp.top(),
                          rcUp.width(), rcUp.height());
    return layout;
}
