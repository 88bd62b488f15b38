/*
 * Builds and runs a list-section page: a title combo, a suggestions list and a chosen list joined
 * by four move buttons, and an own-words box under them. The constructor creates the controls and
 * hands them to a CSuggestionListPair, which moves items, sets button states and lays everything
 * out. This page turns each user action into UpdateButtons followed by CommitChange, which gives a
 * CState snapshot of the title and both lists to a CUndoBaseline. The section is read from the
 * document on the first activation, and ReadSection reports nothing until then.
 */
#include "editor/ListBuilderPage.h"

#include "document/VitaforgeDoc.h"
#include "editor/EditTextStart.h"
#include "editor/FormRows.h"
#include "editor/ListPairButton.h"
#include "editor/OwnWordsBox.h"
#include "editor/OwnWordsLibrary.h"
#include "editor/TitleRow.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "product/Strings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace
{
QLabel* MakeListLabel(QWidget* pParent, const QString& strName, EText text)
{
    auto* pLabel = new QLabel(LoadText(text), pParent);
    pLabel->setObjectName(strName);
    // The pair's layout takes the labels' height from their size.
    pLabel->resize(pLabel->sizeHint());
    return pLabel;
}
} // namespace

CListBuilderPage::CListBuilderPage(const QString& strCaption, const QString& strSectionKey,
                                   bool bOneItemOnly, QWidget* pParent)
    : CVitaforgePage(strSectionKey, pParent)
{
    // The object name is built from the section key, so a key "skills" gives "skillsPage".
    setObjectName(strSectionKey + u"Page"_s);
    setWindowTitle(strCaption);
    CreateControls(bOneItemOnly);
    Connect();
}

void CListBuilderPage::CreateControls(bool bOneItemOnly)
{
    // The tab order and WirePair below use the title combo and label, so the title row is built
    // first.
    CreateSectionTitleRow(this, m_pTitleLabel, m_pTitleCombo);

    CreateLists(bOneItemOnly);
    CreateButtons();
    m_pOwnWords = new COwnWordsBox(this);
    // Tab follows the way an item takes: title, suggestions, the buttons
    // that move between the lists, the chosen items, their order buttons.
    setTabOrder(m_pTitleCombo, m_pSuggestions);
    setTabOrder(m_pSuggestions, m_pAddButton);
    setTabOrder(m_pAddButton, m_pRemoveButton);
    setTabOrder(m_pRemoveButton, m_pChosen);
    setTabOrder(m_pChosen, m_pUpButton);
    setTabOrder(m_pUpButton, m_pDownButton);
    setTabOrder(m_pDownButton, m_pOwnWords);
    // WirePair copies the control pointers into the pair, so it runs only after every control, the
    // own-words box included, exists.
    WirePair(bOneItemOnly);
}

void CListBuilderPage::CreateLists(bool bOneItemOnly)
{
    m_pSuggestionsLabel = MakeListLabel(this, u"suggestionsLabel"_s, EText::SuggestionsListLabel);
    m_pSuggestions = new COLEDragAndDropListBox(this);
    m_pSuggestions->setObjectName(u"suggestionList"_s);
    m_pChosenLabel = MakeListLabel(this, u"chosenLabel"_s, EText::ChosenListLabel);
    m_pChosen = new COLEDragAndDropListBox(this);
    m_pChosen->setObjectName(u"chosenList"_s);
    // The lists take their labels' text without the mnemonic "&" and the trailing colon as their
    // accessible names.
    m_pSuggestions->setAccessibleName(AccessibleLabelText(m_pSuggestionsLabel->text()));
    m_pChosen->setAccessibleName(AccessibleLabelText(m_pChosenLabel->text()));
    m_pChosen->SetSingleItem(bOneItemOnly);
    // With this policy the chosen list emits customContextMenuRequested, which Connect routes to
    // OnChosenMenuRequested.
    m_pChosen->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter see key presses in both lists before the lists handle them.
    for (COLEDragAndDropListBox* pList : {m_pSuggestions, m_pChosen})
        pList->installEventFilter(this);
}

void CListBuilderPage::CreateButtons()
{
    // Add points down and remove points up because the chosen list sits below the suggestions.
    m_pAddButton = NewListPairButton(this, u"addButton"_s, QStyle::SP_ArrowDown,
                                     LoadText(EText::AddToResumeName));
    m_pRemoveButton = NewListPairButton(this, u"removeButton"_s, QStyle::SP_ArrowUp,
                                        LoadText(EText::RemoveFromResumeName));
    m_pUpButton =
        NewListPairButton(this, u"upButton"_s, QStyle::SP_ArrowUp, LoadText(EText::MoveUpName));
    // NewListPairButton made the tooltip the accessible name; up and down replace it with their
    // longer tips and keep the short names.
    m_pUpButton->setToolTip(LoadText(EText::MoveItemUpTip));
    m_pDownButton = NewListPairButton(this, u"downButton"_s, QStyle::SP_ArrowDown,
                                      LoadText(EText::MoveDownName));
    m_pDownButton->setToolTip(LoadText(EText::MoveItemDownTip));
}

void CListBuilderPage::WirePair(bool bOneItemOnly)
{
    m_pair.m_pOwner = this;
    m_pair.m_pSuggestions = m_pSuggestions;
    m_pair.m_pChosen = m_pChosen;
    m_pair.m_pAddButton = m_pAddButton;
    m_pair.m_pRemoveButton = m_pRemoveButton;
    m_pair.m_pUpButton = m_pUpButton;
    m_pair.m_pDownButton = m_pDownButton;
    m_pair.m_pTitleLabel = m_pTitleLabel;
    m_pair.m_pTitleCombo = m_pTitleCombo;
    m_pair.m_pSuggestionsLabel = m_pSuggestionsLabel;
    m_pair.m_pChosenLabel = m_pChosenLabel;
    m_pair.m_pOwnWords = m_pOwnWords;
    m_pair.SpellCheckEditors();
    m_pair.m_bOneItemOnly = bOneItemOnly;
    // The title row is shown by default; SetShowTitle can hide it.
    m_pair.m_bShowTitle = true;
}

void CListBuilderPage::Connect()
{
    // changeBy makes one slot per move: it runs the pair's member function, refreshes the buttons,
    // then records the step. CommitChange runs after every click, whether or not anything moved.
    const auto changeBy = [this](void (CSuggestionListPair::*pMove)(), EText step)
    {
        return [this, pMove, step]
        {
            (m_pair.*pMove)();
            UpdateButtons();
            CommitChange(step);
        };
    };
    connect(m_pAddButton, &QToolButton::clicked, this,
            changeBy(&CSuggestionListPair::AddSelected, EText::StepAddItem));
    connect(m_pRemoveButton, &QToolButton::clicked, this,
            changeBy(&CSuggestionListPair::RemoveSelected, EText::StepRemoveItem));
    connect(m_pUpButton, &QToolButton::clicked, this,
            changeBy(&CSuggestionListPair::MoveUp, EText::StepMoveItem));
    connect(m_pDownButton, &QToolButton::clicked, this,
            changeBy(&CSuggestionListPair::MoveDown, EText::StepMoveItem));
    // A double click does what the button does: in the suggestions it adds, in the chosen list it
    // removes.
    connect(m_pSuggestions, &QListWidget::itemDoubleClicked, this,
            changeBy(&CSuggestionListPair::AddSelected, EText::StepAddItem));
    connect(m_pChosen, &QListWidget::itemDoubleClicked, this,
            changeBy(&CSuggestionListPair::RemoveSelected, EText::StepRemoveItem));

    for (COLEDragAndDropListBox* pList : {m_pSuggestions, m_pChosen})
    {
        connect(pList, &QListWidget::itemSelectionChanged, this, &CListBuilderPage::UpdateButtons);
        // A selection made by dragging arrives by its own signal, so both signals refresh the
        // buttons.
        connect(pList, &COLEDragAndDropListBox::SelectionChangedByDrag, this,
                &CListBuilderPage::UpdateButtons);
        // A drop in either list is recorded as a move step.
        connect(pList, &COLEDragAndDropListBox::ItemDropped, this,
                [this] { CommitChange(EText::StepMoveItem); });
    }
    // An item edited in place in the chosen list is its own step.
    connect(m_pChosen, &COLEDragAndDropListBox::ItemEdited, this,
            [this] { CommitChange(EText::StepEditItem); });
    connect(m_pChosen, &QWidget::customContextMenuRequested, this,
            &CListBuilderPage::OnChosenMenuRequested);
    connect(m_pOwnWords, &COwnWordsBox::AddRequested, this, &CListBuilderPage::OnAddOwnWords);
    // Only the user's choices count as changes, not the filling of the box;
    // typing the title is one step until something else changes.
    connect(m_pTitleCombo, &QComboBox::activated, this,
            [this] { CommitChange(EText::StepChangeTitle); });
    connect(m_pTitleCombo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { CommitChange(EText::StepChangeTitle, m_pTitleCombo); });
}

void CListBuilderPage::OnAddOwnWords()
{
    const QString strText = m_pOwnWords->Text();
    // Empty text, or an item the pair refuses, ends here. The box then keeps its text, nothing is
    // offered to the library, and no step is recorded.
    if (strText.isEmpty() || !m_pair.AddOwnItem(strText))
        return;
    if (m_pOwnWords->OfferInLibrary() && m_pDoc)
    {
        // Besides the library offer, the text is appended to the document's suggestions for this
        // section (operator[] creates that list if it is absent), so a later RefreshSuggestions
        // sees it.
        OfferInLibrary(m_pDoc->GetProfession(), GetSectionKey(), strText);
        m_pDoc->m_suggestions[GetSectionKey()].append(strText);
    }
    m_pOwnWords->Clear();
    UpdateButtons();
    CommitChange(EText::StepAddItem);
}

std::unique_ptr<QMenu> CListBuilderPage::ChosenMenu()
{
    // The callback runs after a menu action and does what a button click does: refresh the
    // buttons, then record the step.
    return m_pair.ChosenMenu(
        [this](EText step)
        {
            UpdateButtons();
            CommitChange(step);
        });
}

void CListBuilderPage::OnChosenMenuRequested(const QPoint& ptWhere)
{
    // A right-click on an item makes it the only selection, so the menu acts on it. On empty space
    // the selection stays as it was.
    if (QListWidgetItem* pItem = m_pChosen->itemAt(ptWhere))
        m_pChosen->setCurrentItem(pItem, QItemSelectionModel::ClearAndSelect);
    // The position is in viewport coordinates, so it is mapped from the viewport. The temporary
    // menu lives until exec returns.
    ChosenMenu()->exec(m_pChosen->viewport()->mapToGlobal(ptWhere));
}

CListBuilderPage::CState CListBuilderPage::CaptureState() const
{
    return {CurrentTitle(), ReadListBox(m_pSuggestions), ReadListBox(m_pChosen)};
}

void CListBuilderPage::RestoreState(const CState& state)
{
    // The title goes back only while the title row is shown, matching CurrentTitle, which reports
    // an empty title otherwise.
    if (m_pair.m_bShowTitle)
        SetEditTextFromStart(m_pTitleCombo, state.strTitle);
    FillListBox(m_pSuggestions, state.suggestions);
    FillListBox(m_pChosen, state.chosen);
    // The baseline becomes the restored state, so the next CommitChange records from it.
    m_baseline.Reset(state);
    UpdateButtons();
}

void CListBuilderPage::CommitChange(EText step, const void* pMergeKey)
{
    // The baseline receives the undo stack, the step's text, the current snapshot and RestoreState
    // as the way to put a snapshot back.
    m_baseline.Record(
        m_pUndoStack, LoadText(step), CaptureState(),
        [this](const CState& state) { RestoreState(state); }, pMergeKey);
    SetModified();
}

// The add button follows the suggestions' selection, the other three the
// chosen list's.
void CListBuilderPage::UpdateButtons()
{
    m_pAddButton->setEnabled(!m_pSuggestions->selectedItems().isEmpty());
    m_pair.UpdateChosenButtons();
}

bool CListBuilderPage::OnSetActive()
{
    // Load runs until it succeeds once; later activations keep the lists as the user left them.
    if (!m_bLoaded)
        Load();
    return true;
}

void CListBuilderPage::Load()
{
    // Without a document the page stays unloaded, so a later activation tries again.
    if (!m_pDoc)
        return;
    const QString& strKey = GetSectionKey();
    // A key missing from either map gives an empty list in the call below.
    const auto suggestions = m_pDoc->m_suggestions.find(strKey);
    const auto section = m_pDoc->m_listSections.find(strKey);
    // The font comes first: set on full lists, it would lay every item out
    // a second time.
    m_pSuggestions->setFont(m_font);
    m_pChosen->setFont(m_font);
    FillSuggestionLists(
        m_pDoc->GetSectionTitle(strKey),
        suggestions == m_pDoc->m_suggestions.end() ? QStringList() : suggestions->second,
        section == m_pDoc->m_listSections.end() ? QStringList() : section->second.Items,
        m_pTitleCombo, m_pSuggestions, m_pChosen);
    m_bLoaded = true;
    // The baseline starts at the loaded state, so loading never becomes an undo step.
    m_baseline.Reset(CaptureState());
    UpdateButtons();
}

void CListBuilderPage::RefreshSuggestions()
{
    if (!m_bLoaded || !m_pDoc)
        return;
    const auto suggestions = m_pDoc->m_suggestions.find(GetSectionKey());
    // The title and chosen items are read from the controls, not the document, so choices not yet
    // saved survive the refill.
    FillSuggestionLists(CurrentTitle(),
                        suggestions == m_pDoc->m_suggestions.end() ? QStringList()
                                                                   : suggestions->second,
                        ReadListBox(m_pChosen), m_pTitleCombo, m_pSuggestions, m_pChosen);
    // The library changed, not the résumé: no step.
    m_baseline.Reset(CaptureState());
    UpdateButtons();
}

bool CListBuilderPage::ReadSection(QString& strTitle, QStringList& items) const
{
    // Before the first Load there is nothing to report, and the outputs are not written.
    if (!m_bLoaded)
        return false;
    strTitle = CurrentTitle();
    items = ReadListBox(m_pChosen);
    return true;
}

QString CListBuilderPage::CurrentTitle() const
{
    return m_pair.m_bShowTitle ? m_pTitleCombo->currentText() : QString();
}

void CListBuilderPage::SetShowTitle(bool bShowTitle)
{
    m_pair.m_bShowTitle = bShowTitle;
    m_pTitleLabel->setVisible(bShowTitle);
    m_pTitleCombo->setVisible(bShowTitle);
    // Showing or hiding the title row changes the room for the lists, so the pair is laid out
    // again at the current size.
    m_pair.Layout(width(), height());
}

void CListBuilderPage::resizeEvent(QResizeEvent* pEvent)
{
    CVitaforgePage::resizeEvent(pEvent);
    m_pair.Layout(width(), height());
}

bool CListBuilderPage::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Only key presses in the two lists are examined; every other event goes to the base class.
    const bool bList = pWatched == m_pSuggestions || pWatched == m_pChosen;
    if (bList && pEvent->type() == QEvent::KeyPress &&
        HandleListKey(pWatched, *static_cast<QKeyEvent*>(pEvent)))
        return true;
    return CVitaforgePage::eventFilter(pWatched, pEvent);
}

// Enter in the suggestions moves the selected one down; in the chosen list it
// moves the selected one back up (CSuggestionListPair::HandleEnterKey). The
// chosen list also takes the keys of its buttons
// (CSuggestionListPair::HandleChosenKey). Returns whether the key was the
// page's.
bool CListBuilderPage::HandleListKey(QObject* pWatched, const QKeyEvent& event)
{
    bool bChanged = false;
    // Enter that changed nothing and Ctrl+Up or Ctrl+Down are recorded as moves unless a branch
    // below picks another step.
    EText step = EText::StepMoveItem;
    const CSuggestionListPair::EKeyResult enter = m_pair.HandleEnterKey(pWatched, event);
    if (enter != CSuggestionListPair::EKeyResult::NotHandled)
    {
        if (enter == CSuggestionListPair::EKeyResult::Changed)
            step = pWatched == m_pSuggestions ? EText::StepAddItem : EText::StepRemoveItem;
        // Enter counts as a change whatever it moved, as the button's click
        // does (also an add that a one-item page refused).
        bChanged = true;
    }
    else if (pWatched == m_pChosen)
    {
        const CSuggestionListPair::EKeyResult result = m_pair.HandleChosenKey(event);
        // A key the chosen list's buttons do not know goes back to the list for its normal
        // handling.
        if (result == CSuggestionListPair::EKeyResult::NotHandled)
            return false;
        // A key that is handled but changes nothing is still consumed, with no step recorded.
        bChanged = result == CSuggestionListPair::EKeyResult::Changed;
        // Delete is recorded as a removal; the other chosen-list keys stay moves.
        if (event.key() == Qt::Key_Delete)
            step = EText::StepRemoveItem;
    }
    else
        return false;
    if (bChanged)
    {
        UpdateButtons();
        CommitChange(step);
    }
    // Returning true stops the list from also acting on the key.
    return true;
}
