/*
 * Defines the calls by which decoded official contest messages enter the program, grouped by
 * contest kind. A message class fetches the receiver with qxCntRecv() and calls the method for the
 * outcome it decoded: a success with its data, or a refusal with an error code and at times an id
 * or contest type. The general handler implements the methods and can pass management answers to
 * IQXCntMngDlg, participant answers to IQXCntOpeDlg and club answers to IQXGrpCntDlg, which repeat
 * many of these signatures. The interface keeps no state, so what must outlive a call is the
 * implementer's to store.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TKZQXContestInfo;
class TKZQXGameInfo;
class TKZQXCntUsVsTableInfo;
class TKZQXCntGrpVsTableInfo;
class TKZQXCntGroupPtInfo;
class TKZQXCntUntJSGrpInfo;
class TKZQXCntUserJSClrPtInfo;
class TKZQXCsmCntUserInfo;
class TQxCtRgsStsInfo;
class TQxGrpCtRgsInfo;
class TKZGrpBchCntClrInfo;
class TKZGrpCntHisInfo;
// The struct keyword has to agree with the definitions of these four types. Microsoft's compiler
// encodes class and struct differently in symbol names, so a mismatch there can end in unresolved
// symbols at link time.
struct TKZQXCntData_PSScrCnt;
struct TKZQXCntData_GRPScrCnt;
struct TKZQXCntData_PSJSCnt;
struct TKZQXCntData_GrpJSCnt;

// Receivers of the official contest messages (score, knockout, team and double-score
// contests). Records and lists are borrowed for the call. The general handler implements
// every one: a message it forgot would fail the build, not vanish.
// Money amounts are the server's decimal texts; gdmny, svmny and cpmny are the own gold,
// silver and copper balances after the operation.
class IQXCntRecvOfcl
{
public:
    // Lists are passed by const reference and so can't be null; a message without entries has to
    // arrive as an empty vector. The elements are const pointers to modifiable records, so a
    // receiver that edits one changes it for whoever reads the list next.
    template <class T> using TList = std::vector<std::unique_ptr<T>>;

    virtual ~IQXCntRecvOfcl() = default;

    // ---- score contests, registration counts, login summary
    virtual void dRec_IniScoreUs(const QString &usid, int32_t goscr, int32_t ccscr, int32_t icscr) = 0;
    virtual void dRec_IniScoreUs_Error(int32_t errcode) = 0;
    virtual void dRec_ScrCnt_Active(bool isactive) = 0;
    // Overloaded with the single-record form below. Both are pure virtual and both need an
    // override; a class that declares just one of them hides the other from calls made through
    // that class.
    virtual void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &rgslst) = 0;
    virtual void rec_RgsStcInfo(const TQxCtRgsStsInfo &rgsif) = 0;
    // The amounts are texts, so convert them before comparing or adding: as strings, "100" sorts
    // before "20". The five counts at the end share one type, and a wrong order among them
    // compiles.
    virtual void dRec_ScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                    const QString &svmny, const QString &cpmny, bool issyssdmny, int32_t sysusidallct,
                                    int32_t sysusidrmct, int32_t sysallsdct, int32_t sysnowsdct,
                                    int32_t rgsuscount) = 0;
    // chstype tells which registration was refused; no amounts come along, so balances already on
    // display stay as they are.
    virtual void dRec_ScrCnt_AppPtpError(int32_t chstype, int32_t errcode) = 0;
    virtual void dRec_ScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                    const QString &svmny, const QString &cpmny) = 0;
    virtual void dRec_ScrCnt_CancelError(int32_t chstype, int32_t errcode) = 0;
    // The three game lists have the same type and differ just by position, so keep their order
    // when forwarding them.
    virtual void dRec_ScrCnt_NewPsCnt(const QString &cntid, int32_t nowrd, const TList<TKZQXGameInfo> &gmlst_1,
                                      const TList<TKZQXGameInfo> &gmlst_2, const TList<TKZQXGameInfo> &gmlst_3) = 0;
    // Two bools stand next to plain integers here, and C++ converts silently between them. An
    // argument left out or shifted by one can therefore still compile when the total count happens
    // to fit.
    virtual void dRec_ScrCnt_StgOver(const QString &cntseqid, int32_t cntstg, bool islststg, bool isupd,
                                     int32_t uscntseq, int32_t usowmnytp, const QString &cntmny, const QString &gdmny,
                                     const QString &svmny, const QString &cpmny, int32_t rwddmd) = 0;
    // The result comes in two parts, winner as a number and winscr as text; this call has no list,
    // so it concerns the single game gmseqid in contest cntid.
    virtual void dRec_CntNm_CngGmStsChange(const QString &cntid, const QString &gmseqid, int32_t gmsts, int32_t winner,
                                           const QString &winscr) = 0;
    virtual void dRec_PsScrCnt_Over(const QString &cntid) = 0;
    virtual void dRec_PsScrCnt_SelfCtScrChg(int32_t chstype, int32_t nowscr) = 0;
    // Delivers the whole login state in one call, as nine lists. psjsgmlst, grpjsgmlst and
    // csmgmlst all hold TKZQXGameInfo, and the first two are neighbours, so exchanging them would
    // go unnoticed by the compiler. The other six each have an element type of their own.
    virtual void dRec_QXCnt_AllNowIfUsLogin(
        const TList<TKZQXCntData_PSScrCnt> &psscrctlst, const TList<TKZQXCntData_GRPScrCnt> &grpscrctlst,
        const TList<TKZQXCntData_PSJSCnt> &psjsctlst, const TList<TKZQXCntData_GrpJSCnt> &grpjsctlst,
        const TList<TKZQXGameInfo> &psjsgmlst, const TList<TKZQXGameInfo> &grpjsgmlst,
        const TList<TKZQXCntUserJSClrPtInfo> &selfpsjsctptlst, const TList<TKZQXContestInfo> &csmctlst,
        const TList<TKZQXGameInfo> &csmgmlst) = 0;

    // ---- personal knockout contests
    virtual void dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist) = 0;
    // Its counterpart in the console is ntRec_CrtNewPsJsCnt_Error. The console has no matching
    // success method with data, just the argument-free reLoad_QxJSCntInfo.
    virtual void dRec_JSPSCnt_CreateError(int32_t errcode) = 0;
    // Same arguments as IQXCntMngDlg::ntRec_JSPSCnt_Del. The two flags are both bool, so their
    // order must be kept when passing them on.
    virtual void dRec_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void dRec_JSPSCnt_DelError(int32_t errcode) = 0;
    virtual void dRec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void dRec_JSPSCnt_StgMngError(int32_t errcode) = 0;
    virtual void dRec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void dRec_JSPSCnt_GMActiveError(int32_t errcode) = 0;
    // Carries three info texts of the same type, in the order of dRec_UpdJsCntInfo_OK in the
    // console. Its refusal names no contest, so it can't be tied to one of several updates in
    // progress.
    virtual void dRec_JSCnt_UpdInfo(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                    const QString &stginfo, const QString &subinfo) = 0;
    virtual void dRec_JSCnt_UpdInfoError(int32_t errcode) = 0;
    virtual void dRec_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                      const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void dRec_JSPSCnt_VtIfLstError(int32_t errcode) = 0;
    // vtidlst lists the entries concerned, so one call can cover several; a receiver has to apply
    // opmk and vtnote with the whole list in view.
    virtual void dRec_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                      const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void dRec_JSPSCnt_VtIfOpeError(int32_t errcode) = 0;
    // IQXCntOpeDlg::ntRec_ClrJSCntIfLst takes the same three arguments. usid says whose list it
    // is; compare it with the user on display before replacing what is shown.
    virtual void dRec_JSCnt_UsPtpInfo(const QString &usid, const QString &usnick,
                                      const TList<TKZQXCntUserJSClrPtInfo> &ciflst) = 0;
    virtual void dRec_JSCnt_UsPtpInfoError(int32_t errcode) = 0;
    // Brings one record where dRec_JSCnt_UsPtpInfo brings the list. A receiver that keeps the list
    // has to work this record into it, not replace the list with it.
    virtual void dRec_JSCnt_UpdUsPtpInfo(const QString &usid, const QString &usnick,
                                         const TKZQXCntUserJSClrPtInfo &cif) = 0;
    virtual void dRec_JSPSCnt_AppPt(const QString &rootid, const QString &ctseqid) = 0;
    // Returns the root id alone, while the success call also names the contest; match a refusal on
    // rootid.
    virtual void dRec_JSPSCnt_AppPtError(const QString &rootid, int32_t errcode) = 0;
    virtual void dRec_JSPSCnt_RdyGm(const QString &ctseqid) = 0;
    virtual void dRec_JSPSCnt_RdyGmError(const QString &ctseqid, int32_t errcode) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGm(const QString &ctseqid) = 0;
    virtual void dRec_JSPSCnt_CnclRdyGmError(const QString &ctseqid, int32_t errcode) = 0;
    // Also the club-organised contests' new games and finished games.
    virtual void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &gmlst) = 0;
    // Names the games by id only, so a receiver must look them up in what it has stored and cope
    // with an id it doesn't know.
    virtual void dRec_JSPSCnt_CntGmDel(const QString &rootid, const QString &cntseqid, bool isdelprang,
                                       const QStringList &gmidlst) = 0;
    virtual void dRec_JSPSCnt_PtpSelfChange(const QString &rootid, const QString &cntid, int32_t gmscr,
                                            int32_t jsscr) = 0;
    virtual void dRec_CntUsListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) = 0;
    // Has the same parameters as dRec_CntUsListInfo, so nothing but the method name separates the
    // two messages; calling the wrong one compiles.
    virtual void dRec_CntJSPSRstListInfo(const QString &cntid, const TList<TKZQXCsmCntUserInfo> &uslst) = 0;
    // A personal or team level contest changed.
    virtual void dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &subcntinfo) = 0;
    // Both users come by reference, so the sender must have two records even if one has nothing to
    // tell.
    virtual void dRec_JSCnt_PSLastGmOverChpIf(const QString &cntid, const TKZQXCsmCntUserInfo &us1obj,
                                              const TKZQXCsmCntUserInfo &us2obj) = 0;

    // ---- team contests
    virtual void dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &cntinfo, const TList<TKZQXContestInfo> &ctslist) = 0;
    virtual void dRec_JSGrpCnt_CreateError(int32_t errcode) = 0;
    // Carries a status besides the winner; check vtstus before reading vtwinner and winscr as a
    // result.
    virtual void dRec_JSGRPCnt_GRPVtRstIf(const QString &cntid, const QString &gpvtseqid, int32_t vtstus,
                                          int32_t vtwinner, const QString &winscr) = 0;
    virtual void dRec_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void dRec_JSGRPCnt_DelError(int32_t errcode) = 0;
    virtual void dRec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void dRec_JSGRPCnt_StgMngError(int32_t errcode) = 0;
    virtual void dRec_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                       const TList<TKZQXCntGrpVsTableInfo> &usvtlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfLstError(int32_t errcode) = 0;
    // Both IQXCntMngDlg and IQXCntOpeDlg have a method with these arguments, so one message can
    // serve two windows. Either may be unregistered, which makes a separate check for each
    // necessary.
    virtual void dRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                            const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                       const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void dRec_JSGRPCnt_VtIfOpeError(int32_t errcode) = 0;
    // IQXGrpCntDlg::ntRec_GrpNowScrLst takes the same list type, so the list can be handed on
    // without conversion.
    virtual void dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &grpnwlst) = 0;
    virtual void dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &grphisinfo) = 0;
    // grpid and bchid are neighbouring integers here and in the dialog's ntRec_AppJSPtp; keep them
    // in this order.
    virtual void dRec_GrpCnt_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) = 0;
    virtual void dRec_GrpCnt_AppJSPtpError(int32_t errcode) = 0;
    virtual void dRec_GrpCnt_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                      const QStringList &usidlst) = 0;
    virtual void dRec_GrpCnt_AppUsVtpError(int32_t errcode) = 0;
    // Reports mnycpt and nowfdct instead of the gdmny, svmny and cpmny balances, so the user's own
    // balances can't be refreshed from this call.
    virtual void dRec_GrpCnt_AppScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct,
                                      const QStringList &uslist, int32_t rgscount) = 0;
    virtual void dRec_GrpCnt_AppScrCtError(int32_t errcode) = 0;
    virtual void dRec_GrpCnt_CnlScrCt(int32_t bchid, int32_t mnytp, const QString &mnycpt, const QString &nowfdct) = 0;
    virtual void dRec_GrpCnt_CnlScrCtError(int32_t errcode) = 0;
    // Works with two lists of TKZQXCntGroupPtInfo, not the three TKZQXGameInfo lists of
    // dRec_ScrCnt_NewPsCnt, so code for one can't be reused for the other unchanged.
    virtual void dRec_GrpScrCnt_NewCt(const QString &cntid, int32_t nowrd, bool stgover,
                                      const TList<TKZQXCntGroupPtInfo> &gmlst_1,
                                      const TList<TKZQXCntGroupPtInfo> &gmlst_2) = 0;
    virtual void dRec_GrpScrCnt_CtSfWin(const QString &cntid, int32_t bchid, int32_t winseq, int32_t mnytp,
                                        const QString &winmny, const QString &nowfd, int32_t rwddmd) = 0;
    virtual void dRec_GrpScrCnt_DelCt(const QString &cntid) = 0;
    virtual void dRec_JSGRPCnt_VtIfChg(const QString &rootid, const QString &cntseqid, const QString &vtbseqid,
                                       int32_t winner, const QString &winscr) = 0;
    // Its element type differs from that of dRec_CntJSPSRstListInfo, so the personal and team
    // result lists can't be mixed up.
    virtual void dRec_CntJSGRPRstListInfo(const QString &cntid, const TList<TKZQXCntUntJSGrpInfo> &uslst) = 0;
    virtual void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst) = 0;

    // ---- double-score contests
    virtual void dRec_DBScrCnt_AppPtp(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                      const QString &svmny, const QString &cpmny, bool issyssdmny, int32_t sysallsdct,
                                      int32_t sysnowsdct) = 0;
    // The short form says that the operation went through but brings no amounts, so a receiver
    // must not reset balances from it. The argument count selects the overload; as both forms are
    // pure virtual, an implementer has to override the two.
    virtual void dRec_DBScrCnt_AppPtp(int32_t chstype) = 0;
    virtual void dRec_DBScrCnt_AppPtpError(int32_t chstype, int32_t errcode) = 0;
    virtual void dRec_DBScrCnt_Cancel(int32_t chstype, int32_t mnytype, const QString &cntmny, const QString &gdmny,
                                      const QString &svmny, const QString &cpmny) = 0;
    virtual void dRec_DBScrCnt_Cancel(int32_t chstype) = 0;
    virtual void dRec_DBScrCnt_CancelError(int32_t chstype, int32_t errcode) = 0;
    virtual void dRec_NewDBScrCnt(const TKZQXContestInfo &dbcntif, const TKZQXGameInfo &dbgminfo) = 0;
    // selfiswin is an integer, not a bool, so a plain truth test would treat all non-zero values
    // alike. The balances arrive with the result, which lets the receiver update both in one step.
    virtual void dRec_SelfDBScrCntOver(const QString &cntseqid, const QString &gmid, int32_t selfiswin,
                                       int32_t usowmnytp, const QString &cntmny, const QString &gdmny,
                                       const QString &svmny, const QString &cpmny) = 0;
    virtual void dRec_DBScrCnt_Over(const QString &cntid) = 0;
};
