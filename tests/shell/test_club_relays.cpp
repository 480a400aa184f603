// The club relays of the real main window: club messages from a scripted server land in the
// club models and reach the club windows that are open.
#include "CShellFormEnv.h"
#include "CQXMClubDesk.h"

#include "CFrameHall.h"
#include "CKZGpFundMnger.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CQXMDlgMnger.h"
#include "CScriptedPeer.h"
#include "CTENROSEROBJ.h"
#include "CTENROTRANSOBJ.h"
#include "CTenroUtils.h"
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "IKZGrpWnds.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace clubrelays {
using namespace shellenv;

template <class... Items> std::unique_ptr<TTENRONETSERObject> KQ(Items &&...items)
{
    return ser_Seq(std::forward<Items>(items)...);
}

std::unique_ptr<TTENRONETSERObject> kr_Reg()
{
    return KQ(ser_Str(""), ser_Str(""), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), KQ());
}
std::unique_ptr<TTENRONETSERObject> kr_Unit(int id, const QString &name, const QString &mng)
{
    return KQ(ser_Int(id), ser_Str(name), ser_Str(mng), ser_Int(1), ser_Int(0), kr_Reg(), KQ());
}
std::unique_ptr<TTENRONETSERObject> kr_User(const QString &id, int unit, int type)
{
    return KQ(ser_Str(id), ser_Str("n" + id), ser_Int(unit), ser_Int(type), ser_Int(1), ser_Int(0), ser_Int(0),
              ser_Int(0), ser_Bool(true));
}
std::unique_ptr<TTENRONETSERObject> kr_Payout(const QString &count, const QStringList &ids, const QString &note)
{
    return KQ(ser_Int(3), ser_Str(count), ser_Str("dt"), ser_Str("boss"), ser_Str("0"), ser_Str(note),
              trs_StrListToSERSeq(&ids));
}

// A club window of any of the four kinds: records what it hears and when it is closed.
class TFakeGrpDlg : public QWidget, public IKZGrpSetDlg, public IKZGrpMnyDlg, public IKZGrpInfoDlg
{
public:
    explicit TFakeGrpDlg(QStringList *log, const QString &name) : m_Log(log), m_Name(name) { }
    void usNewUser_ComIn(const QString &usid) override { rec("usNewUser_ComIn " + usid); }
    void usUser_Delete(const QStringList &ids) override { rec("usUser_Delete " + ids.join(',')); }
    void bch_BchAdminSet(int32_t b, const QString &o, const QString &n) override
    {
        rec(QStringLiteral("bch_BchAdminSet %1 %2 %3").arg(b).arg(o, n));
    }
    void to_SetShow() override { rec("to_SetShow"); }
    void setEnabled_BchAddOrDel(bool on) override { rec(QStringLiteral("setEnabled_BchAddOrDel %1").arg(on)); }
    void Show_NPMsgDlg(const QString &text, int32_t s) override { rec(QStringLiteral("NPMsg %1 %2").arg(text).arg(s)); }
    void set_GrpMnyCunt(const QString &f) override { rec("set_GrpMnyCunt " + f); }
    void dRec_DspMnyOpeOK(const TKZQXGroupDspMnyObj *o) override { rec("dRec_DspMnyOpeOK " + o->dpmny_count); }
    void add_OneNewAppInfo(const KZUsGrp_AppOrVteInfo *r) override { rec("add_OneNewAppInfo " + r->qxapvt_user_id); }
    // The rest only say they were called.
    void bch_AddOne(const KZUsGrp_GUnit *) override { rec("bch_AddOne"); }
    void bch_DelOne(int32_t b) override { rec(QStringLiteral("bch_DelOne %1").arg(b)); }
    void bch_DelOne_Ok() override { rec("bch_DelOne_Ok"); }
    void bch_BchReName(int32_t b, const QString &n) override
    {
        rec(QStringLiteral("bch_BchReName %1 %2").arg(b).arg(n));
    }
    void bch_BchUsMoveToOther(const QStringList &ids, int32_t s, int32_t d) override
    {
        rec(QStringLiteral("bch_BchUsMoveToOther %1 %2 %3").arg(ids.join(',')).arg(s).arg(d));
    }
    void usNewUser_DoDel(const QString &usid) override { rec("usNewUser_DoDel " + usid); }
    void usTypeSet_DpMng(const QStringList &ids, bool a) override
    {
        rec(QStringLiteral("usTypeSet_DpMng %1 %2").arg(ids.join(',')).arg(a));
    }
    void dNtRec_GpMailRst(int32_t r, int32_t c) override
    {
        rec(QStringLiteral("dNtRec_GpMailRst %1 %2").arg(r).arg(c));
    }
    void setEnabled_BchAdminSet(bool on) override { rec(QStringLiteral("setEnabled_BchAdminSet %1").arg(on)); }
    void setEnabled_BchReNMSet(bool on) override { rec(QStringLiteral("setEnabled_BchReNMSet %1").arg(on)); }
    void setEnabled_BchUserSet(bool on) override { rec(QStringLiteral("setEnabled_BchUserSet %1").arg(on)); }
    void setEnabled_DpMnySet(bool on) override { rec(QStringLiteral("setEnabled_DpMnySet %1").arg(on)); }
    void setEnabled_UserSet(bool on) override { rec(QStringLiteral("setEnabled_UserSet %1").arg(on)); }
    void dRec_SdMnyToGrp(const TKZQXGroupRcMnyObj *, const QString &f) override { rec("dRec_SdMnyToGrp " + f); }
    void dRec_SdMnyToGrp_Err(int32_t c) override { rec(QStringLiteral("dRec_SdMnyToGrp_Err %1").arg(c)); }
    void dRec_DspMnyOpeResult(bool ok, int32_t c) override
    {
        rec(QStringLiteral("dRec_DspMnyOpeResult %1 %2").arg(ok).arg(c));
    }
    void dRec_DspMnyToOthUs_OK(const TKZQXGroupDspMnyObj *) override { rec("dRec_DspMnyToOthUs_OK"); }
    void dRec_DspMnyToOthUs_ERR(int32_t c) override { rec(QStringLiteral("dRec_DspMnyToOthUs_ERR %1").arg(c)); }
    void dRec_VdMnyOpeUser(const QString &u) override { rec("dRec_VdMnyOpeUser " + u); }
    void dRec_VdMnyOpeUser_Err(int32_t c) override { rec(QStringLiteral("dRec_VdMnyOpeUser_Err %1").arg(c)); }
    void dRec_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &) override { rec("dRec_HisRcMnyRcd"); }
    void dRec_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &) override { rec("dRec_HisWnCntRcd"); }
    void addNew_WnCnt(const TKZQXGroupWinCntObj &) override { rec("addNew_WnCnt"); }
    void dRec_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &) override { rec("dRec_HisBetRsRcd"); }
    void dRec_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &) override { rec("dRec_HisCumstRcd"); }
    void dRec_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &) override { rec("dRec_HisDpMnyRcd"); }
    void ini_GrpUserListData() override { rec("ini_GrpUserListData"); }
    void ini_GrpMngUsListData() override { rec("ini_GrpMngUsListData"); }
    void add_OneNewVteInfo(const KZUsGrp_AppOrVteInfo *) override { rec("add_OneNewVteInfo"); }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        rec("closed");
        QWidget::closeEvent(e);
    }

private:
    void rec(const QString &s) { *m_Log << m_Name + "." + s; }
    QStringList *m_Log;
    QString m_Name;
};

class ClubRelays : public ::testing::Test
{
protected:
    TLoadedForm env;
    TScriptedPeer peer;
    TQXMForm *f = nullptr;
    QStringList log;
    int infoDlgsMade = 0;

    void SetUp() override
    {
        ASSERT_TRUE(env.load());
        f = env.form.get();
        f->crt_FrameHall();
        f->USER_INFO->user_id = QStringLiteral("10001");
        f->USER_INFO->user_nickname = QStringLiteral("me");
        f->club_Desk()->m_GrpInfoDlgMaker = [this] {
            ++infoDlgsMade;
            return new TFakeGrpDlg(&log, "info");
        };
        ASSERT_TRUE(peer.start());
        f->Client_Skt_Main->connectToHost(QHostAddress::LocalHost, peer.port());
        ASSERT_TRUE(peer.wait_Connected());
    }
    // Sends and waits until the window has read the frame and drained its queue.
    void push(int kind, int msgid, std::unique_ptr<TTENRONETSERObject> body)
    {
        bool seen = false;
        QObject probe;
        QObject::connect(f->Client_Skt_Main, &QTcpSocket::readyRead, &probe, [&seen] { seen = true; });
        peer.send_Msg(kind, msgid, std::move(body));
        ASSERT_TRUE(tenro_WaitUntil([&seen] { return seen; }, 5000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    TFakeGrpDlg *reg(int dgtp, const QString &name)
    {
        auto *d = new TFakeGrpDlg(&log, name);
        f->QXMDlg_Mnger->add_Dlg(dgtp, d, true);
        return d;
    }
    void joinClub()
    {
        f->USER_INFO->user_orgid = 44;
        f->USER_INFO->ustp_grp = USTPGRP_MEMBER;
        push(2, 114,
             KQ(ser_Int(44), ser_Str("Club"), ser_Str("5000"), ser_Str("10001"),
                KQ(kr_Unit(3, "A", "u2"), ser_Str("broken")),
                KQ(kr_User("10001", 0, 4), kr_User("u2", 3, 5), kr_User("u3", 0, 4))));
    }
};

} // namespace clubrelays

using namespace clubrelays;

// The first club-button click asks for the club information and opens nothing; the reply
// fills the lists and opens the dialog; later clicks open it at once.
TEST_F(ClubRelays, FirstClubClickAsksAndTheReplyOpens)
{
    f->m_Tools.Btn_BaseToolsClick(6);
    auto m = peer.expect_Msg(0, 116);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->get_Bd().to_Str(), QStringLiteral("10001"));
    EXPECT_EQ(infoDlgsMade, 0);
    EXPECT_FALSE(f->club_Desk()->Is_ReqGrpClrIf);
    EXPECT_TRUE(f->m_Tools.btn(6)->testAttribute(Qt::WA_ForceDisabled));

    push(1, 117,
         KQ(ser_Int(2), KQ(KQ(ser_Int(45), ser_Str("10001"), ser_Str("me"), ser_Str("come"), ser_Str("d"))),
            KQ(KQ(ser_Int(45), ser_Str("Two"), ser_Str("note"), ser_Str("c"), ser_Str("cn"), ser_Int(3), ser_Str("d"),
                  ser_Int(1), KQ(KQ(ser_Int(0), ser_Int(31), ser_Int(1)))))));
    EXPECT_TRUE(f->club_Desk()->Is_ReqGrpClrIf);
    EXPECT_FALSE(f->m_Tools.btn(6)->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_EQ(infoDlgsMade, 1);
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeVte->get_GpOpeIf_Count(), 1);
    // the lookups of other windows: by id, by name, by part of the name; an unknown club is none
    EXPECT_EQ(f->get_GroupName(45), "Two");
    EXPECT_EQ(f->club_Desk()->get_OneGroup_Name(46), "");
    EXPECT_EQ(f->get_GroupLogoImgidx(46), -1);
    EXPECT_EQ(f->get_GroupLogoImgidx(45), f->RES_MIX->ListBmp_UsGrpLogo.isEmpty() ? -1 : 400);
    EXPECT_EQ(f->club_Desk()->get_OneGroupClrInfo_ByName("Two"), f->get_OneGroupClrInfo(45));
    EXPECT_EQ(f->club_Desk()->get_GrpList_BySrName("w").size(), 1);
    EXPECT_FALSE(f->get_OneGroupClrInfo(46));

    f->m_Tools.Btn_BaseToolsClick(6);
    EXPECT_TRUE(peer.expect_Silence(200));
    EXPECT_EQ(infoDlgsMade, 1);
}

// The own club lands in the club model; units and members without an id are left out.
TEST_F(ClubRelays, OwnClubFillsTheClubModel)
{
    joinClub();
    TKZUserGroup &g = *f->club_Desk()->SelfGrp_Obj;
    EXPECT_EQ(g.group_id, 44);
    EXPECT_EQ(g.group_name, "Club");
    EXPECT_EQ(g.group_mnycount, "5000");
    EXPECT_EQ(g.GUser_Map.size(), 3u);
    ASSERT_TRUE(g.getUnitRcd(3));
    EXPECT_EQ(g.getUserRcd("u2")->guser_gunit, 3);
    EXPECT_FALSE(f->frame_hall->SBtn_HallUs_Grp->isHidden());

    // members coming into and leaving the hall's list of all users are counted online
    const int online = g.UsCount_Cnt;
    hall_AddUser(f->frame_hall, 1, "u3", "nu3");
    EXPECT_TRUE(g.getUserRcd("u3")->guser_iscnt);
    EXPECT_EQ(g.UsCount_Cnt, online + 1);
    f->frame_hall->user_Delete(1, "u3");
    EXPECT_FALSE(g.getUserRcd("u3")->guser_iscnt);
    EXPECT_EQ(g.UsCount_Cnt, online);

    // a new member reaches the settings dialog
    reg(DGTP_GRPSET, "set");
    push(1, 2213, kr_User("u9", 0, 4));
    EXPECT_TRUE(g.getUserRcd("u9"));
    EXPECT_EQ(log, QStringList{"set.usNewUser_ComIn u9"});

    // fund texts that are no non-negative number leave the fund as it was
    push(1, 2238, ser_Str("x"));
    push(1, 2238, ser_Str("-5"));
    EXPECT_EQ(g.group_mnycount, "5000");
    push(1, 2238, ser_Str("123456789012"));
    EXPECT_EQ(g.group_mnycount, "123456789012");
}

// A payout of 1000 to three members shows 333 to a receiver who is the own user; the payout
// goes to the fund history.
TEST_F(ClubRelays, PayoutNoticeShowsTheShare)
{
    joinClub();
    push(1, 2254, kr_Payout("1000", {"u2", "10001", "u3"}, "well done"));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.contains("333")) << env.asks[0].text.toStdString();
    EXPECT_TRUE(env.asks[0].text.contains("boss"));
    EXPECT_TRUE(env.asks[0].text.endsWith(" ( well done )"));
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->GpFnd_Mnger->dpmnylst.size(), 1u);

    env.asks.clear();
    push(1, 2254, kr_Payout("1000", {"u2"}, ""));
    push(1, 2254, kr_Payout("lots", {"10001"}, ""));
    EXPECT_TRUE(env.asks.isEmpty());
}

// Removal of the own user hides the club page and closes the three club dialogs; the other
// removed members are not reported to the settings dialog.
TEST_F(ClubRelays, OwnRemovalHidesTheClubPageAndClosesTheDialogs)
{
    joinClub();
    reg(DGTP_GRPSET, "set");
    reg(DGTP_GRPMNY, "mny");
    reg(DGTP_GRPCNT, "cnt");
    push(1, 2232, KQ(ser_Str("u3"), ser_Str("10001")));
    EXPECT_EQ(f->USER_INFO->ustp_grp, USTPGRP_NONE);
    EXPECT_TRUE(f->frame_hall->SBtn_HallUs_Grp->isHidden());
    EXPECT_EQ(log, (QStringList{"set.closed", "mny.closed", "cnt.closed"}));
    EXPECT_FALSE(f->club_Desk()->SelfGrp_Obj->getUserRcd("u3"));
}

// Another member's removal is reported; the own unit leader role taken away closes the settings
// dialog.
TEST_F(ClubRelays, MemberRemovalAndLeaderRoles)
{
    joinClub();
    reg(DGTP_GRPSET, "set");
    push(1, 2232, KQ(ser_Str("u3")));
    EXPECT_EQ(log, QStringList{"set.usUser_Delete u3"});
    log.clear();
    push(1, 2226, KQ(ser_Int(3), ser_Str("10001")));
    EXPECT_EQ(f->USER_INFO->ustp_grp, USTPGRP_BRCHMNG);
    EXPECT_EQ(log, (QStringList{"set.to_SetShow", "set.bch_BchAdminSet 3 u2 10001"}));
    log.clear();
    push(1, 2226, KQ(ser_Int(3), ser_Str("u2")));
    EXPECT_EQ(f->USER_INFO->ustp_grp, USTPGRP_MEMBER);
    EXPECT_EQ(log, QStringList{"set.closed"});
}

// Error replies: the operation's text through the settings dialog, which is re-enabled, or
// the main window's box; unit creation's code 13016 has its own text.
TEST_F(ClubRelays, ErrorRepliesShowTheOperation)
{
    push(1, 2205, KQ(ser_Int(1)));
    ASSERT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(env.asks[0].text.contains(tenroCtx().LANG_DIC->get_String("USGP_OPE_DelBch")));
    reg(DGTP_GRPSET, "set");
    push(1, 2202, KQ(ser_Int(13016)));
    const QString overflow = tenroCtx().LANG_DIC->get_String("ERR_QXCT_GPCTOVFW");
    EXPECT_EQ(log, (QStringList{"set.setEnabled_BchAddOrDel 1", QStringLiteral("set.NPMsg %1 20").arg(overflow)}));
    // leaving always uses the main window's box
    env.asks.clear();
    push(1, 2237, KQ(ser_Int(2)));
    EXPECT_EQ(env.asks.size(), 1);
    EXPECT_TRUE(peer.is_Connected());
}

// Each refused settings operation gives its own page of the open settings dialog back.
TEST_F(ClubRelays, ErrorRepliesReEnableTheirSettingsPage)
{
    struct Case
    {
        int head;
        const char *ope, *page;
    };
    const Case cases[] = {
        {2202, "USGP_OPE_CrtBch", "BchAddOrDel"},  {2205, "USGP_OPE_DelBch", "BchAddOrDel"},
        {2216, "USGP_OPE_MvUsToBh", "BchUserSet"}, {2219, "USGP_OPE_AsgDpMng", "DpMnySet"},
        {2222, "USGP_OPE_AsgDpMng", "DpMnySet"},   {2225, "USGP_OPE_BhMngAsg", "BchAdminSet"},
        {2228, "USGP_OPE_BhRenNM", "BchReNMSet"},  {2231, "USGP_OPE_TckOffUs", "UserSet"},
    };
    reg(DGTP_GRPSET, "set");
    for (const Case &c : cases) {
        log.clear();
        push(1, c.head, KQ(ser_Int(7)));
        const QString text = TTenroUtils::fill_Pmt(tenroCtx().LANG_DIC->get_String("USGP_ERR_OPENORESULT"), 1,
                                                   tenroCtx().LANG_DIC->get_String(c.ope));
        EXPECT_EQ(log, (QStringList{QStringLiteral("set.setEnabled_%1 1").arg(c.page),
                                    QStringLiteral("set.NPMsg %1 20").arg(text)}))
            << c.head;
    }
    EXPECT_TRUE(env.asks.isEmpty());
}

// A new application is kept and makes the club button flash while the club list dialog is not
// open; an invitation is only kept.
// A new login drops the last user's applications and invitations; his club's counts wait for
// the new login's club information, and members coming online meanwhile count for nothing.
TEST_F(ClubRelays, ANewLoginDropsTheLastUsersApplicationsAndWaitsForItsClub)
{
    joinClub();
    push(1, 2210, KQ(ser_Int(46), ser_Str("join us")));
    push(1, 2208, KQ(ser_Int(44), ser_Str("u8"), ser_Str("n8"), ser_Str("hello")));
    TKZUserGroup &g = *f->club_Desk()->SelfGrp_Obj;
    ASSERT_TRUE(g.is_RcGpInfo);
    ASSERT_GT(g.UsCount_All, 0);
    f->m_Connection.dotrs_LogFstOk(0);
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeApp->get_GpOpeIf_Count(), 0);
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeVte->get_GpOpeIf_Count(), 0);
    EXPECT_FALSE(g.is_RcGpInfo);
    EXPECT_EQ(g.UsCount_All, 0);
    EXPECT_EQ(g.UsCount_Cnt, 0);
    ASSERT_TRUE(f->frame_hall);
    hall_AddUser(f->frame_hall, 1, "u3", "nu3");
    EXPECT_EQ(g.UsCount_Cnt, 0);
    joinClub();
    EXPECT_TRUE(g.is_RcGpInfo);
    EXPECT_EQ(g.UsCount_All, 3);
}

TEST_F(ClubRelays, ApplicationFlashesAndInvitationIsOnlyKept)
{
    joinClub();
    push(1, 2210, KQ(ser_Int(46), ser_Str("join us")));
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeVte->get_GpOpeIf_Count(), 1);
    EXPECT_FALSE(f->m_Tools.club_Flashing());
    push(1, 2208, KQ(ser_Int(44), ser_Str("u8"), ser_Str("n8"), ser_Str("hello")));
    ASSERT_EQ(f->club_Desk()->GrpOpeLstMng_BeApp->get_GpOpeIf_Count(), 1);
    const KZUsGrp_AppOrVteInfo *a = f->club_Desk()->GrpOpeLstMng_BeApp->get_GroupOpeInfoList().first();
    EXPECT_EQ(a->qxapvt_gp_id, 44);
    EXPECT_EQ(a->qxapvt_ope_desc, "hello");
    EXPECT_TRUE(f->m_Tools.club_Flashing());

    // joining another club empties both pending lists
    push(1, 2212, KQ(ser_Int(46), ser_Str("Other"), ser_Str("0"), ser_Str("u5"), KQ(), KQ(kr_User("10001", 0, 4))));
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeApp->get_GpOpeIf_Count(), 0);
    EXPECT_EQ(f->club_Desk()->GrpOpeLstMng_BeVte->get_GpOpeIf_Count(), 0);
    EXPECT_EQ(f->USER_INFO->user_orgid, 46);
    EXPECT_EQ(f->club_Desk()->SelfGrp_Obj->group_name, "Other");
}
