#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Makes the desktop open Vitaforge templates (*.vft) with the executable at
// strExecutablePath, for the current user. Runs at every start and rewrites
// what an earlier start wrote. Failures are silent: the result (true when
// everything was written) is for tests; the program ignores it.
//
// Linux: the shared-mime-info package <data>/mime/packages/vitaforge.xml and
// the desktop entry <data>/applications/vitaforge.desktop, <data> being the
// user's writable generic data folder; stops at the first file that cannot be
// written. Afterwards update-mime-database and update-desktop-database run in
// the background when they are installed.
// An installed program is registered system-wide by its package (the same
// two files under /usr/share). When a system data folder holds both and its
// desktop entry starts this executable, nothing is written, and the user's
// own two files, left by an earlier start, are removed so that they do not
// hide the package's.
// Windows: the file type and its open command under HKCU\Software\Classes.
bool RegisterTemplateFileType(const QString& strExecutablePath);

// A program started in the background after registration.
struct CDetachedCommand
{
    QString strProgram;
    QStringList arguments;
};

// The cache updates that registration starts for the data folder strDataFolder:
// one command for each of update-mime-database and update-desktop-database
// found on PATH, in that order.
QList<CDetachedCommand> FileTypeCacheUpdates(const QString& strDataFolder);
