#pragma once

#include "richtext/RtfWriteOptions.h"

#include <QByteArray>
#include <QString>
#include <QTextDocument>

// A QTextDocument as an RTF file that Word, WordPad and LibreOffice read.
// The file is pure ASCII: every character outside printable ASCII is written
// as \uN?. See RtfParaFormat.h for how bullets and indents map, and
// RtfWriteOptions.h for what the file holds besides the document's text.
QByteArray WriteRtf(const QTextDocument& doc, const CRtfWriteOptions& options = {});

// Writes WriteRtf(doc, options) to strPath through WriteFileAtomically: a
// failed save leaves the old file whole. On failure, pstrError (when given)
// receives the reason.
bool SaveRtfFile(const QTextDocument& doc, const QString& strPath, QString* pstrError = nullptr);
bool SaveRtfFile(const QTextDocument& doc, const CRtfWriteOptions& options, const QString& strPath,
                 QString* pstrError = nullptr);
