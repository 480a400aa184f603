/*
 * Shows a time in seconds as text over a filled rounded shape. The text sits in a child label,
 * while paintEvent draws only the shape behind it. When the time changes, the label gets its new
 * text, is measured and centred again, and the fill is picked from the time together with the
 * on/off state. The setters for time and state return early on an unchanged value, so a repeated
 * tick costs no repaint.
 */
#include "CKZTimeShow.h"
#include "CTenroUiEnv.h"

#include <QLabel>
#include <QPainter>

TKZTimeShow::TKZTimeShow(QWidget *parent) : QWidget(parent)
{
    Show_Label = new QLabel(this);
    QFont f = Show_Label->font();
    f.setBold(true);
    Show_Label->setFont(f);
    Show_Label->setAttribute(Qt::WA_TranslucentBackground);
    Show_Label->setText(QStringLiteral("00:00:00"));
    set_LabelColor(FntCol_Actv);
    Show_Label->adjustSize();
    resize(86, 26);
}

// Larger units are dropped, not carried, when there are fewer fields: 3725 seconds give "01:02:05"
// with 3, "02:05" with 2 and "5", without a leading zero, with 1.
QString TKZTimeShow::get_TmText(int v, int fields)
{
    if (v <= 0)
        return QStringLiteral("0");
    const QString mm = QStringLiteral("%1").arg((v / 60) % 60, 2, 10, QLatin1Char('0'));
    const QString ss = QStringLiteral("%1").arg(v % 60, 2, 10, QLatin1Char('0'));
    if (fields >= 3)
        return QStringLiteral("%1:%2:%3").arg(v / 3600, 2, 10, QLatin1Char('0')).arg(mm, ss);
    if (fields == 2)
        return mm + QLatin1Char(':') + ss;
    return QString::number(v % 60);
}

void TKZTimeShow::set_S_Time(int v)
{
    // Zero and all negative times count as one state, so going from 0 to -1 changes nothing, and
    // the starting "00:00:00" stays until the first positive time.
    if (v == show_tm || (v <= 0 && show_tm <= 0))
        return;
    show_tm = v;
    Show_Label->setText(get_TmText(v, TmShow_Size));
    Show_Label->adjustSize();
    reset_ShowPos();
    reset_ShapeColor();
}

void TKZTimeShow::set_S_Enabled(bool e)
{
    if (e == show_enb)
        return;
    show_enb = e;
    set_LabelColor(e ? FntCol_Actv : FntCol_DisEnb);
    reset_ShapeColor();
}

QFont TKZTimeShow::S_Font() const
{
    return Show_Label->font();
}

void TKZTimeShow::set_S_Font(const QFont &f)
{
    Show_Label->setFont(f);
    set_LabelColor(show_enb ? FntCol_Actv : FntCol_DisEnb);
    Show_Label->adjustSize();
    reset_ShowPos();
}

void TKZTimeShow::set_S_TimeSize(int n)
{
    if (n < 1 || n > 3 || n == TmShow_Size)
        return;
    TmShow_Size = n;
    to_Repaint();
}

void TKZTimeShow::to_Repaint()
{
    reset_ShowPos();
    reset_ShapeColor();
}

void TKZTimeShow::reset_ShowPos()
{
    // sized to its text in its present font, then centred
    Show_Label->adjustSize();
    Show_Label->move(qMax(0, (width() - Show_Label->width()) / 2), qMax(0, (height() - Show_Label->height()) / 2));
    update();
}

void TKZTimeShow::reset_ShapeColor()
{
    // Clock off wins over the time: with show_enb false the fill is SColor_SFalse even when
    // seconds are left.
    in_color = !show_enb ? SColor_SFalse : show_tm <= 0 ? SColor_TmZero : SColor_TmSup;
    set_LabelColor(show_enb ? FntCol_Actv : FntCol_DisEnb);
    update();
}

QString TKZTimeShow::ShowText() const
{
    return Show_Label->text();
}

void TKZTimeShow::set_LabelColor(unsigned int c)
{
    QPalette pal = Show_Label->palette();
    pal.setColor(QPalette::WindowText, trs_VclColor(c));
    Show_Label->setPalette(pal);
}

void TKZTimeShow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel pen on pixel centres, which keeps straight edges sharp
    // under antialiasing.
    const QRectF out = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal ro = qMin(width(), height()) / 4.0;
    p.setPen(QPen(trs_VclColor(0x313131), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(out, ro, ro);
    // One pixel further in with a radius one smaller, so both curves run parallel: at 86 x 26 the
    // radii are 6.5 and 5.5.
    const QRectF in = out.adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(trs_VclColor(in_color));
    p.drawRoundedRect(in, ro - 1, ro - 1);
}

void TKZTimeShow::resizeEvent(QResizeEvent *)
{
    reset_ShowPos();
}
