#include "editor/EducationPage.h"

#include "document/VitaforgeDoc.h"
#include "editor/AddEditEducationDlg.h"
#include "editor/ContactBlockLayout.h"
#include "editor/EducationPageLayout.h"
#include "editor/TitleRow.h"
#include "editor/controls/ExListBox.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The template's controls, in dialog units: left, top, width, height.
constexpr QRect kTitleLabelUnits(7, 10, 42, 8);
constexpr QRect kTitleComboUnits(52, 7, 174, 12);
constexpr QRect kAddUnits(7, 26, 50, 14);
constexpr QRect kEditUnits(61, 26, 50, 14);
constexpr QRect kDeleteUnits(115, 26, 50, 14);
constexpr QRect kUpUnits(352, 26, 16, 14);
constexpr QRect kDownUnits(372, 26, 16, 14);
constexpr QRect kListUnits(7, 44, 387, 180);
constexpr QSize kPageUnits(401, 231);

// The value of the text's leading decimal digits; 0 when it has none.
qint32 LeadingNumber(const QString& strText)
{
    qsizetype nDigits = 0;
    while (nDigits < strText.size() && strText[nDigits] >= u'0' && strText[nDigits] <= u'9')
        ++nDigits;
    return strText.left(nDigits).toInt();
}

QToolButton* MakeMoveButton(QWidget* pParent, const QString& strName, QStyle::StandardPixmap icon,
                            const QString& strTip)
{
    auto* pButton = new QToolButton(pParent);
    pButton->setObjectName(strName);
    pButton->setIcon(pParent->style()->standardIcon(icon));
    pButton->setToolTip(strTip);
    pButton->setAutoRaise(true);
    pButton->setEnabled(false);
    return pButton;
}

QPushButton* MakeTextButton(QWidget* pParent, const QString& strName, const QString& strText,
                            bool bEnabled)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(strName);
    pButton->setEnabled(bEnabled);
    pButton->setAutoDefault(false);
    return pButton;
}
} // namespace

CEducationPage::CEducationPage(QWidget* pParent)
    : CVitaforgePage(CSettings::Instance().GetEducationKey(), pParent),
      m_runDialog([](CAddEditEducationDlg& dlg) { return dlg.DoModal() == QDialog::Accepted; })
{
    setObjectName(u"EducationPage"_s);
    setWindowTitle(LoadString(IDS_TAB_EDUCATION));
    CreateControls();
    Connect();
}

bool CEducationPage::OnSetActive()
{
    if (!m_bLoaded)
        Load();
    return CVitaforgePage::OnSetActive();
}

bool CEducationPage::ReadSection(QString& strTitle, QList<CEducationItem>& items) const
{
    if (!m_bLoaded)
        return false;
    strTitle = m_pTitleCombo->currentText();
    items = m_items;
    return true;
}

QString CEducationPage::FormatEducationItem(const CEducationItem& item)
{
    const QString strState =
        item.State == LoadText(EText::NoSelection) ? QString() : item.State + u' ';
    return u"%1 %2, %3, %4, %5%6, %7"_s.arg(QString::number(item.Year), item.Degree, item.School,
                                            item.City, strState, item.Zip, item.Country);
}

void CEducationPage::OnAddItem()
{
    CAddEditEducationDlg dlg(this);
    if (!RunDialog(dlg, CEducationItem(), true))
        return;
    const CEducationItem item = ItemFromDialog(dlg);
    dlg.LearnDegreeAndSchool();
    m_items.append(item);
    m_pList->addItem(FormatEducationItem(item));
    SetModified();
    UpdateButtons();
}

void CEducationPage::OnEditItem()
{
    const int nIndex = m_pList->currentRow();
    if (nIndex < 0)
        return;
    CAddEditEducationDlg dlg(this);
    if (!RunDialog(dlg, m_items[nIndex], false))
        return;
    const CEducationItem item = ItemFromDialog(dlg);
    dlg.LearnDegreeAndSchool();
    m_items[nIndex] = item;
    delete m_pList->takeItem(nIndex);
    m_pList->insertItem(nIndex, FormatEducationItem(item));
    SetModified();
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
    SetModified();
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
    if (nIndex < 0 || nTarget < 0 || nTarget >= m_pList->count())
        return;
    QListWidgetItem* pLine = m_pList->takeItem(nIndex);
    m_pList->insertItem(nTarget, pLine);
    m_pList->setCurrentRow(nTarget);
    m_items.swapItemsAt(nIndex, nTarget);
    UpdateButtons();
    SetModified();
}

bool CEducationPage::RunDialog(CAddEditEducationDlg& dlg, const CEducationItem& item, bool bAdd)
{
    if (!bAdd)
    {
        dlg.m_caption = LoadText(EText::EditItemCaption);
        dlg.m_okText = LoadText(EText::SaveButton);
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
    m_items = m_pDoc->m_education.Items;
    FillSectionTitles(m_pTitleCombo, m_pDoc->GetSectionTitle(GetSectionKey()));
    QStringList lines;
    lines.reserve(m_items.size());
    for (const CEducationItem& item : m_items)
        lines.append(FormatEducationItem(item));
    FillListBox(m_pList, lines);
    m_pList->setFont(m_font);
    m_bLoaded = true;
    UpdateButtons();
}

// Edit and delete need a selected entry; up needs one above it, down one
// below it.
void CEducationPage::UpdateButtons()
{
    const int nSelected = m_pList->selectedItems().isEmpty() ? -1 : m_pList->currentRow();
    m_pEditButton->setEnabled(nSelected >= 0);
    m_pDeleteButton->setEnabled(nSelected >= 0);
    m_pUpButton->setEnabled(nSelected > 0);
    m_pDownButton->setEnabled(nSelected >= 0 && nSelected < m_pList->count() - 1);
}

void CEducationPage::resizeEvent(QResizeEvent* pEvent)
{
    CVitaforgePage::resizeEvent(pEvent);
    const CEducationPageLayout layout = CEducationPageLayout::Compute(
        width(), height(), m_pList->geometry(), m_pUpButton->geometry(), m_pDownButton->geometry());
    m_pList->setGeometry(layout.m_rcList);
    m_pUpButton->setGeometry(layout.m_rcUp);
    m_pDownButton->setGeometry(layout.m_rcDown);
}

// Enter in the list edits the selected entry; the key is taken either way,
// so it never reaches a default button.
bool CEducationPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pList || pEvent->type() != QEvent::KeyPress)
        return CVitaforgePage::eventFilter(pWatched, pEvent);
    const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
    if (nKey != Qt::Key_Return && nKey != Qt::Key_Enter)
        return CVitaforgePage::eventFilter(pWatched, pEvent);
    if (!m_pList->selectedItems().isEmpty())
        OnEditItem();
    return true;
}

void CEducationPage::CreateControls()
{
    m_pTitleLabel = new QLabel(LoadText(EText::SectionTitleLabel), this);
    m_pTitleLabel->setObjectName(u"titleLabel"_s);
    m_pTitleCombo = new QComboBox(this);
    m_pTitleCombo->setObjectName(u"titleCombo"_s);
    m_pTitleCombo->setEditable(true);
    m_pTitleCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pTitleLabel->setBuddy(m_pTitleCombo);
    m_pAddButton = MakeTextButton(this, u"addItemButton"_s, LoadText(EText::AddItemButton), true);
    m_pEditButton =
        MakeTextButton(this, u"editItemButton"_s, LoadText(EText::EditItemButton), false);
    m_pDeleteButton =
        MakeTextButton(this, u"deleteItemButton"_s, LoadText(EText::DeleteItemButton), false);
    m_pUpButton =
        MakeMoveButton(this, u"upButton"_s, QStyle::SP_ArrowUp, LoadText(EText::MoveItemUpTip));
    m_pDownButton = MakeMoveButton(this, u"downButton"_s, QStyle::SP_ArrowDown,
                                   LoadText(EText::MoveItemDownTip));
    m_pList = new CExListBox(this);
    m_pList->setObjectName(u"entryList"_s);
    m_pList->installEventFilter(this);
    PlaceTemplateControls();
}

// The controls start where the template puts them, converted from dialog
// units; resizing then stretches the list and moves the up and down buttons.
void CEducationPage::PlaceTemplateControls()
{
    const auto toPixels = [this](const QRect& rcUnits)
    {
        return QRect(UnitsToPixelsX(rcUnits.left()), UnitsToPixelsY(rcUnits.top()),
                     UnitsToPixelsX(rcUnits.width()), UnitsToPixelsY(rcUnits.height()));
    };
    const QList<std::pair<QWidget*, QRect>> places = {
        {m_pAddButton, kAddUnits}, {m_pEditButton, kEditUnits}, {m_pDeleteButton, kDeleteUnits},
        {m_pUpButton, kUpUnits},   {m_pDownButton, kDownUnits}, {m_pList, kListUnits},
    };
    for (const auto& [pWidget, rcUnits] : places)
        pWidget->setGeometry(toPixels(rcUnits));
    // The combo box keeps the height its style needs.
    QRect rcCombo = toPixels(kTitleComboUnits);
    rcCombo.setHeight(m_pTitleCombo->sizeHint().height());
    PlaceTitleRow(m_pTitleLabel, m_pTitleCombo, toPixels(kTitleLabelUnits), rcCombo);
    resize(UnitsToPixelsX(kPageUnits.width()), UnitsToPixelsY(kPageUnits.height()));
}

void CEducationPage::Connect()
{
    connect(m_pAddButton, &QPushButton::clicked, this, &CEducationPage::OnAddItem);
    connect(m_pEditButton, &QPushButton::clicked, this, &CEducationPage::OnEditItem);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CEducationPage::OnDeleteItem);
    connect(m_pUpButton, &QToolButton::clicked, this, &CEducationPage::OnMoveUp);
    connect(m_pDownButton, &QToolButton::clicked, this, &CEducationPage::OnMoveDown);
    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CEducationPage::UpdateButtons);
    // Only the user's choices count as changes, not the filling of the box.
    connect(m_pTitleCombo, &QComboBox::activated, this, &CEducationPage::SetModified);
    connect(m_pTitleCombo->lineEdit(), &QLineEdit::textEdited, this, &CEducationPage::SetModified);
}

int CEducationPage::UnitsToPixelsX(int nUnits) const
{
    const QString strAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    const int nBaseUnitX = (fontMetrics().horizontalAdvance(strAlphabet) / 26 + 1) / 2;
    return DialogUnitsToPixelsX(nUnits, nBaseUnitX);
}

int CEducationPage::UnitsToPixelsY(int nUnits) const
{
    return (nUnits * fontMetrics().height() + 4) / 8;
}
