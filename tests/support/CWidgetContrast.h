#pragma once
#include "CTextContrast.h"

#include <QPalette>
#include <QWidget>

// A control's text as drawn inside top (its window or a parent with the background under it).
inline double tenro_WidgetTextContrast(QWidget *top, const QWidget *w)
{
    const QImage shot = top->grab().toImage();
    return tenro_TextContrast(shot, QRect(w->mapTo(top, QPoint()), w->size()));
}

// Gives a widget the dark blue of the skin picture as its background, as behind a full-screen
// window's room.
inline void tenro_DarkGround(QWidget *w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(7, 66, 124));
    w->setPalette(p);
}
