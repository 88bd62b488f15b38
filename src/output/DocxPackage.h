#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// The parts of the résumé's Word package (.docx) around its main document:
// the content types and relationships; styles with no spacing between the
// paragraphs, single lines and the résumé's font as the default run font; the
// numbering, a single bullet list that every bulleted paragraph refers to by
// kDocxBulletList; the font table; the settings; the title and the program in
// the document properties.

// The numbering instance (w:numId) of the bullet list.
inline constexpr int kDocxBulletList = 1;
// Where a bulleted paragraph's text starts, and how far before it its bullet
// hangs, in twips.
inline constexpr int kDocxBulletTextIndent = 520;
inline constexpr int kDocxBulletHanging = 260;

// A part of the package: its name inside the zip archive and its bytes.
struct CDocxEntry
{
    QString strName;
    QByteArray bytes;
};

// Every part of the package, the main document (word/document.xml) given;
// fontFamilies are declared in the font table, nDefaultTabStop (in twips) is
// the distance between the default tab stops.
QList<CDocxEntry> DocxPackage(const QByteArray& document, const QFont& defaultFont,
                              const QStringList& fontFamilies, int nDefaultTabStop);
