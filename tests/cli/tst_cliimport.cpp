#include "TestFiles.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/XmlProfessionsReader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// "vitaforge-cli import SOURCE [--library LIB]" as a script runs it.
class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    void importsIntoLibrary_data();
    void importsIntoLibrary();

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
    QCOMPARE(QString::fromUtf8(printed).trimmed(), output);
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

QTEST_GUILESS_MAIN(TestCliImport)
#include "tst_cliimport.moc"
