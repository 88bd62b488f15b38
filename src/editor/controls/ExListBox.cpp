#include "editor/controls/ExListBox.h"

#include "editor/controls/CaseInsensitiveOrder.h"

#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <ranges>

CExListBox::CExListBox(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int CExListBox::HitTestItem(const QPoint& ptViewport) const
{
    const QModelIndex index = indexAt(ptViewport);
    return index.isValid() ? index.row() : -1;
}

QString CExListBox::ToolTipTextAt(const QPoint& ptViewport) const
{
    const int nIndex = HitTestItem(ptViewport);
    return nIndex >= 0 ? item(nIndex)->text() : QString();
}

void CExListBox::SetSorted(bool bSorted)
{
    if (bSorted == m_bSorted)
        return;
    m_bSorted = bSorted;
    if (!m_bSorted || count() < 2)
        return;
    QStringList items = Texts();
    CCaseInsensitiveOrder::Sort(items);
    Refill(items);
}

int CExListBox::AddItem(const QString& strText)
{
    const int nIndex = m_bSorted ? SortedIndexFor(strText) : count();
    insertItem(nIndex, strText);
    return nIndex;
}

void CExListBox::AddItems(const QStringList& items)
{
    if (!m_bSorted)
    {
        addItems(items);
        return;
    }
    QStringList added = items;
    CCaseInsensitiveOrder::Sort(added);
    if (count() == 0)
        addItems(added);
    else
        Refill(CCaseInsensitiveOrder::Merge(Texts(), added));
}

int CExListBox::SortedIndexFor(const QString& strText) const
{
    const auto rows = std::views::iota(0, count());
    const auto it = std::ranges::upper_bound(rows, strText, &CCaseInsensitiveOrder::Less,
                                             [this](int nRow) { return item(nRow)->text(); });
    return it == rows.end() ? count() : *it;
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
    return true;
}

void CExListBox::ShowItemToolTip(QHelpEvent* pEvent)
{
    const int nIndex = HitTestItem(pEvent->pos());
    if (nIndex < 0)
    {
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

void CExListBox::Refill(const QStringList& items)
{
    clear();
    addItems(items);
}
