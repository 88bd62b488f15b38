/*
 * Tests the drag-and-drop list controls on two levels: the rule functions (drop planning, source
 * removal, auto-scroll timing and payload encoding) are fed table rows directly, and whole drags
 * are played through real mouse and drag events on shown lists. CScriptedDragList replaces the
 * modal drag loop, so a drag started by DragRow hands its data to a chosen list and point at once
 * through DeliverDrop and records the payload and result. RowPoint turns a row, or -1 for the
 * empty space below the items, into a viewport point, and both pressing and dropping use it. Each
 * test builds its own lists, so no state carries over between rows.
 */
#include "DeliverDrop.h"
#include "editor/controls/DragDropRules.h"
#include "editor/controls/ExListBox.h"
#include "editor/controls/ItemDragData.h"
#include "editor/controls/OLEDragAndDropListBox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;
using ScrollDirection = CDragDropRules::ScrollDirection;

// Registering the enum as a metatype lets QTest::addColumn and QTEST use ScrollDirection as a data
// column type.
Q_DECLARE_METATYPE(ScrollDirection)

namespace
{
// Delivers the event synchronously with sendEvent, so the list's handlers, and any drag loop they
// start, have finished before this returns. button is the button that changed and buttons the set
// held afterwards.
void SendMouse(QWidget* pViewport, QEvent::Type type, const QPoint& pt, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pt), QPointF(pViewport->mapToGlobal(pt)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(pViewport, &event);
}

// A list whose drag loop is scripted: instead of the platform's modal loop it
// drops the data on the list and at the point the test names (or cancels the
// drag when there is no target).
class CScriptedDragList : public COLEDragAndDropListBox
{
public:
    using COLEDragAndDropListBox::dropEvent;
    using COLEDragAndDropListBox::OnAutoScrollTimer;

    // When null, RunDragLoop delivers nothing and returns m_dragResult as it stands, which is
    // IgnoreAction on a fresh list, so the drag reads as cancelled.
    COLEDragAndDropListBox* m_pDropTarget = nullptr;
    // In the target's viewport coordinates, as RowPoint gives them for the target list.
    QPoint m_ptDrop;
    // Lets a test tell a drag that started exactly once from a press that started none.
    int m_nDragLoops = 0;
    // The bytes of the private format, kept so the test can compare them after the mime data is
    // destroyed.
    QByteArray m_baDraggedPayload;
    Qt::DropAction m_dragResult = Qt::IgnoreAction;

protected:
    // The payload is copied before the drop, because pData is freed when this returns. The drop
    // offers only MoveAction, and its result becomes the drag result that the source list acts on.
    Qt::DropAction RunDragLoop(std::unique_ptr<QMimeData> pData) override
    {
        ++m_nDragLoops;
        m_baDraggedPayload = pData->data(CItemDragData::MimeType());
        if (m_pDropTarget)
            m_dragResult =
                DeliverDrop(m_pDropTarget->viewport(), m_ptDrop, pData.get(), Qt::MoveAction);
        return m_dragResult;
    }
};

// The list is 240 pixels wide and is shown, so visualItemRect and the viewport height give real
// geometry.
void ShowList(QListWidget& list, const QStringList& items, int nHeight = 240)
{
    list.addItems(items);
    list.resize(240, nHeight);
    list.show();
}

// The middle of an item, or for -1 a point below the last item.
QPoint RowPoint(const QListWidget& list, int nRow)
{
    // Rows at or above zero must exist in the list; item() returns null for an index out of range.
    if (nRow >= 0)
        return list.visualItemRect(list.item(nRow)).center();
    // On an empty list nBottom is 0. With the last item's bottom at 50 and a viewport 236 high, y
    // is (50 + 236) / 2 = 143, halfway into the empty space, at x = 20.
    const int nBottom =
        list.count() > 0 ? list.visualItemRect(list.item(list.count() - 1)).bottom() : 0;
    return QPoint(20, (nBottom + list.viewport()->height()) / 2);
}

// Presses the left button on an item and moves far enough to start a drag.
void DragRow(CScriptedDragList& list, int nRow)
{
    const QPoint ptPress = RowPoint(list, nRow);
    // The move is exactly the drag distance; noDragStarts shows that one pixel less starts no
    // drag.
    const QPoint ptMove = ptPress + QPoint(QApplication::startDragDistance(), 0);
    SendMouse(list.viewport(), QEvent::MouseButtonPress, ptPress, Qt::LeftButton, Qt::LeftButton);
    // A move reports no changing button, but the left button is still held in buttons, which is
    // what a drag needs.
    SendMouse(list.viewport(), QEvent::MouseMove, ptMove, Qt::NoButton, Qt::LeftButton);
}

// "text" gives plain text, "files" a local file URL, "unterminated" private-format bytes and any
// other kind a properly encoded item.
std::unique_ptr<QMimeData> ForeignData(const QString& strKind)
{
    auto pData = std::make_unique<QMimeData>();
    if (strKind == u"text"_s)
        pData->setText(u"Leadership"_s);
    else if (strKind == u"files"_s)
        pData->setUrls({QUrl::fromLocalFile(u"/tmp/resume.vft"_s)});
    else if (strKind == u"unterminated"_s)
        pData->setData(CItemDragData::MimeType(), QByteArray("L\0e\0", 4));
    else
        pData = CItemDragData::CreateMimeData(u"Leadership"_s);
    return pData;
}
} // namespace

// Each test slot with a _data partner runs once per row that the partner adds.
class TestDragDropList : public QObject
{
    Q_OBJECT

private slots:
    void planDrop_data();
    void planDrop();
    void sourceRemovesItemOnlyAfterMove_data();
    void sourceRemovesItemOnlyAfterMove();
    void autoScrollSpeed_data();
    void autoScrollSpeed();

    void payloadRoundTrip_data();
    void payloadRoundTrip();
    void malformedPayload_data();
    void malformedPayload();
    void mimeDataCarriesPrivateFormat();

    void dragAndDrop_data();
    void dragAndDrop();
    void refusedDrop_data();
    void refusedDrop();
    void modifiersStillMove_data();
    void modifiersStillMove();
    void noDragStarts_data();
    void noDragStarts();
    void cancelledDragKeepsItem();
    void markerFollowsPointer();
    void autoScrollNearEdges();

    void tooltipShowsFullText_data();
    void tooltipShowsFullText();
};

void TestDragDropList::planDrop_data()
{
    // count, source and hit describe the target list: source is the dragged item's index in that
    // list, or -1 when it came from elsewhere, and hit is the row under the pointer, or -1 below
    // the last item. remove, insert and select are -1 when there is nothing to do.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("hit");
    QTest::addColumn<bool>("singleItem");
    QTest::addColumn<bool>("hasItemData");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("remove");
    QTest::addColumn<int>("insert");
    QTest::addColumn<int>("select");

    // The item is removed first and then inserted before row 0, so it becomes the first item and
    // is selected there.
    QTest::newRow("before an earlier item") << 3 << 2 << 0 << false << true //
                                            << true << true << 2 << 0 << 0;
    // Dropping on row 2 means before item 2; once row 0 is removed that item sits at index 1, so
    // the insert index is 1.
    QTest::newRow("after a later item") << 3 << 0 << 2 << false << true //
                                        << true << true << 0 << 1 << 1;
    // Removing row 0 and inserting at 0 leaves the order unchanged, yet it still counts as a move.
    QTest::newRow("onto the next item") << 3 << 0 << 1 << false << true //
                                        << true << true << 0 << 0 << 0;
    // No move is made, but the item is still selected.
    QTest::newRow("onto itself") << 3 << 1 << 1 << false << true //
                                 << true << false << -1 << -1 << 1;
    // After the removal two items remain, so appending puts the item at index 2.
    QTest::newRow("own item at the end") << 3 << 0 << -1 << false << true //
                                         << true << true << 0 << 2 << 2;
    QTest::newRow("last item at the end") << 3 << 2 << -1 << false << true //
                                          << true << true << 2 << 2 << 2;
    QTest::newRow("into another list") << 2 << -1 << 1 << false << true //
                                       << true << true << -1 << 1 << 1;
    QTest::newRow("at the end of another list") << 2 << -1 << -1 << false << true //
                                                << true << true << -1 << 2 << 2;
    QTest::newRow("into an empty list") << 0 << -1 << -1 << false << true //
                                        << true << true << -1 << 0 << 0;
    // A single-item list that already holds an item refuses any drop, even of its own item in the
    // next row.
    QTest::newRow("single-item list holding one") << 1 << -1 << 0 << true << true //
                                                  << false << false << -1 << -1 << -1;
    QTest::newRow("single-item list, its own item") << 1 << 0 << -1 << true << true //
                                                    << false << false << -1 << -1 << -1;
    // An empty single-item list accepts like any other list.
    QTest::newRow("empty single-item list") << 0 << -1 << -1 << true << true //
                                            << true << true << -1 << 0 << 0;
    // Without item data the drop is refused whatever the counts.
    QTest::newRow("foreign data") << 2 << -1 << 0 << false << false //
                                  << false << false << -1 << -1 << -1;
}

void TestDragDropList::planDrop()
{
    QFETCH(int, count);
    QFETCH(int, source);
    QFETCH(int, hit);
    QFETCH(bool, singleItem);
    QFETCH(bool, hasItemData);

    // The fields are given in column order: count, source, hit, singleItem, hasItemData.
    const CDragDropRules::DropPlan plan =
        CDragDropRules::PlanDrop({count, source, hit, singleItem, hasItemData});

    QTEST(plan.bAccepted, "accepted");
    QTEST(plan.bMoves, "moves");
    QTEST(plan.nRemoveIndex, "remove");
    QTEST(plan.nInsertIndex, "insert");
    QTEST(plan.nSelectIndex, "select");
}

void TestDragDropList::sourceRemovesItemOnlyAfterMove_data()
{
    // The rows show that the source removes its item only after MoveAction and only for an index
    // inside the list; -1 stands for a move made within the same list.
    QTest::addColumn<Qt::DropAction>("result");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("removes");

    QTest::newRow("moved elsewhere") << Qt::MoveAction << 1 << true;
    QTest::newRow("cancelled") << Qt::IgnoreAction << 1 << false;
    QTest::newRow("copied") << Qt::CopyAction << 1 << false;
    QTest::newRow("moved within the list") << Qt::MoveAction << -1 << false;
    QTest::newRow("index past the end") << Qt::MoveAction << 3 << false;
}

void TestDragDropList::sourceRemovesItemOnlyAfterMove()
{
    QFETCH(Qt::DropAction, result);
    QFETCH(int, source);

    // The list size is fixed at 3, so index 3 lies past the end.
    QTEST(CDragDropRules::SourceRemovesItem(result, source, 3), "removes");
}

void TestDragDropList::autoScrollSpeed_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<ScrollDirection>("direction");
    QTest::addColumn<int>("interval");

    // The list is 100 pixels high.
    QTest::newRow("middle") << 50 << 16 << ScrollDirection::None << 0;
    // From these rows the list scrolls down for y from 91 upwards and up for y from 9 downwards; y
    // 10 to 90 leaves it still.
    QTest::newRow("just above the bottom zone") << 90 << 16 << ScrollDirection::None << 0;
    QTest::newRow("bottom zone") << 91 << 16 << ScrollDirection::Down << 250;
    QTest::newRow("last pixel") << 99 << 16 << ScrollDirection::Down << 250;
    // 32 pixels past the bottom edge is two 16-pixel items, and the interval drops from 250 to 83
    // ms, so scrolling speeds up further out.
    QTest::newRow("two items below") << 132 << 16 << ScrollDirection::Down << 83;
    QTest::newRow("just below the top zone") << 10 << 16 << ScrollDirection::None << 0;
    QTest::newRow("top zone") << 9 << 16 << ScrollDirection::Up << 250;
    QTest::newRow("two items above") << -32 << 16 << ScrollDirection::Up << 83;
    // The zone does not shrink with the item height: 4-pixel items still scroll at y 91.
    QTest::newRow("items smaller than the zone") << 91 << 4 << ScrollDirection::Down << 250;
}

void TestDragDropList::autoScrollSpeed()
{
    QFETCH(int, y);
    QFETCH(int, itemHeight);

    const CDragDropRules::AutoScroll scroll = CDragDropRules::AutoScrollFor(y, 100, itemHeight);

    QTEST(scroll.eDirection, "direction");
    QTEST(scroll.nIntervalMs, "interval");
}

void TestDragDropList::payloadRoundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << u"Team leadership"_s;
    // An empty text still encodes as one zero unit, two bytes.
    QTest::newRow("empty") << QString();
    QTest::newRow("accents and dashes") << u"Résumé – Zürich"_s;
    // A character outside the basic plane takes two QChar units, so sizes count 16-bit units, not
    // characters.
    QTest::newRow("outside the basic plane") << u"Chess \U0001F3C6"_s;
    QTest::newRow("line break") << u"first\nsecond"_s;
}

void TestDragDropList::payloadRoundTrip()
{
    QFETCH(QString, text);

    const QByteArray baPayload = CItemDragData::Encode(text);

    // Each unit takes two bytes and the zero unit adds one more, so "AB" encodes as 6 bytes.
    QCOMPARE(baPayload.size(), (text.size() + 1) * 2);
    QCOMPARE(baPayload.right(2), QByteArray(2, '\0'));
    // Each unit is stored low byte first; 'A' (0x41) becomes 0x41, 0x00.
    for (qsizetype nUnit = 0; nUnit < text.size(); ++nUnit)
    {
        const auto nLow = static_cast<unsigned char>(baPayload.at(nUnit * 2));
        const auto nHigh = static_cast<unsigned char>(baPayload.at(nUnit * 2 + 1));
        QCOMPARE(nLow | (nHigh << 8), int(text.at(nUnit).unicode()));
    }
    QCOMPARE(CItemDragData::Decode(baPayload), std::optional<QString>(text));
}

void TestDragDropList::malformedPayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("isItem");
    QTest::addColumn<QString>("text");

    // Decode needs a whole zero unit: empty input, a lone byte and units with no terminator all
    // give no item.
    QTest::newRow("nothing") << QByteArray() << false << QString();
    QTest::newRow("no zero unit") << QByteArray("A\0B\0", 4) << false << QString();
    QTest::newRow("half a unit") << QByteArray("\0", 1) << false << QString();
    // A zero unit alone is a valid item with empty text, which differs from no item.
    QTest::newRow("only the zero unit") << QByteArray("\0\0", 2) << true << QString();
    QTest::newRow("text ends at the first zero unit")
        << QByteArray("A\0\0\0B\0\0\0", 8) << true << u"A"_s;
    // Bytes after the first zero unit are ignored, even an odd trailing byte.
    QTest::newRow("odd byte after the zero unit") << QByteArray("A\0\0\0x", 5) << true << u"A"_s;
}

void TestDragDropList::malformedPayload()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, isItem);
    QFETCH(QString, text);

    const std::optional<QString> strItem = CItemDragData::Decode(payload);

    // has_value separates an empty item from a payload that is not an item at all.
    QCOMPARE(strItem.has_value(), isItem);
    if (isItem)
        QCOMPARE(*strItem, text);
}

void TestDragDropList::mimeDataCarriesPrivateFormat()
{
    QVERIFY(CItemDragData::MimeType().contains(u"{2FCA1C31-D8F1-4f20-8051-B0CCF7B6FD0D}"_s));

    const std::unique_ptr<QMimeData> pData = CItemDragData::CreateMimeData(u"Skills"_s);

    // CreateMimeData sets only the private format, so a reader that looks for plain text or URLs
    // finds none.
    QCOMPARE(pData->formats(), QStringList{CItemDragData::MimeType()});
    QCOMPARE(pData->data(CItemDragData::MimeType()), CItemDragData::Encode(u"Skills"_s));
    QCOMPARE(CItemDragData::Read(pData.get()), std::optional<QString>(u"Skills"_s));
    // Read returns no value for mime data that lacks the private format.
    QVERIFY(!CItemDragData::Read(ForeignData(u"text"_s).get()));
}

void TestDragDropList::dragAndDrop_data()
{
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("target");
    // sameList makes one list both source and target, and singleItem applies to the target only.
    // pressRow and dropRow are RowPoint rows; selected is the target's current row afterwards.
    QTest::addColumn<bool>("sameList");
    QTest::addColumn<bool>("singleItem");
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<int>("dropRow");
    QTest::addColumn<QStringList>("expectedSource");
    QTest::addColumn<QStringList>("expectedTarget");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("moved");

    const QStringList abc{u"A"_s, u"B"_s, u"C"_s};
    const QStringList xy{u"X"_s, u"Y"_s};
    const QStringList ac{u"A"_s, u"C"_s};

    // Within one list (the target columns repeat the source).
    QTest::newRow("first of three onto the third")
        << abc << abc << true << false << 0 << 2 << QStringList{u"B"_s, u"A"_s, u"C"_s}
        << QStringList{u"B"_s, u"A"_s, u"C"_s} << 1 << true << true;
    QTest::newRow("third of three onto the first")
        << abc << abc << true << false << 2 << 0 << QStringList{u"C"_s, u"A"_s, u"B"_s}
        << QStringList{u"C"_s, u"A"_s, u"B"_s} << 0 << true << true;
    // The order does not change, but the drop still counts as a move.
    QTest::newRow("onto the next item")
        << abc << abc << true << false << 0 << 1 << abc << abc << 0 << true << true;
    QTest::newRow("below the last item of its own list")
        << abc << abc << true << false << 0 << -1 << QStringList{u"B"_s, u"C"_s, u"A"_s}
        << QStringList{u"B"_s, u"C"_s, u"A"_s} << 2 << true << true;
    // Dropping an item onto itself is accepted as a drop but reports no move.
    QTest::newRow("onto itself") << abc << abc << true << false << 1 << 1 << abc << abc << 1 << true
                                 << false;
    // A single-item list refuses even its own item, so nothing is dropped or moved.
    QTest::newRow("own item of a single-item list")
        << QStringList{u"A"_s} << QStringList{u"A"_s} << true << true << 0 << -1
        << QStringList{u"A"_s} << QStringList{u"A"_s} << 0 << false << false;

    // Between two lists, each in a window of its own.
    QTest::newRow("into another list before an item")
        << abc << xy << false << false << 1 << 1 << ac << QStringList{u"X"_s, u"B"_s, u"Y"_s} << 1
        << true << true;
    QTest::newRow("below the last item of another list")
        << abc << xy << false << false << 1 << -1 << ac << QStringList{u"X"_s, u"Y"_s, u"B"_s} << 2
        << true << true;
    QTest::newRow("into an empty list") << abc << QStringList() << false << false << 1 << -1 << ac
                                        << QStringList{u"B"_s} << 0 << true << true;
    // When the drop is refused the target keeps only X, has no current row, and the source keeps
    // B.
    QTest::newRow("into a single-item list holding one")
        << abc << QStringList{u"X"_s} << false << true << 1 << 0 << abc << QStringList{u"X"_s} << -1
        << false << false;
    QTest::newRow("into an empty single-item list")
        << abc << QStringList() << false << true << 1 << -1 << ac << QStringList{u"B"_s} << 0
        << true << true;
    // An item with empty text still travels, because its payload is only the zero unit.
    QTest::newRow("an item with empty text")
        << QStringList{QString(), u"B"_s} << QStringList{u"X"_s} << false << false << 0 << 0
        << QStringList{u"B"_s} << QStringList{QString(), u"X"_s} << 0 << true << true;
}

void TestDragDropList::dragAndDrop()
{
    QFETCH(QStringList, source);
    QFETCH(QStringList, target);
    QFETCH(bool, sameList);
    QFETCH(bool, singleItem);
    QFETCH(int, pressRow);
    QFETCH(int, dropRow);
    QFETCH(QStringList, expectedTarget);
    QFETCH(bool, dropped);
    QFETCH(bool, moved);

    CScriptedDragList sourceList;
    CScriptedDragList otherList;
    ShowList(sourceList, source);
    // For sameList rows targetList is the same object as sourceList, and otherList stays empty and
    // hidden.
    CScriptedDragList& targetList = sameList ? sourceList : otherList;
    if (!sameList)
        ShowList(otherList, target);
    targetList.SetSingleItem(singleItem);
    // Without an exposed window, visualItemRect and RowPoint can return positions that events do
    // not hit.
    QVERIFY(QTest::qWaitForWindowExposed(&targetList));
    QSignalSpy sourceSelection(&sourceList, &COLEDragAndDropListBox::SelectionChangedByDrag);
    QSignalSpy targetSelection(&otherList, &COLEDragAndDropListBox::SelectionChangedByDrag);
    QSignalSpy targetDropped(&targetList, &COLEDragAndDropListBox::ItemDropped);
    sourceList.m_pDropTarget = &targetList;
    // The drop point is taken in the target's own viewport, because DeliverDrop sends the event
    // there.
    sourceList.m_ptDrop = RowPoint(targetList, dropRow);
    const QString strDragged = source.at(pressRow);

    // The scripted loop runs inside the mouse move, so the drop and the source's follow-up are
    // done once this returns.
    DragRow(sourceList, pressRow);

    QCOMPARE(sourceList.m_nDragLoops, 1);
    QCOMPARE(sourceList.m_baDraggedPayload, CItemDragData::Encode(strDragged));
    // A refused drop and a drop onto itself both report IgnoreAction to the source.
    QCOMPARE(sourceList.m_dragResult, moved ? Qt::MoveAction : Qt::IgnoreAction);
    QTEST(sourceList.Texts(), "expectedSource");
    QCOMPARE(targetList.Texts(), expectedTarget);
    QTEST(targetList.currentRow(), "selected");
    QCOMPARE(targetDropped.count(), dropped ? 1 : 0);
    // The source sends SelectionChangedByDrag once when the drag ends, whatever its result.
    QCOMPARE(sourceSelection.count(), 1); // the drag ended
    // Both lists must return to their idle state: no remembered drag source and no drop marker.
    QCOMPARE(sourceList.DragSourceIndex(), -1);
    QVERIFY(!targetList.IsDragOver());
    if (sameList)
        return;
    QCOMPARE(targetSelection.count(), dropped ? 1 : 0);
    // The source deletes its copy of a moved item, and with it its selection.
    QCOMPARE(sourceList.currentRow(), moved ? -1 : pressRow);
}

void TestDragDropList::refusedDrop_data()
{
    // Each row offers its data at the empty space below the single item "Existing". An item
    // offered for copying only is refused, just as foreign data is.
    QTest::addColumn<QString>("data");
    QTest::addColumn<Qt::DropActions>("actions");
    QTest::addColumn<bool>("singleItem");

    QTest::newRow("text from another program")
        << u"text"_s << Qt::DropActions(Qt::CopyAction) << false;
    QTest::newRow("files") << u"files"_s << (Qt::CopyAction | Qt::MoveAction) << false;
    QTest::newRow("item format without zero unit")
        << u"unterminated"_s << Qt::DropActions(Qt::MoveAction) << false;
    QTest::newRow("an item that may only be copied")
        << u"item"_s << Qt::DropActions(Qt::CopyAction) << false;
    QTest::newRow("single-item list holding an item")
        << u"item"_s << Qt::DropActions(Qt::MoveAction) << true;
}

void TestDragDropList::refusedDrop()
{
    QFETCH(QString, data);
    QFETCH(Qt::DropActions, actions);
    QFETCH(bool, singleItem);

    CScriptedDragList list;
    ShowList(list, {u"Existing"_s});
    list.SetSingleItem(singleItem);
    QSignalSpy dropped(&list, &COLEDragAndDropListBox::ItemDropped);
    QSignalSpy selection(&list, &COLEDragAndDropListBox::SelectionChangedByDrag);
    const std::unique_ptr<QMimeData> pData = ForeignData(data);
    const QPoint pt = RowPoint(list, -1);

    QDragEnterEvent enter(pt, actions, pData.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(!list.IsDragOver()); // no marker

    // The drop handler refuses on its own as well.
    QDropEvent drop(pt, actions, pData.get(), Qt::LeftButton, Qt::NoModifier);
    list.dropEvent(&drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(list.Texts(), QStringList{u"Existing"_s});
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(selection.count(), 0);
}

void TestDragDropList::modifiersStillMove_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    // Offered both ways, Qt proposes a copy without keys and with Ctrl.
    QTest::newRow("no keys") << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier);
}

void TestDragDropList::modifiersStillMove()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // A plain list is enough here, because no drag loop is started.
    COLEDragAndDropListBox list;
    ShowList(list, {u"X"_s});
    const std::unique_ptr<QMimeData> pData = CItemDragData::CreateMimeData(u"B"_s);
    const QPoint pt = RowPoint(list, 0);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;

    // The feedback while the item is held over the list says "move" too.
    QDragEnterEvent enter(pt, actions, pData.get(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(list.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // The list sets MoveAction as the drop action whatever keys are held and whatever Qt proposed.
    QCOMPARE(enter.dropAction(), Qt::MoveAction);
    // The leave ends this hover before the drop is delivered on its own.
    QDragLeaveEvent leave;
    QApplication::sendEvent(list.viewport(), &leave);

    const Qt::DropAction result = DeliverDrop(list.viewport(), pt, pData.get(), actions, modifiers);

    QCOMPARE(result, Qt::MoveAction);
    // Dropped on row 0, B goes before X; nothing is removed, since no list here is the drag
    // source.
    QCOMPARE(list.Texts(), (QStringList{u"B"_s, u"X"_s}));
}

void TestDragDropList::noDragStarts_data()
{
    QTest::addColumn<int>("pressRow");
    QTest::addColumn<int>("distance");
    QTest::addColumn<Qt::MouseButton>("button");

    // The same threshold that DragRow moves, so only the row under test changes the outcome.
    const int nFar = QApplication::startDragDistance();
    QTest::newRow("pressed below the last item") << -1 << nFar << Qt::LeftButton;
    QTest::newRow("moved less than the drag distance") << 0 << nFar - 1 << Qt::LeftButton;
    QTest::newRow("right button") << 0 << nFar << Qt::RightButton;
}

void TestDragDropList::noDragStarts()
{
    QFETCH(int, pressRow);
    QFETCH(int, distance);
    QFETCH(Qt::MouseButton, button);

    CScriptedDragList list;
    ShowList(list, {u"A"_s, u"B"_s});
    const QPoint ptPress = RowPoint(list, pressRow);

    SendMouse(list.viewport(), QEvent::MouseButtonPress, ptPress, button, button);
    SendMouse(list.viewport(), QEvent::MouseMove, ptPress + QPoint(distance, 0), Qt::NoButton,
              button);

    QCOMPARE(list.m_nDragLoops, 0);
    QCOMPARE(list.count(), 2);

    // Released after the checks, so the drag source index must be cleared even when no drag began.
    SendMouse(list.viewport(), QEvent::MouseButtonRelease, ptPress, button, Qt::NoButton);
    QCOMPARE(list.DragSourceIndex(), -1);
}

void TestDragDropList::cancelledDragKeepsItem()
{
    // No drop target is set, so the scripted loop returns IgnoreAction as a cancelled drag.
    CScriptedDragList list;
    ShowList(list, {u"A"_s, u"B"_s});
    QSignalSpy selection(&list, &COLEDragAndDropListBox::SelectionChangedByDrag);
    QSignalSpy dropped(&list, &COLEDragAndDropListBox::ItemDropped);

    DragRow(list, 1);

    QCOMPARE(list.m_nDragLoops, 1);
    QCOMPARE(list.Texts(), (QStringList{u"A"_s, u"B"_s}));
    // The pressed row stays current, and the drag-end signal still fires once.
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(list.DragSourceIndex(), -1);
}

void TestDragDropList::markerFollowsPointer()
{
    COLEDragAndDropListBox list;
    ShowList(list, {u"A"_s, u"B"_s, u"C"_s});
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const std::unique_ptr<QMimeData> pData = CItemDragData::CreateMimeData(u"D"_s);
    const QRect rectB = list.visualItemRect(list.item(1));
    const QRect rectC = list.visualItemRect(list.item(2));
    // The marker is drawn in the palette's Text color, one pixel below the top of the item it
    // precedes.
    const QColor markerColor = list.palette().color(QPalette::Text);
    const QPoint ptOnMarker(rectB.center().x(), rectB.top() + 1);
    // The check first shows that the pixel is not marker-colored before any drag, so the later
    // checks prove the marker drew it.
    QVERIFY(list.viewport()->grab().toImage().pixelColor(ptOnMarker) != markerColor);

    QDragEnterEvent enter(rectB.center(), Qt::MoveAction, pData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);

    QVERIFY(list.IsDragOver());
    // Pointing at the middle of B places the marker before B, across the item's full width.
    QCOMPARE(list.MarkerIndex(), 1);
    QCOMPARE(list.MarkerLine(),
             QLine(rectB.left(), rectB.top() + 1, rectB.right(), rectB.top() + 1));
    QCOMPARE(list.viewport()->grab().toImage().pixelColor(ptOnMarker), markerColor);

    QDragMoveEvent below(RowPoint(list, -1), Qt::MoveAction, pData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &below);

    // Below the last item the marker index is -1 and the line sits on C's bottom edge.
    QCOMPARE(list.MarkerIndex(), -1);
    QCOMPARE(list.MarkerLine(), QLine(rectC.left(), rectC.bottom(), rectC.right(), rectC.bottom()));

    // In the bottom zone below the last item there is nothing further to
    // scroll to.
    QDragMoveEvent bottom(QPoint(20, list.viewport()->height() - 3), Qt::MoveAction, pData.get(),
                          Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &bottom);
    QCOMPARE(list.MarkerIndex(), -1);
    QCOMPARE(list.AutoScrollInterval(), 0);

    QDragLeaveEvent leave;
    QApplication::sendEvent(list.viewport(), &leave);

    QVERIFY(!list.IsDragOver());
    // Leaving clears the line to a null QLine and repaints, which removes the marker pixel.
    QVERIFY(list.MarkerLine().isNull());
    QVERIFY(list.viewport()->grab().toImage().pixelColor(ptOnMarker) != markerColor);
}

void TestDragDropList::autoScrollNearEdges()
{
    QStringList items;
    // Thirty rows named "Item 00" to "Item 29" in a list 120 pixels high, so the list can scroll.
    for (int n = 0; n < 30; ++n)
        items.append(u"Item %1"_s.arg(n, 2, 10, QLatin1Char('0')));
    CScriptedDragList list;
    ShowList(list, items, 120);
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const std::unique_ptr<QMimeData> pData = CItemDragData::CreateMimeData(u"New"_s);
    const int nHeight = list.viewport()->height();
    // Three pixels above the viewport's bottom, inside the bottom zone that autoScrollSpeed tests.
    const QPoint ptBottom(20, nHeight - 3);
    // Hit-tested before any scroll, so the later marker checks are relative to the unscrolled row.
    const int nHit = list.HitTestItem(ptBottom);
    QVERIFY(nHit > 0);

    QDragEnterEvent enter(ptBottom, Qt::MoveAction, pData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &enter);

    // Entering the zone scrolls one row at once and starts the 250 ms timer. The same point now
    // lies over the next item, so the marker index moves to nHit + 1.
    QCOMPARE(list.AutoScrollInterval(), 250);
    QCOMPARE(list.TopIndex(), 1);
    QCOMPARE(list.MarkerIndex(), nHit + 1);

    // The slot is called directly, rather than by waiting for the timer, so each step is one row.
    list.OnAutoScrollTimer();

    QCOMPARE(list.TopIndex(), 2);
    QCOMPARE(list.MarkerIndex(), nHit + 2);

    // Leaving the zone for the middle of the viewport stops the timer.
    QDragMoveEvent middle(QPoint(20, nHeight / 2), Qt::MoveAction, pData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &middle);
    QCOMPARE(list.AutoScrollInterval(), 0);

    // Two pixels from the top is inside the top zone; this scrolls from row 2 to row 1 at once and
    // puts the marker before the first visible item.
    QDragMoveEvent top(QPoint(20, 2), Qt::MoveAction, pData.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list.viewport(), &top);

    QCOMPARE(list.AutoScrollInterval(), 250);
    QCOMPARE(list.TopIndex(), 1);
    QCOMPARE(list.MarkerIndex(), 1);

    list.OnAutoScrollTimer();
    QCOMPARE(list.TopIndex(), 0);
    QCOMPARE(list.MarkerIndex(), 0);

    // Another tick at row 0 cannot scroll further, so the timer stops as well.
    list.OnAutoScrollTimer(); // the first item is at the top: scrolling stops
    QCOMPARE(list.TopIndex(), 0);
    QCOMPARE(list.AutoScrollInterval(), 0);
}

void TestDragDropList::tooltipShowsFullText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");

    QTest::newRow("item cut off by the list's width")
        << 0 << true << u"Led a team of twelve engineers through three product launches"_s;
    // A short item that fits still gets a tooltip with its own text.
    QTest::newRow("short item") << 1 << true << u"Skills"_s;
    // Empty space gives an empty text, and the help event stays unaccepted.
    QTest::newRow("below the last item") << -1 << false << QString();
}

void TestDragDropList::tooltipShowsFullText()
{
    QFETCH(int, row);
    QFETCH(bool, shown);
    QFETCH(QString, text);

    // Only 90 pixels wide, so the long first item is cut off while "Skills" fits.
    CExListBox list;
    list.addItems(
        {u"Led a team of twelve engineers through three product launches"_s, u"Skills"_s});
    list.resize(90, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QPoint pt = RowPoint(list, row);

    QHelpEvent event(QEvent::ToolTip, pt, list.viewport()->mapToGlobal(pt));
    QApplication::sendEvent(list.viewport(), &event);

    // ToolTipTextAt and the help event must agree: the text checked here is what QToolTip shows.
    QCOMPARE(list.ToolTipTextAt(pt), text);
    QCOMPARE(event.isAccepted(), shown);
    if (shown)
        QCOMPARE(QToolTip::text(), text);
}

// QTEST_MAIN creates the QApplication that widgets and events need. The moc include is required
// because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestDragDropList)
#include "tst_dragdroplist.moc"
