// Draughts games in the stand-in: application to room, consultation, first player and start,
// moves relayed to the room with the echo to the mover, take-back and draw exchanges, the end of
// the game on claims, and a watcher's snapshot of the room.
#include "CStandinClient.h"
#include "CStandinPDGame.h"

#include <gtest/gtest.h>

namespace standinpdgame_test {

class StandinPDGame : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = [] {
        TStandinConfig c;
        QString err;
        c.parse(QStringLiteral("account 10001 Ann pw1\naccount 10002 Bob pw2\naccount 10003 Cid pw3\n"), &err);
        return c;
    }();
    TStandinClient ha, ga, hb, gb, hc, gc;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
        ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
    }
    static std::unique_ptr<TTENRONETSERObject> consult(int room, int colour)
    {
        return ser_Seq(ser_Int(room), ser_Int(2), ser_Int(2), ser_Int(colour), ser_Int(1), ser_Int(19), ser_Int(0),
                       ser_Int(0), ser_Bool(true), ser_Bool(false), ser_Int(600), ser_Int(5), ser_Int(0), ser_Int(0));
    }
    // Ann applies to Bob, Bob accepts, Ann names a friendly game: the room number.
    int arrange()
    {
        ga.send(0, 40001, ser_Str("10002"));
        auto ap = gb.next(1, 40002);
        EXPECT_TRUE(ap && ap->get_Bd().to_Str() == "10001");
        gb.send(0, 40003, ser_Seq(ser_Int(0), ser_Str("10001")));
        auto an = ga.next(1, 40004);
        EXPECT_TRUE(an && an->get_BdSeq().get_Int(0) == 0 && an->get_BdSeq().get_Str(1) == "10002");
        ga.send(0, 40005, ser_Seq(ser_Int(2), ser_Str("10002")));
        auto ra = ga.next(1, 40006), rb = gb.next(1, 40006);
        EXPECT_TRUE(ra && rb);
        if (!ra || !rb)
            return -1;
        EXPECT_EQ(rb->get_BdSeq().get_Str(2), "10001");
        EXPECT_EQ(rb->get_BdSeq().get_Str(3), "10002");
        return ra->get_BdSeq().get_Int(0);
    }
    // Ann proposes, Bob counter-proposes, Ann agrees and names Bob first: both hear the start.
    int started()
    {
        const int room = arrange();
        ga.send(0, 40010, consult(room, 1));
        auto pr = gb.next(1, 40011);
        EXPECT_TRUE(pr && pr->get_BdSeq().get_Int(3) == 1);
        gb.send(0, 40010, consult(room, 2));
        EXPECT_TRUE(ga.next(1, 40011));
        ga.send(0, 40012, ser_Seq(ser_Int(0), ser_Int(room)));
        EXPECT_TRUE(gb.next(1, 40013));
        ga.send(0, 40015, ser_Seq(ser_Int(room), ser_Str("10002")));
        auto sa = ga.next(1, 40016), sb = gb.next(1, 40016);
        EXPECT_TRUE(sa && sb);
        if (sb) {
            EXPECT_EQ(sb->get_BdSeq().get_Str(1), "10002");
            EXPECT_EQ(sb->get_BdSeq().get_Str(2), "10001");
            EXPECT_EQ(sb->get_BdSeq().get_Seq(3).get_Int(3), 2);
        }
        return room;
    }
    static std::unique_ptr<TTENRONETSERObject> move(int room, const char *uid, const char *pdn)
    {
        return ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(590), ser_Str(pdn));
    }
};

TEST_F(StandinPDGame, ApplicationConsultStartMovesTakeBackAndDraw)
{
    const int room = started();
    ASSERT_GE(room, 0);
    // Bob moves first: to both, the mover's copy being the echo; Ann may not move out of turn.
    ga.send(0, 40020, move(room, "10001", "19-23"));
    EXPECT_TRUE(gb.none(1, 40021));
    gb.send(0, 40020, move(room, "10002", "32-28"));
    auto mb = gb.next(1, 40021), ma = ga.next(1, 40021);
    ASSERT_TRUE(ma && mb);
    EXPECT_EQ(ma->get_BdSeq().get_Str(3), "32-28");
    EXPECT_EQ(ma->get_BdSeq().get_Str(1), "10002");
    ga.send(0, 40020, move(room, "10001", "19-23"));
    ASSERT_TRUE(gb.next(1, 40021));

    // A watcher comes in during the game and sees it.
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10003", "pw3"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto snap = gc.next(1, 40102);
    ASSERT_TRUE(snap);
    const auto &s = snap->get_BdSeq();
    EXPECT_EQ(s.get_Int(1), 3);
    EXPECT_EQ(s.get_Str(2), "10001");
    EXPECT_FALSE(s.get_Bool(9));
    EXPECT_EQ(s.get_Seq(16).count(), 2);
    EXPECT_EQ(s.get_Seq(16).get_Str(1), "19-23");

    // A take-back agreed removes two half-moves; the watcher hears both sides.
    gb.send(0, 40025, ser_Int(room));
    auto ra = ga.next(1, 40026);
    ASSERT_TRUE(ra);
    EXPECT_EQ(ra->get_BdSeq().get_Str(1), "10002");
    EXPECT_TRUE(gc.next(1, 40026));
    ga.send(0, 40027, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(gb.next(1, 40028));
    EXPECT_TRUE(gc.next(1, 40028));
    TStandinPDGameView v;
    ASSERT_TRUE(standin_PDGame(0, room, v));
    EXPECT_TRUE(v.moves.isEmpty());

    // An answer without a question goes nowhere; a refused offer leaves the game running; an
    // accepted one ends it as a draw, and the answerer hears his own answer.
    gb.send(0, 40032, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(ga.none(1, 40033));
    ga.send(0, 40030, ser_Int(room));
    ASSERT_TRUE(gb.next(1, 40031));
    gb.send(0, 40032, ser_Seq(ser_Int(room), ser_Bool(false)));
    EXPECT_TRUE(ga.next(1, 40033));
    EXPECT_TRUE(gb.next(1, 40033));
    ASSERT_TRUE(standin_PDGame(0, room, v));
    EXPECT_TRUE(v.running);
    ga.send(0, 40030, ser_Int(room));
    ASSERT_TRUE(gb.next(1, 40031));
    gb.send(0, 40032, ser_Seq(ser_Int(room), ser_Bool(true)));
    auto over = ga.next(1, 40045);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get_BdSeq().get_Str(2), "ST");
    EXPECT_TRUE(gc.next(1, 40045));

    // After the end a new watcher sees the finished room with its result.
    gc.send(0, 990, ser_Seq(ser_Int(room), ser_Str("10003")));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto fin = gc.next(1, 40102);
    ASSERT_TRUE(fin);
    EXPECT_EQ(fin->get_BdSeq().get_Int(1), 4);
    EXPECT_EQ(fin->get_BdSeq().get_Str(13), "ST");
}

struct TClaimCase
{
    int head;
    bool byFirst;
    const char *code;
};

// Claims and resignation by who sends them; "+" when the first player (white) won.
TEST_F(StandinPDGame, ClaimsBecomeResults)
{
    const TClaimCase cases[] = {{40040, true, "WL-"}, {40040, false, "WL+"}, {40041, false, "WT+"},
                                {40042, true, "WM+"}, {40042, false, "WM-"}, {40043, true, "WM-"},
                                {40044, false, "SEQ"}};
    for (const TClaimCase &c : cases) {
        const int room = started();
        ASSERT_GE(room, 0);
        // Bob (10002) plays first.
        (c.byFirst ? gb : ga).send(0, c.head, ser_Int(room));
        auto over = ga.next(1, 40045);
        ASSERT_TRUE(over) << c.head;
        EXPECT_EQ(over->get_BdSeq().get_Str(2), c.code) << c.head;
        ASSERT_TRUE(gb.next(1, 40045));
        // Only once.
        (c.byFirst ? gb : ga).send(0, c.head, ser_Int(room));
        EXPECT_TRUE(ga.none(1, 40045));
    }
}

// A player who leaves his running game, by his exit or sent out by a manager, has run away and
// lost at once; one whose line broke is waited for, and loses the same way only when the other
// tells that the wait ran out. Bob (10002) plays white.
TEST_F(StandinPDGame, RunawayAndAbsentPlayersLose)
{
    struct TCase
    {
        const char *who;
        bool drop;
        const char *code;
    };
    // The player whose line breaks is the last case: he is not logged in again.
    for (const TCase &c : {TCase{"10001", false, "WE+"}, TCase{"10002", false, "WE-"}, TCase{"10002", true, "WE-"}}) {
        const int room = started();
        ASSERT_GE(room, 0);
        const bool ann = QLatin1String(c.who) == QLatin1String("10001");
        TStandinClient &stays = ann ? gb : ga;
        if (c.drop) {
            srv.drop_User(c.who);
            ASSERT_TRUE(stays.next(0, 1200)) << c.who;
            EXPECT_TRUE(stays.none(1, 40045)) << c.who;
            TStandinPDGameView v;
            ASSERT_TRUE(standin_PDGame(0, room, v));
            EXPECT_TRUE(v.running);
            stays.send(0, 1203, ser_Int(room));
        } else {
            (ann ? ga : gb).send(0, 990, ser_Seq(ser_Int(room), ser_Str(c.who)));
        }
        auto over = stays.next(1, 40045);
        ASSERT_TRUE(over) << c.who << c.drop;
        EXPECT_EQ(over->get_BdSeq().get_Str(2), c.code) << c.who << c.drop;
        TStandinPDGameView v;
        ASSERT_TRUE(standin_PDGame(0, room, v));
        EXPECT_FALSE(v.running);
    }
}

// A room waiting for its game shows as waiting; a malformed proposal costs the sender its line.
TEST_F(StandinPDGame, WaitingRoomAndMalformedProposal)
{
    const int room = arrange();
    ASSERT_GE(room, 0);
    ASSERT_TRUE(standin_EnterGame(srv, hc, gc, "10003", "pw3"));
    gc.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto snap = gc.next(1, 40102);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->get_BdSeq().get_Int(1), -1);
    EXPECT_EQ(snap->get_BdSeq().get_Seq(14).count(), 14);
    ga.send(0, 40010, ser_Seq(ser_Int(room), ser_Int(2)));
    EXPECT_TRUE(gb.none(1, 40011));
}

} // namespace standinpdgame_test
