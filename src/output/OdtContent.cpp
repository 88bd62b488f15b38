/*
 * Turns the résumé's QTextDocument into content.xml in two passes. CContentWriter::Write first
 * walks every block and makes a CParagraph for it. Each paragraph and fragment look is registered
 * in a COdtStyleSheet, which hands back a style name and records each font family used. Only then
 * is the XML written: font faces and the automatic styles come before office:body, because they
 * are known only after the walk. WriteBody then groups bullet items into text:list elements,
 * WriteParagraph nests links and spans, and WriteText turns blanks, tabs and breaks into elements.
 */
#include "output/OdtContent.h"

#include "output/OdtFormats.h"
#include "output/OdtStyleSheet.h"
#include "output/ResumeStyle.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A piece of a paragraph in one text style, inside a link or not.
struct CSpan
{
    QString strStyle; // empty: the paragraph's own look
    QString strHref;  // empty: no link
    QString strText;
};

// One block as it will be written. pList and strListStyle are set only when the block is an item
// of a disc-style list; otherwise pList stays null and strListStyle empty.
struct CParagraph
{
    QString strStyle;
    const QTextList* pList = nullptr; // the bullet list it is an item of
    // The name of the bullet list style that places this item's text and bullet; WriteBody
    // compares it to decide whether an item continues the open text:list.
    QString strListStyle;
    QList<CSpan> spans;
};

// Only disc-style lists count. Items of any other list style are written as plain paragraphs, with
// the list's indent put into their left margin.
bool IsBulleted(const QTextList* pList)
{
    return pList && pList->format().style() == QTextListFormat::ListDisc;
}

// Each of these characters, including a '\r' and a '\n' that follow each other, is written as its
// own text:line-break.
bool IsBreak(QChar ch)
{
    return ch == QChar::LineSeparator || ch == u'\n' || ch == u'\r';
}

// A character that goes into the text as it is.
bool IsPlain(QStringView text, qsizetype nPos)
{
    // A character that will be dropped as not valid in XML counts as not plain. A blank beside it
    // is therefore not between two plain characters and goes into text:s.
    const QChar ch = text.at(nPos);
    return ch != u' ' && ch != u'\t' && !IsBreak(ch) && IsXmlCharacter(text, nPos);
}

// OpenDocument folds a run of blanks into one and drops blanks at the start
// of a paragraph: a blank stands as itself only between two plain
// characters, every other one is counted in a text:s.
void WriteBlanks(COdtXmlWriter& xml, QStringView text, qsizetype nStart, qsizetype nEnd)
{
    // With "a  b", the run is nStart 1 to nEnd 3 and is flanked by 'a' and 'b'. One literal space
    // is written and nCount falls to 1, which gives a bare text:s. A single blank between letters
    // gives only the literal space, since nCount falls to 0.
    qsizetype nCount = nEnd - nStart;
    if (nStart > 0 && IsPlain(text, nStart - 1) && nEnd < text.size() && IsPlain(text, nEnd))
    {
        xml.Characters(u" "_s);
        --nCount;
    }
    if (nCount == 1)
        xml.Empty(u"text:s");
    else if (nCount > 1)
        xml.Empty(u"text:s", {{u"text:c"_s, QString::number(nCount)}});
}

void WriteText(COdtXmlWriter& xml, QStringView text)
{
    qsizetype nPlain = 0; // where the plain characters not yet written start
    // Writes the plain characters gathered since nPlain as one text node, so that a word is not
    // split into many writes.
    const auto flush = [&](qsizetype nEnd)
    {
        if (nEnd > nPlain)
            xml.Characters(text.mid(nPlain, nEnd - nPlain).toString());
    };
    for (qsizetype nPos = 0; nPos < text.size();)
    {
        const QChar ch = text.at(nPos);
        // Plain characters are only skipped over here; they are written together by flush when a
        // blank, tab or break is reached, or at the end.
        if (ch != u' ' && ch != u'\t' && !IsBreak(ch))
        {
            ++nPos;
            continue;
        }
        flush(nPos);
        if (ch == u' ')
        {
            // Takes the whole run of spaces at once, because WriteBlanks needs both of its ends to
            // decide whether one space may stay literal.
            qsizetype nEnd = nPos;
            while (nEnd < text.size() && text.at(nEnd) == u' ')
                ++nEnd;
            WriteBlanks(xml, text, nPos, nEnd);
            nPos = nEnd;
        }
        else
        {
            xml.Empty(ch == u'\t' ? u"text:tab" : u"text:line-break");
            ++nPos;
        }
        // The plain text that follows starts after the blank run, tab or break just written.
        nPlain = nPos;
    }
    flush(text.size());
}

class CContentWriter
{
public:
    // m_defaultFont is declared before m_defaultLook, so it is already set when the look is built
    // from it; reordering these members would break that.
    explicit CContentWriter(const QTextDocument& resume)
        : m_resume(resume), m_defaultFont(resume.defaultFont()),
          m_defaultLook(TextLook(QTextCharFormat(), m_defaultFont))
    {
        // Registered before any block, which puts the document's default family first in the font
        // list.
        m_styles.UseFont(m_defaultLook.strFamily);
    }

    COdtContent Write()
    {
        // The bottom margin of the block before the current one; zero for the first block.
        qreal rBottomBefore = 0;
        for (QTextBlock block = m_resume.begin(); block.isValid(); block = block.next())
        {
            // Every paragraph, and so every style it needs, is made before anything is written,
            // because office:automatic-styles must precede office:body.
            m_paragraphs.append(Paragraph(block, rBottomBefore));
            rBottomBefore = block.blockFormat().bottomMargin();
        }
        COdtContent content;
        {
            COdtXmlWriter xml(content.xml, u"office:document-content",
                              {u"office", u"style", u"text", u"fo", u"svg", u"xlink"});
            WriteFontFaces(xml, m_styles.Fonts());
            m_styles.Write(xml);
            xml.Start(u"office:body");
            xml.Start(u"office:text");
            WriteBody(xml);
        }
        // Read after the body is built, so it holds every family that a paragraph or span used;
        // OdtStyles declares the same list in styles.xml.
        content.fontFamilies = m_styles.Fonts();
        return content;
    }

private:
    CParagraph Paragraph(const QTextBlock& block, qreal rBottomBefore)
    {
        const QTextBlockFormat format = block.blockFormat();
        const QTextList* pList = block.textList();
        const qreal rListIndent = pList ? pList->format().indent() : 0;
        COdtParagraphPlace place;
        // A previous bottom margin of 12 and a top margin of 8 give 0, and a top margin of 20
        // gives 8. The first block has no margin before it, so it keeps its own top margin in
        // full.
        place.rTop = block == m_resume.begin() ? format.topMargin()
                                               : qMax<qreal>(0, format.topMargin() - rBottomBefore);
        // With a left margin of 0, a block indent of 1, a list indent of 1 and an indentWidth of
        // 40, rLeft is 80 layout units, written as 60pt.
        place.rLeft =
            format.leftMargin() + (format.indent() + rListIndent) * m_resume.indentWidth();
        place.bListItem = IsBulleted(pList);

        // Qt draws a bullet, and sizes an empty line, in the block's own look.
        const COdtTextLook look = TextLook(block.charFormat(), m_defaultFont);
        m_styles.UseFont(look.strFamily);
        // The text properties are given relative to the document default, so a paragraph that
        // looks like the default adds none. The tab stops are shifted by the first line's indent.
        COdtParagraphStyle style{ParagraphProperties(format, place),
                                 TabStops(format.tabPositions(), format.textIndent()),
                                 TextProperties(look, m_defaultLook), QString()};
        if (block == m_resume.begin())
            style.strMasterPage = kOdtFirstPageMaster.toString();
        CParagraph paragraph;
        paragraph.strStyle = m_styles.ParagraphStyle(style);
        if (place.bListItem)
        {
            paragraph.pList = pList;
            // The list style takes the item's text position, the bullet's hang and the block's own
            // family, so the bullet is drawn in the paragraph's font.
            paragraph.strListStyle =
                m_styles.BulletListStyle({OdtLayoutLength(place.rLeft),
                                          OdtLayoutLength(BulletHangOf(block)), look.strFamily});
        }
        for (auto it = block.begin(); !it.atEnd(); ++it)
            paragraph.spans.append(Span(it.fragment().charFormat(), look, it.fragment().text()));
        return paragraph;
    }

    CSpan Span(const QTextCharFormat& format, const COdtTextLook& paragraphLook,
               const QString& strText)
    {
        // The fragment's look is resolved against the document's default font and then compared
        // with the paragraph's look. Only the properties that differ from the paragraph go into
        // its text style.
        const COdtTextLook look = TextLook(format, m_defaultFont);
        m_styles.UseFont(look.strFamily);
        return {m_styles.TextStyle(TextProperties(look, paragraphLook)),
                format.isAnchor() ? format.anchorHref() : QString(), strText};
    }

    // Consecutive items of one list in one list style share a text:list.
    void WriteBody(COdtXmlWriter& xml) const
    {
        const CParagraph* pOpen = nullptr; // the first item of the text:list open
        for (const CParagraph& paragraph : m_paragraphs)
        {
            // An item continues the open list only when it has the same QTextList and the same
            // list style. A change in indent or in font therefore starts a new text:list.
            const bool bSameList = pOpen && paragraph.pList == pOpen->pList &&
                                   paragraph.strListStyle == pOpen->strListStyle;
            if (pOpen && !bSameList)
                xml.End();
            if (paragraph.pList && !bSameList)
                xml.Start(u"text:list", {{u"text:style-name"_s, paragraph.strListStyle}});
            // For list items A and B of one list followed by a plain paragraph P: A opens the
            // text:list and B continues it. P ends the list, clears pOpen and is written outside
            // any list.
            pOpen = paragraph.pList ? (bSameList ? pOpen : &paragraph) : nullptr;
            if (pOpen)
                xml.Start(u"text:list-item");
            WriteParagraph(xml, paragraph);
            if (pOpen)
                xml.End();
        }
    }

    static void WriteParagraph(COdtXmlWriter& xml, const CParagraph& paragraph)
    {
        xml.Start(u"text:p", {{u"text:style-name"_s, paragraph.strStyle}});
        QString strLink;
        for (const CSpan& span : paragraph.spans)
        {
            // Spans that follow each other with the same href share one text:a. When the href
            // changes, the open link is ended before the next one is started.
            if (span.strHref != strLink)
            {
                if (!strLink.isEmpty())
                    xml.End();
                if (!span.strHref.isEmpty())
                    xml.Start(u"text:a",
                              {{u"xlink:type"_s, u"simple"_s},
                               {u"xlink:href"_s, span.strHref},
                               {u"text:style-name"_s, kOdtLinkStyle.toString()},
                               {u"text:visited-style-name"_s, kOdtLinkStyle.toString()}});
                strLink = span.strHref;
            }
            // The span element sits inside the link, so a link can hold spans of different looks.
            if (!span.strStyle.isEmpty())
                xml.Start(u"text:span", {{u"text:style-name"_s, span.strStyle}});
            WriteText(xml, span.strText);
            if (!span.strStyle.isEmpty())
                xml.End();
        }
        if (!strLink.isEmpty())
            xml.End();
        xml.End();
    }

    const QTextDocument& m_resume;
    const QFont m_defaultFont;
    const COdtTextLook m_defaultLook;
    COdtStyleSheet m_styles;
    // Filled by Write before WriteBody reads it; pOpen in WriteBody points into this list while it
    // is unchanged.
    QList<CParagraph> m_paragraphs;
};
} // namespace

COdtContent MakeOdtContent(const QTextDocument& resume)
{
    // Each call uses a fresh writer, so its style sheet and paragraph list start empty.
    return CContentWriter(resume).Write();
}
