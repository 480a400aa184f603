// Betting, the lottery, the reward-box room, the web-broadcast room and the nickname props with
// real game clients against the stand-in. A buys lottery stones with a bet props, B buys on
// another symbol; a turn without a winner fills the pool, the next draws A's symbol. B opens a box
// once the entry countdown is over. A and B bet on opposite sides of a Go room (the stand-in
// checks each 3104) and see the settlement; A's new nickname reaches B. A manager creates,
// re-describes and deletes a web-broadcast room while B is in it. Driven through the clients'
// test command files (CKZUiScript_Wallet.cpp); the draws and turns are called on the stand-in.
// The wallet's shop: props bought with gold, recycled for copper and exchanged for diamonds, and
// copper given to a club, each seen in the wallet's shown balances and own props.
#include "CE2EEnv.h"
#include "CStandinLottery.h"
#include "CTextContrast.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace e2ewallet {

constexpr int LOT_ROOM = 50, RWD_ROOM = 51, BET_ROOM = 2;

class E2EWallet : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10003").role = 8;
        cfg.rooms << TStandinRoom{.num = LOT_ROOM, .type = 21, .pwd = {}, .desc = QStringLiteral("彩票"), .gmid = {}}
                  << TStandinRoom{.num = RWD_ROOM, .type = 22, .pwd = {}, .desc = QStringLiteral("宝箱"), .gmid = {}};
        cfg.params.insert("copper.10001", "1000000");
        cfg.params.insert("copper.10002", "1000000");
        cfg.params.insert("props.10001", "1001:2,3002:1");
        cfg.params.insert("bet.2", QStringLiteral("高手,名手,2"));
        cfg.params.insert("reward.prizes", "1500");
        // The clients' entry countdown of the reward room, in seconds.
        folder.params.insert("pmt_etipt", "3");
        tune();
        start_Standin(&cfg);
    }
    virtual void tune() { }
    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    int start(const QString &uid)
    {
        const int who = runPexa(uid);
        EXPECT_TRUE(loggedIn(uid)) << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    bool is(int who, const char *cmd, const char *tag, const std::function<bool(const TE2EState &)> &pred,
            const char *tail = nullptr)
    {
        return dump_StateIs(who, QString::fromLatin1(cmd), QString::fromLatin1(tag), pred, last, 20000,
                            tail ? QString::fromLatin1(tail) : QString());
    }
    TE2EState last;
};

TEST_F(E2EWallet, LotteryRewardBoxAndNickname)
{
    const int a = start("10001");
    const int b = start("10002");

    // A lottery room the server has and A's hall does not list: its entry notice opens nothing.
    const int sidx = srv.game_SrvOf("10001", 0);
    ASSERT_GE(sidx, 0);
    srv.srv_States[size_t(sidx)]->rooms[LOT_ROOM + 2].cfg =
        TStandinRoom{.num = LOT_ROOM + 2, .type = 21, .pwd = {}, .desc = QStringLiteral("未列"), .gmid = {}};
    const int mark = frames.size();
    say(a, QStringLiteral("trs 1410 %1|").arg(LOT_ROOM + 2));
    ASSERT_TRUE(frame(false, "10001", 1, 210, mark)) << out(a).toStdString();

    // Both enter the lottery room; A buys 200 stones on symbol 2 with a bet props, B 100 on 1.
    say(a, QStringLiteral("enter %1").arg(LOT_ROOM));
    say(b, QStringLiteral("enter %1").arg(LOT_ROOM));
    // The listed room's tab, with the lottery's picture (8); none for the unlisted one.
    ASSERT_TRUE(is(a, "layout", "layout", [](const TE2EState &s) { return s.value("rooms") != "0"; }))
        << out(a).toStdString();
    EXPECT_EQ(last.value("icons"), QStringLiteral("%1:8").arg(LOT_ROOM)) << out(a).toStdString();
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) { return s.value("canbuy") == "1"; }))
        << out(a).toStdString();
    ASSERT_TRUE(is(b, "lot dump", "lot", [](const TE2EState &s) { return s.value("canbuy") == "1"; }));
    // B, with copper and no bet props, reads the room's rules in its chat: the price of a stone,
    // the kinds and the stones a turn allows.
    for (const char *key : {"LTRD_LTMSG_NTPRICE", "LTRD_LTMSG_MXKDNT", "LTRD_LTMSG_LVBUYCT_2"}) {
        const QString head = e2e_LangText(key).section("%1%", 0, 0).trimmed();
        const qsizetype mark = out(b).size();
        say(b, QStringLiteral("roomhas %1 %2").arg(LOT_ROOM).arg(head));
        EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf(" " + head + " yes", mark) >= 0; }, 10000))
            << key << "\n"
            << out(b).toStdString();
    }
    // The props is chosen by a click on its picture: shown beside the used-props line, its slot
    // framed; a second click takes it back, a third chooses it again.
    for (const char *line : {"lot sym 2", "lot amt 0", "lot amt 0", "lot propspic 0"})
        say(a, line);
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) {
        return s.value("chosen") == "1001" && s.value("chosenpic") == "1" && s.value("framed") == "0";
    })) << out(a).toStdString();
    say(a, "raise");
    screen(a, QStringLiteral("e2e_lottery_props_chosen.png"));
    say(a, "lot propspic 0");
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) {
        return s.value("chosen") == "0" && s.value("chosenpic") == "0" && s.value("framed") == "-";
    })) << out(a).toStdString();
    say(a, "lot propspic 0");
    ASSERT_TRUE(
        is(a, "lot dump", "lot", [](const TE2EState &s) { return s.value("now") == "200" && s.value("sel") == "2"; }));
    say(a, "lot buy");
    ASSERT_TRUE(event("lottery: 10001 bought 200 on 2 props 1001 in room 50")) << out(a).toStdString();
    for (const char *line : {"lot sym 1", "lot amt 0", "lot buy"})
        say(b, line);
    ASSERT_TRUE(event("lottery: 10002 bought 100 on 1 props 0 in room 50")) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 211, 0, "[50, 2, 200, 1001]"));
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) {
        return s.value("own") == "200" && s.value("all") == "300" && s.value("used") == "1001";
    })) << out(a).toStdString();
    // The symbols show their pictures; A's own symbol of the turn shows beside his total.
    EXPECT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) {
        return s.value("pics") == "1,2,3" && s.value("ownpic") == "2" && s.value("lastpic") == "-";
    })) << out(a).toStdString();
    screen(a, QStringLiteral("e2e_lottery_symbols.png"));
    ASSERT_TRUE(is(b, "lot dump", "lot", [](const TE2EState &s) { return s.value("all") == "300"; }));

    // No winner: the stones go to the pool, own stones stay; then symbol 2 wins.
    ASSERT_TRUE(standin_LotteryDraw(srv, LOT_ROOM, 0, 30));
    for (int who : {a, b})
        ASSERT_TRUE(is(who, "lot dump", "lot", [](const TE2EState &s) {
            return s.value("pool") == "300/100%" && s.value("turn") == "2";
        })) << out(who).toStdString();
    ASSERT_TRUE(standin_LotteryDraw(srv, LOT_ROOM, 2, 30));
    for (int who : {a, b})
        ASSERT_TRUE(is(who, "lot dump", "lot", [](const TE2EState &s) {
            // The winning symbol shows its picture; the own counts start again.
            return s.value("last") == "2" && s.value("lastpic") == "2" && s.value("own") == "0"
                   && s.value("ownpic") == "-" && s.value("turn") == "3";
        })) << out(who).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("40,000"); }, 10000)) << out(a).toStdString();
    EXPECT_TRUE(event("lottery: 10001 won 40000 in room 50"));

    // The reward room: B enters, a turn of two boxes starts, the countdown ends, B opens one.
    say(b, QStringLiteral("enter %1").arg(RWD_ROOM));
    ASSERT_TRUE(is(b, "rwd dump", "rwd", [](const TE2EState &s) { return s.value("room") == "51"; }))
        << out(b).toStdString();
    // The reward room's tab has its own picture (9).
    ASSERT_TRUE(is(b, "layout", "layout", [](const TE2EState &s) { return s.value("icons").contains("51:"); }));
    EXPECT_TRUE(last.value("icons").split(',').contains(QStringLiteral("%1:9").arg(RWD_ROOM)))
        << last.value("icons").toStdString();
    ASSERT_TRUE(standin_RewardTurn(srv, RWD_ROOM, 2));
    ASSERT_TRUE(
        is(b, "rwd dump", "rwd", [](const TE2EState &s) { return s.value("all") == "2" && s.value("open") == "0"; }));
    ASSERT_TRUE(is(b, "rwd dump", "rwd", [](const TE2EState &s) { return s.value("open") == "1"; }))
        << out(b).toStdString();
    say(b, "rwd open");
    ASSERT_TRUE(event("reward: 10002 opened a box in room 51: 1500")) << out(b).toStdString();
    ASSERT_TRUE(is(
        b, "rwd dump", "rwd",
        [](const TE2EState &s) {
            return s.value("own") == "1" && s.value("left") == "1" && s.value("open") == "0"
                   && s.value("notes").contains("1,500");
        },
        "notes"))
        << out(b).toStdString();

    // A changes his nickname with the props; B's hall lists the new one.
    say(a, QStringLiteral("nick 新棋友"));
    ASSERT_TRUE(event(QStringLiteral("props: 10001 nick -> 新棋友"))) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3215, 0, QStringLiteral("[1, 3002, \"新棋友\"]")));
    ASSERT_TRUE(is(b, "dump", "users", [](const TE2EState &s) { return s.value("users").contains("新棋友"); }))
        << out(b).toStdString();
}

// The room told that buying has closed, with Null in place of its list: buying closes, the totals
// stay as they were, and the greyed panel still reads clearly.
TEST_F(E2EWallet, LotteryClosedWithoutItsListKeepsTheTotals)
{
    const int a = start("10001");
    say(a, QStringLiteral("enter %1").arg(LOT_ROOM));
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) { return s.value("canbuy") == "1"; }))
        << out(a).toStdString();
    for (const char *line : {"lot sym 3", "lot amt 0", "lot buy"})
        say(a, line);
    ASSERT_TRUE(event("lottery: 10001 bought 100 on 3 props 0 in room 50")) << out(a).toStdString();
    ASSERT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) { return s.value("all") == "100"; }));
    ASSERT_TRUE(standin_LotteryClose(srv, LOT_ROOM));
    EXPECT_TRUE(is(a, "lot dump", "lot", [](const TE2EState &s) {
        return s.value("canbuy") == "0" && s.value("buy") == "0" && s.value("all") == "100"
               && s.value("shares") == "0%,0%,100%";
    })) << out(a).toStdString();
    EXPECT_GE(last.value("dim").toDouble(), 4.5) << out(a).toStdString();
    screen(a, QStringLiteral("e2e_lottery_closed.png"));
}

TEST_F(E2EWallet, BetsAndTheWebBroadcastRoom)
{
    const int a = start("10001");
    const int b = start("10002");
    const int m = start("10003");

    // The record of a room A is not in: the reply is dropped, no betting dialog comes.
    int mark = frames.size();
    say(a, QStringLiteral("bet req %1 1").arg(BET_ROOM));
    ASSERT_TRUE(frame(false, "10001", 1, 3103, mark)) << out(a).toStdString();
    // Both go into the room; its tab opens after the reply (one connection, in order).
    for (int who : {a, b})
        say(who, QStringLiteral("enter %1").arg(BET_ROOM));
    for (int who : {a, b})
        ASSERT_TRUE(is(who, "layout", "layout", [](const TE2EState &s) {
            return s.value("icons").split(',').contains(QStringLiteral("%1:0").arg(BET_ROOM));
        })) << out(who).toStdString();
    ASSERT_TRUE(is(
        a, "bet dump", "bet", [](const TE2EState &s) { return s.value("shown") == "0"; }, "note"))
        << out(a).toStdString();

    // A backs the first player, B the second; the stand-in checks each bet.
    say(a, QStringLiteral("bet req %1 1").arg(BET_ROOM));
    ASSERT_TRUE(is(
        a, "bet dump", "bet",
        [](const TE2EState &s) {
            return s.value("shown") == "1" && s.value("room") == "2" && s.value("betbtn") == "1";
        },
        "note"))
        << out(a).toStdString();
    // The stake panel's amount buttons show the amounts' pictures (the greyed ones while
    // disabled) and the share bar each side's picture on its side.
    say(a, "bet side 1");
    ASSERT_TRUE(is(
        a, "bet dump", "bet", [](const TE2EState &s) { return s.value("side") == "1"; }, "note"))
        << out(a).toStdString();
    EXPECT_EQ(last.value("amtpics"), QStringLiteral("1111111"));
    EXPECT_EQ(last.value("bar"), QStringLiteral("11"));
    const QString stake = e2e_Artifact("e2e_bet_stake.png");
    EXPECT_TRUE(shot_Taken(a, "bet shot", stake, "ui: shot " + stake));
    {
        // The props caption reads on the dialog's background.
        const QStringList v = last.value("capat").split(',');
        ASSERT_EQ(v.size(), 4) << last.value("capat").toStdString();
        const QImage img(stake);
        const QRect at(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        ASSERT_TRUE(img.rect().contains(at)) << last.value("capat").toStdString();
        EXPECT_GE(tenro_TextContrast(img, at), 4.5);
    }
    screen(a, QStringLiteral("e2e_bet_stake_screen.png"));
    for (const char *line : {"bet amt 0", "bet go"})
        say(a, line);
    ASSERT_TRUE(event("bet: 10001 room 2 side 1 amount 10000 props 0")) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3104, 0, "[2, 1, \"10000\", 0]"));
    say(b, QStringLiteral("bet req %1 1").arg(BET_ROOM));
    ASSERT_TRUE(is(
        b, "bet dump", "bet", [](const TE2EState &s) { return s.value("shown") == "1"; }, "note"));
    for (const char *line : {"bet side 2", "bet amt 1", "bet amt 0", "bet go"})
        say(b, line);
    ASSERT_TRUE(event("bet: 10002 room 2 side 2 amount 110000 props 0")) << out(b).toStdString();

    // The first side wins; both see the settlement.
    ASSERT_TRUE(standin_BetSettle(srv, BET_ROOM, 1));
    for (int who : {a, b}) {
        say(who, QStringLiteral("bet req %1 2").arg(BET_ROOM));
        ASSERT_TRUE(is(
            who, "bet dump", "bet",
            [](const TE2EState &s) {
                return s.value("page") == "1" && !s.value("stats").isEmpty() && s.value("betbtn") == "0";
            },
            "note"))
            << out(who).toStdString();
        // The area shows the side picture between the players and each side's stone.
        EXPECT_EQ(last.value("sides"), QStringLiteral("111"));
    }
    EXPECT_TRUE(last.value("own").contains("110,000")) << last.value("own").toStdString();
    ASSERT_TRUE(is(
        a, "bet dump", "bet", [](const TE2EState &s) { return s.value("own").contains("10,000"); }, "note"));
    EXPECT_TRUE(shot_Taken(a, "bet shot", e2e_Artifact("e2e_bet_settlement.png")));
    screen(a, QStringLiteral("e2e_bet_settlement_screen.png"));
    ASSERT_TRUE(is(a, "mny", "mny", [](const TE2EState &s) { return s.value("copper") == "1010000"; }))
        << out(a).toStdString();

    // The manager's web-broadcast room, made through the hall's create dialog, with B in it.
    say(m, QStringLiteral("crtroom make type web|url http://127.0.0.1:9/boc|msg 直播一"));
    ASSERT_TRUE(event("netboc: room 900 made by 10003 at http://127.0.0.1:9/boc")) << out(m).toStdString();
    ASSERT_TRUE(hall_Knows(b, "900")) << out(b).toStdString();
    say(b, "enter 900");
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc", [](const TE2EState &s) { return s.value("tabs").contains("900:102"); }, "title"))
        << out(b).toStdString();
    EXPECT_TRUE(last.value("title").contains(QStringLiteral("直播一")));
    say(m, QStringLiteral("trs 2062 900|新的说明"));
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc",
        [](const TE2EState &s) { return s.value("title").contains(QStringLiteral("新的说明")); }, "title"))
        << out(b).toStdString();
    // A change while the room's tab is in the background is kept for when it is shown again.
    say(b, "zonetab");
    say(m, QStringLiteral("trs 2062 900|后台的说明"));
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc",
        [](const TE2EState &s) { return s.value("title").contains(QStringLiteral("后台的说明")); }, "title"))
        << out(b).toStdString();
    say(b, "nboc show");
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc", [](const TE2EState &s) { return s.value("cur") == "900"; }, "title"))
        << out(b).toStdString();
    say(m, "trs 2061 900");
    ASSERT_TRUE(event("netboc: room 900 deleted"));
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc", [](const TE2EState &s) { return !s.value("tabs").contains("900:"); }, "title"))
        << out(b).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains(e2e_LangText("ROOM_NTBCLS")); }, 10000));
    // No frame of B asked to leave the deleted room.
    EXPECT_EQ(count(true, "10002", 0, 990, 0, "900"), 0);
}

// The wallet against the stand-in's shop: one client with its own prices and purse.
class E2EShop : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert("gold.10001", "1000");
        cfg.params.insert("copper.10001", "20000000");
        // 1001 brings 10 diamonds with each one bought for gold; 1002 brings 50 copper with each
        // one exchanged for diamonds.
        cfg.params.insert("props", "1001:10:0:3:4=10,1002:20:2:6::3=50,2001:50:5:10,3001:100:10:0");
        start_Standin(&cfg);
    }
    bool wallet(int who, const std::function<bool(const TE2EState &)> &pred)
    {
        return dump_StateIs(who, QStringLiteral("wlt dump"), QStringLiteral("wlt"), pred, last, 20000,
                            QStringLiteral("club"));
    }
    TE2EState last;
};

TEST_F(E2EShop, PropsTradesAndAGiftToAClub)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    say(a, "boxes yes");
    // The club list first: the wallet finds the club there.
    say(a, "clubopen 40");
    ASSERT_TRUE(frame(false, "10001", 1, 117)) << out(a).toStdString();

    // The props list enables the shop button; the wallet opens with the login's balances.
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) {
        return s.value("shown") == "1" && s.value("gold") == "1,000" && s.value("copper") == "20,000,000";
    })) << out(a).toStdString();

    // Two of 1001 for gold: the gold shown drops, the diamonds sent along arrive.
    for (const char *line : {"wlt page 3", "wlt buytab 0"})
        say(a, line);
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("props").contains("1001"); }))
        << out(a).toStdString();
    for (const char *line : {"wlt add 1001 2", "wlt buy"})
        say(a, line);
    ASSERT_TRUE(event("shop: 10001 bought 1 props for 20")) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3202, 0, "[1, [[1001, 2]]]"));
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) {
        return s.value("gold") == "980" && s.value("dmd") == "20" && s.value("own") == "1001:2"
               && s.value("wait") == "0";
    })) << out(a).toStdString();

    // One of them recycled: three copper back.
    for (const char *line : {"wlt page 4", "wlt owntab 0", "wlt add 1001 1", "wlt rcy"})
        say(a, line);
    ASSERT_TRUE(event("shop: 10001 recycled 1 props for 3")) << out(a).toStdString();
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) {
        return s.value("copper") == "20,000,003" && s.value("own") == "1001:1" && s.value("wait") == "0";
    })) << out(a).toStdString();

    // Three of 1002 for six diamonds: the copper sent along shows.
    for (const char *line : {"wlt page 5", "wlt add 1002 3", "wlt dmd"})
        say(a, line);
    ASSERT_TRUE(event("shop: 10001 bought 1 props for 6")) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3205, 0, "[1, [[1002, 3]]]"));
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) {
        return s.value("copper") == "20,000,153" && s.value("own").contains("1002:3") && s.value("wait") == "0";
    })) << out(a).toStdString();

    // Ten million copper to club 1 from the wallet's club page.
    say(a, "wlt page 1");
    say(a, QStringLiteral("wlt club 1 10,000,000 支持社团"));
    ASSERT_TRUE(event("clubs: 10001 gave 10000000 to club 1")) << out(a).toStdString();
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) {
        return s.value("copper") == "10,000,153" && s.value("club").contains("10,000,000")
               && s.value("club").contains(QStringLiteral("支持社团"));
    })) << out(a).toStdString();
}

// Closing the wallet keeps what is in its carts; on reopening each total still reads its cart.
TEST_F(E2EShop, ReopenedWalletShowsTheTotalsOfItsCarts)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    for (const char *line : {"wlt page 3", "wlt buytab 0"})
        say(a, line);
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("props").contains("1001"); }))
        << out(a).toStdString();
    say(a, "wlt add 1001 2");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("carts") == "20/1,0/0,0/0"; }))
        << out(a).toStdString();
    say(a, "wlt close");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("shown") == "0"; })) << out(a).toStdString();
    say(a, "wlt open");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("shown") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("carts"), "20/1,0/0,0/0");
    screen(a, QStringLiteral("e2e_wallet_cart_reopened.png"));
}

// The tool bar's shop button opens the wallet where props are bought, also when it was left on
// another page.
TEST_F(E2EShop, ShopButtonOpensTheWalletOnItsBuyPage)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("shown") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("page"), "3");
    say(a, "wlt page 1");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("page") == "1"; })) << out(a).toStdString();
    say(a, "wlt close");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("shown") == "0"; })) << out(a).toStdString();
    say(a, "wlt open");
    ASSERT_TRUE(wallet(a, [](const TE2EState &s) { return s.value("shown") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(last.value("page"), "3");
    screen(a, QStringLiteral("e2e_wallet_shop_page.png"));
}

// A stand-in that tells a web-broadcast room's new message as a room property (1/119, item 6)
// rather than as a room update.
class E2ENetBocProps : public E2EWallet
{
protected:
    void tune() override { cfg.params.insert("netboc_props", "1"); }
};

TEST_F(E2ENetBocProps, MessageChangedByARoomPropertyReachesTheOpenRoom)
{
    const int m = start("10003");
    const int b = start("10002");
    say(m, QStringLiteral("crtroom make type web|url http://127.0.0.1:9/boc|msg 直播一"));
    ASSERT_TRUE(event("netboc: room 900 made by 10003 at http://127.0.0.1:9/boc")) << out(m).toStdString();
    ASSERT_TRUE(hall_Knows(b, "900")) << out(b).toStdString();
    say(b, "enter 900");
    ASSERT_TRUE(is(
        b, "nboc dump", "nboc", [](const TE2EState &s) { return s.value("tabs").contains("900:102"); }, "title"))
        << out(b).toStdString();
    EXPECT_TRUE(last.value("title").contains(QStringLiteral("直播一")));
    say(m, QStringLiteral("trs 2062 900|新的说明"));
    ASSERT_TRUE(event(QStringLiteral("netboc: room 900 message \"新的说明\""))) << out(m).toStdString();
    EXPECT_TRUE(is(
        b, "nboc dump", "nboc",
        [](const TE2EState &s) { return s.value("title").contains(QStringLiteral("新的说明")); }, "title"))
        << out(b).toStdString();
}

} // namespace e2ewallet

namespace e2ewallet {
// A system reward the server sends: the notice shows it and counts its 20 seconds down on its
// close button, then closes by itself.
TEST_F(E2EWallet, SystemRewardNoticeCountsDownAndClosesByItself)
{
    const int a = start("10001");
    wait_Loaded(a);
    const int s = srv.game_SrvOf("10001", 0);
    ASSERT_GE(s, 0);
    TStandinConn *c = srv.srv_States.at(size_t(s))->users.value("10001").conn;
    ASSERT_TRUE(c);
    srv.send(*c, 1, 3211, ser_Seq(ser_Int(1001), ser_Int(2)));
    const QString close = e2e_LangText("CAP_CLOSE");
    ASSERT_TRUE(is(
        a, "sysrwd", "sysrwd",
        [&](const TE2EState &n) { return n.value("shown") == "1" && n.value("btn").startsWith(close + " ("); }, "btn"))
        << out(a).toStdString();
    screen(a, QStringLiteral("e2e_sysreward_notice.png"));
    ASSERT_TRUE(dump_StateIs(
        a, "sysrwd", "sysrwd", [](const TE2EState &n) { return n.value("btn").endsWith("(0)"); }, last, 30000, "btn"))
        << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "sysrwd", "sysrwd", [](const TE2EState &n) { return n.isEmpty() || n.value("shown") != "1"; }, last, 10000,
        "btn"))
        << out(a).toStdString();
}
} // namespace e2ewallet

namespace e2ewallet {
// A player who owns the change-face props as well.
class E2EWalletFace : public E2EWallet
{
protected:
    void tune() override { cfg.params.insert("props.10001", "1001:2,3002:1,3001:1"); }
};

// The change-face props: its picker offers the faces of the face-selection page and no others;
// the face clicked there goes to the server in the change request.
TEST_F(E2EWalletFace, FacePickerOffersThePagesFacesAndSendsTheOneClicked)
{
    const int a = start("10001");
    const int mark = frames.size();
    // The props are the player's once his props list is in: till then the props offer nothing.
    const QString shot = e2e_Artifact("e2e_face_picker.png");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const qsizetype from = out(a).size();
            say(a, "face U10004 " + shot);
            if (!e2e_WaitUntil([&] { return out(a).indexOf("ui: face ", from) >= 0; }, 20000))
                return false;
            return out(a).mid(out(a).indexOf("ui: face ", from)).startsWith("ui: face sent=");
        },
        30000))
        << out(a).toStdString();
    const QString faces = out(a).section("ui: facepick faces=", 1).section('\n', 0, 0);
    EXPECT_EQ(faces, "U10001,U10002,U10003,U10004,U10005,U10006,U10007,U10008") << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("ui: face sent=1")) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 3215, mark, QStringLiteral("[1, 3001, \"U10004\"]"))) << out(a).toStdString();
}
} // namespace e2ewallet
