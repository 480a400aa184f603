/*
 * Draws an etched group frame from two outlines offset by one pixel, with an opaque caption label
 * over their top edge. Caption font and widget size both feed to_SetResize, which places the
 * outlines.
 */
#include "CSShapeGroup.h"

#include <QLabel>

TSShapeGroup::TSShapeGroup(QWidget *parent) : QWidget(parent)
{
    Out_Shape = new TTenroShape(this);
    In_Shape = new TTenroShape(this);
    Out_Shape->set_Shape(stRoundRect);
    In_Shape->set_Shape(stRoundRect);
    Out_Shape->set_Brush(Qt::NoBrush);
    In_Shape->set_Brush(Qt::NoBrush);
    In_Shape->set_Pen(QPen(Qt::white, 1));
    Out_Shape->set_Pen(QPen(palette().color(QPalette::Shadow), 1));
    Show_Label = new QLabel(this);
    Show_Label->setAutoFillBackground(true);
    // The label's filled background hides the frame line behind the caption.
    Show_Label->move(8, 0);
    Show_Label->adjustSize();
    Show_Label->raise();
    resize(185, 105);
    // Qt holds back a hidden widget's resize event until it is shown, so the first layout is done
    // here.
    to_SetResize();
}

QString TSShapeGroup::Caption() const
{
    return Show_Label->text();
}

void TSShapeGroup::set_Caption(const QString &c)
{
    Show_Label->setText(c);
    Show_Label->adjustSize();
}

QFont TSShapeGroup::Font() const
{
    return Show_Label->font();
}

void TSShapeGroup::set_Font(const QFont &f)
{
    Show_Label->setFont(f);
    Show_Label->adjustSize();
    // A new font can change the label's height, which sets the frame's top.
    to_SetResize();
}

void TSShapeGroup::set_Label_Color(const QColor &c)
{
    QPalette pal = Show_Label->palette();
    pal.setColor(QPalette::Window, c);
    Show_Label->setPalette(pal);
}

void TSShapeGroup::set_OutShape(TShapeType s)
{
    Out_Shape->set_Shape(s);
    if (In_Shape->Shape() != s)
        In_Shape->set_Shape(s);
}

void TSShapeGroup::set_InShape(TShapeType s)
{
    In_Shape->set_Shape(s);
    if (Out_Shape->Shape() != s)
        Out_Shape->set_Shape(s);
}

void TSShapeGroup::to_SetResize()
{
    // The top edge runs through the caption's middle: at 185 x 105 with a 16-pixel label, t is 8,
    // both shapes are 184 x 96, and the inner one, at (1, 9), ends exactly at the widget's edge.
    const int t = Show_Label->height() / 2;
    Out_Shape->setGeometry(0, t, width() - 1, height() - t - 1);
    In_Shape->setGeometry(1, t + 1, width() - 1, height() - t - 1);
    Show_Label->raise();
}
