/*
 * Gathers the résumé's parts from a CVitaforgeDoc into a CResumeContent. These are the contact,
 * the list sections read by the keys that the settings name, and the experience and education
 * sections. Each heading falls back to its key's default title when it is blank.
 */
#include "output/ResumeContent.h"

#include "document/VitaforgeDoc.h"
#include "output/SectionHeading.h"
#include "product/Settings.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
CResumeList ListOf(const CVitaforgeDoc& doc, const QString& strKey)
{
    CResumeList list;
    list.strKey = strKey;
    QString strTitle;
    // GetListSection fills the title and the items through its arguments, and the title is used
    // only for the heading.
    doc.GetListSection(strKey, strTitle, list.items);
    list.strHeading = SectionHeading(strTitle, strKey);
    return list;
}
} // namespace

QString FullName(const CContactInfo& contact)
{
    QString strName = contact.FirstName;
    // Only the middle name is optional. An empty first or last name still leaves the separating
    // space: first "Ann" with an empty last name gives "Ann ", which MarkDocument's simplified()
    // trims.
    if (!contact.MiddleName.isEmpty())
        strName += u' ' + contact.MiddleName;
    return strName + u' ' + contact.LastName;
}

QString SectionHeading(const QString& strTitle, const QString& strKey)
{
    return strTitle.trimmed().isEmpty() ? DefaultSectionTitle(strKey) : strTitle;
}

CResumeContent ResumeContentOf(const CVitaforgeDoc& doc)
{
    const CSettings& settings = CSettings::Instance();
    CResumeContent content;
    content.contact = doc.GetContact();
    content.objective = ListOf(doc, settings.GetObjectiveKey());
    content.summary = ListOf(doc, settings.GetSummaryKey());
    content.skills = ListOf(doc, settings.GetSkillsKey());
    const CExperienceSection experience = doc.GetExperience();
    content.strExperienceHeading = SectionHeading(experience.Title, settings.GetExperienceKey());
    content.jobs = experience.Items;
    const CEducationSection education = doc.GetEducation();
    content.strEducationHeading = SectionHeading(education.Title, settings.GetEducationKey());
    content.schools = education.Items;
    content.personal = ListOf(doc, settings.GetPersonalKey());
    content.references = ListOf(doc, settings.GetReferencesKey());
    return content;
}
