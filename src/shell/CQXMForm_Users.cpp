// Moderation, short messages and who enters and leaves rooms.
#include "CQXMForm.h"
#include "CQXMLessonDesk.h"
#include "CQXMGoDesk.h"
#include "CKZCChsTrsBean.h"
#include "CQXMCChsDesk.h"

#include "CFrameHall.h"
#include "CDialogGameLookOn.h"
#include "CDlgCChsQPStudy.h"
#include "CDlgIChsQPStudy.h"
#include "CDlgPDQPStudy.h"
#include "CQXMIChsDesk.h"
#include "CQXMMailDesk.h"
#include "CQXMPDDesk.h"
#include "CKZDlgListMng.h"
#include "CKZGmFullScrDlgMng.h"
#include "CKZMsgNoteCmd.h"
#include "CShellLog.h"
#include "CTENROLangDic.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroTrsBean.h"
#include "CTenroUserOBJ.h"
#include "CTenroUtils.h"
#include "IDialogHub.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTcpSocket>

void TQXMForm::do_SendUsCmd(const QString &usid, const QString &cmd)
{
    TTENRONETTransActionRoot::do_SendTrs(1010, {usid, cmd});
}

void TQXMForm::dts_SndExtRmMsg(int32_t rmid)
{
    TTENRONETTransActionRoot::do_SendTrs(1400, {QString::number(rmid), get_OwnUserId()});
}

// ---- short messages and notes ---------------------------------------------------------------------

void TQXMForm::dotrs_ShowReqSdMsgDlg(const QString &usid)
{
    if (m_MailDesk)
        m_MailDesk->dotrs_ToWriteMail(usid);
}

// A user the hall does not know still gets a note, built from the id with an empty nickname.
void TQXMForm::show_UsCmdNote(const QString &usid, const QString &cmd)
{
    const TTenroUserInfo *us = frame_hall ? frame_hall->get_UserInfo_InAll(usid) : nullptr;
    Show_KZFMsgDlg(CKZMsgNoteCmd::get_UsPsNoteStr(usid, us ? us->user_nickname : QString(), cmd, LANG_DIC.get()));
}

// ---- the user menu --------------------------------------------------------------------------------

QMenu *TQXMForm::get_PopMenuUser()
{
    // The menu is built at the first request and then reused, so its captions stay in the language
    // of that moment.
    if (PopMenu_User)
        return PopMenu_User;
    PopMenu_User = new QMenu(this);
    // Adds an entry and connects it to a member slot without arguments. The slots learn whom they
    // concern from UsOpeMenu_rec, which must be filled before the menu opens.
    auto item = [this](QMenu *m, const QString &cap, void (TQXMForm::*slot)()) {
        QAction *a = m->addAction(cap);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *m = PopMenu_User;
    MenuUs_PlayApply = item(m, tenroText("MENU_PLAYAPPLY"), &TQXMForm::MenuUs_PlayApplyClick);
    MenuUs_Usinfo = item(m, tenroText("MENU_USINFO_CAP"), &TQXMForm::MenuUs_UsinfoClick);
    m->addSeparator();
    MenuUs_UsAddFd = item(m, tenroText("MENU_ADDFD"), &TQXMForm::MenuUs_UsAddFdClick);
    MenuUs_UsSetPris = item(m, tenroText("MENU_ADDPRS"), &TQXMForm::MenuUs_UsSetPrisClick);
    m->addSeparator();
    MenuUs_SdMsg = item(m, tenroText("MENU_KZDMSG"), &TQXMForm::MenuUs_SdMsgClick);
    m->addSeparator();
    MenuUs_TrsMoney = item(m, tenroText("MENU_TRSMNY"), &TQXMForm::MenuUs_TrsMoneyClick);
    // Separators N6 and N8 are kept because PopMenu_UserPopup hides them along with the entries
    // they divide.
    N6 = m->addSeparator();
    MenuUs_TickOff = item(m, tenroText("MENU_US_TICKOFF"), &TQXMForm::MenuUs_TickOffClick);
    MenuUs_ForbidMsg = item(m, tenroText("MENU_US_FORBIDMSG"), &TQXMForm::MenuUs_ForbidMsgClick);
    MenuUs_PermitMsg = item(m, tenroText("MENU_US_PERMITMSG"), &TQXMForm::MenuUs_PermitMsgClick);
    N8 = m->addSeparator();
    QMenu *mng = m->addMenu(tenroText("MENU_MNGOPCP"));
    // Hiding the submenu's own action hides all of its entries at once.
    MenuUsMNG_FT = mng->menuAction();
    MenuUsMNG_FBTAllChat = item(mng, tenroText("MENU_USMNG_FBTALLCHAT"), &TQXMForm::MenuUsMNG_FBTAllChatClick);
    mng->addSeparator();
    MenuUsMNG_FBTRmEnter = item(mng, tenroText("MENU_USMNG_FBTRMENTER"), &TQXMForm::MenuUsMNG_FBTRmEnterClick);
    mng->addSeparator();
    MenuUsMNG_FBTPTCom = item(mng, tenroText("MENU_USMNG_FBTPTCOM"), &TQXMForm::MenuUsMNG_FBTPTComClick);
    // aboutToShow is emitted before each display, so role and user are checked anew every time.
    connect(PopMenu_User, &QMenu::aboutToShow, this, &TQXMForm::PopMenu_UserPopup);
    return PopMenu_User;
}

// Hides what the own role cannot do; the rooms set the enabled states before popping it up.
void TQXMForm::PopMenu_UserPopup()
{
    // Makes sure the entries exist when this is called without the menu having been built.
    get_PopMenuUser();
    if (USER_INFO && USER_INFO->ustype_IsNormMng()) {
        for (QAction *a :
             {MenuUs_PlayApply, MenuUs_TrsMoney, N6, MenuUs_TickOff, MenuUs_ForbidMsg, MenuUs_PermitMsg, N8})
            a->setVisible(false);
    } else {
        // Everyone else, also when no user is logged in, loses the manager's submenu and the
        // separator in front of it.
        N8->setVisible(false);
        MenuUsMNG_FT->setVisible(false);
    }
    const QString &us = UsOpeMenu_rec.usid;
    // Messages and money transfer are greyed for another user who is on the hall's list. It only
    // disables and never enables, so that the states the rooms set beforehand are kept.
    if (!us.isEmpty() && us != get_OwnUserId() && frame_hall && frame_hall->user_IsInPS(us)) {
        MenuUs_SdMsg->setEnabled(false);
        MenuUs_TrsMoney->setEnabled(false);
    }
}

void TQXMForm::MenuUs_PlayApplyClick()
{
    const QString usid = UsOpeMenu_rec.usid;
    // A game can be asked for only from a room, hence the number above 0, and only of a user the
    // hall can look up.
    if (usid.isEmpty() || UsOpeMenu_rec.rmid <= 0 || !frame_hall)
        return;
    const TTenroUserInfo *us = frame_hall->get_UserInfo_InAll(usid);
    if (!us)
        return;
    // Such a user cannot be asked for a game; the player is told so and nothing is sent.
    if (us->ustype_CanMnyQXCntRm()) {
        Show_KZFMsgDlg(tenroText("ERR_QXADM_NOTAPPGM"));
        return;
    }
    m_Session.apply_Game(PT_GM_TYPE, usid);
}

void TQXMForm::MenuUs_UsinfoClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_ReqUserInfo(UsOpeMenu_rec.usid, 1, true);
}

void TQXMForm::MenuUs_UsAddFdClick()
{
    // The number is what sets this entry apart from MenuUs_UsSetPrisClick, which makes the same
    // request with 2.
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_ReqAddUserToSAct(3, UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUs_UsSetPrisClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_ReqAddUserToSAct(2, UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUs_SdMsgClick()
{
    const QString &usid = UsOpeMenu_rec.usid;
    // The user must still be known to the hall, as he may have left while the menu was open.
    if (!usid.isEmpty() && frame_hall && frame_hall->get_UserInfo_InAll(usid))
        dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMForm::MenuUs_TrsMoneyClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty())
        doShow_SendMnyDlg(UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUs_TickOffClick()
{
    // This and the next two act on a room, so a record without a room number, or without a user,
    // sends nothing.
    if (!UsOpeMenu_rec.usid.isEmpty() && UsOpeMenu_rec.rmid > 0)
        dotrs_UserReqTickOffRm(UsOpeMenu_rec.rmid, UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUs_ForbidMsgClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty() && UsOpeMenu_rec.rmid > 0)
        dotrs_UserReqForbidMsg(UsOpeMenu_rec.rmid, UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUs_PermitMsgClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty() && UsOpeMenu_rec.rmid > 0)
        dotrs_UserReqPermitMsg(UsOpeMenu_rec.rmid, UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUsMNG_FBTAllChatClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_UserReqForbidMsgPtFormByMng(UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUsMNG_FBTPTComClick()
{
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_UserReqTickOffPtFormByMng(UsOpeMenu_rec.usid);
}

void TQXMForm::MenuUsMNG_FBTRmEnterClick()
{
    // Whether the own role allows it is decided in dotrs_UserReqTickOffRmByMng, not here.
    if (!UsOpeMenu_rec.usid.isEmpty())
        dotrs_UserReqTickOffRmByMng(UsOpeMenu_rec.rmid, UsOpeMenu_rec.usid);
}

// ---- moderation requests --------------------------------------------------------------------------

namespace qxmform_users {
// The owner's note in the room about the user concerned; none for a user the hall does not know.
void rmOwnerTip(TQXMForm *f, int32_t rmid, const QString &usid, const QString &note)
{
    const TTenroUserInfo *us = f->frame_hall ? f->frame_hall->get_UserInfo_InAll(usid) : nullptr;
    // The request has already gone out by now; for an unknown user only the note in the room is
    // left out.
    if (!us)
        return;
    // The nickname is chosen by a user and is escaped so that it cannot act as markup. The note
    // comes from the language texts and is appended as it is.
    f->dotrs_ShowSysInfoInRoom(
        rmid, TTenroUtils::get_HtmlSystemTipsString(tenroText("CAP_SYSTIPSHEAD"),
                                                    TTenroUtils::esc_HtmlText(us->user_nickname) + note));
}
} // namespace qxmform_users

// Sends the request and writes the note at once, without waiting for the server.
// dotrs_UserReqPermitMsg and dotrs_UserReqTickOffRm work the same way with numbers 1653 and 1651.
void TQXMForm::dotrs_UserReqForbidMsg(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(1652, {QString::number(rmid), usid});
    qxmform_users::rmOwnerTip(this, rmid, usid, tenroText("MSG_RMOWNEFORBIDMSG_SHOW"));
}

void TQXMForm::dotrs_UserReqPermitMsg(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(1653, {QString::number(rmid), usid});
    qxmform_users::rmOwnerTip(this, rmid, usid, tenroText("MSG_RMOWNEPERMITMSG_SHOW"));
}

void TQXMForm::dotrs_UserReqTickOffRm(int32_t rmid, const QString &usid)
{
    TTENRONETTransActionRoot::do_SendTrs(1651, {QString::number(rmid), usid});
    qxmform_users::rmOwnerTip(this, rmid, usid, tenroText("MSG_RMOWNERTICKOFFRM_SHOW"));
}

void TQXMForm::dotrs_UserReqTickOffRmByMng(int32_t rmid, const QString &usid)
{
    // For anyone but a manager the call ends silently. No note appears in the room, unlike the
    // owner's requests above.
    if (USER_INFO && USER_INFO->ustype_IsNormMng())
        TTENRONETTransActionRoot::do_SendTrs(2200, {QString::number(rmid), usid});
}

// Nothing is sent from here: the hall opens its dialog for the user, and without a hall nothing
// happens.
void TQXMForm::dotrs_UserReqForbidMsgPtFormByMng(const QString &usid)
{
    if (frame_hall)
        frame_hall->dShowMngDlg_FbtMsg(usid);
}

void TQXMForm::dotrs_UserReqTickOffPtFormByMng(const QString &usid)
{
    if (frame_hall)
        frame_hall->dShowMngDlg_TickOff(usid);
}

void TQXMForm::dts_NtMngRevkBCRM(int32_t vrrmid, int32_t bcrmid)
{
    TTENRONETTransActionRoot::do_SendTrs(2015, {QString::number(vrrmid), QString::number(bcrmid)});
}

void TQXMForm::dotrs_USCallNTMNG(int32_t rmid, int32_t reason)
{
    // The empty last field is sent all the same, so that the request has its four fields.
    TTENRONETTransActionRoot::do_SendTrs(2204,
                                         {QString::number(rmid), get_OwnUserId(), QString::number(reason), QString()});
}

// ---- received moderation --------------------------------------------------------------------------

void TQXMForm::set_StudyDlgsCanSdDgm(int32_t rmid, bool cansd)
{
    // Go, Chinese chess, chess, draughts in that order: with a room, only the first visible window of that
    // room; without one (0), every visible window.
    auto fits = [rmid](QWidget *dlg, int32_t dlgroom) {
        // The null test comes first, so a missing window is never dereferenced. Room 0 matches
        // every visible window, otherwise the numbers must be equal.
        return dlg && dlg->isVisible() && (rmid == 0 || dlgroom == rmid);
    };
    // For room 12 a visible Go window of that room is set and the search ends. For room 0 it is
    // set too, but the return is passed over and the other three kinds follow.
    if (TDialogGameLookOn *go = m_GoDesk ? m_GoDesk->get_GoStudyDlg() : nullptr; fits(go, go ? go->room_num : -1)) {
        go->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    if (TDlgCChsQPStudy *cc = cchs_Desk() ? cchs_Desk()->get_CChsStudyDlg() : nullptr;
        fits(cc, cc ? cc->Room_Num : -1)) {
        cc->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgIChsQPStudy *ic = m_IChsDesk ? m_IChsDesk->get_IChsStudyDlg() : nullptr;
    if (fits(ic, ic ? ic->Room_Num : -1)) {
        ic->set_CanSdDgm(cansd);
        if (rmid)
            return;
    }
    TDlgPDQPStudy *pd = m_PDDesk ? m_PDDesk->get_StudyDlg() : nullptr;
    // The last kind needs no return, as nothing follows it.
    if (fits(pd, pd ? pd->Room_Num : -1))
        pd->set_CanSdDgm(cansd);
}

// Puts the time in fbtmsg_dwct into the text's first placeholder. Just after a ban of 60 seconds
// arrives that value is 65, because dts_RecIsFbtMsgAll adds five.
void TQXMForm::show_FbtMsgNote()
{
    Show_KZFMsgDlg(TTenroUtils::fill_Pmt(tenroText("MSG_FBTMSG_SHOW"), 1, TTenroUtils::get_TimeShowStr(fbtmsg_dwct)));
}

// A lifted ban stops the timer and frees the chat. A new one stores its time, starts the timer and
// closes the chat, with the sum held at the largest 32-bit value instead of overflowing.
void TQXMForm::dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope)
{
    if (!isfbt) {
        // The timer stops before the chat is freed, so that it does not go on asking about a ban
        // that is over.
        Tm_ChkPmtMsg->stop();
        dotrs_UserBeForbitMsgAll(true, false);
        return;
    }
    // A ban without a positive time is ignored, and chat and timer stay as they were.
    if (pmttm <= 0)
        return;
    // Five seconds more than the server's time, so that the question comes after its end.
    fbtmsg_dwct = pmttm > std::numeric_limits<int32_t>::max() - 5 ? std::numeric_limits<int32_t>::max() : pmttm + 5;
    Tm_ChkPmtMsg->start();
    // The note is shown here, once.
    dotrs_UserBeForbitMsgAll(false, false);
    // The user sees the note only when a manager imposed the ban; otherwise the chat is closed
    // without a message.
    if (ismngope)
        show_FbtMsgNote();
}

void TQXMForm::dts_RecIsTickOffPtFm(int pmttm, bool istick)
{
    // Only a real removal is acted on; a false flag leaves the connection and the program running.
    if (!istick)
        return;
    // Set before the abort, which can emit the socket's disconnected signal at once, so that a
    // handler already finds the flag.
    Is_ToReLogin = true;
    // Closes the connection immediately and drops data still waiting to be sent, where a normal
    // disconnect would first write it out.
    Client_Skt_Main->abort();
    // With a positive time the text names how long the removal lasts; zero or less selects the
    // other text, which carries no time.
    Show_KZFMsgDlg(pmttm > 0
                       ? TTenroUtils::fill_Pmt(tenroText("MSG_TICKOFF_SHOW"), 1, TTenroUtils::get_TimeShowStr(pmttm))
                       : tenroText("MSG_TICKOFF_EQID"));
    to_TerminateApp();
}

// A manager's verdict on a room's game, by the room's game kind.
void TQXMForm::net_GMRMNtMngResult(int rmid, int resid)
{
    // The frame may be null when the room was closed before the verdict came; the two direct
    // branches then do nothing.
    TTenroFrameInterface *frm = get_RoomFrame(rmid);
    if (frm && frm->get_ChessType() == 0)
        goTrsBean()->dotrs_GoGMRMNtMngResult(rmid, resid);
    if (frm && frm->get_ChessType() == 1 && cchsTrsBean())
        cchsTrsBean()->dts_CChsGMRMNtMngResult(rmid, resid);
    // The last two kinds are tested by their route functions, which take the room number and do
    // not use the frame found above.
    if (ichs_Route(rmid))
        ichsTrsBean()->dts_IChsGMRMNtMngResult(rmid, resid);
    if (pd_Route(rmid))
        pdTrsBean()->dts_PDGMRMNtMngResult(rmid, resid);
}
