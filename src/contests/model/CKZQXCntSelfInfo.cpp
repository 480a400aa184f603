/*
 * Keeps the logged-in user's contest participation: score contests in a list, knockout and club
 * contests in two maps keyed by contest id, and one status field per game kind. Records are copied
 * in, and adding a known id updates the stored object in place, so pointers handed out stay valid
 * until that record is removed. Each copy works out game kind and contest type again from the
 * contest id. Adding or removing a score contest record can also move the status of its game kind,
 * while the two maps leave the statuses alone.
 */
#include "CKZQXCntSelfInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CTenroUtils.h"
#include "IQXCntEnv.h"

using namespace CKZQXContestOBJ;

namespace {
// Game kind (part 2) and level code (part 3) of a contest id of kind "2", the places the
// contest record reads them from.
bool kindAndType(const QString &cntid, int32_t &chstype, int32_t &cnttype)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(cntid, CNTID_SEP);
    int32_t chs = 0, level = 0;
    // The size test comes first because parts 2 and 3 are read next. The outputs are written only
    // after both numbers have parsed, so a failure leaves the caller's values as they were;
    // set_cttype relies on this. An id split into "2", "x", "1", "5" gives kind 1 and the type
    // that belongs to level 5.
    if (p.size() <= 3 || p[0] != CNTIDKD_CNT || !to_Int(p[2], chs) || !to_Int(p[3], level))
        return false;
    chstype = chs;
    cnttype = get_CntTypeByLevel(level);
    return true;
}
} // namespace

// ---- score-contest participation ----

void TKZQXCntUserPtPInfo::update_CntUsInfo(const TKZQXCntUserPtPInfo *s)
{
    if (!s || s == this)
        return;
    ctuspt_ctseqid_js = s->ctuspt_ctseqid_js;
    ctuspt_ctseqid_clrct = s->ctuspt_ctseqid_clrct;
    ctuspt_cnttype = s->ctuspt_cnttype;
    ctuspt_cntchess = s->ctuspt_cntchess;
    ctuspt_userstus = s->ctuspt_userstus;
    ctuspt_dout_stage = s->ctuspt_dout_stage;
    ctuspt_cntscore = s->ctuspt_cntscore;
    ctuspt_cntuserseq = s->ctuspt_cntuserseq;
    ctuspt_lstgm_gpset = s->ctuspt_lstgm_gpset;
    // With a value of zero or less the earlier caption stays in place.
    if (ctuspt_lstgm_gpset > 0)
        ctuspt_gpsetshow = get_LevelLetter(ctuspt_lstgm_gpset);
    // Must follow the copying: a readable id overrides the copied kind and type, an unreadable one
    // lets them stand.
    set_cttype();
}

void TKZQXCntUserPtPInfo::set_cttype()
{
    kindAndType(ctuspt_ctseqid_clrct, ctuspt_cntchess, ctuspt_cnttype);
}

// ---- knockout and club participation ----

void TKZQXCntUserJSClrPtInfo::upd_ClrInfo(const TKZQXCntUserJSClrPtInfo *s)
{
    if (!s || s == this)
        return;
    jsseq_id = s->jsseq_id;
    cntseq_id = s->cntseq_id;
    ctuspt_cnttype = s->ctuspt_cnttype;
    ctuspt_cntchess = s->ctuspt_cntchess;
    cuser_id = s->cuser_id;
    cuser_nick = s->cuser_nick;
    cuser_score = s->cuser_score;
    cuser_winct_all = s->cuser_winct_all;
    cuser_filct_all = s->cuser_filct_all;
    cuser_stfct_all = s->cuser_stfct_all;
    cuser_winct_stg = s->cuser_winct_stg;
    cuser_filct_stg = s->cuser_filct_stg;
    cuser_stfct_stg = s->cuser_stfct_stg;
    cuser_ctscr = s->cuser_ctscr;
    cuser_ctrank = s->cuser_ctrank;
    cuser_isctactv = s->cuser_isctactv;
    cuser_inlosstg = s->cuser_inlosstg;
    cuser_cntstage_now = s->cuser_cntstage_now;
    // Each record owns its pairing object for life, so the contents are copied and the pointer is
    // not shared with the source.
    cuser_vtbinfo->update_UsVtInfo(s->cuser_vtbinfo.get());
    set_cnttp();
}

void TKZQXCntUserJSClrPtInfo::set_cnttp()
{
    // Cleared first, so an unreadable id ends as -1 even if upd_ClrInfo has just copied usable
    // values. The score contest record behaves differently and keeps them.
    ctuspt_cnttype = -1;
    ctuspt_cntchess = -1;
    kindAndType(cntseq_id, ctuspt_cntchess, ctuspt_cnttype);
}

// ---- the user's standing ----

int32_t *TKZQXCntSelfInfo::scrStatus(int32_t chstype)
{
    switch (chstype) {
    case CHSTP_GO: return &scrcnt_sts_go;
    case CHSTP_CCHS: return &scrcnt_sts_cc;
    case CHSTP_ICHS: return &scrcnt_sts_ic;
    case CHSTP_PD: return &scrcnt_sts_pd;
    case CHSTP_WZQ: return &scrcnt_sts_wzq;
    default: return nullptr;
    }
}

int32_t *TKZQXCntSelfInfo::dbStatus(int32_t chstype)
{
    // Fewer kinds than scrStatus: for CHSTP_PD and CHSTP_WZQ the result is null, and set_Status
    // then changes nothing.
    switch (chstype) {
    case CHSTP_GO: return &dbcnt_sts_go;
    case CHSTP_CCHS: return &dbcnt_sts_cc;
    case CHSTP_ICHS: return &dbcnt_sts_ic;
    default: return nullptr;
    }
}

void TKZQXCntSelfInfo::add_ScrCntInfo(const TKZQXCntUserPtPInfo *info)
{
    if (!info)
        return;
    TKZQXCntUserPtPInfo *stored = get_ScrCntInfo(info->ctuspt_ctseqid_clrct);
    if (stored) {
        stored->update_CntUsInfo(info);
    } else {
        scrcnt_list.push_back(std::make_unique<TKZQXCntUserPtPInfo>(info));
        stored = scrcnt_list.back().get();
    }
    // Tested on the stored record because copying may have changed the type. Other types stay in
    // the list but do not touch a status.
    if (stored->ctuspt_cnttype != CNTTP_PSSCR)
        return;
    // User status 3 removes the record that was just stored, and with it a playing status; 1, 2
    // and 4 mark the game kind as playing. After the removal the stored pointer is dead and must
    // not be used.
    switch (stored->ctuspt_userstus) {
    case 3: del_ScrCntInfo(stored->ctuspt_ctseqid_clrct); break;
    case 1:
    case 2:
    case 4: set_Status(scrStatus(stored->ctuspt_cntchess), SELFCNT_PLAYING); break;
    default: break;
    }
}

TKZQXCntUserPtPInfo *TKZQXCntSelfInfo::get_ScrCntInfo(const QString &cntid) const
{
    for (const auto &p : scrcnt_list)
        if (p->ctuspt_ctseqid_clrct == cntid)
            return p.get();
    return nullptr;
}

bool TKZQXCntSelfInfo::del_ScrCntInfo(const QString &cntid)
{
    for (auto it = scrcnt_list.begin(); it != scrcnt_list.end(); ++it) {
        if ((*it)->ctuspt_ctseqid_clrct != cntid)
            continue;
        // Moving the record out keeps it alive after the erase. Its type and kind are still read
        // below, and cntid may refer to the record's own string, as it does when add_ScrCntInfo
        // makes the call.
        const std::unique_ptr<TKZQXCntUserPtPInfo> rec = std::move(*it);
        scrcnt_list.erase(it);
        // Only a playing status is reset, so an application made for the same game kind survives
        // the removal.
        if (rec->ctuspt_cnttype == CNTTP_PSSCR)
            if (int32_t *st = scrStatus(rec->ctuspt_cntchess); st && *st == SELFCNT_PLAYING)
                *st = SELFCNT_NONE;
        return true;
    }
    return false;
}

bool TKZQXCntSelfInfo::addTo(std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> &map,
                             const TKZQXCntUserJSClrPtInfo *info)
{
    if (!info)
        return false;
    const auto it = map.find(info->cntseq_id);
    // Updating in place keeps pointers from get_JsCntInfo and the list getters usable. The result
    // is false only for a null record.
    if (it != map.end())
        it->second->upd_ClrInfo(info);
    else
        map[info->cntseq_id] = std::make_unique<TKZQXCntUserJSClrPtInfo>(info);
    return true;
}

bool TKZQXCntSelfInfo::add_JsCntInfo(const TKZQXCntUserJSClrPtInfo *info)
{
    return addTo(jscnt_map, info);
}
bool TKZQXCntSelfInfo::add_CsmCntInfo(const TKZQXCntUserJSClrPtInfo *info)
{
    return addTo(cscnt_map, info);
}

TKZQXCntUserJSClrPtInfo *TKZQXCntSelfInfo::get_JsCntInfo(const QString &cntid) const
{
    const auto it = jscnt_map.find(cntid);
    return it != jscnt_map.end() ? it->second.get() : nullptr;
}

void TKZQXCntSelfInfo::ini_SelfJsCntInfo(const std::vector<const TKZQXCntUserJSClrPtInfo *> *list)
{
    // Emptied before the null test, so a null list means no participations. The entries must not
    // point to records held in this map, as those are destroyed here.
    del_AllSelfJSCntInfo();
    if (!list)
        return;
    const IQXCntZone *z = qxCntEnv().ZONE;
    for (const TKZQXCntUserJSClrPtInfo *p : *list) {
        if (!p)
            continue;
        // The stage is set on a copy because the source is const. The zone's stage replaces the
        // given one; without a zone, or for a contest it does not know, the given stage stays.
        // When an id appears twice, the later entry wins.
        TKZQXCntUserJSClrPtInfo rec(p);
        if (const TKZQXContestInfo *c = z ? z->get_ContestInfo(p->cntseq_id) : nullptr)
            rec.cuser_cntstage_now = c->qxcnt_nowstage;
        add_JsCntInfo(&rec);
    }
}

void TKZQXCntSelfInfo::ini_SelfCsmCntInfo(const std::vector<const TKZQXCntUserJSClrPtInfo *> *list)
{
    del_AllSelfCsmCntInfo();
    if (!list)
        return;
    const IQXCntZone *z = qxCntEnv().ZONE;
    for (const TKZQXCntUserJSClrPtInfo *p : *list) {
        if (!p)
            continue;
        TKZQXCntUserJSClrPtInfo rec(p);
        // Same procedure as for the knockout contests, but the stage comes from the zone's club
        // contest records.
        if (const TKZQXContestInfo *c = z ? z->get_CsmCntBaseInfo(p->cntseq_id) : nullptr)
            rec.cuser_cntstage_now = c->qxcnt_nowstage;
        add_CsmCntInfo(&rec);
    }
}

std::vector<TKZQXCntUserJSClrPtInfo *> TKZQXCntSelfInfo::get_AllSelfCntPtInfo() const
{
    std::vector<TKZQXCntUserJSClrPtInfo *> out;
    // The pointers still belong to the map and come in order of contest id.
    for (const auto &[id, p] : jscnt_map)
        out.push_back(p.get());
    return out;
}

std::vector<TKZQXCntUserJSClrPtInfo *> TKZQXCntSelfInfo::get_AllSelfCsmCntPtInfo() const
{
    std::vector<TKZQXCntUserJSClrPtInfo *> out;
    for (const auto &[id, p] : cscnt_map)
        out.push_back(p.get());
    return out;
}

QStringList TKZQXCntSelfInfo::get_JsPsCntSeqId(int32_t chstype) const
{
    QStringList ids;
    // Only contests in which the user is still marked active are listed.
    for (const auto &[id, p] : jscnt_map)
        if (p->ctuspt_cnttype == CNTTP_PSJS && p->ctuspt_cntchess == chstype && p->cuser_isctactv)
            ids << p->cntseq_id;
    return ids;
}

QStringList TKZQXCntSelfInfo::get_CsmCntSeqIdLstByChsTp(int32_t chstype) const
{
    QStringList ids;
    const IQXCntZone *z = qxCntEnv().ZONE;
    if (!z)
        return ids;
    // The game kind is taken from the zone's club contest record, not from the participation, so
    // contests unknown to the zone are left out. The active mark is not considered.
    for (const auto &[id, p] : cscnt_map)
        if (const TKZQXContestInfo *c = z->get_CsmCntBaseInfo(p->cntseq_id); c && c->qxcnt_chstype == chstype)
            ids << p->cntseq_id;
    return ids;
}

void TKZQXCntSelfInfo::update_SelfVtbIf(const QString &cntid, const TKZQXCntUsVsTableInfo *vtb)
{
    TKZQXCntUserJSClrPtInfo *p = get_JsCntInfo(cntid);
    // The game ids must match, so a report about an earlier game cannot overwrite the pairing that
    // has replaced it. Only knockout contests are searched.
    if (!vtb || !p || p->cuser_vtbinfo->usvt_gmid != vtb->usvt_gmid)
        return;
    p->cuser_vtbinfo->usvt_gmstus = vtb->usvt_gmstus;
    p->cuser_vtbinfo->usvt_resscr = vtb->usvt_resscr;
    p->cuser_vtbinfo->usvt_winner = vtb->usvt_winner;
}

void TKZQXCntUserJSClrPtInfo::add_GameResult(int32_t gmscr, int32_t jsscr)
{
    // The score is the new total and replaces the old one, whereas the counters go up by one per
    // call, so a result must be reported once. With 3 losses in all and 0 in the stage, result 2
    // gives 4 and 1. Other codes change the score only.
    cuser_ctscr = jsscr;
    if (gmscr == 1) {
        ++cuser_winct_all;
        ++cuser_winct_stg;
    } else if (gmscr == 2) {
        ++cuser_filct_all;
        ++cuser_filct_stg;
    } else if (gmscr == 3) {
        ++cuser_stfct_all;
        ++cuser_stfct_stg;
    }
}
