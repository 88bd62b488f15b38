#pragma once

#include <QString>
#include <QStringView>

// The folder of the running executable, without a trailing separator; empty
// when no QCoreApplication exists.
QString ProgramFolder();
// The folder of the running executable, told by the system before the
// application object exists (Linux); empty where the system does not tell.
QString ExecutableFolder();

// The folder of the data files the program ships (the professions library,
// the help texts): <strProgramFolder>/../share/vitaforge when that folder
// exists, as in an installed program (/usr/bin and /usr/share/vitaforge);
// otherwise the program folder itself, as in a build or a copied program.
QString ShippedDataFolder(const QString& strProgramFolder);

// The user's own data folder for Vitaforge (under the generic data location,
// ~/.local/share/Kavello/Vitaforge), the same for the program and the command
// line tool; where an installed program keeps the library the user edits.
QString UserDataFolder();

// A file setting such as the library's name: an absolute value is used as it
// is; anything else (a bare name, a relative path, an empty value) is taken
// from the program folder, so the result is the folder, '/' and the value.
QString ResolveProgramPath(const QString& strProgramFolder, const QString& strValue);

// The user's Documents folder, or the current directory when the system names
// none: the default folder for saved résumés.
QString DocumentsFolder();
// strDocuments, or the current directory when it is empty.
QString DocumentsFolderOr(const QString& strDocuments);

// The position of the last path separator in strPath ('/', and '\\' as well on
// Windows), or -1 when it holds none.
qsizetype LastPathSeparator(QStringView strPath);

// A path cut at its last separator, the separator itself in neither part. A
// path without one has an empty folder and is all name.
struct CPathSplit
{
    QString strFolder;
    QString strName;
};
CPathSplit SplitAtLastSeparator(QStringView strPath);
