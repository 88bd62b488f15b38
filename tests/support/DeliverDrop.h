#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QWidget>

// What the platform does with a drag held over a widget and released there:
// enter, move and drop at one point of it. Returns what the widget did with
// the data.
inline Qt::DropAction DeliverDrop(QWidget* pTarget, const QPoint& pt, const QMimeData* pData,
                                  Qt::DropActions actions,
                                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QDragEnterEvent enter(pt, actions, pData, Qt::LeftButton, modifiers);
    QApplication::sendEvent(pTarget, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(pt, actions, pData, Qt::LeftButton, modifiers);
    QApplication::sendEvent(pTarget, &move);
    if (!move.isAccepted())
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(pTarget, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(pt, actions, pData, Qt::LeftButton, modifiers);
    QApplication::sendEvent(pTarget, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}
