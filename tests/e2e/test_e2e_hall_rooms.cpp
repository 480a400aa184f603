// Rooms made through the hall's create dialog of the real game client, for every room type the
// dialog offers: an ordinary player's play and school rooms (Go and chess), a manager's relayed
// game and web broadcast. Each request reaches the stand-in, and the room it makes is shown.
// Then the hall's club page, user menu and wallet button: a club line typed on one client reaches
// the other's club pane and makes its club page button flash, preset texts go out from both chat
// lines' buttons; the menu's mail item opens the
// mailbox written to the user, a manager's kick item the moderator dialog that sends the kick;
// the wallet button opens the wallet for a player and the moderator dialog for a manager.
// Last, a contest game's room in the hall list shows its contest and, once it is being deleted,
// that note and the finished status.
#include "CE2EEnv.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2ehallrooms {
class E2EHallRooms : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        e2e_Account(cfg, "10003").role = 8;
        start_Standin(&cfg);
    }
    int start(const QString &uid, int kind, const char *srv)
    {
        const int who = runPexa(uid, kind);
        EXPECT_TRUE(event(QStringLiteral("game %1: %2 logged in").arg(QLatin1String(srv), uid))
                    && frame(false, uid, 1, 115))
            << out(who).toStdString();
        say(who, "boxes yes");
        return who;
    }
    // The value printed after "ui: <topic> <key>=" for the command; empty when nothing came.
    QString ask(int who, const QString &cmd, const QString &key, const QString &topic = "crtroom")
    {
        const int mark = out(who).size();
        say(who, topic + " " + cmd);
        QString v;
        e2e_WaitUntil(
            [&] {
                const auto m = QRegularExpression("ui: " + topic + " " + key + "=([^\\n]*)").match(out(who).mid(mark));
                if (m.hasMatch())
                    v = m.captured(1);
                return m.hasMatch();
            },
            10000);
        return v;
    }
    // The hall's create button clicked, the dialog filled with the steps and confirmed.
    void create(int who, const QStringList &steps) { say(who, "crtroom make " + steps.join('|')); }
    // The dialog still shows the page after refusing with the text of the key.
    bool refused(int who, int page, const char *key)
    {
        const QString note = e2e_LangText(key);
        return !note.isEmpty()
               && e2e_WaitUntil(
                   [&] {
                       return ask(who, "dump", "shown") == QStringLiteral("1 page=%1 refused=%2").arg(page).arg(note);
                   },
                   15000);
    }
    bool tabShown(int who, const QString &part)
    {
        return e2e_WaitUntil([&] { return ask(who, "tabs", "tabs").contains(part); }, 15000);
    }
    bool hallLists(int who, const QString &room)
    {
        return e2e_WaitUntil(
            [&] {
                const int mark = out(who).size();
                say(who, "dump");
                return e2e_WaitUntil(
                    [&] {
                        const auto m = QRegularExpression("ui: rooms=([^\\n]*)").match(out(who).mid(mark));
                        return m.hasMatch() && m.captured(1).split(',').contains(room);
                    },
                    2000);
            },
            15000);
    }
};

TEST_F(E2EHallRooms, EveryRoomTypeOfTheDialogReachesTheServer)
{
    // An ordinary Go player: a play room, refused first for a blank password.
    const int a = start("10001", 0, "1001");
    int mark = frames.size();
    create(a, {"type play", "msg Open game", "pwd  "});
    ASSERT_TRUE(refused(a, 0, "MSG_PWDRMIPT")) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 903, mark), 0);
    say(a, "crtroom pwd 1234");
    say(a, "crtroom ok");
    ASSERT_TRUE(frame(true, "10001", 0, 903, mark, "Open game")) << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 903, mark, "1234"));
    ASSERT_TRUE(event("game 1001: 10001 made play room 400 \"Open game\"")) << out(a).toStdString();
    EXPECT_TRUE(tabShown(a, "400")) << out(a).toStdString();
    EXPECT_TRUE(hallLists(a, "400"));

    // His school room (request 1501), which the stand-in opens for him as its teacher.
    mark = frames.size();
    create(a, {"type school", "msg Joseki class"});
    ASSERT_TRUE(frame(true, "10001", 0, 1001, mark, "Joseki class")) << out(a).toStdString();
    ASSERT_TRUE(event("game 1001: 10001 teaches in room 5001")) << out(a).toStdString();
    EXPECT_TRUE(tabShown(a, "5001")) << out(a).toStdString();

    // A chess player: play (request 30040) and school rooms.
    const int b = start("10002", 2, "3001");
    mark = frames.size();
    create(b, {"type play", "msg Chess game"});
    ASSERT_TRUE(frame(true, "10002", 0, 30200, mark, "Chess game")) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10002", 1, 30201, mark)) << out(b).toStdString();
    EXPECT_TRUE(tabShown(b, "400")) << out(b).toStdString();
    mark = frames.size();
    create(b, {"type school", "msg Endgames"});
    ASSERT_TRUE(frame(true, "10002", 0, 30210, mark, "Endgames")) << out(b).toStdString();
    EXPECT_TRUE(frame(false, "10002", 1, 30211, mark)) << out(b).toStdString();

    // A manager: the manager's page, a relayed game, then a web broadcast (request 2060), refused
    // first for a short address.
    const int m = start("10003", 0, "1001");
    mark = frames.size();
    create(m, {"type relay", "msg Pro Final"});
    ASSERT_TRUE(frame(true, "10003", 0, 1100, mark, "Pro Final")) << out(m).toStdString();
    ASSERT_TRUE(frame(false, "10003", 1, 1101, mark)) << out(m).toStdString();
    mark = frames.size();
    create(m, {"type web", "url http://a.b", "msg Live one"});
    ASSERT_TRUE(refused(m, 1, "ROOM_NTURLC")) << out(m).toStdString();
    say(m, "crtroom url http://127.0.0.1:9/boc");
    say(m, "crtroom ok");
    ASSERT_TRUE(frame(true, "10003", 0, 1180, mark, "Live one")) << out(m).toStdString();
    ASSERT_TRUE(event("netboc: room 900 made by 10003 at http://127.0.0.1:9/boc")) << out(m).toStdString();
    EXPECT_TRUE(hallLists(m, "900")) << out(m).toStdString();
    EXPECT_TRUE(hallLists(a, "900")) << out(a).toStdString();
}
TEST_F(E2EHallRooms, ClubChatUserMenuAndWalletButton)
{
    // 10001 and 10002 are members of the same club; 10003 is a manager.
    const int a = start("10001", 0, "1001");
    const int b = start("10002", 0, "1001");
    const int m = start("10003", 0, "1001");
    auto hasNow = [&](int who, const QString &topic, const QString &key, const QString &part) {
        return e2e_WaitUntil([&] { return ask(who, "dump", key, topic).contains(part); }, 15000);
    };

    // A's line on his club page reaches B's club pane; B's club page is not shown, so its
    // button flashes.
    const int mark = frames.size();
    say(a, "hallgrp chat hello club");
    ASSERT_TRUE(frame(true, "10001", 2, 902, mark, "hello club")) << out(a).toStdString();
    EXPECT_TRUE(frame(false, "10002", 2, 902, mark, "hello club"));
    EXPECT_TRUE(hasNow(b, "hallgrp", "flash", "1 pane=")) << out(b).toStdString();
    EXPECT_TRUE(ask(b, "dump", "flash", "hallgrp").contains("hello club"));
    EXPECT_TRUE(hasNow(a, "hallgrp", "flash", "hello club")) << out(a).toStdString();

    // Preset texts from the club line's and the hall line's buttons: 2/901 to the club, then to
    // the hall, each shown with its text.
    const QString hi = e2e_LangText("CHAT_1_1"), glad = e2e_LangText("CHAT_1_2");
    ASSERT_FALSE(hi.isEmpty());
    int pmark = frames.size();
    say(a, "hallpre club 20101");
    ASSERT_TRUE(frame(true, "10001", 2, 901, pmark, "[-2, \"10001\", 20101]")) << out(a).toStdString();
    EXPECT_TRUE(hasNow(b, "hallgrp", "flash", hi)) << out(b).toStdString();
    pmark = frames.size();
    say(a, "hallpre hall 20102");
    ASSERT_TRUE(frame(true, "10001", 2, 901, pmark, "[-1, \"10001\", 20102]")) << out(a).toStdString();
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const int mk = out(b).size();
            say(b, "dump");
            return e2e_WaitUntil(
                [&] { return out(b).mid(mk).contains("ui: hallinfo=") && out(b).mid(mk).contains(glad); }, 2000);
        },
        15000))
        << out(b).toStdString();

    // The wallet button is on once the props list is in; it opens the wallet and stays off
    // while the wallet shows.
    ASSERT_TRUE(hasNow(a, "hallbtn", "selfmny", "1 ")) << out(a).toStdString();
    say(a, "hallbtn selfmny");
    EXPECT_TRUE(hasNow(a, "wlt", "shown", "1 page")) << out(a).toStdString();
    EXPECT_TRUE(hasNow(a, "hallbtn", "selfmny", "0 mngdlg=0")) << out(a).toStdString();

    // A manager's button opens the moderator dialog instead.
    say(m, "hallbtn selfmny");
    EXPECT_TRUE(hasNow(m, "hallbtn", "selfmny", "mngdlg=1")) << out(m).toStdString();
    say(m, "wlt dump");
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[size_t(m)]->has_Text("ui: wlt none"); }, 10000))
        << out(m).toStdString();

    // A's menu on B: mail to B's nickname.
    const QString nickB = cfg.find_ById("10002")->nick;
    say(a, "hallmenu mail 10002");
    EXPECT_TRUE(hasNow(a, "hallmenu", "mailto", nickB + " mngpage=")) << out(a).toStdString();

    // The manager's kick item on B: the kick page for B, whose OK sends the kick (0/2002).
    say(m, "hallmenu kick 10002");
    ASSERT_TRUE(hasNow(m, "hallmenu", "mailto", "mngpage=2 kickid=10002")) << out(m).toStdString();
    const int kmark = frames.size();
    say(m, "hallmenu kickok 10");
    EXPECT_TRUE(frame(true, "10003", 0, 2002, kmark, "10002")) << out(m).toStdString();
    // Players have no moderator items.
    say(a, "hallmenu kick 10002");
    EXPECT_TRUE(e2e_WaitUntil([&] { return progs[size_t(a)]->has_Text("ui: hallmenu off"); }, 10000));
}
TEST_F(E2EHallRooms, ContestGameRoomShowsItsContestAndItsDeletion)
{
    const int a = start("10001", 0, "1001");
    auto row = [&](int room) {
        const int mark = out(a).size();
        say(a, QStringLiteral("hallroom %1").arg(room));
        QString line;
        e2e_WaitUntil(
            [&] {
                const auto m =
                    QRegularExpression(QStringLiteral("ui: hallroom %1 ([^\\n]*)").arg(room)).match(out(a).mid(mark));
                line = m.hasMatch() ? m.captured(1) : QString();
                return m.hasMatch();
            },
            2000);
        return line;
    };
    // A game of a score contest (level 1), which the zone does not hold: the contest's name.
    TStandinRoom room;
    room.num = 80;
    room.type = 11;
    room.desc = QStringLiteral("table 3");
    room.gmid = QStringLiteral("3~c1~g1~1~1");
    srv.announce_Room(srv.game_SrvOf("10001", 0), room);
    const QString contest = e2e_LangText("QXCNT_PSCAP");
    ASSERT_FALSE(contest.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil([&] { return row(80).contains("text=" + contest); }, 15000)) << out(a).toStdString();
    EXPECT_TRUE(row(80).startsWith("type=" + e2e_LangText("ROOM_QXGM"))) << row(80).toStdString();

    // Being deleted: the note, and the game shown as over whatever status the record carries.
    room.delpreang = true;
    srv.announce_Room(srv.game_SrvOf("10001", 0), room);
    const QString note = e2e_LangText("QXCNT_OPE_GMRMDELPREANG");
    EXPECT_TRUE(e2e_WaitUntil([&] { return row(80).contains("text=" + note); }, 15000)) << out(a).toStdString();
    EXPECT_TRUE(row(80).contains("status=" + e2e_LangText("ROOM_GMOVER") + " ")) << row(80).toStdString();
}
// The create button of a game kind without room creation (draughts) is off from the start, also
// for a player; that of Go is on.
TEST_F(E2EHallRooms, CreateButtonOfDraughtsIsOffFromTheStart)
{
    const int go = runPexa("10001", 0), pd = runPexa("10002", 3);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    // Asked once the hall is set up for the login (the props list has turned the wallet on).
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        go, "hallbtn dump", "hallbtn", [](const TE2EState &s) { return s.value("selfmny") == "1"; }, st));
    EXPECT_EQ(st.value("crtroom"), "1");
    ASSERT_TRUE(dump_StateIs(
        pd, "hallbtn dump", "hallbtn", [](const TE2EState &s) { return s.value("selfmny") == "1"; }, st));
    EXPECT_EQ(st.value("crtroom"), "0") << out(pd).toStdString();
}
} // namespace e2ehallrooms
