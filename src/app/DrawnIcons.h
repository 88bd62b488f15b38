#pragma once

#include <QIcon>
#include <QImage>

// Icons drawn by the program for the commands whose standard style icons are
// too pale to stand out from a light window: a white sheet with a dark
// outline for a new résumé, an orange folder with a dark outline for opening
// one. Each is drawn at the sizes toolbars and menus ask for.
QIcon NewDocumentIcon();
QIcon OpenFolderIcon();

// The program's own icon: a résumé, a white sheet with a blue name line and
// grey text, and an orange seal. ApplicationIconImage draws it at nSize by
// nSize pixels for the icon theme's files; ApplicationIcon holds it at the
// theme's usual sizes for the windows.
QImage ApplicationIconImage(int nSize);
QIcon ApplicationIcon();
inline constexpr int kApplicationIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
