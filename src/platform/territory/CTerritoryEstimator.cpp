/*
 * Judges a position in stages. estimate seeds a generator from the board, plays many random games
 * on a PlayBoard and sums up who held each point at the end. From those sums it marks each chain
 * of the given position as alive or dead, measures distances to the living stones, and finally
 * flood-fills the regions between them to assign owners. PlayBoard works on a padded grid with its
 * own indices, while estimate uses x + size*y; the two meet in setup and where the final points
 * are read back.
 */
#include "CTerritoryEstimator.h"

#include <algorithm>
#include <array>

namespace {

// One border cell on each side, 27 x 27 for the largest board. Thanks to the border, the
// neighbours of a board point can be read without bounds checks.
constexpr int MAXW = TTerritoryEstimator::MAX_SIZE + 2;
constexpr int CELLS = MAXW * MAXW;
// How far a living stone's sphere reaches into an open contested region.
constexpr int SPHERE = 3;
enum : uint8_t { EMPTY = 0, BLACK = 1, WHITE = 2, EDGE = 3 };

// Swaps 1 and 2, so it is meant for stones only: EMPTY would turn into EDGE and the reverse.
inline uint8_t other(uint8_t c)
{
    return uint8_t(3 - c);
}

// Small fast generator; seeded from the position so that a judgement is repeatable.
struct Rng
{
    // Must not be zero: the shifts and xors would then yield zero for ever.
    uint64_t s;
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return uint32_t(s >> 32);
    }
    // Scales a 32-bit number to 0..n-1 without a division: with n = 10, 0x80000000 (half the
    // range) gives 5.
    int below(int n) { return int((uint64_t(next()) * uint64_t(n)) >> 32); }
};

// A board for play-outs on a padded grid. Chains keep pseudo-liberties with their sum and sum of
// squares, so a chain in atari and its one liberty are known without walking it.
class PlayBoard
{
public:
    // Rebuilds the whole state from the given cells, so one object serves all play-outs. The
    // caller guarantees a size within CELLS and cells of 0 to 2.
    void setup(int n, const std::vector<int8_t> &cells)
    {
        W = n + 2;
        dirs = {1, -1, W, -W};
        col.fill(EDGE);
        emptyCount = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Shifts past the border: on 19 lines W is 21, and the corner (0, 0) becomes cell
                // 22.
                int p = (y + 1) * W + x + 1;
                col[p] = uint8_t(cells[x + n * y]);
                if (col[p] == EMPTY)
                    addEmpty(p);
            }
        // Chains by flood fill, then their pseudo-liberties.
        for (int p = 0; p < W * W; ++p)
            head[p] = -1;
        for (int p = 0; p < W * W; ++p) {
            if ((col[p] != BLACK && col[p] != WHITE) || head[p] >= 0)
                continue;
            // The first stone found becomes the head that carries the chain's counters. next links
            // the stones into a ring, into which each further stone is inserted right behind the
            // head.
            head[p] = p;
            next[p] = p;
            stones[p] = 1;
            libs[p] = 0;
            libSum[p] = 0;
            libSumSq[p] = 0;
            stack.clear();
            stack.push_back(p);
            while (!stack.empty()) {
                int q = stack.back();
                stack.pop_back();
                for (int d : dirs) {
                    int r = q + d;
                    if (col[r] == col[p] && head[r] < 0) {
                        head[r] = p;
                        next[r] = next[p];
                        next[p] = r;
                        ++stones[p];
                        stack.push_back(r);
                    }
                }
            }
        }
        // An empty point is counted once for every stone of the chain that touches it. play and
        // capture count the same way, so what one adds the other takes off exactly.
        for (int p = 0; p < W * W; ++p)
            if (col[p] == BLACK || col[p] == WHITE)
                for (int d : dirs)
                    if (col[p + d] == EMPTY)
                        addLib(head[p], p + d);
        ko = -1;
    }

    uint8_t at(int p) const { return col[p]; }
    int width() const { return W; }

    // Plays one random move that is legal and does not fill an own eye; false when there is none.
    bool playRandom(uint8_t c, Rng &rng)
    {
        if (emptyCount == 0)
            return false;
        // Starts at a random entry and goes round the list once, so a playable move is found if
        // one exists.
        int start = rng.below(emptyCount);
        for (int i = 0; i < emptyCount; ++i) {
            int k = start + i;
            if (k >= emptyCount)
                k -= emptyCount;
            int p = empties[k];
            if (isOwnEye(p, c) || !isLegal(p, c) || isBigSelfAtari(p, c))
                continue;
            play(p, c);
            return true;
        }
        // A pass lifts the ko ban, as a move elsewhere does.
        ko = -1;
        return false;
    }

private:
    void addEmpty(int p)
    {
        emptyIdx[p] = emptyCount;
        empties[emptyCount++] = p;
    }
    void removeEmpty(int p)
    {
        // Fills the gap with the last entry, which keeps the list dense in constant time. This
        // still works when p is itself the last one.
        int k = emptyIdx[p];
        int last = empties[--emptyCount];
        empties[k] = last;
        emptyIdx[last] = k;
    }
    void addLib(int h, int p)
    {
        ++libs[h];
        libSum[h] += p;
        libSumSq[h] += int64_t(p) * p;
    }
    void removeLib(int h, int p)
    {
        --libs[h];
        libSum[h] -= p;
        libSumSq[h] -= int64_t(p) * p;
    }
    // The count times the sum of squares equals the squared sum only when all the counted points
    // are the same. Point 22 touched twice gives 2 * 968 = 44 * 44, so one real liberty; points 22
    // and 23 give 2 * 1013 = 2026 against 45 * 45 = 2025, so two.
    bool inAtari(int h) const { return libs[h] > 0 && int64_t(libs[h]) * libSumSq[h] == libSum[h] * libSum[h]; }

    bool isOwnEye(int p, uint8_t c) const
    {
        for (int d : dirs)
            if (col[p + d] != c && col[p + d] != EDGE)
                return false;
        int foe = 0, edge = 0;
        for (int d : {W + 1, W - 1, -W + 1, -W - 1}) {
            if (col[p + d] == other(c))
                ++foe;
            else if (col[p + d] == EDGE)
                edge = 1;
        }
        // In the middle of the board one hostile diagonal is tolerated; on the edge or in a
        // corner, where edge already counts as one, none is.
        return foe + edge < 2;
    }

    // Expects p to be empty. A neighbouring chain in atari then has p as its last liberty: an
    // enemy chain would be captured, which makes the move legal, while an own chain there offers
    // no way out.
    bool isLegal(int p, uint8_t c) const
    {
        if (p == ko)
            return false;
        for (int d : dirs) {
            int q = p + d;
            uint8_t v = col[q];
            if (v == EMPTY)
                return true;
            if (v == EDGE)
                continue;
            bool atari = inAtari(head[q]);
            if (v == c ? !atari : atari)
                return true;
        }
        return false;
    }

    // A move that leaves a chain of several stones in atari without capturing hands the
    // opponent a free capture; real players do not do that at the end of a game.
    bool isBigSelfAtari(int p, uint8_t c) const
    {
        // Counts the stones and distinct liberties the new chain would have, starting with the
        // stone itself. The search ends at the second liberty, so remembering a single one in lib0
        // is enough.
        int libsFound = 0, lib0 = -1, count = 1;
        std::array<int, 4> seen{-1, -1, -1, -1};
        for (int d : dirs) {
            int q = p + d;
            uint8_t v = col[q];
            if (v == EMPTY) {
                if (q != lib0) {
                    if (++libsFound > 1)
                        return false;
                    lib0 = q;
                }
            } else if (v == other(c)) {
                if (inAtari(head[q]))
                    return false; // captures
            }
        }
        for (int i = 0; i < 4; ++i) {
            int q = p + dirs[i];
            if (col[q] != c)
                continue;
            int h = head[q];
            if (std::find(seen.begin(), seen.end(), h) != seen.end())
                continue;
            // Two neighbours may belong to the same chain, which must be walked and counted only
            // once.
            seen[i] = h;
            // Walk the chain for liberties other than p.
            int r = h;
            do {
                ++count;
                for (int d : dirs) {
                    int l = r + d;
                    if (col[l] == EMPTY && l != p && l != lib0) {
                        if (++libsFound > 1)
                            return false;
                        lib0 = l;
                    }
                }
                r = next[r];
            } while (r != h);
        }
        // One or two stones may still be given up, so throw-ins remain possible.
        return count >= 3;
    }

    void play(int p, uint8_t c)
    {
        col[p] = c;
        removeEmpty(p);
        head[p] = p;
        next[p] = p;
        stones[p] = 1;
        libs[p] = 0;
        libSum[p] = 0;
        libSumSq[p] = 0;
        // Each adjoining stone loses p once per shared side, matching how it was counted.
        // Afterwards an enemy chain with a count of zero has no liberty left.
        for (int d : dirs) {
            int q = p + d;
            if (col[q] == EMPTY)
                addLib(p, q);
            else if (col[q] == BLACK || col[q] == WHITE)
                removeLib(head[q], p);
        }
        for (int d : dirs) {
            int q = p + d;
            if (col[q] == c && head[q] != head[p])
                merge(head[p], head[q]);
        }
        int captured = 0, capturedAt = -1;
        for (int d : dirs) {
            int q = p + d;
            // A chain touching p on two sides is taken once, since its points are already EMPTY
            // when the second side is looked at.
            if (col[q] == other(c) && libs[head[q]] == 0) {
                captured += capture(head[q]);
                capturedAt = q;
            }
        }
        int h = head[p];
        // Ko arises when a lone new stone took exactly one stone and has a single liberty, the
        // point just emptied. Retaking there is barred for the next move only.
        ko = (captured == 1 && next[h] == h && inAtari(h)) ? capturedAt : -1;
    }

    // a and b must be heads of two different chains. Exchanging one link from each ring joins them
    // into one; within a single ring it would split it, which is why play compares the heads
    // first. The relabelling comes before the exchange, while the walk still covers only b's
    // stones.
    void merge(int a, int b)
    {
        // Relabel the smaller chain.
        if (size(a) < size(b))
            std::swap(a, b);
        int r = b;
        do {
            head[r] = a;
            r = next[r];
        } while (r != b);
        std::swap(next[a], next[b]);
        stones[a] += stones[b];
        libs[a] += libs[b];
        libSum[a] += libSum[b];
        libSumSq[a] += libSumSq[b];
    }

    int size(int h) const { return stones[h]; }

    int capture(int h)
    {
        int n = 0;
        stack.clear();
        int r = h;
        do {
            stack.push_back(r);
            r = next[r];
        } while (r != h);
        // All stones are cleared before any liberty is handed back. In a single pass, points would
        // also be credited to stones of the same chain that are about to vanish.
        for (int s : stack) {
            col[s] = EMPTY;
            head[s] = -1;
            addEmpty(s);
            ++n;
        }
        for (int s : stack)
            for (int d : dirs) {
                int q = s + d;
                if (col[q] == BLACK || col[q] == WHITE)
                    addLib(head[q], s);
            }
        return n;
    }

    int W = 0;
    std::array<int, 4> dirs{};
    std::array<uint8_t, CELLS> col{};
    std::array<int, CELLS> head{}, next{}, stones{}, libs{}, emptyIdx{}, empties{};
    std::array<int64_t, CELLS> libSum{}, libSumSq{};
    int emptyCount = 0;
    int ko = -1;
    std::vector<int> stack;
};

} // namespace

// Gives 592 play-outs for 9 lines and 132 for 19; from 8 lines down the cap of 600 applies. size
// must not be 0.
int TTerritoryEstimator::playoutCount(int size)
{
    // About the same work on every size: fewer, longer play-outs on big boards.
    return std::clamp(48000 / (size * size), 64, 600);
}

std::vector<int8_t> TTerritoryEstimator::estimate(const std::vector<int8_t> &board, int size)
{
    if (size < MIN_SIZE || size > MAX_SIZE || board.size() != size_t(size * size))
        return {};
    // The values are used directly as colours, and a 3 would pass for the border.
    for (int8_t v : board)
        if (v < 0 || v > 2)
            return {};
    const int n = size, cells = n * n;

    // Mixes the size and every cell into the seed, so equal positions replay the same games.
    // Setting the lowest bit keeps the generator's state from being zero.
    uint64_t seed = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
    for (int k = 0; k < cells; ++k)
        seed = (seed ^ uint64_t(board[k])) * 0x100000001B3ull;
    Rng rng{seed | 1};

    // Ownership averaged over play-outs, black positive.
    std::vector<int> own(cells, 0);
    PlayBoard pb;
    const int playouts = playoutCount(n);
    // Only the immediate retaking of a ko is barred, so longer cycles could go on endlessly; the
    // limit, 1103 moves on 19 lines, ends such a game.
    const int moveLimit = 3 * cells + 20;
    for (int g = 0; g < playouts; ++g) {
        pb.setup(n, board);
        // The first move alternates between the colours, so that its advantage does not always
        // fall to the same side.
        uint8_t c = (g & 1) ? WHITE : BLACK;
        int passes = 0;
        for (int m = 0; m < moveLimit && passes < 2; ++m) {
            passes = pb.playRandom(c, rng) ? 0 : passes + 1;
            c = other(c);
        }
        const int W = pb.width();
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                int p = (y + 1) * W + x + 1;
                uint8_t v = pb.at(p);
                // Play stops short of filling own eyes, so an empty point counts for the colour
                // that alone touches it.
                if (v == EMPTY) {
                    bool b = false, w = false;
                    for (int d : {1, -1, W, -W}) {
                        b |= pb.at(p + d) == BLACK;
                        w |= pb.at(p + d) == WHITE;
                    }
                    v = (b && !w) ? BLACK : (w && !b) ? WHITE : EMPTY;
                }
                own[x + n * y] += v == BLACK ? 1 : v == WHITE ? -1 : 0;
            }
    }

    // A chain lives when its own colour held its points at the end of more play-outs than the
    // opponent did; otherwise it is dead.
    std::vector<int> chain(cells, -1);
    std::vector<uint8_t> alive(cells, 0);
    std::vector<int> stack, members;
    // Calls f for the neighbours on the unpadded board, where the sides have to be tested: without
    // that, k + 1 would run on into the next row.
    auto nb = [n](int k, auto &&f) {
        int x = k % n, y = k / n;
        if (x > 0)
            f(k - 1);
        if (x < n - 1)
            f(k + 1);
        if (y > 0)
            f(k - n);
        if (y < n - 1)
            f(k + n);
    };
    for (int k = 0; k < cells; ++k) {
        if (board[k] == 0 || chain[k] >= 0)
            continue;
        members.clear();
        stack.assign(1, k);
        chain[k] = k;
        long sum = 0;
        while (!stack.empty()) {
            int q = stack.back();
            stack.pop_back();
            members.push_back(q);
            sum += own[q];
            nb(q, [&](int r) {
                if (board[r] == board[k] && chain[r] < 0) {
                    chain[r] = k;
                    stack.push_back(r);
                }
            });
        }
        // Average over stones and play-outs, from -1 to 1: four stones with a sum of 264 after 132
        // play-outs give 0.5. An exact 0 counts as dead for either colour.
        double mean = double(sum) / (double(members.size()) * playouts);
        bool isAlive = board[k] == BLACK ? mean > 0 : mean < 0;
        for (int q : members)
            alive[q] = isAlive;
    }

    // How far each point lies from the nearest living stone of each colour (steps along the lines).
    auto distances = [&](int8_t colour) {
        // cells stands for unreachable: the longest real distance, 2n - 2, is smaller. A colour
        // without living stones keeps this value everywhere and so gets no sphere below.
        std::vector<int> d(cells, cells);
        std::vector<int> queue;
        for (int k = 0; k < cells; ++k)
            if (board[k] == colour && alive[k]) {
                d[k] = 0;
                queue.push_back(k);
            }
        // Breadth-first, so the first distance a point gets is its shortest. The queue is read by
        // index because it grows during the loop, which would invalidate iterators.
        for (size_t i = 0; i < queue.size(); ++i) {
            const int q = queue[i];
            nb(q, [&](int r) {
                if (d[r] > d[q] + 1) {
                    d[r] = d[q] + 1;
                    queue.push_back(r);
                }
            });
        }
        return d;
    };
    const std::vector<int> toBlack = distances(BLACK), toWhite = distances(WHITE);

    // Regions of points that are not living stones, and the colours of living stones around them.
    std::vector<int8_t> owners(cells, 0);
    std::vector<int> region(cells, -1);
    for (int k = 0; k < cells; ++k) {
        // Dead stones are not skipped here: they join the region around them and go to whoever
        // owns it.
        if (board[k] != 0 && alive[k]) {
            owners[k] = board[k] == BLACK ? 1 : -1;
            continue;
        }
        if (region[k] >= 0)
            continue;
        members.clear();
        stack.assign(1, k);
        region[k] = k;
        bool b = false, w = false;
        while (!stack.empty()) {
            int q = stack.back();
            stack.pop_back();
            members.push_back(q);
            nb(q, [&](int r) {
                if (board[r] != 0 && alive[r]) {
                    b |= board[r] == BLACK;
                    w |= board[r] == WHITE;
                } else if (region[r] < 0) {
                    region[r] = k;
                    stack.push_back(r);
                }
            });
        }
        for (int q : members) {
            // With one colour around it the whole region is that colour's, whatever the play-outs
            // said. With none, as on an empty board, the owners stay 0.
            if (b != w) {
                owners[q] = b ? 1 : -1;
            } else if (b && w) {
                // Contested region: the measured influence decides where it is clear. Where the
                // play-outs cannot tell (an open board in the middle of a game), a point near the
                // stones of one colour and farther from the other's is that colour's sphere.
                double m = double(own[q]) / playouts;
                // Where every play-out gave the point to someone, this asks for more than three
                // quarters of them: 99 against 33 of 132 is exactly 0.5 and not yet enough.
                if (m > 0.5 || m < -0.5)
                    owners[q] = m > 0 ? 1 : -1;
                else if (toBlack[q] < toWhite[q] && toBlack[q] <= SPHERE)
                    owners[q] = 1;
                else if (toWhite[q] < toBlack[q] && toWhite[q] <= SPHERE)
                    owners[q] = -1;
            }
        }
    }
    return owners;
}
