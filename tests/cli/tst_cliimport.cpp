#include "TestFiles.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/XmlProfessionsReader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace Qt::Literals::StringLiterals;

// "vitaforge-cli import SOURCE [--library LIB]" as a script runs it.
class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    void importsIntoLibrary_data();
    void importsIntoLibrary();
    void concurrentImportsKeepBoth();

private:
    static QByteArray Bytes(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
};

void TestCliImport::importsIntoLibrary_data()
{
    QTest::addColumn<QByteArray>("source"); // written to chef.txt; empty: no source
    QTest::addColumn<bool>("libraryExists");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // standard output, or standard error on failure

    const QByteArray chef("Chef\n\nSkills\nSauces\n\n\nBaker\n\nSkills\nBread\n");
    QTest::newRow("into a library")
        << chef << true << 0 << FormatMessage(IDS_PROFESSIONS_IMPORTED, {u"2"_s});
    QTest::newRow("a new library is created")
        << chef << false << 0 << FormatMessage(IDS_PROFESSIONS_IMPORTED, {u"2"_s});
    QTest::newRow("unreadable source, library untouched")
        << QByteArray("\nnot a layout") << true << 1 << LoadString(IDS_IMPORT_FILE_INVALID);
    QTest::newRow("no source, new library not made")
        << QByteArray() << false << 1 << LoadString(IDS_IMPORT_FILE_NOT_FOUND);
}

void TestCliImport::importsIntoLibrary()
{
    QFETCH(QByteArray, source);
    QFETCH(bool, libraryExists);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QString strSource = dir.filePath(u"chef.txt"_s);
    if (!source.isEmpty())
    {
        QFile file(strSource);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source);
    }
    const QString strLibrary = dir.filePath(u"library.xml"_s);
    if (libraryExists)
        QVERIFY(QFile::copy(FixturePath(u"library-small.xml"_s), strLibrary));
    const QByteArray before = Bytes(strLibrary);

    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + u"/vitaforge-cli"_s,
              {u"import"_s, strSource, u"--library"_s, strLibrary});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), exitCode);
    const QByteArray printed =
        exitCode == 0 ? cli.readAllStandardOutput() : cli.readAllStandardError();
    // A failure's message goes on with the file and the reason.
    const QString strPrinted = QString::fromUtf8(printed).trimmed();
    QVERIFY2(exitCode == 0 ? strPrinted == output : strPrinted.startsWith(output),
             qPrintable(strPrinted));
    if (exitCode == 0)
    {
        CXmlProfessionsReader library;
        QStringList items;
        QVERIFY(library.Open(strLibrary));
        QVERIFY(library.GetItems(u"Chef"_s, u"Skills"_s, items));
        QCOMPARE(items, QStringList{u"Sauces"_s});
    }
    else
        QCOMPARE(Bytes(strLibrary), before);
}

namespace
{
// A source of nCount professions named PREFIX 1, PREFIX 2, ... in the text
// layout, each with one section of two items.
QByteArray ProfessionsSource(const QByteArray& prefix, int nCount)
{
    QByteArray text;
    for (int i = 1; i <= nCount; ++i)
        text += prefix + ' ' + QByteArray::number(i) + "\n\nSkills\nFirst skill of " + prefix +
                "\nSecond skill\n\n\n";
    return text;
}

QStringList ProfessionsOf(const QString& strLibrary)
{
    CXmlProfessionsReader library;
    QStringList professions;
    if (library.Open(strLibrary))
        library.GetProfessions(professions);
    return professions;
}
} // namespace

// Two imports into one library at the same time, as two windows or two
// scripts would run them: the second waits for the first's write, so that
// both sets of professions are in the library every time. Without the lock,
// one import's write silently dropped the other's professions.
void TestCliImport::concurrentImportsKeepBoth()
{
    QTemporaryDir dir;
    const QString strLarge = dir.filePath(u"large.txt"_s);
    const QString strSmall = dir.filePath(u"small.txt"_s);
    for (const auto& [strPath, bytes] : {std::pair{strLarge, ProfessionsSource("Welder", 1500)},
                                         std::pair{strSmall, ProfessionsSource("Baker", 150)}})
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString strCli = QCoreApplication::applicationDirPath() + u"/vitaforge-cli"_s;
    const QString strLibrary = dir.filePath(u"library.xml"_s);
    for (int nRound = 0; nRound < 20; ++nRound)
    {
        QFile::remove(strLibrary);
        QVERIFY(QFile::copy(FixturePath(u"library-small.xml"_s), strLibrary));
        QFile::setPermissions(strLibrary, QFile::ReadOwner | QFile::WriteOwner);
        const int nBefore = int(ProfessionsOf(strLibrary).size());
        // The two start in turn each round, so either may reach the lock first.
        const QStringList sources =
            nRound % 2 ? QStringList{strLarge, strSmall} : QStringList{strSmall, strLarge};
        QProcess first;
        QProcess second;
        first.start(strCli, {u"import"_s, sources[0], u"--library"_s, strLibrary});
        second.start(strCli, {u"import"_s, sources[1], u"--library"_s, strLibrary});
        QVERIFY(first.waitForFinished(120000));
        QVERIFY(second.waitForFinished(120000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QStringList professions = ProfessionsOf(strLibrary);
        QCOMPARE(professions.size(), nBefore + 1500 + 150);
        QVERIFY(professions.contains(u"Welder 1500"_s));
        QVERIFY(professions.contains(u"Baker 150"_s));
        QVERIFY2(!QFile::exists(dir.filePath(u".library.xml.lock"_s)), "the lock is left behind");
    }
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cliimport.moc"
