// The profession editor's menu, controls and their arrangement.

#include "app/CommandIcon.h"
#include "app/DrawnIcons.h"
#include "app/ProfessionEditorDlg.h"
#include "app/ProfessionEditorLayout.h"
#include "product/Strings.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A menu command with its item text (the shortcut named after a tab shows
// beside it); shortcut, when given, is the key that runs it.
QAction* AddCommand(QMenu* pMenu, int nCommand, const QKeySequence& shortcut = {})
{
    // The object name is "command" followed by the number, so each action can be found by name. An
    // empty shortcut leaves the action without one.
    QAction* pAction = pMenu->addAction(LoadMenuText(nCommand));
    pAction->setObjectName(u"command%1"_s.arg(nCommand));
    if (!shortcut.isEmpty())
        pAction->setShortcut(shortcut);
    return pAction;
}

QPushButton* MakeButton(EText text, const QString& strName, QWidget* pParent)
{
    auto* pButton = new QPushButton(LoadText(text), pParent);
    pButton->setObjectName(strName);
    // Enter in a list or the filter must not press a button (Close would
    // close the window).
    pButton->setAutoDefault(false);
    return pButton;
}
} // namespace

void CProfessionEditorDlg::CreateMenus()
{
    // The menu bar goes into the dialog's top-level vertical layout, created at the end of this
    // method. CreateControls adds its client widget through layout(), so this method must run
    // first.
    auto* pMenuBar = new QMenuBar(this);
    QMenu* pFile = pMenuBar->addMenu(LoadText(EText::MenuFile));
    // The same pictures as the main window's commands.
    const QStyle* pStyle = style();
    QAction* pNew = AddCommand(pFile, ID_EDITOR_FILE_NEW, QKeySequence::New);
    pNew->setIcon(CommandIcon(u"document-new"_s, NewDocumentIcon()));
    connect(pNew, &QAction::triggered, this, &CProfessionEditorDlg::OnFileNew);
    QAction* pOpen = AddCommand(pFile, ID_EDITOR_FILE_OPEN, QKeySequence::Open);
    pOpen->setIcon(CommandIcon(u"document-open"_s, OpenFolderIcon()));
    connect(pOpen, &QAction::triggered, this, &CProfessionEditorDlg::OnFileOpen);
    pFile->addSeparator();
    // Save and Save As are kept as members because SetModified and RefreshAll enable and disable
    // them.
    m_pSaveAction = AddCommand(pFile, ID_EDITOR_FILE_SAVE, QKeySequence::Save);
    m_pSaveAction->setIcon(
        CommandIcon(u"document-save"_s, pStyle->standardIcon(QStyle::SP_DialogSaveButton)));
    connect(m_pSaveAction, &QAction::triggered, this, &CProfessionEditorDlg::SaveCurrent);
    m_pSaveAsAction = AddCommand(pFile, ID_EDITOR_FILE_SAVE_AS);
    connect(m_pSaveAsAction, &QAction::triggered, this, &CProfessionEditorDlg::SaveAs);
    pFile->addSeparator();
    connect(AddCommand(pFile, ID_EDITOR_FILE_EXIT), &QAction::triggered, this,
            &CProfessionEditorDlg::close);
    // Nothing has been modified yet, so both start disabled.
    m_pSaveAction->setEnabled(false);
    m_pSaveAsAction->setEnabled(false);

    // The items box handles Ctrl+X, Ctrl+C, Ctrl+V and Del itself; the menu
    // items name those keys and do the same from the menu.
    m_pEditMenu = pMenuBar->addMenu(LoadText(EText::EditMenu));
    // No shortcut is set on these four, so the key presses go to the items box rather than to
    // these actions.
    m_pCutAction = AddCommand(m_pEditMenu, ID_EDITOR_EDIT_CUT);
    m_pCopyAction = AddCommand(m_pEditMenu, ID_EDITOR_EDIT_COPY);
    m_pPasteAction = AddCommand(m_pEditMenu, ID_EDITOR_EDIT_PASTE);
    m_pDeleteAction = AddCommand(m_pEditMenu, ID_EDITOR_EDIT_DELETE);
    m_pCutAction->setIcon(QIcon::fromTheme(u"edit-cut"_s));
    m_pCopyAction->setIcon(QIcon::fromTheme(u"edit-copy"_s));
    m_pPasteAction->setIcon(QIcon::fromTheme(u"edit-paste"_s));
    connect(m_pCutAction, &QAction::triggered, this, [this] { m_pItemsEdit->cut(); });
    connect(m_pCopyAction, &QAction::triggered, this, [this] { m_pItemsEdit->copy(); });
    connect(m_pPasteAction, &QAction::triggered, this, [this] { m_pItemsEdit->paste(); });
    // Delete removes only the selection; UpdateEditCommands disables it when there is none.
    connect(m_pDeleteAction, &QAction::triggered, this,
            [this] { m_pItemsEdit->textCursor().removeSelectedText(); });
    // The enabled states are worked out each time the Edit menu opens, not kept in step with the
    // selection.
    connect(m_pEditMenu, &QMenu::aboutToShow, this, &CProfessionEditorDlg::UpdateEditCommands);

    auto* pLayout = new QVBoxLayout(this);
    // Zero margins let the menu bar run edge to edge; the controls get their margins from the
    // positions set in CreateControls.
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setMenuBar(pMenuBar);
}

void CProfessionEditorDlg::UpdateEditCommands()
{
    // Cut and Delete also need an enabled box, and the box is disabled while no section is chosen.
    // Copy needs only a selection. Paste needs an enabled box and text on the clipboard.
    const bool bSelection = m_pItemsEdit->textCursor().hasSelection();
    m_pCutAction->setEnabled(bSelection && m_pItemsEdit->isEnabled());
    m_pCopyAction->setEnabled(bSelection);
    m_pDeleteAction->setEnabled(bSelection && m_pItemsEdit->isEnabled());
    const QMimeData* pClipboard = QApplication::clipboard()->mimeData();
    m_pPasteAction->setEnabled(m_pItemsEdit->isEnabled() && pClipboard && pClipboard->hasText());
}

void CProfessionEditorDlg::CreateControls()
{
    // Every control sits on this one client widget below the menu bar. The controls inside it are
    // placed by hand, not by a layout.
    m_pClient = new QWidget(this);
    layout()->addWidget(m_pClient);
    // Widths are counted in average characters so they follow the font.
    const int nChar = fontMetrics().averageCharWidth();

    m_pProfessionGroup = new QGroupBox(LoadText(EText::ProfessionGroup), m_pClient);
    m_pFilterEdit = new QLineEdit(m_pProfessionGroup);
    m_pFilterEdit->setObjectName(u"professionFilterEdit"_s);
    m_pFilterEdit->setPlaceholderText(LoadText(EText::ProfessionFilterHint));
    m_pFilterEdit->setAccessibleName(LoadText(EText::ProfessionFilterHint));
    m_pFilterEdit->setClearButtonEnabled(true);
    connect(m_pFilterEdit, &QLineEdit::textChanged, this, &CProfessionEditorDlg::ApplyFilter);
    m_pProfessionCombo = new QComboBox(m_pProfessionGroup);
    m_pProfessionCombo->setObjectName(u"professionCombo"_s);
    m_pProfessionCombo->setAccessibleName(LoadText(EText::ProfessionGroup));
    m_pProfessionCombo->setFixedWidth(nChar * 44);
    m_pProfessionCombo->setMaxVisibleItems(20);
    // Enter in the filter moves focus to the list, so a profession can be reached from the
    // keyboard.
    connect(m_pFilterEdit, &QLineEdit::returnPressed, m_pProfessionCombo,
            qOverload<>(&QWidget::setFocus));
    // Every unblocked index change runs OnProfessionChanged, which first stores the items of the
    // section being left. Code that refills the list blocks this signal.
    connect(m_pProfessionCombo, &QComboBox::currentIndexChanged, this,
            &CProfessionEditorDlg::OnProfessionChanged);
    m_pAddNewButton =
        MakeButton(EText::AddNewProfessionButton, u"addNewButton"_s, m_pProfessionGroup);
    connect(m_pAddNewButton, &QPushButton::clicked, this, &CProfessionEditorDlg::OnAddNew);
    m_pRemoveButton =
        MakeButton(EText::RemoveProfessionButton, u"removeButton"_s, m_pProfessionGroup);
    // Stays disabled until ChangeProfessionFromStep2 sees a chosen profession other than the
    // résumé's own.
    m_pRemoveButton->setEnabled(false);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CProfessionEditorDlg::OnRemove);
    auto* pProfessionLayout = new QGridLayout(m_pProfessionGroup);
    // The filter spans the list and its buttons: room for its hint.
    pProfessionLayout->addWidget(m_pFilterEdit, 0, 0, 1, 3);
    pProfessionLayout->addWidget(m_pProfessionCombo, 1, 0);
    pProfessionLayout->addWidget(m_pAddNewButton, 1, 1);
    pProfessionLayout->addWidget(m_pRemoveButton, 1, 2);
    // The empty fourth column takes the spare width, so the list and its buttons keep their sizes
    // at the left.
    pProfessionLayout->setColumnStretch(3, 1);

    m_pSectionGroup = new QGroupBox(LoadText(EText::SectionGroup), m_pClient);
    m_pSectionCombo = new QComboBox(m_pSectionGroup);
    m_pSectionCombo->setObjectName(u"sectionCombo"_s);
    m_pSectionCombo->setAccessibleName(LoadText(EText::SectionGroup));
    m_pSectionCombo->setFixedWidth(nChar * 24);
    connect(m_pSectionCombo, &QComboBox::currentIndexChanged, this,
            &CProfessionEditorDlg::OnSectionChanged);
    auto* pSectionLayout = new QHBoxLayout(m_pSectionGroup);
    pSectionLayout->addWidget(m_pSectionCombo);
    pSectionLayout->addStretch();

    m_pItemsGroup = new QGroupBox(LoadText(EText::ItemsGroup), m_pClient);
    m_pItemsEdit = new QPlainTextEdit(m_pItemsGroup);
    m_pItemsEdit->setObjectName(u"itemsEdit"_s);
    m_pItemsEdit->setAccessibleName(LoadText(EText::ItemsGroup));
    m_pItemsEdit->setTabChangesFocus(true); // Tab leaves the box; Enter makes a new line
    m_pItemsEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Stays disabled until a section is chosen; Cut, Paste and Delete follow this state.
    m_pItemsEdit->setEnabled(false);
    // This signal also fires for changes made in code; OnItemsChanged ignores those made while
    // ShowItems sets m_bFilling.
    connect(m_pItemsEdit, &QPlainTextEdit::textChanged, this,
            &CProfessionEditorDlg::OnItemsChanged);

    m_pCloseButton = MakeButton(EText::CloseButton, u"closeButton"_s, m_pClient);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CProfessionEditorDlg::close);

    // The first arrangement; resizing stretches it.
    const int nMargin = kEditorMargin;
    const int nGap = 7;
    // Every group is at least 300 pixels wide; a wider size hint wins.
    const int nWidth = qMax(m_pProfessionGroup->sizeHint().width(), 300);
    m_pProfessionGroup->setGeometry(nMargin, nGap, nWidth, m_pProfessionGroup->sizeHint().height());
    // bottom() is the group's last pixel row, so +1 gives the row below it, then the gap is added.
    // For example, a group at y 7 with height 60 has bottom 66, and the next group starts at 66 +
    // 1 + 7 = 74.
    m_pSectionGroup->setGeometry(nMargin, m_pProfessionGroup->geometry().bottom() + 1 + nGap,
                                 nWidth, m_pSectionGroup->sizeHint().height());
    // Close is at least twelve average characters wide, e.g. 84 pixels at 7 pixels per character.
    // Its position is left to ArrangeControls.
    const QSize close = m_pCloseButton->sizeHint().expandedTo(QSize(nChar * 12, 0));
    m_pCloseButton->resize(close);
    const int nItemsTop = m_pSectionGroup->geometry().bottom() + 1 + nGap;
    m_pItemsGroup->setGeometry(nMargin, nItemsTop, nWidth, 160);
    // The items box starts below the group's title: one text line plus 6 pixels.
    const int nTitle = m_pItemsGroup->fontMetrics().height() + 6;
    m_pItemsEdit->setGeometry(kItemsBoxMargin, nTitle, nWidth - 2 * kItemsBoxMargin, 100);
    // The minimum leaves room for the groups, a 100-pixel items box, the Close button and a margin
    // on each side. For example, a 300-pixel group needs 300 plus two margins of width.
    m_pClient->setMinimumSize(nWidth + 2 * nMargin, nItemsTop + 100 + close.height() + 2 * nMargin);
    // From here on, every resize of the client runs ArrangeControls through eventFilter.
    m_pClient->installEventFilter(this);
}

bool CProfessionEditorDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pClient && pEvent->type() == QEvent::Resize)
        ArrangeControls();
    // The event is passed on, not consumed, so the client still handles its own resize.
    return QDialog::eventFilter(pWatched, pEvent);
}

void CProfessionEditorDlg::ArrangeControls()
{
    // A minimized window keeps its size here, so it is arranged too: skipping
    // it would leave the pieces where they were when it is shown again.
    if (m_pClient->size().isEmpty())
        return;
    // ArrangeProfessionEditor takes the new client size and the current rectangles of all five
    // pieces, and returns their new rectangles, which are applied together below.
    const CProfessionEditorLayout arranged = ArrangeProfessionEditor(
        m_pClient->size(),
        {m_pProfessionGroup->geometry(), m_pSectionGroup->geometry(), m_pItemsGroup->geometry(),
         m_pItemsEdit->geometry(), m_pCloseButton->geometry()});
    m_pProfessionGroup->setGeometry(arranged.profession);
    m_pSectionGroup->setGeometry(arranged.section);
    m_pItemsGroup->setGeometry(arranged.items);
    m_pItemsEdit->setGeometry(arranged.itemsBox);
    m_pCloseButton->setGeometry(arranged.close);
}
