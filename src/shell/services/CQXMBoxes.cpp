/*
 * Puts messages, questions, dialogs and the wait box over the main window, working on the state of
 * the form it holds by reference. Messages and yes/no questions end in ask(), where 1 means OK and
 * 2 is the answer when no box can be shown; modal dialogs take a parallel path through
 * run_Centered(). Both can take the small dialogs out of the stay-on-top layer while they wait.
 * Registered dialogs are opened by type and dropped through the event loop. A locking show_Wait()
 * has to be matched by an unlocking close_Wait(), or the hall stays disabled.
 */
#include "CQXMBoxes.h"
#include "CTenroFailBox.h"
#include "CQXMForm.h"

#include "CACMWaveOut.h"
#include "CDialogSysInfoQuery.h"
#include "IDialogHub.h"
#include "CDlgSdMVolCtrl.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgSendVirMoney.h"
#include "CKZDlgListMng.h"
#include "CKZDlgPlace.h"
#include "CKZFormStyle.h"
#include "CKZShellTexts.h"
#include "CDlgCsmCntManage.h"
#include "CDlgRmBetIfAll.h"
#include "CQXMCsmCntDlgs.h"
#include "CQXMDlgMnger.h"
#include "CQXMWalletDesk.h"
#include "CQXMHallDesk.h"
#include "CShellLog.h"
#include "CSharedLog.h"
#include "CTENROLangDic.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroUiEnv.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"
#include "IGoRooms.h"
#include "dlgfrms/CDialogFlashCtrl.h"
#include "dlgfrms/CDialogWaitSvInfo.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {
QRect primaryWorkArea()
{
    const QScreen *scr = QGuiApplication::primaryScreen();
    return scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

QWidget *TQXMBoxes::window()
{
    return &m_F;
}

bool TQXMBoxes::is_Shown() const
{
    return m_F.Is_SelfShowWnd && m_F.isVisible();
}

int TQXMBoxes::ask(TKZBoxAsk &a)
{
    TTenroFailBox::log_Text(a.text);
    // The main window's boxes are not shown while it is hidden: the answer is "no". A window of
    // its own (a full-screen contest game) still asks.
    if (!a.ownWindow && (!m_F.Is_SelfShowWnd || !m_F.isVisible()))
        return 2;
    // A question without a closer of its own borrows the shared m_Questions object, created on
    // first need, so that close_Questions() can end it. Boxes with only an OK button are left out.
    if (!a.closer && !a.onlyOk) {
        if (!m_Questions)
            m_Questions = std::make_unique<QObject>();
        a.closer = m_Questions.get();
    }
    // A box nobody waits for stays on top by itself; the small dialogs keep their place.
    const bool tosetdgs = a.kind == TKZBoxAsk::kMain && !a.noWait;
    // The small dialogs step down before the box opens, since one that stays on top could cover
    // the question. The matching call after the box brings them back, so nothing may return in
    // between.
    if (tosetdgs)
        set_SmDlgsOnTop(false);
    const int r = m_F.m_BoxRunner ? m_F.m_BoxRunner(a) : 2;
    if (tosetdgs)
        set_SmDlgsOnTop(true);
    return r;
}

// Deleting the shared object is what ends the boxes that hold it as closer. The pointer is null
// afterwards, so the next question in ask() gets a fresh one.
void TQXMBoxes::close_Questions()
{
    m_Questions.reset();
}

void TQXMBoxes::show_Msg(const QString &text)
{
    show_Msg(text, 20);
}

void TQXMBoxes::show_Msg(const QString &text, int seconds)
{
    show_OkBox(text, seconds, false);
}

void TQXMBoxes::show_Notice(const QString &text, int seconds)
{
    show_OkBox(text, seconds, true);
}

void TQXMBoxes::show_OkBox(const QString &text, int seconds, bool notice)
{
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.onlyOk = true;
    a.showTime = seconds;
    // A notice holds nothing: the call returns at once, and the rooms behind it keep their clicks
    // and keys (a room's clock may run under it).
    a.noWait = notice;
    a.modeless = notice;
    ask(a);
}

int TQXMBoxes::ask_Sure(const QString &text, int seconds)
{
    const ILangDic *dic = m_F.LANG_DIC.get();
    return ask_Sure(text, dic ? dic->get_String(QStringLiteral("CAP_STPUS_YES")) : QString(),
                    dic ? dic->get_String(QStringLiteral("CAP_STPUS_NO")) : QString(), seconds);
}

int TQXMBoxes::ask_Sure(const QString &text, const QString &okcap, const QString &clscap, int seconds)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.okCaption = okcap;
    a.cancelCaption = clscap;
    a.showTime = seconds;
    return ask(a);
}

int TQXMBoxes::ask_Sure(const QString &text, const QString &okcap, int seconds)
{
    return ask_Sure(text, okcap, tenroText("QXGMOV_CNPQXS_NO"), seconds);
}

// The closer is taken in the capture, at the time of this call, because it belongs to the question
// raised now and not to whatever is current when the lambda runs. If it has gone by then, done is
// not called at all. Otherwise done gets true only for 1, and false for the 2 of a hidden window.
void TQXMBoxes::ask_Query(const QString &title, const QString &text, std::function<void(bool)> done)
{
    // Asked from the event loop, not inside the message that brought the question; a question
    // gone meanwhile is not asked.
    QMetaObject::invokeMethod(
        &m_F,
        [this, title, text, done, c = tenro_TakeBoxCloser()] {
            if (c.gone())
                return;
            TKZBoxAsk a;
            a.kind = TKZBoxAsk::kMain;
            a.title = title;
            a.text = text;
            a.closer = c.obj;
            done(ask(a) == 1);
        },
        Qt::QueuedConnection);
}

int TQXMBoxes::run_GmDlg(QDialog *dlg)
{
    return run_GmDlg(dlg, true);
}

// A runner set in m_GmDlgRunner takes the dialog over completely: it is then neither centred nor
// checked against a hidden window here, and tosetdgs has no effect.
int TQXMBoxes::run_GmDlg(QDialog *dlg, bool tosetdgs)
{
    return m_F.m_GmDlgRunner ? m_F.m_GmDlgRunner(dlg) : run_Centered(dlg, tosetdgs);
}

int TQXMBoxes::run_Modal(QDialog *dlg)
{
    return run_Centered(dlg, true);
}

int TQXMBoxes::run_Centered(QDialog *dlg, bool tosetdgs)
{
    if (!dlg)
        return 2;
    // A dialog laid out by its layouts has its size only once shown: it is centred with the size
    // it will show with, not the default one (which put its top-left corner in the middle).
    if (!dlg->testAttribute(Qt::WA_Resized))
        dlg->adjustSize();
    dlg->move(calc_CenterInWorkArea(dlg->size(), primaryWorkArea()));
    TKZFormStyle::set_StayOnTop(dlg, true);
    if (!m_F.Is_SelfShowWnd || !m_F.isVisible())
        return 2;
    if (tosetdgs)
        set_SmDlgsOnTop(false);
    // The dialog can be deleted while its event loop runs. The guard then turns null and the
    // answer becomes 2, but the small dialogs are put back first in either case.
    QPointer<QDialog> guard(dlg);
    const int r = tenro_ExecToAnswer(dlg);
    if (tosetdgs)
        set_SmDlgsOnTop(true);
    return guard ? r : 2;
}

void TQXMBoxes::show_Centered(QWidget *dlg)
{
    if (!dlg)
        return;
    dlg->move(calc_CenterInWorkArea(dlg->size(), primaryWorkArea()));
    // Comes up above the other windows without staying there.
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
    // With the main window put away the dialog must not stay on screen by itself, so it is hidden
    // again and noted for later. The contains test keeps a dialog opened twice from being listed
    // twice.
    if (!m_F.Is_SelfShowWnd && dlg->isVisible()) {
        // A registered dialog comes back with its register, a field-held one from the list.
        TKZDlgWalk::hide_One(dlg);
        if (!m_F.trsdlgshowhd_list.contains(dlg))
            m_F.trsdlgshowhd_list.append(dlg);
    }
}

void TQXMBoxes::show_Centered(IGoSvSgfDlg *dlg)
{
    if (auto *w = dynamic_cast<QWidget *>(dlg))
        show_Centered(w);
}

bool TQXMBoxes::show_Restored(QWidget *dlg)
{
    if (!dlg)
        return false;
    if (dlg->isVisible()) {
        if (dlg->isMinimized())
            dlg->showNormal();
        dlg->raise();
        dlg->activateWindow();
    } else {
        show_Centered(dlg);
    }
    return true;
}

// Unlike show_Restored(), this does not open a hidden dialog, and it moves one that is already
// open.
void TQXMBoxes::to_Front(QWidget *dlg)
{
    if (!dlg || !dlg->isVisible())
        return;
    set_DlgInScreenCenter(dlg);
    dlg->raise();
    dlg->activateWindow();
    if (dlg->isMinimized())
        dlg->showNormal();
}

void TQXMBoxes::place_Centered(QWidget *dlg)
{
    if (dlg)
        dlg->move(CKZDlgPlace::calc_InSFmCenter(m_F.frameGeometry(), dlg->size()));
}

void TQXMBoxes::set_SmDlgsOnTop(bool isontop)
{
    if (m_F.QXMDlg_Mnger)
        m_F.QXMDlg_Mnger->set_SmDlgsOnTop(isontop);
    for (QWidget *w : held_Dlgs())
        if (w->isVisible())
            TKZFormStyle::set_StayOnTop(w, isontop);
}

// The extension is added only when the chosen name has none: with defext sgf, "game" becomes
// game.sgf while "game.txt" is kept. A cancelled dialog gives an empty path, which must stay empty
// instead of turning into a bare extension.
QString TQXMBoxes::ask_SaveFileName(const QString &filter, const QString &folder, const QString &defext,
                                    const QString &proposed)
{
    QString path = QFileDialog::getSaveFileName(&m_F, QString(), folder + QLatin1Char('/') + proposed,
                                                TTenroUtils::get_QtFileFilter(filter));
    // A name typed without its extension would be a record the record dialogs never list.
    if (!path.isEmpty() && !defext.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defext;
    return path;
}

void TQXMBoxes::show_Flash(int32_t flashid)
{
    crt_HubDlgs();
    if (!m_FlashDlg || !m_F.SETTING_DIC || !m_F.SETTING_DIC->INFO_USER_IsOverFlash)
        return;
    const QString name = get_FlashFileName(flashid);
    if (name.isEmpty())
        return;
    m_FlashDlg->to_Close();
    m_FlashDlg->move(CKZDlgPlace::calc_FlashPos(m_F.frameGeometry(), m_FlashDlg->size()));
    m_FlashDlg->to_Show(TTenroUserDirs::pictures(m_F.m_RootPath) + QStringLiteral("other/flash/") + name);
}

void TQXMBoxes::show_Volume(QWidget *btn, bool ismic)
{
    if (!btn)
        return;
    // For an 80 x 24 button with its top-left corner at (100, 200) on screen the point is (179,
    // 218): 100 + 80 - 1 and 200 + 24 - 6.
    const QPoint tl = btn->mapToGlobal(QPoint(0, 0));
    // The pop-up's corner goes to the button's lower right corner.
    show_VolumeAt(tl.x() + btn->width() - 1, tl.y() + btn->height() - 6, ismic, m_F.m_Sound.voice_Player(true));
}

void TQXMBoxes::show_Volume(QWidget *btn, TACMWaveOut *out)
{
    if (!btn || !out)
        return;
    const QPoint tl = btn->mapToGlobal(QPoint(0, 0));
    show_VolumeAt(tl.x() + btn->width() - 1, tl.y() + btn->height() - 6, false, out);
}

void TQXMBoxes::show_VolumeAt(int clientx, int clienty, bool ismic, TACMWaveOut *out)
{
    crt_HubDlgs();
    TDlgSdMVolCtrl *dlg = m_F.Dlg_SdMVolCtrl;
    // The playback volume goes to the given voice output; without one only the microphone.
    QPointer<TACMWaveOut> wv(out);
    if (!ismic && !wv)
        ismic = true;
    // The callback holds the output through a QPointer, so a volume change after the player is
    // destroyed does nothing. For the microphone an empty function replaces the callback of an
    // earlier use of the same pop-up.
    dlg->set_WaveOutCtrl(ismic ? std::function<void(int)>() : [wv](int vol) {
        if (wv)
            wv->set_NowWOutValue(vol);
    });
    dlg->set_IsMicroPhoneSet(ismic);
    dlg->ini_Position();
    dlg->resize(50, 126);
    // A 1 x 6 "button" at the given point puts the pop-up's corner exactly there.
    dlg->move(CKZDlgPlace::calc_VolCtrlPos(QPoint(clientx, clienty), QSize(1, 6), dlg->size(), primaryWorkArea()));
    dlg->ShowModal();
}

void TQXMBoxes::crt_HubDlgs()
{
    if (!m_F.Dlg_SdMVolCtrl) {
        m_F.Dlg_SdMVolCtrl = new TDlgSdMVolCtrl(&m_F.sdvol_mic, &m_F.sdvol_wave);
        // Passing the flags along keeps the pop-up a window of its own; setParent() without them
        // would make it a child widget inside the main window.
        m_F.Dlg_SdMVolCtrl->setParent(&m_F, m_F.Dlg_SdMVolCtrl->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    if (!m_FlashDlg) {
        m_FlashDlg = new TDialogFlashCtrl;
        m_FlashDlg->setParent(&m_F, m_FlashDlg->windowFlags());
    }
}

void TQXMBoxes::show_Wait(const QString &text, bool lock)
{
    try {
        if (lock) {
            // The lock is taken before the box is built and stays even if building it throws, so a
            // locking call needs its close_Wait(true) whatever became of the box.
            m_F.Panel_SPF_ContBase->setEnabled(false);
            m_F.lock_Hall(true);
        }
        if (!m_F.SW_DLG) {
            m_F.SW_DLG = new TDialogWaitSvInfo;
            // Owned by the main window, as a window of its own.
            m_F.SW_DLG->setParent(&m_F, m_F.SW_DLG->windowFlags());
        }
        place_Centered(m_F.SW_DLG);
        m_F.SW_DLG->set_ShowMsg(text);
        m_F.SW_DLG->do_PaintBkImg();
        m_F.SW_DLG->show();
    } catch (...) {
        qCWarning(lcShell) << "showing the wait box failed:" << tenro_ErrWhat();
    }
}

void TQXMBoxes::show_Wait(bool lock)
{
    show_Wait(m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("CAP_WAITMSG_DATAUPD")) : QString(), lock);
}

void TQXMBoxes::close_Wait(bool unlock)
{
    try {
        if (m_F.SW_DLG) {
            m_F.SW_DLG->close();
            delete m_F.SW_DLG.data();
        }
    } catch (...) {
        qCWarning(lcShell) << "closing the wait box failed:" << tenro_ErrWhat();
    }
    // Clearing the pointer and unlocking stand outside the try block, so an exception while
    // closing the box does not keep the hall locked. The next show_Wait() then builds a new box.
    m_F.SW_DLG = nullptr;
    if (unlock) {
        m_F.lock_Hall(false);
        m_F.Panel_SPF_ContBase->setEnabled(true);
    }
}

// One single-shot timer serves all guards. A new guard restarts the countdown and overwrites owner
// and callback, so the older callback is dropped without being run. The owner is only compared as
// an address.
void TQXMBoxes::guard_Wait(const void *owner, int ms, std::function<void()> lost)
{
    if (!m_WaitGuard) {
        m_WaitGuard = new QTimer(&m_F);
        m_WaitGuard->setSingleShot(true);
        QObject::connect(m_WaitGuard, &QTimer::timeout, &m_F, [this] {
            // Owner and callback are cleared before the callback runs, so it may set a new guard
            // through guard_Wait() without that one being wiped afterwards.
            m_GuardOwner = nullptr;
            if (std::function<void()> fn = std::exchange(m_GuardLost, nullptr))
                fn();
        });
    }
    m_GuardOwner = owner;
    m_GuardLost = std::move(lost);
    m_WaitGuard->start(qMax(0, ms));
}

void TQXMBoxes::stop_WaitGuard(const void *owner)
{
    // A late stop from an owner whose guard was already replaced must not cancel the newer one.
    if (!m_WaitGuard || owner != m_GuardOwner)
        return;
    m_WaitGuard->stop();
    m_GuardOwner = nullptr;
    m_GuardLost = nullptr;
}

void TQXMBoxes::later(std::function<void()> fn)
{
    QTimer::singleShot(0, &m_F, std::move(fn));
}

void TQXMBoxes::post_Message(int32_t msg, int32_t wparam, int32_t lparam)
{
    m_F.send_WndMessage(msg, wparam, lparam);
}

TQXMDlgMnger *TQXMBoxes::dlg_Register()
{
    return m_F.QXMDlg_Mnger.get();
}

QWidget *TQXMBoxes::reg_Dlg(int dgtp) const
{
    return m_F.QXMDlg_Mnger ? m_F.QXMDlg_Mnger->get_Dlg(dgtp) : nullptr;
}

QWidget *TQXMBoxes::open_RegDlg(int dgtp, const std::function<QWidget *()> &maker,
                                const std::function<void(QWidget *)> &fill)
{
    if (!m_F.QXMDlg_Mnger)
        return nullptr;
    QWidget *dlg = m_F.QXMDlg_Mnger->get_Dlg(dgtp);
    if (!dlg) {
        dlg = maker ? maker() : nullptr;
        if (!dlg)
            return nullptr;
        // Registered before it is filled and shown, so code reached from either step already finds
        // the dialog under its type and does not make a second one.
        m_F.QXMDlg_Mnger->add_Dlg(dgtp, dlg, true);
    }
    // This runs on each opening, also for a dialog found in the register, so its content is
    // renewed before it comes up.
    if (fill)
        fill(dlg);
    show_Restored(dlg);
    return dlg;
}

// Both drops are posted: the dialog is removed and freed once its own close handling has returned.
void TQXMBoxes::drop_RegDlg(int dgtp)
{
    QMetaObject::invokeMethod(
        &m_F,
        [this, dgtp] {
            if (m_F.QXMDlg_Mnger)
                m_F.QXMDlg_Mnger->del_Dlg(dgtp);
        },
        Qt::QueuedConnection);
}

void TQXMBoxes::drop_MsgDlg(int32_t dlgid)
{
    QMetaObject::invokeMethod(
        &m_F,
        [this, dlgid] {
            if (m_F.MsgDlg_List)
                m_F.MsgDlg_List->del_Dlg(dlgid);
        },
        Qt::QueuedConnection);
}

TKZDlgListMng *TQXMBoxes::msg_Dlgs()
{
    return m_F.MsgDlg_List.get();
}

QList<QWidget *> TQXMBoxes::field_Dlgs() const
{
    QList<QWidget *> l;
    for (QWidget *w :
         {static_cast<QWidget *>(m_F.getDlg_Sts_SelfBox()), static_cast<QWidget *>(m_F.m_HallDlgs.Dlg_SdMoney.data())})
        if (w)
            l << w;
    for (const QPointer<QWidget> &d : m_F.StudyDlg)
        if (d)
            l << d.data();
    if (m_F.USSGF_DLG)
        if (QWidget *w = m_F.USSGF_DLG->dlg_Widget())
            l << w;
    return l;
}

QList<QWidget *> TQXMBoxes::held_Dlgs() const
{
    QList<QWidget *> l = field_Dlgs();
    l << m_F.m_Records.made_Lists();
    if (TQXMWalletDesk *w = m_F.wallet_Desk())
        l << w->bet_Dlg();
    if (m_F.QXCsmCntDlgs_Links)
        l << m_F.QXCsmCntDlgs_Links->console();
    // The list may hold null pointers, and a dialog could have come in by two ways. This pass
    // drops both, so callers can use each entry without a test and handle it once.
    QList<QWidget *> once;
    for (QWidget *w : std::as_const(l))
        if (w && !once.contains(w))
            once << w;
    return once;
}

IDialogHub &TQXMBoxes::hub()
{
    return m_F;
}

IDlgMainWnd &TQXMBoxes::dlg_MainWnd()
{
    return *m_F.m_HallDesk;
}

QString TQXMBoxes::error_Text(int32_t code) const
{
    return m_F.get_ErrorResultString(code);
}

QString TQXMBoxes::lottery_Text(int32_t code) const
{
    return m_F.get_ErrRstStr_Loty(code);
}
