#pragma once

#include "CQXCntOfclNone.h"

#include "CDbListStrPkg.h"
#include "CKZQXContestInfo.h"
#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"
#include "CKZQXGameInfo.h"

#include <QStringList>

// Text of a received value, as the recording receivers write it.
namespace qxcntcsm_rec {

inline QString txt(int v)
{
    return QString::number(v);
}
inline QString txt(bool b)
{
    return b ? QStringLiteral("T") : QStringLiteral("F");
}
inline QString txt(const QString &s)
{
    return s;
}
inline QString txt(const QStringList &l)
{
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}
inline QString txt(const std::vector<int> &v)
{
    QStringList l;
    for (int i : v)
        l << QString::number(i);
    return txt(l);
}
inline QString txt(const TKZQXContestInfo &c)
{
    return QStringLiteral("cnt:") + c.qxcnt_seqid;
}
inline QString txt(const TKZQXCsmCntClrInfo &c)
{
    return QStringLiteral("clr:") + c.qxcsmct_seqid;
}
inline QString txt(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &v)
{
    QStringList l;
    for (const auto &p : v)
        l << p->usvt_gmid;
    return QStringLiteral("vtb") + txt(l);
}
inline QString txt(const std::vector<std::unique_ptr<TKZQXGameInfo>> &v)
{
    QStringList l;
    for (const auto &p : v)
        l << p->qxgm_seqid;
    return QStringLiteral("gms") + txt(l);
}
inline QString txt(const std::vector<std::unique_ptr<TDbListStrPkg>> &v)
{
    QStringList l;
    for (const auto &p : v)
        l << p->str_list.join(QLatin1Char('/'));
    return QStringLiteral("rows") + txt(l);
}

} // namespace qxcntcsm_rec

// A receiver of the contest messages that writes one line per call: the receiver's name and
// its values. It puts itself in place while it lives.
class TQXCntCsmRec : public TQXCntOfclNone
{
public:
    QStringList m_Log;

    TQXCntCsmRec() : m_Prev(set_QXCntRecv(this)) { }
    ~TQXCntCsmRec() override { set_QXCntRecv(m_Prev); }
    TQXCntCsmRec(const TQXCntCsmRec &) = delete;
    TQXCntCsmRec &operator=(const TQXCntCsmRec &) = delete;

    template <class... A> void put(const char *name, const A &...a)
    {
        using qxcntcsm_rec::txt;
        QStringList p{QString::fromLatin1(name)};
        ((p << txt(a)), ...);
        m_Log << p.join(QLatin1Char(' '));
    }

    void dRec_QXGm_GmReady(int a, int b, bool c) override { put("GmReady", a, b, c); }
    void dRec_QXGm_GmGusFst(int a, bool b) override { put("GmGusFst", a, b); }
    void dRec_QXGm_GmStart(int a, const QString &b, const QString &c, bool d, int e, int f, int g, int h) override
    {
        put("GmStart", a, b, c, d, e, f, g, h);
    }
    void dRec_QXGm_GmRmNotSt(int a, const QString &b, const QString &c, const QString &d, const QString &e, int f,
                             int g, const QString &h, const QString &i, int j, int k, int l, bool m, bool n,
                             const QStringList &o) override
    {
        put("GmRmNotSt", a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    }
    void dRec_UsRjtGm(int a, const QString &b) override { put("UsRjtGm", a, b); }
    // The knockout receivers the club contest's game notices reuse.
    void dRec_JSPSCnt_NewCntGame(const TList<TKZQXGameInfo> &a) override { put("NewCntGame", a); }
    void dRec_JSPSCnt_CntGmDel(const QString &a, const QString &b, bool c, const QStringList &d) override
    {
        put("CntGmDel", a, b, c, d);
    }
    void dRec_CmC_AppCrt(const TKZQXContestInfo &a) override { put("AppCrt", a); }
    void dRec_CmC_AppCrt_Err(int a, int b) override { put("AppCrt_Err", a, b); }
    void dRec_CmC_ApClrIf(int a, const TKZQXCsmCntClrInfo &b) override { put("ApClrIf", a, b); }
    void dRec_CmC_ApClrIf_Err(int a, int b) override { put("ApClrIf_Err", a, b); }
    void dRec_CmC_Ope(const QString &a, int b, int c, int d, bool e, const QString &f) override
    {
        put("Ope", a, b, c, d, e, f);
    }
    void dRec_CmC_OpeError(const QString &a, int b, int c) override { put("OpeError", a, b, c); }
    void dRec_CmC_RgsUsUpd(const QString &a, int b, const QStringList &c) override { put("RgsUsUpd", a, b, c); }
    void dRec_CmC_RgsUsUpdErr(int a) override { put("RgsUsUpdErr", a); }
    void dRec_CmC_AppRgs(const QString &a, const QString &b, const QString &c, int d) override
    {
        put("AppRgs", a, b, c, d);
    }
    void dRec_CmC_AppRgsErr(const QString &a, int b) override { put("AppRgsErr", a, b); }
    void dRec_CmC_AddIvt(const QString &a, int b, const QString &c, const QString &d, const QString &e,
                         const QString &f) override
    {
        put("AddIvt", a, b, c, d, e, f);
    }
    void dRec_CmC_AddIvtErr(const QString &a, int b, int c) override { put("AddIvtErr", a, b, c); }
    void dRec_CmC_UpdIvt(const QString &a, const QString &b, int c) override { put("UpdIvt", a, b, c); }
    void dRec_CmC_UpdIvtErr(int a) override { put("UpdIvtErr", a); }
    void dRed_Cmc_MngVdCnt(const QString &a, int b, const std::vector<int> &c) override { put("MngVdCnt", a, b, c); }
    void dRed_Cmc_MngVdCntErr(const QString &a, int b) override { put("MngVdCntErr", a, b); }
    void dRec_CmC_CsVtbLstOk(const QString &a, int b, const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &c,
                             const std::vector<std::unique_ptr<TDbListStrPkg>> &d) override
    {
        put("CsVtbLstOk", a, b, c, d);
    }
    void dRec_CmC_CsVtbLstErr(const QString &a, int b) override { put("CsVtbLstErr", a, b); }
    void dRec_CmC_VtbOpe(const QString &a, int b, bool c, const QString &d, const QStringList &e) override
    {
        put("VtbOpe", a, b, c, d, e);
    }
    void dRec_CmC_VtbOpeErr(int a) override { put("VtbOpeErr", a); }
    void dRec_CmC_StgIfUpd(const QString &a, const QString &b) override { put("StgIfUpd", a, b); }
    void dRec_CmC_StgIfUpd_Err(int a) override { put("StgIfUpd_Err", a); }
    void dRec_CmC_GmTmUpd(const QString &a, int b, int c, int d, int e) override { put("GmTmUpd", a, b, c, d, e); }
    void dRec_CmC_GmTmUpd_Err(int a) override { put("GmTmUpd_Err", a); }
    void dRec_CmC_GdbNmOverOk(const QString &a, const QString &b, const QString &c, int d) override
    {
        put("GdbNmOverOk", a, b, c, d);
    }
    void dRec_CmC_GdbNmOverErr(const QString &a, int b) override { put("GdbNmOverErr", a, b); }
    void dRec_Cmc_MngPreDelOk(const QString &a, const QString &b) override { put("MngPreDelOk", a, b); }
    void dRec_Cmc_MngPreDelErr(const QString &a, int b) override { put("MngPreDelErr", a, b); }
    void dRec_Cmc_MngDestroyOk(const QString &a) override { put("MngDestroyOk", a); }
    void dRec_Cmc_MngDestroyErr(const QString &a, int b) override { put("MngDestroyErr", a, b); }
    void dRec_CmC_CsToNextRnd(const QString &a, const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &b) override
    {
        put("CsToNextRnd", a, b);
    }
    void dRec_Cmc_MngURgsOpe(const QString &a, int b, int c, const QStringList &d, const QStringList &e) override
    {
        put("MngURgsOpe", a, b, c, d, e);
    }
    void dRec_Cmc_MngURgs(const QString &a, int b, const QStringList &c, const QStringList &d) override
    {
        put("MngURgs", a, b, c, d);
    }
    void dRec_CmC_RgsUsMove(const QString &a, int b, int c, const QStringList &d) override
    {
        put("RgsUsMove", a, b, c, d);
    }
    void dRec_CmC_RgsUsMoveErr(int a) override { put("RgsUsMoveErr", a); }
    void dRec_Cmc_PlgRdyOrNotGm(const QString &a, bool b, int c) override { put("PlgRdyOrNotGm", a, b, c); }
    void dRec_Cmc_PlgActvGm(const QString &a, bool b, int c) override { put("PlgActvGm", a, b, c); }
    void dRec_Cmc_PlgUsStChg(const QString &a, const QString &b, int c, int d, int e, int f, int g, int h, int i, int j,
                             int k) override
    {
        put("PlgUsStChg", a, b, c, d, e, f, g, h, i, j, k);
    }
    void dRec_Cmc_MngSpcGtmLst(const QString &a, const QString &b) override { put("MngSpcGtmLst", a, b); }
    void dRec_Cmc_MngSpcGtmLst_Err(const QString &a, int b) override { put("MngSpcGtmLst_Err", a, b); }
    void dRec_Cmc_MngSpcPlgDws(const QString &a, int b) override { put("MngSpcPlgDws", a, b); }
    void dRec_Cmc_MngSpcPlgDws_Err(const QString &a, int b) override { put("MngSpcPlgDws_Err", a, b); }
    void dRec_Cmc_MngRmDel(const QString &a, int b) override { put("MngRmDel", a, b); }

private:
    IQXCntGnrlRecv *m_Prev;
};
