// Lists and information: user information, friends and blocked lists, own settings, server
// user counts, record and courseware lists, record folders.
#include "CQXMForm.h"

#include "CKZGnrlMainSnd.h"
#include "CQXMDlgMnger.h"

void TQXMForm::dotrs_ReqUserInfo(const QString &usid, int opemark, bool byid)
{
    TKZGnrlMainSnd::dotrs_ReqUserInfo(usid, opemark, byid);
}

void TQXMForm::dotrs_RspAddUserToSAct(int, const TTenroUserInfo &)
{
}
void TQXMForm::dotrs_RspDelUserToSAct(int, const QString &)
{
}
USER_SETTING TQXMForm::get_UserSetInfo() const
{
    return m_UsSet;
}
void TQXMForm::dotrs_RspUserSetInfo(const USER_SETTING &ust)
{
    m_UsSet = ust;
}
void TQXMForm::doNt_Rec_SrvLstUsCt(const QList<TGoSrvUsCount> &srviflst)
{
    upd_SrvUsCounts(srviflst);
}
void TQXMForm::dotrs_ReqUserInfo(const QString &, int32_t)
{
}
void TQXMForm::del_Dlg(int dgtype)
{
    if (QXMDlg_Mnger)
        QXMDlg_Mnger->del_Dlg(dgtype);
}
IUserInfoDlg *TQXMForm::getDlg_UserInfo()
{
    return nullptr;
}
IUserInfoDlg *TQXMForm::crtDlg_UserInfo()
{
    return nullptr;
}
void TQXMForm::showDlg_InCenter(IUserInfoDlg *)
{
}
void TQXMForm::JUsGrpInfo_EnbSrchUser()
{
}
void TQXMForm::dotrs_ReqAddUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqAddUserToSAct(usertype, usid);
}
void TQXMForm::dotrs_ReqDelUserToSAct(int32_t usertype, const QString &usid)
{
    TKZGnrlMainSnd::dotrs_ReqDelUserToSAct(usertype, usid);
}
bool TQXMForm::is_UserInList(int32_t, const QString &) const
{
    return false;
}
QVector<TDlgSrvItem> TQXMForm::get_ServerList(int32_t &nowIndex) const
{
    nowIndex = -1;
    return {};
}
void TQXMForm::set_NowServerUserCount(int32_t)
{
}
int32_t TQXMForm::get_HallUserCount() const
{
    return 0;
}
int32_t TQXMForm::pmt_srv_maxct() const
{
    return 0;
}
QString TQXMForm::lgurl_LoginPage() const
{
    return {};
}
int32_t TQXMForm::lgsz_w() const
{
    return 0;
}
void TQXMForm::dts_DSnd_TrsSvKey(int32_t svid)
{
    dts_DSnd_TrsSvKey(QString::number(svid));
}
void TQXMForm::doPageUrl_BuyGold()
{
}
TQXMDlgMnger *TQXMForm::get_QXMDlgMnger()
{
    return QXMDlg_Mnger.get();
}
int TQXMForm::get_RmBetIfDlgType() const
{
    return DGTP_RMBETIF;
}
