/*
 * Checks how typed input is judged and parsed: nicknames, account ids, passwords, chat commands,
 * money amounts and server addresses. The field checks return 1 or 0 and build their message from
 * language texts, which the fixture supplies so that whole messages can be compared. The parsers
 * need no texts and run as plain tests. Output variables start with a marker such as "old" or
 * "keep", which shows whether a call overwrites them or leaves them alone.
 */
#include "CTenroUtils.h"
#include "FakeLangDic.h"
#include <gtest/gtest.h>

namespace {
class Checks : public ::testing::Test
{
protected:
    // No call is handed this dictionary, yet the expected messages consist of its texts, so it
    // must stay a member although the tests never name it.
    FakeLangDic d;
    void SetUp() override
    {
        // "%1%" is filled with the field's label or, for the password, with the least length.
        d.texts = {{"MSG_DATAEP_ERRIPT", "Please fill %1%"},
                   {"LGIN_USNK", "Nick"},
                   {"LGIN_RNT_UNK", "too short"},
                   {"LGIN_USNK_NT", "bad chars"},
                   {"LGIN_USID", "Id"},
                   {"LGIN_MSG_IDML", "bad id"},
                   {"CAP_PWD", "Pwd"},
                   {"LGIN_MSG_PDLM", "at least %1%"}};
    }
};
} // namespace

TEST_F(Checks, Nicknames)
{
    // Length is counted in characters: one is too few, two Chinese ones pass. An accented Latin
    // letter is refused all the same. Success clears the message.
    const struct
    {
        const char *nick;
        int ok;
        const char *msg;
    } cases[] = {
        {"", 0, "Please fill Nick"},
        {"a", 0, "【Nick】 too short"},
        {"ab", 1, ""},
        {"Go_Fan(2).[x]@y", 1, ""},
        {"棋手", 1, ""},
        {"a b", 0, "bad chars"},
        {"a-b", 0, "bad chars"},
        {"a*b", 0, "bad chars"},
        {"a#b", 0, "bad chars"},
        {"a!b", 0, "bad chars"},
        {"a~b", 0, "bad chars"},
        {"<b>", 0, "bad chars"},
        {"a\"b", 0, "bad chars"},
        {"a\xC3\xA9", 0, "bad chars"},
    };
    for (const auto &c : cases) {
        QString msg = "old";
        EXPECT_EQ(TTenroUtils::chkUsNick_IsVid(QString::fromUtf8(c.nick), msg), c.ok) << c.nick;
        EXPECT_EQ(msg, QString::fromUtf8(c.msg)) << c.nick;
    }
}

TEST_F(Checks, AccountIdsAndPasswords)
{
    // An id needs exactly one '@' with text before it, and a later dot that neither follows the
    // '@' directly nor ends the id.
    const struct
    {
        const char *id;
        int ok;
    } cases[] = {
        {"a@b.c", 1},  {"ann@example.org", 1}, {"a@b.c.", 0}, {"a@.bc", 0}, {"a@b@c.d", 0},
        {"@ab.cd", 0}, {"ab.cd@", 0},          {"a@bc.", 0},  {"a@b", 0},   {"abcd", 0},
        {"a@bcd", 0},  {"ab@c.", 0},           {"abcdef", 0},
    };
    for (const auto &c : cases) {
        QString msg = "old";
        EXPECT_EQ(TTenroUtils::chkUsID_IsVid(c.id, msg), c.ok) << c.id;
        EXPECT_EQ(msg, c.ok ? "" : "bad id") << c.id;
    }
    QString msg;
    EXPECT_EQ(TTenroUtils::chkUsID_IsVid("", msg), 0);
    EXPECT_EQ(msg, QString::fromUtf8("Please fill 【 Id 】"));
    EXPECT_EQ(TTenroUtils::chkUsPwd_IsVid("", msg, 6), 0);
    EXPECT_EQ(msg, QString::fromUtf8("Please fill 【 Pwd 】"));
    // The caller passes the least length: five characters fail against 6, six pass.
    EXPECT_EQ(TTenroUtils::chkUsPwd_IsVid("12345", msg, 6), 0);
    EXPECT_EQ(msg, "at least 6");
    EXPECT_EQ(TTenroUtils::chkUsPwd_IsVid("123456", msg, 6), 1);
    EXPECT_EQ(msg, "");

    msg = "old";
    // The result is reversed here: 1 means empty, and blanks alone count as empty. Filled input
    // leaves the message alone instead of clearing it.
    EXPECT_EQ(TTenroUtils::chkEdtIptData_IsEmpty(" x ", "Name", msg), 0);
    EXPECT_EQ(msg, "old");
    EXPECT_EQ(TTenroUtils::chkEdtIptData_IsEmpty(" \t", "Name", msg), 1);
    EXPECT_EQ(msg, "Please fill Name");
}

TEST(TenroUtilsChecks, ChatCommands)
{
    const struct
    {
        const char *text;
        int room;
    } rooms[] = {{"/12", 12}, {"/x", -1}, {"/", -1}, {"12", -1}, {"/1a", -1}};
    for (const auto &c : rooms)
        EXPECT_EQ(TTenroUtils::parse_ChatMsgIsToRoom(c.text), c.room) << c.text;

    // The first form wants a whole number after the slashes, the second exactly five digits and
    // then an optional message. So "///00012hello" gives 0 and 12, while "///12" gives 12 and 0.
    const struct
    {
        const char *text;
        int first;
        int second;
        const char *msg;
    } cmds[] = {
        {"///00012hello", 0, 12, "hello"}, {"///12", 12, 0, "keep"},    {" ///00007 ", 7, 7, ""}, {"///", 0, 0, "keep"},
        {"//12345", 0, 0, "keep"},         {"///abcde1", 0, 0, "keep"}, {"hello", 0, 0, "keep"},
    };
    for (const auto &c : cmds) {
        QString msg = "keep";
        EXPECT_EQ(TTenroUtils::parse_ChatMsgIsCmd(c.text), c.first) << c.text;
        EXPECT_EQ(TTenroUtils::parse_ChatMsgIsCmd(c.text, msg), c.second) << c.text;
        EXPECT_EQ(msg, c.msg) << c.text;
    }
}

TEST(TenroUtilsChecks, MoneyEditAndServerAddress)
{
    int32_t caret = -1;
    EXPECT_EQ(TTenroUtils::LbEdt_ValChange("1234567", caret), "1,234,567");
    // The caret lands behind the last character, and "1,234,567" has nine.
    EXPECT_EQ(caret, 9);
    // Old commas are dropped before the digits are grouped anew.
    EXPECT_EQ(TTenroUtils::LbEdt_ValChange("1,2345", caret), "12,345");

    // A failure overwrites both outputs, with an empty address and port -1. 70000 exceeds 65535,
    // the highest port number.
    const struct
    {
        const char *text;
        const char *addr;
        int port;
    } cases[] = {
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"host:", "", -1},
        {"host", "", -1},
        {"host:x", "", -1},
        {"host:70000", "", -1},
        {"a:1:2", "", -1},
    };
    for (const auto &c : cases) {
        QString addr = "old";
        int32_t port = 5;
        TTenroUtils::get_HtmlSvAddAndPort(c.text, addr, port);
        EXPECT_EQ(addr, c.addr) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}
