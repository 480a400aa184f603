// What the chess handler and the chess virtual-game and broadcast rooms ask of the main window.
#include "CQXMIChsDesk.h"

#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "IIChsRooms.h"

IRoomFrame *TQXMIChsDesk::crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx)
{
    TRoomKind kind;
    switch (rmtype) {
    case IChsRm::RMTP_VRGM: kind = TRoomKind::VRGmIC; break;
    case IChsRm::RMTP_BOC: kind = TRoomKind::BocIC; break;
    case IChsRm::RMTP_BOCLKON: kind = TRoomKind::BocLkOnIC; break;
    default: qCWarning(lcShell) << "no chess room of type" << rmtype; return nullptr;
    }
    return m_Core.open_RoomTab(kind, rmid, caption, imgidx);
}

QString TQXMIChsDesk::get_ErrorResultString_IC(int32_t errcd)
{
    return m_Core.get_ErrorResultString(errcd);
}

void TQXMIChsDesk::post_CloseBocRoom(int32_t roomnum)
{
    m_Core.post_CloseRoomNoExit(roomnum);
}

bool TQXMIChsDesk::is_FullScreen() const
{
    return m_Core.is_FullScreen();
}

void TQXMIChsDesk::opt_FullScreen()
{
    m_Core.opt_FullScreen();
}

void TQXMIChsDesk::update_FormCaption()
{
    m_Core.update_FormCaption();
}

int TQXMIChsDesk::show_ModalDlg(QDialog *dlg)
{
    return m_Core.show_ModalDlg(dlg);
}

void TQXMIChsDesk::dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid)
{
    m_Core.dts_BocRevokeRm(vrrmid, bcrmid);
}

bool TQXMIChsDesk::is_BocFollowStudy() const
{
    return m_Core.is_BocFollowStudy();
}
