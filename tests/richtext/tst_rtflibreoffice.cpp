#include "RichTextMarkup.h"
#include "TestFiles.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QProcess>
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

private:
    QByteArray Convert(const QByteArray& rtf, const QString& strFilter,
                       const QString& strExtension);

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

// The lines of a document as a plain-text export shows them: a line
// separator breaks the line, a bullet item starts with the bullet.
QStringList ExpectedLines(const QTextDocument& doc)
{
    QStringList lstLines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        QStringList lstParts = block.text().split(QChar::LineSeparator);
        if (block.textList())
            lstParts.first().prepend(u'•');
        for (const QString& strPart : std::as_const(lstParts))
            lstLines << strPart.trimmed();
    }
    return lstLines;
}

// LibreOffice's text export indents a bullet and puts a space after it.
QStringList ExportedLines(const QByteArray& text)
{
    QString strText = QString::fromUtf8(text);
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    QStringList lstLines;
    for (const QString& strLine : strText.split(u'\n'))
    {
        QString strTrimmed = strLine.trimmed();
        if (strTrimmed.startsWith(u'•'))
            strTrimmed = u'•' + strTrimmed.mid(1).trimmed();
        lstLines << strTrimmed;
    }
    while (!lstLines.isEmpty() && lstLines.last().isEmpty())
        lstLines.removeLast();
    return lstLines;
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

QTEST_MAIN(TestRtfLibreOffice)
#include "tst_rtflibreoffice.moc"
