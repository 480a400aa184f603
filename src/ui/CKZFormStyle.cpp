#include "CKZFormStyle.h"

#include <QWidget>
#include <QWindow>

bool TKZFormStyle::is_StayOnTop(const QWidget *w)
{
    return w && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TKZFormStyle::set_StayOnTop(QWidget *w, bool ontop)
{
    if (!w || is_StayOnTop(w) == ontop)
        return;
    Qt::WindowFlags f = w->windowFlags();
    f.setFlag(Qt::WindowStaysOnTopHint, ontop);
    if (w->isVisible() && w->windowHandle()) {
        // A shown window keeps its place and state: only the window system's hint changes
        // (setWindowFlags would hide and re-create it, and re-activating it would loop).
        w->overrideWindowFlags(f);
        w->windowHandle()->setFlags(f);
        return;
    }
    w->setWindowFlags(f);
}
