// Positions per second of the draughts rule board: perft (every legal move played, counted and
// taken back) from the opening position and from a middle game with kings and long captures.
#include "CKZPDBoard.h"

#include <benchmark/benchmark.h>

namespace {
// Returns the number of move sequences of the given length and leaves the board as it found it.
// The legal moves of the side to move must have been worked out by parse_StMov beforehand.
uint64_t perft(TKZPDBoard &b, int depth)
{
    const QList<TKZPDBoard::TPDLegalMove> moves = b.get_NowLegalMoves();
    // At depth 1 the number of moves is already the answer, so the last ply is counted without
    // being played.
    if (depth <= 1)
        return depth == 1 ? uint64_t(moves.size()) : 1;
    uint64_t n = 0;
    for (const TKZPDBoard::TPDLegalMove &m : moves) {
        // An index of 0 or more picks the capture path in now_eatmvlst; a negative one means a
        // plain move.
        if (m.eat_idx >= 0) {
            const TPDMvPsMk path(&b.now_eatmvlst.at(m.eat_idx));
            b.doMvStn_Dt(&path, m.dst, true);
        } else {
            b.doMvStn_NoEat(m.src, m.dst, true);
        }
        n += perft(b, depth - 1);
        b.doMvStn_BackOne();
        // Deeper calls worked out moves for other positions. Without this the next eat_idx would
        // point into a list that no longer belongs to this position.
        b.parse_StMov(b.now_col);
    }
    return n;
}

void setupFen(TKZPDBoard &b, const char *fen)
{
    TKZPdPdnParser p;
    p.parse_PdnString(QStringLiteral("[FEN \"%1\"]").arg(QString::fromLatin1(fen)));
    b.ini_StoneToBoard(&p.pdn_addstn_list, p.is_wfst);
    b.parse_StMov(b.now_col);
}

void runPerft(benchmark::State &state, const char *fen)
{
    TKZPDBoard b;
    if (fen)
        setupFen(b, fen);
    else {
        b.ini_StoneToBoard();
        b.parse_StMov(PDCOL_WT);
    }
    uint64_t nodes = 0;
    for (auto _ : state) {
        nodes += perft(b, int(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    // Divides the total over all passes by the elapsed time.
    state.counters["positions/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

void BM_PerftOpening(benchmark::State &state)
{
    runPerft(state, nullptr);
}

void BM_PerftKings(benchmark::State &state)
{
    runPerft(state, "W:WK46,K3,31,32,33,37,38:BK45,K5,17,18,19,22,23");
}
} // namespace

BENCHMARK(BM_PerftOpening)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftKings)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
