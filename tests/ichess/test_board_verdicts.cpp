// go_Stone's verdicts against the plain rules: along random games every square a piece might
// go to is tried; a move made is legal and says check exactly when the other king is attacked
// afterwards, a move refused breaks a piece rule or leaves the mover's king attacked. And the
// board written directly between two moves is judged as it stands.
#include "CKZICBoard.h"

#include <gtest/gtest.h>

#include <random>

namespace test_board_verdicts {

std::string verdictWhere(const TKZICBoard &bd, int32_t side, QPoint src, QPoint dst)
{
    return (bd.get_NowFenString(side)
            + QStringLiteral(" %1,%2 -> %3,%4").arg(src.x()).arg(src.y()).arg(dst.x()).arg(dst.y()))
        .toStdString();
}

void verdictTakeBack(TKZICBoard &bd)
{
    QPoint a, b;
    KZIC_Stone rs, rd, mv, dd;
    KZIC_MOVPOS prev;
    ASSERT_TRUE(bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd));
}

// Whether the move, made by hand with the piece rules' own en-passant answer, leaves the
// mover's king attacked.
bool verdictExposesKing(TKZICBoard &bd, QPoint src, QPoint dst)
{
    const KZIC_Stone piece = bd.the_borad[src.x()][src.y()];
    const KZIC_Stone target = bd.the_borad[dst.x()][dst.y()];
    QPoint &king = piece.c_col == KZIC_COL_WHITE ? bd.WHITEJIANG_POS : bd.BKJIANG_POS;
    const QPoint kingWas = king;
    // A pawn going aside onto an empty square takes the pawn beside it.
    const bool ep = piece.c_type == KZIC_ST_PAWN && src.x() != dst.x() && target.c_type <= 0;
    const QPoint epAt(dst.x(), src.y());
    const KZIC_Stone epStone = bd.the_borad[epAt.x()][epAt.y()];
    bd.the_borad[src.x()][src.y()] = KZIC_Stone();
    bd.the_borad[dst.x()][dst.y()] = piece;
    if (ep)
        bd.the_borad[epAt.x()][epAt.y()] = KZIC_Stone();
    if (piece.c_type == KZIC_ST_KING)
        king = dst;
    const bool hit = bd.is_WillLose(piece.c_col);
    king = kingWas;
    if (ep)
        bd.the_borad[epAt.x()][epAt.y()] = epStone;
    bd.the_borad[dst.x()][dst.y()] = target;
    bd.the_borad[src.x()][src.y()] = piece;
    return hit;
}

TEST(IChsBoardVerdicts, EverySquareTriedAlongRandomGamesAgreesWithThePlainRules)
{
    const char *fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "8/8/3k4/3p4/K1pP3r/8/8/8 b - d3 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/8/8/2k5/2pP4/8/B7/4K3 b - d3 0 3",
    };
    std::mt19937 rng(20261213);
    int made = 0, refused = 0, checks = 0;
    for (const char *fen : fens)
        for (int game = 0; game < 3; ++game) {
            TKZICBoard bd;
            bd.Is_BeTrsPgnQP = true;
            int32_t side = 0;
            ASSERT_TRUE(bd.ini_BoardByFen(QString::fromLatin1(fen), side));
            const int32_t start = side;
            for (int ply = 0; ply < 60; ++ply) {
                const int32_t other = CKZICLogicDef::get_OtherColor(side);
                QList<std::pair<QPoint, QPoint>> legal;
                for (int32_t sx = 0; sx < 8; ++sx)
                    for (int32_t sy = 0; sy < 8; ++sy) {
                        const KZIC_Stone &st = bd.the_borad[sx][sy];
                        if (st.c_col != side || st.c_type <= 0)
                            continue;
                        for (int32_t to = 0; to < 64; ++to) {
                            const QPoint src(sx, sy), dst(to / 8, to % 8);
                            const int32_t rule = bd.go_VirtualStone(src, dst);
                            const bool castling = st.c_type == KZIC_ST_KING && std::abs(dst.x() - sx) == 2;
                            const bool exposed =
                                rule >= 0 && rule != KZIC_MV_KILLKING && !castling && verdictExposesKing(bd, src, dst);
                            KZIC_Stone dead;
                            const int32_t r = bd.go_Stone(src, dst, dead);
                            if (r < 0) {
                                ASSERT_TRUE(rule < 0 || exposed || castling) << verdictWhere(bd, side, src, dst);
                                ++refused;
                                continue;
                            }
                            ASSERT_GE(rule, 0) << verdictWhere(bd, side, src, dst);
                            ASSERT_FALSE(exposed) << verdictWhere(bd, side, src, dst);
                            ++made;
                            if (r != KZIC_MV_KILLKING) {
                                EXPECT_FALSE(bd.is_WillLose(side)) << verdictWhere(bd, side, src, dst);
                                if (r != KZIC_MV_PROMOTE && r != KZIC_MV_CASTLE) {
                                    EXPECT_EQ(r == KZIC_MV_CHECK, bd.is_WillLose(other))
                                        << verdictWhere(bd, side, src, dst);
                                    checks += r == KZIC_MV_CHECK;
                                }
                                legal.append({src, dst});
                            }
                            verdictTakeBack(bd);
                        }
                    }
                if (legal.isEmpty())
                    break;
                const auto [src, dst] = legal.at(qsizetype(rng() % legal.size()));
                KZIC_Stone dead;
                const int32_t r = bd.go_Stone(src, dst, dead);
                ASSERT_GE(r, 0);
                if (r == KZIC_MV_PROMOTE)
                    bd.do_PawnChange(dst, KZIC_Stone{KZIC_ST_QUEEN + int32_t(rng() % 4), dst, side});
                side = other;
            }
            // Every move taken back brings the start position again.
            while (!bd.play_history.stone_movs.isEmpty())
                verdictTakeBack(bd);
            EXPECT_EQ(bd.get_NowFenString(start).section(' ', 0, 1), QString::fromLatin1(fen).section(' ', 0, 1));
        }
    EXPECT_GT(made, 5000);
    EXPECT_GT(refused, 50000);
    EXPECT_GT(checks, 50);
}

TEST(IChsBoardVerdicts, ABoardWrittenDirectlyBetweenMovesIsJudgedAsItStands)
{
    TKZICBoard bd;
    bd.Is_BeTrsPgnQP = true;
    int32_t side = 0;
    // White: king e1, knight b1, pawn a2; black: king e8, rook h8.
    ASSERT_TRUE(bd.ini_BoardByFen(QStringLiteral("4k2r/8/8/8/8/8/P7/1N2K3 w - - 0 1"), side));
    const QPoint a2(0, 6), a3(0, 5), b1(1, 7), c3(2, 5);
    KZIC_Stone dead;
    // Tried once on the board as it was, so that anything kept about it would be at hand.
    ASSERT_EQ(bd.go_Stone(a2, a3, dead), KZIC_MV_NORMAL);
    verdictTakeBack(bd);

    // A black rook put on e5 by hand attacks the king: a pawn move no longer answers.
    bd.the_borad[4][3] = KZIC_Stone{KZIC_ST_ROOK, QPoint(4, 3), KZIC_COL_BLACK};
    EXPECT_EQ(bd.go_Stone(a2, a3, dead), -1);
    EXPECT_EQ(bd.go_Stone(b1, c3, dead), -1);
    // Taken off again by hand, the pawn moves again.
    bd.the_borad[4][3] = KZIC_Stone();
    EXPECT_EQ(bd.go_Stone(a2, a3, dead), KZIC_MV_NORMAL);
    verdictTakeBack(bd);

    // A white queen put by hand on e2 and the black king moved by hand to e7: black stands
    // attacked before white moves, so a knight's move that has nothing to do with it says check.
    bd.the_borad[4][6] = KZIC_Stone{KZIC_ST_QUEEN, QPoint(4, 6), KZIC_COL_WHITE};
    bd.the_borad[4][0] = KZIC_Stone();
    bd.the_borad[4][1] = KZIC_Stone{KZIC_ST_KING, QPoint(4, 1), KZIC_COL_BLACK};
    bd.BKJIANG_POS = QPoint(4, 1);
    EXPECT_EQ(bd.go_Stone(b1, c3, dead), KZIC_MV_CHECK);
    verdictTakeBack(bd);
    EXPECT_EQ(bd.go_Stone(a2, a3, dead), KZIC_MV_CHECK);
}

} // namespace test_board_verdicts
