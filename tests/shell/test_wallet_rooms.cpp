// The wallet desk's betting dialog, entertainment rooms and face and nickname props dialogs.
#include "CShellFormEnv.h"
#include "CQXMWalletDesk.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CDlgRmBetIfAll.h"
#include "CDlgStsChgNick.h"
#include "CDlgStsChgSysFace.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmNetBoc.h"
#include "CFrameHall.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZGnrlTrsBean.h"
#include "CQXMPDDesk.h"
#include "CKZQXRmBetClrInfo.h"
#include "CPexaRoomFactory.h"
#include "CQXMDlgMnger.h"
#include "CTenroContext.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"
#include "IWalletRoomHost.h"

#include <QStackedWidget>
#include <gtest/gtest.h>

using shellenv::TLoadedForm;

namespace {

// The frames of the three kinds as the program's own factory makes them.
void use_RealRooms(TLoadedForm &env)
{
    // The maker reads env.form only when a room is made, so it can be installed before load() has
    // created the window. The factory is a temporary that lives for one call.
    env.factory.maker = [&env](TRoomKind kind, QWidget *parent) -> TTenroFrameInterface * {
        TPexaRoomFactory real(env.form.get());
        return real.crt_RoomFrame(kind, parent);
    };
}

} // namespace

// Asks the factory directly, with no hall and no tabs. The parent widget is declared last, so it
// is destroyed before the window that the factory was given.
TEST(WalletRooms, FactoryMakesTheThreeRoomKinds)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TPexaRoomFactory real(env.form.get());
    QWidget parent;
    // These are the numbers the frames report for themselves. They are not the room_type values
    // the hall list carries, which are 21 and 22 for the first two kinds in the next test.
    const std::pair<TRoomKind, int> kinds[] = {
        {TRoomKind::Lottery, 100}, {TRoomKind::Reward, 101}, {TRoomKind::NetBoc, 102}};
    for (const auto &[kind, type] : kinds) {
        TTenroFrameInterface *f = real.crt_RoomFrame(kind, &parent);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->get_RoomType(), type);
    }
    EXPECT_TRUE(walletRoomHost());
}

TEST(WalletRooms, EntryNoticesOpenTabs)
{
    TLoadedForm env;
    // Must come before the rooms open, because the dynamic_casts below need the program's own
    // frame classes.
    use_RealRooms(env);
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    ASSERT_TRUE(f.wallet_Desk());
    TQXMWalletDesk &d = *f.wallet_Desk();
    f.crt_FrameHall();
    ASSERT_TRUE(f.frame_hall);
    // Counted after the hall is made, so a tab that the hall itself brings belongs to the base and
    // not to the rooms.
    const int tabs = f.PageControl_Main->count();
    // Only a room the hall lists opens.
    d.open_LotteryRm(5, 3, true, 1, 60, {}, {}, {});
    d.open_RewardRm(6, 2, 10, 10, {}, {});
    EXPECT_EQ(f.PageControl_Main->count(), tabs);
    // Room 5 is listed with type 21 and room 6 with type 22. Nothing else changes before the same
    // two calls are repeated, so the listing alone explains the new tabs.
    for (int rm : {5, 6}) {
        TTenroRoomInfo r;
        r.room_num = rm;
        r.room_type = rm == 5 ? 21 : 22;
        f.frame_hall->roomAll_Add(r, false);
    }
    d.open_LotteryRm(5, 3, true, 1, 60, {}, {}, {});
    d.open_RewardRm(6, 2, 10, 10, {}, {});
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 2);
    // The lottery's tab picture is 8, the reward room's 9.
    EXPECT_EQ(f.PageControl_Main->tabBar()->tabData(tabs).toInt(), 8);
    EXPECT_EQ(f.PageControl_Main->tabBar()->tabData(tabs + 1).toInt(), 9);
    // This pointer is kept for the second entry. If loty_turn goes from 3 to 4 through it, the
    // open frame was updated and not replaced by a new one.
    auto *lot = dynamic_cast<TFmEntLottery2 *>(f.m_Tabs.frame(5));
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->loty_turn, 3);
    EXPECT_TRUE(dynamic_cast<TFmEntRndReward *>(f.m_Tabs.frame(6)));
    // A second entry reuses the tab.
    d.open_LotteryRm(5, 4, true, 1, 60, {}, {}, {});
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 2);
    EXPECT_EQ(lot->loty_turn, 4);
    // The server's removal of a room closes its tab.
    ASSERT_TRUE(f.GnrlTrs_Bean);
    // Only room 6 goes: the count falls from tabs + 2 to tabs + 1, and the lottery room keeps its
    // tab.
    f.GnrlTrs_Bean->dRec_RewardRmDel(6);
    EXPECT_FALSE(f.m_Tabs.frame(6));
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 1);

    // A web-broadcast room opens only when the hall lists it.
    d.open_NetBocRm(8, 0, QStringLiteral("javascript:x"), QStringLiteral("m"), QStringLiteral("ROOM_NBCPGO"), 0);
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 1);
    // The call is repeated below with the same arguments, so the hall list decides the opening and
    // not the address. The fourth argument ends up in rm_msg.
    TTenroRoomInfo r;
    r.room_num = 8;
    r.room_type = 1;
    f.frame_hall->roomAll_Add(r, false);
    d.open_NetBocRm(8, 0, QStringLiteral("javascript:x"), QStringLiteral("m"), QStringLiteral("ROOM_NBCPGO"), 0);
    EXPECT_EQ(f.PageControl_Main->count(), tabs + 2);
    auto *boc = dynamic_cast<TFmNetBoc *>(f.m_Tabs.frame(8));
    ASSERT_TRUE(boc);
    EXPECT_EQ(boc->rm_msg, QStringLiteral("m"));
}

// The desk keeps one bet dialog that is made with the window. Replies fill it and closing a room
// hides it, so code may hold on to bet_Dlg() across rooms.
TEST(WalletRooms, BetRecordFillsTheWindowsOwnDialog)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    ASSERT_TRUE(f.wallet_Desk());
    TQXMWalletDesk &d = *f.wallet_Desk();
    ASSERT_TRUE(d.bet_Dlg());
    EXPECT_TRUE(d.bet_Dlg()->is_GloblDlg);
    EXPECT_FALSE(d.bet_Dlg()->isVisible());
    TKZQXRmBetClrInfo rec;
    rec.rbtcrf_rmid = 12;
    rec.rbtcrf_status = 2;
    rec.rbtcrf_arct = 2;
    rec.rbtcrf_nowa = 1;
    // The area object is handed to the record and its rbtar_id equals its slot. The same record
    // serves all the calls below.
    rec.rbtcrf_arclif[1] = std::make_unique<TKZQXRmBetAreaIf>();
    rec.rbtcrf_arclif[1]->rbtar_id = 1;
    // A reply for a room not open is dropped.
    d.crtDlg_RmBetIf(2, rec);
    d.showDlg_RmBetIf(1, rec);
    EXPECT_FALSE(d.bet_Dlg()->isVisible());
    EXPECT_NE(d.bet_Dlg()->bet_rmid, 12);
    // From here room 12 has a tab, which is all that differs from the dropped calls above.
    ASSERT_TRUE(f.m_Tabs.open_Tab(TRoomKind::PlayGo, 12, QStringLiteral("12"), 0));
    d.crtDlg_RmBetIf(2, rec);
    EXPECT_EQ(d.bet_Dlg()->bet_rmid, 12);
    // With one and the same record, crtDlg_RmBetIf(2) lands on page 1 and showDlg_RmBetIf(1) on
    // page 0, so the page follows the call and not the record.
    EXPECT_EQ(d.bet_Dlg()->Notebook->currentIndex(), 1);
    d.showDlg_RmBetIf(1, rec);
    EXPECT_EQ(d.bet_Dlg()->Notebook->currentIndex(), 0);
    d.close_RmBetDlgs(12);
    EXPECT_FALSE(d.bet_Dlg()->isVisible());
    // The one instance stays.
    EXPECT_TRUE(d.bet_Dlg());
}

TEST(WalletRooms, InfoPropsOpenTheirRegisteredDialogs)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load());
    TQXMForm &f = *env.form;
    ASSERT_TRUE(f.wallet_Desk());
    TQXMWalletDesk &d = *f.wallet_Desk();
    d.open_InfoPropsDlg(3001);
    d.open_InfoPropsDlg(3002);
    d.open_InfoPropsDlg(3003);
    ASSERT_TRUE(f.QXMDlg_Mnger);
    // The manager is asked by its own numbers, 200 and 201, not by the prop numbers passed above.
    // A dialog of another class under that number would make the cast null.
    EXPECT_TRUE(qobject_cast<TDlgStsChgSysFace *>(f.QXMDlg_Mnger->get_Dlg(200)));
    auto *nick = qobject_cast<TDlgStsChgNick *>(f.QXMDlg_Mnger->get_Dlg(201));
    ASSERT_TRUE(nick);
    EXPECT_TRUE(nick->isVisible());
    nick->close();
    // The dialog need not leave the manager within close() itself, so its removal is waited for.
    EXPECT_TRUE(tenro_WaitUntil([&] { return !f.QXMDlg_Mnger->get_Dlg(201); }, 5000));
}

// The own bet result of a room played full screen stands in that window, as its own box, even
// while the main window is hidden; for any other room it is the main window's box.
TEST(WalletRooms, BetResultOfAFullScreenRoomStandsInItsWindow)
{
    TLoadedForm env;
    ASSERT_TRUE(env.load(3));
    TQXMForm &f = *env.form;
    env.factory.maker = [&f](TRoomKind kind, QWidget *parent) {
        return TPexaRoomFactory(&f).crt_RoomFrame(kind, parent);
    };
    if (!f.USER_INFO)
        f.USER_INFO = std::make_unique<TTenroUserInfo>();
    // The results below are for the user's own bets, so the user must be known before they arrive.
    f.USER_INFO->user_id = QStringLiteral("10001");
    f.show();
    ASSERT_TRUE(f.m_Entry.open_PcPD());
    ASSERT_TRUE(f.pd_Desk()->crt_PDFullScrRoom(31, QStringLiteral("c1~1~1~2")));
    TDlgCtGmFullScrInterface *full = f.CtGmDlg_List->get_OneDlg(31);
    ASSERT_TRUE(full);
    full->show();
    // The results go in through the registered relay, not through a method of the window, so the
    // registration is tested along with the box.
    IMoneyRelay *m = gnrlTargets().money_relay;
    ASSERT_TRUE(m);

    m->dts_QXMny_RspRmidToBet(31, 1, 1, "50", TKZMnyBalances{"1", "1", "1"}, 12003);
    ASSERT_FALSE(env.asks.isEmpty());
    EXPECT_TRUE(env.asks.last().ownWindow);
    ASSERT_TRUE(env.asks.last().over);
    // over may be a child widget, so its top-level window is what has to be the full-screen
    // dialog.
    EXPECT_EQ(env.asks.last().over->window(), full);
    EXPECT_FALSE(env.asks.last().text.isEmpty());

    // Room 77 has no full-screen window, so the result falls back to the main window's box.
    m->dts_QXMny_RspRmidToBet(77, 1, 1, "50", TKZMnyBalances{"1", "1", "1"}, 12003);
    EXPECT_FALSE(env.asks.last().ownWindow);

    // The main window hidden by the hot key: the full-screen room's box still comes.
    f.Is_SelfShowWnd = false;
    f.hide();
    // The last entry is still the one of room 77, so the count is compared: exactly one box must
    // be added while the main window is hidden.
    const qsizetype before = env.asks.size();
    m->dts_QXMny_RspRmidToBet(31, 1, 1, "50", TKZMnyBalances{"1", "1", "1"}, 12003);
    EXPECT_EQ(env.asks.size(), before + 1);
    f.Is_SelfShowWnd = true;
}
