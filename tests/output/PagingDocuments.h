#pragma once

#include <QStringList>
#include <QTextDocument>
#include <memory>

// Documents that the paging tests print, in the résumé's font (Arial).

// "Line 001", "Line 002", ...: a text that shows which line it is.
QString NumberedLine(int nLine);
QStringList NumberedLines(int nLines);

// One paragraph for each of NumberedLines(nLines), at that point size.
std::unique_ptr<QTextDocument> MakeNumberedLines(int nLines, int nPointSize = 11);

// What a composed résumé holds: a name, bold headings, a paragraph long
// enough to wrap, bullet items and a centred last line.
std::unique_ptr<QTextDocument> MakeFormattedResume();
