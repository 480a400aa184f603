#pragma once
#include "CTenroFrameInterface.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class TKZWebBSUtil;
class TRoomChatPane;
class TRoomUserMenu;

// What the three entertainment rooms share: no board and no game, so every game slot of the
// room base does nothing; leaving goes through the main window. The lottery and reward rooms
// also have a user list and a chat pane, made by ini_UsersAndChat.
class TFmEntRoomBase : public TTenroFrameInterface, public IEntRoomSlots
{
public:
    explicit TFmEntRoomBase(QWidget *owner = nullptr);
    ~TFmEntRoomBase() override;

    QTreeWidget *LstVw_UsList = nullptr;
    QTextBrowser *Wbw_LkOnChat = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QPushButton *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr;
    // The user menu (from the list and chat user links) and the chat pane with its room links.
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *ChatPane = nullptr;

    void reset_GoImg(TTenroResourceMIX *) override { }
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &) override { }
    int get_ChessType() const override { return 0; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    void set_CanChat(bool) override { }
    void set_StoneSoundAffect(bool) override { }
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // The users' rows: nickname and id, the user himself on top.
    QStringList get_UserIds() const;
    // The text of the chat pane as plain text.
    QString get_ChatText() const;
    // A system tip of the program's own text into the chat pane.
    void add_SysTip(const QString &text);
    // Sends the chat edit's text unless the word filter catches it.
    void do_SendChat();

protected:
    // The right side: users, chat pane, chat edit, Menu and Exit; returns the panel.
    QWidget *ini_UsersAndChat();
    void add_RoomUsers(const QStringList &usids);
    // The nicknames of the user list centred (the reward-box room's).
    bool Us_Centred = false;

private:
    void upd_UserCaption();
};
