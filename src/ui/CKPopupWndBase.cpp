/*
 * Places a small popup near the mouse cursor and runs it modally through a nested event loop. The
 * ShowModalAt calls compute the rectangle with calc_PopupRect and go on to ShowModal, which shows
 * the window and waits; set_ModalResult with a result, hiding the popup or destroying it ends that
 * loop.
 */
#include "CKPopupWndBase.h"
#include "CTenroUiEnv.h"
#include "CUiLog.h"

#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QtGlobal>

QRect calc_PopupRect(const TKPopupPlace &pl)
{
    const QRect &wa = pl.workArea;
    int w = pl.defWidth > 0 ? pl.defWidth : qMax(pl.ctrl.width(), 60);
    int h = pl.defHeight > 0 ? pl.defHeight : w * 10 / 16;
    w = qMin(w, wa.width());
    h = qMin(h, wa.height());
    const int waRight = wa.left() + wa.width(), waBottom = wa.top() + wa.height();
    // flip to the other side of the cursor when the popup does not fit on its usual side
    int left = waRight - pl.cursor.x() < w ? pl.cursor.x() - w - 2 : pl.cursor.x() + 2;
    int top = waBottom - pl.cursor.y() < h ? pl.cursor.y() - h - 2 : pl.cursor.y() + 2;
    // With h 125, the bottom at 1080 and the cursor at y 955 there is just no flip: top is 957 and
    // the end 1082, so the popup moves above the control, or up against the bottom edge when there
    // is no room above.
    if (top + h > waBottom)
        top = pl.ctrl.top() - h < wa.top() ? waBottom - h : pl.ctrl.top() - h;
    // a popup flipped upwards near the top still starts inside the work area
    if (top < wa.top())
        top = wa.top();
    if (left < wa.left())
        left = wa.left();
    else if (left + w > waRight)
        left = waRight - w;
    return QRect(left, top, w, h);
}

TKPopupWndBase::TKPopupWndBase(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::StrongFocus);
}

TKPopupWndBase::~TKPopupWndBase()
{
    if (loop)
        loop->exit(mrCancel);
}

int TKPopupWndBase::show_At(QWidget *ctrl, int defWidth, int defHeight)
{
    TKPopupPlace pl;
    pl.cursor = QCursor::pos();
    pl.ctrl = QRect(ctrl->mapToGlobal(QPoint(0, 0)), ctrl->size());
    pl.defWidth = defWidth;
    pl.defHeight = defHeight;
    pl.workArea = tenro_WorkArea(pl.ctrl.center());
    setGeometry(calc_PopupRect(pl));
    return ShowModal();
}

int TKPopupWndBase::ShowModalAt(QWidget *wnd, int defWidth, int defHeight, bool)
{
    if (!wnd) {
        qCWarning(lcUi) << "TKPopupWndBase::ShowModalAt: invalid control";
        return mrCancel;
    }
    FWinCtrlAttached = wnd;
    return show_At(wnd, defWidth, defHeight);
}

int TKPopupWndBase::ShowModalAt_Ctrl(QWidget *tctrl, int defWidth, int defHeight, bool)
{
    if (!tctrl) {
        qCWarning(lcUi) << "TKPopupWndBase::ShowModalAt: invalid control";
        return mrCancel;
    }
    return show_At(tctrl, defWidth, defHeight);
}

int TKPopupWndBase::ShowModal()
{
    if (loop)
        return mrCancel; // already running
    FEnableAutoClose = true;
    modal_result = mrNone;
    show();
    activateWindow();
    setFocus();
    QEventLoop l;
    loop = &l;
    QPointer<TKPopupWndBase> self(this);
    // A result or a hide during show() comes before the loop runs, and a quit then would be lost,
    // so the loop is entered only while the popup is still open.
    if (isVisible() && modal_result == mrNone)
        l.exec();
    // The popup was destroyed while the loop ran, so no member may be touched.
    if (!self)
        return mrCancel;
    // Cleared before hide(), so that hideEvent does not reach for the finished loop.
    loop = nullptr;
    if (modal_result == mrNone)
        modal_result = mrCancel;
    hide();
    return modal_result;
}

void TKPopupWndBase::set_ModalResult(int r)
{
    modal_result = r;
    if (loop && r != mrNone)
        loop->quit();
}

void TKPopupWndBase::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TKPopupWndBase::hideEvent(QHideEvent *e)
{
    // a click outside or Escape closes the popup: the modal loop ends with cancel
    if (loop)
        loop->quit();
    QWidget::hideEvent(e);
}
