#include "CliRun.h"
#include "DocumentFixture.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"
#include "product/Strings.h"
#include "professions/word/DocxText.h"
#include "richtext/RtfReader.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// vitaforge-cli export, run as the program: the files it writes, its exit
// codes and its messages, and that a failure leaves no output behind.
class TestCliExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exports_data();
    void exports();
    void failures_data();
    void failures();
    void libraryFromSettings();
    void hardTemplateSurvivesEveryFormat();

private:
    // Runs vitaforge-cli with its settings in the fixture's folder; returns
    // the exit code, standard error in strError.
    int Run(const QStringList& args, QString& strError);
    QString WriteTemplate(const QString& strName, const std::function<void(CVitaforgeDoc&)>& fill);

    CDocumentFixture m_fixture;
    QString m_strTemplate;
};

QString TestCliExport::WriteTemplate(const QString& strName,
                                     const std::function<void(CVitaforgeDoc&)>& fill)
{
    CVitaforgeDoc doc;
    doc.m_profession = u"Registered Nurse"_s;
    doc.m_contact.FirstName = u"Ann"_s;
    doc.m_contact.LastName = u"Lee"_s;
    doc.m_listSections[u"Skills"_s] = {u"Skills"_s, {u"Triage"_s, u"IV therapy"_s}};
    fill(doc);
    const QString strPath = m_fixture.Path(strName);
    if (!doc.SaveDocument(strPath))
        return QString();
    return strPath;
}

void TestCliExport::initTestCase()
{
    QVERIFY(m_fixture.m_env.IsValid());
    m_strTemplate = WriteTemplate(u"ann.vft"_s, [](CVitaforgeDoc&) {});
    QVERIFY(!m_strTemplate.isEmpty());
}

int TestCliExport::Run(const QStringList& args, QString& strError)
{
    return RunCli(m_fixture.m_env, QStringList{u"export"_s} + args, strError);
}

void TestCliExport::exports_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("rtf by extension") << u"a.rtf"_s << QStringList() << QByteArray("{\\rtf1");
    QTest::newRow("pdf by extension") << u"a.PDF"_s << QStringList() << QByteArray("%PDF");
    QTest::newRow("odt by extension") << u"a.odt"_s << QStringList() << QByteArray("PK");
    QTest::newRow("docx by extension") << u"a.docx"_s << QStringList() << QByteArray("PK");
    QTest::newRow("docx by option")
        << u"a.out"_s << QStringList{u"--format"_s, u"DOCX"_s} << QByteArray("PK");
    QTest::newRow("txt by option")
        << u"a.out"_s << QStringList{u"--format"_s, u"txt"_s} << QByteArray("ANN LEE\n");
    QTest::newRow("option wins over extension")
        << u"b.pdf"_s << QStringList{u"--format"_s, u"rtf"_s} << QByteArray("{\\rtf1");
    QTest::newRow("json resume by extension") << u"a.json"_s << QStringList() << QByteArray("{");
    QTest::newRow("json resume by option")
        << u"a.out"_s << QStringList{u"--format"_s, u"JSON"_s} << QByteArray("{");
}

void TestCliExport::exports()
{
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    const QString strOut = m_fixture.Path(output);
    QString strError;
    const QStringList args = QStringList{m_strTemplate, u"-o"_s, strOut} + options +
                             QStringList{u"--library"_s, FixturePath(u"library-small.xml"_s)};
    QCOMPARE(Run(args, strError), 0);
    QCOMPARE(strError, QString());
    QVERIFY(ReadFileBytes(strOut).startsWith(start));
}

void TestCliExport::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString small = FixturePath(u"library-small.xml"_s);
    const QString out = u"OUT"_s; // replaced by a path in the fixture's folder
    const QString tmpl = u"TEMPLATE"_s;
    const auto with = [&](QStringList args) { return args << u"--library"_s << small; };

    QTest::newRow("unreadable template")
        << with({u"/nonexistent.vft"_s, u"-o"_s, out}) << 1 << LoadString(IDS_TEMPLATE_READ_ERROR);
    QTest::newRow("profession not in the library")
        << with({u"PILOT"_s, u"-o"_s, out}) << 1
        << LoadText(EText::ProfessionNotInLibrary).arg(u"Pilot"_s);
    QTest::newRow("output cannot be written")
        << with({tmpl, u"-o"_s, u"/nonexistent/folder/a.rtf"_s}) << 1
        << LoadString(IDS_RESUME_WRITE_ERROR);
    QTest::newRow("json resume cannot be written")
        << with({tmpl, u"-o"_s, u"/nonexistent/folder/a.json"_s}) << 1
        << LoadString(IDS_RESUME_WRITE_ERROR);
    QTest::newRow("missing library")
        << QStringList{tmpl, u"-o"_s, out, u"--library"_s, u"/nonexistent/Database.xml"_s} << 1
        << LoadString(IDS_DATABASE_NOT_FOUND);
    QTest::newRow("no output") << with({tmpl}) << 2 << QString();
    QTest::newRow("no template") << with({u"-o"_s, out}) << 2 << QString();
    QTest::newRow("unknown extension") << with({tmpl, u"-o"_s, u"DOC"_s}) << 2 << QString();
    QTest::newRow("unknown format")
        << with({tmpl, u"-o"_s, out, u"--format"_s, u"doc"_s}) << 2 << QString();
    QTest::newRow("docx cannot be written")
        << with({tmpl, u"-o"_s, u"/nonexistent/folder/a.docx"_s}) << 1
        << LoadString(IDS_RESUME_WRITE_ERROR);
    QTest::newRow("two templates") << with({tmpl, tmpl, u"-o"_s, out}) << 2 << QString();
    QTest::newRow("option without value")
        << QStringList{tmpl, u"-o"_s, out, u"--library"_s} << 2 << QString();
}

void TestCliExport::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Outputs go to a folder of their own, which must stay empty.
    const QDir outputs(m_fixture.Path(u"failures"_s));
    QVERIFY(outputs.mkpath(u"."_s));
    const QString strOut = outputs.filePath(u"failed.rtf"_s);
    const QString strPilot =
        WriteTemplate(u"pilot.vft"_s, [](CVitaforgeDoc& doc) { doc.m_profession = u"Pilot"_s; });
    for (QString& strArg : args)
    {
        if (strArg == u"OUT")
            strArg = strOut;
        else if (strArg == u"TEMPLATE")
            strArg = m_strTemplate;
        else if (strArg == u"PILOT")
            strArg = strPilot;
        else if (strArg == u"DOC")
            strArg = outputs.filePath(u"a.doc"_s);
    }
    QString strError;
    QCOMPARE(Run(args, strError), exitCode);
    if (exitCode == 2)
        QVERIFY(strError.startsWith(u"usage:"_s));
    else
        QCOMPARE(strError, message);
    QCOMPARE(outputs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Without --library the program's own setting names the library.
void TestCliExport::libraryFromSettings()
{
    CLibraryFixture::UseLibrary(FixturePath(u"library-small.xml"_s));
    const QString strOut = m_fixture.Path(u"settings.txt"_s);
    QString strError;
    QCOMPARE(Run({m_strTemplate, u"-o"_s, strOut}, strError), 0);
    QVERIFY(ReadFileBytes(strOut).startsWith("ANN LEE\n"));
}

// Braces, backslashes, right-to-left, Cyrillic, Greek and characters outside
// the BMP in every field, long texts and many duties: the text file holds the
// composed text, and the RTF and Word files read back to the same text.
void TestCliExport::hardTemplateSurvivesEveryFormat()
{
    const QString strHard = u"{a}\\b\\\\ \\par }{ שלום עולם Жанна Ελένη 😀𝄞 \t"_s;
    const QString strTemplate = WriteTemplate(
        u"hard.vft"_s,
        [&](CVitaforgeDoc& doc)
        {
            doc.m_contact.FirstName = strHard;
            doc.m_contact.City = strHard;
            doc.m_listSections[u"Summary"_s] = {strHard, {QString(100000, u'x') + strHard}};
            CExperienceItem job;
            job.Position = strHard;
            for (int i = 0; i < 10000; ++i)
                job.Duties.append(u"Duty %1 "_s.arg(i) + strHard);
            doc.m_experience = {strHard, {job}};
            doc.m_education = {strHard,
                               {{2001, strHard, strHard, strHard, strHard, strHard, strHard}}};
        });
    QVERIFY(!strTemplate.isEmpty());
    const QString small = FixturePath(u"library-small.xml"_s);
    QString strError;
    for (const QString& strName :
         {u"hard.txt"_s, u"hard.rtf"_s, u"hard.pdf"_s, u"hard.odt"_s, u"hard.docx"_s})
    {
        QCOMPARE(
            Run({strTemplate, u"-o"_s, m_fixture.Path(strName), u"--library"_s, small}, strError),
            0);
    }

    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(strTemplate));
    CResumeComposer composer;
    composer.Compose(doc);
    const QString strText = QString::fromUtf8(ReadFileBytes(m_fixture.Path(u"hard.txt"_s)));
    QCOMPARE(strText, ResumePlainText(composer.Document()));
    QVERIFY(strText.contains(u"• Duty 9999 "_s + strHard + u'\n'));

    QTextDocument fromRtf;
    QVERIFY(ReadRtf(ReadFileBytes(m_fixture.Path(u"hard.rtf"_s)), fromRtf));
    QCOMPARE(fromRtf.toPlainText(), composer.Document().toPlainText());

    QStringList fromDocx;
    QVERIFY(ReadDocxParagraphs(ReadFileBytes(m_fixture.Path(u"hard.docx"_s)), fromDocx));
    QCOMPARE(fromDocx.join(u'\n'), composer.Document().toPlainText());
}

QTEST_MAIN(TestCliExport)
#include "tst_cliexport.moc"
