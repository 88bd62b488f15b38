#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QStringList>

class QTextDocument;

// The main document of a résumé's Word package (word/document.xml) and the
// font families its runs name.
struct CDocxMainDocument
{
    QByteArray xml;
    // The document's default family first; each family once.
    QStringList fontFamilies;
};

// The résumé as WordprocessingML: one paragraph for each block, bulleted
// blocks (a disc-style QTextList) as items of the bullet list, alignment kept;
// one run for each fragment, bold, italic and underlined where it is, with
// its font family and size only where they differ from the document's
// default. Tabs become tab characters and line separators line breaks;
// characters XML cannot hold are left out. The section has the paper given
// and the margins of the printout (ResumePrintRect).
CDocxMainDocument MakeDocxMainDocument(const QTextDocument& resume, const QPageSize& paper);
