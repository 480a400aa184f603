#include "CKZGnrlMainSnd.h"
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONETUtils.h"
#include "IGnrlRelays.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

namespace {

void send(int trsid, const QStringList &pmts)
{
    TTENRONETTransActionRoot::do_SendTrs(trsid, pmts);
}

QString num(int v)
{
    return QString::number(v);
}

QString flag(bool b)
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
    send(1411, {dsc, flag(islock), rmpwd});
}

void TKZGnrlMainSnd::dotrs_ReqUserInfo(const QString &usid, int opemark, bool isusid)
{
    send(1601, {num(isusid ? 1001 : 1004), usid, num(opemark)});
}

void TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(int usertype, const QString &usid)
{
    send(usertype == 2 ? 1802 : 1801, {usid});
}

void TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(int usertype, const QString &usid)
{
    send(usertype == 2 ? 1804 : 1803, {usid});
}

void TKZGnrlMainSnd::dotrs_ReqUserSetInfo()
{
    send(1810, {gnrl_OwnUserId()});
}

void TKZGnrlMainSnd::dotrs_ReqUpdateUserSetInfo(const USER_SETTING &u)
{
    send(1811, {flag(u.IS_RCGMINVAT), flag(u.IS_RCCCHSGMINVAT), flag(u.IS_RCICHSGMINVAT), flag(u.IS_RCGMINVAT_PD),
                flag(u.IS_RCGMINVAT_WZQ), flag(u.IS_NMAILADLG), flag(u.IS_ACGRPCT)});
}

void TKZGnrlMainSnd::dotrs_UserReqSendShortMsg(const QString &usid, const QString &shdmsg)
{
    send(1650, {usid, shdmsg});
}

void TKZGnrlMainSnd::dotrs_UserReqTickOffRm(int rmid, const QString &usid)
{
    send(1651, {num(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqForbidMsg(int rmid, const QString &usid)
{
    send(1652, {num(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqPermitMsg(int rmid, const QString &usid)
{
    send(1653, {num(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_UserReqTickOffRmByMng(int rmid, const QString &usid)
{
    const TTenroUserInfo *me = own_User();
    if (me && me->ustype_IsNormMng())
        send(2200, {num(rmid), usid});
}

void TKZGnrlMainSnd::dotrs_NTMngJdgGMLoss(int rmid, int resid)
{
    const TTenroUserInfo *me = own_User();
    if (me && me->ustype_CanMnyQXCntRm())
        send(2203, {num(rmid), num(resid)});
}

void TKZGnrlMainSnd::dotrs_USCallNTMNG(int rmid, int callrsint)
{
    send(2204, {num(rmid), gnrl_OwnUserId(), num(callrsint), QString()});
}

void TKZGnrlMainSnd::dts_SdSelfCanMsg()
{
    send(2206, {gnrl_OwnUserId()});
}

void TKZGnrlMainSnd::doNt_Snd_CgRecSoundTp(int rmid, bool isudptp)
{
    send(111, {num(rmid), flag(isudptp)});
}
