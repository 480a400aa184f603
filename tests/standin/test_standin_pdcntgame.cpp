// Draughts contest games in the stand-in: the announcement to players and watcher, the guess
// after the count-down, the start with the first mover, moves relayed to the room, draw offers,
// and every claim turned into the end of the game with its winner code.
#include "CStandinClient.h"
#include "CStandinPDCntGame.h"

#include <gtest/gtest.h>

namespace standinpdcnt_test {

// A user logged in to the draughts game server (the hall gives a key for game kind 3).
bool enter_Draughts(TStandinServer &srv, TStandinClient &hall, TStandinClient &g, const QString &uid,
                    const QString &pwd)
{
    if (!hall.open(srv.hallPort()))
        return false;
    hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
    auto r = hall.next(1, 81);
    if (!r)
        return false;
    hall.send(0, 84, ser_Seq(ser_Int(3), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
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
    return l && l->get_BdSeq().get_Int(0) == 0 && g.next(1, 115);
}

class StandinPDCnt : public ::testing::Test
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
        o.servers = {TStandinGameSrv{"1001", "Draughts 1", 3}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        ASSERT_TRUE(enter_Draughts(srv, ha, ga, "10001", "pw1"));
        ASSERT_TRUE(enter_Draughts(srv, hb, gb, "10002", "pw2"));
        ASSERT_TRUE(enter_Draughts(srv, hc, gc, "10003", "pw3"));
    }
    // A started game in that room: Bob guesses "first" and moves first.
    void started(int room)
    {
        ASSERT_TRUE(standin_PDCntGameStart(srv, room, "10001", "10002", {"10003"}, 0, 300, 2));
        for (TStandinClient *c : {&ga, &gb, &gc}) {
            auto a = c->next(1, 5005);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->get_BdSeq().get_Int(0), room);
            EXPECT_EQ(a->get_BdSeq().get_Str(3), "10001");
            EXPECT_EQ(a->get_BdSeq().get_Bool(13), c != &gc) << "the players are asked";
        }
        ASSERT_TRUE(ga.next(1, 5002) && gb.next(1, 5002));
        EXPECT_TRUE(gc.none(1, 5002)) << "the watcher guesses nothing";
        ga.send(0, 5003, ser_Seq(ser_Int(room), ser_Bool(false), ser_Bool(true)));
        EXPECT_TRUE(ga.none(1, 5004)) << "both answers are awaited";
        gb.send(0, 5003, ser_Seq(ser_Int(room), ser_Bool(true), ser_Bool(true)));
        for (TStandinClient *c : {&ga, &gb, &gc}) {
            auto s = c->next(1, 5004);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->get_BdSeq().get_Str(2), "10002");
            EXPECT_EQ(s->get_BdSeq().get_Int(4), 300);
        }
    }
    static std::unique_ptr<TTENRONETSERObject> move(int room, const char *uid, const char *pdn)
    {
        return ser_Seq(ser_Int(room), ser_Str(uid), ser_Int(290), ser_Str(pdn));
    }
};

TEST_F(StandinPDCnt, AnnouncementGuessStartMovesAndDraw)
{
    ASSERT_NO_FATAL_FAILURE(started(951));
    ga.send(0, 42001, move(951, "10001", "19-23"));
    EXPECT_TRUE(gc.none(1, 42002)) << "out of turn";
    gb.send(0, 42001, move(951, "10002", "32-28"));
    for (TStandinClient *c : {&ga, &gb, &gc}) {
        auto m = c->next(1, 42002);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->get_BdSeq().get_Str(3), "32-28");
    }
    // A draw offer reaches the others; the agreed answer ends the game as a draw.
    ga.send(0, 42003, ser_Int(951));
    ASSERT_TRUE(gb.next(1, 42004) && gc.next(1, 42004));
    EXPECT_TRUE(ga.none(1, 42004));
    gb.send(0, 42005, ser_Seq(ser_Int(951), ser_Bool(true)));
    ASSERT_TRUE(ga.next(1, 42006));
    auto over = gc.next(1, 42012);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get_BdSeq().get_Int(1), 3);
    TStandinPDCntView v;
    ASSERT_TRUE(standin_PDCntGame(951, v));
    EXPECT_EQ(v.first, "10002");
    EXPECT_EQ(v.moves, QStringList{"32-28"});
    EXPECT_FALSE(v.running);
}

// Each claim by Ann (user 1, second mover) ends the game: the winner code and the result. So does
// a judgement (0/5010 [room, verdict]) of Cid, made a contest manager: 1 white (Bob, the first
// mover) wins, 2 black wins, 3 drawn.
TEST_F(StandinPDCnt, ClaimsAndJudgementsEndTheGame)
{
    for (TStandinAccount &a : srv.cfg.accounts)
        if (a.id == "10003")
            a.role = 9;
    const struct
    {
        int head, winner;
        const char *code;
        int verdict = 0;
    } cases[] = {{42007, 2, "WT+"}, {42008, 2, "WL+"},   {42009, 2, "WM+"},   {42010, 1, "WM-"},
                 {42011, 3, "SEQ"}, {5010, 2, "WJ+", 1}, {5010, 1, "WJ-", 2}, {5010, 3, "SJT", 3}};
    int room = 960;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.head);
        ASSERT_NO_FATAL_FAILURE(started(++room));
        if (c.head == 5010) {
            // A player's judgement is nobody's.
            ga.send(0, 5010, ser_Seq(ser_Int(room), ser_Int(c.verdict)));
            EXPECT_TRUE(gc.none(1, 42012));
            gc.send(0, 5010, ser_Seq(ser_Int(room), ser_Int(c.verdict)));
        } else
            ga.send(0, c.head, ser_Int(room));
        for (TStandinClient *cl : {&ga, &gb, &gc}) {
            auto over = cl->next(1, 42012);
            ASSERT_TRUE(over);
            EXPECT_EQ(over->get_BdSeq().get_Int(0), room);
            EXPECT_EQ(over->get_BdSeq().get_Int(1), c.winner);
            EXPECT_EQ(over->get_BdSeq().get_Str(2), c.code);
        }
        // A second claim after the end changes nothing.
        gb.send(0, 42008, ser_Int(room));
        EXPECT_TRUE(ga.none(1, 42012));
    }
}

} // namespace standinpdcnt_test
