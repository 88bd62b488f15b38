// A save killed at a random moment, a few hundred times: the template and the
// library on disk are whole and readable after every kill, each the work of
// one save, and once a save has gone through, nothing but the two files is
// left in their folder.

#include "DocumentFixture.h"
#include "SaveKillFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

class TestSaveKill : public QObject
{
    Q_OBJECT

private slots:
    void killedSavesLeaveWholeFiles();

private:
    // How long the child takes from its start to the end of its first pair
    // of saves; 0 when it never gets there.
    qint64 FirstPairMilliseconds(const QString& strTemplate, const QString& strLibrary);
    // The generation of the whole file; -1 when it is not whole.
    int TemplateGeneration(const QString& strPath);
    int LibraryGeneration(const QString& strPath);

    CDocumentFixture m_fixture{u"library-interchange.xml"_s};
};

namespace
{
constexpr int kKills = 300;

int GenerationOf(const QString& strMarker)
{
    static const QRegularExpression kMarker(u"^Generation (\\d+)$"_s);
    const QRegularExpressionMatch match = kMarker.match(strMarker);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
} // namespace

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

qint64 TestSaveKill::FirstPairMilliseconds(const QString& strTemplate, const QString& strLibrary)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QStringLiteral(SAVE_CHILD), {strTemplate, strLibrary, u"1"_s});
    qint64 nElapsed = 0;
    while (nElapsed == 0 && child.waitForReadyRead(120000))
        if (child.readAll().contains("saved"))
            nElapsed = timer.elapsed();
    child.kill();
    child.waitForFinished();
    return nElapsed;
}

void TestSaveKill::killedSavesLeaveWholeFiles()
{
    const QDir folder(m_fixture.Path(u"saves"_s));
    QVERIFY(folder.mkpath(u"."_s));
    const QString strTemplate = folder.filePath(u"resume.vft"_s);
    const QString strLibrary = folder.filePath(u"Database.xml"_s);
    QVERIFY(SaveKill::SaveTemplate(strTemplate, 0));
    QVERIFY(SaveKill::SaveLibrary(strLibrary, 0));

    // Kills land anywhere up to twice the time of one pair of saves here (at
    // least 250 ms), so that some saves end between kills however slow the
    // build is, as under the sanitizers.
    const qint64 nPair = FirstPairMilliseconds(strTemplate, strLibrary);
    QVERIFY2(nPair > 0, "the child saves");
    const int nLongestWait = int(std::max<qint64>(250, 2 * nPair));

    int nTemplate = 0;
    int nLibrary = 0;
    int nNext = 1000;
    for (int nKill = 0; nKill < kKills; ++nKill)
    {
        QProcess child;
        child.start(QStringLiteral(SAVE_CHILD), {strTemplate, strLibrary, QString::number(nNext)});
        QVERIFY(child.waitForStarted());
        QThread::msleep(QRandomGenerator::global()->bounded(5, nLongestWait));
        child.kill(); // SIGKILL: no handler runs, no file is closed
        QVERIFY(child.waitForFinished());
        nNext += 1000; // each child's generations are its own

        // Whole, and no older than what a kill found before.
        const int nNowTemplate = TemplateGeneration(strTemplate);
        const int nNowLibrary = LibraryGeneration(strLibrary);
        QVERIFY2(nNowTemplate >= nTemplate, qPrintable(u"kill %1: template"_s.arg(nKill)));
        QVERIFY2(nNowLibrary >= nLibrary, qPrintable(u"kill %1: library"_s.arg(nKill)));
        nTemplate = nNowTemplate;
        nLibrary = nNowLibrary;
    }
    QVERIFY2(nTemplate > 0 && nLibrary > 0, "some saves went through between the kills");

    QVERIFY(SaveKill::SaveTemplate(strTemplate, nNext));
    QVERIFY(SaveKill::SaveLibrary(strLibrary, nNext));
    QCOMPARE(
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        (QStringList{u"Database.xml"_s, u"resume.vft"_s}));
}

QTEST_MAIN(TestSaveKill)
#include "tst_savekill.moc"
