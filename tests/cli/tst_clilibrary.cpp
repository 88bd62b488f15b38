/*
 * Tests the "library" command in two ways. In process, RunLibraryCommand prints into a QTextStream
 * over a string while a CFakeUserInterface collects the ids of the messages shown. As a program,
 * the built vitaforge-cli is started with QProcess. The answers rows run each verb on small
 * fixture libraries and check the exit code (0 answered, 1 failed with a message, 2 misused with
 * nothing printed or shown), the exact lines printed and the message ids. The damaged-library rows
 * write a broken Database.xml into the shared temporary folder and expect one composed message.
 */
#include "FakeUserInterface.h"
#include "TestFiles.h"
#include "cli/LibraryCommand.h"
#include "product/Strings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

class TestCliLibrary : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void damagedLibraryIsNamed_data();
    void damagedLibraryIsNamed();
    void runsAsProgram();

private:
    // One temporary folder for the whole test object; each damagedLibraryIsNamed row writes
    // Database.xml in it, replacing the previous row's file.
    QTemporaryDir m_dir;
};

// Each row: the words after "library", the exit code, the lines printed and
// the messages shown.
void TestCliLibrary::answers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // Ids of the messages the fake interface recorded, in order; 0 stands for a composed text that
    // has no id of its own.
    QTest::addColumn<QList<int>>("messages");

    const QString small = FixturePath(u"library-small.xml"_s);
    const QString nameless = FixturePath(u"library-nameless.xml"_s);
    const QString missing = u"/nonexistent/Database.xml"_s;
    using L = QList<int>;

    QTest::newRow("professions") << QStringList{u"professions"_s, small} << 0
                                 << u"Registered Nurse\nSoftware Developer\n"_s << L{};
    QTest::newRow("sections") << QStringList{u"sections"_s, small, u"Registered Nurse"_s} << 0
                              << u"Objective\nSkills\n"_s << L{};
    QTest::newRow("items") << QStringList{u"items"_s, small, u"Registered Nurse"_s, u"Skills"_s}
                           << 0 << u"Wound care\nPatient & family education\n"_s << L{};
    // The second reference is made of spaces alone and is printed as it stands, spaces included.
    QTest::newRow("references") << QStringList{u"references"_s, small} << 0
                                << u"Available upon request.\n   \n"_s << L{};
    QTest::newRow("degrees") << QStringList{u"degrees"_s, small} << 0
                             << u"Bachelor of Science in Nursing\n"_s << L{};
    QTest::newRow("schools") << QStringList{u"schools"_s, small} << 0
                             << u"Université de Montréal\n"_s << L{};
    // Each line is a section, a tab and one of its titles, so a section with two titles, such as
    // Skills, takes two lines.
    QTest::newRow("titles") << QStringList{u"titles"_s, small} << 0
                            << u"Objective\tObjective\nObjective\tCareer Objective\n"
                               u"References\tReferences\nSkills\tSkills\n"
                               u"Skills\tCore Competencies\n"_s
                            << L{};
    // A profession the library lacks exits 1 as a corrupted library, while a file that is not
    // there gives the not-found message.
    QTest::newRow("unknown profession") << QStringList{u"sections"_s, small, u"Pilot"_s} << 1
                                        << QString() << L{IDS_DATABASE_CORRUPTED};
    QTest::newRow("nameless profession")
        << QStringList{u"professions"_s, nameless} << 1 << QString() << L{IDS_DATABASE_CORRUPTED};
    QTest::newRow("missing library")
        << QStringList{u"professions"_s, missing} << 1 << QString() << L{IDS_DATABASE_NOT_FOUND};
    QTest::newRow("titles of missing library")
        << QStringList{u"titles"_s, missing} << 1 << QString() << L{IDS_DATABASE_NOT_FOUND};
    // A composed text, which names the file (see damagedLibraryIsNamed).
    QTest::newRow("malformed titles")
        << QStringList{u"titles"_s, nameless} << 1 << QString() << L{0};
    // Misuse of the verb or its words exits 2 and neither prints nor shows anything.
    QTest::newRow("unknown verb") << QStringList{u"jobs"_s, small} << 2 << QString() << L{};
    QTest::newRow("missing word") << QStringList{u"items"_s, small, u"Registered Nurse"_s} << 2
                                  << QString() << L{};
    QTest::newRow("extra word") << QStringList{u"professions"_s, small, u"x"_s} << 2 << QString()
                                << L{};
    QTest::newRow("no library") << QStringList{u"professions"_s} << 2 << QString() << L{};
}

void TestCliLibrary::answers()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QList<int>, messages);

    CFakeUserInterface ui;
    QString printed;
    QTextStream out(&printed);
    QCOMPARE(RunLibraryCommand(args, out), exitCode);
    // QTextStream buffers what it is given, so it must be flushed before printed holds everything
    // written.
    out.flush();
    QCOMPARE(printed, output);
    QCOMPARE(ui.MessageIds(), messages);
}

// A library that is there but cannot be used is not "not found": the message
// says it is damaged, names the file and says what is wrong, for every verb.
void TestCliLibrary::damagedLibraryIsNamed_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("reason");

    const QByteArray small = ReadFileBytes(FixturePath(u"library-small.xml"_s));
    // 13 is the length of "</profession>", so the index lands just past the first profession's
    // closing tag, which is where the zero byte goes.
    const qsizetype nFirstProfession = small.indexOf("</profession>") + 13;
    QByteArray zeroed = small;
    zeroed.insert(nFirstProfession, '\0');

    QTest::newRow("cut in half") << small.left(small.size() / 2) << u"professions"_s
                                 << LoadText(EText::FileUnfinished);
    QTest::newRow("zero byte after a profession")
        << zeroed << u"professions"_s << LoadText(EText::FileUnfinished);
    QTest::newRow("cut titles") << small.left(small.size() / 2) << u"titles"_s
                                << LoadText(EText::FileUnfinished);
    QTest::newRow("empty") << QByteArray() << u"degrees"_s << LoadText(EText::FileMalformed);
    QTest::newRow("mismatched tags")
        << QByteArray("<database>\r\n<professions>\r\n</degrees></database>") << u"professions"_s
        << LoadText(EText::FileMalformedAtLine).arg(3);
    // Well-formed XML with no professions in it is reported as not a library rather than as
    // malformed.
    QTest::newRow("no professions") << QByteArray("<database><degrees/></database>")
                                    << u"professions"_s << LoadText(EText::FileNotALibrary);
}

void TestCliLibrary::damagedLibraryIsNamed()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, verb);
    QFETCH(QString, reason);
    QVERIFY(m_dir.isValid());
    // WriteFileBytes gives back the path it wrote, and the message must contain that path.
    const QString path = WriteFileBytes(m_dir.filePath(u"Database.xml"_s), content);

    CFakeUserInterface ui;
    QString printed;
    QTextStream out(&printed);
    QCOMPARE(RunLibraryCommand({verb, path}, out), 1);
    out.flush();
    // On failure nothing is printed; the whole report is the one message checked below.
    QVERIFY(printed.isEmpty());
    QCOMPARE(ui.MessageIds(), QList<int>{0});
    // The composed message starts with the corrupted-library text, names the file and ends with
    // the row's reason.
    const QString text = ui.m_messages.first().strText;
    QVERIFY2(text.startsWith(LoadString(IDS_DATABASE_CORRUPTED)), qPrintable(text));
    QVERIFY2(text.contains(path), qPrintable(text));
    QVERIFY2(text.endsWith(reason), qPrintable(text));
}

// The program itself: UTF-8 on standard output, the message on standard error.
void TestCliLibrary::runsAsProgram()
{
    // The program is looked for beside the test executable.
    const QString program = QCoreApplication::applicationDirPath() + u"/vitaforge-cli"_s;
    QProcess cli;
    cli.start(program, {u"library"_s, u"schools"_s, FixturePath(u"library-small.xml"_s)});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), u"Université de Montréal\n"_s);

    cli.start(program, {u"library"_s, u"professions"_s, u"/nonexistent/Database.xml"_s});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardError()).trimmed(),
             LoadString(IDS_DATABASE_NOT_FOUND));

    // "help" as a word is an unknown verb, so usage goes to standard error with exit 2, unlike
    // --help below.
    cli.start(program, {u"help"_s});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 2);
    QVERIFY(cli.readAllStandardError().startsWith("usage:"));

    // Asked for, the usage is the answer: standard output and success.
    for (const QString& option : {u"--help"_s, u"-h"_s})
    {
        cli.start(program, {option});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(cli.readAllStandardOutput().startsWith("usage:"));
        QVERIFY(cli.readAllStandardError().isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestCliLibrary)
#include "tst_clilibrary.moc"
