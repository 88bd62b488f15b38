#pragma once

#include <QIcon>
#include <QStyle>

// The style's standard icon, looked up once per kind of style and icon. A
// lookup searches the icon theme's folders, and the pages ask for the same
// few arrows again and again while the main window is made.
QIcon StandardIcon(const QStyle* pStyle, QStyle::StandardPixmap pixmap);
