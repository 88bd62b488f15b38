/*
 * Paints the program's icons with QPainter on a 16-unit grid that is scaled to each pixel size, so
 * one set of coordinates serves every size. DrawnIcon runs a drawing callback once per toolbar
 * size and collects the pixmaps. DrawShape sets the rounded outline pen and the fill that both
 * command icons use. ApplicationIconImage paints the program's icon into an image, and
 * ApplicationIcon gathers it at each size in kApplicationIconSizes.
 */
#include "app/DrawnIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace
{
// The pictures are drawn on a grid of 16 by 16 units.
constexpr qreal kGrid = 16.0;
// These match the sizes CommandIcon renders, so a drawn fallback has a pixmap of its own at every
// size asked for.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48};

const QColor kOutline(60, 60, 60);

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (const int nSize : kIconSizes)
    {
        QPixmap pixmap(nSize, nSize);
        // A new pixmap's contents are undefined, so it is cleared to transparent before anything
        // is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // At 24 pixels the factor is 1.5, so a grid point at 3.5 lands at 5.25 pixels.
        painter.scale(nSize / kGrid, nSize / kGrid);
        draw(painter);
        // The painter is ended before the pixmap is copied into the icon, so every stroke is in
        // the stored copy.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void DrawShape(QPainter& painter, const QPolygonF& shape, const QColor& fill, const QColor& outline)
{
    // A 1-unit pen centred on the half-unit coordinates covers whole grid cells, which keeps
    // outlines crisp at 16 pixels.
    painter.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(shape);
}
} // namespace

QIcon NewDocumentIcon()
{
    return DrawnIcon(
        [](QPainter& painter)
        {
            DrawShape(painter,
                      QPolygonF({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}),
                      Qt::white, kOutline);
            // The folded corner is drawn with the outline pen that DrawShape left set.
            painter.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
            // A green plus: something new.
            painter.setPen(QPen(QColor(0, 128, 0), 2.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(8.0, 7.5), QPointF(8.0, 12.5));
            painter.drawLine(QPointF(5.5, 10.0), QPointF(10.5, 10.0));
        });
}

QIcon OpenFolderIcon()
{
    return DrawnIcon(
        [](QPainter& painter)
        {
            const QColor outline(110, 70, 10);
            DrawShape(
                painter,
                QPolygonF(
                    {{1.5, 3.5}, {5.5, 3.5}, {7.0, 5.0}, {13.5, 5.0}, {13.5, 13.5}, {1.5, 13.5}}),
                QColor(230, 165, 50), outline);
            // The front flap is drawn second, in a lighter colour, so that it covers the lower
            // part of the back.
            DrawShape(painter, QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.0, 7.5}, {13.5, 13.5}}),
                      QColor(250, 205, 90), outline);
        });
}

QImage ApplicationIconImage(int nSize)
{
    QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(nSize / kGrid, nSize / kGrid);
    // Thinner lines than the command icons' once there is room for detail.
    const qreal rPen = nSize >= 48 ? 0.6 : 1.0;
    painter.setPen(QPen(kOutline, rPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPolygon(
        QPolygonF({{2.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {2.5, 14.5}}));
    painter.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));

    painter.setPen(QPen(QColor(40, 90, 170), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(4.5, 4.0), QPointF(8.5, 4.0));
    painter.setPen(QPen(QColor(150, 150, 150), 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : {7.0, 9.0, 11.0})
        painter.drawLine(QPointF(4.5, y), QPointF(y < 10.0 ? 11.5 : 8.0, y));

    painter.setPen(QPen(QColor(150, 70, 0), rPen));
    painter.setBrush(QColor(240, 140, 30));
    // The seal is drawn last, so it lies over the sheet's lower right corner.
    painter.drawEllipse(QPointF(11.5, 11.5), 3.0, 3.0);
    painter.end();
    return image;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int nSize : kApplicationIconSizes)
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(nSize)));
    return icon;
}
