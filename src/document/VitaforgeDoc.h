#pragma once

#include "document/ContactInfo.h"
#include "document/EducationSection.h"
#include "document/ExperienceSection.h"
#include "document/ListSectionMap.h"
#include "document/ResumeParts.h"
#include "document/TemplateContent.h"
#include "document/TemplateLimits.h"
#include "output/ResumeDesign.h"

#include <QObject>

class CProfessionsReader;
class IVitaforgePageQuery;

// The résumé being written: its contact record, the profession it is written
// for, its list, education and experience sections, and the suggestions the
// professions library offers for the profession. Pages copy their part in when
// first shown and hold the live data from then on; the document takes it back
// from them when it is saved.
//
// New and Open are all or nothing: when the profession choice is cancelled, or
// a file or the library cannot be read, the résumé that was open stays as it
// was. The caller decides what a failure means (at start-up, the end).
class CVitaforgeDoc : public QObject
{
    Q_OBJECT

public:
    CVitaforgeDoc() = default;

    // Asks for a profession, reads its suggestions, and starts an empty
    // résumé for it. False when the choice is cancelled or the library fails
    // (its message shown).
    bool OnNewDocument();
    // The same for a résumé that starts with parts from another tool's file:
    // it is modified from the start, as nothing of it is saved yet.
    bool OnNewDocument(CResumeParts parts);

    enum class EStartResult
    {
        Started,
        LibraryFailed,     // its message shown
        UnknownProfession, // the library has no such profession
    };
    // Starts a résumé for a profession named without asking, as the command
    // line does, with the parts given.
    EStartResult StartForProfession(const QString& strProfession, CResumeParts parts);
    // Reads a template and its profession's suggestions. False, with message
    // 141 (or 138/139 for the library), when anything fails.
    bool OpenDocument(const QString& strPath);
    // Collects the pages and writes the template under its lock (another
    // window saving the same file is waited for); false when it cannot be
    // written (the file that was there stays whole), with the reason in
    // pstrReason when given, and also when the résumé holds more than a
    // template may (then LastSaveBreach names the limit).
    bool SaveDocument(const QString& strPath, QString* pstrReason = nullptr);
    // The template limit the last SaveDocument reached; None when it reached none.
    const CTemplateLimitBreach& LastSaveBreach() const { return m_saveBreach; }

    QString GetProfession() const { return m_profession; }
    // The design the résumé is composed in: a new résumé's comes from the
    // settings (DesignForNewResumes), an opened one's from its template.
    EResumeDesign GetDesign() const { return m_design; }
    // A change marks the résumé modified, unless bMarkModified is false: an
    // undo step that puts a design back leaves the flag to the undo history.
    void SetDesign(EResumeDesign design, bool bMarkModified = true);
    QString GetSectionTitle(const QString& strKey) const;
    void GetListSection(const QString& strKey, QString& strTitle, QStringList& items) const;
    // The contact record, the experience and the education as the résumé has
    // them now: what the loaded page holds, else the document's own data.
    CContactInfo GetContact() const;
    CExperienceSection GetExperience() const;
    CEducationSection GetEducation() const;
    // Reads the suggestions of the résumé's profession again, after the
    // library changed. False, suggestions kept, when it cannot be read.
    bool LoadSuggestions();
    // Imports professions from a file the user picks into the library, says
    // how many, and reads the suggestions again. True when the suggestions
    // were read again (the views then show them); false when the user
    // cancelled or the import failed (its message shown).
    bool OnProfessionsImport();
    void CollectFromPages();

    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true);
    void SetPageQuery(IVitaforgePageQuery* pPages) { m_pPages = pPages; }

    // The template's text for the current data, as it is saved.
    QString StoreText();

    CContactInfo m_contact;
    QString m_profession;
    CListSectionMap m_listSections;
    CTemplateLimitBreach m_saveBreach;
    CEducationSection m_education;
    CExperienceSection m_experience;
    CSuggestionMap m_suggestions;

signals:
    void ModifiedChanged(bool bModified);
    // A new or opened résumé replaced the data: pages must reload.
    void DocumentReset();

private:
    CTemplateContent Content() const;
    bool ChooseAndStart(CResumeParts parts, bool bModified);
    void Start(QString strProfession, CSuggestionMap suggestions, CResumeParts parts,
               bool bModified);
    // Asks the user for a profession of the open library; false when
    // cancelled or the library is malformed.
    static bool SelectProfession(CProfessionsReader& library, QString& strProfession);
    static bool ReadSuggestions(const QString& strProfession, CSuggestionMap& suggestions);
    static bool ReadSuggestions(CProfessionsReader& library, const QString& strProfession,
                                CSuggestionMap& suggestions);

    IVitaforgePageQuery* m_pPages = nullptr;
    EResumeDesign m_design = kDefaultResumeDesign;
    bool m_bModified = false;
};
