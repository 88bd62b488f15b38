// JSON Resume out and in: a résumé written and read again is the same résumé
// in every part that maps; every export passes the schema's validator; the
// mapping of names, phones, states and dates from other tools' files; and
// bad files end in a clear fault or in what could be read, with the rest
// listed, never in a crash.

#include "DocumentFixture.h"
#include "interchange/ContactParts.h"
#include "interchange/JsonResumeReader.h"
#include "interchange/JsonResumeWriter.h"
#include "interchange/JsonScan.h"
#include "interchange/ResumeDates.h"
#include "product/Strings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace
{
using CFill = std::function<void(CResumeParts&)>;

// Builds a job that starts in March 2016. A current job leaves both end parts empty, and
// exportShape expects such a job to have no endDate. A past job has "--" as its end month and 2019
// as its end year, which exports as the year-only endDate "2019".
CExperienceItem Job(const QString& strCompany, bool bCurrent)
{
    CExperienceItem job;
    job.StartDateMonth = u"March"_s;
    job.StartDateYear = u"2016"_s;
    job.EndDateMonth = bCurrent ? QString() : u"--"_s;
    job.EndDateYear = bCurrent ? QString() : u"2019"_s;
    job.Current = bCurrent;
    job.Position = u"Staff Nurse"_s;
    job.Company = strCompany;
    job.City = u"Dayton"_s;
    job.State = u"OH"_s;
    job.Country = u"United States"_s;
    job.Duties = {u"Triage of walk-in patients"_s, u"Charting in Epic"_s};
    return job;
}

// Builds a degree with the year 2015. exportShape expects "Bachelor of Science in Nursing" to be
// written as studyType "Bachelor of Science" and area "Nursing", with endDate "2015".
CEducationItem Degree(const QString& strDegree)
{
    CEducationItem degree;
    degree.Year = 2015;
    degree.Degree = strDegree;
    degree.School = u"Wright State University"_s;
    degree.City = u"Dayton"_s;
    degree.State = u"OH"_s;
    degree.Country = u"United States"_s;
    return degree;
}

// A résumé as the pages leave it: every section titled with the library's
// title, as the reader titles them.
CResumeParts FullResume()
{
    CResumeParts parts;
    // exportShape expects this contact to export as the name "Ann Marie Lee", the phone "(937)
    // 555-0101" and the location Dayton, OH 45402, US.
    parts.contact = SampleContact();
    parts.contact.PhoneType.clear(); // JSON Resume has one phone and no kind
    parts.listSections[u"Objective"_s] = {u"Objective"_s, {u"To lead a cardiac care unit."_s}};
    parts.listSections[u"Summary"_s] = {u"Summary"_s,
                                        {u"Ten years of acute care."_s, u"Certified in ACLS."_s}};
    // The key and the title differ here. The round trip needs the title "Core Competencies" to
    // come back, and exportShape expects it to be written as the first skill group's name.
    parts.listSections[u"Skills"_s] = {u"Core Competencies"_s, {u"Triage"_s, u"IV therapy"_s}};
    parts.listSections[u"Personal"_s] = {u"Personal Qualities"_s, {u"Calm under pressure"_s}};
    parts.listSections[u"References"_s] = {u"References"_s, {u"Available upon request."_s}};
    // The current job comes first, so work[0] has no endDate and work[1] carries the year-only
    // end.
    parts.experience = {u"Experience"_s,
                        {Job(u"Miami Valley Hospital"_s, true), Job(u"Kettering Health"_s, false)}};
    parts.education = {u"Education"_s, {Degree(u"Bachelor of Science in Nursing"_s)}};
    return parts;
}

// Copies the parts into a fresh document with the profession "Registered Nurse". The writer puts
// the profession in basics.label, and roundTrip reads it back as strLabel.
QByteArray Export(const CResumeParts& parts)
{
    CVitaforgeDoc doc;
    doc.m_profession = u"Registered Nurse"_s;
    doc.m_contact = parts.contact;
    doc.m_listSections = parts.listSections;
    doc.m_experience = parts.experience;
    doc.m_education = parts.education;
    return JsonResumeBytes(doc);
}

// On failure it only warns with the error text and returns the content as it stands. A failed read
// therefore shows up in the caller's comparisons rather than here.
CJsonResumeContent Import(const QByteArray& bytes)
{
    CJsonResumeContent content;
    CJsonResumeError error;
    if (!ParseJsonResume(bytes, content, error))
        qWarning("not read: %s", qPrintable(JsonResumeErrorText(u"x.json"_s, error)));
    return content;
}

// Serializes a hand-built object, so a test can feed the reader exactly the parts it names.
QByteArray Json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson();
}
} // namespace

class TestJsonResume : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void exportsPassTheSchema();
    void exportShape();
    void splitsNames_data();
    void splitsNames();
    void readsContactParts();
    void readsDates_data();
    void readsDates();
    void readsOtherToolsSections();
    void listsWhatHasNoPlace();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void survivesHostileFiles();
    void smallerFaults_data();
    void smallerFaults();

private:
    // Path() on this fixture gives the location of every file these tests write and read.
    CDocumentFixture m_fixture{u"library-interchange.xml"_s};
};

// Each row is a change applied to FullResume before export. An empty change tests the full résumé
// as it is.
void TestJsonResume::roundTrip_data()
{
    QTest::addColumn<CFill>("fill");
    QTest::newRow("full") << CFill([](CResumeParts&) {});
    QTest::newRow("no summary, no references") << CFill(
        [](CResumeParts& parts)
        {
            parts.listSections.erase(u"Summary"_s);
            parts.listSections.erase(u"References"_s);
        });
    QTest::newRow("one-word name, no phone, no place") << CFill(
        [](CResumeParts& parts)
        {
            // The contact is cleared and given only a one-word first name. As the "one word" row
            // of splitsNames shows, such a name reads back as a first name with no middle or last
            // name.
            parts.contact = {};
            parts.contact.FirstName = u"Prince"_s;
            parts.contact.State = u""_s;
        });
    QTest::newRow("non-BMP and accented names") << CFill(
        [](CResumeParts& parts)
        {
            parts.contact.FirstName = u"Zoë"_s;
            // These are two characters outside the Basic Multilingual Plane, so each one is a
            // surrogate pair in the QString, and both pairs must survive export and import.
            parts.contact.MiddleName = u"\U0001D4D0\U0001F600"_s;
            // Removing the space keeps the full name at three words. With the space it would be
            // four words, and the split would put "Ó" in the middle name and only "Briain" in the
            // last name, so the round trip would not match.
            parts.contact.LastName = u"Ó Briain"_s.remove(u' '); // one word
        });
    QTest::newRow("job abroad, year-only dates") << CFill(
        [](CResumeParts& parts)
        {
            CExperienceItem& job = parts.experience.Items.last();
            job.City = u"Toronto"_s;
            // "--" as the state and as both months gives a foreign job with year-only start and
            // end dates.
            job.State = u"--"_s;
            job.Country = u"Canada"_s;
            job.StartDateMonth = u"--"_s;
            job.EndDateMonth = u"--"_s;
        });
    QTest::newRow("degree without field, no year") << CFill(
        [](CResumeParts& parts)
        {
            // A degree with no " in " has no field to split off. The year 0 stands for no year,
            // and it must come back as 0.
            parts.education.Items.first().Degree = u"Associate Degree"_s;
            parts.education.Items.first().Year = 0;
            parts.education.Items.first().City = u"Dayton"_s;
        });
    QTest::newRow("no jobs, no degrees") << CFill(
        [](CResumeParts& parts)
        {
            // Both lists are emptied, but their titles stay, so the round trip checks that empty
            // sections survive.
            parts.experience.Items.clear();
            parts.education.Items.clear();
        });
}

void TestJsonResume::roundTrip()
{
    QFETCH(CFill, fill);
    CResumeParts parts = FullResume();
    fill(parts);
    // The résumé is written and read back with no file in between.
    const CJsonResumeContent content = Import(Export(parts));

    QCOMPARE(content.parts.contact, parts.contact);
    QCOMPARE(content.strLabel, u"Registered Nurse"_s);
    // An export must hold nothing that the reader cannot place, so the list of skipped parts must
    // be empty.
    QCOMPARE(content.notImported, QStringList());
    QCOMPARE(content.parts.experience.Items, parts.experience.Items);
    QCOMPARE(content.parts.education.Items, parts.education.Items);
    // Every section that was written must come back under its key and compare equal. The size
    // check after the loop then catches any section the reader added that was never written.
    for (const auto& [strKey, section] : parts.listSections)
    {
        QVERIFY2(content.parts.listSections.count(strKey), qPrintable(strKey));
        QCOMPARE(content.parts.listSections.at(strKey), section);
    }
    QCOMPARE(content.parts.listSections.size(), parts.listSections.size());
}

// Every export of the round trip's résumés, and an empty one, passes the
// schema, with the formats (email, uri) checked.
void TestJsonResume::exportsPassTheSchema()
{
    // Debian's python3 first: scripts/setup installs the validator for it.
    QString strPython = QStandardPaths::findExecutable(u"python3"_s, {u"/usr/bin"_s});
    // If python3 is not in /usr/bin, the search falls back to PATH.
    if (strPython.isEmpty())
        strPython = QStandardPaths::findExecutable(u"python3"_s);
    QVERIFY2(!strPython.isEmpty(), "python3 with jsonschema is installed by scripts/setup");
    QStringList files;
    // The three cases are the full résumé, a résumé with every part emptied, and a job with "--"
    // as its state and the start year "0999" written with a leading zero.
    const QList<CFill> fills = {[](CResumeParts&) {}, [](CResumeParts& parts) { parts = {}; },
                                [](CResumeParts& parts)
                                {
                                    parts.experience.Items.last().State = u"--"_s;
                                    parts.experience.Items.last().StartDateYear = u"0999"_s;
                                }};
    for (qsizetype i = 0; i < fills.size(); ++i)
    {
        CResumeParts parts = FullResume();
        fills[i](parts);
        // Each case gets its own file, export0.json to export2.json, and all of them are passed to
        // one validator run.
        const QString strPath = m_fixture.Path(u"export%1.json"_s.arg(i));
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Export(parts));
        files << strPath;
    }
    QProcess validator;
    // The script takes the schema path first, then every file to check.
    validator.start(strPython,
                    QStringList{QStringLiteral(VITAFORGE_TEST_DIR) + u"/validate_json_resume.py"_s,
                                QStringLiteral(VITAFORGE_FIXTURES_DIR) +
                                    u"/interchange/jsonresume-schema-1.0.0.json"_s} +
                        files);
    // The run may take up to 60 seconds. A non-zero exit code fails the test with the validator's
    // standard output and standard error as the message.
    QVERIFY(validator.waitForFinished(60000));
    QVERIFY2(validator.exitCode() == 0,
             qPrintable(QString::fromUtf8(validator.readAll() + validator.readAllStandardError())));
}

void TestJsonResume::exportShape()
{
    const QJsonObject resume = QJsonDocument::fromJson(Export(FullResume())).object();
    const QJsonObject basics = resume[u"basics"].toObject();
    QCOMPARE(basics[u"name"].toString(), u"Ann Marie Lee"_s);
    QCOMPARE(basics[u"label"].toString(), u"Registered Nurse"_s);
    QCOMPARE(basics[u"phone"].toString(), u"(937) 555-0101"_s);
    // The objective and each summary item are joined with blank lines into the one summary text,
    // with the objective first.
    QCOMPARE(basics[u"summary"].toString(),
             u"To lead a cardiac care unit.\n\nTen years of acute care.\n\nCertified in ACLS."_s);
    // The country "United States" is written as countryCode "US".
    QCOMPARE(basics[u"location"].toObject(), QJsonObject({{u"city"_s, u"Dayton"_s},
                                                          {u"region"_s, u"OH"_s},
                                                          {u"postalCode"_s, u"45402"_s},
                                                          {u"countryCode"_s, u"US"_s}}));
    const QJsonArray work = resume[u"work"].toArray();
    // March 2016 becomes "2016-03". The next lines check that the past job's "--" month drops out,
    // leaving "2019".
    QCOMPARE(work[0].toObject()[u"startDate"].toString(), u"2016-03"_s);
    QVERIFY(!work[0].toObject().contains(u"endDate")); // the current job
    QCOMPARE(work[1].toObject()[u"endDate"].toString(), u"2019"_s);
    // A job's location is written as "City, State" and leaves out the country.
    QCOMPARE(work[1].toObject()[u"location"].toString(), u"Dayton, OH"_s);
    QCOMPARE(work[1].toObject()[u"highlights"].toArray().size(), 2);
    const QJsonObject degree = resume[u"education"].toArray()[0].toObject();
    QCOMPARE(degree[u"studyType"].toString(), u"Bachelor of Science"_s);
    QCOMPARE(degree[u"area"].toString(), u"Nursing"_s);
    QCOMPARE(degree[u"endDate"].toString(), u"2015"_s);
    QCOMPARE(resume[u"skills"].toArray()[0].toObject()[u"name"].toString(), u"Core Competencies"_s);
    // The interests entry comes from the Personal section, whose one item becomes one keyword.
    QCOMPARE(resume[u"interests"].toArray()[0].toObject()[u"keywords"].toArray().size(), 1);
    QCOMPARE(resume[u"references"].toArray()[0].toObject()[u"reference"].toString(),
             u"Available upon request."_s);
}

void TestJsonResume::splitsNames_data()
{
    QTest::addColumn<QString>("name");
    // Each row gives the expected first, middle and last name, in that order.
    QTest::addColumn<QStringList>("parts"); // first, middle, last
    QTest::newRow("one word") << u"Cher"_s << QStringList{u"Cher"_s, {}, {}};
    QTest::newRow("two") << u"Ann Lee"_s << QStringList{u"Ann"_s, {}, u"Lee"_s};
    QTest::newRow("three") << u"Ann Marie Lee"_s << QStringList{u"Ann"_s, u"Marie"_s, u"Lee"_s};
    // Blanks at the ends and between words are dropped. With four words the first and last words
    // are the ends, and everything between them becomes the middle name.
    QTest::newRow("four, odd blanks")
        << u"  Juan  Carlos de Leon "_s << QStringList{u"Juan"_s, u"Carlos de"_s, u"Leon"_s};
    // In the comma form, the text before the comma is the last name, and the rest splits as first
    // and middle name.
    QTest::newRow("comma form") << u"Lee, Ann Marie"_s
                                << QStringList{u"Ann"_s, u"Marie"_s, u"Lee"_s};
    // A second comma part ("Jr.") lands in the middle name.
    QTest::newRow("comma, suffix")
        << u"Lee, Ann, Jr."_s << QStringList{u"Ann"_s, u"Jr."_s, u"Lee"_s};
    QTest::newRow("non-BMP") << u"\U0001F600 \U0001D4D0"_s
                             << QStringList{u"\U0001F600"_s, {}, u"\U0001D4D0"_s};
    // A null name gives three empty parts.
    QTest::newRow("empty") << QString() << QStringList{{}, {}, {}};
}

void TestJsonResume::splitsNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, parts);
    const CPersonName split = SplitPersonName(name);
    QCOMPARE((QStringList{split.First, split.Middle, split.Last}), parts);
}

void TestJsonResume::readsContactParts()
{
    struct CCase
    {
        QJsonObject basics;
        QString strPhone; // area-exchange-line, or empty
        QString strState;
        QString strPersonal; // a Personal item, or empty
    };
    // US numbers, with "+1" or with dots, fill the three phone parts. Numbers that do not fit that
    // form, such as "+44 …" or one with an extension, are kept as a "Phone: …" item in Personal.
    // Region names map to two-letter codes regardless of case, so "new york" becomes NY. "Ontario"
    // gives no state and adds no item to Personal.
    const QList<CCase> cases = {
        {{{u"phone"_s, u"+1 (555) 555-0100"_s}}, u"555-555-0100"_s, {}, {}},
        {{{u"phone"_s, u"555.555.0100"_s}}, u"555-555-0100"_s, {}, {}},
        {{{u"phone"_s, u"+44 20 7946 0958"_s}}, {}, {}, u"Phone: +44 20 7946 0958"_s},
        {{{u"phone"_s, u"555-0100 ext 7"_s}}, {}, {}, u"Phone: 555-0100 ext 7"_s},
        {{{u"location"_s, QJsonObject{{u"region"_s, u"new york"_s}}}}, {}, u"NY"_s, {}},
        {{{u"location"_s, QJsonObject{{u"region"_s, u"TX"_s}}}}, {}, u"TX"_s, {}},
        {{{u"location"_s, QJsonObject{{u"region"_s, u"Ontario"_s}}}}, {}, {}, {}},
    };
    for (const CCase& test : cases)
    {
        const CJsonResumeContent content = Import(Json({{u"basics"_s, test.basics}}));
        const CContactInfo& contact = content.parts.contact;
        // The phone is compared as "area-exchange-line", so a case expects an empty string when
        // Phone1 is empty.
        const QString strPhone =
            contact.Phone1.isEmpty()
                ? QString()
                : QStringList{contact.Phone1, contact.Phone2, contact.Phone3}.join(u'-');
        QCOMPARE(strPhone, test.strPhone);
        QCOMPARE(contact.State, test.strState);
        const auto personal = content.parts.listSections.find(u"Personal"_s);
        QCOMPARE(personal == content.parts.listSections.end() ? QString()
                                                              : personal->second.Items.join(u'|'),
                 test.strPersonal);
    }
}

void TestJsonResume::readsDates_data()
{
    QTest::addColumn<QString>("date");
    // The year 0 marks a string that must not parse. When there is no month, the month is 0.
    QTest::addColumn<int>("year"); // 0: not a date
    QTest::addColumn<int>("month");
    QTest::newRow("year") << u"2019"_s << 2019 << 0;
    QTest::newRow("year-month") << u"2019-04"_s << 2019 << 4;
    QTest::newRow("full date") << u"2019-04-23"_s << 2019 << 4;
    QTest::newRow("leap day") << u"2020-02-29"_s << 2020 << 2;
    // 2021 is not a leap year, so the whole date is rejected, not just the day.
    QTest::newRow("no such leap day") << u"2021-02-29"_s << 0 << 0;
    QTest::newRow("month 13") << u"2020-13-45"_s << 0 << 0;
    QTest::newRow("month 0") << u"2020-00"_s << 0 << 0;
    // A year of all zeros is rejected.
    QTest::newRow("year 0") << u"0000"_s << 0 << 0;
    // A time after the date makes the whole string not a date.
    QTest::newRow("time part") << u"2019-04-23T10:00"_s << 0 << 0;
    QTest::newRow("words") << u"April 2019"_s << 0 << 0;
}

void TestJsonResume::readsDates()
{
    QFETCH(QString, date);
    QFETCH(int, year);
    QFETCH(int, month);
    // Each row is checked twice: first through ParseResumeDate directly, then through the job
    // import below it.
    const std::optional<CResumeDate> parsed = ParseResumeDate(date);
    QCOMPARE(parsed.has_value(), year != 0);
    if (parsed)
    {
        QCOMPARE(parsed->nYear, year);
        QCOMPARE(parsed->nMonth, month);
    }
    // In a job, a date that is none is left out and listed.
    const QJsonObject job{{u"name"_s, u"Acme"_s}, {u"startDate"_s, date}};
    const CJsonResumeContent content = Import(Json({{u"work"_s, QJsonArray{job}}}));
    // A valid date fills the start year, such as "2019" for "2019-04-23". An invalid one leaves
    // the start year empty and adds exactly one entry to the skipped list.
    QCOMPARE(content.parts.experience.Items.first().StartDateYear,
             year ? QString::number(year) : QString());
    QCOMPARE(content.notImported.size(), year ? 0 : 1);
}

// Files from other tools: many skill groups, summaries and highlights as
// duties, the older "company" key, references with names.
void TestJsonResume::readsOtherToolsSections()
{
    const QByteArray json = R"({
      "basics": {"name": "Lee, Ann", "summary": "Objective line.\n\nFirst point.\nSecond point."},
      "work": [{"company": "Acme", "position": "Nurse", "location": "Austin, Texas",
                "startDate": "2018-01-15", "endDate": "2020-06",
                "summary": "Ran the night shift.", "highlights": ["Cut wait times", 42, {"x": 1}]}],
      "education": [{"institution": "UT", "studyType": "BSN", "endDate": "2017-05-01",
                     "score": "3.9", "courses": ["Anatomy"]}],
      "skills": [{"name": "Clinical", "level": "Expert", "keywords": ["Triage", "IV"]},
                 {"name": "Software", "keywords": ["Epic"]}, {"keywords": ["Spanish"]}],
      "interests": [{"name": "Running"}],
      "references": [{"name": "Dr. Smith", "reference": "A fine nurse."}, {"reference": "Good."}]
    })";
    // In this file "company" stands where the schema has "name", and skills come in several
    // groups.
    const CJsonResumeContent content = Import(json);
    const CResumeParts& parts = content.parts;
    // "Lee, Ann" is in comma form, so "Lee" becomes the last name.
    QCOMPARE(parts.contact.FirstName, u"Ann"_s);
    QCOMPARE(parts.contact.LastName, u"Lee"_s);
    // The first paragraph of the summary becomes the objective. Each following line becomes a
    // Summary item.
    QCOMPARE(parts.listSections.at(u"Objective"_s).Items, QStringList{u"Objective line."_s});
    QCOMPARE(parts.listSections.at(u"Summary"_s).Items,
             (QStringList{u"First point."_s, u"Second point."_s}));

    const CExperienceItem& job = parts.experience.Items.first();
    QCOMPARE(job.Company, u"Acme"_s);
    // "Austin, Texas" splits into a city and a state, the state name maps to TX, and the country
    // is filled in as "United States".
    QCOMPARE((QStringList{job.City, job.State, job.Country}),
             (QStringList{u"Austin"_s, u"TX"_s, u"United States"_s}));
    // The day in "2018-01-15" is dropped, and the month number becomes the month's name.
    QCOMPARE(
        (QStringList{job.StartDateMonth, job.StartDateYear, job.EndDateMonth, job.EndDateYear}),
        (QStringList{u"January"_s, u"2018"_s, u"June"_s, u"2020"_s}));
    QVERIFY(!job.Current);
    // The job's summary comes first among the duties, followed by the highlights. The number 42 is
    // read as its digits, while the object in the highlights is left out.
    QCOMPARE(job.Duties, (QStringList{u"Ran the night shift."_s, u"Cut wait times"_s, u"42"_s}));

    QCOMPARE(parts.education.Items.first().Degree, u"BSN"_s);
    QCOMPARE(parts.education.Items.first().Year, 2017);
    // A skill group reads as "name (level): keywords", or "name: keywords" without a level, or
    // just the keywords when it has no name. The reader titles the section "Skills".
    QCOMPARE(parts.listSections.at(u"Skills"_s).Items,
             (QStringList{u"Clinical (Expert): Triage, IV"_s, u"Software: Epic"_s, u"Spanish"_s}));
    QCOMPARE(parts.listSections.at(u"Skills"_s).Title, u"Skills"_s);
    QCOMPARE(parts.listSections.at(u"Personal"_s).Items, QStringList{u"Running"_s});
    // A reference with a name reads as "name: reference".
    QCOMPARE(parts.listSections.at(u"References"_s).Items,
             (QStringList{u"Dr. Smith: A fine nurse."_s, u"Good."_s}));
    // The paths in this list count from 1: work[1] is the first job and highlights[3] is its third
    // highlight. Score and courses have no place in a degree, so they are listed.
    QCOMPARE(content.notImported,
             (QStringList{u"work[1].highlights[3] (a group of fields)"_s, u"education[1].courses"_s,
                          u"education[1].score"_s}));
}

// Whatever has no place is named once, whatever its kind.
void TestJsonResume::listsWhatHasNoPlace()
{
    // "$schema" and "meta" are missing from the expected list, so the reader passes over them
    // without listing them.
    const QByteArray json = R"({
      "$schema": "https://example.com/schema.json", "meta": {"version": "v1.0.0"},
      "basics": {"name": 7, "email": {"a": 1}, "url": "https://ann.example",
                 "profiles": [{"network": "GitHub"}],
                 "location": {"address": "1 Main St", "countryCode": "CA", "city": "Ottawa"}},
      "projects": [{}], "awards": [], "languages": [{"language": "French"}],
      "work": {"name": "not a list"}, "skills": "Triage",
      "education": [{"institution": "UT", "startDate": "2013", "endDate": {"y": 2017}}]
    })";
    const CJsonResumeContent content = Import(json);
    // The other fields of the location are listed below, but "city" is still read.
    QCOMPARE(content.parts.contact.FirstName, u"7"_s); // a number reads as its digits
    QCOMPARE(content.parts.contact.City, u"Ottawa"_s);
    // The end date is an object and not a year, so the degree keeps the year 0.
    QCOMPARE(content.parts.education.Items.first().Year, 0);
    // A value of the wrong kind is named with its kind, such as "(a group of fields)" or "(a
    // text)". The unknown country code is named with its value. Unread parts are listed even when
    // empty, as "awards" is.
    const QStringList expected = {
        u"basics.email (a group of fields)"_s,
        u"basics.location.countryCode \"CA\""_s,
        u"basics.location.address"_s,
        u"basics.profiles"_s,
        u"basics.url"_s,
        u"work (a group of fields)"_s,
        u"education[1].endDate (a group of fields)"_s,
        u"education[1].startDate"_s,
        u"skills (a text)"_s,
        u"awards"_s,
        u"languages"_s,
        u"projects"_s,
    };
    // Both lists are sorted first, because the order of the entries is not part of what is
    // checked.
    QStringList listed = content.notImported;
    QStringList wanted = expected;
    listed.sort();
    wanted.sort();
    QCOMPARE(listed, wanted);
}

void TestJsonResume::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EJsonResumeFault>("fault");
    QTest::newRow("malformed") << QByteArray("{\"basics\": {\"name\": \"Ann\"")
                               << EJsonResumeFault::Malformed;
    QTest::newRow("empty file") << QByteArray() << EJsonResumeFault::Malformed;
    // A top-level array is valid JSON but not a résumé, so it fails as NotResume and not as
    // Malformed.
    QTest::newRow("array") << QByteArray("[{\"basics\": {}}]") << EJsonResumeFault::NotResume;
    // Qt reads JSON whose top is an object or an array, nothing else.
    QTest::newRow("bare value") << QByteArray("\"resume\"") << EJsonResumeFault::Malformed;
    // A top-level object must hold at least one known part. "name" alone is not one.
    QTest::newRow("no known part")
        << QByteArray("{\"name\": \"Ann\"}") << EJsonResumeFault::NotResume;
    // 10,000 levels of nesting end in Malformed.
    QTest::newRow("10,000 levels")
        << QByteArray("{\"basics\":") + QByteArray(10000, '[') + QByteArray(10000, ']') + '}'
        << EJsonResumeFault::Malformed;
    // The length is given so that every byte, including the leading zero byte, is written.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{}", 5) << EJsonResumeFault::Malformed;
}

void TestJsonResume::refusesBadFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EJsonResumeFault, fault);
    const QString strPath = m_fixture.Path(u"bad.json"_s);
    QFile file(strPath);
    // Every row reuses bad.json, so Truncate is needed to drop the bytes from the row before.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    CJsonResumeContent content;
    CJsonResumeError error;
    // The file is read from disk, which passes through the same fault paths as ParseJsonResume.
    QVERIFY(!ReadJsonResumeFile(strPath, content, error));
    QCOMPARE(error.fault, fault);
    const QString strMessage = JsonResumeErrorText(strPath, error);
    // The message must name the file. Malformed text must also give a "(line " position.
    QVERIFY2(strMessage.contains(u"bad.json"_s), qPrintable(strMessage));
    if (fault == EJsonResumeFault::Malformed)
        QVERIFY2(strMessage.contains(u"(line "_s), qPrintable(strMessage));
}

// Too large, missing, and a résumé of wrong kinds everywhere: a fault or a
// partial résumé, never a crash.
void TestJsonResume::survivesHostileFiles()
{
    CJsonResumeContent content;
    CJsonResumeError error;
    // One byte over kMaxJsonResumeBytes is refused as TooLarge, even though the bytes are all
    // spaces.
    QVERIFY(!ParseJsonResume(QByteArray(kMaxJsonResumeBytes + 1, ' '), content, error));
    QCOMPARE(error.fault, EJsonResumeFault::TooLarge);
    QVERIFY(!ReadJsonResumeFile(m_fixture.Path(u"missing.json"_s), content, error));
    QCOMPARE(error.fault, EJsonResumeFault::Unreadable);

    // Every field of every part given the wrong kind.
    QJsonObject wrong;
    // Each known part gets a list holding true, a fraction, an object whose name is a list, and
    // null. Where a part expects an object, the list itself is the wrong kind.
    for (const QString& strPart :
         {u"basics"_s, u"work"_s, u"education"_s, u"skills"_s, u"interests"_s, u"references"_s})
        wrong.insert(strPart, QJsonArray{true, 1.5, QJsonObject{{u"name"_s, QJsonArray{}}},
                                         QJsonValue::Null});
    // The top is still an object with known parts, so the read succeeds. Everything it could not
    // use is listed.
    QVERIFY(ParseJsonResume(Json(wrong), content, error));
    QVERIFY(!content.notImported.isEmpty());
}

// What the JSON parser would take without a word is listed or refused: a key
// given twice (listed; the last value is read), a zero byte (malformed: no
// JSON text holds one, and a UTF-16 file read as bytes is full of them), a
// number that is no whole number where a text belongs (listed), and more
// values or nesting than a résumé has (refused before the parse).
void TestJsonResume::smallerFaults_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<EJsonResumeFault>("fault");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("detail"); // what the error's detail holds
    // Builds the expected duplicate-key entry from the product's own text, with the key's path
    // filled in.
    const auto twice = [](const QString& strPath)
    { return LoadText(EText::JsonResumeDuplicateKey).arg(strPath); };
    const EJsonResumeFault none = EJsonResumeFault::None;
    const EJsonResumeFault malformed = EJsonResumeFault::Malformed;

    QTest::newRow("a key twice") << QByteArray(
                                        R"({"basics": {"name": "Ann Lee", "name": "Bea Lee"}})")
                                 << none << QStringList{twice(u"basics.name"_s)} << u"Bea"_s
                                 << QString();
    // A key given three times is listed once, and the last value ("Cy") is the one read.
    QTest::newRow("a key three times, listed once")
        << QByteArray(R"({"basics": {"name": "A", "email": "a@x", "name": "B", "name": "Cy"}})")
        << none << QStringList{twice(u"basics.name"_s)} << u"Cy"_s << QString();
    // The path counts jobs from 1, so the repeat in the second job is named work[2].name.
    QTest::newRow("a key twice in the second job")
        << QByteArray(R"({"work": [{"name": "A"}, {"name": "B", "position": "X", "name": "C"}]})")
        << none << QStringList{twice(u"work[2].name"_s)} << QString() << QString();
    // A whole part given twice is named by the part alone. The later "basics" is the one read.
    QTest::newRow("a part twice")
        << QByteArray(R"({"basics": {"name": "Ann"}, "skills": [], "basics": {"name": "Bo"}})")
        << none << QStringList{twice(u"basics"_s)} << u"Bo"_s << QString();
    // "name" inside location is a different object from basics, so it is not a repeat. It is
    // listed because a location has no place for a name.
    QTest::newRow("the same key in two objects is no repeat")
        << QByteArray(R"({"basics": {"name": "Ann", "location": {"name": "x"}}})") << none
        << QStringList{u"basics.location.name"_s} << u"Ann"_s << QString();
    // The length is given explicitly, because a QByteArray built from a C string would stop at the
    // zero byte.
    QTest::newRow("a zero byte in a text")
        << QByteArray("{\"basics\": {\"name\": \"Ann\0Lee\"}}", 30) << malformed << QStringList()
        << QString() << LoadText(EText::JsonZeroByte);
    QTest::newRow("a zero byte after the text")
        << QByteArray("{\"basics\": {}}\n\0", 17) << malformed << QStringList() << QString()
        << LoadText(EText::JsonZeroByte);
    // Whole numbers are read as their digits with nothing listed. This holds for the name 7 and
    // for the postal code.
    QTest::newRow("a whole number where a text belongs")
        << QByteArray(R"({"basics": {"name": 7, "location": {"postalCode": 50011}}})") << none
        << QStringList() << u"7"_s << QString();
    // A fraction cannot stand as a text, so it is listed as "(a number)".
    QTest::newRow("a fraction where a text belongs")
        << QByteArray(R"({"basics": {"name": "Ann", "email": 1.5}})") << none
        << QStringList{u"basics.email (a number)"_s} << u"Ann"_s << QString();
    // 1e300 is listed as a number. It is the second highlight, so its path is highlights[2].
    QTest::newRow("an exponent among the highlights")
        << QByteArray(R"({"work": [{"highlights": ["Triage", 1e300]}]})") << none
        << QStringList{u"work[1].highlights[2] (a number)"_s} << QString() << QString();
    QTest::newRow("true or false where a text belongs")
        << QByteArray(R"({"basics": {"name": true}})") << none
        << QStringList{u"basics.name (true or false)"_s} << QString() << QString();

    const int nLimit = JsonScanLimits::kMaxNesting;
    // The outer object is one level, and nLimit - 1 arrays inside it bring the depth to exactly
    // nLimit. The file is accepted, and the innermost empty lists are listed as "skills[1] (a
    // list)".
    QTest::newRow("nested as deep as allowed")
        << "{\"skills\":" + QByteArray(nLimit - 1, '[') + QByteArray(nLimit - 1, ']') + '}' << none
        << QStringList{u"skills[1] (a list)"_s} << QString() << QString();
    // One more array brings the depth to nLimit + 1. This is refused as Malformed with the nesting
    // text.
    QTest::newRow("nested one level deeper")
        << "{\"skills\":" + QByteArray(nLimit, '[') + QByteArray(nLimit, ']') + '}' << malformed
        << QStringList() << QString() << LoadText(EText::JsonLimitNesting).arg(nLimit);

    // The values of a file at the limit, and one more: highlights of one job.
    const auto values = [](qsizetype nValues)
    {
        QByteArray json = "{\"work\":[{\"highlights\":[0";
        for (qsizetype i = 5; i < nValues; ++i) // four containers and the first 0
            json += ",0";
        return json + "]}]}";
    };
    // At the limit, the file is read with nothing listed, because each 0 reads as the whole number
    // "0".
    QTest::newRow("as many values as allowed")
        << values(JsonScanLimits::kMaxValues) << none << QStringList() << QString() << QString();
    // One value over the limit is refused as OverLimit before the parse, with the limit in the
    // detail.
    QTest::newRow("one value more")
        << values(JsonScanLimits::kMaxValues + 1) << EJsonResumeFault::OverLimit << QStringList()
        << QString() << LoadText(EText::JsonLimitValues).arg(JsonScanLimits::kMaxValues);
}

void TestJsonResume::smallerFaults()
{
    QFETCH(QByteArray, json);
    QFETCH(EJsonResumeFault, fault);
    QFETCH(QStringList, listed);
    QFETCH(QString, firstName);
    QFETCH(QString, detail);
    CJsonResumeContent content;
    CJsonResumeError error;
    // The result must be true exactly when no fault is expected.
    QCOMPARE(ParseJsonResume(json, content, error), fault == EJsonResumeFault::None);
    QCOMPARE(error.fault, fault);
    QVERIFY2(error.strDetail.contains(detail), qPrintable(error.strDetail));
    if (fault != EJsonResumeFault::None)
    {
        // On a fault, the text shown to the user must carry the error's detail. The content is
        // then not checked.
        QVERIFY(JsonResumeErrorText(u"x.json"_s, error).contains(error.strDetail));
        return;
    }
    QCOMPARE(content.notImported, listed);
    QCOMPARE(content.parts.contact.FirstName, firstName);
}

QTEST_MAIN(TestJsonResume)
#include "tst_jsonresume.moc"
