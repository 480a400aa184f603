// What the hall desk asks of the main window, and what the rest of the window asks of the desk.
#include "CQXMForm.h"
#include "CQXMHallDesk.h"

#include "CTenroServerListDic.h"

IDlgMainWnd &TQXMForm::dlg_MainWnd()
{
    return *m_HallDesk;
}

QWidget *TQXMForm::make_UserInfoDlg()
{
    return m_UserInfoDlgMaker ? m_UserInfoDlgMaker() : nullptr;
}

bool TQXMForm::is_InForbitChatRm(int rmid) const
{
    return m_HallDesk && m_HallDesk->is_InForbitChatRm(rmid);
}

bool TQXMForm::is_InForbitEnterRm(int rmid) const
{
    return m_HallDesk && m_HallDesk->is_InForbitEnterRm(rmid);
}

bool TQXMForm::get_NowServerName(QString &name) const
{
    const TTenroServerInfo *s = SrvLst_Login.get_NowServer();
    if (!s)
        return false;
    name = s->Server_Name;
    return true;
}
