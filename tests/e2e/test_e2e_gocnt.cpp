// Two real game clients play an official contest Go game through the stand-in and a third
// watches: the room opened to both, the ready count-down, the guess for the first move, the
// start, moves relayed to the players at once and to the watcher ten moves late, counting with
// the result that black proposes and white accepts, and the records both players save. A second
// game has no main time and one 10-second period: the player to move lets it run out, its own
// client alone reports it and the game ends on both. A double-score pairing asks the second
// player, who refuses once and agrees once. Driven through the clients' test command files (see
// CKZUiScript_GoCnt.cpp).
#include "CE2EEnv.h"
#include "CTenroUserDirs.h"
#include "CStandinGoCntGame.h"

#include "CTenroSGFInfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QFile>

namespace e2egocnt {

using TRoom = TE2EState;

class E2EGoCnt : public TE2ETest
{
protected:
    void SetUp() override
    {
        started = QDateTime::currentDateTime();
        start_Standin();
    }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("gcntroom"), QStringLiteral("gcntroom"), pred, last, ms,
                            QStringLiteral("result"));
    }
    QStringList savedRecords() { return e2e_SavedRecords({"*.sgf", "*.SGF"}, started); }
    // Both players in the room of the stand-in's game, past the guess and started.
    void open(const TStandinGoCntSetup &set) { ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b)); }
    // A move by a player: sent, checked and recorded by the stand-in, on both players' boards.
    void play(int who, const QString &uid, int x, int y)
    {
        const int before = count(true, uid, 0, 5101);
        say(who, QStringLiteral("gcntclick %1 %2").arg(x).arg(y));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 5101) > before; }, 15000))
            << uid.toStdString() << " at " << x << "," << y << "\n"
            << out(who).toStdString();
        const QString tail = QStringLiteral("%1,%2,").arg(x).arg(y);
        ASSERT_TRUE(standin_GoCntMoves(srv, room).section(';', -1).startsWith(tail)) << "the stand-in refused the move";
        for (int w : {a, b})
            EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").section(';', -1).startsWith(tail); }))
                << out(w).toStdString();
    }

    int a = -1, b = -1;
    int room = 700;
    QDateTime started;
    TRoom last;
};

TEST_F(E2EGoCnt, ContestGameToACountedResultWatchedTenMovesLate)
{
    a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    const int c = runPexa("10003");
    ASSERT_TRUE(loggedIn("10003")) << out(c).toStdString();
    for (int w : {a, b, c})
        say(w, "boxes yes");

    TStandinGoCntSetup set;
    set.room = room;
    set.us1 = "10001";
    set.us2 = "10002";
    set.readySecs = 1;
    ASSERT_NO_FATAL_FAILURE(open(set));
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("self") == "1" && r.value("turn") == "1"; }));
    EXPECT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("self") == "2" && r.value("turn") == "0"; }));

    // The watcher comes in at the start and sees nothing of the first ten moves.
    ASSERT_TRUE(standin_GoCntEnter(srv, room, "10003"));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("lkon") == "1" && r.value("status") == "3"; }))
        << out(c).toStdString();

    const QList<QPoint> line = {{3, 3},  {15, 15}, {3, 15}, {15, 3}, {9, 9},   {9, 3},   {3, 9},
                                {15, 9}, {9, 15},  {10, 4}, {4, 10}, {14, 10}, {10, 14}, {5, 5}};
    for (int i = 0; i < line.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(play(i % 2 == 0 ? a : b, i % 2 == 0 ? "10001" : "10002", line[i].x(), line[i].y()));
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("count") == "14" && r.value("shown") == "4"; }))
        << out(c).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("shown") == "14" && r.value("clock") == "1"; }));

    // A picture of the watcher's room in the middle of the game.
    EXPECT_TRUE(shot_Taken(c, "gcntshot", e2e_Artifact("e2e_gocnt_watcher.png")));

    // Counting: black asks on its turn, white agrees (its boxes say yes); both finish marking,
    // black's client computes and proposes the result, white accepts it.
    say(a, "gcntpress Btn_AppCalc");
    ASSERT_TRUE(frame(true, "10001", 0, 5103)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 5105)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    say(b, "gcntpress Btn_SureDead");
    ASSERT_TRUE(frame(true, "10002", 0, 5111)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 5113), 0) << "black waits for its own marking";
    say(a, "gcntpress Btn_SureDead");
    ASSERT_TRUE(frame(true, "10001", 0, 5113)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 5115)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10002", 0, 5113), 0) << "white never proposes";
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4" && !r.value("result").isEmpty(); }))
            << out(w).toStdString();
    const QString result = last.value("result");
    EXPECT_FALSE(standin_GoCntResult(srv, room).isEmpty());
    // After the end the watcher sees the whole game.
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("shown") == "14"; })) << out(c).toStdString();
    TRoom ra, rb;
    ASSERT_TRUE(dump_StateIs(
        a, "gcntroom", "gcntroom", [](const TRoom &) { return true; }, ra, 5000, "result"));
    ASSERT_TRUE(dump_StateIs(
        b, "gcntroom", "gcntroom", [](const TRoom &) { return true; }, rb, 5000, "result"));
    EXPECT_EQ(ra.value("moves"), rb.value("moves"));
    EXPECT_EQ(ra.value("result"), rb.value("result"));
    EXPECT_EQ(last.value("moves"), ra.value("moves"));

    // The records the players saved: the same game with the same result, read by our reader.
    ASSERT_TRUE(e2e_WaitUntil([&] { return !savedRecords().isEmpty(); }, 10000));
    const QStringList files = savedRecords();
    QString firstSgf;
    for (const QString &f : files) {
        TTenroSGFInfo rec;
        ASSERT_GE(rec.loadFromFile(f), 0) << f.toStdString();
        EXPECT_EQ(rec.stone_id.size(), 14) << f.toStdString();
        EXPECT_FALSE(rec.game_result.isEmpty());
        // Where it was played: the program and its server, named once.
        EXPECT_TRUE(rec.game_location.startsWith(e2e_LangText("APP_TITLE") + QString::fromUtf8("【")))
            << rec.game_location.toStdString();
        EXPECT_EQ(rec.game_location.count(QString::fromUtf8("【")), 1) << rec.game_location.toStdString();
        if (firstSgf.isEmpty())
            firstSgf = rec.create_SgfString().section(';', 2);
        EXPECT_EQ(rec.create_SgfString().section(';', 2), firstSgf);
    }
}

TEST_F(E2EGoCnt, TimeOutReportedByTheOwnClientAlone)
{
    a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    TStandinGoCntSetup set;
    set.room = room = 701;
    set.us1 = "10001";
    set.us2 = "10002";
    set.mainSecs = 0;
    set.periodSecs = 10;
    set.periods = 1;
    set.readySecs = 1;
    ASSERT_NO_FATAL_FAILURE(open(set));
    // Black (10001) does not move: its clock runs out and its client reports it.
    ASSERT_TRUE(frame(true, "10001", 0, 5119, 0, {}, 30000)) << out(a).toStdString();
    // Both players read who won and how.
    for (int w : {a, b}) {
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4"; })) << out(w).toStdString();
        EXPECT_EQ(last.value("result"), e2e_LangText("MSG_BLACKTIMERLOSS")) << out(w).toStdString();
    }
    EXPECT_EQ(count(true, "10002", 0, 5119), 0);
    EXPECT_EQ(standin_GoCntResult(srv, room), QStringLiteral("10002+-2"));
}

// Black lets his main time run out and moves in his first period: after the server's echo both
// screens keep his clock in the period, full, rather than at an empty main time.
TEST_F(E2EGoCnt, MoveInByoYomiKeepsTheClockInItsPeriod)
{
    a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    TStandinGoCntSetup set;
    set.room = room = 702;
    set.us1 = "10001";
    set.us2 = "10002";
    set.mainSecs = 2;
    set.periodSecs = 30;
    set.periods = 3;
    set.readySecs = 1;
    ASSERT_NO_FATAL_FAILURE(open(set));
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("self") == "1" && r.value("bk").startsWith("-1/"); }))
        << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(a, "10001", 3, 3));
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("bk") == "-1/30/3" && r.value("bkclk") == "30"; }))
            << out(w).toStdString();
}

// Black's link stalls on his turn, his move goes into it and is lost on the way, then the link
// breaks: his box and his room say that the move did not reach the server, and his board shows the
// server's moves with the turn his again.
TEST_F(E2EGoCnt, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    for (int w : {a, b})
        say(w, "boxes yes");
    TStandinGoCntSetup set;
    set.room = room = 702;
    set.us1 = "10001";
    set.us2 = "10002";
    set.readySecs = 1;
    ASSERT_NO_FATAL_FAILURE(open(set));
    ASSERT_NO_FATAL_FAILURE(play(a, "10001", 3, 3));
    ASSERT_NO_FATAL_FAILURE(play(b, "10002", 15, 15));
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("turn") == "1"; })) << out(a).toStdString();
    const TRoom before = last;

    srv.stalled_Users.insert("10001");
    const int sent = count(true, "10001", 0, 5101);
    say(a, "gcntclick 3 15");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("moves").endsWith("3,15,1"); })) << out(a).toStdString();
    srv.drop_User("10001");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(lost); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = dump_State(a, "gcntroom", "gcntroom", "result");
    EXPECT_EQ(after.value("moves"), before.value("moves")) << out(a).toStdString();
    EXPECT_EQ(after.value("count"), "2");
    EXPECT_EQ(after.value("turn"), "1");
    EXPECT_EQ(dump_State(a, "roomtext " + lost, "roomtext").value("found"), "1");
    EXPECT_EQ(count(true, "10001", 0, 5101), sent);
    EXPECT_EQ(standin_GoCntMoves(srv, room).count(';'), 1) << standin_GoCntMoves(srv, room).toStdString();
    say(a, "failbox");
    EXPECT_TRUE(progs[size_t(a)]->wait_Ended(30000)) << out(a).toStdString();
}

// A double-score pairing that needs the second player's agreement: he is asked, his answer goes
// to the server; refused, the room closes and he leaves it (1400), agreed, it stays. The first
// player is never asked.
TEST_F(E2EGoCnt, DoubleScorePairingAskedOfTheSecondPlayer)
{
    a = runPexa("10001");
    ASSERT_TRUE(loggedIn("10001")) << out(a).toStdString();
    b = runPexa("10002");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    say(a, "boxes yes");
    say(b, "boxes no");
    // The answers are in force before the first pairing comes.
    for (int w : {a, b})
        ASSERT_TRUE(e2e_WaitUntil([&] { return out(w).count("ui: run boxes") == 1; }, 20000)) << out(w).toStdString();
    TStandinGoCntSetup set;
    set.room = room = 711;
    set.us1 = "10001";
    set.us2 = "10002";
    set.needAgree = true;
    set.readySecs = 600; // no guess comes while the question is answered
    auto asked = [&](const char *answer) {
        return e2e_WaitUntil(
            [&] { return out(b).split('\n').filter("ui: box ").filter(QStringLiteral("-> ") + answer).size() == 1; },
            15000);
    };

    ASSERT_TRUE(standin_GoCntOpen(srv, set));
    auto answer = [&](bool yes) {
        return QStringLiteral("[%1, \"%2\", %3]").arg(room).arg(set.cntid, yes ? "true" : "false");
    };
    ASSERT_TRUE(frame(true, "10002", 0, 5006, 0, answer(false))) << out(b).toStdString();
    EXPECT_TRUE(asked("no")) << out(b).toStdString();
    // The server's refusal notice, the leave request, and no room left on the refuser's side.
    EXPECT_TRUE(frame(false, "10002", 1, 5007)) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 990, 0, "[711, \"10002\"]")) << out(b).toStdString();
    EXPECT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("room").isEmpty(); })) << out(b).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("room") == "711"; })) << out(a).toStdString();

    say(b, "boxes yes");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).count("ui: run boxes") == 2; }, 10000)) << out(b).toStdString();
    const int refusals = count(false, "10002", 1, 5007), leaves = count(true, "10002", 0, 990);
    set.room = room = 712;
    ASSERT_TRUE(standin_GoCntOpen(srv, set));
    ASSERT_TRUE(frame(true, "10002", 0, 5006, 0, answer(true))) << out(b).toStdString();
    EXPECT_TRUE(asked("yes")) << out(b).toStdString();
    EXPECT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("room") == "712" && r.value("status") == "3"; }))
        << out(b).toStdString();
    EXPECT_EQ(count(false, "10002", 1, 5007), refusals);
    EXPECT_EQ(count(true, "10002", 0, 990), leaves);
    EXPECT_EQ(count(true, "10001", 0, 5006), 0);
    EXPECT_FALSE(out(a).contains("ui: box ")) << out(a).toStdString();
}

} // namespace e2egocnt
