// The stand-in's Chinese-chess contest games: the pairing announced to players and watcher, the
// guess asked of the players, the start, moves checked on its own board and relayed to everybody
// (the mover's echo included), draw offers relayed, and the end of a resignation for all.
#include "CStandinCChs.h"
#include "CStandinClient.h"

#include <gtest/gtest.h>

namespace standincchscntgm_test {

class StandinCChsCntGm : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient hall[3], game[3];
    const QString ids[3] = {"10001", "10002", "10003"};
    static constexpr int RM = 300;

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
    bool enter(int i) { return enter(hall[i], game[i], ids[i], QStringLiteral("pw%1").arg(i + 1)); }
    bool enter(TStandinClient &h, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        if (!h.open(srv.hallPort()))
            return false;
        h.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
        auto r = h.next(1, 81);
        if (!r)
            return false;
        h.send(0, 84, ser_Seq(ser_Int(1), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = h.next(1, 85);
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
    QString body_Of(TStandinClient &c, int kind, int head)
    {
        auto m = c.next(kind, head);
        return m ? standin_Text(&m->get_Bd()) : QStringLiteral("(none)");
    }
    void move(int who, int fx, int fy, int tx, int ty)
    {
        game[who].send(
            0, 22001,
            ser_Seq(ser_Int(RM), ser_Str(ids[who]), ser_Int(590), ser_Int(fx), ser_Int(fy), ser_Int(tx), ser_Int(ty)));
    }
};

TEST_F(StandinCChsCntGm, AnnouncedStartedRelayedAndResigned)
{
    ASSERT_TRUE(standin_CChsCntAnnounce(srv, 0, RM, "10001", "10002", {"10003"}, 5));
    for (int i = 0; i < 3; ++i) {
        auto m = game[i].next(1, 5005);
        ASSERT_TRUE(m) << i;
        EXPECT_EQ(m->get_BdSeq().get_Int(0), RM);
        EXPECT_EQ(m->get_BdSeq().get_Str(3), "10001");
        EXPECT_EQ(m->get_BdSeq().get_Str(4), "Ann");
        EXPECT_EQ(m->get_BdSeq().get_Int(11), 5);
    }
    EXPECT_EQ(body_Of(game[0], 1, 5002), QStringLiteral("[%1, false]").arg(RM));
    EXPECT_EQ(body_Of(game[1], 1, 5002), QStringLiteral("[%1, false]").arg(RM));
    // Moves before the start are not taken.
    move(0, 0, 9, 0, 8);
    ASSERT_TRUE(standin_CChsCntBegin(srv, 0, RM, "10001", 600, 10));
    EXPECT_FALSE(standin_CChsCntBegin(srv, 0, RM, "10001", 600, 10));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(body_Of(game[i], 1, 5004),
                  QStringLiteral(R"([%1, "CC~1~1~300~1", "10001", false, 600, 10, 0, 0])").arg(RM))
            << i;
    // Off turn, then illegal, then legal: only the legal one reaches everybody.
    move(1, 0, 0, 0, 1);
    move(0, 1, 9, 1, 5);
    move(0, 0, 9, 0, 8);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(body_Of(game[i], 1, 22002), QStringLiteral(R"([%1, "10001", 590, 0, 9, 0, 8])").arg(RM)) << i;
    // A draw offer goes to the others.
    game[1].send(0, 22003, ser_Int(RM));
    EXPECT_EQ(body_Of(game[0], 1, 22004), QStringLiteral(R"([%1, "10002"])").arg(RM));
    EXPECT_EQ(body_Of(game[2], 1, 22004), QStringLiteral(R"([%1, "10002"])").arg(RM));
    game[0].send(0, 22005, ser_Seq(ser_Int(RM), ser_Bool(false)));
    EXPECT_EQ(body_Of(game[1], 1, 22006), QStringLiteral(R"([%1, "10001", false])").arg(RM));
    // Black resigns: red (user 1) wins for everybody, once.
    game[1].send(0, 22008, ser_Int(RM));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(body_Of(game[i], 1, 22012), QStringLiteral(R"([%1, 1, "RL+"])").arg(RM)) << i;
    game[0].send(0, 22008, ser_Int(RM));
    EXPECT_TRUE(game[1].none(1, 22012));
}

// The contest manager's judgement (0/5010 [room, verdict]) ends the game as well; a player's does
// nothing.
TEST_F(StandinCChsCntGm, AgreedDrawTimeOutRulingsJudgementsAndAWinClaimTheBoardDoesNotBack)
{
    struct Row
    {
        int who, head;
        bool agree;
        QString end; // the 22012 body, empty: none
        int verdict = 0;
    };
    const Row rows[] = {
        {1, 22005, true, R"([300, 3, ""])"},       {0, 22007, false, R"([300, 2, "RT-"])"},
        {1, 22008, false, R"([300, 1, "RL+"])"},   {1, 22009, false, R"([300, 1, "RR+"])"},
        {0, 22030, false, R"([300, 3, "SEQ"])"},   {0, 22010, false, QString()}, // no king taken, no mate: not a win
        {2, 5010, false, R"([300, 2, "RJ-"])", 2}, {2, 5010, false, R"([300, 1, "RJ+"])", 1},
        {2, 5010, false, R"([300, 3, "SJT"])", 3}, {0, 5010, false, QString(), 1},
    };
    for (TStandinAccount &a : srv.cfg.accounts)
        if (a.id == ids[2])
            a.role = 9;
    int room = RM;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.head);
        ASSERT_TRUE(standin_CChsCntAnnounce(srv, 0, room, "10001", "10002", {"10003"}, 0));
        ASSERT_TRUE(standin_CChsCntBegin(srv, 0, room, "10001", 600, 10));
        if (r.head == 22005)
            game[r.who].send(0, 22005, ser_Seq(ser_Int(room), ser_Bool(r.agree)));
        else if (r.head == 5010)
            game[r.who].send(0, 5010, ser_Seq(ser_Int(room), ser_Int(r.verdict)));
        else
            game[r.who].send(0, r.head, ser_Int(room));
        for (int i = 0; i < 3; ++i) {
            if (r.end.isEmpty()) {
                EXPECT_TRUE(game[i].none(1, 22012));
                continue;
            }
            QString want = r.end;
            EXPECT_EQ(body_Of(game[i], 1, 22012), want.replace("300", QString::number(room))) << i;
        }
        ++room;
    }
}

// A contest line of the configuration: the game opens once its players and its watcher (a
// contest manager) are all in, to them alone; it starts once both players guessed, the first who
// guessed "first" red; the manager's judgement ends it.
TEST_F(StandinCChsCntGm, ConfiguredGameOpensOnceAllAreInAndEndsOnTheJudgement)
{
    srv.cfg.accounts.append(TStandinAccount{"10011", "Jo", "pw11", "U10001", 0, 9});
    srv.cfg.contests.append(TStandinContest{1, 310, "10001", "10002", 300, {"10011"}});
    TStandinClient hj, gj;
    ASSERT_TRUE(enter(hj, gj, "10011", "pw11"));
    for (TStandinClient *c : {&game[0], &game[1], &gj}) {
        auto a = c->next(1, 5005);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->get_BdSeq().get_Int(0), 310);
    }
    EXPECT_TRUE(game[2].none(1, 5005));
    game[0].send(0, 5003, ser_Seq(ser_Int(310), ser_Bool(false), ser_Bool(true)));
    EXPECT_TRUE(gj.none(1, 5004)) << "both answers are awaited";
    game[1].send(0, 5003, ser_Seq(ser_Int(310), ser_Bool(true), ser_Bool(true)));
    auto s = gj.next(1, 5004);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_BdSeq().get_Str(2), "10002");
    EXPECT_EQ(s->get_BdSeq().get_Int(4), 300);
    gj.send(0, 5010, ser_Seq(ser_Int(310), ser_Int(1)));
    for (TStandinClient *c : {&game[0], &game[1], &gj})
        EXPECT_EQ(body_Of(*c, 1, 22012), R"([310, 2, "RJ+"])");
}

} // namespace standincchscntgm_test
