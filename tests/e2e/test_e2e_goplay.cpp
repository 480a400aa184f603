// Two real game clients play Go through the stand-in, a third watches: the invitation, the terms,
// moves with a capture and a refused ko retake, an agreed take-back, passes, counting with a dead
// group and a shared point, the counted result, the review with the power handed to the watcher,
// a rematch with the colours exchanged and a game under the Japanese rule; and a player whose
// program dies in the middle of a game, comes back on a fresh tab and finishes it. At every move the
// stand-in checks the move on its own board and compares the clock the client sent with the time
// it measured. Driven through the clients' test command files (see CKZUiScript_Play.cpp).
#include "CE2EGames.h"
#include "CTenroUserDirs.h"
#include "CStandinGoGame.h"
#include "CStandinTrade.h"
#include "CTenroSGFInfo.h"
#include "CTerritoryJudge.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2egoplay {

// Ten minutes and three periods of ten seconds; A black.
constexpr char kTenMinutes[] = "terms game_road=9 time_base=10 time_sec=10 time_count=3 stone_col=idx:0";

using TRoom = TE2EState;

class E2EGoPlay : public TE2EGameTest
{
protected:
    TStandinConfig cfg;

    void SetUp() override
    {
        started = QDateTime::currentDateTime();
        ASSERT_NO_FATAL_FAILURE(load_FolderConfig(cfg));
        // Each normal game ends with a reward to both players.
        cfg.params.insert("reward.game.copper", "1200");
        cfg.params.insert("reward.game.diamonds", "3");
        add_Config(cfg);
        start_Standin(&cfg);
    }
    // What a test adds to the stand-in's configuration before it starts.
    virtual void add_Config(TStandinConfig &) { }

    bool loggedIn(const QString &uid)
    {
        return event(QStringLiteral("game 1001: %1 logged in").arg(uid)) && frame(false, uid, 1, 115);
    }
    // Both players' clients started and logged in: 10001 in players[0], 10002 in players[1]; each
    // then answers his boxes by the line given (none when empty).
    void startPlayers(const QString &boxesA = {}, const QString &boxesB = {})
    {
        players[0] = runPexa("10001");
        ASSERT_TRUE(loggedIn("10001")) << out(players[0]).toStdString();
        players[1] = runPexa("10002");
        ASSERT_TRUE(loggedIn("10002")) << out(players[1]).toStdString();
        if (!boxesA.isEmpty())
            say(players[0], boxesA);
        if (!boxesB.isEmpty())
            say(players[1], boxesB);
    }
    // The watcher 10003 (client c) logged in and in the players' room.
    void watcherIn(int &c)
    {
        ASSERT_NO_FATAL_FAILURE(watcher_Enters(0, "10003", roomNum, c));
        ASSERT_TRUE(loggedIn("10003")) << out(c).toStdString();
    }
    // Black cancelled the count: both players play again and the watcher reads the cancel.
    void countCancelled(int a, int b, int c)
    {
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "2"; })) << out(w).toStdString();
        const QString cancelled = e2e_LangText("CAP_CANCELDEAD");
        ASSERT_TRUE(roomIs(c, [&](const TRoom &r) { return r.value("memo") == cancelled; })) << out(c).toStdString();
    }
    // The room's state as the client prints it for "room"; empty when it printed nothing in time.
    TRoom room(int who)
    {
        return dump_State(who, QStringLiteral("room"), QStringLiteral("room"), QStringLiteral("memo"));
    }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return dump_StateIs(who, QStringLiteral("room"), QStringLiteral("room"), pred, last, ms,
                            QStringLiteral("memo"));
    }
    // The black and white totals of the territory judgement shown in the room; -1 when none is.
    static std::pair<int, int> judged(const TRoom &r)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(":(\\d+);_.*:(\\d+)$")).match(r.value("judge"));
        return m.hasMatch() ? std::pair{m.captured(1).toInt(), m.captured(2).toInt()} : std::pair{-1, -1};
    }
    // The totals the territory engine gives for the stand-in's position: black's area, white stones
    // it calls dead (twice: as area and as prisoners) and white stones taken in play; the same for
    // white.
    static std::pair<int, int> estimate(const TStandinGoGame &g)
    {
        const int n = g.board.get_BoardRoad();
        std::vector<int32_t> stones(size_t(n * n), 0), owners(size_t(n * n), 0);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                const int c = g.board.get_StoneColor(x, y);
                stones[size_t(x * n + y)] = c == STONE_BLACK ? 1 : c == STONE_WHITE ? 2 : 0;
            }
        TTerritoryJudge judge;
        judge.load_TerritoryDll();
        if (!judge.do_DllJudge(stones, n, owners))
            return {-1, -1};
        // A stone judged dead counts as territory and as a prisoner.
        int black = g.board.dead_white, white = g.board.dead_black;
        for (size_t k = 0; k < stones.size(); ++k) {
            black += (owners[k] > 0 && stones[k] != 1) + (owners[k] > 0 && stones[k] == 2);
            white += (owners[k] < 0 && stones[k] != 2) + (owners[k] < 0 && stones[k] == 1);
        }
        return {black, white};
    }
    // A margin in stones as the Chinese edition words it: 36.75 -> 36又3/4子.
    static QString stonesText(double m)
    {
        const int n = int(m);
        const double f = m - n;
        const QString w = QString::number(n), unit = e2e_LangText("MSG_GAMEOVERCHN");
        const QString over = n > 0 ? w + e2e_LangText("MSG_CHNRESPREOVER") : QString();
        if (f < 0.25)
            return w + unit;
        if (f < 0.5)
            return over + "1/4" + unit;
        if (f < 0.75)
            return n > 0 ? w + unit + e2e_LangText("MSG_CHNRESHALF") : e2e_LangText("MSG_CHNRESHALF") + unit;
        return over + "3/4" + unit;
    }
    // A clock as shown, "hh:mm:ss/periods" (or the period's seconds once the main time is gone),
    // in seconds and periods.
    static std::pair<int, int> shownClock(const QString &clk)
    {
        int secs = 0;
        for (const QString &part : clk.section('/', 0, 0).split(':'))
            secs = secs * 60 + part.toInt();
        return {secs, clk.section('/', 1).toInt()};
    }
    // All the time a clock shows, its byo-yomi periods counted in (a screen a second later may
    // have begun the next period).
    int timeLeft(const QString &clk) const
    {
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        const int sec = g ? g->timeSec : 0;
        const auto [s, p] = shownClock(clk);
        return clk.contains(':') ? s + p * sec : (p - 1) * sec + s;
    }
    // Everyone shows the same clocks and captures. The clock that ran last began and stopped on
    // each screen when that screen heard of it, within the spans in spread; beside them a second
    // of rounding (and the time the screens took to answer one after the other, while a clock
    // runs). A watcher who came in during the game took the clocks the stand-in measured, beyond
    // being as far from the players' as play() allows.
    void expectSameClocks(std::initializer_list<int> who, const TE2ELag &beyond = {})
    {
        const qint64 read = e2e_Now();
        const TRoom first = room(*who.begin());
        for (int w : who) {
            const TRoom r = room(w);
            const int slack = 1 + spread.secs() + beyond.secs() + e2e_SecondsSince(read);
            for (const char *k : {"bkclk", "wtclk"})
                EXPECT_LE(qAbs(timeLeft(first.value(k)) - timeLeft(r.value(k))), slack)
                    << k << " " << first.value(k).toStdString() << " against " << r.value(k).toStdString() << " on "
                    << w << ", spread " << spread.ms << " ms";
            EXPECT_EQ(r.value("eat"), first.value("eat")) << w;
        }
    }
    // The running clock stood or ran again on the screens somewhere between from and now (the
    // test has seen every screen take the event up).
    void clockEvent(qint64 from, qint64 to = -1) { spread.add(from, to < 0 ? e2e_Now() : to); }
    // The side to move's clock stood or ran again, on its player's screen and at the stand-in,
    // somewhere between from and now: their counts differ by that much either way.
    void held(int col, qint64 from, qint64 to = -1)
    {
        if (to < 0)
            to = e2e_Now();
        lag[col].add(from, to);
        early[col].add(from, to);
        clockEvent(from, to);
    }
    void snap(int who, const QString &name)
    {
        EXPECT_TRUE(shot_Taken(who, "shot", e2e_Artifact(name))) << name.toStdString();
    }
    static int moveCount(const TRoom &r)
    {
        return r.value("moves").isEmpty() ? 0 : int(r.value("moves").count(';')) + 1;
    }

    // A move by a player: sent, relayed, checked on the stand-in's board, and on both boards. The
    // clock the client reported with it is his own count of his turns; the stand-in counts each
    // turn from its relay of the last move (or the start) to the move's arrival, so that it is
    // longer by the spans in lag (the relay on its way to his screen, his move on its way back)
    // and shorter only by those in early; beyond them, a second of rounding.
    void play(int who, const QString &uid, int x, int y, std::initializer_list<int> watchers = {})
    {
        tookUp(who, uid);
        const int before = count(true, uid, 0, 701), mark = frames.size();
        const qint64 said = e2e_Now();
        say(who, QStringLiteral("click %1 %2").arg(x).arg(y));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, 701) > before; }, 15000))
            << uid.toStdString() << " at " << x << "," << y << "\n"
            << out(who).toStdString();
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        ASSERT_NE(g, nullptr);
        ASSERT_FALSE(g->moves.isEmpty());
        EXPECT_EQ(g->moves.last().x, x) << "the stand-in refused or lost the move";
        EXPECT_EQ(g->moves.last().y, y);
        const int col = g->moves.last().col;
        lag[col].add(said, frame_At(true, uid, 0, 701, mark));
        // The clock the client reported against the time measured here (main time; with none,
        // -1 at both ends once a second is used).
        const int off = g->reportedTime[col] - g->main_Left(col);
        EXPECT_GE(off, -1 - early[col].secs()) << "reported " << g->reportedTime[col] << " measured "
                                               << g->main_Left(col) << " early " << early[col].ms << " ms";
        EXPECT_LE(off, 1 + lag[col].secs()) << "reported " << g->reportedTime[col] << " measured " << g->main_Left(col)
                                            << " lag " << lag[col].ms << " ms";
        // The byo-yomi periods: none used in a turn shorter than a period, as measured here
        // (the client's turn lies within the stand-in's but where it began early).
        const qint64 turnMs = g->usedMs[col] - usedAtTurn[col] + early[col].ms;
        const int used = countAtTurn[col] - g->reportedCount[col];
        EXPECT_GE(used, 0) << "periods " << g->reportedCount[col] << " after " << countAtTurn[col];
        EXPECT_LE(used, g->timeSec > 0 ? int((turnMs + 250) / (g->timeSec * 1000)) : 0)
            << "periods " << g->reportedCount[col] << " after " << countAtTurn[col] << " in a turn of " << turnMs
            << " ms";
        turnEnded(*g, col);
        const QString tail = QStringLiteral("%1,%2,%3").arg(x).arg(y).arg(col);
        for (int w : {players[0], players[1]}) {
            EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").endsWith(tail); }))
                << out(w).toStdString();
            if (w != who)
                seen[w] = {frame_At(false, uids.value(w), 0, 701, mark), e2e_Now()};
        }
        for (int w : watchers)
            EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("moves").endsWith(tail); }))
                << out(w).toStdString();
        // The other side's clock began on every screen between the move and now.
        spread = TE2ELag{};
        clockEvent(said);
    }
    void resultAgreedWithLateWatcher(bool whileBoxUp);
    // A pass by a player: sent, and the other player's turn on his board (and the watchers').
    void pass(int who, const QString &uid, std::initializer_list<int> watchers = {})
    {
        tookUp(who, uid);
        const int mark = frames.size();
        const qint64 said = e2e_Now();
        say(who, "press Btn_PassOne");
        ASSERT_TRUE(frame(true, uid, 0, 704, mark, {}, 15000)) << out(who).toStdString();
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        ASSERT_NE(g, nullptr);
        const int col = g->colour_Of(uid);
        lag[col].add(said, frame_At(true, uid, 0, 704, mark));
        turnEnded(*g, col);
        const int other = who == players[0] ? players[1] : players[0];
        ASSERT_TRUE(roomIs(other, [](const TRoom &r) { return r.value("turn") == "1"; })) << out(other).toStdString();
        seen[other] = {frame_At(false, uids.value(other), 0, 704, mark), e2e_Now()};
        const int passes = int(g->moves.size());
        for (int w : watchers)
            EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return moveCount(r) == passes; })) << out(w).toStdString();
        spread = TE2ELag{};
        clockEvent(said);
    }
    // True once the room shows the wait for a gone player counting down, whole on the screen, in
    // minutes and seconds of the five.
    bool countsDown(int who)
    {
        QString seen;
        const bool ok = line_Is(
            who, "roomlabel " + QString::number(roomNum) + " ShpLabel_DisCont",
            [](const QString &s) {
                return word_Of(s, "inside") == "1"
                       && QRegularExpression(QStringLiteral("^0[0-5]_:_[0-5]\\d$"))
                              .match(word_Of(s, "text"))
                              .hasMatch();
            },
            seen);
        EXPECT_TRUE(ok) << seen.toStdString() << "\n" << out(who).toStdString();
        return ok;
    }
    // True once the client's room panes show the text.
    bool reads(int who, const QString &text)
    {
        TE2EState st;
        return dump_StateIs(
            who, "roomtext " + text, "roomtext", [](const TE2EState &r) { return r.value("found") == "1"; }, st);
    }
    // A count asked for by the side to move: its clock stands on the asker's screen from his press,
    // on the other player's once the question reached him (its box up), on the watchers' once
    // they read it, at the stand-in from its arrival.
    void askCount(int asker, const QString &uid, std::initializer_list<int> others)
    {
        QMap<int, qsizetype> marks;
        for (int w : others)
            marks[w] = out(w).size();
        const int mark = frames.size();
        const qint64 said = e2e_Now();
        say(asker, "press Btn_AppCalc");
        ASSERT_TRUE(frame(true, uid, 0, 801, mark)) << out(asker).toStdString();
        const QString note = e2e_LangText("CAP_APPCALC");
        for (int w : others) {
            if (w == players[0] || w == players[1]) {
                ASSERT_TRUE(e2e_WaitUntil([&] { return out(w).indexOf("box: ", marks[w]) >= 0; }, 20000))
                    << out(w).toStdString();
            } else {
                ASSERT_TRUE(reads(w, note)) << out(w).toStdString();
            }
        }
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        ASSERT_NE(g, nullptr);
        held(g->toMove, said);
    }
    // A side's turn ended at the stand-in: the other's began with what it had used so far.
    void turnEnded(const TStandinGoGame &g, int col)
    {
        usedAtTurn[3 - col] = g.usedMs[3 - col];
        countAtTurn[3 - col] = g.reportedCount[3 - col] >= 0 ? g.reportedCount[3 - col] : g.timeCount;
    }
    // A player's turn came with the last move or pass the stand-in sent him, which his board
    // showed by the time seen holds (or now, for one the test did not watch); counted once.
    void tookUp(int who, const QString &uid)
    {
        const qint64 relay = lastRelayTo(uid);
        if (relay < 0 || relay == counted.value(who, -1))
            return;
        counted[who] = relay;
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        if (g)
            lag[g->colour_Of(uid)].add(relay, seen.value(who).first == relay ? seen.value(who).second : e2e_Now());
    }
    // A player came back into his game, on his turn: his client took his clocks from the stand-in
    // and his turn from its word (seen by now).
    void cameBack(int who, const QString &uid, int gone)
    {
        const TStandinGoGame *g = srv.go_Game(0, roomNum);
        ASSERT_NE(g, nullptr);
        const int col = g->colour_Of(uid);
        lag[col] = early[col] = TE2ELag{};
        lag[col].add(frame_At(false, uid, 0, 1201, gone), e2e_Now());
        usedAtTurn[col] = g->usedMs[col];
        countAtTurn[col] = g->reportedCount[col] >= 0 ? g->reportedCount[col] : g->timeCount;
        counted[who] = lastRelayTo(uid);
    }
    // When the stand-in last sent a player the other's move or pass (-1 none; not the echo of
    // his own, which names him).
    qint64 lastRelayTo(const QString &uid) const
    {
        qint64 at = -1;
        for (const TE2EFrame &f : frames)
            if (!f.in && (f.id == 701 || f.id == 704) && f.kind == 0 && f.who.endsWith(" " + uid)
                && !f.text.contains('"' + uid + '"'))
                at = f.at;
        return at;
    }
    // A game (or a rematch) starts: the clocks and what each side used start afresh; the first
    // mover's clock began on his screen and at the stand-in somewhere between from and now.
    void gameStarted(qint64 from)
    {
        for (int c = 0; c < 3; ++c) {
            lag[c] = early[c] = TE2ELag{};
            usedAtTurn[c] = 0;
            countAtTurn[c] = 3;
        }
        seen.clear();
        counted.clear();
        spread = TE2ELag{};
        if (const TStandinGoGame *g = srv.go_Game(0, roomNum)) {
            countAtTurn[1] = countAtTurn[2] = g->timeCount;
            held(g->toMove, from);
        }
    }
    // Invitation, terms and start between A (owner) and B, the terms by those steps.
    void startGame(const QList<TE2ETermsStep> &steps)
    {
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(0, players[0], players[1], g, steps));
        roomNum = g.room;
        gameStarted(g.asked);
    }
    // The same with A black, take-backs and the rule and main time given.
    void startGame(const QString &rule, const QString &timeBase = QStringLiteral("first"))
    {
        ASSERT_NO_FATAL_FAILURE(startGame({{0,
                                            "terms game_road=9 game_rule=" + rule + " time_base=" + timeBase
                                                + " time_sec=10 time_count=3 stone_col=idx:0 regret=on orbit=on",
                                            0, 601},
                                           {1, "terms agree", 1, 602}}));
    }
    // The records saved in the user's data folder during this test (other tests' games stay there).
    QStringList savedRecords() { return e2e_SavedRecords({"*.sgf", "*.SGF"}, started); }
    // GNU Go reads the record (true where it is not installed).
    static bool gnugoLoads(const QString &file)
    {
        QString exe = QStandardPaths::findExecutable("gnugo");
        if (exe.isEmpty())
            exe = QStandardPaths::findExecutable("gnugo", {"/usr/games"});
        if (exe.isEmpty())
            return true;
        QProcess p;
        p.start(exe, {"--mode", "gtp"});
        if (!p.waitForStarted(10000))
            return false;
        p.write(("loadsgf " + file + "\nquit\n").toUtf8());
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().startsWith("= ");
    }

    int players[2] = {-1, -1};
    int roomNum = 0;
    QDateTime started;
    TRoom last;
    // By colour (1 black, 2 white): the spans that the stand-in's count of a side's turns holds and
    // the side's own count may not, and the other way round; what the side had used and its
    // periods when its turn began at the stand-in.
    TE2ELag lag[3], early[3];
    qint64 usedAtTurn[3] = {0, 0, 0};
    int countAtTurn[3] = {3, 3, 3};
    // By player: the last move the stand-in sent him (when) and when his board showed it; the last
    // such move counted in lag.
    QMap<int, QPair<qint64, qint64>> seen;
    QMap<int, qint64> counted;
    // The spans within which the screens began or stopped the clock that ran last.
    TE2ELag spread;
};

TEST_F(E2EGoPlay, InvitationToCountedResultWatchedReviewedAndReplayed)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    EXPECT_EQ(room(b).value("type"), "2");

    // A capture in the corner.
    play(a, "10001", 2, 2);
    play(b, "10002", 0, 0);
    play(a, "10001", 1, 0);
    play(b, "10002", 6, 6);
    play(a, "10001", 0, 1);
    EXPECT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("eat").startsWith("1/"); })) << out(b).toStdString();

    // A third client comes to watch in the middle of the game.
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && moveCount(r) == 5; }))
        << out(c).toStdString();

    // A ko: black takes, white's immediate retake is refused on its own board and nothing goes out.
    play(b, "10002", 3, 2, {c});
    play(a, "10001", 1, 3, {c});
    play(b, "10002", 4, 3, {c});
    play(a, "10001", 2, 4, {c});
    play(b, "10002", 3, 4, {c});
    play(a, "10001", 5, 5, {c});
    play(b, "10002", 2, 3, {c});
    play(a, "10001", 3, 3, {c});
    const int sentB = count(true, "10002", 0, 701);
    say(b, "click 2 3");
    EXPECT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("turn") == "1" && moveCount(r) == 13; }));
    EXPECT_EQ(count(true, "10002", 0, 701), sentB);
    play(b, "10002", 7, 7, {c});
    play(a, "10001", 8, 8, {c});
    // A picture of A's room in the middle of the game.
    const QString shot = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_goplay_midgame.png");
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    QFile::remove(shot);
    say(a, "shot " + shot);
    EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(shot); }, 10000));

    // The territory judgement in the middle of the game: each player's room shows the engine's
    // estimate of the stand-in's position (areas, dead stones and prisoners of both sides) and the
    // lead; the second press takes the judgement off the board and adds nothing.
    const TStandinGoGame *g = srv.go_Game(0, roomNum);
    ASSERT_TRUE(g && g->judge);
    const std::pair<int, int> expected = estimate(*g);
    // Not only the prisoners: the engine gave both sides some area.
    EXPECT_GT(expected.first, g->board.dead_white);
    EXPECT_GT(expected.second, g->board.dead_black);
    for (int w : {a, b}) {
        say(w, "press Btn_ROrbit");
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return judged(r).first >= 0; })) << out(w).toStdString();
        EXPECT_EQ(judged(last), expected) << last.value("judge").toStdString();
        const QRegularExpressionMatch lead = QRegularExpression(QStringLiteral(" : (\\d+)")).match(last.value("memo"));
        ASSERT_TRUE(lead.hasMatch()) << last.value("memo").toStdString();
        EXPECT_EQ(lead.captured(1).toInt(), qAbs(expected.first - expected.second));
        const QString memo = last.value("memo");
        if (w == a)
            snap(a, "e2e_goplay_judgement.png");
        say(w, "press Btn_ROrbit");
        EXPECT_EQ(room(w).value("memo"), memo);
    }

    // White asks to take back; black agrees (its boxes say yes): two moves off everywhere.
    const qint64 regret = e2e_Now();
    say(b, "press Btn_Regret");
    ASSERT_TRUE(frame(true, "10002", 0, 702)) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10001", 1, 703)) << out(a).toStdString();
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return moveCount(r) == 13; })) << out(w).toStdString();
    held(2, regret);
    EXPECT_EQ(srv.go_Game(0, roomNum)->moves.size(), 13);

    // Three passes, then black asks to count while its byo-yomi clock is to move: white marks its
    // own dead group, black a shared point.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(i % 2 == 0 ? pass(b, "10002", {c}) : pass(a, "10001", {c}));
    // Quick turns cost no second: black's clock leaves its last second of main time only once
    // a turn of his lasts that long.
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("bkclk").section('/', 0, 0) != "0"; }))
        << last.value("bkclk").toStdString();
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b, c}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();

    // A fourth user comes to watch during the count: his clocks stand as the players' do, black's
    // in byo-yomi (its period's seconds, never a bare "0") and lit as the side to move.
    const int d = runPexa("10004");
    ASSERT_TRUE(loggedIn("10004")) << out(d).toStdString();
    ASSERT_NO_FATAL_FAILURE(watch(0, d, roomNum));
    const QString atCount = room(a).value("moves");
    ASSERT_TRUE(roomIs(d, [&](const TRoom &r) { return r.value("type") == "3" && r.value("moves") == atCount; }))
        << out(d).toStdString();
    {
        const TRoom p = room(a), w = room(d);
        EXPECT_EQ(p.value("lit"), "b") << p.value("lit").toStdString();
        EXPECT_EQ(w.value("lit"), "b") << w.value("lit").toStdString();
        EXPECT_EQ(room(b).value("lit"), "b");
        // The players' period seconds ran down a little before the count stood them; the entrant
        // starts the period afresh, as the entry tells no seconds.
        for (const char *k : {"bkclk", "wtclk"}) {
            const auto [ps, pp] = shownClock(p.value(k));
            const auto [ws, wp] = shownClock(w.value(k));
            EXPECT_NE(w.value(k).section('/', 0, 0), "0")
                << k << " " << w.value(k).toStdString() << " against " << p.value(k).toStdString();
            EXPECT_GE(ws, ps) << k << " " << w.value(k).toStdString() << " against " << p.value(k).toStdString();
            EXPECT_LE(ws, 10) << k;
            EXPECT_EQ(wp, pp) << k;
        }
        // The window's title, as the task bar shows it, starts with the product's name.
        EXPECT_TRUE(p.value("wtitle").startsWith(e2e_LangText("APP_CAP"))) << p.value("wtitle").toStdString();
    }
    snap(d, "e2e_goplay_count_entrant.png");
    say(b, "click 6 6");
    ASSERT_TRUE(frame(true, "10002", 0, 803)) << out(b).toStdString();
    say(a, "rclick 8 0");
    ASSERT_TRUE(frame(true, "10001", 0, 808)) << out(a).toStdString();
    say(a, "press Btn_SureDead");
    say(b, "press Btn_SureDead");
    // Only the owner sends the result; the challenger confirms it.
    ASSERT_TRUE(frame(true, "10001", 0, 805)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 806)) << out(b).toStdString();
    EXPECT_EQ(count(true, "10002", 0, 805), 0);
    for (int w : {a, b, c, d})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty(); })) << out(w).toStdString();
    const QString result = room(a).value("result");
    EXPECT_EQ(room(b).value("result"), result);
    EXPECT_EQ(room(c).value("result"), result);
    EXPECT_EQ(room(d).value("result"), result);
    // After the end no clock is lit, for the entrant too.
    EXPECT_EQ(room(d).value("lit"), "-");
    EXPECT_EQ(room(a).value("moves"), room(b).value("moves"));
    EXPECT_EQ(room(c).value("moves"), room(a).value("moves"));

    // What each sees of the counted result: the players their result line, the watcher the
    // winner's nickname with it, everyone the same title, clocks and captures. The record keeps
    // the count's code.
    const QRegularExpressionMatch code = QRegularExpression("^BC([+-])(\\d+(?:\\.\\d+)?)$").match(result);
    ASSERT_TRUE(code.hasMatch()) << result.toStdString();
    const bool blackWon = code.captured(1) == "+";
    const QString head = blackWon ? QStringLiteral("黑胜") : QStringLiteral("白胜");
    const QString stones = stonesText(code.captured(2).toDouble());
    const QString winnerNick = srv.config().find_ById(blackWon ? "10001" : "10002")->nick;
    for (int w : {a, b}) {
        const TRoom r = room(w);
        EXPECT_EQ(r.value("memo"), head + " : " + stones) << w;
        EXPECT_TRUE(r.value("title").endsWith(head + stones)) << r.value("title").toStdString();
    }
    {
        // The result line, then the end of the game as the last memo entry.
        const TRoom r = room(c);
        const QString line = r.value("tail").section('|', 0, 0);
        EXPECT_TRUE(line.startsWith(head + "_(_" + winnerNick + "_)")) << r.value("tail").toStdString();
        EXPECT_TRUE(line.endsWith(stones)) << r.value("tail").toStdString();
        EXPECT_TRUE(r.value("title").endsWith(head + stones)) << r.value("title").toStdString();
    }
    expectSameClocks({a, b, c});
    snap(a, "e2e_goplay_counted_black.png");
    snap(c, "e2e_goplay_counted_watcher.png");

    // The watcher leaves and comes back after the end: the finished game with the same result
    // line, title, record result and captures.
    const QString eat = room(a).value("eat");
    say(c, "press Btn_RExtRoom");
    ASSERT_TRUE(e2e_WaitUntil([&] { return room(c).isEmpty(); }, 15000)) << out(c).toStdString();
    say(c, QStringLiteral("enter %1").arg(roomNum));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && !r.value("result").isEmpty(); }))
        << out(c).toStdString();
    EXPECT_EQ(last.value("result"), result);
    EXPECT_EQ(last.value("memo"), head + " " + stones);
    EXPECT_TRUE(last.value("title").endsWith(head + stones)) << last.value("title").toStdString();
    EXPECT_EQ(last.value("eat"), eat);
    EXPECT_EQ(last.value("moves"), room(a).value("moves"));
    snap(c, "e2e_goplay_counted_latewatcher.png");

    // The study button under the finished game's user list opens the study window on the game's
    // last move with its result, for a player and for the watcher who came back; the board fills
    // its panel and every tool shows a picture. The player saves the record from it.
    for (int w : {a, c}) {
        say(w, "press Btn_RStudy");
        TE2EState st;
        EXPECT_TRUE(dump_StateIs(
            w, "study state", "study",
            [](const TE2EState &s) { return s.value("all").toInt() == 16 && s.value("st") == s.value("all"); }, st,
            15000, "memo"))
            << st.value("st").toStdString() << "/" << st.value("all").toStdString() << "\n"
            << out(w).toStdString();
        EXPECT_TRUE(st.value("memo").contains(e2e_LangText("CAP_SGFRESULT") + ":_" + head + stones))
            << st.value("memo").toStdString();
        EXPECT_EQ(st.value("tools"), "4");
        const int side = qMin(st.value("panel").section('x', 0, 0).toInt(), st.value("panel").section('x', 1).toInt());
        EXPECT_GE(st.value("board").toInt(), side * 9 / 10)
            << st.value("board").toStdString() << " in " << st.value("panel").toStdString();
    }
    {
        const QString file = QStringLiteral(TENRO_ARTIFACT_DIR "/e2e_goplay_study.png");
        QFile::remove(file);
        say(a, "study shot " + file);
        EXPECT_TRUE(e2e_WaitUntil([&] { return QFile::exists(file); }, 10000)) << file.toStdString();
    }
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The name typed without its extension gets it once.
        const QString file = dir.filePath("study.sgf");
        say(a, "study save");
        TE2EState st;
        ASSERT_TRUE(dump_StateIs(
            a, "filedlg " + dir.filePath("study"), "filedlg", [](const TE2EState &s) { return s.contains("name"); }, st,
            15000))
            << out(a).toStdString();
        // black(level)vs white(level) and the date, with one extension.
        const QString name = st.value("name");
        EXPECT_TRUE(name.startsWith(room(a).value("black") + "(")) << name.toStdString();
        EXPECT_TRUE(name.endsWith(".sgf") && !name.endsWith(".sgf.sgf")) << name.toStdString();
        ASSERT_TRUE(e2e_WaitUntil([&] { return QFileInfo(file).size() > 0; }, 10000)) << out(a).toStdString();
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(raw.readAll()).contains("RE[" + result + "]"));
    }

    // The saved records (the two players save under the same name in the shared program folder)
    // hold the moves and the result and read back; GNU Go loads them where it is installed.
    const QStringList files = savedRecords();
    ASSERT_FALSE(files.isEmpty());
    for (const QString &f : files) {
        TTenroSGFInfo rec;
        ASSERT_GE(rec.loadFromFile(f), 0) << f.toStdString();
        // RE holds the count's code, as records do.
        QFile raw(f);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(raw.readAll()).contains("RE[" + result + "]")) << f.toStdString();
        EXPECT_EQ(int(rec.create_SgfString().count(";")) - 1, 16) << rec.create_SgfString().toStdString();
        EXPECT_TRUE(gnugoLoads(f)) << f.toStdString();
    }

    // The review: the owner opens it after the server allows it, hands the power to the watcher,
    // the watcher steps back to the start, the owner takes the power back and ends the review.
    ASSERT_TRUE(frame(false, "10001", 0, 1249));
    const int played = moveCount(room(a));
    ASSERT_GT(played, 1);
    // The button takes the click once the owner's room has taken the server's leave.
    ASSERT_TRUE(button_Enabled(a, roomNum, "Btn_BgDiscuss")) << out(a).toStdString();
    say(a, "press Btn_BgDiscuss");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("discuss") == "1"; })) << out(a).toStdString();
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("discuss") == "1"; })) << out(c).toStdString();
    say(a, "power 10003");
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("power") == "1"; })) << out(c).toStdString();
    // The review opens at the start: the watcher steps forward and the owner's board follows.
    say(c, "press Btn_goNext");
    EXPECT_TRUE(frame(true, "10003", 0, 1258)) << out(c).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return moveCount(r) == 1; })) << out(a).toStdString();
    say(a, "press Btn_RecPower");
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("power") == "0"; })) << out(c).toStdString();
    say(a, "press Btn_DiscussOver");
    // Every board is back at the game's last move, where the result shown belongs.
    for (int w : {a, c})
        EXPECT_TRUE(roomIs(w, [&](const TRoom &r) { return r.value("discuss") == "0" && moveCount(r) == played; }))
            << out(w).toStdString();

    // A rematch with the colours exchanged: both agree, the owner starts it, B plays black.
    const QString nickB = srv.config().find_ById("10002")->nick;
    const qint64 rematch = e2e_Now();
    ASSERT_TRUE(srv.ask_GoRematch(0, roomNum, 1));
    ASSERT_TRUE(frame(true, "10001", 0, 616)) << out(a).toStdString();
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [&](const TRoom &r) {
            return r.value("black") == nickB && moveCount(r) == 0 && r.value("mode") == (w == c ? r.value("mode") : "2")
                   && r.value("mode") != "-1";
        })) << out(w).toStdString();
    gameStarted(rematch);
    play(b, "10002", 4, 4, {c});
    say(a, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10001", 0, 706)) << out(a).toStdString();

    // A new game under the Japanese rule, counted to its end.
    say(a, "press Btn_RExtRoom");
    say(b, "press Btn_RExtRoom");
    ASSERT_TRUE(e2e_WaitUntil([&] { return room(a).isEmpty() && room(b).isEmpty(); }, 15000));
    ASSERT_NO_FATAL_FAILURE(startGame("idx:1"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    say(a, "press Btn_PassOne");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("turn") == "1"; }));
    say(b, "press Btn_PassOne");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("turn") == "1"; }));
    const int counted = count(true, "10001", 0, 805);
    say(a, "press Btn_AppCalc");
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    say(a, "press Btn_SureDead");
    say(b, "press Btn_SureDead");
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 805) > counted; }, 20000)) << out(a).toStdString();
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty(); })) << out(w).toStdString();
    EXPECT_EQ(room(a).value("result"), room(b).value("result"));
}

// The territory judgement's squares stay while the position stands and leave the asker's board as
// soon as it changes: his own move, the other's move, a take-back and the game's end each take them
// off, and the review opens without them.
TEST_F(E2EGoPlay, TheTerritoryJudgementLeavesTheBoardOnceThePositionChanges)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    const auto shown = [](const TRoom &r) { return r.value("squares") == "1" && r.value("orbit") == "1"; };
    const auto clean = [](const TRoom &r) { return r.value("squares") == "0" && r.value("orbit") == "0"; };
    const auto judge = [&] {
        say(a, "press Btn_ROrbit");
        ASSERT_TRUE(roomIs(a, shown)) << last.value("squares").toStdString() << out(a).toStdString();
    };

    ASSERT_NO_FATAL_FAILURE(judge());
    play(a, "10001", 2, 6);
    EXPECT_TRUE(roomIs(a, clean)) << last.value("squares").toStdString();

    ASSERT_NO_FATAL_FAILURE(judge());
    play(b, "10002", 6, 2);
    EXPECT_TRUE(roomIs(a, clean)) << last.value("squares").toStdString();

    play(a, "10001", 4, 4);
    ASSERT_NO_FATAL_FAILURE(judge());
    say(b, "press Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 1, 703)) << out(a).toStdString();
    EXPECT_TRUE(roomIs(a, [&](const TRoom &r) { return moveCount(r) == 3 && clean(r); }))
        << last.value("moves").toStdString() << " " << last.value("squares").toStdString();

    play(b, "10002", 6, 2);
    ASSERT_NO_FATAL_FAILURE(judge());
    say(a, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10001", 0, 706)) << out(a).toStdString();
    EXPECT_TRUE(roomIs(a, [&](const TRoom &r) { return !r.value("result").isEmpty() && clean(r); }))
        << last.value("squares").toStdString();

    // The review opens at the start on a clean board.
    ASSERT_TRUE(frame(false, "10001", 0, 1249));
    ASSERT_TRUE(button_Enabled(a, roomNum, "Btn_BgDiscuss")) << out(a).toStdString();
    say(a, "press Btn_BgDiscuss");
    EXPECT_TRUE(roomIs(a, [&](const TRoom &r) { return r.value("discuss") == "1" && clean(r); }))
        << last.value("squares").toStdString();
}

// Watchers who come in while the owner reviews the game join the review where it stands: one in
// the browsing at the owner's move, his title saying so, who follows the next step; another in the
// trial play, with its stone on his board. Both see a finished game, not one in play.
TEST_F(E2EGoPlay, LateWatchersJoinTheReviewWhereItStands)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    play(a, "10001", 2, 6);
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 706)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 0, 1249));
    ASSERT_TRUE(button_Enabled(a, roomNum, "Btn_BgDiscuss")) << out(a).toStdString();
    say(a, "press Btn_BgDiscuss");
    ASSERT_TRUE(frame(true, "10001", 0, 1250)) << out(a).toStdString();
    for (int i = 0; i < 2; ++i)
        say(a, "press Btn_goNext");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return moveCount(r) == 2; })) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 1258) == 2; }, 15000));

    int c = -1, d = -1;
    const auto inReview = [&](int w, int mode) {
        const TRoom ra = room(a);
        EXPECT_TRUE(roomIs(w,
                           [&](const TRoom &r) {
                               return r.value("type") == "3" && r.value("discuss") == "1"
                                      && r.value("mode") == QString::number(mode)
                                      && r.value("moves") == ra.value("moves") && r.value("power") == "0";
                           }))
            << ra.value("moves").toStdString() << "\n"
            << out(w).toStdString();
        EXPECT_TRUE(last.value("wtitle").contains(e2e_LangText("FMT_FUPAN"))) << last.value("wtitle").toStdString();
        // A finished game under review, as the owner sees it: no clock lit or running, the
        // winner's flag, each seat with its own player's face.
        const TRoom r = last;
        EXPECT_EQ(r.value("lit").toStdString(), "-");
        for (const char *k : {"bkclk", "wtclk"})
            EXPECT_TRUE(r.value(k) == "/" || r.value(k) == ra.value(k))
                << k << ": " << r.value(k).toStdString() << " against the owner's " << ra.value(k).toStdString();
        EXPECT_EQ(r.value("result").toStdString(), ra.value("result").toStdString());
        const QString rm = QString::number(roomNum);
        for (const char *pic : {"Img_RstF_BK", "Img_RstF_WT", "Image_BKFace", "Image_WTFace"}) {
            const QString ask = "pics " + rm + " " + pic;
            const TRoom pw = dump_State(w, ask, ask), pa = dump_State(a, ask, ask);
            EXPECT_EQ(pw.value("shown").toStdString(), pa.value("shown").toStdString()) << pic;
            EXPECT_EQ(pw.value("pic").toStdString(), pa.value("pic").toStdString()) << pic;
        }
    };
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(0, "10003", roomNum, c, "boxes yes"));
    inReview(c, 10);
    say(a, "press Btn_goNext");
    EXPECT_TRUE(roomIs(c, [](const TRoom &r) { return moveCount(r) == 3; })) << out(c).toStdString();

    // Trial play with one stone; the next watcher comes in.
    say(a, "press Btn_Study");
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("mode") == "11"; })) << out(c).toStdString();
    say(a, "click 4 4");
    ASSERT_TRUE(frame(true, "10001", 0, 1268)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return moveCount(r) == 4; })) << out(c).toStdString();
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(0, "10004", roomNum, d, "boxes yes"));
    inReview(d, 11);
    EXPECT_EQ(moveCount(last), 4);
}

// A watcher who comes in the middle of a game shows the players' clocks and lights the clock of
// the side to move; once black resigns the three screens show the same clocks to the second and
// no clock is lit anywhere, nor at a watcher who comes after the end, who reads the same result. (What the finished room tells a newcomer holds no clocks:
// his show none, rather than the terms' times.)
TEST_F(E2EGoPlay, WatchersSeeThePlayersClocksAndNoneRunsAfterTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "1"));
    play(a, "10001", 2, 2);
    // White thinks a few seconds of its minute away before it answers.
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return shownClock(r.value("wtclk")).first <= 57; }));
    play(b, "10002", 6, 6);
    play(a, "10001", 2, 6);

    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && moveCount(r) == 3; }))
        << out(c).toStdString();
    // Main time on both clocks. Black's stands since his move at the time he reported with it, on
    // the watcher's screen too, to the second. White's runs on every screen since it heard of
    // White's turn (and while the screens answer one after the other), the watcher's on from the
    // time White reported less the stand-in's measure of his turn: as far apart as play() allows.
    const qint64 read = e2e_Now();
    const TRoom ra = room(a);
    for (int w : {b, c}) {
        const TRoom r = room(w);
        TE2ELag wt = lag[2];
        wt.add(early[2]);
        wt.add(spread);
        const int slackWt = 1 + wt.secs() + e2e_SecondsSince(read);
        EXPECT_EQ(r.value("bkclk").toStdString(), ra.value("bkclk").toStdString()) << "on " << w;
        const auto [s0, p0] = shownClock(ra.value("wtclk"));
        const auto [s1, p1] = shownClock(r.value("wtclk"));
        EXPECT_LE(qAbs(s0 - s1), slackWt)
            << ra.value("wtclk").toStdString() << " against " << r.value("wtclk").toStdString() << " on " << w;
        EXPECT_EQ(p0, p1) << "on " << w;
        if (w == c) {
            EXPECT_LT(shownClock(r.value("wtclk")).first, 58) << r.value("wtclk").toStdString();
        }
    }
    // White is to move: its clock is the lit one on all three screens.
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("lit") == "w"; })) << last.value("lit").toStdString();

    play(b, "10002", 6, 2, {c});
    // Black resigns just after his clock showed a new second on his screen.
    const int bkAt = timeLeft(room(a).value("bkclk"));
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) { return timeLeft(r.value("bkclk")) < bkAt; }));
    const qint64 resigned = e2e_Now();
    say(a, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10001", 0, 706)) << out(a).toStdString();
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("lit") == "-"; }))
            << w << " lit=" << last.value("lit").toStdString() << "\n"
            << out(w).toStdString();
    clockEvent(resigned);
    const QString result = room(a).value("result");
    EXPECT_EQ(result, "BM-");
    EXPECT_EQ(room(c).value("result"), result);
    // The clocks stand where the game left them, the same on every screen to the second: each
    // began Black's last turn with White's move and counts its whole seconds, the watcher who
    // came late as well.
    const TRoom end = room(a);
    for (int w : {b, c})
        for (const char *k : {"bkclk", "wtclk"})
            EXPECT_EQ(room(w).value(k).toStdString(), end.value(k).toStdString()) << k << " on " << w;
    snap(a, "e2e_goplay_resigned_black.png");
    snap(c, "e2e_goplay_resigned_watcher.png");

    // A watcher who comes after the end: the same result, no clock lit and none running; his room
    // is told no clocks, and they read the terms (a minute, three periods).
    const int d = runPexa("10004");
    ASSERT_TRUE(loggedIn("10004")) << out(d).toStdString();
    ASSERT_NO_FATAL_FAILURE(watch(0, d, roomNum));
    ASSERT_TRUE(roomIs(d, [](const TRoom &r) { return r.value("type") == "3" && !r.value("result").isEmpty(); }))
        << out(d).toStdString();
    EXPECT_EQ(last.value("result"), result);
    EXPECT_EQ(last.value("memo"), e2e_LangText("MSG_BLACKMIDLOSS"));
    EXPECT_EQ(last.value("moves"), room(a).value("moves"));
    EXPECT_EQ(last.value("lit").toStdString(), "-");
    const QString bk = last.value("bkclk"), wt = last.value("wtclk");
    EXPECT_EQ(bk.toStdString(), "00:01:00/3");
    EXPECT_EQ(wt.toStdString(), "00:01:00/3");
    snap(d, "e2e_goplay_resigned_latewatcher.png");
    // Two seconds later nothing has moved.
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) { return !r.isEmpty(); }));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(e2e_WaitUntil([&] { return t.elapsed() > 2100; }, 5000));
    EXPECT_EQ(room(d).value("bkclk"), bk);
    EXPECT_EQ(room(d).value("wtclk"), wt);
}

// The asker of a count that the other side agrees to gets one box, which says both that the other
// agreed and how to mark; a second count after a cancelled one the same, with the boxes shown as
// the player sees them: one box up, not two over the board.
TEST_F(E2EGoPlay, AgreedCountTellsTheAskerInOneBox)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    const QString agreed = e2e_LangText("MSG_GMAPPCALCOK"), hint = e2e_LangText("MSG_APPLYCALC");
    const auto boxes = [&] {
        QStringList shown;
        for (const QString &l : out(a).split('\n'))
            if (l.contains("ui: box ") && (l.contains(agreed) || l.contains(hint)))
                shown << l;
        return shown;
    };

    say(a, "press Btn_AppCalc");
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return !boxes().isEmpty(); }, 10000)) << out(a).toStdString();
    say(a, "press Btn_CancelDead");
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "2"; })) << out(w).toStdString();
    ASSERT_EQ(boxes().size(), 1) << boxes().join('\n').toStdString();
    EXPECT_TRUE(boxes().first().contains(agreed) && boxes().first().contains(hint)) << boxes().first().toStdString();

    // The second count with the boxes on the screen.
    say(a, "boxes real");
    say(a, "press Btn_AppCalc");
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(a).toStdString();
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        a, "notices", "notices", [](const TE2EState &s) { return s.value("n").toInt() > 0; }, up, 10000, "texts"))
        << out(a).toStdString();
    snap(a, "e2e_goplay_second_count_asker.png");
    // Anything that would come over it has come by now: the answer went before the box.
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "3"; }));
    up = dump_State(a, "notices", "notices", "texts");
    EXPECT_EQ(up.value("n"), "1") << up.value("texts").toStdString();
    EXPECT_TRUE(up.value("texts").contains(agreed) && up.value("texts").contains(hint))
        << up.value("texts").toStdString();
}

// White refuses black's count: the box that tells black so comes up while black's clock runs
// again, and black still passes through it; the box stays up until its own count-down or button.
TEST_F(E2EGoPlay, RefusedCountBoxLeavesTheBoardToTheAsker)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes no"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    play(a, "10001", 2, 2, {c});
    play(b, "10002", 6, 6, {c});

    say(a, "boxes real");
    const int asked = frames.size();
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b, c}));
    ASSERT_TRUE(frame(false, "10001", 0, 802, asked)) << out(a).toStdString();
    const QString refused = e2e_LangText("MSG_GMAPPCALCNO");
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        a, "notices", "notices", [&](const TE2EState &s) { return s.value("texts").contains(refused); }, up, 10000,
        "texts"))
        << out(a).toStdString();
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2" && r.value("turn") == "1"; }))
        << out(a).toStdString();
    screen(a, "e2e_goplay_refused_count_asker.png");
    ASSERT_NO_FATAL_FAILURE(pass(a, "10001", {c}));
    EXPECT_FALSE(out(a).contains("press Btn_PassOne not possible"));
    EXPECT_TRUE(dump_State(a, "notices", "notices", "texts").value("texts").contains(refused));
    screen(a, "e2e_goplay_refused_count_passed.png");
    play(b, "10002", 6, 2, {c});
}

// The terms go back and forth twice: each side changes what the other proposed, and the game
// starts on the last terms, which both players' clocks show.
TEST_F(E2EGoPlay, ChangedTermsGoBackAndForthUntilTheGameStarts)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    // Each change is said once its player's dialog is up: the other's proposal has reached him.
    QList<TE2ETermsStep> steps = {{0, kTenMinutes, 0, 601}};
    for (const char *change : {"time_base=5", "time_count=1", "time_base=15", "time_count=5"})
        steps.append({int(steps.size() % 2), QStringLiteral("terms change ") + change, 1, 602});
    steps.append({1, "terms agree", 1, 602});
    ASSERT_NO_FATAL_FAILURE(startGame(steps));
    // Black moves first: white's clock stands at the agreed 15 minutes and 5 periods on both screens.
    for (int w : {a, b})
        EXPECT_TRUE(
            roomIs(w, [](const TRoom &r) { return r.value("mode") == "2" && r.value("wtclk") == "00:15:00/5"; }))
            << last.value("wtclk").toStdString() << "\n"
            << out(w).toStdString();
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    // the review and study tools stay switched off during the game
    say(a, "raise");
    screen(a, "e2e_goplay_tools_off_in_game.png");
}

// A clock text "HH:MM:SS/periods" in seconds of main time; -1 when it is not one.
int mainSeconds(const QString &clk)
{
    const QStringList hms = clk.section(QLatin1Char('/'), 0, 0).split(QLatin1Char(':'));
    return hms.size() == 3 ? hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt() : -1;
}

// A watcher's clocks stand with the players' while a count request waits five seconds for its
// answer, and after the count is cancelled the three screens show the same clocks.
TEST_F(E2EGoPlay, WatcherClocksStandWhileACountRequestWaits)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame({{0, kTenMinutes, 0, 601}, {1, "terms agree", 1, 602}}));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    play(a, "10001", 2, 2, {c});
    play(b, "10002", 6, 6, {c});

    // White reads the question five seconds, then agrees; black cancels the count.
    say(b, "boxes yes 5000");
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b, c}));
    ASSERT_TRUE(frame(true, "10002", 0, 802, 0, {}, 30000)) << out(b).toStdString();
    const qint64 cancel = e2e_Now();
    say(a, "press Btn_CancelDead");
    ASSERT_TRUE(frame(false, "10003", 2, 827)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(countCancelled(a, b, c));
    held(1, cancel);
    // Black's clock runs again: each screen began, stopped and began it again when it heard of
    // the move, the count and the cancel.
    const qint64 read = e2e_Now();
    const TRoom ra = room(a), rb = room(b), rc = room(c);
    const int slack = 2 + spread.secs() + e2e_SecondsSince(read);
    for (const char *side : {"bkclk", "wtclk"}) {
        const int pa = mainSeconds(ra.value(side)), pb = mainSeconds(rb.value(side)), pc = mainSeconds(rc.value(side));
        ASSERT_GE(pa, 0) << ra.value(side).toStdString();
        EXPECT_LE(qAbs(pa - pb), slack) << side << " " << ra.value(side).toStdString() << " / "
                                        << rb.value(side).toStdString();
        EXPECT_LE(qAbs(pa - pc), slack) << side << " player " << ra.value(side).toStdString() << ", watcher "
                                        << rc.value(side).toStdString();
    }
}

// A watcher's study window opened on the running game follows it: the moves, a pass as a pass, and
// an agreed take-back of a move and a pass, so that its record stays the players' game.
TEST_F(E2EGoPlay, WatchersStudyWindowFollowsMovesPassesAndTakeBacks)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "10"));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    play(a, "10001", 2, 2, {c});
    play(b, "10002", 6, 6, {c});

    // The moves in the study window's record, once it holds the number awaited or the wait ends.
    const auto studyMoves = [&](int moves) {
        TE2EState st;
        dump_StateIs(
            c, "study state", "study", [&](const TE2EState &s) { return s.value("all").toInt() == moves; }, st, 15000);
        return st.value("all").toInt();
    };
    say(c, "press Btn_RStudy");
    ASSERT_EQ(studyMoves(2), 2) << out(c).toStdString();

    // Black passes, white plays: the window's record holds both.
    pass(a, "10001", {c});
    play(b, "10002", 6, 2, {c});
    EXPECT_EQ(studyMoves(4), 4) << out(c).toStdString();

    // Black asks to take back, white agrees: white's move and black's pass come off, on the
    // watcher's board and in his study window alike.
    say(a, "press Btn_Regret");
    ASSERT_TRUE(frame(true, "10001", 0, 702)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10002", 1, 703)) << out(b).toStdString();
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return moveCount(r) == 2; })) << out(c).toStdString();
    EXPECT_EQ(studyMoves(2), 2) << out(c).toStdString();
}

// A counted result that the owner agrees to and the challenger refuses: the watcher keeps the
// game running with the players, follows the next move and reads the later resignation as they do.
TEST_F(E2EGoPlay, RefusedCountedResultLeavesTheWatcherInTheGame)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "10"));
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    play(a, "10001", 2, 2, {c});
    play(b, "10002", 6, 6, {c});
    ASSERT_NO_FATAL_FAILURE(pass(a, "10001", {c}));
    ASSERT_NO_FATAL_FAILURE(pass(b, "10002", {c}));
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b, c}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    ASSERT_TRUE(frame(false, "10003", 2, 822)) << out(c).toStdString();

    // The owner sends the result, the challenger refuses it: play goes on everywhere.
    say(b, "boxes no");
    const qint64 refused = e2e_Now();
    say(a, "press Btn_SureDead");
    say(b, "press Btn_SureDead");
    ASSERT_TRUE(frame(true, "10001", 0, 805)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 807)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10003", 2, 827)) << out(c).toStdString();
    ASSERT_NO_FATAL_FAILURE(countCancelled(a, b, c));
    held(1, refused);
    for (int w : {a, b, c}) {
        const TRoom r = room(w);
        EXPECT_EQ(r.value("result"), "") << w << " " << r.value("tail").toStdString();
    }
    expectSameClocks({a, b, c});

    say(b, "boxes yes");
    play(a, "10001", 2, 6, {c});
    const qint64 resigned = e2e_Now();
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 706)) << out(b).toStdString();
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "BM+" && r.value("lit") == "-"; }))
            << w << " result=" << last.value("result").toStdString() << "\n"
            << out(w).toStdString();
    clockEvent(resigned);
    expectSameClocks({a, b, c});
}

// A watcher comes in while the players count (before the result or while its box is up); the
// challenger clicks 同意 on the real result box: the game ends counted on every screen, and no
// cancel goes out.
void E2EGoPlay::resultAgreedWithLateWatcher(bool whileBoxUp)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "10"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    ASSERT_NO_FATAL_FAILURE(pass(a, "10001", {}));
    ASSERT_NO_FATAL_FAILURE(pass(b, "10002", {}));
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    int c = -1;
    if (!whileBoxUp) {
        ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    }

    say(b, "boxes real");
    const int mark = frames.size();
    say(a, "press Btn_SureDead");
    say(b, "press Btn_SureDead");
    ASSERT_TRUE(frame(true, "10001", 0, 805, mark)) << out(a).toStdString();
    TE2EState up;
    ASSERT_TRUE(dump_StateIs(
        b, "notices", "notices", [](const TE2EState &s) { return s.value("n") == "1"; }, up, 20000, "texts"))
        << out(b).toStdString();
    if (whileBoxUp) {
        ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    }
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3"; })) << out(c).toStdString();
    const qsizetype pressed = out(b).size();
    say(b, "boxpress ok");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("ui: boxpress ", pressed) >= 0; }, 20000));
    EXPECT_LT(out(b).indexOf("ui: boxpress none", pressed), 0) << out(b).toStdString();
    ASSERT_TRUE(frame(true, "10002", 0, 806, mark)) << out(b).toStdString();
    for (int w : {a, b, c})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty(); })) << w << "\n"
                                                                                            << out(w).toStdString();
    EXPECT_EQ(count(true, "10002", 0, 807, mark), 0);
}

TEST_F(E2EGoPlay, ResultAgreedOnItsBoxWithALateWatcherEndsTheGame)
{
    resultAgreedWithLateWatcher(false);
}

TEST_F(E2EGoPlay, ResultAgreedOnItsBoxWithAWatcherEnteringUnderItEndsTheGame)
{
    resultAgreedWithLateWatcher(true);
}

// A watcher who comes in while the players count, black having thought through a period of its
// byo-yomi: he shows the periods the players show and white's standing clock to the second, his
// clocks stand with theirs through the count, and after it is cancelled the three screens go on
// with the same clocks to the end.
TEST_F(E2EGoPlay, WatcherEnteringDuringACountSeesTheClocksStand)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    // Byo-yomi only: 10 s periods, three of them. (White moves once his clock has left its main
    // time of 0, which reads "0" like a period's last second.)
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return !r.value("wtclk").startsWith("0/"); }))
        << last.value("wtclk").toStdString();
    play(b, "10002", 6, 6);
    ASSERT_TRUE(roomIs(
        a, [](const TRoom &r) { return shownClock(r.value("bkclk")).second == 2; }, 30000))
        << last.value("bkclk").toStdString();
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    say(b, "click 6 6");
    ASSERT_TRUE(frame(true, "10002", 0, 803)) << out(b).toStdString();

    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    ASSERT_TRUE(roomIs(c, [](const TRoom &r) { return r.value("type") == "3" && moveCount(r) == 2; }))
        << out(c).toStdString();
    EXPECT_TRUE(frame(false, "10003", 2, 823)) << out(c).toStdString();
    // The entry tells the periods each side has left and white's standing clock: the same as the
    // players'. (Of black's running period it tells nothing: the watcher shows it whole.)
    const TRoom ra = room(a), rc = room(c);
    EXPECT_EQ(rc.value("wtclk").toStdString(), ra.value("wtclk").toStdString());
    EXPECT_EQ(shownClock(rc.value("bkclk")).second, shownClock(ra.value("bkclk")).second)
        << "player " << ra.value("bkclk").toStdString() << ", watcher " << rc.value("bkclk").toStdString();
    // Three seconds of counting with the watcher in: no clock runs anywhere.
    QMap<int, TRoom> before;
    for (int w : {a, b, c})
        before[w] = room(w);
    e2e_WaitUntil([] { return false; }, 3000);
    for (int w : {a, b, c})
        for (const char *side : {"bkclk", "wtclk"})
            EXPECT_EQ(room(w).value(side), before[w].value(side)) << side << " on " << w;

    const qint64 cancel = e2e_Now();
    say(a, "press Btn_CancelDead");
    ASSERT_TRUE(frame(false, "10003", 2, 827)) << out(a).toStdString();
    ASSERT_NO_FATAL_FAILURE(countCancelled(a, b, c));
    held(1, cancel);
    // Black moves, white answers and resigns: the three screens show the same clocks at each step.
    play(a, "10001", 2, 6, {c});
    expectSameClocks({a, b, c});
    play(b, "10002", 6, 2, {c});
    expectSameClocks({a, b, c});
    const qint64 resigned = e2e_Now();
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 706)) << out(b).toStdString();
    for (int w : {a, b, c})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("lit") == "-"; }))
            << out(w).toStdString();
    clockEvent(resigned);
    expectSameClocks({a, b, c});
}

// A count asked for, agreed, waited on and cancelled: play goes on with both clocks as they stood
// when the count began, on both clients (byo-yomi of 10 s: the wait is longer than a period), and
// the mover's next move reports its periods whole.
TEST_F(E2EGoPlay, CancelledCountLeavesBothClocksAsTheyStood)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    // Black thinks into its byo-yomi (no main time), then asks while its clock runs; white agrees.
    e2e_WaitUntil([] { return false; }, 2500);
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b}));
    QMap<int, TRoom> before;
    for (int w : {a, b}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
        before[w] = last;
    }
    // Twelve seconds of counting: the clocks stand.
    e2e_WaitUntil([] { return false; }, 12000);
    for (int w : {a, b}) {
        const TRoom r = room(w);
        EXPECT_EQ(r.value("bkclk"), before[w].value("bkclk")) << out(w).toStdString();
        EXPECT_EQ(r.value("wtclk"), before[w].value("wtclk")) << out(w).toStdString();
    }

    const qint64 cancel = e2e_Now();
    say(a, "press Btn_CancelDead");
    ASSERT_TRUE(frame(true, "10001", 0, 807)) << out(a).toStdString();
    QMap<int, qint64> resumed;
    for (int w : {a, b}) {
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "2"; })) << out(w).toStdString();
        resumed[w] = e2e_Now();
    }
    held(1, cancel);
    // Play goes on for a few seconds: white's clock stands, black's runs those seconds only: at
    // least from when the screen showed play again to the reading, at most from the cancel to the
    // end of the reading (the twelve counted seconds would be more than a period of ten).
    e2e_WaitUntil([] { return false; }, 2500);
    for (int w : {a, b}) {
        const qint64 readFrom = e2e_Now();
        const TRoom r = room(w);
        const qint64 readTo = e2e_Now();
        EXPECT_EQ(r.value("wtclk"), before[w].value("wtclk")) << out(w).toStdString();
        const QStringList now = r.value("bkclk").split('/'), then = before[w].value("bkclk").split('/');
        ASSERT_EQ(now.size(), 2) << r.value("bkclk").toStdString();
        ASSERT_EQ(then.size(), 2) << before[w].value("bkclk").toStdString();
        // Byo-yomi seconds left, the periods counted in: a period of ten seconds each.
        const auto left = [](const QStringList &c) { return (c[1].toInt() - 1) * 10 + c[0].toInt(); };
        const int ran = left(then) - left(now);
        EXPECT_GE(ran, int((readFrom - resumed[w]) / 1000))
            << r.value("bkclk").toStdString() << " after " << before[w].value("bkclk").toStdString();
        EXPECT_LE(ran, int((readTo - cancel + 999) / 1000) + 1)
            << r.value("bkclk").toStdString() << " after " << before[w].value("bkclk").toStdString();
    }
    // The move reports black's periods whole, as the stand-in measured.
    play(a, "10001", 2, 6);
    play(b, "10002", 6, 2);
    EXPECT_EQ(room(a).value("mode"), "2");
}

// A take-back and then a draw offer wait five seconds each for white's answer: black's clock stands
// on both sides while the question is open, and the game drawn that way ends with the same clocks
// on both.
TEST_F(E2EGoPlay, QuestionsHeldOpenStopTheClockOnBothSides)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes 5000"));
    const int a = players[0], b = players[1];
    // Byo-yomi only: the clocks show the seconds left of a 10 s period.
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    play(a, "10001", 2, 6);
    play(b, "10002", 6, 2);

    const qsizetype asked = out(b).size();
    const qint64 regret = e2e_Now();
    say(a, "press Btn_Regret");
    ASSERT_TRUE(frame(false, "10002", 0, 702)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("box: ", asked) >= 0; }, 20000)) << out(b).toStdString();
    held(1, regret);
    const QString heldA = room(a).value("bkclk"), heldB = room(b).value("bkclk");
    e2e_WaitUntil([] { return false; }, 2500); // the clocks stand while the question is open
    EXPECT_EQ(room(a).value("bkclk"), heldA);
    EXPECT_EQ(room(b).value("bkclk"), heldB) << "the asker's clock ran under the open question";
    ASSERT_TRUE(frame(true, "10002", 1, 703, 0, {}, 10000)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return moveCount(r) == 2 && r.value("mode") == "2"; }))
            << out(w).toStdString();
    held(1, frame_At(true, "10002", 1, 703));
    // Black's next move reports its periods whole, as the stand-in, whose clock stood too, measured.
    play(a, "10001", 4, 4);
    play(b, "10002", 6, 2);

    const qsizetype offered = out(b).size();
    const qint64 draw = e2e_Now();
    say(a, "press Btn_StandOff");
    ASSERT_TRUE(frame(true, "10001", 0, 708)) << out(a).toStdString();
    // Black's clock stands on White's screen once the offer reached it.
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("box: ", offered) >= 0; }, 20000)) << out(b).toStdString();
    clockEvent(draw);
    ASSERT_TRUE(frame(true, "10002", 1, 709, 0, {}, 10000)) << out(b).toStdString();
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "-1"; })) << out(w).toStdString();
    expectSameClocks({a, b});
    for (int w : {a, b}) {
        const TRoom r = room(w);
        EXPECT_EQ(r.value("result"), "ST");
        EXPECT_EQ(r.value("memo"), e2e_LangText("MSG_GAMESTANDOFF"));
    }
}

// The owner finishes counting first; the challenger's word that he has finished raises the
// owner's result question, which the owner reads six seconds and refuses: play goes on with the
// clocks as they stood on both screens, and the owner's next move reports his clock as the
// stand-in measured it (the seconds the question stood are nobody's play time).
TEST_F(E2EGoPlay, OwnersRefusedResultChargesNoClock)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "10"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    ASSERT_NO_FATAL_FAILURE(pass(a, "10001"));
    ASSERT_NO_FATAL_FAILURE(pass(b, "10002"));
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();

    say(a, "boxes no 6000");
    const int mark = frames.size();
    say(a, "press Btn_SureDead");
    ASSERT_TRUE(frame(true, "10001", 0, 804, mark)) << out(a).toStdString();
    say(b, "press Btn_SureDead");
    ASSERT_TRUE(frame(false, "10001", 0, 804, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 807, mark, {}, 30000)) << out(a).toStdString();
    EXPECT_EQ(count(true, "10001", 0, 805, mark), 0);
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "2"; })) << out(w).toStdString();
    held(1, frame_At(true, "10001", 0, 807, mark));
    e2e_WaitUntil([] { return false; }, 2000);
    expectSameClocks({a, b});
    say(a, "boxes yes");
    play(a, "10001", 2, 6);
    play(b, "10002", 6, 2);
    expectSameClocks({a, b});
}

// While the challenger reads the counted result, the owner's program dies: the challenger's room
// takes the news at once, under the open question (the count-down of the wait shows on the
// screen), not once he has answered.
TEST_F(E2EGoPlay, ResultQuestionHoldsNoMessageBack)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0", "10"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    ASSERT_NO_FATAL_FAILURE(pass(a, "10001"));
    ASSERT_NO_FATAL_FAILURE(pass(b, "10002"));
    ASSERT_NO_FATAL_FAILURE(askCount(a, "10001", {b}));
    for (int w : {a, b})
        ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();

    say(b, "boxes no held");
    const qsizetype asked = out(b).size();
    const int mark = frames.size();
    say(b, "press Btn_SureDead");
    ASSERT_TRUE(frame(true, "10002", 0, 804, mark)) << out(b).toStdString();
    say(a, "press Btn_SureDead");
    ASSERT_TRUE(frame(false, "10002", 0, 805, mark)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).indexOf("ui: box held", asked) >= 0; }, 20000))
        << out(b).toStdString();

    const int gone = frames.size();
    progs[size_t(a)]->proc.kill();
    ASSERT_TRUE(frame(false, "10002", 0, 1200, gone)) << out(b).toStdString();
    EXPECT_TRUE(countsDown(b));
    // The question is still open: nothing was answered for the gone owner.
    EXPECT_EQ(count(true, "10002", 0, 806, mark), 0);
    EXPECT_EQ(count(true, "10002", 0, 807, mark), 0);
    say(b, "boxes release");
}

// A's link is lost in the middle of a game, with A to move: while the box says so, A's room takes no
// move and both of A's clocks stand; reading the box ends A.
TEST_F(E2EGoPlay, LostLinkStopsTheRoomWhileTheBoxIsUp)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0], b = players[1];
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    const int sent = count(true, "10001", 0, 701);
    srv.drop_GameUser("10001");
    const QString text = e2e_LangText("ERR_CONNECT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("box: " + text); }, 20000)) << out(a).toStdString();
    const TRoom before = room(a);
    say(a, "click 4 4");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains("ui: click not possible"); }, 10000))
        << out(a).toStdString();
    e2e_WaitUntil([] { return false; }, 2500); // nothing moves while the box is up
    const TRoom after = room(a);
    EXPECT_EQ(after.value("moves"), before.value("moves"));
    EXPECT_EQ(after.value("bkclk"), before.value("bkclk"));
    EXPECT_EQ(after.value("wtclk"), before.value("wtclk"));
    EXPECT_EQ(count(true, "10001", 0, 701), sent);
    say(a, "failbox");
    EXPECT_TRUE(progs[size_t(a)]->wait_Ended(30000)) << out(a).toStdString();
}

// B's link stalls in B's turn, B's move goes into it and is lost on the way, then the link breaks:
// B's box says that the move did not reach the server, and B's board shows the server's moves.
TEST_F(E2EGoPlay, MoveLostOnADeadLinkIsToldAndTakenOffTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0], b = players[1];
    say(a, "boxes yes");
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    play(a, "10001", 2, 6);
    const TRoom before = room(b);

    srv.stalled_Users.insert("10002");
    const int sent = count(true, "10002", 0, 701);
    say(b, "click 6 2");
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("moves").endsWith("6,2,2"); })) << out(b).toStdString();
    srv.drop_User("10002");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(b).contains(lost); }, 20000)) << out(b).toStdString();
    EXPECT_TRUE(out(b).contains("box: " + e2e_LangText("ERR_CONNECT")));
    const TRoom after = room(b);
    EXPECT_EQ(after.value("moves"), before.value("moves")) << out(b).toStdString();
    EXPECT_EQ(after.value("turn"), before.value("turn"));
    EXPECT_TRUE(after.value("memo").contains(lost)) << after.value("memo").toStdString();
    EXPECT_EQ(count(true, "10002", 0, 701), sent);
    const TStandinGoGame *g = srv.go_Game(0, roomNum);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->moves.size(), 3);
    say(b, "failbox");
    EXPECT_TRUE(progs[size_t(b)]->wait_Ended(30000)) << out(b).toStdString();
}

// B's program dies in the middle of a game and comes back while A leaves both notices (B lost the
// line, B is back) unanswered: B's next move reaches A's board with the notices still up, and A's
// clock runs behind them.
TEST_F(E2EGoPlay, OpponentsMoveAndClockGoOnBehindOpenNotices)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0];
    say(players[1], "boxes yes");
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(players[1], "10002", 6, 6);
    play(a, "10001", 2, 6);

    const int gone = frames.size();
    progs[size_t(players[1])]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    players[1] = runPexa("10002");
    const int b = players[1];
    say(b, "boxes yes");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 0, 1202, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) { return r.value("mode") == "2" && moveCount(r) == 3; }))
        << out(b).toStdString();

    const int moved = frames.size();
    say(b, "click 6 2");
    ASSERT_TRUE(frame(false, "10001", 0, 701, moved)) << out(b).toStdString();
    QElapsedTimer late;
    late.start();
    ASSERT_TRUE(roomIs(
        a, [](const TRoom &r) { return r.value("moves").endsWith("6,2,2"); }, 60000))
        << out(a).toStdString();
    std::cout << "B's move on A's board " << late.elapsed() << " ms after the stand-in sent it\n";
    const QString back = e2e_LangText("MSG_DISCTCOMBACK");
    const TE2EState shown = dump_State(a, "notices", "notices", "texts");
    EXPECT_GE(shown.value("n").toInt(), 1);
    EXPECT_TRUE(shown.value("texts").contains(back)) << shown.value("texts").toStdString();
    const QString clk = last.value("bkclk");
    EXPECT_TRUE(roomIs(a, [&](const TRoom &r) { return r.value("bkclk") != clk; })) << clk.toStdString();
    EXPECT_TRUE(dump_State(a, "notices", "notices", "texts").value("texts").contains(back));
}

// B leaves his running game by the room's exit and enters the room again from the hall's list: he
// is back in his game as its player, on his turn, and his clock stands with A's while he is away
// and runs with it after; he does not watch his own game with a clock of his own.
TEST_F(E2EGoPlay, PlayerWhoLeftHisGameEntersItAgainAsItsPlayer)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0], b = players[1];
    say(a, "boxes yes");
    say(b, "boxes yes");
    // Main time on the clocks: a whole-second reading compares across screens.
    ASSERT_NO_FATAL_FAILURE(startGame({{0, kTenMinutes, 0, 601}, {1, "terms agree", 1, 602}}));
    play(a, "10001", 2, 2);
    play(b, "10002", 6, 6);
    play(a, "10001", 2, 6);

    const int gone = frames.size();
    say(b, "press Btn_RExtRoom");
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return room(b).isEmpty(); }, 15000)) << out(b).toStdString();
    const QString standing = room(a).value("wtclk");
    // One who comes to watch meanwhile reads that B is awaited, as A did.
    int c = -1;
    ASSERT_NO_FATAL_FAILURE(watcherIn(c));
    const QString awaited = e2e_LangText("MSG_DISCONNECTSONE");
    ASSERT_FALSE(awaited.isEmpty());
    EXPECT_TRUE(roomIs(c, [&](const TRoom &r) {
        return r.value("type") == "3" && moveCount(r) == 3 && r.value("memo").contains(awaited.section(' ', 0, 0));
    })) << last.value("memo").toStdString();

    say(b, QStringLiteral("enter %1").arg(roomNum));
    ASSERT_TRUE(frame(false, "10002", 0, 1201, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 0, 1202, gone)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10003", 0, 1202, gone)) << out(c).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == "2" && moveCount(r) == 3 && r.value("turn") == "1";
    })) << out(b).toStdString();
    EXPECT_EQ(last.value("moves"), room(a).value("moves"));
    EXPECT_LE(qAbs(timeLeft(room(b).value("wtclk")) - timeLeft(standing)), 1)
        << "his clock took up where it stood: " << last.value("wtclk").toStdString() << " against "
        << standing.toStdString();
    cameBack(b, "10002", gone);
    expectSameClocks({a, b, c});
    play(b, "10002", 6, 2, {c});
    play(a, "10001", 4, 4, {c});
    expectSameClocks({a, b, c});
}

// A game lost on time before its first move was never played: it ends as a loss on time, and no
// player is paid the reward of a normal game.
TEST_F(E2EGoPlay, AGameLostOnTimeBeforeItsFirstMovePaysNoReward)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0], b = players[1];
    say(a, "boxes yes");
    say(b, "boxes yes");
    const int mark = frames.size();
    ASSERT_NO_FATAL_FAILURE(
        startGame({{0, "terms game_road=9 time_base=first time_sec=10 time_count=1 stone_col=idx:0", 0, 601},
                   {1, "terms agree", 1, 602}}));
    // Black's one period of ten seconds runs out on his screen.
    ASSERT_TRUE(frame(true, "10001", 0, 712, mark, {}, 60000)) << out(a).toStdString();
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 0, 1249, mark)) << uid;
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("result") == "BT-"; })) << out(w).toStdString();
    // The reward would have gone with the end, before anything else.
    for (const char *uid : {"10001", "10002"})
        EXPECT_EQ(count(false, uid, 1, 40, mark), 0) << uid;
}

// B's program dies in the middle of a game: A sees the countdown; B starts again, gets the game back
// on a fresh tab with every move, and both finish it.
TEST_F(E2EGoPlay, PlayerKilledMidGameComesBackAndFinishes)
{
    const qint64 copperBefore[2] = {standin_Purse(srv, "10001").copper, standin_Purse(srv, "10002").copper};
    ASSERT_NO_FATAL_FAILURE(startPlayers());
    const int a = players[0];
    say(a, "boxes yes");
    say(players[1], "boxes yes");
    ASSERT_NO_FATAL_FAILURE(startGame("idx:0"));
    play(a, "10001", 2, 2);
    play(players[1], "10002", 6, 6);
    play(a, "10001", 2, 6);

    const int gone = frames.size();
    progs[size_t(players[1])]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("mode") == "2"; }));
    EXPECT_TRUE(countsDown(a));

    players[1] = runPexa("10002");
    const int b = players[1];
    say(b, "boxes yes");
    ASSERT_TRUE(loggedIn("10002")) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10002", 0, 1201, gone)) << out(b).toStdString();
    ASSERT_TRUE(frame(false, "10001", 0, 1202, gone)) << out(a).toStdString();
    ASSERT_TRUE(roomIs(b, [](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == "2" && moveCount(r) == 3;
    })) << out(b).toStdString();
    EXPECT_EQ(last.value("moves"), room(a).value("moves"));
    EXPECT_EQ(last.value("turn"), "1");
    cameBack(b, "10002", gone);
    // Both halls count him in the room again, as they counted him out: two people.
    for (int w : {a, b})
        EXPECT_TRUE(e2e_WaitUntil(
            [&] { return hall_Row(w, QString::number(roomNum)).startsWith(QStringLiteral("users=2 ")); }, 15000))
            << hall_Row(w, QString::number(roomNum)).toStdString();
    play(b, "10002", 6, 2);
    play(a, "10001", 4, 4);
    say(b, "press Btn_ToLoss");
    ASSERT_TRUE(frame(true, "10002", 0, 706)) << out(b).toStdString();
    for (int w : {a, b})
        EXPECT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "-1" && !r.value("result").isEmpty(); }))
            << out(w).toStdString();
    // Each side words the result from its own seat; both name black's win by resignation, which
    // the record keeps as its code.
    const QString blackWon = e2e_LangText("MSG_BLACKMIDWIN");
    EXPECT_TRUE(room(a).value("memo").contains(blackWon)) << last.value("memo").toStdString();
    EXPECT_TRUE(room(b).value("memo").contains(blackWon)) << last.value("memo").toStdString();
    EXPECT_EQ(room(a).value("result"), "BM+");
    EXPECT_EQ(room(b).value("result"), "BM+");
    EXPECT_EQ(room(a).value("moves"), room(b).value("moves"));

    // The reward of the finished game in each player's chat: the winner's words and the loser's,
    // with the copper and the diamonds.
    const QString amounts = e2e_LangText("SMAIL_RWD_COP").replace("%1%", "1,200") + " , "
                            + e2e_LangText("SMAIL_RWD_DMD").replace("%1%", "3");
    for (const auto &[who, key] : {std::pair{a, "QXGMMSG_GMWINRWD"}, std::pair{b, "QXGMMSG_GMOTHRWD"}}) {
        const QString words = e2e_LangText(key).section("%1%", 0, 0);
        EXPECT_TRUE(roomIs(who,
                           [&](const TRoom &r) {
                               const QString chat = QString(r.value("chat")).replace('_', ' ');
                               return chat.contains(words) && chat.contains(amounts);
                           }))
            << key << ": " << last.value("chat").toStdString();
        // The reward is named once, not twice over.
        EXPECT_FALSE(QString(last.value("chat")).replace('_', ' ').contains(QRegularExpression("奖励\\s*奖励")))
            << last.value("chat").toStdString();
    }
    // The copper reaches each player's wallet.
    for (int i : {0, 1}) {
        TE2EState st;
        const qint64 want = copperBefore[i] + 1200;
        EXPECT_TRUE(dump_StateIs(
            players[i], "mny", "mny", [&](const TE2EState &s) { return s.value("copper") == QString::number(want); },
            st))
            << "player " << i << " copper " << st.value("copper").toStdString();
    }
}

// Five Go rooms of the hall besides the usual ones, for a player who opens as many as he may.
class E2EGoRoomLimit : public E2EGoPlay
{
protected:
    static constexpr int FIRST_ROOM = 31;
    void add_Config(TStandinConfig &c) override
    {
        for (int i = 0; i < 5; ++i)
            c.rooms << TStandinRoom{.kind = 0,
                                    .num = FIRST_ROOM + i,
                                    .type = 3,
                                    .pwd = {},
                                    .desc = QStringLiteral("对弈室%1").arg(i),
                                    .gmid = {}};
    }
};

// A, with five rooms open, invites B, who accepts: the room of the agreed game is not opened as a
// sixth; A is told that five is the most and the room is left.
TEST_F(E2EGoRoomLimit, AgreedGameBeyondTheRoomLimitIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(startPlayers("boxes yes", "boxes yes"));
    const int a = players[0], b = players[1];
    TE2EState st;
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(FIRST_ROOM + i);
        ASSERT_TRUE(hall_Knows(a, n)) << out(a).toStdString();
        say(a, "enter " + n);
        ASSERT_TRUE(event("game 1001: 10001 entered room " + n)) << out(a).toStdString();
        ASSERT_TRUE(dump_StateIs(
            a, "layout", "layout", [&](const TE2EState &s) { return s.value("rooms") == QString::number(i + 1); }, st))
            << st.value("rooms").toStdString() << "\n"
            << out(a).toStdString();
    }
    const qsizetype told = out(a).size();
    const TE2EGameKind &k = e2e_GameKind(0);
    const int mark = frames.size();
    say(a, k.invite + " 10002", b);
    ASSERT_TRUE(shows(b, "answer")) << out(b).toStdString();
    say(b, "answer accept");
    ASSERT_TRUE(frame(false, "10001", k.roomKind, k.roomId, mark)) << out(a).toStdString();
    ASSERT_TRUE(frame(true, "10001", 0, 990, mark)) << out(a).toStdString();
    const QString limit = e2e_LangText("MSG_CNTNRMOVFW").replace("%1%", "5");
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(a).indexOf(limit, told) >= 0; }, 15000)) << out(a).toStdString();
    EXPECT_TRUE(dump_StateIs(
        a, "layout", "layout", [](const TE2EState &s) { return s.value("rooms") == "5"; }, st))
        << st.value("rooms").toStdString();
}

} // namespace e2egoplay
