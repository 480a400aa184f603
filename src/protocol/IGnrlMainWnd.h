#pragma once

#include <QList>
#include <QString>

class TTenroUserInfo;
class TKZHanvoSmcDgm;
struct TKZUserClrInfo;

// The user information dialog.
class IUserInfoDlg
{
public:
    virtual ~IUserInfoDlg() = default;
    virtual void set_UsAllInfo(const TKZUserClrInfo &info) = 0;
    virtual void to_ShowUsPosDrt() = 0;
    virtual bool is_Visible() const = 0;
    // Brings a visible dialog to the front, restoring it when minimised.
    virtual void bring_ToFront() = 0;
};

// What the general handler uses of the main window besides its rooms and the hall.
class IGnrlMainWnd
{
public:
    virtual ~IGnrlMainWnd() = default;

    virtual void dts_RecLoginSussOver() = 0;
    // The registration answer for the login frame; nothing once the login frame is gone.
    virtual void loginFrame_UsDoRgs(int retcode) = 0;

    // Room ids the user may not enter or chat in.
    virtual QList<int> &FbdRm_EnterList() = 0;
    virtual QList<int> &FbdRm_ChatList() = 0;
    virtual bool IS_CanChatAll() const = 0;
    virtual void dotrs_UserBeForbitMsgAll(bool canmsg, bool isshownt) = 0;

    // The own club: a member changed, a diagram for the club, a notice for its pane
    // (false when the club pane is not shown).
    virtual void sgrp_UsIfStsChg(const TTenroUserInfo &usif) = 0;
    virtual void sgrp_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    virtual bool sgrp_AddWebShowMsg(const QString &webmsg) = 0;

    // Dialog register: remove and free a dialog type (101 the user search).
    virtual void del_Dlg(int dgtype) = 0;
    // The registered user information dialog (type 31), or null; crtDlg_UserInfo makes
    // and registers one.
    virtual IUserInfoDlg *getDlg_UserInfo() = 0;
    virtual IUserInfoDlg *crtDlg_UserInfo() = 0;
    virtual void showDlg_InCenter(IUserInfoDlg *dlg) = 0;
    // Re-enables the search button of the club information dialog when it is registered.
    virtual void JUsGrpInfo_EnbSrchUser() = 0;

    // HTML notices (a notice with a link into a room, a moderator's notice).
    virtual QString get_CmInRmWebMsg(int rmid, const QString &webmsg) = 0;
    virtual QString get_NmMngSysWebMsg(const QString &webmsg, bool flag) = 0;
};
