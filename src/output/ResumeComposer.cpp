#include "output/ResumeComposer.h"

#include "document/VitaforgeDoc.h"
#include "output/SectionHeading.h"
#include "platform/WellFormedText.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QTextBlock>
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

QString FullName(const CContactInfo& contact)
{
    QString strName = contact.FirstName;
    if (!contact.MiddleName.isEmpty())
        strName += u' ' + contact.MiddleName;
    return ToHeadingCase(strName + u' ' + contact.LastName);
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

CResumeComposer::CResumeComposer() : m_cursor(&m_document)
{
    SetDefaultFormat(m_document);
}

QFont CResumeComposer::ResumeFont()
{
    QFont font(u"Arial"_s);
    font.setPointSize(11);
    return font;
}

void CResumeComposer::SetDefaultFormat(QTextDocument& document)
{
    document.setDefaultFont(ResumeFont());
    document.setIndentWidth(kBulletTextIndent);
}

void CResumeComposer::Compose(const CVitaforgeDoc& doc)
{
    m_document.clear();
    SetDefaultFormat(m_document);
    m_cursor = QTextCursor(&m_document);
    const CSettings& settings = CSettings::Instance();
    ComposeContact(doc);
    ComposeObjective(doc);
    ComposeList(doc, settings.GetSummaryKey(), u"\n"_s);
    ComposeList(doc, settings.GetSkillsKey(), u"\r\n"_s);
    ComposeExperience(doc);
    ComposeEducation(doc);
    ComposeList(doc, settings.GetPersonalKey(), u"\n"_s);
    ComposeReferences(doc);
}

void CResumeComposer::ComposeContact(const CVitaforgeDoc& doc)
{
    const CContactInfo contact = doc.GetContact();
    Append(FullName(contact), true);
    Append(u"\r\n%1, %2 %3\r\n%4\r\nEmail:\t%5\r\n\r\n"_s.arg(
        contact.City, contact.State, contact.Zip, Phones(contact), contact.Email));
}

void CResumeComposer::ComposeObjective(const CVitaforgeDoc& doc)
{
    const QString strKey = CSettings::Instance().GetObjectiveKey();
    QString strTitle;
    QStringList items;
    doc.GetListSection(strKey, strTitle, items);
    AppendHeading(strTitle, strKey, u" "_s + items.value(0) + u"\r\n\r\n"_s);
}

// Summary and Personal end their heading with a line feed, Skills with CR LF;
// the paragraphs are the same.
void CResumeComposer::ComposeList(const CVitaforgeDoc& doc, const QString& strKey,
                                  const QString& strBreak)
{
    QString strTitle;
    QStringList items;
    doc.GetListSection(strKey, strTitle, items);
    AppendHeading(strTitle, strKey, strBreak);
    const int nBody = Append(Lines(items));
    MakeBulleted(nBody, m_cursor.position());
    Append(strBreak);
}

void CResumeComposer::ComposeExperience(const CVitaforgeDoc& doc)
{
    const QString strKey = CSettings::Instance().GetExperienceKey();
    const CExperienceSection experience = doc.GetExperience();
    AppendHeading(experience.Title, strKey, u"\n"_s);
    for (const CExperienceItem& item : experience.Items)
    {
        Append(JobLine(item), true);
        Append(u"\n"_s);
        const int nDuties = Append(Lines(item.Duties));
        MakeBulleted(nDuties, m_cursor.position());
        Append(u"\n"_s);
    }
    if (experience.Items.isEmpty())
        Append(u"\n"_s);
}

void CResumeComposer::ComposeEducation(const CVitaforgeDoc& doc)
{
    const QString strKey = CSettings::Instance().GetEducationKey();
    const CEducationSection education = doc.GetEducation();
    AppendHeading(education.Title, strKey, u"\n"_s);
    QString strBody;
    for (const CEducationItem& item : education.Items)
        strBody += DegreeLine(item);
    Append(strBody + u'\n');
}

void CResumeComposer::ComposeReferences(const CVitaforgeDoc& doc)
{
    QString strTitle;
    QStringList items;
    doc.GetListSection(CSettings::Instance().GetReferencesKey(), strTitle, items);
    if (items.isEmpty())
        return;
    const int nStart = Append(ToHeadingCase(items.first()), true);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCursor line(m_document.findBlock(nStart));
    line.setPosition(m_cursor.position(), QTextCursor::KeepAnchor);
    line.mergeBlockFormat(centred);
}

int CResumeComposer::Append(const QString& strText, bool bBold)
{
    QTextCharFormat format;
    format.setFontFamilies({u"Arial"_s});
    format.setFontPointSize(11);
    format.setFontWeight(bBold ? QFont::Bold : QFont::Normal);
    const int nStart = m_cursor.position();
    // Every text of the résumé passes here, so every export of it gets text
    // that its format can hold.
    QString strParagraphs = WellFormedText(strText);
    strParagraphs.replace(u"\r\n"_s, u"\n"_s);
    m_cursor.insertText(strParagraphs, format);
    return nStart;
}

void CResumeComposer::AppendHeading(const QString& strTitle, const QString& strKey,
                                    const QString& strAfter)
{
    const QString strHeading =
        ToHeadingCase(strTitle.isEmpty() ? DefaultSectionTitle(strKey) : strTitle);
    Append(strHeading + u':', true);
    Append(strAfter);
}

// Every item is one paragraph, so the bullets go on exactly the paragraphs of
// the items, one-character items included. Adding a block to a list costs
// time in proportion to the list's length, so a long section goes into lists
// of at most kBlocksPerList paragraphs; bullets look the same whichever list
// holds them.
void CResumeComposer::MakeBulleted(int nFrom, int nTo)
{
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    QTextList* pList = nullptr;
    for (QTextBlock block = m_document.findBlock(nFrom); block.isValid() && block.position() < nTo;
         block = block.next())
    {
        if (pList && pList->count() < kBlocksPerList)
            pList->add(block);
        else
            pList = QTextCursor(block).createList(bullets);
    }
}
