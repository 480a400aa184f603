/*
 * Carries the moves, counting, draw and result messages of a Go contest room between the wire and
 * the object returned by goTrsBean. Notices are decoded by item position and handed over in one
 * call; when goTrsBean returns null they are dropped and 0 is returned. Requests are built from
 * string lists, and where a request has a matching notice, the notice's head is one higher, as in
 * 5101 and 5102. No class keeps state, and nothing is routed here until reg_GoCntGmTrs has run.
 */
#include "CGoRecordTrs.h"
#include "CGoTrsSend.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoRooms.h"

#include "CTenroBoard.h"

// Go contest games: requests and notices of the Go handler's contest room.

namespace go_cntgm {

using R = TTENRONETTransActionRoot;

// A value the contest room keeps as text: the server sends a number, an older one a text.
QString text_Of(const TTENRONETSERSequenceObject &bd, int i)
{
    // The tag decides the conversion: an integer item 2 becomes the text "2", and an item with any
    // other tag is read with to_Str. Callers can then compare text whichever form arrived.
    const TTENRONETSERObject &v = bd.item(i);
    return v.get_Type() == SER_TAG_INTEGER ? QString::number(v.to_Int()) : v.to_Str();
}

// The room with the game in progress, for a user who enters it: notice 5100 of 33 items.
class TSAct_QXCtGmCmRm_GO : public TTENRONETTransActionBean
{
public:
    // Items are read strictly by index, 0 to 32, so inserting or removing one shifts the meaning
    // of all that follow. The values for the two players mostly alternate, us1 before us2.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        TGoCntGmPlayInfo in;
        in.rmid = bd.get_Int(0);
        in.cntid = bd.get_Str(1);
        in.gmid = bd.get_Str(2);
        in.us1id = bd.get_Str(3);
        in.us1nick = bd.get_Str(4);
        in.us1lev = bd.get_Int(5);
        in.us1score = bd.get_Int(6);
        in.us2id = bd.get_Str(7);
        in.us2nick = bd.get_Str(8);
        in.us2lev = bd.get_Int(9);
        in.us2score = bd.get_Int(10);
        in.us1isfst = bd.get_Bool(11);
        in.us1isdsnet = bd.get_Bool(12);
        in.us2isdsnet = bd.get_Bool(13);
        in.us1lftm = bd.get_Int(14);
        in.us2lftm = bd.get_Int(15);
        in.us1sdct = bd.get_Int(16);
        in.us2sdct = bd.get_Int(17);
        in.us1dsct = bd.get_Int(18);
        in.us2dsct = bd.get_Int(19);
        in.us1apstct = bd.get_Int(20);
        in.us2apstct = bd.get_Int(21);
        // This item and the winner at 24 may come as a number or as text, so they go through
        // text_Of instead of get_Str.
        in.actvus = text_Of(bd, 22);
        in.gmstus = bd.get_Int(23);
        in.gmwiner = text_Of(bd, 24);
        in.winscr = bd.get_Str(25);
        in.isaddgm = bd.get_Bool(26);
        in.stmall = bd.get_Int(27);
        in.stmstp = bd.get_Int(28);
        in.stmsnd = bd.get_Int(29);
        in.stmcut = bd.get_Int(30);
        // The last two items are nested lists, each unpacked by its own reader into the same
        // structure.
        in.stids = gotrs_ReadStoneList(bd.get_Seq(31));
        in.uslist = gotrs_ReadUserList(bd.get_Seq(32));
        // The structure is complete before the handler is called, so the room is set up from one
        // consistent picture and not field by field.
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GoQXGm_CmStRm(in);
        return 0;
    }
};

// A move. Request 5101 from room, main time, byo-yomi count, colour, x, y, written with the
// own user id as [room, user, time, count, [colour, x, y]]; notice 5102 with the mover's id.
class TSAct_QXCtGmGoStn_GO : public TTENRONETTransActionBean
{
public:
    // Time and count sit before the stone on the wire but come last in the handler call, and the
    // colour moves behind the coordinates. [5, "u", 300, 3, [1, 4, 16]] calls the handler with 5,
    // "u", 4, 16, 1, 300, 3.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int bstime = bd.get_Int(2), secct = bd.get_Int(3);
        const auto &st = bd.get_Seq(4);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GoQXGm_RecGoStone(rmid, usid, posx, posy, stcol, bstime, secct);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // Six items are needed because p[0] to p[5] are read below. A shorter list sends nothing
        // and reports nothing; items after the sixth are ignored.
        if (p.size() < 6)
            return;
        auto room = go_PI(p[0]);
        auto tm = go_PI(p[1]);
        auto sct = go_PI(p[2]);
        // The stone becomes its own nested sequence, the same layout the notice uses.
        auto st = ser_Seq(go_PI(p[3]), go_PI(p[4]), go_PI(p[5]));
        // The user id is not part of the caller's list; it is inserted as the second item. The
        // parts are moved into the body, so room, tm, sct and st must not be used after this call.
        go_SendBody(0, 5101,
                    ser_Seq(std::move(room), ser_Str(gnrl_OwnUserId()), std::move(tm), std::move(sct), std::move(st)));
    }
};

// A request of the room number alone; its notice [room, user] goes to On (none for 0).
template <int SendHead, void (TTenroTrsBean::*On)(int32_t, const QString &)>
class TGoCntRoomTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // With nullptr the whole branch is discarded at compile time, so no call through a null
        // member pointer can be made. The 5118 and 5119 aliases rely on this and only send.
        if constexpr (On != nullptr) {
            const auto &bd = m.get_BdSeq();
            const int rmid = bd.get_Int(0);
            const QString usid = bd.get_Str(1);
            if (TTenroTrsBean *b = goTrsBean())
                (b->*On)(rmid, usid);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, SendHead, p, NET_VT_INTEGER); }
};

using TSAct_QXCtGmAppClac_Go = TGoCntRoomTrs<5103, &TTenroTrsBean::dts_GoQXGm_RecCalcReq>;
using TSAct_QXCtGmClOver_Go = TGoCntRoomTrs<5111, &TTenroTrsBean::dts_GoQXGm_RecCalOver>;
using TSAct_QXCtGmContinue_Go = TGoCntRoomTrs<5116, &TTenroTrsBean::dts_GoQXGm_RecGmCtn>;
using TSAct_QXCtGmAppStdOff_Go = TGoCntRoomTrs<5123, &TTenroTrsBean::dts_GoQXGm_RecStdOff>;
using TSAct_QXCtGmSurnd_Go = TGoCntRoomTrs<5118, nullptr>;
using TSAct_QXCtGmTmOFlow_Go = TGoCntRoomTrs<5119, nullptr>;

// An answer [room, agree]; its notice [room, user, agree].
template <int SendHead, bool AgreeFirst, auto On> class TGoCntAnswerTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const bool agree = bd.get_Bool(2);
        if (TTenroTrsBean *b = goTrsBean()) {
            // The two handlers take the user and the answer in opposite order. The branch not
            // chosen is discarded at compile time, so it need not fit the handler's parameters; a
            // new alias must set AgreeFirst to match its handler.
            if constexpr (AgreeFirst)
                (b->*On)(rmid, agree, usid);
            else
                (b->*On)(rmid, usid, agree);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendExactly(0, SendHead, p, {NET_VT_INTEGER, NET_VT_BOOLEAN}); }
};

using TSAct_QXCtGmRspClac_Go = TGoCntAnswerTrs<5105, true, &TTenroTrsBean::dts_GoQXGm_RecCalcRsp>;
using TSAct_QXCtGmAgreStdOff_Go = TGoCntAnswerTrs<5125, false, &TTenroTrsBean::dts_GoQXGm_RecRspStdOff>;

// A point marked during counting: request from room, colour, x, y as [room, [colour, x, y]];
// the notice has the same layout.
template <int SendHead, void (TTenroTrsBean::*On)(int32_t, int32_t, int32_t, int32_t)>
class TGoCntMarkTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const auto &st = bd.get_Seq(1);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        // The colour is read first but passed last: [5, [1, 3, 4]] gives On(5, 3, 4, 1). Since all
        // are integers, a wrong order would still compile.
        if (TTenroTrsBean *b = goTrsBean())
            (b->*On)(rmid, posx, posy, stcol);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // Exactly four items are accepted; a list of any other length is dropped without a
        // message.
        if (p.size() != 4)
            return;
        go_SendRoomPoint(SendHead, p);
    }
};

using TSAct_QXCtGmClDead_Go = TGoCntMarkTrs<5107, &TTenroTrsBean::dts_GoQXGm_RecCalcDdStn>;
using TSAct_QXCtGmClDbLive_Go = TGoCntMarkTrs<5109, &TTenroTrsBean::dts_GoQXGm_RecCalcDBAlive>;

// [room, winner, score] both ways (no notice for 0).
template <int SendHead, void (TTenroTrsBean::*On)(int32_t, const QString &, const QString &)>
class TGoCntResultTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // The 5115 alias has no handler, so its receive side shrinks to returning 0.
        if constexpr (On != nullptr) {
            const auto &bd = m.get_BdSeq();
            const int rmid = bd.get_Int(0);
            const QString winner = bd.get_Str(1), score = bd.get_Str(2);
            if (TTenroTrsBean *b = goTrsBean())
                (b->*On)(rmid, winner, score);
        }
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // SendHead is not tested for 0 here. The game over alias stays silent because no send
        // number is registered for it, so it must not be given one.
        go_SendExactly(0, SendHead, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING});
    }
};

using TSAct_QXCtGmClResult_Go = TGoCntResultTrs<5113, &TTenroTrsBean::dts_GoQXGm_RecResult>;
using TSAct_QXCtGmAgreeClRst_Go = TGoCntResultTrs<5115, nullptr>;
// The game is over: notice 5121 [room, winner, score]; nothing is sent with it.
using TSAct_QXCtGmOver_Go = TGoCntResultTrs<0, &TTenroTrsBean::dts_GoQXGm_RecGameOver>;

// A disconnected player came back: notice 5122 of 11 items.
class TSAct_QXCtGmDsNetCmBack_Go : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        // Items 2 to 9 come in pairs, the first of each pair in the variable ending in 1. They are
        // passed on in wire order.
        const bool d1 = bd.get_Bool(2), d2 = bd.get_Bool(3);
        const int t1 = bd.get_Int(4), t2 = bd.get_Int(5), s1 = bd.get_Int(6), s2 = bd.get_Int(7);
        // The last item is read as an integer here, while the entry notice 5100 keeps its actvus
        // as text.
        const int c1 = bd.get_Int(8), c2 = bd.get_Int(9), actvus = bd.get_Int(10);
        if (TTenroTrsBean *b = goTrsBean())
            b->dts_GoQXGm_RecGmUsComBack(rmid, usid, d1, d2, t1, t2, s1, s2, c1, c2, actvus);
        return 0;
    }
};

} // namespace go_cntgm

// Ties the send numbers 3720 to 3732 and the notice heads to their classes. Each notice head is
// written only here, while the request heads sit in the aliases or in do_SendTrs, so a pair has to
// be kept in step by hand.
void reg_GoCntGmTrs()
{
    using namespace go_cntgm;
    // The server sends these notices as kind 1 only; another kind is another message.
    constexpr int KIND = 1;
    // Receive only; this class has no send side.
    R::reg_RecTrs<TSAct_QXCtGmCmRm_GO>(KIND, 5100);
    R::reg_SendTrs<TSAct_QXCtGmGoStn_GO>(3720);
    R::reg_RecTrs<TSAct_QXCtGmGoStn_GO>(KIND, 5102);
    R::reg_SendTrs<TSAct_QXCtGmAppClac_Go>(3721);
    R::reg_RecTrs<TSAct_QXCtGmAppClac_Go>(KIND, 5104);
    R::reg_SendTrs<TSAct_QXCtGmRspClac_Go>(3722);
    R::reg_RecTrs<TSAct_QXCtGmRspClac_Go>(KIND, 5106);
    R::reg_SendTrs<TSAct_QXCtGmClDead_Go>(3723);
    R::reg_RecTrs<TSAct_QXCtGmClDead_Go>(KIND, 5108);
    R::reg_SendTrs<TSAct_QXCtGmClDbLive_Go>(3724);
    R::reg_RecTrs<TSAct_QXCtGmClDbLive_Go>(KIND, 5110);
    R::reg_SendTrs<TSAct_QXCtGmClOver_Go>(3725);
    R::reg_RecTrs<TSAct_QXCtGmClOver_Go>(KIND, 5112);
    R::reg_SendTrs<TSAct_QXCtGmClResult_Go>(3726);
    R::reg_RecTrs<TSAct_QXCtGmClResult_Go>(KIND, 5114);
    // Send only, because its alias has no handler; the same holds for 3729 and 3730 below.
    R::reg_SendTrs<TSAct_QXCtGmAgreeClRst_Go>(3727);
    R::reg_SendTrs<TSAct_QXCtGmContinue_Go>(3728);
    R::reg_RecTrs<TSAct_QXCtGmContinue_Go>(KIND, 5117);
    R::reg_SendTrs<TSAct_QXCtGmSurnd_Go>(3729);
    R::reg_SendTrs<TSAct_QXCtGmTmOFlow_Go>(3730);
    // The two notices 5121 and 5122 are registered without send numbers, as nothing in this room
    // requests them.
    R::reg_RecTrs<TSAct_QXCtGmOver_Go>(KIND, 5121);
    R::reg_RecTrs<TSAct_QXCtGmDsNetCmBack_Go>(KIND, 5122);
    R::reg_SendTrs<TSAct_QXCtGmAppStdOff_Go>(3731);
    R::reg_RecTrs<TSAct_QXCtGmAppStdOff_Go>(KIND, 5124);
    R::reg_SendTrs<TSAct_QXCtGmAgreStdOff_Go>(3732);
    R::reg_RecTrs<TSAct_QXCtGmAgreStdOff_Go>(KIND, 5126);
}
