#pragma once

#include "editor/VitaforgePage.h"
#include "product/Strings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// A page that edits one section as entries in a view: the "Section Title:"
// row at the top, "Add Item...", "Edit Item..." and "Delete Item" from the
// left below it, the up and down buttons at the right of that row, and the
// view of the entries filling the rest of the page. The education and the
// experience pages share it, so both look and grow alike.
class CItemPage : public CVitaforgePage
{
    Q_OBJECT

public:
    explicit CItemPage(const QString& strSectionKey, QWidget* pParent = nullptr);

protected:
    // Creates the shared controls around pView, a child of this page, and
    // puts everything in place. Edit, delete, up and down start disabled;
    // choosing or typing a title marks the résumé modified, filling the
    // title box does not.
    void CreateFrame(QWidget* pView);

    void resizeEvent(QResizeEvent* pEvent) override;
    // Records the change since the last step of the undo history as step
    // `step` (merging with the step before while pMergeKey is the same) and
    // marks the résumé modified.
    virtual void CommitChange(EText step, const void* pMergeKey = nullptr) = 0;

    QLabel* m_pTitleLabel = nullptr;
    QComboBox* m_pTitleCombo = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pEditButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QToolButton* m_pUpButton = nullptr;
    QToolButton* m_pDownButton = nullptr;

private:
    QPushButton* NewItemButton(const QString& strName, const QString& strText, int nLeft);
    QToolButton* NewMoveButton(const QString& strName, bool bUp);

    QWidget* m_pView = nullptr;
};
