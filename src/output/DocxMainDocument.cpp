/*
 * Writes a QTextDocument résumé as the WordprocessingML body of a Word package's main document.
 * CDocumentWriter walks the blocks in order and writes each as a paragraph with its properties,
 * hyperlinks and runs. It then closes the body with one section that gives the page size, the
 * margins and the header references. Along the way it fills the part's bullet-indent and
 * link-target lists, whose positions give the numbering instance numbers and relationship ids
 * (DocxLinkId) written into the XML. MakeDocxMainDocument runs the writer in its own scope, so the
 * writer and its XML writer over part.xml are gone before the part is returned.
 */
#include "output/DocxMainDocument.h"

#include "output/DocxHeader.h"
#include "output/DocxParagraphProperties.h"
#include "output/DocxRunProperties.h"
#include "output/DocxXmlWriter.h"
#include "output/ResumeStyle.h"

#include <QTextBlock>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kTwipsPerPoint = 20;

// Converts points to twips at 20 each, rounded: 595.28 points gives 11906.
int Twips(qreal rPoints)
{
    return qRound(rPoints * kTwipsPerPoint);
}

// The link a fragment is part of; empty when none.
QString LinkOf(const QTextFragment& fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    return format.isAnchor() ? DocxXmlText(format.anchorHref()) : QString();
}

class CDocumentWriter
{
public:
    CDocumentWriter(const QTextDocument& resume, CDocxMainDocument& part)
        : m_resume(resume), m_part(part), m_runs(resume.defaultFont()), m_xml(part.xml, u"document")
    {
    }

    void Write()
    {
        m_xml.Start(u"body");
        for (QTextBlock block = m_resume.begin(); block.isValid(); block = block.next())
            Paragraph(block);
        Section();
        m_xml.End();
        // This is taken only after every run is written, so it covers the fonts of all of them.
        m_part.fontFamilies = m_runs.FontFamilies();
    }

private:
    void Paragraph(const QTextBlock& block)
    {
        m_xml.Start(u"p");
        WriteDocxParagraphProperties(m_xml, block, BulletList(block), m_runs);
        // Holds the link that is open around the runs. Consecutive fragments with the same link
        // share one hyperlink element, and a change of link closes it before the next one opens.
        QString strOpenLink;
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QString strLink = LinkOf(it.fragment());
            if (strLink != strOpenLink)
            {
                if (!strOpenLink.isEmpty())
                    m_xml.End();
                if (!strLink.isEmpty())
                    StartLink(strLink);
                strOpenLink = strLink;
            }
            Run(it.fragment());
        }
        // Closes a link that is still open at the block's end, so that it nests inside its
        // paragraph.
        if (!strOpenLink.isEmpty())
            m_xml.End();
        m_xml.End();
    }

    // The numbering instance of a bulleted block; 0 for any other.
    int BulletList(const QTextBlock& block)
    {
        if (!IsDocxBulleted(block))
            return 0;
        const CDocxBulletIndent indent = DocxBulletIndentOf(block);
        // Blocks with equal indents share one numbering instance, numbered from 1 in first-seen
        // order: indents A, B, A give 1, 2, 1.
        qsizetype nList = m_part.bulletLists.indexOf(indent);
        if (nList < 0)
        {
            nList = m_part.bulletLists.size();
            m_part.bulletLists.append(indent);
        }
        return int(nList) + 1;
    }

    void StartLink(const QString& strTarget)
    {
        // A repeated target reuses its relationship, and index 0 becomes "rIdLink1".
        qsizetype nLink = m_part.linkTargets.indexOf(strTarget);
        if (nLink < 0)
        {
            nLink = m_part.linkTargets.size();
            m_part.linkTargets.append(strTarget);
        }
        m_xml.Start(u"hyperlink");
        m_xml.RelationshipId(DocxLinkId(nLink));
    }

    void Run(const QTextFragment& fragment)
    {
        m_xml.Start(u"r");
        m_runs.Write(m_xml, fragment.charFormat());
        QString strPiece;
        const auto flush = [&]
        {
            if (!strPiece.isEmpty())
                m_xml.Text(strPiece);
            strPiece.clear();
        };
        // After DocxXmlText, tabs and line separators become tab and br elements between text
        // pieces: "Email:\tx" writes "Email:", a tab, then "x". Empty pieces are not written.
        for (const QChar ch : DocxXmlText(fragment.text()))
        {
            if (ch == u'\t' || ch == QChar::LineSeparator)
            {
                flush();
                m_xml.Empty(ch == u'\t' ? u"tab" : u"br");
            }
            else
                strPiece += ch;
        }
        flush();
        m_xml.End();
    }

    // The page of the résumé; page 1 has an empty header, the others the
    // running one.
    void Section()
    {
        const CResumePage page = ResumePageOf(m_resume);
        const QSizeF paper = page.paper.size(QPageSize::Point);
        const QMarginsF margins = page.margins;
        m_xml.Start(u"sectPr");
        HeaderReference(u"default", kDocxRunningHeaderId);
        HeaderReference(u"first", kDocxFirstPageHeaderId);
        m_xml.Empty(u"pgSz", {{u"w", QString::number(Twips(paper.width()))},
                              {u"h", QString::number(Twips(paper.height()))}});
        m_xml.Empty(u"pgMar",
                    {{u"top", QString::number(Twips(margins.top()))},
                     {u"right", QString::number(Twips(margins.right()))},
                     {u"bottom", QString::number(Twips(margins.bottom()))},
                     {u"left", QString::number(Twips(margins.left()))},
                     {u"header", QString::number(DocxHeaderDistance(Twips(margins.top())))},
                     {u"footer", QString::number(DocxHeaderDistance(Twips(margins.bottom())))},
                     {u"gutter", u"0"_s}});
        // titlePg makes Word use the "first" header on page 1 and the "default" one after it.
        m_xml.Empty(u"titlePg");
        m_xml.End();
    }

    void HeaderReference(QStringView type, QStringView id)
    {
        m_xml.Empty(u"headerReference", {{u"type", type.toString()}});
        m_xml.RelationshipId(id.toString());
    }

    const QTextDocument& m_resume;
    CDocxMainDocument& m_part;
    CDocxRunProperties m_runs;
    CDocxXmlWriter m_xml;
};
} // namespace

QString DocxLinkId(qsizetype nLink)
{
    return u"rIdLink%1"_s.arg(nLink + 1);
}

CDocxMainDocument MakeDocxMainDocument(const QTextDocument& resume)
{
    CDocxMainDocument part;
    {
        CDocumentWriter writer(resume, part);
        writer.Write();
    }
    return part;
}
