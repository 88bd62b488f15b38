#pragma once

#include <QByteArrayView>
#include <QString>

// Text from files written in the "ANSI" code page of older systems. Bytes that
// form valid UTF-8 are read as UTF-8 (a leading byte-order mark dropped);
// anything else is read as Windows-1252, which every byte converts from.
QString AnsiToUnicode(QByteArrayView bytes);

// Windows-1252 alone, for bytes known not to be UTF-8.
QString Windows1252ToUnicode(QByteArrayView bytes);

// UTF-16 code units in the byte order given, as they stand (no byte-order
// mark expected); an odd last byte has no partner and is dropped.
QString Utf16ToUnicode(QByteArrayView bytes, bool bBigEndian);
