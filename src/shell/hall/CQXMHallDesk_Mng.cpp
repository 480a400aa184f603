// The hall desk's moderation: short messages received, the room bans and the moderators'
// notices and calls.
#include "CQXMHallDesk.h"
#include "CQXMSession.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMModeration.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"

#include "dlgfrms/CDialogRecShortMsg.h"
#include "CFrameHall.h"
#include "CKZDlgListMng.h"
#include "CKZGmFullScrDlgMng.h"
#include "CShellLog.h"
#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IDialogHub.h"

// ---- short messages --------------------------------------------------------------------------------

void TQXMHallDesk::dotrs_UserRecSendShortMsg(const QString &usid, const QString &shdmsg)
{
    dotrs_ShowRecSdMsgDlg(usid, shdmsg);
}

// The checks run in order: an empty sender id, the sender's block, the receiver's own setting. A
// message that passes all of them opens a dialog of its own, so two messages from one sender give
// two dialogs.
void TQXMHallDesk::dotrs_ShowRecSdMsgDlg(const QString &usid, const QString &text)
{
    if (usid.isEmpty())
        return;
    TFrameHall *hall = m_Session.hall();
    // The same test makes is_Blocked drop chat lines, but here the sender also gets a command
    // back. It comes before the setting, so that answer goes out even when direct messages are
    // switched off.
    if (hall && hall->user_IsInPS(usid)) {
        m_Session.send_UserCmd(usid, QStringLiteral("ps_02"));
        return;
    }
    // Without a settings object the message is shown; only a setting that is present and off stops
    // it.
    const TTENROSettingInfoDic *set = m_Settings.settings();
    if (set && !set->INFO_USER_IsDrtMsg)
        return;
    TKZDlgListMng *list = m_Boxes.msg_Dlgs();
    if (!list)
        return;
    // A sender the hall doesn't know still gets his message shown, with an empty nickname and
    // false as the last argument of set_UsInfo.
    const TTenroUserInfo *us = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    auto *dlg = new TDialogRecShortMsg;
    dlg->dlg_id = list->add_Dlg(dlg);
    dlg->sdus_id = usid;
    dlg->set_UsInfo(usid, us ? us->user_nickname : QString(), text, us != nullptr);
    // Over a full-screen contest window it has to stay on top to be seen at all.
    const TKZGmFullScrDlgMng *full = m_Cnt.fullScr_Dlgs();
    // Set before the dialog is shown, because Qt hides a visible widget when its window flags
    // change.
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint, full && full->get_DlgCount() > 0);
    m_Boxes.show_Centered(static_cast<QWidget *>(dlg));
    dlg->raise();
}

// ---- the room bans ---------------------------------------------------------------------------------

void TQXMHallDesk::dotrs_UserRecForbidMsg(int rmid, bool)
{
    // A reference, so the append below changes the desk's own list. The room is listed even when
    // no tab of it is open.
    QList<int> &muted = FbdRm_ChatList();
    if (muted.contains(rmid))
        return;
    muted.append(rmid);
    if (TTenroFrameInterface *frm = m_Tabs.frame(rmid))
        shell_Guarded("set_CanChat", [&] { frm->set_CanChat(false); });
    m_Records.set_StudyCanSend(rmid, false);
}

void TQXMHallDesk::dotrs_UserRecPermitMsg(int rmid)
{
    // A permit for a room that isn't listed ends here and leaves its frame and study window alone.
    // One removal is enough, since dotrs_UserRecForbidMsg never adds a number twice.
    if (!FbdRm_ChatList().removeOne(rmid))
        return;
    if (TTenroFrameInterface *frm = m_Tabs.frame(rmid))
        shell_Guarded("set_CanChat", [&] { frm->set_CanChat(true); });
    // The ban took the room's study window its diagram button; the window gets it back.
    m_Records.set_StudyCanSend(rmid, true);
}

void TQXMHallDesk::dotrs_UserRecTickOffRm(int rmid, bool isrmowner)
{
    const QString prefix = tenroText("USER_HALLRMCD") + QLatin1Char(':') + QString::number(rmid);
    // Listed before the tab closes, and also when the room has no open tab.
    if (QList<int> &kicked = FbdRm_EnterList(); !kicked.contains(rmid))
        kicked.append(rmid);
    if (TTenroFrameInterface *frm = m_Tabs.frame(rmid))
        shell_Guarded("exit_Room", [&] { m_Tabs.exit_Forced(frm); });
    // After this message: the box waits for its reader, the room counts that follow it do not.
    const QString text =
        prefix + QLatin1Char('>') + tenroText(isrmowner ? "MSG_TICKOFFRM_SHOW" : "MSG_MNGTICKOFFRM_SHOW");
    // The text is captured by value because this method has returned by the time the box opens;
    // for room 12 it starts with the caption followed by ":12>".
    m_Boxes.later([boxes = &m_Boxes, text] { boxes->show_Msg(text); });
}

// ---- the platform's bans and verdicts: the session's and the rooms' -------------------------------

void TQXMHallDesk::dts_RecIsTickOffPtFm(int pmttm, bool istick)
{
    m_Mod.platform_Kick(pmttm, istick);
}

void TQXMHallDesk::dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope)
{
    m_Mod.platform_ChatBan(pmttm, isfbt, ismngope);
}

void TQXMHallDesk::net_GMRMNtMngResult(int rmid, int resid)
{
    m_Mod.mng_Result(rmid, resid);
}

// ---- a user calls the managers ---------------------------------------------------------------------

void TQXMHallDesk::dotrs_NtMngBeCalled(int rmid, const QString &usid, int callrst)
{
    const TTenroUserInfo *me = m_Session.own_User();
    if (!MngFnc_Set_IsRecMsg || !me || !me->ustype_CanMnyQXCntRm())
        return;
    QString text = tenroText("USER_HALLRMCD") + QLatin1Char('=') + QString::number(rmid) + QString::fromUtf8("  ；");
    TFrameHall *hall = m_Session.hall();
    // If the hall doesn't know the caller, the text goes straight from the room number to the
    // call, without his id.
    if (const TTenroUserInfo *us = hall ? hall->get_UserInfo_InAll(usid) : nullptr)
        text += us->user_nickname + QString::fromUtf8("（") + tenroText("CAP_USERID") + QString::fromUtf8("：") + usid
                + QString::fromUtf8("），");
    text += tenroText("MENU_CALLPTMNG") + QString::fromUtf8("。");
    // Any other code adds no reason, and the text ends at the full stop.
    if (callrst == 1)
        text += tenroText("MENU_CMNG_GMROGUE");
    else if (callrst == 2)
        text += tenroText("MENU_CMNG_RMIMPOLITE");
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.okCaption = tenroText("MENU_CMINROOM");
    a.showTime = 15;
    // Only the answer 1 enters the room; any other result leaves the call without effect here.
    if (m_Boxes.ask(a) == 1)
        m_Entry.come_In(rmid);
}
