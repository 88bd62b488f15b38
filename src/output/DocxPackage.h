#pragma once

#include "output/DocxMainDocument.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

// The parts of the résumé's Word package (.docx) around its main document:
// the content types and relationships (the links' among them); styles with
// no spacing between the paragraphs, single lines, widow and orphan control
// and the résumé's font as the default run font; the numbering of the bullet
// lists; the running header; the font table; the settings; the title, the
// author and the program in the document properties. Nothing in them varies
// from one export of the same résumé to the next.

// A part of the package: its name inside the zip archive and its bytes.
struct CDocxEntry
{
    QString strName;
    QByteArray bytes;
};

// What the package holds besides its fixed parts.
struct CDocxContent
{
    CDocxMainDocument document;
    QFont defaultFont;
    // The distance between the default tab stops, in twips.
    int nDefaultTabStop = 0;
    // Where the text ends at the right, in twips from its left edge.
    int nTextWidth = 0;
    // The document's title, and its author (none when empty), who the
    // running header names too.
    QString strTitle;
    QString strAuthor;
};

// Every part of the package, in a fixed order.
QList<CDocxEntry> DocxPackage(const CDocxContent& content);
