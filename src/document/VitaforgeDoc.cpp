/*
 * CVitaforgeDoc keeps the open résumé: its profession, contact, list sections, experience,
 * education and design, plus the professions library's suggestions for that profession. A new
 * résumé starts through ChooseAndStart or StartForProfession. Both read the library once through
 * OpenLibrary and end in Start, which replaces every member and emits DocumentReset. OpenDocument
 * reads a template into temporaries and replaces the members only after both the template and its
 * suggestions have been read. SaveDocument first copies edits from the pages into the members,
 * then checks the limits and file size, and writes the file atomically under a write lock. The
 * getters prefer what the pages hold over the stored members.
 */
#include "document/VitaforgeDoc.h"

#include "document/NewResumeDesign.h"
#include "document/TemplateContent.h"
#include "document/TemplateText.h"
#include "document/VitaforgePageQuery.h"
#include "platform/FileLock.h"
#include "platform/SaveFile.h"
#include "product/LibraryMessages.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/WriteLock.h"
#include "professions/StartupLibrary.h"
#include "professions/XmlProfessionsReader.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// Returns false so a caller can show the message and fail in one statement.
bool ShowError(int nId)
{
    UserInterface().ShowMessage(nId, EMessageIcon::Error);
    return false;
}

// The library start-up parsed when it is still the same file, else a fresh
// parse; null, the fault shown, when it cannot be read.
std::unique_ptr<CXmlProfessionsReader> OpenLibrary()
{
    const QString strPath = CSettings::Instance().GetDatabasePath();
    if (auto pKept = StartupLibrary::Take(strPath))
        return pKept;
    auto pLibrary = std::make_unique<CXmlProfessionsReader>();
    if (pLibrary->Open(strPath))
        return pLibrary;
    // The fault is shown here, so callers only test for null and return false.
    ShowLibraryFault(pLibrary->GetFault(), strPath);
    return nullptr;
}
} // namespace

// The library is read once for both the choice and the suggestions.
bool CVitaforgeDoc::OnNewDocument()
{
    // A blank résumé starts unmodified. One started from given parts starts modified, so those
    // parts count as unsaved changes.
    return ChooseAndStart(CResumeParts(), false);
}

bool CVitaforgeDoc::OnNewDocument(CResumeParts parts)
{
    return ChooseAndStart(std::move(parts), true);
}

bool CVitaforgeDoc::ChooseAndStart(CResumeParts parts, bool bModified)
{
    const std::unique_ptr<CXmlProfessionsReader> pLibrary = OpenLibrary();
    if (!pLibrary)
        return false;
    QString strProfession;
    CSuggestionMap suggestions;
    // A cancelled choice or an unreadable library returns before Start, leaving the open résumé
    // untouched.
    if (!SelectProfession(*pLibrary, strProfession) ||
        !ReadSuggestions(*pLibrary, strProfession, suggestions))
        return false;
    Start(std::move(strProfession), std::move(suggestions), std::move(parts), bModified);
    return true;
}

CVitaforgeDoc::EStartResult CVitaforgeDoc::StartForProfession(const QString& strProfession,
                                                              CResumeParts parts)
{
    const std::unique_ptr<CXmlProfessionsReader> pLibrary = OpenLibrary();
    QStringList professions;
    // A library that cannot be opened or listed is kept apart from a profession it does not list.
    // That lets the caller tell the two failures apart.
    if (!pLibrary || !pLibrary->GetProfessions(professions))
        return EStartResult::LibraryFailed;
    if (!professions.contains(strProfession))
        return EStartResult::UnknownProfession;
    CSuggestionMap suggestions;
    if (!ReadSuggestions(*pLibrary, strProfession, suggestions))
        return EStartResult::LibraryFailed;
    Start(strProfession, std::move(suggestions), std::move(parts), true);
    return EStartResult::Started;
}

void CVitaforgeDoc::Start(QString strProfession, CSuggestionMap suggestions, CResumeParts parts,
                          bool bModified)
{
    m_profession = std::move(strProfession);
    m_suggestions = std::move(suggestions);
    m_contact = std::move(parts.contact);
    m_listSections = std::move(parts.listSections);
    m_education = std::move(parts.education);
    m_experience = std::move(parts.experience);
    // The design comes from the setting for new résumés, not from the parts.
    m_design = DesignForNewResumes();
    SetModifiedFlag(bModified);
    // Emitted only after every member is set, so listeners see a complete résumé.
    emit DocumentReset();
}

bool CVitaforgeDoc::OpenDocument(const QString& strPath)
{
    CTemplateContent content;
    CTemplateReadFault fault;
    // On failure the message names the file and reason, and the members are left as they were.
    if (!ReadTemplateFile(strPath, content, &fault))
    {
        UserInterface().ShowText(TemplateReadFaultText(strPath, fault), EMessageIcon::Error);
        return false;
    }
    CSuggestionMap suggestions;
    // ReadSuggestions shows its own error. Nothing has been assigned yet at this point, so the
    // open résumé stays as it was.
    if (!ReadSuggestions(content.strProfession, suggestions))
        return false;

    m_profession = std::move(content.strProfession);
    m_contact = std::move(content.contact);
    m_listSections = std::move(content.listSections);
    m_experience = std::move(content.experience);
    m_education = std::move(content.education);
    m_design = content.design;
    m_suggestions = std::move(suggestions);
    // The loaded résumé matches its file, so it starts unmodified.
    SetModifiedFlag(false);
    emit DocumentReset();
    return true;
}

bool CVitaforgeDoc::SaveDocument(const QString& strPath, QString* pstrReason)
{
    // Edits still held on the pages are copied into the members first, or the save would miss
    // them.
    CollectFromPages();
    // Only a template the reader takes back is written.
    const CTemplateContent content = Content();
    // The breach is kept in m_saveBreach so the caller can name the limit. pstrReason is left
    // unset in this case.
    m_saveBreach = CheckTemplateLimits(content);
    if (m_saveBreach)
        return false;
    const QByteArray bytes = TemplateBytesFromText(TemplateTextFromContent(content));
    // The encoded file is checked too, against the same bound the reader uses. Content within the
    // text limits can still encode past it, and such a file would not read back.
    if (bytes.size() > TemplateLimits::kMaxFileBytes)
    {
        m_saveBreach = {CTemplateLimitBreach::ELimit::FileBytes, TemplateLimits::kMaxFileBytes};
        return false;
    }
    CFileWriteLock lock(strPath);
    // An empty reason means the lock was taken. Otherwise the reason is reported and nothing is
    // written.
    QString strReason = LockForWriting(lock, strPath);
    QString strSystemReason;
    if (strReason.isEmpty() && !WriteFileAtomically(strPath, bytes, &strSystemReason))
        strReason = LoadText(EText::SystemReason).arg(strSystemReason);
    if (!strReason.isEmpty())
    {
        if (pstrReason)
            *pstrReason = strReason;
        return false;
    }
    // The flag is cleared only after the file has been written.
    SetModifiedFlag(false);
    return true;
}

QString CVitaforgeDoc::StoreText()
{
    // Writes the stored members as they are, without collecting from the pages and without
    // checking limits.
    return TemplateTextFromContent(Content());
}

// The document's own data (shared, not copied: the lists are Qt's).
CTemplateContent CVitaforgeDoc::Content() const
{
    return {m_profession, m_contact, m_listSections, m_experience, m_education, m_design};
}

void CVitaforgeDoc::SetDesign(EResumeDesign design, bool bMarkModified)
{
    // Setting the same design changes nothing and never marks the résumé modified.
    if (design == m_design)
        return;
    m_design = design;
    if (bMarkModified)
        SetModifiedFlag();
}

QString CVitaforgeDoc::GetSectionTitle(const QString& strKey) const
{
    const CSettings& settings = CSettings::Instance();
    // List sections are searched first, so a list section whose key equals the experience or
    // education key takes precedence.
    if (const auto it = m_listSections.find(strKey); it != m_listSections.end())
        return it->second.Title;
    if (strKey == settings.GetExperienceKey())
        return m_experience.Title;
    if (strKey == settings.GetEducationKey())
        return m_education.Title;
    return QString();
}

void CVitaforgeDoc::GetListSection(const QString& strKey, QString& strTitle,
                                   QStringList& items) const
{
    // What the pages hold takes precedence. With neither pages nor a stored section, strTitle and
    // items are left as the caller passed them.
    if (m_pPages && m_pPages->ReadListSection(strKey, strTitle, items))
        return;
    if (const auto it = m_listSections.find(strKey); it != m_listSections.end())
    {
        strTitle = it->second.Title;
        items = it->second.Items;
    }
}

CContactInfo CVitaforgeDoc::GetContact() const
{
    CContactInfo contact = m_contact;
    if (m_pPages)
        m_pPages->ReadContact(contact);
    return contact;
}

CExperienceSection CVitaforgeDoc::GetExperience() const
{
    CExperienceSection section = m_experience;
    if (m_pPages)
        m_pPages->ReadExperience(section.Title, section.Items);
    return section;
}

CEducationSection CVitaforgeDoc::GetEducation() const
{
    CEducationSection section = m_education;
    if (m_pPages)
        m_pPages->ReadEducation(section.Title, section.Items);
    return section;
}

void CVitaforgeDoc::CollectFromPages()
{
    const CSettings& settings = CSettings::Instance();
    // Reads each section through GetListSection and stores it under its key. A key found neither
    // on the pages nor in the members is stored as an empty section.
    const auto collectList = [this](const QString& strKey)
    {
        CListSection section;
        GetListSection(strKey, section.Title, section.Items);
        m_listSections[strKey] = std::move(section);
    };
    if (m_pPages)
        m_pPages->ReadContact(m_contact);
    collectList(settings.GetObjectiveKey());
    collectList(settings.GetSummaryKey());
    collectList(settings.GetSkillsKey());
    if (m_pPages)
    {
        m_pPages->ReadExperience(m_experience.Title, m_experience.Items);
        m_pPages->ReadEducation(m_education.Title, m_education.Items);
    }
    collectList(settings.GetPersonalKey());
    collectList(settings.GetReferencesKey());
}

bool CVitaforgeDoc::SelectProfession(CProfessionsReader& library, QString& strProfession)
{
    QStringList professions;
    // A library that lists no professions is reported as corrupted, since there would be nothing
    // to choose.
    if (!library.GetProfessions(professions) || professions.isEmpty())
        return ShowError(IDS_DATABASE_CORRUPTED);
    return UserInterface().ChooseProfession(professions, strProfession);
}

bool CVitaforgeDoc::LoadSuggestions()
{
    CSuggestionMap suggestions;
    // The suggestions are replaced only when the read succeeds.
    if (!ReadSuggestions(m_profession, suggestions))
        return false;
    m_suggestions = std::move(suggestions);
    return true;
}

// The profession's items per section, in the library's order, and the shared
// references under "References" in place of any section of that name.
bool CVitaforgeDoc::ReadSuggestions(const QString& strProfession, CSuggestionMap& suggestions)
{
    const std::unique_ptr<CXmlProfessionsReader> pLibrary = OpenLibrary();
    return pLibrary && ReadSuggestions(*pLibrary, strProfession, suggestions);
}

bool CVitaforgeDoc::ReadSuggestions(CProfessionsReader& reader, const QString& strProfession,
                                    CSuggestionMap& suggestions)
{
    // The library is open, so only a profession it lacks has no sections.
    QStringList sections;
    if (!reader.GetSections(strProfession, sections))
    {
        UserInterface().ShowText(ProfessionNotInLibraryText(strProfession), EMessageIcon::Error);
        return false;
    }
    // Built in a local map and moved in at the end, so a failure partway leaves suggestions as
    // they were.
    CSuggestionMap fresh;
    for (const QString& strSection : sections)
    {
        QStringList items;
        if (!reader.GetItems(strProfession, strSection, items))
            return ShowError(IDS_DATABASE_CORRUPTED);
        fresh[strSection] = std::move(items);
    }
    QStringList references;
    if (!reader.GetReferences(references))
        return ShowError(IDS_DATABASE_CORRUPTED);
    // The shared references take the references key, replacing any profession section of that
    // name.
    fresh[CSettings::Instance().GetReferencesKey()] = std::move(references);
    suggestions = std::move(fresh);
    return true;
}

void CVitaforgeDoc::SetModifiedFlag(bool bModified)
{
    // ModifiedChanged is emitted only when the flag actually changes.
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    emit ModifiedChanged(bModified);
}
