// The clocks of a watcher who comes late, in every game kind: two real clients play through the
// stand-in and a third user enters the room while a question stands (a take-back, a draw, a Go
// count) or after the end. While the question stands every screen shows both clocks standing at
// the same second; after the answer the game goes on to a resignation, and the final clocks agree
// (the side that was waiting to the second, the side that ran within the delivery of the end).
// A late watcher of a finished game is told no clocks: in Go he reads the terms, a side lost on
// time nothing left, as the result says; the chess kinds show the players' final clocks or none.
// In byo-yomi the watcher is told the periods left but not the seconds used of the running one: he
// starts it whole, and the next move brings every screen to the same period again.
#include "CE2EGames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace e2elateclocks {

using TRoom = TE2EState;

// Running: the watcher comes in during the first mover's turn, before a take-back question.
// TimeOut: the first mover lets his time run out; the watcher comes after the end.
enum TMoment { TakeBack, Draw, Count, End, Running, TimeOut };

struct THead
{
    int kind, id;
};

// What differs between the game kinds.
struct TKind
{
    int kind;
    QList<TE2ETermsStep> terms; // with take-backs (none: the kind's usual ones have them)
    int firstMover;             // 0 the inviter, 1 the invited
    bool listedMoves;           // "moves" lists the moves (else counts them)
    const char *idleKey;        // a key that reads "0" when the board takes a click (or none)
    QList<QStringList> moves;   // two moves, the first mover's first
    const char *shown[2];       // the keys of the first and the second mover's clocks
    QString resign;             // the resign button
    int resignId;               // the frame (kind 0) its client sends
    int period = 0;             // a Go game of byo-yomi only: its seconds (0: main time first)
    // Go: both clocks as a watcher who comes after the end reads them (the terms: the finished
    // room tells no clocks); the chess kinds show the players' or none.
    const char *termsShown = nullptr;
};

const TKind kGo{0,
                {{0, "terms game_road=9 time_base=5 time_sec=10 time_count=3 stone_col=idx:0 regret=on", 0, 601},
                 {1, "terms agree", 1, 602}},
                0,
                true,
                nullptr,
                {{"click 2 2"}, {"click 6 6"}},
                {"bkclk", "wtclk"},
                "press Btn_ToLoss",
                706,
                0,
                "00:05:00/3"};
const TKind kCChess{1,
                    {{0, "ccterms agree", 0, 20051},
                     {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
                     {0, "ccterms agree", 0, 20056}},
                    1,
                    true,
                    nullptr,
                    {{"ccclick 1 9", "ccclick 2 7"}, {"ccclick 1 0", "ccclick 2 2"}},
                    {"rdclock", "bkclock"},
                    "ccpress Btn_ToLoss",
                    20106};
const TKind kChess{2,
                   {},
                   0,
                   false,
                   "moving",
                   {{"icclick e2", "icclick e4"}, {"icclick e7", "icclick e5"}},
                   {"wtclock", "bkclock"},
                   "icpress Btn_ToLoss",
                   30106};
const TKind kDraughts{3,
                      {{0, "pdterms agree white time=300 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
                      0,
                      false,
                      nullptr,
                      {{"pdclick 31", "pdclick 26"}, {"pdclick 16", "pdclick 21"}},
                      {"wtclock", "bkclock"},
                      "pdpress Btn_ToLoss",
                      40040};

// Go without main time: every turn is played in byo-yomi.
const TKind kGoByoYomi{
    0,
    {{0, "terms game_road=9 time_base=first time_sec=30 time_count=3 stone_col=idx:0 regret=on", 0, 601},
     {1, "terms agree", 1, 602}},
    0,
    true,
    nullptr,
    {{"click 2 2"}, {"click 6 6"}},
    {"bkclk", "wtclk"},
    "press Btn_ToLoss",
    706,
    30,
    "0/3"};

// Draughts with one minute: a clock runs under ten seconds and out.
const TKind kDraughtsMinute{3,
                            {{0, "pdterms agree white time=60 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
                            0,
                            false,
                            nullptr,
                            {{"pdclick 31", "pdclick 26"}, {"pdclick 16", "pdclick 21"}},
                            {"wtclock", "bkclock"},
                            "pdpress Btn_ToLoss",
                            40040};

struct TCase
{
    const char *name;
    const TKind *k;
    TMoment moment;
    QString ask;    // the first mover's button that asks (none after the end)
    THead asked;    // the question as the stand-in gets it
    THead copy;     // and as it tells a watcher
    QString answer; // the other player's answer, held until released
    THead told;     // the answer as the stand-in tells the watcher
    int slowMs = 0; // the asker's link: what he sends reaches the stand-in this much later
};

constexpr int kSlowMs = 1500;

void PrintTo(const TCase &c, std::ostream *os)
{
    *os << c.name;
}

const TCase kCases[] = {
    {"GoTakeBack", &kGo, TakeBack, "press Btn_Regret", {0, 702}, {2, 722}, "boxes yes held", {2, 723}},
    {"GoDraw", &kGo, Draw, "press Btn_StandOff", {0, 708}, {2, 728}, "boxes no held", {2, 729}},
    {"GoCount", &kGo, Count, "press Btn_AppCalc", {0, 801}, {2, 821}, "boxes no held", {2, 822}},
    {"GoEnd", &kGo, End, {}, {}, {}, {}, {}},
    {"GoByoYomiTakeBack", &kGoByoYomi, TakeBack, "press Btn_Regret", {0, 702}, {2, 722}, "boxes yes held", {2, 723}},
    {"GoByoYomiDraw", &kGoByoYomi, Draw, "press Btn_StandOff", {0, 708}, {2, 728}, "boxes no held", {2, 729}},
    {"GoByoYomiCount", &kGoByoYomi, Count, "press Btn_AppCalc", {0, 801}, {2, 821}, "boxes no held", {2, 822}},
    {"GoRunning", &kGo, Running, "press Btn_Regret", {0, 702}, {2, 722}, "boxes yes held", {2, 723}},
    {"CChessTakeBack", &kCChess, TakeBack, "ccpress Btn_Regret", {0, 20102}, {2, 20122}, "boxes yes held", {2, 20123}},
    {"CChessRunning", &kCChess, Running, "ccpress Btn_Regret", {0, 20102}, {2, 20122}, "boxes yes held", {2, 20123}},
    {"ChessRunning", &kChess, Running, "icpress Btn_Regret", {0, 30102}, {2, 30122}, "boxes yes held", {2, 30123}},
    {"CChessDraw", &kCChess, Draw, "ccpress Btn_StandOff", {0, 20108}, {2, 20128}, "boxes no held", {2, 20129}},
    {"ChessTakeBack", &kChess, TakeBack, "icpress Btn_Regret", {0, 30102}, {2, 30122}, "boxes yes held", {2, 30123}},
    {"ChessDraw", &kChess, Draw, "icpress Btn_StandOff", {0, 30108}, {2, 30128}, "boxes no held", {2, 30129}},
    {"ChessEnd", &kChess, End, {}, {}, {}, {}, {}},
    {"DraughtsTakeBack",
     &kDraughts,
     TakeBack,
     "pdpress Btn_Regret",
     {0, 40025},
     {1, 40026},
     "boxes yes held",
     {1, 40028}},
    {"DraughtsDraw", &kDraughts, Draw, "pdpress Btn_StandOff", {0, 40030}, {1, 40031}, "boxes no held", {1, 40033}},
    {"DraughtsEnd", &kDraughts, End, {}, {}, {}, {}, {}},
    {"DraughtsTimeOut", &kDraughtsMinute, TimeOut, {}, {}, {}, {}, {}},
    // The asker's link is slow: his question reaches the stand-in and the others a second and a
    // half after he asked.
    {"GoTakeBackSlowLink", &kGo, TakeBack, "press Btn_Regret", {0, 702}, {2, 722}, "boxes yes held", {2, 723}, kSlowMs},
    {"GoCountSlowLink", &kGo, Count, "press Btn_AppCalc", {0, 801}, {2, 821}, "boxes no held", {2, 822}, kSlowMs},
    {"CChessTakeBackSlowLink",
     &kCChess,
     TakeBack,
     "ccpress Btn_Regret",
     {0, 20102},
     {2, 20122},
     "boxes yes held",
     {2, 20123},
     kSlowMs},
    {"CChessDrawSlowLink",
     &kCChess,
     Draw,
     "ccpress Btn_StandOff",
     {0, 20108},
     {2, 20128},
     "boxes no held",
     {2, 20129},
     kSlowMs},
    {"ChessTakeBackSlowLink",
     &kChess,
     TakeBack,
     "icpress Btn_Regret",
     {0, 30102},
     {2, 30122},
     "boxes yes held",
     {2, 30123},
     kSlowMs},
    {"DraughtsTakeBackSlowLink",
     &kDraughts,
     TakeBack,
     "pdpress Btn_Regret",
     {0, 40025},
     {1, 40026},
     "boxes yes held",
     {1, 40028},
     kSlowMs},
};

// A clock as shown ("00:04:58/3", "4:58" or seconds alone) in seconds; -1 when it shows none.
// In a Go game of byo-yomi only (period: its seconds) the main time "0" has one tick to go before
// the first period, which then shows whole: "0/3" is a second above "30/3", not thirty below.
int secondsOf(const QString &shown, int period = 0)
{
    const QString t = shown.section(QLatin1Char('/'), 0, 0);
    if (!QRegularExpression(QStringLiteral("^\\d+(:\\d+)*$")).match(t).hasMatch())
        return -1;
    int s = 0;
    for (const QString &p : t.split(QLatin1Char(':')))
        s = s * 60 + p.toInt();
    if (period > 0 && s == 0 && shown.contains(QLatin1Char('/')))
        return period + 1;
    return s;
}

// A clock that shows no time (cleared, or a result picture in its place).
bool blank(const QString &shown)
{
    return secondsOf(shown) < 0;
}

class E2ELateClocks : public TE2EGameTest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TCase &c() const { return GetParam(); }
    const TKind &k() const { return *GetParam().k; }
    TRoom room(int who) { return room_State(k().kind, who); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred) { return room_StateIs(k().kind, who, pred); }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
    static const char *uid(int player) { return player == 0 ? "10001" : "10002"; }
    int mover(int side) const { return players[side == 0 ? k().firstMover : 1 - k().firstMover]; }

    // Both players and the watcher logged in, the game started, two moves on every board: the
    // first mover is to move again.
    void startGame()
    {
        for (int i = 0; i < 3; ++i) {
            const QString id = QStringLiteral("1000%1").arg(i + 1);
            screens[i] = runPexa(id, k().kind);
            ASSERT_TRUE(frame(false, id, 1, 115)) << out(screens[i]).toStdString();
            say(screens[i], "boxes yes");
        }
        players[0] = screens[0];
        players[1] = screens[1];
        watcher = screens[2];
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, players[0], players[1], g, k().terms));
        roomNum = g.room;
        // From the first move on: the asker's own moves time his link.
        if (c().slowMs > 0)
            srv.slow_Users.insert(uid(k().firstMover), c().slowMs);
        for (int i = 0; i < 2; ++i) {
            const int who = mover(i);
            if (k().idleKey) {
                ASSERT_TRUE(roomIs(who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
            }
            for (const QString &click : k().moves.at(i))
                say(who, click);
            for (int p : players)
                ASSERT_TRUE(roomIs(p, [&](const TRoom &r) { return moves(r) == i + 1; })) << "move " << i << "\n"
                                                                                          << out(p).toStdString();
        }
    }

    // Every screen's clocks: the side that waits to the second; the side to move (the first mover's
    // unless told) within slack. Standing clocks look alike too: the same one lit. With
    // freshPeriod the late watcher shows the side to move at the whole period: what he is told on
    // entry holds the main time and the periods left, not the seconds used of the period, which
    // only the next move makes the same for everyone again.
    void expectClocks(const char *when, int runningSlack, int runningSide = 0, bool freshPeriod = false,
                      bool standing = false)
    {
        QList<TRoom> rs;
        for (int w : screens)
            rs << room(w);
        if (standing) {
            for (int i = 1; i < 3; ++i)
                EXPECT_EQ(rs[i].value("lit").toStdString(), rs[0].value("lit").toStdString())
                    << when << ", the clocks lit on screen " << i;
        }
        for (int side : {0, 1}) {
            const char *key = k().shown[side];
            const int ref = secondsOf(rs[0].value(key), k().period);
            for (int i = 1; i < 3; ++i) {
                if (ref < 0) {
                    // A result picture in the clock's place: the same on every screen.
                    EXPECT_EQ(rs[i].value(key).toStdString(), rs[0].value(key).toStdString()) << when << ", " << key;
                    continue;
                }
                const int shown = secondsOf(rs[i].value(key), k().period);
                const int slack = side == runningSide ? runningSlack : 0;
                if (freshPeriod && side == runningSide && screens[i] == watcher) {
                    EXPECT_EQ(shown, k().period) << when << ", " << key << " on the late watcher's screen";
                    continue;
                }
                EXPECT_LE(qAbs(shown - ref), slack)
                    << when << ", " << key << " on screen " << i << ": " << rs[i].value(key).toStdString()
                    << " against " << rs[0].value(key).toStdString();
            }
        }
    }

    // The client's heartbeats (one a second) from a frame on: time that passes, as events.
    bool heartbeats(const QString &user, int n, int from)
    {
        return e2e_WaitUntil([&] { return count(true, user, 0, 2102, from) >= n; }, 20000);
    }

    int screens[3] = {-1, -1, -1}, players[2] = {-1, -1}, watcher = -1;
    int roomNum = 0;
};

} // namespace e2elateclocks

using namespace e2elateclocks;

TEST_P(E2ELateClocks, LateWatcherClocksAgreeWithThePlayers)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const int asker = players[k().firstMover], answerer = players[1 - k().firstMover];
    const QString askerId = uid(k().firstMover), answererId = uid(1 - k().firstMover);
    auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };

    if (c().moment == End || c().moment == TimeOut) {
        // The first mover resigns or lets his time run out; the watcher comes after the end.
        qint64 resigned = 0;
        if (c().moment == End) {
            const int mark = int(frames.size());
            resigned = e2e_Now();
            say(asker, k().resign);
            ASSERT_TRUE(frame(true, askerId, 0, k().resignId, mark)) << out(asker).toStdString();
        }
        for (int p : players)
            ASSERT_TRUE(room_StateIs(k().kind, p, over, 120000)) << out(p).toStdString();
        // The resigner's clock ran to the end, which carries no time: each screen stops it on the
        // word of the end (a Go resigner, told nothing, where the server's count will be), and a
        // second may turn between them. A clock run out, and the waiting one, to the second.
        const int ranSlack = c().moment == End ? 1 + e2e_SecondsSince(resigned) : 0;
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
        ASSERT_TRUE(roomIs(watcher, over)) << out(watcher).toStdString();
        const TRoom ra = room(asker), rb = room(answerer), rw = room(watcher);
        for (const char *key : k().shown) {
            const bool ran = key == k().shown[0] && ranSlack > 0;
            if (ran)
                EXPECT_LE(qAbs(secondsOf(ra.value(key), k().period) - secondsOf(rb.value(key), k().period)), ranSlack)
                    << key << ": " << ra.value(key).toStdString() << " against " << rb.value(key).toStdString();
            else
                EXPECT_EQ(ra.value(key).toStdString(), rb.value(key).toStdString()) << key;
            if (k().termsShown)
                EXPECT_EQ(rw.value(key).toStdString(), k().termsShown) << key << " on the watcher's screen";
            else
                EXPECT_TRUE(blank(rw.value(key)) || rw.value(key) == ra.value(key)
                            || (ran && rw.value(key) == rb.value(key)))
                    << key << ": the watcher's " << rw.value(key).toStdString() << " against the players' "
                    << ra.value(key).toStdString();
        }
        const QString shot = e2e_Artifact(QStringLiteral("e2e_lateclocks_%1.png").arg(QLatin1String(c().name)));
        EXPECT_TRUE(shot_Taken(watcher, "shot", shot, "ui: shot " + shot));
        return;
    }

    // The watcher who comes during the turn: his room's state tells whole seconds only.
    if (c().moment == Running) {
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    }
    // Byo-yomi only: the first mover's period has seconds used when he asks.
    if (k().period > 0) {
        ASSERT_TRUE(roomIs(asker, [&](const TRoom &r) {
            return r.value("bk").startsWith(QLatin1String("-1/")) && secondsOf(r.value("bkclk")) <= k().period - 3;
        })) << out(asker).toStdString();
    }
    // The first mover asks on his turn; the other player's answer waits.
    say(answerer, c().answer);
    const int mark = int(frames.size());
    say(asker, c().ask);
    ASSERT_TRUE(frame(true, askerId, c().asked.kind, c().asked.id, mark)) << out(asker).toStdString();
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            for (const TE2EFrame &f : frames.mid(mark))
                if (!f.in && f.who.endsWith(' ' + answererId) && (f.id == c().asked.id || f.id == c().copy.id))
                    return true;
            return false;
        },
        20000))
        << out(answerer).toStdString();

    // The watcher comes in while the question stands and hears it.
    const int in = c().moment == Running ? mark : int(frames.size());
    if (c().moment != Running) {
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    }
    EXPECT_TRUE(frame(false, "10003", c().copy.kind, c().copy.id, in, {}, 5000)) << "the watcher never heard it";
    // Both players list him while the question stands (the rooms whose state tells the list).
    if (k().kind == 0 || k().kind == 2) {
        for (int p : players)
            EXPECT_TRUE(roomIs(p, [](const TRoom &r) { return r.value("users").contains(QLatin1String("10003")); }))
                << "the watcher is missing from a player's list: " << room(p).value("users").toStdString();
    }
    // Two seconds pass with the question up: a clock that ran would have moved.
    ASSERT_TRUE(heartbeats("10003", 3, int(frames.size()))) << out(watcher).toStdString();
    // The asker's clock ran to the question, which carries no time: the others stand it on its
    // arrival, the asker where the server's count will be when it is there. A second may turn
    // between two screens' arrivals; the other clock stands to the second.
    expectClocks("while the question stands", 1, 0, k().period > 0, true);

    // The answer: the game goes on, the first mover's clock running on every screen.
    const int answered = int(frames.size());
    say(answerer, "boxes release");
    ASSERT_TRUE(frame(false, "10003", c().told.kind, c().told.id, answered)) << out(answerer).toStdString();
    if (c().moment == TakeBack) {
        for (int w : screens)
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == 0; })) << out(w).toStdString();
    }

    // Byo-yomi only: the first mover moves; from that move on every screen counts the same
    // period, the late watcher's too.
    int runner = 0;
    if (k().period > 0) {
        const int before = moves(room(asker));
        const qint64 moved = e2e_Now();
        say(asker, "click 4 4");
        for (int w : screens)
            ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == before + 1; })) << out(w).toStdString();
        expectClocks("after the next move", 1 + e2e_SecondsSince(moved), 1);
        runner = 1;
    }

    // To the end: the first mover resigns once his screen has the answer (his resign button is
    // live again); the waiting clock to the second, the running one within the delivery of the
    // resignation.
    ASSERT_TRUE(button_Enabled(asker, roomNum, "Btn_ToLoss")) << out(asker).toStdString();
    const int end = int(frames.size());
    const qint64 resigned = e2e_Now();
    say(asker, k().resign);
    ASSERT_TRUE(frame(true, askerId, 0, k().resignId, end)) << out(asker).toStdString();
    for (int w : screens)
        ASSERT_TRUE(roomIs(w, over)) << out(w).toStdString();
    expectClocks("at the end", 1 + e2e_SecondsSince(resigned), runner);
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2ELateClocks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase> &i) { return std::string(i.param.name); });

namespace e2elateclocks {

// A Go game between two real clients.
class E2EGoClocks : public TE2EGameTest
{
protected:
    void SetUp() override { start_Standin(); }
    TRoom room(int who) { return room_State(0, who); }
};

// A move waits at the stand-in for seconds, then goes through.
struct THeldCase
{
    const char *name;
    const TKind *k;
    QStringList held; // the first mover's second move, the one held
    int moveId;       // a move as the stand-in gets it (0/<id>)
    THead echo;       // and as it comes back to the mover
};

void PrintTo(const THeldCase &c, std::ostream *os)
{
    *os << c.name;
}

const THeldCase kHeld[] = {
    {"Go", &kGo, {"click 2 6"}, 701, {0, 701}},
    {"CChess", &kCChess, {"ccclick 7 9", "ccclick 6 7"}, 20101, {0, 20101}},
    {"Chess", &kChess, {"icclick g1", "icclick f3"}, 30101, {0, 30101}},
    {"Draughts", &kDraughts, {"pdclick 32", "pdclick 28"}, 40020, {1, 40021}},
};

class E2EHeldMoveClocks : public TE2EGameTest, public ::testing::WithParamInterface<THeldCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKind &k() const { return *GetParam().k; }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
    bool idle(int who)
    {
        return !k().idleKey || room_StateIs(k().kind, who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; });
    }
    bool movesAre(int who, int n)
    {
        return room_StateIs(k().kind, who, [&](const TRoom &r) { return moves(r) == n; });
    }
};

} // namespace e2elateclocks

// The opponent's turn begins when the server has the move, on the mover's screen as on the
// opponent's: the seconds the move was held up are not taken off the opponent's clock on the
// mover's screen alone.
TEST_P(E2EHeldMoveClocks, OpponentClockAgreesAfterAMoveHeldOnItsWay)
{
    const int a = runPexa("10001", k().kind), b = runPexa("10002", k().kind);
    for (const char *id : {"10001", "10002"})
        ASSERT_TRUE(frame(false, id, 1, 115)) << id;
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, a, b, g, k().terms));
    const int mover = k().firstMover == 0 ? a : b, other = mover == a ? b : a;
    const QString moverId = k().firstMover == 0 ? "10001" : "10002";
    const QString otherId = moverId == "10001" ? "10002" : "10001";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(idle(i == 0 ? mover : other));
        for (const QString &click : k().moves.at(i))
            say(i == 0 ? mover : other, click);
        ASSERT_TRUE(movesAre(i == 0 ? other : mover, i + 1)) << out(other).toStdString();
    }

    // The first mover's next move waits at the stand-in while four seconds pass (the other's
    // heartbeats).
    srv.hold_Ids.insert(GetParam().moveId);
    const int mark = int(frames.size());
    ASSERT_TRUE(idle(mover));
    const int before = secondsOf(room_State(k().kind, mover).value(k().shown[1]));
    for (const QString &click : GetParam().held)
        say(mover, click);
    ASSERT_TRUE(frame(true, moverId, 0, GetParam().moveId, mark)) << out(mover).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, otherId, 0, 2102, mark) >= 5; }, 20000));
    // Meanwhile the mover's screen has switched to the opponent's clock at the click, in every
    // game alike: it runs there, and the mover's own clock stands.
    const TRoom during = room_State(k().kind, mover);
    EXPECT_LT(secondsOf(during.value(k().shown[1])), before)
        << k().shown[1]
        << " on the mover's screen while his move is held: " << during.value(k().shown[1]).toStdString();
    const int on = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, otherId, 0, 2102, on) >= 2; }, 20000));
    EXPECT_EQ(room_State(k().kind, mover).value(k().shown[0]).toStdString(), during.value(k().shown[0]).toStdString())
        << "the mover's own clock runs while his move is held";
    srv.hold_Ids.remove(GetParam().moveId);
    const qint64 released = e2e_Now();
    srv.release_Held();
    ASSERT_TRUE(frame(false, moverId, GetParam().echo.kind, GetParam().echo.id, mark)) << "no echo of the move";
    ASSERT_TRUE(movesAre(other, 3)) << out(other).toStdString();
    // The other's clock runs on both screens from the server's taking of the move.
    const TRoom rm = room_State(k().kind, mover), ro = room_State(k().kind, other);
    const char *waiting = k().shown[1];
    EXPECT_LE(qAbs(secondsOf(rm.value(waiting)) - secondsOf(ro.value(waiting))), 1 + e2e_SecondsSince(released))
        << waiting << " on the mover's screen " << rm.value(waiting).toStdString() << ", on the other's "
        << ro.value(waiting).toStdString();
    EXPECT_EQ(rm.value(k().shown[0]).toStdString(), ro.value(k().shown[0]).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EHeldMoveClocks, ::testing::ValuesIn(kHeld),
                         [](const ::testing::TestParamInfo<THeldCase> &i) { return std::string(i.param.name); });

namespace e2elateclocks {

// A game of two real clients of a chess kind; the first mover's resignation waits at the stand-in.
// (A Go resigner hears nothing back: his screen stops his clock at his click, where the server's
// count will be.)
class E2EHeldResignClocks : public TE2EGameTest, public ::testing::WithParamInterface<const TKind *>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKind &k() const { return *GetParam(); }
};

void PrintTo(const TKind *k, std::ostream *os)
{
    *os << k->kind;
}

} // namespace e2elateclocks

// The server takes the resignation seconds after the click: the resigner's clock runs on to the
// server's word of the end, on which every screen stops it, and the final clocks agree.
TEST_P(E2EHeldResignClocks, ResignersClockRunsToTheServersWordOfTheEnd)
{
    const int a = runPexa("10001", k().kind), b = runPexa("10002", k().kind);
    for (const char *id : {"10001", "10002"})
        ASSERT_TRUE(frame(false, id, 1, 115)) << id;
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, a, b, g, k().terms));
    const int mover = k().firstMover == 0 ? a : b, other = mover == a ? b : a;
    const QString moverId = k().firstMover == 0 ? "10001" : "10002";
    const QString otherId = moverId == "10001" ? "10002" : "10001";
    auto moves = [&](const TRoom &r) {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    };
    for (int i = 0; i < 2; ++i) {
        const int who = i == 0 ? mover : other;
        if (k().idleKey) {
            ASSERT_TRUE(room_StateIs(k().kind, who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
        }
        for (const QString &click : k().moves.at(i))
            say(who, click);
        for (int w : {a, b})
            ASSERT_TRUE(room_StateIs(k().kind, w, [&](const TRoom &r) { return moves(r) == i + 1; }))
                << out(w).toStdString();
    }

    // The first mover resigns on his turn; the stand-in holds it while four seconds pass.
    srv.hold_Ids.insert(k().resignId);
    const int mark = int(frames.size());
    say(mover, k().resign);
    ASSERT_TRUE(frame(true, moverId, 0, k().resignId, mark)) << out(mover).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, otherId, 0, 2102, mark) >= 5; }, 20000));
    srv.hold_Ids.remove(k().resignId);
    const qint64 released = e2e_Now();
    srv.release_Held();
    auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };
    for (int w : {a, b})
        ASSERT_TRUE(room_StateIs(k().kind, w, over)) << out(w).toStdString();
    const TRoom rm = room_State(k().kind, mover), ro = room_State(k().kind, other);
    const char *ran = k().shown[0];
    EXPECT_LE(qAbs(secondsOf(rm.value(ran)) - secondsOf(ro.value(ran))), 1 + e2e_SecondsSince(released))
        << ran << " on the resigner's screen " << rm.value(ran).toStdString() << ", on the other's "
        << ro.value(ran).toStdString();
    EXPECT_EQ(rm.value(k().shown[1]).toStdString(), ro.value(k().shown[1]).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EHeldResignClocks, ::testing::Values(&kCChess, &kChess, &kDraughts),
                         [](const ::testing::TestParamInfo<const TKind *> &i) {
                             return std::string(i.param->kind == 1   ? "CChess"
                                                : i.param->kind == 2 ? "Chess"
                                                                     : "Draughts");
                         });

namespace e2elateclocks {

// What stops the clocks of the first mover's turn.
// AskedThenResigned: a question stands the clock part-way through a second, the third screen comes
// in while it stands, it is refused, and the mover resigns later in the turn.
enum TStop { Verdict, Question, Resigned, AskedThenResigned };

struct TStopCase
{
    const char *name;
    const TKind *k;
    TStop stop;
    bool midTurn; // the third screen comes in during that turn, else before the first move
    QString ask;  // Question: the first mover's button
    THead asked;  // and the question as the stand-in gets it
    THead told{}; // AskedThenResigned: the refusal as the stand-in tells the watcher
    // Question: a first one in the turn (the button, as the stand-in gets it), refused by the
    // other player over a link this slow.
    QString first{};
    THead firstAsked{};
    int slowMs = 0;
};

void PrintTo(const TStopCase &c, std::ostream *os)
{
    *os << c.name;
}

const TStopCase kStops[] = {
    {"GoVerdict", &kGo, Verdict, true, {}, {}},
    {"CChessVerdict", &kCChess, Verdict, true, {}, {}},
    {"ChessVerdict", &kChess, Verdict, true, {}, {}},
    {"DraughtsVerdict", &kDraughts, Verdict, true, {}, {}},
    {"GoQuestion", &kGo, Question, true, "press Btn_Regret", {0, 702}},
    {"CChessQuestion", &kCChess, Question, true, "ccpress Btn_Regret", {0, 20102}},
    {"ChessQuestion", &kChess, Question, true, "icpress Btn_Regret", {0, 30102}},
    {"DraughtsQuestion", &kDraughts, Question, true, "pdpress Btn_Regret", {0, 40025}},
    {"GoByoYomiCountAfterTakeBack",
     &kGoByoYomi,
     Question,
     false,
     "press Btn_AppCalc",
     {0, 801},
     {},
     "press Btn_Regret",
     {0, 702},
     200},
    {"GoByoYomiResigned", &kGoByoYomi, Resigned, false, {}, {}},
    {"CChessResigned", &kCChess, Resigned, false, {}, {}},
    {"ChessResigned", &kChess, Resigned, false, {}, {}},
    {"DraughtsResigned", &kDraughts, Resigned, false, {}, {}},
    {"GoAskedThenResigned", &kGo, AskedThenResigned, false, "press Btn_StandOff", {0, 708}, {2, 729}},
    {"ChessAskedThenResigned", &kChess, AskedThenResigned, false, "icpress Btn_StandOff", {0, 30108}, {2, 30129}},
};

// Two players and a third screen (a manager for a verdict, else a watcher).
class E2EStoppedClocks : public TE2EGameTest, public ::testing::WithParamInterface<TStopCase>
{
protected:
    void SetUp() override { start_Standin(); }
    const TStopCase &c() const { return GetParam(); }
    const TKind &k() const { return *GetParam().k; }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
};

} // namespace e2elateclocks

// Whatever stops the running clock (a manager's verdict, a question, a resignation), every screen
// shows both clocks stopped at the same second: the players', the manager's and the watcher's, one
// who came in during the running turn or during a question too.
TEST_P(E2EStoppedClocks, EveryScreenStopsAtTheSameSecond)
{
    const QString thirdId = c().stop == Verdict ? QStringLiteral("10010") : QStringLiteral("10003");
    int screens[3];
    const QString ids[3] = {QStringLiteral("10001"), QStringLiteral("10002"), thirdId};
    for (int i = 0; i < 3; ++i) {
        screens[i] = runPexa(ids[i], k().kind);
        ASSERT_TRUE(frame(false, ids[i], 1, 115)) << out(screens[i]).toStdString();
        say(screens[i], "boxes yes");
    }
    const int third = screens[2];
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, screens[0], screens[1], g, k().terms));
    const bool lateThird = c().stop == AskedThenResigned;
    if (!c().midTurn && !lateThird) {
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, third, g.room));
    }
    const int mover = screens[k().firstMover], other = screens[1 - k().firstMover];
    const QString moverId = ids[k().firstMover];
    if (c().slowMs > 0)
        srv.slow_Users.insert(ids[1 - k().firstMover], c().slowMs);
    for (int i = 0; i < 2; ++i) {
        const int who = i == 0 ? mover : other;
        if (k().idleKey) {
            ASSERT_TRUE(room_StateIs(k().kind, who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
        }
        for (const QString &click : k().moves.at(i))
            say(who, click);
        for (int p : {mover, other})
            ASSERT_TRUE(room_StateIs(k().kind, p, [&](const TRoom &r) { return moves(r) == i + 1; }))
                << "move " << i << "\n"
                << out(p).toStdString();
    }
    // The first mover's turn runs; the third screen comes in during it (or was there), and a
    // second or two pass.
    if (c().midTurn) {
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, third, g.room));
    }
    const int srvIdx = server_Index(QString::number((k().kind + 1) * 1000 + 1));
    if (lateThird) {
        // The third screen comes in during a question that stood the clock part-way through a
        // second, and is there when it is refused: from then on the turn runs on every screen,
        // and the part of that second is nowhere (he could not have learnt it). The question
        // reaches the server halfway through the second, as a stop does below: the asker stands
        // his clock where the server's count will be, which the link's jitter cannot carry over
        // a whole second.
        ASSERT_TRUE(e2e_WaitUntil(
            [&] {
                const int w = srv.turn_ToWholeSecond(srvIdx, g.room);
                return w >= 600 && w <= 800;
            },
            20000));
        const int asking = int(frames.size());
        say(other, "boxes no held");
        say(mover, c().ask);
        ASSERT_TRUE(frame(true, moverId, c().asked.kind, c().asked.id, asking)) << out(mover).toStdString();
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, third, g.room));
        ASSERT_TRUE(room_StateIs(k().kind, third, [&](const TRoom &r) { return moves(r) == 2; }))
            << out(third).toStdString();
        const int refused = int(frames.size());
        say(other, "boxes release");
        ASSERT_TRUE(frame(false, thirdId, c().told.kind, c().told.id, refused)) << out(third).toStdString();
        ASSERT_TRUE(button_Enabled(mover, g.room, "Btn_ToLoss")) << out(mover).toStdString();
    }
    ASSERT_TRUE(room_StateIs(k().kind, third, [&](const TRoom &r) { return moves(r) == 2; }))
        << out(third).toStdString();
    // Byo-yomi only: seconds of the period are used first.
    if (k().period > 0) {
        ASSERT_TRUE(room_StateIs(k().kind, mover, [&](const TRoom &r) {
            return r.value("bk").startsWith(QLatin1String("-1/")) && secondsOf(r.value("bkclk")) <= k().period - 3;
        })) << out(mover).toStdString();
    }
    if (!c().first.isEmpty()) {
        // The other player refuses a first question of the turn: his screen runs the mover's clock
        // again a round trip after his click, the others at the refusal's arrival.
        const int first = int(frames.size());
        say(other, "boxes no");
        say(mover, c().first);
        ASSERT_TRUE(frame(true, moverId, c().firstAsked.kind, c().firstAsked.id, first)) << out(mover).toStdString();
        ASSERT_TRUE(button_Enabled(mover, g.room, "Btn_ToLoss")) << out(mover).toStdString();
    }
    const int on = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, thirdId, 0, 2102, on) >= 2; }, 20000));

    // The stop reaches the server halfway through a second of the turn: a screen that stops on
    // its own click charges what the server's count will be by then, and the link's jitter
    // cannot carry that over a whole second (at a whole second no screen could tell).
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            const int w = srv.turn_ToWholeSecond(srvIdx, g.room);
            return w >= 600 && w <= 800;
        },
        20000));
    auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };
    const int mark = int(frames.size());
    if (c().stop == Verdict) {
        say(third, QStringLiteral("roomitem %1 Menu_MngJdgHe trigger").arg(g.room));
        ASSERT_TRUE(frame(true, thirdId, 0, 2006, mark)) << out(third).toStdString();
        for (int w : screens)
            ASSERT_TRUE(room_StateIs(k().kind, w, over)) << out(w).toStdString();
    } else if (c().stop == Question) {
        say(other, "boxes no held");
        say(mover, c().ask);
        ASSERT_TRUE(frame(true, moverId, c().asked.kind, c().asked.id, mark)) << out(mover).toStdString();
        // Every screen has it once the third one's next heartbeats went out after it arrived.
        const int asked = int(frames.size());
        ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, thirdId, 0, 2102, asked) >= 2; }, 20000));
    } else {
        // Resigned, AskedThenResigned.
        say(mover, k().resign);
        ASSERT_TRUE(frame(true, moverId, 0, k().resignId, mark)) << out(mover).toStdString();
        for (int w : screens)
            ASSERT_TRUE(room_StateIs(k().kind, w, over)) << out(w).toStdString();
    }
    // A second passes: the clocks stand.
    const int after = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, thirdId, 0, 2102, after) >= 2; }, 20000));
    TRoom rs[3];
    for (int i = 0; i < 3; ++i)
        rs[i] = room_State(k().kind, screens[i]);
    for (const char *key : k().shown)
        for (int i = 1; i < 3; ++i)
            EXPECT_EQ(rs[i].value(key).toStdString(), rs[0].value(key).toStdString())
                << key << " on screen " << i << " (" << ids[i].toStdString() << ")";
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EStoppedClocks, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<TStopCase> &i) { return std::string(i.param.name); });

namespace e2elateclocks {

// The answerer's link is slow: what he sends reaches the stand-in seconds late, the answers
// to it come back at once.
class E2ESlowAnswerClocks : public TE2EGameTest, public ::testing::WithParamInterface<const TCase *>
{
protected:
    void SetUp() override { start_Standin(); }
    const TCase &c() const { return *GetParam(); }
    const TKind &k() const { return *GetParam()->k; }
};

// The longest a screen takes its link's round trip to be: a screen that ran the asker's clock
// again from the click would be three seconds or more ahead of the others.
constexpr int kSlowAnswerMs = 3000;

} // namespace e2elateclocks

// The answerer refuses a draw; his refusal reaches the server and the asker seconds after his
// click. The asker's clock runs again from then on every screen, the answerer's too, which times
// his link on his own moves: after the asker's resignation both show it within a second.
TEST_P(E2ESlowAnswerClocks, AskersClockRunsAgainWhenTheRefusalIsThrough)
{
    const int a = runPexa("10001", k().kind), b = runPexa("10002", k().kind);
    for (const char *id : {"10001", "10002"})
        ASSERT_TRUE(frame(false, id, 1, 115)) << id;
    for (int w : {a, b})
        say(w, "boxes yes");
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, a, b, g, k().terms));
    const int asker = k().firstMover == 0 ? a : b, answerer = asker == a ? b : a;
    const QString askerId = asker == a ? "10001" : "10002", answererId = asker == a ? "10002" : "10001";
    srv.slow_Users.insert(answererId, kSlowAnswerMs);
    auto moves = [&](const TRoom &r) {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    };
    for (int i = 0; i < 2; ++i) {
        const int who = i == 0 ? asker : answerer;
        if (k().idleKey) {
            ASSERT_TRUE(room_StateIs(k().kind, who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
        }
        for (const QString &click : k().moves.at(i))
            say(who, click);
        for (int w : {a, b})
            ASSERT_TRUE(room_StateIs(
                k().kind, w, [&](const TRoom &r) { return moves(r) == i + 1; }, 30000))
                << out(w).toStdString();
    }
    // The answerer's own move is through: his screen has timed his link.
    const int moved = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, askerId, 0, 2102, moved) >= 4; }, 20000));

    say(answerer, "boxes no");
    const int mark = int(frames.size());
    say(asker, c().ask);
    ASSERT_TRUE(frame(true, askerId, c().asked.kind, c().asked.id, mark)) << out(asker).toStdString();
    // The refusal is through (the asker is told); three seconds on, he resigns.
    // The answer as the asker gets it, by game kind.
    const int refusal[] = {709, 20109, 30109, 40033};
    ASSERT_TRUE(frame(false, askerId, 1, refusal[k().kind], mark, {}, 30000)) << out(answerer).toStdString();
    ASSERT_TRUE(button_Enabled(asker, g.room, "Btn_ToLoss", 30000)) << out(asker).toStdString();
    const int on = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, askerId, 0, 2102, on) >= 3; }, 20000));
    const qint64 resigned = e2e_Now();
    say(asker, k().resign);
    auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };
    for (int w : {a, b})
        ASSERT_TRUE(room_StateIs(k().kind, w, over, 30000)) << out(w).toStdString();
    const TRoom ra = room_State(k().kind, asker), rb = room_State(k().kind, answerer);
    const char *ran = k().shown[0];
    EXPECT_LE(qAbs(secondsOf(ra.value(ran)) - secondsOf(rb.value(ran))), 1 + e2e_SecondsSince(resigned))
        << ran << " on the asker's screen " << ra.value(ran).toStdString() << ", on the answerer's "
        << rb.value(ran).toStdString();
}

namespace e2elateclocks {
const TCase *caseNamed(const char *name)
{
    for (const TCase &c : kCases)
        if (qstrcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}
} // namespace e2elateclocks

INSTANTIATE_TEST_SUITE_P(Kinds, E2ESlowAnswerClocks,
                         ::testing::Values(caseNamed("GoDraw"), caseNamed("CChessDraw"), caseNamed("ChessDraw"),
                                           caseNamed("DraughtsDraw")),
                         [](const ::testing::TestParamInfo<const TCase *> &i) { return std::string(i.param->name); });

// Black's first period runs out on his turn; then white's line goes and he comes back. Black's
// screen takes both clocks from the server again: the period used stays used.
TEST_F(E2EGoClocks, PeriodUsedBeforeTheOpponentLeftStaysUsedOnHisReturn)
{
    int a = runPexa("10001", 0), b = runPexa("10002", 0);
    for (const char *id : {"10001", "10002"})
        ASSERT_TRUE(frame(false, id, 1, 115)) << id;
    for (int w : {a, b})
        say(w, "boxes yes");
    // No main time: three periods of ten seconds from the start, black to move.
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(start_Game(0, a, b, g));
    auto periods = [](const TRoom &r) { return r.value("bkclk").section(QLatin1Char('/'), 1, 1); };
    TRoom seen;
    ASSERT_TRUE(dump_StateIs(
        a, "room", "room", [&](const TRoom &r) { return periods(r) == "2"; }, seen, 40000, "memo"))
        << seen.value("bkclk").toStdString();
    // A second more at the stand-in too, then white's program dies and comes back.
    const int gone = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10001", 0, 2102, gone) >= 2; }, 20000));
    progs[size_t(b)]->proc.kill();
    ASSERT_TRUE(frame(false, "10001", 0, 1200, gone)) << out(a).toStdString();
    b = runPexa("10002", 0);
    say(b, "boxes yes");
    ASSERT_TRUE(frame(false, "10001", 0, 1202, gone)) << out(a).toStdString();
    ASSERT_TRUE(frame(false, "10002", 0, 1201, gone)) << out(b).toStdString();
    ASSERT_TRUE(room_StateIs(0, b, [](const TRoom &r) { return r.value("type") == "2" && r.value("mode") == "2"; }))
        << out(b).toStdString();
    for (int w : {a, b})
        EXPECT_EQ(periods(room(w)).toStdString(), "2")
            << "black's periods on screen " << w << ": " << room(w).value("bkclk").toStdString();
}

// A watcher comes in while black's draw offer stands in byo-yomi: he counts black's period whole
// from his entry. After the refusal black lets his last period run out; once the game is lost on
// time black's clock reads nothing left on every screen, the watcher's too, as the result says,
// and so it does on a watcher who comes after the end, whose room is told no clocks: the other
// one reads the terms.
TEST_F(E2EGoClocks, ClockLostOnTimeReadsNothingLeftOnTheLateWatchersScreen)
{
    int screens[3];
    const char *ids[3] = {"10001", "10002", "10003"};
    for (int i = 0; i < 3; ++i) {
        screens[i] = runPexa(ids[i], 0);
        ASSERT_TRUE(frame(false, ids[i], 1, 115)) << out(screens[i]).toStdString();
        say(screens[i], "boxes yes");
    }
    const int a = screens[0], b = screens[1], w = screens[2];
    // One period of ten seconds, no main time; the inviter plays black.
    TE2EGameStart g;
    ASSERT_NO_FATAL_FAILURE(
        start_Game(0, a, b, g,
                   {{0, "terms game_road=9 time_base=first time_sec=10 time_count=1 stone_col=idx:0 regret=on", 0, 601},
                    {1, "terms agree", 1, 602}}));
    say(a, "click 2 2");
    ASSERT_TRUE(room_StateIs(0, b, [](const TRoom &r) { return !r.value("moves").isEmpty(); })) << out(b).toStdString();
    say(b, "click 6 6");
    ASSERT_TRUE(room_StateIs(0, a, [](const TRoom &r) { return r.value("moves").count(';') == 1; }))
        << out(a).toStdString();
    // Black uses seconds of his period, then offers a draw; white's refusal waits.
    ASSERT_TRUE(room_StateIs(0, a, [](const TRoom &r) {
        return r.value("bk").startsWith(QLatin1String("-1/")) && secondsOf(r.value("bkclk")) <= 7;
    })) << out(a).toStdString();
    say(b, "boxes no held");
    const int mark = int(frames.size());
    say(a, "press Btn_StandOff");
    ASSERT_TRUE(frame(true, "10001", 0, 708, mark)) << out(a).toStdString();
    ASSERT_TRUE(e2e_WaitUntil(
        [&] {
            for (const TE2EFrame &f : frames.mid(mark))
                if (!f.in && f.who.endsWith(QLatin1String(" 10002")) && (f.id == 708 || f.id == 728))
                    return true;
            return false;
        },
        20000))
        << out(b).toStdString();
    const int in = int(frames.size());
    ASSERT_NO_FATAL_FAILURE(watch(0, w, g.room));
    ASSERT_TRUE(frame(false, "10003", 2, 728, in, {}, 20000)) << out(w).toStdString();
    const int refused = int(frames.size());
    say(b, "boxes release");
    ASSERT_TRUE(frame(false, "10003", 2, 729, refused)) << out(w).toStdString();

    auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };
    for (int s : screens)
        ASSERT_TRUE(room_StateIs(0, s, over, 60000)) << out(s).toStdString();
    EXPECT_EQ(room(a).value("result").toStdString(), "BT-");
    // A second on, nothing has moved; every screen reads the same stopped clocks.
    const int after = int(frames.size());
    ASSERT_TRUE(e2e_WaitUntil([&] { return count(true, "10003", 0, 2102, after) >= 2; }, 20000));
    const TRoom ra = room(a);
    EXPECT_EQ(ra.value("bkclk").toStdString(), "0/0");
    for (int s : {b, w})
        for (const char *k : {"bkclk", "wtclk"})
            EXPECT_EQ(room(s).value(k).toStdString(), ra.value(k).toStdString()) << k << " on screen " << s;

    int post = -1;
    ASSERT_NO_FATAL_FAILURE(watcher_Enters(0, "10011", g.room, post, "boxes yes"));
    ASSERT_TRUE(room_StateIs(0, post, over)) << out(post).toStdString();
    const TRoom rp = room(post);
    EXPECT_EQ(rp.value("result").toStdString(), "BT-");
    EXPECT_EQ(rp.value("bkclk").toStdString(), "0/0") << "black's clock on the watcher who came after the end";
    // The terms: no main time, one period.
    EXPECT_EQ(rp.value("wtclk").toStdString(), "0/1") << "white's clock on the watcher who came after the end";
}
