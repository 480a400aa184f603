/*
 * Builds frames from text parameters and type codes, parses them again and reads the values back.
 * One overload takes a single text and makes it the whole body, the other takes a list and makes a
 * sequence. Two kinds of refusal are kept apart: an unusable set of parameters gives an empty
 * frame, while a text that is no 32-bit decimal integer throws ENetConvertError.
 */
#include "CNetErrors.h"
#include "CTENRONETUtils.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<TTENRONETSERMessage> parsed(const QByteArray &frame)
{
    auto m = std::make_unique<TTENRONETSERMessage>(frame);
    EXPECT_EQ(m->MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    return m;
}
} // namespace

TEST(NetUtils, OneValueBodyIsTheValueItself)
{
    auto m = parsed(TTENRONETUtils::crt_NormMsg(0, 25, QStringLiteral("ab"), NET_VT_STRING));
    EXPECT_EQ(m->get_MsgKind(), 0);
    EXPECT_EQ(m->get_Head_Operation(), 25);
    EXPECT_EQ(m->get_Bd().to_Str(), QStringLiteral("ab"));
    EXPECT_EQ(m->MSG_Head->count(), 1);
    EXPECT_EQ(m->MSG_Body_ATTTCH->get_Type(), SER_TAG_NULL);
    // Code 3 yields no frame for a single value, whereas in a list it drops only its own
    // parameter.
    EXPECT_TRUE(TTENRONETUtils::crt_NormMsg(0, 25, QStringLiteral("ab"), 3).isEmpty());
}

TEST(NetUtils, ListBodyTypesEveryParameter)
{
    auto one = parsed(TTENRONETUtils::crt_NormMsg(0, 7, QStringList{"5"}, {NET_VT_INTEGER}));
    ASSERT_EQ(one->get_BdCount(), 1);
    EXPECT_EQ(one->get_BdSeq().get_Int(0), 5);

    // Boolean texts: only "0" is false. Code 3 is left out, the others keep their order.
    auto m = parsed(TTENRONETUtils::crt_NormMsg(
        0, 9, QStringList{"0", "1", "true", "", "x", "-5"},
        {NET_VT_BOOLEAN, NET_VT_BOOLEAN, NET_VT_BOOLEAN, NET_VT_BOOLEAN, 3, NET_VT_INTEGER}));
    const auto &bd = m->get_BdSeq();
    // Six texts go in and five values come out, because code 3 drops the "x"; the sixth text, -5,
    // is therefore read at index 4.
    ASSERT_EQ(bd.count(), 5);
    EXPECT_FALSE(bd.get_Bool(0));
    EXPECT_TRUE(bd.get_Bool(1));
    EXPECT_TRUE(bd.get_Bool(2));
    EXPECT_TRUE(bd.get_Bool(3));
    EXPECT_EQ(bd.get_Int(4), -5);

    EXPECT_EQ(TTENRONETUtils::crt_SERBooleanStrPmt(true), QStringLiteral("1"));
    EXPECT_EQ(TTENRONETUtils::crt_SERBooleanStrPmt(false), QStringLiteral("0"));
}

TEST(NetUtils, MismatchedOrBadParametersSendNothing)
{
    EXPECT_TRUE(TTENRONETUtils::crt_NormMsg(0, 9, QStringList{"a", "b", "c"}, {4, 4, 4, 4}).isEmpty());
    EXPECT_TRUE(TTENRONETUtils::crt_NormMsg(0, 9, QStringList{}, {}).isEmpty());
    for (const char *bad : {"12a", "", "2147483648", "0x10"})
        EXPECT_THROW(TTENRONETUtils::crt_NormMsg(0, 9, QString::fromLatin1(bad), NET_VT_INTEGER), ENetConvertError)
            << bad;
    // One bad number fails the whole list, even behind a valid string.
    EXPECT_THROW(TTENRONETUtils::crt_NormMsg(0, 9, QStringList{"s", "12a"}, {NET_VT_STRING, NET_VT_INTEGER}),
                 ENetConvertError);
}

TEST(NetUtils, IntegerParameterRange)
{
    // Both ends of the signed 32-bit range pass, and one step beyond either end throws.
    for (const char *ok : {"2147483647", "-2147483648"})
        EXPECT_EQ(parsed(TTENRONETUtils::crt_NormMsg(0, 9, QString::fromLatin1(ok), NET_VT_INTEGER))->get_Bd().to_Int(),
                  QString::fromLatin1(ok).toLongLong())
            << ok;
    for (const char *bad : {"2147483648", "-2147483649"})
        EXPECT_THROW(TTENRONETUtils::crt_NormMsg(0, 9, QString::fromLatin1(bad), NET_VT_INTEGER), ENetConvertError)
            << bad;
}
