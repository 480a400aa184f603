// A contest game's move lost on a dead line, in every game: two real clients paired by the
// stand-in play two moves; the first mover's third goes into a stalled link and the link breaks.
// His screen takes the move off the board and its clocks with it: his own clock lit again and
// reading no more than before the move (no increment, no reset period), the opponent's clock
// as it read before the move.
#include "CE2EEnv.h"
#include "CStandinCChs.h"
#include "CStandinGoCntGame.h"
#include "CStandinIChsCntGame.h"
#include "CStandinPDCntGame.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>

namespace e2epdcnt {
// The first moves of a draughts game in which each side plays its first legal move.
QList<QPair<int, int>> game_Squares(int n);
} // namespace e2epdcnt

namespace e2ecntclocks {

using TRoom = TE2EState;

enum TGame { GO, CCHESS, ICHESS, DRAUGHTS };

struct TKindCase
{
    const char *name;
    TGame game;
    int server;               // the client's game kind
    const char *dump;         // the room's state command (its tag is the same)
    const char *tailKey;      // its key that runs to the line's end, or none
    const char *countKey;     // the number of moves recorded
    const char *turnKey;      // a key that reads "1" when the board takes the own move (or none)
    const char *shown[2];     // the keys of the first mover's clock and the opponent's, as shown
    char lit;                 // the first mover's clock letter in "lit"
    int moveId;               // a move as the stand-in gets it (0/<id>)
    const char *click;        // the board's click command
    const char *shot;         // the command that saves a picture of the room's window
    QList<QStringList> moves; // three moves, first mover's first
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

QList<QStringList> draughtsMoves()
{
    QList<QStringList> out;
    for (const auto &[from, to] : e2epdcnt::game_Squares(3))
        out << QStringList{QString::number(from), QString::number(to)};
    return out;
}

const TKindCase kCases[] = {
    {"go",
     GO,
     0,
     "gcntroom",
     "result",
     "count",
     "turn",
     {"bkclk", "wtclk"},
     'b',
     5101,
     "gcntclick",
     "gcntshot",
     {{"3 3"}, {"15 15"}, {"3 15"}}},
    {"cchess",
     CCHESS,
     1,
     "cccnt",
     nullptr,
     "count",
     nullptr,
     {"rdclock", "bkclock"},
     'r',
     22001,
     "cccntclick",
     "cccntshot",
     {{"0 9", "0 8"}, {"0 0", "0 1"}, {"0 8", "0 7"}}},
    {"ichess",
     ICHESS,
     2,
     "cicroom",
     nullptr,
     "moves",
     "turn",
     {"wtclock", "bkclock"},
     'w',
     32001,
     "cicclick",
     "cicshot",
     {{"e2", "e4"}, {"e7", "e5"}, {"b2", "b3"}}},
    {"draughts",
     DRAUGHTS,
     3,
     "pdcroom",
     "result",
     "moves",
     nullptr,
     {"wtclock", "bkclock"},
     'w',
     42001,
     "pdcclick",
     "pdcshot",
     {}},
};

// A clock as a screen shows it, in seconds: "h:mm:ss", "mm:ss" or the seconds alone; -1 when
// it shows none.
int shownSecs(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("hidden"))
        return -1;
    int secs = 0;
    for (const QString &part : text.split(QLatin1Char(':')))
        secs = secs * 60 + part.toInt();
    return secs;
}

class E2ECntClock : public TE2ETest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKindCase &k() const { return GetParam(); }
    QString tail() const { return k().tailKey ? QString::fromLatin1(k().tailKey) : QString(); }
    TRoom room(int who) { return dump_State(who, k().dump, k().dump, tail()); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 30000)
    {
        return dump_StateIs(who, k().dump, k().dump, pred, last, ms, tail());
    }
    int moves(const TRoom &r) const { return r.value(k().countKey).toInt(); }
    QList<QStringList> plies() const { return k().game == DRAUGHTS ? draughtsMoves() : k().moves; }
    void click(int who, const QStringList &move)
    {
        for (const QString &c : move)
            say(who, QStringLiteral("%1 %2").arg(QLatin1String(k().click), c));
    }
    // The own turn, the board ready for a click.
    bool ownTurn(int who)
    {
        return roomIs(who, [&](const TRoom &r) {
            return (!k().turnKey || r.value(k().turnKey) == "1") && r.value("moving", "0") == "0";
        });
    }

    // Both players logged in, paired, past the guess and the game started: 10001 moves first; the
    // main time the kind's usual one, or secs. With a watcher, the official-contest manager 10011
    // (who sees the game live) watches it from the start (client w).
    void startGame(int secs = 0, bool watcher = false)
    {
        a = runPexa("10001", k().server);
        b = runPexa("10002", k().server);
        if (watcher)
            w = runPexa("10011", k().server);
        const QStringList uids = watcher ? QStringList{"10001", "10002", "10011"} : QStringList{"10001", "10002"};
        for (const QString &uid : uids)
            ASSERT_TRUE(frame(false, uid, 1, 115)) << uid.toStdString();
        for (int who : {a, b, w})
            if (who >= 0)
                say(who, "boxes yes");
        const QList<int> watchers = watcher ? QList<int>{w} : QList<int>{};
        switch (k().game) {
        case GO: {
            TStandinGoCntSetup set;
            set.room = 702;
            set.us1 = "10001";
            set.us2 = "10002";
            set.readySecs = 1;
            ASSERT_NO_FATAL_FAILURE(go_CntBegun(set, a, b));
            if (watcher) {
                ASSERT_TRUE(standin_GoCntEnter(srv, set.room, "10011"));
            }
            break;
        }
        case CCHESS: {
            ASSERT_NO_FATAL_FAILURE(cchs_CntBegun(300, a, b, watchers, "10001", secs > 0 ? secs : 600));
            for (int who : {a, b})
                ASSERT_TRUE(roomIs(who, [](const TRoom &r) { return r.value("status") == "3"; }))
                    << out(who).toStdString();
            break;
        }
        case ICHESS: {
            ASSERT_NO_FATAL_FAILURE(ichs_CntBegun(a, b, secs > 0 ? secs : 300));
            if (watcher) {
                ASSERT_TRUE(standin_IChsCntWatch(srv, 2, 501, "10011"));
            }
            break;
        }
        case DRAUGHTS: {
            ASSERT_NO_FATAL_FAILURE(pd_CntBegun(901, a, b, secs > 0 ? secs : 600, watchers));
            break;
        }
        }
        if (watcher) {
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("status") == "3"; })) << out(w).toStdString();
        }
    }
    // A move that reaches the stand-in and both boards.
    void play(int ply)
    {
        const int who = ply % 2 == 0 ? a : b;
        const QString uid = ply % 2 == 0 ? "10001" : "10002";
        ASSERT_TRUE(ownTurn(who)) << out(who).toStdString();
        const int before = count(true, uid, 0, k().moveId);
        click(who, plies().at(ply));
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, uid, 0, k().moveId) > before; }, 15000))
            << out(who).toStdString();
        for (int w : {a, b})
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == ply + 1; })) << out(w).toStdString();
    }

    // With a display given (TENRO_E2E_DISPLAY), a picture of the window holding the room into the
    // build's artifacts.
    void picture(int who, const QString &name)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        const QString file = e2e_Artifact(name + QStringLiteral(".png"));
        EXPECT_TRUE(
            shot_Taken(who, QLatin1String(k().shot), file, QStringLiteral("ui: %1 ").arg(QLatin1String(k().shot))))
            << file.toStdString();
    }

    int a = -1, b = -1, w = -1;
    TRoom last;
};

TEST_P(E2ECntClock, LostMoveTakesItsClocksBack)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_EQ(plies().size(), 3);
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(play(i));
    ASSERT_TRUE(ownTurn(a)) << out(a).toStdString();
    const qint64 before = e2e_Now();
    const TRoom was = room(a);
    EXPECT_EQ(was.value("lit").toStdString(), std::string(1, k().lit)) << out(a).toStdString();

    // His move goes into a link that has stalled, then the link breaks.
    srv.stalled_Users.insert("10001");
    const int sent = count(true, "10001", 0, k().moveId);
    click(a, plies().at(2));
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) { return moves(r) == 3; })) << out(a).toStdString();
    srv.drop_User("10001");
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(a).contains(lost); }, 20000)) << out(a).toStdString();

    const TRoom r = room(a);
    EXPECT_EQ(moves(r), 2) << out(a).toStdString();
    EXPECT_EQ(r.value("lit").toStdString(), std::string(1, k().lit)) << "his own clock runs again";
    const int own = shownSecs(r.value(k().shown[0])), ownWas = shownSecs(was.value(k().shown[0]));
    EXPECT_LE(own, ownWas) << "the move's increment stays: " << r.value(k().shown[0]).toStdString();
    EXPECT_GE(own, ownWas - e2e_SecondsSince(before)) << r.value(k().shown[0]).toStdString();
    EXPECT_EQ(r.value(k().shown[1]).toStdString(), was.value(k().shown[1]).toStdString()) << "the opponent's clock ran";
    EXPECT_EQ(count(true, "10001", 0, k().moveId), sent) << "the move never reached the stand-in";
    picture(a, QStringLiteral("cntclock_%1_lost_mover").arg(QLatin1String(k().name)));
}

// His move waits at the stand-in for seconds, then goes through: the opponent's turn begins when
// the stand-in has the move, on the mover's screen as on the opponent's.
TEST_P(E2ECntClock, HeldMoveGivesTheOpponentsClockBack)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_EQ(plies().size(), 3);
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(play(i));
    ASSERT_TRUE(ownTurn(a)) << out(a).toStdString();

    srv.hold_Ids.insert(k().moveId);
    const int mark = int(frames.size());
    click(a, plies().at(2));
    ASSERT_TRUE(frame(true, "10001", 0, k().moveId, mark)) << out(a).toStdString();
    // Five of the opponent's heartbeats: five seconds his clock ran on the mover's screen alone.
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10002", 0, 2102, mark) >= 5; }, 20000));
    srv.hold_Ids.remove(k().moveId);
    const qint64 released = e2e_Now();
    srv.release_Held();
    ASSERT_TRUE(roomIs(b, [&](const TRoom &r) { return moves(r) == 3; })) << out(b).toStdString();

    // The mover's screen takes the echo: the opponent's clock agrees within the delivery.
    const char *waiting = k().shown[1];
    QString seen;
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const TRoom ra = room(a), rb = room(b);
            seen = ra.value(waiting) + QStringLiteral(" against ") + rb.value(waiting);
            return qAbs(shownSecs(ra.value(waiting)) - shownSecs(rb.value(waiting))) <= 1 + e2e_SecondsSince(released);
        },
        5000))
        << waiting << " on the mover's screen and the opponent's: " << seen.toStdString();
    picture(a, QStringLiteral("cntclock_%1_held_mover").arg(QLatin1String(k().name)));
}

// The first mover's machine is busy (his client stopped for some seconds, then going on) while the
// second mover thinks: a timer that fires once for the seconds it missed charges every one of
// them, so the busy screen shows the running clock as the second mover's and a watcher's do.
TEST_P(E2ECntClock, BusyScreenShowsTheSameClockAsTheOthers)
{
    ASSERT_NO_FATAL_FAILURE(startGame(0, true));
    ASSERT_NO_FATAL_FAILURE(play(0));
    ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == 1; })) << out(w).toStdString();
    const char *running = k().shown[1];
    // The second mover's clock runs on every screen.
    for (int who : {a, b, w}) {
        const int first = shownSecs(room(who).value(running));
        ASSERT_TRUE(roomIs(who, [&](const TRoom &r) {
            const int s = shownSecs(r.value(running));
            return s > 0 && s < first;
        })) << out(who).toStdString();
    }

    const pid_t busy = pid_t(progs.at(size_t(a))->proc.processId());
    ASSERT_GT(busy, 0);
    ASSERT_EQ(::kill(busy, SIGSTOP), 0);
    // Five of the second mover's heartbeats: at least four seconds in which the busy client's
    // timer did not fire.
    const int mark = int(frames.size());
    const bool waited = e2e_WaitUntil([&] { return count(true, "10002", 0, 2102, mark) >= 5; }, 30000);
    ASSERT_EQ(::kill(busy, SIGCONT), 0);
    ASSERT_TRUE(waited);

    // Read between two readings of the second mover's own screen, each other screen shows his
    // clock within the second either side.
    QString seen;
    EXPECT_TRUE(e2e_WaitUntil(
        [&] {
            const int before = shownSecs(room(b).value(running));
            const int busyShows = shownSecs(room(a).value(running));
            const int watcherShows = shownSecs(room(w).value(running));
            const int after = shownSecs(room(b).value(running));
            seen = QStringLiteral("second mover %1..%2, busy first mover %3, watcher %4")
                       .arg(before)
                       .arg(after)
                       .arg(busyShows)
                       .arg(watcherShows);
            const auto within = [&](int s) { return s >= after - 1 && s <= before + 1; };
            return before > 0 && within(busyShows) && within(watcherShows);
        },
        10000))
        << running << ": " << seen.toStdString();
    picture(a, QStringLiteral("cntclock_%1_busy").arg(QLatin1String(k().name)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ECntClock, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The two chess games' and draughts' contest clocks count their last seconds in red (Go's count
// its periods instead). A game of 20 s: the first mover's clock reads black at the start, red
// once it is down to its last seconds, the waiting clock stays grey.
class E2ECntAlarm : public E2ECntClock
{ };

TEST_P(E2ECntAlarm, LastSecondsShowRed)
{
    ASSERT_NO_FATAL_FAILURE(startGame(20));
    const char *own = k().shown[0];
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) { return shownSecs(r.value(own)) > 11; })) << out(a).toStdString();
    EXPECT_EQ(last.value("red").toStdString(), "-") << last.value(own).toStdString();
    ASSERT_TRUE(roomIs(a, [&](const TRoom &r) {
        const int s = shownSecs(r.value(own));
        return s >= 1 && s <= 9;
    })) << out(a).toStdString();
    EXPECT_EQ(last.value("lit").toStdString(), std::string(1, k().lit));
    EXPECT_EQ(last.value("red").toStdString(), std::string(1, k().lit)) << last.value(own).toStdString();
    picture(a, QStringLiteral("cntclock_%1_alarm").arg(QLatin1String(k().name)));
}

// The opponent drops: the disconnection count-down comes up in its own style, white figures on
// dark red, not like a third game clock.
TEST_P(E2ECntAlarm, DisconnectionCountDownInItsStyle)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("red") == "-"; })) << out(a).toStdString();
    const int rm = last.value("room").toInt();
    ASSERT_GT(rm, 0);
    srv.drop_User("10002");
    TStandinConn *c = game_Conn("10001", k().server);
    ASSERT_TRUE(c);
    srv.send(*c, 0, 1200, ser_Seq(ser_Int(rm), ser_Str("10002"), ser_Str("u10002")));
    EXPECT_TRUE(roomIs(a, [](const TRoom &r) { return r.value("red").contains('d'); }))
        << last.value("red").toStdString();
    picture(a, QStringLiteral("cntclock_%1_disconnected").arg(QLatin1String(k().name)));
}

// The pairing's ready count-down of a chess contest stands in the same style, as in the Go room.
// (The Chinese-chess stand-in asks the guess at once, which ends the count-down; its room is held
// by test_cchess_rooms. Draughts' room names no style for it.)
class E2ECntReady : public TE2ETest
{
protected:
    void SetUp() override { start_Standin(); }
};

TEST_F(E2ECntReady, ChessReadyCountDownInItsStyle)
{
    const int a = runPexa("10001", 2), b = runPexa("10002", 2);
    for (const char *uid : {"10001", "10002"})
        ASSERT_TRUE(frame(false, uid, 1, 115)) << uid;
    for (int w : {a, b})
        say(w, "boxes yes");
    ASSERT_TRUE(standin_IChsCntPair(srv, 2, 501, "10001", "10002", 30));
    TRoom r;
    EXPECT_TRUE(dump_StateIs(
        a, QStringLiteral("cicroom"), QStringLiteral("cicroom"), [](const TRoom &s) { return s.value("red") == "y"; },
        r, 30000))
        << r.value("red").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ECntAlarm, ::testing::ValuesIn(kCases + 1, kCases + 4),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace e2ecntclocks
