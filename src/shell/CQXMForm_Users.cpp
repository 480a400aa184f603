// Moderation, short messages and who enters and leaves rooms.
#include "CQXMForm.h"

#include "CTENRONETTransActionRoot.h"

void TQXMForm::do_SendUsCmd(const QString &usid, const QString &cmd)
{
    TTENRONETTransActionRoot::do_SendTrs(1010, {usid, cmd});
}

void TQXMForm::dts_SndExtRmMsg(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(1400, {QString::number(rmid), get_OwnUserId()});
}

void TQXMForm::dotrs_UserEnterRoom(int32_t, const QString &)
{
}
void TQXMForm::dotrs_UserExitRoom(int32_t, const QString &)
{
}
void TQXMForm::dotrs_UserRecSendShortMsg(const QString &, const QString &)
{
}
void TQXMForm::dotrs_UserRecTickOffRm(int, bool)
{
}
void TQXMForm::dotrs_UserRecForbidMsg(int, bool)
{
}
void TQXMForm::dotrs_UserRecPermitMsg(int)
{
}
void TQXMForm::dts_RecIsTickOffPtFm(int, bool)
{
}
void TQXMForm::dts_RecIsFbtMsgAll(int, bool, bool)
{
}
void TQXMForm::net_GMRMNtMngResult(int, int)
{
}
void TQXMForm::dotrs_NtMngBeCalled(int, const QString &, int)
{
}
void TQXMForm::dotrs_UserReqSendShortMsg(const QString &, const QString &)
{
}
