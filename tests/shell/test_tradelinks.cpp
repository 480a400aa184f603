// The shell's links from the general handler to the mail model, the props manager and the
// own balances.
#include "CKZShellTradeLinks.h"
#include "IHallLookup.h"

#include "CKZGnrlTrsBean.h"
#include "CKZUsMailMng.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"
#include "IPropsHost.h"

#include <gtest/gtest.h>

namespace {
struct TMsgHost : IPropsHost
{
    QStringList shown;
    void main_ShowMsg(const QString &text, int32_t) override { shown << text; }
};

class TradeLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = gnrlTargets();
        gnrlTargets() = TKZGnrlTargets();
        prevUser = tenroCtx().USER_INFO;
        me.user_id = "10001";
        tenroCtx().USER_INFO = &me;
        links = std::make_unique<TKZShellTradeLinks>(nullptr, &mailp, &propsp);
    }
    void TearDown() override
    {
        links.reset();
        gnrlTargets() = saved;
        tenroCtx().USER_INFO = prevUser;
    }
    FakeLangDic dic;
    TKZGnrlTargets saved;
    TTenroUserInfo me;
    TTenroUserInfo *prevUser = nullptr;
    TKZUsMailMng *mailp = nullptr;
    TQXPropsTMnger *propsp = nullptr;
    std::unique_ptr<TKZShellTradeLinks> links;
};
} // namespace

// The links take only the targets nobody holds and give them back.
TEST_F(TradeLinks, TakesFreeTargetsOnly)
{
    EXPECT_EQ(gnrlTargets().mail_relay, links.get());
    EXPECT_EQ(gnrlTargets().props_relay, links.get());
    EXPECT_EQ(gnrlTargets().money_relay, links.get());
    EXPECT_EQ(gnrlTargets().frame_hall, nullptr); // the hall tab's own
    links.reset();
    EXPECT_EQ(gnrlTargets().mail_relay, nullptr);
}

// A purchase's props got and props sent along reach the manager in its own order.
TEST_F(TradeLinks, PurchaseListsKeepTheirMeaning)
{
    dic.texts["STS_MSG_GETCTCP"] = "got%1%";
    dic.texts["STS_MSG_SYSSDCP"] = "sent%1%";
    TMsgHost host;
    TQXPropsTMnger props(QString(), &host);
    propsp = &props;
    // money ids name themselves without a catalogue: gold got, copper sent along
    const TQXPropsCtList got{{1, 25}}, sent{{3, 7}};
    gnrlTargets().props_relay->dNet_Rec_BuyStsWGold(1, "30", &got, &sent);
    ASSERT_EQ(host.shown.size(), 1);
    const QString msg = host.shown.first();
    const qsizetype g = msg.indexOf("got"), s = msg.indexOf("sent");
    ASSERT_GE(g, 0);
    ASSERT_GT(s, g);
    EXPECT_TRUE(msg.mid(g, s - g).contains("25 <MNY_GOLD>")) << msg.toStdString();
    EXPECT_TRUE(msg.mid(s).contains("7 <MNY_COPPER>")) << msg.toStdString();
    propsp = nullptr;
}

// Money replies set the own balances: silver as silver, 0 as a balance; a text that is no
// 64-bit number (beyond 64 bits, junk) leaves the balance held; another user's holdings change
// nothing.
TEST_F(TradeLinks, MoneyRepliesSetTheOwnBalances)
{
    me.omny_gold = 9, me.omny_silv = 9, me.omny_copp = 9, me.omny_dmd = 4;
    IMoneyRelay *m = gnrlTargets().money_relay;
    m->dts_QXMny_RspUserHold("10002", TKZMnyBalances{"1", "2", "3"});
    EXPECT_EQ(me.omny_gold, 9);
    m->dts_QXMny_RspUserHold("10001", TKZMnyBalances{"100", "0", "x"});
    EXPECT_EQ(me.omny_gold, 100);
    EXPECT_EQ(me.omny_silv, 0);
    EXPECT_EQ(me.omny_copp, 9);
    m->dts_QXMny_RspUserHold("10001", TKZMnyBalances{"99999999999999999999", "-1", "9223372036854775807"});
    EXPECT_EQ(me.omny_gold, 100);
    EXPECT_EQ(me.omny_silv, -1);
    EXPECT_EQ(me.omny_copp, INT64_MAX);
    EXPECT_EQ(me.omny_dmd, 4);
    m->dts_QXMny_RspRecMny("10002", 2, "5", TKZMnyBalances{"100", "5", "0"}, "0");
    EXPECT_EQ(me.omny_silv, 5);
    m->dts_QXMny_RspRmidToBet(12, 1, 1, "50", TKZMnyBalances{"1", "1", "1"}, 12003);
    EXPECT_EQ(me.omny_gold, 100);
}

namespace {
// A hall that knows one blocked user and one online user.
class TBlockHall : public IHallLookup
{
public:
    void user_Add(int, const TTenroUserInfo &, bool) override { }
    void user_Add(int, const TTenroUserListManager &) override { }
    void user_Delete(int, const QString &) override { }
    bool user_IsInPS(const QString &userid) const override { return userid == QLatin1String("10003"); }
    void roomAll_Add(const TTenroRoomInfo &, bool) override { }
    void roomAll_Add(const TTenroRoomListManager &) override { }
    void roomAll_Delete(int) override { }
    const TTenroRoomInfo *get_RoomInfo_InAll(int) const override { return nullptr; }
    void usnote_UpdUsCt(int, int, bool) override { }
    void dShowMngDlg_Rst(int, int, const QString &, const QString &, int) override { }
    void add_HallInfo(const QString &, bool) override { }
    void rec_UsScmDgm(const TKZHanvoSmcDgm &) override { }
    void doSetBtnEnb_SrchUser(bool) override { }
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) const override
    {
        return usid == online.user_id ? &online : nullptr;
    }
    TTenroUserInfo online;
};
} // namespace

// Mail from a blocked user is deleted at once: who is blocked or online is asked of the hall tab.
TEST_F(TradeLinks, BlockedAndOnlineFromTheHall)
{
    EXPECT_FALSE(links->get_UserInfo_InPS("10003")); // no hall: nobody is known
    TBlockHall hall;
    hall.online.user_id = "10002";
    gnrlTargets().frame_hall = &hall;
    EXPECT_TRUE(links->get_UserInfo_InPS("10003"));
    EXPECT_FALSE(links->get_UserInfo_InPS("10002"));
    EXPECT_TRUE(links->get_UserInfo_InAll("10002"));
    EXPECT_FALSE(links->get_UserInfo_InAll("10003"));
    gnrlTargets().frame_hall = nullptr;
}
