#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text from files written in the "ANSI" code page of older systems. Bytes that
// form valid UTF-8 are read as UTF-8 (a leading byte-order mark dropped);
// anything else is read as Windows-1252, which every byte converts from.
QString AnsiToUnicode(QByteArrayView bytes);

// True when the text holds a control character that text files do not: NUL
// and the other C0 controls but the white space ones (tab to carriage
// return; page breaks come as form feeds). Such a file is binary, or UTF-16
// read without its byte-order mark.
bool HoldsBinaryControl(QStringView text);

// Windows-1252 alone, for bytes known not to be UTF-8.
QString Windows1252ToUnicode(QByteArrayView bytes);

// UTF-16 code units in the byte order given, as they stand (no byte-order
// mark expected); an odd last byte has no partner and is dropped.
QString Utf16ToUnicode(QByteArrayView bytes, bool bBigEndian);
