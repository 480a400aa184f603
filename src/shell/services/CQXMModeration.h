#pragma once
#include <QPointer>
#include <QString>
#include <cstdint>

class IUserInfoDlg;
class QAction;
class QMenu;
class QWidget;
class TQXMForm;

// The rooms' user menu and the moderators: requests about a user, the user lists, and the bans
// the server puts on the own user.
class TQXMModeration
{
public:
    // Connects the form's received user commands to their note.
    explicit TQXMModeration(TQXMForm &form);

    void call_Manager(int32_t rmid, int32_t reason);
    // The main window's call-manager button: reason 1 for the room in front. It stays greyed
    // until the next title update finds the room still allows a call, so one click sends once.
    void SBtn_CallManagerClick();
    void judge_Loss(int32_t rmid, int32_t resid);
    // Room-owner and manager moderation requests.
    void kick(int32_t rmid, const QString &usid);
    void kick_ByMng(int32_t rmid, const QString &usid);
    void forbid_Chat(int32_t rmid, const QString &usid);
    void permit_Chat(int32_t rmid, const QString &usid);
    void forbid_ChatAll(const QString &usid);
    void kick_FromPlatform(const QString &usid);
    // Short messages: the compose path.
    void open_ShortMsg(const QString &usid);
    void open_SendMoney(const QString &usid);
    // kind 2 locates the user, anything else shows the information; byid false: usid is a
    // nickname.
    void req_UserInfo(const QString &usid, int32_t kind, bool byid = true);
    // The registered user information dialog (null when none), shown again.
    IUserInfoDlg *user_InfoDlg();
    void show_UserInfoDlg();
    // The user lists (the hall's): 2 blocked, 3 friends.
    void add_ToList(int32_t usertype, const QString &usid);
    void del_FromList(int32_t usertype, const QString &usid);
    bool in_List(int32_t usertype, const QString &usid) const;
    // The shared user menu of the rooms (made on first use) and its target; before it shows, it
    // hides what the own role cannot do.
    QMenu *user_Menu();
    void set_MenuUser(int32_t rmid, const QString &usid);
    // A new user information dialog (null without a maker).
    QWidget *make_UserInfoDlg();
    // The server's bans on the own user: out of the platform, the platform chat ban and its
    // seconds left; a manager's verdict on a room's game.
    void platform_Kick(int pmttm, bool istick);
    void platform_ChatBan(int pmttm, bool isfbt, bool ismngope);
    void set_CanChatAll(bool canmsg, bool isshownt);
    int32_t ban_SecondsLeft() const;
    // The mute note with the time left.
    void show_MuteNote();
    void mng_Result(int rmid, int resid);

private:
    // The note of a user command another client sent about this user.
    void show_UsCmdNote(const QString &usid, const QString &cmd);
    // The owner's note in the room about the user concerned; none for a user the hall does not know.
    void owner_Tip(int32_t rmid, const QString &usid, const QString &note);
    void menu_AboutToShow();
    void menu_PlayApply();
    void menu_SendMsg();

    TQXMForm &m_F;
    struct
    {
        int32_t rmid = 0;
        QString usid;
    } m_MenuUser;
    QPointer<QMenu> m_UserMenu;
    QAction *m_PlayApply = nullptr, *m_TrsMoney = nullptr, *m_SdMsg = nullptr, *m_N6 = nullptr, *m_TickOff = nullptr,
            *m_ForbidMsg = nullptr, *m_PermitMsg = nullptr, *m_N8 = nullptr, *m_MngSub = nullptr;
};
