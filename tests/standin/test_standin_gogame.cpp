// The stand-in's Go games: kept per room from the start, every move checked on the position it
// keeps, relayed to the other player and copied to the watchers, ended with the review notice, and
// given back to a player who returns after a lost line.
#include "CStandinClient.h"
#include "CStandinGoGame.h"
#include "CStandinTrade.h"

#include <gtest/gtest.h>
#include <tuple>

namespace standingogame_test {

class StandinGoGame : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient hall[3], game[3];
    const QString ids[3] = {"10001", "10002", "10004"};
    const char *pwds[3] = {"pw1", "pw2", "pw4"};

    void SetUp() override
    {
        cfg.accounts.append(TStandinAccount{"10004", "Dan", "pw4"});
        cfg.accounts.append(TStandinAccount{"10005", "Eve", "pw5"});
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        // A owns room 1, B is the challenger, C watches.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(standin_EnterGame(srv, hall[i], game[i], ids[i], pwds[i])) << i;
            game[i].send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
            ASSERT_TRUE(game[i].next(1, 907)) << i;
        }
        for (TStandinClient &g : game)
            g.got.clear();
    }
    QString body_Of(TStandinClient &c, int kind, int msgid)
    {
        auto m = c.next(kind, msgid);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
    const TStandinGoGame &kept() { return *srv.go_Game(0, 1); }
    // 9x9, Chinese rule, 60 s and 3 x 10 s; A black.
    void start(int handicap = 0)
    {
        game[0].send(0, 601,
                     ser_Seq(ser_Int(1), ser_Seq(ser_Int(60), ser_Int(10), ser_Int(3)),
                             ser_Seq(ser_Int(0), ser_Int(1), ser_Int(9), ser_Int(handicap), ser_Int(3), ser_Bool(true),
                                     ser_Int(0), ser_Int(1))));
        ASSERT_EQ(body_Of(game[1], 0, 602),
                  QStringLiteral("[1, [60, 10, 3], [0, 1, 9, %1, 3, true, 0, 1]]").arg(handicap));
        game[1].send(1, 602, ser_Seq(ser_Int(0), ser_Int(1)));
        ASSERT_EQ(body_Of(game[0], 1, 601), "[0, 1]");
        game[0].send(0, 605, ser_Seq(ser_Int(1), ser_Str(ids[0])));
        ASSERT_EQ(body_Of(game[1], 0, 606), R"([1, "10001"])");
        ASSERT_NE(srv.go_Game(0, 1), nullptr);
    }
    void send_Move(int from, int col, int x, int y, int tm = 50)
    {
        game[from].send(0, 701,
                        ser_Seq(ser_Int(1), ser_Str(ids[from]), ser_Int(tm), ser_Int(3),
                                ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y))));
    }
    // A legal move reaches the other player and the watcher, and comes back to the mover.
    void move(int from, int col, int x, int y, int tm = 50)
    {
        const int n = int(kept().moves.size());
        send_Move(from, col, x, y, tm);
        const QString want =
            QStringLiteral(R"([1, "%1", %2, 3, [%3, %4, %5]])").arg(ids[from]).arg(tm).arg(col).arg(x).arg(y);
        ASSERT_EQ(body_Of(game[1 - from], 0, 701), want);
        ASSERT_EQ(body_Of(game[from], 0, 701), want);
        ASSERT_EQ(body_Of(game[2], 2, 721), want);
        ASSERT_EQ(kept().moves.size(), n + 1);
    }
    // A refused move goes nowhere and changes nothing.
    void refused(int from, int col, int x, int y)
    {
        const int n = int(kept().moves.size());
        send_Move(from, col, x, y);
        EXPECT_TRUE(game[1 - from].none(0, 701));
        EXPECT_TRUE(game[from].none(0, 701, 50)) << "no echo of a refused move";
        EXPECT_TRUE(game[2].none(2, 721, 50));
        EXPECT_EQ(kept().moves.size(), n);
    }
};

TEST_F(StandinGoGame, MovesAreCheckedOnTheKeptPositionAndRelayed)
{
    start();
    EXPECT_TRUE(game[0].none(0, 606, 50)) << "the start goes to the challenger only";
    EXPECT_TRUE(game[2].none(0, 606, 50));
    // A ko: black's capture at (2, 1) takes the white stone at (1, 1); white may not retake at once.
    move(0, 1, 0, 1);
    move(1, 2, 2, 0);
    move(0, 1, 1, 0);
    move(1, 2, 3, 1);
    move(0, 1, 1, 2);
    move(1, 2, 2, 2);
    refused(1, 2, 8, 8); // not white's turn
    move(0, 1, 8, 8);
    refused(1, 2, 0, 1); // occupied
    refused(1, 1, 5, 5); // the other side's colour
    refused(1, 2, 9, 0); // off the board
    move(1, 2, 1, 1);
    move(0, 1, 2, 1);
    EXPECT_EQ(kept().board.get_StoneColor(1, 1), STONE_EMPTY) << "captured";
    refused(1, 2, 1, 1); // the ko retake
    // What the clients reported is kept beside what was measured here.
    move(1, 2, 5, 5, 41);
    EXPECT_EQ(kept().reportedTime[2], 41);
    EXPECT_GE(kept().used_Ms(2), 0);

    // An agreed take-back removes the asker's last move; the position follows.
    move(0, 1, 6, 6);
    game[0].send(0, 702, ser_Int(1));
    EXPECT_EQ(body_Of(game[1], 0, 702), "1");
    game[1].send(1, 703, ser_Seq(ser_Int(1), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[0], 1, 703), "[1, true]");
    EXPECT_EQ(kept().board.get_StoneColor(6, 6), STONE_EMPTY);
    EXPECT_EQ(kept().toMove, 1);
    move(0, 1, 6, 6);
    // An answer nobody asked for takes nothing back, nor does a draw answer end the game.
    game[0].send(1, 703, ser_Seq(ser_Int(1), ser_Bool(true)));
    EXPECT_TRUE(game[1].none(1, 703));
    game[0].send(1, 709, ser_Seq(ser_Int(1), ser_Bool(true)));
    EXPECT_TRUE(game[1].none(1, 709));
    EXPECT_EQ(kept().board.get_StoneColor(6, 6), STONE_BLACK);
    EXPECT_FALSE(kept().over);

    // A pass goes to the other player and the watcher and back to the passer; then the ko point is
    // free again.
    game[1].send(0, 704, ser_Seq(ser_Int(1), ser_Str(ids[1]), ser_Int(40), ser_Int(3)));
    EXPECT_EQ(body_Of(game[0], 0, 704), R"([1, "10002", 40, 3])");
    EXPECT_EQ(body_Of(game[2], 2, 724), R"([1, 40, 3, "10002"])");
    EXPECT_EQ(body_Of(game[1], 0, 704), R"([1, "10002", 40, 3])");
    EXPECT_EQ(kept().moves.last().x, -1);

    // A watcher coming in now gets the game so far.
    TStandinClient h3, g3;
    ASSERT_TRUE(standin_EnterGame(srv, h3, g3, "10005", "pw5"));
    g3.send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
    auto on = g3.next(1, 905);
    ASSERT_TRUE(on);
    const auto &ob = on->get_BdSeq();
    EXPECT_EQ(ob.count(), 14);
    EXPECT_EQ(standin_Text(&ob.item(0)), "[1, [60, 10, 3], [0, 1, 9, 0, 3, true, 0, 1]]");
    EXPECT_EQ(ob.get_Seq(1).count(), kept().moves.size());
    EXPECT_EQ(standin_Text(&ob.get_Seq(1).item(0)), "[1, 0, 1]");
    EXPECT_EQ(ob.get_Str(3), ids[0]);
    EXPECT_TRUE(ob.get_Bool(9));
    // White's clock stands since his pass at the time he reported with it, as the players show it.
    EXPECT_EQ(ob.get_Int(11), 40);
    EXPECT_EQ(ob.get_Int(13), 3);

    // Counting marks are relayed without echo; marks off the board or of no colour go nowhere.
    for (const auto &[c, x, y] :
         {std::tuple{3, 5, 5}, std::tuple{0, 5, 5}, std::tuple{2, 9, 5}, std::tuple{2, 5, -1}}) {
        game[0].send(0, 808, ser_Seq(ser_Int(1), ser_Seq(ser_Int(c), ser_Int(x), ser_Int(y))));
        EXPECT_TRUE(game[1].none(0, 808, 50)) << c << x << y;
    }
    game[0].send(0, 803, ser_Seq(ser_Int(1), ser_Seq(ser_Int(2), ser_Int(5), ser_Int(5))));
    EXPECT_EQ(body_Of(game[1], 0, 803), "[1, [2, 5, 5]]");
    EXPECT_TRUE(game[0].none(0, 803, 50));
    // The owner (black) counts white the winner; white confirms.
    game[0].send(0, 805, ser_Seq(ser_Int(1), ser_Str(ids[1]), ser_Str("36.75")));
    EXPECT_EQ(body_Of(game[1], 0, 805), R"([1, "10002", "36.75"])");
    game[1].send(0, 806, ser_Int(1));
    EXPECT_EQ(body_Of(game[0], 0, 806), "1");
    for (TStandinClient &g : game)
        EXPECT_EQ(body_Of(g, 0, 1249), "1");
    EXPECT_TRUE(kept().over);
    // One more watcher after the end gets the finished game.
    g3.send(0, 990, ser_Seq(ser_Int(1), ser_Str("10005")));
    ASSERT_TRUE(g3.next(0, 990));
    g3.send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
    auto done = g3.next(1, 908);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->get_BdSeq().count(), 10);
    // The result as a finished room gives it: the winner's colour and the margin, not his id.
    EXPECT_EQ(done->get_BdSeq().get_Str(5), "W");
    EXPECT_EQ(done->get_BdSeq().get_Str(6), "36.75");
    refused(1, 2, 7, 7);
}

// With a handicap the stones stand where the clients put them and white moves first.
TEST_F(StandinGoGame, HandicapStonesAndWhiteFirst)
{
    start(4);
    EXPECT_EQ(kept().board.get_StoneColor(2, 2), STONE_BLACK);
    EXPECT_EQ(kept().board.get_StoneColor(6, 6), STONE_BLACK);
    refused(0, 1, 4, 4);
    refused(1, 2, 2, 6); // a handicap point
    move(1, 2, 4, 4);
    move(0, 1, 5, 4);
}

TEST_F(StandinGoGame, EndsAndRematches)
{
    struct TCase
    {
        int kind, head;
        bool agree;
        const char *winner, *score; // the end a finished room tells its watchers
    };
    // Resignation, time-out, an agreed draw and a manager's verdict (C, made a manager, gives white
    // the win) end the game; a refused draw does not. A (black) resigns or runs out of time: white
    // wins.
    for (TStandinAccount &a : srv.cfg.accounts)
        if (a.id == ids[2])
            a.role = 8;
    for (const TCase c : {TCase{0, 706, true, "W", "-1"}, TCase{0, 712, true, "W", "-2"}, TCase{1, 709, false, "", ""},
                          TCase{1, 709, true, "B", "0"}, TCase{2, 2006, true, "W", "-3"}}) {
        SCOPED_TRACE(c.head);
        if (!srv.go_Game(0, 1) || kept().over)
            start();
        if (c.kind == 0) {
            game[0].send(0, c.head, ser_Int(1));
        } else if (c.kind == 2) {
            game[2].send(0, c.head, ser_Seq(ser_Int(1), ser_Int(2)));
            ASSERT_TRUE(game[0].next(1, 2007));
        } else {
            game[0].send(0, 708, ser_Int(1));
            ASSERT_TRUE(game[1].next(0, 708));
            game[1].send(1, c.head, ser_Seq(ser_Int(1), ser_Bool(c.agree)));
        }
        if (c.kind != 2) {
            EXPECT_TRUE(game[c.kind == 0 ? 1 : 0].next(c.kind, c.head));
        }
        EXPECT_EQ(kept().over, c.agree);
        EXPECT_EQ(game[0].next(0, 1249, c.agree ? 5000 : 50) != nullptr, c.agree);
        EXPECT_EQ(kept().endWinner, c.winner);
        EXPECT_EQ(kept().endScore, c.score);
        for (TStandinClient &g : game)
            g.got.clear();
    }
    // The server asks both players for another game with the colours exchanged; the challenger's
    // answer reaches the owner, who starts it; the challenger and the watcher hear of it.
    ASSERT_TRUE(srv.ask_GoRematch(0, 1, 1));
    EXPECT_EQ(body_Of(game[0], 0, 611), "1");
    EXPECT_EQ(body_Of(game[1], 0, 613), "1");
    game[0].send(1, 612, ser_Seq(ser_Int(1), ser_Bool(true)));
    game[1].send(1, 614, ser_Seq(ser_Int(1), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[0], 1, 615), "[1, true]");
    game[0].send(0, 616, ser_Int(1));
    EXPECT_EQ(body_Of(game[1], 0, 617), "1");
    EXPECT_EQ(body_Of(game[2], 0, 618), R"([1, "10002"])");
    EXPECT_TRUE(game[0].none(0, 617, 50));
    EXPECT_FALSE(kept().over);
    refused(0, 1, 4, 4);
    move(1, 1, 4, 4);
    game[0].send(0, 706, ser_Int(1));
    EXPECT_TRUE(game[1].next(0, 1249));
    // A handicap rematch with the owner white: each is told his own side; refused by the
    // challenger, the owner hears so and a start is not taken.
    ASSERT_TRUE(srv.ask_GoRematch(0, 1, 4));
    EXPECT_EQ(body_Of(game[0], 0, 631), "[1, 2]");
    EXPECT_EQ(body_Of(game[1], 0, 633), "[1, 1]");
    game[0].send(1, 632, ser_Seq(ser_Int(1), ser_Bool(true)));
    game[1].send(1, 634, ser_Seq(ser_Int(1), ser_Bool(false)));
    EXPECT_EQ(body_Of(game[0], 1, 615), "[1, false]");
    game[0].send(0, 616, ser_Int(1));
    EXPECT_TRUE(game[1].none(0, 617, 200));
    EXPECT_TRUE(kept().over);
    EXPECT_FALSE(srv.ask_GoRematch(0, 99, 1));
}

TEST_F(StandinGoGame, ReturningPlayerGetsTheGameBack)
{
    start();
    move(0, 1, 2, 2);
    move(1, 2, 6, 6);
    move(0, 1, 2, 6);
    game[1].send(0, 708, ser_Int(1));
    ASSERT_TRUE(game[0].next(0, 708));
    // A new arrangement or start while the game is on changes nothing.
    game[0].send(0, 605, ser_Seq(ser_Int(1), ser_Str(ids[1])));
    EXPECT_TRUE(game[1].none(0, 606));
    // B's program is killed: its links just end.
    hall[1].skt.abort();
    game[1].skt.abort();
    const QString nick = srv.config().find_ById(ids[1])->nick;
    EXPECT_EQ(body_Of(game[0], 0, 1200), QStringLiteral(R"([1, "10002", "%1"])").arg(nick));
    EXPECT_EQ(body_Of(game[2], 0, 1200), QStringLiteral(R"([1, "10002", "%1"])").arg(nick));
    EXPECT_TRUE(kept().paused);

    // His program starts again once the old links are gone.
    ASSERT_TRUE(tenro_WaitUntil([&] { return !srv.hall_Sessions.value(ids[1]).conn; }));
    TStandinClient h2, g2;
    ASSERT_TRUE(standin_EnterGame(srv, h2, g2, ids[1], pwds[1]));
    auto back = g2.next(0, 1201);
    ASSERT_TRUE(back);
    const auto &bd = back->get_BdSeq();
    EXPECT_EQ(bd.get_Int(0), 1);
    EXPECT_EQ(bd.get_Seq(1).get_Int(0), kept().main_Left(1));
    EXPECT_EQ(bd.get_Seq(2).get_Int(1), 3);
    EXPECT_EQ(bd.get_Str(3), ids[1]) << "white to move";
    EXPECT_FALSE(bd.get_Bool(4));
    EXPECT_EQ(bd.get_Str(5), ids[0]);
    EXPECT_EQ(bd.get_Int(6), 1) << "his draw offers";
    EXPECT_EQ(standin_Text(&bd.get_Seq(7).item(2)), "[0, 1, 9, 0, 3, true, 0, 2]") << "his own colour";
    EXPECT_EQ(standin_Text(&bd.item(8)), "[[1, 2, 2], [2, 6, 6], [1, 2, 6]]");
    EXPECT_EQ(standin_Text(&bd.item(9)), R"(["10001", "10002", "10004"])");
    auto other = game[0].next(0, 1202);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->get_BdSeq().get_Str(1), ids[0]);
    EXPECT_EQ(other->get_BdSeq().get_Str(2), ids[1]);
    EXPECT_EQ(other->get_BdSeq().get_Str(5), ids[1]);
    EXPECT_TRUE(game[2].next(0, 1202));
    EXPECT_TRUE(g2.none(0, 1202, 50));

    // The game goes on where it was.
    EXPECT_FALSE(kept().paused);
    g2.send(0, 701,
            ser_Seq(ser_Int(1), ser_Str(ids[1]), ser_Int(30), ser_Int(3), ser_Seq(ser_Int(2), ser_Int(6), ser_Int(2))));
    EXPECT_EQ(body_Of(game[0], 0, 701), R"([1, "10002", 30, 3, [2, 6, 2]])");
    EXPECT_EQ(body_Of(game[2], 2, 721), R"([1, "10002", 30, 3, [2, 6, 2]])");
}

// A player who left his running game by the room's exit enters the room again from the room list:
// he is back in his game as its player, not a watcher whose clocks run while the game waits. One
// who comes to watch while he is away hears that he is awaited, as the room did.
TEST_F(StandinGoGame, PlayerWhoLeftEntersHisGameAgainAsItsPlayer)
{
    start();
    move(0, 1, 2, 2);
    game[1].send(0, 990, ser_Seq(ser_Int(1), ser_Str(ids[1])));
    ASSERT_TRUE(game[1].next(0, 990));
    const QString nick = srv.config().find_ById(ids[1])->nick;
    EXPECT_EQ(body_Of(game[0], 0, 1200), QStringLiteral(R"([1, "10002", "%1"])").arg(nick));
    EXPECT_TRUE(kept().paused);

    TStandinClient h4, g4;
    ASSERT_TRUE(standin_EnterGame(srv, h4, g4, "10005", "pw5"));
    g4.send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
    ASSERT_TRUE(g4.next(1, 905));
    EXPECT_EQ(body_Of(g4, 0, 1200), QStringLiteral(R"([1, "10002", "%1"])").arg(nick));

    for (TStandinClient &g : game)
        g.got.clear();
    game[1].send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
    auto back = game[1].next(0, 1201);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get_BdSeq().get_Str(3), ids[1]) << "white to move";
    EXPECT_EQ(standin_Text(&back->get_BdSeq().item(8)), "[[1, 2, 2]]");
    EXPECT_TRUE(game[1].none(1, 905, 50)) << "no watcher's entry";
    EXPECT_EQ(game[0].next(0, 1202)->get_BdSeq().get_Str(2), ids[1]);
    EXPECT_TRUE(game[2].next(0, 1202));
    EXPECT_TRUE(g4.next(0, 1202));
    EXPECT_FALSE(kept().paused);
    EXPECT_TRUE(kept().absent.isEmpty());
    EXPECT_EQ(srv.room_Users(0, 1).mid(0, 2), QStringList({ids[0], ids[1]}));
    send_Move(1, 2, 6, 6);
    EXPECT_EQ(body_Of(game[0], 0, 701), R"([1, "10002", 50, 3, [2, 6, 6]])");
}

// The reward of a normal game goes to both players of a game that was played; a game that ended
// before its first move (here lost on time) was never played and pays no one.
TEST_F(StandinGoGame, OnlyAPlayedGamePaysTheReward)
{
    srv.cfg.params.insert("reward.game.copper", "50");
    for (const int moves : {0, 1}) {
        SCOPED_TRACE(moves);
        if (!srv.go_Game(0, 1) || kept().over)
            start();
        const qint64 before = standin_Purse(srv, ids[1]).copper;
        if (moves > 0)
            move(0, 1, 2, 2);
        game[moves % 2].send(0, 712, ser_Int(1));
        ASSERT_TRUE(game[0].next(0, 1249));
        if (moves == 0) {
            EXPECT_TRUE(game[1].none(1, 40));
            EXPECT_EQ(standin_Purse(srv, ids[1]).copper, before);
        } else {
            EXPECT_EQ(body_Of(game[1], 1, 40), "[1, 0, 50, 0]");
            EXPECT_EQ(standin_Purse(srv, ids[1]).copper, before + 50);
        }
        for (TStandinClient &g : game)
            g.got.clear();
    }
}

TEST_F(StandinGoGame, AbsentPlayerLosesWhenTheWaitRunsOut)
{
    start();
    move(0, 1, 2, 2);
    srv.drop_User(ids[1]);
    ASSERT_TRUE(game[0].next(0, 1200));
    EXPECT_TRUE(kept().paused) << "the clocks stand while he is away";
    game[2].send(0, 1203, ser_Int(1)); // a watcher cannot decide it
    EXPECT_TRUE(game[0].none(0, 1204, 50));
    game[0].send(0, 1203, ser_Int(1));
    const QString nick = srv.config().find_ById(ids[1])->nick;
    EXPECT_EQ(body_Of(game[2], 0, 1204), QStringLiteral(R"([1, "10002", "%1"])").arg(nick));
    EXPECT_TRUE(game[0].next(0, 1249));
    EXPECT_TRUE(kept().over);
    EXPECT_EQ(kept().endWinner, "B");
    EXPECT_EQ(kept().endScore, "-2");
}

} // namespace standingogame_test

namespace standingogame_test {
// An accepted application: the applicant names the game type and both get the new game room,
// him as owner; the hall's room list learns the room.
TEST_F(StandinGoGame, GameTypeOpensARoomForBoth)
{
    game[0].send(0, 6, ser_Seq(ser_Int(2), ser_Str(ids[1])));
    EXPECT_EQ(body_Of(game[0], 2, 107), R"([100, 2, "10001", "10002"])");
    EXPECT_EQ(body_Of(game[1], 2, 107), R"([100, 2, "10001", "10002"])");
    EXPECT_TRUE(game[2].next(2, 108));
    game[0].send(0, 6, ser_Seq(ser_Int(2), ser_Str("99999"))); // not online: nothing
    EXPECT_FALSE(game[0].next(2, 107, 300));
}
} // namespace standingogame_test

namespace standingogame_test {
// A game with a result counts in both players' records: everyone on the server hears the winner's
// Go wins and the loser's Go losses (user properties 5 and 6), later user records carry them, and
// the user card's friendly games and last results are the games played since (no other row
// changes).
TEST_F(StandinGoGame, ResultCountsInBothPlayersRecords)
{
    // The Go contest-game and friendly rows of a card: "games-wins-losses-draws".
    const auto cardRows = [&](const QString &uid) {
        game[2].send(0, 120, ser_Seq(ser_Int(1001), ser_Str(uid), ser_Int(1)));
        auto c = game[2].next(1, 121);
        return c ? QStringList{c->get_BdSeq().get_Str(17), c->get_BdSeq().get_Str(18)} : QStringList();
    };
    // The strip of last results: 2 won, 1 lost, 0 drawn, newest first.
    const auto strip = [&](const QString &uid) {
        game[2].send(0, 120, ser_Seq(ser_Int(1001), ser_Str(uid), ser_Int(1)));
        auto c = game[2].next(1, 121);
        return c ? c->get_BdSeq().get_Str(15) : QStringLiteral("(none)");
    };
    const auto plus = [](const QString &row, int w, int l) {
        QStringList f = row.split(QLatin1Char('-'));
        f[0] = QString::number(f[0].toInt() + w + l);
        f[1] = QString::number(f[1].toInt() + w);
        f[2] = QString::number(f[2].toInt() + l);
        return f.join(QLatin1Char('-'));
    };
    const QStringList before[2] = {cardRows(ids[0]), cardRows(ids[1])};
    ASSERT_EQ(before[0].size(), 2);
    ASSERT_EQ(before[1].size(), 2);
    EXPECT_EQ(before[0][1], "0-0-0-0");
    EXPECT_EQ(strip(ids[0]), "");

    start();
    move(0, 1, 2, 2);
    game[2].got.clear();
    game[1].send(0, 706, ser_Int(1)); // B resigns
    ASSERT_TRUE(game[2].next(0, 1249));
    QStringList props;
    while (auto m = game[2].next(1, 118, 200))
        props << standin_Text(&m->get_Bd());
    EXPECT_TRUE(props.contains(R"([["10001", [[5, "1"]]]])")) << props.join('\n').toStdString();
    EXPECT_TRUE(props.contains(R"([["10002", [[6, "1"]]]])")) << props.join('\n').toStdString();

    // Go wins and losses are items 3 and 4 of a user record.
    const auto rec = srv.rec_User(ids[0]);
    EXPECT_EQ(static_cast<const TTENRONETSERSequenceObject &>(*rec).get_Int(3), 1);
    EXPECT_EQ(static_cast<const TTENRONETSERSequenceObject &>(*srv.rec_User(ids[1])).get_Int(4), 1);

    const QStringList after[2] = {cardRows(ids[0]), cardRows(ids[1])};
    EXPECT_EQ(after[0], (QStringList{before[0][0], plus(before[0][1], 1, 0)}));
    EXPECT_EQ(after[1], (QStringList{before[1][0], plus(before[1][1], 0, 1)}));
    EXPECT_EQ(strip(ids[0]), "2");
    EXPECT_EQ(strip(ids[1]), "1");
}
} // namespace standingogame_test
