#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a template file and its text. The file holds UTF-16
// little-endian code units without a byte-order mark. Its text is read line by
// line and each line is put back after a line feed, so that line ends written
// by any editor ("\r\n", "\n" or "\r") read the same, and a text of several
// lines holds plain line feeds, as everywhere else in the program.
QString TemplateTextFromBytes(const QByteArray& bytes);
QByteArray TemplateBytesFromText(const QString& strText);
