// The stand-in's entertainment rooms, room bets, web-broadcast rooms and info props at the wire.
#include "CStandinClient.h"
#include "CStandinLottery.h"
#include "CStandinTrade.h"

#include <gtest/gtest.h>

namespace {
class StandinLottery : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    QStringList events;

    void SetUp() override
    {
        cfg.rooms << TStandinRoom{.num = 50, .type = 21, .pwd = {}, .desc = "lottery", .gmid = {}}
                  << TStandinRoom{.num = 51, .type = 22, .pwd = {}, .desc = "boxes", .gmid = {}};
        for (TStandinAccount &a : cfg.accounts)
            if (a.id == "10002")
                a.role = 8;
        cfg.params.insert("copper.10001", "50000");
        cfg.params.insert("copper.10002", "50000");
        cfg.params.insert("props.10001", "1001:1,3002:1");
        cfg.params.insert("bet.1", "P1,P2,2");
        cfg.params.insert("bet_area_maxct", "2");
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
    }
    // The error code of the next refusal with that id ([I room, I code]), or -1.
    static int refusal(TStandinClient &g, int msgid)
    {
        auto r = g.next(1, msgid);
        return r ? r->get_BdSeq().get_Int(1) : -1;
    }
};
} // namespace

// Each bet is checked: a known room, an open state, a side, a stake within the copper, one side
// per user and area, the number of bets per area.
TEST_F(StandinLottery, BetsAreChecked)
{
    TStandinClient ha, ga;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    auto bet = [&](int room, int side, const char *amount) {
        ga.send(0, 3104, ser_Seq(ser_Int(room), ser_Int(side), ser_Str(amount), ser_Int(0)));
    };
    bet(7, 1, "100");
    EXPECT_EQ(refusal(ga, 3105), 12004);
    bet(1, 3, "100");
    EXPECT_EQ(refusal(ga, 3105), 12004);
    bet(1, 1, "x");
    EXPECT_EQ(refusal(ga, 3105), 12004);
    bet(1, 1, "60000");
    EXPECT_EQ(refusal(ga, 3105), 12003);
    bet(1, 1, "10000");
    auto placed = ga.next(1, 3101);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->get_BdSeq().get_Str(6), "10000");
    bet(1, 2, "10000");
    EXPECT_EQ(refusal(ga, 3105), 12005);
    bet(1, 1, "10000");
    ASSERT_TRUE(ga.next(1, 3101));
    bet(1, 1, "10000");
    EXPECT_EQ(refusal(ga, 3105), 12007);
    EXPECT_EQ(standin_Purse(srv, "10001").copper, 30000);

    ga.send(0, 3102, ser_Seq(ser_Int(1), ser_Int(2)));
    auto rec = ga.next(1, 3103);
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->get_BdSeq().get_Int(2), 2); // areas
    EXPECT_EQ(rec->get_BdSeq().get_Str(6), "P1");
    EXPECT_EQ(rec->get_BdSeq().get_Seq(12).get_Seq(0).get_Seq(1).count(), 1);
    ASSERT_TRUE(standin_BetSettle(srv, 1, 1));
    EXPECT_EQ(standin_Purse(srv, "10001").copper, 70000);
    bet(1, 1, "10000");
    EXPECT_EQ(refusal(ga, 3105), 12001);
    EXPECT_FALSE(standin_BetSettle(srv, 9, 1));
}

// Entering the lottery room gives its state; purchases are checked and counted; a draw pays the
// winners and starts the next turn.
TEST_F(StandinLottery, LotteryTurn)
{
    TStandinClient ha, ga;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ga.send(0, 904, ser_Seq(ser_Int(50), ser_Str("")));
    auto in = ga.next(1, 210);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get_BdSeq().get_Int(0), 50);
    EXPECT_TRUE(in->get_BdSeq().get_Bool(2));
    auto buy = [&](int symbol, int count, int props) {
        ga.send(0, 211, ser_Seq(ser_Int(50), ser_Int(symbol), ser_Int(count), ser_Int(props)));
    };
    buy(4, 100, 0);
    EXPECT_EQ(refusal(ga, 213), 15002);
    buy(1, 1000, 0);
    EXPECT_EQ(refusal(ga, 213), 18003);
    buy(1, 100, 1002);
    EXPECT_EQ(refusal(ga, 213), 15004);
    buy(2, 200, 1001);
    auto ok = ga.next(1, 212);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->get_BdSeq().get_Int(3), 1001);
    EXPECT_EQ(standin_Purse(srv, "10001").copper, 30000);
    EXPECT_FALSE(standin_Purse(srv, "10001").props.contains(1001));
    ASSERT_TRUE(standin_LotteryDraw(srv, 50, 2, 30));
    auto won = ga.next(1, 215);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->get_BdSeq().get_Int(3), 40000);
    auto over = ga.next(1, 216);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->get_BdSeq().get_Int(2), 2);
    ASSERT_TRUE(standin_LotteryDraw(srv, 50, 0, -1));
    ASSERT_TRUE(ga.next(1, 216));
    buy(1, 100, 0);
    EXPECT_EQ(refusal(ga, 213), 15001);
    EXPECT_FALSE(standin_LotteryDraw(srv, 99, 1, 30));
}

// One box per user and turn, paid in copper; the others hear of it.
TEST_F(StandinLottery, RewardBoxes)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
    for (TStandinClient *g : {&ga, &gb}) {
        g->send(0, 904, ser_Seq(ser_Int(51), ser_Str("")));
        ASSERT_TRUE(g->next(1, 218));
    }
    ga.send(0, 219, ser_Int(51));
    EXPECT_EQ(refusal(ga, 221), 16001);
    ASSERT_TRUE(standin_RewardTurn(srv, 51, 1));
    ASSERT_TRUE(ga.next(1, 225));
    ga.send(0, 219, ser_Int(51));
    auto got = ga.next(1, 220);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->get_BdSeq().get_Int(2), 2000);
    auto seen = gb.next(1, 222);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->get_BdSeq().get_Str(5), "Ann");
    EXPECT_EQ(seen->get_BdSeq().get_Int(2), 0);
    ga.send(0, 219, ser_Int(51));
    EXPECT_EQ(refusal(ga, 221), 16001);
    EXPECT_FALSE(standin_RewardTurn(srv, 50, 1));
}

// A manager's web-broadcast room: made, entered, re-described, deleted; nobody else may.
TEST_F(StandinLottery, WebBroadcastRooms)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
    ga.send(0, 1180, ser_Seq(ser_Int(0), ser_Str("http://x/"), ser_Str("m")));
    EXPECT_TRUE(ga.none(2, 108));
    gb.send(0, 1180, ser_Seq(ser_Int(0), ser_Str("http://x/"), ser_Str("m")));
    auto made = ga.next(2, 108);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get_BdSeq().get_Int(0), 900);
    EXPECT_EQ(made->get_BdSeq().get_Int(1), 24);
    ga.send(0, 904, ser_Seq(ser_Int(900), ser_Str("")));
    auto in = ga.next(1, 1181);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get_BdSeq().get_Str(2), "http://x/");
    ga.send(0, 1183, ser_Int(900));
    EXPECT_TRUE(ga.none(0, 991));
    gb.send(0, 1184, ser_Seq(ser_Int(900), ser_Str("new")));
    auto upd = ga.next(2, 108);
    ASSERT_TRUE(upd);
    EXPECT_EQ(upd->get_BdSeq().get_Str(11), "new");
    gb.send(0, 1183, ser_Int(900));
    ASSERT_TRUE(ga.next(0, 991));
}

// The nickname props: owned, a free nickname; the others see the new record.
TEST_F(StandinLottery, NicknameProps)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(standin_EnterGame(srv, ha, ga, "10001", "pw1"));
    ASSERT_TRUE(standin_EnterGame(srv, hb, gb, "10002", "pw2"));
    gb.send(0, 3215, ser_Seq(ser_Int(1), ser_Int(3002), ser_Str("Zed")));
    auto no = gb.next(1, 3214);
    ASSERT_TRUE(no);
    EXPECT_EQ(no->get_BdSeq().get_Int(2), 3);
    ga.send(0, 3215, ser_Seq(ser_Int(1), ser_Int(3002), ser_Str("Bob")));
    ASSERT_TRUE(ga.next(1, 3214));
    ga.send(0, 3215, ser_Seq(ser_Int(1), ser_Int(3002), ser_Str("Zed")));
    auto ok = ga.next(1, 3216);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->get_BdSeq().get_Str(2), "Zed");
    auto upd = gb.next(2, 105);
    ASSERT_TRUE(upd);
    EXPECT_EQ(upd->get_BdSeq().get_Str(1), "Zed");
    ga.send(0, 3215, ser_Seq(ser_Int(1), ser_Int(3002), ser_Str("Zoe")));
    EXPECT_EQ(ga.next(1, 3214)->get_BdSeq().get_Int(2), 3); // used up
}
