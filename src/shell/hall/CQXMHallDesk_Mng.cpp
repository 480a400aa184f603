// The hall desk's moderation: short messages received, the room bans and the moderators'
// notices and calls.
#include "CQXMHallDesk.h"
#include "IQXMCore.h"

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

void TQXMHallDesk::dotrs_ShowRecSdMsgDlg(const QString &usid, const QString &text)
{
    if (usid.isEmpty())
        return;
    TFrameHall *hall = m_Core.get_Hall();
    if (hall && hall->user_IsInPS(usid)) {
        m_Core.do_SendUsCmd(usid, QStringLiteral("ps_02"));
        return;
    }
    const TTENROSettingInfoDic *set = m_Core.get_SettingDic();
    if (set && !set->INFO_USER_IsDrtMsg)
        return;
    TKZDlgListMng *list = m_Core.msg_DlgList();
    if (!list)
        return;
    const TTenroUserInfo *us = hall ? hall->get_UserInfo_InAll(usid) : nullptr;
    auto *dlg = new TDialogRecShortMsg;
    dlg->dlg_id = list->add_Dlg(dlg);
    dlg->sdus_id = usid;
    dlg->set_UsInfo(usid, us ? us->user_nickname : QString(), text, us != nullptr);
    // Over a full-screen contest window it has to stay on top to be seen at all.
    const TKZGmFullScrDlgMng *full = m_Core.fullScr_Dlgs();
    dlg->setWindowFlag(Qt::WindowStaysOnTopHint, full && full->get_DlgCount() > 0);
    m_Core.showDlg_InCenter(static_cast<QWidget *>(dlg));
    dlg->raise();
}

// ---- the room bans ---------------------------------------------------------------------------------

void TQXMHallDesk::dotrs_UserRecForbidMsg(int rmid, bool)
{
    if (FbdRm_ChatListData.contains(rmid))
        return;
    FbdRm_ChatListData.append(rmid);
    if (TTenroFrameInterface *frm = m_Core.get_RoomFrame(rmid))
        shell_Guarded("set_CanChat", [&] { frm->set_CanChat(false); });
    m_Core.set_StudyDlgsCanSdDgm(rmid, false);
}

void TQXMHallDesk::dotrs_UserRecPermitMsg(int rmid)
{
    if (!FbdRm_ChatListData.removeOne(rmid))
        return;
    if (TTenroFrameInterface *frm = m_Core.get_RoomFrame(rmid))
        shell_Guarded("set_CanChat", [&] { frm->set_CanChat(true); });
    // The ban took the room's study window its diagram button; the window gets it back.
    m_Core.set_StudyDlgsCanSdDgm(rmid, true);
}

void TQXMHallDesk::dotrs_UserRecTickOffRm(int rmid, bool isrmowner)
{
    const QString prefix = tenroText("USER_HALLRMCD") + QLatin1Char(':') + QString::number(rmid);
    if (!FbdRm_EnterListData.contains(rmid))
        FbdRm_EnterListData.append(rmid);
    if (TTenroFrameInterface *frm = m_Core.get_RoomFrame(rmid))
        shell_Guarded("exit_Room", [&] { m_Core.exit_RoomFrc(frm); });
    m_Core.Show_KZFMsgDlg(prefix + QLatin1Char('>')
                          + tenroText(isrmowner ? "MSG_TICKOFFRM_SHOW" : "MSG_MNGTICKOFFRM_SHOW"));
}

// ---- the platform's bans and verdicts: the session's and the rooms' -------------------------------

void TQXMHallDesk::dts_RecIsTickOffPtFm(int pmttm, bool istick)
{
    m_Core.dts_RecIsTickOffPtFm(pmttm, istick);
}

void TQXMHallDesk::dts_RecIsFbtMsgAll(int pmttm, bool isfbt, bool ismngope)
{
    m_Core.dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
}

void TQXMHallDesk::net_GMRMNtMngResult(int rmid, int resid)
{
    m_Core.net_GMRMNtMngResult(rmid, resid);
}

// ---- a user calls the managers ---------------------------------------------------------------------

void TQXMHallDesk::dotrs_NtMngBeCalled(int rmid, const QString &usid, int callrst)
{
    const TTenroUserInfo *me = m_Core.get_OwnUser();
    if (!MngFnc_Set_IsRecMsg || !me || !me->ustype_CanMnyQXCntRm())
        return;
    QString text = tenroText("USER_HALLRMCD") + QLatin1Char('=') + QString::number(rmid) + QString::fromUtf8("  ；");
    TFrameHall *hall = m_Core.get_Hall();
    if (const TTenroUserInfo *us = hall ? hall->get_UserInfo_InAll(usid) : nullptr)
        text += us->user_nickname + QString::fromUtf8("（") + tenroText("CAP_USERID") + QString::fromUtf8("：") + usid
                + QString::fromUtf8("），");
    text += tenroText("MENU_CALLPTMNG") + QString::fromUtf8("。");
    if (callrst == 1)
        text += tenroText("MENU_CMNG_GMROGUE");
    else if (callrst == 2)
        text += tenroText("MENU_CMNG_RMIMPOLITE");
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kMain;
    a.text = text;
    a.okCaption = tenroText("MENU_CMINROOM");
    a.showTime = 15;
    if (m_Core.ask(a) == 1)
        m_Core.dotrs_AppComInRoom(rmid);
}
