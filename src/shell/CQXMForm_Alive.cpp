// Keep-alive of the game connection, the UDP registration and voice datagrams, and the
// session's small timers (contest-room check, online time, reward-room and chat-ban countdowns).
#include "CQXMForm.h"
#include "CKZLoginRules.h"

#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

void TQXMForm::dts_RecServerHeartBeatInfo()
{
    KeepAlive->dts_RecServerHeartBeatInfo();
}

void TQXMForm::dts_SdHrtBeatWithGmPlay(int rmid, int rmdtm, int scdct)
{
    TKZNetKeepAlive::dts_SdHrtBeatWithGmPlay(rmid, rmdtm, scdct);
}

void TQXMForm::stop_SessionTimers()
{
    if (!KeepAlive)
        return;
    KeepAlive->stop_All();
    for (QTimer *t : {Timer_SysUdp, Timer_CntRmCheck, Tm_FulTmRwd, Timer_RwdRm_DwCt, Tm_ChkPmtMsg})
        t->stop();
}

// ---- UDP ----------------------------------------------------------------------------------

void TQXMForm::dotrs_PreCntSvByUdp()
{
    Timer_SysUdp->start();
    do_SysWaitDlg_Show(true);
}

void TQXMForm::dotrs_UDPOK()
{
    Timer_SysUdp->stop();
}

void TQXMForm::Timer_SysUdpTimer()
{
    // The server learns the client's UDP address from where the user id comes from.
    QString usid = gnrl_OwnUserId();
    if (usid.isEmpty())
        usid = PT_GM_USID;
    to_SendUdpMsg(Sv_UdpIp, Sv_UdpPort, usid.toUtf8());
}

void TQXMForm::to_SendUdpMsg(const QString &dstip, int dstport, const QByteArray &sdbuff)
{
    QHostAddress to(dstip);
    if (to.isNull() && dstip == Sv_UdpIp)
        to = m_UdpSrvAddr;
    if (to.isNull() || dstport <= 0 || dstport > 65535 || sdbuff.isEmpty() || !UDPSv_Sys)
        return;
    UDPSv_Sys->writeDatagram(sdbuff, to, quint16(dstport));
}

void TQXMForm::UDPSv_SysUDPRead()
{
    while (UDPSv_Sys->hasPendingDatagrams()) {
        const qint64 size = UDPSv_Sys->pendingDatagramSize();
        const QNetworkDatagram d = UDPSv_Sys->receiveDatagram();
        // Only the server speaks on this socket; anyone else could inject voice.
        if (CKZLoginRules::is_UdpVoiceAccepted(d.senderAddress(), m_UdpSrvAddr, qsizetype(size)))
            Q_EMIT sig_UdpSoundData(d.data());
    }
}

// ---- session timers ---------------------------------------------------------------------------

void TQXMForm::Timer_CntRmCheckTimer()
{
    Timer_CntRmCheck->stop();
    if (!Panel_FrameLogin->isVisible())
        Q_EMIT sig_CntRmCheck();
}

void TQXMForm::Tm_FulTmRwdTimer()
{
    ++Self_FullTmCt;
    // Online-time report: 0/240, I count.
    TTENRONETUtils::do_SendMsg(0, 240, QString::number(Self_FullTmCt), NET_VT_INTEGER);
}

void TQXMForm::Timer_RwdRm_DwCtTimer()
{
    if (!CKZLoginRules::step_RwdRmDwCt(EntRwdRm_DwCt))
        Timer_RwdRm_DwCt->stop();
}

void TQXMForm::Tm_ChkPmtMsgTimer()
{
    --fbtmsg_dwct;
    if (fbtmsg_dwct >= 0)
        return;
    Tm_ChkPmtMsg->stop();
    TKZGnrlMainSnd::dts_SdSelfCanMsg();
}
