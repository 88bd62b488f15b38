#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>

// A QTextDocument as an RTF file that Word, WordPad and LibreOffice read.
// The file is pure ASCII: every character outside printable ASCII is written
// as \uN?. See RtfParaFormat.h for how bullets and indents map.
QByteArray WriteRtf(const QTextDocument& doc);

// Writes WriteRtf(doc) to strPath through WriteFileAtomically: a failed save
// leaves the old file whole. On failure, pstrError (when given) receives the
// reason.
bool SaveRtfFile(const QTextDocument& doc, const QString& strPath, QString* pstrError = nullptr);
