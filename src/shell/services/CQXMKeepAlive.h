#pragma once
#include <QByteArray>
#include <QString>

class TQXMForm;

// The upkeep of the session with the game server: the link's keep-alive, the UDP registration
// and voice datagrams, and the session's small timers (contest-room check, online time,
// reward-room and chat-ban countdowns).
class TQXMKeepAlive
{
public:
    explicit TQXMKeepAlive(TQXMForm &form) : m_F(form) { }

    // The keep-alive, the timers and the UDP socket, made with the window.
    void init_Parts();
    void dts_RecServerHeartBeatInfo();
    void stop_SessionTimers();
    // The UDP registration: sent every second until the server confirms it.
    void dotrs_PreCntSvByUdp();
    void dotrs_UDPOK();
    // One datagram from the client's UDP socket; errors are not reported.
    void to_SendUdpMsg(const QString &dstip, int dstport, const QByteArray &sdbuff);

private:
    void Timer_SysUdpTimer();
    void Timer_CntRmCheckTimer();
    void Tm_FulTmRwdTimer();
    void Timer_RwdRm_DwCtTimer();
    void Tm_ChkPmtMsgTimer();
    void UDPSv_SysUDPRead();

    TQXMForm &m_F;
};
