#pragma once

#include <QString>

// Values of the program's settings group (Profile::kWorkspaceGroup). Each call
// opens the group, does its one read or write and closes it again.

// strDefault when the value is missing, unreadable (not a string, longer than
// CRegistry::MaxStringLength) or blank; otherwise the value trimmed.
QString ReadProfileString(const QString& strName, const QString& strDefault);
// nDefault when the value is missing or not an integer.
int ReadProfileInt(const QString& strName, int nDefault);
// True when the value was stored.
bool WriteProfileString(const QString& strName, const QString& strValue);
bool WriteProfileInt(const QString& strName, int nValue);
