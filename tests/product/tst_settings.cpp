/*
 * Checks CSettings, reached through Instance, which loads stored workspace values and the
 * library's section titles, supplies defaults and saves values back. Tests put values in the store
 * with CLibraryFixture::Put, call Load and read the results through the getters. Store opens the
 * same QSettings to inspect what was written. The instance lasts for the whole run, so init clears
 * the store before each test and each test loads again. Anything a Load does not replace carries
 * over from earlier tests.
 */
#include "FakeUserInterface.h"
#include "LibraryFixture.h"
#include "platform/Paths.h"
#include "product/Settings.h"
#include "product/Strings.h"

#include <QSettings>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstUseStoresLibraryName();
    void loadsDefaultsAndTitles();
    void usesStoredValues();
    void fallsBackOnBadValues_data();
    void fallsBackOnBadValues();
    void missingLibraryFails();
    void malformedTitlesKeepOldTitles();
    void linksBeyondThoseHeldFallBack();
    void linkCountIsBounded_data();
    void linkCountIsBounded();
    void saveWritesFilesAndFolderOnly();
    void defaultDesignIsKeptInTheStore();

private:
    static QSettings Store();

    CIsolatedEnvironment m_environment;
    const QString m_strLibrary = FixturePath(u"library-small.xml"_s);
};

QSettings TestSettings::Store()
{
    // Opened under the same two names the settings use, so clearing or reading it here reaches the
    // values CSettings reads and writes.
    return QSettings(u"Kavello"_s, u"Vitaforge"_s);
}

void TestSettings::initTestCase()
{
    // A failure here skips every test in the run.
    QVERIFY(m_environment.IsValid());
}

void TestSettings::init()
{
    // Clearing before every test keeps values written by one test from reaching the next.
    Store().clear();
}

void TestSettings::firstUseStoresLibraryName()
{
    // With the store empty, asking for the library name must write the default one.
    CSettings::Instance();
    CSettings::Instance().EnsureDatabaseName();
    QCOMPARE(Store().value(u"Workspace/DatabaseName"_s).toString(), u"Database.xml"_s);
}

void TestSettings::loadsDefaultsAndTitles()
{
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    QVERIFY(ui.m_messages.isEmpty());

    QCOMPARE(settings.GetDatabasePath(), m_strLibrary);
    // A section's first title is its own name.
    QCOMPARE(settings.GetSectionTitles().GetTitles(u"Objective"_s).first(), u"Objective"_s);
    const QString folder = ProgramFolder();
    QCOMPARE(settings.GetHowToUsePath(), folder + u"/Help How-to-use.rtf"_s);
    QCOMPARE(settings.GetContributePath(), folder + u"/Help Contribute.rtf"_s);
    QCOMPARE(settings.GetResumeFolder(), DocumentsFolder());
    QCOMPARE(settings.GetResumeFolder(), settings.GetDefaultResumeFolder());
    QVERIFY(settings.GetUpdateUrl().startsWith(u"https://"));
    QCOMPARE(settings.GetLinkCount(), 7);
    // Links are a label and an address separated by a newline. All kLinksHeld built-in links are
    // checked, though the count is seven, and only those seven have accelerators.
    for (int i = 0; i < CSettings::kLinksHeld; ++i)
    {
        const QStringList parts = settings.GetLink(i).split(u'\n');
        QCOMPARE(parts.size(), 2);
        QVERIFY2(parts[1].startsWith(u"https://"), qPrintable(parts[1]));
        QCOMPARE(parts[0].contains(u'&'), i < 7); // the seven pages have accelerators
    }
}

void TestSettings::usesStoredValues()
{
    // The spaces around the stored library path are trimmed on load.
    CLibraryFixture::Put(u"DatabaseName"_s, u"  "_s + m_strLibrary + u"  "_s);
    CLibraryFixture::Put(u"ResumeFolder"_s, u"/home/me/CVs"_s);
    // A relative file name is taken from the program folder.
    CLibraryFixture::Put(u"HowToUseFileName"_s, u"docs/howto.rtf"_s);
    CLibraryFixture::Put(u"KavelloLinkCount"_s, 3);
    // Stored link keys count from one while GetLink counts from zero, so this key is GetLink(1).
    CLibraryFixture::Put(u"KavelloLink2"_s, u"My &page\nhttps://example.org/"_s);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    QCOMPARE(settings.GetDatabasePath(), m_strLibrary);
    QCOMPARE(settings.GetResumeFolder(), u"/home/me/CVs"_s);
    QCOMPARE(settings.GetHowToUsePath(), ProgramFolder() + u"/docs/howto.rtf"_s);
    QCOMPARE(settings.GetLinkCount(), 3);
    QCOMPARE(settings.GetLink(1), u"My &page\nhttps://example.org/"_s);
}

// Each row: a stored value that must count as missing.
void TestSettings::fallsBackOnBadValues_data()
{
    // Each row spoils one value, and all three getters must still show their defaults.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("blank folder") << u"ResumeFolder"_s << QVariant(u"   "_s);
    // A folder of 261 characters is too long and counts as missing.
    QTest::newRow("over-long folder") << u"ResumeFolder"_s << QVariant(QString(261, u'x'));
    QTest::newRow("count not a number") << u"KavelloLinkCount"_s << QVariant(u"many"_s);
    QTest::newRow("blank link") << u"KavelloLink1"_s << QVariant(u"\t"_s);
}

void TestSettings::fallsBackOnBadValues()
{
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    CLibraryFixture::Put(name, value);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    QCOMPARE(settings.GetResumeFolder(), settings.GetDefaultResumeFolder());
    QCOMPARE(settings.GetLinkCount(), 7);
    QVERIFY(settings.GetLink(0).startsWith(u"&Training Courses\n"));

    // A library name of spaces is no name: the default in the program folder.
    CLibraryFixture::Put(u"DatabaseName"_s, u"   "_s);
    // The result is not checked: only where the path points matters here, not whether that library
    // exists.
    settings.Load();
    QCOMPARE(settings.GetDatabasePath(), ProgramFolder() + u"/Database.xml"_s);
}

void TestSettings::missingLibraryFails()
{
    CLibraryFixture::Put(u"DatabaseName"_s, u"/nonexistent/Database.xml"_s);
    CFakeUserInterface ui;
    QVERIFY(!CSettings::Instance().Load());
    // Exactly one message, and it carries the not-found id.
    QCOMPARE(ui.MessageIds(), QList<int>{IDS_DATABASE_NOT_FOUND});
    QCOMPARE(ui.m_messages.first().icon, EMessageIcon::Error);
}

void TestSettings::malformedTitlesKeepOldTitles()
{
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    CLibraryFixture::Put(u"DatabaseName"_s,
                         QStringLiteral(VITAFORGE_FIXTURES_DIR "/library-nameless.xml"));
    QVERIFY(!settings.Load());
    // The id is 0 and the text names the failing file.
    QCOMPARE(ui.MessageIds(), QList<int>{0});
    QVERIFY(ui.m_messages.first().strText.contains(u"library-nameless.xml"_s));
    // The two titles from the first, good Load remain, so a failed Load keeps the titles it had.
    QCOMPARE(settings.GetSectionTitles().GetTitles(u"Objective"_s).size(), 2);
}

void TestSettings::linksBeyondThoseHeldFallBack()
{
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    // 25 goes past the built-in links. Indexes past them, and a negative index, give a fixed
    // placeholder text.
    CLibraryFixture::Put(u"KavelloLinkCount"_s, 25);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    QCOMPARE(settings.GetLinkCount(), 25);
    QVERIFY(settings.GetLink(19).endsWith(u"\nhttps://vitaforge.example/"));
    for (const int nIndex : {20, 24, -1})
        QCOMPARE(settings.GetLink(nIndex), u"vitaforge.example\nvitaforge.example"_s);
}

void TestSettings::linkCountIsBounded_data()
{
    QTest::addColumn<int>("nStored");
    QTest::addColumn<int>("nExpected");
    // Stored counts are clamped to 0 through 100: 101 and 2,000,000,000 give 100, and -3 gives 0.
    QTest::newRow("at the bound") << 100 << 100;
    QTest::newRow("just above") << 101 << 100;
    QTest::newRow("huge") << 2000000000 << 100;
    QTest::newRow("negative") << -3 << 0;
}

// A hand-edited count must neither stall start-up with a giant links menu
// nor make a negative one.
void TestSettings::linkCountIsBounded()
{
    QFETCH(int, nStored);
    QFETCH(int, nExpected);
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    CLibraryFixture::Put(u"KavelloLinkCount"_s, nStored);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    QCOMPARE(settings.GetLinkCount(), nExpected);
}

void TestSettings::saveWritesFilesAndFolderOnly()
{
    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    // A link the user stored must survive Save.
    CLibraryFixture::Put(u"KavelloLink8"_s, u"Mine\nhttps://example.org/"_s);
    CFakeUserInterface ui;
    CSettings& settings = CSettings::Instance();
    QVERIFY(settings.Load());
    settings.SetResumeFolder(u"/srv/resumes"_s);
    QVERIFY(settings.Save());

    QSettings store = Store();
    store.beginGroup(u"Workspace"_s);
    QCOMPARE(store.value(u"ResumeFolder"_s).toString(), u"/srv/resumes"_s);
    QCOMPARE(store.value(u"DatabaseName"_s).toString(), m_strLibrary);
    // The help files are stored by file name as loaded, not as full paths.
    QCOMPARE(store.value(u"HowToUseFileName"_s).toString(), u"Help How-to-use.rtf"_s);
    QCOMPARE(store.value(u"ContributeFileName"_s).toString(), u"Help Contribute.rtf"_s);
    QVERIFY(store.value(u"UpdateUrl"_s).toString().startsWith(u"https://"));
    // Save writes neither the link count nor any built-in link.
    QVERIFY(!store.contains(u"KavelloLinkCount"_s));
    QVERIFY(!store.contains(u"KavelloLink1"_s));
    QCOMPARE(store.value(u"KavelloLink8"_s).toString(), u"Mine\nhttps://example.org/"_s);
}

// The design of new résumés is written when chosen and read at each use, so
// that a choice in another window counts too; Save leaves it alone.
void TestSettings::defaultDesignIsKeptInTheStore()
{
    CSettings& settings = CSettings::Instance();
    // Empty, because init cleared the store.
    QCOMPARE(settings.GetDefaultDesign(), QString());

    QVERIFY(settings.SetDefaultDesign(u"Compact"_s));
    QCOMPARE(Store().value(u"Workspace/DefaultDesign"_s).toString(), u"Compact"_s);
    QCOMPARE(settings.GetDefaultDesign(), u"Compact"_s);

    CLibraryFixture::Put(u"DefaultDesign"_s, u"Elegant"_s); // another window chose
    QCOMPARE(settings.GetDefaultDesign(), u"Elegant"_s);

    CLibraryFixture::Put(u"DatabaseName"_s, m_strLibrary);
    CFakeUserInterface ui;
    QVERIFY(settings.Load());
    QVERIFY(settings.Save());
    QCOMPARE(Store().value(u"Workspace/DefaultDesign"_s).toString(), u"Elegant"_s);
}

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
