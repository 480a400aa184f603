// The dialog hub: registered dialogs, placement, message boxes, questions and the wait window.
#include "CQXMForm.h"
#include "CKZDlgPlace.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "CShellLog.h"

#include "CKZDlgListMng.h"
#include "CKZFormStyle.h"
#include "CQXMDlgMnger.h"
#include "CSharedLog.h"
#include "CTENROLangDic.h"
#include "CTenroUiEnv.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

namespace {
// A window message of the main window: its number and its last parameter.
class TKZWndMsgEvent : public QEvent
{
public:
    // The message number doubles as the event type, which is how TQXMForm::event picks these
    // events out before it casts them.
    TKZWndMsgEvent(int msg, int32_t lparam) : QEvent(QEvent::Type(msg)), lParam(lparam) { }
    const int32_t lParam;
};

QRect primaryWorkArea()
{
    const QScreen *scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

// Common way to the box runner for the message boxes and questions below, except Show_KZFMsgDlg2.
// The result is the runner's answer, or 2 when the main window is hidden or no runner is set, so 2
// can come back without the user having seen anything.
int TQXMForm::ask(TKZBoxAsk &a)
{
    qInfo("box: %s", qUtf8Printable(a.text));
    // Modal boxes are not shown while the main window is hidden: the answer is "no".
    if (!Is_SelfShowWnd || !isVisible())
        return 2;
    // A box nobody waits for stays on top by itself; the small dialogs keep their place.
    const bool tosetdgs = a.kind == TKZBoxAsk::kMain && !a.noWait;
    // The small dialogs give up their topmost place while the runner works, so that they cannot
    // cover a box that waits for an answer; they get it back as soon as the runner returns.
    if (tosetdgs)
        set_SmDlgsOnTop(false);
    const int r = m_BoxRunner ? m_BoxRunner(a) : 2;
    if (tosetdgs)
        set_SmDlgsOnTop(true);
    return r;
}

void TQXMForm::Show_KZFMsgDlg(const QString &showstr)
{
    Show_KZFMsgDlg(showstr, 20, true);
}

void TQXMForm::Show_KZFMsgDlg(const QString &showstr, int showtm)
{
    Show_KZFMsgDlg(showstr, showtm, true);
}

void TQXMForm::Show_KZFMsgDlg(const QString &showstr, int showtm, bool istoapp)
{
    if (showstr.isEmpty())
        return;
    TKZBoxAsk a;
    // An ownerless box also leaves the small dialogs on top, because ask() lowers them for kMain
    // boxes only.
    a.kind = istoapp ? TKZBoxAsk::kMain : TKZBoxAsk::kOwnerless;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = showtm;
    a.stayOnTop = true;
    ask(a);
}

void TQXMForm::show_Notice(const QString &showstr, int showtm)
{
    if (showstr.isEmpty())
        return;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = showtm;
    // With noWait set, ask() does not touch the small dialogs: the call may return while the box
    // is still up, so there would be no right moment to raise them again.
    a.noWait = true;
    ask(a);
}

void TQXMForm::Show_KZFMsgDlg2(const QString &showstr)
{
    if (showstr.isEmpty() || !m_BoxRunner)
        return;
    // Shown also while the main window is hidden, and the other dialogs keep their styles.
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = showstr;
    a.onlyOk = true;
    a.showTime = 20;
    qInfo("box: %s", qUtf8Printable(a.text));
    // Calls the runner directly, since ask() would answer 2 for a hidden main window and show
    // nothing.
    m_BoxRunner(a);
}

int TQXMForm::Show_KZFMsgDlg_UsSure(const QString &showstr, int showtm)
{
    // Without a language dictionary both captions are passed on empty.
    const ILangDic *dic = LANG_DIC.get();
    return Show_KZFMsgDlg_UsSure(showstr, dic ? dic->get_String(QStringLiteral("CAP_STPUS_YES")) : QString(),
                                 dic ? dic->get_String(QStringLiteral("CAP_STPUS_NO")) : QString(), showtm);
}

int TQXMForm::Show_KZFMsgDlg_UsSure(const QString &showstr, const QString &okcap, const QString &clscap, int showtm)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = showstr;
    a.okCaption = okcap;
    a.cancelCaption = clscap;
    a.showTime = showtm;
    return ask(a);
}

void TQXMForm::showDlg_InCenter(QWidget *dlg)
{
    if (!dlg)
        return;
    dlg->move(calc_CenterInWorkArea(dlg->size(), primaryWorkArea()));
    // Comes up above the other windows without staying there.
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    // While the main window is hidden, the dialog is hidden again at once and remembered for
    // later. The contains check keeps a dialog that is opened repeatedly from being listed twice.
    if (!Is_SelfShowWnd && dlg->isVisible()) {
        // A registered dialog comes back with its register, a field-held one from the list.
        TKZDlgWalk::hide_One(dlg);
        if (!trsdlgshowhd_list.contains(dlg))
            trsdlgshowhd_list.append(dlg);
    }
}

// A dialog that is already visible keeps the place the user gave it and is only restored and
// raised; a hidden one is centred and shown. False is returned for a null dialog only.
bool TQXMForm::showDlg_InRestore(QWidget *dlg)
{
    if (!dlg)
        return false;
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else {
        showDlg_InCenter(dlg);
    }
    return true;
}

// Unlike showDlg_InRestore, this moves a visible dialog back to the centre and leaves a hidden one
// hidden.
void TQXMForm::setSDlg_ToFront(QWidget *dlg)
{
    if (!dlg || !dlg->isVisible())
        return;
    set_DlgInScreenCenter(dlg);
    dlg->raise();
    dlg->activateWindow();
    if (dlg->isMinimized())
        dlg->showNormal();
}

// Runs the dialog modally and returns its exec() result. 2 stands for a null dialog, a hidden main
// window, or a dialog that was deleted while it ran.
int TQXMForm::showModelDlg_InCenter(QDialog *dlg, bool tosetdgs)
{
    if (!dlg)
        return 2;
    dlg->move(calc_CenterInWorkArea(dlg->size(), primaryWorkArea()));
    TKZFormStyle::set_StayOnTop(dlg, true);
    if (!Is_SelfShowWnd || !isVisible())
        return 2;
    if (tosetdgs)
        set_SmDlgsOnTop(false);
    // exec() runs its own event loop, in which the dialog can be deleted; the guard then turns
    // null and the result becomes 2.
    QPointer<QDialog> guard(dlg);
    const int r = dlg->exec();
    if (tosetdgs)
        set_SmDlgsOnTop(true);
    return guard ? r : 2;
}

int TQXMForm::show_ModalDlg(QDialog *dlg)
{
    return showModelDlg_InCenter(dlg, true);
}

// Centres over the main window's frame, where showDlg_InCenter uses the work area of the primary
// screen.
void TQXMForm::set_DlgInSFmCenter(QWidget *dlg)
{
    if (dlg)
        dlg->move(CKZDlgPlace::calc_InSFmCenter(frameGeometry(), dlg->size()));
}

void TQXMForm::set_SmDlgsOnTop(bool isontop)
{
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->set_SmDlgsOnTop(isontop);
}

QWidget *TQXMForm::getDlg_ByDgTpid(int dgid) const
{
    return QXMDlg_Mnger ? QXMDlg_Mnger->get_Dlg(dgid) : nullptr;
}

// Keeps one dialog per type number: the maker runs only when the register has none under dgtp. If
// it returns null, nothing is registered, and the next call tries again.
QWidget *TQXMForm::opn_RegDlg(int dgtp, const std::function<QWidget *()> &maker)
{
    if (!QXMDlg_Mnger)
        return nullptr;
    QWidget *dlg = QXMDlg_Mnger->get_Dlg(dgtp);
    if (!dlg) {
        dlg = maker ? maker() : nullptr;
        if (!dlg)
            return nullptr;
        QXMDlg_Mnger->add_Dlg(dgtp, dlg, true);
    }
    showDlg_InRestore(dlg);
    return dlg;
}

void TQXMForm::lock_Hall(bool lock)
{
    Panel_RightTools->setEnabled(!lock);
    PageControl_Main->setEnabled(!lock);
}

void TQXMForm::do_SysWaitDlg_Show(const QString &showmsg, bool lockwid)
{
    try {
        // Locked before the box is built, so the controls are already disabled if making or
        // painting it throws. The lock is not counted: one closing call with unlockwid set undoes
        // any number of locking calls.
        if (lockwid) {
            Panel_SPF_ContBase->setEnabled(false);
            lock_Hall(true);
        }
        if (!SW_DLG) {
            SW_DLG = new TDialogWaitSvInfo;
            // Owned by the main window, as a window of its own.
            SW_DLG->setParent(this, SW_DLG->windowFlags());
        }
        // Centred at every call, because a box that is still open is reused with the new text and
        // the main window may have moved since.
        set_DlgInSFmCenter(SW_DLG);
        SW_DLG->set_ShowMsg(showmsg);
        SW_DLG->do_PaintBkImg();
        SW_DLG->show();
    } catch (...) {
        qCWarning(lcShell) << "showing the wait box failed:" << tenro_ErrWhat();
    }
}

void TQXMForm::do_SysWaitDlg_Show(bool lockwid)
{
    do_SysWaitDlg_Show(LANG_DIC ? LANG_DIC->get_String(QStringLiteral("CAP_WAITMSG_DATAUPD")) : QString(), lockwid);
}

void TQXMForm::do_SysWaitDlg_Close(bool unlockwid)
{
    try {
        if (SW_DLG) {
            SW_DLG->close();
            // SW_DLG is a guarded pointer: if close() already destroyed the box it reads null
            // here, and deleting null does nothing.
            delete SW_DLG.data();
        }
    } catch (...) {
        qCWarning(lcShell) << "closing the wait box failed:" << tenro_ErrWhat();
    }
    SW_DLG = nullptr;
    // Outside the try block, so the main window is usable again even when closing the box threw.
    if (unlockwid) {
        lock_Hall(false);
        Panel_SPF_ContBase->setEnabled(true);
    }
}

// Posted rather than called, so the deletion runs from the event loop after the current handler
// has returned; a dialog can therefore ask for its own removal. Qt takes ownership of the event.
void TQXMForm::post_DelMsgDlg(int32_t dlgid)
{
    QCoreApplication::postEvent(this, new TKZWndMsgEvent(WM_DELMSGDLG, dlgid));
}

void TQXMForm::post_DelQXMDlg(int32_t dgtp)
{
    QCoreApplication::postEvent(this, new TKZWndMsgEvent(WM_DELQXMDLG, dgtp));
}

bool TQXMForm::event(QEvent *e)
{
    const int t = int(e->type());
    if (t == WM_DELMSGDLG || t == WM_DELQXMDLG) {
        // The cast relies on these two types being posted as TKZWndMsgEvent and nothing else; an
        // event of another class under the same number would be misread.
        const int32_t id = static_cast<TKZWndMsgEvent *>(e)->lParam;
        if (t == WM_DELMSGDLG && MsgDlg_List)
            MsgDlg_List->del_Dlg(id);
        else if (t == WM_DELQXMDLG && QXMDlg_Mnger)
            QXMDlg_Mnger->del_Dlg(id);
        // Consumed even when the register concerned does not exist, so the base class does not see
        // these messages.
        return true;
    }
    return TSPanelSkinForm::event(e);
}
