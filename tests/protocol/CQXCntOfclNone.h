#pragma once

#include "IQXCntGnrlRecv.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

// A receiver that lets every official contest message pass: the tests' recorders derive from it
// and override only what they watch (the program's handler has to take each one).
class TQXCntOfclNone : public IQXCntGnrlRecv
{
public:
    void dRec_IniScoreUs(const QString &, int32_t, int32_t, int32_t) override { }
    void dRec_IniScoreUs_Error(int32_t) override { }
    void dRec_ScrCnt_Active(bool) override { }
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &) override { }
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &) override { }
    void dRec_ScrCnt_AppPtp(int32_t, int32_t, const QString &, const QString &, const QString &, const QString &, bool,
                            int32_t, int32_t, int32_t, int32_t, int32_t) override
    {
    }
    void dRec_ScrCnt_AppPtpError(int32_t, int32_t) override { }
    void dRec_ScrCnt_Cancel(int32_t, int32_t, const QString &, const QString &, const QString &,
                            const QString &) override
    {
    }
    void dRec_ScrCnt_CancelError(int32_t, int32_t) override { }
    void dRec_ScrCnt_NewPsCnt(const QString &, int32_t, const TList<TKZQXGameInfo> &, const TList<TKZQXGameInfo> &,
                              const TList<TKZQXGameInfo> &) override
    {
    }
    void dRec_ScrCnt_StgOver(const QString &, int32_t, bool, bool, int32_t, int32_t, const QString &, const QString &,
                             const QString &, const QString &, int32_t) override
    {
    }
    void dRec_CntNm_CngGmStsChange(const QString &, const QString &, int32_t, int32_t, const QString &) override { }
    void dRec_PsScrCnt_Over(const QString &) override { }
    void dRec_PsScrCnt_SelfCtScrChg(int32_t, int32_t) override { }
    void dRec_QXCnt_AllNowIfUsLogin(const TList<TKZQXCntData_PSScrCnt> &, const TList<TKZQXCntData_GRPScrCnt> &,
                                    const TList<TKZQXCntData_PSJSCnt> &, const TList<TKZQXCntData_GrpJSCnt> &,
                                    const TList<TKZQXGameInfo> &, const TList<TKZQXGameInfo> &,
                                    const TList<TKZQXCntUserJSClrPtInfo> &, const TList<TKZQXContestInfo> &,
                                    const TList<TKZQXGameInfo> &) override
    {
    }
    void dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &, const TList<TKZQXContestInfo> &) override { }
    void dRec_JSPSCnt_CreateError(int32_t) override { }
    void dRec_JSPSCnt_Del(const QString &, const QString &, bool, bool) override { }
    void dRec_JSPSCnt_DelError(int32_t) override { }
    void dRec_JSPSCnt_StgMng(const QString &, const QString &, int32_t) override { }
    void dRec_JSPSCnt_StgMngError(int32_t) override { }
    void dRec_JSPSCnt_GMActive(const QString &, const QString &, int32_t) override { }
    void dRec_JSPSCnt_GMActiveError(int32_t) override { }
    void dRec_JSCnt_UpdInfo(const QString &, const QString &, const QString &, const QString &,
                            const QString &) override
    {
    }
    void dRec_JSCnt_UpdInfoError(int32_t) override { }
    void dRec_JSPSCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntUsVsTableInfo> &) override { }
    void dRec_JSPSCnt_VtIfLstError(int32_t) override { }
    void dRec_JSPSCnt_VtIfOpe(const QString &, const QString &, int32_t, const QString &, const QStringList &) override
    {
    }
    void dRec_JSPSCnt_VtIfOpeError(int32_t) override { }
    void dRec_JSCnt_UsPtpInfo(const QString &, const QString &, const TList<TKZQXCntUserJSClrPtInfo> &) override { }
    void dRec_JSCnt_UsPtpInfoError(int32_t) override { }
    void dRec_JSCnt_UpdUsPtpInfo(const QString &, const QString &, const TKZQXCntUserJSClrPtInfo &) override { }
    void dRec_JSPSCnt_AppPt(const QString &, const QString &) override { }
    void dRec_JSPSCnt_AppPtError(const QString &, int32_t) override { }
    void dRec_JSPSCnt_RdyGm(const QString &) override { }
    void dRec_JSPSCnt_RdyGmError(const QString &, int32_t) override { }
    void dRec_JSPSCnt_CnclRdyGm(const QString &) override { }
    void dRec_JSPSCnt_CnclRdyGmError(const QString &, int32_t) override { }
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &) override { }
    void dRec_JSPSCnt_CntGmDel(const QString &, const QString &, bool, const QStringList &) override { }
    void dRec_JSPSCnt_PtpSelfChange(const QString &, const QString &, int32_t, int32_t) override { }
    void dRec_CntUsListInfo(const QString &, const TList<TKZQXCsmCntUserInfo> &) override { }
    void dRec_CntJSPSRstListInfo(const QString &, const TList<TKZQXCsmCntUserInfo> &) override { }
    void dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &) override { }
    void dRec_JSCnt_PSLastGmOverChpIf(const QString &, const TKZQXCsmCntUserInfo &,
                                      const TKZQXCsmCntUserInfo &) override
    {
    }
    void dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &, const TList<TKZQXContestInfo> &) override { }
    void dRec_JSGrpCnt_CreateError(int32_t) override { }
    void dRec_JSGRPCnt_GRPVtRstIf(const QString &, const QString &, int32_t, int32_t, const QString &) override { }
    void dRec_JSGRPCnt_Del(const QString &, const QString &, bool, bool) override { }
    void dRec_JSGRPCnt_DelError(int32_t) override { }
    void dRec_JSGRPCnt_StgMng(const QString &, const QString &, int32_t) override { }
    void dRec_JSGRPCnt_StgMngError(int32_t) override { }
    void dRec_JSGRPCnt_VtIfLst(const QString &, const QString &, const TList<TKZQXCntGrpVsTableInfo> &) override { }
    void dRec_JSGRPCnt_VtIfLstError(int32_t) override { }
    void dRec_JsCtGrpVt_ClrUsVtInfo(const QString &, const QString &, const TList<TKZQXCntUsVsTableInfo> &) override { }
    void dRec_JSGRPCnt_VtIfOpe(const QString &, const QString &, int32_t, const QString &, const QStringList &) override
    {
    }
    void dRec_JSGRPCnt_VtIfOpeError(int32_t) override { }
    void dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &) override { }
    void dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &) override { }
    void dRec_GrpCnt_AppJSPtp(const QString &, const QString &, int32_t, int32_t) override { }
    void dRec_GrpCnt_AppJSPtpError(int32_t) override { }
    void dRec_GrpCnt_AppUsVtp(const QString &, const QString &, int32_t, int32_t, const QStringList &) override { }
    void dRec_GrpCnt_AppUsVtpError(int32_t) override { }
    void dRec_GrpCnt_AppScrCt(int32_t, int32_t, const QString &, const QString &, const QStringList &, int32_t) override
    {
    }
    void dRec_GrpCnt_AppScrCtError(int32_t) override { }
    void dRec_GrpCnt_CnlScrCt(int32_t, int32_t, const QString &, const QString &) override { }
    void dRec_GrpCnt_CnlScrCtError(int32_t) override { }
    void dRec_GrpScrCnt_NewCt(const QString &, int32_t, bool, const TList<TKZQXCntGroupPtInfo> &,
                              const TList<TKZQXCntGroupPtInfo> &) override
    {
    }
    void dRec_GrpScrCnt_CtSfWin(const QString &, int32_t, int32_t, int32_t, const QString &, const QString &,
                                int32_t) override
    {
    }
    void dRec_GrpScrCnt_DelCt(const QString &) override { }
    void dRec_JSGRPCnt_VtIfChg(const QString &, const QString &, const QString &, int32_t, const QString &) override { }
    void dRec_CntJSGRPRstListInfo(const QString &, const TList<TKZQXCntUntJSGrpInfo> &) override { }
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &) override { }
    void dRec_DBScrCnt_AppPtp(int32_t, int32_t, const QString &, const QString &, const QString &, const QString &,
                              bool, int32_t, int32_t) override
    {
    }
    void dRec_DBScrCnt_AppPtp(int32_t) override { }
    void dRec_DBScrCnt_AppPtpError(int32_t, int32_t) override { }
    void dRec_DBScrCnt_Cancel(int32_t, int32_t, const QString &, const QString &, const QString &,
                              const QString &) override
    {
    }
    void dRec_DBScrCnt_Cancel(int32_t) override { }
    void dRec_DBScrCnt_CancelError(int32_t, int32_t) override { }
    void dRec_NewDBScrCnt(const TKZQXContestInfo &, const TKZQXGameInfo &) override { }
    void dRec_SelfDBScrCntOver(const QString &, const QString &, int32_t, int32_t, const QString &, const QString &,
                               const QString &, const QString &) override
    {
    }
    void dRec_DBScrCnt_Over(const QString &) override { }
};
