/*
 * Turns club actions into numbered transactions and hands incoming club events to the relay that
 * is set at that moment. On the way out, a request method converts its arguments to text and
 * passes them in a fixed order to cb_Send; the parameters carry no names, so their position is
 * what the receiver has to go by. On the way in, a reply method fetches the relay through cb_Relay
 * and passes the event on. No state is kept here: the relay and the user's own record are looked
 * up on each call, and an event that finds no relay is dropped silently.
 */
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "IGrpRelays.h"

#include "CKZUserGroup.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

// Club and club fund requests and replies of the general transaction handler. Replies go to
// the main window's club relays with their values unchanged.

namespace tenro_clubbean {

// Plain decimal text: 12 goes out as "12" and -1 as "-1". No range is checked, so a caller's
// placeholder value reaches the wire as it is.
QString cb_Num(int v)
{
    return QString::number(v);
}

// The shared helper picks the text for true and false. Flags must pass through it rather than be
// spelled by hand, or they could differ from the form used elsewhere.
QString cb_Flag(bool b)
{
    return TTENRONETUtils::crt_SERBooleanStrPmt(b);
}

// Every request in this file leaves through here. It returns nothing, so a caller cannot learn
// from it whether the transaction went out.
void cb_Send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

// May return null, which is why each reply tests the result. It is fetched anew for each reply
// instead of being cached, so a relay that is set or cleared between two replies takes effect at
// once.
IGrpRelay *cb_Relay()
{
    return gnrlTargets().grp_relay;
}

int cb_OwnClubId()
{
    // USER_INFO can be null; the club id is then 0, and a request built from it carries "0".
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_orgid : 0;
}

} // namespace tenro_clubbean

using namespace tenro_clubbean;

// ---- requests ------------------------------------------------------------------------------

void TKZGnrlTrsBean::dSnd_GnGrp_ApVtClrLst()
{
    cb_Send(2600, {gnrl_OwnUserId()});
}

void TKZGnrlTrsBean::dSnd_GnGrp_CrtNewBranch(const QString &bchname, int bchestp, int blevel)
{
    cb_Send(2601, {bchname, cb_Num(bchestp), cb_Num(blevel)});
}

void TKZGnrlTrsBean::dSnd_GnGrp_DelBranch(int bchid)
{
    cb_Send(2602, {cb_Num(bchid)});
}

void TKZGnrlTrsBean::dSnd_GnGrp_ToAppTkPIn(int gpid, const QString &usid, const QString &usnick, const QString &appnote)
{
    cb_Send(2603, {cb_Num(gpid), usid, usnick, appnote});
}

void TKZGnrlTrsBean::dSnd_GnGrp_ToVteUsIn(int iptp, const QString &usidornick, const QString &vtnote)
{
    cb_Send(2604, {cb_Num(iptp), usidornick, vtnote});
}

// The answering user is always the own user, read here and not supplied by the caller. Agreeing
// for club 12 sends "12", the own id and the flag text, in that order.
void TKZGnrlTrsBean::dSnd_GnGrp_ToOpeTPInGrp(int grpid, bool isagree)
{
    cb_Send(2605, {cb_Num(grpid), gnrl_OwnUserId(), cb_Flag(isagree)});
}

// Works the other way round from dSnd_GnGrp_ToOpeTPInGrp: the user id comes from the caller, and
// the club is the user's own, read at the moment of sending.
void TKZGnrlTrsBean::dSnd_GnGrp_ToOpeRecOrJctApp(const QString &usid, bool isagree)
{
    cb_Send(2606, {cb_Num(cb_OwnClubId()), usid, cb_Flag(isagree)});
}

void TKZGnrlTrsBean::dSnd_GnGrp_MvUserToBranch(int srcbchid, int dstbchid, const QStringList &usidlist)
{
    // Without users there is nothing to move, so no transaction is sent and the caller gets no
    // notice of it.
    if (usidlist.isEmpty())
        return;
    // The list comes last because its length varies. Moving u1 and u2 from branch 3 to branch 5
    // sends "3", "5", "u1", "u2", so the users start at the third parameter. The QStringList type
    // is spelled out because a bare braced list cannot be an operand of +.
    cb_Send(2607, QStringList{cb_Num(srcbchid), cb_Num(dstbchid)} + usidlist);
}

void TKZGnrlTrsBean::dSnd_GnGrp_AsDpMng(const QStringList &usidlist)
{
    // The ids are the whole parameter list, with no club id or count before them. An empty list
    // would give a transaction without parameters, so it is not sent.
    if (!usidlist.isEmpty())
        cb_Send(2608, usidlist);
}

void TKZGnrlTrsBean::dSnd_GnGrp_RvkDpMng(const QStringList &usidlist)
{
    if (!usidlist.isEmpty())
        cb_Send(2609, usidlist);
}

void TKZGnrlTrsBean::dSnd_GnGrp_AsOrRvkBchMng(int bchid, const QString &usid)
{
    cb_Send(2610, {cb_Num(bchid), usid});
}

void TKZGnrlTrsBean::dSnd_GnGrp_RenBchName(int bchid, const QString &newname)
{
    cb_Send(2611, {cb_Num(bchid), newname});
}

void TKZGnrlTrsBean::dSnd_GnGrp_TickOffUser(const QStringList &usidlist)
{
    if (!usidlist.isEmpty())
        cb_Send(2612, usidlist);
}

void TKZGnrlTrsBean::dSnd_GnGrp_UserLeave()
{
    cb_Send(2613, {gnrl_OwnUserId()});
}

// The amount mycount is passed as the caller's text, without being parsed or checked here, while
// the three int arguments are turned into decimal text.
void TKZGnrlTrsBean::dReq_GnGrp_SdMnyToGroup(int mnytp, const QString &mycount, const QString &mynote, int grpid,
                                             int opemark)
{
    cb_Send(2615, {cb_Num(mnytp), mycount, mynote, cb_Num(grpid), cb_Num(opemark)});
}

// This and the four paging requests after it share one shape, club id then page index, and differ
// only in the transaction number. The page index is not checked here.
void TKZGnrlTrsBean::dReq_GnGrp_MoreRcMnyRcd(int groupid, int pgidx)
{
    cb_Send(2616, {cb_Num(groupid), cb_Num(pgidx)});
}

void TKZGnrlTrsBean::dReq_GnGrp_MoreWnCntRcd(int groupid, int pgidx)
{
    cb_Send(2617, {cb_Num(groupid), cb_Num(pgidx)});
}

void TKZGnrlTrsBean::dReq_GnGrp_MoreBetRsRcd(int groupid, int pgidx)
{
    cb_Send(2618, {cb_Num(groupid), cb_Num(pgidx)});
}

void TKZGnrlTrsBean::dReq_GnGrp_MoreCumstRcd(int groupid, int pgidx)
{
    cb_Send(2619, {cb_Num(groupid), cb_Num(pgidx)});
}

void TKZGnrlTrsBean::dReq_GnGrp_MoreDpMnyRcd(int groupid, int pgidx)
{
    cb_Send(2620, {cb_Num(groupid), cb_Num(pgidx)});
}

// Amount and note take the first two places and the user ids follow, so for two users the
// transaction has four parameters.
void TKZGnrlTrsBean::dReq_GnGrp_DspMnyToUser(const QString &mycount, const QString &mynote, const QStringList &uslist)
{
    cb_Send(2621, QStringList{mycount, mynote} + uslist);
}

void TKZGnrlTrsBean::dReq_GnGrp_VdMnyOpeUser(const QString &usid)
{
    cb_Send(2622, {usid});
}

void TKZGnrlTrsBean::dSnd_GnGrp_DspMnyOthUs(bool isusid, const QString &touser, int howcnt, const QString &dpnote)
{
    cb_Send(2263, {cb_Flag(isusid), touser, cb_Num(howcnt), dpnote});
}

// ---- replies -------------------------------------------------------------------------------

void TKZGnrlTrsBean::dRec_GnGrp_SfInfo(int gid, const QString &gname, const QString &gpfndcnt,
                                       const QString &gpfndmnger, const QList<KZUsGrp_GUnit *> &gutlist,
                                       const QList<KZUsGrp_GUser *> &guslist)
{
    // The lists hold raw pointers and are handed on by reference. Nothing is copied or deleted
    // here, so this step leaves their ownership as it was.
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecGpSfInfo(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
}

// Unlike dRec_GnGrp_SfInfo, this one first empties what is left of earlier invitations and
// applications, and then delivers the club data through a different relay method.
void TKZGnrlTrsBean::dRec_GnGrp_NewSfInfo(int gid, const QString &gname, const QString &gpfndcnt,
                                          const QString &gpfndmnger, const QList<KZUsGrp_GUnit *> &gutlist,
                                          const QList<KZUsGrp_GUser *> &guslist)
{
    IGrpRelay *r = cb_Relay();
    if (!r)
        return;
    // The dialog may not exist. Only its own reset is skipped then; the relay's lists are still
    // cleared and the club data still delivered.
    if (IGrpInfoDlgReset *dlg = r->getDlg_JUsGrpInfo()) {
        dlg->set_UserOpeTypeShow(0);
        dlg->clrAll_BeVteLstItem();
        dlg->clrAll_BeAppLstItem();
    }
    // Clearing comes before the delivery below, so it cannot remove anything the relay adds when
    // it takes in the new club.
    r->clr_GrpOpeLists();
    r->sgrp_RecNewTkPtInGroup(gid, gname, gpfndcnt, gpfndmnger, gutlist, guslist);
}

void TKZGnrlTrsBean::dRec_GnGrp_InfoList(const QList<KZUsGrp_GrpInfo *> &gplist)
{
    // The relay method has three overloads, chosen by the arguments: the club list alone, the
    // operation type with its entries, or both together. The three receivers from here on each use
    // one of them.
    if (IGrpRelay *r = cb_Relay())
        r->qxgrp_RecGpInfoList2(gplist);
}

void TKZGnrlTrsBean::dRec_GnGrp_AppOrVteInfoList(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist)
{
    if (IGrpRelay *r = cb_Relay())
        r->qxgrp_RecGpInfoList2(opetype, gpoplist);
}

void TKZGnrlTrsBean::dRec_GnGrp_ApVtGpClrList(int opetype, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                                              const QList<KZUsGrp_GrpInfo *> &gplist)
{
    if (IGrpRelay *r = cb_Relay())
        r->qxgrp_RecGpInfoList2(opetype, gpoplist, gplist);
}

// The leading int has no name because it is not passed on; the relay gets only the user's id, nick
// and note.
void TKZGnrlTrsBean::dRec_GnGrp_NewAppInfo(int, const QString &usid, const QString &usnick, const QString &appnote)
{
    if (IGrpRelay *r = cb_Relay())
        r->qxgrp_Rec_NewAppInfo(usid, usnick, appnote);
}

void TKZGnrlTrsBean::dRec_GnGrp_NewVteInfo(int grpid, const QString &vtnte)
{
    if (IGrpRelay *r = cb_Relay())
        r->qxgrp_Rec_NewVteInfo(grpid, vtnte);
}

void TKZGnrlTrsBean::dRec_GnGrp_NewPeopleCmIn(const KZUsGrp_GUser *newus)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecNewPeopleCmIn(newus);
}

// Packs the separate values into a user record, so that both forms of this event reach the relay
// through the pointer overload.
void TKZGnrlTrsBean::dRec_GnGrp_NewPeopleCmIn(const QString &usid, const QString &usnick, int bchid, int ustype,
                                              int ussex)
{
    // Only the five fields below are filled in here. The record lives on the stack and is gone
    // when this method returns, so a relay must copy what it wants to keep and not store the
    // pointer.
    KZUsGrp_GUser us;
    us.guser_id = usid;
    us.guser_name = usnick;
    us.guser_gunit = bchid;
    us.guser_sex = ussex;
    us.guser_type = ustype;
    dRec_GnGrp_NewPeopleCmIn(&us);
}

void TKZGnrlTrsBean::dRec_GnGrp_UserLeave(const QString &usid)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecUserIntLeaveGroup(usid);
}

void TKZGnrlTrsBean::dRec_GnGrp_TickOffUser(const QStringList &usidlist)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecTickOffUser(usidlist);
}

void TKZGnrlTrsBean::dRec_GnGrp_CrtNewBranch(const KZUsGrp_GUnit *newbch)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecCrtNewBranch(newbch);
}

void TKZGnrlTrsBean::dRec_GnGrp_DelBranch(int bchid)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecDelBranch(bchid);
}

void TKZGnrlTrsBean::dRec_GnGrp_RenBchName(int bchid, const QString &newname)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecRenBranchName(bchid, newname);
}

void TKZGnrlTrsBean::dRec_GnGrp_AsDpMng(const QStringList &usidlist)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecAsDpMng(usidlist);
}

void TKZGnrlTrsBean::dRec_GnGrp_RvkDpMng(const QStringList &usidlist)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecRvkDpMng(usidlist);
}

void TKZGnrlTrsBean::dRec_GnGrp_AsOrRvkBchMng(int bchid, const QString &usid)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecAsOrRvkBchMng(bchid, usid);
}

void TKZGnrlTrsBean::dRec_GnGrp_MvUserToBranch(int srcbchid, int dstbchid, const QStringList &usidlist)
{
    // The argument order changes here: the relay takes the user list first, then source and
    // destination branch. The two branch ids are both int, so swapping them would still compile.
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecMvUserToBranch(usidlist, srcbchid, dstbchid);
}

void TKZGnrlTrsBean::dRec_GnGrp_GpFndChg(const QString &nowfdct)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecGpFndChg(nowfdct);
}

void TKZGnrlTrsBean::dRec_GnGrp_UsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct,
                                             const QString &cmsnct, int grpid, int opemark)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecUsSdMnyToGrp(sdmobj, nowfdct, cmsnct, grpid, opemark);
}

void TKZGnrlTrsBean::dRec_GnGrp_VdMnyOpeUser(const QString &usid)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecVdMnyOpeUser(usid);
}

void TKZGnrlTrsBean::dRec_GnGrp_DspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecDspMnyOpeOk(sobj);
}

void TKZGnrlTrsBean::dRec_GnGrp_DspMnyOthUsOk(int grpid, const TKZQXGroupDspMnyObj *sobj)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecDspMnyToOthUs_OK(grpid, sobj);
}

void TKZGnrlTrsBean::dRec_GnGrp_DspMnyOthUsErr(int errint)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecDspMnyToOthUs_ERR(errint);
}

void TKZGnrlTrsBean::dRec_GnGrp_HisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &rcmnylst)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecHisRcMnyRcd(rcmnylst);
}

void TKZGnrlTrsBean::dRec_GnGrp_HisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &winctlst)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecHisWnCntRcd(winctlst);
}

void TKZGnrlTrsBean::dRec_GnGrp_HisBetRsRcd(const QList<TKZQXGroupBetObj *> &betrslst)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecHisBetRsRcd(betrslst);
}

void TKZGnrlTrsBean::dRec_GnGrp_HisCumstRcd(const QList<TKZQXGroupCstmObj *> &cumstlst)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecHisCumstRcd(cumstlst);
}

void TKZGnrlTrsBean::dRec_GnGrp_HisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &dpmnylst)
{
    if (IGrpRelay *r = cb_Relay())
        r->sgrp_RecHisDpMnyRcd(dpmnylst);
}

// Defines one whole receiver that takes an error code and forwards it to a single relay method.
// Rec has to be declared in the class as a void method with one int, and Relay has to exist in
// IGrpRelay, or the expansion does not compile.
#define TENRO_GRP_ERR_RELAY(Rec, Relay)                                                                                \
    void TKZGnrlTrsBean::Rec(int errcode)                                                                              \
    {                                                                                                                  \
        if (IGrpRelay *r = cb_Relay())                                                                                 \
            r->Relay(errcode);                                                                                         \
    }
// No semicolons follow these lines because each one expands to a complete function body. This
// first line, for example, defines dRec_GnGrp_ErrCrtBch(int), which calls sgrp_RecErrCrtBch with
// the same code when a relay is set.
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrCrtBch, sgrp_RecErrCrtBch)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrDelBch, sgrp_RecErrDelBch)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrBhRenNM, sgrp_RecErrBhRenNM)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrBhMngAsg, sgrp_RecErrBhMngAsg)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrAsgDpMng, sgrp_RecErrAsgDpMng)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrDelDpMng, sgrp_RecErrDelDpMng)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrMvUsToBh, sgrp_RecErrMvUsToBh)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrTckOffUs, sgrp_RecErrTckOffUs)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrSelfLeave, sgrp_RecErrSelfLeave)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrUsSdMnyToGrp, sgrp_RecErrUsSdMnyToGrp)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrVdMnyOpeUser, sgrp_RecErrVdMnyOpeUser)
TENRO_GRP_ERR_RELAY(dRec_GnGrp_ErrDspMnyOpe, sgrp_RecErrDspMnyOpe)
#undef TENRO_GRP_ERR_RELAY
