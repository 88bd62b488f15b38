#pragma once

#include <QByteArray>
#include <QString>

// Mends the text map of a PDF that Qt wrote. Qt maps each glyph to the lowest
// code point that the font draws with it, and a font without a tab draws the
// tab with its space: the map then reads every space as a tab, which text
// extractors and résumé parsers trust. The mend keeps every byte offset, so
// the file's cross-reference table stays right.
void MendSpaceInTextMaps(QByteArray& pdf);

// Adds an author to the document information of a PDF that Qt wrote (Qt
// writes none), before its creator, and moves the cross-reference offsets of
// everything after it to match. A PDF without the expected information or
// cross-reference table is left as it is; false then.
bool AddPdfAuthor(QByteArray& pdf, const QString& strAuthor);
