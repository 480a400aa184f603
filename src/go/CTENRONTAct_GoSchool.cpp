#include "CGoTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroTrsBean.h"
#include "IGoRoomRelay.h"
#include "IGoSchoolRelay.h"

// The school room family: the teacher makes the room and drives a demonstration board; every
// board action reaches the listeners, and rooms are opened or re-opened with their whole state.

namespace gotactschool_detail {

using R = TTENRONETTransActionRoot;

IGoSchoolRelay *relay()
{
    return goSchoolTargets().school_relay;
}

// A flat body [room, value, ...] typed by the kinds; at least as many parameters, extra ignored.
void send_Flat(int msgid, const QStringList &p, const QList<int> &kinds)
{
    go_SendAtLeast(0, msgid, p, kinds);
}

// Making a school room: 0/1001 [description, voice, password, club, money kind, fee], exactly
// six; the answer 1/1024 [room, voice] opens the teacher's room.
class TTENRONTAct_SCLCRTRoom : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t roomid = bd.get_Int(0);
        const bool issound = bd.get_Bool(1);
        if (IGoRoomRelay *r = goTargets().room_relay)
            r->dotrs_CrtSchoolRoom(roomid, issound);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        go_SendExactly(0, 1001, p,
                       {NET_VT_STRING, NET_VT_BOOLEAN, NET_VT_STRING, NET_VT_INTEGER, NET_VT_INTEGER, NET_VT_INTEGER});
    }
};

// A stone on the teacher's board: 0/1002 [room, [colour, x, y]], both ways.
class TTENRONTAct_SCLGOSTONE : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const auto &st = bd.get_Seq(1);
        const int32_t col = st.get_Int(0), x = st.get_Int(1), y = st.get_Int(2);
        if (IGoSchoolRelay *r = relay())
            r->dotrs_SclLkOnRmGoStone(rmid, x, y, col);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1002, p); }
};

// A mark on the teacher's board: 0/1003 [room, [mark, x, y]], both ways.
class TTENRONTAct_SCLGOMARK : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        Stone_Mark mk;
        if (!gotrs_ReadMark(bd.get_Seq(1), mk))
            return 0;
        if (IGoSchoolRelay *r = relay())
            r->dotrs_SclLkOnRmGoMark(rmid, mk.x, mk.y, mk.adchr);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendRoomPoint(1003, p, true); }
};

// The board actions whose body is the room alone, both ways.
using TSclRoomCall = void (IGoSchoolRelay::*)(int32_t);

template <int Head, TSclRoomCall Call> class TSclRoomOnly : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int32_t rmid = m.get_Bd().to_Int();
        if (IGoSchoolRelay *r = relay())
            (r->*Call)(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { go_SendOne(0, Head, p, NET_VT_INTEGER); }
};

using TTENRONTAct_SCLCLRMARK = TSclRoomOnly<1004, &IGoSchoolRelay::dotrs_SclLkOnRmClrMark>;
using TTENRONTAct_SCLGOBACK = TSclRoomOnly<1005, &IGoSchoolRelay::dotrs_SclLkOnRmGoPres>;
using TTENRONTAct_SCLGOBACK5 = TSclRoomOnly<1006, &IGoSchoolRelay::dotrs_SclLkOnRmGoPres5>;
using TTENRONTAct_SCLGOTOBEGIN = TSclRoomOnly<1007, &IGoSchoolRelay::dotrs_SclLkOnRmGoStart>;
using TTENRONTAct_SCLGONEXT = TSclRoomOnly<1008, &IGoSchoolRelay::dotrs_SclLkOnRmGoNext>;
using TTENRONTAct_SCLGONEXT5 = TSclRoomOnly<1009, &IGoSchoolRelay::dotrs_SclLkOnRmGoNext5>;
using TTENRONTAct_SCLBGSTUDY = TSclRoomOnly<1013, &IGoSchoolRelay::dotrs_SclLkOnRmBgPlay>;
using TTENRONTAct_SCLENDSTUDY = TSclRoomOnly<1014, &IGoSchoolRelay::dotrs_SclLkOnRmEndPlay>;

// [room, number] both ways: jump to a step (0/1010), board size (0/1011).
using TSclRoomIntCall = void (IGoSchoolRelay::*)(int32_t, int32_t);

template <int Head, TSclRoomIntCall Call> class TSclRoomInt : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0), val = bd.get_Int(1);
        if (IGoSchoolRelay *r = relay())
            (r->*Call)(rmid, val);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send_Flat(Head, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

using TTENRONTAct_SCLGOJUMP = TSclRoomInt<1010, &IGoSchoolRelay::dotrs_SclLkOnRmGoJump>;
using TTENRONTAct_SCLRESIZE = TSclRoomInt<1011, &IGoSchoolRelay::dotrs_SclLkOnRmRBdSz>;

// Loading a record: sent as 0/1012 [room, add to steps, step, sgf]; the listeners get
// [room, sgf] only.
class TTENRONTAct_SCLLOADSGF : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString sgf = bd.get_Str(1);
        if (IGoSchoolRelay *r = relay())
            r->dotrs_SclLkOnRmLoadSGF(rmid, sgf);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override
    {
        send_Flat(1012, p, {NET_VT_INTEGER, NET_VT_BOOLEAN, NET_VT_INTEGER, NET_VT_STRING});
    }
};

// Clearing the record: sent as 0/1015 [room, board size]; the listeners get the room alone.
class TTENRONTAct_SCLCLRSGF : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const int32_t rmid = m.get_Bd().to_Int();
        if (IGoSchoolRelay *r = relay())
            r->dotrs_SclLkOnRmClrSGF(rmid);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { send_Flat(1015, p, {NET_VT_INTEGER, NET_VT_INTEGER}); }
};

// A listener entered the teacher's room: 1/1016 [room, user, port].
class TTENRONTAct_SCLUSERCM : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int32_t rmid = bd.get_Int(0);
        const QString usid = bd.get_Str(1);
        const int32_t port = bd.get_Int(2);
        if (IGoSchoolRelay *r = relay())
            r->dotrs_CmUserToSCLRM(rmid, usid, port);
        return 0;
    }
};

// The room-state messages. Each reads its items in its own order into one state; the state is
// handed on only when the whole body has read.

// [room, voice, board size, owner, port, users]: the head of 1/1020 and 1/1023.
void read_SizeHead(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    st.roomid = bd.get_Int(0);
    st.issound = bd.get_Bool(1);
    st.bdsize = bd.get_Int(2);
    st.ownid = bd.get_Str(3);
    st.usport = bd.get_Int(4);
    st.uslist = gotrs_ReadUserList(bd.get_Seq(5));
}

// 1/1020 [room, voice, board size, owner, port, users, stones, marks]
void read_1020(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    read_SizeHead(bd, st);
    st.strecd = gotrs_ReadStoneList(bd.get_Seq(6));
    st.mkrecd = gotrs_ReadMarkList(bd.get_Seq(7));
}

// 1/1021 [room, voice, sgf, owner, port, users, step index]
void read_1021(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    st.roomid = bd.get_Int(0);
    st.issound = bd.get_Bool(1);
    st.sgfstring = bd.get_Str(2);
    st.ownid = bd.get_Str(3);
    st.usport = bd.get_Int(4);
    st.uslist = gotrs_ReadUserList(bd.get_Seq(5));
    st.sdindex = bd.get_Int(6);
}

// 1/1022 the items of 1/1021, then stones and marks
void read_1022(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    read_1021(bd, st);
    st.strecd = gotrs_ReadStoneList(bd.get_Seq(7));
    st.mkrecd = gotrs_ReadMarkList(bd.get_Seq(8));
}

// 1/1023 [room, voice, board size, owner, port, users, stones, study stones, marks, study marks]
void read_1023(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    read_SizeHead(bd, st);
    st.strecd = gotrs_ReadStoneList(bd.get_Seq(6));
    st.stdystlist = gotrs_ReadStoneList(bd.get_Seq(7));
    st.mkrecd = gotrs_ReadMarkList(bd.get_Seq(8));
    st.stdymklist = gotrs_ReadMarkList(bd.get_Seq(9));
}

// From `at`: [sgf, step index, users, raised hands, stones, marks, study stones, study marks],
// the tail shared by 1/1025 and 1/1026.
void read_FullTail(const TTENRONETSERSequenceObject &bd, int at, TGoSclRmState &st)
{
    st.sgfstring = bd.get_Str(at);
    st.sdindex = bd.get_Int(at + 1);
    st.uslist = gotrs_ReadUserList(bd.get_Seq(at + 2));
    st.ushndlst = gotrs_ReadUserList(bd.get_Seq(at + 3));
    st.strecd = gotrs_ReadStoneList(bd.get_Seq(at + 4));
    st.mkrecd = gotrs_ReadMarkList(bd.get_Seq(at + 5));
    st.stdystlist = gotrs_ReadStoneList(bd.get_Seq(at + 6));
    st.stdymklist = gotrs_ReadMarkList(bd.get_Seq(at + 7));
}

// 1/1025 [room, voice, owner id, owner nickname, board size, microphone user, disconnection
// time, diagrams allowed, hands allowed, room state, then the full tail]
void read_1025(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    st.roomid = bd.get_Int(0);
    st.issound = bd.get_Bool(1);
    st.ownid = bd.get_Str(2);
    st.ownnick = bd.get_Str(3);
    st.bdsize = bd.get_Int(4);
    st.micuserid = bd.get_Str(5);
    st.disnettm = bd.get_Int(6);
    st.candgm = bd.get_Bool(7);
    st.canhnd = bd.get_Bool(8);
    st.sclsts = bd.get_Int(9);
    read_FullTail(bd, 10, st);
}

// 1/1026 [room, voice, board size, diagrams allowed, hands allowed, room state, then the full tail]
void read_1026(const TTENRONETSERSequenceObject &bd, TGoSclRmState &st)
{
    st.roomid = bd.get_Int(0);
    st.issound = bd.get_Bool(1);
    st.bdsize = bd.get_Int(2);
    st.candgm = bd.get_Bool(3);
    st.canhnd = bd.get_Bool(4);
    st.sclsts = bd.get_Int(5);
    read_FullTail(bd, 6, st);
}

using TSclStateRead = void (*)(const TTENRONETSERSequenceObject &, TGoSclRmState &);

// Head 1026 re-opens the teacher's own room; the others open a listener's room.
template <int Head, TSclStateRead Read> class TSclRoomState : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        TGoSclRmState st;
        st.form = Head;
        Read(m.get_BdSeq(), st);
        IGoSchoolRelay *r = relay();
        if (!r)
            return 0;
        if (Head == 1026)
            r->dotrs_CrtSchoolRoom(st);
        else
            r->dotrs_CrtStudyLookOnRM(st);
        return 0;
    }
};

using TTENRONTAct_SCLCMSLC = TSclRoomState<1020, &read_1020>;
using TTENRONTAct_SCLCMSLA = TSclRoomState<1021, &read_1021>;
using TTENRONTAct_SCLCMSLB = TSclRoomState<1022, &read_1022>;
using TTENRONTAct_SCLCMSLD = TSclRoomState<1023, &read_1023>;
using TsAct_SclLkCRm = TSclRoomState<1025, &read_1025>;
using TsAct_SclDsNBk = TSclRoomState<1026, &read_1026>;

// Request id and head of a board action that travels the same way both ways.
template <class T> void reg_Both(int trsid, int head)
{
    R::reg_SendTrs<T>(trsid);
    R::reg_RecTrs<T>(0, head);
}

} // namespace gotactschool_detail

void reg_GoSchoolTrs()
{
    using namespace gotactschool_detail;
    R::reg_SendTrs<TTENRONTAct_SCLCRTRoom>(1501);
    R::reg_RecTrs<TTENRONTAct_SCLCRTRoom>(1, 1024);
    reg_Both<TTENRONTAct_SCLGOSTONE>(1502, 1002);
    reg_Both<TTENRONTAct_SCLGOMARK>(1503, 1003);
    reg_Both<TTENRONTAct_SCLCLRMARK>(1504, 1004);
    reg_Both<TTENRONTAct_SCLGOBACK>(1505, 1005);
    reg_Both<TTENRONTAct_SCLGOBACK5>(1506, 1006);
    reg_Both<TTENRONTAct_SCLGOTOBEGIN>(1507, 1007);
    reg_Both<TTENRONTAct_SCLGONEXT>(1508, 1008);
    reg_Both<TTENRONTAct_SCLGONEXT5>(1509, 1009);
    reg_Both<TTENRONTAct_SCLGOJUMP>(1510, 1010);
    reg_Both<TTENRONTAct_SCLRESIZE>(1511, 1011);
    reg_Both<TTENRONTAct_SCLLOADSGF>(1512, 1012);
    reg_Both<TTENRONTAct_SCLBGSTUDY>(1513, 1013);
    reg_Both<TTENRONTAct_SCLENDSTUDY>(1514, 1014);
    reg_Both<TTENRONTAct_SCLCLRSGF>(1515, 1015);
    R::reg_RecTrs<TTENRONTAct_SCLUSERCM>(1, 1016);
    R::reg_RecTrs<TTENRONTAct_SCLCMSLC>(1, 1020);
    R::reg_RecTrs<TTENRONTAct_SCLCMSLA>(1, 1021);
    R::reg_RecTrs<TTENRONTAct_SCLCMSLB>(1, 1022);
    R::reg_RecTrs<TTENRONTAct_SCLCMSLD>(1, 1023);
    R::reg_RecTrs<TsAct_SclLkCRm>(1, 1025);
    R::reg_RecTrs<TsAct_SclDsNBk>(1, 1026);
}
