#include "CTenroTrsBean.h"

#include "CGoRecordTrs.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"

#include "CKZHanvoSmcDgm.h"

// The Go requests: each sender lists its parameters as texts in the message class's order.

namespace {

void send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

QString n(int32_t v)
{
    return QString::number(v);
}

QString b(bool v)
{
    return TTENRONETUtils::crt_SERBooleanStrPmt(v);
}

} // namespace

// ---- broadcast rooms

void TTenroTrsBean::dts_GoAppCrtVRBocRoom(int32_t rmid, const QString &rmdesc, bool islock, const QString &pwd)
{
    send(2020, {n(rmid), rmdesc, b(islock), pwd});
}

void TTenroTrsBean::dts_GOAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx)
{
    send(2021, {n(rmid), n(nowsts), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    send(2022, {n(rmid), n(stcol), n(posx), n(posy)});
}

void TTenroTrsBean::dts_GOAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk)
{
    send(2023, {n(rmid), admk, n(posx), n(posy)});
}

void TTenroTrsBean::dts_GOAppBOCMngClrMark(int32_t rmid)
{
    send(2024, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppBOCMngBkOne(int32_t rmid, int32_t stidx)
{
    send(2025, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngBk5(int32_t rmid, int32_t stidx)
{
    send(2026, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngBkSt(int32_t rmid)
{
    send(2027, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppBOCMngGNOne(int32_t rmid, int32_t stidx)
{
    send(2028, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngGN5(int32_t rmid, int32_t stidx)
{
    send(2029, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngGNLst(int32_t rmid, int32_t stidx)
{
    send(2030, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngJump(int32_t rmid, int32_t stidx)
{
    send(2031, {n(rmid), n(stidx)});
}

void TTenroTrsBean::dts_GOAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    send(2032, {n(rmid), n(sminfo.sdgm_stdidx), sminfo.sdgm_usid, sminfo.sdgm_qpinfo, sminfo.sdgm_admkinfo,
                sminfo.sdgm_note});
}

void TTenroTrsBean::dts_GOAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid)
{
    send(2033, {n(vrrmid), n(rmid)});
}

void TTenroTrsBean::dts_GOAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid)
{
    send(2034, {n(vrrmid), n(rmid)});
}

void TTenroTrsBean::dts_GOBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid)
{
    send(2035, {n(vrrmid), n(rmid)});
}

void TTenroTrsBean::dts_GOTsBocNmUserAppExtRm(int32_t bocrmid, int32_t rmid)
{
    send(2036, {n(bocrmid), n(rmid)});
}

// ---- virtual game rooms

void TTenroTrsBean::dts_GOAppCrtVRGmRm(const QString &rmdsc, bool isonlygs)
{
    send(2001, {rmdsc, b(isonlygs)});
}

void TTenroTrsBean::dts_GOAppUPVRGmInfo(int32_t rmid, const QString &bkname, const QString &bkfcid,
                                        const QString &bklevel, const QString &wtname, const QString &wtfcid,
                                        const QString &wtlevel, const QString &gmname, int32_t lmtm, int32_t lmsec,
                                        int32_t secct, const QString &bkyet, const QString &gmotherinfo)
{
    send(2002, {n(rmid), bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname, n(lmtm), n(lmsec), n(secct), bkyet,
                gmotherinfo});
}

void TTenroTrsBean::dts_GOAppVRGmStart(int32_t rmid)
{
    send(2003, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmGoSt(int32_t rmid, int32_t stcol, int32_t px, int32_t py, int32_t bktm, int32_t bksct,
                                      int32_t wttm, int32_t wtsct)
{
    send(2004, {n(rmid), n(stcol), n(px), n(py), n(bktm), n(bksct), n(wttm), n(wtsct)});
}

void TTenroTrsBean::dts_GOAppVRGmRegOne(int32_t rmid)
{
    send(2005, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmPst(int32_t rmid)
{
    send(2006, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &midinfo)
{
    send(2007, {n(rmid), n(stidx), midinfo});
}

void TTenroTrsBean::dts_GOAppVRGmOver(int32_t rmid, const QString &overinfo, const QString &otherinfo, int32_t rstmark)
{
    send(2008, {n(rmid), overinfo, otherinfo, n(rstmark)});
}

void TTenroTrsBean::dts_GOAppVRGmSvQP(int32_t rmid)
{
    send(2009, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmExtRmMtRm(int32_t rmid)
{
    send(2010, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmExtRmDelRm(int32_t rmid)
{
    send(2011, {n(rmid)});
}

void TTenroTrsBean::dts_GOAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid)
{
    send(2012, {n(rmid), usid});
}

// ---- server records

namespace trsbean_send {

// Runs one send of a Go record request; true when its class wrote a frame.
template <class F> bool go_RecSent(F sendit)
{
    const int before = go_RecordFramesSent();
    sendit();
    return go_RecordFramesSent() != before;
}

// A general record request (1702, 1704) always writes once its class and the connection are
// there, as the handler gives it the full list.
bool gnrl_RecSent(int trsid)
{
    return TTENRONETTransActionRoot::get_SendTrsBean(trsid) && TTENRONETUtils::get_MainSocket();
}

} // namespace trsbean_send

bool TTenroTrsBean::dts_GOSclAppQPLIST(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    send(1702, {n(srchkey), srchdata, n(rmid), n(pgidx)});
    return trsbean_send::gnrl_RecSent(1702);
}

bool TTenroTrsBean::dts_GOAppVRGmQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    return trsbean_send::go_RecSent([&] { send(2500, {n(srchkey), srchdata, n(rmid), n(pgidx)}); });
}

bool TTenroTrsBean::dts_GOAppBocQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx)
{
    return trsbean_send::go_RecSent([&] { send(2501, {n(srchkey), srchdata, n(rmid), n(pgidx)}); });
}

bool TTenroTrsBean::dts_GOSclAppQPINFO(int32_t rmid, const QString &qpnum)
{
    // Contest records of other rooms come from the general record messages.
    if (rmid < 0)
        return trsbean_send::go_RecSent([&] { send(2503, {n(rmid), qpnum}); });
    send(1704, {n(rmid), qpnum});
    return trsbean_send::gnrl_RecSent(1704);
}

bool TTenroTrsBean::dts_GOAppVRGmQPInfo(int32_t rmid, const QString &qpnum)
{
    return trsbean_send::go_RecSent([&] { send(rmid < 0 ? 2504 : 2502, {n(rmid), qpnum}); });
}

bool TTenroTrsBean::dts_GOAppBocQPInfo(int32_t rmid, const QString &qpnum)
{
    // Broadcast records are asked only by the record replay room.
    if (rmid >= 0)
        return false;
    return trsbean_send::go_RecSent([&] { send(2505, {n(rmid), qpnum}); });
}

// ---- contest games

void TTenroTrsBean::dts_GoQXGm_AppGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t stcol, int32_t posx,
                                          int32_t posy)
{
    send(3720, {n(rmid), n(bstime), n(secct), n(stcol), n(posx), n(posy)});
}

void TTenroTrsBean::dts_GoQXGm_AppCalcReq(int32_t rmid)
{
    send(3721, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppCalcRsp(int32_t rmid, bool isagree)
{
    send(3722, {n(rmid), b(isagree)});
}

void TTenroTrsBean::dts_GoQXGm_AppCalcDdStn(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    send(3723, {n(rmid), n(stcol), n(posx), n(posy)});
}

void TTenroTrsBean::dts_GoQXGm_AppCalcDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol)
{
    send(3724, {n(rmid), n(stcol), n(posx), n(posy)});
}

void TTenroTrsBean::dts_GoQXGm_AppCalOver(int32_t rmid)
{
    send(3725, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppResult(int32_t rmid, const QString &winner, const QString &score)
{
    send(3726, {n(rmid), winner, score});
}

void TTenroTrsBean::dts_GoQXGm_AppAgreeRst(int32_t rmid, const QString &winner, const QString &score)
{
    send(3727, {n(rmid), winner, score});
}

void TTenroTrsBean::dts_GoQXGm_AppGmCtn(int32_t rmid)
{
    send(3728, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppSurnd(int32_t rmid)
{
    send(3729, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppTmFlow(int32_t rmid)
{
    send(3730, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppStdOff(int32_t rmid)
{
    send(3731, {n(rmid)});
}

void TTenroTrsBean::dts_GoQXGm_AppRspStdOff(int32_t rmid, bool isagree)
{
    send(3732, {n(rmid), b(isagree)});
}
