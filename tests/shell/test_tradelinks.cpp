// The shell's links from the general handler to the mail model and the hall.
#include "CKZShellTradeLinks.h"
#include "IHallLookup.h"

#include "CKZGnrlTrsBean.h"
#include "CKZUsMailMng.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace {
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
        links = std::make_unique<TKZShellTradeLinks>(nullptr);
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
    std::unique_ptr<TKZShellTradeLinks> links;
};
} // namespace

// The links take only the targets nobody holds and give them back.
TEST_F(TradeLinks, TakesFreeTargetsOnly)
{
    EXPECT_EQ(gnrlTargets().mail_relay, links.get());
    EXPECT_EQ(gnrlTargets().trade_wnd, links.get());
    EXPECT_EQ(gnrlTargets().props_relay, nullptr); // the wallet desk's
    EXPECT_EQ(gnrlTargets().money_relay, nullptr);
    EXPECT_EQ(gnrlTargets().frame_hall, nullptr); // the hall tab's own
    links.reset();
    EXPECT_EQ(gnrlTargets().mail_relay, nullptr);
}

namespace {
// A hall that knows one blocked user and one online user.
class TBlockHall : public IHallLookup
{
public:
    void user_updprops(const QList<TTenroUserPropUpd> &) override { }
    void roomall_updprops(const QList<TTenroRoomPropUpd> &) override { }
    void dRec_GmApplyAnswer(bool) override { }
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
