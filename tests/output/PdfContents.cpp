/*
 * Answers questions about a PDF as a reader sees it. The page count comes from scanning the file's
 * bytes. Text, word boxes, fonts and document information come from running poppler's tools
 * through RunTool, which writes the PDF to a temporary file, runs the tool found on the search
 * path and returns its standard output, or nothing when any step fails. Each public function then
 * parses that output into lists and maps.
 */
#include "PdfContents.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kToolTimeoutMs = 60000;

// The tool's standard output for the PDF (given as a file) with those options
// before it and those arguments after it; nothing when the tool is missing or
// fails.
std::optional<QString> RunTool(const QString& strTool, const QStringList& options,
                               const QByteArray& pdf, const QStringList& after = {})
{
    const QString strProgram = QStandardPaths::findExecutable(strTool);
    QTemporaryDir dir;
    if (strProgram.isEmpty() || !dir.isValid())
        return std::nullopt;
    QFile file(dir.filePath(u"in.pdf"_s));
    // A short write counts as a failure, so a tool never reads a partial PDF.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    QProcess process;
    process.start(strProgram, options + QStringList{file.fileName()} + after);
    // A timeout or a nonzero exit status gives nothing, the same as a missing tool.
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList NonEmptyLines(const QString& strPage)
{
    QStringList lines;
    for (const QString& strLine : strPage.split(u'\n'))
        if (!strLine.trimmed().isEmpty())
            lines.append(strLine.trimmed());
    return lines;
}

qreal Attribute(const QString& strTag, const QString& strName)
{
    // The number in NAME="..."; when the attribute is missing, the empty capture converts to 0.
    const QRegularExpression number(strName + uR"re(="([-0-9.]+)")re"_s);
    return number.match(strTag).captured(1).toDouble();
}

CPdfWord ReadWord(const QRegularExpressionMatch& match)
{
    const QString strTag = match.captured(1);
    const QPointF topLeft(Attribute(strTag, u"xMin"_s), Attribute(strTag, u"yMin"_s));
    const QPointF bottomRight(Attribute(strTag, u"xMax"_s), Attribute(strTag, u"yMax"_s));
    // The word's text is taken as it stands between the tags, with no entity decoding.
    return {match.captured(2), QRectF(topLeft, bottomRight)};
}
} // namespace

int CountPdfPages(const QByteArray& pdf)
{
    // The lookahead means "/Type /Page" and "/Type/Page" count but "/Type /Pages" does not.
    // Latin-1 maps every byte to one character, so binary streams do not upset the scan.
    static const QRegularExpression page(uR"(/Type\s*/Page(?![A-Za-z]))"_s);
    int nPages = 0;
    for ([[maybe_unused]] const QRegularExpressionMatch& match :
         page.globalMatch(QString::fromLatin1(pdf)))
        ++nPages;
    return nPages;
}

QList<QStringList> WithoutRunningHeaders(const QList<QStringList>& pages)
{
    // Anchored at the line's end, so a first line such as "José Núñez-García    Page 2 of 3"
    // matches. A page whose first line does not end this way, page 1 included, is kept whole.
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

std::optional<QList<QStringList>> PdfPageLines(const QByteArray& pdf)
{
    const std::optional<QString> text = RunTool(u"pdftotext"_s, {u"-layout"_s}, pdf, {u"-"_s});
    if (!text)
        return std::nullopt;
    QStringList pages = text->split(u'\f');
    // split always yields at least one piece, so there is one to remove even for empty output.
    pages.removeLast(); // the text after the last page's form feed
    QList<QStringList> lines;
    for (const QString& strPage : pages)
        lines.append(NonEmptyLines(strPage));
    return lines;
}

std::optional<QList<QList<CPdfWord>>> PdfPageWords(const QByteArray& pdf)
{
    const std::optional<QString> html = RunTool(u"pdftotext"_s, {u"-bbox"_s}, pdf, {u"-"_s});
    if (!html)
        return std::nullopt;
    static const QRegularExpression word(uR"(<word ([^>]*)>([^<]*)</word>)"_s);
    QList<QList<CPdfWord>> pages;
    // Each piece after the first begins one page, in order. A page with no words still gets an
    // empty list, which keeps indexes in step with page numbers.
    for (const QString& strPage : html->split(u"<page "_s).mid(1))
    {
        pages.append(QList<CPdfWord>());
        for (const QRegularExpressionMatch& match : word.globalMatch(strPage))
            pages.last().append(ReadWord(match));
    }
    return pages;
}

std::optional<QStringList> PdfFonts(const QByteArray& pdf)
{
    const std::optional<QString> table = RunTool(u"pdffonts"_s, {}, pdf);
    if (!table)
        return std::nullopt;
    // Two heading lines: the column names and a rule.
    return NonEmptyLines(*table).mid(2);
}

std::optional<QMap<QString, QString>> PdfInfo(const QByteArray& pdf)
{
    const std::optional<QString> listing = RunTool(u"pdfinfo"_s, {}, pdf);
    if (!listing)
        return std::nullopt;
    QMap<QString, QString> fields;
    for (const QString& strLine : NonEmptyLines(*listing))
    {
        const qsizetype nColon = strLine.indexOf(u':');
        // Splits at the first colon, so later colons stay in the value: "Pages:   2" gives "Pages"
        // with "2". A line with no colon, or one that starts with a colon, is skipped.
        if (nColon > 0)
            fields.insert(strLine.left(nColon), strLine.mid(nColon + 1).trimmed());
    }
    return fields;
}
