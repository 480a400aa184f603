#pragma once
#include "IGnrlMainWnd.h"
#include "IGnrlRelays.h"

class TQXMForm;

// Connects the general handler's targets to the main window for what the connection needs:
// the end of the login data, the heartbeat answer and the UDP confirmation. It takes only the
// targets nobody has taken yet and gives them back when it goes; the rest of each interface
// has nothing to do until rooms, clubs and dialogs exist, and does nothing.
class TKZShellGnrlLinks : public IGnrlMainWnd, public ILinkRelay, public IUserRelay
{
public:
    explicit TKZShellGnrlLinks(TQXMForm *form);
    ~TKZShellGnrlLinks() override;
    TKZShellGnrlLinks(const TKZShellGnrlLinks &) = delete;
    TKZShellGnrlLinks &operator=(const TKZShellGnrlLinks &) = delete;

    // IGnrlMainWnd
    void dts_RecLoginSussOver() override;
    void loginFrame_UsDoRgs(int retcode) override;
    QList<int> &FbdRm_EnterList() override { return m_FbdEnter; }
    QList<int> &FbdRm_ChatList() override { return m_FbdChat; }
    bool IS_CanChatAll() const override;
    void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) override;
    void sgrp_UsIfStsChg(const TTenroUserInfo &) override { }
    void sgrp_UsScmDgm(const TKZHanvoSmcDgm &) override { }
    bool sgrp_AddWebShowMsg(const QString &) override { return false; }
    void del_Dlg(int dgtype) override;
    IUserInfoDlg *getDlg_UserInfo() override { return nullptr; }
    IUserInfoDlg *crtDlg_UserInfo() override { return nullptr; }
    void showDlg_InCenter(IUserInfoDlg *) override { }
    void JUsGrpInfo_EnbSrchUser() override { }
    QString get_CmInRmWebMsg(int, const QString &webmsg) override { return webmsg; }
    QString get_NmMngSysWebMsg(const QString &webmsg, bool) override { return webmsg; }

    // ILinkRelay
    void dts_RecServerHeartBeatInfo() override;
    void dotrs_DisConnectSomeOne(int, const QString &, const QString &) override { }
    void dotrs_DisConnectUserGmLose(int, const QString &, const QString &) override { }
    void dotrs_GmFailByDisconnect(int) override { }
    void dotrs_GMNotValid(int) override { }
    void fupan_RecCanDiscuss(int) override { }

    // IUserRelay
    void dotrs_CrtGameRoom(int) override { }
    void dotrs_SetGmRmChallanger(int, int) override { }
    void dotrs_UDPOK() override;
    void dotrs_RspAddUserToSAct(int, const TTenroUserInfo &) override { }
    void dotrs_RspDelUserToSAct(int, const QString &) override { }
    USER_SETTING get_UserSetInfo() const override { return m_UsSet; }
    void dotrs_RspUserSetInfo(const USER_SETTING &ust) override { m_UsSet = ust; }

private:
    TQXMForm *m_Form;
    QList<int> m_FbdEnter, m_FbdChat;
    USER_SETTING m_UsSet;
};
