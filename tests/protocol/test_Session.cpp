/*
 * Drives the session part of the protocol over local connections: requests go in by number through
 * do_SendTrs and are checked as messages at a scripted peer, while messages sent by the peer are
 * checked as lines in the relay's log. The numbers given to do_SendTrs differ from the operation
 * numbers on the wire, so 130 arrives as 41 and 1010 as 110. Send classes must be registered and
 * the socket connected before the first request. Tests that expect nothing to be sent end with a
 * short silence check, since an absent message cannot be waited for.
 */
#include "CFakeNetWnd.h"
#include "CLogCapture.h"
#include "CRecSessionRelay.h"
#include "CScriptedPeer.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"

#include <QHostAddress>
#include <gtest/gtest.h>

namespace {

using R = TTENRONETTransActionRoot;

// Members are destroyed in reverse order: relay first, then the window, and the peer last, so the
// peer outlives the sockets connected to it.
class Session : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on an
    // accepted main connection.
    void SetUp() override
    {
        R::reg_CoreTrs();
        ASSERT_TRUE(peer.start());
        ASSERT_TRUE(w.connect_Main(peer.port()));
        ASSERT_TRUE(peer.wait_Connected());
    }
    // Passes as soon as n or more lines exist. A surplus line is caught only by the comparison of
    // the log that follows.
    bool wait_Log(int n)
    {
        return tenro_WaitUntil([&] { return relay.m_Log.size() >= n; });
    }

    TScriptedPeer peer;
    TFakeNetWnd w;
    TRecSessionRelay relay;
};

} // namespace

// Query connection learns the port, acknowledges it, and the main connection logs in there.
TEST(SessionLogin, PortQueryThenLogin)
{
    // This test needs two peers and starts on the query connection, so it does without the fixture
    // and registers the send classes itself.
    R::reg_CoreTrs();
    TScriptedPeer query, game;
    ASSERT_TRUE(query.start());
    ASSERT_TRUE(game.start());
    TFakeNetWnd w;
    TRecSessionRelay relay;
    relay.m_OnNmPort = [&](int port) {
        // The acknowledgement has to go out before the query socket is closed, because it belongs
        // on that connection.
        R::do_SendTrs(131, {});
        w.m_Qry.disconnectFromHost();
        w.m_Main.connectToHost(QHostAddress::LocalHost, quint16(port));
    };
    ASSERT_TRUE(w.connect_Qry(query.port()));
    ASSERT_TRUE(query.wait_Connected());

    R::do_SendTrs(130, {});
    auto ask = query.expect_Msg(0, 41);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->get_Bd().to_Int(), 1);
    // The answer carries the port the game peer really listens on. Its arrival runs m_OnNmPort,
    // which causes both the message 43 and the new connection checked below.
    query.send_Msg(1, 42, ser_Int(game.port()));
    auto ok = query.expect_Msg(0, 43);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->get_Bd().to_Int(), 1);
    ASSERT_TRUE(game.wait_Connected());
    EXPECT_EQ(relay.m_Log, QStringList{QStringLiteral("RecNmPort %1").arg(game.port())});

    // The three strings become two texts and a Boolean in the body, and the non-ASCII key must
    // survive the trip.
    R::do_SendTrs(1001, {"10086", QString::fromUtf8("密钥-1"), TTENRONETUtils::crt_SERBooleanStrPmt(true)});
    auto login = game.expect_Msg(0, 1);
    ASSERT_TRUE(login);
    const auto &bd = login->get_BdSeq();
    ASSERT_EQ(bd.count(), 3);
    EXPECT_EQ(bd.get_Str(0), QStringLiteral("10086"));
    EXPECT_EQ(bd.get_Str(1), QString::fromUtf8("密钥-1"));
    EXPECT_TRUE(bd.get_Bool(2));
    // The login must have gone to the game peer alone.
    EXPECT_TRUE(query.expect_Silence(50));
}

TEST_F(Session, LoginRepliesReachTheMainWindow)
{
    struct Case
    {
        int kind, result, param;
    };
    // One row uses kind 2 to show that a login reply is taken under that kind as well as under
    // kind 1.
    const Case cases[] = {{1, 0, 0},     {2, 3011, 2},   {1, 3004, 0}, {1, 3012, 0},
                          {1, 3006, 30}, {1, 3007, 600}, {1, 3002, 0}};
    QStringList want;
    for (const Case &c : cases) {
        peer.send_Msg(c.kind, 1, ser_Seq(ser_Int(c.result), ser_Int(c.param), ser_Int(0), ser_Str("10086")));
        // The kind leaves no trace in the line: the row 2, 3011, 2 gives "Login_SRtn 3011 2 0
        // 10086".
        want << QStringLiteral("Login_SRtn %1 %2 0 10086").arg(c.result).arg(c.param);
    }
    ASSERT_TRUE(wait_Log(int(want.size())));
    EXPECT_EQ(relay.m_Log, want);

    // Too few items: error 1001 on the error display; the session goes on.
    peer.send_Msg(1, 1, ser_Seq(ser_Int(0), ser_Int(0)));
    // This second message serves as a marker: once its line is in the log, the short reply before
    // it has been dealt with and m_Errors can be read.
    peer.send_Msg(1, 115, ser_Null());
    ASSERT_TRUE(wait_Log(int(want.size()) + 1));
    EXPECT_EQ(w.m_Errors, (QList<QPair<int, int>>{{1, 1001}}));
    EXPECT_EQ(relay.m_Log.last(), QStringLiteral("LoginSussIfOver"));
}

TEST_F(Session, SessionNoticesReachTheirReceivers)
{
    peer.send_Msg(1, 111, ser_Seq(ser_Str("777"), ser_Str("ps_04")));
    peer.send_Msg(1, 50, ser_Int(2));
    peer.send_Msg(1, 52, ser_Int(3008));
    peer.send_Msg(1, 26, ser_Seq(ser_Int(0), ser_Str("sv2"), ser_Str("key9")));
    peer.send_Msg(1, 302, ser_Int(0));
    peer.send_Msg(1, 47, ser_Null()); // no effect
    peer.send_Msg(1, 48, ser_Null());
    peer.send_Msg(0, 111, ser_Seq(ser_Str("1"), ser_Str("ps_01"))); // wrong kind: no class
    peer.send_Msg(1, 115, ser_Null());
    // Nine messages were sent and seven lines are expected. The last message is one that logs, so
    // the two silent ones have been passed by then.
    ASSERT_TRUE(wait_Log(7));
    EXPECT_EQ(relay.m_Log, (QStringList{"ReceiveUsCmd 777 ps_04", "SpUsRgsIf 2", "SpUsRgsIf_Err 3008",
                                        "TrsSvKey 0 sv2 key9", "SckUsDoRgs 0", "RecExPortReCnt", "LoginSussIfOver"}));
    EXPECT_TRUE(w.m_Errors.isEmpty());
    EXPECT_TRUE(w.m_Exceptions.isEmpty());
}

TEST_F(Session, LogoutIsTheExactFrame)
{
    R::do_SendTrs(1002, {}); // the parameter form has no class for 1002
    R::do_SendTrs(1002);
    // The outer length 0x26 is 38: a 5-byte Sequence header and 33 bytes of content, made of 9 for
    // the kind, 14 for the head and 5 for each of the two Nulls.
    EXPECT_EQ(peer.take_Frame(), QByteArray::fromHex("00000026 3000000021 020000000400000000"
                                                     "3000000009 020000000400000002 0500000000 0500000000"));
    EXPECT_TRUE(peer.expect_Silence(50));
}

// A request id without a send class, in every id range, is logged and counted and writes
// nothing; a registered id right after it still goes out.
TEST_F(Session, AnUnknownRequestIsReportedAndSendsNothing)
{
    TLogCapture log("tenro.protocol");
    // The count is static and carries over from earlier tests, so only its growth is compared.
    const int before = R::get_UnsentCount();
    const int unknown[] = {9999, 20001, 30001, 40001, 50001, 60000, -3};
    for (int id : unknown) {
        R::do_SendTrs(id, {"1", "2"});
        EXPECT_EQ(R::get_LastUnsentId(), id);
    }
    // The form without parameters has to report an unknown id too, which makes eight reports with
    // the seven above.
    R::do_SendTrs(1003);
    EXPECT_EQ(R::get_UnsentCount(), before + int(std::size(unknown)) + 1);
    EXPECT_EQ(R::get_LastUnsentId(), 1003);
    ASSERT_EQ(log.m_Lines.size(), qsizetype(std::size(unknown)) + 1);
    EXPECT_TRUE(log.m_Lines[0].contains(QStringLiteral("9999"))) << log.m_Lines[0].toStdString();
    EXPECT_TRUE(log.m_Lines.last().contains(QStringLiteral("1003")));
    EXPECT_TRUE(peer.expect_Silence(100));

    // Proves that the failed requests did not block sending, and that a successful one leaves the
    // count alone.
    R::do_SendTrs(105, {"sv1"});
    EXPECT_TRUE(peer.expect_Msg(0, 25));
    EXPECT_EQ(R::get_UnsentCount(), before + int(std::size(unknown)) + 1);
}

TEST_F(Session, SendersCheckTheirParameters)
{
    // Eleven entries are the full set, so mid(0, 10) below is exactly one short.
    const QStringList profile{"nick", "1", "12", "3", "0", "0", "0", "0", "0", "1", ""};
    R::do_SendTrs(101, profile.mid(0, 10));          // too few: nothing
    R::do_SendTrs(1001, {"10086", "key"});           // too few: nothing
    R::do_SendTrs(1001, {"10086", "key", "1", "x"}); // more than typed: nothing
    R::do_SendTrs(132, {"10086"});                   // extended connection is off
    R::do_SendTrs(105, {});
    R::do_SendTrs(101, profile);
    auto p = peer.expect_Msg(0, 51);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->get_BdCount(), 11);
    // The entries are typed by position: "1" at index 1 arrives as an Integer, "12" at index 2
    // stays text, and "1" at index 9 becomes a Boolean.
    EXPECT_EQ(p->get_BdSeq().get_Int(2 - 1), 1);
    EXPECT_EQ(p->get_BdSeq().get_Str(2), QStringLiteral("12"));
    EXPECT_TRUE(p->get_BdSeq().get_Bool(9));
    EXPECT_EQ(p->get_BdSeq().get_Str(10), QString());

    R::do_SendTrs(1010, {"555", "ps_02"});
    R::do_SendTrs(105, {"sv3"});
    R::do_SendTrs(102, {"u", "n", "pw"});
    auto c = peer.expect_Msg(0, 110);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->get_BdSeq().get_Str(1), QStringLiteral("ps_02"));
    auto k = peer.expect_Msg(0, 25);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->get_Bd().to_Str(), QStringLiteral("sv3"));
    auto r = peer.expect_Msg(0, 301);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->get_BdCount(), 3);
    EXPECT_TRUE(peer.expect_Silence(50));
}

TEST_F(Session, RawBytesReachThePeerUnchanged)
{
    // Holds a zero byte and bytes that are not valid UTF-8, so any detour through text would alter
    // it.
    const QByteArray voice = QByteArray::fromHex("FF00FEC328800A");
    TTENRONETUtils::do_SendBytes(ser_Message(0, 60, ser_Seq(ser_Int(12), ser_Bytes(voice)))->create_NETMessage());
    auto m = peer.take_Msg();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_BdSeq().get_Bytes(1), voice);
}
