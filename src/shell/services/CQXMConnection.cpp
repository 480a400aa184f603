// Connection, login and server transfer: the port query on the query socket, the login on the
// main socket, the login results, moves to other servers and the end of a lost connection.
#include "CQXMConnection.h"
#include "CQXMForm.h"
#include "CQXMLessonDesk.h"
#include "CKZCChsTrsBean.h"
#include "CQXMWalletDesk.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZHotKeySetting.h"
#include "CKZUsMailMng.h"
#include "CQXMMailDesk.h"
#include "CQXMHallDesk.h"
#include "CQXMClubDesk.h"
#include "CRoomQuestions.h"
#include "CShellLog.h"
#include "CTenroFailBox.h"
#include "CTenroFrameInterface.h"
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
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
bool is_Port(int port)
{
    return port > 0 && port <= 65535;
}
} // namespace

void TQXMConnection::init_Parts()
{
    m_F.Timer_LgnWait = new QTimer(&m_F);
    m_F.Timer_LgnWait->setSingleShot(true);
    QObject::connect(m_F.Timer_LgnWait, &QTimer::timeout, &m_F, [this] { on_LgnWaitOver(); });

    QObject::connect(m_F.Client_Skt_Main, &QTcpSocket::connected, &m_F, [this] { Client_SocketConnect(); });
    QObject::connect(m_F.Client_Skt_Main, &QTcpSocket::disconnected, &m_F, [this] { dts_AbnormalDisConnect(); });
    QObject::connect(m_F.Client_Skt_Query, &QTcpSocket::connected, &m_F, [this] { Client_Skt_QryConnect(); });
    QObject::connect(m_F.Client_Skt_Query, &QTcpSocket::disconnected, &m_F, [this] {
        // Closed by the server before it told the normal port: the login cannot go on.
        if (m_QryAwaitPort && !m_F.Is_ToReLogin)
            Client_SocketError(m_F.Client_Skt_Query, QAbstractSocket::ConnectionRefusedError);
    });
    for (QTcpSocket *s : {m_F.Client_Skt_Main, m_F.Client_Skt_Query})
        QObject::connect(s, &QTcpSocket::errorOccurred, &m_F,
                         [this, s](QAbstractSocket::SocketError e) { Client_SocketError(s, e); });

    QObject::connect(&m_F, &TQXMForm::sig_AbnormalDisConnect, &m_F, [this] { dts_AbnormalDisConnect(); });
}

void TQXMConnection::wire_LoginFlow()
{
    // Once: a second wiring would start every login twice.
    if (m_FlowWired)
        return;
    m_FlowWired = true;
    QObject::connect(&m_F, &TQXMForm::sig_LoginStart, &m_F, [this](int n) { do_LoginStart(n); });
    QObject::connect(&m_F, &TQXMForm::sig_TransUsidToLoginAbNormal, &m_F, [this] { do_TransUsid_ToLogin_AbNormal(); });
}

void TQXMConnection::ini_LoginRes()
{
    // The resources keep their copy of the dictionary: the list empties the one it reads.
    QStringList servDic = m_F.RES_MIX->ServDic_List;
    m_F.SrvLst_Login = TTenroServerListDic(servDic, m_F.PT_GM_TYPE);
    if (!m_F.CNTRULE_DIC) {
        // The list serves the table alone: it is dropped once read.
        m_F.CNTRULE_DIC = std::make_unique<TKZQXContestDftRuleObj>(&m_F.RES_MIX->SysDftRuleDic_List);
        m_F.RES_MIX->SysDftRuleDic_List.clear();
    }
    tenroCtx().CNTRULE_DIC = m_F.CNTRULE_DIC.get();
    if (!qxCntEnv().CNTRULE_DIC)
        qxCntEnv().CNTRULE_DIC = m_F.CNTRULE_DIC.get();
    if (!m_F.DftTmMng_QXCsmCnt)
        m_F.DftTmMng_QXCsmCnt = std::make_unique<TKZQXCsmCntDftTmSet>();
}

void TQXMConnection::do_LoginStart(int)
{
    if (m_F.SrvLst_Login.get_ServerCount() == 0) {
        // The dictionary lists no server of this game kind: the program files are incomplete.
        m_F.Is_TerminaForm = true;
        m_F.m_Boxes.close_Wait(false);
        TTenroFailBox::show_FileBad();
        m_F.to_TerminateApp();
        return;
    }
    if (m_F.SrvLst_Login.get_ServerCount() < 2)
        optLogin_Rdy();
}

// ---- preparing a login ------------------------------------------------------------------

void TQXMConnection::optLogin_Rdy()
{
    optLogin_Rdy(int32_t(3));
}

void TQXMConnection::optLogin_Rdy(int32_t lgmark)
{
    m_F.sctlgn_mark = lgmark >= 1 && lgmark <= 3 ? lgmark : 3;
    do_LoginTo(m_F.SrvLst_Login.get_ServerCount() > 0 ? 0 : -1);
}

void TQXMConnection::optLogin_Rdy(const QString &svid)
{
    m_F.sctlgn_mark = 3;
    do_LoginTo(m_F.SrvLst_Login.get_LoginIndex(svid));
}

void TQXMConnection::do_LoginTo(int idx)
{
    m_FullSrvs.clear();
    m_F.Is_ToReLogin = true;
    close_Sockets();
    // Bytes left from an earlier connection must not be read as the start of the new one.
    reset_Framers();
    m_F.Is_ToReLogin = false;
    if (idx < 0)
        return;
    m_F.SrvLst_Login.Server_Index = idx;
    m_F.SrvLst_Login.SrvRount_Index = 0;
    open_QuerySocket();
}

void TQXMConnection::open_QuerySocket()
{
    const SrvRount_Info *r = m_F.SrvLst_Login.get_NowRoute();
    if (!r)
        return;
    m_F.Sv_UdpIp = r->SRount_IP;
    m_F.Sv_UdpPort = r->SRount_UdpPt;
    // A host name is resolved by the connection; its peer address then stands for the server.
    m_F.m_UdpSrvAddr = QHostAddress(r->SRount_IP);
    if (!is_Port(r->SRount_PORT_QY)) {
        Client_SocketError(m_F.Client_Skt_Query, QAbstractSocket::ConnectionRefusedError);
        return;
    }
    m_QryAwaitPort = true;
    m_ConnAddr = r->SRount_IP + QLatin1Char(':') + QString::number(r->SRount_PORT_QY);
    arm_LgnWait();
    m_F.Client_Skt_Query->connectToHost(r->SRount_IP, quint16(r->SRount_PORT_QY));
}

void TQXMConnection::fail_Login()
{
    // A silent server, or replies that did not read: the login has failed as a refused
    // connection does.
    qCWarning(lcShell) << "no usable login reply";
    m_F.Timer_LgnWait->stop();
    // Nothing late from that server may be read as the answer to a later login.
    m_F.Is_ToReLogin = true;
    close_Sockets();
    reset_Framers();
    m_F.Is_ToReLogin = false;
    Client_SocketError(m_F.Client_Skt_Main, QAbstractSocket::SocketTimeoutError);
}

void TQXMConnection::rec_Unread(int msghd)
{
    // While the login waits, nothing but its replies comes: one that does not read is the
    // awaited reply lost, and waiting longer only keeps the user waiting.
    if (m_F.Timer_LgnWait && m_F.Timer_LgnWait->isActive())
        on_LgnWaitOver();
    // A transfer waits among the session's other messages: only its own reply tells.
    if (msghd == 26 && m_TrsWait)
        trs_ReplyLost();
}

void TQXMConnection::on_LgnWaitOver()
{
    if (m_RgsWait)
        rgs_ReplyLost();
    else
        fail_Login();
}

int TQXMConnection::get_LgnWaitMs() const
{
    static const TKZPmtRuleVals dft;
    return m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->Vals.pmt_lgnwait : dft.pmt_lgnwait;
}

void TQXMConnection::arm_LgnWait()
{
    m_RgsWait = false;
    m_F.Timer_LgnWait->start(get_LgnWaitMs());
}

void TQXMConnection::close_Sockets()
{
    m_MainForLogin = false;
    m_F.Timer_LgnWait->stop();
    m_RgsWait = false;
    // No key comes on a closed link.
    if (std::exchange(m_TrsWait, false))
        m_F.m_Boxes.stop_WaitGuard(this);
    m_QryAwaitPort = false;
    // Whatever was just written (a logout, a port acknowledgement) goes out before the close.
    for (QTcpSocket *s : {m_F.Client_Skt_Main, m_F.Client_Skt_Query, m_F.Client_Skt_Extra}) {
        if (s->state() == QAbstractSocket::ConnectedState)
            s->flush();
        s->abort();
    }
}

void TQXMConnection::reset_Framers()
{
    for (TTenroNetRecvUtils *fr : {m_F.NetTrans_Util, m_F.NetTrans_Sckt_Ext})
        if (fr)
            fr->reSet_NetMsgQuene();
}

// ---- port query and login ------------------------------------------------------------------

void TQXMConnection::Client_Skt_QryConnect()
{
    if (m_F.m_UdpSrvAddr.isNull())
        m_F.m_UdpSrvAddr = m_F.Client_Skt_Query->peerAddress();
    TTENRONETTransActionRoot::do_SendTrs(130, QStringList());
}

void TQXMConnection::optLogin_RecNmPort(int nmport)
{
    m_QryAwaitPort = false;
    TTENRONETTransActionRoot::do_SendTrs(131, QStringList());
    const SrvRount_Info *r = m_F.SrvLst_Login.get_NowRoute();
    if (!r)
        return;
    if (m_F.Client_Skt_Main->state() != QAbstractSocket::UnconnectedState) {
        const bool was = m_F.Is_ToReLogin;
        m_F.Is_ToReLogin = true;
        m_F.Client_Skt_Main->abort();
        m_F.Is_ToReLogin = was;
    }
    if (m_F.Client_Skt_Query->state() == QAbstractSocket::ConnectedState)
        m_F.Client_Skt_Query->flush();
    m_F.Client_Skt_Query->abort();
    // The main connection starts its own stream.
    reset_Framers();
    if (!is_Port(nmport)) {
        Client_SocketError(m_F.Client_Skt_Main, QAbstractSocket::ConnectionRefusedError);
        return;
    }
    m_MainForLogin = true;
    m_ConnAddr = r->SRount_IP + QLatin1Char(':') + QString::number(nmport);
    arm_LgnWait();
    m_F.Client_Skt_Main->connectToHost(r->SRount_IP, quint16(nmport));
}

void TQXMConnection::optLogin_RecExPortReCnt()
{
    // The extended connection's switch is a constant that is off: the notice changes nothing.
}

void TQXMConnection::Client_SocketConnect()
{
    if (m_F.m_UdpSrvAddr.isNull())
        m_F.m_UdpSrvAddr = m_F.Client_Skt_Main->peerAddress();
    // Only a connection the login opened carries a login.
    if (!m_MainForLogin)
        return;
    m_MainForLogin = false;
    dotrs_Login();
}

void TQXMConnection::dotrs_Login()
{
    m_F.sctlgn_mark = 3;
    m_F.us_sys_hardid.clear();
    m_F.us_sys_idmark = QStringLiteral("brelk");
    m_F.us_sys_usid = m_F.PT_GM_USID;
    m_F.us_sys_uspwd = m_F.USER_INFO ? m_F.USER_INFO->user_pwd : m_F.PT_GM_PWD;
    TTENRONETTransActionRoot::do_SendTrs(
        1001, {m_F.PT_GM_USID, m_F.PT_GM_USKEY, TTENRONETUtils::crt_SERBooleanStrPmt(NET_LAUNCH_FLAG)});
}

void TQXMConnection::dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &)
{
    m_F.Timer_LgnWait->stop();
    m_RgsWait = false;
    m_F.Panel_FrameLogin->setEnabled(true);
    // The reply may come before loader phase A made the user record: it is made here then.
    if (!m_F.USER_INFO) {
        m_F.USER_INFO = std::make_unique<TTenroUserInfo>();
        tenroCtx().USER_INFO = m_F.USER_INFO.get();
    }
    m_F.USER_INFO->user_id = m_F.PT_GM_USID;
    m_F.USER_INFO->user_pwd = m_F.PT_GM_PWD;

    switch (CKZLoginRules::get_LoginRstAct(lgrst)) {
    case TKZLoginRstAct::FirstOk: dotrs_LogFstOk(extport); break;
    case TKZLoginRstAct::NextSrv: optLogin_NextSrv(rstpmt); break;
    case TKZLoginRstAct::RgsIf1:
    case TKZLoginRstAct::RgsIf2:
        m_F.show();
        Show_LoginFrame();
        dts_Rec_SpUsRgsIf(lgrst == 3004 ? 1 : 2);
        break;
    case TKZLoginRstAct::ChatBan: {
        m_F.show();
        const qint64 dwct = qint64(rstpmt) + 5;
        m_F.fbtmsg_dwct = int32_t(std::clamp<qint64>(dwct, 0, std::numeric_limits<int32_t>::max()));
        m_F.Tm_ChkPmtMsg->start();
        m_F.m_Mod.set_CanChatAll(false, false);
        // The login is valid: the hall and its keep-alive come up as after any other success.
        dotrs_LogFstOk(extport);
        break;
    }
    case TKZLoginRstAct::Kicked:
    case TKZLoginRstAct::Refused:
        m_F.m_Boxes.close_Wait(false);
        TTenroFailBox::show_Warn(CKZLoginRules::get_LoginFailText(m_F.LANG_DIC.get(), lgrst, rstpmt));
        dotrs_LoginFail();
        break;
    }
}

void TQXMConnection::dotrs_LoginFail()
{
    m_F.Is_TerminaForm = true;
    m_F.m_Boxes.close_Wait(false);
    m_F.m_KeepAlive.stop_SessionTimers();
    m_F.to_TerminateApp();
}

void TQXMConnection::dotrs_LogFstOk(int)
{
    // Every login comes here, the first, the one after a server change and the one after going
    // back to the login: the game flags and attention marks start afresh. Rooms dropped on the way
    // were never left, so nothing else clears what they had set.
    m_F.m_Session.reset_GameFlags();
    m_F.m_Tools.reset_Atten();
    if (TQXMClubDesk *clubs = m_F.club_Desk())
        clubs->reset_GrpClrIfReq();
    // Chat everywhere unless this login's ban runs (its countdown started with the reply); a
    // moderator takes calls again.
    m_F.m_Mod.set_CanChatAll(!m_F.Tm_ChkPmtMsg->isActive(), false);
    if (m_F.m_HallDesk)
        m_F.m_HallDesk->reset_Login();
    if (TQXMClubDesk *club = m_F.club_Desk())
        club->reset_LoginClub();
    // A new hall for every login, in place before the lists that follow the answer.
    m_F.crt_FrameHall();
    // An end asked for while loading stands: the loader's last step ends the client with the
    // logout.
    if (!m_F.m_Terminated && !m_F.m_CloseAfterLoad)
        m_F.Is_TerminaForm = false;
    m_F.Is_ToTrsSrv = false;
    m_F.m_KeepAlive.dotrs_PreCntSvByUdp();
    // The extended connection would take the extra port here; it is switched off.
    if (m_F.get_IsLoadRes_B()) {
        finish_LogFstOk();
        return;
    }
    // The hall needs the per-login objects of loader phase B. What the server sends meanwhile waits
    // for them too, in order: the end of the initial data would come before the hall, a contest
    // pairing would make its room before the pictures are loaded.
    if (m_LogFstOkPending)
        return;
    m_LogFstOkPending = true;
    QPointer<TTenroNetRecvUtils> framer = m_F.NetTrans_Util;
    if (framer)
        framer->set_Held(true);
    QObject::connect(
        &m_F, &TQXMForm::sig_LoadFinished, &m_F,
        [this, framer](bool ok) {
            m_LogFstOkPending = false;
            if (!ok)
                return;
            finish_LogFstOk();
            // Handed on at once: the hall has its lists before the user's first click.
            if (framer) {
                framer->set_Held(false);
                framer->opt_NetMsgQueue();
            }
        },
        Qt::SingleShotConnection);
}

void TQXMConnection::finish_LogFstOk()
{
    // The hot key of the settings, once per run.
    if (m_F.KZHotKey_Obj && !m_F.KZHotKey_Obj->hky_issetted)
        m_F.m_Settings.rgs_HotKeyFromSetting();
    Show_Hall();
    m_F.lock_Hall(true);
    m_F.m_Boxes.show_Wait(m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("MSG_WSSVUDPINFO")) : QString(), true);
}

void TQXMConnection::dotrs_LogOut()
{
    if (m_F.Client_Skt_Main->state() != QAbstractSocket::ConnectedState)
        return;
    TTENRONTAct_Login::do_LogOut();
    m_F.Client_Skt_Main->flush();
}

// ---- end of the initial data -----------------------------------------------------------------

void TQXMConnection::dts_RecLoginSussOver()
{
    // Never before the hall is up: the messages after the login's answer wait for the loading.
    dotrs_RecInfoOver(true);
    m_F.Timer_CntRmCheck->start(5000);
}

void TQXMConnection::dotrs_RecInfoOver(bool isclosedlg)
{
    if (m_F.Panel_FrameLogin->isVisible()) {
        m_F.KeepAlive->Timer_NMNetDisct.stop();
        Show_Hall();
        m_F.lock_Hall(true);
    }
    if (!isclosedlg)
        return;
    m_F.m_Boxes.close_Wait(false);
    // The hall, the zone, the mailbox and the props list take it from here.
    Q_EMIT m_F.sig_LoginInfoOver();
    if (m_F.m_MailDesk)
        m_F.m_MailDesk->mail_Model()->set_SelfMailUser();
    if (TKZGnrlTrsBean *b = gnrlTrsBean())
        b->dSnd_Sts_SysAllLst(1);
    TQXMWalletDesk::dts_QXMny_ReqSelfHold();
    m_F.lock_Hall(false);
    m_F.Panel_SPF_ContBase->setEnabled(true);

    static const TKZPmtRuleVals dft;
    const TKZPmtRuleVals &pt = m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->Vals : dft;
    m_F.Self_FullTmCt = 0;
    // A period of 0 would report without pause.
    m_F.Tm_FulTmRwd->setInterval(qMax(pt.pmt_ftmrwd, TKZNetKeepAlive::MIN_INTERVAL_MS));
    m_F.Tm_FulTmRwd->start();
    m_F.Timer_RwdRm_DwCt->stop();
    m_F.EntRwdRm_DwCt = pt.pmt_etipt;
    m_F.Timer_RwdRm_DwCt->start();

    m_F.update_FormCaption();
    m_F.m_Session.req_ServerCounts();
}

// ---- moving between servers --------------------------------------------------------------------

void TQXMConnection::optLogin_NextSrv(int newsvid)
{
    const TTenroServerInfo *old = m_F.SrvLst_Login.get_NowServer();
    const QString oldname = old ? old->Server_Name : QString();
    m_FullSrvs.push_back(m_F.SrvLst_Login.Server_Index);
    const int idx = m_F.SrvLst_Login.get_NextIndex(QString::number(newsvid), m_FullSrvs);
    if (idx < 0) {
        // Every server is full: asking them round again would never end.
        m_F.m_Boxes.close_Wait(false);
        TTenroFailBox::show_Warn(CKZLoginRules::get_LoginFailText(m_F.LANG_DIC.get(), 3011, newsvid));
        dotrs_LoginFail();
        return;
    }
    m_F.Is_ToReLogin = true;
    close_Sockets();
    reset_Framers();
    m_F.SrvLst_Login.Server_Index = idx;
    m_F.SrvLst_Login.SrvRount_Index = 0;
    const QString text = (m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("MSG_LOGIN_SRVOF")) : QString())
                             .replace(QStringLiteral("%1%"), oldname)
                             .replace(QStringLiteral("%2%"), m_F.SrvLst_Login.get_ServerAt(idx)->Server_Name);
    const bool waitShown = m_F.SW_DLG && m_F.SW_DLG->isVisible();
    if (waitShown)
        m_F.SW_DLG->hide();
    m_F.m_Boxes.show_Msg(text);
    if (waitShown && m_F.SW_DLG)
        m_F.SW_DLG->show();
    m_F.Is_ToReLogin = false;
    open_QuerySocket();
}

void TQXMConnection::dts_DSnd_TrsSvKey(const QString &servid)
{
    const int idx = m_F.SrvLst_Login.get_ServerIndex(servid);
    if (idx < 0 || idx == m_F.SrvLst_Login.Server_Index)
        return;
    if (!to_LeaveAllRooms(false))
        return;
    TTENRONETTransActionRoot::do_SendTrs(105, {servid});
    m_F.m_Boxes.show_Wait(true);
    // Heartbeats keep the link alive: only a time limit ends a wait for a key that never comes.
    m_TrsWait = true;
    m_TrsLate = false;
    m_F.m_Boxes.guard_Wait(this, get_LgnWaitMs(), [this] { trs_ReplyLost(); });
}

void TQXMConnection::trs_ReplyLost()
{
    qCWarning(lcShell) << "no usable answer to the server transfer";
    m_TrsWait = false;
    m_TrsLate = true;
    m_F.m_Boxes.stop_WaitGuard(this);
    m_F.m_Boxes.close_Wait(true);
    m_F.m_Boxes.show_Msg(m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("USGP_MNY_OPEFAIL")) : QString());
}

void TQXMConnection::dts_DRec_TrsSvKey(int retcd, const QString &servid, const QString &vkey)
{
    // The rooms were left for this transfer; after the wait was given up the user may be in
    // others, which a late key must not close.
    if (std::exchange(m_TrsLate, false))
        return;
    m_TrsWait = false;
    m_F.m_Boxes.stop_WaitGuard(this);
    if (retcd != 0) {
        m_F.m_Boxes.show_Msg(m_F.get_ErrorResultString(retcd));
        // The client stays on its server: the hall locked for the request is usable again.
        m_F.m_Boxes.close_Wait(true);
        return;
    }
    const int idx = m_F.SrvLst_Login.get_ServerIndex(servid);
    if (idx >= 0 && idx == m_F.SrvLst_Login.Server_Index) {
        m_F.m_Boxes.close_Wait(true);
        return;
    }
    if (idx < 0) {
        end_WithConnErr();
        return;
    }
    m_F.PT_GM_USKEY = vkey;
    dotrs_LogOut();
    if (!m_F.is_WaitDlgShown())
        m_F.m_Boxes.show_Wait(true);
    m_F.Is_ToReLogin = true;
    leave_Server();
    m_F.doFree_MainRes();
    m_F.doIni_MainRes_Sct();
    m_F.Is_ToReLogin = false;
    m_F.Is_ToTrsSrv = true;
    m_F.SrvLst_Login.Server_Index = idx;
    optLogin_Rdy(servid);
}

void TQXMConnection::leave_Server()
{
    close_Sockets();
    m_F.m_KeepAlive.stop_SessionTimers();
    reset_Framers();
}

void TQXMConnection::do_TransUsid_ToLogin_AbNormal()
{
    m_F.m_Tabs.drop_All();
    dotrs_LogOut();
    m_F.doFree_MainRes();
    m_F.Is_ToReLogin = true;
    leave_Server();
    Show_LoginFrame();
    // The user logs in again from here: without the list (one server or several) he could not.
    m_F.m_HallDlgs.show_ServerChoice();
    m_F.Is_ToReLogin = false;
}

void TQXMConnection::do_TransUsid_ToLogin()
{
    if (!to_LeaveAllRooms(false))
        return;
    do_TransUsid_ToLogin_AbNormal();
}

void TQXMConnection::do_TransServer(const QString &newsvid)
{
    const int idx = m_F.SrvLst_Login.get_ServerIndex(newsvid);
    if (idx < 0 || idx == m_F.SrvLst_Login.Server_Index)
        return;
    if (!to_LeaveAllRooms(false))
        return;
    dotrs_LogOut();
    m_F.doFree_MainRes();
    m_F.Is_ToReLogin = true;
    leave_Server();
    Show_LoginFrame();
    m_F.Panel_FrameLogin->setEnabled(false);
    m_F.Is_ToTrsSrv = true;
    m_FullSrvs.clear();
    m_F.SrvLst_Login.Server_Index = idx;
    m_F.SrvLst_Login.SrvRount_Index = 0;
    m_F.m_Boxes.show_Wait(true);
    m_F.Is_ToReLogin = false;
    open_QuerySocket();
}

bool TQXMConnection::to_LeaveAllRooms(bool force)
{
    // Leaving a game in play loses it: the user says so first (the box's count-down refuses).
    TTenroTrsBean *go = goTrsBean();
    const bool ccplaying = m_F.cchsTrsBean() && m_F.cchsTrsBean()->is_HaveGmRoomPlaying();
    if (!force
        && ((go && go->is_HaveGmRoomPlaying()) || ccplaying || m_F.ichs_HaveGmRoomPlaying()
            || m_F.pd_HaveGmRoomPlaying())) {
        TKZBoxAsk a;
        a.kind = TKZBoxAsk::kMain;
        a.text = (m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("MSG_QTRMINGMING")) : QString())
                 + QStringLiteral("  ")
                 + (m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("MSG_ACQSURE")) : QString());
        a.title = a.text;
        if (m_F.ask(a) != 1)
            return false;
    }
    if (m_F.m_LessonDesk && !m_F.m_LessonDesk->exit_LecturesQry(force))
        return false;
    // Contest games still running are resigned before their rooms go.
    if (m_F.cchsTrsBean())
        m_F.cchsTrsBean()->do_AllCntGmSurrender();
    m_F.m_Tabs.drop_All();
    // The contest rooms held in full-screen windows are rooms too.
    if (m_F.CtGmDlg_List)
        for (TDlgCtGmFullScrInterface *dlg : m_F.CtGmDlg_List->get_AllDlgs())
            m_F.CtGmDlg_List->del_Dlg(dlg->get_RoomNum());
    return true;
}

// ---- layouts -----------------------------------------------------------------------------

void TQXMConnection::Show_Hall()
{
    m_F.KeepAlive->Show_Hall();
    m_F.Panel_FrameLogin->hide();
    m_F.PageControl_Main->show();
    m_F.Panel_RightTools->show();
    m_F.m_Tools.reDraw_RightTools();
    // A room opened while the hall was still loading (a contest game that began at once) stays
    // in front.
    if (m_F.USBE_PAGE_DFTIDX >= 0 && m_F.USBE_PAGE_DFTIDX < m_F.PageControl_Main->count()
        && m_F.PageControl_Main->currentIndex() < 2)
        m_F.PageControl_Main->setCurrentIndex(m_F.USBE_PAGE_DFTIDX);
    if (!m_F.isVisible())
        m_F.show();
    Q_EMIT m_F.sig_ShowHall();
}

void TQXMConnection::Show_LoginFrame()
{
    m_F.PageControl_Main->hide();
    m_F.Panel_RightTools->hide();
    m_F.Panel_FrameLogin->show();
    Q_EMIT m_F.sig_ShowLoginFrame();
}

// ---- what the login frame and the moderation take over ------------------------------------------

void TQXMConnection::dts_Rec_SpUsRgsIf(int mode)
{
    m_F.m_Boxes.close_Wait(false);
    m_F.Panel_SPF_ContBase->setEnabled(true);
    Q_EMIT m_F.sig_LoginFrameRgsIf(mode);
}

void TQXMConnection::dts_SentSpUsRgsIf()
{
    arm_LgnWait();
    m_RgsWait = true;
}

void TQXMConnection::rgs_ReplyLost()
{
    qCWarning(lcShell) << "no usable answer to the registration";
    m_F.Timer_LgnWait->stop();
    m_RgsWait = false;
    // The inputs come back for another try.
    Q_EMIT m_F.sig_LoginFrameRgsErr(0);
    m_F.m_Boxes.show_Msg(m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("ERR_CONNECT")) : QString());
}

void TQXMConnection::dts_Rec_SpUsRgsIf_Err(int code)
{
    if (m_RgsWait) {
        m_F.Timer_LgnWait->stop();
        m_RgsWait = false;
    }
    if (code == 0)
        return;
    m_F.m_Boxes.show_Msg(m_F.get_ErrorResultString(code));
    Q_EMIT m_F.sig_LoginFrameRgsErr(code);
}

// ---- connection loss and errors -------------------------------------------------------------------

void TQXMConnection::dts_AbnormalDisConnect()
{
    if (m_F.Is_ToReLogin || m_F.Is_ToLogOut)
        return;
    end_WithConnErr();
}

void TQXMConnection::end_WithConnErr()
{
    // One loss is reported once, however many sockets and timers notice it.
    if (m_F.m_ConnErrEnded)
        return;
    m_F.m_ConnErrEnded = true;
    m_F.Is_TerminaForm = true;
    m_F.Timer_LgnWait->stop();
    m_F.m_Boxes.close_Wait(false);
    m_F.m_KeepAlive.stop_SessionTimers();
    // The client ends once the box is read; the window stays up meanwhile and a close request
    // to it ends the client at once. Nothing runs on meanwhile: links are closed.
    m_F.Is_ToReLogin = true;
    close_Sockets();
    if (m_F.Is_ToLogOut) {
        m_F.to_TerminateApp();
        return;
    }
    QString detail = get_ConnAddrNote();
    if (freeze_Rooms() && m_F.LANG_DIC)
        detail += (detail.isEmpty() ? QString() : QStringLiteral("\n"))
                  + m_F.LANG_DIC->get_String(QStringLiteral("MSG_MOVENOTSENT"));
    TTenroFailBox::show_WarnThen(m_F.LANG_DIC ? m_F.LANG_DIC->get_String(QStringLiteral("ERR_CONNECT")) : QString(),
                                 detail, [self = QPointer<TQXMForm>(&m_F)] {
                                     if (self)
                                         self->to_TerminateApp();
                                 });
}

bool TQXMConnection::freeze_Rooms()
{
    // While the box is read no move may look as if it went out: every room (tabs and full-screen
    // windows) takes no more input and its clocks stop where they stood, and a move the server
    // never confirmed is taken off the board. The questions open go unanswered: their answers would
    // run on a frozen room.
    TRoomQuestions::link_LostEverywhere();
    m_F.m_Boxes.close_Questions();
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

QString TQXMConnection::get_ConnAddrNote() const
{
    if (m_ConnAddr.isEmpty() || !m_F.LANG_DIC)
        return QString();
    return m_F.LANG_DIC->get_String(QStringLiteral("ERR_CONNECT_ADDR")).replace(QLatin1String("%1%"), m_ConnAddr);
}

void TQXMConnection::Client_SocketError(QTcpSocket *skt, QAbstractSocket::SocketError err)
{
    // A closed link is reported by the disconnect handler; our own closes raise no error.
    if (err == QAbstractSocket::RemoteHostClosedError || m_F.Is_ToReLogin || m_F.m_ConnErrEnded)
        return;
    qCWarning(lcShell) << "connection to" << m_ConnAddr << "failed:" << (skt ? skt->errorString() : QString());
    m_F.m_Boxes.close_Wait(false);
    if (m_F.SrvLst_Login.get_ServerCount() > 1) {
        // Another server can be chosen on the login frame.
        if (m_F.Panel_FrameLogin->isVisible()) {
            m_F.Panel_FrameLogin->setEnabled(true);
            m_F.Panel_SPF_ContBase->setEnabled(true);
            Q_EMIT m_F.sig_LoginSvLstEnable(true);
        }
        if (!m_F.Is_ToLogOut && m_F.LANG_DIC) {
            const QString addr = get_ConnAddrNote();
            m_F.m_Boxes.show_Msg(m_F.LANG_DIC->get_String(QStringLiteral("ERR_CONNECT"))
                                 + (addr.isEmpty() ? QString() : QLatin1Char('\n') + addr));
        }
        return;
    }
    end_WithConnErr();
}
