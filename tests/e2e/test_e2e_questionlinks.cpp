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
// The Go count request and the counted result go the same way. Besides, the other ways a question
// ends: the terms dialogs withdrawn by Escape or their close button, and a take-back or draw
// question left to its count-down or open when a manager's verdict ends the game.
#include "CE2EGames.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <ostream>
#include <vector>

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
    const char *ask[4];         // the take-back, the draw offer's, the count request's and the
                                // finished count's buttons (the last raises the result question)
    THead answer[4];            // their answers as the stand-in gets them
    const char *shown[2];       // the keys of the two sides' clocks as shown
    THead back;                 // a player's return as the other hears it
    THead cancel;               // a terms dialog's cancel as the stand-in gets it
    THead cancelTold;           // that cancel as the other player hears it
    QList<THead> proposals;     // the terms proposals either side may send
    bool escapeCloses;          // Escape ends the terms dialog (else the dialog ignores it)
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
     {"press Btn_Regret", "press Btn_StandOff", "press Btn_AppCalc", "press Btn_SureDead"},
     {{1, 703}, {1, 709}, {0, 802}, {0, 806}},
     {"bkclk", "wtclk"},
     {0, 1202},
     {1, 602},
     {1, 601},
     {{0, 601}},
     true},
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
     {1, 20216},
     {1, 20053},
     {1, 20053},
     {{0, 20051}, {1, 20054}},
     true},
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
     {1, 30216},
     {1, 30053},
     {1, 30053},
     {{0, 30051}},
     true},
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
     {1, 40061},
     {0, 40012},
     {1, 40013},
     {{0, 40010}},
     false},
};

// Which question, whose link drops, and how.
struct TRow
{
    const char *name;
    int question; // 0 a take-back, 1 a draw offer, 2 a count request, 3 the counted result
    bool askerCut;
    TCut how;
    // the terms rows: whose dialog (0 the owner's first proposal, 1 the answer to it), and how it
    // ends ("escape" or "close"); the ending rows: "lapse" or "verdict"
    int side = 0;
    const char *end = nullptr;
};

const TRow kRows[] = {
    {"TakeBackAskerReset", 0, true, TCut::Reset},
    {"TakeBackAskedLocalError", 0, false, TCut::LocalError},
    {"DrawAskerLocalError", 1, true, TCut::LocalError},
    {"DrawAskedReset", 1, false, TCut::Reset},
    {"CountAskerReset", 2, true, TCut::Reset},
    {"CountResultAskerReset", 3, true, TCut::Reset},
    {"CountResultAskerLocalError", 3, true, TCut::LocalError},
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

// The rows × the kinds that have the row's question (and, for Escape, a dialog that takes it).
template <size_t N> std::vector<TCase> cases(const TRow (&rows)[N])
{
    std::vector<TCase> v;
    for (const TKind &k : kKinds)
        for (const TRow &r : rows)
            if (k.ask[r.question] && (k.escapeCloses || !r.end || QLatin1String(r.end) != QLatin1String("escape")))
                v.emplace_back(k, r);
    return v;
}
std::string caseName(const ::testing::TestParamInfo<TCase> &i)
{
    return std::string(std::get<0>(i.param).name) + std::get<1>(i.param).name;
}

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

    // The question stands open on the asked player's screen. The counted result is asked by the
    // owner (the first mover) once both have finished counting.
    const bool result = row().question == 3;
    if (result) {
        say(players[askerSide], k().ask[2]);
        for (int w : players)
            ASSERT_TRUE(roomIs(w, [](const TRoom &r) { return r.value("mode") == "3"; })) << out(w).toStdString();
    }
    say(asked, "boxes yes held");
    const qsizetype held = out(asked).size();
    say(players[askerSide], k().ask[row().question]);
    if (result)
        say(asked, k().ask[3]);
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
    if (result) {
        EXPECT_EQ(count(true, uid(askedSide), 0, 807, mark), 0) << "the count was cancelled after the drop";
        EXPECT_TRUE(out(asked).indexOf("ui: box closed", held) >= 0)
            << "the result question outlived the asker's link\n"
            << out(asked).toStdString();
    }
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

INSTANTIATE_TEST_SUITE_P(Cases, E2EQuestionLinks, ::testing::ValuesIn(cases(kRows)), caseName);

// A terms dialog ended without an answer, on either side, by Escape or its close button: the
// player withdraws (one cancel, never a proposal, and the other player hears it).
const TRow kTermsRows[] = {
    {"OwnerEscape", 0, false, TCut::Reset, 0, "escape"},
    {"OwnerClose", 0, false, TCut::Reset, 0, "close"},
    {"AnswerEscape", 0, false, TCut::Reset, 1, "escape"},
    {"AnswerClose", 0, false, TCut::Reset, 1, "close"},
};

class E2ETermsEnds : public E2EQuestionLinks
{ };

TEST_P(E2ETermsEnds, OneCancelNeverAProposal)
{
    players[0] = login(uid(0));
    players[1] = login(uid(1));
    ASSERT_NO_FATAL_FAILURE(invite_Accepted(k().kind, players[0], players[1], roomNum));
    const TE2EGameKind &g = e2e_GameKind(k().kind);
    const int side = row().side, holder = players[side];
    if (side == 1) {
        const TE2ETermsStep &first = g.steps.first();
        ASSERT_TRUE(shows(players[0], g.terms)) << out(players[0]).toStdString();
        say(players[0], first.line);
        ASSERT_TRUE(frame(true, uid(0), first.kind, first.id)) << out(players[0]).toStdString();
    }
    ASSERT_TRUE(shows(holder, g.terms)) << out(holder).toStdString();
    const int mark = int(frames.size());
    say(holder, g.terms + QLatin1Char(' ') + QLatin1String(row().end));
    ASSERT_TRUE(frame(true, uid(side), k().cancel.kind, k().cancel.id, mark, "[1,")) << out(holder).toStdString();
    ASSERT_TRUE(frame(false, uid(1 - side), k().cancelTold.kind, k().cancelTold.id, mark))
        << out(players[1 - side]).toStdString();
    TE2EState st;
    EXPECT_TRUE(dump_StateIs(
        holder, g.terms + " shown", g.terms + " shown", [](const TE2EState &s) { return s.value("shown") == "0"; }, st,
        20000))
        << out(holder).toStdString();
    // Time passes on the holder's link (its heartbeats), and nothing more goes out.
    ASSERT_TRUE(heartbeats(uid(side), 2)) << out(holder).toStdString();
    EXPECT_EQ(count(true, uid(side), k().cancel.kind, k().cancel.id, mark), 1);
    for (const THead &p : k().proposals)
        EXPECT_EQ(count(true, uid(side), p.kind, p.id, mark), 0)
            << "a proposal " << p.kind << "/" << p.id << " went out";
    // The other player waits no more: no terms dialog of this round comes up on his screen.
    EXPECT_EQ(dump_State(players[1 - side], g.terms + " shown", g.terms + " shown").value("shown"), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, E2ETermsEnds, ::testing::ValuesIn(cases(kTermsRows)), caseName);

// A take-back or draw question that nobody answers: left to its count-down it is refused once and
// the clocks go on in step on every screen; open when a manager's verdict ends the game, it closes
// and nothing is sent after the end.
const TRow kEndRows[] = {
    {"TakeBackLapses", 0, false, TCut::Reset, 0, "lapse"},
    {"DrawLapses", 1, false, TCut::Reset, 0, "lapse"},
    {"TakeBackAtVerdict", 0, false, TCut::Reset, 0, "verdict"},
    {"DrawAtVerdict", 1, false, TCut::Reset, 0, "verdict"},
};

// A clock's figure in seconds ("04:51/3" reads 291: periods and counts after the slash aside).
int secs(const QString &shown)
{
    int s = 0;
    for (const QString &part : shown.section(QLatin1Char('/'), 0, 0).split(QLatin1Char(':')))
        s = s * 60 + part.toInt();
    return s;
}

class E2EQuestionEnds : public E2EQuestionLinks
{ };

TEST_P(E2EQuestionEnds, OneEndingAndNothingAfterIt)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const int askerSide = k().firstMover, askedSide = 1 - askerSide;
    const int asker = players[askerSide], asked = players[askedSide];
    const THead reply = k().answer[row().question];
    const bool lapse = QLatin1String(row().end) == QLatin1String("lapse");
    const QString rm = QString::number(roomNum);
    int manager = -1;
    if (!lapse) {
        manager = login(QStringLiteral("10010"));
        ASSERT_NO_FATAL_FAILURE(watch(k().kind, manager, roomNum));
    }

    // The asked player's question stands open: a real box with its count-down, or held unread.
    say(asked, lapse ? "boxes real" : "boxes yes held");
    const qsizetype held = out(asked).size();
    const int mark = int(frames.size());
    say(asker, k().ask[row().question]);
    if (lapse) {
        ASSERT_TRUE(frame(true, uid(askedSide), reply.kind, reply.id, mark, "false", 90000))
            << out(asked).toStdString();
        ASSERT_TRUE(heartbeats(uid(askerSide), 3)) << out(asker).toStdString();
        EXPECT_EQ(count(true, uid(askedSide), reply.kind, reply.id, mark), 1);
        // Every screen shows both clocks in step: the asked side's standing (a second apart at
        // most, where each screen stopped it), the asker's running (a second more for screens
        // read one after the other).
        const int screens[3] = {players[0], players[1], watcher};
        TRoom r[3];
        for (int i = 0; i < 3; ++i)
            r[i] = room(screens[i]);
        for (int i = 1; i < 3; ++i)
            for (int side : {0, 1}) {
                const QString key = QLatin1String(k().shown[side]);
                EXPECT_LE(std::abs(secs(r[i].value(key)) - secs(r[0].value(key))), 2 - side)
                    << key.toStdString() << " on screen " << screens[i] << ": " << r[i].value(key).toStdString()
                    << " against " << r[0].value(key).toStdString();
            }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(moves(r[i]), 2) << "screen " << screens[i];
        return;
    }

    ASSERT_TRUE(e2e_WaitUntil([&] { return out(asked).indexOf("ui: box held", held) >= 0; }, 20000))
        << out(asked).toStdString();
    const int judged = int(frames.size());
    EXPECT_TRUE(answer(manager, "roomitem " + rm + " Menu_MngJdgHe trigger", "roomitem " + rm).contains("enabled=1"))
        << out(manager).toStdString();
    ASSERT_TRUE(frame(true, "10010", 0, 2006, judged, rm)) << out(manager).toStdString();
    const auto over = [](const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; };
    for (int w : {players[0], players[1], watcher})
        ASSERT_TRUE(roomIs(w, over)) << out(w).toStdString();
    EXPECT_TRUE(e2e_WaitUntil([&] { return out(asked).indexOf("ui: box closed", held) >= 0; }, 20000))
        << "the question outlived the game\n"
        << out(asked).toStdString();
    say(asked, "boxes release");
    ASSERT_TRUE(heartbeats("10003", 3)) << out(watcher).toStdString();
    EXPECT_EQ(count(true, uid(askedSide), reply.kind, reply.id, judged), 0) << "an answer went out after the end";
    for (int w : {players[0], players[1], watcher})
        EXPECT_EQ(moves(room(w)), 2) << "screen " << w;
}

INSTANTIATE_TEST_SUITE_P(Cases, E2EQuestionEnds, ::testing::ValuesIn(cases(kEndRows)), caseName);

} // namespace e2equestionlinks
