// The stand-in's side of the club contest information views at the wire: a seeded contest's
// summary and full record, registrations and injections checked and told, revocation and
// destruction, league readiness, and requests for contests it does not hold passed on.
#include "CStandinClient.h"
#include "CStandinCsmCntViews.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"

#include <gtest/gtest.h>

namespace standin_csmviews_test {

// Seeds a contest straight into the server, then sends requests as the logged-in user 10001 and
// compares each answer as text. The tests are sequences: an accepted registration, injection or
// revocation changes how the next request of its kind is answered, so their steps cannot be
// reordered. Where the wire does not show enough, the server's own record is read as well.
class StandinCsmViews : public ::testing::Test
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
    void seed(const char *id, int32_t kind, bool contacts = false)
    {
        // The full record and the short one must agree on id, type and name, so the second is
        // filled from the first. The 3801 notice is awaited here, which means the contest is known
        // to the user before a test sends anything. A failed ASSERT leaves only this helper, not
        // the calling test.
        TKZQXCsmCntClrInfo r;
        r.qxcsmct_seqid = QLatin1String(id);
        r.qxcsmct_cttype = kind;
        r.qxcsmct_nowstage = 2;
        r.qxcsmct_stgisactive = true;
        r.qxcsmct_gdbrgsstus = 1;
        r.qxcsmct_name = QStringLiteral("Cup");
        r.qxcsmct_pmtjnvnt = true;
        r.qxcsmct_NdRgsAttInfo = contacts;
        r.qxcsmct_gpnmlist = {QStringLiteral("Red"), QStringLiteral("Blue")};
        TKZQXContestInfo b;
        b.qxcnt_seqid = r.qxcsmct_seqid;
        b.qxcnt_type = kind;
        b.qxcnt_name = r.qxcsmct_name;
        standin_CsmViewsSeed(srv, r, b);
        auto made = game.next(1, 3801);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->get_BdSeq().get_Str(0), QLatin1String(id));
    }
    QString answer(int head)
    {
        auto m = game.next(1, head);
        // A missing message becomes the text "none", so the comparison fails and shows it instead
        // of a null pointer being followed.
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("none");
    }
};

} // namespace standin_csmviews_test

using namespace standin_csmviews_test;

TEST_F(StandinCsmViews, TeamContestRegistrationInjectionRevocationAndDestruction)
{
    seed("V1", CSMCT_GDB);
    game.send(0, 3803, ser_Seq(ser_Int(0), ser_Str("V1")));
    auto st = game.next(1, 3804);
    ASSERT_TRUE(st);
    auto rec = trs_SERSeqToCsmCntClrInfo(&st->get_BdSeq().get_Seq(1));
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->qxcsmct_gpnmlist, (QStringList{"Red", "Blue"}));

    // The seeded contest has two groups, Red and Blue, so 3 is refused with 17002 while 2 is
    // accepted: the number counts from 1. Sending the accepted registration again gives 17026.
    game.send(0, 3816, ser_Seq(ser_Str("V1"), ser_Int(3), ser_Seq()));
    EXPECT_EQ(answer(3818), "[\"V1\", 17002]");
    game.send(0, 3816, ser_Seq(ser_Str("V1"), ser_Int(2), ser_Seq()));
    EXPECT_EQ(answer(3817), "[\"V1\", \"10001\", \"Ann\", 2]");
    game.send(0, 3816, ser_Seq(ser_Str("V1"), ser_Int(2), ser_Seq()));
    EXPECT_EQ(answer(3818), "[\"V1\", 17026]");

    // An amount that is no number is refused with 17006 and does not use up the injection, as the
    // next request still succeeds. After that one a further injection gets 17007, whatever its
    // amount.
    game.send(0, 3819, ser_Seq(ser_Str("V1"), ser_Int(0), ser_Str("x"), ser_Str("2")));
    EXPECT_EQ(answer(3821), "[\"V1\", 0, 17006]");
    game.send(0, 3819, ser_Seq(ser_Str("V1"), ser_Int(0), ser_Str("20000"), ser_Str("2")));
    EXPECT_EQ(answer(3820), "[\"V1\", 0, \"10001\", \"Ann\", \"20000\", \"2\"]");
    game.send(0, 3819, ser_Seq(ser_Str("V1"), ser_Int(0), ser_Str("20000"), ser_Str("1")));
    EXPECT_EQ(answer(3821), "[\"V1\", 0, 17007]");
    ASSERT_TRUE(standin_CsmViewsRecord(srv, "V1"));
    // The amount travels as text but is kept as a number, and it is still that of the accepted
    // injection.
    EXPECT_EQ(standin_CsmViewsRecord(srv, "V1")->get_OneIjtInfo("10001")->csmctjvt_count, 20000);

    game.send(0, 3850, ser_Seq(ser_Str("V1"), ser_Str("rain")));
    EXPECT_EQ(answer(3851), "[\"V1\", \"rain\"]");
    // A second revocation is refused with 17004, even with another reason.
    game.send(0, 3850, ser_Seq(ser_Str("V1"), ser_Str("again")));
    EXPECT_EQ(answer(3852), "[\"V1\", 17004]");

    game.send(0, 3853, ser_Str("V1"));
    EXPECT_EQ(answer(3854), "\"V1\"");
    // Destruction removes the record itself, so the lookup that succeeded above now finds nothing.
    EXPECT_FALSE(standin_CsmViewsRecord(srv, "V1"));
    // Gone from the family, the club-contest family answers for it.
    game.send(0, 3803, ser_Seq(ser_Int(2), ser_Str("V1")));
    EXPECT_EQ(answer(3805), "[2, 17001]");
}

TEST_F(StandinCsmViews, LeagueContactsAndReadiness)
{
    seed("L1", CSMCT_PLG, true);
    // This contest was seeded to ask for contact details, so an empty list is refused with 17022;
    // the same request with six entries passes.
    game.send(0, 3816, ser_Seq(ser_Str("L1"), ser_Int(0), ser_Seq()));
    EXPECT_EQ(answer(3818), "[\"L1\", 17022]");
    auto six = ser_Seq();
    for (const char *c : {"N", "P", "I", "L", "1", "A"})
        six->add(ser_Str(c));
    // The list is moved into the message, so six cannot be used after this line.
    game.send(0, 3816, ser_Seq(ser_Str("L1"), ser_Int(0), std::move(six)));
    EXPECT_EQ(answer(3817), "[\"L1\", \"10001\", \"Ann\", 0]");
    // Readiness is answered with 17004 until the games are started; the same request after
    // standin_CsmViewsStartGames gives 0.
    game.send(0, 3863, ser_Seq(ser_Str("L1"), ser_Bool(true)));
    EXPECT_EQ(answer(3864), "[\"L1\", true, 17004]");
    ASSERT_TRUE(standin_CsmViewsStartGames(srv, "L1"));
    EXPECT_EQ(answer(3811), "[\"L1\", 1, 3, 1, true, \"\"]");
    game.send(0, 3863, ser_Seq(ser_Str("L1"), ser_Bool(true)));
    EXPECT_EQ(answer(3864), "[\"L1\", true, 0]");
    // An entry is the message id and the user, joined by a colon; 3816 was the first request this
    // test sent.
    EXPECT_EQ(standin_CsmViewsSeen(srv).first(), "3816:10001");
}
