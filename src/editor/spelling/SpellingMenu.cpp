/*
 * Builds an editor's context menu with spelling entries. The click point becomes a text cursor,
 * and the checkable word under it is looked up in the spelling service. When that word is unknown,
 * suggestion actions and an add-to-dictionary action go before the standard menu's first action.
 * The two editor kinds share one template and differ only in how their standard menu is made.
 */
#include "editor/spelling/SpellingMenu.h"

#include "product/Spelling.h"
#include "product/SpellingWords.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/UserWordList.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Caps the suggestions shown, however many the service returns.
constexpr qsizetype kMaxSuggestions = 5;

// A cursor that selects the misspelled word at cursor, if there is one.
std::optional<QTextCursor> MisspelledWordAt(const QTextCursor& cursor)
{
    const QTextBlock block = cursor.block();
    const qsizetype nOffset = cursor.position() - block.position();
    const QString strText = block.text();
    for (const CWordSpan& span : CheckableWords(strText))
    {
        // Both ends are inclusive, so a cursor just after the last letter still counts: for a word
        // at 4 with length 5, offsets 4 through 9 match.
        if (nOffset < span.nStart || nOffset > span.nStart + span.nLength)
            continue;
        // Only an unknown word gets a selection; a known or still pending word under the cursor
        // ends the search with nothing.
        if (CSpelling::Instance().State(strText.mid(span.nStart, span.nLength)) !=
            EWordState::Unknown)
            return std::nullopt;
        QTextCursor word(block);
        word.setPosition(block.position() + int(span.nStart));
        word.setPosition(block.position() + int(span.nStart + span.nLength),
                         QTextCursor::KeepAnchor);
        return word;
    }
    return std::nullopt;
}

// A failed save shows a warning with the word-list path and the service's error text.
void AddToDictionary(const QString& strWord)
{
    QString strError;
    if (!CSpelling::Instance().AddToDictionary(strWord, &strError))
        UserInterface().ShowText(
            LoadText(EText::WordListNotSaved).arg(UserWordListPath(), strError),
            EMessageIcon::Warning, EMessageButtons::Ok);
}

// Puts the spelling entries at the top of pMenu, the editor's standard menu.
template <class TEdit> QMenu* AddSpellingEntries(TEdit* pEdit, const QPoint& pos, QMenu* pMenu)
{
    if (pEdit->isReadOnly())
        return pMenu;
    const std::optional<QTextCursor> word = MisspelledWordAt(pEdit->cursorForPosition(pos));
    if (!word)
        return pMenu;
    // value(0) gives null on an empty menu, and inserting before null appends, so the entries
    // still land in the menu.
    QAction* pFirst = pMenu->actions().value(0);
    const QString strWord = word->selectedText();
    const QStringList suggestions = CSpelling::Instance().Suggestions(strWord);
    for (const QString& strSuggestion : suggestions.mid(0, kMaxSuggestions))
    {
        // A single ampersand would mark a mnemonic in the action text, so it is doubled to show as
        // written.
        auto* pAction = new QAction(QString(strSuggestion).replace(u'&', u"&&"_s), pMenu);
        pAction->setObjectName(u"spellingSuggestion"_s);
        // The cursor follows edits made while the menu is open.
        QObject::connect(pAction, &QAction::triggered, pEdit,
                         [pEdit, cursor = *word, strSuggestion]() mutable
                         {
                             cursor.insertText(strSuggestion);
                             pEdit->setTextCursor(cursor);
                         });
        pMenu->insertAction(pFirst, pAction);
    }
    auto* pAdd = new QAction(LoadText(EText::AddToDictionary), pMenu);
    pAdd->setObjectName(u"addToDictionary"_s);
    QObject::connect(pAdd, &QAction::triggered, pEdit, [strWord] { AddToDictionary(strWord); });
    pMenu->insertAction(pFirst, pAdd);
    pMenu->insertSeparator(pFirst);
    return pMenu;
}
} // namespace

QMenu* CreateSpellingMenu(QTextEdit* pEdit, const QPoint& pos)
{
    // The standard menu wants document coordinates (for a link's address).
    const QPoint scroll(pEdit->horizontalScrollBar()->value(), pEdit->verticalScrollBar()->value());
    return AddSpellingEntries(pEdit, pos, pEdit->createStandardContextMenu(pos + scroll));
}

QMenu* CreateSpellingMenu(QPlainTextEdit* pEdit, const QPoint& pos)
{
    return AddSpellingEntries(pEdit, pos, pEdit->createStandardContextMenu());
}
