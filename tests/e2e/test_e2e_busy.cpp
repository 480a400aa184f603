// Real game clients against the stand-in: a player in a Go game answers a third user's invitation
// "busy" without a box over his game, sees a mail only by his mail button's flash, and calls the
// manager from the main window's button; money sent from the wallet is confirmed to the sender,
// whose send button comes back, and told to the receiver, both seeing their new balances. Driven
// through the clients' test command files.
#include "CE2EGames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ebusy {

class E2EBusy : public TE2EGameTest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert("copper.10001", "100000");
        start_Standin(&cfg);
    }
    // A Go client of the user, logged in.
    int loggedIn(const QString &uid)
    {
        const int who = runPexa(uid);
        EXPECT_TRUE(event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
            << out(who).toStdString();
        return who;
    }
    // A invites B, B accepts, A proposes the terms, B agrees: the game runs in room roomNum.
    void startGame(int a, int b)
    {
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g,
                                           {{0,
                                             "terms game_road=9 game_rule=0 time_base=first time_sec=30 time_count=3 "
                                             "stone_col=idx:0 regret=on orbit=on",
                                             0, 601},
                                            {1, "terms agree", 1, 602}}));
        roomNum = g.room;
    }
    int roomNum = 0;
    // The main window's tool bar as the client prints it: "mailflash=<0|1> mailbox=<0|1> ...".
    QString tools(int who)
    {
        const int mark = out(who).size();
        say(who, "tools");
        QString line;
        e2e_WaitUntil(
            [&] {
                const auto m = QRegularExpression("ui: tools ([^\\n]*)").match(out(who).mid(mark));
                if (m.hasMatch())
                    line = m.captured(1);
                return m.hasMatch();
            },
            10000);
        return line;
    }
    bool toolsHave(int who, const QString &part)
    {
        return e2e_WaitUntil([&] { return tools(who).contains(part); }, 20000);
    }
};

// C invites A, who plays B: A answers 5 at once and shows no invitation; C reads that A is busy.
// A's call-manager button calls the manager to his room for misconduct in a game, once.
TEST_F(E2EBusy, PlayerInAGameIsBusyAndCallsTheManager)
{
    const int a = loggedIn("10001");
    const int b = loggedIn("10002");
    const int c = loggedIn("10003");
    ASSERT_NO_FATAL_FAILURE(startGame(a, b));
    ASSERT_TRUE(dump_Has(c, "users=", srv.config().find_ById("10001")->nick)) << out(c).toStdString();

    int mark = frames.size();
    say(c, "invite 10001", a);
    ASSERT_TRUE(frame(true, "10003", 0, 3, mark, "10001")) << out(c).toStdString();
    ASSERT_TRUE(frame(true, "10001", 1, 4, mark, "[5, \"10003\"]")) << out(a).toStdString();
    const QString busy = e2e_LangText("MSG_USERBEENAPPING");
    ASSERT_FALSE(busy.isEmpty());
    EXPECT_TRUE(dump_Has(c, "hallinfo=", busy)) << out(c).toStdString();
    EXPECT_TRUE(dump_Value(a, "invitation from=").isEmpty()) << out(a).toStdString();

    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "callmng", "callmng", [](const TE2EState &s) { return s.value("on") == "1"; }, st))
        << out(a).toStdString();
    mark = frames.size();
    say(a, "callmng click");
    ASSERT_TRUE(frame(true, "10001", 0, 2008, mark, QStringLiteral("[%1, \"10001\", 1, \"\"]").arg(roomNum)))
        << out(a).toStdString();
    EXPECT_TRUE(event(QStringLiteral("game 1001: 10001 calls a manager to room %1 for 1").arg(roomNum)));
    EXPECT_EQ(dump_State(a, "callmng", "callmng").value("on"), "0");
}

// C mails A, who plays B: A's mailbox stays shut over his board and his mail button flashes.
// After the game the next mail opens the mailbox, which holds both.
TEST_F(E2EBusy, MailToAPlayerFlashesTheButtonUntilHisGameEnds)
{
    const int a = loggedIn("10001");
    const int b = loggedIn("10002");
    const int c = loggedIn("10003");
    ASSERT_TRUE(toolsHave(a, "mailenb=1")) << out(a).toStdString();
    ASSERT_TRUE(toolsHave(c, "mailenb=1")) << out(c).toStdString();
    ASSERT_NO_FATAL_FAILURE(startGame(a, b));
    const QString nickA = srv.config().find_ById("10001")->nick;

    say(c, "mail " + nickA + " Hello|During the game");
    ASSERT_TRUE(toolsHave(a, "mailflash=1")) << out(a).toStdString();
    EXPECT_TRUE(tools(a).contains("mailbox=0")) << out(a).toStdString();

    say(a, "boxes yes");
    say(a, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10001", 0, 706)) << out(a).toStdString();
    ASSERT_TRUE(room_StateIs(0, a, [](const TE2EState &s) { return !s.value("result").isEmpty(); }))
        << out(a).toStdString();
    say(c, "mail " + nickA + " Again|After the game");
    ASSERT_TRUE(toolsHave(a, "mailbox=1")) << out(a).toStdString();
    EXPECT_TRUE(toolsHave(a, "mails=2")) << out(a).toStdString();
    EXPECT_TRUE(tools(a).contains("mailflash=0")) << out(a).toStdString();
}

// A sends copper to B from the wallet: A reads the confirmation, his send button is usable again
// and his log and balance show the transfer; B is told in a box and holds the money.
TEST_F(E2EBusy, MoneyBetweenUsers)
{
    const int a = loggedIn("10001");
    const int b = loggedIn("10002");
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(wallet_Open(a));
    TE2EState st;
    auto wallet = [&](const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(a, "wlt dump", "wlt", pred, st, 20000, "club");
    };
    ASSERT_TRUE(wallet([](const TE2EState &s) { return s.value("shown") == "1" && s.value("copper") == "100,000"; }))
        << out(a).toStdString();

    say(a, QStringLiteral("wlt send %1 3000").arg(srv.config().find_ById("10002")->nick));
    ASSERT_TRUE(event("money: 10001 sent 3000 of kind 3 to 10002")) << out(a).toStdString();
    const QString ok = e2e_LangText("MNY_MNYSENDOK");
    ASSERT_FALSE(ok.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: box " + ok); }, 15000)) << out(a).toStdString();
    EXPECT_TRUE(wallet([](const TE2EState &s) { return s.value("copper") == "97,000"; })) << out(a).toStdString();
    const TE2EState sent = dump_State(a, "wlt dump", "wltsend", "log");
    EXPECT_EQ(sent.value("btn"), "1");
    EXPECT_TRUE(sent.value("log").contains("10002") && sent.value("log").contains("3,000"))
        << sent.value("log").toStdString();

    QString told = e2e_LangText("MNY_MNYRECMILINFO");
    told.replace("%1%", "").replace("%2%", " 【 10001 】 ").replace("%3%", e2e_LangText("MNY_COPPER"));
    told.replace("%4%", "3000");
    told += e2e_LangText("MNY_COMMSIN").replace("%1%", "0");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: box " + told); }, 15000)) << out(b).toStdString();
    EXPECT_EQ(dump_State(b, "mny", "mny").value("copper"), "3000");
}

} // namespace e2ebusy
