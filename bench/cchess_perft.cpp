// Legal moves generated per second by the Chinese-chess rules board: perft to depth 3, every
// inner move played through go_Stone (legality, check, chase and no-reply tests, rule
// judgement) and taken back; the leaves are counted as generated moves.
#include "CKZCCBoard.h"

#include <benchmark/benchmark.h>

namespace {

int32_t kindOf(char c)
{
    switch (c | 0x20) {
    case 'k': return KZCC_ST_KING;
    case 'a': return KZCC_ST_SHI;
    case 'b': return KZCC_ST_XIANG;
    case 'n': return KZCC_ST_MA;
    case 'r': return KZCC_ST_CHE;
    case 'c': return KZCC_ST_PAO;
    case 'p': return KZCC_ST_BING;
    default: return 0;
    }
}

// The board part of a FEN (capitals red, first row black's back row).
void loadRows(TKZCCBoard &bd, const char *rows)
{
    KZCCStoneList lst;
    int x = 0, y = 0, red = 101, black = 201;
    for (const char *p = rows; *p && *p != ' '; ++p) {
        if (*p == '/') {
            ++y;
            x = 0;
        } else if (*p >= '1' && *p <= '9') {
            x += *p - '0';
        } else {
            const bool isRed = *p >= 'A' && *p <= 'Z';
            lst.append(
                CSCCStone(kindOf(*p), isRed ? KZCC_COL_RED : KZCC_COL_BLACK, isRed ? red++ : black++, QPoint(x++, y)));
        }
    }
    bd.ini_BoardByAddStones(&lst);
}

uint64_t perft(TKZCCBoard &bd, int32_t col, int depth)
{
    QList<QPoint> pts;
    bd.get_OneColAllStone(col, &pts);
    const int32_t opp = col == KZCC_COL_RED ? KZCC_COL_BLACK : KZCC_COL_RED;
    uint64_t n = 0;
    for (const QPoint &p : pts) {
        const QList<QPoint> targets = bd.get_StoneCanGoPts(p);
        if (depth <= 1) {
            n += uint64_t(targets.size());
            continue;
        }
        for (const QPoint &t : targets) {
            bd.go_Stone(p, t);
            n += perft(bd, opp, depth - 1);
            bd.go_OneBackSt();
        }
    }
    return n;
}

void runPerft(benchmark::State &state, const char *rows, int32_t col)
{
    TKZCCBoard bd;
    if (rows)
        loadRows(bd, rows);
    else
        bd.ini_StoneToBoard();
    uint64_t leaves = 0;
    for (auto _ : state) {
        const uint64_t n = perft(bd, col, int(state.range(0)));
        benchmark::DoNotOptimize(n);
        leaves += n;
    }
    state.SetItemsProcessed(int64_t(leaves));
    state.counters["leaves"] = double(leaves) / double(state.iterations());
}

void BM_PerftOpening(benchmark::State &state)
{
    runPerft(state, nullptr, KZCC_COL_RED);
}

void BM_PerftMiddleGame(benchmark::State &state)
{
    runPerft(state, "r1bakab1r/9/1cn4c1/p1p1p3p/6p2/2P6/P3P1P1P/1C2B1NC1/9/RN1AKAB1R", KZCC_COL_BLACK);
}

// Generation alone: all legal targets of one side, no move played.
void BM_GenerateOpening(benchmark::State &state)
{
    TKZCCBoard bd;
    bd.ini_StoneToBoard();
    QList<QPoint> pts;
    bd.get_OneColAllStone(KZCC_COL_RED, &pts);
    int64_t moves = 0;
    for (auto _ : state) {
        for (const QPoint &p : pts)
            moves += bd.get_StoneCanGoPts(p).size();
    }
    state.SetItemsProcessed(moves);
}

} // namespace

BENCHMARK(BM_PerftOpening)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerftMiddleGame)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateOpening);
