#pragma once

#include <QSyntaxHighlighter>

// Underlines the misspelled words of a document with the red spell-check
// underline. It only reads the spelling service's cache, so highlighting
// never waits for the dictionary; blocks with words still being checked are
// highlighted again when the answers arrive.
class CSpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Highlights pDocument, which owns the highlighter.
    explicit CSpellHighlighter(QTextDocument* pDocument);

    // The format of a misspelled word.
    static QTextCharFormat MisspelledFormat();

protected:
    void highlightBlock(const QString& strText) override;

private:
    void RehighlightAwaitingBlocks();
};
