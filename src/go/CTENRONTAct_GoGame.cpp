/*
 * Connects go-game traffic with the local game logic in both directions. Incoming bodies are
 * unpacked by position into locals and handed to the game relay, or to the general bean for the
 * ready counts. Outgoing calls arrive as string lists, and several classes pick the message from
 * the number of strings. The registration at the end ties each class to its action codes for
 * sending and to its kind/head pairs for receiving, so a handler and its registration have to
 * change together. The two rule-group helpers fix the layout of the playing conditions and are
 * mirror images of each other.
 */
#include "CGoTrsSend.h"
#include "CGoLog.h"
#include "CGoRecordTrs.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoGameRelay.h"

#include "CSharedLog.h"
#include "CTENROGameRuleInfo.h"

namespace {

using R = TTENRONETTransActionRoot;

} // namespace

// The target is looked up on every call and not cached. It can be null, so callers test it and
// drop the event while still returning normally.
IGoGameRelay *go_GameRelay()
{
    return goTargets().game_relay;
}

// The group takes up two neighbouring items of the body: three time values at index at, then eight
// rule values at at + 1. With at = 1 this reads items 1 and 2, leaving item 0 for the room number.
void go_ReadRuleGroup(const TTENRONETSERSequenceObject &bd, int at, TTENROGameRuleInfo &rule)
{
    const auto &tm = bd.get_Seq(at);
    rule.time_base = tm.get_Int(0);
    rule.time_sec = tm.get_Int(1);
    rule.time_count = tm.get_Int(2);
    const auto &gm = bd.get_Seq(at + 1);
    rule.game_type = gm.get_Int(0);
    rule.game_rule = gm.get_Int(1);
    rule.game_road = gm.get_Int(2);
    rule.yield_count = gm.get_Int(3);
    rule.regt_count = gm.get_Int(4);
    rule.orbit_judge = gm.get_Bool(5);
    rule.white_yield = gm.get_Int(6);
    rule.stone_col = gm.get_Int(7);
}

// Writes the same two sequences that go_ReadRuleGroup reads, from eleven consecutive strings. The
// indexes are not checked here, so the caller must guarantee p.size() >= at + 11; with at = 1 that
// means twelve strings. A new or moved field needs the same change in both functions.
void go_AddRuleGroup(TTENRONETSERSequenceObject &seq, const QStringList &p, int at)
{
    seq.add(ser_Seq(go_PI(p[at]), go_PI(p[at + 1]), go_PI(p[at + 2])));
    seq.add(ser_Seq(go_PI(p[at + 3]), go_PI(p[at + 4]), go_PI(p[at + 5]), go_PI(p[at + 6]), go_PI(p[at + 7]),
                    go_PB(p[at + 8]), go_PI(p[at + 9]), go_PI(p[at + 10])));
}

namespace {

// Application to play (0/3 the invited user) and its answer (1/4 [answer, applicant]).
class TTENRONTAct_GameApply : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // Registration lets in only 0/4 and 1/3, so the kind alone separates an application from
        // an answer. The heads are crossed compared with sending: an application leaves as 0/3 and
        // comes in as 0/4, an answer leaves as 1/4 and comes in as 1/3.
        IGoGameRelay *r = go_GameRelay();
        if (m.get_MsgKind() == 0) {
            const QString usid = m.get_Bd().to_Str();
            if (r)
                r->dotrs_RecGMApply(usid);
        } else {
            const auto &bd = m.get_BdSeq();
            const int resint = bd.get_Int(0);
            const QString usid = bd.get_Str(1);
            // An incoming answer has this third item, which the two types listed in
            // do_SendResponse do not cover.
            const bool candbscr = bd.get_Bool(2);
            if (r)
                r->dotrs_RecGMResponse(resint, usid, candbscr);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // Action codes 1003 and 1004 both lead here and the code itself is not passed in, so the
        // parameter count decides: one string is an application, two or more are an answer. An
        // empty list sends nothing.
        if (p.size() == 1)
            do_SendApply(p);
        else if (p.size() >= 2)
            do_SendResponse(p);
    }
    void do_SendApply(const QStringList &p) { go_SendOne(0, 3, p, NET_VT_STRING); }
    void do_SendResponse(const QStringList &p) { go_SendAtLeast(1, 4, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// Game-type choice after an accepted invitation: 0/6 [type, user].
class TSAct_GmTpSel : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, 6, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// The invited user's room limit was reached: 1/10 user.
class TSAct_GmRmOvFwOther : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const QString usid = m.get_Bd().to_Str();
        if (IGoGameRelay *r = go_GameRelay())
            r->dts_RecUsCNotRspGmAppByRmOvFw(usid);
        return 0;
    }
};

// The own room limit was reached: 1/11 [user, game kind].
class TSAct_GmRmOvFwSelf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const QString usid = bd.get_Str(0);
        const int chstp = bd.get_Int(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dts_RecRmOvFwByGmApp(usid, chstp);
        return 0;
    }
};

// Quick-game ready or cancel: 0/20 [kind, state]; the ready count of one kind: 1/21 [kind, count].
class TSAct_GmRdyOrCnl : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int chstp = bd.get_Int(0), uscut = bd.get_Int(1);
        // The count goes to the general bean, not to the go relay. The two-argument overload
        // updates one game kind; TSAct_GmRdyAllCt uses the five-argument overload of the same
        // name.
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GmRdy_UsCount(chstp, uscut);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, 20, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

// Ready counts of all five game kinds: 1/22.
class TSAct_GmRdyAllCt : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        // The position in the body is all that identifies the game kind. All five values are plain
        // ints, so a swapped index or argument would compile and show counts under the wrong game.
        const int go = bd.get_Int(0), cc = bd.get_Int(1), ic = bd.get_Int(2), pd = bd.get_Int(3), wzq = bd.get_Int(4);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GmRdy_UsCount(go, cc, ic, pd, wzq);
        return 0;
    }
};

// Reward of a normal game: 1/40 [room, result, copper, diamonds].
class TsAct_NmGmRwdIf : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0), gmrst = bd.get_Int(1), copct = bd.get_Int(2), dmdct = bd.get_Int(3);
        if (IGoGameRelay *r = go_GameRelay())
            r->dRec_NmGmRwdInfo(rmid, gmrst, copct, dmdct);
        return 0;
    }
};

// Game arrangement: conditions 0/601, outcome 1/602 (accept, cancel, renewed conditions).
// Receives the opponent's conditions as 0/602 and the outcome as 1/601.
class TTENRONTAct_GameArranger : public TTENRONETTransActionBean
{
public:
    // Registered for any kind on both heads, so pairs this class does not handle, such as 0/601 or
    // 1/602, can also arrive. That is why kind and head are tested together, and why every other
    // pair ends in a plain 0.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        try {
            const int kind = m.get_MsgKind(), head = m.get_Head_Operation();
            if (kind == 0 && head == 602)
                return do_RecTrs_Arrange(m);
            if (kind == 1 && head == 601) {
                const auto &bd = m.get_BdSeq();
                // Each outcome needs the code at 0 and one more item at 1: the room number for
                // accept and cancel, a nested block for renewed conditions.
                if (bd.count() < 2)
                    return RES_BADBODY;
                switch (bd.get_Int(0)) {
                case 0: return do_RecTrs_OK(bd);
                case 1: return do_RecTrs_Cancel(bd);
                case 2: return do_RecTrs_Retry(bd);
                default: return 0;
                }
            }
            return 0;
        } catch (...) {
            // The relay is called inside the try block, so an exception thrown while it handles
            // the conditions or the outcome is logged and reported as a bad body too, not just a
            // failed read.
            qCWarning(lcGo) << "game arrangement message" << m.get_Head_Operation() << "of kind" << m.get_MsgKind()
                            << "failed:" << tenro_ErrWhat();
            return RES_BADBODY;
        }
    }

    void do_SendTrs(const QStringList &p) override
    {
        // The count selects the message: 2 is [code, room], 12 is the room plus eleven rule
        // values, 13 is the same twelve with an outcome code at the end. Any other count, or a
        // pair whose code is neither 0 nor 1, sends nothing.
        if (p.size() == 2) {
            const int code = go_PI(p[0])->to_Int();
            if (code == 0)
                do_SendTrs_OK(p);
            else if (code == 1)
                do_SendTrs_Cancel(p);
        } else if (p.size() == 12) {
            do_SendTrs_GameArrange(p);
        } else if (p.size() == 13) {
            do_SendTrs_Retry(p);
        }
    }

    void do_SendTrs_GameArrange(const QStringList &p) { go_SendBody(0, 601, crt_RoomRule(p)); }
    void do_SendTrs_OK(const QStringList &p) { go_SendBody(1, 602, ser_Seq(ser_Int(0), go_PI(p[1]))); }
    void do_SendTrs_Cancel(const QStringList &p) { go_SendBody(1, 602, ser_Seq(ser_Int(1), go_PI(p[1]))); }
    void do_SendTrs_Retry(const QStringList &p)
    {
        // The code is the last parameter but becomes the first item on the wire, giving [code,
        // [room, times, rules]]. The receiving switch reads 2 there as renewed conditions.
        auto code = go_PI(p[12]);
        go_SendBody(1, 602, ser_Seq(std::move(code), crt_RoomRule(p)));
    }

private:
    // [room, rule group] from the first twelve parameters.
    static std::unique_ptr<TTENRONETSERSequenceObject> crt_RoomRule(const QStringList &p)
    {
        auto seq = ser_Seq(go_PI(p[0]));
        // Starts at 1 because p[0] is the room. The group uses p[1] to p[11], which leaves p[12]
        // free for the code in do_SendTrs_Retry.
        go_AddRuleGroup(*seq, p, 1);
        return seq;
    }
    // Shared by first proposals and renewed conditions, which reach the relay through the same
    // call and cannot be told apart by its arguments. The sequence passed in must be laid out as
    // [room, times, rules].
    static int show_Req(const TTENRONETSERSequenceObject &bd)
    {
        TTENROGameRuleInfo rule;
        const int roomid = bd.get_Int(0);
        go_ReadRuleGroup(bd, 1, rule);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_ShowGmReqDlg(roomid, rule);
        return 0;
    }
    static int do_RecTrs_Arrange(const TTENRONETSERMessage &m)
    {
        const auto &bd = m.get_BdSeq();
        // Three items are the room and the two sequences of the rule group, the least that
        // show_Req reads.
        if (bd.count() < 3)
            return RES_BADBODY;
        return show_Req(bd);
    }
    static int do_RecTrs_OK(const TTENRONETSERSequenceObject &bd)
    {
        const int roomid = bd.get_Int(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMPlayOK(roomid);
        return 0;
    }
    static int do_RecTrs_Cancel(const TTENRONETSERSequenceObject &bd)
    {
        const int roomid = bd.get_Int(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMPlayCancel(roomid);
        return 0;
    }
    // Item 0 is the outcome code, so the conditions sit one level deeper. Inside that block the
    // numbering starts again, with the room at index 0.
    static int do_RecTrs_Retry(const TTENRONETSERSequenceObject &bd) { return show_Req(bd.get_Seq(1)); }
};

// Game start: 0/605 [room, black]; the server's start 0/606 [room, black].
class TTENRONTAct_GameStart : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString black = bd.get_Str(1);
        // The last argument is fixed to true, as this handler is registered only for the start
        // message 606. The client's own request goes out under 605.
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMBegin(roomid, black, true);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(0, 605, p, {NET_VT_INTEGER, NET_VT_STRING}); }
};

// An offer (0/Req room) and its answer (1/Rsp [room, agree]); told apart by the parameter count.
template <int ReqHead, int RspHead, void (IGoGameRelay::*OnReq)(int32_t), void (IGoGameRelay::*OnRsp)(int32_t, bool)>
class TGoOfferTrs : public TTENRONETTransActionBean
{
public:
    // The heads and the relay methods are template arguments, so the offers below share this logic
    // and differ only in their numbers and targets. A kind paired with the wrong head is ignored
    // and still returns 0.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_MsgKind() == 0 && m.get_Head_Operation() == ReqHead) {
            const int roomid = m.get_Bd().to_Int();
            // The parentheses around r->*OnReq are required, because a call binds more tightly
            // than the ->* operator.
            if (IGoGameRelay *r = go_GameRelay())
                (r->*OnReq)(roomid);
        } else if (m.get_MsgKind() == 1 && m.get_Head_Operation() == RspHead) {
            const auto &bd = m.get_BdSeq();
            const int roomid = bd.get_Int(0);
            const bool agree = bd.get_Bool(1);
            if (IGoGameRelay *r = go_GameRelay())
                (r->*OnRsp)(roomid, agree);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // One action code serves both directions of the dialogue: a lone room number makes an
        // offer, a room with a boolean answers one. Any other count sends nothing.
        if (p.size() == 1)
            go_SendOne(0, ReqHead, p, NET_VT_INTEGER);
        else if (p.size() == 2)
            go_SendExactly(1, RspHead, p, {NET_VT_INTEGER, NET_VT_BOOLEAN});
    }
};

using TTENRONTAct_GMOverStdOff =
    TGoOfferTrs<708, 709, &IGoGameRelay::dotrs_GMStdOffRequest, &IGoGameRelay::dotrs_GMStdOffResponse>;
using TTENRONTAct_PlayRegret =
    TGoOfferTrs<702, 703, &IGoGameRelay::dotrs_GMRegRequest, &IGoGameRelay::dotrs_GMRegResponse>;

// A message of the room number alone, both ways (kind 0).
template <int Head, void (IGoGameRelay::*On)(int32_t)> class TGoRoomOnlyTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int roomid = m.get_Bd().to_Int();
        if (IGoGameRelay *r = go_GameRelay())
            (r->*On)(roomid);
        return 0;
    }
    // Head is used for sending only. Receiving depends on the number given in reg_GoGameTrs, so
    // the two have to be kept equal by hand.
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

using TTENRONTAct_GMSurrender = TGoRoomOnlyTrs<706, &IGoGameRelay::dotrs_GMSurrend>;
using TTENRONTAct_GMTimeFlow = TGoRoomOnlyTrs<712, &IGoGameRelay::dotrs_GMTimeFlow>;

// The server opens a game room: 2/107 [room, game type, owner, challenger].
class TTENRONTAct_CrtGameRoom : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        // Checked before any item is read. A shorter body opens no room and returns 0, where the
        // arranger would report RES_BADBODY.
        if (bd.count() < 4)
            return 0;
        const int roomid = bd.get_Int(0), gmtp = bd.get_Int(1);
        const QString owner = bd.get_Str(2), chlg = bd.get_Str(3);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_CrtGameRoom(roomid, gmtp, owner, chlg);
        return 0;
    }
};

// A move: 0/701 [room, mover, main time, byo-yomi count, [colour, x, y]].
class TTENRONTAct_PlayGoStone : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int bstime = bd.get_Int(2), secct = bd.get_Int(3);
        const auto &st = bd.get_Seq(4);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        // The relay's order differs from the wire: user before room, coordinates before colour,
        // times last. A body of [5, "a", 600, 3, [1, 4, 16]] becomes ("a", 5, 4, 16, 1, 600, 3).
        // Most are ints, so a mix-up would not stop compilation.
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_PlayGoStone(usid, roomid, posx, posy, stcol, bstime, secct);
        return 0;
    }
    // Parameters: room, colour, x, y, main time left, byo-yomi count left.
    void do_SendTrs(const QStringList &p) override
    {
        if (p.size() < 6)
            return;
        // Separate statements convert the parameters in a fixed order, which function arguments
        // would not guarantee. The finished parts are then moved into the body, so these locals
        // must not be used afterwards.
        auto room = go_PI(p[0]);
        auto stone = ser_Seq(go_PI(p[1]), go_PI(p[2]), go_PI(p[3]));
        auto tm = go_PI(p[4]);
        auto sct = go_PI(p[5]);
        go_SendBody(
            0, 701,
            ser_Seq(std::move(room), ser_Str(gnrl_OwnUserId()), std::move(tm), std::move(sct), std::move(stone)));
    }
};

// A pass: 0/704 [room, passer, main time, byo-yomi count].
class TTENRONTAct_PlayPassOne : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int bstime = bd.get_Int(2), secct = bd.get_Int(3);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_PlayPassOne(usid, roomid, bstime, secct);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // The caller supplies room, main time and count; the passer is not a parameter. The own
        // user id is inserted as item 1 below, so a pass can only be sent in the local user's
        // name.
        if (p.size() < 3)
            return;
        auto room = go_PI(p[0]);
        auto tm = go_PI(p[1]);
        auto sct = go_PI(p[2]);
        go_SendBody(0, 704, ser_Seq(std::move(room), ser_Str(gnrl_OwnUserId()), std::move(tm), std::move(sct)));
    }
};

} // namespace

// Sending codes are local action numbers, unrelated to the wire heads: action 1100 leaves as head
// 701. Receiving goes by kind and head. A class listed under several keys has to tell its messages
// apart itself, by kind, head or parameter count.
void reg_GoGameTrs()
{
    R::reg_SendTrs<TTENRONTAct_GameApply>(1003);
    R::reg_SendTrs<TTENRONTAct_GameApply>(1004);
    R::reg_RecTrs<TTENRONTAct_GameApply>(0, 4);
    R::reg_RecTrs<TTENRONTAct_GameApply>(1, 3);
    R::reg_SendTrs<TSAct_GmTpSel>(1008);
    R::reg_RecTrs<TSAct_GmRmOvFwOther>(1, 10);
    R::reg_RecTrs<TSAct_GmRmOvFwSelf>(1, 11);
    R::reg_SendTrs<TSAct_GmRdyOrCnl>(1020);
    R::reg_RecTrs<TSAct_GmRdyOrCnl>(1, 21);
    R::reg_RecTrs<TSAct_GmRdyAllCt>(1, 22);
    R::reg_RecTrs<TsAct_NmGmRwdIf>(1, 40);
    R::reg_SendTrs<TTENRONTAct_GameArranger>(1006);
    R::reg_RecTrs<TTENRONTAct_GameArranger>(TTrsBeanTable::ANY_KIND, 601);
    R::reg_RecTrs<TTENRONTAct_GameArranger>(TTrsBeanTable::ANY_KIND, 602);
    R::reg_SendTrs<TTENRONTAct_GameStart>(1007);
    R::reg_RecTrs<TTENRONTAct_GameStart>(0, 606);
    R::reg_SendTrs<TTENRONTAct_GMOverStdOff>(1203);
    R::reg_RecTrs<TTENRONTAct_GMOverStdOff>(0, 708);
    R::reg_RecTrs<TTENRONTAct_GMOverStdOff>(1, 709);
    R::reg_SendTrs<TTENRONTAct_GMSurrender>(1201);
    R::reg_RecTrs<TTENRONTAct_GMSurrender>(0, 706);
    R::reg_SendTrs<TTENRONTAct_GMTimeFlow>(1202);
    R::reg_RecTrs<TTENRONTAct_GMTimeFlow>(0, 712);
    R::reg_RecTrs<TTENRONTAct_CrtGameRoom>(2, 107);
    R::reg_SendTrs<TTENRONTAct_PlayGoStone>(1100);
    R::reg_RecTrs<TTENRONTAct_PlayGoStone>(0, 701);
    R::reg_SendTrs<TTENRONTAct_PlayPassOne>(1101);
    R::reg_RecTrs<TTENRONTAct_PlayPassOne>(0, 704);
    R::reg_SendTrs<TTENRONTAct_PlayRegret>(1102);
    R::reg_RecTrs<TTENRONTAct_PlayRegret>(0, 702);
    R::reg_RecTrs<TTENRONTAct_PlayRegret>(1, 703);
}

// Runs the registration of every go message group, this one first. A new group needs its call
// added here to be registered along with the others.
void reg_GoTrs()
{
    reg_GoGameTrs();
    reg_GoCalcTrs();
    reg_GoRoomTrs();
    reg_GoLkOnTrs();
    reg_GoReviewTrs();
    reg_GoSchoolTrs();
    reg_GoRecordTrs();
    reg_GoCntGmTrs();
    reg_GoVRTrs();
    reg_GoBocTrs();
}
