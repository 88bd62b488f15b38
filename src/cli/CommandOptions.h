#pragma once

#include <QString>
#include <QStringList>

// What the commands of vitaforge-cli share in reading their words.

// The value after the option at nIndex, which moves onto it; false when the
// value is missing or empty, or the option was given before (strValue is not
// empty).
bool TakeOptionValue(const QStringList& args, qsizetype& nIndex, QString& strValue);

// The settings as start-up loads them, with the library given on the command
// line (relative to the current folder) in place of the stored one. False
// when the library cannot be used; the loading showed why.
bool LoadSettingsWithLibrary(const QString& strLibrary);
