#pragma once

#include <QString>
#include <QStringView>
#include <QTextDocument>

// A line-per-block notation for rich text, so that a test can state a
// document, and compare one, in a single string:
//
//   [c] [r] [j]     at the start of a line: centred, right-aligned, justified
//   [•]             a bullet-list item; consecutive items share one list (of
//                   up to CRtfDocumentBuilder::kMaxListItems, as the reader
//                   makes them)
//   [#]             an item of a list without bullets (only described)
//   [li=N] [fi=N]   left margin and first-line indent in layout units (15 twips)
//   * / _           switch bold, italic, underline on or off
//   \x              the character x itself (for \ * / _ [)
//
// Tabs and line separators (U+2028) stand as they are. A description closes
// the styles still on at the end of each line, in the order bold, italic,
// underline.

// Replaces the document's content with what the markup states.
void BuildFromMarkup(QTextDocument& doc, QStringView markup);

QString DescribeDocument(const QTextDocument& doc);
// Text as the notation states it: \ * / _ and [ escaped.
QString EscapeMarkup(const QString& strText);

// The blocks' text joined by line feeds. Unlike QTextDocument::toPlainText it
// leaves line separators and no-break spaces as they are.
QString BlockTexts(const QTextDocument& doc);
