#include "LibreOfficeLines.h"
#include "RichTextMarkup.h"
#include "StyledResume.h"
#include "TestFiles.h"
#include "output/ResumeRtfOptions.h"
#include "product/Strings.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// What LibreOffice makes of the RTF we write. Runs only where soffice is on
// the PATH (a developer's machine, not CI): each conversion starts
// LibreOffice, with a profile of its own in a temporary folder.
class TestRtfLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTextAndBullets();
    void writesBackWhatWeWrote();
    void showsStyledResumeText();
    void printsStyledResumeOnItsPaper();
    void placesTabsBulletsAndHeader();

private:
    QByteArray Convert(const QByteArray& rtf, const QString& strFilter,
                       const QString& strExtension);
    // The styled résumé of nJobs jobs as LibreOffice prints it to PDF; the
    // path of the PDF, or empty when the conversion failed.
    QString PrintStyledResume(int nJobs);
    // What a poppler tool (pdfinfo, pdftotext) prints; empty when it failed.
    QString RunPdfTool(const QString& strTool, const QStringList& lstArguments);
    bool HasPdfTools() const;

    QString m_strSoffice;
    QTemporaryDir m_dir;
};

namespace
{
constexpr int kConversionTimeoutMs = 90000;

const QString kResume =
    u"[c]*Анна Петрова — Anna Petrova*\n[c]/anna@example.org/\n\n*Objective*\n"
    u"[j]A post in Zürich or Tel Aviv (תל אביב) 🚀\n[•]Led *five* nurses\u2028at night\n"
    u"[•]Cut waiting times — “measured”\n[•]{braces} and back\\\\slashes\n"
    u"[li=36]Note\tafter a tab\n[r]Right"_s;

// A word in a PDF page and its box, in points from the top left corner.
struct CPdfWord
{
    QString strText;
    QRectF box;
};

// The words of pdftotext -bbox.
QList<CPdfWord> ParseWords(const QString& strHtml)
{
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        u"([^<]*)</word>"_s);
    QList<CPdfWord> lstWords;
    for (auto it = word.globalMatch(strHtml); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        lstWords.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return lstWords;
}

std::optional<CPdfWord> FirstWord(const QList<CPdfWord>& lstWords, const QString& strText)
{
    for (const CPdfWord& word : lstWords)
    {
        if (word.strText == strText)
            return word;
    }
    return std::nullopt;
}

} // namespace

void TestRtfLibreOffice::initTestCase()
{
    m_strSoffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (m_strSoffice.isEmpty())
        QSKIP("soffice is not on the PATH");
    QVERIFY(m_dir.isValid());
}

// The RTF converted to text by LibreOffice, or empty when that failed.
QByteArray TestRtfLibreOffice::Convert(const QByteArray& rtf, const QString& strFilter,
                                       const QString& strExtension)
{
    const QString strOutDir = m_dir.filePath(strExtension);
    const QString strInput = WriteFileBytes(m_dir.filePath(u"resume.rtf"_s), rtf);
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

void TestRtfLibreOffice::showsTextAndBullets()
{
    QTextDocument doc;
    BuildFromMarkup(doc, kResume);
    const QByteArray text = Convert(WriteRtf(doc), u"txt:Text (encoded):UTF8"_s, u"txt"_s);
    QVERIFY2(!text.isEmpty(), "the conversion to text failed");
    QCOMPARE(ExportedLines(text), ExpectedLines(doc));
}

// LibreOffice's own RTF of what we wrote reads as what we wrote: it kept the
// text and formats, and our reader reads its lists and formats.
void TestRtfLibreOffice::writesBackWhatWeWrote()
{
    QTextDocument doc;
    BuildFromMarkup(doc, kResume);
    const QByteArray rtf = Convert(WriteRtf(doc), u"rtf"_s, u"rtf"_s);
    QVERIFY2(!rtf.isEmpty(), "the conversion to RTF failed");
    QTextDocument result;
    QVERIFY(ReadRtf(rtf, result));
    QCOMPARE(DescribeDocument(result), kResume);
}

QString TestRtfLibreOffice::PrintStyledResume(int nJobs)
{
    QTextDocument doc;
    StyledResume::Build(doc, nJobs);
    const QByteArray pdf = Convert(WriteRtf(doc, ResumeRtfOptions(doc)), u"pdf"_s, u"pdf"_s);
    return pdf.isEmpty() ? QString() : WriteFileBytes(m_dir.filePath(u"styled.pdf"_s), pdf);
}

QString TestRtfLibreOffice::RunPdfTool(const QString& strTool, const QStringList& lstArguments)
{
    QProcess tool;
    tool.start(QStandardPaths::findExecutable(strTool), lstArguments);
    if (!tool.waitForFinished(kConversionTimeoutMs))
    {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

bool TestRtfLibreOffice::HasPdfTools() const
{
    return !QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

// The text export keeps every paragraph's text, the tabs between the labels
// and their values, the link's text, and "•" before each duty.
void TestRtfLibreOffice::showsStyledResumeText()
{
    QTextDocument doc;
    StyledResume::Build(doc, 2);
    const QByteArray text =
        Convert(WriteRtf(doc, ResumeRtfOptions(doc)), u"txt:Text (encoded):UTF8"_s, u"txt"_s);
    QVERIFY2(!text.isEmpty(), "the conversion to text failed");
    const QStringList lstLines = ExportedLines(text);
    QCOMPARE(lstLines, ExpectedLines(doc));
    QCOMPARE(lstLines.count(u"Email:\t"_s + StyledResume::Email()), 1);
    QCOMPARE(lstLines.filter(QRegularExpression(u"^•Duty"_s)).size(),
             2 * StyledResume::kDutiesPerJob);
}

// A4, as the résumé's page says, and the running header on every page but
// the first, with the page's number and the count of pages.
void TestRtfLibreOffice::printsStyledResumeOnItsPaper()
{
    if (!HasPdfTools())
        QSKIP("pdfinfo and pdftotext are not on the PATH");
    const QString strPdf = PrintStyledResume(10);
    QVERIFY2(!strPdf.isEmpty(), "the conversion to PDF failed");
    const QString strInfo = RunPdfTool(u"pdfinfo"_s, {strPdf});
    const QRegularExpressionMatch size =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s).match(strInfo);
    QVERIFY2(size.hasMatch(), qPrintable(strInfo));
    QVERIFY2(qAbs(size.captured(1).toDouble() - 595.3) < 1.5, qPrintable(strInfo));
    QVERIFY2(qAbs(size.captured(2).toDouble() - 841.9) < 1.5, qPrintable(strInfo));
    const int nPages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(strInfo).captured(1).toInt();
    QVERIFY2(nPages >= 2, qPrintable(strInfo));

    const QString strNumber = LoadText(EText::RunningPageNumber);
    for (int nPage = 1; nPage <= nPages; ++nPage)
    {
        const QString strPage = QString::number(nPage);
        const QString strText =
            RunPdfTool(u"pdftotext"_s, {u"-f"_s, strPage, u"-l"_s, strPage, strPdf, u"-"_s});
        const QString strHeader = strNumber.arg(nPage).arg(nPages);
        if (nPage == 1)
        {
            QVERIFY2(!strText.contains(u"Page "_s), qPrintable(strText));
            QVERIFY2(strText.startsWith(StyledResume::PersonName()), qPrintable(strText));
            continue;
        }
        QVERIFY2(strText.contains(strHeader), qPrintable(strText));
        QVERIFY2(strText.startsWith(StyledResume::PersonName()), qPrintable(strText));
    }
}

// Where LibreOffice draws what the tab stops, the list and the header place:
// the dates end at the right margin, the contact values at their tab, the
// bullet a hang before the duty's text. Lengths in points; the page's
// margins are 15 mm.
void TestRtfLibreOffice::placesTabsBulletsAndHeader()
{
    if (!HasPdfTools())
        QSKIP("pdfinfo and pdftotext are not on the PATH");
    const QString strPdf = PrintStyledResume(10);
    QVERIFY2(!strPdf.isEmpty(), "the conversion to PDF failed");
    const QList<CPdfWord> lstFirst = ParseWords(
        RunPdfTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, strPdf, u"-"_s}));
    const qreal rMargin = StyledResume::kMarginPt;
    const qreal rPointsPerUnit = 72.0 / 96.0;
    const auto xOf = [&](const QString& strWord, bool bRight) -> qreal
    {
        const std::optional<CPdfWord> word = FirstWord(lstFirst, strWord);
        return word ? (bRight ? word->box.right() : word->box.left()) : -1000.0;
    };
    constexpr qreal kTolerance = 1.5;

    QCOMPARE_LT(qAbs(xOf(u"Phone:"_s, false) - rMargin), kTolerance);
    const qreal rRightMargin = rMargin + StyledResume::TextWidth() * rPointsPerUnit;
    QCOMPARE_LT(qAbs(xOf(u"2023"_s, true) - rRightMargin), kTolerance);
    QCOMPARE_LT(qAbs(xOf(StyledResume::Email(), false) -
                     (rMargin + StyledResume::kContactTab * rPointsPerUnit)),
                kTolerance);
    QCOMPARE_LT(
        qAbs(xOf(u"Duty"_s, false) - (rMargin + StyledResume::kListIndent * rPointsPerUnit)),
        kTolerance);
    const qreal rBullet = StyledResume::kListIndent - StyledResume::kBulletHang;
    QCOMPARE_LT(qAbs(xOf(u"•"_s, false) - (rMargin + rBullet * rPointsPerUnit)), kTolerance);

    // The header of page 2 stands within the top margin, smaller than the
    // text, its page numbers as large as its words, the last at the right
    // margin.
    const QList<CPdfWord> lstSecond = ParseWords(
        RunPdfTool(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, strPdf, u"-"_s}));
    const qsizetype nPage = std::distance(
        lstSecond.begin(), std::ranges::find(lstSecond, u"Page"_s, &CPdfWord::strText));
    QVERIFY(nPage + 3 < lstSecond.size());
    const QRectF page = lstSecond.at(nPage).box;
    QCOMPARE_LT(page.bottom(), rMargin);
    const std::optional<CPdfWord> duty = FirstWord(lstSecond, u"Duty"_s);
    QVERIFY(duty);
    QCOMPARE_LT(page.height(), 0.9 * duty->box.height());
    for (const qsizetype nNumber : {nPage + 1, nPage + 3})
        QCOMPARE_LT(qAbs(lstSecond.at(nNumber).box.height() - page.height()), 0.5);
    QCOMPARE_LT(qAbs(lstSecond.at(nPage + 3).box.right() - rRightMargin), kTolerance);
}

QTEST_MAIN(TestRtfLibreOffice)
#include "tst_rtflibreoffice.moc"
