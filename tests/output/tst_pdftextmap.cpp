/*
 * Checks two edits made in place on PDF bytes, using a small hand-built PDF: MendSpaceInTextMaps
 * turns a character-map entry that reads as a tab into a space without changing the file's length,
 * and AddPdfAuthor adds an /Author entry just before /Creator while every cross-reference offset
 * and startxref still lead to their objects. The data-driven cases feed files whose layout
 * AddPdfAuthor does not expect; each must return false and leave the bytes unchanged.
 */
#include "output/PdfTextMap.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A PDF as Qt writes one: the document information first, a character map,
// the cross-reference table with 20-byte entries, the trailer.
QByteArray SmallPdf()
{
    QByteArray pdf = "%PDF-1.4\n";
    // Each offset is taken just before its object is appended, so it is that object's byte
    // position; nInfo is 9, the length of "%PDF-1.4\n".
    const qsizetype nInfo = pdf.size();
    pdf += "1 0 obj\n<<\n/Title (T)\n/Creator (C)\n>>\nendobj\n";
    const qsizetype nMap = pdf.size();
    pdf += "2 0 obj\n<< /Length 60 >>\nstream\nbegincmap\n<0001> <0002> [<0009> <0041>]\n"
           "endcmap\nendstream\nendobj\n";
    const qsizetype nXref = pdf.size();
    pdf += "xref\n0 3\n0000000000 65535 f \n";
    // Ten zero-padded digits plus " 00000 n \n" make each entry 20 bytes, the width ObjectOffset
    // steps by.
    pdf += QByteArray::number(nInfo).rightJustified(10, '0') + " 00000 n \n";
    pdf += QByteArray::number(nMap).rightJustified(10, '0') + " 00000 n \n";
    pdf +=
        "trailer\n<< /Size 3 /Info 1 0 R >>\nstartxref\n" + QByteArray::number(nXref) + "\n%%EOF\n";
    return pdf;
}

// Where object nObject starts, by the cross-reference table.
qsizetype ObjectOffset(const QByteArray& pdf, int nObject)
{
    const qsizetype nTable = pdf.lastIndexOf("\nxref\n");
    // The +6 skips "\nxref\n" to the "0 3" subsection line; one past its newline is entry 0, so
    // object n's entry starts 20 × n bytes later and its first 10 bytes are the offset.
    const qsizetype nFirst = pdf.indexOf('\n', nTable + 6) + 1;
    return pdf.mid(nFirst + 20 * nObject, 10).toLongLong();
}
} // namespace

class TestPdfTextMap : public QObject
{
    Q_OBJECT

private slots:
    void spacesReadAsSpaces();
    void authorKeepsTheOffsetsRight();
    void unexpectedFilesStayAsTheyAre_data();
    void unexpectedFilesStayAsTheyAre();
};

void TestPdfTextMap::spacesReadAsSpaces()
{
    QByteArray pdf = SmallPdf();
    const qsizetype nSize = pdf.size();
    MendSpaceInTextMaps(pdf);
    QVERIFY(pdf.contains("[<0020> <0041>]"));
    QVERIFY(!pdf.contains("<0009>"));
    // The length must not change, or every offset in the table would be off.
    QCOMPARE(pdf.size(), nSize);
}

void TestPdfTextMap::authorKeepsTheOffsetsRight()
{
    QByteArray pdf = SmallPdf();
    QVERIFY(AddPdfAuthor(pdf, u"José"_s));
    // A UTF-16BE string behind the FEFF mark, one four-digit code per character: 004A for J, 00E9
    // for é.
    QVERIFY(pdf.contains("/Author <FEFF004A006F007300E9>\n/Creator (C)"));
    // Every entry still points at its object, and the table is where the
    // trailer says.
    QVERIFY(pdf.mid(ObjectOffset(pdf, 1)).startsWith("1 0 obj"));
    QVERIFY(pdf.mid(ObjectOffset(pdf, 2)).startsWith("2 0 obj"));
    // The +10 skips "startxref\n"; the digits up to the next newline are the table's offset.
    const qsizetype nStart = pdf.lastIndexOf("startxref\n") + 10;
    const qsizetype nTable = pdf.mid(nStart, pdf.indexOf('\n', nStart) - nStart).toLongLong();
    QVERIFY(pdf.mid(nTable).startsWith("xref\n"));
}

void TestPdfTextMap::unexpectedFilesStayAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QByteArray noCreator = SmallPdf();
    noCreator.replace("/Creator (C)\n", "");
    QByteArray noTable = SmallPdf();
    noTable.replace("xref\n0 3", "xrefs 0 3");
    QByteArray creatorLater = SmallPdf();
    creatorLater.replace("/Creator (C)", "/Maker  (C)");
    // The info dictionary now has no /Creator, and the only one stands inside the map stream.
    creatorLater.replace("begincmap", "/Creator (x)");
    QTest::newRow("no creator") << noCreator;
    QTest::newRow("no cross-reference table") << noTable;
    QTest::newRow("creator outside the information") << creatorLater;
    QTest::newRow("not a PDF") << QByteArray("hello");
    QTest::newRow("empty") << QByteArray();
}

void TestPdfTextMap::unexpectedFilesStayAsTheyAre()
{
    QFETCH(QByteArray, pdf);
    QByteArray mended = pdf;
    QVERIFY(!AddPdfAuthor(mended, u"Ann"_s));
    // A failed insertion must leave the copy byte for byte as it was.
    QCOMPARE(mended, pdf);
}

QTEST_MAIN(TestPdfTextMap)
#include "tst_pdftextmap.moc"
