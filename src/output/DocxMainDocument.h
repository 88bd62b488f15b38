#pragma once

#include "output/DocxNumbering.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class QTextDocument;

// The main document of a résumé's Word package (word/document.xml) and what
// the parts around it must declare for it.
struct CDocxMainDocument
{
    QByteArray xml;
    // The document's default family first; each family once.
    QStringList fontFamilies;
    // The links' targets in the order of first use; the i-th is the target of
    // the relationship DocxLinkId(i).
    QStringList linkTargets;
    // The bullet lists' indents in the order of first use; the i-th is the
    // numbering instance i + 1.
    QList<CDocxBulletIndent> bulletLists;
};

// The id of the main document's relationship to its nLink-th link target.
QString DocxLinkId(qsizetype nLink);

// The résumé as WordprocessingML: one paragraph for each block with its
// paragraph properties (WriteDocxParagraphProperties), bulleted blocks as
// items of the bullet list of their indent; one run for each fragment with its
// run properties (CDocxRunProperties), the fragments of one link inside a
// w:hyperlink to its target. Tabs become tab characters and line separators
// line breaks; characters XML cannot hold are left out. The section has the
// résumé's page (ResumePageOf) and the running header (DocxHeader.h) from
// page 2 on.
CDocxMainDocument MakeDocxMainDocument(const QTextDocument& resume);
