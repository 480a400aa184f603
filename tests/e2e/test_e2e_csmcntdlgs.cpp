// The real Pexa creates a club contest and runs it from the organiser console against the
// stand-in: a refused creation brings the wizard back with its inputs, the accepted one is in
// the console; bots register on both sides, the organiser stops registration, starts, has the
// server draw, opens rooms early, makes games ready, changes the game time, ends the contest
// after confirming and exports the registrants.
#include "CE2EEnv.h"
#include "CFullDisk.h"
#include "CStandinCntCsm.h"
#include "CStandinCsmCntServer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2ecsmcntdlgs {

class E2ECsmCntDlgs : public TE2ETest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        cfg.params.insert(QStringLiteral("copper.10001"), QStringLiteral("5000000"));
        start_Standin(&cfg);
    }
    bool loggedIn(const QString &uid) { return event(QStringLiteral("game 1001: %1 logged in").arg(uid)); }
    // Fills and finishes the GRPDSDT wizard.
    void create(int who)
    {
        say(who, "wizset name Cup");
        say(who, "wizset note Hello all");
        say(who, "wizset seta Red");
        say(who, "wizset setb Blue");
        say(who, "wizset maxct 10");
        say(who, "wiznext");
        say(who, "wiznext");
    }
    bool mng(int who, const QString &op, const std::function<bool(const TE2EState &)> &pred, TE2EState &st)
    {
        if (!op.isEmpty())
            say(who, "orgmng " + op);
        return dump_StateIs(who, "orgmng", "orgmng", pred, st, 20000, "status");
    }
    // 10001 creates a contest once his copper has come and opens his console on it.
    void open_Console(int &a, TE2EState &st)
    {
        a = runPexa("10001");
        ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
        ASSERT_TRUE(dump_StateIs(
            a, "mny", "mny", [](const TE2EState &s) { return s.value("copper") == "5000000"; }, st))
            << out(a).toStdString();
        say(a, "boxes yes");
        say(a, "wizopen 13");
        create(a);
        ASSERT_TRUE(frame(false, "10001", 1, 3801)) << out(a).toStdString();
        say(a, "orgmng");
        ASSERT_TRUE(mng(
            a, {}, [](const TE2EState &s) { return s.value("rows") == "1" && s.value("enabled") == "1"; }, st))
            << out(a).toStdString();
    }
};

TEST_F(E2ECsmCntDlgs, OrganiserCreatesAndRunsAContest)
{
    const int a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    // The wizard checks the contest's funds against the own copper, which comes after the login.
    TE2EState money;
    ASSERT_TRUE(dump_StateIs(
        a, "mny", "mny", [](const TE2EState &s) { return s.value("copper") == "5000000"; }, money))
        << out(a).toStdString();
    say(a, "boxes yes");

    // Refused first: the wizard is back with everything typed.
    standin_CntCsmAskErr(srv, 3800, 17003);
    say(a, "wizopen 13");
    create(a);
    const int mark = frames.size();
    ASSERT_TRUE(frame(true, "10001", 0, 3800)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3802, mark)) << out(a).toStdString();
    TE2EState st;
    ASSERT_TRUE(dump_StateIs(
        a, "wizdump", "wizdump", [](const TE2EState &s) { return s.value("shown") == "1" && s.value("wait") == "0"; },
        st, 20000, "status"))
        << out(a).toStdString();
    EXPECT_EQ(st.value("name"), "Cup");
    EXPECT_EQ(st.value("page"), "2");
    screen(a, "e2e_csm_wizard_prizes.png");

    // The body the stand-in got: the 21 values of a GRPDSDT contest in a Go client.
    int got = -1;
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].in && frames[i].id == 3800)
            got = i;
    ASSERT_GE(got, 0);
    EXPECT_TRUE(frames[got].text.endsWith(
        "[\"Cup\", 13, 0, 2, 1, 100, 100000, \"1\", true, 10000, false, false, true, false, 10, \"Hello all\", \"\", "
        "[900, 900, 30, 3], [\"Red\", \"Blue\"], [[0, []], [0, []]], [true, true, [[1, 1000, 0], [2, 0, 0]]]]"))
        << frames[got].text.toStdString();

    // Sent again and accepted: the wizard goes, the console holds the contest.
    say(a, "wiznext");
    ASSERT_TRUE(frame(false, "10001", 1, 3801, mark)) << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "wizdump", "wizdump", [](const TE2EState &s) { return s.value("shown") == "0"; }, st, 20000, "status"))
        << out(a).toStdString();
    // The hall, locked while the server answered, shows its chosen tabs pressed again.
    EXPECT_TRUE(dump_StateIs(
        a, "halltabs", "halltabs",
        [](const TE2EState &s) { return s.value("rm") == "0" && s.value("us") == "0" && s.value("page") == "0"; }, st))
        << st.value("rm").toStdString() << st.value("us").toStdString() << st.value("page").toStdString() << "\n"
        << out(a).toStdString();
    say(a, "orgmng");
    ASSERT_TRUE(mng(
        a, {}, [](const TE2EState &s) { return s.value("rows") == "1" && s.value("enabled") == "1"; }, st))
        << out(a).toStdString();
    const QString id = st.value("sel");
    ASSERT_FALSE(id.isEmpty());
    screen(a, "e2e_csm_console_stage.png");
    // The funds page previews the rewards in the format's terms: paid to the whole team, and who
    // forfeits them by the rules of Go.
    ASSERT_TRUE(mng(
        a, "page 2", [](const TE2EState &s) { return s.value("page") == "2"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("rwd"),
              e2e_LangText("QXCSMCT_CAP_RWGP1") + "|1,000;" + e2e_LangText("QXCSMCT_CAP_RWGP2") + "|0");
    EXPECT_EQ(st.value("rwdnote"), e2e_LangText("QXCSMCT_CAP_RWGRP") + "|" + e2e_LangText("QXCSMCT_RWDFBD_GO"));
    screen(a, "e2e_csm_console_funds.png");

    // A second contest of the same name is refused on its first page with a free name offered.
    say(a, "wizopen 13");
    say(a, "wizset name Cup");
    say(a, "wizset note x");
    say(a, "wiznext");
    ASSERT_TRUE(dump_StateIs(
        a, "wizsgs", "wizsgs", [](const TE2EState &s) { return s.value("text").contains("Cup-1"); }, st, 20000, "text"))
        << out(a).toStdString();
    ASSERT_TRUE(dump_StateIs(
        a, "wizdump", "wizdump", [](const TE2EState &s) { return s.value("shown") == "1"; }, st, 20000, "status"));
    EXPECT_EQ(st.value("page"), "1");
    EXPECT_EQ(count(true, "10001", 0, 3800), 2);

    // Bots register on both sides; the organiser sees them.
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(standin_CntCsmAddRgs(srv, id, QStringLiteral("2000%1").arg(i), QStringLiteral("BotA%1").arg(i), 1));
        ASSERT_TRUE(standin_CntCsmAddRgs(srv, id, QStringLiteral("2100%1").arg(i), QStringLiteral("BotB%1").arg(i), 2));
    }

    // Stop registration, start, the server's draw.
    int m2 = frames.size();
    ASSERT_TRUE(mng(
        a, "stop", [](const TE2EState &s) { return s.value("wait") == "0"; }, st));
    ASSERT_TRUE(frame(false, "10001", 1, 3811, m2)) << out(a).toStdString();
    ASSERT_TRUE(mng(
        a, "page 3", [](const TE2EState &s) { return s.value("users") == "5"; }, st))
        << out(a).toStdString();
    EXPECT_TRUE(shot_Taken(a, "orgshot", e2e_Artifact("e2e_csm_console_rgs.png")));
    screen(a, "e2e_csm_console_rgs_screen.png");
    m2 = frames.size();
    ASSERT_TRUE(mng(
        a, "start", [](const TE2EState &s) { return s.value("wait") == "0" && s.value("enabled") == "1"; }, st))
        << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 3810, m2, "3]"));
    ASSERT_TRUE(frame(false, "10001", 1, 3811, m2));
    say(a, "orgmng page 4");
    m2 = frames.size();
    ASSERT_TRUE(mng(
        a, "draw", [](const TE2EState &s) { return s.value("games") == "5" && s.value("wait") == "0"; }, st))
        << out(a).toStdString();
    EXPECT_TRUE(frame(true, "10001", 0, 3830, m2, "2, []]"));
    screen(a, "e2e_csm_console_pairing.png");
    // The games page draws the waiting games in blue and the players, none of them online, faded.
    const auto looksAll = [](const QString &looks, const QString &row) {
        const QStringList rows = looks.split('/');
        return rows.size() == 5 && rows.count(row) == 5;
    };
    ASSERT_TRUE(mng(
        a, "page 5", [&](const TE2EState &s) { return looksAll(s.value("looks"), "#4a6f96,#5f5f5f,#0000ff"); }, st))
        << st.value("looks").toStdString();
    // Both players of every game show their flags.
    EXPECT_EQ(st.value("gicons"), "5");
    // A click on a game row ticks it, a second click unticks it.
    ASSERT_TRUE(mng(
        a, "gmclick 0", [](const TE2EState &s) { return s.value("chk") == "1"; }, st))
        << out(a).toStdString();
    ASSERT_TRUE(mng(
        a, "gmclick 0", [](const TE2EState &s) { return s.value("chk") == "0"; }, st))
        << out(a).toStdString();

    // Rooms early for every game, then games ready (the boxes are answered yes).
    m2 = frames.size();
    say(a, "orgmng page 5");
    say(a, "orgmng selall");
    ASSERT_TRUE(mng(
        a, "open", [](const TE2EState &s) { return s.value("wait") == "0"; }, st));
    ASSERT_TRUE(frame(true, "10001", 0, 3833, m2, "early")) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3834, m2));
    ASSERT_TRUE(mng(
        a, "page 5", [&](const TE2EState &s) { return looksAll(s.value("looks"), "#4a6f96,#5f5f5f,#008000"); }, st))
        << st.value("looks").toStdString();
    m2 = frames.size();
    say(a, "orgmng selall");
    ASSERT_TRUE(mng(
        a, "ready", [](const TE2EState &s) { return s.value("wait") == "0"; }, st));
    ASSERT_TRUE(frame(true, "10001", 0, 3833, m2, ", 6, ")) << out(a).toStdString();

    // The games are played in their rooms; a result reaches the games page.
    QStringList gms, users;
    QHash<QString, int> sides;
    for (int i = 1; i <= 5; ++i) {
        gms << QStringLiteral("%1~g1~%2").arg(id).arg(i);
        users << QStringLiteral("2000%1").arg(i) << QStringLiteral("2100%1").arg(i);
        sides.insert(QStringLiteral("2000%1").arg(i), 1);
        sides.insert(QStringLiteral("2100%1").arg(i), 2);
    }
    ASSERT_TRUE(standin_CsmCntGames(srv, "10001", id, 0, gms, 301));
    ASSERT_TRUE(standin_CsmCntResult(srv, "10001", id, gms[0], 1, QStringLiteral("W+R")));
    ASSERT_TRUE(mng(
        a, "page 5", [](const TE2EState &s) { return s.value("fin") == "1"; }, st))
        << out(a).toStdString();
    // The finished game is faded throughout.
    EXPECT_TRUE(st.value("looks").split('/').contains("#4a6f96,#5f5f5f,#4a6f96")) << st.value("looks").toStdString();

    // The games page as the organiser sees it.
    say(a, "orgmng page 5");
    EXPECT_TRUE(shot_Taken(a, "orgshot", e2e_Artifact("e2e_csm_console_games.png")));
    screen(a, "e2e_csm_console_games_screen.png");

    // Game time changed through its dialog.
    m2 = frames.size();
    ASSERT_TRUE(mng(
        a, "gmtime", [](const TE2EState &s) { return s.value("wait") == "0"; }, st));
    ASSERT_TRUE(frame(true, "10001", 0, 3839, m2)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 3840, m2));

    // Export of the registrants as text and spreadsheet.
    const QString txt = folder.path + "rgs.txt", xls = folder.path + "rgs.xls";
    say(a, "orgmng export txt " + txt);
    say(a, "orgmng export xls " + xls);
    EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(txt) && QFile::exists(xls); }, 10000)) << out(a).toStdString();
    QFile tf(txt);
    if (tf.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(QString::fromUtf8(tf.readAll()).contains(QStringLiteral("BotB5")));
    }

    // The next round moves this one to the history.
    ASSERT_TRUE(standin_CsmCntNextRound(srv, "10001", id, 2, users, sides, {}));
    ASSERT_TRUE(mng(
        a, "page 7", [](const TE2EState &s) { return s.value("his") == "5"; }, st))
        << out(a).toStdString();
    screen(a, "e2e_csm_console_history.png");

    // The normal end, after the confirmation.
    m2 = frames.size();
    say(a, "orgmng end");
    EXPECT_TRUE(frame(true, "10001", 0, 3844, m2)) << out(a).toStdString();
    // The question names what it asks, as the contest views put it.
    const QString asked = e2e_LangText("QXCSMCT_NMOVCNT") + " ! " + e2e_LangText("QXCNT_OPE_SUREOPE") + " ? ";
    EXPECT_TRUE(out(a).contains("ui: box " + asked.trimmed())) << out(a).toStdString();
}

// A request under way outlives closing the console: opened again before the answer, the console
// still waits with its content disabled; the answer then ends the wait.
TEST_F(E2ECsmCntDlgs, ConsoleOpenedAgainWhileARequestIsUnderWayKeepsWaiting)
{
    int a = -1;
    TE2EState st;
    ASSERT_NO_FATAL_FAILURE(open_Console(a, st));

    // Registration stopped, its answer held back by the server.
    srv.hold_Ids = {3810};
    const int mark = frames.size();
    ASSERT_TRUE(mng(
        a, "stop", [](const TE2EState &s) { return s.value("wait") == "1"; }, st))
        << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 3810, mark)) << out(a).toStdString();
    EXPECT_EQ(st.value("enabled"), "0");
    ASSERT_TRUE(mng(
        a, "close", [](const TE2EState &s) { return s.value("shown") == "0"; }, st))
        << out(a).toStdString();
    ASSERT_TRUE(mng(
        a, {}, [](const TE2EState &s) { return s.value("shown") == "1"; }, st))
        << out(a).toStdString();
    EXPECT_EQ(st.value("enabled"), "0");
    EXPECT_EQ(st.value("wait"), "1");
    EXPECT_EQ(st.value("status"), e2e_LangText("CAP_WAITMSG_DATAUPD"));

    // The answer comes: the console is free again.
    srv.hold_Ids.clear();
    srv.release_Held();
    ASSERT_TRUE(frame(false, "10001", 1, 3811, mark)) << out(a).toStdString();
    EXPECT_TRUE(mng(
        a, {}, [](const TE2EState &s) { return s.value("wait") == "0" && s.value("enabled") == "1"; }, st))
        << out(a).toStdString();
}

// The registrants exported as text and as a workbook onto a full disk, over the exports of the
// same names made before: each time one box says the export failed and which file was not saved,
// and the old file stays as it was.
TEST_F(E2ECsmCntDlgs, ExportOnAFullDiskSaysWhichFileInOneBoxAndKeepsTheOldFile)
{
    TFullDisk disk;
    TENRO_NEED_FULLDISK(disk);
    int a = -1;
    TE2EState st;
    ASSERT_NO_FATAL_FAILURE(open_Console(a, st));
    const QString id = st.value("sel");
    ASSERT_TRUE(standin_CntCsmAddRgs(srv, id, QStringLiteral("20001"), QStringLiteral("BotA1"), 1));
    ASSERT_TRUE(standin_CntCsmAddRgs(srv, id, QStringLiteral("21001"), QStringLiteral("BotB1"), 2));
    ASSERT_TRUE(mng(
        a, "stop", [](const TE2EState &s) { return s.value("wait") == "0"; }, st));
    ASSERT_TRUE(mng(
        a, "page 3", [](const TE2EState &s) { return s.value("users").toInt() > 0; }, st))
        << out(a).toStdString();

    for (const char *kind : {"txt", "xls"}) {
        QFile old(disk.path(QStringLiteral("rgs.") + QLatin1String(kind)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write("old"), 3);
    }
    ASSERT_TRUE(disk.fill());
    const QString asked = e2e_LangText("DTT_MSG_FRPSE");
    for (const char *kind : {"txt", "xls"}) {
        SCOPED_TRACE(kind);
        const QString file = disk.path(QStringLiteral("rgs.") + QLatin1String(kind));
        const qsizetype from = out(a).size();
        say(a, QStringLiteral("orgmng export %1 %2").arg(QLatin1String(kind), file));
        // The export's own state line ends it (its boxes are answered within it); a box that
        // came later would be up before the next command runs. Waited for as such: a loaded disk
        // may take its time, and a state asked for meanwhile would not tell the export had run.
        const QString ran = QStringLiteral("ui: run orgmng");
        auto exported = [&] {
            const QString t = out(a).mid(from);
            const qsizetype at = t.indexOf(ran);
            return at >= 0 && t.indexOf(QLatin1String("ui: orgmng shown="), at) >= 0;
        };
        ASSERT_TRUE(e2e_WaitUntil(exported, 60000)) << out(a).mid(from).toStdString();
        ASSERT_TRUE(mng(
            a, {}, [](const TE2EState &s) { return !s.isEmpty(); }, st));
        // The boxes the client answered, and every line a box of any kind wrote to the log.
        QStringList boxes, logged;
        for (const QString &line : out(a).mid(from).split(QLatin1Char('\n'))) {
            if (const qsizetype at = line.indexOf(QLatin1String("ui: box ")); at >= 0)
                boxes << line.mid(at + 8);
            else if (const qsizetype at = line.indexOf(QLatin1String("box: ")); at >= 0)
                logged << line.mid(at + 5);
        }
        ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(boxes[0], asked + " -> yes");
        EXPECT_TRUE(boxes[1].startsWith(e2e_LangText("DTT_MSG_XLSET") + "\\n")) << boxes[1].toStdString();
        EXPECT_TRUE(boxes[1].contains(file)) << boxes[1].toStdString();
        // No other box (one that only names the file) came up beside them.
        for (const QString &line : logged)
            EXPECT_TRUE(boxes[0].contains(line) || boxes[1].contains(line)) << line.toStdString();
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old");
    }
}

} // namespace e2ecsmcntdlgs
