#include "ContestFakes.h"
#include "params/CKZQXCsmCntDftTmSet.h"

#include <gtest/gtest.h>

TEST(ClockChoices, CaptionsFromTheTemplates)
{
    CntEnv env;
    env.dic.texts.insert("GAME_TMMINCAP", "%1%m");
    env.dic.texts.insert("GAME_TMHORCAP", "%1%h");
    env.dic.texts.insert("GAME_TMSNDCAP", "%1%s");
    env.dic.texts.insert("GAME_TMSCTCAP", "%1%x");
    const TKZQXCsmCntDftTmSet t;
    const std::array<QString, 12> all{"1m", "3m", "5m", "10m", "15m", "20m", "30m", "40m", "50m", "1h", "2h", "3h"};
    EXPECT_EQ(t.csmtm_all_str, all);
    EXPECT_EQ(t.csmtm_snd_str, (std::array<QString, 5>{"5s", "10s", "20s", "30s", "60s"}));
    EXPECT_EQ(t.csmtm_sct_str, (std::array<QString, 3>{"1x", "3x", "5x"}));
    EXPECT_EQ(t.csmtm_stpsnd_str,
              (std::array<QString, 11>{"0s", "1s", "3s", "5s", "10s", "15s", "20s", "30s", "45s", "60s", ""}));
}

TEST(ClockChoices, ValuesBackToPositions)
{
    struct Case
    {
        int32_t value, mainPos, stepPos;
    };
    const Case cases[] = {
        {900, 4, 0}, {1000, 0, 0}, {60, 0, 9}, {10800, 11, 0}, {0, 0, 0}, {7, 0, 0}, {45, 0, 8}, {-60, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TKZQXCsmCntDftTmSet::get_TmAllSelIdx(c.value), c.mainPos) << c.value;
        EXPECT_EQ(TKZQXCsmCntDftTmSet::get_StpAdSndSelIdx(c.value), c.stepPos) << c.value;
    }
}

TEST(ClockChoices, DefaultPositionsAndTheAlwaysAcceptingCheck)
{
    int32_t a = -1, b = -1, c = -1;
    TKZQXCsmCntDftTmSet::set_DftTmSel_GO(a, b, c);
    EXPECT_EQ(csmtm_all_val[size_t(a)], 900);
    EXPECT_EQ(csmtm_snd_val[size_t(b)], 30);
    EXPECT_EQ(csmtm_sct_val[size_t(c)], 3);
    for (auto fn : {&TKZQXCsmCntDftTmSet::set_DftTmSel_CC, &TKZQXCsmCntDftTmSet::set_DftTmSel_IC}) {
        a = b = c = -1;
        fn(a, b, c);
        EXPECT_EQ(a, 4);
        EXPECT_EQ(csmtm_stpsnd_val[size_t(b)], 3);
        EXPECT_EQ(c, 1);
    }
    a = b = -1;
    TKZQXCsmCntDftTmSet::set_DftTmSel_PD(a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 2);

    QString note = "old";
    int32_t rstp = 11, rsnd = 12;
    EXPECT_TRUE(TKZQXCsmCntDftTmSet::Is_TmSelOk(11, 9, 4, note, rstp, rsnd));
    EXPECT_TRUE(note.isEmpty());
    EXPECT_EQ(rstp, 11);
    EXPECT_EQ(rsnd, 12);
}
