// Two real draughts clients play through the stand-in, driven through their test command files
// (CKZUiScript_PD.cpp): the invitation, a counter-proposal with the other colour, forced captures
// played by one click, a multi-jump, an agreed take-back, a refused draw offer and a resignation;
// both boards, grids, clocks and results agree, a watcher who joins mid-game sees the same, and
// each player's saved record reads back.
#include "CE2EGames.h"
#include "CTenroUserDirs.h"
#include "CKZPDQiPu.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace e2epdplay {

using TRoom = TE2EState;
constexpr int kDraughts = 3;

class E2EPDPlay : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }

    TRoom room(int who) { return dump_State(who, QStringLiteral("pdroom"), QStringLiteral("pdroom")); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("pdroom"), QStringLiteral("pdroom"), pred, last, ms);
    }
    // A move: a click on the piece and, when it has a choice, on the square it goes to; both
    // boards show it.
    void play(int who, int from, int to, int plies)
    {
        said = e2e_Now();
        say(who, QStringLiteral("pdclick %1").arg(from));
        if (to > 0)
            say(who, QStringLiteral("pdclick %1").arg(to));
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").toInt() == plies; }))
                << from << "-" << to << "\n"
                << out(w).toStdString();
        moveSeen();
        EXPECT_EQ(room(a).value("pos"), room(b).value("pos"));
    }
    // The clock of the side to move began on every screen the test has seen take the last move up
    // (and at the stand-in) between the move's first click and now.
    void moveSeen()
    {
        spread = TE2ELag{};
        spread.add(said, e2e_Now());
    }
    // The running clock stood or ran again on every screen between from and now.
    void clockEvent(qint64 from) { spread.add(from, e2e_Now()); }
    // True once the client's game information shows the key's text (its name part left out).
    bool infoShows(int who, const char *key)
    {
        const QString text = e2e_LangText(key).section("%1%", -1).trimmed();
        return e2e_WaitUntil([&] { return dump_State(who, "pdinfo", "pdinfo", "text").value("text").contains(text); },
                             20000);
    }
    // A question box, answered as the player's boxes were told, and logged; done when the
    // answer's frame came from uid.
    void answer(int who, const char *key, const char *uid, int id, int mark)
    {
        ASSERT_TRUE(frame(true, QLatin1String(uid), 0, id, mark, {}, 20000)) << out(who).toStdString();
        // A question may begin with a note: its text follows the "box: " mark closely.
        const QString text = out(who), want = e2e_LangText(key);
        bool logged = false;
        for (qsizetype at = text.indexOf("box: "); at >= 0 && !logged; at = text.indexOf("box: ", at + 1)) {
            const qsizetype found = text.indexOf(want, at);
            logged = found >= 0 && found - at < 300;
        }
        EXPECT_TRUE(logged) << key << "\n" << text.toStdString();
    }
    // Invitation and conditions: A owns the room and proposes to play white; B answers that he
    // plays white himself; A accepts that, so B moves first.
    void arrange()
    {
        ASSERT_NO_FATAL_FAILURE(start_Game(kDraughts, a, b, game));
        roomNum = game.room;
        EXPECT_TRUE(frame(true, "10001", 0, 40015, 0, "10002")) << "the counter-proposal's colour decides";
        ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("type") == "2" && r.value("self") == "2"; }))
            << out(a).toStdString();
        ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("type") == "2" && r.value("self") == "1"; }))
            << out(b).toStdString();
        // White's five minutes began to run with the start, which came after the last terms step.
        const int wt = room(a).value("wt").toInt();
        EXPECT_LE(wt, 300);
        EXPECT_GE(wt, 300 - e2e_SecondsSince(game.asked));
        // The room's tab is named as the other games name theirs ("300号对局室").
        EXPECT_EQ(room(a).value("tab"),
                  QString::number(roomNum) + e2e_LangText("USPOS_ROOMHD") + e2e_LangText("USPOS_RMGM"));
        // The game's buttons under the board read as a bar of captions, not small squares.
        for (int w : {a, b}) {
            const QString size = room(w).value("resign");
            EXPECT_GE(size.section('x', 0, 0).toInt(), 90) << size.toStdString();
            EXPECT_GE(size.section('x', 1, 1).toInt(), 30) << size.toStdString();
        }
    }
    QStringList savedRecords() { return e2e_SavedRecords({"*.pdn", "*.PDN"}); }
    void startPlayers()
    {
        a = runPexa("10001", kDraughts);
        b = runPexa("10002", kDraughts);
        for (const char *uid : {"10001", "10002"})
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
        say(a, "boxes yes");
        say(b, "boxes yes");
    }
    // A clock as the screen shows it, in seconds: "mm:ss" or the last seconds alone; -1 hidden.
    static int shownSecs(const TRoom &r, const char *key)
    {
        const QString t = r.value(QLatin1String(key));
        if (t == QLatin1String("hidden") || t.isEmpty())
            return -1;
        int secs = 0;
        for (const QString &f : t.split(QLatin1Char(':')))
            secs = secs * 60 + f.toInt();
        return secs;
    }
    // Every screen shows the same final clocks, and hides the same ones: within the spans in which
    // the screens began and stopped the clock that ran last, and a second of rounding.
    void expectSameClocks(const QList<int> &screens)
    {
        const TRoom first = room(screens.first());
        for (int w : screens) {
            const TRoom r = room(w);
            for (const char *k : {"wtclock", "bkclock"}) {
                const int x = shownSecs(first, k), y = shownSecs(r, k);
                EXPECT_EQ(x < 0, y < 0) << k << ": " << first.value(k).toStdString() << " / "
                                        << r.value(k).toStdString();
                EXPECT_LE(qAbs(x - y), 1 + spread.secs())
                    << k << " on screen " << w << ": " << first.value(k).toStdString() << " / "
                    << r.value(k).toStdString();
            }
        }
    }
    // Lets the clock of the side to move run for a few seconds of a pending question or thought.
    static void letClocksRun(int ms)
    {
        QElapsedTimer t;
        t.start();
        e2e_WaitUntil([&] { return t.elapsed() >= ms; }, ms + 5000);
    }
    int a = -1, b = -1, roomNum = 0;
    TE2EGameStart game;
    TRoom last;
    // The last move's first click; the spans within which the screens began or stopped the clock
    // that ran last.
    qint64 said = -1;
    TE2ELag spread;
};

TEST_F(E2EPDPlay, CounterProposalCapturesTakeBackDrawOfferAndResignation)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    // Over the board the pointer is the program's own board cursor.
    EXPECT_EQ(dump_State(b, "pdpoint 32", "pdpoint").value("cursor").toStdString(), "board") << out(b).toStdString();
    // B plays white.
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    // A plain move while the capture is due: nothing moves and B reads why.
    say(b, "pdclick 31");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            return dump_State(b, "pdinfo", "pdinfo", "text").value("text").contains(e2e_LangText("MSG_PD_MUSTEAT"));
        },
        10000))
        << out(b).toStdString();
    EXPECT_EQ(room(b).value("moves"), "2");
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3)); // the only capture: one click
    ASSERT_NO_FATAL_FAILURE(play(a, 14, 0, 4)); // 14x23, its only route: one click

    // B takes back his capture and A's reply; A agrees after reading the question a while: two
    // half-moves off both boards.
    const int tb = frames.size();
    say(a, "boxes yes 3000");
    say(b, "pdpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10002", 0, 40025, tb)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 40026, tb)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(answer(a, "MSG_GOREGRET", "10001", 40027, tb));
    say(a, "boxes yes");
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) {
            return r.value("moves") == "2" && r.value("grid") == "1,32-28,19-23";
        })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("pos"), room(b).value("pos"));
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3));
    ASSERT_NO_FATAL_FAILURE(play(a, 14, 0, 4));
    ASSERT_NO_FATAL_FAILURE(play(b, 31, 26, 5));

    // A watcher joins in the middle of the game and sees the same board and moves.
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10003", roomNum, c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == "5"; }))
        << out(c).toStdString();
    EXPECT_EQ(last.value("pos"), room(a).value("pos"));
    EXPECT_EQ(last.value("grid"), room(a).value("grid"));

    ASSERT_NO_FATAL_FAILURE(play(a, 16, 21, 6));
    ASSERT_NO_FATAL_FAILURE(play(b, 36, 31, 7));
    ASSERT_NO_FATAL_FAILURE(play(a, 17, 22, 8));
    ASSERT_NO_FATAL_FAILURE(play(b, 26, 0, 9)); // a triple capture, the only move: one click
    const QString pos = room(a).value("pos");
    // One white piece taken, four black ones: one, then three in the multi-jump.
    EXPECT_EQ(pos.section(':', 0, 0).split(',').size(), 19) << pos.toStdString();
    EXPECT_EQ(pos.section(':', 1, 1).split(',').size(), 16) << pos.toStdString();
    ASSERT_TRUE(roomIs(c, [&](const TRoom &r) { return r.value("moves") == "9" && r.value("pos") == pos; }))
        << out(c).toStdString();
    moveSeen();

    // A offers a draw; B refuses and the game goes on: A's clock stands and runs again on each
    // screen when it hears of the offer and the refusal.
    const int dr = frames.size();
    say(b, "boxes no");
    const qint64 offered = e2e_Now();
    say(a, "pdpress Btn_StandOff");
    ASSERT_NO_FATAL_FAILURE(answer(a, "MSG_ASAPPSTDOFF", "10001", 40030, dr));
    ASSERT_NO_FATAL_FAILURE(answer(b, "MSG_APPSTDOFF", "10002", 40032, dr));
    say(b, "boxes yes");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "10" && r.value("turn") == "1"; }))
        << out(a).toStdString();
    ASSERT_TRUE(infoShows(c, "MSG_RSPSTDOFFUSNO")) << out(c).toStdString();
    clockEvent(offered);

    // A resigns after some thought: white (B) wins at every end.
    letClocksRun(3000);
    const int rs = frames.size();
    const qint64 resigned = e2e_Now();
    say(a, "pdpress Btn_ToLoss");
    ASSERT_NO_FATAL_FAILURE(answer(a, "MSG_ACQSURRD", "10001", 40040, rs));
    ASSERT_TRUE(frame(false, "10001", 1, 40045, rs)) << out(a).toStdString();
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") != "-"; })) << out(w).toStdString();
    clockEvent(resigned);
    const TRoom ra = room(a), rb = room(b), rc = room(c);
    EXPECT_EQ(ra.value("result"), rb.value("result"));
    EXPECT_EQ(ra.value("result"), rc.value("result"));
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(ra.value("result")), 1) << ra.value("result").toStdString();
    // Everyone reads that Black resigned, not that his time ran out.
    for (int w : {a, b, c}) {
        const QString info = dump_State(w, "pdinfo", "pdinfo", "text").value("text");
        EXPECT_TRUE(info.contains(e2e_LangText("MSG_GMOVWTW_L"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("黑方认输"))) << info.toStdString();
        EXPECT_FALSE(info.contains(QStringLiteral("超时"))) << info.toStdString();
    }
    EXPECT_EQ(ra.value("result"), "WL+");
    for (const TRoom &r : {rb, rc}) {
        EXPECT_EQ(r.value("pos"), ra.value("pos"));
        EXPECT_EQ(r.value("grid"), ra.value("grid"));
    }
    EXPECT_LE(qAbs(ra.value("wt").toInt() - rb.value("wt").toInt()), 1 + spread.secs());
    EXPECT_LE(qAbs(ra.value("bk").toInt() - rb.value("bk").toInt()), 1 + spread.secs());
    EXPECT_EQ(ra.value("type"), "3");
    // The players' and the watcher's screens end on the same clocks.
    expectSameClocks({a, b, c});
    const QDir art(qEnvironmentVariable("TENRO_ARTIFACT_DIR", folder.path));
    art.mkpath(QStringLiteral("."));
    const QString shot = art.filePath("pd-result.png");
    ASSERT_TRUE(shot_Taken(b, "pdshot", shot, "ui: pdshot saved")) << out(b).toStdString();

    // Each player keeps his own record; both read back to the nine moves and the result.
    ASSERT_TRUE(e2e_WaitUntil([&] { return savedRecords().size() >= 2; }, 10000))
        << savedRecords().join('\n').toStdString();
    EXPECT_EQ(savedRecords().size(), 2) << savedRecords().join('\n').toStdString();
    for (const QString &f : savedRecords()) {
        QString text, errkey;
        ASSERT_TRUE(TKZPDQiPu::read_PdnFile(f, text, errkey)) << f.toStdString() << errkey.toStdString();
        TKZPDQiPu rec;
        ASSERT_EQ(rec.Load_QPPdn(text), 0) << f.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(rec.stone_id.size(), 9) << f.toStdString();
        EXPECT_EQ(rec.game_rst_qp, 1) << f.toStdString();
    }
}

// White's link stalls on his turn, his triple capture goes into it and is lost on the way, then the
// link breaks: his box and his room say that the move did not reach the server, and his board shows
// the server's position again, the three pieces back on their squares.
TEST_F(E2EPDPlay, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3));
    ASSERT_NO_FATAL_FAILURE(play(a, 14, 0, 4));
    ASSERT_NO_FATAL_FAILURE(play(b, 31, 26, 5));
    ASSERT_NO_FATAL_FAILURE(play(a, 16, 21, 6));
    ASSERT_NO_FATAL_FAILURE(play(b, 36, 31, 7));
    ASSERT_NO_FATAL_FAILURE(play(a, 17, 22, 8));
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("turn") == "1"; })) << out(b).toStdString();
    const TRoom before = last;

    srv.stalled_Users.insert("10002");
    const int sent = count(true, "10002", 0, 40020);
    say(b, "pdclick 26"); // the triple capture, the only move
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moves") == "9"; })) << out(b).toStdString();
    EXPECT_EQ(last.value("pos").section(':', 1, 1).split(',').size(), 16) << last.value("pos").toStdString();
    srv.drop_User("10002");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains(lost); }, 20000)) << out(b).toStdString();
    EXPECT_TRUE(out(b).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(b);
    EXPECT_EQ(after.value("moves"), "8") << out(b).toStdString();
    EXPECT_EQ(after.value("pos"), before.value("pos"));
    EXPECT_EQ(after.value("grid"), before.value("grid"));
    EXPECT_EQ(after.value("turn"), before.value("turn"));
    const QString info = dump_State(b, "pdinfo", "pdinfo", "text").value("text");
    EXPECT_TRUE(info.contains(lost)) << info.toStdString();
    EXPECT_EQ(count(true, "10002", 0, 40020), sent);
    say(b, "failbox");
    EXPECT_TRUE(progs[size_t(b)]->wait_Ended(30000)) << out(b).toStdString();
}

// B's program dies in the middle of a game, on his turn: A is told, and both clocks stand on A's
// screen while B is away; B starts again and is back in his game with its moves and clocks, and
// the game goes on.
TEST_F(E2EPDPlay, PlayerKilledMidGameComesBackIntoHisGame)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));

    const int gone = int(frames.size());
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    // The user count keeps the brackets it was written with when B's row goes.
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("users") == "1"; })) << out(a).toStdString();
    EXPECT_EQ(room(a).value("uscap"), e2e_LangText("USER_ROOMUSER") + QStringLiteral("（1）"));
    // Two seconds later (A's heartbeats) A's clocks still show what they showed.
    int beats = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, beats) >= 1; }, 20000));
    const TRoom away = room(a);
    beats = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, beats) >= 3; }, 20000));
    EXPECT_EQ(room(a).value("wtclock").toStdString(), away.value("wtclock").toStdString()) << "the absent's clock ran";
    EXPECT_EQ(room(a).value("bkclock").toStdString(), away.value("bkclock").toStdString());

    b = runPexa("10002", kDraughts);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10002", 1, 40060, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 1, 40061, gone)) << out(a).toStdString();
    const qint64 back = e2e_Now();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("type") == "2" && r.value("moves") == "2"; }))
        << out(b).toStdString();
    EXPECT_EQ(room(b).value("pos"), room(a).value("pos"));
    spread = TE2ELag{};
    spread.add(back, e2e_Now());
    expectSameClocks({a, b});
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3));
}

// A (black, moving second) loses his program on his turn, with a watcher in the room, and comes
// back: on every screen only black's clock is lit, white's stands grey as it did before.
TEST_F(E2EPDPlay, SecondPlayerBackOnHisTurnLeavesTheOtherClockGrey)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10003", roomNum, c));
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "1" && r.value("lit") == "b"; }))
            << out(w).toStdString();

    const int gone = int(frames.size());
    progs[size_t(a)]->proc.kill();
    for (const char *uid : {"10002", "10003"})
        ASSERT_TRUE(frame(false, QLatin1String(uid), 0, 1200, gone)) << uid;
    a = runPexa("10001", kDraughts);
    say(a, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 1, 40060, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("type") == "2" && r.value("moves") == "1"; }))
        << out(a).toStdString();
    for (int w : {b, c}) {
        ASSERT_TRUE(infoShows(w, "MSG_DISCTCOMBACK")) << out(w).toStdString();
        EXPECT_EQ(room(w).value("lit"), "b") << w << ": " << out(w).toStdString();
    }
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("lit") == "b"; })) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("lit") == "w"; })) << out(w).toStdString();
}

// A take-back question and a draw offer that wait for their answers, both agreed: both players
// and a watcher show the same clocks after each, and so do a watcher who comes in while the
// take-back question is open and one who comes in after the end.
TEST_F(E2EPDPlay, TakeBackAndDrawClocksAgreeOnEveryScreenAndForLateWatchers)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10003", roomNum, c));
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    letClocksRun(2000);
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(c).toStdString();
    moveSeen();

    // A takes back his move and B's capture; B keeps the question open while another watcher
    // comes in, then agrees. A's clock stands meanwhile on every screen.
    const int tb = frames.size();
    say(b, "boxes yes held");
    const qint64 asked = e2e_Now();
    say(a, "pdpress Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 40025, tb)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains("ui: box held"); }, 20000)) << out(b).toStdString();
    ASSERT_TRUE(infoShows(c, "MSG_APPREGRET")) << out(c).toStdString();
    clockEvent(asked);
    int d = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10010", roomNum, d));
    ASSERT_TRUE(roomIs(d, [](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == "3"; }))
        << out(d).toStdString();
    ASSERT_TRUE(infoShows(d, "MSG_APPREGRET")) << out(d).toStdString();
    // B reads the question a while longer.
    letClocksRun(4000);
    const qint64 agreed = e2e_Now();
    say(b, "boxes release");
    ASSERT_NO_FATAL_FAILURE(answer(b, "MSG_GOREGRET", "10002", 40027, tb));
    say(b, "boxes yes");
    for (int w : {a, b, c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "1"; })) << out(w).toStdString();
    clockEvent(agreed);
    expectSameClocks({a, b, c, d});
    letClocksRun(2000);
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    ASSERT_NO_FATAL_FAILURE(play(b, 28, 0, 3));
    for (int w : {c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("moves") == "3"; })) << out(w).toStdString();
    moveSeen();
    expectSameClocks({a, b, c, d});

    // A thinks, offers a draw, and B lets the question wait before he agrees. A's clock stands on
    // each screen once the offer reached it (and at the stand-in).
    letClocksRun(2000);
    const int dr = frames.size();
    say(b, "boxes yes 3000");
    const qsizetype heard = out(b).size();
    const qint64 offered = e2e_Now();
    say(a, "pdpress Btn_StandOff");
    ASSERT_NO_FATAL_FAILURE(answer(a, "MSG_ASAPPSTDOFF", "10001", 40030, dr));
    ASSERT_TRUE(frame(false, "10002", 1, 40031, dr)) << out(b).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("box: ", heard) >= 0; }, 20000)) << out(b).toStdString();
    ASSERT_TRUE(infoShows(c, "MSG_APPSTDOFFUS")) << out(c).toStdString();
    clockEvent(offered);
    ASSERT_NO_FATAL_FAILURE(answer(b, "MSG_APPSTDOFF", "10002", 40032, dr));
    for (int w : {a, b, c, d})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") != "-"; })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("result"), room(c).value("result"));
    expectSameClocks({a, b, c, d});

    // A watcher who comes in after the end reads the clocks the server gives.
    letClocksRun(2000);
    int e = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10004", roomNum, e));
    ASSERT_TRUE(roomIs(e, [](const TRoom &r) { return r.value("type") == "3" && r.value("result") != "-"; }))
        << out(e).toStdString();
    expectSameClocks({a, b, c, d, e});
}

// The same games with 10003 a manager.
class E2EPDPlayManaged : public E2EPDPlay
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start_StandinWithManager()); }
};

// A manager watching sends B (white) out of his running game: B has run away and lost at once,
// on A's screen and on the manager's; no clock is left running and A's game buttons give way.
TEST_F(E2EPDPlayManaged, PlayerSentOutOfHisRunningGameLosesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10003", roomNum, m));
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));

    const int mark = int(frames.size());
    say(m, QStringLiteral("roommenu %1 10002 MENU_MNGOPCP/MENU_TICKOFFRM").arg(roomNum));
    ASSERT_TRUE(frame(true, "10003", 0, 2000, mark, "10002")) << out(m).toStdString();
    for (int w : {a, m})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "4" && r.value("result") == "WE-"; }))
            << w << ": " << out(w).toStdString();
    for (int w : {a, m}) {
        EXPECT_TRUE(infoShows(w, "MSG_GMOVESC_BW")) << out(w).toStdString();
        EXPECT_EQ(room(w).value("lit"), "-") << out(w).toStdString();
        EXPECT_EQ(room(w).value("uscap"), e2e_LangText("USER_ROOMUSER") + QStringLiteral("（2）"));
    }
    EXPECT_EQ(room(a).value("type"), "3") << out(a).toStdString();
    screen(a, "e2e_pdplay_sent_out_a.png");
}

// A diagram the manager sends into the finished room reaches both players' panes with his icon and
// his bracketed level, as the main window gives them for any chat line; one a player sends
// carries his bracketed level so too.
TEST_F(E2EPDPlayManaged, DiagramLineCarriesTheSendersIconAndLevel)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    ASSERT_NO_FATAL_FAILURE(arrange());
    int m = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(kDraughts, "10003", roomNum, m));
    ASSERT_NO_FATAL_FAILURE(play(b, 32, 28, 1));
    ASSERT_NO_FATAL_FAILURE(play(a, 19, 23, 2));
    const int rs = frames.size();
    say(b, "pdpress Btn_ToLoss");
    ASSERT_NO_FATAL_FAILURE(answer(b, "MSG_ACQSURRD", "10002", 40040, rs));
    for (int w : {a, b, m})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") != "-"; })) << out(w).toStdString();

    // The line as the player reads it: the sender, his level in brackets, the note after the arrow.
    const auto lineShown = [&](int who, const QString &uid, const QString &note) {
        const QRegularExpression line(QRegularExpression::escape(srv.cfg.find_ById(uid)->nick)
                                      + QString::fromUtf8(" 【[^\\s】]+】 > ") + QRegularExpression::escape(note));
        QString text;
        const bool seen = e2e_WaitUntil(
            [&] {
                text = dump_State(who, "pdinfo", "pdinfo", "text").value("text");
                return line.match(text).hasMatch();
            },
            15000);
        return seen ? QString() : text;
    };
    say(m, "pddgm the manager looks");
    for (int w : {a, b}) {
        const QString miss = lineShown(w, "10003", "the manager looks");
        EXPECT_TRUE(miss.isEmpty()) << miss.toStdString() << "\n" << out(w).toStdString();
        TE2EState html;
        EXPECT_TRUE(dump_StateIs(
            w, "pdchathtml usicon/-1.bmp", "pdchathtml", [](const TE2EState &st) { return st.value("n") == "1"; },
            html))
            << out(w).toStdString();
    }
    say(b, "pddgm the white man");
    const QString miss = lineShown(a, "10002", "the white man");
    EXPECT_TRUE(miss.isEmpty()) << miss.toStdString() << "\n" << out(a).toStdString();
    // the player's window above the study windows the others opened
    say(a, "raise");
    screen(a, "e2e_pdplay_diagram_icon.png");
}

} // namespace e2epdplay
