/*
 * Makes a small picture of a résumé's first page: CResumeComposer composes the document in a
 * design, the first page is laid out and painted white at 72 dots per inch, and the result is
 * scaled down, centred and framed on a transparent pixmap.
 */
#include "editor/DesignThumbnail.h"

#include "document/VitaforgeDoc.h"
#include "output/PagedResume.h"
#include "output/ResumeComposer.h"
#include "output/ResumeStyle.h"

#include <QImage>
#include <QPainter>

namespace
{
// The page is laid out and painted at this resolution, then scaled down:
// fonts keep their real metrics, so the lines break as they print.
constexpr int kPaintDpi = 72;
// About 39.37, so 72 dots per inch become qRound(72 × 39.37) = 2835 dots per meter.
constexpr qreal kInchesPerMeter = 1 / 0.0254;

QImage PaintFirstPage(const QTextDocument& resume)
{
    const QSizeF paper = ResumePageOf(resume).paper.size(QPageSize::Inch);
    // For example, paper of 8.5 by 11 inches gives an image of 612 by 792 pixels.
    QImage page((paper * kPaintDpi).toSize(), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kPaintDpi * kInchesPerMeter));
    page.setDotsPerMeterY(qRound(kPaintDpi * kInchesPerMeter));
    page.fill(Qt::white);
    const CPagedResume pages(resume, page);
    // With no page to paint, the plain white sheet is returned.
    if (pages.PageCount() > 0)
    {
        QPainter painter(&page);
        painter.setRenderHint(QPainter::TextAntialiasing);
        pages.PaintPage(painter, 0);
    }
    return page;
}
} // namespace

QPixmap ResumeThumbnail(const QTextDocument& resume, QSize size)
{
    // Two pixels are kept back for the edge: for 48 by 64, 612 by 792 fits into 46 by 62 at about
    // 46 by 60.
    const QImage page = PaintFirstPage(resume).scaled(size - QSize(2, 2), Qt::KeepAspectRatio,
                                                      Qt::SmoothTransformation);
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Centred: with a page 46 by 60 in 48 by 64, the top-left corner lands at (1, 2).
    const QRect paper(
        QPoint((size.width() - page.width()) / 2, (size.height() - page.height()) / 2),
        page.size());
    painter.drawImage(paper.topLeft(), page);
    painter.setPen(Qt::gray);
    // The rectangle is widened by one pixel on the top and left, so the grey edge lies around the
    // page rather than over it.
    painter.drawRect(paper.adjusted(-1, -1, 0, 0));
    return picture;
}

QPixmap DesignThumbnail(const CVitaforgeDoc& doc, EResumeDesign design, QSize size)
{
    CResumeComposer composer;
    // The composer's document is only borrowed for the thumbnail and goes with the composer when
    // this returns.
    composer.Compose(doc, design);
    return ResumeThumbnail(composer.Document(), size);
}
