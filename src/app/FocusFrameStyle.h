#pragma once

#include <QProxyStyle>

// Wraps a look's style so that keyboard focus always shows: the item lists,
// image buttons and push buttons that have it get a frame in the palette's
// highlight colour. Several styles show focus on these faintly or not at all
// (an item list only marks its current item, an auto-raised image button
// nothing), which leaves a keyboard user guessing where the next key goes.
class CFocusFrameStyle : public QProxyStyle
{
public:
    explicit CFocusFrameStyle(const QString& strBaseStyle);

    void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                     const QWidget* pWidget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption,
                            QPainter* pPainter, const QWidget* pWidget = nullptr) const override;
    void polish(QWidget* pWidget) override;
    void unpolish(QWidget* pWidget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};
