#include "CQXCsmCntRelay.h"

#include "CKZGnrlTrsBean.h"

TQXCsmCntRelay::TQXCsmCntRelay()
{
    TKZGnrlTargets &t = gnrlTargets();
    m_Prior = t.csm_views;
    t.csm_views = this;
    m_Hooked = true;
}

TQXCsmCntRelay::~TQXCsmCntRelay()
{
    unhook();
}

void TQXCsmCntRelay::unhook()
{
    if (!m_Hooked)
        return;
    m_Hooked = false;
    TKZGnrlTargets &t = gnrlTargets();
    if (t.csm_views == this)
        t.csm_views = m_Prior;
}

void TQXCsmCntRelay::rec_NewCsmCtBaseInfo(const TKZQXContestInfo &cmcobj, bool addwebmsg)
{
    if (m_Prior)
        m_Prior->rec_NewCsmCtBaseInfo(cmcobj, addwebmsg);
}

void TQXCsmCntRelay::rec_NewCsmCtCrt_Err(int cnttype, int errcd)
{
    if (m_Prior)
        m_Prior->rec_NewCsmCtCrt_Err(cnttype, errcd);
}

void TQXCsmCntRelay::rec_OneCsmCntClrInfo(int reqidx, const TKZQXCsmCntClrInfo &cmclrobj)
{
    if (m_Prior)
        m_Prior->rec_OneCsmCntClrInfo(reqidx, cmclrobj);
}

void TQXCsmCntRelay::rec_OneCsmCntClrInfo_Err(int reqidx, int errcd)
{
    if (m_Prior)
        m_Prior->rec_OneCsmCntClrInfo_Err(reqidx, errcd);
}

void TQXCsmCntRelay::dNtRec_CmC_AppJnCtOk(const QString &cntid, const QString &usid, const QString &usnick, int rgsset)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_AppJnCtOk(cntid, usid, usnick, rgsset);
}

void TQXCsmCntRelay::dNtRec_CmC_AppJnCtErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_AppJnCtErr(cntid, errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_AddIvtOk(const QString &cntid, int clintmk, const QString &ivtusid,
                                         const QString &ivtusnick, const QString &ivtcount, const QString &assigwin)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_AddIvtOk(cntid, clintmk, ivtusid, ivtusnick, ivtcount, assigwin);
}

void TQXCsmCntRelay::dNtRec_CmC_AddIvtErr(const QString &cntid, int clintmk, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_AddIvtErr(cntid, clintmk, errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_UpdIvtOk(const QString &cntid, const QString &assigwin, int minvtct)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_UpdIvtOk(cntid, assigwin, minvtct);
}

void TQXCsmCntRelay::dNtRec_CmC_UpdIvtErr(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_UpdIvtErr(errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_FSOpeOk(const QString &cntid, int opemark, int ctnowstg, int ctnowtrn, bool stgisactv,
                                        const QString &gpgsetord)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_FSOpeOk(cntid, opemark, ctnowstg, ctnowtrn, stgisactv, gpgsetord);
}

void TQXCsmCntRelay::dNtRec_CmC_FSOpeErr(const QString &cntid, int opemark, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_FSOpeErr(cntid, opemark, errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_StgIfUpd(const QString &cntid, const QString &newstgif)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_StgIfUpd(cntid, newstgif);
}

void TQXCsmCntRelay::dNtRec_CmC_StgIfUpd_Err(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_StgIfUpd_Err(errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_GmTmUpdOk(const QString &cntid, int alltm, int stptm, int sndtm, int sdct)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_GmTmUpdOk(cntid, alltm, stptm, sndtm, sdct);
}

void TQXCsmCntRelay::dNtRec_CmC_GmTmUpdErr(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_GmTmUpdErr(errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_GdbNmOverOk(const QString &cntid, const QString &winner, const QString &winscr,
                                            int overmark)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_GdbNmOverOk(cntid, winner, winscr, overmark);
}

void TQXCsmCntRelay::dNtRec_CmC_GdbNmOverErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_GdbNmOverErr(cntid, errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_RgsUsUpd(const QString &cntid, int opemk, const QStringList &mvuslst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_RgsUsUpd(cntid, opemk, mvuslst);
}

void TQXCsmCntRelay::dNtRec_CmC_RgsUsUpdErr(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_RgsUsUpdErr(errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_RgsUsMove(const QString &cntid, int oriset, int newset, const QStringList &mvuslst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_RgsUsMove(cntid, oriset, newset, mvuslst);
}

void TQXCsmCntRelay::dNtRec_CmC_RgsUsMoveErr(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_RgsUsMoveErr(errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_CsVtbLstOk(const QString &cntid, int opmark,
                                           const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst,
                                           const std::vector<std::unique_ptr<TDbListStrPkg>> &usgmvtlst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_CsVtbLstOk(cntid, opmark, newvtblst, usgmvtlst);
}

void TQXCsmCntRelay::dNtRec_CmC_CsVtbLstErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_CsVtbLstErr(cntid, errcode);
}

void TQXCsmCntRelay::dNtRec_CmC_CsToNextRnd(const QString &cntid,
                                            const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &newvtblst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_CsToNextRnd(cntid, newvtblst);
}

void TQXCsmCntRelay::dNtRec_CmC_VtbOpe(const QString &cntid, int opmark, bool issysauto, const QString &vtbnote,
                                       const QStringList &gmidlst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_VtbOpe(cntid, opmark, issysauto, vtbnote, gmidlst);
}

void TQXCsmCntRelay::dNtRec_CmC_VtbOpeErr(int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_VtbOpeErr(errcode);
}

void TQXCsmCntRelay::dNtRec_Cmc_MngPreDelOk(const QString &cntid, const QString &predelnote)
{
    if (m_Prior)
        m_Prior->dNtRec_Cmc_MngPreDelOk(cntid, predelnote);
}

void TQXCsmCntRelay::dNtRec_Cmc_MngPreDelErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_Cmc_MngPreDelErr(cntid, errcode);
}

void TQXCsmCntRelay::dNtRec_Cmc_MngDestroyOk(const QString &cntid)
{
    if (m_Prior)
        m_Prior->dNtRec_Cmc_MngDestroyOk(cntid);
}

void TQXCsmCntRelay::dNtRec_Cmc_MngDestroyErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRec_Cmc_MngDestroyErr(cntid, errcode);
}

void TQXCsmCntRelay::dNtRec_Mng_RmDel(const QString &cntid, int retcode)
{
    if (m_Prior)
        m_Prior->dNtRec_Mng_RmDel(cntid, retcode);
}

void TQXCsmCntRelay::dNtRec_CmC_MngURgs(const QString &cntid, int rgsset, const QStringList &unidlst,
                                        const QStringList &usnklst)
{
    if (m_Prior)
        m_Prior->dNtRec_CmC_MngURgs(cntid, rgsset, unidlst, usnklst);
}

void TQXCsmCntRelay::dNtRed_Cmc_MngURgsOpe(const QString &cntid, int rgsset, int errcode, const QStringList &unklstok,
                                           const QStringList &unklstfa)
{
    if (m_Prior)
        m_Prior->dNtRed_Cmc_MngURgsOpe(cntid, rgsset, errcode, unklstok, unklstfa);
}

void TQXCsmCntRelay::dNtRed_Cmc_MngVdCnt(const QString &cntid, int opemark, const std::vector<int> &gpidlst)
{
    if (m_Prior)
        m_Prior->dNtRed_Cmc_MngVdCnt(cntid, opemark, gpidlst);
}

void TQXCsmCntRelay::dNtRed_Cmc_MngVdCntErr(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dNtRed_Cmc_MngVdCntErr(cntid, errcode);
}

void TQXCsmCntRelay::dRec_Cmc_MngSpcGtmLst(const QString &cntid, const QString &gtmlst)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_MngSpcGtmLst(cntid, gtmlst);
}

void TQXCsmCntRelay::dRec_Cmc_MngSpcGtmLst_Err(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_MngSpcGtmLst_Err(cntid, errcode);
}

void TQXCsmCntRelay::dRec_Cmc_MngSpcPlgDws(const QString &cntid, int dwcts)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_MngSpcPlgDws(cntid, dwcts);
}

void TQXCsmCntRelay::dRec_Cmc_MngSpcPlgDws_Err(const QString &cntid, int errcode)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_MngSpcPlgDws_Err(cntid, errcode);
}

void TQXCsmCntRelay::dRec_Cmc_PlgRdyOrNotGm(const QString &cntid, bool isdordy, int retcode)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_PlgRdyOrNotGm(cntid, isdordy, retcode);
}

void TQXCsmCntRelay::dRec_Cmc_PlgActvGm(const QString &cntid, bool isdordy, int retcode)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_PlgActvGm(cntid, isdordy, retcode);
}

void TQXCsmCntRelay::dRec_Cmc_PlgUsStChg(const QString &cntid, const QString &usid, int ctwin, int ctlos, int ctstf,
                                         int ctlev, int usscr, int usseq, int nowstg, int hisstg, int ussts)
{
    if (m_Prior)
        m_Prior->dRec_Cmc_PlgUsStChg(cntid, usid, ctwin, ctlos, ctstf, ctlev, usscr, usseq, nowstg, hisstg, ussts);
}
