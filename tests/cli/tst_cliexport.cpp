/*
 * Runs the command-line export as a separate process in a fixture folder and checks the files it
 * writes, its exit code and its standard error. Every test builds a template with WriteTemplate: a
 * small document with a profession, a contact and a skills section that a callback may change. Run
 * passes the template, an output path, options and usually the small library fixture. initTestCase
 * must come first, because it checks the fixture environment and writes the shared template kept
 * in m_strTemplate. Exit 0 means the file was written, 1 a failure with a message, and 2 a usage
 * error. Failure tests snapshot or list the output folder to show that nothing was left behind.
 */
#include "CliRun.h"
#include "DocumentFixture.h"
#include "ExportedText.h"
#include "output/ResumeComposer.h"
#include "output/ResumeDesign.h"
#include "output/ResumeExport.h"
#include "product/Strings.h"
#include "professions/word/DocxText.h"
#include "richtext/RtfReader.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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
    void illFormedTextIsMendedInEveryFormat_data();
    void illFormedTextIsMendedInEveryFormat();
    void refusesOutputs_data();
    void refusesOutputs();
    void writesThroughLinks_data();
    void writesThroughLinks();
    void designOverridesTheTemplatesForThisExport_data();
    void designOverridesTheTemplatesForThisExport();
    void usageNamesEveryDesign();

private:
    // Runs vitaforge-cli with its settings in the fixture's folder; returns
    // the exit code, standard error in strError.
    int Run(const QStringList& args, QString& strError);
    QString WriteTemplate(const QString& strName, const std::function<void(CVitaforgeDoc&)>& fill);

    CDocumentFixture m_fixture;
    // Path of the template written by initTestCase. Most tests export it directly; refusesOutputs
    // copies it into its own folder.
    QString m_strTemplate;
};

// Returns the saved template's path, or an empty string when saving fails, which callers test with
// isEmpty. The callback runs after the defaults are set, so it can replace any of them, as
// failures() does when it sets the profession to Pilot.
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
    // The unchanged template. Text exports of it are expected to begin with the contact's first
    // and last names in upper case, followed by a newline.
    m_strTemplate = WriteTemplate(u"ann.vft"_s, [](CVitaforgeDoc&) {});
    QVERIFY(!m_strTemplate.isEmpty());
}

int TestCliExport::Run(const QStringList& args, QString& strError)
{
    // The export subcommand is always put first, so callers pass only the template, the output and
    // the options.
    return RunCli(m_fixture.m_env, QStringList{u"export"_s} + args, strError);
}

// Each row gives an output name, extra options and the bytes the written file must start with. The
// extension picks the format regardless of case, as a.PDF shows. An explicit --format wins, so
// b.pdf with --format rtf must hold RTF. ODT and DOCX are zip archives, so only their PK signature
// is checked.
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
    // A successful export must print nothing at all on standard error.
    QCOMPARE(Run(args, strError), 0);
    QCOMPARE(strError, QString());
    QVERIFY(ReadFileBytes(strOut).startsWith(start));
}

void TestCliExport::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // These words are replaced with real paths by failures(), because the rows are built before
    // the output folder exists.
    const QString small = FixturePath(u"library-small.xml"_s);
    const QString out = u"OUT"_s; // replaced by a path in the fixture's folder
    const QString tmpl = u"TEMPLATE"_s;
    const auto with = [&](QStringList args) { return args << u"--library"_s << small; };

    // Rows that exit 1 carry the exact message to print. Rows that exit 2 are usage errors, and
    // any message they carry comes before the usage text.
    QTest::newRow("unreadable template")
        << with({u"/nonexistent.vft"_s, u"-o"_s, out}) << 1 << LoadString(IDS_TEMPLATE_READ_ERROR);
    // PILOT becomes a template whose profession is Pilot, which the small library is expected not
    // to contain, so the message names Pilot.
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
    // Missing -o, a missing template, an unknown extension or format, two templates, or an option
    // without its value all exit 2 with the bare usage text.
    QTest::newRow("no output") << with({tmpl}) << 2 << QString();
    QTest::newRow("no template") << with({u"-o"_s, out}) << 2 << QString();
    // DOC becomes a.doc inside the outputs folder, an extension the export does not recognise.
    QTest::newRow("unknown extension") << with({tmpl, u"-o"_s, u"DOC"_s}) << 2 << QString();
    QTest::newRow("unknown format")
        << with({tmpl, u"-o"_s, out, u"--format"_s, u"doc"_s}) << 2 << QString();
    QTest::newRow("docx cannot be written")
        << with({tmpl, u"-o"_s, u"/nonexistent/folder/a.docx"_s}) << 1
        << LoadString(IDS_RESUME_WRITE_ERROR);
    QTest::newRow("two templates") << with({tmpl, tmpl, u"-o"_s, out}) << 2 << QString();
    // --library is the last argument and has no value, which is a usage error even though
    // everything else is complete.
    QTest::newRow("option without value")
        << QStringList{tmpl, u"-o"_s, out, u"--library"_s} << 2 << QString();
    // The message lists the four designs in this fixed order, separated by commas.
    QTest::newRow("unknown design") << with({tmpl, u"-o"_s, out, u"--design"_s, u"bogus"_s}) << 2
                                    << LoadText(EText::CliUnknownDesign)
                                           .arg(u"bogus"_s, u"Classic, Modern, Elegant, Compact"_s);
    QTest::newRow("design without name")
        << with({tmpl, u"-o"_s, out, u"--design"_s}) << 2 << QString();
    QTest::newRow("design given twice")
        << with({tmpl, u"-o"_s, out, u"--design"_s, u"modern"_s, u"--design"_s, u"compact"_s}) << 2
        << QString();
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
    // Only whole arguments are replaced, so paths that merely contain these words are left
    // unchanged.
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
    // For example, the unknown-design row expects its message, then a newline, then "usage:". Rows
    // with an empty message expect standard error to begin with "usage:" itself.
    if (exitCode == 2) // what was wrong, when it is more than the words, then the usage
        QVERIFY2(strError.startsWith(message.isEmpty() ? u"usage:"_s : message + u"\nusage:"_s),
                 qPrintable(strError));
    else // a described message may go on with the file and the reason
        QVERIFY2(strError == message || strError.startsWith(message + u"\n\n"_s),
                 qPrintable(strError));
    // Hidden entries are listed too, so a leftover temporary file would also fail this check.
    QCOMPARE(outputs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Without --library the program's own setting names the library.
void TestCliExport::libraryFromSettings()
{
    // The library setting is set before Run, so the program finds it when it starts.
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
    // Contains RTF control characters (braces, backslashes, \par), Hebrew right-to-left text,
    // Cyrillic, Greek, characters outside the BMP that take surrogate pairs in a QString, and a
    // tab.
    const QString strHard = u"{a}\\b\\\\ \\par }{ שלום עולם Жанна Ελένη 😀𝄞 \t"_s;
    const QString strTemplate = WriteTemplate(
        u"hard.vft"_s,
        [&](CVitaforgeDoc& doc)
        {
            doc.m_contact.FirstName = strHard;
            doc.m_contact.City = strHard;
            // A single list item more than 100000 characters long.
            doc.m_listSections[u"Summary"_s] = {strHard, {QString(100000, u'x') + strHard}};
            CExperienceItem job;
            job.Position = strHard;
            // 10000 duties. The last one, Duty 9999, is looked for in the text export, which shows
            // the list was not cut short.
            for (int i = 0; i < 10000; ++i)
                job.Duties.append(u"Duty %1 "_s.arg(i) + strHard);
            doc.m_experience = {strHard, {job}};
            // One education entry whose every text field holds the hard string.
            doc.m_education = {strHard,
                               {{2001, strHard, strHard, strHard, strHard, strHard, strHard}}};
        });
    QVERIFY(!strTemplate.isEmpty());
    const QString small = FixturePath(u"library-small.xml"_s);
    QString strError;
    // Every format must export successfully. PDF and ODT are checked only for that; TXT, RTF and
    // DOCX are read back below.
    for (const QString& strName :
         {u"hard.txt"_s, u"hard.rtf"_s, u"hard.pdf"_s, u"hard.odt"_s, u"hard.docx"_s})
    {
        QCOMPARE(
            Run({strTemplate, u"-o"_s, m_fixture.Path(strName), u"--library"_s, small}, strError),
            0);
    }

    // Composes the same template in this process to get the text every format is compared against.
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(strTemplate));
    CResumeComposer composer;
    composer.Compose(doc);
    const QString strText = QString::fromUtf8(ReadFileBytes(m_fixture.Path(u"hard.txt"_s)));
    QCOMPARE(strText, ResumePlainText(composer.Document()));
    // Each duty is written as a bullet line that ends with a newline.
    QVERIFY(strText.contains(u"• Duty 9999 "_s + strHard + u'\n'));

    QTextDocument fromRtf;
    QVERIFY(ReadRtf(ReadFileBytes(m_fixture.Path(u"hard.rtf"_s)), fromRtf));
    // Matching plain text shows that braces, backslashes and non-Latin characters survive the RTF
    // escaping and read back unchanged.
    QCOMPARE(fromRtf.toPlainText(), composer.Document().toPlainText());

    QStringList fromDocx;
    QVERIFY(ReadDocxParagraphs(ReadFileBytes(m_fixture.Path(u"hard.docx"_s)), fromDocx));
    // DOCX paragraphs, joined with newlines, must give the composed document's plain text.
    QCOMPARE(fromDocx.join(u'\n'), composer.Document().toPlainText());
}

void TestCliExport::illFormedTextIsMendedInEveryFormat_data()
{
    // Holds an EResumeFormat as an int. The same value also indexes the option-name list below.
    QTest::addColumn<int>("format");
    QTest::newRow("txt") << int(EResumeFormat::Text);
    QTest::newRow("rtf") << int(EResumeFormat::Rtf);
    QTest::newRow("odt") << int(EResumeFormat::Odt);
    QTest::newRow("docx") << int(EResumeFormat::Docx);
    QTest::newRow("json") << int(EResumeFormat::Json);
    QTest::newRow("pdf") << int(EResumeFormat::Pdf);
}

// A template whose fields hold halves of surrogate pairs without their other
// half, escape, bell and nul characters: every file reads back as its format
// demands (the XML parts parse, the JSON escapes nothing ill-formed), holds
// none of them, and holds U+FFFD where each half was.
void TestCliExport::illFormedTextIsMendedInEveryFormat()
{
    QFETCH(int, format);
    // A lone high surrogate before B, a lone low surrogate before C, ESC before "[31m", a bell
    // before E and a nul before F.
    const QString strBad = u"A"_s + QChar(0xD800) + u"B"_s + QChar(0xDC00) + u"C\x1B[31mD"_s +
                           QChar(0x07) + u"E"_s + QChar(0) + u"F"_s;
    const QString strTemplate =
        WriteTemplate(u"ill-formed.vft"_s,
                      [&](CVitaforgeDoc& doc)
                      {
                          doc.m_contact.FirstName = strBad;
                          doc.m_contact.City = strBad;
                          doc.m_listSections[u"Skills"_s] = {u"Skills"_s, {strBad}};
                          CExperienceItem job;
                          job.Company = strBad;
                          job.Duties = {strBad};
                          doc.m_experience = {u"Experience"_s, {job}};
                      });
    QVERIFY(!strTemplate.isEmpty());
    CVitaforgeDoc stored;
    QVERIFY(stored.OpenDocument(strTemplate));
    // The saved template keeps every bad unit, so any mending must happen during export.
    QCOMPARE(stored.GetContact().FirstName, strBad); // the template holds them all

    const QString strOut = m_fixture.Path(u"ill-formed.out"_s);
    // The list is indexed by the enum's integer value, so its order must follow the order of
    // EResumeFormat.
    const QString strFormat =
        QStringList{u"rtf"_s, u"pdf"_s, u"odt"_s, u"txt"_s, u"docx"_s, u"json"_s}.at(format);
    QString strError;
    QCOMPARE(Run({strTemplate, u"-o"_s, strOut, u"--format"_s, strFormat, u"--library"_s,
                  FixturePath(u"library-small.xml"_s)},
                 strError),
             0);
    // Extracts the text from the file in its own format. On failure it returns nothing and
    // describes the problem in strError.
    const std::optional<QString> text =
        ExportedText(ReadFileBytes(strOut), EResumeFormat(format), strError);
    QVERIFY2(text, qPrintable(strError));
    const qsizetype nBad = FirstIllFormedUnit(*text);
    // Reports the first bad unit as its hexadecimal code and its index, for example "d800 at 1".
    const QString strBadUnit = nBad < 0 ? QString()
                                        : QString::number(text->at(nBad).unicode(), 16) +
                                              u" at "_s + QString::number(nBad);
    QVERIFY2(nBad < 0, qPrintable(strBadUnit));
    if (EResumeFormat(format) != EResumeFormat::Pdf)
        QVERIFY2(text->contains(u"\uFFFDB\uFFFDC[31mDEF"_s), qPrintable(*text));
}

namespace
{
// What a folder holds, for checking that nothing in it changed: each entry's
// name, kind, where a link leads and a file's bytes.
QStringList Snapshot(const QString& strFolder)
{
    QStringList entries;
    const QDir folder(strFolder);
    for (const QString& strName : folder.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
    {
        struct stat node;
        const QString strPath = folder.filePath(strName);
        // lstat records a link as itself rather than what it points to. Any failure returns an
        // empty list, which the caller rejects with isEmpty.
        if (::lstat(QFile::encodeName(strPath).constData(), &node) != 0)
            return {};
        // The mode is written in octal and includes both the node type and the permission bits, so
        // a replaced node or a changed permission changes the entry.
        QString strEntry = strName + u' ' + QString::number(node.st_mode, 8);
        if (S_ISLNK(node.st_mode))
            strEntry += u" -> "_s + QFile::symLinkTarget(strPath);
        else if (S_ISREG(node.st_mode))
            strEntry += u' ' + QString::fromUtf8(ReadFileBytes(strPath).toBase64());
        entries << strEntry;
    }
    return entries;
}

// A relative target is resolved from the link's own folder, which is why the chains below use
// names relative to their folder.
bool Link(const QString& strTarget, const QString& strLink)
{
    return ::symlink(QFile::encodeName(strTarget).constData(),
                     QFile::encodeName(strLink).constData()) == 0;
}
} // namespace

// Each row exits 1 with the given EText message, which is formatted with the target's path. For
// example, chain.docx leads to to-folder.odt and then to folder, so the message names folder.
void TestCliExport::refusesOutputs_data()
{
    QTest::addColumn<QString>("output"); // in the row's folder, unless absolute
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("message");    // an EText
    QTest::addColumn<QString>("target"); // what the message names, in the row's folder
    const QStringList none;
    const QStringList json{u"--format"_s, u"json"_s};
    // An absolute output is used as given by the path helper. After the run, /dev/full must still
    // be a character device.
    QTest::newRow("a device") << u"/dev/full"_s << QStringList{u"--format"_s, u"txt"_s}
                              << int(EText::OutputIsSpecial) << u"/dev/full"_s;
    QTest::newRow("a fifo") << u"fifo"_s << QStringList{u"--format"_s, u"rtf"_s}
                            << int(EText::OutputIsSpecial) << u"fifo"_s;
    QTest::newRow("a socket") << u"socket"_s << QStringList{u"--format"_s, u"pdf"_s}
                              << int(EText::OutputIsSpecial) << u"socket"_s;
    QTest::newRow("a folder") << u"folder"_s << QStringList{u"--format"_s, u"txt"_s}
                              << int(EText::OutputIsFolder) << u"folder"_s;
    QTest::newRow("a link to a folder")
        << u"to-folder.odt"_s << none << int(EText::OutputIsFolder) << u"folder"_s;
    QTest::newRow("a chain of links to a folder")
        << u"chain.docx"_s << none << int(EText::OutputIsFolder) << u"folder"_s;
    // loop.rtf points at itself, so resolving it never reaches a file.
    QTest::newRow("a loop of links")
        << u"loop.rtf"_s << none << int(EText::OutputLinkLoop) << u"loop.rtf"_s;
    QTest::newRow("the template") << u"ann.vft"_s << QStringList{u"--format"_s, u"txt"_s}
                                  << int(EText::OutputIsSource) << u"ann.vft"_s;
    QTest::newRow("the template as json")
        << u"ann.vft"_s << json << int(EText::OutputIsSource) << u"ann.vft"_s;
    // ".." is resolved against the folder first, which leaves to-template, a link to ann.vft.
    QTest::newRow("the template through .. and a link")
        << u"folder/../to-template"_s << QStringList{u"--format"_s, u"rtf"_s}
        << int(EText::OutputIsSource) << u"ann.vft"_s;
    QTest::newRow("the library") << u"Database.xml"_s << json << int(EText::OutputIsLibrary)
                                 << u"Database.xml"_s;
    QTest::newRow("the library through a link")
        << u"to-library.rtf"_s << none << int(EText::OutputIsLibrary) << u"Database.xml"_s;
    QTest::newRow("a read-only file")
        << u"read-only.txt"_s << none << int(EText::OutputReadOnly) << u"read-only.txt"_s;
}

// Each refusal exits 1 with its message, whose path is the file at the end
// of the links, and changes nothing in the folder: no node replaced, no file
// beside a link, no temporary left. The library is a copy in that folder.
void TestCliExport::refusesOutputs()
{
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(int, message);
    QFETCH(QString, target);
    // Each row gets a fresh folder of its own, so its nodes and snapshot are independent of other
    // rows. The canonical root makes the expected paths match the resolved paths that the program
    // names.
    QTemporaryDir dir(m_fixture.Path(u"refused-XXXXXX"_s));
    QVERIFY(dir.isValid());
    const QString strRoot = QFileInfo(dir.path()).canonicalFilePath();
    const auto path = [&](const QString& strName)
    { return QDir::isAbsolutePath(strName) ? strName : strRoot + u'/' + strName; };
    QVERIFY(QFile::copy(m_strTemplate, path(u"ann.vft"_s)));
    QVERIFY(QFile::copy(FixturePath(u"library-small.xml"_s), path(u"Database.xml"_s)));
    WriteFileBytes(path(u"read-only.txt"_s), "keep");
    // Only read permission is left for owner and group, and the file's contents "keep" must
    // survive the run.
    QVERIFY(QFile::setPermissions(path(u"read-only.txt"_s), QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(QDir(strRoot).mkdir(u"folder"_s));
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"fifo"_s)).constData(), 0644), 0);
    const int nSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(nSocket >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path is cut to the size of sun_path, with a terminating nul.
    qstrncpy(address.sun_path, QFile::encodeName(path(u"socket"_s)).constData(),
             sizeof(address.sun_path));
    // bind is what creates the socket node in the folder. The result is checked only after close,
    // so a failed check does not leave the descriptor open.
    const bool bBound =
        ::bind(nSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(nSocket); // the node stays
    QVERIFY(bBound);
    QVERIFY(Link(u"folder"_s, path(u"to-folder.odt"_s)));
    QVERIFY(Link(u"to-folder.odt"_s, path(u"chain.docx"_s)));
    QVERIFY(Link(u"loop.rtf"_s, path(u"loop.rtf"_s)));
    QVERIFY(Link(u"ann.vft"_s, path(u"to-template"_s)));
    // This link's target is absolute, unlike the others, so the library is found through a full
    // path.
    QVERIFY(Link(path(u"Database.xml"_s), path(u"to-library.rtf"_s)));
    // Taken after every node has been made; the same snapshot must come back after the refused
    // export.
    const QStringList before = Snapshot(strRoot);
    QVERIFY(!before.isEmpty());

    QString strError;
    QCOMPARE(Run(QStringList{path(u"ann.vft"_s), u"-o"_s, path(output)} + options +
                     QStringList{u"--library"_s, path(u"Database.xml"_s)},
                 strError),
             1);
    // The message names the file at the end of the links, formatted with its full path in this
    // folder.
    QCOMPARE(strError, LoadText(EText(message)).arg(path(target)));
    QCOMPARE(Snapshot(strRoot), before);
    struct stat device;
    QCOMPARE(::stat("/dev/full", &device), 0);
    QVERIFY(S_ISCHR(device.st_mode));
}

void TestCliExport::writesThroughLinks_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("written");
    QTest::newRow("a chain of links") << u"first.txt"_s << u"real/resume.txt"_s;
    QTest::newRow("a link in the middle of the chain") << u"links/middle"_s << u"real/resume.txt"_s;
    QTest::newRow("a dangling link") << u"dangling.txt"_s << u"real/made.txt"_s;
}

// The file at the end of the links takes the résumé; every link stays a link.
void TestCliExport::writesThroughLinks()
{
    QFETCH(QString, output);
    QFETCH(QString, written);
    // first.txt leads to links/middle, which leads to ../real/resume.txt. dangling.txt points to
    // real/made.txt, which does not exist until the export creates it.
    QTemporaryDir dir(m_fixture.Path(u"links-XXXXXX"_s));
    QVERIFY(dir.isValid());
    WriteFileBytes(dir.filePath(u"real/resume.txt"_s), "old");
    QVERIFY(QDir(dir.path()).mkdir(u"links"_s));
    QVERIFY(Link(u"../real/resume.txt"_s, dir.filePath(u"links/middle"_s)));
    QVERIFY(Link(u"links/middle"_s, dir.filePath(u"first.txt"_s)));
    QVERIFY(Link(u"real/made.txt"_s, dir.filePath(u"dangling.txt"_s)));

    QString strError;
    QCOMPARE(Run({m_strTemplate, u"-o"_s, dir.filePath(output), u"--format"_s, u"txt"_s,
                  u"--library"_s, FixturePath(u"library-small.xml"_s)},
                 strError),
             0);
    // The old contents "old" must have been replaced by the résumé text.
    QVERIFY(ReadFileBytes(dir.filePath(written)).startsWith("ANN LEE\n"));
    for (const QString& strLink : {u"first.txt"_s, u"links/middle"_s, u"dangling.txt"_s})
        QVERIFY2(QFileInfo(dir.filePath(strLink)).isSymLink(), qPrintable(strLink));
    // The links folder must hold only the link itself, with no file written beside it.
    QCOMPARE(QDir(dir.filePath(u"links"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"middle"_s});
}

void TestCliExport::designOverridesTheTemplatesForThisExport_data()
{
    // Design names are matched regardless of case, as "modern" and "COMPACT" show. Rows with an
    // empty family do not check the fonts.
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("family"); // the design's face in the file; empty: none
    QTest::newRow("modern, in lower case") << u"modern"_s << u"modern.pdf"_s << QByteArray();
    QTest::newRow("modern to rtf") << u"Modern"_s << u"modern.rtf"_s << QByteArray("Lato");
    QTest::newRow("COMPACT") << u"COMPACT"_s << u"compact.txt"_s << QByteArray();
    QTest::newRow("classic") << u"Classic"_s << u"classic.rtf"_s << QByteArray("Arial");
}

// --design names the design of this export: the file is written, and the
// template keeps its own design (it is not written at all).
void TestCliExport::designOverridesTheTemplatesForThisExport()
{
    QFETCH(QString, design);
    QFETCH(QString, output);
    QFETCH(QByteArray, family);
    // The template is saved with the Elegant design, so every row's design differs from the
    // template's own.
    const QString strTemplate = WriteTemplate(u"elegant.vft"_s, [](CVitaforgeDoc& doc)
                                              { doc.SetDesign(EResumeDesign::Elegant); });
    const QByteArray before = ReadFileBytes(strTemplate);
    const QString strOut = m_fixture.Path(output);
    QString strError;
    QCOMPARE(Run({strTemplate, u"-o"_s, strOut, u"--design"_s, design, u"--library"_s,
                  FixturePath(u"library-small.xml"_s)},
                 strError),
             0);
    QCOMPARE(strError, QString());
    const QByteArray written = ReadFileBytes(strOut);
    QVERIFY(written.size() > 0);
    if (!family.isEmpty())
    {
        QVERIFY2(written.contains(family), family.constData());
        QVERIFY(!written.contains("TeX Gyre Pagella"));
    }
    // The template's bytes must be identical and it must reopen as Elegant, so the override
    // applied only to this export.
    QCOMPARE(ReadFileBytes(strTemplate), before);
    CVitaforgeDoc reopened;
    QVERIFY(reopened.OpenDocument(strTemplate));
    QCOMPARE(reopened.GetDesign(), EResumeDesign::Elegant);
}

// The usage names the designs there are, so that it cannot fall behind them.
void TestCliExport::usageNamesEveryDesign()
{
    QString strError;
    // Running with no arguments exits 2 and prints the usage.
    QCOMPARE(Run({}, strError), 2);
    QVERIFY(strError.startsWith(u"usage:"_s));
    // Each design's name must appear in lower case, taken from AllResumeDesigns, so adding a
    // design without listing it fails the test.
    for (const EResumeDesign design : AllResumeDesigns())
        QVERIFY2(strError.contains(DesignName(design).toLower()), qPrintable(DesignName(design)));
}

QTEST_MAIN(TestCliExport)
#include "tst_cliexport.moc"
