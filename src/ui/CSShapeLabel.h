#pragma once
#include "CTenroShape.h"
#include "CTenroUiEnv.h"

class QLabel;

// A text on a shape: the shape fills the control, the text is left-aligned with a spacing or centred.
class TSShapeLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TSShapeLabel(QWidget *parent = nullptr);

    QString Caption() const;
    void set_Caption(const QString &c);
    QFont Font() const;
    void set_Font(const QFont &f);
    void set_OutShape(TShapeType s) { Out_Shape->set_Shape(s); }
    void set_OutBrush(const QBrush &b) { Out_Shape->set_Brush(b); }
    void set_OutPen(const QPen &p) { Out_Shape->set_Pen(p); }
    TAlignment S_Alignment() const { return s_LabAlignment; }
    void set_S_Alignment(TAlignment a);
    int S_Spacing() const { return s_LabSpacing; }
    void set_S_Spacing(int s);

    void reset_LabelPos();
    // Room for the text whole, at least the designed height: a layout gives it no less.
    QSize sizeHint() const override;

    TTenroShape *Out_Shape = nullptr;
    QLabel *Show_Label = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    TAlignment s_LabAlignment = taCenter;
    int s_LabSpacing = 4;
};
