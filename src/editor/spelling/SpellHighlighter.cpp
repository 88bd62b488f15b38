/*
 * Underlines the words the spelling service reports as unknown. Each block that still holds
 * pending words gets an empty user-data marker. When the service reports finished checks, only the
 * marked blocks are highlighted again. A dictionary change highlights the whole document again.
 */
#include "editor/spelling/SpellHighlighter.h"

#include "product/Spelling.h"
#include "product/SpellingWords.h"

#include <QTextDocument>

namespace
{
// Marks a block that has words the dictionary has not judged yet.
class CAwaitingAnswers : public QTextBlockUserData
{
};
} // namespace

CSpellHighlighter::CSpellHighlighter(QTextDocument* pDocument) : QSyntaxHighlighter(pDocument)
{
    const CSpelling* pSpelling = &CSpelling::Instance();
    connect(pSpelling, &CSpelling::WordsChecked, this,
            &CSpellHighlighter::RehighlightAwaitingBlocks);
    connect(pSpelling, &CSpelling::DictionaryChanged, this, &CSpellHighlighter::rehighlight);
}

QTextCharFormat CSpellHighlighter::MisspelledFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void CSpellHighlighter::highlightBlock(const QString& strText)
{
    CSpelling& spelling = CSpelling::Instance();
    bool bAwaiting = false;
    for (const CWordSpan& span : CheckableWords(strText))
    {
        switch (spelling.State(strText.mid(span.nStart, span.nLength)))
        {
        case EWordState::Unknown:
            setFormat(int(span.nStart), int(span.nLength), MisspelledFormat());
            break;
        case EWordState::Pending:
            bAwaiting = true;
            break;
        case EWordState::Known:
            break;
        }
    }
    // Setting null removes an earlier marker, so a block whose words are all answered drops out of
    // the next pass; the block takes ownership of a new marker.
    setCurrentBlockUserData(bAwaiting ? new CAwaitingAnswers : nullptr);
}

void CSpellHighlighter::RehighlightAwaitingBlocks()
{
    if (!document())
        return;
    // The dynamic_cast picks out the marker and skips blocks with no user data or with other data.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (dynamic_cast<CAwaitingAnswers*>(block.userData()))
            rehighlightBlock(block);
}
