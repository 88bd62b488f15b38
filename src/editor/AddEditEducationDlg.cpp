/*
 * A modal dialog for adding or editing one education entry: graduation year, degree, school, city
 * with state and ZIP code, and country. The constructor builds the controls; DoModal fills the
 * year, state and country lists and the degree and school lists from the library, copies the
 * member values into the controls, then runs. OK checks the required fields and either lists the
 * missing ones or copies the controls back into the members and closes. Degree and school are
 * editable, with completion on any part of the text, and GetNewDegree and GetNewSchool give only
 * typed text the library lacks, which LearnDegreeAndSchool passes on.
 */
#include "editor/AddEditEducationDlg.h"

#include "editor/ComboSelection.h"
#include "editor/ContactBlockLayout.h"
#include "editor/CountryList.h"
#include "editor/EditTextStart.h"
#include "editor/EducationLibrary.h"
#include "editor/FormRows.h"
#include "editor/StateList.h"
#include "editor/YearList.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Widths of the template's fields, in horizontal dialog units.
constexpr int kYearUnits = 48;
// Field widths in horizontal dialog units, converted by UnitsToPixels.
constexpr int kNameUnits = 206;
constexpr int kCityUnits = 124;
constexpr int kStateUnits = 34;
constexpr int kZipUnits = 40;
constexpr int kCountryUnits = 160;
constexpr int kButtonUnits = 50;
// The most characters a ZIP code may have, both in the edit and when stored text is shown.
constexpr int kZipLimit = 10;

// A degree or school is shown exactly as stored: the item that equals it is
// selected, anything else stays typed text. (Taking the first item that only
// begins with it would change the entry behind the user's back.)
void ShowEditableText(QComboBox* pCombo, const QString& strText)
{
    // MatchFixedString with MatchCaseSensitive needs the whole text with equal case; with no such
    // item the index is -1, so no item stays selected while the stored text is put into the edit.
    pCombo->setCurrentIndex(
        pCombo->findText(strText, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    SetEditTextFromStart(pCombo, strText);
}

// Offers, while the user types, every item that contains the typed text
// anywhere, ignoring case.
void CompleteContaining(QComboBox* pCombo)
{
    // The completer works on the combo's own model, so it also offers items added after it was
    // made, and the combo owns it.
    auto* pCompleter = new QCompleter(pCombo->model(), pCombo);
    pCompleter->setCompletionMode(QCompleter::PopupCompletion);
    pCompleter->setFilterMode(Qt::MatchContains);
    pCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    pCombo->setCompleter(pCompleter);
}

// The sorted lists of the template sort alphabetically, ignoring case.
QStringList SortedTexts(QStringList texts)
{
    // For example "apple" comes before "Banana" here, where a case-sensitive sort would put
    // "Banana" first.
    texts.sort(Qt::CaseInsensitive);
    return texts;
}

bool ContainsIgnoringCase(const QStringList& texts, const QString& strText)
{
    // Both sides are trimmed and compared ignoring case, so " biology " counts as the known
    // "Biology".
    const QString strTrimmed = strText.trimmed();
    return std::any_of(texts.begin(), texts.end(),
                       [&strTrimmed](const QString& strKnown) {
                           return strKnown.trimmed().compare(strTrimmed, Qt::CaseInsensitive) == 0;
                       });
}

bool IsNoChoice(const QString& strText)
{
    // An empty text and the no-selection placeholder both mean nothing was chosen.
    return strText.isEmpty() || strText == LoadText(EText::NoSelection);
}
} // namespace

// Year, state and country start at the placeholder, and the caption and OK text at their Add
// versions; OnInitDialog later puts m_caption and m_okText on the window.
CAddEditEducationDlg::CAddEditEducationDlg(QWidget* pParent)
    : QDialog(pParent), m_year(LoadText(EText::NoSelection)),
      m_caption(LoadText(EText::AddItemCaption)), m_okText(LoadText(EText::AddButton)),
      m_state(LoadText(EText::NoSelection)), m_country(LoadText(EText::NoSelection))
{
    setObjectName(u"addEditEducationDlg"_s);
    setWindowTitle(LoadCaption(IDD_ADD_EDUCATION));
    CreateControls();
}

void CAddEditEducationDlg::OnInitDialog()
{
    // The lists are filled before LoadMembers, since selecting the stored values needs the items
    // to be there.
    FillYearList(m_pYearCombo);
    LoadLibraryLists();
    FillStateList(m_pStateCombo);
    FillCountryList(m_pCountryCombo);
    LoadMembers();
    setWindowTitle(m_caption);
    m_pOkButton->setText(m_okText);
    m_pYearCombo->setFocus();
}

int CAddEditEducationDlg::DoModal()
{
    // Runs OnInitDialog on every call, so each showing reads the library again and starts from the
    // current members.
    OnInitDialog();
    return exec();
}

QString CAddEditEducationDlg::GetNewDegree() const
{
    // Empty when the degree is already known; otherwise the text exactly as entered, not trimmed.
    return ContainsIgnoringCase(m_degrees, m_degree) ? QString() : m_degree;
}

QString CAddEditEducationDlg::GetNewSchool() const
{
    return ContainsIgnoringCase(m_schools, m_school) ? QString() : m_school;
}

// Uses the members, so it reflects the entry only after OK has saved them.
void CAddEditEducationDlg::LearnDegreeAndSchool()
{
    ::LearnDegreeAndSchool(GetNewDegree(), GetNewSchool());
}

void CAddEditEducationDlg::OnOK()
{
    // When anything is missing the members stay as they were and the dialog stays open.
    const QString strMissing = MissingFields();
    if (!strMissing.isEmpty())
    {
        UserInterface().ShowText(LoadText(EText::RequiredFieldsHeading) + strMissing,
                                 EMessageIcon::Error);
        return;
    }
    // Members change only here, on an accepted OK; Cancel leaves them as they were loaded.
    SaveMembers();
    accept();
}

// One line for each required field left empty, in the order of the fields.
// A state is required only for the United States.
QString CAddEditEducationDlg::MissingFields() const
{
    // A state is asked for only when the country text equals the United States string exactly.
    const QString strCountry = m_pCountryCombo->currentText();
    // For example, year left on the placeholder, empty city, and the United States with no state
    // gives three lines: year, city, state, in that order.
    const QList<std::pair<bool, EText>> checks = {
        {IsNoChoice(m_pYearCombo->currentText()), EText::EnterYearOfGraduation},
        {m_pDegreeCombo->currentText().isEmpty(), EText::EnterDegreeSubject},
        {m_pSchoolCombo->currentText().isEmpty(), EText::EnterSchoolCollege},
        {m_pCityEdit->text().isEmpty(), EText::EnterCity},
        {strCountry == LoadString(IDS_UNITED_STATES) && IsNoChoice(m_pStateCombo->currentText()),
         EText::EnterState},
        {m_pZipEdit->text().isEmpty(), EText::EnterZip},
        {IsNoChoice(strCountry), EText::EnterCountry},
    };
    QStringList parts;
    for (const auto& [bMissing, text] : checks)
        if (bMissing)
            parts.append(LoadText(text));
    // Joined with newlines and shown under the required-fields heading.
    return parts.join(u'\n');
}

void CAddEditEducationDlg::LoadLibraryLists()
{
    // m_degrees and m_schools keep the library's order and are what GetNewDegree and GetNewSchool
    // check; the combos get sorted copies.
    ReadDegreesAndSchools(m_degrees, m_schools);
    m_pDegreeCombo->clear();
    m_pDegreeCombo->addItems(SortedTexts(m_degrees));
    m_pSchoolCombo->clear();
    m_pSchoolCombo->addItems(SortedTexts(m_schools));
}

void CAddEditEducationDlg::LoadMembers()
{
    SelectByPrefix(m_pYearCombo, m_year);
    SetTextFromStart(m_pCityEdit, m_city);
    SelectByPrefix(m_pStateCombo, m_state);
    // Cut to kZipLimit so a longer stored code still fits the edit's maximum length.
    SetTextFromStart(m_pZipEdit, m_zip.left(kZipLimit));
    // Stored countries may carry stray blanks around the name.
    SelectByPrefix(m_pCountryCombo, m_country.trimmed());
    ShowEditableText(m_pDegreeCombo, m_degree);
    ShowEditableText(m_pSchoolCombo, m_school);
}

void CAddEditEducationDlg::SaveMembers()
{
    // Takes the texts as shown, so a state left unchosen outside the United States is stored as
    // the placeholder text.
    m_year = m_pYearCombo->currentText();
    m_city = m_pCityEdit->text();
    m_state = m_pStateCombo->currentText();
    m_zip = m_pZipEdit->text();
    m_country = m_pCountryCombo->currentText();
    m_degree = m_pDegreeCombo->currentText();
    m_school = m_pSchoolCombo->currentText();
}

// The template's rows, top to bottom: year, degree, school, city with state
// and ZIP code, country; then OK and Cancel at the bottom right.
void CAddEditEducationDlg::CreateControls()
{
    m_pYearCombo = NewCombo(u"yearCombo"_s, kYearUnits, false);
    m_pYearCombo->setAccessibleName(LoadText(EText::YearName));
    m_pDegreeCombo = NewCombo(u"degreeCombo"_s, kNameUnits, true);
    m_pSchoolCombo = NewCombo(u"schoolCombo"_s, kNameUnits, true);
    m_pCityEdit = new QLineEdit(this);
    m_pCityEdit->setObjectName(u"cityEdit"_s);
    m_pCityEdit->setMinimumWidth(UnitsToPixels(kCityUnits));
    m_pStateCombo = NewCombo(u"stateCombo"_s, kStateUnits, false);
    m_pZipEdit = new QLineEdit(this);
    m_pZipEdit->setObjectName(u"zipEdit"_s);
    // The same limit applied when a stored ZIP code is shown.
    m_pZipEdit->setMaxLength(kZipLimit);
    m_pZipEdit->setFixedWidth(UnitsToPixels(kZipUnits));
    m_pCountryCombo = NewCombo(u"countryCombo"_s, kCountryUnits, false);

    auto* pGrid = new QGridLayout;
    AddFieldRow(pGrid, u"yearStar"_s, LoadText(EText::YearOfGraduationLabel), {m_pYearCombo});
    AddFieldRow(pGrid, u"degreeStar"_s, LoadText(EText::DegreeSubjectLabel), {m_pDegreeCombo});
    AddFieldRow(pGrid, u"schoolStar"_s, LoadText(EText::SchoolCollegeLabel), {m_pSchoolCombo});
    AddFieldRow(pGrid, u"cityStar"_s, LoadText(EText::ContactCityStateZip),
                {m_pCityEdit, m_pStateCombo, m_pZipEdit});
    AddFieldRow(pGrid, u"countryStar"_s, LoadText(EText::CountryLabel), {m_pCountryCombo});

    // Starts as Add; OnInitDialog replaces the text with m_okText.
    m_pOkButton = new QPushButton(LoadText(EText::AddButton), this);
    m_pOkButton->setObjectName(u"okButton"_s);
    // The default button, so Enter goes through OnOK.
    m_pOkButton->setDefault(true);
    m_pCancelButton = new QPushButton(LoadText(EText::CancelButton), this);
    m_pCancelButton->setObjectName(u"cancelButton"_s);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    for (QPushButton* pButton : {m_pOkButton, m_pCancelButton})
    {
        pButton->setMinimumWidth(UnitsToPixels(kButtonUnits));
        pButtons->addWidget(pButton);
    }
    // OK goes through the required-field check; Cancel closes at once with nothing saved.
    connect(m_pOkButton, &QPushButton::clicked, this, &CAddEditEducationDlg::OnOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CAddEditEducationDlg::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addLayout(pButtons);
    // The dialog takes its layout's size and cannot be resized.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// A red star and the label, right-aligned in the first column; the fields,
// left-aligned, in the second. The label names its first field, for screen
// readers.
void CAddEditEducationDlg::AddFieldRow(QGridLayout* pGrid, const QString& strStarName,
                                       const QString& strLabel, const QList<QWidget*>& fields)
{
    // Each call places its row below the rows already added.
    AddFormRow(pGrid, pGrid->rowCount(), NewRequiredStar(this, strStarName),
               new QLabel(strLabel, this), fields);
}

QComboBox* CAddEditEducationDlg::NewCombo(const QString& strName, int nWidthUnits, bool bEditable)
{
    auto* pCombo = new QComboBox(this);
    pCombo->setObjectName(strName);
    pCombo->setMinimumWidth(UnitsToPixels(nWidthUnits));
    if (bEditable)
    {
        pCombo->setEditable(true);
        // Typed text is never added to the list, so the list keeps only library entries.
        pCombo->setInsertPolicy(QComboBox::NoInsert);
        CompleteContaining(pCombo);
    }
    return pCombo;
}

// The template's sizes are in dialog units of the dialog's font.
int CAddEditEducationDlg::UnitsToPixels(int nUnits) const
{
    const QString strAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    // The average character width, rounded: an alphabet 364 pixels wide gives 364 / 26 = 14, then
    // (14 + 1) / 2 = 7 pixels.
    const int nBaseUnitX = (fontMetrics().horizontalAdvance(strAlphabet) / 26 + 1) / 2;
    return DialogUnitsToPixelsX(nUnits, nBaseUnitX);
}
