/*
 * Drives the reader: tokens from CRtfTokenizer go through OnToken, which holds text and \'hh bytes
 * pending until some other token arrives, then decodes them in the code page of the current font
 * and routes the text by the group's destination. Each brace pushes or pops a copy of the group
 * state, so formatting set inside a group ends with it. Character formatting reaches the builder
 * only just before text or a paragraph end, and a paragraph's formatting is taken from the group
 * state when the paragraph ends.
 */
#include "richtext/RtfParser.h"

#include "richtext/RtfParaFormat.h"
#include "richtext/RtfTokenizer.h"

namespace
{
// Caps the UTF-16 units kept of one paragraph's marker text, so a long \pntext or \listtext costs
// no more memory.
constexpr qsizetype kMaxMarkerLength = 32;

// A list marker that is one character and no digit is a bullet, whatever font
// draws it (Symbol's \'B7, Wingdings' "l", Courier's "o"); numbers read "1."
// or "a)".
bool IsBulletMarker(const QString& strMarker)
{
    // Trimming lets a marker followed by a space or tab still count, and a surrogate pair counts
    // as one character. An empty marker is never a bullet: bOneCharacter is false, so at(0) is not
    // reached.
    const QString strSymbol = strMarker.trimmed();
    const qsizetype nUnits = strSymbol.size();
    const bool bOneCharacter = nUnits == 1 || (nUnits == 2 && strSymbol.at(0).isHighSurrogate());
    return bOneCharacter && !strSymbol.at(0).isDigit();
}
} // namespace

CRtfParser::CRtfParser(QTextDocument& doc) : m_builder(doc)
{
    // Reserving kMaxDepth means pushes never reallocate, since the stack never grows past
    // kMaxDepth. The first state stands for input outside any brace, so the file's own {\rtf group
    // is the second.
    m_stack.reserve(kMaxDepth);
    m_stack.emplace_back();
}

void CRtfParser::Parse(QByteArrayView rtf)
{
    CRtfTokenizer tokenizer(rtf);
    // Stops at End, or once the outermost group has closed; nothing after that is read.
    for (CRtfToken token = tokenizer.Next(); token.m_eType != ERtfToken::End && !m_bDone;
         token = tokenizer.Next())
        OnToken(token);
    // Pending text and a last paragraph without \par are still written.
    FlushBytes();
    if (m_builder.HasOpenParagraph())
        EndParagraph();
}

void CRtfParser::OnToken(const CRtfToken& token)
{
    // The token after \* is checked here and then also handled as usual, so a known destination
    // word still sets its destination in OnWord.
    if (m_bIgnorableNext)
        OnIgnorableDestination(token);
    switch (token.m_eType)
    {
    case ERtfToken::Text:
        OnText(token.m_bytes);
        return;
    case ERtfToken::HexByte:
        OnHexByte(token.m_nParam);
        return;
    default:
        break;
    }
    // Every token but text and hex bytes ends the pending run, so consecutive literal and \'hh
    // bytes decode together, in the group state they were written in.
    FlushBytes();
    switch (token.m_eType)
    {
    case ERtfToken::GroupOpen:
        OpenGroup();
        break;
    case ERtfToken::GroupClose:
        CloseGroup();
        break;
    case ERtfToken::Word:
        OnWord(token);
        break;
    case ERtfToken::Symbol:
        OnSymbol(token.m_nParam);
        break;
    case ERtfToken::Binary:
        m_nFallbackLeft = qMax<qsizetype>(m_nFallbackLeft - 1, 0);
        break;
    default:
        break;
    }
}

// The token after \*: the group is skipped unless it is one the reader uses
// (the older list numbering, \*\pn).
void CRtfParser::OnIgnorableDestination(const CRtfToken& token)
{
    m_bIgnorableNext = false;
    const CRtfWordInfo info =
        token.m_eType == ERtfToken::Word ? LookUpRtfWord(token.m_bytes) : CRtfWordInfo();
    const bool bKnown = info.m_eWord == ERtfWord::Destination &&
                        info.m_nValue == static_cast<int>(ERtfDestination::Numbering);
    if (!bKnown)
        SetDestination(ERtfDestination::Skip);
}

void CRtfParser::OnText(QByteArrayView bytes)
{
    const ERtfDestination eDest = State().m_eDest;
    if (eDest == ERtfDestination::Skip || eDest == ERtfDestination::Numbering)
        return;
    const qsizetype nSkip = qMin(m_nFallbackLeft, bytes.size());
    m_nFallbackLeft -= nSkip;
    m_pendingBytes += bytes.sliced(nSkip);
}

void CRtfParser::OnHexByte(int nByte)
{
    const ERtfDestination eDest = State().m_eDest;
    if (eDest == ERtfDestination::Skip || eDest == ERtfDestination::Numbering)
        return;
    if (m_nFallbackLeft > 0)
        --m_nFallbackLeft;
    else
        m_pendingBytes += static_cast<char>(nByte);
}

void CRtfParser::OnSymbol(int nSymbol)
{
    if (State().m_eDest == ERtfDestination::Skip)
        return;
    if (nSymbol == '*')
    {
        // The flag applies to the very next token, whatever it is.
        m_bIgnorableNext = true;
        return;
    }
    // A control symbol such as \~ counts as one fallback character.
    if (m_nFallbackLeft > 0)
    {
        --m_nFallbackLeft;
        return;
    }
    if (const char16_t ch = RtfSymbolCharacter(nSymbol))
        EmitCharacter(ch);
}

void CRtfParser::OpenGroup()
{
    m_nFallbackLeft = 0;
    // The new group starts as a copy of the one around it. Past kMaxDepth nothing is pushed, so
    // those groups share the current state.
    if (m_stack.size() < kMaxDepth)
        m_stack.push_back(m_stack.back());
    else
        ++m_nOverflowDepth;
}

// Closing the outermost group ends the file; a brace too many cannot close
// more than that.
void CRtfParser::CloseGroup()
{
    m_nFallbackLeft = 0;
    // Braces opened past the limit close first, without popping. With two states left, the brace
    // closes the outermost group and ends the parse; a surplus brace finds the same case.
    if (m_nOverflowDepth > 0)
        --m_nOverflowDepth;
    else if (m_stack.size() > 2)
        m_stack.pop_back();
    else
        m_bDone = true;
}

void CRtfParser::FlushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    // Decoding uses the current state's code page. Every other token flushes first, so that is the
    // state the bytes arrived in.
    const QString strText = m_decoder.Decode(m_pendingBytes, CodePage());
    m_pendingBytes.clear();
    EmitText(strText);
}

void CRtfParser::EmitText(QStringView text)
{
    switch (State().m_eDest)
    {
    case ERtfDestination::Body:
        SyncCharFormat();
        m_builder.AppendText(text);
        break;
    case ERtfDestination::FontTable:
        m_fonts.AppendName(text);
        break;
    case ERtfDestination::ColourTable:
        m_colours.AppendText(text);
        break;
    case ERtfDestination::ListMarker:
        // Only what fits under kMaxMarkerLength is appended; once the marker is full, more text
        // adds nothing.
        m_strMarker += text.first(qMin(text.size(), kMaxMarkerLength - m_strMarker.size()));
        break;
    case ERtfDestination::Skip:
    case ERtfDestination::Numbering:
        break;
    }
}

void CRtfParser::EmitCharacter(char16_t ch)
{
    // Pending bytes go first, so the character lands after the text before it.
    FlushBytes();
    EmitText(QStringView(&ch, 1));
}

// The builder gets a new format only when the group state's character
// formatting differs from that of the text before.
void CRtfParser::SyncCharFormat()
{
    // m_runProps is empty until the first text, so that text always sets a format.
    if (m_runProps == State().m_chars)
        return;
    m_runProps = State().m_chars;
    m_builder.SetCharFormat(CharFormatOf(*m_runProps));
}

void CRtfParser::EndParagraph()
{
    SyncCharFormat();
    CRtfParaProps props = State().m_para;
    // A paragraph is bulleted by \pnlvlblt or by a one-character marker. The marker is cleared so
    // it does not carry into the next paragraph.
    props.m_bBullet = props.m_bBullet || IsBulletMarker(m_strMarker);
    m_builder.EndParagraph(BlockFormatOfParaProps(props), props.m_bBullet);
    m_strMarker.clear();
}

// A font's character set picks the code page of its text; one that names
// none leaves the document's \ansicpg.
int CRtfParser::CodePage() const
{
    // Inside the font table the charset is that of the font being defined, so its name decodes in
    // its own code page.
    const int nCharset = State().m_eDest == ERtfDestination::FontTable
                             ? m_fonts.DefiningCharset()
                             : m_fonts.Charset(State().m_chars.m_nFont);
    const int nCodePage = CodePageOfCharset(nCharset);
    return nCodePage != 0 ? nCodePage : m_nAnsiCodePage;
}

QTextCharFormat CRtfParser::CharFormatOf(const CRtfCharProps& props) const
{
    QTextCharFormat format;
    const QString strFamily = m_fonts.Family(props.m_nFont);
    // An unknown font leaves the family unset, so the document's default font applies.
    if (!strFamily.isEmpty())
        format.setFontFamilies({strFamily});
    // RTF sizes are in half-points: 24 becomes 12 points.
    format.setFontPointSize(props.m_nHalfPoints / 2.0);
    format.setFontWeight(props.m_bBold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.m_bItalic);
    format.setFontUnderline(props.m_bUnderline);
    const QColor colour = m_colours.At(props.m_nColour);
    // When the table gives no valid colour, the foreground stays unset and the default text colour
    // applies.
    if (colour.isValid())
        format.setForeground(colour);
    return format;
}
