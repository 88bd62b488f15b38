#include "PagingDocuments.h"
#include "PdfContents.h"
#include "output/PagedResume.h"
#include "output/PdfExport.h"
#include "output/ResumePagePainter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr qreal kPointsPerInch = 72;
// Room for drawing imprecision at the edges of the text area, in points.
constexpr qreal kEdgeTolerance = 1;

// A PDF writer into a buffer, its printable area the whole page, as the PDF
// export makes it.
class CPdfTarget
{
public:
    explicit CPdfTarget(const QPageSize& paper = QPageSize(QPageSize::Letter)) : m_writer(&m_buffer)
    {
        m_buffer.open(QIODevice::WriteOnly);
        m_writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF()));
    }

    QPdfWriter& Writer() { return m_writer; }
    // The PDF once the painting has ended.
    QByteArray Pdf() const { return m_buffer.data(); }

private:
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

// The lines of every page, in order.
QList<QStringList> LinesByPage(const CPagedResume& pages)
{
    QList<QStringList> lines;
    for (int nPage = 0; nPage < pages.PageCount(); ++nPage)
        lines.append(pages.LinesOnPage(nPage));
    return lines;
}

QStringList Joined(const QList<QStringList>& pages)
{
    QStringList all;
    for (const QStringList& page : pages)
        all += page;
    return all;
}

QPageSize Inches(qreal rWidth, qreal rHeight)
{
    return QPageSize(QSizeF(rWidth, rHeight), QPageSize::Inch, QString(), QPageSize::ExactMatch);
}
} // namespace

class TestResumePages : public QObject
{
    Q_OBJECT

private slots:
    void pagesContinueWhereTheLastEnded_data();
    void pagesContinueWhereTheLastEnded();
    void textStaysInsidePrintRectangle();
    void pageTooSmallStillEnds_data();
    void pageTooSmallStillEnds();
    void documentIsLeftAsItWas();
    void exportWritesPdf();
    void exportNamesResumeAndEmbedsFonts();
    void exportFailsWithoutLeavingFile_data();
    void exportFailsWithoutLeavingFile();
};

void TestResumePages::pagesContinueWhereTheLastEnded_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");

    // 9 in of text height hold about 52 lines of 11 pt Arial.
    QTest::newRow("one page") << 20 << 1;
    QTest::newRow("three pages") << 110 << 3;
}

void TestResumePages::pagesContinueWhereTheLastEnded()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    const auto pDoc = MakeNumberedLines(lines);
    CPdfTarget target;
    const CPagedResume paged(*pDoc, target.Writer());

    QCOMPARE(PaintResumePages(*pDoc, target.Writer()), pages);
    QCOMPARE(paged.PageCount(), pages);
    QCOMPARE(CountPdfPages(target.Pdf()), pages);
    // Every line once, in order, and no page without text.
    const QList<QStringList> laidOut = LinesByPage(paged);
    QCOMPARE(Joined(laidOut), NumberedLines(lines));
    for (const QStringList& page : laidOut)
        QVERIFY(!page.isEmpty());

    // The pages a reader sees hold those same lines.
    const std::optional<QList<QStringList>> printed = PdfPageLines(target.Pdf());
    if (!printed)
        QSKIP("pdftotext is not installed: the printed text is not read back");
    QCOMPARE(WithoutRunningHeaders(*printed), laidOut);
    for (int nPage = 1; nPage < pages; ++nPage)
        QCOMPARE(printed->at(nPage).first(), u"Page %1 of %2"_s.arg(nPage + 1).arg(pages));
}

void TestResumePages::textStaysInsidePrintRectangle()
{
    const auto pDoc = MakeFormattedResume();
    CPdfTarget target;
    QCOMPARE(PaintResumePages(*pDoc, target.Writer()), 1);
    const std::optional<QList<QList<CPdfWord>>> pages = PdfPageWords(target.Pdf());
    if (!pages)
        QSKIP("pdftotext is not installed: the words' places are not read back");
    QCOMPARE(pages->size(), 1);

    // Letter: 8.5 x 11 in, so text from 1 in to 7.5 in across, 1 in to 10 in down.
    const QRectF printRect(QPointF(1, 1) * kPointsPerInch, QPointF(7.5, 10) * kPointsPerInch);
    const QRectF allowed =
        printRect.adjusted(-kEdgeTolerance, -kEdgeTolerance, kEdgeTolerance, kEdgeTolerance);
    qreal rRightmost = 0;
    for (const CPdfWord& word : pages->first())
    {
        QVERIFY2(allowed.contains(word.box), qPrintable(word.strText));
        rRightmost = qMax(rRightmost, word.box.right());
    }
    // The wrapping paragraph fills the line out to the right margin (within
    // a word or two).
    QVERIFY(rRightmost > printRect.right() - kPointsPerInch);
    // The first line, the name, is centred on the text area.
    const CPdfWord& name = pages->first().first();
    QCOMPARE(name.strText, u"Ann"_s);
    QVERIFY(name.box.left() > printRect.center().x() - kPointsPerInch);
    QVERIFY(qAbs(name.box.top() - printRect.top()) < kPointsPerInch / 4);
}

void TestResumePages::pageTooSmallStillEnds_data()
{
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("lines");

    // No room inside the margins: the whole sheet is the text area.
    QTest::newRow("1.4 in square") << Inches(1.4, 1.4) << 11 << 30;
    QTest::newRow("8.5 in wide, 2.5 in tall") << Inches(8.5, 2.5) << 11 << 30;
    // A text area of 1 in height and lines of more than 2 in.
    QTest::newRow("lines taller than the text area") << Inches(8.5, 3) << 160 << 4;
}

// However little a page takes, the pages come to an end, and together they
// hold every line once.
void TestResumePages::pageTooSmallStillEnds()
{
    QFETCH(QPageSize, paper);
    QFETCH(int, pointSize);
    QFETCH(int, lines);
    const auto pDoc = MakeNumberedLines(lines, pointSize);
    CPdfTarget target(paper);
    const CPagedResume paged(*pDoc, target.Writer());

    QVERIFY(!paged.TextArea().isEmpty());
    const int nPages = PaintResumePages(*pDoc, target.Writer());
    QVERIFY(nPages > 1);
    QCOMPARE(nPages, paged.PageCount());
    QCOMPARE(CountPdfPages(target.Pdf()), nPages);
    // A line may wrap where the letters are huge: the text runs on unbroken.
    QCOMPARE(Joined(LinesByPage(paged)).join(QString()), NumberedLines(lines).join(QString()));
}

void TestResumePages::documentIsLeftAsItWas()
{
    const auto pDoc = MakeFormattedResume();
    const QSizeF pageSize = pDoc->pageSize();
    const QString strHtml = pDoc->toHtml();
    CPdfTarget target;
    QCOMPARE(PaintResumePages(*pDoc, target.Writer()), 1);
    QCOMPARE(pDoc->pageSize(), pageSize);
    QCOMPARE(pDoc->documentLayout()->paintDevice(), nullptr);
    QCOMPARE(pDoc->toHtml(), strHtml);
}

void TestResumePages::exportWritesPdf()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strPath = dir.filePath(u"resume.pdf"_s);
    const auto pDoc = MakeNumberedLines(110);

    QVERIFY(ExportPdf(*pDoc, strPath));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(CountPdfPages(pdf), 3);
    // The paper of the user's country.
    const bool bLetter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    QVERIFY(pdf.contains(bLetter ? "/MediaBox [0 0 612 792]" : "/MediaBox [0 0 595"));
    // Nothing else is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"resume.pdf"_s});
}

void TestResumePages::exportNamesResumeAndEmbedsFonts()
{
    const auto pDoc = MakeFormattedResume();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strPath = dir.filePath(u"resume.pdf"_s);
    QVERIFY(ExportPdf(*pDoc, strPath));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();

    const std::optional<QMap<QString, QString>> info = PdfInfo(pdf);
    const std::optional<QStringList> fonts = PdfFonts(pdf);
    const std::optional<QList<QStringList>> text = PdfPageLines(pdf);
    if (!info || !fonts || !text)
        QSKIP("poppler's tools are not installed: the PDF is not read back");
    QCOMPARE(info->value(u"Title"_s), u"Résumé"_s);
    QCOMPARE(info->value(u"Creator"_s), u"Vitaforge"_s);
    // The regular and the bold face, both embedded.
    QCOMPARE(fonts->size(), 2);
    for (const QString& strFont : *fonts)
        QVERIFY2(strFont.contains(u" yes "_s), qPrintable(strFont));
    QVERIFY(fonts->filter(u"Bold"_s).size() == 1);
    QCOMPARE(text->size(), 1);
    QVERIFY(text->first().contains(u"References available upon request"_s));
    QVERIFY(text->first().filter(u"Medication administration"_s).size() == 1);
}

void TestResumePages::exportFailsWithoutLeavingFile_data()
{
    QTest::addColumn<QString>("relativePath");

    QTest::newRow("folder that does not exist") << u"missing/resume.pdf"_s;
    QTest::newRow("parent is a file") << u"plain.txt/resume.pdf"_s;
    QTest::newRow("path is a folder") << u"folder"_s;
}

void TestResumePages::exportFailsWithoutLeavingFile()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QFile plain(dir.filePath(u"plain.txt"_s));
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("kept") == 4);
    plain.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const auto pDoc = MakeFormattedResume();
    QVERIFY(!ExportPdf(*pDoc, dir.filePath(relativePath)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
    QVERIFY(plain.open(QIODevice::ReadOnly));
    QCOMPARE(plain.readAll(), QByteArray("kept"));
}

QTEST_MAIN(TestResumePages)
#include "tst_resumepages.moc"
