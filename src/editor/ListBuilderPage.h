#pragma once

#include "editor/SuggestionListPair.h"
#include "editor/VitaforgePage.h"

class COLEDragAndDropListBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QToolButton;

// A page that edits one list section of the résumé (Objective, Summary,
// Skills, Personal Info, References): the library's suggestions above, minus
// what is chosen, and the chosen items below in résumé order, with the section
// title above both. Items move by the four buttons, double click, Enter or
// drag and drop; in the chosen list Ctrl+Up, Ctrl+Down and Delete do what the
// up, down and remove buttons do. Every change marks the résumé modified.
class CListBuilderPage : public CVitaforgePage
{
    Q_OBJECT

public:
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
    CSuggestionListPair m_pair;
};
