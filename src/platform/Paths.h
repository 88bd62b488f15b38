#pragma once

#include <QString>
#include <QStringView>

// The folder of the running executable, without a trailing separator; empty
// when no QCoreApplication exists.
QString ProgramFolder();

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
