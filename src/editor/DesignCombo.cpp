/*
 * QComboBox that signals just before its list opens, paints its closed state without the current
 * item's picture, and, when any item has a picture, shrinks its size hints back to what the box
 * needs without them.
 */
#include "editor/DesignCombo.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace
{
// What QComboBox adds beside the widest name for a picture: its width and a
// gap.
constexpr int kPictureGap = 4;
} // namespace

CDesignCombo::CDesignCombo(QWidget* pParent) : QComboBox(pParent)
{
}

void CDesignCombo::showPopup()
{
    // Emitted before the base class opens the list, so a slot can still set the items' pictures
    // before they are drawn.
    emit PopupAboutToShow();
    QComboBox::showPopup();
}

QSize CDesignCombo::sizeHint() const
{
    return WithoutPictures(QComboBox::sizeHint());
}

QSize CDesignCombo::minimumSizeHint() const
{
    return WithoutPictures(QComboBox::minimumSizeHint());
}

QSize CDesignCombo::WithoutPictures(QSize hint) const
{
    bool bPictures = false;
    // Stops at the first item with an icon; with none, the base class kept no room for pictures
    // and the hint is returned unchanged.
    for (int i = 0; i < count() && !bPictures; ++i)
        bPictures = !itemIcon(i).isNull();
    if (!bPictures)
        return hint;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The content height is the font's height but at least 14, plus 2, and the style turns that
    // into the box's full height, so an icon's height no longer counts.
    const QSize text(hint.width(), std::max(fontMetrics().height(), 14) + 2);
    hint.setHeight(style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).height());
    // Clamped at 0, so a narrow hint never becomes negative.
    hint.setWidth(std::max(hint.width() - iconSize().width() - kPictureGap, 0));
    return hint;
}

void CDesignCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With the icon cleared, the closed box draws only the name where the picture would otherwise
    // go.
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
