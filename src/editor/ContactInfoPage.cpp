/*
 * Builds the contact page's fields as one fixed-size grid block and keeps that block placed on the
 * page whenever the page or the block is resized. ShowContact puts a record into the controls and
 * RecordFromControls reads one back out. LoadContact and RestoreContact both set the undo baseline
 * from the controls, and every user edit goes through CommitChange, which records an undo step
 * against that baseline with RestoreContact as the way back. Leaving the page runs
 * FindContactFaults on the controls' record and refuses while anything is at fault.
 */
#include "editor/ContactInfoPage.h"

#include "document/ContactInfo.h"
#include "editor/ContactBlockLayout.h"
#include "editor/ContactRequiredFields.h"
#include "editor/EditTextStart.h"
#include "editor/FormRows.h"
#include "editor/StateList.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Widths of the template's controls, in horizontal dialog units.
constexpr int kWideEditUnits = 187;
// Each width is converted to pixels by UnitsToPixels from the page's current font.
constexpr int kCityUnits = 115;
constexpr int kStateUnits = 34;
constexpr int kZipUnits = 30;
constexpr int kPhonePartUnits = 26;
constexpr int kPhoneLineUnits = 35;
constexpr int kPhoneTypeUnits = 40;

// Star and label right-aligned in the first column, the fields left-aligned
// in the second.
void AddRow(QGridLayout* pGrid, QLabel* pStar, QLabel* pLabel, const QList<QWidget*>& fields)
{
    // Each call appends a row at the grid's current row count, so rows appear in the order the
    // Create methods call AddRow.
    AddFormRow(pGrid, pGrid->rowCount(), pStar, pLabel, fields);
}

// The first item that begins with strText, ignoring case, as a list box's own
// search finds it; item 0 when none does.
void SelectByPrefix(QComboBox* pCombo, const QString& strText)
{
    // Without Qt::MatchCaseSensitive, findText compares without case; its -1 for no match becomes
    // 0 through qMax.
    pCombo->setCurrentIndex(qMax(0, pCombo->findText(strText, Qt::MatchStartsWith)));
}
} // namespace

// The caption comes from the IDD_CONTACT_INFO resource; every control exists once the constructor
// returns, so the other methods may use the member pointers without checking them.
CContactInfoPage::CContactInfoPage(QWidget* pParent) : CVitaforgePage(QString(), pParent)
{
    setObjectName(u"contactInfoPage"_s);
    setWindowTitle(LoadCaption(IDD_CONTACT_INFO));
    CreateControls();
}

// Unlike RestoreContact, this also marks the page loaded and gives the first name the focus.
void CContactInfoPage::LoadContact(const CContactInfo& contact)
{
    ShowContact(contact);
    m_pFirstNameEdit->setFocus();
    m_bLoaded = true;
    // Taken after the controls are filled, so the first undo step compares against the record
    // exactly as the controls show it, list choices included.
    m_baseline.Reset(RecordFromControls());
}

// The undo stack calls this to go back to an earlier record; the baseline follows so that the next
// change is measured from the restored state.
void CContactInfoPage::RestoreContact(const CContactInfo& contact)
{
    ShowContact(contact);
    m_baseline.Reset(RecordFromControls());
}

// Passes the undo stack, the step's caption, the current record, the way back and the merge key to
// the baseline; line edits pass themselves as the key, so the keystrokes typed in one field are
// meant to merge into one step.
void CContactInfoPage::CommitChange(EText step, const void* pMergeKey)
{
    m_baseline.Record(
        m_pUndoStack, LoadText(step), RecordFromControls(),
        [this](const CContactInfo& contact) { RestoreContact(contact); }, pMergeKey);
    // Unlike loading, every recorded step also marks the document modified.
    SetModified();
}

void CContactInfoPage::ShowContact(const CContactInfo& contact)
{
    const QList<std::pair<QLineEdit*, QString>> texts = {
        {m_pFirstNameEdit, contact.FirstName},
        {m_pLastNameEdit, contact.LastName},
        {m_pMiddleNameEdit, contact.MiddleName},
        {m_pCityEdit, contact.City},
        {m_pZipEdit, contact.Zip},
        {m_pPhone1Edit, contact.Phone1},
        {m_pPhone2Edit, contact.Phone2},
        {m_pPhone3Edit, contact.Phone3},
        {m_pAltPhone1Edit, contact.AltPhone1},
        {m_pAltPhone2Edit, contact.AltPhone2},
        {m_pAltPhone3Edit, contact.AltPhone3},
        {m_pEmailEdit, contact.Email},
    };
    // Each text is set with its cursor at the start, so a text longer than its field opens on its
    // beginning.
    for (const auto& [pEdit, strText] : texts)
        SetTextFromStart(pEdit, strText);
    // A stored text matching no item selects item 0, the placeholder for the state or the first
    // type for a phone.
    SelectByPrefix(m_pStateCombo, contact.State);
    SelectByPrefix(m_pPhoneTypeCombo, contact.PhoneType);
    SelectByPrefix(m_pAltPhoneTypeCombo, contact.AltPhoneType);
}

bool CContactInfoPage::ReadContact(CContactInfo& contact) const
{
    // Before the first LoadContact, the controls hold only their defaults, so nothing is read from
    // them.
    if (!m_bLoaded)
        return false;
    contact = RecordFromControls();
    return true;
}

bool CContactInfoPage::OnSetActive()
{
    // Runs each time the page is shown, not only after loading.
    m_pFirstNameEdit->setFocus();
    return CVitaforgePage::OnSetActive();
}

// Refused: the warning names what is wrong, and the focus waits in the first
// field at fault so the user can mend it straight away.
bool CContactInfoPage::OnKillActive()
{
    // Checks the record the controls make up now, not the one last loaded.
    const CContactFaults faults = FindContactFaults(RecordFromControls());
    if (faults.IsEmpty())
        return CVitaforgePage::OnKillActive();
    UserInterface().ShowText(ContactFaultsMessage(faults), EMessageIcon::Warning);
    // firstField is always set here, because IsEmpty is false only when it holds a value.
    FieldControl(*faults.firstField)->setFocus();
    return false;
}

QWidget* CContactInfoPage::FieldControl(EContactField field) const
{
    switch (field)
    {
    case EContactField::FirstName:
        return m_pFirstNameEdit;
    case EContactField::LastName:
        return m_pLastNameEdit;
    case EContactField::City:
        return m_pCityEdit;
    case EContactField::State:
        return m_pStateCombo;
    case EContactField::Zip:
        return m_pZipEdit;
    case EContactField::Phone1:
        return m_pPhone1Edit;
    case EContactField::Phone2:
        return m_pPhone2Edit;
    case EContactField::Phone3:
        return m_pPhone3Edit;
    case EContactField::AltPhone1:
        return m_pAltPhone1Edit;
    case EContactField::AltPhone2:
        return m_pAltPhone2Edit;
    case EContactField::AltPhone3:
        return m_pAltPhone3Edit;
    case EContactField::Email:
        return m_pEmailEdit;
    }
    // Reached only for a value outside the listed cases.
    return m_pFirstNameEdit;
}

void CContactInfoPage::resizeEvent(QResizeEvent* pEvent)
{
    CVitaforgePage::resizeEvent(pEvent);
    // The page's width has changed, so the block is centred again on it.
    PlaceBlock();
}

// The block takes the size its fields need and changes it when the style or
// the font does; it is placed again each time.
bool CContactInfoPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The event is not consumed; the base filter still decides the result.
    if (pWatched == m_pBlock && pEvent->type() == QEvent::Resize)
        PlaceBlock();
    return CVitaforgePage::eventFilter(pWatched, pEvent);
}

void CContactInfoPage::PlaceBlock()
{
    // The position depends on the page's width and the block's current width, so it must be
    // recomputed whenever either changes.
    m_pBlock->move(ContactBlockTopLeft(width(), m_pBlock->width()));
}

CContactInfo CContactInfoPage::RecordFromControls() const
{
    CContactInfo contact;
    contact.FirstName = m_pFirstNameEdit->text();
    contact.LastName = m_pLastNameEdit->text();
    contact.MiddleName = m_pMiddleNameEdit->text();
    contact.City = m_pCityEdit->text();
    // A list gives its selected item's text, so an unchosen state reads as the placeholder item.
    contact.State = m_pStateCombo->currentText();
    contact.Zip = m_pZipEdit->text();
    contact.Phone1 = m_pPhone1Edit->text();
    contact.Phone2 = m_pPhone2Edit->text();
    contact.Phone3 = m_pPhone3Edit->text();
    contact.PhoneType = m_pPhoneTypeCombo->currentText();
    contact.AltPhone1 = m_pAltPhone1Edit->text();
    contact.AltPhone2 = m_pAltPhone2Edit->text();
    contact.AltPhone3 = m_pAltPhone3Edit->text();
    contact.AltPhoneType = m_pAltPhoneTypeCombo->currentText();
    contact.Email = m_pEmailEdit->text();
    return contact;
}

// The controls are created in the record's order, which is also the order
// the Tab key follows.
void CContactInfoPage::CreateControls()
{
    m_pBlock = new QWidget(this);
    m_pBlock->setObjectName(u"contactBlock"_s);
    // Every control is a child of the block, so the block can be moved as one piece.
    auto* pGrid = new QGridLayout(m_pBlock);
    pGrid->setContentsMargins(0, 0, 0, 0);
    // With SetFixedSize, the block always takes the size the grid needs and cannot be stretched by
    // the page.
    pGrid->setSizeConstraint(QLayout::SetFixedSize);
    CreateNameRows(pGrid);
    CreatePlaceRow(pGrid);
    CreatePhoneRows(pGrid);
    // The e-mail address is the only field created here, last, so it is also the last in Tab
    // order.
    m_pEmailEdit = NewEdit(u"emailEdit"_s, 256, kWideEditUnits, false);
    AddRow(pGrid, NewStar(u"emailStar"_s), NewLabel(u"emailLabel"_s, LoadText(EText::ContactEmail)),
           {m_pEmailEdit});
    // Must come after all the edits exist, since it connects to the member pointers directly.
    MarkModifiedOnEdits();
    // Sizes the block now so that the first PlaceBlock has a real width to centre on.
    m_pBlock->adjustSize();
    // From here on, each resize of the block reaches eventFilter and places it again.
    m_pBlock->installEventFilter(this);
}

void CContactInfoPage::CreateNameRows(QGridLayout* pGrid)
{
    m_pFirstNameEdit = NewEdit(u"firstNameEdit"_s, 32, kWideEditUnits, false);
    AddRow(pGrid, NewStar(u"firstNameStar"_s),
           NewLabel(u"firstNameLabel"_s, LoadText(EText::ContactFirstName)), {m_pFirstNameEdit});
    m_pLastNameEdit = NewEdit(u"lastNameEdit"_s, 32, kWideEditUnits, false);
    AddRow(pGrid, NewStar(u"lastNameStar"_s),
           NewLabel(u"lastNameLabel"_s, LoadText(EText::ContactLastName)), {m_pLastNameEdit});
    m_pMiddleNameEdit = NewEdit(u"middleNameEdit"_s, 32, kWideEditUnits, false);
    // The middle name has no star: FindContactFaults never requires it.
    AddRow(pGrid, nullptr, NewLabel(u"middleNameLabel"_s, LoadText(EText::ContactMiddleName)),
           {m_pMiddleNameEdit});
}

void CContactInfoPage::CreatePlaceRow(QGridLayout* pGrid)
{
    m_pCityEdit = NewEdit(u"cityEdit"_s, 48, kCityUnits, false);
    m_pStateCombo = NewList(u"stateCombo"_s, kStateUnits);
    // FillStateList is defined elsewhere and provides the items that LoadContact matches by
    // prefix.
    FillStateList(m_pStateCombo);
    // Five characters, digits only.
    m_pZipEdit = NewEdit(u"zipEdit"_s, 5, kZipUnits, true);
    AddRow(pGrid, NewStar(u"cityStar"_s),
           NewLabel(u"cityStateZipLabel"_s, LoadText(EText::ContactCityStateZip)),
           {m_pCityEdit, m_pStateCombo, m_pZipEdit});
}

void CContactInfoPage::CreatePhoneRows(QGridLayout* pGrid)
{
    // Every dash between phone parts is its own label with the same text.
    const auto separator = [this](const QString& strName)
    { return NewLabel(strName, LoadText(EText::PhonePartSeparator)); };

    // The parts take 3, 3 and 4 digits; these limits are what OnPhonePartEdited compares against
    // to move the focus on.
    m_pPhone1Edit = NewEdit(u"phone1Edit"_s, 3, kPhonePartUnits, true);
    QLabel* pDash1 = separator(u"phoneDash1"_s);
    m_pPhone2Edit = NewEdit(u"phone2Edit"_s, 3, kPhonePartUnits, true);
    QLabel* pDash2 = separator(u"phoneDash2"_s);
    m_pPhone3Edit = NewEdit(u"phone3Edit"_s, 4, kPhoneLineUnits, true);
    m_pPhoneTypeCombo = NewPhoneTypeList(u"phoneTypeCombo"_s);
    AddRow(pGrid, NewStar(u"phoneStar"_s), NewLabel(u"phoneLabel"_s, LoadText(EText::ContactPhone)),
           {m_pPhone1Edit, pDash1, m_pPhone2Edit, pDash2, m_pPhone3Edit, m_pPhoneTypeCombo});
    // The first part has no previous part, so emptying it keeps the focus where it is.
    LinkPhonePart(m_pPhone1Edit, nullptr, m_pPhone2Edit);
    LinkPhonePart(m_pPhone2Edit, m_pPhone1Edit, m_pPhone3Edit);
    // The last part hands on to the phone type list, not to the next row.
    LinkPhonePart(m_pPhone3Edit, m_pPhone2Edit, m_pPhoneTypeCombo);

    m_pAltPhone1Edit = NewEdit(u"altPhone1Edit"_s, 3, kPhonePartUnits, true);
    QLabel* pAltDash1 = separator(u"altPhoneDash1"_s);
    m_pAltPhone2Edit = NewEdit(u"altPhone2Edit"_s, 3, kPhonePartUnits, true);
    QLabel* pAltDash2 = separator(u"altPhoneDash2"_s);
    m_pAltPhone3Edit = NewEdit(u"altPhone3Edit"_s, 4, kPhoneLineUnits, true);
    m_pAltPhoneTypeCombo = NewPhoneTypeList(u"altPhoneTypeCombo"_s);
    // The alternative phone has no star: it may stay empty, though FindContactFaults refuses it
    // when only partly filled.
    AddRow(pGrid, nullptr, NewLabel(u"altPhoneLabel"_s, LoadText(EText::ContactAltPhone)),
           {m_pAltPhone1Edit, pAltDash1, m_pAltPhone2Edit, pAltDash2, m_pAltPhone3Edit,
            m_pAltPhoneTypeCombo});
    LinkPhonePart(m_pAltPhone1Edit, nullptr, m_pAltPhone2Edit);
    LinkPhonePart(m_pAltPhone2Edit, m_pAltPhone1Edit, m_pAltPhone3Edit);
    LinkPhonePart(m_pAltPhone3Edit, m_pAltPhone2Edit, m_pAltPhoneTypeCombo);
}

// A full part hands the focus on to the next part (the last one to the phone
// type); a part the user empties hands it back to the part before.
void CContactInfoPage::LinkPhonePart(QLineEdit* pPart, QWidget* pPrevious, QWidget* pNext)
{
    // textEdited comes only from the user's typing, not from setText, so ShowContact neither moves
    // the focus nor records a step.
    connect(pPart, &QLineEdit::textEdited, this,
            [this, pPart, pPrevious, pNext] { OnPhonePartEdited(pPart, pPrevious, pNext); });
}

// A change the user makes marks the résumé modified; loading changes nothing.
// The phone parts do it in OnPhonePartEdited, the lists in NewList.
void CContactInfoPage::MarkModifiedOnEdits()
{
    // The phone parts are left out because OnPhonePartEdited already commits them; connecting them
    // here as well would commit each keystroke twice.
    for (QLineEdit* pEdit : {m_pFirstNameEdit, m_pLastNameEdit, m_pMiddleNameEdit, m_pCityEdit,
                             m_pZipEdit, m_pEmailEdit})
        connect(pEdit, &QLineEdit::textEdited, this,
                [this, pEdit] { CommitChange(EText::StepTyping, pEdit); });
}

void CContactInfoPage::OnPhonePartEdited(QLineEdit* pPart, QWidget* pPrevious, QWidget* pNext)
{
    // For example, typing the third digit in the first part (limit 3) moves to the second part,
    // while deleting the only digit of the second part moves back to the first.
    if (pPart->text().length() >= pPart->maxLength())
        pNext->setFocus();
    else if (pPart->text().isEmpty() && pPrevious)
        pPrevious->setFocus();
    // The step is committed after the focus moves, keyed on the part typed in, not on the one now
    // focused.
    CommitChange(EText::StepTyping, pPart);
}

QLineEdit* CContactInfoPage::NewEdit(const QString& strName, int nLimit, int nWidthUnits,
                                     bool bDigitsOnly)
{
    auto* pEdit = new QLineEdit(m_pBlock);
    pEdit->setObjectName(strName);
    pEdit->setMaxLength(nLimit);
    // A fixed width keeps each row's fields at the template's size, whatever the text.
    pEdit->setFixedWidth(UnitsToPixels(nWidthUnits));
    if (bDigitsOnly)
        pEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), pEdit));
    return pEdit;
}

// A drop-down list; the user's choice marks the résumé modified.
QComboBox* CContactInfoPage::NewList(const QString& strName, int nWidthUnits)
{
    auto* pCombo = new QComboBox(m_pBlock);
    pCombo->setObjectName(strName);
    pCombo->setMinimumWidth(UnitsToPixels(nWidthUnits));
    // activated fires only on the user's choice, not on setCurrentIndex, so loading records
    // nothing; with no merge key, each choice is a step of its own.
    connect(pCombo, &QComboBox::activated, this,
            [this] { CommitChange(EText::StepChangeContact); });
    return pCombo;
}

QComboBox* CContactInfoPage::NewPhoneTypeList(const QString& strName)
{
    QComboBox* pCombo = NewList(strName, kPhoneTypeUnits);
    // Three types in a fixed order; the first is the default and also what a stored type matching
    // none of them falls back to.
    pCombo->addItems({LoadText(EText::PhoneTypeCell), LoadText(EText::PhoneTypeHome),
                      LoadText(EText::PhoneTypeWork)});
    pCombo->setCurrentIndex(0);
    return pCombo;
}

QLabel* CContactInfoPage::NewLabel(const QString& strName, const QString& strText)
{
    auto* pLabel = new QLabel(strText, m_pBlock);
    pLabel->setObjectName(strName);
    return pLabel;
}

// Required fields are marked with a star in pure red.
QLabel* CContactInfoPage::NewStar(const QString& strName)
{
    // The star's look comes from NewRequiredStar, which is shared with the other pages.
    return NewRequiredStar(m_pBlock, strName);
}

// The template's sizes are in dialog units of the page's font.
int CContactInfoPage::UnitsToPixels(int nUnits) const
{
    const QString strAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    // The 52 letters' total advance divided by 26 is twice the average letter width, and (x + 1) /
    // 2 rounds that width: a total of 312 pixels gives 312 / 26 = 12, then (12 + 1) / 2 = 6.
    const int nBaseUnitX = (fontMetrics().horizontalAdvance(strAlphabet) / 26 + 1) / 2;
    return DialogUnitsToPixelsX(nUnits, nBaseUnitX);
}
