// The stand-in's Chinese-chess games: pairing, consultation, colours, moves checked on its own
// board and copied to the watchers, take-backs, and the end on a claim it can verify.
#include "CStandinCChs.h"
#include "CStandinClient.h"
#include "CWaitUntil.h"

#include <gtest/gtest.h>

namespace standincchsgame_test {

class StandinCChsGame : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg;
    TStandinClient hall[3], game[3];
    const QString ids[3] = {"10001", "10002", "10003"};
    int room = 0;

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
    static std::unique_ptr<TTENRONETSERObject> rule(int col)
    {
        return ser_Seq(ser_Int(0), ser_Seq(ser_Int(600), ser_Int(5), ser_Int(0)),
                       ser_Seq(ser_Int(2), ser_Int(3), ser_Int(col)));
    }
    // Ann and Bob agree a game with Bob red; Cid watches.
    void agree()
    {
        game[0].send(0, 20003, ser_Str("10002"));
        ASSERT_EQ(body_Of(game[1], 1, 20004), R"("10001")");
        game[1].send(0, 20005, ser_Seq(ser_Int(0), ser_Str("10001")));
        ASSERT_EQ(body_Of(game[0], 1, 20006), R"([0, "10002", false])");
        game[0].send(0, 20008, ser_Seq(ser_Int(2), ser_Str("10002")));
        auto a = game[0].next(1, 20007);
        ASSERT_TRUE(a);
        room = a->get_BdSeq().get_Int(0);
        ASSERT_EQ(standin_Text(&a->get_Bd()), QStringLiteral(R"([%1, 2, "10001", "10002"])").arg(room));
        ASSERT_TRUE(game[1].next(1, 20007));
        game[2].send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
        ASSERT_TRUE(game[2].next(1, 907));
        auto r = rule(2);
        static_cast<TTENRONETSERSequenceObject &>(*r).the_value[0] = ser_Int(room);
        game[0].send(0, 20051, std::move(r));
        ASSERT_TRUE(game[1].next(0, 20052));
        game[1].send(1, 20053, ser_Seq(ser_Int(0), ser_Int(room)));
        ASSERT_TRUE(game[0].next(1, 20053));
        game[0].send(0, 20056, ser_Seq(ser_Int(room), ser_Str("10002")));
        ASSERT_EQ(body_Of(game[1], 0, 20057), QStringLiteral(R"([%1, "10002"])").arg(room));
        ASSERT_TRUE(body_Of(game[2], 2, 20058).startsWith(R"(["10002", "10001", [)"));
    }
    void move(int who, int fx, int fy, int tx, int ty, int left = 600)
    {
        game[who].send(0, 20101,
                       ser_Seq(ser_Int(room), ser_Str(ids[who]), ser_Int(left), ser_Int(fx), ser_Int(fy), ser_Int(tx),
                               ser_Int(ty)));
    }
    // A program killed: its links just end; true once the stand-in has seen them go.
    bool kill(int i)
    {
        hall[i].skt.abort();
        game[i].skt.abort();
        return tenro_WaitUntil([&] { return !srv.hall_Sessions.value(ids[i]).conn; });
    }
};

TEST_F(StandinCChsGame, MovesAreCheckedAndCopiedToWatchers)
{
    agree();
    // Ann (black) may not open; Bob's illegal move goes nowhere; his legal one reaches both.
    move(0, 1, 0, 2, 2);
    EXPECT_TRUE(game[1].none(0, 20101));
    move(1, 1, 9, 1, 5);
    EXPECT_TRUE(game[0].none(0, 20101));
    move(1, 1, 9, 2, 7);
    const QString mv = QStringLiteral(R"([%1, "10002", 600, 1, 9, 2, 7])").arg(room);
    EXPECT_EQ(body_Of(game[0], 0, 20101), mv);
    EXPECT_EQ(body_Of(game[2], 0, 20101), mv);
    // A take-back with its look-on copies; agreed, the stand-in's board goes back two moves.
    move(0, 1, 0, 2, 2);
    ASSERT_TRUE(game[1].next(0, 20101));
    game[1].send(0, 20102, ser_Int(room));
    EXPECT_EQ(body_Of(game[0], 1, 20102), QString::number(room));
    EXPECT_EQ(body_Of(game[2], 2, 20122), QStringLiteral(R"([%1, "10002"])").arg(room));
    game[0].send(0, 20103, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[1], 1, 20103), QStringLiteral("[%1, true]").arg(room));
    EXPECT_EQ(body_Of(game[2], 2, 20123), QStringLiteral(R"([%1, "10001", true])").arg(room));
    move(1, 1, 9, 2, 7);
    EXPECT_TRUE(game[0].next(0, 20101)) << "red moves again after the take-back";
}

TEST_F(StandinCChsGame, HorseShuttleEndsWithTheMoversRuleDrawClaim)
{
    agree();
    const int red[2][4] = {{1, 9, 2, 7}, {2, 7, 1, 9}}, black[2][4] = {{1, 0, 2, 2}, {2, 2, 1, 0}};
    for (int ply = 0; ply < 9; ++ply) {
        const int *m = ply % 2 == 0 ? red[(ply / 2) % 2] : black[(ply / 2) % 2];
        const int who = ply % 2 == 0 ? 1 : 0;
        move(who, m[0], m[1], m[2], m[3]);
        ASSERT_TRUE(game[1 - who].next(0, 20101)) << ply;
    }
    // The other player cannot claim; a claim the board does not give is refused.
    game[0].send(0, 20130, ser_Int(room));
    game[1].send(0, 20114, ser_Int(room));
    EXPECT_TRUE(game[2].none(1, 20116));
    game[1].send(0, 20130, ser_Int(room));
    const QString over = QStringLiteral(R"([%1, "10002", "SEQ"])").arg(room);
    EXPECT_EQ(body_Of(game[0], 1, 20116), over);
    EXPECT_EQ(body_Of(game[1], 1, 20116), over);
    EXPECT_EQ(body_Of(game[2], 1, 20116), over);
    // After the end no move goes on.
    move(0, 1, 0, 2, 2);
    EXPECT_TRUE(game[1].none(0, 20101));
}

TEST_F(StandinCChsGame, ResignationAndAgreedDraw)
{
    agree();
    game[0].send(0, 20108, ser_Int(room));
    EXPECT_EQ(body_Of(game[2], 2, 20128), QStringLiteral(R"([%1, "10001"])").arg(room));
    game[1].send(0, 20109, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[0], 1, 20116), QStringLiteral(R"([%1, "10002", "ST"])").arg(room));
    // A new start, then black resigns: red wins.
    game[0].send(0, 20056, ser_Seq(ser_Int(room), ser_Str("10002")));
    ASSERT_TRUE(game[1].next(0, 20057));
    game[0].send(0, 20106, ser_Int(room));
    EXPECT_EQ(body_Of(game[1], 1, 20116), QStringLiteral(R"([%1, "10001", "RL+"])").arg(room));
}

// A manager's verdict (Cid, the watcher, made a manager) ends the game as any other end does: the
// owner, and he alone, may then lead its review, told after the verdict itself.
TEST_F(StandinCChsGame, VerdictLetsTheOwnerReview)
{
    agree();
    for (TStandinAccount &a : srv.cfg.accounts)
        if (a.id == ids[2])
            a.role = 8;
    game[2].send(0, 2006, ser_Seq(ser_Int(room), ser_Int(3)));
    ASSERT_TRUE(game[0].next(1, 2007));
    EXPECT_EQ(body_Of(game[0], 0, 20240), QString::number(room));
    EXPECT_TRUE(game[1].none(0, 20240));
}

TEST_F(StandinCChsGame, RematchInBothForms)
{
    agree();
    EXPECT_FALSE(standin_CChsAskRematch(srv, 0, room)) << "no rematch while the game runs";
    game[0].send(0, 20106, ser_Int(room));
    ASSERT_TRUE(game[1].next(1, 20116));
    // Colours exchanged: both are asked; the owner hears the rival's answer and starts.
    ASSERT_TRUE(standin_CChsAskRematch(srv, 0, room));
    EXPECT_EQ(body_Of(game[0], 0, 20220), QStringLiteral("[%1, 2]").arg(room));
    EXPECT_EQ(body_Of(game[1], 0, 20222), QStringLiteral("[%1, 2]").arg(room));
    game[0].send(0, 20225, ser_Int(room));
    EXPECT_TRUE(game[1].none(0, 20226)) << "nobody agreed yet";
    game[0].send(1, 20221, ser_Seq(ser_Int(room), ser_Bool(true)));
    game[1].send(1, 20223, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_EQ(body_Of(game[0], 1, 20224), QStringLiteral("[%1, true]").arg(room));
    game[0].send(0, 20225, ser_Int(room));
    EXPECT_EQ(body_Of(game[1], 0, 20226), QString::number(room));
    EXPECT_EQ(body_Of(game[2], 0, 20227), QStringLiteral(R"([%1, 2, "10001", "10002"])").arg(room));
    // Ann is red now: her opening move goes through.
    move(0, 1, 9, 2, 7);
    EXPECT_TRUE(game[1].next(0, 20101));
    // Bob resigns; a rematch with Bob named red, refused by him.
    game[1].send(0, 20106, ser_Int(room));
    ASSERT_TRUE(game[0].next(1, 20116));
    EXPECT_FALSE(standin_CChsAskRematch(srv, 0, room, "10003"));
    ASSERT_TRUE(standin_CChsAskRematch(srv, 0, room, "10002"));
    EXPECT_EQ(body_Of(game[1], 0, 20232), QStringLiteral(R"([%1, "10002"])").arg(room));
    game[0].send(1, 20231, ser_Seq(ser_Int(room), ser_Bool(true)));
    game[1].send(1, 20233, ser_Seq(ser_Int(room), ser_Bool(false)));
    EXPECT_EQ(body_Of(game[0], 1, 20234), QStringLiteral("[%1, false]").arg(room));
    game[0].send(0, 20235, ser_Int(room));
    EXPECT_TRUE(game[1].none(0, 20236));
    // Asked again and agreed: Bob red.
    ASSERT_TRUE(standin_CChsAskRematch(srv, 0, room, "10002"));
    game[0].send(1, 20231, ser_Seq(ser_Int(room), ser_Bool(true)));
    game[1].send(1, 20233, ser_Seq(ser_Int(room), ser_Bool(true)));
    ASSERT_TRUE(game[0].next(1, 20234));
    game[0].send(0, 20235, ser_Int(room));
    EXPECT_TRUE(game[1].next(0, 20236));
    EXPECT_EQ(body_Of(game[2], 0, 20237), QStringLiteral(R"([%1, "10002", "10001"])").arg(room));
    move(1, 1, 9, 2, 7);
    EXPECT_TRUE(game[0].next(0, 20101));
}

TEST_F(StandinCChsGame, ClocksPerSideAndAPlayerWhoComesBackOrStaysAway)
{
    agree();
    move(1, 1, 9, 2, 7, 590);
    ASSERT_TRUE(game[0].next(0, 20101));
    move(0, 1, 0, 2, 2, 570);
    ASSERT_TRUE(game[1].next(0, 20101));
    game[0].send(0, 20108, ser_Int(room));
    ASSERT_TRUE(game[1].next(1, 20108));
    // Ann (the owner, black) is killed: the others hear of it and no move is taken meanwhile.
    ASSERT_TRUE(kill(0));
    EXPECT_EQ(body_Of(game[1], 0, 1200), QStringLiteral(R"([%1, "10001", "Ann"])").arg(room));
    EXPECT_EQ(body_Of(game[2], 0, 1200), QStringLiteral(R"([%1, "10001", "Ann"])").arg(room));
    move(1, 2, 7, 1, 9);
    EXPECT_TRUE(game[2].none(0, 20101));
    // She comes back: her game with both clocks as kept, her take-backs left and draw offers.
    ASSERT_TRUE(enter(0));
    auto back = game[0].next(1, 20215);
    ASSERT_TRUE(back);
    const auto &bd = back->get_BdSeq();
    EXPECT_EQ(bd.get_Int(0), room);
    EXPECT_EQ(bd.get_Int(1), 590) << "red's clock stood still while she was away";
    EXPECT_EQ(bd.get_Int(2), 570);
    EXPECT_EQ(bd.get_Str(3), ids[0]);
    EXPECT_EQ(bd.get_Str(4), ids[1]);
    EXPECT_TRUE(bd.get_Bool(5)) << "the owner plays black";
    EXPECT_EQ(bd.get_Int(6), 3);
    EXPECT_EQ(bd.get_Int(7), 1);
    EXPECT_EQ(standin_Text(&bd.item(9)), "[[1, 9, 2, 7], [1, 0, 2, 2]]");
    EXPECT_EQ(standin_Text(&bd.item(10)), R"(["10001", "10002", "10003"])");
    EXPECT_EQ(body_Of(game[1], 1, 20216), QStringLiteral(R"([%1, "10001", true, false, 590, 570])").arg(room));
    EXPECT_TRUE(game[2].next(1, 20216));
    // Her draw offer went with her absence: red's turn runs again, and a late answer is nobody's.
    int red = 0;
    EXPECT_TRUE(tenro_WaitUntil([&] { return standin_CChsClock(srv, 0, room, 0, red) && red < 590; }, 5000))
        << "red's clock stands at " << red;
    game[1].send(0, 20109, ser_Seq(ser_Int(room), ser_Bool(true)));
    EXPECT_TRUE(game[0].none(1, 20109));
    // The game goes on; then she is killed again and Bob's wait runs out: she lost.
    move(1, 2, 7, 1, 9, 580);
    ASSERT_TRUE(game[0].next(0, 20101));
    ASSERT_TRUE(kill(0));
    ASSERT_TRUE(game[1].next(0, 1200));
    game[2].send(0, 1203, ser_Int(room));
    EXPECT_TRUE(game[1].none(0, 1204)) << "a watcher cannot end it";
    game[1].send(0, 1203, ser_Int(room));
    EXPECT_EQ(body_Of(game[1], 0, 1204), QStringLiteral(R"([%1, "10001", "Ann"])").arg(room));
    EXPECT_TRUE(game[2].next(0, 1204));
    move(1, 1, 0, 2, 2);
    EXPECT_TRUE(game[2].none(0, 20101));
}

} // namespace standincchsgame_test
