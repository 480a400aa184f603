// A question of a player whose link drops, in every game kind: two real clients play through
// the stand-in and a watcher looks on.
// - A player asks to take back; the other reads the question when the asker's program dies: the
//   question closes unanswered, nothing goes out, the board keeps its moves, the clocks stand
//   while he is away, and after his return both players see one board.
#include "CE2EGames.h"

#include <gtest/gtest.h>
#include <ostream>

namespace e2easkaway {

using TRoom = TE2EState;

struct THead
{
    int kind, id;
};

// What differs between the game kinds.
struct TKind
{
    const char *name;
    int kind;
    QList<TE2ETermsStep> terms; // none: the kind's usual ones
    int firstMover;             // 0 the inviter, 1 the invited
    bool listedMoves;           // "moves" lists the moves (else counts them)
    const char *idleKey;        // a key that reads "0" when the board takes a click (or none)
    QList<QStringList> moves;   // two moves, the first mover's first
    const char *shown[2];       // the keys of the first and the second mover's clocks
    THead back;                 // a player's return as the others hear it
    const char *takeBack;       // the command that presses the take-back button
    THead ask, answer;          // the take-back question as sent, its answer as sent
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
     {"bkclk", "wtclk"},
     {0, 1202},
     "press Btn_Regret",
     {0, 702},
     {1, 703}},
    {"CChess",
     1,
     {{0, "ccterms agree", 0, 20051},
      {1, "ccterms edit stone_col=idx:0 regret=on", 1, 20054},
      {0, "ccterms agree", 0, 20056}},
     1,
     true,
     nullptr,
     {{"ccclick 1 9", "ccclick 2 7"}, {"ccclick 1 0", "ccclick 2 2"}},
     {"rdclock", "bkclock"},
     {1, 20216},
     "ccpress Btn_Regret",
     {0, 20102},
     {0, 20103}},
    {"Chess",
     2,
     {},
     0,
     false,
     "moving",
     {{"icclick e2", "icclick e4"}, {"icclick e7", "icclick e5"}},
     {"wtclock", "bkclock"},
     {1, 30216},
     "icpress Btn_Regret",
     {0, 30102},
     {0, 30103}},
    {"Draughts",
     3,
     {{0, "pdterms agree white time=300 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
     0,
     false,
     nullptr,
     {{"pdclick 31", "pdclick 26"}, {"pdclick 16", "pdclick 21"}},
     {"wtclock", "bkclock"},
     {1, 40061},
     "pdpress Btn_Regret",
     {0, 40025},
     {0, 40027}},
};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

class E2EAskAway : public TE2EGameTest, public ::testing::WithParamInterface<TKind>
{
protected:
    void SetUp() override { start_Standin(); }
    const TKind &k() const { return GetParam(); }
    TRoom room(int who) { return room_State(k().kind, who); }
    bool roomIs(int who, const std::function<bool(const TRoom &)> &pred, int ms = 20000)
    {
        return room_StateIs(k().kind, who, pred, ms);
    }
    int moves(const TRoom &r) const
    {
        const QString m = r.value("moves");
        if (!k().listedMoves)
            return m.toInt();
        return m.isEmpty() ? 0 : int(m.count(QLatin1Char(';'))) + 1;
    }
    static QString uid(int player) { return player == 0 ? QStringLiteral("10001") : QStringLiteral("10002"); }
    int login(const QString &id)
    {
        const int w = runPexa(id, k().kind);
        EXPECT_TRUE(frame(false, id, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
        return w;
    }
    bool heartbeats(const QString &user, int n)
    {
        const int from = int(frames.size());
        return e2e_WaitUntil([&] { return count(true, user, 0, 2102, from) >= n; }, 20000);
    }

    // Both players and the watcher logged in, the game started, two moves on both boards: the
    // first mover is to move again.
    void startGame()
    {
        players[0] = login(uid(0));
        players[1] = login(uid(1));
        watcher = login(QStringLiteral("10003"));
        TE2EGameStart g;
        ASSERT_NO_FATAL_FAILURE(start_Game(k().kind, players[0], players[1], g, k().terms));
        roomNum = g.room;
        for (int i = 0; i < 2; ++i) {
            const int who = players[i == 0 ? k().firstMover : 1 - k().firstMover];
            if (k().idleKey) {
                ASSERT_TRUE(roomIs(who, [&](const TRoom &r) { return r.value(k().idleKey) == "0"; }));
            }
            for (const QString &click : k().moves.at(i))
                say(who, click);
            for (int p : players)
                ASSERT_TRUE(roomIs(p, [&](const TRoom &r) { return moves(r) == i + 1; })) << out(p).toStdString();
        }
    }

    int players[2] = {-1, -1}, watcher = -1;
    int roomNum = 0;
};

} // namespace e2easkaway

using namespace e2easkaway;

// The first mover asks to take back; the other player reads the question when the asker's
// program dies. The question closes without an answer, the board keeps both moves, neither clock
// runs on the answerer's screen while the asker is away, and at the asker's return both boards
// hold the same two moves.
TEST_P(E2EAskAway, ATakeBackOfAnAskerWhoseLinkDropsGoesUnanswered)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const int asker = k().firstMover, other = 1 - asker;
    const QString askerId = uid(asker), otherId = uid(other);
    say(players[other], "boxes yes held");
    const int asked = int(frames.size());
    say(players[asker], k().takeBack);
    ASSERT_TRUE(frame(true, askerId, k().ask.kind, k().ask.id, asked)) << out(players[asker]).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(players[other]).contains("ui: box held"); }, 20000))
        << out(players[other]).toStdString();

    const int gone = int(frames.size());
    progs[size_t(players[asker])]->proc.kill();
    ASSERT_TRUE(frame(false, otherId, 0, 1200, gone)) << out(players[other]).toStdString();
    ASSERT_TRUE(e2e_WaitUntil([&] { return out(players[other]).contains("ui: box closed"); }, 20000))
        << "the question stayed open over a gone asker\n"
        << out(players[other]).toStdString();
    say(players[other], "boxes yes");

    // The clocks stand on the answerer's screen while the asker is away.
    const TRoom stood = room(players[other]);
    ASSERT_TRUE(heartbeats("10003", 3)) << out(watcher).toStdString();
    const TRoom later = room(players[other]);
    for (const char *key : k().shown)
        EXPECT_EQ(later.value(key).toStdString(), stood.value(key).toStdString()) << key << " ran while he was away";
    EXPECT_EQ(moves(later), 2) << "the board took the move back";
    EXPECT_EQ(count(true, otherId, k().answer.kind, k().answer.id, asked), 0) << "an answer went to a gone asker";

    const int back = int(frames.size());
    players[asker] = login(askerId);
    ASSERT_TRUE(frame(false, otherId, k().back.kind, k().back.id, back)) << out(players[other]).toStdString();
    const QString playing = e2e_GameKind(k().kind).playing;
    ASSERT_TRUE(roomIs(players[asker], [&](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == playing && moves(r) == 2;
    })) << out(players[asker]).toStdString();
    EXPECT_EQ(moves(room(players[other])), 2);
    EXPECT_EQ(count(true, otherId, k().answer.kind, k().answer.id, asked), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EAskAway, ::testing::ValuesIn(e2easkaway::kKinds),
                         [](const ::testing::TestParamInfo<e2easkaway::TKind> &i) {
                             return std::string(i.param.name);
                         });
