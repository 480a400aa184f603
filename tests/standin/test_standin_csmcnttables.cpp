// The stand-in's club contest pairing tables at the wire: a record handed in reaches the user,
// and arrangements for it are checked against its registrants.
#include "CStandinClient.h"
#include "CStandinCsmCntTables.h"

#include "CKZQXCsmCntClrInfo.h"

#include <gtest/gtest.h>

namespace standin_csmcnttables_test {

// Logs account 10001 in on a game connection, puts a contest record into the server from the
// test's side, and then sends arrangements for it as that user. The server's answers depend on the
// record put first: its registrants decide whether an arrangement is refused or accepted, and a
// contest id without a record gets a plain echo.
class StandinCsmCntTables : public ::testing::Test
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
        ASSERT_TRUE(hall.next(1, 81));
        // The key is taken straight from the server object, so this login needs no key request on
        // the hall connection.
        const QString key = srv.issue_GameKey("10001", 0);
        TStandinClient q;
        ASSERT_TRUE(q.open(srv.servers().at(0).queryPort));
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        ASSERT_TRUE(port);
        ASSERT_TRUE(game.open(quint16(port->get_Bd().to_Int())));
        game.send(0, 1, ser_Seq(ser_Str("10001"), ser_Str(key), ser_Bool(true)));
        auto l = game.next(1, 1);
        ASSERT_TRUE(l && l->get_BdSeq().get_Int(0) == 0);
    }
    // Each package becomes a sequence inside a sequence of its own: {{"a", "x"}, {}} turns into
    // [[["a", "x"]], [[]]].
    static std::unique_ptr<TTENRONETSERObject> rows(const QList<QStringList> &pkgs)
    {
        auto out = ser_Seq();
        for (const QStringList &p : pkgs) {
            auto s = ser_Seq();
            for (const QString &id : p)
                s->add(ser_Str(id));
            out->add(ser_Seq(std::move(s)));
        }
        return out;
    }
};

TEST_F(StandinCsmCntTables, ArrangementsCheckedAgainstTheRegistrants)
{
    TKZQXCsmCntClrInfo rec;
    rec.qxcsmct_seqid = "CSM~0~5";
    rec.qxcsmct_cttype = CSMCT_PDB;
    rec.qxcsmct_nowstage = 3;
    for (const char *id : {"a", "b", "c"}) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = id;
        u.csmctuser_nick = QStringLiteral("n-") + id;
        u.csmctuser_appwhich = "1";
        rec.add_OneRgsUsInfo(&u, false);
    }
    ASSERT_TRUE(standin_CsmCntTablesPut(srv, "10001", rec));
    // Only 10001 is logged in here; for 10009 the put reports false.
    EXPECT_FALSE(standin_CsmCntTablesPut(srv, "10009", rec));
    auto got = game.next(1, 3804);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->get_BdSeq().get_Int(0), 0);

    // The registrants are a, b and c, so x makes the server refuse the arrangement with 17002. The
    // next one differs only in having c in that place, which shows that the empty seat beside b
    // and the empty packages are no reason to refuse.
    game.send(0, 3830, ser_Seq(ser_Str("CSM~0~5"), ser_Int(1), rows({{"a", "x"}, {"b", ""}, {}, {}})));
    auto refused = game.next(1, 3832);
    ASSERT_TRUE(refused);
    EXPECT_EQ(standin_Text(&refused->get_Bd()), "[\"CSM~0~5\", 17002]");

    game.send(0, 3830, ser_Seq(ser_Str("CSM~0~5"), ser_Int(1), rows({{"a", "c"}, {"b", ""}, {}, {}})));
    auto ok = game.next(1, 3831);
    ASSERT_TRUE(ok);
    // Four packages were sent, but the two empty ones yield no board: a-c and b with an empty seat
    // remain.
    EXPECT_EQ(ok->get_BdSeq().get_Seq(2).count(), 2); // two boards of group A
    EXPECT_EQ(standin_CsmCntTablesArranged(srv, "CSM~0~5").size(), 2);

    // Another contest: the family's echo.
    game.send(0, 3830, ser_Seq(ser_Str("other"), ser_Int(1), rows({{"z"}})));
    auto echo = game.next(1, 3831);
    ASSERT_TRUE(echo);
    // The package with z is not turned into a board, as no record was put for this contest.
    EXPECT_EQ(echo->get_BdSeq().get_Seq(2).count(), 0);
}

} // namespace standin_csmcnttables_test
