// Moderation, short messages and the user menu of the rooms.
#include "CQXMModeration.h"
#include "CQXMForm.h"
#include "CQXMHallDesk.h"
#include "CQXMMailDesk.h"

#include "CQXMDlgMnger.h"

#include "CFrameHall.h"
#include "CKZCChsTrsBean.h"
#include "CKZGnrlMainSnd.h"
#include "CKZIChsTrsBean.h"
#include "CKZPDTrsBean.h"
#include "CKZMsgNoteCmd.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTenroContext.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZImgGdiBitBtn.h"
#include "CShellLog.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTcpSocket>

#include <limits>

TQXMModeration::TQXMModeration(TQXMForm &form) : m_F(form)
{
    // The form is the connection's context, so the handler stays connected as long as the form
    // lives. This object must live as long, since the handler uses it.
    QObject::connect(&m_F, &TQXMForm::sig_ReceiveUsCmd, &m_F,
                     [this](const QString &usid, const QString &cmd) { show_UsCmdNote(usid, cmd); });
}

// ---- short messages and notes ---------------------------------------------------------------------

void TQXMModeration::open_ShortMsg(const QString &usid)
{
    if (m_F.m_MailDesk)
        m_F.m_MailDesk->dotrs_ToWriteMail(usid);
}

void TQXMModeration::open_SendMoney(const QString &usid)
{
    m_F.m_HallDlgs.show_SendMoney(usid);
}

void TQXMModeration::show_UsCmdNote(const QString &usid, const QString &cmd)
{
    // The sender may be someone the hall does not list; the note is then made with an empty
    // nickname.
    const TTenroUserInfo *us = m_F.frame_hall ? m_F.frame_hall->get_UserInfo_InAll(usid) : nullptr;
    m_F.m_Boxes.show_Msg(
        CKZMsgNoteCmd::get_UsPsNoteStr(usid, us ? us->user_nickname : QString(), cmd, m_F.LANG_DIC.get()));
}

// ---- the user lists --------------------------------------------------------------------------------

// Purposes are 1 (show) and 2 (locate); the hall's menus pass 0 for showing.
void TQXMModeration::req_UserInfo(const QString &usid, int32_t kind, bool byid)
{
    TKZGnrlMainSnd::dotrs_ReqUserInfo(usid, kind == 2 ? 2 : 1, byid);
}

IUserInfoDlg *TQXMModeration::user_InfoDlg()
{
    // The manager keeps plain widgets, so the dialog is cast across to the interface. Null means
    // that there is no manager, no open dialog or one of another type.
    return m_F.QXMDlg_Mnger ? dynamic_cast<IUserInfoDlg *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_USERINFO)) : nullptr;
}

void TQXMModeration::show_UserInfoDlg()
{
    // Cast back from the interface to the widget; a missing dialog stays null through the cast and
    // nothing is shown.
    if (auto *w = dynamic_cast<QWidget *>(user_InfoDlg()))
        m_F.m_Boxes.show_Centered(w);
}

void TQXMModeration::add_ToList(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(usertype, usid);
}

void TQXMModeration::del_FromList(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(usertype, usid);
}

bool TQXMModeration::in_List(int32_t usertype, const QString &usid) const
{
    // Before the hall desk exists nobody counts as listed.
    return m_F.m_HallDesk && m_F.m_HallDesk->is_UserInList(usertype, usid);
}

QWidget *TQXMModeration::make_UserInfoDlg()
{
    return m_F.m_HallDlgs.m_UserInfoDlgMaker ? m_F.m_HallDlgs.m_UserInfoDlgMaker() : nullptr;
}

// ---- the user menu --------------------------------------------------------------------------------

void TQXMModeration::set_MenuUser(int32_t rmid, const QString &usid)
{
    m_MenuUser.rmid = rmid;
    m_MenuUser.usid = usid;
}

QMenu *TQXMModeration::user_Menu()
{
    // Built once and shared by the rooms. A room names its target with set_MenuUser before showing
    // it, so the items must not capture a user of their own.
    if (m_UserMenu)
        return m_UserMenu;
    m_UserMenu = new QMenu(&m_F);
    QMenu *m = m_UserMenu;
    // Every item acts on the menu's target at the time it is chosen.
    auto item = [this](QMenu *menu, const char *cap, auto act) {
        QAction *a = menu->addAction(tenroText(cap));
        QObject::connect(a, &QAction::triggered, &m_F, [this, act] { act(m_MenuUser.rmid, m_MenuUser.usid); });
        return a;
    };
    // Wraps a method that needs only a user; choosing the item without one does nothing.
    auto forUser = [](void (TQXMModeration::*f)(const QString &), TQXMModeration *self) {
        return [f, self](int32_t, const QString &usid) {
            if (!usid.isEmpty())
                (self->*f)(usid);
        };
    };
    // The same for a method that acts in a room, which must also have a number above 0.
    auto inRoom = [](void (TQXMModeration::*f)(int32_t, const QString &), TQXMModeration *self) {
        return [f, self](int32_t rmid, const QString &usid) {
            if (!usid.isEmpty() && rmid > 0)
                (self->*f)(rmid, usid);
        };
    };
    // This item and the message item ignore their arguments, as their handlers read the menu's
    // target themselves.
    m_PlayApply = item(m, "MENU_PLAYAPPLY", [this](int32_t, const QString &) { menu_PlayApply(); });
    item(m, "MENU_USINFO_CAP", [this](int32_t, const QString &usid) {
        if (!usid.isEmpty())
            req_UserInfo(usid, 1, true);
    });
    m->addSeparator();
    item(m, "MENU_ADDFD", [this](int32_t, const QString &usid) {
        if (!usid.isEmpty())
            add_ToList(3, usid);
    });
    item(m, "MENU_ADDPRS", [this](int32_t, const QString &usid) {
        if (!usid.isEmpty())
            add_ToList(2, usid);
    });
    m->addSeparator();
    m_SdMsg = item(m, "MENU_KZDMSG", [this](int32_t, const QString &) { menu_SendMsg(); });
    m->addSeparator();
    m_TrsMoney = item(m, "MENU_TRSMNY", [this](int32_t, const QString &usid) {
        if (!usid.isEmpty())
            m_F.m_HallDlgs.show_SendMoney(usid);
    });
    // Separators that belong to a hideable group are kept as actions, so that menu_AboutToShow can
    // hide them with the items.
    m_N6 = m->addSeparator();
    m_TickOff = item(m, "MENU_US_TICKOFF", inRoom(&TQXMModeration::kick, this));
    m_ForbidMsg = item(m, "MENU_US_FORBIDMSG", inRoom(&TQXMModeration::forbid_Chat, this));
    m_PermitMsg = item(m, "MENU_US_PERMITMSG", inRoom(&TQXMModeration::permit_Chat, this));
    m_N8 = m->addSeparator();
    QMenu *mng = m->addMenu(tenroText("MENU_MNGOPCP"));
    // The submenu's entry in the parent menu; hiding it takes the whole submenu away.
    m_MngSub = mng->menuAction();
    item(mng, "MENU_USMNG_FBTALLCHAT", forUser(&TQXMModeration::forbid_ChatAll, this));
    mng->addSeparator();
    item(mng, "MENU_USMNG_FBTRMENTER", [this](int32_t rmid, const QString &usid) {
        if (!usid.isEmpty())
            kick_ByMng(rmid, usid);
    });
    mng->addSeparator();
    item(mng, "MENU_USMNG_FBTPTCOM", forUser(&TQXMModeration::kick_FromPlatform, this));
    // The role and the target are looked at on each showing and not when the menu is built, since
    // both can change in between.
    QObject::connect(m_UserMenu, &QMenu::aboutToShow, &m_F, [this] { menu_AboutToShow(); });
    return m_UserMenu;
}

// Hides what the own role cannot do; the rooms set the enabled states before popping it up.
void TQXMModeration::menu_AboutToShow()
{
    // The actions used below exist only after the menu is built, so this makes sure of it whoever
    // calls.
    user_Menu();
    // A manager loses the game, money and room-owner items and keeps the submenu; anybody else, or
    // a user whose record is not loaded, loses the submenu and the separator before it.
    if (m_F.USER_INFO && m_F.USER_INFO->ustype_IsNormMng()) {
        for (QAction *a : {m_PlayApply, m_TrsMoney, m_N6, m_TickOff, m_ForbidMsg, m_PermitMsg, m_N8})
            a->setVisible(false);
    } else {
        m_N8->setVisible(false);
        m_MngSub->setVisible(false);
    }
    const QString &us = m_MenuUser.usid;
    // A user for whom user_IsInPS holds can be sent neither a message nor money. This only
    // disables: the items come back because the room sets their states again before the next
    // showing.
    if (!us.isEmpty() && us != m_F.get_OwnUserId() && m_F.frame_hall && m_F.frame_hall->user_IsInPS(us)) {
        m_SdMsg->setEnabled(false);
        m_TrsMoney->setEnabled(false);
    }
}

void TQXMModeration::menu_PlayApply()
{
    // A copy, so that the request keeps its user even if set_MenuUser names another while the
    // calls below run.
    const QString usid = m_MenuUser.usid;
    if (usid.isEmpty() || m_MenuUser.rmid <= 0 || !m_F.frame_hall)
        return;
    const TTenroUserInfo *us = m_F.frame_hall->get_UserInfo_InAll(usid);
    if (!us)
        return;
    if (us->ustype_CanMnyQXCntRm()) {
        m_F.m_Boxes.show_Msg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    m_F.m_Session.apply_Game(m_F.PT_GM_TYPE, usid);
}

void TQXMModeration::menu_SendMsg()
{
    const QString &usid = m_MenuUser.usid;
    // The target may have left the hall while the menu was open; then no message window opens.
    if (!usid.isEmpty() && m_F.frame_hall && m_F.frame_hall->get_UserInfo_InAll(usid))
        open_ShortMsg(usid);
}

// ---- moderation requests --------------------------------------------------------------------------

void TQXMModeration::owner_Tip(int32_t rmid, const QString &usid, const QString &note)
{
    // The tip needs a nickname, so for a user the hall does not list nothing is shown, although
    // the caller's request has already gone out.
    const TTenroUserInfo *us = m_F.frame_hall ? m_F.frame_hall->get_UserInfo_InAll(usid) : nullptr;
    if (!us)
        return;
    // The line is HTML, so the nickname, which a user chose, is escaped; the note comes from the
    // program's own texts and goes in as it is.
    m_F.m_Chat.sys_InRoom(rmid, TTenroUtils::get_HtmlSystemTipsString(
                                    tenroText("CAP_SYSTIPSHEAD"), TTenroUtils::esc_HtmlText(us->user_nickname) + note));
}

void TQXMModeration::forbid_Chat(int32_t rmid, const QString &usid)
{
    // The request carries the room and the user as texts: room 12 and user u7 go out as 12, u7.
    // The tip after it is local and does not wait for the server's answer, as in permit_Chat and
    // kick.
    TTENRONETTransActionRoot::do_SendTrs(1652, {QString::number(rmid), usid});
    owner_Tip(rmid, usid, tenroText("MSG_RMOWNEFORBIDMSG_SHOW"));
}

void TQXMModeration::permit_Chat(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(1653, {QString::number(rmid), usid});
    owner_Tip(rmid, usid, tenroText("MSG_RMOWNEPERMITMSG_SHOW"));
}

void TQXMModeration::kick(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(1651, {QString::number(rmid), usid});
    owner_Tip(rmid, usid, tenroText("MSG_RMOWNERTICKOFFRM_SHOW"));
}

void TQXMModeration::kick_ByMng(int32_t rmid, const QString &usid)
{
    // The role is tested again here, so the request does not depend on the menu having hidden the
    // item.
    if (m_F.USER_INFO && m_F.USER_INFO->ustype_IsNormMng())
        TTENRONETTransActionRoot::do_SendTrs(2200, {QString::number(rmid), usid});
}

void TQXMModeration::forbid_ChatAll(const QString &usid)
{
    if (m_F.frame_hall)
        m_F.frame_hall->dShowMngDlg_FbtMsg(usid);
}

void TQXMModeration::kick_FromPlatform(const QString &usid)
{
    if (m_F.frame_hall)
        m_F.frame_hall->dShowMngDlg_TickOff(usid);
}

void TQXMModeration::call_Manager(int32_t rmid, int32_t reason)
{
    // The four fields are positional, so the empty last one is sent as well.
    TTENRONETTransActionRoot::do_SendTrs(
        2204, {QString::number(rmid), m_F.get_OwnUserId(), QString::number(reason), QString()});
}

void TQXMModeration::SBtn_CallManagerClick()
{
    // Disabled at the click, before the page is looked at, so repeated clicks do not send repeated
    // calls.
    if (m_F.SBtn_CallManager)
        m_F.SBtn_CallManager->set_S_Enabled(false);
    // The call concerns the room on the current page. A page without a frame, or a frame with a
    // negative room number, sends nothing.
    if (TTenroFrameInterface *f = m_F.m_Tabs.frame_At(m_F.PageControl_Main->currentIndex()))
        if (f->get_RoomNum() >= 0)
            call_Manager(f->get_RoomNum(), 1);
}

void TQXMModeration::judge_Loss(int32_t rmid, int32_t resid)
{
    TKZGnrlMainSnd::dotrs_NTMngJdgGMLoss(rmid, resid);
}

// ---- received moderation --------------------------------------------------------------------------

void TQXMModeration::show_MuteNote()
{
    // The time named is the running count, so platform_ChatBan must set fbtmsg_dwct before calling
    // this.
    m_F.m_Boxes.show_Msg(
        TTenroUtils::fill_Pmt(tenroText("MSG_FBTMSG_SHOW"), 1, TTenroUtils::get_TimeShowStr(m_F.fbtmsg_dwct)));
}

void TQXMModeration::platform_ChatBan(int pmttm, bool isfbt, bool ismngope)
{
    // A lifted ban stops the countdown first, so that no question about it goes out later.
    if (!isfbt) {
        m_F.Tm_ChkPmtMsg->stop();
        set_CanChatAll(true, false);
        return;
    }
    // A ban without a positive length changes nothing; a running one goes on.
    if (pmttm <= 0)
        return;
    // Five seconds more than the server's time, so that the question comes after its end.
    m_F.fbtmsg_dwct = pmttm > std::numeric_limits<int32_t>::max() - 5 ? std::numeric_limits<int32_t>::max() : pmttm + 5;
    // Starting a running timer restarts it, so a second ban replaces the first: after 60 seconds
    // the count is 65 whatever was left.
    m_F.Tm_ChkPmtMsg->start();
    // The note is shown here, once.
    set_CanChatAll(false, false);
    if (ismngope)
        show_MuteNote();
}

void TQXMModeration::set_CanChatAll(bool canmsg, bool)
{
    // Taken before the flag is overwritten. Only the change from banned to allowed counts: a
    // repeated permission gives false, and the rooms are left as they are.
    const bool lifted = canmsg && !m_F.m_CanChatAll;
    m_F.m_CanChatAll = canmsg;
    m_F.m_Records.set_StudyCanSend(0, canmsg);
    if (!lifted)
        return;
    // The ban's end gives the open rooms their chat back, but for those whose owner mutes the user:
    // their lines went dead under the ban when they opened.
    QList<TTenroFrameInterface *> rooms = m_F.m_Tabs.all_Frames();
    // Games in full-screen windows are not among the tabs, so their frames are gathered
    // separately; a window without a frame is skipped.
    if (m_F.CtGmDlg_List)
        for (TDlgCtGmFullScrInterface *dlg : m_F.CtGmDlg_List->get_AllDlgs())
            if (TTenroFrameInterface *frm = dlg->get_GmRmFrame())
                rooms << frm;
    for (TTenroFrameInterface *frm : rooms)
        if (!m_F.is_InForbitChatRm(frm->get_RoomNum()))
            shell_Guarded("set_CanChat", [frm] { frm->set_CanChat(true); });
}

int32_t TQXMModeration::ban_SecondsLeft() const
{
    return m_F.fbtmsg_dwct;
}

void TQXMModeration::platform_Kick(int pmttm, bool istick)
{
    // A notice that does not remove the user is ignored as a whole.
    if (!istick)
        return;
    // Set before the abort, which closes the socket at once and can emit its disconnect signal
    // inside the call; whoever handles that signal must already find the flag.
    m_F.Is_ToReLogin = true;
    m_F.Client_Skt_Main->abort();
    // A positive pmttm is shown as a length of time; zero or less selects the text that has none.
    m_F.m_Boxes.show_Msg(
        pmttm > 0 ? TTenroUtils::fill_Pmt(tenroText("MSG_TICKOFF_SHOW"), 1, TTenroUtils::get_TimeShowStr(pmttm))
                  : tenroText("MSG_TICKOFF_EQID"));
    m_F.to_TerminateApp();
}

// A manager's verdict on a room's game, by the room's game kind.
void TQXMModeration::mng_Result(int rmid, int resid)
{
    TTenroFrameInterface *frm = m_F.m_Tabs.frame(rmid);
    // Kinds 0 and 1 are told by the frame in the tabs, so without such a frame neither is sent.
    if (frm && frm->get_ChessType() == 0)
        goTrsBean()->dotrs_GoGMRMNtMngResult(rmid, resid);
    if (frm && frm->get_ChessType() == 1 && m_F.cchsTrsBean())
        m_F.cchsTrsBean()->dts_CChsGMRMNtMngResult(rmid, resid);
    // The other two games are found by the form's own routes from the room number, whether or not
    // a tab was found above.
    if (m_F.ichs_Route(rmid))
        ichsTrsBean()->dts_IChsGMRMNtMngResult(rmid, resid);
    if (m_F.pd_Route(rmid))
        pdTrsBean()->dts_PDGMRMNtMngResult(rmid, resid);
}
