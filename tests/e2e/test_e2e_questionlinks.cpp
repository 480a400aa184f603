// A question open when a player's link drops, in every game: two real clients play through the
// stand-in while a third watches. After two moves the first mover asks on his turn (a take-back
// or a draw) and the other player's question stands open; then the asker's or the asked
// player's link drops, as a reset from the server's end or as a local error on the player's own
// end. The player still at the question answers it late, as one who reads it after the notice.
// - Nothing is sent for the question once the link is gone: the answer never reaches the
//   stand-in.
// - Every screen keeps the board and the clocks as the server has them: no move taken back, and
//   the clocks stand from the drop, the answer's included, on the cut player's frozen screen too.
// - The cut player reads one connection-failed box, whichever way his link dropped.
// - He comes back: both players play on from the same board, the question gone.
#include "CE2EGames.h"

#include <gtest/gtest.h>
#include <ostream>

namespace e2equestionlinks {

using TRoom = TE2EState;
using TCut = TStandinServer::TLinkCut;

struct THead
{
    int kind, id;
};

// What differs between the game kinds.
struct TKind
{
    const char *name;
    int kind;
    QList<TE2ETermsStep> terms; // with take-backs (none: the kind's usual ones have them)
    int firstMover;             // 0 the inviter, 1 the invited
    bool listedMoves;           // "moves" lists the moves (else counts them)
    const char *idleKey;        // a key that reads "0" when the board takes a click (or none)
    QList<QStringList> moves;   // two moves, the first mover's first
    const char *ask[2];         // the take-back and the draw offer's buttons
    THead answer[2];            // their answers as the stand-in gets them
    const char *shown[2];       // the keys of the two sides' clocks as shown
    THead back;                 // a player's return as the other hears it
};

const TKind kKinds[] = {
    {"Go",
     0,
     {{0, "terms game_road=9 time_base=5 time_sec=10 time_count=3 stone_col=idx:0 regret=on", 0, 601},
      {1, "terms agree", 1, 602}},
     0,
     true,
     nullptr,
     {{"click 2 2"}, {"click 6 6"}},
     {"press Btn_Regret", "press Btn_StandOff"},
     {{1, 703}, {1, 709}},
     {"bkclk", "wtclk"},
     {0, 1202}},
    {"CChess",
     1,
     {{0, "ccterms agree", 0, 20051},
      {1, "ccterms edit stone_col=idx:0 time_step=idx:7 regret=on", 1, 20054},
      {0, "ccterms agree", 0, 20056}},
     1,
     true,
     nullptr,
     {{"ccclick 1 9", "ccclick 2 7"}, {"ccclick 1 0", "ccclick 2 2"}},
     {"ccpress Btn_Regret", "ccpress Btn_StandOff"},
     {{0, 20103}, {0, 20109}},
     {"rdclock", "bkclock"},
     {1, 20216}},
    {"Chess",
     2,
     {},
     0,
     false,
     "moving",
     {{"icclick e2", "icclick e4"}, {"icclick e7", "icclick e5"}},
     {"icpress Btn_Regret", "icpress Btn_StandOff"},
     {{0, 30103}, {0, 30109}},
     {"wtclock", "bkclock"},
     {1, 30216}},
    {"Draughts",
     3,
     {{0, "pdterms agree white time=300 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
     0,
     false,
     nullptr,
     {{"pdclick 31", "pdclick 26"}, {"pdclick 16", "pdclick 21"}},
     {"pdpress Btn_Regret", "pdpress Btn_StandOff"},
     {{0, 40027}, {0, 40032}},
     {"wtclock", "bkclock"},
     {1, 40061}},
};

// Which question, whose link drops, and how.
struct TRow
{
    const char *name;
    int question; // 0 a take-back, 1 a draw offer
    bool askerCut;
    TCut how;
};

const TRow kRows[] = {
    {"TakeBackAskerReset", 0, true, TCut::Reset},
    {"TakeBackAskedLocalError", 0, false, TCut::LocalError},
    {"DrawAskerLocalError", 1, true, TCut::LocalError},
    {"DrawAskedReset", 1, false, TCut::Reset},
};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

void PrintTo(const TRow &r, std::ostream *os)
{
    *os << r.name;
}

using TCase = std::tuple<TKind, TRow>;

class E2EQuestionLinks : public TE2EGameTest, public ::testing::WithParamInterface<TCase>
{
protected:
    void SetUp() override
    {
        // Two servers of each game, as shipped: a client then offers the choice at its login.
        all_Servers = true;
        start_Standin();
    }
    const TKind &k() const { return std::get<0>(GetParam()); }
    const TRow &row() const { return std::get<1>(GetParam()); }
    static QString uid(int player) { return player == 0 ? QStringLiteral("10001") : QStringLiteral("10002"); }
    TRoom room(int who) { return room_State(k().kind, who); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred) { return room_StateIs(k().kind, who, pred); }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
    // A client logged in on the first server of its game, its boxes answered yes.
    int login(const QString &id)
    {
        const int w = runPexa(id, k().kind);
        TRoom st;
        EXPECT_TRUE(dump_StateIs(
            w, "login dump", "login",
            [](const TRoom &s) { return s.value("servers").section(" shown=", 1).startsWith('1'); }, st, 30000,
            "servers"))
            << out(w).toStdString();
        say(w, "login server 0");
        EXPECT_TRUE(frame(false, id, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
        return w;
    }
    // The client's heartbeats (one a second) from now on: time that passes, as events.
    bool heartbeats(const QString &user, int n)
    {
        const int from = int(frames.size());
        return e2e_WaitUntil([&] { return count(true, user, 0, 2102, from) >= n; }, 20000);
    }
    // Lines the client printed that hold the text.
    int linesWith(int who, const QString &text)
    {
        int n = 0;
        for (const QString &l : out(who).split(QLatin1Char('\n')))
            n += l.contains(text) ? 1 : 0;
        return n;
    }

    // Both players and the watcher logged in, the game started, two moves on every board: the
    // first mover is to move.
    void startGame()
    {
        players[0] = login(uid(0));
        players[1] = login(uid(1));
        watcher = login(QStringLiteral("10003"));
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, players[0], players[1], g, k().terms));
        roomNum = g.room;
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
        for (int i = 0; i < 2; ++i) {
            const int who = players[i == 0 ? k().firstMover : 1 - k().firstMover];
            if (k().idleKey) {
                ASSERT_TRUE(roomIs(who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
            }
            for (const QString &click : k().moves.at(i))
                say(who, click);
            for (int w : {players[0], players[1], watcher})
                ASSERT_TRUE(roomIs(w, [&](const TRoom &r) { return moves(r) == i + 1; })) << out(w).toStdString();
        }
    }

    int players[2] = {-1, -1}, watcher = -1;
    int roomNum = 0;
};

TEST_P(E2EQuestionLinks, NothingIsSentAndEveryScreenKeepsTheServersGame)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const int askerSide = k().firstMover, askedSide = 1 - askerSide;
    const int cutSide = row().askerCut ? askerSide : askedSide, staySide = 1 - cutSide;
    const int asked = players[askedSide], cut = players[cutSide], stays = players[staySide];
    const QString rm = QString::number(roomNum);
    const THead answer = k().answer[row().question];

    // The question stands open on the asked player's screen.
    say(asked, "boxes yes held");
    const qsizetype held = out(asked).size();
    say(players[askerSide], k().ask[row().question]);
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(asked).indexOf("ui: box held", held) >= 0; }, 20000))
        << out(asked).toStdString();

    // The link drops; the server tells the other player and the watcher.
    const int mark = int(frames.size());
    const qsizetype printed[2] = {out(stays).size(), out(watcher).size()};
    QString why;
    ASSERT_TRUE(srv.cut_GameLink(uid(cutSide), row().how, k().kind, &why)) << why.toStdString();
    ASSERT_TRUE(frame(false, uid(staySide), 0, 1200, mark)) << out(stays).toStdString();
    // (a player reads it in a box, a watcher in the room's pane)
    const QString gone = e2e_LangText("MSG_DISCONNECTSONE");
    for (int i : {0, 1}) {
        const int w = i == 0 ? stays : watcher;
        ASSERT_TRUE(
            e2e_WaitUntil([&] { return out(w).indexOf(gone, printed[i]) >= 0 || room_Has(w, rm, gone, 300); }, 20000))
            << "screen " << w << "\n"
            << out(w).toStdString();
    }
    const QString lost = e2e_LangText("ERR_CONNECT");
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(cut).contains("box: " + lost); }, 20000)) << out(cut).toStdString();
    const int screens[3] = {stays, watcher, cut};
    TRoom stood[3];
    for (int i = 0; i < 3; ++i)
        stood[i] = room(screens[i]);

    // The question is answered late, unless it closed itself; seconds pass.
    say(asked, "boxes release");
    ASSERT_TRUE(e2e_WaitUntil(
        [&] { return out(asked).indexOf(" -> ", held) >= 0 || out(asked).indexOf("ui: box closed", held) >= 0; },
        20000))
        << out(asked).toStdString();
    ASSERT_TRUE(heartbeats("10003", 3)) << out(watcher).toStdString();

    EXPECT_EQ(count(true, uid(askedSide), answer.kind, answer.id, mark), 0) << "an answer went out after the drop";
    for (int i = 0; i < 3; ++i) {
        const TRoom r = room(screens[i]);
        EXPECT_EQ(moves(r), 2) << "screen " << screens[i];
        for (const char *key : k().shown)
            EXPECT_EQ(r.value(key).toStdString(), stood[i].value(key).toStdString())
                << key << " ran on screen " << screens[i] << " while a player was away";
    }
    EXPECT_EQ(linesWith(cut, lost), 1) << "the lost link was told more than once\n" << out(cut).toStdString();

    // The cut player reads his box, his client ends, and he comes back to the game as it stood.
    say(cut, "failbox ok");
    ASSERT_TRUE(progs[size_t(cut)]->wait_Ended(20000)) << out(cut).toStdString();
    const int back = int(frames.size());
    players[cutSide] = login(uid(cutSide));
    ASSERT_TRUE(frame(false, uid(staySide), k().back.kind, k().back.id, back)) << out(stays).toStdString();
    const QString playing = e2e_GameKind(k().kind).playing;
    for (int w : {players[0], players[1]})
        EXPECT_TRUE(roomIs(
            w, [&](const TRoom &r) { return r.value("type") == "2" && r.value("mode") == playing && moves(r) == 2; }))
            << "screen " << w << ": " << room(w).value("moves").toStdString() << "\n"
            << out(w).toStdString();
    EXPECT_EQ(moves(room(watcher)), 2);
    EXPECT_EQ(count(true, uid(askedSide), answer.kind, answer.id, mark), 0) << "an answer went out after the drop";
}

INSTANTIATE_TEST_SUITE_P(Cases, E2EQuestionLinks,
                         ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kRows)),
                         [](const ::testing::TestParamInfo<TCase> &i) {
                             return std::string(std::get<0>(i.param).name) + std::get<1>(i.param).name;
                         });

} // namespace e2equestionlinks
