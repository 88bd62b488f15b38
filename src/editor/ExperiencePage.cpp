/*
 * Edits the experience section as a tree of jobs and their duties that mirrors m_items. The first
 * activation copies the section from the document and sets the undo baseline. Add and edit copy a
 * job into the dialog and back out of it. After each change, CommitChange snapshots the title and
 * jobs for undo and marks the résumé modified. Undo and redo call RestoreState, which clears the
 * tree and rebuilds it from a snapshot.
 */
#include "editor/ExperiencePage.h"

#include "document/VitaforgeDoc.h"
#include "editor/AddEditExperienceDlg.h"
#include "editor/EditTextStart.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Copies every field of the job into the dialog; the stored duties become the dialog's initial
// duties.
void PutIntoDialog(const CExperienceItem& job, CAddEditExperienceDlg& dlg)
{
    dlg.m_startMonth = job.StartDateMonth;
    dlg.m_startYear = job.StartDateYear;
    dlg.m_bCurrent = job.Current;
    dlg.m_endMonth = job.EndDateMonth;
    dlg.m_endYear = job.EndDateYear;
    dlg.m_selectedProfession = job.Profession;
    dlg.m_position = job.Position;
    dlg.m_company = job.Company;
    dlg.m_city = job.City;
    dlg.m_state = job.State;
    dlg.m_zip = job.Zip;
    dlg.m_country = job.Country;
    dlg.m_initialDuties = job.Duties;
}

// The job as the dialog holds it after OK, with the duties chosen for the
// profession selected at that moment.
CExperienceItem TakeFromDialog(const CAddEditExperienceDlg& dlg)
{
    CExperienceItem job;
    job.StartDateMonth = dlg.m_startMonth;
    job.StartDateYear = dlg.m_startYear;
    job.Current = dlg.m_bCurrent;
    job.EndDateMonth = dlg.m_endMonth;
    job.EndDateYear = dlg.m_endYear;
    job.Profession = dlg.m_selectedProfession;
    job.Position = dlg.m_position;
    job.Company = dlg.m_company;
    job.City = dlg.m_city;
    job.State = dlg.m_state;
    job.Zip = dlg.m_zip;
    job.Country = dlg.m_country;
    job.Duties = dlg.ChosenDuties();
    return job;
}

QTreeWidgetItem* NewDutyItem(const QString& strDuty)
{
    // A one-column item whose only text is the duty.
    return new QTreeWidgetItem(QStringList{strDuty});
}
} // namespace

CExperiencePage::CExperiencePage(QWidget* pParent)
    : CItemPage(CSettings::Instance().GetExperienceKey(), pParent),
      m_runDialog([](CAddEditExperienceDlg& dlg) { return dlg.DoModal() == QDialog::Accepted; })
{
    setObjectName(u"ExperiencePage"_s);
    setWindowTitle(LoadString(IDS_TAB_EXPERIENCE));
    CreateControls();
    Connect();
}

bool CExperiencePage::OnSetActive()
{
    // Loading waits for the first activation. Load leaves m_bLoaded false when there is no
    // document, so a later activation retries.
    if (!m_bLoaded)
        Load();
    return true;
}

void CExperiencePage::Load()
{
    if (!m_pDoc)
        return;
    m_items = m_pDoc->m_experience.Items;
    FillSectionTitles(m_pTitleCombo, m_pDoc->GetSectionTitle(GetSectionKey()));
    ShowItems();
    m_pTree->setFont(m_font);
    m_bLoaded = true;
    // The baseline is set only after the tree and m_bLoaded are in place.
    m_baseline.Reset(CaptureState());
    UpdateButtons();
}

// A top-level line for each job with its duties below, in order.
void CExperiencePage::ShowItems()
{
    // Clearing deletes every item before the tree is rebuilt, one job at a time in m_items order.
    // std::as_const keeps the loop from detaching m_items.
    m_pTree->clear();
    for (const CExperienceItem& job : std::as_const(m_items))
        InsertExperienceItem(job);
}

CExperienceSection CExperiencePage::CaptureState() const
{
    return {m_pTitleCombo->currentText(), m_items};
}

void CExperiencePage::RestoreState(const CExperienceSection& state)
{
    SetEditTextFromStart(m_pTitleCombo, state.Title);
    m_items = state.Items;
    ShowItems();
    m_baseline.Reset(state);
    UpdateButtons();
}

void CExperiencePage::CommitChange(EText step, const void* pMergeKey)
{
    m_baseline.Record(
        m_pUndoStack, LoadText(step), CaptureState(),
        [this](const CExperienceSection& state) { RestoreState(state); }, pMergeKey);
    SetModified();
}

bool CExperiencePage::ReadSection(QString& strTitle, QList<CExperienceItem>& items) const
{
    if (!m_bLoaded)
        return false;
    strTitle = m_pTitleCombo->currentText();
    items = m_items;
    return true;
}

QString CExperiencePage::FormatExperienceItem(const CExperienceItem& item)
{
    // A current job ends with the present text; otherwise the end is "month year". Example: start
    // "Mar" "2015" with an end of "Jun" "2019" gives "Mar 2015 - Jun 2019, ...".
    const QString strEnd = item.Current ? LoadText(EText::PresentEnd)
                                        : u"%1 %2"_s.arg(item.EndDateMonth, item.EndDateYear);
    const QString strState =
        item.State == LoadText(EText::NoSelection) ? QString() : item.State + u' ';
    return u"%1 %2 - %3, %4, %5, %6, %7%8, %9"_s.arg(item.StartDateMonth, item.StartDateYear,
                                                     strEnd, item.Position, item.Company, item.City,
                                                     strState, item.Zip, item.Country);
}

void CExperiencePage::InsertExperienceItem(const CExperienceItem& item,
                                           QTreeWidgetItem* pInsertAfter)
{
    // After top-level item 0, the new item goes to index 1; with null it is appended.
    const int nIndex = pInsertAfter ? m_pTree->indexOfTopLevelItem(pInsertAfter) + 1
                                    : m_pTree->topLevelItemCount();
    auto* pJob = new QTreeWidgetItem(QStringList{FormatExperienceItem(item)});
    m_pTree->insertTopLevelItem(nIndex, pJob);
    SetDuties(pJob, item.Duties);
}

// Replaces a job's children with its duties, in order.
void CExperiencePage::SetDuties(QTreeWidgetItem* pJob, const QStringList& duties)
{
    // takeChildren detaches the old duties and qDeleteAll frees them before the new ones are
    // added.
    qDeleteAll(pJob->takeChildren());
    for (const QString& strDuty : duties)
        pJob->addChild(NewDutyItem(strDuty));
}

void CExperiencePage::UpdateButtons()
{
    QTreeWidgetItem* pSelected = Selected();
    QTreeWidgetItem* pParent = pSelected ? pSelected->parent() : nullptr;
    // A duty's siblings are its job's children, and a job's siblings are the top-level items.
    const int nSiblings = !pSelected ? 0
                          : pParent  ? pParent->childCount()
                                     : m_pTree->topLevelItemCount();
    const int nIndex = !pSelected ? -1
                       : pParent  ? pParent->indexOfChild(pSelected)
                                  : m_pTree->indexOfTopLevelItem(pSelected);
    // Only jobs can be edited; a duty can only be deleted or moved.
    m_pEditButton->setEnabled(pSelected && !pParent);
    m_pDeleteButton->setEnabled(pSelected != nullptr);
    m_pUpButton->setEnabled(pSelected && nIndex > 0);
    // Example: duty 2 of a job with 3 duties fails 2 < 2, so down is disabled.
    m_pDownButton->setEnabled(pSelected && nIndex < nSiblings - 1);
}

QTreeWidgetItem* CExperiencePage::Selected() const
{
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    // The tree allows single selection, so the first selected item is the only one.
    return selected.isEmpty() ? nullptr : selected.first();
}

// Selects pItem alone; null leaves nothing selected.
void CExperiencePage::Select(QTreeWidgetItem* pItem)
{
    m_pTree->clearSelection();
    m_pTree->setCurrentItem(pItem);
    if (pItem)
        pItem->setSelected(true);
}

int CExperiencePage::JobIndex(const QTreeWidgetItem* pJob) const
{
    // The cast is needed because indexOfTopLevelItem takes a non-const pointer.
    return m_pTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(pJob));
}

void CExperiencePage::OnAdd()
{
    CAddEditExperienceDlg dlg(this);
    dlg.m_okText = LoadText(EText::AddButton);
    dlg.m_caption = LoadText(EText::AddItemCaption);
    // A new job starts under the résumé's profession, or with none when there is no document.
    dlg.m_selectedProfession = m_pDoc ? m_pDoc->GetProfession() : QString();
    if (!m_runDialog(dlg))
        return;
    const CExperienceItem job = TakeFromDialog(dlg);
    m_items.append(job);
    InsertExperienceItem(job);
    CommitChange(EText::StepAddEntry);
    UpdateButtons();
}

void CExperiencePage::OnEdit()
{
    QTreeWidgetItem* pJob = Selected();
    // Nothing is selected, or the selection is a duty; in both cases there is nothing to edit.
    if (!pJob || pJob->parent())
        return;
    const int nJob = JobIndex(pJob);
    CAddEditExperienceDlg dlg(this);
    dlg.m_caption = LoadText(EText::EditItemCaption);
    dlg.m_okText = LoadText(EText::SaveButton);
    // The tree index serves as the index into m_items because top-level item i shows m_items[i].
    PutIntoDialog(m_items[nJob], dlg);
    // A job stored without a profession is edited under the résumé's own,
    // whose duties the library has.
    if (dlg.m_selectedProfession.isEmpty() && m_pDoc)
        dlg.m_selectedProfession = m_pDoc->GetProfession();
    if (!m_runDialog(dlg))
        return;
    m_items[nJob] = TakeFromDialog(dlg);
    // The job's existing item is reused: its text is reformatted and its children are replaced by
    // the new duties.
    pJob->setText(0, FormatExperienceItem(m_items[nJob]));
    SetDuties(pJob, m_items[nJob].Duties);
    CommitChange(EText::StepEditEntry);
    UpdateButtons();
}
