// Connection, login and server transfer: the port query on the query socket, the login on the
// main socket, the login results, moves to other servers and the end of a lost connection.
#include "CQXMForm.h"
#include "CQXMLessonDesk.h"
#include "CKZCChsTrsBean.h"
#include "CQXMWalletDesk.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZHotKeySetting.h"
#include "CKZShellTradeLinks.h"
#include "CKZUsMailMng.h"
#include "CQXMMailDesk.h"
#include "CQXPropsTMnger.h"
#include "CShellLog.h"
#include "CTenroFailBox.h"
#include "CTenroFrameInterface.h"
#include "CShellLog.h"
#include "CKZLoginRules.h"
#include "CFrameHall.h"
#include "dlgfrms/CDialogWaitSvInfo.h"
#include "IQXCntEnv.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include "dlgfrms/CDlgSrvLst.h"
#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "CTENRONTAct_Login.h"
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroNetRecvUtils.h"
#include "CTenroResourceMIX.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QNetworkProxy>
#include <QUdpSocket>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
bool is_Port(int port)
{
    return port > 0 && port <= 65535;
}
} // namespace

void TQXMForm::init_LoginParts()
{
    KeepAlive = new TKZNetKeepAlive(this, this);
    auto mk = [this](int ms, bool single, void (TQXMForm::*slot)()) {
        auto *t = new QTimer(this);
        t->setInterval(ms);
        t->setSingleShot(single);
        connect(t, &QTimer::timeout, this, slot);
        return t;
    };
    Timer_SysUdp = mk(1000, false, &TQXMForm::Timer_SysUdpTimer);
    Timer_CntRmCheck = mk(5000, true, &TQXMForm::Timer_CntRmCheckTimer);
    Tm_FulTmRwd = mk(3660000, false, &TQXMForm::Tm_FulTmRwdTimer);
    Timer_RwdRm_DwCt = mk(1000, false, &TQXMForm::Timer_RwdRm_DwCtTimer);
    Tm_ChkPmtMsg = mk(1000, false, &TQXMForm::Tm_ChkPmtMsgTimer);
    Timer_LgnWait = new QTimer(this);
    Timer_LgnWait->setSingleShot(true);
    connect(Timer_LgnWait, &QTimer::timeout, this, &TQXMForm::fail_Login);

    UDPSv_Sys = new QUdpSocket(this);
    UDPSv_Sys->setProxy(QNetworkProxy::NoProxy);
    UDPSv_Sys->bind(QHostAddress::Any, 0);
    connect(UDPSv_Sys, &QUdpSocket::readyRead, this, &TQXMForm::UDPSv_SysUDPRead);

    connect(Client_Skt_Main, &QTcpSocket::connected, this, &TQXMForm::Client_SocketConnect);
    connect(Client_Skt_Main, &QTcpSocket::disconnected, this, &TQXMForm::Client_SocketDisconnect);
    connect(Client_Skt_Query, &QTcpSocket::connected, this, &TQXMForm::Client_Skt_QryConnect);
    connect(Client_Skt_Query, &QTcpSocket::disconnected, this, [this] {
        // Closed by the server before it told the normal port: the login cannot go on.
        if (m_QryAwaitPort && !Is_ToReLogin)
            Client_SocketError(Client_Skt_Query, QAbstractSocket::ConnectionRefusedError);
    });
    for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query})
        connect(s, &QTcpSocket::errorOccurred, this,
                [this, s](QAbstractSocket::SocketError e) { Client_SocketError(s, e); });

    connect(this, &TQXMForm::sig_AbnormalDisConnect, this, &TQXMForm::dts_AbnormalDisConnect);

    tenroCtx().SESSION_RELAY = this;
    // Before the targets: the mail desk sends and asks the hall through it.
    m_TradeLinks = std::make_unique<TKZShellTradeLinks>(this);
    wire_Targets();
    m_PropsOwn = std::make_unique<TQXPropsTMnger>(RootPath_EXE(), m_WalletDesk.get());
    Props_Dic = m_PropsOwn.get();
}

void TQXMForm::wire_LoginFlow()
{
    connect(this, &TQXMForm::sig_LoginStart, this, &TQXMForm::do_LoginStart, Qt::UniqueConnection);
    connect(this, &TQXMForm::sig_TransUsidToLoginAbNormal, this, &TQXMForm::do_TransUsid_ToLogin_AbNormal,
            Qt::UniqueConnection);
}

void TQXMForm::ini_LoginRes()
{
    // The resources keep their copy of the dictionary: the list empties the one it reads.
    QStringList servDic = RES_MIX->ServDic_List;
    SrvLst_Login = TTenroServerListDic(servDic, PT_GM_TYPE);
    if (!CNTRULE_DIC) {
        // The list serves the table alone: it is dropped once read.
        CNTRULE_DIC = std::make_unique<TKZQXContestDftRuleObj>(&RES_MIX->SysDftRuleDic_List);
        RES_MIX->SysDftRuleDic_List.clear();
    }
    tenroCtx().CNTRULE_DIC = CNTRULE_DIC.get();
    if (!qxCntEnv().CNTRULE_DIC)
        qxCntEnv().CNTRULE_DIC = CNTRULE_DIC.get();
    if (!DftTmMng_QXCsmCnt)
        DftTmMng_QXCsmCnt = std::make_unique<TKZQXCsmCntDftTmSet>();
}

void TQXMForm::do_LoginStart(int)
{
    if (SrvLst_Login.get_ServerCount() == 0) {
        // The dictionary lists no server of this game kind: the program files are incomplete.
        Is_TerminaForm = true;
        do_SysWaitDlg_Close(false);
        TTenroFailBox::show_FileBad();
        to_TerminateApp();
        return;
    }
    if (SrvLst_Login.get_ServerCount() < 2)
        optLogin_Rdy();
}

// ---- preparing a login ------------------------------------------------------------------

void TQXMForm::optLogin_Rdy()
{
    optLogin_Rdy(int32_t(3));
}

void TQXMForm::optLogin_Rdy(int32_t lgmark)
{
    sctlgn_mark = lgmark >= 1 && lgmark <= 3 ? lgmark : 3;
    do_LoginTo(SrvLst_Login.get_ServerCount() > 0 ? 0 : -1);
}

void TQXMForm::optLogin_Rdy(const QString &svid)
{
    sctlgn_mark = 3;
    do_LoginTo(SrvLst_Login.get_LoginIndex(svid));
}

void TQXMForm::do_LoginTo(int idx)
{
    Is_ToReLogin = true;
    close_Sockets();
    // Bytes left from an earlier connection must not be read as the start of the new one.
    reset_Framers();
    Is_ToReLogin = false;
    if (idx < 0)
        return;
    SrvLst_Login.Server_Index = idx;
    SrvLst_Login.SrvRount_Index = 0;
    open_QuerySocket();
}

void TQXMForm::open_QuerySocket()
{
    const SrvRount_Info *r = SrvLst_Login.get_NowRoute();
    if (!r)
        return;
    Sv_UdpIp = r->SRount_IP;
    Sv_UdpPort = r->SRount_UdpPt;
    // A host name is resolved by the connection; its peer address then stands for the server.
    m_UdpSrvAddr = QHostAddress(r->SRount_IP);
    if (!is_Port(r->SRount_PORT_QY)) {
        Client_SocketError(Client_Skt_Query, QAbstractSocket::ConnectionRefusedError);
        return;
    }
    m_QryAwaitPort = true;
    m_ConnAddr = r->SRount_IP + QLatin1Char(':') + QString::number(r->SRount_PORT_QY);
    arm_LgnWait();
    Client_Skt_Query->connectToHost(r->SRount_IP, quint16(r->SRount_PORT_QY));
}

void TQXMForm::fail_Login()
{
    // A silent server, or replies that did not read: the login has failed as a refused
    // connection does.
    qCWarning(lcShell) << "no usable login reply";
    Timer_LgnWait->stop();
    // Nothing late from that server may be read as the answer to a later login.
    Is_ToReLogin = true;
    close_Sockets();
    reset_Framers();
    Is_ToReLogin = false;
    Client_SocketError(Client_Skt_Main, QAbstractSocket::SocketTimeoutError);
}

void TQXMForm::fail_LoginOnUnread()
{
    // While the login waits, nothing but its replies comes: one that does not read is the
    // awaited reply lost, and waiting longer only keeps the user waiting.
    if (Timer_LgnWait && Timer_LgnWait->isActive())
        fail_Login();
}

void TQXMForm::arm_LgnWait()
{
    static const TKZPmtRuleVals dft;
    Timer_LgnWait->start(CNTRULE_DIC ? CNTRULE_DIC->Vals.pmt_lgnwait : dft.pmt_lgnwait);
}

void TQXMForm::close_Sockets()
{
    m_MainForLogin = false;
    Timer_LgnWait->stop();
    m_QryAwaitPort = false;
    // Whatever was just written (a logout, a port acknowledgement) goes out before the close.
    for (QTcpSocket *s : {Client_Skt_Main, Client_Skt_Query, Client_Skt_Extra}) {
        if (s->state() == QAbstractSocket::ConnectedState)
            s->flush();
        s->abort();
    }
}

void TQXMForm::close_AllConnections()
{
    close_Sockets();
}

void TQXMForm::reset_Framers()
{
    for (TTenroNetRecvUtils *fr : {NetTrans_Util, NetTrans_Sckt_Ext})
        if (fr)
            fr->reSet_NetMsgQuene();
}

// ---- port query and login ------------------------------------------------------------------

void TQXMForm::Client_Skt_QryConnect()
{
    if (m_UdpSrvAddr.isNull())
        m_UdpSrvAddr = Client_Skt_Query->peerAddress();
    TTENRONETTransActionRoot::do_SendTrs(130, QStringList());
}

void TQXMForm::optLogin_RecNmPort(int nmport)
{
    m_QryAwaitPort = false;
    TTENRONETTransActionRoot::do_SendTrs(131, QStringList());
    const SrvRount_Info *r = SrvLst_Login.get_NowRoute();
    if (!r)
        return;
    if (Client_Skt_Main->state() != QAbstractSocket::UnconnectedState) {
        const bool was = Is_ToReLogin;
        Is_ToReLogin = true;
        Client_Skt_Main->abort();
        Is_ToReLogin = was;
    }
    if (Client_Skt_Query->state() == QAbstractSocket::ConnectedState)
        Client_Skt_Query->flush();
    Client_Skt_Query->abort();
    // The main connection starts its own stream.
    reset_Framers();
    if (!is_Port(nmport)) {
        Client_SocketError(Client_Skt_Main, QAbstractSocket::ConnectionRefusedError);
        return;
    }
    m_MainForLogin = true;
    m_ConnAddr = r->SRount_IP + QLatin1Char(':') + QString::number(nmport);
    arm_LgnWait();
    Client_Skt_Main->connectToHost(r->SRount_IP, quint16(nmport));
}

void TQXMForm::optLogin_RecExPortReCnt()
{
    // The extended connection's switch is a constant that is off: the notice changes nothing.
}

void TQXMForm::Client_SocketConnect()
{
    if (m_UdpSrvAddr.isNull())
        m_UdpSrvAddr = Client_Skt_Main->peerAddress();
    // Only a connection the login opened carries a login.
    if (!m_MainForLogin)
        return;
    m_MainForLogin = false;
    dotrs_Login();
}

void TQXMForm::dotrs_Login()
{
    sctlgn_mark = 3;
    us_sys_hardid.clear();
    us_sys_idmark = QStringLiteral("brelk");
    us_sys_usid = PT_GM_USID;
    us_sys_uspwd = USER_INFO ? USER_INFO->user_pwd : PT_GM_PWD;
    TTENRONETTransActionRoot::do_SendTrs(
        1001, {PT_GM_USID, PT_GM_USKEY, TTENRONETUtils::crt_SERBooleanStrPmt(NET_LAUNCH_FLAG)});
}

void TQXMForm::dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &)
{
    Timer_LgnWait->stop();
    Panel_FrameLogin->setEnabled(true);
    // The reply may come before loader phase A made the user record: it is made here then.
    if (!USER_INFO) {
        USER_INFO = std::make_unique<TTenroUserInfo>();
        tenroCtx().USER_INFO = USER_INFO.get();
    }
    USER_INFO->user_id = PT_GM_USID;
    USER_INFO->user_pwd = PT_GM_PWD;

    switch (CKZLoginRules::get_LoginRstAct(lgrst)) {
    case TKZLoginRstAct::FirstOk: dotrs_LogFstOk(extport); break;
    case TKZLoginRstAct::NextSrv: optLogin_NextSrv(rstpmt); break;
    case TKZLoginRstAct::RgsIf1:
    case TKZLoginRstAct::RgsIf2:
        show();
        Show_LoginFrame();
        dts_Rec_SpUsRgsIf(lgrst == 3004 ? 1 : 2);
        break;
    case TKZLoginRstAct::ChatBan: {
        show();
        const qint64 dwct = qint64(rstpmt) + 5;
        fbtmsg_dwct = int32_t(std::clamp<qint64>(dwct, 0, std::numeric_limits<int32_t>::max()));
        Tm_ChkPmtMsg->start();
        dotrs_UserBeForbitMsgAll(false, false);
        // The login is valid: the hall and its keep-alive come up as after any other success.
        dotrs_LogFstOk(extport);
        break;
    }
    case TKZLoginRstAct::Kicked:
    case TKZLoginRstAct::Refused:
        do_SysWaitDlg_Close(false);
        TTenroFailBox::show_Warn(CKZLoginRules::get_LoginFailText(LANG_DIC.get(), lgrst, rstpmt));
        dotrs_LoginFail();
        break;
    }
}

void TQXMForm::dotrs_LoginFail()
{
    Is_TerminaForm = true;
    do_SysWaitDlg_Close(false);
    stop_SessionTimers();
    to_TerminateApp();
}

void TQXMForm::dotrs_LogFstOk(int)
{
    // A new hall for every login, in place before the lists that follow the answer.
    crt_FrameHall();
    // An end asked for while loading stands: the loader's last step ends the client with the
    // logout.
    if (!m_Terminated && !m_CloseAfterLoad)
        Is_TerminaForm = false;
    Is_ToTrsSrv = false;
    dotrs_PreCntSvByUdp();
    // The extended connection would take the extra port here; it is switched off.
    if (get_IsLoadRes_B()) {
        finish_LogFstOk();
        return;
    }
    // The hall needs the per-login objects of loader phase B.
    if (m_LogFstOkPending)
        return;
    m_LogFstOkPending = true;
    connect(
        this, &TQXMForm::sig_LoadFinished, this,
        [this](bool ok) {
            m_LogFstOkPending = false;
            if (!ok)
                return;
            finish_LogFstOk();
            if (std::exchange(m_InfoOverPending, false))
                dts_RecLoginSussOver();
        },
        Qt::SingleShotConnection);
}

void TQXMForm::finish_LogFstOk()
{
    // The hot key of the settings, once per run.
    if (KZHotKey_Obj && !KZHotKey_Obj->hky_issetted)
        m_Settings.rgs_HotKeyFromSetting();
    Show_Hall();
    lock_Hall(true);
    do_SysWaitDlg_Show(LANG_DIC ? LANG_DIC->get_String(QStringLiteral("MSG_WSSVUDPINFO")) : QString(), true);
}

void TQXMForm::dotrs_LogOut()
{
    if (Client_Skt_Main->state() != QAbstractSocket::ConnectedState)
        return;
    TTENRONTAct_Login::do_LogOut();
    Client_Skt_Main->flush();
}

// ---- end of the initial data -----------------------------------------------------------------

void TQXMForm::dRec_Grl_LoginSussIfOver()
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dRec_Grl_LoginSussIfOver();
}

void TQXMForm::dRec_Grl_SckUsDoRgs(int code)
{
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dRec_Grl_SckUsDoRgs(code);
}

void TQXMForm::loginFrame_UsDoRgs(int retcode)
{
    Q_EMIT sig_LoginFrameUsDoRgs(retcode);
}

void TQXMForm::dts_RecLoginSussOver()
{
    // A fast server's data may all be in before the loader lets the hall show: its end then
    // waits for the hall, or the hall would come up afterwards locked under the wait box.
    if (m_LogFstOkPending) {
        m_InfoOverPending = true;
        return;
    }
    dotrs_RecInfoOver(true);
    Timer_CntRmCheck->start(5000);
}

void TQXMForm::dotrs_RecInfoOver(bool isclosedlg)
{
    if (Panel_FrameLogin->isVisible()) {
        KeepAlive->Timer_NMNetDisct.stop();
        Show_Hall();
        lock_Hall(true);
    }
    if (!isclosedlg)
        return;
    do_SysWaitDlg_Close(false);
    // The hall, the zone, the mailbox and the props list take it from here.
    Q_EMIT sig_LoginInfoOver();
    if (m_MailDesk)
        m_MailDesk->mail_Model()->set_SelfMailUser();
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_SysAllLst(1);
    TQXMWalletDesk::dts_QXMny_ReqSelfHold();
    lock_Hall(false);
    Panel_SPF_ContBase->setEnabled(true);

    static const TKZPmtRuleVals dft;
    const TKZPmtRuleVals &pt = CNTRULE_DIC ? CNTRULE_DIC->Vals : dft;
    Self_FullTmCt = 0;
    // A period of 0 would report without pause.
    Tm_FulTmRwd->setInterval(qMax(pt.pmt_ftmrwd, TKZNetKeepAlive::MIN_INTERVAL_MS));
    Tm_FulTmRwd->start();
    Timer_RwdRm_DwCt->stop();
    EntRwdRm_DwCt = pt.pmt_etipt;
    Timer_RwdRm_DwCt->start();

    if (RES_MIX && USER_INFO)
        QXUSLoginJmp_Html = QString(RES_MIX->QXUSLoginJmp_Html)
                                .replace(QStringLiteral("%1%"), USER_INFO->user_nickname)
                                .replace(QStringLiteral("%2%"), USER_INFO->user_pwd);
    update_FormCaption();
    m_Session.req_ServerCounts();
}

// ---- moving between servers --------------------------------------------------------------------

void TQXMForm::optLogin_NextSrv(int newsvid)
{
    Is_ToReLogin = true;
    close_Sockets();
    reset_Framers();
    const TTenroServerInfo *old = SrvLst_Login.get_NowServer();
    const QString oldname = old ? old->Server_Name : QString();
    const int idx = SrvLst_Login.get_NextIndex(QString::number(newsvid));
    if (idx < 0) {
        Is_ToReLogin = false;
        return;
    }
    SrvLst_Login.Server_Index = idx;
    SrvLst_Login.SrvRount_Index = 0;
    const QString text = (LANG_DIC ? LANG_DIC->get_String(QStringLiteral("MSG_LOGIN_SRVOF")) : QString())
                             .replace(QStringLiteral("%1%"), oldname)
                             .replace(QStringLiteral("%2%"), SrvLst_Login.get_ServerAt(idx)->Server_Name);
    const bool waitShown = SW_DLG && SW_DLG->isVisible();
    if (waitShown)
        SW_DLG->hide();
    Show_KZFMsgDlg(text);
    if (waitShown && SW_DLG)
        SW_DLG->show();
    Is_ToReLogin = false;
    open_QuerySocket();
}

void TQXMForm::dts_DSnd_TrsSvKey(const QString &servid)
{
    const int idx = SrvLst_Login.get_ServerIndex(servid);
    if (idx < 0 || idx == SrvLst_Login.Server_Index)
        return;
    if (!to_LeaveAllRooms(false))
        return;
    TTENRONETTransActionRoot::do_SendTrs(105, {servid});
    do_SysWaitDlg_Show(true);
}

void TQXMForm::dts_DRec_TrsSvKey(int retcd, const QString &servid, const QString &vkey)
{
    if (retcd != 0) {
        Show_KZFMsgDlg(get_ErrorResultString(retcd));
        // The client stays on its server: the hall locked for the request is usable again.
        do_SysWaitDlg_Close(true);
        return;
    }
    const int idx = SrvLst_Login.get_ServerIndex(servid);
    if (idx >= 0 && idx == SrvLst_Login.Server_Index) {
        do_SysWaitDlg_Close(true);
        return;
    }
    if (idx < 0) {
        end_WithConnErr();
        return;
    }
    PT_GM_USKEY = vkey;
    dotrs_LogOut();
    if (!is_WaitDlgShown())
        do_SysWaitDlg_Show(true);
    Is_ToReLogin = true;
    leave_Server();
    doFree_MainRes();
    doIni_MainRes_Sct();
    Is_ToReLogin = false;
    Is_ToTrsSrv = true;
    SrvLst_Login.Server_Index = idx;
    optLogin_Rdy(servid);
}

void TQXMForm::leave_Server()
{
    close_Sockets();
    stop_SessionTimers();
    reset_Framers();
}

void TQXMForm::do_TransUsid_ToLogin_AbNormal()
{
    close_RoomTabs();
    dotrs_LogOut();
    doFree_MainRes();
    Is_ToReLogin = true;
    leave_Server();
    Show_LoginFrame();
    Is_ToReLogin = false;
}

void TQXMForm::do_TransUsid_ToLogin()
{
    if (!to_LeaveAllRooms(false))
        return;
    do_TransUsid_ToLogin_AbNormal();
}

void TQXMForm::do_TransServer(const QString &newsvid)
{
    const int idx = SrvLst_Login.get_ServerIndex(newsvid);
    if (idx < 0 || idx == SrvLst_Login.Server_Index)
        return;
    if (!to_LeaveAllRooms(false))
        return;
    dotrs_LogOut();
    doFree_MainRes();
    Is_ToReLogin = true;
    leave_Server();
    Show_LoginFrame();
    Panel_FrameLogin->setEnabled(false);
    Is_ToTrsSrv = true;
    SrvLst_Login.Server_Index = idx;
    SrvLst_Login.SrvRount_Index = 0;
    do_SysWaitDlg_Show(true);
    Is_ToReLogin = false;
    open_QuerySocket();
}

bool TQXMForm::to_LeaveAllRooms(bool force)
{
    // Leaving a game in play loses it: the user says so first (the box's count-down refuses).
    TTenroTrsBean *go = goTrsBean();
    const bool ccplaying = cchsTrsBean() && cchsTrsBean()->is_HaveGmRoomPlaying();
    if (!force
        && ((go && go->is_HaveGmRoomPlaying()) || ccplaying || ichs_HaveGmRoomPlaying() || pd_HaveGmRoomPlaying())) {
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = (LANG_DIC ? LANG_DIC->get_String(QStringLiteral("MSG_QTRMINGMING")) : QString()) + QStringLiteral("  ")
                 + (LANG_DIC ? LANG_DIC->get_String(QStringLiteral("MSG_ACQSURE")) : QString());
        a.title = a.text;
        if (ask(a) != 1)
            return false;
    }
    if (m_LessonDesk && !m_LessonDesk->exit_LecturesQry(force))
        return false;
    // Contest games still running are resigned before their rooms go.
    if (cchsTrsBean())
        cchsTrsBean()->do_AllCntGmSurrender();
    close_RoomTabs();
    // The contest rooms held in full-screen windows are rooms too.
    if (CtGmDlg_List)
        for (TDlgCtGmFullScrInterface *dlg : CtGmDlg_List->get_AllDlgs())
            CtGmDlg_List->del_Dlg(dlg->get_RoomNum());
    return true;
}

void TQXMForm::close_RoomTabs()
{
    while (PageControl_Main->count() > 2) {
        QWidget *w = PageControl_Main->widget(2);
        PageControl_Main->removeTab(2);
        w->deleteLater();
    }
}

// ---- layouts -----------------------------------------------------------------------------

void TQXMForm::Show_Hall()
{
    KeepAlive->Show_Hall();
    Panel_FrameLogin->hide();
    PageControl_Main->show();
    Panel_RightTools->show();
    m_Tools.reDraw_RightTools();
    // A room opened while the hall was still loading (a contest game that began at once) stays
    // in front.
    if (USBE_PAGE_DFTIDX >= 0 && USBE_PAGE_DFTIDX < PageControl_Main->count() && PageControl_Main->currentIndex() < 2)
        PageControl_Main->setCurrentIndex(USBE_PAGE_DFTIDX);
    if (!isVisible())
        show();
    Q_EMIT sig_ShowHall();
}

void TQXMForm::Show_LoginFrame()
{
    PageControl_Main->hide();
    Panel_RightTools->hide();
    Panel_FrameLogin->setGeometry(Panel_SPF_ContBase->rect());
    Panel_FrameLogin->show();
    Panel_FrameLogin->raise();
    Q_EMIT sig_ShowLoginFrame();
}

// ---- what the login frame and the moderation take over ------------------------------------------

void TQXMForm::dts_Rec_SpUsRgsIf(int mode)
{
    do_SysWaitDlg_Close(false);
    Panel_SPF_ContBase->setEnabled(true);
    Q_EMIT sig_LoginFrameRgsIf(mode);
}

void TQXMForm::dts_Rec_SpUsRgsIf_Err(int code)
{
    if (code == 0)
        return;
    Show_KZFMsgDlg(get_ErrorResultString(code));
    Q_EMIT sig_LoginFrameRgsErr(code);
}

void TQXMForm::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    Q_EMIT sig_ReceiveUsCmd(usid, cmd);
}

void TQXMForm::dotrs_UserBeForbitMsgAll(bool canmsg, bool)
{
    m_CanChatAll = canmsg;
    m_Records.set_StudyCanSend(0, canmsg);
}

// ---- connection loss and errors -------------------------------------------------------------------

void TQXMForm::Client_SocketDisconnect()
{
    dts_AbnormalDisConnect();
}

void TQXMForm::dts_AbnormalDisConnect()
{
    if (Is_ToReLogin || Is_ToLogOut)
        return;
    end_WithConnErr();
}

void TQXMForm::end_WithConnErr()
{
    // One loss is reported once, however many sockets and timers notice it.
    if (m_ConnErrEnded)
        return;
    m_ConnErrEnded = true;
    Is_TerminaForm = true;
    Timer_LgnWait->stop();
    do_SysWaitDlg_Close(false);
    stop_SessionTimers();
    // The client ends once the box is read; the window stays up meanwhile and a close request
    // to it ends the client at once. Nothing runs on meanwhile: links are closed.
    Is_ToReLogin = true;
    close_Sockets();
    if (Is_ToLogOut) {
        to_TerminateApp();
        return;
    }
    QString detail = get_ConnAddrNote();
    if (freeze_Rooms() && LANG_DIC)
        detail += (detail.isEmpty() ? QString() : QStringLiteral("\n"))
                  + LANG_DIC->get_String(QStringLiteral("MSG_MOVENOTSENT"));
    TTenroFailBox::show_WarnThen(LANG_DIC ? LANG_DIC->get_String(QStringLiteral("ERR_CONNECT")) : QString(), detail,
                                 [self = QPointer<TQXMForm>(this)] {
                                     if (self)
                                         self->to_TerminateApp();
                                 });
}

bool TQXMForm::freeze_Rooms()
{
    // While the box is read no move may look as if it went out: every room (tabs and full-screen
    // windows) takes no more input and its clocks stop where they stood, and a move the server
    // never confirmed is taken off the board.
    bool unsent = false;
    for (QWidget *w : QApplication::allWidgets()) {
        auto *f = dynamic_cast<TTenroFrameInterface *>(w);
        if (!f)
            continue;
        for (QTimer *t : f->findChildren<QTimer *>())
            t->stop();
        f->setEnabled(false);
        unsent = f->take_BackUnconfirmed() || unsent;
    }
    return unsent;
}

QString TQXMForm::get_ConnAddrNote() const
{
    if (m_ConnAddr.isEmpty() || !LANG_DIC)
        return QString();
    return LANG_DIC->get_String(QStringLiteral("ERR_CONNECT_ADDR")).replace(QLatin1String("%1%"), m_ConnAddr);
}

void TQXMForm::Client_SocketError(QTcpSocket *skt, QAbstractSocket::SocketError err)
{
    // A closed link is reported by the disconnect handler; our own closes raise no error.
    if (err == QAbstractSocket::RemoteHostClosedError || Is_ToReLogin || m_ConnErrEnded)
        return;
    qCWarning(lcShell) << "connection to" << m_ConnAddr << "failed:" << (skt ? skt->errorString() : QString());
    do_SysWaitDlg_Close(false);
    if (SrvLst_Login.get_ServerCount() > 1) {
        // Another server can be chosen on the login frame.
        if (Panel_FrameLogin->isVisible()) {
            Panel_FrameLogin->setEnabled(true);
            Panel_SPF_ContBase->setEnabled(true);
            Q_EMIT sig_LoginSvLstEnable(true);
        }
        if (!Is_ToLogOut && LANG_DIC) {
            const QString addr = get_ConnAddrNote();
            Show_KZFMsgDlg(LANG_DIC->get_String(QStringLiteral("ERR_CONNECT"))
                           + (addr.isEmpty() ? QString() : QLatin1Char('\n') + addr));
        }
        return;
    }
    end_WithConnErr();
}
