// Time of one territory judgement (do_DllJudge with our engine) on 19x19; the goal is under 20 ms.
#include "CTerritoryJudge.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Rows from the top edge: 'X' black, 'O' white.
const char *const FINISHED[] = {
    ".XXXXOOXXX...XOOO..", "XXXXOOXXOX....XO.OO", ".XXO..OXOX...XXOOOX", "XXO.O.OOOX.X..XXOXX", "XO.O..OXXX..XXXOOOX",
    "XO..O.OXOXXX..XO.OX", "XOO..OOOOOOOXXO.OOX", "OOXOOXXOXXO.OXOOOXX", "OXXOOXXXXOOO.OOXOX.", "OOXOOOOX.XXXOOOXXX.",
    "OXXXXOXX...XOXXOX.X", "X.XO.X..X.XXOXXOXXO", "...O..X.XOOXXO.OOOO", ".X..XXO.O.OXOOO..O.", ".....OO.O.OOXXO...X",
    "..X.X...O.OOXXO.O..", "......X.XXOXXO.O.O.", ".........XXXXO.O...", ".........XOOOOOO...",
};
// Laid out as FINISHED is. stones() reads 19 rows of 19 characters without checking lengths, so
// every row here has to be full width.
const char *const MIDDLE[] = {
    "....OO..OOX........", "..O..XO.OX.X.......", "..OXX.O..X...X..XX.", "...O.XXX..X....XXO.", ".................X.",
    "...O.O.XXO..O.O.OO.", "......X.X.X........", "..O....XOX.........", ".O.O.O.OOX...X..O..", ".OOX...O.X.X.......",
    ".XX.....O.X..X.O...", "..X.X.O..X.X.......", "........X.XOO..O...", "O..X..O..OO...XXO..", "..X.............OO.",
    "OXXO.O.O.O.OO..XXXO", ".OO.......OXX.X....", ".....O.X.XX........", "...................",
};

// Flattens the rows into one vector, row after row: column x of row y goes to cell x + 19 * y, so
// x = 3, y = 2 lands in cell 41. 'X' gives 1, 'O' gives 2, any other character 0.
std::vector<int32_t> stones(const char *const rows[19])
{
    // 361 is 19 * 19. The cells start at 0, so null rows leave an empty board.
    std::vector<int32_t> s(361, 0);
    if (rows)
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                s[size_t(x + 19 * y)] = rows[y][x] == 'X' ? 1 : rows[y][x] == 'O' ? 2 : 0;
    return s;
}

void judge(benchmark::State &state, const char *const rows[19])
{
    TTerritoryJudge j;
    // Loading the engine and converting the rows stay ahead of the loop, so that only do_DllJudge
    // is timed.
    j.load_TerritoryDll();
    const std::vector<int32_t> s = stones(rows);
    std::vector<int32_t> owners(361);
    for (auto _ : state) {
        j.do_DllJudge(s, 19, owners);
        // Keeps the optimiser from treating the result as unused.
        benchmark::DoNotOptimize(owners.data());
    }
}

void BM_Judge19_Finished(benchmark::State &state)
{
    judge(state, FINISHED);
}
void BM_Judge19_MiddleGame(benchmark::State &state)
{
    judge(state, MIDDLE);
}
void BM_Judge19_Empty(benchmark::State &state)
{
    // Null is the empty board for stones().
    judge(state, nullptr);
}

} // namespace

BENCHMARK(BM_Judge19_Finished)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Judge19_MiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Judge19_Empty)->Unit(benchmark::kMillisecond);
