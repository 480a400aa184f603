// The hall desk: making and wiring, the user relays (play rooms of an agreed game, the friends
// and blocked lists, the own switches) and the look-ups the shared records ask.
#include "CQXMHallDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMClubContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMToolBar.h"

#include "CFrameHall.h"
#include "CKZGnrlTrsBean.h"
#include "CQXBetToolsDef.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroRoomOBJ.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"

TQXMHallDesk::TQXMHallDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes,
                           TQXMChat &chat, TQXMModeration &mod, TQXMContests &cnt, TQXMClubContests &clubCnt,
                           TQXMSettings &settings, TQXMRecords &records, TQXMToolBar &tools, QObject *parent)
    : QObject(parent), m_Session(session), m_Tabs(tabs), m_Entry(entry), m_Boxes(boxes), m_Chat(chat), m_Mod(mod),
      m_Cnt(cnt), m_ClubCnt(clubCnt), m_Settings(settings), m_Records(records), m_Tools(tools)
{
    TKZGnrlTargets &g = gnrlTargets();
    g.main_wnd = this;
    g.user_relay = this;
    g.mng_relay = this;
    tenroCtx().DLG_MAINWND = this;
    tenroCtx().MAIN_LOOKUP = this;
    goTargets().room_relay = this;
}

TQXMHallDesk::~TQXMHallDesk()
{
    TKZGnrlTargets &g = gnrlTargets();
    auto drop = [this](auto *&target) {
        if (target == this)
            target = nullptr;
    };
    drop(g.main_wnd);
    drop(g.user_relay);
    drop(g.mng_relay);
    drop(tenroCtx().DLG_MAINWND);
    drop(tenroCtx().MAIN_LOOKUP);
    drop(goTargets().room_relay);
}

void TQXMHallDesk::reset_Login()
{
    MngFnc_Set_IsRecMsg = true;
}

// ---- play rooms of an agreed game ------------------------------------------------------------------

void TQXMHallDesk::dotrs_CrtGameRoom(int roomid)
{
    const QString cap = QString::number(roomid) + tenroText("USPOS_ROOMHD") + tenroText("USPOS_RMGM");
    TTenroFrameInterface *rm = m_Tabs.can_CrtPlayRoom() ? m_Tabs.open_Tab(TRoomKind::PlayGo, roomid, cap, 0) : nullptr;
    if (!rm) {
        // The server holds us in the room; leave it rather than keep a room nobody sees.
        m_Tabs.send_Exit(roomid);
        return;
    }
    rm->set_PlayRoomType(FRMTP_PLAY);
    rm->set_USER_ROOM(m_Session.own_User());
    rm->set_GameReady();
}

void TQXMHallDesk::dotrs_SetGmRmChallanger(int roomid, int isok)
{
    TTenroFrameInterface *rm = m_Tabs.play_Room(roomid);
    if (!rm || rm->get_RoomType() != FRMTP_PLAY || isok != 3)
        return;
    const TTenroUserInfo *owner = rm->get_USER_ROOM(), *second = rm->get_USER_CHALLENGER();
    if (!owner || !second || owner->user_id != m_Session.own_UserId())
        return;
    const QString secondnick = second->user_nickname;
    rm->set_USER_CHALLENGER(nullptr);
    m_Boxes.show_Msg(secondnick + QStringLiteral("  ") + tenroText("MSG_CHGERREFUSE"));
}

// The UDP channel is the session's.
void TQXMHallDesk::dotrs_UDPOK()
{
    m_Session.udp_Ok();
}

// ---- the friends and blocked lists -----------------------------------------------------------------

// Only the friends (3) and blocked (2) lists are the server's to change.
void TQXMHallDesk::dotrs_RspAddUserToSAct(int usertype, const TTenroUserInfo &usinfo)
{
    TFrameHall *hall = m_Session.hall();
    if ((usertype == 2 || usertype == 3) && hall)
        hall->user_Add(usertype, usinfo, true);
}

void TQXMHallDesk::dotrs_RspDelUserToSAct(int usertype, const QString &usid)
{
    TFrameHall *hall = m_Session.hall();
    if ((usertype == 2 || usertype == 3) && hall && !usid.isEmpty())
        hall->user_Delete(usertype, usid);
}

// ---- the own switches ----------------------------------------------------------------------------

// The thirteen switches as the settings hold them (8 and 9 are always on).
USER_SETTING TQXMHallDesk::get_UserSetInfo() const
{
    const TTENROSettingInfoDic *set = m_Settings.settings();
    if (!set)
        return m_UsSet;
    const TTENROSettingInfoDic &s = *set;
    USER_SETTING u;
    u.IS_RCGMINVAT = s.INFO_USER_IsGmInvate;
    u.IS_RCCCHSGMINVAT = s.INFO_USER_CCHSInvate;
    u.IS_RCICHSGMINVAT = s.INFO_USER_ICHSInvate;
    u.IS_RCGMINVAT_PD = s.INFO_USER_PDInvate;
    u.IS_RCGMINVAT_WZQ = s.INFO_USER_WZQInvate;
    u.IS_RCRMINVAT = s.INFO_USER_IsRMInvate;
    u.IS_RCRMINVAT_CCHS = s.INFO_USER_IsRMInvate_CChs;
    u.IS_RCRMINVAT_ICHS = s.INFO_USER_IsRMInvate_IChs;
    u.IS_RCRMINVAT_PD = true;
    u.IS_RCRMINVAT_WZQ = true;
    u.IS_NMAILADLG = s.INFO_SYS_NMAILADLG;
    u.IS_RCBETMSG = s.INFO_USER_IsRcBetMsg;
    u.IS_ACGRPCT = s.INFO_USER_IsAcGrpCt;
    return u;
}

// The server's answer carries seven switches; the room invitations and bet messages stay.
void TQXMHallDesk::dotrs_RspUserSetInfo(const USER_SETTING &ust)
{
    m_UsSet = ust;
    if (TTENROSettingInfoDic *set = m_Settings.settings()) {
        TTENROSettingInfoDic &s = *set;
        s.INFO_USER_IsGmInvate = ust.IS_RCGMINVAT;
        s.INFO_USER_CCHSInvate = ust.IS_RCCCHSGMINVAT;
        s.INFO_USER_ICHSInvate = ust.IS_RCICHSGMINVAT;
        s.INFO_USER_PDInvate = ust.IS_RCGMINVAT_PD;
        s.INFO_USER_WZQInvate = ust.IS_RCGMINVAT_WZQ;
        s.INFO_SYS_NMAILADLG = ust.IS_NMAILADLG;
        s.INFO_USER_IsAcGrpCt = ust.IS_ACGRPCT;
    }
    if (TTenroUserInfo *me = tenroCtx().USER_INFO) {
        me->is_invated = ust.IS_RCGMINVAT;
        me->us_cchs_isinvated = ust.IS_RCCCHSGMINVAT;
        me->us_ichs_isinvated = ust.IS_RCICHSGMINVAT;
    }
}

// ---- what the shared records look up -------------------------------------------------------------

int32_t TQXMHallDesk::get_GroupLogoImgidx(int32_t grpid) const
{
    return m_ClubCnt.club_Logo(grpid);
}

QString TQXMHallDesk::get_GroupName(int32_t grpid) const
{
    QString name;
    return m_ClubCnt.find_Club(grpid, name) ? name : QString();
}

// The game kind of the hall's room entry; Go without one.
int32_t TQXMHallDesk::get_RoomChessType(int32_t rmid) const
{
    TFrameHall *hall = m_Session.hall();
    const TTenroRoomInfo *r = hall ? hall->get_RoomInfo_InAll(rmid) : nullptr;
    return r ? r->chess_type : 0;
}

QString TQXMHallDesk::get_PropsNameOrNone(int32_t propsid) const
{
    return CQXBetToolsDef::get_PropsNameOrNone(propsid);
}

bool TQXMHallDesk::get_NowServerName(QString &name) const
{
    return m_Session.server_Name(name);
}

// The hall's presence: the user is in the hall's list of all users.
bool TQXMHallDesk::is_UserInHall(const QString &usid) const
{
    TFrameHall *hall = m_Session.hall();
    return hall && !usid.isEmpty() && hall->get_UserInfo_InAll(usid) != nullptr;
}
