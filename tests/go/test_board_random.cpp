// Long random games with take-backs, set-up changes and records dropped from the history on
// the rule board, checked move by move against a plain model that floods every group afresh: legality, the captured points,
// the ko point and the whole board agree.
#include "CTenroBoard.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace test_board_random {

// Every rule by brute force on a copy of the colours.
class PlainGo
{
public:
    explicit PlainGo(int n) : n(n), col(size_t(n * n), STONE_EMPTY) { }

    int n;
    std::vector<int> col;
    int ko = -1;
    struct Move
    {
        int at; // -1 for a pass
        int colour;
        std::vector<int> taken;
    };
    std::vector<Move> history;

    std::vector<int> neighbours(int i) const
    {
        std::vector<int> out;
        const int x = i / n, y = i % n;
        if (x > 0)
            out.push_back(i - n);
        if (x + 1 < n)
            out.push_back(i + n);
        if (y > 0)
            out.push_back(i - 1);
        if (y + 1 < n)
            out.push_back(i + 1);
        return out;
    }
    // The group of the stone on i and whether it has a liberty.
    std::vector<int> group(int i, bool *free) const
    {
        std::vector<int> g{i};
        std::vector<bool> seen(col.size());
        seen[size_t(i)] = true;
        *free = false;
        for (size_t k = 0; k < g.size(); ++k)
            for (int q : neighbours(g[k])) {
                if (col[size_t(q)] == STONE_EMPTY)
                    *free = true;
                else if (col[size_t(q)] == col[size_t(i)] && !seen[size_t(q)]) {
                    seen[size_t(q)] = true;
                    g.push_back(q);
                }
            }
        return g;
    }
    bool everyGroupFree() const
    {
        for (int i = 0; i < n * n; ++i) {
            bool free = false;
            if (col[size_t(i)] != STONE_EMPTY && (group(i, &free), !free))
                return false;
        }
        return true;
    }
    // The ko left by the last move, on the board as it stands.
    int koOfLast() const
    {
        if (history.empty() || history.back().at < 0 || history.back().taken.size() != 1)
            return -1;
        const Move &m = history.back();
        const int p = m.taken[0];
        if (col[size_t(p)] != STONE_EMPTY || col[size_t(m.at)] != m.colour)
            return -1;
        for (int q : neighbours(m.at))
            if (q != p && col[size_t(q)] != 3 - m.colour)
                return -1; // a liberty or a friend besides the taken point
        return p;
    }
    // Captured points, or nullopt when refused.
    std::optional<std::vector<int>> play(int i, int c)
    {
        if (col[size_t(i)] != STONE_EMPTY || i == ko)
            return std::nullopt;
        col[size_t(i)] = c;
        std::vector<int> taken;
        for (int q : neighbours(i)) {
            bool free = false;
            if (col[size_t(q)] != 3 - c)
                continue;
            const std::vector<int> g = group(q, &free);
            if (free)
                continue;
            for (int s : g) {
                col[size_t(s)] = STONE_EMPTY;
                taken.push_back(s);
            }
        }
        bool free = false;
        group(i, &free);
        if (!free) {
            col[size_t(i)] = STONE_EMPTY;
            return std::nullopt;
        }
        history.push_back({i, c, taken});
        ko = koOfLast();
        return taken;
    }
    void pass(int c)
    {
        history.push_back({-1, c, {}});
        ko = -1;
    }
    void takeBack()
    {
        const Move m = history.back();
        history.pop_back();
        if (m.at >= 0)
            col[size_t(m.at)] = STONE_EMPTY;
        for (int s : m.taken)
            col[size_t(s)] = 3 - m.colour;
        ko = koOfLast();
    }
};

struct Rng
{
    uint64_t s;
    int next(int n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return int((s >> 11) % uint64_t(n));
    }
};

void expectSameBoard(const TTenroBoard &b, const PlainGo &ref, int ply)
{
    for (int i = 0; i < ref.n * ref.n; ++i)
        ASSERT_EQ(b.get_StoneColor(i / ref.n, i % ref.n), ref.col[size_t(i)]) << "point " << i << " ply " << ply;
    const QPoint ko = b.get_RobPoint();
    ASSERT_EQ(ko.x() < 0 ? -1 : ko.x() * ref.n + ko.y(), ref.ko) << "ply " << ply;
}

} // namespace test_board_random

using namespace test_board_random;

TEST(GoBoardRandom, GamesWithTakeBacksSetUpAndHistoryEditsAgreeWithPlainFloods)
{
    for (const int n : {19, 9, 5}) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            TTenroBoard b(n);
            PlainGo ref(n);
            Rng rng{seed * 0x9E3779B97F4A7C15ull + uint64_t(n)};
            int colour = STONE_BLACK;
            QList<QPoint> out;
            for (int ply = 0; ply < 15 * n * n; ++ply) {
                const int what = rng.next(100);
                if (what < 8 && !ref.history.empty()) {
                    // take-backs, now and then several in a row
                    const QList<QPoint> back = b.play_Reback();
                    const PlainGo::Move m = ref.history.back();
                    ref.takeBack();
                    ASSERT_EQ(back.size(), qsizetype(m.taken.size()) + 1);
                    colour = m.colour;
                } else if (what < 10) {
                    // a set-up change in the middle of the game: a stone taken off or put on
                    const int i = rng.next(n * n);
                    if (ref.col[size_t(i)] != STONE_EMPTY) {
                        b.clear_Stone(i / n, i % n);
                        ref.col[size_t(i)] = STONE_EMPTY;
                    } else {
                        const int c = 1 + rng.next(2);
                        ref.col[size_t(i)] = c;
                        if (ref.everyGroupFree())
                            b.add_Stone(i / n, i % n, c);
                        else
                            ref.col[size_t(i)] = STONE_EMPTY;
                    }
                } else if (what < 11 && ref.history.size() > 1) {
                    // a record dropped from the history (not the last one)
                    const int k = rng.next(int(ref.history.size()) - 1);
                    b.get_History().delete_OneRecord(k);
                    ref.history.erase(ref.history.begin() + k);
                } else if (what < 12) {
                    b.pass_One(colour);
                    ref.pass(colour);
                    colour = 3 - colour;
                } else {
                    const int i = rng.next(n * n);
                    const bool legal = b.is_LegalMove(i / n, i % n, colour);
                    b.set_Stone(i / n, i % n, colour, &out);
                    const auto taken = ref.play(i, colour);
                    ASSERT_EQ(legal, taken.has_value()) << "ply " << ply;
                    ASSERT_EQ(out[0] == QPoint(1, 1), taken.has_value()) << "ply " << ply;
                    if (taken) {
                        QSet<int> got, want(taken->begin(), taken->end());
                        for (qsizetype k = 1; k < out.size(); ++k)
                            got.insert(out[k].x() * n + out[k].y());
                        ASSERT_EQ(got, want) << "ply " << ply;
                        ASSERT_EQ(out.size() - 1, qsizetype(taken->size()));
                        colour = 3 - colour;
                    }
                }
                expectSameBoard(b, ref, ply);
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

// A stone of another code (a set-up mark) is a foe of both colours and floods with either:
// play around it keeps the flooding rules.
TEST(GoBoardRandom, StonesOfOtherCodesKeepTheFloodingRules)
{
    TTenroBoard b(5);
    b.add_Stone(1, 0, 3);
    QList<QPoint> out;
    b.set_Stone(0, 1, STONE_WHITE, &out);
    b.set_Stone(0, 0, STONE_BLACK, &out); // between the mark and white: no liberty
    EXPECT_EQ(out, QList<QPoint>{QPoint(-1, -1)});
    b.add_Stone(0, 0, STONE_BLACK);
    for (const QPoint p : {QPoint(2, 0), QPoint(1, 1), QPoint(3, 0)}) {
        b.set_Stone(p.x(), p.y(), p == QPoint(2, 0) ? STONE_WHITE : STONE_BLACK, &out);
        ASSERT_EQ(out, QList<QPoint>{QPoint(1, 1)});
    }
    // white (2, 0) and the mark flood as one group; black's (2, 1) leaves it no liberty
    b.set_Stone(2, 1, STONE_BLACK, &out);
    EXPECT_EQ(out, (QList<QPoint>{QPoint(1, 1), QPoint(2, 0), QPoint(1, 0)}));
    // white on the mark's point takes the black stone the mark had shut in
    b.set_Stone(1, 0, STONE_WHITE, &out);
    EXPECT_EQ(out, (QList<QPoint>{QPoint(1, 1), QPoint(0, 0)}));
    EXPECT_EQ(b.get_RobPoint(), QPoint(-1, -1));
}
