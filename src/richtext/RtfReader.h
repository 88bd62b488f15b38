#pragma once

#include <QByteArrayView>
#include <QTextDocument>

// Replaces the document's content with the RTF in rtf, as Word, WordPad,
// LibreOffice and WriteRtf write it: text, bold, italic, underline, font,
// size and colour, alignment, indents, spacing, line breaks, tabs, and bullet
// paragraphs (see RtfParaFormat.h). Anything else is skipped. Returns false,
// leaving the document untouched, when rtf does not start with "{\rtf";
// otherwise reads as much as makes sense of any input, broken or cut short,
// in time and memory in proportion to its size.
bool ReadRtf(QByteArrayView rtf, QTextDocument& doc);
