/*
 * Builds the nine pages into the sheet and gives each one the single undo stack owned by the
 * history. The view registers itself with the document as the page query, through which the
 * document reads contact, list, education and experience data. Each document reset runs
 * OnInitialUpdate again. That hands every page the document, marks all pages but Contact Info
 * unloaded, loads Contact Info and brings it to the front. The destructor unregisters the query so
 * the document never calls a destroyed view.
 */
#include "editor/VitaforgeView.h"

#include "document/VitaforgeDoc.h"
#include "editor/ContactInfoPage.h"
#include "editor/EducationPage.h"
#include "editor/ExperiencePage.h"
#include "editor/ListBuilderPage.h"
#include "editor/PreviewPage.h"
#include "editor/UndoHistory.h"
#include "editor/VitaforgePropertySheet.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

CVitaforgeView::CVitaforgeView(CVitaforgeDoc& doc, QWidget* pParent) : QWidget(pParent), m_doc(doc)
{
    setObjectName(u"vitaforgeView"_s);
    // Created before the pages so its stack exists when CreatePages hands it out. Its
    // DocumentReset connection, made in its constructor, runs before this view's, so old steps are
    // gone before the pages reload.
    m_pHistory = new CUndoHistory(doc, this);
    m_pSheet = new CVitaforgePropertySheet(this);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->addWidget(m_pSheet);
    CreatePages();
    connect(&m_doc, &CVitaforgeDoc::DocumentReset, this, &CVitaforgeView::OnInitialUpdate);
    OnInitialUpdate();
}

CVitaforgeView::~CVitaforgeView()
{
    m_doc.SetPageQuery(nullptr);
}

void CVitaforgeView::CreatePages()
{
    const CSettings& settings = CSettings::Instance();
    const auto listPage = [this](int nCaption, const QString& strKey, bool bOneItemOnly)
    { return new CListBuilderPage(LoadString(nCaption), strKey, bOneItemOnly, m_pSheet); };

    m_pContactPage = new CContactInfoPage(m_pSheet);
    // The array order fixes the getters: index 0 is Objective, then Summary, Skills, Personal, and
    // 4 is References.
    m_listPages = {listPage(IDS_TAB_OBJECTIVE, settings.GetObjectiveKey(), true),
                   listPage(IDS_TAB_SUMMARY, settings.GetSummaryKey(), false),
                   listPage(IDS_TAB_SKILLS, settings.GetSkillsKey(), false),
                   listPage(IDS_TAB_PERSONAL_INFO, settings.GetPersonalKey(), false),
                   listPage(IDS_TAB_REFERENCES, settings.GetReferencesKey(), true)};
    GetReferencesPage()->SetShowTitle(false);
    m_pEducationPage = new CEducationPage(m_pSheet);
    m_pExperiencePage = new CExperiencePage(m_pSheet);
    m_pPreviewPage = new CPreviewPage(settings.GetPreviewKey(), m_pSheet);

    // Tab order follows these AddPage calls, not creation order: Education and Experience sit
    // between Skills and Personal Info, and tab 0 is Contact Info, which OnInitialUpdate relies
    // on.
    m_pSheet->AddPage(m_pContactPage, LoadCaption(IDD_CONTACT_INFO));
    m_pSheet->AddPage(GetObjectivePage(), LoadString(IDS_TAB_OBJECTIVE));
    m_pSheet->AddPage(GetSummaryPage(), LoadString(IDS_TAB_SUMMARY));
    m_pSheet->AddPage(GetSkillsPage(), LoadString(IDS_TAB_SKILLS));
    m_pSheet->AddPage(m_pEducationPage, LoadString(IDS_TAB_EDUCATION));
    m_pSheet->AddPage(m_pExperiencePage, LoadString(IDS_TAB_EXPERIENCE));
    m_pSheet->AddPage(GetPersonalPage(), LoadString(IDS_TAB_PERSONAL_INFO));
    m_pSheet->AddPage(GetReferencesPage(), LoadString(IDS_TAB_REFERENCES));
    m_pSheet->AddPage(m_pPreviewPage, LoadString(IDS_TAB_PREVIEW));
    // All nine tabs share one stack, so undo steps cross pages.
    for (int i = 0; i < m_pSheet->count(); ++i)
        m_pSheet->GetPage(i)->SetUndoStack(m_pHistory->Stack());
}

QUndoStack* CVitaforgeView::GetUndoStack() const
{
    return m_pHistory->Stack();
}

void CVitaforgeView::OnInitialUpdate()
{
    // Starts at 1 to skip tab 0, the contact page, which is loaded right away below rather than on
    // first show.
    for (int i = 1; i < m_pSheet->count(); ++i)
    {
        CVitaforgePage* pPage = m_pSheet->GetPage(i);
        pPage->m_bLoaded = false;
        pPage->m_pDoc = &m_doc;
    }
    m_pContactPage->m_pDoc = &m_doc;
    m_pContactPage->LoadContact(m_doc.m_contact);
    // ActivatePage asks no page to leave and does nothing when tab 0 is already active, so after a
    // reset on Contact Info its OnSetActive is not called again; LoadContact above covers that.
    m_pSheet->ActivatePage(0);
    // Registered only after every page holds the new document, so reads through the query see it.
    m_doc.SetPageQuery(this);
}

void CVitaforgeView::OnUpdate()
{
    for (CListBuilderPage* pPage : m_listPages)
        pPage->RefreshSuggestions();
}

CListBuilderPage* CVitaforgeView::ListPage(const QString& strKey) const
{
    // Linear search of the five list pages by section key; for an unknown key it returns null, and
    // ReadListSection then returns false.
    for (CListBuilderPage* pPage : m_listPages)
        if (pPage->GetSectionKey() == strKey)
            return pPage;
    return nullptr;
}

bool CVitaforgeView::ReadContact(CContactInfo& contact)
{
    return m_pContactPage->ReadContact(contact);
}

bool CVitaforgeView::ReadListSection(const QString& strKey, QString& strTitle, QStringList& items)
{
    const CListBuilderPage* pPage = ListPage(strKey);
    return pPage && pPage->ReadSection(strTitle, items);
}

bool CVitaforgeView::ReadEducation(QString& strTitle, QList<CEducationItem>& items)
{
    return m_pEducationPage->ReadSection(strTitle, items);
}

bool CVitaforgeView::ReadExperience(QString& strTitle, QList<CExperienceItem>& items)
{
    return m_pExperiencePage->ReadSection(strTitle, items);
}
