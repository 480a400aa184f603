#include "CQXMCntDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"

#include "CQXCntZoneKeep.h"
#include "CQXMCntConsole.h"
#include "CQXMCntZoneHost.h"

#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CKZShellTradeLinks.h"
#include "CKZUserGroup.h"
#include "CKZWebMsgUtil.h"
#include "CTenroContext.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "IGnrlMainWnd.h"

#include <set>

// The contest desk's side of the official contest replies, behind the zone tab: the records go
// to the contest model (which the zone tab shows), the own balances to the user record; what the
// model has no operation for is kept here, no more.

namespace qxmcntdesk {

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
    k.self_pts[pt.cntseq_id] = std::make_unique<TKZQXCntUserJSClrPtInfo>(&pt);
}

// Deletes a knockout series, all its levels or one level.
void del_JSCnt(TKZQXCntGmMng &m, const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (jsdel || allsubdel)
        for (const TKZQXContestInfo *c : m.get_AllJSSubInfo(rootseqid, true))
            if (c)
                m.del_OneContestInfo(QString(c->qxcnt_seqid));
    if (jsdel)
        m.del_OneContestInfo(rootseqid);
    else if (!allsubdel)
        m.del_OneContestInfo(subseqid);
}

// The hall's room status for a contest game's status.
int32_t room_Status(int32_t gmsts)
{
    return gmsts == 3 ? 1 : gmsts == 4 ? 3 : 4;
}

} // namespace qxmcntdesk

TQXMCntDesk::TQXMCntDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes,
                         TQXMContests &cnt, TQXMClubContests &clubCnt, TQXMSettings &settings)
    : m_Session(session), m_Tabs(tabs), m_Boxes(boxes), m_Cnt(cnt), m_ClubCnt(clubCnt), m_Settings(settings),
      m_Keep(std::make_unique<TQXCntZoneKeep>()),
      m_Console(std::make_unique<TQXMCntConsole>(boxes, cnt, clubCnt, settings, *m_Keep)),
      m_ZoneHost(std::make_unique<TQXMCntZoneHost>(session, tabs, boxes, cnt, clubCnt, settings, entry))
{
}

IQXCntZoneHost &TQXMCntDesk::zone_Host() const
{
    return *m_ZoneHost;
}

TQXMCntDesk::~TQXMCntDesk()
{
    wire(false);
}

void TQXMCntDesk::wire(bool on)
{
    IQXCntArea *&t = gnrlTargets().cnt_area;
    if (on) {
        TFmQXArea *zone = m_Cnt.zone_Tab();
        t = zone ? static_cast<IQXCntArea *>(&zone->core()) : this;
        if (zone)
            zone->core().set_NextArea(this);
    } else {
        if (t == this)
            t = nullptr;
        if (TFmQXArea *zone = m_Cnt.zone_Tab(); zone && zone->core().next_Area() == this)
            zone->core().set_NextArea(nullptr);
    }
}

// ---- money: the balances after the operation, stored each as itself (0 included)

void TQXMCntDesk::rec_AppScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold, bool, int32_t,
                                   int32_t, int32_t, int32_t, int32_t)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMCntDesk::rec_CancelScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMCntDesk::rec_ScrCntStgOver(const QString &, int32_t, bool, bool, int32_t, int32_t, const QString &,
                                    const TKZMnyBalances &hold, int32_t)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMCntDesk::rec_AppDBScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold, bool, int32_t,
                                     int32_t)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMCntDesk::rec_CancelDBScrCnt_Ok(int32_t, int32_t, const QString &, const TKZMnyBalances &hold)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

void TQXMCntDesk::rec_SelfDBScrCntOver(const QString &, const QString &, int32_t, int32_t, const QString &,
                                       const TKZMnyBalances &hold)
{
    TKZShellTradeLinks::set_OwnBalances(hold);
}

// ---- score contests

void TQXMCntDesk::dRec_QXScrCntAtvNow(bool isactive)
{
    m_Console->ntf_ScrCntAtvNow(isactive);
}

void TQXMCntDesk::qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr)
{
    m_Keep->self_scores[chstype] = nowscr;
}

void TQXMCntDesk::qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                         const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    if (!m)
        return;
    TKZQXContestInfo cnt(cntid);
    if (const TKZQXContestInfo *have = m->get_ContestInfo(cntid))
        cnt.update_ContestInfo(have);
    cnt.qxcnt_CtRound = nowrd;
    TKZQXCntGmMng::TGameList games;
    for (const auto *l : {&gmlst_1, &gmlst_2, &gmlst_3})
        for (const auto &g : *l)
            games.push_back(g.get());
    m->add_NewContestGame(&cnt, games);
}

void TQXMCntDesk::rec_ScrCntDel(const QString &cntid)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->del_OneContestInfo(cntid);
}

void TQXMCntDesk::rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_NewDBScrCnt(&dbcntif, &dbgminfo);
}

void TQXMCntDesk::rec_DBScrCntOver(const QString &cntid)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->del_OneContestInfo(cntid);
}

void TQXMCntDesk::qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                          const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                          const TList<TKZQXCntGroupPtInfo> &gmlst_2, bool)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    if (!m)
        return;
    // The contest as held, with the round and the second-round flag of the notice.
    TKZQXContestInfo cnt(cntid);
    if (const TKZQXContestInfo *have = m->get_ContestInfo(cntid))
        cnt.update_ContestInfo(have);
    cnt.qxcnt_CtRound = nowrd;
    cnt.qxcnt_ctn_Isactive = ctisactive;
    const auto s1 = qxmcntdesk::view_Of(gmlst_1);
    const auto s2 = qxmcntdesk::view_Of(gmlst_2);
    grpScr_Units(cnt, s1, s2);
    m->add_ListGrpGminfo(&cnt, &s1, &s2);
}

namespace qxmcntdesk {

// The unit of the club in a pairing, 0 when the club plays in neither side.
int32_t unit_In(const TKZQXCntGroupPtInfo &p, int32_t club)
{
    return p.gpscrct_gpid_1 == club ? p.gpscrct_gpbchid_1 : p.gpscrct_gpid_2 == club ? p.gpscrct_gpbchid_2 : 0;
}

// The unit plays the pairing: its players are the club's player of each game.
void enter_Pairing(KZUsGrp_GUnit &u, const TKZQXCntGroupPtInfo &p, int32_t club)
{
    TKZQXCntGroupPtPInfo &reg = u.gunit_cnt_scr;
    reg.ctgrp_ctid_clrct = p.gpscrct_vtpid;
    reg.ctgrp_cntstus = GRPCTST_PLAY;
    reg.ctgrp_uslst.clear();
    for (const TKZQXGameInfo *g : p.gpscrct_cntlist)
        if (g)
            reg.ctgrp_uslst << (g->qxgm_fstusgroup == club ? g->qxgm_fstusid : g->qxgm_sctusid);
}

void leave_Pairing(KZUsGrp_GUnit &u)
{
    TKZQXCntGroupPtPInfo &reg = u.gunit_cnt_scr;
    if (reg.ctgrp_cntstus != GRPCTST_PLAY)
        return;
    reg.ctgrp_ctid_clrct.clear();
    reg.ctgrp_cntstus = GRPCTST_NULL;
}

} // namespace qxmcntdesk

void TQXMCntDesk::grpScr_Units(const TKZQXContestInfo &cnt, const std::vector<const TKZQXCntGroupPtInfo *> &g1,
                               const std::vector<const TKZQXCntGroupPtInfo *> &g2)
{
    using namespace qxmcntdesk;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    if (!me || me->user_orgid <= 0)
        return;
    const int32_t club = me->user_orgid;
    std::vector<KZUsGrp_GUnit *> first;
    std::set<KZUsGrp_GUnit *> second;
    for (const TKZQXCntGroupPtInfo *p : g1) {
        KZUsGrp_GUnit *u = p ? own_Unit(club, unit_In(*p, club)) : nullptr;
        if (!u)
            continue;
        first.push_back(u);
        if (cnt.qxcnt_CtRound == 1)
            enter_Pairing(*u, *p, club);
        else
            leave_Pairing(*u);
    }
    for (const TKZQXCntGroupPtInfo *p : g2) {
        KZUsGrp_GUnit *u = p ? own_Unit(club, unit_In(*p, club)) : nullptr;
        if (!u)
            continue;
        second.insert(u);
        if (cnt.qxcnt_ctn_Isactive)
            enter_Pairing(*u, *p, club);
        else
            leave_Pairing(*u);
    }
    if (!cnt.qxcnt_ctn_Isactive || cnt.qxcnt_CtRound == 1)
        return;
    for (KZUsGrp_GUnit *u : first)
        if (!second.contains(u))
            if (IGnrlMainWnd *w = gnrlTargets().main_wnd)
                w->sgrp_AddWebShowMsg(TKZWebMsgUtil::getGrpScrCntLoseHtml(&cnt, u->gunit_name));
}

void TQXMCntDesk::rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst)
{
    for (const auto &r : rgslst)
        m_Keep->rgs_counts.add_rgsif(r.get());
}

void TQXMCntDesk::rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool)
{
    m_Keep->rgs_counts.add_rgsif(&rgsif);
}

void TQXMCntDesk::qxcnt_Rec_IniAllCntAndSelfInfo(
    const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
    const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
    const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
    const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
    const TList<TKZQXGameInfo> &csmgmlst)
{
    using namespace qxmcntdesk;
    if (!m_Cnt.model())
        return;
    TKZQXCntGmMng &m = *m_Cnt.model();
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
        if (d->cntinfo)
            grpScr_Units(*d->cntinfo, s1, s2);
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
    for (const auto &pt : selfpsjsctptlst)
        keep_SelfPt(*m_Keep, *pt);
    const auto csm = view_Of(csmctlst);
    m.add_NewCsmCtBaseInfo_List(&csm);
    m.add_LstGmInfo(view_Of(csmgmlst));
}

// ---- knockout contests

void TQXMCntDesk::qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                         bool isupdweb, bool)
{
    add_Series(cntinfo, ctslist, CNTTP_JSPS_ALL, isupdweb);
}

void TQXMCntDesk::qxcnt_Rec_JSCntInfo_Group(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                            bool isupdweb)
{
    add_Series(cntinfo, ctslist, CNTTP_JSGRP_ALL, isupdweb);
}

void TQXMCntDesk::add_Series(const TKZQXContestInfo &root, const TList<TKZQXContestInfo> &levels, int32_t type,
                             bool toweb)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    // a personal notice carries a personal series root, a team notice a team one
    if (!m || root.qxcnt_type != type)
        return;
    const auto lv = qxmcntdesk::view_Of(levels);
    m->add_NewJSContest(&root, &lv);
    if (toweb)
        write_Series(root.qxcnt_seqid);
}

void TQXMCntDesk::qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        qxmcntdesk::del_JSCnt(*m, rootseqid, subseqid, allsubdel, jsdel);
}

void TQXMCntDesk::qxcnt_Rec_GRPJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        qxmcntdesk::del_JSCnt(*m, rootseqid, subseqid, allsubdel, jsdel);
}

void TQXMCntDesk::qxcnt_Rec_SelfPtJsIf_Upd(const QString &, const QString &, const TKZQXCntUserJSClrPtInfo &cif)
{
    qxmcntdesk::keep_SelfPt(*m_Keep, cif);
}

void TQXMCntDesk::qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_LstGmInfo(qxmcntdesk::view_Of(gmlst));
    // The games' rooms in the hall now show their contest texts.
    if (TFrameHall *hall = m_Session.hall())
        for (const auto &gm : gmlst)
            if (const TTenroRoomInfo *r = gm ? hall->get_RoomInfo_InAll(gm->qxgm_rmid) : nullptr)
                hall->update_RoomView(*r);
}

void TQXMCntDesk::qxcnt_Rec_JSGameDelLst_PS(const QString &cntseqid, bool isdelprang, const QStringList &gmidlst)
{
    del_Games(cntseqid, isdelprang, gmidlst);
}

void TQXMCntDesk::dRec_CngGmStsChange(const QString &, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                      const QString &winscr)
{
    if (TKZQXCntGmMng *m = m_Cnt.model()) {
        if (const TKZQXGameInfo *gm = m->get_GameInfo(gmseqid))
            set_HallRoomStatus(gm->qxgm_rmid, qxmcntdesk::room_Status(gmsts), false);
        m->upd_OneGmInfo(gmseqid, gmsts, winner, winscr);
    }
    m_ClubCnt.game_Changed(gmseqid);
}

void TQXMCntDesk::rec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_CntUsListInfo(cntid, qxmcntdesk::view_Of(uslst));
    m_Console->ntf_PsJsList(cntid, uslst, false);
}

void TQXMCntDesk::rec_JSPS_RstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_CntJSPSRstListInfo(cntid, qxmcntdesk::view_Of(uslst));
    m_Console->ntf_PsJsList(cntid, uslst, true);
}

void TQXMCntDesk::rec_JSGRP_RstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_CntJSGRPRstListInfo(cntid, qxmcntdesk::view_Of(uslst));
}

void TQXMCntDesk::qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool)
{
    if (TKZQXCntGmMng *m = m_Cnt.model())
        m->add_NewJSContest(&subcntinfo);
    m_Console->ntf_PsJsCntChanged();
    // the stored level keeps its series, which the pane shows again
    if (const TKZQXContestInfo *lv = isupdweb ? contest(subcntinfo.qxcnt_seqid) : nullptr)
        write_Series(lv->qxcnt_prntseqid);
}

// ---- knockout stages, texts and pairings

namespace qxmcntdesk {

// Operation 0 stops the stage, 1 starts it, 2 moves on to the next stage and starts it.
void stage_Ope(TKZQXContestInfo *c, int32_t opeid)
{
    if (!c)
        return;
    switch (opeid) {
    case 0: c->qxcnt_stg_Isactive = false; break;
    case 1: c->qxcnt_stg_Isactive = true; break;
    case 2:
        ++c->qxcnt_nowstage;
        c->qxcnt_stg_Isactive = true;
        break;
    default: break;
    }
}

} // namespace qxmcntdesk

TKZQXContestInfo *TQXMCntDesk::contest(const QString &cntid) const
{
    TKZQXCntGmMng *m = m_Cnt.model();
    return m && !cntid.isEmpty() ? m->get_ContestInfo(cntid) : nullptr;
}

void TQXMCntDesk::qxcnt_Rec_JSPSCnt_StgMng(const QString &, const QString &subseqid, int32_t opeid)
{
    qxmcntdesk::stage_Ope(contest(subseqid), opeid);
    m_Console->ntf_StageChanged();
}

void TQXMCntDesk::qxcnt_Rec_JSGRPCnt_StgMng(const QString &, const QString &subseqid, int32_t opeid)
{
    qxmcntdesk::stage_Ope(contest(subseqid), opeid);
    m_Console->ntf_StageChanged();
}

void TQXMCntDesk::qxcnt_Rec_JSPSCnt_GMActive(const QString &, const QString &subseqid, int32_t opeid)
{
    TKZQXContestInfo *c = contest(subseqid);
    if (c && (opeid == 0 || opeid == 1))
        c->qxcnt_game_Isactive = opeid == 1;
}

void TQXMCntDesk::rec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                    const QString &stginfo, const QString &subinfo)
{
    if (TKZQXContestInfo *root = contest(ctrootseqid)) {
        root->qxcnt_allinfo = allinfo;
        root->qxcnt_stginfo = stginfo;
    }
    if (TKZQXContestInfo *lv = contest(ctsubseqid))
        lv->qxcnt_allinfo = subinfo;
    write_Series(ctrootseqid);
}

void TQXMCntDesk::qxcnt_Rec_USVtIfLst(const QString &, const QString &subseqid,
                                      const TList<TKZQXCntUsVsTableInfo> &usvtlst)
{
    if (TKZQXContestInfo *c = contest(subseqid))
        c->upd_USVtInfo(qxmcntdesk::view_Of(usvtlst));
}

void TQXMCntDesk::qxcnt_Rec_GRPVtIfLst(const QString &, const QString &subseqid,
                                       const TList<TKZQXCntGrpVsTableInfo> &usvtlst)
{
    if (TKZQXContestInfo *c = contest(subseqid))
        c->reset_GRPVtInfo(qxmcntdesk::view_Of(usvtlst));
}

// The pairings take the operation; their games take the note and the status it sets, and the
// hall shows the rooms' new status. Operation 5 of a knockout level takes the games away.
void TQXMCntDesk::qxcnt_Rec_USVtIfOpe(const QString &, const QString &subseqid, int32_t opmk, const QString &vtnote,
                                      const QStringList &vtidlst)
{
    TKZQXContestInfo *c = contest(subseqid);
    TKZQXCntGmMng *m = m_Cnt.model();
    if (!c || !m || vtidlst.isEmpty())
        return;
    c->upd_USVtInfo(opmk, vtnote, vtidlst);
    if (opmk == 5) {
        if (c->qxcnt_type == CNTTP_PSJS)
            del_Games(subseqid, true, vtidlst);
        return;
    }
    for (const QString &id : vtidlst) {
        const TKZQXGameInfo *gm = m->get_GameInfo(id);
        if (!gm)
            continue;
        TKZQXGameInfo upd(gm);
        upd.qxgm_vstbinfo = vtnote;
        if (opmk == 4)
            upd.qxgm_status = 3;
        else if (opmk == 6)
            upd.qxgm_status = 4;
        m->add_OneGmInfo(&upd);
        set_HallRoomStatus(upd.qxgm_rmid, qxmcntdesk::room_Status(upd.qxgm_status), false);
    }
}

void TQXMCntDesk::qxcnt_Rec_GRPVtIfOpe(const QString &, const QString &subseqid, int32_t opmk, const QString &vtnote,
                                       const QStringList &vtidlst)
{
    if (TKZQXContestInfo *c = contest(subseqid))
        c->upd_GRPVtInfo(opmk, vtnote, vtidlst);
}

void TQXMCntDesk::qxcnt_Rec_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus, int32_t vtwinner,
                                       const QString &winscr)
{
    if (TKZQXContestInfo *c = contest(cntid))
        c->upd_GRPVtInfo(gpvtseqid, vtstus, vtwinner, winscr);
}

// A team pairing decided: status 5 with the winner and the score.
void TQXMCntDesk::qxcnt_Rec_GrpJsCnt_VtbIfChg(const QString &, const QString &cntseqid, const QString &vtbseqid,
                                              int32_t winner, const QString &winscr)
{
    if (TKZQXContestInfo *c = contest(cntseqid))
        c->upd_GRPVtInfo(vtbseqid, 5, winner, winscr);
}

// ---- club units in knockout contests: only units of the own club

KZUsGrp_GUnit *TQXMCntDesk::own_Unit(int32_t grpid, int32_t bchid) const
{
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    TKZUserGroup *club = m_ClubCnt.own_Club();
    if (!me || !club || grpid != me->user_orgid)
        return nullptr;
    return club->getUnitRcd(bchid);
}

void TQXMCntDesk::qxcnt_Rec_GrpJSAppOK(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid)
{
    KZUsGrp_GUnit *u = own_Unit(grpid, bchid);
    if (!u)
        return;
    TKZQXCntGroupPtPInfo reg;
    reg.ctgrp_ctid_js = rootid;
    reg.ctgrp_ctid_clrct = cnid;
    reg.ctgrp_cntstus = GRPCTST_WAIT;
    u->Add_OneJsCntPtInfo(&reg);
}

void TQXMCntDesk::qxcnt_Rec_GrpAppUsVtpOk(const QString &, const QString &cnid, int32_t grpid, int32_t bchid,
                                          const QStringList &usidlst)
{
    if (KZUsGrp_GUnit *u = own_Unit(grpid, bchid))
        u->upd_OneJsUsVtpInfo(cnid, &usidlst);
}

// ---- the club side of team score contests: the club model and its pages are the window's

void TQXMCntDesk::qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                           const QString &winmny, const QString &nowfd, int32_t rwddmd)
{
    m_ClubCnt.team_SelfWin(cntid, bchid, winseq, mnytp, winmny, nowfd, rwddmd);
}

void TQXMCntDesk::qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                           const QStringList &uslist, int32_t rgscount)
{
    m_ClubCnt.team_AppOk(bchid, mnytp, mnycpt, nowfdct, uslist, rgscount);
}

void TQXMCntDesk::qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct)
{
    m_ClubCnt.team_Cancel(bchid, mnytp, mnycpt, nowfdct);
}

// ---- what the zone tab's core does in full
// The desk sits behind the zone's core in the chain of contest receivers. These answers belong to
// the contest zone alone (its texts, buttons, waits and panes), and the zone's core handles them in
// full: most it keeps, the scores and the champion notice it also passes on, and nothing more is
// done with them here. Without a zone tab (between halls) the zone that asked is gone with its
// hall and nobody waits for the answer. So each body is empty on purpose.

// Nothing here: the zone shows the registration error (the reply is the zone's).
void TQXMCntDesk::rec_AppScrCntError(int32_t, int32_t)
{
}
// Nothing here: the zone shows the cancel error (the reply is the zone's).
void TQXMCntDesk::rec_CancelScrCntError(int32_t, int32_t)
{
}
// Nothing here: the zone writes the notice and re-arms its button (the reply is the zone's).
void TQXMCntDesk::rec_AppDBScrCnt_Ok(int32_t)
{
}
// Nothing here: the zone shows the double-score registration error (the reply is the zone's).
void TQXMCntDesk::rec_AppDBScrCntError(int32_t, int32_t)
{
}
// Nothing here: the zone re-arms its button after the cancel (the reply is the zone's).
void TQXMCntDesk::rec_CancelDBScrCnt_Ok(int32_t)
{
}
// Nothing here: the zone shows the double-score cancel error (the reply is the zone's).
void TQXMCntDesk::rec_CancelDBScrCntError(int32_t, int32_t)
{
}
// Nothing here: the zone shows the scores and stores them in the user's and the club's records
// (the reply is the zone's).
void TQXMCntDesk::dRec_IniScoreUs(const QString &, int32_t, int32_t, int32_t)
{
}
// Nothing here: the zone shows the score request's error (the reply is the zone's).
void TQXMCntDesk::dRec_IniScoreUs_Error(int32_t)
{
}
// Nothing here: a knockout registration is the zone's entry, button and notice (the reply is the
// zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSAppOK(const QString &, const QString &)
{
}
// Nothing here: the zone shows the refusal and frees its button (the reply is the zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSAppError(const QString &, int32_t)
{
}
// Nothing here: being ready is the zone's wait timer, button and notice (the reply is the zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSReadyOk(const QString &)
{
}
// Nothing here: the zone shows the refusal and frees its button (the reply is the zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSReadyError(const QString &, int32_t)
{
}
// Nothing here: cancelling readiness is the zone's state, button and notice (the reply is the
// zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSCanCelRdyGm(const QString &)
{
}
// Nothing here: the zone shows the refusal and frees its button (the reply is the zone's).
void TQXMCntDesk::qxcnt_Rec_PSJSCanCelRdyGmError(const QString &, int32_t)
{
}
// The console's own results read the kept entry.
void TQXMCntDesk::qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &, int32_t gmscr, int32_t jsscr)
{
    if (auto e = m_Keep->self_pts.find(rootid); e != m_Keep->self_pts.end() && e->second)
        e->second->add_GameResult(gmscr, jsscr);
}
// Nothing here: the champion notice is the zone's, in its pane (the reply is the zone's).
void TQXMCntDesk::qxcnt_Rec_JSPSLastGmOverChpIf(const QString &, const TKZQXCsmCntUserInfo &,
                                                const TKZQXCsmCntUserInfo &)
{
}

// ---- the hall's rooms of contest games

void TQXMCntDesk::set_HallRoomStatus(int32_t rmid, int32_t status, bool delpreang)
{
    TFrameHall *hall = m_Session.hall();
    const TTenroRoomInfo *r = hall ? hall->get_RoomInfo_InAll(rmid) : nullptr;
    if (!r)
        return;
    TTenroRoomInfo upd(r);
    upd.room_status = status;
    upd.is_delpreang = upd.is_delpreang || delpreang;
    hall->update_RoomView(upd);
}

void TQXMCntDesk::del_Games(const QString &cntid, bool mark, const QStringList &gmids)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    if (!m)
        return;
    if (mark)
        for (const QString &id : gmids)
            if (const TKZQXGameInfo *gm = m->get_GameInfo(id))
                set_HallRoomStatus(gm->qxgm_rmid, 4, true);
    m->del_LstGmInfo(cntid, gmids);
}

// The series with its levels, as the zone's pane shows it.
void TQXMCntDesk::write_Series(const QString &rootid)
{
    TKZQXCntGmMng *m = m_Cnt.model();
    TFmQXArea *zone = m_Cnt.zone_Tab();
    TKZQXContestInfo *root = contest(rootid);
    if (!m || !zone || !root)
        return;
    const std::vector<TKZQXContestInfo *> subs = m->get_AllJSSubInfo(rootid, true);
    const QList<TKZQXContestInfo *> l(subs.begin(), subs.end());
    zone->add_Notice(TKZWebMsgUtil::getJSCntHtmlStr(root, &l));
}
