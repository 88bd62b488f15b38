#pragma once

#include <QByteArray>
#include <QList>

// Where a bullet list puts its items' text and how far before the text its
// bullet hangs, in twips from the text area's left edge.
struct CDocxBulletIndent
{
    int nLeft = 0;
    int nHanging = 0;

    bool operator==(const CDocxBulletIndent&) const = default;
};

// The numbering part (word/numbering.xml): one single-level bullet list for
// each indent, the i-th as numbering instance (w:numId) i + 1. The bullet is
// "•" itself in the text's own font, so that it shows where no Symbol font
// is installed and a conversion to plain text keeps it.
QByteArray DocxNumbering(const QList<CDocxBulletIndent>& lists);
