/*
 * Hands the contest zone the replies of the official contests, already split into typed values,
 * through one purely abstract class. Sign-up and cancel replies of the personal score contests are
 * keyed by chstype, while many knockout replies carry a root id and a contest id as text. Full
 * lists and contest records arrive in some calls, and later calls change or delete parts of them
 * by id, so the receiver has to hold its own copies to apply those. Operations that can be refused
 * have a separate error method with a code. The trade relay header is included for TKZMnyBalances,
 * which the signatures use by name.
 */
#pragma once

#include "IGnrlTradeRelays.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// Declarations are enough for the signatures, but code that builds or destroys a TList needs the
// full type, because the default deleter of unique_ptr rejects an incomplete one.
class TKZQXContestInfo;
class TKZQXGameInfo;
class TKZQXCntUsVsTableInfo;
class TKZQXCntGrpVsTableInfo;
class TKZQXCntGroupPtInfo;
class TKZQXCntUntJSGrpInfo;
class TKZQXCntUserJSClrPtInfo;
class TKZQXCsmCntUserInfo;
class TQxCtRgsStsInfo;
struct TKZQXCntData_PSScrCnt;
struct TKZQXCntData_GRPScrCnt;
struct TKZQXCntData_PSJSCnt;
struct TKZQXCntData_GrpJSCnt;

// What the official contest receivers hand the contest zone: the zone tab's core takes each reply
// first and hands on to the contest desk (the relay below it passes everything on). Records and
// lists are borrowed for the call. The own balances after a money operation come named (gold, silver,
// copper), so the zone cannot store one kind as another.
class IQXCntArea
{
public:
    // Passed by const reference, such a list can be neither copied nor moved from, so a receiver
    // keeps an entry by copying the object. The const is shallow: a const unique_ptr still gives
    // access to a modifiable T.
    template <class T> using TList = std::vector<std::unique_ptr<T>>;

    virtual ~IQXCntArea() = default;

    // ---- score and double-score contests
    virtual void rec_AppScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                                  bool issyssdmny, int32_t sysusidallct, int32_t sysusidrmct, int32_t sysallsdct,
                                  int32_t sysnowsdct, int32_t rgsuscount) = 0;
    // No error reply in this class carries TKZMnyBalances, so a refusal gives the receiver no new
    // balances to store.
    virtual void rec_AppScrCntError(int32_t chstype, int32_t errcode) = 0;
    // cntmny is one amount, of kind mnytype, while hold has all three balances. These are decimal
    // texts: compared as strings, "10" sorts before "9", so convert them before comparing or
    // adding.
    virtual void rec_CancelScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                     const TKZMnyBalances &hold) = 0;
    virtual void rec_CancelScrCntError(int32_t chstype, int32_t errcode) = 0;
    // Comes without a chstype or contest id, so the flag cannot be tied to one contest from the
    // arguments.
    virtual void dRec_QXScrCntAtvNow(bool isactive) = 0;
    // The three lists have one type and differ only by position; a caller that swaps them gets no
    // compile error.
    virtual void qxcnt_Rec_PsScrCntInfo(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                        const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) = 0;
    // rwddmd is separate from hold, which has fields for gold, silver and copper only, so it must
    // be handled on its own.
    virtual void rec_ScrCntStgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd, int32_t uscntseq,
                                   int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold,
                                   int32_t rwddmd) = 0;
    virtual void rec_ScrCntDel(const QString &cntid) = 0;
    virtual void qxcnt_Rec_SelfCtScrChg(int32_t chstype, int32_t nowscr) = 0;
    virtual void rec_AppDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny, const TKZMnyBalances &hold,
                                    bool issyssdmny, int32_t sysallsdct, int32_t sysnowsdct) = 0;
    // The form without money: no amount and no balances arrive, so there is nothing to write over
    // the stored ones. Cancelling has the same two forms.
    virtual void rec_AppDBScrCnt_Ok(int32_t chstype) = 0;
    virtual void rec_AppDBScrCntError(int32_t chstype, int32_t errcode) = 0;
    virtual void rec_CancelDBScrCnt_Ok(int32_t chstype, int32_t mnytype, const QString &cntmny,
                                       const TKZMnyBalances &hold) = 0;
    virtual void rec_CancelDBScrCnt_Ok(int32_t chstype) = 0;
    virtual void rec_CancelDBScrCntError(int32_t chstype, int32_t errcode) = 0;
    virtual void rec_NewScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) = 0;
    // selfiswin is an integer, not a bool: a plain non-zero test would count -1 as a win too. This
    // reply brings the own result and balances; rec_DBScrCntOver brings just the contest id.
    virtual void rec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin,
                                      int32_t usowmnytp, const QString &cntmny, const TKZMnyBalances &hold) = 0;
    virtual void rec_DBScrCntOver(const QString &cntid) = 0;
    virtual void qxcnt_Rec_GrpScrCntInfo(const QString &cntid, int32_t nowrd, bool ctisactive,
                                         const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                         const TList<TKZQXCntGroupPtInfo> &gmlst_2, bool isupdweb) = 0;
    // The group replies have no TKZMnyBalances. winmny and nowfd are neighbouring texts, so
    // swapping them compiles.
    virtual void qxcnt_Rec_GrpScrCntSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                          const QString &winmny, const QString &nowfd, int32_t rwddmd) = 0;
    // Neither this reply nor the cancel reply names a contest; bchid is the only key for matching
    // them to a branch's entry.
    virtual void qxcnt_Rec_GrpScrCt_AppOk(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                          const QStringList &uslist, int32_t rgscount) = 0;
    virtual void qxcnt_Rec_GrpScrCt_Cancel(int32_t bchid, int32_t mnytp, const QString &mnycpt,
                                           const QString &nowfdct) = 0;
    // Stands among the score replies but is keyed like the knockout ones, by root id and contest
    // id, with the club and branch added.
    virtual void qxcnt_Rec_GrpJSAppOK(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) = 0;
    virtual void qxcnt_Rec_GrpAppUsVtpOk(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                         const QStringList &usidlst) = 0;
    // The three scores are plain integers of one type, so their order is the only thing that tells
    // them apart.
    virtual void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) = 0;
    virtual void dRec_IniScoreUs_Error(int32_t errcode) = 0;
    virtual void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) = 0;
    virtual void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif, bool isrfnote) = 0;
    // Nine lists come in one call. Six have a type of their own, but the fifth, sixth and ninth
    // are all lists of TKZQXGameInfo, so only position separates the personal, group and csm
    // games.
    virtual void qxcnt_Rec_IniAllCntAndSelfInfo(
        const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
        const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
        const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
        const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
        const TList<TKZQXGameInfo> &csmgmlst) = 0;

    // ---- knockout contests
    virtual void qxcnt_Rec_JSCntInfo_PS(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                        bool isupdweb, bool isupdbtns) = 0;
    // Unlike the personal form, this one has no isupdbtns flag.
    virtual void qxcnt_Rec_JSCntInfo_Group(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist,
                                           bool isupdweb) = 0;
    // A receiver that acts on subseqid alone ignores what allsubdel and jsdel say about the extent
    // of the deletion. The two flags are adjacent bools, so their order matters.
    virtual void qxcnt_Rec_PSJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel,
                                       bool jsdel) = 0;
    virtual void qxcnt_Rec_GRPJSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel,
                                        bool jsdel) = 0;
    // This method, its group twin and qxcnt_Rec_JSPSCnt_GMActive have identical signatures. Read
    // opeid per method; nothing here says that a value means the same in all three.
    virtual void qxcnt_Rec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void qxcnt_Rec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void qxcnt_Rec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    // Five texts in a row: two ids, then three pieces of information. The update brings no contest
    // record, so the ids are the only way to find the one concerned.
    virtual void rec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                   const QString &stginfo, const QString &subinfo) = 0;
    virtual void qxcnt_Rec_USVtIfLst(const QString &rootseqid, const QString &subseqid,
                                     const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void qxcnt_Rec_GRPVtIfLst(const QString &rootseqid, const QString &subseqid,
                                      const TList<TKZQXCntGrpVsTableInfo> &usvtlst) = 0;
    // Brings ids instead of table records, so they can be resolved only against entries the
    // receiver copied from qxcnt_Rec_USVtIfLst. The group pair works the same way.
    virtual void qxcnt_Rec_USVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                     const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void qxcnt_Rec_GRPVtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                      const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void qxcnt_Rec_SelfPtJsIf_Upd(const QString &usid, const QString &usnick,
                                          const TKZQXCntUserJSClrPtInfo &cif) = 0;
    virtual void qxcnt_Rec_PSJSAppOK(const QString &rootid, const QString &ctseqid) = 0;
    // Success names both root and contest, but a refusal names only the root, so match it on
    // rootid. The ready and cancel pairs use ctseqid in both outcomes.
    virtual void qxcnt_Rec_PSJSAppError(const QString &rootid, int32_t errcode) = 0;
    virtual void qxcnt_Rec_PSJSReadyOk(const QString &ctseqid) = 0;
    virtual void qxcnt_Rec_PSJSReadyError(const QString &ctseqid, int32_t errcode) = 0;
    virtual void qxcnt_Rec_PSJSCanCelRdyGm(const QString &ctseqid) = 0;
    virtual void qxcnt_Rec_PSJSCanCelRdyGmError(const QString &ctseqid, int32_t errcode) = 0;
    virtual void qxcnt_Rec_JSGame_PS(const TList<TKZQXGameInfo> &gmlst) = 0;
    // Deletion names its contest and the games by id, whereas qxcnt_Rec_JSGame_PS passes game
    // records with no contest id beside them.
    virtual void qxcnt_Rec_JSGameDelLst_PS(const QString &cntseqid, bool isdelprang, const QStringList &gmidlst) = 0;
    virtual void qxcnt_Rec_JSPtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr,
                                           int32_t jsscr) = 0;
    virtual void qxcnt_Rec_JSPSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                               const TKZQXCsmCntUserInfo &us2obj) = 0;
    virtual void qxcnt_Rec_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus, int32_t vtwinner,
                                      const QString &winscr) = 0;
    // Adds the root id to what qxcnt_Rec_GRPVtRstIf identifies, but has no status value.
    // dRec_CngGmStsChange reports one game instead, with its status. In all three winscr is text.
    virtual void qxcnt_Rec_GrpJsCnt_VtbIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid,
                                             int32_t winner, const QString &winscr) = 0;
    virtual void dRec_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                     const QString &winscr) = 0;
    virtual void rec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) = 0;
    // Same signature as rec_CntUsListInfo, so only the method name tells results from
    // participants; the group results use another record type.
    virtual void rec_JSPS_RstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) = 0;
    virtual void rec_JSGRP_RstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst) = 0;
    // Brings a single sub-contest without the accompanying list of qxcnt_Rec_JSCntInfo_PS, but
    // with the same two update flags in the same order.
    virtual void qxcnt_Rec_UpJSCntInfo_PS(const TKZQXContestInfo &subcntinfo, bool isupdweb, bool isupdbtns) = 0;
};
