/*
 * Checks that the bytes look like RTF and, if so, hands them to CRtfParser to fill the document.
 */
#include "richtext/RtfReader.h"

#include "richtext/RtfParser.h"

namespace
{
constexpr QByteArrayView kRtfStart = "{\\rtf";

// Blanks before the file are no text of it.
QByteArrayView SkipLeadingBlanks(QByteArrayView rtf)
{
    qsizetype nStart = 0;
    while (nStart < rtf.size() && QChar::isSpace(static_cast<unsigned char>(rtf[nStart])))
        ++nStart;
    return rtf.sliced(nStart);
}
} // namespace

bool ReadRtf(QByteArrayView rtf, QTextDocument& doc)
{
    const QByteArrayView content = SkipLeadingBlanks(rtf);
    // Blanks may come first, but the parse then starts at the "{\rtf" itself.
    if (!content.startsWith(kRtfStart))
        return false;
    CRtfParser(doc).Parse(content);
    return true;
}
