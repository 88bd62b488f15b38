/*
 * Tests CResumeComposer by filling a CVitaforgeDoc, composing it and comparing DescribeDocument's
 * rendering of the result, one line per block, where the expectations write bold runs between
 * asterisks, list items behind "[•]" and empty paragraphs as empty strings. CResume hands its
 * CFakePages to the document as the page query, so a test can make loaded pages take the place of
 * the document's own sections. Other cases check the heading-case rule, the default section
 * titles, and the fonts, list style and indent of the composed document.
 */
#include "DocumentFixture.h"
#include "RichTextMarkup.h"
#include "output/ResumeComposer.h"
#include "output/SectionHeading.h"

#include <QTest>
#include <QTextBlock>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

namespace
{
CContactInfo Ann()
{
    // The wholeResume expectations show this contact as "ANN MARIE LEE", a "Dayton, OH 45402"
    // line, and Cell and Email lines.
    return SampleContact();
}

// With bCurrent the end date prints as "Present"; a "--" state drops the state and its space, and
// an empty state leaves two blanks before the ZIP code.
CExperienceItem Job(bool bCurrent, const QString& strState, const QStringList& duties)
{
    CExperienceItem job;
    job.StartDateMonth = u"May"_s;
    job.StartDateYear = u"2019"_s;
    job.EndDateMonth = u"June"_s;
    job.EndDateYear = u"2022"_s;
    job.Current = bCurrent;
    job.Position = u"Nurse"_s;
    job.Company = u"Mercy"_s;
    job.City = u"Dayton"_s;
    job.State = strState;
    job.Zip = u"45402"_s;
    job.Country = u"United States"_s;
    job.Duties = duties;
    return job;
}

CEducationItem Degree(qint32 nYear, const QString& strState)
{
    // The year prints as four digits followed by a tab, so 987 reads "0987".
    return {nYear, u"BSN"_s, u"Ohio State"_s, u"Columbus"_s, strState, u"43210"_s, u"USA"_s};
}

// A résumé document that tests fill; its pages count as not loaded unless a
// test puts something in m_pages.
struct CResume
{
    // Only m_pages's address is taken here, which is valid even though m_pages, declared after
    // m_doc, is constructed later.
    CResume() { m_doc.SetPageQuery(&m_pages); }

    void SetList(const QString& strKey, const QString& strTitle, const QStringList& items)
    {
        // Replaces any earlier entry for the key; an empty or blank title makes the composer print
        // the default title.
        m_doc.m_listSections[strKey] = {strTitle, items};
    }

    QString Compose()
    {
        // A fresh composer on each call, so a test can fill further and compose again.
        CResumeComposer composer;
        composer.Compose(m_doc);
        return DescribeDocument(composer.Document());
    }

    CVitaforgeDoc m_doc;
    CFakePages m_pages;
};
} // namespace

class TestResumeComposer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.m_env.IsValid()); }
    void wholeResume();
    void sections_data();
    void sections();
    void headingRule_data();
    void headingRule();
    void defaultSectionTitle();
    void loadedPagesWin();
    void formats();

private:
    CDocumentFixture m_fixture;
};

// Every section in order, with the heading, bold and bullet rules applied:
// the library has titles for Objective, Skills and References only.
void TestResumeComposer::wholeResume()
{
    CResume resume;
    resume.m_doc.m_contact = Ann();
    // Of the three objective items only the first prints, on the heading's own line.
    resume.SetList(u"Objective"_s, QString(), {u"To heal"_s, u"Second"_s, u"Third"_s});
    resume.SetList(u"Summary"_s, u"Profile"_s, {u"Caring"_s, u"Calm"_s});
    resume.SetList(u"Skills"_s, u"Core Skills"_s, {u"Triage"_s, u"IV"_s});
    resume.m_doc.m_experience = {
        u"Work History"_s, {Job(true, u"OH"_s, {u"Charted"_s, u"Led"_s}), Job(false, u"--"_s, {})}};
    // An empty title falls back to "EDUCATION"; the references get no heading, only their item
    // centred in bold capitals.
    resume.m_doc.m_education = {QString(), {Degree(2018, u"OH"_s)}};
    resume.SetList(u"Personal"_s, QString(), {u"Patient"_s});
    resume.SetList(u"References"_s, QString(), {u"Available upon request"_s});

    // Each QString() is an empty paragraph between sections; the job header keeps four spaces
    // between the dates and the position.
    const QStringList expected = {
        u"*ANN MARIE LEE*"_s,
        u"Dayton, OH 45402"_s,
        u"Cell:\t(937) 555-0101"_s,
        u"Email:\tann@example.com"_s,
        QString(),
        u"*OBJECTIVE:* To heal"_s,
        QString(),
        u"*PROFILE:*"_s,
        u"[•]Caring"_s,
        u"[•]Calm"_s,
        QString(),
        u"*CORE SKILLS:*"_s,
        u"[•]Triage"_s,
        u"[•]IV"_s,
        QString(),
        u"*WORK HISTORY:*"_s,
        u"*May 2019 - Present    Nurse, Mercy, Dayton, OH 45402, United States*"_s,
        u"[•]Charted"_s,
        u"[•]Led"_s,
        QString(),
        u"*May 2019 - June 2022    Nurse, Mercy, Dayton, 45402, United States*"_s,
        QString(),
        u"*EDUCATION:*"_s,
        u"2018\t BSN, Ohio State, Columbus, OH 43210, USA"_s,
        QString(),
        u"*PERSONAL:*"_s,
        u"[•]Patient"_s,
        QString(),
        u"[c]*AVAILABLE UPON REQUEST*"_s,
    };
    QCOMPARE(resume.Compose(), expected.join(u'\n'));
}

// One section at a time: the lines of DescribeDocument's output that a case is about.
void TestResumeComposer::sections_data()
{
    // Each row mutates a default CResume, so a case only sets what it is about; the expected lines
    // need only appear together somewhere in the output.
    QTest::addColumn<std::function<void(CResume&)>>("fill");
    QTest::addColumn<QStringList>("expectedLines");

    QTest::newRow("no middle name") << std::function(
                                           [](CResume& r)
                                           {
                                               r.m_doc.m_contact = Ann();
                                               r.m_doc.m_contact.MiddleName.clear();
                                           })
                                    << QStringList{u"*ANN LEE*"_s};
    QTest::newRow("accented name in capitals") << std::function(
                                                      [](CResume& r)
                                                      {
                                                          r.m_doc.m_contact = Ann();
                                                          r.m_doc.m_contact.FirstName = u"José"_s;
                                                          r.m_doc.m_contact.LastName = u"Ñúñez"_s;
                                                      })
                                               << QStringList{u"*JOSÉ MARIE ÑÚÑEZ*"_s};
    QTest::newRow("alternative phone")
        << std::function(
               [](CResume& r)
               {
                   r.m_doc.m_contact = Ann();
                   r.m_doc.m_contact.AltPhoneType = u"Home"_s;
                   // Only the last part of the number is set, yet the line prints, with an empty
                   // area code and prefix: "() -7777".
                   r.m_doc.m_contact.AltPhone3 = u"7777"_s;
               })
        << QStringList{u"Cell:\t(937) 555-0101"_s, u"Home:\t() -7777"_s,
                       u"Email:\tann@example.com"_s};
    QTest::newRow("alternative phone type alone adds no line")
        << std::function(
               [](CResume& r)
               {
                   r.m_doc.m_contact = Ann();
                   r.m_doc.m_contact.AltPhoneType = u"Home"_s;
               })
        << QStringList{u"Cell:\t(937) 555-0101"_s, u"Email:\tann@example.com"_s};
    // A list with no items still gets its heading and colon, then one empty paragraph before the
    // next section.
    QTest::newRow("empty skills: heading, colon, empty line, no bullets")
        << std::function([](CResume& r) { r.SetList(u"Skills"_s, u"Skills"_s, {}); })
        << QStringList{QString(), u"*SKILLS:*"_s, QString(), u"*EXPERIENCE:*"_s};
    QTest::newRow("a blank title falls back to the default title")
        << std::function([](CResume& r) { r.SetList(u"Skills"_s, u"  "_s, {}); })
        << QStringList{QString(), u"*SKILLS:*"_s, QString(), u"*EXPERIENCE:*"_s};
    QTest::newRow("objective of three items prints the first")
        << std::function(
               [](CResume& r) {
                   r.SetList(u"Objective"_s, QString(), {u"A"_s, u"B"_s, u"C"_s});
               })
        << QStringList{u"*OBJECTIVE:* A"_s, QString(), u"*SUMMARY:*"_s};
    QTest::newRow("one-character items keep their bullets")
        << std::function(
               [](CResume& r) {
                   r.SetList(u"Summary"_s, QString(), {u"A"_s, u"B"_s});
               })
        << QStringList{u"*SUMMARY:*"_s, u"[•]A"_s, u"[•]B"_s, QString(), u"*SKILLS:*"_s};
    QTest::newRow("year 987 prints as 0987")
        << std::function([](CResume& r) { r.m_doc.m_education.Items = {Degree(987, u"OH"_s)}; })
        << QStringList{u"0987\t BSN, Ohio State, Columbus, OH 43210, USA"_s};
    QTest::newRow("state placeholder and empty state")
        << std::function(
               [](CResume& r) {
                   // "--" drops the state and its space; an empty state keeps the space before the
                   // ZIP code, leaving two blanks after the comma.
                   r.m_doc.m_education.Items = {Degree(2001, u"--"_s), Degree(2002, QString())};
               })
        << QStringList{u"2001\t BSN, Ohio State, Columbus, 43210, USA"_s,
                       u"2002\t BSN, Ohio State, Columbus,  43210, USA"_s};
    QTest::newRow("experience without entries")
        << std::function([](CResume& r) { r.m_doc.m_experience.Title = u"Jobs"_s; })
        << QStringList{u"*JOBS:*"_s, QString(), u"*EDUCATION:*"_s};
    QTest::newRow("job with an empty state keeps two blanks")
        << std::function([](CResume& r)
                         { r.m_doc.m_experience.Items = {Job(false, QString(), {u"D"_s})}; })
        << QStringList{u"*May 2019 - June 2022    Nurse, Mercy, Dayton,  45402, United States*"_s,
                       u"[•]D"_s, QString(), u"*EDUCATION:*"_s};
    // Every output is made from the composed text, so it holds no half of a
    // surrogate pair alone and no control character besides tab and breaks.
    QTest::newRow("ill-formed characters are mended")
        << std::function(
               [](CResume& r)
               {
                   // A lone high surrogate (0xD800) and a lone low one (0xDC00) each become
                   // U+FFFD, while ESC, BEL and NUL vanish from "Caring".
                   r.SetList(
                       u"Summary"_s, u"Pro"_s + QChar(0xD800) + u"file"_s,
                       {u"Ca\x1B"_s + QChar(0x07) + u"ring"_s + QChar(0), QString(QChar(0xDC00))});
               })
        << QStringList{u"*PRO\uFFFDFILE:*"_s, u"[•]Caring"_s, u"[•]\uFFFD"_s, QString()};
    QTest::newRow("empty references end with the personal blank line")
        << std::function([](CResume& r) { r.SetList(u"Personal"_s, u"Personal"_s, {u"Kind"_s}); })
        << QStringList{u"*PERSONAL:*"_s, u"[•]Kind"_s, QString(), QString()};
}

void TestResumeComposer::sections()
{
    QFETCH(std::function<void(CResume&)>, fill);
    QFETCH(QStringList, expectedLines);
    CResume resume;
    fill(resume);
    const QString strDescription = resume.Compose();
    const QString strExpected = expectedLines.join(u'\n');
    // A containment check: the rest of the composed résumé may vary around the expected lines.
    if (!strDescription.contains(strExpected))
        QFAIL(qPrintable(u"expected\n%1\nin\n%2"_s.arg(strExpected, strDescription)));
    // Keyed on the row's name: renaming that row would silently drop the end-of-output check.
    if (QByteArrayView(QTest::currentDataTag()).startsWith("empty references"))
        QVERIFY(strDescription.endsWith(strExpected));
}

void TestResumeComposer::headingRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::newRow("ascii") << u"Work History"_s << u"WORK HISTORY"_s;
    QTest::newRow("accented letters")
        << u"Expérience à l'étranger"_s << u"EXPÉRIENCE À L'ÉTRANGER"_s;
    QTest::newRow("greek and cyrillic") << u"αβγ где"_s << u"ΑΒΓ ГДЕ"_s;
    // One character becomes two, so the heading can be longer than its text.
    QTest::newRow("sharp s grows") << u"Straße"_s << u"STRASSE"_s;
    QTest::newRow("digits and signs") << u"top-10 & more!"_s << u"TOP-10 & MORE!"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestResumeComposer::headingRule()
{
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QCOMPARE(ToHeadingCase(text), heading);
}

void TestResumeComposer::defaultSectionTitle()
{
    QCOMPARE(DefaultSectionTitle(u"Objective"_s), u"Objective"_s);
    QCOMPARE(DefaultSectionTitle(u"Skills"_s), u"Skills"_s);
    QCOMPARE(DefaultSectionTitle(u"Personal"_s), u"Personal"_s);
    // An unknown key comes back as itself, like the three known ones.
    QCOMPARE(DefaultSectionTitle(u"Nowhere"_s), u"Nowhere"_s);
}

// A loaded page's data stands in for the document's; a page that is not
// loaded leaves the document's.
void TestResumeComposer::loadedPagesWin()
{
    CResume resume;
    resume.m_doc.m_contact = Ann();
    resume.SetList(u"Skills"_s, u"Old"_s, {u"Stale"_s});
    resume.SetList(u"Summary"_s, u"Kept"_s, {u"Mine"_s});
    resume.m_doc.m_experience = {u"Old Jobs"_s, {}};
    resume.m_doc.m_education = {u"Old School"_s, {}};
    CContactInfo bob = Ann();
    bob.FirstName = u"Bob"_s;
    // The loaded contact replaces the document's whole contact, so the name reads "BOB MARIE LEE".
    resume.m_pages.m_contact = bob;
    // Skills is loaded and wins; Summary is not loaded, so the document's "Kept" list stays.
    resume.m_pages.m_lists[u"Skills"_s] = {u"Fresh"_s, {u"New"_s}};
    // A loaded section with no entries still replaces the document's, title included.
    resume.m_pages.m_experience = CExperienceSection{u"Jobs"_s, {}};
    resume.m_pages.m_education = CEducationSection{u"Schools"_s, {Degree(1999, u"OH"_s)}};

    const QString strDescription = resume.Compose();
    for (const QString& strLine : {u"*BOB MARIE LEE*"_s, u"*KEPT:*\n[•]Mine"_s,
                                   u"*FRESH:*\n[•]New"_s, u"*JOBS:*"_s, u"*SCHOOLS:*\n1999\t"_s})
        QVERIFY2(strDescription.contains(strLine), qPrintable(strLine));
    QVERIFY(!strDescription.contains(u"Stale"_s));
    // Headings print in capitals, so "OLD" catches any of the three replaced titles.
    QVERIFY(!strDescription.contains(u"OLD"_s));
}

// The look the résumé file and the printout depend on: Arial 11 points
// everywhere, and one list per bulleted run, text indented 780 twips.
void TestResumeComposer::formats()
{
    CResume resume;
    resume.SetList(u"Summary"_s, QString(), {u"A"_s, u"B"_s});
    resume.SetList(u"Skills"_s, QString(), {u"C"_s});
    CResumeComposer composer;
    composer.Compose(resume.m_doc);
    const QTextDocument& doc = composer.Document();

    // Distinct QTextList pointers: Summary and Skills, each one run of bullets, must make exactly
    // two lists.
    QSet<QTextList*> lists;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextCharFormat format = it.fragment().charFormat();
            // Every fragment carries the family and size itself, not only through the document
            // default.
            QCOMPARE(format.fontFamilies().toStringList(), QStringList{u"Arial"_s});
            QCOMPARE(format.fontPointSize(), 11.0);
        }
        if (QTextList* pList = block.textList())
        {
            QCOMPARE(pList->format().style(), QTextListFormat::ListDisc);
            lists.insert(pList);
        }
    }
    QCOMPARE(lists.size(), 2);
    // indentWidth is in pixels at 96 per inch; 52 px × 1440 / 96 gives 780 twips.
    QCOMPARE(qRound(doc.indentWidth() * 1440 / 96), 780);
    QCOMPARE(doc.defaultFont().family(), u"Arial"_s);
    QCOMPARE(doc.defaultFont().pointSize(), 11);
}

QTEST_MAIN(TestResumeComposer)
#include "tst_resumecomposer.moc"
