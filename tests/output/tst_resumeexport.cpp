/*
 * Tests the résumé export: picking a format from a path's extension, building the default file
 * name from contact details and a time, flattening a QTextDocument to plain text, and writing a
 * file in each format. Most slots are data-driven: a _data slot supplies rows and the paired slot
 * fetches and checks each one. Files go into m_dir, a temporary folder the slots share, except
 * where a test needs a folder of its own so it can count what is left in it. Written files are
 * read back through the RTF reader, the DOCX paragraph reader or ExportedText, so their content is
 * checked and not only their headers.
 */
#include "ExportedText.h"
#include "FileSizeLimit.h"
#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "output/ResumeExport.h"
#include "output/ResumeFileName.h"
#include "professions/word/DocxText.h"
#include "richtext/RtfReader.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The résumé's file name, its plain text, and its files in every format.
class TestResumeExport : public QObject
{
    Q_OBJECT

private slots:
    void formatNames_data();
    void formatNames();
    void defaultFileName_data();
    void defaultFileName();
    void plainText();
    void everyFormatWritesItsFile_data();
    void everyFormatWritesItsFile();
    void failedWriteLeavesOldFile_data();
    void failedWriteLeavesOldFile();
    void editedTextIsMendedInEveryFormat_data();
    void editedTextIsMendedInEveryFormat();

private:
    // Removed with its contents when the test object is destroyed; rows that reuse a file name
    // overwrite the earlier row's file.
    QTemporaryDir m_dir;
};

void TestResumeExport::formatNames_data()
{
    QTest::addColumn<QString>("path");
    // Kept as an int so a row can expect -1, which the test compares against an empty optional.
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("rtf") << u"/a/b.rtf"_s << int(EResumeFormat::Rtf);
    // Extensions match whatever their case, as this row and "docx in capitals" require.
    QTest::newRow("upper case") << u"B.PDF"_s << int(EResumeFormat::Pdf);
    // Only the last suffix counts, so "x.y.odt" is ODT.
    QTest::newRow("odt") << u"x.y.odt"_s << int(EResumeFormat::Odt);
    QTest::newRow("txt") << u"c.txt"_s << int(EResumeFormat::Text);
    QTest::newRow("docx") << u"c.docx"_s << int(EResumeFormat::Docx);
    QTest::newRow("docx in capitals") << u"/a/C.DocX"_s << int(EResumeFormat::Docx);
    QTest::newRow("doc") << u"c.doc"_s << -1;
    QTest::newRow("no extension") << u"resume"_s << -1;
    // A dot in a folder name is no extension: the file part "resume" has none, so no format is
    // found.
    QTest::newRow("dot folder") << u"my.rtf/resume"_s << -1;
}

void TestResumeExport::formatNames()
{
    QFETCH(QString, path);
    QFETCH(int, format);
    const std::optional<EResumeFormat> found = ResumeFormatForPath(path);
    QCOMPARE(found ? int(*found) : -1, format);
}

void TestResumeExport::defaultFileName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("name");
    // One date for every row; the times check the 12-hour clock: 13:05:09 gives "01-05-09 PM",
    // 00:00:00 gives "12-00-00 AM" and 12:30 gives "12-30-00 PM".
    const QDate day(2026, 12, 6);
    QTest::newRow("afternoon") << u"Ann"_s << u"Lee"_s << QDateTime(day, QTime(13, 5, 9))
                               << u"Ann Lee 12-06-2026 01-05-09 PM"_s;
    QTest::newRow("midnight") << u"Ann"_s << u"Lee"_s << QDateTime(day, QTime(0, 0, 0))
                              << u"Ann Lee 12-06-2026 12-00-00 AM"_s;
    QTest::newRow("noon") << u"Ann"_s << u"Lee"_s << QDateTime(day, QTime(12, 30, 0))
                          << u"Ann Lee 12-06-2026 12-30-00 PM"_s;
    // The blank between first and last name stays when the last name is empty, so two blanks come
    // before the date.
    QTest::newRow("empty last name: two blanks")
        << u"Ann"_s << QString() << QDateTime(day, QTime(9, 1, 2))
        << u"Ann  12-06-2026 09-01-02 AM"_s;
    // Characters file systems reject, and the tab, are dropped rather than replaced: "A/n\\n:*?"
    // keeps only A, n and n, giving "Ann".
    QTest::newRow("characters no file system takes")
        << u"A/n\\n:*?"_s << u"\"L<e>e|\t"_s << QDateTime(day, QTime(9, 1, 2))
        << u"Ann Lee 12-06-2026 09-01-02 AM"_s;
    QTest::newRow("letters of any script stay")
        << u"Жанна"_s << u"Ελένη😀"_s << QDateTime(day, QTime(9, 1, 2))
        << u"Жанна Ελένη😀 12-06-2026 09-01-02 AM"_s;
}

void TestResumeExport::defaultFileName()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QDateTime, time);
    QFETCH(QString, name);
    CContactInfo contact;
    contact.FirstName = first;
    contact.LastName = last;
    QCOMPARE(DefaultResumeFileName(contact, time), name);
}

// One paragraph a line, bullets as "• ", a line break inside a paragraph
// ending its line too, tabs kept.
void TestResumeExport::plainText()
{
    QTextDocument doc;
    BuildFromMarkup(doc,
                    u"*NAME*\nCell:\t(1) 2-3\n*SKILLS:*\n[•]One\n[•]Two\u2028lines\n\n[c]*END*"_s);
    // Each paragraph, the last one included, ends with '\n', and the empty paragraph between
    // "lines" and "END" becomes a bare '\n'.
    QCOMPARE(ResumePlainText(doc),
             u"NAME\nCell:\t(1) 2-3\nSKILLS:\n• One\n• Two\nlines\n\nEND\n"_s);
}

void TestResumeExport::everyFormatWritesItsFile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // Rows check only the leading bytes: the RTF header, the PDF header, and the ZIP local-file
    // signature that ODT and DOCX share; the checks after the write look at content.
    QTest::newRow("rtf") << int(EResumeFormat::Rtf) << u"r.rtf"_s << QByteArray("{\\rtf1");
    QTest::newRow("pdf") << int(EResumeFormat::Pdf) << u"r.pdf"_s << QByteArray("%PDF-");
    QTest::newRow("odt") << int(EResumeFormat::Odt) << u"r.odt"_s << QByteArray("PK\x03\x04", 4);
    QTest::newRow("docx") << int(EResumeFormat::Docx) << u"r.docx"_s << QByteArray("PK\x03\x04", 4);
    // The markup escapes are resolved, so "\{", "\\" and "\}" become "{\}", the bold markers are
    // gone, and the file starts with the name line, with no byte-order mark before it.
    QTest::newRow("txt") << int(EResumeFormat::Text) << u"r.txt"_s
                         << QByteArray(
                                "NAME {\\} \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xf0\x9f\x98\x80\n");
}

void TestResumeExport::everyFormatWritesItsFile()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTextDocument doc;
    BuildFromMarkup(doc, u"*NAME \\{\\\\\\} שלום 😀*\n[•]Item"_s);
    const QString strPath = m_dir.filePath(name);
    QVERIFY(ExportResume(doc, strPath, EResumeFormat(format)));
    const QByteArray bytes = ReadFileBytes(strPath);
    // On a mismatch, the first 40 bytes show what was written instead.
    QVERIFY2(bytes.startsWith(start), bytes.left(40).constData());
    if (EResumeFormat(format) == EResumeFormat::Rtf)
    {
        QTextDocument back;
        // RTF must round-trip: read back, it gives a document that DescribeDocument cannot tell
        // from the source.
        QVERIFY(ReadRtf(bytes, back));
        QCOMPARE(DescribeDocument(back), DescribeDocument(doc));
    }
    if (EResumeFormat(format) == EResumeFormat::Odt)
        QVERIFY(bytes.contains("application/vnd.oasis.opendocument.text"));
    if (EResumeFormat(format) == EResumeFormat::Docx)
    {
        QStringList paragraphs;
        QVERIFY(ReadDocxParagraphs(bytes, paragraphs));
        // DOCX holds one paragraph per block, so joining them with '\n' must give the document's
        // plain text.
        QCOMPARE(paragraphs.join(u'\n'), doc.toPlainText());
    }
}

void TestResumeExport::failedWriteLeavesOldFile_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("rtf") << int(EResumeFormat::Rtf);
    QTest::newRow("pdf") << int(EResumeFormat::Pdf);
    QTest::newRow("odt") << int(EResumeFormat::Odt);
    QTest::newRow("txt") << int(EResumeFormat::Text);
    QTest::newRow("docx") << int(EResumeFormat::Docx);
}

// Letters in a fixed random order, so that no format compresses them small.
static QString Scrambled(int nLength)
{
    // Seeded with the length, so equal lengths give equal text on every run; bounded(26) yields 0
    // to 25, which maps onto 'a' to 'z'.
    QRandomGenerator generator(nLength);
    QString strText(nLength, Qt::Uninitialized);
    for (QChar& ch : strText)
        ch = QChar(u'a' + generator.bounded(26));
    return strText;
}

// A write that fails half way (the file-size limit) leaves the old file as
// it was and no temporary file behind; a folder that is not there fails too.
void TestResumeExport::failedWriteLeavesOldFile()
{
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"resume.out"_s);
    WriteFileBytes(strPath, "old");
    QTextDocument doc;
    // 200,000 letters that compress poorly keep every format, zipped or not, well past the
    // 4096-byte limit.
    BuildFromMarkup(doc, Scrambled(100000) + u"\n[•]"_s + Scrambled(100000));
    {
        // The limit lasts only for this block, so the reads and the second export below run
        // without it.
        const CFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        QVERIFY(!ExportResume(doc, strPath, EResumeFormat(format)));
    }
    QCOMPARE(ReadFileBytes(strPath), QByteArray("old"));
    // QDir::Hidden is included so that a hidden temporary file left beside the target would be
    // counted as well.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"resume.out"_s});
    // This runs after the limit is lifted, so it can fail only because the folder is missing.
    QVERIFY(!ExportResume(doc, dir.filePath(u"missing/resume.out"_s), EResumeFormat(format)));
}

void TestResumeExport::editedTextIsMendedInEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("txt") << int(EResumeFormat::Text);
    QTest::newRow("rtf") << int(EResumeFormat::Rtf);
    QTest::newRow("odt") << int(EResumeFormat::Odt);
    QTest::newRow("docx") << int(EResumeFormat::Docx);
    QTest::newRow("pdf") << int(EResumeFormat::Pdf);
}

// The preview's text, which the user edits, is not composed again: the
// export mends it, keeping bold, bullets and alignment, and leaves the
// document it was given as it was.
void TestResumeExport::editedTextIsMendedInEveryFormat()
{
    QFETCH(int, format);
    // Traced: 0xDC00 is a lone low surrogate and becomes U+FFFD; ESC, BEL and NUL are dropped; the
    // trailing 0xD800 is a lone high surrogate and becomes U+FFFD, which gives strMended.
    const QString strBad =
        u"a"_s + QChar(0xDC00) + u"b\x1B"_s + QChar(0x07) + QChar(0) + u"c"_s + QChar(0xD800);
    const QString strMended = u"a\uFFFDbc\uFFFD"_s;
    QTextDocument doc;
    BuildFromMarkup(doc, u"*NAME "_s + strBad + u"*\n[•]Item "_s + strBad + u"\n[c]End"_s);
    QVERIFY(FirstIllFormedUnit(doc.toPlainText()) >= 0); // the document holds them
    // Taken before the export, so the comparison after it shows that mending left the given
    // document untouched.
    const QString strBefore = DescribeDocument(doc);
    // What the export should amount to: the same markup with the mended text, so bold, the bullet
    // and the centring are expected to survive.
    QTextDocument expected;
    BuildFromMarkup(expected,
                    u"*NAME "_s + strMended + u"*\n[•]Item "_s + strMended + u"\n[c]End"_s);

    const QString strPath = m_dir.filePath(u"mended.out"_s);
    QVERIFY(ExportResume(doc, strPath, EResumeFormat(format)));
    QCOMPARE(DescribeDocument(doc), strBefore);
    const QByteArray bytes = ReadFileBytes(strPath);
    QString strError;
    const std::optional<QString> text = ExportedText(bytes, EResumeFormat(format), strError);
    QVERIFY2(text, qPrintable(strError));
    QCOMPARE(FirstIllFormedUnit(*text), -1);
    // For PDF only the absence of ill-formed units is checked; the extracted text is not searched
    // for the item line.
    if (EResumeFormat(format) == EResumeFormat::Pdf)
        return;
    QVERIFY2(text->contains(u"Item "_s + strMended), qPrintable(*text));
    if (EResumeFormat(format) == EResumeFormat::Rtf)
    {
        QTextDocument back;
        QVERIFY(ReadRtf(bytes, back));
        // The RTF read back must match the mended document in formatting as well as in text.
        QCOMPARE(DescribeDocument(back), DescribeDocument(expected));
    }
}

QTEST_MAIN(TestResumeExport)
#include "tst_resumeexport.moc"
