// Moderation, short messages and who enters and leaves rooms.
#include "CQXMForm.h"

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
