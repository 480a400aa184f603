// The wallet and shop desk of the real main window: the requests of the wallet and the props,
// the props and money replies as the wallet shows them, the entertainment notices' lines and
// the reward notice the dialog bases open.
#include "CShellFormEnv.h"
#include "CQXMWalletDesk.h"

#include "CDlgSelfMnyBox.h"
#include "CDlgSysRdRwdIf.h"
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZShellDlgCreator.h"
#include "CQXBetToolsDef.h"
#include "CQXPropsTMnger.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IWalletRoomHost.h"

#include <QLabel>
#include <gtest/gtest.h>

using shellenv::TLoadedForm;

namespace {
class WalletDesk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        ASSERT_TRUE(f().wallet_Desk());
        f().Is_SelfShowWnd = true;
        f().show();
        rec = std::make_unique<TFrameRecWnd>();
    }
    void TearDown() override { rec.reset(); }
    TQXMForm &f() { return *env.form; }
    TQXMWalletDesk &desk() { return *f().wallet_Desk(); }
    TTenroUserInfo &me() { return *f().USER_INFO; }
    QStringList sent()
    {
        QStringList t = rec->frame_Texts();
        rec->m_Frames.clear();
        return t;
    }
    QString lastBox() const { return env.asks.isEmpty() ? QString() : env.asks.last().text; }

    TLoadedForm env;
    std::unique_ptr<TFrameRecWnd> rec;
};
} // namespace

// The desk is the handler's props and money target and the rooms' host; the props manager
// asks it.
TEST_F(WalletDesk, TakesThePropsAndMoneyReplies)
{
    EXPECT_EQ(gnrlTargets().props_relay, &desk());
    EXPECT_EQ(gnrlTargets().money_relay, &desk());
    EXPECT_EQ(walletRoomHost(), &desk());
    ASSERT_TRUE(f().Props_Dic);
    EXPECT_FALSE(desk().wallet_Exists());
    // The props list enables the shop button (the hall around it is locked until the login).
    TKZImgGdiBitBtn *shop = f().m_Tools.btn(5);
    shop->set_S_Enabled(false);
    f().Props_Dic->doNet_Rec_SysPropsLst(1, nullptr, nullptr);
    EXPECT_TRUE(shop->isEnabledTo(shop->parentWidget()));
}

// The wallet's trades, the lock props and the gift to a club go out as their requests.
TEST_F(WalletDesk, RequestsOfTheWalletAndTheProps)
{
    const TQXPropsCtList pairs{{1001, 2}, {2001, 1}};
    desk().send_BuyStsWGold(1, pairs);
    desk().send_ChgStsWDmd(1, pairs);
    desk().send_RcyStsWCop(1, pairs);
    desk().send_BuyStsWGold(1, {}); // an empty cart sends nothing
    desk().send_StsLck(1, 2001);
    desk().send_MnyToGroup(3, "5000", 2, 7, QStringLiteral("hi"));
    EXPECT_EQ(sent(),
              (QStringList{"0/3202 [1,[[1001,2],[2001,1]]]", "0/3205 [1,[[1001,2],[2001,1]]]",
                           "0/3208 [1,[[1001,2],[2001,1]]]", "0/3212 [1,2001]", "0/2240 [3,\"5000\",\"hi\",7,2]"}));
}

// A purchase's props got and props sent along reach the manager in its own order; money in
// them changes the balances; the visible wallet drops its cart's wait and shows the message.
TEST_F(WalletDesk, PurchaseListsKeepTheirMeaning)
{
    me().omny_gold = 100, me().omny_copp = 10;
    const TQXPropsCtList got{{1, 25}}, sendAlong{{3, 7}};
    gnrlTargets().props_relay->dNet_Rec_BuyStsWGold(1, "30", &got, &sendAlong);
    const QString msg = lastBox();
    const QString gotText = TTenroUtils::fill_Pmt(tenroText("STS_MSG_GETCTCP"), 1,
                                                  QStringLiteral(" 『  ") + CQXBetToolsDef::get_PropsCtListStr(&got)
                                                      + QStringLiteral(" 』 "));
    const QString sentText = TTenroUtils::fill_Pmt(
        tenroText("STS_MSG_SYSSDCP"), 1,
        QStringLiteral(" 【  ") + CQXBetToolsDef::get_PropsCtListStr(&sendAlong) + QStringLiteral(" 】 "));
    ASSERT_GE(msg.indexOf(gotText), 0) << msg.toStdString();
    EXPECT_GT(msg.indexOf(sentText), msg.indexOf(gotText)) << msg.toStdString();
    EXPECT_EQ(me().omny_gold, 125);
    EXPECT_EQ(me().omny_copp, 17);
}

// A refused trade takes the wallet's wait panel away and says why in the wallet.
TEST_F(WalletDesk, RefusalEndsTheWalletsWait)
{
    desk().show_WalletBox();
    TDlgSelfMnyBox *box = desk().wallet_Box();
    ASSERT_TRUE(box && box->isVisible());
    for (auto refuse : {&IPropsRelay::dNet_Rec_BuyStsWGold_Err, &IPropsRelay::dNet_Rec_ChgStsWDmd_Err,
                        &IPropsRelay::dNet_Rec_RcyStsWCop_Err}) {
        box->doShow_SysWaitIf(true);
        const qsizetype asked = env.asks.size();
        (gnrlTargets().props_relay->*refuse)(1, 19003);
        EXPECT_FALSE(box->is_Waiting());
        ASSERT_EQ(env.asks.size(), asked + 1);
        EXPECT_TRUE(lastBox().contains(tenroText("ERR_CSCT_19003")));
    }
    // A recycle reply with nothing recycled is a failure as well.
    box->doShow_SysWaitIf(true);
    gnrlTargets().props_relay->dNet_Rec_RcyStsWCop(1, "30", nullptr);
    EXPECT_FALSE(box->is_Waiting());
    EXPECT_EQ(lastBox(), tenroText("STS_FDTLOSE"));
}

// Money replies set the own balances: silver as silver; 0, a negative amount or a text that is
// no 64-bit number (beyond 64 bits, junk) leaves the balance held; another user's holdings
// change nothing. The visible wallet shows them.
TEST_F(WalletDesk, MoneyRepliesSetTheOwnBalances)
{
    me().omny_gold = 9, me().omny_silv = 9, me().omny_copp = 9, me().omny_dmd = 4;
    desk().show_WalletBox();
    IMoneyRelay *m = gnrlTargets().money_relay;
    m->dts_QXMny_RspUserHold("someone", TKZMnyBalances{"1", "2", "3"});
    EXPECT_EQ(me().omny_gold, 9);
    m->dts_QXMny_RspUserHold(me().user_id, TKZMnyBalances{"1000", "0", "x"});
    EXPECT_EQ(me().omny_gold, 1000);
    EXPECT_EQ(me().omny_silv, 9);
    EXPECT_EQ(me().omny_copp, 9);
    EXPECT_EQ(desk().wallet_Box()->Lbl_SfOw_Gold->text(), "1,000");
    m->dts_QXMny_RspUserHold(me().user_id, TKZMnyBalances{"99999999999999999999", "-1", "9223372036854775807"});
    EXPECT_EQ(me().omny_gold, 1000);
    EXPECT_EQ(me().omny_silv, 9);
    EXPECT_EQ(me().omny_copp, INT64_MAX);
    EXPECT_EQ(me().omny_dmd, 4);
    m->dts_QXMny_RspRecMny("someone", 2, "5", TKZMnyBalances{"100", "5", "0"}, "0");
    EXPECT_EQ(me().omny_silv, 5);
    m->dts_QXMny_RspRmidToBet(12, 1, 1, "50", TKZMnyBalances{"1", "1", "1"}, 12003);
    EXPECT_EQ(me().omny_gold, 100);
    // A room's bet totals change nothing.
    const qsizetype asked = env.asks.size();
    m->dts_QXMny_RspRmBetInfo(12, 1, 3, "500", "200");
    m->dts_QXMny_RspRmidBtClrInfo(12, 1, 3, "500", "200", "0", "0");
    EXPECT_EQ(env.asks.size(), asked);
}

// The entertainment notices' lines come from the trade target: the room link, the escaped text,
// the reward's amounts.
TEST_F(WalletDesk, EntertainmentNoticeLines)
{
    IGnrlTradeMainWnd *w = gnrlTargets().trade_wnd;
    ASSERT_TRUE(w);
    const QString open = w->get_RwdRmOpenWebMsg(6, QStringLiteral("a<b"));
    EXPECT_TRUE(open.contains(QStringLiteral("class=\"rwdacol\" onclick=set_cmrm(\"6\")>"))) << open.toStdString();
    EXPECT_TRUE(open.contains(QStringLiteral("a&lt;b"))) << open.toStdString();
    const QString lot = w->get_LotRmResultWebMsg(5, QStringLiteral("x"));
    EXPECT_TRUE(lot.contains(QStringLiteral("<a class=\"lotacol\" onclick=set_cmrm(\"5\")>x"))) << lot.toStdString();
    const QString rwd = w->get_NmGmRwdWebMsg(5, 1, 1200, 0);
    EXPECT_TRUE(rwd.contains(QStringLiteral("1,200"))) << rwd.toStdString();
    EXPECT_FALSE(rwd.contains(QStringLiteral(" , ")));
    EXPECT_TRUE(w->get_NmGmRwdWebMsg(5, 1, 0, 0).isEmpty());
}

// The dialog bases' picture notice is the reward notice, filled as asked.
TEST_F(WalletDesk, DialogCreatorMakesTheRewardNotice)
{
    TKZShellDlgCreator c;
    std::unique_ptr<QDialog> d(c.crt_SysRdRwdIf(QStringLiteral("T"), QImage(), QStringLiteral("text"), 5));
    auto *n = qobject_cast<TDlgSysRdRwdIf *>(d.get());
    ASSERT_TRUE(n);
    EXPECT_EQ(n->SLabel_Info->text(), QStringLiteral("text"));
    EXPECT_EQ(n->Show_Time, 5);
}
