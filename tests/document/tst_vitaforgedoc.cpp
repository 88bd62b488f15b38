/*
 * Tests the résumé document CVitaforgeDoc: starting a new résumé by asking for a profession and
 * loading its suggestions from a profession library, opening and saving template files, and
 * keeping each résumé's design. Each test first builds a CDocumentFixture, whose fake UI answers
 * the profession prompt from the m_professions queue and records every message shown. Failure
 * tests copy the document's members into a snapshot before the call and compare after it, and they
 * count DocumentReset signals, so a failed new or open must leave the résumé as it was and signal
 * nothing. Save tests read the written bytes back and compare a second save byte for byte with the
 * first.
 */
#include "DocumentFixture.h"
#include "FileSizeLimit.h"
#include "document/NewResumeDesign.h"
#include "document/TemplateText.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "professions/StartupLibrary.h"
#include "professions/XmlProfessionsWriter.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each _data slot feeds rows to the test slot of the same name. The tests read and write the
// document's m_ members directly, and FillResume does the same.
class TestVitaforgeDoc : public QObject
{
    Q_OBJECT

private slots:
    void newAsksForProfessionAndLoadsSuggestions();
    void firstResumeReadsTheStartupParse_data();
    void firstResumeReadsTheStartupParse();
    void failedNewKeepsResume_data();
    void failedNewKeepsResume();
    void saveOfUnvisitedPagesStoresEmptySections();
    void pagesComeBeforeDocument();
    void savedResumeOpensTheSame();
    void failedOpenKeepsResume_data();
    void failedOpenKeepsResume();
    void jobsWithoutProfessionTakeResumes();
    void readsAnyLineEnds_data();
    void readsAnyLineEnds();
    void carriageReturnsInTextSaveStably();
    void opensManyItems();
    void failedSaveKeepsFileAndFlag();
    void newResumeTakesDesignFromSettings_data();
    void newResumeTakesDesignFromSettings();
    void openedResumeKeepsItsDesign_data();
    void openedResumeKeepsItsDesign();
    void designChangeMarksModified();

private:
    // Fills every part that CSnapshot compares with non-empty values, sets a design and marks the
    // document modified, so that failure tests can see whether anything was reset.
    static void FillResume(CVitaforgeDoc& doc);
};

namespace
{
// Returns the keys in the order the map iterates; the save test expects that order to be sorted by
// key.
QStringList Keys(const CListSectionMap& sections)
{
    QStringList keys;
    for (const auto& entry : sections)
        keys.append(entry.first);
    return keys;
}

// The members a failed new or open must not touch.
struct CSnapshot
{
    // Copies by value every member that a new or an open could change, so comparing the snapshot
    // taken before with one taken after catches even a partial update.
    explicit CSnapshot(const CVitaforgeDoc& doc)
        : contact(doc.m_contact), profession(doc.m_profession), lists(doc.m_listSections),
          education(doc.m_education), experience(doc.m_experience), suggestions(doc.m_suggestions),
          design(doc.GetDesign()), bModified(doc.IsModified())
    {
    }
    // The defaulted equality compares every field, so each field type must be equality-comparable.
    bool operator==(const CSnapshot&) const = default;

    CContactInfo contact;
    QString profession;
    CListSectionMap lists;
    CEducationSection education;
    CExperienceSection experience;
    CSuggestionMap suggestions;
    EResumeDesign design;
    // A failed new or open must also leave the modified flag unchanged.
    bool bModified;
};

// Builds a complete template text with every ContactInfo element present, even when empty, a
// titled Skills section and an Experience section that holds strJobs. The failed-open rows each
// change this text in one place, so every row breaks a single rule.
QString Template(const QString& strProfession, const QString& strJobs = QString())
{
    return u"<Resume><Profession>"_s + strProfession +
           u"</Profession><ContactInfo><FirstName>Ann</FirstName><LastName/><MiddleName/>"
           u"<City/><State/><Zip/><Phone1/><Phone2/><Phone3/><PhoneType/><AltPhone1/>"
           u"<AltPhone2/><AltPhone3/><AltPhoneType/><Email/></ContactInfo>"
           u"<Skills Title=\"Skills\"><Item>Triage</Item></Skills>"
           u"<Experience Title=\"Work\">"_s +
           strJobs + u"</Experience><Education Title=\"\"/></Resume>"_s;
}

// One experience item with Current set and every other element empty; the caller passes the whole
// profession element, so it can be absent, blank or padded.
QString Job(const QString& strProfessionElement)
{
    return u"<Item><StartDateMonth/><StartDateYear/><Current>1</Current><EndDateMonth/>"
           u"<EndDateYear/>"_s +
           strProfessionElement +
           u"<Position/><Company/><City/><State/><Zip/><Country/><Duties/></Item>"_s;
}
} // namespace

void TestVitaforgeDoc::FillResume(CVitaforgeDoc& doc)
{
    doc.m_profession = u"Registered Nurse"_s;
    doc.m_contact.FirstName = u"Ann"_s;
    doc.m_contact.Email = u"ann@example.org"_s;
    // A newline inside a text, which must survive a save and a reopen.
    doc.m_contact.City = u"Two\nlines"_s;
    // The ampersand has to be escaped on write and restored on read.
    doc.m_listSections[u"Skills"_s] = {u"Core Skills"_s, {u"Triage"_s, u"IV & wound care"_s}};
    // Hobbies is a key of its own; savedResumeOpensTheSame checks that it is kept.
    doc.m_listSections[u"Hobbies"_s] = {u"Pastimes"_s, {u"Chess"_s}};
    doc.m_education = {u"Education"_s, {{2010, u"BSN"_s, u"State U"_s, {}, {}, {}, {}}}};
    // The duties include a backslash, which must come back unchanged.
    doc.m_experience = {u"Work"_s,
                        {{u"May"_s,
                          u"2011"_s,
                          {},
                          {},
                          true,
                          u"Registered Nurse"_s,
                          u"Charge Nurse"_s,
                          u"City Hospital"_s,
                          {},
                          {},
                          {},
                          {},
                          {u"Led a team of 6"_s, u"C:\\charts"_s}}}};
    // The design is set before SetModifiedFlag, so the flag ends up on whatever SetDesign does to
    // it.
    doc.SetDesign(EResumeDesign::Elegant);
    doc.SetModifiedFlag();
}

void TestVitaforgeDoc::firstResumeReadsTheStartupParse_data()
{
    // With false the library file stays as start-up parsed it; with true the writer adds Triage
    // under Registered Nurse's Skills afterwards, so only a fresh read of the file can see it.
    QTest::addColumn<bool>("libraryChanges");
    QTest::newRow("library as start-up read it") << false;
    QTest::newRow("library saved since") << true;
}

// Start-up keeps the library it parsed for the first résumé, which releases
// it; a library saved in between is read anew, not from the stale tree.
void TestVitaforgeDoc::firstResumeReadsTheStartupParse()
{
    QFETCH(bool, libraryChanges);
    CDocumentFixture fixture;
    const QString strLibrary = fixture.Path(u"library.xml"_s);
    // The small fixture library is copied into the fixture folder, because the true row writes to
    // that copy.
    QVERIFY(TryWriteFileBytes(strLibrary, ReadFileBytes(FixturePath(u"library-small.xml"_s))));
    fixture.UseLibrary(strLibrary);
    // Settings are loaded as at start-up, after the library path has been set and before the
    // library may change.
    QVERIFY(CSettings::Instance().Load(true));
    if (libraryChanges)
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(strLibrary, false));
        QVERIFY(writer.AddItem(u"Registered Nurse"_s, u"Skills"_s, u"Triage"_s));
        QVERIFY(writer.Close());
    }
    // The fake UI answers the profession prompt with this name.
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeDoc doc;
    QVERIFY(doc.OnNewDocument());
    // Triage is among the suggestions exactly when the library was read again after the write.
    QCOMPARE(doc.m_suggestions[u"Skills"_s].contains(u"Triage"_s), libraryChanges);
    QVERIFY(!StartupLibrary::Take(strLibrary)); // released with the first résumé
}

void TestVitaforgeDoc::newAsksForProfessionAndLoadsSuggestions()
{
    CDocumentFixture fixture;
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeDoc doc;
    FillResume(doc);
    // Counts DocumentReset so that a successful new must emit it exactly once.
    QSignalSpy reset(&doc, &CVitaforgeDoc::DocumentReset);

    QVERIFY(doc.OnNewDocument());
    // The prompt was offered once, listing the library's professions in this order.
    QCOMPARE(fixture.m_ui.m_professionOffers,
             (QList<QStringList>{{u"Registered Nurse"_s, u"Software Developer"_s}}));
    QCOMPARE(doc.GetProfession(), u"Registered Nurse"_s);
    // These come from the fixture library for Registered Nurse; the blank reference item is kept
    // as it stands.
    const CSuggestionMap expected{
        {u"Objective"_s, {u"To provide compassionate patient care."_s}},
        {u"References"_s, {u"Available upon request."_s, u"   "_s}},
        {u"Skills"_s, {u"Wound care"_s, u"Patient & family education"_s}},
    };
    QVERIFY(doc.m_suggestions == expected);
    // Everything FillResume set is cleared by the new résumé.
    QCOMPARE(doc.m_contact, CContactInfo());
    QVERIFY(doc.m_listSections.empty());
    QCOMPARE(doc.m_education, CEducationSection());
    QCOMPARE(doc.m_experience, CExperienceSection());
    // The new résumé starts unmodified, although the one before it was modified.
    QVERIFY(!doc.IsModified());
    QCOMPARE(reset.count(), 1);
    QVERIFY(fixture.m_ui.m_messages.isEmpty());
}

// Each row: the library, the profession chosen (none: cancelled) and the
// message shown.
void TestVitaforgeDoc::failedNewKeepsResume_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("messages");
    // The null choice is queued as std::nullopt below, which the fake UI takes as a cancelled
    // prompt; no message is shown.
    QTest::newRow("choice cancelled") << u"library-small.xml"_s << QString() << QList<int>{};
    QTest::newRow("library missing")
        << u"missing.xml"_s << u"Registered Nurse"_s << QList<int>{IDS_DATABASE_NOT_FOUND};
    // As the row name says, this library holds a profession without a name, and choosing Cook must
    // report the library as corrupted.
    QTest::newRow("profession without name")
        << u"library-nameless.xml"_s << u"Cook"_s << QList<int>{IDS_DATABASE_CORRUPTED};
    // Registered Nurse opens from this same library in other tests; only choosing Software
    // Developer reaches the section without a name.
    QTest::newRow("section without name")
        << u"library-small.xml"_s << u"Software Developer"_s << QList<int>{IDS_DATABASE_CORRUPTED};
}

void TestVitaforgeDoc::failedNewKeepsResume()
{
    QFETCH(QString, library);
    QFETCH(QString, choice);
    QFETCH(QList<int>, messages);
    // The fixture is told which library file to use for this row.
    CDocumentFixture fixture(library);
    fixture.m_ui.m_professions.push_back(choice.isEmpty() ? std::nullopt
                                                          : std::optional<QString>(choice));
    CVitaforgeDoc doc;
    FillResume(doc);
    const CSnapshot before(doc);
    QSignalSpy reset(&doc, &CVitaforgeDoc::DocumentReset);

    // The failed new must change no member of the snapshot, show exactly the listed messages and
    // emit no reset.
    QVERIFY(!doc.OnNewDocument());
    QVERIFY(CSnapshot(doc) == before);
    QCOMPARE(fixture.m_ui.MessageIds(), messages);
    QCOMPARE(reset.count(), 0);
}

// A section whose page was never shown and that the résumé does not hold is
// saved empty; all five come out in key order.
void TestVitaforgeDoc::saveOfUnvisitedPagesStoresEmptySections()
{
    CDocumentFixture fixture;
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeDoc doc;
    QVERIFY(doc.OnNewDocument());
    // Fake pages stand in for the editor pages: only the contact page holds a value and no list
    // page is set.
    CFakePages pages;
    pages.m_contact = CContactInfo();
    pages.m_contact->FirstName = u"Ann"_s;
    doc.SetPageQuery(&pages);

    const QString path = fixture.Path(u"new.vft"_s);
    // Saving pulls the page values into the document and adds an empty entry for each section key
    // the résumé lacks.
    QVERIFY(doc.SaveDocument(path));
    QCOMPARE(doc.m_contact.FirstName, u"Ann"_s);
    QCOMPARE(Keys(doc.m_listSections), (QStringList{u"Objective"_s, u"Personal"_s, u"References"_s,
                                                    u"Skills"_s, u"Summary"_s}));
    const QByteArray bytes = ReadFileBytes(path);
    // Halving the byte count gives the number of UTF-16 code units in the file.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // Each empty section is written as a self-closing element with an empty Title, indented by a
    // tab and ended by CR LF, and Experience follows the five of them.
    QVERIFY(text.contains(u"\t<Objective Title=\"\" />\r\n\t<Personal Title=\"\" />\r\n\t"
                          u"<References Title=\"\" />\r\n\t<Skills Title=\"\" />\r\n\t"
                          u"<Summary Title=\"\" />\r\n\t<Experience Title=\"\" />"));
    QVERIFY(text.startsWith(u"\r\n<Resume>\r\n\t<Profession>")); // no byte-order mark
}

void TestVitaforgeDoc::pagesComeBeforeDocument()
{
    CDocumentFixture fixture; // section keys come from the settings
    CVitaforgeDoc doc;
    // The document alone holds Skills, and the page alone holds Summary.
    doc.m_listSections[u"Skills"_s] = {u"Doc title"_s, {u"doc item"_s}};
    doc.m_experience.Title = u"Work History"_s;
    doc.m_education.Title = u"Schooling"_s;
    CFakePages pages;
    pages.m_lists[u"Summary"_s] = {u"Page title"_s, {u"page item"_s}};
    doc.SetPageQuery(&pages);

    QString title;
    QStringList items;
    // For Summary the page's value is returned.
    doc.GetListSection(u"Summary"_s, title, items);
    QCOMPARE(title, u"Page title"_s);
    doc.GetListSection(u"Skills"_s, title, items);
    // Skills has no page entry, so the document's items are returned.
    QCOMPARE(items, QStringList{u"doc item"_s});
    title = u"untouched"_s;
    // Personal is held by neither, so the output arguments keep the values they had.
    doc.GetListSection(u"Personal"_s, title, items);
    QCOMPARE(title, u"untouched"_s);

    QCOMPARE(doc.GetSectionTitle(u"Skills"_s), u"Doc title"_s);
    QCOMPARE(doc.GetSectionTitle(u"Experience"_s), u"Work History"_s);
    QCOMPARE(doc.GetSectionTitle(u"Education"_s), u"Schooling"_s);
    // A section that nobody holds has an empty title.
    QCOMPARE(doc.GetSectionTitle(u"Personal"_s), QString());
}

void TestVitaforgeDoc::savedResumeOpensTheSame()
{
    CDocumentFixture fixture;
    CVitaforgeDoc doc;
    FillResume(doc);
    const QString path = fixture.Path(u"ann.vft"_s);
    // A successful save clears the modified flag.
    QVERIFY(doc.SaveDocument(path));
    QVERIFY(!doc.IsModified());

    CVitaforgeDoc reopened;
    QSignalSpy reset(&reopened, &CVitaforgeDoc::DocumentReset);
    QVERIFY(reopened.OpenDocument(path));
    QCOMPARE(reopened.m_profession, doc.m_profession);
    QCOMPARE(reopened.m_contact, doc.m_contact);
    QVERIFY(reopened.m_listSections == doc.m_listSections); // "Hobbies" kept
    QCOMPARE(reopened.m_education, doc.m_education);
    QCOMPARE(reopened.m_experience, doc.m_experience);
    QCOMPARE(reopened.GetDesign(), EResumeDesign::Elegant);
    // Suggestions are loaded again for the opened profession: two Skills items from the fixture
    // library.
    QCOMPARE(reopened.m_suggestions.at(u"Skills"_s).size(), 2);
    QVERIFY(!reopened.IsModified());
    QCOMPARE(reset.count(), 1);

    // Saved again, the file is the same to the byte.
    const QString again = fixture.Path(u"again.vft"_s);
    QVERIFY(reopened.SaveDocument(again));
    // A byte compare also catches any field that changes in the round trip but is not checked
    // above.
    QCOMPARE(ReadFileBytes(again), ReadFileBytes(path));
}

// Each row: the file's bytes (none: no file) and the message shown.
void TestVitaforgeDoc::failedOpenKeepsResume_data()
{
    QTest::addColumn<std::optional<QByteArray>>("bytes");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("reason"); // the line that says why; empty: not checked
    // Template files are UTF-16, so every row's text is made into bytes the way the writer makes
    // them.
    const auto utf16 = [](const QString& text) { return TemplateBytesFromText(text); };
    const QString full = Template(u"Registered Nurse"_s);
    // With no bytes no file is written, so the open fails on the missing file.
    QTest::newRow("missing file") << std::optional<QByteArray>() << int(IDS_TEMPLATE_READ_ERROR)
                                  << LoadText(EText::FileMissing);
    QTest::newRow("zero length") << std::optional(QByteArray()) << int(IDS_TEMPLATE_READ_ERROR)
                                 << LoadText(EText::FileMalformed);
    QTest::newRow("not xml") << std::optional(utf16(u"Ann, nurse"_s))
                             << int(IDS_TEMPLATE_READ_ERROR) << LoadText(EText::FileMalformed);
    // Half the text ends inside an element; the reason line is not checked.
    QTest::newRow("truncated") << std::optional(utf16(full.left(full.size() / 2)))
                               << int(IDS_TEMPLATE_READ_ERROR) << QString();
    // Element names are case-sensitive, so a lower-case Profession tag makes the file not a
    // template.
    QTest::newRow("lower-case profession")
        << std::optional(utf16(QString(full).replace(u"Profession>"_s, u"profession>"_s)))
        << int(IDS_TEMPLATE_READ_ERROR) << LoadText(EText::FileNotATemplate);
    QTest::newRow("contact field missing")
        << std::optional(utf16(QString(full).remove(u"<Email/>"_s))) << int(IDS_TEMPLATE_READ_ERROR)
        << LoadText(EText::FileNotATemplate);
    // Renaming the attribute leaves the Skills section without the Title the reader requires.
    QTest::newRow("section without title")
        << std::optional(utf16(QString(full).replace(u"Skills Title"_s, u"Skills Name"_s)))
        << int(IDS_TEMPLATE_READ_ERROR) << LoadText(EText::FileNotATemplate);
    // The same text in UTF-8 must be refused; its reason line is not checked.
    QTest::newRow("utf-8 instead of utf-16")
        << std::optional(full.toUtf8()) << int(IDS_TEMPLATE_READ_ERROR) << QString();
    // A template whose profession is not in the library fails with message 0, which skips the
    // message-text check below.
    QTest::newRow("profession not in library")
        << std::optional(utf16(Template(u"Astronaut"_s))) << 0 << QString(); // names the profession
}

void TestVitaforgeDoc::failedOpenKeepsResume()
{
    QFETCH(std::optional<QByteArray>, bytes);
    QFETCH(int, message);
    QFETCH(QString, reason);
    CDocumentFixture fixture;
    const QString path = fixture.Path(u"bad.vft"_s);
    // Without bytes no file is written at path.
    if (bytes)
        WriteFileBytes(path, *bytes);
    CVitaforgeDoc doc;
    FillResume(doc);
    const CSnapshot before(doc);
    QSignalSpy reset(&doc, &CVitaforgeDoc::DocumentReset);

    QVERIFY(!doc.OpenDocument(path));
    QVERIFY(CSnapshot(doc) == before);
    // Exactly one message box is opened, with the row's message.
    QCOMPARE(fixture.m_ui.MessageOpenings(), QList<int>{message});
    if (message == IDS_TEMPLATE_READ_ERROR) // the file, and why on the last line
    {
        const QString strText = fixture.m_ui.m_messages.first().strText;
        // The path appears with the platform's separators.
        QVERIFY2(strText.contains(QDir::toNativeSeparators(path)), qPrintable(strText));
        // An empty reason skips the check on the last line.
        QVERIFY2(reason.isEmpty() || strText.endsWith(u'\n' + reason), qPrintable(strText));
    }
    QCOMPARE(reset.count(), 0);
}

void TestVitaforgeDoc::jobsWithoutProfessionTakeResumes()
{
    CDocumentFixture fixture;
    const QString path = fixture.Path(u"jobs.vft"_s);
    // The root profession is padded with spaces; the three jobs have no profession element, a
    // blank one and a padded Midwife.
    WriteFileBytes(
        path, TemplateBytesFromText(Template(
                  u"  Registered Nurse "_s, Job(QString()) + Job(u"<Profession>  </Profession>"_s) +
                                                Job(u"<Profession> Midwife </Profession>"_s))));
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(path));
    // The résumé's profession is trimmed.
    QCOMPARE(doc.m_profession, u"Registered Nurse"_s);
    QStringList professions;
    for (const CExperienceItem& job : doc.m_experience.Items)
        professions.append(job.Profession);
    // A job with a missing or blank profession takes the résumé's profession, and a named one is
    // trimmed.
    QCOMPARE(professions,
             (QStringList{u"Registered Nurse"_s, u"Registered Nurse"_s, u"Midwife"_s}));
}

// Templates edited by hand may have any line ends, or a byte-order mark.
void TestVitaforgeDoc::readsAnyLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A line feed between every pair of tags gives the reader whitespace to skip between elements.
    const QString text = Template(u"Registered Nurse"_s).replace(u"><"_s, u">\n<"_s);
    QTest::newRow("line feeds") << TemplateBytesFromText(text);
    QTest::newRow("carriage returns and line feeds")
        << TemplateBytesFromText(QString(text).replace(u"\n"_s, u"\r\n"_s));
    // Lone carriage returns, as some editors write them.
    QTest::newRow("carriage returns") << TemplateBytesFromText(QString(text).replace(u'\n', u'\r'));
    // A UTF-16 little-endian byte-order mark is put before the text.
    QTest::newRow("byte-order mark") << "\xff\xfe"_ba + TemplateBytesFromText(text);
    QTest::newRow("one line") << TemplateBytesFromText(Template(u"Registered Nurse"_s));
}

void TestVitaforgeDoc::readsAnyLineEnds()
{
    QFETCH(QByteArray, bytes);
    CDocumentFixture fixture;
    const QString path = fixture.Path(u"hand.vft"_s);
    WriteFileBytes(path, bytes);
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(path));
    QCOMPARE(doc.m_contact.FirstName, u"Ann"_s);
    QCOMPARE(doc.m_listSections.at(u"Skills"_s).Items, QStringList{u"Triage"_s});
    QCOMPARE(doc.m_experience.Title, u"Work"_s);
}

// A carriage return in a text is a line end too; kept, the next save would
// write it where it reads back as part of a line end, changing the text.
void TestVitaforgeDoc::carriageReturnsInTextSaveStably()
{
    CDocumentFixture fixture;
    const QString path = fixture.Path(u"hand.vft"_s);
    // The text holds CR CR LF and a lone CR. XML turns CR LF and a lone CR each into one line
    // feed, so "Triage\r\r\nfirst aid\rIV therapy" reads as "Triage\n\nfirst aid\nIV therapy".
    WriteFileBytes(path,
                   TemplateBytesFromText(
                       Template(u"Registered Nurse"_s)
                           .replace(u">Triage<"_s, u">Triage\r\r\nfirst aid\rIV therapy<"_s)));
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(path));
    const QStringList items{u"Triage\n\nfirst aid\nIV therapy"_s};
    QCOMPARE(doc.m_listSections.at(u"Skills"_s).Items, items);

    const QString saved = fixture.Path(u"saved.vft"_s);
    QVERIFY(doc.SaveDocument(saved));
    CVitaforgeDoc reopened;
    QVERIFY(reopened.OpenDocument(saved));
    QCOMPARE(reopened.m_listSections.at(u"Skills"_s).Items, items);
    const QString again = fixture.Path(u"again.vft"_s);
    QVERIFY(reopened.SaveDocument(again));
    // A second save of the reopened résumé gives the same bytes, so the text is stable from the
    // first save on.
    QCOMPARE(ReadFileBytes(again), ReadFileBytes(saved));
}

void TestVitaforgeDoc::opensManyItems()
{
    CDocumentFixture fixture;
    CVitaforgeDoc doc;
    FillResume(doc);
    QStringList& skills = doc.m_listSections[u"Skills"_s].Items;
    // Fifty thousand items make a large file, which must still open whole.
    for (int i = 0; i < 50000; ++i)
        skills.append(u"Skill number %1"_s.arg(i));
    const QString path = fixture.Path(u"big.vft"_s);
    QVERIFY(doc.SaveDocument(path));
    CVitaforgeDoc reopened;
    QVERIFY(reopened.OpenDocument(path));
    QCOMPARE(reopened.m_listSections.at(u"Skills"_s).Items, skills);
}

// A save that fails half way (here at a file-size limit, which holds for root
// too) leaves the template that was there whole.
void TestVitaforgeDoc::failedSaveKeepsFileAndFlag()
{
    CDocumentFixture fixture;
    CVitaforgeDoc doc;
    FillResume(doc);
    // A save into a folder that does not exist fails and keeps the modified flag set.
    QVERIFY(!doc.SaveDocument(fixture.Path(u"no-such-folder/ann.vft"_s)));
    QVERIFY(doc.IsModified());

    const QString path = fixture.Path(u"ann.vft"_s);
    QVERIFY(doc.SaveDocument(path));
    const QByteArray before = ReadFileBytes(path);
    // About 2000 times 32 characters, at two bytes each, is over 128,000 bytes, far past the
    // 1024-byte margin allowed below.
    for (int i = 0; i < 2000; ++i)
        doc.m_listSections[u"Skills"_s].Items.append(u"A skill that makes the file grow"_s);
    doc.SetModifiedFlag();

    bool bSaved = true;
    {
        // The limit holds only inside this block; IsSet must be true, or the save below would not
        // be made to fail.
        const CFileSizeLimit limit(rlim_t(before.size()) + 1024);
        QVERIFY(limit.IsSet());
        bSaved = doc.SaveDocument(path);
    }

    QVERIFY(!bSaved);
    QVERIFY(doc.IsModified());
    // The old file is unchanged byte for byte, so the partly written bytes never reached path.
    QCOMPARE(ReadFileBytes(path), before);
}

// Each row: the design name the settings hold for new résumés (none: never
// chosen) and the design a new résumé gets.
void TestVitaforgeDoc::newResumeTakesDesignFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<EResumeDesign>("design");
    QTest::newRow("never chosen") << QString() << kDefaultResumeDesign;
    QTest::newRow("modern") << u"Modern"_s << EResumeDesign::Modern;
    // A leading space and lower case still name the Compact design.
    QTest::newRow("compact, as a hand wrote it") << u" compact"_s << EResumeDesign::Compact;
    // A name that matches no design falls back to the default.
    QTest::newRow("a design this program lacks") << u"Baroque"_s << kDefaultResumeDesign;
}

// Whichever way a résumé starts new (asked for a profession, or named one),
// it takes the design of new résumés; the résumé open before does not pass
// its own on.
void TestVitaforgeDoc::newResumeTakesDesignFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(EResumeDesign, design);
    CDocumentFixture fixture;
    // A null string leaves the setting unwritten, which is the row where no design was ever
    // chosen.
    if (!stored.isNull())
        CLibraryFixture::Put(u"DefaultDesign"_s, stored);
    QCOMPARE(DesignForNewResumes(), design);

    CVitaforgeDoc doc;
    // The document starts in a design other than the expected one, so a design carried over from
    // it would fail the check.
    doc.SetDesign(design == EResumeDesign::Elegant ? EResumeDesign::Modern
                                                   : EResumeDesign::Elegant);
    fixture.m_ui.m_professions.push_back(u"Registered Nurse"_s);
    QVERIFY(doc.OnNewDocument());
    QCOMPARE(doc.GetDesign(), design);
    QVERIFY(!doc.IsModified());

    CVitaforgeDoc named;
    // Starting directly from a named profession takes the same design.
    QCOMPARE(named.StartForProfession(u"Registered Nurse"_s, CResumeParts()),
             CVitaforgeDoc::EStartResult::Started);
    QCOMPARE(named.GetDesign(), design);
}

void TestVitaforgeDoc::openedResumeKeepsItsDesign_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<EResumeDesign>("design");
    QTest::newRow("compact") << u"<Resume Design=\"Compact\">"_s << EResumeDesign::Compact;
    // A root with no Design attribute opens as Classic, whatever the design for new résumés is.
    QTest::newRow("none: from before designs") << u"<Resume>"_s << EResumeDesign::Classic;
    QTest::newRow("unknown") << u"<Resume Design=\"Baroque\">"_s << EResumeDesign::Classic;
}

// An opened template is in its own design, whatever new résumés start in.
void TestVitaforgeDoc::openedResumeKeepsItsDesign()
{
    QFETCH(QString, root);
    QFETCH(EResumeDesign, design);
    CDocumentFixture fixture;
    // New résumés are set to Modern, which no row expects, so a design leaking into the opened
    // résumé would show.
    QVERIFY(SetDesignForNewResumes(EResumeDesign::Modern));
    const QString path = fixture.Path(u"designed.vft"_s);
    WriteFileBytes(
        path, TemplateBytesFromText(Template(u"Registered Nurse"_s).replace(u"<Resume>"_s, root)));
    CVitaforgeDoc doc;
    QVERIFY(doc.OpenDocument(path));
    QCOMPARE(doc.GetDesign(), design);
    QVERIFY(!doc.IsModified());
    // Opening a résumé does not change the design stored for new résumés.
    QCOMPARE(DesignForNewResumes(), EResumeDesign::Modern);
}

void TestVitaforgeDoc::designChangeMarksModified()
{
    CDocumentFixture fixture;
    CVitaforgeDoc doc;
    // Counts ModifiedChanged, which must fire only for a change that marks the résumé modified.
    QSignalSpy modified(&doc, &CVitaforgeDoc::ModifiedChanged);
    doc.SetDesign(doc.GetDesign()); // no change
    QVERIFY(!doc.IsModified());

    doc.SetDesign(EResumeDesign::Compact, false); // as an undo step puts it back
    QCOMPARE(doc.GetDesign(), EResumeDesign::Compact);
    QVERIFY(!doc.IsModified());
    // Neither call above emitted ModifiedChanged.
    QCOMPARE(modified.count(), 0);

    doc.SetDesign(EResumeDesign::Modern);
    QCOMPARE(doc.GetDesign(), EResumeDesign::Modern);
    QVERIFY(doc.IsModified());
    // A change that marks the résumé modified emits ModifiedChanged once.
    QCOMPARE(modified.count(), 1);

    // What is saved holds the design.
    QVERIFY(doc.StoreText().startsWith(u"\r\n<Resume Design=\"Modern\" >"_s));
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestVitaforgeDoc)
#include "tst_vitaforgedoc.moc"
