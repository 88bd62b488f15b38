#pragma once

#include <QString>

// A character that a file name cannot hold on one of the systems people copy
// résumés to: a control character or one of / \ : * ? " < > |.
bool IsForbiddenInFileName(QChar ch);

// strName without the characters forbidden in file names, its blanks
// simplified.
QString FileNameFrom(const QString& strName);
