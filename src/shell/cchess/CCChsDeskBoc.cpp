// Chinese-chess relayed games and broadcasts on the desk.
#include "CCChsDeskBoc.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMSettings.h"

#include "CQXMCChsDesk.h"
#include "CTenroFrameInterface.h"
#include "IDlgMainWnd.h"
#include "IRoomFactory.h"

namespace cchsdeskboc {
constexpr int32_t BOC_TABIMG = 1;

// The cast yields null both when the tabs hand back no room and when the room made for this kind
// does not implement T, so a caller has to test the result before using it. T and kind must be
// changed together: a mismatched pair still compiles and shows up only as null at run time.
template <class T> T *open_Tab(TQXMRoomTabs &tabs, TRoomKind kind, int32_t rmid, const QString &caption, int32_t img)
{
    return dynamic_cast<T *>(tabs.open_Tab(kind, rmid, caption, img, true));
}
} // namespace cchsdeskboc

using namespace cchsdeskboc;

// The desk is also the QObject parent and deletes this object with its other children. The
// references are fetched from the desk here, once, so its session, tabs, boxes and settings must
// already exist when this runs.
TCChsDeskBoc::TCChsDeskBoc(TQXMCChsDesk &desk)
    : QObject(&desk), m_Desk(desk), m_Session(desk.session()), m_Tabs(desk.tabs()), m_Boxes(desk.boxes()),
      m_Settings(desk.settings())
{
}

ICChsVRGmRoom *TCChsDeskBoc::crt_CCVRGmRoomTab(int32_t rmid, const QString &caption)
{
    // Passes -1 as the image, unlike the two broadcast kinds, which pass BOC_TABIMG.
    return open_Tab<ICChsVRGmRoom>(m_Tabs, TRoomKind::VRGmCC, rmid, caption, -1);
}

ICChsBocRoom *TCChsDeskBoc::crt_CCBocRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocRoom>(m_Tabs, TRoomKind::BocCC, rmid, caption, BOC_TABIMG);
}

ICChsBocLkOnRoom *TCChsDeskBoc::crt_CCBocLkOnRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocLkOnRoom>(m_Tabs, TRoomKind::BocLkOnCC, rmid, caption, BOC_TABIMG);
}

void TCChsDeskBoc::show_ErrorResult(int32_t errcd)
{
    m_Desk.Show_KZFMsgDlg(m_Boxes.error_Text(errcd));
}

void TCChsDeskBoc::close_RoomNoExit(int32_t roomnum)
{
    m_Tabs.post_CloseNoExit(roomnum);
}

bool TCChsDeskBoc::is_BocFollowStudy() const
{
    return m_Settings.follow_Study();
}

bool TCChsDeskBoc::is_FullScreen() const
{
    return m_Tabs.is_FullScreen();
}

void TCChsDeskBoc::opt_FullScreen()
{
    m_Tabs.toggle_FullScreen();
}

int TCChsDeskBoc::show_ModalDlg(QDialog *dlg)
{
    return m_Boxes.run_Modal(dlg);
}

void TCChsDeskBoc::dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid)
{
    m_Session.revoke_Broadcast(vrrmid, bcrmid);
}

void TCChsDeskBoc::show_StudyAtStep(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx)
{
    m_Desk.toShowStudyDlg_CC(qptext, rmid, cansddgm, stidx);
}

TCChsDeskBoc *TQXMCChsDesk::cchs_BocLinks()
{
    // Made on the first request; later calls return the same object. It needs no delete here,
    // because the constructor makes it a child of the desk.
    if (!m_Boc)
        m_Boc = new TCChsDeskBoc(*this);
    return m_Boc;
}
