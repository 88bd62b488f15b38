/*
 * Converts between the line-per-block notation and a QTextDocument. BuildFromMarkup reads each
 * line's leading tags with ReadTags and its styled text with InsertStyledText. DescribeDocument
 * writes each block as DescribeBlockFormat's tags followed by DescribeBlockText's marked-up runs,
 * escaping literal markup characters with EscapeMarkup. Styles never carry from one line to the
 * next: a built line starts plain, and a described line closes what it opened.
 */
#include "RichTextMarkup.h"

#include "richtext/RtfDocumentBuilder.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
// What a line's leading tags set; a line without tags keeps the default block format and is not a
// bullet item.
struct CLineFormat
{
    QTextBlockFormat m_block;
    bool m_bBullet = false;
};

// Reads the tags at the start of a line; returns the rest.
QStringView ReadTags(QStringView line, CLineFormat& format)
{
    // Tags are read only while the line starts with '['. The first unknown tag, [#] among them,
    // ends the reading and stays in the text as literal characters. A margin or indent that is not
    // a number reads as 0.
    while (line.startsWith(u'[') && line.indexOf(u']') > 0)
    {
        const qsizetype nEnd = line.indexOf(u']');
        const QStringView tag = line.sliced(1, nEnd - 1);
        if (tag == u"c")
            format.m_block.setAlignment(Qt::AlignHCenter);
        else if (tag == u"r")
            format.m_block.setAlignment(Qt::AlignRight);
        else if (tag == u"j")
            format.m_block.setAlignment(Qt::AlignJustify);
        else if (tag == u"•")
            format.m_bBullet = true;
        else if (tag.startsWith(u"li="))
            format.m_block.setLeftMargin(tag.sliced(3).toDouble());
        else if (tag.startsWith(u"fi="))
            format.m_block.setTextIndent(tag.sliced(3).toDouble());
        else
            break;
        line = line.sliced(nEnd + 1);
    }
    return line;
}

void InsertStyledText(QTextCursor& cursor, QStringView text)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Normal);
    QString strRun;
    for (qsizetype nPos = 0; nPos < text.size(); ++nPos)
    {
        const QChar ch = text.at(nPos);
        // A backslash makes the next character literal; a backslash that ends the text has nothing
        // to escape and is kept as itself.
        if (ch == u'\\' && nPos + 1 < text.size())
        {
            strRun += text.at(++nPos);
            continue;
        }
        if (ch != u'*' && ch != u'/' && ch != u'_')
        {
            strRun += ch;
            continue;
        }
        // Each marker first writes the run gathered so far in the current format, then toggles one
        // style, so "a*b*c" gives "a" plain, "b" bold and "c" plain.
        cursor.insertText(strRun, format);
        strRun.clear();
        if (ch == u'*')
            format.setFontWeight(format.fontWeight() == QFont::Bold ? QFont::Normal : QFont::Bold);
        else if (ch == u'/')
            format.setFontItalic(!format.fontItalic());
        else
            format.setFontUnderline(!format.fontUnderline());
    }
    cursor.insertText(strRun, format);
}

QString DescribeBlockFormat(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    QString strTags;
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    // Centre is tested before justify and right, so only one tag is ever written; left alignment
    // writes none.
    if (horizontal & Qt::AlignHCenter)
        strTags += u"[c]"_s;
    else if (horizontal & Qt::AlignJustify)
        strTags += u"[j]"_s;
    else if (horizontal & Qt::AlignRight)
        strTags += u"[r]"_s;
    // Disc, circle and square lists give [•] and any other style gives [#]. The early return means
    // a list block never shows [li] or [fi].
    if (const QTextList* pList = block.textList())
    {
        const QTextListFormat::Style eStyle = pList->format().style();
        const bool bBullet = eStyle == QTextListFormat::ListDisc ||
                             eStyle == QTextListFormat::ListCircle ||
                             eStyle == QTextListFormat::ListSquare;
        return strTags + (bBullet ? u"[•]"_s : u"[#]"_s);
    }
    if (format.leftMargin() != 0)
        strTags += u"[li=%1]"_s.arg(format.leftMargin());
    if (format.textIndent() != 0)
        strTags += u"[fi=%1]"_s.arg(format.textIndent());
    return strTags;
}

QString DescribeBlockText(const QTextBlock& block)
{
    QString strLine;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    const auto switchTo = [&](bool bNewBold, bool bNewItalic, bool bNewUnderline)
    {
        if (bNewBold != bBold)
            strLine += u'*';
        if (bNewItalic != bItalic)
            strLine += u'/';
        if (bNewUnderline != bUnderline)
            strLine += u'_';
        bBold = bNewBold;
        bItalic = bNewItalic;
        bUnderline = bNewUnderline;
    };
    for (auto it = block.begin(); !it.atEnd(); ++it)
    {
        const QTextCharFormat format = it.fragment().charFormat();
        // Weights above Medium count as bold, so DemiBold reads as bold and Medium as plain.
        switchTo(format.fontWeight() > QFont::Medium, format.fontItalic(), format.fontUnderline());
        strLine += EscapeMarkup(it.fragment().text());
    }
    switchTo(false, false, false);
    return strLine;
}
} // namespace

QString EscapeMarkup(const QString& strText)
{
    QString strOut;
    for (const QChar ch : strText)
    {
        // '[' is escaped anywhere in the text, so escaped text never reads back as a tag.
        if (ch == u'\\' || ch == u'*' || ch == u'/' || ch == u'_' || ch == u'[')
            strOut += u'\\';
        strOut += ch;
    }
    return strOut;
}

void BuildFromMarkup(QTextDocument& doc, QStringView markup)
{
    doc.clear();
    QTextCursor cursor(&doc);
    QTextList* pList = nullptr;
    bool bFirst = true;
    for (const QStringView line : markup.split(u'\n'))
    {
        CLineFormat format;
        const QStringView text = ReadTags(line, format);
        // The first line reuses the block a cleared document already has, so the document ends
        // with exactly one block per line; empty markup still gives one empty block.
        if (bFirst)
            cursor.setBlockFormat(format.m_block);
        else
            cursor.insertBlock(format.m_block);
        bFirst = false;
        // A line without the bullet tag ends the current list. A bullet line joins that list until
        // it holds kMaxListItems items; the next bullet line then starts a new disc list, and
        // createList puts the current block into it.
        if (!format.m_bBullet)
            pList = nullptr;
        else if (pList && pList->count() < CRtfDocumentBuilder::kMaxListItems)
            pList->add(cursor.block());
        else
            pList = cursor.createList(QTextListFormat::ListDisc);
        InsertStyledText(cursor, text);
    }
}

QString DescribeDocument(const QTextDocument& doc)
{
    QStringList lstLines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lstLines << DescribeBlockFormat(block) + DescribeBlockText(block);
    return lstLines.join(u'\n');
}

QString BlockTexts(const QTextDocument& doc)
{
    QStringList lstTexts;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        lstTexts << block.text();
    return lstTexts.join(u'\n');
}
