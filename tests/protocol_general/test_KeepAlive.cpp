/*
 * Checks the client's heartbeat over a real connection between a fake network window and a
 * scripted peer. A beat leaves as 0/2102 and arms a watchdog; the peer's 0/2103 passes through the
 * dispatcher to the session relay, which hands it to the keep-alive to disarm the watchdog. If no
 * answer comes, the keep-alive closes the link through its host and reports the error. User,
 * parameter table and relay are global context, so the fixture sets them before connecting and
 * restores them afterwards.
 */
#include "CFakeNetWnd.h"
#include "CKZGnrlTrsBean.h"
#include "ISessionRelay.h"
#include "CKZNetKeepAlive.h"
#include "CScriptedPeer.h"
#include "CTENRONETTransActionRoot.h"
#include "IGnrlRelays.h"

#include "CTenroContext.h"
#include "CFakeParamTable.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using R = TTENRONETTransActionRoot;

// The parameter table with its keep-alive values replaced by a name=value parameter list.
class TParamList : public TFakeParamTable
{
public:
    // A name that is absent from the list keeps its earlier value, and unknown names are ignored.
    // A value that is no number becomes 0, because toInt returns 0 on failure; the clamping test
    // relies on this with "x".
    void load(const QString &list)
    {
        for (const QString &line : list.split(QLatin1Char('\n'))) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            const int val = line.section(QLatin1Char('='), 1).trimmed().toInt();
            if (key == QLatin1String("pmt_nmsdht"))
                v.pmt_nmsdht = val;
            else if (key == QLatin1String("pmt_nmrcht"))
                v.pmt_nmrcht = val;
        }
    }
};

// The main window's part: closes its connection, reports the error, and hands the
// heartbeat answers to the keep-alive.
class TLinkHost : public IKeepAliveHost, public ISessionRelay
{
public:
    explicit TLinkHost(TFakeNetWnd *w) : m_Wnd(w) { }
    // Set in SetUp and not in the constructor, since the host and the keep-alive each need the
    // other's address. It must be set before the first answer arrives, as the relay uses it
    // without a check.
    TKZNetKeepAlive *m_Alive = nullptr;
    QStringList m_Log;

    void close_AllConnections() override
    {
        m_Log << QStringLiteral("close");
        m_Wnd->m_Main.disconnectFromHost();
        m_Wnd->m_Qry.disconnectFromHost();
    }
    void dts_AbnormalDisConnect() override { m_Log << QStringLiteral("ERR_CONNECT"); }
    void dts_RecServerHeartBeatInfo() override
    {
        m_Log << QStringLiteral("answer");
        // Passing the answer on is what stops the watchdog; with the log line alone the link would
        // be given up despite the answer.
        m_Alive->dts_RecServerHeartBeatInfo();
    }
    void dotrs_DisConnectSomeOne(int, const QString &, const QString &) override { }
    void dotrs_DisConnectUserGmLose(int, const QString &, const QString &) override { }
    void dotrs_GmFailByDisconnect(int) override { }
    void dotrs_GMNotValid(int) override { }
    void fupan_RecCanDiscuss(int) override { }
    void dotrs_Login_SRtn(int, int, int, const QString &) override { }
    void optLogin_RecNmPort(int) override { }
    void optLogin_RecExPortReCnt() override { }
    void do_ReceiveUsCmd(const QString &, const QString &) override { }
    void dts_Rec_SpUsRgsIf(int) override { }
    void dts_Rec_SpUsRgsIf_Err(int) override { }
    void dts_DRec_TrsSvKey(int, const QString &, const QString &) override { }
    void dRec_Grl_SckUsDoRgs(int) override { }
    void dRec_Grl_LoginSussIfOver() override { }

private:
    TFakeNetWnd *m_Wnd;
};

class KeepAlive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
        me.user_id = QStringLiteral("10086");
        // All earlier values are saved before the first ASSERT below. TearDown runs even when
        // SetUp stops at a failed ASSERT, and would otherwise restore null pointers.
        prevUser = tenroCtx().USER_INFO;
        prevTable = tenroCtx().CNTRULE_DIC;
        tenroCtx().USER_INFO = &me;
        tenroCtx().CNTRULE_DIC = &params;
        prevTargets = gnrlTargets();
        prevSession = tenroCtx().SESSION_RELAY;
        tenroCtx().SESSION_RELAY = &host;
        host.m_Alive = &alive;
        ASSERT_TRUE(peer.start());
        ASSERT_TRUE(w.connect_Main(peer.port()));
        ASSERT_TRUE(peer.wait_Connected());
    }
    void TearDown() override
    {
        // The timers go first, so that none can fire while the context is being put back.
        alive.stop_All();
        gnrlTargets() = prevTargets;
        tenroCtx().SESSION_RELAY = prevSession;
        tenroCtx().USER_INFO = prevUser;
        tenroCtx().CNTRULE_DIC = prevTable;
        R::clear_AllTrs();
    }

    TParamList params;
    TTenroUserInfo me;
    TScriptedPeer peer;
    TFakeNetWnd w;
    // The order of these members matters: the host takes the window's address and the keep-alive
    // the host's, so they are destroyed the other way round.
    TLinkHost host{&w};
    TKZNetKeepAlive alive{&host};
    TTenroUserInfo *prevUser = nullptr;
    IParamTable *prevTable = nullptr;
    TKZGnrlTargets prevTargets;
    ISessionRelay *prevSession = nullptr;
};

bool is_Beat(const std::unique_ptr<TTENRONETSERMessage> &m)
{
    // A wait that ends without a message gives null, which counts as no beat. The body is tested
    // before get_Bd uses it.
    return m && m->MSG_Body && m->get_Bd().get_Type() == SER_TAG_INTEGER && m->get_Bd().to_Int() == 1;
}

} // namespace

// After login a heartbeat goes out at once and then every pmt_nmsdht; each answer stops the watchdog.
TEST_F(KeepAlive, HeartbeatAtTheTableIntervalAndAnswersStopTheWatchdog)
{
    params.load("pmt_nmsdht=1200\npmt_nmrcht=900");
    alive.Show_Hall();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(alive.Timer_NMHtBt.interval(), 1200);
    ASSERT_TRUE(is_Beat(peer.expect_Msg(0, 2102)));
    EXPECT_TRUE(alive.Timer_NMNetDisct.isActive());
    peer.send_Msg(0, 2103, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return !alive.Timer_NMNetDisct.isActive(); }));

    for (int beat = 1; beat <= 2; ++beat) {
        ASSERT_TRUE(is_Beat(peer.expect_Msg(0, 2102, 4000)));
        const qint64 at = clock.elapsed();
        // The first beat went out at once, so beat 1 is due at 1200 ms and beat 2 at 2400. With
        // the tolerance that allows 1080 to below 2200, and 2160 to below 3400.
        EXPECT_GE(at, 1200 * beat * 9 / 10); // timers may fire a little early
        EXPECT_LT(at, 1200 * beat + 1000);
        EXPECT_TRUE(alive.Timer_NMNetDisct.isActive());
        peer.send_Msg(0, 2103, ser_Int(0)); // any body is accepted
        ASSERT_TRUE(tenro_WaitUntil([&] { return !alive.Timer_NMNetDisct.isActive(); }));
    }
    // One answer for the beat sent at once and one for each of the two timed beats.
    EXPECT_EQ(host.m_Log, (QStringList{"answer", "answer", "answer"}));
    EXPECT_TRUE(peer.is_Connected());
}

// Without an answer the watchdog gives the link up: 0/2104 with the own id, close, ERR_CONNECT.
TEST_F(KeepAlive, NoAnswerEndsTheLink)
{
    // The watchdog time is far below the sending interval, so it runs out before a second beat is
    // due.
    params.load("pmt_nmsdht=5000\npmt_nmrcht=1000");
    QElapsedTimer clock;
    clock.start();
    alive.Show_Hall();
    ASSERT_TRUE(is_Beat(peer.expect_Msg(0, 2102)));
    auto lost = peer.expect_Msg(0, 2104, 4000);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->get_Bd().to_Str(), QStringLiteral("10086"));
    // The clock started before the beat was sent, so about 1000 ms must have passed; 900 leaves
    // room for a timer that fires early.
    EXPECT_GE(clock.elapsed(), 900);
    ASSERT_TRUE(peer.wait_Disconnected());
    EXPECT_EQ(host.m_Log, (QStringList{"close", "ERR_CONNECT"}));
    EXPECT_FALSE(alive.Timer_NMHtBt.isActive());
    EXPECT_FALSE(alive.Timer_NMNetDisct.isActive());

    // An answer that comes after the watchdog fired changes nothing.
    alive.dts_RecServerHeartBeatInfo();
    EXPECT_FALSE(alive.Timer_NMNetDisct.isActive());
    EXPECT_EQ(host.m_Log.size(), 2);
}

// The server answers the in-game heartbeat only to drop the client: the session ends as on a
// lost connection, at once and without waiting for the watchdog.
TEST_F(KeepAlive, InGameHeartbeatAnswerDropsTheLink)
{
    // With 60000 ms the watchdog cannot fire during the test, so the disconnect can come only from
    // the 0/2101 answer.
    params.load("pmt_nmsdht=5000\npmt_nmrcht=60000");
    alive.Show_Hall();
    ASSERT_TRUE(is_Beat(peer.expect_Msg(0, 2102)));
    // A static call that is not given a user id; the id appears as the second field of the frame,
    // taken from the context.
    TKZNetKeepAlive::dts_SdHrtBeatWithGmPlay(7, 1500, 3);
    auto gm = peer.expect_Msg(0, 2100);
    ASSERT_TRUE(gm);
    EXPECT_EQ(gm->get_BdSeq().get_Int(0), 7);
    EXPECT_EQ(gm->get_BdSeq().get_Str(1), QStringLiteral("10086"));
    EXPECT_EQ(gm->get_BdSeq().get_Int(2), 1500);
    EXPECT_EQ(gm->get_BdSeq().get_Int(3), 3);
    peer.send_Msg(0, 2101, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return host.m_Log.contains(QStringLiteral("ERR_CONNECT")); }));
    EXPECT_FALSE(host.m_Log.contains(QStringLiteral("answer")));
}

// Intervals from the table are clamped to a sane minimum; without a table the defaults hold.
TEST_F(KeepAlive, IntervalsAreClamped)
{
    const struct
    {
        const char *list;
        int wantSd, wantRc;
    } cases[] = {{"pmt_nmsdht=1\npmt_nmrcht=0", 1000, 1000},
                 {"pmt_nmsdht=-5\npmt_nmrcht=x", 1000, 1000},
                 {"pmt_nmsdht=999\npmt_nmrcht=1000", 1000, 1000},
                 {"pmt_nmsdht=1001\npmt_nmrcht=600000", 1001, 600000}};
    for (const auto &c : cases) {
        // The intervals are read from the table at each call, so loading new values is enough. 999
        // is raised to 1000, while 1001 stays as it is.
        params.load(QString::fromLatin1(c.list));
        EXPECT_EQ(TKZNetKeepAlive::get_SendInterval(), c.wantSd);
        EXPECT_EQ(TKZNetKeepAlive::get_WatchInterval(), c.wantRc);
    }
    // TearDown puts the earlier table back, so the null does not reach other tests.
    tenroCtx().CNTRULE_DIC = nullptr;
    EXPECT_EQ(TKZNetKeepAlive::get_SendInterval(), 120000);
    EXPECT_EQ(TKZNetKeepAlive::get_WatchInterval(), 480000);
}
