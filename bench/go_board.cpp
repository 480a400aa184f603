// Moves per second of the rule board on 19 lines: random legal games with captures and
// take-backs. Only accepted moves are counted; refused tries, passes and take-backs are
// part of the measured time.
#include "CTenroBoard.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {
struct Rng
{
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint32_t next(uint32_t n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t((s >> 11) % n);
    }
};

// Empty points of the board, kept in step with the outcome lists of the board.
struct Empties
{
    std::vector<int> pts, where;
    int size = 0;
    void reset(int n)
    {
        size = n;
        pts.clear();
        where.assign(size_t(n * n), -1);
        for (int i = 0; i < n * n; ++i)
            add(i);
    }
    void add(int i)
    {
        if (where[size_t(i)] >= 0)
            return;
        where[size_t(i)] = int(pts.size());
        pts.push_back(i);
    }
    void remove(int i)
    {
        const int w = where[size_t(i)];
        if (w < 0)
            return;
        const int last = pts.back();
        pts[size_t(w)] = last;
        where[size_t(last)] = w;
        pts.pop_back();
        where[size_t(i)] = -1;
    }
};

void BM_RandomGames19(benchmark::State &state)
{
    constexpr int N = 19;
    TTenroBoard board(N);
    Empties empty;
    empty.reset(N);
    Rng rng;
    QList<QPoint> out;
    int colour = STONE_BLACK, passes = 0, plies = 0;
    int64_t moves = 0, captured = 0, takeBacks = 0;
    for (auto _ : state) {
        // one ply: a take-back now and then, else a random legal move or a pass
        if (plies > 0 && rng.next(16) == 0) {
            const QList<QPoint> back = board.play_Reback();
            if (!back.isEmpty()) {
                if (back[0].x() >= 0)
                    empty.add(back[0].x() * N + back[0].y());
                for (qsizetype k = 1; k < back.size(); ++k)
                    empty.remove(back[k].x() * N + back[k].y());
                colour = 3 - colour;
                ++takeBacks;
                --plies;
            }
            continue;
        }
        bool played = false;
        for (int tries = 0; tries < 8 && !empty.pts.empty(); ++tries) {
            const int i = empty.pts[rng.next(uint32_t(empty.pts.size()))];
            board.set_Stone(i / N, i % N, colour, &out);
            if (out[0].x() == 1 && out[0].y() == 1) {
                empty.remove(i);
                for (qsizetype k = 1; k < out.size(); ++k)
                    empty.add(out[k].x() * N + out[k].y());
                captured += out.size() - 1;
                ++moves;
                played = true;
                break;
            }
        }
        if (!played) {
            board.pass_One(colour);
            ++passes;
        } else {
            passes = 0;
        }
        colour = 3 - colour;
        ++plies;
        if (passes >= 2 || plies >= 600) {
            board.set_BoardRoad(N);
            empty.reset(N);
            colour = STONE_BLACK;
            passes = plies = 0;
        }
    }
    state.SetItemsProcessed(moves);
    state.counters["captured_per_move"] = moves ? double(captured) / double(moves) : 0.0;
    state.counters["takebacks_per_move"] = moves ? double(takeBacks) / double(moves) : 0.0;
}
} // namespace

BENCHMARK(BM_RandomGames19);
