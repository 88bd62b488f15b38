/*
 * Centres the contact block; converts dialog units to pixels.
 */
#include "editor/ContactBlockLayout.h"

QPoint ContactBlockTopLeft(int nPageWidth, int nBlockWidth)
{
    return {(nPageWidth - nBlockWidth) / 2, kContactBlockTop};
}

int DialogUnitsToPixelsX(int nUnits, int nBaseUnitX)
{
    // The + 2 rounds to nearest: 7 units at base 6 give (42 + 2) / 4 = 11.
    return (nUnits * nBaseUnitX + 2) / 4;
}
