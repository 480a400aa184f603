/*
 * Stacks a text label over a shape, both children of the control, and keeps them fitted to its
 * size. A change of text, font, alignment or spacing ends in reset_LabelPos, which places the
 * label from the current sizes; a resize first stretches the shape and then does the same.
 */
#include "CSShapeLabel.h"

#include <QLabel>

TSShapeLabel::TSShapeLabel(QWidget *parent) : QWidget(parent)
{
    // A child made later lies above its earlier siblings, so the shape comes first or it would
    // cover the text.
    Out_Shape = new TTenroShape(this);
    Show_Label = new QLabel(this);
    Show_Label->setAttribute(Qt::WA_TranslucentBackground);
    Show_Label->move(0, 0);
    resize(120, 24);
}

QString TSShapeLabel::Caption() const
{
    return Show_Label->text();
}

void TSShapeLabel::set_Caption(const QString &c)
{
    Show_Label->setText(c);
    // The label takes its new size first, because reset_LabelPos centres by that size.
    Show_Label->adjustSize();
    reset_LabelPos();
    updateGeometry();
}

QFont TSShapeLabel::Font() const
{
    return Show_Label->font();
}

void TSShapeLabel::set_Font(const QFont &f)
{
    Show_Label->setFont(f);
    Show_Label->adjustSize();
    reset_LabelPos();
    updateGeometry();
}

QSize TSShapeLabel::sizeHint() const
{
    const QSize t = Show_Label->sizeHint();
    return QSize(t.width() + 2 * s_LabSpacing, qMax(24, t.height() + 4));
}

void TSShapeLabel::set_S_Alignment(TAlignment a)
{
    if (a == s_LabAlignment)
        return;
    s_LabAlignment = a;
    reset_LabelPos();
}

void TSShapeLabel::set_S_Spacing(int s)
{
    if (s == s_LabSpacing)
        return;
    s_LabSpacing = s;
    reset_LabelPos();
}

void TSShapeLabel::reset_LabelPos()
{
    const int top = qMax(0, (height() - Show_Label->height()) / 2);
    // Centred text wider than the control starts at 0, so its beginning stays visible; a label 80
    // wide in 120 gets left 20.
    const int left = s_LabAlignment == taLeftJustify ? s_LabSpacing : qMax(0, (width() - Show_Label->width()) / 2);
    Show_Label->move(left, top);
}

void TSShapeLabel::resizeEvent(QResizeEvent *)
{
    Out_Shape->setGeometry(rect());
    reset_LabelPos();
}
