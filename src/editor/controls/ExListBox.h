#pragma once

#include <QListWidget>
#include <QStringList>

class QHelpEvent;

// A list of text items that shows the full text of the item under the mouse
// pointer as its tooltip, so that items cut off by the list's width can still
// be read. One item is selected at a time.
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

    QStringList Texts() const;

protected:
    bool viewportEvent(QEvent* pEvent) override;

private:
    void ShowItemToolTip(QHelpEvent* pEvent);
};
