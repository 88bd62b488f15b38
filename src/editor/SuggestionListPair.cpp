/*
 * Moves items between the suggestion list and the chosen list of a pair whose widgets the owner
 * supplies. Small helpers find the selected row, select one row, take an item out and find an
 * alphabetical place by binary search. Adding, removing and moving each change the lists and then
 * reselect a row and refresh the buttons. The keyboard handlers and the context menu call the same
 * methods under the same conditions as the buttons. Layout reads the widgets' sizes, has
 * CSuggestionPairLayout compute the rectangles and applies them.
 */
#include "editor/SuggestionListPair.h"

#include "editor/OwnWordsBox.h"
#include "editor/SuggestionPairLayout.h"
#include "editor/controls/OLEDragAndDropListBox.h"
#include "editor/spelling/SpellCheck.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

namespace
{
// Only the first selected item counts; -1 when nothing is selected.
int SelectedIndex(const QListWidget* pList)
{
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? -1 : pList->row(selected.first());
}

// Selects item nIndex alone; an index past the end leaves nothing selected.
void SelectIndex(QListWidget* pList, int nIndex)
{
    const bool bInRange = nIndex >= 0 && nIndex < pList->count();
    pList->setCurrentRow(bInRange ? nIndex : -1, QItemSelectionModel::ClearAndSelect);
}

// Takes item nIndex out of a list. When it is the current item, the list is
// left without one first: otherwise the view would choose a new current item
// in the middle of the removal and lay every item out for it, once more than
// the change needs.
QListWidgetItem* TakeItem(QListWidget* pList, int nIndex)
{
    if (pList->currentRow() == nIndex)
        pList->setCurrentRow(-1, QItemSelectionModel::Clear);
    return pList->takeItem(nIndex);
}

// Where a text goes in a list kept alphabetical ignoring case: after every
// item that is not greater, so that equal items stay in the order they came.
int SortedIndexFor(const QListWidget* pList, const QString& strText)
{
    // A binary search by hand: clang 14 cannot use libstdc++ 12's ranges
    // over std::views::iota, and the fuzz build uses that clang.
    int nLow = 0;
    // Example: items "apple", "Pear", "zebra" and text "pear": middle 1 compares equal, so nLow
    // becomes 2; middle 2 is greater, so nHigh becomes 2; the result 2 is after the existing
    // "Pear".
    int nHigh = pList->count();
    while (nLow < nHigh)
    {
        // Written this way so that nLow + nHigh is never formed and cannot overflow.
        const int nMiddle = nLow + (nHigh - nLow) / 2;
        if (QString::compare(strText, pList->item(nMiddle)->text(), Qt::CaseInsensitive) < 0)
            nHigh = nMiddle;
        else
            nLow = nMiddle + 1;
    }
    // An empty list gives 0.
    return nLow;
}
} // namespace

void CSuggestionListPair::AddSelected()
{
    // The one-item check comes before the selection check, so the message shows even with no
    // suggestion selected.
    if (m_bOneItemOnly && m_pChosen->count() > 0)
    {
        UserInterface().ShowMessage(IDS_ONLY_ONE_ITEM, EMessageIcon::Information);
        return;
    }
    const int nIndex = SelectedIndex(m_pSuggestions);
    if (nIndex < 0)
        return;
    m_pSuggestions->clearSelection();
    // The item object itself moves, so it keeps its data and flags at the end of the chosen list.
    m_pChosen->addItem(TakeItem(m_pSuggestions, nIndex));
    // Index nIndex now holds the suggestion that followed; when the last one was taken it is past
    // the end, nothing is selected and the add button is disabled below.
    SelectIndex(m_pSuggestions, nIndex);
    m_pAddButton->setEnabled(SelectedIndex(m_pSuggestions) >= 0);
}

void CSuggestionListPair::RemoveSelected()
{
    const int nIndex = SelectedIndex(m_pChosen);
    if (nIndex < 0)
        return;
    QListWidgetItem* pItem = TakeItem(m_pChosen, nIndex);
    // Its sorted place puts it after any suggestion with an equal text.
    m_pSuggestions->insertItem(SortedIndexFor(m_pSuggestions, pItem->text()), pItem);
    // As in AddSelected: removing the last chosen item leaves none selected, and
    // UpdateChosenButtons then disables remove, up and down.
    SelectIndex(m_pChosen, nIndex);
    UpdateChosenButtons();
}

void CSuggestionListPair::MoveUp()
{
    MoveChosen(-1);
}

void CSuggestionListPair::MoveDown()
{
    MoveChosen(+1);
}

void CSuggestionListPair::MoveChosen(int nStep)
{
    const int nIndex = SelectedIndex(m_pChosen);
    const int nTarget = nIndex + nStep;
    // No selection, or a step off either end, does nothing.
    if (nIndex < 0 || nTarget < 0 || nTarget >= m_pChosen->count())
        return;
    // One move of one row: the item keeps its selection, and the list lays
    // its items out once. A row moved down goes before the row after its
    // neighbour.
    m_pChosen->model()->moveRow(QModelIndex(), nIndex, QModelIndex(),
                                nStep > 0 ? nTarget + 1 : nTarget);
    // Either way the item ends at nTarget: row 2 down passes destination 4 and lands at 3; row 2
    // up passes 1 and lands at 1.
    SelectIndex(m_pChosen, nTarget);
    m_pChosen->scrollToItem(m_pChosen->item(nTarget));
    UpdateChosenButtons();
}

bool CSuggestionListPair::AddOwnItem(const QString& strText)
{
    // False tells the caller that nothing was added.
    if (m_bOneItemOnly && m_pChosen->count() > 0)
    {
        UserInterface().ShowMessage(IDS_ONLY_ONE_ITEM, EMessageIcon::Information);
        return false;
    }
    // The text goes in as given, at the end; no equal item is looked for.
    m_pChosen->addItem(strText);
    SelectIndex(m_pChosen, m_pChosen->count() - 1);
    m_pChosen->scrollToBottom();
    UpdateChosenButtons();
    return true;
}

void CSuggestionListPair::EditSelected()
{
    const int nIndex = SelectedIndex(m_pChosen);
    if (nIndex >= 0)
        m_pChosen->EditItem(nIndex);
}

void CSuggestionListPair::SpellCheckEditors()
{
    // The chosen list is the connection's context, so the connection ends with it; editors that
    // are not QPlainTextEdit get no spell check.
    QObject::connect(m_pChosen, &COLEDragAndDropListBox::EditorCreated, m_pChosen,
                     [](QWidget* pEditor)
                     {
                         if (auto* pText = qobject_cast<QPlainTextEdit*>(pEditor))
                             AttachSpellCheck(pText);
                     });
}

std::unique_ptr<QMenu> CSuggestionListPair::ChosenMenu(const std::function<void(EText)>& onChanged)
{
    // Parented to the chosen list but owned by the returned pointer; deleting the menu also takes
    // it from its parent.
    auto pMenu = std::make_unique<QMenu>(m_pChosen);
    pMenu->setObjectName(QStringLiteral("chosenMenu"));
    // The enabled states come from the selection at the moment the menu is built.
    const int nSelected = SelectedIndex(m_pChosen);
    const auto add = [&](EText text, bool bEnabled, std::function<void()> run)
    {
        QAction* pAction = pMenu->addAction(LoadText(text));
        pAction->setEnabled(bEnabled);
        // The menu is the context, so the connections go with it.
        QObject::connect(pAction, &QAction::triggered, pMenu.get(), run);
        return pAction;
    };
    add(EText::EditItemCommand, nSelected >= 0, [this] { EditSelected(); })
        ->setShortcut(QKeySequence(Qt::Key_F2));
    pMenu->addSeparator();
    // Wraps a member method so that onChanged hears the step name after it runs; onChanged is
    // copied into each action, so the actions outlive the reference passed in.
    const auto changing = [this, onChanged](void (CSuggestionListPair::*pMove)(), EText step)
    {
        return [this, onChanged, pMove, step]
        {
            (this->*pMove)();
            onChanged(step);
        };
    };
    // The same conditions as UpdateChosenButtons and HandleChosenKey, so a disabled entry never
    // runs its method.
    add(EText::MoveUpCommand, nSelected > 0,
        changing(&CSuggestionListPair::MoveUp, EText::StepMoveItem));
    add(EText::MoveDownCommand, nSelected >= 0 && nSelected < m_pChosen->count() - 1,
        changing(&CSuggestionListPair::MoveDown, EText::StepMoveItem));
    add(EText::RemoveCommand, nSelected >= 0,
        changing(&CSuggestionListPair::RemoveSelected, EText::StepRemoveItem));
    return pMenu;
}

void CSuggestionListPair::UpdateChosenButtons()
{
    const int nSelected = SelectedIndex(m_pChosen);
    m_pRemoveButton->setEnabled(nSelected >= 0);
    m_pUpButton->setEnabled(nSelected > 0);
    // Example: three items with row 2 selected enable remove and up but not down.
    m_pDownButton->setEnabled(nSelected >= 0 && nSelected < m_pChosen->count() - 1);
}

CSuggestionListPair::EKeyResult CSuggestionListPair::HandleChosenKey(const QKeyEvent& event)
{
    // The keypad's arrows count as the arrows.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The modifiers must match exactly: Ctrl+Shift+Up is not the pair's key.
    const int nSelected = SelectedIndex(m_pChosen);
    const int nCount = m_pChosen->count();
    // A move that is not allowed is not called, yet the key counts as the pair's and returns
    // Unchanged.
    const auto run = [this](bool bAllowed, void (CSuggestionListPair::*pMove)())
    {
        if (!bAllowed)
            return EKeyResult::Unchanged;
        (this->*pMove)();
        return EKeyResult::Changed;
    };
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Up)
        return run(nSelected > 0, &CSuggestionListPair::MoveUp);
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Down)
        return run(nSelected >= 0 && nSelected < nCount - 1, &CSuggestionListPair::MoveDown);
    if (modifiers == Qt::NoModifier && event.key() == Qt::Key_Delete)
        return run(nSelected >= 0, &CSuggestionListPair::RemoveSelected);
    if (modifiers == Qt::NoModifier && event.key() == Qt::Key_F2)
    {
        EditSelected();
        // Unchanged whether or not an item was selected.
        return EKeyResult::Unchanged;
    }
    return EKeyResult::NotHandled;
}

CSuggestionListPair::EKeyResult CSuggestionListPair::HandleEnterKey(const QObject* pList,
                                                                    const QKeyEvent& event)
{
    const bool bEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const bool bSuggestions = pList == m_pSuggestions;
    // Other keys, and Enter in any other list, are left to the list.
    if (!bEnter || (!bSuggestions && pList != m_pChosen))
        return EKeyResult::NotHandled;
    // With nothing selected Enter is still taken, so it never reaches a dialog's default button.
    if (SelectedIndex(bSuggestions ? m_pSuggestions : m_pChosen) < 0)
        return EKeyResult::Unchanged;
    // Adding raises the count and removing lowers it; an add that a one-item list refuses leaves
    // it equal, so Unchanged.
    const int nChosenBefore = m_pChosen->count();
    if (bSuggestions)
        AddSelected();
    else
        RemoveSelected();
    return m_pChosen->count() == nChosenBefore ? EKeyResult::Unchanged : EKeyResult::Changed;
}

void CSuggestionListPair::Layout(int cx, int cy)
{
    // A null add button means the pair is not built yet.
    if (!m_pAddButton || (m_pOwner && m_pOwner->window()->isMinimized()))
        return;
    CSuggestionPairLayout::CSizes sizes;
    // A missing title combo reserves no height; a hidden one keeps its room.
    sizes.nTitleHeight = m_pTitleCombo ? m_pTitleCombo->height() : 0;
    // The label row gets room only when both labels exist.
    sizes.nLabelHeight = m_pSuggestionsLabel && m_pChosenLabel ? m_pSuggestionsLabel->height() : 0;
    sizes.add = m_pAddButton->size();
    sizes.remove = m_pRemoveButton->size();
    sizes.up = m_pUpButton->size();
    sizes.down = m_pDownButton->size();
    // Zero height where there is no box of the user's own.
    sizes.nOwnWordsHeight = m_pOwnWords ? m_pOwnWords->height() : 0;
    const CSuggestionPairLayout layout = CSuggestionPairLayout::Compute(cx, cy, sizes);
    // The labels are placed only when both exist, matching the height reserved above.
    if (m_pSuggestionsLabel && m_pChosenLabel)
    {
        m_pSuggestionsLabel->setGeometry(layout.m_rcSuggestionsLabel);
        m_pChosenLabel->setGeometry(layout.m_rcChosenLabel);
    }
    m_pSuggestions->setGeometry(layout.m_rcSuggestions);
    m_pAddButton->setGeometry(layout.m_rcAdd);
    m_pRemoveButton->setGeometry(layout.m_rcRemove);
    m_pChosen->setGeometry(layout.m_rcChosen);
    m_pUpButton->setGeometry(layout.m_rcUp);
    m_pDownButton->setGeometry(layout.m_rcDown);
    if (m_pOwnWords)
        m_pOwnWords->setGeometry(layout.m_rcOwnWords);
}
