/*
 * Builds a résumé into a QTextDocument through one QTextCursor. Compose sets the default font, the
 * indent width and the page, then writes the header and each section in a fixed order. Every
 * paragraph starts in StartParagraph and every run passes through AppendRun, so the document's
 * first block is reused and all text arrives as a single line. Headings, entry lines and bullet
 * items set the ResumeProperty keeps, rules and hangs that pagination and the file writers read.
 * Style lengths are points, and Units turns them into layout units.
 */
#include "output/StyledDesign.h"

#include "output/ResumeContent.h"
#include "output/ResumePageLayout.h"
#include "output/ResumePlaces.h"
#include "output/ResumeStyle.h"
#include "output/SectionHeading.h"
#include "platform/WellFormedText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Points in layout units (1/96 inch).
constexpr qreal Units(qreal rPoints)
{
    // A point is 96/72 layout units, so 12 pt gives 16.
    return rPoints * 96.0 / 72.0;
}

constexpr qreal kPointsPerMm = 72.0 / 25.4;
} // namespace

// The cursor made here is replaced in Compose before any text is written.
CStyledDesign::CStyledDesign(QTextDocument& document, const CDesignStyle& style)
    : m_document(document), m_style(style), m_cursor(&document)
{
}

void CStyledDesign::Compose(const CResumeContent& content)
{
    QFont body(m_style.strBodyFamily);
    body.setPointSizeF(m_style.rBodySize);
    m_document.setDefaultFont(body);
    // A list at indent 1 puts its text one indent width from the margin. For example, 14 pt gives
    // about 18.7 units.
    m_document.setIndentWidth(Units(m_style.rBulletTextIndent));
    // The margins are stored in points, so 20 mm becomes about 56.7 pt.
    SetResumePage(m_document, {LocalResumePaper(), m_style.marginsMm * kPointsPerMm});
    // The cursor starts again at the document's start, and the flag makes the next paragraph take
    // over the first block instead of adding one.
    m_cursor = QTextCursor(&m_document);
    m_bFirstParagraph = true;

    // Each section writes nothing when it is empty, so only the order here decides where sections
    // appear.
    ComposeHeader(content.contact);
    ComposeParagraphs(content.objective);
    ComposeBullets(content.summary);
    ComposeBullets(content.skills);
    ComposeExperience(content);
    ComposeEducation(content);
    ComposeBullets(content.personal);
    ComposeReferences(content.references);
}

void CStyledDesign::ComposeHeader(const CContactInfo& contact)
{
    QTextBlockFormat centre = BodyBlock();
    if (m_style.bCentredHeader)
        centre.setAlignment(Qt::AlignHCenter);

    const QString strName = FullName(contact).simplified();
    QTextBlockFormat name = centre;
    // The space under the name is a quarter of its size, so 24 pt gives 6 pt, which is 8 units.
    name.setBottomMargin(Units(m_style.rNameSize * 0.25));
    // The name uses a fixed 100% line height instead of nLineHeightPercent, so its large size gets
    // no extra leading.
    name.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    StartParagraph(name);
    QTextCharFormat nameRun = RunFormat(ERun::Bold, m_style.rNameSize);
    nameRun.setForeground(m_style.accent);
    AppendRun(m_style.bNameCapitals ? ToHeadingCase(strName) : strName, nameRun);

    const QTextCharFormat detail = RunFormat(ERun::Body, m_style.rContactSize);
    // Each contact detail is a paragraph of its own.
    for (const QString& strLine : ContactDetailLines(contact))
    {
        StartParagraph(centre);
        AppendRun(strLine, detail);
    }
    const QString strEmail = contact.Email.trimmed();
    if (!strEmail.isEmpty())
    {
        StartParagraph(centre);
        QTextCharFormat link = detail;
        // Only text containing an @ becomes a mailto link; any other text is shown as a plain
        // detail.
        if (strEmail.contains(u'@'))
        {
            link.setAnchor(true);
            link.setAnchorHref(u"mailto:"_s + strEmail);
        }
        AppendRun(strEmail, link);
    }
}

void CStyledDesign::ComposeParagraphs(const CResumeList& list)
{
    if (list.items.isEmpty())
        return;
    Heading(list.strHeading);
    // The objective is one statement: the first item, as the classic look has it.
    StartParagraph(BodyBlock());
    AppendRun(list.items.first(), RunFormat(ERun::Body, m_style.rBodySize));
}

void CStyledDesign::ComposeBullets(const CResumeList& list)
{
    if (list.items.isEmpty())
        return;
    Heading(list.strHeading);
    Bullets(list.items);
}

void CStyledDesign::ComposeExperience(const CResumeContent& content)
{
    if (content.jobs.isEmpty())
        return;
    Heading(content.strExperienceHeading);
    bool bFirst = true;
    for (const CExperienceItem& job : content.jobs)
    {
        // The title line stays with its employer line. Space is added above it only between jobs,
        // never directly under the heading.
        EntryLine(job.Position.simplified(), ERun::Bold, JobDates(job),
                  bFirst ? 0 : m_style.rSpaceBetweenEntries, true);
        // The employer line keeps with the next paragraph only when duties follow, so a job
        // without duties may end a page.
        EntryLine(
            JoinedParts({job.Company.simplified(), PlaceOf(job.City, job.State, job.Country)}),
            m_style.bEmployerItalic ? ERun::Italic : ERun::Body, QString(), 0,
            !job.Duties.isEmpty());
        Bullets(job.Duties);
        bFirst = false;
    }
}

void CStyledDesign::ComposeEducation(const CResumeContent& content)
{
    if (content.schools.isEmpty())
        return;
    Heading(content.strEducationHeading);
    bool bFirst = true;
    for (const CEducationItem& school : content.schools)
    {
        // A year of zero or less counts as none, which leaves the degree line without a right-hand
        // part.
        const QString strYear = school.Year > 0 ? QString::number(school.Year) : QString();
        EntryLine(school.Degree.simplified(), ERun::Bold, strYear,
                  bFirst ? 0 : m_style.rSpaceBetweenEntries, true);
        EntryLine(JoinedParts({school.School.simplified(),
                               PlaceOf(school.City, school.State, school.Country)}),
                  m_style.bEmployerItalic ? ERun::Italic : ERun::Body, QString(), 0, false);
        bFirst = false;
    }
}

void CStyledDesign::ComposeReferences(const CResumeList& list)
{
    if (list.items.isEmpty())
        return;
    Heading(list.strHeading);
    StartParagraph(BodyBlock());
    AppendRun(list.items.first(), RunFormat(ERun::Body, m_style.rBodySize));
}

void CStyledDesign::StartParagraph(const QTextBlockFormat& format)
{
    // A new document already holds one empty block. The first paragraph formats that block instead
    // of inserting one, so no blank paragraph leads the résumé.
    if (m_bFirstParagraph)
        m_cursor.setBlockFormat(format);
    else
        m_cursor.insertBlock(format);
    m_bFirstParagraph = false;
}

void CStyledDesign::AppendRun(const QString& strText, const QTextCharFormat& format)
{
    // Every text of the résumé passes here, so every export of it gets text
    // that its format can hold; an item is one paragraph whatever it holds.
    QString strLine = WellFormedText(strText);
    // CRLF is replaced first, so that a Windows line ending becomes one space rather than two.
    strLine.replace(u"\r\n"_s, u" "_s);
    strLine.replace(u'\n', u' ');
    strLine.replace(u'\r', u' ');
    m_cursor.insertText(strLine, format);
    // insertBlock takes the cursor's current character format as the new block's character format,
    // so the next paragraph starts from this run's format instead of the document default.
    m_cursor.setCharFormat(format);
}

void CStyledDesign::Heading(const QString& strHeading)
{
    QTextBlockFormat heading = BodyBlock();
    heading.setTopMargin(Units(m_style.rSpaceBeforeHeading));
    // The style's space after a heading grows by 1.5 pt, so 3 pt gives 4.5 pt, which is 6 units.
    heading.setBottomMargin(Units(m_style.rSpaceAfterHeading + 1.5));
    // A heading stays on the page of the paragraph that follows it, so it never ends a page alone.
    heading.setProperty(ResumeProperty::KeepWithNext, true);
    heading.setProperty(ResumeProperty::RuleBelow, m_style.rule);
    heading.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    StartParagraph(heading);
    QTextCharFormat run = RunFormat(ERun::Bold, m_style.rHeadingSize);
    run.setForeground(m_style.accent);
    const QString strText = strHeading.simplified();
    AppendRun(m_style.bHeadingCapitals ? ToHeadingCase(strText) : strText, run);
}

void CStyledDesign::EntryLine(const QString& strLeft, ERun left, const QString& strRight,
                              qreal rSpaceBefore, bool bKeepWithNext)
{
    QTextBlockFormat line = BodyBlock();
    line.setTopMargin(Units(rSpaceBefore));
    line.setProperty(ResumeProperty::KeepWithNext, bKeepWithNext);
    if (!strRight.isEmpty())
        // A hair inside the margin: a right tab just at the line's end would
        // send the dates to a line of their own where widths round down.
        line.setTabPositions({QTextOption::Tab(TextWidth() - 1, QTextOption::RightTab)});
    StartParagraph(line);
    AppendRun(strLeft, RunFormat(left, m_style.rBodySize));
    if (!strRight.isEmpty())
    {
        // The tab is its own run, so it sends the right-hand text to the stop set above.
        AppendRun(u"\t"_s, RunFormat(ERun::Body, m_style.rBodySize));
        AppendRun(strRight, RunFormat(ERun::Body, m_style.rBodySize));
    }
}

void CStyledDesign::Bullets(const QStringList& items)
{
    if (items.isEmpty())
        return;
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    // The hang is stored in layout units, so 10 pt becomes about 13.3.
    bullets.setProperty(ResumeProperty::BulletHang, Units(m_style.rBulletHang));
    QTextBlockFormat item = BodyBlock();
    item.setBottomMargin(Units(m_style.rSpaceAfterItem));
    // Each bullet item is kept whole on one page.
    item.setProperty(ResumeProperty::KeepTogether, true);
    QTextList* pList = nullptr;
    for (const QString& strItem : items)
    {
        StartParagraph(item);
        AppendRun(strItem.simplified(), RunFormat(ERun::Body, m_style.rBodySize));
        // The first item creates the list; each later item joins that same list, so all items of
        // one call share a single QTextList.
        if (pList)
            pList->add(m_cursor.block());
        else
            pList = m_cursor.createList(bullets);
    }
}

QTextCharFormat CStyledDesign::RunFormat(ERun run, qreal rSize) const
{
    QTextCharFormat format;
    format.setFontFamilies({m_style.strBodyFamily});
    format.setFontPointSize(rSize);
    format.setFontWeight(run == ERun::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run == ERun::Italic);
    // Every run starts out black. The name and the headings then override this with the accent
    // colour.
    format.setForeground(QColor(Qt::black));
    return format;
}

QTextBlockFormat CStyledDesign::BodyBlock() const
{
    QTextBlockFormat format;
    // Body paragraphs take the style's line height; the name and the headings set their own.
    format.setLineHeight(m_style.nLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    return format;
}

// The text's width in layout units: the paper less the margins.
qreal CStyledDesign::TextWidth() const
{
    // The width comes from the local paper and the style's margins, which are the same values
    // Compose stores with SetResumePage. It is not read back from the document.
    const qreal rPaper = LocalResumePaper().size(QPageSize::Point).width();
    const QMarginsF margins = m_style.marginsMm * kPointsPerMm;
    return Units(rPaper - margins.left() - margins.right());
}
