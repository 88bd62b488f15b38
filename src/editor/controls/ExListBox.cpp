/*
 * Answers tooltip requests on the viewport itself: viewportEvent diverts them to ShowItemToolTip,
 * which uses HitTestItem to find the item under the pointer, and passes every other event to the
 * list widget.
 */
#include "editor/controls/ExListBox.h"

#include <QHelpEvent>
#include <QToolTip>

CExListBox::CExListBox(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int CExListBox::HitTestItem(const QPoint& ptViewport) const
{
    // indexAt takes viewport coordinates, not widget ones.
    const QModelIndex index = indexAt(ptViewport);
    return index.isValid() ? index.row() : -1;
}

QString CExListBox::ToolTipTextAt(const QPoint& ptViewport) const
{
    const int nIndex = HitTestItem(ptViewport);
    return nIndex >= 0 ? item(nIndex)->text() : QString();
}

QStringList CExListBox::Texts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int nRow = 0; nRow < count(); ++nRow)
        texts.append(item(nRow)->text());
    return texts;
}

bool CExListBox::viewportEvent(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QListWidget::viewportEvent(pEvent);
    ShowItemToolTip(static_cast<QHelpEvent*>(pEvent));
    // Returning true marks the request handled, so the list widget's own tooltip handling never
    // runs.
    return true;
}

void CExListBox::ShowItemToolTip(QHelpEvent* pEvent)
{
    const int nIndex = HitTestItem(pEvent->pos());
    if (nIndex < 0)
    {
        // Over empty space any shown tip is hidden, so no stale item text stays up.
        QToolTip::hideText();
        pEvent->ignore();
        return;
    }
    // The item's area goes with the text, so the tip is asked for again once
    // the pointer reaches another item.
    QToolTip::showText(pEvent->globalPos(), item(nIndex)->text(), viewport(),
                       visualItemRect(item(nIndex)));
    pEvent->accept();
}
