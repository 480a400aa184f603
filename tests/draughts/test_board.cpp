#include "CKZPDQiPu.h"
#include "DraughtsTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
QList<int32_t> capturedNums(const TPDMvPsMk &m)
{
    QList<int32_t> out;
    for (const QPoint &p : m.eatpslst)
        out << numOf(p);
    std::sort(out.begin(), out.end());
    return out;
}

QStringList legalTexts(const TKZPDBoard &b)
{
    QStringList out;
    for (const TKZPDBoard::TPDLegalMove &m : b.get_NowLegalMoves())
        out << QString::number(numOf(m.src)) + (m.eat_idx >= 0 ? QLatin1Char('x') : QLatin1Char('-'))
                   + QString::number(numOf(m.dst));
    out.sort();
    return out;
}
} // namespace

TEST(DraughtsBoard, OpeningPositionHasNineWhiteMovesAndNoCapture)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    EXPECT_EQ(b.now_stmvlst.size(), 5);
    b.parse_StMov(PDCOL_WT);
    EXPECT_EQ(b.now_stmvlst.size(), 5);
    EXPECT_TRUE(b.now_eatmvlst.isEmpty());
    EXPECT_EQ(b.get_NowLegalMoves().size(), 9);
    EXPECT_EQ(b.nowstlist_wt.size(), 20);
    EXPECT_EQ(b.nowstlist_bk.size(), 20);
    EXPECT_FALSE(b.can_SelStone(sq(19))); // black may not move
    EXPECT_TRUE(b.can_SelStone(sq(32)));
    EXPECT_FALSE(b.can_SelStone(sq(37)));
}

TEST(DraughtsBoard, ManMustCaptureBackwardAndNeverStepsBack)
{
    TKZPDBoard b;
    // White man on 28, black man on 33 behind it with 39 free: the capture backward is compulsory.
    setupFen(b, QStringLiteral("W:W28:B33,17"));
    EXPECT_EQ(legalTexts(b), QStringList{QStringLiteral("28x39")});
    EXPECT_TRUE(b.now_stmvlst.isEmpty());
    EXPECT_TRUE(b.can_StMovToDst(sq(28), sq(39)));
    EXPECT_FALSE(b.can_StMovToDst(sq(28), sq(22)));
    EXPECT_EQ(b.doMvStn_Dt(sq(28), sq(22), true), PDMV_NO);
    EXPECT_EQ(b.doMvStn_Dt(sq(28), sq(39), true), PDMV_EAT);
    EXPECT_FALSE(b.stone_At(sq(33))->is_RealStone());
}

TEST(DraughtsBoard, MajorityCaptureWins)
{
    TKZPDBoard b;
    // 31 can take one piece (27); 35 can take two (30, 19).
    setupFen(b, QStringLiteral("W:W31,35:B27,30,19,3"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    EXPECT_EQ(b.now_eatmvlst.first().eatpslst.size(), 2);
    EXPECT_EQ(numOf(b.now_eatmvlst.first().srcpos), 35);
    EXPECT_TRUE(b.now_stmvlst.isEmpty());
    EXPECT_FALSE(b.can_SelStone(sq(31)));
    // The last stop is 13 (35x24x13), taking 30 and 19.
    EXPECT_EQ(numOf(b.getStone_OnlyDst()), 13);
    EXPECT_EQ(b.getStone_OnlyCMv(), b.stone_At(sq(35)));
    // A move given for 31 is judged on that piece alone (it is not selectable in play).
    EXPECT_EQ(b.doMvStn_Dt(sq(31), sq(22), true), PDMV_EAT);
}

TEST(DraughtsBoard, KingTravelsOnBehindTheCapturedPieceToTurn)
{
    TKZPDBoard b;
    // After taking 37 the king may stop anywhere on 32..5, but only from 19 can it take 24 next:
    // the stop between the jumps is 19, not 32, and the capture must go on.
    setupFen(b, QStringLiteral("W:WK46:B37,24"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    const TPDMvPsMk &m = b.now_eatmvlst.first();
    ASSERT_EQ(m.eatpslst.size(), 2);
    ASSERT_EQ(m.mvpslst.size(), 2);
    EXPECT_EQ(numOf(m.mvpslst.at(0)), 19);
    EXPECT_EQ(numOf(m.mvpslst.at(1)), 30);
    QList<int32_t> ends;
    for (const QPoint &p : m.get_EndChoices())
        ends << numOf(p);
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (QList<int32_t>{30, 35}));
    EXPECT_EQ(m.mv_rd_pdndsc, QString());
    TPDMvPsMk copy(&m);
    copy.dstpos = sq(35);
    EXPECT_EQ(copy.get_RoadPdnDsc(false), QStringLiteral("46x19x35"));
    EXPECT_EQ(copy.get_RoadPdnDsc(true), QStringLiteral("46x35"));
}

TEST(DraughtsBoard, KingLandingChoicesAfterLastCapture)
{
    TKZPDBoard b;
    // King on 46 takes 37; every free square behind it up to the white man on 5 is a choice.
    setupFen(b, QStringLiteral("W:WK46,5:B37"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    QList<int32_t> ends;
    for (const QPoint &p : b.now_eatmvlst.first().get_EndChoices())
        ends << numOf(p);
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (QList<int32_t>{10, 14, 19, 23, 28, 32}));
    EXPECT_EQ(b.get_NowLegalMoves().size(), 6);
    EXPECT_EQ(b.getStone_OnlyDst(), QPoint(-1, -1));
    // Only the square right behind is free and no step leads on from it: that square alone.
    setupFen(b, QStringLiteral("W:WK23,10,9,20:B19"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    EXPECT_TRUE(b.now_eatmvlst.first().kgmv_nm.isEmpty());
    EXPECT_EQ(numOf(b.getStone_OnlyDst()), 14);
    EXPECT_EQ(b.doMvStn_Dt(sq(23), sq(14), true), PDMV_EAT);
}

TEST(DraughtsBoard, PromotionOnlyWhenTheMoveEndsOnTheLastRow)
{
    TKZPDBoard b;
    // The man on 12 takes 8 landing on 3 (the last row) and goes on over 9 to 14: it stays a man.
    setupFen(b, QStringLiteral("W:W12:B8,9"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    EXPECT_EQ(numOf(b.now_eatmvlst.first().mvpslst.last()), 14);
    EXPECT_EQ(b.doMvStn_Dt(sq(12), sq(14), true), PDMV_EAT);
    EXPECT_EQ(b.stone_At(sq(14))->st_tp, PDSTTP_BN);
    EXPECT_FALSE(b.play_history.mvhis_lst.last().mvmk_obj.is_pwg);

    // A capture ending on row 0 crowns; taking it back makes a man and restores the pieces.
    setupFen(b, QStringLiteral("W:W12:B8,20"));
    const QList<TPDStone> before = b.get_NowBoardStones();
    EXPECT_EQ(b.doMvStn_Dt(sq(12), sq(3), true), PDMV_EAT);
    EXPECT_EQ(b.stone_At(sq(3))->st_tp, PDSTTP_KG);
    EXPECT_TRUE(b.play_history.mvhis_lst.last().mvmk_obj.is_pwg);
    auto rec = b.doMvStn_BackOne();
    ASSERT_TRUE(rec);
    EXPECT_EQ(b.get_NowBoardStones(), before);
    EXPECT_EQ(b.now_col, PDCOL_WT);
    EXPECT_FALSE(b.doMvStn_BackOne());

    // A black man reaching row 9 with a plain move is crowned.
    setupFen(b, QStringLiteral("B:W1:B42"));
    EXPECT_EQ(b.doMvStn_Dt(sq(42), sq(47), true), PDMV_MOVE);
    EXPECT_EQ(b.stone_At(sq(47))->st_tp, PDSTTP_KG);
}

TEST(DraughtsBoard, DuplicateCapturesAppearOnce)
{
    TKZPDBoard b;
    // A white man on 28 can take 22, 12, 13 and 23 round a square in both directions and ends on
    // its own square either way: one capture.
    setupFen(b, QStringLiteral("W:W28:B22,12,13,23"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    EXPECT_EQ(b.now_eatmvlst.first().eatpslst.size(), 4);
    EXPECT_EQ(numOf(b.now_eatmvlst.first().mvpslst.last()), 28);
    EXPECT_EQ(b.doMvStn_Dt(sq(28), sq(28), true), PDMV_EAT);
    EXPECT_TRUE(b.stone_At(sq(28))->is_RealStone());
    EXPECT_TRUE(b.is_StAllKilled(PDCOL_BK));
}

TEST(DraughtsBoard, KingCapturesMergeByTheirLandingChoices)
{
    TKZPDBoard b;
    // The king on 42 takes all five pieces either way round: one route ends on 36, the other
    // on 46, neither with a free square to go on. With the same pieces taken and the same (empty)
    // landing choices they are one capture; the later route (ending on 46) is the one kept.
    setupFen(b, QStringLiteral("W:WK42:B9,17,K41,24,31"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    const TPDMvPsMk &m = b.now_eatmvlst.first();
    EXPECT_EQ(capturedNums(m), (QList<int32_t>{9, 17, 24, 31, 41}));
    EXPECT_TRUE(m.kgmv_nm.isEmpty());
    EXPECT_EQ(numOf(m.mvpslst.last()), 46);
    EXPECT_EQ(b.get_NowLegalMoves().size(), 1);
    EXPECT_EQ(b.doMvStn_Dt(sq(42), sq(36), true), PDMV_NO);
    EXPECT_EQ(b.doMvStn_Dt(sq(42), sq(46), true), PDMV_EAT);
    EXPECT_TRUE(b.is_StAllKilled(PDCOL_BK));

    // The comparison itself: king routes with equal landing sets are equal, whatever order.
    TPDMvPsMk p, q;
    p.srcpos = q.srcpos = sq(42);
    p.eatpslst = {sq(24), sq(9)};
    q.eatpslst = {sq(9), sq(24)};
    p.mvpslst = {sq(20), sq(3)};
    q.mvpslst = {sq(13), sq(4)};
    EXPECT_TRUE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, false)) << "no choices on either";
    p.kgmv_nm = {sq(3), sq(8)};
    EXPECT_FALSE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, false));
    q.kgmv_nm = {sq(8), sq(3)};
    EXPECT_TRUE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, false));
    EXPECT_FALSE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, true)) << "men compare their last stops";
}

TEST(DraughtsBoard, BoardStates)
{
    struct Case
    {
        const char *fen;
        int32_t sts;
    };
    const Case cases[] = {
        {"W:WK46:BK5,1", PDBDSTS_END5},    {"W:WK46:BK5", PDBDSTS_END5},
        {"W:WK46:BK5,1,2", PDBDSTS_END16}, {"W:WK46:B5,1,2", PDBDSTS_NORMAL},
        {"W:W46:BK5,1", PDBDSTS_NORMAL},   {"B:WK46,K47,40:BK5", PDBDSTS_END16},
        {"B:WK46,40:BK5", PDBDSTS_END5},   {"W:WK46,K47,K48,K49:BK5", PDBDSTS_NORMAL},
    };
    for (const Case &c : cases) {
        TKZPDBoard b;
        setupFen(b, QString::fromLatin1(c.fen));
        EXPECT_EQ(b.nowboard_sts, c.sts) << c.fen;
    }
}

TEST(DraughtsBoard, PieceListsStayEmptyForOnePieceOnceTheFiveMoveStateHolds)
{
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:WK46:BK5,1"));
    ASSERT_EQ(b.doMvStn_Dt(sq(46), sq(41), true), PDMV_MOVE);
    // The moves of one piece in that state keep the state and fill no piece lists ...
    b.parse_StMov(sq(5));
    EXPECT_EQ(b.nowboard_sts, PDBDSTS_END5);
    EXPECT_TRUE(b.is_StAllKilled(PDCOL_WT));
    EXPECT_TRUE(b.is_StAllKilled(PDCOL_BK));
    EXPECT_FALSE(b.is_HasNoRoad());
    // ... the side's generation fills them again.
    b.parse_StMov(PDCOL_BK);
    EXPECT_EQ(b.nowboard_sts, PDBDSTS_END5);
    EXPECT_FALSE(b.is_StAllKilled(PDCOL_WT));
    EXPECT_FALSE(b.is_StAllKilled(PDCOL_BK));
}

TEST(DraughtsBoard, RefusedMovesChangeNothing)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    const QList<TPDStone> before = b.get_NowBoardStones();
    EXPECT_EQ(b.doMvStn_Dt(sq(25), sq(30), true), PDMV_NO); // empty source
    EXPECT_EQ(b.doMvStn_Dt(sq(36), sq(31), true), PDMV_NO); // occupied destination
    EXPECT_EQ(b.doMvStn_Dt(QPoint(-1, 3), sq(31), true), PDMV_NO);
    EXPECT_EQ(b.doMvStn_Dt(sq(32), QPoint(3, 10), true), PDMV_NO);
    EXPECT_EQ(b.doMvStn_Dt(sq(32), sq(23), true), PDMV_NO); // two squares
    EXPECT_EQ(b.doMvStn_NoEat(sq(25), sq(30), true), PDMV_NO);
    EXPECT_EQ(b.get_NowBoardStones(), before);
    EXPECT_TRUE(b.play_history.mvhis_lst.isEmpty());
}

TEST(DraughtsBoard, MoveOfThePieceNotListedIsJudgedOnThatPieceAlone)
{
    TKZPDBoard b;
    // White to move, but the move given is black's. Judged on the 19 man alone, the plain
    // 19-24 is played although black's 22 could take 28: the other player's client does so.
    setupFen(b, QStringLiteral("W:W28,45:B22,19"));
    EXPECT_EQ(b.doMvStn_Dt(sq(19), sq(24), true), PDMV_MOVE);
    EXPECT_EQ(b.now_col, PDCOL_WT);
    // The same for a piece of the side to move that the compulsory capture leaves out.
    setupFen(b, QStringLiteral("W:W28,45:B23"));
    ASSERT_FALSE(b.is_NowMvSrcPt(sq(45)));
    EXPECT_EQ(b.doMvStn_Dt(sq(45), sq(40), true), PDMV_MOVE);
    // A PDN capture with stops is matched the same way (white has 38x29 to play).
    setupFen(b, QStringLiteral("W:W45,38,37:B22,33"));
    TPDPdnDsc blackCapture;
    ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QStringLiteral("22x42x31"), blackCapture));
    EXPECT_EQ(b.doMvStn_Dt(&blackCapture, true), PDMV_NO) << "22 cannot take anything";
    ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QStringLiteral("33x42x31"), blackCapture));
    EXPECT_EQ(b.doMvStn_Dt(&blackCapture, true), PDMV_EAT);
    EXPECT_EQ(b.play_history.mvhis_lst.last().etst_lst.size(), 2);
}

TEST(DraughtsBoard, RecordsAreHeldToTheSideToMoveAndItsWholePosition)
{
    // What the game allows (a move of the side not to move, a capture left out) a record read
    // from a file may not do.
    struct Case
    {
        const char *fen, *moves;
        qsizetype bad;
    };
    const Case cases[] = {
        {"W:W28,45:B22,19", "19-24", 0},           // black's move while white is to move
        {"W:W28,45:B23", "45-40", 0},              // the capture 28x19 is left out
        {"W:W28,45:B23", "28x19 23-28", 1},        // black's man is gone; 23 is empty
        {"W:W45,38,37:B22,33", "33x42x31", 0},     // black's capture while white is to move
        {"W:W28,45:B23,14", "28x19 14x23", 0},     // 28x10 takes two: 28x19 is too short
        {"W:W28,45:B23,14,10", "28x19 14x23", -1}, // as it should be
    };
    for (const Case &c : cases) {
        TKZPDQiPu qp;
        ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("[FEN \"%1\"]\n%2").arg(QLatin1String(c.fen), QLatin1String(c.moves))),
                  0);
        TKZPDBoard b;
        EXPECT_EQ(b.ini_StoneByQiPu(qp), c.bad) << c.fen << " " << c.moves;
    }
}

TEST(DraughtsBoard, PdnCaptureWithIntermediateSquares)
{
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:W28:B22,12,13,23"));
    TPDPdnDsc exact, partial;
    ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QStringLiteral("28x17x8x19x28"), exact));
    ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QStringLiteral("28x44x28"), partial));
    const TPDMvPsMk *m = b.get_MvDscWithPdn(&exact);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Is_EqualPdnDsc(&exact), 2);
    EXPECT_EQ(m->Is_EqualPdnDsc(&partial), 1);
    EXPECT_EQ(b.doMvStn_Dt(&partial, true), PDMV_EAT);
    EXPECT_EQ(b.play_history.mvhis_lst.last().etst_lst.size(), 4);
}

TEST(DraughtsBoard, TakeBackAtAnyDepthRestoresEveryPosition)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    QList<QList<TPDStone>> seen;
    QList<int32_t> cols;
    uint32_t seed = 12345;
    for (int ply = 0; ply < 120; ++ply) {
        const auto moves = b.get_NowLegalMoves();
        if (moves.isEmpty())
            break;
        seen << b.get_NowBoardStones();
        cols << b.now_col;
        seed = seed * 1103515245u + 12345u;
        ASSERT_NE(playLegal(b, moves.at((seed >> 16) % moves.size())), PDMV_NO);
    }
    ASSERT_GT(seen.size(), 30);
    while (!seen.isEmpty()) {
        takeBack(b);
        EXPECT_EQ(b.get_NowBoardStones(), seen.takeLast());
        EXPECT_EQ(b.now_col, cols.takeLast());
    }
    EXPECT_TRUE(b.play_history.mvhis_lst.isEmpty());
}

TEST(DraughtsBoard, GameEndConditions)
{
    TKZPDBoard b;
    // Black's only man is hemmed in: no move, pieces left.
    setupFen(b, QStringLiteral("B:W11,17:B6"));
    EXPECT_TRUE(b.is_NowStNoRoad());
    EXPECT_FALSE(b.is_StAllKilled(PDCOL_BK));
    // White takes black's last piece: black has neither pieces nor moves.
    setupFen(b, QStringLiteral("W:W28:B22"));
    ASSERT_EQ(b.doMvStn_Dt(sq(28), sq(17), true), PDMV_EAT);
    EXPECT_EQ(b.now_col, PDCOL_BK);
    EXPECT_TRUE(b.is_StAllKilled(PDCOL_BK));
    EXPECT_TRUE(b.is_HasNoRoad());
    EXPECT_FALSE(b.is_StAllKilled(0));
}
