/*
 * Checks the hall's message layer without a socket, in both directions. A dSnd_ call on the bean
 * sets the hall's state and asks it through Pre_net_SendMsg whether to write; with an open link
 * the fake calls back do_SendTrsMsg, and the finished frame lands in frames. For replies, a frame
 * is built, parsed and given to do_ReceiveTrs, and the decoded values come back as doNtRec_ calls
 * that the fake writes down as text. TFakeHallNet plays both the hall and its outgoing side, so
 * one object sees the whole exchange.
 */
#include "CCaseName.h"
#include "CKZQPGnrlTrsBean.h"
#include "IQPHallNet.h"

#include "CTENROSEROBJ.h"
#include "INetOut.h"

#include <gtest/gtest.h>

namespace {
// A hall window that keeps the written frames and the replies it is handed.
class TFakeHallNet : public IQPHallNet, public INetOut
{
public:
    // Leaves no entry in calls.
    void doNtRec_Unreadable() override { }
    QList<QByteArray> frames;
    // One text per callback, a short name followed by its values, so a whole reply can be compared
    // in one check.
    QStringList calls;
    // Holds just the latest state, so it is checked after each request.
    int32_t sts = 0;
    bool sendNow = true; // the link is open
    // Not owned. It is set in the fixture's SetUp, since the bean needs the hall's address first.
    TKZQPGnrlTrsBean *trs = nullptr;

    void net_SendMsg(const QByteArray &frame) override { frames << frame; }
    void set_StsNow(int32_t s) override { sts = s; }
    void Pre_net_SendMsg() override
    {
        // Calling back from here sends the request within the same dSnd_ call; when skipped, the
        // request stays pending.
        if (sendNow)
            trs->do_SendTrsMsg();
    }
    INetOut *get_HallOut() override { return this; }
    // The flag prints as 0 or 1, so a call with true reads "end1".
    void to_TerminateApp(bool isfc) override { calls << QString("end%1").arg(isfc); }
    void doNtRec_DLogin(int32_t c, const QString &id, const QString &nk, const QString &sk, const QString &fc,
                        const std::vector<TSrvUsCtInfo> &l) override
    {
        // The code fills %1 first; the five strings then go in with one call, so a percent sign
        // inside a value is not taken for another placeholder.
        calls << QString("login:%1|%2|%3|%4|%5|%6").arg(c).arg(id, nk, sk, fc, counts(l));
    }
    void doNtRec_SessKey(int32_t c, const QString &sk, const std::vector<TSrvUsCtInfo> &l) override
    {
        calls << QString("sess:%1|%2|%3").arg(c).arg(sk, counts(l));
    }
    void doNtRec_CGmKey(int32_t c, int32_t gm, const QString &key) override
    {
        calls << QString("gmkey:%1|%2|%3").arg(c).arg(gm).arg(key);
    }
    void doNtRec_DoRgs(int32_t c) override { calls << QString("regs:%1").arg(c); }
    void doNtRec_SpUsUpIf(int32_t c) override { calls << QString("upif:%1").arg(c); }

    // Keeps the order of the list: {1001, 5} and {-1, 9} give "1001=5,-1=9", and an empty list
    // gives an empty text.
    static QString counts(const std::vector<TSrvUsCtInfo> &l)
    {
        QStringList s;
        for (const auto &e : l)
            s << QString("%1=%2").arg(e.srv_id).arg(e.srv_usct);
        return s.join(',');
    }
};

class HallMessages : public ::testing::Test
{
protected:
    // Must stay declared before trs, which is built with its address and is destroyed before it.
    TFakeHallNet hall;
    TKZQPGnrlTrsBean trs{&hall};
    void SetUp() override { hall.trs = &trs; }
};

// Builds the expected bytes from kind, head and body, taking over the body. It uses the same
// serialiser as the frames' own classes, so the tests compare content and not the encoding itself.
QByteArray frameOf(int kind, int head, std::unique_ptr<TTENRONETSERObject> body)
{
    return ser_Message(kind, head, std::move(body))->create_NETMessage();
}

TEST_F(HallMessages, RequestsAreTheExactFramesWithTheirStates)
{
    trs.dSnd_DLogin("brelk", "10001", " pw ");
    ASSERT_EQ(hall.frames.size(), 1);
    // The blanks around the password must survive untrimmed. Requests use kind 0; the replies
    // further down use kind 1 and the head one higher, here 81.
    EXPECT_EQ(hall.frames.last(), frameOf(0, 80, ser_Seq(ser_Str("brelk"), ser_Str("10001"), ser_Str(" pw "))));
    EXPECT_EQ(hall.sts, QPSTS_LOGIN);

    trs.dSnd_SessKey("10001", "sk");
    EXPECT_EQ(hall.frames.last(), frameOf(0, 82, ser_Seq(ser_Str("10001"), ser_Str("sk"))));
    EXPECT_EQ(hall.sts, QPSTS_LOGGED);

    trs.dSnd_CGmKey(3, "10001", "sk");
    EXPECT_EQ(hall.frames.last(), frameOf(0, 84, ser_Seq(ser_Int(3), ser_Str("10001"), ser_Str("sk"))));
    // Asking for a game key leaves the hall in the logged state instead of moving it to one of its
    // own.
    EXPECT_EQ(hall.sts, QPSTS_LOGGED);

    trs.dSnd_SckUsDoRgs("a@b.c", "nick", "secret");
    EXPECT_EQ(hall.frames.last(), frameOf(0, 301, ser_Seq(ser_Str("a@b.c"), ser_Str("nick"), ser_Str("secret"))));
    EXPECT_EQ(hall.sts, QPSTS_REGS);

    trs.dSnd_SpUsRgsIf("nick", 1, "U10001", 12, 3, 4, 5, 6, 7);
    // The body has eleven parts: the nine arguments in order, then a fixed true and an empty
    // string that the caller does not pass.
    EXPECT_EQ(hall.frames.last(),
              frameOf(0, 51,
                      ser_Seq(ser_Str("nick"), ser_Int(1), ser_Str("U10001"), ser_Int(12), ser_Int(3), ser_Int(4),
                              ser_Int(5), ser_Int(6), ser_Int(7), ser_Bool(true), ser_Str(""))));
    EXPECT_EQ(hall.sts, QPSTS_UPIF);
    // Up to here no request has caused a callback by itself.
    EXPECT_TRUE(hall.calls.isEmpty());

    // The logout is not answered: the program ends once it is written.
    trs.dSnd_DLogOut("10001", "sk");
    EXPECT_EQ(hall.frames.last(), frameOf(0, 86, ser_Seq(ser_Str("10001"), ser_Str("sk"))));
    EXPECT_EQ(hall.sts, QPSTS_LOGOUT);
    EXPECT_EQ(hall.calls, QStringList{"end1"});
    // -1 marks that no request is pending any more.
    EXPECT_EQ(trs.trs_id, -1);
}

TEST_F(HallMessages, APendingRequestIsReplacedAndTooFewParametersSendNothing)
{
    // With the link closed, requests are kept and not written.
    hall.sendNow = false;
    trs.dSnd_SessKey("1", "a");
    // There is room for one pending request, so this one takes the place of the session key
    // request.
    trs.dSnd_CGmKey(0, "1", "b");
    EXPECT_TRUE(hall.frames.isEmpty());
    // Done by hand here, as if the link had just opened.
    trs.do_SendTrsMsg();
    ASSERT_EQ(hall.frames.size(), 1);
    EXPECT_EQ(hall.frames.first(), frameOf(0, 84, ser_Seq(ser_Int(0), ser_Str("1"), ser_Str("b"))));
    trs.do_SendTrsMsg(); // nothing pending
    EXPECT_EQ(hall.frames.size(), 1);

    // One parameter is too few for each of these requests, and the unknown id 999 below is refused
    // although it has three.
    for (int id : {QPTRS_LOGIN, QPTRS_SESSKEY, QPTRS_GMKEY, QPTRS_LOGOUT, QPTRS_REGS, QPTRS_UPIF})
        TKZQPTransActionRoot::do_SendTrs(id, {"x"});
    TKZQPTransActionRoot::do_SendTrs(999, {"a", "b", "c"});
    EXPECT_EQ(hall.frames.size(), 1);
}

struct RecCase
{
    const char *name;
    int kind, head;
    // A function and not a finished body: googletest copies the parameters, and a unique_ptr
    // cannot be copied.
    std::function<std::unique_ptr<TTENRONETSERObject>()> body;
    // Expected entries of calls; an empty list means the reply must be dropped.
    QStringList want;
};

class HallReplies : public HallMessages, public ::testing::WithParamInterface<RecCase>
{ };

TEST_P(HallReplies, AreDecodedOrDropped)
{
    const RecCase &c = GetParam();
    TTENRONETSERMessage msg(frameOf(c.kind, c.head, c.body()));
    // Makes sure the frame itself is sound, so that an empty call list comes from the receiving
    // code and not from a broken frame.
    ASSERT_EQ(msg.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    TKZQPTransActionRoot::do_ReceiveTrs(msg);
    EXPECT_EQ(hall.calls, c.want);
}

std::unique_ptr<TTENRONETSERObject> loginBody(int code)
{
    // The count list mixes good pairs with an entry of one number and a plain string. Those two
    // are skipped without ending the list, so the pair 2001=0 behind them still arrives.
    return ser_Seq(ser_Int(code), ser_Str("10001"), ser_Str("nick"), ser_Str("sk"), ser_Str("U1"),
                   ser_Seq(ser_Seq(ser_Int(1001), ser_Int(5)), ser_Seq(ser_Int(-1), ser_Int(9)), ser_Seq(ser_Int(7)),
                           ser_Str("junk"), ser_Seq(ser_Int(2001), ser_Int(0))));
}

// A reply counts only with kind 1, a known head and a body of the right shape. A login needs six
// parts with an integer code, so five parts or the text "0" drop it, while an error code such as
// 3012 is still passed on. Registration and profile replies are a bare integer, not a sequence.
INSTANTIATE_TEST_SUITE_P(
    Cases, HallReplies,
    ::testing::Values(
        // Entries without a server id are dropped by the hall's list, not here.
        RecCase{"login", 1, 81, [] { return loginBody(0); }, {"login:0|10001|nick|sk|U1|1001=5,-1=9,2001=0"}},
        RecCase{"login_empty_counts",
                1,
                81,
                [] { return ser_Seq(ser_Int(3012), ser_Str(""), ser_Str("nk"), ser_Str(""), ser_Str(""), ser_Seq()); },
                {"login:3012||nk|||"}},
        RecCase{"login_short_body_dropped",
                1,
                81,
                [] { return ser_Seq(ser_Int(0), ser_Str("1"), ser_Str("n"), ser_Str("k"), ser_Str("f")); },
                {}},
        RecCase{"login_wrong_kind_ignored", 0, 81, [] { return loginBody(0); }, {}},
        RecCase{"login_code_not_integer",
                1,
                81,
                [] { return ser_Seq(ser_Str("0"), ser_Str("1"), ser_Str("n"), ser_Str("k"), ser_Str("f"), ser_Seq()); },
                {}},
        RecCase{"session",
                1,
                83,
                [] { return ser_Seq(ser_Int(0), ser_Str("sk2"), ser_Seq(ser_Seq(ser_Int(3001), ser_Int(2)))); },
                {"sess:0|sk2|3001=2"}},
        RecCase{"game_key", 1, 85, [] { return ser_Seq(ser_Int(0), ser_Int(2), ser_Str("gk")); }, {"gmkey:0|2|gk"}},
        RecCase{"registration", 1, 302, [] { return ser_Int(2); }, {"regs:2"}},
        RecCase{"profile", 1, 52, [] { return ser_Int(3009); }, {"upif:3009"}},
        RecCase{"profile_as_seq_dropped", 1, 52, [] { return ser_Seq(ser_Int(0)); }, {}},
        RecCase{"error_kind0", 0, -1, [] { return ser_Int(5); }, {}},
        RecCase{"error_kind1", 1, -1, [] { return ser_Null(); }, {}},
        RecCase{"unknown_head", 1, 99, [] { return ser_Int(0); }, {}}),
    TCaseNameOf());

TEST(HallCounts, OnlyEntriesNamingAServerAreKept)
{
    TSrvUsCtInfoList l;
    std::vector<TSrvUsCtInfo> in{{1001, 5}, {-1, 3}, {0, 1}};
    // The entry with id -1 goes, while id 0 counts as a server and stays, so two of the three
    // remain.
    l.ini_allif(&in);
    ASSERT_EQ(l.svct_list.size(), 2u);
    EXPECT_EQ(l.svct_list.at(0).srv_id, 1001);
    EXPECT_EQ(l.svct_list.at(1).srv_id, 0);
    // A null list is allowed and empties what was stored before.
    l.ini_allif(nullptr);
    EXPECT_TRUE(l.svct_list.empty());
}
} // namespace
