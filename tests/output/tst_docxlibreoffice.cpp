#include "PdfContents.h"
#include "TestFiles.h"
#include "WordStyledResume.h"
#include "output/DocxExport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

// What LibreOffice makes of the Word package we write from a styled résumé.
// Runs only where soffice is on the PATH (a developer's machine, not CI):
// each conversion starts LibreOffice with a profile of its own in a
// temporary folder.
class TestDocxLibreOffice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTextAndBullets();
    void headerFromPageTwo();

private:
    QByteArray Convert(const QByteArray& docx, const QString& strFilter,
                       const QString& strExtension);

    QString m_strSoffice;
    QTemporaryDir m_dir;
};

namespace
{
constexpr int kConversionTimeoutMs = 90000;

// The lines of a document as LibreOffice's text export shows them: a line
// separator breaks the line, a bullet item starts with the bullet.
QStringList ExpectedTextLines(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        QStringList parts = block.text().split(QChar::LineSeparator);
        if (block.textList())
            parts.first().prepend(u'•');
        for (const QString& strPart : std::as_const(parts))
            lines << strPart.trimmed();
    }
    return lines;
}

// The text export's lines, trimmed; it indents a bullet and puts a blank
// after it.
QStringList ExportedTextLines(const QByteArray& text)
{
    QString strText = QString::fromUtf8(text);
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    QStringList lines;
    for (const QString& strLine : strText.split(u'\n'))
    {
        QString strTrimmed = strLine.trimmed();
        if (strTrimmed.startsWith(u'•'))
            strTrimmed = u'•' + strTrimmed.mid(1).trimmed();
        lines << strTrimmed;
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

void TestDocxLibreOffice::initTestCase()
{
    m_strSoffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (m_strSoffice.isEmpty())
        QSKIP("soffice is not on the PATH");
    QVERIFY(m_dir.isValid());
}

// The package converted by LibreOffice; empty when the conversion failed.
QByteArray TestDocxLibreOffice::Convert(const QByteArray& docx, const QString& strFilter,
                                        const QString& strExtension)
{
    const QString strOutDir = m_dir.filePath(strExtension);
    const QString strInput = WriteFileBytes(m_dir.filePath(u"styled.docx"_s), docx);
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
    return ReadFileBytes(strOutDir + u"/styled."_s + strExtension);
}

// A word processor reading the package sees every text, and the bullets as
// "•" (not a private-use character of a symbol font).
void TestDocxLibreOffice::readsTextAndBullets()
{
    QTextDocument doc;
    BuildStyledResume(doc);
    const QByteArray text = Convert(DocxPackageBytes(doc), u"txt:Text (encoded):UTF8"_s, u"txt"_s);
    QVERIFY2(!text.isEmpty(), "the conversion to text failed");
    QCOMPARE(ExportedTextLines(text), ExpectedTextLines(doc));
}

// Laid out by LibreOffice, a résumé of three pages shows the header on pages
// 2 and 3 only, with the name and the page numbers filled in.
void TestDocxLibreOffice::headerFromPageTwo()
{
    QTextDocument doc;
    BuildStyledResume(doc);
    // About 55 lines of 10 points fill a page: 120 more make three pages.
    AppendLines(doc, 120);
    const QByteArray pdf = Convert(DocxPackageBytes(doc), u"pdf"_s, u"pdf"_s);
    QVERIFY2(!pdf.isEmpty(), "the conversion to PDF failed");
    const std::optional<QList<QStringList>> pages = PdfPageLines(pdf);
    if (!pages)
        QSKIP("pdftotext is not installed: the pages' text is not read back");
    QCOMPARE(pages->size(), 3);
    QCOMPARE(pages->at(0).first(), u"Ann Lee"_s);
    QVERIFY2(!pages->at(0).join(u'\n').contains(u"Page"_s), qPrintable(pages->at(0).join(u'\n')));
    for (int nPage = 2; nPage <= 3; ++nPage)
    {
        const QString strFirst = pages->at(nPage - 1).first();
        QVERIFY2(strFirst.startsWith(u"Ann Lee"_s) &&
                     strFirst.endsWith(u"Page %1 of 3"_s.arg(nPage)),
                 qPrintable(strFirst));
    }
}

QTEST_MAIN(TestDocxLibreOffice)
#include "tst_docxlibreoffice.moc"
