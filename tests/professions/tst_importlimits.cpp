/*
 * Table-driven checks of ImportLimits across the profession readers for text, ini, rtf, docx and
 * xml sources. Each row writes its bytes to a file in a temporary folder and picks the reader by
 * suffix. The reader opens the file and reads professions. The test then compares the count, or -1
 * on failure, and the kind, limit and limit value of the CSourceFault the reader reports. Further
 * tests feed lines straight to the text reader to reach the total-character bound, and check that
 * long runs of blank lines are collapsed before any counting. They also check that an oversized
 * library file is refused on Open by its size.
 */
#include "ZipPackage.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/import/DocProfessionsReader.h"
#include "professions/import/ImportLimits.h"
#include "professions/import/IniProfessionsReader.h"
#include "professions/import/RtfProfessionsReader.h"
#include "professions/import/TextProfessionsReader.h"
#include "professions/word/DocxText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace ImportLimits;
using EKind = CSourceFault::EKind;
using ELimit = CSourceFault::ELimit;

// Lets CSourceFault be a QTest column type.
Q_DECLARE_METATYPE(CSourceFault)

namespace
{
// Any suffix not listed, such as "txt", gets the text reader; the docx reader is returned only if
// StartWord succeeds, otherwise null, which limits() then fails on.
std::unique_ptr<CProfessionsReader> MakeReader(const QString& strExtension)
{
    if (strExtension == u"xml")
        return std::make_unique<CXmlProfessionsReader>();
    if (strExtension == u"ini")
        return std::make_unique<CIniProfessionsReader>();
    if (strExtension == u"rtf")
        return std::make_unique<CRtfProfessionsReader>();
    if (strExtension == u"docx")
    {
        auto pReader = std::make_unique<CDocProfessionsReader>();
        return pReader->StartWord() ? std::move(pReader) : nullptr;
    }
    return std::make_unique<CTextProfessionsReader>();
}

// nCount copies of pattern, with %1 replaced by the copy's number.
QByteArray Repeated(const char* pattern, qint64 nCount)
{
    // For example Repeated("P%1\n\n\n", 2) gives "P0\n\n\nP1\n\n\n", so each copy has a distinct
    // name.
    QByteArray bytes;
    for (qint64 i = 0; i < nCount; ++i)
        bytes += QByteArray(pattern).replace("%1", QByteArray::number(i));
    return bytes;
}

// nDepth opening braces with no closing ones; callers append the closing braces themselves.
QByteArray Nested(qint64 nDepth)
{
    return QByteArray(nDepth, '{');
}
} // namespace

// Each import reader counts what it builds against the import limits: a
// source at a limit is read, one past it is refused with the limit named,
// and a damaged one with its kind, before the reader holds what it counted.
class TestImportLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void limits_data();
    void limits();
    void allCharactersBounded();
    void blankRunsCostNothing();
    void libraryFileBounded();

private:
    QTemporaryDir m_dir;
};

void TestImportLimits::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestImportLimits::limits_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<CSourceFault>("fault");
    QTest::addColumn<int>("professions"); // read; -1 when none can be

    // A default-constructed fault is what a reader reports when nothing went wrong.
    const CSourceFault none;
    const QByteArray nurse = "Nurse\n\nSkills\n";

    // After "Nurse", a blank line and "Skills", a single item line of exactly kMaxLineCharacters
    // characters is still read.
    QTest::newRow("txt: a line at the limit")
        << u"a.txt"_s << nurse + QByteArray(kMaxLineCharacters, 'a') << none << 1;
    QTest::newRow("txt: a line past the limit")
        << u"a.txt"_s << nurse + QByteArray(kMaxLineCharacters + 1, 'a')
        << CSourceFault::Over(ELimit::ItemCharacters, kMaxLineCharacters) << -1;
    // Three blanks and a carriage return are trimmed before the length is counted, so this line
    // passes even though its raw bytes run past the limit.
    QTest::newRow("txt: a line past the limit before white space is trimmed")
        << u"a.txt"_s << nurse + QByteArray(kMaxLineCharacters, 'a') + "   \r" << none << 1;
    // Each profession is a name line followed by two blank lines.
    QTest::newRow("txt: professions at the limit")
        << u"a.txt"_s << Repeated("P%1\n\n\n", kMaxProfessions) << none << int(kMaxProfessions);
    QTest::newRow("txt: professions past the limit")
        << u"a.txt"_s << Repeated("P%1\n\n\n", kMaxProfessions + 1)
        << CSourceFault::Over(ELimit::Professions, kMaxProfessions) << -1;
    // One line past kMaxLines; the "a" lines are not blank, so the collapsing of blank runs does
    // not apply.
    QTest::newRow("txt: lines past the limit")
        << u"a.txt"_s << Repeated("a\n", kMaxLines + 1)
        << CSourceFault::Over(ELimit::Lines, kMaxLines) << -1;
    // The explicit length of 8 keeps the embedded zero byte, which marks the source as damaged.
    QTest::newRow("txt: a zero byte")
        << u"a.txt"_s << QByteArray("Nurse\n\0\n", 8) << CSourceFault::Of(EKind::Damaged) << -1;

    const QByteArray section = "[Skills]\nTriage\n";
    // All sections of an ini file belong to one profession, hence a count of 1 at the section
    // limit.
    QTest::newRow("ini: sections at the limit")
        << u"Nurse.ini"_s << Repeated("[S%1]\nitem=x\n", kMaxSections) << none << 1;
    QTest::newRow("ini: sections past the limit")
        << u"Nurse.ini"_s << Repeated("[S%1]\nitem=x\n", kMaxSections + 1)
        << CSourceFault::Over(ELimit::Sections, kMaxSections) << -1;
    // Repeating the same section name counts it once, so kMaxSections + 1 copies stay within the
    // limit.
    QTest::newRow("ini: a section named again is no new section")
        << u"Nurse.ini"_s << Repeated("[S]\nitem=x\n", kMaxSections + 1) << none << 1;
    QTest::newRow("ini: a line past the limit")
        << u"Nurse.ini"_s << section + QByteArray(kMaxLineCharacters + 1, 'a')
        << CSourceFault::Over(ELimit::ItemCharacters, kMaxLineCharacters) << -1;
    QTest::newRow("ini: a zero byte") << u"Nurse.ini"_s << section + QByteArray("a\0b", 3)
                                      << CSourceFault::Of(EKind::Damaged) << -1;

    const QByteArray rtf = "{\\rtf1 Nurse\\par\\par Skills\\par Triage\\par}";
    QTest::newRow("rtf: whole") << u"a.rtf"_s << rtf << none << 1;
    // chopped(1) drops the final brace, leaving a group unclosed.
    QTest::newRow("rtf: cut short")
        << u"a.rtf"_s << rtf.chopped(1) << CSourceFault::Of(EKind::Damaged) << -1;
    QTest::newRow("rtf: no rich text")
        << u"a.rtf"_s << QByteArray("Nurse}") << CSourceFault::Of(EKind::Damaged) << -1;
    // The \rtf1 group already opens one level, so kMaxRtfNesting - 1 more reach the limit exactly;
    // for a limit of 3 the tail is "{{" then "}}}".
    QTest::newRow("rtf: nested at the limit")
        << u"a.rtf"_s
        << "{\\rtf1 Nurse\\par" + Nested(kMaxRtfNesting - 1) + QByteArray(kMaxRtfNesting, '}')
        << none << 1;
    QTest::newRow("rtf: nested past the limit")
        << u"a.rtf"_s
        << "{\\rtf1 Nurse\\par" + Nested(kMaxRtfNesting) + QByteArray(kMaxRtfNesting + 1, '}')
        << CSourceFault::Over(ELimit::Nesting, kMaxRtfNesting) << -1;
    // \{ is an escaped character, not a group, so any number of them adds no depth.
    QTest::newRow("rtf: escaped braces do not nest")
        << u"a.rtf"_s << "{\\rtf1 Nurse" + Repeated("\\{", kMaxRtfNesting + 1) + "\\par}" << none
        << 1;
    // The limit on paragraphs is derived from the file's size through RtfParagraphLimit, so this
    // flood of bare \par is checked against the value computed for its own size.
    const QByteArray flood = "{\\rtf1 Nurse" + Repeated("\\par", kMaxRtfParagraphs + 1) + "}";
    QTest::newRow("rtf: paragraphs past the limit")
        << u"a.rtf"_s << flood << CSourceFault::Over(ELimit::Lines, RtfParagraphLimit(flood.size()))
        << -1;
    // Paragraphs of text take their room: a million of them are read.
    QTest::newRow("rtf: paragraphs at the limit")
        << u"a.rtf"_s
        << "{\\rtf1 Nurse\\par" + Repeated("\\par An item", kMaxRtfParagraphs - 1) + "}" << none
        << 1;
    // 20001 bare \par in a small file already exceed the size-derived limit, far below
    // kMaxRtfParagraphs.
    const QByteArray packed = "{\\rtf1 Nurse" + Repeated("\\par", 20001) + "}";
    QTest::newRow("rtf: paragraphs packed tighter than a document's")
        << u"a.rtf"_s << packed
        << CSourceFault::Over(ELimit::Lines, RtfParagraphLimit(packed.size())) << -1;

    // Wraps a single run in nDepth nested paragraphs; the package adds its own levels around it.
    const auto paragraphs = [](qint64 nDepth) {
        return Repeated("<w:p>", nDepth) + "<w:r><w:t>Nurse</w:t></w:r>" +
               Repeated("</w:p>", nDepth);
    };
    // The package's own two levels (document, body) count as well, and the
    // run and text inside the innermost paragraph.
    QTest::newRow("docx: nested at the limit")
        << u"a.docx"_s << WordPackage(paragraphs(kMaxDocxNesting - 4)) << none << 1;
    // One paragraph level deeper than the row above, which puts the depth one past
    // kMaxDocxNesting.
    QTest::newRow("docx: nested past the limit")
        << u"a.docx"_s << WordPackage(paragraphs(kMaxDocxNesting - 3))
        << CSourceFault::Over(ELimit::Nesting, kMaxDocxNesting) << -1;
    // Bytes that are no valid archive must give Damaged, not a read error of another kind.
    QTest::newRow("docx: a broken archive") << u"a.docx"_s << QByteArray("PK\x03\x04 no archive")
                                            << CSourceFault::Of(EKind::Damaged) << -1;
    // A single text one character past DocxTextLimit(0) is refused with that value named.
    QTest::newRow("docx: a text past its limit")
        << u"a.docx"_s
        << WordPackage("<w:p><w:r><w:t>" + QByteArray(DocxTextLimit(0) + 1, 'a') +
                       "</w:t></w:r></w:p>")
        << CSourceFault::Over(ELimit::TotalCharacters, DocxTextLimit(0)) << -1;

    const QByteArray library = "<database><professions><profession name=\"Nurse\"/>"
                               "</professions></database>";
    QTest::newRow("xml: a library") << u"a.xml"_s << library << none << 1;
    // chopped(11) removes "</database>", leaving well-formed XML that simply ends early, which is
    // reported as Unfinished.
    QTest::newRow("xml: cut short")
        << u"a.xml"_s << library.chopped(11) << CSourceFault::Of(EKind::Unfinished) << -1;
    QTest::newRow("xml: no library")
        << u"a.xml"_s << QByteArray("<database/>") << CSourceFault::Of(EKind::NotALibrary) << -1;

    // A null byte array means no file is written at all, so the reader reports Missing.
    QTest::newRow("missing") << u"missing.txt"_s << QByteArray() << CSourceFault::Of(EKind::Missing)
                             << -1;
}

void TestImportLimits::limits()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(CSourceFault, fault);
    QFETCH(int, professions);
    const QString strPath = m_dir.filePath(fileName);
    // Clears any file left by an earlier row of the same name, so a row with null bytes really has
    // no file.
    QFile::remove(strPath);
    // Only null bytes skip writing; an empty but non-null array would still create an empty file.
    if (!bytes.isNull())
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const std::unique_ptr<CProfessionsReader> pReader = MakeReader(QFileInfo(strPath).suffix());
    QVERIFY(pReader);
    QStringList read;
    // GetProfessions runs only when Open succeeded; either failing gives -1.
    const bool bRead = pReader->Open(strPath) && pReader->GetProfessions(read);
    QCOMPARE(bRead ? int(read.size()) : -1, professions);
    const CSourceFault& got = pReader->GetSourceFault();
    // The fault is compared field by field: kind, which limit, and the limit's value.
    QCOMPARE(int(got.kind), int(fault.kind));
    QCOMPARE(int(got.limit), int(fault.limit));
    QCOMPARE(got.nLimit, fault.nLimit);
}

// All the text of a source together, handed over as a converted document's.
void TestImportLimits::allCharactersBounded()
{
    // The lines add up to exactly kMaxTotalCharacters: 11 for "Nurse" and "Skills", nWhole full
    // lines, and a remainder line. For a limit of 25 with lines of 4, that is 11 + 3 × 4 + 2.
    const QString strLine(kMaxLineCharacters, u'a');
    QStringList lines{u"Nurse"_s, QString(), u"Skills"_s};
    const qint64 nWhole = (kMaxTotalCharacters - 11) / kMaxLineCharacters;
    for (qint64 i = 0; i < nWhole; ++i)
        lines << strLine;
    lines << QString((kMaxTotalCharacters - 11) % kMaxLineCharacters, u'b');
    CTextProfessionsReader reader;
    QVERIFY(reader.SetLines(lines));
    QStringList items;
    QVERIFY(reader.GetItems(u"Nurse"_s, u"Skills"_s, items));
    // The items are the nWhole full lines plus the remainder line.
    QCOMPARE(items.size(), nWhole + 1);

    // One more character puts the total one past the limit, so SetLines fails and later queries
    // find nothing to read.
    lines.last() += u'b';
    QVERIFY(!reader.SetLines(lines));
    QCOMPARE(reader.GetSourceFault(),
             CSourceFault::Over(ELimit::TotalCharacters, kMaxTotalCharacters));
    QVERIFY(!reader.GetItems(u"Nurse"_s, u"Skills"_s, items));
}

// Runs of blank lines read as three at most, so they count against no limit,
// and the layout reads as it did.
void TestImportLimits::blankRunsCostNothing()
{
    const QString strPath = m_dir.filePath(u"blank.txt"_s);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The run of kMaxLines + 10 line feeds would break the line limit if it were counted; lines
    // holding only a blank, a carriage return or a tab count as blank too.
    file.write("Nurse\n\nSkills\nTriage\n\n\nChef\n\nSkills\nSauces" +
               QByteArray(kMaxLines + 10, '\n') + "References\nDr. Ames\n\n \r\n\t\nSchools\nUT");
    file.close();
    CTextProfessionsReader reader;
    QVERIFY(reader.Open(strPath));
    QStringList texts;
    QVERIFY(reader.GetProfessions(texts));
    // The text reader reuses the list it is given, so texts is overwritten by each query below.
    QCOMPARE(texts, (QStringList{u"Nurse"_s, u"Chef"_s}));
    QVERIFY(reader.GetItems(u"Chef"_s, u"Skills"_s, texts));
    QCOMPARE(texts, QStringList{u"Sauces"_s});
    QVERIFY(reader.GetReferences(texts));
    QCOMPARE(texts, QStringList{u"Dr. Ames"_s});
    QVERIFY(reader.GetSchools(texts));
    QCOMPARE(texts, QStringList{u"UT"_s});
}

// A library file larger than any library is refused before it is read (the
// file is sparse: it takes no room on the disk).
void TestImportLimits::libraryFileBounded()
{
    // Only the file's size matters: Open must refuse it before parsing the valid library at its
    // start.
    const QString strPath = m_dir.filePath(u"huge.xml"_s);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<database><professions><profession name=\"Nurse\"/></professions></database>");
    // Extending the file with resize() adds no written data; the new size is more than twice
    // kMaxLibraryCharacters.
    QVERIFY(file.resize(2 * kMaxLibraryCharacters + 3));
    file.close();
    CXmlProfessionsReader reader;
    // Open fails with a source fault on the library limit and the XML reader's own fault set to
    // TooLarge.
    QVERIFY(!reader.Open(strPath));
    QCOMPARE(reader.GetSourceFault(),
             CSourceFault::Over(ELimit::TotalCharacters, kMaxLibraryCharacters));
    QCOMPARE(reader.GetFault().kind, CXmlFileFault::EKind::TooLarge);
}

QTEST_GUILESS_MAIN(TestImportLimits)
#include "tst_importlimits.moc"
