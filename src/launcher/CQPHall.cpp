/*
 * Runs the launcher from start to exit. The constructor loads what the login dialog needs, and a
 * worker thread loads the rest. Work that needs the full resources is queued through when_AllResOk
 * and run by on_LoaderFinished on the window's thread. Game buttons first ask the server for a
 * key, and do_OpenGm starts the game program with one. Failed loads, closing and the end of the
 * session all lead to to_TerminateApp, which announces the end once.
 */
#include "CQPHall.h"
#include "CTenroUserDirs.h"
#include "CDlgHallSet.h"
#include "CDlgMFmMessage.h"
#include "CDlgPtLoginNw.h"
#include "CDlgUsDUpIf.h"
#include "CQPDrawUtil.h"
#include "CHallSetDic.h"
#include "CKZQPExeStDllFnc.h"
#include "CTenroFailBox.h"
#include "CKZQPGnrlTrsBean.h"
#include "CLauncherLog.h"
#include "CTenroServerListDic.h"
#include "CQPResourceMIX.h"
#include "CQPUsActFileStore.h"
#include "CTENROQPLangDic.h"

#include "CKZFitLabel.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXUSRgsIf.h"
#include "CSharedLog.h"
#include "CTENROLangDic.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroUiEnv.h"
#include "IDialogHub.h"
#include "IResources.h"
#include "ITenroNet.h"
#include "ILaunchLib.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace CKZQPExeStDllFnc;

// Runs on the worker thread and works on the hall's members, so the hall must outlive it; the
// destructor waits for that.
void TKZHallLdRedThread::run()
{
    m_hall->load_Res_Other();
}

TQPHall::TQPHall(const QString &rootPath, std::unique_ptr<IQPUsActStore> usacts) : TSPanelSkinForm(nullptr)
{
    // File names are appended directly to this path, so it has to end in a slash.
    RootPath_Hall = rootPath;
    if (!RootPath_Hall.endsWith(QLatin1Char('/')))
        RootPath_Hall += QLatin1Char('/');
    setMinimumSize(800, 600);
    // Comes before any loading, because a failed load calls to_TerminateApp, which stops the
    // heartbeat timer without a null check.
    build_Controls();

    HallSet_Dic = std::make_unique<THallSetDic>();
    LANG_DIC = std::make_unique<TTENROQPLangDic>();
    SERVLIST_DIC = std::make_unique<TTenroServerListDic>();
    TTenroFailBox::tell_SaveFailures();
    // One settings file serves both programs.
    SETTING_DIC = std::make_unique<TTENROSettingInfoDic>(TTenroUserDirs::config(), true);
    if (SETTING_DIC->file_Damaged)
        TTenroFailBox::show_Warn(TTenroFailBox::get_SettingsBadText());
    RES_MIX = std::make_unique<TQPResourceMIX>(RootPath_Hall);
    // A store handed in by the caller takes the place of the file store.
    USActSet_Mng = usacts ? std::move(usacts) : std::make_unique<TQPUsActFileStore>(TTenroUserDirs::config());
    if (USActSet_Mng->is_FileDamaged())
        TTenroFailBox::show_Warn(TTenroFailBox::get_AccountsBadText());
    TrsBean = std::make_unique<TKZQPGnrlTrsBean>(this);
    NetTrans_Util = new TTenroNetRecvUtils(this, this);
    // After a broken stream the link is dropped first and then treated like a failed connection.
    connect(NetTrans_Util, &TTenroNetRecvUtils::sig_StreamBroken, this, [this] {
        hall_Link().abort();
        do_Socket_ConnectErr();
    });
    // A frame that is no message may be the awaited reply: the wait ends at once.
    connect(NetTrans_Util, &TTenroNetRecvUtils::sig_FrameUnread, this, &TQPHall::doNtRec_Unreadable,
            Qt::QueuedConnection);

    if (!RES_MIX->load_LangDic(SERVLIST_DIC.get())) {
        TTenroFailBox::show_FileBad(RES_MIX->res_err_str);
        // The signal goes out while the constructor still runs, before a caller can connect to it.
        // Res_Failed and Is_Terminated keep the outcome for later.
        to_TerminateApp(true);
        // Nothing else is loaded on top of a missing dictionary: the launcher ends here.
        Res_Failed = true;
        return;
    }
    // Zero or a negative value keeps the default wait.
    if (RES_MIX->LgnWait_Ms > 0)
        lgn_WaitMs = RES_MIX->LgnWait_Ms;
    LangKeys_Dic = std::make_unique<TTENROLangDic>(&RES_MIX->LangDic_List);
    qp_SetLangDic(LANG_DIC.get());
    TQPDrawUtil::set_ResMix(RES_MIX.get());
    // A dictionary already in the shared context stays. The destructor likewise takes out only
    // what this hall put in.
    if (!tenroCtx().LANG_DIC)
        tenroCtx().LANG_DIC = LangKeys_Dic.get();
    if (!RES_MIX->Load_BsRes(SETTING_DIC->INFO_APPSKIN_BKIMG, HallSet_Dic.get(), LANG_DIC.get())) {
        TTenroFailBox::show_FileBad(RES_MIX->res_err_str);
        to_TerminateApp(true);
        Res_Failed = true;
        return;
    }
    // A preloaded picture brings its own check result; the file is read here only when there was
    // no preload.
    const bool lgOk = RES_MIX->take_PreloadLgPic(lgdlgif_obj)
                          ? lgdlgif_obj.is_fok
                          : lgdlgif_obj.doChk_RsFile(RootPath_Hall + QStringLiteral("SQPLGMG.sds"));
    if (!lgOk) {
        TTenroFailBox::show_FileBad(QStringLiteral("文件 SQPLGMG.sds 损坏! "));
        to_TerminateApp(true);
        Res_Failed = true;
        return;
    }

    // Look shared by the launcher's skinned windows.
    TTenroUiEnv &ui = tenroUi();
    ini_QPFonts(SETTING_DIC->INFO_FONT_NAME, SETTING_DIC->INFO_FONT_SIZE, SETTING_DIC->INFO_FONT_HEIGHT, ui);
    ui.S_SkinBakGdiBmp = RES_MIX->skin_img;
    // A picture 347 pixels wide gets the title style, one of 348 is stretched.
    ui.S_SBkImgDwStyle = RES_MIX->skin_img.width() < 348 ? spfdws_title : spfdws_stretch;
    // Tries the preloaded pictures first, then the files. If both fail, the title pictures already
    // in the environment stay.
    if (TSkinTitlePics pics;
        RES_MIX->take_PreloadTitlePics(pics) || TQPResourceMIX::read_TitlePics(RootPath_Hall, pics))
        ui.TitlePics = pics;
    if (!ui.MainForm)
        ui.MainForm = this;
    // The hall's own look over the skin (not the plain picture), drawn when the hall is first
    // shown: the login dialog comes first.
    Is_SkinOriBk = false;
    apply_MainSkinWhenShown();
    setFont(ui.SFT_BIG);
    // The hall window is the platform's: the task bar names it so (the login dialog has its own).
    set_S_Title(LANG_DIC->CAP_TITLE);
    setWindowTitle(S_Title());
    QFont cap = ui.SFT_BIG;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    QPalette pal = Lab_Caption->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Lab_Caption->setPalette(pal);
    Lab_Caption->setText(LANG_DIC->CAP_TITLE);

    // The thread is only created here; start_Loader starts it later. The hall is the receiver of
    // finished, so on_LoaderFinished runs on the hall's thread and may touch widgets.
    thdobj_ldres = new TKZHallLdRedThread(this);
    connect(thdobj_ldres, &QThread::finished, this, &TQPHall::on_LoaderFinished);
    // In the middle of the screen from the start: the login dialog is centred on the hidden hall.
    set_DlgInScreenCenter(this);
}

TQPHall::~TQPHall()
{
    // The socket dies with the window: its last signals must not reach a half-destroyed hall.
    m_link.reset();
    NetTrans_Util->disconnect(this);
    // The worker uses RES_MIX and the mutex through the hall, so it must be through before the
    // members are destroyed. For a thread never started, wait() returns at once.
    if (thdobj_ldres) {
        thdobj_ldres->wait();
        delete thdobj_ldres;
    }
    if (dlg_dlogin) {
        // optmsg_FreeNmDlg ends the program on -1 and shows the hall on 1 or 2. With 0 it does
        // neither while the dialog is being deleted.
        dlg_dlogin->cls_mk = 0;
        delete dlg_dlogin;
    }
    delete dlg_usupif;
    // The shared pointers are cleared only while they still point at this hall's objects, so that
    // values set by others survive.
    if (&qp_LangDic() == LANG_DIC.get())
        qp_SetLangDic(nullptr);
    if (TQPDrawUtil::get_ResMix() == RES_MIX.get())
        TQPDrawUtil::set_ResMix(nullptr);
    if (tenroCtx().LANG_DIC == LangKeys_Dic.get())
        tenroCtx().LANG_DIC = nullptr;
    if (tenroUi().MainForm == this)
        tenroUi().MainForm = nullptr;
}

void TQPHall::ensure_HallCtrls()
{
    // Pnl_HallTop doubles as the mark that the controls exist. That makes repeated calls cheap,
    // and methods that need the controls simply call this first.
    if (Pnl_HallTop)
        return;
    QWidget *base = Panel_SPF_ContBase;
    Pnl_HallTop = new QWidget(base);
    Pnl_HallTop->setGeometry(0, 0, 790, 80);
    Img_UsFace = new QLabel(Pnl_HallTop);
    Img_UsFace->setGeometry(16, 10, 60, 60);
    Img_UsFace->setScaledContents(true);
    // a long nickname over two lines or smaller, never cut
    Lbl_SelfNick = new TKZFitLabel(Pnl_HallTop);
    Lbl_SelfNick->setGeometry(84, 20, 100, 40);
    Pnl_HallGmList = new QWidget(base);
    Pnl_HallGmList->setGeometry(0, 90, 240, 460);
    Pnl_HallWebBs = new QWidget(base);
    Pnl_HallWebBs->setGeometry(250, 90, 540, 460);

    SBtn_Gm_Go = new TKZImgGdiBitBtn(Pnl_HallGmList);
    SBtn_Gm_CC = new TKZImgGdiBitBtn(Pnl_HallGmList);
    SBtn_Gm_IC = new TKZImgGdiBitBtn(Pnl_HallGmList);
    SBtn_Gm_PD = new TKZImgGdiBitBtn(Pnl_HallGmList);
    // The position in this list is the game kind used throughout: do_ChkGm, the timers and
    // is_RuningClient count in the same order.
    btnlst_gm = {SBtn_Gm_Go, SBtn_Gm_CC, SBtn_Gm_IC, SBtn_Gm_PD};
    for (int i = 0; i < btnlst_gm.size(); ++i) {
        TKZImgGdiBitBtn *b = btnlst_gm.at(i);
        b->setObjectName(QStringLiteral("SBtn_Gm_%1").arg(i));
        // Buttons are 60 high in steps of 70: button 2 starts at 10 + 2 * 70 = 150.
        b->setGeometry(20, 10 + i * 70, 200, 60);
        connect(b, &TKZImgGdiBitBtn::clicked, this, [this, i] { do_ChkGm(i); });
        b->set_DblClickAsClick(true);
        // Enables a disabled button again after ten seconds if nothing did so earlier. The timer
        // repeats, so its handler has to stop it.
        auto *tm = new QTimer(this);
        tm->setInterval(10000);
        tm->setSingleShot(false);
        connect(tm, &QTimer::timeout, this, [this, tm] { Tm_GmBtn_GOTimer(tm); });
        tmctrl_gm << tm;
    }
    Tm_GmBtn_GO = tmctrl_gm.at(0);
    Tm_GmBtn_CC = tmctrl_gm.at(1);
    Tm_GmBtn_IC = tmctrl_gm.at(2);
    Tm_GmBtn_PD = tmctrl_gm.at(3);

    build_Look();

    QFont cap = tenroUi().SFT_BIG;
    cap.setBold(true);
    Lbl_SelfNick->setFont(cap);
    QPalette pal = Lbl_SelfNick->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    Lbl_SelfNick->setPalette(pal);
    // white alone reads at 3 : 1 on the light blue of the panel
    Lbl_SelfNick->set_Plate(QColor(0, 30, 80, 115));
    if (!Res_Failed)
        reDraw_HallBkImg();
}

void TQPHall::setVisible(bool visible)
{
    // Children made on a shown window would stay hidden: the controls come first.
    if (visible)
        ensure_HallCtrls();
    TSPanelSkinForm::setVisible(visible);
}

void TQPHall::build_Controls()
{
    Tm_HrtBeart = new QTimer(this);
    connect(Tm_HrtBeart, &QTimer::timeout, this, &TQPHall::Tm_HrtBeartTimer);
    Tm_LgnWait = new QTimer(this);
    // Fires once per start, so one missing reply is reported once.
    Tm_LgnWait->setSingleShot(true);
    connect(Tm_LgnWait, &QTimer::timeout, this, [this] { on_ReplyLost("it did not come in time"); });
}

QString TQPHall::get_LangText(const QString &key) const
{
    // The dictionary is created partway through the constructor; before that, or after an early
    // failure, every key gives an empty text.
    return LangKeys_Dic ? LangKeys_Dic->get_String(key) : QString();
}

// ---- loading --------------------------------------------------------------------------------

void TQPHall::load_Res_Other()
{
    // Worker thread: data only.
    bool failed = false, exc = false;
    if (!Is_LdMRes) {
        Is_LdMRes = true;
        // An exception leaving the thread's run() would end the whole process, so it is turned
        // into a flag for the window's thread.
        try {
            // The registration lists come before the main resources.
            QStringList regs = RES_MIX->UsAdClrIfDic_List;
            USRGSIF_DIC = std::make_unique<TKZQXUSRgsIf>(&regs);
            failed = !RES_MIX->Load_MnRes();
        } catch (...) {
            qCWarning(lcLauncher) << "loading the main resources failed:" << tenro_ErrWhat();
            exc = true;
        }
    }
    // The results are written under one lock, so a reader on the other thread sees them together.
    QMutexLocker lock(&thd_sect);
    ldr_Failed = failed;
    ldr_Exception = exc;
    // Set after a failure as well: it says that the loader is through, not that it succeeded.
    is_AllResLoaded = true;
}

bool TQPHall::get_IsAllResOk() const
{
    QMutexLocker lock(&thd_sect);
    return is_AllResLoaded;
}

void TQPHall::on_LoaderFinished()
{
    bool failed, exc;
    {
        // Copies the flags out so that the lock is not held while a message box is open.
        QMutexLocker lock(&thd_sect);
        failed = ldr_Failed;
        exc = ldr_Exception;
    }
    // Asked first, because after an exception the failed flag is still false.
    if (exc) {
        TTenroFailBox::show_Warn(LANG_DIC->MSG_OUTRES);
        to_TerminateApp(true);
    } else if (failed) {
        TTenroFailBox::show_FileBad(RES_MIX->res_err_str);
        to_TerminateApp(true);
    } else {
        // The controls must exist before their default pictures are loaded; the loader can finish
        // before the hall was ever shown.
        ensure_HallCtrls();
        load_DefaultBtnPic();
    }
    // Set before the queued work runs, so a queued function that calls when_AllResOk again is
    // served at once instead of being queued for good.
    m_ldrDone = true;
    // Empties the member before the loop, so the list being walked cannot change under it. After a
    // failed load the taken functions are dropped unrun.
    const auto pending = std::exchange(m_afterLoad, {});
    if (Is_Terminated)
        return;
    for (const auto &fn : pending)
        fn();
}

// Runs fn at once when the loader is through or was never created, otherwise queues it and makes
// sure the loader starts. The call can therefore return before fn has run, and fn must own what it
// uses.
void TQPHall::when_AllResOk(std::function<void()> fn)
{
    if (!thdobj_ldres || m_ldrDone) {
        fn();
        return;
    }
    m_afterLoad << std::move(fn);
    start_Loader();
}

// QThread::start() would run a finished thread again; m_ldrStarted keeps it to one run, so this
// may be called from several places.
void TQPHall::start_Loader()
{
    if (thdobj_ldres && !m_ldrStarted) {
        m_ldrStarted = true;
        thdobj_ldres->start();
    }
}

// May be called more than once: each call closes the link and stops the heartbeat, but the signal
// is sent only the first time.
void TQPHall::to_TerminateApp(bool isfc)
{
    Is_TerminaForm = isfc;
    // A request just written (the logout) still leaves before the link closes.
    if (m_link && m_link->is_Connected())
        m_link->flush_AndClose();
    else if (m_link)
        m_link->abort();
    Tm_HrtBeart->stop();
    // The worker still uses the hall's data, so the end is not announced before it is through.
    if (thdobj_ldres && thdobj_ldres->isRunning())
        thdobj_ldres->wait();
    if (Is_Terminated)
        return;
    Is_Terminated = true;
    Q_EMIT sig_TerminateApp();
}

// ---- windows ---------------------------------------------------------------------------------

void TQPHall::doShow_LoginDlg(bool istolgin)
{
    Tm_HrtBeart->stop();
    if (dlg_usupif) {
        dlg_usupif->do_ClsDlgOk();
        dlg_usupif->hide();
    }
    hide();
    if (!dlg_dlogin)
        dlg_dlogin = new TDlgPtLoginNw(this);
    // -1 stands for no result yet: if the dialog goes away with it, optmsg_FreeNmDlg ends the
    // program.
    dlg_dlogin->cls_mk = -1;
    dlg_dlogin->do_SetCtrlEnable(true);
    if (dlg_dlogin->isVisible()) {
        dlg_dlogin->showNormal();
        dlg_dlogin->raise();
    } else {
        // Placed before show(), so that the dialog does not appear elsewhere and jump.
        set_DlgInSfFmCenter(dlg_dlogin);
        dlg_dlogin->show();
    }
    if (!m_dlgShown) {
        // The hall's loader and controls wait until the dialog is on screen: they would take the
        // processor from its first show. Whatever needs them sooner starts or builds them.
        m_dlgShown = true;
        // The filter waits for the dialog's window to reach the screen. Without a window handle
        // there is nothing to watch, so the follow-up runs directly.
        if (QWindow *w = dlg_dlogin->windowHandle())
            w->installEventFilter(this);
        else
            on_LoginDlgOnScreen();
    } else {
        start_Loader();
    }
    // Needs both the caller's wish and the saved setting, and comes last, when the dialog is
    // visible and its controls are enabled.
    if (istolgin && SETTING_DIC->INFO_HALL_AUTOLOGIN)
        dlg_dlogin->do_DLogin();
}

void TQPHall::on_LoginDlgOnScreen()
{
    // The constructor has already taken the preloaded pictures it wanted, so the remains can go,
    // even when the program is ending.
    TQPResourceMIX::release_BsPreload();
    if (Is_Terminated)
        return;
    start_Loader();
    ensure_HallCtrls();
}

void TQPHall::doShow_Hall()
{
    // If the loader is still busy, this returns at once and the hall appears when loading is done.
    when_AllResOk([this] {
        to_maxWindow();
        show();
        raise();
    });
}

void TQPHall::doShow_UsUpifDlg(bool isndnk, const QString &usnk, const QString &nknote)
{
    // Recorded right away and not in the queued function, so the request is known while the
    // resources are still loading.
    upif_Asked = true;
    upif_IsNdNk = isndnk;
    // The texts are captured by value, because the function may run long after the caller's
    // strings are gone.
    when_AllResOk([this, isndnk, usnk, nknote] {
        // when_AllResOk does not check for the end of the program when it runs a function
        // directly, so the check is made here.
        if (Is_Terminated)
            return;
        // The login dialog stays for the login that follows a completed profile.
        if (dlg_dlogin)
            dlg_dlogin->hide();
        if (!dlg_usupif)
            dlg_usupif = new TDlgUsDUpIf(this);
        dlg_usupif->set_NeedNk(isndnk);
        dlg_usupif->do_ShowDfgNk(usnk);
        dlg_usupif->do_ShowNkIptStr(nknote);
        dlg_usupif->do_SetCtrlEnb(true);
        dlg_usupif->show();
        dlg_usupif->raise();
        dlg_usupif->activateWindow();
    });
}

void TQPHall::optmsg_FreeNmDlg()
{
    // Follows the dialog's mark: -1 or no dialog ends the program, 1 or 2 opens the hall, and
    // other values such as the destructor's 0 do nothing.
    if (!dlg_dlogin || dlg_dlogin->cls_mk == -1) {
        to_TerminateApp(false);
        return;
    }
    if (dlg_dlogin->cls_mk == 1 || dlg_dlogin->cls_mk == 2)
        doShow_Hall();
}

void TQPHall::set_DlgInSfFmCenter(QWidget *dlg)
{
    if (!dlg)
        return;
    const QRect g = frameGeometry();
    // In a hall 800 wide, a dialog of 400 is moved in by 200. One of 900 would give -50, which
    // becomes 0, so it starts at the hall's left edge.
    dlg->move(g.left() + std::max(0, (g.width() - dlg->width()) / 2),
              g.top() + std::max(0, (g.height() - dlg->height()) / 2));
}

void TQPHall::Show_KZFMsgDlg(const QString &showstr)
{
    qp_ShowMsgBox(TQPBoxKind::Info, showstr, this);
}

int TQPHall::Show_KZFMsgDlg_Qry(const QString &showstr)
{
    return qp_ShowMsgBox(TQPBoxKind::Query, showstr, this);
}

void TQPHall::doUpd_SelfInfo()
{
    ensure_HallCtrls();
    Lbl_SelfNick->setText(UserInfo_Self.us_nk);
    const QImage face = RES_MIX->get_UsFace(UserInfo_Self.us_fcid);
    // Without a picture the label is hidden, so that an earlier face does not stay beside the new
    // name.
    if (face.isNull()) {
        Img_UsFace->hide();
        return;
    }
    Img_UsFace->setPixmap(QPixmap::fromImage(face));
    Img_UsFace->show();
}

void TQPHall::take_AutoLogin(bool atlgin)
{
    // An unchanged choice returns here and spares writing the settings file.
    if (atlgin == SETTING_DIC->INFO_HALL_AUTOLOGIN)
        return;
    SETTING_DIC->INFO_HALL_AUTOLOGIN = atlgin;
    SETTING_DIC->saveSettingInfo();
}

// Decides by state, in this order: an ending program closes at once, a running game client blocks
// the close, a close without a login ends the program, and a logged-in user is asked and then
// logged out.
void TQPHall::closeEvent(QCloseEvent *e)
{
    if (Is_TerminaForm || Is_Terminated) {
        // The end of the program: the dialog base would turn the close into a rejection that
        // keeps a shown window open, and the application's quit would stop at it.
        e->accept();
        return;
    }
    if (is_RuningClient()) {
        e->ignore();
        return;
    }
    if (Sts_Now != QPSTS_LOGGED) {
        TSPanelSkinForm::closeEvent(e);
        to_TerminateApp(false);
        return;
    }
    // The window stays open until the logout has been written; to_TerminateApp does the actual
    // ending.
    e->ignore();
    if (Show_KZFMsgDlg_Qry(LANG_DIC->MSG_QTHASR) != 1)
        return;
    // The logout is not answered: the program ends once it is written, or when the link fails.
    setEnabled(false);
    TrsBean->dSnd_DLogOut(UserInfo_Self.us_id, UserInfo_Self.us_sekey);
}

void TQPHall::do_SessionEnd()
{
    if (Is_Terminated)
        return;
    // The session ends for the game clients too: they log out on their own way out.
    call_do_EndApp_AllGm_Ld(RootPath_Hall);
    // Without a login there is nothing to log out, so the program can end directly.
    if (Sts_Now != QPSTS_LOGGED) {
        to_TerminateApp(true);
        return;
    }
    // No question is asked here, unlike in closeEvent. If the program ends before the five seconds
    // are over, the late call sends no second signal.
    setEnabled(false);
    TrsBean->dSnd_DLogOut(UserInfo_Self.us_id, UserInfo_Self.us_sekey);
    // A hall server that cannot be reached must not keep the session from ending.
    QTimer::singleShot(5000, this, [this] { to_TerminateApp(true); });
}

// ---- game start ------------------------------------------------------------------------------

void TQPHall::do_ChkGm(int32_t chstp)
{
    // Before the controls are built btnlst_gm is empty, and the range check below would refuse
    // every kind.
    ensure_HallCtrls();
    if (chstp < 0 || chstp >= btnlst_gm.size())
        return;
    if (!QFileInfo::exists(RootPath_Hall + QStringLiteral("Pexa"))) {
        TTenroFailBox::show_FileBad();
        return;
    }
    bool found = false;
    // A non-zero result stops here, before the button is disabled and a key is requested.
    if (call_is_SExeBeRuning_OneGM_Ld(chstp, RootPath_Hall, 1, found) != 0)
        return;
    // Disabled before the request goes out, so a second click cannot ask for another key. The
    // button's timer enables it again if no answer does.
    dSet_GmBtnEnb(chstp, false);
    m_keyAsked.insert(chstp);
    TrsBean->dSnd_CGmKey(chstp, UserInfo_Self.us_id, UserInfo_Self.us_sekey);
}

// Kind 4 passes the check although the hall has buttons for 0 to 3 only; dSet_GmBtnEnb ignores a
// kind without a button.
void TQPHall::do_OpenGm(int32_t chstp, const QString &gmkey)
{
    // The game kind comes from the server: only the kinds the client knows are started.
    if (chstp < 0 || chstp > 4)
        return;
    // The holder stays alive for the whole method, because the calls below work on the raw pointer
    // taken from it.
    auto lib = load_Lib(RootPath_Hall);
    if (!lib) {
        TTenroFailBox::show_FileBad();
        return;
    }
    bool found = false;
    QString token;
    call_Get_StExePmt_PEXA(lib.get(), found, token);
    if (!found) {
        TTenroFailBox::show_FileBad();
        return;
    }
    // When the start fails, ticket separates the causes: a path means the ticket file could not be
    // written, an empty text means the program files are at fault.
    QString ticket, why;
    call_do_StartApp_OneGmPwd(lib.get(), RootPath_Hall, chstp, found, UserInfo_Self.us_id, gmkey, UserInfo_Self.us_pwd,
                              &ticket, &why);
    if (!found && !ticket.isEmpty())
        // The program is whole: its folder for the password ticket has no room or is not writable.
        TTenroFailBox::show_Warn(QStringLiteral("游戏没有启动：它的登录凭据文件未能写入下面的位置。请检查它所在的文件夹"
                                                "是否可以写入，磁盘是否还有空间，然后再点击游戏按钮："),
                                 QDir::toNativeSeparators(ticket)
                                     + (why.isEmpty() ? QString() : QStringLiteral("（%1）").arg(why)));
    else if (!found)
        TTenroFailBox::show_FileBad();
    else
        dSet_GmBtnEnb(chstp, false);
}

void TQPHall::dSet_GmBtnEnb(int32_t gmtp, bool isenb)
{
    ensure_HallCtrls();
    if (gmtp < 0 || gmtp >= btnlst_gm.size())
        return;
    btnlst_gm.at(gmtp)->setEnabled(isenb);
    btnlst_gm.at(gmtp)->set_S_Enabled(isenb);
    // Disabling an already disabled button starts its ten seconds anew; enabling cancels them.
    QTimer *tm = tmctrl_gm.at(gmtp);
    if (isenb)
        tm->stop();
    else
        tm->start(tm->interval());
}

void TQPHall::Tm_GmBtn_GOTimer(QTimer *tm)
{
    // One handler serves all the game timers; the timer's place in the list gives the button.
    const qsizetype i = tmctrl_gm.indexOf(tm);
    tm->stop();
    if (i >= 0 && i < btnlst_gm.size()) {
        btnlst_gm.at(i)->setEnabled(true);
        btnlst_gm.at(i)->set_S_Enabled(true);
    }
}

bool TQPHall::is_RuningClient()
{
    auto lib = load_Lib(RootPath_Hall);
    // Without the library no client can be detected, so the close is not held up.
    if (!lib)
        return false;
    for (int32_t i = 0; i < 4; ++i) {
        bool found = false;
        if (call_is_SExeBeRuning_OneGM(lib.get(), i, RootPath_Hall, 0, found) == 0)
            continue;
        if (!found)
            return false;
        QString cap;
        switch (i) {
        case 0: cap = tenroText("CAP_CPGO"); break;
        case 1: cap = tenroText("CAP_CPCCHS"); break;
        case 2: cap = tenroText("CAP_CPICHS"); break;
        default: cap = tenroText("CAP_CPPD"); break;
        }
        // replace() changes the string in place, so it works on a copy and the dictionary's text
        // keeps its %1% for the next time.
        QString msg = LANG_DIC->MSG_OCTIGM;
        Show_KZFMsgDlg(msg.replace(QStringLiteral("%1%"), QStringLiteral("【 ") + cap + QStringLiteral(" 】")));
        call_is_SExeBeRuning_OneGM(lib.get(), i, RootPath_Hall, 1, found);
        return true;
    }
    return false;
}

// ---- settings ----------------------------------------------------------------------------------

std::function<int(TDlgHallSet *)> TQPHall::setDlg_Runner;

int TQPHall::doShow_SetDlg()
{
    // Remembers the skin in use, so that a cancelled dialog can tell whether a preview changed it.
    now_skidx = SETTING_DIC->INFO_APPSKIN_BKIMG;
    TDlgHallSet dlg(this);
    set_DlgInSfFmCenter(&dlg);
    // A runner, when set, takes the place of the modal loop; its return value is treated like that
    // of exec(), where 1 means accepted.
    const int r = setDlg_Runner ? setDlg_Runner(&dlg) : dlg.exec();
    TTENROSettingInfoDic &s = *SETTING_DIC;
    if (r == 1) {
        // currentIndex() is -1 when nothing is selected, which must not be saved as a skin.
        if (dlg.is_SkinChoiceShown() && dlg.CBox_SkinSel->currentIndex() >= 0)
            s.INFO_APPSKIN_BKIMG = dlg.CBox_SkinSel->currentIndex();
        s.INFO_HALL_AUTOLOGIN = dlg.CBx_AtDLgn->isChecked();
        s.INFO_FONT_NAME = dlg.stft_name;
        s.INFO_FONT_CHARSET = dlg.stft_chrst;
        s.INFO_FONT_SIZE = dlg.stft_size;
        s.INFO_FONT_HEIGHT = dlg.stft_height;
        s.saveSettingInfo();
    } else if (s.INFO_APPSKIN_BKIMG != now_skidx) {
        // The preview changed the background: the saved picture comes back.
        now_skidx = s.INFO_APPSKIN_BKIMG;
        // The saved index may lie outside the pictures the dialog has; then nothing is redrawn.
        if (now_skidx >= 0 && now_skidx < dlg.skbkimg_lst.size())
            reDraw_BkImg(dlg.skbkimg_lst.at(now_skidx));
    }
    return r;
}

void TQPHall::do_RaiseWindow()
{
    // An open modal dialog blocks the other windows, so it comes first. Next is the hall if it is
    // visible or there is no login dialog, and otherwise the login dialog.
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        w = isVisible() || !dlg_dlogin ? static_cast<QWidget *>(this) : dlg_dlogin.data();
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
}
