/*
 * Runs the experience dialog: the caller's members are loaded into the controls, the library
 * supplies the professions and the selected profession's duty suggestions, and OnOK writes the
 * controls back only after the required fields pass. The chosen duties live in
 * m_dutiesByProfession, keyed by profession text; the chosen list box shows the entry of
 * m_selectedProfession, and each profession switch first stores the list box under the old key.
 * Both library reads open and close the professions file on their own; a failure shows a message,
 * rejects the dialog and makes InitDialog return false. Keys pressed in the duty lists reach the
 * shared CSuggestionListPair through eventFilter.
 */
#include "editor/AddEditExperienceDlg.h"

#include "editor/ComboSelection.h"
#include "editor/EditTextStart.h"
#include "editor/ExperienceRequiredFields.h"
#include "editor/MonthList.h"
#include "editor/OwnWordsBox.h"
#include "editor/OwnWordsLibrary.h"
#include "editor/VitaforgeViewPage.h"
#include "editor/YearList.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "product/LibraryMessages.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/XmlProfessionsReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The job's own profession, exactly, before any that merely begins with it,
// so that the duties shown belong to the profession the list shows.
void SelectProfession(QComboBox* pCombo, const QString& strProfession)
{
    // An empty profession skips the search and falls to SelectByPrefix, which leaves the list with
    // nothing selected. In this dialog LoadProfessions has already added any non-empty profession
    // to the list, so the exact, case-sensitive search finds it.
    const int nExact =
        strProfession.isEmpty()
            ? -1
            : pCombo->findText(strProfession, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nExact >= 0)
        pCombo->setCurrentIndex(nExact);
    else
        SelectByPrefix(pCombo, strProfession);
}

// A sorted list shows its items alphabetically, ignoring case.
void SortAsList(QStringList& texts)
{
    // stable_sort keeps items that differ only in case in the order the library gave them.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const QString& strLeft, const QString& strRight)
                     { return QString::compare(strLeft, strRight, Qt::CaseInsensitive) < 0; });
}
} // namespace

// State and country start at the no-selection text, so a new job shows "--" until the user picks
// one.
CAddEditExperienceDlg::CAddEditExperienceDlg(QWidget* pParent)
    : QDialog(pParent), m_okText(LoadText(EText::AddButton)),
      m_caption(LoadText(EText::AddItemCaption)), m_state(LoadText(EText::NoSelection)),
      m_country(LoadText(EText::NoSelection))
{
    // The controls must exist before Connect wires their signals.
    setObjectName(u"addEditExperienceDlg"_s);
    setWindowTitle(LoadCaption(IDD_ADD_EXPERIENCE));
    CreateControls();
    Connect();
}

bool CAddEditExperienceDlg::InitDialog()
{
    // The month and year lists are filled first, because LoadMembers can only select items that
    // are already there.
    FillMonthList(m_pStartMonth);
    FillYearList(m_pStartYear);
    FillMonthList(m_pEndMonth);
    FillYearList(m_pEndYear);
    // LoadMembers selects m_selectedProfession in the professions list, so that list must be
    // filled before it.
    if (!LoadProfessions())
        return false;
    LoadMembers();
    // The caller's duties go under the selected profession before the suggestions are read, so
    // that LoadDutySuggestions leaves them out of the suggestion list. This replaces any entry the
    // caller had put under that key.
    m_dutiesByProfession[m_selectedProfession] = m_initialDuties;
    if (!LoadDutySuggestions())
        return false;
    ShowChosenDuties();
    // The caption and OK text are set here, after construction, because the caller sets m_caption
    // and m_okText between the two.
    setWindowTitle(m_caption);
    m_pOkButton->setText(m_okText);
    return true;
}

int CAddEditExperienceDlg::DoModal()
{
    // On failure reject() has already run, so result() is QDialog::Rejected and the modal loop
    // never starts.
    if (!InitDialog())
        return result();
    return exec();
}

QStringList CAddEditExperienceDlg::ChosenDuties() const
{
    // find, not operator[], because this method is const and must not add an empty entry.
    const auto it = m_dutiesByProfession.find(m_selectedProfession);
    return it == m_dutiesByProfession.end() ? QStringList() : it->second;
}

// The library's professions, sorted as the list shows them. A job's own
// profession that the library no longer has is kept in the list.
bool CAddEditExperienceDlg::LoadProfessions()
{
    CXmlProfessionsReader library;
    // The library is opened for this one read and closed straight after.
    if (!library.Open(CSettings::Instance().GetDatabasePath()))
        return FailOnLibrary(library.GetFault());
    QStringList professions;
    const bool bRead = library.GetProfessions(professions);
    library.Close();
    // An empty professions list is reported as a corrupted library, like a failed read.
    if (!bRead || professions.isEmpty())
        return FailAndCancel(IDS_DATABASE_CORRUPTED);
    // The job's profession is appended before sorting so that it lands in its alphabetical place.
    if (!m_selectedProfession.isEmpty() && !professions.contains(m_selectedProfession))
        professions.append(m_selectedProfession);
    SortAsList(professions);
    // Without the blocker, clearing and refilling the list would run OnProfessionChanged, which
    // would store the chosen list box under the old profession and reload the suggestions.
    const QSignalBlocker blocker(m_pProfession);
    m_pProfession->clear();
    m_pProfession->addItems(professions);
    // Index -1 leaves nothing selected until LoadMembers picks the job's profession.
    m_pProfession->setCurrentIndex(-1);
    return true;
}

// The selected profession's "Experience" items that are not chosen yet.
bool CAddEditExperienceDlg::LoadDutySuggestions()
{
    CXmlProfessionsReader library;
    if (!library.Open(CSettings::Instance().GetDatabasePath()))
        return FailOnLibrary(library.GetFault());
    QStringList duties;
    const bool bRead =
        library.GetItems(m_selectedProfession, CSettings::Instance().GetExperienceKey(), duties);
    library.Close();
    if (!bRead)
        return FailAndCancel(IDS_DATABASE_CORRUPTED);
    // operator[] adds an empty entry for a profession not seen before, so a new profession starts
    // with no chosen duties.
    IVitaforgeViewPage::FillListBox(m_pSuggestions,
                                    IVitaforgeViewPage::UnchosenSuggestions(
                                        duties, m_dutiesByProfession[m_selectedProfession]));
    UpdateAddButton();
    return true;
}

bool CAddEditExperienceDlg::FailAndCancel(int nMessageId)
{
    UserInterface().ShowMessage(nMessageId, EMessageIcon::Error);
    // reject() runs before false is returned, so the dialog ends as cancelled whichever caller
    // sees the failure.
    reject();
    return false;
}

bool CAddEditExperienceDlg::FailOnLibrary(const CXmlFileFault& fault)
{
    ShowLibraryFault(fault, CSettings::Instance().GetDatabasePath());
    reject();
    return false;
}

void CAddEditExperienceDlg::LoadMembers()
{
    SelectByPrefix(m_pStartMonth, m_startMonth);
    SelectByPrefix(m_pStartYear, m_startYear);
    SelectByPrefix(m_pEndMonth, m_endMonth);
    SelectByPrefix(m_pEndYear, m_endYear);
    m_pCurrentCheck->setChecked(m_bCurrent);
    // setChecked does not emit clicked, so the end-date lists are enabled or disabled here by a
    // direct call.
    OnCurrentClicked();
    {
        // Blocked so that selecting the profession does not run OnProfessionChanged before the
        // caller's duties are stored.
        const QSignalBlocker blocker(m_pProfession);
        SelectProfession(m_pProfession, m_selectedProfession);
    }
    SetTextFromStart(m_pPositionEdit, m_position);
    SetTextFromStart(m_pCompanyEdit, m_company);
    SetTextFromStart(m_pCityEdit, m_city);
    SelectByPrefix(m_pStateCombo, m_state);
    SetTextFromStart(m_pZipEdit, m_zip);
    SelectByPrefix(m_pCountryCombo, m_country);
}

void CAddEditExperienceDlg::SaveMembers()
{
    m_startMonth = m_pStartMonth->currentText();
    m_startYear = m_pStartYear->currentText();
    m_endMonth = m_pEndMonth->currentText();
    m_endYear = m_pEndYear->currentText();
    m_bCurrent = m_pCurrentCheck->isChecked();
    m_selectedProfession = m_pProfession->currentText();
    m_position = m_pPositionEdit->text();
    m_company = m_pCompanyEdit->text();
    m_city = m_pCityEdit->text();
    m_state = m_pStateCombo->currentText();
    m_zip = m_pZipEdit->text();
    m_country = m_pCountryCombo->currentText();
    // Only the profession selected at OK gets the chosen list box; other professions keep what was
    // stored when the user switched away from them.
    m_dutiesByProfession[m_selectedProfession] = IVitaforgeViewPage::ReadListBox(m_pChosen);
}

void CAddEditExperienceDlg::OnOK()
{
    CExperienceEntries entries;
    // The dates go to the check as list indexes, not texts.
    entries.nStartMonth = m_pStartMonth->currentIndex();
    entries.nStartYear = m_pStartYear->currentIndex();
    entries.nEndMonth = m_pEndMonth->currentIndex();
    entries.nEndYear = m_pEndYear->currentIndex();
    entries.bCurrent = m_pCurrentCheck->isChecked();
    entries.strPosition = m_pPositionEdit->text();
    entries.strCompany = m_pCompanyEdit->text();
    entries.strCity = m_pCityEdit->text();
    entries.strState = m_pStateCombo->currentText();
    entries.strZip = m_pZipEdit->text();
    entries.strCountry = m_pCountryCombo->currentText();
    const QString strMissing = MissingExperienceFields(entries);
    if (!strMissing.isEmpty())
    {
        // One message holds the heading and every missing field; the dialog stays open and the
        // members stay untouched.
        UserInterface().ShowText(LoadText(EText::RequiredFieldsHeading) + strMissing,
                                 EMessageIcon::Error);
        return;
    }
    // The members change only after the check passes, so a cancelled dialog leaves the caller's
    // values as they were.
    SaveMembers();
    accept();
}

// A current job has no end date to choose.
void CAddEditExperienceDlg::OnCurrentClicked()
{
    const bool bEndDate = !m_pCurrentCheck->isChecked();
    // The end-date lists are only disabled; their selections stay and SaveMembers still reads
    // them.
    m_pEndMonth->setEnabled(bEndDate);
    m_pEndYear->setEnabled(bEndDate);
}

// The duties chosen so far stay with the profession they were chosen for;
// the newly selected profession shows its own.
void CAddEditExperienceDlg::OnProfessionChanged()
{
    // The chosen list box must be stored under the old key before m_selectedProfession changes.
    // For example, duties chosen under "Nurse" stay in the map when "Teacher" is picked, and come
    // back when "Nurse" is picked again.
    m_dutiesByProfession[m_selectedProfession] = IVitaforgeViewPage::ReadListBox(m_pChosen);
    m_selectedProfession = m_pProfession->currentText();
    // After a failed read the dialog is already rejected, so the chosen list is not refreshed.
    if (!LoadDutySuggestions())
        return;
    ShowChosenDuties();
}

void CAddEditExperienceDlg::ShowChosenDuties()
{
    // operator[] gives a profession that has no entry an empty chosen list.
    IVitaforgeViewPage::FillListBox(m_pChosen, m_dutiesByProfession[m_selectedProfession]);
    UpdateAddButton();
    m_dutyPair.UpdateChosenButtons();
}

void CAddEditExperienceDlg::OnAddOwnDuty()
{
    const QString strDuty = m_pOwnWords->Text();
    // When the pair does not take the duty, the box keeps its text and nothing is offered to the
    // library.
    if (strDuty.isEmpty() || !m_dutyPair.AddOwnItem(strDuty))
        return;
    // The duty is offered to the library only under a selected profession, as one of that
    // profession's "Experience" items.
    if (m_pOwnWords->OfferInLibrary() && !m_selectedProfession.isEmpty())
        OfferInLibrary(m_selectedProfession, CSettings::Instance().GetExperienceKey(), strDuty);
    m_pOwnWords->Clear();
}

void CAddEditExperienceDlg::OnChosenMenuRequested(const QPoint& ptWhere)
{
    // A right-click on an item selects it alone first, so the menu acts on that item; a click on
    // empty space keeps the current selection.
    if (QListWidgetItem* pItem = m_pChosen->itemAt(ptWhere))
        m_pChosen->setCurrentItem(pItem, QItemSelectionModel::ClearAndSelect);
    // The position comes in viewport coordinates and the menu needs global ones.
    m_dutyPair.ChosenMenu([](EText) {})->exec(m_pChosen->viewport()->mapToGlobal(ptWhere));
}

void CAddEditExperienceDlg::UpdateAddButton()
{
    m_pAddButton->setEnabled(!m_pSuggestions->selectedItems().isEmpty());
}

bool CAddEditExperienceDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The resize event is not consumed; the pair only repositions the lists and buttons to the
    // panel's new size.
    if (pWatched == m_pDutyPanel && pEvent->type() == QEvent::Resize)
        m_dutyPair.Layout(m_pDutyPanel->width(), m_pDutyPanel->height());
    const bool bList = pWatched == m_pSuggestions || pWatched == m_pChosen;
    // The cast to QKeyEvent rests on the KeyPress type check before it.
    if (bList && pEvent->type() == QEvent::KeyPress &&
        HandleListKey(pWatched, *static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

// Enter in either duty list moves the selected duty to the other list, as on
// the list pages; it is taken even when nothing moves, so that it never
// reaches the OK button and ends the dialog. Ctrl+Up, Ctrl+Down, Delete and
// F2 in the chosen duties act as their buttons.
bool CAddEditExperienceDlg::HandleListKey(QObject* pList, const QKeyEvent& event)
{
    // Enter is checked in both lists; the order, remove and edit keys only in the chosen list.
    if (m_dutyPair.HandleEnterKey(pList, event) != CSuggestionListPair::EKeyResult::NotHandled)
        return true;
    return pList == m_pChosen &&
           m_dutyPair.HandleChosenKey(event) != CSuggestionListPair::EKeyResult::NotHandled;
}
