/*
 * Builds the names of a recovery template's description and lock files, and writes and reads the
 * description as a JSON object with the format number, the original path and the UTC write time.
 */
#include "document/RecoveryEntry.h"

#include "platform/ReadFile.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kFormatKey = u"format"_s;
const QString kOriginalKey = u"original"_s;
const QString kWrittenKey = u"written"_s;

QString SiblingPath(const QString& strTemplatePath, const QString& strSuffix)
{
    const QFileInfo info(strTemplatePath);
    // completeBaseName drops only the last suffix, so '/r/a.b.vft' gives '/r/a.b.json'.
    return info.path() + u'/' + info.completeBaseName() + strSuffix;
}
} // namespace

QString DefaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/recovery"_s;
}

QString RecoveryInfoPath(const QString& strTemplatePath)
{
    return SiblingPath(strTemplatePath, u".json"_s);
}

QString RecoveryLockPath(const QString& strTemplatePath)
{
    return SiblingPath(strTemplatePath, u".lock"_s);
}

QByteArray RecoveryInfoBytes(const CRecoveryEntry& entry)
{
    // The time is kept in UTC with milliseconds, so runs in other time zones read it back the
    // same.
    const QJsonObject info{
        {kFormatKey, entry.nFormat},
        {kOriginalKey, entry.strOriginalPath},
        {kWrittenKey, entry.written.toUTC().toString(Qt::ISODateWithMs)},
    };
    return QJsonDocument(info).toJson();
}

bool ReadRecoveryInfo(CRecoveryEntry& entry)
{
    QByteArray bytes;
    if (ReadRegularFile(RecoveryInfoPath(entry.strTemplatePath), bytes) != EReadFileResult::Read)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonObject info = document.object();
    // A missing file, broken JSON or absent format all read as 0 and fail here.
    const int nFormat = info.value(kFormatKey).toInt(0);
    if (nFormat < 1)
        return false;
    entry.nFormat = nFormat;
    if (nFormat > CRecoveryEntry::kFormat)
        return true; // what else it holds may mean something else
    const QJsonValue original = info.value(kOriginalKey);
    entry.written = QDateTime::fromString(info.value(kWrittenKey).toString(), Qt::ISODateWithMs);
    // An empty original path is accepted: it marks an untitled résumé.
    if (!original.isString() || !entry.written.isValid())
        return false;
    entry.strOriginalPath = original.toString();
    return true;
}
