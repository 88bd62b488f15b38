/*
 * Holds the program's settings in one process-wide object, read from the settings store, with the
 * section titles read from the professions library. Instance creates the object and makes sure the
 * store names a library. ReadLibraryAhead may start parsing that library early; Load then picks
 * the library name, stores it when it changed, and reads the titles, taking the early parse when
 * it matches the path. Names that are not absolute resolve against the shipped data folder found
 * at construction. The default design and the template folder go to the store at each call.
 */
#include "product/Settings.h"

#include "platform/Paths.h"
#include "platform/ProfileValues.h"
#include "product/LibraryMessages.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/UserLibrary.h"
#include "professions/StartupLibrary.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlSectionTitlesReaderWriter.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Names of the values in the settings store.
const QString kDatabaseNameValue = u"DatabaseName"_s;
const QString kResumeFolderValue = u"ResumeFolder"_s;
const QString kUpdateUrlValue = u"UpdateUrl"_s;
const QString kHowToUseValue = u"HowToUseFileName"_s;
const QString kContributeValue = u"ContributeFileName"_s;
const QString kLinkCountValue = u"KavelloLinkCount"_s;
const QString kDefaultDesignValue = u"DefaultDesign"_s;
const QString kTemplateFolderValue = u"TemplateFolder"_s;

// Defaults.
const QString kDefaultDatabaseName = u"Database.xml"_s;
const QString kDefaultHowToUse = u"Help How-to-use.rtf"_s;
const QString kDefaultContribute = u"Help Contribute.rtf"_s;
// The host also labels the fallback link used for link numbers beyond the shipped pages.
const QString kHomeHost = u"vitaforge.example"_s;
const QString kHomeUrl = u"https://vitaforge.example/"_s;
const QString kDefaultUpdateUrl = u"https://vitaforge.example/download"_s;
constexpr int kDefaultLinkCount = 7;
constexpr int kMaxLinkCount = 100;

// The maker's pages offered in the links menu, "label\nURL".
const QStringList kDefaultLinks = {
    u"&Training Courses\nhttps://vitaforge.example/courses"_s,
    u"&Internships\nhttps://vitaforge.example/internships"_s,
    u"T&estimonials\nhttps://vitaforge.example/testimonials"_s,
    u"&Videos\nhttps://vitaforge.example/videos"_s,
    u"&Blog\nhttps://vitaforge.example/blog"_s,
    u"&Publications\nhttps://vitaforge.example/publications"_s,
    u"&Contact Us\nhttps://vitaforge.example/contact"_s,
};

// Link numbers start at 1, so link 3 is stored under KavelloLink3 and held at index 2 of m_links.
QString LinkValueName(int nNumber)
{
    return u"KavelloLink%1"_s.arg(nNumber);
}
} // namespace

CSettings& CSettings::Instance()
{
    static CSettings* pInstance = []
    {
        // The object is never deleted, so no destructor runs at process exit.
        auto* pSettings = new CSettings; // lives until the process ends
        pSettings->EnsureDatabaseName();
        return pSettings;
    }();
    return *pInstance;
}

CSettings::CSettings() : m_strDataFolder(ShippedDataFolder(ProgramFolder()))
{
}

void CSettings::EnsureDatabaseName()
{
    if (ReadProfileString(kDatabaseNameValue, QString()).isEmpty())
        WriteProfileString(kDatabaseNameValue, kDefaultDatabaseName);
}

void CSettings::ReadLibraryAhead(const QString& strProgramFolder)
{
    // Without a program folder the shipped data folder cannot be found, so nothing is read ahead.
    if (strProgramFolder.isEmpty())
        return;
    StartupLibrary::ReadAhead(
        ResolveProgramPath(ShippedDataFolder(strProgramFolder),
                           ReadProfileString(kDatabaseNameValue, kDefaultDatabaseName)));
}

bool CSettings::Load(bool bKeepLibrary)
{
    const QString strStored = ReadProfileString(kDatabaseNameValue, kDefaultDatabaseName);
    const QString strName =
        UserLibraryName({strStored, kDefaultDatabaseName, m_strDataFolder, UserDataFolder(),
                         QFileInfo(m_strDataFolder).isWritable()});
    // The store is rewritten only when the chosen name differs, so the next start reads the name
    // now in use.
    if (strName != strStored)
        WriteProfileString(kDatabaseNameValue, strName);
    return LoadWithLibrary(strName, bKeepLibrary);
}

bool CSettings::LoadWithLibrary(const QString& strDatabaseName, bool bKeepLibrary)
{
    // Set first, because ReadSectionTitles finds the file through GetDatabasePath; the name stays
    // set even when false is returned.
    m_strDatabaseName = strDatabaseName;
    if (!ReadSectionTitles(bKeepLibrary))
        return false;
    LoadLinks();
    m_strResumeFolder = ReadProfileString(kResumeFolderValue, GetDefaultResumeFolder());
    m_strUpdateUrl = ReadProfileString(kUpdateUrlValue, kDefaultUpdateUrl);
    m_strHowToUseFileName = ReadProfileString(kHowToUseValue, kDefaultHowToUse);
    m_strContributeFileName = ReadProfileString(kContributeValue, kDefaultContribute);
    return true;
}

// The library is parsed once: its section titles are read here, and, at
// start-up, the tree is kept for the first résumé's profession list and
// suggestions.
bool CSettings::ReadSectionTitles(bool bKeepLibrary)
{
    const QString strPath = GetDatabasePath();
    // The read-ahead result is used when there is one for this path; otherwise the library is
    // parsed here.
    std::unique_ptr<CXmlProfessionsReader> pLibrary = StartupLibrary::TakeReadAhead(strPath);
    if (!pLibrary)
    {
        pLibrary = std::make_unique<CXmlProfessionsReader>();
        pLibrary->Open(strPath);
    }
    // A parsed file without professions may still hold the titles: they decide.
    CXmlFileFault fault = pLibrary->IsParsed() ? CXmlFileFault() : pLibrary->GetFault();
    // A tree from which no section titles can be read is not a library, even though it parsed.
    if (pLibrary->IsParsed() &&
        !CXMLSectionTitlesReaderWriter::ReadTree(pLibrary->Tree(), m_sectionTitles))
        fault.kind = CXmlFileFault::EKind::NotALibrary;
    if (!pLibrary->IsParsed() || fault.kind != CXmlFileFault::EKind::None)
    {
        // On failure any read-ahead tree is dropped, so it is not kept for the first résumé.
        StartupLibrary::Release();
        ShowLibraryFault(fault, strPath);
        return false;
    }
    // The tree is kept only at start-up and only for a library that is also open; otherwise it is
    // released.
    if (bKeepLibrary && pLibrary->IsOpen())
        StartupLibrary::Keep(std::move(pLibrary), strPath);
    else
        StartupLibrary::Release();
    return true;
}

void CSettings::LoadLinks()
{
    // The count comes from a file the user can edit: a huge one would fill
    // the links menu with thousands of fallback entries and stall start-up.
    m_nLinkCount = std::clamp(ReadProfileInt(kLinkCountValue, kDefaultLinkCount), 0, kMaxLinkCount);
    // Cleared so that a second Load replaces the links instead of adding 20 more.
    m_links.clear();
    const QString strHomeLink = kHomeHost + u'\n' + kHomeUrl;
    // All 20 held links are read whatever the count. With the 7 shipped pages, numbers 1 to 7
    // default to those pages and 8 to 20 to the home link.
    for (int nNumber = 1; nNumber <= kLinksHeld; ++nNumber)
    {
        const QString strDefault =
            nNumber <= kDefaultLinks.size() ? kDefaultLinks[nNumber - 1] : strHomeLink;
        m_links.append(ReadProfileString(LinkValueName(nNumber), strDefault));
    }
}

bool CSettings::Save()
{
    // The && stops at the first value that cannot be written, leaving the later values as they
    // were in the store.
    return WriteProfileString(kDatabaseNameValue, m_strDatabaseName) &&
           WriteProfileString(kResumeFolderValue, m_strResumeFolder) &&
           WriteProfileString(kUpdateUrlValue, m_strUpdateUrl) &&
           WriteProfileString(kHowToUseValue, m_strHowToUseFileName) &&
           WriteProfileString(kContributeValue, m_strContributeFileName);
}

QString CSettings::GetDatabasePath() const
{
    // The default Database.xml resolves inside the data folder, while an absolute name is used as
    // it stands.
    return ResolveProgramPath(m_strDataFolder, m_strDatabaseName);
}

QString CSettings::GetHowToUsePath() const
{
    return ResolveProgramPath(m_strDataFolder, m_strHowToUseFileName);
}

QString CSettings::GetContributePath() const
{
    return ResolveProgramPath(m_strDataFolder, m_strContributeFileName);
}

QString CSettings::GetLink(int nIndex) const
{
    if (nIndex >= 0 && nIndex < m_links.size())
        return m_links[nIndex];
    // Any index out of range, negative included, gets the host name as both label and URL.
    return kHomeHost + u'\n' + kHomeHost;
}

QString CSettings::GetDefaultResumeFolder() const
{
    return DocumentsFolder();
}

QString CSettings::GetDefaultDesign() const
{
    return ReadProfileString(kDefaultDesignValue, QString());
}

QString CSettings::GetTemplateFolder() const
{
    return ReadProfileString(kTemplateFolderValue, QString());
}

bool CSettings::SetTemplateFolder(const QString& strFolder)
{
    return WriteProfileString(kTemplateFolderValue, strFolder);
}

bool CSettings::SetDefaultDesign(const QString& strName)
{
    return WriteProfileString(kDefaultDesignValue, strName);
}

QString CSettings::GetObjectiveKey() const
{
    // The keys are fixed names, not read from the store.
    return u"Objective"_s;
}

QString CSettings::GetSummaryKey() const
{
    return u"Summary"_s;
}

QString CSettings::GetSkillsKey() const
{
    return u"Skills"_s;
}

QString CSettings::GetEducationKey() const
{
    return u"Education"_s;
}

QString CSettings::GetExperienceKey() const
{
    return u"Experience"_s;
}

QString CSettings::GetPersonalKey() const
{
    return u"Personal"_s;
}

QString CSettings::GetReferencesKey() const
{
    return u"References"_s;
}

QString CSettings::GetPreviewKey() const
{
    return u"Preview"_s;
}
