#pragma once
#include "CKZGmClocksAtMove.h"
#include "CKZGmSecondCount.h"
#include "CKZHanvoGmTmMng.h"
#include "CRoomQuestions.h"
#include "CTENROGameRuleInfo.h"
#include "CTenroFrameInterface.h"
#include "CTenroQXCntGmMng.h"
#include "CTenroUserOBJ.h"
#include "IGoRooms.h"
#include "IQXCsmCntViews.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTextBrowser;
class QTextEdit;
class QTimer;
class QTreeWidget;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZTimeShow;
class TKZWebBSUtil;
class TTenroResourceMIX;
class IGoBoardHost;
class IGoCntGmRoomHost;
class IGoPlayRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;

constexpr int32_t FRMTP_QXCNTGM_GO = 20;

// Winner codes of a contest game.
constexpr int32_t CNTWIN_NONE = -1;
constexpr int32_t CNTWIN_USER1 = 1;
constexpr int32_t CNTWIN_USER2 = 2;
constexpr int32_t CNTWIN_DRAW = 3;
constexpr int32_t CNTWIN_NOTVALID = 4;

// Enabled controls of the room by its state (set_GmBtnsByStatus).
struct TCntGmBtnState
{
    bool exit = true, chat = true, face = true;
    bool pass = false, appcalc = false, suredead = false, canceldead = false, toloss = false;
    bool orbit = false, study = false, shownum = false, nav = false, jump = false, cod = false;
    bool operator==(const TCntGmBtnState &) const = default;
};

// The players' game tools (set_GmToolBtnEnb).
struct TCntGmToolState
{
    bool pass = false, appcalc = false, suredead = false, canceldead = false;
    bool operator==(const TCntGmToolState &) const = default;
};

// What one second of a clock did.
struct TCntClockStep
{
    QStringList sounds;   // names of the sounds due (BGSCT, CT1..CT4, S1..S9, QZY, S5M..S58M)
    bool timeout = false; // the last period ran out: the clock stops
    bool announced = false;
};

// The room of one official contest Go game (room-frame type 20, game kind 0) for its two
// players, ordinary spectators and contest-room managers: the ready count-down, the guess for
// the first move, the start, moves and passes with both clocks, draw offers, counting and the
// counted result that black proposes, the end with the record and the zone told, and a
// spectator's view ten moves behind. Topics: frame, layout and buttons (this file's .cpp), the
// game (_Game), the clocks, heartbeat and disconnections (_Clock), users, chat, menus and
// diagrams (_Panes).
class TFmGOQXCntGmRm : public TTenroFrameInterface, public IGoCntGmRoom, public IQXCntGmRoom, public IGoCntGmBoardFrame
{
public:
    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFmGOQXCntGmRm(QWidget *aowner, IGoPlayRoomHost *host, IGoCntGmRoomHost *cnthost, IGoBoardHost *boardhost,
                   TTenroResourceMIX *resmix);
    ~TFmGOQXCntGmRm() override;

    // ==== frame (CFmGOQXCntGmRm.cpp)
    int get_RoomType() const override { return FRMTP_QXCNTGM_GO; }
    int get_ChessType() const override { return 0; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_StoneSoundAffect(bool issd) override;
    void exit_Room() override;
    QString get_FrameTitleInfo() override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    bool can_CallManager() override;
    bool is_OwnGmPlying() const override { return is_SelfPlayGming(); }
    QWidget *notice_Panel() const override { return Pnl_Rgt_LkOnBase; }
    void set_BdSmBtnPos(bool toshow) override;
    void setSkin_IsLkOn(bool islkon);
    void set_GmBtnsByStatus();
    void set_GmToolBtnEnb();
    static TCntGmBtnState get_GmBtnsByStatus(int32_t status, bool isplayer, bool canorbit, bool indiscnt, int32_t mode,
                                             bool ownturn, int32_t passct, int32_t passmax);
    static TCntGmToolState get_GmToolBtnEnb(bool indiscnt, int32_t mode, bool ownturn);
    void Btn_RExtRoomClick();
    void Btn_ShowToolsClick();
    void Btn_goJumpClick();
    void crt_StudyWindow();
    void to_ShowOrbitJudge();
    void addGmInfo_ToMemo(const QString &addif, bool needsplit);
    void addGmInfo_ToMemo(const QStringList &infolist);
    void set_BtmToolPos();
    void set_GmUsPnlPos();

    // ---- queries
    bool is_SelfGmUser() const override;
    int32_t is_SelfIsFirst() const;
    bool is_SelfPlayGming() const override;
    bool is_SelfManager() const;
    bool can_CntinBet() const;
    bool Is_NeedRfhStdyDlg() const;
    TTenroQXCntGmMng *manager() const { return Mng_CntGm.get(); }

    // ==== the game (CFmGOQXCntGmRm_Game.cpp)
    void dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                           const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                           const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool iaaddgm,
                           bool isneedag, const QStringList &uslist) override;
    void dts_RecIniGmPlayRm(const TGoCntGmPlayInfo &info) override;
    void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) override;
    void showDlg_GuessStone(bool isfst) override;
    void dts_RecUsRjtGm(const QString &ctseqid) override;
    void dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                             int stmsnd, int stmcut) override;
    void doGm_Start(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp, int stmsnd,
                    int stmcut) override
    {
        dts_RecQXCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
    }
    void dts_SndGoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void dts_RecGoStone(const QString &usid, int32_t posx, int32_t posy, int32_t stcol, int32_t lftime,
                        int32_t lfsdcut) override;
    void Btn_PassOneClick();
    bool take_BackUnconfirmed() override;
    void dts_SndStdOff();
    void dts_RecStdOff(const QString &usid) override;
    void dts_RecRspStdOff(const QString &usid, bool isagree) override;
    void set_GmPause();
    void set_GmContinue();
    // The own refusal of the other player's question: the clock stood from its arrival runs again.
    void run_ClockAfterOwnAnswer();
    void dts_SfGmOver_Snd();
    void do_SelfSurnd();
    void dts_SfGmOver_TmFw();
    void Btn_AppCalcClick();
    void dts_RecReqCalc(const QString &usid) override;
    void dts_RecRspCalc(const QString &usid, bool isagree) override;
    void gm_DoCalc();
    void dts_markDead(int32_t posx, int32_t posy, bool isnet) override;
    void dts_markDBLive(int32_t posx, int32_t posy, bool isnet) override;
    void Btn_SureDeadClick();
    void dts_SndCalcOver();
    void dts_RecCalcOver(const QString &usid) override;
    void dts_SndCalcResult();
    void dts_RecCalcResult(const QString &winner, const QString &score) override;
    void Btn_CancelDeadClick();
    void gm_ContinuePlay() override;
    void add_CalcResultInfo();
    void dts_RecGameOver(const QString &winner, const QString &winscr) override;
    void dts_GameOver(int32_t winner, const QString &winscr);
    void doSet_UsIf_GmRst(int32_t winner);
    // Winner id of a game-over notice as a code: user 1, user 2, empty a draw, "-1" no result,
    // anybody else not valid.
    static int32_t get_WinnerCode(const QString &winner, const QString &us1id, const QString &us2id);
    // The animation of a game end: selfidx 1 own user is user 1, 2 user 2, 0 neither.
    static int32_t get_GameOverFlashId(int32_t winner, int32_t selfidx, bool user1isfst);
    // The margin as it goes on the wire: shortest form, "." always.
    static QString margin_Text(float v);
    // A received margin; 0 when it is not a number.
    static float margin_Parse(const QString &s);
    void gmLogc_SetGmRealUsFst(const QString &fusid);
    void set_GmUsRmShowInfo();
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow(const TTENROGameRuleInfo &ruleinfo);
    void ready_Tick();

    // ==== clocks, heartbeat and disconnections (CFmGOQXCntGmRm_Clock.cpp)
    // One second of a clock; sdsct: this side's byo-yomi is still to be announced.
    static TCntClockStep clock_Second(TKZHanvoGmTmMng &c, bool &sdsct, bool closesnd);
    // The voice prompt of a byo-yomi second (empty when none).
    static QStringList get_SctSounds(int32_t rmscount, int32_t rulescnd, int32_t rmscnd, bool closesnd);
    void Timer_CalTimer();
    void GmTmMng_OptChg(bool isfst);
    void GmTmMng_OnlyShow(bool isfst, bool isenb);
    void GmTmMng_ReSetTmVal(bool isfst, int32_t remtm, int32_t remscount);
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    void dts_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void gm_UserDisNet();
    void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm, int32_t us2lftm,
                         int32_t us1lfsdct, int32_t us2lfsdct, int32_t us1dsct, int32_t us2dsct,
                         int32_t actvus) override;
    // Clock timer on/off; on restarts the count of elapsed seconds.
    void cal_Start();
    void cal_Stop();
    // Monotonic milliseconds; replaced by tests.
    void set_ClockSource(std::function<int64_t()> now) { Cal_Count.set_Source(std::move(now)); }
    void play_Sound(const QString &name);

    // ==== users, chat, menus and diagrams (CFmGOQXCntGmRm_Panes.cpp)
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_userList(const QStringList &uslist);
    void set_UserListGMOrder();
    void add_ChatMsg(const QString &msg) override;
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    void send_ChatMsg(const QString &msgstr);
    void Edit_ChatKeyPress();
    void Btn_ChatImgsClick();
    void dts_RecChatMsg(const QString &userid, const QString &msg) override;
    void dts_RecChatMsg(const QString &userid, int32_t msgid) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void open_ScmDgm(const QString &dgmid);
    void set_UsPopMenu();
    void crt_UserMenu();
    // Prepares the room menu; false when it has nothing to show.
    bool set_RMenuItems();
    void Btn_RMenuClick();
    void do_RoomMenuItem(QAction *item);
    void ini_Panes();

    // ==== fields
    int32_t Status_CntGm = -1;
    QString QXCnt_SeqId, QXCTGM_SeqId, QXCntGm_SInfo;
    bool Is_CntGmAtch = false;
    std::unique_ptr<TTENROGameRuleInfo> GM_RuleInfo;
    std::unique_ptr<TTenroUserInfo> GmUserObj_Fst, GmUserObj_Sct;
    bool User1_IsFst = true;
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    int32_t GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    int32_t time_discont = 0;
    int32_t AppStdOff_Count = 0;
    bool CLOver_Self = false, CLOver_Other = false;
    QString GmOverRst_ShowStr;
    int32_t Int_GmDwCnt = 0;
    int32_t Now_QPNumID = 0;
    int32_t sf_pass_count = 0;
    // Own moves and passes sent whose echo from the server has not come yet.
    int32_t Own_Unconfirmed = 0;
    // The clocks to give back when the moves in flight are lost.
    TKZGmClocksAtMove Clock_AtMove;
    bool RmTp_IsLkON = true;
    bool IS_SDPLAY = true, IS_SDSCT_Fst = true, IS_SDSCT_Sct = true;
    std::unique_ptr<TTenroQXCntGmMng> Mng_CntGm;
    QString USID_SHOW;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    bool Chat_Told = false;
    bool is_AddSystpInfo = false, is_AddSystpInfo_GmUser = false;
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_ShowDgm;
    // Bumped at every start, entry and end: an answer to a question asked before is dropped.
    int32_t Game_Serial = 0;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    // Runs a step once the message being handled is done (a question's box must not hold back
    // the messages behind it).
    std::function<void(std::function<void()>)> run_Later;
    // Whose clock runs: 1 black, 2 white, 0 the side to move on the board.
    int32_t Run_Side = 0;
    QString last_Refused; // the last received move the board refused, for the memo

    // ==== controls
    QWidget *Panel_LeftBase = nullptr, *Panel_LtTopBase = nullptr, *Panel_Bottom = nullptr, *Pnl_GmBoardBase = nullptr;
    QWidget *Panel_GMUsBase = nullptr, *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QWidget *Pnl_GmTools = nullptr, *Pnl_LkOnTools = nullptr, *Pnl_GmReady = nullptr;
    QWidget *Pnl_Rgt_LkOnBase = nullptr, *Panel_Bet = nullptr, *Split_Bet = nullptr;
    QLabel *Image_BKFace = nullptr, *Image_WTFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    TKZTimeShow *SpTm_BK = nullptr, *SpTm_WT = nullptr, *SpTm_DisCnt = nullptr, *SpTm_GmRdy = nullptr;
    QLabel *Lb_BkSctCap = nullptr, *Lb_WtSctCap = nullptr, *Label_BlackSecCout = nullptr, *Label_WhiteSecCout = nullptr;
    QLabel *Lb_BkEatCap = nullptr, *Lb_WtEatCap = nullptr, *Label_BlackEat = nullptr, *Label_WhiteEat = nullptr;
    QLabel *Img_RstF_BK = nullptr, *Img_RstF_WT = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QLabel *Label_GmRdy = nullptr, *Label_Hint = nullptr;
    TKZImgGdiBitBtn *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr;
    TKZImgGdiBitBtn *Btn_ToLoss = nullptr, *Btn_AppCalc = nullptr, *Btn_SureDead = nullptr, *Btn_CancelDead = nullptr,
                    *Btn_PassOne = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    QTextBrowser *Wbw_GmChat = nullptr, *Wbw_LkOnChat = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr, *WBSUtil_GmUser = nullptr;
    // The rooms' shared user menu and chat panes.
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *Pane_LkOn = nullptr, *Pane_Gm = nullptr;
    TKZImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr,
                    *Btn_ROrbit = nullptr, *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QTimer *Timer_GmReady = nullptr, *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr, *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr,
          *Menu_MngJdgGmRes = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr;
    QAction *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr, *Menu_MngJdgFstWin = nullptr,
            *Menu_MngJdgFstLoss = nullptr, *Menu_MngJdgHe = nullptr;
    QAction *Menu_CallMngAct = nullptr, *Menu_MngJdgAct = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IGoPlayRoomHost *Host;
    IGoCntGmRoomHost *CntHost;
    IGoBoardHost *BoardHost;
    TTenroResourceMIX *ResMix;
    TKZGmSecondCount Cal_Count;
    bool Is_PanelResize = false;

    void crt_Controls();
    void ini_RoomSkin();
    void connect_Controls();
    bool ask_Query(const QString &title, const QString &text);
    QString own_Id() const;
    QString nick_Of(const QString &usid) const;
    QString black_Nick() const;
    QString white_Nick() const;
    // A question was open: is the room still on the same game?
    bool same_Game(int32_t serial) const { return serial == Game_Serial; }
    // A question raised by a message, asked once that message is handled, while the game is the same.
    void later_InGame(std::function<void()> step);
    // The opponent's question, asked once its message is handled; answer gets the room and the
    // yes or no, unless the question went unanswered or the game changed meanwhile. The own clock
    // stands from the question; a refusal runs it again.
    void ask_Opponent(const QString &title, const QString &text, const std::function<void(int32_t, bool)> &answer);
    // A count result question: agree sends the yes; a no takes the game back to play.
    void ask_CalcResult(const QString &title, const QString &text, const std::function<void(int32_t)> &agree);
    void show_EatCounts();
    QString result_Text(int32_t winner, const QString &winscr) const;
    void stop_AllTimers();
};
