// The stand-in's Chinese-chess family: every head's codec, and requests passed on as notices.
#include "CStandinCChs.h"
#include "CStandinClient.h"

#include <gtest/gtest.h>
#include <set>

namespace standincchs_test {

// Every request and notice head once; a well-formed body fits its shape, the broken copy and a
// body cut short do not.
TEST(StandinCChs, EveryHeadHasItsShape)
{
    const struct
    {
        const QList<TStandinCChsHead> &heads;
        size_t count;
    } tables[] = {{standin_CChsRequests(), 108u}, {standin_CChsNotices(), 123u}};
    for (const auto &t : tables) {
        std::set<std::pair<int, int>> seen;
        for (const TStandinCChsHead &h : t.heads) {
            SCOPED_TRACE(h.head);
            EXPECT_TRUE(seen.insert({h.kind, h.head}).second);
            EXPECT_GE(h.head, 20000);
            EXPECT_LE(h.head, 29999);
            const QString shape = QString::fromLatin1(h.shape);
            EXPECT_TRUE(standin_CChsFits(shape, *standin_CChsSample(shape, 0)));
            EXPECT_TRUE(standin_CChsFits(shape, *standin_CChsSample(shape, 3)));
            EXPECT_FALSE(standin_CChsFits(shape, *standin_CChsBroken(shape)));
            auto cut = standin_CChsSample(shape);
            if (cut->get_Type() == SER_TAG_SEQUENCE && shape.startsWith('[')) {
                static_cast<TTENRONETSERSequenceObject &>(*cut).the_value.pop_back();
                EXPECT_FALSE(standin_CChsFits(shape, *cut));
            }
        }
        EXPECT_EQ(seen.size(), t.count);
    }
}

class StandinCChsRoutes : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient hall[3], game[3];
    const QString ids[3] = {"10001", "10002", "10003"};

    void SetUp() override
    {
        QString err;
        ASSERT_TRUE(cfg.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\naccount 10003 Cid pw3\n"
                                             "room cchess 1 3 - open room\n"),
                              &err))
            << err.toStdString();
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"2001", "Chinese chess 1", 1}};
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(enter(i)) << i;
        // A and B play in room 1, C watches.
        for (int i = 0; i < 3; ++i) {
            game[i].send(0, 904, ser_Seq(ser_Int(1), ser_Str("")));
            ASSERT_TRUE(game[i].next(1, 907)) << i;
        }
        for (TStandinClient &g : game)
            g.got.clear();
    }
    // Into the Chinese-chess server: hall login, a key for game kind 1, port query, game login.
    bool enter(int i)
    {
        const QString pwd = QStringLiteral("pw%1").arg(i + 1);
        if (!hall[i].open(srv.hallPort()))
            return false;
        hall[i].send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(ids[i]), ser_Str(pwd)));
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
    QString body_Of(TStandinClient &c, int kind, int head)
    {
        auto m = c.next(kind, head);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
};

TEST_F(StandinCChsRoutes, RequestsReachTheirRecipients)
{
    // The invitation goes to the invitee in the inviter's name.
    game[0].send(0, 20003, ser_Str("10003"));
    EXPECT_EQ(body_Of(game[2], 1, 20004), R"("10001")");
    // The move goes to the other player as it came; the watcher does not get it here.
    game[1].send(0, 20101,
                 ser_Seq(ser_Int(1), ser_Str("10002"), ser_Int(590), ser_Int(0), ser_Int(9), ser_Int(0), ser_Int(8)));
    EXPECT_EQ(body_Of(game[0], 0, 20101), R"([1, "10002", 590, 0, 9, 0, 8])");
    EXPECT_TRUE(game[2].none(0, 20101));
    game[0].send(0, 20108, ser_Int(1));
    EXPECT_EQ(body_Of(game[1], 1, 20108), "1");
    // A watcher has no opponent: its take-back request goes nowhere.
    game[2].send(0, 20102, ser_Int(1));
    EXPECT_TRUE(game[0].none(1, 20102));
    EXPECT_TRUE(game[1].none(1, 20102));
    // A request without a route is taken; the connection stays.
    game[0].send(0, 20241, ser_Int(1));
    game[0].send(0, 20108, ser_Int(1));
    EXPECT_EQ(body_Of(game[1], 1, 20108), "1");
}

TEST_F(StandinCChsRoutes, RequestOfAnotherShapeClosesTheConnection)
{
    game[0].send(0, 20101, ser_Seq(ser_Int(1), ser_Int(590)));
    EXPECT_TRUE(game[0].wait_Closed());
    EXPECT_TRUE(game[1].none(0, 20101));
}

// Notices go to a user by head; heads outside the family's notices are refused.
TEST_F(StandinCChsRoutes, NoticesBySample)
{
    const QString shape = QString::fromLatin1(standin_CChsNoticeShape(1, 20244));
    EXPECT_TRUE(standin_CChsNotify(srv, "10002", 1, 20244, standin_CChsSample(shape)));
    EXPECT_EQ(body_Of(game[1], 1, 20244), "[1, 2]");
    EXPECT_FALSE(standin_CChsNotify(srv, "10002", 0, 20244, standin_CChsSample(shape)));
    EXPECT_FALSE(standin_CChsNotify(srv, "10009", 1, 20244, standin_CChsSample(shape)));
}

// A school room's record goes with its room: a later room of the same number is no school room,
// so a user who enters it gets no lesson snapshot and its board actions are not relayed as one.
TEST_F(StandinCChsRoutes, SchoolRecordGoesWithItsRoom)
{
    game[0].send(0, 20210, ser_Seq(ser_Str("lesson"), ser_Bool(true), ser_Str(""), ser_Int(0), ser_Int(0), ser_Int(0)));
    auto made = game[0].next(1, 20211);
    ASSERT_TRUE(made);
    const int room = made->get_BdSeq().get_Int(0);
    game[1].send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    ASSERT_TRUE(game[1].next(1, 20334));
    // the teacher leaves: his lesson and its room end
    game[0].send(0, 990, ser_Seq(ser_Int(room), ser_Str(ids[0])));
    ASSERT_TRUE(game[1].next(0, 991));

    TStandinRoom plain;
    plain.kind = 1;
    plain.num = room;
    plain.type = 3;
    srv.announce_Room(0, plain);
    for (int i : {0, 2}) {
        game[i].send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(game[i].next(1, 907)) << i;
    }
    EXPECT_TRUE(game[2].none(1, 20334));
    // the former teacher's board action is no lesson's any more
    game[0].send(0, 20300, ser_Int(room));
    EXPECT_TRUE(game[2].none(1, 20301));
}

} // namespace standincchs_test
