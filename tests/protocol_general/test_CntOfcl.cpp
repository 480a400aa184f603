// Official contests in the general handler: the senders' parameter orders, the receivers' way
// to the zone, the console and the dialogs, and the balances the replies carry.
#include "CFrameRecWnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CKZQXCntAreaRelay.h"
#include "IQXCntOfclDlgs.h"

#include "CKZQxCtRgsStsOBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <gtest/gtest.h>
#include <functional>

namespace test_cntofcl {

using R = TTENRONETTransActionRoot;

// The zone, the console, the participants' view and the club contest dialog in one recorder.
class TCntRec : public TKZQXCntAreaRelay, public IQXCntMngDlg, public IQXGrpCntDlg
{
public:
    // Has to be the same vector of owning pointers that the interfaces use for their list
    // parameters, because otherwise the overrides below would not match. The lists arrive by const
    // reference, so the recorder reads their sizes and keeps no elements.
    template <class T> using TList = std::vector<std::unique_ptr<T>>;
    // One log for all targets, including the participants' view, which writes here through its
    // pointer. That is why a test can compare the order in which the zone and a dialog were
    // called, and not just that both were.
    QStringList log;
    void put(const QString &s) { log << s; }

    // zone
    void rec_AppScrCnt_Ok(int32_t chstype, int32_t, const QString &cntmny, const TKZMnyBalances &h, bool, int32_t,
                          int32_t, int32_t, int32_t, int32_t) override
    {
        // The number fills %1 first, then the four-string arg fills %2 to %5 in a single pass.
        // With type 1, amount 100 and balances 1200, 0 and 30 the line reads "zone AppScrCnt_Ok 1
        // 100 gold=1200 silver=0 copper=30". The unnamed parameters are left out of the log, so a
        // wrong value there goes unnoticed.
        put(QStringLiteral("zone AppScrCnt_Ok %1 %2 gold=%3 silver=%4 copper=%5")
                .arg(chstype)
                .arg(cntmny, h.gold, h.silver, h.copper));
    }
    void rec_ScrCntStgOver(const QString &id, int32_t, bool, bool, int32_t, int32_t, const QString &,
                           const TKZMnyBalances &h, int32_t rwd) override
    {
        // Here the strings go first and take %1 to %4, which leaves %5 for the number. Keep this
        // order when adding a field, since each arg call fills the lowest place still open.
        put(QStringLiteral("zone ScrCntStgOver %1 gold=%2 silver=%3 copper=%4 rwd=%5")
                .arg(id, h.gold, h.silver, h.copper)
                .arg(rwd));
    }
    // The overload for a whole list logs just its size; the word "list" tells it apart from the
    // single-record overload below.
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &l) override
    {
        put(QStringLiteral("zone RgsStcInfo list %1").arg(l.size()));
    }
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &r, bool isrfnote) override
    {
        // A bool goes through arg as a number, so the flags in the expected lines read 1 and 0,
        // not true and false.
        put(QStringLiteral("zone RgsStcInfo %1 note=%2").arg(r.rgs_id).arg(isrfnote));
    }
    void qxcnt_Rec_PSJSCnt_Del(const QString &r, const QString &s, bool a, bool j) override
    {
        put(QStringLiteral("zone PSJSCnt_Del %1 %2 %3 %4").arg(r, s).arg(a).arg(j));
    }
    void qxcnt_Rec_JSPSCnt_StgMng(const QString &r, const QString &s, int32_t o) override
    {
        put(QStringLiteral("zone JSPSCnt_StgMng %1 %2 %3").arg(r, s).arg(o));
    }
    // Neither the contest record nor the list entries are logged, just the list size and the two
    // flags in parameter order.
    void qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &, const TList<TKZQXContestInfo> &l, bool w, bool b) override
    {
        put(QStringLiteral("zone JSCntInfo_PS %1 %2 %3").arg(l.size()).arg(w).arg(b));
    }
    void qxcnt_Rec_JSGameDelLst_PS(const QString &c, bool d, const QStringList &g) override
    {
        // The game ids are joined with commas, so two ids g1 and g2 show as "g1,g2" and both their
        // number and order are checked.
        put(QStringLiteral("zone JSGameDelLst_PS %1 %2 %3").arg(c).arg(d).arg(g.join(',')));
    }
    void qxcnt_Rec_GrpJSAppOK(const QString &r, const QString &c, int32_t g, int32_t b) override
    {
        put(QStringLiteral("zone GrpJSAppOK %1 %2 %3 %4").arg(r, c).arg(g).arg(b));
    }
    void qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &, bool w, bool b) override
    {
        put(QStringLiteral("zone UpJSCntInfo_PS %1 %2").arg(w).arg(b));
    }
    // console
    void reLoad_QxJSCntInfo() override { put(QStringLiteral("console reLoad")); }
    void ntRec_JSPSCnt_Del(const QString &r, const QString &s, bool a, bool j) override
    {
        put(QStringLiteral("console JSPSCnt_Del %1 %2 %3 %4").arg(r, s).arg(a).arg(j));
    }
    void ntRec_JSPSCnt_StgMng(const QString &r, const QString &s, int32_t o) override
    {
        put(QStringLiteral("console JSPSCnt_StgMng %1 %2 %3").arg(r, s).arg(o));
    }
    void ntRec_JSGRPCnt_StgMngError(int32_t e) override
    {
        put(QStringLiteral("console JSGRPCnt_StgMngError %1").arg(e));
    }
    // The participants' view has a callback of the same name and parameters. The prefix "console"
    // or "view" is what lets a test see which of the two was chosen.
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &c, const QString &v, const TList<TKZQXCntUsVsTableInfo> &l) override
    {
        put(QStringLiteral("console ClrUsVtInfo %1 %2 %3").arg(c, v).arg(l.size()));
    }
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &l) override
    {
        put(QStringLiteral("console GrpScrRgsList %1").arg(l.size()));
    }
    // club contest dialog
    void ntRec_AppJSPtp(const QString &r, const QString &c, int32_t g, int32_t b) override
    {
        put(QStringLiteral("club AppJSPtp %1 %2 %3 %4").arg(r, c).arg(g).arg(b));
    }
    void ntRec_AppScrPtpError(int32_t e) override { put(QStringLiteral("club AppScrPtpError %1").arg(e)); }
    // Not watched here.
    void ntRec_CrtNewPsJsCnt_Error(int32_t errcode) override { }
    // The empty overrides are there because the interfaces require them. A reply that wrongly
    // lands in one of them leaves no line, so it shows up only as a missing expected entry.
    void ntRec_CrtNewGrpJsCnt_Error(int32_t errcode) override { }
    void ntRec_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) override { }
    void ntRec_JSPSCnt_DelError(int32_t errcode) override { }
    void ntRec_JSGRPCnt_DelError(int32_t errcode) override { }
    void ntRec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) override { }
    void ntRec_JSPSCnt_StgMngError(int32_t errcode) override { }
    void ntRec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) override { }
    void ntRec_JSPSCnt_GMActiveError(int32_t errcode) override { }
    void dRec_UpdJsCntInfo_OK(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                              const QString &stginfo, const QString &subinfo) override
    {
    }
    void ntRec_UpdJsCntInfo_Error(int32_t errcode) override { }
    void ntRec_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                               const TList<TKZQXCntUsVsTableInfo> &usvtlst) override
    {
    }
    void ntRec_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                const TList<TKZQXCntGrpVsTableInfo> &usvtlst) override
    {
    }
    void ntRec_JSPSCnt_VtIfLstError(int32_t errcode) override { }
    void ntRec_JSGRPCnt_VtIfLstError(int32_t errcode) override { }
    void ntRec_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                               const QStringList &vtidlst) override
    {
    }
    void ntRec_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk, const QString &vtnote,
                                const QStringList &vtidlst) override
    {
    }
    void ntRec_JSPSCnt_VtIfOpeError(int32_t errcode) override { }
    void ntRec_JSGRPCnt_VtIfOpeError(int32_t errcode) override { }
    // Not watched here.
    void ntRec_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                        const QStringList &usidlst) override
    {
    }
    void ntRec_CancelScrPtpError(int32_t errcode) override { }
    void ntRec_AppJSPtpError(int32_t errcode) override { }
    void ntRec_AppUsVtpError(int32_t errcode) override { }
    void ntRec_GrpHisInfo(const TKZGrpCntHisInfo &grphisinfo) override { }
    void ntRec_GrpNowScrLst(const TList<TKZGrpBchCntClrInfo> &grpnwlst) override { }
};

// The participants' view, writing into the same log.
class TViewRec : public IQXCntOpeDlg
{
public:
    // Keeps a plain pointer and does not own the recorder, which must therefore outlive this
    // object.
    explicit TViewRec(TCntRec *r) : m_Rec(r) { }
    void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &c, const QString &v, const TList<TKZQXCntUsVsTableInfo> &l) override
    {
        m_Rec->put(QStringLiteral("view ClrUsVtInfo %1 %2 %3").arg(c, v).arg(l.size()));
    }

    // Not watched here.
    void ntRec_ClrJSCntIfLst(const QString &usid, const QString &usnick,
                             const TList<TKZQXCntUserJSClrPtInfo> &ciflst) override
    {
    }
    void ntRec_ClrJSCntIfLstError(int32_t errcode) override { }

private:
    TCntRec *m_Rec;
};

// Each test gets a new fixture with an ordinary user and the zone as the one registered target.
// The console, the view and the club dialog are registered by the tests that need them, which lets
// a test compare the same reply before and after registration.
class CntOfcl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registered transactions are static and outlive a test, so whatever an earlier test
        // left is dropped before the contest ones are registered.
        R::clear_AllTrs();
        reg_QXCntTrs();
        // The senders for a user's own application and cancellation are not given an id, yet their
        // frames start with "10086": they take it from the context user set here.
        me.user_id = QStringLiteral("10086");
        // Must be read before the next line replaces it. The context is global while me dies with
        // the fixture, so TearDown has to put the earlier pointer back.
        prevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        gnrlTargets().cnt_area = &rec;
    }
    void TearDown() override
    {
        // The targets are global and point at members of this fixture. They are set to null here
        // so that a later test cannot deliver a reply to a destroyed recorder.
        TKZGnrlTargets &t = gnrlTargets();
        t.cnt_area = nullptr;
        t.cnt_mngdlg = nullptr;
        t.cnt_opedlg = nullptr;
        t.grpcnt_dlg = nullptr;
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }
    // Overwrites the whole flag field, so any other flag in it is lost. The context points at me,
    // so the change holds from the next reply on, without registering anything again.
    void be_Manager(bool yes) { me.ustp_ptf = yes ? USTPPTF_QXCNTMNG : 0; }
    // Runs one reply through the real dispatcher and returns just the lines it caused. The log is
    // read as soon as the dispatcher returns, so this works for targets that are called
    // synchronously. The result is a copy, which the clearing in the next call does not touch.
    QStringList receive(int head, std::unique_ptr<TTENRONETSERObject> body)
    {
        rec.log.clear();
        R::do_ReceiveTrs(*ser_Message(1, head, std::move(body)));
        return rec.log;
    }
    // Returns every frame the call produced, not just the last, so a sender that sends twice or
    // not at all fails the comparison as well.
    QStringList sent(const std::function<void()> &call)
    {
        wnd.m_Frames.clear();
        call();
        return wnd.frame_Texts();
    }

    // No sender is handed this window, yet their frames arrive in it, so it has to exist before
    // the first one is called.
    TFrameRecWnd wnd;
    TTenroUserInfo me;
    TTenroUserInfo *prevUser = nullptr;
    TKZGnrlTrsBean bean;
    // Declared before viewRec, which takes its address. Members are destroyed in reverse order, so
    // the view never outlives its recorder.
    TCntRec rec;
    TViewRec viewRec{&rec};
};

// One row of the sender table: a label for the failure message, the call, and the text of the one
// frame it must produce.
struct TSndCase
{
    const char *what;
    std::function<void(TKZGnrlTrsBean &)> call;
    // The text is the two message numbers, then the body. Several parameters form a bracketed
    // list, while a single one stands bare: dSnd_ScrCnt_Active(2) gives "0/3599 2". Strings are
    // quoted, and T and F stand for the booleans.
    const char *frame;
};

// Most rows use different values for neighbouring parameters, so a swapped pair changes the text.
// Some frames hold more than the call passes: dSnd_DBScrCnt_AppPtp(1) must give ["10086",1,0],
// with the user's id in front and a 0 at the end. An empty id list must still be sent, as [], and
// not be dropped or stop the request.
TEST_F(CntOfcl, SendersPutTheirParametersInOrder)
{
    const QStringList us = {"u1", "u2"};
    const std::vector<TSndCase> cases = {
        {"IniScoreUs", [](auto &b) { b.dSnd_IniScoreUs(1, 2, 3); }, "0/3500 [1,2,3]"},
        {"ScrCnt_AppPtp", [](auto &b) { b.dSnd_ScrCnt_AppPtp(1, 5); }, R"(0/3551 ["10086",1,5])"},
        {"ScrCnt_Cancel", [](auto &b) { b.dSnd_ScrCnt_Cancel(2); }, R"(0/3553 ["10086",2])"},
        {"ScrCnt_Active", [](auto &b) { b.dSnd_ScrCnt_Active(2); }, "0/3599 2"},
        {"DBScrCnt_AppPtp", [](auto &b) { b.dSnd_DBScrCnt_AppPtp(1); }, R"(0/3650 ["10086",1,0])"},
        {"DBScrCnt_Cancel", [](auto &b) { b.dSnd_DBScrCnt_Cancel(1); }, R"(0/3653 ["10086",1])"},
        {"GrpCnt_AppScrCt", [&](auto &b) { b.dSnd_GrpCnt_AppScrCt(7, 2, us); }, R"(0/3571 [7,2,["u1","u2"]])"},
        {"GrpCnt_AppScrCt nobody", [](auto &b) { b.dSnd_GrpCnt_AppScrCt(7, 2, {}); }, "0/3571 [7,2,[]]"},
        {"GrpCnt_CnlScrCt", [](auto &b) { b.dSnd_GrpCnt_CnlScrCt(7, 2); }, "0/3573 [7,2]"},
        {"GrpCnt_AppJSPtp", [](auto &b) { b.dSnd_GrpCnt_AppJSPtp("r", "c", 7, 2); }, R"(0/3543 ["r","c",7,2])"},
        {"GrpCnt_AppUsVtp", [&](auto &b) { b.dSnd_GrpCnt_AppUsVtp("r", "c", 7, 2, us); },
         R"(0/3547 ["r","c",7,2,["u1","u2"]])"},
        {"GrpCnt_HisInfo", [](auto &b) { b.dSnd_GrpCnt_HisInfo(7); }, "0/3539 7"},
        {"GrpCnt_JSCtInfo", [](auto &b) { b.dSnd_GrpCnt_JSCtInfo(7); }, "0/3537 7"},
        {"GrpScrRgsList", [](auto &b) { b.dSnd_GrpScrRgsList(0); }, "0/3603 0"},
        {"JSPSCnt_Create", [](auto &b) { b.dSnd_JSPSCnt_Create(1, "n"); }, R"(0/3503 [1,"n"])"},
        {"JSPSCnt_Del level", [](auto &b) { b.dSnd_JSPSCnt_Del("r", "s", false, false); }, R"(0/3505 ["r","s",F,F])"},
        {"JSPSCnt_Del all", [](auto &b) { b.dSnd_JSPSCnt_Del("r", "", true, true); }, R"(0/3505 ["r","",T,T])"},
        {"JSPSCnt_StgMng", [](auto &b) { b.dSnd_JSPSCnt_StgMng("r", "s", 3); }, R"(0/3507 ["r","s",3])"},
        {"JSPSCnt_GMActive", [](auto &b) { b.dSnd_JSPSCnt_GMActive("r", "s", 4); }, R"(0/3509 ["r","s",4])"},
        {"JSCnt_UpdInfo", [](auto &b) { b.dSnd_JSCnt_UpdInfo("r", "s", "a", "b", "c"); },
         R"(0/3511 ["r","s","a","b","c"])"},
        {"JSPSCnt_VtIfLst", [](auto &b) { b.dSnd_JSPSCnt_VtIfLst("r", "s"); }, R"(0/3513 ["r","s"])"},
        {"JSPSCnt_VtIfOpe", [](auto &b) { b.dSnd_JSPSCnt_VtIfOpe("r", "s", 2, "n", {"g1"}); },
         R"(0/3515 ["r","s",2,"n",["g1"]])"},
        {"JSCnt_UsPtpInfo", [](auto &b) { b.dSnd_JSCnt_UsPtpInfo(false, "nick"); }, R"(0/3517 [F,"nick"])"},
        {"JSPSCnt_AppPt", [](auto &b) { b.dSnd_JSPSCnt_AppPt("r"); }, R"(0/3519 "r")"},
        {"JSPSCnt_RdyGm", [](auto &b) { b.dSnd_JSPSCnt_RdyGm("c"); }, R"(0/3521 "c")"},
        {"JSPSCnt_CnclRdyGm", [](auto &b) { b.dSnd_JSPSCnt_CnclRdyGm("c"); }, R"(0/3523 "c")"},
        {"JSGrpCnt_Create", [](auto &b) { b.dSnd_JSGrpCnt_Create(2, "n"); }, R"(0/3525 [2,"n"])"},
        {"JSGRPCnt_Del level", [](auto &b) { b.dSnd_JSGRPCnt_Del("r", "s", false, false); }, R"(0/3527 ["r","s",F,F])"},
        {"JSGRPCnt_StgMng", [](auto &b) { b.dSnd_JSGRPCnt_StgMng("r", "s", 1); }, R"(0/3529 ["r","s",1])"},
        {"JSGRPCnt_VtIfLst", [](auto &b) { b.dSnd_JSGRPCnt_VtIfLst("r", "s"); }, R"(0/3531 ["r","s"])"},
        {"JsCtGrpVt_ClrUsVtInfo", [](auto &b) { b.dSnd_JsCtGrpVt_ClrUsVtInfo("c", "v"); }, R"(0/3533 ["c","v"])"},
        {"JSGRPCnt_VtIfOpe", [](auto &b) { b.dSnd_JSGRPCnt_VtIfOpe("r", "s", 2, "n", {}); },
         R"(0/3535 ["r","s",2,"n",[]])"},
        {"CntUsListInfo", [](auto &b) { b.dSnd_CntUsListInfo("c"); }, R"(0/3585 "c")"},
        {"CntJSPSRstListInfo", [](auto &b) { b.dSnd_CntJSPSRstListInfo("c"); }, R"(0/3591 "c")"},
        {"CntJSGRPRstListInfo", [](auto &b) { b.dSnd_CntJSGRPRstListInfo("c"); }, R"(0/3593 "c")"},
        {"JSCnt_UpdUsPtpInfo", [](auto &b) { b.dSnd_JSCnt_UpdUsPtpInfo(true, "u", "c"); }, R"(0/3595 [T,"u","c"])"},
    };
    for (const TSndCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Compares with a list of exactly one frame. The trace above names the row, as the failing
        // line is the same for the whole table.
        EXPECT_EQ(sent([&] { c.call(bean); }), QStringList{QString::fromUtf8(c.frame)});
    }
    // The table ignores what the senders return. These two calls check that a sender with an id
    // list reports success, the second one even when that list is empty.
    EXPECT_TRUE(bean.dSnd_GrpCnt_AppScrCt(7, 2, us));
    EXPECT_TRUE(bean.dSnd_JSPSCnt_VtIfOpe("r", "s", 2, "n", {}));
}

// A reply reaches the zone first; the console only for an official-contest manager with the
// console registered.
TEST_F(CntOfcl, ZoneFirstThenConsoleOfAManager)
{
    // A lambda, because receive takes ownership of the body; each delivery needs a newly built
    // one.
    auto del = [] { return ser_Seq(ser_Str("r"), ser_Str("s"), ser_Bool(false), ser_Bool(true)); };
    EXPECT_EQ(receive(3506, del()), QStringList{"zone PSJSCnt_Del r s 0 1"});
    be_Manager(true);
    // The role alone is not enough: with no console registered the manager's reply still goes just
    // to the zone.
    EXPECT_EQ(receive(3506, del()), QStringList{"zone PSJSCnt_Del r s 0 1"});
    gnrlTargets().cnt_mngdlg = &rec;
    EXPECT_EQ(receive(3506, del()), (QStringList{"zone PSJSCnt_Del r s 0 1", "console JSPSCnt_Del r s 0 1"}));
    EXPECT_EQ(receive(3508, ser_Seq(ser_Str("r"), ser_Str("s"), ser_Int(2))),
              (QStringList{"zone JSPSCnt_StgMng r s 2", "console JSPSCnt_StgMng r s 2"}));
    // The console is not handed the contest list but told to reload. It has to come second, after
    // the zone has received the new data.
    EXPECT_EQ(receive(3561, ser_Seq(ser_Str("S"), ser_Str("a"), ser_Str("b"), ser_Bool(false), ser_Seq())),
              (QStringList{"zone JSCntInfo_PS 0 1 1", "console reLoad"}));
    // This error and the list reply below it leave no zone line although the zone is registered;
    // they are meant for the console alone.
    EXPECT_EQ(receive(4529, ser_Seq(ser_Int(9))), QStringList{"console JSGRPCnt_StgMngError 9"});
    EXPECT_EQ(receive(3604, ser_Seq()), QStringList{"console GrpScrRgsList 0"});
    be_Manager(false);
    // The console is still registered here, so losing the role by itself cuts it off. The error
    // reply below then reaches nobody.
    EXPECT_EQ(receive(3506, del()), QStringList{"zone PSJSCnt_Del r s 0 1"});
    EXPECT_TRUE(receive(4529, ser_Seq(ser_Int(9))).isEmpty());
    // Without a zone the console still hears a manager's reply.
    be_Manager(true);
    gnrlTargets().cnt_area = nullptr;
    EXPECT_EQ(receive(3506, del()), QStringList{"console JSPSCnt_Del r s 0 1"});
}

TEST_F(CntOfcl, TeamPairingDetailsGoByRole)
{
    // The inner list holds one empty sequence, which still counts as an entry; hence the 1 at the
    // end of the expected lines.
    auto body = [] { return ser_Seq(ser_Str("c"), ser_Str("v"), ser_Seq(ser_Seq())); };
    gnrlTargets().cnt_opedlg = &viewRec;
    EXPECT_EQ(receive(3534, body()), QStringList{"view ClrUsVtInfo c v 1"});
    be_Manager(true);
    // A manager's answer goes to the console, which is closed: nothing, not the view.
    EXPECT_TRUE(receive(3534, body()).isEmpty());
    gnrlTargets().cnt_mngdlg = &rec;
    // The view is still registered at this point, so the single line also proves that a manager's
    // answer is not delivered to both.
    EXPECT_EQ(receive(3534, body()), QStringList{"console ClrUsVtInfo c v 1"});
}

TEST_F(CntOfcl, ClubContestDialogOnlyWhenRegistered)
{
    auto app = [] { return ser_Seq(ser_Str("r"), ser_Str("c"), ser_Int(7), ser_Int(2)); };
    // Without the dialog the confirmation still reaches the zone, whereas the error on the next
    // line has no other receiver and is dropped silently.
    EXPECT_EQ(receive(3544, app()), QStringList{"zone GrpJSAppOK r c 7 2"});
    EXPECT_TRUE(receive(4571, ser_Seq(ser_Int(9))).isEmpty());
    gnrlTargets().grpcnt_dlg = &rec;
    EXPECT_EQ(receive(3544, app()), (QStringList{"zone GrpJSAppOK r c 7 2", "club AppJSPtp r c 7 2"}));
    EXPECT_EQ(receive(4571, ser_Seq(ser_Int(9))), QStringList{"club AppScrPtpError 9"});
}

TEST_F(CntOfcl, RegistrationCountsAskForANoteOnlyWhenOneChanges)
{
    // The body is a list holding one triple and must reach the list overload with size 1. The next
    // reply is a bare triple, goes to the single-record overload, and its first number, 4, is the
    // id that gets logged.
    EXPECT_EQ(receive(3601, ser_Seq(ser_Seq(ser_Int(1), ser_Int(2), ser_Int(3)))),
              QStringList{"zone RgsStcInfo list 1"});
    EXPECT_EQ(receive(3602, ser_Seq(ser_Int(4), ser_Int(5), ser_Int(6))), QStringList{"zone RgsStcInfo 4 note=1"});
}

// The balances go on by name: silver stays silver and 0 is passed as 0.
TEST_F(CntOfcl, BalancesGoOnByName)
{
    // The third field is the amount, 100, and the next three are gold, silver and copper. The zero
    // silver is the telling value: if it were skipped as empty, copper's 30 would move into its
    // place.
    EXPECT_EQ(
        receive(3552, ser_Seq(ser_Int(1), ser_Int(2), ser_Str("100"), ser_Str("1200"), ser_Str("0"), ser_Str("30"),
                              ser_Bool(false), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(5))),
        QStringList{"zone AppScrCnt_Ok 1 100 gold=1200 silver=0 copper=30"});
    // The body ends with the copper balance and has no field left for rwd, which therefore arrives
    // as 0.
    EXPECT_EQ(receive(3556, ser_Seq(ser_Str("c"), ser_Int(2), ser_Bool(true), ser_Bool(false), ser_Int(3), ser_Int(1),
                                    ser_Str("m"), ser_Str("7"), ser_Str("8"), ser_Str("0"))),
              QStringList{"zone ScrCntStgOver c gold=7 silver=8 copper=0 rwd=0"});
}

TEST_F(CntOfcl, GamesEndedLeaveTheSeriesOut)
{
    // The body starts with "r", but the zone is given only "c", the flag and the game ids.
    EXPECT_EQ(receive(3563, ser_Seq(ser_Str("r"), ser_Str("c"), ser_Bool(true), ser_Seq(ser_Str("g1"), ser_Str("g2")))),
              QStringList{"zone JSGameDelLst_PS c 1 g1,g2"});
    EXPECT_EQ(receive(3590, ser_Seq(ser_Str("L"))), QStringList{"zone UpJSCntInfo_PS 1 0"});
}

} // namespace test_cntofcl
