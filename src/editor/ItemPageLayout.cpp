/*
 * Fits an item page's view and move buttons to a client size. The view's bottom-right corner and
 * the buttons follow the right edge.
 */
#include "editor/ItemPageLayout.h"

namespace
{
constexpr int kViewMargin = 11;
constexpr int kDownButtonMargin = 22;
constexpr int kButtonGap = 7;
} // namespace

CItemPageLayout CItemPageLayout::Compute(int cx, int cy, const QRect& rcView, const QRect& rcUp,
                                         const QRect& rcDown)
{
    CItemPageLayout layout;
    // Width is cx − 11 − left; cx 605 with left 11 gives 583.
    layout.m_rcView = QRect(rcView.left(), rcView.top(), cx - kViewMargin - rcView.left(),
                            cy - kViewMargin - rcView.top());
    layout.m_rcDown = QRect(cx - kDownButtonMargin - rcDown.width(), rcDown.top(), rcDown.width(),
                            rcDown.height());
    // The up button is placed from the down button's new left edge: 559 − 7 − 24 = 528 for a
    // 605-wide page.
    layout.m_rcUp = QRect(layout.m_rcDown.left() - kButtonGap - rcUp.width(), rcUp.top(),
                          rcUp.width(), rcUp.height());
    return layout;
}
