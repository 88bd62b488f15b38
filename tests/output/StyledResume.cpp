/*
 * Builds a résumé by hand with the formats and ResumeProperty values a design applies, so the file
 * writers can be tested on a known document. Make sets the composer's default format and the page
 * first, then marks the root frame with the person's name and design. It then writes the centred
 * name, the contact line with two links, the headings, the profile and the jobs, and the helpers
 * append blocks at the cursor in that order. JobLine and Page give the values the tests compare
 * against.
 */
#include "StyledResume.h"

#include "output/ResumeComposer.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace StyledResume
{
namespace
{
QTextCharFormat Accented(qreal rPointSize)
{
    QTextCharFormat format;
    format.setFontPointSize(rPointSize);
    format.setFontWeight(QFont::Bold);
    format.setForeground(QColor(kAccent));
    return format;
}

QTextCharFormat Link(const QString& strHref)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(strHref);
    format.setForeground(QColor(kAccent));
    return format;
}

void SetPersonName(QTextDocument& doc)
{
    // frameFormat returns a copy, so the properties take effect only once it is set back below.
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, kPersonName);
    root.setProperty(ResumeProperty::Design, u"Modern"_s);
    doc.rootFrame()->setFrameFormat(root);
}

void Heading(QTextCursor& cursor, const QString& strTitle)
{
    QTextBlockFormat format;
    format.setTopMargin(kHeadingTop);
    format.setBottomMargin(kHeadingBottom);
    format.setProperty(ResumeProperty::KeepWithNext, true);
    format.setProperty(ResumeProperty::RuleBelow, QColor(kAccent));
    QTextCharFormat text = Accented(12);
    text.setFontCapitalization(QFont::SmallCaps);
    cursor.insertBlock(format, text);
    cursor.insertText(strTitle, text);
}

void Profile(QTextCursor& cursor)
{
    QTextBlockFormat format;
    format.setLeftMargin(kProfileLeft);
    // The negative indent against the 24 margin makes a hanging paragraph: the first line starts
    // 12 units left of the lines below it.
    format.setTextIndent(kProfileIndent);
    format.setLineHeight(kProfileLineHeight, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(format, QTextCharFormat());
    cursor.insertText(u"Registered nurse with ten years on busy medical wards, calm under "
                      u"pressure and at ease with families, doctors and new colleagues alike."_s,
                      QTextCharFormat());
}

void Job(QTextCursor& cursor, int nJob)
{
    QTextBlockFormat line;
    line.setTopMargin(kJobTop);
    // Right tab at the text width, (612 − 54 − 54) / 0.75 = 672 units, so the dates end at the
    // right margin.
    line.setTabPositions({QTextOption::Tab(kJobTab, QTextOption::RightTab)});
    line.setProperty(ResumeProperty::KeepWithNext, true);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertBlock(line, QTextCharFormat());
    cursor.insertText(u"Nurse"_s, bold);
    cursor.insertText(u", "_s, QTextCharFormat());
    cursor.insertText(u"Mercy Hospital %1"_s.arg(nJob), italic);
    cursor.insertText(u"\tMay 2019 – Present"_s, QTextCharFormat());

    QTextBlockFormat duty;
    duty.setProperty(ResumeProperty::KeepTogether, true);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    bullets.setProperty(ResumeProperty::BulletHang, kBulletHang);
    QTextList* pList = nullptr;
    for (int nDuty = 1; nDuty <= kDutiesPerJob; ++nDuty)
    {
        cursor.insertBlock(duty, QTextCharFormat());
        cursor.insertText(
            u"Duty %1.%2: charted the care of up to twelve patients a shift and "
            u"led the handover, so that the night team knew every open question"_s.arg(nJob)
                .arg(nDuty),
            QTextCharFormat());
        // The first duty turns its block into a new list. Later duties are inserted with the plain
        // duty format, which carries no list, so each must be added to the list explicitly. pList
        // is local, so each job gets its own list; job 2's third duty reads "Duty 2.3: …".
        if (pList)
            pList->add(cursor.block());
        else
            pList = cursor.createList(bullets);
    }
}
} // namespace

CResumePage Page()
{
    // QMarginsF takes left, top, right, bottom: 54, 72, 54, 54 points.
    return {QPageSize(QPageSize::Letter),
            QMarginsF(kMarginLeft, kMarginTop, kMarginRight, kMarginBottom)};
}

QString JobLine(int nJob)
{
    // Must match the runs Job inserts, joined together: "Nurse", ", ", "Mercy Hospital N", then
    // the tab and the dates.
    return u"Nurse, Mercy Hospital %1\tMay 2019 – Present"_s.arg(nJob);
}

std::unique_ptr<QTextDocument> Make(int nJobs)
{
    auto pDoc = std::make_unique<QTextDocument>();
    CResumeComposer::SetDefaultFormat(*pDoc);
    SetResumePage(*pDoc, Page());
    SetPersonName(*pDoc);
    QTextCursor cursor(pDoc.get());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat name = Accented(kNamePointSize);
    name.setFontFamilies({kNameFamily});
    cursor.setBlockFormat(centred);
    // The first block already exists, so it gets the name's char format here; insertBlock does the
    // same for later blocks.
    cursor.setBlockCharFormat(name);
    cursor.insertText(kPersonName, name);
    cursor.insertBlock(centred, QTextCharFormat());
    cursor.insertText(u"Dayton, OH · "_s, QTextCharFormat());
    cursor.insertText(u"jose@example.org"_s, Link(u"mailto:jose@example.org"_s));
    cursor.insertText(u" · "_s, QTextCharFormat());
    cursor.insertText(u"example.org/jose"_s, Link(u"https://example.org/jose"_s));
    Heading(cursor, u"Profile"_s);
    Profile(cursor);
    Heading(cursor, u"Experience"_s);
    // With nJobs of zero or less, the Experience heading has nothing under it.
    for (int nJob = 1; nJob <= nJobs; ++nJob)
        Job(cursor, nJob);
    return pDoc;
}
} // namespace StyledResume
