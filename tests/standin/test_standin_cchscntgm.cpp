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

TEST_F(StandinCChsCntGm, AgreedDrawTimeOutRulingsAndAWinClaimTheBoardDoesNotBack)
{
    struct Row
    {
        int who, head;
        bool agree;
        QString end; // the 22012 body, empty: none
    };
    const Row rows[] = {
        {1, 22005, true, R"([300, 3, ""])"},     {0, 22007, false, R"([300, 2, "RT-"])"},
        {1, 22008, false, R"([300, 1, "RL+"])"}, {1, 22009, false, R"([300, 1, "RR+"])"},
        {0, 22030, false, R"([300, 3, "SEQ"])"}, {0, 22010, false, QString()}, // no king taken, no mate: not a win
    };
    int room = RM;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.head);
        ASSERT_TRUE(standin_CChsCntAnnounce(srv, 0, room, "10001", "10002", {"10003"}, 0));
        ASSERT_TRUE(standin_CChsCntBegin(srv, 0, room, "10001", 600, 10));
        if (r.head == 22005)
            game[r.who].send(0, 22005, ser_Seq(ser_Int(room), ser_Bool(r.agree)));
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

} // namespace standincchscntgm_test
