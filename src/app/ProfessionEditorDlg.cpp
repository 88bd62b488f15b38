#include "app/ProfessionEditorDlg.h"

#include "app/SelectProfessionDialog.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The order of the profession list: alphabetical, ignoring case, as a sorted
// drop-down list orders itself.
bool ListedBefore(const QString& strLeft, const QString& strRight)
{
    const int nOrder = QString::compare(strLeft, strRight, Qt::CaseInsensitive);
    return nOrder != 0 ? nOrder < 0 : strLeft < strRight;
}

QString NoSelection()
{
    return LoadText(EText::NoSelection);
}
} // namespace

CProfessionEditorDlg::CProfessionEditorDlg(EMode mode, QWidget* pParent,
                                           const QString& strResumeProfession)
    : QDialog(pParent), m_nMode(mode),
      m_strResumeProfession(mode == kResumeLibraryMode ? strResumeProfession : QString())
{
    setObjectName(u"professionEditor"_s);
    // A window of its own beside the main window, with minimize and maximize
    // boxes; the user keeps it open while working on the résumé.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    CreateMenus();
    CreateControls();
    RestoreSize();
    ResetData();
    UpdateTitle();
}

CProfessionEditorDlg* CProfessionEditorDlg::Launch(EMode mode, QWidget* pParent,
                                                   const QString& strResumeProfession)
{
    auto* pEditor = new CProfessionEditorDlg(mode, pParent, strResumeProfession);
    pEditor->setAttribute(Qt::WA_DeleteOnClose);
    if (!pEditor->OnInitDialog())
    {
        pEditor->showMinimized();
        return pEditor;
    }
    // The new window takes the keyboard, starting in the profession filter.
    pEditor->show();
    pEditor->raise();
    pEditor->activateWindow();
    pEditor->m_pFilterEdit->setFocus();
    return pEditor;
}

bool CProfessionEditorDlg::OnInitDialog()
{
    ResetData();
    if (m_nMode != kResumeLibraryMode)
    {
        OnFileNew();
        return true;
    }
    SetFilePath(CSettings::Instance().GetDatabasePath());
    if (!LoadLibrary())
    {
        ShowLoadFailure();
        return false;
    }
    RefreshAll();
    return true;
}

void CProfessionEditorDlg::SetFilePath(const QString& strPath)
{
    m_strPath = strPath;
    m_strFileName = strPath.isEmpty() ? QString() : QFileInfo(strPath).fileName();
}

void CProfessionEditorDlg::ResetData()
{
    m_library.clear();
    m_baseline.clear();
    m_strBaselinePath.clear();
    m_bModified = false;
    m_strProfession = NoSelection();
    m_strSection = NoSelection();
}

QString CProfessionEditorDlg::DisplayFileName() const
{
    return m_strFileName.isEmpty() ? LoadText(EText::Untitled) : m_strFileName;
}

void CProfessionEditorDlg::UpdateTitle()
{
    QString strTitle = LoadCaption(IDD_PROFESSION_EDITOR);
    if (m_nMode != kResumeLibraryMode)
        strTitle = DisplayFileName() + u" - "_s + strTitle;
    if (m_bModified)
        strTitle.prepend(u"* "_s);
    setWindowTitle(strTitle);
}

void CProfessionEditorDlg::SetModified(bool bModified)
{
    if (bModified == m_bModified)
        return;
    m_bModified = bModified;
    UpdateTitle();
    m_pSaveAction->setEnabled(bModified);
    m_pSaveAsAction->setEnabled(bModified && m_nMode != kResumeLibraryMode);
}

void CProfessionEditorDlg::FillProfessionCombo()
{
    m_listedProfessions.clear();
    for (const auto& entry : m_library)
        m_listedProfessions.append(entry.first);
    std::stable_sort(m_listedProfessions.begin(), m_listedProfessions.end(), ListedBefore);
    // A new list starts unfiltered.
    const QSignalBlocker blockFilter(m_pFilterEdit);
    m_pFilterEdit->clear();
    const QSignalBlocker blockList(m_pProfessionCombo);
    m_pProfessionCombo->clear();
    m_pProfessionCombo->addItem(NoSelection());
    m_pProfessionCombo->addItems(m_listedProfessions);
    m_pProfessionCombo->setCurrentIndex(0);
}

void CProfessionEditorDlg::FillSectionCombo()
{
    const CSettings& settings = CSettings::Instance();
    QStringList sections = {settings.GetObjectiveKey(), settings.GetSummaryKey(),
                            settings.GetSkillsKey(), settings.GetExperienceKey(),
                            settings.GetPersonalKey()};
    std::stable_sort(sections.begin(), sections.end(), ListedBefore);
    const QSignalBlocker block(m_pSectionCombo);
    m_pSectionCombo->clear();
    m_pSectionCombo->addItem(NoSelection());
    m_pSectionCombo->addItems(sections);
    m_pSectionCombo->setCurrentIndex(0);
}

void CProfessionEditorDlg::ShowItems()
{
    m_bFilling = true;
    m_pItemsEdit->clear();
    if (m_strProfession != NoSelection() && m_strSection != NoSelection())
    {
        const CSectionItems& sections = m_library[m_strProfession];
        const auto found = sections.find(m_strSection);
        if (found != sections.end())
            m_pItemsEdit->setPlainText(JoinItemsText(found->second));
    }
    m_bFilling = false;
}

void CProfessionEditorDlg::RefreshAll()
{
    UpdateTitle();
    FillProfessionCombo();
    FillSectionCombo();
    ShowItems();
    OnProfessionChanged();
    m_pSaveAction->setEnabled(false);
    m_pSaveAsAction->setEnabled(false);
}

void CProfessionEditorDlg::OnProfessionChanged()
{
    StoreShownItems();
    ChangeProfessionFromStep2();
}

void CProfessionEditorDlg::ChangeProfessionFromStep2()
{
    m_strProfession =
        m_pProfessionCombo->currentIndex() >= 0 ? m_pProfessionCombo->currentText() : NoSelection();
    SelectSection(NoSelection());
    ChangeSectionFromStep2();
    const bool bChosen = m_strProfession != NoSelection();
    m_pSectionCombo->setEnabled(bChosen);
    m_pRemoveButton->setEnabled(bChosen && m_strProfession != m_strResumeProfession);
}

void CProfessionEditorDlg::OnSectionChanged()
{
    StoreShownItems();
    ChangeSectionFromStep2();
}

// Once anything has changed, the section being left is stored from the items
// box, whether or not its own text changed.
void CProfessionEditorDlg::StoreShownItems()
{
    if (!m_bModified || m_strProfession == NoSelection() || m_strSection == NoSelection())
        return;
    m_library[m_strProfession][m_strSection] = SplitItemsText(m_pItemsEdit->toPlainText());
}

void CProfessionEditorDlg::ChangeSectionFromStep2()
{
    m_strSection =
        m_pSectionCombo->currentIndex() >= 0 ? m_pSectionCombo->currentText() : NoSelection();
    ShowItems();
    m_pItemsEdit->setEnabled(m_strSection != NoSelection());
}

void CProfessionEditorDlg::OnItemsChanged()
{
    if (!m_bFilling)
        SetModified(true);
}

void CProfessionEditorDlg::SelectProfession(const QString& strProfession)
{
    const QSignalBlocker block(m_pProfessionCombo);
    m_pProfessionCombo->setCurrentIndex(
        qMax(0, m_pProfessionCombo->findText(strProfession,
                                             Qt::MatchFixedString | Qt::MatchCaseSensitive)));
}

void CProfessionEditorDlg::SelectSection(const QString& strSection)
{
    const QSignalBlocker block(m_pSectionCombo);
    m_pSectionCombo->setCurrentIndex(qMax(
        0, m_pSectionCombo->findText(strSection, Qt::MatchFixedString | Qt::MatchCaseSensitive)));
}

// The list shows "--" and the names that hold the filter text. The profession
// shown stays when it passes; otherwise the first that passes is shown, as if
// the user had chosen it, so that typing part of a name is enough to reach it.
void CProfessionEditorDlg::ApplyFilter()
{
    const QString strFilter = m_pFilterEdit->text();
    QStringList shown = m_listedProfessions;
    if (!strFilter.trimmed().isEmpty())
        shown.removeIf([&strFilter](const QString& strName)
                       { return !CSelectProfessionDialog::MatchesFilter(strName, strFilter); });
    {
        const QSignalBlocker block(m_pProfessionCombo);
        m_pProfessionCombo->clear();
        m_pProfessionCombo->addItem(NoSelection());
        m_pProfessionCombo->addItems(shown);
    }
    // "--" is always listed: without a filter nothing moves.
    if (strFilter.trimmed().isEmpty() || shown.contains(m_strProfession))
    {
        SelectProfession(m_strProfession);
        return;
    }
    SelectProfession(shown.isEmpty() ? NoSelection() : shown.constFirst());
    if (m_pProfessionCombo->currentText() != m_strProfession)
        OnProfessionChanged();
}

// The name enters the working copy only when one of its sections is shown.
void CProfessionEditorDlg::OnAddNew()
{
    QString strName;
    if (!UserInterface().AskProfessionName(strName))
        return;
    // Blanks around a name would make a profession that looks like another.
    strName = strName.trimmed();
    if (strName.isEmpty() || strName == NoSelection())
        return;
    if (!m_listedProfessions.contains(strName))
        m_listedProfessions.insert(std::upper_bound(m_listedProfessions.begin(),
                                                    m_listedProfessions.end(), strName,
                                                    ListedBefore),
                                   strName);
    // Cleared so that the new name shows whatever was typed there.
    {
        const QSignalBlocker block(m_pFilterEdit);
        m_pFilterEdit->clear();
    }
    {
        const QSignalBlocker block(m_pProfessionCombo);
        m_pProfessionCombo->clear();
        m_pProfessionCombo->addItem(NoSelection());
        m_pProfessionCombo->addItems(m_listedProfessions);
    }
    // The exact name is selected: a name that only begins another (or differs
    // in case) must not select that other profession.
    SelectProfession(strName);
    SetModified(true);
    OnProfessionChanged();
}

void CProfessionEditorDlg::OnRemove()
{
    if (m_strProfession == NoSelection() || m_strProfession == m_strResumeProfession)
        return;
    if (UserInterface().ShowMessage(IDS_REMOVE_PROFESSION, EMessageIcon::Warning,
                                    EMessageButtons::YesNo) != EMessageAnswer::Yes)
        return;
    m_library.erase(m_strProfession);
    m_listedProfessions.removeOne(m_strProfession);
    {
        const QSignalBlocker block(m_pProfessionCombo);
        m_pProfessionCombo->removeItem(m_pProfessionCombo->findText(
            m_strProfession, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    SetModified(true);
    SelectProfession(NoSelection());
    // The items shown for the removed profession are dropped, not stored.
    ChangeProfessionFromStep2();
}
