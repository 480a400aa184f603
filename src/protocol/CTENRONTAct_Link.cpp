#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "IGnrlRelays.h"
#include "ISessionRelay.h"

#include "CTENROGameRuleInfo.h"

namespace {

// The keep-alive and the connection notices are the session's.
ISessionRelay *linkRelay()
{
    return tenroCtx().SESSION_RELAY;
}

// Platform heartbeat: 0/2102 I 1; answer 0/2103, body not read.
class TKZNMACT_NMHeartBeat : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        if (ISessionRelay *r = linkRelay())
            r->dts_RecServerHeartBeatInfo();
        return 0;
    }
    void do_SendTrs(const QStringList &) override { TTENRONETUtils::do_SendMsg(0, 2102, QStringLiteral("1"), VT_I); }
};

// The client gives the link up: 0/2104 S own user id.
class TKZNMACT_NMHeartBeatLost : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &) override { TTENRONETUtils::do_SendMsg(0, 2104, gnrl_OwnUserId(), VT_S); }
};

// In-game heartbeat: 0/2100 [I room, S own user id, I main time left, I byo-yomi count].
// The server answers 0/2101 only to drop the client (its body is not read): the session ends
// as on a lost connection.
class TKZNMACT_GMHearBeat_2 : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &) override
    {
        if (ISessionRelay *r = linkRelay())
            r->dts_AbnormalDisConnect();
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(2100, p, {VT_I, VT_S, VT_I, VT_I}); }
};

// A player of a room dropped: 0/1200 [I room, S user id, S nickname].
class TTENRONTAct_SOneDisConnect : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1), usnick = bd.get_Str(2);
        if (ISessionRelay *r = linkRelay())
            r->dotrs_DisConnectSomeOne(rmid, usid, usnick);
        return 0;
    }
};

// Clock entry [I main time left, I byo-yomi count].
void read_Clock(const TTENRONETSERSequenceObject &c, int &ltm, int &lsct)
{
    ltm = c.get_Int(0);
    lsct = c.get_Int(1);
}

// The own return to an interrupted Go game: 0/1201 with the whole game state.
class TTENRONTAct_DisConGmContinueSelf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        int bkltm, bklsct, wtltm, wtlsct;
        read_Clock(bd.get_Seq(1), bkltm, bklsct);
        read_Clock(bd.get_Seq(2), wtltm, wtlsct);
        const QString turnuser = bd.get_Str(3);
        const bool isowner = bd.get_Bool(4);
        const QString tgtuser = bd.get_Str(5);
        const int stfcut = bd.get_Int(6);

        TTENROGameRuleInfo rule;
        const auto &rq = bd.get_Seq(7);
        const auto &tm = rq.get_Seq(1);
        rule.time_base = tm.get_Int(0);
        rule.time_sec = tm.get_Int(1);
        rule.time_count = tm.get_Int(2);
        const auto &gm = rq.get_Seq(2);
        rule.game_type = gm.get_Int(0);
        rule.game_rule = gm.get_Int(1);
        rule.game_road = gm.get_Int(2);
        rule.yield_count = gm.get_Int(3);
        rule.regt_count = gm.get_Int(4);
        rule.orbit_judge = gm.get_Bool(5);
        rule.white_yield = gm.get_Int(6);
        rule.stone_col = gm.get_Int(7);

        QList<TKZRtnStone> strec;
        const auto &sts = bd.get_Seq(8);
        for (int i = 0; i < sts.count(); ++i) {
            const auto &e = sts.get_Seq(i);
            TKZRtnStone st;
            st.st_color = e.get_Int(0);
            st.pos_x = e.get_Int(1);
            st.pos_y = e.get_Int(2);
            strec.append(st);
        }
        QStringList uslist;
        const auto &us = bd.get_Seq(9);
        for (int i = 0; i < us.count(); ++i)
            uslist.append(us.get_Str(i));

        if (IGoReturnRelay *r = gnrlTargets().go_relay)
            r->dotrs_GoUsCmBackToGmSelf(rmid, bkltm, bklsct, wtltm, wtlsct, turnuser, isowner, tgtuser, stfcut, rule,
                                        strec, uslist);
        return 0;
    }
};

// Another player came back: 0/1202 [I room, S owner, S returning user, clock black, clock white, S to move].
class TTENRONTAct_DisConGmContinueOther : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString rmowner = bd.get_Str(1), uslogin = bd.get_Str(2);
        int bkltm, bklsct, wtltm, wtlsct;
        read_Clock(bd.get_Seq(3), bkltm, bklsct);
        read_Clock(bd.get_Seq(4), wtltm, wtlsct);
        const QString turnuser = bd.get_Str(5);
        if (IGoReturnRelay *r = gnrlTargets().go_relay)
            r->dotrs_GoUsCmBackToGmOther(rmid, bkltm, bklsct, wtltm, wtlsct, rmowner, uslogin, turnuser);
        return 0;
    }
};

// The absent player's time ran out: 0/1203 I room; verdict 0/1204 [I room, S loser id, S loser nickname].
class TTENRONTAct_DisConUserOverTime : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString loseusid = bd.get_Str(1), loseusnick = bd.get_Str(2);
        if (ISessionRelay *r = linkRelay())
            r->dotrs_DisConnectUserGmLose(rmid, loseusid, loseusnick);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendOne(1203, p, VT_I); }
};

// Notices of one room id: void by disconnection 0/1205, not valid 1/830, review may discuss 0/1249.
template <void (ISessionRelay::*Slot)(int)> class TTENRONTAct_RoomNotice : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const int rmid = recmsg.get_Bd().to_Int();
        if (ISessionRelay *r = linkRelay())
            (r->*Slot)(rmid);
        return 0;
    }
};
using TTENRONTAct_DisConGmFail = TTENRONTAct_RoomNotice<&ISessionRelay::dotrs_GmFailByDisconnect>;
using TTENRONTAct_GMNotValid = TTENRONTAct_RoomNotice<&ISessionRelay::dotrs_GMNotValid>;
using TTENRONTAct_FPANRMOWNERCANDIS = TTENRONTAct_RoomNotice<&ISessionRelay::fupan_RecCanDiscuss>;

} // namespace

void reg_GnrlLinkTrs()
{
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TKZNMACT_NMHeartBeat>(1951);
    R::reg_RecTrs<TKZNMACT_NMHeartBeat>(0, 2103);
    R::reg_SendTrs<TKZNMACT_NMHeartBeatLost>(1952);
    R::reg_SendTrs<TKZNMACT_GMHearBeat_2>(1953);
    R::reg_RecTrs<TKZNMACT_GMHearBeat_2>(0, 2101);
    R::reg_RecTrs<TTENRONTAct_SOneDisConnect>(0, 1200);
    R::reg_RecTrs<TTENRONTAct_DisConGmContinueSelf>(0, 1201);
    R::reg_RecTrs<TTENRONTAct_DisConGmContinueOther>(0, 1202);
    R::reg_SendTrs<TTENRONTAct_DisConUserOverTime>(2150);
    R::reg_RecTrs<TTENRONTAct_DisConUserOverTime>(0, 1204);
    R::reg_RecTrs<TTENRONTAct_DisConGmFail>(0, 1205);
    R::reg_RecTrs<TTENRONTAct_GMNotValid>(1, 830);
    R::reg_RecTrs<TTENRONTAct_FPANRMOWNERCANDIS>(0, 1249);
}
