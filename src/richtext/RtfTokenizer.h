#pragma once

#include "richtext/RtfToken.h"

#include <QByteArrayView>

// Splits RTF into tokens, one at a time, in a single forward pass. Line breaks
// in the file are dropped; a backslash before one reads as \par. Parameters
// are clamped to the range of int; \binN steps over min(N, what is left)
// bytes. Any input gives a finite sequence of tokens ending in End.
class CRtfTokenizer
{
public:
    explicit CRtfTokenizer(QByteArrayView input) : m_input(input) {}

    CRtfToken Next();

private:
    CRtfToken ReadControl();
    CRtfToken ReadWord();
    CRtfToken ReadHexByte();
    CRtfToken ReadText();
    int ReadParam(bool& bHasParam);
    bool AtLetter() const;
    bool AtDigit() const;

    QByteArrayView m_input;
    qsizetype m_nPos = 0;
};
