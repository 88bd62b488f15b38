/*
 * Stretches or moves each rectangle of the copied layout against the client's right and bottom
 * margins, then returns the copy.
 */
#include "app/ProfessionEditorLayout.h"

#include <QtGlobal>

namespace
{
// Stretches rect to end at nRight (exclusive), never below no width.
void StretchRight(QRect& rect, int nRight)
{
    rect.setWidth(qMax(0, nRight - rect.left()));
}

void StretchDown(QRect& rect, int nBottom)
{
    rect.setHeight(qMax(0, nBottom - rect.top()));
}
} // namespace

CProfessionEditorLayout ArrangeProfessionEditor(QSize client, CProfessionEditorLayout layout)
{
    const int nRight = client.width() - kEditorMargin;
    StretchRight(layout.profession, nRight);
    StretchRight(layout.section, nRight);
    // Close moves first because the Items group's new bottom is taken from Close's new top.
    layout.close.moveTopLeft(QPoint(nRight - layout.close.width(),
                                    client.height() - kEditorMargin - layout.close.height()));
    StretchRight(layout.items, nRight);
    StretchDown(layout.items, layout.close.top() - kEditorMargin);
    // The box lies in the group's own coordinates, so it is measured from the group's width and
    // height, not from its right and bottom edges.
    StretchRight(layout.itemsBox, layout.items.width() - kItemsBoxMargin);
    StretchDown(layout.itemsBox, layout.items.height() - kItemsBoxMargin);
    return layout;
}
