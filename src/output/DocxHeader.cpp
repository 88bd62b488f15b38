#include "output/DocxHeader.h"

#include "output/DocxXmlWriter.h"
#include "product/Strings.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace
{
// 8 points, in half-points.
const QString kHeaderSize = u"16"_s;
// The height the header's line takes, generously: 8 points and a half again.
constexpr int kHeaderLineTwips = 240;
constexpr int kMostHeaderDistance = 720;

void SmallRunProperties(CDocxXmlWriter& xml)
{
    xml.Start(u"rPr");
    xml.Value(u"sz", kHeaderSize);
    xml.Value(u"szCs", kHeaderSize);
    xml.End();
}

void TextRun(CDocxXmlWriter& xml, const QString& strText)
{
    if (strText.isEmpty())
        return;
    xml.Start(u"r");
    SmallRunProperties(xml);
    xml.Text(strText);
    xml.End();
}

void TabRun(CDocxXmlWriter& xml)
{
    xml.Start(u"r");
    SmallRunProperties(xml);
    xml.Empty(u"tab");
    xml.End();
}

// A field with the text a reader sees until it is updated.
void Field(CDocxXmlWriter& xml, const QString& strInstruction, const QString& strShown)
{
    xml.Start(u"fldSimple", {{u"instr", strInstruction}});
    TextRun(xml, strShown);
    xml.End();
}

// "Page %1 of %2" with the page number for %1 and the number of pages for %2.
void PageNumber(CDocxXmlWriter& xml)
{
    static const QRegularExpression placeholder(u"%([12])"_s);
    const QString strPattern = LoadText(EText::RunningPageNumber);
    qsizetype nFrom = 0;
    for (auto it = placeholder.globalMatch(strPattern); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        TextRun(xml, strPattern.mid(nFrom, match.capturedStart() - nFrom));
        if (match.captured(1) == u"1")
            Field(xml, u" PAGE "_s, u"2"_s);
        else
            Field(xml, u" NUMPAGES "_s, u"2"_s);
        nFrom = match.capturedEnd();
    }
    TextRun(xml, strPattern.mid(nFrom));
}

// The paragraph's own properties: its mark as small as its text, so that an
// empty line is no higher than a full one.
void ParagraphProperties(CDocxXmlWriter& xml, int nRightTab)
{
    xml.Start(u"pPr");
    if (nRightTab > 0)
    {
        xml.Start(u"tabs");
        xml.Empty(u"tab", {{u"val", u"right"_s}, {u"pos", QString::number(nRightTab)}});
        xml.End();
    }
    SmallRunProperties(xml);
    xml.End();
}
} // namespace

QByteArray DocxRunningHeader(const QString& strName, int nTextWidth)
{
    QByteArray bytes;
    {
        CDocxXmlWriter xml(bytes, u"hdr");
        xml.Start(u"p");
        ParagraphProperties(xml, nTextWidth);
        TextRun(xml, DocxXmlText(strName));
        TabRun(xml);
        PageNumber(xml);
        xml.End();
    }
    return bytes;
}

QByteArray DocxFirstPageHeader()
{
    QByteArray bytes;
    {
        CDocxXmlWriter xml(bytes, u"hdr");
        xml.Start(u"p");
        ParagraphProperties(xml, 0);
        xml.End();
    }
    return bytes;
}

int DocxHeaderDistance(int nMargin)
{
    return qBound(0, (nMargin - kHeaderLineTwips) / 2, kMostHeaderDistance);
}
