#include "output/PdfTextMap.h"

void MendSpaceInTextMaps(QByteArray& pdf)
{
    static const QByteArray kBegin = "begincmap";
    static const QByteArray kEnd = "endcmap";
    static const QByteArray kTab = "<0009>";
    static const QByteArray kSpace = "<0020>";
    qsizetype nFrom = 0;
    while ((nFrom = pdf.indexOf(kBegin, nFrom)) >= 0)
    {
        const qsizetype nEnd = pdf.indexOf(kEnd, nFrom);
        if (nEnd < 0)
            return;
        for (qsizetype nTab = pdf.indexOf(kTab, nFrom); nTab >= 0 && nTab < nEnd;
             nTab = pdf.indexOf(kTab, nTab + kTab.size()))
            pdf.replace(nTab, kTab.size(), kSpace);
        nFrom = nEnd;
    }
}

namespace
{
// A PDF text string in UTF-16 with its byte order mark, as hexadecimal.
QByteArray PdfTextString(const QString& strText)
{
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar ch : strText)
    {
        utf16.append(char(ch.unicode() >> 8));
        utf16.append(char(ch.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// Adds nDelta to every cross-reference offset beyond nAfter, and to the
// offset of the table itself. The table's entries are 20 bytes each.
bool ShiftCrossReferences(QByteArray& pdf, qsizetype nAfter, qsizetype nDelta)
{
    const qsizetype nStartXref = pdf.lastIndexOf("startxref");
    const qsizetype nTable = pdf.lastIndexOf("\nxref\n", nStartXref);
    if (nStartXref < 0 || nTable < 0)
        return false;
    qsizetype nLine = pdf.indexOf('\n', nTable + 6) + 1; // past "0 N"
    // In use ("n") or free ("f"); only the first entry, the free list's head,
    // is free in what Qt writes.
    while (nLine > 0 && nLine + 20 <= nStartXref &&
           (pdf.at(nLine + 17) == 'n' || pdf.at(nLine + 17) == 'f'))
    {
        bool bNumber = false;
        const qlonglong nOffset = pdf.mid(nLine, 10).toLongLong(&bNumber);
        if (!bNumber)
            return false;
        if (nOffset > nAfter)
            pdf.replace(nLine, 10, QByteArray::number(nOffset + nDelta).rightJustified(10, '0'));
        nLine += 20;
    }
    const qsizetype nNumber = nStartXref + 10;
    const qsizetype nNumberEnd = pdf.indexOf('\n', nNumber);
    bool bNumber = false;
    const qlonglong nXref = pdf.mid(nNumber, nNumberEnd - nNumber).trimmed().toLongLong(&bNumber);
    if (!bNumber)
        return false;
    pdf.replace(nNumber, nNumberEnd - nNumber, QByteArray::number(nXref + nDelta));
    return true;
}
} // namespace

bool AddPdfAuthor(QByteArray& pdf, const QString& strAuthor)
{
    // The document information is the first object Qt writes.
    const qsizetype nKey = pdf.indexOf("\n/Creator (");
    if (nKey < 0 || nKey > pdf.indexOf("endobj"))
        return false;
    const QByteArray entry = "\n/Author " + PdfTextString(strAuthor);
    QByteArray mended = pdf;
    mended.insert(nKey, entry);
    if (!ShiftCrossReferences(mended, nKey, entry.size()))
        return false;
    pdf = mended;
    return true;
}
