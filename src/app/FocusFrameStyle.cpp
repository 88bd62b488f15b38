/*
 * Wraps a base style: it draws each control as the base style does, then strokes a
 * highlight-coloured frame over it when the style option carries focus. Item views also get an
 * event filter, installed in polish and removed in unpolish, which repaints the whole widget on
 * every focus change so the frame appears and disappears with the focus.
 */
#include "app/FocusFrameStyle.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{
constexpr int kFrameWidth = 2;

bool HasFocus(const QStyleOption* pOption)
{
    // A missing option counts as not focused.
    return pOption && pOption->state.testFlag(QStyle::State_HasFocus);
}

void DrawFocusFrame(QPainter* pPainter, const QStyleOption* pOption)
{
    pPainter->save();
    QPen pen(pOption->palette.color(QPalette::Highlight), kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    pPainter->setPen(pen);
    pPainter->setBrush(Qt::NoBrush);
    // The 2-unit pen is centred on the rectangle's edge, so the 1-unit inset keeps the whole
    // stroke inside: for a rectangle from 0 to 100 the line lies at 1 and 99, and the stroke
    // covers 0 to 2 and 98 to 100.
    pPainter->drawRect(QRectF(pOption->rect).adjusted(1, 1, -1, -1));
    pPainter->restore();
}
} // namespace

// An unknown style name gives no style, and QProxyStyle then falls back to the application's
// default style.
CFocusFrameStyle::CFocusFrameStyle(const QString& strBaseStyle)
    : QProxyStyle(QStyleFactory::create(strBaseStyle))
{
}

void CFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* pOption,
                                   QPainter* pPainter, const QWidget* pWidget) const
{
    // The base style draws first, so the frame lies on top of its bevel or outline.
    QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
    // An item list's frame is its own outline; a push button's bevel is.
    const bool bList = element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(pWidget);
    if ((bList || element == CE_PushButton) && HasFocus(pOption))
        DrawFocusFrame(pPainter, pOption);
}

void CFocusFrameStyle::drawComplexControl(ComplexControl control,
                                          const QStyleOptionComplex* pOption, QPainter* pPainter,
                                          const QWidget* pWidget) const
{
    QProxyStyle::drawComplexControl(control, pOption, pPainter, pWidget);
    if (control == CC_ToolButton && HasFocus(pOption))
        DrawFocusFrame(pPainter, pOption);
}

// An item list repaints only its items when the focus comes or goes; its
// frame must be repainted too.
void CFocusFrameStyle::polish(QWidget* pWidget)
{
    QProxyStyle::polish(pWidget);
    if (qobject_cast<QAbstractItemView*>(pWidget))
        pWidget->installEventFilter(this);
}

void CFocusFrameStyle::unpolish(QWidget* pWidget)
{
    // The filter is removed before the base style unpolishes, the reverse of the order in polish.
    if (qobject_cast<QAbstractItemView*>(pWidget))
        pWidget->removeEventFilter(this);
    QProxyStyle::unpolish(pWidget);
}

bool CFocusFrameStyle::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn || pEvent->type() == QEvent::FocusOut)
        static_cast<QWidget*>(pWatched)->update();
    // Passing the event on to the base class lets the widget still receive it.
    return QProxyStyle::eventFilter(pWatched, pEvent);
}
