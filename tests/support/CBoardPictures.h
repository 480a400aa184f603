#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>

// Plain pictures for the board painters' tests: colours the pixel checks can tell apart.

inline QImage rig_Solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// A disc filling a clear 64 px square; smooth draws its edge antialiased.
inline QImage rig_Disc(QColor c, bool smooth = true)
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(0, 0, 64, 64));
    return img;
}

// A frame of 8 px along the edge of a 64 px picture, clear inside.
inline QImage rig_Frame(QColor c)
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(0, 0, 64, 8, c);
    p.fillRect(0, 56, 64, 8, c);
    p.fillRect(0, 0, 8, 64, c);
    p.fillRect(56, 0, 8, 64, c);
    return img;
}
