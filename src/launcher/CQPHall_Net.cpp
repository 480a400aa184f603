// The hall link of the hall window: connection on demand, replies, heartbeat.
#include "CQPHall.h"
#include "CDlgPtLoginNw.h"
#include "CDlgUsDUpIf.h"
#include "CHallSetDic.h"
#include "CKZQPGnrlTrsBean.h"
#include "CLauncherLog.h"
#include "CQPResourceMIX.h"
#include "CTENROQPLangDic.h"
#include "CTenroServerListDic.h"
#include "IQPUsActStore.h"

#include "CSharedLog.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroNetModule.h"
#include "CTenroNetRecvUtils.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <utility>

ITenroTcpLink &TQPHall::hall_Link()
{
    if (!m_link) {
        ITenroTcpLink::Events ev;
        ev.connected = [this] { Client_SocketConnect(); };
        ev.readyRead = [this] { Client_SocketRead(); };
        // A closing by the peer comes as a disconnection.
        ev.disconnected = [this] { Client_SocketDisconnect(); };
        ev.failed = [this] {
            m_connecting = false;
            do_Socket_ConnectErr();
        };
        m_link = TTenroNetModule::net().make_TcpLink(this, std::move(ev));
    }
    return *m_link;
}

INetOut *TQPHall::get_HallOut()
{
    return &hall_Link();
}

void TQPHall::net_SendMsg(const QByteArray &frame)
{
    hall_Link().net_SendMsg(frame);
}

void TQPHall::Pre_net_SendMsg()
{
    if (hall_Link().is_Connected())
        TrsBean->do_SendTrsMsg();
    else
        do_Socket_Connect();
}

void TQPHall::do_Socket_Connect()
{
    when_AllResOk([this] {
        // A connection under way sends the newest pending request when it is made.
        if (m_connecting)
            return;
        hall_Link().abort();
        NetTrans_Util->reSet_NetMsgQuene();
        if (SERVLIST_DIC->Srv_Hall_IP.isEmpty() || SERVLIST_DIC->Srv_Hall_PORT <= 0) {
            QTimer::singleShot(0, this, &TQPHall::do_Socket_ConnectErr);
            return;
        }
        m_connecting = true;
        hall_Link().connect_ToHost(SERVLIST_DIC->Srv_Hall_IP, quint16(SERVLIST_DIC->Srv_Hall_PORT));
    });
}

void TQPHall::Client_SocketConnect()
{
    m_connecting = false;
    TrsBean->do_SendTrsMsg();
}

void TQPHall::Client_SocketRead()
{
    try {
        NetTrans_Util->trs_NetReceive(hall_Link().read_All());
    } catch (...) {
        qCWarning(lcLauncher) << "reading the hall connection failed:" << tenro_ErrWhat();
    }
}

void TQPHall::Client_SocketDisconnect()
{
    m_connecting = false;
    // Closed before the awaited reply: nothing more will come for it.
    if (m_await == QPSTS_LOGIN || m_await == QPSTS_REGS || m_await == QPSTS_UPIF) {
        NetTrans_Util->opt_NetMsgQueue();
        if (m_await != 0) {
            on_ReplyLost("the hall closed the link");
            return;
        }
    }
    if (dlg_usupif && dlg_usupif->isVisible()) {
        // The profile cannot be sent any more: back to the login dialog.
        NetTrans_Util->opt_NetMsgQueue();
        Sts_Now = QPSTS_LOGIN;
        do_Socket_ConnectErr();
        return;
    }
    if (Sts_Now == QPSTS_LOGGED && NetTrans_Util->get_HeldBytes() > 0) {
        // Closed in the middle of a message: something the server sent is lost, so the session
        // cannot be trusted to go on as if nothing happened.
        qCWarning(lcLauncher) << "the hall closed the link in the middle of a message";
        NetTrans_Util->opt_NetMsgQueue();
        do_Socket_ConnectErr();
        return;
    }
    // Messages the peer sent before closing are still handed on; then the buffer starts empty
    // and the next request reconnects.
    NetTrans_Util->opt_NetMsgQueue();
    NetTrans_Util->reSet_NetMsgQuene();
}

void TQPHall::do_Socket_ConnectErr()
{
    Tm_HrtBeart->stop();
    Tm_LgnWait->stop();
    m_connecting = false;
    m_await = 0;
    // Replies asked for on the lost link will not come.
    m_keyAsked.clear();
    if (Sts_Now == QPSTS_LOGOUT) {
        to_TerminateApp(true);
        return;
    }
    Sts_Now = QPSTS_LOGIN;
    NetTrans_Util->reSet_NetMsgQuene();
    doShow_LoginDlg(false);
    // One lost link may be reported on two paths (a broken stream and the link's own close): its
    // note is shown once.
    if (m_ConnNotePending)
        return;
    m_ConnNotePending = true;
    // The address tried is the first clue when the network is fine: the log and the box name it.
    const QString addr = SERVLIST_DIC->Srv_Hall_IP + QLatin1Char(':') + QString::number(SERVLIST_DIC->Srv_Hall_PORT);
    qCWarning(lcLauncher) << "no connection to the hall server at" << addr
                          << (m_link ? m_link->error_String() : QString());
    const QString note = tenroText("ERR_CONNECT") + QLatin1Char('\n')
                         + tenroText("ERR_CONNECT_ADDR").replace(QLatin1String("%1%"), addr);
    // The note is shown after the socket's signal has returned.
    QPointer<TDlgPtLoginNw> dlg = dlg_dlogin;
    QTimer::singleShot(0, this, [this, dlg, note] {
        m_ConnNotePending = false;
        if (dlg)
            dlg->doShowDlg_Note(note);
    });
}

void TQPHall::opt_netcommand(TTENRONETSERMessage &msg)
{
    TKZQPTransActionRoot::do_ReceiveTrs(msg);
}

void TQPHall::Tm_HrtBeartTimer()
{
    TrsBean->dSnd_SessKey(UserInfo_Self.us_id, UserInfo_Self.us_sekey);
}

void TQPHall::set_StsNow(int32_t sts)
{
    Sts_Now = sts;
    m_await = sts;
    // The dialog waits with its controls off: a reply that never comes must not keep them so.
    if (sts == QPSTS_LOGIN || sts == QPSTS_REGS || sts == QPSTS_UPIF)
        Tm_LgnWait->start(lgn_WaitMs);
    else
        Tm_LgnWait->stop();
}

bool TQPHall::take_Await(int32_t sts)
{
    if (m_await != sts)
        return false;
    m_await = 0;
    Tm_LgnWait->stop();
    return true;
}

void TQPHall::doNtRec_Unreadable()
{
    if (m_await == QPSTS_LOGIN || m_await == QPSTS_REGS || m_await == QPSTS_UPIF)
        on_ReplyLost("the reply did not read");
}

void TQPHall::on_ReplyLost(const char *why)
{
    qCWarning(lcLauncher) << "no reply to the hall request:" << why;
    m_await = 0;
    Tm_LgnWait->stop();
    // Whatever else the link brings cannot be trusted.
    hall_Link().abort();
    do_Socket_ConnectErr();
}

void TQPHall::doNtRec_DLogin(int32_t retcode, const QString &usid, const QString &usnk, const QString &usskey,
                             const QString &usfcid, const std::vector<TSrvUsCtInfo> &svctlst)
{
    // A reply that no login waits for changes nothing.
    if (!dlg_dlogin || !take_Await(QPSTS_LOGIN))
        return;
    const bool svpwd = dlg_dlogin->CBx_SvPwd->isChecked();
    const bool atlgin = dlg_dlogin->CBx_AtDLgn->isChecked();
    if (retcode == 0) {
        Sts_Now = QPSTS_LOGGED;
        upif_Asked = false;
        const QString name = UserInfo_Self.us_lgmk == QLatin1String("alias") ? usnk : UserInfo_Self.us_id;
        USActSet_Mng->set_LstLoginAct(UserInfo_Self.us_lgmk, name, svpwd, UserInfo_Self.us_pwd);
        take_AutoLogin(atlgin);
        UserInfo_Self.us_id = usid;
        UserInfo_Self.us_nk = usnk;
        UserInfo_Self.us_fcid = usfcid;
        UserInfo_Self.us_sekey = usskey;
        GmCtIf_Dic.ini_allif(&svctlst);
        for (const TSrvUsCtInfo &c : GmCtIf_Dic.svct_list)
            SERVLIST_DIC->doUpd_SvUsCount(c.srv_id, c.srv_usct);
        doUpd_SelfInfo();
        Tm_HrtBeart->start(std::max(1, HallSet_Dic->hrt_tm));
        if (!RES_MIX->load_usgrplogos())
            qCWarning(lcLauncher) << "club logos:" << RES_MIX->res_err_str;
        if (dlg_usupif) {
            dlg_usupif->do_ClsDlgOk();
            dlg_usupif->hide();
        }
        // Its closing shows the hall.
        dlg_dlogin->cls_mk = 1;
        if (!dlg_dlogin->close())
            doShow_Hall();
        if (open_GmAfterLogin >= 0) {
            // As if the game's button were pressed once the hall shows.
            const int32_t gm = std::exchange(open_GmAfterLogin, -1);
            when_AllResOk([this, gm] { QTimer::singleShot(0, this, [this, gm] { do_ChkGm(gm); }); });
        }
        return;
    }
    if (retcode == 3012) {
        USActSet_Mng->set_LstLoginAct(QStringLiteral("alias"), usnk, svpwd, UserInfo_Self.us_pwd);
        take_AutoLogin(atlgin);
        doShow_UsUpifDlg(false, QString(), QString());
        return;
    }
    if (retcode == 3004) {
        doShow_UsUpifDlg(true, QString(), QString());
        return;
    }
    // An account in use elsewhere, or a server for managers only: the password was right, so the
    // login page says why instead of offering to find the password.
    if (retcode == 3001 || retcode == 3005) {
        doShow_LoginDlg(false);
        dlg_dlogin->doShow_DLgnNote(retcode == 3001 ? LANG_DIC->ERR_LOGINED : LANG_DIC->MNGS_NOLOGIN_NOMNG);
        return;
    }
    doShow_LoginDlg(false);
    dlg_dlogin->do_ShowPg_FdPwNt();
}

void TQPHall::doNtRec_SessKey(int32_t retcode, const QString &sekey, const std::vector<TSrvUsCtInfo> &svctlst)
{
    if (retcode != 0) {
        do_Socket_ConnectErr();
        return;
    }
    UserInfo_Self.us_sekey = sekey;
    GmCtIf_Dic.ini_allif(&svctlst);
}

void TQPHall::doNtRec_CGmKey(int32_t retcode, int32_t opmark, const QString &cgmkey)
{
    // Only the answer to a key asked for counts, once: one nobody asked for, or a second one,
    // neither starts a client nor ends the session.
    if (!m_keyAsked.remove(opmark)) {
        qCWarning(lcLauncher) << "an answer for game" << opmark << "that was not asked for, dropped:" << retcode;
        return;
    }
    if (retcode != 0) {
        do_Socket_ConnectErr();
        return;
    }
    do_OpenGm(opmark, cgmkey);
}

void TQPHall::doNtRec_DoRgs(int32_t retcode)
{
    if (!dlg_dlogin || !take_Await(QPSTS_REGS))
        return;
    const bool svpwd = dlg_dlogin->CBx_SvPwd->isChecked();
    const bool atlgin = dlg_dlogin->CBx_AtDLgn->isChecked();
    if (retcode == 0) {
        USActSet_Mng->set_LstLoginAct(QStringLiteral("alias"), UserInfo_Self.us_nk, svpwd, UserInfo_Self.us_pwd);
        take_AutoLogin(atlgin);
        doShow_UsUpifDlg(false, QString(), QString());
        return;
    }
    QString what;
    switch (retcode) {
    case 1: what = UserInfo_Self.us_id; break;
    case 2: what = UserInfo_Self.us_nk; break;
    case 3: what = UserInfo_Self.us_id + QStringLiteral(" ; ") + UserInfo_Self.us_nk; break;
    default: break;
    }
    const QString note =
        retcode >= 1 && retcode <= 3 ? tenroText("LGIN_MSG_BEUD").replace(QStringLiteral("%1%"), what) : QString();
    if (retcode == 2) {
        doShow_UsUpifDlg(true, UserInfo_Self.us_nk, note);
        return;
    }
    doShow_LoginDlg(false);
    dlg_dlogin->do_ShowRgsNtIf(note);
}

void TQPHall::doNtRec_SpUsUpIf(int32_t retcode)
{
    if (!dlg_usupif || !upif_Asked || !take_Await(QPSTS_UPIF))
        return;
    if (retcode == 0) {
        if (dlg_usupif->is_ndNk)
            UserInfo_Self.us_lgmk = QStringLiteral("alias");
        upif_Asked = false;
        dlg_usupif->do_ClsDlgOk();
        dlg_usupif->hide();
        // The hall needs a session key: log in again as the player did (after a registration
        // or a new nickname by the nickname); its reply shows the hall.
        const bool byNick = UserInfo_Self.us_lgmk == QLatin1String("alias");
        TrsBean->dSnd_DLogin(UserInfo_Self.us_lgmk, byNick ? UserInfo_Self.us_nk : UserInfo_Self.us_id,
                             UserInfo_Self.us_pwd);
        return;
    }
    if (retcode == 3009) {
        TrsBean->dSnd_DLogin(QStringLiteral("brelk"), UserInfo_Self.us_id, UserInfo_Self.us_pwd);
        return;
    }
    const QString note =
        retcode == 3008 ? tenroText("LGIN_MSG_BEUD").replace(QStringLiteral("%1%"), dlg_usupif->Edt_UPft_Nk->text())
                        : QString();
    dlg_usupif->do_SetCtrlEnb(true);
    dlg_usupif->do_ShowNkIptStr(note);
}
