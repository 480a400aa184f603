#pragma once
#include <QAbstractSocket>
#include <QString>
#include <cstdint>
#include <vector>

class TQXMForm;
class QTcpSocket;

// The connection to the game server: the port query and the login on the main connection with
// their wait, the login results, the layouts of the login frame and the hall, the moves to
// other servers and the end of a lost connection.
class TQXMConnection
{
public:
    explicit TQXMConnection(TQXMForm &form) : m_F(form) { }

    // The login wait and the sockets' handlers, made with the window.
    void init_Parts();
    // The program's login flow: the start after phase 1 and the new login after a broken message.
    void wire_LoginFlow();
    // The servers of the game kind and the rule tables, once the resources are read.
    void ini_LoginRes();
    // Phase 1 is over: with fewer than two servers of the game kind the login starts at once.
    void do_LoginStart(int svcount);
    void optLogin_Rdy();
    void optLogin_Rdy(int32_t lgmark);
    void optLogin_Rdy(const QString &svid);
    // A reply that did not read (of that message id, -1 when none could be told): while the login
    // waits it fails the login at once, while the registration or a server transfer waits that
    // wait ends.
    void rec_Unread(int msghd);
    void close_Sockets();
    void optLogin_RecNmPort(int nmport);
    void optLogin_RecExPortReCnt();
    void dotrs_Login_SRtn(int lgrst, int rstpmt, int extport, const QString &usid);
    void dotrs_LogFstOk(int bigport);
    void dotrs_LogOut();
    void dts_RecLoginSussOver();
    void dotrs_RecInfoOver(bool isclosedlg);
    // The move to another server: the key asked for, and the answer.
    void dts_DSnd_TrsSvKey(const QString &servid);
    void dts_DRec_TrsSvKey(int retcd, const QString &servid, const QString &vkey);
    void do_TransUsid_ToLogin();
    void do_TransServer(const QString &newsvid);
    void do_TransServer(int32_t newsvid) { do_TransServer(QString::number(newsvid)); }
    bool to_LeaveAllRooms(bool force);
    void Show_Hall();
    void Show_LoginFrame();
    // What the login frame takes over.
    void dts_Rec_SpUsRgsIf(int mode);
    void dts_Rec_SpUsRgsIf_Err(int code);
    // The registration went out: its answer is waited for as the login's.
    void dts_SentSpUsRgsIf();
    void dts_AbnormalDisConnect();

private:
    void dotrs_Login();
    void dotrs_LoginFail();
    void finish_LogFstOk();
    void optLogin_NextSrv(int newsvid);
    void do_TransUsid_ToLogin_AbNormal();
    void do_LoginTo(int idx);
    void open_QuerySocket();
    void arm_LgnWait();
    int get_LgnWaitMs() const;
    // The login's wait is over without its reply: the login, or the registration it waits for.
    void on_LgnWaitOver();
    // The registration's reply did not come or did not read: its inputs come back.
    void rgs_ReplyLost();
    // The transfer key did not come or did not read: the client stays where it is.
    void trs_ReplyLost();
    // The login has failed: the links closed and the connection-failed text shown.
    void fail_Login();
    void reset_Framers();
    void leave_Server();
    void end_WithConnErr();
    // The address last tried, as the connection boxes' detail line.
    QString get_ConnAddrNote() const;
    // After a lost link: the rooms take no input and their clocks stop; own moves the server did
    // not confirm come off the boards. True when there was such a move.
    bool freeze_Rooms();
    void Client_SocketConnect();
    void Client_Skt_QryConnect();
    void Client_SocketError(QTcpSocket *skt, QAbstractSocket::SocketError err);

    TQXMForm &m_F;
    QString m_ConnAddr; // the address last tried: a failed link names it
    bool m_LogFstOkPending = false;
    bool m_MainForLogin = false;
    bool m_QryAwaitPort = false;
    // The main link stood (connected): an error on it from then on is a lost link, not a
    // connection that failed to open.
    bool m_MainUp = false;
    bool m_FlowWired = false;
    // The login's wait is for the registration's answer (the login reply or a refusal of it).
    bool m_RgsWait = false;
    // A transfer key is asked for; the wait for it was given up (its late answer moves nowhere).
    bool m_TrsWait = false;
    bool m_TrsLate = false;
    // The servers (indices) that answered "full" to this login: none is asked twice.
    std::vector<int32_t> m_FullSrvs;
};
