#pragma once
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class TDlgSendVirMoney;
class TFrameHall;
class TFrameLogin;
class TKZQXUSRgsIf;
class TQXMForm;

// The hall's dialogs: user information, room creation, settings, search, the money transfer, the
// login frame and the title bar's settings and volume buttons.
class TQXMHallDialogs
{
public:
    explicit TQXMHallDialogs(TQXMForm &form);
    ~TQXMHallDialogs();

    // Makers and the login frame's connections, once with the window.
    void wire();
    // The title bar's buttons and the hall frame's room-creation dialog.
    void hook(TFrameHall *fh);
    // The login frame on Panel_FrameLogin, made anew each time the login area shows, and its end.
    void open_Login();
    void free_Login();
    // The login frame's server list, filled with the servers of the list and shown.
    void show_ServerChoice();
    // The settings dialog (type 32, non-modal).
    void show_Settings();
    // The money transfer dialog, made on first use; refuses managers on either side.
    void show_SendMoney(const QString &usid);
    // The search-user dialog (type 101): to the front when open, else a fresh one.
    void show_SearchUser();

    // Makes the user information dialog (a widget implementing IUserInfoDlg); registered as
    // DGTP_USERINFO. Without a maker no dialog opens.
    std::function<QWidget *()> m_UserInfoDlgMaker;
    QPointer<TFrameLogin> frame_login;
    // The registration record the login frame fills.
    std::unique_ptr<TKZQXUSRgsIf> USRGSIF_DIC;
    QPointer<TDlgSendVirMoney> Dlg_SdMoney;

private:
    TQXMForm &m_F;
};
