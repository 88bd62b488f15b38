/*
 * Qt Test suite for CRecoveryFile and CRecoveryStore over a recovery folder inside an isolated
 * environment, with a fake interface recording warnings and a fixed clock. A CRecoveryFile writes
 * a template and a description file and holds a lock while it lives; LeftEntry lets the writer go
 * out of scope, so its files remain unlocked, as after a killed run. A CRecoveryStore claims such
 * leftovers, skips entries whose writer is still live, can release a claim for another store or
 * discard an entry, and moves an entry with a bad description to a set-aside folder with one
 * warning.
 */
#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "TestFiles.h"
#include "document/RecoveryFile.h"
#include "document/RecoveryStore.h"
#include "document/TemplateText.h"
#include "platform/Clock.h"

#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestRecoveryStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entryOfEndedRunReadsBack();
    void entryOfLiveRunIsNotOffered();
    void removedEntryIsGone();
    void discardedEntryIsNotOfferedAgain();
    void releasedEntryCanBeClaimedElsewhere();
    void badEntryIsReportedAndSetAside_data();
    void badEntryIsReportedAndSetAside();

private:
    QString Folder() const { return m_pEnv->Root() + u"/recovery"_s; }
    // An entry as a run that was killed after writing it leaves it.
    QString LeftEntry(const QString& strText, const QString& strOriginal);

    std::unique_ptr<CIsolatedEnvironment> m_pEnv;
    std::unique_ptr<CFakeUserInterface> m_pUi;
};

void TestRecoveryStore::init()
{
    m_pEnv = std::make_unique<CIsolatedEnvironment>();
    m_pUi = std::make_unique<CFakeUserInterface>();
    // A fixed clock lets the stored write time be compared with CurrentDateTime exactly.
    SetFixedDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
}

void TestRecoveryStore::cleanup()
{
    // An invalid QDateTime is passed back so the fixed time does not carry into other tests.
    SetFixedDateTime(QDateTime());
    m_pUi.reset();
    m_pEnv.reset();
}

QString TestRecoveryStore::LeftEntry(const QString& strText, const QString& strOriginal)
{
    // The writer is destroyed on return, so its lock goes while its files stay.
    CRecoveryFile file(Folder());
    if (!file.Write(strText, strOriginal))
        qFatal("cannot write a recovery entry");
    return file.TemplatePath(); // the files stay, the lock goes with the run
}

void TestRecoveryStore::entryOfEndedRunReadsBack()
{
    const QString path = LeftEntry(u"<Template>\nAnn\n</Template>"_s, u"/home/ann/ann.vft"_s);
    CRecoveryStore store(Folder());
    const QList<CRecoveryEntry> entries = store.ClaimLeftovers();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].strTemplatePath, path);
    QCOMPARE(entries[0].strOriginalPath, u"/home/ann/ann.vft"_s);
    // The write time recorded is the fixed clock's time.
    QCOMPARE(entries[0].written, CurrentDateTime());
    // On disk the template holds TemplateBytesFromText of the text written, not the raw text.
    QCOMPARE(ReadFileBytes(path), TemplateBytesFromText(u"<Template>\nAnn\n</Template>"_s));
    QVERIFY(m_pUi->m_messages.isEmpty());
}

void TestRecoveryStore::entryOfLiveRunIsNotOffered()
{
    // Kept in scope, so its lock is held throughout the test, as a running program's would be.
    CRecoveryFile live(Folder());
    QVERIFY(live.Write(u"<Template/>"_s, QString()));
    CRecoveryStore store(Folder());
    QVERIFY(store.ClaimLeftovers().isEmpty());
    CRecoveryEntry entry;
    // Neither a scan nor a direct claim takes an entry whose writer still holds its lock.
    QVERIFY(!store.Claim(live.TemplatePath(), entry));
    QVERIFY(QFile::exists(live.TemplatePath())); // still the live run's
}

void TestRecoveryStore::removedEntryIsGone()
{
    CRecoveryFile file(Folder());
    QVERIFY(file.Write(u"<Template/>"_s, QString()));
    // Remove deletes the template and its description file, so nothing remains to be offered.
    file.Remove();
    QVERIFY(!QFile::exists(file.TemplatePath()));
    QVERIFY(!QFile::exists(RecoveryInfoPath(file.TemplatePath())));
    QVERIFY(CRecoveryStore(Folder()).ClaimLeftovers().isEmpty());
}

void TestRecoveryStore::discardedEntryIsNotOfferedAgain()
{
    const QString path = LeftEntry(u"<Template/>"_s, QString());
    {
        // The inner scope destroys the store after Discard, so the checks below see what remains
        // once the store is gone.
        CRecoveryStore store(Folder());
        const QList<CRecoveryEntry> entries = store.ClaimLeftovers();
        QCOMPARE(entries.size(), 1);
        store.Discard(entries[0]);
    }
    QVERIFY(!QFile::exists(path));
    // Discarding removes the lock file as well as the template.
    QVERIFY(!QFile::exists(RecoveryLockPath(path)));
    QVERIFY(CRecoveryStore(Folder()).ClaimLeftovers().isEmpty());
}

// A claim holds the entry against every other run until it is let go, as when
// a further recovered résumé is handed to a window of its own.
void TestRecoveryStore::releasedEntryCanBeClaimedElsewhere()
{
    const QString path = LeftEntry(u"<Template/>"_s, QString());
    CRecoveryStore first(Folder());
    CRecoveryStore second(Folder());
    const QList<CRecoveryEntry> entries = first.ClaimLeftovers();
    QCOMPARE(entries.size(), 1);
    CRecoveryEntry entry;
    // The first store's claim holds the entry, so the second cannot take it.
    QVERIFY(!second.Claim(path, entry));
    first.Release(entries[0]);
    // After Release the second store can claim it, and the entry carries the template's path.
    QVERIFY(second.Claim(path, entry));
    QCOMPARE(entry.strTemplatePath, path);
}

// Each row: the description file's bytes (none: missing).
void TestRecoveryStore::badEntryIsReportedAndSetAside_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("reason");

    // A format newer than the one understood is reported as from a newer version; every other bad
    // description as one that cannot be opened.
    QTest::newRow("newer format")
        << R"({"format": 2, "original": "", "written": "2026-03-14T09:26:53Z"})"_ba
        << u"newer version"_s;
    QTest::newRow("damaged description") << "{\"format\": 1, \"orig"_ba << u"cannot be opened"_s;
    QTest::newRow("no time") << R"({"format": 1, "original": ""})"_ba << u"cannot be opened"_s;
    // An empty row leaves the description file removed and writes none.
    QTest::newRow("no description") << QByteArray() << u"cannot be opened"_s;
}

void TestRecoveryStore::badEntryIsReportedAndSetAside()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, reason);
    const QString path = LeftEntry(u"<Template/>"_s, QString());
    // The description written with the entry is removed first, so each row controls it completely.
    QFile::remove(RecoveryInfoPath(path));
    if (!info.isEmpty())
        WriteFileBytes(RecoveryInfoPath(path), info);

    CRecoveryStore store(Folder());
    // A bad entry is not offered, and exactly one warning is shown.
    QVERIFY(store.ClaimLeftovers().isEmpty());
    QCOMPARE(m_pUi->m_messages.size(), 1);
    QCOMPARE(m_pUi->m_messages[0].icon, EMessageIcon::Warning);
    QVERIFY2(m_pUi->m_messages[0].strText.contains(reason),
             qPrintable(m_pUi->m_messages[0].strText));
    QVERIFY(
        m_pUi->m_messages[0].strText.contains(QDir::toNativeSeparators(store.SetAsideFolder())));
    QVERIFY(!QFile::exists(path));
    const QString aside = store.SetAsideFolder() + u'/' + QFileInfo(path).fileName();
    // The entry is moved there under its own file name, its bytes intact.
    QCOMPARE(ReadFileBytes(aside), TemplateBytesFromText(u"<Template/>"_s));

    // Set aside, it is neither offered nor reported again.
    QVERIFY(store.ClaimLeftovers().isEmpty());
    // Neither the same store nor a new one offers or reports it again.
    QVERIFY(CRecoveryStore(Folder()).ClaimLeftovers().isEmpty());
    QCOMPARE(m_pUi->m_messages.size(), 1);
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
