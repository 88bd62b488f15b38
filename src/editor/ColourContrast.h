#pragma once

#include <QColor>
#include <QList>

// Contrast of colours as the accessibility guidelines (WCAG 2) measure it.

// The relative luminance of a colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The contrast that normal-size text needs to be read comfortably.
inline constexpr double kReadableContrast = 4.5;

// The red of the required-field stars on the given backgrounds (the first
// one decides whether the red grows darker or lighter): pure red where it is
// readable on all of them, else the nearest red that is, darkened on light
// backgrounds and lightened on dark ones.
QColor RequiredMarkColour(const QList<QColor>& backgrounds);
