#pragma once

#include "product/Strings.h"

#include <functional>
#include <memory>

class COLEDragAndDropListBox;
class COwnWordsBox;
class QAbstractButton;
class QMenu;
class QComboBox;
class QKeyEvent;
class QListWidget;
class QWidget;

// Moves items between a suggestion list (above, alphabetical ignoring case)
// and a chosen list (below, in résumé order) with four small buttons, keeps
// the buttons' enabled states in step with the selections, refuses a second
// item when the chosen list takes one only, and lays the pair out when its
// owner is resized. The owner (a list page or a dialog) sets every member and
// marks the résumé modified after a move; the pair has no state of its own.
struct CSuggestionListPair
{
    // What a key pressed in the chosen list did.
    enum class EKeyResult
    {
        NotHandled, // not one of the pair's keys: the list handles it
        Unchanged,  // the pair's key, but there was nothing to move
        Changed,    // an item was moved or removed
    };

    // Moves the selected suggestion to the end of the chosen list and selects
    // the suggestion that followed it. With a one-item list that already holds
    // an item, message 127 is shown instead and nothing changes.
    void AddSelected();
    // Moves the selected chosen item back to its alphabetical place among the
    // suggestions and selects the chosen item that followed it.
    void RemoveSelected();
    // Move the selected chosen item one place up or down and keep it selected.
    void MoveUp();
    void MoveDown();
    // Appends a text of the user's own to the chosen list and selects it.
    // With a one-item list that already holds an item, message 127 is shown
    // instead and false returned.
    bool AddOwnItem(const QString& strText);
    // Opens the editor on the selected chosen item; nothing without one.
    void EditSelected();
    // Spell checks every editor that opens on a chosen item.
    void SpellCheckEditors();
    // The chosen list's context menu: Edit, Move Up, Move Down and Remove,
    // each enabled as its key would act. After a move or a removal,
    // onChanged gets the name of the step; an edit reports through the
    // list's ItemEdited once it is committed.
    std::unique_ptr<QMenu> ChosenMenu(const std::function<void(EText)>& onChanged);
    // Remove: an item is selected; up: one that is not the first; down: one
    // that is not the last.
    void UpdateChosenButtons();
    // The keyboard's way to the chosen list's buttons: Ctrl+Up and Ctrl+Down
    // move the selected item like the up and down buttons, Delete removes it
    // like the remove button. Only what the button would allow happens. F2
    // edits the selected item in place (Unchanged: the edit reports itself).
    EKeyResult HandleChosenKey(const QKeyEvent& event);
    // Enter in a list of the pair (pList, the suggestions or the chosen
    // list) moves its selected item to the other list, as the add or remove
    // button does; with nothing selected nothing moves. Enter in either list
    // is the pair's key whatever it moved, so that it never reaches a
    // dialog's default button. Changed only when a list's items changed (an
    // add that a one-item list refuses is Unchanged).
    EKeyResult HandleEnterKey(const QObject* pList, const QKeyEvent& event);
    // Places the labels, the lists and the buttons, children of the owner,
    // for a client size of the owner (CSuggestionPairLayout). The title row is
    // not moved; its room is kept also while it is hidden, so that a page
    // without a title shows its lists where the other pages do. Does nothing
    // while the owner's window is minimised or without an add button.
    void Layout(int cx, int cy);

    QWidget* m_pOwner = nullptr;
    QListWidget* m_pSuggestions = nullptr;
    COLEDragAndDropListBox* m_pChosen = nullptr;
    COwnWordsBox* m_pOwnWords = nullptr; // under the chosen list; null where there is none
    QAbstractButton* m_pAddButton = nullptr;
    QAbstractButton* m_pRemoveButton = nullptr;
    QAbstractButton* m_pUpButton = nullptr;
    QAbstractButton* m_pDownButton = nullptr;
    QWidget* m_pTitleLabel = nullptr; // null where the pair has no title row
    QComboBox* m_pTitleCombo = nullptr;
    QWidget* m_pSuggestionsLabel = nullptr; // null where the lists have no labels
    QWidget* m_pChosenLabel = nullptr;
    bool m_bOneItemOnly = false;
    bool m_bShowTitle = false;

private:
    void MoveChosen(int nStep);
};
