/*
 * Scans the RTF bytes once, left to right, with a single position, m_nPos. Next dispatches on the
 * byte there; ReadControl handles what follows a backslash; ReadWord, ReadParam, ReadHexByte and
 * ReadText each consume their piece. Each returned token's m_bytes slices the input, except the
 * "par" made for a backslash before a line break. Each call either advances at least one byte or
 * returns End, so the sequence is finite.
 */
#include "richtext/RtfTokenizer.h"

#include <limits>

namespace
{
// The value is built in qint64 and clamped at each digit, so nValue * 10 cannot overflow.
constexpr qint64 kMaxParam = std::numeric_limits<int>::max();

bool IsTextByte(char ch)
{
    // A text run stops at every byte that Next handles itself.
    return ch != '\\' && ch != '{' && ch != '}' && ch != '\r' && ch != '\n';
}

CRtfToken MakeToken(ERtfToken eType, QByteArrayView bytes = {}, int nParam = 0)
{
    // m_bHasParam stays false; only ReadWord sets it.
    CRtfToken token;
    token.m_eType = eType;
    token.m_bytes = bytes;
    token.m_nParam = nParam;
    return token;
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}
} // namespace

CRtfToken CRtfTokenizer::Next()
{
    while (m_nPos < m_input.size())
    {
        const char ch = m_input[m_nPos];
        switch (ch)
        {
        case '{':
            ++m_nPos;
            return MakeToken(ERtfToken::GroupOpen);
        case '}':
            ++m_nPos;
            return MakeToken(ERtfToken::GroupClose);
        case '\\':
            ++m_nPos;
            return ReadControl();
        case '\r':
        case '\n':
            // Line breaks in the file carry no text and are dropped.
            ++m_nPos;
            break;
        default:
            return ReadText();
        }
    }
    return MakeToken(ERtfToken::End);
}

// After the backslash.
CRtfToken CRtfTokenizer::ReadControl()
{
    // A backslash at the very end of the input ends the tokens.
    if (m_nPos >= m_input.size())
        return MakeToken(ERtfToken::End);
    const char ch = m_input[m_nPos];
    if (AtLetter())
        return ReadWord();
    ++m_nPos;
    switch (ch)
    {
    case '\'':
        return ReadHexByte();
    case '\\':
    case '{':
    case '}':
        // \\, \{ and \} come back as one literal byte, the one after the backslash, already
        // stepped over.
        return MakeToken(ERtfToken::Text, m_input.sliced(m_nPos - 1, 1));
    case '\r':
    case '\n':
        // A backslash and then a line break is a paragraph end. The name is a string literal, not
        // a slice of the input.
        return MakeToken(ERtfToken::Word, "par");
    default:
        // Other symbols carry their byte as an unsigned value.
        return MakeToken(ERtfToken::Symbol, {}, static_cast<unsigned char>(ch));
    }
}

CRtfToken CRtfTokenizer::ReadWord()
{
    const qsizetype nStart = m_nPos;
    while (AtLetter())
        ++m_nPos;
    CRtfToken token = MakeToken(ERtfToken::Word, m_input.sliced(nStart, m_nPos - nStart));
    token.m_nParam = ReadParam(token.m_bHasParam);
    // One space after a word is its delimiter, not text.
    if (m_nPos < m_input.size() && m_input[m_nPos] == ' ')
        ++m_nPos;
    if (token.m_bytes == "bin" && token.m_bHasParam)
    {
        // \bin5 with three bytes left steps over three; a negative count steps over none.
        m_nPos += qMin<qsizetype>(qMax(token.m_nParam, 0), m_input.size() - m_nPos);
        return MakeToken(ERtfToken::Binary);
    }
    return token;
}

// An optional minus and digits; digits past the range of int still belong to
// the word but no longer change its value.
int CRtfTokenizer::ReadParam(bool& bHasParam)
{
    // A minus counts only before a digit; otherwise it stays in the input and reads as text.
    const bool bNegative = m_nPos + 1 < m_input.size() && m_input[m_nPos] == '-' &&
                           m_input[m_nPos + 1] >= '0' && m_input[m_nPos + 1] <= '9';
    if (bNegative)
        ++m_nPos;
    bHasParam = AtDigit();
    qint64 nValue = 0;
    for (; AtDigit(); ++m_nPos)
        nValue = qMin(nValue * 10 + (m_input[m_nPos] - '0'), kMaxParam);
    return static_cast<int>(bNegative ? -nValue : nValue);
}

// After \'. Without two hex digits the sequence means nothing: it comes back as
// a symbol, which the reader ignores.
CRtfToken CRtfTokenizer::ReadHexByte()
{
    // With fewer than two bytes left, \' ends the input.
    if (m_nPos + 1 >= m_input.size())
    {
        m_nPos = m_input.size();
        return MakeToken(ERtfToken::End);
    }
    const int nHigh = HexValue(m_input[m_nPos]);
    const int nLow = HexValue(m_input[m_nPos + 1]);
    // On failure neither byte is consumed, so both read next as ordinary text.
    if (nHigh < 0 || nLow < 0)
        return MakeToken(ERtfToken::Symbol, {}, '\'');
    m_nPos += 2;
    return MakeToken(ERtfToken::HexByte, {}, nHigh * 16 + nLow);
}

CRtfToken CRtfTokenizer::ReadText()
{
    const qsizetype nStart = m_nPos;
    while (m_nPos < m_input.size() && IsTextByte(m_input[m_nPos]))
        ++m_nPos;
    return MakeToken(ERtfToken::Text, m_input.sliced(nStart, m_nPos - nStart));
}

bool CRtfTokenizer::AtLetter() const
{
    if (m_nPos >= m_input.size())
        return false;
    const char ch = m_input[m_nPos];
    // Only ASCII letters make up a control word.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool CRtfTokenizer::AtDigit() const
{
    return m_nPos < m_input.size() && m_input[m_nPos] >= '0' && m_input[m_nPos] <= '9';
}
