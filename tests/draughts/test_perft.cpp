/*
 * Checks the draughts board's move generation in two ways: against fixed move counts from the
 * opening position, and against a second generator kept in this test. refOf copies a board into
 * plain cell numbers and boardMoves turns the board's legal moves into the same RefMove form, so
 * both results are ordered sets that compare element by element. The comparison runs on the
 * opening, along random games and, counted to depth three, on positions rich in kings. Both sides
 * index squares as x * 10 + y, and the comparisons depend on that.
 */
#include "DraughtsTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

// Published move counts of the opening position (duplicate captures removed).
TEST(DraughtsPerft, OpeningPosition)
{
    const uint64_t expected[] = {9, 81, 658, 4265, 27117, 167140};
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    for (int d = 1; d <= 6; ++d)
        EXPECT_EQ(perft(b, d), expected[d - 1]) << "depth " << d;
    // Counting must take back the moves it plays, so the history is empty again after six depths
    // on one board.
    EXPECT_TRUE(b.play_history.mvhis_lst.isEmpty());
}

namespace {
// A second move generator, written plainly from the rules and sharing nothing with the board:
// every capture sequence by depth-first search, flying kings, captured pieces stay on the board
// until the end, the longest sequences only, one move per (from, to, captured set).
struct RefMove
{
    int from, to;
    std::bitset<100> taken;
    int count;
    // Routes that take the same pieces in a different order compare equal here, so a std::set
    // keeps one of them. The bitset has no ordering of its own, hence the comparison as text.
    bool operator<(const RefMove &o) const
    {
        return std::tie(from, to, count) < std::tie(o.from, o.to, o.count)
               || (std::tie(from, to, count) == std::tie(o.from, o.to, o.count)
                   && taken.to_string() < o.taken.to_string());
    }
};

struct RefBoard
{
    // 0 empty, 1 white man, 2 white king, 3 black man, 4 black king; index x * 10 + y
    std::array<int, 100> cell{};
    static bool on(int x, int y) { return x >= 0 && x < 10 && y >= 0 && y < 10; }
    static int colorOf(int v) { return v == 0 ? 0 : (v <= 2 ? 1 : 2); }

    // Extends a capture from (x, y) after count pieces were taken. taken is shared by the whole
    // search, so each bit is cleared again after its branch; cell stays unchanged, which leaves
    // captured pieces in the way. Example: a white man on 63 with a black piece on 52 and 41 empty
    // lands on 41 with count 1.
    void dfs(int start, int x, int y, bool king, int col, std::bitset<100> &taken, int count,
             std::vector<RefMove> &out) const
    {
        bool more = false;
        static const int dirs[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const auto &d : dirs) {
            int cx = x + d[0], cy = y + d[1];
            // A king slides to the first occupied square, while a man looks only at the adjacent
            // one.
            if (king)
                while (on(cx, cy) && cell[cx * 10 + cy] == 0) {
                    cx += d[0];
                    cy += d[1];
                }
            if (!on(cx, cy))
                continue;
            const int c = cx * 10 + cy;
            // A piece already taken ends this direction: it can be neither jumped again nor
            // passed.
            if (colorOf(cell[c]) == col || colorOf(cell[c]) == 0 || taken[c])
                continue;
            int lx = cx + d[0], ly = cy + d[1];
            // A king tries each empty square behind the piece, since the next capture may exist
            // from only one of them.
            while (on(lx, ly) && cell[lx * 10 + ly] == 0) {
                more = true;
                taken[c] = true;
                dfs(start, lx, ly, king, col, taken, count + 1, out);
                taken[c] = false;
                if (!king)
                    break;
                lx += d[0];
                ly += d[1];
            }
        }
        // Recorded only where no further capture exists; the count test keeps out a piece that
        // captured nothing.
        if (!more && count > 0)
            out.push_back({start, x * 10 + y, taken, count});
    }

    std::set<RefMove> moves(int col)
    {
        std::vector<RefMove> caps;
        for (int i = 0; i < 100; ++i) {
            if (colorOf(cell[i]) != col)
                continue;
            const int v = cell[i];
            // The moving piece is lifted so that a capture can cross or end on its own starting
            // square.
            cell[i] = 0;
            std::bitset<100> taken;
            dfs(i, i / 10, i % 10, v == 2 || v == 4, col, taken, 0, caps);
            cell[i] = v;
        }
        std::set<RefMove> out;
        int best = 0;
        for (const RefMove &m : caps)
            best = std::max(best, m.count);
        for (const RefMove &m : caps)
            if (m.count == best)
                out.insert(m);
        // Capturing is compulsory, so quiet moves are generated only when no capture was found.
        if (!out.empty())
            return out;
        for (int i = 0; i < 100; ++i) {
            if (colorOf(cell[i]) != col)
                continue;
            const bool king = cell[i] == 2 || cell[i] == 4;
            // White men advance towards y 0 and black men towards y 9: a white man on 63 may step
            // to 52 or 72. Captures ignore this and look in all four directions.
            const int fwd = col == 1 ? -1 : 1;
            for (int dx : {-1, 1})
                for (int dy : {-1, 1}) {
                    if (!king && dy != fwd)
                        continue;
                    int x = i / 10 + dx, y = i % 10 + dy;
                    while (on(x, y) && cell[x * 10 + y] == 0) {
                        out.insert({i, x * 10 + y, {}, 0});
                        if (!king)
                            break;
                        x += dx;
                        y += dy;
                    }
                }
        }
        return out;
    }
};

RefBoard refOf(const TKZPDBoard &b)
{
    RefBoard r;
    for (int i = 0; i < 100; ++i) {
        const TPDStone &s = b.the_board[i];
        // The sum gives the cell code, for example 2 + 2 = 4 for a black king.
        if (s.is_RealStone())
            r.cell[i] = (s.st_col == PDCOL_WT ? 0 : 2) + (s.st_tp == PDSTTP_KG ? 2 : 1);
    }
    return r;
}

std::set<RefMove> boardMoves(const TKZPDBoard &b)
{
    std::set<RefMove> out;
    for (const TKZPDBoard::TPDLegalMove &m : b.get_NowLegalMoves()) {
        RefMove r{m.src.x() * 10 + m.src.y(), m.dst.x() * 10 + m.dst.y(), {}, 0};
        // A negative eat_idx marks a quiet move, which keeps an empty set and count 0 as in
        // RefBoard::moves.
        if (m.eat_idx >= 0)
            for (const QPoint &p : b.now_eatmvlst.at(m.eat_idx).eatpslst) {
                EXPECT_FALSE(r.taken[p.x() * 10 + p.y()]) << "a piece taken twice";
                r.taken[p.x() * 10 + p.y()] = true;
                ++r.count;
            }
        out.insert(r);
    }
    return out;
}

} // namespace

TEST(DraughtsPerft, OpeningPositionAgreesWithPlainGenerator)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    EXPECT_EQ(boardMoves(b).size(), refOf(b).moves(PDCOL_WT).size());
}

// Every move list along random games from random positions equals the plain generator's: the
// longest captures only, none missing, none doubled, kings flying and turning.
TEST(DraughtsPerft, RandomPositionsAgreeWithPlainGenerator)
{
    Rng rng{20240607};
    int positions = 0, kingCaptures = 0, multi = 0;
    for (int game = 0; game < 400; ++game) {
        const QString fen = randomFen(rng);
        if (fen.isEmpty())
            continue;
        TKZPDBoard b;
        setupFen(b, fen);
        for (int ply = 0; ply < 30; ++ply) {
            RefBoard ref = refOf(b);
            const std::set<RefMove> want = ref.moves(b.now_col);
            const std::set<RefMove> got = boardMoves(b);
            ++positions;
            // The sizes must match first, because std::equal reads as many elements from want as
            // got holds.
            ASSERT_EQ(got.size(), want.size()) << fen.toStdString() << " ply " << ply;
            ASSERT_TRUE(std::equal(got.begin(), got.end(), want.begin(),
                                   [](const RefMove &a, const RefMove &c) {
                                       return a.from == c.from && a.to == c.to && a.taken == c.taken;
                                   }))
                << fen.toStdString() << " ply " << ply;
            const auto moves = b.get_NowLegalMoves();
            if (moves.isEmpty())
                break;
            for (const TKZPDBoard::TPDLegalMove &m : moves)
                if (m.eat_idx >= 0) {
                    // Counted before playLegal, while the capture list and the stones still belong
                    // to this position.
                    const TPDMvPsMk &p = b.now_eatmvlst.at(m.eat_idx);
                    kingCaptures += b.stone_At(p.srcpos)->st_tp == PDSTTP_KG;
                    multi += p.eatpslst.size() > 1;
                }
            playLegal(b, moves.at(rng.next(moves.size())));
        }
    }
    // These minimums make the test fail if skipped or short games leave too few positions, king
    // captures or multiple captures compared.
    EXPECT_GT(positions, 3000);
    EXPECT_GT(kingCaptures, 500);
    EXPECT_GT(multi, 500);
}

// Move counts of king positions against the plain generator's own perft.
TEST(DraughtsPerft, KingPositionsAgreeWithPlainGeneratorToDepthThree)
{
    const char *fens[] = {"W:WK46,K3,31,32,33:BK45,K5,17,18,19,22", "B:WK28,K37,40,44:BK23,K11,9,14,15",
                          "W:WK1,K50,27,38:B12,13,22,23,32,33,42,K44", "W:WK46:B41,37,32,28,23,19,14,10"};
    for (const char *fen : fens) {
        TKZPDBoard b;
        setupFen(b, QString::fromLatin1(fen));
        std::function<uint64_t(RefBoard &, int, int)> refPerft = [&](RefBoard &r, int col, int d) -> uint64_t {
            const std::set<RefMove> ms = r.moves(col);
            // Depth 1 is the end of the recursion, so d must start at 1 or more.
            if (d == 1)
                return ms.size();
            uint64_t n = 0;
            for (const RefMove &m : ms) {
                RefBoard next = r;
                int v = next.cell[m.from];
                // The origin is cleared before the destination is set, because a circular capture
                // may end where it began.
                next.cell[m.from] = 0;
                for (int i = 0; i < 100; ++i)
                    if (m.taken[i])
                        next.cell[i] = 0;
                const int y = m.to % 10;
                // Promotion looks only at the final square, so a man that merely passes the last
                // row during a capture stays a man.
                if (v == 1 && y == 0)
                    v = 2;
                if (v == 3 && y == 9)
                    v = 4;
                next.cell[m.to] = v;
                n += refPerft(next, col == 1 ? 2 : 1, d - 1);
            }
            return n;
        };
        RefBoard r = refOf(b);
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(perft(b, d), refPerft(r, b.now_col, d)) << fen << " depth " << d;
    }
}
