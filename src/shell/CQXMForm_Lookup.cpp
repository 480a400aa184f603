#include "CFrameHall.h"
#include "CQXBetToolsDef.h"
#include "CQXMForm.h"

// What the shared records look up in the main window (the clubs' names and logos: CQXMForm_CoreClubs.cpp).

int32_t TQXMForm::get_RoomChessType(int32_t rmid) const
{
    return const_cast<TQXMForm *>(this)->get_RoomChessType(rmid);
}

QString TQXMForm::get_PropsNameOrNone(int32_t propsid) const
{
    return CQXBetToolsDef::get_PropsNameOrNone(propsid);
}

bool TQXMForm::get_NowServerName(QString &name) const
{
    const TTenroServerInfo *s = SrvLst_Login.get_NowServer();
    if (!s)
        return false;
    name = s->Server_Name;
    return true;
}

// The hall's presence: the user is in the hall's list of all users.
bool TQXMForm::is_UserInHall(const QString &usid) const
{
    return frame_hall && !usid.isEmpty() && frame_hall->get_UserInfo_InAll(usid) != nullptr;
}
