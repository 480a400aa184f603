/*
 * Checks the login decisions and the shell's parameter table as plain calls on values, with no
 * window, socket or event loop. A login result code is first mapped to an action; for a refusal,
 * the same code then picks a text from the language dictionary, which a fake replaces here. The
 * parameter table starts from built-in defaults and lets a list of name=value strings override
 * them one by one. Each test builds its own data, so the tests can run in any order.
 */
#include "CKZLoginRules.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CShellFakes.h"

#include "CTenroUtils.h"

#include <QHostAddress>
#include <gtest/gtest.h>

TEST(LoginRules, ResultCodesAndTheirTexts)
{
    const struct
    {
        int rst;
        // Only 0 counts as a first success: -1 and 1 stand for codes outside the known set and
        // must end up as Refused.
        TKZLoginRstAct act;
    } acts[] = {{0, TKZLoginRstAct::FirstOk},    {3011, TKZLoginRstAct::NextSrv}, {3004, TKZLoginRstAct::RgsIf1},
                {3012, TKZLoginRstAct::RgsIf2},  {3006, TKZLoginRstAct::ChatBan}, {3007, TKZLoginRstAct::Kicked},
                {3002, TKZLoginRstAct::Refused}, {-1, TKZLoginRstAct::Refused},   {1, TKZLoginRstAct::Refused}};
    for (const auto &a : acts)
        EXPECT_EQ(CKZLoginRules::get_LoginRstAct(a.rst), a.act) << a.rst;

    FakeLangDic dic;
    dic.texts = {{"MSG_TICKOFF_SHOW", "off for %1%"}, {"ERR_UNPWD", "bad password"}, {"ERR_LOGINED", "in use"}};
    EXPECT_EQ(CKZLoginRules::get_LoginFailText(&dic, 3001, 0), "in use");
    // The last argument matters for texts with a %1% mark: 120 is formatted as a time and put in
    // its place.
    EXPECT_EQ(CKZLoginRules::get_LoginFailText(&dic, 3007, 120), "off for " + TTenroUtils::get_TimeShowStr(120));
    EXPECT_EQ(CKZLoginRules::get_LoginFailText(&dic, 3002, 0), "bad password");
    // An unlisted refusal still says something.
    EXPECT_FALSE(CKZLoginRules::get_LoginFailText(&dic, 4242, 0).isEmpty());
    EXPECT_TRUE(CKZLoginRules::get_LoginFailText(&dic, 4242, 0).contains("4242"));
}

TEST(LoginRules, VoiceDatagramsOnlyFromTheServerAndOfVoiceSize)
{
    const QHostAddress srv("127.0.0.1");
    const struct
    {
        const char *from;
        qsizetype size;
        bool ok;
    } cases[] = {{"127.0.0.1", 100, true},   {"127.0.0.1", 99, false},  {"127.0.0.1", 1024, true},
                 {"127.0.0.1", 1025, false}, {"127.0.0.2", 100, false}, {"::ffff:127.0.0.1", 500, true},
                 {"10.0.0.1", 500, false}};
    for (const auto &c : cases)
        EXPECT_EQ(CKZLoginRules::is_UdpVoiceAccepted(QHostAddress(c.from), srv, c.size), c.ok)
            << c.from << " " << c.size;
    // No server known yet: nothing is taken.
    EXPECT_FALSE(CKZLoginRules::is_UdpVoiceAccepted(srv, QHostAddress(), 500));
}

TEST(LoginRules, RewardRoomCountdownFromFifteenTicksSixteenTimes)
{
    int32_t ct = 15;
    int ticks = 0;
    // The step changes ct in place. The step from 0 to -1 still returns true, so 15 gives 16
    // ticks; at -1 it returns false and leaves ct alone, so further calls do no harm.
    while (CKZLoginRules::step_RwdRmDwCt(ct))
        ++ticks;
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(ct, -1);
    EXPECT_FALSE(CKZLoginRules::step_RwdRmDwCt(ct));
    EXPECT_EQ(ct, -1);
}

TEST(ShellParamTable, DefaultsAndListValues)
{
    const TKZQXContestDftRuleObj dft;
    EXPECT_EQ(dft.pmt_nmsdht(), 120000);
    EXPECT_EQ(dft.pmt_nmrcht(), 480000);
    EXPECT_EQ(dft.Vals.pmt_ftmrwd, 3660000);
    EXPECT_EQ(dft.Vals.pmt_etipt, 15);
    EXPECT_EQ(dft.mnyfe_copp_max_str(), "1,000,000,000");
    EXPECT_EQ(dft.gctscr_range()[2].high, 50000);

    // Names are taken as they stand: "PMT_NMRCHT " with its blank names nothing.
    const TKZQXContestDftRuleObj t(QStringList{"pmt_nmsdht=1000", "PMT_NMRCHT = 2000", "pmt_etipt=x", "garbage", "=5",
                                               "pstmtscr_4_0=12000", "PMT_FTMRWD=2000"});
    // Names match in either case: this one was given in lower case, PMT_FTMRWD in upper case.
    EXPECT_EQ(t.pmt_nmsdht(), 1000);
    EXPECT_EQ(t.pmt_nmrcht(), 480000);
    EXPECT_EQ(t.Vals.pmt_ftmrwd, 2000);
    EXPECT_EQ(t.Vals.pmt_etipt, 15); // not a number: the default stays
    // In pstmtscr_4_0 the 4 counts from one, so it reaches index 3, and the 0 selects the low end;
    // the high end was not given and stays at 99999.
    EXPECT_EQ(t.pstmtscr_range()[3].low, 12000);
    EXPECT_EQ(t.pstmtscr_range()[3].high, 99999);
}
