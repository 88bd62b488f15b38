/*
 * Builds the styled résumé fixture into a QTextDocument. Build clears the document, sets its font,
 * indent width and page, and stores the name on the root frame. One cursor then appends the name,
 * the contact lines and each job in turn, so the order of the helper calls is the order of the
 * blocks. The public getters return the fixed texts, colour and width that the tests compare
 * against.
 */
#include "StyledResume.h"

#include "output/ResumeStyle.h"

#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace StyledResume
{
namespace
{
// Layout units per point: 96 / 72 = 4/3, so a 72 pt inch is 96 units.
constexpr qreal kUnitsPerPoint = 96.0 / 72.0;

QPageSize Paper()
{
    return QPageSize(QPageSize::A4);
}

void SetPersonName(QTextDocument& doc)
{
    // The frame format is a copy, so it must be set back on the frame for the property to take
    // effect.
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, PersonName());
    doc.rootFrame()->setFrameFormat(root);
}

QTextCharFormat Plain()
{
    return QTextCharFormat();
}

QTextCharFormat Bold()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

void InsertName(QTextCursor& cursor)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    // The name fills the document's first block, which exists after clear, so its format is set
    // rather than a new block inserted.
    cursor.setBlockFormat(centred);
    QTextCharFormat name = Bold();
    name.setFontPointSize(18);
    name.setForeground(Accent());
    cursor.insertText(PersonName(), name);
}

void InsertContact(QTextCursor& cursor)
{
    QTextBlockFormat contact;
    contact.setTabPositions({QTextOption::Tab(kContactTab, QTextOption::LeftTab)});
    cursor.insertBlock(contact, Plain());
    cursor.insertText(u"Phone:\t+34 600 123 456"_s, Plain());
    cursor.insertBlock(contact, Plain());
    cursor.insertText(u"Email:\t"_s, Plain());
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(u"mailto:"_s + Email());
    link.setForeground(Accent());
    link.setFontUnderline(true);
    cursor.insertText(Email(), link);
}

void InsertJob(QTextCursor& cursor, int nJob)
{
    QTextBlockFormat heading;
    heading.setTopMargin(16);
    heading.setBottomMargin(4);
    heading.setProperty(ResumeProperty::KeepWithNext, true);
    heading.setProperty(ResumeProperty::RuleBelow, Accent());
    QTextCharFormat headingChars = Bold();
    headingChars.setFontCapitalization(QFont::SmallCaps);
    headingChars.setForeground(Accent());
    cursor.insertBlock(heading, headingChars);
    cursor.insertText(HeadingText(nJob), headingChars);

    QTextBlockFormat jobLine;
    // Combined with the tab in JobLine, this makes the dates end at the right margin.
    jobLine.setTabPositions({QTextOption::Tab(TextWidth(), QTextOption::RightTab)});
    jobLine.setProperty(ResumeProperty::KeepWithNext, true);
    cursor.insertBlock(jobLine, Bold());
    cursor.insertText(JobLine(nJob), Bold());

    QTextBlockFormat duty;
    duty.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    duty.setProperty(ResumeProperty::KeepTogether, true);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    bullets.setProperty(ResumeProperty::BulletHang, kBulletHang);
    QTextList* pList = nullptr;
    for (int nDuty = 1; nDuty <= kDutiesPerJob; ++nDuty)
    {
        cursor.insertBlock(duty, Plain());
        cursor.insertText(Duty(nJob, nDuty), Plain());
        // The first duty creates the list; later duties join it, so each job's duties form one
        // list, not one list each.
        if (pList)
            pList->add(cursor.block());
        else
            pList = cursor.createList(bullets);
    }
}
} // namespace

QString PersonName()
{
    return u"José Núñez-García"_s;
}

QString Email()
{
    return u"jose@example.org"_s;
}

QColor Accent()
{
    return QColor(0x1F, 0x4E, 0x79);
}

qreal TextWidth()
{
    const qreal rPaperPt = Paper().size(QPageSize::Point).width();
    // With A4 about 595.3 pt wide and margins of about 42.52 pt: (595.3 − 85.04) × 4/3 ≈ 680.3
    // units.
    return (rPaperPt - 2 * kMarginPt) * kUnitsPerPoint;
}

QString HeadingText(int nJob)
{
    return u"Position %1"_s.arg(nJob);
}

QString JobLine(int nJob)
{
    return u"Staff Nurse, Hospital %1\t2019 – 2023"_s.arg(nJob);
}

QString Duty(int nJob, int nDuty)
{
    return u"Duty %1.%2: cared for the patients of a ward of thirty beds, kept their "
           u"records and taught the new nurses how the ward works."_s.arg(nJob)
               .arg(nDuty);
}

void Build(QTextDocument& doc, int nJobs)
{
    // Without this, building into a used document would append to its old content.
    doc.clear();
    doc.setDefaultFont(QFont(u"Arial"_s, 10));
    // With the bullets' indent of 1, this indent width gives the duties' text indent of
    // kListIndent.
    doc.setIndentWidth(kListIndent);
    SetResumePage(doc, {Paper(), QMarginsF(kMarginPt, kMarginPt, kMarginPt, kMarginPt)});
    SetPersonName(doc);
    QTextCursor cursor(&doc);
    InsertName(cursor);
    InsertContact(cursor);
    // With nJobs of zero or less, only the name and contact lines are built.
    for (int nJob = 1; nJob <= nJobs; ++nJob)
        InsertJob(cursor, nJob);
}
} // namespace StyledResume
