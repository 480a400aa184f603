/*
 * Checks the outgoing half of the draughts messages: a request id and a list of text parameters go
 * in, and the text of the frame written comes out. The cases cover each declared request, ids that
 * have no class, parameter lists that do not fit, and a send with no connection. Refusals are seen
 * through static counters that the tests do not reset, so each test reads the counter first and
 * compares the difference. The last test runs without the fixture and therefore registers and
 * clears the request classes itself.
 */
#include "CPDMsgFixture.h"

#include "CLogCapture.h"

#include <set>

namespace pd_msg_send_test {

struct TSendCase
{
    // The request id is not the head of the frame: 40002 goes out under head 40003, and 40020
    // under 42001.
    int trsid;
    QStringList pmts;
    const char *frame;
};

using PDSend = PDMsgTest;

// All values are given as text; the ninth and tenth, "1" and "0", are booleans and appear in the
// frame as T and F.
const QStringList kConsult14{"7", "2", "2", "1", "1", "19", "0", "0", "1", "0", "600", "5", "0", "0"};

// Every request id writes exactly this frame: kind 0, head, the bare value or the Sequence, and
// the value kinds.
TEST_F(PDSend, EveryRequestBuildsItsFrame)
{
    // The kind of a value comes from its position in the request, not from its look: in 40007 the
    // text 10001 is written quoted, but 295 bare.
    const TSendCase cases[] = {
        {40001, {"u2"}, R"(0/40001 "u2")"},
        {40002, {"5", "u2"}, R"(0/40003 [5,"u2"])"},
        {40003, {"1", "u2"}, R"(0/40005 [1,"u2"])"},
        {40004, kConsult14, "0/40010 [7,2,2,1,1,19,0,0,T,F,600,5,0,0]"},
        {40005, {"0", "7"}, "0/40012 [0,7]"},
        {40006, {"7", "u2"}, R"(0/40015 [7,"u2"])"},
        {40007, {"7", "10001", "295", "32-28"}, R"(0/40020 [7,"10001",295,"32-28"])"},
        {40008, {"7"}, "0/40025 7"},
        {40009, {"7", "1"}, "0/40027 [7,T]"},
        {40010, {"7"}, "0/40030 7"},
        {40011, {"7", "0"}, "0/40032 [7,F]"},
        {40012, {"7"}, "0/40040 7"},
        {40013, {"7"}, "0/40041 7"},
        {40014, {"7"}, "0/40042 7"},
        {40015, {"7"}, "0/40043 7"},
        {40016, {"7"}, "0/40044 7"},
        {40017, {"7", "1"}, "0/40051 [7,T]"},
        {40018, {"room", "1", "pw"}, R"(0/40100 ["room",T,"pw"])"},
        {40020, {"9", "10001", "60", "19x10x8"}, R"(0/42001 [9,"10001",60,"19x10x8"])"},
        {40021, {"9"}, "0/42003 9"},
        {40022, {"9", "1"}, "0/42005 [9,T]"},
        {40023, {"9"}, "0/42007 9"},
        {40024, {"9"}, "0/42008 9"},
        {40025, {"9"}, "0/42009 9"},
        {40026, {"9"}, "0/42010 9"},
        {40027, {"9"}, "0/42011 9"},
    };
    std::set<int> ids;
    for (const auto &c : cases) {
        ids.insert(c.trsid);
        EXPECT_EQ(sent(c.trsid, c.pmts), QStringList{QString::fromUtf8(c.frame)}) << c.trsid;
    }
    // The table covers every request of the family.
    int senders = 0;
    // Declarations whose trsid is 0 are skipped. A new request needs a case above and a higher
    // total below.
    for (const TPDMsgDecl &d : pd_MsgDecls())
        if (d.trsid) {
            ++senders;
            EXPECT_TRUE(ids.count(d.trsid)) << d.trsid << " has no case";
        }
    EXPECT_EQ(senders, 26);
}

TEST_F(PDSend, TransactionWithoutClassSendsNothingAndIsReported)
{
    const int before = TTENRONETTransActionRoot::get_UnsentCount();
    // 40019 is the gap between 40018 and 40020 in the table above; 40028 is the first id after its
    // end.
    EXPECT_TRUE(sent(40019, {"7"}).isEmpty());
    EXPECT_EQ(TTENRONETTransActionRoot::get_UnsentCount(), before + 1);
    EXPECT_EQ(TTENRONETTransActionRoot::get_LastUnsentId(), 40019);
    EXPECT_TRUE(sent(40028, {"7"}).isEmpty());
}

TEST_F(PDSend, BooleanIsFalseOnlyForZero)
{
    // Empty text counts as true here, while an empty text for a number makes the request
    // unbuildable, as 40002 shows in the next test.
    const struct
    {
        const char *text;
        const char *frame;
    } cases[] = {{"0", "0/40027 [7,F]"}, {"1", "0/40027 [7,T]"}, {"true", "0/40027 [7,T]"}, {"", "0/40027 [7,T]"}};
    for (const auto &c : cases)
        EXPECT_EQ(sent(40009, {"7", QString::fromUtf8(c.text)}), QStringList{QString::fromUtf8(c.frame)}) << c.text;
}

// A parameter list that does not fit the class sends nothing, and the class reports it.
TEST_F(PDSend, WrongParametersSendNothingAndAreReported)
{
    // The first six lists are too short or too long; the last two have the right length but hold
    // text that is no number where a number is due.
    const struct
    {
        int trsid;
        QStringList pmts;
    } cases[] = {
        {40018, {"room", "1"}},
        {40018, {"room", "1", "pw", "x"}},
        {40004, kConsult14.mid(0, 13)},
        {40004, kConsult14 + QStringList{"0"}},
        {40008, {}},
        {40008, {"7", "8"}},
        {40007, {"seven", "10001", "295", "32-28"}},
        {40002, {"", "u2"}},
    };
    // Must exist before the loop to catch the warnings; the final check expects one line for each
    // refused request.
    TLogCapture log("tenro.draughts");
    for (const auto &c : cases) {
        const int before = TKZPDMsgCodec::get_UnbuiltCount();
        EXPECT_TRUE(sent(c.trsid, c.pmts).isEmpty()) << c.trsid << " " << c.pmts.join(',').toStdString();
        EXPECT_EQ(TKZPDMsgCodec::get_UnbuiltCount(), before + 1);
        EXPECT_EQ(TKZPDMsgCodec::get_LastUnbuiltId(), c.trsid);
    }
    EXPECT_EQ(log.m_Lines.size(), int(std::size(cases)));
}

// Without a connection nothing is written and nothing is counted as unbuildable.
TEST(PDSendNoLink, NoConnectionWritesNothing)
{
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_PDTrs();
    const int before = TKZPDMsgCodec::get_UnbuiltCount();
    // The same id and parameter build a frame in the table above, so the failed send can only come
    // from the missing connection.
    const TPDMsgDecl *d = pd_FindSend(40008);
    ASSERT_TRUE(d);
    EXPECT_FALSE(TKZPDMsgCodec::send(*d, {"7"}));
    EXPECT_EQ(TKZPDMsgCodec::get_UnbuiltCount(), before);
    TTENRONETTransActionRoot::clear_AllTrs();
}

} // namespace pd_msg_send_test
