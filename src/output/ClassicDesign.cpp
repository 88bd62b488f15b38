#include "output/ClassicDesign.h"

#include "output/ResumeContent.h"
#include "output/ResumeStyle.h"
#include "output/SectionHeading.h"
#include "platform/WellFormedText.h"
#include "product/Strings.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
// "Present", or the end month and year of a job.
QString EndOfJob(const CExperienceItem& item)
{
    return item.Current ? u"Present"_s : item.EndDateMonth + u' ' + item.EndDateYear;
}

// A state followed by a blank, or nothing for the no-selection placeholder.
QString StatePart(const QString& strState)
{
    return strState == LoadText(EText::NoSelection) ? QString() : strState + u' ';
}

QString PhoneLine(const QString& strType, const QString& str1, const QString& str2,
                  const QString& str3)
{
    return u"%1:\t(%2) %3-%4"_s.arg(strType, str1, str2, str3);
}

QString Phones(const CContactInfo& contact)
{
    QString strPhones =
        PhoneLine(contact.PhoneType, contact.Phone1, contact.Phone2, contact.Phone3);
    if (!contact.AltPhone1.isEmpty() || !contact.AltPhone2.isEmpty() ||
        !contact.AltPhone3.isEmpty())
    {
        strPhones += u"\r\n"_s + PhoneLine(contact.AltPhoneType, contact.AltPhone1,
                                           contact.AltPhone2, contact.AltPhone3);
    }
    return strPhones;
}

// Each text followed by a line feed.
QString Lines(const QStringList& texts)
{
    QString strLines;
    for (const QString& strText : texts)
        strLines += strText + u'\n';
    return strLines;
}

QString JobLine(const CExperienceItem& item)
{
    return u"%1 %2 - %3    %4, %5, %6, %7%8, %9"_s.arg(
        item.StartDateMonth, item.StartDateYear, EndOfJob(item), item.Position, item.Company,
        item.City, StatePart(item.State), item.Zip, item.Country);
}

QString DegreeLine(const CEducationItem& item)
{
    return QString::asprintf("%04d", item.Year) +
           u"\t %1, %2, %3, %4%5, %6\n"_s.arg(item.Degree, item.School, item.City,
                                              StatePart(item.State), item.Zip, item.Country);
}
} // namespace

CClassicDesign::CClassicDesign(QTextDocument& document) : m_document(document), m_cursor(&document)
{
}

QFont CClassicDesign::ResumeFont()
{
    QFont font(u"Arial"_s);
    font.setPointSize(11);
    return font;
}

void CClassicDesign::SetDefaultFormat(QTextDocument& document)
{
    document.setDefaultFont(ResumeFont());
    document.setIndentWidth(kBulletTextIndent);
}

void CClassicDesign::Compose(const CResumeContent& content)
{
    SetDefaultFormat(m_document);
    m_cursor = QTextCursor(&m_document);
    ComposeContact(content);
    ComposeObjective(content.objective);
    ComposeList(content.summary, u"\n"_s);
    ComposeList(content.skills, u"\r\n"_s);
    ComposeExperience(content);
    ComposeEducation(content);
    ComposeList(content.personal, u"\n"_s);
    ComposeReferences(content.references);
    // Marked once the text is whole: a paragraph split later would pass the
    // mark on to the paragraph after it.
    QTextBlockFormat keep;
    keep.setProperty(ResumeProperty::KeepWithNext, true);
    for (const int nPosition : std::as_const(m_keptWithNext))
        QTextCursor(m_document.findBlock(nPosition)).mergeBlockFormat(keep);
}

void CClassicDesign::ComposeContact(const CResumeContent& content)
{
    const CContactInfo& contact = content.contact;
    Append(ToHeadingCase(FullName(contact)), true);
    Append(u"\r\n%1, %2 %3\r\n%4\r\nEmail:\t"_s.arg(contact.City, contact.State, contact.Zip,
                                                    Phones(contact)));
    Append(contact.Email, false,
           contact.Email.contains(u'@') ? u"mailto:"_s + contact.Email.trimmed() : QString());
    Append(u"\r\n\r\n"_s);
}

void CClassicDesign::ComposeObjective(const CResumeList& objective)
{
    AppendHeading(objective.strHeading, u" "_s + objective.items.value(0) + u"\r\n\r\n"_s);
}

// Summary and Personal end their heading with a line feed, Skills with CR LF;
// the paragraphs are the same.
void CClassicDesign::ComposeList(const CResumeList& list, const QString& strBreak)
{
    AppendHeading(list.strHeading, QString());
    KeepWithNext(m_cursor.position());
    Append(strBreak);
    const int nBody = Append(Lines(list.items));
    MakeBulleted(nBody, m_cursor.position());
    Append(strBreak);
}

void CClassicDesign::ComposeExperience(const CResumeContent& content)
{
    AppendHeading(content.strExperienceHeading, QString());
    KeepWithNext(m_cursor.position());
    Append(u"\n"_s);
    for (const CExperienceItem& item : content.jobs)
    {
        Append(JobLine(item), true);
        KeepWithNext(m_cursor.position());
        Append(u"\n"_s);
        const int nDuties = Append(Lines(item.Duties));
        MakeBulleted(nDuties, m_cursor.position());
        Append(u"\n"_s);
    }
    if (content.jobs.isEmpty())
        Append(u"\n"_s);
}

void CClassicDesign::ComposeEducation(const CResumeContent& content)
{
    AppendHeading(content.strEducationHeading, QString());
    KeepWithNext(m_cursor.position());
    QString strBody = u"\n"_s;
    for (const CEducationItem& item : content.schools)
        strBody += DegreeLine(item);
    Append(strBody + u'\n');
}

void CClassicDesign::ComposeReferences(const CResumeList& references)
{
    if (references.items.isEmpty())
        return;
    const int nStart = Append(ToHeadingCase(references.items.first()), true);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor line(m_document.findBlock(nStart));
    line.setPosition(m_cursor.position(), QTextCursor::KeepAnchor);
    line.mergeBlockFormat(centred);
}

int CClassicDesign::Append(const QString& strText, bool bBold, const QString& strHref)
{
    QTextCharFormat format;
    format.setFontFamilies({u"Arial"_s});
    format.setFontPointSize(11);
    format.setFontWeight(bBold ? QFont::Bold : QFont::Normal);
    if (!strHref.isEmpty())
    {
        format.setAnchor(true);
        format.setAnchorHref(strHref);
    }
    const int nStart = m_cursor.position();
    // Every text of the résumé passes here, so every export of it gets text
    // that its format can hold.
    QString strParagraphs = WellFormedText(strText);
    strParagraphs.replace(u"\r\n"_s, u"\n"_s);
    m_cursor.insertText(strParagraphs, format);
    return nStart;
}

void CClassicDesign::AppendHeading(const QString& strHeading, const QString& strAfter)
{
    Append(ToHeadingCase(strHeading) + u':', true);
    Append(strAfter);
}

// Every item is one paragraph, so the bullets go on exactly the paragraphs of
// the items, one-character items included. Adding a block to a list costs
// time in proportion to the list's length, so a long section goes into lists
// of at most kBlocksPerList paragraphs; bullets look the same whichever list
// holds them. A bulleted item is kept on one page.
void CClassicDesign::MakeBulleted(int nFrom, int nTo)
{
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    QTextBlockFormat together;
    together.setProperty(ResumeProperty::KeepTogether, true);
    QTextList* pList = nullptr;
    for (QTextBlock block = m_document.findBlock(nFrom); block.isValid() && block.position() < nTo;
         block = block.next())
    {
        QTextCursor(block).mergeBlockFormat(together);
        if (pList && pList->count() < kBlocksPerList)
            pList->add(block);
        else
            pList = QTextCursor(block).createList(bullets);
    }
}

void CClassicDesign::KeepWithNext(int nPosition)
{
    m_keptWithNext.append(nPosition);
}
