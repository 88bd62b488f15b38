#pragma once

#include "editor/ColourContrast.h"

#include <QColor>

// Whether a required-field star's colour is still red (hue 0, at least two
// fifths saturated, as the light red on dark windows is) and reads on the
// given background with the contrast that text needs.
inline bool IsReadableRed(const QColor& colour, const QColor& background)
{
    return colour.hsvHue() == 0 && colour.hsvSaturation() >= 100 &&
           ContrastRatio(colour, background) >= kReadableContrast;
}
