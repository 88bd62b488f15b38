#include "platform/FileTypeRegistration.h"

#include "platform/DesktopEntry.h"
#include "platform/SaveFile.h"

#include <QDir>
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
    QSettings classes(u"HKEY_CURRENT_USER\\Software\\Classes"_s, QSettings::NativeFormat);
    classes.setValue(u".vft/Default"_s, u"Vitaforge.Template"_s);
    classes.setValue(u"Vitaforge.Template/Default"_s, u"Vitaforge Template"_s);
    classes.setValue(u"Vitaforge.Template/AppUserModelID"_s, u"Kavello.Vitaforge.Vitaforge.1"_s);
    classes.setValue(u"Vitaforge.Template/DefaultIcon/Default"_s, strExe + u",1"_s);
    classes.setValue(u"Vitaforge.Template/shell/open/command/Default"_s,
                     u"\""_s + strExe + u"\" \"%1\""_s);
    classes.sync();
    return classes.status() == QSettings::NoError;
}
#else
// Replaces strPath whole with baContent, making its folder first.
bool WriteWholeFile(const QString& strPath, const QByteArray& baContent)
{
    return QDir().mkpath(QFileInfo(strPath).absolutePath()) &&
           WriteFileAtomically(strPath, baContent);
}

void StartInBackground(const CDetachedCommand& command)
{
    QProcess process;
    process.setProgram(command.strProgram);
    process.setArguments(command.arguments);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

bool RegisterWithDesktop(const QString& strExecutablePath)
{
    const QString strData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (strData.isEmpty())
        return false;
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
    const QList<CDetachedCommand> candidates = {
        {u"update-mime-database"_s, {strDataFolder + u'/' + strMimeFolder}},
        {u"update-desktop-database"_s, {strDataFolder + u'/' + strApplicationsFolder}},
    };
    QList<CDetachedCommand> commands;
    for (const CDetachedCommand& candidate : candidates)
    {
        const QString strProgram = QStandardPaths::findExecutable(candidate.strProgram);
        if (!strProgram.isEmpty())
            commands.append({strProgram, candidate.arguments});
    }
    return commands;
}
