#pragma once

#include "CKZGmClocksAtMove.h"
#include "CKZGmSecondCount.h"
#include "CKZHanvoGmTmMng.h"
#include "CRoomQuestions.h"
#include "CKZIChsGameRuleInfo.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IIChsRooms.h"
#include "IQXCsmCntViews.h"

#include <QPointer>
#include <functional>
#include <memory>

class IICBoardHost;
class IICCntGmRoomHost;
class IICPlayRoomHost;
class QAction;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;
class QTextBrowser;
class QPushButton;
class QTextEdit;
class QTimer;
class QTreeWidget;
class TDlgIChsQPStudy;
class TKZHanvoSmcDgm;
class TKZICQXCntGmMng;
class TKZImgGdiBitBtn;
class TKZWebBSUtil;
class TKZmcDgmListMng;
class TTenroResourceMIX;

// The room of an official chess contest game (type 20), on a tab or inside the game's
// full-screen window: the board with its eight-move delay for onlookers, the players' panels and
// clocks, the game memo, the users, the look-on and the players' chat panes. The server decides
// every result; the room claims, shows and records. Boxes are answered later, from the event
// loop: an answer finds the room again and is dropped when the room moved on to another game.
class TFmICQXCntGmRm : public TTenroFrameInterface, public IICCntGmRoom, public IQXCntGmRoom
{
public:
    static constexpr int32_t DISCONT_SECS = 300;
    static constexpr int32_t HEARTBEAT_MS = 30000;

    TFmICQXCntGmRm(QWidget *aowner, IICPlayRoomHost *host, IICCntGmRoomHost *cnthost, IICBoardHost *bdhost,
                   TTenroResourceMIX *resmix);
    ~TFmICQXCntGmRm() override;

    // ---- game state
    int32_t Status_CntGm = -1; // -1 not started, 3 playing, 4 over
    QString QXCnt_SeqId, QXCTGM_SeqId;
    bool Is_CntGmAtch = false;
    QString QXCntGm_SInfo;
    TKZIChsGameRuleInfo GM_RuleInfo;
    TTenroUserInfo GmUserObj_Fst, GmUserObj_Sct; // user 1 and user 2
    bool User1_IsFst = true;                     // user 1 plays white
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct;          // white's and black's clock
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    int32_t GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    int32_t time_discont = DISCONT_SECS;
    int32_t AppStdOff_Count = 0;
    // Own moves sent whose echo from the server has not come yet.
    int32_t Own_Unconfirmed = 0;
    // The clocks to give back when the moves in flight are lost.
    TKZGmClocksAtMove Clock_AtMove;
    QString GmOverRst_ShowStr;
    int32_t Gm_Winner = -1;
    int32_t Int_GmDwCnt = 0;
    int32_t Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool RmTp_IsLkON = true;
    bool is_CanDgmMsg = true;
    // Grows with every start, entry and end: answers to boxes of an earlier game are dropped.
    int32_t Gm_Serial = 0;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    std::unique_ptr<TKZICQXCntGmMng> Mng_CntGm;

    // ---- controls
    QWidget *Pnl_GmBoardBase = nullptr, *Pnl_GmReady = nullptr;
    // The right column: notices stand over it while the own clock may run.
    QWidget *Pnl_RgtBase = nullptr;
    QLabel *Lbl_RdyGm = nullptr, *STmShow_GmReady = nullptr;
    QWidget *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QLabel *Label_WTName = nullptr, *Label_BKName = nullptr, *SpTm_Wt_AllTm = nullptr, *SpTm_BK_AllTm = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr, *Img_RstF_VD = nullptr;
    QLabel *Image_WTFace = nullptr, *Image_BKFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr, *SpTm_DisCt = nullptr;
    QWidget *Pnl_Lft_BtmTlLkOn = nullptr, *Pnl_Lft_BtmTlGm = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr;
    TKZImgGdiBitBtn *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_ToLoss = nullptr, *Btn_ToStdOff = nullptr;
    TKZImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr;
    TKZImgGdiBitBtn *Btn_TrsBoard = nullptr, *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr;
    // The lower tool bar (navigation, or the player's buttons) and its toggle over the board.
    QWidget *Pnl_Lft_BtmBase = nullptr;
    TKZImgGdiBitBtn *Btn_ShowTools = nullptr;
    void Btn_ShowToolsClick();
    // The chat line's preset-line and face buttons.
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    // The room's bets, drawn by the frame base once the room has any.
    QWidget *Panel_Bet = nullptr, *Split_Bet = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    QTextBrowser *Wbw_LkOnChat = nullptr, *Wbw_GmChat = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr, *WBSUtil_GmUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QTimer *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr, *Timer_Cal = nullptr, *Timer_GmReady = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr;
    QAction *Menu_MngJdgFstWin = nullptr, *Menu_MngJdgFstLoss = nullptr, *Menu_MngJdgHe = nullptr;
    std::unique_ptr<TKZmcDgmListMng> List_ShowDgm;
    // The user menu (CFmICQXCntGmRm_Users.cpp, the rooms' shared one), prepared for USID_SHOW.
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *Pane_LkOn = nullptr, *Pane_Gm = nullptr;
    QString USID_SHOW;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr;
    QAction *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr;
    QAction *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    void set_MenuOpe(const QString &usid);

    // ---- room-frame slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    // The board follows its panel's size.
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void reset_WebFont() override;
    int get_RoomType() const override { return IChsRm::RMTP_CNTGM; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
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
    bool can_CallManager() override;
    bool is_OwnGmPlying() const override { return is_SelfPlayGming(); }
    QWidget *notice_Panel() const override { return Pnl_RgtBase; }

    // ---- IICCntGmRoom
    void dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid, const QString &fusid,
                           const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                           const QString &susnick, int32_t suslev, int32_t susscr, int32_t gmdwct, bool isgmatch,
                           bool isneedag, const QStringList &rmuslist) override;
    bool dts_RecIniGmPlayRm(const TICCntGmPlayInfo &info) override;
    void dts_RecGoStone(const QString &usid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t pwchg,
                        int32_t lftime) override;
    void dts_RecStdOff(const QString &usid) override;
    void dts_RecRspStdOff(const QString &usid, bool isagree) override;
    void dts_GameOver(int32_t winner, const QString &winscr) override;
    void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm, int32_t us2lftm,
                         int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dts_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void dts_RecChatMsg(const QString &userid, const QString &line) override;
    void do_SelfSurnd() override;
    void set_BdSmBtnPos(bool toshow) override;
    bool is_SelfPlayGming() const override { return Status_CntGm == 3 && is_SelfGmUser(); }

    // ---- IQXCntGmRoom
    void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) override;
    void showDlg_GuessStone(bool isfst) override;
    void dts_RecUsRjtGm(const QString &ctseqid) override;
    void dts_RecQXCntGmStart(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall, int stmstp,
                             int stmsnd, int stmcut) override;
    void doGm_Start(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall, int stmstp, int stmsnd,
                    int stmcut) override
    {
        dts_RecQXCntGmStart(gmseqid, fusid, isaddgm, stmall, stmstp, stmsnd, stmcut);
    }
    bool is_SelfGmUser() const override;

    // ---- the game
    // 1 the local user plays white, 2 black, -1 not a player.
    int32_t is_SelfIsFirst() const;
    bool is_SelfDisconNet() const;
    // The own legal move from the board: clock, request, result note and claim.
    void dts_SndGoStone(QPoint srcpt, QPoint dstpt, int32_t rst, int32_t pwchg);
    bool take_BackUnconfirmed() override;
    void dts_SndStdOff();
    void Btn_ToLossClick();
    void to_CloseRoom();
    void set_GmPause();
    void set_GmContinue();
    void set_GmToolBtnEnb();
    void set_ToolBtns();
    void setSkin_IsLkOn(bool islkon);
    void crt_StudyWindow();
    // The skins, fonts and pictures of the room's buttons.
    void set_BtnSkins();
    // The main window's study window while it shows this room's game, else null.
    TDlgIChsQPStudy *Is_NeedRfhStdyDlg() const;
    // Sets the room menu's entries; false when none is visible (no menu opens).
    bool set_UserOptMenu();
    void send_ChatMsg(const QString &msgstr);
    // The memo's text (tests and the window title).
    QString memo_Text() const;
    // The result picture shown: "WT", "BK", "EQ", "VD" or empty.
    QString shown_Flag() const;
    static QString get_GmResult_ShowStr(int32_t winner, const QString &winscr);

    // ---- clocks: remaining main time from elapsed time; every whole second that passed is
    // one tick, however late the timer fires. The time source gives monotonic milliseconds.
    void Timer_CalTimer();
    void Timer_DisCtTimer();
    void Timer_HeatBeatTimer();
    void Timer_GmReadyTimer();
    void set_ClockSource(std::function<int64_t()> now) { Cal_Count.set_Source(std::move(now)); }
    TKZHanvoGmTmMng &clock_Of(bool white) { return white ? GmTm_Fst : GmTm_Sct; }

private:
    IICPlayRoomHost *m_Host = nullptr;
    IICCntGmRoomHost *m_Cnt = nullptr;
    IICBoardHost *m_BdHost = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
    TKZGmSecondCount Cal_Count;
    bool Cal_White = true; // the clock the count times

    void build_Controls();
    void build_UserMenu();
    void crt_UserMenu();
    QString own_Id() const;
    QString nick_OfPlayer(const QString &usid) const;
    const TTenroUserInfo &white_User() const { return User1_IsFst ? GmUserObj_Fst : GmUserObj_Sct; }
    const TTenroUserInfo &black_User() const { return User1_IsFst ? GmUserObj_Sct : GmUserObj_Fst; }
    void addGmInfo_ToMemo(const QString &addif, bool needsplit = true);
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow();
    void set_GmUsRmShowInfo();
    // A player's face by face id: white's when isfst, else black's; nothing for an unknown face.
    void set_UsFace(const QString &fcid, bool isfst);
    void add_userList(const QStringList &uslist);
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    void store_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                     const QString &susnick, int32_t suslev, int32_t susscr);
    void set_Clocks(int32_t stmall, int32_t stmstp, int32_t stmsnd, int32_t stmcut);
    void set_WhiteIs(bool user1white);
    void rebuild_Rule();
    void GmTmMng_OnlyShow(bool iswhite, bool enabled);
    void GmTmMng_ReSetTmVal(bool iswhite, int32_t rmtm);
    void show_Clocks(bool whiteEnabled);
    void cal_Start();
    void cal_Stop();
    void clock_Tick();
    void gm_UserDisNet();
    void hide_Ready();
    void show_RstFlags(int32_t winner);
    void write_ResultNote(int32_t rst);
    void claim_ByResult(int32_t rst);
    void toShow_GmRuleInfo(const QString &ntstr);
    void out_OfStep();
    void ask(TRoomQuestions::TAsker who, const QString &title, const QString &text,
             std::function<void(TFmICQXCntGmRm *, bool)> then);
    void send_Claim(int32_t trsid);
    QString box_Title() const;
    QString stdOff_Note() const;
    void place_Ready();
    // The own side's panel below: black's above when white is at the bottom of the board.
    void place_PlayerPanels();
    QBoxLayout *Lay_Players = nullptr;
    bool Chat_Told = false, Chat_Can = true;
};
