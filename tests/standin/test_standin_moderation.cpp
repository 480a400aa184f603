// The managers' powers: a chat ban, a kick off the platform, system notices and a verdict on a
// game, each answered to the manager and heard by the users it concerns.
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace {
class StandinModeration : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient ha, ga, hb, gb, hm, gm;

    void SetUp() override
    {
        QString err;
        ASSERT_TRUE(cfg.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\n"
                                             "account 10010 Mia pw10 role=8\nroom go 1 3 - open room\n"),
                              &err))
            << err.toStdString();
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
        ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
        ASSERT_TRUE(standin_EnterGame(srv, hm, gm, "10010", "pw10"));
    }
    static QString body_Of(TStandinClient &c, int kind, int head)
    {
        auto m = c.next(kind, head);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
    void chat(TStandinClient &g, const char *text)
    {
        g.send(2, 902, ser_Seq(ser_Int(-1), ser_Str("x"), ser_Str(text)));
    }
};

TEST_F(StandinModeration, ChatBanReachesTheUserAndEndsWhenLifted)
{
    gm.send(0, 2004, ser_Seq(ser_Str("10002"), ser_Int(300), ser_Bool(true)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([0, 1, "10002", "Bob", 300])");
    EXPECT_EQ(body_Of(gb, 1, 2005), R"(["10002", 300, true, true])");
    EXPECT_TRUE(ga.none(1, 2005));
    // B's hall line reaches nobody; his countdown's question is told the ban still holds.
    chat(gb, "muted line");
    EXPECT_TRUE(ga.none(2, 902));
    gb.send(0, 2013, ser_Str("10002"));
    EXPECT_EQ(body_Of(gb, 1, 2005), R"(["10002", 300, true, false])");

    gm.send(0, 2004, ser_Seq(ser_Str("10002"), ser_Int(0), ser_Bool(false)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([0, 2, "10002", "Bob", 0])");
    EXPECT_EQ(body_Of(gb, 1, 2005), R"(["10002", 0, false, true])");
    chat(gb, "free again");
    EXPECT_TRUE(ga.next(2, 902));
}

TEST_F(StandinModeration, RefusalsAndRequestsOfPlayers)
{
    // No such user; a player's request does nothing.
    gm.send(0, 2004, ser_Seq(ser_Str("99999"), ser_Int(60), ser_Bool(true)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([1, 1, "99999", "", 60])");
    gm.send(0, 2002, ser_Seq(ser_Str("99999"), ser_Int(60), ser_Bool(true)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([1, 3, "99999", "", 60])");
    ga.send(0, 2004, ser_Seq(ser_Str("10002"), ser_Int(60), ser_Bool(true)));
    ga.send(0, 2002, ser_Seq(ser_Str("10002"), ser_Int(60), ser_Bool(true)));
    ga.send(0, 2011, ser_Seq(ser_Bool(false), ser_Bool(false), ser_Int(0), ser_Str("fake")));
    EXPECT_TRUE(ga.none(1, 2014));
    EXPECT_TRUE(gb.none(1, 2005));
    EXPECT_TRUE(gb.none(1, 2003));
    EXPECT_TRUE(gb.none(1, 2012));
}

TEST_F(StandinModeration, KickCutsTheUserOffAndRefusesHisLoginUntilLifted)
{
    gm.send(0, 2002, ser_Seq(ser_Str("10002"), ser_Int(600), ser_Bool(true)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([0, 3, "10002", "Bob", 600])");
    EXPECT_EQ(body_Of(gb, 1, 2003), R"(["10002", 600, true])");
    EXPECT_EQ(srv.login_Override.value("10002"), qMakePair(3007, 600));
    gm.send(0, 2002, ser_Seq(ser_Str("10002"), ser_Int(0), ser_Bool(false)));
    EXPECT_EQ(body_Of(gm, 1, 2014), R"([0, 4, "10002", "Bob", 0])");
    EXPECT_FALSE(srv.login_Override.contains("10002"));
}

TEST_F(StandinModeration, NoticeReachesEveryone)
{
    QStringList events;
    QObject::connect(&srv, &TStandinServer::sig_Event, [&](const QString &e) { events << e; });
    // A broadcast room's recommendation withdrawn: recorded, nobody is told.
    gm.send(0, 2010, ser_Seq(ser_Int(7), ser_Int(8)));
    gm.send(0, 2011, ser_Seq(ser_Bool(false), ser_Bool(true), ser_Int(1), ser_Str("come to room 1")));
    for (TStandinClient *g : {&ga, &gb, &gm})
        EXPECT_EQ(body_Of(*g, 1, 2012), R"([false, true, 1, "come to room 1"])");
    EXPECT_TRUE(events.contains("manager: 10010 withdrew broadcast room 8 of room 7"))
        << events.join('\n').toStdString();
}

TEST_F(StandinModeration, VerdictEndsTheGameOfTheRoom)
{
    for (TStandinClient *g : {&ga, &gb, &gm})
        g->send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
    ASSERT_TRUE(gm.next(1, 907));
    srv.room_GameOn(0, 1, "10001", "10002");
    gm.send(0, 2006, ser_Seq(ser_Int(1), ser_Int(2)));
    for (TStandinClient *g : {&ga, &gb, &gm})
        EXPECT_EQ(body_Of(*g, 1, 2007), "[1, 2]");
    // Black lost: the win counts for white.
    EXPECT_EQ(srv.game_Counts.value("10002").wins[0], 1);
    EXPECT_EQ(srv.game_Counts.value("10001").fails[0], 1);
}
} // namespace
