/*
 * Every test function works in a fresh temporary folder that init creates, and Copy puts fixtures
 * there, so a write never alters the fixture files. Reads are checked through ReadLibraryCopy and
 * also through the separate professions and section-titles readers, which shows what a write kept
 * outside the professions. Each failure case compares the in-memory copy or the file's bytes with
 * a snapshot taken beforehand, so a failed read or write must leave them exactly as they were.
 * Data-driven tests pair a _data function that adds rows with a body that fetches each column by
 * name.
 */
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlSectionTitlesReaderWriter.h"
#include "professions/editor/ProfessionLibraryCopy.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registers CProfessionLibraryCopy with Qt's meta-type system, which addColumn and QFETCH need
// before it can be a column type of the data-driven tests; QCOMPARE on it also needs its equality
// operator.
Q_DECLARE_METATYPE(CProfessionLibraryCopy)

// The profession editor's working copy: reading a whole library, writing it
// back over the file's professions, and the items box's lines.
class TestProfessionLibraryCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsEveryProfessionInNameOrder();
    void failedReadLeavesCopy_data();
    void failedReadLeavesCopy();
    void writeReplacesProfessionsKeepsTheRest();
    void writeStartsMissingFile_data();
    void writeStartsMissingFile();
    void writeWithoutProfessionsKeepsTheRest();
    void failedWriteLeavesFileWhole_data();
    void failedWriteLeavesFileWhole();
    void mergeKeepsOthersChanges_data();
    void mergeKeepsOthersChanges();
    void splitsAndJoinsItems_data();
    void splitsAndJoinsItems();

private:
    QString Copy(const QString& strFixture);

    // Held by pointer so init can replace the folder before each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProfessionLibraryCopy::init()
{
    // Replacing the pointer deletes the previous folder with everything written into it, so every
    // test, and every row of a data-driven one, starts from an empty folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Returns the path that WriteFileBytes gives back, which is the copy inside this test's folder
// under the fixture's own file name.
QString TestProfessionLibraryCopy::Copy(const QString& strFixture)
{
    return WriteFileBytes(m_dir->filePath(strFixture), ReadFileBytes(FixturePath(strFixture)));
}

void TestProfessionLibraryCopy::readsEveryProfessionInNameOrder()
{
    CProfessionLibraryCopy library;
    QVERIFY(ReadLibraryCopy(FixturePath(u"library-editor.xml"_s), library));
    QStringList names;
    for (const auto& entry : library)
        names.append(entry.first);
    // Iteration follows the map's key order, not the file's order: here the first letters B, C, R
    // and S decide it.
    QCOMPARE(names, (QStringList{u"Baker"_s, u"Café Manager"_s, u"Registered Nurse"_s,
                                 u"Software Developer"_s}));
    QVERIFY(library.at(u"Baker"_s).empty()); // a profession without sections has its entry
    // A repeated name keeps the sections of its first occurrence.
    const CSectionItems& developer = library.at(u"Software Developer"_s);
    QCOMPARE(developer.size(), size_t(1));
    QCOMPARE(developer.at(u"Skills"_s), (QStringList{u"C++"_s, u"Qt"_s}));
    QCOMPARE(library.at(u"Registered Nurse"_s).at(u"Skills"_s),
             (QStringList{u"Wound care"_s, u"Patient & family education"_s}));
}

void TestProfessionLibraryCopy::failedReadLeavesCopy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("bCreate");
    // Without bCreate nothing is written, so the path names no file; the empty row differs only in
    // creating a zero-byte file.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not XML") << QByteArray("Baker, Nurse, Developer\n") << true;
    QTest::newRow("cut off") << QByteArray("<database><professions><profession name=\"A\">")
                             << true;
    // Well-formed XML still fails when it has no professions element.
    QTest::newRow("no professions") << QByteArray("<database><references/></database>") << true;
    // One section without a name attribute fails the whole read, not just that profession.
    QTest::newRow("nameless section")
        << QByteArray("<database><professions><profession name=\"A\"><section>"
                      "<item>x</item></section></profession></professions></database>")
        << true;
}

void TestProfessionLibraryCopy::failedReadLeavesCopy()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bCreate);
    const QString path = m_dir->filePath(u"bad.xml"_s);
    if (bCreate)
        WriteFileBytes(path, content);
    // The copy starts filled so the comparison proves that a failed read neither clears it nor
    // partly overwrites it.
    CProfessionLibraryCopy library{{u"Kept"_s, {{u"Skills"_s, {u"One"_s}}}}};
    const CProfessionLibraryCopy before = library;
    QVERIFY(!ReadLibraryCopy(path, library));
    QCOMPARE(library, before);
}

void TestProfessionLibraryCopy::writeReplacesProfessionsKeepsTheRest()
{
    const QString path = Copy(u"library-editor.xml"_s);
    // Names out of order on purpose in a map that orders them; an empty
    // section is written as an empty element.
    const CProfessionLibraryCopy library{
        {u"Zoologist"_s, {{u"Skills"_s, {u"Field work"_s}}, {u"Objective"_s, {}}}},
        {u"Baker"_s, {}},
        {u"baker"_s, {{u"Summary"_s, {u"Lower case sorts after upper case"_s}}}},
    };
    QVERIFY(WriteLibraryCopy(path, library));

    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList professions;
    QVERIFY(reader.GetProfessions(professions));
    // Professions come back in the map's order, which compares code units: Z is 0x5A and b is
    // 0x62, so Zoologist precedes baker.
    QCOMPARE(professions, (QStringList{u"Baker"_s, u"Zoologist"_s, u"baker"_s}));
    QStringList sections;
    QVERIFY(reader.GetSections(u"Zoologist"_s, sections));
    // Sections within a profession are ordered the same way, so Objective precedes Skills though
    // it was listed second.
    QCOMPARE(sections, (QStringList{u"Objective"_s, u"Skills"_s}));
    // The list starts non-empty so that an empty section must clear it rather than leave it alone.
    QStringList items{u"stale"_s};
    QVERIFY(reader.GetItems(u"Zoologist"_s, u"Objective"_s, items));
    QVERIFY(items.isEmpty());
    QStringList references;
    // References and schools come from the fixture and survive because the write replaces only the
    // professions.
    QVERIFY(reader.GetReferences(references));
    QCOMPARE(references, QStringList{u"Available upon request."_s});
    QStringList schools;
    QVERIFY(reader.GetSchools(schools));
    QCOMPARE(schools, QStringList{u"Université de Montréal"_s});

    CSectionTitlesCollection collection;
    CXmlFileFault titlesFault;
    // The section titles stored in the same file survive the write too.
    QVERIFY(CXMLSectionTitlesReaderWriter::ReadFile(path, collection, titlesFault));
    QCOMPARE(collection.GetTitles(u"Objective"_s),
             (QStringList{u"Objective"_s, u"Career Objective"_s}));

    // The copy reads back as it was written.
    CProfessionLibraryCopy read;
    QVERIFY(ReadLibraryCopy(path, read));
    // Equality covers the profession without sections and the empty section, so both must be
    // written and read back as entries.
    QCOMPARE(read, library);
}

void TestProfessionLibraryCopy::writeStartsMissingFile_data()
{
    QTest::addColumn<CProfessionLibraryCopy>("library");
    QTest::newRow("one profession")
        << CProfessionLibraryCopy{{u"Pilot"_s, {{u"Skills"_s, {u"Navigation"_s}}}}};
    QTest::newRow("no professions") << CProfessionLibraryCopy();
}

void TestProfessionLibraryCopy::writeStartsMissingFile()
{
    QFETCH(CProfessionLibraryCopy, library);
    // Nothing exists at this path, since init left the folder empty.
    const QString path = m_dir->filePath(u"new.xml"_s);
    QVERIFY(WriteLibraryCopy(path, library));
    // The stale entry shows that a successful read replaces the whole copy rather than adding to
    // it.
    CProfessionLibraryCopy read{{u"Stale"_s, {}}};
    QVERIFY(ReadLibraryCopy(path, read));
    QCOMPARE(read, library);
}

// Every profession removed: the file keeps its shared lists and titles.
void TestProfessionLibraryCopy::writeWithoutProfessionsKeepsTheRest()
{
    const QString path = Copy(u"library-editor.xml"_s);
    QVERIFY(WriteLibraryCopy(path, {}));
    CProfessionLibraryCopy read{{u"Stale"_s, {}}};
    QVERIFY(ReadLibraryCopy(path, read));
    QVERIFY(read.empty());
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList degrees;
    QVERIFY(reader.GetDegrees(degrees));
    QCOMPARE(degrees, QStringList{u"Bachelor of Science in Nursing"_s});
    CSectionTitlesCollection collection;
    CXmlFileFault fault;
    QVERIFY(CXMLSectionTitlesReaderWriter::ReadFile(path, collection, fault));
    // Two titles for Objective, as the fixture holds, show that the titles element was left whole.
    QCOMPARE(collection.GetTitles(u"Objective"_s).size(), 2);
}

void TestProfessionLibraryCopy::failedWriteLeavesFileWhole_data()
{
    QTest::addColumn<QString>("fault");
    // limit caps the file size during the write; damaged replaces the copy with cut-off XML;
    // folder puts the path under the fixture copy, which is a file, so no folder can hold it.
    QTest::newRow("disk full") << u"limit"_s;
    QTest::newRow("damaged file") << u"damaged"_s;
    QTest::newRow("folder is a file") << u"folder"_s;
}

void TestProfessionLibraryCopy::failedWriteLeavesFileWhole()
{
    QFETCH(QString, fault);
    QString path = Copy(u"library-editor.xml"_s);
    if (fault == u"damaged"_s)
        WriteFileBytes(path, "<database><professions>");
    else if (fault == u"folder"_s)
        path += u"/library.xml"_s;
    // Snapshot that is compared byte for byte after the failed write.
    const QByteArray before = ReadFileBytes(path);

    // Enough items that the file outgrows the limit below.
    CProfessionLibraryCopy library;
    // 200 professions of 20 items of 44 characters make 176,000 characters of item text, far
    // beyond the 1024 bytes of headroom the limit allows.
    for (int i = 0; i < 200; ++i)
        library[u"Profession %1"_s.arg(i)][u"Skills"_s] =
            QStringList(20, u"An item long enough to fill the disk quickly"_s);
    {
        // Only the limit row creates a limit; the block's closing brace destroys it before the
        // file is read back below.
        std::optional<CFileSizeLimit> limit;
        if (fault == u"limit"_s)
        {
            // The original size plus 1024 bytes leaves room for a file as large as before, but not
            // for this copy.
            limit.emplace(before.size() + 1024);
            QVERIFY(limit->IsSet());
        }
        // Each of the three faults must make the write report failure.
        QVERIFY(!WriteLibraryCopy(path, library));
    }
    QCOMPARE(ReadFileBytes(path), before);
}

// What the editor changed since it read the library goes into the file as it
// is at the save; what another window changed meanwhile in other professions
// stays.
void TestProfessionLibraryCopy::mergeKeepsOthersChanges_data()
{
    QTest::addColumn<CProfessionLibraryCopy>("edited");
    QTest::addColumn<CProfessionLibraryCopy>("current");
    QTest::addColumn<CProfessionLibraryCopy>("merged");

    // cakes extends bread by one item, so a Baker with cakes counts as edited, while code stands
    // for another window's change.
    const CSectionItems bread{{u"Skills"_s, {u"Bread"_s}}};
    const CSectionItems cakes{{u"Skills"_s, {u"Bread"_s, u"Cakes"_s}}};
    const CSectionItems care{{u"Skills"_s, {u"Care"_s}}};
    const CSectionItems code{{u"Skills"_s, {u"Code"_s}}};
    // Baseline for every row: Baker (bread) and Nurse (care).
    QTest::newRow("nothing edited, another window added a profession")
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, care}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, care}, {u"Coder"_s, code}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, care}, {u"Coder"_s, code}};
    QTest::newRow("edited one profession, another window added one")
        << CProfessionLibraryCopy{{u"Baker"_s, cakes}, {u"Nurse"_s, care}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, care}, {u"Coder"_s, code}}
        << CProfessionLibraryCopy{{u"Baker"_s, cakes}, {u"Nurse"_s, care}, {u"Coder"_s, code}};
    QTest::newRow("removed one, another window changed the other")
        << CProfessionLibraryCopy{{u"Nurse"_s, care}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, code}}
        << CProfessionLibraryCopy{{u"Nurse"_s, code}};
    QTest::newRow("added one that another window removed the other of")
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Nurse"_s, care}, {u"Coder"_s, code}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}}
        << CProfessionLibraryCopy{{u"Baker"_s, bread}, {u"Coder"_s, code}};
    QTest::newRow("both changed the same profession: the save's edit wins")
        << CProfessionLibraryCopy{{u"Baker"_s, cakes}, {u"Nurse"_s, care}}
        << CProfessionLibraryCopy{{u"Baker"_s, code}, {u"Nurse"_s, care}}
        << CProfessionLibraryCopy{{u"Baker"_s, cakes}, {u"Nurse"_s, care}};
}

void TestProfessionLibraryCopy::mergeKeepsOthersChanges()
{
    QFETCH(CProfessionLibraryCopy, edited);
    QFETCH(CProfessionLibraryCopy, current);
    QFETCH(CProfessionLibraryCopy, merged);
    // Must match the baseline that every row assumes: what the editor read before editing.
    const CProfessionLibraryCopy baseline{{u"Baker"_s, {{u"Skills"_s, {u"Bread"_s}}}},
                                          {u"Nurse"_s, {{u"Skills"_s, {u"Care"_s}}}}};
    // The rows agree with a rule applied per profession: where edited's entry, or its absence,
    // differs from the baseline, merged takes edited's; otherwise it takes current's. In the
    // removal row, Baker is missing from edited but has bread in the baseline, so it stays removed
    // though current still has it, while Nurse is unchanged in edited, so current's code wins.
    QCOMPARE(MergeLibraryCopy(baseline, edited, current), merged);
}

void TestProfessionLibraryCopy::splitsAndJoinsItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("joined");
    // An empty text gives no items, and no items join to an empty text.
    QTest::newRow("empty") << QString() << QStringList() << QString();
    QTest::newRow("one") << u"Baking"_s << QStringList{u"Baking"_s} << u"Baking"_s;
    // Lines are trimmed at both ends and blank or whitespace-only lines are dropped; joining uses
    // a bare newline and adds none at the end.
    QTest::newRow("trimmed, blank lines dropped")
        << u"  Baking  \n\n   \n\tDecorating\t\n"_s << QStringList{u"Baking"_s, u"Decorating"_s}
        << u"Baking\nDecorating"_s;
    // Trimming also removes the carriage return that a CRLF paste leaves on each line.
    QTest::newRow("carriage returns of pasted text")
        << u"Baking\r\nDecorating\r\n"_s << QStringList{u"Baking"_s, u"Decorating"_s}
        << u"Baking\nDecorating"_s;
    // Only the ends of a line are trimmed; runs of blanks inside it stay.
    QTest::newRow("inner blanks kept")
        << u"Cake  decorating"_s << QStringList{u"Cake  decorating"_s} << u"Cake  decorating"_s;
}

void TestProfessionLibraryCopy::splitsAndJoinsItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(QString, joined);
    QCOMPARE(SplitItemsText(text), items);
    // Joining is not the inverse of splitting the given text but gives its normal form: the padded
    // row's text splits into two items that join to Baking, newline, Decorating.
    QCOMPARE(JoinItemsText(items), joined);
}

// Runs the tests with a QCoreApplication and needs no display; the moc include compiles the
// meta-object code of the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestProfessionLibraryCopy)
#include "tst_professionlibrarycopy.moc"
