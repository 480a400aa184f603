/*
 * Paints a picture held as an image or produced on demand by a Drawer callback, which takes
 * precedence, and cuts out the parts lying under other widgets.
 */
#include "CTenroImage.h"

#include <QPaintEvent>
#include <QPainter>

TTenroImage::TTenroImage(QWidget *parent) : QWidget(parent)
{
    resize(105, 105);
}

void TTenroImage::size_PictureToCtrl()
{
    if (Drawer || Picture.size() == size())
        return;
    // At least 1 x 1, since a painter cannot work on an empty image. A 200 x 50 picture in a 105 x
    // 105 control loses its right 95 columns and gains 55 transparent rows.
    QImage n(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    n.fill(Qt::transparent);
    if (!Picture.isNull()) {
        QPainter p(&n);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, Picture);
    }
    Picture = n;
}

void TTenroImage::set_Picture(const QImage &img)
{
    Picture = img;
    update();
}

QRect TTenroImage::rect_Under(const QWidget *w) const
{
    if (!w)
        return {};
    // Going through global coordinates needs no common parent: origins (130,70) and (100,50) give
    // (30,20).
    return QRect(w->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0)), w->size());
}

QImage TTenroImage::part_Under(const QWidget *w) const
{
    if (!w)
        return {};
    return part_At(rect_Under(w));
}

QImage TTenroImage::part_At(const QRect &r) const
{
    QImage out(r.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (Drawer) {
        // Shifts the drawing so that the corner of r lands on the image's (0, 0).
        p.translate(-r.topLeft());
        Drawer(p);
    } else if (!Picture.isNull()) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(-r.topLeft(), Picture);
    }
    p.end();
    return out;
}

void TTenroImage::paintEvent(QPaintEvent *e)
{
    if (Drawer) {
        QPainter p(this);
        p.setClipRegion(e->region());
        Drawer(p);
        return;
    }
    if (Picture.isNull())
        return;
    QPainter p(this);
    if (Stretch)
        p.drawImage(rect(), Picture);
    else
        p.drawImage(0, 0, Picture);
}
