// The club-organised contests' notices and the contest model: every notice changes the base record
// (with the zone's and the hall's list rows) and the full record here and only here. The windows in
// front of this receiver (the organiser console, the information views, the wizards) pass each
// notice on first and then read the records as changed.
#include "CQXMCntCsm.h"
#include "CQXMSession.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CQXMCntDesk.h"
#include "CQXMCsmCntDlgs.h"
#include "CKZWebBSUtil.h"

#include "CDlgCsmCntManage.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXGroupListMng.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXCsmCntPmt.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <algorithm>

namespace qxmform_cntcsmroute {

// The registration error of a GRPDSDT contest that closes its registration for the user.
constexpr int ERR_GDB_RGSCLOSED = 17018;
// In dNtRec_CmC_FSOpeOk this mark resets the round of a CNTTP_CSM_PSFANQI contest only, but it
// lets the own-game text through to the hall for every contest type.
constexpr int PSFANQI_START = 3;
// Read only for CNTTP_CSM_PSPLG contests, where they switch qxcnt_canrgsmore; the same marks in
// another contest type leave that flag alone.
constexpr int PSPLG_MORE_ON = 1, PSPLG_MORE_OFF = 2;
constexpr int VTBOPE_REVOKE = 5;
// Values of ussts in dRec_Cmc_PlgUsStChg. They are not the scale of qxcsmct_plgstatus_self: 3
// becomes 3 there, 8 becomes 2, and 1 makes the record work its own status out again.
constexpr int PLGST_PLAYING = 3, PLGST_OUT = 8, PLGST_WAITING = 1;
// A manager's review: 1 validates the contest, 0 only sets the two clubs' limit.
constexpr int MNGVD_DONE = 1, MNGVD_LIMITS = 0;

} // namespace qxmform_cntcsmroute

using namespace qxmform_cntcsmroute;

// Callers write through the returned pointer into the model's record, and the list rows follow
// only when csm_Rows runs afterwards. Every caller has to test for null.
TKZQXContestInfo *TQXMCntCsm::csm_Base(const QString &cntid)
{
    return cntid.isEmpty() ? nullptr : model().get_CsmCntBaseInfo(cntid);
}

// The full record is looked up apart from the base record, and either may be absent, so most
// handlers update each one under its own null test.
TKZQXCsmCntClrInfo *TQXMCntCsm::csm_Rec(const QString &cntid)
{
    return cntid.isEmpty() ? nullptr : model().get_CsmCntClrInfo(cntid);
}

// Call it after the last change to the base record's fields, because the rows are rewritten from
// the record as it stands at that moment. Without a base record it does nothing.
void TQXMCntCsm::csm_Rows(const QString &cntid)
{
    // The stored record handed back to the manager rewrites its rows in every list.
    if (TKZQXContestInfo *b = csm_Base(cntid))
        model().add_NewCsmCtBaseInfo(b, true);
}

// Either a matching id or a matching nick is enough. An empty argument is left out of the
// comparison, so callers that pass QString() as the nick decide by id alone. Without an own user
// the answer is false.
bool TQXMCntCsm::csm_IsOwn(const QString &owid, const QString &ownick) const
{
    const TTenroUserInfo *me = m_Cnt ? m_Session->own_User() : nullptr;
    return me && ((!owid.isEmpty() && owid == me->user_id) || (!ownick.isEmpty() && ownick == me->user_nickname));
}

// The caller makes sure that usid is not empty and not yet listed; no such test is made here.
void TQXMCntCsm::csm_AddRgs(TKZQXCsmCntClrInfo &r, const QString &usid, const QString &usnick, int rgsset)
{
    TKZQXCsmCntUserInfo u;
    u.csmctuser_id = usid;
    u.csmctuser_nick = usnick;
    u.csmctuser_appwhich = QString::number(rgsset);
    const TTenroUserInfo *me = m_Cnt ? m_Session->own_User() : nullptr;
    // The own record is tried first, so the own user's country and club are filled in even while
    // no hall is open. Anyone else is looked up in the hall, and a registrant not found there is
    // still added, just without those two fields.
    const TTenroUserInfo *who = me && me->user_id == usid    ? me
                                : m_Cnt && m_Session->hall() ? m_Session->hall()->get_UserInfo_InAll(usid)
                                                             : nullptr;
    if (who) {
        u.csmctuser_ctyid = who->user_countryid;
        u.csmctuser_grpid = who->user_orgid;
    }
    r.add_OneRgsUsInfo(&u, r.qxcsmct_cttype == CSMCT_PLG);
}

// ---- records and creation

void TQXMCntCsm::rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg)
{
    // The id is the key under which the manager finds the contest again, so a record without one
    // is not stored.
    if (cmcobj.qxcnt_seqid.isEmpty())
        return;
    // The zone's notice is written from the record the manager returns and not from the message,
    // so it shows the contest as stored; a null return means no notice.
    const TKZQXContestInfo *b = model().add_NewCsmCtBaseInfo(&cmcobj, true);
    if (b && addwebmsg && m_Cnt && m_Cnt->zone_Tab())
        m_Cnt->zone_Tab()->add_Notice(TKZWebMsgUtil::get_CsmCntHtmlStr<TKZQXCsmCntClrInfo>(b));
}

void TQXMCntCsm::rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj)
{
    if (cmclrobj.qxcsmct_seqid.isEmpty())
        return;
    // From here on only the stored record is read, and a null return ends the handling before the
    // base record or the zone is touched.
    const TKZQXCsmCntClrInfo *stored = model().add_OneCsmCntClrInfo(&cmclrobj);
    if (!stored)
        return;
    const QString me = m_Cnt && m_Session->own_User() ? m_Session->own_User()->user_id : QString();
    TKZQXContestInfo *b = csm_Base(stored->qxcsmct_seqid);
    // The own entry in a CSMCT_PLG registrant list proves that the user takes part, so the base
    // record is brought into line. The flag is only ever set here, not cleared, and the rows are
    // rewritten only when it really changes.
    if (b && stored->qxcsmct_cttype == CSMCT_PLG && !me.isEmpty() && stored->get_OneRgsUsInfo(me)
        && !b->qxcnt_selfinct) {
        b->qxcnt_selfinct = true;
        csm_Rows(b->qxcnt_seqid);
    }
    // The zone comes last, so that it finds the base record's own-registration flag already
    // corrected. reqidx travels through unchanged to tell the zone which request was answered.
    if (m_Cnt && m_Cnt->zone_Tab())
        m_Cnt->zone_Tab()->core().on_CsmClrInfoStored(reqidx, *stored);
}

// Neither record changes on a failed request; the zone's core gets reqidx and the error code is
// dropped.
void TQXMCntCsm::rec_OneCsmCntClrInfo_Err(int reqidx, int)
{
    if (m_Cnt && m_Cnt->zone_Tab())
        m_Cnt->zone_Tab()->core().on_CsmClrInfoErr(reqidx);
}

// ---- funds

void TQXMCntCsm::dNtRec_CmC_AddIvtOk(const QString &cntid, int, const QString &ivtusid, const QString &ivtusnick,
                                     const QString &ivtcount, const QString &assigwin)
{
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    bool ok = false;
    // The amount arrives as text. An empty or non-numeric text such as "12a" leaves ok false, and
    // the notice is then dropped like one with zero or a negative amount.
    const qlonglong n = ivtcount.toLongLong(&ok);
    if (!r || !ok || n <= 0 || ivtusid.isEmpty())
        return;
    // The organiser's own money is his fund; other users' money is an injection each.
    if (ivtusid == r->qxcsmct_owuserid) {
        // The record is handed the fund already held combined with the new amount, not the new
        // amount alone: with 500 held and 200 received, addSat gets 500 and 200. The return that
        // follows keeps the organiser out of the injection list.
        r->upd_CsmOwnerIjtInfo(csmpmt::addSat(r->qxcsmct_owusfund, n), assigwin);
        return;
    }
    TKZQXCsmCntJnVntInfo e;
    e.csmctjvt_userid = ivtusid;
    e.csmctjvt_usernick = ivtusnick;
    e.csmctjvt_count = n;
    e.csmctjvt_asgnwin = assigwin;
    r->add_OneIjtInfo(&e);
}

void TQXMCntCsm::dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct)
{
    // Only the full record carries these settings, so the base record and its rows stay as they
    // are. A notice of this kind also switches qxcsmct_pmtjnvnt on, whatever it was before.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid)) {
        r->qxcsmct_pmtjnvnt = true;
        r->qxcsmct_owasgwin = assigwin;
        r->qxcsmct_injetmin = minvtct;
    }
}

// ---- registrants

void TQXMCntCsm::dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset)
{
    if (usid.isEmpty())
        return;
    // Fetched before the base record is touched, because its registrant list is what tells a
    // repeated notice from a new one.
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    // A repeated notice of a registrant already listed counts nobody twice.
    if (r && r->get_OneRgsUsInfo(usid))
        return;
    const bool self = csm_IsOwn(usid, QString());
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        // The base count goes up even when no full record is held, since the lists show the count
        // without it.
        ++b->qxcnt_usercount;
        if (self)
            b->qxcnt_selfinct = true;
        csm_Rows(cntid);
    }
    if (!r)
        return;
    csm_AddRgs(*r, usid, usnick, rgsset);
    // Runs after csm_AddRgs, so the own entry is already in the registrant list when the own
    // status is set up.
    if (self && r->qxcsmct_cttype == CSMCT_PLG)
        r->ini_Plg_SelfGmStatus();
}

void TQXMCntCsm::dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode)
{
    // Only the closed-registration error says something about the contest itself; any other code
    // leaves the record unchanged.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid); r && errcode == ERR_GDB_RGSCLOSED)
        r->doSetGdp_RgsSts(3);
}

void TQXMCntCsm::dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                    const QStringList &usnklst)
{
    // The lists are parallel, entry i of one belonging to entry i of the other, so unequal lengths
    // drop the whole notice before anything is counted.
    if (unidlst.isEmpty() || unidlst.size() != usnklst.size())
        return;
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        b->qxcnt_usercount += unidlst.size();
        csm_Rows(cntid);
    }
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    if (!r)
        return;
    // Empty ids and users already listed are passed over, which keeps the precondition of
    // csm_AddRgs.
    for (int i = 0; i < unidlst.size(); ++i)
        if (!unidlst.at(i).isEmpty() && !r->get_OneRgsUsInfo(unidlst.at(i)))
            csm_AddRgs(*r, unidlst.at(i), usnklst.at(i), rgsset);
}

void TQXMCntCsm::dNtRec_CmC_RgsUsUpd(const QString &cntid, int, const QStringList &mvuslst)
{
    if (mvuslst.isEmpty())
        return;
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        // The floor keeps the count from going negative when the notice names more users than were
        // counted: 2 held and 3 removed gives 0, not -1.
        b->qxcnt_usercount = std::max<int32_t>(0, b->qxcnt_usercount - int32_t(mvuslst.size()));
        csm_Rows(cntid);
    }
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->del_SomeRgsUsInfo(mvuslst);
}

void TQXMCntCsm::dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    // A move between sets changes nobody's registration, so the base count and the rows need no
    // update.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->dorgsus_move(oriset, newset, mvuslst);
}

// ---- stages and rounds

void TQXMCntCsm::dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                    const QString &gpgsetord)
{
    // The contest type is known from the base record, and the round and the PSPLG marks depend on
    // it, so without a base record the full record is left alone too.
    TKZQXContestInfo *b = csm_Base(cntid);
    if (!b)
        return;
    // A PSFANQI contest starts over at round 0 (the console is told the round as received).
    const int round = b->qxcnt_type == CNTTP_CSM_PSFANQI && opemark == PSFANQI_START ? 0 : ctnowtrn;
    b->qxcnt_nowstage = ctnowstg;
    b->qxcnt_CtRound = round;
    b->qxcnt_stg_Isactive = stgisactv;
    b->qxcnt_Isactive = stgisactv;
    if (b->qxcnt_type == CNTTP_CSM_PSPLG && opemark == PSPLG_MORE_ON)
        b->qxcnt_canrgsmore = true;
    else if (b->qxcnt_type == CNTTP_CSM_PSPLG && opemark == PSPLG_MORE_OFF)
        b->qxcnt_canrgsmore = false;
    // Stage, round, activity and the registration flag are all written by now, so the rows are
    // rewritten once with the complete state.
    csm_Rows(cntid);
    // The full record gets the adjusted round and not ctnowtrn, which keeps both records on the
    // same round after a PSFANQI start.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->doRfsh_CntStgOpe(opemark, ctnowstg, round, stgisactv, gpgsetord);
    if (opemark != PSFANQI_START || !m_Cnt || !m_Session->hall() || !m_Session->hall()->SWeb_HallInfo)
        return;
    // The text is asked for after the new stage is in the base record; an empty one means there is
    // nothing to tell the user.
    if (const QString t = b->get_SelfInPlg_GmingStr(); !t.isEmpty())
        m_Session->hall()->SWeb_HallInfo->add_WebShowMsg(t);
}

void TQXMCntCsm::dNtRec_CmC_FSOpeErr(const QString &cntid, int, int errcode)
{
    // Handled as in dNtRec_CmC_AppJnCtErr: the refusal of a stage operation can also reveal that
    // the registration is closed.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid); r && errcode == ERR_GDB_RGSCLOSED)
        r->doSetGdp_RgsSts(3);
}

void TQXMCntCsm::dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    // One text lives in two places, qxcnt_stginfo for the lists and qxcsmct_stgnote in the full
    // record, and both have to change together.
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        b->qxcnt_stginfo = newstgif;
        csm_Rows(cntid);
    }
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->qxcsmct_stgnote = newstgif;
}

void TQXMCntCsm::dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    if (!r)
        return;
    // A record may hold no time rule yet. One is created on first need and owned by the record; an
    // existing one is kept and its four values are overwritten.
    if (!r->qxcsmct_tmrule)
        r->qxcsmct_tmrule = std::make_unique<TKZHanvoGmTmMng>();
    r->qxcsmct_tmrule->tm_all = alltm;
    r->qxcsmct_tmrule->tm_stp = stptm;
    r->qxcsmct_tmrule->tm_scnd = sndtm;
    r->qxcsmct_tmrule->tm_scount = sdct;
}

void TQXMCntCsm::dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr, int)
{
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        // The flag and the winner are set after doStgOpe_PreDel, so whatever that call does to the
        // base record, these values stand. The full record below follows the same order with its
        // result.
        b->doStgOpe_PreDel();
        b->qxcnt_stg_Isactive = false;
        b->qxcnt_winner = winner;
        csm_Rows(cntid);
    }
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid)) {
        r->doStgOpe_PreDel();
        r->upd_CsmCtResult(winner, winscr);
    }
}

// ---- pairings

void TQXMCntCsm::dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                        const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
{
    // Both records are fetched up front, because the full record takes its round from the base
    // record after the increment.
    TKZQXContestInfo *b = csm_Base(cntid);
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    if (b) {
        ++b->qxcnt_CtRound;
        csm_Rows(cntid);
    }
    if (!r)
        return;
    // The base record leads: if it went from 3 to 4, the full record becomes 4 even if it had
    // fallen behind at 2. Only without a base record does the full record count on by itself.
    r->qxcsmct_nowround = b ? b->qxcnt_CtRound : r->qxcsmct_nowround + 1;
    r->upd_NowVtbList_NextRnd(&newvtblst);
}

void TQXMCntCsm::dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                       const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                       const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
{
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        b->qxcnt_csm_usvtbmrk = opmark;
        csm_Rows(cntid);
    }
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    if (!r)
        return;
    // usgmvtlst is used in CSMCT_GPG contests only; for other types it is ignored and just the
    // pairings are replaced.
    if (r->qxcsmct_cttype == CSMCT_GPG)
        r->upd_UsOrdVtInfo(&usgmvtlst);
    r->upd_NowVtbList(&newvtblst);
}

void TQXMCntCsm::dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool, const QString &, const QStringList &gmidlst)
{
    if (!csm_Base(cntid))
        return;
    // Early-opened rooms revoked: their games go and the hall marks the rooms.
    if (opmark == VTBOPE_REVOKE && m_Cnt && m_Cnt->area())
        m_Cnt->area()->qxcnt_Rec_JSGameDelLst_PS(cntid, true, gmidlst);
    // The record gets every operation mark, the revocation included, after the games have been
    // taken away.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->upd_LstVtInfo(opmark, gmidlst);
}

// ---- removal and the manager's operations

void TQXMCntCsm::dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    // Both records stay in the model with the note on them; taking them out is left to
    // dNtRec_Cmc_MngDestroyOk.
    if (TKZQXContestInfo *b = csm_Base(cntid)) {
        b->doStgOpe_PreDel(predelnote);
        b->qxcnt_stg_Isactive = false;
        csm_Rows(cntid);
    }
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid))
        r->doStgOpe_PreDel(predelnote);
}

void TQXMCntCsm::dNtRec_Cmc_MngDestroyOk(const QString &cntid)
{
    // The contest is held in three places, the base record, the full record and the zone's
    // own-contest info, and each must be cleared. A pointer got earlier from csm_Base or csm_Rec
    // must not be used after this.
    model().del_OneCsmContBaseInfo(cntid);
    model().cntlistmng->del_OneCsmContClrInfo(cntid);
    if (m_Cnt && m_Cnt->zone_Tab())
        m_Cnt->zone_Tab()->selfInfo().del_CsmCntInfo(cntid);
}

void TQXMCntCsm::dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst)
{
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    if (!r)
        return;
    // Fewer than two club ids count as no limit given: both become -1, which is still passed to
    // the record but ends the handling before any message.
    const bool two = gpidlst.size() >= 2;
    const int32_t gp1 = two ? gpidlst[0] : -1, gp2 = two ? gpidlst[1] : -1;
    int32_t was1 = -1, was2 = -1;
    // The old limit has to be read before mngvd_DoUpdRgsLmt replaces it. When there is none, both
    // values are reset, so the comparison below never uses half-filled ones.
    if (!r->mngvd_GetRgsLmt(was1, was2))
        was1 = was2 = -1;
    r->mngvd_DoUpdRgsLmt(opemark, gp1, gp2);
    if (gp1 <= 0 || gp2 <= 0 || !m_Cnt || !csm_IsOwn(r->qxcsmct_owuserid, QString()))
        return;
    // The organiser learns what the manager did with his two clubs; told here, since only this
    // receiver still sees the limit the review replaced.
    const bool same = gp1 == was1 && gp2 == was2;
    auto name = [this](int32_t grpid) {
        const KZUsGrp_GrpInfo *g = m_ClubCnt->club(grpid);
        return g ? g->qxgrp_name : QString();
    };
    const QString clubs = QStringLiteral(" %1 , %2 ").arg(name(gp1), name(gp2));
    // Stays empty, and so shows no box, when only the limits were sent and they equal the old
    // ones, or when the mark is neither of the two known.
    QString text;
    // The texts mark their places as %1% and %2%, with a closing percent sign that QString::arg
    // would leave behind, hence the plain replace.
    if (opemark == MNGVD_DONE)
        text = same ? tenroText("QXCSMCT_MNG_VDOK01").replace(QLatin1String("%1%"), r->qxcsmct_name)
                    : tenroText("QXCSMCT_MNG_VDOK02")
                          .replace(QLatin1String("%1%"), r->qxcsmct_name)
                          .replace(QLatin1String("%2%"), clubs);
    else if (opemark == MNGVD_LIMITS && !same)
        text = tenroText("QXCSMCT_MNG_EDRG01")
                   .replace(QLatin1String("%1%"), r->qxcsmct_name)
                   .replace(QLatin1String("%2%"), clubs);
    if (!text.isEmpty())
        m_Boxes->show_Msg(text, 20);
}

void TQXMCntCsm::dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst)
{
    // The full record is changed only if the base record is held as well, although the base record
    // itself is not altered.
    if (TKZQXCsmCntClrInfo *r = csm_Base(cntid) ? csm_Rec(cntid) : nullptr)
        r->qxcsmct_NdIsRTmGm = gtmlst;
}

void TQXMCntCsm::dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts)
{
    // The view offers 1 to 9 rounds; anything else is not a round count.
    if (TKZQXCsmCntClrInfo *r = csm_Base(cntid) ? csm_Rec(cntid) : nullptr; r && dwcts >= 1 && dwcts <= 9)
        r->qxcsmct_plgdwtns = dwcts;
}

// ---- PSPLG

void TQXMCntCsm::dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode)
{
    // Any retcode other than 0 is a refusal and leaves the activity flag and the own status as
    // they were.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid); r && retcode == 0) {
        r->qxcsmct_stgisactive = isdordy;
        r->ini_Plg_SelfGmStatus();
    }
}

void TQXMCntCsm::dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode)
{
    // qxcsmct_plgstatus_self becomes 2 for true and 1 for false; dRec_Cmc_PlgUsStChg writes the
    // same field from the participant's status, so the later notice wins.
    if (TKZQXCsmCntClrInfo *r = csm_Rec(cntid); r && retcode == 0)
        r->qxcsmct_plgstatus_self = isdordy ? 2 : 1;
}

void TQXMCntCsm::dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf,
                                     int ctlev, int usscr, int usseq, int nowstg, int hisstg, int ussts)
{
    TKZQXCsmCntClrInfo *r = csm_Rec(cntid);
    // Only a participant already in the list is updated; an unknown id adds no entry.
    TKZQXCsmCntUserInfo *u = r && !usid.isEmpty() ? r->get_OneRgsUsInfo(usid) : nullptr;
    if (!u)
        return;
    // The notice carries totals, so the values replace the old ones and a repeated notice does no
    // harm.
    u->csmctuser_wincunt = ctwin;
    u->csmctuser_losscunt = ctlos;
    u->csmctuser_sdofcunt = ctstf;
    u->csmctuser_dsntcunt = ctlev;
    u->csmctuser_score = usscr;
    u->csmctuser_seqnum = usseq;
    // A current stage of 0 is stored as 1, while hisstg is kept exactly as received.
    u->csmctuser_pgnowst = nowstg == 0 ? 1 : nowstg;
    u->csmctuser_pghisst = hisstg;
    u->csmctuser_status = ussts;
    if (r->qxcsmct_cttype != CSMCT_PLG || !csm_IsOwn(usid, QString()))
        return;
    // Any other status leaves the own status unchanged.
    if (ussts == PLGST_PLAYING)
        r->qxcsmct_plgstatus_self = 3;
    else if (ussts == PLGST_OUT)
        r->qxcsmct_plgstatus_self = 2;
    else if (ussts == PLGST_WAITING)
        r->upd_Plg_SelfGmStatus();
}
