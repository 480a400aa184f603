#include "CGoMsgFakes.h"
#include "IGoSchoolRelay.h"

#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>
#include <functional>

namespace goschoolmsg_test {

using R = TTENRONETTransActionRoot;
using TBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

QString stones_Text(const QList<TTenroStone> &l)
{
    QStringList out;
    for (const TTenroStone &s : l)
        out << QStringLiteral("%1:%2,%3").arg(s.st_color).arg(s.pos_x).arg(s.pos_y);
    return out.join(' ');
}

QString marks_Text(const QList<Stone_Mark> &l)
{
    QStringList out;
    for (const Stone_Mark &m : l)
        out << QStringLiteral("%1:%2,%3").arg(m.adchr).arg(m.x).arg(m.y);
    return out.join(' ');
}

// The main window's school relays; every call is one line, a state is kept whole.
class TSclRecRelay : public IGoSchoolRelay
{
public:
    TSclRecRelay() : m_Prev(goSchoolTargets()) { goSchoolTargets().school_relay = this; }
    ~TSclRecRelay() override { goSchoolTargets() = m_Prev; }

    QStringList m_Log;
    QList<TGoSclRmState> m_States;

    void dotrs_SclLkOnRmGoStone(int32_t r, int32_t x, int32_t y, int32_t c) override { rec("GoStone", {r, x, y, c}); }
    void dotrs_SclLkOnRmGoMark(int32_t r, int32_t x, int32_t y, QChar m) override
    {
        rec("GoMark", {r, x, y, QString(m)});
    }
    void dotrs_SclLkOnRmClrMark(int32_t r) override { rec("ClrMark", {r}); }
    void dotrs_SclLkOnRmGoPres(int32_t r) override { rec("GoPres", {r}); }
    void dotrs_SclLkOnRmGoPres5(int32_t r) override { rec("GoPres5", {r}); }
    void dotrs_SclLkOnRmGoStart(int32_t r) override { rec("GoStart", {r}); }
    void dotrs_SclLkOnRmGoNext(int32_t r) override { rec("GoNext", {r}); }
    void dotrs_SclLkOnRmGoNext5(int32_t r) override { rec("GoNext5", {r}); }
    void dotrs_SclLkOnRmGoJump(int32_t r, int32_t i) override { rec("GoJump", {r, i}); }
    void dotrs_SclLkOnRmRBdSz(int32_t r, int32_t s) override { rec("RBdSz", {r, s}); }
    void dotrs_SclLkOnRmLoadSGF(int32_t r, const QString &sgf) override { rec("LoadSGF", {r, sgf}); }
    void dotrs_SclLkOnRmBgPlay(int32_t r) override { rec("BgPlay", {r}); }
    void dotrs_SclLkOnRmEndPlay(int32_t r) override { rec("EndPlay", {r}); }
    void dotrs_SclLkOnRmClrSGF(int32_t r) override { rec("ClrSGF", {r}); }
    void dotrs_CmUserToSCLRM(int32_t r, const QString &u, int32_t p) override { rec("CmUser", {r, u, p}); }
    void doNt_Snd_SclRmSdSound(int32_t, const QByteArray &) override { }
    void doNt_Snd_CgRecSoundTp(int32_t, bool) override { }
    bool Is_HaveVoiceRm() override { return false; }
    void dotrs_CrtStudyLookOnRM(const TGoSclRmState &st) override
    {
        rec("CrtStudyLookOnRM", {st.form, st.roomid});
        m_States << st;
    }
    void dotrs_CrtSchoolRoom(const TGoSclRmState &st) override
    {
        rec("CrtSchoolRoom", {st.form, st.roomid});
        m_States << st;
    }

private:
    void rec(const char *op, const QVariantList &args) { m_Log << go_LogLine(op, args); }
    TGoSchoolTargets m_Prev;
};

// The Go targets with the answer to request 1501 recorded as well.
class TSclRecTargets : public TGoRecTargets
{
public:
    void dotrs_CrtSchoolRoom(int32_t r, bool s) override { m_Log << go_LogLine("dotrs_CrtSchoolRoom", {r, s}); }
};

class GoSchoolMsgs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
    }
    void TearDown() override { R::clear_AllTrs(); }

    // The calls one message makes; errors of the dispatcher go to `wnd.m_Errors`.
    QStringList receive(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        relay.m_Log.clear();
        tg.m_Log.clear();
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
        return relay.m_Log + tg.m_Log;
    }

    TFrameRecWnd wnd;
    TSclRecTargets tg;
    TSclRecRelay relay;
};

std::unique_ptr<TTENRONETSERObject> stone(int c, int x, int y)
{
    return ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y));
}

std::unique_ptr<TTENRONETSERObject> mark(const char *t, int x, int y)
{
    return ser_Seq(ser_Str(t), ser_Int(x), ser_Int(y));
}

TEST_F(GoSchoolMsgs, SendersWriteExactFrames)
{
    struct TCase
    {
        int trsid;
        QStringList pmts;
        const char *frame;
    };
    const TCase cases[] = {
        // the room is made only from exactly six parameters
        {1501, {"Go class", "1", "", "0", "1", "50"}, R"(0/1001 ["Go class",T,"",0,1,50])"},
        {1501, {"Go class", "0", "pw", "12", "2", "0"}, R"(0/1001 ["Go class",F,"pw",12,2,0])"},
        {1501, {"Go class", "1", "", "0", "1"}, ""},
        {1501, {"Go class", "1", "", "0", "1", "50", "x"}, ""},
        {1501, {}, ""},
        {1502, {"7", "1", "3", "16"}, "0/1002 [7,[1,3,16]]"},
        {1502, {"7", "2", "3", "16", "extra"}, "0/1002 [7,[2,3,16]]"},
        {1502, {"7", "1", "3"}, ""},
        {1503, {"7", "A", "0", "18"}, R"(0/1003 [7,["A",0,18]])"},
        {1503, {"7", "A", "0"}, ""},
        {1504, {"7"}, "0/1004 7"},
        {1505, {"7"}, "0/1005 7"},
        {1506, {"7"}, "0/1006 7"},
        {1507, {"7"}, "0/1007 7"},
        {1508, {"7"}, "0/1008 7"},
        {1509, {"7"}, "0/1009 7"},
        {1513, {"7"}, "0/1013 7"},
        {1514, {"7", "9"}, "0/1014 7"},
        {1504, {}, ""},
        {1514, {}, ""},
        {1510, {"7", "42"}, "0/1010 [7,42]"},
        {1510, {"7"}, ""},
        {1511, {"7", "13"}, "0/1011 [7,13]"},
        {1511, {"7"}, ""},
        // the record goes out with its add flag and step, the clear with a board size
        {1512, {"7", "1", "-1", "(;SZ[19];B[pd])"}, R"x(0/1012 [7,T,-1,"(;SZ[19];B[pd])"])x"},
        {1512, {"7", "1", "-1"}, ""},
        {1515, {"7", "19"}, "0/1015 [7,19]"},
        {1515, {"7"}, ""},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
    // A parameter that is not a number sends nothing; the conversion error reaches the sender.
    wnd.m_Frames.clear();
    for (int id : {1502, 1503})
        EXPECT_THROW(R::do_SendTrs(id, {"7", "A", "x", "3"}), ENetConvertError) << id;
    EXPECT_THROW(R::do_SendTrs(1510, {"seven", "1"}), ENetConvertError);
    EXPECT_THROW(R::do_SendTrs(1505, {"seven"}), ENetConvertError);
    EXPECT_TRUE(wnd.frame_Texts().isEmpty());
}

TEST_F(GoSchoolMsgs, BoardActionsReachTheSchoolRelays)
{
    struct TCase
    {
        int kind, head;
        TBody body;
        const char *call;
    };
    const TCase cases[] = {
        {0, 1002, [] { return ser_Seq(ser_Int(7), stone(2, 3, 16)); }, "GoStone 7 3 16 2"},
        // off the board: handed on for the room and its board to refuse
        {0, 1002, [] { return ser_Seq(ser_Int(7), stone(1, 25, -3)); }, "GoStone 7 25 -3 1"},
        {0, 1003, [] { return ser_Seq(ser_Int(7), mark("AB", 0, 18)); }, "GoMark 7 0 18 A"},
        // a mark without text marks nothing
        {0, 1003, [] { return ser_Seq(ser_Int(7), mark("", 0, 18)); }, ""},
        {0, 1004, [] { return ser_Int(7); }, "ClrMark 7"},
        {0, 1005, [] { return ser_Int(7); }, "GoPres 7"},
        {0, 1006, [] { return ser_Int(7); }, "GoPres5 7"},
        {0, 1007, [] { return ser_Int(7); }, "GoStart 7"},
        {0, 1008, [] { return ser_Int(7); }, "GoNext 7"},
        {0, 1009, [] { return ser_Int(7); }, "GoNext5 7"},
        {0, 1010, [] { return ser_Seq(ser_Int(7), ser_Int(42)); }, "GoJump 7 42"},
        {0, 1011, [] { return ser_Seq(ser_Int(7), ser_Int(13)); }, "RBdSz 7 13"},
        // the record comes back as [room, sgf], the clear as the room alone
        {0, 1012, [] { return ser_Seq(ser_Int(7), ser_Str("(;SZ[19];B[pd])")); }, "LoadSGF 7 (;SZ[19];B[pd])"},
        {0, 1013, [] { return ser_Int(7); }, "BgPlay 7"},
        {0, 1014, [] { return ser_Int(7); }, "EndPlay 7"},
        {0, 1015, [] { return ser_Int(7); }, "ClrSGF 7"},
        {1, 1016, [] { return ser_Seq(ser_Int(7), ser_Str("u2"), ser_Int(5301)); }, "CmUser 7 u2 5301"},
        {1, 1024, [] { return ser_Seq(ser_Int(88), ser_Bool(true)); }, "dotrs_CrtSchoolRoom 88 1"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        wnd.m_Errors.clear();
        const QStringList want = *c.call ? QStringList{QString::fromUtf8(c.call)} : QStringList{};
        EXPECT_EQ(receive(c.kind, c.head, c.body()), want);
        EXPECT_TRUE(wnd.m_Errors.isEmpty());
    }
}

TEST_F(GoSchoolMsgs, RoomStatesKeepTheirListOrders)
{
    // Every list is told apart by its contents: stones by colour and place, marks by letter.
    auto users = [] { return ser_Seq(ser_Str("t1"), ser_Str("u2")); };
    auto hands = [] { return ser_Seq(ser_Str("u2")); };
    auto stones = [] { return ser_Seq(stone(1, 3, 3), stone(2, 15, 15)); };
    auto marks = [] { return ser_Seq(mark("A", 4, 4), mark("BC", 5, 5)); };
    auto ststones = [] { return ser_Seq(stone(1, 9, 9)); };
    auto stmarks = [] { return ser_Seq(mark("z", 10, 10)); };
    const QString kSt = "1:3,3 2:15,15", kMk = "A:4,4 B:5,5", kStSt = "1:9,9", kStMk = "z:10,10";

    {
        SCOPED_TRACE("1020 board form");
        EXPECT_EQ(receive(1, 1020,
                          ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(13), ser_Str("t1"), ser_Int(5300), users(),
                                  stones(), marks())),
                  QStringList{"CrtStudyLookOnRM 1020 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_TRUE(s.issound);
        EXPECT_EQ(s.bdsize, 13);
        EXPECT_EQ(s.ownid, "t1");
        EXPECT_EQ(s.usport, 5300);
        EXPECT_EQ(s.uslist, (QStringList{"t1", "u2"}));
        EXPECT_EQ(stones_Text(s.strecd), kSt);
        EXPECT_EQ(marks_Text(s.mkrecd), kMk);
    }
    {
        SCOPED_TRACE("1021 record form, at the start");
        EXPECT_EQ(receive(1, 1021,
                          ser_Seq(ser_Int(7), ser_Bool(false), ser_Str("(;SZ[19])"), ser_Str("t1"), ser_Int(5300),
                                  users(), ser_Int(-1))),
                  QStringList{"CrtStudyLookOnRM 1021 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_EQ(s.sgfstring, "(;SZ[19])");
        EXPECT_EQ(s.sdindex, -1);
        EXPECT_TRUE(s.strecd.isEmpty());
    }
    {
        SCOPED_TRACE("1022 record form with the board");
        EXPECT_EQ(receive(1, 1022,
                          ser_Seq(ser_Int(7), ser_Bool(false), ser_Str("(;SZ[19])"), ser_Str("t1"), ser_Int(5300),
                                  users(), ser_Int(12), stones(), marks())),
                  QStringList{"CrtStudyLookOnRM 1022 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_EQ(s.sdindex, 12);
        EXPECT_EQ(stones_Text(s.strecd), kSt);
        EXPECT_EQ(marks_Text(s.mkrecd), kMk);
    }
    {
        SCOPED_TRACE("1023: study stones before the marks");
        EXPECT_EQ(receive(1, 1023,
                          ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(19), ser_Str("t1"), ser_Int(5300), users(),
                                  stones(), ststones(), marks(), stmarks())),
                  QStringList{"CrtStudyLookOnRM 1023 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_EQ(stones_Text(s.strecd), kSt);
        EXPECT_EQ(stones_Text(s.stdystlist), kStSt);
        EXPECT_EQ(marks_Text(s.mkrecd), kMk);
        EXPECT_EQ(marks_Text(s.stdymklist), kStMk);
    }
    {
        SCOPED_TRACE("1025: study stones after the marks");
        EXPECT_EQ(
            receive(1, 1025,
                    ser_Seq(ser_Int(7), ser_Bool(true), ser_Str("t1"), ser_Str("Teacher"), ser_Int(19), ser_Str("u2"),
                            ser_Int(300), ser_Bool(true), ser_Bool(false), ser_Int(2), ser_Str("(;SZ[19])"), ser_Int(4),
                            users(), hands(), stones(), marks(), ststones(), stmarks())),
            QStringList{"CrtStudyLookOnRM 1025 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_EQ(s.ownid, "t1");
        EXPECT_EQ(s.ownnick, "Teacher");
        EXPECT_EQ(s.bdsize, 19);
        EXPECT_EQ(s.micuserid, "u2");
        EXPECT_EQ(s.disnettm, 300);
        EXPECT_TRUE(s.candgm);
        EXPECT_FALSE(s.canhnd);
        EXPECT_EQ(s.sclsts, 2);
        EXPECT_EQ(s.sdindex, 4);
        EXPECT_EQ(s.ushndlst, QStringList{"u2"});
        EXPECT_EQ(stones_Text(s.strecd), kSt);
        EXPECT_EQ(marks_Text(s.mkrecd), kMk);
        EXPECT_EQ(stones_Text(s.stdystlist), kStSt);
        EXPECT_EQ(marks_Text(s.stdymklist), kStMk);
    }
    {
        SCOPED_TRACE("1026: the teacher's own room, study stones after the marks");
        EXPECT_EQ(
            receive(1, 1026,
                    ser_Seq(ser_Int(7), ser_Bool(false), ser_Int(9), ser_Bool(false), ser_Bool(true), ser_Int(1),
                            ser_Str(""), ser_Int(-1), users(), hands(), stones(), marks(), ststones(), stmarks())),
            QStringList{"CrtSchoolRoom 1026 7"});
        const TGoSclRmState &s = relay.m_States.last();
        EXPECT_EQ(s.bdsize, 9);
        EXPECT_FALSE(s.candgm);
        EXPECT_TRUE(s.canhnd);
        EXPECT_EQ(s.sclsts, 1);
        EXPECT_EQ(s.ushndlst, QStringList{"u2"});
        EXPECT_EQ(stones_Text(s.strecd), kSt);
        EXPECT_EQ(marks_Text(s.mkrecd), kMk);
        EXPECT_EQ(stones_Text(s.stdystlist), kStSt);
        EXPECT_EQ(marks_Text(s.stdymklist), kStMk);
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

TEST_F(GoSchoolMsgs, EmptyAndLongListsArriveWhole)
{
    auto none = [] { return ser_Seq(); };
    EXPECT_EQ(receive(1, 1025,
                      ser_Seq(ser_Int(7), ser_Bool(true), ser_Str("t1"), ser_Str("T"), ser_Int(19), ser_Str(""),
                              ser_Int(0), ser_Bool(false), ser_Bool(false), ser_Int(0), ser_Str(""), ser_Int(-1),
                              none(), none(), none(), none(), none(), none())),
              QStringList{"CrtStudyLookOnRM 1025 7"});
    const TGoSclRmState &s = relay.m_States.last();
    EXPECT_TRUE(s.uslist.isEmpty() && s.ushndlst.isEmpty() && s.strecd.isEmpty() && s.mkrecd.isEmpty()
                && s.stdystlist.isEmpty() && s.stdymklist.isEmpty());

    // Ten thousand stones, and marks where the empty ones are left out of the list.
    auto many = ser_Seq();
    for (int i = 0; i < 10000; ++i)
        many->add(stone(1 + i % 2, i % 19, i / 19));
    EXPECT_EQ(receive(1, 1020,
                      ser_Seq(ser_Int(8), ser_Bool(true), ser_Int(19), ser_Str("t1"), ser_Int(0), none(),
                              std::move(many), ser_Seq(mark("", 1, 1), mark("Q", 2, 2), mark("", 3, 3)))),
              QStringList{"CrtStudyLookOnRM 1020 8"});
    EXPECT_EQ(relay.m_States.last().strecd.size(), 10000);
    EXPECT_EQ(stones_Text({relay.m_States.last().strecd.last()}), "2:5,526");
    EXPECT_EQ(marks_Text(relay.m_States.last().mkrecd), "Q:2,2");
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

TEST_F(GoSchoolMsgs, MalformedBodiesAreDroppedWhole)
{
    struct TCase
    {
        int kind, head;
        TBody body;
    };
    auto users = [] { return ser_Seq(ser_Str("t1")); };
    const TCase cases[] = {
        {1, 1024, [] { return ser_Seq(ser_Int(88)); }},
        {1, 1024, [] { return nullptr; }},
        {0, 1002, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(1), ser_Int(3))); }},
        {0, 1002, [] { return ser_Seq(ser_Int(7), ser_Int(1), ser_Int(3), ser_Int(4)); }},
        {0, 1003, [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(4))); }},
        {0, 1004, [] { return ser_Str("7"); }},
        {0, 1005, [] { return ser_Seq(ser_Int(7)); }},
        {0, 1010, [] { return ser_Seq(ser_Int(7)); }},
        {0, 1011, [] { return ser_Seq(ser_Int(7), ser_Str("19")); }},
        {0, 1012, [] { return ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(0), ser_Str("(;)")); }},
        {0, 1015, [] { return ser_Seq(ser_Int(7), ser_Int(19)); }},
        {1, 1016, [] { return ser_Seq(ser_Int(7), ser_Str("u2")); }},
        // a room state short of its last list, with Null for a list, with a bad stone deep inside
        {1, 1020,
         [&] {
             return ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(19), ser_Str("t1"), ser_Int(0), users(),
                            ser_Seq(stone(1, 3, 3)));
         }},
        {1, 1021,
         [&] {
             return ser_Seq(ser_Int(7), ser_Bool(true), ser_Str("(;)"), ser_Str("t1"), ser_Int(0), ser_Null(),
                            ser_Int(0));
         }},
        {1, 1023,
         [&] {
             return ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(19), ser_Str("t1"), ser_Int(0), users(),
                            ser_Seq(stone(1, 3, 3)), ser_Seq(stone(1, 3, 3), ser_Seq(ser_Int(1))), ser_Seq(),
                            ser_Seq());
         }},
        {1, 1026,
         [&] {
             return ser_Seq(ser_Int(7), ser_Bool(true), ser_Int(19), ser_Bool(false), ser_Bool(true), ser_Int(1),
                            ser_Str(""), ser_Int(-1), users(), users(), ser_Seq(), ser_Seq(), ser_Seq());
         }},
        {1, 1025, [] { return ser_Str("junk"); }},
        {1, 1022, [] { return nullptr; }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.kind).arg(c.head).toStdString());
        wnd.m_Errors.clear();
        EXPECT_EQ(receive(c.kind, c.head, c.body()), QStringList{});
        EXPECT_EQ(wnd.m_Errors, QStringList{QStringLiteral("exception %1").arg(c.head)});
    }
    EXPECT_TRUE(relay.m_States.isEmpty());
}

TEST_F(GoSchoolMsgs, NothingHappensWithoutTheMainWindow)
{
    goSchoolTargets().school_relay = nullptr;
    goTargets().room_relay = nullptr;
    R::do_ReceiveTrs(*ser_Message(0, 1002, ser_Seq(ser_Int(7), stone(1, 3, 3))));
    R::do_ReceiveTrs(*ser_Message(1, 1024, ser_Seq(ser_Int(88), ser_Bool(true))));
    R::do_ReceiveTrs(*ser_Message(
        1, 1021,
        ser_Seq(ser_Int(7), ser_Bool(true), ser_Str("(;)"), ser_Str("t1"), ser_Int(0), ser_Seq(), ser_Int(0))));
    EXPECT_TRUE(relay.m_Log.isEmpty());
    EXPECT_TRUE(tg.m_Log.isEmpty());
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}
} // namespace goschoolmsg_test
