// The experience page's controls: the title row, the item buttons with the
// up and down buttons at the right, and the tree of jobs and duties below.
#include "editor/ExperiencePage.h"
#include "editor/ExperiencePageLayout.h"
#include "editor/TitleRow.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The template's places in pixels (its dialog units at the usual dialog
// font); the tree and the up and down buttons follow the page's size.
constexpr QRect kTitleLabelRect(10, 16, 66, 16);
constexpr QRect kTitleComboRect(78, 11, 261, 24);
constexpr int kButtonTop = 42;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonStep = 86;
constexpr int kItemButtonsLeft = 11;
constexpr QRect kUpRect(528, kButtonTop, 24, kButtonHeight);
constexpr QRect kDownRect(558, kButtonTop, 24, kButtonHeight);
constexpr QRect kTreeRect(11, 72, 583, 292);
} // namespace

void CExperiencePage::CreateControls()
{
    m_pTitleLabel = new QLabel(LoadText(EText::SectionTitleLabel), this);
    m_pTitleLabel->setObjectName(u"titleLabel"_s);
    m_pTitleCombo = new QComboBox(this);
    m_pTitleCombo->setObjectName(u"titleCombo"_s);
    m_pTitleCombo->setEditable(true);
    m_pTitleCombo->setInsertPolicy(QComboBox::NoInsert);
    PlaceTitleRow(m_pTitleLabel, m_pTitleCombo, kTitleLabelRect, kTitleComboRect);
    m_pTitleLabel->setBuddy(m_pTitleCombo);

    m_pAddButton = NewButton(u"addItemButton"_s, LoadText(EText::AddItemButton));
    m_pEditButton = NewButton(u"editItemButton"_s, LoadText(EText::EditItemButton));
    m_pDeleteButton = NewButton(u"deleteItemButton"_s, LoadText(EText::DeleteItemButton));
    m_pEditButton->setEnabled(false);
    m_pDeleteButton->setEnabled(false);
    m_pUpButton = NewMoveButton(u"upButton"_s, EText::MoveItemUpTip);
    m_pUpButton->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_pUpButton->setGeometry(kUpRect);
    m_pDownButton = NewMoveButton(u"downButton"_s, EText::MoveItemDownTip);
    m_pDownButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_pDownButton->setGeometry(kDownRect);

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(u"experienceTree"_s);
    m_pTree->setColumnCount(1);
    m_pTree->header()->hide();
    m_pTree->setRootIsDecorated(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setGeometry(kTreeRect);
}

// The three item buttons stand side by side from the left.
QPushButton* CExperiencePage::NewButton(const QString& strName, const QString& strText)
{
    const int nLeft = kItemButtonsLeft + kButtonStep * int(findChildren<QPushButton*>().size());
    auto* pButton = new QPushButton(strText, this);
    pButton->setObjectName(strName);
    pButton->setGeometry(nLeft, kButtonTop, kButtonWidth, kButtonHeight);
    return pButton;
}

QToolButton* CExperiencePage::NewMoveButton(const QString& strName, EText tip)
{
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(strName);
    pButton->setToolTip(LoadText(tip));
    pButton->setAutoRaise(true);
    pButton->setEnabled(false);
    return pButton;
}

void CExperiencePage::Connect()
{
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CExperiencePage::UpdateButtons);
    connect(m_pAddButton, &QPushButton::clicked, this, &CExperiencePage::OnAdd);
    connect(m_pEditButton, &QPushButton::clicked, this, &CExperiencePage::OnEdit);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CExperiencePage::OnDelete);
    connect(m_pUpButton, &QToolButton::clicked, this, &CExperiencePage::OnMoveUp);
    connect(m_pDownButton, &QToolButton::clicked, this, &CExperiencePage::OnMoveDown);
    // The user's choice of a title, or one typed in, is a change; filling
    // the box is not.
    connect(m_pTitleCombo, &QComboBox::activated, this, &CExperiencePage::SetModified);
    connect(m_pTitleCombo->lineEdit(), &QLineEdit::textEdited, this, &CExperiencePage::SetModified);
}

void CExperiencePage::resizeEvent(QResizeEvent* pEvent)
{
    CVitaforgePage::resizeEvent(pEvent);
    if (window()->isMinimized())
        return;
    const CExperiencePageLayout layout = CExperiencePageLayout::Compute(
        width(), height(), m_pTree->geometry(), m_pUpButton->geometry(), m_pDownButton->geometry());
    m_pTree->setGeometry(layout.m_rcTree);
    m_pUpButton->setGeometry(layout.m_rcUp);
    m_pDownButton->setGeometry(layout.m_rcDown);
}
