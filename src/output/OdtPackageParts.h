#pragma once

#include <QByteArray>
#include <QStringList>

class QTextDocument;

// The parts of a résumé's OpenDocument package besides its content.

// The height of the running header's text, 8 points.
inline constexpr qreal kOdtRunningHeaderPt = 8;

// styles.xml: the fonts (fontFamilies, the default's first); the default
// paragraph style in the document's default font and size, with no space
// between paragraphs, widow and orphan control and the document's distance
// between default tab stops; the paper and margins of ResumePageOf. The
// first page (kOdtFirstPageMaster) has no header; the pages after it, the
// Standard master page, show the person's name and "Page N of M" in a header
// that stands in the upper half of the top margin, so that the text starts
// where the top margin ends on every page.
QByteArray OdtStyles(const QTextDocument& resume, const QStringList& fontFamilies);

// meta.xml: the title (ResumeFileTitle), the person's name as the creator
// when the document has one, the program as the generator, and no dates, so
// that the same résumé gives the same bytes.
QByteArray OdtMeta(const QTextDocument& resume);

// META-INF/manifest.xml, listing the package and the XML parts named.
QByteArray OdtManifest(const QStringList& parts);
