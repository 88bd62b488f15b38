/*
 * Exercises CXmlProfessionsWriter by editing libraries through it and then checking the result
 * with a fresh CXmlProfessionsReader, CXMLSectionTitlesReaderWriter or the raw file text. init
 * gives each slot an empty temporary directory, and Copy puts a fixture there so that the fixture
 * itself is never changed. A writer is opened on a path, edited with Add and Remove calls, and
 * written by Save, by Close or by its destructor. Many slots wrap the writer in a block so that it
 * is destroyed, and has written its file, before a reader opens that file. The second argument of
 * Open replaces the professions element when true, as replacesProfessionsKeepingTheRest shows.
 */
#include "TestFiles.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlProfessionsWriter.h"
#include "professions/XmlSectionTitlesReaderWriter.h"
#include "xml/XmlTextFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestXmlProfessionsWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void createsNewLibrary();
    void mergesItemsAndSharedLists();
    void savesOnlyWhenChanged();
    void replacesProfessionsKeepingTheRest();
    void removesAndAddsSingleItems();
    void findsProfessionsAcrossAddsAndRemoves();
    void namelessElementsMarkCorruption();
    void usesOnlyRootsOwnLists();
    void closeKeepsOpenWhenSaveFails();
    void leavesUnreadableFileAlone();
    void roundTripsThroughReader();

private:
    QString Copy(const QString& strFixture);
    static QString FileText(const QString& strPath);

    // Replaced in init before every slot, which deletes the previous slot's directory and its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestXmlProfessionsWriter::init()
{
    // QTest calls init before each slot, so no slot sees another slot's files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestXmlProfessionsWriter::Copy(const QString& strFixture)
{
    const QString path = m_dir->filePath(strFixture);
    // A helper that returns a value cannot use QVERIFY, which returns void, so a failed copy stops
    // the whole run instead.
    if (!QFile::copy(FixturePath(strFixture), path))
        qFatal("cannot copy a fixture");
    return path;
}

QString TestXmlProfessionsWriter::FileText(const QString& strPath)
{
    QString text;
    // On failure a marker text is returned, so that the comparison fails with readable output
    // instead of comparing an empty string.
    if (!ReadUnicodeTextFile(text, strPath, false))
        return u"<unreadable>"_s;
    return text;
}

void TestXmlProfessionsWriter::createsNewLibrary()
{
    const QString path = m_dir->filePath(u"new.xml"_s);
    {
        CXmlProfessionsWriter writer;
        // A path with no file behind it opens as an empty library.
        QVERIFY(writer.Open(path, false));
        QVERIFY(writer.IsOpen());
        writer.AddProfession(u"Nurse"_s);
        QVERIFY(writer.AddItems(u"Nurse"_s, u"Skills"_s, {u"A & B"_s, u"C"_s}));
        writer.AddReference(u"first reference"_s);
        QVERIFY(writer.Close());
        QVERIFY(!writer.IsOpen());
    }
    // The expected layout has a leading newline with no declaration, one tab per depth, a space
    // before the closing bracket of a tag with attributes, and & escaped as &amp;. Lists that were
    // never added, such as degrees and schools, do not appear.
    QCOMPARE(FileText(path), u"\n<database>\n\t<professions>\n\t\t<profession name=\"Nurse\" >"
                             u"\n\t\t\t<section name=\"Skills\" >"
                             u"\n\t\t\t\t<item>A &amp; B</item>\n\t\t\t\t<item>C</item>"
                             u"\n\t\t\t</section>\n\t\t</profession>\n\t</professions>"
                             u"\n\t<references>\n\t\t<item>first reference</item>"
                             u"\n\t</references>\n</database>"_s);
}

void TestXmlProfessionsWriter::mergesItemsAndSharedLists()
{
    const QString path = Copy(u"library-small.xml"_s);
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(path, false));
        // "C++" is there already; the two "Git" of the list are both added.
        QVERIFY(
            writer.AddItems(u"Software Developer"_s, u"Skills"_s, {u"C++"_s, u"Git"_s, u"Git"_s}));
        QVERIFY(writer.AddItems(u"Registered Nurse"_s, u"Personal"_s, {u"Patient"_s}));
        // An unknown profession makes AddItems fail without creating that profession.
        QVERIFY(!writer.AddItems(u"Nobody"_s, u"Skills"_s, {u"x"_s}));
        writer.AddProfession(u"Software Developer"_s); // exists: nothing happens
        // Unlike items, references are de-duplicated both against the file and within the given
        // list, so the file ends up with a single "Call me".
        writer.AddReferences({u"Call me"_s, u"Call me"_s, u"Available upon request."_s});
        writer.AddDegrees({u"MSc"_s});
        // The school is there already, so the count stays at one.
        writer.AddSchool(u"Université de Montréal"_s);
        QVERIFY(writer.Save());
    }
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QCOMPARE(list.size(), 2);
    QVERIFY(reader.GetItems(u"Software Developer"_s, u"Skills"_s, list));
    // Existing items keep their place, and the new ones are appended after them.
    QCOMPARE(list, (QStringList{u"C++"_s, u"Qt"_s, u"Git"_s, u"Git"_s}));
    QVERIFY(reader.GetSections(u"Registered Nurse"_s, list));
    QCOMPARE(list.last(), u"Personal"_s);
    QVERIFY(reader.GetReferences(list));
    QCOMPARE(list, (QStringList{u"Available upon request."_s, u"   "_s, u"Call me"_s}));
    QVERIFY(reader.GetDegrees(list));
    QCOMPARE(list.last(), u"MSc"_s);
    QVERIFY(reader.GetSchools(list));
    QCOMPARE(list.size(), 1);
}

void TestXmlProfessionsWriter::savesOnlyWhenChanged()
{
    const QString path = Copy(u"library-small.xml"_s);
    CXmlProfessionsWriter writer;
    QVERIFY(writer.Open(path, false));
    // The profession exists already, so nothing is marked as changed.
    writer.AddProfession(u"Registered Nurse"_s);
    // With the file gone, any write by Save would show up as a file that exists again.
    QVERIFY(QFile::remove(path));
    QVERIFY(writer.Save()); // nothing changed: no file is written
    QVERIFY(!QFile::exists(path));

    // Adding a reference that is there already still counts as a change.
    writer.AddReference(u"Available upon request."_s);
    QVERIFY(writer.Save());
    QVERIFY(QFile::exists(path));
}

void TestXmlProfessionsWriter::replacesProfessionsKeepingTheRest()
{
    const QString path = Copy(u"library-small.xml"_s);
    {
        CXmlProfessionsWriter writer;
        // Passing true starts an empty professions element in place of the old one, and Close
        // writes it.
        QVERIFY(writer.Open(path, true));
        QVERIFY(writer.Close());
    }
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QVERIFY(list.isEmpty());
    QVERIFY(reader.GetReferences(list));
    QCOMPARE(list.size(), 2);
    // The section titles stored in the same file survive the replacement.
    CXMLSectionTitlesReaderWriter titles;
    QVERIFY(titles.Open(path));
    QVERIFY(titles.GetTitles(u"Skills"_s, list));
    QCOMPARE(list.size(), 2);
    // The new professions element comes last among the root's children (the
    // tab before the end tag is the layout white space read with the file).
    QVERIFY(FileText(path).endsWith(u"</schools>\n\t<professions/>\t\n</database>"));
}

void TestXmlProfessionsWriter::removesAndAddsSingleItems()
{
    const QString path = Copy(u"library-small.xml"_s);
    CXmlProfessionsWriter writer;
    QVERIFY(writer.Open(path, false));
    QVERIFY(writer.AddItem(u"Software Developer"_s, u"Skills"_s, u"Git"_s));
    // A duplicate item makes AddItem fail, and unlike AddItems it does not create a missing
    // section either.
    QVERIFY(!writer.AddItem(u"Software Developer"_s, u"Skills"_s, u"Git"_s));
    QVERIFY(!writer.AddItem(u"Software Developer"_s, u"Personal"_s, u"Git"_s));
    QVERIFY(writer.RemoveItem(u"Software Developer"_s, u"Skills"_s, u"C++"_s));
    QVERIFY(!writer.RemoveItem(u"Software Developer"_s, u"Skills"_s, u"C++"_s));
    QVERIFY(writer.RemoveSection(u"Registered Nurse"_s, u"Objective"_s));
    QVERIFY(!writer.RemoveSection(u"Registered Nurse"_s, u"Objective"_s));
    QVERIFY(writer.RemoveProfession(u"Registered Nurse"_s));
    QVERIFY(!writer.RemoveProfession(u"Registered Nurse"_s));
    // Close saves the edits, so the reader below sees the removals.
    QVERIFY(writer.Close());

    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QCOMPARE(list, QStringList{u"Software Developer"_s});
    QVERIFY(reader.GetItems(u"Software Developer"_s, u"Skills"_s, list));
    // C++ is gone, and Git follows the remaining Qt.
    QCOMPARE(list, (QStringList{u"Qt"_s, u"Git"_s}));
}

// The writer looks professions up by name many times in an import: what it
// finds follows every add and remove.
void TestXmlProfessionsWriter::findsProfessionsAcrossAddsAndRemoves()
{
    const QString path = Copy(u"library-small.xml"_s);
    CXmlProfessionsWriter writer;
    QVERIFY(writer.Open(path, false));
    QVERIFY(writer.AddItems(u"Registered Nurse"_s, u"Skills"_s, {u"Triage"_s}));
    writer.AddProfession(u"Baker"_s);
    writer.AddProfession(u"Cook"_s);
    // The second Baker is ignored, so one removal leaves no Baker, and AddItems fails on it.
    writer.AddProfession(u"Baker"_s);
    QVERIFY(writer.RemoveProfession(u"Baker"_s));
    QVERIFY(!writer.AddItems(u"Baker"_s, u"Skills"_s, {u"Bread"_s}));
    QVERIFY(writer.AddItems(u"Cook"_s, u"Skills"_s, {u"Grilling"_s}));
    // The re-added Baker goes to the end, after Cook, as the expected list shows.
    writer.AddProfession(u"Baker"_s);
    QVERIFY(writer.AddItems(u"Baker"_s, u"Skills"_s, {u"Rolls"_s}));
    QVERIFY(writer.Close());

    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QCOMPARE(list,
             (QStringList{u"Registered Nurse"_s, u"Software Developer"_s, u"Cook"_s, u"Baker"_s}));
    QVERIFY(reader.GetItems(u"Baker"_s, u"Skills"_s, list));
    QCOMPARE(list, QStringList{u"Rolls"_s});
}

// A profession or section without a name, met before the match, stops the
// operation and leaves the library as it was; the writer remembers it.
void TestXmlProfessionsWriter::namelessElementsMarkCorruption()
{
    const QString path = Copy(u"library-nameless.xml"_s);
    CXmlProfessionsWriter writer;
    QVERIFY(writer.Open(path, false));
    // Cook sits before the nameless profession, so it is found and the writer is not yet marked
    // corrupted.
    writer.AddProfession(u"Cook"_s);
    QVERIFY(writer.AddItems(u"Cook"_s, u"Skills"_s, {u"Baking"_s}));
    QVERIFY(!writer.IsCorrupted());

    // Looking for Baker has to pass the nameless profession, so Baker is not added and the
    // corruption flag is set.
    writer.AddProfession(u"Baker"_s);
    QVERIFY(writer.IsCorrupted());
    QVERIFY(!writer.AddItems(u"Baker"_s, u"Skills"_s, {u"Bread"_s}));
    // Pastry Chef is not in the file, so the search reaches the nameless profession and fails.
    QVERIFY(!writer.RemoveProfession(u"Pastry Chef"_s));
    // Close still saves what succeeded before, which is why Cook's Baking is in the file.
    QVERIFY(writer.Close());

    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetItems(u"Cook"_s, u"Skills"_s, list));
    QCOMPARE(list, (QStringList{u"Grilling"_s, u"Baking"_s}));
    QVERIFY(!FileText(path).contains(u"Bread"));
}

void TestXmlProfessionsWriter::usesOnlyRootsOwnLists()
{
    const QString path =
        WriteFileBytes(m_dir->filePath(u"nested.xml"_s),
                       "<database><archive><professions><profession name=\"Old\"/></professions>"
                       "<degrees><item>Old degree</item></degrees></archive></database>");
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(path, false));
        // Both names exist only inside archive, and the writer looks only at the root's own lists,
        // so it adds a second professions element and a second degrees element to the root.
        writer.AddProfession(u"Old"_s);
        writer.AddDegree(u"Old degree"_s);
        QVERIFY(writer.Close());
    }
    const QString text = FileText(path);
    QCOMPARE(text.count(u"name=\"Old\""), 2);
    QCOMPARE(text.count(u"<item>Old degree</item>"), 2);
    // The new degrees list is the root's last child.
    QVERIFY(text.endsWith(u"\t</degrees>\n</database>"));
}

void TestXmlProfessionsWriter::closeKeepsOpenWhenSaveFails()
{
    const QString folder = m_dir->filePath(u"later"_s);
    const QString path = folder + u"/library.xml"_s;
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(path, false)); // no file yet: an empty library
        writer.AddProfession(u"Nurse"_s);
        // The folder does not exist yet, so the save inside Close fails and the writer stays open
        // with its edits kept.
        QVERIFY(!writer.Close());
        QVERIFY(writer.IsOpen());
        // Now that the folder exists, the destructor's save can succeed.
        QVERIFY(QDir().mkpath(folder));
        // Destroying the still open writer saves once more.
    }
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QCOMPARE(list, QStringList{u"Nurse"_s});

    CXmlProfessionsWriter unopened;
    // A writer that was never opened fails both to close and to save.
    QVERIFY(!unopened.Close());
    QVERIFY(!unopened.Save());
}

// A file that is there but is no XML is never written over, not even by the
// save a writer makes when it is destroyed.
void TestXmlProfessionsWriter::leavesUnreadableFileAlone()
{
    const QByteArray bytes = "Registered Nurse\r\n<b>Skills</i>\r\n";
    const QString path = WriteFileBytes(m_dir->filePath(u"notes.txt"_s), bytes);
    {
        CXmlProfessionsWriter writer;
        // Even with replacement requested, a file that is not XML fails to open.
        QVERIFY(!writer.Open(path, true));
        QVERIFY(!writer.IsOpen());
        writer.AddProfession(u"Nurse"_s);
        writer.AddReference(u"x"_s);
        QVERIFY(!writer.AddItems(u"Nurse"_s, u"Skills"_s, {u"y"_s}));
        // The earlier Add calls did not make Save write anything.
        QVERIFY(!writer.Save());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

// Whatever a writer stores comes back from a reader to the letter, apart from
// the trimming of items.
void TestXmlProfessionsWriter::roundTripsThroughReader()
{
    // The items mix markup characters, quotes, backslashes, an inner newline and non-ASCII text.
    // None has outer spaces, so trimming on reading leaves them unchanged.
    const QStringList items{u"<b>bold</b> & \"quoted\" 'text'"_s, u"C:\\Program Files\\x"_s,
                            u"Line one\nline two"_s, u"Ünïcödé — €"_s};
    const QString path = m_dir->filePath(u"round.xml"_s);
    {
        CXmlProfessionsWriter writer;
        QVERIFY(writer.Open(path, false));
        // Ampersand and quotes in an attribute value must be escaped and then read back.
        writer.AddProfession(u"R&D \"Lead\""_s);
        QVERIFY(writer.AddItems(u"R&D \"Lead\""_s, u"Skills"_s, items));
        // Neither Save nor Close is called, so the file exists only because the destructor writes
        // it.
        writer.AddReferences(items);
    }
    CXmlProfessionsReader reader;
    QVERIFY(reader.Open(path));
    QStringList list;
    QVERIFY(reader.GetProfessions(list));
    QCOMPARE(list, QStringList{u"R&D \"Lead\""_s});
    QVERIFY(reader.GetItems(list.first(), u"Skills"_s, list));
    QCOMPARE(list, items);
    QVERIFY(reader.GetReferences(list));
    QCOMPARE(list, items);
}

// Runs the tests without a GUI application object, and the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestXmlProfessionsWriter)
#include "tst_xmlprofessionswriter.moc"
