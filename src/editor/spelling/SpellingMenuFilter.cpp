#include "editor/spelling/SpellingMenuFilter.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QMenu>
#include <memory>

CSpellingMenuFilter::CSpellingMenuFilter(QAbstractScrollArea* pEdit,
                                         std::function<QMenu*(const QPoint&)> createMenu)
    : QObject(pEdit), m_pEdit(pEdit), m_createMenu(std::move(createMenu))
{
    pEdit->installEventFilter(this);
    pEdit->viewport()->installEventFilter(this);
}

bool CSpellingMenuFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ContextMenu)
        return false;
    const auto* pMenuEvent = static_cast<QContextMenuEvent*>(pEvent);
    QPoint pos = pMenuEvent->pos();
    QPoint globalPos = pMenuEvent->globalPos();
    // The editor itself receives the keyboard's requests (the menu key): the
    // menu is for the word at the caret and opens below it.
    if (pWatched == m_pEdit)
    {
        const QRect caret = m_pEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        pos = m_pEdit->viewport()->mapFrom(m_pEdit, caret.center());
        globalPos = m_pEdit->mapToGlobal(caret.bottomLeft());
    }
    const std::unique_ptr<QMenu> pMenu(m_createMenu(pos));
    pMenu->exec(globalPos);
    return true;
}
