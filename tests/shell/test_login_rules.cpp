#include "CKZLoginRules.h"
#include "CKZLoginSrvList.h"
#include "params/CKZQXContestDftRuleObj.h"
#include "CShellFakes.h"

#include "CTenroUtils.h"

#include <QHostAddress>
#include <gtest/gtest.h>

namespace
{
const QStringList kDic = {
    "SERVERCOUNT=5",
    "SERVERID1=1001", "SEVNAME1=Go A", "SEVRTCT1=1", "SEVADDRESS1_1=10-0-0-7", "SEVPORT1_1=7201",
    "SEVUDPPORT1_1=7202",
    "SERVERID2=2001", "SEVNAME2=Chess", "SEVRTCT2=1", "SEVADDRESS2_1=127-0-0-1", "SEVPORT2_1=7211",
    // Valid id, but no route: dropped.
    "SERVERID3=1500", "SEVNAME3=No route", "SEVRTCT3=0",
    "SERVERID4=1999", "SEVNAME4=Go B", "SEVRTCT4=2", "SEVADDRESS4_1=go.example", "SEVPORT4_1=x",
    "SEVUDPPORT4_1=7302", "SEVADDRESS4_2=10-0-0-9", "SEVPORT4_2=7401",
    "SERVERID5=01001", "SEVNAME5=Go C", "SEVRTCT5=1", "SEVADDRESS5_1=1-2-3-4", "SEVPORT5_1=1",
};
}

TEST(LoginSrvList, KeepsTheGameKindsServersWithRoutesInDictionaryOrder)
{
    const TKZLoginSrvList go = TKZLoginSrvList::from_ServDic(kDic, 0);
    ASSERT_EQ(go.count(), 3);
    EXPECT_EQ(go.Server_List[0].id, "1001");
    EXPECT_EQ(go.Server_List[1].id, "1999");
    EXPECT_EQ(go.Server_List[2].id, "01001");
    EXPECT_EQ(go.Server_Index, -1);
    const TKZSrvRoute &r = go.Server_List[0].routes[0];
    EXPECT_EQ(r.ip, "10.0.0.7");
    EXPECT_EQ(r.qport, 7201);
    EXPECT_EQ(r.udpport, 7202);
    ASSERT_EQ(go.Server_List[1].routes.size(), 2);
    EXPECT_EQ(go.Server_List[1].routes[0].ip, "go.example");
    EXPECT_EQ(go.Server_List[1].routes[0].qport, 0);   // not a number

    EXPECT_EQ(TKZLoginSrvList::from_ServDic(kDic, 1).count(), 1);
    EXPECT_EQ(TKZLoginSrvList::from_ServDic(kDic, 4).count(), 0);
    for (const char *bad : {"SERVERCOUNT=0", "SERVERCOUNT=x", "SERVERID1=1001"})
        EXPECT_EQ(TKZLoginSrvList::from_ServDic(QStringList{bad, "SERVERID1=1001", "SEVRTCT1=1"}, 0).count(), 0) << bad;
}

TEST(LoginSrvList, ChoosesTheServerOfALoginAndOfAServerFullAnswer)
{
    TKZLoginSrvList l = TKZLoginSrvList::from_ServDic(kDic, 0);
    // Text equality: "1001" is not "01001".
    EXPECT_EQ(l.find_Id("1001"), 0);
    EXPECT_EQ(l.find_Id("01001"), 2);
    EXPECT_EQ(l.get_LoginIndex("1999"), 1);
    EXPECT_EQ(l.get_LoginIndex("7777"), 0);
    EXPECT_EQ(l.get_NowSrvInfo(), nullptr);

    // Not listed: the next one, after the last the first.
    const struct { int cur; const char *id; int want; } cases[] = {
        {0, "9999", 1}, {1, "9999", 2}, {2, "9999", 0}, {-1, "9999", 0}, {2, "1999", 1}, {0, "1001", 0}};
    for (const auto &c : cases) {
        l.Server_Index = c.cur;
        EXPECT_EQ(l.get_NextIndex(c.id), c.want) << c.cur << " " << c.id;
    }
    l.Server_Index = 1;
    ASSERT_NE(l.get_NowRoute(), nullptr);
    EXPECT_EQ(l.get_NowRoute()->ip, "go.example");
    l.Server_Index = 3;
    EXPECT_EQ(l.get_NowRoute(), nullptr);
    EXPECT_EQ(TKZLoginSrvList().get_NextIndex("1"), -1);
    EXPECT_EQ(TKZLoginSrvList().get_LoginIndex("1"), -1);
}

TEST(LoginRules, ResultCodesAndTheirTexts)
{
    const struct { int rst; TKZLoginRstAct act; } acts[] = {
        {0, TKZLoginRstAct::FirstOk}, {3011, TKZLoginRstAct::NextSrv}, {3004, TKZLoginRstAct::RgsIf1},
        {3012, TKZLoginRstAct::RgsIf2}, {3006, TKZLoginRstAct::ChatBan}, {3007, TKZLoginRstAct::Kicked},
        {3002, TKZLoginRstAct::Refused}, {-1, TKZLoginRstAct::Refused}, {1, TKZLoginRstAct::Refused}};
    for (const auto &a : acts)
        EXPECT_EQ(CKZLoginRules::get_LoginRstAct(a.rst), a.act) << a.rst;

    TFakeLangDic dic;
    dic.texts = {{"MSG_TICKOFF_SHOW", "off for %1%"}, {"ERR_UNPWD", "bad password"}};
    EXPECT_EQ(CKZLoginRules::get_LoginFailText(&dic, 3007, 120), "off for " + TTenroUtils::get_TimeShowStr(120));
    EXPECT_EQ(CKZLoginRules::get_LoginFailText(&dic, 3002, 0), "bad password");
    // An unlisted refusal still says something.
    EXPECT_FALSE(CKZLoginRules::get_LoginFailText(&dic, 4242, 0).isEmpty());
    EXPECT_TRUE(CKZLoginRules::get_LoginFailText(&dic, 4242, 0).contains("4242"));
}

TEST(LoginRules, VoiceDatagramsOnlyFromTheServerAndOfVoiceSize)
{
    const QHostAddress srv("127.0.0.1");
    const struct { const char *from; qsizetype size; bool ok; } cases[] = {
        {"127.0.0.1", 100, true},  {"127.0.0.1", 99, false},  {"127.0.0.1", 1024, true},
        {"127.0.0.1", 1025, false}, {"127.0.0.2", 100, false}, {"::ffff:127.0.0.1", 500, true},
        {"10.0.0.1", 500, false}};
    for (const auto &c : cases)
        EXPECT_EQ(CKZLoginRules::is_UdpVoiceAccepted(QHostAddress(c.from), srv, c.size), c.ok) << c.from << " " << c.size;
    // No server known yet: nothing is taken.
    EXPECT_FALSE(CKZLoginRules::is_UdpVoiceAccepted(srv, QHostAddress(), 500));
}

TEST(LoginRules, RewardRoomCountdownFromFifteenTicksSixteenTimes)
{
    int32_t ct = 15;
    int ticks = 0;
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
    const TKZQXContestDftRuleObj t(QStringList{"pmt_nmsdht=1000", "PMT_NMRCHT = 2000", "pmt_etipt=x", "garbage",
                                               "=5", "pstmtscr_4_0=12000", "PMT_FTMRWD=2000"});
    EXPECT_EQ(t.pmt_nmsdht(), 1000);
    EXPECT_EQ(t.pmt_nmrcht(), 480000);
    EXPECT_EQ(t.Vals.pmt_ftmrwd, 2000);
    EXPECT_EQ(t.Vals.pmt_etipt, 15);   // not a number: the default stays
    EXPECT_EQ(t.pstmtscr_range()[3].low, 12000);
    EXPECT_EQ(t.pstmtscr_range()[3].high, 99999);
}
