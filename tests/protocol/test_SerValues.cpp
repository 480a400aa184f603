#include "CCaseName.h"
#include "CNetErrors.h"
#include "CTENROSEROBJ.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

const QByteArray kExample = hex("0000002A"
                                "3000000025"
                                "020000000400000000"
                                "3000000009"
                                "02000000040000006E"
                                "020000000400000007"
                                "0500000000");

// Frame around a top-level Sequence content given in hex.
QByteArray frame_Of(const QByteArray &content)
{
    QByteArray top = QByteArray(1, char(0x30));
    QByteArray len(4, 0);
    TTENRONETSERObject::writeByteLength(len.data(), qint32(content.size()));
    top += len + content;
    QByteArray pre(4, 0);
    TTENRONETSERObject::writeByteLength(pre.data(), qint32(top.size()));
    return pre + top;
}

const QByteArray kKindHead = hex("020000000400000001"
                                 "3000000009"
                                 "020000000400000005");

std::unique_ptr<TTENRONETSERObject> roundTrip(const TTENRONETSERObject &v)
{
    return TTENRONETSERCodeUtils::decodeSEROBJ(v.get_Encoded());
}

} // namespace

TEST(SerValues, WorkedExampleEncodesAndParses)
{
    auto msg = ser_Message(0, 110, ser_Int(7));
    int len = 0;
    EXPECT_EQ(msg->create_NETMessage(len), kExample);
    EXPECT_EQ(len, 46);

    TTENRONETSERMessage back(kExample);
    ASSERT_EQ(back.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(back.get_MsgKind(), 0);
    EXPECT_EQ(back.get_Head_Operation(), 110);
    EXPECT_EQ(back.get_Bd().to_Int(), 7);
    EXPECT_EQ(back.MSG_Body_ATTTCH->get_Type(), SER_TAG_NULL);
    EXPECT_EQ(back.create_NETMessage(), kExample);
}

TEST(SerValues, KindsSurviveTheRoundTripAtTheirLimits)
{
    EXPECT_EQ(TTENRONETSERStringObject().get_Encoded(), hex("0400000000"));
    EXPECT_EQ(roundTrip(TTENRONETSERStringObject())->to_Str(), QString());
    EXPECT_EQ(TTENRONETSERSequenceObject().get_Encoded(), hex("3000000000"));
    EXPECT_EQ(TTENRONETSERIntegerObject(-1).get_Encoded(), hex("02000000 04 FFFFFFFF"));
    for (qint32 v : {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), 0, -1})
        EXPECT_EQ(roundTrip(TTENRONETSERIntegerObject(v))->to_Int(), v);

    const QByteArray raw = hex("FF FE 00 C3 28 80");
    auto s = roundTrip(*ser_Bytes(raw));
    EXPECT_EQ(s->to_Bytes(), raw);
    EXPECT_EQ(s->get_Encoded(), hex("0400000006") + raw);
    const QString text = QString::fromUtf8("棋 \xF0\x9F\x98\x80 go");
    EXPECT_EQ(roundTrip(*ser_Str(text))->to_Str(), text);

    auto nested = ser_Seq(ser_Seq(), ser_Seq(ser_Bool(true), ser_Seq(ser_Null())), ser_Str(QString()));
    auto back = roundTrip(*nested);
    ASSERT_TRUE(back);
    const auto &q = back->to_Seq();
    ASSERT_EQ(q.count(), 3);
    EXPECT_EQ(q.get_Seq(0).count(), 0);
    EXPECT_TRUE(q.get_Seq(1).get_Bool(0));
    EXPECT_EQ(q.get_Seq(1).get_Seq(1).item(0).get_Type(), SER_TAG_NULL);
    EXPECT_EQ(back->get_Encoded(), nested->get_Encoded());
}

TEST(SerValues, DecoderEdgeValues)
{
    // A Boolean byte 2 reads as true and re-encodes as 1.
    auto b = TTENRONETSERCodeUtils::decodeSEROBJ(hex("010000000102"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->to_Bool());
    EXPECT_EQ(b->get_Encoded(), hex("010000000101"));
    // A Sequence whose content is 1 to 4 bytes is empty.
    EXPECT_EQ(TTENRONETSERCodeUtils::decodeSEROBJ(hex("3000000003AABBCC"))->to_Seq().count(), 0);
    // A truncated child ends the list; the whole Integer before it is kept.
    auto q = TTENRONETSERCodeUtils::decodeSEROBJ(hex("3000000011"
                                                     "020000000400000009"
                                                     "0400000009414243"));
    ASSERT_TRUE(q);
    ASSERT_EQ(q->to_Seq().count(), 1);
    EXPECT_EQ(q->to_Seq().get_Int(0), 9);
    // A child of an unknown tag keeps its place; reading it fails, its neighbours read fine.
    auto u = TTENRONETSERCodeUtils::decodeSEROBJ(hex("3000000014"
                                                     "0700000001AA"
                                                     "0700000000"
                                                     "020000000400000003"));
    ASSERT_TRUE(u);
    ASSERT_EQ(u->to_Seq().count(), 3);
    EXPECT_THROW(u->to_Seq().item(0), ENetValueKind);
    EXPECT_EQ(u->to_Seq().get_Int(2), 3);
    // Reading past the end or as another kind fails cleanly.
    EXPECT_THROW(u->to_Seq().get_Int(3), ENetArgOutOfRange);
    EXPECT_THROW(u->to_Seq().get_Str(2), ENetValueKind);
    EXPECT_THROW(u->to_Int(), ENetValueKind);
}

TEST(SerValues, HeadOperationWithoutAnId)
{
    TTENRONETSERMessage m;
    EXPECT_EQ(m.get_Head_Operation(), -1);
    EXPECT_TRUE(m.create_NETMessage().isEmpty());
    m.MSG_Head = ser_Seq();
    EXPECT_EQ(m.get_Head_Operation(), -1);
    m.MSG_Head = ser_Seq(ser_Str("1"));
    EXPECT_EQ(m.get_Head_Operation(), -1);
}

struct BadFrame
{
    const char *name;
    QByteArray bytes;
};

class MalformedFrame : public ::testing::TestWithParam<BadFrame>
{ };

TEST_P(MalformedFrame, IsRefused)
{
    TTENRONETSERMessage m(GetParam().bytes);
    EXPECT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_INVALID);
    EXPECT_FALSE(m.MSG_Type || m.MSG_Head || m.MSG_Body || m.MSG_Body_ATTTCH);
}

static QByteArray deep_Nest(int levels)
{
    QByteArray v = hex("0500000000");
    for (int i = 0; i < levels; ++i) {
        QByteArray len(4, 0);
        TTENRONETSERObject::writeByteLength(len.data(), qint32(v.size()));
        v = QByteArray(1, char(0x30)) + len + v;
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedFrame,
    ::testing::Values(BadFrame{"Empty", QByteArray()}, BadFrame{"EightBytes", kExample.left(8)},
                      BadFrame{"LengthFour", hex("00000004 3000000000")},
                      BadFrame{"LengthBeyondBytes", kExample.left(45)},
                      BadFrame{"LengthTopBitSet", hex("FFFFFFFF") + kExample.mid(4)},
                      BadFrame{"TopIsInteger", hex("00000009 020000000400000001")},
                      BadFrame{"ThreeItems", frame_Of(kKindHead + hex("0500000000"))},
                      BadFrame{"TruncatedFourthItem", frame_Of(kKindHead
                                                               + hex("0500000000"
                                                                     "0400000009414243"))},
                      BadFrame{"TopUnknownTag", hex("00000005 0700000000")},
                      BadFrame{"EmptyBoolean", frame_Of(kKindHead
                                                        + hex("0100000000"
                                                              "0500000000"))},
                      BadFrame{"EmptyBooleanDeepInBody", frame_Of(kKindHead
                                                                  + hex("3000000005 0100000000"
                                                                        "0500000000"))},
                      BadFrame{"ShortInteger", frame_Of(kKindHead
                                                        + hex("02000000020007"
                                                              "0500000000"))},
                      BadFrame{"KindNotInteger", frame_Of(hex("0400000000"
                                                              "3000000009 020000000400000005"
                                                              "0500000000 0500000000"))},
                      BadFrame{"HeadNotSequence", frame_Of(hex("020000000400000001"
                                                               "0500000000"
                                                               "0500000000 0500000000"))},
                      BadFrame{"NestedTooDeep", frame_Of(kKindHead + deep_Nest(TTENRONETSERCodeUtils::MAX_SerDepth + 1)
                                                         + hex("0500000000"))}),
    TCaseNameOf());

TEST(SerValues, FramesThatStillParse)
{
    // Five items: the fifth is dropped. Bytes after the announced length are ignored.
    TTENRONETSERMessage five(frame_Of(kKindHead + hex("0500000000 0500000000 020000000400000009")) + hex("DEAD"));
    ASSERT_EQ(five.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(five.get_Head_Operation(), 5);
    // Nesting right at the bound is accepted.
    TTENRONETSERMessage deep(
        frame_Of(kKindHead + deep_Nest(TTENRONETSERCodeUtils::MAX_SerDepth - 2) + hex("0500000000")));
    EXPECT_EQ(deep.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
}

// Each length check of the decoder at its edge: the last size accepted and the first refused.
TEST(SerLimits, ScalarValueLengths)
{
    auto dec = [](const char *h) { return TTENRONETSERCodeUtils::decodeSEROBJ(hex(h)); };
    // An Integer needs four value bytes; a longer one keeps its first four.
    EXPECT_FALSE(dec("0200000003 000007"));
    ASSERT_TRUE(dec("0200000004 00000007"));
    EXPECT_EQ(dec("0200000004 00000007")->to_Int(), 7);
    ASSERT_TRUE(dec("0200000005 00000007FF"));
    EXPECT_EQ(dec("0200000005 00000007FF")->to_Int(), 7);
    // A Boolean needs one; a longer one reads its first.
    EXPECT_FALSE(dec("0100000000"));
    ASSERT_TRUE(dec("0100000002 0000"));
    EXPECT_FALSE(dec("0100000002 0000")->to_Bool());
    // The items after a long value start where its length says.
    auto q = dec("300000001A"
                 "0200000005 00000007FF"
                 "0100000002 0100"
                 "020000000400000009");
    ASSERT_TRUE(q);
    ASSERT_EQ(q->to_Seq().count(), 3);
    EXPECT_EQ(q->to_Seq().get_Int(0), 7);
    EXPECT_TRUE(q->to_Seq().get_Bool(1));
    EXPECT_EQ(q->to_Seq().get_Int(2), 9);
}

TEST(SerLimits, ValueMustFitItsBuffer)
{
    auto dec = [](const char *h) { return TTENRONETSERCodeUtils::decodeSEROBJ(hex(h)); };
    ASSERT_TRUE(dec("0400000003 414243"));
    EXPECT_EQ(dec("0400000003 414243")->to_Str(), QStringLiteral("ABC"));
    EXPECT_FALSE(dec("0400000004 414243")); // one byte short
    ASSERT_TRUE(dec("0500000000"));         // the smallest value
    EXPECT_FALSE(dec("05000000"));
    EXPECT_FALSE(dec(""));
}

TEST(SerLimits, ChildMustFitItsSequence)
{
    auto items = [](const char *h) {
        auto v = TTENRONETSERCodeUtils::decodeSEROBJ(hex(h));
        return v ? v->to_Seq().count() : -1;
    };
    // The last child fills the content exactly, or claims one byte more than is left.
    EXPECT_EQ(items("3000000011"
                    "020000000400000009"
                    "0400000003414243"),
              2);
    EXPECT_EQ(items("3000000011"
                    "020000000400000009"
                    "0400000004414243"),
              1);
    // Fewer than five bytes after the last child cannot hold a value and are passed over.
    EXPECT_EQ(items("3000000009"
                    "0500000000"
                    "AABBCCDD"),
              1);
    EXPECT_EQ(items("300000000A"
                    "0500000000"
                    "0500000000"),
              2);
    // Content of exactly one child.
    EXPECT_EQ(items("3000000005"
                    "0500000000"),
              1);
    EXPECT_EQ(items("3000000004"
                    "AABBCCDD"),
              0);
}

TEST(SerLimits, NestingDepth)
{
    const int max = TTENRONETSERCodeUtils::MAX_SerDepth;
    // A value on its own: its outermost Sequence is level one.
    EXPECT_TRUE(TTENRONETSERCodeUtils::decodeSEROBJ(deep_Nest(max)));
    EXPECT_FALSE(TTENRONETSERCodeUtils::decodeSEROBJ(deep_Nest(max + 1)));
    // A message body sits one level down, inside the message's own Sequence.
    auto status = [](int levels) {
        return TTENRONETSERMessage(frame_Of(kKindHead + deep_Nest(levels) + hex("0500000000"))).MSG_STATUS;
    };
    EXPECT_EQ(status(max - 1), TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(status(max), TTENRONETSERMessage::MSG_ST_INVALID);
}

TEST(SerLimits, FrameLengthAgainstTheBytes)
{
    // The frame's own length and the top Sequence's length each exactly right, or one too long.
    EXPECT_EQ(TTENRONETSERMessage(kExample).MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    EXPECT_EQ(TTENRONETSERMessage(kExample.left(45)).MSG_STATUS, TTENRONETSERMessage::MSG_ST_INVALID);
    QByteArray topTooLong = kExample;
    topTooLong[8] = char(0x26);
    EXPECT_EQ(TTENRONETSERMessage(topTooLong).MSG_STATUS, TTENRONETSERMessage::MSG_ST_INVALID);
    // Exactly four items are enough (three are not: see MalformedFrame).
    EXPECT_EQ(TTENRONETSERMessage(frame_Of(kKindHead + hex("0500000000 0500000000"))).MSG_STATUS,
              TTENRONETSERMessage::MSG_ST_PARSED);
}
