#include "TestFiles.h"
#include "professions/StartupLibrary.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The library start-up parsed is handed out once, and only for the same,
// unchanged file; so is the one a worker read ahead.
class TestStartupLibrary : public QObject
{
    Q_OBJECT

private slots:
    void handedOutOnceForTheSameFile_data();
    void handedOutOnceForTheSameFile();
    void readAheadHandedOverForTheSameFile_data();
    void readAheadHandedOverForTheSameFile();
};

void TestStartupLibrary::handedOutOnceForTheSameFile_data()
{
    QTest::addColumn<QString>("askedFor"); // "same", "other", "replaced"
    QTest::addColumn<bool>("handedOut");
    QTest::newRow("the same file") << u"same"_s << true;
    QTest::newRow("another file") << u"other"_s << false;
    QTest::newRow("the file replaced since") << u"replaced"_s << false;
}

void TestStartupLibrary::handedOutOnceForTheSameFile()
{
    QFETCH(QString, askedFor);
    QFETCH(bool, handedOut);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"library.xml"_s);
    QVERIFY(TryWriteFileBytes(strPath, ReadFileBytes(FixturePath(u"library-small.xml"_s))));
    auto pReader = std::make_unique<CXmlProfessionsReader>();
    QVERIFY(pReader->Open(strPath));
    const CXmlProfessionsReader* pKept = pReader.get();
    StartupLibrary::Keep(std::move(pReader), strPath);

    QString strAsked = strPath;
    if (askedFor == u"other")
        strAsked = FixturePath(u"library-small.xml"_s);
    if (askedFor == u"replaced")
        QVERIFY(
            TryWriteFileBytes(strPath, ReadFileBytes(FixturePath(u"library-experience.xml"_s))));
    const std::unique_ptr<CXmlProfessionsReader> pTaken = StartupLibrary::Take(strAsked);
    QCOMPARE(pTaken.get(), handedOut ? pKept : nullptr);
    QVERIFY(!StartupLibrary::Take(strPath)); // nothing kept afterwards
}

// Each row: which file start-up then asks for, whether the worker's reader is
// handed over, and whether that reader is open (a file that cannot be read
// comes with its fault, for start-up to report).
void TestStartupLibrary::readAheadHandedOverForTheSameFile_data()
{
    QTest::addColumn<QString>("askedFor"); // "same", "other"
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("open");
    QTest::newRow("the same file") << u"same"_s << u"library-small.xml"_s << true << true;
    QTest::newRow("another file") << u"other"_s << u"library-small.xml"_s << false << false;
    QTest::newRow("a file that is not there") << u"same"_s << QString() << true << false;
}

void TestStartupLibrary::readAheadHandedOverForTheSameFile()
{
    QFETCH(QString, askedFor);
    QFETCH(QString, file);
    QFETCH(bool, handedOver);
    QFETCH(bool, open);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"library.xml"_s);
    if (!file.isEmpty())
        QVERIFY(TryWriteFileBytes(strPath, ReadFileBytes(FixturePath(file))));

    StartupLibrary::ReadAhead(strPath);
    const QString strAsked = askedFor == u"other" ? FixturePath(file) : strPath;
    const std::unique_ptr<CXmlProfessionsReader> pTaken = StartupLibrary::TakeReadAhead(strAsked);
    QCOMPARE(pTaken != nullptr, handedOver);
    if (pTaken)
    {
        QCOMPARE(pTaken->IsOpen(), open);
        QStringList professions;
        QCOMPARE(pTaken->GetProfessions(professions) && !professions.isEmpty(), open);
        if (!open)
            QVERIFY(pTaken->GetFault().kind != CXmlFileFault::EKind::None);
    }
    QVERIFY(!StartupLibrary::TakeReadAhead(strPath)); // the worker is forgotten
}

QTEST_GUILESS_MAIN(TestStartupLibrary)
#include "tst_startuplibrary.moc"
