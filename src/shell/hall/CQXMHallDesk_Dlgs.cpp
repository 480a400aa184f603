// The hall desk's side of the general handler's window (the user information dialog, the club
// pane's notices) and of the dialogs' window (short messages, the user lists, the web panes'
// links). What belongs to the session, the servers and the dialog hub is the window's.
#include "CQXMHallDesk.h"
#include "CKZWebMsgUtil.h"
#include "IQXMCore.h"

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
    m_Core.dts_RecLoginSussOver();
}

void TQXMHallDesk::loginFrame_UsDoRgs(int retcode)
{
    m_Core.loginFrame_UsDoRgs(retcode);
}

bool TQXMHallDesk::IS_CanChatAll() const
{
    return m_Core.IS_CanChatAll();
}

// The chat ban over the whole platform is the window's: its chat and the study windows follow it.
void TQXMHallDesk::dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt)
{
    m_Core.dotrs_UserBeForbitMsgAll(canmsg, isshownt);
}

// ---- the own club's pane ---------------------------------------------------------------------------

void TQXMHallDesk::sgrp_UsIfStsChg(const TTenroUserInfo &usif)
{
    m_Core.sgrp_UsIfStsChg(usif);
}

void TQXMHallDesk::sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo)
{
    m_Core.sgrp_UsScmDgm(dgminfo);
}

bool TQXMHallDesk::sgrp_AddWebShowMsg(const QString &webmsg)
{
    return m_Core.sgrp_AddWebShowMsg(webmsg);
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
    if (TQXMDlgMnger *reg = m_Core.wlt_DlgRegister())
        reg->del_Dlg(dgtype);
}

IUserInfoDlg *TQXMHallDesk::getDlg_UserInfo()
{
    TQXMDlgMnger *reg = m_Core.wlt_DlgRegister();
    return reg ? dynamic_cast<IUserInfoDlg *>(reg->get_Dlg(DLGTP_USERINFO)) : nullptr;
}

IUserInfoDlg *TQXMHallDesk::crtDlg_UserInfo()
{
    TQXMDlgMnger *reg = m_Core.wlt_DlgRegister();
    QWidget *w = reg ? m_Core.make_UserInfoDlg() : nullptr;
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
        m_Core.showDlg_InCenter(w);
}

// ---- the web panes' links --------------------------------------------------------------------------

void TQXMHallDesk::dotrs_AppComInRoom(int32_t rmid)
{
    m_Core.dotrs_AppComInRoom(rmid);
}

// User and diagram links of the club pane open the club frame's menus.
void TQXMHallDesk::web_UserClick(const QString &usid)
{
    m_Core.web_UserClick(usid);
}

void TQXMHallDesk::web_DgmClick(const QString &dgmid)
{
    m_Core.web_DgmClick(dgmid);
}

// A league note, wherever it is shown: the contest's settlement information.
void TQXMHallDesk::web_CntPlgClick(const QString &cntid)
{
    TFmQXArea *zone = m_Core.cnt_ZoneTab();
    if (zone && !cntid.trimmed().isEmpty())
        zone->core().doLstVw_ReqCsmClrInfo(cntid.trimmed());
}

QString TQXMHallDesk::parse_RecChatMsg(const QString &text) const
{
    return m_Core.parse_RecChatMsg(text);
}

QString TQXMHallDesk::RootPath_EXE() const
{
    return m_Core.RootPath_EXE();
}

void TQXMHallDesk::post_DelMsgDlg(int32_t dlgid)
{
    m_Core.post_DelMsgDlg(dlgid);
}

void TQXMHallDesk::post_DelQXMDlg(int32_t dgtp)
{
    m_Core.post_DelQXMDlg(dgtp);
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
    TFrameHall *hall = m_Core.get_Hall();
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
    return m_Core.get_FbtMsgDwct();
}

bool TQXMHallDesk::is_InWordShield(const QString &text) const
{
    return m_Core.is_InWordShield(text);
}

// ---- servers: the session's ------------------------------------------------------------------------

QVector<TDlgSrvItem> TQXMHallDesk::get_ServerList(int32_t &nowIndex) const
{
    return m_Core.get_ServerList(nowIndex);
}

void TQXMHallDesk::set_NowServerUserCount(int32_t count)
{
    m_Core.set_NowServerUserCount(count);
}

// Users of the hall's list, the own user not counted.
int32_t TQXMHallDesk::get_HallUserCount() const
{
    TFrameHall *hall = m_Core.get_Hall();
    return hall ? hall->ListMng_User_All.get_size() : 0;
}

int32_t TQXMHallDesk::pmt_srv_maxct() const
{
    return m_Core.pmt_srv_maxct();
}

QString TQXMHallDesk::lgurl_LoginPage() const
{
    return m_Core.lgurl_LoginPage();
}

int32_t TQXMHallDesk::lgsz_w() const
{
    return m_Core.lgsz_w();
}

void TQXMHallDesk::dts_DSnd_TrsSvKey(int32_t svid)
{
    m_Core.dts_DSnd_TrsSvKey(svid);
}

void TQXMHallDesk::doPageUrl_BuyGold()
{
    m_Core.open_BuyGoldPage();
}

TQXMDlgMnger *TQXMHallDesk::get_QXMDlgMnger()
{
    return m_Core.wlt_DlgRegister();
}

// The full-screen contest windows' room-bet dialog.
int TQXMHallDesk::get_RmBetIfDlgType() const
{
    return TDlgRmBetIfAll::DLG_TYPE_FULLSCR;
}
