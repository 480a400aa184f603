// The stand-in's Go server records: lists with black before white, and records with their
// diagrams, over the wire of a logged-in game connection.
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace standin_gorecords_test {

class TGoRecordsFixture : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient hall, game;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(hall.open(srv.hallPort()));
        hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str("pw1")));
        auto r = hall.next(1, 81);
        ASSERT_TRUE(r);
        hall.send(0, 84, ser_Seq(ser_Int(0), ser_Str("10001"), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall.next(1, 85);
        ASSERT_TRUE(k);
        TStandinClient q;
        ASSERT_TRUE(q.open(srv.servers().at(0).queryPort));
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        ASSERT_TRUE(port);
        ASSERT_TRUE(game.open(quint16(port->get_Bd().to_Int())));
        game.send(0, 1, ser_Seq(ser_Str("10001"), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = game.next(1, 1);
        ASSERT_TRUE(l && l->get_BdSeq().get_Int(0) == 0);
    }
    // Record ids and black players of a list answer.
    static QStringList ids_Of(const TTENRONETSERMessage &m)
    {
        QStringList out;
        const auto &list = m.get_BdSeq().get_Seq(1);
        for (int i = 0; i < list.count(); ++i)
            out << list.get_Seq(i).get_Str(0) + ':' + list.get_Seq(i).get_Str(3);
        return out;
    }
};

} // namespace standin_gorecords_test

using StandinGoRecords = standin_gorecords_test::TGoRecordsFixture;

// Lists of relayed and broadcast records: all with key 0, searched with another key, nothing past
// page 0; entries of nine items, black's name and level before white's.
TEST_F(StandinGoRecords, ListsBlackBeforeWhite)
{
    game.send(0, 1400, ser_Seq(ser_Int(0), ser_Str(""), ser_Int(7), ser_Int(0)));
    auto m = game.next(1, 1401);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), 7);
    EXPECT_EQ(ids_Of(*m), (QStringList{"v1:Sato", "v2:Lee"}));
    const auto &e = m->get_BdSeq().get_Seq(1).get_Seq(0);
    EXPECT_EQ(e.count(), 9);
    EXPECT_EQ(QStringList({e.get_Str(3), e.get_Str(4), e.get_Str(5), e.get_Str(6)}),
              QStringList({"Sato", "9p", "Kim", "9p"}));

    game.send(0, 1400, ser_Seq(ser_Int(1), ser_Str("league"), ser_Int(7), ser_Int(0)));
    m = game.next(1, 1401);
    ASSERT_TRUE(m);
    EXPECT_EQ(ids_Of(*m), QStringList{"v2:Lee"});

    game.send(0, 1402, ser_Seq(ser_Int(0), ser_Str(""), ser_Int(-102), ser_Int(1)));
    m = game.next(1, 1403);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), -102);
    EXPECT_TRUE(ids_Of(*m).isEmpty());
}

// One record: its SGF text and, for relayed and broadcast games, the diagrams in posting order;
// the contest record answer has two items; an unknown number gets an empty text.
TEST_F(StandinGoRecords, RecordsCarryTheirDiagrams)
{
    game.send(0, 1408, ser_Seq(ser_Int(-102), ser_Str("v1")));
    auto m = game.next(1, 1409);
    ASSERT_TRUE(m);
    const auto &bd = m->get_BdSeq();
    EXPECT_EQ(bd.get_Int(0), -102);
    EXPECT_TRUE(bd.get_Str(1).contains("PB[Sato]"));
    ASSERT_EQ(bd.get_Seq(2).count(), 2);
    EXPECT_EQ(bd.get_Seq(2).get_Seq(0).get_Str(1), "d11");
    EXPECT_EQ(bd.get_Seq(2).get_Seq(1).get_Int(0), 2);

    game.send(0, 1410, ser_Seq(ser_Int(-102), ser_Str("b1")));
    m = game.next(1, 1411);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Seq(2).count(), 1);
    // The text carries the date and the levels its list row shows.
    for (const char *prop : {"DT[2026-03-01]", "PB[Kim]BR[9p]", "PW[Sato]WR[9p]"})
        EXPECT_TRUE(m->get_BdSeq().get_Str(1).contains(QLatin1String(prop))) << prop;

    game.send(0, 1406, ser_Seq(ser_Int(-102), ser_Str("c2")));
    m = game.next(1, 1407);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().count(), 2);
    EXPECT_TRUE(m->get_BdSeq().get_Str(1).contains("RE[W+2.5]"));

    game.send(0, 1404, ser_Seq(ser_Int(12), ser_Str("nope")));
    m = game.next(1, 1405);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Int(0), 12);
    EXPECT_TRUE(m->get_BdSeq().get_Str(1).isEmpty());
    EXPECT_EQ(m->get_BdSeq().get_Seq(2).count(), 0);
}
