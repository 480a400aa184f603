/*
 * Turns session requests into typed messages and hands decoded replies to the session logic. A
 * send takes a list of strings and pairs it with value types; a receive reads plain ints and
 * strings out of the body and passes them to the session relay, except the generic error reply,
 * which goes to the main window. The classes hold no state: relay, window and sockets are fetched
 * from tenroCtx() at each use. reg_SessionTrs() binds receivers to a message kind and id, and
 * senders to a separate request number.
 */
#include "CTENRONTAct_Login.h"
#include "CTENRONETUtils.h"
#include "CTENROSEROBJ.h"
#include "INetMainWnd.h"
#include "ISessionRelay.h"

#include "CTenroContext.h"

namespace {

// May be null, so each receiver tests the result; without a relay the decoded reply is dropped and
// the handler still returns 0.
ISessionRelay *sessionRelay()
{
    return tenroCtx().SESSION_RELAY;
}

INetOut *query_Socket()
{
    INetMainWnd *wnd = tenroCtx().NET_MAINWND;
    // Null without a main window; otherwise the window decides which socket is returned, so the
    // result must not be cached here.
    return wnd ? wnd->Client_Skt_Qry() : nullptr;
}

INetOut *ext_Socket()
{
    INetMainWnd *wnd = tenroCtx().NET_MAINWND;
    return wnd ? wnd->Client_Skt_Ext() : nullptr;
}

// Generic error reply (message id -1, any kind): body item 0 is the code.
class TTENRONTAct_ErrorOpt : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        INetMainWnd *wnd = tenroCtx().NET_MAINWND;
        // Both are needed: the window takes the report and the body holds the code. Without
        // either, the reply is dropped.
        if (!wnd || !recmsg.MSG_Body)
            return 0;
        // The code arrives in two shapes: a Sequence whose item 0 is 5 and a bare value 5 both
        // report 5.
        if (recmsg.MSG_Body->get_Type() == SER_TAG_SEQUENCE) {
            // An empty Sequence has no item 0 to read, so nothing is reported.
            if (recmsg.get_BdCount() == 0)
                return 0;
            wnd->opt_Error(recmsg.get_Head_Operation(), recmsg.get_BdSeq().get_Int(0));
        } else {
            wnd->opt_Error(recmsg.get_Head_Operation(), recmsg.get_Bd().to_Int());
        }
        return 0;
    }
};

// User command between clients: 0/110 [S addressee, S command]; 1/111 [S sender, S command].
class TSAct_USCMD : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        // The body is decoded before the relay is looked up, so it is read in full even when
        // nobody receives it.
        const QString usid = bd.get_Str(0), cmd = bd.get_Str(1);
        if (ISessionRelay *r = sessionRelay())
            r->do_ReceiveUsCmd(usid, cmd);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        TTENRONETUtils::do_SendMsg(0, 110, p, {NET_VT_STRING, NET_VT_STRING});
    }
};

// The server asks for the profile: 1/50, I mode.
class TSAct_RQSPUSIF : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int mode = recmsg.get_Bd().to_Int();
        if (ISessionRelay *r = sessionRelay())
            r->dts_Rec_SpUsRgsIf(mode);
        return 0;
    }
};

// Profile completion: 0/51 with 11 values.
class TSAct_SPUSIF : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        // A short list is dropped silently: the type list below has 11 entries, and 10 values
        // would leave the last one without a partner.
        if (p.size() < 11)
            return;
        // Types go by position, so the order of p is part of the message: the tenth value is the
        // Boolean and the eleventh a String. Change both lists together.
        TTENRONETUtils::do_SendMsg(0, 51, p,
                                   {NET_VT_STRING, NET_VT_INTEGER, NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER,
                                    NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_BOOLEAN,
                                    NET_VT_STRING});
    }
};

// Profile result: 1/52, I code.
class TSAct_SPUSIFERR : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int code = recmsg.get_Bd().to_Int();
        if (ISessionRelay *r = sessionRelay())
            r->dts_Rec_SpUsRgsIf_Err(code);
        return 0;
    }
};

// Server-key transfer: 0/25 S server id; 1/26 [I code, S server id, S key].
class TSAct_TrSvKey : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int code = bd.get_Int(0);
        const QString svid = bd.get_Str(1), svkey = bd.get_Str(2);
        if (ISessionRelay *r = sessionRelay())
            r->dts_DRec_TrsSvKey(code, svid, svkey);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // The body is one bare String, not a Sequence; parameters after the first are ignored.
        if (!p.isEmpty())
            TTENRONETUtils::do_SendMsg(0, 25, p.first(), NET_VT_STRING);
    }
};

// Registration on the game connection: 0/301 [S user id, S nickname, S password]; 1/302 I code.
class TSAct_UsCtDRgs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int code = recmsg.get_Bd().to_Int();
        if (ISessionRelay *r = sessionRelay())
            r->dRec_Grl_SckUsDoRgs(code);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // One value for each of the three types below; with fewer, nothing is sent.
        if (p.size() < 3)
            return;
        TTENRONETUtils::do_SendMsg(0, 301, p, {NET_VT_STRING, NET_VT_STRING, NET_VT_STRING});
    }
};

// End of the initial login information: 1/115.
class TSAct_LoginSussIfOver : public TTENRONETTransActionBean
{
public:
    // The arrival of the message is the whole signal, so its body is not read.
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        if (ISessionRelay *r = sessionRelay())
            r->dRec_Grl_LoginSussIfOver();
        return 0;
    }
};

// Port query on the query connection: 0/41 I 1; reply 1/42 I normal port.
class TSAct_SckPortQry : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int port = recmsg.get_Bd().to_Int();
        if (ISessionRelay *r = sessionRelay())
            r->optLogin_RecNmPort(port);
        return 0;
    }
    void do_SendTrs(const QStringList &) override
    {
        // Names the socket explicitly because this exchange runs on the query connection; the
        // caller's parameters are ignored and the body is a fixed 1.
        TTENRONETUtils::do_SendMsg(query_Socket(), 0, 41, QStringLiteral("1"), NET_VT_INTEGER);
    }
};

// Acknowledges the normal port on the query connection: 0/43 I 1.
class TSAct_SckPortQryOK : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &) override
    {
        TTENRONETUtils::do_SendMsg(query_Socket(), 0, 43, QStringLiteral("1"), NET_VT_INTEGER);
    }
};

// Registration on the extended connection: 0/46 S own user id; 1/47 has no effect.
class TSAct_SckExtPortCnt : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        // The constant is false, so this returns whatever p holds, and ext_Socket() is not called.
        if (!NET_EXTCONNECT_ON || p.isEmpty())
            return;
        TTENRONETUtils::do_SendMsg(ext_Socket(), 0, 46, p.first(), NET_VT_STRING);
    }
};

// The server asks for the extended registration again: 1/48.
class TSAct_SckExtPortReCnt : public TTENRONETTransActionBean
{
public:
    // Only tells the relay; the registration itself is a separate send, request 132.
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        if (ISessionRelay *r = sessionRelay())
            r->optLogin_RecExPortReCnt();
        return 0;
    }
};

} // namespace

int TTENRONTAct_Login::do_ReceiveTrs(const TTENRONETSERMessage &recmsg)
{
    // A body of fewer than three items ends here with 1001 and the relay is not told, unlike the
    // other receivers here, which return 0.
    if (recmsg.get_BdCount() < 3)
        return 1001;
    const auto &bd = recmsg.get_BdSeq();
    const int lgrst = bd.get_Int(0), rstpmt = bd.get_Int(1), extport = bd.get_Int(2);
    const QString usid = bd.get_Str(3);
    if (ISessionRelay *r = sessionRelay())
        r->dotrs_Login_SRtn(lgrst, rstpmt, extport, usid);
    return 0;
}

void TTENRONTAct_Login::do_SendTrs(const QStringList &parmeters)
{
    if (parmeters.size() < 3)
        return;
    TTENRONETUtils::do_SendMsg(0, 1, parmeters, {NET_VT_STRING, NET_VT_STRING, NET_VT_BOOLEAN});
}

// Kept apart from do_LogOut() so that a caller can obtain the frame without writing it. The body
// is an explicit Null, as logout carries no data.
QByteArray TTENRONTAct_Login::crt_LogOutMsg()
{
    return ser_Message(0, 2, ser_Null())->create_NETMessage();
}

void TTENRONTAct_Login::do_LogOut()
{
    TTENRONETUtils::do_SendBytes(crt_LogOutMsg());
}

// Request numbers are not message ids: request 1010 leads to TSAct_USCMD, which writes message
// 0/110. A number changed here must also change where the request is made.
void reg_SessionTrs()
{
    using R = TTENRONETTransActionRoot;
    R::reg_RecTrs<TTENRONTAct_ErrorOpt>(TTrsBeanTable::ANY_KIND, -1);
    // Registered for any kind, so the kind of the login reply does not matter, just its id 1.
    R::reg_RecTrs<TTENRONTAct_Login>(TTrsBeanTable::ANY_KIND, 1);
    R::reg_SendTrs<TTENRONTAct_Login>(1001);
    R::reg_RecTrs<TSAct_USCMD>(1, 111);
    R::reg_SendTrs<TSAct_USCMD>(1010);
    R::reg_RecTrs<TSAct_RQSPUSIF>(1, 50);
    R::reg_SendTrs<TSAct_SPUSIF>(101);
    R::reg_RecTrs<TSAct_SPUSIFERR>(1, 52);
    R::reg_RecTrs<TSAct_TrSvKey>(1, 26);
    R::reg_SendTrs<TSAct_TrSvKey>(105);
    R::reg_RecTrs<TSAct_UsCtDRgs>(1, 302);
    R::reg_SendTrs<TSAct_UsCtDRgs>(102);
    R::reg_RecTrs<TSAct_LoginSussIfOver>(1, 115);
    R::reg_RecTrs<TSAct_SckPortQry>(1, 42);
    R::reg_SendTrs<TSAct_SckPortQry>(130);
    R::reg_SendTrs<TSAct_SckPortQryOK>(131);
    // The class has no do_ReceiveTrs() of its own, so 1/47 ends in the inherited one.
    R::reg_RecTrs<TSAct_SckExtPortCnt>(1, 47);
    R::reg_SendTrs<TSAct_SckExtPortCnt>(132);
    R::reg_RecTrs<TSAct_SckExtPortReCnt>(1, 48);
}

// A member of the root class defined in this file; the session registrations are all it adds.
void TTENRONETTransActionRoot::reg_CoreTrs()
{
    reg_SessionTrs();
}
