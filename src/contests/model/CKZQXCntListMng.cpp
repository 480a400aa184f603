/*
 * Stores contests, Csm contests, Csm clr records, games and team matches in separate maps keyed by
 * id, and answers queries by scanning them. Adding an object under a known id updates the stored
 * one in place; otherwise a new object is built and owned by the map. Games and team matches refer
 * to their contest by id, and team matches also point at games owned by the game map. Removal
 * therefore has to go through the methods here, which take a game out of the team matches before
 * freeing it. Returned pointers are borrowed and end with their entry.
 */
#include "CKZQXCntListMng.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <algorithm>

namespace {
// Gives null for a missing id and, unlike operator[], never inserts an empty entry. The other code
// relies on map values being non-null and dereferences them unchecked.
template <class T> T *find(const TKZQXCntListMng::TOwnMap<T> &map, const QString &id)
{
    const auto it = map.find(id);
    return it != map.end() ? it->second.get() : nullptr;
}

// Collects borrowed pointers to the entries that satisfy pred, in map order. The vector is a
// snapshot: later additions do not appear in it, and a later removal leaves its pointer dangling.
template <class T, class Pred> std::vector<T *> select(const TKZQXCntListMng::TOwnMap<T> &map, Pred pred)
{
    std::vector<T *> out;
    for (const auto &[id, obj] : map)
        if (pred(*obj))
            out.push_back(obj.get());
    return out;
}

// Shared by both contest maps, so the same contest id can be stored once in each as two
// independent objects.
TKZQXContestInfo *storeContest(TKZQXCntListMng::TOwnMap<TKZQXContestInfo> &map, const TKZQXContestInfo *cnt)
{
    if (!cnt)
        return nullptr;
    if (TKZQXContestInfo *have = find(map, cnt->qxcnt_seqid)) {
        // Updating instead of replacing keeps the object's address, so pointers handed out earlier
        // remain valid after a repeated push.
        have->update_ContestInfo(cnt);
        return have;
    }
    auto copy = std::make_unique<TKZQXContestInfo>(cnt);
    // The raw pointer is taken before the move, since copy is null afterwards.
    TKZQXContestInfo *stored = copy.get();
    map[cnt->qxcnt_seqid] = std::move(copy);
    return stored;
}
} // namespace

TKZQXCntListMng::~TKZQXCntListMng()
{
    // Team matches only list games; they go first.
    GrpPt_ListMap.clear();
    Game_ListMap.clear();
    Cont_ListMap.clear();
    CsmCont_ListMap.clear();
    CsmClr_ListMap.clear();
}

// ---- adding ----

TKZQXContestInfo *TKZQXCntListMng::add_OneContestInfo(const TKZQXContestInfo *cnt)
{
    return storeContest(Cont_ListMap, cnt);
}

TKZQXContestInfo *TKZQXCntListMng::add_CsmContestInfo(const TKZQXContestInfo *cnt)
{
    return storeContest(CsmCont_ListMap, cnt);
}

// Follows the same update or insert scheme as storeContest, for records keyed by qxcsmct_seqid.
TKZQXCsmCntClrInfo *TKZQXCntListMng::add_OneCsmCntClrInfo(const TKZQXCsmCntClrInfo *clr)
{
    if (!clr)
        return nullptr;
    if (TKZQXCsmCntClrInfo *have = find(CsmClr_ListMap, clr->qxcsmct_seqid)) {
        have->update_CsmCtInfo(clr);
        return have;
    }
    auto copy = std::make_unique<TKZQXCsmCntClrInfo>(clr);
    TKZQXCsmCntClrInfo *stored = copy.get();
    CsmClr_ListMap[clr->qxcsmct_seqid] = std::move(copy);
    return stored;
}

// Creates or updates a game without checking that its contest is known. Such a game can be found
// by its own id, but get_CntGameList leaves it out until the contest arrives.
TKZQXGameInfo *TKZQXCntListMng::add_OneGmInfo(const TKZQXGameInfo *gm)
{
    if (!gm)
        return nullptr;
    if (TKZQXGameInfo *have = find(Game_ListMap, gm->qxgm_seqid)) {
        have->update_GmInfo(gm);
        return have;
    }
    auto copy = std::make_unique<TKZQXGameInfo>(gm);
    TKZQXGameInfo *stored = copy.get();
    Game_ListMap[gm->qxgm_seqid] = std::move(copy);
    return stored;
}

// Stores the match without its games. New and known matches both go through set_BaseInfo and then
// clr_GameList, so games must be linked after this call, and linked again after every repeat of
// it.
TKZQXCntGroupPtInfo *TKZQXCntListMng::add_OneGrpPtpInfo(const TKZQXCntGroupPtInfo *grp)
{
    if (!grp)
        return nullptr;
    TKZQXCntGroupPtInfo *stored = find(GrpPt_ListMap, grp->gpscrct_vtpid);
    if (!stored) {
        auto fresh = std::make_unique<TKZQXCntGroupPtInfo>();
        stored = fresh.get();
        GrpPt_ListMap[grp->gpscrct_vtpid] = std::move(fresh);
    }
    stored->set_BaseInfo(grp);
    stored->clr_GameList();
    return stored;
}

// Null entries are skipped by the single add, so the list may contain them; the same holds for the
// game list below.
void TKZQXCntListMng::add_CsmContestInfoList(const std::vector<const TKZQXContestInfo *> &list)
{
    for (const TKZQXContestInfo *c : list)
        add_CsmContestInfo(c);
}

void TKZQXCntListMng::add_ListGminfo(const std::vector<const TKZQXGameInfo *> &list)
{
    for (const TKZQXGameInfo *g : list)
        add_OneGmInfo(g);
}

void TKZQXCntListMng::add_ListGminfo(const TKZQXContestInfo *cnt, const std::vector<const TKZQXGameInfo *> &list)
{
    if (list.empty())
        return;
    // Only a contest that is not of the two score types passes its text on to the games. Without a
    // contest, or with a score contest, the games keep the show text they came with.
    const bool setInfo = cnt && cnt->qxcnt_type != CNTTP_PSSCR && cnt->qxcnt_type != CNTTP_GRPSCR;
    for (const TKZQXGameInfo *g : list)
        if (TKZQXGameInfo *stored = add_OneGmInfo(g); stored && setInfo)
            stored->qxgm_showinfo = cnt->qxcnt_info;
}

// ---- looking up ----

TKZQXContestInfo *TKZQXCntListMng::get_ContestInfo(const QString &id) const
{
    return find(Cont_ListMap, id);
}
TKZQXContestInfo *TKZQXCntListMng::get_CsmContestInfo(const QString &id) const
{
    return find(CsmCont_ListMap, id);
}
TKZQXCsmCntClrInfo *TKZQXCntListMng::get_CsmCntClrInfo(const QString &id) const
{
    return find(CsmClr_ListMap, id);
}
TKZQXGameInfo *TKZQXCntListMng::get_GameInfo(const QString &gmid) const
{
    return find(Game_ListMap, gmid);
}
TKZQXCntGroupPtInfo *TKZQXCntListMng::get_GrpPtpInfo(const QString &id) const
{
    return find(GrpPt_ListMap, id);
}

// A linear search that returns the first match in map order, so with equal names it cannot tell
// which contest was meant. The comparison is exact and case-sensitive.
TKZQXContestInfo *TKZQXCntListMng::get_CsmCtBsInfo_ByName(const QString &name) const
{
    for (const auto &[id, c] : CsmCont_ListMap)
        if (c->qxcnt_name == name)
            return c.get();
    return nullptr;
}

// ---- removing ----

void TKZQXCntListMng::drop_Game(const QString &gmid)
{
    const auto it = Game_ListMap.find(gmid);
    if (it == Game_ListMap.end())
        return;
    // A team match must not keep listing a game that is freed.
    const TKZQXGameInfo *g = it->second.get();
    // Matches are compared by address, so this must happen before the erase while the game still
    // exists. Every team match is searched, whichever contest it belongs to.
    for (auto &[id, m] : GrpPt_ListMap)
        std::erase(m->gpscrct_cntlist, g);
    Game_ListMap.erase(it);
}

// Removes a contest together with its team matches and games. Returns false and changes nothing
// when the id is unknown.
bool TKZQXCntListMng::del_OneContestInfo(const QString &id)
{
    if (!find(Cont_ListMap, id))
        return false;
    // Ids are gathered first and erased afterwards, so no map changes while it is being walked.
    std::vector<QString> matches, games;
    for (const auto &[mid, m] : GrpPt_ListMap)
        if (m->gpscrct_seqid == id)
            matches.push_back(mid);
    for (const auto &[gid, g] : Game_ListMap)
        if (g->qxgm_cntseqid == id)
            games.push_back(gid);
    // The contest's own matches go before the games, which spares drop_Game from searching lists
    // that are about to vanish anyway.
    for (const QString &m : matches)
        GrpPt_ListMap.erase(m);
    for (const QString &g : games)
        drop_Game(g);
    Cont_ListMap.erase(id);
    return true;
}

// Removes a Csm contest, its clr record and its games. A contest stored under the same id in
// Cont_ListMap remains, though its games go too, since both maps share Game_ListMap.
bool TKZQXCntListMng::del_OneCsmContBaseInfo(const QString &id)
{
    if (!find(CsmCont_ListMap, id))
        return false;
    CsmCont_ListMap.erase(id);
    del_OneCsmContClrInfo(id);
    std::vector<QString> games;
    for (const auto &[gid, g] : Game_ListMap)
        if (g->qxgm_cntseqid == id)
            games.push_back(gid);
    for (const QString &g : games)
        drop_Game(g);
    return true;
}

bool TKZQXCntListMng::del_OneCsmContClrInfo(const QString &id)
{
    CsmClr_ListMap.erase(id);
    // Returns true even if there was no record, so the result does not tell whether anything was
    // removed.
    return true;
}

bool TKZQXCntListMng::del_OneGmInfo(const QString &gmid)
{
    if (!find(Game_ListMap, gmid))
        return false;
    drop_Game(gmid);
    return true;
}

// ---- lists ----

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllCntInfo() const
{
    return select(Cont_ListMap, [](const TKZQXContestInfo &) { return true; });
}

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllJSInfo() const
{
    return select(Cont_ListMap, [](const TKZQXContestInfo &c) {
        return c.qxcnt_type == CNTTP_JSPS_ALL || c.qxcnt_type == CNTTP_JSGRP_ALL;
    });
}

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllJSInfo_ByTp(int32_t type) const
{
    return select(Cont_ListMap, [type](const TKZQXContestInfo &c) { return c.qxcnt_type == type; });
}

// Levels are found by their parent id alone, so the root need not be stored. An unknown root id
// simply gives an empty list unless levels naming it are present.
std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllJSSubInfo(const QString &rootid, bool all) const
{
    return select(Cont_ListMap, [&rootid, all](const TKZQXContestInfo &c) {
        return c.qxcnt_prntseqid == rootid && (all || c.qxcnt_Isactive);
    });
}

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllCsmCntBSCInfo() const
{
    return select(CsmCont_ListMap, [](const TKZQXContestInfo &) { return true; });
}

// Either a matching user id or a matching nickname is enough. Without a current user nothing
// counts as owned, so the lists and counts built on this come out empty.
bool TKZQXCntListMng::is_SelfOwnCsmCnt(const TKZQXContestInfo *cnt)
{
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    return cnt && us && (cnt->qxcnt_csm_ownusid == us->user_id || cnt->qxcnt_csm_ownusnick == us->user_nickname);
}

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllCsmCntBSCInfo_SelfOwn() const
{
    return select(CsmCont_ListMap, [](const TKZQXContestInfo &c) { return is_SelfOwnCsmCnt(&c); });
}

std::vector<TKZQXCsmCntClrInfo *> TKZQXCntListMng::get_AllCsmClrInfo_BTp(int32_t kind) const
{
    return select(CsmClr_ListMap, [kind](const TKZQXCsmCntClrInfo &c) { return c.qxcsmct_cttype == kind; });
}

// All four conditions must hold: the type, the user's participation, the playing stage and an
// active stage. A contest in its registration stage is not returned even if the user has joined.
std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllSelfActvCnt_Plg() const
{
    return select(CsmCont_ListMap, [](const TKZQXContestInfo &c) {
        return c.qxcnt_type == CNTTP_CSM_PSPLG && c.qxcnt_selfinct && c.qxcnt_nowstage == CNTSTG_PLAYING
               && c.qxcnt_stg_Isactive;
    });
}

std::vector<TKZQXContestInfo *> TKZQXCntListMng::get_AllSelfActvCnt_Plg_Rgs() const
{
    return select(CsmCont_ListMap, [](const TKZQXContestInfo &c) {
        if (c.qxcnt_type != CNTTP_CSM_PSPLG || c.qxcnt_selfinct)
            return false;
        // During registration the stage must be active; in any other stage the contest counts only
        // if qxcnt_canrgsmore is set. A contest already being played can thus still be offered to
        // a user who is not in it.
        return c.qxcnt_nowstage == CNTSTG_REGIST ? c.qxcnt_stg_Isactive : c.qxcnt_canrgsmore;
    });
}

std::vector<TKZQXGameInfo *> TKZQXCntListMng::get_CntGameList(const QString &id) const
{
    if (!is_KnownCnt(id))
        return {};
    return select(Game_ListMap, [&id](const TKZQXGameInfo &g) { return g.qxgm_cntseqid == id; });
}

// ---- counts and tests ----

bool TKZQXCntListMng::is_KnownCnt(const QString &id) const
{
    return find(CsmCont_ListMap, id) || find(Cont_ListMap, id);
}

int32_t TKZQXCntListMng::get_AllSelfOwnCsmCnt_Cnt(bool notOverOnly) const
{
    int32_t n = 0;
    for (const auto &[id, c] : CsmCont_ListMap)
        if (is_SelfOwnCsmCnt(c.get()) && (!notOverOnly || c->qxcnt_nowstage != CNTSTG_OVER))
            ++n;
    return n;
}

// A winner below 1 means the game is undecided, so a game with winner 0 counts and one with winner
// 1 does not. The user may be on either side.
bool TKZQXCntListMng::get_SelfInCtGaming(const QString &id) const
{
    const TTenroUserInfo *us = tenroCtx().USER_INFO;
    if (!us || !is_KnownCnt(id))
        return false;
    for (const auto &[gid, g] : Game_ListMap)
        if (g->qxgm_cntseqid == id && g->qxgm_winner < 1
            && (g->qxgm_fstusid == us->user_id || g->qxgm_sctusid == us->user_id))
            return true;
    return false;
}

// Serves all four room tests. Without rmids it stops at the first fitting game; with rmids it
// walks every game to collect all room numbers.
bool TKZQXCntListMng::roomsOfGames(const QString &id, bool withReady, QString *rmids) const
{
    // Cleared before the contest check, so the caller gets an empty string for an unknown contest
    // too.
    if (rmids)
        rmids->clear();
    if (!is_KnownCnt(id))
        return false;
    bool found = false;
    for (const auto &[gid, g] : Game_ListMap) {
        if (g->qxgm_cntseqid != id)
            continue;
        // A waiting game passes only if withReady is set: with withReady false the bracket is
        // false, its negation true, and the game is skipped. A game being played passes in both
        // cases.
        if (g->qxgm_status != QXGMST_PLAY && !(withReady && g->qxgm_status == QXGMST_WAIT))
            continue;
        found = true;
        if (!rmids)
            return true;
        // The separator goes in front of every number but the first, so rooms 12 and 15 give
        // "12，15". A room is listed once per fitting game, so the same number can occur twice.
        if (!rmids->isEmpty())
            *rmids += QStringLiteral("，");
        *rmids += QString::number(g->qxgm_rmid);
    }
    return found;
}

bool TKZQXCntListMng::Is_CntExistInGmingRm(const QString &id) const
{
    return roomsOfGames(id, false, nullptr);
}
bool TKZQXCntListMng::Is_CntExistInGmingRm(const QString &id, QString &rmids) const
{
    return roomsOfGames(id, false, &rmids);
}
bool TKZQXCntListMng::Is_CntExistInRdyOrGmingRm(const QString &id) const
{
    return roomsOfGames(id, true, nullptr);
}
bool TKZQXCntListMng::Is_CntExistInRdyOrGmingRm(const QString &id, QString &rmids) const
{
    return roomsOfGames(id, true, &rmids);
}

// ---- grouping ----

void TKZQXCntListMng::get_ScrCntGameList(const QString &id, std::vector<TKZQXGameInfo *> *list1,
                                         std::vector<TKZQXGameInfo *> *list2, std::vector<TKZQXGameInfo *> *list3) const
{
    // Looks only in Cont_ListMap; an id known only as a Csm contest leaves the lists untouched.
    const TKZQXContestInfo *c = get_ContestInfo(id);
    if (!list1 || !list2 || !list3 || !c || c->qxcnt_type != CNTTP_PSSCR)
        return;
    // Appends to the lists without clearing them, so pass empty vectors. Round 1 goes to list1,
    // round 2 to list2 and any other value to list3.
    for (const auto &[gid, g] : Game_ListMap) {
        if (g->qxgm_cntseqid != id)
            continue;
        (g->qxgm_gmround == 1 ? list1 : g->qxgm_gmround == 2 ? list2 : list3)->push_back(g.get());
    }
}

void TKZQXCntListMng::get_GrpScrCntGpList(const QString &id, std::vector<TKZQXCntGroupPtInfo *> *list1,
                                          std::vector<TKZQXCntGroupPtInfo *> *list2) const
{
    const TKZQXContestInfo *c = get_ContestInfo(id);
    if (!list1 || !list2 || !c || c->qxcnt_type != CNTTP_GRPSCR)
        return;
    // Also appends without clearing. Matches with a stage other than 1 or 2 are put in neither
    // list, unlike the rounds above, where the last list takes the rest.
    for (const auto &[mid, m] : GrpPt_ListMap) {
        if (m->gpscrct_seqid != id)
            continue;
        if (m->gpscrct_stage == 1)
            list1->push_back(m.get());
        else if (m->gpscrct_stage == 2)
            list2->push_back(m.get());
    }
}
