/*
 * Tests the lottery room, and the user menu it shares with the random reward room, by calling
 * handlers and clicking widgets without a server. BetEnv supplies the user, limits, props and a
 * host that records outgoing calls; take() returns these and empties the record, so a check covers
 * what happened since the previous take(). Entering a room loads turn, time and counts, purchases
 * and notices then change them, and the tests read fields, labels and the record.
 */
#include "BetTestEnv.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CKZWebBSUtil.h"
#include "CRoomChatPane.h"
#include "CRoomUserMenu.h"
#include "IRoomUsersChatHost.h"

#include <QAction>
#include <QMenu>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The count is passed as text, as in the notices, so a test can also send a number that fits no
// integer type.
std::unique_ptr<TKZSelfLotteryInfo> lot(int symbol, const QString &count, int props = 0)
{
    auto l = std::make_unique<TKZSelfLotteryInfo>();
    l->lotstone_type = symbol;
    l->lotstone_count = count;
    l->lot_wists_id = props;
    return l;
}

TKZLotList lots(std::initializer_list<std::pair<int, const char *>> items)
{
    TKZLotList l;
    for (const auto &[s, c] : items)
        l.push_back(lot(s, QString::fromLatin1(c)));
    return l;
}

// A list the notice carries (it lives to the end of the call that takes it).
const TKZLotList *given(const TKZLotList &l)
{
    return &l;
}

// The enabled amount buttons as letters B Q W S b q Y.
QString amounts(const TFmEntLottery2 &f)
{
    // The letters stand in the order of sbtn_list, one for each button; upper and lower case mark
    // different buttons.
    static const char names[] = "BQWSbqY";
    QString s;
    for (int i = 0; i < f.sbtn_list.size(); ++i)
        if (f.sbtn_list[i]->isEnabled())
            s += QLatin1Char(names[i]);
    return s;
}

class Lottery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 50,000 copper at a price of 100 pays for 500 stones, which sets which amount buttons are
        // enabled on entry.
        env.user.omny_copp = 50000;
        env.params.v.pmt_lotprc = 100;
        env.own_BetProps(2);
    }
    // Room 5, turn 3, buying open for 60 seconds.
    void enter(const TKZLotList &all = {}, const TKZLotList &own = {}, int seconds = 60, bool canbuy = true)
    {
        f.ini_LotteryRmInfo(5, 3, canbuy, 2, seconds, {}, all, own);
        // Drops what entering recorded, so that a test sees just its own calls.
        env.host.take();
    }
    // Declared before the room, so it exists while the room is built and is still there when the
    // room is destroyed.
    BetEnv env;
    TFmEntLottery2 f;
};

} // namespace

TEST_F(Lottery, EntryAmountsAndChosenCount)
{
    enter();
    EXPECT_EQ(f.get_FrameTitleInfo(), QStringLiteral("<LTRD_PGTP_LT> 【 <LTRD_STGCP> 】 <LTRD_NWPING>"));
    EXPECT_EQ(f.get_UserIds(), QStringList{"10086"});
    // The three totals have their caption over them.
    EXPECT_EQ(f.Lbl_LtNwAllCp->text(), QStringLiteral("<LTRD_LTNWALLCP>"));
    auto *grid = qobject_cast<QGridLayout *>(f.Pnl_Left->layout());
    ASSERT_NE(grid, nullptr);
    // Finds the grid row of a widget. The layout is checked rather than pixel positions, which are
    // not settled for a window that was never shown.
    auto rowOf = [grid](QWidget *w) {
        int r = -1, c = -1, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(w), &r, &c, &rs, &cs);
        return r;
    };
    EXPECT_EQ(rowOf(f.Lbl_LtNwAllCp) + 2, rowOf(f.lbl_count[0])); // over the symbols and their totals
    EXPECT_EQ(amounts(f), QStringLiteral("B"));
    EXPECT_FALSE(f.SBtn_Buy->isEnabled());
    f.sbtn_list[0]->click();
    // Each click adds its amount to the chosen count, 100 + 100 = 200; it does not replace it.
    f.sbtn_list[0]->click();
    EXPECT_EQ(f.loty_selfbuy_now, 200);
    EXPECT_EQ(f.Lbl_SfCount_Now->text(), QStringLiteral("200"));
    EXPECT_TRUE(f.SBtn_Buy->isEnabled());
    f.SBtn_ToBet_ZERO->click();
    EXPECT_EQ(f.loty_selfbuy_now, 0);
    EXPECT_FALSE(f.SBtn_Buy->isEnabled());
    f.stsckbx_list[1]->click();
    EXPECT_EQ(f.bet_stsid, 1002);
    // A chosen props enables Buy even with a count of 0. Whether it may be sent alone is decided
    // later, in do_BuyLotStone.
    EXPECT_TRUE(f.SBtn_Buy->isEnabled());
    // Counts are held within the turn's limit.
    env.params.v.bet_lot_max = 150;
    f.doSet_BuyCount(100);
    // 100 + 100 would be 200 and is cut to the limit of 150.
    f.doSet_BuyCount(100);
    EXPECT_EQ(f.loty_selfbuy_now, 150);
}

TEST_F(Lottery, BuyChecksInOrder)
{
    // One purchase attempt: set prepares the state, log is what the host must record, and buyAfter
    // says whether Buy is still enabled so that the user can try again.
    struct TBuyCase
    {
        const char *label;
        std::function<void(BetEnv &, TFmEntLottery2 &)> set;
        QStringList log;
        bool buyAfter;
    };
    const TBuyCase cases[] = {
        {"manager",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // A manager is stopped without any message, even with a count chosen.
             e.user.ustp_ptf = USTPPTF_MNG;
             f.loty_selfbuy_now = 100;
         },
         {},
         false},
        {"buying closed",
         [](BetEnv &, TFmEntLottery2 &f) { f.loty_canbuy = false; },
         {"msg:<LTRD_LTMSG_LOTOVER>"},
         false},
        {"turn's limit used up",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // 100 of 100 stones are bought, so nothing is left in this turn.
             e.params.v.bet_lot_max = 100;
             f.loty_selfbuy_all = 100;
         },
         {"msg:<LTRD_LTMSG_OVFBUY>"},
         false},
        {"exactly the stones left in the turn",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // 300 - 100 = 200 are left and 200 are chosen: the limit itself is still allowed. The
             // record reads room, symbol, count, props.
             e.params.v.bet_lot_max = 300;
             f.loty_selfbuy_all = 100;
             f.loty_selfbuy_now = 200;
         },
         {"buy:5:1:200:0"},
         false},
        {"props alone before any stone",
         [](BetEnv &, TFmEntLottery2 &f) { f.bet_stsid = 1001; },
         {"msg:<MSG_OPE_FAIL> ！ <ERR_CSCT_12003>"},
         false},
        {"nothing chosen", [](BetEnv &, TFmEntLottery2 &) {}, {"msg:<LTRD_LTMSG_ERRIPT>"}, false},
        {"too many symbols",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // One symbol is allowed and one already has stones, so buying a new symbol would make
             // two.
             e.params.v.pmt_lotct = 1;
             f.loty_selfbuy_kind = 1;
             f.loty_selfbuy_now = 100;
         },
         {"msg:<LTRD_LTMSG_MXKDNT>"},
         true},
        {"not enough copper, declined",
         [](BetEnv &, TFmEntLottery2 &f) { f.loty_selfbuy_now = 1000; },
         {"ask:<LTRD_LTMSG_CPNTEH>"},
         true},
        {"not enough copper, to the shop",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // The host answers yes to the question, so the shop is opened; the purchase itself is
             // not sent.
             e.host.buyAnswer = true;
             f.loty_selfbuy_now = 1000;
         },
         {"ask:<LTRD_LTMSG_CPNTEH>", "buygold"},
         true},
        {"count beyond the 32-bit wire value",
         [](BetEnv &e, TFmEntLottery2 &f) {
             // Price, limit and copper are set so that the earlier checks pass. What stops
             // 3,000,000,000 is the signed 32-bit maximum of 2,147,483,647.
             e.params.v.pmt_lotprc = 1;
             e.params.v.bet_lot_max = 10000000000;
             e.user.omny_copp = 10000000000;
             f.loty_selfbuy_now = 3000000000;
         },
         {"msg:<LTRD_LTMSG_OVFBUY>"},
         true},
        {"sent with the props",
         [](BetEnv &, TFmEntLottery2 &f) {
             f.loty_selfbuy_now = 200;
             f.bet_stsid = 1002;
             f.doSel_BuyStone(2);
         },
         {"buy:5:2:200:1002"},
         false},
        {"a props used this turn goes as 0",
         [](BetEnv &, TFmEntLottery2 &f) {
             f.loty_selfbuy_now = 100;
             // 1001 is already used in this turn and one props per turn is allowed, so the chosen
             // 1002 is replaced by 0 while the stones are still bought.
             f.loty_selfbuy_stsid = 1001;
             f.bet_stsid = 1002;
         },
         {"buy:5:1:100:0"},
         false},
    };
    for (const TBuyCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own environment and room, because the cases change limits, user and
        // counts that would otherwise leak into the next one.
        BetEnv e;
        e.user.omny_copp = 50000;
        e.own_BetProps(2);
        TFmEntLottery2 room;
        room.ini_LotteryRmInfo(5, 3, true, 0, 60, {}, {}, {});
        // Without this, the calls made on entry would stand before the expected ones.
        e.host.take();
        c.set(e, room);
        room.do_BuyLotStone();
        EXPECT_EQ(e.host.take(), c.log);
        EXPECT_EQ(room.SBtn_Buy->isEnabled(), c.buyAfter);
    }
}

TEST_F(Lottery, PurchaseLocksTheSymbolAndUsesTheProps)
{
    enter();
    f.doSel_BuyStone(2);
    // Arguments are symbol, count and props. The stones are booked by this reply, not when the
    // request is sent.
    f.dRec_BuyLottery_OK(2, 200, 1001);
    EXPECT_EQ(f.loty_sefobj->get_OneLotInfo(2)->lotstone_count, QStringLiteral("200"));
    EXPECT_EQ(f.loty_selfbuy_all, 200);
    EXPECT_EQ(f.loty_selfbuy_stsid, 1001);
    // After the first purchase the symbol stays selected and every symbol button is off, so later
    // purchases in the turn go to the same symbol.
    EXPECT_EQ(f.sel_st_idx, 2);
    for (QPushButton *b : f.img_sel)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(env.props.prpids_self_bet.size(), 1); // 1001 used up
    EXPECT_FALSE(f.stsckbx_list[0]->isEnabled());   // one props per turn
    // Adds to the turn's total, 200 + 100 = 300, and props 0 uses none.
    f.dRec_BuyLottery_OK(2, 100, 0);
    EXPECT_EQ(f.loty_selfbuy_all, 300);
    // Bad symbols and counts change nothing.
    f.dRec_BuyLottery_OK(7, 100, 0);
    f.dRec_BuyLottery_OK(0, 100, 0);
    f.dRec_BuyLottery_OK(1, -5, 0);
    EXPECT_EQ(f.loty_selfbuy_all, 300);
    // The first code has a message and the second has none, so one entry is recorded.
    f.dRec_BuyLottery_Err(5, 7);
    f.dRec_BuyLottery_Err(5, 8);
    EXPECT_EQ(env.host.take(), QStringList{"msg:err7"});
}

TEST_F(Lottery, AllCountsSharesAndPool)
{
    // Symbol 0 is the pool carried into the turn and counts towards the total: 300 + 100 + 600 + 0
    // = 1000. Its share is 30%, that of symbol 2 is 60%.
    enter(lots({{0, "300"}, {1, "100"}, {2, "600"}, {3, "0"}}));
    EXPECT_FALSE(f.Pnl_PrStBase->isHidden());
    EXPECT_EQ(f.LblBCtSt_PstAll->text(), QStringLiteral("30%"));
    EXPECT_EQ(f.Lbl_PrStCt->text(), QStringLiteral("300"));
    // The labels start at symbol 1, so index 1 belongs to symbol 2.
    EXPECT_EQ(f.lbl_share[1]->text(), QStringLiteral("60%"));
    EXPECT_EQ(f.lbl_count[1]->text(), QStringLiteral("600"));
    EXPECT_EQ(f.loty_allct, QStringLiteral("1000"));
    // 1/214 replaces every count; halves round to even; a count past 64 bits or a bad symbol
    // is skipped.
    f.dRec_LotRmChged(true,
                      given(lots({{1, "1"}, {2, "3"}, {3, "99999999999999999999"}, {9, "5"}, {-1, "5"}, {0, "4"}})));
    // Just the valid counts are summed: 1 + 3 + 4 = 8. The shares follow from that, 1/8 = 12.5%
    // and 3/8 = 37.5%, with symbol 0 at 50%.
    EXPECT_EQ(f.loty_allct, QStringLiteral("8"));
    EXPECT_EQ(f.lbl_share[0]->text(), QStringLiteral("12%")); // 12.5
    EXPECT_EQ(f.lbl_share[1]->text(), QStringLiteral("38%")); // 37.5
    EXPECT_EQ(f.LblBCtSt_PstAll->text(), QStringLiteral("50%"));
    // Symbol 0 is not named, so its earlier 4 is gone and the pool panel is hidden. The total is 0
    // and must not be divided by.
    f.dRec_LotRmChged(true, given(lots({{1, "0"}, {2, "0"}, {3, "0"}})));
    EXPECT_TRUE(f.Pnl_PrStBase->isHidden());
    EXPECT_EQ(f.lbl_share[0]->text(), QStringLiteral("0%"));
    EXPECT_EQ(f.lbl_count[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(TFmEntLottery2::get_Share(1, 200), 0); // 0.5
    EXPECT_EQ(TFmEntLottery2::get_Share(3, 200), 2); // 1.5
    // A total of 0 gives a share of 0 whatever the count.
    EXPECT_EQ(TFmEntLottery2::get_Share(5, 0), 0);
}

TEST_F(Lottery, TurnOverWinsAndTheEnd)
{
    env.dic.texts.insert(QStringLiteral("LTRD_LTMSG_LOTTNX"), QStringLiteral("no winner, pool %1%"));
    env.dic.texts.insert(QStringLiteral("LTRD_LTMSG_RESULT"), QStringLiteral("turn %1% %2% won %3%"));
    TFmEntLottery2 room;
    // The last list holds the user's own stones, 100 on symbol 1, so the turn does not start at 0.
    room.ini_LotteryRmInfo(5, 3, true, 0, 60, {}, {}, lots({{1, "100"}}));
    env.host.take();
    EXPECT_EQ(room.loty_selfbuy_all, 100);
    // No winning symbol: own counts stay, the note goes to the chat.
    room.dRec_LotStgOver(3, 0, 30, given(lots({{0, "500"}})));
    EXPECT_EQ(room.loty_selfbuy_all, 100);
    EXPECT_TRUE(room.get_ChatText().contains(QStringLiteral("no winner")));
    // Finishing turn 3 moves the room to turn 4 and buying opens again.
    EXPECT_EQ(room.loty_turn, 4);
    EXPECT_TRUE(room.loty_canbuy);
    EXPECT_EQ(env.host.take(), QStringList{"caption"});
    // A winning symbol clears the own counts.
    room.dRec_LotStgOver(4, 1, 30, nullptr);
    EXPECT_EQ(room.loty_selfbuy_all, 0);
    EXPECT_FALSE(room.Lbl_Lst_St->isHidden());
    // The reward names the finished turn 4, although the room itself has moved on. The symbol in
    // the message is the text shown in Lbl_Lst_St, and the amount gets a thousands separator.
    room.dRec_LotSelfRwd(4, 1, 123456);
    EXPECT_EQ(env.host.take(), (QStringList{"caption", "msg:turn 4 " + room.Lbl_Lst_St->text() + " won 123,456"}));
    // Seconds -1: the lottery has ended for good.
    room.dRec_LotStgOver(5, 2, -1, nullptr);
    EXPECT_EQ(env.host.take(), QStringList{"caption"});
    EXPECT_FALSE(room.loty_canbuy);
    EXPECT_FALSE(room.Timer1->isActive());
    EXPECT_FALSE(room.SBtn_Buy->isEnabled());
    EXPECT_TRUE(room.get_FrameTitleInfo().endsWith(QStringLiteral("<ROOM_GMOVER>")));
    // A count is chosen so that the closed lottery, not an empty choice, is what stops the
    // purchase.
    room.loty_selfbuy_now = 100;
    room.do_BuyLotStone();
    EXPECT_EQ(env.host.take(), QStringList{"msg:<LTRD_LTMSG_LOTOVER>"});
}

TEST_F(Lottery, CountdownFollowsTheClock)
{
    // With no seconds left, neither the timer nor Buy is on, although buying is passed as allowed.
    enter({}, {}, 0);
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_FALSE(f.SBtn_Buy->isEnabled());
    TFmEntLottery2 room;
    room.ini_LotteryRmInfo(5, 3, true, 0, 90, {}, {}, {});
    EXPECT_TRUE(room.Timer1->isActive());
    // The tick is called directly, so the test does not wait. The rest is worked out from the
    // clock, so 89 is accepted in case a second passes in between.
    room.Timer1Timer();
    EXPECT_GE(room.loty_optm, 89);
    EXPECT_LE(room.loty_optm, 90);
}

TEST_F(Lottery, ChatWordFilterAndUsers)
{
    enter();
    f.Edit_Chat->setText(QStringLiteral("hello"));
    f.do_SendChat();
    EXPECT_EQ(env.host.take(), QStringList{"chat:5:hello"});
    TTenroUserInfo other;
    other.user_id = QStringLiteral("u2");
    other.user_nickname = QStringLiteral("<i>two</i>");
    f.add_user(other, true);
    // Adding the same user again must not give a second entry in the list.
    f.add_user(other, true);
    EXPECT_EQ(f.get_UserIds(), (QStringList{"10086", "u2"}));
    f.del_user(QStringLiteral("u2"));
    EXPECT_EQ(f.get_UserIds(), QStringList{"10086"});
    f.exit_Room();
    EXPECT_EQ(env.host.take(), QStringList{"exit:5"});
}

namespace {
// The window's user and chat calls, recorded.
class TUsersChat : public IRoomUsersChatHost
{
public:
    // Both rooms write into this one list, so its order shows the order of the actions.
    QStringList calls;
    QStringList friends;
    bool is_Bound() const override { return true; }
    bool IS_CanChatAll() const override { return true; }
    bool is_InWordShield(const QString &) const override { return false; }
    QString get_SysTipsWordCivility() const override { return {}; }
    QStringList get_SysOpeTipInfo_RmOpe() const override { return {}; }
    void dotrs_SendChatTxtMsg(int32_t rmid, const QString &t) override
    {
        calls << QStringLiteral("chat:%1:%2").arg(rmid).arg(t);
    }
    void popup_PreChatMsg(int32_t rmid, const QPoint &) override { calls << QStringLiteral("prechat:%1").arg(rmid); }
    // A fixed answer in place of the face dialog, which would block the test.
    QString choose_ChatFace(QWidget *) override { return QStringLiteral("07"); }
    void dotrs_AppComInRoom(int32_t rmid) override { calls << QStringLiteral("enter:%1").arg(rmid); }
    void set_UsOpeMenuRec(int32_t, const QString &) override { }
    // Type 3 is the friends list, the same number that appears in "list:3:u2" when a friend is
    // added.
    bool is_UserInList(int32_t type, const QString &usid) const override { return type == 3 && friends.contains(usid); }
    bool dotrs_GMApply(int chstype, const QString &usid) override
    {
        calls << QStringLiteral("apply:%1:%2").arg(chstype).arg(usid);
        return false;
    }
    QString get_GMApplyWebStr(const TTenroUserInfo *) override { return {}; }
    void dotrs_ReqAddUserToSAct(int32_t t, const QString &usid) override
    {
        calls << QStringLiteral("list:%1:%2").arg(t).arg(usid);
    }
    void dotrs_ShowReqSdMsgDlg(const QString &usid) override { calls << "msg:" + usid; }
    void dts_AppSndVRMny(const QString &usid) override { calls << "money:" + usid; }
    void dotrs_UserReqTickOffRm(int32_t, const QString &usid) override { calls << "kick:" + usid; }
    void dotrs_UserReqForbidMsg(int32_t, const QString &usid) override { calls << "mute:" + usid; }
    void dotrs_UserReqPermitMsg(int32_t, const QString &usid) override { calls << "unmute:" + usid; }
    void dotrs_UserReqForbidMsgPtFormByMng(const QString &usid) override { calls << "ptmute:" + usid; }
    void dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid) override
    {
        calls << QStringLiteral("mngkick:%1:%2").arg(rmid).arg(usid);
    }
    void dotrs_UserReqTickOffPtFormByMng(const QString &usid) override { calls << "ptkick:" + usid; }
    void dotrs_USCallNTMNG(int32_t, int32_t) override { }
};
} // namespace

// Both rooms: the user menu from the list and from a chat user link, the faces and preset lines,
// and room links; a friend is not offered as one again; a manager has his submenu.
TEST(EntRooms, UserMenuChatButtonsAndRoomLinks)
{
    for (const bool lottery : {true, false}) {
        BetEnv env;
        // Declared before the room, so it outlives the room that calls it.
        TUsersChat uc;
        env.host.usersChat = &uc;
        TTenroUserInfo two;
        two.user_id = QStringLiteral("u2");
        env.host.hall << &two;
        std::unique_ptr<TFmEntRoomBase> f;
        if (lottery)
            f = std::make_unique<TFmEntLottery2>();
        else
            f = std::make_unique<TFmEntRndReward>();
        // The number returns in the recorded calls, as in "prechat:5" and "mngkick:5:u2".
        f->set_RoomNum(5);
        f->add_user(two, true);
        // The link carries the user id at its end; the menu opens for that user and is closed
        // again below.
        f->WBSUtil_Chat->do_LinkClicked(QUrl("tenro://set_pm/u2"));
        EXPECT_EQ(f->UsMenu->user(), "u2");
        f->UsMenu->menu()->close();
        for (TRoomUserMenu::Item it : {TRoomUserMenu::Usinfo, TRoomUserMenu::UsAddFd, TRoomUserMenu::SdMsg,
                                       TRoomUserMenu::TrsMoney, TRoomUserMenu::TickOff}) {
            // The menu is set to the user again before each action, so that no action depends on
            // what the previous one left behind.
            f->UsMenu->prepare_For("u2");
            f->UsMenu->action(it)->trigger();
        }
        // An ordinary user is not offered the kick, and triggering it above must record nothing.
        EXPECT_FALSE(f->UsMenu->action(TRoomUserMenu::TickOff)->isVisible());
        uc.friends << "u2";
        f->UsMenu->prepare_For("u2");
        EXPECT_FALSE(f->UsMenu->action(TRoomUserMenu::UsAddFd)->isEnabled());
        f->WBSUtil_Chat->do_LinkClicked(QUrl("tenro://set_cmrm/12"));
        f->Btn_PreChatMsg->click();
        f->Edit_Chat->setText("hi");
        f->Btn_ChatImgs->click();
        // The chosen face is added behind the typed text as a code, "///" and its number.
        EXPECT_EQ(f->Edit_Chat->text(), "hi///07");
        // The rights are changed while the room is open, so prepare_For must be called again
        // before the manager's submenu appears.
        env.user.ustp_ptf = USTPPTF_MNG;
        f->UsMenu->prepare_For("u2");
        EXPECT_TRUE(f->UsMenu->mngMenu()->menuAction()->isVisible());
        f->UsMenu->action(TRoomUserMenu::MngTickOffRm)->trigger();
        // The whole list is compared, so an extra call fails the test too. Usinfo leaves no entry
        // here.
        EXPECT_EQ(uc.calls, (QStringList{"list:3:u2", "msg:u2", "money:u2", "enter:12", "prechat:5", "mngkick:5:u2"}))
            << lottery;
    }
}
