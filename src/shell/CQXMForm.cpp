#include "CQXMForm.h"
#include "CQXMHallDesk.h"
#include "CTenroUserDirs.h"
#include "CQXMGoDesk.h"
#include "CQXMWalletDesk.h"
#include "CKZQXGroupListMng.h"
#include "CKZShellGrpLinks.h"
#include "CKZShellGrpFrameLinks.h"
#include "CKZUserGroup.h"
#include "CKZShellTradeLinks.h"
#include "CQXMCChsDesk.h"
#include "CQXMCntCsm.h"
#include "CQXMCntDesk.h"
#include "CQXMIChsDesk.h"
#include "CQXMPDDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMClubDesk.h"
#include "CQXMMailDesk.h"
#include "CQXMCsmCntViews.h"
#include "CQXMCsmCntDlgs.h"
#include "CKZUsMailMng.h"
#include "CQXPropsTMnger.h"
#include "CKZAtUsPwdFile.h"
#include "CTenroFailBox.h"
#include "CTenroFrameInterface.h"
#include "CFrameHall.h"
#include "CKZUsActMng.h"
#include "CKZHotKeySetting.h"
#include "CKZLangUrlDic.h"
#include "CDlgSelfMnyBox.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include "CDialogSysInfoQuery.h"
#include "CKZDlgListMng.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CKZWordShield.h"
#include "CPexaRoomFactory.h"
#include "CTenroUtils.h"
#include "CQXMDlgMnger.h"
#include "CTENROLangDic.h"
#include "CKZQXUSRgsIf.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"

#include "CKZQXCntGmMng.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QNetworkProxy>
#include <QScreen>
#include <QTabWidget>
#include <QTcpSocket>
#include <QThread>

TQXMForm::TQXMForm(const QString &rootPath, QWidget *parent) : TSPanelSkinForm(parent), m_RootPath(rootPath)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The window fills the screen and its panes cover the background: a kept picture of it
    // would hold 4 MB for the border and the title.
    set_BakOnDemand(true);
    PT_SF_DEFAULT = true;
    Is_FstLdMRes = true;
    m_NoDefaultBtn = true;
    m_Tabs.m_OwnRoomFactory = std::make_unique<TPexaRoomFactory>(this);
    m_Tabs.m_RoomFactory = m_Tabs.m_OwnRoomFactory.get();
    USBE_PAGE_DFTIDX = 0;
    build_Controls();
    m_Tools.build_RightTools();
    m_Tabs.ini_Strip();

    Client_Skt_Main = new QTcpSocket(this);
    Client_Skt_Query = new QTcpSocket(this);
    Client_Skt_Extra = new QTcpSocket(this);
    // The game servers are reached directly: no proxy is looked up (that would start the
    // system's proxy resolver and its thread for every connection).
    for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query, Client_Skt_Extra})
        s->setProxy(QNetworkProxy::NoProxy);
    m_MainOut.set_Socket(Client_Skt_Main);
    m_QryOut.set_Socket(Client_Skt_Query);
    m_ExtOut.set_Socket(Client_Skt_Extra);
    for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query})
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Client_SocketRead(s); });
    connect(Client_Skt_Extra, &QTcpSocket::readyRead, this, &TQXMForm::Client_Skt_ExtRead);
    // The login starts while phase A still runs: the framers must take bytes from the start.
    make_Framers();
    m_KeepAlive.init_Parts();
    m_Connection.init_Parts();
    tenroCtx().SESSION_RELAY = this;
    // Before the targets: the mail desk sends and asks the hall through it.
    m_TradeLinks = std::make_unique<TKZShellTradeLinks>(this);
    wire_Targets();
    m_PropsOwn = std::make_unique<TQXPropsTMnger>(RootPath_EXE(), m_WalletDesk.get());
    Props_Dic = m_PropsOwn.get();
    m_HallDlgs.wire();

    m_Terminator = [] {
        // Queued, so that an end asked for before the message loop runs still ends it. Not
        // quit(): a window refusing its close (one still loading) would cancel that end, and
        // the client would linger with nothing left to end it.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QApplication::closeAllWindows();
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    };
    m_BoxRunner = [](TKZBoxAsk &a) { return TDialogSysInfoQuery::ask_Modal(a); };
    m_FatalBox = [](const QString &text) { TTenroFailBox::show_Warn(text); };

    TTenroUtils::set_RecordSavedHook([this](const QString &path) { m_Chat.note_RecordSaved(path); });

    tenroUi().MainForm = this;
    TTenroContext &ctx = tenroCtx();
    ctx.NET_MAINWND = this;
    ctx.DIALOG_HUB = this;
}

TQXMForm::~TQXMForm()
{
    TTenroUtils::set_RecordSavedHook(nullptr);
    Is_TerminaForm = true;
    free_LdThreads();
    m_Boxes.close_Wait(false);
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->del_AllDlg();
    if (CtGmDlg_List)
        CtGmDlg_List->del_AllDlg();
    if (MsgDlg_List)
        MsgDlg_List->del_AllDlg();
    // Our own closes are no lost connection.
    Is_ToReLogin = true;
    m_KeepAlive.stop_SessionTimers();
    for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query, Client_Skt_Extra})
        s->abort();
    // Rooms call the window's hosts (the lecture host among them) as they go: they are freed
    // now, while those are whole, and so are the rooms whose deferred deletion has not run.
    while (PageControl_Main->count() > 2)
        delete PageControl_Main->widget(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    free_FrameHall();
    // The wallet box calls back into the window: gone while the window is whole.
    if (m_WalletDesk)
        m_WalletDesk->free_WalletBox();
    // So are the record lists, which take their progress entries out of the window's table.
    m_Records.free_Lists();
    unwire_Targets();
    Props_Dic = nullptr;
    m_TradeLinks.reset();
    m_PropsOwn.reset();
    GnrlTrs_Bean.reset();
    if (KZHotKey_Obj && tenroCtx().HOTKEY_HOST == this)
        KZHotKey_Obj->do_UnRgsHotKey();

    TTenroContext &ctx = tenroCtx();
    if (ctx.HOTKEY_HOST == this)
        ctx.HOTKEY_HOST = nullptr;
    if (ctx.NET_MAINWND == this)
        ctx.NET_MAINWND = nullptr;
    if (ctx.DIALOG_HUB == this)
        ctx.DIALOG_HUB = nullptr;
    if (ctx.SESSION_RELAY == this)
        ctx.SESSION_RELAY = nullptr;
    if (ctx.CNTRULE_DIC == CNTRULE_DIC.get())
        ctx.CNTRULE_DIC = nullptr;
    if (qxCntEnv().CNTRULE_DIC == CNTRULE_DIC.get())
        qxCntEnv().CNTRULE_DIC = nullptr;
    if (ctx.LANG_DIC == LANG_DIC.get())
        ctx.LANG_DIC = nullptr;
    if (ctx.SETTING_DIC == SETTING_DIC.get())
        ctx.SETTING_DIC = nullptr;
    if (ctx.USER_INFO == USER_INFO.get())
        ctx.USER_INFO = nullptr;
    TTenroUiEnv &ui = tenroUi();
    if (ui.MainForm == this)
        ui.MainForm = nullptr;
    if (ui.RES_MIX == RES_MIX.get())
        ui.RES_MIX = nullptr;
    // The dictionary reads the loader's text list: it goes first.
    LANG_DIC.reset();
    RES_MIX.reset();
}

// The handlers and the rooms reach the window through these targets; the trade targets belong
// to m_TradeLinks.
void TQXMForm::wire_Targets()
{
    TKZGnrlTargets &g = gnrlTargets();
    g.rooms = this;
    TTenroGoTargets &t = goTargets();
    t.rooms = this;
    // The record and courseware answers and the change-server button; the record list dialogs
    // are made in phase 2.
    m_Records.wire(true);
    m_Session.ini_ServerButton();
    if (!QXCntCsm_Links)
        QXCntCsm_Links = std::make_unique<TQXMCntCsm>(&m_Session, &m_Tabs, &m_Boxes, &m_Cnt, &m_ClubCnt);
    if (!QXCsmCntViews_Links)
        QXCsmCntViews_Links = std::make_unique<TQXMCsmCntViews>(&m_Session, &m_Boxes, &m_Cnt, &m_ClubCnt);
    // In front of every other club-contest receiver: made last.
    if (!QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links = std::make_unique<TQXMCsmCntDlgs>(&m_Session, &m_Boxes, &m_Cnt, &m_ClubCnt);
    wire_Desks(true);
}

void TQXMForm::unwire_Targets()
{
    TKZGnrlTargets &g = gnrlTargets();
    auto drop = [this](auto *&target) {
        if (target == this)
            target = nullptr;
    };
    drop(g.rooms);
    wire_Desks(false);
    QXCsmCntDlgs_Links.reset();
    m_Records.wire(false);
    QXCsmCntViews_Links.reset();
    QXCntCsm_Links.reset();
    TTenroGoTargets &t = goTargets();
    drop(t.rooms);
}

void TQXMForm::build_Controls()
{
    resize(800, 664 + SPF_CONT_TOP);
    setMinimumSize(800, 600);
    auto *lay = new QHBoxLayout(Panel_SPF_ContBase);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    PageControl_Main = new QTabWidget(Panel_SPF_ContBase);
    PageControl_Main->setTabPosition(QTabWidget::South);
    TabSheet_Hall = new QWidget;
    TabSheet_QXArea = new QWidget;
    PageControl_Main->addTab(TabSheet_Hall, QString());
    PageControl_Main->addTab(TabSheet_QXArea, QString());
    lay->addWidget(PageControl_Main, 1);

    Panel_RightTools = new QWidget(Panel_SPF_ContBase);
    Panel_RightTools->setFixedWidth(56);
    lay->addWidget(Panel_RightTools);

    // The login frame takes the pages' place until the first login succeeds: in the layout, it
    // fills the content panel whenever the pages and the tools are hidden, at any window size.
    Panel_FrameLogin = new QWidget(Panel_SPF_ContBase);
    Panel_FrameLogin->hide();
    lay->addWidget(Panel_FrameLogin, 1);
}

void TQXMForm::do_Set_GmTp(bool issfpt, int gmtp, const QString &usid, const QString &uskey, const QString &uspwd)
{
    hide();
    setMinimumSize(800, 600);
    resize(800, 600);
    if (const QScreen *scr = QGuiApplication::primaryScreen())
        move(scr->availableGeometry().center() - rect().center());
    PT_GM_TYPE = gmtp;
    PT_SF_DEFAULT = issfpt;
    if (gmtp < 0 || gmtp > 4) {
        to_TerminateApp();
        return;
    }
    tenroCtx().PT_GM_TYPE = gmtp;
    tenroUi().PT_GM_TYPE = gmtp;
    // The desk of the game kind, now that it is known.
    wire_Desks(true);
    PT_GM_USID = usid;
    PT_GM_USKEY = uskey;
    PT_GM_PWD = uspwd;
    do_LoadBsRes_FstBs();
}

void TQXMForm::to_TerminateApp()
{
    Is_StLdRes_A = false;
    Is_StLdRes_B = false;
    m_KeepAlive.stop_SessionTimers();
    if (Client_Skt_Main->state() == QAbstractSocket::ConnectedState) {
        Is_ToReLogin = true;
        for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query, Client_Skt_Extra})
            s->abort();
    }
    Is_TerminaForm = true;
    if (m_Terminated)
        return;
    m_Terminated = true;
    if (m_Terminator)
        m_Terminator();
}

void TQXMForm::terminate_Form()
{
    Is_TerminaForm = true;
    // The user's close waits on its question (whether to quit) in the box's own loop; a second
    // close would be lost inside the first. The box goes, and that close ends without asking.
    if (m_InCloseQuery) {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
        return;
    }
    close();
}

void TQXMForm::closeEvent(QCloseEvent *e)
{
    // A loader thread still works on objects of the window. Ending: close once it has stopped.
    // The user's close: the phase runs on and the quit question comes once it is done.
    if (is_Loading()) {
        if (Is_TerminaForm)
            m_CloseAfterLoad = true;
        else
            m_AskCloseAfterLoad = true;
        e->ignore();
        return;
    }
    // The user's confirmation, the rooms left and the logout out before the sockets close.
    m_InCloseQuery = true;
    const bool ending = Is_TerminaForm;
    bool go = FormCloseQuery();
    // Refused by a question the desktop session's end took away: that end goes on without them.
    if (!go && !ending && Is_TerminaForm)
        go = FormCloseQuery();
    m_InCloseQuery = false;
    if (!go) {
        e->ignore();
        return;
    }
    TSPanelSkinForm::closeEvent(e);
    if (!e->isAccepted())
        return;
    to_TerminateApp();
}

void TQXMForm::set_MFormSkinPic(const QImage &pic, TSPnlSkFmImgDwStyle style)
{
    set_S_SBkImgDwStyle(style);
    TSPanelSkinForm::set_MFormSkinPic(pic);
    TTenroUiEnv &ui = tenroUi();
    ui.S_SkinBakGdiBmp = pic;
    ui.S_SBkImgDwStyle = style;
}

void TQXMForm::save_SkinIndex(int index)
{
    if (SETTING_DIC) {
        SETTING_DIC->INFO_APPSKIN_BKIMG = index;
        SETTING_DIC->saveSettingInfo();
    }
}

void TQXMForm::auto_GetUsPwd(bool &isid, QString &usname, QString &uspwd) const
{
    CKZAtUsPwdFile::auto_GetUsPwd(TTenroUserDirs::config(), isid, usname, uspwd);
}

void TQXMForm::auto_GetUsPwd(QString &usname, QString &uspwd, int32_t &idctmk) const
{
    CKZAtUsPwdFile::auto_GetUsPwd(TTenroUserDirs::config(), usname, uspwd, idctmk);
}

bool TQXMForm::auto_SaveUsPwd(bool isid, const QString &usname, const QString &uspwd) const
{
    return CKZAtUsPwdFile::auto_SaveUsPwd(TTenroUserDirs::config(), isid, usname, uspwd);
}

bool TQXMForm::auto_SaveUsPwd(const QString &usname, const QString &uspwd, int32_t idctmk) const
{
    return CKZAtUsPwdFile::auto_SaveUsPwd(TTenroUserDirs::config(), usname, uspwd, idctmk);
}
