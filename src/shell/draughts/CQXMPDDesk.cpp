// The draughts desk's making and what the draughts handler asks of the main window.
#include "CQXMPDDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntGmMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroFrameInterface.h"

namespace qxmpddesk {
// Answers what the draughts handler asks of the main window. Nearly every method passes its call
// straight to the part that holds the state: session, tabs, boxes, chat, contests or settings, or
// the hall helpers of the shared game desk. The constructor sees that a handler exists and then
// enters the desk and the room register in the shared pdWndTargets() record; the destructor takes
// them out again. Contest lookups go through managers that may be absent, and those methods then
// give nullptr instead of failing.
constexpr int PD_KIND = 3;
} // namespace qxmpddesk

TQXMPDDesk::TQXMPDDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
                       TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings,
                       TQXMRecords &records)
    : TQXMGameDesk(session, tabs, boxes, qxmpddesk::PD_KIND), TQXMRoomCalls<IPDPlayRoomHost>(chat, mod, session),
      m_Entry(entry), m_Chat(chat), m_Mod(mod), m_Sound(sound), m_Cnt(cnt), m_Settings(settings), m_Records(records)
{
    // A handler that already exists is used as it is and m_Trs stays empty, so the desk owns, and
    // later destroys, only a handler it made itself.
    if (!pdTrsBean())
        m_Trs = std::make_unique<TKZPDTrsBean>();
    // Held by reference, because the two fields must be set in the shared record itself; a copy
    // would leave the record unchanged.
    TKZPDWndTargets &t = pdWndTargets();
    t.main_wnd = this;
    t.rooms = &tabs.registry();
}

TQXMPDDesk::~TQXMPDDesk()
{
    // Each target is cleared only while it still points to this desk's own object. If a second
    // desk has entered itself before the first one dies, its targets stay. The body runs before
    // the members are destroyed, so the targets are already withdrawn when m_Trs goes.
    TKZPDWndTargets &t = pdWndTargets();
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.rooms == &m_Tabs.registry())
        t.rooms = nullptr;
}

bool TQXMPDDesk::is_Route(int32_t rmid)
{
    // Both halves are needed: a draughts room without a handler is not routed here, since nothing
    // could take its messages.
    return is_KindRoom(rmid) && pdTrsBean();
}

bool TQXMPDDesk::have_GmRoomPlaying()
{
    return pdTrsBean() && pdTrsBean()->is_HaveGmRoomPlaying();
}

// ---- users and the hall

const TTenroUserInfo *TQXMPDDesk::get_UserInfo_InAll(const QString &usid)
{
    return m_Session.any_User(usid);
}

QString TQXMPDDesk::get_OwnUserId()
{
    return m_Session.own_UserId();
}

bool TQXMPDDesk::is_PDInvateOn()
{
    const TTENROSettingInfoDic *s = m_Settings.settings();
    // Until settings are there, invitations count as on; only existing settings with the flag off
    // turn them down.
    return !s || s->INFO_USER_PDInvate;
}

bool TQXMPDDesk::user_IsInPS_PD(const QString &usid)
{
    return hall_UserInPS(usid);
}

void TQXMPDDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Session.receive_UserCmd(usid, cmd);
}

QString TQXMPDDesk::get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo)
{
    return apply_WebStr(usinfo);
}

void TQXMPDDesk::do_SendUsCmd_PD(const QString &usid, const QString &cmd)
{
    m_Session.send_UserCmd(usid, cmd);
}

void TQXMPDDesk::add_HallInfo_PD(const QString &html)
{
    hall_AddInfo(html);
}

void TQXMPDDesk::auto_AppGmStop_PD()
{
    hall_AutoAppStop();
}

void TQXMPDDesk::auto_AppGmContinue_PD()
{
    hall_AutoAppContinue();
}

void TQXMPDDesk::dts_NmGmRdyOrCnl_PD()
{
    hall_ReadyCancel();
}

bool TQXMPDDesk::can_CrtPlayRoom_PD()
{
    return m_Tabs.can_CrtPlayRoom();
}

void TQXMPDDesk::Show_KZFMsgDlg(const QString &showstr)
{
    m_Boxes.show_Msg(showstr);
}

// ---- the main window's game flags

bool TQXMPDDesk::is_GmApping()
{
    return m_Session.is_Apping();
}

void TQXMPDDesk::set_GmApping(bool on)
{
    m_Session.set_Apping(on);
}

bool TQXMPDDesk::is_GmRsting()
{
    return m_Session.is_Resting();
}

bool TQXMPDDesk::is_GmPlying()
{
    return m_Session.is_Playing();
}

// ---- tabs and full-screen windows

bool TQXMPDDesk::can_OpenNewRoom_PD()
{
    return m_Tabs.can_Open();
}

void TQXMPDDesk::dts_SndExtRmMsg(int32_t rmid)
{
    m_Tabs.send_Exit(rmid);
}

IRoomFrame *TQXMPDDesk::crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    // Only CntGm opens a contest tab; any other kind value falls to the play room tab.
    return m_Tabs.open_Tab(kind == TPDRoomKind::CntGm ? TRoomKind::CntGmPD : TRoomKind::PlayPD, roomid, caption,
                           imgidx);
}

int32_t TQXMPDDesk::get_PageCount()
{
    return m_Tabs.page_Count();
}

void TQXMPDDesk::set_ActivePageIndex(int32_t tbindex)
{
    m_Tabs.set_Active(tbindex);
}

void TQXMPDDesk::doUpdate_PageChged()
{
    m_Tabs.page_Changed();
}

IRoomFrame *TQXMPDDesk::get_PDFullScrRoom(int32_t rmid)
{
    // Each step may come back empty: no manager, no window for the room, no frame in the window.
    // The last test keeps other games out: a window whose frame reports chess type 1 gives nullptr
    // here, as the type has to be 3.
    TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs();
    TDlgCtGmFullScrInterface *dlg = dlgs ? dlgs->get_OneDlg(rmid) : nullptr;
    TTenroFrameInterface *frm = dlg ? dlg->get_GmRmFrame() : nullptr;
    return frm && frm->get_ChessType() == qxmpddesk::PD_KIND ? frm : nullptr;
}

void TQXMPDDesk::show_PDFullScrDlg(int32_t rmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Cnt.fullScr_Dlgs();
    TDlgCtGmFullScrInterface *dlg = dlgs ? dlgs->get_OneDlg(rmid) : nullptr;
    if (!dlg)
        return;
    // The title is brought up to date before the window is shown, so it does not appear with an
    // old prefix.
    dlg->upd_AllDlgTitle(m_Tabs.title_Prefix());
    dlg->show();
}

QList<IRoomFrame *> TQXMPDDesk::get_FullScrRoomFrames()
{
    return m_Cnt.fullScr_Rooms();
}

const TKZQXGameInfo *TQXMPDDesk::get_CntGameInfo_PD(const QString &gmid)
{
    TKZQXCntGmMng *m = m_Cnt.game_Records();
    // An empty id is answered with nullptr at once and never reaches the lookup; the contest
    // lookup below keeps the same rule.
    return m && !gmid.isEmpty() ? m->get_GameInfo(gmid) : nullptr;
}

const TKZQXContestInfo *TQXMPDDesk::get_CntContestInfo_PD(const QString &cntid)
{
    TKZQXCntGmMng *m = m_Cnt.game_Records();
    return m && !cntid.isEmpty() ? m->get_ContestInfo(cntid) : nullptr;
}

// ---- chat lines

QString TQXMPDDesk::get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype)
{
    return m_Chat.line(userid, msg, chstype);
}

QString TQXMPDDesk::get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype)
{
    return m_Chat.line(userid, msgid, chstype);
}

void TQXMPDDesk::doSet_UsWebScrLvAndIcImgUrl(const QString &usid, int32_t chstype, QString &levstr, QString &icimg)
{
    m_Chat.level_AndIcon(usid, chstype, levstr, icimg);
}

// ---- questions

void TQXMPDDesk::ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    // The callback is moved on, here and in the two questions below, so done must not be called in
    // this method afterwards.
    ask_Invitation(usid, desc, std::move(done));
}

void TQXMPDDesk::ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    ask_GameType(nick, score, std::move(done));
}

void TQXMPDDesk::ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done)
{
    m_Boxes.ask_Query(title, text, std::move(done));
}
