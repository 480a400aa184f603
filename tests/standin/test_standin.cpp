// The stand-in server at the wire: hall, game login and initial data, rooms and chat, and its
// robustness against clients that misbehave.
#include "CStandinClient.h"

#include <QFile>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {
class StandinTest : public ::testing::Test
{
protected:
    TStandinServer srv;
    TStandinConfig cfg = standin_TestConfig();
    QStringList events;

    void SetUp() override
    {
        TStandinOptions o;
        o.config = &cfg;
        o.ephemeral = true;
        o.servers = {TStandinGameSrv{"1001", "Go 1", 0}, TStandinGameSrv{"1002", "Go 2", 0},
                     TStandinGameSrv{"2001", "CC 1", 1}};
        QString err;
        ASSERT_TRUE(srv.start(o, &err)) << err.toStdString();
        QObject::connect(&srv, &TStandinServer::sig_Event, [this](const QString &e) { events << e; });
    }

    // Logs in at the hall and returns the session key (empty on refusal).
    QString hallLogin(TStandinClient &c, const QString &mark, const QString &act, const QString &pwd,
                      int *code = nullptr)
    {
        if (c.skt.state() != QAbstractSocket::ConnectedState && !c.open(srv.hallPort()))
            return {};
        c.send(0, 80, ser_Seq(ser_Str(mark), ser_Str(act), ser_Str(pwd)));
        auto r = c.next(1, 81);
        if (!r)
            return {};
        if (code)
            *code = r->get_BdSeq().get_Int(0);
        return r->get_BdSeq().get_Str(3);
    }
    QString gameKey(TStandinClient &hall, const QString &uid, const QString &skey, int gm = 0)
    {
        hall.send(0, 84, ser_Seq(ser_Int(gm), ser_Str(uid), ser_Str(skey)));
        auto r = hall.next(1, 85);
        return r && r->get_BdSeq().get_Int(0) == 0 ? r->get_BdSeq().get_Str(2) : QString();
    }
    // Port query, then login on the normal port; returns the login result (-1 when none came).
    int gameLogin(TStandinClient &g, const QString &uid, const QString &key, int srvIdx = 0)
    {
        TStandinClient q;
        if (!q.open(srv.servers().at(srvIdx).queryPort))
            return -1;
        q.send(0, 41, ser_Int(1));
        auto port = q.next(1, 42);
        if (!port || !g.open(quint16(port->get_Bd().to_Int())))
            return -1;
        g.send(0, 1, ser_Seq(ser_Str(uid), ser_Str(key), ser_Bool(true)));
        auto r = g.next(1, 1);
        return r ? r->get_BdSeq().get_Int(0) : -1;
    }
    // A user of account id and password all the way into the Go server.
    bool enterGame(TStandinClient &hall, TStandinClient &g, const QString &uid, const QString &pwd)
    {
        const QString skey = hallLogin(hall, "brelk", uid, pwd);
        return !skey.isEmpty() && gameLogin(g, uid, gameKey(hall, uid, skey)) == 0;
    }
};

struct HallLoginCase
{
    const char *label, *mark, *act, *pwd;
    int code;
};

class HallLogin : public StandinTest, public ::testing::WithParamInterface<HallLoginCase>
{ };

TEST_P(HallLogin, AnswersEachAccountAndRefusal)
{
    const HallLoginCase &c = GetParam();
    TStandinClient cl;
    int code = -1;
    const QString key = hallLogin(cl, c.mark, QString::fromUtf8(c.act), c.pwd, &code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(key.isEmpty(), c.code != 0);
    EXPECT_EQ(srv.is_HallOnline("10002"), c.code == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HallLogin,
                         ::testing::Values(HallLoginCase{"ByNumber", "brelk", "10002", "pw2", 0},
                                           HallLoginCase{"ByNickname", "alias", "Bob", "pw2", 0},
                                           HallLoginCase{"UnknownUser", "brelk", "99999", "pw2", 3003},
                                           HallLoginCase{"NicknameAsNumber", "brelk", "Bob", "pw2", 3003},
                                           HallLoginCase{"WrongPassword", "brelk", "10002", "pw1", 3002},
                                           HallLoginCase{"UnknownMark", "other", "10002", "pw2", 3003}),
                         [](const auto &i) { return std::string(i.param.label); });

TEST_F(StandinTest, HallSessionGameKeyAndLogout)
{
    TStandinClient a;
    QString skey = hallLogin(a, "brelk", "10001", "pw1");
    ASSERT_FALSE(skey.isEmpty());
    // The counts of every game server come with the login.
    // A second launcher for the same account is refused while the first link lives.
    TStandinClient dup;
    int code = -1;
    EXPECT_TRUE(hallLogin(dup, "brelk", "10001", "pw1", &code).isEmpty());
    EXPECT_EQ(code, 3001);

    a.send(0, 82, ser_Seq(ser_Str("10001"), ser_Str(skey)));
    auto s = a.next(1, 83);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_BdSeq().get_Int(0), 0);
    const QString newKey = s->get_BdSeq().get_Str(1);
    EXPECT_NE(newKey, skey);
    EXPECT_EQ(s->get_BdSeq().get_Seq(2).count(), 3);
    // The old key is gone; a game without servers has no key.
    a.send(0, 84, ser_Seq(ser_Int(0), ser_Str("10001"), ser_Str(skey)));
    EXPECT_NE(a.next(1, 85)->get_BdSeq().get_Int(0), 0);
    a.send(0, 84, ser_Seq(ser_Int(3), ser_Str("10001"), ser_Str(newKey)));
    EXPECT_NE(a.next(1, 85)->get_BdSeq().get_Int(0), 0);
    // This link speaks for 10001 only, even with 10002's own valid key.
    TStandinClient b;
    const QString bkey = hallLogin(b, "brelk", "10002", "pw2");
    a.send(0, 84, ser_Seq(ser_Int(0), ser_Str("10002"), ser_Str(bkey)));
    EXPECT_NE(a.next(1, 85)->get_BdSeq().get_Int(0), 0);
    EXPECT_FALSE(gameKey(a, "10001", newKey).isEmpty());

    a.send(0, 86, ser_Seq(ser_Str("10001"), ser_Str(newKey)));
    EXPECT_TRUE(a.wait_Closed());
    EXPECT_FALSE(srv.is_HallOnline("10001"));
    EXPECT_TRUE(events.contains("hall: 10001 logged out"));
}

TEST_F(StandinTest, GameLoginSendsInitialDataAndTellsTheOthers)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    // Initial data in order, the own user first in the user list.
    auto users = ga.next(2, 101);
    ASSERT_TRUE(users);
    EXPECT_EQ(users->get_BdSeq().get_Seq(0).get_Str(0), "10001");
    EXPECT_EQ(users->get_BdSeq().get_Seq(0).count(), 33);
    ASSERT_TRUE(ga.next(2, 103));
    ASSERT_TRUE(ga.next(2, 104));
    auto rooms = ga.next(2, 102);
    ASSERT_TRUE(rooms);
    EXPECT_EQ(rooms->get_BdSeq().count(), 2);
    EXPECT_EQ(rooms->get_BdSeq().get_Seq(1).count(), 19);
    EXPECT_TRUE(rooms->get_BdSeq().get_Seq(1).get_Bool(16)); // locked
    auto counts = ga.next(1, 71);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->get_BdSeq().count(), 2); // the Go servers
    ASSERT_TRUE(ga.next(1, 115));

    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    auto bUsers = gb.next(2, 101);
    ASSERT_TRUE(bUsers);
    EXPECT_EQ(bUsers->get_BdSeq().get_Seq(0).get_Str(0), "10002");
    EXPECT_EQ(bUsers->get_BdSeq().get_Seq(1).get_Str(0), "10001");
    auto in = ga.next(2, 105);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->get_BdSeq().get_Str(0), "10002");

    ga.send(0, 2102, ser_Int(1));
    EXPECT_TRUE(ga.next(0, 2103));

    gb.send(0, 2, ser_Null());
    EXPECT_TRUE(gb.wait_Closed());
    auto out = ga.next(2, 106);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->get_Bd().to_Str(), "10002");
    EXPECT_EQ(srv.game_Users(0), QStringList{"10001"});
}

TEST_F(StandinTest, GameKeysServeOneStartOfOneUser)
{
    TStandinClient h, g1, g2, g3;
    const QString skey = hallLogin(h, "brelk", "10001", "pw1");
    const QString key = gameKey(h, "10001", skey);
    // Someone else with that key, a key of another game kind's server, an invented key.
    EXPECT_EQ(gameLogin(g1, "10002", key), 3013);
    EXPECT_EQ(gameLogin(g2, "10001", "0123", 0), 3013);
    EXPECT_EQ(gameLogin(g3, "10001", key, 2), 3013);
    TStandinClient ok, again;
    EXPECT_EQ(gameLogin(ok, "10001", key), 0);
    EXPECT_EQ(gameLogin(again, "10001", key, 1), 3013);
    // A second client of the same game kind, with a fresh key.
    TStandinClient second;
    EXPECT_EQ(gameLogin(second, "10001", gameKey(h, "10001", skey), 1), 3001);
}

TEST_F(StandinTest, ForcedLoginResultsFollowTheAccountOrTheTest)
{
    TStandinClient h, g;
    const QString skey = hallLogin(h, "brelk", "10003", "pw3");
    // The account's own: chat ban for 60 s, and the data follows.
    TStandinClient q;
    ASSERT_TRUE(q.open(srv.servers().at(0).queryPort));
    q.send(0, 41, ser_Int(1));
    ASSERT_TRUE(g.open(quint16(q.next(1, 42)->get_Bd().to_Int())));
    g.send(0, 1, ser_Seq(ser_Str("10003"), ser_Str(gameKey(h, "10003", skey)), ser_Bool(true)));
    auto r = g.next(1, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_BdSeq().get_Int(0), 3006);
    EXPECT_EQ(r->get_BdSeq().get_Int(1), 60);
    EXPECT_TRUE(g.next(1, 115));

    // A test's choice, for another user: kicked for 600 s, nothing follows.
    srv.set_GameLoginResult("10001", 3007, 600);
    TStandinClient h1, g1, g2;
    const QString k1 = hallLogin(h1, "brelk", "10001", "pw1");
    EXPECT_EQ(gameLogin(g1, "10001", gameKey(h1, "10001", k1)), 3007);
    EXPECT_TRUE(g1.none(1, 115));
    srv.set_GameLoginResult("10001", 0, 0);
    EXPECT_EQ(gameLogin(g2, "10001", gameKey(h1, "10001", k1)), 0);

    // The banned user's hall line and preset text reach nobody; the next line from another user
    // is the first that anyone gets, the banned user too.
    g.send(2, 902, ser_Seq(ser_Int(-1), ser_Str("10003"), ser_Str("banned")));
    g.send(2, 901, ser_Seq(ser_Int(-1), ser_Str("10003"), ser_Int(20101)));
    g2.send(2, 902, ser_Seq(ser_Int(-1), ser_Str("10001"), ser_Str("free")));
    for (TStandinClient *c : {&g, &g2}) {
        auto line = c->next(2, 902);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->get_BdSeq().get_Str(2), "free");
    }
    EXPECT_TRUE(g2.none(2, 901));
}

TEST_F(StandinTest, TransferKeyMovesToAnotherServerOfTheKind)
{
    TStandinClient h, g, g2, dummy;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    g.send(0, 25, ser_Str("2001")); // another game kind
    EXPECT_NE(g.next(1, 26)->get_BdSeq().get_Int(0), 0);
    g.send(0, 25, ser_Str("1002"));
    auto r = g.next(1, 26);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->get_BdSeq().get_Int(0), 0);
    const QString key = r->get_BdSeq().get_Str(2);
    g.send(0, 2, ser_Null());
    ASSERT_TRUE(g.wait_Closed());
    // Good on that server only.
    EXPECT_EQ(gameLogin(dummy, "10001", key, 0), 3013);
    EXPECT_EQ(gameLogin(g2, "10001", key, 1), 0);
}

TEST_F(StandinTest, RoomsChatAndShortMessagesSpeakForTheLoggedInUser)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    ASSERT_TRUE(gb.next(1, 115));

    ga.send(0, 904, ser_Seq(ser_Int(9), ser_Str("")));
    EXPECT_EQ(ga.next(1, -1)->get_BdSeq().get_Int(0), 9004);
    ga.send(0, 904, ser_Seq(ser_Int(2), ser_Str("wrong")));
    EXPECT_EQ(ga.next(1, -1)->get_BdSeq().get_Int(0), 9003);
    ga.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    auto self = ga.next(1, 907);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->get_BdSeq().get_Str(1), "10001");
    auto count = gb.next(1, 119); // the hall sees the room fill
    ASSERT_TRUE(count);
    EXPECT_EQ(count->get_BdSeq().get_Seq(0).get_Seq(1).get_Seq(0).get_Str(1), "1");

    gb.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    auto arrived = ga.next(1, 907);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->get_BdSeq().get_Str(1), "10002");
    EXPECT_EQ(srv.room_Users(0, 2), (QStringList{"10001", "10002"}));

    // B claims to be A: the room hears B.
    gb.send(2, 902, ser_Seq(ser_Int(2), ser_Str("10001"), ser_Str("hello")));
    auto chat = ga.next(2, 902);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->get_BdSeq().get_Str(1), "10002");
    EXPECT_EQ(chat->get_BdSeq().get_Str(2), "hello");
    // Not in room 1: nothing said there.
    gb.send(2, 902, ser_Seq(ser_Int(1), ser_Str("10002"), ser_Str("x")));
    EXPECT_TRUE(ga.none(2, 902));
    // A diagram reaches the whole room under the sender's id and a fresh diagram id; none to a
    // room the sender is not in.
    gb.send(0, 930, ser_Seq(ser_Int(2), ser_Str("10001"), ser_Str("qp"), ser_Str("mk"), ser_Str("note")));
    for (TStandinClient *c : {&ga, &gb}) {
        auto dgm = c->next(1, 931);
        ASSERT_TRUE(dgm);
        EXPECT_EQ(dgm->get_BdSeq().get_Str(2), "10002");
        EXPECT_EQ(dgm->get_BdSeq().get_Str(3), "qp");
        EXPECT_EQ(dgm->get_BdSeq().get_Str(5), "note");
        EXPECT_FALSE(dgm->get_BdSeq().get_Str(1).isEmpty());
    }
    gb.send(0, 930, ser_Seq(ser_Int(1), ser_Str("10002"), ser_Str("qp"), ser_Str("mk"), ser_Str("x")));
    EXPECT_TRUE(ga.none(1, 931));

    gb.send(0, 151, ser_Seq(ser_Str("10001"), ser_Str("psst")));
    auto sm = ga.next(1, 152);
    ASSERT_TRUE(sm);
    EXPECT_EQ(sm->get_BdSeq().get_Str(0), "10002");
    EXPECT_EQ(sm->get_BdSeq().get_Str(1), "psst");
    gb.send(0, 151, ser_Seq(ser_Str("10003"), ser_Str("anyone?")));
    EXPECT_EQ(gb.next(1, -1)->get_BdSeq().get_Int(0), 2001);

    // Leaving names the leaver, whoever the request names.
    gb.send(0, 990, ser_Seq(ser_Int(2), ser_Str("10001")));
    auto left = ga.next(0, 990);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get_BdSeq().get_Str(1), "10002");
    EXPECT_EQ(srv.room_Users(0, 2), QStringList{"10001"});

    // A lost line leaves the room too.
    gb.send(0, 904, ser_Seq(ser_Int(2), ser_Str("sesame")));
    ASSERT_TRUE(ga.next(1, 907));
    gb.skt.abort();
    auto gone = ga.next(0, 990);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->get_BdSeq().get_Str(1), "10002");
    EXPECT_TRUE(ga.next(2, 106));
}

TEST_F(StandinTest, UdpRegistrationIsConfirmedOnTheUsersLink)
{
    TStandinClient h, g;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    QUdpSocket u;
    ASSERT_TRUE(u.bind(QHostAddress::LocalHost, 0));
    u.writeDatagram(QByteArray("99999"), QHostAddress::LocalHost, srv.servers().at(0).udpPort);
    EXPECT_TRUE(g.none(2, 109));
    u.writeDatagram(QByteArray("10001"), QHostAddress::LocalHost, srv.servers().at(0).udpPort);
    EXPECT_TRUE(g.next(2, 109));
}

// A bad client loses its own connection; the others go on being served.
struct BadClientCase
{
    const char *label;
    QByteArray bytes;
};

class BadClient : public StandinTest, public ::testing::WithParamInterface<BadClientCase>
{ };

TEST_P(BadClient, ClosesThatConnectionOnly)
{
    TStandinClient h, g;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    TStandinClient bad;
    ASSERT_TRUE(bad.open(srv.servers().at(0).normalPort));
    bad.skt.write(GetParam().bytes);
    EXPECT_TRUE(bad.wait_Closed());
    g.send(0, 2102, ser_Int(1));
    EXPECT_TRUE(g.next(0, 2103));
}

QByteArray frameOf(std::unique_ptr<TTENRONETSERObject> body, int kind = 0, int id = 1)
{
    return ser_Message(kind, id, std::move(body))->create_NETMessage();
}

// A frame around any value, message or not.
QByteArray rawFrame(std::unique_ptr<TTENRONETSERObject> top)
{
    const QByteArray enc = top->get_Encoded();
    QByteArray f(4, 0);
    qToBigEndian<quint32>(quint32(enc.size()), f.data());
    return f + enc;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadClient,
    ::testing::Values(BadClientCase{"Garbage", QByteArray::fromHex("0000000c0102030405060708090a0b0c")},
                      BadClientCase{"OverTheCap", QByteArray::fromHex("00100000") + QByteArray(64, 'x')},
                      BadClientCase{"ShortLoginBody", frameOf(ser_Seq(ser_Str("10001")))},
                      BadClientCase{"LoginBodyOfWrongKinds", frameOf(ser_Seq(ser_Int(1), ser_Int(2), ser_Int(3)))},
                      BadClientCase{"NotAMessage", rawFrame(ser_Seq(ser_Str("x")))}),
    [](const auto &i) { return std::string(i.param.label); });

TEST_F(StandinTest, ClientThatStopsReadingIsClosed)
{
    TStandinClient h, g;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    // Its socket reads nothing while it asks for answers without end.
    QTcpSocket mute;
    mute.setReadBufferSize(1);
    mute.connectToHost(QHostAddress::LocalHost, srv.servers().at(0).normalPort);
    ASSERT_TRUE(mute.waitForConnected(3000));
    mute.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    const QByteArray hb = frameOf(ser_Int(1), 0, 2102);
    QByteArray lots;
    for (int i = 0; i < 4000; ++i)
        lots += hb;
    bool closed = false;
    QObject::connect(&srv, &TStandinServer::sig_Event,
                     [&](const QString &e) { closed = closed || e.contains("client stopped reading"); });
    for (int round = 0; round < 400 && !closed; ++round) {
        mute.write(lots);
        tenro_WaitUntil([&] { return closed || mute.bytesToWrite() == 0; }, 200);
    }
    EXPECT_TRUE(closed);
    g.send(0, 2102, ser_Int(1));
    EXPECT_TRUE(g.next(0, 2103));
}

// A game link that stands silent past the time-out (no heartbeat) is dropped, and the others hear
// that its user left; a link that beats stays. A test cuts a link either way a line breaks: a
// reset from the server's end, or the client's own end failing (its read errs, not a close).
TEST_F(StandinTest, SilentLinksAreDroppedAndLinksAreCutBothWays)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    const QString skey = hallLogin(hb, "brelk", "10002", "pw2");
    ASSERT_EQ(gameLogin(gb, "10002", gameKey(hb, "10002", skey)), 0);
    srv.set_LinkTimeout(800);
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ga.send(0, 2102, ser_Int(1)); });
    beat.start(100);
    ASSERT_TRUE(gb.wait_Closed(10000));
    beat.stop();
    auto left = ga.next(2, 106);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->get_Bd().to_Str(), "10002");
    EXPECT_EQ(srv.game_Users(0), QStringList{"10001"});
    srv.set_LinkTimeout(0);

    struct Cut
    {
        TStandinServer::TLinkCut how;
        bool remoteClose; // the client reads the link closed by the server
    };
    for (const Cut &cut :
         {Cut{TStandinServer::TLinkCut::Reset, true}, Cut{TStandinServer::TLinkCut::LocalError, false}}) {
        SCOPED_TRACE(cut.remoteClose ? "reset" : "local error");
        TStandinClient g;
        ASSERT_EQ(gameLogin(g, "10002", gameKey(hb, "10002", skey)), 0);
        ASSERT_TRUE(ga.next(2, 105));
        QAbstractSocket::SocketError err = QAbstractSocket::UnknownSocketError;
        QObject::connect(&g.skt, &QTcpSocket::errorOccurred, [&](QAbstractSocket::SocketError e) { err = e; });
        QString why;
        ASSERT_TRUE(srv.cut_GameLink("10002", cut.how, -1, &why)) << why.toStdString();
        ASSERT_TRUE(g.wait_Closed());
        EXPECT_EQ(err == QAbstractSocket::RemoteHostClosedError, cut.remoteClose) << g.skt.errorString().toStdString();
        auto gone = ga.next(2, 106);
        ASSERT_TRUE(gone);
        EXPECT_EQ(gone->get_Bd().to_Str(), "10002");
        EXPECT_EQ(hb.skt.state(), QAbstractSocket::ConnectedState) << "the hall link stays";
    }
    EXPECT_FALSE(srv.cut_GameLink("10002", TStandinServer::TLinkCut::Reset));
    EXPECT_EQ(ga.skt.state(), QAbstractSocket::ConnectedState);
}

struct ConfigCase
{
    const char *label, *text;
    bool ok;
};

class ConfigParse : public ::testing::TestWithParam<ConfigCase>
{ };

TEST_P(ConfigParse, AcceptsGoodLinesAndNamesTheBadOne)
{
    TStandinConfig c;
    QString err;
    EXPECT_EQ(c.parse(QString::fromUtf8(GetParam().text), &err), GetParam().ok) << err.toStdString();
    if (!GetParam().ok) {
        EXPECT_TRUE(err.startsWith("line 2:")) << err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigParse,
    ::testing::Values(
        ConfigCase{"Full",
                   "# c\naccount 1 甲 p face=3 level=4 gamelogin=3011:1002\nroom cchess 2 3 - a b\nparam x = 5\n",
                   true},
        ConfigCase{"AccountTooShort", "\naccount 1 n\n", false},
        ConfigCase{"SameIdTwice", "account 1 a p\naccount 1 b p\n", false},
        ConfigCase{"BadLevel", "account 1 a p\naccount 2 b p level=x\n", false},
        ConfigCase{"UnknownGame", "\nroom chess 1 3 - x\n", false},
        ConfigCase{"SameRoomTwice", "room go 1 3 - x\nroom go 1 3 - y\n", false},
        ConfigCase{"ParamWithoutValue", "\nparam x\n", false}, ConfigCase{"UnknownEntry", "\nuser 1 a p\n", false},
        ConfigCase{"Misbehaviours", "misbehave silent hall 80\nmisbehave hugeprefix query 41\n", true},
        ConfigCase{"MisbehaveUnknownHow", "\nmisbehave slow hall 80\n", false},
        ConfigCase{"ContestGames", "contest ichess 501 1 2\ncontest draughts 901 1 2 300 3,4\n", true},
        ConfigCase{"ContestOfGomoku", "\ncontest gomoku 5 1 2\n", false},
        ConfigCase{"ContestAgainstHimself", "\ncontest go 5 1 1\n", false},
        ConfigCase{"ContestBadSeconds", "\ncontest go 5 1 2 x\n", false},
        ConfigCase{"SameContestRoomTwice", "contest go 5 1 2\ncontest go 5 3 4\n", false},
        ConfigCase{"MisbehaveUnknownPlace", "\nmisbehave silent extra 80\n", false},
        ConfigCase{"MisbehaveWithoutId", "\nmisbehave silent hall\n", false},
        ConfigCase{"BadBodyWithReply", "misbehave badbody game 1 1\n", true},
        ConfigCase{"BadBodyWithoutReply", "\nmisbehave badbody game 1\n", false},
        ConfigCase{"ReplyIdOnlyForBadBody", "\nmisbehave silent game 1 1\n", false}),
    [](const auto &i) { return std::string(i.param.label); });

TEST(StandinConfigFile, DefaultFileOfTheProgramFolderReads)
{
    TStandinConfig c;
    QString err;
    ASSERT_TRUE(c.load(QStringLiteral(TENRO_SOURCE_DIR "/resources/TenroStandin.txt"), &err)) << err.toStdString();
    ASSERT_TRUE(c.find_ById("10001"));
    EXPECT_EQ(c.find_ById("10001")->pwd, "tenro1");
    EXPECT_GE(c.rooms.size(), 4);
    // The material the build writes beside the program: named relative to the file, taken beside it.
    EXPECT_EQ(c.params.value("go_material"), QStringLiteral(TENRO_SOURCE_DIR "/resources/standin-material/go"));
}

// The build's program folder: its configuration names the material the build wrote there.
TEST(StandinConfigFile, ProgramFolderHasTheNamedMaterial)
{
    TStandinConfig c;
    QString err;
    ASSERT_TRUE(c.load(QStringLiteral(TENRO_BIN_DIR "/TenroStandin.txt"), &err)) << err.toStdString();
    EXPECT_TRUE(QFile::exists(c.params.value("go_material") + "/video/1.sgd"));
    EXPECT_TRUE(QFile::exists(c.params.value("go_material") + "/courseware/1.sgn"));
    EXPECT_TRUE(QFile::exists(c.params.value("ichs_records") + "/video/1.igd"));
    EXPECT_TRUE(QFile::exists(c.params.value("cchs_records") + "/video/1.igd"));
}
// The hall family: hall chat goes to everyone, readiness counts per kind, rooms made and
// removed are announced, and game applications are passed on or answered for the addressee.
TEST_F(StandinTest, HallChatReadinessRoomsAndApplications)
{
    TStandinClient ha, ga, hb, gb;
    ASSERT_TRUE(enterGame(ha, ga, "10001", "pw1"));
    ASSERT_TRUE(enterGame(hb, gb, "10002", "pw2"));
    ASSERT_TRUE(gb.next(1, 115));

    ga.send(2, 902, ser_Seq(ser_Int(-1), ser_Str("forged"), ser_Str("<b>hi</b>")));
    for (TStandinClient *c : {&ga, &gb}) {
        auto line = c->next(2, 902);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->get_BdSeq().get_Int(0), -1);
        EXPECT_EQ(line->get_BdSeq().get_Str(1), "10001"); // said by the logged-in user
        EXPECT_EQ(line->get_BdSeq().get_Str(2), "<b>hi</b>");
    }

    // Every ready or cancel gives everyone the count of the kind.
    auto count = [](TStandinClient &c) {
        auto m = c.next(1, 21);
        return m ? m->get_BdSeq().get_Int(1) : -1;
    };
    ga.send(0, 20, ser_Seq(ser_Int(0), ser_Int(1)));
    EXPECT_EQ(count(ga), 1);
    EXPECT_EQ(count(gb), 1);
    gb.send(0, 20, ser_Seq(ser_Int(0), ser_Int(1)));
    EXPECT_EQ(count(ga), 2);
    EXPECT_EQ(count(gb), 2);
    ga.send(0, 20, ser_Seq(ser_Int(0), ser_Int(2)));
    EXPECT_EQ(count(ga), 1);
    EXPECT_EQ(count(gb), 1);
    ga.send(0, 20, ser_Seq(ser_Int(9), ser_Int(1))); // no such kind: no count
    EXPECT_TRUE(gb.none(1, 21));

    TStandinRoom r;
    r.num = 70;
    r.type = 3;
    r.desc = "new";
    srv.announce_Room(0, r);
    auto made = gb.next(2, 108);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->get_BdSeq().get_Int(0), 70);
    srv.remove_Room(0, 70);
    EXPECT_EQ(ga.next(0, 991)->get_Bd().to_Int(), 70);

    // Passed on: B hears A's application and A hears B's answer.
    ga.send(0, 3, ser_Str("10002"));
    auto app = gb.next(0, 4);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->get_Bd().to_Str(), "10001");
    gb.send(1, 4, ser_Seq(ser_Int(1), ser_Str("10001")));
    auto ans = ga.next(1, 3);
    ASSERT_TRUE(ans);
    EXPECT_EQ(ans->get_BdSeq().get_Int(0), 1);
    EXPECT_EQ(ans->get_BdSeq().get_Str(1), "10002");
    // Answered for B; an absent user refuses.
    srv.apply_Answer.insert("10002", 0);
    ga.send(0, 3, ser_Str("10002"));
    EXPECT_EQ(ga.next(1, 3)->get_BdSeq().get_Int(0), 0);
    EXPECT_TRUE(gb.none(0, 4));
    ga.send(0, 3, ser_Str("nobody"));
    EXPECT_EQ(ga.next(1, 3)->get_BdSeq().get_Int(0), 1);
}

// The user card is each user's own: his face as his account has it, a last login before today's
// test date and record rows (friendly, score contest, knockout) and championships of his own.
TEST_F(StandinTest, UserCardsAreEachUsersOwn)
{
    TStandinClient h, g;
    ASSERT_TRUE(enterGame(h, g, "10001", "pw1"));
    QStringList cards;
    for (const char *uid : {"10001", "10002"}) {
        g.send(0, 120, ser_Seq(ser_Int(1001), ser_Str(QLatin1String(uid)), ser_Int(1)));
        auto c = g.next(1, 121);
        ASSERT_TRUE(c) << uid;
        const auto &b = c->get_BdSeq();
        EXPECT_EQ(b.get_Str(10), cfg.find_ById(QLatin1String(uid))->face);
        EXPECT_LT(b.get_Str(11), QStringLiteral("2026-12-14")) << b.get_Str(11).toStdString();
        // Go: friendly, score-contest and knockout rows, the first championship count
        cards << QStringList{b.get_Str(11), b.get_Str(18), b.get_Str(19), b.get_Str(20), QString::number(b.get_Int(22))}
                     .join(QLatin1Char(' '));
    }
    EXPECT_NE(cards[0], cards[1]);
}
} // namespace
