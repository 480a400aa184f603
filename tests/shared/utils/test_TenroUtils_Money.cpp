/*
 * Checks how amounts of money are written, read back and turned into betting odds and shares. The
 * language dictionary decides the style: with APP_LV "1" amounts are shortened with unit captions,
 * with "3" they get thousands separators. The dictionary therefore has to be filled before a
 * formatter is called, which the fixture does for the unit style.
 */
#include "CTenroUtils.h"
#include "FakeLangDic.h"
#include <gtest/gtest.h>

namespace {
struct MoneyCase
{
    int64_t amount;
    const char *want;
};

class ChineseEdition : public ::testing::Test
{
protected:
    FakeLangDic d;
    // Single letters stand in for the unit captions: W counts 10,000 and Y counts 100,000,000.
    void SetUp() override { d.texts = {{"APP_LV", "1"}, {"MNY_UNT_TT", "W"}, {"MNY_UNT_HM", "Y"}}; }
};
} // namespace

TEST_F(ChineseEdition, UnitStyleRoundsInIntegers)
{
    // Amounts below 10,000, negative ones included, stay plain. Others are rounded to hundredths
    // of a unit and lose trailing zeros: 10001 is 100.01 hundredths, so 1W. The unit is chosen
    // before rounding, hence 99999999 becomes 10000W and not a Y amount. A whole number of Y has a
    // space before the unit.
    const MoneyCase cases[] = {
        {0, "0"},
        {9999, "9999"},
        {-50000, "-50000"},
        {10000, "1W"},
        {15000, "1.5W"},
        {12345, "1.23W"},
        {12350, "1.24W"}, // half to even: 123.5 -> 124
        {12250, "1.22W"}, // 122.5 -> 122
        {12251, "1.23W"},
        {10001, "1W"},
        {99999999, "10000W"},
        {200000000, "2 Y"},
        {150000000, "1.5Y"},
        {123456789, "1.23Y"},
        {INT64_MAX, "92233720368.55Y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(c.amount), QString::fromUtf8(c.want)) << c.amount;
    EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(int32_t(20000)), "2W");
    EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(QString("300000000")), "3 Y");
    // Text that is no number, or one too large for 64 bits as below, gives an empty result.
    EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(QString("12ab")), "");
    EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(QString("99999999999999999999")), "");
}

TEST_F(ChineseEdition, EveryUnitSpelledOut)
{
    // Nothing is rounded here: 123456789 splits into 1 Y, 2345 W and 6789. A zero W part is kept
    // when a remainder follows, as in 100000005, but zero parts at the end are left out.
    const MoneyCase cases[] = {
        {-7, "-7"},
        {9999, "9999"},
        {10000, "1W"},
        {12345, "1W 2345"},
        {100000000, "1Y"},
        {123456789, "1Y 2345W 6789"},
        {100000005, "1Y 0W 5"},
        {120000000, "1Y 2000W"},
        {5000000000000LL, "50000Y"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_MnyShowDctStr_All(c.amount), QString::fromUtf8(c.want)) << c.amount;
}

TEST(TenroUtilsMoney, ThousandsStyleInOtherEditions)
{
    FakeLangDic d;
    d.texts = {{"APP_LV", "3"}};
    // The sign does not count as a digit, so -123 gets no comma. INT64_MIN has no positive
    // counterpart in 64 bits, so simply negating it would overflow.
    const MoneyCase cases[] = {
        {1234567, "1,234,567"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {-123, "-123"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(c.amount), QString::fromUtf8(c.want)) << c.amount;
        EXPECT_EQ(TTenroUtils::get_MnyShowDctStr_All(c.amount), QString::fromUtf8(c.want)) << c.amount;
    }
    // Text that already holds a comma comes back unchanged, while text without one is grouped from
    // the right even if it has no digits.
    EXPECT_EQ(TTenroUtils::to_splitMoneyStr(QString("1,2345")), "1,2345");
    EXPECT_EQ(TTenroUtils::get_MnyShowDctStr(QString("abcdefg")), "a,bcd,efg");
    EXPECT_EQ(TTenroUtils::to_splitMoneyStr(int32_t(-2147483647 - 1)), "-2,147,483,648");
}

TEST(TenroUtilsMoney, ReadsSeparatedAmounts)
{
    // Starting from 5 makes it visible that a failed read sets the output to 0.
    int32_t v32 = 5;
    int64_t v64 = 5;
    EXPECT_TRUE(TTenroUtils::to_GetIntValBySplitMny("1,234,567", v32));
    EXPECT_EQ(v32, 1234567);
    EXPECT_TRUE(TTenroUtils::to_GetIntValBySplitMny("9,223,372,036,854,775,807", v64));
    EXPECT_EQ(v64, INT64_MAX);
    EXPECT_FALSE(TTenroUtils::to_GetIntValBySplitMny("9,223,372,036,854,775,807", v32));
    EXPECT_EQ(v32, 0);
    v64 = 5;
    EXPECT_FALSE(TTenroUtils::to_GetIntValBySplitMny("12a", v64));
    EXPECT_EQ(v64, 0);
    EXPECT_FALSE(TTenroUtils::to_GetIntValBySplitMny("", v64));
}

TEST(TenroUtilsMoney, OddsAndShares)
{
    // Odds are the total divided by the own stake: for 300 and 100 that is 400/300 = 1.3 and
    // 400/100 = 4.0. A side without stake shows a star. The INT64_MAX pair has a sum beyond 64
    // bits and must still give 2.0.
    const struct
    {
        int64_t f, s;
        const char *o1, *o2;
        int p1, p2;
    } cases[] = {
        {300, 100, "1.3", "4.0", 75, 25},
        {0, 100, "*", "1.0", 0, 100},
        {100, 0, "1.0", "*", 100, 0},
        {0, 0, "1.0", "1.0", 0, 0},
        {-5, -5, "1.0", "1.0", 0, 0},
        {1, 2, "3.0", "1.5", 33, 67},
        {INT64_MAX, INT64_MAX, "2.0", "2.0", 50, 50},
    };
    for (const auto &c : cases) {
        QString o1, o2;
        // No case expects -1, so an output left unwritten fails.
        int32_t p1 = -1, p2 = -1;
        TTenroUtils::doCalc_RateL(c.f, c.s, o1, o2);
        TTenroUtils::doGet_BetCtRate_OutP(c.f, c.s, p1, p2);
        EXPECT_EQ(o1, c.o1) << c.f << "/" << c.s;
        EXPECT_EQ(o2, c.o2) << c.f << "/" << c.s;
        EXPECT_EQ(p1, c.p1) << c.f << "/" << c.s;
        EXPECT_EQ(p2, c.p2) << c.f << "/" << c.s;
    }
}
