// Malformed bodies through the dispatcher for every Go message class that reg_GoTrs registers:
// a class either reads its whole body and hands it on, or raises and hands on nothing.
#include "CGoMsgFakes.h"

#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "IGoSchoolRelay.h"
#include "IGoWatchRelay.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace test_go_msg_bodies {

using R = TTENRONETTransActionRoot;
using TObj = std::unique_ptr<TTENRONETSERObject>;

bool has_RecClass(int kind, int id)
{
    switch (R::get_Family(id)) {
    case TNetFamily::General: return bool(R::get_RecTrsBean(kind, id));
    case TNetFamily::CChess: return bool(R::get_CCHSRecTrsBean(kind, id));
    case TNetFamily::IChess: return bool(R::get_ICHSRecTrsBean(kind, id));
    case TNetFamily::Draughts: return bool(R::get_RecTrsBean_PD(kind, id));
    case TNetFamily::Gomoku: return bool(R::get_RecTrsBean_WZQ(kind, id));
    case TNetFamily::None: break;
    }
    return false;
}

// The received messages of the Go family as registered: found in the table itself, so that every
// class added to reg_GoTrs is covered without a list here.
std::vector<std::pair<int, int>> go_Messages()
{
    R::clear_AllTrs();
    reg_GoTrs();
    std::vector<std::pair<int, int>> out;
    for (int kind = 0; kind <= 3; ++kind)
        for (int id = 1; id < 10000; ++id)
            if (has_RecClass(kind, id))
                out.emplace_back(kind, id);
    R::clear_AllTrs();
    return out;
}

// Records that a look-on, review or school relay was called.
class TWatchSchoolRec : public IGoWatchRelay, public IGoSchoolRelay
{
public:
    QStringList *log = nullptr;
    void rec(const char *op) { *log << QString::fromLatin1(op); }

    void net_LKONGoStone(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override { rec("net_LKONGoStone"); }
    void net_LKONAppRegRet(int32_t, const QString &) override { rec("net_LKONAppRegRet"); }
    void net_LKONRespRegRet(int32_t, const QString &, bool) override { rec("net_LKONRespRegRet"); }
    void net_LKONGoPass(int32_t, const QString &, int32_t, int32_t) override { rec("net_LKONGoPass"); }
    void net_LKONGMSurrend(int32_t, const QString &) override { rec("net_LKONGMSurrend"); }
    void net_LKONAppStdOff(int32_t, const QString &) override { rec("net_LKONAppStdOff"); }
    void net_LKONRespStdOff(int32_t, const QString &, bool) override { rec("net_LKONRespStdOff"); }
    void net_LKONGMTimeFlow(int32_t, const QString &) override { rec("net_LKONGMTimeFlow"); }
    void net_LKONAPPCalc(int32_t, const QString &) override { rec("net_LKONAPPCalc"); }
    void net_LKONRespCalc(int32_t, const QString &, bool) override { rec("net_LKONRespCalc"); }
    void net_LKONStoneMarkDead(int32_t, int32_t, int32_t, int32_t) override { rec("net_LKONStoneMarkDead"); }
    void net_LKONCalcOver(int32_t, const QString &) override { rec("net_LKONCalcOver"); }
    void net_LKONCalcResult(int32_t, const QString &, const QString &) override { rec("net_LKONCalcResult"); }
    void net_LKONCancelCalc(int32_t, const QString &) override { rec("net_LKONCancelCalc"); }
    void net_LKONStoneMarkDBAlive(int32_t, int32_t, int32_t, int32_t) override { rec("net_LKONStoneMarkDBAlive"); }
    void fupan_RecToDiscuss(int32_t, bool) override { rec("fupan_RecToDiscuss"); }
    void fupan_RecDSGoPres(int32_t) override { rec("fupan_RecDSGoPres"); }
    void fupan_RecDSGoPres5(int32_t) override { rec("fupan_RecDSGoPres5"); }
    void fupan_RecDSGoStart(int32_t) override { rec("fupan_RecDSGoStart"); }
    void fupan_RecDSGoNext(int32_t) override { rec("fupan_RecDSGoNext"); }
    void fupan_RecDSGoNext5(int32_t) override { rec("fupan_RecDSGoNext5"); }
    void fupan_RecDSGoJump(int32_t, int32_t) override { rec("fupan_RecDSGoJump"); }
    void fupan_RecDSToStudyPlay(int32_t) override { rec("fupan_RecDSToStudyPlay"); }
    void fupan_RecDSToStudyOnly(int32_t) override { rec("fupan_RecDSToStudyOnly"); }
    void fupan_RecDSAddStone(int32_t, int32_t, int32_t, int32_t) override { rec("fupan_RecDSAddStone"); }
    void fupan_RecDSAddMark(int32_t, int32_t, int32_t, QChar) override { rec("fupan_RecDSAddMark"); }
    void fupan_RecDSClrMarks(int32_t) override { rec("fupan_RecDSClrMarks"); }
    void fupan_RecToOwnDiscuss(int32_t, const QString &) override { rec("fupan_RecToOwnDiscuss"); }
    void fupan_RecUsOwnerRecPower(int32_t) override { rec("fupan_RecUsOwnerRecPower"); }

    void dotrs_SclLkOnRmGoStone(int32_t, int32_t, int32_t, int32_t) override { rec("dotrs_SclLkOnRmGoStone"); }
    void dotrs_SclLkOnRmGoMark(int32_t, int32_t, int32_t, QChar) override { rec("dotrs_SclLkOnRmGoMark"); }
    void dotrs_SclLkOnRmClrMark(int32_t) override { rec("dotrs_SclLkOnRmClrMark"); }
    void dotrs_SclLkOnRmGoPres(int32_t) override { rec("dotrs_SclLkOnRmGoPres"); }
    void dotrs_SclLkOnRmGoPres5(int32_t) override { rec("dotrs_SclLkOnRmGoPres5"); }
    void dotrs_SclLkOnRmGoStart(int32_t) override { rec("dotrs_SclLkOnRmGoStart"); }
    void dotrs_SclLkOnRmGoNext(int32_t) override { rec("dotrs_SclLkOnRmGoNext"); }
    void dotrs_SclLkOnRmGoNext5(int32_t) override { rec("dotrs_SclLkOnRmGoNext5"); }
    void dotrs_SclLkOnRmGoJump(int32_t, int32_t) override { rec("dotrs_SclLkOnRmGoJump"); }
    void dotrs_SclLkOnRmRBdSz(int32_t, int32_t) override { rec("dotrs_SclLkOnRmRBdSz"); }
    void dotrs_SclLkOnRmLoadSGF(int32_t, const QString &) override { rec("dotrs_SclLkOnRmLoadSGF"); }
    void dotrs_SclLkOnRmBgPlay(int32_t) override { rec("dotrs_SclLkOnRmBgPlay"); }
    void dotrs_SclLkOnRmEndPlay(int32_t) override { rec("dotrs_SclLkOnRmEndPlay"); }
    void dotrs_SclLkOnRmClrSGF(int32_t) override { rec("dotrs_SclLkOnRmClrSGF"); }
    void dotrs_CmUserToSCLRM(int32_t, const QString &, int32_t) override { rec("dotrs_CmUserToSCLRM"); }
    void doNt_Snd_SclRmSdSound(int32_t, const QByteArray &) override { rec("doNt_Snd_SclRmSdSound"); }
    void doNt_Snd_CgRecSoundTp(int32_t, bool) override { rec("doNt_Snd_CgRecSoundTp"); }
    bool Is_HaveVoiceRm() override { return false; }
    void dotrs_CrtStudyLookOnRM(const TGoSclRmState &) override { rec("dotrs_CrtStudyLookOnRM"); }
    void dotrs_CrtSchoolRoom(const TGoSclRmState &) override { rec("dotrs_CrtSchoolRoom"); }
};

TObj stone(int col, int x, int y)
{
    return ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y));
}

// A list of n stones; with brokenLast its last stone has a text for its colour.
TObj stones(int n, bool brokenLast = false)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    q->the_value.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        if (brokenLast && i == n - 1)
            q->add(ser_Seq(ser_Str("b"), ser_Int(i % 19), ser_Int(i / 19 % 19)));
        else
            q->add(stone(1 + i % 2, i % 19, i / 19 % 19));
    }
    return q;
}

TObj many(int n, const std::function<TObj()> &item)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < n; ++i)
        q->add(item());
    return q;
}

TObj game_Block(int room)
{
    return ser_Seq(
        ser_Int(room), ser_Seq(ser_Int(1800), ser_Int(30), ser_Int(3)),
        ser_Seq(ser_Int(1), ser_Int(2), ser_Int(19), ser_Int(2), ser_Int(3), ser_Bool(true), ser_Int(375), ser_Int(1)));
}

// Marks [text, x, y], one of them with an empty text.
TObj marks()
{
    return ser_Seq(ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(4)), ser_Seq(ser_Str(""), ser_Int(5), ser_Int(5)));
}

TObj users()
{
    return ser_Seq(ser_Str("u1"), ser_Str("u2"));
}

class GoMsgBodies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        reg_GoTrs();
        rec.log = &tg.m_Log;
        prevWatch = goWatchTargets().watch_relay;
        prevSchool = goSchoolTargets().school_relay;
        goWatchTargets().watch_relay = &rec;
        goSchoolTargets().school_relay = &rec;
        tg.m_OwnId = QStringLiteral("10086");
        // a play room and a school look-on room that the bodies below name
        tg.add_Room(7, 1);
        tg.add_Room(15, 4);
        // a room of the hall that is not open here: the look-on openers open it
        tg.m_HallRooms.insert(8);
    }
    void TearDown() override
    {
        goWatchTargets().watch_relay = prevWatch;
        goSchoolTargets().school_relay = prevSchool;
        R::clear_AllTrs();
    }

    // Feeds one body; true when the class read it (nothing reported).
    bool feed(int kind, int id, TObj body)
    {
        tg.m_Log.clear();
        wnd.m_Frames.clear();
        wnd.m_Errors.clear();
        R::do_ReceiveTrs(*ser_Message(kind, id, std::move(body)));
        if (wnd.m_Errors.isEmpty())
            return true;
        // a body the class could not read hands on nothing and answers nothing
        EXPECT_TRUE(tg.m_Log.isEmpty()) << "half delivered: " << tg.m_Log.join("; ").toStdString();
        EXPECT_TRUE(wnd.m_Frames.isEmpty()) << wnd.frame_Texts().join("; ").toStdString();
        return false;
    }

    TFrameRecWnd wnd;
    TGoRecTargets tg;
    TWatchSchoolRec rec;
    IGoWatchRelay *prevWatch = nullptr;
    IGoSchoolRelay *prevSchool = nullptr;
};

// Every registered class against bodies of every wrong shape.
TEST_F(GoMsgBodies, WrongShapesHandOnNothingOrAll)
{
    const auto msgs = go_Messages();
    ASSERT_GT(msgs.size(), 30u);
    R::clear_AllTrs();
    reg_GoTrs();
    const std::function<TObj()> bodies[] = {
        [] { return nullptr; },
        [] { return ser_Null(); },
        [] { return ser_Seq(); },
        [] { return ser_Int(999); },
        [] { return ser_Str("x"); },
        [] { return ser_Seq(ser_Int(7)); },
        // texts where numbers belong and the other way round
        [] { return ser_Seq(ser_Str("x"), ser_Int(20002), ser_Str("y"), ser_Int(1)); },
        // Null wherever a list may belong
        [] { return many(30, [] { return ser_Null(); }); },
        [] { return ser_Seq(game_Block(999), ser_Null(), ser_Null(), ser_Null()); },
        // a stone with a text, marks with empty texts, nested too deep
        [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Str(""), ser_Int(3), ser_Int(4))); },
        [] { return ser_Seq(ser_Int(7), ser_Str(""), ser_Seq(ser_Str(""), ser_Int(3), ser_Int(4))); },
        [] { return ser_Seq(ser_Int(7), ser_Seq(ser_Seq(ser_Seq(ser_Int(1))))); },
        // lists of 10,000 stones where a list is not expected, and one with a broken last stone
        [] { return ser_Seq(ser_Int(7), stones(10000)); },
        [] { return ser_Seq(game_Block(999), stones(10000, true)); },
        [] { return many(40, [] { return ser_Int(7); }); },
        [] { return many(40, [] { return ser_Str("u1"); }); },
    };
    int refused = 0;
    for (const auto &[kind, id] : msgs)
        for (size_t b = 0; b < std::size(bodies); ++b) {
            SCOPED_TRACE(QStringLiteral("%1/%2 body %3").arg(kind).arg(id).arg(b).toStdString());
            refused += feed(kind, id, bodies[b]()) ? 0 : 1;
        }
    // the classes do refuse bodies (the check above is not vacuous)
    EXPECT_GT(refused, int(msgs.size()));
}

// Well-formed bodies of the messages that carry lists, then each item replaced by Null, each
// stone list by 10,000 stones, and by 10,000 stones whose last one is broken. Rows of classes
// not registered yet are skipped.
struct TSeed
{
    int kind, id;
    std::function<std::vector<TObj>()> items;
    std::vector<size_t> stoneLists; // positions of the stone lists
    bool opens = false;             // a whole body opens a room (others find no room of theirs)
};

TObj seq_Of(std::vector<TObj> items)
{
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (TObj &o : items)
        q->add(std::move(o));
    return q;
}

template <class... T> std::vector<TObj> items(T &&...o)
{
    std::vector<TObj> v;
    (v.push_back(std::forward<T>(o)), ...);
    return v;
}

TEST_F(GoMsgBodies, ListsWholeOrNothing)
{
    const TSeed seeds[] = {
        {1, 906, [] { return items(ser_Int(8), users(), ser_Str("u1")); }, {}, true},
        {1,
         905,
         [] {
             return items(game_Block(8), stones(3), users(), ser_Str("u1"), ser_Str("u2"), ser_Str("bn"), ser_Int(5),
                          ser_Str("wn"), ser_Int(6), ser_Bool(true), ser_Int(100), ser_Int(90), ser_Int(3), ser_Int(2));
         },
         {1},
         true},
        {1,
         908,
         [] {
             return items(game_Block(8), ser_Str("bn"), ser_Int(5), ser_Str("wn"), ser_Int(6), ser_Str("u1"),
                          ser_Str("B+3"), stones(3), users(), ser_Str("u1"));
         },
         {7},
         true},
        {1,
         1280,
         [] {
             return items(game_Block(8), ser_Str("bn"), ser_Int(5), ser_Str("wn"), ser_Int(6), ser_Str("u1"),
                          ser_Str("B+3"), stones(3), users(), ser_Str("u1"), ser_Str("u2"), ser_Int(2));
         },
         {7},
         true},
        {1,
         1116,
         [] {
             return items(ser_Int(7), ser_Str("B"), ser_Str("f1"), ser_Str("5d"), ser_Str("W"), ser_Str("f2"),
                          ser_Str("6d"), ser_Str("G"), ser_Int(3600), ser_Int(30), ser_Int(3), ser_Str("6.5"),
                          ser_Str("o"), ser_Int(1), ser_Bool(true), ser_Str(""), ser_Str("u3"),
                          ser_Seq(ser_Int(100), ser_Int(3)), ser_Seq(ser_Int(90), ser_Int(2)), stones(3));
         },
         {19}},
        {1,
         1023,
         [] {
             return items(ser_Int(8), ser_Bool(true), ser_Int(19), ser_Str("u1"), ser_Int(7000), users(), stones(3),
                          stones(2), marks(), marks());
         },
         {6, 7},
         true},
        // a broadcast room for its commentator; Null for the diagrams means none
        {1,
         1121,
         [] {
             return items(ser_Int(3), ser_Int(8), ser_Str("B"), ser_Str("f1"), ser_Str("5d"), ser_Str("W"),
                          ser_Str("f2"), ser_Str("6d"), ser_Str("G"), ser_Int(3600), ser_Int(30), ser_Int(3),
                          ser_Str("6.5"), ser_Str("o"), ser_Int(1), stones(3), ser_Seq(ser_Int(100), ser_Int(3)),
                          ser_Seq(ser_Int(90), ser_Int(2)), ser_Null());
         },
         {15},
         true},
        {2, 721, [] { return items(ser_Int(7), ser_Str("u1"), ser_Int(100), ser_Int(3), stone(1, 3, 4)); }, {}},
        {1, 1269, [] { return items(ser_Int(7), stone(1, 3, 16)); }, {}},
        {1, 1271, [] { return items(ser_Int(7), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(16))); }, {}},
        {0, 1002, [] { return items(ser_Int(15), stone(1, 3, 4)); }, {}},
        {0, 1003, [] { return items(ser_Int(15), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(4))); }, {}},
        {1, 1130, [] { return items(ser_Int(7), stone(1, 3, 4)); }, {}},
        {1, 1132, [] { return items(ser_Int(7), ser_Seq(ser_Str("A"), ser_Int(3), ser_Int(4))); }, {}},
    };
    int walked = 0;
    for (const TSeed &s : seeds) {
        if (!has_RecClass(s.kind, s.id))
            continue;
        ++walked;
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(s.kind).arg(s.id).toStdString());
        EXPECT_TRUE(feed(s.kind, s.id, seq_Of(s.items()))) << wnd.m_Errors.join("; ").toStdString();
        if (s.opens) {
            EXPECT_FALSE(tg.m_Log.isEmpty()) << "the whole body was dropped";
        }
        const size_t n = s.items().size();
        for (size_t i = 0; i < n; ++i) {
            auto v = s.items();
            v[i] = ser_Null();
            feed(s.kind, s.id, seq_Of(std::move(v)));
            auto shorter = s.items();
            shorter.resize(i);
            feed(s.kind, s.id, seq_Of(std::move(shorter)));
        }
        for (size_t at : s.stoneLists) {
            auto big = s.items();
            big[at] = stones(10000);
            EXPECT_TRUE(feed(s.kind, s.id, seq_Of(std::move(big)))) << "10,000 stones at " << at;
            if (s.opens) {
                EXPECT_FALSE(tg.m_Log.isEmpty());
            }
            auto broken = s.items();
            broken[at] = stones(10000, true);
            EXPECT_FALSE(feed(s.kind, s.id, seq_Of(std::move(broken)))) << "broken last stone at " << at;
            auto empty = s.items();
            empty[at] = ser_Seq();
            EXPECT_TRUE(feed(s.kind, s.id, seq_Of(std::move(empty)))) << "empty list at " << at;
        }
        // a mark with an empty text: no crash, nothing half delivered
        if (s.id == 1271 || s.id == 1003 || s.id == 1132) {
            auto v = s.items();
            v[1] = ser_Seq(ser_Str(""), ser_Int(3), ser_Int(4));
            feed(s.kind, s.id, seq_Of(std::move(v)));
        }
    }
    // the rows gain coverage as the classes of these families are registered
    RecordProperty("seeds_walked", walked);
}

} // namespace test_go_msg_bodies
