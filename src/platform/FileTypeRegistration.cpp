/*
 * Registers the template file type for the current user, by platform. On Windows the type goes
 * into the per-user registry classes. Elsewhere the mime package and the desktop entry are written
 * into the user's generic data folder, and the cache tools run detached. When a system data folder
 * already holds both files and its entry starts this same executable, the user's copies are
 * removed instead, so that the package's registration shows through.
 */
#include "platform/FileTypeRegistration.h"

#include "platform/DesktopEntry.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString strMimeFolder = u"mime"_s;
const QString strApplicationsFolder = u"applications"_s;

#ifdef Q_OS_WIN
bool RegisterWithRegistry(const QString& strExecutablePath)
{
    const QString strExe = QDir::toNativeSeparators(strExecutablePath);
    // Writing under the current user's classes needs no administrator rights.
    QSettings classes(u"HKEY_CURRENT_USER\\Software\\Classes"_s, QSettings::NativeFormat);
    classes.setValue(u".vft/Default"_s, u"Vitaforge.Template"_s);
    classes.setValue(u"Vitaforge.Template/Default"_s, u"Vitaforge Template"_s);
    classes.setValue(u"Vitaforge.Template/AppUserModelID"_s, u"Kavello.Vitaforge.Vitaforge.1"_s);
    // The value "path,1" names the executable's icon at index 1.
    classes.setValue(u"Vitaforge.Template/DefaultIcon/Default"_s, strExe + u",1"_s);
    // The document path is quoted as "%1" so that a path with spaces arrives as one argument.
    classes.setValue(u"Vitaforge.Template/shell/open/command/Default"_s,
                     u"\""_s + strExe + u"\" \"%1\""_s);
    classes.sync();
    // sync flushes to the registry first, so status reports whether the writes reached it.
    return classes.status() == QSettings::NoError;
}
#else
// Replaces strPath whole with baContent, making its folder first.
bool WriteWholeFile(const QString& strPath, const QByteArray& baContent)
{
    // mkpath succeeds when the folder already exists, so a rerun rewrites the file in place.
    return QDir().mkpath(QFileInfo(strPath).absolutePath()) &&
           WriteFileAtomically(strPath, baContent);
}

void StartInBackground(const CDetachedCommand& command)
{
    // The process is started detached and never waited for. Its output goes to the null device,
    // and a failed start is ignored.
    QProcess process;
    process.setProgram(command.strProgram);
    process.setArguments(command.arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

// The program an Exec line of a desktop entry starts: its first argument,
// quoted or not, looked up on PATH when it is a bare name.
QString ExecProgram(const QByteArray& baEntry)
{
    // Only the first Exec line counts. For example, Exec="/opt/v/bin/x" %f gives /opt/v/bin/x, and
    // Exec=x %f looks x up on PATH, giving an empty string when it is not found.
    for (QString strLine : QString::fromUtf8(baEntry).split(u'\n'))
    {
        if (!strLine.startsWith(u"Exec="_s))
            continue;
        // 5 is the length of "Exec=".
        strLine = strLine.mid(5).trimmed();
        const bool bQuoted = strLine.startsWith(u'"');
        const QString strProgram =
            bQuoted ? strLine.section(u'"', 1, 1) : strLine.section(u' ', 0, 0);
        return QDir::isAbsolutePath(strProgram) ? strProgram
                                                : QStandardPaths::findExecutable(strProgram);
    }
    return {};
}

// True when a system data folder (a package's /usr/share) registers the type
// with a desktop entry that starts this very executable.
bool RegisteredSystemWide(const QString& strExecutablePath, const QString& strUserData)
{
    // Both sides are compared as canonical paths, so a link to the same binary still matches. An
    // empty result, for an executable that does not exist, never matches.
    const QString strExecutable = QFileInfo(strExecutablePath).canonicalFilePath();
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& strFolder : folders)
    {
        // The user's own folder is skipped because its files are the ones written here, and
        // finding them there would make the program take its own registration for the package's.
        if (strFolder == strUserData ||
            !QFileInfo::exists(strFolder + u'/' + strMimeFolder + u"/packages/vitaforge.xml"_s))
            continue;
        QFile entry(strFolder + u'/' + strApplicationsFolder + u"/vitaforge.desktop"_s);
        // At most 64 KiB of the entry are read, which is enough to reach its Exec line.
        if (!strExecutable.isEmpty() && entry.open(QIODevice::ReadOnly) &&
            QFileInfo(ExecProgram(entry.read(64 * 1024))).canonicalFilePath() == strExecutable)
            return true;
    }
    return false;
}

// An installed program is registered by its package. The user's own files,
// from an earlier start of this or another copy, would hide the package's
// entry, so they go; a copy started later registers itself again.
bool LeaveToSystem(const QString& strData)
{
    // Both removals run, with no short circuit. The caches are refreshed only when something was
    // actually removed.
    const bool bRemovedMime =
        QFile::remove(strData + u'/' + strMimeFolder + u"/packages/vitaforge.xml"_s);
    const bool bRemovedEntry =
        QFile::remove(strData + u'/' + strApplicationsFolder + u"/vitaforge.desktop"_s);
    if (bRemovedMime || bRemovedEntry)
        for (const CDetachedCommand& command : FileTypeCacheUpdates(strData))
            StartInBackground(command);
    // Leaving registration to the package counts as success even when nothing was removed.
    return true;
}

bool RegisterWithDesktop(const QString& strExecutablePath)
{
    const QString strData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // With no writable data folder there is nowhere to register.
    if (strData.isEmpty())
        return false;
    if (RegisteredSystemWide(strExecutablePath, strData))
        return LeaveToSystem(strData);
    // The mime package is written before the entry. A failure stops at once and no cache update
    // runs.
    if (!WriteWholeFile(strData + u'/' + strMimeFolder + u"/packages/vitaforge.xml"_s,
                        TemplateMimePackage()))
        return false;
    if (!WriteWholeFile(strData + u'/' + strApplicationsFolder + u"/vitaforge.desktop"_s,
                        TemplateDesktopEntry(strExecutablePath)))
        return false;
    for (const CDetachedCommand& command : FileTypeCacheUpdates(strData))
        StartInBackground(command);
    return true;
}
#endif
} // namespace

bool RegisterTemplateFileType(const QString& strExecutablePath)
{
    // An empty path is refused before anything is written on either platform.
    if (strExecutablePath.isEmpty())
        return false;
#ifdef Q_OS_WIN
    return RegisterWithRegistry(strExecutablePath);
#else
    return RegisterWithDesktop(strExecutablePath);
#endif
}

QList<CDetachedCommand> FileTypeCacheUpdates(const QString& strDataFolder)
{
    // The order of these candidates, mime first, is the order in which the commands are returned
    // and started.
    const QList<CDetachedCommand> candidates = {
        {u"update-mime-database"_s, {strDataFolder + u'/' + strMimeFolder}},
        {u"update-desktop-database"_s, {strDataFolder + u'/' + strApplicationsFolder}},
    };
    QList<CDetachedCommand> commands;
    for (const CDetachedCommand& candidate : candidates)
    {
        // findExecutable returns an empty string for a tool that is not on PATH, and that
        // candidate is dropped.
        const QString strProgram = QStandardPaths::findExecutable(candidate.strProgram);
        if (!strProgram.isEmpty())
            commands.append({strProgram, candidate.arguments});
    }
    return commands;
}
