/*
 * Builds a small résumé in which each block carries one formatting case a writer must handle. The
 * cases are a centred accented name, two links styled differently, a heading with keep and rule
 * properties, and a right-tabbed job line. They also cover bullet lists at two indents with and
 * without a hang, a hanging paragraph with proportional line height and a left tab, a list item in
 * a smaller font, and a right tab inside an indented block. AppendLines adds plain numbered blocks
 * at the end.
 */
#include "WordStyledResume.h"

#include "output/ResumeStyle.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QColor kAccent(0x1F, 0x4E, 0x79);
// The text width of the page, in layout units: 504 points.
constexpr qreal kStyledTextWidth = (612 - 54 - 54) / 0.75;

// The hang is set only when given, so Bullets(2, std::nullopt) makes a list with no BulletHang
// property at all.
QTextListFormat Bullets(int nIndent, std::optional<qreal> hang)
{
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDisc);
    format.setIndent(nIndent);
    if (hang)
        format.setProperty(ResumeProperty::BulletHang, *hang);
    return format;
}

QTextCharFormat Link(const QString& strHref)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(strHref);
    return format;
}
} // namespace

void BuildStyledResume(QTextDocument& doc)
{
    doc.setDefaultFont(QFont(u"Arial"_s, 10));
    // List indents count in this width: indent 1 sits 24 units in, indent 2 sits 48.
    doc.setIndentWidth(24);
    SetResumePage(doc, {QPageSize(QPageSize::Letter), QMarginsF(54, 48, 54, 48)});
    // The root frame's format is a copy, so it is changed and then written back.
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, u"Ann Lee"_s);
    doc.rootFrame()->setFrameFormat(root);
    QTextCursor cursor(&doc);

    QTextBlockFormat name;
    name.setAlignment(Qt::AlignHCenter);
    name.setTopMargin(6);
    name.setBottomMargin(4);
    // The document's first block already exists, so the name's format is set on it rather than
    // inserted.
    cursor.setBlockFormat(name);
    QTextCharFormat nameText;
    nameText.setFontWeight(QFont::Bold);
    nameText.setFontPointSize(20);
    nameText.setForeground(kAccent);
    cursor.insertText(u"Ann Lee"_s, nameText);

    QTextBlockFormat contact;
    contact.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(contact, QTextCharFormat());
    QTextCharFormat mail = Link(u"mailto:ann@example.org"_s);
    mail.setForeground(QColor(0x05, 0x63, 0xC1));
    mail.setFontUnderline(true);
    cursor.insertText(u"ann@example.org"_s, mail);
    cursor.insertText(u" · "_s, QTextCharFormat());
    cursor.insertText(u"example.org/ann"_s, Link(u"https://example.org/ann"_s));

    QTextBlockFormat heading;
    heading.setProperty(ResumeProperty::KeepWithNext, true);
    heading.setProperty(ResumeProperty::RuleBelow, kAccent);
    heading.setTopMargin(16);
    heading.setBottomMargin(6);
    cursor.insertBlock(heading, QTextCharFormat());
    QTextCharFormat headingText;
    headingText.setFontWeight(QFont::Bold);
    headingText.setFontCapitalization(QFont::SmallCaps);
    headingText.setForeground(kAccent);
    cursor.insertText(u"Experience"_s, headingText);

    QTextBlockFormat job;
    job.setProperty(ResumeProperty::KeepWithNext, true);
    job.setTabPositions({QTextOption::Tab(kStyledTextWidth, QTextOption::RightTab)});
    job.setTopMargin(4);
    job.setBottomMargin(2);
    cursor.insertBlock(job, QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(u"Nurse, Mercy Hospital"_s, bold);
    cursor.insertText(u"\tMay 2019 – Present"_s, QTextCharFormat());

    QTextBlockFormat duty;
    duty.setProperty(ResumeProperty::KeepTogether, true);
    cursor.insertBlock(duty, QTextCharFormat());
    QTextList* pFirst = cursor.createList(Bullets(1, 12));
    cursor.insertText(u"Led a team of 5"_s);
    cursor.insertBlock(duty);
    cursor.insertText(u"Charted"_s);
    // The second block got the plain duty format, which holds no list, so it joins the first list
    // only here.
    pFirst->add(cursor.block());

    QTextBlockFormat hanging;
    hanging.setLeftMargin(24);
    hanging.setTextIndent(-12);
    hanging.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    hanging.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
    // A fresh format keeps this paragraph out of the list. It hangs 12 units from a 24-unit
    // margin, at 150 % line height.
    cursor.insertBlock(hanging);
    cursor.insertText(u"Calm\tunder pressure"_s);

    cursor.insertBlock(QTextBlockFormat());
    cursor.createList(Bullets(2, std::nullopt));
    cursor.insertText(u"Deep item"_s);

    QTextCharFormat small;
    small.setFontPointSize(9);
    // The 9-point char format sizes the block as well as its text. Bullets(1, 12) then makes a
    // second list, separate from pFirst though alike in format.
    cursor.insertBlock(QTextBlockFormat(), small);
    cursor.createList(Bullets(1, 12));
    cursor.insertText(u"Again"_s, small);

    QTextBlockFormat portfolio;
    portfolio.setLeftMargin(24);
    // A right tab at 672 − 24 = 648, the text width less this block's left margin.
    portfolio.setTabPositions({QTextOption::Tab(kStyledTextWidth - 24, QTextOption::RightTab)});
    cursor.insertBlock(portfolio, QTextCharFormat());
    cursor.insertText(u"Portfolio"_s, Link(u"https://example.org/ann"_s));
    cursor.insertText(u"\t2024"_s, QTextCharFormat());
}

void AppendLines(QTextDocument& doc, int nLines)
{
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    for (int nLine = 1; nLine <= nLines; ++nLine)
    {
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertText(u"Line %1"_s.arg(nLine));
    }
}
