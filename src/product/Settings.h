#pragma once

#include "professions/SectionTitlesCollection.h"

#include <QString>
#include <QStringList>

// The program's settings: where the professions library and the help files
// are, the résumé folder, the update address, the links of the links menu, the
// section titles of the library and the fixed section keys. One instance per
// process, created on first use; Load runs once at start-up.
class CSettings
{
public:
    static constexpr int kLinksHeld = 20;

    static CSettings& Instance();
    // Starts parsing, on a worker thread, the library that the settings name
    // for a program in strProgramFolder, before the application object
    // exists; Load takes the result when it names the same, unchanged file.
    static void ReadLibraryAhead(const QString& strProgramFolder);

    // Reads every value from the settings store and the section titles from
    // the library. False when the library cannot be used, after telling the
    // user why: not found only when there is no file, otherwise what is wrong
    // with the file that is there.
    // With bKeepLibrary (start-up), the parsed library is kept for the first
    // résumé (see StartupLibrary.h).
    bool Load(bool bKeepLibrary = false);
    // Load with the library strDatabaseName (resolved as the stored name is)
    // in place of the one the store names; the store is left as it is.
    bool LoadWithLibrary(const QString& strDatabaseName, bool bKeepLibrary = false);
    // Writes the five file and folder values, stopping at the first failure.
    // The links and their count are never written.
    bool Save();
    // Stores the default library name when the store has none yet.
    void EnsureDatabaseName();

    QString GetDatabasePath() const;
    QString GetHowToUsePath() const;
    QString GetContributePath() const;
    QString GetResumeFolder() const { return m_strResumeFolder; }
    void SetResumeFolder(const QString& strFolder) { m_strResumeFolder = strFolder; }
    QString GetUpdateUrl() const { return m_strUpdateUrl; }
    // The stored count, held between 0 and 100.
    int GetLinkCount() const { return m_nLinkCount; }
    // "label\nURL" of a link; beyond the links held, the home page's host name
    // twice.
    QString GetLink(int nIndex) const;
    const CSectionTitlesCollection& GetSectionTitles() const { return m_sectionTitles; }
    QString GetDefaultResumeFolder() const;
    // The name of the design new résumés start in, as the user last chose it
    // on the Preview page; empty before the first choice. Read from the store
    // at each call, so that a choice made in another window counts for the
    // next new résumé here too.
    QString GetDefaultDesign() const;
    // The folder a template was last saved to; empty before the first save.
    QString GetTemplateFolder() const;
    bool SetTemplateFolder(const QString& strFolder);
    // Stores the design new résumés start in; false when the store cannot be
    // written.
    bool SetDefaultDesign(const QString& strName);
    // Where the shipped data lives; names that are not absolute paths (the
    // library, the help texts) are taken from here.
    QString GetDataFolder() const { return m_strDataFolder; }

    // The section keys: names of sections inside data (document, library,
    // section titles), not captions shown to the user.
    QString GetObjectiveKey() const;
    QString GetSummaryKey() const;
    QString GetSkillsKey() const;
    QString GetEducationKey() const;
    QString GetExperienceKey() const;
    QString GetPersonalKey() const;
    QString GetReferencesKey() const;
    QString GetPreviewKey() const;

private:
    CSettings();
    void LoadLinks();
    bool ReadSectionTitles(bool bKeepLibrary);

    CSectionTitlesCollection m_sectionTitles;
    QString m_strDatabaseName;
    QString m_strDataFolder;
    int m_nLinkCount = 0;
    QStringList m_links;
    QString m_strResumeFolder;
    QString m_strUpdateUrl;
    QString m_strHowToUseFileName;
    QString m_strContributeFileName;
};
