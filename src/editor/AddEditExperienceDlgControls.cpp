// The experience dialog's controls: the dates and the place of the job in
// the upper group, the duty lists in the "Duties" group, OK and Cancel below.
#include "editor/AddEditExperienceDlg.h"
#include "editor/CountryList.h"
#include "editor/FormRows.h"
#include "editor/ListPairButton.h"
#include "editor/OwnWordsBox.h"
#include "editor/StateList.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "product/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Widths of the template's fields in pixels (its dialog units at the usual
// dialog font, one unit 1.5 pixels wide).
constexpr int kMonthWidth = 82;
constexpr int kYearWidth = 57;
constexpr int kWideFieldWidth = 243;
constexpr int kCityWidth = 186;
constexpr int kStateWidth = 60;
constexpr int kZipWidth = 60;
// The duty lists' panel, the "Duties" group less its frame.
constexpr int kDutyPanelWidth = 750;
// The lists and their buttons; CreateDuties adds the own-words box's height and kOwnWordsGap on
// top.
constexpr int kDutyPanelHeight = 360;
constexpr int kOwnWordsGap = 7; // between the chosen duties and the own-words box

// The label belongs to the dialog; the form row places it in the grid.
QLabel* NewLabel(QWidget* pParent, const QString& strName, const QString& strText)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(strName);
    return pLabel;
}

} // namespace

// The duty group gets the layout's spare height. SetFixedSize holds the dialog at its layout's
// size hint, so the user cannot resize it.
void CAddEditExperienceDlg::CreateControls()
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(CreateDatesAndPlace());
    pLayout->addWidget(CreateDuties(), 1);
    pLayout->addLayout(CreateButtonRow());
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

// Only a minimum width is set, so a list can grow past it when the layout gives it room.
QComboBox* CAddEditExperienceDlg::NewList(const QString& strName, int nMinWidth)
{
    auto* pCombo = new QComboBox(this);
    pCombo->setObjectName(strName);
    pCombo->setMinimumWidth(nMinWidth);
    return pCombo;
}

// Like NewList: the dialog owns the edit and the width is a minimum.
QLineEdit* CAddEditExperienceDlg::NewEdit(const QString& strName, int nMinWidth)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(strName);
    pEdit->setMinimumWidth(nMinWidth);
    return pEdit;
}

// Dates on the left, profession, position, company and place on the right,
// in the order the Tab key follows.
QWidget* CAddEditExperienceDlg::CreateDatesAndPlace()
{
    // The group has no title; the rows' labels name its fields.
    auto* pGroup = new QGroupBox(this);
    pGroup->setObjectName(u"jobGroup"_s);
    auto* pDates = new QGridLayout;
    m_pStartMonth = NewList(u"startMonthCombo"_s, kMonthWidth);
    m_pStartYear = NewList(u"startYearCombo"_s, kYearWidth);
    m_pStartMonth->setAccessibleName(LoadText(EText::StartMonthName));
    m_pStartYear->setAccessibleName(LoadText(EText::StartYearName));
    // The start date row carries a star, like every field on the right.
    AddFormRow(pDates, 0, NewRequiredStar(this, u"startDateStar"_s),
               NewLabel(this, u"startDateLabel"_s, LoadText(EText::StartDateLabel)),
               {m_pStartMonth, m_pStartYear});
    m_pCurrentCheck = new QCheckBox(LoadText(EText::CurrentEmployerLabel), this);
    m_pCurrentCheck->setObjectName(u"currentCheck"_s);
    // Right-to-left puts the check box's text to the left of its box, in line with the labels
    // above it.
    m_pCurrentCheck->setLayoutDirection(Qt::RightToLeft); // the text on the left
    // The check box spans two columns from column 0 and keeps to the left of them.
    pDates->addWidget(m_pCurrentCheck, 1, 0, 1, 2, Qt::AlignLeft);
    m_pEndMonth = NewList(u"endMonthCombo"_s, kMonthWidth);
    m_pEndYear = NewList(u"endYearCombo"_s, kYearWidth);
    m_pEndMonth->setAccessibleName(LoadText(EText::EndMonthName));
    m_pEndYear->setAccessibleName(LoadText(EText::EndYearName));
    // The end date row has no star.
    AddFormRow(pDates, 2, nullptr, NewLabel(this, u"endDateLabel"_s, LoadText(EText::EndDateLabel)),
               {m_pEndMonth, m_pEndYear});
    // Row 3 takes the spare height, so the three date rows stay at the top when the five rows on
    // the right make the group taller.
    pDates->setRowStretch(3, 1);

    auto* pPlace = new QGridLayout;
    m_pProfession = NewList(u"professionCombo"_s, kWideFieldWidth);
    AddFormRow(pPlace, 0, NewRequiredStar(this, u"professionStar"_s),
               NewLabel(this, u"professionLabel"_s, LoadText(EText::ProfessionLabel)),
               {m_pProfession});
    m_pPositionEdit = NewEdit(u"positionEdit"_s, kWideFieldWidth);
    AddFormRow(pPlace, 1, NewRequiredStar(this, u"positionStar"_s),
               NewLabel(this, u"positionLabel"_s, LoadText(EText::PositionLabel)),
               {m_pPositionEdit});
    m_pCompanyEdit = NewEdit(u"companyEdit"_s, kWideFieldWidth);
    AddFormRow(pPlace, 2, NewRequiredStar(this, u"companyStar"_s),
               NewLabel(this, u"companyLabel"_s, LoadText(EText::CompanyLabel)), {m_pCompanyEdit});
    m_pCityEdit = NewEdit(u"cityEdit"_s, kCityWidth);
    m_pStateCombo = NewList(u"stateCombo"_s, kStateWidth);
    // The state list is filled here, once, rather than in InitDialog.
    FillStateList(m_pStateCombo);
    m_pZipEdit = NewEdit(u"zipEdit"_s, kZipWidth);
    // City, state and ZIP code share one row behind a single star.
    AddFormRow(pPlace, 3, NewRequiredStar(this, u"cityStar"_s),
               NewLabel(this, u"cityStateZipLabel"_s, LoadText(EText::ContactCityStateZip)),
               {m_pCityEdit, m_pStateCombo, m_pZipEdit});
    m_pCountryCombo = NewList(u"countryCombo"_s, kWideFieldWidth);
    FillCountryList(m_pCountryCombo);
    AddFormRow(pPlace, 4, NewRequiredStar(this, u"countryStar"_s),
               NewLabel(this, u"countryLabel"_s, LoadText(EText::CountryLabel)), {m_pCountryCombo});

    // The stretch pushes the two grids to the group's opposite edges.
    auto* pRow = new QHBoxLayout(pGroup);
    pRow->addLayout(pDates);
    pRow->addStretch();
    pRow->addLayout(pPlace);
    return pGroup;
}

// The duty lists and their four buttons sit on a panel that the pair lays
// out whenever the panel's size changes.
QWidget* CAddEditExperienceDlg::CreateDuties()
{
    auto* pGroup = new QGroupBox(LoadText(EText::DutiesGroup), this);
    pGroup->setObjectName(u"dutiesGroup"_s);
    // The panel has no layout of its own; the pair positions its children whenever eventFilter
    // sees the panel resized.
    m_pDutyPanel = new QWidget(pGroup);
    m_pDutyPanel->setObjectName(u"dutyPanel"_s);
    m_pDutyPanel->setMinimumSize(kDutyPanelWidth, kDutyPanelHeight);
    m_pSuggestions = new COLEDragAndDropListBox(m_pDutyPanel);
    m_pSuggestions->setObjectName(u"suggestionList"_s);
    m_pAddButton = NewListPairButton(m_pDutyPanel, u"addButton"_s, QStyle::SP_ArrowDown,
                                     LoadText(EText::AddToResumeName));
    m_pRemoveButton = NewListPairButton(m_pDutyPanel, u"removeButton"_s, QStyle::SP_ArrowUp,
                                        LoadText(EText::RemoveFromResumeName));
    m_pChosen = new COLEDragAndDropListBox(m_pDutyPanel);
    m_pChosen->setObjectName(u"chosenList"_s);
    // The group box's title is the lists' only caption; each says its part.
    m_pSuggestions->setAccessibleName(LoadText(EText::SuggestionsListLabel));
    m_pChosen->setAccessibleName(LoadText(EText::ChosenListLabel));
    m_pUpButton = NewListPairButton(m_pDutyPanel, u"upButton"_s, QStyle::SP_ArrowUp,
                                    LoadText(EText::MoveUpName));
    m_pUpButton->setToolTip(LoadText(EText::MoveItemUpTip));
    m_pDownButton = NewListPairButton(m_pDutyPanel, u"downButton"_s, QStyle::SP_ArrowDown,
                                      LoadText(EText::MoveDownName));
    m_pDownButton->setToolTip(LoadText(EText::MoveItemDownTip));
    m_pOwnWords = new COwnWordsBox(m_pDutyPanel);
    // The box takes its room below the lists, which keep theirs.
    m_pDutyPanel->setMinimumHeight(kDutyPanelHeight + m_pOwnWords->height() + kOwnWordsGap);
    // A custom policy makes a right-click emit customContextMenuRequested, which Connect sends to
    // OnChosenMenuRequested.
    m_pChosen->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* pLayout = new QVBoxLayout(pGroup);
    // Zero margins let the panel fill the group's inside.
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pDutyPanel);

    // Every widget pointer is handed to the pair before SpellCheckEditors, the first of its
    // methods to run.
    m_dutyPair.m_pOwner = m_pDutyPanel;
    m_dutyPair.m_pSuggestions = m_pSuggestions;
    m_dutyPair.m_pChosen = m_pChosen;
    m_dutyPair.m_pAddButton = m_pAddButton;
    m_dutyPair.m_pRemoveButton = m_pRemoveButton;
    m_dutyPair.m_pUpButton = m_pUpButton;
    m_dutyPair.m_pDownButton = m_pDownButton;
    m_dutyPair.m_pOwnWords = m_pOwnWords;
    m_dutyPair.SpellCheckEditors();
    // The chosen list may hold many duties, and the pair shows no title of its own.
    m_dutyPair.m_bOneItemOnly = false;
    m_dutyPair.m_bShowTitle = false;
    // The panel's resize events come to eventFilter, which has the pair lay out the panel.
    m_pDutyPanel->installEventFilter(this);
    // Enter in either list, and the keys of the order and remove buttons.
    m_pSuggestions->installEventFilter(this);
    m_pChosen->installEventFilter(this);
    return pGroup;
}

QLayout* CAddEditExperienceDlg::CreateButtonRow()
{
    // m_okText still holds the default "Add" text here; InitDialog replaces it with the caller's
    // text.
    m_pOkButton = new QPushButton(m_okText, this);
    m_pOkButton->setObjectName(u"okButton"_s);
    // As the default button OK takes Enter, which is why eventFilter keeps Enter in the duty lists
    // away from it.
    m_pOkButton->setDefault(true);
    m_pCancelButton = new QPushButton(LoadText(EText::CancelButton), this);
    m_pCancelButton->setObjectName(u"cancelButton"_s);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    pRow->addWidget(m_pOkButton);
    pRow->addWidget(m_pCancelButton);
    return pRow;
}

void CAddEditExperienceDlg::Connect()
{
    // clicked comes only from the user, not from setChecked, which is why LoadMembers calls
    // OnCurrentClicked itself.
    connect(m_pCurrentCheck, &QCheckBox::clicked, this, &CAddEditExperienceDlg::OnCurrentClicked);
    // currentIndexChanged also fires on changes made in code, which is why LoadProfessions and
    // LoadMembers block the list's signals.
    connect(m_pProfession, &QComboBox::currentIndexChanged, this,
            &CAddEditExperienceDlg::OnProfessionChanged);
    connect(m_pSuggestions, &QListWidget::itemSelectionChanged, this,
            &CAddEditExperienceDlg::UpdateAddButton);
    connect(m_pChosen, &QListWidget::itemSelectionChanged, this,
            [this] { m_dutyPair.UpdateChosenButtons(); });
    // A drag changes the lists' selections too, so both the add button and the chosen list's
    // buttons are updated after one.
    for (COLEDragAndDropListBox* pList : {m_pSuggestions, m_pChosen})
        connect(pList, &COLEDragAndDropListBox::SelectionChangedByDrag, this,
                [this]
                {
                    UpdateAddButton();
                    m_dutyPair.UpdateChosenButtons();
                });
    // run turns a pair method into a slot; run(&CSuggestionListPair::MoveUp) gives a lambda that
    // calls m_dutyPair.MoveUp().
    const auto run = [this](void (CSuggestionListPair::*pMove)())
    { return [this, pMove] { (m_dutyPair.*pMove)(); }; };
    connect(m_pAddButton, &QToolButton::clicked, this, run(&CSuggestionListPair::AddSelected));
    connect(m_pRemoveButton, &QToolButton::clicked, this,
            run(&CSuggestionListPair::RemoveSelected));
    connect(m_pUpButton, &QToolButton::clicked, this, run(&CSuggestionListPair::MoveUp));
    connect(m_pDownButton, &QToolButton::clicked, this, run(&CSuggestionListPair::MoveDown));
    // A double-click adds a suggestion or removes a chosen duty, the same as the add and remove
    // buttons.
    connect(m_pSuggestions, &QListWidget::itemDoubleClicked, this,
            run(&CSuggestionListPair::AddSelected));
    connect(m_pChosen, &QListWidget::itemDoubleClicked, this,
            run(&CSuggestionListPair::RemoveSelected));
    connect(m_pOwnWords, &COwnWordsBox::AddRequested, this, &CAddEditExperienceDlg::OnAddOwnDuty);
    connect(m_pChosen, &QWidget::customContextMenuRequested, this,
            &CAddEditExperienceDlg::OnChosenMenuRequested);
    // OK goes through OnOK so that the required fields are checked before accept; Cancel rejects
    // at once and leaves the members untouched.
    connect(m_pOkButton, &QPushButton::clicked, this, &CAddEditExperienceDlg::OnOK);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CAddEditExperienceDlg::reject);
}
