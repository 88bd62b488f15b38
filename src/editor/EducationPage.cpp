/*
 * Edits the education section through a list widget that mirrors m_items, so that row i always
 * shows m_items[i]. The first activation copies the section from the document and sets the undo
 * baseline. Each add, edit, delete or move changes m_items and the list together, then
 * CommitChange records a snapshot of the title and entries on the undo stack and marks the résumé
 * modified. Undo and redo go through RestoreState, which rebuilds the list from a snapshot. Add
 * and edit run the dialog through a replaceable runner, and ItemFromDialog turns the dialog's
 * texts back into an entry.
 */
#include "editor/EducationPage.h"

#include "document/VitaforgeDoc.h"
#include "editor/AddEditEducationDlg.h"
#include "editor/EditTextStart.h"
#include "editor/controls/ExListBox.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The value of the text's leading decimal digits; 0 when it has none.
qint32 LeadingNumber(const QString& strText)
{
    // Counts only ASCII digits from the start. "1998 (expected)" gives 1998. "abc" leaves an empty
    // prefix, which toInt turns into 0, and a digit run too long for qint32 also makes toInt fail
    // and return 0.
    qsizetype nDigits = 0;
    while (nDigits < strText.size() && strText[nDigits] >= u'0' && strText[nDigits] <= u'9')
        ++nDigits;
    return strText.left(nDigits).toInt();
}
} // namespace

CEducationPage::CEducationPage(QWidget* pParent)
    : CItemPage(CSettings::Instance().GetEducationKey(), pParent),
      m_runDialog([](CAddEditEducationDlg& dlg) { return dlg.DoModal() == QDialog::Accepted; })
{
    setObjectName(u"EducationPage"_s);
    setWindowTitle(LoadString(IDS_TAB_EDUCATION));
    CreateControls();
    Connect();
}

bool CEducationPage::OnSetActive()
{
    // Loading waits for the first activation. If Load finds no document it leaves m_bLoaded false,
    // so a later activation tries again.
    if (!m_bLoaded)
        Load();
    return CVitaforgePage::OnSetActive();
}

bool CEducationPage::ReadSection(QString& strTitle, QList<CEducationItem>& items) const
{
    // Before loading, neither the combo box nor m_items holds the section.
    if (!m_bLoaded)
        return false;
    strTitle = m_pTitleCombo->currentText();
    items = m_items;
    return true;
}

QString CEducationPage::FormatEducationItem(const CEducationItem& item)
{
    // Example: year 1998, degree "BSc", school "State U", city "Austin", state "TX", zip "78701"
    // and country "USA" give "1998 BSc, State U, Austin, TX 78701, USA".
    const QString strState =
        item.State == LoadText(EText::NoSelection) ? QString() : item.State + u' ';
    return u"%1 %2, %3, %4, %5%6, %7"_s.arg(QString::number(item.Year), item.Degree, item.School,
                                            item.City, strState, item.Zip, item.Country);
}

void CEducationPage::OnAddItem()
{
    CAddEditEducationDlg dlg(this);
    // For an add, the dialog keeps its own caption and empty fields; the passed item is not used.
    if (!RunDialog(dlg, CEducationItem(), true))
        return;
    const CEducationItem item = ItemFromDialog(dlg);
    // Reached only after OK, so a cancelled dialog never calls it.
    dlg.LearnDegreeAndSchool();
    // The entry and its line are appended together, keeping row i in step with m_items[i].
    m_items.append(item);
    m_pList->addItem(FormatEducationItem(item));
    // Called after both the entries and the list have changed, because CaptureState snapshots
    // m_items and the title.
    CommitChange(EText::StepAddEntry);
    UpdateButtons();
}

void CEducationPage::OnEditItem()
{
    const int nIndex = m_pList->currentRow();
    // currentRow is -1 when there is no current row, so nothing is edited.
    if (nIndex < 0)
        return;
    CAddEditEducationDlg dlg(this);
    if (!RunDialog(dlg, m_items[nIndex], false))
        return;
    const CEducationItem item = ItemFromDialog(dlg);
    dlg.LearnDegreeAndSchool();
    m_items[nIndex] = item;
    // takeItem removes the line without freeing it, so it is deleted here, and a new line with the
    // new text takes the same row.
    delete m_pList->takeItem(nIndex);
    m_pList->insertItem(nIndex, FormatEducationItem(item));
    CommitChange(EText::StepEditEntry);
    // The replaced row loses its current mark, so it is made current again.
    m_pList->setCurrentRow(nIndex);
    UpdateButtons();
}

void CEducationPage::OnDeleteItem()
{
    const int nIndex = m_pList->currentRow();
    if (nIndex < 0)
        return;
    m_items.removeAt(nIndex);
    delete m_pList->takeItem(nIndex);
    CommitChange(EText::StepDeleteEntry);
    // The entry that followed takes the place; none after the last.
    m_pList->setCurrentRow(nIndex < m_pList->count() ? nIndex : -1);
    UpdateButtons();
}

void CEducationPage::OnMoveUp()
{
    MoveSelected(-1);
}

void CEducationPage::OnMoveDown()
{
    MoveSelected(1);
}

// The line and its entry change places with their neighbour; the moved line
// stays selected.
void CEducationPage::MoveSelected(int nStep)
{
    const int nIndex = m_pList->currentRow();
    const int nTarget = nIndex + nStep;
    // Up on row 0 gives a target of -1, and down on the last row gives a target equal to the
    // count; both do nothing.
    if (nIndex < 0 || nTarget < 0 || nTarget >= m_pList->count())
        return;
    // The same list item is moved rather than rebuilt, so its text needs no reformatting.
    QListWidgetItem* pLine = m_pList->takeItem(nIndex);
    m_pList->insertItem(nTarget, pLine);
    m_pList->setCurrentRow(nTarget);
    // Swaps the entries to match the lines.
    m_items.swapItemsAt(nIndex, nTarget);
    UpdateButtons();
    CommitChange(EText::StepMoveEntry);
}

bool CEducationPage::RunDialog(CAddEditEducationDlg& dlg, const CEducationItem& item, bool bAdd)
{
    // Only an edit fills the dialog from the entry and changes its caption and OK text.
    if (!bAdd)
    {
        dlg.m_caption = LoadText(EText::EditItemCaption);
        dlg.m_okText = LoadText(EText::SaveButton);
        // The year goes in as text; ItemFromDialog reads it back with LeadingNumber, so 2005
        // round-trips as 2005.
        dlg.m_year = QString::number(item.Year);
        dlg.m_degree = item.Degree;
        dlg.m_school = item.School;
        dlg.m_city = item.City;
        dlg.m_state = item.State;
        dlg.m_zip = item.Zip;
        dlg.m_country = item.Country;
    }
    return m_runDialog(dlg);
}

CEducationItem CEducationPage::ItemFromDialog(const CAddEditEducationDlg& dlg)
{
    CEducationItem item;
    // "2005" gives 2005, and an empty or non-numeric year gives 0.
    item.Year = LeadingNumber(dlg.m_year);
    item.Degree = dlg.m_degree;
    item.School = dlg.m_school;
    item.City = dlg.m_city;
    item.State = dlg.m_state;
    item.Zip = dlg.m_zip;
    item.Country = dlg.m_country;
    return item;
}

void CEducationPage::Load()
{
    if (!m_pDoc)
        return;
    // The page works on its own copy of the document's entries from here on.
    m_items = m_pDoc->m_education.Items;
    FillSectionTitles(m_pTitleCombo, m_pDoc->GetSectionTitle(GetSectionKey()));
    ShowItems();
    m_pList->setFont(m_font);
    m_bLoaded = true;
    // The baseline is set only after the title, list and m_bLoaded are in place, so it holds the
    // loaded section.
    m_baseline.Reset(CaptureState());
    UpdateButtons();
}

// One line for each entry, in order.
void CEducationPage::ShowItems()
{
    QStringList lines;
    lines.reserve(m_items.size());
    for (const CEducationItem& item : m_items)
        lines.append(FormatEducationItem(item));
    FillListBox(m_pList, lines);
}

CEducationSection CEducationPage::CaptureState() const
{
    return {m_pTitleCombo->currentText(), m_items};
}

void CEducationPage::RestoreState(const CEducationSection& state)
{
    SetEditTextFromStart(m_pTitleCombo, state.Title);
    m_items = state.Items;
    ShowItems();
    // The restored snapshot becomes the baseline, as the loaded one does in Load.
    m_baseline.Reset(state);
    UpdateButtons();
}

void CEducationPage::CommitChange(EText step, const void* pMergeKey)
{
    // The callback lets undo and redo rebuild the page from a stored snapshot. pMergeKey is passed
    // through unchanged and is null by default.
    m_baseline.Record(
        m_pUndoStack, LoadText(step), CaptureState(),
        [this](const CEducationSection& state) { RestoreState(state); }, pMergeKey);
    SetModified();
}

// Edit and delete need a selected entry; up needs one above it, down one
// below it.
void CEducationPage::UpdateButtons()
{
    // A current row can exist with nothing selected, so an empty selection counts as -1.
    const int nSelected = m_pList->selectedItems().isEmpty() ? -1 : m_pList->currentRow();
    m_pEditButton->setEnabled(nSelected >= 0);
    m_pDeleteButton->setEnabled(nSelected >= 0);
    m_pUpButton->setEnabled(nSelected > 0);
    // With 3 rows and row 2 selected, 2 < 2 fails, so down is disabled.
    m_pDownButton->setEnabled(nSelected >= 0 && nSelected < m_pList->count() - 1);
}

// Enter in the list edits the selected entry; the key is taken either way,
// so it never reaches a default button.
bool CEducationPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Other objects and other events go on to the base filter.
    if (pWatched != m_pList || pEvent->type() != QEvent::KeyPress)
        return CItemPage::eventFilter(pWatched, pEvent);
    const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
    if (nKey != Qt::Key_Return && nKey != Qt::Key_Enter)
        return CItemPage::eventFilter(pWatched, pEvent);
    if (!m_pList->selectedItems().isEmpty())
        OnEditItem();
    // Returning true consumes the key even when nothing is selected.
    return true;
}

void CEducationPage::CreateControls()
{
    m_pList = new CExListBox(this);
    m_pList->setObjectName(u"entryList"_s);
    // Without this filter, eventFilter would never see the list's keys.
    m_pList->installEventFilter(this);
    CreateFrame(m_pList);
}

void CEducationPage::Connect()
{
    connect(m_pAddButton, &QPushButton::clicked, this, &CEducationPage::OnAddItem);
    connect(m_pEditButton, &QPushButton::clicked, this, &CEducationPage::OnEditItem);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CEducationPage::OnDeleteItem);
    connect(m_pUpButton, &QToolButton::clicked, this, &CEducationPage::OnMoveUp);
    connect(m_pDownButton, &QToolButton::clicked, this, &CEducationPage::OnMoveDown);
    // Each selection change refreshes which buttons are enabled.
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CEducationPage::UpdateButtons);
}
