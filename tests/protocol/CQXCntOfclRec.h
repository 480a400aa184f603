#pragma once

#include "CTENROSEROBJ.h"
#include "IQXCntGnrlRecv.h"

#include "CKZQXCntGmMng.h"
#include "CKZQXCntGroupPtPInfo.h"
#include "CKZQXCntSelfInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

#include <QStringList>

// Body text for wire values: numbers, "text", T/F, N, [a,b]. Throws on a malformed text.
std::unique_ptr<TTENRONETSERObject> qx_Body(const QString &text);

// Records every official contest receiver a test watches as "name a|b|c".
class TQXCntOfclRec : public IQXCntGnrlRecv
{
public:
    QStringList log;

    template <class... A> void put(const char *name, const A &...a)
    {
        QStringList parts;
        (parts << ... << txt(a));
        log << QString::fromLatin1(name) + QLatin1Char(' ') + parts.join(QLatin1Char('|'));
    }
    static QString txt(const QString &s) { return s; }
    static QString txt(int32_t v) { return QString::number(v); }
    static QString txt(bool v) { return v ? QStringLiteral("T") : QStringLiteral("F"); }
    static QString txt(const QStringList &l) { return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}'); }
    static QString txt(const TKZQXContestInfo &c) { return c.qxcnt_seqid + QLatin1Char('^') + c.qxcnt_prntseqid; }
    static QString txt(const TKZQXGameInfo &g) { return g.qxgm_seqid; }
    static QString txt(const TQxCtRgsStsInfo &r) { return QString::number(r.rgs_id); }
    static QString txt(const TQxGrpCtRgsInfo &r)
    {
        QStringList ids;
        for (int32_t g : r.rgs_grplist)
            ids << QString::number(g);
        return QStringLiteral("%1/%2/%3").arg(r.chs_type).arg(r.cnt_level).arg(ids.join(QLatin1Char(';')));
    }
    static QString txt(const TKZGrpBchCntClrInfo &b) { return QStringLiteral("%1@%2").arg(b.bch_id).arg(b.group_id); }
    static QString txt(const TKZGrpCntHisInfo &h) { return QString::number(h.Group_ID); }
    static QString txt(const TKZQXCsmCntUserInfo &u) { return u.csmctuser_id; }
    static QString txt(const TKZQXCntUserJSClrPtInfo &u) { return u.cuser_id; }
    static QString txt(const TKZQXCntUsVsTableInfo &) { return QStringLiteral("vt"); }
    static QString txt(const TKZQXCntGrpVsTableInfo &) { return QStringLiteral("gvt"); }
    static QString txt(const TKZQXCntGroupPtInfo &) { return QStringLiteral("gp"); }
    static QString txt(const TKZQXCntUntJSGrpInfo &) { return QStringLiteral("unt"); }
    static QString txt(const TKZQXCntData_PSScrCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_GRPScrCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_PSJSCnt &d) { return d.cntinfo->qxcnt_seqid; }
    static QString txt(const TKZQXCntData_GrpJSCnt &d) { return d.cntinfo->qxcnt_seqid; }
    template <class T> static QString txt(const std::vector<std::unique_ptr<T>> &l)
    {
        QStringList parts;
        for (const auto &r : l)
            parts << txt(*r);
        return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    void dRec_IniScoreUs(const QString &a, int32_t b, int32_t c, int32_t d) override { put("IniScoreUs", a, b, c, d); }
    void dRec_IniScoreUs_Error(int32_t e) override { put("IniScoreUs_Error", e); }
    void dRec_ScrCnt_Active(bool a) override { put("ScrCnt_Active", a); }
    void rec_RgsStcInfo(const TList<TQxCtRgsStsInfo> &l) override { put("RgsStcInfo_List", l); }
    void rec_RgsStcInfo(const TQxCtRgsStsInfo &r) override { put("RgsStcInfo_One", r); }
    void dRec_ScrCnt_AppPtp(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                            const QString &f, bool g, int32_t h, int32_t i, int32_t j, int32_t k, int32_t l) override
    {
        put("ScrCnt_AppPtp", a, b, c, d, e, f, g, h, i, j, k, l);
    }
    void dRec_ScrCnt_AppPtpError(int32_t a, int32_t e) override { put("ScrCnt_AppPtpError", a, e); }
    void dRec_ScrCnt_Cancel(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                            const QString &f) override
    {
        put("ScrCnt_Cancel", a, b, c, d, e, f);
    }
    void dRec_ScrCnt_NewPsCnt(const QString &a, int32_t b, const TList<TKZQXGameInfo> &l1,
                              const TList<TKZQXGameInfo> &l2, const TList<TKZQXGameInfo> &l3) override
    {
        put("ScrCnt_NewPsCnt", a, b, l1, l2, l3);
    }
    void dRec_ScrCnt_StgOver(const QString &a, int32_t b, bool c, bool d, int32_t e, int32_t f, const QString &g,
                             const QString &h, const QString &i, const QString &j, int32_t k) override
    {
        put("ScrCnt_StgOver", a, b, c, d, e, f, g, h, i, j, k);
    }
    void dRec_CntNm_CngGmStsChange(const QString &a, const QString &b, int32_t c, int32_t d, const QString &e) override
    {
        put("CngGmStsChange", a, b, c, d, e);
    }
    void dRec_PsScrCnt_Over(const QString &a) override { put("PsScrCnt_Over", a); }
    void dRec_PsScrCnt_SelfCtScrChg(int32_t a, int32_t b) override { put("SelfCtScrChg", a, b); }
    void dRec_QXCnt_AllNowIfUsLogin(const TList<TKZQXCntData_PSScrCnt> &a, const TList<TKZQXCntData_GRPScrCnt> &b,
                                    const TList<TKZQXCntData_PSJSCnt> &c, const TList<TKZQXCntData_GrpJSCnt> &d,
                                    const TList<TKZQXGameInfo> &e, const TList<TKZQXGameInfo> &f,
                                    const TList<TKZQXCntUserJSClrPtInfo> &g, const TList<TKZQXContestInfo> &h,
                                    const TList<TKZQXGameInfo> &i) override
    {
        put("AllNowIfUsLogin", a, b, c, d, e, f, g, h, i);
    }
    void dRec_JSPSCnt_InfoLst(const TKZQXContestInfo &c, const TList<TKZQXContestInfo> &l) override
    {
        put("JSPSCnt_InfoLst", c, l);
    }
    void dRec_JSPSCnt_Del(const QString &a, const QString &b, bool c, bool d) override
    {
        put("JSPSCnt_Del", a, b, c, d);
    }
    void dRec_JSPSCnt_VtIfLst(const QString &a, const QString &b, const TList<TKZQXCntUsVsTableInfo> &l) override
    {
        put("JSPSCnt_VtIfLst", a, b, l);
    }
    void dRec_JSPSCnt_VtIfOpe(const QString &a, const QString &b, int32_t c, const QString &d,
                              const QStringList &e) override
    {
        put("JSPSCnt_VtIfOpe", a, b, c, d, e);
    }
    void dRec_JSCnt_UpdUsPtpInfo(const QString &a, const QString &b, const TKZQXCntUserJSClrPtInfo &c) override
    {
        put("JSCnt_UpdUsPtpInfo", a, b, c);
    }
    void dRec_JSPSCnt_AppPtError(const QString &a, int32_t e) override { put("JSPSCnt_AppPtError", a, e); }
    void dRec_JSPSCnt_RdyGm(const QString &a) override { put("JSPSCnt_RdyGm", a); }
    void dRec_JSPSCnt_RdyGmError(const QString &a, int32_t e) override { put("JSPSCnt_RdyGmError", a, e); }
    void dRec_JSPSCnt_CnclRdyGm(const QString &a) override { put("JSPSCnt_CnclRdyGm", a); }
    void dRec_JSPSCnt_CnclRdyGmError(const QString &a, int32_t e) override { put("JSPSCnt_CnclRdyGmError", a, e); }
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &l) override { put("JSPSCnt_NewCntGame", l); }
    void dRec_JSPSCnt_CntGmDel(const QString &a, const QString &b, bool c, const QStringList &d) override
    {
        put("JSPSCnt_CntGmDel", a, b, c, d);
    }
    void dRec_CntUsListInfo(const QString &a, const TList<TKZQXCsmCntUserInfo> &l) override
    {
        put("CntUsListInfo", a, l);
    }
    void dRec_QXCntPSJSUpdAt(const TKZQXContestInfo &c) override { put("QXCntPSJSUpdAt", c); }
    void dRec_JSCnt_PSLastGmOverChpIf(const QString &a, const TKZQXCsmCntUserInfo &u1,
                                      const TKZQXCsmCntUserInfo &u2) override
    {
        put("PSLastGmOverChpIf", a, u1, u2);
    }
    void dRec_JSGrpCnt_InfoLst(const TKZQXContestInfo &c, const TList<TKZQXContestInfo> &l) override
    {
        put("JSGrpCnt_InfoLst", c, l);
    }
    void dRec_JSGRPCnt_StgMngError(int32_t e) override { put("JSGRPCnt_StgMngError", e); }
    void dRec_GrpCnt_JSCtInfo(const TList<TKZGrpBchCntClrInfo> &l) override { put("GrpCnt_JSCtInfo", l); }
    void dRec_GrpCnt_HisInfo(const TKZGrpCntHisInfo &h) override { put("GrpCnt_HisInfo", h); }
    void dRec_GrpCnt_AppUsVtp(const QString &a, const QString &b, int32_t c, int32_t d, const QStringList &e) override
    {
        put("GrpCnt_AppUsVtp", a, b, c, d, e);
    }
    void dRec_GrpCnt_AppScrCt(int32_t a, int32_t b, const QString &c, const QString &d, const QStringList &e,
                              int32_t f) override
    {
        put("GrpCnt_AppScrCt", a, b, c, d, e, f);
    }
    void dRec_GrpCnt_AppScrCtError(int32_t e) override { put("GrpCnt_AppScrCtError", e); }
    void dRec_GrpScrCnt_CtSfWin(const QString &a, int32_t b, int32_t c, int32_t d, const QString &e, const QString &f,
                                int32_t g) override
    {
        put("GrpScrCnt_CtSfWin", a, b, c, d, e, f, g);
    }
    void dRec_GrpScrCnt_DelCt(const QString &a) override { put("GrpScrCnt_DelCt", a); }
    void dRec_GrpScrRgsList(const TList<TQxGrpCtRgsInfo> &l) override { put("GrpScrRgsList", l); }
    void dRec_DBScrCnt_AppPtp(int32_t a, int32_t b, const QString &c, const QString &d, const QString &e,
                              const QString &f, bool g, int32_t h, int32_t i) override
    {
        put("DBScrCnt_AppPtp", a, b, c, d, e, f, g, h, i);
    }
    void dRec_DBScrCnt_AppPtp(int32_t a) override { put("DBScrCnt_AppPtp_Short", a); }
    void dRec_DBScrCnt_AppPtpError(int32_t a, int32_t e) override { put("DBScrCnt_AppPtpError", a, e); }
    void dRec_DBScrCnt_Cancel(int32_t a) override { put("DBScrCnt_Cancel_Short", a); }
    void dRec_DBScrCnt_CancelError(int32_t a, int32_t e) override { put("DBScrCnt_CancelError", a, e); }
    void dRec_NewDBScrCnt(const TKZQXContestInfo &c, const TKZQXGameInfo &g) override { put("NewDBScrCnt", c, g); }
    void dRec_SelfDBScrCntOver(const QString &a, const QString &b, int32_t c, int32_t d, const QString &e,
                               const QString &f, const QString &g, const QString &h) override
    {
        put("SelfDBScrCntOver", a, b, c, d, e, f, g, h);
    }
    void dRec_DBScrCnt_Over(const QString &a) override { put("DBScrCnt_Over", a); }
};
