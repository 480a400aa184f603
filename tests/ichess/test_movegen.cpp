// The fast move generator against the plain rules: along random games, every piece's target
// list equals the candidates in their fixed order that go_Stone accepts, and the check test
// equals asking every enemy piece whether it could take the king.
#include "CKZICBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// The candidate squares of a piece in the order the target list keeps: lines to the edge.
QList<QPoint> candidates(const TKZICBoard &bd, QPoint p)
{
    const KZIC_Stone &st = bd.the_borad[p.x()][p.y()];
    const int32_t x = p.x(), y = p.y();
    QList<QPoint> c;
    // Blockers are ignored here: squares behind a piece are listed too, and go_Stone has to refuse
    // them.
    auto lines = [&](std::initializer_list<QPoint> dirs) {
        for (const QPoint &d : dirs)
            for (QPoint q = p + d; CKZICLogicDef::is_OnBoard(q); q += d)
                c << q;
    };
    switch (st.c_type) {
    case KZIC_ST_PAWN: {
        // White moves towards y = 0. A pawn on e2 (4, 6) gets (4, 5), (3, 5), (5, 5) and (4, 4).
        // The double step and both captures are offered from anywhere, leaving their conditions to
        // go_Stone.
        const int32_t d = st.c_col == KZIC_COL_WHITE ? -1 : 1;
        c = {QPoint(x, y + d), QPoint(x - 1, y + d), QPoint(x + 1, y + d), QPoint(x, y + 2 * d)};
        break;
    }
    // The order of directions matters, because the lists are later compared element by element.
    case KZIC_ST_ROOK: lines({{1, 0}, {-1, 0}, {0, 1}, {0, -1}}); break;
    case KZIC_ST_BISHOP: lines({{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}); break;
    case KZIC_ST_QUEEN: lines({{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}); break;
    case KZIC_ST_KNIGHT:
        c = {QPoint(x - 1, y + 2), QPoint(x + 1, y + 2), QPoint(x - 1, y - 2), QPoint(x + 1, y - 2),
             QPoint(x - 2, y + 1), QPoint(x + 2, y + 1), QPoint(x - 2, y - 1), QPoint(x + 2, y - 1)};
        break;
    case KZIC_ST_KING:
        c = {QPoint(x, y + 1),     QPoint(x, y - 1),     QPoint(x + 1, y),     QPoint(x - 1, y),
             QPoint(x + 1, y + 1), QPoint(x + 1, y - 1), QPoint(x - 1, y + 1), QPoint(x - 1, y - 1)};
        // Castling is a two-square king move, offered from the home square only: e1 (4, 7) adds c1
        // (2, 7) and g1 (6, 7), after the ordinary steps.
        if ((st.c_col == KZIC_COL_BLACK && p == QPoint(4, 0)) || (st.c_col == KZIC_COL_WHITE && p == QPoint(4, 7)))
            c << QPoint(2, y) << QPoint(6, y);
        break;
    default: break;
    }
    QList<QPoint> on;
    for (const QPoint &q : c)
        if (CKZICLogicDef::is_OnBoard(q))
            on << q;
    return on;
}

// The targets go_Stone accepts, each made and taken back.
QList<QPoint> accepted(TKZICBoard &bd, QPoint p)
{
    QList<QPoint> out;
    for (const QPoint &q : candidates(bd, p)) {
        KZIC_Stone dead;
        // A negative result is a refusal, so there is no move to take back.
        if (bd.go_Stone(p, q, dead) < 0)
            continue;
        out << q;
        QPoint a, b;
        KZIC_Stone rs, rd, mv, dd;
        KZIC_MOVPOS prev;
        // Undone at once so that the next candidate is tried from the same position; the values
        // handed back are not used.
        bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
    }
    return out;
}

// Slow reference for is_WillLose: the king is in check if some enemy piece's trial move onto its
// square reports a king capture.
bool attackedPlainly(TKZICBoard &bd, int32_t col)
{
    const QPoint k = col == KZIC_COL_WHITE ? bd.WHITEJIANG_POS : bd.BKJIANG_POS;
    for (int32_t x = 0; x < 8; ++x)
        for (int32_t y = 0; y < 8; ++y)
            if (bd.the_borad[x][y].c_col == CKZICLogicDef::get_OtherColor(col) && bd.the_borad[x][y].c_type > 0
                && bd.go_VirtualStone(QPoint(x, y), k) == KZIC_MV_KILLKING)
                return true;
    return false;
}

std::string where(const TKZICBoard &bd, int32_t side, QPoint p)
{
    return (bd.get_NowFenString(side) + QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y())).toStdString();
}

TEST(IChsMoveGen, TargetListsAndChecksMatchThePlainRulesAlongRandomGames)
{
    // The starts include castling rights for both sides, an en passant square (d3) and pawns one
    // step from promotion (a7, b2).
    const char *fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "8/8/3k4/3p4/K1pP3r/8/8/8 b - d3 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    };
    // A fixed seed, with plain remainders instead of library distributions, replays the same games
    // on every run.
    std::mt19937 rng(20261212);
    int checked = 0;
    for (const char *fen : fens)
        for (int game = 0; game < 6; ++game) {
            TKZICBoard bd;
            // With this flag set no move text is built for the many trial moves.
            bd.Is_BeTrsPgnQP = true;
            int32_t side = 0;
            ASSERT_TRUE(bd.ini_BoardByFen(QString::fromLatin1(fen), side));
            for (int ply = 0; ply < 80; ++ply) {
                // Both colours are compared, not just the side to move, before accepted() starts
                // making moves on the board.
                for (int32_t col : {KZIC_COL_WHITE, KZIC_COL_BLACK})
                    ASSERT_EQ(bd.is_WillLose(col), attackedPlainly(bd, col)) << where(bd, side, QPoint());
                // The list comes back as a raw pointer that the caller must free, as does the one
                // from CanMove_Stone.
                std::unique_ptr<QList<QPoint>> own(bd.get_OneColAllStone(side));
                QList<std::pair<QPoint, QPoint>> moves;
                for (const QPoint &p : *own) {
                    std::unique_ptr<QList<QPoint>> got(bd.CanMove_Stone(p));
                    const QList<QPoint> want = accepted(bd, p);
                    ++checked;
                    // A queen without moves is answered with a null pointer, while other pieces
                    // must return a list even if it is empty.
                    if (bd.the_borad[p.x()][p.y()].c_type == KZIC_ST_QUEEN && want.isEmpty()) {
                        EXPECT_EQ(got, nullptr) << where(bd, side, p);
                        continue;
                    }
                    ASSERT_NE(got, nullptr) << where(bd, side, p);
                    ASSERT_EQ(*got, want) << where(bd, side, p);
                    for (const QPoint &q : want)
                        moves.append({p, q});
                }
                // No legal move means mate or stalemate, so this game ends early.
                if (moves.isEmpty())
                    break;
                const auto [src, dst] = moves.at(qsizetype(rng() % moves.size()));
                KZIC_Stone dead;
                const int32_t r = bd.go_Stone(src, dst, dead);
                ASSERT_GE(r, 0);
                // go_Stone leaves the new piece to the caller. It must be placed before side
                // flips, since side still names the pawn's colour here.
                if (r == KZIC_MV_PROMOTE)
                    bd.do_PawnChange(dst, KZIC_Stone{KZIC_ST_KNIGHT + int32_t(rng() % 2), dst, side});
                side = CKZICLogicDef::get_OtherColor(side);
            }
        }
    // Guards against passing on hardly any comparisons, should the 30 games (5 starts, 6 each) end
    // too soon.
    EXPECT_GT(checked, 1000);
}

} // namespace
