#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QStringList>
#include <optional>

// What a reader of the PDF sees: its pages, their text and where each word
// sits, its fonts. Apart from the page count these come from poppler's tools
// (pdftotext, pdffonts); without them the answer is empty, and the test skips
// the check.

// The pages of the PDF, counted as page objects ("/Type /Page", not the
// "/Type /Pages" tree above them).
int CountPdfPages(const QByteArray& pdf);

// The text of each page, its lines trimmed and the empty ones left out.
std::optional<QList<QStringList>> PdfPageLines(const QByteArray& pdf);

// The pages' lines without the running header that page 2 and later carry
// (the person's name and "Page N of M" as their first line).
QList<QStringList> WithoutRunningHeaders(const QList<QStringList>& pages);

// A word and its box in points from the page's top left corner.
struct CPdfWord
{
    QString strText;
    QRectF box;
};

// The words of each page.
std::optional<QList<QList<CPdfWord>>> PdfPageWords(const QByteArray& pdf);

// The PDF's fonts, one line of pdffonts a font (name, type, encoding, and
// whether it is embedded, a subset and has a character map).
std::optional<QStringList> PdfFonts(const QByteArray& pdf);

// The document's information as pdfinfo lists it ("Title", "Creator",
// "Pages", "Page size", ...), by field name.
std::optional<QMap<QString, QString>> PdfInfo(const QByteArray& pdf);
