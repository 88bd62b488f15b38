#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <map>

// The code page (Windows numbering) that a font's \fcharsetN implies; 0 when
// the charset names none (ANSI, default, unknown), which means the document's
// \ansicpg. The symbol charset reads as 1252.
int CodePageOfCharset(int nCharset);

// Turns the bytes of RTF text (literal and \'hh) into Unicode. 1252 is built
// in; the other code pages older word processors write go through Qt's
// converters (ICU on Debian), each made once. A code page that is not known or
// not available reads as 1252.
class CRtfTextDecoder
{
public:
    QString Decode(QByteArrayView bytes, int nCodePage);

private:
    QStringDecoder* DecoderFor(int nCodePage);

    std::map<int, QStringDecoder> m_mapDecoders;
};
