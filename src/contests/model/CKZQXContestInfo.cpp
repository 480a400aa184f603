/*
 * Builds and maintains one contest record by splitting its identifier into parts and turning them
 * into type, level, dates and captions. set_ContestSeqID reads the common parts and picks a
 * decoder by kind and level; the single-contest decoders finish through set_Official or set_Club.
 * Copying and updating bring over the plain fields and deep copies of the pairings first and
 * decode the identifier last, because the info text is assembled from the name, parent identifier
 * and stage already in the record. The remaining methods look up, merge and mark the owned
 * pairings and test or end the stage.
 */
#include "CKZQXContestInfo.h"
#include "CKZQXContestOBJ.h"
#include "CTenroContext.h"
#include "CTenroLangKey.h"
#include "CTenroUtils.h"
#include "IQXCntEnv.h"

using namespace CKZQXContestOBJ;

namespace {
int32_t gdbMin()
{
    const IQXCntRules *r = qxCntEnv().CNTRULE_DIC;
    return r ? r->csmus_gdb_min() : 0;
}

// The exact text "1" in part3 selects the QXCNT_JSPSCLRINFO template, anything else
// QXCNT_JSUNTCLRINFO. Each fill works on the text the previous one returned.
QString seriesInfo(const QString &part3, const QString &year, const QString &period, const QString &chscap)
{
    QString s = part3 == QLatin1String("1") ? tenroText(QStringLiteral("QXCNT_JSPSCLRINFO"))
                                            : tenroText(QStringLiteral("QXCNT_JSUNTCLRINFO"));
    s = TTenroUtils::fill_Pmt(s, 1, year);
    s = TTenroUtils::fill_Pmt(s, 2, period);
    return TTenroUtils::fill_Pmt(s, 3, chscap);
}
} // namespace

TKZQXContestInfo::TKZQXContestInfo() : qxcnt_csm_maxct(gdbMin())
{
}

TKZQXContestInfo::TKZQXContestInfo(const TKZQXContestInfo *cntinfo)
{
    if (!cntinfo) {
        qxcnt_csm_usvtbmrk = 2;
        qxcnt_csm_maxct = gdbMin();
        return;
    }
    qxcnt_seqid = cntinfo->qxcnt_seqid;
    copyFields(*cntinfo);
    copyCollections(*cntinfo);
    set_ContestSeqID(qxcnt_seqid);
}

// Name, stage and parent identifier are still unset while the identifier is decoded here, so a
// club contest's info text starts with the bracketed type. A malformed identifier raises no error;
// the fields it did not reach keep their initial values.
TKZQXContestInfo::TKZQXContestInfo(const QString &cntid)
{
    qxcnt_csm_usvtbmrk = 2;
    set_ContestSeqID(cntid);
}

TKZQXContestInfo::~TKZQXContestInfo() = default;

// Copies the plain members apart from qxcnt_seqid, which the copy constructor assigns itself and
// update_ContestInfo has found equal. A new field must be added to this list by hand, or copies
// and updates silently lose it.
void TKZQXContestInfo::copyFields(const TKZQXContestInfo &s)
{
    qxcnt_prntseqid = s.qxcnt_prntseqid;
    qxcnt_type = s.qxcnt_type;
    qxcnt_level = s.qxcnt_level;
    qxcnt_name = s.qxcnt_name;
    qxcnt_chstype = s.qxcnt_chstype;
    qxcnt_tplevel = s.qxcnt_tplevel;
    qxcnt_usercount = s.qxcnt_usercount;
    qxcnt_allinfo = s.qxcnt_allinfo;
    qxcnt_stginfo = s.qxcnt_stginfo;
    qxcnt_nowstage = s.qxcnt_nowstage;
    qxcnt_Isactive = s.qxcnt_Isactive;
    qxcnt_stg_Isactive = s.qxcnt_stg_Isactive;
    qxcnt_ctn_Isactive = s.qxcnt_ctn_Isactive;
    qxcnt_game_Isactive = s.qxcnt_game_Isactive;
    qxcnt_bgdate = s.qxcnt_bgdate;
    qxcnt_bgtime = s.qxcnt_bgtime;
    qxcnt_year = s.qxcnt_year;
    qxcnt_Period = s.qxcnt_Period;
    qxcnt_CtRound = s.qxcnt_CtRound;
    qxcnt_allover = s.qxcnt_allover;
    qxcnt_info = s.qxcnt_info;
    qxcnt_levelshow = s.qxcnt_levelshow;
    qxcnt_typeshow = s.qxcnt_typeshow;
    qxcnt_lsvwtpshow = s.qxcnt_lsvwtpshow;
    qxcnt_chstypeshow = s.qxcnt_chstypeshow;
    qxcnt_IsCsmCnt = s.qxcnt_IsCsmCnt;
    qxcnt_csm_usvtbmrk = s.qxcnt_csm_usvtbmrk;
    qxcnt_csm_gpodrmd = s.qxcnt_csm_gpodrmd;
    qxcnt_csm_ownusid = s.qxcnt_csm_ownusid;
    qxcnt_csm_ownusnick = s.qxcnt_csm_ownusnick;
    qxcnt_csm_rstfee = s.qxcnt_csm_rstfee;
    qxcnt_csm_pmtjnvnt = s.qxcnt_csm_pmtjnvnt;
    qxcnt_csm_ovbystg = s.qxcnt_csm_ovbystg;
    qxcnt_csm_maxct = s.qxcnt_csm_maxct;
    qxcnt_winner = s.qxcnt_winner;
    qxcnt_stdoffopk = s.qxcnt_stdoffopk;
    qxcnt_isfullscreen = s.qxcnt_isfullscreen;
    qxcnt_selfinct = s.qxcnt_selfinct;
    qxcnt_canrgsmore = s.qxcnt_canrgsmore;
    qxcnt_gocanjudge = s.qxcnt_gocanjudge;
}

// Clears the destination before reading the source, so the two must be different records. Pointers
// to this record's earlier pairings dangle afterwards.
void TKZQXContestInfo::copyCollections(const TKZQXContestInfo &s)
{
    USVTInfo_LstMap.clear();
    GRPVTInfo_LstMap.clear();
    UntJsGrp_Lst.clear();
    for (const auto &[id, vt] : s.USVTInfo_LstMap)
        USVTInfo_LstMap[id] = std::make_unique<TKZQXCntUsVsTableInfo>(vt.get());
    for (const auto &[id, vt] : s.GRPVTInfo_LstMap)
        GRPVTInfo_LstMap[id] = std::make_unique<TKZQXCntGrpVsTableInfo>(vt.get());
    for (const auto &g : s.UntJsGrp_Lst)
        UntJsGrp_Lst.push_back(std::make_unique<TKZQXCntUntJSGrpInfo>(g.get()));
}

// Null, the record itself and a record with another identifier are ignored without notice.
// Pairings are replaced, not merged: those missing from the source disappear.
void TKZQXContestInfo::update_ContestInfo(const TKZQXContestInfo *cntinfo)
{
    if (!cntinfo || cntinfo == this || cntinfo->qxcnt_seqid != qxcnt_seqid)
        return;
    copyFields(*cntinfo);
    copyCollections(*cntinfo);
    set_ContestSeqID(qxcnt_seqid);
}

// ---- identifier decoding ----

bool TKZQXContestInfo::set_ContestSeqID(const QString &seqid)
{
    // Stored before any check, so the new identifier stays in the record even when decoding
    // returns false.
    qxcnt_seqid = seqid;
    const QStringList p = TTenroUtils::to_getStrLstBySplit(seqid, CNTID_SEP);
    int32_t chs = 0;
    if (p.size() < 4 || !to_Int(p[2], chs))
        return false;
    qxcnt_chstype = chs;
    qxcnt_chstypeshow = get_ChessTypeCaption(chs, false);
    // A series fills in what it can: five parts give the year, six also the period, and the date
    // and info text need a seventh. With six parts the result is false although type and year are
    // already set.
    if (p[0] == CNTIDKD_JSALL) {
        qxcnt_type = p[3] == QLatin1String("1") ? CNTTP_JSPS_ALL : CNTTP_JSGRP_ALL;
        if (p.size() < 5)
            return false;
        qxcnt_year = p[4];
        if (p.size() < 6)
            return false;
        to_Int(p[5], qxcnt_Period);
        if (p.size() < 7)
            return false;
        qxcnt_bgdate = p[6];
        qxcnt_info = seriesInfo(p[3], p[4], p[5], qxcnt_chstypeshow);
        return true;
    }
    // For a single contest part 3 is the level, and the type is derived from it.
    int32_t level = 0;
    if (p[0] != CNTIDKD_CNT || !to_Int(p[3], level))
        return false;
    switch (get_CntTypeByLevel(level)) {
    case CNTTP_PSSCR: return set_CntSeqID_PS(p);
    case CNTTP_GRPSCR: return set_CntSeqID_PSUNT(p);
    case CNTTP_DBUSSCR: return set_CntSeqID_DB(p);
    case CNTTP_PSJS: return set_CntSeqID_JS(p);
    case CNTTP_GRPJS: return set_CntSeqID_JSUNT(p);
    case CNTTP_CSM_PSFANQI: return set_CsmCtSqID_PSFanQi(p);
    case CNTTP_CSM_PSDBSDT: return set_CsmCtSqID_PsDbSDt(p);
    case CNTTP_CSM_GRPDSDT: return set_CsmCtSqID_GrpDSDt(p);
    case CNTTP_CSM_GRPPCHG: return set_CsmCtSqID_GrpPChg(p);
    case CNTTP_CSM_PSITRDT: return set_CsmCtSqID_PsItRdt(p);
    case CNTTP_CSM_PSPLG: return set_CsmCtSqID_Plg(p);
    default: return false;
    }
}

// With withPeriod the parts are 4 period, 5 date and 6 time; without it the method stops after the
// captions and the caller reads the date from part 4. Numbers are parsed before any field is
// written, but a missing date or time is noticed only after type, captions and period have
// changed.
bool TKZQXContestInfo::set_Official(const QStringList &p, int32_t type, const char *caption, bool withPeriod)
{
    int32_t level = 0, period = 0;
    if (p.size() < 4 || !to_Int(p[3], level))
        return false;
    if (withPeriod && (p.size() < 5 || !to_Int(p[4], period)))
        return false;
    qxcnt_type = type;
    qxcnt_level = level;
    qxcnt_levelshow = get_CntGmLevelShowString(level);
    qxcnt_typeshow = tenroText(QString::fromLatin1(caption));
    qxcnt_lsvwtpshow = qxcnt_typeshow;
    qxcnt_name = qxcnt_typeshow;
    if (!withPeriod)
        return true;
    qxcnt_Period = period;
    if (p.size() < 7)
        return false;
    qxcnt_bgdate = p[5];
    qxcnt_bgtime = p[6];
    return true;
}

bool TKZQXContestInfo::set_CntSeqID_PS(const QStringList &p)
{
    if (!set_Official(p, CNTTP_PSSCR, LANG_KEY("QXCNT_PSCAP"), true))
        return false;
    QString s = tenroText(QStringLiteral("QXCNT_PSCLRINFO"));
    s = TTenroUtils::fill_Pmt(s, 1, qxcnt_bgdate);
    s = TTenroUtils::fill_Pmt(s, 2, p[4]);
    qxcnt_info = TTenroUtils::fill_Pmt(s, 3, qxcnt_chstypeshow);
    return true;
}

bool TKZQXContestInfo::set_CntSeqID_PSUNT(const QStringList &p)
{
    if (!set_Official(p, CNTTP_GRPSCR, LANG_KEY("QXCNT_PSUNTCAP"), true))
        return false;
    QString s = tenroText(QStringLiteral("QXCNT_PSUNTCLRINFO"));
    s = TTenroUtils::fill_Pmt(s, 1, qxcnt_bgdate);
    s = TTenroUtils::fill_Pmt(s, 2, p[4]);
    qxcnt_info = TTenroUtils::fill_Pmt(s, 3, qxcnt_chstypeshow);
    return true;
}

bool TKZQXContestInfo::set_CntSeqID_DB(const QStringList &p)
{
    if (!set_Official(p, CNTTP_DBUSSCR, LANG_KEY("QXCNT_DBUSSCR"), true))
        return false;
    // This type fills no template, so info repeats the caption that set_Official put into the
    // name.
    qxcnt_info = qxcnt_name;
    return true;
}

bool TKZQXContestInfo::set_CntSeqID_JS(const QStringList &p)
{
    if (!set_Official(p, CNTTP_PSJS, LANG_KEY("QXCNT_JSCAP"), false) || p.size() < 5)
        return false;
    qxcnt_bgdate = p[4];
    // Built afresh each time, so that decoding again never repeats the stage.
    qxcnt_info.clear();
    set_CntJS_Info(qxcnt_prntseqid);
    // Stages 5 to 98 are appended in brackets: stage 4 adds nothing, stage 5 adds its caption. The
    // text is a snapshot, so a later stage change shows up only after decoding again.
    if (qxcnt_nowstage >= 5 && qxcnt_nowstage <= 98)
        qxcnt_info += QStringLiteral(" 【 ") + get_JSStageShowString_US() + QStringLiteral(" 】");
    return true;
}

bool TKZQXContestInfo::set_CntSeqID_JSUNT(const QStringList &p)
{
    if (!set_Official(p, CNTTP_GRPJS, LANG_KEY("QXCNT_JSUNTCAP"), false) || p.size() < 5)
        return false;
    qxcnt_bgdate = p[4];
    qxcnt_info.clear();
    set_CntJS_Info(qxcnt_prntseqid);
    // The suffix begins at stage 3 here, not 5. Fetching the caption can also set qxcnt_CtRound
    // from 0 to 1 while an active contest is in CNTSTG_PLAYING.
    if (qxcnt_nowstage >= 3 && qxcnt_nowstage <= 98)
        qxcnt_info += QStringLiteral(" 【 ") + get_JSStageShowString_GRP() + QStringLiteral(" 】");
    return true;
}

bool TKZQXContestInfo::set_Club(const QStringList &p, int32_t type, const char *shortcap, const char *listcap)
{
    // Type and club flag are set before the length test, so a shortened identifier still counts as
    // a club contest in the text methods.
    qxcnt_type = type;
    qxcnt_IsCsmCnt = true;
    if (p.size() < 7)
        return false;
    qxcnt_csm_ownusid = p[4];
    qxcnt_bgdate = p[5];
    qxcnt_bgtime = p[6];
    qxcnt_typeshow = tenroText(QString::fromLatin1(shortcap));
    qxcnt_lsvwtpshow = tenroText(QString::fromLatin1(listcap));
    // qxcnt_name must be filled beforehand: the name Cup with the type caption Open gives "Cup【
    // Open 】".
    qxcnt_info = qxcnt_name + QStringLiteral("【 ") + qxcnt_typeshow + QStringLiteral(" 】");
    return true;
}

bool TKZQXContestInfo::set_CsmCtSqID_PSFanQi(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_PSFANQI, LANG_KEY("QXCSMCT_TP_PSFANQI_N"), LANG_KEY("QXCSMCT_TP_PSFANQI_N2"));
}

bool TKZQXContestInfo::set_CsmCtSqID_PsDbSDt(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_PSDBSDT, LANG_KEY("QXCSMCT_TP_PSDBSDT_N"), LANG_KEY("QXCSMCT_TP_PSDBSDT_N2"));
}

bool TKZQXContestInfo::set_CsmCtSqID_GrpDSDt(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_GRPDSDT, LANG_KEY("QXCSMCT_TP_GRPDSDT_N"), LANG_KEY("QXCSMCT_TP_GRPDSDT_N2"));
}

bool TKZQXContestInfo::set_CsmCtSqID_GrpPChg(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_GRPPCHG, LANG_KEY("QXCSMCT_TP_GRPPCHG_N"), LANG_KEY("QXCSMCT_TP_GRPPCHG_N2"));
}

bool TKZQXContestInfo::set_CsmCtSqID_PsItRdt(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_PSITRDT, LANG_KEY("QXCSMCT_TP_PSITRDT_N"), LANG_KEY("QXCSMCT_TP_PSITRDT_N2"));
}

bool TKZQXContestInfo::set_CsmCtSqID_Plg(const QStringList &p)
{
    return set_Club(p, CNTTP_CSM_PSPLG, LANG_KEY("QXCSMCT_TP_PSPLG_N"), LANG_KEY("QXCSMCT_TP_PSPLG_N2"));
}

// Takes year, period and info from the parent series. A parent that is no series or has fewer than
// six parts leaves these fields as they were, which is why the callers clear the info first.
void TKZQXContestInfo::set_CntJS_Info(const QString &prantseqid)
{
    const QStringList p = TTenroUtils::to_getStrLstBySplit(prantseqid, CNTID_SEP);
    if (p.size() < 4 || p[0] != CNTIDKD_JSALL || p.size() < 6)
        return;
    qxcnt_year = p[4];
    to_Int(p[5], qxcnt_Period);
    qxcnt_info = seriesInfo(p[3], p[4], p[5], qxcnt_chstypeshow);
}

// ---- pairings and branches ----

std::vector<TKZQXCntUsVsTableInfo *> TKZQXContestInfo::get_USVtInfoLst() const
{
    // The pointers come out in ascending order of game identifier and stay owned by the map, so a
    // clear, a reset or an update of the whole contest invalidates them.
    std::vector<TKZQXCntUsVsTableInfo *> out;
    for (const auto &[id, vt] : USVTInfo_LstMap)
        out.push_back(vt.get());
    return out;
}

std::vector<TKZQXCntGrpVsTableInfo *> TKZQXContestInfo::get_GRPVtInfoLst() const
{
    std::vector<TKZQXCntGrpVsTableInfo *> out;
    for (const auto &[id, vt] : GRPVTInfo_LstMap)
        out.push_back(vt.get());
    return out;
}

// Returns null for an unknown identifier; the updating methods use that to tell a merge from an
// insertion.
TKZQXCntUsVsTableInfo *TKZQXContestInfo::get_OneUsVtInfo(const QString &gmseqid) const
{
    const auto it = USVTInfo_LstMap.find(gmseqid);
    return it != USVTInfo_LstMap.end() ? it->second.get() : nullptr;
}

TKZQXCntGrpVsTableInfo *TKZQXContestInfo::get_OneGRPVtInfo(const QString &grpvtid) const
{
    const auto it = GRPVTInfo_LstMap.find(grpvtid);
    return it != GRPVTInfo_LstMap.end() ? it->second.get() : nullptr;
}

// bchid is compared with gpvt_grpid_1 and gpvt_grpid_2; if several pairings match, the one with
// the lowest key is returned.
TKZQXCntGrpVsTableInfo *TKZQXContestInfo::get_OneGRPVtInfo_ByBch(int32_t bchid) const
{
    for (const auto &[id, vt] : GRPVTInfo_LstMap)
        if (vt->gpvt_grpid_1 == bchid || vt->gpvt_grpid_2 == bchid)
            return vt.get();
    return nullptr;
}

// The old pairings are freed before the new list is read, so the list must not hold pointers
// obtained from this same record.
void TKZQXContestInfo::reset_USVtInfo(const std::vector<const TKZQXCntUsVsTableInfo *> &usvtlst)
{
    clr_USVtLst();
    upd_USVtInfo(usvtlst);
}

void TKZQXContestInfo::reset_GRPVtInfo(const std::vector<const TKZQXCntGrpVsTableInfo *> &grpvtlst)
{
    clr_GRPVtLst();
    upd_GRPVtInfo(grpvtlst);
}

// Null entries are skipped; order and duplicates are kept, as there is no key to merge by.
void TKZQXContestInfo::reset_GrpPtpLst(const std::vector<const TKZQXCntUntJSGrpInfo *> &gplst)
{
    clr_UntJsGrpLst();
    for (const TKZQXCntUntJSGrpInfo *g : gplst)
        if (g)
            UntJsGrp_Lst.push_back(std::make_unique<TKZQXCntUntJSGrpInfo>(g));
}

// Merges by usvt_gmid. A known pairing is updated in place, so pointers to it remain valid; an
// unknown one is copied and the caller keeps its own object.
void TKZQXContestInfo::upd_USVtInfo(const TKZQXCntUsVsTableInfo *usvtif)
{
    if (!usvtif)
        return;
    if (TKZQXCntUsVsTableInfo *have = get_OneUsVtInfo(usvtif->usvt_gmid))
        have->update_UsVtInfo(usvtif);
    else
        USVTInfo_LstMap[usvtif->usvt_gmid] = std::make_unique<TKZQXCntUsVsTableInfo>(usvtif);
}

void TKZQXContestInfo::upd_GRPVtInfo(const TKZQXCntGrpVsTableInfo *grpvtif)
{
    if (!grpvtif)
        return;
    if (TKZQXCntGrpVsTableInfo *have = get_OneGRPVtInfo(grpvtif->gpvt_seqid))
        have->update_GrpVtInfo(grpvtif);
    else
        GRPVTInfo_LstMap[grpvtif->gpvt_seqid] = std::make_unique<TKZQXCntGrpVsTableInfo>(grpvtif);
}

void TKZQXContestInfo::upd_USVtInfo(const std::vector<const TKZQXCntUsVsTableInfo *> &usvtlst)
{
    for (const TKZQXCntUsVsTableInfo *v : usvtlst)
        upd_USVtInfo(v);
}

void TKZQXContestInfo::upd_GRPVtInfo(const std::vector<const TKZQXCntGrpVsTableInfo *> &grpvtlst)
{
    for (const TKZQXCntGrpVsTableInfo *v : grpvtlst)
        upd_GRPVtInfo(v);
}

void TKZQXContestInfo::upd_USVtInfo(int32_t opemk, const QString &vtbnote, const QStringList &gmidlst)
{
    // -1 means leave the status alone: codes 4, 5 and 6 set status 3, 0 and 4, while other codes
    // change the note only. Identifiers without a pairing are skipped.
    int32_t status = -1;
    switch (opemk) {
    case 4: status = 3; break;
    case 5: status = 0; break;
    case 6: status = 4; break;
    default: break;
    }
    for (const QString &id : gmidlst)
        if (TKZQXCntUsVsTableInfo *vt = get_OneUsVtInfo(id)) {
            vt->usvt_otherinfo = vtbnote;
            if (status >= 0)
                vt->usvt_gmstus = status;
        }
}

void TKZQXContestInfo::upd_GRPVtInfo(int32_t opemk, const QString &vtbnote, const QStringList &gmidlst)
{
    // Codes 1 to 3 set a status here too, and code 5 gives status 2 where the player version gives
    // 0.
    int32_t status = -1;
    switch (opemk) {
    case 1: status = 1; break;
    case 2: status = 2; break;
    case 3: status = 0; break;
    case 4: status = 3; break;
    case 5: status = 2; break;
    case 6: status = 4; break;
    default: break;
    }
    for (const QString &id : gmidlst)
        if (TKZQXCntGrpVsTableInfo *vt = get_OneGRPVtInfo(id)) {
            vt->gpvt_otherinfo = vtbnote;
            if (status >= 0)
                vt->gpvt_gmstus = status;
        }
}

void TKZQXContestInfo::upd_GRPVtInfo(const QString &seqid, int32_t vtstus, int32_t vtwinner, const QString &winscr)
{
    if (TKZQXCntGrpVsTableInfo *vt = get_OneGRPVtInfo(seqid)) {
        vt->gpvt_gmstus = vtstus;
        vt->gpvt_winner = vtwinner;
        vt->gpvt_resscr = winscr;
    }
}

// The status argument is unused: a reported result finishes the pairing, so passing 3 still stores
// VTBST_FINISHED, which is 5. The club version above stores the status it is given.
void TKZQXContestInfo::upd_USVtInfo(const QString &gmid, int32_t /*gmstus*/, int32_t vtwinner, const QString &utwscr)
{
    if (TKZQXCntUsVsTableInfo *vt = get_OneUsVtInfo(gmid)) {
        vt->usvt_winner = vtwinner;
        vt->usvt_resscr = utwscr;
        vt->usvt_gmstus = VTBST_FINISHED;
    }
}

// ---- stage operations ----

bool TKZQXContestInfo::can_AppJSCntPtp() const
{
    // An open stage is not enough: the contest itself must be active too, and the stage must be
    // registration.
    return (qxcnt_type == CNTTP_PSJS || qxcnt_type == CNTTP_GRPJS) && qxcnt_Isactive && qxcnt_stg_Isactive
           && qxcnt_nowstage == CNTSTG_REGIST;
}

bool TKZQXContestInfo::can_CsmCtAppPtp() const
{
    return qxcnt_IsCsmCnt && qxcnt_Isactive && qxcnt_stg_Isactive && qxcnt_nowstage == CNTSTG_REGIST;
}

// Marks the record as over in memory; its pairings stay in place and qxcnt_stg_Isactive is not
// touched.
void TKZQXContestInfo::doStgOpe_PreDel()
{
    qxcnt_nowstage = CNTSTG_OVER;
    qxcnt_Isactive = false;
}

void TKZQXContestInfo::doStgOpe_PreDel(const QString &delnote)
{
    qxcnt_stginfo = delnote;
    doStgOpe_PreDel();
}
