/*
 * Checks a template's content against the TemplateLimits bounds and names the first limit it goes
 * past; the same check serves the reader and every save. The counts of jobs, degrees, list
 * sections, list items and duties are checked first. All texts then go through one CTextCounter,
 * which keeps a running character total and remembers the first breach. TemplateLimitText turns
 * that breach into its message from the string table.
 */
#include "document/TemplateLimits.h"

#include "document/TemplateContent.h"
#include "document/TemplateSchema.h"
#include "product/Strings.h"

using namespace TemplateLimits;
using ELimit = CTemplateLimitBreach::ELimit;

namespace
{
// Counts texts against the limit on one text and the limit on them all.
class CTextCounter
{
public:
    // A single text that is too long is refused before it is added to the total. A refused text
    // therefore never raises m_nTotal.
    bool Add(const QString& strText)
    {
        if (strText.size() > kMaxTextCharacters)
        {
            m_breach = {ELimit::TextCharacters, kMaxTextCharacters};
            return false;
        }
        // The total runs across every Add on this counter. Checking each time means the breach is
        // recorded as soon as the sum passes kMaxTotalCharacters.
        m_nTotal += strText.size();
        if (m_nTotal > kMaxTotalCharacters)
        {
            m_breach = {ELimit::TotalCharacters, kMaxTotalCharacters};
            return false;
        }
        return true;
    }
    // Stops at the first text that breaks a limit, leaving the breach already set by the
    // single-text Add.
    bool Add(const QStringList& texts)
    {
        for (const QString& strText : texts)
            if (!Add(strText))
                return false;
        return true;
    }
    // Reaches each text field of a record through its member pointer, in the schema's order. The
    // same tables that name the file's elements thus decide which fields are counted.
    template <typename Record, size_t N>
    bool AddFields(const Record& record,
                   const std::array<TemplateSchema::CTextField<Record>, N>& fields)
    {
        for (const auto& field : fields)
            if (!Add(record.*field.pMember))
                return false;
        return true;
    }
    const CTemplateLimitBreach& Breach() const { return m_breach; }

private:
    qint64 m_nTotal = 0;
    // Stays None while every added text is within bounds, so Breach() then reports no limit.
    CTemplateLimitBreach m_breach;
};
} // namespace

CTemplateLimitBreach CheckTemplateLimits(const CTemplateContent& content)
{
    using namespace TemplateSchema;
    // Counts are checked before any text. Content that is over both a count and a text bound
    // reports the count.
    if (content.experience.Items.size() > kMaxJobs)
        return {ELimit::Jobs, kMaxJobs};
    if (content.education.Items.size() > kMaxDegrees)
        return {ELimit::Degrees, kMaxDegrees};
    if (qsizetype(content.listSections.size()) > kMaxListSections)
        return {ELimit::ListSections, kMaxListSections};
    qsizetype nListItems = 0;
    // The items of all sections add up before the comparison. With sections of 60,000 and 50,000
    // items, the sum reaches 110,000 at the second section and exceeds 100,000, so ListItems is
    // returned.
    for (const auto& [strKey, section] : content.listSections)
        if ((nListItems += section.Items.size()) > kMaxListItems)
            return {ELimit::ListItems, kMaxListItems};
    qsizetype nDuties = 0;
    for (const CExperienceItem& job : content.experience.Items)
        if ((nDuties += job.Duties.size()) > kMaxDuties)
            return {ELimit::Duties, kMaxDuties};

    // Each step runs only while bWithin holds, so counting stops at the first breach and Breach()
    // returns that one.
    CTextCounter texts;
    bool bWithin = texts.Add(content.strProfession) &&
                   texts.AddFields(content.contact, kContactFields) &&
                   texts.Add(content.experience.Title) && texts.Add(content.education.Title);
    // The section's key counts as a text, as well as its title and items.
    for (auto it = content.listSections.begin(); bWithin && it != content.listSections.end(); ++it)
        bWithin =
            texts.Add(it->first) && texts.Add(it->second.Title) && texts.Add(it->second.Items);
    for (qsizetype i = 0; bWithin && i < content.experience.Items.size(); ++i)
    {
        const CExperienceItem& job = content.experience.Items[i];
        bWithin = texts.AddFields(job, kJobStartFields) && texts.AddFields(job, kJobEndFields) &&
                  texts.AddFields(job, kJobPlaceFields) && texts.Add(job.Profession) &&
                  texts.Add(job.Duties);
    }
    for (qsizetype i = 0; bWithin && i < content.education.Items.size(); ++i)
        bWithin = texts.AddFields(content.education.Items[i], kEducationFields);
    return texts.Breach();
}

QString TemplateLimitText(const CTemplateLimitBreach& breach)
{
    // Starts from a valid text so the variable is set on every path through the switch.
    EText text = EText::TemplateLimitTotalCharacters;
    switch (breach.limit)
    {
    // No breach gives an empty string, so nothing is appended to a message.
    case ELimit::None:
        return QString();
    case ELimit::Jobs:
        text = EText::TemplateLimitJobs;
        break;
    case ELimit::Duties:
        text = EText::TemplateLimitDuties;
        break;
    case ELimit::Degrees:
        text = EText::TemplateLimitDegrees;
        break;
    case ELimit::ListSections:
        text = EText::TemplateLimitListSections;
        break;
    case ELimit::ListItems:
        text = EText::TemplateLimitItems;
        break;
    case ELimit::TextCharacters:
        text = EText::TemplateLimitTextCharacters;
        break;
    case ELimit::TotalCharacters:
        text = EText::TemplateLimitTotalCharacters;
        break;
    case ELimit::FileBytes:
        text = EText::TemplateLimitFileBytes;
        break;
    }
    // The bound fills the message's placeholder. For example, Jobs with 100 gives the jobs message
    // naming 100.
    return LoadText(text).arg(breach.nLimit);
}
