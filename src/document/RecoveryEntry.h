#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One résumé's unsaved changes, kept in the recovery folder while a run edits
// it. Three files share a name there: NAME.vft, the résumé as a template that
// the template reader opens like any other; NAME.json, what the template
// belongs to; and NAME.lock, held by the run that writes them for as long as
// it lives.
struct CRecoveryEntry
{
    // Bumped when the description changes in a way older versions misread.
    static constexpr int kFormat = 1;

    QString strTemplatePath;
    // The file the résumé was opened from or saved to; empty while untitled.
    QString strOriginalPath;
    QDateTime written;
    int nFormat = kFormat;
};

// The recovery folder in the user's data folder.
QString DefaultRecoveryFolder();

// The description and lock beside a recovery template.
QString RecoveryInfoPath(const QString& strTemplatePath);
QString RecoveryLockPath(const QString& strTemplatePath);

// The description file's bytes for entry (its template path is not stored:
// the two files share a name).
QByteArray RecoveryInfoBytes(const CRecoveryEntry& entry);
// Reads the description of the entry whose template is entry.strTemplatePath;
// false when it is missing or damaged. A newer format reads as true, with its
// number in nFormat, so that the caller can tell the user.
bool ReadRecoveryInfo(CRecoveryEntry& entry);
