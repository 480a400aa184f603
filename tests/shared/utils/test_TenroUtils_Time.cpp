/*
 * Checks durations, clock texts, date stamps and the caption of a Chinese result. Dates and times
 * are passed in as fixed values where the exact text is compared, so those results do not depend
 * on the day of the run. Captions come from a FakeLangDic filled before the call.
 */
#include "CTenroUtils.h"
#include "FakeLangDic.h"
#include <gtest/gtest.h>
#include <limits>

TEST(TenroUtilsTime, DurationCaptionSwitchesUnitAtEachBoundary)
{
    FakeLangDic d;
    d.texts = {
        {"GAME_TMSNDCAP", "%1%s"}, {"GAME_TMMINCAP", "%1%m"}, {"GAME_TMHORCAP", "%1%h"}, {"MNGS_OPETIME_DAY", "%1%d"}};
    // Each boundary is tested from both sides. The number is cut, not rounded: 86399 seconds is
    // 23h and 200000 is 2d.
    const struct
    {
        int t;
        const char *want;
    } cases[] = {
        {-1, ""},     {0, "0s"},      {59, "59s"},   {60, "1m"},     {3599, "59m"},
        {3600, "1h"}, {86399, "23h"}, {86400, "1d"}, {200000, "2d"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_TimeShowStr(c.t), QString::fromUtf8(c.want)) << c.t;
}

TEST(TenroUtilsTime, ClockTexts)
{
    EXPECT_EQ(TTenroUtils::get_TimeStringShow(3661), "01:01:01");
    // Hours are not wrapped into days and may take three digits.
    EXPECT_EQ(TTenroUtils::get_TimeStringShow(360000), "100:00:00");
    EXPECT_EQ(TTenroUtils::get_TimeStringShow(59), "00:00:59");
    EXPECT_EQ(TTenroUtils::get_TimeStringShow(0), "0");
    EXPECT_EQ(TTenroUtils::get_TimeStringShow(-5), "0");
    EXPECT_EQ(TTenroUtils::get_TimeMidSecStringShow(300), "05 : 00");
    // Only minutes and seconds are shown, so the full hour in 3661 disappears.
    EXPECT_EQ(TTenroUtils::get_TimeMidSecStringShow(3661), "01 : 01");
    EXPECT_EQ(TTenroUtils::get_TimeMidSecStringShow(0), "0");
}

TEST(TenroUtilsTime, ParsesClockTextOrGivesMinusOne)
{
    // The text must be eight characters with two digits in each field, and minutes and seconds
    // below 60. Any character may separate the fields, as 00x00y07 shows. Signs are refused
    // although the last two texts have the right length.
    const struct
    {
        const char *text;
        int want;
    } cases[] = {
        {"01:02:03", 3723}, {"99:59:59", 99 * 3600 + 59 * 60 + 59},
        {"00x00y07", 7},    {"1:02:03", -1},
        {"01:60:00", -1},   {"01:00:60", -1},
        {"", -1},           {"001:02:03", -1},
        {"aa:00:00", -1},   {"00:-1:00", -1},
        {"+1:00:00", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_TimeStringToIntVal(QString::fromUtf8(c.text)), c.want) << c.text;
}

TEST(TenroUtilsTime, DateTexts)
{
    EXPECT_EQ(TTenroUtils::get_SysNowDate(QDate(2026, 3, 7)), "2026-03-07");
    // The month has no leading zero here, unlike in the full date.
    EXPECT_EQ(TTenroUtils::get_SysYearAndMonthStr(QDate(2026, 3, 7)), "2026-3");
    EXPECT_EQ(TTenroUtils::get_NowTimeString(QTime(7, 5, 9)), "07:05");
    // The stamps are the program's whatever the desktop's locale (the tests run under C): they
    // name and date saved records.
    const QDateTime at(QDate(2026, 12, 14), QTime(23, 57, 35));
    EXPECT_EQ(TTenroUtils::get_NowDatetimeString(at), "2026-12-14 23:57:35");
    EXPECT_EQ(TTenroUtils::get_LocalDatetimeString(at), "20261214 23:57:35");
    EXPECT_EQ(TTenroUtils::trimDtStr("2026-03-07 14:05:09"), "20260307140509");
    // Today's date is unknown to the test, so only the length is checked.
    EXPECT_EQ(TTenroUtils::get_SysNowDate().size(), 10);
    const int r = TTenroUtils::get_RandomInt();
    EXPECT_TRUE(r == 0 || r == 1);
}

TEST(TenroUtilsTime, ChineseResultCaption)
{
    FakeLangDic d;
    d.texts = {{"MSG_GAMEOVERCHN", "Z"}, {"MSG_CHNRESPREOVER", "+"}, {"MSG_CHNRESHALF", "H"}};
    // Quarters are exact in a float, so the fractions can be matched directly. A half alone comes
    // before the unit, but after it when a whole number leads: HZ and 6ZH. Zero, NaN and a value
    // too large for an integer give an empty text.
    const struct
    {
        float m;
        const char *want;
    } cases[] = {
        {0.0f, ""},       {5.0f, "5Z"},
        {0.25f, "1/4Z"},  {2.25f, "2+1/4Z"},
        {0.5f, "HZ"},     {6.5f, "6ZH"},
        {0.75f, "3/4Z"},  {3.75f, "3+3/4Z"},
        {361.0f, "361Z"}, {std::numeric_limits<float>::quiet_NaN(), ""},
        {1e30f, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_ChineseResultCaption(c.m), QString::fromUtf8(c.want)) << c.m;
}
