#pragma once

#include <QString>
#include <cstddef>

class CXmlNode;

// Why a file could not be loaded, for a message that says what is wrong.
struct CXmlFileFault
{
    enum class EKind
    {
        None,
        Missing,     // nothing at that path
        NotRegular,  // a folder, pipe or device
        TooLarge,    // beyond the bound on files read whole
        Unreadable,  // it exists but could not be read
        Malformed,   // the parser failed, or found no element at all
        Unfinished,  // the text ends (or holds a zero) before the root is closed
        NotALibrary, // well formed, but without what a library holds
    };

    EKind kind = EKind::None;
    int nLine = 0; // the line of the parser's error; 0 when it recorded none

    bool operator==(const CXmlFileFault&) const = default;
};

// Text files as the XML toolkit reads and writes them. A file that starts with
// FF FE (little-endian) or FE FF (big-endian) is UTF-16; any other file is ANSI
// text (see AnsiToUnicode). Files are written as FF FE and UTF-16LE code units.

// The reading functions read regular files only, and none larger than the
// bound on files read whole (see ReadRegularFile).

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
// failed write leaves it whole, and pstrError (when given) receives why.
bool WriteUnicodeTextFile(const QString& strText, const QString& strPath,
                          QString* pstrError = nullptr);

// Detects, reads and parses the file into root with g_xmlParseDefaults. On
// success sets bLoaded and strLoadedPath; false when any step fails, and
// also when the root element is not closed: a cut-off file is refused rather
// than read as whole. pFault, when given, receives why (None on success).
bool LoadXmlFile(const QString& strPath, CXmlNode& root, bool& bLoaded, QString& strLoadedPath,
                 CXmlFileFault* pFault = nullptr);

// Reads and decodes the file as LoadXmlFile does, without parsing it.
bool ReadXmlText(const QString& strPath, QString& strText, CXmlFileFault& fault);
// Parses text into root as LoadXmlFile does, with a fresh error record. The
// tree may take at least nMinTreeBytes (0: the parser's default). With
// bWholeDocument, text after the root element other than white space,
// comments and processing instructions is Malformed too, on its line: a file
// the program wrote ends with its root.
bool ParseXmlText(const QString& strText, CXmlNode& root, CXmlFileFault& fault,
                  std::size_t nMinTreeBytes = 0, bool bWholeDocument = false);
