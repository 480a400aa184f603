/*
 * Drives table rows through the shared dispatcher R and checks the text that reaches a recording
 * window. The SenderWalk fixture fills the registry, points the global context at a test user and
 * hands rows to walk(), which clears the recorder, makes the call and compares the frame and the
 * dispatcher's unsent count. The SenderWalkSetup tests do without the fixture: they read the
 * program's sources as text, or fill the registry themselves. Registry and user context are
 * global, so the tests that change them clear or restore them at the end.
 */
#include "CDbListStrPkg.h"
#include "CKZGnrlTrsBean.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CQXPropsCtInfo.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTenroContext.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CFrameRecWnd.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <set>
#include <gtest/gtest.h>

// Every sender of the Go and the general handler, and the review and school requests that the
// main window sends for the rooms, run once against the program's own registration: each one
// writes its exact frame, or (while its message class is still to come) is reported as unsent.
namespace test_go_sender_walk {

using R = TTENRONETTransActionRoot;

// What Pexa's start-up registers, in its order.
void reg_PexaTrs()
{
    // These calls add to the registry behind R and do not empty it first; the callers here run
    // R::clear_AllTrs() before this function so that no classes from an earlier test remain.
    R::reg_CoreTrs();
    reg_GoTrs();
    reg_GnrlTrs();
    reg_QXCntTrs();
}

// Request ids whose message classes later work adds; their senders exist already, so the walk
// sees them dropped and reported. An id that gets a class must come off this list.
const std::set<int> kLaterIds = {};

// The frame recorder with the extra-port connection recording too (the port count goes there).
class TWalkWnd : public TFrameRecWnd
{
public:
    // Returning the recorder itself puts frames for the extra connection into the same m_Frames as
    // the others, so walk() needs to look in one place only.
    INetOut *Client_Skt_Ext() override { return this; }
};

// One sender call with its expected outcome. The frame pointer has three states that walk() tells
// apart: text to match, an empty string for silence, and null for a frame not yet written down.
struct TWalkRow
{
    // For a row that writes a frame this number only labels the trace and the failure text; it is
    // compared with the dispatcher's last unsent id when nothing was written.
    int id; // request id the call hands to the dispatcher (0: writes its frame itself)
    // Most rows capture the test's local handler by reference, so a row must run while that test
    // body is still active; walk() calls them at once and keeps none.
    std::function<void()> call;
    // The exact frame; "" when the call may send nothing at all; null while the frame of a class
    // still to come is not written down (the walk then fails once the class writes one).
    const char *frame;
};

// Holds what the walks share: the recorder, the test user and a filled diagram. GoogleTest builds
// a new fixture object for each test, so changes to these members do not carry over, unlike the
// registry and the context, which SetUp and TearDown must handle.
class SenderWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is reached through static calls and outlives a single test, so it is
        // emptied before the classes are registered again.
        R::clear_AllTrs();
        reg_PexaTrs();
        // This id turns up in frames whose sender adds the own user without being given it:
        // dSnd_ScrCnt_AppPtp(1, 5) must write ["10086",1,5].
        me.user_id = QStringLiteral("10086");
        // The context holds a plain pointer to the user, so the old one is kept here for TearDown
        // to put back.
        prevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        // Two rows use this diagram differently. The Go handler's row 2032 expects the 12 and "u1"
        // set here, while the general handler's row 2630 expects the own user id "10086" and
        // neither of those two values.
        dgm.sdgm_stdidx = 12;
        dgm.sdgm_usid = QStringLiteral("u1");
        dgm.sdgm_qpinfo = QStringLiteral("(;SZ[19])");
        dgm.sdgm_admkinfo = QStringLiteral("A");
        // The note is not ASCII, so the diagram rows also check that such text gets through
        // intact; walk() decodes the expected frame as UTF-8 to match.
        dgm.sdgm_note = QString::fromUtf8("好棋");
        dgm.sdgm_chstype = 0;
    }
    void TearDown() override
    {
        // Must happen before the fixture is destroyed, because the context still points at its
        // member me and would be left with a dangling pointer.
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }

    // Runs the rows; ids seen unsent are collected.
    void walk(const std::vector<TWalkRow> &rows)
    {
        // The checks in this loop are non-fatal EXPECT and ADD_FAILURE macros, so one failing row
        // does not hide the rows after it.
        for (const TWalkRow &row : rows) {
            // Adds the id to failures raised inside this pass. Rows with id 0 all show the same
            // trace, so there the expected frame tells which row failed.
            SCOPED_TRACE(row.id);
            // Without this, frames of the previous row would be counted as output of this one.
            wnd.m_Frames.clear();
            // The count is a running total that is not reset between rows, so the checks below
            // look at the change made by this one call.
            const int unsent = R::get_UnsentCount();
            row.call();
            const QStringList got = wnd.frame_Texts();
            // Something was written. The comparison is with a list of exactly one frame, so a call
            // that writes the right frame twice, or adds a second one, fails as well.
            if (!got.isEmpty()) {
                // A null frame means no text was recorded for this row, so any output is a
                // failure, and its message shows the text that the row should be given.
                if (!row.frame)
                    ADD_FAILURE() << "request " << row.id << " wrote " << got.join(" + ").toStdString();
                else
                    EXPECT_EQ(got, QStringList{QString::fromUtf8(row.frame)});
                // A call that wrote its frame must not also have had a request dropped by the
                // dispatcher.
                EXPECT_EQ(R::get_UnsentCount(), unsent);
                continue;
            }
            // The pointer is tested before its first character, so a null frame falls through to
            // the unsent checks. An empty string demands full silence: the sender has to stop
            // before the dispatcher, as with dts_GOAppBocQPInfo(12, "q9"), which may neither write
            // nor raise the unsent count.
            if (row.frame && !*row.frame) {
                EXPECT_EQ(R::get_UnsentCount(), unsent) << "a call that sends nothing reached the dispatcher";
                continue;
            }
            // nothing written: only for an id without its class yet, and then reported
            EXPECT_EQ(R::get_UnsentCount(), unsent + 1) << "request " << row.id << " wrote nothing";
            // Makes sure that the drop just counted belongs to this row's request and not to some
            // other id the sender handed over.
            EXPECT_EQ(R::get_LastUnsentId(), row.id);
            EXPECT_TRUE(kLaterIds.count(row.id)) << "request " << row.id << " has no message class";
            // Reached even when the checks above failed, since they do not stop the test; a test
            // can therefore look at the set afterwards, as the club walk does.
            unsentIds.insert(row.id);
        }
    }

    // The handlers are never handed this window, yet their frames are read from it, so it has to
    // exist for as long as rows are run.
    TWalkWnd wnd;
    TTenroUserInfo me;
    // The user that was in the context before SetUp; null is put back just like any other value.
    TTenroUserInfo *prevUser = nullptr;
    TKZHanvoSmcDgm dgm;
    std::set<int> unsentIds;
};

// Stones and marks travel as a nested list, and the order may differ from the call:
// dts_GOAppBOCMngGoStep(7, 3, 4, 1) gives [7,[1,3,4]]. For some record senders the first argument
// picks the request: dts_GOAppVRGmQPInfo takes id 2504 for -102 and id 2502 for 12.
TEST_F(SenderWalk, GoHandlerSenders)
{
    TTenroTrsBean b;
    // Expected frames with quotes are raw strings. Where the text itself contains a closing
    // bracket followed by a quote, as "(;SZ[19])" does, the delimiter f is needed, or the literal
    // would end too early. A single parameter is written bare, several go in square brackets, and
    // true and false appear as T and F.
    walk({
        {2020, [&] { b.dts_GoAppCrtVRBocRoom(7, "desc", true, "pw"); }, R"(0/1120 [7,"desc",T,"pw"])"},
        {2021, [&] { b.dts_GOAppBOCMngChgSts(7, 16, 40); }, "0/1127 [7,16,40]"},
        {2022, [&] { b.dts_GOAppBOCMngGoStep(7, 3, 4, 1); }, "0/1129 [7,[1,3,4]]"},
        {2023, [&] { b.dts_GOAppBOCMngAddMark(7, 3, 4, "A"); }, R"(0/1131 [7,["A",3,4]])"},
        {2024, [&] { b.dts_GOAppBOCMngClrMark(7); }, "0/1133 7"},
        {2025, [&] { b.dts_GOAppBOCMngBkOne(7, 9); }, "0/1135 [7,9]"},
        {2026, [&] { b.dts_GOAppBOCMngBk5(7, 9); }, "0/1137 [7,9]"},
        {2027, [&] { b.dts_GOAppBOCMngBkSt(7); }, "0/1139 7"},
        {2028, [&] { b.dts_GOAppBOCMngGNOne(7, 9); }, "0/1141 [7,9]"},
        {2029, [&] { b.dts_GOAppBOCMngGN5(7, 9); }, "0/1143 [7,9]"},
        {2030, [&] { b.dts_GOAppBOCMngGNLst(7, 9); }, "0/1145 [7,9]"},
        {2031, [&] { b.dts_GOAppBOCMngJump(7, 9); }, "0/1147 [7,9]"},
        {2032, [&] { b.dts_GOAppBOCMngScmDgm(7, dgm); }, R"f(0/1149 [7,12,"u1","(;SZ[19])","A","好棋"])f"},
        {2033, [&] { b.dts_GOAppBOCMngMtExtRm(3, 7); }, "0/1153 [3,7]"},
        {2034, [&] { b.dts_GOAppBOCMngDelExtRm(3, 7); }, "0/1155 [3,7]"},
        {2035, [&] { b.dts_GOBocNmUserAppExtRm(3, 7); }, "0/1160 [3,7]"},
        {2036, [&] { b.dts_GOTsBocNmUserAppExtRm(3, 7); }, "0/1326 [3,7]"},
        {2001, [&] { b.dts_GOAppCrtVRGmRm("desc", false); }, R"(0/1100 ["desc",F])"},
        {2002, [&] { b.dts_GOAppUPVRGmInfo(7, "B", "f1", "5d", "W", "f2", "6d", "G", 3600, 30, 3, "6.5", "o"); },
         R"(0/1102 [7,"B","f1","5d","W","f2","6d","G",3600,30,3,"6.5","o"])"},
        {2003, [&] { b.dts_GOAppVRGmStart(7); }, "0/1104 7"},
        {2004, [&] { b.dts_GOAppVRGmGoSt(7, 2, 3, 4, 100, 3, 90, 2); }, "0/1106 [7,[2,3,4],[100,3],[90,2]]"},
        {2005, [&] { b.dts_GOAppVRGmRegOne(7); }, "0/1108 7"},
        {2006, [&] { b.dts_GOAppVRGmPst(7); }, "0/1107 7"},
        {2007, [&] { b.dts_GOAppVRGmMidInfo(7, 12, "mid"); }, R"(0/1109 [7,12,"mid"])"},
        {2008, [&] { b.dts_GOAppVRGmOver(7, "B+R", "x", 1); }, R"(0/1110 [7,"B+R","x",1])"},
        {2009, [&] { b.dts_GOAppVRGmSvQP(7); }, "0/1112 7"},
        {2010, [&] { b.dts_GOAppVRGmExtRmMtRm(7); }, "0/1114 7"},
        {2011, [&] { b.dts_GOAppVRGmExtRmDelRm(7); }, "0/1115 7"},
        {2012, [&] { b.dts_GOAppVRGmAuzhBocUsid(7, "u2"); }, R"(0/1117 [7,"u2"])"},
        {1702, [&] { b.dts_GOSclAppQPLIST(1, "key", 7, 2); }, R"(0/130 [1,"key",7,2])"},
        {2500, [&] { b.dts_GOAppVRGmQPList(1, "key", -102, 0); }, R"(0/1400 [1,"key",-102,0])"},
        {2501, [&] { b.dts_GOAppBocQPList(1, "", 7, 0); }, R"(0/1402 [1,"",7,0])"},
        {2503, [&] { b.dts_GOSclAppQPINFO(-102, "q9"); }, R"(0/1406 [-102,"q9"])"},
        {1704, [&] { b.dts_GOSclAppQPINFO(12, "q9"); }, R"(0/1030 [12,"q9"])"},
        {2504, [&] { b.dts_GOAppVRGmQPInfo(-102, "q9"); }, R"(0/1408 [-102,"q9"])"},
        {2502, [&] { b.dts_GOAppVRGmQPInfo(12, "q9"); }, R"(0/1404 [12,"q9"])"},
        {2505, [&] { b.dts_GOAppBocQPInfo(-102, "q9"); }, R"(0/1410 [-102,"q9"])"},
        {2505, [&] { b.dts_GOAppBocQPInfo(12, "q9"); }, ""},
        {3720, [&] { b.dts_GoQXGm_AppGoStone(7, 600, 3, 1, 3, 4); }, R"(0/5101 [7,"10086",600,3,[1,3,4]])"},
        {3721, [&] { b.dts_GoQXGm_AppCalcReq(7); }, "0/5103 7"},
        {3722, [&] { b.dts_GoQXGm_AppCalcRsp(7, true); }, "0/5105 [7,T]"},
        {3722, [&] { b.dts_GoQXGm_AppCalcRsp(7, false); }, "0/5105 [7,F]"},
        {3723, [&] { b.dts_GoQXGm_AppCalcDdStn(7, 3, 4, 2); }, "0/5107 [7,[2,3,4]]"},
        {3724, [&] { b.dts_GoQXGm_AppCalcDBAlive(7, 3, 4, 1); }, "0/5109 [7,[1,3,4]]"},
        {3725, [&] { b.dts_GoQXGm_AppCalOver(7); }, "0/5111 7"},
        {3726, [&] { b.dts_GoQXGm_AppResult(7, "u1", "3.5"); }, R"(0/5113 [7,"u1","3.5"])"},
        {3727, [&] { b.dts_GoQXGm_AppAgreeRst(7, "u1", "3.5"); }, R"(0/5115 [7,"u1","3.5"])"},
        {3728, [&] { b.dts_GoQXGm_AppGmCtn(7); }, "0/5116 7"},
        {3729, [&] { b.dts_GoQXGm_AppSurnd(7); }, "0/5118 7"},
        {3730, [&] { b.dts_GoQXGm_AppTmFlow(7); }, "0/5119 7"},
        {3731, [&] { b.dts_GoQXGm_AppStdOff(7); }, "0/5123 7"},
        {3732, [&] { b.dts_GoQXGm_AppRspStdOff(7, true); }, "0/5125 [7,T]"},
        {3732, [&] { b.dts_GoQXGm_AppRspStdOff(7, false); }, "0/5125 [7,F]"},
    });
}

// The official contest senders of the general handler: the own user id first where the request
// names the user, flags as "1"/"0", the double-score registration's "0" third.
TEST_F(SenderWalk, OfficialContestSenders)
{
    TKZGnrlTrsBean g;
    // Used where a request carries a list of users. The rows that pass {} instead expect [] in the
    // frame: for these requests an empty list is still sent, not held back.
    const QStringList us = {"u1", "u2"};
    walk({
        {2640, [&] { g.dSnd_IniScoreUs(1, 2, 3); }, "0/3500 [1,2,3]"},
        {3673, [&] { g.dSnd_ScrCnt_AppPtp(1, 5); }, R"(0/3551 ["10086",1,5])"},
        {3674, [&] { g.dSnd_ScrCnt_Cancel(1); }, R"(0/3553 ["10086",1])"},
        {3684, [&] { g.dSnd_ScrCnt_Active(1); }, "0/3599 1"},
        {3686, [&] { g.dSnd_DBScrCnt_AppPtp(2); }, R"(0/3650 ["10086",2,0])"},
        {3687, [&] { g.dSnd_DBScrCnt_Cancel(2); }, R"(0/3653 ["10086",2])"},
        {3676, [&] { g.dSnd_GrpCnt_AppScrCt(7, 2, us); }, R"(0/3571 [7,2,["u1","u2"]])"},
        {3677, [&] { g.dSnd_GrpCnt_CnlScrCt(7, 2); }, "0/3573 [7,2]"},
        {3670, [&] { g.dSnd_GrpCnt_AppJSPtp("r", "c", 7, 2); }, R"(0/3543 ["r","c",7,2])"},
        {3672, [&] { g.dSnd_GrpCnt_AppUsVtp("r", "c", 7, 2, {}); }, R"(0/3547 ["r","c",7,2,[]])"},
        {3668, [&] { g.dSnd_GrpCnt_HisInfo(7); }, "0/3539 7"},
        {3667, [&] { g.dSnd_GrpCnt_JSCtInfo(7); }, "0/3537 7"},
        {3685, [&] { g.dSnd_GrpScrRgsList(0); }, "0/3603 0"},
        {3650, [&] { g.dSnd_JSPSCnt_Create(1, "n"); }, R"(0/3503 [1,"n"])"},
        {3651, [&] { g.dSnd_JSPSCnt_Del("r", "s", false, false); }, R"(0/3505 ["r","s",F,F])"},
        {3652, [&] { g.dSnd_JSPSCnt_StgMng("r", "s", 2); }, R"(0/3507 ["r","s",2])"},
        {3653, [&] { g.dSnd_JSPSCnt_GMActive("r", "s", 2); }, R"(0/3509 ["r","s",2])"},
        {3654, [&] { g.dSnd_JSCnt_UpdInfo("r", "s", "a", "b", "c"); }, R"(0/3511 ["r","s","a","b","c"])"},
        {3655, [&] { g.dSnd_JSPSCnt_VtIfLst("r", "s"); }, R"(0/3513 ["r","s"])"},
        {3656, [&] { g.dSnd_JSPSCnt_VtIfOpe("r", "s", 1, "n", us); }, R"(0/3515 ["r","s",1,"n",["u1","u2"]])"},
        {3657, [&] { g.dSnd_JSCnt_UsPtpInfo(true, "u"); }, R"(0/3517 [T,"u"])"},
        {3658, [&] { g.dSnd_JSPSCnt_AppPt("r"); }, R"(0/3519 "r")"},
        {3659, [&] { g.dSnd_JSPSCnt_RdyGm("c"); }, R"(0/3521 "c")"},
        {3660, [&] { g.dSnd_JSPSCnt_CnclRdyGm("c"); }, R"(0/3523 "c")"},
        {3661, [&] { g.dSnd_JSGrpCnt_Create(1, "n"); }, R"(0/3525 [1,"n"])"},
        {3662, [&] { g.dSnd_JSGRPCnt_Del("r", "s", true, false); }, R"(0/3527 ["r","s",T,F])"},
        {3663, [&] { g.dSnd_JSGRPCnt_StgMng("r", "s", 2); }, R"(0/3529 ["r","s",2])"},
        {3664, [&] { g.dSnd_JSGRPCnt_VtIfLst("r", "s"); }, R"(0/3531 ["r","s"])"},
        {3665, [&] { g.dSnd_JsCtGrpVt_ClrUsVtInfo("c", "v"); }, R"(0/3533 ["c","v"])"},
        {3666, [&] { g.dSnd_JSGRPCnt_VtIfOpe("r", "s", 1, "n", {}); }, R"(0/3535 ["r","s",1,"n",[]])"},
        {3679, [&] { g.dSnd_CntUsListInfo("c"); }, R"(0/3585 "c")"},
        {3680, [&] { g.dSnd_CntJSPSRstListInfo("c"); }, R"(0/3591 "c")"},
        {3681, [&] { g.dSnd_CntJSGRPRstListInfo("c"); }, R"(0/3593 "c")"},
        {3682, [&] { g.dSnd_JSCnt_UpdUsPtpInfo(false, "u", "c"); }, R"(0/3595 [F,"u","c"])"},
    });
}

// The contest-game and club-organised contest senders of the general handler; the six with a
// body of their own write their frame themselves (id 0).
TEST_F(SenderWalk, ContestGameAndClubContestSenders)
{
    // For the rows with id 0 the dispatcher plays no part, but walk() still requires the unsent
    // count to stay the same. If such a call wrote nothing, its row would fail, because its
    // expected frame is not empty.
    TKZGnrlTrsBean g;
    TKZHanvoGmTmMng tm;
    // Only the total is set; the other three numbers of the time block must come out as zero,
    // giving [1800,0,0,0] in the frame.
    tm.tm_all = 1800;
    TDbListStrPkg row;
    row.str_list = QStringList{"1", "u1"};
    walk({
        {3710, [&] { g.dSnd_QXGm_GmGusFst(7, true, false); }, "0/5003 [7,T,F]"},
        {3711, [&] { g.dSnd_IsAgree_DbScrGm(7, "c", false); }, R"(0/5006 [7,"c",F])"},
        {3800, [&] { g.dSnd_CmC_ApClrIf(0, "c"); }, R"(0/3803 [0,"c"])"},
        {3801, [&] { g.dSnd_CmC_Ope("c", 2); }, R"(0/3810 ["c",2])"},
        {3802, [&] { g.dSnd_CmC_RgsUsUpd("c", {"u1"}); }, R"(0/3813 ["c",["u1"]])"},
        {3803, [&] { g.dSnd_CmC_AppRgs("c", 1, QStringList{"a"}); }, R"(0/3816 ["c",1,["a"]])"},
        {3804, [&] { g.dSnd_CmC_AddIvt("c", 5, "100", "u2"); }, R"(0/3819 ["c",5,"100","u2"])"},
        {3805, [&] { g.dSnd_CmC_UpdIvt("c", "u2", 9); }, R"(0/3822 ["c","u2",9])"},
        {3807, [&] { g.dSnd_CmC_StgIfUpd("c", "t"); }, R"(0/3836 ["c","t"])"},
        {3808, [&] { g.dSnd_CmC_GmTmUpd("c", 1800, 30, 60, 3); }, R"(0/3839 ["c",1800,30,60,3])"},
        {3809, [&] { g.dSnd_CmC_GdbNmOver("c"); }, R"(0/3844 "c")"},
        {3810, [&] { g.dSnd_Cmc_MngPreDel("c", "n"); }, R"(0/3850 ["c","n"])"},
        {3811, [&] { g.dSnd_Cmc_MngDestroy("c"); }, R"(0/3853 "c")"},
        {3812, [&] { g.dSnd_CmC_RgsUsMove("c", 1, 2, {"u1"}); }, R"(0/3860 ["c",1,2,["u1"]])"},
        {3814, [&] { g.dSnd_Cmc_PlgRdyOrNotGm("c", true); }, R"(0/3863 ["c",T])"},
        {3815, [&] { g.dSnd_Cmc_PlgActvGm("c", false); }, R"(0/3865 ["c",F])"},
        {3823, [&] { g.dSnd_Cmc_MngSpcGtmLst("c", "1,2"); }, R"(0/3610 ["c","1,2"])"},
        {3824, [&] { g.dSnd_Cmc_MngSpcPlgDws("c", 4); }, R"(0/3613 ["c",4])"},
        {0,
         [&] {
             // The frame does not mirror the arguments one for one. The call passes false, true,
             // false, 32, while the frame has F,T,F,F,32 with one more F, and the null last
             // argument still produces the closing block [T,T,[]].
             g.dSnd_CmC_AppCrt("n", 15, 0, 1, 3, 10, 500, "u1", true, 20, false, true, false, 32, "a", "b", &tm, {}, {},
                               nullptr);
         },
         R"(0/3800 ["n",15,0,1,3,10,500,"u1",T,20,F,T,F,F,32,"a","b",[1800,0,0,0],[],[],[T,T,[]]])"},
        {0,
         [&] {
             // The null entry after the real row must be skipped without leaving a gap: the frame
             // holds the one row ["1","u1"] and no empty element beside it.
             g.dSnd_CmC_CsVtbLst("c", 1, {&row, nullptr});
         },
         R"(0/3830 ["c",1,[[["1","u1"]]]])"},
        {0, [&] { g.dSnd_Cmc_MngRmDel("c", {101}); }, R"(0/2020 ["c",[101]])"},
        {0, [&] { g.dSnd_Cmc_MngURgsOpe("c", 1, {"n1"}); }, R"(0/3857 ["c",1,["n1"]])"},
        {0, [&] { g.dSnd_Cmc_MngVdCnt("c", 2, {11}); }, R"(0/3825 ["c",2,[11]])"},
        {0, [&] { g.dSnd_CmC_VtbOpe("c", 3, "n", {"g1"}, true); }, R"(0/3833 ["c",3,T,"n",["g1"]])"},
    });
}

// The review and school requests: the rooms build the parameter lists and the main window hands
// them to the dispatcher as they are.
TEST_F(SenderWalk, ReviewAndSchoolRequests)
{
    // Captures the id and the list by value, because the returned closure runs later, when the
    // arguments of this lambda are gone. Parameters are all strings here, and the message class
    // decides their form: "1" becomes T in request 1501 but the number 1 inside the stone of
    // request 1502.
    auto send = [](int id, QStringList p) { return [id, p] { R::do_SendTrs(id, p); }; };
    const QStringList room{"15"};
    walk({
        {2301, send(2301, room), "0/1250 15"},
        {2302, send(2302, room), "0/1278 15"},
        {2303, send(2303, room), "0/1252 15"},
        {2304, send(2304, room), "0/1254 15"},
        {2305, send(2305, room), "0/1256 15"},
        {2306, send(2306, room), "0/1258 15"},
        {2307, send(2307, room), "0/1260 15"},
        {2308, send(2308, {"15", "40"}), "0/1262 [15,40]"},
        {2309, send(2309, room), "0/1264 15"},
        {2310, send(2310, room), "0/1266 15"},
        {2311, send(2311, {"15", "1", "3", "16"}), "0/1268 [15,[1,3,16]]"},
        {2312, send(2312, {"15", "A", "3", "16"}), R"(0/1270 [15,["A",3,16]])"},
        {2313, send(2313, room), "0/1272 15"},
        {2314, send(2314, {"15", "u2"}), R"(0/1274 [15,"u2"])"},
        {2315, send(2315, room), "0/1276 15"},
        {1501, send(1501, {"desc", "1", "pw", "3", "1", "50"}), R"(0/1001 ["desc",T,"pw",3,1,50])"},
        {1502, send(1502, {"15", "1", "3", "4"}), "0/1002 [15,[1,3,4]]"},
        {1503, send(1503, {"15", "A", "3", "4"}), R"(0/1003 [15,["A",3,4]])"},
        {1504, send(1504, room), "0/1004 15"},
        {1505, send(1505, room), "0/1005 15"},
        {1506, send(1506, room), "0/1006 15"},
        {1507, send(1507, room), "0/1007 15"},
        {1508, send(1508, room), "0/1008 15"},
        {1509, send(1509, room), "0/1009 15"},
        {1510, send(1510, {"15", "40"}), "0/1010 [15,40]"},
        {1511, send(1511, {"15", "13"}), "0/1011 [15,13]"},
        {1512, send(1512, {"15", "1", "40", "(;SZ[19])"}), R"f(0/1012 [15,T,40,"(;SZ[19])"])f"},
        {1513, send(1513, room), "0/1013 15"},
        {1514, send(1514, room), "0/1014 15"},
        {1515, send(1515, {"15", "19"}), "0/1015 [15,19]"},
    });
}

TEST_F(SenderWalk, GeneralHandlerSenders)
{
    // Some senders reshape their arguments. dSnd_GrlGm_RdyOrCnl writes 1 for true and 2 for false
    // instead of T and F, and dSnd_Grl_SpUsRgsIf leaves out its first two arguments and ends the
    // frame with T and an empty string. The dSnd_MailBoxSelDel overload for a single id must still
    // write a list, ["m1"].
    TKZGnrlTrsBean g;
    const QStringList mailIds{"m1", "m2"}, users{"u1", "u2"}, nicks{"n1", "n2"};
    // Passed by pointer and written as pairs, [[5,2],[9,1]]. A null pointer must send nothing at
    // all, which the last dSnd_Sts_RcyStsWCop row checks.
    const TQXPropsCtList props{{5, 2}, {9, 1}};
    walk({
        {130, [&] { g.dSnd_Grl_ScktNmPort(); }, "0/41 1"},
        {131, [&] { g.dSnd_Grl_ScktNmPortOK(); }, "0/43 1"},
        // the extended connection is off in this build: its class sends nothing
        {132, [&] { g.dSnd_Grl_ScktExPortCnt(); }, ""},
        {102, [&] { g.dSnd_Grl_SckUsDoRgs("u1", "nick", "pw"); }, R"(0/301 ["u1","nick","pw"])"},
        {101, [&] { g.dSnd_Grl_SpUsRgsIf("f", "o", "nick", 1, "12", 3, 4, 5, 6, 7, 8); },
         R"(0/51 ["nick",1,"12",3,4,5,6,7,8,T,""])"},
        {1008, [&] { g.dSnd_GmTpSel(2, "u1"); }, R"(0/6 [2,"u1"])"},
        {1020, [&] { g.dSnd_GrlGm_RdyOrCnl(1, true); }, "0/20 [1,1]"},
        {1020, [&] { g.dSnd_GrlGm_RdyOrCnl(1, false); }, "0/20 [1,2]"},
        {2202, [&] { g.dSnd_MngFbtUsMsg("u1", 30, true); }, R"(0/2004 ["u1",30,T])"},
        {2201, [&] { g.dSnd_MngTickOffUsPtFm("u1", 30, false); }, R"(0/2002 ["u1",30,F])"},
        {2205, [&] { g.dSnd_MngSysMsg(true, false, 7, "msg"); }, R"(0/2011 [T,F,7,"msg"])"},
        {2630, [&] { g.dSnd_HGpSmcDgm(3, &dgm); }, R"f(0/2235 [3,"10086",0,"(;SZ[19])","A","好棋"])f"},
        {2630, [&] { g.dSnd_HGpSmcDgm(3, nullptr); }, ""},
        {200, [&] { g.doSnd_Scl_SelMicUser(15, "u1"); }, R"(0/500 [15,"u1"])"},
        {201, [&] { g.doSnd_Scl_UsrRtMic(15); }, "0/501 15"},
        {202, [&] { g.doSnd_Scl_OnOffDgm(15, true); }, "0/503 [15,T]"},
        {203, [&] { g.doSnd_Scl_OnOffHnd(15, false); }, "0/505 [15,F]"},
        {204, [&] { g.doSnd_Scl_UsDoHnd(15, true); }, "0/507 [15,T]"},
        {2050, [&] { g.dSnd_MailFstReq(); }, R"(0/1510 "10086")"},
        {2051, [&] { g.dSnd_MailReqMore(1, 2); }, "0/1512 [1,2]"},
        {2052, [&] { g.dSnd_MailClrCont(1, "m1", true); }, R"(0/1514 [1,"m1",T])"},
        {2053, [&] { g.dSnd_MailSend(false, "u2", "title", "text"); }, R"(0/1516 [F,"u2","title","text"])"},
        {2054, [&] { g.dSnd_MailToFav(1, "m1"); }, R"(0/1520 [1,"m1"])"},
        {2055, [&] { g.dSnd_MailToRpt(1, "m1"); }, R"(0/1522 [1,"m1"])"},
        {2056, [&] { g.dSnd_MailBoxSelDel(1, mailIds); }, R"(0/1524 [1,["m1","m2"]])"},
        {2056, [&] { g.dSnd_MailBoxSelDel(1, QStringLiteral("m1")); }, R"(0/1524 [1,["m1"]])"},
        {2057, [&] { g.dSnd_MailBoxAllDel(1); }, "0/1526 1"},
        {2059, [&] { g.dSnd_UMailBeRd(1, "m1"); }, R"(0/1530 [1,"m1"])"},
        {0, [&] { g.dSnd_GrpMultMail("title", "text", &users, &nicks); },
         R"(0/1528 ["title","text",["u1","u2"],["n1","n2"]])"},
        {0, [&] { g.dSnd_GrpMultMail("title", "text", &users, nullptr); }, ""},
        {2060, [&] { g.doSnd_CrtNetBocRm(0, "http://x", "msg"); }, R"(0/1180 [0,"http://x","msg"])"},
        {2061, [&] { g.doSnd_DelNetBocRm(7); }, "0/1183 7"},
        {2062, [&] { g.doSnd_EdtRmDsc(7, "msg"); }, R"(0/1184 [7,"msg"])"},
        {2015,
         [&] {
             // Goes to the dispatcher directly, without a handler method; the strings "5" and "7"
             // must come out as plain numbers.
             R::do_SendTrs(2015, {"5", "7"});
         },
         "0/2010 [5,7]"},
        {2408, [&] { g.doSnd_UsCms_Qry(1, 0, 2, 3, "key", "u1"); }, R"(0/3021 [1,0,2,3,"key","u1"])"},
        {2102, [&] { g.doSnd_GpOw_RdUnLst(1, 0); }, "0/190 [1,0]"},
        {1820, [&] { g.dSnd_BuyLottery(7, 1, 2, 3); }, "0/211 [7,1,2,3]"},
        {1821, [&] { g.dSnd_OpenBox(7); }, "0/219 7"},
        {1845, [&] { g.dSnd_RWOVTMCT(4); }, "0/240 4"},
        {2420, [&] { g.dSnd_NwBet_BsClrIf(7, 1); }, "0/3102 [7,1]"},
        {2421, [&] { g.dSnd_NwBet_ToBet(7, 1, "30", 5); }, R"(0/3104 [7,1,"30",5])"},
        {2451, [&] { g.dSnd_Sts_SysAllLst(1); }, "0/3200 1"},
        {2455, [&] { g.dSnd_Sts_Lck(1, 5); }, "0/3212 [1,5]"},
        {2456, [&] { g.dSnd_Sts_UsInf(1, 5, "x"); }, R"(0/3215 [1,5,"x"])"},
        {0, [&] { g.dSnd_Sts_BuyStsWGold(1, &props); }, "0/3202 [1,[[5,2],[9,1]]]"},
        {0, [&] { g.dSnd_Sts_ChgStsWDmd(1, &props); }, "0/3205 [1,[[5,2],[9,1]]]"},
        {0, [&] { g.dSnd_Sts_RcyStsWCop(1, &props); }, "0/3208 [1,[[5,2],[9,1]]]"},
        {0, [&] { g.dSnd_Sts_RcyStsWCop(1, nullptr); }, ""},
        {411, [&] { g.dSnd_QPALL_UsQpList("u1", 0, 2); }, R"(0/411 ["u1",0,2])"},
        {412, [&] { g.dSnd_QPALL_UsQpInfo(0, "q9"); }, R"(0/413 [0,"q9"])"},
        {413, [&] { g.dSnd_QPALL_RmQpList(0, 1, "key", 7, 2); }, R"(0/415 [0,1,"key",7,2])"},
        {414, [&] { g.dSnd_QPALL_RmQpInfo(0, 7, "q9"); }, R"(0/417 [0,7,"q9"])"},
    });
}

// The walk's registration is Pexa's own: the start-up registers the same functions in this order.
TEST(SenderWalkSetup, SameRegistrationAsPexa)
{
    // Reads the source file when the test runs, so the source tree must still be at the path
    // compiled in through TENRO_SOURCE_DIR.
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/src/shell/CPexaStartup.cpp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const qsizetype at = text.indexOf(QStringLiteral("void reg_PexaTrs()"));
    // Stops the test if the signature was renamed or reformatted; the slice below would otherwise
    // start from -1.
    ASSERT_GE(at, 0);
    // The body ends at the first closing brace that stands at the start of a line, so indented
    // braces inside the function do not cut it short.
    const QString body = text.mid(at, text.indexOf(QStringLiteral("\n}"), at) - at);
    QStringList calls;
    // Catches calls with empty brackets and leaves out any qualifier: R::reg_CoreTrs() is captured
    // as reg_CoreTrs.
    static const QRegularExpression callRe(QStringLiteral(R"((\w*reg_\w+)\(\))"));
    for (auto m = callRe.globalMatch(body); m.hasNext();)
        calls << m.next().captured(1);
    // The slice starts at the function's own signature, which the pattern matches too, so that
    // name has to be taken out before comparing.
    calls.removeAll(QStringLiteral("reg_PexaTrs"));
    // List equality covers order as well as content. The brackets around the expected list keep
    // the macro from splitting it at its commas.
    EXPECT_EQ(calls, (QStringList{"reg_CoreTrs", "reg_GoTrs", "reg_GnrlTrs", "reg_CChsTrs", "reg_IChsTrs", "reg_PDTrs",
                                  "reg_QXCntTrs"}));
}

// Every sender that the two handlers declare is walked above: a new sender needs its row.
TEST(SenderWalkSetup, EverySenderHasARow)
{
    // Gives an empty string when the file can't be opened. For a header the assertion below
    // catches that; for the walk's own text it makes the search for each name fail.
    auto read = [](const char *path) {
        QFile f(QString::fromUtf8(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // This is the path of the test's own source, so it has to change if the file is moved or
    // renamed.
    const QString walkText = read(TENRO_SOURCE_DIR "/tests/go/test_go_sender_walk.cpp");
    const struct
    {
        // The object text ties the check to variable names: a row counts only if it calls through
        // a local named b for the Go handler or g for the general one. The first pattern collects
        // dts_ names that contain App, the second names starting with dSnd_ or doSnd_, in both
        // cases with return type void or bool.
        const char *header, *pattern, *object;
    } handlers[] = {
        {TENRO_SOURCE_DIR "/src/go/CTenroTrsBean.h", R"(\b(?:void|bool)\s+(dts_\w*App\w*)\s*\()", "b."},
        {TENRO_SOURCE_DIR "/src/protocol/CKZGnrlTrsBean.h", R"(\b(?:void|bool)\s+((?:dSnd|doSnd)_\w+)\s*\()", "g."},
    };
    for (const auto &h : handlers) {
        const QString header = read(h.header);
        ASSERT_FALSE(header.isEmpty()) << h.header;
        // A set, so overloads such as the two forms of dSnd_MailBoxSelDel count as one name; a row
        // for either of them satisfies the check.
        QSet<QString> names;
        for (auto m = QRegularExpression(QString::fromLatin1(h.pattern)).globalMatch(header); m.hasNext();)
            names << m.next().captured(1);
        // Guards against a pattern that no longer fits the header: with few or no names found, the
        // loop below would pass without checking much.
        EXPECT_GT(names.size(), 30) << h.header;
        // The opening bracket is part of the search text, so a longer name can't stand in for a
        // shorter one: g.dSnd_Grl_ScktNmPortOK( does not count as a row for dSnd_Grl_ScktNmPort.
        for (const QString &n : names)
            EXPECT_TRUE(walkText.contains(QString::fromLatin1(h.object) + n + QLatin1Char('(')))
                << n.toStdString() << " is not walked";
    }
}

// The ids left to later work still lack their classes; once one has it, it comes off the list
// and its row gets its frame.
TEST(SenderWalkSetup, LaterIdsStillNeeded)
{
    // A plain TEST has no fixture, so it fills the registry itself and has to empty it again at
    // the end.
    R::clear_AllTrs();
    reg_PexaTrs();
    TFrameRecWnd wnd;
    // With an empty list there is nothing to visit and the test passes; the checks take effect as
    // soon as an id is entered.
    for (int id : kLaterIds) {
        EXPECT_FALSE(R::get_SendTrsBean(id)) << "request " << id << " has a class now: take it off the list";
        const int unsent = R::get_UnsentCount();
        // Parameters are supplied so that an empty recorder points to the missing class and not to
        // a request held back for lack of values.
        R::do_SendTrs(id, {"7", "1", "1"});
        EXPECT_TRUE(wnd.m_Frames.isEmpty()) << id;
        EXPECT_EQ(R::get_UnsentCount(), unsent + 1) << id;
        EXPECT_EQ(R::get_LastUnsentId(), id);
    }
    R::clear_AllTrs();
}

// The club and club fund senders of the general handler (own club 44 for the walk's user).
TEST_F(SenderWalk, ClubHandlerSenders)
{
    TKZGnrlTrsBean g;
    // Takes effect at once, because the context points at this same object. The row for
    // dSnd_GnGrp_ToOpeRecOrJctApp passes only "u1" and false and expects [44,"u1",F], so the club
    // id must come from the user.
    me.user_orgid = 44;
    // The empty list is treated differently by request: moving or removing users with none sends
    // nothing, while dReq_GnGrp_DspMnyToUser still sends its frame with [] in it.
    const QStringList ids{"u1", "u2"}, none;
    walk({
        {2600, [&] { g.dSnd_GnGrp_ApVtClrLst(); }, R"(0/116 "10086")"},
        {2601, [&] { g.dSnd_GnGrp_CrtNewBranch("A", 0, 1); }, R"(0/2201 ["A",0,1])"},
        {2602, [&] { g.dSnd_GnGrp_DelBranch(3); }, "0/2204 3"},
        {2603, [&] { g.dSnd_GnGrp_ToAppTkPIn(45, "10086", "me", "hi"); }, R"(0/2207 [45,"10086","me","hi"])"},
        {2604, [&] { g.dSnd_GnGrp_ToVteUsIn(1, "u1", "come"); }, R"(0/2209 [1,"u1","come"])"},
        {2605, [&] { g.dSnd_GnGrp_ToOpeTPInGrp(45, true); }, R"(0/2211 [45,"10086",T])"},
        {2606, [&] { g.dSnd_GnGrp_ToOpeRecOrJctApp("u1", false); }, R"(0/2214 [44,"u1",F])"},
        {2607, [&] { g.dSnd_GnGrp_MvUserToBranch(0, 3, ids); }, R"(0/2215 [0,3,["u1","u2"]])"},
        {2607, [&] { g.dSnd_GnGrp_MvUserToBranch(0, 3, none); }, ""},
        {2608, [&] { g.dSnd_GnGrp_AsDpMng(ids); }, R"(0/2218 ["u1","u2"])"},
        {2609, [&] { g.dSnd_GnGrp_RvkDpMng(ids); }, R"(0/2221 ["u1","u2"])"},
        {2610, [&] { g.dSnd_GnGrp_AsOrRvkBchMng(3, "u1"); }, R"(0/2224 [3,"u1"])"},
        {2611, [&] { g.dSnd_GnGrp_RenBchName(3, "B"); }, R"(0/2227 [3,"B"])"},
        {2612, [&] { g.dSnd_GnGrp_TickOffUser(ids); }, R"(0/2230 ["u1","u2"])"},
        {2612, [&] { g.dSnd_GnGrp_TickOffUser(none); }, ""},
        {2613, [&] { g.dSnd_GnGrp_UserLeave(); }, R"(0/2233 "10086")"},
        {2615, [&] { g.dReq_GnGrp_SdMnyToGroup(3, "100", "n", 44, 1); }, R"(0/2240 [3,"100","n",44,1])"},
        {2616, [&] { g.dReq_GnGrp_MoreRcMnyRcd(44, 0); }, "0/2243 [44,0]"},
        {2617, [&] { g.dReq_GnGrp_MoreWnCntRcd(44, 0); }, "0/2245 [44,0]"},
        {2618, [&] { g.dReq_GnGrp_MoreBetRsRcd(44, 0); }, "0/2247 [44,0]"},
        {2619, [&] { g.dReq_GnGrp_MoreCumstRcd(44, 0); }, "0/2249 [44,0]"},
        {2620, [&] { g.dReq_GnGrp_MoreDpMnyRcd(44, 0); }, "0/2251 [44,0]"},
        {2621, [&] { g.dReq_GnGrp_DspMnyToUser("100", "n", none); }, R"(0/2253 ["100","n",[]])"},
        {2622, [&] { g.dReq_GnGrp_VdMnyOpeUser("u1"); }, R"(0/2255 "u1")"},
        {2263, [&] { g.dSnd_GnGrp_DspMnyOthUs(false, "nick", 50, ""); }, R"(0/2260 [F,"nick",50,""])"},
    });
    // Stricter than walk() alone: even an id listed in kLaterIds may not go unsent in this test.
    EXPECT_TRUE(unsentIds.empty());
}

// The record senders say whether they sent, so that the record dialog can take its buttons back.
TEST_F(SenderWalk, RecordSendersTellWhetherTheySent)
{
    TTenroTrsBean b;
    const struct
    {
        std::function<bool()> call;
        bool sent;
    } cases[] = {
        {[&] { return b.dts_GOSclAppQPLIST(1, "key", 7, 2); }, true},
        {[&] { return b.dts_GOAppVRGmQPList(1, "key", -102, 0); }, true},
        {[&] { return b.dts_GOAppBocQPList(1, "", 7, 0); }, true},
        {[&] { return b.dts_GOSclAppQPINFO(12, "q9"); }, true},
        {[&] { return b.dts_GOAppVRGmQPInfo(-102, "q9"); }, true},
        {[&] { return b.dts_GOAppBocQPInfo(-102, "q9"); }, true},
        // no request for a broadcast record asked from a room
        {[&] { return b.dts_GOAppBocQPInfo(0, "q9"); }, false},
        {[&] { return b.dts_GOAppBocQPInfo(12, "q9"); }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // These cases carry no request id, so the position in the table identifies a failure.
        SCOPED_TRACE(i);
        // The size check below counts frames of the current case, so those of the previous one
        // must be gone.
        wnd.m_Frames.clear();
        // The result and the recorder are checked together: true has to go with exactly one frame
        // and false with none, so a sender that reports success without writing fails. The call
        // has to come first, since it produces the frame counted next.
        EXPECT_EQ(cases[i].call(), cases[i].sent);
        EXPECT_EQ(wnd.m_Frames.size(), cases[i].sent ? 1 : 0);
    }
}

// No Go request goes out without its parameters (the single-value commentator steps included).
TEST(SenderWalkSetup, GoRequestsWithoutParametersSendNothing)
{
    // Registers just reg_GoTrs, so classes added by the other registration functions do not enter
    // the scan.
    R::clear_AllTrs();
    reg_GoTrs();
    TFrameRecWnd wnd;
    int classes = 0;
    // Scans the number range and asks the registry about each id, so a newly registered Go class
    // below 10000 is covered without being added to a table.
    for (int id = 1; id < 10000; ++id) {
        // Passes over ids of another family and ids for which no class is registered.
        if (R::get_Family(id) != TNetFamily::General || !R::get_SendTrsBean(id))
            continue;
        ++classes;
        R::do_SendTrs(id, {});
        EXPECT_TRUE(wnd.m_Frames.isEmpty()) << id << ": " << wnd.frame_Texts().join("; ").toStdString();
        // Clears after the check, so that a frame wrongly written for one id is not reported again
        // for the next.
        wnd.m_Frames.clear();
    }
    // Keeps the test from passing on an empty or nearly empty registry, where the loop would have
    // had little to check.
    EXPECT_GT(classes, 100);
    R::clear_AllTrs();
}

} // namespace test_go_sender_walk
