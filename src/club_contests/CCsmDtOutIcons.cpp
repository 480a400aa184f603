/*
 * Paints the export menus' two icons in code: both share a page with a folded corner, and the
 * index decides between a green grid and grey text lines.
 */
#include "CCsmDtOutIcons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace csmdtouticons {

QImage sheet(bool table)
{
    // Premultiplied alpha is a format QPainter draws to efficiently; the fill is needed because a
    // new QImage has undefined content.
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = table ? QColor(0, 110, 60) : QColor(70, 80, 100);
    // A page with a folded corner.
    QPolygonF page(
        {QPointF(4.5, 1.5), QPointF(15.5, 1.5), QPointF(20.5, 6.5), QPointF(20.5, 22.5), QPointF(4.5, 22.5)});
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF({QPointF(15.5, 1.5), QPointF(15.5, 6.5), QPointF(20.5, 6.5)}));
    if (table) {
        // A header row and a grid of cells.
        p.fillRect(QRectF(6.5, 8.5, 12, 3), ink);
        p.setPen(QPen(ink, 1));
        for (double y : {11.5, 14.5, 17.5, 20.5})
            p.drawLine(QPointF(6.5, y), QPointF(18.5, y));
        for (double x : {6.5, 10.5, 14.5, 18.5})
            p.drawLine(QPointF(x, 8.5), QPointF(x, 20.5));
    } else {
        // Lines of text.
        p.setPen(QPen(ink, 1.4));
        // The last line of text ends at x 13 instead of 18, like the end of a paragraph.
        for (double y : {9.5, 12.5, 15.5, 18.5})
            p.drawLine(QPointF(7, y), QPointF(y == 18.5 ? 13 : 18, y));
    }
    return img;
}

} // namespace csmdtouticons

QIcon TCsmDtOutIcons::icon(int idx)
{
    // An unknown index gives a null icon, so a menu entry simply shows no picture.
    if (idx != 0 && idx != 1)
        return {};
    return QIcon(QPixmap::fromImage(csmdtouticons::sheet(idx == 0)));
}
