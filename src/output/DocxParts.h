#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// The parts of the résumé's Word package (.docx) around its main document:
// each function returns one part's XML. The numbering part holds a single
// bullet list, which every bulleted paragraph refers to by kDocxBulletList.

// The numbering instance (w:numId) of the bullet list.
inline constexpr int kDocxBulletList = 1;
// Where a bulleted paragraph's text starts, and how far before it its bullet
// hangs, in twips.
inline constexpr int kDocxBulletTextIndent = 520;
inline constexpr int kDocxBulletHanging = 260;

// A part of the package: its name inside the zip archive and its bytes.
struct CDocxPart
{
    QString strName;
    QByteArray bytes;
};

// The package's content types and its relationships, and those of the main
// document, for the parts DocxPackage makes.
QByteArray DocxContentTypes();
QByteArray DocxPackageRelationships();
QByteArray DocxDocumentRelationships();

// The styles: paragraphs without spacing, in single lines, in font as the
// default run font.
QByteArray DocxStyles(const QFont& font);
// The bullet list, at kDocxBulletTextIndent with its bullet hanging by
// kDocxBulletHanging.
QByteArray DocxNumbering();
// Declares each font family the document uses.
QByteArray DocxFontTable(const QStringList& families);
// The distance between the default tab stops, in twips.
QByteArray DocxSettings(int nDefaultTabStop);
// The document's title, and the program that made it.
QByteArray DocxCoreProperties(const QString& strTitle);
QByteArray DocxAppProperties(const QString& strApplication);

// Every part, the main document (the body of word/document.xml) given.
QList<CDocxPart> DocxPackage(const QByteArray& document, const QFont& defaultFont,
                             const QStringList& fontFamilies, int nDefaultTabStop);
