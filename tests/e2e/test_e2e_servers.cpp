// The stand-in as shipped: two servers for each game kind with rooms (a client offers both at its
// login, logs in on the one chosen and offers the change of server from its title bar), and the
// lesson recordings the build writes beside the program.
#include "CE2EEnv.h"

#include <gtest/gtest.h>

#include <csignal>

namespace e2eservers {
using namespace e2e;

class E2EServers : public TE2ETest
{
protected:
    void SetUp() override
    {
        all_Servers = true;
        start_Standin();
    }
    // The client's login frame, once it lists the servers of its game.
    QString listed(int who)
    {
        TE2EState st;
        dump_StateIs(
            who, "login dump", "login",
            [](const TE2EState &s) { return s.value("servers").section(" shown=", 1).startsWith('1'); }, st, 30000,
            "servers");
        return st.value("servers").section(" shown=", 0, 0);
    }
};

TEST_F(E2EServers, EachGameOffersTwoServersAndTheChange)
{
    QStringList ids;
    for (const TStandinGameSrv &g : srv.servers())
        ids << g.id;
    EXPECT_EQ(ids, QStringList({"1001", "2001", "3001", "4001", "5001", "1002", "2002", "3002", "4002"}));

    // Go: both servers offered; the second chosen.
    const int a = runPexa("10001");
    EXPECT_EQ(listed(a), "围棋一区,围棋二区") << out(a).toStdString();
    say(a, "login server 1");
    ASSERT_TRUE(event("game 1002: 10001 logged in")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    // The configured rooms are there too.
    ASSERT_TRUE(hall_Knows(a, "1")) << out(a).toStdString();
    // The title bar's change of server lists both, the one in use marked.
    say(a, "srvlst open");
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "srvlst dump", "srvlst", [](const TE2EState &s) { return s.value("current") == "1"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("rows").split(',').size(), 2) << st.value("rows").toStdString();
    say(a, "srvlst close");

    // Chinese chess: its own two.
    const int c = runPexa("10002", 1);
    EXPECT_EQ(listed(c), "象棋一区,象棋二区") << out(c).toStdString();
}

// A link that stood and then drops is told once, whether the server's end resets it or the
// client's own end fails (a local network error, a TCP time-out): one connection-failed box, and
// the client ends once it is read. The choice of another server is for a link that never opened.
TEST_F(E2EServers, ALinkLostEitherWayIsToldOnceAndTheClientEnds)
{
    using TCut = TStandinServer::TLinkCut;
    const QString lost = e2e_LangText("ERR_CONNECT");
    for (const TCut how : {TCut::Reset, TCut::LocalError}) {
        SCOPED_TRACE(how == TCut::Reset ? "reset" : "local error");
        const int mark = int(frames.size());
        const int a = runPexa("10001");
        ASSERT_FALSE(listed(a).isEmpty()) << out(a).toStdString();
        say(a, "login server 0");
        ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
        // Boxes answered at once, each printed: a second telling shows.
        say(a, "boxes yes");
        ASSERT_TRUE(wait_Loaded(a)) << out(a).toStdString();
        QString why;
        ASSERT_TRUE(srv.cut_GameLink("10001", how, 0, &why)) << why.toStdString();
        TE2EProgram &p = *progs[size_t(a)];
        ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + lost); }, 20000)) << out(a).toStdString();
        EXPECT_EQ(p.text().count(lost), 1) << out(a).toStdString();
        say(a, "failbox ok");
        EXPECT_TRUE(p.wait_Ended(20000)) << out(a).toStdString();
    }
}

// The server chosen does not answer: the connection-failed box waits for its reader, and the
// desktop session ending (SIGTERM) meanwhile ends the client and frees its lock.
TEST_F(E2EServers, ClientWithItsConnectionBoxUpEndsOnTheEndSignal)
{
    const int a = runPexa("10001");
    EXPECT_EQ(listed(a), "围棋一区,围棋二区") << out(a).toStdString();
    srv.stop();
    say(a, "login server 0");
    TE2EProgram &p = *progs[size_t(a)];
    ASSERT_TRUE(e2e_WaitUntil([&] { return p.has_Text("box: " + e2e_LangText("ERR_CONNECT")); }, 20000))
        << out(a).toStdString();
    ::kill(pid_t(p.proc.processId()), SIGTERM);
    EXPECT_TRUE(p.wait_Ended(15000)) << out(a).toStdString();
    EXPECT_EQ(p.game_Pid(0), 0);
}

// The title bar's change-server button names itself with its picture beside the minimise picture,
// and the title names the server in use. A change made from inside a room lands in the new
// server's hall, the room closed; the title then names the new server.
TEST_F(E2EServers, ServerChangeFromARoomLandsInTheNewHall)
{
    const int a = runPexa("10001");
    EXPECT_EQ(listed(a), "围棋一区,围棋二区") << out(a).toStdString();
    say(a, "login server 0");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    const QString hall = e2e_LangText("CAP_HALLNAME");
    TE2EState st;
    const auto bar = [&](const QString &server) {
        return dump_StateIs(
            a, "srvlst bar", "srvlst bar",
            [&](const TE2EState &s) {
                return s.value("shown") == "1" && s.value("title").contains("【 " + server + " 】")
                       && s.value("title").endsWith(hall);
            },
            st, 20000, "title");
    };
    ASSERT_TRUE(bar("围棋一区")) << st.value("title").toStdString() << out(a).toStdString();
    EXPECT_EQ(st.value("btn"), e2e_LangText("CAP_CHG_SERVER"));
    EXPECT_EQ(st.value("pic"), "1");
    EXPECT_EQ(st.value("nextmin"), "1");

    ASSERT_TRUE(hall_Knows(a, "1")) << out(a).toStdString();
    say(a, "enter 1");
    ASSERT_TRUE(event("game 1001: 10001 entered room 1")) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "layout", "layout", [](const TE2EState &s) { return s.value("page") == "2"; }, st))
        << out(a).toStdString();
    screen(a, "e2e_server_change_in_room.png");

    const int mark = int(frames.size());
    say(a, "srvlst open");
    ASSERT_TRUE(dump_StateIs(
        a, "srvlst dump", "srvlst", [](const TE2EState &s) { return s.value("current") == "0"; }, st))
        << out(a).toStdString();
    say(a, "srvlst pick 1");
    ASSERT_TRUE(event("game 1002: 10001 logged in")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_Has(a, "hallstate ", "locked=0 wait=0", 20000)) << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "layout", "layout", [](const TE2EState &s) { return s.value("page") == "0" && s.value("rooms") == "0"; },
        st))
        << st.value("page").toStdString() << " " << st.value("rooms").toStdString();
    EXPECT_TRUE(bar("围棋二区")) << st.value("title").toStdString();
    screen(a, "e2e_server_changed_hall.png");
}

// The hall's user column keeps its width when a server change brings a new hall into the shown
// window, and again when the user changes back; the hall's pages below the room list keep their
// fixed height of 302 in every one of them.
TEST_F(E2EServers, TheHallsUserColumnKeepsItsWidthOverServerChanges)
{
    const int a = runPexa("10001");
    EXPECT_EQ(listed(a), "围棋一区,围棋二区") << out(a).toStdString();
    say(a, "login server 0");
    ASSERT_TRUE(event("game 1001: 10001 logged in")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    ASSERT_TRUE(hall_Knows(a, "1")) << out(a).toStdString();
    TE2EState st;
    const auto widths = [&](QString &us, QString &hall) {
        const bool ok = dump_StateIs(
            a, "halltabs", "halltabs",
            [](const TE2EState &s) { return s.value("uswidth").toInt() > 0 && s.value("hallwidth").toInt() > 0; }, st);
        us = st.value("uswidth");
        hall = st.value("hallwidth");
        EXPECT_EQ(st.value("infoheight").toStdString(), "302");
        return ok;
    };
    QString us0, hall0;
    ASSERT_TRUE(widths(us0, hall0)) << out(a).toStdString();
    EXPECT_GE(us0.toInt(), 300);
    screen(a, "e2e_server_first_hall.png");

    for (int to : {1, 0}) {
        const int mark = int(frames.size());
        say(a, "srvlst open");
        ASSERT_TRUE(dump_StateIs(
            a, "srvlst dump", "srvlst",
            [&](const TE2EState &s) { return s.value("current") == QString::number(1 - to); }, st))
            << out(a).toStdString();
        say(a, QStringLiteral("srvlst pick %1").arg(to));
        ASSERT_TRUE(event(QStringLiteral("game 100%1: 10001 logged in").arg(to + 1))) << out(a).toStdString();
        ASSERT_TRUE(frame(false, "10001", 1, 115, mark)) << out(a).toStdString();
        ASSERT_TRUE(dump_Has(a, "hallstate ", "locked=0 wait=0", 20000)) << out(a).toStdString();
        QString us, hall;
        ASSERT_TRUE(widths(us, hall)) << out(a).toStdString();
        EXPECT_EQ(hall.toStdString(), hall0.toStdString());
        EXPECT_EQ(us.toStdString(), us0.toStdString()) << "server " << to;
        screen(a, QStringLiteral("e2e_server_changed_hall_%1.png").arg(to));
    }
}

// A user who changes server is counted on his new server and no more on the old one, in the
// change-server list of a user who stayed.
TEST_F(E2EServers, TheServerListCountsFollowAUserWhoChangesServer)
{
    int who[2];
    for (int i : {0, 1}) {
        const QString uid = QStringLiteral("1000%1").arg(i + 1);
        who[i] = runPexa(uid);
        EXPECT_EQ(listed(who[i]), "围棋一区,围棋二区") << out(who[i]).toStdString();
        say(who[i], "login server 0");
        ASSERT_TRUE(event("game 1001: " + uid + " logged in")) << out(who[i]).toStdString();
        ASSERT_TRUE(frame(false, uid, 1, 115)) << out(who[i]).toStdString();
        say(who[i], "boxes yes");
    }
    const int a = who[0], b = who[1];
    TE2EState st;
    const auto counts = [&](int w, const QString &first, const QString &second) {
        say(w, "srvlst open");
        const bool ok = dump_StateIs(
            w, "srvlst dump", "srvlst",
            [&](const TE2EState &s) {
                const QStringList rows = s.value("rows").split(',');
                return rows.size() == 2 && rows[0].startsWith("围棋一区:" + first + "/")
                       && rows[1].startsWith("围棋二区:" + second + "/");
            },
            st);
        say(w, "srvlst close");
        return ok;
    };
    ASSERT_TRUE(counts(b, "2", "0")) << st.value("rows").toStdString();
    say(a, "srvlst open");
    ASSERT_TRUE(dump_StateIs(
        a, "srvlst dump", "srvlst", [](const TE2EState &s) { return s.value("current") == "0"; }, st))
        << out(a).toStdString();
    say(a, "srvlst pick 1");
    ASSERT_TRUE(event("game 1002: 10001 logged in")) << out(a).toStdString();
    EXPECT_TRUE(counts(b, "1", "1")) << st.value("rows").toStdString();
    EXPECT_TRUE(counts(a, "1", "1")) << st.value("rows").toStdString();
}

// The lessons the build wrote for the default configuration: listed, fetched and played.
class E2EShippedMaterial : public TE2ETest
{
protected:
    void SetUp() override
    {
        TStandinConfig cfg;
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        // The build's own material, only read.
        cfg.params.insert("go_material", QStringLiteral(TENRO_BIN_DIR "/standin-material/go"));
        cfg.params.insert("cchs_records", QStringLiteral(TENRO_BIN_DIR "/standin-material/cchess"));
        cfg.params.insert("ichs_records", QStringLiteral(TENRO_BIN_DIR "/standin-material/ichess"));
        start_Standin(&cfg);
    }
    bool stateIs(int who, const QString &cmd, const QString &tag, const std::function<bool(const TE2EState &)> &pred)
    {
        TE2EState last;
        return dump_StateIs(who, cmd, tag, pred, last);
    }
};

TEST_F(E2EShippedMaterial, TheGoLessonIsListedAndPlays)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(a).toStdString();
    say(a, "boxes yes");
    say(a, "lesson open");
    say(a, "rcdlist open 0");
    ASSERT_TRUE(stateIs(a, "rcdlist", "rcdlist", [](const TE2EState &s) {
        return s.value("found") == "1" && s.value("busy") == "0";
    })) << out(a).toStdString();
    say(a, "rcdlist row 0");
    ASSERT_TRUE(frame(false, "10001", 1, 183)) << out(a).toStdString();
    EXPECT_TRUE(stateIs(a, "lesson state", "lesson", [](const TE2EState &s) { return s.value("playing") == "1"; }))
        << out(a).toStdString();
}

TEST_F(E2EShippedMaterial, TheChessLessonsAreListedAndFetched)
{
    const int c = runPexa("10001", 1);
    ASSERT_TRUE(frame(false, "10001", 1, 115)) << out(c).toStdString();
    say(c, "boxes yes");
    say(c, "rcdlist open 1");
    ASSERT_TRUE(stateIs(c, "rcdlist", "rcdlist", [](const TE2EState &s) {
        return s.value("found") == "1" && s.value("busy") == "0";
    })) << out(c).toStdString();
    say(c, "rcdlist row 0");
    ASSERT_TRUE(frame(false, "10001", 1, 20357)) << out(c).toStdString();
    EXPECT_TRUE(stateIs(c, "ccreplay", "ccreplay", [](const TE2EState &s) {
        return s.value("open") == "1" && s.value("playing") == "1";
    })) << out(c).toStdString();

    const int i = runPexa("10002", 2);
    ASSERT_TRUE(frame(false, "10002", 1, 115)) << out(i).toStdString();
    say(i, "boxes yes");
    say(i, "rcdlist open 2");
    ASSERT_TRUE(stateIs(i, "rcdlist", "rcdlist", [](const TE2EState &s) {
        return s.value("found") == "1" && s.value("busy") == "0";
    })) << out(i).toStdString();
    say(i, "rcdlist row 0");
    ASSERT_TRUE(frame(false, "10002", 1, 30357)) << out(i).toStdString();
    EXPECT_TRUE(stateIs(i, "rcdlist", "rcdlist", [](const TE2EState &s) { return s.value("shown") == "0"; }))
        << out(i).toStdString();
}
} // namespace e2eservers
