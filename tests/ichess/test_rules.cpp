/*
 * Checks when the board marks a draw by rule: too little material, a long run without a capture,
 * or repetition. Each test brings a TKZICBoard to a position or history and reads SRule_Mk, where
 * 0 is no mark, 101 and 102 are notes, and 1001 and 1002 settle the draw. Moves are played through
 * the support helpers, except in quietHistory, which writes the history directly.
 */
#include "IChsTestSupport.h"

namespace {

using IChsDrawRules = IChsTest;

// A position, one move given by square names, and the mark expected after it.
struct MaterialCase
{
    const char *fen;
    const char *from;
    const char *to;
    int32_t mark;
};

TEST_F(IChsDrawRules, MaterialAfterACapture)
{
    const MaterialCase cases[] = {
        {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1", "d2", KZIC_SR_DD_MINOR},          // king against king
        {"4k3/8/8/8/8/2n5/3r4/4KB2 w - - 0 1", "e1", "d2", KZIC_SR_DD_MINOR},       // bishop against knight
        {"4k3/8/8/8/8/8/3r4/4K2R w - - 0 1", "e1", "d2", KZIC_SR_NONE},             // rook left
        {"4k3/8/8/8/8/8/3r4/1N2K1N1 w - - 0 1", "e1", "d2", KZIC_SR_DD_TWOKNIGHTS}, // two knights
        {"4k3/8/8/8/8/8/3r4/1N2KB2 w - - 0 1", "e1", "d2", KZIC_SR_NONE},           // knight and bishop
        {"4k3/8/n7/8/8/8/3r4/1N2K1N1 w - - 0 1", "e1", "d2", KZIC_SR_NONE},         // two knights against one
        {"4k3/8/8/8/8/8/3r4/4K1N1 w - - 0 1", "e1", "f1", KZIC_SR_NONE},            // no capture: not looked at
        {"4k3/p7/8/8/8/8/3r4/4K3 w - - 0 1", "e1", "d2", KZIC_SR_NONE},             // a pawn is left
    };
    for (const MaterialCase &c : cases) {
        TKZICBoard bd;
        setFen(bd, c.fen);
        ASSERT_GT(play(bd, c.from, c.to), 0) << c.fen;
        EXPECT_EQ(bd.SRule_Mk, c.mark) << c.fen;
        EXPECT_EQ(bd.SRule_Nt, CKZICLogicDef::get_SRuleNoteStr(c.mark)) << c.fen;
    }
}

// Fills the history with distinct quiet moves, so that only the ply count can give a mark.
void quietHistory(TKZICBoard &bd, int plies, int captureAt = -1)
{
    bd.clear_Board();
    for (int i = 0; i < plies; ++i) {
        KZIC_MOVPOS mv;
        mv.src_pos = QPoint(i % 8, (i / 8) % 8);
        mv.dst_pos = QPoint((i + 3) % 8, (i / 64) % 8);
        KZIC_Stone dead;
        if (i == captureAt)
            dead = KZIC_Stone{KZIC_ST_KNIGHT, mv.dst_pos, KZIC_COL_BLACK};
        // The three lists describe the same plies by index, so they grow together.
        bd.play_history.stone_movs.append(mv);
        bd.play_history.dead_rec.append(dead);
        bd.play_history.stone_movs_pgn.append(new KZIC_PGNMOV);
        if (i == captureAt)
            bd.SRule_LstDd = i + 1;
    }
    // Nothing was played through the board, so the rules must be run by hand once the history is
    // complete.
    bd.doSRule_GMv();
}

TEST_F(IChsDrawRules, FiftyMovesCountPliesSinceTheLastCapture)
{
    const std::pair<int, int32_t> cases[] = {{97, 0}, {98, 101}, {99, 101}, {100, 1001}, {140, 1001}};
    for (const auto &c : cases) {
        TKZICBoard bd;
        quietHistory(bd, c.first);
        EXPECT_EQ(bd.SRule_Mk, c.second) << c.first << " plies";
    }
    TKZICBoard bd;
    // 120 - 20 = 100 plies settle the draw; a capture one ply later leaves 99 and just the note.
    quietHistory(bd, 120, 19); // 100 plies after the capture on ply 20
    EXPECT_EQ(bd.SRule_Mk, 1001);
    quietHistory(bd, 120, 20);
    EXPECT_EQ(bd.SRule_Mk, 101);
    EXPECT_EQ(bd.SRule_Nt, CKZICLogicDef::get_SRuleNoteStr(101));
}

TEST_F(IChsDrawRules, RepeatedShuttleGivesNoteThenDetermination)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    // Four plies bring both knights home, so the start position returns after plies 4, 8 and 12.
    const char *cycle[][2] = {{"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};
    int32_t marks[12];
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(play(bd, cycle[i % 4][0], cycle[i % 4][1]), 1);
        marks[i] = bd.SRule_Mk;
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(marks[i], 0) << "ply " << i + 1;
    EXPECT_EQ(marks[9], 102);
    EXPECT_EQ(marks[11], 1002);
    // A take-back leaves the mark of the move taken back.
    ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(bd.SRule_Mk, 1002);
    ASSERT_EQ(play(bd, "f6", "g8"), 1);
    EXPECT_EQ(bd.SRule_Mk, 1002);
}

TEST_F(IChsDrawRules, CaptureAmongTheLastTenPliesStopsTheRepetitionNote)
{
    TKZICBoard bd;
    // White captures first, so the cycle starts with Black.
    setFen(bd, "r3k1n1/8/8/8/8/p7/8/RN2K3 w - - 0 1");
    ASSERT_EQ(play(bd, "b1", "a3"), KZIC_MV_EAT);
    const char *cycle[][2] = {{"g8", "f6"}, {"a3", "b1"}, {"f6", "g8"}, {"b1", "a3"}};
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(play(bd, cycle[i % 4][0], cycle[i % 4][1]), 1);
    EXPECT_EQ(bd.SRule_Mk, 0); // ten plies, the first a capture
    // With the eleventh ply the capture drops out of the last ten, and the note appears.
    ASSERT_EQ(play(bd, cycle[9 % 4][0], cycle[9 % 4][1]), 1);
    EXPECT_EQ(bd.SRule_Mk, 102);
}

} // namespace
