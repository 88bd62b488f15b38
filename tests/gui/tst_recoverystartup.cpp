/*
 * Drives the application's start when recovery entries are left over. A fixture's fake user
 * interface records each offer and message and answers from queued choices. Each test writes its
 * entries with LeftEntry, often from AnnText, before constructing CVitaforgeApp and calling
 * InitInstance, so the entries exist when startup looks at the recovery folder. Results are
 * checked through the document's stored text, modified flag, path and window title, and through
 * the files left in that folder. One test starts a separate child process and kills it to leave a
 * real leftover behind.
 */
#include "DocumentFixture.h"
#include "app/MainFrame.h"
#include "app/VitaforgeApp.h"
#include "document/RecoveryFile.h"
#include "document/RecoveryStore.h"
#include "document/TemplateText.h"
#include "editor/ContactInfoPage.h"
#include "editor/VitaforgeView.h"
#include "platform/Clock.h"
#include "product/Strings.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestRecoveryStartup : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void recoversLeftoverAsModifiedOriginal_data();
    void recoversLeftoverAsModifiedOriginal();
    void discardedLeftoverIsRemoved();
    void offersEachLeftoverAndLaunchesFurtherOnes();
    void unreadableLeftoverIsSetAside_data();
    void unreadableLeftoverIsSetAside();
    void recoverOptionOpensThatEntry();
    void recoversWhatKilledRunHeld();
    void keepsChangesWhenProgramLosesFocus();
};

namespace
{
// A résumé for Ann as a template text, as the program reads, keeps and saves
// it: every field the reader fills in set, the sections collected (the
// settings loaded).
QString AnnText(const QString& strProfession = u"Registered Nurse"_s)
{
    // The text is built through CVitaforgeDoc itself, so a later StoreText of the recovered
    // document can be compared with a second call for an exact match.
    CVitaforgeDoc doc;
    doc.m_profession = strProfession;
    doc.m_contact = SampleContact();
    doc.m_contact.AltPhoneType = u"Cell"_s;
    doc.CollectFromPages();
    return doc.StoreText();
}

// The entry a run that stopped without a normal close leaves behind.
QString LeftEntry(const QString& strText, const QString& strOriginal)
{
    // The entry is written into the same default folder that startup scans. qFatal stops the whole
    // run if the write fails, since every later check depends on the entry.
    CRecoveryFile file(DefaultRecoveryFolder());
    if (!file.Write(strText, strOriginal))
        qFatal("cannot write a recovery entry");
    // Tests use the returned template path to check that the entry is gone, moved aside or handed
    // to the launcher.
    return file.TemplatePath();
}

QStringList Leftovers()
{
    // Only names ending in .vft are listed, so tests can count the entries that remain.
    return QDir(DefaultRecoveryFolder()).entryList({u"*.vft"_s}, QDir::Files);
}
} // namespace

void TestRecoveryStartup::cleanup()
{
    // A null QDateTime is passed after every test, so a time fixed by one test does not reach the
    // next.
    SetFixedDateTime(QDateTime());
}

// Each row: the original file (none: untitled) and the title it gives.
void TestRecoveryStartup::recoversLeftoverAsModifiedOriginal_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("title");
    QTest::newRow("titled") << u"/home/ann/ann.vft"_s << u"ann.vft"_s;
    QTest::newRow("untitled") << QString() << u"Untitled"_s;
}

void TestRecoveryStartup::recoversLeftoverAsModifiedOriginal()
{
    QFETCH(QString, original);
    QFETCH(QString, title);
    CDocumentFixture fixture;
    // The clock is fixed before the entry is written, so the date in the offer can be matched
    // against CurrentDateTime in the locale's short format.
    SetFixedDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 26)));
    const QString left = LeftEntry(AnnText(), original);
    // This is the queued answer the fake interface gives to the single recovery offer.
    fixture.m_ui.m_recoveryChoices.push_back(ERecoveryChoice::Recover);

    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    QCOMPARE(fixture.m_ui.m_recoveryOffers.size(), 1);
    const QString offer = fixture.m_ui.m_recoveryOffers[0];
    // The offer quotes the original's file name, or Untitled, in double quotes; the whole offer is
    // printed if the check fails.
    QVERIFY2(offer.contains(u'"' + title + u'"'), qPrintable(offer));
    QVERIFY2(offer.contains(QLocale().toString(CurrentDateTime(), QLocale::ShortFormat)),
             qPrintable(offer));
    QVERIFY(fixture.m_ui.m_professionOffers.isEmpty()); // no new résumé was started
    QVERIFY(fixture.m_ui.m_messages.isEmpty());

    // The recovered text equals what was kept, and the document is both modified and tied to the
    // original's path.
    QCOMPARE(app.GetDocument().StoreText(), AnnText());
    QVERIFY(app.GetDocument().IsModified());
    QCOMPARE(app.GetLifecycle().GetPathName(), original);
    // The asterisk follows the modified flag: the titled row expects "ann.vft* - Vitaforge".
    QCOMPARE(app.GetMainFrame()->windowTitle(), title + u"* - Vitaforge"_s);

    // The changes are this run's own now: the old entry is gone.
    QVERIFY(!QFile::exists(left));
    // Exactly one .vft file remains, and it is this run's own autosave entry, compared by file
    // name.
    QCOMPARE(Leftovers(), QStringList{QFileInfo(app.GetAutosave().TemplatePath()).fileName()});
}

void TestRecoveryStartup::discardedLeftoverIsRemoved()
{
    CDocumentFixture fixture;
    const QString left = LeftEntry(AnnText(), QString());
    // Discard declines the entry; the queued profession then answers the new-résumé prompt that
    // follows.
    fixture.m_ui.m_recoveryChoices.push_back(ERecoveryChoice::Discard);
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);

    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    QCOMPARE(fixture.m_ui.m_recoveryOffers.size(), 1);
    QCOMPARE(fixture.m_ui.m_professionOffers.size(), 1); // a new résumé instead
    QVERIFY(app.GetDocument().m_contact.FirstName.isEmpty());
    QVERIFY(!app.GetDocument().IsModified());
    QVERIFY(!QFile::exists(left));
    // The info file beside the entry goes along with it.
    QVERIFY(!QFile::exists(RecoveryInfoPath(left)));
    QVERIFY(Leftovers().isEmpty());
}

// The older one opens here; the other is handed, unlocked, to a new run.
void TestRecoveryStartup::offersEachLeftoverAndLaunchesFurtherOnes()
{
    CDocumentFixture fixture;
    // The entries are written at 9:00 and 10:00 so their times differ; the offers are expected in
    // that order.
    SetFixedDateTime(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    const QString first = LeftEntry(AnnText(), u"/home/ann/first.vft"_s);
    SetFixedDateTime(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    const QString second = LeftEntry(AnnText(u"Software Developer"_s), u"/home/ann/second.vft"_s);
    fixture.m_ui.m_recoveryChoices = {ERecoveryChoice::Recover, ERecoveryChoice::Recover};

    CVitaforgeApp app;
    QStringList launched;
    // The launcher records paths in a lambda, so no further process is started during the test.
    app.SetRecoveryLauncher([&launched](const QString& strPath) { launched.append(strPath); });
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    QCOMPARE(fixture.m_ui.m_recoveryOffers.size(), 2);
    QVERIFY(fixture.m_ui.m_recoveryOffers[0].contains(u"first.vft"_s));
    QVERIFY(fixture.m_ui.m_recoveryOffers[1].contains(u"second.vft"_s));
    // The first accepted entry is the one opened in this app.
    QCOMPARE(app.GetLifecycle().GetPathName(), u"/home/ann/first.vft"_s);
    QCOMPARE(launched, QStringList{second});

    // A fresh store can claim the handed-on entry, which shows this run did not keep it locked,
    // and its recorded original path is intact.
    CRecoveryStore other;
    CRecoveryEntry entry;
    QVERIFY(other.Claim(second, entry));
    QCOMPARE(entry.strOriginalPath, u"/home/ann/second.vft"_s);
    // The entry opened here has left the folder, unlike the handed-on one.
    QVERIFY(!QFile::exists(first));
}

// Each row: the kept template text and the message that says why it fails.
void TestRecoveryStartup::unreadableLeftoverIsSetAside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reason");
    // This is a truncated template body.
    QTest::newRow("not a template") << u"<Template><Contact"_s << int(IDS_TEMPLATE_READ_ERROR);
    // This text is valid, but its profession is absent from the fixture's library.
    QTest::newRow("profession not in library") << AnnText(u"Astronaut"_s) << 0;
}

void TestRecoveryStartup::unreadableLeftoverIsSetAside()
{
    QFETCH(QString, text);
    QFETCH(int, reason);
    CDocumentFixture fixture;
    const QString left = LeftEntry(text, u"/home/ann/ann.vft"_s);
    // The user picks Recover; the profession answers the normal start that runs after the failure.
    fixture.m_ui.m_recoveryChoices.push_back(ERecoveryChoice::Recover);
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);

    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    // Two messages are expected: the first opens with the row's reason, and the second is the
    // notice naming the file.
    QCOMPARE(fixture.m_ui.MessageOpenings(), (QList<int>{reason, 0}));
    QVERIFY(fixture.m_ui.m_messages[1].strText.contains(u"\"ann.vft\" cannot be opened"_s));
    // The usual start follows: a new résumé, untitled and unmodified.
    QCOMPARE(fixture.m_ui.m_professionOffers.size(), 1);
    QVERIFY(app.GetLifecycle().GetPathName().isEmpty());
    QVERIFY(!app.GetDocument().IsModified());
    QVERIFY(Leftovers().isEmpty());
    // A set-aside entry keeps its file name inside the store's set-aside folder.
    const QString aside = CRecoveryStore().SetAsideFolder() + u'/' + QFileInfo(left).fileName();
    QVERIFY(QFile::exists(aside));
}

void TestRecoveryStartup::recoverOptionOpensThatEntry()
{
    CDocumentFixture fixture;
    const QString left = LeftEntry(AnnText(), u"/home/ann/ann.vft"_s);
    CVitaforgeApp app;
    // With --recover and a path, that entry opens directly, without an offer or a profession
    // prompt.
    QVERIFY(app.InitInstance({u"vitaforge"_s, u"--recover"_s, left}));
    QVERIFY(fixture.m_ui.m_recoveryOffers.isEmpty()); // chosen already, in the first window
    QVERIFY(fixture.m_ui.m_professionOffers.isEmpty());
    QCOMPARE(app.GetDocument().StoreText(), AnnText());
    QCOMPARE(app.GetMainFrame()->windowTitle(), u"ann.vft* - Vitaforge"_s);
    QVERIFY(!QFile::exists(left));
}

// A run is killed after keeping its changes; the next start recovers exactly
// what it held. While it lives, nobody else may claim them.
void TestRecoveryStartup::recoversWhatKilledRunHeld()
{
    CDocumentFixture fixture;
    QProcess child;
    // The child is given the fixture's two settings folders and the recovery folder, so its entry
    // lands where this test looks.
    child.start(QStringLiteral(AUTOSAVE_CHILD),
                {fixture.m_env.SettingsFolder(), fixture.m_env.SystemSettingsFolder(),
                 DefaultRecoveryFolder()});
    QVERIFY(child.waitForStarted());
    // Each read waits up to 60 seconds for the child's first full line; on a timeout, the child's
    // standard error becomes the failure message.
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(60000), child.readAllStandardError().constData());
    // The line is expected as "ready", a space, then Base64 text.
    const QList<QByteArray> ready = child.readLine().trimmed().split(' ');
    QCOMPARE(ready.value(0), "ready"_ba);
    // The decoded text is what the child holds; it is compared later with what recovery opens.
    const QString held = QString::fromUtf8(QByteArray::fromBase64(ready.value(1)));
    QVERIFY(held.contains(u"Wound care"_s));

    // While the child lives, ClaimLeftovers returns nothing for this store.
    QVERIFY(CRecoveryStore().ClaimLeftovers().isEmpty());
    // kill ends the child without a normal close, so its entry and lock stay behind.
    child.kill();
    QVERIFY(child.waitForFinished());
    // The dead run's lock is still there: only its process id makes it stale.
    QCOMPARE(Leftovers().size(), 1);
    QVERIFY(QFile::exists(RecoveryLockPath(DefaultRecoveryFolder() + u'/' + Leftovers()[0])));

    fixture.m_ui.m_recoveryChoices.push_back(ERecoveryChoice::Recover);
    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    QCOMPARE(fixture.m_ui.m_recoveryOffers.size(), 1);
    // The recovered text equals exactly what the child reported holding.
    QCOMPARE(app.GetDocument().StoreText(), held);
    QCOMPARE(app.GetMainFrame()->windowTitle(), u"Untitled* - Vitaforge"_s);
}

void TestRecoveryStartup::keepsChangesWhenProgramLosesFocus()
{
    CDocumentFixture fixture;
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeApp app;
    QVERIFY(app.InitInstance({u"vitaforge"_s}));
    // This is the path of this run's own autosave entry, checked before and after the focus
    // change.
    const QString kept = app.GetAutosave().TemplatePath();
    // Typed into the page, which holds the live data.
    auto* pFirstName =
        app.GetMainFrame()->GetView()->GetContactPage()->findChild<QLineEdit*>(u"firstNameEdit"_s);
    QVERIFY(pFirstName);
    QTest::keyClicks(pFirstName, u"Beatrix"_s);
    QVERIFY(app.GetDocument().IsModified());
    QVERIFY(!QFile::exists(kept)); // the minute has not passed

    // The signal is emitted by hand with ApplicationInactive; right afterwards the entry must
    // exist and hold the typed name.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // The file's bytes are turned back into template text before the FirstName element is searched
    // for.
    QVERIFY(TemplateTextFromBytes(ReadFileBytes(kept)).contains(u"<FirstName>Beatrix<"_s));
}

QTEST_MAIN(TestRecoveryStartup)
#include "tst_recoverystartup.moc"
