/*
 * Builds each command icon by drawing the theme's icon, or the fallback, at each toolbar and menu
 * size. Every size is stored twice: the pixmap as it is for the Normal mode, and a greyed, faded
 * copy from DisabledPixmap for the Disabled mode, so the style never derives its own disabled
 * look.
 */
#include "app/CommandIcon.h"

#include <QImage>
#include <QPixmap>

namespace
{
// The sizes toolbars and menus ask for.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48};
} // namespace

QPixmap DisabledPixmap(const QPixmap& normal)
{
    // ARGB32 is 32 bits per pixel and not premultiplied, so each scan line can be read as QRgb
    // values and the alpha scaled on its own.
    QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            const int nGrey = qGray(pLine[x]);
            // Integer arithmetic scales the alpha: 255 becomes 102, 128 becomes 51, and fully
            // transparent pixels stay transparent.
            pLine[x] = qRgba(nGrey, nGrey, nGrey, qAlpha(pLine[x]) * 2 / 5);
        }
    }
    QPixmap disabled = QPixmap::fromImage(image);
    // Without the source's ratio, a high-density pixmap would be shown at twice its size.
    disabled.setDevicePixelRatio(normal.devicePixelRatio());
    return disabled;
}

QIcon CommandIcon(const QString& strThemeName, const QIcon& fallback)
{
    const QIcon source = QIcon::fromTheme(strThemeName, fallback);
    QIcon icon;
    for (const int nSize : kIconSizes)
    {
        const QPixmap normal = source.pixmap(QSize(nSize, nSize));
        // A null source icon gives null pixmaps, which are skipped, so the result is then an empty
        // icon.
        if (normal.isNull())
            continue;
        icon.addPixmap(normal, QIcon::Normal);
        icon.addPixmap(DisabledPixmap(normal), QIcon::Disabled);
    }
    return icon;
}
