/*
 * Checks that the résumé template writer and reader agree, and pins down the rules the reader
 * enforces on templates written by hand. WriteResume drives the writer in a fixed order: optional
 * design, profession, contact, list sections, experience, education, then Finish. ReadResume
 * parses and reads the parts in that same order. Some data-driven tests round-trip a sample résumé
 * carrying awkward strings. Others compare exact output, or start from the hand-written
 * kHandWritten template and apply edits through EditedTemplate. The failure tests use Prefilled
 * outputs to prove that a failed read writes nothing.
 */
#include "document/XmlVitaforgeDocReader.h"
#include "document/XmlVitaforgeDocWriter.h"

#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Everything a template file holds.
struct CResume
{
    QString Profession;
    CContactInfo Contact;
    // Keyed by the section's element name; writesExactText shows the writer emits the keys in
    // sorted order, whatever order they were listed in.
    CListSectionMap Sections;
    // Holds a Title and the job Items; the failure test compares it whole with ==.
    CExperienceSection Experience;
    CEducationSection Education;
};

// Names one reader call, so a failure row can state which read must fail; ReadPart maps each value
// to its call.
enum class EPart
{
    Profession,
    Contact,
    ListSections,
    Experience,
    Education,
};

// A full résumé; odd goes into element texts, attribute values and items of
// every kind of record, so that each way of storing a text is exercised.
CResume SampleResume(const QString& odd)
{
    CResume resume;
    // Wrapped, because the profession is read back trimmed.
    resume.Profession = u"Nurse("_s + odd + u')';

    // A reference into the résumé, so the assignments below fill resume.Contact in place.
    CContactInfo& c = resume.Contact;
    c.FirstName = u"Ann"_s;
    c.LastName = odd;
    c.City = u"Ames"_s;
    c.State = u"--"_s;
    c.Zip = u"50011"_s;
    c.Phone1 = u"515"_s;
    c.Phone2 = u"555"_s;
    c.Phone3 = u"0100"_s;
    c.PhoneType = u"Cell"_s;
    c.AltPhone3 = odd;
    c.Email = u"ann@example.com"_s;

    // Objective puts odd in a Title attribute and in an item. Summary has no items, Skills has an
    // empty item, Personal has an empty title, and Hobbies is not one of the standard keys.
    resume.Sections = {
        {u"Objective"_s, {odd, {u"Lead a ward"_s, odd}}},
        {u"Summary"_s, {u"Summary"_s, {}}},
        {u"Skills"_s, {u"Skills"_s, {u"Triage"_s, QString(), odd}}},
        {u"Personal"_s, {QString(), {u"Calm"_s}}},
        {u"References"_s, {u"References"_s, {u"On request"_s}}},
        {u"Hobbies"_s, {u"Hobbies"_s, {odd}}},
    };

    resume.Experience.Title = odd;
    // Aggregate order is start month and year, end month and year, Current, Profession, Position,
    // Company, City, State, Zip, Country, Duties. The first job is current with no end date and
    // has an empty duty. The second job has no profession and no duties.
    resume.Experience.Items = {
        {u"May"_s,
         u"2019"_s,
         QString(),
         QString(),
         true,
         u"Nurse"_s,
         u"Head nurse"_s,
         odd,
         u"Ames"_s,
         u"IA"_s,
         u"50011"_s,
         u"US"_s,
         {u"Triage"_s, odd, QString()}},
        {u"Jan"_s,
         u"2010"_s,
         u"Dec"_s,
         u"2018"_s,
         false,
         QString(),
         u"Aide"_s,
         u"Clinic"_s,
         QString(),
         QString(),
         QString(),
         odd,
         {}},
    };

    resume.Education.Title = u"Education"_s;
    // Fields are Year, Degree, School, City, State, Zip, Country. The first degree has a negative
    // year, so the round trip covers a sign; the second puts odd in School and leaves the place
    // fields empty.
    resume.Education.Items = {
        {-44, odd, u"State U"_s, u"Ames"_s, u"IA"_s, u"50011"_s, u"US"_s},
        {2008, u"BSc"_s, odd, QString(), QString(), QString(), QString()},
    };
    return resume;
}

QString WriteResume(const CResume& resume, std::optional<EResumeDesign> design = std::nullopt)
{
    // The writer appends into this string through SetOutput; the result is only compared after
    // Finish has run.
    QString text;
    CXmlVitaforgeDocWriter writer;
    writer.SetOutput(text);
    // Without a design nothing is written for it, which designRoundTrip relies on when it expects
    // Classic to match this output exactly.
    if (design)
        writer.WriteDesign(*design);
    writer.WriteProfession(resume.Profession);
    writer.WriteContactInfo(resume.Contact);
    writer.WriteListSections(resume.Sections);
    writer.WriteExperience(resume.Experience.Title, resume.Experience.Items);
    writer.WriteEducation(resume.Education.Title, resume.Education.Items);
    writer.Finish();
    return text;
}

// Parses text and reads every part in the document's order; false at the
// first failure.
bool ReadResume(const QString& text, CResume& resume)
{
    CXmlVitaforgeDocReader reader;
    // The && chain stops at the first read that fails, so later parts are left unread.
    return reader.Parse(text) && reader.ReadProfession(resume.Profession) &&
           reader.ReadContactInfo(resume.Contact) && reader.ReadListSections(resume.Sections) &&
           reader.ReadExperience(resume.Experience.Title, resume.Experience.Items) &&
           reader.ReadEducation(resume.Education.Title, resume.Education.Items);
}

// A hand-written template that uses the freedom the reader allows: root
// children and record fields out of order, duplicates, foreign children, a
// comment and a CDATA section among the sections. The failure rows below each
// break one thing in it.
const QString kHandWritten = uR"(<Resume>
  <Education Title="Schooling">
    <Item><School>State U</School><Degree>BSc</Degree><Year>1999</Year><City>Ames</City><State>IA</State><Zip>50011</Zip><Country>USA</Country></Item>
  </Education>
  <Summary Title="Old summary"><Item>old</Item></Summary>
  <Skills Title="Abilities">
    <Note>not an item</Note>
    <Item>  padded  </Item>
    <Item/>
    <Group><Item>nested</Item></Group>
    <item>lower case</item>
    <Item></Item>
    <Item>last</Item>
  </Skills>
  <!-- a comment is no section -->
  <![CDATA[nor is character data]]>
  <Experience Title="Work">
    <Item><Duties><Duty>Wash</Duty><Duty/></Duties><Country>US</Country><Zip>1</Zip><State>IA</State><City>Ames</City><Company>Clinic</Company><Position>Aide</Position><Profession>Carer</Profession><Profession>Cook</Profession><EndDateYear>2021</EndDateYear><EndDateMonth>June</EndDateMonth><Current>1</Current><StartDateYear>2019</StartDateYear><StartDateMonth>May</StartDateMonth></Item>
    <Item><StartDateMonth>July</StartDateMonth><StartDateYear>2021</StartDateYear><Current>0</Current><EndDateMonth>Aug</EndDateMonth><EndDateYear>2022</EndDateYear><Position>Chef</Position><Company>Diner</Company><City>Ames</City><State>IA</State><Zip>2</Zip><Country>CA</Country><Duties/></Item>
  </Experience>
  <Hobbies Title=""><Item>chess</Item></Hobbies>
  <ContactInfo>
    <Email>ann@example.com</Email><FirstName>Ann</FirstName><LastName>Lee</LastName><MiddleName>Q</MiddleName><City>Ames</City><State>IA</State><Zip>50011</Zip><Phone1>515</Phone1><Phone2>555</Phone2><Phone3>0100</Phone3><PhoneType>Cell</PhoneType><AltPhone1/><AltPhone2/><AltPhone3/><AltPhoneType>Home</AltPhoneType><FirstName>Second</FirstName>
  </ContactInfo>
  <Summary Title="New summary"><Item>new</Item></Summary>
  <Profession>  Nurse  </Profession>
</Resume>)"_s;

// kHandWritten with each pair (from, to) of edits applied; fails the test
// unless every from occurs exactly once, so that a row cannot go stale.
QString EditedTemplate(const QStringList& edits)
{
    QString text = kHandWritten;
    // Edits come in (from, to) pairs; a trailing unpaired entry is ignored, and an empty list
    // returns the template unchanged.
    for (qsizetype i = 0; i + 1 < edits.size(); i += 2)
    {
        // Counting happens on the text as edited so far, so a later pair may target something an
        // earlier pair produced or left alone.
        if (text.count(edits[i]) != 1)
        {
            // qFail records the failure but the caller keeps running; the empty text returned
            // makes the caller's Parse fail too, since Parse rejects empty input.
            QTest::qFail(qPrintable(u"edit target not found once: "_s + edits[i]), __FILE__,
                         __LINE__);
            return QString();
        }
        // The target occurs exactly once here, so replace changes just that occurrence.
        text.replace(edits[i], edits[i + 1]);
    }
    return text;
}

// Outputs filled with values no template gives, to show what a read touched.
CResume Prefilled()
{
    // Every part gets a value no edited template can yield. A read that fails yet writes anything
    // then differs from a fresh Prefilled().
    CResume resume;
    resume.Profession = u"kept"_s;
    resume.Contact.FirstName = u"kept"_s;
    resume.Contact.Email = u"kept@example.com"_s;
    resume.Sections = {{u"Kept"_s, {u"kept"_s, {u"kept item"_s}}}};
    CExperienceItem job;
    job.Position = u"kept"_s;
    resume.Experience = {u"kept"_s, {job}};
    CEducationItem degree;
    degree.Year = 1;
    degree.Degree = u"kept"_s;
    resume.Education = {u"kept"_s, {degree}};
    return resume;
}

// Performs only the one read named by part, on a reader that has already parsed its text.
bool ReadPart(CXmlVitaforgeDocReader& reader, EPart part, CResume& out)
{
    switch (part)
    {
    case EPart::Profession:
        return reader.ReadProfession(out.Profession);
    case EPart::Contact:
        return reader.ReadContactInfo(out.Contact);
    case EPart::ListSections:
        return reader.ReadListSections(out.Sections);
    case EPart::Experience:
        return reader.ReadExperience(out.Experience.Title, out.Experience.Items);
    case EPart::Education:
        return reader.ReadEducation(out.Education.Title, out.Education.Items);
    }
    // Reached only for a value outside the enumerators; keeps every path returning.
    return false;
}
} // namespace

// QTest pairs each slot with the slot of the same name ending in _data and runs it once per row
// that slot adds.
class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void writesExactText();
    void writeReplacesRootChildOfSameName_data();
    void writeReplacesRootChildOfSameName();
    void readsHandWrittenTemplate();
    void failedReadLeavesOutputsUntouched_data();
    void failedReadLeavesOutputsUntouched();
    void readsCurrentFlag_data();
    void readsCurrentFlag();
    void readsYear_data();
    void readsYear();
    void parseRejectsMalformedText_data();
    void parseRejectsMalformedText();
    void parseAcceptsMarkupAfterRoot();
    void designRoundTrip_data();
    void designRoundTrip();
    void designMissingOrUnknownIsClassic_data();
    void designMissingOrUnknownIsClassic();
};

void TestTemplateFile::roundTrip_data()
{
    QTest::addColumn<QString>("odd");

    QTest::newRow("plain") << u"plain"_s;
    QTest::newRow("empty") << QString();
    // Markup characters must be escaped both in element text and in Title attributes, or the
    // written file would not parse.
    QTest::newRow("entities") << u"Fish & Chips <b>\"quoted\"</b> 'single' >"_s;
    // Text that already looks escaped must be escaped again on write, so that it reads back
    // literally instead of as the characters it names.
    QTest::newRow("entity references as text") << u"&amp; &lt;x&gt; &#65; &quot"_s;
    QTest::newRow("backslashes") << u"C:\\Temp\\ \\\\server\\\"share\\' \\&amp; \\"_s;
    QTest::newRow("non-ASCII") << u"Zoë Ångström – 履歴書 😀"_s;
    // Items, titles and contact fields keep their spaces; only the profession is trimmed, and
    // SampleResume wraps it.
    QTest::newRow("surrounding spaces") << u"  padded  "_s;
    QTest::newRow("only spaces") << u"   "_s;
    // XML attribute normalization turns a raw line feed or tab in an attribute into a space, so
    // Title must be written in a form that reads back intact.
    QTest::newRow("embedded line feed and tab") << u"first\nsecond\tthird"_s;
    // Strings shaped like comments, CDATA, end tags and processing instructions must stay plain
    // text.
    QTest::newRow("markup lookalikes") << u"<!-- no --> <![CDATA[x]]> </Item> <?pi?>"_s;
}

void TestTemplateFile::roundTrip()
{
    QFETCH(QString, odd);
    const CResume written = SampleResume(odd);

    CResume read;
    QVERIFY(ReadResume(WriteResume(written), read));
    QCOMPARE(read.Profession, written.Profession);
    QVERIFY(read.Contact == written.Contact);
    // Sizes are compared first, so the per-key checks below also prove that the read added no
    // extra section.
    QCOMPARE(read.Sections.size(), written.Sections.size());
    for (const auto& [key, section] : written.Sections)
    {
        QVERIFY2(read.Sections.contains(key), qPrintable(key));
        QCOMPARE(read.Sections.at(key).Title, section.Title);
        QCOMPARE(read.Sections.at(key).Items, section.Items);
    }
    QCOMPARE(read.Experience.Title, written.Experience.Title);
    QVERIFY(read.Experience.Items == written.Experience.Items);
    QCOMPARE(read.Education.Title, written.Education.Title);
    QVERIFY(read.Education.Items == written.Education.Items);
}

void TestTemplateFile::writesExactText()
{
    // Leaves most contact fields empty to show that each one is still written, as a self-closing
    // element.
    CResume resume;
    resume.Profession = u"Nurse"_s;
    resume.Contact.FirstName = u"Ann"_s;
    resume.Contact.LastName = u"Lee"_s;
    resume.Contact.Email = u"a@b.c"_s;
    // Listed against the ordinal key order they are written in.
    resume.Sections = {
        {u"Summary"_s, {u"Profile"_s, {}}},
        {u"Skills"_s, {u"Skills"_s, {u"A & B"_s, QString()}}},
        {u"References"_s, {u"Refs"_s, {}}},
        {u"Personal"_s, {QString(), {u"Calm"_s}}},
        {u"Objective"_s, {u"Goal \"1\""_s, {u"Lead"_s}}},
    };
    resume.Experience = {u"Work"_s,
                         {{u"May"_s,
                           u"2020"_s,
                           QString(),
                           QString(),
                           true,
                           u"Nurse"_s,
                           u"Head"_s,
                           u"Clinic"_s,
                           QString(),
                           QString(),
                           QString(),
                           QString(),
                           {u"Care"_s}},
                          {u"Jan"_s,
                           u"2010"_s,
                           u"Dec"_s,
                           u"2019"_s,
                           false,
                           QString(),
                           u"Aide"_s,
                           QString(),
                           QString(),
                           QString(),
                           QString(),
                           u"US"_s,
                           {}}}};
    resume.Education = {
        u"School"_s, {{1999, u"BSc"_s, u"State U"_s, QString(), QString(), QString(), QString()}}};

    // Expected layout: a line break before the root, CRLF line ends, and tab indents. A space
    // comes before > or /> after a Title. An empty field is written self-closing, and so is a
    // section with no items. Current is written as 1 or 0, the year as a number, and quotes and
    // ampersands as entities.
    QCOMPARE(WriteResume(resume), u"\r\n<Resume>"
                                  u"\r\n\t<Profession>Nurse</Profession>"
                                  u"\r\n\t<ContactInfo>"
                                  u"\r\n\t\t<FirstName>Ann</FirstName>"
                                  u"\r\n\t\t<LastName>Lee</LastName>"
                                  u"\r\n\t\t<MiddleName/>"
                                  u"\r\n\t\t<City/>"
                                  u"\r\n\t\t<State/>"
                                  u"\r\n\t\t<Zip/>"
                                  u"\r\n\t\t<Phone1/>"
                                  u"\r\n\t\t<Phone2/>"
                                  u"\r\n\t\t<Phone3/>"
                                  u"\r\n\t\t<PhoneType/>"
                                  u"\r\n\t\t<AltPhone1/>"
                                  u"\r\n\t\t<AltPhone2/>"
                                  u"\r\n\t\t<AltPhone3/>"
                                  u"\r\n\t\t<AltPhoneType/>"
                                  u"\r\n\t\t<Email>a@b.c</Email>"
                                  u"\r\n\t</ContactInfo>"
                                  u"\r\n\t<Objective Title=\"Goal &quot;1&quot;\" >"
                                  u"\r\n\t\t<Item>Lead</Item>"
                                  u"\r\n\t</Objective>"
                                  u"\r\n\t<Personal Title=\"\" >"
                                  u"\r\n\t\t<Item>Calm</Item>"
                                  u"\r\n\t</Personal>"
                                  u"\r\n\t<References Title=\"Refs\" />"
                                  u"\r\n\t<Skills Title=\"Skills\" >"
                                  u"\r\n\t\t<Item>A &amp; B</Item>"
                                  u"\r\n\t\t<Item/>"
                                  u"\r\n\t</Skills>"
                                  u"\r\n\t<Summary Title=\"Profile\" />"
                                  u"\r\n\t<Experience Title=\"Work\" >"
                                  u"\r\n\t\t<Item>"
                                  u"\r\n\t\t\t<StartDateMonth>May</StartDateMonth>"
                                  u"\r\n\t\t\t<StartDateYear>2020</StartDateYear>"
                                  u"\r\n\t\t\t<Current>1</Current>"
                                  u"\r\n\t\t\t<EndDateMonth/>"
                                  u"\r\n\t\t\t<EndDateYear/>"
                                  u"\r\n\t\t\t<Profession>Nurse</Profession>"
                                  u"\r\n\t\t\t<Position>Head</Position>"
                                  u"\r\n\t\t\t<Company>Clinic</Company>"
                                  u"\r\n\t\t\t<City/>"
                                  u"\r\n\t\t\t<State/>"
                                  u"\r\n\t\t\t<Zip/>"
                                  u"\r\n\t\t\t<Country/>"
                                  u"\r\n\t\t\t<Duties>"
                                  u"\r\n\t\t\t\t<Duty>Care</Duty>"
                                  u"\r\n\t\t\t</Duties>"
                                  u"\r\n\t\t</Item>"
                                  u"\r\n\t\t<Item>"
                                  u"\r\n\t\t\t<StartDateMonth>Jan</StartDateMonth>"
                                  u"\r\n\t\t\t<StartDateYear>2010</StartDateYear>"
                                  u"\r\n\t\t\t<Current>0</Current>"
                                  u"\r\n\t\t\t<EndDateMonth>Dec</EndDateMonth>"
                                  u"\r\n\t\t\t<EndDateYear>2019</EndDateYear>"
                                  u"\r\n\t\t\t<Profession/>"
                                  u"\r\n\t\t\t<Position>Aide</Position>"
                                  u"\r\n\t\t\t<Company/>"
                                  u"\r\n\t\t\t<City/>"
                                  u"\r\n\t\t\t<State/>"
                                  u"\r\n\t\t\t<Zip/>"
                                  u"\r\n\t\t\t<Country>US</Country>"
                                  u"\r\n\t\t\t<Duties/>"
                                  u"\r\n\t\t</Item>"
                                  u"\r\n\t</Experience>"
                                  u"\r\n\t<Education Title=\"School\" >"
                                  u"\r\n\t\t<Item>"
                                  u"\r\n\t\t\t<Year>1999</Year>"
                                  u"\r\n\t\t\t<Degree>BSc</Degree>"
                                  u"\r\n\t\t\t<School>State U</School>"
                                  u"\r\n\t\t\t<City/>"
                                  u"\r\n\t\t\t<State/>"
                                  u"\r\n\t\t\t<Zip/>"
                                  u"\r\n\t\t\t<Country/>"
                                  u"\r\n\t\t</Item>"
                                  u"\r\n\t</Education>"
                                  u"\r\n</Resume>"_s);
}

// Each row writes the profession, then the maps in turn; a section replaces
// the root child of its name wherever it stood and goes to the end.
void TestTemplateFile::writeReplacesRootChildOfSameName_data()
{
    QTest::addColumn<QList<CListSectionMap>>("maps");
    QTest::addColumn<QString>("text");

    // The first map writes Skills, then Summary, in key order. The second map's Skills drops the
    // old one and is appended after Summary.
    QTest::newRow("same key written twice")
        << QList<CListSectionMap>{{{u"Skills"_s, {u"Old"_s, {u"a"_s}}},
                                   {u"Summary"_s, {u"Sum"_s, {}}}},
                                  {{u"Skills"_s, {u"New"_s, {u"b"_s}}}}}
        << u"\r\n<Resume>\r\n\t<Profession>Nurse</Profession>\r\n\t<Summary Title=\"Sum\" />"
           u"\r\n\t<Skills Title=\"New\" >\r\n\t\t<Item>b</Item>\r\n\t</Skills>\r\n</Resume>"_s;
    // A section keyed Profession replaces the element WriteProfession wrote earlier; this is why
    // the test writes the profession first.
    QTest::newRow("key of an element written before")
        << QList<CListSectionMap>{{{u"Profession"_s, {u"T"_s, {u"x"_s}}}}}
        << u"\r\n<Resume>\r\n\t<Profession Title=\"T\" >\r\n\t\t<Item>x</Item>"
           u"\r\n\t</Profession>\r\n</Resume>"_s;
}

void TestTemplateFile::writeReplacesRootChildOfSameName()
{
    QFETCH(QList<CListSectionMap>, maps);
    QFETCH(QString, text);

    QString out;
    CXmlVitaforgeDocWriter writer;
    writer.SetOutput(out);
    // Written first so the rows have an earlier root child to replace.
    writer.WriteProfession(u"Nurse"_s);
    for (const CListSectionMap& map : maps)
        writer.WriteListSections(map);
    writer.Finish();
    QCOMPARE(out, text);
}

void TestTemplateFile::readsHandWrittenTemplate()
{
    CResume read;
    QVERIFY(ReadResume(kHandWritten, read));

    // Trimmed; the Profession elements inside the experience items are not the
    // root's.
    QCOMPARE(read.Profession, u"Nurse"_s);

    // Fields in any order, the first FirstName counts.
    CContactInfo contact;
    contact.FirstName = u"Ann"_s;
    contact.LastName = u"Lee"_s;
    contact.MiddleName = u"Q"_s;
    contact.City = u"Ames"_s;
    contact.State = u"IA"_s;
    contact.Zip = u"50011"_s;
    contact.Phone1 = u"515"_s;
    contact.Phone2 = u"555"_s;
    contact.Phone3 = u"0100"_s;
    contact.PhoneType = u"Cell"_s;
    contact.AltPhoneType = u"Home"_s;
    contact.Email = u"ann@example.com"_s;
    // QString treats null and empty as equal, so the fields left default here match the empty
    // AltPhone elements.
    QVERIFY(read.Contact == contact);

    // The later Summary replaces the earlier one; Skills keeps its items as
    // they stand, empty ones included, and ignores other children; an empty
    // Title is a title; the comment and the CDATA section are no sections.
    QCOMPARE(read.Sections.size(), size_t(3));
    // Only Summary, Skills and Hobbies count; Profession, ContactInfo, Experience and Education
    // are known root children, not list sections.
    QCOMPARE(read.Sections[u"Summary"_s].Title, u"New summary"_s);
    QCOMPARE(read.Sections[u"Summary"_s].Items, QStringList{u"new"_s});
    QCOMPARE(read.Sections[u"Skills"_s].Title, u"Abilities"_s);
    // The lower-case item and the Item nested in Group are skipped, so names match
    // case-sensitively and only direct children count; the two empty items read as empty strings.
    QCOMPARE(read.Sections[u"Skills"_s].Items,
             (QStringList{u"  padded  "_s, QString(), QString(), u"last"_s}));
    QVERIFY(read.Sections[u"Hobbies"_s].Title.isEmpty());
    QCOMPARE(read.Sections[u"Hobbies"_s].Items, QStringList{u"chess"_s});

    // The first of several Profession children counts; a missing one reads as
    // empty.
    QCOMPARE(read.Experience.Title, u"Work"_s);
    // The first job has Current 1 and an end date, and both are read as given; its Zip is the text
    // 1 and its empty Duty element becomes an empty duty.
    const QList<CExperienceItem> jobs{
        {u"May"_s,
         u"2019"_s,
         u"June"_s,
         u"2021"_s,
         true,
         u"Carer"_s,
         u"Aide"_s,
         u"Clinic"_s,
         u"Ames"_s,
         u"IA"_s,
         u"1"_s,
         u"US"_s,
         {u"Wash"_s, QString()}},
        {u"July"_s,
         u"2021"_s,
         u"Aug"_s,
         u"2022"_s,
         false,
         QString(),
         u"Chef"_s,
         u"Diner"_s,
         u"Ames"_s,
         u"IA"_s,
         u"2"_s,
         u"CA"_s,
         {}},
    };
    QVERIFY(read.Experience.Items == jobs);

    QCOMPARE(read.Education.Title, u"Schooling"_s);
    // Read regardless of field order; the year is parsed from the text 1999.
    const QList<CEducationItem> degrees{
        {1999, u"BSc"_s, u"State U"_s, u"Ames"_s, u"IA"_s, u"50011"_s, u"USA"_s}};
    QVERIFY(read.Education.Items == degrees);
}

// Each row breaks one thing in kHandWritten (pairs of from, to) and names the
// read that must then fail.
void TestTemplateFile::failedReadLeavesOutputsUntouched_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<EPart>("part");

    // This exact text occurs once in kHandWritten; the experience items' Profession elements hold
    // other text.
    const QString profession = u"<Profession>  Nurse  </Profession>"_s;
    // Replacing with an empty string deletes the element.
    QTest::newRow("profession missing") << QStringList{profession, QString()} << EPart::Profession;
    // The profession is trimmed before it is checked, so whitespace alone counts as none.
    QTest::newRow("profession only spaces")
        << QStringList{profession, u"<Profession>   </Profession>"_s} << EPart::Profession;
    QTest::newRow("profession only tab and line feed")
        << QStringList{profession, u"<Profession>\t\n</Profession>"_s} << EPart::Profession;
    QTest::newRow("profession empty element")
        << QStringList{profession, u"<Profession/>"_s} << EPart::Profession;
    // Element names match case-sensitively, so a lower-case root child is treated as a section
    // without a Title, and the profession counts as missing.
    QTest::newRow("profession in lower case")
        << QStringList{profession, u"<profession>  Nurse  </profession>"_s} << EPart::Profession;

    // Every contact field must be present, even when its text would be empty.
    QTest::newRow("contact without MiddleName")
        << QStringList{u"<MiddleName>Q</MiddleName>"_s, QString()} << EPart::Contact;
    QTest::newRow("contact without Email")
        << QStringList{u"<Email>ann@example.com</Email>"_s, QString()} << EPart::Contact;
    QTest::newRow("contact field in other case")
        << QStringList{u"<AltPhoneType>Home</AltPhoneType>"_s,
                       u"<AltPhonetype>Home</AltPhonetype>"_s}
        << EPart::Contact;
    // Both the start and end tags are renamed, so the text stays well formed and Parse still
    // succeeds.
    QTest::newRow("contact element missing")
        << QStringList{u"<ContactInfo>"_s, u"<Contact>"_s, u"</ContactInfo>"_s, u"</Contact>"_s}
        << EPart::Contact;

    // Both standard and unknown sections need a Title attribute, even an empty one.
    QTest::newRow("standard section without Title")
        << QStringList{u"<Skills Title=\"Abilities\">"_s, u"<Skills>"_s} << EPart::ListSections;
    QTest::newRow("unknown section without Title")
        << QStringList{u"<Hobbies Title=\"\">"_s, u"<Hobbies>"_s} << EPart::ListSections;
    QTest::newRow("Title attribute in lower case")
        << QStringList{u"<Hobbies Title=\"\">"_s, u"<Hobbies title=\"\">"_s} << EPart::ListSections;
    // The later duplicate replaces the earlier Summary, so its missing Title fails the read even
    // though the first Summary had one.
    QTest::newRow("later duplicate section without Title")
        << QStringList{u"<Summary Title=\"New summary\">"_s, u"<Summary>"_s} << EPart::ListSections;

    // Renaming leaves a Jobs section with a Title, so only the experience read fails.
    QTest::newRow("experience missing")
        << QStringList{u"<Experience Title"_s, u"<Jobs Title"_s, u"</Experience>"_s, u"</Jobs>"_s}
        << EPart::Experience;
    QTest::newRow("experience without Title")
        << QStringList{u"<Experience Title=\"Work\">"_s, u"<Experience>"_s} << EPart::Experience;
    // Only the second job has a self-closing Duties, so only that job loses the field; every job
    // needs every field.
    QTest::newRow("second job without Duties")
        << QStringList{u"<Duties/>"_s, QString()} << EPart::Experience;
    QTest::newRow("second job without Current")
        << QStringList{u"<Current>0</Current>"_s, QString()} << EPart::Experience;
    QTest::newRow("second job without StartDateMonth")
        << QStringList{u"<StartDateMonth>July</StartDateMonth>"_s, QString()} << EPart::Experience;
    QTest::newRow("second job without EndDateYear")
        << QStringList{u"<EndDateYear>2022</EndDateYear>"_s, QString()} << EPart::Experience;
    QTest::newRow("second job without Country")
        << QStringList{u"<Country>CA</Country>"_s, QString()} << EPart::Experience;
    // Aide is the first job's position; the second job's is Chef.
    QTest::newRow("first job without Position")
        << QStringList{u"<Position>Aide</Position>"_s, QString()} << EPart::Experience;

    QTest::newRow("education missing") << QStringList{u"<Education Title"_s, u"<Schools Title"_s,
                                                      u"</Education>"_s, u"</Schools>"_s}
                                       << EPart::Education;
    QTest::newRow("education without Title")
        << QStringList{u"<Education Title=\"Schooling\">"_s, u"<Education>"_s} << EPart::Education;
    QTest::newRow("degree without Year")
        << QStringList{u"<Year>1999</Year>"_s, QString()} << EPart::Education;
    QTest::newRow("degree with Year in lower case")
        << QStringList{u"<Year>1999</Year>"_s, u"<year>1999</year>"_s} << EPart::Education;
    QTest::newRow("degree without Degree")
        << QStringList{u"<Degree>BSc</Degree>"_s, QString()} << EPart::Education;
    // The only Country holding USA is the degree's; the contact info has no Country field.
    QTest::newRow("degree without Country")
        << QStringList{u"<Country>USA</Country>"_s, QString()} << EPart::Education;
}

void TestTemplateFile::failedReadLeavesOutputsUntouched()
{
    QFETCH(QStringList, edits);
    QFETCH(EPart, part);

    const QString text = EditedTemplate(edits);
    CXmlVitaforgeDocReader reader;
    // Parse must still succeed; the failure has to come from the named read alone.
    QVERIFY(reader.Parse(text));
    CResume out = Prefilled();
    // Only the named part is read, yet every part is compared below.
    QVERIFY(!ReadPart(reader, part, out));

    // A fresh copy for comparison, so any write into out during the failed read, even a partial
    // one, shows up.
    const CResume kept = Prefilled();
    QCOMPARE(out.Profession, kept.Profession);
    QVERIFY(out.Contact == kept.Contact);
    QVERIFY(out.Sections == kept.Sections);
    QVERIFY(out.Experience == kept.Experience);
    QVERIFY(out.Education == kept.Education);
}

void TestTemplateFile::readsCurrentFlag_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("current");

    // Only the exact text 0 reads as false; empty, padded, repeated or worded values all read as
    // true.
    QTest::newRow("0") << u"<Current>0</Current>"_s << false;
    QTest::newRow("1") << u"<Current>1</Current>"_s << true;
    QTest::newRow("empty text") << u"<Current></Current>"_s << true;
    QTest::newRow("empty element") << u"<Current/>"_s << true;
    QTest::newRow("0 after a space") << u"<Current> 0</Current>"_s << true;
    QTest::newRow("0 before a space") << u"<Current>0 </Current>"_s << true;
    QTest::newRow("00") << u"<Current>00</Current>"_s << true;
    QTest::newRow("false") << u"<Current>false</Current>"_s << true;
}

// Replaces the first job's Current, which is "1" in kHandWritten.
void TestTemplateFile::readsCurrentFlag()
{
    QFETCH(QString, element);
    QFETCH(bool, current);

    CXmlVitaforgeDocReader reader;
    // The second job's Current is 0 and is left as it is.
    QVERIFY(reader.Parse(EditedTemplate({u"<Current>1</Current>"_s, element})));
    QString title;
    QList<CExperienceItem> jobs;
    QVERIFY(reader.ReadExperience(title, jobs));
    QCOMPARE(jobs.size(), 2);
    QCOMPARE(jobs[0].Current, current);
    // The second job stays false, which shows that the edit changed just the first.
    QCOMPARE(jobs[1].Current, false);
}

void TestTemplateFile::readsYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("year");
    QTest::addColumn<QString>("written");

    // Leading whitespace is skipped, one optional sign is taken, then decimal digits up to the
    // first other character; with no digits the year is 0.
    QTest::newRow("digits then letters") << u"1999abc"_s << 1999 << u"1999"_s;
    QTest::newRow("no digits") << u"abc"_s << 0 << u"0"_s;
    QTest::newRow("empty") << QString() << 0 << u"0"_s;
    QTest::newRow("space and minus") << u" -12"_s << -12 << u"-12"_s;
    QTest::newRow("tab and line feed first") << u"\t\n7"_s << 7 << u"7"_s;
    QTest::newRow("plus sign") << u"+2001"_s << 2001 << u"2001"_s;
    QTest::newRow("leading zeros") << u"0042"_s << 42 << u"42"_s;
    QTest::newRow("sign alone") << u"-"_s << 0 << u"0"_s;
    QTest::newRow("space after sign") << u"- 5"_s << 0 << u"0"_s;
    QTest::newRow("two signs") << u"+-5"_s << 0 << u"0"_s;
    QTest::newRow("stops at point") << u"2001.9"_s << 2001 << u"2001"_s;
    // Full-width digits are not taken as digits, so the year is 0.
    QTest::newRow("full-width digits") << u"１９９９"_s << 0 << u"0"_s;
    QTest::newRow("largest") << u"2147483647"_s << 2147483647 << u"2147483647"_s;
    // Spelled as -2147483647 - 1 because the literal 2147483648 does not fit in int, so writing
    // its negation directly would not give a qint32 constant.
    QTest::newRow("smallest") << u"-2147483648"_s << qint32(-2147483647 - 1) << u"-2147483648"_s;
    QTest::newRow("too large is clamped")
        << u"99999999999999999999"_s << 2147483647 << u"2147483647"_s;
    // This value is 2^64 + 1; an accumulator that wrapped at 64 bits would give 1, but the read
    // clamps to the largest qint32.
    QTest::newRow("wraps around 64 bits if not clamped")
        << u"18446744073709551617"_s << 2147483647 << u"2147483647"_s;
    QTest::newRow("too small is clamped")
        << u"-2147483649"_s << qint32(-2147483647 - 1) << u"-2147483648"_s;
}

// Reads the year from a template, then writes the degree back.
void TestTemplateFile::readsYear()
{
    QFETCH(QString, text);
    QFETCH(qint32, year);
    QFETCH(QString, written);

    CXmlVitaforgeDocReader reader;
    // Replaces the degree's Year with the row's text; this Year text occurs once in kHandWritten.
    QVERIFY(
        reader.Parse(EditedTemplate({u"<Year>1999</Year>"_s, u"<Year>"_s + text + u"</Year>"_s})));
    QString title;
    QList<CEducationItem> degrees;
    QVERIFY(reader.ReadEducation(title, degrees));
    QCOMPARE(degrees.size(), 1);
    QCOMPARE(degrees[0].Year, year);

    QString out;
    CXmlVitaforgeDocWriter writer;
    writer.SetOutput(out);
    // Writes the read title and degree back, so the year's stored value is shown as the writer
    // formats it.
    writer.WriteEducation(title, degrees);
    writer.Finish();
    // The tab before and the CRLF after anchor the match to the whole Year line, so 2147483647
    // cannot match inside a longer number.
    QVERIFY2(out.contains(u"\t<Year>"_s + written + u"</Year>\r\n"_s), qPrintable(out));
}

void TestTemplateFile::parseRejectsMalformedText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("no element") << u"Nurse"_s;
    QTest::newRow("mismatched end tag") << u"<Resume><Profession>Nurse</Prof></Resume>"_s;
    QTest::newRow("unclosed comment") << u"<Resume><!-- note</Resume>"_s;
    // Only what a file the program wrote ends with may follow the root.
    QTest::newRow("element after the root")
        << u"<Resume><Profession>Nurse</Profession></Resume>\n<Resume/>"_s;
    QTest::newRow("text after the root")
        << u"<Resume><Profession>Nurse</Profession></Resume>\n\nleft over"_s;
    // Even markup allowed after the root must be complete.
    QTest::newRow("unclosed comment after the root")
        << u"<Resume><Profession>Nurse</Profession></Resume><!-- cut"_s;
}

void TestTemplateFile::parseRejectsMalformedText()
{
    QFETCH(QString, text);
    CXmlVitaforgeDocReader reader;
    QVERIFY(!reader.Parse(text));
    // A failed Parse also records a fault kind other than None.
    QVERIFY(reader.m_fault.kind != CXmlFileFault::EKind::None);
}

void TestTemplateFile::parseAcceptsMarkupAfterRoot()
{
    CXmlVitaforgeDocReader reader;
    // Accepts an XML declaration before the root, and a line break, a comment and a processing
    // instruction after it.
    QVERIFY(reader.Parse(u"<?xml version=\"1.0\"?><Resume><Profession>Nurse</Profession>"
                         u"</Resume>\r\n<!-- saved -->\n<?pi x?>\n"_s));
    QString strProfession;
    QVERIFY(reader.ReadProfession(strProfession));
    QCOMPARE(strProfession, u"Nurse"_s);
}

void TestTemplateFile::designRoundTrip_data()
{
    QTest::addColumn<EResumeDesign>("design");
    // One row per design, named by DesignName.
    for (const EResumeDesign design : AllResumeDesigns())
        QTest::newRow(qPrintable(DesignName(design))) << design;
}

// Each design reads back as written. It is an attribute of the root, which
// the list-section rule (every unknown child of the root is a section, and
// one without a Title fails the template), shared with the readers from
// before there were designs, never sees: the same sections read back.
// Classic is written as those readers' files were, without the attribute.
void TestTemplateFile::designRoundTrip()
{
    QFETCH(EResumeDesign, design);
    const CResume written = SampleResume(u"plain"_s);
    const QString text = WriteResume(written, design);
    // Classic adds nothing, so its text equals the one written without a design.
    if (design == EResumeDesign::Classic)
        QCOMPARE(text, WriteResume(written));
    else
        QVERIFY2(text.startsWith(u"\r\n<Resume Design=\""_s + DesignName(design) + u'"'),
                 qPrintable(text.left(80)));

    CXmlVitaforgeDocReader reader;
    QVERIFY(reader.Parse(text));
    // The design is read after Parse and before the other parts; ReadResume then parses the same
    // text again with its own reader.
    QCOMPARE(reader.ReadDesign(), design);
    CResume read;
    QVERIFY(ReadResume(text, read));
    // Compared whole, so the attribute must not turn into an extra section.
    QVERIFY(read.Sections == written.Sections);
}

// Each row edits the root element of kHandWritten (none: as it is).
void TestTemplateFile::designMissingOrUnknownIsClassic_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<EResumeDesign>("design");
    const QString root = u"<Resume>"_s;
    // An empty edit list leaves kHandWritten as it is, with no Design attribute.
    QTest::newRow("no attribute") << QStringList() << EResumeDesign::Classic;
    QTest::newRow("unknown name") << QStringList{root, u"<Resume Design=\"Baroque\">"_s}
                                  << EResumeDesign::Classic;
    QTest::newRow("empty name") << QStringList{root, u"<Resume Design=\"\">"_s}
                                << EResumeDesign::Classic;
    // The attribute name matches case-sensitively, so design is ignored.
    QTest::newRow("attribute name in lower case")
        << QStringList{root, u"<Resume design=\"Modern\">"_s} << EResumeDesign::Classic;
    // A Design child is read as a list section; it is given a Title so that ReadResume still
    // succeeds.
    QTest::newRow("a child, not an attribute")
        << QStringList{root, u"<Resume><Design Title=\"\">Modern</Design>"_s}
        << EResumeDesign::Classic;
    // The value matches a design name case-insensitively and after trimming, as this row and the
    // next show.
    QTest::newRow("design name in another case")
        << QStringList{root, u"<Resume Design=\"eLEGANT\">"_s} << EResumeDesign::Elegant;
    QTest::newRow("design name between blanks")
        << QStringList{root, u"<Resume Design=\" Compact \">"_s} << EResumeDesign::Compact;
}

// No design, or one this program does not know, is no error: the template
// reads whole, in Classic.
void TestTemplateFile::designMissingOrUnknownIsClassic()
{
    QFETCH(QStringList, edits);
    QFETCH(EResumeDesign, design);
    const QString text = EditedTemplate(edits);
    CXmlVitaforgeDocReader reader;
    QVERIFY(reader.Parse(text));
    QCOMPARE(reader.ReadDesign(), design);
    CResume read;
    QVERIFY(ReadResume(text, read));
    // Reading the profession confirms that the rest of the template read normally.
    QCOMPARE(read.Profession, u"Nurse"_s);
}

// Builds a main that runs the tests without a GUI application; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTemplateFile)
#include "tst_templatefile.moc"
