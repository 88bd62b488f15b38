#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "richtext/RtfWriter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

using namespace Qt::Literals::StringLiterals;

class TestRtfWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesHeader();
    void writesText_data();
    void writesText();
    void writesCharFormat_data();
    void writesCharFormat();
    void writesFormatOnlyWhereItChanges();
    void writesParagraphFormat_data();
    void writesParagraphFormat();
    void writesBulletOnEveryItem();
    void writesNumberOfOtherLists();
    void endsEveryParagraph_data();
    void endsEveryParagraph();
    void savesFile();
    void reportsFailedSave();
};

namespace
{
// The tests pin the document's default font, so that the expected output
// does not depend on the machine's fonts.
void PrepareDocument(QTextDocument& doc)
{
    doc.setDefaultFont(QFont(u"Arial"_s, 12));
}

QByteArray WriteMarkup(QStringView markup)
{
    QTextDocument doc;
    PrepareDocument(doc);
    BuildFromMarkup(doc, markup);
    return WriteRtf(doc);
}

// "plain " + the run "X" in the given format + " after", in one paragraph.
QByteArray WriteFormattedRun(const QTextCharFormat& format)
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.insertText(u"plain "_s, QTextCharFormat());
    cursor.insertText(u"X"_s, format);
    cursor.insertText(u" after"_s, QTextCharFormat());
    return WriteRtf(doc);
}

bool IsPrintableAscii(const QByteArray& bytes)
{
    return std::ranges::all_of(bytes,
                               [](char ch) { return ch == '\n' || (ch >= 0x20 && ch < 0x7F); });
}

qsizetype CountWord(const QByteArray& rtf, const QString& strWord)
{
    // The word ends where neither a letter nor a digit follows.
    const QRegularExpression pattern(QRegularExpression::escape(strWord) + u"(?![a-z0-9])"_s);
    return QString::fromLatin1(rtf).count(pattern);
}
} // namespace

void TestRtfWriter::writesHeader()
{
    const QByteArray rtf = WriteMarkup(u"text");
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
                            "Arial;}}\n\\viewkind4\\uc1\n"),
             rtf.constData());
    QVERIFY(rtf.endsWith("}\n"));
    QVERIFY2(!rtf.contains("colortbl"), "no colour table without colours");
    QVERIFY2(!rtf.contains("Symbol"), "no bullet font without bullets");
    QVERIFY(rtf.contains("\\pard\\f0\\fs24 text\\par\n"));
}

void TestRtfWriter::writesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ASCII") << u"Hello, world!"_s << QByteArray(" Hello, world!\\par");
    QTest::newRow("braces and backslashes") << u"a{b}c\\d"_s << QByteArray(" a\\{b\\}c\\\\d\\par");
    QTest::newRow("special first") << u"{x}"_s << QByteArray("\\fs24\\{x\\}\\par");
    QTest::newRow("space first keeps its own space") << u" x"_s << QByteArray("\\fs24  x\\par");
    QTest::newRow("minus first is not a sign") << u"-5"_s << QByteArray("\\fs24 -5\\par");
    QTest::newRow("punctuation first needs no space") << u";x"_s << QByteArray("\\fs24;x\\par");
    QTest::newRow("accented Latin") << u"café"_s << QByteArray(" caf\\u233?\\par");
    QTest::newRow("digit after a character") << u"Ж1"_s << QByteArray("\\u1046?1\\par");
    QTest::newRow("Cyrillic") << u"Жук"_s << QByteArray("\\u1046?\\u1091?\\u1082?\\par");
    QTest::newRow("Greek") << u"Ωμ"_s << QByteArray("\\u937?\\u956?\\par");
    QTest::newRow("Hebrew") << u"שלום"_s << QByteArray("\\u1513?\\u1500?\\u1493?\\u1501?\\par");
    QTest::newRow("Arabic") << u"سلام"_s << QByteArray("\\u1587?\\u1604?\\u1575?\\u1605?\\par");
    QTest::newRow("euro sign") << u"€"_s << QByteArray("\\u8364?\\par");
    QTest::newRow("above 32767 is negative") << u"\uFFFD"_s << QByteArray("\\u-3?\\par");
    QTest::newRow("outside the BMP as two surrogates")
        << u"🚀"_s << QByteArray("\\u-10179?\\u-8576?\\par");
    QTest::newRow("no-break space") << u"a\u00A0b"_s << QByteArray(" a\\u160?b\\par");
    QTest::newRow("tab") << u"a\tb"_s << QByteArray(" a\\tab b\\par");
    QTest::newRow("tab before punctuation") << u"a\t."_s << QByteArray(" a\\tab.\\par");
    QTest::newRow("line separator") << u"a\u2028b"_s << QByteArray(" a\\line b\\par");
}

void TestRtfWriter::writesText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);

    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor(&doc).insertText(text);
    const QByteArray rtf = WriteRtf(doc);
    QVERIFY2(rtf.contains(expected), rtf.constData());
    QVERIFY2(IsPrintableAscii(rtf), rtf.constData());
}

void TestRtfWriter::writesCharFormat_data()
{
    QTest::addColumn<QTextFormat>("format");
    QTest::addColumn<QByteArray>("expected");

    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat demiBold;
    demiBold.setFontWeight(QFont::DemiBold);
    QTextCharFormat medium;
    medium.setFontWeight(QFont::Medium);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCharFormat size;
    size.setFontPointSize(16);
    QTextCharFormat halfPoint;
    halfPoint.setFontPointSize(10.5);
    QTextCharFormat family;
    family.setFontFamilies({u"Courier New"_s});
    QTextCharFormat colour;
    colour.setForeground(QColor(255, 0, 0));

    QTest::newRow("bold") << QTextFormat(bold) << QByteArray("plain \\b X\\b0  after");
    QTest::newRow("demibold is bold")
        << QTextFormat(demiBold) << QByteArray("plain \\b X\\b0  after");
    QTest::newRow("medium is not bold") << QTextFormat(medium) << QByteArray("plain X after");
    QTest::newRow("italic") << QTextFormat(italic) << QByteArray("plain \\i X\\i0  after");
    QTest::newRow("underline") << QTextFormat(underline)
                               << QByteArray("plain \\ul X\\ulnone  after");
    QTest::newRow("size in half-points")
        << QTextFormat(size) << QByteArray("plain \\fs32 X\\fs24  after");
    QTest::newRow("half a point") << QTextFormat(halfPoint)
                                  << QByteArray("plain \\fs21 X\\fs24  after");
    QTest::newRow("font family") << QTextFormat(family) << QByteArray("plain \\f1 X\\f0  after");
    QTest::newRow("font in the table")
        << QTextFormat(family) << QByteArray("{\\f1\\fnil\\fcharset0 Courier New;}");
    QTest::newRow("colour") << QTextFormat(colour) << QByteArray("plain \\cf1 X\\cf0  after");
    QTest::newRow("colour table") << QTextFormat(colour)
                                  << QByteArray("{\\colortbl;\\red255\\green0\\blue0;}");
}

void TestRtfWriter::writesCharFormat()
{
    QFETCH(QTextFormat, format);
    QFETCH(QByteArray, expected);

    const QByteArray rtf = WriteFormattedRun(format.toCharFormat());
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

// A bold run that continues over fragments of different formats and over
// paragraphs is switched on once and off once.
void TestRtfWriter::writesFormatOnlyWhereItChanges()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat boldLink = bold;
    boldLink.setAnchorHref(u"https://example.org"_s);
    cursor.insertText(u"one "_s, bold);
    cursor.insertText(u"two"_s, boldLink);
    cursor.insertBlock();
    cursor.insertText(u"three"_s, bold);
    cursor.insertBlock();
    cursor.insertText(u"four"_s, QTextCharFormat());

    const QByteArray rtf = WriteRtf(doc);
    QCOMPARE(CountWord(rtf, u"\\b"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\b0"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\fs24"_s), 1);
    QCOMPARE(CountWord(rtf, u"\\pard"_s), 1);
    QVERIFY2(rtf.contains("\\b one two\\par\nthree\\par\n\\b0 four\\par"), rtf.constData());
}

void TestRtfWriter::writesParagraphFormat_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("left is the default") << u"a"_s << QByteArray("\\pard\\f0\\fs24 a\\par");
    QTest::newRow("centred") << u"[c]a"_s << QByteArray("\\pard\\qc\\f0\\fs24 a\\par");
    QTest::newRow("right") << u"[r]a"_s << QByteArray("\\pard\\qr\\f0");
    QTest::newRow("justified") << u"[j]a"_s << QByteArray("\\pard\\qj\\f0");
    QTest::newRow("indents in twips, 15 to the layout unit")
        << u"[li=24][fi=-12]a"_s << QByteArray("\\pard\\fi-180\\li360\\f0");
    QTest::newRow("a change of alignment resets")
        << u"[c]a\nb"_s << QByteArray("a\\par\n\\pard b\\par");
    QTest::newRow("bullet")
        << u"[•]a"_s
        << QByteArray("\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-260\\li780"
                      "\\f0\\fs24{\\pntext\\f1\\'B7\\tab}a\\par");
    QTest::newRow("bullet font") << u"[•]a"_s << QByteArray("{\\f1\\fnil\\fcharset2 Symbol;}");
    QTest::newRow("list indents win over margins")
        << u"[c][•]a"_s << QByteArray("\\pnindent0{\\pntxtb\\'B7}}\\qc\\fi-260\\li780");
    QTest::newRow("end of the list") << u"[•]a\nb"_s << QByteArray("a\\par\n\\pard b\\par");
}

void TestRtfWriter::writesParagraphFormat()
{
    QFETCH(QString, markup);
    QFETCH(QByteArray, expected);

    const QByteArray rtf = WriteMarkup(markup);
    QVERIFY2(rtf.contains(expected), rtf.constData());
}

// The numbering holds from \pard on, but a reader that ignores it shows only
// what \pntext has: each item needs its own.
void TestRtfWriter::writesBulletOnEveryItem()
{
    const QByteArray rtf = WriteMarkup(u"[•]one\n[•]two\n[•]three");
    QCOMPARE(CountWord(rtf, u"\\pnlvlblt"_s), 1);
    QCOMPARE(rtf.count("{\\pntext\\f1\\'B7\\tab}"), 3);
    QVERIFY2(rtf.contains("one\\par\n{\\pntext\\f1\\'B7\\tab}two\\par\n"), rtf.constData());
}

void TestRtfWriter::writesNumberOfOtherLists()
{
    QTextDocument doc;
    PrepareDocument(doc);
    QTextCursor cursor(&doc);
    cursor.insertText(u"first"_s);
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertBlock();
    cursor.insertText(u"second"_s);

    const QByteArray rtf = WriteRtf(doc);
    QVERIFY2(rtf.contains("\\fi-260\\li780\\f0\\fs24 1.\\tab first\\par\n2.\\tab second\\par"),
             rtf.constData());
    QVERIFY(!rtf.contains("pnlvlblt"));
}

void TestRtfWriter::endsEveryParagraph_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("paragraphs");

    QTest::newRow("empty document") << QString() << 1;
    QTest::newRow("one") << u"a"_s << 1;
    QTest::newRow("empty one between") << u"a\n\nb"_s << 3;
    QTest::newRow("empty last") << u"a\n"_s << 2;
    QTest::newRow("line separators are no paragraphs") << u"a\u2028b\u2028c"_s << 1;
}

void TestRtfWriter::endsEveryParagraph()
{
    QFETCH(QString, markup);
    QFETCH(int, paragraphs);

    const QByteArray rtf = WriteMarkup(markup);
    QCOMPARE(CountWord(rtf, u"\\par"_s), paragraphs);
    QVERIFY(rtf.endsWith("\\par\n}\n"));
}

void TestRtfWriter::savesFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    PrepareDocument(doc);
    BuildFromMarkup(doc, u"[c]*Name*\n[•]Жук 🚀");
    const QString strPath = dir.filePath(u"resume.rtf"_s);
    WriteFileBytes(strPath, "old content");

    QString strError;
    QVERIFY2(SaveRtfFile(doc, strPath, &strError), qPrintable(strError));
    QCOMPARE(ReadFileBytes(strPath), WriteRtf(doc));
}

void TestRtfWriter::reportsFailedSave()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTextDocument doc;
    QString strError;
    QVERIFY(!SaveRtfFile(doc, dir.filePath(u"missing/resume.rtf"_s), &strError));
    QVERIFY(!strError.isEmpty());
}

QTEST_MAIN(TestRtfWriter)
#include "tst_rtfwriter.moc"
