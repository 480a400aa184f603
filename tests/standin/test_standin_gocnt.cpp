// The stand-in's contest Go games at the wire: the room opened to both players, the guess and the
// start, moves checked on the kept position and relayed to players and watchers, counting relayed
// to the other player, the end on an accepted result or a resignation, the state for a watcher.
#include "CStandinClient.h"
#include "CStandinGoCntGame.h"

#include <gtest/gtest.h>

namespace standin_gocnt_test {

class StandinGoCnt : public ::testing::Test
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
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(standin_EnterGame(srv, hall[i], game[i], ids[i], pwds[i])) << i;
        for (TStandinClient &g : game)
            g.got.clear();
    }
    QString body_Of(TStandinClient &c, int msgid)
    {
        auto m = c.next(1, msgid);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
    // Room 40 between 10001 (black) and 10002, started.
    void start()
    {
        TStandinGoCntSetup s;
        s.room = 40;
        s.us1 = "10001";
        s.us2 = "10002";
        s.readySecs = 0;
        ASSERT_TRUE(standin_GoCntOpen(srv, s));
        for (int i : {0, 1}) {
            EXPECT_TRUE(body_Of(game[i], 5005).startsWith("[40, \"1~1~0~1~2026~1\", \"3~1~0~1~2026~1\", \"10001\""));
            EXPECT_EQ(body_Of(game[i], 5001), "[40, 0, false]");
        }
        EXPECT_EQ(body_Of(game[0], 5002), "[40, true]");
        EXPECT_EQ(body_Of(game[1], 5002), "[40, false]");
        game[0].send(0, 5003, ser_Seq(ser_Int(40), ser_Bool(true), ser_Bool(true)));
        EXPECT_TRUE(game[1].none(1, 5004)) << "both guesses first";
        game[1].send(0, 5003, ser_Seq(ser_Int(40), ser_Bool(false), ser_Bool(false)));
        for (int i : {0, 1})
            EXPECT_EQ(body_Of(game[i], 5004), "[40, \"3~1~0~1~2026~1\", \"10001\", false, 600, 0, 30, 3]");
    }
    static std::unique_ptr<TTENRONETSERObject> move(const char *uid, int col, int x, int y, int tm = 590)
    {
        return ser_Seq(ser_Int(40), ser_Str(uid), ser_Int(tm), ser_Int(3),
                       ser_Seq(ser_Int(col), ser_Int(x), ser_Int(y)));
    }
};

} // namespace standin_gocnt_test

using namespace standin_gocnt_test;

TEST_F(StandinGoCnt, MovesAreCheckedAndRelayedToPlayersAndWatchers)
{
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(standin_GoCntOpen(srv, TStandinGoCntSetup{})) << "players not logged in";
    ASSERT_TRUE(standin_GoCntEnter(srv, 40, "10004"));
    EXPECT_TRUE(body_Of(game[2], 5100).contains(", 3, \"\", \"\", false, 600, 0, 30, 3, [], "));

    game[1].send(0, 5101, move("10002", 2, 3, 3));  // white out of turn
    game[0].send(0, 5101, move("10001", 1, 19, 3)); // off the board
    game[0].send(0, 5101, move("10001", 2, 3, 3));  // not its colour
    for (TStandinClient &g : game)
        EXPECT_TRUE(g.none(1, 5102));
    game[0].send(0, 5101, move("10001", 1, 3, 3));
    for (TStandinClient &g : game)
        EXPECT_EQ(body_Of(g, 5102), "[40, \"10001\", 590, 3, [1, 3, 3]]");
    game[1].send(0, 5101, move("10002", 2, 3, 3)); // occupied
    EXPECT_TRUE(game[0].none(1, 5102));
    game[1].send(0, 5101, move("10002", 2, -1, -1, 580)); // a pass
    EXPECT_EQ(body_Of(game[0], 5102), "[40, \"10002\", 580, 3, [2, -1, -1]]");
    EXPECT_EQ(standin_GoCntMoves(srv, 40), "3,3,1;-1,-1,2");

    // counting: the request, the answer and the marks go to the other player
    game[0].send(0, 5103, ser_Int(40));
    EXPECT_EQ(body_Of(game[1], 5104), "[40, \"10001\"]");
    game[1].send(0, 5105, ser_Seq(ser_Int(40), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[0], 5106), "[40, \"10002\", true]");
    game[1].send(0, 5107, ser_Seq(ser_Int(40), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(3))));
    EXPECT_EQ(body_Of(game[0], 5108), "[40, [1, 3, 3]]");
    game[0].send(0, 5111, ser_Int(40));
    EXPECT_EQ(body_Of(game[1], 5112), "[40, \"10001\"]");
    // white cannot propose; black's result goes to white, white's acceptance ends the game
    game[1].send(0, 5113, ser_Seq(ser_Int(40), ser_Str("10002"), ser_Str("9")));
    EXPECT_TRUE(game[0].none(1, 5114));
    game[0].send(0, 5113, ser_Seq(ser_Int(40), ser_Str("10002"), ser_Str("3.75")));
    EXPECT_EQ(body_Of(game[1], 5114), "[40, \"10002\", \"3.75\"]");
    game[1].send(0, 5115, ser_Seq(ser_Int(40), ser_Str("10002"), ser_Str("3.75")));
    for (TStandinClient &g : game)
        EXPECT_EQ(body_Of(g, 5121), "[40, \"10002\", \"3.75\"]");
    EXPECT_EQ(standin_GoCntResult(srv, 40), "10002+3.75");
    game[0].send(0, 5101, move("10001", 1, 4, 4));
    EXPECT_TRUE(game[1].none(1, 5102)) << "the game is over";
}

TEST_F(StandinGoCnt, ResignationDrawAndReturn)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // draw offers: an accepted one ends the game as a draw
    game[1].send(0, 5123, ser_Int(40));
    EXPECT_EQ(body_Of(game[0], 5124), "[40, \"10002\"]");
    game[0].send(0, 5125, ser_Seq(ser_Int(40), ser_Bool(false)));
    EXPECT_EQ(body_Of(game[1], 5126), "[40, \"10001\", false]");
    EXPECT_TRUE(standin_GoCntResult(srv, 40).isEmpty());
    ASSERT_TRUE(standin_GoCntBack(srv, 40, "10002"));
    EXPECT_TRUE(body_Of(game[1], 5100).startsWith("[40, "));
    EXPECT_EQ(body_Of(game[0], 5122), "[40, \"10002\", false, false, 600, 600, 3, 3, 0, 0, 1]");
    game[1].send(0, 5123, ser_Int(40));
    ASSERT_TRUE(game[0].next(1, 5124));
    game[0].send(0, 5125, ser_Seq(ser_Int(40), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[1], 5121), "[40, \"\", \"0\"]");

    // a new game in another room: resignation
    TStandinGoCntSetup s;
    s.room = 41;
    s.us1 = "10001";
    s.us2 = "10002";
    s.readySecs = 0;
    ASSERT_TRUE(standin_GoCntOpen(srv, s));
    game[0].send(0, 5003, ser_Seq(ser_Int(41), ser_Bool(true), ser_Bool(true)));
    game[1].send(0, 5003, ser_Seq(ser_Int(41), ser_Bool(true), ser_Bool(false)));
    ASSERT_TRUE(game[0].next(1, 5004));
    game[0].send(0, 5118, ser_Int(41));
    EXPECT_EQ(body_Of(game[1], 5121), "[41, \"10002\", \"-1\"]");
    EXPECT_EQ(standin_GoCntResult(srv, 41), "10002+-1");
}
