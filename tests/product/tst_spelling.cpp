/*
 * Tests the spelling service reached through CSpelling::Instance(), with a fake dictionary
 * installed in its place. Answers from State() start as Pending and arrive later, so the tests
 * poll with QTRY_COMPARE. The fake records which threads called it and which words it was asked or
 * given. That lets the tests check that lookups run off the test thread, that each word is asked
 * once, and that added words are passed on. init gives each test a fresh isolated environment,
 * which holds the user word list file. cleanup uninstalls the dictionary and only then drops that
 * environment.
 */
#include "FakeSpellDictionary.h"
#include "IsolatedEnvironment.h"
#include "TestFiles.h"
#include "product/Spelling.h"
#include "product/UserWordList.h"

#include <QTest>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersComeFromTheWorkerThread();
    void asksOncePerWord();
    void suggestsThroughTheWorker();
    void addedWordsAreKeptForLaterSessions();
    void unwritableListKeepsTheWordForTheSession();
    void withoutDictionaryEverythingIsKnown();

private:
    // Installs a service over a fake that knows "hello" and "world".
    CFakeSpellDictionary& InstallFake();

    // Created in init and reset in cleanup, after the service has been uninstalled.
    std::unique_ptr<CIsolatedEnvironment> m_pEnvironment;
};

void TestSpelling::init()
{
    m_pEnvironment = std::make_unique<CIsolatedEnvironment>();
    QVERIFY(m_pEnvironment->IsValid());
}

void TestSpelling::cleanup()
{
    // Installing null leaves the next test with no dictionary unless it installs its own fake.
    CSpelling::Install(nullptr);
    m_pEnvironment.reset();
}

// The fake knows two words and has one suggestion entry, "wrold" giving "world" then "word"; any
// other word is unknown to it.
CFakeSpellDictionary& TestSpelling::InstallFake()
{
    auto pFake = std::make_unique<CFakeSpellDictionary>(
        QStringList{u"hello"_s, u"world"_s},
        QHash<QString, QStringList>{{u"wrold"_s, {u"world"_s, u"word"_s}}});
    // The reference is taken before the move, because pFake is empty once ownership has passed to
    // Install.
    CFakeSpellDictionary& fake = *pFake;
    CSpelling::Install(std::move(pFake));
    return fake;
}

void TestSpelling::answersComeFromTheWorkerThread()
{
    const CFakeSpellDictionary& fake = InstallFake();
    CSpelling& spelling = CSpelling::Instance();
    QVERIFY(spelling.IsAvailable());

    // A word that has not been asked before reads as Pending at once, because the real check has
    // not answered yet.
    QCOMPARE(spelling.State(u"hello"_s), EWordState::Pending);
    QCOMPARE(spelling.State(u"wrold"_s), EWordState::Pending);
    // Only "hello" is polled; the plain comparison for "wrold" relies on its answer having arrived
    // by the time "hello"'s has.
    QTRY_COMPARE(spelling.State(u"hello"_s), EWordState::Known);
    QCOMPARE(spelling.State(u"wrold"_s), EWordState::Unknown);

    // One thread in total, and not the test's own, means every check ran on a single worker.
    const QSet<QThread*> threads = fake.CallingThreads();
    QCOMPARE(threads.size(), 1);
    QVERIFY(!threads.contains(QThread::currentThread()));
}

void TestSpelling::asksOncePerWord()
{
    const CFakeSpellDictionary& fake = InstallFake();
    CSpelling& spelling = CSpelling::Instance();
    // Three queries while the answer is pending, one while polling, and one after it arrived must
    // still give one dictionary call, so both pending and answered words are served without asking
    // again.
    for (int i = 0; i < 3; ++i)
        spelling.State(u"wrold"_s);
    QTRY_COMPARE(spelling.State(u"wrold"_s), EWordState::Unknown);
    spelling.State(u"wrold"_s);
    QCOMPARE(fake.CheckedWords(), QStringList{u"wrold"_s});
}

void TestSpelling::suggestsThroughTheWorker()
{
    const CFakeSpellDictionary& fake = InstallFake();
    // The caller gets the list back directly, yet the fake must have been called from another
    // thread.
    QCOMPARE(CSpelling::Instance().Suggestions(u"wrold"_s), (QStringList{u"world"_s, u"word"_s}));
    QVERIFY(!fake.CallingThreads().contains(QThread::currentThread()));
}

void TestSpelling::addedWordsAreKeptForLaterSessions()
{
    InstallFake();
    QString strError;
    // Adding the same word a second time still succeeds; the file must hold each word once, in the
    // order added, UTF-8 encoded and ending in a line feed.
    QVERIFY(CSpelling::Instance().AddToDictionary(u"Vitaforge"_s, &strError));
    QVERIFY(CSpelling::Instance().AddToDictionary(u"naïveté"_s, &strError));
    QVERIFY(CSpelling::Instance().AddToDictionary(u"Vitaforge"_s, &strError));
    QCOMPARE(CSpelling::Instance().State(u"Vitaforge"_s), EWordState::Known);
    QCOMPARE(ReadFileBytes(UserWordListPath()), u"Vitaforge\nnaïveté\n"_s.toUtf8());

    // The next session reads the list and tells its dictionary.
    const CFakeSpellDictionary& fake = InstallFake();
    // The new fake knows neither word, so Known here comes from the list read at install; handing
    // the words to the dictionary may happen later, hence the polling.
    QCOMPARE(CSpelling::Instance().State(u"naïveté"_s), EWordState::Known);
    QTRY_COMPARE(fake.AddedWords(), (QStringList{u"Vitaforge"_s, u"naïveté"_s}));
}

void TestSpelling::unwritableListKeepsTheWordForTheSession()
{
    InstallFake();
    // A file where the list's folder should be.
    WriteFileBytes(QFileInfo(UserWordListPath()).path(), "in the way");
    // A plain file sits at the folder's path, so the list cannot be written: the call fails with a
    // message, but the word is still Known for this session.
    QString strError;
    QVERIFY(!CSpelling::Instance().AddToDictionary(u"Vitaforge"_s, &strError));
    QVERIFY(!strError.isEmpty());
    QCOMPARE(CSpelling::Instance().State(u"Vitaforge"_s), EWordState::Known);
}

void TestSpelling::withoutDictionaryEverythingIsKnown()
{
    // With no dictionary every word is Known, there are no suggestions, and adding succeeds
    // without creating the list file.
    CSpelling::Install(nullptr);
    CSpelling& spelling = CSpelling::Instance();
    QVERIFY(!spelling.IsAvailable());
    QCOMPARE(spelling.State(u"wrold"_s), EWordState::Known);
    QVERIFY(spelling.Suggestions(u"wrold"_s).isEmpty());
    QVERIFY(spelling.AddToDictionary(u"Vitaforge"_s));
    QVERIFY(!QFile::exists(UserWordListPath()));
}

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
