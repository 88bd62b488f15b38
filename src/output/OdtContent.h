#pragma once

#include <QByteArray>
#include <QStringList>

class QTextDocument;

// The content part of a résumé's OpenDocument package (content.xml) and the
// font families its styles name.
struct COdtContent
{
    QByteArray xml;
    // The document's default family first; each family once.
    QStringList fontFamilies;
};

// The résumé as OpenDocument text: a paragraph for each block, with an
// automatic style for its block format (see ParagraphProperties) and for the
// look of its text where that differs from the document's default; a span for
// each fragment that looks different from its paragraph, links as text:a.
// Consecutive blocks of one disc-style list are the items of one text:list
// whose bullet "•" hangs before the text. Tabs, line separators and runs of
// blanks become their own elements; characters XML cannot hold are left out.
// The first paragraph starts the first page's master page (kOdtFirstPageMaster).
COdtContent MakeOdtContent(const QTextDocument& resume);
