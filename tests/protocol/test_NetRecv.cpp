#include "CFakeNetWnd.h"
#include "CScriptedPeer.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QByteArray frame(int id)
{
    return ser_Message(1, id, ser_Int(id))->create_NETMessage();
}

QList<int> ids(const TFakeNetWnd &w)
{
    QList<int> out;
    for (const auto &d : w.m_Dispatched)
        out.append(d.second);
    return out;
}

class NetRecv : public ::testing::Test
{
protected:
    NetRecv() { w.m_Dispatch = false; }
    void feed(const QByteArray &b) { EXPECT_TRUE(w.NetTrans_Util.trs_NetReceive(b)); }
    void drain() { QCoreApplication::processEvents(); }
    TFakeNetWnd w;
};

} // namespace

TEST_F(NetRecv, WholeFramesInOneReadAreDeliveredInOrder)
{
    feed(frame(10) + frame(11) + frame(12));
    EXPECT_TRUE(w.m_Dispatched.isEmpty()); // delivered from a posted call, not inside the read
    drain();
    EXPECT_EQ(ids(w), (QList<int>{10, 11, 12}));
    EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 0);
}

TEST_F(NetRecv, SplitFramesAreDeliveredOnce)
{
    const QByteArray f = frame(20), g = frame(21);
    // Three reads, the first ending inside the length prefix.
    for (const QByteArray &part : {f.left(2), f.mid(2, 20), f.mid(22) + g.left(10)}) {
        feed(part);
        drain();
    }
    EXPECT_EQ(ids(w), QList<int>{20});
    EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 10);
    feed(g.mid(10));
    drain();
    EXPECT_EQ(ids(w), (QList<int>{20, 21}));
}

TEST_F(NetRecv, InvalidFramesAreConsumedAndDropped)
{
    // Length 0, then a frame whose top Sequence has 3 items, then a good one.
    const QByteArray three = QByteArray::fromHex("00000021 300000001C 020000000400000001"
                                                 "3000000009 020000000400000005 0500000000");
    feed(QByteArray(4, 0) + three + frame(30));
    drain();
    EXPECT_EQ(ids(w), QList<int>{30});
    EXPECT_FALSE(w.NetTrans_Util.is_Broken());
}

TEST_F(NetRecv, ResetDropsAPartialFrame)
{
    feed(frame(40).left(15));
    w.NetTrans_Util.reSet_NetMsgQuene();
    EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 0);
    feed(frame(41));
    drain();
    EXPECT_EQ(ids(w), QList<int>{41});
}

TEST_F(NetRecv, ProgressIsReportedWhileThirtyTwoBytesAreHeld)
{
    const QByteArray f = ser_Message(2, 183, ser_Str(QString(100, 'x')))->create_NETMessage();
    feed(f.left(31));
    EXPECT_TRUE(w.m_Progress.isEmpty());
    feed(f.mid(31, 1));
    ASSERT_EQ(w.m_Progress.size(), 1);
    EXPECT_EQ(w.m_Progress[0].held, 28);
    feed(f.mid(32, 19));
    ASSERT_EQ(w.m_Progress.size(), 2);
    EXPECT_EQ(w.m_Progress[1].msgid, 183);
    EXPECT_EQ(w.m_Progress[1].msglen, f.size() - 4);
    EXPECT_EQ(w.m_Progress[1].held, 47);
}

// The longest frame is read whole; a prefix one byte longer breaks the stream.
TEST_F(NetRecv, FrameLengthCapIsTheLastLengthAccepted)
{
    const quint32 cap = TTenroNetRecvUtils::MAX_NetFrameLen;
    const qsizetype overhead = ser_Message(1, 77, ser_Bytes(QByteArray()))->create_NETMessage().size() - 4;
    const QByteArray big =
        ser_Message(1, 77, ser_Bytes(QByteArray(qsizetype(cap) - overhead, 'x')))->create_NETMessage();
    ASSERT_EQ(big.size(), qsizetype(cap) + 4);
    feed(big.left(4));
    EXPECT_FALSE(w.NetTrans_Util.is_Broken());
    feed(big.mid(4));
    drain();
    EXPECT_EQ(ids(w), QList<int>{77});

    QByteArray over(4, 0);
    TTENRONETSERObject::writeByteLength(over.data(), qint32(cap + 1));
    EXPECT_FALSE(w.NetTrans_Util.trs_NetReceive(over));
}

// The longest length there can be, announced by a frame that has barely begun, reserves nothing:
// the buffer holds what came, whether the prefix starts a read or follows a whole frame, and grows
// only with the bytes that follow.
TEST_F(NetRecv, AHugeLengthPrefixReservesNothing)
{
    QByteArray prefix(4, 0);
    TTENRONETSERObject::writeByteLength(prefix.data(), qint32(TTenroNetRecvUtils::MAX_NetFrameLen));
    for (const QByteArray &read : {prefix + "abc", frame(70) + prefix + "abc"}) {
        feed(read);
        EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 7);
        EXPECT_LT(w.NetTrans_Util.get_BufCapacity(), 64 * 1024);
        feed(QByteArray(1000, 'x'));
        EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 1007);
        EXPECT_LT(w.NetTrans_Util.get_BufCapacity(), 64 * 1024);
        EXPECT_FALSE(w.NetTrans_Util.is_Broken());
        w.NetTrans_Util.reSet_NetMsgQuene();
    }
    drain();
    EXPECT_TRUE(w.m_Dispatched.isEmpty()); // the reset dropped the whole frame before its drain
}

// Three bytes of a length prefix are held until the fourth comes, whatever they are.
TEST_F(NetRecv, APrefixOfThreeBytesWaits)
{
    feed(QByteArray::fromHex("FFFFFF"));
    EXPECT_FALSE(w.NetTrans_Util.is_Broken());
    EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 3);
    w.NetTrans_Util.reSet_NetMsgQuene();
    feed(frame(61).left(3));
    feed(frame(61).mid(3));
    drain();
    EXPECT_EQ(ids(w), QList<int>{61});
}

TEST_F(NetRecv, ImpossibleLengthBreaksTheStream)
{
    for (quint32 len : {quint32(0xFFFFFFFC), quint32(0x80000000), TTenroNetRecvUtils::MAX_NetFrameLen + 1}) {
        int broken = 0;
        auto c = QObject::connect(&w.NetTrans_Util, &TTenroNetRecvUtils::sig_StreamBroken, [&] { ++broken; });
        QByteArray bad(4, 0);
        TTENRONETSERObject::writeByteLength(bad.data(), qint32(len));
        // The good frame before the bad prefix still arrives; nothing after it is read.
        EXPECT_FALSE(w.NetTrans_Util.trs_NetReceive(frame(50) + bad + frame(51)));
        EXPECT_EQ(broken, 1);
        EXPECT_TRUE(w.NetTrans_Util.is_Broken());
        EXPECT_FALSE(w.NetTrans_Util.trs_NetReceive(frame(52)));
        drain();
        EXPECT_EQ(ids(w), QList<int>{50});
        EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 0);
        w.NetTrans_Util.reSet_NetMsgQuene();
        feed(frame(53));
        drain();
        EXPECT_EQ(ids(w), (QList<int>{50, 53}));
        w.m_Dispatched.clear();
        QObject::disconnect(c);
    }
}

TEST_F(NetRecv, BrokenPrefixArrivingInPiecesAlsoBreaks)
{
    feed(frame(60).left(6));
    EXPECT_TRUE(w.NetTrans_Util.trs_NetReceive(frame(60).mid(6) + QByteArray::fromHex("FF"))); // prefix not whole yet
    EXPECT_FALSE(w.NetTrans_Util.trs_NetReceive(QByteArray::fromHex("FFFFFF")));
    drain();
    EXPECT_EQ(ids(w), QList<int>{60});
}

TEST_F(NetRecv, ResetInsideAHandlerDropsTheMessagesBehindIt)
{
    w.m_BeforeDispatch = [this](TTENRONETSERMessage &m) {
        if (m.get_Head_Operation() == 71)
            w.NetTrans_Util.reSet_NetMsgQuene();
    };
    feed(frame(70) + frame(71) + frame(72) + frame(73));
    drain();
    EXPECT_EQ(ids(w), (QList<int>{70, 71}));
    feed(frame(74));
    drain();
    EXPECT_EQ(ids(w), (QList<int>{70, 71, 74}));
}

// A handler holds what follows it (the client's login answer while its loading runs): the rest
// waits in order, later ones queue behind, and a release hands them all on; a reset ends a hold.
TEST_F(NetRecv, HeldMessagesWaitInOrderUntilReleased)
{
    w.m_BeforeDispatch = [this](TTENRONETSERMessage &m) {
        if (m.get_Head_Operation() == 81)
            w.NetTrans_Util.set_Held(true);
    };
    feed(frame(80) + frame(81) + frame(82));
    drain();
    feed(frame(83));
    drain();
    EXPECT_EQ(ids(w), (QList<int>{80, 81}));
    EXPECT_EQ(w.NetTrans_Util.get_QueueCount(), 2);
    w.NetTrans_Util.set_Held(false);
    EXPECT_EQ(ids(w), (QList<int>{80, 81})); // handed on from the loop, not inside the release
    drain();
    EXPECT_EQ(ids(w), (QList<int>{80, 81, 82, 83}));

    w.NetTrans_Util.set_Held(true);
    w.NetTrans_Util.reSet_NetMsgQuene();
    feed(frame(84));
    drain();
    EXPECT_EQ(ids(w), (QList<int>{80, 81, 82, 83, 84}));
}

// A handler that shows a modal dialog: the next message arrives over the socket while the
// nested loop runs, is queued, and is delivered only after the handler returns.
TEST(NetRecvSocket, MessageDuringANestedLoopWaitsForTheHandler)
{
    TScriptedPeer peer;
    ASSERT_TRUE(peer.start());
    TFakeNetWnd w;
    w.m_Dispatch = false;
    ASSERT_TRUE(w.connect_Main(peer.port()));
    ASSERT_TRUE(peer.wait_Connected());

    QStringList log;
    bool queuedDuringDialog = false;
    w.m_BeforeDispatch = [&](TTENRONETSERMessage &m) {
        const int id = m.get_Head_Operation();
        log << QStringLiteral("begin %1").arg(id);
        if (id == 80) {
            peer.send_Msg(1, 81, ser_Null());
            queuedDuringDialog = tenro_WaitUntil([&] { return w.NetTrans_Util.get_QueueCount() == 1; });
        }
        log << QStringLiteral("end %1").arg(id);
    };
    peer.send_Msg(1, 80, ser_Null());
    ASSERT_TRUE(tenro_WaitUntil([&] { return log.size() == 4; }));
    EXPECT_TRUE(queuedDuringDialog);
    EXPECT_EQ(log, (QStringList{"begin 80", "end 80", "begin 81", "end 81"}));
}

namespace {
// Frees the receive instance from inside a handler, as closing the main window would.
class TClosingSink : public INetMainWnd
{
public:
    TTenroNetRecvUtils *recv = nullptr;
    int seen = 0;
    INetOut *Client_Socket() override { return nullptr; }
    INetOut *Client_Skt_Qry() override { return nullptr; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &) override
    {
        ++seen;
        delete recv;
        recv = nullptr;
    }
    void show_MsgRecLength(int, qint64, qint64) override { }
    void opt_Error(int, int) override { }
    void KZGlobExceptionHandler(std::exception_ptr, int) override { }
};
} // namespace

TEST(NetRecvLife, HandlerMayFreeTheInstance)
{
    TClosingSink sink;
    sink.recv = new TTenroNetRecvUtils(&sink);
    sink.recv->trs_NetReceive(frame(90) + frame(91));
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.seen, 1);
    EXPECT_EQ(sink.recv, nullptr);
}

// A handler learns how long its message waited since its bytes were read (a room being built
// behind it, a busy screen); outside a handler nothing waits.
TEST_F(NetRecv, HandlerKnowsHowLongItsMessageWaited)
{
    QList<int64_t> ages;
    w.m_BeforeDispatch = [&](TTENRONETSERMessage &) {
        ages.append(tenro_MsgAgeMs());
        // The first handler keeps the screen busy: the next message waits behind it.
        if (ages.size() == 1)
            QThread::msleep(60);
    };
    feed(frame(30) + frame(31));
    QThread::msleep(40);
    drain();
    ASSERT_EQ(ages.size(), 2);
    EXPECT_GE(ages[0], 40);
    EXPECT_GE(ages[1], 100);
    EXPECT_EQ(tenro_MsgAgeMs(), 0);
}
