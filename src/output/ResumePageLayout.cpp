/*
 * Works out where the résumé's text sits on a page, in twips, and converts that to device pixels.
 * The printable area is cut to whole inches, the fixed margins are taken off, and the result is
 * scaled by the device's resolution. A page too small for the margins falls back to the whole
 * printable area.
 */
#include "output/ResumePageLayout.h"

#include <QLocale>

namespace
{
// Whole inches in nPixels at nDpi, in twips; none on a device without a
// resolution.
int WholeInchesInTwips(int nPixels, int nDpi)
{
    // Integer division floors before scaling: 1000 pixels at 300 dpi gives 3 inches, which is 4320
    // twips.
    return nDpi > 0 ? nPixels / nDpi * kTwipsPerInch : 0;
}

constexpr int kLeftMargin = kTwipsPerInch;
constexpr int kTopMargin = kTwipsPerInch;
constexpr int kRightMargin = kTwipsPerInch / 2;
constexpr int kBottomMargin = kTwipsPerInch;
} // namespace

QRectF ResumePageRect(int nHorzRes, int nVertRes, int nDpiX, int nDpiY)
{
    return QRectF(0, 0, WholeInchesInTwips(nHorzRes, nDpiX), WholeInchesInTwips(nVertRes, nDpiY));
}

QRectF ResumePrintRect(const QRectF& page)
{
    return QRectF(QPointF(kLeftMargin, kTopMargin),
                  QPointF(page.right() - kRightMargin, page.bottom() - kBottomMargin));
}

QRectF TwipsToPixels(const QRectF& twips, int nDpiX, int nDpiY)
{
    const qreal rScaleX = qreal(nDpiX) / kTwipsPerInch;
    const qreal rScaleY = qreal(nDpiY) / kTwipsPerInch;
    return QRectF(twips.x() * rScaleX, twips.y() * rScaleY, twips.width() * rScaleX,
                  twips.height() * rScaleY);
}

QRectF ResumeTextArea(int nHorzRes, int nVertRes, int nDpiX, int nDpiY)
{
    const QRectF print = ResumePrintRect(ResumePageRect(nHorzRes, nVertRes, nDpiX, nDpiY));
    if (!print.isEmpty())
        return TwipsToPixels(print, nDpiX, nDpiY);
    // Negative sizes are clamped to zero, so the fallback rectangle is never inverted.
    return QRectF(0, 0, qMax(nHorzRes, 0), qMax(nVertRes, 0));
}

QPageSize LocalResumePaper()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}
