/*
 * Runs vitaforge-cli resume-from-json and export through RunCli in the fixture's environment, then
 * opens the templates written with CVitaforgeDoc to check them. Write puts JSON inputs in the
 * fixture folder. Jobs builds JSON Resume texts of a chosen size, so that template limits can be
 * met exactly or passed by one. Failure rows give the exit code and the expected error text, with
 * placeholders that failures() fills with the input's name, and then require the output folder to
 * be empty. refusesOutputs points -o at files that must not be written and checks that every file
 * stays as it was.
 */
#include "CliRun.h"
#include "DocumentFixture.h"
#include "ExportedText.h"
#include "document/TemplateLimits.h"
#include "interchange/JsonResumeReader.h"
#include "interchange/JsonScan.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

// vitaforge-cli resume-from-json, run as the program: the template it writes,
// what it lists on standard error, its exit codes, and that a failure writes
// nothing.
class TestCliResumeFromJson : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTemplate();
    void exportAndBackGiveTheSameTemplate();
    void failures_data();
    void failures();
    void refusesOutputs_data();
    void refusesOutputs();
    void escapedHalfOfAPairIsMendedOnExport();
    void writesAtTheLimits();

private:
    static QByteArray Jobs(qsizetype nJobs, qsizetype nDuties);
    // Runs the program in the fixture's environment, returns its exit code and puts its error text
    // in strError.
    int Run(const QStringList& args, QString& strError);
    QString Write(const QString& strName, const QByteArray& bytes);

    // Both members name the library-interchange.xml fixture: the fixture is made with it, and the
    // path is passed as --library.
    CDocumentFixture m_fixture{u"library-interchange.xml"_s};
    QString m_strLibrary = FixturePath(u"library-interchange.xml"_s);
};

void TestCliResumeFromJson::initTestCase()
{
    // Every test needs the environment, and a failure in initTestCase stops the whole run here.
    QVERIFY(m_fixture.m_env.IsValid());
}

int TestCliResumeFromJson::Run(const QStringList& args, QString& strError)
{
    return RunCli(m_fixture.m_env, args, strError);
}

QString TestCliResumeFromJson::Write(const QString& strName, const QByteArray& bytes)
{
    const QString strPath = m_fixture.Path(strName);
    QFile file(strPath);
    // An empty path comes back when the file cannot be opened or is written short, so the run that
    // follows gets no usable input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return strPath;
}

void TestCliResumeFromJson::writesTemplate()
{
    // Profiles and awards are expected in the not-imported list; the other fields are checked in
    // the template below.
    const QString strJson = Write(u"ann.json"_s, R"({
        "basics": {"name": "Ann Lee", "phone": "555-555-0100", "profiles": [{"network": "X"}]},
        "work": [{"name": "Acme", "startDate": "2019-04", "highlights": ["Triage"]}],
        "awards": [{"title": "Nurse of the Year"}]})");
    const QString strOut = m_fixture.Path(u"ann.vft"_s);
    QString strError;
    QCOMPARE(Run({u"resume-from-json"_s, strJson, u"-o"_s, strOut, u"--profession"_s,
                  u"Registered Nurse"_s, u"--library"_s, m_strLibrary},
                 strError),
             0);
    // The message names the JSON file by its name alone and lists each skipped key on its own line
    // by its JSON path.
    QCOMPARE(
        strError,
        LoadText(EText::JsonResumeNotImported).arg(u"ann.json"_s, u"basics.profiles\nawards"_s));

    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(strOut));
    QCOMPARE(doc.GetProfession(), u"Registered Nurse"_s);
    // "Ann Lee" is split into first and last names, the last group of "555-555-0100" lands in
    // Phone3, and "2019-04" gives the month April.
    QCOMPARE(doc.GetContact().LastName, u"Lee"_s);
    QCOMPARE(doc.GetContact().Phone3, u"0100"_s);
    QCOMPARE(doc.GetExperience().Items.value(0).StartDateMonth, u"April"_s);
    QCOMPARE(doc.GetExperience().Items.value(0).Duties, QStringList{u"Triage"_s});
    QVERIFY(!doc.m_suggestions.empty()); // the profession's suggestions came with it
}

// A template exported as JSON Resume and made a template again reads as the
// same résumé.
void TestCliResumeFromJson::exportAndBackGiveTheSameTemplate()
{
    CVitaforgeDoc original;
    original.m_profession = u"Registered Nurse"_s;
    original.m_contact = SampleContact();
    original.m_contact.PhoneType.clear();
    original.m_listSections[u"Skills"_s] = {u"Skills"_s, {u"Triage"_s}};
    original.m_listSections[u"References"_s] = {u"References"_s, {u"On request."_s}};
    const QString strTemplate = m_fixture.Path(u"original.vft"_s);
    // This template starts the round trip: it is exported to JSON, and the JSON is made a template
    // again.
    QVERIFY(original.SaveDocument(strTemplate));

    const QString strJson = m_fixture.Path(u"original.json"_s);
    const QString strBack = m_fixture.Path(u"back.vft"_s);
    QString strError;
    QCOMPARE(
        Run({u"export"_s, strTemplate, u"-o"_s, strJson, u"--library"_s, m_strLibrary}, strError),
        0);
    QCOMPARE(Run({u"resume-from-json"_s, strJson, u"-o"_s, strBack, u"--profession"_s,
                  u"Registered Nurse"_s, u"--library"_s, m_strLibrary},
                 strError),
             0);
    // An empty error text means the JSON made from a template holds nothing that the import leaves
    // out.
    QCOMPARE(strError, QString());
    CVitaforgeDoc back;
    QVERIFY(back.OpenDocument(strBack));
    // Equal StoreText output means the round trip neither lost nor changed anything the template
    // stores.
    QCOMPARE(back.StoreText(), original.StoreText());
}

void TestCliResumeFromJson::failures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // %1: the JSON file's name
    const QByteArray resume = R"({"basics": {"name": "Ann"}})";
    const QStringList nurse = {u"--profession"_s, u"Registered Nurse"_s};

    // Cut off after the first key, so the text does not parse as JSON.
    QTest::newRow("not JSON") << QByteArray("{\"basics\": ") << nurse << 1
                              << LoadText(EText::JsonResumeMalformed);
    // An array is JSON but is not a résumé.
    QTest::newRow("an array") << QByteArray("[]") << nurse << 1
                              << LoadText(EText::JsonResumeNotResume);
    QTest::newRow("profession not in the library")
        << resume << QStringList{u"--profession"_s, u"Pilot"_s} << 1
        << LoadText(EText::JsonResumeNoProfession).arg(u"Pilot"_s);
    // Without --profession, or with the option but no value, the command is misused: it exits 2
    // and shows usage.
    QTest::newRow("no profession") << resume << QStringList() << 2 << QString();
    QTest::newRow("profession without a value")
        << resume << QStringList{u"--profession"_s} << 2 << QString();
    // An option the command does not know is misuse as well.
    QTest::newRow("unknown option")
        << resume << (nurse + QStringList{u"--force"_s}) << 2 << QString();

    // Past what a template holds: refused before anything is written, with
    // the limit named.
    QTest::newRow("a job of 50,000 duties")
        << Jobs(1, 50000) << nurse << 1
        << LoadText(EText::TemplateOverLimit)
               .arg(u"out.vft"_s, TemplateLimitText({CTemplateLimitBreach::ELimit::Duties,
                                                     TemplateLimits::kMaxDuties}));
    // kMaxJobs + 1 jobs of one duty each pass the job limit by exactly one.
    QTest::newRow("one job more than a template holds")
        << Jobs(TemplateLimits::kMaxJobs + 1, 1) << nurse << 1
        << LoadText(EText::TemplateOverLimit)
               .arg(u"out.vft"_s, TemplateLimitText({CTemplateLimitBreach::ELimit::Jobs,
                                                     TemplateLimits::kMaxJobs}));
    // 16 MB of empty jobs: more values than any résumé, refused before the
    // parser builds them.
    QByteArray empty = "{\"work\":[{}";
    // Each ",{}" adds 3 bytes, and the loop stops once the text reaches kMaxJsonResumeBytes - 8.
    // With "]}" added, the file ends at least 4 bytes under kMaxJsonResumeBytes, so its size is
    // allowed and only the count of values refuses it.
    while (empty.size() < kMaxJsonResumeBytes - 8)
        empty += ",{}";
    // arg(u"%1") puts %1 back where the file name goes, so failures() can fill in input.json while
    // the limit text stays filled in.
    QTest::newRow("16 MB of empty jobs")
        << empty + "]}" << nurse << 1
        << LoadText(EText::JsonResumeOverLimit)
               .arg(u"%1"_s, LoadText(EText::JsonLimitValues).arg(JsonScanLimits::kMaxValues));
}

// nJobs jobs of nDuties duties each, as JSON Resume.
QByteArray TestCliResumeFromJson::Jobs(qsizetype nJobs, qsizetype nDuties)
{
    // Duties are named by their index from 0, so Jobs(2, 2) gives
    // {"work":[{"name":"Acme","highlights":["0","1"]},{"name":"Acme","highlights":["0","1"]}]}.
    QByteArray duties;
    for (qsizetype i = 0; i < nDuties; ++i)
        duties += (i ? ",\"" : "\"") + QByteArray::number(i) + '"';
    QByteArray json = "{\"work\":[";
    for (qsizetype i = 0; i < nJobs; ++i)
        json += (i ? ",{" : "{") + QByteArray("\"name\":\"Acme\",\"highlights\":[") + duties + "]}";
    return json + "]}";
}

// A résumé at the limits of a template is written and reads back whole.
void TestCliResumeFromJson::writesAtTheLimits()
{
    // kMaxJobs jobs with kMaxDuties / kMaxJobs duties each; integer division keeps the total
    // number of duties at or under kMaxDuties.
    const QString strJson =
        Write(u"limits.json"_s, Jobs(TemplateLimits::kMaxJobs,
                                     TemplateLimits::kMaxDuties / TemplateLimits::kMaxJobs));
    const QString strOut = m_fixture.Path(u"limits.vft"_s);
    QString strError;
    QCOMPARE(Run({u"resume-from-json"_s, strJson, u"-o"_s, strOut, u"--profession"_s,
                  u"Registered Nurse"_s, u"--library"_s, m_strLibrary},
                 strError),
             0);
    QCOMPARE(strError, QString());
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(strOut));
    const QList<CExperienceItem> jobs = doc.GetExperience().Items;
    QCOMPARE(jobs.size(), TemplateLimits::kMaxJobs);
    QCOMPARE(jobs.last().Duties.size(), TemplateLimits::kMaxDuties / TemplateLimits::kMaxJobs);
    // Jobs numbers duties from 0, so the last duty read back is the duty count minus one.
    QCOMPARE(jobs.last().Duties.last(),
             QString::number(TemplateLimits::kMaxDuties / TemplateLimits::kMaxJobs - 1));
}

void TestCliResumeFromJson::failures()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString strJson = Write(u"input.json"_s, json);
    // The output gets a folder of its own, so any file that a failed run leaves behind can be
    // seen.
    const QDir outputs(m_fixture.Path(u"failures"_s));
    QVERIFY(outputs.mkpath(u"."_s));
    QString strError;
    QCOMPARE(Run(QStringList{u"resume-from-json"_s, strJson, u"-o"_s,
                             outputs.filePath(u"out.vft"_s), u"--library"_s, m_strLibrary} +
                     options,
                 strError),
             exitCode);
    // Exit 2 is misuse and shows usage; the rows for it leave the message empty.
    if (exitCode == 2)
        QVERIFY(strError.startsWith(u"usage:"_s));
    else if (message.contains(u"%2"_s))
        QVERIFY2(strError.startsWith(message.arg(u"input.json"_s, QString()).chopped(1)),
                 qPrintable(strError));
    else if (message.contains(u"%1"_s))
        QCOMPARE(strError, message.arg(u"input.json"_s));
    else
        QCOMPARE(strError, message);
    // A failed run leaves nothing in the folder, hidden entries included, so no partial or
    // temporary output remains.
    QCOMPARE(outputs.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestCliResumeFromJson::refusesOutputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("message");    // an EText
    QTest::addColumn<QString>("target"); // what the message names
    QTest::newRow("the JSON Resume read")
        << u"ann.json"_s << int(EText::OutputIsSource) << u"ann.json"_s;
    QTest::newRow("the JSON Resume through a link")
        << u"to-json.vft"_s << int(EText::OutputIsSource) << u"ann.json"_s;
    QTest::newRow("the library") << u"Database.xml"_s << int(EText::OutputIsLibrary)
                                 << u"Database.xml"_s;
    QTest::newRow("a fifo") << u"fifo.vft"_s << int(EText::OutputIsSpecial) << u"fifo.vft"_s;
    QTest::newRow("a folder") << u"folder.vft"_s << int(EText::OutputIsFolder) << u"folder.vft"_s;
    QTest::newRow("a read-only template")
        << u"read-only.vft"_s << int(EText::OutputReadOnly) << u"read-only.vft"_s;
}

// The refused output exits 1 with its message and leaves every file as it was.
void TestCliResumeFromJson::refusesOutputs()
{
    QFETCH(QString, output);
    QFETCH(int, message);
    QFETCH(QString, target);
    // Each row gets its own folder inside the fixture, so the files one row makes never meet
    // another row's.
    QTemporaryDir dir(m_fixture.Path(u"refused-XXXXXX"_s));
    QVERIFY(dir.isValid());
    // The root is made canonical so that expected paths match the ones the program names; the link
    // row expects ann.json, the file the link points to.
    const QString strRoot = QFileInfo(dir.path()).canonicalFilePath();
    const auto path = [&](const QString& strName) { return strRoot + u'/' + strName; };
    const QByteArray json = R"({"basics": {"name": "Ann Lee"}})";
    const QByteArray library = ReadFileBytes(m_strLibrary);
    WriteFileBytes(path(u"ann.json"_s), json);
    WriteFileBytes(path(u"Database.xml"_s), library);
    WriteFileBytes(path(u"read-only.vft"_s), "kept");
    QVERIFY(QFile::setPermissions(path(u"read-only.vft"_s), QFile::ReadOwner));
    QVERIFY(QDir(strRoot).mkdir(u"folder.vft"_s));
    // mkfifo makes a named pipe, and 0 means it was made.
    QCOMPARE(::mkfifo(QFile::encodeName(path(u"fifo.vft"_s)).constData(), 0644), 0);
    // A relative link, so to-json.vft resolves to ann.json in the same folder.
    QVERIFY(QFile::link(u"ann.json"_s, path(u"to-json.vft"_s)));
    // System is included so that the fifo and the link are listed, and any change to them shows in
    // the comparison.
    const QStringList before = QDir(strRoot).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);

    QString strError;
    QCOMPARE(
        Run({u"resume-from-json"_s, path(u"ann.json"_s), u"-o"_s, path(output), u"--profession"_s,
             u"Registered Nurse"_s, u"--library"_s, path(u"Database.xml"_s)},
            strError),
        1);
    // The message, filled with the full path of the file it names, is the whole error text.
    QCOMPARE(strError, LoadText(EText(message)).arg(path(target)));
    QCOMPARE(QDir(strRoot).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot),
             before);
    QCOMPARE(ReadFileBytes(path(u"ann.json"_s)), json);
    QCOMPARE(ReadFileBytes(path(u"Database.xml"_s)), library);
    QCOMPARE(ReadFileBytes(path(u"read-only.vft"_s)), QByteArray("kept"));
    QVERIFY(QFileInfo(path(u"to-json.vft"_s)).isSymLink());
    struct stat fifo;
    // lstat looks at the entry itself, which must still be a fifo.
    QCOMPARE(::lstat(QFile::encodeName(path(u"fifo.vft"_s)).constData(), &fifo), 0);
    QVERIFY(S_ISFIFO(fifo.st_mode));
}

// JSON may escape half of a surrogate pair alone ("\ud800"); the template
// keeps what was read, and each export of it holds U+FFFD in its place.
void TestCliResumeFromJson::escapedHalfOfAPairIsMendedOnExport()
{
    const QString strJson =
        Write(u"half.json"_s, R"({"basics": {"name": "Ann L\ud800ee", "summary": "x\u001by"}})");
    const QString strTemplate = m_fixture.Path(u"half.vft"_s);
    QString strError;
    QCOMPARE(Run({u"resume-from-json"_s, strJson, u"-o"_s, strTemplate, u"--profession"_s,
                  u"Registered Nurse"_s, u"--library"_s, m_strLibrary},
                 strError),
             0);
    CVitaforgeDoc stored;
    QVERIFY(stored.OpenDocument(strTemplate));
    // The template stores the lone unit 0xD800 exactly as it was read.
    QCOMPARE(stored.GetContact().LastName, u"L"_s + QChar(0xD800) + u"ee"_s);
    for (const EResumeFormat format :
         {EResumeFormat::Odt, EResumeFormat::Text, EResumeFormat::Json})
    {
        const QString strOut = m_fixture.Path(u"half.out"_s);
        const QString strFormat = format == EResumeFormat::Odt    ? u"odt"_s
                                  : format == EResumeFormat::Text ? u"txt"_s
                                                                  : u"json"_s;
        QCOMPARE(Run({u"export"_s, strTemplate, u"-o"_s, strOut, u"--format"_s, strFormat,
                      u"--library"_s, m_strLibrary},
                     strError),
                 0);
        // ExportedText pulls the text out of each format's bytes; when it gives nothing, strError
        // holds the reason printed below.
        const std::optional<QString> text = ExportedText(ReadFileBytes(strOut), format, strError);
        QVERIFY2(text, qPrintable(strFormat + u": "_s + strError));
        // -1: no ill-formed UTF-16 unit anywhere in the exported text.
        QCOMPARE(FirstIllFormedUnit(*text), -1);
        QVERIFY2(text->contains(u"L\uFFFDee"_s, Qt::CaseInsensitive), qPrintable(*text));
    }
}

QTEST_MAIN(TestCliResumeFromJson)
#include "tst_cliresumefromjson.moc"
