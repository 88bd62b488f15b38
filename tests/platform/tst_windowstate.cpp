/*
 * Checks IsRestorableWindowState. Layouts saved by a real QMainWindow with the program's single
 * "Standard" toolbar must be accepted and must restore the toolbar's area and visibility.
 * Hand-built or foreign layouts must be refused: a changed toolbar count, no bytes, a cut or
 * padded stream, or dock widgets. ToolBarCount builds a layout whose only varying value is the
 * count on its toolbar line.
 */
#include "platform/WindowState.h"

#include <QDataStream>
#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

// Which saved main-window layouts are handed back to Qt: every layout the
// program's window (one toolbar, no dock widgets) saves, and none whose
// counts would keep Qt reading for minutes.
class TestWindowState : public QObject
{
    Q_OBJECT

private slots:
    void acceptsWhatTheWindowSaves_data();
    void acceptsWhatTheWindowSaves();
    void refusesLayoutsTheWindowCannotHave_data();
    void refusesLayoutsTheWindowCannotHave();
};

namespace
{
// Both the saved and restored windows are built this way. Qt matches toolbars by object name when
// restoring, so the name must be set.
struct CWindow
{
    QMainWindow window;
    QToolBar* pToolBar = nullptr;

    CWindow()
    {
        pToolBar = window.addToolBar(u"Standard"_s);
        pToolBar->setObjectName(u"Standard"_s);
    }
};

// The layout of a window whose toolbar line says it holds nCount toolbars.
QByteArray ToolBarCount(qint32 nCount)
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    // The stream version is pinned, so the bytes do not depend on the running Qt's default
    // version.
    stream.setVersion(QDataStream::Qt_5_0);
    stream << qint32(0xff) << qint32(0) << quint8(0xfd) << qint32(0) << qint32(1024) << qint32(640);
    for (int i = 0; i < 4; ++i)
        stream << qint32(i);
    // nCount is the only input, so each row below differs from the accepted layout in that one
    // value.
    stream << quint8(0xfc) << qint32(1) << qint32(2) << nCount << u"Standard"_s << quint8(1)
           << qint32(0) << qint32(-1) << qint32(0) << qint32(0);
    return state;
}
} // namespace

void TestWindowState::acceptsWhatTheWindowSaves_data()
{
    QTest::addColumn<int>("area"); // 0: as made
    QTest::addColumn<bool>("bHidden");
    QTest::newRow("as made") << 0 << false;
    QTest::newRow("toolbar at the left") << int(Qt::LeftToolBarArea) << false;
    QTest::newRow("toolbar at the bottom, hidden") << int(Qt::BottomToolBarArea) << true;
}

void TestWindowState::acceptsWhatTheWindowSaves()
{
    QFETCH(int, area);
    QFETCH(bool, bHidden);
    CWindow saved;
    // Adding the toolbar again moves it to the given area; 0 keeps the area it was made in.
    if (area != 0)
        saved.window.addToolBar(Qt::ToolBarArea(area), saved.pToolBar);
    saved.pToolBar->setHidden(bHidden);
    const QByteArray state = saved.window.saveState();
    QVERIFY(IsRestorableWindowState(state, 1));

    CWindow restored;
    // Qt itself must take the accepted layout back without error.
    QVERIFY(restored.window.restoreState(state));
    QCOMPARE(restored.window.toolBarArea(restored.pToolBar),
             saved.window.toolBarArea(saved.pToolBar));
    QCOMPARE(restored.pToolBar->isHidden(), bHidden);
}

void TestWindowState::refusesLayoutsTheWindowCannotHave_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("bRestorable");
    QTest::newRow("the toolbar line as written") << ToolBarCount(1) << true;
    // A huge count is refused before Qt would try to read that many toolbars.
    QTest::newRow("a line of two billion toolbars") << ToolBarCount(0x7a300000) << false;
    // Even a small count is refused when it differs from the window's one toolbar.
    QTest::newRow("a line of two toolbars") << ToolBarCount(2) << false;
    QTest::newRow("a negative count") << ToolBarCount(-1) << false;
    QTest::newRow("nothing") << QByteArray() << false;
    // Dropping the last 6 bytes leaves the toolbar entry incomplete.
    QTest::newRow("cut short") << ToolBarCount(1).chopped(6) << false;
    QTest::newRow("trailing byte") << ToolBarCount(1) + '\x01' << false;

    QMainWindow docked;
    docked.addDockWidget(Qt::LeftDockWidgetArea, new QDockWidget(u"Dock"_s, &docked));
    docked.findChild<QDockWidget*>()->setObjectName(u"Dock"_s);
    // The layout is real Qt output, but it is still refused because the program's window has no
    // dock widgets.
    QTest::newRow("dock widgets") << docked.saveState() << false;
}

void TestWindowState::refusesLayoutsTheWindowCannotHave()
{
    QFETCH(QByteArray, state);
    QFETCH(bool, bRestorable);
    QCOMPARE(IsRestorableWindowState(state, 1), bRestorable);
}

// QTEST_MAIN creates a full application, which the widgets need.
QTEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
