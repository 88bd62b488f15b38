#pragma once

#include "richtext/RtfDestination.h"

#include <QByteArrayView>

// What a control word does, for the words the reader acts on.
enum class ERtfWord
{
    Unknown,
    Destination,  // m_nValue: an ERtfDestination
    Character,    // m_nValue: the UTF-16 character it stands for
    ParagraphEnd, // \par, \row
    SectionEnd,   // \sect: ends a paragraph only when one is open
    Bold,         // bold, italic, underline: on without a value or with one not 0
    Italic,
    Underline,
    UnderlineNone,
    Plain,
    Font,
    FontSize,
    Colour,
    ParagraphReset, // \pard
    Alignment,      // m_nValue: an ERtfAlignment
    LeftIndent,
    FirstIndent,
    RightIndent,
    SpaceBefore,
    SpaceAfter,
    NumberBullet, // \pnlvlblt
    NumberOther,  // \pnlvlbody, \pnlvlcont
    Unicode,
    UnicodeSkip,
    AnsiCodePage,
    CharacterSet, // \ansi, \mac, \pc, \pca; m_nValue: the code page
    DefaultFont,
    FontCharset,
    Red,
    Green,
    Blue,
};

struct CRtfWordInfo
{
    ERtfWord m_eWord = ERtfWord::Unknown;
    int m_nValue = 0;
};

CRtfWordInfo LookUpRtfWord(QByteArrayView name);

// The character a control symbol such as \~ stands for; 0 for none.
char16_t RtfSymbolCharacter(int nSymbol);
