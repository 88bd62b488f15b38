/*
 * Maps RTF control words to what the reader does with them, through one constant table sorted by
 * name and searched by binary search, and maps three control symbols to characters. Each row pairs
 * an ERtfWord with a number read by kind: an ERtfDestination, a UTF-16 character, a code page or
 * an ERtfAlignment, and 0 for kinds that carry nothing in the table. A name not in the table
 * yields a CRtfWordInfo of Unknown and 0. Lookup is exact and case-sensitive, so \Par or a longer
 * name never matches a shorter row.
 */
#include "richtext/RtfControlWords.h"

#include "richtext/RtfParaProps.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
// One table row. Several names share a meaning: every underline style is plain Underline, \cell,
// \nestcell and \tab all give a tab, \par, \row and \nestrow all end a paragraph, and \qd reads as
// \qj.
struct CWordEntry
{
    // Views into string literals, which live for the whole program, so the constexpr table holds
    // no dangling view; names compare by byte value, so capitals sort before small letters.
    std::string_view m_name;
    // Only Destination, Character, Alignment and CharacterSet rows give m_nValue a meaning in this
    // table.
    ERtfWord m_eWord;
    // For a character, an int holding a UTF-16 code unit, such as 0x2014 for \emdash; \line gives
    // U+2028, a line separator inside the paragraph rather than its end, and \ansi, \mac, \pc and
    // \pca carry the code pages 1252, 10000, 437 and 850.
    int m_nValue;
};

// Sorted by name for the binary search. Destinations listed as skipped are
// those whose text is not part of the document: tables, document
// information, pictures and objects, field instructions (a field's result is
// read), headers and footers, footnotes, annotations.
constexpr std::array kWords = std::to_array<CWordEntry>({
    {"aftncn", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"aftnsep", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"aftnsepc", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"annotation", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ansi", ERtfWord::CharacterSet, 1252},
    {"ansicpg", ERtfWord::AnsiCodePage, 0},
    {"atnauthor", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"atndate", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"atnid", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"atnref", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"author", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"b", ERtfWord::Bold, 0},
    {"bkmkend", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"bkmkstart", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"blue", ERtfWord::Blue, 0},
    {"bullet", ERtfWord::Character, 0x2022},
    {"buptim", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"category", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"cell", ERtfWord::Character, 0x0009},
    {"cf", ERtfWord::Colour, 0},
    {"colorschememapping", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"colortbl", ERtfWord::Destination, int(ERtfDestination::ColourTable)},
    {"comment", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"company", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"creatim", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"datafield", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"datastore", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"deff", ERtfWord::DefaultFont, 0},
    {"do", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"doccomm", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"docvar", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"emdash", ERtfWord::Character, 0x2014},
    {"emspace", ERtfWord::Character, 0x2003},
    {"endash", ERtfWord::Character, 0x2013},
    {"enspace", ERtfWord::Character, 0x2002},
    {"f", ERtfWord::Font, 0},
    {"falt", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fcharset", ERtfWord::FontCharset, 0},
    {"fi", ERtfWord::FirstIndent, 0},
    {"filetbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fldinst", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fontemb", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fontfile", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fonttbl", ERtfWord::Destination, int(ERtfDestination::FontTable)},
    {"footer", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"footerf", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"footerl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"footerr", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"footnote", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"fs", ERtfWord::FontSize, 0},
    {"ftncn", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ftnsep", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ftnsepc", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"generator", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"green", ERtfWord::Green, 0},
    {"header", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"headerf", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"headerl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"headerr", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"hlinkbase", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"i", ERtfWord::Italic, 0},
    {"info", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"keywords", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"latentstyles", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ldblquote", ERtfWord::Character, 0x201C},
    {"li", ERtfWord::LeftIndent, 0},
    {"line", ERtfWord::Character, 0x2028},
    {"listoverridetable", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"listpicture", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"listtable", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"listtext", ERtfWord::Destination, int(ERtfDestination::ListMarker)},
    {"lquote", ERtfWord::Character, 0x2018},
    {"ltrmark", ERtfWord::Character, 0x200E},
    {"mac", ERtfWord::CharacterSet, 10000},
    {"manager", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"mmathPr", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"nestcell", ERtfWord::Character, 0x0009},
    {"nestrow", ERtfWord::ParagraphEnd, 0},
    {"nonshppict", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"objdata", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"object", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"operator", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"panose", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"par", ERtfWord::ParagraphEnd, 0},
    {"pard", ERtfWord::ParagraphReset, 0},
    {"passwordhash", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"pc", ERtfWord::CharacterSet, 437},
    {"pca", ERtfWord::CharacterSet, 850},
    {"pgdsctbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"pict", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"plain", ERtfWord::Plain, 0},
    {"pn", ERtfWord::Destination, int(ERtfDestination::Numbering)},
    {"pnlvlblt", ERtfWord::NumberBullet, 0},
    {"pnlvlbody", ERtfWord::NumberOther, 0},
    {"pnlvlcont", ERtfWord::NumberOther, 0},
    {"pnseclvl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"pntext", ERtfWord::Destination, int(ERtfDestination::ListMarker)},
    {"printim", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"protusertbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"qc", ERtfWord::Alignment, int(ERtfAlignment::Centre)},
    {"qd", ERtfWord::Alignment, int(ERtfAlignment::Justify)},
    {"qj", ERtfWord::Alignment, int(ERtfAlignment::Justify)},
    {"ql", ERtfWord::Alignment, int(ERtfAlignment::Left)},
    {"qmspace", ERtfWord::Character, 0x2005},
    {"qr", ERtfWord::Alignment, int(ERtfAlignment::Right)},
    {"rdblquote", ERtfWord::Character, 0x201D},
    {"red", ERtfWord::Red, 0},
    {"revtbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"revtim", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ri", ERtfWord::RightIndent, 0},
    {"row", ERtfWord::ParagraphEnd, 0},
    {"rquote", ERtfWord::Character, 0x2019},
    {"rsidtbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"rtlmark", ERtfWord::Character, 0x200F},
    {"sa", ERtfWord::SpaceAfter, 0},
    {"sb", ERtfWord::SpaceBefore, 0},
    {"sect", ERtfWord::SectionEnd, 0},
    {"shpinst", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"stylesheet", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"subject", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"tab", ERtfWord::Character, 0x0009},
    {"tc", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"template", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"themedata", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"title", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"txe", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"u", ERtfWord::Unicode, 0},
    {"uc", ERtfWord::UnicodeSkip, 0},
    {"ud", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"ul", ERtfWord::Underline, 0},
    {"uld", ERtfWord::Underline, 0},
    {"uldash", ERtfWord::Underline, 0},
    {"uldashd", ERtfWord::Underline, 0},
    {"uldashdd", ERtfWord::Underline, 0},
    {"uldb", ERtfWord::Underline, 0},
    {"ulhwave", ERtfWord::Underline, 0},
    {"ulldash", ERtfWord::Underline, 0},
    {"ulnone", ERtfWord::UnderlineNone, 0},
    {"ulth", ERtfWord::Underline, 0},
    {"ulthd", ERtfWord::Underline, 0},
    {"ulthdash", ERtfWord::Underline, 0},
    {"ulthdashd", ERtfWord::Underline, 0},
    {"ulthdashdd", ERtfWord::Underline, 0},
    {"ulthldash", ERtfWord::Underline, 0},
    {"ululdbwave", ERtfWord::Underline, 0},
    {"ulw", ERtfWord::Underline, 0},
    {"ulwave", ERtfWord::Underline, 0},
    {"userprops", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"wgrffmtfilter", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"xe", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"xmlnstbl", ERtfWord::Destination, int(ERtfDestination::Skip)},
    {"zwbo", ERtfWord::Character, 0x200B},
    {"zwj", ERtfWord::Character, 0x200D},
    {"zwnj", ERtfWord::Character, 0x200C},
});

// Fails the build when a new row breaks the order lower_bound relies on; equal neighbours pass,
// and with a duplicate name the lookup would return only the first.
static_assert(std::ranges::is_sorted(kWords, {}, &CWordEntry::m_name));
} // namespace

// The name must be the bare letters, with no backslash and no parameter, for any row to match.
CRtfWordInfo LookUpRtfWord(QByteArrayView name)
{
    // Wraps the same bytes without copying; QByteArrayView need not end in a null, and string_view
    // uses only the size.
    const std::string_view key(name.data(), static_cast<size_t>(name.size()));
    const auto it = std::ranges::lower_bound(kWords, key, {}, &CWordEntry::m_name);
    if (it == kWords.end() || it->m_name != key)
        return {};
    // \qc gives Alignment with Centre, for instance, and \ansi gives CharacterSet with 1252.
    return {it->m_eWord, it->m_nValue};
}

// For a control symbol, the one character after the backslash; only three of them map to a
// character here.
char16_t RtfSymbolCharacter(int nSymbol)
{
    // 0 is never a result character, so it is free to mean none.
    switch (nSymbol)
    {
    // Each maps to the Unicode character of the same meaning, keeping the no-break or optional
    // quality a plain space or hyphen lacks.
    case '~':
        return 0x00A0; // no-break space
    case '-':
        return 0x00AD; // optional hyphen
    case '_':
        return 0x2011; // non-breaking hyphen
    // Every other symbol, braces and backslash among them, gets 0, meaning no character.
    default:
        return 0;
    }
}
