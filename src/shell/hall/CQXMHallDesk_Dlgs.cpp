// The hall desk's side of the general handler's window (the user information dialog, the club
// pane's notices) and of the dialogs' window (short messages, the user lists, the web panes'
// links). What belongs to the session, the servers and the dialog hub is the window's.
#include "CQXMHallDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMToolBar.h"
#include "CKZWebMsgUtil.h"

#include "CDlgRmBetIfAll.h"
#include "CFmQXArea.h"
#include "CFrameHall.h"
#include "CKZGnrlMainSnd.h"
#include "CQXMDlgMnger.h"
#include "CTENRONETTransActionRoot.h"

#include <QWidget>

// ---- the session's part of the general handler's window --------------------------------------------

void TQXMHallDesk::dts_RecLoginSussOver()
{
    m_Session.login_Over();
}

void TQXMHallDesk::loginFrame_UsDoRgs(int retcode)
{
    m_Session.login_Registered(retcode);
}

bool TQXMHallDesk::IS_CanChatAll() const
{
    return m_Chat.can_ChatAll();
}

// The chat ban over the whole platform is the window's: its chat and the study windows follow it.
void TQXMHallDesk::dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt)
{
    m_Mod.set_CanChatAll(canmsg, isshownt);
}

// ---- the own club's pane ---------------------------------------------------------------------------

void TQXMHallDesk::sgrp_UsIfStsChg(const TTenroUserInfo &usif)
{
    m_Chat.pane_Member(usif);
}

void TQXMHallDesk::sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    m_Chat.pane_Diagram(dgminfo);
}

bool TQXMHallDesk::sgrp_AddWebShowMsg(const QString &webmsg)
{
    return m_Chat.pane_Msg(webmsg);
}

// The club information dialog's user search sits on its invitation page, which is switched off
// (TDlgQXUsGrpInfoOpe2::Is_GrpVteOn): there is no search button to enable.
void TQXMHallDesk::JUsGrpInfo_EnbSrchUser()
{
}

// A moderator's notice as a pane line: with a link into the room it names, or framed as a system
// notice (the server's markup kept when flag is false).
QString TQXMHallDesk::get_CmInRmWebMsg(int rmid, const QString &webmsg)
{
    return TKZWebMsgUtil::get_CmInRmWebMsg(rmid, webmsg);
}

QString TQXMHallDesk::get_NmMngSysWebMsg(const QString &webmsg, bool flag)
{
    return TKZWebMsgUtil::get_NmMngSysWebMsg(webmsg, flag);
}

// ---- the user information dialog -------------------------------------------------------------------

void TQXMHallDesk::del_Dlg(int dgtype)
{
    if (TQXMDlgMnger *reg = m_Boxes.dlg_Register())
        reg->del_Dlg(dgtype);
}

IUserInfoDlg *TQXMHallDesk::getDlg_UserInfo()
{
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    return reg ? dynamic_cast<IUserInfoDlg *>(reg->get_Dlg(DLGTP_USERINFO)) : nullptr;
}

IUserInfoDlg *TQXMHallDesk::crtDlg_UserInfo()
{
    TQXMDlgMnger *reg = m_Boxes.dlg_Register();
    QWidget *w = reg ? m_Mod.make_UserInfoDlg() : nullptr;
    if (!w)
        return nullptr;
    auto *dlg = dynamic_cast<IUserInfoDlg *>(w);
    if (!dlg) {
        delete w;
        return nullptr;
    }
    reg->add_Dlg(DLGTP_USERINFO, w, true);
    return dlg;
}

void TQXMHallDesk::showDlg_InCenter(IUserInfoDlg *dlg)
{
    if (auto *w = dynamic_cast<QWidget *>(dlg))
        m_Boxes.show_Centered(w);
}

// ---- the web panes' links --------------------------------------------------------------------------

void TQXMHallDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Entry.come_In(rmid);
}

// User and diagram links of the club pane open the club frame's menus.
void TQXMHallDesk::web_UserClick(const QString &usid)
{
    m_Chat.user_Click(usid);
}

void TQXMHallDesk::web_DgmClick(const QString &dgmid)
{
    m_Chat.diagram_Click(dgmid);
}

// A league note, wherever it is shown: the contest's settlement information.
void TQXMHallDesk::web_CntPlgClick(const QString &cntid)
{
    TFmQXArea *zone = m_Cnt.zone_Tab();
    if (zone && !cntid.trimmed().isEmpty())
        zone->core().doLstVw_ReqCsmClrInfo(cntid.trimmed());
}

QString TQXMHallDesk::parse_RecChatMsg(const QString &text) const
{
    return m_Chat.parse_Faces(text);
}

QString TQXMHallDesk::RootPath_EXE() const
{
    return m_Settings.root_Path();
}

void TQXMHallDesk::post_DelMsgDlg(int32_t dlgid)
{
    m_Boxes.drop_MsgDlg(dlgid);
}

void TQXMHallDesk::post_DelQXMDlg(int32_t dgtp)
{
    m_Boxes.drop_RegDlg(dgtp);
}

// ---- short messages and the user lists -------------------------------------------------------------

void TQXMHallDesk::dotrs_UserReqSendShortMsg(const QString &usid, const QString &text)
{
    if (usid.isEmpty() || text.isEmpty())
        return;
    TTENRONETTransActionRoot::do_SendTrs(1650, {usid, text});
}

void TQXMHallDesk::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(usertype, usid);
}

void TQXMHallDesk::dotrs_ReqDelUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(usertype, usid);
}

// Kind 2 blocked, 3 friends, anything else the hall's list of all users.
bool TQXMHallDesk::is_UserInList(int32_t usertype, const QString &usid) const
{
    TFrameHall *hall = m_Session.hall();
    if (!hall || usid.isEmpty())
        return false;
    if (usertype == 2)
        return hall->ListMng_User_PS.get_user(usid) != nullptr;
    if (usertype == 3)
        return hall->ListMng_User_FD.get_user(usid) != nullptr;
    return hall->ListMng_User_All.get_user(usid) != nullptr;
}

int32_t TQXMHallDesk::get_FbtMsgDwct() const
{
    return m_Mod.ban_SecondsLeft();
}

bool TQXMHallDesk::is_InWordShield(const QString &text) const
{
    return m_Chat.in_WordShield(text);
}

// ---- servers: the session's ------------------------------------------------------------------------

QVector<TDlgSrvItem> TQXMHallDesk::get_ServerList(int32_t &nowIndex) const
{
    return m_Session.server_List(nowIndex);
}

void TQXMHallDesk::set_NowServerUserCount(int32_t count)
{
    m_Session.set_ServerUserCount(count);
}

// Users of the hall's list, the own user not counted.
int32_t TQXMHallDesk::get_HallUserCount() const
{
    TFrameHall *hall = m_Session.hall();
    return hall ? hall->ListMng_User_All.get_size() : 0;
}

int32_t TQXMHallDesk::pmt_srv_maxct() const
{
    return m_Session.server_MaxUsers();
}

QString TQXMHallDesk::lgurl_LoginPage() const
{
    return m_Session.login_Page();
}

int32_t TQXMHallDesk::lgsz_w() const
{
    return m_Session.login_PageWidth();
}

void TQXMHallDesk::dts_DSnd_TrsSvKey(int32_t svid)
{
    m_Session.move_ToServer(svid);
}

void TQXMHallDesk::doPageUrl_BuyGold()
{
    m_Tools.open_BuyGold();
}

TQXMDlgMnger *TQXMHallDesk::get_QXMDlgMnger()
{
    return m_Boxes.dlg_Register();
}

// The full-screen contest windows' room-bet dialog.
int TQXMHallDesk::get_RmBetIfDlgType() const
{
    return TDlgRmBetIfAll::DLG_TYPE_FULLSCR;
}
