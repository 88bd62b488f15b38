#pragma once

#include "editor/SuggestionListPair.h"
#include "editor/UndoBaseline.h"
#include "editor/VitaforgePage.h"

#include <memory>

class COLEDragAndDropListBox;
class COwnWordsBox;
class QComboBox;
class QMenu;
class QKeyEvent;
class QLabel;
class QToolButton;

// A page that edits one list section of the résumé (Objective, Summary,
// Skills, Personal Info, References): the library's suggestions above, minus
// what is chosen, and the chosen items below in résumé order, with the section
// title above both. Items move by the four buttons, double click, Enter or
// drag and drop; in the chosen list Ctrl+Up, Ctrl+Down and Delete do what the
// up, down and remove buttons do. Under the chosen list the user writes items
// of their own; F2 or the chosen list's context menu edits an item in place.
// Every change marks the résumé modified and is one step of the undo history.
class CListBuilderPage : public CVitaforgePage
{
    Q_OBJECT

public:
    // What an undo step restores: the title and both lists.
    struct CState
    {
        QString strTitle;
        QStringList suggestions;
        QStringList chosen;
        bool operator==(const CState&) const = default;
    };

    CListBuilderPage(const QString& strCaption, const QString& strSectionKey, bool bOneItemOnly,
                     QWidget* pParent = nullptr);

    // The first activation loads the section from the document.
    bool OnSetActive() override;
    // Refills the suggestions from the document, keeping the chosen items and
    // the title; nothing happens while the page is not loaded.
    void RefreshSuggestions();
    // The title (empty without a title row) and the chosen items; false,
    // outputs untouched, while the page is not loaded.
    bool ReadSection(QString& strTitle, QStringList& items) const;
    // Shows or hides the title row (the References page has none).
    void SetShowTitle(bool bShowTitle);
    // The chosen list's context menu for its selected item (not shown).
    std::unique_ptr<QMenu> ChosenMenu();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateControls(bool bOneItemOnly);
    void CreateLists(bool bOneItemOnly);
    void CreateButtons();
    void WirePair(bool bOneItemOnly);
    bool HandleListKey(QObject* pWatched, const QKeyEvent& event);
    void Connect();
    void Load();
    QString CurrentTitle() const;
    void UpdateButtons();
    void OnAddOwnWords();
    void OnChosenMenuRequested(const QPoint& ptWhere);
    CState CaptureState() const;
    void RestoreState(const CState& state);
    // Records the change since the last step as step `step` (merging with
    // the step before while pMergeKey is the same) and marks the résumé
    // modified.
    void CommitChange(EText step, const void* pMergeKey = nullptr);

    COLEDragAndDropListBox* m_pSuggestions = nullptr;
    COLEDragAndDropListBox* m_pChosen = nullptr;
    QToolButton* m_pAddButton = nullptr;
    QToolButton* m_pRemoveButton = nullptr;
    QToolButton* m_pUpButton = nullptr;
    QToolButton* m_pDownButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QComboBox* m_pTitleCombo = nullptr;
    QLabel* m_pSuggestionsLabel = nullptr;
    QLabel* m_pChosenLabel = nullptr;
    COwnWordsBox* m_pOwnWords = nullptr;
    CSuggestionListPair m_pair;
    CUndoBaseline<CState> m_baseline;
};
