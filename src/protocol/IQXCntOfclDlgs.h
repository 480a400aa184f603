/*
 * Declares three callback interfaces through which contest answers reach open windows: the
 * managers' console, the participants' view and the club dialog. Many calls repeat the arguments
 * of a receiver in IQXCntRecvOfcl, so the general handler can hand a message on without repacking
 * it. Successes and refusals arrive through separate methods, a refusal as a bare error code. The
 * interfaces hold no state; a window keeps what it needs from a call itself.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// Forward declarations are enough because the interfaces pass these records by reference or behind
// unique_ptr. A source file that reads a record, or that creates or destroys a list of them, needs
// the full class definition.
class TKZQXCntUsVsTableInfo;
class TKZQXCntGrpVsTableInfo;
class TKZQXCntUserJSClrPtInfo;
class TQxGrpCtRgsInfo;
class TKZGrpBchCntClrInfo;
class TKZGrpCntHisInfo;

// The official contest console of the contest managers, as the general handler reaches it
// while the main window has it registered.
class IQXCntMngDlg
{
public:
    // The vector owns its records and can't be copied, and through a const reference its pointers
    // can't be moved out either. A window that needs a record after the call must copy the record
    // itself. The alias names the same type as IQXCntRecvOfcl::TList, so a received list passes
    // through unchanged.
    template <class T> using TList = std::vector<std::unique_ptr<T>>;

    virtual ~IQXCntMngDlg() = default;
    // Passes no data, so the console has to read the contests from elsewhere. A caller that has
    // just changed them must store the change first, or the console shows the old state.
    virtual void reLoad_QxJSCntInfo() = 0;
    virtual void ntRec_CrtNewPsJsCnt_Error(int32_t errcode) = 0;
    virtual void ntRec_CrtNewGrpJsCnt_Error(int32_t errcode) = 0;
    virtual void ntRec_JSPSCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void ntRec_JSGRPCnt_Del(const QString &rootseqid, const QString &subseqid, bool allsubdel, bool jsdel) = 0;
    virtual void ntRec_JSPSCnt_DelError(int32_t errcode) = 0;
    virtual void ntRec_JSGRPCnt_DelError(int32_t errcode) = 0;
    virtual void ntRec_JSPSCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void ntRec_JSGRPCnt_StgMng(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void ntRec_JSPSCnt_StgMngError(int32_t errcode) = 0;
    virtual void ntRec_JSGRPCnt_StgMngError(int32_t errcode) = 0;
    virtual void ntRec_JSPSCnt_GMActive(const QString &rootseqid, const QString &subseqid, int32_t opeid) = 0;
    virtual void ntRec_JSPSCnt_GMActiveError(int32_t errcode) = 0;
    // A single method takes this update, while deletion and the stage calls have separate JSPS and
    // JSGRP variants.
    virtual void dRec_UpdJsCntInfo_OK(const QString &ctrootseqid, const QString &ctsubseqid, const QString &allinfo,
                                      const QString &stginfo, const QString &subinfo) = 0;
    virtual void ntRec_UpdJsCntInfo_Error(int32_t errcode) = 0;
    virtual void ntRec_JSPSCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                       const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void ntRec_JSGRPCnt_VtIfLst(const QString &rootseqid, const QString &subseqid,
                                        const TList<TKZQXCntGrpVsTableInfo> &usvtlst) = 0;
    virtual void ntRec_JSPSCnt_VtIfLstError(int32_t errcode) = 0;
    virtual void ntRec_JSGRPCnt_VtIfLstError(int32_t errcode) = 0;
    virtual void ntRec_JSPSCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                       const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void ntRec_JSGRPCnt_VtIfOpe(const QString &rootseqid, const QString &subseqid, int32_t opmk,
                                        const QString &vtnote, const QStringList &vtidlst) = 0;
    virtual void ntRec_JSPSCnt_VtIfOpeError(int32_t errcode) = 0;
    virtual void ntRec_JSGRPCnt_VtIfOpeError(int32_t errcode) = 0;
    // IQXCntOpeDlg declares the same signature. The const list still gives access to modifiable
    // records, so if both windows are handed one list, a change made by the first is seen by the
    // second.
    virtual void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                             const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &rgslst) = 0;
};

// The participants' contest view, while registered.
class IQXCntOpeDlg
{
public:
    template <class T> using TList = std::vector<std::unique_ptr<T>>;

    virtual ~IQXCntOpeDlg() = default;
    virtual void ntRec_JsCtGrpVt_ClrUsVtInfo(const QString &cntid, const QString &gpvtbid,
                                             const TList<TKZQXCntUsVsTableInfo> &usvtlst) = 0;
    virtual void ntRec_ClrJSCntIfLst(const QString &usid, const QString &usnick,
                                     const TList<TKZQXCntUserJSClrPtInfo> &ciflst) = 0;
    virtual void ntRec_ClrJSCntIfLstError(int32_t errcode) = 0;
};

// The club contest dialog, while registered.
class IQXGrpCntDlg
{
public:
    template <class T> using TList = std::vector<std::unique_ptr<T>>;

    virtual ~IQXGrpCntDlg() = default;
    virtual void ntRec_AppJSPtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid) = 0;
    virtual void ntRec_AppUsVtp(const QString &rootid, const QString &cnid, int32_t grpid, int32_t bchid,
                                const QStringList &usidlst) = 0;
    // For this registration and its cancellation the dialog has just the refusals; the successes
    // are dRec_GrpCnt_AppScrCt and dRec_GrpCnt_CnlScrCt in IQXCntRecvOfcl.
    virtual void ntRec_AppScrPtpError(int32_t errcode) = 0;
    virtual void ntRec_CancelScrPtpError(int32_t errcode) = 0;
    virtual void ntRec_AppJSPtpError(int32_t errcode) = 0;
    virtual void ntRec_AppUsVtpError(int32_t errcode) = 0;
    virtual void ntRec_GrpHisInfo(const TKZGrpCntHisInfo &grphisinfo) = 0;
    virtual void ntRec_GrpNowScrLst(const TList<TKZGrpBchCntClrInfo> &grpnwlst) = 0;
};
