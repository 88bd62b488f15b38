/*
 * Checks printing a resume's rich text by pointing the fake user's print dialog at a PDF file in a
 * temporary folder and reading that file back. CPdfPrintingUserInterface records each printer's
 * document name, switches the printer to PDF output into the given path, and then answers the
 * dialog from a queue of scripted answers. Each test prints a document built by MakeNumberedLines
 * and counts the pages of the PDF. Where pdftotext is installed, the test also compares the
 * extracted lines with NumberedLines.
 */
#include "FakeUserInterface.h"
#include "PagingDocuments.h"
#include "PdfContents.h"
#include "app/QtUserInterface.h"
#include "output/ResumePrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace
{
// A user who sets the print dialog to print into a PDF file before answering
// it, whether with Print or with Cancel.
class CPdfPrintingUserInterface : public CFakeUserInterface
{
public:
    // The lambda captures the path by value, so it still holds the path after the constructor
    // returns. A test may replace m_setUpPrinter later, as the preview test does.
    explicit CPdfPrintingUserInterface(const QString& strPdfPath)
    {
        m_setUpPrinter = [this, strPdfPath](QPrinter& printer)
        {
            // The name is recorded before the output is changed, so the test sees the document
            // name that the printing code chose.
            m_docNames.append(printer.docName());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(strPdfPath);
        };
    }

    // Every dialog shown is set up for PDF, even one answered with Cancel. So a missing file after
    // a cancel shows that nothing was printed, not that the output went somewhere else.
    bool ShowPrintDialog(QPrinter& printer) override
    {
        m_setUpPrinter(printer);
        // An empty answer queue counts as Cancel.
        if (m_printAnswers.empty())
            return false;
        const bool bPrint = m_printAnswers.front();
        m_printAnswers.pop_front();
        return bPrint;
    }

    QStringList m_docNames;
};

// A missing or unreadable file gives an empty array, which then fails the later PDF checks.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestResumePrinting : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cancelledDialogPrintsNothing();
    void printsEveryPage_data();
    void printsEveryPage();
    void previewShowsThePrintedPages();
    void printDialogOffersWholeResumeOnly();

private:
    QString PdfPath(const QString& strName) const { return m_dir.filePath(strName); }

    // One temporary folder serves the whole test object. Each test uses its own file name in it;
    // for example, the two data rows write printed-20.pdf and printed-110.pdf.
    QTemporaryDir m_dir;
};

void TestResumePrinting::init()
{
    QVERIFY(m_dir.isValid());
}

void TestResumePrinting::cancelledDialogPrintsNothing()
{
    CPdfPrintingUserInterface ui(PdfPath(u"cancelled.pdf"_s));
    // The dialog is still shown once and records one document name. Yet no file appears, no
    // preview runs and no message is shown.
    ui.m_printAnswers = {false};
    PrintRichText(*MakeNumberedLines(20));
    QCOMPARE(ui.m_docNames.size(), 1);
    QVERIFY(!QFile::exists(PdfPath(u"cancelled.pdf"_s)));
    QCOMPARE(ui.m_nPrintPreviews, 0);
    QVERIFY(ui.m_messages.isEmpty());
}

void TestResumePrinting::printsEveryPage_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");

    // Each row pairs a line count with the number of pages the printed PDF must have.
    QTest::newRow("one page") << 20 << 1;
    QTest::newRow("three pages") << 110 << 3;
}

void TestResumePrinting::printsEveryPage()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    const QString strPath = PdfPath(u"printed-%1.pdf"_s.arg(lines));
    CPdfPrintingUserInterface ui(strPath);
    ui.m_printAnswers = {true};

    PrintRichText(*MakeNumberedLines(lines));
    QCOMPARE(ui.m_docNames, QStringList{u"Resume"_s});
    QCOMPARE(ui.m_nUnscripted, 0);
    const QByteArray pdf = ReadAll(strPath);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(CountPdfPages(pdf), pages);
    const std::optional<QList<QStringList>> printed = PdfPageLines(pdf);
    // Counting pages works on the raw bytes, but reading the text needs the external pdftotext.
    // Without it, the row is skipped only after the page count has passed.
    if (!printed)
        QSKIP("pdftotext is not installed: the printed text is not read back");
    QCOMPARE(printed->size(), pages);
    QStringList all;
    // With running headers removed, the pages joined in order must hold exactly the numbered
    // lines, so no line is lost or repeated at a page break.
    for (const QStringList& page : WithoutRunningHeaders(*printed))
        all += page;
    QCOMPARE(all, NumberedLines(lines));
}

void TestResumePrinting::previewShowsThePrintedPages()
{
    const auto pDoc = MakeNumberedLines(110);
    CPdfPrintingUserInterface ui(PdfPath(u"printed.pdf"_s));
    ui.m_printAnswers = {true};
    PrintRichText(*pDoc);
    // The preview paints onto its own printer; here that prints into a file.
    ui.m_setUpPrinter = [this](QPrinter& printer)
    { printer.setOutputFileName(PdfPath(u"preview.pdf"_s)); };

    // Printing first and previewing second checks one document both ways. The same 110 lines must
    // give three pages in each file.
    PreviewPrint(*pDoc);
    QCOMPARE(ui.m_nPrintPreviews, 1);
    const QByteArray printed = ReadAll(PdfPath(u"printed.pdf"_s));
    const QByteArray previewed = ReadAll(PdfPath(u"preview.pdf"_s));
    QCOMPARE(CountPdfPages(previewed), 3);
    QCOMPARE(CountPdfPages(previewed), CountPdfPages(printed));
    const std::optional<QList<QStringList>> printedLines = PdfPageLines(printed);
    if (!printedLines)
        QSKIP("pdftotext is not installed: the pages' text is not compared");
    // The whole optional is compared, so the preview's text must also be readable.
    QCOMPARE(PdfPageLines(previewed), printedLines);
}

void TestResumePrinting::printDialogOffersWholeResumeOnly()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The check runs on a real QPrintDialog. Every option for choosing part of the document must
    // be off, and the range must be all pages.
    CQtUserInterface::PreparePrintDialog(dialog);
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
    QCOMPARE(dialog.printRange(), QAbstractPrintDialog::AllPages);
    // Printing into a PDF file stays on offer.
    QVERIFY(dialog.testOption(QAbstractPrintDialog::PrintToFile));
}

QTEST_MAIN(TestResumePrinting)
#include "tst_resumeprinting.moc"
