#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZICVRGmBocMng.h"
#include "ICBocMoves.h"
#include "ICBocRoomRig.h"

#include <gtest/gtest.h>

namespace ichs_boc_comment_test {

using namespace icbocmoves;
using namespace icbocroomrig;

QString fen_Of(const QList<KZIC_MOVPOS> &l)
{
    TICBoardRig rig{300, 300};
    TKZICSmallBDMng ref{&rig.panel, rig.res.get(), &rig.host};
    TKZICQiPu rec;
    ref.set_MngIniInfo(2, l);
    return ref.the_board->get_NowFenString(1).section(' ', 0, 0);
}

// The commentator's board of broadcast room 8 on a game of n relayed moves, live.
struct TCmtRig
{
    TBocEnv env;
    TICBoardRig rig{500, 500};
    TKZICVRGmBocMng m{&rig.panel, rig.res.get(), &rig.host};
    explicit TCmtRig(int n)
    {
        m.Room_ID = 8;
        m.set_MngIniInfo(2, game(n));
        env.sent();
    }
    QString fen() const { return m.the_board->get_NowFenString(1).section(' ', 0, 0); }
    void relay(const KZIC_MOVPOS &x) { m.net_RmGoStone(x.src_pos.x(), x.src_pos.y(), x.dst_pos.x(), x.dst_pos.y(), 0); }
    void click(const char *square)
    {
        const QPoint s = sq(square);
        const int u = m.paint_ctrl->ST_UnitSz;
        m.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
};

// Steps send their request first and the state change after it; reaching the last move goes
// live again.
TEST(ICBocComment, StepsThenStateChanges)
{
    TCmtRig r(20);
    EXPECT_EQ(r.m.Mng_Mode, TKZICVRGmBocMng::MD_LIVE);
    EXPECT_EQ(r.m.Index_QPStep, 20);
    EXPECT_EQ(r.m.doqp_goPres(), 19);
    EXPECT_EQ(r.env.sent(), (QStringList{"0/31135 [8,19]", "0/31127 [8,15,19]"}));
    EXPECT_EQ(r.m.doqp_goNext5(), 20);
    EXPECT_EQ(r.env.sent(), QStringList{"0/31127 [8,14,20]"});
    EXPECT_EQ(r.fen(), fen_Of(game(20)));
    EXPECT_EQ(r.m.doqp_goNext(true), -1);
    EXPECT_TRUE(r.env.sent().isEmpty());

    // In the record a new relayed move changes nothing; the end shows it and goes live.
    r.m.doqp_goPres5();
    r.m.doqp_goPres();
    r.m.doqp_goPres();
    r.m.doqp_goPres();
    EXPECT_EQ(r.m.Index_QPStep, 12);
    r.env.sent();
    r.relay(game(21).last());
    EXPECT_EQ(r.fen(), fen_Of(game(12)));
    EXPECT_EQ(r.m.doqp_goEnd(), 21);
    EXPECT_EQ(r.env.sent(), QStringList{"0/31127 [8,14,21]"});
    EXPECT_EQ(r.fen(), fen_Of(game(21)));
    EXPECT_EQ(r.m.doqp_goNext(true), -1);
    // Forward one in the record tells the index.
    r.m.doqp_goStart();
    EXPECT_EQ(r.env.sent(), (QStringList{"0/31139 8", "0/31127 [8,15,0]"}));
    EXPECT_EQ(r.m.doqp_goNext(true), 1);
    EXPECT_EQ(r.env.sent(), QStringList{"0/31141 [8,1]"});
}

struct TStudyCase
{
    const char *label;
    int moves, backTo; // game length, record index the study begins at (moves: live)
    int takebacks, newmoves;
    int endIndex, endMode;
    const char *endState;
};

// Leaving a study catches up with the relayed game: back to where the study began, or to the
// last move when the game was taken back below it; live only at the last move.
TEST(ICBocComment, LeavingAStudyCatchesUp)
{
    const TStudyCase cases[] = {
        {"live, two back, one new", 20, 20, 2, 1, 19, 14, "0/31127 [8,14,19]"},
        {"record at 10 of 20", 20, 10, 0, 0, 10, 15, "0/31127 [8,15,10]"},
        {"below the start of the study", 3, 1, 2, 0, 1, 14, "0/31127 [8,14,1]"},
    };
    for (const TStudyCase &c : cases) {
        TCmtRig r(c.moves);
        while (r.m.Index_QPStep > c.backTo)
            r.m.doqp_goPres();
        r.env.sent();
        ASSERT_TRUE(r.m.set_ToStudy(true)) << c.label;
        EXPECT_EQ(r.env.sent(), QStringList{QStringLiteral("0/31127 [8,16,%1]").arg(c.backTo)}) << c.label;
        r.click("a2");
        r.click("a3");
        for (int i = 0; i < c.takebacks; ++i)
            r.m.net_RmRegret();
        for (int i = 0; i < c.newmoves; ++i)
            r.relay(game(c.moves - c.takebacks + i + 1).last());
        EXPECT_EQ(r.m.VRGM_REGCT, c.takebacks);
        EXPECT_EQ(r.m.St_AddMoves.size(), 1) << c.label;
        r.env.sent();
        ASSERT_TRUE(r.m.set_ToStudy(false)) << c.label;
        EXPECT_EQ(r.m.Index_QPStep, c.endIndex) << c.label;
        EXPECT_EQ(r.m.Mng_Mode, c.endMode) << c.label;
        EXPECT_EQ(r.env.sent(), QStringList{QString::fromLatin1(c.endState)}) << c.label;
        EXPECT_EQ(r.fen(), fen_Of(game(c.moves - c.takebacks + c.newmoves).mid(0, c.endIndex))) << c.label;
        EXPECT_TRUE(r.m.St_AddMoves.isEmpty());
    }
}

// Study: trial moves of either side, the step back inside the study carrying the index where
// it began, letter marks A to Z and no 27th, the diagram of the study.
TEST(ICBocComment, StudyMovesMarksAndDiagram)
{
    TCmtRig r(4);
    EXPECT_EQ(r.m.doqp_goPres(), 3);
    r.m.set_ToStudy(true);
    r.env.sent();
    EXPECT_EQ(r.m.doqp_goPres(), -1);
    EXPECT_TRUE(r.env.sent().isEmpty());
    r.click("g8"); // black's knight, though white is to move in the game
    r.click("f6");
    r.click("d2");
    r.click("d4");
    EXPECT_EQ(r.env.sent(), (QStringList{"0/31129 [8,[6,0,5,2,0]]", "0/31129 [8,[3,6,3,4,0]]"}));
    EXPECT_EQ(r.m.doqp_goPres(), -1);
    EXPECT_EQ(r.env.sent(), QStringList{"0/31135 [8,3]"});
    EXPECT_EQ(r.m.St_AddMoves.size(), 1);

    EXPECT_TRUE(r.m.set_MoadToAdd(true));
    EXPECT_FALSE(r.m.set_MoadToAdd(true));
    for (int i = 0; i < 27; ++i)
        r.click(i % 2 ? "a4" : "h5");
    EXPECT_EQ(r.m.Add_Marks.size(), 26);
    EXPECT_EQ(r.m.Add_Marks.last().mk_val, "Z");
    const QStringList marks = r.env.sent();
    EXPECT_EQ(marks.size(), 26);
    EXPECT_EQ(marks.first(), R"(0/31131 [8,["A",7,3]])");

    const auto d = r.m.get_NowScmDgm();
    EXPECT_EQ(d->sdgm_stdidx, 3);
    EXPECT_EQ(d->sdgm_usid, "10001");
    TKZICQiPu back;
    ASSERT_EQ(back.loadFromString(d->sdgm_qpinfo), 1);
    EXPECT_EQ(back.stone_id.size(), 1);
    EXPECT_EQ(back.add_marks.size(), 26);
    EXPECT_EQ(back.add_stones.size(), 32);

    r.m.rmw_clrAllMark();
    EXPECT_EQ(r.env.sent(), QStringList{"0/31133 8"});
    r.m.rmw_clrAllMark();
    EXPECT_TRUE(r.env.sent().isEmpty());
}

// A relayed move the rules refuse stops the board there: the record does not grow, later
// moves are not played, and a new start brings it back.
TEST(ICBocComment, RefusedRelayedMoveStopsTheBoard)
{
    TCmtRig r(4);
    EXPECT_FALSE(r.m.net_RmGoStone(0, 6, 0, 2, 0));
    EXPECT_TRUE(r.m.Is_OutOfStep);
    EXPECT_FALSE(r.m.net_RmGoStone(2, 1, 2, 2, 0));
    r.m.net_RmRegret();
    EXPECT_EQ(r.m.rec_Count(), 4);
    EXPECT_EQ(r.fen(), fen_Of(game(4)));
    r.m.net_RmGoStart();
    EXPECT_FALSE(r.m.Is_OutOfStep);
    EXPECT_TRUE(r.m.net_RmGoStone(4, 6, 4, 4, 0));
    // An entry list that stops replaying keeps the moves before the fault.
    QList<KZIC_MOVPOS> bad = game(6);
    bad[4] = mv("e4e5");
    r.m.set_MngIniInfo(2, bad);
    EXPECT_EQ(r.m.rec_Count(), 4);
    EXPECT_TRUE(r.m.Is_OutOfStep);
}

// Before the game starts nothing moves or is sent.
TEST(ICBocComment, NothingBeforeTheGame)
{
    TBocEnv env;
    TICBoardRig rig{400, 400};
    TKZICVRGmBocMng m{&rig.panel, rig.res.get(), &rig.host};
    m.Room_ID = 8;
    m.set_MngIniInfo(1, game(3));
    EXPECT_EQ(m.Mng_Mode, -1);
    EXPECT_EQ(m.doqp_goPres(), -1);
    EXPECT_EQ(m.doqp_goNext(true), -1);
    EXPECT_FALSE(m.set_ToStudy(true));
    EXPECT_FALSE(m.net_RmGoStone(4, 6, 4, 4, 0));
    EXPECT_TRUE(env.sent().isEmpty());
}

} // namespace ichs_boc_comment_test
