/*
 * Runs a window that covers the whole monitor the main window stands on, and raises message boxes
 * for it. main_ScreenRect finds that monitor; the constructor and the two reStore methods take
 * their geometry from it, and changeEvent keeps the window on top just while it is active. The box
 * methods fill a TKZBoxAsk marked as own window and hand it to tenro_AskBox: the
 * showModelDlg_InCenter forms return its result, while the notices ask not to wait and name the
 * widget they stand over.
 */
#include "CDlgCtGmFullScrInterface.h"
#include "CKZDblClickOnce.h"
#include "CKZFormStyle.h"
#include "CTenroContext.h"
#include "CQXMDlgMnger.h"
#include "IDialogHub.h"
#include "IDlgCreator.h"
#include "IDlgMainWnd.h"

#include <QPointer>

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TDlgCtGmFullScrInterface::TDlgCtGmFullScrInterface() : TSPanelSkinForm(nullptr)
{
    const TTenroUiEnv &env = tenroUi();
    apply_MainSkin();
    room_num = NO_ROOM;
    m_NoDefaultBtn = true;
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);
    setFont(env.SFT_BIG);
    Lab_Caption->setStyleSheet(QStringLiteral("color:#ffffff"));
    setGeometry(main_ScreenRect(false));
    TKZFormStyle::set_StayOnTop(this, true);
    rm_ctgmid.clear();
    // The contest room shown here builds its board buttons as push buttons, as in its tab.
    TKZDblClickOnce::cover(this);
}

// With two or more monitors the squared distance from the main window's top-left corner to each
// screen decides; a screen holding the point has distance 0. With screens at x 0 to 1919 and 1920
// to 3839 and the corner at (-8, 100), dx is 8 for the first and 1928 for the second, and dy is 0
// for both, so the first wins.
QRect TDlgCtGmFullScrInterface::main_ScreenRect(bool workArea)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *s = QGuiApplication::primaryScreen();
    if (screens.size() >= 2) {
        const QWidget *m = tenroUi().MainForm;
        const QPoint pt = m ? m->pos() : QPoint();
        // the screen holding the point, else the one whose rectangle is nearest
        qint64 best = -1;
        for (QScreen *c : screens) {
            const QRect g = c->geometry();
            const int dx = pt.x() < g.left() ? g.left() - pt.x() : (pt.x() > g.right() ? pt.x() - g.right() : 0);
            const int dy = pt.y() < g.top() ? g.top() - pt.y() : (pt.y() > g.bottom() ? pt.y() - g.bottom() : 0);
            const qint64 d = qint64(dx) * dx + qint64(dy) * dy;
            // A negative best marks that no screen was measured yet; the strict comparison keeps
            // the earlier screen on a tie.
            if (best < 0 || d < best) {
                best = d;
                s = c;
            }
        }
    }
    if (!s)
        return QRect(0, 0, 800, 600);
    if (screens.size() < 2)
        return workArea ? s->availableGeometry() : QRect(QPoint(0, 0), s->size());
    return workArea ? s->availableGeometry() : s->geometry();
}

void TDlgCtGmFullScrInterface::reStore_DlgFullScreen()
{
    const QRect full = main_ScreenRect(false);
    // reStore_DlgNorm enables the close icon, so after it this test fails and the full geometry is
    // set again; a repeated call in the full-screen state changes nothing.
    if (!S_WinIconCloseEnable() && TKZFormStyle::is_StayOnTop(this) && width() == full.width())
        return;
    TKZFormStyle::set_StayOnTop(this, true);
    set_S_WinIconCloseEnable(false);
    setGeometry(full);
}

void TDlgCtGmFullScrInterface::reStore_DlgNorm()
{
    set_S_WinIconCloseEnable(true);
    setGeometry(main_ScreenRect(true));
    repaint();
}

void TDlgCtGmFullScrInterface::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    raise();
}

void TDlgCtGmFullScrInterface::changeEvent(QEvent *e)
{
    TSPanelSkinForm::changeEvent(e);
    // Giving up the top place on deactivation lets the window that took the activation come in
    // front.
    if (e->type() == QEvent::ActivationChange)
        TKZFormStyle::set_StayOnTop(this, isActiveWindow());
}

bool TDlgCtGmFullScrInterface::is_OwnWindow(const QWidget *w)
{
    return w && (qobject_cast<const TDlgCtGmFullScrInterface *>(w) || w->property(OWN_WINDOW).toBool());
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString &scapstr, const QString &showstr)
{
    TKZBoxAsk a;
    a.ownWindow = true;
    a.title = scapstr;
    a.text = showstr;
    return tenro_AskBox(a);
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString &scapstr, const QString &showstr,
                                                    const QString &okbtncap, const QString &canbtncap)
{
    TKZBoxAsk a;
    a.ownWindow = true;
    a.title = scapstr;
    a.text = showstr;
    a.okCaption = okbtncap;
    a.cancelCaption = canbtncap;
    return tenro_AskBox(a);
}

int TDlgCtGmFullScrInterface::showModelDlg_InCenter(const QString &scapstr, const QString &showstr,
                                                    const QString &noselstr, int showtm, bool &ischk)
{
    TKZBoxAsk a;
    a.ownWindow = true;
    a.kind = TKZBoxAsk::kNotRemind;
    a.title = scapstr;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = showtm;
    a.notRemindCaption = noselstr;
    const int r = tenro_AskBox(a);
    ischk = a.notRemind;
    return r;
}

QWidget *TDlgCtGmFullScrInterface::notice_Over()
{
    QWidget *p = get_NoticePanel();
    return p && p->isVisible() ? p : this;
}

void TDlgCtGmFullScrInterface::Show_KZFMsgDlg(const QString &text)
{
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.ownWindow = true;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    a.noWait = true;
    a.modeless = true;
    a.over = notice_Over();
    tenro_AskBox(a);
}

void TDlgCtGmFullScrInterface::show_RuleNote(const QString &scapstr, const QString &showstr, const QString &noselstr,
                                             int showtm, std::function<void(bool)> done)
{
    TKZBoxAsk a;
    a.ownWindow = true;
    a.kind = TKZBoxAsk::kNotRemind;
    a.title = scapstr;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = showtm;
    a.notRemindCaption = noselstr;
    a.noWait = true;
    a.modeless = true;
    a.over = notice_Over();
    // This call does not wait for the box, so the mark's state reaches the caller through the
    // callback and not through a reference as in ischk.
    a.notRemindDone = std::move(done);
    tenro_AskBox(a);
}

int TDlgCtGmFullScrInterface::show_GuessFstDlg(int chstype, bool isfst)
{
    IDlgCreator *c = tenroCtx().DLG_CREATOR;
    // exec runs a nested event loop in which the dialog can be destroyed; the guarded pointer then
    // turns null and the result is -1 instead of a read from freed memory.
    QPointer<QDialog> dlg = c ? c->crt_GuessFstDlg(chstype, isfst) : nullptr;
    if (!dlg)
        return -1;
    set_DlgInScreenCenter(dlg);
    TKZFormStyle::set_StayOnTop(dlg, true);
    dlg->exec();
    if (!dlg)
        return -1;
    // The index is asked for with the dialog itself, so it is read before the delete.
    const int idx = c->get_GuessIdx(dlg);
    delete dlg.data();
    return idx;
}

QDialog *TDlgCtGmFullScrInterface::crt_BetClrIfDlg()
{
    if (IDlgMainWnd *m = tenroCtx().DLG_MAINWND)
        if (TQXMDlgMnger *reg = m->get_QXMDlgMnger()) {
            const int tp = m->get_RmBetIfDlgType();
            if (QWidget *old = reg->get_Dlg(tp)) {
                // Closed while the pointer is still valid; del_Dlg comes second because it drops
                // the dialog of that type.
                old->close();
                reg->del_Dlg(tp);
            }
        }
    IDlgCreator *c = tenroCtx().DLG_CREATOR;
    QDialog *dlg = c ? c->crt_RmBetIfAll() : nullptr;
    if (dlg) {
        set_DlgInScreenCenter(dlg);
        TKZFormStyle::set_StayOnTop(dlg, true);
    }
    return dlg;
}
