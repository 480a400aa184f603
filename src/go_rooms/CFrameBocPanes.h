#pragma once
#include "CDialogOrbitJudgeShow.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "CTenroVaryListMng.h"
#include "IGoRooms.h"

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
class IGoBoardHost;
class IGoBocRoomHost;
class IGoPlayRoomHost;
class TKZWebBSUtil;
class TTenroBocBoardMng;
class TTenroBocSmallBdMng;

// What the commentator's broadcast room and the viewers' room share: the right-hand column with
// the small live board, the room buttons, the diagram pane (the commentary page of a move), the
// user list, the chat and the game information; the title; saving and studying the live record.
// The rooms add their large board and what acts on it.
class TFrameBocPanes : public TTenroFrameInterface, public IGoBocRoom, public IOrbitJudgeRoom
{
public:
    TFrameBocPanes(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                   TTenroResourceMIX *resmix);
    ~TFrameBocPanes() override;

    // The room's large board.
    virtual TTenroBocBoardMng *bigBoard() const = 0;

    // ---- frame
    int get_ChessType() const override { return 0; }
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

    // ---- diagrams and game information
    void ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo) override;
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) override;
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo) override;
    void Show_BocDgmDlg(const QString &dgmid);
    void Show_UsScmDgmDlg(const QString &dgmid);
    // The commentary page follows a move index (nothing for -1 or the index shown).
    void show_GmVaryPage(int32_t stidx, bool force = false, bool inputerror = false);
    void add_GmVaryBlock(const QString &html);

    // ---- users and chat
    void add_userList(const QStringList &uslist);
    void set_UserListGMOrder();
    void sort_Users(int column);
    void send_ChatMsg(const QString &text);
    void Edit_ChatReturn();
    // The user menu on a row of the user list: prepared for USID_SHOW, then an item chosen.
    void set_MenuOpe();
    void do_UserMenuItem(QAction *item);
    QString USID_SHOW;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FBTAllChat = nullptr,
            *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;

    // ---- tools
    void Menu_SaveSGFClick();
    void Btn_RStudyClick();
    void toshow_OrbitJudge();
    // The judgement popup closed: the big board's territory view off.
    void toclose_OrbitJudge() override;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr; // made on first use, a child of the room
    void show_SmallBoard(bool isshow);
    // The board-edge buttons follow the board panel's right edge.
    void Panel_LftTopBaseResize();
    // Managers get the room menu (revoking the broadcast), other users the user options.
    void Btn_RMenuClick();

    TTenroBocSmallBdMng *smallBoard() const { return Boc_SmallBdMng.get(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- state
    TENRO_GAMEINFO Boc_GmInfo;
    int32_t Relat_RMId = 0;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool Chat_Told = false;
    int32_t gm_now_mode = 1;
    int32_t Now_StIdx = 0;
    bool Sort_FQ = true;
    int32_t Comp_Sort = 0;
    TKZmcDgmListMng ScmDgm_User;
    TKZmcDgmBocListMng ScmDgm_BOC;
    // The commentator's row comes first in the user list, the own row after it.
    QString Usid_RmOwner;

    // ---- controls
    QWidget *Panel_LftTopBase = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QWidget *Panel_BocBd = nullptr;
    QLabel *Label_Hint = nullptr;
    QPushButton *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr;
    QPushButton *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr, *Btn_ROrbit = nullptr, *Btn_RShowNum = nullptr,
                *Btn_RStudy = nullptr;
    QMenu *R_UsOptMenu = nullptr;
    QMenu *PMnu_RmMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr, *Menu_RmImpolite = nullptr, *Mnu_RmNotRmd = nullptr, *Mnu_ShowSmallBD = nullptr,
            *Mnu_HideSmallBD = nullptr;
    QTabWidget *Page_Info = nullptr;
    QVBoxLayout *Lay_GmTab = nullptr;
    QTextBrowser *Web_GmVaryInfo = nullptr, *Web_ChatInfo = nullptr;
    TKZWebBSUtil *SWeb_GmVaryInfo = nullptr, *SWeb_ChatInfo = nullptr;
    QLabel *Label_BocMngUserInfo = nullptr, *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    // The room's bet controls (the commentator's room has no splitter over them).
    QWidget *Panel_Bet = nullptr, *Split_Bet = nullptr;
    QPushButton *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    // The record navigation both rooms show: the step buttons and the jump field.
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit *Edit_GoJump = nullptr;

protected:
    // A small navigation button with its hint, added to a tool row.
    static QPushButton *crt_NavBtn(QWidget *parent, QHBoxLayout *lay, const QString &cap, const char *hint);
    // The navigation buttons and the jump field, added to a tool row.
    void crt_NavBar(QWidget *parent, QHBoxLayout *nav);
    void show_GameInfo(const TENRO_GAMEINFO &gminfo);
    void fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const;
    // The board panel was resized to W x H: room buttons of its own at the edge follow.
    virtual void on_BoardPanelResize(int, int) { }
    // The commentator owns the room: he may put users out and mute them.
    virtual bool is_SelfRoomOwner() const { return false; }
    // A commentator's diagram was stored (and shown when its move is on the page).
    virtual void on_BocDgm(const TKZHanvoSmcDgm &) { }
    // A user row was added with the room-owner flag.
    virtual void on_RoomOwnerAdded(const TTenroUserInfo &) { }
    // The user left.
    virtual void on_UserGone(const QString &) { }

    IGoPlayRoomHost *Host = nullptr;
    IGoBocRoomHost *BocHost = nullptr;
    std::unique_ptr<TTenroBocSmallBdMng> Boc_SmallBdMng;

private:
    void upd_UserCountCaption();
};
