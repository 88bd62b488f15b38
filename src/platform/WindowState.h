#pragma once

#include <QByteArray>

// Whether a main window's saved layout (QMainWindow::saveState) may be handed
// back to QMainWindow::restoreState. Qt reads the counts in the layout and
// loops over them without looking at how much data is left, so a damaged
// settings file with a huge count freezes start-up for minutes. The check
// reads the layout as a window without dock widgets and with nToolBars
// toolbars saves it, and refuses any count that window cannot have.
bool IsRestorableWindowState(const QByteArray& state, int nToolBars);
