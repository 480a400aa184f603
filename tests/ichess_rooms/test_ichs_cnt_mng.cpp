#include "../ichess/ICBoardRig.h"
#include "CKZICQXCntGmMng.h"
#include "ICCntGame.h"

#include <gtest/gtest.h>

namespace ichs_cnt_mng_test {

using ichs_cnt_game::move;
using ichs_cnt_game::moves;

struct TCntRig
{
    TICBoardRig rig{400, 400};
    TKZICQXCntGmMng mng{&rig.panel, rig.res.get(), &rig.host};
    TKZIChsGameRuleInfo rule;

    // Joins a running game of n moves as viewer (actor -1), white (1) or black (2) player.
    void join(int32_t actor, int n, bool over = false)
    {
        mng.game_setSelfActor(actor);
        ASSERT_TRUE(mng.ini_QPAllInfo(rule, actor != 2, over, over ? "WJ+" : "", moves(n)));
    }
    int32_t receive(int i) { return mng.game_GoStone(move(i).src_pos, move(i).dst_pos, 0); }
    int shown() const { return mng.the_board->play_history.stone_movs.size(); }
    void click(const char *square)
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), mng.is_WhiteDown);
        const int u = mng.paint_ctrl->ST_UnitSz;
        mng.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
};

// The eight-move delay: who joins how many moves, what he does next, and what the board shows.
struct TDelayCase
{
    const char *name;
    int32_t actor; // -1 viewer, 1 white player
    bool cntMng;
    int joined;
    const char *steps; // r: the next move received; p: back one; P: back five; e: to the end; o: game over
    int shownIndex;
    int32_t lkMode;
    bool canShow;
};

class ICCntDelay : public ::testing::TestWithParam<TDelayCase>
{ };

TEST_P(ICCntDelay, ShowsWhatTheViewerMaySee)
{
    const TDelayCase &c = GetParam();
    TCntRig r;
    r.mng.Is_CntMng = c.cntMng;
    r.join(c.actor, c.joined);
    int next = c.joined;
    for (const char *s = c.steps; *s; ++s) {
        switch (*s) {
        case 'r': r.receive(next++); break;
        case 'p': r.mng.go_Pres(); break;
        case 'P': r.mng.go_Pres5(); break;
        case 'e': r.mng.go_End(); break;
        case 'o': r.mng.game_Over(); break;
        }
    }
    EXPECT_EQ(r.mng.St_Index, c.shownIndex);
    EXPECT_EQ(r.shown(), c.shownIndex);
    EXPECT_EQ(r.mng.UsLkOn_Md, c.lkMode);
    EXPECT_EQ(r.mng.can_ShowStone_ByLkOn(), c.canShow);
    EXPECT_EQ(r.mng.get_NowStCount(), c.joined + int(std::count(c.steps, c.steps + strlen(c.steps), 'r')));
}

constexpr int32_t F = TKZICQXCntGmMng::LK_FOLLOW, B = TKZICQXCntGmMng::LK_BROWSE;
INSTANTIATE_TEST_SUITE_P(Table, ICCntDelay,
                         ::testing::Values(TDelayCase{"ViewerOf20Sees12", -1, false, 20, "", 12, F, true},
                                           TDelayCase{"The21stShows13", -1, false, 20, "r", 13, F, true},
                                           TDelayCase{"ViewerOf6SeesNone", -1, false, 6, "", 0, F, false},
                                           TDelayCase{"NoStepBackWithNothingShown", -1, false, 6, "prr", 0, F, false},
                                           TDelayCase{"TheNinthShowsTheFirst", -1, false, 6, "rrr", 1, F, true},
                                           TDelayCase{"SteppedBackStaysPut", -1, false, 20, "prr", 11, B, true},
                                           TDelayCase{"FiveBackThenMoves", -1, false, 20, "Pr", 7, B, true},
                                           TDelayCase{"GoToEndFollowsAgain", -1, false, 20, "prre", 14, F, true},
                                           TDelayCase{"GameOverShowsAll", -1, false, 20, "ro", 21, B, true},
                                           TDelayCase{"ManagerSeesAll", -1, true, 20, "r", 21, F, true},
                                           TDelayCase{"PlayerSeesAll", 1, false, 20, "r", 21, F, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The record's last visible move and the study copies: a player's copy during play omits the
// last eight (the record keeps them), a manager's holds all, after the game everybody's does.
TEST(ICCntMng, LastStepAndStudyCopies)
{
    TCntRig r;
    r.join(-1, 20);
    bool ok = false;
    const KZIC_MOVPOS last = r.mng.get_LastStep(ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(last.dst_pos, move(11).dst_pos);
    EXPECT_EQ(r.mng.get_LastStep_All(ok).size(), 8);

    TCntRig p;
    p.join(1, 20);
    auto copy = p.mng.get_NowStdyManulChs();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 12);
    EXPECT_EQ(p.mng.get_NowStCount(), 20);
    p.mng.Is_CntMng = true;
    EXPECT_EQ(p.mng.get_NowStdyManulChs()->stone_id.size(), 20);
    p.mng.Is_CntMng = false;
    p.mng.game_Over();
    EXPECT_EQ(p.mng.get_NowStdyManulChs()->stone_id.size(), 20);

    TCntRig few;
    few.join(1, 5);
    EXPECT_FALSE(few.mng.get_NowStdyManulChs());
    few.mng.get_LastStep(ok);
    EXPECT_TRUE(ok);
    few.mng.game_setSelfActor(-1);
    few.mng.get_LastStep(ok);
    EXPECT_FALSE(ok);
}

// A received move that does not follow from the record changes nothing: not the record, not the
// turn, not the board; the next right move is taken.
TEST(ICCntMng, RefusedMoveAdvancesNothing)
{
    for (int32_t actor : {-1, 2}) {
        TCntRig r;
        r.join(actor, 9); // black to move
        const bool turn = r.mng.Game_Turn;
        const int shown = r.shown();
        bool refused = false;
        EXPECT_EQ(r.mng.game_GoStone(sq("e4"), sq("e5"), 0, &refused), KZIC_MV_ILLEGAL); // white's pawn
        EXPECT_TRUE(refused);
        EXPECT_EQ(r.mng.game_GoStone(sq("a1"), sq("a8"), 0, &refused), KZIC_MV_ILLEGAL);
        EXPECT_TRUE(refused);
        EXPECT_EQ(r.mng.get_NowStCount(), 9);
        EXPECT_EQ(r.mng.Game_Turn, turn);
        EXPECT_EQ(r.shown(), shown);
        EXPECT_FALSE(r.mng.Is_GmFstTurn);
        r.mng.game_GoStone(move(9).src_pos, move(9).dst_pos, 0, &refused);
        EXPECT_FALSE(refused);
        EXPECT_EQ(r.mng.get_NowStCount(), 10);
    }
    // An entry whose moves do not replay is refused whole.
    TCntRig e;
    e.join(-1, 10);
    QList<KZIC_MOVPOS> bad = moves(4);
    bad[2].src_pos = sq("a3");
    EXPECT_FALSE(e.mng.ini_QPAllInfo(e.rule, true, false, "", bad));
    EXPECT_EQ(e.mng.get_NowStCount(), 10);
    EXPECT_EQ(e.mng.St_Index, 2);
}

// The player's mouse: own pieces on the own turn only; an opponent's piece with nothing
// selected does nothing, with an own piece selected it is captured.
TEST(ICCntMng, PlayerInputAndCapture)
{
    TCntRig r;
    QStringList sent;
    r.mng.on_SelfMove = [&](QPoint s, QPoint d, int32_t rst, int32_t pw) {
        sent << QStringLiteral("%1.%2-%3.%4 %5 %6").arg(s.x()).arg(s.y()).arg(d.x()).arg(d.y()).arg(rst).arg(pw);
    };
    r.mng.game_setSelfActor(1);
    r.mng.game_Start(r.rule, true);
    EXPECT_TRUE(r.mng.Game_Turn);
    r.click("e7");
    r.click("e5");
    EXPECT_TRUE(sent.isEmpty());
    r.click("e2");
    r.click("e4");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(r.mng.Game_Turn);
    r.click("d2");
    r.click("d4");
    EXPECT_EQ(sent.size(), 1);
    EXPECT_NE(r.mng.game_GoStone(sq("d7"), sq("d5"), 0), KZIC_MV_ILLEGAL);
    r.click("e4");
    r.click("d5");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], QStringLiteral("4.4-3.3 2 -1"));
    EXPECT_EQ(r.mng.get_NowStCount(), 3);
    // Disconnection stops the input.
    r.mng.game_GoStone(sq("g8"), sq("f6"), 0);
    r.mng.Is_InDiscont = true;
    r.click("g1");
    r.click("f3");
    EXPECT_EQ(sent.size(), 2);
}

// The contest game ends (the other player resigns) while the own promotion piece is being chosen:
// the question closes with it and no move goes out; a question of a running game stays.
TEST(ICCntMng, PromotionQuestionClosesWithTheGame)
{
    for (const bool ends : {true, false}) {
        SCOPED_TRACE(ends ? "game over" : "game runs");
        TCntRig r;
        r.mng.game_setSelfActor(1);
        ASSERT_TRUE(r.mng.ini_QPAllInfo(r.rule, true, false, "",
                                        {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"), mv("e5", "d6"),
                                         mv("g8", "f6"), mv("d6", "c7"), mv("e7", "e6")}));
        int sent = 0;
        r.mng.on_SelfMove = [&](QPoint, QPoint, int32_t, int32_t) { ++sent; };
        int atEnd = -1;
        r.rig.host.during_Dlg = [&] {
            if (ends)
                r.mng.game_Over();
            atEnd = r.shown();
        };
        r.click("c7");
        r.click("d8");
        EXPECT_EQ(r.rig.host.dlg_Asked, 1);
        EXPECT_EQ(r.rig.host.dlg_Ended, ends ? 1 : 0);
        EXPECT_EQ(sent, ends ? 0 : 1);
        EXPECT_EQ(r.mng.get_NowStCount(), ends ? 8 : 9);
        EXPECT_EQ(atEnd, ends ? 8 : 9) << "the board at the end";
    }
}

} // namespace ichs_cnt_mng_test
