/*
 * Declares the contest record with the methods that decode, update, query and describe it.
 * Pairings live in maps of unique pointers, so lookups hand out borrowed pointers that last until
 * the entry is cleared or replaced. The text methods choose their wording from the club flag or
 * the type together with stage, round and activity flags, so these must be current before a text
 * is asked for.
 */
#pragma once
#include "CKZHanvoLogicDef.h"
#include "CKZQXCntUsVsTableInfo.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One contest: an official contest, a knockout series, or the summary of a club contest. It owns
// its pairings and branches and derives its type, level, dates and captions from its identifier.
class TKZQXContestInfo
{
public:
    QString qxcnt_seqid;
    // Identifier of the knockout series above this contest. Decoding reads it, so it must be set
    // before set_ContestSeqID.
    QString qxcnt_prntseqid;
    int32_t qxcnt_type = 0;
    int32_t qxcnt_level = 0;
    QString qxcnt_name;
    int32_t qxcnt_chstype = 0;
    int32_t qxcnt_tplevel = 0;
    int32_t qxcnt_usercount = 0;
    QString qxcnt_allinfo;
    QString qxcnt_stginfo;
    // The numbering depends on the type: individual knockouts have separate captions for stages 3
    // to 11, while group knockouts play under a single stage and count rounds in qxcnt_CtRound.
    int32_t qxcnt_nowstage = 0;
    bool qxcnt_Isactive = false;
    // Whether the current stage is open. It is separate from qxcnt_Isactive: an active contest may
    // stand in a closed stage, ready to continue it or start the next.
    bool qxcnt_stg_Isactive = false;
    bool qxcnt_ctn_Isactive = false;
    bool qxcnt_game_Isactive = false;
    QString qxcnt_bgdate;
    QString qxcnt_bgtime;
    QString qxcnt_year;
    int32_t qxcnt_Period = 0;
    int32_t qxcnt_CtRound = 0;
    bool qxcnt_allover = false;
    // Assembled during decoding, so a change of name, stage or parent needs another decode to show
    // up here.
    QString qxcnt_info;
    QString qxcnt_levelshow;
    QString qxcnt_typeshow;
    QString qxcnt_lsvwtpshow;
    QString qxcnt_chstypeshow;
    // Keyed by usvt_gmid. Changing that field through a borrowed pointer would leave the entry
    // under its old key.
    std::map<QString, std::unique_ptr<TKZQXCntUsVsTableInfo>> USVTInfo_LstMap;
    std::map<QString, std::unique_ptr<TKZQXCntGrpVsTableInfo>> GRPVTInfo_LstMap;
    // Held in the order given and without a key, so reset_GrpPtpLst replaces the list as a whole.
    std::vector<std::unique_ptr<TKZQXCntUntJSGrpInfo>> UntJsGrp_Lst;
    // Set by set_Club. The general stage and info texts test it before the type.
    bool qxcnt_IsCsmCnt = false;
    int32_t qxcnt_csm_usvtbmrk = 0;
    bool qxcnt_csm_gpodrmd = false;
    QString qxcnt_csm_ownusid;
    QString qxcnt_csm_ownusnick;
    int32_t qxcnt_csm_rstfee = 0;
    bool qxcnt_csm_pmtjnvnt = false;
    bool qxcnt_csm_ovbystg = false;
    int32_t qxcnt_csm_maxct = 0;
    QString qxcnt_winner;
    int32_t qxcnt_stdoffopk = 0;
    bool qxcnt_isfullscreen = false;
    bool qxcnt_selfinct = false;
    bool qxcnt_canrgsmore = false;
    bool qxcnt_gocanjudge = true;

    TKZQXContestInfo();
    // A copy of the source with copies of its pairings and branches; no source: the defaults.
    explicit TKZQXContestInfo(const TKZQXContestInfo *cntinfo);
    explicit TKZQXContestInfo(const QString &cntid);
    TKZQXContestInfo(const TKZQXContestInfo &cntinfo) : TKZQXContestInfo(&cntinfo) { }
    // Unique pointers rule out memberwise assignment; update_ContestInfo refreshes an existing
    // record with the same identifier.
    TKZQXContestInfo &operator=(const TKZQXContestInfo &) = delete;
    ~TKZQXContestInfo();

    void update_ContestInfo(const TKZQXContestInfo *cntinfo);

    // ---- identifier decoding ----
    bool set_ContestSeqID(const QString &seqid);
    // These decoders expect the split parts and rely on set_ContestSeqID having stored the chess
    // type caption first.
    bool set_CntSeqID_PS(const QStringList &p);
    bool set_CntSeqID_PSUNT(const QStringList &p);
    bool set_CntSeqID_DB(const QStringList &p);
    bool set_CntSeqID_JS(const QStringList &p);
    bool set_CntSeqID_JSUNT(const QStringList &p);
    bool set_CsmCtSqID_PSFanQi(const QStringList &p);
    bool set_CsmCtSqID_PsDbSDt(const QStringList &p);
    bool set_CsmCtSqID_GrpDSDt(const QStringList &p);
    bool set_CsmCtSqID_GrpPChg(const QStringList &p);
    bool set_CsmCtSqID_PsItRdt(const QStringList &p);
    bool set_CsmCtSqID_Plg(const QStringList &p);
    void set_CntJS_Info(const QString &prantseqid);

    // ---- pairings and branches (lists hold the record's own objects) ----
    std::vector<TKZQXCntUsVsTableInfo *> get_USVtInfoLst() const;
    std::vector<TKZQXCntGrpVsTableInfo *> get_GRPVtInfoLst() const;
    TKZQXCntUsVsTableInfo *get_OneUsVtInfo(const QString &gmseqid) const;
    TKZQXCntGrpVsTableInfo *get_OneGRPVtInfo(const QString &grpvtid) const;
    TKZQXCntGrpVsTableInfo *get_OneGRPVtInfo_ByBch(int32_t bchid) const;
    void clr_USVtLst() { USVTInfo_LstMap.clear(); }
    void clr_GRPVtLst() { GRPVTInfo_LstMap.clear(); }
    void clr_UntJsGrpLst() { UntJsGrp_Lst.clear(); }
    void reset_USVtInfo(const std::vector<const TKZQXCntUsVsTableInfo *> &usvtlst);
    void reset_GRPVtInfo(const std::vector<const TKZQXCntGrpVsTableInfo *> &grpvtlst);
    void reset_GrpPtpLst(const std::vector<const TKZQXCntUntJSGrpInfo *> &gplst);
    void upd_USVtInfo(const TKZQXCntUsVsTableInfo *usvtif);
    void upd_GRPVtInfo(const TKZQXCntGrpVsTableInfo *grpvtif);
    void upd_USVtInfo(const std::vector<const TKZQXCntUsVsTableInfo *> &usvtlst);
    void upd_GRPVtInfo(const std::vector<const TKZQXCntGrpVsTableInfo *> &grpvtlst);
    void upd_USVtInfo(int32_t opemk, const QString &vtbnote, const QStringList &gmidlst);
    void upd_GRPVtInfo(int32_t opemk, const QString &vtbnote, const QStringList &gmidlst);
    void upd_GRPVtInfo(const QString &seqid, int32_t vtstus, int32_t vtwinner, const QString &winscr);
    // gmstus has no effect; the pairing ends up as VTBST_FINISHED.
    void upd_USVtInfo(const QString &gmid, int32_t gmstus, int32_t vtwinner, const QString &utwscr);

    // ---- stage operations and tests ----
    bool can_AppJSCntPtp() const;
    bool can_CsmCtAppPtp() const;
    void doStgOpe_PreDel();
    void doStgOpe_PreDel(const QString &delnote);
    // These tests look at the stage number alone, not at the club flag or the activity flags.
    bool get_CsmCtSStr_IsInRgs() const { return qxcnt_nowstage == 2; }
    bool get_CsmCtSStr_IsInCting() const { return qxcnt_nowstage == 3; }
    bool get_CsmCtSStr_IsOver() const { return qxcnt_nowstage == 99; }

    // ---- texts, operation lists and colours ----
    int32_t get_ChsTypeIconIdx() const;
    QString get_ChsTypeShowStr() const;
    QString get_CntGmLevelShowString(int32_t gmlev) const;
    QString get_CntTypeStr() const;
    QString get_CntStgOrRnd_ShowString(bool ismng);
    QStringList get_CntInfoLst();
    QStringList get_CntInfoLst_PSSCR() const { return {}; }
    QStringList get_CntInfoLst_GRPSCR() const { return {}; }
    QStringList get_CntInfoLst_PSJS() const;
    QStringList get_CntInfoLst_GRPJS();
    QStringList get_CntInfoLst_CsmCt() const;
    QString get_JSStageShowString();
    QString get_JSStageShowString_US() const;
    // Not const: for an active contest in the playing stage it raises a stored round of 0 to 1.
    QString get_JSStageShowString_GRP();
    QString get_CsmCtSStr_Stage() const;
    // Clears opelst and refills it in step with the returned captions, so equal indexes belong
    // together.
    QStringList get_JSStageOpeString(QVector<int32_t> &opelst) const;
    QStringList get_JSStageOpeString_US(QVector<int32_t> &opelst) const;
    QStringList get_JSStageOpeString_GRP(QVector<int32_t> &opelst) const;
    QString get_JSGmActiveOpeString(int32_t &gmope) const;
    QString get_JSGmActiveOpeString_US(int32_t &gmope) const;
    QString get_JSGmActiveOpeString_GRP(int32_t &gmope) const;
    static QString get_JSALL_ShowInfo(const QString &pctid);
    QString get_SelfInPlg_GmingStr() const;
    TKZColor get_CtType_Color() const;
    TKZColor get_CtStage_Color() const;

private:
    void copyFields(const TKZQXContestInfo &src);
    void copyCollections(const TKZQXContestInfo &src);
    bool set_Official(const QStringList &p, int32_t type, const char *caption, bool withPeriod);
    bool set_Club(const QStringList &p, int32_t type, const char *shortcap, const char *listcap);
};
