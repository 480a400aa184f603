#pragma once
#include "CTenroFrameInterface.h"

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QVBoxLayout;
class ICCBoardHost;
class ICChsPlayRoomHost;
class TKZCCSclBoardBase;
struct TCCSclRmState;
struct TCCSclBoardState;

// What the teacher's school room and the listener's look-on room share: the board panel, the
// record memo, the teacher pane, the user list (teacher first, own row next), the chat and the
// posted leaving. The school board itself is the derived room's.
class TFrameCCHSSclRoomBase : public TTenroFrameInterface
{
public:
    TFrameCCHSSclRoomBase(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSSclRoomBase() override;

    virtual TKZCCSclBoardBase *board() const = 0;

    int get_ChessType() const override { return 1; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override { }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void exit_Room() override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void set_IsSound(bool issound) override { Rm_IsSound = issound; }
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool ispms) override { Is_SclPmDgm = ispms; }
    void dNet_SclRc_PmFtHnd(bool ispms) override { Is_SclPmHnd = ispms; }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_ChatMsg(const QString &msg) override;
    void send_ChatMsg(const QString &text);
    // The users of a room state, by id.
    void add_userList(const QStringList &uslist);
    QStringList user_Ids() const;
    // A line in the teacher pane (escaped here).
    void add_RmNote(const QString &text);

    // The board part of a room state.
    static TCCSclBoardState board_State(const TCCSclRmState &st);

    // The teacher's id: his row stays on top.
    QString UsId_Owner;
    bool Rm_IsSound = false;
    bool Is_SclPmDgm = true;
    bool Is_SclPmHnd = false;
    bool is_CanChatMsg = true;

    QWidget *Panel_LeftTopBase = nullptr;
    QWidget *Panel_Tools = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QPlainTextEdit *Memo_QPInfo = nullptr;
    QTextBrowser *WB_RmOwnerMsg = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QTextBrowser *WB_ChatInfo = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QPushButton *Btn_RStudy = nullptr;
    QPushButton *Btn_RExtRoom = nullptr;

protected:
    ICChsPlayRoomHost *Host = nullptr;
    ICCBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    // Opens the study window on the board as it is.
    void open_Study();
    void sort_Users();
};
