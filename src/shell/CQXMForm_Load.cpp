// Loading: phase 1 and phase 2 on the main thread, phases A and B on loader threads that
// produce data only; each phase starts from the end of the one before (no polling).
#include "CQXMForm.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CPexaStartup.h"
#include "CQXMClubDesk.h"
#include "CQXMHallDesk.h"
#include "CTenroUiEnv.h"
#include "CTenroUserDirs.h"
#include "CTenroTrsBean.h"
#include "CKZAtUsPwdFile.h"
#include "CKZUsActMng.h"
#include "CKZExeStDllFnc.h"
#include "CTenroFailBox.h"
#include "CKZIconList.h"
#include "CKZQXCsmCntTreeBinding.h"
#include "CKZIChsMsgCodec.h"
#include "CKZNetTRANSOBJPD.h"
#include "CKZShellTexts.h"
#include "CKZLangUrlDic.h"
#include "CKZHotKeySetting.h"
#include "CShellLog.h"

#include "CCChsTrs.h"
#include "CKZDlgListMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZWordShield.h"
#include "CQXMDlgMnger.h"
#include "CSharedLog.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTENROLangDic.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <utility>

namespace {
// The club descriptor file is small; anything bigger is not one.
const qint64 MAX_GRPDSC_FILE = 4 * 1024 * 1024;

} // namespace

bool TQXMForm::get_IsLoadRes_A() const
{
    std::lock_guard<std::mutex> g(csectn_Res);
    return Is_LoadRes_A;
}

bool TQXMForm::get_IsLoadRes_B() const
{
    std::lock_guard<std::mutex> g(csectn_Res);
    return Is_LoadRes_B;
}

void TQXMForm::set_LoadFlag(bool isA)
{
    std::lock_guard<std::mutex> g(csectn_Res);
    (isA ? Is_LoadRes_A : Is_LoadRes_B) = true;
}

bool TQXMForm::is_Loading() const
{
    return m_LdRunning > 0;
}

void TQXMForm::do_LoadBsRes_FstBs()
{
    if (!ld_Texts())
        return;
    if (!m_ShowFirst) {
        if (ld_Pics()) {
            show_Main();
            ld_Start();
        }
        return;
    }
    // The window goes up as soon as it has its title; pictures and the rest follow in slices on
    // the event loop. A close meanwhile waits for them as for a loader thread.
    show_Main();
    post_LdSlice([this] {
        if (ld_Pics())
            post_LdSlice([this] { ld_Start(); });
    });
}

void TQXMForm::post_LdSlice(std::function<void()> slice)
{
    ++m_LdRunning;
    QTimer::singleShot(0, this, [this, slice = std::move(slice)] {
        --m_LdRunning;
        if (Is_TerminaForm) {
            TKZLdResResult stopped;
            stopped.fail = TKZLdResResult::Stopped;
            on_LdFail(stopped);
            return;
        }
        slice();
    });
}

void TQXMForm::ld_Failed(const QString &text)
{
    TTenroFailBox::show_FileBad(text);
    to_TerminateApp();
    Q_EMIT sig_LoadFinished(false);
}

void TQXMForm::ld_Dropped()
{
    qCWarning(lcShell) << "loading the base resources failed:" << tenro_ErrWhat();
    tenroCtx().LANG_DIC = nullptr;
    LANG_DIC.reset();
    tenroUi().RES_MIX = nullptr;
    RES_MIX.reset();
    to_TerminateApp();
    Q_EMIT sig_LoadFinished(false);
}

bool TQXMForm::ld_Texts()
{
    TTenroContext &ctx = tenroCtx();
    try {
        TTenroFailBox::tell_SaveFailures();
        SETTING_DIC = std::make_unique<TTENROSettingInfoDic>(TTenroUserDirs::config(), true);
        if (SETTING_DIC->file_Damaged)
            TTenroFailBox::show_Warn(TTenroFailBox::get_SettingsBadText());
        ctx.SETTING_DIC = SETTING_DIC.get();
        RES_MIX = std::make_unique<TTenroResourceMIX>(m_RootPath, PT_GM_TYPE, PT_SF_DEFAULT, this);
        tenroUi().RES_MIX = RES_MIX.get();
        if (!RES_MIX->load_BsTexts()) {
            ld_Failed(RES_MIX->res_err_str);
            return false;
        }
        LANG_DIC = std::make_unique<TTENROLangDic>(&RES_MIX->LangDic_List);
        ctx.LANG_DIC = LANG_DIC.get();
        LGURL_DIC = std::make_unique<TKZLangUrlDic>(RES_MIX->WebUrlDic_List);
        m_SvCount = get_ServerCount(RES_MIX->ServDic_List);
        m_Connection.ini_LoginRes();
        if (m_SvCount <= 0) {
            ld_Failed(QString());
            return false;
        }
        QXMDlg_Mnger = std::make_unique<TQXMDlgMnger>();
        CtGmDlg_List = std::make_unique<TKZGmFullScrDlgMng>();
    } catch (...) {
        ld_Dropped();
        return false;
    }

    TTenroUiEnv &ui = tenroUi();
    ui.ini_Fonts(SETTING_DIC->INFO_FONT_NAME, SETTING_DIC->INFO_FONT_SIZE);
    setFont(ui.SFT_BIG);
    Lab_Caption->setFont(ui.SFT_BIG);
    Lab_Caption->setStyleSheet(QStringLiteral("color:#ffffff"));

    PT_GM_TITLE = get_PexaTitle(LANG_DIC.get(), PT_GM_TYPE);
    // The leading game-kind character marks the kind; it is not shown in any title.
    set_S_Title(PT_GM_TITLE.mid(1));
    setWindowTitle(PT_GM_TITLE.mid(1));
    if (const QScreen *scr = QGuiApplication::primaryScreen())
        m_WorkAreaW = scr->availableGeometry().width();
    return true;
}

bool TQXMForm::ld_Pics()
{
    try {
        RES_MIX->load_BsPics(SETTING_DIC->INFO_APPSKIN_BKIMG);
        if (!RES_MIX->res_OK) {
            ld_Failed(RES_MIX->res_err_str);
            return false;
        }
    } catch (...) {
        ld_Dropped();
        return false;
    }

    // Title pictures of the program's own resources, shared by every skinned window;
    // kinds 1-4 have their own title icon.
    TSkinTitlePics pics;
    const std::pair<QImage *, int> want[] = {
        {&pics.pmin, TTitleResId::MIN_NM},     {&pics.pminps, TTitleResId::MIN_PS},
        {&pics.pnm, TTitleResId::MAX_NM},      {&pics.pnmps, TTitleResId::MAX_PS},
        {&pics.pmax, TTitleResId::RST_NM},     {&pics.pmaxps, TTitleResId::RST_PS},
        {&pics.pcls, TTitleResId::CLOSE_NM},   {&pics.pclsps, TTitleResId::CLOSE_PS},
        {&pics.icimg, TTitleResId::TITLE_ICON}};
    for (const auto &[img, id] : want)
        *img = RES_MIX->get_ProgramPng(id);
    if (PT_GM_TYPE >= 1 && PT_GM_TYPE <= 4) {
        const QImage ic = RES_MIX->get_ProgramPng(TTitleResId::TITLE_ICON + PT_GM_TYPE);
        if (!ic.isNull())
            pics.icimg = ic;
    }
    tenroUi().TitlePics = pics;
    load_DftIconFromRes(pics);
    Is_TitleIconRes = true;
    return true;
}

void TQXMForm::show_Main()
{
    // Maximised before it is shown: the window is laid out and drawn once, at its size.
    to_maxWindow();
    show();
    raise();
    activateWindow();
}

void TQXMForm::ld_Start()
{
    m_Boxes.show_Wait(true);
    Panel_SPF_ContBase->setEnabled(false);

    // The message classes are registered once per process; the handlers live with the window.
    static const bool registered = (reg_PexaTrs(), true);
    Q_UNUSED(registered);
    if (!GnrlTrs_Bean)
        GnrlTrs_Bean = std::make_unique<TKZGnrlTrsBean>();

    RES_MIX->load_usgrplogos();
    if (!RES_MIX->res_OK) {
        Is_TerminaForm = true;
        m_Boxes.close_Wait(false);
        ld_Failed(RES_MIX->res_err_str);
        return;
    }

    start_LdThread(true);

    // With several servers the user chooses one on the login frame.
    if (m_SvCount >= 2) {
        PageControl_Main->hide();
        Panel_RightTools->hide();
        Panel_FrameLogin->show();
    }
    Q_EMIT sig_LoginStart(m_SvCount);
}

TKZLdResResult TQXMForm::do_LoadBsRes_A()
{
    TKZLdResResult r;
    try {
        if (Is_TerminaForm) {
            r.fail = TKZLdResResult::Stopped;
            return r;
        }
        LANG_DIC->ini_allIf();
        RES_MIX->load_MnRes();
        if (!RES_MIX->res_OK) {
            r.fail = TKZLdResResult::FileBadExt;
            r.err_str = RES_MIX->res_err_str;
            return r;
        }
        if (Is_TerminaForm) {
            r.fail = TKZLdResResult::Stopped;
            return r;
        }
        if (!RES_MIX->ini_IlbcDll()) {
            r.fail = TKZLdResResult::Codec;
            return r;
        }
        WORDSHIELD_DIC = std::make_unique<TKZWordShield>(RES_MIX->WdShdDic_List);
        // The saved accounts; the login of the older one-login file moves in once, and that
        // file goes also when automatic login is off.
        const QString root = TTenroUserDirs::config();
        USActSet_Mng = std::make_unique<TUsActSetMng>(root);
        USActSet_Mng->do_MigrateOldLogin(SETTING_DIC ? SETTING_DIC->INFO_SYS_AUTOUSPWD : true,
                                         [root](bool &bynumber, QString &usname, QString &uspwd) {
                                             QStringList fields;
                                             if (!CKZAtUsPwdFile::read_Fields(root, fields))
                                                 return false;
                                             CKZAtUsPwdFile::auto_GetUsPwd(root, bynumber, usname, uspwd);
                                             return !usname.isEmpty();
                                         });
        // Data only: the key is registered on the main thread at the first login.
        KZHotKey_Obj = std::make_unique<TKZHotKeySetting>();
    } catch (...) {
        qCWarning(lcShell) << "loading resources, stage A, failed:" << tenro_ErrWhat();
        r.fail = TKZLdResResult::Exception;
    }
    return r;
}

void TQXMForm::do_LoadBsRes_AMain()
{
    // Cursors are window-system objects: made here from the pictures thread A loaded.
    RES_MIX->make_Cursors();
    tenroUi().CURSOR_KZ = RES_MIX->crs_KZ;
    // The window can be dragged by its tool bar as by its title.
    Panel_RightTools->installEventFilter(this);
    doIni_BaseRes();
    m_Settings.chk_SkinIndices();
    m_Settings.apply_SkinsToResources();
    m_Settings.ini_HotKey();
    sdvol_mic = 90;
    sdvol_wave = 80;
    sctlgn_mark = 3;
}

void TQXMForm::doIni_BaseRes()
{
    // A login reply that came first has made the record already; its user id must stay.
    if (!USER_INFO) {
        USER_INFO = std::make_unique<TTenroUserInfo>();
        USER_INFO->user_id = QStringLiteral("test_mainid");
    }
    tenroCtx().USER_INFO = USER_INFO.get();
    make_Framers();
    if (!MsgDlg_List)
        MsgDlg_List = std::make_unique<TKZDlgListMng>();
}

void TQXMForm::make_Framers()
{
    // The main framer takes the bytes of the main and the query socket.
    const std::pair<TTenroNetRecvUtils **, QList<QTcpSocket *>> framers[] = {
        {&NetTrans_Util, {Client_Skt_Main, Client_Skt_Query}}, {&NetTrans_Sckt_Ext, {Client_Skt_Extra}}};
    for (const auto &[fr, skts] : framers) {
        if (*fr)
            continue;
        *fr = new TTenroNetRecvUtils(this, this);
        // A length no frame can have: nothing on these connections can be trusted any more.
        // A copy of the binding: a lambda may not capture a structured binding in every compiler.
        connect(*fr, &TTenroNetRecvUtils::sig_StreamBroken, this, [sockets = skts] {
            for (QTcpSocket *s : sockets)
                s->abort();
        });
        connect(
            *fr, &TTenroNetRecvUtils::sig_FrameUnread, this, [this] { m_Connection.rec_Unread(-1); },
            Qt::QueuedConnection);
    }
}

void TQXMForm::do_LoadBsRes_OtThd()
{
    // The record list dialogs: not needed before the window is up.
    m_Records.ini_Lists();
    build_IconList();
    m_Session.redraw_ListPictures();
    PageControl_Main->setTabText(0, LANG_DIC->get_String(QStringLiteral("CAP_HALLNAME")));
    PageControl_Main->setTabText(1, LANG_DIC->get_String(QStringLiteral("CAP_QXAREA")));
    m_Tabs.ini_Icons();
    m_Tools.set_RightToolTexts();
    m_Session.set_ServerButtonLook();
}

TKZLdResResult TQXMForm::do_LoadBsRes_B()
{
    TKZLdResResult r;
    try {
        if (Is_TerminaForm) {
            r.fail = TKZLdResResult::Stopped;
            return r;
        }
        QFile f(TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/grpdsc_temp.ini"));
        if (f.size() <= MAX_GRPDSC_FILE && f.open(QIODevice::ReadOnly))
            r.grp_dsc = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QImage strip(qMax(1, m_WorkAreaW), 36, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        if (!RES_MIX->SPgCtrlTabSelBk_Png.isNull()) {
            QPainter p(&strip);
            p.drawImage(strip.rect(), RES_MIX->SPgCtrlTabSelBk_Png);
        }
        r.btm_bak = strip;
    } catch (...) {
        qCWarning(lcShell) << "loading resources, stage B, failed:" << tenro_ErrWhat();
        r.fail = TKZLdResResult::Exception;
    }
    return r;
}

void TQXMForm::doIni_MainRes(const TKZLdResResult &b)
{
    if (!Is_FstLdMRes)
        return;
    Is_FstLdMRes = false;
    // The login runs beside the loading: a chat ban its answer brought (the ban countdown runs)
    // stands.
    m_CanChatAll = !Tm_ChkPmtMsg->isActive();
    if (m_HallDesk)
        m_HallDesk->reset_Login();
    Grp_DscList = b.grp_dsc;
    if (m_ClubDesk)
        m_ClubDesk->ini_GrpListAtLogin(TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/grpdsc_temp.ini"));
    Is_LoadMainRes = true;
    m_Chat.build_PresetMenu();
    Bmp_BtmBak = b.btm_bak;
}

void TQXMForm::doIni_MainRes_Sct()
{
    if (!Is_FstLdMRes)
        return;
    Is_FstLdMRes = false;
    // The login runs beside the loading: a chat ban its answer brought (the ban countdown runs)
    // stands.
    m_CanChatAll = !Tm_ChkPmtMsg->isActive();
    if (m_HallDesk)
        m_HallDesk->reset_Login();
    QFile f(TTenroUserDirs::pictures(m_RootPath) + QStringLiteral("other/grpdsc_temp.ini"));
    Grp_DscList.clear();
    if (f.size() <= MAX_GRPDSC_FILE && f.open(QIODevice::ReadOnly))
        Grp_DscList = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (m_ClubDesk)
        m_ClubDesk->ini_GrpListAtLogin(f.fileName());
}

void TQXMForm::doFree_MainRes()
{
    Is_FstLdMRes = true;
    // The held dialogs belong to the user who logs out.
    for (QWidget *w : m_Boxes.field_Dlgs())
        w->close();
    free_FrameHall();
    if (MsgDlg_List)
        MsgDlg_List->del_AllDlg();
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->del_AllDlg();
    if (CtGmDlg_List)
        CtGmDlg_List->del_AllDlg();
}

void TQXMForm::build_IconList()
{
    if (!IMGLIST_ICONS.isEmpty())
        return;
    IMGLIST_ICONS = CKZIconList::cut_RoomIcons(RES_MIX->listbmp_rmic);
    if (IMGLIST_ICONS.size() > CKZIconList::CELL_CTMNGER) {
        Bmp_SndRm = IMGLIST_ICONS.at(CKZIconList::CELL_SNDRM);
        Bmp_SndRmPSd = IMGLIST_ICONS.at(CKZIconList::CELL_SNDRMPSD);
        Bmp_NmMnger = IMGLIST_ICONS.at(CKZIconList::CELL_NMMNGER);
        Bmp_CtMnger = IMGLIST_ICONS.at(CKZIconList::CELL_CTMNGER);
        CKZIconList::write_MngUsIcons(m_RootPath, IMGLIST_ICONS);
    }
    for (const QList<QImage> *l : {&RES_MIX->ListBmp_UsCountry, &RES_MIX->ListBmp_UsGrpLogo})
        for (const QImage &img : *l)
            IMGLIST_ICONS.append(CKZIconList::to_Cell(img));
    tenroUi().IMGLIST_ICONS = IMGLIST_ICONS;
    // The club contest lists show flags and club logos from this list.
    TKZQXCsmCntTreeBinding::set_IconSource([](int32_t idx) { return tenroUi().list_Icon(idx); });
}

void TQXMForm::start_LdThread(bool isA)
{
    (isA ? Is_StLdRes_A : Is_StLdRes_B) = true;
    auto res = std::make_shared<TKZLdResResult>();
    QThread *t = QThread::create([this, isA, res] { *res = isA ? do_LoadBsRes_A() : do_LoadBsRes_B(); });
    ++m_LdRunning;
    connect(
        t, &QThread::finished, this,
        [this, t, isA, res] {
            t->deleteLater();
            --m_LdRunning;
            on_LdThreadDone(isA, *res);
        },
        Qt::QueuedConnection);
    (isA ? thdres_a : thdres_b) = t;
    t->start();
}

void TQXMForm::on_LdThreadDone(bool isA, const TKZLdResResult &r)
{
    // Finished also on failure: waiting code must never wait for it again.
    set_LoadFlag(isA);
    if (!is_Loading())
        TTenroResourceMIX::give_BackLoadMemory();
    if (r.fail != TKZLdResResult::None || Is_TerminaForm) {
        on_LdFail(r);
        return;
    }
    if (isA) {
        do_LoadBsRes_AMain();
        do_LoadBsRes_OtThd();
        start_LdThread(false);
        return;
    }
    doIni_MainRes(r);
    Panel_SPF_ContBase->setEnabled(true);
    if (Panel_FrameLogin->isVisible())
        m_Boxes.close_Wait(false);
    Q_EMIT sig_LoadFinished(true);
    if (std::exchange(m_AskCloseAfterLoad, false))
        QTimer::singleShot(0, this, [this] { close(); });
}

void TQXMForm::on_LdFail(const TKZLdResResult &r)
{
    // A failed phase stops every later one: they would work on what it did not make.
    Is_TerminaForm = true;
    // The login stops first: its later steps would bring the waiting box back over the message
    // and keep a session the client is about to leave.
    if (!m_ConnErrEnded) {
        m_KeepAlive.stop_SessionTimers();
        m_Connection.dotrs_LogOut();
        Is_ToReLogin = true;
        m_Connection.close_Sockets();
    }
    m_Boxes.close_Wait(false);
    switch (r.fail) {
    case TKZLdResResult::FileBadExt: TTenroFailBox::show_FileBad(r.err_str); break;
    case TKZLdResResult::Codec:
        TTenroFailBox::show_Warn(LANG_DIC->get_String(QStringLiteral("MSG_ERR_FNTET"))
                                     .replace(QStringLiteral("%1%"), QStringLiteral("TENRONBM.dat")));
        break;
    default: break;
    }
    // A lost connection has its box up and ends the client once the box is read, unless the
    // window was asked to close meanwhile.
    if (!m_ConnErrEnded || m_CloseAfterLoad)
        to_TerminateApp();
    if (m_CloseAfterLoad) {
        m_CloseAfterLoad = false;
        hide();
    }
    Q_EMIT sig_LoadFinished(false);
}

void TQXMForm::free_LdThreads()
{
    for (QPointer<QThread> *t : {&thdres_a, &thdres_b}) {
        if (!*t)
            continue;
        (*t)->wait();
        delete t->data();
    }
}
