/*
 * Turns an operation name and a list of text arguments into the matching typed call on the shared
 * gnrlTrsBean object. The name picks one branch of the chain, and the arguments are read by
 * position and converted to numbers or flags there. The order of the list must therefore match the
 * parameters of the named call, and a name that no branch knows sends nothing.
 */
#include "IQXCntConsoleHost.h"

#include "CKZGnrlTrsBean.h"

namespace CKZQXCntConsoleSend {

namespace {
bool flag(const QString &s)
{
    // Exactly "1" counts as true; "true", "01" and a missing argument all give false.
    return s == QLatin1String("1");
}
} // namespace

void send(const QString &op, const QStringList &a)
{
    TKZGnrlTrsBean *b = gnrlTrsBean();
    // With no bean to send through, the request is dropped and the caller gets no sign of it.
    if (!b)
        return;
    // An index past the end gives an empty string, so a short list reads as "", 0 or false instead
    // of failing. The two VtIfOpe branches take all arguments from index 4 on as one list, which
    // is empty when there are four or fewer.
    auto at = [&a](int i) { return i < a.size() ? a.at(i) : QString(); };
    if (op == QLatin1String("dSnd_JSPSCnt_Create"))
        b->dSnd_JSPSCnt_Create(at(0).toInt(), at(1));
    else if (op == QLatin1String("dSnd_JSGrpCnt_Create"))
        b->dSnd_JSGrpCnt_Create(at(0).toInt(), at(1));
    else if (op == QLatin1String("dSnd_JSCnt_UpdInfo"))
        b->dSnd_JSCnt_UpdInfo(at(0), at(1), at(2), at(3), at(4));
    else if (op == QLatin1String("dSnd_JSPSCnt_Del"))
        b->dSnd_JSPSCnt_Del(at(0), at(1), flag(at(2)), flag(at(3)));
    else if (op == QLatin1String("dSnd_JSGRPCnt_Del"))
        b->dSnd_JSGRPCnt_Del(at(0), at(1), flag(at(2)), flag(at(3)));
    else if (op == QLatin1String("dSnd_JSPSCnt_GMActive"))
        b->dSnd_JSPSCnt_GMActive(at(0), at(1), at(2).toInt());
    else if (op == QLatin1String("dSnd_JSPSCnt_StgMng"))
        b->dSnd_JSPSCnt_StgMng(at(0), at(1), at(2).toInt());
    else if (op == QLatin1String("dSnd_JSGRPCnt_StgMng"))
        b->dSnd_JSGRPCnt_StgMng(at(0), at(1), at(2).toInt());
    else if (op == QLatin1String("dSnd_JSPSCnt_VtIfLst"))
        b->dSnd_JSPSCnt_VtIfLst(at(0), at(1));
    else if (op == QLatin1String("dSnd_JSGRPCnt_VtIfLst"))
        b->dSnd_JSGRPCnt_VtIfLst(at(0), at(1));
    else if (op == QLatin1String("dSnd_JSPSCnt_VtIfOpe"))
        b->dSnd_JSPSCnt_VtIfOpe(at(0), at(1), at(2).toInt(), at(3), a.mid(4));
    else if (op == QLatin1String("dSnd_JSGRPCnt_VtIfOpe"))
        b->dSnd_JSGRPCnt_VtIfOpe(at(0), at(1), at(2).toInt(), at(3), a.mid(4));
    else if (op == QLatin1String("dSnd_JsCtGrpVt_ClrUsVtInfo"))
        b->dSnd_JsCtGrpVt_ClrUsVtInfo(at(0), at(1));
    else if (op == QLatin1String("dSnd_CntUsListInfo"))
        b->dSnd_CntUsListInfo(at(0));
    else if (op == QLatin1String("dSnd_CntJSPSRstListInfo"))
        b->dSnd_CntJSPSRstListInfo(at(0));
    else if (op == QLatin1String("dSnd_ScrCnt_Active"))
        b->dSnd_ScrCnt_Active(at(0).toInt());
    else if (op == QLatin1String("dSnd_GrpScrRgsList"))
        b->dSnd_GrpScrRgsList(at(0).toInt());
    else if (op == QLatin1String("dSnd_JSCnt_UsPtpInfo"))
        b->dSnd_JSCnt_UsPtpInfo(flag(at(0)), at(1));
    else if (op == QLatin1String("dSnd_JSCnt_UpdUsPtpInfo"))
        b->dSnd_JSCnt_UpdUsPtpInfo(flag(at(0)), at(1), at(2));
}

} // namespace CKZQXCntConsoleSend
