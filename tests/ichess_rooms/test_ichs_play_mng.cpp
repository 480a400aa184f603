#include "../ichess/CICTrsFakes.h"
#include "../ichess/ICBoardRig.h"
#include "CKZICGMPlayMng.h"

#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>

namespace ichs_play_mng_test {

// A play board over the board rig, its room 7 a fake play room found through the handler.
struct TPlayRig
{
    TICBoardRig rig{500, 500};
    TKZICGMPlayMng mng{&rig.panel, rig.res.get(), &rig.host};
    TFakeICMain main;
    TKZIChsTrsBean bean;
    TFakeICPlayRoom *room = nullptr;

    TPlayRig()
    {
        TTENRONETTransActionRoot::clear_AllTrs();
        ichsWndTargets().main_wnd = &main;
        ichsWndTargets().rooms = &main;
        room = main.add_Room(7);
        mng.Room_ID = 7;
    }
    ~TPlayRig() { ichsWndTargets() = {}; }
    void click(const char *square)
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), mng.is_WhiteDown);
        const int u = mng.paint_ctrl->ST_UnitSz;
        mng.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
};

// Only the own pieces on the own turn: a move goes to the room with its result; then the turn
// is the opponent's until his move is replayed.
TEST(ICPlayMng, OwnMoveGoesToTheRoomOnTheOwnTurnOnly)
{
    TPlayRig r;
    r.mng.game_Start(1);
    EXPECT_EQ(r.mng.Mng_Mode, TKZICGMPlayMng::MD_PLAY);
    EXPECT_TRUE(r.mng.Game_Turn);
    r.click("e7"); // the opponent's pawn: nothing selected
    r.click("e5");
    EXPECT_TRUE(r.room->calls.isEmpty());
    r.click("e2");
    r.click("e4");
    ASSERT_EQ(r.room->calls.size(), 1);
    EXPECT_TRUE(r.room->calls[0].startsWith("self 4.6-4.4/-1 ")) << r.room->calls[0].toStdString();
    EXPECT_FALSE(r.mng.Game_Turn);
    r.click("d2");
    r.click("d4");
    EXPECT_EQ(r.room->calls.size(), 1);
    EXPECT_NE(r.mng.rec_GoStone(sq("e7"), sq("e5"), 0), KZIC_MV_ILLEGAL);
    EXPECT_TRUE(r.mng.Game_Turn);

    // Paused twice, the game resumes in play; a disconnected player stops input.
    r.mng.set_GmPause();
    r.mng.set_GmPause();
    r.mng.set_GmContinue();
    EXPECT_EQ(r.mng.Mng_Mode, TKZICGMPlayMng::MD_PLAY);
    r.mng.Is_InDiscont = true;
    r.click("d2");
    r.click("d4");
    EXPECT_EQ(r.room->calls.size(), 1);
}

// Black plays from the bottom and waits; a continued game gives the turn by the moves so far.
TEST(ICPlayMng, ColourAndTurnOfAContinuedGame)
{
    TPlayRig r;
    r.mng.game_Start(2);
    EXPECT_FALSE(r.mng.is_WhiteDown);
    EXPECT_FALSE(r.mng.Game_Turn);
    const QList<KZIC_MOVPOS> three{mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")};
    TKZIChsGameRuleInfo rule;
    r.mng.ini_QPAllInfoByCtnGm(rule, "", "", "W", "", "B", "", "", three, 2);
    EXPECT_TRUE(r.mng.Game_Turn);
    EXPECT_EQ(r.mng.the_board->play_history.stone_movs.size(), 3);
    r.mng.ini_QPAllInfoByCtnGm(rule, "", "", "W", "", "B", "", "", three, 1);
    EXPECT_FALSE(r.mng.Game_Turn);
    // A move list the board refuses stops where it goes wrong.
    r.mng.ini_QPAllInfo(rule, "", "", "W", "", "B", "", "", {mv("e2", "e4"), mv("e2", "e4"), mv("e7", "e5")});
    EXPECT_EQ(r.mng.the_board->play_history.stone_movs.size(), 1);
}

// The review: replay from the end, a jump to where it is, a study line, 26 letter marks.
TEST(ICPlayMng, ReviewReplayStudyAndMarks)
{
    TPlayRig r;
    TKZIChsGameRuleInfo rule;
    r.mng.ini_QPAllInfo(rule, "", "", "W", "", "B", "", "1-0", {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3")});
    r.mng.fupan_Begin();
    EXPECT_EQ(r.mng.Mng_Mode, TKZICGMPlayMng::MD_REVIEW);
    EXPECT_EQ(r.mng.Index_QPStep, 3);
    EXPECT_TRUE(r.mng.doqp_goJump(3));
    EXPECT_EQ(r.mng.Index_QPStep, 3);
    EXPECT_TRUE(r.mng.doqp_goPres());
    EXPECT_TRUE(r.mng.doqp_goJump(1));
    EXPECT_EQ(r.mng.Index_QPStep, 1);
    EXPECT_TRUE(r.mng.doqp_goStart());
    EXPECT_EQ(r.mng.Index_QPStep, 0);
    EXPECT_FALSE(r.mng.doqp_goPres());
    EXPECT_TRUE(r.mng.doqp_goEnd());

    ASSERT_TRUE(r.mng.do_BeginStudy());
    r.mng.dofp_recGoStone(sq("b8"), sq("c6"), 0);
    EXPECT_EQ(r.mng.Index_StdStep, 1);
    for (int i = 0; i < 27; ++i)
        r.mng.AddMark_ToBoard(i % 8, i / 8);
    ASSERT_EQ(r.mng.Add_Marks.size(), 26);
    EXPECT_EQ(r.mng.Add_Marks.last().mk_val, "Z");
    EXPECT_TRUE(r.mng.do_EndStudy());
    EXPECT_EQ(r.mng.Index_StdStep, 0);
    EXPECT_EQ(r.mng.the_board->play_history.stone_movs.size(), 3);

    // The power holder's study move goes out as a trial move.
    ASSERT_TRUE(r.mng.do_BeginStudy());
    r.mng.Is_ChgDiscuss = true;
    r.click("b8");
    r.click("c6");
    EXPECT_EQ(r.mng.Index_StdStep, 1);

    // Ended one move back inside a study line: the board is the game's end again.
    r.mng.do_EndStudy();
    r.mng.doqp_goPres();
    ASSERT_TRUE(r.mng.do_BeginStudy());
    r.mng.dofp_recGoStone(sq("b8"), sq("c6"), 0);
    r.mng.fupan_End();
    EXPECT_EQ(r.mng.Mng_Mode, TKZICGMPlayMng::MD_WAIT);
    EXPECT_EQ(r.mng.Index_QPStep, 3);
    EXPECT_EQ(r.mng.the_board->play_history.stone_movs.size(), 3);
}

// A pawn taking onto the last rank asks the piece before the move goes to the room, with its
// promotion code.
TEST(ICPlayMng, PromotionByCaptureAsksThePiece)
{
    TPlayRig r;
    r.mng.game_Start(1);
    TKZIChsGameRuleInfo rule;
    r.mng.ini_QPAllInfoByCtnGm(rule, "", "", "W", "", "B", "", "",
                               {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"), mv("e5", "d6"),
                                mv("g8", "f6"), mv("d6", "c7"), mv("e7", "e6")},
                               1);
    ASSERT_TRUE(r.mng.Game_Turn);
    r.rig.host.dlg_Type = KZIC_ST_KNIGHT;
    r.click("c7");
    r.click("b8");
    ASSERT_EQ(r.room->calls.size(), 1) << r.mng.the_board->get_NowFenString(1).toStdString();
    EXPECT_TRUE(r.room->calls[0].startsWith("self 2.1-1.0/12 ")) << r.room->calls[0].toStdString();
    EXPECT_EQ(r.rig.host.dlg_Asked, 1);
}

// A promotion chosen after its game ended (the other side resigned meanwhile) or after a new game
// began is no move: nothing goes to the room and the board is the game's as it ended.
TEST(ICPlayMng, PromotionOfAGameThatEndedMeanwhileIsNoMove)
{
    const struct
    {
        const char *name;
        std::function<void(TKZICGMPlayMng &)> meanwhile;
        int moves; // on the board afterwards
    } cases[] = {
        {"game over", [](TKZICGMPlayMng &m) { m.game_Over(); }, 8},
        {"new game", [](TKZICGMPlayMng &m) { m.game_Start(1); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TPlayRig r;
        r.mng.game_Start(1);
        TKZIChsGameRuleInfo rule;
        r.mng.ini_QPAllInfoByCtnGm(rule, "", "", "W", "", "B", "", "",
                                   {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"), mv("e5", "d6"),
                                    mv("g8", "f6"), mv("d6", "c7"), mv("e7", "e6")},
                                   1);
        const QString before = r.mng.the_board->get_NowFenString(1);
        // What the board shows when the game's end makes its record, the dialog still open.
        qsizetype atEnd = -1;
        r.rig.host.during_Dlg = [&] {
            c.meanwhile(r.mng);
            atEnd = r.mng.the_board->play_history.stone_movs.size();
        };
        r.click("c7");
        r.click("d8");
        EXPECT_EQ(r.rig.host.dlg_Asked, 1);
        EXPECT_EQ(r.rig.host.dlg_Ended, 1) << "the question outlived its game";
        EXPECT_EQ(atEnd, c.moves);
        EXPECT_TRUE(r.room->calls.isEmpty()) << r.room->calls.join(' ').toStdString();
        EXPECT_EQ(r.mng.the_board->play_history.stone_movs.size(), c.moves);
        if (c.moves == 8) {
            EXPECT_EQ(r.mng.the_board->get_NowFenString(1), before);
        }
    }
}

// A received promotion with a code that names no piece makes a queen.
TEST(ICPlayMng, UnknownReceivedPromotionCodeMakesAQueen)
{
    for (int32_t code : {0, -1, 7, 14}) {
        TPlayRig r;
        r.mng.game_Start(2);
        TKZIChsGameRuleInfo rule;
        r.mng.ini_QPAllInfoByCtnGm(rule, "", "", "W", "", "B", "", "",
                                   {mv("e2", "e4"), mv("a7", "a6"), mv("e4", "e5"), mv("d7", "d5"), mv("e5", "d6"),
                                    mv("g8", "f6"), mv("d6", "c7"), mv("e7", "e6")},
                                   2);
        EXPECT_NE(r.mng.rec_GoStone(sq("c7"), sq("b8"), code), KZIC_MV_ILLEGAL) << code;
        const KZIC_Stone &st = r.mng.the_board->the_borad[1][0];
        EXPECT_EQ(st.c_type, KZIC_ST_QUEEN) << code;
        EXPECT_EQ(st.c_col, KZIC_COL_WHITE) << code;
    }
}

} // namespace ichs_play_mng_test
