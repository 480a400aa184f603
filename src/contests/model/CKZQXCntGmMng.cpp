#include "CKZQXCntGmMng.h"
#include "CKZQXCntLstVwRules.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

namespace {
// Begin and end of update on a set of views, closed also when an error interrupts.
template <class View> class TUpdateBracket
{
public:
    explicit TUpdateBracket(std::vector<View *> views) : m_views(std::move(views))
    {
        for (View *v : m_views)
            if (v)
                v->begin_Update();
    }
    ~TUpdateBracket()
    {
        for (View *v : m_views)
            if (v)
                v->end_Update();
    }
    TUpdateBracket(const TUpdateBracket &) = delete;
    TUpdateBracket &operator=(const TUpdateBracket &) = delete;

private:
    std::vector<View *> m_views;
};
} // namespace

TKZQXCntGmMng::TKZQXCntGmMng(IQXCntGmListView *zoneGames, IQXCntGmListView *hallGames,
                             const std::vector<IQXCntCsmListView *> &csmLists)
    : LstVw_GmInfoList_All(zoneGames), LstVw_GmInfoList_All_Hall(hallGames), LstVw_CsmCnt_ListAll(csmLists),
      LstVwMng_CsmCnt_ListAll(csmLists.size())
{
}

TKZQXCntGmMng::~TKZQXCntGmMng() = default;

// ---- rows ----

void TKZQXCntGmMng::set_GmRows(TKZQXGameInfo *gm)
{
    if (!gm)
        return;
    if (LstVw_GmInfoList_All) {
        LstVw_GmInfoList_All->set_GmRow(gm);
        LstVwMng_All.insert(gm->qxgm_seqid);
    }
    if (LstVw_GmInfoList_All_Hall) {
        LstVw_GmInfoList_All_Hall->set_GmRow(gm);
        LstVwMng_All_Hall.insert(gm->qxgm_seqid);
    }
}

void TKZQXCntGmMng::del_GmRows(const QString &gmid)
{
    if (LstVwMng_All.erase(gmid) && LstVw_GmInfoList_All)
        LstVw_GmInfoList_All->del_GmRow(gmid);
    if (LstVwMng_All_Hall.erase(gmid) && LstVw_GmInfoList_All_Hall)
        LstVw_GmInfoList_All_Hall->del_GmRow(gmid);
}

void TKZQXCntGmMng::set_CsmRows(TKZQXContestInfo *cnt, bool resort)
{
    // Only a pinned contest or one of the user's own moves; others keep their place.
    const bool sortNow = resort && (TKZQXCntLstVwRules::is_Pinned(cnt) || TKZQXCntListMng::is_SelfOwnCsmCnt(cnt));
    for (size_t i = 0; i < LstVw_CsmCnt_ListAll.size(); ++i) {
        IQXCntCsmListView *v = LstVw_CsmCnt_ListAll[i];
        if (!v)
            continue;
        if (resort)
            v->begin_Update();
        v->set_CntRow(cnt);
        LstVwMng_CsmCnt_ListAll[i].insert(cnt->qxcnt_seqid);
        if (sortNow)
            v->sort_Rows();
        if (resort)
            v->end_Update();
    }
}

TKZQXGameInfo *TKZQXCntGmMng::storeGame(const TKZQXGameInfo *gm)
{
    return cntlistmng->add_OneGmInfo(gm);
}

// ---- server pushes ----

void TKZQXCntGmMng::add_NewJSContest(const TKZQXContestInfo *root, const std::vector<const TKZQXContestInfo *> *levels)
{
    const TKZQXContestInfo *stored = cntlistmng->add_OneContestInfo(root);
    if (!stored || !levels)
        return;
    for (const TKZQXContestInfo *c : *levels)
        if (c && c->qxcnt_prntseqid == stored->qxcnt_seqid)
            cntlistmng->add_OneContestInfo(c);
}

void TKZQXCntGmMng::add_NewJSContest(const TKZQXContestInfo *level)
{
    if (!level)
        return;
    if (const TKZQXContestInfo *have = cntlistmng->get_ContestInfo(level->qxcnt_seqid)) {
        // A changed level contest arrives without its series; the stored one keeps it.
        TKZQXContestInfo withParent(level);
        withParent.qxcnt_prntseqid = have->qxcnt_prntseqid;
        withParent.set_ContestSeqID(withParent.qxcnt_seqid);
        cntlistmng->add_OneContestInfo(&withParent);
    } else {
        cntlistmng->add_OneContestInfo(level);
    }
    CntUsList_Map.erase(level->qxcnt_seqid);
    CntJsGRPRstList_Map.erase(level->qxcnt_seqid);
}

void TKZQXCntGmMng::add_NewContestGame(const TKZQXContestInfo *cnt, const TGameList &games)
{
    const TKZQXContestInfo *stored = cntlistmng->add_OneContestInfo(cnt);
    if (!stored)
        return;
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    for (const TKZQXGameInfo *g : games)
        if (g && g->qxgm_cntseqid == stored->qxcnt_seqid)
            set_GmRows(storeGame(g));
}

void TKZQXCntGmMng::add_ListGrpGminfo(const TKZQXContestInfo *cnt,
                                      const std::vector<const TKZQXCntGroupPtInfo *> *stage1,
                                      const std::vector<const TKZQXCntGroupPtInfo *> *stage2)
{
    const TKZQXContestInfo *stored = cntlistmng->add_OneContestInfo(cnt);
    if (!stored || !stage1 || !stage2)
        return;
    const QString id = stored->qxcnt_seqid;
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    int32_t stage = 0;
    for (const auto *list : {stage1, stage2}) {
        ++stage;
        for (const TKZQXCntGroupPtInfo *m : *list) {
            if (!m)
                continue;
            TKZQXCntGroupPtInfo base;
            base.set_BaseInfo(m);
            base.gpscrct_seqid = id;
            TKZQXCntGroupPtInfo *sm = cntlistmng->add_OneGrpPtpInfo(&base);
            sm->gpscrct_stage = stage;
            for (const TKZQXGameInfo *g : m->gpscrct_cntlist) {
                if (!g)
                    continue;
                TKZQXGameInfo own(g);
                own.qxgm_cntseqid = id;
                TKZQXGameInfo *sg = storeGame(&own);
                sm->gpscrct_cntlist.push_back(sg);
                set_GmRows(sg);
            }
        }
    }
}

void TKZQXCntGmMng::add_NewDBScrCnt(const TKZQXContestInfo *cnt, const TKZQXGameInfo *gm)
{
    if (!cnt || !gm || gm->qxgm_cntseqid != cnt->qxcnt_seqid)
        return;
    cntlistmng->add_OneContestInfo(cnt);
    storeGame(gm);
}

void TKZQXCntGmMng::add_ListGminfo(const QString &cntid, const TGameList &games)
{
    const TKZQXContestInfo *cnt = get_ContestInfo(cntid);
    if (!cnt || games.empty())
        return;
    const bool knockout = cnt->qxcnt_type == CNTTP_PSJS || cnt->qxcnt_type == CNTTP_GRPJS;
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    for (const TKZQXGameInfo *g : games) {
        TKZQXGameInfo *sg = storeGame(g);
        if (sg && knockout)
            sg->qxgm_showinfo = cnt->qxcnt_info;
        set_GmRows(sg);
    }
}

void TKZQXCntGmMng::add_LstGmInfo(const TGameList &games)
{
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    for (const TKZQXGameInfo *g : games)
        set_GmRows(storeGame(g));
}

bool TKZQXCntGmMng::add_OneGmInfo(const TKZQXGameInfo *gm)
{
    TKZQXGameInfo *sg = storeGame(gm);
    if (!sg)
        return false;
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    set_GmRows(sg);
    return true;
}

TKZQXContestInfo *TKZQXCntGmMng::add_NewCsmCtBaseInfo(const TKZQXContestInfo *cnt, bool resort)
{
    TKZQXContestInfo *stored = cntlistmng->add_CsmContestInfo(cnt);
    if (stored)
        set_CsmRows(stored, resort);
    return stored;
}

void TKZQXCntGmMng::add_NewCsmCtBaseInfo_List(const std::vector<const TKZQXContestInfo *> *list)
{
    if (!list)
        return;
    TUpdateBracket<IQXCntCsmListView> b(LstVw_CsmCnt_ListAll);
    for (const TKZQXContestInfo *c : *list)
        if (TKZQXContestInfo *stored = cntlistmng->add_CsmContestInfo(c))
            set_CsmRows(stored, false);
    for (IQXCntCsmListView *v : LstVw_CsmCnt_ListAll)
        if (v)
            v->sort_Rows();
}

TKZQXCsmCntClrInfo *TKZQXCntGmMng::add_OneCsmCntClrInfo(const TKZQXCsmCntClrInfo *clr)
{
    return cntlistmng->add_OneCsmCntClrInfo(clr);
}

void TKZQXCntGmMng::upd_OneGmInfo(const QString &gmid, int32_t status, int32_t winner, const QString &winscr)
{
    TKZQXGameInfo *g = cntlistmng->get_GameInfo(gmid);
    if (!g)
        return;
    const QString cntid = g->qxgm_cntseqid;
    const TKZQXContestInfo *cnt = get_ContestInfo(cntid);
    if (cnt && cnt->qxcnt_type == CNTTP_PSJS && (cnt->qxcnt_nowstage == 3 || cnt->qxcnt_nowstage == 4)
        && (status == QXGMST_OVER || winner != -1)) {
        del_OneGmInfo(gmid);
        return;
    }
    g->qxgm_status = status;
    g->qxgm_winner = winner;
    g->qxgm_winscore = winscr;
    {
        TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
        set_GmRows(g);
    }
    if (status != -1)
        if (TKZQXCsmCntClrInfo *clr = cntlistmng->get_CsmCntClrInfo(cntid))
            clr->upd_OneVtbInfo(gmid, winner, winscr);
}

namespace {
template <class T>
void cacheCopies(std::map<QString, std::vector<std::unique_ptr<T>>> &cache, const QString &id,
                 const std::vector<const T *> &list)
{
    if (list.empty())
        return;
    auto &cached = cache[id];
    cached.clear();
    for (const T *item : list)
        if (item)
            cached.push_back(std::make_unique<T>(item));
}

template <class T> const T *cached(const std::map<QString, T> &cache, const QString &id)
{
    const auto it = cache.find(id);
    return it != cache.end() ? &it->second : nullptr;
}
} // namespace

void TKZQXCntGmMng::add_CntUsListInfo(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &list)
{
    cacheCopies(CntUsList_Map, cntid, list);
}

void TKZQXCntGmMng::add_CntJSPSRstListInfo(const QString &cntid, const std::vector<const TKZQXCsmCntUserInfo *> &list)
{
    cacheCopies(CntJsPSRstList_Map, cntid, list);
}

void TKZQXCntGmMng::add_CntJSGRPRstListInfo(const QString &cntid, const std::vector<const TKZQXCntUntJSGrpInfo *> &list)
{
    cacheCopies(CntJsGRPRstList_Map, cntid, list);
}

const TKZQXCntGmMng::TUserList *TKZQXCntGmMng::get_CntUsListInfo(const QString &id) const
{
    return cached(CntUsList_Map, id);
}

const TKZQXCntGmMng::TUserList *TKZQXCntGmMng::get_CntJSPSRstListInfo(const QString &id) const
{
    return cached(CntJsPSRstList_Map, id);
}

const TKZQXCntGmMng::TUnitList *TKZQXCntGmMng::get_CntJSGRPRstListInfo(const QString &id) const
{
    return cached(CntJsGRPRstList_Map, id);
}

// ---- removals ----

bool TKZQXCntGmMng::del_OneContestInfo(const QString &id)
{
    const TKZQXContestInfo *cnt = get_ContestInfo(id);
    if (!cnt)
        return false;
    // Double-score games have no rows unless a game change gave them one; a row must never
    // outlive the game it shows.
    std::vector<QString> games;
    bool anyRow = false;
    for (const TKZQXGameInfo *g : cntlistmng->get_CntGameList(id)) {
        games.push_back(g->qxgm_seqid);
        anyRow = anyRow || LstVwMng_All.count(g->qxgm_seqid) || LstVwMng_All_Hall.count(g->qxgm_seqid);
    }
    if (cnt->qxcnt_type != CNTTP_DBUSSCR || anyRow) {
        TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
        for (const QString &g : games)
            del_GmRows(g);
    }
    return cntlistmng->del_OneContestInfo(id);
}

bool TKZQXCntGmMng::del_OneCsmContBaseInfo(const QString &id)
{
    if (!cntlistmng->get_CsmContestInfo(id))
        return false;
    for (size_t i = 0; i < LstVw_CsmCnt_ListAll.size(); ++i)
        if (LstVwMng_CsmCnt_ListAll[i].erase(id) && LstVw_CsmCnt_ListAll[i])
            LstVw_CsmCnt_ListAll[i]->del_CntRow(id);
    {
        TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
        for (const TKZQXGameInfo *g : cntlistmng->get_CntGameList(id))
            del_GmRows(g->qxgm_seqid);
    }
    return cntlistmng->del_OneCsmContBaseInfo(id);
}

bool TKZQXCntGmMng::del_OneGmInfo(const QString &gmid)
{
    const TKZQXGameInfo *g = cntlistmng->get_GameInfo(gmid);
    if (!g || !get_ContestInfo(g->qxgm_cntseqid))
        return false;
    {
        TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
        del_GmRows(gmid);
    }
    return cntlistmng->del_OneGmInfo(gmid);
}

bool TKZQXCntGmMng::del_LstGmInfo(const QString &cntid, const QStringList &gmids)
{
    if (gmids.isEmpty() || !get_ContestInfo(cntid))
        return true;
    TUpdateBracket<IQXCntGmListView> b({LstVw_GmInfoList_All, LstVw_GmInfoList_All_Hall});
    for (const QString &id : gmids) {
        del_GmRows(id);
        cntlistmng->del_OneGmInfo(id);
    }
    return true;
}

// ---- lookups ----

TKZQXContestInfo *TKZQXCntGmMng::get_ContestInfo(const QString &id) const
{
    if (TKZQXContestInfo *c = cntlistmng->get_ContestInfo(id))
        return c;
    return cntlistmng->get_CsmContestInfo(id);
}

void TKZQXCntGmMng::get_CntInfoGmLst_PsScr(const TKZQXContestInfo *cnt, std::vector<TKZQXGameInfo *> *r1,
                                           std::vector<TKZQXGameInfo *> *r2, std::vector<TKZQXGameInfo *> *r3) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_PSSCR || !r1 || !r2 || !r3)
        return;
    r1->clear();
    r2->clear();
    r3->clear();
    for (TKZQXGameInfo *g : cntlistmng->get_CntGameList(cnt->qxcnt_seqid)) {
        if (g->qxgm_gmround == 1)
            r1->push_back(g);
        else if (g->qxgm_gmround == 2)
            r2->push_back(g);
        else if (g->qxgm_gmround == 3)
            r3->push_back(g);
    }
}

TKZQXContestInfo *TKZQXCntGmMng::get_CntInfoAndGmLst_PsScrCnt(const QString &id, std::vector<TKZQXGameInfo *> *r1,
                                                              std::vector<TKZQXGameInfo *> *r2,
                                                              std::vector<TKZQXGameInfo *> *r3) const
{
    TKZQXContestInfo *c = get_ContestInfo(id);
    if (!c || c->qxcnt_type != CNTTP_PSSCR)
        return nullptr;
    get_CntInfoGmLst_PsScr(c, r1, r2, r3);
    return c;
}

void TKZQXCntGmMng::get_CntInfoGmLst_GrpScr(const TKZQXContestInfo *cnt, std::vector<TKZQXCntGroupPtInfo *> *s1,
                                            std::vector<TKZQXCntGroupPtInfo *> *s2) const
{
    if (!cnt || cnt->qxcnt_type != CNTTP_GRPSCR || !s1 || !s2)
        return;
    s1->clear();
    s2->clear();
    cntlistmng->get_GrpScrCntGpList(cnt->qxcnt_seqid, s1, s2);
}

namespace {
bool userLevel(int32_t chstype, int32_t &level)
{
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    if (!us || !us->usScore_IsIni)
        return false;
    const int32_t score = chstype == CHSTP_GO     ? us->usScore_GO
                          : chstype == CHSTP_CCHS ? us->usScore_CC
                                                  : us->usScore_IC;
    level = CKZQXContestOBJ::get_JSLevelByScore(score);
    return true;
}
} // namespace

TKZQXContestInfo *TKZQXCntGmMng::firstOpenLevel(const TKZQXContestInfo *root, int32_t level) const
{
    for (TKZQXContestInfo *c : cntlistmng->get_AllJSSubInfo(root->qxcnt_seqid, false))
        if (c->qxcnt_nowstage == CNTSTG_REGIST && c->qxcnt_stg_Isactive && c->qxcnt_level == level)
            return c;
    return nullptr;
}

TKZQXContestInfo *TKZQXCntGmMng::selfCanApp(int32_t chstype) const
{
    int32_t level = 0;
    if (!userLevel(chstype, level))
        return nullptr;
    for (const TKZQXContestInfo *root : cntlistmng->get_AllJSInfo_ByTp(CNTTP_JSPS_ALL)) {
        if (root->qxcnt_allover || root->qxcnt_chstype != chstype)
            continue;
        if (TKZQXContestInfo *c = firstOpenLevel(root, level))
            return c;
    }
    return nullptr;
}

void TKZQXCntGmMng::get_SelfCanAppJsInfo(TKZQXContestInfo *&go, TKZQXContestInfo *&cc, TKZQXContestInfo *&ic) const
{
    int32_t lvgo = 0, lvcc = 0, lvic = 0;
    if (!userLevel(CHSTP_GO, lvgo) || !userLevel(CHSTP_CCHS, lvcc) || !userLevel(CHSTP_ICHS, lvic))
        return;
    for (const TKZQXContestInfo *root : cntlistmng->get_AllJSInfo_ByTp(CNTTP_JSPS_ALL)) {
        if (root->qxcnt_allover)
            continue;
        switch (root->qxcnt_chstype) {
        case CHSTP_GO:
            if (TKZQXContestInfo *c = firstOpenLevel(root, lvgo))
                go = c;
            break;
        case CHSTP_CCHS:
            if (TKZQXContestInfo *c = firstOpenLevel(root, lvcc))
                cc = c;
            break;
        case CHSTP_ICHS:
            if (TKZQXContestInfo *c = firstOpenLevel(root, lvic))
                ic = c;
            break;
        default: break;
        }
    }
}
