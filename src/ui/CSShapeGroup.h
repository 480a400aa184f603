#pragma once
#include "CTenroShape.h"

class QLabel;

// A group frame drawn as two shapes one pixel apart (dark outside, white inside: an etched line)
// with the caption standing on the top edge.
class TSShapeGroup : public QWidget
{
    Q_OBJECT
public:
    explicit TSShapeGroup(QWidget *parent = nullptr);

    QString Caption() const;
    void set_Caption(const QString &c);
    QFont Font() const;
    void set_Font(const QFont &f);
    void set_Label_Color(const QColor &c);
    TShapeType OutShape() const { return Out_Shape->Shape(); }
    void set_OutShape(TShapeType s);
    TShapeType InShape() const { return In_Shape->Shape(); }
    void set_InShape(TShapeType s);
    void set_OutBrush(const QBrush &b) { Out_Shape->set_Brush(b); }
    void set_OutPen(const QPen &p) { Out_Shape->set_Pen(p); }
    void set_InBrush(const QBrush &b) { In_Shape->set_Brush(b); }
    void set_InPen(const QPen &p) { In_Shape->set_Pen(p); }

    void to_SetResize();

    TTenroShape *Out_Shape = nullptr;
    TTenroShape *In_Shape = nullptr;
    QLabel *Show_Label = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override { to_SetResize(); }
};
