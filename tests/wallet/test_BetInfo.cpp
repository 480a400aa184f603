/*
 * Checks the record that keeps the bets on two sides, black and white, each as a map from user id
 * to one entry whose amount is decimal text. The add methods read that text, sum in 64 bits and
 * write text back; the getters turn the maps into totals, single amounts or lists. Trouble shows
 * as a false return, or as a 0 result with the ok flag cleared. Every test builds its own records,
 * so the tests need no order among themselves.
 */
#include "CTENROBetInfo.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The amount stays text, as the record stores it, so a test can hand over numbers past 32 bits or
// unreadable text unchanged.
UserBet_Record bet(const char *id, const char *nick, const QString &money)
{
    return UserBet_Record{QString::fromLatin1(id), QString::fromLatin1(nick), money};
}

// Adding 1 to this amount can no longer be held in 64 bits.
const int64_t kMax = std::numeric_limits<int64_t>::max();

} // namespace

TEST(BetInfo, AddingMergesOneEntryPerUserAndSide)
{
    TTENROBetInfo b;
    EXPECT_TRUE(b.add_BkBetMoney(bet("u1", "first", QStringLiteral("1000"))));
    EXPECT_TRUE(b.add_BkBetMoney(bet("u1", "second", QStringLiteral("2000"))));
    EXPECT_TRUE(b.add_WtBetMoney(bet("u1", "first", QStringLiteral("50"))));
    EXPECT_TRUE(b.add_BkBetMoney(bet("u2", "other", QStringLiteral("7"))));
    // Three black bets give two entries, because the second bet of u1 is added to the first: 1000
    // + 2000 = 3000.
    ASSERT_EQ(b.black_BetInfo.size(), 2u);
    const UserBet_Record &u1 = b.black_BetInfo.at(QStringLiteral("u1"));
    EXPECT_EQ(u1.usmoney, QStringLiteral("3000"));
    // A later bet adds its money but leaves the nickname of the first one.
    EXPECT_EQ(u1.usnick, QStringLiteral("first"));
    // 3000 of u1 plus 7 of u2; the 50 on the white side stays out.
    EXPECT_EQ(b.get_BkBetTotal(), 3007);
    EXPECT_EQ(b.get_WtBetTotal(), 50);
    EXPECT_EQ(b.get_UserBkBetMoney(QStringLiteral("u1")), 3000);
    EXPECT_EQ(b.get_UserWtBetMoney(QStringLiteral("u1")), 50);
    EXPECT_EQ(b.get_UserBkBetMoney(QStringLiteral("U1")), 0); // ids compared exactly
    EXPECT_EQ(b.get_UserWtBetMoney(QStringLiteral("u2")), 0);

    auto list = b.get_BkBetList();
    // An empty side returns a null list, so the pointer is tested before it is read.
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(1).usid, QStringLiteral("u2"));
}

TEST(BetInfo, AmountsBeyond32BitsAndOverflow)
{
    TTENROBetInfo b;
    // Past 2147483647 the amounts go on adding up.
    ASSERT_TRUE(b.add_BkBetMoney(bet("u1", "n", QStringLiteral("2147483647"))));
    ASSERT_TRUE(b.add_BkBetMoney(bet("u1", "n", QStringLiteral("1"))));
    ASSERT_TRUE(b.add_BkBetMoney(bet("u1", "n", QStringLiteral("5000000000"))));
    // 2147483647 + 1 + 5000000000 = 7147483648, with no wrap at either step.
    EXPECT_EQ(b.black_BetInfo.at(QStringLiteral("u1")).usmoney, QStringLiteral("7147483648"));
    EXPECT_EQ(b.get_BkBetTotal(), 7147483648LL);

    // A sum leaving 64 bits is refused and changes nothing.
    ASSERT_TRUE(b.add_WtBetMoney(bet("u1", "n", QString::number(kMax))));
    EXPECT_FALSE(b.add_WtBetMoney(bet("u1", "n", QStringLiteral("1"))));
    EXPECT_EQ(b.white_BetInfo.at(QStringLiteral("u1")).usmoney, QString::number(kMax));
    // A total over several users that leaves 64 bits reports failure, not a wrapped number.
    ASSERT_TRUE(b.add_WtBetMoney(bet("u2", "n", QStringLiteral("1"))));
    // Starts as true, so the false below can only come from the call.
    bool ok = true;
    EXPECT_EQ(b.get_WtBetTotal(&ok), 0);
    EXPECT_FALSE(ok);
    // Each amount alone still fits, so a single user can be read while the total cannot; the flag
    // must also go back to true.
    EXPECT_EQ(b.get_UserWtBetMoney(QStringLiteral("u1"), &ok), kMax);
    EXPECT_TRUE(ok);
}

TEST(BetInfo, AmountsThatAreNotNumbersAreRefused)
{
    // The digits-only text has 20 digits and lies beyond 64 bits; the others are empty or hold
    // something a plain decimal integer does not.
    const char *bad[] = {"", "abc", "12x", "1.5", "99999999999999999999", "0x10"};
    for (const char *text : bad) {
        TTENROBetInfo b;
        EXPECT_FALSE(b.add_BkBetMoney(bet("u1", "n", QString::fromLatin1(text)))) << text;
        EXPECT_TRUE(b.black_BetInfo.empty()) << text;
        // The same text is tried as a first bet, which must leave no entry, and on top of a valid
        // 10, which must survive.
        ASSERT_TRUE(b.add_BkBetMoney(bet("u1", "n", QStringLiteral("10"))));
        EXPECT_FALSE(b.add_BkBetMoney(bet("u1", "n", QString::fromLatin1(text)))) << text;
        EXPECT_EQ(b.black_BetInfo.at(QStringLiteral("u1")).usmoney, QStringLiteral("10")) << text;
    }
    // A stored amount set from outside that cannot be read makes the sum fail, not guess.
    TTENROBetInfo b;
    // Written straight into the map, since the add method would refuse this text.
    b.white_BetInfo[QStringLiteral("u9")] = bet("u9", "n", QStringLiteral("junk"));
    bool ok = true;
    EXPECT_EQ(b.get_WtBetTotal(&ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(b.add_WtBetMoney(bet("u9", "n", QStringLiteral("1"))));
}

TEST(BetInfo, EmptySidesClearingAndCopying)
{
    TTENROBetInfo b;
    EXPECT_EQ(b.get_BkBetList(), nullptr);
    EXPECT_EQ(b.get_WtBetList(), nullptr);
    EXPECT_EQ(b.get_BkBetTotal(), 0);
    EXPECT_EQ(b.get_UserWtBetMoney(QStringLiteral("u1")), 0);

    // The two sides get different values, so a field copied to the wrong side would show.
    TTENROBetInfo src;
    src.bk_rank = 3;
    src.bk_score = 1800;
    src.wt_rank = 4;
    src.wt_score = 1700;
    src.bk_curlevscr = QStringLiteral("100-80-10-10");
    src.bk_totalscr = QStringLiteral("1-2-3-4");
    src.wt_curlevscr = QStringLiteral("5-6-7-8");
    src.wt_totalscr = QStringLiteral("9-9-9-9");
    src.add_BkBetMoney(bet("u1", "a", QStringLiteral("10")));
    src.add_WtBetMoney(bet("u2", "b", QStringLiteral("20")));
    src.bk_ClrScore = {{QStringLiteral("a"), QStringLiteral("BT+")}, {QStringLiteral("c"), QStringLiteral("ST")}};
    src.wt_ClrScore = {{QStringLiteral("b"), QStringLiteral("BM+")}, {QStringLiteral("d"), QStringLiteral("bc+5.5")}};

    TTENROBetInfo dst;
    // The old entry proves that copying replaces instead of merging: the total becomes 10, not
    // 109.
    dst.add_BkBetMoney(bet("old", "x", QStringLiteral("99")));
    dst.bk_ClrScore = {{QStringLiteral("x"), QStringLiteral("ST")}};
    dst.set_BetInfo(src);
    EXPECT_EQ(dst.bk_ClrScore.size(), 2);
    EXPECT_EQ(dst.wt_ClrScore.size(), 2);
    EXPECT_EQ(dst.wt_ClrScore.at(1).gm_result, QStringLiteral("bc+5.5"));
    EXPECT_EQ(dst.black_BetInfo.count(QStringLiteral("old")), 0u);
    EXPECT_EQ(dst.get_BkBetTotal(), 10);
    EXPECT_EQ(dst.get_WtBetTotal(), 20);
    EXPECT_EQ(dst.bk_rank, 3);
    EXPECT_EQ(dst.wt_score, 1700);
    EXPECT_EQ(dst.bk_curlevscr, QStringLiteral("100-80-10-10"));
    EXPECT_EQ(dst.wt_totalscr, QStringLiteral("9-9-9-9"));

    // Copying a record onto itself keeps it whole.
    dst.set_BetInfo(dst);
    EXPECT_EQ(dst.get_BkBetTotal(), 10);
    EXPECT_EQ(dst.bk_ClrScore.size(), 2);

    dst.clear_AllInfo();
    EXPECT_TRUE(dst.black_BetInfo.empty());
    EXPECT_TRUE(dst.white_BetInfo.empty());
    EXPECT_TRUE(dst.bk_ClrScore.isEmpty());
    EXPECT_TRUE(dst.wt_ClrScore.isEmpty());
    // Clearing drops the bets and the result lists, while ranks and score texts stay.
    EXPECT_EQ(dst.bk_rank, 3);
    EXPECT_EQ(dst.wt_rank, 4);
    EXPECT_EQ(dst.bk_totalscr, QStringLiteral("1-2-3-4"));
}
