#pragma once

#include <QString>

class QStatusBar;

// Puts "Saved NAME" and an "Open Folder" button into the status bar, in place
// of the note of an earlier save; the note goes by itself after a while. The
// button opens the folder that holds strPath in the desktop's file manager.
void ShowSavedFileNote(QStatusBar& statusBar, const QString& strPath);
