/*
 * Exercises the Word import. ReadDocxParagraphs turns the bytes of a .docx package into one string
 * per paragraph, CWordAutomation and CEzWordAutomation expose a document as numbered lines, and
 * CDocProfessionsReader runs an external converter for .doc files. The converter tests replace the
 * converter search with a shell script written into the per-test folder, and cleanup restores the
 * default search and a time limit of 30000 after each test, so one test's script cannot reach the
 * next. kFixtureParagraphs is the expected reading of both fixture documents.
 */
#include "TestFiles.h"
#include "ZipPackage.h"
#include "professions/import/DocProfessionsReader.h"
#include "professions/word/DocConverter.h"
#include "professions/word/DocxText.h"
#include "professions/word/WordAutomation.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/types.h>

using namespace Qt::Literals::StringLiterals;

// Word documents read for the import: the paragraphs of a .docx package, the
// lifecycle of the automation over it, and .doc files through a converter
// that may fail, hang or never stop talking.
class TestWordImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void docxParagraphs_data();
    void docxParagraphs();
    void docxFromLibreOffice();
    void docxRejected_data();
    void docxRejected();
    void deepNestingReads();
    void repetitiveMarkupReads();
    void automationLifecycle();
    void docThroughConverter();
    void converterThatMisbehaves_data();
    void converterThatMisbehaves();
    void docWithoutConverter();
    void docThroughInstalledConverters();

private:
    QString Script(const QString& strBody) const;
    QString WriteDoc(const QString& strName) const;

    // Recreated by init before each test, so each test's converter script, documents and pids file
    // start fresh.
    std::unique_ptr<QTemporaryDir> m_pDir;
};

namespace
{
// Empty strings are empty paragraphs: one between sections, two between the two professions and
// three before the shared References and Schools blocks.
const QStringList kFixtureParagraphs = {
    u"Pastry Chef"_s,
    QString(),
    u"Objective"_s,
    u"To lead the pastry section of a busy restaurant kitchen."_s,
    QString(),
    u"Skills"_s,
    u"Laminated doughs and viennoiserie"_s,
    u"Chocolate tempering and sugar work"_s,
    u"Plated desserts for à la carte service"_s,
    QString(),
    QString(),
    u"Café Barista"_s,
    QString(),
    u"Skills"_s,
    u"Espresso extraction and milk texturing"_s,
    u"Latte art"_s,
    QString(),
    QString(),
    QString(),
    u"References"_s,
    u"Available on request"_s,
    QString(),
    u"Schools"_s,
    u"Culinary Institute of Lyon"_s,
};

// A process that has ended, even if no one has reaped it yet.
bool IsAlive(qint64 nPid)
{
    // kill with signal 0 only checks that the process exists; toLongLong gives 0 for an unparsable
    // line, and a pid of 0 or less would address a process group or every process, so those count
    // as not alive.
    if (nPid <= 0 || ::kill(static_cast<pid_t>(nPid), 0) != 0)
        return false;
    // A process that has exited but not been reaped still passes kill, so its state letter is read
    // from /proc. The letter follows the last parenthesis and one space; the last is used because
    // the command name between parentheses may hold a parenthesis itself. In a line such as 4321
    // (sh) Z, the letter Z means ended.
    const QByteArray stat = ReadFileBytes(u"/proc/%1/stat"_s.arg(nPid));
    const qsizetype nClose = stat.lastIndexOf(')');
    // A stat line without a parenthesis, as an unreadable one would be, counts as alive.
    return nClose < 0 || stat.mid(nClose + 2, 1) != "Z";
}
} // namespace

void TestWordImport::init()
{
    m_pDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_pDir->isValid());
}

void TestWordImport::cleanup()
{
    // Undoes the converter search set by Script and the shorter limit set by
    // converterThatMisbehaves.
    SetDocConverterSearch({});
    SetDocConverterTimeLimit(30000);
}

// An executable shell script standing in for antiword.
QString TestWordImport::Script(const QString& strBody) const
{
    const QString strPath = m_pDir->filePath(u"converter.sh"_s);
    // The same converter.sh is rewritten at each call; the first line runs the body with /bin/sh,
    // and the owner execute bit lets it start.
    TryWriteFileBytes(strPath, "#!/bin/sh\n" + strBody.toUtf8() + "\n");
    QFile::setPermissions(strPath, QFile::permissions(strPath) | QFileDevice::ExeOwner);
    // From here on the converter search finds this script and treats it as Antiword, until cleanup
    // clears the search.
    SetDocConverterSearch(
        [strPath] {
            return CDocConverter{CDocConverter::EKind::Antiword, strPath};
        });
    return strPath;
}

// A file that begins as a .doc does; the script decides what it says.
QString TestWordImport::WriteDoc(const QString& strName) const
{
    const QString strPath = m_pDir->filePath(strName);
    // Eight opening bytes followed by 504 zero bytes make a 512-byte file; what converting it
    // yields is left to the script.
    TryWriteFileBytes(strPath,
                      QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + QByteArray(504, '\0'));
    return strPath;
}

void TestWordImport::docxParagraphs_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QStringList>("paragraphs");

    QTest::newRow("runs join, an empty paragraph is empty")
        << WordPackage("<w:p><w:r><w:t>Pastry</w:t></w:r><w:r><w:t xml:space=\"preserve\"> "
                       "Chef</w:t></w:r></w:p><w:p/>")
        << QStringList{u"Pastry Chef"_s, QString()};
    // A w:br without a type ends a line and starts a new entry, a page break adds nothing, w:tab
    // gives a tab character and w:noBreakHyphen gives a hyphen.
    QTest::newRow("tab, hyphen, line break starts a line, page break does not")
        << WordPackage("<w:p><w:r><w:t>A</w:t><w:tab/><w:t>B</w:t><w:noBreakHyphen/><w:t>C</w:t>"
                       "<w:br/><w:t>D</w:t><w:br w:type=\"page\"/><w:t>E</w:t></w:r></w:p>")
        << QStringList{u"A\tB-C"_s, u"DE"_s};
    // The w:tab inside w:tabs of the paragraph properties defines a tab stop, so only the run's
    // w:tab gives a tab.
    QTest::newRow("tab stops of the paragraph's properties are no tabs")
        << WordPackage("<w:p><w:pPr><w:tabs><w:tab w:val=\"right\" w:pos=\"9360\"/></w:tabs>"
                       "</w:pPr><w:r><w:t>A</w:t><w:tab/><w:t>B</w:t></w:r></w:p>")
        << QStringList{u"A\tB"_s};
    // The text box paragraph ends before its outer paragraph, so Boxed comes first, and its
    // fallback copy is not read a second time.
    QTest::newRow("deleted text, field codes and drawing fallbacks left out")
        << WordPackage(
               "<w:p><w:del><w:r><w:delText>old</w:delText></w:r></w:del>"
               "<w:r><w:instrText>PAGE</w:instrText></w:r><w:r><w:t>Before</w:t></w:r>"
               "<w:r><mc:AlternateContent><mc:Choice><w:txbxContent><w:p><w:r>"
               "<w:t>Boxed</w:t></w:r></w:p></w:txbxContent></mc:Choice><mc:Fallback>"
               "<w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent>"
               "</mc:Fallback></mc:AlternateContent></w:r><w:r><w:t>After</w:t></w:r></w:p>")
        << QStringList{u"Boxed"_s, u"BeforeAfter"_s};
    QTest::newRow("table cells")
        << WordPackage("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r></w:p></w:tc><w:tc><w:p>"
                       "<w:r><w:t>B</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
        << QStringList{u"A"_s, u"B"_s};
    // The document part sits at /doc/main.xml, so it must be found through the package
    // relationships rather than by a fixed name.
    QTest::newRow("main part named by the relationships")
        << WordPackage("<w:p><w:r><w:t>Elsewhere</w:t></w:r></w:p>", u"/doc/main.xml"_s)
        << QStringList{u"Elsewhere"_s};
}

void TestWordImport::docxParagraphs()
{
    QFETCH(QByteArray, package);
    QFETCH(QStringList, paragraphs);
    QStringList read;
    QVERIFY(ReadDocxParagraphs(package, read));
    QCOMPARE(read, paragraphs);
}

void TestWordImport::docxFromLibreOffice()
{
    QStringList read;
    QVERIFY(
        ReadDocxParagraphs(ReadFileBytes(FixturePath(u"import/professions-word.docx"_s)), read));
    QCOMPARE(read, kFixtureParagraphs);
}

void TestWordImport::docxRejected_data()
{
    QTest::addColumn<QByteArray>("package");

    const QByteArray fixture = ReadFileBytes(FixturePath(u"import/professions-word.docx"_s));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a zip") << QByteArray("Pastry Chef\n\nSkills\n");
    // Half the bytes lose the end of the zip, where its central directory lies.
    QTest::newRow("cut short") << fixture.left(fixture.size() / 2);
    QTest::newRow("no document part")
        << ZipPackage({{u"word/styles.xml"_s, "<?xml version=\"1.0\"?><w:styles/>"}});
    QTest::newRow("malformed XML") << WordPackage("<w:p><w:r><w:t>A</w:r></w:p>");
    QTest::newRow("XML cut short") << ZipPackage(
        {{u"word/document.xml"_s, "<?xml version=\"1.0\"?><w:document><w:body><w:p>"}});
    // A document type declaration is refused even with an entity this small.
    QTest::newRow("document type declaration") << ZipPackage(
        {{u"word/document.xml"_s,
          "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaa\">]><d>&a;</d>"}});
    // 20 MB of one letter pack to a few kilobytes: far past 16 times the package.
    QTest::newRow("zip bomb") << WordPackage("<w:p><w:r><w:t>" + QByteArray(20 * 1024 * 1024, 'A') +
                                             "</w:t></w:r></w:p>");
    // At six bytes each, five million paragraphs make 30,000,000 bytes of markup, and the package
    // must still be refused.
    QTest::newRow("five million empty paragraphs")
        << WordPackage(QByteArray("<w:p/>").repeated(5000000));
}

void TestWordImport::docxRejected()
{
    QFETCH(QByteArray, package);
    // The list starts filled so that each refusal is shown to leave it unchanged, with no partial
    // reading.
    QStringList read{u"untouched"_s};
    QVERIFY(!ReadDocxParagraphs(package, read));
    QCOMPARE(read, QStringList{u"untouched"_s});
}

// Ten thousand paragraphs inside one another: read without recursion.
void TestWordImport::deepNestingReads()
{
    constexpr int kDepth = 10000;
    QByteArray body;
    for (int i = 0; i < kDepth; ++i)
        body += "<w:p>";
    body += "<w:r><w:t>Deep</w:t></w:r>";
    for (int i = 0; i < kDepth; ++i)
        body += "</w:p>";
    QStringList read;
    QVERIFY(ReadDocxParagraphs(WordPackage(body), read));
    // Every w:p yields an entry: the innermost closes first and holds Deep, and the 9,999 around
    // it are empty.
    QCOMPARE(read.size(), kDepth);
    QCOMPARE(read.front(), u"Deep"_s);
}

// A word processor repeats the same paragraph properties on every paragraph,
// so its markup packs far better than its text: that is no bomb.
void TestWordImport::repetitiveMarkupReads()
{
    constexpr int kParagraphs = 20000;
    const QByteArray properties =
        "<w:pPr><w:pStyle w:val=\"Normal\"/><w:spacing w:before=\"0\" w:after=\"140\" "
        "w:line=\"276\" w:lineRule=\"auto\"/><w:rPr><w:rFonts w:ascii=\"Liberation Serif\" "
        "w:hAnsi=\"Liberation Serif\"/><w:sz w:val=\"24\"/></w:rPr></w:pPr>";
    QByteArray body;
    for (int i = 0; i < kParagraphs; ++i)
        body +=
            "<w:p>" + properties + "<w:r><w:t>Item " + QByteArray::number(i) + "</w:t></w:r></w:p>";
    const QByteArray package = WordPackage(body);
    // First the premise: the markup unpacks to more than sixty times the package, far past the
    // sixteen times the zip bomb row exceeds, yet it must still read.
    QVERIFY2(body.size() > 60 * package.size(), "the markup should pack sixtyfold or better");
    QStringList read;
    QVERIFY(ReadDocxParagraphs(package, read));
    QCOMPARE(read.size(), kParagraphs);
    // Items are numbered from 0, so the last of 20,000 is Item 19999.
    QCOMPARE(read.last(), u"Item 19999"_s);
}

void TestWordImport::automationLifecycle()
{
    CWordAutomation word;
    // With no application yet, quitting succeeds while every other call fails and the line count
    // is -1.
    QVERIFY(word.QuitApplication()); // nothing to quit
    QVERIFY(!word.AddDocument());
    QVERIFY(!word.HideApplication());
    QVERIFY(!word.OpenDocument(FixturePath(u"import/professions-word.docx"_s)));
    QCOMPARE(word.GetLineCount(), -1);

    QVERIFY(word.CreateApplication());
    QVERIFY(word.AddDocument());
    QVERIFY(word.HideApplication());
    // A new empty document has one line, whose text is just its carriage return.
    QCOMPARE(word.GetLineCount(), 1);
    QCOMPARE(word.GetLineText(1), u"\r"_s);

    CEzWordAutomation ez;
    QVERIFY(ez.Automation().CreateApplication() && ez.Automation().AddDocument());
    QVERIFY(ez.Open(FixturePath(u"import/professions-word.docx"_s)));
    QCOMPARE(ez.Automation().GetLineCount(), kFixtureParagraphs.size());
    // Lines are numbered from 1 and keep their carriage return; number 0 and one past the last
    // give an empty string.
    QCOMPARE(ez.GetLine(1), u"Pastry Chef\r"_s);
    QCOMPARE(ez.GetLine(0), QString());
    QCOMPARE(ez.GetLine(int(kFixtureParagraphs.size()) + 1), QString());
    QVERIFY(!ez.Open(m_pDir->filePath(u"absent.docx"_s)));
    // The failed Open leaves no document open, not even the one added before it.
    QCOMPARE(ez.Automation().GetLineCount(), -1); // the failed open left no document
    QVERIFY(ez.Automation().QuitApplication());
    // After quitting, there is no active document to close.
    QVERIFY(!ez.Automation().CloseActiveDocument());
}

// The converter gets a copy under a name of its own, whatever the user's
// file is called, and its text becomes the reader's lines.
void TestWordImport::docThroughConverter()
{
    const QString strArguments = m_pDir->filePath(u"arguments"_s);
    // The script saves its arguments to a file, then prints a small library as the converted text.
    Script(u"echo \"$@\" > '%1'\nprintf '\\nChef\\n\\nSkills\\nSauces\\nKnife work\\n'"_s.arg(
        strArguments));
    CDocProfessionsReader reader(true);
    QVERIFY(reader.StartWord());
    // The file name looks like an option and a shell command; the checks below show that the
    // converter never sees it.
    QVERIFY(reader.Open(WriteDoc(u"--help; rm -rf.doc"_s)));
    QStringList read;
    QVERIFY(reader.GetProfessions(read));
    QCOMPARE(read, QStringList{u"Chef"_s});
    QVERIFY(reader.GetItems(u"Chef"_s, u"Skills"_s, read));
    QCOMPARE(read, (QStringList{u"Sauces"_s, u"Knife work"_s}));
    const QByteArray arguments = ReadFileBytes(strArguments).trimmed();
    // The arguments start with fixed options and an absolute path, and they end in the copy's own
    // name, document.doc.
    QVERIFY2(arguments.startsWith("-w 0 -m UTF-8.txt /"), arguments.constData());
    QVERIFY2(arguments.endsWith("/document.doc"), arguments.constData());
}

void TestWordImport::converterThatMisbehaves_data()
{
    QTest::addColumn<QString>("script");

    // Output followed by exit status 3 must be discarded, though it looks like a profession.
    QTest::newRow("fails") << u"echo Chef; exit 3"_s;
    // The script kills itself with SIGSEGV after printing.
    QTest::newRow("crashes") << u"echo Chef; kill -SEGV $$"_s;
    // yes prints Chef lines without end, so only the time limit stops it.
    QTest::newRow("talks for ever") << u"yes Chef"_s;
    // What converters make of a damaged document.
    QTest::newRow("text read at the wrong width")
        << u"printf 'P1a1s1t1r1y1 1C1h1e1f1\\n\\nS1k1i1l1l1s1\\nS1a1u1c1e1s1\\n'"_s;
    QTest::newRow("characters no text holds") << u"printf '\\356\\200\\201\\357\\277\\275\\n'"_s;
    // Hangs, with a child of its own that would outlive a plain kill.
    QTest::newRow("hangs") << u"echo $$ > '%1/pids'; sleep 60 & echo $! >> '%1/pids'; wait"_s;
}

// No lines, no text, and nothing left running, within the time limit.
void TestWordImport::converterThatMisbehaves()
{
    QFETCH(QString, script);
    Script(script.replace(u"%1"_s, m_pDir->path()));
    // A limit of 1000 instead of 30000 cuts the hanging and endless rows short, well within the
    // 5000 that QTRY waits below.
    SetDocConverterTimeLimit(1000);
    CDocProfessionsReader reader(true);
    QVERIFY(reader.StartWord());
    // Open must fail for every row and leave no professions to read.
    QVERIFY(!reader.Open(WriteDoc(u"chef.doc"_s)));
    QStringList read;
    QVERIFY(!reader.GetProfessions(read));
    // Only the hangs row writes the pids file; for the other rows nothing read parses to a
    // positive pid, so IsAlive reports each one as ended.
    const QList<QByteArray> pids = ReadFileBytes(m_pDir->filePath(u"pids"_s)).trimmed().split('\n');
    if (QByteArray(QTest::currentDataTag()) == "hangs")
        QCOMPARE(pids.size(), 2); // the script and its child both got to run
    for (const QByteArray& pid : pids)
        QTRY_VERIFY2_WITH_TIMEOUT(!IsAlive(pid.toLongLong()), pid.constData(), 5000);
}

void TestWordImport::docWithoutConverter()
{
    // A search that finds nothing, so the .doc reader cannot start.
    SetDocConverterSearch([] { return std::optional<CDocConverter>(); });
    CDocProfessionsReader doc(true);
    QVERIFY(!doc.StartWord());
    // A .docx needs none; but a .docx that holds a .doc does.
    CDocProfessionsReader docx(false);
    QVERIFY(docx.StartWord());
    // The file is named .docx but begins like a .doc, so it fails to open without a converter.
    QVERIFY(!docx.Open(WriteDoc(u"renamed.docx"_s)));
}

// The real converters, where installed (they are not needed to build).
void TestWordImport::docThroughInstalledConverters()
{
    const QList<std::pair<CDocConverter::EKind, QString>> names = {
        {CDocConverter::EKind::LibreOffice, u"soffice"_s},
        {CDocConverter::EKind::Antiword, u"antiword"_s}};
    int nTried = 0;
    for (const auto& [kind, strName] : names)
    {
        // Looks each program up on the PATH and skips any that is not installed.
        const QString strProgram = QStandardPaths::findExecutable(strName);
        if (strProgram.isEmpty())
            continue;
        ++nTried;
        QStringList read;
        QVERIFY2(ConvertDocToParagraphs(
                     CDocConverter{kind, strProgram},
                     ReadFileBytes(FixturePath(u"import/professions-word.doc"_s)), read),
                 qPrintable(strName));
        // Both converters must give exactly the paragraphs that the .docx gives.
        QCOMPARE(read, kFixtureParagraphs);

        // A document damaged inside (here the sectors of its text) fails;
        // its text is not read at random or at the wrong width.
        QByteArray damaged = ReadFileBytes(FixturePath(u"import/professions-word.doc"_s));
        // A fixed seed makes the same damage on every run: the 2048 bytes from offset 2048 up to
        // 4095 are replaced.
        QRandomGenerator random(1);
        for (qsizetype i = 2048; i < 4096; ++i)
            damaged[i] = char(random.bounded(256));
        QStringList garbage;
        // Passes if conversion fails or gives nothing but whitespace.
        QVERIFY2(!ConvertDocToParagraphs(CDocConverter{kind, strProgram}, damaged, garbage) ||
                     garbage.join(QString()).trimmed().isEmpty(),
                 qPrintable(garbage.join(u'|')));
    }
    // The test is skipped, not passed, when neither program is found.
    if (nTried == 0)
        QSKIP("neither LibreOffice nor antiword is installed");
}

// The moc include supplies the meta-object code for the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestWordImport)
#include "tst_wordimport.moc"
