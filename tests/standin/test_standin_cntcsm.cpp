// The stand-in's contest-game and club-organised contest requests at the wire: a contest made,
// read back, run, registered for and destroyed, and the error replies a test asks for.
#include "CStandinClient.h"
#include "CStandinCntCsm.h"
#include "CTENROTRANSOBJ_Contests.h"

#include "CKZQXCsmCntClrInfo.h"

#include <gtest/gtest.h>

namespace standin_cntcsm_test {

// Sends contest requests from one logged-in account and checks the answers, both for a contest
// that really goes through its life and for a table of single requests. The fixture opens the hall
// and game links before each test and supplies a valid creation body. The life test carries the id
// from the creation answer through every later step, so its order matters. The table test sends
// each request twice, plainly and then after asking the server for an error, and the last test
// checks that a body of the wrong length ends the link.
class StandinCntCsm : public ::testing::Test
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
        // The key is taken straight from the server object instead of through the hall's 84 and 85
        // exchange, which these tests do not examine.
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
    // A creation body of 21 items for a single-list contest.
    static std::unique_ptr<TTENRONETSERObject> creation()
    {
        // The call gives 17 items and the four add() calls below bring the body to 21; their order
        // is part of the format, so a new item cannot simply be appended.
        auto b = ser_Seq(ser_Str("Cup"), ser_Int(15), ser_Int(0), ser_Int(1), ser_Int(3), ser_Int(10), ser_Int(500),
                         ser_Str("u1"), ser_Bool(true), ser_Int(20), ser_Bool(false), ser_Bool(true), ser_Bool(false),
                         ser_Bool(false), ser_Int(32), ser_Str("note"), ser_Str("stage"));
        b->add(ser_Seq(ser_Int(1800), ser_Int(30), ser_Int(60), ser_Int(3)));
        b->add(ser_Seq());
        b->add(ser_Seq());
        b->add(ser_Seq(ser_Bool(true), ser_Bool(true), ser_Seq()));
        return b;
    }
};

} // namespace standin_cntcsm_test

using namespace standin_cntcsm_test;

// A contest's life: made, read whole, registered for, started, ended and destroyed.
TEST_F(StandinCntCsm, AContestIsMadeRunAndDestroyed)
{
    game.send(0, 3800, creation());
    auto made = game.next(1, 3801);
    ASSERT_TRUE(made);
    ASSERT_EQ(made->get_BdSeq().count(), 22);
    // The answer has the new id at 0 and the maker's name at 1, so the contest's name moves from
    // item 0 of the request to item 2.
    const QString id = made->get_BdSeq().get_Str(0);
    EXPECT_EQ(made->get_BdSeq().get_Str(1), "Ann");
    EXPECT_EQ(made->get_BdSeq().get_Str(2), "Cup");

    // The user list is empty, yet the answer names 10001 and Ann: the sender registers herself.
    game.send(0, 3816, ser_Seq(ser_Str(id), ser_Int(1), ser_Seq()));
    auto rgs = game.next(1, 3817);
    ASSERT_TRUE(rgs);
    EXPECT_EQ(standin_Text(&rgs->get_Bd()), QStringLiteral("[\"%1\", \"10001\", \"Ann\", 1]").arg(id));

    game.send(0, 3803, ser_Seq(ser_Int(0), ser_Str(id)));
    auto st = game.next(1, 3804);
    ASSERT_TRUE(st);
    // A reference into the message held by st, which must stay alive while clr is read.
    const auto &clr = st->get_BdSeq().get_Seq(1);
    ASSERT_EQ(clr.count(), 37);
    // The client's own reader takes it whole.
    auto rec = trs_SERSeqToCsmCntClrInfo(&clr);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->qxcsmct_name, "Cup");
    // The one entry comes from the registration above, which shows that it was stored and not
    // merely answered.
    EXPECT_EQ(rec->qxcsmct_usermap.size(), 1u);
    EXPECT_TRUE(rec->qxcsmct_usermap.contains("10001"));

    game.send(0, 3810, ser_Seq(ser_Str(id), ser_Int(3)));
    auto ope = game.next(1, 3811);
    ASSERT_TRUE(ope);
    EXPECT_EQ(ope->get_BdSeq().get_Int(2), 3);

    game.send(0, 3844, ser_Str(id));
    auto over = game.next(1, 3845);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get_BdSeq().get_Str(1), "10001");

    game.send(0, 3853, ser_Str(id));
    auto gone = game.next(1, 3854);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->get_Bd().to_Str(), id);
    // Reading the destroyed contest must now give the error head 3805 instead of 3804. The first
    // item, 2 here and 0 in the earlier read, comes back in front of the code.
    game.send(0, 3803, ser_Seq(ser_Int(2), ser_Str(id)));
    auto none = game.next(1, 3805);
    ASSERT_TRUE(none);
    EXPECT_EQ(standin_Text(&none->get_Bd()), "[2, 17001]");
}

// Each request answers under its reply head; asked for, under its error head with the code.
TEST_F(StandinCntCsm, RepliesAndErrorRepliesOnDemand)
{
    // One request with its two possible answers. Where reply and error are the same head, as for
    // 3863 or 2020, only the body tells them apart, so errtext is what proves the error.
    struct TRow
    {
        int head;
        // A function and not a ready body, because send() takes the body over and each row needs a
        // fresh one for its second sending.
        std::function<std::unique_ptr<TTENRONETSERObject>()> body;
        int reply, error;
        const char *errtext;
    };
    // The error bodies differ by request: some hold the code alone, others repeat items of the
    // request first. For 3800 the text is [15, 7], where 15 is item 1 of creation() and 7 the code
    // asked for below.
    const TRow rows[] = {
        {3800, [] { return creation(); }, 3801, 3802, "[15, 7]"},
        {3813, [] { return ser_Seq(ser_Str("c"), ser_Seq(ser_Str("u1"))); }, 3814, 3815, "[7]"},
        {3819, [] { return ser_Seq(ser_Str("c"), ser_Int(4), ser_Str("900"), ser_Str("u2")); }, 3820, 3821,
         "[\"c\", 4, 7]"},
        {3822, [] { return ser_Seq(ser_Str("c"), ser_Str("u2"), ser_Int(9)); }, 3823, 3824, "[7]"},
        {3825, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Seq(ser_Int(11))); }, 3826, 3827, "[\"c\", 7]"},
        {3830, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Seq(ser_Seq(ser_Seq(ser_Str("a"))))); }, 3831, 3832,
         "[\"c\", 7]"},
        {3833, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Bool(true), ser_Str("n"), ser_Seq()); }, 3834, 3835,
         "[7]"},
        {3836, [] { return ser_Seq(ser_Str("c"), ser_Str("t")); }, 3837, 3838, "[7]"},
        {3839, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Int(2), ser_Int(3), ser_Int(4)); }, 3840, 3841, "[7]"},
        {3850, [] { return ser_Seq(ser_Str("c"), ser_Str("why")); }, 3851, 3852, "[\"c\", 7]"},
        {3853, [] { return ser_Str("c"); }, 3854, 3855, "[\"c\", 7]"},
        {3860, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Int(2), ser_Seq(ser_Str("u1"))); }, 3861, 3862, "[7]"},
        {3610, [] { return ser_Seq(ser_Str("c"), ser_Str("1,2")); }, 3611, 3612, "[\"c\", 7]"},
        {3613, [] { return ser_Seq(ser_Str("c"), ser_Int(2)); }, 3614, 3615, "[\"c\", 7]"},
        {3863, [] { return ser_Seq(ser_Str("c"), ser_Bool(true)); }, 3864, 3864, "[\"c\", true, 7]"},
        {3865, [] { return ser_Seq(ser_Str("c"), ser_Bool(false)); }, 3866, 3866, "[\"c\", false, 7]"},
        {3857, [] { return ser_Seq(ser_Str("c"), ser_Int(1), ser_Seq(ser_Str("n1"))); }, 3858, 3858,
         "[\"c\", 1, 7, [], [\"n1\"]]"},
        {2020, [] { return ser_Seq(ser_Str("c"), ser_Seq(ser_Int(5))); }, 2021, 2021, "[\"c\", 7]"},
    };
    for (const TRow &r : rows) {
        // All rows share the same checks, so the head is added to a failure message to show which
        // row failed.
        SCOPED_TRACE(r.head);
        game.send(0, r.head, r.body());
        // The plain answer must be taken before the error is asked for; in rows with one shared
        // head it would otherwise be read as the error.
        EXPECT_TRUE(game.next(1, r.reply));
        standin_CntCsmAskErr(srv, r.head, 7);
        game.send(0, r.head, r.body());
        auto e = game.next(1, r.error);
        ASSERT_TRUE(e);
        EXPECT_EQ(standin_Text(&e->get_Bd()), QString::fromUtf8(r.errtext));
    }
    // The server's record of requests joins head and sender, so the first row, sent by 10001,
    // appears as 3800:10001.
    EXPECT_TRUE(standin_CntCsmSeen(srv).contains("3800:10001"));

    // A refused double-score game comes back to the room; an accepted one is quiet.
    game.send(0, 5006, ser_Seq(ser_Int(30), ser_Str("c1"), ser_Bool(true)));
    // The accepted game goes first, so that a 5007 seen later can only belong to the refusal.
    EXPECT_TRUE(game.none(1, 5007));
    game.send(0, 5006, ser_Seq(ser_Int(30), ser_Str("c1"), ser_Bool(false)));
    auto rjt = game.next(1, 5007);
    ASSERT_TRUE(rjt);
    EXPECT_EQ(standin_Text(&rjt->get_Bd()), "[30, \"c1\"]");
}

// A creation body of another length loses the connection, as any malformed request does.
TEST_F(StandinCntCsm, AMalformedRequestLosesTheConnection)
{
    // One item instead of the 21 that creation() builds. The test expects the link to close, not
    // an error answer under 3802.
    game.send(0, 3800, ser_Seq(ser_Str("Cup")));
    EXPECT_TRUE(game.wait_Closed());
}
