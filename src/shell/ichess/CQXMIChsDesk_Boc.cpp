// What the chess handler and the chess virtual-game and broadcast rooms ask of the main window.
#include "CQXMIChsDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMSettings.h"

#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "IIChsRooms.h"

IRoomFrame *TQXMIChsDesk::crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx)
{
    // Left unset on purpose: each known type assigns it, and the default branch returns before it
    // is read. A new room type needs its own case here, otherwise it is logged, no tab opens and
    // the caller gets null.
    TRoomKind kind;
    switch (rmtype) {
    case IChsRm::RMTP_VRGM: kind = TRoomKind::VRGmIC; break;
    case IChsRm::RMTP_BOC: kind = TRoomKind::BocIC; break;
    case IChsRm::RMTP_BOCLKON: kind = TRoomKind::BocLkOnIC; break;
    default: qCWarning(lcShell) << "no chess room of type" << rmtype; return nullptr;
    }
    return m_Tabs.open_Tab(kind, rmid, caption, imgidx);
}

QString TQXMIChsDesk::get_ErrorResultString_IC(int32_t errcd)
{
    return m_Boxes.error_Text(errcd);
}

void TQXMIChsDesk::post_CloseBocRoom(int32_t roomnum)
{
    // Closes without sending the exit message, whereas post_CloseRoom for play rooms uses the
    // plain post_Close. Swapping the two would change what is sent when the room goes.
    m_Tabs.post_CloseNoExit(roomnum);
}

bool TQXMIChsDesk::is_FullScreen() const
{
    return m_Tabs.is_FullScreen();
}

void TQXMIChsDesk::opt_FullScreen()
{
    m_Tabs.toggle_FullScreen();
}

void TQXMIChsDesk::update_FormCaption()
{
    m_Tabs.update_Caption();
}

int TQXMIChsDesk::show_ModalDlg(QDialog *dlg)
{
    // Returns only after the dialog has ended, so callers must expect other events to be handled
    // meanwhile.
    return m_Boxes.run_Modal(dlg);
}

void TQXMIChsDesk::dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid)
{
    m_Session.revoke_Broadcast(vrrmid, bcrmid);
}

bool TQXMIChsDesk::is_BocFollowStudy() const
{
    return m_Settings.follow_Study();
}
