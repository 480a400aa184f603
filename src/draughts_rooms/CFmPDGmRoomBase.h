#pragma once

#include "CKZGmClocksAtMove.h"
#include "CKZGmLinkDelay.h"
#include "CKZHanvoGmTmMng.h"
#include "CRoomQuestions.h"
#include "CKZPDGmRuleIf.h"
#include "CRoomUserMenu.h"
#include "CTenroFrameInterface.h"
#include "IPDGmMngRoom.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IPDBoardHost;
class IPDPlayRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QVBoxLayout;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZPDGmPlyMnger;
class TKZPDQiPu;
class TKZPDTrsBean;
class TKZWebBSUtil;
class TKZmcDgmListMng;
class TTenroResourceMIX;
class TTenroUserInfo;

// What the draughts play room and the draughts contest room have in common: the frame (players'
// column, board, tool bars, move grid, users, chat), the users and the diagrams, the common menu
// entries, the clocks' display and voices, browsing, and the game's own steps that only differ by
// the family of messages they send. Each room keeps what differs and says it through TLook,
// TGmSends and the few virtual operations below.
class TFmPDGmRoomBase : public TTenroFrameInterface, public IPDGmMngRoom
{
public:
    // Room status.
    static constexpr int32_t RMST_NONE = -1;
    static constexpr int32_t RMST_PLAYING = 3;
    static constexpr int32_t RMST_OVER = 4;
    static constexpr int32_t kDisconSecs = 300;

    // The requests of one family of game messages (a normal game's or a contest game's).
    struct TGmSends
    {
        void (TKZPDTrsBean::*mvStn)(int32_t, const QString &, int32_t, const QString &);
        void (TKZPDTrsBean::*sfWin)(int32_t);
        void (TKZPDTrsBean::*ruleOvf)(int32_t);
        void (TKZPDTrsBean::*sysEql)(int32_t);
        void (TKZPDTrsBean::*tmOvf)(int32_t);
        void (TKZPDTrsBean::*surnd)(int32_t);
        void (TKZPDTrsBean::*equApply)(int32_t);
        void (TKZPDTrsBean::*equRst)(int32_t, bool);
    };

    // Where the two rooms look or behave differently.
    struct TLook
    {
        int faceSize = 48;
        // Turning the board also swaps the players' panels.
        bool trsBoardSwapsPanels = true;
        // A room number in a room where chat is forbidden turns chat off (else it leaves it).
        bool roomNumMutesChat = false;
        // A clock past zero shows its seconds alone.
        bool overtimeOneField = false;
        // Fields of the players' clocks (the game-clock style: hours, minutes and seconds) and of
        // the lost-link count-down (minutes and seconds, or with hours).
        int clockFields = 3;
        int disconFields = 2;
        // The time rules on a light plate (the room may lie on the skin picture, full screen).
        bool timeRulesOnPlate = false;
        // The run-out clock belongs to the own user by the board's seat (else by the room's).
        bool runOutByBoardSeat = true;
        // The board's verdict of a finished game is written as a result line (else as a rule note).
        bool verdictAsResult = true;
        const char *surrenderKey = "MSG_ACQSURRD";
    };

    TFmPDGmRoomBase(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix,
                    const TLook &look, const TGmSends &sends);
    ~TFmPDGmRoomBase() override;

    // ---- fields of the game
    TKZPDGmRuleIf GM_RuleInfo;
    std::unique_ptr<TTenroUserInfo> GmUserObj_Fst, GmUserObj_Sct;
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct; // first mover (white), second mover (black)
    int32_t Status_CntGm = RMST_NONE;
    int32_t AppStdOff_Count = 0;
    int32_t time_discont = kDisconSecs;
    QString GmOverRst_ShowStr;
    int32_t Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool RmTp_IsLkON = true;
    // Grows with every arrangement, game and end of game: an answer to a box of an earlier one is
    // dropped.
    int32_t Gm_Serial = 0;
    // Own moves sent whose echo from the server has not come yet.
    int32_t Own_Unconfirmed = 0;
    // The clocks to give back when the moves in flight are lost.
    TKZGmClocksAtMove Clock_AtMove;
    TKZGmLinkDelay Link_Delay;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    // Users, chat and diagrams.
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool is_AddSystpInfo = false;
    bool Chat_Told = false;
    QString USID_SHOW;
    std::unique_ptr<TKZmcDgmListMng> List_ShowDgm;

    // ---- controls
    QWidget *Pnl_Lft_TopBase = nullptr, *Panel_GMUsBase = nullptr, *Pnl_BdBase = nullptr, *Pnl_BdSToolBase = nullptr;
    QTableWidget *StGrid_Stmv = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    QTextBrowser *Wbw_LkOnChat = nullptr;
    // The room bets under the move list, shown while the room has bets.
    QWidget *Split_Bet = nullptr, *Panel_Bet = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    TKZImgGdiBitBtn *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr,
                    *Btn_TrsBoard = nullptr;
    TKZImgGdiBitBtn *Btn_ToLoss = nullptr;
    TKZImgGdiBitBtn *SBtn_goStart = nullptr, *SBtn_goPres = nullptr, *SBtn_goNext = nullptr, *SBtn_goEnd = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    QWidget *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    // The right column: notices stand over it while the own clock may run.
    QWidget *Pnl_RgtBase = nullptr;
    QLabel *ImgStone_F = nullptr, *ImgStone_S = nullptr, *Image_WTFace = nullptr, *Image_BKFace = nullptr;
    QLabel *Label_WTName = nullptr, *Label_BKName = nullptr;
    QLabel *SpTm_Wt_AllTm = nullptr, *SpTm_BK_AllTm = nullptr, *SpTm_DisCnt = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_DisCt = nullptr, *Timer_HeatBeat = nullptr;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr;
    QAction *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr, *Menu_MngJdgHe = nullptr;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return 3; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    void set_StoneSoundAffect(bool issd) override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    bool can_CallManager() override;
    bool is_OwnGmPlying() const override { return is_SelfPlayGming(); }
    QWidget *notice_Panel() const override { return Pnl_RgtBase; }

    // ---- IPDGmMngRoom: the board hands over the own move and asks for the hall's users
    void doGm_GoStn_Self() override;
    void net_OwnMoveConfirmed() override;
    bool take_BackUnconfirmed() override;
    void show_MustCapture() override;
    bool is_UserInHall(const QString &usid) const override;
    bool can_OwnMngQXCntRm() const override;

    // ---- queries
    virtual bool is_SelfGmUser() const = 0;
    // 1 the own user plays first (white), 2 second, -1 not a player.
    virtual int32_t is_SelfIsFirst() const = 0;
    bool is_SelfPlayGming() const;
    bool is_InGmPlaying() const { return Status_CntGm == RMST_PLAYING; }

    // ---- the own requests and the buttons
    virtual void to_CloseRoom() = 0;
    virtual void crt_StudyWindow() = 0;
    virtual void set_ButtonOpe() = 0;
    // Sets the room menu's entries; false when none is visible (the menu is not opened).
    virtual bool ini_MngMenu() = 0;
    void dts_SfGmOver_Snd();
    void do_SfGmOver_SelfSurnd();
    void dts_SfGmOver_TmFw();
    void do_SfGmOver_SfSysWin();
    void do_SfGmOver_SfSysLoss();
    void do_SfGmOver_SfSysStdOff();
    void doGm_Pause();
    void doGm_Continue();
    void set_BtmToolsVisible(bool isvis);
    // The player at the bottom of the board has his panel at the bottom of the column.
    void set_GmUsPnlOrder();
    // The player column is 112 wide while the board has no room to spare, else a third of it wider;
    // never narrower than its panels with their margins.
    void place_PlayerColumn();
    // Gives the three panels of the column one width that shows their texts; returns it.
    int fit_PlayerPanels();
    void doSet_UsIf_GmRst(const QString &winscr);
    int32_t get_GameOverFlashId(const QString &winscr) const;
    void do_Save_GmQp(const QString &winscr);
    virtual void set_QPProp(int32_t rstcode) = 0;

    // ---- clocks
    void GmTmMng_OnlyShow(bool isfst, bool isenb);
    void GmTmMng_ReSetTmVal(bool isfst, int32_t rmtm);
    void GmTmMng_SctSound(int32_t scnd);
    virtual void Timer_CalTimer() = 0;
    virtual void Timer_DisCtTimer() = 0;
    void Timer_HeatBeatTimer();

    // ---- browsing
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    // A press on a grid cell (row and column as the grid counts them).
    void StGrid_StmvCellPress(int32_t row, int32_t col);
    void do_QPShow_FNowIdx();

    // ---- users, chat and diagrams
    void add_GmInfo_ToWeb(const QString &showmsg);
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo);
    void Show_UsScmDgmDlg(const QString &scmid);
    void send_ChatMsg(const QString &msgstr);
    void Edit_ChatReturn();
    void Btn_ChatImgsClick();

    // ---- for tests and the test commands
    // The record of the board's game.
    TKZPDQiPu *qp_Record() const;
    // The move grid's cells, rows joined by "|" and cells by ",".
    QString grid_Text() const;

protected:
    IPDPlayRoomHost *m_Host = nullptr;
    IPDBoardHost *m_BdHost = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
    const TLook Look;
    const TGmSends Sends;
    bool Is_PanelResize = false;
    bool Clock_OneField[2] = {false, false};

    // The board manager the room made (a play or a contest manager).
    virtual TKZPDGmPlyMnger *pd_Mnger() const = 0;
    // The clock of the side to move.
    virtual void clock_Start() = 0;
    virtual void clock_Stop() = 0;
    // An own question: charges what the server's count will have reached when it is there. False
    // when the game is no longer in play afterwards (the own time ran out meanwhile). A room whose
    // clock keeps no count of its own charges nothing.
    virtual bool clock_ChargeToServer() { return true; }
    // The own answer to a question: the asker's clock runs again from when the answer is through,
    // a round trip after the click. A room whose clock keeps no count of its own starts it now.
    virtual void clock_StartAfterOwnAnswer() { clock_Start(); }
    // The game goes on after the own answer to a question.
    void continue_AfterOwnAnswer();
    // One second off the clock of the side to move.
    void clock_Tick();
    // Shows a question; the answer comes later from the event loop.
    virtual void show_Box(const QString &text, std::function<void(bool)> done) = 0;
    // The pane that tells the own user that his chat line was not sent.
    virtual TKZWebBSUtil *tips_Pane() const { return WBSUtil_Chat; }
    // A question whose answer acts only while the room is open and on the same game.
    void ask_Text(TRoomQuestions::TAsker who, const QString &text, std::function<void(TFmPDGmRoomBase *, bool)> then);
    TKZPDTrsBean *bean() const;
    QString own_Id() const;
    void play_Wave(const QByteArray &wave);
    // The board's verdict after a move; a game that goes on runs goingOn, gets its buttons and its
    // clock back.
    void do_Verdict(const std::function<void()> &goingOn = {});
    // The own draw offer after a question (with the note before it, where given): the button goes
    // off at once. Strict (the contest's rule) asks for the own turn and drops a yes given during a
    // disconnection count-down.
    void apply_StdOff(TKZImgGdiBitBtn *btn, bool strict, const std::function<QString()> &note);
    // The other player's draw offer: the own answer goes back at once.
    void answer_StdOff(const QString &note);
    // A player went missing: the clocks stop and the 300-second count-down runs.
    void start_DisConnect(const QStringList &missingnicks);
    // Both players are back: the clocks run again.
    void end_DisConnect(bool player);
    // The lost-link count-down in the clocks' style.
    void show_DisCnt();
    void select_GridCell(int32_t col, int32_t row);
    void select_MoveCell(int32_t stidx);

    // ---- building, called by the rooms' constructors in this order
    // A named button with its caption, at least 28 by 26.
    static TKZImgGdiBitBtn *crt_Button(QWidget *parent, const char *name, const QString &text);
    // The frame; gameButtons fills the game tool bar, morePanes adds panes under the chat pane.
    void build_Frame(const std::function<void(QWidget *, QHBoxLayout *)> &gameButtons,
                     const std::function<void(QWidget *, QVBoxLayout *)> &morePanes);
    // A chat pane on the browser whose links come to the room (the rooms' shared pane).
    TKZWebBSUtil *crt_ChatPane(QTextBrowser *browser);
    // The user menu (the rooms' shared one) with the room's items in their order.
    void crt_UserMenu(std::initializer_list<TRoomUserMenu::Item> items);
    // A judgement entry of the room menu with its code.
    struct TJdgItem
    {
        QAction **act;
        const char *key;
        int32_t code;
    };
    // The room menu (calling a referee; the judgement entries, the draw last with code 3, whose
    // codes go to judge) on its button, and the user list's context menu.
    void build_RoomMenu(const TJdgItem &first, const TJdgItem &second, std::function<void(int32_t)> judge);
    void ini_Timers(bool precise);
    void ini_Pictures();
    void skin_Buttons(std::initializer_list<TKZImgGdiBitBtn *> lightb, std::initializer_list<TKZImgGdiBitBtn *> lighta);
    virtual void ini_UserMenu() = 0;
    // Whether the user-menu item may still act on usid when chosen (the menu may be stale).
    virtual bool allow_UserMenuItem(TRoomUserMenu::Item it, const QString &usid) = 0;
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    std::vector<TRoomChatPane *> ChatPanes;
    // Adds the users of a list that the hall knows, the own user aside.
    void add_RoomUsers(const QStringList &uslist);
    // The tips written once to a pane (with the draughts notes where asked).
    void add_SysTips(TKZWebBSUtil *pane, bool &done, bool pdnotes);
    // A received diagram with the sender's nickname and level.
    std::unique_ptr<TKZHanvoSmcDgm> named_Dgm(const TKZHanvoSmcDgm &dgminfo, bool lstvwlevel) const;
    void show_NewDgm(TKZHanvoSmcDgm *d);
    // The time rule's two labels.
    void show_TimeRule();
    // "<head><black>【black】 VS  <white>【white】   " and the result once the game is over.
    QString vs_Title(const QString &head, const QString &bknick, const QString &wtnick) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
