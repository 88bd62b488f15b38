#include "richtext/RtfOutput.h"

#include <cctype>
#include <cstdint>

namespace
{
constexpr char16_t kLineSeparator = 0x2028;
// Stands in for an embedded object (an image); there is nothing to write.
constexpr char16_t kObjectReplacement = 0xFFFC;
} // namespace

void CRtfOutput::Word(const char* pszWord)
{
    m_bytes += '\\';
    m_bytes += pszWord;
    m_bAfterWord = true;
}

void CRtfOutput::Word(const char* pszWord, int nValue)
{
    Word(pszWord);
    m_bytes += QByteArray::number(nValue);
}

void CRtfOutput::Symbol(char chSymbol)
{
    m_bytes += '\\';
    m_bytes += chSymbol;
    m_bAfterWord = false;
}

void CRtfOutput::HexByte(unsigned char byte)
{
    m_bytes += "\\'";
    m_bytes += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
    m_bAfterWord = false;
}

void CRtfOutput::OpenGroup()
{
    m_bytes += '{';
    m_bAfterWord = false;
}

void CRtfOutput::CloseGroup()
{
    m_bytes += '}';
    m_bAfterWord = false;
}

void CRtfOutput::NewLine()
{
    m_bytes += '\n';
    m_bAfterWord = false;
}

void CRtfOutput::Text(QStringView text)
{
    for (const QChar ch : text)
        AppendCodeUnit(ch.unicode());
}

void CRtfOutput::Append(char ch)
{
    // Any other character ends a control word by itself; a space after one
    // would be taken as its end, and a minus as the sign of its value.
    if (m_bAfterWord && (std::isalnum(static_cast<unsigned char>(ch)) || ch == ' ' || ch == '-'))
        m_bytes += ' ';
    m_bytes += ch;
    m_bAfterWord = false;
}

void CRtfOutput::AppendCodeUnit(char16_t ch)
{
    if (ch == u'\\' || ch == u'{' || ch == u'}')
        Symbol(static_cast<char>(ch));
    else if (ch >= 0x20 && ch < 0x7F)
        Append(static_cast<char>(ch));
    else if (ch == u'\t')
        Word("tab");
    else if (ch == kLineSeparator)
        Word("line");
    else if (ch != kObjectReplacement)
    {
        Word("u", static_cast<int16_t>(ch));
        m_bytes += '?';
        m_bAfterWord = false;
    }
}
