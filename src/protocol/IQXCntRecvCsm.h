/*
 * Defines the calls by which decoded contest-game and club-contest messages enter the program, one
 * method per outcome. The game calls start with a room number that selects the room or handler to
 * serve; most club calls start with the contest id. IQXCntGnrlRecv joins this interface with
 * IQXCntRecvOfcl, and message classes obtain the receiver through qxCntRecv(). From there the club
 * answers go on to IQXCsmCntViews, whose methods largely take the same arguments, and the game
 * calls to IQXCntGmRoom or IQXCntGmRmWait.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;
class TKZQXCntUsVsTableInfo;
class TDbListStrPkg;

// Receivers of the contest-game and club-organised contest messages (the general handler is the
// one receiver). Records and lists are borrowed for the call.
class IQXCntRecvCsm
{
public:
    // IQXCntGnrlRecv inherits this interface beside IQXCntRecvOfcl, so a new method needs a name
    // that neither uses yet. With one name in both bases, a call through IQXCntGnrlRecv is
    // ambiguous and fails to compile, even if the parameters differ.
    virtual ~IQXCntRecvCsm() = default;

    // ---- contest games of every kind
    virtual void dRec_QXGm_GmReady(int rmid, int sctm, bool isaddgm) = 0;
    virtual void dRec_QXGm_GmGusFst(int rmid, bool isptqst) = 0;
    // After rmid come the same seven values, in the same order, as in
    // IQXCntGmRoom::dts_RecQXCntGmStart and doGm_Start. The room slots take no room number, so
    // rmid has to be resolved to a room before the rest is passed on.
    virtual void dRec_QXGm_GmStart(int rmid, const QString &gmid, const QString &fstuser, bool isaddgm, int stmall,
                                   int stmstp, int stmsnd, int stmcut) = 0;
    // IQXCntGmRmWait declares this signature identically, so the arguments can be forwarded as
    // they stand. The us1 and us2 groups have the same types in the same order; swapping the two
    // players compiles without a warning.
    virtual void dRec_QXGm_GmRmNotSt(int rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                     const QString &us1nick, int us1lev, int us1score, const QString &us2id,
                                     const QString &us2nick, int us2lev, int us2score, int dwsdct, bool iaaddgm,
                                     bool isneedag, const QStringList &uslist) = 0;
    // A player refused the double-score game of that room and contest.
    virtual void dRec_UsRjtGm(int rmid, const QString &ctseqid) = 0;

    // ---- club-organised contests
    virtual void dRec_CmC_AppCrt(const TKZQXContestInfo &cmcobj) = 0;
    // Identifies the refused request by contest type, since no contest id comes with it.
    virtual void dRec_CmC_AppCrt_Err(int cnttype, int errcd) = 0;
    // reqidx comes back in the refusal too, which lets the requester match either outcome to its
    // request.
    virtual void dRec_CmC_ApClrIf(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) = 0;
    virtual void dRec_CmC_ApClrIf_Err(int reqidx, int errcd) = 0;
    virtual void dRec_CmC_Ope(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                              const QString &gpgsetord) = 0;
    virtual void dRec_CmC_OpeError(const QString &cntid, int opemark, int errcode) = 0;
    virtual void dRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) = 0;
    // Unlike the success call, this refusal names no contest. The same holds for the refusals of
    // UpdIvt, VtbOpe, StgIfUpd, GmTmUpd and RgsUsMove, so a view can't tell from the call which
    // contest was meant.
    virtual void dRec_CmC_RgsUsUpdErr(int errcode) = 0;
    virtual void dRec_CmC_AppRgs(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) = 0;
    virtual void dRec_CmC_AppRgsErr(const QString &cntid, int errcode) = 0;
    virtual void dRec_CmC_AddIvt(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                                 const QString &ivtcount, const QString &assigwin) = 0;
    virtual void dRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) = 0;
    virtual void dRec_CmC_UpdIvt(const QString &cntid, const QString &assigwin, int minvtct) = 0;
    virtual void dRec_CmC_UpdIvtErr(int errcode) = 0;
    virtual void dRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) = 0;
    virtual void dRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) = 0;
    // Both vectors own their records and are const here, so the receiver can neither copy the
    // vectors nor move pointers out of them.
    virtual void dRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                     const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                     const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) = 0;
    virtual void dRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) = 0;
    virtual void dRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                                 const QStringList &gmidlst) = 0;
    virtual void dRec_CmC_VtbOpeErr(int errcode) = 0;
    virtual void dRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) = 0;
    virtual void dRec_CmC_StgIfUpd_Err(int errcode) = 0;
    // Four neighbouring ints make the order critical: with 1200, 30, 60, 3 the call means alltm
    // 1200, stptm 30, sndtm 60 and sdct 3, and exchanging two of them still compiles.
    virtual void dRec_CmC_GmTmUpd(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) = 0;
    virtual void dRec_CmC_GmTmUpd_Err(int errcode) = 0;
    virtual void dRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                      int overmark) = 0;
    virtual void dRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) = 0;
    virtual void dRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) = 0;
    virtual void dRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) = 0;
    virtual void dRec_Cmc_MngDestroyOk(const QString &cntid) = 0;
    virtual void dRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) = 0;
    virtual void dRec_CmC_CsToNextRnd(const QString &cntid,
                                      const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) = 0;
    // Has no separate error method: errcode arrives together with both name lists, so check it
    // before acting on them.
    virtual void dRec_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                                     const QStringList &unklstfa) = 0;
    virtual void dRec_Cmc_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                  const QStringList &usnklst) = 0;
    virtual void dRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) = 0;
    virtual void dRec_CmC_RgsUsMoveErr(int errcode) = 0;
    // Success and failure share this call, as they do in PlgActvGm and MngRmDel; look at retcode
    // before changing any state.
    virtual void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) = 0;
    virtual void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) = 0;
    // Nine ints follow the two ids, so the compiler can't catch a wrong order. IQXCsmCntViews
    // declares the same name and signature, but with an empty default: if the parameters change
    // here alone, the two no longer match and forwarding breaks.
    virtual void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf,
                                     int ctlev, int usscr, int usseq, int nowstg, int hisstg, int ussts) = 0;
    virtual void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) = 0;
    virtual void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) = 0;
    virtual void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) = 0;
    virtual void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) = 0;
    virtual void dRec_Cmc_MngRmDel(const QString &cntid, int retcode) = 0;
};
