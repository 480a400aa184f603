/*
 * Exercises the trade-side messages in both directions without a server. Sending starts from
 * request ids or from the handler's methods and ends as frame text in wnd; receiving builds a body
 * from the ser_ helpers, wraps it with rec and lets the dispatcher carry it to recording targets.
 * Those targets, the room tabs and the dialogs write to one log, so a test sees which target was
 * called, with what values and in what order. Since the log and the frames pile up, tests empty
 * them between steps.
 */
#include "CTradeFakes.h"
#include "CLogCapture.h"
#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"

#include "CTenroContext.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>
#include <functional>

// Mail, money, bets, props, lottery and record-list messages: senders, receivers and
// malformed bodies through the dispatcher.

namespace {

using R = TTENRONETTransActionRoot;
using TTrBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

// Items are owned pointers, so they are forwarded rather than copied, and a nested body can be
// built in one expression.
template <class... Items> std::unique_ptr<TTENRONETSERObject> TQ(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}

// A mail record of eleven items.
std::unique_ptr<TTENRONETSERObject> tr_MailRec(const QString &id, int box = 1, int kind = 1)
{
    // The mail lists are logged by id alone, so the other items matter to the tests for their
    // kinds and their number.
    return TQ(ser_Str(id), ser_Str("s1"), ser_Str("sn"), ser_Str("r1"), ser_Str("rn"), ser_Str("2026-01-02"),
              ser_Str("t"), ser_Int(box), ser_Int(kind), ser_Bool(false), ser_Bool(false));
}

std::unique_ptr<TTENRONETSERObject> tr_PairRec(int id, int count)
{
    return TQ(ser_Int(id), ser_Int(count));
}

std::unique_ptr<TTENRONETSERObject> tr_BetUser(const QString &id, const QString &amount)
{
    // Of the seven items the settlement log shows the first and the fourth, as in u1=10.
    return TQ(ser_Str(id), ser_Str("n" + id), ser_Int(3), ser_Str(amount), ser_Int(1), ser_Int(2), ser_Int(0));
}

std::unique_ptr<TTENRONETSERObject> tr_QpRec(const QString &id)
{
    // Eleven items, with the id first and an Integer at index 8: tr_QpRec("q1") gives q1, v1 to
    // v7, 3, v9, v10.
    auto q = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < 11; ++i)
        q->add(i == 8 ? ser_Int(3) : ser_Str(i == 0 ? id : QStringLiteral("v%1").arg(i)));
    return q;
}

std::unique_ptr<TTENRONETSERObject> tr_SgfRec(const QString &id)
{
    // Each of the thirteen positions is written out by the log, so the record s1 comes back as
    // s1/d/w/wn/5/b/bn/6/0/1/B+R/120/2. Neighbouring values differ, which makes a swap of two
    // fields visible.
    return TQ(ser_Str(id), ser_Str("d"), ser_Str("w"), ser_Str("wn"), ser_Int(5), ser_Str("b"), ser_Str("bn"),
              ser_Int(6), ser_Int(0), ser_Int(1), ser_Str("B+R"), ser_Int(120), ser_Int(2));
}

// Holds the registry, the user and the recording targets for a test. The order of the members
// matters: tt is given the address of tg.m_Log, so tg has to be built before it and destroyed
// after it.
class Trade : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
        me.user_id = QStringLiteral("10086");
        me.user_orgid = 44;
        // Fixed holdings give the money tests a known start: 500 gold covers the room fee of 300,
        // and 10 diamonds are the base for the reward sums.
        me.omny_gold = 500;
        me.omny_silv = 70;
        me.omny_copp = 9;
        me.omny_dmd = 10;
        prevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    void TearDown() override
    {
        // Done before me is destroyed with the fixture, so the context does not point at a dead
        // user.
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }
    // Plays the server: the body moves into a message that lives until do_ReceiveTrs returns. The
    // log therefore holds texts of its own and not references into the message.
    void rec(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, msgid, std::move(body)));
    }
    TTradeRoom *add_Room(int num, int type)
    {
        auto r = std::make_unique<TTradeRoom>(&tg.m_Log, num, type);
        // The pointer is taken before the move, because r is empty afterwards. m_Tabs owns the
        // room; the returned pointer is valid as long as the tab stays there.
        TTradeRoom *raw = r.get();
        tg.m_Tabs.push_back(std::move(r));
        return raw;
    }
    QStringList take_Log()
    {
        QStringList l = tg.m_Log;
        // Emptying the log on reading makes each later check cover just what happened since the
        // previous one.
        tg.m_Log.clear();
        return l;
    }

    FakeLangDic dic;
    TFrameRecWnd wnd;
    TRecTargets tg;
    TTradeTargets tt{&tg.m_Log};
    TTenroUserInfo me;
    TTenroUserInfo *prevUser = nullptr;
};

struct TTrSendCase
{
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be sent
};

struct TTrRecCase
{
    const char *label;
    int kind, msgid;
    // A maker instead of a finished body: rec takes the body over, and a const row could not give
    // one up. The malformed-body test also runs one maker for many message ids.
    TTrBody body;
    QStringList log;
};

} // namespace

// Each request id with its parameters gives exactly one frame; a wrong count sends nothing.
TEST_F(Trade, MessageClassesBuildTheirFrames)
{
    // Positions decide the wire kind: in 2421 the amount 99999999999 stays text, so it is not
    // bound by the 32-bit Integer range. Request 2041 gathers what follows its flag into a list
    // that may be empty, while 2056 needs at least one id. Requests 2058 and 2452 to 2454 send
    // nothing when given plain text parameters. Extra values are not treated alike: 1820 drops a
    // fifth, 2455 refuses a third.
    const TTrSendCase cases[] = {
        // mail
        {2040, {"10086", "2"}, R"(0/1500 ["10086",2])"},
        {2041, {"1"}, "0/1502 [T,[]]"},
        {2041, {"0", "a", "b"}, R"(0/1502 [F,["a","b"]])"},
        {2041, {}, ""},
        {2050, {"10086"}, R"(0/1510 "10086")"},
        {2050, {}, ""},
        {2051, {"1", "3"}, "0/1512 [1,3]"},
        {2052, {"1", "m1", "0"}, R"(0/1514 [1,"m1",F])"},
        {2053, {"1", "nick", "t", "c"}, R"(0/1516 [T,"nick","t","c"])"},
        {2053, {"1", "nick", "t"}, ""},
        {2054, {"1", "m1"}, R"(0/1520 [1,"m1"])"},
        {2055, {"3", "m1"}, R"(0/1522 [3,"m1"])"},
        {2056, {"1", "a", "b"}, R"(0/1524 [1,["a","b"]])"},
        {2056, {"1"}, ""},
        {2057, {"4"}, "0/1526 4"},
        {2058, {"x", "y"}, ""},
        {2059, {"1", "m1"}, R"(0/1530 [1,"m1"])"},
        // money
        {2400, {"10086"}, R"(0/3000 "10086")"},
        {2401, {"10086", "1", "2", "100"}, R"(0/3002 ["10086",1,2,"100"])"},
        {2402, {"10086", "u2", "1", "3", "50"}, R"(0/3004 ["10086","u2",T,3,"50"])"},
        {2402, {"10086", "u2", "1", "3"}, ""},
        {2402, {"10086", "u2", "1", "3", "50", "x"}, ""},
        {2405, {"12"}, "0/3008 12"},
        {2406, {"12", "1", "3", "5000"}, R"(0/3010 [12,1,3,"5000"])"},
        {2408, {"1", "0", "1", "300", "k", "own"}, R"(0/3021 [1,0,1,300,"k","own"])"},
        {2408, {"1", "0", "1", "300", "k"}, ""},
        // bets and props
        {2420, {"12", "7"}, "0/3102 [12,7]"},
        {2420, {"12"}, ""},
        {2421, {"12", "2", "99999999999", "1001"}, R"(0/3104 [12,2,"99999999999",1001])"},
        {2451, {"1"}, "0/3200 1"},
        {2452, {"1", "2"}, ""},
        {2453, {"1", "2"}, ""},
        {2454, {"1", "2"}, ""},
        {2455, {"1", "3001"}, "0/3212 [1,3001]"},
        {2455, {"1", "3001", "x"}, ""},
        {2456, {"1", "3002", "nick"}, R"(0/3215 [1,3002,"nick"])"},
        // lottery and reward rooms
        {1820, {"5", "1", "10", "0"}, "0/211 [5,1,10,0]"},
        {1820, {"5", "1", "10", "0", "x"}, "0/211 [5,1,10,0]"},
        {1820, {"5", "1", "10"}, ""},
        {1821, {"6"}, "0/219 6"},
        {1845, {"60"}, "0/240 60"},
        // record lists
        {1701, {"10086", "0"}, R"(0/125 ["10086",0])"},
        {1703, {"77"}, R"(0/128 "77")"},
        {1702, {"1", "x", "7", "0"}, R"(0/130 [1,"x",7,0])"},
        {1704, {"7", "77"}, R"(0/1030 [7,"77"])"},
        {2100, {"1", "x", "0", "44", "9"}, R"(0/170 [1,"x",0,44,9])"},
        {2100, {"1", "x", "0", "44"}, ""},
        {2101, {"u1", "pw"}, R"(0/172 ["u1","pw"])"},
        {2110, {"1", "x", "0", "44", "9"}, R"(0/180 [1,"x",0,44,9])"},
        {2111, {"v1", ""}, R"(0/182 ["v1",""])"},
        {2102, {"2", "1"}, "0/190 [2,1]"},
        {2102, {"2", "1", "0"}, ""},
        {411, {"u2", "3", "0"}, R"(0/411 ["u2",3,0])"},
        {412, {"3", "q1"}, R"(0/413 [3,"q1"])"},
        {413, {"3", "1", "v", "7", "0"}, R"(0/415 [3,1,"v",7,0])"},
        {414, {"3", "7", "q1"}, R"(0/417 [3,7,"q1"])"},
        {414, {"3", "7"}, ""},
    };
    for (const TTrSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        // Without this the frame of the row before would still be in the list and fail the
        // comparison.
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
}

// The handler's senders put their arguments in the order the message classes expect.
TEST_F(Trade, HandlerSendersGiveTheirFrames)
{
    TKZGnrlTrsBean &b = tg.bean;
    const TQXPropsCtList two{{1001, 2}, {1003, 1}};
    const TQXPropsCtList none;
    // Empty and missing lists are told apart below: dSnd_GrpMultMail sends two empty lists as []
    // but nothing when the second pointer is null.
    const QStringList ids{"u1", "u2"}, nicks{"n1", "n2"}, empty;
    // Expected values are lists, so {} means that no frame may leave. For props an empty list
    // counts like a null pointer and sends nothing; a filled one nests its pairs, as in
    // [4,[[1001,2],[1003,1]]].
    const std::pair<std::function<void()>, QStringList> cases[] = {
        {[&] { b.dSnd_MailFstReq(); }, {R"(0/1510 "10086")"}},
        {[&] { b.dSnd_MailReqMore(3, 2); }, {"0/1512 [3,2]"}},
        {[&] { b.dSnd_MailClrCont(1, "m1", true); }, {R"(0/1514 [1,"m1",T])"}},
        {[&] { b.dSnd_MailSend(false, "u2", "t", "c"); }, {R"(0/1516 [F,"u2","t","c"])"}},
        {[&] { b.dSnd_MailToFav(1, "m1"); }, {R"(0/1520 [1,"m1"])"}},
        {[&] { b.dSnd_MailToRpt(1, "m1"); }, {R"(0/1522 [1,"m1"])"}},
        // one id and a one-item selection: the same bytes
        {[&] { b.dSnd_MailBoxSelDel(1, QStringLiteral("m1")); }, {R"(0/1524 [1,["m1"]])"}},
        {[&] { b.dSnd_MailBoxSelDel(1, QStringList{"m1"}); }, {R"(0/1524 [1,["m1"]])"}},
        // an empty selection reaches the class with the box alone, which needs an id
        {[&] { b.dSnd_MailBoxSelDel(1, QStringList{}); }, {}},
        {[&] { b.dSnd_MailBoxAllDel(2); }, {"0/1526 2"}},
        {[&] { b.dSnd_UMailBeRd(1, "m1"); }, {R"(0/1530 [1,"m1"])"}},
        {[&] { b.dSnd_GrpMultMail("t", "c", &ids, &nicks); }, {R"(0/1528 ["t","c",["u1","u2"],["n1","n2"]])"}},
        {[&] { b.dSnd_GrpMultMail("t", "c", &empty, &empty); }, {R"(0/1528 ["t","c",[],[]])"}},
        {[&] { b.dSnd_GrpMultMail("t", "c", &ids, nullptr); }, {}},
        {[&] { b.doSnd_UsCms_Qry(1, 0, 1, 300, "k", "own"); }, {R"(0/3021 [1,0,1,300,"k","own"])"}},
        {[&] { b.doSnd_GpOw_RdUnLst(1, 0); }, {"0/190 [1,0]"}},
        {[&] { b.dSnd_BuyLottery(5, 2, 10, 1001); }, {"0/211 [5,2,10,1001]"}},
        {[&] { b.dSnd_OpenBox(6); }, {"0/219 6"}},
        {[&] { b.dSnd_RWOVTMCT(3); }, {"0/240 3"}},
        {[&] { b.dSnd_NwBet_BsClrIf(12, 2); }, {"0/3102 [12,2]"}},
        {[&] { b.dSnd_NwBet_ToBet(12, 1, "5000", 0); }, {R"(0/3104 [12,1,"5000",0])"}},
        {[&] { b.dSnd_Sts_SysAllLst(1); }, {"0/3200 1"}},
        {[&] { b.dSnd_Sts_Lck(1, 2001); }, {"0/3212 [1,2001]"}},
        {[&] { b.dSnd_Sts_UsInf(1, 3002, "new"); }, {R"(0/3215 [1,3002,"new"])"}},
        {[&] { b.dSnd_Sts_BuyStsWGold(4, &two); }, {"0/3202 [4,[[1001,2],[1003,1]]]"}},
        {[&] { b.dSnd_Sts_ChgStsWDmd(5, &two); }, {"0/3205 [5,[[1001,2],[1003,1]]]"}},
        {[&] { b.dSnd_Sts_RcyStsWCop(6, &two); }, {"0/3208 [6,[[1001,2],[1003,1]]]"}},
        {[&] { b.dSnd_Sts_BuyStsWGold(4, &none); }, {}},
        {[&] { b.dSnd_Sts_RcyStsWCop(4, nullptr); }, {}},
        {[&] { b.dSnd_QPALL_UsQpList("u2", 3, 1); }, {R"(0/411 ["u2",3,1])"}},
        {[&] { b.dSnd_QPALL_UsQpInfo(3, "q"); }, {R"(0/413 [3,"q"])"}},
        {[&] { b.dSnd_QPALL_RmQpList(3, 1, "v", -2, 0); }, {R"(0/415 [3,1,"v",-2,0])"}},
        {[&] { b.dSnd_QPALL_RmQpInfo(3, 7, "q"); }, {R"(0/417 [3,7,"q"])"}},
    };
    int i = 0;
    for (const auto &[send, want] : cases) {
        SCOPED_TRACE(i++);
        wnd.m_Frames.clear();
        send();
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
}

// A parameter of an Integer position that is not a number raises and sends nothing.
TEST_F(Trade, NonNumericIntegerSendsNothing)
{
    EXPECT_THROW(R::do_SendTrs(2056, {"box", "m1"}), ENetConvertError);
    // The first two values are valid and the third fails in the middle of the body; the check
    // below shows that no partly built frame goes out.
    EXPECT_THROW(R::do_SendTrs(2406, {"12", "1", "x", "5"}), ENetConvertError);
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
}

// Every reply or notice reaches its target with the values unchanged and in order.
TEST_F(Trade, EveryReplyReachesItsTarget)
{
    // Notices that name a room are handed to the open tab with that number, so rooms 5, 6 and 12
    // have to be there first. Without them a row that expects a room line would fail for lack of a
    // target.
    add_Room(5, FRMTP_LOTTERY);
    add_Room(6, FRMTP_REWARD);
    add_Room(12, 0);
    // The last argument makes the dialog visible, which price answers require. No go recording
    // dialog is added, so the row for it expects silence.
    tt.add_Dlg(TKZPaidDlg::Courseware, "un", true);
    tt.add_Dlg(TKZPaidDlg::VideoCChess, "ccvd", true);
    // Makes an empty record answer for u3 count as a later page: it logs just pd.UsEnd, while the
    // same answer for u2 also shows a message box and an empty list.
    tt.m_PdLaterPageOf = QStringLiteral("u3");
    // The length is passed because of the zero byte, which would otherwise end the text early. The
    // bytes ff and c3 28 are not valid UTF-8, so a detour through a QString would alter them; the
    // log must show ff00c328.
    const QByteArray raw("\xff\x00\xc3\x28", 4);
    const TTrRecCase cases[] = {
        // mail
        {"first load",
         1,
         1511,
         [] {
             // The body must hold five lists. Empty ones are passed on as [], so the lists keep
             // their places; the row below has four and reaches nothing.
             return TQ(TQ(tr_MailRec("a"), tr_MailRec("b")), TQ(), TQ(tr_MailRec("c", 3, 3)), TQ(),
                       TQ(tr_MailRec("d", 5)));
         },
         {"mail.Fst [a,b] [] [c] [] [d]"}},
        {"first load of four lists", 1, 1511, [] { return TQ(TQ(tr_MailRec("a")), TQ(), TQ(), TQ()); }, {}},
        {"more",
         1,
         1513,
         [] { return TQ(ser_Int(3), TQ(tr_MailRec("x"), ser_Int(5), tr_MailRec("y"))); },
         {"mail.More 3 [x,y]"}},
        {"more empty", 1, 1513, [] { return TQ(ser_Int(3), TQ()); }, {"mail.More 3 []"}},
        {"content",
         1,
         1515,
         [] { return TQ(ser_Int(0), ser_Int(1), ser_Str("m1"), ser_Str("hello")); },
         {"mail.Cont 0 1 m1 hello"}},
        {"write",
         1,
         1517,
         [] {
             // A leading value other than 0 does not cut the notice short: the six other values
             // arrive with it.
             return TQ(ser_Int(17100), ser_Str("m9"), ser_Bool(true), ser_Str("u2"), ser_Str("n2"), ser_Str("t"),
                       ser_Str("c"));
         },
         {"mail.Write 17100 m9 T u2 n2 t c"}},
        {"new mail",
         1,
         1519,
         [] {
             // Ten items, unlike the eleven of tr_MailRec: the two closing Booleans are missing
             // and the content text follows box and kind.
             return TQ(ser_Str("m7"), ser_Str("s"), ser_Str("sn"), ser_Str("r"), ser_Str("rn"), ser_Str("dt"),
                       ser_Str("ti"), ser_Int(3), ser_Int(2), ser_Str("body"));
         },
         {"mail.New m7 s sn r rn dt ti box=3 kind=2 body"}},
        {"fav", 1, 1521, [] { return TQ(ser_Int(0), ser_Int(1), ser_Str("m1")); }, {"mail.Fav 0 1 m1"}},
        {"report", 1, 1523, [] { return TQ(ser_Int(1), ser_Int(2), ser_Str("m1")); }, {"mail.Rpt 1 2 m1"}},
        {"selection deleted",
         1,
         1525,
         [] { return TQ(ser_Int(0), ser_Int(1), TQ(ser_Str("a"), ser_Str("b"))); },
         {"mail.SelDel 0 1 [a,b]"}},
        {"selection deleted short", 1, 1525, [] { return TQ(ser_Int(0), ser_Int(1)); }, {}},
        {"box deleted", 1, 1527, [] { return TQ(ser_Int(0), ser_Int(4)); }, {"mail.AllDel 0 4"}},
        {"club mass mail", 1, 1529, [] { return TQ(ser_Int(0), ser_Int(300)); }, {"GpMailRst 0 300"}},
        {"system mails dropped", 1, 1501, [] { return TQ(TQ(ser_Str("1"), ser_Str("d"), ser_Str("c"))); }, {}},
        {"system delete dropped", 1, 1503, [] { return ser_Bool(true); }, {}},
        {"system new dropped", 1, 1504, [] { return TQ(ser_Str("1"), ser_Str("d"), ser_Str("c")); }, {}},
        // money
        {"holdings",
         1,
         3001,
         [] { return TQ(ser_Str("10086"), ser_Str("1"), ser_Str("2"), ser_Str("3")); },
         {"mny.Hold 10086 g=1 s=2 c=3"}},
        {"conversion",
         1,
         3003,
         [] { return TQ(ser_Str("10086"), ser_Str("4"), ser_Str("5"), ser_Str("x")); },
         {"mny.Trs 10086 g=4 s=5 c=x"}},
        {"sent",
         1,
         3006,
         [] {
             return TQ(ser_Str("u2"), ser_Int(3), ser_Str("50"), ser_Str("1"), ser_Str("2"), ser_Str("3"),
                       ser_Str("5"));
         },
         {"mny.Send u2 3 50 g=1 s=2 c=3 fee=5"}},
        {"received",
         1,
         3005,
         [] {
             return TQ(ser_Str("u3"), ser_Int(1), ser_Str("9"), ser_Str("10"), ser_Str("20"), ser_Str("30"),
                       ser_Str("0"));
         },
         {"mny.Rec u3 1 9 g=10 s=20 c=30 fee=0"}},
        {"room bet state",
         1,
         3007,
         [] { return TQ(ser_Int(12), ser_Int(1), ser_Int(3), ser_Str("900"), ser_Str("400")); },
         {"mny.RmBet 12 1 3 900 400"}},
        {"settlement view",
         1,
         3009,
         [] {
             // The first five items match message 3007; the two texts at the end are what the
             // settlement view adds.
             return TQ(ser_Int(12), ser_Int(1), ser_Int(3), ser_Str("900"), ser_Str("400"), ser_Str("10"),
                       ser_Str("0"));
         },
         {"mny.RmBetClr 12 1 3 900 400 10 0"}},
        {"own bet",
         1,
         3011,
         [] {
             // An error code as the last item does not suppress the notice; 12003 arrives beside
             // the holdings. The malformed bodies below drop this item and expect silence.
             return TQ(ser_Int(12), ser_Int(1), ser_Int(3), ser_Str("5000"), ser_Str("1"), ser_Str("2"), ser_Str("3"),
                       ser_Int(12003));
         },
         {"mny.ToBet 12 1 3 5000 g=1 s=2 c=3 err=12003"}},
        {"bet result",
         1,
         3012,
         [] {
             return TQ(ser_Int(12), ser_Int(1), ser_Int(3), ser_Str("10"), ser_Str("20"), ser_Str("10"), ser_Str("1"),
                       ser_Str("2"), ser_Str("3"));
         },
         {"mny.BetRst 12 1 3 10 20 10 g=1 s=2 c=3"}},
        // paid content
        {"courseware price",
         1,
         3020,
         [] { return TQ(ser_Int(3), ser_Int(0), ser_Int(1), ser_Int(20), ser_Str("k"), ser_Str("o")); },
         {"un.Qry 3 0 1 20 k o"}},
        {"cchess recording price",
         1,
         3020,
         [] { return TQ(ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(20), ser_Str("k"), ser_Str("o")); },
         {"ccvd.Qry 2 1 1 20 k o"}},
        {"go recording price, no dialog",
         1,
         3020,
         [] { return TQ(ser_Int(2), ser_Int(0), ser_Int(1), ser_Int(20), ser_Str("k"), ser_Str("o")); },
         {}},
        {"recording price error",
         1,
         3022,
         [] { return TQ(ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(20), ser_Int(18003)); },
         {"ccvd.QryErr 2 1 1 20 18003"}},
        {"room fee error other",
         1,
         3022,
         [] { return TQ(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(20), ser_Int(18001)); },
         {}},
        {"room fee error money",
         1,
         3022,
         [] { return TQ(ser_Int(1), ser_Int(0), ser_Int(2), ser_Int(20), ser_Int(18003)); },
         {"VrMnyToBuy 2"}},
        {"owner clubs",
         1,
         191,
         [] { return TQ(ser_Int(1), ser_Int(0), TQ(TQ(ser_Int(44), ser_Int(3)))); },
         {"un.GpOwn [44:3]"}},
        {"owner clubs other combination", 1, 191, [] { return TQ(ser_Int(1), ser_Int(1), TQ()); }, {}},
        // bets
        {"bet base",
         1,
         3100,
         [] {
             // The total is summed on the receiving side and is not sent: 100 + 250 gives 350, and
             // the unreadable "x" adds 0 without making the notice fail.
             return TQ(ser_Int(12), ser_Int(1), ser_Int(1), ser_Int(2), ser_Str("100"), ser_Str("x"), ser_Str("250"));
         },
         {"room12.RmBet_RcBsIf 12 1 1 2 all=350"}},
        {"bet base unreadable", 1, 3100, [] { return TQ(ser_Int(12), ser_Int(1)); }, {}},
        {"bet placed",
         1,
         3101,
         [] {
             // The leading 12 picks the room and is not repeated in the log values, which start
             // with the second item.
             return TQ(ser_Int(12), ser_Int(1), ser_Int(2), ser_Str("u2"), ser_Str("n2"), ser_Int(1), ser_Str("77"),
                       ser_Int(1001));
         },
         {"room12.RmBet_BsIfChg 1 2 u2 n2 1 77 1001"}},
        {"bet refused", 1, 3105, [] { return TQ(ser_Int(12), ser_Int(12004)); }, {"room12.RmBet_RecToBetErr 12004"}},
        {"settlement: first area of an id stays",
         1,
         3103,
         [] {
             // Four areas come in. The first with id 1 is kept, the Null is skipped, the second
             // with id 1 is dropped together with u2, and id 2 stays although it is empty. Users
             // inside an area follow the same rule: u1 keeps 10 and the later 99 is lost. The log
             // therefore ends in 1{u1=10},2{}.
             return TQ(ser_Int(9), ser_Int(12), ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(3), ser_Str("a"),
                       ser_Str("1d"), ser_Str("0"), ser_Str("b"), ser_Str("2d"), ser_Str("1"),
                       TQ(TQ(ser_Int(1), TQ(tr_BetUser("u1", "10"), tr_BetUser("u1", "99")), TQ(), TQ()), ser_Null(),
                          TQ(ser_Int(1), TQ(tr_BetUser("u2", "5")), TQ(), TQ()), TQ(ser_Int(2), TQ(), TQ(), TQ())));
         },
         {"RmBetIf 9 12 2 1 1 3 a/1d/0 b/2d/1 1{u1=10},2{}"}},
        // props
        {"props list",
         1,
         3201,
         [] {
             // Damaged elements are left out one by one here: the text "bad" disappears from the
             // pairs, and the record holding just 9 is too short for a props entry. The rest of
             // the message still arrives.
             return TQ(ser_Int(1), TQ(tr_PairRec(1001, 2), ser_Str("bad"), tr_PairRec(3001, 1)),
                       TQ(TQ(ser_Int(1001), ser_Int(10), ser_Int(2), ser_Int(3), TQ(tr_PairRec(1, 50)), TQ()),
                          TQ(ser_Int(9))));
         },
         {"props.SysLst 1 [1001:2,3001:1] [1001/10/2/3/[1:50]/[]]"}},
        {"bought",
         1,
         3203,
         [] { return TQ(ser_Int(2), ser_Str("30"), TQ(tr_PairRec(1001, 2)), TQ(tr_PairRec(3, 5))); },
         {"props.Buy 2 30 [1001:2] [3:5]"}},
        {"buy refused", 1, 3204, [] { return TQ(ser_Int(2), ser_Int(19001)); }, {"props.BuyErr 2 19001"}},
        {"exchanged", 1, 3206, [] { return TQ(ser_Int(2), ser_Str("4"), TQ(), TQ()); }, {"props.Dmd 2 4 [] []"}},
        {"exchange refused", 1, 3207, [] { return TQ(ser_Int(2), ser_Int(5)); }, {"props.DmdErr 2 5"}},
        {"recycled",
         1,
         3209,
         [] { return TQ(ser_Int(2), ser_Str("12"), TQ(tr_PairRec(1001, 1))); },
         {"props.Rcy 2 12 [1001:1]"}},
        {"recycle refused", 1, 3210, [] { return TQ(ser_Int(2), ser_Int(6)); }, {"props.RcyErr 2 6"}},
        {"system reward", 1, 3211, [] { return TQ(ser_Int(1001), ser_Int(2)); }, {"SysRwdIf 1001 2"}},
        {"lock used",
         1,
         3213,
         [] { return TQ(ser_Int(3), TQ(ser_Int(2001), ser_Int(2002)), TQ(tr_PairRec(2003, 1))); },
         {"props.Lck 3 [2001,2002] [2003:1]"}},
        {"use refused", 1, 3214, [] { return TQ(ser_Int(3), ser_Int(2001), ser_Int(7)); }, {"props.UseErr 3 2001 7"}},
        {"info used", 1, 3216, [] { return TQ(ser_Int(3), ser_Int(3002), ser_Str("nn")); }, {"props.Inf 3 3002 nn"}},
        {"own props update", 1, 3217, [] { return TQ(tr_PairRec(1001, 4)); }, {"props.SelfOwn [1001:4]"}},
        {"own props update empty", 1, 3217, [] { return TQ(); }, {"props.SelfOwn []"}},
        // lottery and reward rooms
        {"lottery room entered",
         1,
         210,
         [] {
             // A lot entry may have two or three items; a missing third reads as 0, so the pair 1
             // and "99999999999" is logged as 1:99999999999:0. As text the amount can exceed 32
             // bits.
             return TQ(ser_Int(5), ser_Int(8), ser_Bool(true), ser_Int(2), ser_Int(30),
                       TQ(ser_Str("u1"), ser_Str("u2")),
                       TQ(TQ(ser_Int(1), ser_Str("99999999999")), TQ(ser_Int(2), ser_Str("3"), ser_Int(1001))), TQ());
         },
         {"open_LotteryRm 5 8 T 2 30 [u1,u2] [1:99999999999:0,2:3:1001] []"}},
        {"bought lots",
         1,
         212,
         [] { return TQ(ser_Int(5), ser_Int(1), ser_Int(10), ser_Int(0)); },
         {"room5.BuyLottery_OK 1 10 0"}},
        {"buying refused", 1, 213, [] { return TQ(ser_Int(5), ser_Int(3)); }, {"room5.BuyLottery_Err 5 3"}},
        {"lots changed",
         1,
         214,
         [] { return TQ(ser_Int(5), ser_Bool(false), TQ(TQ(ser_Int(3), ser_Str("7")))); },
         {"room5.LotRmChged F [3:7:0]"}},
        // Null for the list: the notice comes without it, "buying closed" included.
        {"lots changed, no list",
         1,
         214,
         [] { return TQ(ser_Int(5), ser_Bool(false), ser_Null()); },
         {"room5.LotRmChged F none"}},
        {"own win",
         1,
         215,
         [] { return TQ(ser_Int(5), ser_Int(8), ser_Int(2), ser_Int(400)); },
         {"room5.LotSelfRwd 8 2 400"}},
        {"turn result in range",
         1,
         216,
         [] { return TQ(ser_Int(5), ser_Int(8), ser_Int(2), ser_Int(0), TQ()); },
         {"room5.add_ChatMsg <lot 5><LTRD_LTMSG_OPRST>", "room5.LotStgOver 8 2 0 []"}},
        {"turn result out of range",
         1,
         216,
         [] { return TQ(ser_Int(5), ser_Int(8), ser_Int(4), ser_Int(30), TQ()); },
         {"room5.LotStgOver 8 4 30 []"}},
        {"turn result, no list",
         1,
         216,
         [] { return TQ(ser_Int(5), ser_Int(8), ser_Int(2), ser_Int(-1), ser_Null()); },
         {"room5.add_ChatMsg <lot 5><LTRD_LTMSG_OPRST>", "room5.LotStgOver 8 2 -1 none"}},
        {"lottery room closed", 1, 217, [] { return ser_Int(5); }, {"CloseCurRoom 5 F"}},
        {"reward room entered",
         1,
         218,
         [] {
             // An entry needs its four items; with the last one left out the whole message is
             // dropped, as the malformed-body test shows.
             return TQ(ser_Int(6), ser_Int(2), ser_Int(10), ser_Int(4), TQ(),
                       TQ(TQ(ser_Int(86), ser_Int(44), ser_Str("n"), ser_Int(3))));
         },
         {"open_RewardRm 6 2 10 4 [] [86/44/n/3]"}},
        {"box opened",
         1,
         220,
         [] { return TQ(ser_Int(6), ser_Int(2), ser_Int(1), ser_Str("100"), ser_Str("0"), ser_Str("55")); },
         {"RefreshSelf g=100 s=0 c=55", "room6.OpenBox 2 1 100 0 55"}},
        {"box refused", 1, 221, [] { return TQ(ser_Int(6), ser_Int(4)); }, {"room6.OpenBox_Error 4"}},
        {"box opened by someone",
         1,
         222,
         [] { return TQ(ser_Int(6), ser_Int(2), ser_Int(3), ser_Int(86), ser_Int(44), ser_Str("n"), ser_Int(1)); },
         {"room6.RewardRmChged 2 3 86 44 n 1"}},
        {"reward room closed", 1, 224, [] { return ser_Int(6); }, {"CloseCurRoom 6 F"}},
        {"reward room opens",
         1,
         225,
         [] { return TQ(ser_Int(6), ser_Int(3), ser_Int(10)); },
         {"hall <rwd 6><LTRD_RWDMSG_RMOPEN>", "club <rwd 6><LTRD_RWDMSG_RMOPEN>", "RewardRmNewOpen 3 10",
          "room6.RewardRmNewOpen 3 10"}},
        // record lists
        {"go records", 1, 126, [] { return TQ(tr_SgfRec("s1")); }, {"rec.SGFList [s1/d/w/wn/5/b/bn/6/0/1/B+R/120/2]"}},
        {"go records empty", 1, 126, [] { return TQ(); }, {"rec.SGFList []"}},
        {"go record", 1, 129, [] { return ser_Str("(;GM[1])"); }, {"rec.SGFInfo (;GM[1])"}},
        {"classroom records",
         1,
         131,
         [] { return TQ(ser_Str("u1"), ser_Int(7), TQ(tr_SgfRec("s2"))); },
         {"rec.SclList u1 7 [s2/d/w/wn/5/b/bn/6/0/1/B+R/120/2]"}},
        {"classroom record", 1, 1031, [] { return TQ(ser_Int(7), ser_Str("c")); }, {"rec.SclInfo 7 c"}},
        {"coursewares",
         1,
         171,
         [] {
             return TQ(ser_Int(1), ser_Int(44), ser_Int(9),
                       TQ(TQ(ser_Str("c1"), ser_Str("u"), ser_Str("n"), ser_Str("t"), ser_Str("d"), ser_Str("zh"),
                             ser_Bool(true), ser_Bool(false), ser_Int(44))));
         },
         {"rec.UnList 1 44 9 [c1/u/n/t/d/zh/T/F/44]"}},
        {"courseware", 1, 173, [] { return ser_Str("x"); }, {"rec.UnInfo x"}},
        {"recordings",
         1,
         181,
         [] {
             // Ten items against the nine of a courseware: an Integer, 600, sits between the text
             // zh and the two Booleans.
             return TQ(ser_Int(1), ser_Int(0), ser_Int(9),
                       TQ(TQ(ser_Str("v1"), ser_Str("u"), ser_Str("n"), ser_Str("t"), ser_Str("d"), ser_Str("zh"),
                             ser_Int(600), ser_Bool(false), ser_Bool(true), ser_Int(0))));
         },
         {"rec.VidList 1 0 9 [v1/u/n/t/d/zh/600/F/T/0]"}},
        {"recording bytes untouched", 1, 183, [raw] { return ser_Bytes(raw); }, {"rec.VidInfo ff00c328"}},
        {"draughts user records",
         1,
         412,
         [] { return TQ(ser_Str("u2"), ser_Int(3), TQ(tr_QpRec("q1"), TQ(ser_Int(1)), tr_QpRec("q2"))); },
         {"pd.UsList u2 [q1,q2]"}},
        {"cchess user records empty",
         1,
         412,
         [] { return TQ(ser_Str("u2"), ser_Int(1), TQ()); },
         {"msgbox <MSG_NOQPLISTINFO>"}},
        {"draughts user records empty first page",
         1,
         412,
         [] { return TQ(ser_Str("u2"), ser_Int(3), TQ()); },
         {"pd.UsEnd u2", "msgbox <MSG_NOQPLISTINFO>", "pd.UsList u2 []"}},
        {"draughts user records empty later page: only the end of the list",
         1,
         412,
         [] { return TQ(ser_Str("u3"), ser_Int(3), TQ()); },
         {"pd.UsEnd u3"}},
        {"draughts user record", 1, 414, [] { return TQ(ser_Int(3), ser_Str("pdn")); }, {"pd.UsInfo pdn"}},
        {"go user record ignored", 1, 414, [] { return TQ(ser_Int(0), ser_Str("pdn")); }, {}},
        {"draughts room records",
         1,
         416,
         [] { return TQ(ser_Int(3), ser_Int(1), ser_Str("v"), ser_Int(7), TQ(tr_QpRec("q3"))); },
         {"pd.RmList 1 v 7 [q3]"}},
        {"draughts room record",
         1,
         418,
         [] { return TQ(ser_Int(3), ser_Int(-2), ser_Str("pdn")); },
         {"pd.RmInfo -2 pdn"}},
    };
    for (const TTrRecCase &c : cases) {
        SCOPED_TRACE(c.label);
        tg.m_Log.clear();
        wnd.m_Errors.clear();
        rec(c.kind, c.msgid, c.body());
        EXPECT_EQ(tg.m_Log, c.log);
        // A row with an empty log stands for a message that is dropped quietly: the dispatcher may
        // not report an error for it either.
        EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join(';').toStdString();
    }
}

// A room fee asks for 30 seconds; yes with enough money resends the six values
// unchanged, with too little it suggests buying and sends nothing; no does nothing.
TEST_F(Trade, RoomFeeQuestion)
{
    // The placeholders are written %1% and %2%; the amount and the name of the money are filled
    // in, giving "pay 300 gold?".
    dic.texts[QStringLiteral("MNY_CSMRMNT")] = QStringLiteral("pay %1% %2%?");
    dic.texts[QStringLiteral("MNY_GOLD")] = QStringLiteral("gold");
    // A function, because each of the three rounds uses up its body. The third item, 1, is the
    // kind of money and the fourth, 300, the amount.
    auto fee = [] { return TQ(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(300), ser_Str("key7"), ser_Str("owner")); };

    // The fixture's 500 gold covers the 300, and the answer is still its default, yes, so the
    // request repeats the six values.
    rec(1, 3020, fee());
    EXPECT_EQ(take_Log(), QStringList{"ask 30s"});
    EXPECT_EQ(tt.m_Questions, QStringList{"pay 300 gold?"});
    EXPECT_EQ(wnd.frame_Texts(), QStringList{QStringLiteral("0/3021 [1,0,1,300,\"key7\",\"owner\"]")});

    wnd.m_Frames.clear();
    // One below the price: 299 against 300 ends in VrMnyToBuy 1, where 1 is the kind of money from
    // the message. The question still comes first.
    me.omny_gold = 299;
    rec(1, 3020, fee());
    EXPECT_EQ(take_Log(), (QStringList{"ask 30s", "VrMnyToBuy 1"}));
    EXPECT_TRUE(wnd.m_Frames.isEmpty());

    // Enough gold again, so the missing frame is due to the answer 0, no, and not to the money.
    me.omny_gold = 1000;
    tt.m_Answer = 0;
    rec(1, 3020, fee());
    EXPECT_EQ(take_Log(), QStringList{"ask 30s"});
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
}

// Price answers go to a list dialog only when it exists and is visible; the owner-club
// list needs it to exist only.
TEST_F(Trade, PaidListDialogsOnlyWhenShown)
{
    // The dialog exists but is hidden. Both price messages have to be swallowed; the club list
    // right after them still arrives, which proves that the dialog was there to be found.
    tt.add_Dlg(TKZPaidDlg::VideoGo, "govd", false);
    rec(1, 3020, TQ(ser_Int(2), ser_Int(0), ser_Int(1), ser_Int(20), ser_Str("k"), ser_Str("o")));
    rec(1, 3022, TQ(ser_Int(2), ser_Int(0), ser_Int(1), ser_Int(20), ser_Int(18003)));
    EXPECT_TRUE(take_Log().isEmpty());
    rec(1, 191, TQ(ser_Int(2), ser_Int(0), TQ()));
    EXPECT_EQ(take_Log(), QStringList{"govd.GpOwn []"});
    // courseware questions for another game kind go nowhere
    tt.add_Dlg(TKZPaidDlg::Courseware, "un", true);
    // The leading 3 selects the courseware dialog, which is visible now, but the second item is 1
    // where the accepted row of the table test has 0.
    rec(1, 3020, TQ(ser_Int(3), ser_Int(1), ser_Int(1), ser_Int(20), ser_Str("k"), ser_Str("o")));
    EXPECT_TRUE(take_Log().isEmpty());
}

// A normal-game reward adds diamonds only above 0 and still shows its notice.
TEST_F(Trade, NormalGameRewardDiamonds)
{
    add_Room(12, 0);
    // Called on the handler directly, without a message body. Neither 0 nor a negative value may
    // touch the diamonds; 7 takes them from 10 to 17.
    tg.bean.dRec_NmGmRwdInfo(12, 1, 50, 0);
    EXPECT_EQ(me.omny_dmd, 10);
    tg.bean.dRec_NmGmRwdInfo(12, 1, 50, -5);
    EXPECT_EQ(me.omny_dmd, 10);
    tg.bean.dRec_NmGmRwdInfo(12, 1, 50, 7);
    EXPECT_EQ(me.omny_dmd, 17);
    // Starting one below the 64-bit maximum, a reward of 7 has to stop at the maximum; plain
    // signed addition would overflow, which is undefined behaviour in C++.
    me.omny_dmd = std::numeric_limits<int64_t>::max() - 1;
    tg.bean.dRec_NmGmRwdInfo(12, 1, 50, 7);
    EXPECT_EQ(me.omny_dmd, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(take_Log().count(QStringLiteral("room12.add_ChatMsg <nmgm 12 1 50 0>")), 1);
}

// The lottery result overload with the reward text takes symbols up to 7.
TEST_F(Trade, LotteryResultSymbolRangePerOverload)
{
    add_Room(5, FRMTP_LOTTERY);
    // Symbol 7 produces the chat line, 8 produces nothing. The overload with a list has the lower
    // limit: 4 brings no chat line there, yet the room still gets its LotStgOver. So the two
    // expected entries come from the first and the third call.
    tg.bean.dRec_LotStgOver(5, 1, 7, 0, QStringLiteral("r"));
    tg.bean.dRec_LotStgOver(5, 1, 8, 0, QStringLiteral("r"));
    const TKZLotList none;
    tg.bean.dRec_LotStgOver(5, 1, 4, 0, &none);
    EXPECT_EQ(take_Log(), (QStringList{"room5.add_ChatMsg <lot 5><LTRD_LTMSG_OPRST>", "room5.LotStgOver 1 4 0 []"}));
}

// One table of malformed bodies for every class: nothing reaches a target, the dispatcher
// reports the broken message and goes on.
TEST_F(Trade, MalformedBodiesReachNothing)
{
    // Rooms 5, 6 and 12 and the visible dialog exist so that silence in the log comes from the
    // body being refused and not from a missing target.
    add_Room(5, FRMTP_LOTTERY);
    add_Room(6, FRMTP_REWARD);
    add_Room(12, 0);
    tt.add_Dlg(TKZPaidDlg::Courseware, "un", true);
    struct TBad
    {
        int msgid;
        TTrBody body;
    };
    // Each class: Null body, a short body, wrong kinds, Null or a wrong element where a list belongs.
    const std::vector<int> ids = {1501, 1503, 1504, 1511, 1513, 1515, 1517, 1519, 1521, 1523, 1525, 1527, 1529, 3001,
                                  3003, 3005, 3006, 3007, 3009, 3011, 3012, 3020, 3022, 3100, 3101, 3103, 3105, 3201,
                                  3203, 3204, 3206, 3207, 3209, 3210, 3211, 3213, 3214, 3216, 3217, 210,  212,  213,
                                  214,  215,  216,  217,  218,  220,  221,  222,  224,  225,  241,  126,  129,  131,
                                  1031, 171,  173,  181,  183,  191,  412,  414,  416,  418};
    // Four bodies for each id: Null, a bare Integer, a sequence holding one Null, and a sequence
    // of Booleans. A vector copies its initialisers, which is possible for functions but not for
    // owned bodies.
    const std::vector<TTrBody> generic = {
        [] { return ser_Null(); },
        [] { return ser_Int(5); },
        [] { return TQ(ser_Null()); },
        [] {
            // Thirteen items equal the length of the longest body here, message 3103, so a check
            // of the length alone would let this one through; the kinds have to be checked too.
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            for (int i = 0; i < 13; ++i)
                q->add(ser_Bool(true)); // no body is all Booleans
            return q;
        },
    };
    for (int id : ids) {
        int n = 0;
        for (const TTrBody &body : generic) {
            // n is raised while the label is built, so the checks below count from 1: 1 is Null, 2
            // the bare Integer, 3 the single Null in a sequence, 4 the Booleans.
            SCOPED_TRACE(QStringLiteral("%1 generic %2").arg(id).arg(n++).toStdString());
            tg.m_Log.clear();
            wnd.m_Errors.clear();
            rec(1, id, body());
            // A Null body is reported as a broken message; the bet base alone reads it as no record.
            if (n == 1 && id != 3100) {
                // Exactly one error with the message id, for example "exception 1511", shows that
                // the dispatcher caught the failure and did not let it out of rec.
                EXPECT_EQ(wnd.m_Errors, QStringList{QStringLiteral("exception %1").arg(id)});
            }
            // a bare Integer is the whole body of the two room-closed notices
            if ((id == 217 || id == 224) && n == 2)
                continue;
            // the own-props update is itself a list: unreadable pairs are left out of it
            if (id == 3217 && n >= 3) {
                // Bodies 3 and 4 are sequences whose elements are not pairs. Leaving them out
                // gives an empty list, and that list is still delivered.
                EXPECT_EQ(tg.m_Log, QStringList{"props.SelfOwn []"});
                continue;
            }
            EXPECT_TRUE(tg.m_Log.isEmpty()) << tg.m_Log.join(';').toStdString();
        }
    }
    // Lists that are Null or hold wrong elements, and bodies one item short.
    const TBad specific[] = {
        {1511, [] { return TQ(TQ(), TQ(), ser_Null(), TQ(), TQ()); }},
        {1511, [] { return TQ(TQ(), TQ(), TQ(), TQ(), ser_Str("x")); }},
        {1513, [] { return TQ(ser_Int(1), ser_Null()); }},
        {1525, [] { return TQ(ser_Int(0), ser_Int(1), ser_Null()); }},
        {1519,
         [] {
             // Nine items instead of ten: the content text is missing.
             return TQ(ser_Str("m"), ser_Str("s"), ser_Str("sn"), ser_Str("r"), ser_Str("rn"), ser_Str("d"),
                       ser_Str("t"), ser_Int(1), ser_Int(1));
         }},
        {3006, [] { return TQ(ser_Str("u2"), ser_Int(3), ser_Str("50"), ser_Str("1"), ser_Str("2"), ser_Str("3")); }},
        {3011,
         [] {
             // The eighth item, the error code, is left out.
             return TQ(ser_Int(12), ser_Int(1), ser_Int(3), ser_Str("5000"), ser_Str("1"), ser_Str("2"), ser_Str("3"));
         }},
        {3020, [] { return TQ(ser_Int(1), ser_Int(0), ser_Int(1), ser_Int(300), ser_Str("k")); }},
        {3020, [] { return TQ(ser_Int(1), ser_Int(0), ser_Int(1), ser_Str("300"), ser_Str("k"), ser_Str("o")); }},
        {3103,
         [] {
             // Null in place of the whole area list refuses the message, whereas a Null among the
             // areas is merely skipped.
             return TQ(ser_Int(9), ser_Int(12), ser_Int(2), ser_Int(1), ser_Int(1), ser_Int(3), ser_Str("a"),
                       ser_Str("1d"), ser_Str("0"), ser_Str("b"), ser_Str("2d"), ser_Str("1"), ser_Null());
         }},
        {3201, [] { return TQ(ser_Int(1), ser_Null(), TQ()); }},
        {3201, [] { return TQ(ser_Int(1), TQ(), ser_Null()); }},
        {3203, [] { return TQ(ser_Int(2), ser_Str("30"), TQ(), ser_Null()); }},
        {3213, [] { return TQ(ser_Int(3), TQ(ser_Str("2001")), TQ()); }},
        {3217, [] { return ser_Null(); }},
        {210,
         [] {
             // User ids have to be texts; one Integer among them is enough to refuse the room.
             return TQ(ser_Int(5), ser_Int(8), ser_Bool(true), ser_Int(2), ser_Int(30), TQ(ser_Int(1)), TQ(), TQ());
         }},
        {210,
         [] {
             // A lot entry with one item is below the minimum of two, and it is not skipped: the
             // whole message goes.
             return TQ(ser_Int(5), ser_Int(8), ser_Bool(true), ser_Int(2), ser_Int(30), TQ(), TQ(TQ(ser_Int(1))), TQ());
         }},
        {214, [] { return TQ(ser_Int(5), ser_Bool(false), TQ(TQ(ser_Str("1"), ser_Str("7")))); }},
        {218,
         [] {
             return TQ(ser_Int(6), ser_Int(2), ser_Int(10), ser_Int(4), TQ(),
                       TQ(TQ(ser_Int(86), ser_Int(44), ser_Str("n"))));
         }},
        {126, [] { return TQ(tr_SgfRec("s1"), TQ(ser_Str("s2"))); }},
        {131, [] { return TQ(ser_Str("u1"), ser_Int(7), ser_Null()); }},
        {171, [] { return TQ(ser_Int(1), ser_Int(44), ser_Int(9), TQ(TQ(ser_Str("c1")))); }},
        {181, [] { return TQ(ser_Int(1), ser_Int(44), ser_Int(9), ser_Null()); }},
        {191, [] { return TQ(ser_Int(1), ser_Int(0), TQ(TQ(ser_Int(44)))); }},
        {412, [] { return TQ(ser_Str("u2"), ser_Int(3), ser_Null()); }},
        {416, [] { return TQ(ser_Int(3), ser_Int(1), ser_Str("v"), ser_Int(7)); }},
    };
    // Some lists are strict and some lenient. Here one short record makes message 126 vanish with
    // its good record s1, while message 412 in the table test left out such an element and kept q1
    // and q2.
    for (const TBad &c : specific) {
        SCOPED_TRACE(c.msgid);
        tg.m_Log.clear();
        rec(1, c.msgid, c.body());
        EXPECT_TRUE(tg.m_Log.isEmpty()) << tg.m_Log.join(';').toStdString();
    }
    // The dispatcher still works afterwards.
    tg.m_Log.clear();
    // A valid message after the broken ones: an exception must not have left the dispatcher unable
    // to deliver.
    rec(1, 1527, TQ(ser_Int(0), ser_Int(4)));
    EXPECT_EQ(tg.m_Log, QStringList{"mail.AllDel 0 4"});
}

// A first load of 100,000 mails arrives whole.
TEST_F(Trade, HugeMailList)
{
    auto big = std::make_unique<TTENRONETSERSequenceObject>();
    for (int i = 0; i < 100000; ++i)
        big->add(tr_MailRec(QString::number(i)));
    // Replaces the usual mail target for this test and counts the first list alone; the other
    // notices have empty bodies.
    struct TCount : IMailRelay
    {
        void dNtRec_MoreMailLst(int, const TKZMailList *) override { }
        void dNtRec_MailContInfo(int, int, const QString &, const QString &) override { }
        void dNtRec_NewMail(const TKZUsMailInfo *) override { }
        void dNtRec_MailToFav(int, int, const QString &) override { }
        void dNtRec_MailToRpt(int, int, const QString &) override { }
        void dNtRec_MailBoxSelDel(int, int, const QStringList *) override { }
        void dNtRec_MailBoxAllDel(int, int) override { }
        // Starts at -1 so that a notice that never came differs from an empty list, which would
        // give 0.
        qsizetype n = -1;
        void dNtRec_FstMailLst(const TKZMailList *rec, const TKZMailList *, const TKZMailList *, const TKZMailList *,
                               const TKZMailList *) override
        {
            n = rec->size();
        }
    } count;
    // The target is a plain pointer to a local object, so it is set back to tt before the count is
    // checked.
    gnrlTargets().mail_relay = &count;
    // through the wire bytes, as the server would send it
    const QByteArray frame = ser_Message(1, 1511, TQ(std::move(big), TQ(), TQ(), TQ(), TQ()))->create_NETMessage();
    // Parsing the bytes anew covers writing and reading a large frame, which rec skips by handing
    // over the built message directly.
    TTENRONETSERMessage msg(frame);
    ASSERT_EQ(msg.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
    R::do_ReceiveTrs(msg);
    gnrlTargets().mail_relay = &tt;
    EXPECT_EQ(count.n, 100000);
}

// Web-broadcast rooms: the tab by game kind (a window that fails to open one is logged); a
// description change is stored for every open room, the title redrawn only for the active one;
// closing a background room removes its tab without a notice.
TEST_F(Trade, WebBroadcastRooms)
{
    TKZGnrlTrsBean &b = tg.bean;
    // The second argument chooses the tab: 1 gives ROOM_NBCPCC, 4 gives ROOM_NBCPIC. The empty
    // description of room 9 leaves two blanks in the log line.
    b.doRec_CrtNetBocRm(8, 1, "http://x", "hello");
    b.doRec_CrtNetBocRm(9, 4, "http://y", "");
    EXPECT_EQ(take_Log(), (QStringList{"open_NetBocRm 8 1 http://x hello ROOM_NBCPCC 1",
                                       "open_NetBocRm 9 4 http://y  ROOM_NBCPIC 2"}));
    {
        // Opening now fails with "no room for it". The handler must catch that, log one line and
        // go on; an exception that escaped would end the test here. The flag is reset so that
        // later steps are not affected.
        tt.m_OpenFails = true;
        TLogCapture cap("tenro.protocol");
        b.doRec_CrtNetBocRm(10, 0, "http://z", "");
        tt.m_OpenFails = false;
        EXPECT_EQ(cap.m_Lines, QStringList{"a window failed to take a notice; it was dropped: no room for it"});
        EXPECT_TRUE(take_Log().isEmpty());
    }
    // Opening a window above only wrote to the log, so the tabs are added by hand. Room 9, added
    // last, becomes the active one.
    add_Room(8, FRMTP_NETBOC);
    add_Room(9, FRMTP_NETBOC);
    tg.m_Active = static_cast<TRecRoom *>(tg.m_Tabs.back().get());
    b.doRec_NBcRmMsgUpd(8, "bg");
    b.doRec_NBcRmMsgUpd(9, "fg");
    // No tab has the number 7, so neither this call nor the closing below leaves an entry.
    b.doRec_NBcRmMsgUpd(7, "none");
    EXPECT_EQ(take_Log(), (QStringList{"room8.rm_msg bg", "room9.rm_msg fg", "PageChged"}));
    // Room 8 lies in the background and goes without a word; room 9 is active, so its message box
    // comes before the closing.
    b.doRec_NetBocRmCls(8);
    b.doRec_NetBocRmCls(9);
    b.doRec_NetBocRmCls(7);
    EXPECT_EQ(take_Log(), (QStringList{"CloseCurRoom 8 F", "msgbox <ROOM_NTBCLS>", "CloseCurRoom 9 F"}));
}
