/*
 * Tests CRegistry and the profile helpers that read and write values in the Workspace group of the
 * user's settings file. Each test runs in a fresh isolated environment, so no case sees settings
 * left by another. Reads fall back to the given default when a value is missing or unusable: empty
 * after trimming, over 260 characters, a list, binary, or not a whole int. Written values are
 * checked again by a separate QSettings reader. Every CRegistry call records a status, a value
 * type and a byte size, and a closed or refused registry reports why.
 */
#include "IsolatedEnvironment.h"
#include "TestFiles.h"
#include "platform/ProfileValues.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
// The group that CRegistry is opened on; the profile helpers read the same [Workspace] section.
const QString strWorkspace = u"Workspace"_s;
} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsProfileString_data();
    void readsProfileString();
    void readsProfileInt_data();
    void readsProfileInt();
    void integerIsNotAString();
    void ignoresSystemWideValues();
    void writtenStringSurvivesRestart_data();
    void writtenStringSurvivesRestart();
    void writtenIntSurvivesRestart();
    void recordsStatusTypeAndSize();
    void refusesNamesThatReachIntoOtherGroups_data();
    void refusesNamesThatReachIntoOtherGroups();
    void openNeedsAnExistingGroup();
    void closedRegistryRefusesCalls();
    void unwritableSettingsFileFailsWrites();
    void settingsFileTurnedUnwritableFailsWrite();

private:
    // Owned here so that init can build a new environment and cleanup can drop it.
    std::unique_ptr<CIsolatedEnvironment> m_pEnvironment;
};

void TestRegistry::init()
{
    // Qt Test calls init before every run, including each data row, so each row starts with no
    // settings.
    m_pEnvironment = std::make_unique<CIsolatedEnvironment>();
    QVERIFY(m_pEnvironment->IsValid());
}

void TestRegistry::cleanup()
{
    m_pEnvironment.reset();
}

void TestRegistry::readsProfileString_data()
{
    QTest::addColumn<QByteArray>("settingsFile"); // empty: no file at all
    QTest::addColumn<QString>("expected");

    const QString strDefault = u"Database.xml"_s;
    // Each row appends its value and a line end to this prefix.
    const QByteArray baGroup = "[Workspace]\nDatabaseName="_ba;
    QTest::newRow("no settings file") << QByteArray() << strDefault;
    QTest::newRow("group missing") << "[Other]\nDatabaseName=x.xml\n"_ba << strDefault;
    QTest::newRow("value missing") << "[Workspace]\nResumeFolder=/r\n"_ba << strDefault;
    QTest::newRow("empty") << baGroup + "\n" << strDefault;
    // Quoted spaces trim to an empty value, which counts as missing.
    QTest::newRow("only spaces") << baGroup + "\"   \"\n" << strDefault;
    QTest::newRow("spaces and tabs") << baGroup + "\" \\t \"\n" << strDefault;
    QTest::newRow("value") << baGroup + "my.xml\n" << u"my.xml"_s;
    QTest::newRow("trimmed") << baGroup + "\"  /srv/my lib.xml \\t\"\n" << u"/srv/my lib.xml"_s;
    // 260 characters is the longest value kept; the next row shows that 261 falls back.
    QTest::newRow("260 characters") << baGroup + QByteArray(260, 'a') + "\n" << QString(260, u'a');
    QTest::newRow("261 characters") << baGroup + QByteArray(261, 'a') + "\n" << strDefault;
    // 258 letters plus two spaces make 260 before trimming: kept, and returned as 258 letters.
    QTest::newRow("260 characters before trimming")
        << baGroup + "\" " + QByteArray(258, 'a') + " \"\n"
        << QString(258, u'a');
    // 259 letters plus two spaces make 261 before trimming, so the default wins even though 259
    // remain after trimming.
    QTest::newRow("261 characters before trimming")
        << baGroup + "\" " + QByteArray(259, 'a') + " \"\n"
        << strDefault;
    // A comma makes the INI reader return a list, which is not a string value.
    QTest::newRow("list") << baGroup + "a.xml, b.xml\n" << strDefault;
    // The @ByteArray form is read back as binary data, not text.
    QTest::newRow("binary") << baGroup + "@ByteArray(my.xml)\n" << strDefault;
    // The Linux file keeps no types: digits there are text.
    QTest::newRow("digits in the file") << baGroup + "42\n" << u"42"_s;
}

void TestRegistry::readsProfileString()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(QString, expected);
    // With no bytes for the row, no file is written, and reads see no settings at all.
    if (!settingsFile.isEmpty())
        QVERIFY(TryWriteFileBytes(m_pEnvironment->SettingsFile(), settingsFile));

    QCOMPARE(ReadProfileString(u"DatabaseName"_s, u"Database.xml"_s), expected);
}

void TestRegistry::readsProfileInt_data()
{
    QTest::addColumn<QByteArray>("settingsFile");
    QTest::addColumn<int>("expected");

    // Every row reads this key with 7 as the default.
    const QByteArray baGroup = "[Workspace]\nKavelloLinkCount="_ba;
    QTest::newRow("no settings file") << QByteArray() << 7;
    QTest::newRow("value missing") << "[Workspace]\nOther=3\n"_ba << 7;
    QTest::newRow("number") << baGroup + "25\n" << 25;
    QTest::newRow("zero") << baGroup + "0\n" << 0;
    QTest::newRow("negative") << baGroup + "-3\n" << -3;
    QTest::newRow("empty") << baGroup + "\n" << 7;
    QTest::newRow("text") << baGroup + "many\n" << 7;
    // The whole text must be a number: "25x" falls back rather than giving 25.
    QTest::newRow("number and text") << baGroup + "25x\n" << 7;
    QTest::newRow("fraction") << baGroup + "2.5\n" << 7;
    // One more than the largest int does not fit, so it falls back.
    QTest::newRow("beyond int") << baGroup + "2147483648\n" << 7;
    QTest::newRow("list") << baGroup + "1, 2\n" << 7;
}

void TestRegistry::readsProfileInt()
{
    QFETCH(QByteArray, settingsFile);
    QFETCH(int, expected);
    if (!settingsFile.isEmpty())
        QVERIFY(TryWriteFileBytes(m_pEnvironment->SettingsFile(), settingsFile));

    QCOMPARE(ReadProfileInt(u"KavelloLinkCount"_s, 7), expected);
}

void TestRegistry::integerIsNotAString()
{
    // The writer stays open, so the store still knows the value as an integer
    // (as the Windows registry always does).
    CRegistry writer;
    QVERIFY(writer.Create(strWorkspace));
    // An integer is stored under a name that the string tests read as a string.
    QVERIFY(writer.WriteInt(u"DatabaseName"_s, 42));

    QString strValue = u"untouched"_s;
    // Reading an integer as a string fails and leaves the caller's variable as it was.
    QVERIFY(!writer.ReadString(u"DatabaseName"_s, strValue));
    QCOMPARE(writer.Status(), ERegistryStatus::WrongType);
    QCOMPARE(writer.Type(), ERegistryType::Integer);
    // An integer's size is 4 bytes, whatever its value.
    QCOMPARE(writer.Size(), 4u);
    QCOMPARE(strValue, u"untouched"_s);
    // The profile helper sees the same integer and gives its default.
    QCOMPARE(ReadProfileString(u"DatabaseName"_s, u"Database.xml"_s), u"Database.xml"_s);
}

void TestRegistry::ignoresSystemWideValues()
{
    // Only the system-wide file holds these values; the user's file does not exist.
    QVERIFY(TryWriteFileBytes(m_pEnvironment->SystemSettingsFile(),
                              "[Workspace]\nDatabaseName=system.xml\nKavelloLinkCount=3\n"));

    // Both reads give their defaults, so values from the system-wide file are never used.
    QCOMPARE(ReadProfileString(u"DatabaseName"_s, u"Database.xml"_s), u"Database.xml"_s);
    QCOMPARE(ReadProfileInt(u"KavelloLinkCount"_s, 7), 7);
}

void TestRegistry::writtenStringSurvivesRestart_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("path with spaces") << u"/home/ana/My Résumés"_s;
    // Line feeds, ampersands, question marks and equals signs must all come back unchanged.
    QTest::newRow("link with line feed") << u"&Blog\nhttps://example.com/blog?a=1&b=2"_s;
    QTest::newRow("comma") << u"a.xml, b.xml"_s;
    // Text shaped like the binary or list forms must still come back as the same plain string.
    QTest::newRow("leading at sign") << u"@ByteArray(x)"_s;
    QTest::newRow("quotes, semicolon, equals") << u"say \"hi\"; x=y"_s;
    QTest::newRow("backslashes") << u"C:\\Libs\\my.xml"_s;
    // Kept as text, so leading zeros stay.
    QTest::newRow("digits") << u"0042"_s;
    QTest::newRow("260 characters") << QString(260, u'z');
}

void TestRegistry::writtenStringSurvivesRestart()
{
    QFETCH(QString, value);
    QVERIFY(WriteProfileString(u"ResumeFolder"_s, value));
    QCOMPARE(ReadProfileString(u"ResumeFolder"_s, u"default"_s), value);

    // A copy of the file is read afresh, as the next start reads it.
    const QString strCopy = m_pEnvironment->Root() + u"/copy.conf"_s;
    QVERIFY(QFile::copy(m_pEnvironment->SettingsFile(), strCopy));
    QSettings restarted(strCopy, QSettings::IniFormat);
    // The writer stores the value under the Workspace group, as the key "Workspace/ResumeFolder".
    QCOMPARE(restarted.value(u"Workspace/ResumeFolder"_s), QVariant(value));
}

void TestRegistry::writtenIntSurvivesRestart()
{
    QVERIFY(WriteProfileInt(u"KavelloLinkCount"_s, 25));
    QCOMPARE(ReadProfileInt(u"KavelloLinkCount"_s, 7), 25);

    const QString strCopy = m_pEnvironment->Root() + u"/copy.conf"_s;
    QVERIFY(QFile::copy(m_pEnvironment->SettingsFile(), strCopy));
    QSettings restarted(strCopy, QSettings::IniFormat);
    // INI stores no types, so the integer comes back as the text "25".
    QCOMPARE(restarted.value(u"Workspace/KavelloLinkCount"_s).toString(), u"25"_s);
}

void TestRegistry::recordsStatusTypeAndSize()
{
    CRegistry registry;
    QVERIFY(registry.Create(strWorkspace));
    QVERIFY(registry.IsOpen());

    QVERIFY(registry.WriteString(u"Name"_s, u"abc"_s));
    QCOMPARE(registry.Status(), ERegistryStatus::Success);
    QCOMPARE(registry.Type(), ERegistryType::String);
    QCOMPARE(registry.Size(), 8u); // three UTF-16 units and the terminator

    QVERIFY(registry.WriteInt(u"Count"_s, 5));
    QCOMPARE(registry.Type(), ERegistryType::Integer);
    QCOMPARE(registry.Size(), 4u);

    QString strValue;
    QVERIFY(registry.ReadString(u"Name"_s, strValue));
    QCOMPARE(strValue, u"abc"_s);
    QCOMPARE(registry.Type(), ERegistryType::String);
    // Reads set the type and size just as writes do.
    QCOMPARE(registry.Size(), 8u);

    int nValue = 0;
    QVERIFY(registry.ReadInt(u"Count"_s, nValue));
    QCOMPARE(nValue, 5);
    QCOMPARE(registry.Type(), ERegistryType::Integer);

    QVERIFY(!registry.ReadString(u"Missing"_s, strValue));
    QCOMPARE(registry.Status(), ERegistryStatus::NotFound);
    QCOMPARE(registry.Type(), ERegistryType::None);
    // A missing name clears the type to None and the size to 0.
    QCOMPARE(registry.Size(), 0u);

    QVERIFY(!registry.ReadInt(u"Name"_s, nValue));
    QCOMPARE(registry.Status(), ERegistryStatus::WrongType);
    // A failed read leaves nValue at 5, its value from the earlier read.
    QCOMPARE(nValue, 5);

    QVERIFY(registry.WriteString(u"Long"_s, QString(261, u'x')));
    QVERIFY(!registry.ReadString(u"Long"_s, strValue));
    QCOMPARE(registry.Status(), ERegistryStatus::MoreData);
    // 524 bytes is 261 UTF-16 units plus a terminator, times 2. The value is over the
    // 260-character limit, so the read reports MoreData and strValue keeps "abc".
    QCOMPARE(registry.Size(), 524u);
    QCOMPARE(strValue, u"abc"_s);
}

void TestRegistry::refusesNamesThatReachIntoOtherGroups_data()
{
    QTest::addColumn<QString>("name");

    // Each name is empty or holds a separator that would point into another group.
    QTest::newRow("empty") << QString();
    QTest::newRow("slash") << u"Other/Name"_s;
    QTest::newRow("backslash") << u"Other\\Name"_s;
    QTest::newRow("leading slash") << u"/Name"_s;
}

void TestRegistry::refusesNamesThatReachIntoOtherGroups()
{
    QFETCH(QString, name);
    CRegistry registry;
    QVERIFY(registry.Create(strWorkspace));

    QVERIFY(!registry.WriteString(name, u"x"_s));
    QCOMPARE(registry.Status(), ERegistryStatus::InvalidName);
    QVERIFY(!registry.WriteInt(name, 1));
    QCOMPARE(registry.Status(), ERegistryStatus::InvalidName);
    // Closed first, so a fresh QSettings reads what was actually stored.
    registry.Close();

    QSettings settings(m_pEnvironment->SettingsFile(), QSettings::IniFormat);
    // No key anywhere: the refused writes stored nothing, and Create added no keys.
    QVERIFY(settings.allKeys().isEmpty());
}

void TestRegistry::openNeedsAnExistingGroup()
{
    CRegistry registry;
    // Open does not make a missing group; Create does.
    QVERIFY(!registry.Open(strWorkspace));
    QCOMPARE(registry.Status(), ERegistryStatus::NotFound);
    QVERIFY(!registry.IsOpen());

    // Writing a profile value creates the Workspace group, so the next Open succeeds.
    QVERIFY(WriteProfileString(u"Other"_s, u"x"_s));
    QVERIFY(registry.Open(strWorkspace));
    QVERIFY(registry.IsOpen());
    // A failed Open on another group leaves the registry closed, even though it was open before.
    QVERIFY(!registry.Open(u"Elsewhere"_s));
    QVERIFY(!registry.IsOpen());

    // Create with an empty group name is refused as an invalid name.
    QVERIFY(!registry.Create(QString()));
    QCOMPARE(registry.Status(), ERegistryStatus::InvalidName);
}

void TestRegistry::closedRegistryRefusesCalls()
{
    CRegistry registry;
    QString strValue;
    int nValue = 0;
    // A registry that was never opened refuses reads with NotOpen.
    QVERIFY(!registry.ReadString(u"Name"_s, strValue));
    QCOMPARE(registry.Status(), ERegistryStatus::NotOpen);

    QVERIFY(registry.Create(strWorkspace));
    QVERIFY(registry.WriteString(u"Name"_s, u"x"_s));
    registry.Close();
    QVERIFY(!registry.IsOpen());
    QVERIFY(!registry.ReadString(u"Name"_s, strValue));
    QCOMPARE(registry.Status(), ERegistryStatus::NotOpen);
    // After Close, writes are refused too, not just reads.
    QVERIFY(!registry.WriteInt(u"Count"_s, 1));
    QCOMPARE(registry.Status(), ERegistryStatus::NotOpen);
    QVERIFY(!registry.ReadInt(u"Count"_s, nValue));
    QCOMPARE(registry.Status(), ERegistryStatus::NotOpen);
}

void TestRegistry::unwritableSettingsFileFailsWrites()
{
    // A folder where the settings file belongs can be neither read nor
    // replaced, whoever runs the test.
    QVERIFY(QDir().mkpath(m_pEnvironment->SettingsFile()));

    CRegistry registry;
    // Create fails with AccessDenied, not NotFound, when the settings file cannot be used.
    QVERIFY(!registry.Create(strWorkspace));
    QCOMPARE(registry.Status(), ERegistryStatus::AccessDenied);
    QVERIFY(!WriteProfileString(u"ResumeFolder"_s, u"/r"_s));
    QVERIFY(!WriteProfileInt(u"KavelloLinkCount"_s, 3));
    // Failed writes leave nothing behind, so the read gives its default.
    QCOMPARE(ReadProfileString(u"ResumeFolder"_s, u"default"_s), u"default"_s);
}

void TestRegistry::settingsFileTurnedUnwritableFailsWrite()
{
    QVERIFY(TryWriteFileBytes(m_pEnvironment->SettingsFile(), "[Workspace]\nResumeFolder=/r\n"));
    CRegistry registry;
    // Open succeeds while the file is an ordinary readable file.
    QVERIFY(registry.Open(strWorkspace));

    QVERIFY(QFile::remove(m_pEnvironment->SettingsFile()));
    QVERIFY(QDir().mkpath(m_pEnvironment->SettingsFile()));
    // The file became a folder after Open, so this write fails on its own, with AccessDenied.
    QVERIFY(!registry.WriteString(u"ResumeFolder"_s, u"/elsewhere"_s));
    QCOMPARE(registry.Status(), ERegistryStatus::AccessDenied);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
