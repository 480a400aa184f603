/*
 * Receives the official contest replies for the main window. wire_CntZone creates the contest
 * model and the keep and registers the window as the receiver. The handlers then turn the owned
 * lists of a reply into lists of plain pointers and add, update or delete records in the model, or
 * store the user's own data in the keep. A handler whose store does not exist skips that step, and
 * several go on to notify the contest dialogs once the data is stored.
 */
#include "CQXMForm.h"
#include "CQXMForm_CsmCntDlgs.h"
#include "CQXCntZoneKeep.h"
#include "CQXMForm_CntConsole.h"

#include "CKZGnrlTrsBean.h"
#include "CKZShellTradeLinks.h"
#include "CShellLog.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"

// The contest zone's side of the official contest replies until the zone frame exists: the
// records go to the contest model the main window owns (the zone takes it over), the own
// balances to the user record; what the model has no operation for is kept here, no more.

namespace qxmform_cntzone {

// Gives plain pointers in the same order, with a null entry staying null. Ownership stays with l,
// so the result must not outlive it.
template <class T> std::vector<const T *> view_Of(const std::vector<std::unique_ptr<T>> &l)
{
    std::vector<const T *> v;
    v.reserve(l.size());
    for (const auto &r : l)
        v.push_back(r.get());
    return v;
}

void keep_SelfPt(TQXCntZoneKeep &k, const TKZQXCntUserJSClrPtInfo &pt)
{
    // Stores a copy under the contest id, so the caller's object may go away. A second record for
    // the same contest replaces the first completely.
    k.self_pts[pt.cntseq_id] = std::make_unique<TKZQXCntUserJSClrPtInfo>(&pt);
}

// Deletes a knockout series, all its levels or one level.
void del_JSCnt(TKZQXCntGmMng &m, const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    // Take series R with levels A and B: jsdel removes A, B and R, allsubdel alone removes A and B
    // but keeps R, and with neither flag only subseqid goes, for example B. If both flags are set,
    // jsdel decides. Each id is copied for the call because the record that holds it is the one
    // being deleted.
    if (jsdel || allsubdel)
        for (const TKZQXContestInfo *c : m.get_AllJSSubInfo(rootseqid, true))
            if (c)
                m.del_OneContestInfo(QString(c->qxcnt_seqid));
    if (jsdel)
        m.del_OneContestInfo(rootseqid);
    else if (!allsubdel)
        m.del_OneContestInfo(subseqid);
}

} // namespace qxmform_cntzone

void TQXMForm::wire_CntZone(bool on)
{
    // A reference to the global slot, so the assignments below change the registration itself.
    IQXCntArea *&t = gnrlTargets().cnt_area;
    if (on) {
        // Both stores are created once. Switching off and on again keeps their records, because
        // switching off removes only the registration, and only if it is this window's.
        if (!QXCntGm_Mng)
            QXCntGm_Mng = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
        if (!QXCnt_Keep)
            QXCnt_Keep = std::make_unique<TQXCntZoneKeep>();
        t = this;
    } else if (t == this) {
        t = nullptr;
    }
}

// ---- money: the balances after the operation, stored each as itself (0 included)

void TQXMForm::rec_AppScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold, bool, int32_t, int32_t,
                                int32_t, int32_t, int32_t)
{
    // Only the balances are taken from the money replies; the contest details in the unnamed
    // parameters change no record here.
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMForm::rec_CancelScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMForm::rec_ScrCntStgOver(const QString &, int32_t, bool, bool, int32_t, int32_t, const QString &,
                                 const TKZMnyBalances &hold, int32_t)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMForm::rec_AppDBScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold, bool, int32_t, int32_t)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMForm::rec_CancelDBScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMForm::rec_SelfDBScrCntOver(const QString &, const QString &, int32_t, int32_t, const QString &,
                                    const TKZMnyBalances &hold)
{
    // Ending the contest changes only the balances here; its record is removed by
    // rec_DBScrCntOver.
    TKZShellTradeLinks::set_OwnBalances(hold);
}

// ---- score contests

void TQXMForm::dRec_QXScrCntAtvNow(bool isactive)
{
    // Set before the console is told, because the console's can_RgsQXScrCnt reads this flag and
    // may be asked during the notification.
    if (QXCnt_Keep)
        QXCnt_Keep->scrcnt_active = isactive;
    if (QXCntConsole_Links)
        QXCntConsole_Links->ntf_ScrCntAtvNow(isactive);
}

void TQXMForm::qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr)
{
    // One score is kept per chstype, and a later one overwrites it.
    if (QXCnt_Keep)
        QXCnt_Keep->self_scores[chstype] = nowscr;
}

void TQXMForm::qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                      const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3)
{
    if (!QXCntGm_Mng)
        return;
    // The reply brings only the id, the round and the games, so the known record is merged in
    // first to keep its other fields. The round is set after the merge so that the reply wins:
    // stored 3, received 4 gives 4.
    TKZQXContestInfo cnt(cntid);
    if (const TKZQXContestInfo *have = QXCntGm_Mng->get_ContestInfo(cntid))
        cnt.update_ContestInfo(have);
    cnt.qxcnt_CtRound = nowrd;
    // The three lists are joined in order into one, for example 2, 0 and 3 games into 5. The
    // pointers borrow from the reply and are meant for the call below only.
    TKZQXCntGmMng::TGameList games;
    for (const auto *l : {&gmlst_1, &gmlst_2, &gmlst_3})
        for (const auto &g : *l)
            games.push_back(g.get());
    QXCntGm_Mng->add_NewContestGame(&cnt, games);
}

void TQXMForm::rec_ScrCntDel(const QString &cntid)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->del_OneContestInfo(cntid);
}

void TQXMForm::rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_NewDBScrCnt(&dbcntif, &dbgminfo);
}

void TQXMForm::rec_DBScrCntOver(const QString &cntid)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->del_OneContestInfo(cntid);
}

void TQXMForm::qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                       const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                       const TList<TKZQXCntGroupPtInfo> &gmlst_2, bool)
{
    if (!QXCntGm_Mng)
        return;
    // Unlike the personal contest above, nothing is merged from the stored record: the object
    // passed on has just the id, the round and the active flag set.
    TKZQXContestInfo cnt(cntid);
    cnt.qxcnt_CtRound = nowrd;
    cnt.qxcnt_ctn_Isactive = ctisactive;
    // The views are named variables because the model takes their addresses, which a temporary
    // could not provide.
    const auto s1 = qxmform_cntzone::view_Of(gmlst_1);
    const auto s2 = qxmform_cntzone::view_Of(gmlst_2);
    QXCntGm_Mng->add_ListGrpGminfo(&cnt, &s1, &s2);
}

void TQXMForm::rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst)
{
    if (!QXCnt_Keep)
        return;
    // The entries go in one by one through the same call as a single update, and the counts
    // already kept are not cleared first.
    for (const auto &r : rgslst)
        QXCnt_Keep->rgs_counts.add_rgsif(r.get());
}

void TQXMForm::rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool)
{
    if (QXCnt_Keep)
        QXCnt_Keep->rgs_counts.add_rgsif(&rgsif);
}

void TQXMForm::qxcnt_Rec_IniAllCntAndSelfInfo(
    const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
    const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
    const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
    const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
    const TList<TKZQXGameInfo> &csmgmlst)
{
    using namespace qxmform_cntzone;
    // Both stores are required, so the initial data is applied as a whole or not at all.
    if (!QXCntGm_Mng || !QXCnt_Keep)
        return;
    TKZQXCntGmMng &m = *QXCntGm_Mng;
    // Contests are added before the separate game lists, kind by kind: personal score, group
    // score, personal knockout, group knockout. Score contests carry their games with them,
    // whereas knockout games come in lists of their own further down.
    for (const auto &d : psscrctlst) {
        TKZQXCntGmMng::TGameList games;
        for (const auto *l : {&d->gmlst_1, &d->gmlst_2, &d->gmlst_3})
            for (const auto &g : *l)
                games.push_back(g.get());
        m.add_NewContestGame(d->cntinfo.get(), games);
    }
    for (const auto &d : grpscrctlst) {
        const auto s1 = view_Of(d->gmlst_1);
        const auto s2 = view_Of(d->gmlst_2);
        m.add_ListGrpGminfo(d->cntinfo.get(), &s1, &s2);
    }
    for (const auto &d : psjsctlst) {
        const auto lv = view_Of(d->ctslist);
        m.add_NewJSContest(d->cntinfo.get(), &lv);
    }
    for (const auto &d : grpjsctlst) {
        const auto lv = view_Of(d->ctslist);
        m.add_NewJSContest(d->cntinfo.get(), &lv);
    }
    m.add_LstGmInfo(view_Of(psjsgmlst));
    m.add_LstGmInfo(view_Of(grpjsgmlst));
    // Own knockout records go to the keep, from where the console copies them in cnt_SelfInfo.
    for (const auto &pt : selfpsjsctptlst)
        keep_SelfPt(*QXCnt_Keep, *pt);
    // Club contests follow the same order, base records first and then their games.
    const auto csm = view_Of(csmctlst);
    m.add_NewCsmCtBaseInfo_List(&csm);
    m.add_LstGmInfo(view_Of(csmgmlst));
}

// ---- knockout contests

void TQXMForm::qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist, bool,
                                      bool)
{
    if (!QXCntGm_Mng)
        return;
    // The view must stay alive during the call, since the model receives its address; ctslist owns
    // the levels.
    const auto lv = qxmform_cntzone::view_Of(ctslist);
    QXCntGm_Mng->add_NewJSContest(&cntinfo, &lv);
}

void TQXMForm::qxcnt_Rec_JSCntInfo_Group(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist, bool)
{
    if (!QXCntGm_Mng)
        return;
    const auto lv = qxmform_cntzone::view_Of(ctslist);
    QXCntGm_Mng->add_NewJSContest(&cntinfo, &lv);
}

void TQXMForm::qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    // Personal and group series are deleted by the same rules, so both handlers share del_JSCnt.
    if (QXCntGm_Mng)
        qxmform_cntzone::del_JSCnt(*QXCntGm_Mng, rootseqid, subseqid, allsubdel, jsdel);
}

void TQXMForm::qxcnt_Rec_GRPJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (QXCntGm_Mng)
        qxmform_cntzone::del_JSCnt(*QXCntGm_Mng, rootseqid, subseqid, allsubdel, jsdel);
}

void TQXMForm::qxcnt_Rec_SelfPtJsIf_Upd(const QString &, const QString &, const TKZQXCntUserJSClrPtInfo &cif)
{
    if (QXCnt_Keep)
        qxmform_cntzone::keep_SelfPt(*QXCnt_Keep, cif);
}

void TQXMForm::qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_LstGmInfo(qxmform_cntzone::view_Of(gmlst));
}

void TQXMForm::qxcnt_Rec_JSGameDelLst_PS(const QString &cntseqid, bool, const QStringList &gmidlst)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->del_LstGmInfo(cntseqid, gmidlst);
}

void TQXMForm::dRec_CngGmStsChange(const QString &, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                   const QString &winscr)
{
    // The model is updated before the dialogs are notified. They are given only the game id, so a
    // dialog that looks the game up must already find the new state.
    if (QXCntGm_Mng)
        QXCntGm_Mng->upd_OneGmInfo(gmseqid, gmsts, winner, winscr);
    if (QXCsmCntDlgs_Links)
        QXCsmCntDlgs_Links->ntf_GmChanged(gmseqid);
}

void TQXMForm::rec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    // Stored first, then shown. The false marks a list of participants, while rec_JSPS_RstListInfo
    // passes true for results; the console uses it to choose the view's method.
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_CntUsListInfo(cntid, qxmform_cntzone::view_Of(uslst));
    if (QXCntConsole_Links)
        QXCntConsole_Links->ntf_PsJsList(cntid, uslst, false);
}

void TQXMForm::rec_JSPS_RstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_CntJSPSRstListInfo(cntid, qxmform_cntzone::view_Of(uslst));
    if (QXCntConsole_Links)
        QXCntConsole_Links->ntf_PsJsList(cntid, uslst, true);
}

void TQXMForm::rec_JSGRP_RstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst)
{
    // Group results are only stored; the console is not notified of them.
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_CntJSGRPRstListInfo(cntid, qxmform_cntzone::view_Of(uslst));
}

void TQXMForm::qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool, bool)
{
    // Here the contest comes alone, without a list of levels. It must be in the model before the
    // console is notified, because that makes the dialogs reload, and they reach the model through
    // cnt_Mng.
    if (QXCntGm_Mng)
        QXCntGm_Mng->add_NewJSContest(&subcntinfo);
    if (QXCntConsole_Links)
        QXCntConsole_Links->ntf_PsJsCntChanged();
}
