#pragma once

class QString;

// Receivers of the session's replies (main window and general handler): the login, the port
// exchange and the server transfer, the keep-alive's answers and the connection losses, the own
// and the other players' in a room.
class ISessionRelay
{
public:
    virtual ~ISessionRelay() = default;

    virtual void dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid) = 0;
    virtual void optLogin_RecNmPort(int nmport) = 0;
    virtual void optLogin_RecExPortReCnt() = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void dts_Rec_SpUsRgsIf(int mode) = 0;
    virtual void dts_Rec_SpUsRgsIf_Err(int code) = 0;
    virtual void dts_DRec_TrsSvKey(int code, const QString &svid, const QString &svkey) = 0;
    virtual void dRec_Grl_SckUsDoRgs(int code) = 0;
    virtual void dRec_Grl_LoginSussIfOver() = 0;

    // The server answered a heartbeat: the watchdog stops.
    virtual void dts_RecServerHeartBeatInfo() = 0;
    // The server's answer 0/2101 to the in-game heartbeat drops the client: a lost connection.
    virtual void dts_AbnormalDisConnect() = 0;
    // A player of a room lost his connection (1200), his time to come back ran out (1204), the
    // game was void by it (1205); a room's game is not valid (830); the review of a finished
    // game may start now that the players' connections are settled (1249).
    virtual void dotrs_DisConnectSomeOne(int rmid, const QString &usid, const QString &usnick) = 0;
    virtual void dotrs_DisConnectUserGmLose(int rmid, const QString &loseusid, const QString &loseusnick) = 0;
    virtual void dotrs_GmFailByDisconnect(int rmid) = 0;
    virtual void dotrs_GMNotValid(int rmid) = 0;
    virtual void fupan_RecCanDiscuss(int rmnum) = 0;
};
