// What the chess handler asks of the main window for virtual games and broadcasts.
#include "CQXMForm.h"

#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "IIChsRooms.h"

IRoomFrame *TQXMForm::crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx)
{
    TRoomKind kind;
    switch (rmtype) {
    case IChsRm::RMTP_VRGM: kind = TRoomKind::VRGmIC; break;
    case IChsRm::RMTP_BOC: kind = TRoomKind::BocIC; break;
    case IChsRm::RMTP_BOCLKON: kind = TRoomKind::BocLkOnIC; break;
    default: qCWarning(lcShell) << "no chess room of type" << rmtype; return nullptr;
    }
    return open_RoomTab(kind, rmid, caption, imgidx);
}

void TQXMForm::post_CloseBocRoom(int32_t roomnum)
{
    send_WndMessage(WM_CLOSEROOM_NS, roomnum, roomnum);
}
