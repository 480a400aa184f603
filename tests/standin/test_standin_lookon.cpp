// The stand-in's game copies: the first two users in a room play, the others watch; review steps
// reach everyone else in the room.
#include "CStandinClient.h"

#include <functional>
#include <gtest/gtest.h>

namespace standinlookon_test {

class StandinLookOn : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient hall[4], game[4];
    const QString ids[4] = {"10001", "10002", "10004", "10005"};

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
        const char *pwds[4] = {"pw1", "pw2", "pw4", "pw5"};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(login(hall[i], game[i], ids[i], pwds[i])) << i;
        // A, B and C in room 1 in that order: A and B play, C watches; D stays outside.
        for (int i = 0; i < 3; ++i) {
            game[i].send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
            ASSERT_TRUE(game[i].next(1, 907)) << i;
        }
        ASSERT_EQ(srv.room_Users(0, 1), (QStringList{ids[0], ids[1], ids[2]}));
        for (TStandinClient &g : game)
            g.got.clear();
    }
    bool login(TStandinClient &h, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        return standin_EnterGame(srv, h, g, uid, pwd);
    }
    QString body_Of(TStandinClient &c, int kind, int msgid)
    {
        auto m = c.next(kind, msgid);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
};

// A player's event: the other player gets it in the sender's name, the watcher its copy.
TEST_F(StandinLookOn, PlayersEventsReachTheOtherPlayerAndTheWatchers)
{
    struct TCase
    {
        int from, kind, head;
        std::function<std::unique_ptr<TTENRONETSERObject>()> body;
        const char *other; // what the other player gets
        int copy;
        const char *copied;
    };
    const TCase cases[] = {
        {0, 0, 701,
         [] {
             return ser_Seq(ser_Int(1), ser_Str("fake"), ser_Int(1200), ser_Int(3),
                            ser_Seq(ser_Int(1), ser_Int(3), ser_Int(15)));
         },
         R"([1, "10001", 1200, 3, [1, 3, 15]])", 721, R"([1, "10001", 1200, 3, [1, 3, 15]])"},
        {1, 0, 704, [] { return ser_Seq(ser_Int(1), ser_Str("fake"), ser_Int(1200), ser_Int(3)); },
         R"([1, "10002", 1200, 3])", 724, R"([1, 1200, 3, "10002"])"},
        {0, 0, 702, [] { return ser_Int(1); }, "1", 722, R"([1, "10001"])"},
        {1, 1, 703, [] { return ser_Seq(ser_Int(1), ser_Bool(true)); }, "[1, true]", 723, R"([1, "10002", true])"},
        {0, 0, 801, [] { return ser_Int(1); }, "1", 821, R"([1, "10001"])"},
        {1, 0, 803, [] { return ser_Seq(ser_Int(1), ser_Seq(ser_Int(2), ser_Int(4), ser_Int(5))); }, "[1, [2, 4, 5]]",
         823, "[1, [2, 4, 5]]"},
        {0, 0, 805, [] { return ser_Seq(ser_Int(1), ser_Str("10001"), ser_Str("B+3.5")); }, R"([1, "10001", "B+3.5"])",
         826, R"([1, "10001", "B+3.5"])"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.head);
        game[c.from].send(c.kind, c.head, c.body());
        EXPECT_EQ(body_Of(game[1 - c.from], c.kind, c.head), QString::fromUtf8(c.other));
        EXPECT_EQ(body_Of(game[2], 2, c.copy), QString::fromUtf8(c.copied));
    }
    EXPECT_TRUE(game[3].none(2, 721));
}

// Watchers and users outside the room do not speak for the game.
TEST_F(StandinLookOn, OnlyPlayersEventsAreCopied)
{
    game[2].send(0, 706, ser_Int(1));
    game[3].send(0, 706, ser_Int(1));
    EXPECT_TRUE(game[0].none(0, 706));
    EXPECT_TRUE(game[1].none(0, 706));
    EXPECT_TRUE(game[2].none(2, 726, 50));
}

// A review step reaches everyone else in the room with its body; none from outside the room.
TEST_F(StandinLookOn, ReviewStepsReachTheRoomsOthers)
{
    game[2].send(0, 1268, ser_Seq(ser_Int(1), ser_Seq(ser_Int(1), ser_Int(3), ser_Int(16))));
    EXPECT_EQ(body_Of(game[0], 1, 1269), "[1, [1, 3, 16]]");
    EXPECT_EQ(body_Of(game[1], 1, 1269), "[1, [1, 3, 16]]");
    EXPECT_TRUE(game[2].none(1, 1269));
    game[0].send(0, 1250, ser_Int(1));
    EXPECT_EQ(body_Of(game[2], 1, 1251), "1");
    game[3].send(0, 1276, ser_Int(1));
    EXPECT_TRUE(game[0].none(1, 1277));
}

} // namespace standinlookon_test
