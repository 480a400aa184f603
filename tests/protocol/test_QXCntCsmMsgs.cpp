/*
 * Feeds messages to the registered contest classes and compares the log line each one leaves in a
 * recording receiver, then sends requests by id and compares the frames as text. The samples table
 * drives most of the receiving tests: every row holds a head, a function that builds a good body,
 * and the expected log line. The registration tables are static, so the fixture empties and
 * refills them around every test. Delivery happens inside the receive call, which is why results
 * are read straight after it with no turn of the event loop.
 */
#include "CQXCntCsmRec.h"

#include "CFrameRecWnd.h"
#include "CStandinCntCsm.h"
#include "CStandinCntRecords.h"
#include "CQXCntTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"

#include "CKZHanvoGmTmMng.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <set>
#include <gtest/gtest.h>

// The contest-game and club-organised contest message classes over their real registration.
namespace test_qxcntcsm_msgs {

using R = TTENRONETTransActionRoot;
using TObj = std::unique_ptr<TTENRONETSERObject>;
using TBody = std::function<TObj()>;

// Decodes the literal as UTF-8, which the samples with non-ASCII nicknames need.
TObj S(const char *s)
{
    return ser_Str(QString::fromUtf8(s));
}
TObj I(int v)
{
    return ser_Int(v);
}
TObj B(bool v)
{
    return ser_Bool(v);
}
// The items are move-only owners, so they have to be forwarded into the sequence rather than
// copied. Called with no arguments it gives an empty list, which the tests tell apart from a Null.
template <class... A> TObj Q(A &&...a)
{
    return ser_Seq(std::forward<A>(a)...);
}
// A pairing as the club-contest pairing reader reads it.
TObj vtb(const char *gmid)
{
    // Fifteen items in a fixed order. Only the game id varies, and it is the part the log prints:
    // vtb("g1") and vtb("g2") show up as vtb[g1,g2].
    return Q(S(gmid), I(1), S("u1"), S("A"), I(0), I(0), S("u2"), S("B"), I(0), I(0), B(true), I(0), I(0), S(""),
             S(""));
}

// A contest game as the server lists it.
TKZQXGameInfo game(const char *gmid)
{
    // Fields not set here keep the defaults of the record. The log prints the game id alone, so
    // the ids are what tell two games apart.
    TKZQXGameInfo g;
    g.qxgm_seqid = QString::fromUtf8(gmid);
    g.qxgm_cntseqid = QStringLiteral("c");
    g.qxgm_fstusid = QStringLiteral("u1");
    g.qxgm_sctusid = QStringLiteral("u2");
    return g;
}

// Starts every test from a freshly filled registration and leaves the tables empty behind it. The
// window and the receiver are members, so both exist before SetUp registers the classes and are
// still there when TearDown clears them.
class QXCntCsmMsgs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clear first, then register: rows left over from elsewhere would otherwise mix with
        // these, and RequestIdsMapToTheirHeads compares the send rows as an exact list.
        R::clear_AllTrs();
        qxcnt_ClearRows();
        reg_QXCntCsmTrs();
    }
    void TearDown() override
    {
        R::clear_AllTrs();
        qxcnt_ClearRows();
    }
    // Returns only the calls made by this one message, because the log is emptied first. The body
    // is used up by the call, so a caller that wants to feed the same content twice has to build
    // it twice.
    QStringList feed(int kind, int head, TObj body)
    {
        rec.m_Log.clear();
        R::do_ReceiveTrs(*ser_Message(kind, head, std::move(body)));
        return rec.m_Log;
    }
    TFrameRecWnd wnd;
    TQXCntCsmRec rec;
};

// The body is a function and not a finished object because each feeding consumes its tree; the
// tests call it anew for every kind, cut and replaced item. The call text is the exact log line a
// good body must leave.
struct TRecCase
{
    int head;
    TBody body;
    const char *call;
};

// One well-formed sample of every head of kind 1, with the call it makes.
const std::vector<TRecCase> &samples()
{
    // Built once and kept for the whole run, so the returned reference stays valid. In the log
    // lines flags read T or F, lists stand in brackets and the cells of a row are joined with a
    // slash. A row of strings is wrapped one level deeper than a plain list: Q(Q(S("a"), S("b")))
    // is the single row a/b. In 3843 the first item does not show up in the call, which leaves two
    // spaces before the c.
    static const std::vector<TRecCase> rows = {
        {5001, [] { return Q(I(7), I(30), B(true)); }, "GmReady 7 30 T"},
        {5002, [] { return Q(I(7), B(false)); }, "GmGusFst 7 F"},
        {5004, [] { return Q(I(7), S("g1"), S("u1"), B(false), I(1800), I(30), I(60), I(3)); },
         "GmStart 7 g1 u1 F 1800 30 60 3"},
        {5005,
         [] {
             return Q(I(7), S("c1"), S("g1"), S("u1"), S("A"), I(12), I(1500), S("u2"), S("B"), I(9), I(1400), I(60),
                      B(false), B(true), Q(S("u1"), S("u2"), S("u3")));
         },
         "GmRmNotSt 7 c1 g1 u1 A 12 1500 u2 B 9 1400 60 F T [u1,u2,u3]"},
        {5007, [] { return Q(I(7), S("c1")); }, "UsRjtGm 7 c1"},
        {3801, [] { return Q(S("cs1"), S("own"), S("Cup")); }, "AppCrt cnt:cs1"},
        {3802, [] { return Q(I(13), I(17003)); }, "AppCrt_Err 13 17003"},
        {3804, [] { return Q(I(0), Q(S("cs1"), S("own"))); }, "ApClrIf 0 clr:cs1"},
        {3805, [] { return Q(I(2), I(17005)); }, "ApClrIf_Err 2 17005"},
        {3811, [] { return Q(S("c"), I(2), I(3), I(1), B(true), S("1,2")); }, "Ope c 2 3 1 T 1,2"},
        {3812, [] { return Q(S("c"), I(2), I(17001)); }, "OpeError c 2 17001"},
        {3814, [] { return Q(S("c"), I(1), Q(S("u1"), S("u2"))); }, "RgsUsUpd c 1 [u1,u2]"},
        {3815, [] { return Q(I(17002)); }, "RgsUsUpdErr 17002"},
        {3817, [] { return Q(S("c"), S("u1"), S("甲"), I(1)); }, "AppRgs c u1 甲 1"},
        {3818, [] { return Q(S("c"), I(17004)); }, "AppRgsErr c 17004"},
        {3820, [] { return Q(S("c"), I(5), S("u1"), S("甲"), S("5000000000"), S("u2")); },
         "AddIvt c 5 u1 甲 5000000000 u2"},
        {3821, [] { return Q(S("c"), I(5), I(17006)); }, "AddIvtErr c 5 17006"},
        {3823, [] { return Q(S("c"), S("u2"), I(100)); }, "UpdIvt c u2 100"},
        {3824, [] { return Q(I(17007)); }, "UpdIvtErr 17007"},
        {3826, [] { return Q(S("c"), I(1), Q(I(11), I(12))); }, "MngVdCnt c 1 [11,12]"},
        {3827, [] { return Q(S("c"), I(17008)); }, "MngVdCntErr c 17008"},
        {3831, [] { return Q(S("c"), I(1), Q(vtb("g1"), vtb("g2")), Q(Q(Q(S("a"), S("b"))), Q(Q(S("c"))))); },
         "CsVtbLstOk c 1 vtb[g1,g2] rows[a/b,c]"},
        {3832, [] { return Q(S("c"), I(17009)); }, "CsVtbLstErr c 17009"},
        {3834, [] { return Q(S("c"), I(2), B(true), S("note"), Q(S("g1"))); }, "VtbOpe c 2 T note [g1]"},
        {3835, [] { return Q(I(17010)); }, "VtbOpeErr 17010"},
        {3837, [] { return Q(S("c"), S("stage")); }, "StgIfUpd c stage"},
        {3838, [] { return Q(I(17011)); }, "StgIfUpd_Err 17011"},
        {3840, [] { return Q(S("c"), I(1800), I(30), I(60), I(3)); }, "GmTmUpd c 1800 30 60 3"},
        {3841, [] { return Q(I(17012)); }, "GmTmUpd_Err 17012"},
        {3842, [] { return Q(standin_cnt::wr_QXGameInfo(game("g1")), standin_cnt::wr_QXGameInfo(game("g2"))); },
         "NewCntGame gms[g1,g2]"},
        {3843, [] { return Q(S("ignored"), S("c"), B(true), Q(S("g1"), S("g2"))); }, "CntGmDel  c T [g1,g2]"},
        {3845, [] { return Q(S("c"), S("u1"), S("W+R"), I(1)); }, "GdbNmOverOk c u1 W+R 1"},
        {3846, [] { return Q(S("c"), I(17013)); }, "GdbNmOverErr c 17013"},
        {3851, [] { return Q(S("c"), S("note")); }, "MngPreDelOk c note"},
        {3852, [] { return Q(S("c"), I(17014)); }, "MngPreDelErr c 17014"},
        {3854, [] { return S("c"); }, "MngDestroyOk c"},
        {3855, [] { return Q(S("c"), I(17015)); }, "MngDestroyErr c 17015"},
        {3856, [] { return Q(S("c"), Q(vtb("g3"))); }, "CsToNextRnd c vtb[g3]"},
        {3858, [] { return Q(S("c"), I(1), I(0), Q(S("n1")), Q(S("n2"))); }, "MngURgsOpe c 1 0 [n1] [n2]"},
        {3859, [] { return Q(S("c"), I(2), Q(S("u1")), Q(S("n1"))); }, "MngURgs c 2 [u1] [n1]"},
        {3861, [] { return Q(S("c"), I(1), I(2), Q(S("u1"))); }, "RgsUsMove c 1 2 [u1]"},
        {3862, [] { return Q(I(17016)); }, "RgsUsMoveErr 17016"},
        {3864, [] { return Q(S("c"), B(true), I(0)); }, "PlgRdyOrNotGm c T 0"},
        {3866, [] { return Q(S("c"), B(false), I(1)); }, "PlgActvGm c F 1"},
        {3867, [] { return Q(S("c"), S("u1"), I(1), I(2), I(3), I(4), I(5), I(6), I(7), I(8), I(9)); },
         "PlgUsStChg c u1 1 2 3 4 5 6 7 8 9"},
        {3611, [] { return Q(S("c"), S("1,2")); }, "MngSpcGtmLst c 1,2"},
        {3612, [] { return Q(S("c"), I(17017)); }, "MngSpcGtmLst_Err c 17017"},
        {3614, [] { return Q(S("c"), I(4)); }, "MngSpcPlgDws c 4"},
        {3615, [] { return Q(S("c"), I(17018)); }, "MngSpcPlgDws_Err c 17018"},
        {2021, [] { return Q(S("c"), I(0)); }, "MngRmDel c 0"},
    };
    return rows;
}

} // namespace test_qxcntcsm_msgs

using namespace test_qxcntcsm_msgs;

// Request ids and heads are two registers: each request id names its class's head.
TEST_F(QXCntCsmMsgs, RequestIdsMapToTheirHeads)
{
    // The same number can stand in both registers with different meanings: request id 3803 sends
    // head 3816, while 3803 as a head belongs to request id 3800. A head of -1 marks a request
    // that is registered but writes no frame, as the 3806 case in RequestsAreSentExactly shows.
    const std::vector<std::pair<int, int>> want = {
        {3710, 5003}, {3700, 5010}, {3711, 5006}, {3800, 3803}, {3801, 3810}, {3802, 3813}, {3803, 3816},
        {3804, 3819}, {3805, 3822}, {3806, -1},   {3807, 3836}, {3808, 3839}, {3809, 3844}, {3810, 3850},
        {3811, 3853}, {3812, 3860}, {3814, 3863}, {3815, 3865}, {3823, 3610}, {3824, 3613},
    };
    std::vector<std::pair<int, int>> got;
    for (const TQXCntSendRow &r : qxcnt_SendRows())
        got.emplace_back(r.trsid, r.head);
    // Compares order as well as content, so a new request row has to be added to the list above at
    // its registered position.
    EXPECT_EQ(got, want);
    for (const auto &[trsid, head] : want)
        EXPECT_TRUE(R::get_SendTrsBean(trsid)) << trsid;
    // The heads the handler builds itself have no request id of their own.
    for (int trsid : {3813, 3816, 3830, 3833, 3857, 2020, 3825, 5003})
        EXPECT_FALSE(R::get_SendTrsBean(trsid)) << trsid;
}

// Every head of a sample makes a class for kind 1 only; the judgement head 5010 and the
// request heads make none.
TEST_F(QXCntCsmMsgs, OnlyKindOneHeadsMakeClasses)
{
    for (const TRecCase &c : samples()) {
        EXPECT_TRUE(R::get_RecTrsBean(1, c.head)) << c.head;
        EXPECT_FALSE(R::get_RecTrsBean(0, c.head)) << c.head;
        EXPECT_FALSE(R::get_RecTrsBean(2, c.head)) << c.head;
        // Besides the lookup, the good body itself is fed under the wrong kinds, so a class
        // reached by some other way than the lookup would show up here.
        EXPECT_TRUE(feed(0, c.head, c.body()).isEmpty()) << c.head;
        EXPECT_TRUE(feed(2, c.head, c.body()).isEmpty()) << c.head;
    }
    for (int head : {5010, 5003, 3803, 3810, 3813, 3816, 3800, 3830, 3833})
        EXPECT_FALSE(R::get_RecTrsBean(1, head)) << head;
}

// One sample per head reaches its receiver once with the values in order.
TEST_F(QXCntCsmMsgs, SamplesReachTheirReceivers)
{
    for (const TRecCase &c : samples()) {
        SCOPED_TRACE(c.head);
        // Comparing with a list of exactly one line catches a second delivery as well as a wrong
        // value.
        EXPECT_EQ(feed(1, c.head, c.body()), QStringList{QString::fromUtf8(c.call)});
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// A one-value reply and a list of one item are different messages.
TEST_F(QXCntCsmMsgs, OneValueBodiesAreNotListBodies)
{
    // 3854 takes a bare string and 3855 takes a list, so each is given the other's form and must
    // stay silent; the last line shows that 3855 does answer when the form is right.
    EXPECT_TRUE(feed(1, 3854, Q(S("c"))).isEmpty());
    EXPECT_TRUE(feed(1, 3855, S("c")).isEmpty());
    EXPECT_EQ(feed(1, 3855, Q(S("c"), I(3))), QStringList{"MngDestroyErr c 3"});
}

// Empty nested lists are lists: the receiver is still called.
TEST_F(QXCntCsmMsgs, EmptyListsAreHandedOn)
{
    EXPECT_EQ(feed(1, 3831, Q(S("c"), I(1), Q(), Q())), QStringList{"CsVtbLstOk c 1 vtb[] rows[]"});
    EXPECT_EQ(feed(1, 3858, Q(S("c"), I(1), I(0), Q(), Q())), QStringList{"MngURgsOpe c 1 0 [] []"});
    EXPECT_EQ(feed(1, 5005,
                   Q(I(7), S("c1"), S("g1"), S("u1"), S("A"), I(12), I(1500), S("u2"), S("B"), I(9), I(1400), I(60),
                     B(false), B(false), Q())),
              QStringList{"GmRmNotSt 7 c1 g1 u1 A 12 1500 u2 B 9 1400 60 F F []"});
}

// A pairing or row that does not decode is left out; the others arrive in order.
TEST_F(QXCntCsmMsgs, UndecodableListElementsAreSkipped)
{
    // The Integer and the Null between the pairings are skipped, leaving g1 and g2. Among the
    // rows, Q(Q(S("a"))) is a row with one cell, while the bare string "x" is none.
    EXPECT_EQ(feed(1, 3831, Q(S("c"), I(1), Q(vtb("g1"), I(5), ser_Null(), vtb("g2")), Q(Q(Q(S("a"))), S("x")))),
              QStringList{"CsVtbLstOk c 1 vtb[g1,g2] rows[a]"});
    EXPECT_EQ(feed(1, 3856, Q(S("c"), Q(S("bad"), vtb("g4")))), QStringList{"CsToNextRnd c vtb[g4]"});
    // A record with a single item and a plain Integer both fail to decode as a game, and only g5
    // is left.
    EXPECT_EQ(feed(1, 3842, Q(Q(S("short")), standin_cnt::wr_QXGameInfo(game("g5")), I(3))),
              QStringList{"NewCntGame gms[g5]"});
}

// Every malformed form of every sample: cut at each length, each item Null or of another kind,
// a Null or an Integer in place of the body. The receiver is called once with the sample's
// values (the item was not read) or not at all, and nothing reaches the error display.
TEST_F(QXCntCsmMsgs, MalformedBodiesCallOnceCompleteOrNotAtAll)
{
    // The counter is shared and keeps growing, so its starting value is taken here and only the
    // rise is checked at the end.
    const int dropped = qxcnt_DroppedCount();
    int variants = 0;
    for (const TRecCase &c : samples()) {
        SCOPED_TRACE(c.head);
        const QString good = QString::fromUtf8(c.call);
        // Accepts silence or the complete sample line. A call with a default put in place of the
        // broken item would differ from that line and fail, unless the item never reaches the log,
        // as with the first one of 3843.
        auto check = [&](TObj body) {
            ++variants;
            const QStringList got = feed(1, c.head, std::move(body));
            EXPECT_LE(got.size(), 1);
            if (got.size() == 1) {
                EXPECT_EQ(got[0], good);
            }
        };
        check(ser_Null());
        check(I(1));
        TObj sample = c.body();
        // Only 3854 comes here, its body being one string. It has no items to cut or replace, so
        // an empty list stands in as the wrong form.
        if (sample->get_Type() != SER_TAG_SEQUENCE) {
            check(Q());
            continue;
        }
        // The body of 3801 is one record, which its keep reader hands on as far as it read; that of
        // 3842 a list of records, whose broken ones are left out (below).
        if (c.head == 3801 || c.head == 3842)
            continue;
        const int n = sample->to_Seq().count();
        // Keeps the first items of the sample: for 5001, with three items, the lengths tried are
        // 0, 1 and 2. This is stricter than the check above, since a shortened body may never
        // produce a call, and these feeds are not counted as variants.
        for (int cut = 0; cut < n; ++cut) {
            auto seq = std::make_unique<TTENRONETSERSequenceObject>();
            // A new sample for every length, because moving items out leaves empty slots behind in
            // it.
            TObj full = c.body();
            for (int i = 0; i < cut; ++i)
                seq->add(std::move(static_cast<TTENRONETSERSequenceObject &>(*full).the_value[size_t(i)]));
            EXPECT_TRUE(feed(1, c.head, std::move(seq)).isEmpty()) << "cut at " << cut;
        }
        for (int at = 0; at < n; ++at)
            for (int kind = 0; kind < 2; ++kind) {
                TObj body = c.body();
                auto &items = static_cast<TTENRONETSERSequenceObject &>(*body).the_value;
                // The type must be read before the slot is overwritten, as it decides the
                // replacement: an Integer becomes the string "x" and anything else becomes 99, so
                // the new item is sure to be of another type. For 5001 that makes three items
                // times two forms, six variants, plus the two whole-body ones.
                const bool isint = items[size_t(at)]->get_Type() == SER_TAG_INTEGER;
                items[size_t(at)] = kind == 0 ? ser_Null() : (isint ? S("x") : I(99));
                check(std::move(body));
            }
    }
    // Guards against a loop that quietly runs over too few samples, since silence alone would
    // satisfy most of the checks above.
    EXPECT_GT(variants, 300);
    // Shows that refused bodies are counted somewhere and do not just vanish.
    EXPECT_GT(qxcnt_DroppedCount(), dropped);
    EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
}

// Long lists pass whole.
TEST_F(QXCntCsmMsgs, HundredThousandElements)
{
    auto ids = std::make_unique<TTENRONETSERSequenceObject>();
    auto nicks = std::make_unique<TTENRONETSERSequenceObject>();
    auto clubs = std::make_unique<TTENRONETSERSequenceObject>();
    // The ids and clubs carry their index so that order and loss can be seen in the log; the
    // nicknames are all alike because only their place after the ids is checked.
    for (int i = 0; i < 100000; ++i) {
        ids->add(ser_Str(QString::number(i)));
        nicks->add(S("n"));
        clubs->add(I(i));
    }
    QStringList got = feed(1, 3859, Q(S("c"), I(2), std::move(ids), std::move(nicks)));
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].startsWith("MngURgs c 2 [0,1,2,"));
    // The id list must close right after 99999 with the nicknames following it, so this one text
    // proves both the last id and the border between the two lists.
    EXPECT_TRUE(got[0].contains(",99999] [n,n,"));
    got = feed(1, 3826, Q(S("c"), I(1), std::move(clubs)));
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].endsWith(",99998,99999]"));
}

// Parameters are given as texts, as a request takes them. The frame is written as kind, slash,
// head and body: strings are quoted, numbers are bare, flags are T or F, and a body of one value
// has no brackets, as in 0/3844 "c".
struct TSendCase
{
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be written
};

// Every request id, byte for byte (as text), with the counts it refuses.
TEST_F(QXCntCsmMsgs, RequestsAreSentExactly)
{
    // A flag is false only for "0", so "2" and "yes" both give T. Where a request ends in a list,
    // the texts left over are gathered into it: 3812 with c, 1, 2, u1, u2 sends
    // ["c",1,2,["u1","u2"]]. That list may be empty for 3803 and 3812 but not for 3802. The text
    // 100 stays a string in 3804 and becomes a number in 3805.
    const TSendCase cases[] = {
        {3710, {"7", "1", "0"}, "0/5003 [7,T,F]"},
        {3710, {"7", "2", "0"}, "0/5003 [7,T,F]"},
        {3710, {"7", "1"}, ""},
        {3700, {"7", "1"}, "0/5010 [7,1]"},
        {3711, {"30", "c1", "0"}, "0/5006 [30,\"c1\",F]"},
        {3711, {"30", "c1"}, ""},
        {3800, {"0", "cs1"}, "0/3803 [0,\"cs1\"]"},
        {3800, {"0"}, ""},
        {3801, {"c", "2"}, "0/3810 [\"c\",2]"},
        {3802, {"c", "u1", "u2"}, "0/3813 [\"c\",[\"u1\",\"u2\"]]"},
        {3802, {"c", "u1"}, "0/3813 [\"c\",[\"u1\"]]"},
        {3802, {"c"}, ""},
        {3803, {"c", "1"}, "0/3816 [\"c\",1,[]]"},
        {3803, {"c", "1", "a", "b"}, "0/3816 [\"c\",1,[\"a\",\"b\"]]"},
        {3803, {"c"}, ""},
        {3804, {"c", "5", "100", "u2"}, "0/3819 [\"c\",5,\"100\",\"u2\"]"},
        {3804, {"c", "5", "100"}, ""},
        {3805, {"c", "u2", "100"}, "0/3822 [\"c\",\"u2\",100]"},
        {3805, {"c", "u2"}, ""},
        {3806, {"c", "1"}, ""},
        {3807, {"c", "t"}, "0/3836 [\"c\",\"t\"]"},
        {3807, {"c"}, ""},
        {3808, {"c", "1800", "30", "60", "3"}, "0/3839 [\"c\",1800,30,60,3]"},
        {3808, {"c", "1800", "30", "60"}, ""},
        {3809, {"c"}, "0/3844 \"c\""},
        {3809, {}, ""},
        {3810, {"c", "n"}, "0/3850 [\"c\",\"n\"]"},
        {3810, {"c"}, ""},
        {3811, {"c"}, "0/3853 \"c\""},
        {3811, {}, ""},
        {3812, {"c", "1", "2"}, "0/3860 [\"c\",1,2,[]]"},
        {3812, {"c", "1", "2", "u1", "u2"}, "0/3860 [\"c\",1,2,[\"u1\",\"u2\"]]"},
        {3812, {"c", "1"}, ""},
        {3814, {"c", "1"}, "0/3863 [\"c\",T]"},
        {3814, {"c", "0"}, "0/3863 [\"c\",F]"},
        {3815, {"c", "0"}, "0/3865 [\"c\",F]"},
        {3815, {"c", "yes"}, "0/3865 [\"c\",T]"},
        {3823, {"c", "1,2"}, "0/3610 [\"c\",\"1,2\"]"},
        {3824, {"c", "4"}, "0/3613 [\"c\",4]"},
        {3824, {"c"}, ""},
    };
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join(',')).toStdString());
        // Frames pile up in the window, so the ones from the case before must go first.
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        // An empty expected text means no frame at all, not a frame with empty content.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
}

// A number that is not decimal sends nothing, and the request is reported as unsent.
TEST_F(QXCntCsmMsgs, ABadNumberIsReportedNotSent)
{
    // Covers a word as the only number, a bad number after a good one, and an empty text. All
    // three have enough parameters, so it is the conversion that stops them and not the count.
    for (const auto &[trsid, pmts] : std::vector<std::pair<int, QStringList>>{
             {3801, {"c", "x"}}, {3812, {"c", "1", "two", "u1"}}, {3803, {"c", ""}}}) {
        // The count runs on across requests, so each pass checks that it rises by exactly one.
        const int before = R::get_UnsentCount();
        wnd.m_Frames.clear();
        EXPECT_FALSE(qxcnt_SendTrs(trsid, pmts));
        EXPECT_TRUE(wnd.m_Frames.isEmpty());
        EXPECT_EQ(R::get_UnsentCount(), before + 1);
        EXPECT_EQ(R::get_LastUnsentId(), trsid);
    }
    // A leading minus is still decimal. The last pass of the loop left the frame list empty, so
    // this request's frame is the only one in it.
    EXPECT_TRUE(qxcnt_SendTrs(3801, {"c", "-1"}));
    EXPECT_EQ(wnd.frame_Texts(), QStringList{"0/3810 [\"c\",-1]"});
}

namespace test_qxcntcsm_msgs {

// Keeps what 3804 delivered, whole.
class TClrKeep : public TQXCntCsmRec
{
public:
    // Copies the fields out during the call, so the checks do not depend on the record living on
    // after it. The call count proves that the values come from a single delivery.
    int calls = 0, reqidx = -1;
    QString name, owner, stgnote, fund;
    int stage = 0, kind = 0, tmall = 0;
    QStringList users, teams, pairings, rows, ijts;
    int rewards = 0, rstns = 0;
    void dRec_CmC_ApClrIf(int ri, const TKZQXCsmCntClrInfo &c) override
    {
        ++calls;
        reqidx = ri;
        name = c.qxcsmct_name;
        owner = c.qxcsmct_owusernick;
        stgnote = c.qxcsmct_stgnote;
        fund = QString::number(c.qxcsmct_owusfund);
        stage = c.qxcsmct_nowstage;
        kind = c.qxcsmct_cttype;
        // Here and for the rewards below, -1 stands for a missing object, so that it cannot be
        // mistaken for one that arrived holding zero.
        tmall = c.qxcsmct_tmrule ? c.qxcsmct_tmrule->tm_all : -1;
        for (const auto &[id, u] : c.qxcsmct_usermap)
            users << id + ':' + u->csmctuser_nick;
        for (const auto &[id, j] : c.qxcsmct_jnvtmap)
            ijts << id + ':' + QString::number(j->csmctjvt_count);
        teams = c.qxcsmct_gpnmlist;
        for (const auto &v : c.qxcsmct_hisvtlist)
            pairings << v->usvt_gmid;
        for (const auto &r : c.qxcsmct_usgmvtlist)
            rows << r->str_list.join('/');
        rewards = c.qxcsmct_rwdmng ? int(c.qxcsmct_rwdmng->get_AllRwdInfo().size()) : -1;
        rstns = int(c.qxcsmct_rrgslist.size());
    }
};

} // namespace test_qxcntcsm_msgs

// 3804 hands on the whole club contest as the server wrote it.
TEST_F(QXCntCsmMsgs, StateReplyDeliversTheWholeContest)
{
    // Every part that TClrKeep copies is filled with a value of its own, so that a field lost or
    // swapped between writing and reading shows up in the checks below.
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_seqid = QStringLiteral("2~x~0~91~u9~0501~t");
    c.qxcsmct_owusernick = QString::fromUtf8("甲");
    c.qxcsmct_name = QStringLiteral("Cup");
    c.qxcsmct_cttype = CSMCT_GPG;
    c.qxcsmct_nowstage = 3;
    c.qxcsmct_stgnote = QStringLiteral("round two");
    // Above 2147483647, so a reader that went through 32 bits would not give this value back.
    c.qxcsmct_owusfund = 9000000000LL;
    c.qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
    c.qxcsmct_tmrule->tm_all = 1800;
    c.qxcsmct_gpnmlist = QStringList{"A", "B"};
    c.qxcsmct_rwdmng = std::make_unique<TKZQXCsmCntRwdMng>();
    const TKZQXCsmCntRwdInfo r1(1, 100, 0), r2(2, 50, 0);
    c.qxcsmct_rwdmng->add_OneRwdInfo(&r1);
    c.qxcsmct_rwdmng->add_OneRwdInfo(&r2);
    auto rstn = std::make_unique<TKZQXCsmCntRgsRstnInfo>();
    rstn->csmctrgs_mark = 2;
    rstn->csmctrgs_dsc = QStringList{"11"};
    c.qxcsmct_rrgslist.push_back(std::move(rstn));
    // Gives the ids u0 to u2 with nicknames n0 to n2; the id becomes the map key, which is how the
    // expected text u0:n0 comes about.
    for (int i = 0; i < 3; ++i) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QStringLiteral("u%1").arg(i);
        u.csmctuser_nick = QStringLiteral("n%1").arg(i);
        c.add_OneRgsUsInfo(&u, false);
    }
    TKZQXCsmCntJnVntInfo j;
    j.csmctjvt_userid = QStringLiteral("u1");
    j.csmctjvt_usernick = QStringLiteral("n1");
    j.csmctjvt_count = 5000; // an Integer on the wire
    c.add_OneIjtInfo(&j);
    for (int i = 0; i < 2; ++i) {
        auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
        v->usvt_gmid = QStringLiteral("g%1").arg(i);
        c.qxcsmct_hisvtlist.push_back(std::move(v));
    }
    // Filled before it is moved, because the list owns the row from then on.
    auto row = std::make_unique<TDbListStrPkg>();
    row->str_list = QStringList{"1", "u0", "u1"};
    c.qxcsmct_usgmvtlist.push_back(std::move(row));

    // Has to exist before the message is fed, as the call arrives while do_ReceiveTrs is still
    // running.
    TClrKeep keep;
    R::do_ReceiveTrs(*ser_Message(1, 3804, ser_Seq(I(6), standin_cnt::wr_CsmCntClrInfo(c))));
    EXPECT_EQ(keep.calls, 1);
    EXPECT_EQ(keep.reqidx, 6);
    EXPECT_EQ(keep.name, "Cup");
    EXPECT_EQ(keep.owner, QString::fromUtf8("甲"));
    EXPECT_EQ(keep.kind, CSMCT_GPG);
    EXPECT_EQ(keep.stage, 3);
    EXPECT_EQ(keep.stgnote, "round two");
    EXPECT_EQ(keep.fund, "9000000000");
    EXPECT_EQ(keep.tmall, 1800);
    EXPECT_EQ(keep.teams, (QStringList{"A", "B"}));
    EXPECT_EQ(keep.users, (QStringList{"u0:n0", "u1:n1", "u2:n2"}));
    EXPECT_EQ(keep.ijts, QStringList{"u1:5000"});
    EXPECT_EQ(keep.pairings, (QStringList{"g0", "g1"}));
    EXPECT_EQ(keep.rows, QStringList{"1/u0/u1"});
    EXPECT_EQ(keep.rewards, 2);
    EXPECT_EQ(keep.rstns, 1);
}

// Every input the contest-message fuzzer kept: no error escapes, one call at most.
TEST_F(QXCntCsmMsgs, FuzzCorpusReplays)
{
    QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_cntcsm"));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    // A missing or empty folder fails here; otherwise the loop would run zero times and the test
    // would pass without replaying anything.
    ASSERT_FALSE(names.isEmpty());
    const auto heads = qxcnt_RecRows();
    for (const QString &name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray in = f.readAll();
        if (in.isEmpty())
            continue;
        // The first byte picks the head and the rest is the body: if there were 10 rows, a first
        // byte of 23 would pick row 3. The cast keeps bytes above 127 from becoming a negative
        // index. Since the choice depends on the number and order of the rows, changing the
        // registration sends stored inputs to other heads.
        const int head = heads[size_t(quint8(in[0])) % heads.size()].second;
        EXPECT_LE(feed(1, head, TTENRONETSERCodeUtils::decodeSEROBJ(in.constData() + 1, in.size() - 1)).size(), 1)
            << name.toStdString();
    }
    EXPECT_TRUE(wnd.m_Errors.isEmpty());
}

// The stand-in's copy of every head: the good body calls its receiver once, the broken one never.
TEST_F(QXCntCsmMsgs, StandinNoticesAreTakenOrDropped)
{
    // Sets, so that neither order nor several notices for one head affect the comparison at the
    // end.
    std::set<int> heads;
    for (const TStandinCntCsmNotice &n : standin_CntCsmNotices()) {
        SCOPED_TRACE(n.head);
        heads.insert(n.head);
        EXPECT_EQ(feed(1, n.head, n.good()).size(), 1);
        EXPECT_TRUE(feed(1, n.head, n.broken()).isEmpty());
    }
    // Every received head of the family has its copy.
    std::set<int> rows;
    for (const auto &[kind, head] : qxcnt_RecRows())
        rows.insert(head);
    // Works both ways: a registered head without a notice fails, and so does a notice for a head
    // that is not registered.
    EXPECT_EQ(heads, rows);
}
