#pragma once
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "ICChsBocRooms.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QVBoxLayout;
class ICCBoardHost;
class ICChsPlayRoomHost;
class ICChsBocRoomHost;
class TBoardCornerBtns;
class TKZImgGdiBitBtn;
class TKZCCBocGameBoard;
class TKZCCQiPu;
class TKZCCSmallBDMng;
class TKZWebBSUtil;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;

// What the commentator's and the viewers' broadcast rooms share: the small live board, the
// commentary pane of one game step, the game information, the user list with the commentator on
// top, the chat, studying and saving the live game, the title and leaving without the ordinary
// exit request. The rooms add their main board and what acts on it.
class TFmCCVRBocPanes : public TTenroFrameInterface
{
public:
    // rmtab: the users and the chat on the room tab (the commentator's room); else under the
    // commentary, the room tab left empty.
    TFmCCVRBocPanes(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost, ICCBoardHost *boardhost,
                    TTenroResourceMIX *resmix, bool rmtab);
    ~TFmCCVRBocPanes() override;

    // ==== frame
    int get_ChessType() const override { return 1; }
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo);

    // ==== shared parts (public: tests call them)
    void set_GmInfo(const KZCC_GAMEINFO &gi);
    void rec_BocDgm(const TKZHanvoSmcDgm &sminfo);
    // The commentary pane shows step s (nothing for s < 0 or the step shown unless forced); notice
    // ends the page with the take-back notice.
    void show_GmVaryPage(int32_t s, bool force = false, bool notice = false);
    void add_GmVaryBlock(const QString &html);
    void Show_BocDgmDlg(const QString &dgmid);
    void add_userList(const QStringList &uslist, const QString &ownerid);
    void set_RmOwnerUser(const TTenroUserInfo *usinfo);
    void set_UserListGMOrder();
    // Header clicks on the level, wins and losses columns sort from two rows.
    TUsLstSortRule get_UsLstSortRule() const override { return {2, 1, 3}; }
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    void send_ChatMsg(const QString &text);
    // The user menu opened on a user (from the list or a chat link): items set for him.
    void prep_UserMenu(const QString &usid);
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *ChatPane = nullptr;
    // The commentator's room: kick, mute and unmute are shown.
    bool Us_RoomItems = false;
    // The live game with its header, or null before the first move.
    std::unique_ptr<TKZCCQiPu> live_Record() const;
    void Btn_RStudyClick();
    void Menu_SaveSGFClick();
    void show_SmallBoard(bool on);
    // Leaves full screen and closes the tab from the event loop, without the exit request.
    void exit_Room2();
    // The user ids of the list, top to bottom.
    QStringList user_Rows() const;
    QString gmVary_Html() const;

    TKZCCSmallBDMng *smallBoard() const { return Mng_Small.get(); }

    KZCC_GAMEINFO Boc_GmInfo;
    int32_t Relat_RMId = 0;
    int32_t gm_now_mode = 1;
    int32_t Now_StIdx = 0;
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    // The permission was told in the chat pane: the tip is written again only for a change.
    bool Chat_Told = false;
    QString Usid_RmOwner;
    TKZmcDgmListMng ScmDgm_User;
    TKZmcDgmBocListMng ScmDgm_BOC;

    QWidget *Panel_BDBase = nullptr, *Panel_VRRmBase = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    // the commentator's tools under the board; the viewers' room leaves it empty
    QWidget *Panel_Tools = nullptr;
    QHBoxLayout *Lay_Tools = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    TKZImgGdiBitBtn *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    // the board's corner buttons (the shared plain ones)
    TKZImgGdiBitBtn *Btn_ShowCodP = nullptr;
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr;
    QLabel *Label_BocMngUserInfo = nullptr, *Label_RedName = nullptr, *Label_BlackName = nullptr;
    // The game information's players: faces (hidden but in the viewers' room) and side pieces.
    QLabel *Image_RDFace = nullptr, *Image_BKFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QTextBrowser *WB_GMVaryMsg = nullptr, *WB_ChatInfo = nullptr;
    // The room's bets under the commentary tools, hidden until the room has any; the viewers'
    // room has the splitter over it.
    QWidget *Split_Bet = nullptr, *Panel_Bet = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    QPlainTextEdit *Memo_GmInfo = nullptr;
    QMenu *PMnu_RmMenu = nullptr, *R_UsOptMenu = nullptr;
    QAction *Mnu_ShowSmallBD = nullptr, *Mnu_HideSmallBD = nullptr, *Mnu_RmNotRmd = nullptr, *Menu_SaveSGF = nullptr,
            *Menu_RmImpolite = nullptr;
    // The menu of Btn_RMenu for the own user.
    QMenu *room_Menu() const;
    QHBoxLayout *Lay_NavRow = nullptr;

    bool eventFilter(QObject *obj, QEvent *ev) override;

protected:
    // The relayed game's notices, alike in both rooms: the information, the start, a move, a
    // take-back and the end, on the small board and the room's main board.
    void relay_GmInfoChg(const KZCC_GAMEINFO &gi);
    void relay_GmStart();
    void relay_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void relay_GmRegretOne();
    void relay_GmOver(const QString &gmrst, const QString &gmotherinfo);
    // The room's main board and its controls for the game's state.
    virtual TKZCCBocGameBoard *gameBoard() const = 0;
    virtual void upd_RoomCtrls() = 0;
    void resizeEvent(QResizeEvent *ev) override;
    // The main board refits to its panel.
    virtual void refit_MainBoard() = 0;
    // The main board shows the game as the broadcast ended.
    virtual bool is_BoardOver() const { return false; }
    // The move the study window opens on; -1 for the last.
    virtual int32_t study_Step() const { return -1; }

    ICChsPlayRoomHost *Host;
    ICChsBocRoomHost *BocHost;
    std::unique_ptr<TKZCCSmallBDMng> Mng_Small;
    std::unique_ptr<TKZWebBSUtil> SWeb_GmVaryInfo;
    TKZWebBSUtil *SWeb_ChatInfo = nullptr;

private:
    QString own_Id() const;
    void fill_DgmAuthor(TKZHanvoSmcDgm &dgm) const;
    void upd_UserCountCaption();
};
