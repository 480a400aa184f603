/*
 * Runs a table of calls on one TTenroTrsBean and checks the text each leaves with the recorders:
 * the request id, a space, then the parameters joined by "|". The registry in R is static state,
 * so it is cleared, filled with recorders for the ids in use, and cleared again at the end.
 * Between those steps every row empties the shared sent() list, makes its call and compares the
 * whole list. The order matters: recorders have to be registered before the first call, and the
 * list emptied before each one.
 */
#include "CGoMsgFakes.h"
#include "CGoSendRecorder.h"

#include "CKZHanvoSmcDgm.h"
#include "CTENRONETTransActionRoot.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using R = TTENRONETTransActionRoot;
using go_send_rec::reg_Recorders;

struct TBeanSendCase
{
    // A std::function and not a plain function pointer, because the row for 2032 captures dgm by
    // reference.
    std::function<void(TTenroTrsBean &)> call;
    // UTF-8 bytes, since the row for 2032 holds Chinese text.
    const char *sent; // "" when nothing may be sent
};

} // namespace

// Each sender gives its request id and its parameters in the message class's order.
TEST(GoTrsBeanSenders, ParameterListsInOrder)
{
    // Registrations outlive a test, so classes left by an earlier one in the same process go
    // first.
    R::clear_AllTrs();
    // A new row needs its id in one of these two lists, or no recorder stands behind it.
    reg_Recorders<2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035, 2036,
                  2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012>();
    // Both ids a sender chooses between are here, such as 1704 and 2503, so a wrong choice shows
    // up as a wrong text and not just as an empty list.
    reg_Recorders<1702, 2500, 2501, 1704, 2502, 2503, 2504, 2505, 3720, 3721, 3722, 3723, 3724, 3725, 3726, 3727, 3728,
                  3729, 3730, 3731, 3732>();
    TTenroTrsBean bean;
    // Has to outlive the table, whose lambda keeps a reference to it.
    TKZHanvoSmcDgm dgm;
    // The five fields hold different values, so two swapped fields would change the text
    // "7|12|u1|(;SZ[19])|A|好棋".
    dgm.sdgm_stdidx = 12;
    dgm.sdgm_usid = "u1";
    dgm.sdgm_qpinfo = "(;SZ[19])";
    dgm.sdgm_admkinfo = "A";
    dgm.sdgm_note = QString::fromUtf8("好棋");
    // Arguments do not always go out in call order: the call (7, 3, 4, 1) for 2022 sends 7|1|3|4,
    // with the last one moved ahead of the two before it. Booleans become 1 or 0. Some senders
    // pick the id by their first argument: dts_GOSclAppQPINFO sends 2503 for -102 but 1704 for 12,
    // and dts_GOAppBocQPInfo sends 2505 for -102 and nothing for 12.
    const TBeanSendCase cases[] = {
        {[](TTenroTrsBean &b) { b.dts_GoAppCrtVRBocRoom(7, "desc", true, "pw"); }, "2020 7|desc|1|pw"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngChgSts(7, 16, 40); }, "2021 7|16|40"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngGoStep(7, 3, 4, 1); }, "2022 7|1|3|4"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngAddMark(7, 3, 4, "A"); }, "2023 7|A|3|4"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngClrMark(7); }, "2024 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngBkOne(7, 9); }, "2025 7|9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngBk5(7, 9); }, "2026 7|9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngBkSt(7); }, "2027 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngGNOne(7, 9); }, "2028 7|9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngGN5(7, 9); }, "2029 7|9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngGNLst(7, 9); }, "2030 7|9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngJump(7, 9); }, "2031 7|9"},
        {[&](TTenroTrsBean &b) { b.dts_GOAppBOCMngScmDgm(7, dgm); }, "2032 7|12|u1|(;SZ[19])|A|好棋"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngMtExtRm(3, 7); }, "2033 3|7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBOCMngDelExtRm(3, 7); }, "2034 3|7"},
        {[](TTenroTrsBean &b) { b.dts_GOBocNmUserAppExtRm(3, 7); }, "2035 3|7"},
        {[](TTenroTrsBean &b) { b.dts_GOTsBocNmUserAppExtRm(3, 7); }, "2036 3|7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppCrtVRGmRm("desc", false); }, "2001 desc|0"},
        {[](TTenroTrsBean &b) {
             b.dts_GOAppUPVRGmInfo(7, "B", "f1", "5d", "W", "f2", "6d", "G", 3600, 30, 3, "6.5", "o");
         },
         "2002 7|B|f1|5d|W|f2|6d|G|3600|30|3|6.5|o"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmStart(7); }, "2003 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmGoSt(7, 2, 3, 4, 100, 3, 90, 2); }, "2004 7|2|3|4|100|3|90|2"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmRegOne(7); }, "2005 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmPst(7); }, "2006 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmMidInfo(7, 12, "mid"); }, "2007 7|12|mid"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmOver(7, "B+R", "x", 1); }, "2008 7|B+R|x|1"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmSvQP(7); }, "2009 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmExtRmMtRm(7); }, "2010 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmExtRmDelRm(7); }, "2011 7"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmAuzhBocUsid(7, "u2"); }, "2012 7|u2"},
        {[](TTenroTrsBean &b) { b.dts_GOSclAppQPLIST(1, "key", 7, 2); }, "1702 1|key|7|2"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmQPList(1, "key", -102, 0); }, "2500 1|key|-102|0"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBocQPList(1, "", 7, 0); }, "2501 1||7|0"},
        {[](TTenroTrsBean &b) { b.dts_GOSclAppQPINFO(-102, "q9"); }, "2503 -102|q9"},
        {[](TTenroTrsBean &b) { b.dts_GOSclAppQPINFO(12, "q9"); }, "1704 12|q9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmQPInfo(-102, "q9"); }, "2504 -102|q9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppVRGmQPInfo(12, "q9"); }, "2502 12|q9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBocQPInfo(-102, "q9"); }, "2505 -102|q9"},
        {[](TTenroTrsBean &b) { b.dts_GOAppBocQPInfo(12, "q9"); }, ""},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppGoStone(7, 600, 3, 1, 3, 4); }, "3720 7|600|3|1|3|4"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalcReq(7); }, "3721 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalcRsp(7, true); }, "3722 7|1"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalcRsp(7, false); }, "3722 7|0"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalcDdStn(7, 3, 4, 2); }, "3723 7|2|3|4"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalcDBAlive(7, 3, 4, 1); }, "3724 7|1|3|4"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppCalOver(7); }, "3725 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppResult(7, "u1", "3.5"); }, "3726 7|u1|3.5"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppAgreeRst(7, "u1", "3.5"); }, "3727 7|u1|3.5"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppGmCtn(7); }, "3728 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppSurnd(7); }, "3729 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppTmFlow(7); }, "3730 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppStdOff(7); }, "3731 7"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppRspStdOff(7, true); }, "3732 7|1"},
        {[](TTenroTrsBean &b) { b.dts_GoQXGm_AppRspStdOff(7, false); }, "3732 7|0"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // All rows fail at the same check, so the trace adds the row's index to the message.
        SCOPED_TRACE(i);
        // The list keeps growing across calls; without this the second row would be compared with
        // two texts.
        go_send_rec::sent().clear();
        cases[i].call(bean);
        // Looks at the first character: an empty string ends at once and gives an empty list,
        // anything else a list of one. A row must therefore give "" and not a null pointer.
        const QStringList want = *cases[i].sent ? QStringList{QString::fromUtf8(cases[i].sent)} : QStringList{};
        // Comparing whole lists also catches a sender that sends twice.
        EXPECT_EQ(go_send_rec::sent(), want);
    }
    // Takes the recorders out again, so that a later test does not send into them.
    R::clear_AllTrs();
}
