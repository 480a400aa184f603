/*
 * Paints one of six outlines with the stored pen and brush, letting mouse events through to what
 * lies behind. Each setter stores its value and schedules a repaint, and paintEvent alone turns
 * that state into pixels.
 */
#include "CTenroShape.h"

#include <QPainter>

TTenroShape::TTenroShape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(65, 65);
}

void TTenroShape::set_Shape(TShapeType s)
{
    s_shape = s;
    update();
}

void TTenroShape::set_Pen(const QPen &p)
{
    s_pen = p;
    update();
}

void TTenroShape::set_Brush(const QBrush &b)
{
    s_brush = b;
    update();
}

void TTenroShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, s_shape != stRectangle && s_shape != stSquare);
    p.setPen(s_pen);
    p.setBrush(s_brush);
    // The stroke is centred on the outline, so half its width comes off each side to keep it
    // inside the widget. A 65 x 65 widget with a pen of width 1 or 0 gets a 64 x 64 outline.
    const qreal pw = qMax<qreal>(1, s_pen.widthF());
    QRectF r = QRectF(rect()).adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2);
    if (s_shape == stSquare || s_shape == stRoundSquare || s_shape == stCircle) {
        const qreal d = qMin(r.width(), r.height());
        r = QRectF(r.left() + (r.width() - d) / 2, r.top() + (r.height() - d) / 2, d, d);
    }
    const qreal rr = qMin(r.width(), r.height()) / 4;
    switch (s_shape) {
    case stRectangle:
    case stSquare: p.drawRect(r); break;
    case stRoundRect:
    case stRoundSquare: p.drawRoundedRect(r, rr, rr); break;
    case stEllipse:
    case stCircle: p.drawEllipse(r); break;
    }
}
