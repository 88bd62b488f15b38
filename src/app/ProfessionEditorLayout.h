#pragma once

#include <QRect>
#include <QSize>

// Where the profession editor's pieces go when its window is resized: the
// Profession and Section groups stretch to 11 pixels from the right edge;
// Close stays 11 pixels from the right and bottom edges; the Items group
// stretches to 11 pixels from the right edge and to 11 pixels above Close;
// the items box (in the Items group's coordinates) stretches to 9 pixels
// inside the group's right and bottom edges. Left and top edges stay.
struct CProfessionEditorLayout
{
    QRect profession;
    QRect section;
    QRect items;
    QRect itemsBox;
    QRect close;
};

inline constexpr int kEditorMargin = 11;
inline constexpr int kItemsBoxMargin = 9;

// The layout for a window client area of that size, from the current one.
// No piece gets a negative size.
CProfessionEditorLayout ArrangeProfessionEditor(QSize client, CProfessionEditorLayout layout);
