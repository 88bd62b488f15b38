/*
 * Finds the folders the program uses. These are where it runs from, its shipped data, the user's
 * data and documents. It also resolves paths against the program folder and splits a path at its
 * last separator, where Windows accepts both slashes.
 */
#include "platform/Paths.h"

#include "platform/ProfileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

QString ProgramFolder()
{
    // applicationDirPath needs an application object, so without one the folder is empty.
    if (!QCoreApplication::instance())
        return {};
    return QCoreApplication::applicationDirPath();
}

QString ExecutableFolder()
{
#ifdef Q_OS_LINUX
    // On Linux this link resolves to the running binary, so its canonical folder follows every
    // link. Other systems get an empty string.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return {};
#endif
}

QString ShippedDataFolder(const QString& strProgramFolder)
{
    // An installed layout keeps data beside bin. For example /usr/bin gives /usr/share/vitaforge.
    // When that folder is missing, the data sits in the program folder.
    const QString strInstalled =
        QDir::cleanPath(strProgramFolder + QStringLiteral("/../share/vitaforge"));
    return QFileInfo(strInstalled).isDir() ? strInstalled : strProgramFolder;
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
           Profile::kOrganization.toString() + u'/' + Profile::kApplication.toString();
}

QString ResolveProgramPath(const QString& strProgramFolder, const QString& strValue)
{
    if (QDir::isAbsolutePath(strValue))
        return strValue;
    // A relative value is joined to the folder as written, with no cleanup of "..".
    return strProgramFolder + u'/' + strValue;
}

QString DocumentsFolder()
{
    return DocumentsFolderOr(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString DocumentsFolderOr(const QString& strDocuments)
{
    return strDocuments.isEmpty() ? QDir::currentPath() : strDocuments;
}

qsizetype LastPathSeparator(QStringView strPath)
{
#ifdef Q_OS_WIN
    // On Windows either slash separates, and max picks the later one. The result is -1 when
    // neither occurs.
    return std::max(strPath.lastIndexOf(u'/'), strPath.lastIndexOf(u'\\'));
#else
    return strPath.lastIndexOf(u'/');
#endif
}

CPathSplit SplitAtLastSeparator(QStringView strPath)
{
    const qsizetype nSeparator = LastPathSeparator(strPath);
    // Without a separator the folder is empty and the whole text is the name. For example
    // "a/b/c.vft" splits into "a/b" and "c.vft", and "/x" into "" and "x".
    if (nSeparator < 0)
        return {QString(), strPath.toString()};
    return {strPath.left(nSeparator).toString(), strPath.mid(nSeparator + 1).toString()};
}
