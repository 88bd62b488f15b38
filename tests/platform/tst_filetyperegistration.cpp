/*
 * Checks RegisterTemplateFileType, which writes a shared-mime-info package for the template type
 * and a desktop entry that opens such files with the given executable, both into the user's
 * generic data folder. init makes a fresh CIsolatedEnvironment and cleanup drops it, so each
 * test's data folder and bin folder lie under that environment's root. The tests cover the exact
 * file contents, replacing earlier files, quoting of the executable in the Exec line, quiet
 * failure on blocked folders, and the cache-update commands for the tools found. They also check
 * stepping aside when a system data folder already registers the type.
 */
#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "TestFiles.h"
#include "platform/DesktopEntry.h"
#include "platform/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Returns the first line that starts with Exec=, or an empty string when there is none, so a
// missing Exec line fails the comparisons instead of matching.
QString ExecLine(const QByteArray& baEntry)
{
    for (const QString& strLine : QString::fromUtf8(baEntry).split(u'\n'))
    {
        if (strLine.startsWith(u"Exec="_s))
            return strLine;
    }
    return {};
}

// A shell script with owner execute permission is enough to stand in for an installed tool or
// program in these tests.
bool MakeExecutable(const QString& strPath)
{
    return TryWriteFileBytes(strPath, "#!/bin/sh\n") &&
           QFile::setPermissions(strPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

class TestFileTypeRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesMimePackageAndDesktopEntry();
    void rewritesEarlierFiles();
    void quotesExecutableInExec_data();
    void quotesExecutableInExec();
    void unwritableTargetFailsSilently_data();
    void unwritableTargetFailsSilently();
    void emptyExecutableWritesNothing();
    void updatesCachesOfInstalledTools_data();
    void updatesCachesOfInstalledTools();
    void leavesInstalledProgramToItsPackage();
    void installedFilesAgreeWithUserFiles();

private:
    QString DataFolder() const;
    QString MimePackagePath() const;
    QString DesktopEntryPath() const;

    std::unique_ptr<CIsolatedEnvironment> m_pEnvironment;
};

void TestFileTypeRegistration::init()
{
    m_pEnvironment = std::make_unique<CIsolatedEnvironment>();
    QVERIFY(m_pEnvironment->IsValid());
    // This stops the test before anything is written into the real user's data folder if isolation
    // did not take effect.
    QVERIFY(DataFolder().startsWith(m_pEnvironment->Root() + u'/'));
}

void TestFileTypeRegistration::cleanup()
{
    m_pEnvironment.reset();
}

QString TestFileTypeRegistration::DataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString TestFileTypeRegistration::MimePackagePath() const
{
    return DataFolder() + u"/mime/packages/vitaforge.xml"_s;
}

QString TestFileTypeRegistration::DesktopEntryPath() const
{
    return DataFolder() + u"/applications/vitaforge.desktop"_s;
}

void TestFileTypeRegistration::writesMimePackageAndDesktopEntry()
{
    QVERIFY(RegisterTemplateFileType(u"/opt/Vitaforge/vitaforge"_s));

    // The package must match byte for byte: one MIME type with its comment and the *.vft glob.
    QCOMPARE(ReadFileBytes(MimePackagePath()),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"application/x-vitaforge-template\">\n"
             "    <comment>Vitaforge Template</comment>\n"
             "    <glob pattern=\"*.vft\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n"_ba);
    // The executable is quoted in Exec and followed by %f, the desktop-entry field code for a
    // single file.
    QCOMPARE(ReadFileBytes(DesktopEntryPath()), "[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=Vitaforge\n"
                                                "Exec=\"/opt/Vitaforge/vitaforge\" %f\n"
                                                "Icon=vitaforge\n"
                                                "Terminal=false\n"
                                                "Categories=Office;\n"
                                                "MimeType=application/x-vitaforge-template;\n"_ba);
}

void TestFileTypeRegistration::rewritesEarlierFiles()
{
    // Junk longer than the real files checks that each file is replaced whole, not partly
    // overwritten with the old tail left behind.
    QVERIFY(TryWriteFileBytes(MimePackagePath(), QByteArray(4096, 'x')));
    QVERIFY(TryWriteFileBytes(DesktopEntryPath(), QByteArray(4096, 'x')));
    // The second call must replace the Exec line the first one wrote, while the MIME package stays
    // the same.
    QVERIFY(RegisterTemplateFileType(u"/opt/old/vitaforge"_s));
    QVERIFY(RegisterTemplateFileType(u"/opt/new/vitaforge"_s));

    QCOMPARE(ReadFileBytes(MimePackagePath()), TemplateMimePackage());
    QCOMPARE(ReadFileBytes(DesktopEntryPath()), TemplateDesktopEntry(u"/opt/new/vitaforge"_s));
    QCOMPARE(ExecLine(ReadFileBytes(DesktopEntryPath())), u"Exec=\"/opt/new/vitaforge\" %f"_s);
}

void TestFileTypeRegistration::quotesExecutableInExec_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("exec");

    // The quoting escapes come first, then the string escapes of the entry
    // double every backslash: a quote in the path is \" after quoting and
    // \\" in the file.
    QTest::newRow("plain") << u"/opt/Vitaforge/vitaforge"_s
                           << uR"(Exec="/opt/Vitaforge/vitaforge" %f)"_s;
    // The quote is escaped to \" by quoting, and then its backslash is doubled by the entry's
    // string escapes, giving \\".
    QTest::newRow("space and quote")
        << u"/opt/My Apps/vi\"ta"_s << uR"(Exec="/opt/My Apps/vi\\"ta" %f)"_s;
    QTest::newRow("dollar and backtick")
        << u"/opt/$HOME/`id`"_s << uR"(Exec="/opt/\\$HOME/\\`id\\`" %f)"_s;
    // One backslash becomes two by quoting and four after the entry's own escaping.
    QTest::newRow("backslash") << u"/opt/a\\b"_s << uR"(Exec="/opt/a\\\\b" %f)"_s;
    // The percent sign is doubled so the path is not read as a field code such as %f.
    QTest::newRow("percent") << u"/opt/100%f/v"_s << uR"(Exec="/opt/100%%f/v" %f)"_s;
    // A line feed and a tab are written as the two-character escapes \n and \t, so they cannot
    // split the entry.
    QTest::newRow("line feed and tab") << u"/opt/a\nb\tc"_s << uR"(Exec="/opt/a\nb\tc" %f)"_s;
    // Non-ASCII characters stay as they are, since ExecLine reads the entry as UTF-8.
    QTest::newRow("non-ascii") << u"/home/zoë/Résumé"_s << u"Exec=\"/home/zoë/Résumé\" %f"_s;
}

void TestFileTypeRegistration::quotesExecutableInExec()
{
    QFETCH(QString, executable);
    QFETCH(QString, exec);
    QVERIFY(RegisterTemplateFileType(executable));
    const QByteArray baEntry = ReadFileBytes(DesktopEntryPath());
    // Every row must produce exactly the expected Exec line, including the trailing %f.
    QCOMPARE(ExecLine(baEntry), exec);
    // Whatever the path holds, it cannot add lines of its own to the entry.
    QCOMPARE(baEntry.count('\n'), 8);
}

void TestFileTypeRegistration::unwritableTargetFailsSilently_data()
{
    QTest::addColumn<QString>("blockedFolder");
    QTest::addColumn<bool>("mimePackageWritten");

    // A file placed where a folder should be makes that write fail. A blocked MIME folder stops
    // the desktop entry too, while a blocked applications folder still leaves the package written.
    QTest::newRow("mime folder is a file") << u"mime"_s << false;
    QTest::newRow("packages folder is a file") << u"mime/packages"_s << false;
    QTest::newRow("applications folder is a file") << u"applications"_s << true;
}

void TestFileTypeRegistration::unwritableTargetFailsSilently()
{
    QFETCH(QString, blockedFolder);
    QFETCH(bool, mimePackageWritten);
    QVERIFY(TryWriteFileBytes(DataFolder() + u'/' + blockedFolder, "not a folder"));
    // The fake interface is there to show that no message reaches the user.
    CFakeUserInterface ui;

    bool bWritten = true;
    // Failure shows only in the false return, not in an exception or a message.
    QVERIFY_THROWS_NO_EXCEPTION(bWritten = RegisterTemplateFileType(u"/opt/v/vitaforge"_s));
    QVERIFY(!bWritten);
    QCOMPARE(QFile::exists(MimePackagePath()), mimePackageWritten);
    QVERIFY(!QFile::exists(DesktopEntryPath()));
    QVERIFY(ui.m_messages.isEmpty());
}

void TestFileTypeRegistration::emptyExecutableWritesNothing()
{
    // An empty executable path is refused before any file is written.
    QVERIFY(!RegisterTemplateFileType(QString()));
    QVERIFY(!QFile::exists(MimePackagePath()));
    QVERIFY(!QFile::exists(DesktopEntryPath()));
}

void TestFileTypeRegistration::updatesCachesOfInstalledTools_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("expectedPrograms");
    QTest::addColumn<QStringList>("expectedFolders");

    // Each tool found in the bin folder gives one command, the MIME update before the desktop one.
    // Each command gets the matching subfolder of the data folder as its only argument.
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    QTest::newRow("both") << QStringList{u"update-mime-database"_s, u"update-desktop-database"_s}
                          << QStringList{u"update-mime-database"_s, u"update-desktop-database"_s}
                          << QStringList{u"mime"_s, u"applications"_s};
    QTest::newRow("mime only") << QStringList{u"update-mime-database"_s}
                               << QStringList{u"update-mime-database"_s} << QStringList{u"mime"_s};
    QTest::newRow("desktop only") << QStringList{u"update-desktop-database"_s}
                                  << QStringList{u"update-desktop-database"_s}
                                  << QStringList{u"applications"_s};
}

void TestFileTypeRegistration::updatesCachesOfInstalledTools()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, expectedPrograms);
    QFETCH(QStringList, expectedFolders);
    for (const QString& strTool : installed)
        QVERIFY(MakeExecutable(m_pEnvironment->BinFolder() + u'/' + strTool));

    // A data folder with a space in it checks that the whole path goes in as one argument.
    const QString strData = u"/data folder/share"_s;
    const QList<CDetachedCommand> commands = FileTypeCacheUpdates(strData);
    QCOMPARE(commands.size(), expectedPrograms.size());
    for (qsizetype i = 0; i < commands.size(); ++i)
    {
        QCOMPARE(commands.at(i).strProgram,
                 m_pEnvironment->BinFolder() + u'/' + expectedPrograms.at(i));
        QCOMPARE(commands.at(i).arguments, QStringList{strData + u'/' + expectedFolders.at(i)});
    }
}

// A package registers the type in a system data folder; the installed program
// then writes nothing of its own and removes what an earlier start wrote,
// while another copy of the program still registers itself.
void TestFileTypeRegistration::leavesInstalledProgramToItsPackage()
{
    // The system folder becomes the only XDG data folder for this test. Most results are kept in
    // variables and checked only after XDG_DATA_DIRS is restored.
    const QString strSystem = m_pEnvironment->Root() + u"/system"_s;
    QVERIFY(
        TryWriteFileBytes(strSystem + u"/mime/packages/vitaforge.xml"_s, TemplateMimePackage()));
    QVERIFY(TryWriteFileBytes(strSystem + u"/applications/vitaforge.desktop"_s,
                              "[Desktop Entry]\nExec=vitaforge %f\n"));
    const QString strInstalled = m_pEnvironment->BinFolder() + u"/vitaforge"_s;
    QVERIFY(MakeExecutable(strInstalled));
    const QByteArray baDataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(strSystem));

    // A first run from another copy leaves user files, which the installed run must then remove.
    QVERIFY(RegisterTemplateFileType(u"/opt/build/vitaforge"_s));
    QVERIFY(QFile::exists(DesktopEntryPath()));
    // This returns true even though nothing is written, because the system folder already
    // registers the type.
    const bool bInstalled = RegisterTemplateFileType(strInstalled);
    const bool bLeftMime = QFile::exists(MimePackagePath());
    const bool bLeftEntry = QFile::exists(DesktopEntryPath());
    // A copy outside the bin folder still writes its own desktop entry after the installed run.
    QVERIFY(RegisterTemplateFileType(u"/opt/build/vitaforge"_s));
    const bool bCopyRegistered = QFile::exists(DesktopEntryPath());
    qputenv("XDG_DATA_DIRS", baDataDirs);

    QVERIFY(bInstalled);
    QVERIFY(!bLeftMime);
    QVERIFY(!bLeftEntry);
    QVERIFY(bCopyRegistered);
}

// The files the package installs say what the per-user ones say.
void TestFileTypeRegistration::installedFilesAgreeWithUserFiles()
{
    // The installed resources are found relative to the test fixtures folder.
    const QString strResources = QStringLiteral(VITAFORGE_FIXTURES_DIR "/../../resources/desktop/");
    QCOMPARE(ReadFileBytes(strResources + u"vitaforge.xml"_s), TemplateMimePackage());
    const QStringList installed =
        QString::fromUtf8(ReadFileBytes(strResources + u"vitaforge.desktop"_s)).split(u'\n');
    for (const QString& strLine :
         QString::fromUtf8(TemplateDesktopEntry(u"/usr/bin/vitaforge"_s)).split(u'\n'))
    {
        // Every line except Exec must appear in the packaged entry, which names the program by its
        // bare name instead of a full path.
        if (!strLine.startsWith(u"Exec="_s))
            QVERIFY2(installed.contains(strLine), qPrintable(strLine));
    }
    QVERIFY(installed.contains(u"Exec=vitaforge %f"_s));
}

QTEST_GUILESS_MAIN(TestFileTypeRegistration)
#include "tst_filetyperegistration.moc"
