#include "editor/controls/OLEDragAndDropListBox.h"

#include "editor/controls/ItemDragData.h"
#include "editor/controls/ItemEditDelegate.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using ScrollDirection = CDragDropRules::ScrollDirection;

namespace
{
constexpr int kMarkerWidth = 2;
} // namespace

COLEDragAndDropListBox::COLEDragAndDropListBox(QWidget* pParent) : CExListBox(pParent)
{
    // The list runs its own drags; Qt's item view drag support stays off.
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    WrapItems();
    connect(&m_scrollTimer, &QTimer::timeout, this, &COLEDragAndDropListBox::OnAutoScrollTimer);
}

// Long items wrap onto more lines instead of running behind the right edge;
// the list never scrolls sideways and lays its items out again when its width
// changes.
void COLEDragAndDropListBox::WrapItems()
{
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical scroll bar always takes its room, so the width the items
    // wrap at does not change when a list grows past its height: that would
    // measure and lay out every item a second time.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setResizeMode(QListView::Adjust);
    auto* pDelegate = new CItemEditDelegate(this);
    setItemDelegate(pDelegate);
    // Items are edited on request only (EditItem): a double click moves them.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(pDelegate, &CItemEditDelegate::ItemEdited, this, &COLEDragAndDropListBox::ItemEdited);
    connect(pDelegate, &CItemEditDelegate::EditorCreated, this,
            &COLEDragAndDropListBox::EditorCreated);
}

void COLEDragAndDropListBox::EditItem(int nRow)
{
    QListWidgetItem* pItem = item(nRow);
    if (!pItem)
        return;
    pItem->setFlags(pItem->flags() | Qt::ItemIsEditable);
    scrollToItem(pItem);
    editItem(pItem);
}

QLine COLEDragAndDropListBox::MarkerLine() const
{
    if (!m_bDragOver)
        return {};
    QLine line(0, 1, viewport()->width() - 1, 1); // an empty list: along the top
    if (m_nMarkerIndex >= 0 && m_nMarkerIndex < count())
    {
        const QRect rect = visualItemRect(item(m_nMarkerIndex));
        line = QLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
    }
    else if (count() > 0)
    {
        const QRect rect = visualItemRect(item(count() - 1));
        line = QLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    }
    // A marker at an item scrolled out of sight is not drawn.
    return viewport()->rect().contains(line.p1()) ? line : QLine();
}

int COLEDragAndDropListBox::TopIndex() const
{
    const QModelIndex index = indexAt(QPoint(0, 0));
    return index.isValid() ? index.row() : 0;
}

Qt::DropAction COLEDragAndDropListBox::RunDragLoop(std::unique_ptr<QMimeData> pData)
{
    auto* pDrag = new QDrag(this); // Qt deletes it when the drag is over
    pDrag->setMimeData(pData.release());
    return pDrag->exec(Qt::MoveAction, Qt::MoveAction);
}

void COLEDragAndDropListBox::OnAutoScrollTimer()
{
    if (m_eScrollDirection == ScrollDirection::None)
        return;
    const int nStep = m_eScrollDirection == ScrollDirection::Down ? 1 : -1;
    if (!CanAutoScroll(nStep))
    {
        StopAutoScroll();
        return;
    }
    const int nMarker = m_nMarkerIndex < 0 ? count() : m_nMarkerIndex;
    const int nNext = std::clamp(nMarker + nStep, 0, count());
    SetMarker(nNext == count() ? -1 : nNext);
    SetTopIndex(TopIndex() + nStep);
}

void COLEDragAndDropListBox::mousePressEvent(QMouseEvent* pEvent)
{
    CExListBox::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton)
        return;
    StopAutoScroll();
    m_nMarkerIndex = -1;
    m_ptPress = pEvent->position().toPoint();
    m_nDragSourceIndex = HitTestItem(m_ptPress);
    if (m_nDragSourceIndex >= 0)
        setCurrentRow(m_nDragSourceIndex);
}

void COLEDragAndDropListBox::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!StartsDrag(pEvent))
    {
        CExListBox::mouseMoveEvent(pEvent);
        return;
    }
    // The move that started the drag gets no default handling afterwards: the
    // drag swallowed the button release, and the view would otherwise go on
    // selecting under a button that is no longer down.
    DragItem();
}

void COLEDragAndDropListBox::mouseReleaseEvent(QMouseEvent* pEvent)
{
    ResetDragState();
    CExListBox::mouseReleaseEvent(pEvent);
}

void COLEDragAndDropListBox::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!AcceptableItem(pEvent))
    {
        pEvent->ignore();
        return;
    }
    ActivateParent();
    TrackDrag(pEvent);
}

// The data held over the list does not change, so what its entry accepted
// stays accepted; a source in another program is not asked for it again at
// every move.
void COLEDragAndDropListBox::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!m_bDragOver && !AcceptableItem(pEvent))
    {
        pEvent->ignore();
        return;
    }
    TrackDrag(pEvent);
}

void COLEDragAndDropListBox::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    EndDragOver();
    pEvent->accept();
}

void COLEDragAndDropListBox::dropEvent(QDropEvent* pEvent)
{
    EndDragOver();
    const std::optional<QString> strItem = OfferedItem(pEvent);
    const QString strText = strItem.value_or(QString());
    const CDragDropRules::DropPlan plan = CDragDropRules::PlanDrop(
        {count(), m_nDragSourceIndex, HitTestItem(pEvent->position().toPoint()), m_bSingleItem,
         strItem.has_value()});
    if (!plan.bAccepted)
    {
        pEvent->ignore();
        return;
    }
    ApplyDrop(plan, strText);
    // A drop on the dragged item itself is no move, so its list keeps it.
    if (plan.bMoves)
    {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
    else
        pEvent->ignore();
    if (plan.bMoves && plan.nRemoveIndex < 0) // an item from another list
        emit SelectionChangedByDrag();
    emit ItemDropped();
}

void COLEDragAndDropListBox::paintEvent(QPaintEvent* pEvent)
{
    CExListBox::paintEvent(pEvent);
    const QLine line = MarkerLine();
    if (line.isNull())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), kMarkerWidth));
    painter.drawLine(line);
}

bool COLEDragAndDropListBox::StartsDrag(const QMouseEvent* pEvent) const
{
    if (m_nDragSourceIndex < 0 || m_nDragSourceIndex >= count())
        return false;
    if (!(pEvent->buttons() & Qt::LeftButton))
        return false;
    const QPoint ptMoved = pEvent->position().toPoint() - m_ptPress;
    return ptMoved.manhattanLength() >= QApplication::startDragDistance();
}

void COLEDragAndDropListBox::DragItem()
{
    const Qt::DropAction result =
        RunDragLoop(CItemDragData::CreateMimeData(item(m_nDragSourceIndex)->text()));
    if (CDragDropRules::SourceRemovesItem(result, m_nDragSourceIndex, count()))
    {
        delete takeItem(m_nDragSourceIndex);
        // As in a list box, deleting the selected item leaves none selected.
        setCurrentRow(-1);
    }
    m_nDragSourceIndex = -1;
    setState(NoState);
    emit SelectionChangedByDrag();
}

std::optional<QString> COLEDragAndDropListBox::OfferedItem(const QDropEvent* pEvent) const
{
    // Items only move; a source that does not allow a move offers nothing.
    if (!(pEvent->possibleActions() & Qt::MoveAction))
        return std::nullopt;
    return CItemDragData::Read(pEvent->mimeData());
}

std::optional<QString> COLEDragAndDropListBox::AcceptableItem(const QDropEvent* pEvent) const
{
    std::optional<QString> strItem = OfferedItem(pEvent);
    if (!CDragDropRules::Accepts(count(), m_bSingleItem, strItem.has_value()))
        return std::nullopt;
    return strItem;
}

void COLEDragAndDropListBox::TrackDrag(QDragMoveEvent* pEvent)
{
    const QPoint ptViewport = pEvent->position().toPoint();
    m_bDragOver = true;
    SetMarker(HitTestItem(ptViewport));
    AutoScrollStep(ptViewport.y());
    // Ctrl and Shift do not turn the move into a copy.
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

void COLEDragAndDropListBox::ApplyDrop(const CDragDropRules::DropPlan& plan, const QString& strText)
{
    if (plan.nRemoveIndex >= 0)
    {
        delete takeItem(plan.nRemoveIndex);
        // The item moved within this list; the drag's end must not delete
        // it a second time.
        m_nDragSourceIndex = -1;
    }
    if (!plan.bMoves)
        return;
    insertItem(plan.nInsertIndex, strText);
    setCurrentRow(plan.nSelectIndex);
}

void COLEDragAndDropListBox::ActivateParent()
{
    QWidget* pWindow = window();
    if (pWindow == this)
        return;
    pWindow->raise();
    pWindow->activateWindow();
}

void COLEDragAndDropListBox::SetMarker(int nIndex)
{
    m_nMarkerIndex = nIndex;
    viewport()->update();
}

void COLEDragAndDropListBox::EndDragOver()
{
    StopAutoScroll();
    m_bDragOver = false;
    m_nMarkerIndex = -1;
    viewport()->update();
}

void COLEDragAndDropListBox::AutoScrollStep(int nY)
{
    const CDragDropRules::AutoScroll scroll =
        CDragDropRules::AutoScrollFor(nY, viewport()->height(), ItemHeight());
    if (scroll.eDirection == ScrollDirection::None)
    {
        StopAutoScroll();
        return;
    }
    if (scroll.eDirection == m_eScrollDirection && scroll.nIntervalMs == m_nScrollInterval)
        return;
    m_eScrollDirection = scroll.eDirection;
    m_nScrollInterval = scroll.nIntervalMs;
    m_scrollTimer.start(m_nScrollInterval);
    OnAutoScrollTimer(); // the first step comes at once
}

bool COLEDragAndDropListBox::CanAutoScroll(int nStep) const
{
    if (nStep < 0)
        return TopIndex() > 0;
    return m_nMarkerIndex != -1;
}

void COLEDragAndDropListBox::StopAutoScroll()
{
    m_scrollTimer.stop();
    m_nScrollInterval = 0;
    m_eScrollDirection = ScrollDirection::None;
}

void COLEDragAndDropListBox::SetTopIndex(int nIndex)
{
    if (nIndex >= 0 && nIndex < count())
        scrollToItem(item(nIndex), QAbstractItemView::PositionAtTop);
}

int COLEDragAndDropListBox::ItemHeight() const
{
    const int nHeight = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    return std::max(1, nHeight);
}

void COLEDragAndDropListBox::ResetDragState()
{
    StopAutoScroll();
    m_bDragOver = false;
    m_nMarkerIndex = -1;
    m_nDragSourceIndex = -1;
    viewport()->update();
}
