// The draughts desk's making and what the draughts handler asks of the main window.
#include "CQXMPDDesk.h"

#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZQXCntGmMng.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroFrameInterface.h"

namespace qxmpddesk {
constexpr int PD_KIND = 3;
} // namespace qxmpddesk

TQXMPDDesk::TQXMPDDesk(IQXMCore &core) : TQXMGameDesk(core, qxmpddesk::PD_KIND), TQXMRoomCalls<IPDPlayRoomHost>(core)
{
    if (!pdTrsBean())
        m_Trs = std::make_unique<TKZPDTrsBean>();
    TKZPDWndTargets &t = pdWndTargets();
    t.main_wnd = this;
    t.rooms = &core.room_Registry();
}

TQXMPDDesk::~TQXMPDDesk()
{
    TKZPDWndTargets &t = pdWndTargets();
    if (t.main_wnd == this)
        t.main_wnd = nullptr;
    if (t.rooms == &m_Core.room_Registry())
        t.rooms = nullptr;
}

bool TQXMPDDesk::is_Route(int32_t rmid)
{
    return is_KindRoom(rmid) && pdTrsBean();
}

bool TQXMPDDesk::have_GmRoomPlaying()
{
    return pdTrsBean() && pdTrsBean()->is_HaveGmRoomPlaying();
}

// ---- users and the hall

const TTenroUserInfo *TQXMPDDesk::get_UserInfo_InAll(const QString &usid)
{
    return m_Core.get_UserInfo_InAll(usid);
}

QString TQXMPDDesk::get_OwnUserId()
{
    return m_Core.get_OwnUserId();
}

bool TQXMPDDesk::is_PDInvateOn()
{
    const TTENROSettingInfoDic *s = m_Core.setting_Dic();
    return !s || s->INFO_USER_PDInvate;
}

bool TQXMPDDesk::user_IsInPS_PD(const QString &usid)
{
    return hall_UserInPS(usid);
}

void TQXMPDDesk::do_ReceiveUsCmd(const QString &usid, const QString &cmd)
{
    m_Core.do_ReceiveUsCmd(usid, cmd);
}

QString TQXMPDDesk::get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo)
{
    return apply_WebStr(usinfo);
}

void TQXMPDDesk::do_SendUsCmd_PD(const QString &usid, const QString &cmd)
{
    m_Core.do_SendUsCmd(usid, cmd);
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
    return m_Core.can_CrtPlayRoom();
}

void TQXMPDDesk::Show_KZFMsgDlg(const QString &showstr)
{
    m_Core.Show_KZFMsgDlg(showstr);
}

// ---- the main window's game flags

bool TQXMPDDesk::is_GmApping()
{
    return m_Core.is_GmApping();
}

void TQXMPDDesk::set_GmApping(bool on)
{
    m_Core.set_GmApping(on);
}

bool TQXMPDDesk::is_GmRsting()
{
    return m_Core.is_GmRsting();
}

bool TQXMPDDesk::is_GmPlying()
{
    return m_Core.is_GmPlying();
}

// ---- tabs and full-screen windows

bool TQXMPDDesk::can_OpenNewRoom_PD()
{
    return m_Core.can_OpenNewRoom();
}

void TQXMPDDesk::dts_SndExtRmMsg(int32_t rmid)
{
    m_Core.dts_SndExtRmMsg(rmid);
}

IRoomFrame *TQXMPDDesk::crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx)
{
    return m_Core.open_RoomTab(kind == TPDRoomKind::CntGm ? TRoomKind::CntGmPD : TRoomKind::PlayPD, roomid, caption,
                               imgidx);
}

int32_t TQXMPDDesk::get_PageCount()
{
    return m_Core.get_PageCount();
}

void TQXMPDDesk::set_ActivePageIndex(int32_t tbindex)
{
    m_Core.set_ActivePageIndex(tbindex);
}

void TQXMPDDesk::doUpdate_PageChged()
{
    m_Core.doUpdate_PageChged();
}

IRoomFrame *TQXMPDDesk::get_PDFullScrRoom(int32_t rmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Core.fullScr_Dlgs();
    TDlgCtGmFullScrInterface *dlg = dlgs ? dlgs->get_OneDlg(rmid) : nullptr;
    TTenroFrameInterface *frm = dlg ? dlg->get_GmRmFrame() : nullptr;
    return frm && frm->get_ChessType() == qxmpddesk::PD_KIND ? frm : nullptr;
}

void TQXMPDDesk::show_PDFullScrDlg(int32_t rmid)
{
    TKZGmFullScrDlgMng *dlgs = m_Core.fullScr_Dlgs();
    TDlgCtGmFullScrInterface *dlg = dlgs ? dlgs->get_OneDlg(rmid) : nullptr;
    if (!dlg)
        return;
    dlg->upd_AllDlgTitle(m_Core.get_AppTitlePreStr());
    dlg->show();
}

QList<IRoomFrame *> TQXMPDDesk::get_FullScrRoomFrames()
{
    return m_Core.get_FullScrRoomFrames();
}

const TKZQXGameInfo *TQXMPDDesk::get_CntGameInfo_PD(const QString &gmid)
{
    TKZQXCntGmMng *m = m_Core.cntGm_Mng();
    return m && !gmid.isEmpty() ? m->get_GameInfo(gmid) : nullptr;
}

const TKZQXContestInfo *TQXMPDDesk::get_CntContestInfo_PD(const QString &cntid)
{
    TKZQXCntGmMng *m = m_Core.cntGm_Mng();
    return m && !cntid.isEmpty() ? m->get_ContestInfo(cntid) : nullptr;
}

// ---- chat lines

QString TQXMPDDesk::get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype)
{
    return m_Core.get_ShowChatMsg_New(userid, msg, chstype);
}

QString TQXMPDDesk::get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype)
{
    return m_Core.get_ShowChatMsg_New(userid, msgid, chstype);
}

// ---- questions

void TQXMPDDesk::ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done)
{
    ask_Invitation(usid, desc, std::move(done));
}

void TQXMPDDesk::ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done)
{
    ask_GameType(nick, score, std::move(done));
}

void TQXMPDDesk::ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done)
{
    m_Core.ask_Query_IC(title, text, std::move(done));
}
