/*
 * Checks the texts and defaults of a game rule record: the caption of a result in stones, the line
 * describing compensation or handicap, the reset to default rules and the copy. The functions
 * under test are static and take the record by pointer, null included, except for the result
 * caption, which takes a number, and set_Rule, which fills the object it is called on. The caption
 * cases run as separate parameterised tests, so a failing value is reported by its own name.
 */
#include "CCaseName.h"
#include "CTENROGameRuleInfo.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace {

struct CaptionCase
{
    float v;
    const char *want;
};

class ChineseCaption : public ::testing::TestWithParam<CaptionCase>
{ };

TEST_P(ChineseCaption, WholeAndQuarterStones)
{
    FakeLangDic dic;
    EXPECT_EQ(TTENROGameRuleInfo::get_ChineseResultCaption(GetParam().v).toStdString(), GetParam().want);
}

// The value is split into whole stones and a fraction: 3.75 gives 3, a joining text and 3/4. A
// half is worded differently and follows the unit, as in 2.5. A rest that is no quarter is
// dropped, so 12.1 reads as 12, and 0 gives an empty text. The last argument builds the test
// names, because gtest does not accept a dot in them.
INSTANTIATE_TEST_SUITE_P(Values, ChineseCaption,
                         ::testing::Values(CaptionCase{0.0f, ""}, CaptionCase{3.0f, "3<MSG_GAMEOVERCHN>"},
                                           CaptionCase{3.75f, "3<MSG_CHNRESPREOVER>3/4<MSG_GAMEOVERCHN>"},
                                           CaptionCase{0.75f, "3/4<MSG_GAMEOVERCHN>"},
                                           CaptionCase{0.5f, "<MSG_CHNRESHALF><MSG_GAMEOVERCHN>"},
                                           CaptionCase{2.5f, "2<MSG_GAMEOVERCHN><MSG_CHNRESHALF>"},
                                           CaptionCase{0.25f, "1/4<MSG_GAMEOVERCHN>"},
                                           CaptionCase{5.25f, "5<MSG_CHNRESPREOVER>1/4<MSG_GAMEOVERCHN>"},
                                           CaptionCase{12.1f, "12<MSG_GAMEOVERCHN>"}),
                         [](const auto &info) { return tenro_CaseName(QString::number(info.param.v).toStdString()); });

TEST(GameRule, YieldShowTexts)
{
    FakeLangDic dic;
    // Edition "1" writes fractions in words.
    dic.texts.insert("APP_LV", "1");
    TTENROGameRuleInfo r;
    r.game_rule = 1;
    // Under rule 1 the stored compensation is halved for display: 7 becomes 3 and a half. Under
    // rule 2, further down, 6 is shown as 6.
    r.white_yield = 7;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_WTDB> 3<MSG_GAMEOVERCHN><MSG_CHNRESHALF>");

    r.white_yield = 0;
    r.yield_count = 2;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_NODBT>");
    r.white_yield = 7; // compensation replaces the handicap text
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_WTDB> 3<MSG_GAMEOVERCHN><MSG_CHNRESHALF>");

    r.game_rule = 2;
    r.white_yield = 0;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_NODBTJPN>");
    r.white_yield = 6;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_WTDB> 6<MSG_GAMEOVERJPN>");

    // With neither handicap nor compensation set, the default for the rule is shown: 6.5 under
    // rule 2 and 3.75 under rule 1.
    r.yield_count = 0;
    r.white_yield = 0;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_BKDB> 6.5<MSG_GAMEOVERJPN>");
    r.game_rule = 1;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_BKDB> 3<MSG_CHNRESPREOVER>3/4<MSG_GAMEOVERCHN>");

    dic.texts.insert("APP_LV", "3"); // other editions write the number
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_BKDB> 3.75<MSG_GAMEOVERCHN>");
    r.white_yield = 7;
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(&r), "<FMT_WTDB> 3.5<MSG_GAMEOVERCHN>");
    EXPECT_EQ(TTENROGameRuleInfo::get_GmRuleYieldShowStr(nullptr), "");
}

TEST(GameRule, DefaultsKeepClocksAndCopyTakesAll)
{
    TTENROGameRuleInfo r;
    // These values differ from the defaults checked below, so a field that is reset can be told
    // from one that is kept.
    r.time_base = 1800;
    r.time_sec = 30;
    r.time_count = 3;
    r.stone_col = 2;
    r.req_mod = 1;
    r.perm_regt = 1;
    r.regt_count = 4;
    r.yield_count = 3;
    r.white_yield = 5;
    r.game_type = 7;
    r.game_road = 13;
    r.game_rule = 2;
    // The clocks, stone_col and req_mod stay as the caller set them, while the rule, type, board
    // size, handicap and compensation go back to their defaults.
    TTENROGameRuleInfo::set_Default_GMRule(&r);
    EXPECT_EQ(r.time_base, 1800);
    EXPECT_EQ(r.time_sec, 30);
    EXPECT_EQ(r.time_count, 3);
    EXPECT_EQ(r.stone_col, 2);
    EXPECT_EQ(r.req_mod, 1);
    EXPECT_EQ(r.game_rule, 1);
    EXPECT_EQ(r.game_type, 10);
    EXPECT_EQ(r.perm_regt, 0);
    EXPECT_EQ(r.regt_count, 0);
    EXPECT_EQ(r.yield_count, 0);
    EXPECT_EQ(r.white_yield, 0);
    EXPECT_EQ(r.game_road, 19);
    EXPECT_TRUE(r.orbit_judge);

    // This variant resets stone_col as well but also leaves the clocks alone.
    TTENROGameRuleInfo::set_Default_GMLkOnRule(&r);
    EXPECT_EQ(r.stone_col, 0);
    EXPECT_EQ(r.time_base, 1800);
    TTENROGameRuleInfo::set_Default_GMRule(nullptr); // nothing happens

    TTENROGameRuleInfo copy;
    // The copy must carry the fields that the defaults leave alone, such as time_base and req_mod,
    // along with the reset ones.
    copy.set_Rule(r);
    EXPECT_EQ(copy.time_base, 1800);
    EXPECT_EQ(copy.req_mod, 1);
    EXPECT_TRUE(copy.orbit_judge);
    EXPECT_EQ(copy.game_road, 19);
}

} // namespace
