#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a reader of an OpenDocument package sees, for the tests of the ODT
// export: its entries, and of each XML part the fonts, styles, lists and
// paragraphs. Properties are keyed by their attributes' prefixed names
// ("fo:keep-with-next"), as the export writes them.

// The entries of a zip archive in their order, and each entry's bytes.
struct COdtEntries
{
    QStringList names;
    QMap<QString, QByteArray> bytes;
};
COdtEntries UnzipOdt(const QByteArray& package);

struct COdtStyleRead
{
    QString strFamily; // "paragraph", "text", "page-layout"; the default style's family too
    QString strMasterPage;
    // Every attribute of its properties elements; those of a page layout's
    // header as "header:NAME".
    QMap<QString, QString> properties;
    QStringList tabStops; // "TYPE POSITION" of each
};

struct COdtParagraphRead
{
    QString strStyle;
    QString strListStyle; // of the text:list it is an item of; empty: none
    int nList = -1;       // which text:list of the part, from 0
    // Tabs as tab characters, line breaks as U+2028, text:s as its blanks,
    // white space in the text folded as OpenDocument folds it; the page number
    // and count fields as "<N>" and "<M>".
    QString strText;
    QStringList spans; // "STYLE:TEXT" of each text:span
    QStringList links; // "HREF:TEXT" of each text:a
};

struct COdtPartRead
{
    QStringList fontFaces;               // "NAME=FAMILY", svg:font-family as written
    QMap<QString, COdtStyleRead> styles; // by name; the default paragraph style as "default"
    QMap<QString, QMap<QString, QString>> listStyles;  // level 1's attributes, by list style
    QMap<QString, QMap<QString, QString>> masterPages; // attributes, by name
    QList<COdtParagraphRead> paragraphs;               // in the body or in the headers
    QString strError;                                  // why the part is no XML; empty when it is
};
COdtPartRead ReadOdtPart(const QByteArray& xml);

// The first paragraph whose text starts with strStart; an empty one when none does.
COdtParagraphRead ParagraphStarting(const COdtPartRead& part, const QString& strStart);
