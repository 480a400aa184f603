#include "../ichess/ICBoardRig.h"
#include "CKZICBocLine.h"
#include "CKZICQiPu.h"
#include "CKZICSmallBDMng.h"
#include "CKZICVRGmMng.h"
#include "ICBocMoves.h"

#include <gtest/gtest.h>

namespace ichs_boc_mngs_test {

using namespace icbocmoves;

QString fen(const TKZICShowManagerInterface &m, int side = 1)
{
    return m.the_board->get_NowFenString(side);
}

QString fen_After(const QList<KZIC_MOVPOS> &l)
{
    TICBoardRig rig{400, 400};
    TKZICSmallBDMng ref{&rig.panel, rig.res.get(), &rig.host};
    TKZICQiPu rec;
    icboc::load_Moves(ref, rec, l);
    return fen(ref);
}

// The relayed line takes legal moves in turn only, and rebuilds on a take-back.
TEST(ICBocLine, TakesLegalMovesInTurnOnly)
{
    TKZICBocLine l;
    EXPECT_TRUE(l.push(mv("e2e4")));
    EXPECT_FALSE(l.push(mv("d2d4"))); // white again
    EXPECT_FALSE(l.push(mv("e7e4"))); // blocked
    EXPECT_FALSE(l.push(mv("a9a1")));
    EXPECT_TRUE(l.push(mv("e7e5")));
    EXPECT_EQ(l.count(), 2);
    EXPECT_TRUE(l.pop());
    EXPECT_TRUE(l.push(mv("d7d5")));
    EXPECT_FALSE(l.load(line({"e2e4", "e7e5", "e4e5"})));
    EXPECT_EQ(l.count(), 2);
    EXPECT_TRUE(l.load(game(30)));
    EXPECT_EQ(l.count(), 30);
}

// Opening on a game not started keeps the board and record; on a running game with no move the
// initial position; with thirty moves the position after them and a record of thirty; a list
// that stops replaying keeps the moves before the fault and leaves the board out of step.
TEST(ICSmallBDMng, OpensOnTheStateTheServerReports)
{
    TICBoardRig rig{400, 400};
    TKZICSmallBDMng m{&rig.panel, rig.res.get(), &rig.host};
    const QString start = fen(m);
    m.set_MngIniInfo(1, game(4));
    EXPECT_EQ(m.Now_Mod, 1);
    EXPECT_EQ(fen(m), start);
    EXPECT_TRUE(m.Manul_Chs->stone_id.isEmpty());

    m.set_MngIniInfo(2, {});
    EXPECT_EQ(m.Now_Mod, 2);
    EXPECT_TRUE(m.is_WhiteDown);
    EXPECT_EQ(fen(m), QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));

    m.set_MngIniInfo(2, game(30));
    EXPECT_EQ(m.Manul_Chs->stone_id.size(), 30);
    EXPECT_EQ(m.get_HisStoneMVCount(), 30);
    EXPECT_FALSE(m.Is_OutOfStep);

    QList<KZIC_MOVPOS> bad = game(6);
    bad.insert(3, mv("e4e5")); // blocked by black's e-pawn
    m.set_MngIniInfo(3, bad);
    EXPECT_EQ(m.Manul_Chs->stone_id.size(), 3);
    EXPECT_EQ(fen(m), fen_After(game(3)));
    EXPECT_TRUE(m.Is_OutOfStep);
}

// Relayed moves and take-backs; a move the board refuses stops it there (no later move is
// played) until the game restarts; the record for study is a copy.
TEST(ICSmallBDMng, RefusedMoveStopsTheBoardUntilTheNextFullState)
{
    TICBoardRig rig{400, 400};
    TKZICSmallBDMng m{&rig.panel, rig.res.get(), &rig.host};
    EXPECT_EQ(m.get_NowStdyDlgQPString(), nullptr);
    m.game_Start();
    EXPECT_EQ(m.Now_Mod, 2);
    for (const KZIC_MOVPOS &x : game(3))
        EXPECT_NE(m.rec_GoStone(x.src_pos, x.dst_pos, x.pwn_chg), KZIC_MV_ILLEGAL);
    auto copy = m.get_NowStdyDlgQPString();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->stone_id.size(), 3);
    copy->stone_id.clear();
    EXPECT_EQ(m.Manul_Chs->stone_id.size(), 3);

    EXPECT_TRUE(m.rec_Regret());
    EXPECT_EQ(fen(m), fen_After(game(2)));
    EXPECT_EQ(m.Manul_Chs->stone_id.size(), 2);
    const KZIC_MOVPOS third = game(3).last();
    EXPECT_NE(m.rec_GoStone(third.src_pos, third.dst_pos, 0), KZIC_MV_ILLEGAL);

    const QString before = fen(m);
    EXPECT_EQ(m.rec_GoStone(sq("a2"), sq("a5"), 0), KZIC_MV_ILLEGAL);
    EXPECT_TRUE(m.Is_OutOfStep);
    const KZIC_MOVPOS fourth = game(4).last();
    EXPECT_EQ(m.rec_GoStone(fourth.src_pos, fourth.dst_pos, 0), KZIC_MV_ILLEGAL);
    EXPECT_FALSE(m.rec_Regret());
    EXPECT_EQ(fen(m), before);
    EXPECT_EQ(m.Manul_Chs->stone_id.size(), 3);

    m.game_Over();
    EXPECT_EQ(m.Now_Mod, 3);
    EXPECT_EQ(fen(m), before);
    m.game_Start();
    EXPECT_FALSE(m.Is_OutOfStep);
    EXPECT_NE(m.rec_GoStone(sq("e2"), sq("e4"), 0), KZIC_MV_ILLEGAL);
}

struct TVRRig
{
    TICBoardRig rig{500, 500};
    TKZICVRGmMng mng{&rig.panel, rig.res.get(), &rig.host};
    QStringList sent;
    TVRRig()
    {
        mng.on_MoveKeyed = [this](int32_t a, int32_t b, int32_t c, int32_t d, int32_t p) {
            sent << QStringLiteral("%1%2%3%4 %5").arg(a).arg(b).arg(c).arg(d).arg(p);
        };
    }
    void click(const char *square)
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), mng.is_WhiteDown);
        const int u = mng.paint_ctrl->ST_UnitSz;
        mng.ShowCtrl_MouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    void key(const char *m)
    {
        const char a[3] = {m[0], m[1], 0}, b[3] = {m[2], m[3], 0};
        click(a);
        click(b);
    }
};

// Before the start clicks do nothing; then both sides in turn, a piece of the side not to move
// selects nothing; a take-back returns the turn; none to take back changes nothing.
TEST(ICVRGmMng, OperatorKeysBothSidesInTurn)
{
    TVRRig r;
    r.key("e2e4");
    EXPECT_TRUE(r.sent.isEmpty());
    EXPECT_FALSE(r.mng.goBack_OneStep());
    r.mng.set_GmStart();
    EXPECT_TRUE(r.mng.is_WhiteStTurn());
    r.key("e7e5");
    EXPECT_TRUE(r.sent.isEmpty());
    r.key("e2e4");
    EXPECT_EQ(r.sent, QStringList{"4644 -1"});
    EXPECT_FALSE(r.mng.is_WhiteStTurn());
    r.key("d2d4");
    EXPECT_EQ(r.sent.size(), 1);
    r.key("e7e5");
    EXPECT_EQ(r.sent.size(), 2);
    EXPECT_TRUE(r.mng.goBack_OneStep());
    EXPECT_FALSE(r.mng.is_WhiteStTurn());
    EXPECT_TRUE(r.mng.goBack_OneStep());
    EXPECT_TRUE(r.mng.is_WhiteStTurn());
    EXPECT_FALSE(r.mng.goBack_OneStep());
    EXPECT_TRUE(r.mng.is_WhiteStTurn());
    r.mng.set_GmOver();
    r.key("e2e4");
    EXPECT_EQ(r.sent.size(), 2);
}

// Coming back: the turn follows the moves that replayed.
TEST(ICVRGmMng, ComingBackGivesTheTurnByTheMoves)
{
    const struct
    {
        int moves;
        bool white;
    } cases[] = {{7, false}, {8, true}, {0, true}, {5, false}};
    for (const auto &c : cases) {
        TVRRig r;
        r.mng.set_MngIniInfo(true, game(c.moves));
        EXPECT_EQ(r.mng.is_WhiteStTurn(), c.white) << c.moves;
        EXPECT_EQ(r.mng.get_HisStoneMVCount(), c.moves);
        EXPECT_EQ(r.mng.Mng_Mode, TKZICVRGmMng::MD_INGAME);
    }
    TVRRig r;
    r.mng.set_MngIniInfo(false, game(3));
    EXPECT_EQ(r.mng.Mng_Mode, TKZICVRGmMng::MD_NOGAME);
}

// A pawn reaching the far row asks the piece; its code travels with the move.
TEST(ICVRGmMng, PromotionCodeTravelsWithTheMove)
{
    TVRRig r;
    r.mng.set_GmStart();
    for (const char *m : {"b2b4", "a7a5", "b4a5", "b7b6", "a5b6", "c7c6", "b6b7", "c6c5"})
        r.key(m);
    r.rig.host.dlg_Type = KZIC_ST_KNIGHT;
    r.key("b7a8");
    ASSERT_EQ(r.sent.size(), 9);
    EXPECT_EQ(r.sent.last(), "1100 12");
    EXPECT_EQ(r.rig.host.dlg_Asked, 1);
}

} // namespace ichs_boc_mngs_test
