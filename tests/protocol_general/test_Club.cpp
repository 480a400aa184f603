/*
 * Checks the club protocol in both directions by comparing short texts. Outgoing requests, started
 * from an id with string parameters or from the handler's own senders, end as frames in a
 * recording window. Incoming bodies are built as wire objects, pushed through the dispatcher and
 * end as lines in a recording relay. The fixture shares that window, relay and handler among the
 * steps of a test, and sets up the registration table, current user and relay target that the code
 * under test reads globally. Table loops therefore clear the recorders before each case, or lines
 * of one case would be compared with the next.
 */
#include "CGnrlFakes.h"
#include "CLogCapture.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"
#include "IGrpRelays.h"

#include "CKZGpFundMnger.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CTenroContext.h"

#include <gtest/gtest.h>
#include <functional>

// Club and club fund messages: the classes' frames, the handler's senders and guards, the
// replies reaching the club relay, and malformed bodies through the dispatcher.

namespace test_club {

using R = TTENRONETTransActionRoot;
using TCbBody = std::function<std::unique_ptr<TTENRONETSERObject>()>;

// Forwards the items as they came, because wire objects are held by unique_ptr and can be moved
// into the list but not copied. With no items it gives the empty list that several cases send as a
// body.
template <class... Items> std::unique_ptr<TTENRONETSERObject> CQ(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}

// Joins without escaping, so an empty list and a list holding one empty string both read as [].
// Test ids should therefore be non-empty and free of commas.
QString cl_Ids(const QStringList &ids)
{
    return QLatin1Char('[') + ids.join(',') + QLatin1Char(']');
}

// Records every club relay call as one line.
class TGrpRecRelay : public IGrpRelay, public IGrpInfoDlgReset
{
public:
    // One log takes the relay calls and the dialog calls together, so comparing it checks the
    // order between the two interfaces as well as the values.
    QStringList log;
    // Off by default, so the handler finds no open dialog unless a test asks for one.
    bool hasDlg = false;

    // The recorder plays the dialog itself: returning this puts the three dialog resets in the
    // same log, marked with the dlg. prefix. A null return stands for no open dialog.
    IGrpInfoDlgReset *getDlg_JUsGrpInfo() override { return hasDlg ? this : nullptr; }
    void set_UserOpeTypeShow(int t) override { log << QStringLiteral("dlg.OpeType %1").arg(t); }
    void clrAll_BeVteLstItem() override { log << "dlg.ClrVte"; }
    void clrAll_BeAppLstItem() override { log << "dlg.ClrApp"; }
    void clr_GrpOpeLists() override { log << "ClrOpeLists"; }

    // The name and leader id go in through one two-string arg call, which fills both places in a
    // single pass, so a percent sign in the name cannot be taken for the next place. Unit 3 named
    // A and led by u2 reads 3:A:u2; one without a leader ends in a bare colon, as in 4:B:.
    static QString units(const QList<KZUsGrp_GUnit *> &l)
    {
        QStringList s;
        for (auto *u : l)
            s << QStringLiteral("%1:%2:%3").arg(u->gunit_id).arg(u->gunit_name, u->gunit_mngusid);
        return cl_Ids(s);
    }
    static QString users(const QList<KZUsGrp_GUser *> &l)
    {
        QStringList s;
        for (auto *u : l)
            s << QStringLiteral("%1:%2:%3:%4").arg(u->guser_id, u->guser_name).arg(u->guser_gunit).arg(u->guser_type);
        return cl_Ids(s);
    }
    // Shows just the size of the nested list, which is enough to tell the two club record shapes
    // apart: 44:Club:0 comes from the plain shape and 45:Two:1 from the one carrying a nested
    // entry.
    static QString clubs(const QList<KZUsGrp_GrpInfo *> &l)
    {
        QStringList s;
        for (auto *g : l)
            s << QStringLiteral("%1:%2:%3").arg(g->qxgrp_id).arg(g->qxgrp_name).arg(g->qxgrp_chmplist.size());
        return cl_Ids(s);
    }
    static QString apps(const QList<KZUsGrp_AppOrVteInfo *> &l)
    {
        QStringList s;
        for (auto *a : l)
            s << QStringLiteral("%1:%2").arg(a->qxapvt_gp_id).arg(a->qxapvt_user_id);
        return cl_Ids(s);
    }
    // Accepts null and writes the word null, so a missing record shows up as a text mismatch and
    // not as a crash. The text leaves out the date and the other two strings of the wire record,
    // so a mistake in those would not be seen here.
    static QString payout(const TKZQXGroupDspMnyObj *o)
    {
        return o ? QStringLiteral("%1:%2:%3:%4")
                       .arg(o->dpmny_mytp)
                       .arg(o->dpmny_count, o->dpmny_opuser, cl_Ids(o->dpmny_uslst))
                 : QStringLiteral("null");
    }

    void sgrp_RecGpSfInfo(int gid, const QString &n, const QString &f, const QString &m,
                          const QList<KZUsGrp_GUnit *> &u, const QList<KZUsGrp_GUser *> &us) override
    {
        log << QStringLiteral("SfInfo %1 %2 %3 %4 %5 %6").arg(gid).arg(n, f, m, units(u), users(us));
    }
    void sgrp_RecNewTkPtInGroup(int gid, const QString &n, const QString &f, const QString &m,
                                const QList<KZUsGrp_GUnit *> &u, const QList<KZUsGrp_GUser *> &us) override
    {
        // Same layout as the own-club line but another prefix, since the same body can arrive
        // under two message ids and the log must show which callback it took.
        log << QStringLiteral("NewTkPtIn %1 %2 %3 %4 %5 %6").arg(gid).arg(n, f, m, units(u), users(us));
    }
    void qxgrp_RecGpInfoList2(const QList<KZUsGrp_GrpInfo *> &l) override { log << "Clubs " + clubs(l); }
    void qxgrp_RecGpInfoList2(int t, const QList<KZUsGrp_AppOrVteInfo *> &l) override
    {
        log << QStringLiteral("Ope %1 %2").arg(t).arg(apps(l));
    }
    void qxgrp_RecGpInfoList2(int t, const QList<KZUsGrp_AppOrVteInfo *> &l, const QList<KZUsGrp_GrpInfo *> &g) override
    {
        // The overloads share one name, so each writes its own prefix: Clubs, Ope or OpeClubs. An
        // expected line thus also fixes which overload the handler picked.
        log << QStringLiteral("OpeClubs %1 %2 %3").arg(t).arg(apps(l), clubs(g));
    }
    void qxgrp_Rec_NewAppInfo(const QString &a, const QString &b, const QString &c) override
    {
        log << QStringLiteral("NewApp %1 %2 %3").arg(a, b, c);
    }
    void qxgrp_Rec_NewVteInfo(int g, const QString &n) override { log << QStringLiteral("NewVte %1 %2").arg(g).arg(n); }
    void sgrp_RecNewPeopleCmIn(const KZUsGrp_GUser *u) override
    {
        // The const_cast is there because the shared formatter takes a list of non-const pointers;
        // it merely reads them. Sex and initial score are added here since that formatter leaves
        // them out, and a null record is logged as text.
        log << (u ? QStringLiteral("NewPp %1 sex=%2 ini=%3")
                        .arg(users({const_cast<KZUsGrp_GUser *>(u)}))
                        .arg(u->guser_sex)
                        .arg(u->guser_scoreIni)
                  : QStringLiteral("NewPp null"));
    }
    void sgrp_RecUserIntLeaveGroup(const QString &u) override { log << "Leave " + u; }
    void sgrp_RecTickOffUser(const QStringList &l) override { log << "Tick " + cl_Ids(l); }
    void sgrp_RecCrtNewBranch(const KZUsGrp_GUnit *u) override
    {
        log << "CrtBch " + (u ? units({const_cast<KZUsGrp_GUnit *>(u)}) : QStringLiteral("null"));
    }
    void sgrp_RecDelBranch(int b) override { log << QStringLiteral("DelBch %1").arg(b); }
    void sgrp_RecRenBranchName(int b, const QString &n) override
    {
        log << QStringLiteral("RenBch %1 %2").arg(b).arg(n);
    }
    void sgrp_RecAsDpMng(const QStringList &l) override { log << "AsDp " + cl_Ids(l); }
    void sgrp_RecRvkDpMng(const QStringList &l) override { log << "RvkDp " + cl_Ids(l); }
    void sgrp_RecAsOrRvkBchMng(int b, const QString &u) override { log << QStringLiteral("BhMng %1 %2").arg(b).arg(u); }
    void sgrp_RecMvUserToBranch(const QStringList &l, int s, int d) override
    {
        log << QStringLiteral("Mv %1 %2 %3").arg(cl_Ids(l)).arg(s).arg(d);
    }
    void sgrp_RecGpFndChg(const QString &f) override { log << "Fnd " + f; }
    void sgrp_RecUsSdMnyToGrp(const TKZQXGroupRcMnyObj *o, const QString &f, const QString &c, int g, int m) override
    {
        // The chained arg calls fill the lowest free places in turn: two strings take 1 and 2, the
        // type takes 3, five strings take 4 to 8, and the two integers take 9 and 10. Changing the
        // order of the calls would move values to other places without a compile error. The
        // record's date sits in square brackets so that an empty one stays visible.
        log << QStringLiteral("SdMny %1:%2:%3:%4:%5:[%6] %7 %8 %9 %10")
                   .arg(o->sdmy_userid, o->sdmy_usernick)
                   .arg(o->sdmy_mytp)
                   .arg(o->sdmy_count, o->sdmy_note, o->sdmy_dttm, f, c)
                   .arg(g)
                   .arg(m);
    }
    void sgrp_RecVdMnyOpeUser(const QString &u) override { log << "VdMny " + u; }
    void sgrp_RecDspMnyOpeOk(const TKZQXGroupDspMnyObj *o) override { log << "DspOk " + payout(o); }
    void sgrp_RecDspMnyToOthUs_OK(int g, const TKZQXGroupDspMnyObj *o) override
    {
        log << QStringLiteral("DspOthOk %1 %2").arg(g).arg(payout(o));
    }
    void sgrp_RecDspMnyToOthUs_ERR(int e) override { log << QStringLiteral("DspOthErr %1").arg(e); }
    void sgrp_RecHisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &l) override
    {
        QStringList s;
        for (auto *o : l)
            s << QStringLiteral("%1:%2:%3").arg(o->sdmy_userid).arg(o->sdmy_mytp).arg(o->sdmy_count);
        log << "HisRc " + cl_Ids(s);
    }
    void sgrp_RecHisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &l) override
    {
        // The nested id list is formatted by the same helper, which gives brackets within
        // brackets: one record with two users reads [3:90:1:[a,b]].
        QStringList s;
        for (auto *o : l)
            s << QStringLiteral("%1:%2:%3:%4")
                     .arg(o->wct_bchid)
                     .arg(o->wct_count)
                     .arg(o->wct_position)
                     .arg(cl_Ids(o->wct_uslst));
        log << "HisWn " + cl_Ids(s);
    }
    void sgrp_RecHisBetRsRcd(const QList<TKZQXGroupBetObj *> &l) override
    {
        QStringList s;
        for (auto *o : l)
            s << QStringLiteral("%1:%2:%3").arg(o->gpbet_userid).arg(o->gpbet_mytp).arg(o->gpbet_count);
        log << "HisBet " + cl_Ids(s);
    }
    void sgrp_RecHisCumstRcd(const QList<TKZQXGroupCstmObj *> &l) override
    {
        QStringList s;
        for (auto *o : l)
            s << QStringLiteral("%1:%2:%3:%4")
                     .arg(o->gpctm_mytp)
                     .arg(o->gpctm_count)
                     .arg(o->gpctm_type)
                     .arg(o->gpctm_note);
        log << "HisCum " + cl_Ids(s);
    }
    void sgrp_RecHisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &l) override
    {
        QStringList s;
        for (auto *o : l)
            s << payout(o);
        log << "HisDp " + cl_Ids(s);
    }
    // Each error callback has its own prefix, so a code delivered to the wrong callback fails the
    // comparison even when the number is right.
    void sgrp_RecErrCrtBch(int e) override { log << QStringLiteral("ErrCrtBch %1").arg(e); }
    void sgrp_RecErrDelBch(int e) override { log << QStringLiteral("ErrDelBch %1").arg(e); }
    void sgrp_RecErrBhRenNM(int e) override { log << QStringLiteral("ErrBhRenNM %1").arg(e); }
    void sgrp_RecErrBhMngAsg(int e) override { log << QStringLiteral("ErrBhMngAsg %1").arg(e); }
    void sgrp_RecErrAsgDpMng(int e) override { log << QStringLiteral("ErrAsgDpMng %1").arg(e); }
    void sgrp_RecErrDelDpMng(int e) override { log << QStringLiteral("ErrDelDpMng %1").arg(e); }
    void sgrp_RecErrMvUsToBh(int e) override { log << QStringLiteral("ErrMvUsToBh %1").arg(e); }
    void sgrp_RecErrTckOffUs(int e) override { log << QStringLiteral("ErrTckOffUs %1").arg(e); }
    void sgrp_RecErrSelfLeave(int e) override { log << QStringLiteral("ErrSelfLeave %1").arg(e); }
    void sgrp_RecErrUsSdMnyToGrp(int e) override { log << QStringLiteral("ErrSdMny %1").arg(e); }
    void sgrp_RecErrVdMnyOpeUser(int e) override { log << QStringLiteral("ErrVdMny %1").arg(e); }
    void sgrp_RecErrDspMnyOpe(int e) override { log << QStringLiteral("ErrDspMny %1").arg(e); }
};

// Wire records.
std::unique_ptr<TTENRONETSERObject> cl_Reg(const QString &js, const QString &clr)
{
    // Seven values: two strings, four integers and a list of ids. It is nested in the unit record,
    // once directly and once inside a list.
    return CQ(ser_Str(js), ser_Str(clr), ser_Int(1), ser_Int(0), ser_Int(2), ser_Int(0), CQ(ser_Str("u1")));
}
std::unique_ptr<TTENRONETSERObject> cl_Unit(int id, const QString &name, const QString &mng)
{
    // Seven values, the last being a list of nested records. The malformed-body test sends the
    // first six without that list and expects a refusal, so keep the two in step when the shape
    // changes.
    return CQ(ser_Int(id), ser_Str(name), ser_Str(mng), ser_Int(2), ser_Int(0), cl_Reg("", ""), CQ(cl_Reg("j1", "c1")));
}
std::unique_ptr<TTENRONETSERObject> cl_User(const QString &id, int unit, int type)
{
    // Nine values. The name is derived from the id, so user u7 is expected as nu7 in the relay
    // text. The 10, 20 and 30 differ from the neighbouring values, so a reader that slips by a
    // place would show it in the logged fields.
    return CQ(ser_Str(id), ser_Str("n" + id), ser_Int(unit), ser_Int(type), ser_Int(1), ser_Int(10), ser_Int(20),
              ser_Int(30), ser_Bool(true));
}
std::unique_ptr<TTENRONETSERObject> cl_Club(int id, const QString &name)
{
    // The flat club shape of eleven values, used for the plain club list. It has no nested list,
    // hence the 0 at the end of the expected text.
    return CQ(ser_Int(id), ser_Str(name), ser_Str("note"), ser_Str("c1"), ser_Str("cn"), ser_Int(3), ser_Int(0),
              ser_Int(0), ser_Int(0), ser_Str("2026-01-01"), ser_Int(2));
}
std::unique_ptr<TTENRONETSERObject> cl_ClubChmp(int id, const QString &name)
{
    // The nine-value shape sent in the on-demand reply. Its last value is a list holding one
    // three-integer entry, which the relay text shows as a count of 1.
    return CQ(ser_Int(id), ser_Str(name), ser_Str("note"), ser_Str("c1"), ser_Str("cn"), ser_Int(3),
              ser_Str("2026-01-01"), ser_Int(2), CQ(CQ(ser_Int(0), ser_Int(31), ser_Int(2))));
}
std::unique_ptr<TTENRONETSERObject> cl_App(int gp, const QString &us)
{
    return CQ(ser_Int(gp), ser_Str(us), ser_Str("n" + us), ser_Str("d"), ser_Str("2026-01-02"));
}
std::unique_ptr<TTENRONETSERObject> cl_Payout(const QString &count, const QStringList &ids)
{
    // The id list is handed over by address and is read while ids is still alive, so a caller may
    // pass a temporary list.
    return CQ(ser_Int(2), ser_Str(count), ser_Str("dt"), ser_Str("op"), ser_Str("cm"), ser_Str("nt"),
              trs_StrListToSERSeq(&ids));
}
std::unique_ptr<TTENRONETSERObject> cl_SelfInfo()
{
    // The integer 9 among the units and the text x among the users are strays put in on purpose.
    // The expected lines name two units and two users, so the reader has to skip an element that
    // is no record and go on with the next.
    return CQ(ser_Int(44), ser_Str("Club"), ser_Str("5000"), ser_Str("u1"),
              CQ(cl_Unit(3, "A", "u2"), ser_Int(9), cl_Unit(4, "B", "")),
              CQ(cl_User("u1", 0, 7), ser_Str("x"), cl_User("u2", 3, 5)));
}

class Club : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears before registering so that a test starts from a known table, whatever an earlier
        // test left in it. Core and general classes are both registered, as the tests send and
        // receive through that table.
        R::clear_AllTrs();
        R::reg_CoreTrs();
        reg_GnrlTrs();
        // These are the own ids that the senders add by themselves: 10086 and 44 in the expected
        // frames come from here when the call does not pass them.
        me.user_id = QStringLiteral("10086");
        me.user_orgid = 44;
        prevUser = tenroCtx().USER_INFO;
        tenroCtx().USER_INFO = &me;
        // Replies go to whatever this global pointer names, so it has to be set before the first
        // message is received.
        gnrlTargets().grp_relay = &relay;
    }
    void TearDown() override
    {
        // The relay and the user record are members of the fixture and die with it. Both global
        // pointers must let go of them first, or a later test would reach destroyed objects.
        gnrlTargets().grp_relay = nullptr;
        tenroCtx().USER_INFO = prevUser;
        R::clear_AllTrs();
    }
    // Goes through the dispatcher and not straight to a handler, so kind, message id, body reading
    // and error reporting are tested together. The body is consumed, which is why the tables hold
    // functions that build a new one for each call.
    void rec(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        R::do_ReceiveTrs(*ser_Message(kind, msgid, std::move(body)));
    }

    TFrameRecWnd wnd;
    TRecTargets tg;
    TGrpRecRelay relay;
    TTenroUserInfo me;
    // Keeps the user that was current before the test so that TearDown can put it back.
    TTenroUserInfo *prevUser = nullptr;
};

struct TClSendCase
{
    // The request id, which is not the message id in the frame: request 2600 goes out as message
    // 116, and 2621 as 2253.
    int trsid;
    QStringList pmts;
    const char *frame; // "" when nothing may be sent
};

struct TClRecCase
{
    // Printed through SCOPED_TRACE when a case fails, as the comparison itself does not tell which
    // row it belongs to.
    const char *label;
    int kind, msgid;
    TCbBody body;
    QStringList log;
};

} // namespace test_club

using namespace test_club;

// Each request id with its parameters gives its frame; too few parameters send nothing.
TEST_F(Club, MessageClassesBuildTheirFrames)
{
    // Parameters arrive as texts and the class decides the wire kind. In 2615 the amount "1000"
    // stays a string while 44 and 1 become integers; in 2605 the text "1" becomes the Boolean T.
    // An empty parameter list is not refused everywhere: 2600 sends nothing, but 2612 sends an
    // empty list.
    const TClSendCase cases[] = {
        {2600, {"10086"}, R"(0/116 "10086")"},
        {2600, {}, ""},
        {2601, {"A", "1", "2"}, R"(0/2201 ["A",1,2])"},
        {2601, {"A", "1"}, ""},
        {2602, {"7"}, "0/2204 7"},
        {2603, {"44", "u1", "n1", "hi"}, R"(0/2207 [44,"u1","n1","hi"])"},
        {2603, {"44", "u1", "n1"}, ""},
        {2604, {"1", "nick", "come"}, R"(0/2209 [1,"nick","come"])"},
        {2605, {"44", "10086", "1"}, R"(0/2211 [44,"10086",T])"},
        {2606, {"44", "u2", "0"}, R"(0/2214 [44,"u2",F])"},
        {2606, {"44", "u2"}, ""},
        // the unit ids and a nested Q of user ids, built by the class
        {2607, {"1", "2", "a", "b"}, R"(0/2215 [1,2,["a","b"]])"},
        {2607, {"1", "2"}, "0/2215 [1,2,[]]"},
        {2607, {"x", "2", "a"}, ""},
        {2607, {"1"}, ""},
        {2608, {"a"}, R"(0/2218 ["a"])"},
        {2609, {"a", "b"}, R"(0/2221 ["a","b"])"},
        {2612, {}, "0/2230 []"},
        {2610, {"3", "u2"}, R"(0/2224 [3,"u2"])"},
        {2610, {"3"}, ""},
        {2611, {"3", "New"}, R"(0/2227 [3,"New"])"},
        {2613, {"10086"}, R"(0/2233 "10086")"},
        // fund
        {2615, {"2", "1000", "n", "44", "1"}, R"(0/2240 [2,"1000","n",44,1])"},
        {2615, {"2", "1000", "n", "44"}, ""},
        {2616, {"44", "0"}, "0/2243 [44,0]"},
        {2616, {"44"}, ""},
        {2617, {"44", "1"}, "0/2245 [44,1]"},
        {2618, {"44", "2"}, "0/2247 [44,2]"},
        {2619, {"44", "3"}, "0/2249 [44,3]"},
        {2620, {"44", "4"}, "0/2251 [44,4]"},
        {2621, {"900", "note", "a", "b", "c"}, R"(0/2253 ["900","note",["a","b","c"]])"},
        {2621, {"900", "note"}, R"(0/2253 ["900","note",[]])"},
        {2621, {"900"}, ""},
        {2622, {"u3"}, R"(0/2255 "u3")"},
        {2263, {"0", "nick", "100", "x"}, R"(0/2260 [F,"nick",100,"x"])"},
        {2263, {"1", "u2", "100"}, ""},
    };
    for (const TClSendCase &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.trsid).arg(c.pmts.join('|')).toStdString());
        wnd.m_Frames.clear();
        R::do_SendTrs(c.trsid, c.pmts);
        // An empty frame text becomes an empty list, not a list with one empty text, so such a
        // case passes only if no frame was recorded.
        const QStringList want = *c.frame ? QStringList{QString::fromUtf8(c.frame)} : QStringList{};
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
    // A body that cannot be built is reported, not dropped without a word.
    const int before = R::get_UnsentCount();
    R::do_SendTrs(2607, {"x", "2", "a"});
    // Compared with the count taken just before, since the refused rows in the table above may
    // already have raised it.
    EXPECT_EQ(R::get_UnsentCount(), before + 1);
    // The id reported is that of the message, 2215, and not the request id 2607 that was passed
    // in.
    EXPECT_EQ(R::get_LastUnsentId(), 2215);
}

// The handler's senders: parameter orders, the own ids they add and the guards on selections.
TEST_F(Club, HandlerSendersAndTheirGuards)
{
    TKZGnrlTrsBean &b = tg.bean;
    const QStringList ab{"a", "b"}, none;
    // The calls are stored and run later in the loop; they hold b, ab and none by reference, which
    // works because these locals outlive the loop. The refusal of an empty selection belongs to
    // the handler: the previous test shows that the classes for requests 2607 and 2612 do send an
    // empty id list. A case with an empty expected list therefore guards a check that the class
    // would not make.
    const std::pair<std::function<void()>, QStringList> cases[] = {
        {[&] { b.dSnd_GnGrp_ApVtClrLst(); }, {R"(0/116 "10086")"}},
        {[&] { b.dSnd_GnGrp_CrtNewBranch("A", 1, 2); }, {R"(0/2201 ["A",1,2])"}},
        {[&] { b.dSnd_GnGrp_DelBranch(-1); }, {"0/2204 -1"}},
        {[&] { b.dSnd_GnGrp_ToAppTkPIn(45, "10086", "me", "hi"); }, {R"(0/2207 [45,"10086","me","hi"])"}},
        {[&] { b.dSnd_GnGrp_ToVteUsIn(0, "u9", ""); }, {R"(0/2209 [0,"u9",""])"}},
        // the own user id second; the own club id first
        {[&] { b.dSnd_GnGrp_ToOpeTPInGrp(45, true); }, {R"(0/2211 [45,"10086",T])"}},
        {[&] { b.dSnd_GnGrp_ToOpeRecOrJctApp("u7", false); }, {R"(0/2214 [44,"u7",F])"}},
        {[&] { b.dSnd_GnGrp_MvUserToBranch(0, 3, ab); }, {R"(0/2215 [0,3,["a","b"]])"}},
        {[&] { b.dSnd_GnGrp_MvUserToBranch(0, 3, none); }, {}},
        {[&] { b.dSnd_GnGrp_AsDpMng(ab); }, {R"(0/2218 ["a","b"])"}},
        {[&] { b.dSnd_GnGrp_AsDpMng(none); }, {}},
        {[&] { b.dSnd_GnGrp_RvkDpMng({"a"}); }, {R"(0/2221 ["a"])"}},
        {[&] { b.dSnd_GnGrp_RvkDpMng(none); }, {}},
        {[&] { b.dSnd_GnGrp_AsOrRvkBchMng(3, "u2"); }, {R"(0/2224 [3,"u2"])"}},
        {[&] { b.dSnd_GnGrp_RenBchName(3, "B"); }, {R"(0/2227 [3,"B"])"}},
        {[&] { b.dSnd_GnGrp_TickOffUser(ab); }, {R"(0/2230 ["a","b"])"}},
        {[&] { b.dSnd_GnGrp_TickOffUser(none); }, {}},
        {[&] { b.dSnd_GnGrp_UserLeave(); }, {R"(0/2233 "10086")"}},
        {[&] { b.dReq_GnGrp_SdMnyToGroup(3, "99999999999", "n", 44, 2); }, {R"(0/2240 [3,"99999999999","n",44,2])"}},
        {[&] { b.dReq_GnGrp_MoreRcMnyRcd(44, 1); }, {"0/2243 [44,1]"}},
        {[&] { b.dReq_GnGrp_MoreWnCntRcd(44, 1); }, {"0/2245 [44,1]"}},
        {[&] { b.dReq_GnGrp_MoreBetRsRcd(44, 1); }, {"0/2247 [44,1]"}},
        {[&] { b.dReq_GnGrp_MoreCumstRcd(44, 1); }, {"0/2249 [44,1]"}},
        {[&] { b.dReq_GnGrp_MoreDpMnyRcd(44, 1); }, {"0/2251 [44,1]"}},
        // a payout to nobody goes out with its amount and note
        {[&] { b.dReq_GnGrp_DspMnyToUser("1000", "n", ab); }, {R"(0/2253 ["1000","n",["a","b"]])"}},
        {[&] { b.dReq_GnGrp_DspMnyToUser("1000", "n", none); }, {R"(0/2253 ["1000","n",[]])"}},
        {[&] { b.dReq_GnGrp_VdMnyOpeUser("u2"); }, {R"(0/2255 "u2")"}},
        {[&] { b.dSnd_GnGrp_DspMnyOthUs(true, "u2", 50, "x"); }, {R"(0/2260 [T,"u2",50,"x"])"}},
        {[&] { b.dSnd_GnGrp_DspMnyOthUs(false, "nick", 50, ""); }, {R"(0/2260 [F,"nick",50,""])"}},
    };
    int i = 0;
    for (const auto &[send, want] : cases) {
        // The trace shows the zero-based place of the row, as these cases have no label.
        SCOPED_TRACE(i++);
        wnd.m_Frames.clear();
        send();
        EXPECT_EQ(wnd.frame_Texts(), want);
    }
}

// Every club and fund reply reaches the club relay with its values in order.
TEST_F(Club, RepliesReachTheClubRelay)
{
    // Kind and message id together choose the handler; the first three ids come as kind 2 and the
    // rest as kind 1. Error replies wrap their code in a one-element list, and the codes differ
    // from row to row so that a mixed-up route shows. Strays inside some list bodies check that
    // the elements after them still arrive.
    const TClRecCase cases[] = {
        {"own club", 2, 114, cl_SelfInfo, {"SfInfo 44 Club 5000 u1 [3:A:u2,4:B:] [u1:nu1:0:7,u2:nu2:3:5]"}},
        {"club list",
         2,
         112,
         [] { return CQ(cl_Club(44, "Club"), ser_Str("x"), cl_Club(45, "Two")); },
         {"Clubs [44:Club:0,45:Two:0]"}},
        {"club list empty", 2, 112, [] { return CQ(); }, {"Clubs []"}},
        {"applications",
         2,
         113,
         [] { return CQ(ser_Int(1), CQ(cl_App(44, "u5"), ser_Null(), cl_App(44, "u6"))); },
         {"Ope 1 [44:u5,44:u6]"}},
        {"information on demand",
         1,
         117,
         [] { return CQ(ser_Int(2), CQ(cl_App(45, "10086")), CQ(cl_ClubChmp(45, "Two"))); },
         {"OpeClubs 2 [45:10086] [45:Two:1]"}},
        {"new unit", 1, 2203, [] { return cl_Unit(5, "C", "u2"); }, {"CrtBch [5:C:u2]"}},
        {"unit deleted", 1, 2206, [] { return ser_Int(5); }, {"DelBch 5"}},
        {"application",
         1,
         2208,
         [] { return CQ(ser_Int(44), ser_Str("u5"), ser_Str("n5"), ser_Str("hi")); },
         {"NewApp u5 n5 hi"}},
        {"invitation", 1, 2210, [] { return CQ(ser_Int(45), ser_Str("come")); }, {"NewVte 45 come"}},
        {"new member", 1, 2213, [] { return cl_User("u7", 3, 4); }, {"NewPp [u7:nu7:3:4] sex=1 ini=1"}},
        {"moved",
         1,
         2217,
         [] { return CQ(ser_Int(0), ser_Int(3), CQ(ser_Str("a"), ser_Int(1), ser_Str("b"))); },
         {"Mv [a,b] 0 3"}},
        {"deputies", 1, 2220, [] { return CQ(ser_Str("a")); }, {"AsDp [a]"}},
        {"deputies revoked", 1, 2223, [] { return CQ(ser_Str("a"), ser_Str("b")); }, {"RvkDp [a,b]"}},
        {"unit leader", 1, 2226, [] { return CQ(ser_Int(3), ser_Str("u2")); }, {"BhMng 3 u2"}},
        {"renamed", 1, 2229, [] { return CQ(ser_Int(3), ser_Str("Z")); }, {"RenBch 3 Z"}},
        {"kicked", 1, 2232, [] { return CQ(ser_Str("u2"), ser_Str("u3")); }, {"Tick [u2,u3]"}},
        {"left", 1, 2234, [] { return ser_Str("u2"); }, {"Leave u2"}},
        {"err unit", 1, 2202, [] { return CQ(ser_Int(13016)); }, {"ErrCrtBch 13016"}},
        {"err del", 1, 2205, [] { return CQ(ser_Int(1)); }, {"ErrDelBch 1"}},
        {"err move", 1, 2216, [] { return CQ(ser_Int(2)); }, {"ErrMvUsToBh 2"}},
        {"err deputy", 1, 2219, [] { return CQ(ser_Int(3)); }, {"ErrAsgDpMng 3"}},
        {"err deputy del", 1, 2222, [] { return CQ(ser_Int(4)); }, {"ErrDelDpMng 4"}},
        {"err leader", 1, 2225, [] { return CQ(ser_Int(5)); }, {"ErrBhMngAsg 5"}},
        {"err rename", 1, 2228, [] { return CQ(ser_Int(6)); }, {"ErrBhRenNM 6"}},
        {"err kick", 1, 2231, [] { return CQ(ser_Int(7)); }, {"ErrTckOffUs 7"}},
        {"err leave", 1, 2237, [] { return CQ(ser_Int(8)); }, {"ErrSelfLeave 8"}},
        // fund
        {"fund", 1, 2238, [] { return ser_Str("123456789012"); }, {"Fnd 123456789012"}},
        {"money given",
         1,
         2241,
         [] {
             // Nine values, none of them a date, so the record's date stays empty and the expected
             // text has []. The 5300 and 3 after the note are the callback's separate string
             // arguments, not parts of the record.
             return CQ(ser_Str("u5"), ser_Str("n5"), ser_Int(2), ser_Str("300"), ser_Str("gift"), ser_Str("5300"),
                       ser_Str("3"), ser_Int(44), ser_Int(1));
         },
         {"SdMny u5:n5:2:300:gift:[] 5300 3 44 1"}},
        {"received page",
         1,
         2244,
         [] {
             // Four elements of which two are good: a one-value record and a bare integer stand
             // between them. The expected text keeps u5 and u7, so a bad element in the middle
             // must not end the reading.
             return CQ(CQ(ser_Str("u5"), ser_Str("n5"), ser_Int(2), ser_Str("300"), ser_Str("dt"), ser_Str("n")),
                       CQ(ser_Str("u6")), ser_Int(1),
                       CQ(ser_Str("u7"), ser_Str("n7"), ser_Int(1), ser_Str("5"), ser_Str("dt"), ser_Str("n")));
         },
         {"HisRc [u5:2:300,u7:1:5]"}},
        {"earnings page",
         1,
         2246,
         [] {
             // Eight values, of which the log shows the first, fifth, sixth and last: 3, 90, 1 and
             // the list [a,b].
             return CQ(CQ(ser_Int(3), ser_Str("A"), ser_Str("k"), ser_Int(2), ser_Str("90"), ser_Int(1), ser_Str("d"),
                          CQ(ser_Str("a"), ser_Str("b"))));
         },
         {"HisWn [3:90:1:[a,b]]"}},
        {"bets page",
         1,
         2248,
         [] { return CQ(CQ(ser_Str("u5"), ser_Str("n5"), ser_Int(3), ser_Str("-40"), ser_Str("d"))); },
         {"HisBet [u5:3:-40]"}},
        {"spending page",
         1,
         2250,
         [] { return CQ(CQ(ser_Int(2), ser_Str("70"), ser_Str("d"), ser_Int(1), ser_Str("n"))); },
         {"HisCum [2:70:1:n]"}},
        {"payouts page",
         1,
         2252,
         [] {
             return CQ(cl_Payout("900", {"a", "b", "c"}));
         },
         {"HisDp [2:900:op:[a,b,c]]"}},
        {"history empty", 1, 2244, [] { return CQ(); }, {"HisRc []"}},
        {"payout", 1, 2254, [] { return cl_Payout("1000", {"a"}); }, {"DspOk 2:1000:op:[a]"}},
        {"operator", 1, 2256, [] { return ser_Str("u2"); }, {"VdMny u2"}},
        {"payout to another",
         1,
         2261,
         [] { return CQ(ser_Int(45), cl_Payout("70", {"u9"})); },
         {"DspOthOk 45 2:70:op:[u9]"}},
        {"err give", 1, 2242, [] { return CQ(ser_Int(9)); }, {"ErrSdMny 9"}},
        {"err operator", 1, 2257, [] { return CQ(ser_Int(10)); }, {"ErrVdMny 10"}},
        {"err payout", 1, 2258, [] { return CQ(ser_Int(11)); }, {"ErrDspMny 11"}},
        {"err payout other", 1, 2262, [] { return CQ(ser_Int(12)); }, {"DspOthErr 12"}},
    };
    for (const TClRecCase &c : cases) {
        SCOPED_TRACE(c.label);
        relay.log.clear();
        // Errors are cleared with the log because the check below wants none from this very case.
        wnd.m_Errors.clear();
        rec(c.kind, c.msgid, c.body());
        EXPECT_EQ(relay.log, c.log);
        // Needed besides the log comparison: a relay call with the right values does not rule out
        // that an error was reported as well.
        EXPECT_TRUE(wnd.m_Errors.isEmpty()) << wnd.m_Errors.join('|').toStdString();
    }
}

// An element a list leaves out is logged with its place and why; the others still reach the relay.
TEST_F(Club, LeftOutListElementsAreLogged)
{
    struct TCase
    {
        const char *label;
        int msgid;
        TCbBody body;
        // Two separate expectations: log is what reaches the relay, lines is what is written to
        // the logging category.
        QStringList log, lines;
    };
    const TCase cases[] = {
        {"records",
         2244,
         [] {
             // Places count from zero over the whole incoming list. Element 0 is good, element 1
             // is a list too short for a record and gives the out-of-range text, and element 2 is
             // an integer, so its kind is named instead. The two faults have different wording
             // because one is found while reading a record and the other before it.
             return CQ(CQ(ser_Str("u5"), ser_Str("n5"), ser_Int(2), ser_Str("300"), ser_Str("dt"), ser_Str("n")),
                       CQ(ser_Str("u6")), ser_Int(1));
         },
         {"HisRc [u5:2:300]"},
         {"club list record 1 was left out: Argument out of range",
          "club list element 2 is of kind 2 and was left out"}},
        {"record of wrong kinds",
         2248,
         [] { return CQ(CQ(ser_Int(5), ser_Str("n5"), ser_Int(3), ser_Str("-40"), ser_Str("d"))); },
         {"HisBet []"},
         {"club list record 0 was left out: Wire value of an unexpected kind"}},
        {"ids",
         2220,
         [] { return CQ(ser_Str("a"), ser_Int(1), ser_Str("b")); },
         {"AsDp [a,b]"},
         {"club id list element 1 is of kind 2 and was left out"}},
        {"whole list", 2220, [] { return CQ(ser_Str("a")); }, {"AsDp [a]"}, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.label);
        relay.log.clear();
        // Made anew for each case and before the message is sent, so it holds the lines of that
        // message alone. For the complete list the expected lines are empty, which checks that a
        // good body logs nothing.
        TLogCapture cap("tenro.protocol");
        rec(1, c.msgid, c.body());
        EXPECT_EQ(relay.log, c.log);
        EXPECT_EQ(cap.m_Lines, c.lines);
    }
}

// Joining a club resets an open club information dialog and the two pending lists before the
// relay hears of the club; without the dialog only the lists are cleared.
TEST_F(Club, JoiningResetsTheInformationDialogAndPendingLists)
{
    relay.hasDlg = true;
    rec(1, 2212, cl_SelfInfo());
    // The comparison covers the order too: resets first, then the club. If the relay heard of the
    // club first, resetting afterwards could wipe what it had just shown.
    EXPECT_EQ(relay.log, (QStringList{"dlg.OpeType 0", "dlg.ClrVte", "dlg.ClrApp", "ClrOpeLists",
                                      "NewTkPtIn 44 Club 5000 u1 [3:A:u2,4:B:] [u1:nu1:0:7,u2:nu2:3:5]"}));
    relay.log.clear();
    relay.hasDlg = false;
    rec(1, 2212, cl_SelfInfo());
    // Looking at the first line is enough, because dialog resets would stand before the clearing
    // of the lists.
    EXPECT_EQ(relay.log.first(), "ClrOpeLists");
}

// The five-value notice builds a member record with the other fields at their defaults.
TEST_F(Club, LooseValuesBuildAMember)
{
    // Calls the handler directly, without the dispatcher. The arguments are id, name, unit, type
    // and sex, so 3, 5 and 2 end as :3:5 and sex=2, while the initial score was not given and
    // stays 0.
    tg.bean.dRec_GnGrp_NewPeopleCmIn("u8", "n8", 3, 5, 2);
    EXPECT_EQ(relay.log, QStringList{"NewPp [u8:n8:3:5] sex=2 ini=0"});
}

// Malformed bodies: nothing reaches the relay and the dispatcher reports the message.
TEST_F(Club, MalformedBodiesReachNothing)
{
    // The same kinds and ids as in the table of good replies, plus 2212 from the joining test. A
    // new reply should be added here as well, or its refusal of bad bodies goes untested.
    const std::vector<std::pair<int, int>> ids = {
        {2, 112},  {2, 113},  {2, 114},  {1, 117},  {1, 2203}, {1, 2206}, {1, 2208}, {1, 2210}, {1, 2212}, {1, 2213},
        {1, 2217}, {1, 2220}, {1, 2223}, {1, 2226}, {1, 2229}, {1, 2232}, {1, 2234}, {1, 2202}, {1, 2205}, {1, 2216},
        {1, 2219}, {1, 2222}, {1, 2225}, {1, 2228}, {1, 2231}, {1, 2237}, {1, 2238}, {1, 2241}, {1, 2244}, {1, 2246},
        {1, 2248}, {1, 2250}, {1, 2252}, {1, 2254}, {1, 2256}, {1, 2261}, {1, 2242}, {1, 2257}, {1, 2258}, {1, 2262}};
    const std::vector<TCbBody> generic = {
        [] { return ser_Null(); },
        [] { return ser_Bool(true); },
        [] {
            // Nine values are as many as the longest fixed body among the good replies has, so a
            // refusal cannot be put down to a body that is too short; the reader has to look at
            // the kinds.
            auto q = std::make_unique<TTENRONETSERSequenceObject>();
            for (int i = 0; i < 9; ++i)
                q->add(ser_Bool(true)); // no body is all Booleans
            return q;
        },
    };
    for (const auto &[kind, id] : ids) {
        int n = 0;
        for (const TCbBody &body : generic) {
            // The counter is raised here, so the trace shows 0 to 2 while the code below sees 1 to
            // 3.
            SCOPED_TRACE(QStringLiteral("%1/%2 generic %3").arg(kind).arg(id).arg(n++).toStdString());
            relay.log.clear();
            wnd.m_Errors.clear();
            rec(kind, id, body());
            // a list of Booleans holds no record: an empty list reaches the relay
            const bool listBody = id == 112 || id == 2220 || id == 2223 || id == 2232 || (id >= 2244 && id <= 2252);
            // By now n is 3 for the list of Booleans, the third generic body. Ids whose whole body
            // is a list drop the nine elements and pass on an empty list, so neither check below
            // fits them. Null and a lone Boolean are still checked for these ids.
            if (n == 3 && listBody)
                continue;
            EXPECT_TRUE(relay.log.isEmpty()) << relay.log.join('|').toStdString();
            // Exactly one report is wanted: none would mean a silent drop, and two would mean that
            // the same failure was reported at two levels.
            EXPECT_EQ(wnd.m_Errors.size(), 1);
        }
    }
    // Shapes of particular bodies: a list item that is no list, a short own-club body.
    const std::pair<std::pair<int, int>, TCbBody> shaped[] = {
        {{2, 114}, [] { return CQ(ser_Int(44), ser_Str("C"), ser_Str("1"), ser_Str("u1"), CQ()); }},
        {{2, 114}, [] { return CQ(ser_Int(44), ser_Str("C"), ser_Str("1"), ser_Str("u1"), ser_Null(), CQ()); }},
        {{1, 117}, [] { return CQ(ser_Int(1), CQ(), ser_Str("x")); }},
        {{2, 113}, [] { return CQ(ser_Str("1"), CQ()); }},
        {{1, 2217}, [] { return CQ(ser_Int(0), ser_Int(3), ser_Str("a")); }},
        // a record that is the whole body is read only in its full shape
        {{1, 2203}, [] { return CQ(ser_Int(5), ser_Str("C"), ser_Str("u2"), ser_Int(2), ser_Int(0), cl_Reg("", "")); }},
        {{1, 2213}, [] { return CQ(ser_Str("u7"), ser_Str("n7"), ser_Int(3), ser_Int(4), ser_Int(1), ser_Int(0)); }},
        {{1, 2254}, [] { return CQ(ser_Int(2), ser_Str("1000")); }},
        {{1, 2241}, [] { return CQ(ser_Str("u5"), ser_Str("n5"), ser_Int(2), ser_Str("300")); }},
        {{1, 2261}, [] { return CQ(ser_Int(45), ser_Str("x")); }},
    };
    // These bodies come closer to the real shapes than the generic ones: the right values up to
    // some point, then a missing tail or one value of the wrong kind. The own-club body, for
    // instance, is tried with five values instead of six, and again with null where the unit list
    // belongs. A short record inside a list is merely left out, but here the record is the
    // message, so the whole message has to be refused.
    for (const auto &[key, body] : shaped) {
        SCOPED_TRACE(QStringLiteral("%1/%2 shaped").arg(key.first).arg(key.second).toStdString());
        relay.log.clear();
        wnd.m_Errors.clear();
        rec(key.first, key.second, body());
        EXPECT_TRUE(relay.log.isEmpty()) << relay.log.join('|').toStdString();
        EXPECT_EQ(wnd.m_Errors.size(), 1);
    }
}
