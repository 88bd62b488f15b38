/*
 * Attaches spell checking to either kind of text editor through one template: a highlighter owned
 * by the editor's document and a context-menu filter owned by the editor.
 */
#include "editor/spelling/SpellCheck.h"

#include "editor/spelling/SpellHighlighter.h"
#include "editor/spelling/SpellingMenu.h"
#include "editor/spelling/SpellingMenuFilter.h"
#include "product/Spelling.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace
{
template <class TEdit> void Attach(TEdit* pEdit)
{
    if (!CSpelling::Instance().IsAvailable())
        return;
    QTextDocument* pDocument = pEdit->document();
    // Looking for an existing direct child first makes repeated calls harmless; the highlighter
    // hangs on the document and the filter on the editor.
    if (!pDocument->findChild<CSpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly))
        new CSpellHighlighter(pDocument);
    if (!pEdit->template findChild<CSpellingMenuFilter*>(QString(), Qt::FindDirectChildrenOnly))
        new CSpellingMenuFilter(pEdit, [pEdit](const QPoint& pos)
                                { return CreateSpellingMenu(pEdit, pos); });
}
} // namespace

void AttachSpellCheck(QTextEdit* pEdit)
{
    Attach(pEdit);
}

void AttachSpellCheck(QPlainTextEdit* pEdit)
{
    Attach(pEdit);
}
