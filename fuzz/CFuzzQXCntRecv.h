#pragma once
// A receiver of every contest message that counts the calls of the contest-game and club contest
// receivers (the official ones let everything pass).
#include "../tests/protocol/CQXCntOfclNone.h"

namespace fuzz_support {
class TCountRecv : public TQXCntOfclNone
{
public:
    int calls = 0;
    void dRec_QXGm_GmReady(int, int, bool) override { ++calls; }
    void dRec_QXGm_GmGusFst(int, bool) override { ++calls; }
    void dRec_QXGm_GmStart(int, const QString &, const QString &, bool, int, int, int, int) override { ++calls; }
    void dRec_QXGm_GmRmNotSt(int, const QString &, const QString &, const QString &, const QString &, int, int,
                             const QString &, const QString &, int, int, int, bool, bool, const QStringList &) override
    {
        ++calls;
    }
    void dRec_UsRjtGm(int, const QString &) override { ++calls; }
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &) override { ++calls; }
    void dRec_JSPSCnt_CntGmDel(const QString &, const QString &, bool, const QStringList &) override { ++calls; }
    void dRec_CmC_AppCrt(const TKZQXContestInfo &) override { ++calls; }
    void dRec_CmC_AppCrt_Err(int, int) override { ++calls; }
    void dRec_CmC_ApClrIf(int, const TKZQXCsmCntClrInfo &) override { ++calls; }
    void dRec_CmC_ApClrIf_Err(int, int) override { ++calls; }
    void dRec_CmC_Ope(const QString &, int, int, int, bool, const QString &) override { ++calls; }
    void dRec_CmC_OpeError(const QString &, int, int) override { ++calls; }
    void dRec_CmC_RgsUsUpd(const QString &, int, const QStringList &) override { ++calls; }
    void dRec_CmC_RgsUsUpdErr(int) override { ++calls; }
    void dRec_CmC_AppRgs(const QString &, const QString &, const QString &, int) override { ++calls; }
    void dRec_CmC_AppRgsErr(const QString &, int) override { ++calls; }
    void dRec_CmC_AddIvt(const QString &, int, const QString &, const QString &, const QString &,
                         const QString &) override
    {
        ++calls;
    }
    void dRec_CmC_AddIvtErr(const QString &, int, int) override { ++calls; }
    void dRec_CmC_UpdIvt(const QString &, const QString &, int) override { ++calls; }
    void dRec_CmC_UpdIvtErr(int) override { ++calls; }
    void dRed_Cmc_MngVdCnt(const QString &, int, const std::vector<int> &) override { ++calls; }
    void dRed_Cmc_MngVdCntErr(const QString &, int) override { ++calls; }
    void dRec_CmC_CsVtbLstOk(const QString &, int, const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &,
                             const std::vector<std::unique_ptr<TDbListStrPkg>> &) override
    {
        ++calls;
    }
    void dRec_CmC_CsVtbLstErr(const QString &, int) override { ++calls; }
    void dRec_CmC_VtbOpe(const QString &, int, bool, const QString &, const QStringList &) override { ++calls; }
    void dRec_CmC_VtbOpeErr(int) override { ++calls; }
    void dRec_CmC_StgIfUpd(const QString &, const QString &) override { ++calls; }
    void dRec_CmC_StgIfUpd_Err(int) override { ++calls; }
    void dRec_CmC_GmTmUpd(const QString &, int, int, int, int) override { ++calls; }
    void dRec_CmC_GmTmUpd_Err(int) override { ++calls; }
    void dRec_CmC_GdbNmOverOk(const QString &, const QString &, const QString &, int) override { ++calls; }
    void dRec_CmC_GdbNmOverErr(const QString &, int) override { ++calls; }
    void dRec_Cmc_MngPreDelOk(const QString &, const QString &) override { ++calls; }
    void dRec_Cmc_MngPreDelErr(const QString &, int) override { ++calls; }
    void dRec_Cmc_MngDestroyOk(const QString &) override { ++calls; }
    void dRec_Cmc_MngDestroyErr(const QString &, int) override { ++calls; }
    void dRec_CmC_CsToNextRnd(const QString &, const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &) override
    {
        ++calls;
    }
    void dRec_Cmc_MngURgsOpe(const QString &, int, int, const QStringList &, const QStringList &) override { ++calls; }
    void dRec_Cmc_MngURgs(const QString &, int, const QStringList &, const QStringList &) override { ++calls; }
    void dRec_CmC_RgsUsMove(const QString &, int, int, const QStringList &) override { ++calls; }
    void dRec_CmC_RgsUsMoveErr(int) override { ++calls; }
    void dRec_Cmc_PlgRdyOrNotGm(const QString &, bool, int) override { ++calls; }
    void dRec_Cmc_PlgActvGm(const QString &, bool, int) override { ++calls; }
    void dRec_Cmc_PlgUsStChg(const QString &, const QString &, int, int, int, int, int, int, int, int, int) override
    {
        ++calls;
    }
    void dRec_Cmc_MngSpcGtmLst(const QString &, const QString &) override { ++calls; }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &, int) override { ++calls; }
    void dRec_Cmc_MngSpcPlgDws(const QString &, int) override { ++calls; }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &, int) override { ++calls; }
    void dRec_Cmc_MngRmDel(const QString &, int) override { ++calls; }
};
} // namespace fuzz_support
