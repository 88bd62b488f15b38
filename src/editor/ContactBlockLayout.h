#pragma once

#include <QPoint>

// Where the contact page puts its block of fields: centred horizontally
// (integer division, truncating toward zero, so a page narrower than the
// block pushes it past the left edge by half the difference) and
// kContactBlockTop pixels below the page's top edge.
inline constexpr int kContactBlockTop = 11;

QPoint ContactBlockTopLeft(int nPageWidth, int nBlockWidth);

// Horizontal dialog units in pixels for a font whose dialog base unit is
// nBaseUnitX pixels wide (four units to the base unit, rounded to nearest).
int DialogUnitsToPixelsX(int nUnits, int nBaseUnitX);
