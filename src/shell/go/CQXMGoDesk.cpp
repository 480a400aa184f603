// The Go desk: its making and wiring, the boards' services and the broadcast rooms' requests.
#include "CQXMGoDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "CKZGnrlTrsBean.h"
#include "CQXMGoCntRm.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTerritoryJudge.h"
#include "IDialogHub.h"
#include "IRoomRegistry.h"

#include <span>

// Puts the desk into the shared relay slots, through which the Go, general, look-on and school
// handlers reach it, and takes it out again on destruction. In between, most methods here hand a
// request to the one service that owns the matter: tabs, session, boxes, chat, sound, records or
// the Go transaction bean. The contest rooms' host is built with a reference to this still
// unfinished desk. The territory engine is loaded before the slots are filled, so it has been
// attempted by the time a relay can call in.
TQXMGoDesk::TQXMGoDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
                       TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings,
                       TQXMRecords &records)
    : TQXMRoomCalls<IGoPlayRoomHost>(chat, mod, session), m_Session(session), m_Tabs(tabs), m_Entry(entry),
      m_Boxes(boxes), m_Chat(chat), m_Sound(sound), m_Cnt(cnt), m_Settings(settings), m_Records(records),
      m_CntGmHost(std::make_unique<TQXMGoCntRm>(session, tabs, chat, cnt, *this)),
      m_Judge(std::make_unique<TTerritoryJudge>())
{
    setObjectName(QStringLiteral("TQXMGoDesk"));
    m_Judge->load_TerritoryDll();
    goTargets().main_wnd = this;
    goTargets().game_relay = this;
    gnrlTargets().go_relay = this;
    goWatchTargets().watch_relay = this;
    goSchoolTargets().school_relay = this;
}

// A slot is cleared only while it still points at this desk, so a target that another object has
// registered meanwhile stays in place. Without the clearing, the shared slots would keep pointers
// to a destroyed desk.
TQXMGoDesk::~TQXMGoDesk()
{
    if (goTargets().main_wnd == this)
        goTargets().main_wnd = nullptr;
    if (goTargets().game_relay == this)
        goTargets().game_relay = nullptr;
    if (gnrlTargets().go_relay == this)
        gnrlTargets().go_relay = nullptr;
    if (goWatchTargets().watch_relay == this)
        goWatchTargets().watch_relay = nullptr;
    if (goSchoolTargets().school_relay == this)
        goSchoolTargets().school_relay = nullptr;
}

// The desk keeps ownership; the pointer is valid as long as the desk lives.
IGoCntGmRoomHost *TQXMGoDesk::cntGm_Host()
{
    return m_CntGmHost.get();
}

// ---- the Go handler's window -------------------------------------------------------------------

QString TQXMGoDesk::get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype)
{
    return m_Chat.line(userid, msg, chstype);
}

QString TQXMGoDesk::get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype)
{
    return m_Chat.line(userid, msgid, chstype);
}

void TQXMGoDesk::update_FormCaption()
{
    m_Tabs.update_Caption();
}

const TTenroUserInfo *TQXMGoDesk::get_UserInfo_InAll(const QString &usid)
{
    return m_Session.any_User(usid);
}

void TQXMGoDesk::set_ActivePageIndex(int32_t tbindex)
{
    m_Tabs.set_Active(tbindex);
}

void TQXMGoDesk::doUpdate_PageChged()
{
    m_Tabs.page_Changed();
}

IRoomFrame *TQXMGoDesk::crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    // Indexed by the numeric value of kind, so the entries must stay in the order of TGoRoomKind,
    // and a new kind needs its entry here. Value 3, for example, picks BocGo.
    static const TRoomKind map[] = {TRoomKind::PlayGo, TRoomKind::CntGmGo, TRoomKind::VRGmGo, TRoomKind::BocGo,
                                    TRoomKind::BocLkOnGo};
    int openidx = -1;
    // The lookup by room id also fills openidx with the tab's position. A frame under this id that
    // is not a broadcast frame does not count, and the call goes on to open a tab. On reuse, the
    // caption and image passed in are ignored.
    if (kind == TGoRoomKind::Boc)
        if (IRoomFrame *open = m_Tabs.frame(roomid, openidx); open && open->get_RoomType() == FRMTP_BROADCAST) {
            m_Tabs.set_Active(openidx);
            return open;
        }
    return m_Tabs.open_Tab(map[int(kind)], roomid, caption, imgidx);
}

int32_t TQXMGoDesk::get_PageCount()
{
    return m_Tabs.page_Count();
}

bool TQXMGoDesk::is_HallRoom(int32_t roomid)
{
    return m_Entry.is_HallRoom(roomid);
}

QString TQXMGoDesk::get_OwnUserId()
{
    return m_Session.own_UserId();
}

bool TQXMGoDesk::ask_SysInfoQuery(const QString &title, const QString &text, const QString &okcap,
                                  const QString &cancelcap)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.title = title;
    a.text = text;
    a.okCaption = okcap;
    a.cancelCaption = cancelcap;
    // Just the result 1 counts as a yes; any other way of leaving the box gives false.
    return m_Boxes.ask(a) == 1;
}

void TQXMGoDesk::area_SelfDBScrCntOver(const QString &cntid, const QString &gmid)
{
    m_Cnt.self_DbScrOver(cntid, gmid);
}

void TQXMGoDesk::close_RoomByMsg(int32_t rmid)
{
    m_Tabs.close_ByMsg(rmid);
}

// The code is turned into its text first; callers need to know nothing of the wording.
void TQXMGoDesk::show_ErrorResult(int32_t errcd)
{
    m_Boxes.show_Msg(m_Boxes.error_Text(errcd));
}

IGoSvSgfDlg *TQXMGoDesk::get_SvSgfDlg()
{
    return m_Records.go_SvSgfDlg();
}

void TQXMGoDesk::showDlg_InCenter(IGoSvSgfDlg *dlg)
{
    m_Boxes.show_Centered(dlg);
}

// ---- the boards -------------------------------------------------------------------------------

void TQXMGoDesk::play_GoSound(const QByteArray &wave)
{
    m_Sound.play_Wave(wave);
}

// Whatever owners held before is discarded and it gets one entry per entry of stones: 361 stones
// give 361 owners. The judge then writes through a span, which cannot grow the vector, so the
// sizing has to come first.
bool TQXMGoDesk::do_DllJudge(const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size)
{
    // The board counts a failed judgement as all neutral; the judge leaves owners all 0 then.
    owners.assign(stones.size(), 0);
    return m_Judge->do_DllJudge(std::span<const int32_t>(stones), size, std::span<int32_t>(owners));
}

void TQXMGoDesk::send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam)
{
    m_Boxes.post_Message(msg, wparam, lparam);
}

// ---- the broadcast rooms ----------------------------------------------------------------------

void TQXMGoDesk::dts_BocLkOnExtRm(int32_t vrrmid, int32_t rmid)
{
    // Without a transaction bean there is nobody to carry the request, and it is dropped silently.
    // The other broadcast requests that use the bean do the same.
    if (TTenroTrsBean *b = goTrsBean())
        b->dts_GOBocNmUserAppExtRm(vrrmid, rmid);
}

void TQXMGoDesk::dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid)
{
    m_Session.revoke_Broadcast(vrrmid, bcrmid);
}

bool TQXMGoDesk::is_BocFollowStudy() const
{
    return m_Settings.follow_Study();
}

void TQXMGoDesk::dts_BocMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm)
{
    if (TTenroTrsBean *b = goTrsBean())
        b->dts_GOAppBOCMngScmDgm(rmid, dgm);
}

void TQXMGoDesk::dts_BocMngExtRm(int32_t vrrmid, int32_t rmid, bool isover)
{
    TTenroTrsBean *b = goTrsBean();
    if (!b)
        return;
    // The flag chooses between two different requests that carry the same pair of ids, in the same
    // order.
    if (isover)
        b->dts_GOAppBOCMngDelExtRm(vrrmid, rmid);
    else
        b->dts_GOAppBOCMngMtExtRm(vrrmid, rmid);
}
