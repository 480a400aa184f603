// Nodes per second of a move-count walk on the chess rules board: legal targets of every
// piece, moves made with go_Stone (draw rules included, move texts off) and taken back.
// "Bulk" counts the last ply from the target lists; "Made" makes and takes back every leaf.
#include "CKZICBoard.h"

#include <benchmark/benchmark.h>

namespace {

uint64_t perft(TKZICBoard &bd, int32_t side, int depth, bool bulk)
{
    if (depth == 0)
        return 1;
    uint64_t total = 0;
    QList<QPoint> *own = bd.get_OneColAllStone(side);
    const int32_t other = CKZICLogicDef::get_OtherColor(side);
    for (const QPoint &sq : *own) {
        QList<QPoint> *targets = bd.CanMove_Stone(sq);
        if (!targets)
            continue;
        const bool pawn = bd.the_borad[sq.x()][sq.y()].c_type == KZIC_ST_PAWN;
        for (const QPoint &t : *targets) {
            const bool promo = pawn && (t.y() == 0 || t.y() == 7);
            if (bulk && depth == 1) {
                total += promo ? 4 : 1;
                continue;
            }
            KZIC_Stone dead;
            const int32_t r = bd.go_Stone(sq, t, dead);
            if (r < 0)
                continue;
            if (r == KZIC_MV_PROMOTE) {
                for (int32_t type : {KZIC_ST_QUEEN, KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP}) {
                    bd.do_PawnChange(t, KZIC_Stone{type, t, side});
                    total += perft(bd, other, depth - 1, bulk);
                }
            } else {
                total += perft(bd, other, depth - 1, bulk);
            }
            QPoint a, b;
            KZIC_Stone rs, rd, mv, dd;
            KZIC_MOVPOS prev;
            bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
        }
        delete targets;
    }
    delete own;
    return total;
}

void run(benchmark::State &state, const char *fen, int depth, bool bulk)
{
    TKZICBoard bd;
    bd.Is_BeTrsPgnQP = true;
    int32_t side = 0;
    if (!bd.ini_BoardByFen(QString::fromLatin1(fen), side)) {
        state.SkipWithError("bad FEN");
        return;
    }
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += perft(bd, side, depth, bulk);
    }
    state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

const char *kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char *kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

void BM_PerftStartBulk(benchmark::State &s)
{
    run(s, kStart, 4, true);
}
void BM_PerftKiwipeteBulk(benchmark::State &s)
{
    run(s, kKiwipete, 3, true);
}
void BM_PerftStartMade(benchmark::State &s)
{
    run(s, kStart, 3, false);
}
void BM_PerftKiwipeteMade(benchmark::State &s)
{
    run(s, kKiwipete, 3, false);
}

} // namespace

BENCHMARK(BM_PerftStartBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipeteBulk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftStartMade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKiwipeteMade)->Unit(benchmark::kMillisecond);
