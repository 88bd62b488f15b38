#pragma once

#include "editor/controls/DragDropRules.h"
#include "editor/controls/ExListBox.h"

#include <QLine>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>

class QMimeData;

// An item list whose items the user drags with the left mouse button to
// another place in the same list or into another such list, in this window,
// another window or another running copy of the program. The item lands
// before the item under the pointer, or at the end below the last item; in a
// sorted list it takes its sorted place. An item always moves, it is never
// copied: the list it came from deletes it once the drop is done.
//
// Long items wrap onto several lines, each item as tall as its text.
//
// The list knows nothing of what its items mean. It tells its owner through
// SelectionChangedByDrag and ItemDropped what happened.
class COLEDragAndDropListBox : public CExListBox
{
    Q_OBJECT

public:
    explicit COLEDragAndDropListBox(QWidget* pParent = nullptr);

    // A single-item list refuses every drop while it holds an item.
    void SetSingleItem(bool bSingleItem) { m_bSingleItem = bSingleItem; }
    bool IsSingleItem() const { return m_bSingleItem; }

    // While an item is held over the list: where the insertion marker stands
    // (-1 after the last item).
    bool IsDragOver() const { return m_bDragOver; }
    int MarkerIndex() const { return m_nMarkerIndex; }
    // The marker's line in viewport coordinates; a null line when none shows.
    QLine MarkerLine() const;
    // The item pressed in this list and perhaps being dragged; -1 when none.
    int DragSourceIndex() const { return m_nDragSourceIndex; }
    // The period of the running auto-scroll, 0 when the list does not scroll.
    int AutoScrollInterval() const { return m_nScrollInterval; }
    // The first item shown at the top of the list.
    int TopIndex() const;
    // Opens the editor on item nRow in place (CItemEditDelegate).
    void EditItem(int nRow);

signals:
    // The selection may have changed through drag and drop: sent when a drag
    // from this list ends, whatever its outcome, and when an item from
    // elsewhere was dropped in.
    void SelectionChangedByDrag();
    // The list accepted a drop (also one of an item onto itself).
    void ItemDropped();
    // An edit in place changed the text of item nRow.
    void ItemEdited(int nRow);
    // An editor opened on an item.
    void EditorCreated(QWidget* pEditor);

protected:
    // Runs the drag of one item and returns what the drop target did with
    // it. Blocks until the drag ends.
    virtual Qt::DropAction RunDragLoop(std::unique_ptr<QMimeData> pData);
    void OnAutoScrollTimer();

    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void WrapItems();
    bool StartsDrag(const QMouseEvent* pEvent) const;
    void DragItem();
    std::optional<QString> OfferedItem(const QDropEvent* pEvent) const;
    std::optional<QString> AcceptableItem(const QDropEvent* pEvent) const;
    void TrackDrag(QDragMoveEvent* pEvent);
    void ApplyDrop(const CDragDropRules::DropPlan& plan, const QString& strText);
    void ActivateParent();
    void SetMarker(int nIndex);
    void EndDragOver();
    void AutoScrollStep(int nY);
    bool CanAutoScroll(int nStep) const;
    void StopAutoScroll();
    void SetTopIndex(int nIndex);
    int ItemHeight() const;
    void ResetDragState();

    bool m_bSingleItem = false;
    bool m_bDragOver = false;
    int m_nDragSourceIndex = -1;
    int m_nMarkerIndex = -1;
    QPoint m_ptPress;
    QTimer m_scrollTimer;
    int m_nScrollInterval = 0;
    CDragDropRules::ScrollDirection m_eScrollDirection = CDragDropRules::ScrollDirection::None;
};
