// Work put off until the first window is on the screen: nothing runs before
// a window is exposed, everything queued runs in order once one is, and what
// is queued later runs on the next turn of the event loop.

#include "app/FirstShown.h"

#include <QTest>
#include <QWidget>

class TestFirstShown : public QObject
{
    Q_OBJECT

private slots:
    void runsQueuedWorkOnceAWindowIsShown();
};

void TestFirstShown::runsQueuedWorkOnceAWindowIsShown()
{
    CFirstShown firstShown;
    QStringList ran;
    firstShown.Queue([&] { ran << QStringLiteral("first"); });
    firstShown.Queue([&] { ran << QStringLiteral("second"); });

    // A window that exists but is not shown does not count.
    QWidget window;
    window.resize(200, 100);
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());
    QVERIFY(!firstShown.HasShown());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QVERIFY(firstShown.HasShown());

    firstShown.Queue([&] { ran << QStringLiteral("late"); });
    QCOMPARE(ran.size(), 2); // not while the caller is still running
    QTRY_COMPARE(ran.size(), 3);
    QCOMPARE(ran.last(), QStringLiteral("late"));
}

QTEST_MAIN(TestFirstShown)
#include "tst_firstshown.moc"
