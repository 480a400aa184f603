// Clocks after a take-back, in every game that has one: two real clients play through the
// stand-in while a third watches.
// - An agreed take-back: the player to move asks, the other agrees, two moves come off every
//   board; afterwards both players and the watcher light the clock of the side to move, the
//   waiting side's clock reads what it read before the question, and every clock agrees with
//   the time the stand-in measured.
// - A move lost on a dead line: the mover's move goes into a stalled link and the link breaks;
//   his screen takes the move back and with it the move's clocks: his own clock lit again,
//   without the move's increment, the opponent's as it was before the move; the opponent and
//   the watcher agree with the stand-in, which never had the move.
// - A refused take-back and a refused draw offer: the asker reads his answer, and the answering
//   player reads the same line of his own answer as the watcher does.
// A clock that runs is compared across a delivery: the bound is the delay measured from the
// stand-in's frames (the time each frame was seen) to the reading.
#include "CE2EGames.h"
#include "CStandinCChs.h"
#include "CStandinGoGame.h"
#include "CStandinIChsGame.h"
#include "CStandinPDGame.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace e2etakeback {

using TRoom = TE2EState;

struct THead
{
    bool in;
    int kind, id;
};

// The stand-in's clock of a side (0 moves first) in the game of a room, in seconds.
using TServerClock = int (*)(TStandinServer &srv, int srvIdx, int room, int side);

struct TKindCase
{
    const char *name;
    int kind;
    QList<TE2ETermsStep> terms; // the terms, with take-backs (none: the kind's usual ones have them)
    int firstMover;             // 0 the inviter, 1 the invited
    bool listedMoves;           // "moves" lists the moves (else counts them)
    const char *idleKey;        // a key that reads "0" when the board takes a click (or none)
    QList<QStringList> moves;   // four moves, first mover's first
    THead moveHead;             // a move as the stand-in gets it
    THead relayed;              // and as it passes it on, the mover's time its third item
    const char *regret;         // the asker's take-back button
    THead answered;             // the answer as the stand-in gets it
    const char *standOff;       // the draw offer's button
    char lit[2];                // the letters of the two sides' clocks in "lit"
    const char *shown[2];       // the keys of the two sides' clocks as shown
    TServerClock server;
};

void PrintTo(const TKindCase &c, std::ostream *os)
{
    *os << c.name;
}

int goClock(TStandinServer &srv, int srvIdx, int room, int side)
{
    const TStandinGoGame *g = srv.go_Game(srvIdx, room);
    return g ? g->main_Left(side + 1) : -100;
}

int ccClock(TStandinServer &srv, int srvIdx, int room, int side)
{
    int left = -100;
    standin_CChsClock(srv, srvIdx, room, side, left);
    return left;
}

int icClock(TStandinServer &, int srvIdx, int room, int side)
{
    TStandinIChsClock c;
    return standin_IChsClock(srvIdx, room, side + 1, c) ? c.measured : -100;
}

int pdClock(TStandinServer &, int srvIdx, int room, int side)
{
    TStandinPDGameView g;
    return standin_PDGame(srvIdx, room, g) ? (side == 0 ? g.leftFst : g.leftSct) : -100;
}

const TKindCase kCases[] = {
    {"go",
     0,
     {{0, "terms game_road=9 time_base=5 time_sec=10 time_count=3 stone_col=idx:0 regret=on", 0, 601},
      {1, "terms agree", 1, 602}},
     0,
     true,
     nullptr,
     {{"click 2 2"}, {"click 6 6"}, {"click 2 6"}, {"click 6 2"}},
     {true, 0, 701},
     {false, 0, 701},
     "press Btn_Regret",
     {true, 1, 703},
     "press Btn_StandOff",
     {'b', 'w'},
     {"bkclk", "wtclk"},
     &goClock},
    {"cchess",
     1,
     {{0, "ccterms agree", 0, 20051},
      // red, with take-backs and thirty seconds added to every move
      {1, "ccterms edit stone_col=idx:0 time_step=idx:7 regret=on", 1, 20054},
      {0, "ccterms agree", 0, 20056}},
     1,
     true,
     nullptr,
     {{"ccclick 1 9", "ccclick 2 7"},
      {"ccclick 1 0", "ccclick 2 2"},
      {"ccclick 7 9", "ccclick 6 7"},
      {"ccclick 7 0", "ccclick 6 2"}},
     {true, 0, 20101},
     {false, 0, 20101},
     "ccpress Btn_Regret",
     {true, 0, 20103},
     "ccpress Btn_StandOff",
     {'r', 'b'},
     {"rdclock", "bkclock"},
     &ccClock},
    {"ichess",
     2,
     {},
     0,
     false,
     "moving",
     {{"icclick e2", "icclick e4"},
      {"icclick e7", "icclick e5"},
      {"icclick g1", "icclick f3"},
      {"icclick b8", "icclick c6"}},
     {true, 0, 30101},
     {false, 0, 30101},
     "icpress Btn_Regret",
     {true, 0, 30103},
     "icpress Btn_StandOff",
     {'w', 'b'},
     {"wtclock", "bkclock"},
     &icClock},
    {"draughts",
     3,
     {{0, "pdterms agree white time=300 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
     0,
     false,
     nullptr,
     {{"pdclick 31", "pdclick 26"},
      {"pdclick 16", "pdclick 21"},
      {"pdclick 36", "pdclick 31"},
      {"pdclick 18", "pdclick 22"}},
     {true, 0, 40020},
     {false, 1, 40021},
     "pdpress Btn_Regret",
     {true, 0, 40027},
     "pdpress Btn_StandOff",
     {'w', 'b'},
     {"wtclock", "bkclock"},
     &pdClock},
};

// A clock as a screen shows it, in seconds: "hh:mm:ss/periods", "mm:ss" or the last seconds
// alone; -1 when it shows none.
int shownSecs(const QString &text)
{
    const QString t = text.section(QLatin1Char('/'), 0, 0);
    if (t.isEmpty() || t == QLatin1String("hidden"))
        return -1;
    int secs = 0;
    for (const QString &part : t.split(QLatin1Char(':')))
        secs = secs * 60 + part.toInt();
    return secs;
}

class E2ETakeBack : public TE2EGameTest, public ::testing::WithParamInterface<TKindCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKindCase &k() const { return GetParam(); }
    static const char *uid(int player) { return player == 0 ? "10001" : "10002"; }
    TRoom room(int who) { return room_State(k().kind, who); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred) { return room_StateIs(k().kind, who, pred); }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
    // The time the stand-in saw the last frame of that head, or -1.
    qint64 lastAt(const THead &h) const
    {
        for (qsizetype i = frames.size() - 1; i >= 0; --i)
            if (frames[i].in == h.in && frames[i].kind == h.kind && frames[i].id == h.id)
                return frames[i].at;
        return -1;
    }
    int serverClock(int side) { return k().server(srv, srvIdx, roomNum, side); }
    // True once the client's room panes show the text.
    bool reads(int who, const QString &text)
    {
        TE2EState st;
        return dump_StateIs(
            who, "roomtext " + text, "roomtext", [](const TE2EState &r) { return r.value("found") == "1"; }, st);
    }

    // Both players and the watcher logged in, the game started with take-backs, the watcher in
    // the room.
    void startGame()
    {
        for (int i = 0; i < 3; ++i) {
            const QString id = QStringLiteral("1000%1").arg(i + 1);
            screens[i] = runPexa(id, k().kind);
            ASSERT_TRUE(frame(false, id, 1, 115)) << out(screens[i]).toStdString();
        }
        players[0] = screens[0];
        players[1] = screens[1];
        watcher = screens[2];
        say(players[0], "boxes yes");
        say(players[1], "boxes yes");
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, players[0], players[1], g, k().terms));
        srvIdx = srv.game_SrvOf("10001", k().kind);
        ASSERT_GE(srvIdx, 0);
        roomNum = g.room;
        turnFrom = g.started;
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    }
    // The i-th move, by its side's player, seen on every screen. The side's screen took up its
    // turn somewhere between the stand-in's start of it and the click: that much may the
    // side's clock differ from the stand-in's, from then on.
    void play(int i)
    {
        const int side = i % 2, who = players[side == 0 ? k().firstMover : 1 - k().firstMover];
        if (k().idleKey) {
            ASSERT_TRUE(roomIs(who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
        }
        lateMs[side] += e2e_Now() - turnFrom;
        for (const QString &c : k().moves.at(i))
            say(who, c);
        for (int w : screens)
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == i + 1; })) << "move " << i << "\n"
                                                                                      << out(w).toStdString();
        turnFrom = lastAt(k().moveHead);
        // The time the stand-in passed on with the move: every screen shows it for the side.
        for (qsizetype f = frames.size() - 1; f >= 0; --f)
            if (frames[f].in == k().relayed.in && frames[f].kind == k().relayed.kind
                && frames[f].id == k().relayed.id) {
                relayedSecs[side] = QString(frames[f].text).remove('[').section(',', 2, 2).trimmed().toInt();
                break;
            }
    }
    // Every screen against the stand-in: the lit clock, and each side's clock within a second
    // and the lateness its side has gathered; the running side's also within the time since
    // its turn began at the stand-in.
    void expectServerClocks(const QList<int> &who, int running, const char *when, bool lit = true)
    {
        for (int w : who) {
            const TRoom r = room(w);
            int srvClock[2];
            for (int side : {0, 1})
                srvClock[side] = serverClock(side);
            if (lit) {
                EXPECT_EQ(r.value("lit").toStdString(), std::string(1, k().lit[running])) << when << " on screen " << w;
            }
            for (int side : {0, 1}) {
                qint64 late = lateMs[side];
                if (side == running)
                    late += e2e_Now() - turnFrom;
                const int slack = 1 + int((late + 999) / 1000);
                const int shown = shownSecs(r.value(k().shown[side]));
                EXPECT_LE(qAbs(shown - srvClock[side]), slack)
                    << when << " on screen " << w << ": " << k().shown[side] << "="
                    << r.value(k().shown[side]).toStdString() << ", the stand-in's " << srvClock[side] << ", late "
                    << late << " ms";
            }
        }
    }

    // With a display given (TENRO_E2E_DISPLAY), a picture of the whole screen into the build's
    // artifacts, the client's main window brought on top first when asked.
    void picture(int who, const QString &name, bool raise)
    {
        if (!qEnvironmentVariableIsSet("TENRO_E2E_DISPLAY"))
            return;
        const QString file = e2e_Artifact(name + QStringLiteral(".png"));
        if (raise)
            say(who, "raise");
        EXPECT_TRUE(shot_Taken(who, "clubshot", file, "ui: clubshot")) << file.toStdString();
    }

    int screens[3] = {-1, -1, -1}, players[2] = {-1, -1}, watcher = -1;
    int srvIdx = -1, roomNum = 0;
    qint64 turnFrom = 0;
    qint64 lateMs[2] = {0, 0};
    int relayedSecs[2] = {-1, -1};
};

} // namespace e2etakeback

using namespace e2etakeback;

TEST_P(E2ETakeBack, AgreedTakeBackLeavesTheClocksOfEveryScreenWithTheServer)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(play(i));
    const int asker = players[k().firstMover], answerer = players[1 - k().firstMover];

    // The first mover asks on his turn; the other agrees: two moves off every board, the same
    // side to move.
    const int mark = frames.size();
    say(asker, k().regret);
    ASSERT_TRUE(frame(k().answered.in, uid(1 - k().firstMover), k().answered.kind, k().answered.id, mark))
        << out(answerer).toStdString();
    for (int w : screens)
        ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == 2; })) << out(w).toStdString();
    // The waiting side's clock stood from its move on: every screen shows the time of that move.
    for (int w : screens)
        EXPECT_EQ(shownSecs(room(w).value(k().shown[1])), relayedSecs[1]) << "the waiting side's clock on screen " << w;
    expectServerClocks({asker, answerer, watcher}, 0, "after the take-back");
    picture(asker, QStringLiteral("takeback_%1_agreed_asker").arg(QLatin1String(k().name)), true);
    picture(watcher, QStringLiteral("takeback_%1_agreed_watcher").arg(QLatin1String(k().name)), true);
}

TEST_P(E2ETakeBack, MoveLostOnADeadLineTakesItsClocksBack)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(play(i));
    const int mover = players[k().firstMover], other = players[1 - k().firstMover];
    const QString moverId = uid(k().firstMover);
    if (k().idleKey) {
        ASSERT_TRUE(roomIs(mover, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
    }
    const qint64 before = e2e_Now();
    const TRoom was = room(mover);
    EXPECT_EQ(was.value("lit").toStdString(), std::string(1, k().lit[0]));

    // His move goes into a link that has stalled, then the link breaks.
    srv.stalled_Users.insert(moverId);
    for (const QString &c : k().moves.at(2))
        say(mover, c);
    ASSERT_TRUE(roomIs(mover, [&](const TRoom &r) { return moves(r) == 3; })) << out(mover).toStdString();
    srv.drop_User(moverId);
    const qint64 dropped = e2e_Now();
    int srvClock[2];
    for (int side : {0, 1})
        srvClock[side] = serverClock(side);
    const QString lost = e2e_LangText("MSG_MOVENOTSENT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(mover).contains(lost); }, 20000)) << out(mover).toStdString();

    // His screen: the move off, his own clock lit and as it stood at the move (no increment),
    // the opponent's as it stood before, and both with the stand-in's as the line broke.
    const TRoom r = room(mover);
    EXPECT_EQ(moves(r), 2);
    EXPECT_EQ(r.value("lit").toStdString(), std::string(1, k().lit[0]));
    const int own = shownSecs(r.value(k().shown[0])), ownWas = shownSecs(was.value(k().shown[0]));
    EXPECT_LE(own, ownWas) << "the move's increment stays";
    EXPECT_GE(own, ownWas - e2e_SecondsSince(before)) << r.value(k().shown[0]).toStdString();
    EXPECT_EQ(r.value(k().shown[1]).toStdString(), was.value(k().shown[1]).toStdString()) << "the opponent's clock ran";
    EXPECT_LE(qAbs(own - srvClock[0]), 1 + int((lateMs[0] + dropped - turnFrom + 999) / 1000))
        << "the stand-in's " << srvClock[0];
    EXPECT_LE(qAbs(shownSecs(r.value(k().shown[1])) - srvClock[1]), 1 + int((lateMs[1] + 999) / 1000))
        << "the stand-in's " << srvClock[1];
    EXPECT_EQ(count(true, moverId, k().moveHead.kind, k().moveHead.id), 1) << "the move reached the stand-in";
    picture(mover, QStringLiteral("takeback_%1_lost_mover").arg(QLatin1String(k().name)), true);

    // The opponent and the watcher never saw the move: their clocks are the stand-in's.
    expectServerClocks({other, watcher}, 0, "after the line broke", false);
}

// The first mover asks for a take-back, then offers a draw; the other player refuses both. Each
// answer gives the asker his line, and the answering player the line the watcher reads: his name
// and what he answered (draughts puts the name in brackets, and words the draw's its own way).
TEST_P(E2ETakeBack, RefusingPlayerReadsHisOwnAnswerAsTheWatcherDoes)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(play(i));
    const int asker = players[k().firstMover], answerer = players[1 - k().firstMover];
    const QString nick = QString::fromUtf8(k().firstMover == 0 ? "棋友乙" : "棋友甲");
    const bool draughts = k().kind == 3;
    const QString name = draughts ? QStringLiteral("【 ") + nick + QStringLiteral(" 】") : nick;
    say(answerer, "boxes no");

    // (the draughts room's pane is a page: its blanks run together)
    const QString regretLine = name + QString(draughts ? 1 : 2, QLatin1Char(' ')) + e2e_LangText("MSG_REFUSEREGRET");
    say(asker, k().regret);
    ASSERT_TRUE(reads(asker, draughts ? regretLine : e2e_LangText("MSG_GOREGRETNO"))) << out(asker).toStdString();
    EXPECT_TRUE(reads(watcher, regretLine)) << out(watcher).toStdString();
    EXPECT_TRUE(reads(answerer, regretLine)) << out(answerer).toStdString();

    const QString drawLine = draughts ? e2e_LangText("MSG_RSPSTDOFFUSNO").replace(QStringLiteral("%1%"), name)
                                      : name + QStringLiteral("  ") + e2e_LangText("MSG_REFUSESTDOFF");
    say(asker, k().standOff);
    ASSERT_TRUE(reads(asker, draughts ? drawLine : e2e_LangText("MSG_STDOFFNO"))) << out(asker).toStdString();
    EXPECT_TRUE(reads(watcher, drawLine)) << out(watcher).toStdString();
    EXPECT_TRUE(reads(answerer, drawLine)) << out(answerer).toStdString();
    for (int w : screens)
        EXPECT_EQ(moves(room(w)), 2) << "screen " << w;
    picture(answerer, QStringLiteral("takeback_%1_refused_answerer").arg(QLatin1String(k().name)), true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ETakeBack, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });
