#pragma once

#include <QIcon>

// The icon of a toolbar command: the icon theme's icon of that name, else the
// given fallback, with a disabled mode of its own. A style derives
// disabled pixmaps by mapping the colours toward the window's, which leaves
// pale icons looking the same in both states; ours are grey and faint in
// every look, so a disabled button never passes for an enabled one.
QIcon CommandIcon(const QString& strThemeName, const QIcon& fallback);

// A disabled command's pixmap: the picture in grey at two fifths of its
// opacity.
QPixmap DisabledPixmap(const QPixmap& normal);
