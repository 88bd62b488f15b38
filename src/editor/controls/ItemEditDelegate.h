#pragma once

#include "editor/controls/WrappedItemDelegate.h"

// The wrapped items' delegate that also edits an item in place: the editor is
// a plain-text box over the item, as wide as the item and as tall as the text
// needs (up to a few lines, then it scrolls), so a long item is edited on
// several lines. Enter commits, Shift+Enter breaks the line, Escape cancels;
// leaving the box commits. A text left empty, or unchanged, changes nothing.
class CItemEditDelegate : public CWrappedItemDelegate
{
    Q_OBJECT

public:
    explicit CItemEditDelegate(QListWidget* pList);

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* pEditor, const QModelIndex& index) const override;
    void setModelData(QWidget* pEditor, QAbstractItemModel* pModel,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* pEditor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    // An edit changed the text of the item in row nRow.
    void ItemEdited(int nRow) const;
    // An editor was made for an item (for a spell check to attach to it).
    void EditorCreated(QWidget* pEditor) const;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
};
