#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class TKZImgGdiBitBtn;
class QTextBrowser;
class QTreeWidget;
class IRoomUsersChatHost;
class TKZWebBSUtil;
class TRoomChatPane;
class TRoomUserMenu;

// What the broadcast rooms' panes do alike in every game: the user list (commentator first, the
// own row second, its count in the caption, sorting), the chat line and pane, the user menu, the
// commentary pane of the move shown with its diagrams, the users' diagrams and the record
// navigation buttons. A game's panes build their layout with these parts and add the boards,
// the game information, the title and the record.
class TFrameBocPanesBase : public TTenroFrameInterface
{
public:
    // chstype: the game kind of the user menu's game application; varykind: the kind of the
    // commentary page.
    TFrameBocPanesBase(QWidget *aowner, std::unique_ptr<IRoomUsersChatHost> ushost, int32_t chstype, int32_t varykind);
    ~TFrameBocPanesBase() override;

    // ---- frame
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- diagrams
    void Show_BocDgmDlg(const QString &dgmid);
    void Show_UsScmDgmDlg(const QString &dgmid);
    // The commentary page follows a move index (nothing for -1 or the index shown, unless forced
    // or an input error is to be shown).
    void show_GmVaryPage(int32_t stidx, bool force = false, bool inputerror = false);

    // ---- users and chat
    void add_userList(const QStringList &uslist);
    void set_UserListGMOrder();
    // Header clicks on the level, wins and losses columns sort from two rows.
    TUsLstSortRule get_UsLstSortRule() const override { return {2, 1, 3}; }
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    void send_ChatMsg(const QString &text);
    void Edit_ChatReturn();
    // The user menu on a row of the user list: prepared for USID_SHOW, then an item chosen.
    void set_MenuOpe();
    QString USID_SHOW;
    TRoomUserMenu *UsMenu = nullptr;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FBTAllChat = nullptr,
            *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;

    // ---- state
    int32_t Relat_RMId = 0;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool Chat_Told = false;
    int32_t gm_now_mode = 1;
    int32_t Now_StIdx = 0;
    TKZmcDgmListMng ScmDgm_User;
    TKZmcDgmBocListMng ScmDgm_BOC;
    // The commentator's row comes first in the user list, the own row after it.
    QString Usid_RmOwner;

    // ---- controls
    TKZWebBSUtil *SWeb_GmVaryInfo = nullptr, *SWeb_ChatInfo = nullptr;
    TRoomChatPane *ChatPane = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    TKZImgGdiBitBtn *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    // The record navigation both rooms show.
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;

protected:
    // ---- parts the game's layout places
    // The user list with its columns, its sorting and its menu.
    QTreeWidget *crt_UserList(QWidget *parent);
    // The chat line: the prepared lines, the text (at most 100 characters), the faces.
    QHBoxLayout *crt_ChatRow(QWidget *parent);
    void crt_UserMenu();
    // The commentary and chat panes report their links to the room only; the chat line (made
    // before) sends through the chat pane.
    void bind_Panes(QTextBrowser *vary, QTextBrowser *chat);
    // A small navigation button with its hint on small skin A, added to a tool row.
    static TKZImgGdiBitBtn *crt_NavBtn(QWidget *parent, QHBoxLayout *lay, const QString &cap, const char *hint);
    // The six step buttons with the skin's step pictures, added to a tool row (named after their
    // members where asked).
    void crt_NavBtns(QWidget *parent, QHBoxLayout *nav, bool named);
    // The user menu of a row at a place of the screen.
    void popup_UserMenu(const QString &usid, const QPoint &at);
    void fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const;
    IRoomUsersChatHost &usHost() const { return *UsHost; }

    // ---- what differs by game
    // The level text of a diagram's author.
    virtual QString get_DgmLevelString(const TTenroUserInfo &u) const = 0;
    // The study window on a diagram.
    virtual void show_DgmStudy(const TKZHanvoSmcDgm &dgm) = 0;
    // A commentary page was shown.
    virtual void on_VaryPageShown() { }
    // Every row added puts the commentator and the own row on top again.
    bool Order_OnAdd = false;
    // The commentator owns the room: he may put users out and mute them.
    virtual bool is_SelfRoomOwner() const { return false; }
    // A user row was added with the room-owner flag.
    virtual void on_RoomOwnerAdded(const TTenroUserInfo &) { }
    // The user left.
    virtual void on_UserGone(const QString &) { }

private:
    void upd_UserCountCaption();
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    const int32_t Chs_Type;
    const int32_t Vary_Kind;
    QTextBrowser *Vary_Web = nullptr;
};
