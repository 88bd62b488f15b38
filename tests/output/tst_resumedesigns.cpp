#include "DocumentFixture.h"
#include "FullResume.h"
#include "PdfContents.h"
#include "output/PagedResume.h"
#include "output/ResumeComposer.h"
#include "output/ResumeExport.h"
#include "output/ResumeStyle.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <quazip.h>
#include <quazipfile.h>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(EResumeDesign)

namespace
{
QString Normalised(const QString& strText)
{
    return strText.simplified();
}

// Where each field starts in strText, in order; the first field not found
// after the one before it fails the test.
void ExpectInOrder(const QString& strText, const QStringList& fields)
{
    const QString strFlat = Normalised(strText);
    qsizetype nFrom = 0;
    for (const QString& strField : fields)
    {
        const qsizetype nAt = strFlat.indexOf(Normalised(strField), nFrom, Qt::CaseInsensitive);
        if (nAt < 0)
            QFAIL(qPrintable(u"missing or out of order: "_s + strField));
        nFrom = nAt + 1;
    }
}

// Characters that a reader of the text must never see: a tab for a space, a
// private-use character (a symbol font's bullet), a ligature.
void ExpectCleanCharacters(const QString& strText)
{
    for (const QChar ch : strText)
    {
        QVERIFY2(ch != u'\t', "a tab stands in the text");
        QVERIFY2(ch.unicode() < 0xE000 || ch.unicode() > 0xF8FF, "a private-use character");
        QVERIFY2(ch.unicode() < 0xFB00 || ch.unicode() > 0xFB06, "a ligature");
    }
}

// A full résumé composed in a design. The library fixture lives only while
// it is composed: it points PATH at a folder of its own, where poppler's
// tools are not.
struct CComposed
{
    CVitaforgeDoc doc;
    CResumeComposer composer;

    CComposed(EResumeDesign design, int nJobs, int nDuties)
    {
        const CDocumentFixture fixture;
        FillFullResume(doc, nJobs, nDuties);
        composer.Compose(doc, design);
    }
};

// The text of a Word package's main document, a line a paragraph.
QString DocxText(const QByteArray& docx)
{
    QBuffer buffer;
    buffer.setData(docx);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(u"word/document.xml"_s))
        return QString();
    QuaZipFile part(&zip);
    if (!part.open(QIODevice::ReadOnly))
        return QString();
    QString strXml = QString::fromUtf8(part.readAll());
    strXml.replace(u"</w:p>"_s, u"\n"_s);
    strXml.replace(u"<w:tab/>"_s, u" "_s);
    strXml.remove(QRegularExpression(u"<[^>]*>"_s));
    strXml.replace(u"&amp;"_s, u"&"_s);
    return strXml;
}

QByteArray Exported(const QTextDocument& resume, EResumeFormat format)
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(u"resume.out"_s);
    if (!ExportResume(resume, strPath, format))
        return QByteArray();
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PdfText(const QByteArray& pdf)
{
    const std::optional<QList<QStringList>> pages = PdfPageLines(pdf);
    if (!pages)
        return QString();
    QStringList lines;
    for (const QStringList& page : *pages)
        lines += page;
    return lines.join(u'\n');
}

void AddDesignRows()
{
    QTest::addColumn<EResumeDesign>("design");
    for (const EResumeDesign design : AllResumeDesigns())
        QTest::newRow(qPrintable(DesignName(design))) << design;
}

// The lines of each page of the PDF, without the running header.
QList<QStringList> BodyLinesByPage(const QList<QStringList>& pages)
{
    static const QRegularExpression header(uR"(Page \d+ of \d+$)"_s);
    QList<QStringList> body;
    for (const QStringList& page : pages)
    {
        QStringList lines = page;
        if (!lines.isEmpty() && header.match(lines.first()).hasMatch())
            lines.removeFirst();
        body.append(lines);
    }
    return body;
}
} // namespace

class TestResumeDesigns : public QObject
{
    Q_OBJECT

private slots:
    void pdfGivesBackEveryFieldInOrder_data() { AddDesignRows(); }
    void pdfGivesBackEveryFieldInOrder();
    void textAndWordGiveBackEveryField_data() { AddDesignRows(); }
    void textAndWordGiveBackEveryField();
    void namesInCapitalsKeepTheirAccents();
    void pdfNamesThePersonAndLinksTheEmail_data() { AddDesignRows(); }
    void pdfNamesThePersonAndLinksTheEmail();
    void longResumeBreaksWell_data() { AddDesignRows(); }
    void longResumeBreaksWell();
    void wrappedItemsHangAfterTheirBullet_data() { AddDesignRows(); }
    void wrappedItemsHangAfterTheirBullet();
    void spellingMarksNeverPrint();
    void newDesignsKeepTheirMeasures_data() { AddDesignRows(); }
    void newDesignsKeepTheirMeasures();
};

void TestResumeDesigns::pdfGivesBackEveryFieldInOrder()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 3, 5);
    const QByteArray pdf = Exported(resume.composer.Document(), EResumeFormat::Pdf);
    QVERIFY(!pdf.isEmpty());
    // No glyph's character map reads as a tab (Qt maps the space glyph so).
    QVERIFY(pdf.contains("begincmap"));
    QVERIFY(!pdf.contains("<0009>"));
    const QString strText = PdfText(pdf);
    if (strText.isEmpty())
        QSKIP("pdftotext is not installed");
    ExpectCleanCharacters(strText);
    ExpectInOrder(strText, FullResumeFields(3, 5));
    for (const QString& strDates : FullResumeDates(3))
        QVERIFY2(Normalised(strText).contains(strDates), qPrintable(strDates));
    // Every item of a list, and only those, starts with a real bullet: the
    // 3 × 5 duties, 2 summary items, 3 skills, 2 personal qualities.
    const int nBullets = int(strText.count(u'•'));
    QCOMPARE(nBullets, 3 * 5 + 2 + 3 + 2);
    static const QRegularExpression wrappedItem(uR"(^\s*•\s)"_s,
                                                QRegularExpression::MultilineOption);
    QCOMPARE(int(strText.count(wrappedItem)), nBullets);
}

void TestResumeDesigns::textAndWordGiveBackEveryField()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 3, 5);
    const QString strText =
        QString::fromUtf8(Exported(resume.composer.Document(), EResumeFormat::Text));
    ExpectInOrder(strText, FullResumeFields(3, 5));
    QCOMPARE(int(strText.count(u"• "_s)), 3 * 5 + 2 + 3 + 2);

    const QString strWord = DocxText(Exported(resume.composer.Document(), EResumeFormat::Docx));
    ExpectInOrder(strWord, FullResumeFields(3, 5));
}

void TestResumeDesigns::namesInCapitalsKeepTheirAccents()
{
    CComposed resume(EResumeDesign::Classic, 1, 1);
    const QString strText = ResumePlainText(resume.composer.Document());
    QVERIFY2(strText.startsWith(u"JOSÉ A. NÚÑEZ-GARCÍA\n"_s), qPrintable(strText.left(40)));
    const QString strPdf = PdfText(Exported(resume.composer.Document(), EResumeFormat::Pdf));
    if (strPdf.isEmpty())
        QSKIP("pdftotext is not installed");
    QVERIFY(strPdf.startsWith(u"JOSÉ A. NÚÑEZ-GARCÍA"_s));
}

void TestResumeDesigns::pdfNamesThePersonAndLinksTheEmail()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 1, 2);
    const QByteArray pdf = Exported(resume.composer.Document(), EResumeFormat::Pdf);
    QVERIFY(pdf.contains("/URI (mailto:jose.nunez@example.com)"));
    const std::optional<QMap<QString, QString>> info = PdfInfo(pdf);
    if (!info)
        QSKIP("pdfinfo is not installed");
    QCOMPARE(info->value(u"Title"_s), u"José A. Núñez-García – Résumé"_s);
    QCOMPARE(info->value(u"Author"_s), u"José A. Núñez-García"_s);
    const std::optional<QStringList> fonts = PdfFonts(pdf);
    QVERIFY(fonts);
    // Embedded (a subset or whole) with a Unicode map.
    static const QRegularExpression embedded(uR"(\byes\s+(yes|no)\s+yes\b)"_s);
    for (const QString& strFont : *fonts)
        QVERIFY2(embedded.match(strFont).hasMatch(),
                 qPrintable(u"not embedded with a map: "_s + strFont));
}

// Seven jobs of eight duties: several pages, and every break is one a
// careful typesetter would make.
void TestResumeDesigns::longResumeBreaksWell()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 7, 8);
    const QByteArray pdf = Exported(resume.composer.Document(), EResumeFormat::Pdf);
    const std::optional<QList<QStringList>> pages = PdfPageLines(pdf);
    if (!pages)
        QSKIP("pdftotext is not installed");
    QVERIFY2(pages->size() >= 3, qPrintable(QString::number(pages->size())));
    const int nPages = int(pages->size());
    for (int nPage = 1; nPage < nPages; ++nPage)
    {
        const QString strHeader = pages->at(nPage).value(0);
        QVERIFY2(strHeader.contains(u"Page %1 of %2"_s.arg(nPage + 1).arg(nPages)),
                 qPrintable(strHeader));
        QVERIFY2(strHeader.contains(u"José A. Núñez-García"_s) ||
                     strHeader.contains(u"JOSÉ A. NÚÑEZ-GARCÍA"_s),
                 qPrintable(strHeader));
    }
    QVERIFY(!pages->at(0).value(0).contains(u"Page 1"_s));

    const QList<QStringList> body = BodyLinesByPage(*pages);
    QStringList titles;
    for (const CExperienceItem& job : resume.doc.m_experience.Items)
        titles << job.Position << job.Company;
    for (const QString& strHeading : {u"Objective"_s, u"Summary"_s, u"Skills"_s, u"Experience"_s,
                                      u"Education"_s, u"Personal"_s, u"References"_s})
        titles << strHeading << strHeading.toUpper() + u':';
    const QString strReference = resume.doc.m_listSections[u"References"_s].Items.first();
    titles << strReference << strReference.toUpper();
    for (int nPage = 0; nPage + 1 < nPages; ++nPage)
    {
        const QString strLast = body.at(nPage).last();
        const QString strNext = body.at(nPage + 1).value(0);
        QVERIFY2(strLast != strNext, qPrintable(u"repeated over the break: "_s + strLast));
        // No heading or job header at a page's foot.
        for (const QString& strTitle : titles)
            QVERIFY2(!strLast.startsWith(strTitle),
                     qPrintable(u"header at the foot: "_s + strLast));
        // A page that opens inside an item (no bullet, no known entry line)
        // has at least two of its lines, and the page before it at least two.
        const bool bOpensInside =
            !strNext.startsWith(u'•') &&
            std::none_of(titles.cbegin(), titles.cend(),
                         [&](const QString& strTitle) { return strNext.startsWith(strTitle); });
        if (bOpensInside)
        {
            QVERIFY2(!strLast.startsWith(u'•'), qPrintable(u"single first line: "_s + strLast));
            const QString strSecond = body.at(nPage + 1).value(1);
            QVERIFY2(!strSecond.startsWith(u'•'), qPrintable(u"single last line: "_s + strNext));
        }
    }
}

// A duty that wraps goes on under its text, not under its bullet.
void TestResumeDesigns::wrappedItemsHangAfterTheirBullet()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 1, 8);
    const std::optional<QList<QList<CPdfWord>>> pages =
        PdfPageWords(Exported(resume.composer.Document(), EResumeFormat::Pdf));
    if (!pages)
        QSKIP("pdftotext is not installed");
    // The words of the first page, a line each.
    QList<QList<CPdfWord>> lines;
    for (const CPdfWord& word : pages->first())
    {
        if (lines.isEmpty() || qAbs(lines.last().first().box.top() - word.box.top()) > 1)
            lines.append(QList<CPdfWord>());
        lines.last().append(word);
    }
    int nWrapped = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
    {
        const QList<CPdfWord>& item = lines.at(i);
        const QList<CPdfWord>& next = lines.at(i + 1);
        if (item.first().strText != u"•"_s || item.size() < 2 || next.first().strText == u"•"_s)
            continue;
        const qreal rBullet = item.first().box.left();
        const qreal rText = item.at(1).box.left();
        const qreal rNext = next.first().box.left();
        QVERIFY2(qAbs(rNext - rBullet) > 1,
                 qPrintable(u"under the bullet: "_s + next.first().strText));
        if (qAbs(rNext - rText) < 1)
            ++nWrapped;
    }
    QVERIFY(nWrapped >= 3);
}

// The spelling checker's underlines live in the block layouts, over the
// text, and the preview draws headings' rules its own way; a page painted
// from a document that has them looks exactly like one painted from a
// document without.
void TestResumeDesigns::spellingMarksNeverPrint()
{
    CComposed resume(EResumeDesign::Modern, 1, 2);
    QTextDocument& marked = resume.composer.Document();
    std::unique_ptr<QTextDocument> pClean(marked.clone());
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    underline.setUnderlineColor(Qt::red);
    // The preview also shows each heading's rule with Qt's own rule.
    QTextBlockFormat screenRule;
    screenRule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
    for (QTextBlock block = marked.begin(); block.isValid(); block = block.next())
    {
        block.layout()->setFormats({{0, qMax(1, block.length() - 1), underline}});
        if (RuleBelow(block))
            QTextCursor(block).mergeBlockFormat(screenRule);
    }

    const auto paint = [](const QTextDocument& doc)
    {
        QImage image(850, 1100, QImage::Format_RGB32);
        image.fill(Qt::white);
        const CPagedResume pages(doc, image);
        QPainter painter(&image);
        pages.PaintPage(painter, 0);
        return image;
    };
    QCOMPARE(paint(marked), paint(*pClean));
}

void TestResumeDesigns::newDesignsKeepTheirMeasures()
{
    QFETCH(EResumeDesign, design);
    CComposed resume(design, 1, 2);
    const QTextDocument& doc = resume.composer.Document();
    QCOMPARE(ResumeDesignName(doc), DesignName(design));
    if (design == EResumeDesign::Classic)
        return;
    const CResumePage page = ResumePageOf(doc);
    QCOMPARE(page.margins.left(), page.margins.right());
    QVERIFY(page.margins.left() >= 12.7 * 72 / 25.4 - 0.01);
    QVERIFY(page.margins.left() <= 19 * 72 / 25.4 + 0.01);
    const qreal rBody = doc.defaultFont().pointSizeF();
    QVERIFY(rBody >= 10 && rBody <= 11);
    const QTextBlock name = doc.begin();
    const qreal rName = name.begin().fragment().charFormat().fontPointSize();
    QVERIFY(rName >= 2 * rBody && rName <= 3 * rBody);
    bool bSawHeading = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        if (!RuleBelow(block))
            continue;
        bSawHeading = true;
        const QTextCharFormat heading = block.begin().fragment().charFormat();
        QVERIFY(heading.fontWeight() >= QFont::Bold);
        QVERIFY(heading.fontPointSize() >= 1.2 * rBody && heading.fontPointSize() <= 1.4 * rBody);
        QVERIFY(KeepsWithNext(block));
        QVERIFY2(!block.text().endsWith(u':'), qPrintable(block.text()));
    }
    QVERIFY(bSawHeading);
    // No ZIP code outside the contact header: it appears once.
    QCOMPARE(int(doc.toPlainText().count(u"43215"_s)), 1);
    QVERIFY(!doc.toPlainText().contains(u"United States"_s));
}

QTEST_MAIN(TestResumeDesigns)
#include "tst_resumedesigns.moc"
