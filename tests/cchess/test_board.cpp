// Movement rules, legality, results of go_Stone, take-backs and set-up placement.
#include "CCTestUtil.h"

#include <QPoint>
#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using namespace cctest;

namespace {
const char *const START = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

struct MoveCase
{
    const char *fen;
    const char *move;
    int32_t result;
    const char *why;
};

// Every refused move must leave the position exactly as it was.
const MoveCase kMoves[] = {
    {START, "b1c3", 1, "horse"},
    {START, "b1a3", 1, "horse"},
    {START, "b1d2", -1, "horse leg blocked by the elephant"},
    {START, "b3b7", 1, "cannon slides"},
    {START, "b3b8", -1, "cannon capture without a screen"},
    {START, "b3b9", -1, "cannon to an empty point behind a screen"},
    {START, "b3b10", 2, "cannon captures over the screen"},
    {START, "b3b2", 1, "cannon backwards"},
    {START, "a1a3", 1, "chariot"},
    {START, "a1a5", -1, "chariot through the own soldier"},
    {START, "e1e2", 1, "king"},
    {START, "e1e3", -1, "king two steps"},
    {START, "d1e2", 1, "advisor"},
    {START, "d1c2", -1, "advisor leaves the palace"},
    {START, "c1e3", 1, "elephant"},
    {START, "e4e5", 1, "soldier forward"},
    {START, "e4d4", -1, "soldier sideways before the river"},
    {START, "e4e3", -1, "soldier backwards"},
    {START, "c4c4", -1, "no move"},
    {START, "e5e6", -1, "empty source"},
    {START, "a1a2", 1, "chariot"},
    {START, "a1b1", -1, "own piece on the target"},
    // Soldiers: row 5 is still home, row 4 is across.
    {"3k5/9/9/9/4P4/2P6/9/9/9/4K4 w", "c5b5", -1, "sideways on row 5"},
    {"3k5/9/9/9/4P4/2P6/9/9/9/4K4 w", "c5c6", 1, "forward from row 5"},
    {"3k5/9/9/9/4P4/2P6/9/9/9/4K4 w", "e6d6", 1, "sideways across the river"},
    {"3k5/9/9/9/4P4/2P6/9/9/9/4K4 w", "e6e7", 1, "forward across the river"},
    {"3k5/9/9/9/4P4/2P6/9/9/9/4K4 w", "e6e5", -1, "backwards across the river"},
    {"3k5/9/9/9/4p4/2p6/9/9/9/4K4 b", "e6f6", -1, "black sideways at home"},
    {"3k5/9/9/9/9/2p6/9/9/9/4K4 b", "c5d5", 1, "black sideways across"},
    {"3k5/9/9/9/9/2p6/9/9/9/4K4 b", "c5c6", -1, "black backwards"},
    // Elephants: river and eye.
    {"3k5/9/9/9/9/2B6/3p5/9/9/4K4 w", "c5a7", -1, "elephant over the river"},
    {"3k5/9/9/9/9/2B6/3p5/9/9/4K4 w", "c5e3", -1, "elephant eye occupied"},
    {"3k5/9/9/9/9/2B6/3p5/9/9/4K4 w", "c5a3", 1, "elephant"},
    {"2bk5/9/9/9/9/9/9/9/9/4K4 b", "c10e8", 1, "black elephant"},
    // Kings facing and the own king left attacked.
    {"4k4/9/9/9/9/9/9/9/4N4/4K4 w", "e2c3", -1, "uncovers the facing kings"},
    {"4k4/9/9/9/9/9/9/9/4N4/4K4 w", "e2g3", -1, "uncovers the facing kings"},
    {"4k4/4a4/9/9/9/9/9/9/4R4/4K4 w", "e2e5", 1, "stays between the kings"},
    {"3k5/9/9/9/9/9/9/4r4/4N4/4K4 w", "e2c3", -1, "pinned horse"},
    {"3k5/9/9/9/9/9/9/4r4/4N4/4K4 w", "e1d1", -1, "king steps into the facing file"},
    {"3k5/9/9/9/9/9/9/4r4/4N4/4K4 w", "e1f1", 1, "king steps aside"},
    {"4k4/4a4/9/9/9/9/9/9/9/4K4 b", "e9d10", -1, "advisor uncovers the facing kings"},
    // Checks, discovered checks with a capture, mate and stalemate.
    {"4k4/9/2n6/4N4/9/4R4/9/9/9/3K5 w", "e7c8", 3, "capture uncovering a check"},
    {"3k5/9/9/9/9/9/9/9/9/R4K3 w", "a1d1", 3, "chariot check"},
    {"3ak4/9/9/9/9/9/9/9/3C5/3P1K3 w", "f1e1", -1, "king steps onto the facing file"},
    {"3k5/9/3a5/9/9/9/9/9/3K5/3C5 w", "d2e2", 3, "the king's step opens a cannon check"},
    {"3k5/9/3a5/9/9/9/9/9/3K5/3C5 b", "d8e9", -1, "advisor is the second screen of a cannon"},
    {"3k5/4R4/R8/9/9/9/9/9/9/4K4 w", "a8d8", 6, "mate"},
    {"3k5/9/9/9/8R/9/9/9/9/4K4 w", "i6i9", 6, "stalemate: no move, no check"},
    {"3k5/9/9/9/9/9/9/9/9/3RK4 w", "d1d10", 4, "king captured"},
    // Points off the board never address another point.
    {START, "a1a0", -1, "target off the board"},
};

QString snapshot(const TKZCCBoard &bd)
{
    return toFen(bd, KZCC_COL_RED) + QStringLiteral(" R") + QString::number(bd.Have_King_R) + QStringLiteral("B")
           + QString::number(bd.Have_King_B) + QStringLiteral(" ") + get_PosShowStr(bd.REDJIANG_POS)
           + get_PosShowStr(bd.BKJIANG_POS);
}
} // namespace

TEST(CCBoard, MoveResultsTable)
{
    for (const MoveCase &c : kMoves) {
        TKZCCBoard bd;
        ASSERT_TRUE(loadFen(bd, QString::fromLatin1(c.fen))) << c.fen;
        const QString before = snapshot(bd);
        const auto [src, dst] = movePoints(QString::fromLatin1(c.move));
        EXPECT_EQ(bd.go_Stone(src, dst), c.result) << c.why << ": " << c.fen << " " << c.move;
        if (c.result < 0) {
            EXPECT_EQ(snapshot(bd), before) << c.why;
            EXPECT_TRUE(bd.play_history.stone_movs.isEmpty());
        } else {
            EXPECT_EQ(bd.play_history.stone_movs.size(), 1);
            EXPECT_EQ(bd.play_history.dead_rec.size(), 1);
        }
    }
}

TEST(CCBoard, OffBoardPointsAreRefusedEverywhere)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    const QString before = snapshot(bd);
    // x*10+y of these would land on real points of the board.
    const QPoint bad[] = {{0, 10}, {-1, 9}, {9, 0}, {1, -1}, {-1, -1}, {100, 100}};
    for (const QPoint &p : bad) {
        EXPECT_EQ(bd.go_Stone(p, QPoint(4, 8)), -1);
        EXPECT_EQ(bd.go_Stone(QPoint(0, 9), p), -1);
        EXPECT_TRUE(bd.get_StoneCanGoPts(p).isEmpty());
        EXPECT_FALSE(bd.get_StoneAt(p).is_Occupied());
        const CSCCStone ch(KZCC_ST_CHE, KZCC_COL_RED, 108);
        EXPECT_EQ(bd.add_OneStoneInBD(&ch, p), 0);
    }
    EXPECT_EQ(snapshot(bd), before);
}

TEST(CCBoard, CheckCaptureRecordsAndChasedIds)
{
    TKZCCBoard bd;
    ASSERT_TRUE(loadFen(bd, "4k4/9/2n6/4N4/9/4R4/9/9/9/3K5 w"));
    const int32_t horseId = bd.get_StoneAt(QPoint(2, 2)).c_id;
    ASSERT_EQ(bd.go_Stone(QPoint(4, 3), QPoint(2, 2)), 3);
    const CSCCMovPs &m = bd.play_history.stone_movs.last();
    EXPECT_TRUE(m.is_chk);
    EXPECT_EQ(m.eat_st, horseId);
    EXPECT_EQ(bd.play_history.dead_rec.last().c_id, horseId);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);

    // A chariot that now attacks two black pieces (the king does not count).
    TKZCCBoard b2;
    ASSERT_TRUE(loadFen(b2, "3k5/9/9/9/9/9/n5c2/9/R8/4K4 w"));
    const int32_t n = b2.get_StoneAt(QPoint(0, 6)).c_id, c = b2.get_StoneAt(QPoint(6, 6)).c_id;
    ASSERT_EQ(b2.go_Stone(QPoint(0, 8), QPoint(0, 7)), 1);
    EXPECT_EQ(b2.play_history.stone_movs.last().atk_st, QList<int32_t>{n});
    b2.go_OneBackSt();
    ASSERT_EQ(b2.go_Stone(QPoint(0, 8), QPoint(6, 8)), 1);
    EXPECT_EQ(b2.play_history.stone_movs.last().atk_st, QList<int32_t>{c});
    b2.go_OneBackSt();
    ASSERT_EQ(b2.go_Stone(QPoint(0, 8), QPoint(2, 8)), 1);
    EXPECT_TRUE(b2.play_history.stone_movs.last().atk_st.isEmpty());
    ASSERT_EQ(b2.go_Stone(QPoint(3, 0), QPoint(3, 1)), 1);
    EXPECT_TRUE(b2.play_history.stone_movs.last().atk_st.isEmpty()); // kings chase nothing
    ASSERT_EQ(b2.go_Stone(QPoint(2, 8), QPoint(2, 6)), 1);
    EXPECT_EQ(b2.play_history.stone_movs.last().atk_st, (QList<int32_t>{n, c}));
}

TEST(CCBoard, MateMoveRecordsOnlyItsPoints)
{
    // d1xd8 takes the chariot and mates: the record holds source and target only (no check
    // flag, no capture, no chased pieces), yet it counts as a check or capture for the
    // no-capture rule, and a take-back leaves that mark where it is.
    TKZCCBoard bd;
    ASSERT_TRUE(loadFen(bd, "3k5/4R4/3r5/9/9/9/9/9/9/3RK4 w"));
    const int32_t rook = bd.get_StoneAt(QPoint(3, 2)).c_id;
    ASSERT_EQ(bd.go_Stone(QPoint(3, 9), QPoint(3, 2)), 6);
    const CSCCMovPs &m = bd.play_history.stone_movs.last();
    EXPECT_EQ(m.src_pos, QPoint(3, 9));
    EXPECT_EQ(m.dst_pos, QPoint(3, 2));
    EXPECT_FALSE(m.is_chk);
    EXPECT_EQ(m.eat_st, 0);
    EXPECT_TRUE(m.atk_st.isEmpty());
    EXPECT_EQ(m.mv_rule_sysjdg, 0);
    EXPECT_EQ(bd.play_history.dead_rec.last().c_id, rook);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    EXPECT_FALSE(bd.has_AnyLegalMove(KZCC_COL_BLACK));
    ASSERT_TRUE(bd.go_OneBackSt());
    EXPECT_EQ(bd.get_StoneAt(QPoint(3, 2)).c_id, rook);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    EXPECT_TRUE(bd.has_AnyLegalMove(KZCC_COL_BLACK));
}

TEST(CCBoard, KingCaptureStopsPlayUntilTakenBack)
{
    TKZCCBoard bd;
    ASSERT_TRUE(loadFen(bd, "3k5/9/9/9/9/9/9/9/9/3RK4 w"));
    const int32_t kingId = bd.get_StoneAt(QPoint(3, 0)).c_id;
    ASSERT_EQ(bd.go_Stone(QPoint(3, 9), QPoint(3, 0)), 4);
    EXPECT_FALSE(bd.Have_King_B);
    EXPECT_EQ(bd.play_history.stone_movs.last().eat_st, kingId);
    EXPECT_EQ(bd.LastStp_ChkOrEt, 1);
    EXPECT_EQ(bd.go_Stone(QPoint(4, 9), QPoint(4, 8)), -1);

    QPoint dst, src;
    CSCCStone was, moved;
    CSCCMovPs before(QPoint(7, 7), QPoint(7, 7));
    ASSERT_TRUE(bd.go_OneBackSt(dst, src, &was, &moved, &before));
    EXPECT_EQ(dst, QPoint(3, 0));
    EXPECT_EQ(src, QPoint(3, 9));
    EXPECT_EQ(was.c_id, kingId);
    EXPECT_EQ(moved.c_type, KZCC_ST_CHE);
    EXPECT_EQ(before.src_pos, QPoint(7, 7)); // no earlier move: left alone
    EXPECT_TRUE(bd.Have_King_B);
    EXPECT_EQ(bd.BKJIANG_POS, QPoint(3, 0));
    EXPECT_EQ(bd.get_StoneAt(QPoint(3, 0)).c_type, KZCC_ST_KING);
    EXPECT_EQ(bd.go_Stone(QPoint(4, 9), QPoint(4, 8)), 6); // black is left without a move
    EXPECT_FALSE(bd.go_OneBackSt() && bd.go_OneBackSt());  // only one move to take back
}

TEST(CCBoard, TakeBackOfAnEmptyHistoryChangesNothing)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    const QString before = snapshot(bd);
    QPoint a(5, 5), b(6, 6);
    EXPECT_FALSE(bd.go_OneBackSt(a, b));
    EXPECT_EQ(a, QPoint(5, 5));
    EXPECT_EQ(snapshot(bd), before);
    // Lists of different lengths are refused too.
    bd.play_history.dead_rec.append(CSCCStone());
    EXPECT_FALSE(bd.go_OneBackSt());
}

// Random games taken back to the start: every position on the way back is the one that was
// there, and the move before each taken-back move is reported.
TEST(CCBoard, TakeBackAtAnyDepth)
{
    QRandomGenerator rng(20261212);
    for (int game = 0; game < 6; ++game) {
        TKZCCBoard bd;
        bd.ini_StoneToBoard();
        QStringList seen{snapshot(bd)};
        int32_t col = KZCC_COL_RED;
        for (int ply = 0; ply < 160; ++ply) {
            const QStringList moves = legalMoves(bd, col);
            if (moves.isEmpty())
                break;
            const auto [s, d] = movePoints(moves.at(int(rng.bounded(quint32(moves.size())))));
            const int32_t r = bd.go_Stone(s, d);
            ASSERT_GT(r, 0) << moves.join(' ').toStdString();
            ASSERT_NE(r, 4);
            seen << snapshot(bd);
            col = other(col);
            if (r == 6)
                break;
        }
        ASSERT_EQ(bd.play_history.stone_movs.size(), seen.size() - 1);
        const int32_t mark = bd.LastStp_ChkOrEt;
        while (!bd.play_history.stone_movs.isEmpty()) {
            const qsizetype n = bd.play_history.stone_movs.size();
            const CSCCMovPs prev = n > 1 ? bd.play_history.stone_movs.at(n - 2) : CSCCMovPs();
            CSCCMovPs got;
            QPoint dst, src;
            ASSERT_TRUE(bd.go_OneBackSt(dst, src, nullptr, nullptr, &got));
            if (n > 1) {
                EXPECT_EQ(got.src_pos, prev.src_pos);
                EXPECT_EQ(got.dst_pos, prev.dst_pos);
            }
            seen.removeLast();
            ASSERT_EQ(snapshot(bd), seen.last()) << "game " << game << " back to ply " << n - 1;
            ASSERT_EQ(bd.LastStp_ChkOrEt, mark) << "a take-back moved the no-capture mark";
        }
        EXPECT_TRUE(bd.play_history.dead_rec.isEmpty());
    }
}

TEST(CCBoard, StartPositionMoveCounts)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    EXPECT_EQ(bd.get_NowBoardStones().size(), 32);
    EXPECT_EQ(bd.get_StoneAt(QPoint(4, 9)).c_id, 101);
    EXPECT_EQ(bd.get_StoneAt(QPoint(5, 0)).c_id, 202);
    EXPECT_EQ(bd.get_StoneAt(QPoint(0, 3)).c_id, 216);
    EXPECT_EQ(perft(bd, KZCC_COL_RED, 1), 44u);
    EXPECT_EQ(perft(bd, KZCC_COL_RED, 2), 1920u);
    EXPECT_EQ(perft(bd, KZCC_COL_BLACK, 1), 44u);
    EXPECT_TRUE(bd.play_history.stone_movs.isEmpty());
}

TEST(CCBoard, PieceListsAndLoadedPositions)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    const KZCCStoneList all = bd.get_NowBoardStones();
    ASSERT_EQ(all.size(), 32);
    EXPECT_EQ(all.first().c_pos, QPoint(0, 0)); // files outer, rows inner
    EXPECT_EQ(all.at(1).c_pos, QPoint(0, 3));
    QList<QPoint> pts{QPoint(1, 1)};
    bd.get_OneColAllStone(3, &pts);
    EXPECT_TRUE(pts.isEmpty());
    bd.get_OneColAllStone(KZCC_COL_BLACK, &pts);
    EXPECT_EQ(pts.size(), 16);
    bd.get_OneColAllStone(KZCC_COL_RED, nullptr);

    // Reloading the list gives the same position; junk entries are skipped.
    KZCCStoneList lst = all;
    lst << CSCCStone(KZCC_ST_CHE, 3, 150, QPoint(4, 4)) << CSCCStone(9, KZCC_COL_RED, 150, QPoint(4, 5))
        << CSCCStone(KZCC_ST_CHE, KZCC_COL_RED, 150, QPoint(-1, 4));
    TKZCCBoard b2;
    b2.ini_BoardByAddStones(&lst);
    EXPECT_TRUE(b2.Be_SysJdg_AllRd);
    EXPECT_EQ(snapshot(b2), snapshot(bd));
    EXPECT_EQ(perft(b2, KZCC_COL_RED, 2), 1920u);
    b2.ini_BoardByAddStones(nullptr);
    EXPECT_TRUE(b2.Be_SysJdg_AllRd);
    EXPECT_FALSE(b2.Have_King_R);
    EXPECT_EQ(b2.go_Stone(QPoint(0, 9), QPoint(0, 8)), -1);
    b2.clear_Board();
    EXPECT_FALSE(b2.Be_SysJdg_AllRd);
}

TEST(CCBoard, KingsOutsideTheirPalacesAreNotJudged)
{
    // A loaded position may put a king anywhere. A king off the palace files is never in
    // check, and kings face each other only with red's on rows 7-9 and black's above it.
    struct Case
    {
        const char *what, *fen;
        bool blackAttacked, facing;
    };
    const Case cases[] = {
        {"black king on a3 under a chariot", "9/9/9/9/9/9/9/k8/9/R3K4 w", false, false},
        {"black king on d3 under a chariot", "9/9/9/9/9/9/9/R2k5/9/4K4 w", true, false},
        {"kings on the e file, red on e1", "4k4/9/9/9/9/9/9/9/9/4K4 w", false, true},
        {"kings on the e file, red on e4", "4k4/9/9/9/9/9/4K4/9/9/9 w", false, false},
        {"kings swapped on the e file", "4K4/9/9/9/9/9/9/9/9/4k4 w", false, false},
    };
    for (const Case &c : cases) {
        TKZCCBoard bd;
        ASSERT_TRUE(loadFen(bd, c.fen)) << c.what;
        EXPECT_EQ(bd.is_WillLose(KZCC_COL_BLACK), c.blackAttacked) << c.what;
        EXPECT_EQ(bd.is_MianJiang(), c.facing) << c.what;
        EXPECT_FALSE(bd.is_WillLose(0));
    }
}

TEST(CCBoard, SetUpPlacement)
{
    TKZCCBoard bd;
    EXPECT_EQ(bd.is_ValidAddStones(), -2);
    const CSCCStone bk(KZCC_ST_KING, KZCC_COL_BLACK, 201), rk(KZCC_ST_KING, KZCC_COL_RED, 101);
    EXPECT_EQ(bd.add_OneStoneInBD(&bk, QPoint(2, 0)), 0); // outside the palace
    EXPECT_EQ(bd.add_OneStoneInBD(&bk, QPoint(4, 0)), 1);
    EXPECT_EQ(bd.add_OneStoneInBD(&bk, QPoint(3, 1)), 0); // a second black king
    EXPECT_EQ(bd.is_ValidAddStones(), -2);
    EXPECT_EQ(bd.add_OneStoneInBD(&rk, QPoint(4, 9)), 1);
    EXPECT_EQ(bd.is_ValidAddStones(), -1);
    const CSCCStone rp(KZCC_ST_PAO, KZCC_COL_RED, 110);
    EXPECT_EQ(bd.add_OneStoneInBD(&rp, QPoint(4, 9)), 0); // occupied
    EXPECT_EQ(bd.add_OneStoneInBD(&rp, QPoint(4, 5)), 1);
    EXPECT_EQ(bd.is_ValidAddStones(), 1);
    EXPECT_EQ(bd.add_stones.size(), 3);
    EXPECT_EQ(bd.add_stones.last().c_pos, QPoint(4, 5));

    struct Case
    {
        int32_t kind, col;
        QPoint pos;
        int32_t want;
    };
    const Case cases[] = {
        {KZCC_ST_SHI, KZCC_COL_BLACK, {4, 0}, 0}, // occupied by the king
        {KZCC_ST_SHI, KZCC_COL_BLACK, {4, 2}, 0}, // not an advisor point
        {KZCC_ST_SHI, KZCC_COL_BLACK, {4, 1}, 1},
        {KZCC_ST_SHI, KZCC_COL_RED, {3, 7}, 1},
        {KZCC_ST_SHI, KZCC_COL_RED, {3, 2}, 0},
        {KZCC_ST_XIANG, KZCC_COL_BLACK, {0, 0}, 1}, // any even file on rows 0, 2, 4
        {KZCC_ST_XIANG, KZCC_COL_BLACK, {1, 2}, 0},
        {KZCC_ST_XIANG, KZCC_COL_BLACK, {2, 6}, 0}, // across the river
        {KZCC_ST_XIANG, KZCC_COL_RED, {8, 5}, 1},
        {KZCC_ST_BING, KZCC_COL_BLACK, {1, 3}, 0}, // odd file at home
        {KZCC_ST_BING, KZCC_COL_BLACK, {0, 4}, 1},
        {KZCC_ST_BING, KZCC_COL_BLACK, {0, 3}, 0}, // the file already has its soldier
        {KZCC_ST_BING, KZCC_COL_BLACK, {2, 2}, 0},
        {KZCC_ST_BING, KZCC_COL_BLACK, {1, 7}, 1}, // anywhere across
        {KZCC_ST_BING, KZCC_COL_RED, {2, 6}, 1},
        {KZCC_ST_BING, KZCC_COL_RED, {2, 5}, 0},
        {KZCC_ST_BING, KZCC_COL_RED, {3, 0}, 1},
        {KZCC_ST_BING, KZCC_COL_RED, {6, 8}, 0},
        {KZCC_ST_MA, KZCC_COL_RED, {8, 0}, 1},
        {KZCC_ST_MA, 0, {0, 1}, 0},
        {0, KZCC_COL_RED, {0, 2}, 0},
        {8, KZCC_COL_RED, {0, 2}, 0},
    };
    for (const Case &c : cases) {
        const CSCCStone st(c.kind, c.col, 150);
        EXPECT_EQ(bd.add_OneStoneInBD(&st, c.pos), c.want)
            << c.kind << " " << c.col << " " << c.pos.x() << "," << c.pos.y();
    }
    EXPECT_EQ(bd.add_OneStoneInBD(nullptr, QPoint(0, 5)), 0);
}

TEST(CCBoard, RemovingSetUpPieces)
{
    TKZCCBoard bd;
    EXPECT_EQ(bd.del_LastAddOneStone().c_type, 0);
    const CSCCStone bk(KZCC_ST_KING, KZCC_COL_BLACK, 201), rk(KZCC_ST_KING, KZCC_COL_RED, 101);
    ASSERT_EQ(bd.add_OneStoneInBD(&bk, QPoint(3, 0)), 1);
    ASSERT_EQ(bd.add_OneStoneInBD(&rk, QPoint(4, 9)), 1);
    EXPECT_EQ(bd.is_ValidAddStones(), 1);
    const CSCCStone got = bd.del_LastAddOneStone();
    EXPECT_EQ(got.c_id, 101);
    EXPECT_EQ(got.c_pos, QPoint(4, 9));
    EXPECT_FALSE(bd.Have_King_R);
    EXPECT_EQ(bd.REDJIANG_POS, QPoint(-1, -1));
    EXPECT_FALSE(bd.get_StoneAt(QPoint(4, 9)).is_Occupied());
    EXPECT_EQ(bd.is_ValidAddStones(), -2);
    // The point is free again and can take a new king.
    EXPECT_EQ(bd.add_OneStoneInBD(&rk, QPoint(4, 9)), 1);

    // A point left by a removed piece is empty for every movement rule, not an enemy piece.
    const CSCCStone rc(KZCC_ST_PAO, KZCC_COL_RED, 110), bp(KZCC_ST_CHE, KZCC_COL_BLACK, 208);
    ASSERT_EQ(bd.add_OneStoneInBD(&rc, QPoint(0, 9)), 1);
    ASSERT_EQ(bd.add_OneStoneInBD(&bp, QPoint(0, 5)), 1);
    bd.del_LastAddOneStone();
    EXPECT_EQ(bd.go_Stone(QPoint(0, 9), QPoint(0, 5)), 1);
    EXPECT_EQ(bd.play_history.stone_movs.last().eat_st, 0);

    // Removing a set-up piece that has moved away since leaves the board alone.
    TKZCCBoard b2;
    ASSERT_EQ(b2.add_OneStoneInBD(&bk, QPoint(3, 0)), 1);
    ASSERT_EQ(b2.add_OneStoneInBD(&rk, QPoint(4, 9)), 1);
    ASSERT_EQ(b2.go_Stone(QPoint(4, 9), QPoint(4, 8)), 1);
    const CSCCStone k = b2.del_LastAddOneStone();
    EXPECT_EQ(k.c_id, 101);
    EXPECT_TRUE(b2.Have_King_R);
    EXPECT_EQ(b2.get_StoneAt(QPoint(4, 8)).c_id, 101);
}

// The targets the generator lists are exactly the points go_Stone plays to, along random
// games: moves next to the king's lines, pins, screens and horse legs are all met there.
TEST(CCBoard, GeneratedTargetsAreExactlyThePlayablePoints)
{
    const char *const starts[] = {
        START,
        "r1bakab1r/9/1cn4c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1NC1/9/RN1AKAB1R b",
        "2bak4/4a4/4b4/4C4/9/2N6/9/4c4/4A4/3K1A3 w",
        "3k5/9/4c4/9/9/9/2N6/9/9/4K4 w", // the horse may not become the cannon's screen
        "5k3/9/9/9/9/9/9/3n5/3R5/4K4 w", // the chariot holds the horse's leg
    };
    QRandomGenerator rng(55);
    for (const char *fen : starts) {
        TKZCCBoard bd;
        int32_t col = KZCC_COL_RED;
        ASSERT_TRUE(loadFen(bd, QString::fromLatin1(fen), &col));
        for (int ply = 0; ply < 60; ++ply) {
            QList<QPoint> own;
            bd.get_OneColAllStone(col, &own);
            QList<std::pair<QPoint, QPoint>> moves;
            for (const QPoint &p : own) {
                const QList<QPoint> listed = bd.get_StoneCanGoPts(p);
                QList<QPoint> played;
                for (int i = 0; i < KZCC_BD_SIZE; ++i) {
                    const QPoint t(i / KZCC_BD_ROWS, i % KZCC_BD_ROWS);
                    if (bd.go_Stone(p, t) == KZCC_MV_ILLEGAL)
                        continue;
                    played << t;
                    bd.go_OneBackSt();
                }
                ASSERT_EQ(QSet<QPoint>(listed.begin(), listed.end()), QSet<QPoint>(played.begin(), played.end()))
                    << qPrintable(toFen(bd, col)) << " piece " << qPrintable(sqName(p));
                for (const QPoint &t : listed)
                    moves.append({p, t});
            }
            EXPECT_EQ(bd.has_AnyLegalMove(col), !moves.isEmpty());
            if (moves.isEmpty())
                break;
            const auto mv = moves.at(rng.bounded(int(moves.size())));
            ASSERT_NE(bd.go_Stone(mv.first, mv.second), KZCC_MV_ILLEGAL);
            col = other(col);
        }
    }
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    EXPECT_EQ(perft(bd, KZCC_COL_RED, 3), 79666u);
}
