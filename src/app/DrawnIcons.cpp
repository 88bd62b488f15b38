#include "app/DrawnIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <functional>

namespace
{
// The pictures are drawn on a grid of 16 by 16 units.
constexpr qreal kGrid = 16.0;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48};

const QColor kOutline(60, 60, 60);

QIcon DrawnIcon(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (const int nSize : kIconSizes)
    {
        QPixmap pixmap(nSize, nSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(nSize / kGrid, nSize / kGrid);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void DrawShape(QPainter& painter, const QPolygonF& shape, const QColor& fill, const QColor& outline)
{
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
            DrawShape(painter, QPolygonF({{1.5, 13.5}, {3.5, 7.5}, {15.0, 7.5}, {13.5, 13.5}}),
                      QColor(250, 205, 90), outline);
        });
}
