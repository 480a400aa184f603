#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CKZICLogicDef.h"
#include "CTenroFrameInterface.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class IICBoardHost;
class IICBocRoomHost;
class IICPlayRoomHost;
class TKZICBocMngBase;
class TKZICQiPu;
class TKZICSmallBDMng;
class TKZWebBSUtil;

// What the commentator's broadcast room and the onlookers' room share: the right-hand column
// with the small live board, the room buttons, the commentary pane (the diagrams of the move
// shown), the user list, the chat and the game information; the title; saving and studying the
// live record. The rooms add their commentary board and what acts on it. Text from other users
// (notes, nicknames, results) is always shown as text, never as markup.
class TFrameICBocPanes : public TTenroFrameInterface
{
public:
    TFrameICBocPanes(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost, IICBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFrameICBocPanes() override;

    // The room's commentary board.
    virtual TKZICBocMngBase *bigBoard() const = 0;

    // ---- frame
    int get_ChessType() const override { return 2; }
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- game information and diagrams
    void show_GameInfo(const KZIC_GAMEINFO &gminfo);
    void rec_ScmDgmByBoc_Panes(const TKZHanvoSmcDgm &sminfo);
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo);
    void Show_BocDgmDlg(const QString &dgmid);
    void Show_UsScmDgmDlg(const QString &dgmid);
    // The commentary page follows a move index (nothing for -1 or the index shown, unless the
    // page must show the take-back tip).
    void show_GmVaryPage(int32_t stidx, bool force = false, bool inputerror = false);
    // A system tip appended to the commentary pane, as text.
    void add_GmVaryTip(const QString &text);
    // The board is out of step with the relayed game: said once, in the commentary pane.
    void tell_OutOfStep();

    // ---- users and chat
    void add_userList(const QStringList &uslist);
    void set_UserListGMOrder();
    void sort_Users(int column);
    void send_ChatMsg(const QString &text);
    void Edit_ChatReturn();
    QString USID_SHOW;
    // The user menu on a row of the user list: prepared for USID_SHOW, then an item chosen.
    void set_MenuOpe();
    void do_UserMenuItem(QAction *item);
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FBTAllChat = nullptr,
            *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;

    // ---- tools
    // The relayed game's record with the broadcast's header and its PGN text; null before the
    // first move.
    std::unique_ptr<TKZICQiPu> get_LiveRecord() const;
    void Menu_SaveSGFClick();
    void Btn_RStudyClick();
    void show_SmallBoard(bool isshow);
    void Btn_RMenuClick();

    TKZICSmallBDMng *smallBoard() const { return Mng_Small.get(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- state
    KZIC_GAMEINFO Boc_GmInfo;
    int32_t Relat_RMId = 0;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool Chat_Told = false;
    bool OutOfStep_Told = false;
    int32_t gm_now_mode = 1;
    int32_t Now_StIdx = 0;
    bool Sort_FQ = true;
    int32_t Comp_Sort = 0;
    TKZmcDgmListMng ScmDgm_User;
    TKZmcDgmBocListMng ScmDgm_BOC;
    // The commentator's row comes first in the user list, the own row after it.
    QString Usid_RmOwner;

    // ---- controls
    QWidget *Panel_BDBase = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QWidget *Panel_VRRmBase = nullptr;
    QPushButton *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr;
    QPushButton *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_RmMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr, *Menu_RmImpolite = nullptr, *Mnu_RmNotRmd = nullptr, *Mnu_ShowSmallBD = nullptr,
            *Mnu_HideSmallBD = nullptr;
    QTabWidget *Page_Info = nullptr;
    QVBoxLayout *Lay_GmTab = nullptr;
    QTextBrowser *WB_GMVaryMsg = nullptr, *WB_ChatInfo = nullptr;
    TKZWebBSUtil *SWeb_GmVaryInfo = nullptr, *SWeb_ChatInfo = nullptr;
    QLabel *Label_BocMngUserInfo = nullptr, *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QPushButton *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;

protected:
    // The six navigation buttons, added to a tool row.
    void crt_NavBar(QWidget *parent, QHBoxLayout *nav);
    void fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const;
    // The user menu of the main window on a row of the user list.
    void popup_UserMenu(const QString &usid, const QPoint &at);
    // The commentator owns the room: he may put users out and mute them.
    virtual bool is_SelfRoomOwner() const { return false; }
    // A user row was added with the room-owner flag.
    virtual void on_RoomOwnerAdded(const TTenroUserInfo &) { }
    // The user left.
    virtual void on_UserGone(const QString &) { }

    IICPlayRoomHost *Host = nullptr;
    IICBocRoomHost *BocHost = nullptr;
    std::unique_ptr<TKZICSmallBDMng> Mng_Small;

private:
    void upd_UserCountCaption();
};
