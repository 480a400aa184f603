// The club desk's relays: the club and fund replies update the own club, the list of all clubs
// and the pending applications and invitations, and reach whichever club window is open. Relays
// for absent windows update only the models.
#include "CQXMClubDesk.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMToolBar.h"
#include "CQXMWalletDesk.h"

#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZGpFundMnger.h"
#include "CKZQXGroupListMng.h"
#include "CKZUserGroup.h"
#include "CKZWebMsgUtil.h"
#include "CQXMForm.h" // the dialog types only
#include "CTenroContext.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "CKZShellGrpFrameLinks.h"
#include "CKZShellGrpLinks.h"
#include "IKZGrpCntHost.h"
#include "IKZGrpWnds.h"
#include "CTenroLangKey.h"

#include <QPointer>
#include <QWidget>

// Turns the hall's user pointer into a plain yes or no. Without a hall no user counts as present,
// so the answer is false and not an error.
bool TKZShellGrpLinks::get_UserInfo_InAll(const QString &usid) const
{
    TFrameHall *h = m_Desk.session().hall();
    return h && h->get_UserInfo_InAll(usid);
}

bool TKZShellGrpLinks::get_UserInfo_InPS(const QString &usid) const
{
    TFrameHall *h = m_Desk.session().hall();
    return h && h->user_IsInPS(usid);
}

// Each use below defines one paged history request of TKZShellGrpLinks. It passes the club id and
// page index unchanged to the bean's method of the same name; while there is no bean, the request
// is dropped without notice to the caller.
#define TENRO_GRP_PAGE_REQ(Req)                                                                                        \
    void TKZShellGrpLinks::Req(int32_t grpid, int32_t pgidx)                                                           \
    {                                                                                                                  \
        if (TKZGnrlTrsBean *b = gnrlTrsBean())                                                                         \
            b->Req(grpid, pgidx);                                                                                      \
    }
TENRO_GRP_PAGE_REQ(dReq_GnGrp_MoreRcMnyRcd)
TENRO_GRP_PAGE_REQ(dReq_GnGrp_MoreWnCntRcd)
TENRO_GRP_PAGE_REQ(dReq_GnGrp_MoreBetRsRcd)
TENRO_GRP_PAGE_REQ(dReq_GnGrp_MoreCumstRcd)
TENRO_GRP_PAGE_REQ(dReq_GnGrp_MoreDpMnyRcd)
#undef TENRO_GRP_PAGE_REQ

namespace shellclubs_detail {

// Members and units without an id are no records of the club.
QList<KZUsGrp_GUser *> grp_ValidUsers(const QList<KZUsGrp_GUser *> &l)
{
    // The result holds the caller's own pointers in their original order, not copies, so it must
    // not outlive the records of the source list.
    QList<KZUsGrp_GUser *> out;
    for (KZUsGrp_GUser *u : l)
        if (u && !u->guser_id.isEmpty())
            out.append(u);
    return out;
}

} // namespace shellclubs_detail

using namespace shellclubs_detail;

TQXMClubDesk::TQXMClubDesk(TQXMSession &session, TQXMBoxes &boxes, TQXMChat &chat, TQXMModeration &mod,
                           TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings, TQXMRecords &records,
                           TQXMToolBar &tools, TQXMMailDesk *mail, TQXMWalletDesk *wallet)
    : m_Session(session), m_Boxes(boxes), m_Chat(chat), m_Mod(mod), m_Cnt(cnt), m_ClubCnt(clubCnt),
      m_Settings(settings), m_Records(records), m_Tools(tools), m_Mail(mail), m_Wallet(wallet)
{
    // The links come first because the club model is built with their raw pointer, given twice,
    // once for each of its two parameters. They must exist before SelfGrp_Obj and stay in place as
    // long as it uses them.
    m_GrpLinks = std::make_unique<TKZShellGrpLinks>(*this);
    SelfGrp_Obj = std::make_unique<TKZUserGroup>(m_GrpLinks.get(), m_GrpLinks.get());
    GrpInfo_LstMng = std::make_unique<TKZQXGroupListMng>();
    GrpOpeLstMng_BeApp = std::make_unique<TKZQXGroupOpeInfoList>();
    GrpOpeLstMng_BeVte = std::make_unique<TKZQXGroupOpeInfoList>();
    ini_GrpWnds();
    set_GrpClrIfIsRequired(false, true);
    // Registered last, so that a reply arriving through the relay finds the models and window
    // hooks already set up.
    gnrlTargets().grp_relay = this;
}

TQXMClubDesk::~TQXMClubDesk()
{
    // The slot is cleared only if it still points here. If another desk has registered itself in
    // the meantime, its entry stays and goes on receiving the club replies.
    TKZGnrlTargets &g = gnrlTargets();
    if (g.grp_relay == this)
        g.grp_relay = nullptr;
}

TTenroUserInfo *TQXMClubDesk::own_User() const
{
    return m_Session.own_User();
}

TFrameHall *TQXMClubDesk::hall() const
{
    return m_Session.hall();
}

// A cast of a null widget gives null, so a dialog that is not there and one of another kind look
// alike to callers. One null test is therefore enough before using the result; the same holds for
// the fund dialog and the club frame.
IKZGrpSetDlg *TQXMClubDesk::grp_SetDlg() const
{
    return dynamic_cast<IKZGrpSetDlg *>(grp_Dlg(DGTP_GRPSET));
}

IKZGrpMnyDlg *TQXMClubDesk::grp_MnyDlg() const
{
    return dynamic_cast<IKZGrpMnyDlg *>(grp_Dlg(DGTP_GRPMNY));
}

void TQXMClubDesk::grp_CloseDlg(int dgtp) const
{
    if (QWidget *w = grp_Dlg(dgtp))
        w->close();
}

// ---- club button and lookups ---------------------------------------------------------------

void TQXMClubDesk::doRBtn_Group()
{
    m_Tools.club_Flash(false);
    // The flag tells whether the server's list has arrived. The first click finds it false, locks
    // the button and sends the request; the reply then runs the three-argument
    // qxgrp_RecGpInfoList2, which sets the flag, frees the button and opens the dialog. Later
    // clicks go straight to the dialog.
    if (!Is_ReqGrpClrIf) {
        // The reply opens the dialog.
        set_GrpClrIfIsRequired(false, false);
        if (TKZGnrlTrsBean *b = m_Session.gnrl())
            b->dSnd_GnGrp_ApVtClrLst();
        return;
    }
    grp_OpenInfoDlg();
}

void TQXMClubDesk::ini_GrpListAtLogin(const QString &dscfile)
{
    // The server's list, once it came, is newer than any file.
    if (Is_ReqGrpClrIf)
        return;
    GrpInfo_LstMng->iniGps_WithIniFile(dscfile);
    // The login runs beside the loader: the hall may already list club members, drawn without
    // their logos.
    m_Session.redraw_ListPictures();
}

// Empties both pending lists before the club model starts over, so that applications and
// invitations of an earlier login do not carry over into this one.
void TQXMClubDesk::reset_LoginClub()
{
    clr_GrpOpeLists();
    SelfGrp_Obj->do_IniLoginInfo();
}

// The two values are independent and occur here in three pairs: false/true before the first click,
// false/false while the request is under way, true/true once the list is in. Locking the button in
// the middle state keeps a second click from sending the request again.
void TQXMClubDesk::set_GrpClrIfIsRequired(bool isreq, bool btnenb)
{
    Is_ReqGrpClrIf = isreq;
    m_Tools.club_Enable(btnenb);
}

void TQXMClubDesk::reset_GrpClrIfReq()
{
    // The club list is asked for afresh at this login's first click; a request left pending on
    // the old link never comes, so the button is free again.
    set_GrpClrIfIsRequired(false, true);
}

KZUsGrp_GrpInfo *TQXMClubDesk::get_OneGroupClrInfo(int32_t grpid) const
{
    return GrpInfo_LstMng ? GrpInfo_LstMng->get_GroupInfo(grpid) : nullptr;
}

KZUsGrp_GrpInfo *TQXMClubDesk::get_OneGroupClrInfo_ByName(const QString &grpname) const
{
    return GrpInfo_LstMng ? GrpInfo_LstMng->get_GroupInfoByName(grpname) : nullptr;
}

QList<KZUsGrp_GrpInfo *> TQXMClubDesk::get_GrpList_BySrName(const QString &grpname) const
{
    return GrpInfo_LstMng ? GrpInfo_LstMng->get_GrpList_BySrName(grpname) : QList<KZUsGrp_GrpInfo *>();
}

int32_t TQXMClubDesk::get_GroupLogoImgidx(int32_t grpid) const
{
    const KZUsGrp_GrpInfo *g = get_OneGroupClrInfo(grpid);
    if (!g)
        return -1;
    // The number of loaded logo pictures goes along as the bound for the index, and it is 0 while
    // no resources are loaded. An unknown club has already left with -1.
    return g->get_LogoImgIdx(m_Settings.res() ? int32_t(m_Settings.res()->ListBmp_UsGrpLogo.size()) : 0);
}

QString TQXMClubDesk::get_GroupName(int32_t grpid) const
{
    const KZUsGrp_GrpInfo *g = get_OneGroupClrInfo(grpid);
    return g ? g->qxgrp_name : QString();
}

// The user's club state is asked before the name is read, because grp_SelfOut leaves the model's
// name in place: after leaving, the name alone would still report the former club.
QString TQXMClubDesk::own_ClubName() const
{
    const TTenroUserInfo *me = own_User();
    return me && me->ustype_IsInQXGroup() ? SelfGrp_Obj->group_name : QString();
}

// The record belongs to the club model and is not a copy, so it should be looked up again after
// the member list changes rather than kept.
KZUsGrp_GUser *TQXMClubDesk::sgrp_OneUserGpInfo(bool isnick, const QString &usidornk) const
{
    if (!SelfGrp_Obj)
        return nullptr;
    return isnick ? SelfGrp_Obj->getUserRcdByUsNick(usidornk) : SelfGrp_Obj->getUserRcd(usidornk);
}

IKZGrpFrame *TQXMClubDesk::sgrp_getMainShowCtrl() const
{
    return dynamic_cast<IKZGrpFrame *>(Frame_UsGrp.data());
}

IGrpInfoDlgReset *TQXMClubDesk::getDlg_JUsGrpInfo()
{
    return dynamic_cast<IGrpInfoDlgReset *>(grp_Dlg(DGTP_JUSGRPINFO));
}

void TQXMClubDesk::clr_GrpOpeLists()
{
    GrpOpeLstMng_BeApp->clr_GroupOpeInfoList();
    GrpOpeLstMng_BeVte->clr_GroupOpeInfoList();
}

// ---- lists ---------------------------------------------------------------------------------

void TQXMClubDesk::qxgrp_RecGpInfoList2(const QList<KZUsGrp_GrpInfo *> &gplist)
{
    // Set before the empty test, so that an empty reply also counts as an answer: the button is
    // freed and the next click opens the dialog instead of asking again. An empty list then leaves
    // the clubs already held, such as those from the file, as they are.
    set_GrpClrIfIsRequired(true, true);
    if (gplist.isEmpty())
        return;
    GrpInfo_LstMng->clr_GroupList();
    for (const KZUsGrp_GrpInfo *g : gplist)
        GrpInfo_LstMng->add_GroupInfo(g);
    m_Session.redraw_ListPictures();
}

// Entries are added to what the list already holds; nothing is cleared first, unlike the club list
// above. An operation type other than application or invitation is ignored as a whole.
void TQXMClubDesk::qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist)
{
    if (gpoplist.isEmpty() || (opetype != GRPOPE_APP && opetype != GRPOPE_VTE))
        return;
    TKZQXGroupOpeInfoList &to = opetype == GRPOPE_APP ? *GrpOpeLstMng_BeApp : *GrpOpeLstMng_BeVte;
    for (const KZUsGrp_AppOrVteInfo *r : gpoplist) {
        if (!r)
            continue;
        // The received record is const and may carry another type, so a copy is stamped with the
        // type of the list it goes into. Null entries have been skipped by then.
        KZUsGrp_AppOrVteInfo copy = *r;
        copy.qxapvt_opetype = opetype;
        to.add_GroupOpeInfo(&copy);
    }
}

void TQXMClubDesk::qxgrp_RecGpInfoList2(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                                        const QList<KZUsGrp_GrpInfo *> &gplist)
{
    // The club list goes first, then the applications or invitations, and the dialog opens last,
    // when both models are filled. Either list may be empty without stopping the dialog, since the
    // early returns are inside the two calls.
    qxgrp_RecGpInfoList2(gplist);
    qxgrp_RecGpInfoList2(opetype, gpoplist);
    grp_OpenInfoDlg();
}

void TQXMClubDesk::qxgrp_Rec_NewAppInfo(const QString &usid, const QString &usnick, const QString &appnote)
{
    KZUsGrp_AppOrVteInfo rec;
    rec.qxapvt_gp_id = own_User() ? own_User()->user_orgid : 0;
    rec.qxapvt_user_id = usid;
    rec.qxapvt_user_nick = usnick;
    rec.qxapvt_opetype = GRPOPE_APP;
    rec.qxapvt_opedate = TTenroUtils::get_NowDatetimeString();
    rec.qxapvt_ope_desc = appnote;
    GrpOpeLstMng_BeApp->add_GroupOpeInfo(&rec);
    // Read back by key because rec is a local that ends with this method. The dialog must be given
    // the record the list keeps, and nothing is announced if the list holds none under that key.
    const KZUsGrp_AppOrVteInfo *kept = GrpOpeLstMng_BeApp->get_GroupOpeInfo(rec.get_InfoKey());
    if (!kept)
        return;
    // The button flashes unless the player can already see the entry. With a visible dialog the
    // entry is only added there; with a hidden one it is added and the button flashes; with no
    // dialog only the button flashes. The flashing ends at the next click in doRBtn_Group.
    QWidget *dlg = grp_Dlg(DGTP_JUSGRPINFO);
    if (auto *info = dynamic_cast<IKZGrpInfoDlg *>(dlg)) {
        info->add_OneNewAppInfo(kept);
        if (!dlg->isVisible())
            m_Tools.club_Flash(true);
    } else {
        m_Tools.club_Flash(true);
    }
}

void TQXMClubDesk::qxgrp_Rec_NewVteInfo(int grpid, const QString &vtnte)
{
    // Users of these two types get no invitation recorded. For the others it only enters the list,
    // to be seen when the club dialog is opened; the button does not flash as it does for a new
    // application.
    if (own_User() && (own_User()->ustype_IsNormMng() || own_User()->ustype_IsQXCntMng()))
        return;
    KZUsGrp_AppOrVteInfo rec;
    rec.qxapvt_gp_id = grpid;
    rec.qxapvt_user_id = own_User() ? own_User()->user_id : QString();
    rec.qxapvt_opetype = GRPOPE_VTE;
    rec.qxapvt_opedate = TTenroUtils::get_NowDatetimeString();
    rec.qxapvt_ope_desc = vtnte;
    GrpOpeLstMng_BeVte->add_GroupOpeInfo(&rec);
}

// ---- own club ------------------------------------------------------------------------------

void TQXMClubDesk::sgrp_RecGpSfInfo(int gid, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                                    const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist)
{
    // The model is built here; the club frame, when there is one, binds its tree to it.
    const QList<KZUsGrp_GUser *> users = grp_ValidUsers(guslist);
    // The own club's information names the club: requests that carry the own club id use it.
    if (own_User() && gid > 0)
        own_User()->user_orgid = gid;
    // Another club's fund histories are none of this one's.
    if (gid != SelfGrp_Obj->group_id)
        SelfGrp_Obj->ini_AllInfo();
    QString caption;
    // The null first argument stands for the tree, which the frame binds later. The reply carries
    // no club level, so the model's present one is handed back to it; after a change of club that
    // is the value ini_AllInfo left.
    SelfGrp_Obj->IniKZGroup(nullptr, caption, &users, &gutlist, SelfGrp_Obj->group_level, gname, gid);
    SelfGrp_Obj->group_mnycount = gpfndcnt;
    SelfGrp_Obj->group_mnyopeusid = gpfndmnger;
    // and the own member record the own club role.
    if (const KZUsGrp_GUser *own = own_User() ? SelfGrp_Obj->getUserRcd(own_User()->user_id) : nullptr)
        if (own->guser_type >= USTPGRP_MEMBER && own->guser_type <= USTPGRP_CRT)
            own_User()->ustp_grp = own->guser_type;
    if (hall()) {
        // Painting is held back while the page and its settings button change, so the hall redraws
        // once with both in place. The updates must be turned on again on every path out of this
        // block.
        hall()->setUpdatesEnabled(false);
        hall()->set_GpPageVisible(true);
        hall()->doGrpSet_IsVisible(true);
        hall()->setUpdatesEnabled(true);
    }
    // The frame comes last because it reads a model that must be complete by now. It gets the
    // filtered users, so the tree has no rows for records without an id.
    if (IKZGrpFrame *fr = sgrp_getMainShowCtrl())
        fr->qxgrp_RecGpSfInfo(gid, gname, gpfndcnt, gpfndmnger, gutlist, users);
}

// The reply for the player's own admission to a club. The plain member role is set first as a
// default; sgrp_RecGpSfInfo may then replace it with the role found in the own member record, so
// the order must stay. At the end the hall switches to the club page.
void TQXMClubDesk::sgrp_RecNewTkPtInGroup(int gid, const QString &gname, const QString &gpfndcnt,
                                          const QString &gpfndmnger, const QList<KZUsGrp_GUnit *> &gutlist,
                                          const QList<KZUsGrp_GUser *> &guslist)
{
    if (own_User()) {
        own_User()->user_orgid = gid;
        own_User()->ustp_grp = USTPGRP_MEMBER;
    }
    sgrp_RecGpSfInfo(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
    if (hall())
        hall()->reSet_TabBtnDown_Us(3);
}

// ---- members and units ---------------------------------------------------------------------

void TQXMClubDesk::grp_FundMngRefresh()
{
    // The dialog's member list is refilled only for the player who manages the fund. Others are
    // turned away here, so callers can use this after any member change without checking the role.
    if (!own_User() || SelfGrp_Obj->group_mnyopeusid != own_User()->user_id)
        return;
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->ini_GrpUserListData();
}

void TQXMClubDesk::grp_TitleRefresh()
{
    if (IKZGrpFrame *fr = sgrp_getMainShowCtrl())
        fr->reUpdate_GrpTitleDscShow();
}

// Ends the player's membership on screen: the role is cleared, the club page hidden and the three
// dialogs for members closed. The club list dialog stays open, and the club model keeps its
// contents until sgrp_RecGpSfInfo brings a club with another id.
void TQXMClubDesk::grp_SelfOut()
{
    if (own_User())
        own_User()->ustp_grp = USTPGRP_NONE;
    if (hall())
        hall()->set_GpPageVisible(false);
    grp_CloseDlg(DGTP_GRPSET);
    grp_CloseDlg(DGTP_GRPMNY);
    grp_CloseDlg(DGTP_GRPCNT);
}

void TQXMClubDesk::sgrp_RecNewPeopleCmIn(const KZUsGrp_GUser *newpp)
{
    if (!newpp || newpp->guser_id.isEmpty())
        return;
    // The caption and the settings dialog change only when the model took the member in. The fund
    // dialog's list is refreshed either way.
    if (SelfGrp_Obj->AddOneUser(newpp)) {
        grp_TitleRefresh();
        if (IKZGrpSetDlg *s = grp_SetDlg())
            s->usNewUser_ComIn(newpp->guser_id);
    }
    grp_FundMngRefresh();
}

void TQXMClubDesk::sgrp_RecCrtNewBranch(const KZUsGrp_GUnit *newbch)
{
    if (!newbch || !SelfGrp_Obj->AddOneUnit(newbch))
        return;
    // The dialog receives the model's own record, looked up by id, since the relay's record need
    // not live beyond this call.
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->bch_AddOne(SelfGrp_Obj->getUnitRcd(newbch->gunit_id));
}

void TQXMClubDesk::sgrp_RecDelBranch(int bchid)
{
    const KZUsGrp_GUnit *unit = bchid == GUNIT_DEFAULT ? nullptr : SelfGrp_Obj->getUnitRcd(bchid);
    if (!unit)
        return;
    // Worked out before the deletion, because the unit pointer must not be used once DelOneUnit
    // has run. A unit without a leader has an empty id, which must not match an empty own id.
    const bool ownLed = own_User() && !unit->gunit_mngusid.isEmpty() && unit->gunit_mngusid == own_User()->user_id;
    IKZGrpSetDlg *s = grp_SetDlg();
    // The dialog is told twice: first while the unit can still be looked up in the model, then
    // again after it is gone. Swapping these steps would leave bch_DelOne without the unit's
    // record.
    if (s)
        s->bch_DelOne(bchid);
    SelfGrp_Obj->DelOneUnit(bchid);
    if (s)
        s->bch_DelOne_Ok();
    if (ownLed) {
        own_User()->ustype_gpset_BranchMng(false);
        grp_CloseDlg(DGTP_GRPSET);
    }
}

void TQXMClubDesk::sgrp_RecRenBranchName(int bchid, const QString &newname)
{
    SelfGrp_Obj->RenameUnitNm(bchid, newname);
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->bch_BchReName(bchid, newname);
}

void TQXMClubDesk::sgrp_RecMvUserToBranch(const QStringList &usidlist, int srcbchid, int dstbchid)
{
    if (usidlist.isEmpty())
        return;
    // The model moves each member by id to the target unit and does not need the source; srcbchid
    // serves the dialog only.
    for (const QString &id : usidlist)
        SelfGrp_Obj->MoveUserToUnit(id, dstbchid);
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->bch_BchUsMoveToOther(usidlist, srcbchid, dstbchid);
    grp_FundMngRefresh();
}

void TQXMClubDesk::sgrp_RecAsDpMng(const QStringList &usidlist)
{
    SelfGrp_Obj->usTypeSet_DpMng(&usidlist, true);
    IKZGrpSetDlg *s = grp_SetDlg();
    // The club's creator gets the manager list of the fund dialog refilled. Any other manager with
    // the settings dialog open has it set up anew first, before the deputies' rows are changed
    // below.
    if (own_User() && own_User()->ustype_IsQXGroupCrt()) {
        if (IKZGrpMnyDlg *m = grp_MnyDlg())
            m->ini_GrpMngUsListData();
    } else if (own_User() && own_User()->ustype_IsQXGroupMng() && s) {
        s->to_SetShow();
    }
    if (s)
        s->usTypeSet_DpMng(usidlist, true);
}

void TQXMClubDesk::sgrp_RecRvkDpMng(const QStringList &usidlist)
{
    SelfGrp_Obj->usTypeSet_DpMng(&usidlist, false);
    IKZGrpSetDlg *s = grp_SetDlg();
    if (!s)
        return;
    // A player left without any managing role loses the settings dialog. One who still manages
    // something keeps it and only sees the rows change.
    if (own_User() && own_User()->ustype_IsQXGroupAndNotMng())
        grp_CloseDlg(DGTP_GRPSET);
    else
        s->usTypeSet_DpMng(usidlist, false);
}

void TQXMClubDesk::sgrp_RecAsOrRvkBchMng(int bchid, const QString &usid)
{
    const QString ownid = own_User() ? own_User()->user_id : QString();
    const KZUsGrp_GUser *own = SelfGrp_Obj->getUserRcd(ownid);
    if (!own)
        return;
    // The own leadership is compared before and after the change. If the player led unit 3 and the
    // relay names someone else for it, the values are true and false: the right is taken away, the
    // dialog closed and the method left. If the relay concerns another unit, both are equal and
    // only the dialog's row is updated.
    const bool wasLeader = own->usType_IsBhMng();
    KZUsGrp_GUnit *unit = SelfGrp_Obj->getUnitRcd(bchid);
    if (!unit)
        return;
    // Copied now because bhAdmin_set replaces the leader in this very record, and the dialog needs
    // the former one as well as the new one.
    const QString prev = unit->gunit_mngusid;
    SelfGrp_Obj->bhAdmin_set(bchid, usid);
    own = SelfGrp_Obj->getUserRcd(ownid);
    const bool isLeader = own && own->usType_IsBhMng();
    if (wasLeader != isLeader) {
        if (!isLeader) {
            own_User()->ustype_gpset_BranchMng(false);
            grp_CloseDlg(DGTP_GRPSET);
            return;
        }
        own_User()->ustype_gpset_BranchMng(true);
        if (IKZGrpSetDlg *s = grp_SetDlg())
            s->to_SetShow();
    }
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->bch_BchAdminSet(bchid, prev, usid);
}

void TQXMClubDesk::sgrp_RecTickOffUser(const QStringList &usidlist)
{
    if (usidlist.isEmpty())
        return;
    SelfGrp_Obj->DelUsList(&usidlist);
    // If the player is among those removed, the membership ends and the remaining refreshes are
    // skipped, as their windows have just been closed or hidden.
    if (own_User() && usidlist.contains(own_User()->user_id)) {
        grp_SelfOut();
        return;
    }
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->usUser_Delete(usidlist);
    grp_TitleRefresh();
    grp_FundMngRefresh();
}

void TQXMClubDesk::sgrp_RecUserIntLeaveGroup(const QString &usid)
{
    // Here the dialog goes before the model, while the leaving member's record can still be looked
    // up.
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->usNewUser_DoDel(usid);
    SelfGrp_Obj->DelOneUser(usid);
    if (own_User() && usid == own_User()->user_id) {
        grp_SelfOut();
        return;
    }
    grp_FundMngRefresh();
    grp_TitleRefresh();
}

void TQXMClubDesk::sgrp_GpUsInCome(const QString &usid)
{
    SelfGrp_Obj->InCome_GrpUser(usid);
    grp_TitleRefresh();
}

void TQXMClubDesk::sgrp_GpUsOutLeave(const QString &usid)
{
    SelfGrp_Obj->OutLeave_GrpUser(usid);
    grp_TitleRefresh();
}

void TQXMClubDesk::sgrp_RecGpMailRst(int retcode, int csmcount)
{
    if (IKZGrpSetDlg *s = grp_SetDlg())
        s->dNtRec_GpMailRst(retcode, csmcount);
}

void TQXMClubDesk::sgrp_UsIfStsChg(const TTenroUserInfo &usif)
{
    if (!SelfGrp_Obj)
        return;
    KZUsGrp_GUser *m = SelfGrp_Obj->getUserRcd(usif.user_id);
    if (!m)
        return;
    // Reached only for members of the own club; scores of other users are dropped above. The flag
    // marks the three scores as filled in.
    m->guser_scoreIni = true;
    m->guser_scoreGO = usif.usScore_GO;
    m->guser_scoreCC = usif.usScore_CC;
    m->guser_scoreIC = usif.usScore_IC;
}

void TQXMClubDesk::sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    if (!SelfGrp_Obj)
        return;
    // A copy is needed because the incoming message is const and its nickname is filled in here:
    // from the own user, else from the hall's users, else empty. The finished copy is stored
    // before it is shown, so the history and the frame carry the same name.
    TKZHanvoSmcDgm dgm(&dgminfo);
    if (own_User() && dgm.sdgm_usid == own_User()->user_id) {
        dgm.sdgm_usnick = own_User()->user_nickname;
    } else {
        const TTenroUserInfo *u = hall() ? hall()->get_UserInfo_InAll(dgm.sdgm_usid) : nullptr;
        dgm.sdgm_usnick = u ? u->user_nickname : QString();
    }
    SelfGrp_Obj->List_ShowDgm.add_SmcDgm(&dgm);
    if (IKZGrpFrame *fr = sgrp_getMainShowCtrl())
        fr->show_ScmInfoToWeb(dgm);
}

// ---- errors --------------------------------------------------------------------------------

void TQXMClubDesk::grp_ShowErr(const char *opekey, void (IKZGrpSetDlg::*enable)(bool), int errcode)
{
    QString text = TTenroUtils::fill_Pmt(tenroText("USGP_ERR_OPENORESULT"), 1, tenroText(opekey));
    // The error number changes the text in this one case only; all other failures share the
    // general sentence with the operation's caption in slot 1.
    if (QLatin1String(opekey) == QLatin1String("USGP_OPE_CrtBch") && errcode == 13016)
        text = tenroText("ERR_QXCT_GPCTOVFW");
    // With a setter and an open settings dialog, the controls locked for the request are freed
    // again and the text appears in the dialog. Otherwise it goes to a message box, as it does for
    // leaving the club, which passes no setter.
    IKZGrpSetDlg *s = enable ? grp_SetDlg() : nullptr;
    if (s) {
        (s->*enable)(true);
        s->Show_NPMsgDlg(text, 20);
    } else {
        m_Boxes.show_Msg(text);
    }
}

void TQXMClubDesk::sgrp_RecErrCrtBch(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_CrtBch"), &IKZGrpSetDlg::setEnabled_BchAddOrDel, e);
}
void TQXMClubDesk::sgrp_RecErrDelBch(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_DelBch"), &IKZGrpSetDlg::setEnabled_BchAddOrDel, e);
}
void TQXMClubDesk::sgrp_RecErrMvUsToBh(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_MvUsToBh"), &IKZGrpSetDlg::setEnabled_BchUserSet, e);
}
void TQXMClubDesk::sgrp_RecErrAsgDpMng(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_AsgDpMng"), &IKZGrpSetDlg::setEnabled_DpMnySet, e);
}
void TQXMClubDesk::sgrp_RecErrDelDpMng(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_AsgDpMng"), &IKZGrpSetDlg::setEnabled_DpMnySet, e);
}
void TQXMClubDesk::sgrp_RecErrBhMngAsg(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_BhMngAsg"), &IKZGrpSetDlg::setEnabled_BchAdminSet, e);
}
void TQXMClubDesk::sgrp_RecErrBhRenNM(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_BhRenNM"), &IKZGrpSetDlg::setEnabled_BchReNMSet, e);
}
void TQXMClubDesk::sgrp_RecErrTckOffUs(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_TckOffUs"), &IKZGrpSetDlg::setEnabled_UserSet, e);
}
void TQXMClubDesk::sgrp_RecErrSelfLeave(int e)
{
    grp_ShowErr(LANG_KEY("USGP_OPE_SelfLeave"), nullptr, e);
}

// ---- fund and money ------------------------------------------------------------------------

void TQXMClubDesk::sgrp_RecGpFndChg(const QString &nowfdct)
{
    if (!SelfGrp_Obj)
        return;
    int64_t v = 0;
    // An unreadable or negative amount leaves the old balance standing, while 0 is accepted. The
    // text is stored as received; the number serves only for this test.
    if (!TKZGpFundMnger::get_MnyVal(nowfdct, v) || v < 0)
        return;
    SelfGrp_Obj->group_mnycount = nowfdct;
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->set_GrpMnyCunt(nowfdct);
}

void TQXMClubDesk::sgrp_RecUsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, const QString &cmsnct,
                                        int grpid, int opemark)
{
    // An unreadable balance is treated as 0, which the tests below take as "no new balance": the
    // fund's amount then stays as it was.
    int64_t v = 0;
    if (!TKZGpFundMnger::get_MnyVal(nowfdct, v))
        v = 0;
    // A gift may go to a club that is not the player's own, so the own balance follows only when
    // the ids match.
    if (own_User() && own_User()->user_orgid == grpid && v > 0)
        sgrp_RecGpFndChg(nowfdct);
    // The mark tells where the gift was made: 1 goes to the fund history and dialog, 2 to the
    // wallet. Any other value has at most changed the balance above.
    if (opemark == 1) {
        if (sdmobj)
            SelfGrp_Obj->GpFnd_Mnger->addOne_RcMnyRcd(sdmobj, true);
        if (IKZGrpMnyDlg *m = grp_MnyDlg(); m && v > 0)
            m->dRec_SdMnyToGrp(sdmobj, nowfdct);
    } else if (opemark == 2) {
        if (m_Wallet)
            m_Wallet->grp_SdMnyOk(sdmobj, nowfdct, opemark, grpid, cmsnct);
    }
}

void TQXMClubDesk::sgrp_RecErrUsSdMnyToGrp(int errint)
{
    // The error reply carries no mark of its origin, so both the fund dialog and the wallet are
    // told.
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_SdMnyToGrp_Err(errint);
    if (m_Wallet)
        m_Wallet->grp_SdMnyErr(errint);
}

void TQXMClubDesk::grp_PayoutNotice(const TKZQXGroupDspMnyObj *sobj, const QString &grpname)
{
    if (!sobj || !own_User() || sobj->dpmny_uslst.isEmpty())
        return;
    if (!sobj->dpmny_uslst.contains(own_User()->user_id))
        return;
    int64_t total = 0;
    if (!TKZGpFundMnger::get_MnyVal(sobj->dpmny_count, total))
        return;
    // The amount is the total for all receivers, divided in whole numbers with the remainder
    // dropped: 1000 among 3 users shows 333 for each. The empty-list test above also keeps this
    // from dividing by zero.
    const int64_t share = total / sobj->dpmny_uslst.size();
    QString text = tenroText("USGP_MSG_SEFGETBM");
    text = TTenroUtils::fill_Pmt(text, 1, QString());
    text = TTenroUtils::fill_Pmt(text, 2, sobj->dpmny_opuser);
    text = TTenroUtils::fill_Pmt(text, 3, grpname);
    text = TTenroUtils::fill_Pmt(text, 4, TTenroUtils::to_splitMoneyStr(share));
    if (!sobj->dpmny_note.isEmpty())
        text += QStringLiteral(" ( ") + sobj->dpmny_note + QStringLiteral(" )");
    m_Boxes.show_Msg(text);
}

void TQXMClubDesk::sgrp_RecDspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj)
{
    if (!sobj)
        return;
    SelfGrp_Obj->GpFnd_Mnger->addOne_DpMnyRcd(sobj, true);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_DspMnyOpeOK(sobj);
    grp_PayoutNotice(sobj, SelfGrp_Obj->group_name);
}

void TQXMClubDesk::sgrp_RecErrDspMnyOpe(int errint)
{
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_DspMnyOpeResult(false, errint);
}

void TQXMClubDesk::sgrp_RecDspMnyToOthUs_OK(int grpid, const TKZQXGroupDspMnyObj *sobj)
{
    if (!sobj)
        return;
    // Only the player who made the payment, recognised by nickname, has the result shown in the
    // fund dialog. The notice below is separate and reaches a receiver of any club, which is why
    // the paying club's name is looked up by id and not taken from the own club.
    if (own_User() && own_User()->user_nickname == sobj->dpmny_opuser)
        if (IKZGrpMnyDlg *m = grp_MnyDlg())
            m->dRec_DspMnyToOthUs_OK(sobj);
    grp_PayoutNotice(sobj, get_GroupName(grpid));
}

void TQXMClubDesk::sgrp_RecDspMnyToOthUs_ERR(int retval)
{
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_DspMnyToOthUs_ERR(retval);
}

void TQXMClubDesk::sgrp_RecVdMnyOpeUser(const QString &usid)
{
    SelfGrp_Obj->group_mnyopeusid = usid;
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_VdMnyOpeUser(usid);
    // The chat line needs the member's name, so it is left out when the new fund manager is not in
    // the member list. The model and the dialog have been updated all the same.
    if (const KZUsGrp_GUser *u = SelfGrp_Obj->getUserRcd(usid))
        m_Chat.pane_Msg(TKZWebMsgUtil::getGrpHtmlStr_RkMnyMnger(usid, u->guser_name));
}

void TQXMClubDesk::sgrp_RecErrVdMnyOpeUser(int errint)
{
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_VdMnyOpeUser_Err(errint);
}

// This and the four history relays after it work alike: the records go to the fund manager object
// of the club model first, then to the fund dialog if there is one. The pages are asked for
// through the requests of TKZShellGrpLinks.
void TQXMClubDesk::sgrp_RecHisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &l)
{
    SelfGrp_Obj->GpFnd_Mnger->dRec_HisRcMnyRcd(&l);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_HisRcMnyRcd(l);
}

void TQXMClubDesk::sgrp_RecHisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &l)
{
    SelfGrp_Obj->GpFnd_Mnger->dRec_HisWnCntRcd(&l);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_HisWnCntRcd(l);
}

void TQXMClubDesk::sgrp_RecHisBetRsRcd(const QList<TKZQXGroupBetObj *> &l)
{
    SelfGrp_Obj->GpFnd_Mnger->dRec_HisBetRsRcd(&l);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_HisBetRsRcd(l);
}

void TQXMClubDesk::sgrp_RecHisCumstRcd(const QList<TKZQXGroupCstmObj *> &l)
{
    SelfGrp_Obj->GpFnd_Mnger->dRec_HisCumstRcd(&l);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_HisCumstRcd(l);
}

void TQXMClubDesk::sgrp_RecHisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &l)
{
    SelfGrp_Obj->GpFnd_Mnger->dRec_HisDpMnyRcd(&l);
    if (IKZGrpMnyDlg *m = grp_MnyDlg())
        m->dRec_HisDpMnyRcd(l);
}

// ---- the club list dialog -------------------------------------------------------------------

void TQXMClubDesk::grp_OpenInfoDlg()
{
    // Reached from the club button once the list is in, and from the list reply itself. Both ways
    // use the same dialog number, under which the other methods here find the dialog again.
    m_Boxes.open_RegDlg(DGTP_JUSGRPINFO, m_GrpInfoDlgMaker);
}
