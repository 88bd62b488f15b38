#pragma once

#include <QtGlobal>
#include <algorithm>

// What one import source may hold. Each reader counts what it builds against
// these and stops with CSourceFault::Over(limit, bound) before it allocates
// past them. They follow from the shipped library, which holds 923
// professions of at most 5 sections, 46,103 items of at most 316 characters,
// 3.8 million characters of items in all and 4,349 schools, nested five
// elements deep, with a margin of ten to a hundred times; and they keep a
// reader's memory within a gigabyte whatever the source.
namespace ImportLimits
{
inline constexpr qint64 kMaxProfessions = 100000;
// Lines of a text source (items, section and profession names, blank lines
// that count), or paragraphs of a document.
inline constexpr qint64 kMaxLines = 8000000;
// One line, item or name: some pages of text.
inline constexpr qint64 kMaxLineCharacters = 10000;
// All the text of a source, sixteen times the shipped library's: 128 MB as
// the reader holds it.
inline constexpr qint64 kMaxTotalCharacters = 64 * 1024 * 1024;
// Sections of an INI source, which is one profession (the shipped library's
// have at most five).
inline constexpr qint64 kMaxSections = 10000;
// Paragraphs of a rich text source: the rich text document takes about 225
// bytes for each (hostile_bench: 215 MB for a million), so they are bounded
// more tightly than lines, and also by the file's size: a word processor
// spends far more than twelve bytes on a paragraph ("\par", its text, its
// formatting), so a file of more paragraphs than a twelfth of its bytes is no
// document, and the bound keeps the memory within some 20 times the file.
inline constexpr qint64 kMaxRtfParagraphs = 1000000;
inline constexpr qint64 kRtfBytesPerParagraph = 12;
constexpr qint64 RtfParagraphLimit(qint64 nBytes)
{
    return std::min(kMaxRtfParagraphs, std::max<qint64>(nBytes / kRtfBytesPerParagraph, 10000));
}
// Levels of nested groups of a rich text source; real ones nest a dozen.
inline constexpr qint64 kMaxRtfNesting = 1000;
} // namespace ImportLimits
