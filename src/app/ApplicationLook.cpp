#include "app/ApplicationLook.h"

#include "app/FocusFrameStyle.h"
#include "platform/ProfileValues.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
const QString kLookValue = u"ApplicationLook"_s;

// The style the platform chose before any look was applied.
QString NativeStyleName()
{
    static const QString strNative =
        QApplication::style() ? QApplication::style()->name() : u"fusion"_s;
    return strNative;
}

QPalette StandardPalette(const QString& strStyle)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(strStyle));
    return style ? style->standardPalette() : QPalette();
}

// A light palette whose window and button faces take the given colour.
QPalette LightPalette(const QColor& face, const QColor& highlight)
{
    QPalette palette = StandardPalette(u"Fusion"_s);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

// A dark palette built from its own window colour, not from whatever palette
// the application had before: the shades (light, mid, dark, shadow) follow
// the dark grey, so that styles which etch disabled text with the light shade
// do not draw a bright copy under it.
QPalette DarkPalette()
{
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 30);
    const QColor text(230, 230, 230);
    const QColor disabledText(128, 128, 128);
    QPalette palette(window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(86, 156, 214));
    palette.setColor(QPalette::Highlight, QColor(38, 79, 120));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    // The etched shadow of disabled text: the window colour itself, so none.
    palette.setColor(QPalette::Disabled, QPalette::Light, window);
    return palette;
}
} // namespace

namespace ApplicationLook
{
bool IsLook(int nLook)
{
    return nLook >= kFirst && nLook <= kLast;
}

int StoredLook()
{
    const int nLook = ReadProfileInt(kLookValue, kDefault);
    return IsLook(nLook) ? nLook : kDefault;
}

QString StyleName(int nLook)
{
    if (nLook == 205)
        return u"Windows"_s;
    if (nLook == 219)
        return NativeStyleName();
    return u"Fusion"_s;
}

QPalette Palette(int nLook)
{
    const QColor blue(0, 120, 215);
    switch (nLook)
    {
    case 205:
    case 219:
        return StandardPalette(StyleName(nLook));
    case 206:
        return LightPalette(QColor(246, 246, 246), QColor(49, 106, 197));
    case 207:
        return LightPalette(QColor(240, 240, 240), QColor(0, 102, 204));
    case 208:
        return LightPalette(QColor(227, 239, 255), QColor(49, 106, 197));
    case 209:
        return LightPalette(QColor(236, 233, 216), QColor(49, 106, 197));
    case 216:
        return DarkPalette();
    case 217:
        return LightPalette(QColor(221, 224, 229), QColor(94, 110, 130));
    case 218:
        return LightPalette(QColor(218, 238, 243), QColor(0, 139, 160));
    case 211:
    case 212:
    case 213:
    case 214:
    case 215:
        return LightPalette(QColor(214, 228, 245), blue);
    default: // 210
        return StandardPalette(u"Fusion"_s);
    }
}

int Apply(int nLook)
{
    if (!IsLook(nLook))
        nLook = kDefault;
    NativeStyleName(); // remembered before the first change
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Every look shows the keyboard focus plainly.
    QApplication::setStyle(new CFocusFrameStyle(StyleName(nLook)));
    QApplication::setPalette(Palette(nLook));
    QApplication::restoreOverrideCursor();
    WriteProfileInt(kLookValue, nLook);
    return nLook;
}
} // namespace ApplicationLook
