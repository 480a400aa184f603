// The clocks of watchers around the end and the pauses of a game, in every game kind: two real
// clients play through the stand-in and a watcher looks on.
// - A manager judges the game a draw; a watcher who enters afterwards sees it over, as the
//   players do: the result line, the draw's picture, and clocks that stand (or, in the chess
//   games, no clock plates).
// - A player's program dies and he comes back: the watcher hears it, lists him again and runs the
//   clock of the side to move with the players.
// - A player's program dies; a watcher who enters while the game waits for him sees the clocks
//   stand at the players' figures.
// - A player goes and comes back, on the other's turn or on his own: his room is as he left it
//   (the panels beside their pieces, the players in the title), and every screen's clocks go on
//   from where they stood, counting only the seconds since his return.
#include "CE2EGames.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace e2eawayclocks {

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
    QList<TE2ETermsStep> terms;       // none: the kind's usual ones
    int firstMover;                   // 0 the inviter, 1 the invited
    bool listedMoves;                 // "moves" lists the moves (else counts them)
    const char *idleKey;              // a key that reads "0" when the board takes a click (or none)
    QList<QStringList> moves;         // two moves, the first mover's first
    const char *shown[2];             // the keys of the first and the second mover's clocks
    THead back;                       // a player's return as the others hear it
    const char *faces[2];             // the first and the second mover's faces in the room
    const char *plates[2] = {};       // the clock plates, where a late watcher of a finished game shows none
    const char *termsShown = nullptr; // Go: both clocks of that watcher, told none, read the terms
};

const TKind kKinds[] = {
    {"Go",
     0,
     {{0, "terms game_road=9 time_base=5 time_sec=10 time_count=3 stone_col=idx:0", 0, 601},
      {1, "terms agree", 1, 602}},
     0,
     true,
     nullptr,
     {{"click 2 2"}, {"click 6 6"}},
     {"bkclk", "wtclk"},
     {0, 1202},
     {"Image_BKFace", "Image_WTFace"},
     {},
     "00:05:00/3"},
    {"CChess",
     1,
     {},
     1,
     true,
     nullptr,
     {{"ccclick 1 9", "ccclick 2 7"}, {"ccclick 1 0", "ccclick 2 2"}},
     {"rdclock", "bkclock"},
     {1, 20216},
     {"Image_RDFace", "Image_BKFace"},
     {"SpTm_Rd_AllTm", "SpTm_BK_AllTm"}},
    {"Chess",
     2,
     {},
     0,
     false,
     "moving",
     {{"icclick e2", "icclick e4"}, {"icclick e7", "icclick e5"}},
     {"wtclock", "bkclock"},
     {1, 30216},
     {"Image_WTFace", "Image_BKFace"},
     {"SpTm_Wt_AllTm", "SpTm_BK_AllTm"}},
    {"Draughts",
     3,
     {{0, "pdterms agree white time=300 regret", 0, 40010}, {1, "pdterms agree", 0, 40012}},
     0,
     false,
     nullptr,
     {{"pdclick 31", "pdclick 26"}, {"pdclick 16", "pdclick 21"}},
     {"wtclock", "bkclock"},
     {1, 40061},
     {"Image_WTFace", "Image_BKFace"}},
};

void PrintTo(const TKind &k, std::ostream *os)
{
    *os << k.name;
}

// A clock as shown ("00:04:58/3", "4:58" or seconds alone) in seconds; -1 when it shows none.
int secondsOf(const QString &shown)
{
    const QString t = shown.section(QLatin1Char('/'), 0, 0);
    if (!QRegularExpression(QStringLiteral("^\\d+(:\\d+)*$")).match(t).hasMatch())
        return -1;
    int s = 0;
    for (const QString &p : t.split(QLatin1Char(':')))
        s = s * 60 + p.toInt();
    return s;
}

class E2EAwayClocks : public TE2EGameTest, public ::testing::WithParamInterface<TKind>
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
    static bool over(const TRoom &r) { return !r.value("result").isEmpty() && r.value("result") != "-"; }
    static QString uid(int player) { return player == 0 ? QStringLiteral("10001") : QStringLiteral("10002"); }
    int login(const QString &id)
    {
        const int w = runPexa(id, k().kind);
        EXPECT_TRUE(frame(false, id, 1, 115)) << out(w).toStdString();
        say(w, "boxes yes");
        return w;
    }

    // Both players and the watcher logged in, the game started, two moves on both boards: the
    // first mover is to move again, his clock running.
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

    // The first mover's program dies in his turn; the stand-in tells the other player.
    void moverGone()
    {
        const int mark = int(frames.size());
        progs[size_t(players[k().firstMover])]->proc.kill();
        ASSERT_TRUE(frame(false, uid(1 - k().firstMover), 0, 1200, mark))
            << out(players[1 - k().firstMover]).toStdString();
    }

    // The client's heartbeats (one a second) from a frame on: time that passes, as events.
    bool heartbeats(const QString &user, int n)
    {
        const int from = int(frames.size());
        return e2e_WaitUntil([&] { return count(true, user, 0, 2102, from) >= n; }, 20000);
    }

    // A player goes while the first mover thinks and logs in again (call under
    // ASSERT_NO_FATAL_FAILURE).
    void comeBack(int away);

    int players[2] = {-1, -1}, watcher = -1;
    int roomNum = 0;
};

} // namespace e2eawayclocks

using namespace e2eawayclocks;

// The manager looks on and judges the game a draw. The watcher who enters afterwards sees what
// the players see: the game over with the verdict in his room's text, the draw's picture and the
// clocks standing at the players' figures or showing none.
TEST_P(E2EAwayClocks, LateWatcherAfterAVerdictSeesTheGameOver)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    const int manager = login(QStringLiteral("10010"));
    ASSERT_NO_FATAL_FAILURE(watch(k().kind, manager, roomNum));
    const QString rm = QString::number(roomNum);
    const int mark = int(frames.size());
    EXPECT_TRUE(answer(manager, "roomitem " + rm + " Menu_MngJdgHe trigger", "roomitem " + rm).contains("enabled=1"))
        << out(manager).toStdString();
    ASSERT_TRUE(frame(true, "10010", 0, 2006, mark, rm)) << out(manager).toStdString();
    for (int w : {players[0], players[1], manager})
        ASSERT_TRUE(roomIs(w, over)) << out(w).toStdString();

    ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    EXPECT_TRUE(roomIs(watcher, over)) << out(watcher).toStdString();
    const TRoom rp = room(players[0]);
    const TRoom before = room(watcher);
    EXPECT_EQ(before.value("result").toStdString(), rp.value("result").toStdString());
    const QString verdict = e2e_LangText("MSG_NTMNGSTANDOFF");
    EXPECT_TRUE(room_Has(watcher, rm, verdict)) << out(watcher).toStdString();
    // The draw's picture, as on the players' screens.
    for (int w : {players[0], watcher}) {
        const TRoom pic = dump_State(w, "pics " + rm + " Img_RstF_EQ", "pics " + rm + " Img_RstF_EQ");
        EXPECT_EQ(pic.value("shown").toStdString(), "1") << "screen " << w;
        EXPECT_EQ(pic.value("pic").toStdString(), "SGmRstPng_S") << "screen " << w;
    }
    // No clock runs: each shows a player's figure or none (Go: the terms, no empty plates), and
    // stays so while seconds pass.
    ASSERT_TRUE(heartbeats("10003", 3)) << out(watcher).toStdString();
    const TRoom after = room(watcher);
    for (const char *key : k().shown) {
        const QString w = after.value(key);
        if (k().termsShown)
            EXPECT_EQ(w.toStdString(), k().termsShown) << key;
        else
            EXPECT_TRUE(secondsOf(w) < 0 || w == rp.value(key))
                << key << ": the watcher's " << w.toStdString() << " against the players' "
                << rp.value(key).toStdString();
        EXPECT_EQ(w.toStdString(), before.value(key).toStdString()) << key << " ran on the watcher's screen";
    }
    EXPECT_EQ(after.value("lit").toStdString(), rp.value("lit").toStdString()) << "the clocks lit";
    // The chess games show no plates at all then, rather than empty ones.
    for (const char *plate : k().plates) {
        if (!plate)
            continue;
        const QString ask = "pics " + rm + " " + plate;
        EXPECT_EQ(dump_State(watcher, ask, ask).value("shown").toStdString(), "0") << plate;
    }
    const QString shot = e2e_Artifact(QStringLiteral("e2e_awayclocks_verdict_%1.png").arg(QLatin1String(k().name)));
    EXPECT_TRUE(shot_Taken(watcher, "shot", shot, "ui: shot " + shot));
}

// The watcher looks on when the first mover's program dies in his turn and comes back: the
// watcher hears of the return, lists the player again, and the mover's clock runs on his screen
// as on the players'.
TEST_P(E2EAwayClocks, WatchersClockRunsAgainWhenAPlayerComesBack)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    const int mover = k().firstMover;
    const QString moverId = uid(mover);
    const int gone = int(frames.size());
    ASSERT_NO_FATAL_FAILURE(moverGone());
    ASSERT_TRUE(frame(false, "10003", 0, 1200, gone)) << out(watcher).toStdString();

    const int back = int(frames.size());
    players[mover] = login(moverId);
    ASSERT_TRUE(frame(false, uid(1 - mover), k().back.kind, k().back.id, back))
        << out(players[1 - mover]).toStdString();
    ASSERT_TRUE(frame(false, "10003", k().back.kind, k().back.id, back)) << "the watcher never heard of the return";
    const QString playing = e2e_GameKind(k().kind).playing;
    ASSERT_TRUE(roomIs(players[mover], [&](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == playing && moves(r) == 2;
    })) << out(players[mover]).toStdString();
    EXPECT_TRUE(room_Has(watcher, QString::number(roomNum), e2e_LangText("MSG_DISCTCOMBACK")))
        << out(watcher).toStdString();
    // The rooms whose state tells the list.
    if (k().kind == 0 || k().kind == 2) {
        EXPECT_TRUE(roomIs(watcher, [&](const TRoom &r) { return r.value("users").contains(moverId); }))
            << room(watcher).value("users").toStdString();
    }

    // Seconds pass: the mover's clock runs down on every screen alike, the other stands alike.
    const char *running = k().shown[0], *waiting = k().shown[1];
    const int from = secondsOf(room(watcher).value(running));
    ASSERT_TRUE(heartbeats("10003", 4)) << out(watcher).toStdString();
    const TRoom rw = room(watcher), ro = room(players[1 - mover]), rm = room(players[mover]);
    EXPECT_LE(secondsOf(rw.value(running)), from - 2)
        << running << " stood on the watcher's screen at " << rw.value(running).toStdString();
    for (const TRoom *p : {&ro, &rm}) {
        EXPECT_LE(qAbs(secondsOf(rw.value(running)) - secondsOf(p->value(running))), 1)
            << running << ": the watcher's " << rw.value(running).toStdString() << " against a player's "
            << p->value(running).toStdString();
        EXPECT_LE(qAbs(secondsOf(rw.value(waiting)) - secondsOf(p->value(waiting))), 1)
            << waiting << ": the watcher's " << rw.value(waiting).toStdString() << " against a player's "
            << p->value(waiting).toStdString();
    }
}

// The first mover's program dies in his turn; a watcher enters while the game waits for him. His
// clocks stand with the remaining player's, at the same figures.
TEST_P(E2EAwayClocks, LateWatcherWhileAPlayerIsAwaySeesTheClocksStand)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(moverGone());
    const int other = players[1 - k().firstMover];
    ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    ASSERT_TRUE(roomIs(watcher, [&](const TRoom &r) { return moves(r) == 2; })) << out(watcher).toStdString();
    const TRoom before = room(watcher);
    ASSERT_TRUE(heartbeats("10003", 3)) << out(watcher).toStdString();
    const TRoom rw = room(watcher), ro = room(other);
    for (const char *key : k().shown) {
        EXPECT_EQ(rw.value(key).toStdString(), before.value(key).toStdString())
            << key << " ran on the watcher's screen";
        // The absent mover's clock stood from his going, where the server's count is; the
        // watcher's entry was counted to the second nearest it.
        EXPECT_LE(qAbs(secondsOf(rw.value(key)) - secondsOf(ro.value(key))), key == k().shown[0] ? 1 : 0)
            << key << ": the watcher's " << rw.value(key).toStdString() << " against the player's "
            << ro.value(key).toStdString();
    }
}

// A player's program dies while the first mover thinks, and he comes back. His room is as it was
// before he went: each player's panel on the same side of the board, the players named in the
// title. The clocks stood while he was away and go on from there on every screen: the part of the
// turn played before he went stays charged, none of the time away is. The server takes the game
// up at his login, so the seconds since then count, his own loading ones too; never more.
void E2EAwayClocks::comeBack(int away)
{
    ASSERT_NO_FATAL_FAILURE(startGame());
    ASSERT_NO_FATAL_FAILURE(watch(k().kind, watcher, roomNum));
    const int stays = 1 - away;
    const QString awayId = uid(away), rm = QString::number(roomNum);
    const auto faceY = [&](int who, const char *face) {
        return dump_State(who, "pics " + rm + " " + face, "pics " + rm + " " + face).value("y").toInt();
    };
    const bool firstAbove = faceY(players[away], k().faces[0]) < faceY(players[away], k().faces[1]);
    TRoom title;
    ASSERT_TRUE(dump_StateIs(
        players[away], "wintitle", "wintitle", [](const TRoom &r) { return r.value("title").contains(" VS "); }, title,
        20000, "title"))
        << title.value("title").toStdString();

    // The first mover's clock runs some seconds; then the player goes, and stays away a while.
    const char *running = k().shown[0], *waiting = k().shown[1];
    ASSERT_TRUE(heartbeats("10003", 4)) << out(watcher).toStdString();
    const int gone = int(frames.size());
    progs[size_t(players[away])]->proc.kill();
    ASSERT_TRUE(frame(false, uid(stays), 0, 1200, gone)) << out(players[stays]).toStdString();
    ASSERT_TRUE(frame(false, "10003", 0, 1200, gone)) << out(watcher).toStdString();
    ASSERT_TRUE(heartbeats("10003", 4)) << out(watcher).toStdString();
    const TRoom stood = room(players[stays]);
    const int stoodRun = secondsOf(stood.value(running)), stoodWait = secondsOf(stood.value(waiting));
    ASSERT_GT(stoodRun, 0) << stood.value(running).toStdString();

    const int back = int(frames.size());
    players[away] = login(awayId);
    ASSERT_TRUE(frame(false, uid(stays), k().back.kind, k().back.id, back)) << out(players[stays]).toStdString();
    ASSERT_TRUE(frame(false, "10003", k().back.kind, k().back.id, back)) << "the watcher never heard of the return";
    const qint64 returned = frame_At(false, uid(stays), k().back.kind, k().back.id, back);
    const QString playing = e2e_GameKind(k().kind).playing;
    ASSERT_TRUE(roomIs(players[away], [&](const TRoom &r) {
        return r.value("type") == "2" && r.value("mode") == playing && moves(r) == 2;
    })) << out(players[away]).toStdString();
    ASSERT_TRUE(room_Has(watcher, rm, e2e_LangText("MSG_DISCTCOMBACK"))) << out(watcher).toStdString();
    // Every screen's clock has ticked since.
    ASSERT_TRUE(heartbeats("10003", 2)) << out(watcher).toStdString();

    for (int w : {players[away], players[stays], watcher}) {
        const TRoom r = room(w);
        // The server's count and a screen's may part at the stand by the second begun.
        const int ran = e2e_SecondsSince(returned) + 1;
        EXPECT_LE(secondsOf(r.value(running)), stoodRun)
            << running << " on screen " << w << ": " << r.value(running).toStdString() << " after "
            << stood.value(running).toStdString();
        EXPECT_GE(secondsOf(r.value(running)), stoodRun - ran)
            << running << " on screen " << w << ": " << r.value(running).toStdString() << " after "
            << stood.value(running).toStdString() << ", " << ran << " s since the return";
        EXPECT_EQ(secondsOf(r.value(waiting)), stoodWait)
            << waiting << " on screen " << w << ": " << r.value(waiting).toStdString() << " after "
            << stood.value(waiting).toStdString();
    }
    EXPECT_EQ(faceY(players[away], k().faces[0]) < faceY(players[away], k().faces[1]), firstAbove)
        << "the players' panels changed sides on the returner's screen";
    TRoom again;
    EXPECT_TRUE(dump_StateIs(
        players[away], "wintitle", "wintitle", [&](const TRoom &r) { return r.value("title") == title.value("title"); },
        again, 10000, "title"))
        << again.value("title").toStdString() << " against " << title.value("title").toStdString();
}

TEST_P(E2EAwayClocks, APlayerBackWhileNotToMoveFindsHisRoomAndTheClocksAsTheyStood)
{
    comeBack(1 - k().firstMover);
}

TEST_P(E2EAwayClocks, APlayerBackOnHisTurnFindsHisRoomAndTheClocksAsTheyStood)
{
    comeBack(k().firstMover);
}

INSTANTIATE_TEST_SUITE_P(Kinds, E2EAwayClocks, ::testing::ValuesIn(e2eawayclocks::kKinds),
                         [](const ::testing::TestParamInfo<e2eawayclocks::TKind> &i) {
                             return std::string(i.param.name);
                         });
