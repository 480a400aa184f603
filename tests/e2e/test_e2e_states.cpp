// Real game clients against the stand-in, on what a client keeps between logins and rooms: a
// player who accepted a Go game and left before its terms came (back to the login after a broken
// reply, or to another server from the title bar's popup, which marks the server in use) is asked
// about the next invitation after his new login and can refuse it; a chess watcher muted in a play
// room who leaves and comes back finds his chat line off and is told so; a double click on a game
// of the hall's contest games list enters its room, whose player was reminded of the start with
// the button that takes him in; the settings' boss-key editor names any key pressed. With
// TENRO_E2E_DISPLAY set the popup, the reminder and the key editor are kept as screen pictures.
#include "CE2EGames.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2estates {

class E2EStates : public TE2EGameTest
{
protected:
    TStandinConfig cfg;

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg)); }
    // Two Go servers ("Go East" 1001, "Go West" 1002); every client chooses his at the login.
    void start_TwoServers()
    {
        TStandinGameSrv east, west;
        east.id = QStringLiteral("1001");
        east.name = QStringLiteral("Go East");
        west.id = QStringLiteral("1002");
        west.name = QStringLiteral("Go West");
        start_Standin({east, west}, &cfg);
    }
    int logins(const QString &e) const { return int(events.count(e)); }
    // A Go client of the user logged in on server row (0 east, 1 west).
    int loginOn(const QString &uid, int row)
    {
        const int who = runPexa(uid);
        const QString e = QStringLiteral("game %1: %2 logged in").arg(row == 0 ? "1001" : "1002", uid);
        const int before = logins(e);
        // The server list takes the choice once it shows the row (its names hold spaces: the rest
        // of the line is read with them).
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            who, QStringLiteral("login dump"), QStringLiteral("login"),
            [&](const TE2EState &s) {
                const QString v = s.value("servers");
                return v.section(" shown=", 1).startsWith('1') && v.section(" shown=", 0, 0).split(',').size() > row;
            },
            st, 20000, QStringLiteral("servers")))
            << out(who).toStdString();
        say(who, QStringLiteral("login server %1").arg(row));
        EXPECT_TRUE(e2e_WaitUntil([&] { return logins(e) > before; }, 20000)) << out(who).toStdString();
        EXPECT_TRUE(frame(false, uid, 1, 115)) << out(who).toStdString();
        return who;
    }
    // B invites A, A accepts: the Go room of their game is made for both, its terms not yet come.
    void acceptGame(int a, int b)
    {
        int room = 0;
        ASSERT_NO_FATAL_FAILURE(invite_Accepted(0, b, a, room));
    }
    // C invites A (whose new login C's hall has heard of since mark): A is asked in a box, refuses
    // there, and C reads the refusal. Made here step by step: what A's client does with the
    // invitation is what these tests check.
    void invitationIsAsked(int a, int c, int mark)
    {
        ASSERT_TRUE(frame(false, "10003", 2, 105, mark, "\"10001\"")) << out(c).toStdString();
        const int asked = int(frames.size());
        say(c, "invite 10001", a);
        ASSERT_TRUE(frame(true, "10003", 0, 3, asked, "10001")) << out(c).toStdString();
        EXPECT_TRUE(e2e_WaitUntil([&] { return dump_Value(a, "invitation from=").startsWith("10003"); }, 15000))
            << out(a).toStdString();
        say(a, "answer refuse");
        EXPECT_TRUE(frame(true, "10001", 1, 4, asked, "[1, \"10003\"]")) << out(a).toStdString();
        EXPECT_EQ(count(true, "10001", 1, 4, asked, "[5, "), 0) << "answered busy";
        const QString refused = e2e_LangText("MSG_GAMEAPPLYREFUSE");
        ASSERT_FALSE(refused.isEmpty());
        EXPECT_TRUE(dump_Has(c, "hallinfo=", refused)) << out(c).toStdString();
    }
};

// A accepts B's Go game; before its terms come his client gets a notice it cannot read and he
// chooses to log in again. After the new login C's invitation reaches him as a box.
TEST_F(E2EStates, BackToLoginBeforeTheTermsThenAnInvitationIsAsked)
{
    ASSERT_NO_FATAL_FAILURE(start_TwoServers());
    const int a = loginOn("10001", 0);
    const int b = loginOn("10002", 0);
    const int c = loginOn("10003", 0);
    say(a, "boxes no"); // "close" or "log in again": again
    for (int w : {b, c})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(acceptGame(a, b));

    const int mark = int(frames.size());
    // The server's notice of a user's logout, its body a list where his id belongs.
    TStandinServer::TSrvState &east = *srv.srv_States[0];
    const auto me = east.users.constFind("10001");
    ASSERT_TRUE(me != east.users.cend() && me->conn);
    srv.send(*me->conn, 2, 106, ser_Seq(ser_Int(1)));
    ASSERT_TRUE(event("game 1001: 10001 logged out")) << out(a).toStdString();
    // The login frame offers the servers again; the first is chosen.
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "login dump", "login", [](const TE2EState &s) { return s.value("shown") == "1"; }, st))
        << out(a).toStdString();
    say(a, "login server 0");
    ASSERT_TRUE(e2e_WaitUntil([&] { return logins("game 1001: 10001 logged in") == 2; }, 30000))
        << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
    invitationIsAsked(a, c, mark);
}

// A accepts B's Go game and, before its terms come, moves to the other server from the title
// bar's popup, which marks the server in use. On the new server C's invitation reaches him as a
// box.
TEST_F(E2EStates, ServerChangeBeforeTheTermsThenAnInvitationIsAsked)
{
    ASSERT_NO_FATAL_FAILURE(start_TwoServers());
    const int a = loginOn("10001", 0);
    const int b = loginOn("10002", 0);
    const int c = loginOn("10003", 1);
    for (int w : {a, b, c})
        say(w, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(acceptGame(a, b));

    const int mark = int(frames.size());
    say(a, "srvlst open");
    TE2EState st;
    // The server in use: its row marked and chosen.
    ASSERT_TRUE(dump_StateIs(
        a, "srvlst dump", "srvlst", [](const TE2EState &s) { return s.value("current") == "0"; }, st))
        << out(a).toStdString();
    const QStringList rows = st.value("rows").split(',');
    ASSERT_EQ(rows.size(), 2) << st.value("rows").toStdString();
    EXPECT_TRUE(rows[0].startsWith("Go_East:") && rows[0].endsWith(":1")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("Go_West:") && rows[1].endsWith(":0")) << rows[1].toStdString();
    screen(a, "e2e_server_popup.png");
    say(a, "srvlst pick 1");
    ASSERT_TRUE(event("game 1001: 10001 moves to 1002")) << out(a).toStdString();
    ASSERT_TRUE(event("game 1002: 10001 logged in")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
    invitationIsAsked(a, c, mark);
}

// C watches A's chess game; A mutes him in the room. C leaves and comes back: his chat line is off
// from the start and the room tells him he may not chat.
TEST_F(E2EStates, MutedChessWatcherComesBackMuted)
{
    start_Standin(&cfg);
    const int a = runPexa("10001", 2), b = runPexa("10002", 2), c = runPexa("10003", 2);
    for (const auto &[w, uid] : {std::pair{a, "10001"}, {b, "10002"}, {c, "10003"}}) {
        ASSERT_TRUE(frame(false, uid, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
    }
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(2, a, b, g));
    const int room = g.room;
    const QString rm = QString::number(room);
    ASSERT_NO_FATAL_FAILURE(watch(2, c, room));
    const auto chatLine = [&](const QString &want) {
        return e2e_WaitUntil(
            [&] {
                const int at = int(out(c).size());
                say(c, "roomchatline " + rm);
                return e2e_WaitUntil([&] { return out(c).mid(at).contains("ui: roomchatline " + rm + " " + want); },
                                     2000);
            },
            20000);
    };
    ASSERT_TRUE(chatLine("enabled=1")) << out(c).toStdString();

    // A mutes C from the room's user menu; C's line goes off.
    const int mark = int(frames.size());
    say(a, QStringLiteral("roommenu %1 10003 MENU_FORBIDMSG").arg(room));
    ASSERT_TRUE(frame(true, "10001", 0, 163, mark, "10003")) << out(a).toStdString() << [&] {
        QString t;
        for (int i = mark; i < frames.size(); ++i)
            t += QStringLiteral("%1 %2 %3/%4 %5\n")
                     .arg(frames[i].in)
                     .arg(frames[i].who)
                     .arg(frames[i].kind)
                     .arg(frames[i].id)
                     .arg(frames[i].text);
        return t.toStdString();
    }();
    ASSERT_TRUE(frame(false, "10003", 1, 164, mark)) << out(c).toStdString();
    ASSERT_TRUE(chatLine("enabled=0")) << out(c).toStdString();

    // C leaves and comes back.
    say(c, "roomexit " + rm);
    ASSERT_TRUE(chatLine("none")) << out(c).toStdString();
    say(c, "enter " + rm);
    ASSERT_TRUE(chatLine("enabled=0")) << out(c).toStdString();
    const QString told = e2e_LangText("MSG_FORBIDMSG_SHOW");
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const int at = int(out(c).size());
            say(c, "roomhas " + rm + " " + told);
            return e2e_WaitUntil([&] { return out(c).mid(at).contains("ui: roomhas " + rm + " " + told + " yes"); },
                                 2000);
        },
        20000))
        << out(c).toStdString();
    EXPECT_FALSE(out(c).contains("ui: roomhas " + rm + " " + e2e_LangText("MSG_PERMITMSG_SHOW") + " yes"));
}

// C watches a chess contest game and is muted in its room; he leaves it and watches it again: the
// room opens with his chat line off and tells him he may not chat.
TEST_F(E2EStates, MutedInAChessContestRoomWatchesItAgainMuted)
{
    start_Standin(&cfg);
    const int a = runPexa("10001", 2), b = runPexa("10002", 2), c = runPexa("10003", 2);
    for (const auto &[w, uid] : {std::pair{a, "10001"}, {b, "10002"}, {c, "10003"}}) {
        ASSERT_TRUE(frame(false, uid, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
    }
    const int room = 501;
    const QString rm = QString::number(room);
    ASSERT_TRUE(standin_IChsCntPair(srv, 2, room, "10001", "10002", 3));
    const auto chatLine = [&](const QString &want) {
        return e2e_WaitUntil(
            [&] {
                const int at = int(out(c).size());
                say(c, "roomchatline " + rm);
                return e2e_WaitUntil([&] { return out(c).mid(at).contains("ui: roomchatline " + rm + " " + want); },
                                     2000);
            },
            20000);
    };
    ASSERT_TRUE(standin_IChsCntWatch(srv, 2, room, "10003"));
    ASSERT_TRUE(chatLine("enabled=1")) << out(c).toStdString();
    // The server tells him he is muted in the room, as after its owner's or a manager's mute.
    TStandinConn *conn = game_Conn("10003", 2);
    ASSERT_NE(conn, nullptr);
    const int mark = int(frames.size());
    srv.send(*conn, 1, 164, ser_Int(room));
    ASSERT_TRUE(frame(false, "10003", 1, 164, mark)) << out(c).toStdString();
    ASSERT_TRUE(chatLine("enabled=0")) << out(c).toStdString();

    say(c, "roomexit " + rm);
    ASSERT_TRUE(chatLine("none")) << out(c).toStdString();
    ASSERT_TRUE(standin_IChsCntWatch(srv, 2, room, "10003"));
    ASSERT_TRUE(chatLine("enabled=0")) << out(c).toStdString();
    const QString told = e2e_LangText("MSG_FORBIDMSG_SHOW");
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const int at = int(out(c).size());
            say(c, "roomhas " + rm + " " + told);
            return e2e_WaitUntil([&] { return out(c).mid(at).contains("ui: roomhas " + rm + " " + told + " yes"); },
                                 2000);
        },
        20000))
        << out(c).toStdString();
    EXPECT_FALSE(out(c).contains("ui: roomhas " + rm + " " + e2e_LangText("MSG_PERMITMSG_SHOW") + " yes"));
}

// The login summary lists a Go contest game in room 5; the stand-in opens it for 10001 and 10002.
// 10001, looking at the zone, is reminded of its start by a box whose button takes him in. 10003
// double-clicks the game in the hall's contest games list and watches it in its room.
TEST_F(E2EStates, ContestGameFromTheHallsListAndTheStartReminder)
{
    // The listed game plays in room 5; without the room in the hall's list the double click is ignored.
    TStandinRoom r5;
    r5.kind = 0;
    r5.num = 5;
    r5.type = 11;
    r5.desc = QStringLiteral("table 5");
    r5.gmid = QStringLiteral("3~1~0~1~12~2026-12-14~19:30~1~1");
    cfg.rooms << r5;
    start_Standin(&cfg);
    const int a = runPexa("10001"), b = runPexa("10002"), c = runPexa("10003");
    for (const auto &[w, uid] : {std::pair{a, "10001"}, {b, "10002"}, {c, "10003"}}) {
        ASSERT_TRUE(frame(false, uid, 1, 115)) << out(w).toStdString();
        ASSERT_TRUE(frame(false, uid, 1, 3581)) << out(w).toStdString();
    }
    for (int w : {b, c})
        say(w, "boxes yes");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        c, "hallcntgm", "hallcntgm", [](const TE2EState &s) { return s.value("rows").startsWith("5:"); }, st, 20000,
        "rows"))
        << out(c).toStdString();

    TStandinGoCntSetup set;
    set.room = 5;
    set.cntid = QStringLiteral("2~1~0~1~12~2026-12-14~19:30");
    set.gmid = r5.gmid;
    set.us1 = "10001";
    set.us2 = "10002";
    set.readySecs = 1;
    ASSERT_TRUE(standin_GoCntOpen(srv, set));
    const auto room = [&](int who, const std::function<bool(const TE2EState &)> &pred) {
        return dump_StateIs(who, "gcntroom", "gcntroom", pred, st, 20000, "result");
    };
    for (int w : {a, b})
        ASSERT_TRUE(room(w, [](const TE2EState &s) { return s.value("room") == "5"; })) << out(w).toStdString();
    // 10001 looks at the zone when the game starts.
    say(a, "zonetab");
    for (int w : {a, b})
        ASSERT_NO_FATAL_FAILURE(guess_First(w, "gcntguess"));
    ASSERT_TRUE(dump_StateIs(
        a, "remind dump", "remind", [](const TE2EState &s) { return s.contains("btn"); }, st, 20000, "check"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("btn"), e2e_LangText("MENU_CMINROOM"));
    EXPECT_EQ(st.value("check"), e2e_LangText("QXCNT_MSG_SETCTSTRMDNOT"));
    EXPECT_TRUE(st.value("text").contains("5")) << st.value("text").toStdString();
    screen(a, "e2e_contest_reminder.png");
    say(a, "remind ok");
    ASSERT_TRUE(room(a, [](const TE2EState &s) { return s.value("status") == "3" && s.value("lkon") == "0"; }))
        << out(a).toStdString();

    // 10003 double-clicks the game in the hall's list: he enters room 5 and watches.
    const int mark = int(frames.size());
    say(c, "hallcntgm dbl 5");
    ASSERT_TRUE(frame(true, "10003", 0, 904, mark, "5")) << out(c).toStdString();
    ASSERT_TRUE(event("game 1001: 10003 entered room 5")) << out(c).toStdString();
    EXPECT_TRUE(room(c, [](const TE2EState &s) { return s.value("room") == "5" && s.value("lkon") == "1"; }))
        << out(c).toStdString();
}

// The boss-key editor of the settings: any key, with or without Ctrl, Alt and Shift, is taken and
// named; Delete alone clears it.
TEST_F(E2EStates, BossKeyEditorNamesAnyKey)
{
    start_Standin(&cfg);
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    const auto shown = [&](const QString &combo) {
        const int at = int(out(a).size());
        say(a, "keyedit " + combo);
        QString got;
        e2e_WaitUntil(
            [&] {
                auto m = QRegularExpression("ui: keyedit ([^\\n]*)").match(out(a).mid(at));
                got = m.hasMatch() ? m.captured(1) : QString();
                return m.hasMatch();
            },
            10000);
        return got;
    };
    EXPECT_EQ(shown("home"), "Home");
    EXPECT_EQ(shown("ctrl+num5"), "Ctrl + Num 5");
    EXPECT_EQ(shown("alt+["), "Alt + [");
    EXPECT_EQ(shown("delete"), e2e_LangText("CAP_HKNULL"));
    EXPECT_EQ(shown("ctrl+alt+space"), "Ctrl + Alt + Space");
    screen(a, "e2e_boss_key_editor.png");
}

// Sent out of room 1 on Go East: entering it there is refused as "kicked", but on Go West room 1 is
// another room, which he enters; back on Go East it is refused again.
TEST_F(E2EStates, RoomKickStaysWithItsServer)
{
    ASSERT_NO_FATAL_FAILURE(start_TwoServers());
    const int a = loginOn("10001", 0);
    say(a, "boxes yes");
    const auto conn = [&](int idx) {
        const TStandinServer::TSrvState &st = *srv.srv_States[size_t(idx)];
        const auto me = st.users.constFind("10001");
        return me != st.users.cend() ? me->conn : nullptr;
    };
    ASSERT_TRUE(conn(0));
    srv.send(*conn(0), 1, 162, ser_Int(1));
    const QString refused = e2e_LangText("MSG_TICKOFFRM_SHOW") + " -> yes";
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).count(refused) == 1; }, 20000)) << out(a).toStdString();
    say(a, "enter 1");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).count(refused) == 2; }, 20000)) << out(a).toStdString();

    const auto moveTo = [&](int row) {
        const QString id = row == 0 ? "1001" : "1002";
        const int before = logins("game " + id + ": 10001 logged in");
        const int mark = int(frames.size());
        say(a, "srvlst open");
        TE2EState st;
        ASSERT_TRUE(dump_StateIs(
            a, "srvlst dump", "srvlst",
            [&](const TE2EState &s) { return s.value("current") == QString::number(1 - row); }, st))
            << out(a).toStdString();
        say(a, QStringLiteral("srvlst pick %1").arg(row));
        ASSERT_TRUE(e2e_WaitUntil([&] { return logins("game " + id + ": 10001 logged in") > before; }, 30000))
            << out(a).toStdString();
        ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(moveTo(1));
    say(a, "enter 1");
    EXPECT_TRUE(event("game 1002: 10001 entered room 1")) << out(a).toStdString();
    EXPECT_EQ(out(a).count(refused), 2);

    ASSERT_NO_FATAL_FAILURE(moveTo(0));
    say(a, "enter 1");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).count(refused) == 3; }, 20000)) << out(a).toStdString();
    EXPECT_EQ(events.filter("game 1001: 10001 entered room 1").size(), 0);
}

// A server change whose key never comes (the stand-in stays silent on 0/25): within the login's
// time limit the wait box goes, the player reads that it failed, the hall takes input again and he
// stays on his server.
TEST_F(E2EStates, SilentServerChangeEndsTheWait)
{
    folder.params.insert("pmt_lgnwait", "3000");
    TStandinMisbehave m;
    m.how = TStandinMisbehave::Silent;
    m.role = 2;
    m.msgid = 25;
    cfg.misbehaves << m;
    ASSERT_NO_FATAL_FAILURE(start_TwoServers());
    const int a = loginOn("10001", 0);
    say(a, "boxes yes");
    say(a, "srvlst open");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "srvlst dump", "srvlst", [](const TE2EState &s) { return s.value("current") == "0"; }, st))
        << out(a).toStdString();
    say(a, "srvlst pick 1");
    ASSERT_TRUE(e2e_WaitUntil([&] { return events.filter("silent answer to 25").size() == 1; }, 20000))
        << out(a).toStdString();
    const QString box = "ui: box " + e2e_LangText("USGP_MNY_OPEFAIL");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(box); }, 20000)) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(a, "hallstate ", "locked=0 wait=0", 20000)) << out(a).toStdString();
    EXPECT_EQ(logins("game 1001: 10001 logged in"), 1);
    EXPECT_EQ(events.filter("10001 logged out").size(), 0) << events.join('\n').toStdString();
    EXPECT_EQ(logins("game 1002: 10001 logged in"), 0);
}

// The hall's user search answered with a card that does not read (the stand-in's reply body is a
// text): the search button takes a click again.
TEST_F(E2EStates, UnreadableUserCardGivesTheSearchBack)
{
    TStandinMisbehave m;
    m.how = TStandinMisbehave::BadBody;
    m.role = 2;
    m.msgid = 120;
    m.reply = 121;
    cfg.misbehaves << m;
    ASSERT_NO_FATAL_FAILURE(start_TwoServers());
    const int a = loginOn("10001", 0);
    say(a, "boxes yes");
    ASSERT_TRUE(dump_Has(a, "hallstate ", "search=1 locked=0", 20000)) << out(a).toStdString();
    say(a, "search " + cfg.find_ById("10002")->nick);
    ASSERT_TRUE(e2e_WaitUntil([&] { return events.filter("badbody answer to 120").size() == 1; }, 20000))
        << out(a).toStdString();
    EXPECT_TRUE(dump_Has(a, "hallstate ", "search=1", 20000)) << out(a).toStdString();
}

} // namespace e2estates
