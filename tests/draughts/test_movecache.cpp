// A position's moves are kept for when a take-back meets it again; they must never outlive
// a change of the board made in place, and a take-back must find exactly what was generated.
#include "DraughtsTestUtil.h"

#include <gtest/gtest.h>
#include <vector>

#include <random>

namespace {

// Everything a generation leaves on the board, in a comparable form.
struct Generated
{
    // Standard vectors: QList's own comparison hands a null pointer to memcmp for an empty list.
    std::vector<TPDStone *> stmv, wt, bk;
    std::vector<QPoint> pts;
    std::vector<std::vector<QPoint>> eat; // per path: source, captured, stops, landing choices
    std::vector<int32_t> eatKinds;
    int32_t sts = -1, col = -1;
    bool operator==(const Generated &) const = default;
};

Generated snapshot(const TKZPDBoard &b)
{
    Generated g;
    g.stmv.assign(b.now_stmvlst.begin(), b.now_stmvlst.end());
    g.wt.assign(b.nowstlist_wt.begin(), b.nowstlist_wt.end());
    g.bk.assign(b.nowstlist_bk.begin(), b.nowstlist_bk.end());
    g.pts.assign(b.now_stcmvallpts.begin(), b.now_stcmvallpts.end());
    for (const TPDMvPsMk &m : b.now_eatmvlst) {
        const QList<QPoint> path = QList<QPoint>{m.srcpos} + m.eatpslst + m.mvpslst + m.kgmv_nm + m.kgmv_et;
        g.eat.emplace_back(path.begin(), path.end());
        g.eatKinds.push_back(m.srcst_tp);
        g.eatKinds.push_back(m.srcst_col);
    }
    g.sts = b.nowboard_sts;
    g.col = b.now_col;
    return g;
}

// The same position on a board that never generated anything before.
Generated fresh(const TKZPDBoard &b, int32_t col)
{
    TKZPDBoard other;
    const QList<TPDStone> stones = b.get_NowBoardStones();
    other.ini_StoneToBoard(&stones, col == PDCOL_WT);
    other.parse_StMov(col);
    Generated g = snapshot(other);
    // The piece pointers belong to the other board: compare them as squares.
    auto rebase = [&](std::vector<TPDStone *> &l) {
        for (TPDStone *&s : l)
            s = const_cast<TPDStone *>(b.stone_At(s->st_pt));
    };
    rebase(g.stmv);
    rebase(g.wt);
    rebase(g.bk);
    return g;
}

TEST(DraughtsMoveCache, ABoardChangedInPlaceIsGeneratedAfresh)
{
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:W31,32,33,K46:B19,20,K5"));
    const Generated before = snapshot(b);
    ASSERT_TRUE(b.now_eatmvlst.isEmpty());

    // A black man put next to a white one makes a capture compulsory.
    b.stone_At(sq(27))->set_StVal(PDSTTP_BN, PDCOL_BK, sq(27).x(), sq(27).y(), 27);
    b.parse_StMov(PDCOL_WT);
    EXPECT_FALSE(b.now_eatmvlst.isEmpty());
    EXPECT_EQ(snapshot(b), fresh(b, PDCOL_WT));

    // Taken away again: the first lists come back.
    b.stone_At(sq(27))->clr_St();
    b.parse_StMov(PDCOL_WT);
    EXPECT_EQ(snapshot(b), before);

    // Only the kind of a piece changes: a man crowned in place moves backwards too.
    b.stone_At(sq(33))->st_tp = PDSTTP_KG;
    b.parse_StMov(PDCOL_WT);
    EXPECT_EQ(snapshot(b), fresh(b, PDCOL_WT));
    EXPECT_NE(snapshot(b), before);

    // The other side to move on the same squares.
    b.parse_StMov(PDCOL_BK);
    EXPECT_EQ(snapshot(b), fresh(b, PDCOL_BK));

    // A move made and taken back keeps the position's squares; a change after that is seen.
    b.parse_StMov(PDCOL_WT);
    const QList<TKZPDBoard::TPDLegalMove> moves = b.get_NowLegalMoves();
    ASSERT_FALSE(moves.isEmpty());
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(playLegal(b, moves.first()), PDMV_NO);
        b.doMvStn_BackOne();
        b.parse_StMov(PDCOL_WT);
        EXPECT_EQ(snapshot(b), fresh(b, PDCOL_WT)) << "round " << round;
    }
    b.stone_At(sq(27))->set_StVal(PDSTTP_BN, PDCOL_BK, sq(27).x(), sq(27).y(), 27);
    b.parse_StMov(PDCOL_WT);
    EXPECT_FALSE(b.now_eatmvlst.isEmpty());
    EXPECT_EQ(snapshot(b), fresh(b, PDCOL_WT));
}

// Along random games with kings and long captures, the moves found after taking a move back
// are those found when the position was first met, down to the pieces listed.
TEST(DraughtsMoveCache, TakeBacksFindThePositionsFirstMoves)
{
    std::mt19937 rng(55);
    for (const char *fen : {"W:W31,32,33,34,35,36,37,38,39,40:B11,12,13,14,15,16,17,18,19,20",
                            "W:WK46,K3,31,32,33,37,38:BK45,K5,17,18,19,22,23"}) {
        TKZPDBoard b;
        setupFen(b, QString::fromLatin1(fen));
        QList<Generated> met;
        for (int ply = 0; ply < 60; ++ply) {
            met << snapshot(b);
            const QList<TKZPDBoard::TPDLegalMove> moves = b.get_NowLegalMoves();
            if (moves.isEmpty())
                break;
            // Look one move ahead and come back, as a search does, then go on.
            const TKZPDBoard::TPDLegalMove probe = moves.at(qsizetype(rng() % moves.size()));
            ASSERT_NE(playLegal(b, probe), PDMV_NO);
            b.doMvStn_BackOne();
            b.parse_StMov(b.now_col);
            ASSERT_EQ(snapshot(b), met.last()) << "ply " << ply;
            ASSERT_NE(playLegal(b, moves.at(qsizetype(rng() % moves.size()))), PDMV_NO);
        }
        // All the way back.
        while (!met.isEmpty()) {
            const Generated want = met.takeLast();
            if (b.play_history.mvhis_lst.size() != met.size()) {
                b.doMvStn_BackOne();
                b.parse_StMov(b.now_col);
            }
            ASSERT_EQ(snapshot(b), want) << "back to ply " << met.size();
        }
    }
}

} // namespace
