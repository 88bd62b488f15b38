#include "LibreOfficeLines.h"
#include "PagingDocuments.h"
#include "PdfContents.h"
#include "StyledResume.h"
#include "TestFiles.h"
#include "output/OdtExport.h"
#include "output/ResumeComposer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// What LibreOffice makes of the OpenDocument text we write: its text, and
// its pages as PDF, read back with poppler's tools. Runs only where soffice is
// on the PATH (a developer's machine, not CI): each conversion starts
// LibreOffice, with a profile of its own in a temporary folder.
class TestOdtLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textWithBullets();
    void runningHeaderFromPageTwo();
    void styledResumeOnPaper();

private:
    QByteArray Convert(const QTextDocument& doc, const QString& strFilter,
                       const QString& strExtension);

    QString m_strSoffice;
    QTemporaryDir m_dir;
};

namespace
{
constexpr int kConversionTimeoutMs = 90000;
// How far, in points, a word may stand from where the page puts it.
constexpr qreal kTolerance = 1.5;

// The words of a page in lines, top down, each line's words left to right.
QList<QList<CPdfWord>> WordLines(const QList<CPdfWord>& words)
{
    QList<QList<CPdfWord>> lines;
    for (const CPdfWord& word : words)
    {
        auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const QList<CPdfWord>& line)
                               { return qAbs(line.first().box.bottom() - word.box.bottom()) < 2; });
        if (it == lines.end())
            lines.append({word});
        else
            it->append(word);
    }
    std::sort(lines.begin(), lines.end(),
              [](const QList<CPdfWord>& a, const QList<CPdfWord>& b)
              { return a.first().box.top() < b.first().box.top(); });
    for (QList<CPdfWord>& line : lines)
        std::sort(line.begin(), line.end(),
                  [](const CPdfWord& a, const CPdfWord& b) { return a.box.left() < b.box.left(); });
    return lines;
}

QString LineText(const QList<CPdfWord>& line)
{
    QStringList words;
    for (const CPdfWord& word : line)
        words.append(word.strText);
    return words.join(u' ');
}

void SetPersonName(QTextDocument& doc, const QString& strName)
{
    QTextFrameFormat root = doc.rootFrame()->frameFormat();
    root.setProperty(ResumeProperty::PersonName, strName);
    doc.rootFrame()->setFrameFormat(root);
}
} // namespace

void TestOdtLibreOffice::initTestCase()
{
    m_strSoffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (m_strSoffice.isEmpty())
        QSKIP("soffice is not on the PATH");
    QVERIFY(m_dir.isValid());
}

// The document written as ODT and converted by LibreOffice; empty when that
// failed.
QByteArray TestOdtLibreOffice::Convert(const QTextDocument& doc, const QString& strFilter,
                                       const QString& strExtension)
{
    const QString strOutDir = m_dir.filePath(strExtension);
    const QString strInput = m_dir.filePath(u"resume.odt"_s);
    if (!ExportOdt(doc, strInput))
        return {};
    const QString strProfile = QUrl::fromLocalFile(m_dir.filePath(u"profile"_s)).toString();
    QProcess soffice;
    soffice.start(m_strSoffice, {u"-env:UserInstallation="_s + strProfile, u"--headless"_s,
                                 u"--convert-to"_s, strFilter, u"--outdir"_s, strOutDir, strInput});
    if (!soffice.waitForFinished(kConversionTimeoutMs))
    {
        soffice.kill();
        soffice.waitForFinished();
        return {};
    }
    return ReadFileBytes(strOutDir + u"/resume."_s + strExtension);
}

// The text of every paragraph, the duties with their bullets, the job lines
// with their tabs.
void TestOdtLibreOffice::textWithBullets()
{
    const std::unique_ptr<QTextDocument> pDoc = StyledResume::Make(2);
    const QByteArray text = Convert(*pDoc, u"txt:Text (encoded):UTF8"_s, u"txt"_s);
    QVERIFY2(!text.isEmpty(), "the conversion to text failed");
    const QStringList lines = ExportedLines(text);
    QCOMPARE(lines, ExpectedLines(*pDoc));
    QVERIFY(lines.contains(StyledResume::JobLine(2)));
}

// The header, the name and "Page N of M", stands on the second page and
// after, above the top margin; the first page has none, and the text starts
// at the same height on every page.
void TestOdtLibreOffice::runningHeaderFromPageTwo()
{
    const std::unique_ptr<QTextDocument> pDoc = MakeNumberedLines(150);
    SetResumePage(*pDoc, StyledResume::Page());
    SetPersonName(*pDoc, StyledResume::kPersonName);
    const QByteArray pdf = Convert(*pDoc, u"pdf"_s, u"pdf"_s);
    QVERIFY2(!pdf.isEmpty(), "the conversion to PDF failed");
    QCOMPARE(CountPdfPages(pdf), 3);
    const std::optional<QList<QList<CPdfWord>>> pages = PdfPageWords(pdf);
    if (!pages)
        QSKIP("pdftotext is not installed: the pages' words are not read back");
    QCOMPARE(pages->size(), 3);

    const QList<QList<CPdfWord>> first = WordLines(pages->at(0));
    QCOMPARE(LineText(first.first()), NumberedLine(1));
    const qreal rBodyTop = first.first().first().box.top();
    QVERIFY2(qAbs(rBodyTop - StyledResume::kMarginTop) < kTolerance,
             qPrintable(QString::number(rBodyTop)));
    for (const QList<CPdfWord>& line : first)
        QVERIFY2(!LineText(line).contains(u"Page"_s), qPrintable(LineText(line)));

    for (int nPage = 2; nPage <= 3; ++nPage)
    {
        const QList<QList<CPdfWord>> lines = WordLines(pages->at(nPage - 1));
        QVERIFY(lines.size() > 2);
        QCOMPARE(LineText(lines.at(0)), StyledResume::kPersonName + u" Page %1 of 3"_s.arg(nPage));
        QVERIFY(lines.at(0).last().box.bottom() < StyledResume::kMarginTop);
        QVERIFY(qAbs(lines.at(0).last().box.right() - (612 - StyledResume::kMarginRight)) <
                kTolerance);
        QVERIFY(LineText(lines.at(1)).startsWith(u"Line "_s));
        QVERIFY2(qAbs(lines.at(1).first().box.top() - rBodyTop) < 0.5,
                 qPrintable(QString::number(lines.at(1).first().box.top())));
    }
}

// The styled résumé on its paper, in its fonts (no stand-in for a generic
// family), its job lines' dates at the right edge, its bullets hanging: the
// wrapped lines of a duty start where its text does, not under the bullet.
void TestOdtLibreOffice::styledResumeOnPaper()
{
    using namespace StyledResume;
    const std::unique_ptr<QTextDocument> pDoc = Make(2);
    const QByteArray pdf = Convert(*pDoc, u"pdf"_s, u"pdf"_s);
    QVERIFY2(!pdf.isEmpty(), "the conversion to PDF failed");
    const std::optional<QMap<QString, QString>> info = PdfInfo(pdf);
    const std::optional<QStringList> fonts = PdfFonts(pdf);
    const std::optional<QList<QList<CPdfWord>>> pages = PdfPageWords(pdf);
    if (!info || !fonts || !pages)
        QSKIP("poppler's tools are not installed: the PDF is not read back");
    QVERIFY2(info->value(u"Page size"_s).startsWith(u"612 x 792"_s),
             qPrintable(info->value(u"Page size"_s)));
    const QString strFonts = fonts->join(u'\n');
    QVERIFY2(strFonts.contains(u"LiberationSerif-Bold"_s), qPrintable(strFonts));
    QVERIFY2(strFonts.contains(u"LiberationSans"_s), qPrintable(strFonts));
    QVERIFY2(!strFonts.contains(u"DejaVu"_s), qPrintable(strFonts));

    const QList<QList<CPdfWord>> lines = WordLines(pages->at(0));
    const qreal rTextStart = kMarginLeft + CResumeComposer::kBulletTextIndent * 0.75;
    int nBullets = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
    {
        const QList<CPdfWord>& line = lines.at(i);
        const QString strText = LineText(line);
        if (strText.startsWith(u"Nurse"_s))
            QVERIFY2(qAbs(line.last().box.right() - (612 - kMarginRight)) < kTolerance,
                     qPrintable(strText));
        if (line.first().strText != u"•")
            continue;
        ++nBullets;
        QVERIFY2(qAbs(line.first().box.left() - (rTextStart - kBulletHang * 0.75)) < kTolerance,
                 qPrintable(QString::number(line.first().box.left())));
        QVERIFY2(qAbs(line.at(1).box.left() - rTextStart) < kTolerance,
                 qPrintable(QString::number(line.at(1).box.left())));
        // Each duty wraps: its next line starts at the text.
        QVERIFY(i + 1 < lines.size());
        QVERIFY2(qAbs(lines.at(i + 1).first().box.left() - rTextStart) < kTolerance,
                 qPrintable(LineText(lines.at(i + 1))));
    }
    QCOMPARE(nBullets, 2 * kDutiesPerJob);
    // The name is centred on the text's width.
    const QList<CPdfWord>& name = lines.first();
    QCOMPARE(LineText(name), kPersonName);
    const qreal rCentre = (name.first().box.left() + name.last().box.right()) / 2;
    QVERIFY2(qAbs(rCentre - (kMarginLeft + (612 - kMarginLeft - kMarginRight) / 2)) < kTolerance,
             qPrintable(QString::number(rCentre)));
}

QTEST_MAIN(TestOdtLibreOffice)
#include "tst_odtlibreoffice.moc"
