// Decoded values live in their frame's arena and read their strings in place: they must stay
// whole whatever happens to the bytes they came from and to the values around them.
#include "CFakeNetWnd.h"
#include "CTENROSEROBJ.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace test_serarena {

const QString kName = QString::fromUtf8("棋手 player");

QByteArray chat_Frame(int id)
{
    return ser_Message(2, id,
                       ser_Seq(ser_Int(1234), ser_Str(kName), ser_Seq(ser_Str("inner"), ser_Bool(true)), ser_Str(""),
                               ser_Null()))
        ->create_NETMessage();
}

void expect_Chat(const TTENRONETSERSequenceObject &bd)
{
    ASSERT_EQ(bd.count(), 5);
    EXPECT_EQ(bd.get_Int(0), 1234);
    EXPECT_EQ(bd.get_Str(1), kName);
    EXPECT_EQ(bd.get_Bytes(1), kName.toUtf8());
    EXPECT_EQ(bd.get_Seq(2).get_Str(0), "inner");
    EXPECT_TRUE(bd.get_Seq(2).get_Bool(1));
    EXPECT_TRUE(bd.get_Str(3).isEmpty());
    EXPECT_EQ(bd.item(4).get_Type(), SER_TAG_NULL);
}

// A payload of n bytes that no shift or truncation keeps equal.
QByteArray pattern(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char((i * 131 + i / 251) & 0xff);
    return b;
}

} // namespace test_serarena

using namespace test_serarena;

TEST(SerArena, ValuesOutliveTheirBytesAndTheirMessage)
{
    std::unique_ptr<TTENRONETSERObject> body, name;
    std::unique_ptr<TTENRONETSERSequenceObject> head;
    std::unique_ptr<TTENRONETSERStringObject> copy;
    {
        // Bytes the message may share, bytes it must copy (raw data), and a plain buffer.
        QByteArray owned = chat_Frame(7);
        QByteArray backing = chat_Frame(7);
        const QByteArray raw = QByteArray::fromRawData(backing.constData(), backing.size());
        TTENRONETSERMessage fromOwned(owned), fromRaw(raw), fromPtr(backing.constData(), backing.size());
        // The receive side's form: the message itself lives in its values' arena.
        auto inArena = TTENRONETSERMessage::crt_FromFrame(backing.constData(), backing.size());
        for (TTENRONETSERMessage *m : {&fromOwned, &fromRaw, &fromPtr, inArena.get()})
            ASSERT_EQ(m->MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
        EXPECT_EQ(TTENRONETSERMessage::crt_FromFrame(backing.constData(), backing.size() - 1)->MSG_STATUS,
                  TTENRONETSERMessage::MSG_ST_INVALID);
        // Overwritten sources: a message looking into them would read garbage.
        owned.fill('\xEE');
        std::memset(backing.data(), 0xEE, size_t(backing.size()));
        expect_Chat(fromOwned.get_BdSeq());
        expect_Chat(fromRaw.get_BdSeq());
        expect_Chat(fromPtr.get_BdSeq());
        expect_Chat(inArena->get_BdSeq());
        head = std::move(inArena->MSG_Head);
        inArena.reset();

        // One item taken out of its list, a copy of another, the body taken out of the message.
        auto &items = const_cast<TTENRONETSERSequenceObject &>(fromRaw.get_BdSeq()).the_value;
        name = std::move(items[1]);
        copy = std::make_unique<TTENRONETSERStringObject>(
            static_cast<const TTENRONETSERStringObject &>(fromPtr.get_BdSeq().item(1)));
        body = std::move(fromOwned.MSG_Body);
    }
    expect_Chat(body->to_Seq());
    EXPECT_EQ(head->get_Int(0), 7);
    EXPECT_EQ(name->to_Str(), kName);
    EXPECT_EQ(copy->get_Value(), kName);
    EXPECT_TRUE(copy->is_RawBytes());
    // Re-encoding a value read in place gives the bytes it came from.
    EXPECT_EQ(TTENRONETSERCodeUtils::decodeSEROBJ(body->get_Encoded())->get_Encoded(), body->get_Encoded());
}

TEST(SerArena, DecodedValueOfABufferKeepsItsOwnCopy)
{
    QByteArray buf = ser_Seq(ser_Str("alpha"), ser_Bytes(pattern(300)))->get_Encoded();
    auto v = TTENRONETSERCodeUtils::decodeSEROBJ(buf.constData(), buf.size());
    ASSERT_TRUE(v);
    buf.fill('\0');
    EXPECT_EQ(v->to_Seq().get_Str(0), "alpha");
    EXPECT_EQ(v->to_Seq().get_Bytes(1), pattern(300));
}

TEST(SerArena, LongListsGrowTheArenaAndReadBack)
{
    // Far more values than a frame's first block holds, and strings of every short length. The
    // later lists grow into the chunks an earlier one gave back, while a value of each stays.
    const int n = 20000;
    const auto text = [](int round, int i) { return QString((i + round) % 40, QLatin1Char('a' + (i + round) % 26)); };
    std::vector<std::unique_ptr<TTENRONETSERObject>> lasts;
    for (int round = 0; round < 3; ++round) {
        auto lst = std::make_unique<TTENRONETSERSequenceObject>();
        for (int i = 0; i < n; ++i)
            lst->add(ser_Seq(ser_Int(i + round), ser_Str(text(round, i)), ser_Str("")));
        const QByteArray f = ser_Message(1, 183, std::move(lst))->create_NETMessage();
        auto msg = std::make_unique<TTENRONETSERMessage>(f.constData(), f.size());
        ASSERT_EQ(msg->MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
        ASSERT_EQ(msg->get_BdCount(), n);
        // The last record is taken out: the rest of the arena goes with the message.
        auto &items = const_cast<TTENRONETSERSequenceObject &>(msg->get_BdSeq()).the_value;
        lasts.push_back(std::move(items.back()));
        for (int i = 0; i < n - 1; ++i) {
            const auto &r = msg->get_BdSeq().get_Seq(i);
            ASSERT_EQ(r.get_Int(0), i + round);
            ASSERT_EQ(r.get_Str(1), text(round, i));
            ASSERT_TRUE(r.get_Str(2).isEmpty());
        }
        // The middle round's list goes at once and its chunks with it.
        if (round == 1)
            lasts.pop_back();
    }
    ASSERT_EQ(lasts.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const int round = k * 2;
        EXPECT_EQ(lasts[k]->to_Seq().get_Int(0), n - 1 + round) << round;
        EXPECT_EQ(lasts[k]->to_Seq().get_Str(1), text(round, n - 1)) << round;
    }
}

// A long frame is handed to its message without a copy; bytes arriving before the message is
// handled must not land in it.
TEST(SerArena, LongFrameStaysWholeWhileMoreBytesArrive)
{
    TFakeNetWnd w;
    w.m_Dispatch = false;
    QList<QByteArray> payloads;
    w.m_BeforeDispatch = [&](TTENRONETSERMessage &m) {
        if (m.get_Head_Operation() == 183)
            payloads << m.get_BdSeq().get_Bytes(1);
        else
            expect_Chat(m.get_BdSeq());
    };
    const QByteArray big = pattern(300 * 1024);
    const QByteArray large = ser_Message(1, 183, ser_Seq(ser_Int(1), ser_Bytes(big)))->create_NETMessage();
    const QByteArray small = chat_Frame(9);
    // The long frame arrives in pieces; its last piece brings half a small frame along, and more
    // bytes (the rest of it, another long frame) arrive before the queue is drained.
    const QByteArray stream = large + small + large + small;
    const qsizetype cut1 = large.size() / 3, cut2 = large.size() + small.size() / 2;
    for (auto [from, to] : {std::pair{qsizetype(0), cut1}, std::pair{cut1, cut2}, std::pair{cut2, stream.size()}})
        ASSERT_TRUE(w.NetTrans_Util.trs_NetReceive(stream.mid(from, to - from)));
    EXPECT_EQ(w.NetTrans_Util.get_QueueCount(), 4);
    EXPECT_EQ(w.NetTrans_Util.get_HeldBytes(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.m_Dispatched.size(), 4);
    ASSERT_EQ(payloads.size(), 2);
    EXPECT_TRUE(payloads[0] == big);
    EXPECT_TRUE(payloads[1] == big);
    // The connection goes on with small frames.
    ASSERT_TRUE(w.NetTrans_Util.trs_NetReceive(small + small));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.m_Dispatched.size(), 6);
}

// A received list is made only when first touched: taken whole, encoded or moved before that,
// it must behave as a list that was read.
TEST(SerArena, UnreadListsBehaveAsReadOnes)
{
    const QByteArray f = chat_Frame(11);
    auto read = TTENRONETSERMessage::crt_FromFrame(f.constData(), f.size());
    auto unread = TTENRONETSERMessage::crt_FromFrame(f.constData(), f.size());
    ASSERT_EQ(unread->MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    expect_Chat(read->get_BdSeq());
    EXPECT_EQ(unread->create_NETMessage(), f);
    EXPECT_EQ(unread->MSG_Body->get_Encoded(), read->MSG_Body->get_Encoded());

    // The items of an unread list moved into a list of its own, and an inner list not yet read
    // taken out, both outliving their message.
    auto other = TTENRONETSERMessage::crt_FromFrame(f.constData(), f.size());
    auto &items = const_cast<TTENRONETSERSequenceObject &>(other->get_BdSeq()).the_value;
    std::unique_ptr<TTENRONETSERObject> inner = std::move(items[2]);
    auto moved = std::make_unique<TTENRONETSERSequenceObject>();
    moved->the_value = std::move(const_cast<TTENRONETSERSequenceObject &>(unread->get_BdSeq()).the_value);
    unread.reset();
    other.reset();
    expect_Chat(*moved);
    EXPECT_EQ(inner->to_Seq().get_Str(0), "inner");
    EXPECT_TRUE(inner->to_Seq().get_Bool(1));
}

// Long frames one after another reuse the receive buffer once their message is gone; one whose
// value a handler keeps stays whole while the next ones arrive.
TEST(SerArena, LongFramesInARowStayWhole)
{
    auto payload = [](int seed) {
        QByteArray b = pattern(2 * 1024 * 1024);
        for (qsizetype i = 0; i < b.size(); i += 4096)
            b[i] = char(seed);
        return b;
    };
    TFakeNetWnd w;
    w.m_Dispatch = false;
    std::unique_ptr<TTENRONETSERObject> kept;
    QList<QByteArray> read;
    w.m_BeforeDispatch = [&](TTENRONETSERMessage &m) {
        read << m.get_BdSeq().get_Bytes(1);
        if (!kept)
            kept = std::move(m.MSG_Body);
    };
    for (int seed : {1, 2, 3}) {
        const QByteArray frame =
            ser_Message(1, 183, ser_Seq(ser_Int(seed), ser_Bytes(payload(seed))))->create_NETMessage();
        for (qsizetype pos = 0; pos < frame.size(); pos += 65536)
            ASSERT_TRUE(w.NetTrans_Util.trs_NetReceive(frame.mid(pos, 65536)));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(read.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(read[i] == payload(i + 1)) << i;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->to_Seq().get_Int(0), 1);
    EXPECT_TRUE(kept->to_Seq().get_Bytes(1) == payload(1));
}

// The message id is read from a head still in its frame: it must agree with the head once made.
TEST(SerArena, MessageIdFromAHeadNotYetMade)
{
    auto frame = [](std::unique_ptr<TTENRONETSERSequenceObject> head) {
        TTENRONETSERMessage m;
        m.MSG_Type = std::make_unique<TTENRONETSERIntegerObject>(1);
        m.MSG_Head = std::move(head);
        m.MSG_Body = ser_Null();
        m.MSG_Body_ATTTCH = ser_Null();
        return m.create_NETMessage();
    };
    // Frame, head, kind: 4 + 5 + 9 bytes, then the head's own 5: its first item's tag is at 23.
    QByteArray unknownFirst = frame(ser_Seq(ser_Int(5), ser_Int(6)));
    unknownFirst[23] = char(0x07);
    const struct
    {
        const char *name;
        QByteArray bytes;
        int id;
    } cases[] = {
        {"integer", frame(ser_Seq(ser_Int(701), ser_Str("x"))), 701},
        {"negative", frame(ser_Seq(ser_Int(-1))), -1},
        {"empty", frame(ser_Seq()), -1},
        {"text first", frame(ser_Seq(ser_Str("701"))), -1},
        {"list first", frame(ser_Seq(ser_Seq(ser_Int(701)))), -1},
        {"unknown tag first", unknownFirst, -1},
    };
    for (const auto &c : cases) {
        auto m = TTENRONETSERMessage::crt_FromFrame(c.bytes.constData(), c.bytes.size());
        ASSERT_EQ(m->MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED) << c.name;
        EXPECT_EQ(m->get_Head_Operation(), c.id) << c.name;
        (void)m->MSG_Head->count(); // the head made
        EXPECT_EQ(m->get_Head_Operation(), c.id) << c.name;
    }
}
