#pragma once

#include <QListWidget>
#include <QStringList>

class QHelpEvent;

// A list of text items that shows the full text of the item under the mouse
// pointer as its tooltip, so that items cut off by the list's width can still
// be read. One item is selected at a time.
//
// A list may be made sorted: it then keeps its items in alphabetical order,
// ignoring case, with equal items in the order they were added. Owners of a
// sorted list add items through AddItem and AddItems; QListWidget's own
// addItem and insertItem place an item where they are told.
class CExListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CExListBox(QWidget* pParent = nullptr);

    // The index of the item at a point of the viewport; -1 when the point is
    // not over an item.
    int HitTestItem(const QPoint& ptViewport) const;
    // The tooltip for a point of the viewport: the full text of the item
    // there, empty when there is none.
    QString ToolTipTextAt(const QPoint& ptViewport) const;

    // Turning sorting on orders the items that are already there.
    void SetSorted(bool bSorted);
    bool IsSorted() const { return m_bSorted; }
    // Adds one item: at its sorted place in a sorted list, else at the end.
    // Returns the item's index.
    int AddItem(const QString& strText);
    // Adds many items at once. A sorted list sorts the new items once and
    // merges them with its own, then refills itself in one step (the
    // selection is cleared); an unsorted list appends them in their order.
    void AddItems(const QStringList& items);
    // Where an item with this text goes in a sorted list: after every item
    // that is not greater.
    int SortedIndexFor(const QString& strText) const;
    QStringList Texts() const;

protected:
    bool viewportEvent(QEvent* pEvent) override;

private:
    void ShowItemToolTip(QHelpEvent* pEvent);
    void Refill(const QStringList& items);

    bool m_bSorted = false;
};
