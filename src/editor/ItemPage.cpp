/*
 * Builds the shared frame of an item page and keeps its view and move buttons fitted to the page.
 * CreateFrame makes the title row, lays the three text buttons left to right from fixed positions,
 * adds the two move buttons, then takes the given view and sizes the page. After that, resizeEvent
 * hands the current geometries to CItemPageLayout::Compute and applies the rectangles it returns.
 * Until CreateFrame has set m_pView, resizeEvent lays nothing out. Title edits reach the undo
 * history through the subclass's CommitChange.
 */
#include "editor/ItemPage.h"

#include "editor/FormRows.h"
#include "editor/ItemPageLayout.h"
#include "editor/TitleRow.h"
#include "editor/controls/StandardIcon.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Where the controls start, in pixels at the usual dialog font; the view and
// the up and down buttons then follow the page's size.
constexpr int kButtonTop = 42;
constexpr int kButtonHeight = 24;
constexpr int kButtonMinWidth = 80;
constexpr int kButtonGap = 6;
// Left edge of "Add Item..."; each later text button starts kButtonGap pixels after the previous
// one's last pixel column.
constexpr int kItemButtonsLeft = 11;
// These rectangles are only starting values: on resize the move buttons keep their size and top,
// the view its left and top, and their other edges come from CItemPageLayout.
constexpr QRect kUpRect(528, kButtonTop, 24, kButtonHeight);
constexpr QRect kDownRect(558, kButtonTop, 24, kButtonHeight);
constexpr QRect kViewRect(11, 72, 583, 292);
// The starting view ends 11 pixels from this size's right and bottom edges (11 + 583 = 594 = 605 −
// 11, 72 + 292 = 364 = 375 − 11), the margins CItemPageLayout keeps.
constexpr QSize kPageSize(605, 375);
} // namespace

CItemPage::CItemPage(const QString& strSectionKey, QWidget* pParent)
    : CVitaforgePage(strSectionKey, pParent)
{
}

void CItemPage::CreateFrame(QWidget* pView)
{
    // The page's tab names its list of items for screen readers.
    pView->setAccessibleName(AccessibleLabelText(windowTitle()));
    // The connects at the end dereference m_pTitleCombo, so the title row is created first.
    CreateSectionTitleRow(this, m_pTitleLabel, m_pTitleCombo);

    m_pAddButton =
        NewItemButton(u"addItemButton"_s, LoadText(EText::AddItemButton), kItemButtonsLeft);
    // right() is the button's last pixel column, so +1 is the first free one. For example, Add at
    // left 11 and width 80 has right() 90, so Edit starts at 91 + 6 = 97.
    m_pEditButton = NewItemButton(u"editItemButton"_s, LoadText(EText::EditItemButton),
                                  m_pAddButton->geometry().right() + 1 + kButtonGap);
    m_pDeleteButton = NewItemButton(u"deleteItemButton"_s, LoadText(EText::DeleteItemButton),
                                    m_pEditButton->geometry().right() + 1 + kButtonGap);
    m_pEditButton->setEnabled(false);
    m_pDeleteButton->setEnabled(false);
    m_pUpButton = NewMoveButton(u"upButton"_s, true);
    m_pUpButton->setGeometry(kUpRect);
    m_pDownButton = NewMoveButton(u"downButton"_s, false);
    m_pDownButton->setGeometry(kDownRect);

    // resizeEvent checks only m_pView before it touches the move buttons, so both buttons exist
    // before the view is stored.
    m_pView = pView;
    m_pView->setGeometry(kViewRect);
    resize(kPageSize);

    // The user's choice of a title, or one typed in, is a change; filling
    // the box is not.
    connect(m_pTitleCombo, &QComboBox::activated, this,
            [this] { CommitChange(EText::StepChangeTitle); });
    // textEdited fires only for typing, not for text set by code. With the combo as merge key, a
    // run of keystrokes becomes one undo step.
    connect(m_pTitleCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { CommitChange(EText::StepChangeTitle, m_pTitleCombo); });
}

// A text button as wide as its text needs, never narrower than the others.
QPushButton* CItemPage::NewItemButton(const QString& strName, const QString& strText, int nLeft)
{
    auto* pButton = new QPushButton(strText, this);
    pButton->setObjectName(strName);
    // The button is not auto-default, so taking the focus inside a dialog does not make it the
    // button that Enter presses.
    pButton->setAutoDefault(false);
    // The width comes from the button's size hint for its text, with a floor of 80. A hint of 64
    // gives 80; a hint of 95 gives 95.
    const int nWidth = std::max(kButtonMinWidth, pButton->sizeHint().width());
    pButton->setGeometry(nLeft, kButtonTop, nWidth, kButtonHeight);
    return pButton;
}

QToolButton* CItemPage::NewMoveButton(const QString& strName, bool bUp)
{
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(strName);
    // The arrow icons come from the page's own style.
    pButton->setIcon(StandardIcon(style(), bUp ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
    pButton->setToolTip(LoadText(bUp ? EText::MoveItemUpTip : EText::MoveItemDownTip));
    pButton->setAccessibleName(LoadText(bUp ? EText::MoveUpName : EText::MoveDownName));
    pButton->setAutoRaise(true);
    pButton->setEnabled(false);
    return pButton;
}

void CItemPage::resizeEvent(QResizeEvent* pEvent)
{
    CVitaforgePage::resizeEvent(pEvent);
    // Nothing is laid out before CreateFrame has stored the view, nor while the window is
    // minimized.
    if (m_pView == nullptr || window()->isMinimized())
        return;
    // The current geometries go in so that the view keeps its left and top and the buttons keep
    // their size and top.
    const CItemPageLayout layout = CItemPageLayout::Compute(
        width(), height(), m_pView->geometry(), m_pUpButton->geometry(), m_pDownButton->geometry());
    m_pView->setGeometry(layout.m_rcView);
    m_pUpButton->setGeometry(layout.m_rcUp);
    m_pDownButton->setGeometry(layout.m_rcDown);
}
