#pragma once

#include <QByteArray>
#include <QStringList>

// The text of a Word document in the Office Open XML package format (.docx),
// read in process: one entry per paragraph of the main document part, in
// document order. A manual line break inside a paragraph starts a new entry,
// as the reader of the document sees a new line there; a tab reads as a tab.
// Deleted revisions, field codes, the fallback copies of drawings and the
// paragraphs' properties (their tab stops) are not text the reader sees, so
// they are left out.
//
// The package comes from elsewhere, so the reading is bounded: the main part
// is streamed, never held whole, and reading stops with a failure once more
// than 256 MB came out of it, once its text grows past DocxTextLimit(package
// size) characters (a zip bomb), or at a document type declaration, which no
// Word document carries.
//
// Elements nest at most kMaxDocxNesting levels (real documents nest some
// tens: tables in tables, text boxes in runs; each open level costs some
// hundred bytes, so the bound keeps them to a few megabytes while ten
// thousand levels still read) and a document holds at most
// kMaxDocxParagraphs paragraphs; both are counted while the part streams, so
// that a small package of millions of nested or empty paragraphs stops early
// instead of holding them. pFault, when given, receives why reading failed.
struct CDocxFault
{
    enum class EKind
    {
        None,
        Damaged,    // no zip, a broken archive or XML, a cut-off part, a DTD
        Nesting,    // elements nested deeper than kMaxDocxNesting
        Paragraphs, // more than kMaxDocxParagraphs paragraphs
        Characters, // more text than DocxTextLimit, or a part past 256 MB unpacked
    };
    EKind kind = EKind::None;
    qint64 nLimit = 0; // the bound reached
};

inline constexpr qint64 kMaxDocxNesting = 16384;
inline constexpr qint64 kMaxDocxParagraphs = 8000000;

bool ReadDocxParagraphs(const QByteArray& package, QStringList& paragraphs,
                        CDocxFault* pFault = nullptr);

// The most characters of text a package of nPackageBytes may hold: 16 times
// the package, and at least 4 M. A word processor's markup may pack to a
// sixtieth of its size (it repeats the same paragraph properties), but the
// text itself packs to an eighth or so even in long repetitive lists. No
// single text or attribute may be longer either.
qint64 DocxTextLimit(qint64 nPackageBytes);

// True when the bytes begin as a zip archive does, the container of .docx.
bool LooksLikeZip(const QByteArray& bytes);
