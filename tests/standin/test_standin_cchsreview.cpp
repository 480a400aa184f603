// The stand-in's Chinese-chess review: the owner of a finished game hears that a review may
// start, review requests reach the whole room with the sender, and the viewer's single records
// come from the stored ones.
#include "CStandinCChs.h"
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace standincchsreview_test {

class StandinCChsReview : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient hall[3], game[3];
    const QString ids[3] = {"10001", "10002", "10003"};
    int room = 0;

    void SetUp() override
    {
        QString err;
        ASSERT_TRUE(
            cfg.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\naccount 10003 Cid pw3\n"), &err));
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"2001", "Chinese chess 1", 1}};
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(enter(i)) << i;
    }
    // Each answer feeds the next step: item 3 of 81 goes back in 84, item 2 of 85 opens the game
    // login, and the game port comes over a short-lived query link. It is true only if the login
    // code is 0 and message 115 has come too.
    bool enter(int i)
    {
        if (!hall[i].open(srv.hallPort()))
            return false;
        hall[i].send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(ids[i]), ser_Str(QStringLiteral("pw%1").arg(i + 1))));
        auto r = hall[i].next(1, 81);
        if (!r)
            return false;
        hall[i].send(0, 84, ser_Seq(ser_Int(1), ser_Str(ids[i]), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall[i].next(1, 85);
        TStandinClient q;
        if (!k || !q.open(srv.servers().at(0).queryPort))
            return false;
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        if (!port || !game[i].open(quint16(port->get_Bd().to_Int())))
            return false;
        game[i].send(0, 1, ser_Seq(ser_Str(ids[i]), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = game[i].next(1, 1);
        return l && l->get_BdSeq().get_Int(0) == 0 && game[i].next(1, 115);
    }
    // A missing message becomes "(none)", so the comparison fails with readable text instead of a
    // null being dereferenced.
    QString body_Of(TStandinClient &c, int kind, int head)
    {
        auto m = c.next(kind, head);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
    // Ann (owner) and Bob play, Cid watches; Ann resigns.
    void finished()
    {
        game[0].send(0, 20003, ser_Str("10002"));
        ASSERT_TRUE(game[1].next(1, 20004));
        game[1].send(0, 20005, ser_Seq(ser_Int(0), ser_Str("10001")));
        ASSERT_TRUE(game[0].next(1, 20006));
        game[0].send(0, 20008, ser_Seq(ser_Int(2), ser_Str("10002")));
        auto a = game[0].next(1, 20007);
        ASSERT_TRUE(a);
        // Read before the remaining steps, since joining, rules, start and resignation all name
        // the room.
        room = a->get_BdSeq().get_Int(0);
        ASSERT_TRUE(game[1].next(1, 20007));
        // Cid has to be in the room before the review starts, as the tests expect him to get its
        // messages too.
        game[2].send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(game[2].next(1, 907));
        game[0].send(0, 20051,
                     ser_Seq(ser_Int(room), ser_Seq(ser_Int(600), ser_Int(5), ser_Int(0)),
                             ser_Seq(ser_Int(2), ser_Int(3), ser_Int(2))));
        ASSERT_TRUE(game[1].next(0, 20052));
        game[1].send(1, 20053, ser_Seq(ser_Int(0), ser_Int(room)));
        ASSERT_TRUE(game[0].next(1, 20053));
        game[0].send(0, 20056, ser_Seq(ser_Int(room), ser_Str("10002")));
        ASSERT_TRUE(game[1].next(0, 20057));
        game[0].send(0, 20106, ser_Int(room));
        ASSERT_TRUE(game[1].next(1, 20116));
    }
};

} // namespace standincchsreview_test

using namespace standincchsreview_test;

TEST_F(StandinCChsReview, OwnerMayStartAndRequestsReachTheWholeRoom)
{
    finished();
    EXPECT_EQ(body_Of(game[0], 0, 20240), QString::number(room));
    game[0].send(0, 20241, ser_Int(room));
    // The loop includes Ann, so the sender must get her own request back as well.
    for (TStandinClient &c : game)
        EXPECT_EQ(body_Of(c, 1, 20242), QString::number(room));
    game[0].send(0, 20265, ser_Seq(ser_Int(room), ser_Seq(ser_Str("A"), ser_Int(4), ser_Int(4))));
    for (TStandinClient &c : game)
        EXPECT_EQ(body_Of(c, 1, 20266), QStringLiteral(R"([%1, ["A", 4, 4]])").arg(room));
    // a request for a room the sender is not in goes nowhere
    game[0].send(0, 20247, ser_Int(room + 1000));
    // Sent after the stray request on purpose: had that one been passed on, Bob's first 20248
    // would carry room + 1000 and the comparison below would fail.
    game[0].send(0, 20247, ser_Int(room));
    EXPECT_EQ(body_Of(game[1], 1, 20248), QString::number(room));
}

TEST_F(StandinCChsReview, ViewerRecordsFromTheStoredOnes)
{
    game[0].send(0, 21408, ser_Seq(ser_Int(-202), ser_Str("cc1")));
    auto m = game[0].next(1, 21409);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), -202);
    EXPECT_FALSE(m->get_BdSeq().get_Str(1).isEmpty());
    ASSERT_EQ(m->get_BdSeq().get_Seq(2).count(), 1);
    EXPECT_EQ(m->get_BdSeq().get_Seq(2).get_Seq(0).get_Int(0), 2);
    // An unknown record name is still answered, with the request's number and an empty text.
    game[0].send(0, 21406, ser_Seq(ser_Int(-202), ser_Str("nope")));
    EXPECT_EQ(body_Of(game[0], 1, 21407), R"([-202, ""])");
}
