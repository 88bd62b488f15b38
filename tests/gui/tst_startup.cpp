/*
 * Tests how CVitaforgeApp::InitInstance starts. A library fixture's fake user interface answers
 * the profession prompt from queued answers and records messages. A plain start asks for a
 * profession and shows an untitled window; a template path on the command line opens that file
 * without asking. The data-driven test covers starts that must fail: InitInstance returns false,
 * the recorded message openings match the row, every message uses the error icon, and no main
 * window remains.
 */
#include "LibraryFixture.h"
#include "app/MainFrame.h"
#include "app/VitaforgeApp.h"
#include "product/Strings.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void startsWithNewResume();
    void opensTemplateNamedOnCommandLine();
    void endsWhenItCannotStart_data();
    void endsWhenItCannotStart();
};

void TestStartup::startsWithNewResume()
{
    CLibraryFixture fixture;
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    QVERIFY(fixture.m_ui.m_messages.isEmpty());
    QCOMPARE(app.GetDocument().GetProfession(), u"Registered Nurse"_s);
    QVERIFY(app.GetMainFrame()->isVisible());
    QCOMPARE(app.GetMainFrame()->windowTitle(), u"Untitled - Vitaforge"_s);
    // Once the window is on the screen, the file type is registered in the
    // (isolated) data folder.
    QVERIFY(QTest::qWaitForWindowExposed(app.GetMainFrame()));
    // QTRY_VERIFY polls, because the desktop file may appear some time after the window is
    // exposed; the path sits under the fixture's root.
    QTRY_VERIFY(
        QFile::exists(fixture.m_env.Root() + u"/.qttest/share/applications/vitaforge.desktop"_s));
}

void TestStartup::opensTemplateNamedOnCommandLine()
{
    CLibraryFixture fixture;
    fixture.LoadSettings();
    CVitaforgeDoc saved;
    saved.m_profession = u"Registered Nurse"_s;
    saved.m_contact.FirstName = u"Ann"_s;
    const QString path = fixture.Path(u"ann.vft"_s);
    // The file is saved through the document class, so it has the format the app reads at startup.
    QVERIFY(saved.SaveDocument(path));

    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s, path}));
    QCOMPARE(app.GetDocument().m_contact.FirstName, u"Ann"_s);
    QCOMPARE(app.GetMainFrame()->windowTitle(), u"ann.vft - Vitaforge"_s);
    // No profession prompt is shown, because the opened file supplies the profession.
    QVERIFY(fixture.m_ui.m_professionOffers.isEmpty());
}

// Each row: the library, the command line's template (its bytes), the
// profession chosen (none: cancelled), and the messages before the end.
void TestStartup::endsWhenItCannotStart_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QByteArray>("templateBytes");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("messages");

    // Only the library's message: the settings themselves are fine.
    QTest::newRow("no library") << u"missing.xml"_s << QByteArray() << QString()
                                << QList<int>{IDS_DATABASE_NOT_FOUND};
    // The library's message, going on with the file and what is wrong with it.
    QTest::newRow("malformed titles") << u"library-nameless.xml"_s << QByteArray() << QString()
                                      << QList<int>{IDS_DATABASE_CORRUPTED};
    QTest::newRow("profession choice cancelled")
        << u"library-small.xml"_s << QByteArray() << QString() << QList<int>{};
    // These raw bytes do not form a readable template; they are written to broken.vft.
    QTest::newRow("corrupt template") << u"library-small.xml"_s << "\x3c\0r\0"_ba << QString()
                                      << QList<int>{IDS_TEMPLATE_READ_ERROR};
}

void TestStartup::endsWhenItCannotStart()
{
    QFETCH(QString, library);
    QFETCH(QByteArray, templateBytes);
    QFETCH(QString, choice);
    QFETCH(QList<int>, messages);
    CLibraryFixture fixture(library);
    // An empty choice queues std::nullopt, which answers the prompt as cancelled.
    fixture.m_ui.m_professions.push_back(choice.isEmpty() ? std::nullopt
                                                          : std::optional<QString>(choice));
    QStringList arguments{u"vitaforge"_s};
    // Only rows with bytes write a file and pass its path as the command-line argument.
    if (!templateBytes.isEmpty())
    {
        arguments.append(fixture.Path(u"broken.vft"_s));
        QFile file(arguments.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes at the end of this block, so the bytes are on disk before InitInstance
        // reads them.
        file.write(templateBytes);
    }

    CVitaforgeApp app;
    QVERIFY(!app.InitInstance(arguments));
    QCOMPARE(fixture.m_ui.MessageOpenings(), messages);
    for (const CFakeUserInterface::CMessage& message : fixture.m_ui.m_messages)
        QCOMPARE(message.icon, EMessageIcon::Error);
    // A failed start must leave no main frame behind.
    QCOMPARE(app.GetMainFrame(), nullptr); // no window is left
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
