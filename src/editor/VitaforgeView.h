#pragma once

#include "document/VitaforgePageQuery.h"
#include "output/ResumeExport.h"
#include "product/Strings.h"

#include <QWidget>
#include <array>
#include <functional>

class CContactInfoPage;
class CEducationPage;
class CExperiencePage;
class CListBuilderPage;
class CPreviewPage;
class CUndoHistory;
class QUndoStack;
class QTextDocument;
class CVitaforgeDoc;
class CVitaforgePage;
class CVitaforgePropertySheet;

// The résumé editor in the main window: the nine pages in a tab sheet that
// fills the view with a 6-pixel margin. After every new or open it hands the
// document to the pages, loads the contact page, marks the others not loaded
// and brings Contact Info to the front; the other pages load their sections
// when first shown. The document reads the loaded pages through this view
// when it saves.
class CVitaforgeView : public QWidget, public IVitaforgePageQuery
{
    Q_OBJECT

public:
    static constexpr int kMargin = 6;

    explicit CVitaforgeView(CVitaforgeDoc& doc, QWidget* pParent = nullptr);
    ~CVitaforgeView() override;

    CVitaforgePropertySheet* GetSheet() const { return m_pSheet; }
    CContactInfoPage* GetContactPage() const { return m_pContactPage; }
    CListBuilderPage* GetObjectivePage() const { return m_listPages[0]; }
    CListBuilderPage* GetSummaryPage() const { return m_listPages[1]; }
    CListBuilderPage* GetSkillsPage() const { return m_listPages[2]; }
    CListBuilderPage* GetPersonalPage() const { return m_listPages[3]; }
    CListBuilderPage* GetReferencesPage() const { return m_listPages[4]; }
    CEducationPage* GetEducationPage() const { return m_pEducationPage; }
    CExperiencePage* GetExperiencePage() const { return m_pExperiencePage; }
    CPreviewPage* GetPreviewPage() const { return m_pPreviewPage; }
    // The résumé's undo history: every page records its changes there.
    QUndoStack* GetUndoStack() const;

    // After a new or open: the pages take the new document.
    void OnInitialUpdate();
    // The suggestions were read again: the list pages refill theirs.
    void OnUpdate();

    // The résumé's output commands. Each takes the preview's text, edits
    // included, when the Preview page is in front, and a freshly composed
    // résumé otherwise.
    void OnSaveResume();
    void OnPrint();
    void OnPrintPreview();
    void OnExport(EResumeFormat format);
    // Where the open résumé's template is (empty before its first save):
    // the output commands never write over it.
    void SetTemplatePath(std::function<QString()> templatePath);

    bool ReadContact(CContactInfo& contact) override;
    bool ReadListSection(const QString& strKey, QString& strTitle, QStringList& items) override;
    bool ReadEducation(QString& strTitle, QList<CEducationItem>& items) override;
    bool ReadExperience(QString& strTitle, QList<CExperienceItem>& items) override;

private:
    void CreatePages();
    CListBuilderPage* ListPage(const QString& strKey) const;
    // Runs use on the résumé as the output commands take it.
    void WithResume(const std::function<void(const QTextDocument&)>& use);
    // Asks for the file to write, starting in the résumé folder with the
    // default name; false when the user cancels.
    bool AskResumePath(EText title, EText filter, const QString& strExtension, QString& strPath);

    CVitaforgeDoc& m_doc;
    CVitaforgePropertySheet* m_pSheet = nullptr;
    CContactInfoPage* m_pContactPage = nullptr;
    // Objective, Summary, Skills, Personal, References.
    std::array<CListBuilderPage*, 5> m_listPages{};
    CEducationPage* m_pEducationPage = nullptr;
    CExperiencePage* m_pExperiencePage = nullptr;
    CPreviewPage* m_pPreviewPage = nullptr;
    CUndoHistory* m_pHistory = nullptr;
    std::function<QString()> m_templatePath;
};
