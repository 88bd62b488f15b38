/*
 * Checks the path helpers: joining a value onto the program folder, finding the program and
 * shipped-data folders, picking a documents folder, and splitting a path at its last separator.
 * The table-driven tests give expectations per platform. On Windows both slash and backslash count
 * as separators; elsewhere only slash does, and a backslash is an ordinary character. The
 * documents test runs inside a CIsolatedEnvironment, so it never reads the real user's folders.
 */
#include "IsolatedEnvironment.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void resolvesProgramPath_data();
    void resolvesProgramPath();
    void programFolderIsTheExecutablesFolder();
    void findsShippedDataFolder();
    void documentsFolderUnderTestMode();
    void documentsFolderFallsBackToCurrentDirectory();
    void findsLastSeparator_data();
    void findsLastSeparator();
    void splitsAtLastSeparator_data();
    void splitsAtLastSeparator();
};

void TestPaths::resolvesProgramPath_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("bare name") << u"my.xml"_s << u"/opt/Vitaforge/my.xml"_s;
    QTest::newRow("name with spaces")
        << u"Help How-to-use.rtf"_s << u"/opt/Vitaforge/Help How-to-use.rtf"_s;
    QTest::newRow("relative path") << u"libs/my.xml"_s << u"/opt/Vitaforge/libs/my.xml"_s;
    // ".." is kept as written: the path is joined to the folder, not normalised.
    QTest::newRow("parent folder") << u"../my.xml"_s << u"/opt/Vitaforge/../my.xml"_s;
    // An empty value still gets the joining slash, so the result is the folder followed by "/".
    QTest::newRow("empty") << QString() << u"/opt/Vitaforge/"_s;
    // An absolute value is returned unchanged, and the folder is ignored.
    QTest::newRow("absolute") << u"/srv/libs/my.xml"_s << u"/srv/libs/my.xml"_s;
#ifdef Q_OS_WIN
    QTest::newRow("drive") << u"C:\\Libs\\my.xml"_s << u"C:\\Libs\\my.xml"_s;
#else
    // Neither names a root on Linux: both are names inside the program folder.
    QTest::newRow("leading backslash") << u"\\my.xml"_s << u"/opt/Vitaforge/\\my.xml"_s;
    // Without drive letters, "C:" begins a relative name, so the whole value is appended to the
    // folder.
    QTest::newRow("drive") << u"C:\\Libs\\my.xml"_s << u"/opt/Vitaforge/C:\\Libs\\my.xml"_s;
#endif
}

void TestPaths::resolvesProgramPath()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(ResolveProgramPath(u"/opt/Vitaforge"_s, value), expected);
}

void TestPaths::programFolderIsTheExecutablesFolder()
{
    const QString strFolder = ProgramFolder();
    // Canonical paths are compared, so two spellings of the same folder count as equal.
    QCOMPARE(QFileInfo(strFolder).canonicalFilePath(),
             QFileInfo(QStringLiteral(VITAFORGE_TEST_PROGRAM_DIR)).canonicalFilePath());
    // No trailing slash, so callers can append "/" and a name, as the next check does.
    QVERIFY(!strFolder.endsWith(u'/'));
    QVERIFY(QFileInfo::exists(strFolder + u'/' +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
}

// An installed program keeps its data in ../share/vitaforge; a build or a
// copied program beside its executables.
void TestPaths::findsShippedDataFolder()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(u"usr/bin"_s));
    const QString strBin = root.filePath(u"usr/bin"_s);
    // Without share/vitaforge, the bin folder itself is the data folder.
    QCOMPARE(ShippedDataFolder(strBin), strBin);
    QVERIFY(QDir(root.path()).mkpath(u"usr/share/vitaforge"_s));
    // The same call now returns the new folder, so the lookup checks the disk on each call.
    QCOMPARE(ShippedDataFolder(strBin), root.filePath(u"usr/share/vitaforge"_s));
}

void TestPaths::documentsFolderUnderTestMode()
{
    CIsolatedEnvironment environment;
    QVERIFY(environment.IsValid());
    QCOMPARE(DocumentsFolder(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#ifdef Q_OS_LINUX
    // On Linux the isolated environment puts that standard location under its own root.
    QCOMPARE(DocumentsFolder(), environment.Root() + u"/Documents"_s);
#endif
}

void TestPaths::documentsFolderFallsBackToCurrentDirectory()
{
    // An empty preferred folder falls back to the current directory; any other value is returned
    // as given.
    QCOMPARE(DocumentsFolderOr(QString()), QDir::currentPath());
    QCOMPARE(DocumentsFolderOr(u"/home/ana/Papers"_s), u"/home/ana/Papers"_s);
}

void TestPaths::findsLastSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qsizetype>("expected");

    // The result is the index of the last separator: in "/opt/v/app" the final slash is at 6.
    QTest::newRow("folder and name") << u"/opt/v/app"_s << qsizetype(6);
    // -1 (see "name only") means no separator; 0 is a slash at the very start.
    QTest::newRow("root") << u"/app"_s << qsizetype(0);
    QTest::newRow("trailing") << u"dir/"_s << qsizetype(3);
    QTest::newRow("name only") << u"app"_s << qsizetype(-1);
    QTest::newRow("empty") << QString() << qsizetype(-1);
    // The slash at 3 comes after the backslash at 1, so both platforms agree on 3.
    QTest::newRow("backslash before slash") << u"a\\b/c"_s << qsizetype(3);
#ifdef Q_OS_WIN
    // "C:\v\app.exe" has backslashes at 2 and 4; only Windows counts them.
    QTest::newRow("backslash only") << u"C:\\v\\app.exe"_s << qsizetype(4);
    QTest::newRow("slash before backslash") << u"a/b\\c"_s << qsizetype(3);
#else
    QTest::newRow("backslash only") << u"C:\\v\\app.exe"_s << qsizetype(-1);
    // Here only the slash at 1 counts, and the later backslash at 3 is text.
    QTest::newRow("slash before backslash") << u"a/b\\c"_s << qsizetype(1);
#endif
}

void TestPaths::findsLastSeparator()
{
    QFETCH(QString, path);
    QFETCH(qsizetype, expected);
    QCOMPARE(LastPathSeparator(path), expected);
}

void TestPaths::splitsAtLastSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    QTest::newRow("folder and name") << u"/opt/v/app"_s << u"/opt/v"_s << u"app"_s;
    // The folder is the text before the separator, so a root path gives an empty folder, not "/".
    QTest::newRow("root") << u"/app"_s << QString() << u"app"_s;
    // A trailing separator leaves an empty name.
    QTest::newRow("trailing") << u"dir/"_s << u"dir"_s << QString();
    QTest::newRow("name only") << u"app"_s << QString() << u"app"_s;
#ifndef Q_OS_WIN
    QTest::newRow("backslash is a character") << u"/v/a\\b"_s << u"/v"_s << u"a\\b"_s;
#endif
}

void TestPaths::splitsAtLastSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const CPathSplit split = SplitAtLastSeparator(path);
    QCOMPARE(split.strFolder, folder);
    QCOMPARE(split.strName, name);
}

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
