// Game relays: invitations, the rules arrangement, the start and the play-room messages.
#include "CQXMForm.h"

#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"

bool TQXMForm::dotrs_GMApply(int chstype, const QString &usid)
{
    if (chstype != 0 || usid.isEmpty())
        return false;
    TTENRONETTransActionRoot::do_SendTrs(1003, {usid});
    return true;
}

void TQXMForm::game_goStone(int32_t posx, int32_t posy, int32_t stcol, int32_t rmid)
{
    if (TTenroFrameInterface *f = get_RoomFrame(rmid))
        f->game_goStone(posx, posy, stcol);
}

void TQXMForm::game_goMark(int32_t posx, int32_t posy, int32_t rmid, QChar addmark)
{
    if (TTenroFrameInterface *f = get_RoomFrame(rmid))
        f->game_goMark(posx, posy, addmark);
}

void TQXMForm::dotrs_RecGMApply(const QString &)
{
}
void TQXMForm::dotrs_RecGMResponse(int32_t, const QString &, bool)
{
}
void TQXMForm::dts_RecUsCNotRspGmAppByRmOvFw(const QString &)
{
}
void TQXMForm::dts_RecRmOvFwByGmApp(const QString &, int32_t)
{
}
void TQXMForm::dotrs_ShowGmReqDlg(int32_t, const TTENROGameRuleInfo &)
{
}
void TQXMForm::dotrs_GMPlayOK(int32_t)
{
}
void TQXMForm::dotrs_GMPlayCancel(int32_t)
{
}
void TQXMForm::dotrs_GMBegin(int32_t, const QString &, bool)
{
}
void TQXMForm::dotrs_CrtGameRoom(int32_t, int32_t, const QString &, const QString &)
{
}
void TQXMForm::dRec_NmGmRwdInfo(int32_t, int32_t, int32_t, int32_t)
{
}
void TQXMForm::dotrs_PlayGoStone(const QString &, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)
{
}
void TQXMForm::dotrs_PlayPassOne(const QString &, int32_t, int32_t, int32_t)
{
}
void TQXMForm::dotrs_GMRegRequest(int32_t)
{
}
void TQXMForm::dotrs_GMRegResponse(int32_t, bool)
{
}
void TQXMForm::dotrs_GMStdOffRequest(int32_t)
{
}
void TQXMForm::dotrs_GMStdOffResponse(int32_t, bool)
{
}
void TQXMForm::dotrs_GMSurrend(int32_t)
{
}
void TQXMForm::dotrs_GMTimeFlow(int32_t)
{
}
void TQXMForm::dotrs_GMAPPCalcReq(int32_t)
{
}
void TQXMForm::dotrs_GMAPPCalcRsp(int32_t, bool)
{
}
void TQXMForm::dotrs_GMContinue(int32_t)
{
}
void TQXMForm::dotrs_GMCalcDeadStone(int32_t, int32_t, int32_t, int32_t)
{
}
void TQXMForm::dotrs_GMCalcDBAlive(int32_t, int32_t, int32_t, int32_t)
{
}
void TQXMForm::dotrs_GMCalOVERReq(int32_t)
{
}
void TQXMForm::dotrs_GMCalResultReq(int32_t, const QString &, const QString &)
{
}
void TQXMForm::dotrs_GMCalAgreeRst(int32_t)
{
}
void TQXMForm::dotrs_RspReGM(int32_t)
{
}
void TQXMForm::dotrs_RspReGM(int32_t, const QString &)
{
}
void TQXMForm::dotrs_RecRMReGMQuery(int32_t, int32_t)
{
}
void TQXMForm::dotrs_RecCHRspReGM(int32_t, bool)
{
}
void TQXMForm::dotrs_GoUsCmBackToGmSelf(int, int, int, int, int, const QString &, bool, const QString &, int,
                                        const TTENROGameRuleInfo &, const QList<TKZRtnStone> &, const QStringList &)
{
}
void TQXMForm::dotrs_GoUsCmBackToGmOther(int, int, int, int, int, const QString &, const QString &, const QString &)
{
}
void TQXMForm::dotrs_CrtGameRoom(int)
{
}
void TQXMForm::dotrs_SetGmRmChallanger(int, int)
{
}
void TQXMForm::dotrs_DisConnectSomeOne(int, const QString &, const QString &)
{
}
void TQXMForm::dotrs_DisConnectUserGmLose(int, const QString &, const QString &)
{
}
void TQXMForm::dotrs_GmFailByDisconnect(int)
{
}
void TQXMForm::dotrs_GMNotValid(int)
{
}
