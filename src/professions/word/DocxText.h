#pragma once

#include <QByteArray>
#include <QStringList>

// The text of a Word document in the Office Open XML package format (.docx),
// read in process: one entry per paragraph of the main document part, in
// document order. A manual line break inside a paragraph starts a new entry,
// as the reader of the document sees a new line there; a tab reads as a tab.
// Deleted revisions, field codes and the fallback copies of drawings are not
// text the reader sees, so they are left out.
//
// The package comes from elsewhere, so the reading is bounded: the main part
// is streamed, never held whole, and reading stops with a failure once more
// than DocxPartLimit(package size) bytes came out of it (a zip bomb), or at a
// document type declaration, which no Word document carries.
bool ReadDocxParagraphs(const QByteArray& package, QStringList& paragraphs);

// The most bytes the main document part of a package of nPackageBytes may
// unpack to: forty times the package (the markup of a document packs to a
// fifth or a tenth of its size, long repetitive lists to a twentieth), at
// least 8 MB and at most 256 MB. The text read is bounded by that too.
qint64 DocxPartLimit(qint64 nPackageBytes);

// True when the bytes begin as a zip archive does, the container of .docx.
bool LooksLikeZip(const QByteArray& bytes);
