// The hall desk's share of the rooms: property updates of rooms and users, users entering and
// leaving, the servers' user counts, and what is said in the hall, the own club and the rooms.
#include "CQXMHallDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMChat.h"

#include "CFrameHall.h"
#include "CKZHanvoSmcDgm.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTenroUserOBJ.h"
#include "IRoomRegistry.h"
#include "IRoomTalkTrs.h"

namespace {
// The room numbers of the hall's and the own club's chat.
constexpr int32_t RMTALK_HALL = -1;
constexpr int32_t RMTALK_CLUB = -2;
} // namespace

void TQXMHallDesk::roomall_updprops(const QList<TTenroRoomPropUpd> &rmproplst)
{
    TFrameHall *hall = m_Session.hall();
    if (hall && !rmproplst.isEmpty())
        hall->roomall_updprops(rmproplst);
    // The one receiver of 1/119: open rooms take the items of their own number.
    for (TTenroFrameInterface *f : m_Tabs.all_Frames()) {
        QList<TTenroRoomPropUpd> own;
        for (const TTenroRoomPropUpd &u : rmproplst)
            if (u.rmid == f->get_RoomNum())
                own << u;
        if (!own.isEmpty())
            f->upd_RoomProps(own);
    }
}

void TQXMHallDesk::user_updprops(const QList<TTenroUserPropUpd> &usproplst)
{
    TFrameHall *hall = m_Session.hall();
    if (hall && !usproplst.isEmpty())
        hall->user_updprops(usproplst);
}

void TQXMHallDesk::doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &srviflst)
{
    m_Session.upd_ServerCounts(srviflst);
}

void TQXMHallDesk::dotrs_UserEnterRoom(int32_t roomid, const QString &usid)
{
    TTenroFrameInterface *frm = m_Tabs.frame(roomid);
    const TTenroUserInfo *us = m_Session.any_User(usid);
    if (!frm || !us)
        return;
    shell_Guarded("add_user", [&] { frm->add_user(*us, false); });
}

void TQXMHallDesk::dotrs_UserExitRoom(int32_t roomid, const QString &usid)
{
    if (TTenroFrameInterface *frm = m_Tabs.frame(roomid))
        shell_Guarded("del_user", [&] { frm->del_user(usid); });
    // Then his questions in that room close, the room already without him.
    m_Boxes.asks().user_LeftRoom(roomid, usid);
}

// The school room is a tab of the window.
void TQXMHallDesk::dotrs_CrtSchoolRoom(int32_t roomid, bool issound)
{
    m_Entry.open_SchoolRoom(roomid, issound);
}

// ---- what is said ----------------------------------------------------------------------------------

bool TQXMHallDesk::is_Blocked(const QString &usid)
{
    TFrameHall *hall = m_Session.hall();
    return hall && hall->user_IsInPS(usid);
}

void TQXMHallDesk::show_HallLine(int32_t roomid, const QString &line)
{
    if (roomid == RMTALK_HALL) {
        if (TFrameHall *hall = m_Session.hall())
            hall->add_HallInfo(line, false);
        return;
    }
    TTenroFrameInterface *frm = m_Tabs.frame(roomid);
    if (frm && (frm->get_RoomType() == FRMTP_LOTTERY || frm->get_RoomType() == FRMTP_REWARD))
        frm->add_ChatMsg(line);
}

void TQXMHallDesk::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg)
{
    if (is_Blocked(userid))
        return;
    if (roomid == RMTALK_CLUB) {
        m_Chat.pane_Msg(m_Chat.club_Line(userid, msg));
        return;
    }
    show_HallLine(roomid, m_Chat.line(userid, msg, m_Session.game_Type()));
    if (roomid == RMTALK_HALL)
        return;
    if (IRoomTalkTrs *trs = m_Chat.room_Talk(roomid))
        trs->dotrs_ShowChatMsg(roomid, userid, msg);
}

void TQXMHallDesk::dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid)
{
    if (is_Blocked(userid))
        return;
    // A preset outside the menu shows nothing anywhere.
    const QString line = m_Chat.line(userid, msgid, m_Session.game_Type());
    if (line.isEmpty())
        return;
    if (roomid == RMTALK_CLUB) {
        m_Chat.pane_Msg(m_Chat.plain(userid, msgid));
        return;
    }
    show_HallLine(roomid, line);
    if (roomid == RMTALK_HALL)
        return;
    if (IRoomTalkTrs *trs = m_Chat.room_Talk(roomid))
        trs->dotrs_ShowChatMsg(roomid, userid, msgid);
}

void TQXMHallDesk::dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo)
{
    if (is_Blocked(sminfo.sdgm_usid))
        return;
    if (IRoomTalkTrs *trs = m_Chat.room_Talk(rmid))
        trs->dts_RecSmcDgm(rmid, sminfo);
}
