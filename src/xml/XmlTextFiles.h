#pragma once

#include <QString>

class CXmlNode;

// Text files as the XML toolkit reads and writes them. A file that starts with
// FF FE (little-endian) or FE FF (big-endian) is UTF-16; any other file is ANSI
// text (see AnsiToUnicode). Files are written as FF FE and UTF-16LE code units.

// False when the file cannot be opened. Reads the first two bytes, a missing
// byte counting as FF.
bool DetectTextEncoding(const QString& strPath, bool& bIsUnicode, bool& bIsBigEndian);

// Reads the bytes before the first zero byte as ANSI text, without carriage
// returns. False when the file cannot be opened.
bool ReadAnsiTextFile(QString& strText, const QString& strPath);

// Skips the two byte-order-mark bytes (false when they are missing) and reads
// the UTF-16 code units before the first zero unit, without carriage returns.
// An odd last byte has no partner and is dropped.
bool ReadUnicodeTextFile(QString& strText, const QString& strPath, bool bBigEndian);

// Replaces the file with FF FE and the text's code units, as they stand. The
// old file is replaced only once the new one is completely written, so a
// failed write leaves it whole.
bool WriteUnicodeTextFile(const QString& strText, const QString& strPath);

// Detects, reads and parses the file into root with g_xmlParseDefaults. On
// success sets bLoaded and strLoadedPath; false when any step fails.
bool LoadXmlFile(const QString& strPath, CXmlNode& root, bool& bLoaded, QString& strLoadedPath);
