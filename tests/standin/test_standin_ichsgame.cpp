// Chess games in the stand-in: challenge to room, consultation, colours, moves checked on its own
// board with the echo to the mover, a draw exchange and the end of the game.
#include "CStandinClient.h"
#include "CStandinIChsCntGame.h"

#include <gtest/gtest.h>

namespace standinichsgame_test {

class StandinIChsGame : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinClient ha, ga, hb, gb;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        // The chess family is served wherever the client sends it; the test user enters the first server.
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
        ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
    }
    // Ann challenges Bob, Bob accepts, Ann names a friendly game: the room number.
    int arrange()
    {
        ga.send(0, 30003, ser_Str("10002"));
        auto ap = gb.next(1, 30004);
        EXPECT_TRUE(ap && ap->get_Bd().to_Str() == "10001");
        gb.send(0, 30005, ser_Seq(ser_Int(0), ser_Str("10001")));
        auto an = ga.next(1, 30006);
        EXPECT_TRUE(an && an->get_BdSeq().get_Int(0) == 0);
        ga.send(0, 30008, ser_Seq(ser_Int(2), ser_Str("10002")));
        auto ra = ga.next(1, 30007), rb = gb.next(1, 30007);
        EXPECT_TRUE(ra && rb);
        if (!ra || !rb)
            return -1;
        EXPECT_EQ(rb->get_BdSeq().get_Str(2), "10001");
        return ra->get_BdSeq().get_Int(0);
    }
    static std::unique_ptr<TTENRONETSERObject> move(int room, const char *uid, int sx, int sy, int dx, int dy)
    {
        return ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(300), ser_Int(sx), ser_Int(sy), ser_Int(dx), ser_Int(dy),
                       ser_Int(-1));
    }
};

TEST_F(StandinIChsGame, ChallengeConsultColoursMovesAndDraw)
{
    const int room = arrange();
    ASSERT_GE(room, 0);
    ga.send(0, 30051,
            ser_Seq(ser_Int(room), ser_Seq(ser_Int(600), ser_Int(5), ser_Int(0)),
                    ser_Seq(ser_Int(2), ser_Int(3), ser_Int(1))));
    auto pr = gb.next(0, 30052);
    ASSERT_TRUE(pr);
    EXPECT_EQ(pr->get_BdSeq().get_Seq(2).get_Int(2), 1);
    gb.send(1, 30053, ser_Seq(ser_Int(0), ser_Int(room)));
    ASSERT_TRUE(ga.next(1, 30053));
    ga.send(0, 30056, ser_Seq(ser_Int(room), ser_Str("10001")));
    auto col = gb.next(0, 30057);
    ASSERT_TRUE(col);
    EXPECT_EQ(col->get_BdSeq().get_Str(1), "10001");

    // White's e2-e4: to both, the mover's copy being the echo.
    ga.send(0, 30101, move(room, "10001", 4, 6, 4, 4));
    EXPECT_TRUE(ga.next(0, 30101));
    EXPECT_TRUE(gb.next(0, 30101));
    // Bob may not move white's pieces, nor make an impossible move.
    gb.send(0, 30101, move(room, "10002", 3, 6, 3, 4));
    gb.send(0, 30101, move(room, "10002", 4, 1, 4, 5));
    EXPECT_TRUE(ga.none(0, 30101));
    gb.send(0, 30101, move(room, "10002", 4, 1, 4, 3));
    EXPECT_TRUE(ga.next(0, 30101));

    // An answer without a question goes nowhere; an offer accepted ends the game as a draw.
    ga.send(0, 30109, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(gb.none(1, 30109));
    gb.send(0, 30108, ser_Int(room));
    ASSERT_TRUE(ga.next(1, 30108));
    ga.send(0, 30109, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(gb.next(1, 30109));
    auto over = gb.next(1, 30116);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get_BdSeq().get_Str(2), "ST");
    EXPECT_TRUE(ga.next(1, 30116));
}

struct TClaimCase
{
    int head;
    bool byWhite;
    const char *code;
};

// Claims and resignation by who sends them.
TEST_F(StandinIChsGame, ClaimsBecomeResults)
{
    const TClaimCase cases[] = {{30106, true, "WL-"}, {30106, false, "WL+"}, {30112, true, "WT-"},
                                {30114, true, "WM+"}, {30114, false, "WM-"}, {30130, false, "SEQ"},
                                {30118, true, "WR-"}};
    for (const TClaimCase &c : cases) {
        const int room = arrange();
        ASSERT_GE(room, 0);
        ga.send(0, 30056, ser_Seq(ser_Int(room), ser_Str("10001")));
        ASSERT_TRUE(gb.next(0, 30057));
        (c.byWhite ? ga : gb).send(0, c.head, ser_Int(room));
        auto over = ga.next(1, 30116);
        ASSERT_TRUE(over) << c.head;
        EXPECT_EQ(over->get_BdSeq().get_Str(2), c.code) << c.head;
        ASSERT_TRUE(gb.next(1, 30116));
        // Only once.
        (c.byWhite ? ga : gb).send(0, c.head, ser_Int(room));
        EXPECT_TRUE(ga.none(1, 30116));
    }
}

// A manager's verdict ends the game as any other end does: the owner, and he alone, may then
// lead its review, told after the verdict itself.
TEST_F(StandinIChsGame, VerdictLetsTheOwnerReview)
{
    srv.cfg.accounts.append(TStandinAccount{"10010", "Mia", "pw10", "U10001", 0, 8});
    TStandinClient hm, gm;
    ASSERT_TRUE(standin_EnterGame(srv, hm, gm, "10010", "pw10"));
    const int room = arrange();
    ASSERT_GE(room, 0);
    ga.send(0, 30056, ser_Seq(ser_Int(room), ser_Str("10001")));
    ASSERT_TRUE(gb.next(0, 30057));
    gm.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    ASSERT_TRUE(gm.next(1, 907));
    gm.send(0, 2006, ser_Seq(ser_Int(room), ser_Int(2)));
    ASSERT_TRUE(ga.next(1, 2007));
    auto may = ga.next(0, 30240);
    ASSERT_TRUE(may);
    EXPECT_EQ(may->get_Bd().to_Int(), room);
    EXPECT_TRUE(gb.none(0, 30240));
}

// A contest game ends on a contest manager's judgement (0/5010 [room, verdict]), told to both
// players with the winner by user (white is user 1 here); a player's judgement is nobody's.
TEST_F(StandinIChsGame, ContestJudgementEndsTheContestGame)
{
    srv.cfg.accounts.append(TStandinAccount{"10011", "Jo", "pw11", "U10001", 0, 9});
    TStandinClient hj, gj;
    ASSERT_TRUE(standin_EnterGame(srv, hj, gj, "10011", "pw11"));
    const struct
    {
        int verdict, winner;
        const char *code;
    } cases[] = {{1, 1, "WJ+"}, {2, 2, "WJ-"}, {3, 3, "SJT"}};
    int room = 510;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.verdict);
        ASSERT_TRUE(standin_IChsCntPair(srv, 0, ++room, "10001", "10002", 0));
        ASSERT_TRUE(standin_IChsCntStart(srv, 0, room, true, 300, 10));
        ga.send(0, 5010, ser_Seq(ser_Int(room), ser_Int(c.verdict)));
        EXPECT_TRUE(gb.none(1, 32012));
        gj.send(0, 5010, ser_Seq(ser_Int(room), ser_Int(c.verdict)));
        for (TStandinClient *cl : {&ga, &gb}) {
            auto over = cl->next(1, 32012);
            ASSERT_TRUE(over);
            EXPECT_EQ(standin_Text(&over->get_Bd()),
                      QStringLiteral(R"([%1, %2, "%3"])").arg(room).arg(c.winner).arg(c.code));
        }
        TStandinIChsCntState st;
        ASSERT_TRUE(standin_IChsCntState(0, room, st));
        EXPECT_FALSE(st.running);
    }
}

// A player who leaves his running game has fled and lost at once; one whose line broke is waited
// for, and loses on time only when the other tells that the wait ran out. Ann (10001) plays white.
TEST_F(StandinIChsGame, RunawayAndAbsentPlayersLose)
{
    struct TCase
    {
        const char *who;
        bool drop;
        int head;
        const char *code; // the result, or the loser named
    };
    // The player whose line breaks is the last case: he is not logged in again.
    for (const TCase &c : {TCase{"10001", false, 30116, "WE-"}, TCase{"10002", false, 30116, "WE+"},
                           TCase{"10002", true, 1204, "10002"}}) {
        const int room = arrange();
        ASSERT_GE(room, 0);
        ga.send(0, 30056, ser_Seq(ser_Int(room), ser_Str("10001")));
        ASSERT_TRUE(gb.next(0, 30057));
        const bool ann = QLatin1String(c.who) == QLatin1String("10001");
        TStandinClient &stays = ann ? gb : ga;
        if (c.drop) {
            srv.drop_User(c.who);
            ASSERT_TRUE(stays.next(0, 1200)) << c.who;
            EXPECT_TRUE(stays.none(0, 1204)) << "the game waits for him";
            stays.send(0, 1203, ser_Int(room));
        } else {
            (ann ? ga : gb).send(0, 990, ser_Seq(ser_Int(room), ser_Str(c.who)));
        }
        auto over = stays.next(c.drop ? 0 : 1, c.head);
        ASSERT_TRUE(over) << c.who << c.drop;
        EXPECT_EQ(over->get_BdSeq().get_Str(c.drop ? 1 : 2), c.code) << c.who << c.drop;
        // Over once: neither a second wait nor a move changes it.
        stays.send(0, 1203, ser_Int(room));
        EXPECT_TRUE(stays.none(0, 1204));
        stays.send(0, 30101, ann ? move(room, "10002", 4, 1, 4, 3) : move(room, "10001", 4, 6, 4, 4));
        EXPECT_TRUE(stays.none(0, 30101));
    }
}

} // namespace standinichsgame_test
