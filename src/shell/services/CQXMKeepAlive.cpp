// Keep-alive of the game connection, the UDP registration and voice datagrams, and the
// session's small timers (contest-room check, online time, reward-room and chat-ban countdowns).
#include "CQXMKeepAlive.h"
#include "CQXMForm.h"
#include "CKZLoginRules.h"

#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTimer>
#include <QUdpSocket>

void TQXMKeepAlive::dts_RecServerHeartBeatInfo()
{
    m_F.KeepAlive->dts_RecServerHeartBeatInfo();
}

void TQXMKeepAlive::init_Parts()
{
    // The timers and the socket below are children of the form too, which deletes them; nothing
    // here frees them.
    m_F.KeepAlive = new TKZNetKeepAlive(&m_F, &m_F);
    // Makes a timer without starting it. The slot is a member pointer, so the private handlers
    // need not be Qt slots.
    auto mk = [this](int ms, bool single, void (TQXMKeepAlive::*slot)()) {
        auto *t = new QTimer(&m_F);
        t->setInterval(ms);
        t->setSingleShot(single);
        QObject::connect(t, &QTimer::timeout, &m_F, [this, slot] { (this->*slot)(); });
        return t;
    };
    m_F.Timer_SysUdp = mk(1000, false, &TQXMKeepAlive::Timer_SysUdpTimer);
    m_F.Timer_CntRmCheck = mk(5000, true, &TQXMKeepAlive::Timer_CntRmCheckTimer);
    // 3660000 ms are 61 minutes, the span between two online-time reports.
    m_F.Tm_FulTmRwd = mk(3660000, false, &TQXMKeepAlive::Tm_FulTmRwdTimer);
    m_F.Timer_RwdRm_DwCt = mk(1000, false, &TQXMKeepAlive::Timer_RwdRm_DwCtTimer);
    m_F.Tm_ChkPmtMsg = mk(1000, false, &TQXMKeepAlive::Tm_ChkPmtMsgTimer);

    m_F.UDPSv_Sys = new QUdpSocket(&m_F);
    // Set before bind, so the datagrams go directly even when the application uses a proxy.
    m_F.UDPSv_Sys->setProxy(QNetworkProxy::NoProxy);
    // Port 0 lets the system choose a free one.
    m_F.UDPSv_Sys->bind(QHostAddress::Any, 0);
    QObject::connect(m_F.UDPSv_Sys, &QUdpSocket::readyRead, &m_F, [this] { UDPSv_SysUDPRead(); });
}

void TQXMKeepAlive::stop_SessionTimers()
{
    // init_Parts makes the keep-alive first, so null here means that the timers do not exist yet
    // either.
    if (!m_F.KeepAlive)
        return;
    m_F.KeepAlive->stop_All();
    for (QTimer *t : {m_F.Timer_SysUdp, m_F.Timer_CntRmCheck, m_F.Tm_FulTmRwd, m_F.Timer_RwdRm_DwCt, m_F.Tm_ChkPmtMsg})
        t->stop();
}

// ---- UDP ----------------------------------------------------------------------------------

void TQXMKeepAlive::dotrs_PreCntSvByUdp()
{
    // The first datagram leaves one second later, at the first tick.
    m_F.Timer_SysUdp->start();
    m_F.m_Boxes.show_Wait(true);
}

void TQXMKeepAlive::dotrs_UDPOK()
{
    m_F.Timer_SysUdp->stop();
}

void TQXMKeepAlive::Timer_SysUdpTimer()
{
    // The server learns the client's UDP address from where the user id comes from.
    QString usid = gnrl_OwnUserId();
    if (usid.isEmpty())
        usid = m_F.PT_GM_USID;
    to_SendUdpMsg(m_F.Sv_UdpIp, m_F.Sv_UdpPort, usid.toUtf8());
}

void TQXMKeepAlive::to_SendUdpMsg(const QString &dstip, int dstport, const QByteArray &sdbuff)
{
    // Only a literal address parses here. A host name gives a null address, and if it is the
    // server's, m_UdpSrvAddr takes its place.
    QHostAddress to(dstip);
    if (to.isNull() && dstip == m_F.Sv_UdpIp)
        to = m_F.m_UdpSrvAddr;
    // The range is checked before the cast below, where 65536 would wrap to 0.
    if (to.isNull() || dstport <= 0 || dstport > 65535 || sdbuff.isEmpty() || !m_F.UDPSv_Sys)
        return;
    m_F.UDPSv_Sys->writeDatagram(sdbuff, to, quint16(dstport));
}

void TQXMKeepAlive::UDPSv_SysUDPRead()
{
    // One readyRead may stand for several datagrams, so the queue is emptied each time.
    while (m_F.UDPSv_Sys->hasPendingDatagrams()) {
        // Asked before the read, which takes the datagram off the queue.
        const qint64 size = m_F.UDPSv_Sys->pendingDatagramSize();
        const QNetworkDatagram d = m_F.UDPSv_Sys->receiveDatagram();
        // Only the server speaks on this socket; anyone else could inject voice.
        if (CKZLoginRules::is_UdpVoiceAccepted(d.senderAddress(), m_F.m_UdpSrvAddr, qsizetype(size)))
            Q_EMIT m_F.sig_UdpSoundData(d.data());
    }
}

// ---- session timers ---------------------------------------------------------------------------

void TQXMKeepAlive::Timer_CntRmCheckTimer()
{
    m_F.Timer_CntRmCheck->stop();
    if (!m_F.Panel_FrameLogin->isVisible())
        Q_EMIT m_F.sig_CntRmCheck();
}

void TQXMKeepAlive::Tm_FulTmRwdTimer()
{
    // Counted before sending: a count of 2 becomes 3, and 3 is reported.
    ++m_F.Self_FullTmCt;
    // Online-time report: 0/240, I count.
    TTENRONETUtils::do_SendMsg(0, 240, QString::number(m_F.Self_FullTmCt), NET_VT_INTEGER);
}

void TQXMKeepAlive::Timer_RwdRm_DwCtTimer()
{
    if (!CKZLoginRules::step_RwdRmDwCt(m_F.EntRwdRm_DwCt))
        m_F.Timer_RwdRm_DwCt->stop();
}

void TQXMKeepAlive::Tm_ChkPmtMsgTimer()
{
    // The end is reached below zero, one tick after the count shows 0: a count of 65 ends on the
    // 66th tick.
    --m_F.fbtmsg_dwct;
    if (m_F.fbtmsg_dwct >= 0)
        return;
    // Stopped first, so that the question is sent once per ban.
    m_F.Tm_ChkPmtMsg->stop();
    TKZGnrlMainSnd::dts_SdSelfCanMsg();
}
