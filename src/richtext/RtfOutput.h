#pragma once

#include <QByteArray>
#include <QStringView>
#include <utility>

// The bytes of an RTF file being written. Text goes out as pure ASCII: the
// three RTF specials escaped, printable ASCII as is, tabs and line separators
// as control words, and every other UTF-16 code unit as \uN? with N signed
// (so a character outside the BMP goes as its two surrogates). A control word
// gets the space that ends it only when text follows.
class CRtfOutput
{
public:
    void Word(const char* pszWord);
    void Word(const char* pszWord, int nValue);
    // A control symbol such as \* or \~.
    void Symbol(char chSymbol);
    void HexByte(unsigned char byte);
    void OpenGroup();
    void CloseGroup();
    // A line break in the file, which RTF ignores: one ends each paragraph so
    // that the file reads well.
    void NewLine();
    void Text(QStringView text);

    QByteArray TakeBytes() { return std::exchange(m_bytes, {}); }

private:
    void Append(char ch);
    void AppendCodeUnit(char16_t ch);

    QByteArray m_bytes;
    bool m_bAfterWord = false;
};
