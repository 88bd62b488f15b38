#include "output/DocxMainDocument.h"

#include "output/DocxPackage.h"
#include "output/DocxXmlWriter.h"
#include "output/ResumePageLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
bool IsBulleted(const QTextBlock& block)
{
    const QTextList* pList = block.textList();
    return pList && pList->format().style() == QTextListFormat::ListDisc;
}

// Word's name for a block's alignment; empty for the default, left.
QString Justification(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        return u"center"_s;
    if (horizontal & Qt::AlignJustify)
        return u"both"_s;
    if (horizontal & Qt::AlignRight)
        return u"right"_s;
    return QString();
}

// What XML 1.0 can carry: a tab, no other control character, no lone half of
// a surrogate pair, no non-character U+FFFE or U+FFFF.
bool IsXmlCharacter(QStringView text, qsizetype nPos)
{
    const QChar ch = text.at(nPos);
    if (ch.isHighSurrogate())
        return nPos + 1 < text.size() && text.at(nPos + 1).isLowSurrogate();
    if (ch.isLowSurrogate())
        return nPos > 0 && text.at(nPos - 1).isHighSurrogate();
    return ch == u'\t' || (ch >= u' ' && ch != u'\uFFFE' && ch != u'\uFFFF');
}

class CDocumentWriter
{
public:
    CDocumentWriter(const QTextDocument& resume, CDocxMainDocument& part)
        : m_resume(resume), m_defaultFont(resume.defaultFont()), m_part(part),
          m_xml(part.xml, u"document")
    {
        m_part.fontFamilies = {m_defaultFont.family()};
    }

    void Write(const QPageSize& paper)
    {
        m_xml.Start(u"body");
        for (QTextBlock block = m_resume.begin(); block.isValid(); block = block.next())
            Paragraph(block);
        Section(paper);
        m_xml.End();
    }

private:
    void Paragraph(const QTextBlock& block)
    {
        m_xml.Start(u"p");
        ParagraphProperties(block);
        for (auto it = block.begin(); !it.atEnd(); ++it)
            Run(it.fragment());
        m_xml.End();
    }

    void ParagraphProperties(const QTextBlock& block)
    {
        const bool bBulleted = IsBulleted(block);
        const QString strJustification = Justification(block.blockFormat().alignment());
        if (!bBulleted && strJustification.isEmpty())
            return;
        m_xml.Start(u"pPr");
        if (bBulleted)
        {
            m_xml.Start(u"numPr");
            m_xml.Value(u"ilvl", u"0"_s);
            m_xml.Value(u"numId", QString::number(kDocxBulletList));
            m_xml.End();
        }
        if (!strJustification.isEmpty())
            m_xml.Value(u"jc", strJustification);
        m_xml.End();
    }

    void Run(const QTextFragment& fragment)
    {
        m_xml.Start(u"r");
        RunProperties(fragment.charFormat().font().resolve(m_defaultFont));
        const QString strText = fragment.text();
        QString strPiece;
        const auto flush = [&]
        {
            if (!strPiece.isEmpty())
                m_xml.Text(strPiece);
            strPiece.clear();
        };
        for (qsizetype nPos = 0; nPos < strText.size(); ++nPos)
        {
            const QChar ch = strText.at(nPos);
            if (ch == u'\t' || ch == QChar::LineSeparator)
            {
                flush();
                m_xml.Empty(ch == u'\t' ? u"tab" : u"br");
            }
            else if (IsXmlCharacter(strText, nPos))
                strPiece += ch;
        }
        flush();
        m_xml.End();
    }

    // In the order the schema gives them.
    void RunProperties(const QFont& font)
    {
        const QString strFamily = font.family();
        const bool bOwnFamily = strFamily != m_defaultFont.family();
        const bool bOwnSize =
            font.pointSizeF() > 0 && !qFuzzyCompare(font.pointSizeF(), m_defaultFont.pointSizeF());
        if (!bOwnFamily && !bOwnSize && !font.bold() && !font.italic() && !font.underline())
            return;
        m_xml.Start(u"rPr");
        if (bOwnFamily)
        {
            m_xml.Empty(u"rFonts",
                        {{u"ascii", strFamily}, {u"hAnsi", strFamily}, {u"cs", strFamily}});
            if (!m_part.fontFamilies.contains(strFamily))
                m_part.fontFamilies.append(strFamily);
        }
        if (font.bold())
        {
            m_xml.Empty(u"b");
            m_xml.Empty(u"bCs");
        }
        if (font.italic())
        {
            m_xml.Empty(u"i");
            m_xml.Empty(u"iCs");
        }
        if (bOwnSize)
        {
            const QString strHalfPoints = QString::number(qRound(font.pointSizeF() * 2));
            m_xml.Value(u"sz", strHalfPoints);
            m_xml.Value(u"szCs", strHalfPoints);
        }
        if (font.underline())
            m_xml.Value(u"u", u"single"_s);
        m_xml.End();
    }

    // The paper, with the text where the printout puts it.
    void Section(const QPageSize& paper)
    {
        const QSizeF points = paper.size(QPageSize::Point);
        const int nWidth = qRound(points.width() * 20);
        const int nHeight = qRound(points.height() * 20);
        const QRectF text = ResumeTextArea(nWidth, nHeight, kTwipsPerInch, kTwipsPerInch);
        m_xml.Start(u"sectPr");
        m_xml.Empty(u"pgSz", {{u"w", QString::number(nWidth)}, {u"h", QString::number(nHeight)}});
        m_xml.Empty(u"pgMar", {{u"top", QString::number(qRound(text.top()))},
                               {u"right", QString::number(nWidth - qRound(text.right()))},
                               {u"bottom", QString::number(nHeight - qRound(text.bottom()))},
                               {u"left", QString::number(qRound(text.left()))},
                               {u"header", u"720"_s},
                               {u"footer", u"720"_s},
                               {u"gutter", u"0"_s}});
        m_xml.End();
    }

    const QTextDocument& m_resume;
    const QFont m_defaultFont;
    CDocxMainDocument& m_part;
    CDocxXmlWriter m_xml;
};
} // namespace

CDocxMainDocument MakeDocxMainDocument(const QTextDocument& resume, const QPageSize& paper)
{
    CDocxMainDocument part;
    {
        CDocumentWriter writer(resume, part);
        writer.Write(paper);
    }
    return part;
}
