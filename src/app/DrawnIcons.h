#pragma once

#include <QIcon>

// Icons drawn by the program for the commands whose standard style icons are
// too pale to stand out from a light window: a white sheet with a dark
// outline for a new résumé, an orange folder with a dark outline for opening
// one. Each is drawn at the sizes toolbars and menus ask for.
QIcon NewDocumentIcon();
QIcon OpenFolderIcon();
