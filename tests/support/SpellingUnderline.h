#pragma once

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// Whether the spell-check highlighter underlines the first occurrence of
// strWord in red as misspelled. The underline lives in the layout of the
// block, not in the text's own formats.
inline bool HasSpellingUnderline(const QTextDocument& document, const QString& strWord)
{
    const int nPosition = int(document.toPlainText().indexOf(strWord));
    if (nPosition < 0)
        return false;
    const QTextBlock block = document.findBlock(nPosition);
    const int nOffset = nPosition - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.start <= nOffset && nOffset + strWord.size() <= range.start + range.length &&
            range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
            range.format.underlineColor() == QColor(Qt::red))
            return true;
    return false;
}
