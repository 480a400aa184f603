/*
 * Turns Go counting and rematch messages into calls on the game relay, and turns string lists from
 * the program into outgoing messages. A received body is decoded by position and its values go to
 * the relay that go_GameRelay returns at that moment; with no relay the message is dropped and 0
 * is still returned. The classes hold no fields, so nothing is remembered between a request and
 * its answer. reg_GoCalcTrs must run first, because it alone links send numbers and kind/head
 * pairs to these classes.
 */
#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "IGoGameRelay.h"

namespace {

using R = TTENRONETTransActionRoot;

// Counting request 0/801 (room) and its answer 0/802 [room, agree].
class TTENRONTAct_GMAPPCALC : public TTENRONETTransActionBean
{
public:
    // Registered for both 801 and 802, so the head picks the decoder. Another kind or head returns
    // 0 without reaching the relay.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        if (m.get_MsgKind() != 0)
            return 0;
        if (m.get_Head_Operation() == 801)
            return do_RecReq(m);
        if (m.get_Head_Operation() == 802)
            return do_RecRsp(m);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        // The item count alone selects the message: a list with just the room goes out as 801, a
        // room plus an answer as 802. An empty list matches neither branch and sends nothing.
        if (p.size() == 1)
            do_SendReq(p);
        else if (p.size() >= 2)
            do_SendRsp(p);
    }
    void do_SendReq(const QStringList &p) { go_SendOne(0, 801, p, NET_VT_INTEGER); }
    void do_SendRsp(const QStringList &p) { go_SendAtLeast(0, 802, p, {NET_VT_INTEGER, NET_VT_BOOLEAN}); }

private:
    static int do_RecReq(const TTENRONETSERMessage &m)
    {
        // The body is one bare integer here, not a sequence, so it is read directly instead of
        // through get_BdSeq.
        const int rmid = m.get_Bd().to_Int();
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMAPPCalcReq(rmid);
        return 0;
    }
    static int do_RecRsp(const TTENRONETSERMessage &m)
    {
        // The count is checked before items 0 and 1 are read; a shorter body returns RES_BADBODY
        // and the relay hears nothing.
        if (m.get_BdCount() < 2)
            return RES_BADBODY;
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        const bool agree = bd.get_Bool(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMAPPCalcRsp(roomid, agree);
        return 0;
    }
};

// A message of the room number alone, both ways (kind 0).
template <int Head, void (IGoGameRelay::*On)(int32_t)> class TGoCalcRoomTrs : public TTENRONETTransActionBean
{
public:
    // The head is not looked at here. Which relay method runs is fixed by the template argument,
    // so the head registered for an alias must belong to the same message as its On.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int rmid = m.get_Bd().to_Int();
        if (IGoGameRelay *r = go_GameRelay())
            (r->*On)(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

using TTENRONTAct_GMCONTINUE = TGoCalcRoomTrs<807, &IGoGameRelay::dotrs_GMContinue>;
using TTENRONTAct_GMCALCOVER = TGoCalcRoomTrs<804, &IGoGameRelay::dotrs_GMCalOVERReq>;
using TTENRONTAct_GMCALAgreeRst = TGoCalcRoomTrs<806, &IGoGameRelay::dotrs_GMCalAgreeRst>;

// A marked point during counting: [room, [colour, x, y]] from room, colour, x, y.
template <int Head, void (IGoGameRelay::*On)(int32_t, int32_t, int32_t, int32_t)>
class TGoCalcMarkTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int roomid = bd.get_Int(0);
        // The point is a nested sequence at index 1, so its own indexes start again at 0.
        const auto &st = bd.get_Seq(1);
        const int stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        // The wire order is colour, x, y but the relay takes x, y, colour: [5, [1, 3, 4]] becomes
        // On(5, 3, 4, 1). All four parameters are int32_t, so the compiler would not notice a
        // swap.
        if (IGoGameRelay *r = go_GameRelay())
            (r->*On)(roomid, posx, posy, stcol);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(Head, p); }
};

using TTENRONTAct_GMCALCDEAD = TGoCalcMarkTrs<803, &IGoGameRelay::dotrs_GMCalcDeadStone>;
using TTENRONTAct_GMCALCDBALIVE = TGoCalcMarkTrs<808, &IGoGameRelay::dotrs_GMCalcDBAlive>;

// The counted result: 0/805 [room, winner, score].
class TTENRONTAct_GMCALResult : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // All three items must be present before any is read, otherwise the result is refused as a
        // whole.
        if (m.get_BdCount() < 3)
            return RES_BADBODY;
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        // Winner and score stay text and are passed on unparsed.
        const QString winner = bd.get_Str(1), score = bd.get_Str(2);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_GMCalResultReq(rmid, winner, score);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendAtLeast(0, 805, p, {NET_VT_INTEGER, NET_VT_STRING, NET_VT_STRING});
    }
};

// Rematch request 0/616 (room); the start without handicap arrives as 0/617 room.
class TTENRONTAct_REGAMENOYD : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        // This start carries no colour information, so dotrs_RspReGM gets the room alone; the 618
        // class below adds the black user.
        const int rmid = m.get_Bd().to_Int();
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_RspReGM(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, 616, p, NET_VT_INTEGER); }
};

// The same request; the start with handicap arrives as 0/618 [room, black user].
class TTENRONTAct_REGAMEYD : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const QString black = bd.get_Str(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_RspReGM(rmid, black);
        return 0;
    }
    // Sends the same head and body as TTENRONTAct_REGAMENOYD. Only the head of the reply, 617 or
    // 618, tells the two starts apart.
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, 616, p, NET_VT_INTEGER); }
};

// A rematch question (received) and the side's answer 1/RspHead [room, agree] (sent).
// Status: 1 colours exchanged, 2 same colours, 0 handicap (3 or 4 by the body's side item).
template <int RspHead, int Status> class TGoReGmQueryTrs : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        int rmid = 0, status = Status;
        // The handicap question is a sequence, the other two are a bare room number, so the room
        // has to be read differently in each branch.
        if (Status == 0) {
            const auto &bd = m.get_BdSeq();
            rmid = bd.get_Int(0);
            // Only side 2 gives status 4; every other value gives 3. For example [7, 2] reports
            // room 7 with status 4, and [7, 1] reports status 3.
            status = bd.get_Int(1) == 2 ? 4 : 3;
        } else {
            rmid = m.get_Bd().to_Int();
        }
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_RecRMReGMQuery(rmid, status);
        return 0;
    }
    // The answer goes out as kind 1 although the question is registered as kind 0. RspHead is the
    // question's head plus one, as in 611 answered by 612.
    void do_SendTrs(const QStringList &p) override { go_SendAtLeast(1, RspHead, p, {NET_VT_INTEGER, NET_VT_BOOLEAN}); }
};

using TTENRONTAct_RMREGMBWTRS = TGoReGmQueryTrs<612, 1>;
using TTENRONTAct_CHREGMBWTRS = TGoReGmQueryTrs<614, 1>;
using TTENRONTAct_RMREGMSAME = TGoReGmQueryTrs<622, 2>;
using TTENRONTAct_CHREGMSAME = TGoReGmQueryTrs<624, 2>;
using TTENRONTAct_RMREGMWITHYD = TGoReGmQueryTrs<632, 0>;
using TTENRONTAct_CHREGMWITHYD = TGoReGmQueryTrs<634, 0>;

// The owner's answer passed to the challenger: 1/615 [room, agree].
class TTENRONTAct_CHREGMRSP : public TTENRONETTransActionBean
{
public:
    // Receive only: no do_SendTrs is overridden and no send number is registered for this class.
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int rmid = bd.get_Int(0);
        const bool agree = bd.get_Bool(1);
        if (IGoGameRelay *r = go_GameRelay())
            r->dotrs_RecCHRspReGM(rmid, agree);
        return 0;
    }
};

} // namespace

// Send numbers such as 1301 are separate from the heads on the wire; the head is chosen inside the
// class. A new message needs its own line here for each direction it uses.
void reg_GoCalcTrs()
{
    R::reg_SendTrs<TTENRONTAct_GMAPPCALC>(1301);
    // One class serves two heads, which is why it checks the head itself.
    R::reg_RecTrs<TTENRONTAct_GMAPPCALC>(0, 801);
    R::reg_RecTrs<TTENRONTAct_GMAPPCALC>(0, 802);
    R::reg_SendTrs<TTENRONTAct_GMCONTINUE>(1302);
    R::reg_RecTrs<TTENRONTAct_GMCONTINUE>(0, 807);
    R::reg_SendTrs<TTENRONTAct_GMCALCDEAD>(1303);
    R::reg_RecTrs<TTENRONTAct_GMCALCDEAD>(0, 803);
    R::reg_SendTrs<TTENRONTAct_GMCALCDBALIVE>(1310);
    R::reg_RecTrs<TTENRONTAct_GMCALCDBALIVE>(0, 808);
    R::reg_SendTrs<TTENRONTAct_GMCALCOVER>(1304);
    R::reg_RecTrs<TTENRONTAct_GMCALCOVER>(0, 804);
    R::reg_SendTrs<TTENRONTAct_GMCALResult>(1305);
    R::reg_RecTrs<TTENRONTAct_GMCALResult>(0, 805);
    R::reg_SendTrs<TTENRONTAct_GMCALAgreeRst>(1306);
    R::reg_RecTrs<TTENRONTAct_GMCALAgreeRst>(0, 806);
    R::reg_SendTrs<TTENRONTAct_REGAMENOYD>(1901);
    R::reg_RecTrs<TTENRONTAct_REGAMENOYD>(0, 617);
    R::reg_SendTrs<TTENRONTAct_REGAMEYD>(1941);
    R::reg_RecTrs<TTENRONTAct_REGAMEYD>(0, 618);
    R::reg_SendTrs<TTENRONTAct_RMREGMBWTRS>(1902);
    // The question's head appears only here, while the answer's head is the template argument of
    // the alias. The two must be changed together.
    R::reg_RecTrs<TTENRONTAct_RMREGMBWTRS>(0, 611);
    R::reg_SendTrs<TTENRONTAct_CHREGMBWTRS>(1903);
    R::reg_RecTrs<TTENRONTAct_CHREGMBWTRS>(0, 613);
    R::reg_SendTrs<TTENRONTAct_RMREGMSAME>(1912);
    R::reg_RecTrs<TTENRONTAct_RMREGMSAME>(0, 621);
    R::reg_SendTrs<TTENRONTAct_CHREGMSAME>(1913);
    R::reg_RecTrs<TTENRONTAct_CHREGMSAME>(0, 623);
    R::reg_SendTrs<TTENRONTAct_RMREGMWITHYD>(1922);
    R::reg_RecTrs<TTENRONTAct_RMREGMWITHYD>(0, 631);
    R::reg_SendTrs<TTENRONTAct_CHREGMWITHYD>(1923);
    R::reg_RecTrs<TTENRONTAct_CHREGMWITHYD>(0, 633);
    // The one kind 1 registration in this function.
    R::reg_RecTrs<TTENRONTAct_CHREGMRSP>(1, 615);
}
