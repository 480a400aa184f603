#pragma once

#include "IQXCsmCntViews.h"

// One link of the chain in front of the club-contest receivers: it takes the receivers' place
// while it lives and hands every answer on to the one it replaced. A link overrides the answers
// it adds to and calls the relay's own to hand them on.
class TQXCsmCntRelay : public IQXCsmCntViews
{
public:
    TQXCsmCntRelay();
    ~TQXCsmCntRelay() override;
    TQXCsmCntRelay(const TQXCsmCntRelay &) = delete;
    TQXCsmCntRelay &operator=(const TQXCsmCntRelay &) = delete;

    void rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg) override;
    void rec_NewCsmCtCrt_Err(int cnttype, int errcd) override;
    void rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj) override;
    void rec_OneCsmCntClrInfo_Err(int reqidx, int errcd) override;
    void dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset) override;
    void dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid, const QString &ivtusnick,
                             const QString &ivtcount, const QString &assigwin) override;
    void dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode) override;
    void dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct) override;
    void dNtRec_CmC_UpdIvtErr(int errcode) override;
    void dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                            const QString &gpgsetord) override;
    void dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode) override;
    void dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif) override;
    void dNtRec_CmC_StgIfUpd_Err(int errcode) override;
    void dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct) override;
    void dNtRec_CmC_GmTmUpdErr(int errcode) override;
    void dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                int overmark) override;
    void dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst) override;
    void dNtRec_CmC_RgsUsUpdErr(int errcode) override;
    void dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst) override;
    void dNtRec_CmC_RgsUsMoveErr(int errcode) override;
    void dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                               const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                               const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst) override;
    void dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode) override;
    void dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst) override;
    void dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                           const QStringList &gmidlst) override;
    void dNtRec_CmC_VtbOpeErr(int errcode) override;
    void dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote) override;
    void dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode) override;
    void dNtRec_Cmc_MngDestroyOk(const QString &cntid) override;
    void dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode) override;
    void dNtRec_Mng_RmDel(const QString &cntid, int retcode) override;
    void dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                            const QStringList &usnklst) override;
    void dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                               const QStringList &unklstfa) override;
    void dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst) override;
    void dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst) override;
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts) override;
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode) override;
    void dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode) override;
    void dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf, int ctlev,
                             int usscr, int usseq, int nowstg, int hisstg, int ussts) override;

protected:
    // Leaves the chain (again harmless); a link calls it first when it is taken down.
    void unhook();

private:
    IQXCsmCntViews *m_Prior = nullptr;
    bool m_Hooked = false;
};
