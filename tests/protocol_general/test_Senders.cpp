/*
 * Runs request ids, handler calls and main-window calls through the sending side and compares what
 * comes out with literal text. The fixture registers the real message classes and collects frames
 * in wnd, while the plain handler test registers recorders and reads parameter lists from g_Sent.
 * In a frame text the part before the space is the head and the rest is the body, with T and F for
 * Booleans and brackets for sequences. The registry and the logged-in user are shared state, so
 * tests clear the first and put the second back when they end.
 */
#include "CGnrlFakes.h"
#include "CKZGnrlMainSnd.h"
#include "CNetErrors.h"
#include "CTENRONETTransActionRoot.h"

#include "CTenroContext.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;

// The logged-in user for the senders that add the own user id.
class TOwnUser
{
public:
    // The context keeps a pointer to me, not a copy, so this object has to stay alive and unmoved
    // while senders run. Changing me later, as the role checks in MainWindowRequests do, takes
    // effect at once.
    TOwnUser()
    {
        me.user_id = QStringLiteral("10086");
        me.user_orgid = 44;
        prev = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
    }
    ~TOwnUser() { tenroCtx().USER_INFO = prev; }
    TTenroUserInfo me;

private:
    TTenroUserInfo *prev;
};

class Senders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
    }
    void TearDown() override { R::clear_AllTrs(); }
    TFrameRecWnd wnd;
    TOwnUser own;
};

struct TSendCase
{
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be sent
};

} // namespace

// Request id and parameters give exactly one frame of that head and body; too few
// parameters (or a wrong count where the class needs an exact one) send nothing.
TEST_F(Senders, MessageClassesBuildTheirFrames)
{
    // Request ids and wire ids differ: 1411 leaves as message 903. In its rows "0" becomes F,
    // while "1", "true" and an empty text become T, and a fourth parameter is dropped. Request
    // 1811 wants exactly seven values, so six and eight both send nothing. Request 1951 ignores
    // its parameters and sends the constant 1, and 1952 takes the id of the logged-in user.
    const TSendCase cases[] = {
        {1411, {"desc", "0", "pw"}, R"(0/903 ["desc",F,"pw"])"},
        {1411, {"desc", "1", "pw", "extra"}, R"(0/903 ["desc",T,"pw"])"},
        {1411, {"d", "", ""}, R"(0/903 ["d",T,""])"},
        {1411, {"d", "true", "x"}, R"(0/903 ["d",T,"x"])"},
        {1411, {"d", "0"}, ""},
        {1601, {"1001", "10086", "2"}, R"(0/120 [1001,"10086",2])"},
        {1601, {"1004", "nick"}, ""},
        {1801, {"u1"}, R"(0/140 "u1")"},
        {1801, {}, ""},
        {1802, {"u1", "x"}, R"(0/146 "u1")"},
        {1803, {"u1"}, R"(0/142 "u1")"},
        {1804, {"u1"}, R"(0/148 "u1")"},
        {1810, {"10086"}, R"(0/202 "10086")"},
        {1811, {"1", "0", "1", "0", "1", "0", "1"}, "0/201 [T,F,T,F,T,F,T]"},
        {1811, {"1", "0", "1", "0", "1", "0"}, ""},
        {1811, {"1", "0", "1", "0", "1", "0", "1", "1"}, ""},
        {1951, {}, "0/2102 1"},
        {1951, {"x"}, "0/2102 1"},
        {1952, {}, R"(0/2104 "10086")"},
        {1953, {"5", "10086", "300", "2"}, R"(0/2100 [5,"10086",300,2])"},
        {1953, {"5", "10086", "300"}, ""},
        {1953, {"5", "10086", "300", "2", "9"}, ""},
        {2150, {"5"}, "0/1203 5"},
        {2150, {}, ""},
        {1650, {"u2", ""}, R"(0/151 ["u2",""])"},
        {1650, {"u2"}, ""},
        {1651, {"7", "u2"}, R"(0/161 [7,"u2"])"},
        {1652, {"7", "u2"}, R"(0/163 [7,"u2"])"},
        {1653, {"7", "u2"}, R"(0/165 [7,"u2"])"},
        {1653, {"7"}, ""},
        {2200, {"-7", "u2"}, R"(0/2000 [-7,"u2"])"},
        {2201, {"u2", "600", "1"}, R"(0/2002 ["u2",600,T])"},
        {2201, {"u2", "600", "1", "x"}, ""},
        {2202, {"u2", "60", "0"}, R"(0/2004 ["u2",60,F])"},
        {2202, {"u2", "60"}, ""},
        {2203, {"7", "2"}, "0/2006 [7,2]"},
        {2203, {"7"}, ""},
        {2204, {"7", "10086", "3", ""}, R"(0/2008 [7,"10086",3,""])"},
        {2204, {"7", "10086", "3"}, ""},
        {2205, {"1", "0", "7", "hi"}, R"(0/2011 [T,F,7,"hi"])"},
        {2205, {"1", "0", "7"}, ""},
        {2206, {"10086"}, R"(0/2013 "10086")"},
        {2206, {}, ""},
        {111, {"7", "1"}, "0/61 [7,T]"},
        {111, {"7"}, ""},
        {200, {"7", "u2"}, R"(0/500 [7,"u2"])"},
        {200, {"7", "u2", "x"}, ""},
        {201, {"7"}, "0/501 7"},
        {201, {}, ""},
        {202, {"7", "0"}, "0/503 [7,F]"},
        {203, {"7", "1"}, "0/505 [7,T]"},
        {204, {"7", "1"}, "0/507 [7,T]"},
        {204, {"7"}, ""},
    };
    for (const TSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        // An empty frame text turns into an empty list, not a list with one empty text, so such a
        // row proves that no frame left. Comparing whole lists also catches a second frame.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
}

// A parameter of an Integer position that is not a number raises and sends nothing.
TEST_F(Senders, NonNumericIntegerSendsNothing)
{
    EXPECT_THROW(R::do_SendTrs(1651, {"seven", "u2"}), ENetConvertError);
    // The third value is all digits but exceeds 2147483647, the largest 32-bit Integer, and must
    // raise like a word does instead of being cut down.
    EXPECT_THROW(R::do_SendTrs(1953, {"5", "u", "99999999999", "1"}), ENetConvertError);
    EXPECT_TRUE(wnd.m_Frames.isEmpty());
}

namespace {

// Recorders are created through the registry, so the test has no handle on them and reads their
// results here. Whoever checks a call clears it first.
QStringList g_Sent;

// Stands in for the message class of a request id and records the parameters it gets.
template <int Id> class TRecSend : public TTENRONETTransActionBean
{
public:
    void do_SendTrs(const QStringList &p) override
    {
        // The text is the id, a space and the parameters joined by bars. An empty parameter list
        // still gives "130 " with its trailing space, which keeps it apart from nothing having
        // been sent.
        g_Sent << QStringLiteral("%1 %2").arg(Id).arg(p.join(QLatin1Char('|')));
    }
};

// The fold over the comma registers one recorder class per id, so each recorder knows its own id
// at compile time; do_SendTrs is not told it.
template <int... Ids> void reg_Recorders()
{
    (R::reg_SendTrs<TRecSend<Ids>>(Ids), ...);
}

struct TBeanCase
{
    std::function<void(TKZGnrlTrsBean &)> call;
    const char *sent; // "" when nothing may be sent
};

} // namespace

// Each handler sender gives its request id and its parameter list in order.
TEST(HandlerSenders, ParameterListsInOrder)
{
    R::clear_AllTrs();
    reg_Recorders<130, 131, 132, 101, 102, 1008, 1020, 2201, 2202, 2205, 2630, 200, 201, 202, 203, 204>();
    TOwnUser own;
    TRecTargets tg;
    TKZHanvoSmcDgm dgm;
    dgm.sdgm_chstype = 1;
    dgm.sdgm_qpinfo = QStringLiteral("<rec/>");
    dgm.sdgm_admkinfo = QStringLiteral("A");
    dgm.sdgm_note = QString::fromUtf8("好棋");
    // Details that are easy to break: dSnd_Grl_SpUsRgsIf leaves out "frm" and "orig" and appends
    // "1" and an empty text; dSnd_GrlGm_RdyOrCnl sends 1 for true but 2, not 0, for false;
    // dSnd_Grl_ScktExPortCnt and dSnd_HGpSmcDgm add the own id 10086. A null diagram pointer sends
    // nothing.
    const TBeanCase cases[] = {
        {[](TKZGnrlTrsBean &b) { b.dSnd_Grl_ScktNmPort(); }, "130 "},
        {[](TKZGnrlTrsBean &b) { b.dSnd_Grl_ScktNmPortOK(); }, "131 "},
        {[](TKZGnrlTrsBean &b) { b.dSnd_Grl_ScktExPortCnt(); }, "132 10086"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_Grl_SckUsDoRgs("u", "n", "p"); }, "102 u|n|p"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_Grl_SpUsRgsIf("frm", "orig", "nick", 1, "f3", 86, 10, 11, 12, 13, 14); },
         "101 nick|1|f3|86|10|11|12|13|14|1|"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_GmTpSel(-1, "u2"); }, "1008 -1|u2"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_GrlGm_RdyOrCnl(2, true); }, "1020 2|1"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_GrlGm_RdyOrCnl(2, false); }, "1020 2|2"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_MngTickOffUsPtFm("u2", 600, true); }, "2201 u2|600|1"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_MngFbtUsMsg("u2", 60, false); }, "2202 u2|60|0"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_MngSysMsg(false, true, 7, ""); }, "2205 0|1|7|"},
        {[&](TKZGnrlTrsBean &b) { b.dSnd_HGpSmcDgm(-1, &dgm); }, "2630 -1|10086|1|<rec/>|A|好棋"},
        {[](TKZGnrlTrsBean &b) { b.dSnd_HGpSmcDgm(44, nullptr); }, ""},
        {[](TKZGnrlTrsBean &b) { b.doSnd_Scl_SelMicUser(7, "u2"); }, "200 7|u2"},
        {[](TKZGnrlTrsBean &b) { b.doSnd_Scl_UsrRtMic(7); }, "201 7"},
        {[](TKZGnrlTrsBean &b) { b.doSnd_Scl_OnOffDgm(7, true); }, "202 7|1"},
        {[](TKZGnrlTrsBean &b) { b.doSnd_Scl_OnOffHnd(7, false); }, "203 7|0"},
        {[](TKZGnrlTrsBean &b) { b.doSnd_Scl_UsDoHnd(7, true); }, "204 7|1"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        g_Sent.clear();
        cases[i].call(tg.bean);
        const QStringList want = *cases[i].sent ? QStringList{QString::fromUtf8(cases[i].sent)} : QStringList{};
        EXPECT_EQ(g_Sent, want);
    }

    // A user barred from chatting sends no diagram and is told so.
    g_Sent.clear();
    tg.m_CanChatAll = false;
    tg.bean.dSnd_HGpSmcDgm(44, &dgm);
    EXPECT_TRUE(g_Sent.isEmpty());
    // The log was never cleared in this test, so the comparison also shows that the calls of the
    // table above left no entry in it.
    EXPECT_EQ(tg.m_Log, QStringList{"UserBeForbitMsgAll 0 1"});
    R::clear_AllTrs();
}

// The handler's registration request goes all the way to a frame.
TEST_F(Senders, HandlerRequestReachesTheWire)
{
    TRecTargets tg;
    tg.bean.dSnd_Grl_SpUsRgsIf("frm", "orig", "nick", 1, "f3", 86, 10, 11, 12, 13, 14);
    tg.bean.doSnd_Scl_OnOffHnd(7, false);
    // The parameter "1" has become T and the last one the empty text "" by the time they are on
    // the wire. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(wnd.frame_Texts(), (QStringList{R"(0/51 ["nick",1,"f3",86,10,11,12,13,14,T,""])", "0/505 [7,F]"}));
}

// The main window's requests of these families, all the way to the wire.
TEST_F(Senders, MainWindowRequests)
{
    using M = TKZGnrlMainSnd;
    USER_SETTING ust;
    ust.IS_RCGMINVAT = ust.IS_RCGMINVAT_PD = ust.IS_ACGRPCT = true;
    ust.IS_RCRMINVAT = ust.IS_RCBETMSG = true; // not on the wire
    // The flag of dotrs_ReqUserInfo picks the leading code, 1001 for true and 1004 for false. For
    // dotrs_ReqAddUserToSAct a first argument of 2 gives message 146, while 3 and 5 give 140;
    // deleting pairs 2 with 148 and 3 with 142. The two manager requests expect nothing here
    // because me has been given no manager role yet.
    const struct
    {
        std::function<void()> call;
        const char *frame;
    } cases[] = {
        {[] { M::dotrs_AppCrtGameRoom(QString::fromUtf8("来下棋"), false, ""); }, "0/903 [\"来下棋\",F,\"\"]"},
        {[] { M::dotrs_AppCrtGameRoom("d", true, "pw"); }, R"(0/903 ["d",T,"pw"])"},
        {[] { M::dotrs_ReqUserInfo("u2", 2, true); }, R"(0/120 [1001,"u2",2])"},
        {[] { M::dotrs_ReqUserInfo("nick", 0, false); }, R"(0/120 [1004,"nick",0])"},
        {[] { M::dotrs_ReqAddUserToSAct(2, "u2"); }, R"(0/146 "u2")"},
        {[] { M::dotrs_ReqAddUserToSAct(3, "u2"); }, R"(0/140 "u2")"},
        {[] { M::dotrs_ReqAddUserToSAct(5, "u2"); }, R"(0/140 "u2")"},
        {[] { M::dotrs_ReqDelUserToSAct(2, "u2"); }, R"(0/148 "u2")"},
        {[] { M::dotrs_ReqDelUserToSAct(3, "u2"); }, R"(0/142 "u2")"},
        {[] { M::dotrs_ReqUserSetInfo(); }, R"(0/202 "10086")"},
        {[&] { M::dotrs_ReqUpdateUserSetInfo(ust); }, "0/201 [T,F,F,T,F,F,T]"},
        {[] { M::dotrs_UserReqSendShortMsg("u2", ""); }, R"(0/151 ["u2",""])"},
        {[] { M::dotrs_UserReqTickOffRm(7, "u2"); }, R"(0/161 [7,"u2"])"},
        {[] { M::dotrs_UserReqForbidMsg(7, "u2"); }, R"(0/163 [7,"u2"])"},
        {[] { M::dotrs_UserReqPermitMsg(7, "u2"); }, R"(0/165 [7,"u2"])"},
        {[] { M::dotrs_UserReqTickOffRmByMng(7, "u2"); }, ""},
        {[] { M::dotrs_NTMngJdgGMLoss(7, 2); }, ""},
        {[] { M::dotrs_USCallNTMNG(7, 3); }, R"(0/2008 [7,"10086",3,""])"},
        {[] { M::dts_SdSelfCanMsg(); }, R"(0/2013 "10086")"},
        {[] { M::doNt_Snd_CgRecSoundTp(7, true); }, "0/61 [7,T]"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        wnd.m_Frames.clear();
        cases[i].call();
        const QStringList want = *cases[i].frame ? QStringList{QString::fromUtf8(cases[i].frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }

    // Manager requests go out only for users with that role.
    own.me.ustp_ptf = USTPPTF_QXCNTMNG;
    wnd.m_Frames.clear();
    // With this first role the tick-off is refused and the loss ruling goes out; after the switch
    // the same tick-off passes. The frames are cleared once before the three calls, so two frames
    // in this order prove the refusal.
    M::dotrs_UserReqTickOffRmByMng(7, "u2");
    M::dotrs_NTMngJdgGMLoss(7, 2);
    own.me.ustp_ptf = USTPPTF_MNG;
    M::dotrs_UserReqTickOffRmByMng(7, "u2");
    EXPECT_EQ(wnd.frame_Texts(), (QStringList{"0/2006 [7,2]", R"(0/2000 [7,"u2"])"}));
}
