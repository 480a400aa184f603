#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "IGnrlRelays.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

namespace {

void sendTrs(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

QString numPmt(int v)
{
    return QString::number(v);
}

QString flagPmt(bool b)
{
    return TTENRONETUtils::crt_SERBooleanStrPmt(b);
}

const TTenroUserInfo *own_User()
{
    return tenroCtx().USER_INFO;
}

} // namespace

void TKZGnrlMainSnd::dotrs_AppCrtGameRoom(const QString &dsc, bool islock, const QString &rmpwd)
{
    sendTrs(1411, {dsc, flagPmt(islock), rmpwd});
}

void TKZGnrlMainSnd::dotrs_ReqUserInfo(const QString &usid, int opemark, bool isusid)
{
    sendTrs(1601, {numPmt(isusid ? 1001 : 1004), usid, numPmt(opemark)});
}

void TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(int usertype, const QString &usid)
{
    sendTrs(usertype == 2 ? 1802 : 1801, {usid});
}

void TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(int usertype, const QString &usid)
{
    sendTrs(usertype == 2 ? 1804 : 1803, {usid});
}

void TKZGnrlMainSnd::dotrs_ReqUserSetInfo()
{
    sendTrs(1810, {gnrl_OwnUserId()});
}

void TKZGnrlMainSnd::dotrs_ReqUpdateUserSetInfo(const USER_SETTING &u)
{
    sendTrs(1811,
            {flagPmt(u.IS_RCGMINVAT), flagPmt(u.IS_RCCCHSGMINVAT), flagPmt(u.IS_RCICHSGMINVAT),
             flagPmt(u.IS_RCGMINVAT_PD), flagPmt(u.IS_RCGMINVAT_WZQ), flagPmt(u.IS_NMAILADLG), flagPmt(u.IS_ACGRPCT)});
}

void TKZGnrlMainSnd::dotrs_UserReqSendShortMsg(const QString &usid, const QString &shdmsg)
{
    sendTrs(1650, {usid, shdmsg});
}

void TKZGnrlMainSnd::dotrs_UserReqTickOffRm(int rmid, const QString &usid)
{
    sendTrs(1651, {numPmt(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqForbidMsg(int rmid, const QString &usid)
{
    sendTrs(1652, {numPmt(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqPermitMsg(int rmid, const QString &usid)
{
    sendTrs(1653, {numPmt(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqTickOffRmByMng(int rmid, const QString &usid)
{
    const TTenroUserInfo *me = own_User();
    if (me && me->ustype_IsNormMng())
        sendTrs(2200, {numPmt(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_NTMngJdgGMLoss(int rmid, int resid)
{
    const TTenroUserInfo *me = own_User();
    if (me && me->ustype_CanMnyQXCntRm())
        sendTrs(2203, {numPmt(rmid), numPmt(resid)});
}

void TKZGnrlMainSnd::dts_QXCTGM_JdgResult(int rmid, int result)
{
    sendTrs(3700, {numPmt(rmid), numPmt(result)});
}

void TKZGnrlMainSnd::dotrs_USCallNTMNG(int rmid, int callrsint)
{
    sendTrs(2204, {numPmt(rmid), gnrl_OwnUserId(), numPmt(callrsint), QString()});
}

void TKZGnrlMainSnd::dts_SdSelfCanMsg()
{
    sendTrs(2206, {gnrl_OwnUserId()});
}

void TKZGnrlMainSnd::doNt_Snd_CgRecSoundTp(int rmid, bool isudptp)
{
    sendTrs(111, {numPmt(rmid), flagPmt(isudptp)});
}
