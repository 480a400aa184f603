#pragma once
#include <QBrush>
#include <QPen>
#include <QWidget>

enum TShapeType : unsigned char { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A shape control: a rectangle, rounded rectangle or ellipse (or their square forms) drawn with
// a pen and a brush inside the control.
class TTenroShape : public QWidget
{
    Q_OBJECT
public:
    explicit TTenroShape(QWidget *parent = nullptr);

    TShapeType Shape() const { return s_shape; }
    void set_Shape(TShapeType s);
    QPen Pen() const { return s_pen; }
    void set_Pen(const QPen &p);
    QBrush Brush() const { return s_brush; }
    void set_Brush(const QBrush &b);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TShapeType s_shape = stRectangle;
    QPen s_pen{Qt::black, 1};
    QBrush s_brush{Qt::white};
};
