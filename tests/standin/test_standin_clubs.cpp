// The stand-in's clubs at the wire: the club list and the own club at login, applications and
// invitations, units and members, the fund and its histories.
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace {
QStringList ids_Of(const TTENRONETSERSequenceObject &q)
{
    QStringList out;
    for (int i = 0; i < q.count(); ++i)
        out << q.get_Seq(i).get_Str(0);
    return out;
}

class StandinClubs : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;

    void SetUp() override
    {
        QString err;
        cfg.parse(QStringLiteral("account 10001 Ann pw1\n"
                                 "account 10002 Bob pw2\n"
                                 "account 10003 Cid pw3\n"
                                 "account 10004 Dan pw4\n"
                                 "param copper.10001=800\n"),
                  &err);
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
    }
    // Logs in up to the game login's answer; the initial data is left to the test.
    bool login(TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        if (!hall.open(srv.hallPort()))
            return false;
        hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
        auto r = hall.next(1, 81);
        if (!r)
            return false;
        hall.send(0, 84, ser_Seq(ser_Int(0), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall.next(1, 85);
        TStandinClient q;
        if (!k || !q.open(srv.servers().at(0).queryPort))
            return false;
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        if (!port || !g.open(quint16(port->get_Bd().to_Int())))
            return false;
        g.send(0, 1, ser_Seq(ser_Str(uid), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = g.next(1, 1);
        return l && l->get_BdSeq().get_Int(0) == 0;
    }
};

} // namespace

// Members get their own club at login; an outsider gets none and finds his invitation and the
// list of all clubs on demand.
TEST_F(StandinClubs, LoginCarriesTheClubs)
{
    TStandinClient hm, gm;
    ASSERT_TRUE(login(hm, gm, "10002", "pw2"));
    auto own = gm.next(2, 114);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->get_BdSeq().get_Int(0), 1);
    EXPECT_EQ(own->get_BdSeq().get_Str(2), "100000");
    EXPECT_EQ(own->get_BdSeq().get_Seq(4).count(), 2);
    EXPECT_EQ(ids_Of(own->get_BdSeq().get_Seq(5)), (QStringList{"10001", "10002", "10003"}));
    EXPECT_TRUE(gm.next(1, 115));

    TStandinClient ha, ga;
    ASSERT_TRUE(login(ha, ga, "10004", "pw4"));
    EXPECT_TRUE(ga.none(2, 114));
    ga.send(0, 116, ser_Str("10004"));
    auto info = ga.next(1, 117);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get_BdSeq().get_Int(0), 2);
    ASSERT_EQ(info->get_BdSeq().get_Seq(1).count(), 1);
    EXPECT_EQ(info->get_BdSeq().get_Seq(1).get_Seq(0).get_Int(0), 2);
    EXPECT_EQ(info->get_BdSeq().get_Seq(2).count(), 3);
}

// An application is delivered to the club's managers and, accepted, brings the applicant in;
// kicked out, both hear it.
TEST_F(StandinClubs, ApplicationJoinAndKick)
{
    TStandinClient ha, ga, hd, gd;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ASSERT_TRUE(standin_EnterGame(srv, hd, gd, "10004", "pw4"));
    gd.send(0, 2207, ser_Seq(ser_Int(1), ser_Str("10004"), ser_Str("Dan"), ser_Str("let me in")));
    auto app = ga.next(1, 2208);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->get_BdSeq().get_Str(1), "10004");
    EXPECT_EQ(app->get_BdSeq().get_Str(3), "let me in");

    ga.send(0, 2214, ser_Seq(ser_Int(1), ser_Str("10004"), ser_Bool(true)));
    auto own = gd.next(1, 2212);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->get_BdSeq().get_Int(0), 1);
    EXPECT_EQ(ids_Of(own->get_BdSeq().get_Seq(5)), (QStringList{"10001", "10002", "10003", "10004"}));
    auto pp = ga.next(1, 2213);
    ASSERT_TRUE(pp);
    EXPECT_EQ(pp->get_BdSeq().get_Str(0), "10004");

    ga.send(0, 2201, ser_Seq(ser_Str("Third"), ser_Int(2), ser_Int(1)));
    auto unit = gd.next(1, 2203);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->get_BdSeq().get_Str(1), "Third");
    EXPECT_EQ(unit->get_BdSeq().count(), 7);

    ga.send(0, 2230, ser_Seq(ser_Str("10004")));
    ASSERT_TRUE(gd.next(1, 2232));
    ASSERT_TRUE(ga.next(1, 2232));
    // no longer a member: no right to make units
    gd.send(0, 2201, ser_Seq(ser_Str("Mine"), ser_Int(0), ser_Int(1)));
    auto e = gd.next(1, 2202);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->get_BdSeq().get_Int(0), 13001);
}

// The fund grows by a gift out of the giver's copper, pays out the amount to each receiver and
// keeps paged histories; a gift beyond the giver's copper is refused.
TEST_F(StandinClubs, FundAndHistories)
{
    TStandinClient ha, ga;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ga.send(0, 2240, ser_Seq(ser_Int(3), ser_Str("500"), ser_Str("gift"), ser_Int(1), ser_Int(1)));
    auto given = ga.next(1, 2241);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->get_BdSeq().get_Str(5), "100500");
    auto hold = ga.next(1, 3001);
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->get_BdSeq().get_Str(3), "300");
    ga.send(0, 2240, ser_Seq(ser_Int(3), ser_Str("301"), ser_Str("gift"), ser_Int(1), ser_Int(1)));
    auto refused = ga.next(1, 2242);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->get_BdSeq().get_Int(0), 13011);
    ga.send(0, 2253,
            ser_Seq(ser_Str("100"), ser_Str("x"), ser_Seq(ser_Str("10001"), ser_Str("10002"), ser_Str("10003"))));
    auto paid = ga.next(1, 2254);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->get_BdSeq().get_Str(1), "300");
    auto fund = ga.next(1, 2238);
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->get_Bd().to_Str(), "100200");

    ga.send(0, 2243, ser_Seq(ser_Int(1), ser_Int(0)));
    auto p0 = ga.next(1, 2244);
    ga.send(0, 2243, ser_Seq(ser_Int(1), ser_Int(1)));
    auto p1 = ga.next(1, 2244);
    ASSERT_TRUE(p0 && p1);
    EXPECT_EQ(p0->get_BdSeq().count(), 28);
    EXPECT_EQ(p1->get_BdSeq().count(), 3);
    EXPECT_EQ(p0->get_BdSeq().get_Seq(0).get_Str(3), "500");
    for (int id : {2245, 2247, 2249, 2251}) {
        ga.send(0, id, ser_Seq(ser_Int(1), ser_Int(0)));
        auto p = ga.next(1, id + 1);
        ASSERT_TRUE(p) << id;
        EXPECT_GE(p->get_BdSeq().count(), 1) << id;
    }
    // too much for the fund
    ga.send(0, 2253, ser_Seq(ser_Str("99999999"), ser_Str("x"), ser_Seq(ser_Str("10002"))));
    EXPECT_TRUE(ga.next(1, 2258));
}
