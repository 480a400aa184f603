/*
 * Checks the console's rules as plain functions: sorting, reading a game id, and what a status or
 * stage allows. They are given only values, so neither dialog nor manager is needed.
 */
#include "CKZQXCntConsoleRules.h"

#include <gtest/gtest.h>

namespace test_cntconsolerules {

namespace R = CKZQXCntConsoleRules;

// Both expectations false means that the two rows rank as equal.
struct SortCase
{
    const char *seqA, *scrA, *seqB, *scrB;
    bool ascLess, descLess;
};

class ConsoleSort : public ::testing::TestWithParam<SortCase>
{ };

TEST_P(ConsoleSort, OrderFirstThenScoreNumbersBeforeText)
{
    const SortCase &c = GetParam();
    EXPECT_EQ(R::less_ByOrderThenScore(c.seqA, c.scrA, c.seqB, c.scrB), c.ascLess);
    EXPECT_EQ(R::less_ByOrderThenScoreDesc(c.seqA, c.scrA, c.seqB, c.scrB), c.descLess);
}

// In the last row both orders are 3. That settles the comparison, and the scores 5 and 1 are not
// looked at.
INSTANTIATE_TEST_SUITE_P(Rows, ConsoleSort,
                         ::testing::Values(SortCase{"2", "1", "10", "0", true, false}, // by order, numerically
                                           SortCase{"", "9", "1", "10", true, false},  // one order missing: score
                                           SortCase{"", "10", "", "9", false, true},   // score numerically
                                           SortCase{"b", "0", "A", "0", false, true},  // texts, case ignored
                                           SortCase{"3", "5", "3", "1", false, false}));

TEST(ConsoleRules, SetAndRoundOfAGameId)
{
    QString set, rnd;
    // The seventh part is the set, 2 becoming B, and the eighth the round. A set that is no number
    // stays as it is, and a ninth part is ignored.
    R::get_ConsoleSetRound(QStringLiteral("3~a~b~c~d~e~2~5"), set, rnd);
    EXPECT_EQ(set, QStringLiteral("B"));
    EXPECT_EQ(rnd, QStringLiteral("5"));
    R::get_ConsoleSetRound(QStringLiteral("3~a~b~c~d~e~x~5~9"), set, rnd);
    EXPECT_EQ(set, QStringLiteral("x"));
    EXPECT_EQ(rnd, QStringLiteral("5"));
    // Six parts are too few. Both texts still hold x and 5 from the call before, so this also
    // shows that they are cleared.
    R::get_ConsoleSetRound(QStringLiteral("3~a~b~c~d~e"), set, rnd);
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(rnd.isEmpty());
}

TEST(ConsoleRules, MixedStatusesAllowOnlyTheFirstOperation)
{
    // Statuses 1 and 2 mixed allow index 0 but not index 1; with equal statuses index 2 is allowed
    // too.
    EXPECT_TRUE(R::can_ApplyVtbOpe({1, 2, 1}, 0));
    EXPECT_FALSE(R::can_ApplyVtbOpe({1, 2, 1}, 1));
    EXPECT_TRUE(R::can_ApplyVtbOpe({3, 3}, 2));
    for (int s : {4, 5, 8})
        EXPECT_FALSE(R::is_GrpVtbMovable(s));
    EXPECT_TRUE(R::is_GrpVtbMovable(1));
    EXPECT_EQ(R::get_RootFamily(1), 1);
    EXPECT_EQ(R::get_RootFamily(2), 2);
    EXPECT_EQ(R::get_RootFamily(4), 0);
}

TEST(ConsoleRules, PlayerAndResultListsByStage)
{
    // stage, console player list, view player list, results
    const int rows[][4] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {4, 1, 1, 0}, {98, 1, 1, 0}, {99, 0, 0, 1}};
    for (const auto &r : rows) {
        // The stage is printed on failure, as the loop does not name its row.
        EXPECT_EQ(R::can_AskUsList(r[0], true), bool(r[1])) << r[0];
        EXPECT_EQ(R::can_AskUsList(r[0], false), bool(r[2])) << r[0];
        EXPECT_EQ(R::can_AskRstList(r[0]), bool(r[3])) << r[0];
    }
}

} // namespace test_cntconsolerules
