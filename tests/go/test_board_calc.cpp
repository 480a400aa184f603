#include "CTENROGameRuleInfo.h"
#include "CTenroBoard.h"
#include "CTenroContext.h"
#include "CTenroSGFInfo.h"
#include "ILangDic.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {
void setupCalc(TTenroBoard &b, const std::vector<std::string> &rows)
{
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            if (c == 'X')
                b.add_Stone(x, y, STONE_BLACK);
            if (c == 'O')
                b.add_Stone(x, y, STONE_WHITE);
        }
}

struct Counts
{
    int dead_clblack, dead_clwhite, alive_double, area_black, area_white, black_count, white_count;
    bool operator==(const Counts &) const = default;
};

Counts counts(const TTenroBoard &b)
{
    return {b.dead_clblack, b.dead_clwhite, b.alive_double, b.area_black, b.area_white, b.black_count, b.white_count};
}

std::ostream &operator<<(std::ostream &os, const Counts &c)
{
    return os << "dead B/W " << c.dead_clblack << "/" << c.dead_clwhite << " shared " << c.alive_double << " area B/W "
              << c.area_black << "/" << c.area_white << " stones B/W " << c.black_count << "/" << c.white_count;
}
} // namespace

TEST(GoCount, EmptyBoardIsAllNeutral)
{
    TTenroBoard b(9);
    b.calc_Start();
    EXPECT_EQ(counts(b), (Counts{0, 0, 81, 0, 0, 0, 0}));
}

TEST(GoCount, AreaNeutralAndDeadStoneTurnsItBack)
{
    // black wall on column 2 splits the board: the left 2 columns are black's
    TTenroBoard b(9);
    for (int y = 0; y < 9; ++y)
        b.add_Stone(2, y, STONE_BLACK);
    for (int y = 0; y < 9; ++y)
        b.add_Stone(4, y, STONE_WHITE);
    b.calc_Start();
    EXPECT_EQ(counts(b), (Counts{0, 0, 9, 18, 36, 9, 9}));
    EXPECT_EQ(b.get_AreaOwner(0, 0), STONE_BLACK);
    // a live white stone inside black's side makes that region neutral
    b.add_Stone(0, 4, STONE_WHITE);
    b.calc_Start();
    EXPECT_EQ(counts(b), (Counts{0, 0, 9 + 17, 0, 36, 9, 10}));
    // marked dead, the region and the dead stone's point are black's again
    b.clear_CalcDead(0, 4);
    EXPECT_EQ(counts(b), (Counts{0, 1, 9, 17, 36, 9, 9})); // a stone's point is never area
    EXPECT_EQ(b.get_AreaOwner(0, 4), STONE_BLACK);
    EXPECT_TRUE(b.is_CalcDead(0, 4));
}

TEST(GoCount, NeutralRegionStaysNeutralWhereverTheScanEntersIt)
{
    // Column 1 is empty and bordered by black, except for one live white stone at one end.
    // Entered next to that stone, a search that stops at the second colour used to leave the
    // rest of the column to be claimed by black on the next try.
    const std::vector<std::string> whiteAtTop = {"X.OXXXXXX", "X.XXXXXXX", "X.XXXXXXX", "X.XXXXXXX", "X.XXXXXXX",
                                                 "X.XXXXXXX", "X.XXXXXXX", "X.XXXXXXX", "X.XXXXXXX"};
    std::vector<std::string> whiteAtBottom(whiteAtTop.rbegin(), whiteAtTop.rend());
    std::vector<std::string> whiteInMiddle(9, "X.XXXXXXX");
    whiteInMiddle[4] = "X.OXXXXXX";
    for (const auto &rows : {whiteAtTop, whiteAtBottom, whiteInMiddle}) {
        TTenroBoard b(9);
        setupCalc(b, rows);
        b.calc_Start();
        for (int y = 0; y < 9; ++y)
            EXPECT_EQ(b.get_AreaOwner(1, y), STONE_EMPTY) << "row " << y;
        EXPECT_EQ(b.area_black, 0);
        EXPECT_EQ(b.alive_double, 9);
    }
}

TEST(GoCount, OwnersDoNotDependOnScanOrderInRandomPositions)
{
    // The same position turned and mirrored is scanned in other orders: owners, dead marks
    // and counters must map onto each other.
    constexpr int N = 9;
    const std::function<QPoint(QPoint)> turns[] = {
        [](QPoint p) { return QPoint(p.y(), p.x()); },
        [](QPoint p) { return QPoint(N - 1 - p.x(), N - 1 - p.y()); },
        [](QPoint p) { return QPoint(N - 1 - p.x(), p.y()); },
        [](QPoint p) { return QPoint(N - 1 - p.y(), p.x()); },
    };
    QRandomGenerator rng(7);
    for (int round = 0; round < 300; ++round) {
        TTenroBoard a(N);
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                const int r = int(rng.bounded(10));
                if (r < 3)
                    a.add_Stone(x, y, STONE_BLACK);
                else if (r < 6)
                    a.add_Stone(x, y, STONE_WHITE);
            }
        QList<QPoint> clicks;
        for (int k = 0; k < 3; ++k) {
            const QPoint p(int(rng.bounded(N)), int(rng.bounded(N)));
            if (a.get_StoneColor(p.x(), p.y()) != STONE_EMPTY)
                clicks.append(p);
        }
        a.calc_Start();
        for (const QPoint &p : clicks)
            a.clear_CalcDead(p.x(), p.y());
        for (const auto &turn : turns) {
            TTenroBoard b(N);
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < N; ++y) {
                    const QPoint t = turn(QPoint(x, y));
                    b.add_Stone(t.x(), t.y(), a.get_StoneColor(x, y));
                }
            b.calc_Start();
            for (const QPoint &p : clicks) {
                const QPoint t = turn(p);
                b.clear_CalcDead(t.x(), t.y());
            }
            ASSERT_EQ(counts(b), counts(a)) << "round " << round;
            for (int x = 0; x < N; ++x)
                for (int y = 0; y < N; ++y) {
                    const QPoint t = turn(QPoint(x, y));
                    ASSERT_EQ(b.get_AreaOwner(t.x(), t.y()), a.get_AreaOwner(x, y)) << "round " << round;
                    ASSERT_EQ(b.is_CalcDead(t.x(), t.y()), a.is_CalcDead(x, y)) << "round " << round;
                }
        }
    }
}

TEST(GoCount, DeadToggleFloodsReachableStonesOfTheColour)
{
    TTenroBoard b(9);
    setupCalc(b, {"XXXXXXXXX", ".........", "..O...O..", ".........", "..O.O....", "OOOOOOOOO"});
    b.calc_Start();
    b.clear_CalcDead(2, 2);
    // all four white stones above the wall are reachable through empty points; the wall is
    // reached too, through (x, 4) -> (x, 5)
    int deadWhite = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            deadWhite += b.is_CalcDead(x, y) ? 1 : 0;
    EXPECT_EQ(deadWhite, b.dead_clwhite);
    EXPECT_GE(b.dead_clwhite, 4);
    EXPECT_TRUE(b.is_CalcDead(6, 2));
    EXPECT_FALSE(b.is_CalcDead(0, 0));
    b.clear_CalcDead(4, 4); // any of them again: all alive
    EXPECT_EQ(b.dead_clwhite, 0);
}

TEST(GoCount, SharedMarksOnPointsAndLiveStones)
{
    TTenroBoard b(9);
    for (int y = 0; y < 9; ++y)
        b.add_Stone(2, y, STONE_BLACK);
    b.calc_Start();
    const Counts base = counts(b);
    ASSERT_EQ(b.get_AreaOwner(0, 0), STONE_BLACK);
    // empty point of black's area: to shared and back
    EXPECT_EQ(b.mark_DBAlive(0, 0), MARK_SHARED);
    EXPECT_EQ(b.area_black, base.area_black - 1);
    EXPECT_EQ(b.alive_double, base.alive_double + 1);
    EXPECT_EQ(b.get_AreaOwner(0, 0), AREA_BLACKSHARED);
    EXPECT_EQ(b.mark_DBAlive(0, 0), STONE_BLACK);
    EXPECT_EQ(counts(b), base);
    // a live black stone marked shared gives white one point and one shared point; as peers do
    EXPECT_EQ(b.mark_DBAlive(2, 0), MARK_SHARED);
    EXPECT_EQ(b.area_white, base.area_white + 1);
    EXPECT_EQ(b.alive_double, base.alive_double + 1);
    EXPECT_EQ(b.get_AreaOwner(2, 0), AREA_BLACKSTSHARED);
    EXPECT_EQ(b.mark_DBAlive(2, 0), MARK_CLEARED);
    EXPECT_EQ(counts(b), base);
    // a dead stone or a neutral point: nothing
    b.add_Stone(8, 8, STONE_WHITE);
    b.calc_Start();
    b.clear_CalcDead(8, 8);
    EXPECT_EQ(b.mark_DBAlive(8, 8), STONE_EMPTY);
    b.add_Stone(5, 5, STONE_WHITE);
    b.calc_Start(); // region right of the wall now touches both colours
    EXPECT_EQ(b.mark_DBAlive(6, 6), STONE_EMPTY);
    EXPECT_EQ(b.mark_DBAlive(-1, 30), STONE_EMPTY);
    // a dead toggle recounts from scratch: shared marks are gone
    b.mark_DBAlive(0, 0);
    b.clear_CalcDead(5, 5);
    EXPECT_EQ(b.get_AreaOwner(0, 0), STONE_BLACK);
}

TEST(GoCount, ResultUnderBothRulesWithCompensation)
{
    // 19 lines: black owns columns 0-9 (wall on 9), white 10-18 (wall on 10)
    TTenroBoard b(19);
    for (int y = 0; y < 19; ++y) {
        b.add_Stone(9, y, STONE_BLACK);
        b.add_Stone(10, y, STONE_WHITE);
    }
    b.calc_Start();
    ASSERT_EQ(b.black_count + b.area_black, 190);
    ASSERT_EQ(b.white_count + b.area_white, 171);
    TTENROGameRuleInfo even;
    QList<float> r = b.calc_GameResult(even);
    ASSERT_EQ(r.size(), 6);
    EXPECT_FLOAT_EQ(r[2], 190);           // B
    EXPECT_FLOAT_EQ(r[3], 171);           // W
    EXPECT_FLOAT_EQ(r[0], 190 - 184.25f); // 180.5 + 3.75
    EXPECT_FLOAT_EQ(r[4], 171);           // PB: area only
    EXPECT_FLOAT_EQ(r[5], 152);
    EXPECT_FLOAT_EQ(r[1], 171 - 152 - 6.5f);
    // white gives compensation: half stones (Chinese), points (Japanese)
    TTENROGameRuleInfo wy;
    wy.white_yield = 7;
    r = b.calc_GameResult(wy);
    EXPECT_FLOAT_EQ(r[0], 190 - 180.5f + 3.5f);
    EXPECT_FLOAT_EQ(r[1], 19 + 7);
    // handicap 4: black gives back 2 stones; no komi under the Japanese rule
    TTENROGameRuleInfo hc;
    hc.yield_count = 4;
    r = b.calc_GameResult(hc);
    EXPECT_FLOAT_EQ(r[0], 190 - 180.5f - 2);
    EXPECT_FLOAT_EQ(r[2], 188);
    EXPECT_FLOAT_EQ(r[3], 173);
    EXPECT_FLOAT_EQ(r[1], 19);
    // handicap 1: no compensation at all
    hc.yield_count = 1;
    r = b.calc_GameResult(hc);
    EXPECT_FLOAT_EQ(r[0], 9.5f);
    // captures during play count under the Japanese rule only
    b.dead_black = 3;
    r = b.calc_GameResult(even);
    EXPECT_FLOAT_EQ(r[4], 168);
    EXPECT_FLOAT_EQ(r[0], 190 - 184.25f);
}

TEST(GoCount, ChineseMarginFromSharedPointsIsWholeOrQuarter)
{
    // A shared point gives each side half a point: B - 184.25 lands on a quarter
    TTenroBoard b(19);
    for (int y = 0; y < 19; ++y) {
        b.add_Stone(9, y, STONE_BLACK);
        b.add_Stone(11, y, STONE_WHITE);
    }
    b.calc_Start();
    ASSERT_EQ(b.alive_double, 19);
    const QList<float> r = b.calc_GameResult(TTENROGameRuleInfo());
    EXPECT_FLOAT_EQ(r[2], 190 + 9.5f);
    EXPECT_FLOAT_EQ(r[0], 199.5f - 184.25f); // 15.25: a quarter stone

    struct Dic : ILangDic
    {
        QString get_String(const QString &key) const override { return QLatin1Char('<') + key + QLatin1Char('>'); }
    } dic;
    ILangDic *saved = tenroCtx().LANG_DIC;
    tenroCtx().LANG_DIC = &dic;
    EXPECT_EQ(TTenroSGFInfo::get_ChineseResultCaption(r[0]),
              QStringLiteral("15<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"));
    EXPECT_EQ(TTenroSGFInfo::get_GMResultSaveString(QStringLiteral("B"), QString::number(r[0])),
              QStringLiteral("BC+15.25"));
    tenroCtx().LANG_DIC = saved;
}
