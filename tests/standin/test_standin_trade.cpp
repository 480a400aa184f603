// The stand-in's mailboxes, money, paid room, props shop and stored records at the wire.
#include "CStandinClient.h"
#include "CStandinTrade.h"

#include <gtest/gtest.h>

namespace {
class StandinTrade : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    QStringList events;
    // Each enterGame call clears and refills this once the login is accepted, so it must be
    // checked before the next user enters.
    QStringList blocked; // of the last login

    void SetUp() override
    {
        // The part after the dot is an account id for "blocked" and "gold", and a room number for
        // "fee" and "owner". 10002 gets only 40 gold so that the tests can run him out of money.
        cfg.params.insert("blocked.10001", "10003");
        cfg.params.insert("gold.10002", "40");
        // Money kind 1 and amount 300: the fee request for room 2 later shows them as two separate
        // numbers.
        cfg.params.insert("fee.2", "1:300");
        cfg.params.insert("owner.2", "10004");
        cfg.accounts.append(TStandinAccount{"10004", "Dan", "pw4"});
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}};
        QString err;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
    }
    // A user of account id and password all the way into the Go server.
    bool enterGame(TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        // Every step needs a value from the answer before it, so the first missing answer ends the
        // login with false. Both connections belong to the caller and stay open after the return;
        // only the query connection closes here.
        if (!hall.open(srv.hallPort()))
            return false;
        hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
        auto r = hall.next(1, 81);
        if (!r)
            return false;
        // Field 3 of the hall's login answer is handed back here to get the game key. The leading
        // 0 is the game kind, which enter_Kind takes as a parameter.
        hall.send(0, 84, ser_Seq(ser_Int(0), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
        auto k = hall.next(1, 85);
        TStandinClient q;
        if (!k || !q.open(srv.servers().at(0).queryPort))
            return false;
        // The game server's port is not fixed: the query port tells it, and g connects there.
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        if (!port || !g.open(quint16(port->get_Bd().to_Int())))
            return false;
        g.send(0, 1, ser_Seq(ser_Str(uid), ser_Str(k->get_BdSeq().get_Str(2)), ser_Bool(true)));
        auto l = g.next(1, 1);
        // An answer alone is not enough: a first field other than 0 counts as a refused login.
        if (!l || l->get_BdSeq().get_Int(0) != 0)
            return false;
        // The list is expected even when nobody is blocked, as an empty sequence. A missing one
        // leaves blocked empty but makes the method return false, so the two cases stay apart.
        auto bl = g.next(2, 104);
        blocked.clear();
        for (int i = 0; bl && i < bl->get_BdSeq().count(); ++i)
            blocked << bl->get_BdSeq().get_Seq(i).get_Str(0);
        return bl && g.next(1, 115);
    }
};
} // namespace

// The blocked list comes with the initial data; mail is delivered with a notice, listed,
// read, moved and deleted in the writer's and the addressee's boxes.
TEST_F(StandinTrade, MailboxesDeliverAndKeep)
{
    TStandinClient h1, g1, hb, gb;
    ASSERT_TRUE(enterGame(h1, g1, "10002", "pw2"));
    EXPECT_TRUE(blocked.isEmpty());
    ASSERT_TRUE(enterGame(hb, gb, "10001", "pw1"));
    EXPECT_EQ(blocked, QStringList{"10003"});

    // The flag true goes with a name here: "Ann" is resolved to account 10001, as field 3 of the
    // answer shows. False goes with an account id.
    g1.send(0, 1516, ser_Seq(ser_Bool(true), ser_Str("Ann"), ser_Str("hi"), ser_Str("hello Ann")));
    auto wrote = g1.next(1, 1517);
    ASSERT_TRUE(wrote);
    EXPECT_EQ(wrote->get_BdSeq().get_Int(0), 0);
    EXPECT_EQ(wrote->get_BdSeq().get_Str(3), "10001");
    // The id given to the writer is the one in the addressee's notice, and it also serves for
    // reading, moving and deleting in the addressee's boxes.
    const QString id = wrote->get_BdSeq().get_Str(1);
    auto fresh = gb.next(1, 1519);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->get_BdSeq().get_Str(0), id);
    EXPECT_EQ(fresh->get_BdSeq().get_Str(1), "10002");
    EXPECT_EQ(fresh->get_BdSeq().get_Int(7), 1);

    // An unknown addressee gives code 17100, and the mail must not be kept: the writer's sent box
    // is expected to hold one mail further down, not two.
    g1.send(0, 1516, ser_Seq(ser_Bool(false), ser_Str("99999"), ser_Str("t"), ser_Str("c")));
    EXPECT_EQ(g1.next(1, 1517)->get_BdSeq().get_Int(0), 17100);

    gb.send(0, 1510, ser_Str("10001"));
    auto first = gb.next(1, 1511);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->get_BdSeq().count(), 5);
    EXPECT_EQ(first->get_BdSeq().get_Seq(0).count(), 1);
    // "x" names no account, yet the answer holds the sender's own mail: the boxes are those of the
    // logged-in user, whatever the body says.
    g1.send(0, 1510, ser_Str("x"));
    auto sent = g1.next(1, 1511);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->get_BdSeq().get_Seq(4).count(), 1);

    gb.send(0, 1514, ser_Seq(ser_Int(1), ser_Str(id), ser_Bool(false)));
    auto cont = gb.next(1, 1515);
    ASSERT_TRUE(cont);
    EXPECT_EQ(cont->get_BdSeq().get_Str(3), "hello Ann");
    // Moves the mail from box 1 to box 4, where the next request deletes it.
    gb.send(0, 1520, ser_Seq(ser_Int(1), ser_Str(id)));
    EXPECT_EQ(gb.next(1, 1521)->get_BdSeq().get_Int(0), 0);
    // Only one of the two ids exists. The unknown one does not fail the request; it is just
    // missing from the deleted ids in the answer, hence a count of 1.
    gb.send(0, 1524, ser_Seq(ser_Int(4), ser_Seq(ser_Str(id), ser_Str("nope"))));
    auto del = gb.next(1, 1525);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->get_BdSeq().get_Seq(2).count(), 1);
    // Boxes are numbered from 1 in the requests but from 0 in the purse, so box 4 is boxes[3].
    EXPECT_TRUE(standin_Purse(srv, "10001").boxes[3].isEmpty());

    // a mass mail reaches the named accounts only
    g1.send(0, 1528, ser_Seq(ser_Str("club"), ser_Str("all"), ser_Seq(ser_Str("10001"), ser_Str("zzz")), ser_Seq()));
    // Two accounts are named but "zzz" does not exist, so one delivery is counted.
    EXPECT_EQ(g1.next(1, 1529)->get_BdSeq().get_Int(1), 1);
    EXPECT_EQ(gb.next(1, 1519)->get_BdSeq().get_Int(8), 3);
}

// Holdings, conversion and transfers move money between accounts; too little is refused.
TEST_F(StandinTrade, MoneyMovesBetweenAccounts)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    ga.send(0, 3000, ser_Str("10001"));
    auto h = ga.next(1, 3001);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->get_BdSeq().get_Str(1), "1000");
    // Here true goes with an account id and false with a name, the reverse of the mail request.
    // 10001 falls from 1000 to 750 and 10002 rises from 40 to 290.
    ga.send(0, 3004, ser_Seq(ser_Str("10001"), ser_Str("10002"), ser_Bool(true), ser_Int(1), ser_Str("250")));
    auto out = ga.next(1, 3006);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->get_BdSeq().get_Str(3), "750");
    auto in = gb.next(1, 3005);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get_BdSeq().get_Str(0), "10001");
    EXPECT_EQ(in->get_BdSeq().get_Str(3), "290");
    // Only 750 is left, so 5000 is refused with 18003 and nothing is taken: the conversion below
    // still starts from 750.
    ga.send(0, 3004, ser_Seq(ser_Str("10001"), ser_Str("Bob"), ser_Bool(false), ser_Int(1), ser_Str("5000")));
    EXPECT_EQ(ga.next(1, -1)->get_BdSeq().get_Int(0), 18003);
    // Converts 50 from money kind 1 to kind 3 at one to one: 750 becomes 700, and the other kind
    // goes from 0 to 50.
    ga.send(0, 3002, ser_Seq(ser_Str("10001"), ser_Int(1), ser_Int(3), ser_Str("50")));
    auto conv = ga.next(1, 3003);
    ASSERT_TRUE(conv);
    EXPECT_EQ(conv->get_BdSeq().get_Str(1), "700");
    EXPECT_EQ(conv->get_BdSeq().get_Str(3), "50");
}

// A paid room asks its fee; the fee paid lets the user in, too little money is refused.
TEST_F(StandinTrade, PaidRoomAsksItsFee)
{
    TStandinClient ha, ga, hb, gb, hc, gc;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    ASSERT_TRUE(enterGame(hc, gc, "10004", "pw4"));
    // Drops what the owner received while logging in, so that the holdings read later are those
    // sent because of the payment.
    gc.got.clear();
    ga.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    auto ask = ga.next(1, 3020);
    ASSERT_TRUE(ask);
    const auto &a = ask->get_BdSeq();
    EXPECT_EQ(a.get_Int(0), 1);
    EXPECT_EQ(a.get_Int(2), 1);
    EXPECT_EQ(a.get_Int(3), 300);
    EXPECT_EQ(a.get_Str(5), "10004");
    // The right password alone does not let him in: the room stays empty while the fee is open.
    EXPECT_TRUE(srv.room_Users(0, 2).isEmpty());
    // The payment repeats the terms of the fee request, with its key from field 4 and the owner's
    // id. 300 then goes from one purse to the other: 1000 to 700, and 1000 to 1300.
    ga.send(0, 3021,
            ser_Seq(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(300), ser_Str(a.get_Str(4)), ser_Str("10004")));
    EXPECT_EQ(ga.next(1, 3001)->get_BdSeq().get_Str(1), "700");
    // What he paid is the owner's, and the owner is told his new holdings.
    auto owner = gc.next(1, 3001);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->get_BdSeq().get_Str(0), "10004");
    EXPECT_EQ(owner->get_BdSeq().get_Str(1), "1300");
    EXPECT_EQ(standin_Purse(srv, "10004").gold, 1300);
    ga.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    EXPECT_TRUE(ga.next(1, 907));
    // the same key does not pay twice
    ga.send(0, 3021,
            ser_Seq(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(300), ser_Str(a.get_Str(4)), ser_Str("10004")));
    // A used key is refused with 18001, a different code from the 18003 for too little money.
    EXPECT_EQ(ga.next(1, 3022)->get_BdSeq().get_Int(4), 18001);

    gb.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    auto askb = gb.next(1, 3020);
    ASSERT_TRUE(askb);
    // He pays with a fresh key of his own, so the refusal can only come from his 40 gold against a
    // fee of 300.
    gb.send(0, 3021,
            ser_Seq(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(300), ser_Str(askb->get_BdSeq().get_Str(4)),
                    ser_Str("10004")));
    EXPECT_EQ(gb.next(1, 3022)->get_BdSeq().get_Int(4), 18003);
    EXPECT_EQ(standin_Purse(srv, "10004").gold, 1300) << "a refused payment pays nobody";
}

// A teacher's lesson room asks the entry fee he set, of every game kind that has lessons: the hall
// lists it as a paid room, a pupil pays before he is let in, and the teacher receives the fee.
namespace {
// The request that creates a lesson room and its answer have different ids in each game kind,
// while entering and paying use the same ids for all three.
struct LessonFeeCase
{
    const char *name;
    int kind, create, created;
};

// Not built on StandinTrade, so its parameters do not apply: 10002 starts here with 1000 gold, not
// 40.
class StandinLessonFee : public ::testing::TestWithParam<LessonFeeCase>
{ };

// The same login path as enterGame but for any game kind, and without reading the blocked list. It
// asks the first server for its port, so the server under test must be set up with the wanted kind
// in first place.
bool enter_Kind(TStandinServer &srv, TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd,
                int kind)
{
    if (!hall.open(srv.hallPort()))
        return false;
    hall.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str(uid), ser_Str(pwd)));
    auto r = hall.next(1, 81);
    if (!r)
        return false;
    hall.send(0, 84, ser_Seq(ser_Int(kind), ser_Str(uid), ser_Str(r->get_BdSeq().get_Str(3))));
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
} // namespace

TEST_P(StandinLessonFee, PupilPaysTheTeachersFee)
{
    const LessonFeeCase &c = GetParam();
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    TStandinOptions o;
    o.config = &cfg;
    o.ephemeral = true;
    // The server id is built from the kind plus one: kind 0 gives "1001", kind 1 "2001" and kind 2
    // "3001".
    o.servers = {TStandinGameSrv{QString::number(c.kind + 1) + "001", "lessons", c.kind}};
    QString err;
    ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
    TStandinClient ht, gt, hp, gp;
    ASSERT_TRUE(enter_Kind(srv, ht, gt, "10002", "pw2", c.kind));
    ASSERT_TRUE(enter_Kind(srv, hp, gp, "10001", "pw1", c.kind));
    // The last number is the entry fee, 100, which comes back in the fee request below.
    gt.send(0, c.create,
            ser_Seq(ser_Str("lesson"), ser_Bool(false), ser_Str(""), ser_Int(0), ser_Int(1), ser_Int(100)));
    auto made = gt.next(1, c.created);
    ASSERT_TRUE(made);
    const int room = made->get_BdSeq().get_Int(0);
    auto listed = gp.next(2, 108);
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed->get_BdSeq().get_Bool(17)) << "listed as a paid room";

    gp.send(0, 904, ser_Seq(ser_Int(room), ser_Str("")));
    auto ask = gp.next(1, 3020);
    ASSERT_TRUE(ask);
    const auto &a = ask->get_BdSeq();
    EXPECT_EQ(a.get_Int(2), 1);
    EXPECT_EQ(a.get_Int(3), 100);
    EXPECT_EQ(a.get_Str(5), "10002");
    // The 0 is the place of the server in the list, not the game kind, so it stays 0 for all three
    // kinds.
    EXPECT_FALSE(srv.room_Users(0, room).contains("10001")) << "not in before he pays";
    // Clears the teacher's earlier messages, so the holdings awaited below can only come from the
    // payment.
    gt.got.clear();
    gp.send(0, 3021,
            ser_Seq(ser_Int(1), ser_Int(c.kind), ser_Int(1), ser_Int(100), ser_Str(a.get_Str(4)), ser_Str("10002")));
    EXPECT_EQ(gp.next(1, 3001)->get_BdSeq().get_Str(1), "900");
    // No second request to enter is sent: the payment itself completes the entry that was held
    // back.
    EXPECT_TRUE(gp.next(1, 907));
    EXPECT_TRUE(srv.room_Users(0, room).contains("10001"));
    auto teacher = gt.next(1, 3001);
    ASSERT_TRUE(teacher);
    EXPECT_EQ(teacher->get_BdSeq().get_Str(1), "1100");
}

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StandinLessonFee,
                         ::testing::Values(LessonFeeCase{"go", 0, 1001, 1024}, LessonFeeCase{"cchess", 1, 20210, 20211},
                                           LessonFeeCase{"ichess", 2, 30210, 30211}),
                         [](const auto &i) { return std::string(i.param.name); });

// The owner of a paid room enters it without being asked its fee.
TEST_F(StandinTrade, OwnerEntersHisPaidRoomFree)
{
    // Replaces the owner 10004 from SetUp. The server is already running, so the change goes into
    // its own configuration and not into the fixture's. With 40 gold this user could not pay 300,
    // so his entry also shows that nothing was charged.
    srv.cfg.params.insert("owner.2", "10002");
    TStandinClient hb, gb;
    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    gb.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    EXPECT_TRUE(gb.next(1, 907));
    EXPECT_TRUE(gb.none(1, 3020));
    EXPECT_EQ(srv.room_Users(0, 2), QStringList{"10002"});
}

// The props list with the own props; buying, exchanging and recycling change both.
TEST_F(StandinTrade, PropsShopTrades)
{
    TStandinClient ha, ga;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ga.send(0, 3200, ser_Int(1));
    auto list = ga.next(1, 3201);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->get_BdSeq().get_Seq(1).count(), 0);
    EXPECT_EQ(list->get_BdSeq().get_Seq(2).count(), 4);
    // Each pair is a prop id and a number: three of 1001 and one of 1002. Together they cost 50,
    // which leaves 950 of the 1000 gold.
    ga.send(0, 3202,
            ser_Seq(ser_Int(1), ser_Seq(ser_Seq(ser_Int(1001), ser_Int(3)), ser_Seq(ser_Int(1002), ser_Int(1)))));
    auto bought = ga.next(1, 3203);
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->get_BdSeq().get_Str(1), "50");
    ga.send(0, 3205, ser_Seq(ser_Int(1), ser_Seq(ser_Seq(ser_Int(1002), ser_Int(1)))));
    EXPECT_EQ(ga.next(1, 3207)->get_BdSeq().get_Int(1), 19001); // no diamonds
    // Recycling pays in copper, 3 for each of these props, so two give 6 and one of the three
    // stays.
    ga.send(0, 3208, ser_Seq(ser_Int(1), ser_Seq(ser_Seq(ser_Int(1001), ser_Int(2)))));
    auto rcy = ga.next(1, 3209);
    ASSERT_TRUE(rcy);
    EXPECT_EQ(rcy->get_BdSeq().get_Str(1), "6");
    // The same request again asks for two while one is left. It is refused as a whole with 19003,
    // so the purse below still shows 6 copper and one prop.
    ga.send(0, 3208, ser_Seq(ser_Int(1), ser_Seq(ser_Seq(ser_Int(1001), ser_Int(2)))));
    EXPECT_EQ(ga.next(1, 3210)->get_BdSeq().get_Int(1), 19003);
    // An empty purchase is an error of its own, 19002, and not a purchase for nothing.
    ga.send(0, 3202, ser_Seq(ser_Int(1), ser_Seq()));
    EXPECT_EQ(ga.next(1, 3204)->get_BdSeq().get_Int(1), 19002);
    const TStandinPurse &p = standin_Purse(srv, "10001");
    EXPECT_EQ(p.gold, 950);
    EXPECT_EQ(p.copper, 6);
    EXPECT_EQ(p.props.value(1001), 1);
}

// Stored records by user with their contents.
TEST_F(StandinTrade, StoredRecords)
{
    TStandinClient ha, ga;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ga.send(0, 125, ser_Seq(ser_Str("10001"), ser_Int(0)));
    auto go = ga.next(1, 126);
    ASSERT_TRUE(go);
    EXPECT_EQ(go->get_BdSeq().count(), 3);
    EXPECT_EQ(go->get_BdSeq().get_Seq(0).count(), 13);
    // A whole date and a known game type (a friendly game), as a stored record has.
    EXPECT_EQ(go->get_BdSeq().get_Seq(0).get_Str(1), QStringLiteral("2026-01-02"));
    EXPECT_EQ(go->get_BdSeq().get_Seq(0).get_Int(8), 2);
    // The other game kinds use a different request, with the kind as second field. Their records
    // have 11 fields instead of the 13 of a Go record.
    ga.send(0, 411, ser_Seq(ser_Str("10001"), ser_Int(3), ser_Int(0)));
    auto pd = ga.next(1, 412);
    ASSERT_TRUE(pd);
    EXPECT_EQ(pd->get_BdSeq().get_Seq(2).get_Seq(0).count(), 11);
    // Fetches the contents of record "2"; the text holds the same number, which shows that the
    // right record was picked.
    ga.send(0, 413, ser_Seq(ser_Int(3), ser_Str("2")));
    EXPECT_TRUE(ga.next(1, 414)->get_BdSeq().get_Str(1).contains("stand-in 2"));
}

namespace {
// The system reward of the parameter: at the account's first game login its props grow and it
// hears the reward notice; a later login, and another account, hear nothing.
TEST_F(StandinTrade, SystemRewardOfTheParameterAtTheFirstLogin)
{
    // Must be set before the account's first game login, since that login is what grants the
    // reward: two of prop 1001.
    srv.cfg.params.insert("sysreward.10001", "1001:2");
    TStandinClient h, g;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    auto n = g.next(1, 3211);
    ASSERT_TRUE(n);
    EXPECT_EQ(standin_Text(&n->get_Bd()), "[1001, 2]");
    EXPECT_EQ(standin_Purse(srv, "10001").props.value(1001), 2);
    TStandinClient h2, g2;
    ASSERT_TRUE(enterGame(h2, g2, "10002", "pw2"));
    EXPECT_TRUE(g2.none(1, 3211));
    // Both connections are cut without a logout, so the server has to notice the loss by itself.
    h.skt.abort();
    g.skt.abort();
    // Waits until the hall session has no connection any more, so that the next login does not
    // meet the old one still open.
    ASSERT_TRUE(tenro_WaitUntil([&] { return !srv.hall_Sessions.value("10001").conn; }));
    TStandinClient h3, g3;
    ASSERT_TRUE(enterGame(h3, g3, "10001", "pw1"));
    EXPECT_TRUE(g3.none(1, 3211));
    // Still 2 and not 4: the reward was not added again, which the missing notice alone would not
    // prove.
    EXPECT_EQ(standin_Purse(srv, "10001").props.value(1001), 2);
}
} // namespace
