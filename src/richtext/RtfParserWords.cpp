/*
 * Carries out each control word against the parser's state. OnWord looks the word up once and sets
 * a destination for destination words; any other word goes in turn to the text, character,
 * paragraph and header handlers, stopping at the first that returns true. A word none of them
 * knows is ignored. Character and paragraph properties go into the top group state, so they last
 * until that group closes or a reset word clears them.
 */
#include "richtext/RtfParaFormat.h"
#include "richtext/RtfParser.h"

#include <algorithm>

namespace
{
// Caps \fs at 3276 half-points, 1638 points.
constexpr int kMaxHalfPoints = 3276;
// Used for \fs0, a negative size, or \fs without a value: 24 half-points is 12 points.
constexpr int kDefaultHalfPoints = 24;

// \b, \i, \ul: on without a value or with one other than 0.
bool Toggle(const CRtfToken& token)
{
    // \b and \b1 turn bold on; \b0 turns it off.
    return !token.m_bHasParam || token.m_nParam != 0;
}

int Twips(const CRtfToken& token)
{
    // Indents and spacing are held within kMaxTwips either side of zero.
    return std::clamp(token.m_nParam, -kMaxTwips, kMaxTwips);
}
} // namespace

void CRtfParser::OnWord(const CRtfToken& token)
{
    if (State().m_eDest == ERtfDestination::Skip)
        return;
    // Fallback text is characters; a control word ends it.
    m_nFallbackLeft = 0;
    // Fallback text ends at any control word, even one the reader does not know.
    const CRtfWordInfo info = LookUpRtfWord(token.m_bytes);
    if (info.m_eWord == ERtfWord::Destination)
        SetDestination(static_cast<ERtfDestination>(info.m_nValue));
    else if (!ApplyTextWord(info, token) && !ApplyCharWord(info, token))
    {
        if (!ApplyParaWord(info, token))
            ApplyTableWord(info, token);
    }
}

// Words that put text in or end a paragraph.
bool CRtfParser::ApplyTextWord(const CRtfWordInfo& info, const CRtfToken& token)
{
    const bool bBody = State().m_eDest == ERtfDestination::Body;
    switch (info.m_eWord)
    {
    case ERtfWord::Character:
        EmitCharacter(static_cast<char16_t>(info.m_nValue));
        return true;
    case ERtfWord::Unicode:
    {
        // \uN is signed 16-bit; N up to 65535 is taken as written too.
        const int nCode = token.m_nParam < 0 ? token.m_nParam + 0x10000 : token.m_nParam;
        if (token.m_bHasParam && nCode >= 0 && nCode <= 0xFFFF)
            EmitCharacter(static_cast<char16_t>(nCode));
        m_nFallbackLeft = State().m_nUnicodeSkip;
        return true;
    }
    case ERtfWord::UnicodeSkip:
        State().m_nUnicodeSkip = qMax(token.m_nParam, 0);
        return true;
    case ERtfWord::ParagraphEnd:
        // Outside the body a \par is only consumed, so a table or marker group cannot end a
        // paragraph.
        if (bBody)
            EndParagraph();
        return true;
    case ERtfWord::SectionEnd:
        // Only an open paragraph is ended, so a \sect right after \par adds no empty paragraph.
        if (bBody && m_builder.HasOpenParagraph())
            EndParagraph();
        return true;
    default:
        return false;
    }
}

bool CRtfParser::ApplyCharWord(const CRtfWordInfo& info, const CRtfToken& token)
{
    CRtfCharProps& chars = State().m_chars;
    switch (info.m_eWord)
    {
    case ERtfWord::Bold:
        chars.m_bBold = Toggle(token);
        return true;
    case ERtfWord::Italic:
        chars.m_bItalic = Toggle(token);
        return true;
    case ERtfWord::Underline:
        chars.m_bUnderline = Toggle(token);
        return true;
    case ERtfWord::UnderlineNone:
        chars.m_bUnderline = false;
        return true;
    case ERtfWord::Plain:
        // \plain returns to the default character properties but keeps the \deff font.
        chars = CRtfCharProps();
        chars.m_nFont = m_nDefaultFont;
        return true;
    case ERtfWord::Font:
        // In the font table, \fN starts the definition of font N.
        if (State().m_eDest == ERtfDestination::FontTable)
            m_fonts.BeginFont(token.m_nParam);
        else
            chars.m_nFont = token.m_nParam;
        return true;
    case ERtfWord::FontSize:
        chars.m_nHalfPoints =
            token.m_nParam > 0 ? qMin(token.m_nParam, kMaxHalfPoints) : kDefaultHalfPoints;
        return true;
    case ERtfWord::Colour:
        // A negative colour index reads as 0.
        chars.m_nColour = qMax(token.m_nParam, 0);
        return true;
    default:
        return false;
    }
}

bool CRtfParser::ApplyParaWord(const CRtfWordInfo& info, const CRtfToken& token)
{
    CRtfParaProps& para = State().m_para;
    switch (info.m_eWord)
    {
    case ERtfWord::ParagraphReset:
        // \pard clears every paragraph property, the bullet flag included.
        para = CRtfParaProps();
        return true;
    case ERtfWord::Alignment:
        para.m_eAlign = static_cast<ERtfAlignment>(info.m_nValue);
        return true;
    case ERtfWord::LeftIndent:
        para.m_nLeftTwips = Twips(token);
        return true;
    case ERtfWord::FirstIndent:
        para.m_nFirstTwips = Twips(token);
        return true;
    case ERtfWord::RightIndent:
        para.m_nRightTwips = Twips(token);
        return true;
    case ERtfWord::SpaceBefore:
        para.m_nBeforeTwips = Twips(token);
        return true;
    case ERtfWord::SpaceAfter:
        para.m_nAfterTwips = Twips(token);
        return true;
    case ERtfWord::NumberBullet:
    case ERtfWord::NumberOther:
        // \pnlvlblt sets the bullet flag; any other numbering level clears it.
        SetNumberingBullet(info.m_eWord == ERtfWord::NumberBullet);
        return true;
    default:
        return false;
    }
}

// Words of the document's header and of its font and colour tables.
bool CRtfParser::ApplyTableWord(const CRtfWordInfo& info, const CRtfToken& token)
{
    switch (info.m_eWord)
    {
    case ERtfWord::AnsiCodePage:
        m_nAnsiCodePage = token.m_nParam;
        return true;
    case ERtfWord::CharacterSet:
        // Words such as \ansi or \mac give their code page through the word table's value.
        m_nAnsiCodePage = info.m_nValue;
        return true;
    case ERtfWord::DefaultFont:
        m_nDefaultFont = token.m_nParam;
        // \deffN is both the font \plain returns to and the font of text before any \f.
        State().m_chars.m_nFont = token.m_nParam;
        return true;
    case ERtfWord::FontCharset:
        // Applies to the font the table is defining, the one the last \fN began.
        m_fonts.SetCharset(token.m_nParam);
        return true;
    case ERtfWord::Red:
        m_colours.SetRed(token.m_nParam);
        return true;
    case ERtfWord::Green:
        m_colours.SetGreen(token.m_nParam);
        return true;
    case ERtfWord::Blue:
        m_colours.SetBlue(token.m_nParam);
        return true;
    default:
        return false;
    }
}

// A group never leaves a skipped destination: everything inside a skipped
// group is skipped.
void CRtfParser::SetDestination(ERtfDestination eDest)
{
    if (State().m_eDest != ERtfDestination::Skip)
        State().m_eDest = eDest;
}

// \pnlvlblt stands inside the {\*\pn ...} group but describes the paragraph
// around it, until the next \pard.
void CRtfParser::SetNumberingBullet(bool bBullet)
{
    // The parent gets the flag only when it holds a real state of its own: no overflow groups
    // share the current state, and a real group lies below. In {\pard{\*\pn\pnlvlblt}text\par} the
    // flag goes to the outer group, so it outlives the pn group.
    const bool bInNumbering = State().m_eDest == ERtfDestination::Numbering &&
                              m_nOverflowDepth == 0 && m_stack.size() > 2;
    CRtfGroupState& target = bInNumbering ? m_stack[m_stack.size() - 2] : State();
    target.m_para.m_bBullet = bBullet;
}
