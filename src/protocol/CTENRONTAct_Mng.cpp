#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "IGnrlRelays.h"

namespace {

IModerationRelay *mngRelay()
{
    return gnrlTargets().mng_relay;
}

// Short message between users: 0/151 [S addressee, S text]; 1/152 [S sender, S text].
class TTENRONTAct_SDSHORTMSG : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const QString usid = bd.get_Str(0), shdmsg = bd.get_Str(1);
        if (IModerationRelay *r = mngRelay())
            r->dotrs_UserRecSendShortMsg(usid, shdmsg);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(151, p, {VT_S, VT_S}); }
};

// Room-level actions on a user: request [I room, S user id]; notice I room. The room
// owner and a manager sending a user out share one receiver, told apart by ByOwner.
enum TRmAct { RMACT_TICKOFF, RMACT_FORBID, RMACT_PERMIT };

template <int SendId, TRmAct Act, bool ByOwner> class TTENRONTAct_RmUserAct : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int rmid = recmsg.get_Bd().to_Int();
        IModerationRelay *r = mngRelay();
        if (!r)
            return 0;
        switch (Act) {
        case RMACT_TICKOFF: r->dotrs_UserRecTickOffRm(rmid, ByOwner); break;
        case RMACT_FORBID: r->dotrs_UserRecForbidMsg(rmid, ByOwner); break;
        case RMACT_PERMIT: r->dotrs_UserRecPermitMsg(rmid); break;
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(SendId, p, {VT_I, VT_S}); }
};
using TTENRONTAct_RMOWNERTICKOFF = TTENRONTAct_RmUserAct<161, RMACT_TICKOFF, true>;
using TTENRONTAct_RMOWNERFORBITMSG = TTENRONTAct_RmUserAct<163, RMACT_FORBID, true>;
using TTENRONTAct_RMOWNERPERMITMSG = TTENRONTAct_RmUserAct<165, RMACT_PERMIT, true>;
using TTENRONTAct_NTMNGTKUSRM = TTENRONTAct_RmUserAct<2000, RMACT_TICKOFF, false>;

// A manager sends a user off the platform: 0/2002 [S user, I time, B off]; 1/2003 [-, I time, B off].
class TTENRONTAct_NTMNGTKUSPTFM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int pmttm = bd.get_Int(1);
        const bool istick = bd.get_Bool(2);
        if (IModerationRelay *r = mngRelay())
            r->dts_RecIsTickOffPtFm(pmttm, istick);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(2002, p, {VT_S, VT_I, VT_B}); }
};

// A manager mutes a user everywhere: 0/2004 [S user, I time, B mute]; 1/2005 [-, I time, B mute, B by manager].
class TTENRONTAct_NTMNGFBTMSGUSPTFM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int pmttm = bd.get_Int(1);
        const bool isfbt = bd.get_Bool(2), ismngope = bd.get_Bool(3);
        if (IModerationRelay *r = mngRelay())
            r->dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(2004, p, {VT_S, VT_I, VT_B}); }
};

// A manager decides a contest room's game: 0/2006 [I room, I verdict]; 1/2007 the same.
class TTENRONTAct_NTMNGJDGGMLOSS : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0), resid = bd.get_Int(1);
        if (IModerationRelay *r = mngRelay())
            r->net_GMRMNtMngResult(rmid, resid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2006, p, {VT_I, VT_I}); }
};

// A user calls a manager: 0/2008 [I room, S own id, I reason, S empty]; 1/2009 [I room, S caller, I reason, S].
class TTENRONTAct_USCALLNTMNG : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int callrst = bd.get_Int(2);
        bd.get_Str(3); // read and not passed on
        if (IModerationRelay *r = mngRelay())
            r->dotrs_NtMngBeCalled(rmid, usid, callrst);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2008, p, {VT_I, VT_S, VT_I, VT_S}); }
};

// A moderator's notice: 0/2011 and 1/2012 [B hall only, B room given, I room, S message].
class TSAct_MngSysMsg : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const bool isonlyhall = bd.get_Bool(0), isrmidcm = bd.get_Bool(1);
        const int rmid = bd.get_Int(2);
        const QString webmsg = bd.get_Str(3);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MngSysMsg(isonlyhall, isrmidcm, rmid, webmsg);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(2011, p, {VT_B, VT_B, VT_I, VT_S}); }
};

// The own mute time is over: 0/2013 S own user id.
class TSAct_SELFISCANMSG : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(2013, p, VT_S); }
};

// Result of a moderator's operation: 1/2014 [I result, I operation, S user, S nickname, I time].
class TSAct_MngOpeRst : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rstmk = bd.get_Int(0), opemk = bd.get_Int(1);
        const QString usid = bd.get_Str(2), usnick = bd.get_Str(3);
        const int optm = bd.get_Int(4);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_MngOpeRst(rstmk, opemk, usid, usnick, optm);
        return 0;
    }
};

// A manager withdraws a broadcast room: 0/2010 [I relayed game's room, I broadcast room].
class TSAct_MngRevkBCRM : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(2010, p, {VT_I, VT_I}); }
};

} // namespace

void reg_GnrlMngTrs()
{
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TTENRONTAct_SDSHORTMSG>(1650);
    R::reg_RecTrs<TTENRONTAct_SDSHORTMSG>(1, 152);
    R::reg_SendTrs<TTENRONTAct_RMOWNERTICKOFF>(1651);
    R::reg_RecTrs<TTENRONTAct_RMOWNERTICKOFF>(1, 162);
    R::reg_SendTrs<TTENRONTAct_RMOWNERFORBITMSG>(1652);
    R::reg_RecTrs<TTENRONTAct_RMOWNERFORBITMSG>(1, 164);
    R::reg_SendTrs<TTENRONTAct_RMOWNERPERMITMSG>(1653);
    R::reg_RecTrs<TTENRONTAct_RMOWNERPERMITMSG>(1, 166);
    R::reg_SendTrs<TTENRONTAct_NTMNGTKUSRM>(2200);
    R::reg_RecTrs<TTENRONTAct_NTMNGTKUSRM>(1, 2001);
    R::reg_SendTrs<TTENRONTAct_NTMNGTKUSPTFM>(2201);
    R::reg_RecTrs<TTENRONTAct_NTMNGTKUSPTFM>(1, 2003);
    R::reg_SendTrs<TTENRONTAct_NTMNGFBTMSGUSPTFM>(2202);
    R::reg_RecTrs<TTENRONTAct_NTMNGFBTMSGUSPTFM>(1, 2005);
    R::reg_SendTrs<TTENRONTAct_NTMNGJDGGMLOSS>(2203);
    R::reg_RecTrs<TTENRONTAct_NTMNGJDGGMLOSS>(1, 2007);
    R::reg_SendTrs<TTENRONTAct_USCALLNTMNG>(2204);
    R::reg_RecTrs<TTENRONTAct_USCALLNTMNG>(1, 2009);
    R::reg_SendTrs<TSAct_MngSysMsg>(2205);
    R::reg_RecTrs<TSAct_MngSysMsg>(1, 2012);
    R::reg_SendTrs<TSAct_SELFISCANMSG>(2206);
    R::reg_SendTrs<TSAct_MngRevkBCRM>(2015);
    R::reg_RecTrs<TSAct_MngOpeRst>(1, 2014);
}
