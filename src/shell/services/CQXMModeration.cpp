#include "CQXMModeration.h"
#include "CQXMForm.h"
#include "CQXMHallDesk.h"

#include "CKZGnrlMainSnd.h"
#include "CQXMDlgMnger.h"

void TQXMModeration::call_Manager(int32_t rmid, int32_t reason)
{
    m_F.dotrs_USCallNTMNG(rmid, reason);
}

void TQXMModeration::judge_Loss(int32_t rmid, int32_t resid)
{
    m_F.dotrs_NTMngJdgGMLoss(rmid, resid);
}

void TQXMModeration::kick(int32_t rmid, const QString &usid)
{
    m_F.dotrs_UserReqTickOffRm(rmid, usid);
}

void TQXMModeration::kick_ByMng(int32_t rmid, const QString &usid)
{
    m_F.dotrs_UserReqTickOffRmByMng(rmid, usid);
}

void TQXMModeration::forbid_Chat(int32_t rmid, const QString &usid)
{
    m_F.dotrs_UserReqForbidMsg(rmid, usid);
}

void TQXMModeration::permit_Chat(int32_t rmid, const QString &usid)
{
    m_F.dotrs_UserReqPermitMsg(rmid, usid);
}

void TQXMModeration::forbid_ChatAll(const QString &usid)
{
    m_F.dotrs_UserReqForbidMsgPtFormByMng(usid);
}

void TQXMModeration::kick_FromPlatform(const QString &usid)
{
    m_F.dotrs_UserReqTickOffPtFormByMng(usid);
}

void TQXMModeration::open_ShortMsg(const QString &usid)
{
    m_F.dotrs_ShowReqSdMsgDlg(usid);
}

void TQXMModeration::open_SendMoney(const QString &usid)
{
    m_F.dts_AppSndVRMny(usid);
}

// Purposes are 1 (show) and 2 (locate); the hall's menus pass 0 for showing.
void TQXMModeration::req_UserInfo(const QString &usid, int32_t kind, bool byid)
{
    TKZGnrlMainSnd::dotrs_ReqUserInfo(usid, kind == 2 ? 2 : 1, byid);
}

IUserInfoDlg *TQXMModeration::user_InfoDlg()
{
    return m_F.QXMDlg_Mnger ? dynamic_cast<IUserInfoDlg *>(m_F.QXMDlg_Mnger->get_Dlg(DGTP_USERINFO)) : nullptr;
}

void TQXMModeration::show_UserInfoDlg()
{
    if (auto *w = dynamic_cast<QWidget *>(user_InfoDlg()))
        m_F.showDlg_InCenter(w);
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
    return m_F.m_HallDesk && m_F.m_HallDesk->is_UserInList(usertype, usid);
}

void TQXMModeration::set_MenuUser(int32_t rmid, const QString &usid)
{
    m_F.set_UsOpeMenuRec(rmid, usid);
}

QWidget *TQXMModeration::make_UserInfoDlg()
{
    return m_F.m_UserInfoDlgMaker ? m_F.m_UserInfoDlgMaker() : nullptr;
}

void TQXMModeration::platform_Kick(int pmttm, bool istick)
{
    m_F.dts_RecIsTickOffPtFm(pmttm, istick);
}

void TQXMModeration::platform_ChatBan(int pmttm, bool isfbt, bool ismngope)
{
    m_F.dts_RecIsFbtMsgAll(pmttm, isfbt, ismngope);
}

void TQXMModeration::set_CanChatAll(bool canmsg, bool isshownt)
{
    m_F.dotrs_UserBeForbitMsgAll(canmsg, isshownt);
}

int32_t TQXMModeration::ban_SecondsLeft() const
{
    return m_F.fbtmsg_dwct;
}

void TQXMModeration::mng_Result(int rmid, int resid)
{
    m_F.net_GMRMNtMngResult(rmid, resid);
}
