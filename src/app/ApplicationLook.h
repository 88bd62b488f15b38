#pragma once

#include <QPalette>
#include <QString>

// The looks the program can take, numbered by their commands 205 to 219 and
// kept in the settings under "ApplicationLook":
//   205          the classic "Windows" style
//   206 to 210   Fusion with light palettes (210, the default)
//   211 to 218   Fusion tinted: 211 to 215 blue, 216 black (dark), 217 silver,
//                218 aqua
//   219          the platform's own style
namespace ApplicationLook
{
inline constexpr int kFirst = 205;
inline constexpr int kLast = 219;
inline constexpr int kDefault = 210;

bool IsLook(int nLook);
// The look stored in the settings, or the default when none or no valid one.
int StoredLook();
// The style and palette a look stands for.
QString StyleName(int nLook);
QPalette Palette(int nLook);
// Applies a look (the default in place of one that is none) to the running
// application and stores it. Returns the look applied.
int Apply(int nLook);
} // namespace ApplicationLook
