/*
 * Strips characters that some file systems reject from a name, then trims it and collapses inner
 * whitespace runs into single spaces.
 */
#include "platform/FileNames.h"

using namespace Qt::Literals::StringLiterals;

bool IsForbiddenInFileName(QChar ch)
{
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || u"/\\:*?\"<>|"_s.contains(ch);
}

QString FileNameFrom(const QString& strName)
{
    QString strFile = strName;
    strFile.removeIf(IsForbiddenInFileName);
    return strFile.simplified();
}
