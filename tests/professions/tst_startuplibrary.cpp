#include "TestFiles.h"
#include "professions/StartupLibrary.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The library start-up parsed is handed out once, and only for the same,
// unchanged file.
class TestStartupLibrary : public QObject
{
    Q_OBJECT

private slots:
    void handedOutOnceForTheSameFile_data();
    void handedOutOnceForTheSameFile();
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

QTEST_GUILESS_MAIN(TestStartupLibrary)
#include "tst_startuplibrary.moc"
