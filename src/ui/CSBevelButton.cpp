/*
 * Makes a button of a label that fills the widget and changes colour with the mouse. The label
 * gets the mouse events, so the button watches them through eventFilter and emits clicked from
 * there. Colours are held as VCL values and turned into QColor when put on the palette. The two
 * ways of disabling, set_Enabled and QWidget::setEnabled, keep each other in step through
 * changeEvent.
 */
#include "CSBevelButton.h"
#include "CTenroUiEnv.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

static unsigned int toVcl(const QColor &c)
{
    // Red goes in the lowest byte: red 0x10, green 0x20 and blue 0x30 give 0x302010.
    return unsigned(c.red()) | (unsigned(c.green()) << 8) | (unsigned(c.blue()) << 16);
}

TSBevelButton::TSBevelButton(QWidget *parent) : QWidget(parent)
{
    s_panel = new QLabel(this);
    s_panel->setAlignment(Qt::AlignCenter);
    s_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    s_panel->setLineWidth(1);
    s_panel->setAutoFillBackground(true);
    s_panel->installEventFilter(this);
    const unsigned int base = toVcl(palette().color(QPalette::Button));
    F_BBtnColor = F_EnterColor = F_DownColor = base;
    set_PanelColor(base);
    s_bkfontcol = toVcl(s_panel->palette().color(QPalette::WindowText));
    resize(75, 25);
}

void TSBevelButton::set_KZ_BBtnColor(unsigned int c)
{
    F_BBtnColor = c;
    set_PanelColor(c);
}

QString TSBevelButton::Caption() const
{
    return s_panel->text();
}
void TSBevelButton::set_Caption(const QString &c)
{
    s_panel->setText(c);
}

void TSBevelButton::set_KZ_Font(const QFont &f, unsigned int color)
{
    s_panel->setFont(f);
    s_bkfontcol = color;
    set_CaptionColor(color);
}

unsigned int TSBevelButton::captionColor() const
{
    return toVcl(s_panel->palette().color(QPalette::WindowText));
}

void TSBevelButton::set_Enabled(bool e)
{
    // Ends the round trip: the setEnabled below comes back through changeEvent, which calls this
    // again with the same value.
    if (e == s_enabled)
        return;
    s_enabled = e;
    s_panel->setEnabled(e);
    if (e) {
        set_CaptionColor(s_bkfontcol);
        set_PanelColor(F_BBtnColor);
    } else {
        // Saved before the grey is put on, or enabling again would bring back the grey.
        s_bkfontcol = captionColor();
        set_CaptionColor(0xC0C0C0);
        set_PanelColor(toVcl(QApplication::palette().color(QPalette::Button)));
    }
    if (isEnabled() != e)
        setEnabled(e);
}

void TSBevelButton::set_PanelColor(unsigned int c)
{
    s_curcol = c;
    QPalette pal = s_panel->palette();
    pal.setColor(QPalette::Window, trs_VclColor(c));
    s_panel->setPalette(pal);
}

void TSBevelButton::set_CaptionColor(unsigned int c)
{
    QPalette pal = s_panel->palette();
    // The disabled label paints from the Disabled group, so the colour has to go into that group
    // too.
    for (auto grp : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(grp, QPalette::WindowText, trs_VclColor(c));
    s_panel->setPalette(pal);
}

bool TSBevelButton::eventFilter(QObject *o, QEvent *e)
{
    if (o != s_panel || !s_enabled)
        return false;
    switch (e->type()) {
    case QEvent::Enter:
        set_PanelColor(F_EnterColor);
        s_isin = true;
        break;
    case QEvent::Leave:
        set_PanelColor(F_BBtnColor);
        s_isin = false;
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            set_PanelColor(F_DownColor);
            s_panel->setFrameShadow(QFrame::Sunken);
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() != Qt::LeftButton)
            break;
        s_panel->setFrameShadow(QFrame::Raised);
        set_PanelColor(s_isin ? F_EnterColor : F_BBtnColor);
        // Letting go outside the label cancels the click.
        if (s_panel->rect().contains(me->position().toPoint()))
            emit clicked();
        break;
    }
    default: break;
    }
    // Not consumed: the label still handles the event itself.
    return false;
}

void TSBevelButton::resizeEvent(QResizeEvent *)
{
    s_panel->setGeometry(rect());
}

void TSBevelButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        set_Enabled(isEnabled());
    QWidget::changeEvent(e);
}
