// A save killed at a random moment, a few hundred times: the template and the
// library on disk are whole and readable after every kill, each the work of
// one save, and once a save has gone through, nothing but the two files is
// left in their folder.
//
// Nothing here waits on a fixed clock: how long a pair of saves takes on this
// machine, in this build, is measured before the tests start, and every wait
// and Qt Test's own time-out follow from it, so a slow build or a busy
// machine makes the test slower, never failed.

#include "DocumentFixture.h"
#include "SaveKillFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kKills = 300;
constexpr int kKillsPerRow = 10; // each row has Qt Test's time-out to itself
// A round's waits may take this many times the measured start and pair of
// saves before the round fails.
constexpr qint64 kGenerous = 20;

// How long the save child takes here: starting, and one pair of saves.
struct CSaveTiming
{
    qint64 nStartMs = 0;
    qint64 nPairMs = 0;

    qint64 ChildPairMs() const { return nStartMs + nPairMs; }
    // Kills land anywhere up to twice a started child's pair of saves (at
    // least 250 ms), so that some saves end between kills.
    int LongestWaitMs() const { return int(std::max<qint64>(250, 2 * ChildPairMs())); }
    // The longest a child may take to start or to end once killed.
    int RoundBoundMs() const { return int(std::max<qint64>(10000, kGenerous * ChildPairMs())); }
    // Well above the worst a row of rounds can take: its waits at their
    // bounds, and reading the files back after each kill, which takes about
    // what writing them took.
    qint64 RowTimeoutMs() const
    {
        return 2 * kKillsPerRow * (2 * RoundBoundMs() + LongestWaitMs() + kGenerous * nPairMs);
    }
};

CSaveTiming g_timing;

CSaveTiming MeasureSaves()
{
    CSaveTiming timing;
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    if (!SaveKill::SaveTemplate(folder.filePath(u"resume.vft"_s), 0) ||
        !SaveKill::SaveLibrary(folder.filePath(u"Database.xml"_s), 0))
        qFatal("the files cannot be saved in %s", qPrintable(folder.path()));
    timing.nPairMs = std::max<qint64>(1, timer.elapsed());

    // Without arguments the child ends at once: the time is its start.
    QProcess child;
    timer.restart();
    child.start(QStringLiteral(SAVE_CHILD), {});
    if (!child.waitForFinished(-1))
        qFatal("the save child does not start: %s", qPrintable(child.errorString()));
    timing.nStartMs = timer.elapsed();
    return timing;
}

int GenerationOf(const QString& strMarker)
{
    static const QRegularExpression kMarker(u"^Generation (\\d+)$"_s);
    const QRegularExpressionMatch match = kMarker.match(strMarker);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

class TestSaveKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSavesLeaveWholeFiles_data();
    void killedSavesLeaveWholeFiles();
    void nextSaveLeavesOnlyTheFiles();

private:
    // The generation of the whole file; -1 when it is not whole.
    int TemplateGeneration(const QString& strPath);
    int LibraryGeneration(const QString& strPath);

    CDocumentFixture m_fixture{u"library-interchange.xml"_s};
    QString m_strTemplate;
    QString m_strLibrary;
    // The newest generations the kills so far have found, and the first
    // generation of the next child.
    int m_nTemplate = 0;
    int m_nLibrary = 0;
    int m_nNext = 1000;
};

int TestSaveKill::TemplateGeneration(const QString& strPath)
{
    CVitaforgeDoc doc;
    if (!doc.OpenDocument(strPath) || doc.m_experience.Items.size() != 1)
        return -1;
    const int nGeneration = GenerationOf(doc.m_contact.FirstName);
    const CExperienceItem& job = doc.m_experience.Items.front();
    const QString strLast =
        u"Duty %1 of %2"_s.arg(SaveKill::kItems - 1).arg(SaveKill::Marker(nGeneration));
    return job.Duties.size() == SaveKill::kItems && job.Duties.last() == strLast ? nGeneration : -1;
}

int TestSaveKill::LibraryGeneration(const QString& strPath)
{
    CXmlNode root;
    bool bLoaded = false;
    QString strLoaded;
    if (!LoadXmlFile(strPath, root, bLoaded, strLoaded))
        return -1;
    const CXmlNode* pSection = root.Find(u"section");
    const CXmlNode* pProfession = root.Find(u"profession");
    if (!pSection || !pProfession || !pProfession->GetAttr(u"name"))
        return -1;
    const int nGeneration = GenerationOf(pProfession->GetAttr(u"name")->GetValue());
    const QString strLast =
        u"Item %1 of %2"_s.arg(SaveKill::kItems - 1).arg(SaveKill::Marker(nGeneration));
    return pSection->Children().size() == size_t(SaveKill::kItems) &&
                   pSection->Children().back()->GetText() == strLast
               ? nGeneration
               : -1;
}

void TestSaveKill::initTestCase()
{
    qInfo("a pair of saves takes %lld ms, a child's start %lld ms; a round may wait %d ms",
          g_timing.nPairMs, g_timing.nStartMs, g_timing.RoundBoundMs());
    const QDir folder(m_fixture.Path(u"saves"_s));
    QVERIFY(folder.mkpath(u"."_s));
    m_strTemplate = folder.filePath(u"resume.vft"_s);
    m_strLibrary = folder.filePath(u"Database.xml"_s);
    QVERIFY(SaveKill::SaveTemplate(m_strTemplate, 0));
    QVERIFY(SaveKill::SaveLibrary(m_strLibrary, 0));
}

void TestSaveKill::killedSavesLeaveWholeFiles_data()
{
    QTest::addColumn<int>("first");
    for (int nFirst = 0; nFirst < kKills; nFirst += kKillsPerRow)
        QTest::addRow("kills %d-%d", nFirst + 1, nFirst + kKillsPerRow) << nFirst;
}

void TestSaveKill::killedSavesLeaveWholeFiles()
{
    QFETCH(int, first);
    const int nBound = g_timing.RoundBoundMs();
    for (int nKill = first; nKill < first + kKillsPerRow; ++nKill)
    {
        QProcess child;
        child.start(QStringLiteral(SAVE_CHILD),
                    {m_strTemplate, m_strLibrary, QString::number(m_nNext)});
        QVERIFY2(child.waitForStarted(nBound), qPrintable(child.errorString()));
        QThread::msleep(QRandomGenerator::global()->bounded(5, g_timing.LongestWaitMs()));
        child.kill(); // SIGKILL: no handler runs, no file is closed
        QVERIFY(child.waitForFinished(nBound));
        m_nNext += 1000; // each child's generations are its own

        // Whole, and no older than what a kill found before.
        const int nNowTemplate = TemplateGeneration(m_strTemplate);
        const int nNowLibrary = LibraryGeneration(m_strLibrary);
        QVERIFY2(nNowTemplate >= m_nTemplate, qPrintable(u"kill %1: template"_s.arg(nKill)));
        QVERIFY2(nNowLibrary >= m_nLibrary, qPrintable(u"kill %1: library"_s.arg(nKill)));
        m_nTemplate = nNowTemplate;
        m_nLibrary = nNowLibrary;
    }
}

void TestSaveKill::nextSaveLeavesOnlyTheFiles()
{
    QVERIFY2(m_nTemplate > 0 && m_nLibrary > 0, "some saves went through between the kills");
    QVERIFY(SaveKill::SaveTemplate(m_strTemplate, m_nNext));
    QVERIFY(SaveKill::SaveLibrary(m_strLibrary, m_nNext));
    QCOMPARE(QDir(QFileInfo(m_strTemplate).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{u"Database.xml"_s, u"resume.vft"_s}));
}

// Qt Test reads its time-out for each test function when it starts, so the
// saves are timed first and the time-out set from them, unless the caller
// chose one.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    g_timing = MeasureSaves();
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(g_timing.RowTimeoutMs()));
    TestSaveKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savekill.moc"
