// Chinese-chess relayed games and broadcasts on the desk.
#include "CCChsDeskBoc.h"

#include "CQXMCChsDesk.h"
#include "CTenroFrameInterface.h"
#include "IDlgMainWnd.h"
#include "IQXMCore.h"
#include "IRoomFactory.h"

namespace cchsdeskboc {
constexpr int32_t BOC_TABIMG = 1;

template <class T> T *open_Tab(IQXMCore &c, TRoomKind kind, int32_t rmid, const QString &caption, int32_t img)
{
    return dynamic_cast<T *>(c.open_GameTab(kind, rmid, caption, img, true));
}
} // namespace cchsdeskboc

using namespace cchsdeskboc;

TCChsDeskBoc::TCChsDeskBoc(TQXMCChsDesk &desk) : QObject(&desk), m_Desk(desk), m_Core(desk.core())
{
}

ICChsVRGmRoom *TCChsDeskBoc::crt_CCVRGmRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsVRGmRoom>(m_Core, TRoomKind::VRGmCC, rmid, caption, -1);
}

ICChsBocRoom *TCChsDeskBoc::crt_CCBocRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocRoom>(m_Core, TRoomKind::BocCC, rmid, caption, BOC_TABIMG);
}

ICChsBocLkOnRoom *TCChsDeskBoc::crt_CCBocLkOnRoomTab(int32_t rmid, const QString &caption)
{
    return open_Tab<ICChsBocLkOnRoom>(m_Core, TRoomKind::BocLkOnCC, rmid, caption, BOC_TABIMG);
}

void TCChsDeskBoc::show_ErrorResult(int32_t errcd)
{
    m_Desk.Show_KZFMsgDlg(m_Core.error_Text(errcd));
}

void TCChsDeskBoc::close_RoomNoExit(int32_t roomnum)
{
    m_Core.post_CloseRoomNoExit(roomnum);
}

bool TCChsDeskBoc::is_BocFollowStudy() const
{
    return m_Core.is_FollowStudy();
}

bool TCChsDeskBoc::is_FullScreen() const
{
    return m_Core.is_FullScr();
}

void TCChsDeskBoc::opt_FullScreen()
{
    m_Core.toggle_FullScr();
}

int TCChsDeskBoc::show_ModalDlg(QDialog *dlg)
{
    return m_Core.run_ModalDlg(dlg);
}

bool TCChsDeskBoc::is_InWordShield(const QString &text) const
{
    return m_Core.dlg_MainWnd().is_InWordShield(text);
}

QString TCChsDeskBoc::get_SysTipsWordCivility() const
{
    return m_Core.word_CivilityTip();
}

void TCChsDeskBoc::dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid)
{
    m_Core.dts_NtMngRevkBCRM(vrrmid, bcrmid);
}

void TCChsDeskBoc::show_StudyAtStep(const QString &qptext, int32_t rmid, bool cansddgm, int32_t stidx)
{
    m_Desk.toShowStudyDlg_CC(qptext, rmid, cansddgm, stidx);
}

TCChsDeskBoc *TQXMCChsDesk::cchs_BocLinks()
{
    if (!m_Boc)
        m_Boc = new TCChsDeskBoc(*this);
    return m_Boc;
}
