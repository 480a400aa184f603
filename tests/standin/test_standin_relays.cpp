// The stand-in's relays between two logged-in users: invitations and answers, short messages,
// friends and blocked users, server counts and the logout.
#include "CStandinClient.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {
class StandinRelays : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    QStringList events;
    TStandinClient ha, ga, hb, gb;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}, TStandinGameSrv{"1002", "Go 2", 0}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
        ASSERT_TRUE(enter(ha, ga, "10001", "pw1"));
        ASSERT_TRUE(enter(hb, gb, "10002", "pw2"));
        ASSERT_TRUE(ga.next(2, 105)); // A sees B arrive
        ASSERT_TRUE(ga.next(1, 71));  // and the server counts with him
    }
    bool enter(TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        return standin_EnterGame(srv, hall, g, uid, pwd);
    }
};

struct RelayCase
{
    const char *label;
    bool fromA; // else from B
    int kind, msgid;
    std::function<std::unique_ptr<TTENRONETSERObject>()> body;
    bool toA;           // who hears the answer
    int akind, aid;     // 0/0: nobody hears anything
    const char *answer; // readable body of the answer; for a user record its user id
    bool record = false;
};

const RelayCase relayCases[] = {
    {"invitation to the addressee", true, 0, 3, [] { return ser_Str("10002"); }, false, 0, 4, "\"10001\""},
    {"answer back to the inviter", false, 1, 4, [] { return ser_Seq(ser_Int(1), ser_Str("10001")); }, true, 1, 3,
     "[1, \"10002\", false]"},
    {"invitation to someone absent is refused", true, 0, 3, [] { return ser_Str("10003"); }, true, 1, 3,
     "[1, \"10003\", false]"},
    {"short message to the addressee", true, 0, 151, [] { return ser_Seq(ser_Str("10002"), ser_Str("hi <b>B</b>")); },
     false, 1, 152, "[\"10001\", \"hi <b>B</b>\"]"},
    {"short message back", false, 0, 151, [] { return ser_Seq(ser_Str("10001"), ser_Str("hello")); }, true, 1, 152,
     "[\"10002\", \"hello\"]"},
    {"friend added: the record to the sender", true, 0, 140, [] { return ser_Str("10002"); }, true, 1, 141, "10002",
     true},
    {"blocked added: the record to the sender", false, 0, 146, [] { return ser_Str("10001"); }, false, 1, 147, "10001",
     true},
    {"unknown friend: nothing", true, 0, 140, [] { return ser_Str("99999"); }, true, 0, 0, nullptr},
    {"oneself as friend: nothing", true, 0, 140, [] { return ser_Str("10001"); }, true, 0, 0, nullptr},
    {"friend not in the list removed: nothing", true, 0, 142, [] { return ser_Str("10002"); }, true, 0, 0, nullptr},
};

class StandinRelayTable : public StandinRelays, public ::testing::WithParamInterface<RelayCase>
{ };

TEST_P(StandinRelayTable, RelaysToTheRightUser)
{
    const RelayCase &c = GetParam();
    (c.fromA ? ga : gb).send(c.kind, c.msgid, c.body());
    TStandinClient &to = c.toA ? ga : gb;
    if (c.aid == 0) {
        // Nothing back: the next thing the sender hears is the answer to a later request.
        to.send(0, 2102, ser_Null());
        const auto isBeat = [](const auto &m) { return m->get_MsgKind() == 0 && m->get_Head_Operation() == 2103; };
        ASSERT_TRUE(tenro_WaitUntil([&] { return std::any_of(to.got.begin(), to.got.end(), isBeat); }));
        EXPECT_TRUE(std::none_of(to.got.begin(), to.got.end(), [](const auto &m) { return m->get_MsgKind() == 1; }))
            << c.label;
        return;
    }
    auto m = to.next(c.akind, c.aid);
    ASSERT_TRUE(m) << c.label;
    if (c.record)
        EXPECT_EQ(m->get_BdSeq().get_Str(0), c.answer) << c.label;
    else
        EXPECT_EQ(standin_Text(&m->get_Bd()), c.answer) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Cases, StandinRelayTable, ::testing::ValuesIn(relayCases),
                         [](const auto &i) { return "case" + std::to_string(i.index); });

// Lists stay with the account: the next login's initial data carries them; removal answers the id.
TEST_F(StandinRelays, FriendsAndBlockedUsersComeBackWithTheNextLogin)
{
    ga.send(0, 140, ser_Str("10002"));
    ASSERT_TRUE(ga.next(1, 141));
    ga.send(0, 140, ser_Str("10002")); // twice: listed once
    ASSERT_TRUE(ga.next(1, 141));
    ga.send(0, 146, ser_Str("10003"));
    ASSERT_TRUE(ga.next(1, 147));
    ga.send(0, 2, ser_Null());
    ASSERT_TRUE(ga.wait_Closed());
    EXPECT_TRUE(events.contains("game 1001: 10001 logged out"));
    EXPECT_TRUE(gb.next(2, 106));

    TStandinClient h2, g2;
    ASSERT_TRUE(h2.open(srv.hallPort()));
    h2.send(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str("pw1")));
    auto r = h2.next(1, 81);
    ASSERT_TRUE(r);
    const QString key = srv.issue_GameKey("10001", 0);
    TStandinClient q;
    ASSERT_TRUE(q.open(srv.servers().at(0).queryPort));
    q.send(0, 41, ser_Int(1));
    ASSERT_TRUE(g2.open(quint16(q.next(1, 42)->get_Bd().to_Int())));
    g2.send(0, 1, ser_Seq(ser_Str("10001"), ser_Str(key), ser_Bool(true)));
    ASSERT_TRUE(g2.next(1, 1));
    auto fr = g2.next(2, 103);
    auto bl = g2.next(2, 104);
    ASSERT_TRUE(fr && bl);
    ASSERT_EQ(fr->get_BdSeq().count(), 1);
    EXPECT_EQ(fr->get_BdSeq().get_Seq(0).get_Str(0), "10002");
    ASSERT_EQ(bl->get_BdSeq().count(), 1);
    EXPECT_EQ(bl->get_BdSeq().get_Seq(0).get_Str(0), "10003");

    g2.send(0, 142, ser_Str("10002"));
    auto del = g2.next(1, 143);
    ASSERT_TRUE(del);
    EXPECT_EQ(del->get_Bd().to_Str(), "10002");
}

// The counts of the servers of the own game kind.
TEST_F(StandinRelays, ServerCountsNameEveryServerOfTheKind)
{
    gb.send(0, 70, ser_Int(1001));
    auto m = gb.next(1, 71);
    ASSERT_TRUE(m);
    const QString text = standin_Text(&m->get_Bd());
    EXPECT_TRUE(text.contains("1001") && text.contains("1002")) << text.toStdString();
}

// A user who changes server is counted on the new one and no more on the old: every user of the
// game kind hears the counts change, as he comes and as he goes.
TEST_F(StandinRelays, ServerCountsFollowAUserWhoChangesServer)
{
    gb.send(0, 25, ser_Str("1002"));
    auto key = gb.next(1, 26);
    ASSERT_TRUE(key);
    // The client leaves the old server, then logs in on the new one.
    gb.send(0, 2, ser_Null());
    auto counts = ga.next(1, 71);
    ASSERT_TRUE(counts);
    EXPECT_EQ(standin_Text(&counts->get_Bd()), "[[1001, 1], [1002, 0]]") << "out of the old one";
    TStandinClient q, g2;
    ASSERT_TRUE(q.open(srv.servers().at(1).queryPort));
    q.send(0, 41, ser_Int(1));
    auto port = q.next(1, 42);
    ASSERT_TRUE(port && g2.open(quint16(port->get_Bd().to_Int())));
    g2.send(0, 1, ser_Seq(ser_Str("10002"), ser_Str(key->get_BdSeq().get_Str(2)), ser_Bool(true)));
    counts = ga.next(1, 71);
    ASSERT_TRUE(counts);
    EXPECT_EQ(standin_Text(&counts->get_Bd()), "[[1001, 1], [1002, 1]]") << "in on the new one";
    counts = g2.next(1, 71);
    ASSERT_TRUE(counts) << "the mover hears it too";
}
} // namespace
