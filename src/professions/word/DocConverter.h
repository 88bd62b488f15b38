#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The older binary Word format (.doc) is read by a converter installed on
// the system: LibreOffice run headless, or antiword. Nothing is bundled.
struct CDocConverter
{
    enum class EKind
    {
        LibreOffice, // soffice --convert-to text, written to a file
        Antiword,    // antiword, text on standard output
    };
    EKind kind = EKind::LibreOffice;
    QString strProgram; // the full path of the program
};

// True when the bytes begin as the compound file that holds a .doc does.
bool LooksLikeCompoundFile(const QByteArray& bytes);

// The converter found on the search path: LibreOffice first, as it reads
// more of the format, then antiword. None when neither is installed.
std::optional<CDocConverter> FindDocConverter();

// Converts the document to its paragraphs, one entry each. The converter runs
// under a time limit and its output is bounded by a small multiple of the
// document's size; false when it fails, hangs or says too much.
bool ConvertDocToParagraphs(const CDocConverter& converter, const QByteArray& document,
                            QStringList& paragraphs);

// Whether converted paragraphs read as text: no control, unassigned or
// private characters, no replacement character, and mostly letters. A
// damaged document comes out of a converter as characters at random, or as
// its text read at the wrong width ("P1a1s1t1r1y1"); either would be imported
// as a profession with a name of random characters.
bool IsPlausibleText(const QStringList& paragraphs);

// Tests replace the search and shorten the time limit; an empty search
// function restores the real one.
void SetDocConverterSearch(std::function<std::optional<CDocConverter>()> search);
void SetDocConverterTimeLimit(int nMilliseconds);
