// A Chinese-chess contest game through the stand-in: three real clients, the two players in
// full-screen windows (the zone does not know the game) and a watcher on a tab. The pairing is
// announced, both guess, the game starts, ten quiet plies are played; the watcher's board stays
// eight plies behind, the players' full-screen windows refuse a close during play, and black's
// resignation ends the game for all three with one result, the whole game on every board and the
// players' records saved. Driven through the clients' test command files (CKZUiScript_CCCntGm.cpp).
#include "CE2EEnv.h"
#include "CTenroUserDirs.h"
#include "CKZCCQiPu.h"
#include "CStandinCChs.h"
#include "CTENROSEROBJ.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>

namespace e2ecchesscntgm {

using TRoom = TE2EState;

class E2ECChessCntGm : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("cccnt"), QStringLiteral("cccnt"), pred, last, ms);
    }
    void move(int who, const QString &uid, const QPoint &s, const QPoint &d, int plies)
    {
        const int before = count(true, uid, 0, 22001);
        say(who, QStringLiteral("cccntclick %1 %2").arg(s.x()).arg(s.y()));
        say(who, QStringLiteral("cccntclick %1 %2").arg(d.x()).arg(d.y()));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 22001) > before; }, 15000))
            << uid.toStdString() << "\n"
            << out(who).toStdString();
        for (int w : {a, b, c})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("count").toInt() == plies; }))
                << out(w).toStdString();
    }
    // Three clients logged in and past the hall; the pairing announced to all three; both players
    // guessed and the game begun: the players in full-screen windows, the watcher on a tab.
    void startGame()
    {
        a = runPexa("10001", 1);
        b = runPexa("10002", 1);
        c = runPexa("10003", 1);
        for (const char *uid : {"10001", "10002", "10003"})
            ASSERT_TRUE(event(QStringLiteral("game 2001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115))
                << events.join('\n').toStdString();
        for (int w : {a, b, c})
            say(w, "boxes yes");
        // The hall is up before the pairing comes, as with a real server; both players guess (the
        // answer goes to the stand-in as 0/5003).
        ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(RM, a, b, {c}, "10001"));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "3" && r.value("full") == "1"; }))
                << out(w).toStdString();
        EXPECT_EQ(last.value("closeon"), "0");
        EXPECT_EQ(last.value("role"), "2");
        ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("status") == "3" && r.value("full") == "0"; }))
            << out(c).toStdString();
        // The watcher's room is the active tab.
        EXPECT_GE(last.value("tab").toInt(), 2) << out(c).toStdString();
    }
    static constexpr int RM = 300;
    TRoom last;
    int a = -1, b = -1, c = -1;
};

TEST_F(E2ECChessCntGm, PlayersFullScreenWatcherLagsEightPliesResignationEndsForAll)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    screen(a, "e2e_cc_cnt_fullscreen.png");

    // Ten quiet plies: red 10001, black 10002.
    const QPoint plies[][2] = {{{0, 9}, {0, 8}}, {{0, 0}, {0, 1}}, {{0, 8}, {0, 7}}, {{0, 1}, {0, 2}},
                               {{8, 9}, {8, 8}}, {{8, 0}, {8, 1}}, {{8, 8}, {8, 7}}, {{8, 1}, {8, 2}},
                               {{1, 9}, {2, 7}}, {{1, 0}, {2, 2}}};
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0)
            move(a, "10001", plies[i][0], plies[i][1], i + 1);
        else
            move(b, "10002", plies[i][0], plies[i][1], i + 1);
        ASSERT_FALSE(HasFatalFailure());
        const TRoom w = last; // the watcher's, read last in move()
        EXPECT_EQ(w.value("shown").toInt(), qMax(0, i + 1 - 8)) << "ply " << i + 1;
    }
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("shown") == "10"; })) << out(w).toStdString();
    const QString played = last.value("moves");

    // A close request to a player's window during play is refused.
    say(a, "boxes no");
    say(a, "cccntclose");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("full") == "1" && r.value("visible") == "1"; }));
    EXPECT_EQ(count(true, "10001", 0, 990), 0);
    say(a, "boxes yes");

    // Black resigns: the same end everywhere, every move on every board.
    say(b, "cccntresign");
    ASSERT_TRUE(frame(true, "10002", 0, 22008)) << out(b).toStdString();
    for (const char *uid : {"10001", "10002", "10003"})
        ASSERT_TRUE(frame(false, uid, 1, 22012, 0, "RL+")) << uid;
    QString result;
    for (int w : {a, b, c}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4"; })) << out(w).toStdString();
        EXPECT_EQ(last.value("shown"), "10");
        EXPECT_EQ(last.value("moves"), played);
        if (result.isEmpty())
            result = last.value("result");
        EXPECT_EQ(last.value("result"), result);
    }
    // The line names the resignation and the winner.
    EXPECT_EQ(result, QString::fromUtf8("红胜（黑方认输）"));
    for (int w : {a, b}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("closeon") == "1"; })) << out(w).toStdString();
    }

    // The players' record.
    // The newest first: other tests of this run save their games in the same folder.
    const QStringList files = e2e_RecordsSaved({"*.ccf", "*.CCF"});
    ASSERT_FALSE(files.isEmpty());
    TKZCCQiPu rec;
    ASSERT_EQ(rec.loadFromFile(files.first()), 1) << rec.get_LoadError().toStdString();
    EXPECT_EQ(rec.stone_id.size(), 10);

    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("status") == "4"; }));
    EXPECT_GE(last.value("tab").toInt(), 2) << out(c).toStdString();
    const QString shot = e2e_Artifact("e2e_cchess_cntgm_watcher.png");
    EXPECT_TRUE(shot_Taken(c, "cccntshot", shot, "ui: cccntshot " + shot));

    // After the game a player's window closes on request, without a question.
    say(a, "cccntclose");
    ASSERT_TRUE(frame(true, "10001", 0, 990)) << out(a).toStdString();
}

// Red's link stalls on his turn, his move goes into it and is lost on the way, then the link breaks:
// his box and his room say that the move did not reach the server, and his board shows the
// server's moves.
TEST_F(E2ECChessCntGm, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(a, "10001", {0, 9}, {0, 8}, 1);
    move(b, "10002", {0, 0}, {0, 1}, 2);
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("shown") == "2"; })) << out(a).toStdString();
    const TRoom before = last;

    srv.stalled_Users.insert("10001");
    const int sent = count(true, "10001", 0, 22001);
    say(a, "cccntclick 0 8");
    say(a, "cccntclick 0 7");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("count") == "3"; })) << out(a).toStdString();
    srv.drop_User("10001");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(lost); }, 20000)) << out(a).toStdString();
    EXPECT_TRUE(out(a).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = dump_State(a, "cccnt", "cccnt");
    EXPECT_EQ(after.value("moves"), before.value("moves")) << out(a).toStdString();
    EXPECT_EQ(after.value("count"), "2");
    EXPECT_EQ(after.value("shown"), "2");
    EXPECT_EQ(dump_State(a, "roomtext " + lost, "roomtext").value("found"), "1");
    EXPECT_EQ(count(true, "10001", 0, 22001), sent);
    say(a, "failbox");
    EXPECT_TRUE(progs[size_t(a)]->wait_Ended(30000)) << out(a).toStdString();
}

// Red hides the client by the hot key while his contest game runs: his full-screen window stays,
// and black's draw offer is put to him there (his own box, not the main window's) and agreed.
TEST_F(E2ECChessCntGm, HotKeyLeavesTheGameWindowWhoseQuestionsStillAsk)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    move(a, "10001", {0, 9}, {0, 8}, 1);
    say(a, "sethotkey");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: hotkey set=1"); }, 10000)) << out(a).toStdString();
    say(a, "hotkey");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const qsizetype mark = out(a).size();
            say(a, "tools");
            return e2e_WaitUntil([&] { return out(a).indexOf("ui: tools ", mark) >= 0; }, 5000)
                   && out(a).mid(out(a).indexOf("ui: tools ", mark)).section('\n', 0, 0).contains(" shown=0");
        },
        20000))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("full") == "1" && r.value("visible") == "1"; }))
        << out(a).toStdString();

    const int mark = frames.size();
    const qsizetype said = out(a).size();
    ASSERT_TRUE(standin_CChsNotify(srv, "10001", 1, 22004, ser_Seq(ser_Int(RM), ser_Str("10002"))));
    ASSERT_TRUE(frame(true, "10001", 0, 22005, mark)) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 22005, mark, "true"), 1) << out(a).toStdString();
    // The question was put to him, not answered for him.
    EXPECT_TRUE(out(a).mid(said).contains(" -> yes")) << out(a).toStdString();
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4"; })) << out(w).toStdString();
    EXPECT_EQ(last.value("visible"), "1");
}

// Red's chariot checks black's king again and again from a10 and a9 while the king steps between
// d10 and d9: with black's eighteenth move red is warned that one more such move loses. The rule
// note comes up while red's clock runs; it stands over the side panel of his full-screen window,
// and his move on the board goes through while it is up.
TEST_F(E2ECChessCntGm, RuleNoteLeavesTheBoardToThePlayerOnMove)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    say(a, "boxes real");
    const QPoint plies[][2] = {{{0, 9}, {0, 8}}, {{0, 0}, {0, 1}}, {{0, 8}, {3, 8}}, {{0, 1}, {8, 1}}, {{3, 8}, {3, 1}},
                               {{1, 0}, {2, 2}}, {{3, 1}, {0, 1}}, {{2, 0}, {4, 2}}, {{1, 9}, {2, 7}}, {{3, 0}, {4, 1}},
                               {{0, 1}, {0, 2}}, {{4, 0}, {3, 0}}, {{0, 2}, {0, 0}}, {{3, 0}, {3, 1}}, {{0, 0}, {0, 1}},
                               {{3, 1}, {3, 0}}, {{0, 1}, {0, 0}}, {{3, 0}, {3, 1}}, {{0, 0}, {0, 1}}};
    for (int i = 0; i < 18; ++i) {
        ASSERT_NO_FATAL_FAILURE(
            move(i % 2 == 0 ? a : b, i % 2 == 0 ? "10001" : "10002", plies[i][0], plies[i][1], i + 1));
    }
    const QString note = e2e_LangText("CGR_LAST_F");
    TRoom up;
    ASSERT_TRUE(dump_StateIs(
        a, "notices", "notices", [&](const TRoom &s) { return s.value("texts").contains(note); }, up, 15000, "texts"))
        << out(a).toStdString();
    screen(a, "e2e_cc_cnt_rulenote.png");
    ASSERT_NO_FATAL_FAILURE(move(a, "10001", plies[18][0], plies[18][1], 19));
    EXPECT_FALSE(out(a).contains("ui: click not possible"));
    EXPECT_TRUE(dump_State(a, "notices", "notices", "texts").value("texts").contains(note));
}

} // namespace e2ecchesscntgm
