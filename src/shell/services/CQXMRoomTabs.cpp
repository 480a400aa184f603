#include "CQXMRoomTabs.h"
#include "CQXMForm.h"

#include "CQXMHallDesk.h"
#include "CQXMLessonDesk.h"
#include "CQXMWalletDesk.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroFrameInterface.h"

#include <QTabWidget>

TTenroFrameInterface *TQXMRoomTabs::frame(int32_t rmid)
{
    return m_F.get_RoomFrame(rmid);
}

IRoomFrame *TQXMRoomTabs::frame(int rmid, int &tbindex)
{
    return m_F.get_RoomFrame(rmid, tbindex);
}

TTenroFrameInterface *TQXMRoomTabs::tab_Frame(int32_t rmid, int &tbindex)
{
    return static_cast<TTenroFrameInterface *>(m_F.get_RoomFrame(rmid, tbindex));
}

TTenroFrameInterface *TQXMRoomTabs::play_Room(int32_t rmid)
{
    return m_F.get_GamePlayRoom(rmid);
}

QList<TTenroFrameInterface *> TQXMRoomTabs::all_Frames()
{
    return m_F.get_AllRoomFrame();
}

TTenroFrameInterface *TQXMRoomTabs::open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx)
{
    return m_F.open_RoomTab(kind, rmid, caption, imgidx);
}

TTenroFrameInterface *TQXMRoomTabs::open_Tab(TRoomKind kind, int32_t rmid, const QString &caption, int32_t imgidx,
                                             bool activate)
{
    TTenroFrameInterface *frm = m_F.open_RoomTab(kind, rmid, caption, imgidx);
    if (frm && activate)
        show_LastPage();
    return frm;
}

void TQXMRoomTabs::open_SchoolRoom(int32_t rmid, bool issound)
{
    m_F.dotrs_CrtSchoolRoom(rmid, issound);
}

TTenroFrameInterface *TQXMRoomTabs::open_StudyLookOn(int32_t rmid)
{
    return m_F.dotrs_CrtStudyLookOnRM(rmid);
}

TTenroFrameInterface *TQXMRoomTabs::open_RecdReplay()
{
    return m_F.dotrs_CrtCChsRecoreViewRoom();
}

void TQXMRoomTabs::set_Active(int tbindex)
{
    m_F.set_ActivePageIndex(tbindex);
}

void TQXMRoomTabs::show_Page(int tbindex)
{
    if (tbindex >= 0)
        m_F.set_ActivePageIndex(tbindex);
    m_F.doUpdate_PageChged();
}

void TQXMRoomTabs::show_LastPage()
{
    show_Page(m_F.PageControl_Main->count() - 1);
}

void TQXMRoomTabs::page_Changed()
{
    m_F.doUpdate_PageChged();
}

int32_t TQXMRoomTabs::page_Count()
{
    return m_F.PageControl_Main->count();
}

int TQXMRoomTabs::active_Page()
{
    return m_F.PageControl_Main ? m_F.PageControl_Main->currentIndex() : -1;
}

int32_t TQXMRoomTabs::active_Room()
{
    return m_F.get_NowPageRmNum();
}

void TQXMRoomTabs::update_Caption()
{
    m_F.update_FormCaption();
}

QString TQXMRoomTabs::title_Prefix() const
{
    return m_F.get_AppTitlePreStr();
}

void TQXMRoomTabs::close_ByMsg(int32_t rmid)
{
    m_F.close_RoomByMsg(rmid);
}

void TQXMRoomTabs::close_Room(int32_t rmid)
{
    m_F.dotrs_CloseCurRoom(rmid, true);
}

void TQXMRoomTabs::post_Close(int32_t rmid)
{
    m_F.post_CloseRoom(rmid);
}

void TQXMRoomTabs::post_CloseNoExit(int32_t rmid)
{
    m_F.send_WndMessage(TQXMForm::WM_CLOSEROOM_NS, rmid, rmid);
}

void TQXMRoomTabs::leave_Room(int32_t rmid)
{
    if (m_F.is_FullScreen())
        m_F.opt_FullScreen();
    m_F.post_CloseRoom(rmid);
}

void TQXMRoomTabs::send_Exit(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(1400, {QString::number(rmid), m_F.get_OwnUserId()});
}

void TQXMRoomTabs::exit_Forced(TTenroFrameInterface *frm)
{
    m_F.exit_RoomFrc(frm);
}

bool TQXMRoomTabs::can_Open()
{
    return m_F.can_OpenNewRoom();
}

bool TQXMRoomTabs::can_OpenForInvite()
{
    return m_F.can_OpenNewRoom_BeAcceptIvt();
}

bool TQXMRoomTabs::can_CrtPlayRoom()
{
    // The tab limit is judged by can_Open where tabs open; this stays the hook the
    // game-application steps ask.
    return true;
}

bool TQXMRoomTabs::is_HallRoom(int32_t rmid)
{
    return m_F.is_HallRoom(rmid);
}

void TQXMRoomTabs::come_In(int32_t rmid)
{
    m_F.dotrs_AppComInRoom(rmid);
}

bool TQXMRoomTabs::is_FullScreen() const
{
    return m_F.is_FullScreen();
}

void TQXMRoomTabs::toggle_FullScreen()
{
    m_F.opt_FullScreen();
}

IRoomRegistry &TQXMRoomTabs::registry()
{
    return m_F;
}

IRoomFrameHost &TQXMRoomTabs::frame_Host()
{
    return *m_F.m_WalletDesk;
}
