#pragma once
#include "CKZGmLinkDelay.h"
#include "CRoomQuestions.h"
#include "CTENROGameRuleInfo.h"
#include "CTenroFrameInterface.h"
#include "CTenroUserOBJ.h"
#include "IGoPlayBoardFrame.h"
#include "IGoRooms.h"
#include "IGoWatchRelay.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSplitter;
class QTextBrowser;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TSShapeLabel;
class TTenroGamePlayManager;
class IGoBoardHost;
class IGoPlayRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;

// Result kinds of set_GameOver.
constexpr int32_t GMRST_DRAW = 3;
constexpr int32_t GMRST_RESIGN = 4;
constexpr int32_t GMRST_TIME = 5;
constexpr int32_t GMRST_COUNT = 6;
constexpr int32_t GMRST_REFEREE = 7;
constexpr int32_t GMRST_NOTVALID = 8;
constexpr int32_t GMRST_REFEREEDRAW = 9;

// The Go play room: one tab with the board, the two players' panels and clocks, the result memo,
// the room's users, the chat pane and the game and review tool bars. The same frame serves the
// two players (type 2) and the watchers (type 3). Its topics live in separate files: creation,
// layout and button states (CFramePlayGoRoom.cpp), the game and its clocks (_Game), counting and
// results (_Count), disconnection and resumption (_Resume), users, chat and menus (_Users), the
// look-on side (_LookOn), review and rematch (_Review), panels, titles and diagrams (_Panels).
class TFramePlayGoRoom : public TTenroFrameInterface,
                         public IGoPlayRoom,
                         public IGoLkOnRoom,
                         public IGoReviewRoom,
                         public IGoPlayBoardFrame
{
public:
    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFramePlayGoRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFramePlayGoRoom() override;

    // ==== frame (CFramePlayGoRoom.cpp)
    int get_RoomType() const override { return SFRM_TYPE; }
    int get_ChessType() const override { return 0; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_StoneSoundAffect(bool issd) override;
    void exit_Room() override;
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn() override;
    void set_PlayRoomType(int32_t tp) override;
    void set_ButtonOpe();
    void set_PanelBtmSkin();
    void set_ToolsPanelShow();
    void Btn_RExtRoomClick();
    void Panel_LtTopBaseResize();
    void Panel_TopResize2();
    // School-room voice operations: a play room has none.
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }
    const TTENROGameRuleInfo *get_Rule() const override;
    TTenroGamePlayManager *manager() const { return Mng_GamePlay.get(); }
    IGoPlayRoomHost *host() const { return Host; }
    // The own user owns the room; the own user sits at the board as black or white.
    bool is_SelfRoomOwner() const;
    bool is_SelfSeated() const;
    // The own game runs on the board: playing, counting, paused or own count done.
    bool is_GameOnBoard() const;
    // A referee may be called while the own game runs and no disconnection is counted down.
    bool can_CallManager() override;
    bool is_OwnGmPlying() const override { return SFRM_TYPE == FRMTP_PLAY && is_GameOnBoard(); }
    QWidget *notice_Panel() const override { return Panel_RightBase; }
    // Sends the chat field's text and empties the field; nothing for blank text.

    // ==== game flow and clocks (CFramePlayGoRoom_Game.cpp)
    void set_GameReady() override;
    void set_GameArrange() override;
    void set_Rule(const TTENROGameRuleInfo &ruleinfo) override;
    void doGm_HeartBeat(bool isdbt) override;
    void set_GameCancel() override;
    void set_GameStart() override;
    void set_GameReAgain();
    void net_GoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void game_setTime(int32_t colour, int32_t bstime, int32_t secct) override;
    void game_setTime(int32_t bstime, int32_t secct) override;
    void game_LkOnsetTime(int32_t stcol, int32_t bstime, int32_t secct) override;
    void game_to_GamePass(bool isfromnet) override;
    void net_OwnMoveConfirmed() override;
    bool take_BackUnconfirmed() override;
    void game_to_AppRegret();
    void game_ShowRegret() override;
    // Runs a step after the message being dealt with: a box that waits for the player must not
    // hold up the messages after it (a watcher coming in). Tests run it at once.
    std::function<void(std::function<void()>)> run_Later;
    void game_setRegret(bool isagree) override;
    void game_DoRegret();
    void Btn_StandOffClick();
    void game_to_AppStandOff();
    void game_ShowStandOff() override;
    void game_setStandOff(bool isagree) override;
    void game_DoStandOff();
    void Btn_ToLossClick();
    void game_to_Surrender(bool isfromnet) override;
    void game_to_TimeFlow(bool isfromnet) override;
    void game_to_NtMngJudge(int32_t resid) override;
    void set_GameOver(int32_t resultdsc, int32_t resultid = -1, const QString &rsthowmuch = QString());
    void set_GamePause();
    void set_GameContinue();
    void game_goStone(int32_t px, int32_t py, int32_t stcol) override;
    void game_goMark(int32_t, int32_t, QChar) override { }
    void dotm_ClockTick();
    void dotm_BkClockTick(bool announce);
    void dotm_WtClockTick(bool announce);
    void Timer_HeatBeatTimer();
    bool is_InGaming() const override;
    bool is_SelfGmUser() const;
    int32_t is_SelfIsFirst() const;
    void get_BsTimeAndSctCt(int32_t &bstime, int32_t &sctct) override;
    void keep_ClockAtOwnMove() override;
    int32_t get_GameStones() const;
    bool Is_NeedRfhStdyDlg() const;
    QString get_GameTimeString(int32_t mins, int32_t secs, int32_t counts) const;
    void set_CalTimerEnabled(bool enb) override;
    // The clocks count the seconds that really passed (a late tick counts all of them); the time
    // source gives monotonic milliseconds and is replaced by tests.
    void set_ClockSource(std::function<int64_t()> now) { Cal_Now = std::move(now); }
    // A referee's result (1 black wins, 3 draw, any other id white wins) for the own colour: the
    // kind and the result id of set_GameOver.
    static std::pair<int32_t, int32_t> get_JudgeResult(int32_t resid, int32_t owncol);

private:
    std::function<int64_t()> Cal_Now;
    int64_t Cal_Anchor = 0; // time source at the clock's (re)start
    int64_t Cal_Done = 0;   // seconds counted since then
    int32_t Cal_Side = 0;   // colour whose clock the anchor times
    // Milliseconds of main time a colour used beyond its counted seconds while a question or a
    // count holds its clock: kept until the clock runs again in the same turn; a move drops them.
    int64_t Cal_Carry[3] = {0, 0, 0};
    // The clock before the last tick's second when that tick came within its slack, before the
    // second was over: a clock that stops before it is gives it back.
    struct TCalEarly
    {
        int32_t side = 0, base = 0, sec = 0, ct = 0;
    } Cal_Early;
    int64_t cal_NowMs() const;
    // When the message being handled arrived (now outside one): a clock starts and stops there.
    int64_t cal_MsgMs() const;
    int32_t cal_RunningSide() const;
    void cal_Bank();
    // Timer_Cal on (restarting the count of elapsed seconds when restart or when it was off).
    void cal_Start(bool restart = true);
    // A move: the clocks stop and the side to move starts counting from zero (from at, a time of
    // the clock source, when given).
    void cal_StartTurn(int64_t at = -1);
    // charge: the whole seconds due are charged first (not at a move, whose clocks come with it).
    void cal_Stop(bool charge = true);
    // The own answer to a question: the asker's clock runs again from when it is through.
    void cal_StartAfterOwnAnswer();
    // An own question: charges what the server's count will have reached when it is there, so
    // that the clocks stop where the server stops them. False when the game is no longer in play
    // afterwards (the own time ran out meanwhile).
    bool cal_StopAtServer();
    // The step later, only while the same game (and count) goes on.
    void later_InGame(std::function<void()> step);
    // A watched game: an open question of the players stands the clocks (hold) until its answer.
    void lkOn_HoldClock(bool hold);
    // Whole seconds due since the last tick.
    int32_t cal_DueSeconds(int64_t slackMs);
    void clock_Step(int32_t stcol, bool announce);
    void say_SysNotice(const QString &text);
    int32_t own_Colour() const;
    void connect_GameTimers();

public:
    // ==== counting and result (CFramePlayGoRoom_Count.cpp)
    void game_to_AppCalc();
    void game_ShowReqCalc() override;
    void game_setAppCalc(bool isagree) override;
    // lead: a notice that goes into the same box, before the counting hint.
    void game_DoCalc(const QString &lead = QString());
    void net_StoneMarkDead(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_StoneMarkDBAlive(int32_t posx, int32_t posy, int32_t stcol) override;
    void game_to_AppCalcOver();
    void game_ShowCalcOver() override;
    void game_DoCalcOver();
    void game_to_SendCalcResult();
    void game_ShowCalcResult(const QString &winner, const QString &winscore) override;
    void game_ShowAgreeCalc() override;
    void game_calc_gmover(const QString &winner, const QString &winscore);
    void game_to_AppCancelCalc();
    void game_ShowCancelCalc() override;
    void game_DoCancelCalc();
    void game_LkOnDoCalc();
    void game_LkOnDoCancelCalc();
    void show_CountInfo();
    QString get_GameOverString(int32_t resultdsc, int32_t resultid, const QString &result,
                               const QString &rsthowmuch) const;
    // The record's result code of an end (the SGF RE value: BC+36.75, BM-, ST ...).
    QString get_GameOverCode(int32_t resultdsc, int32_t resultid, const QString &rsthowmuch) const;
    int32_t get_GMOverItval(int32_t resultdsc, int32_t resultid) const;
    void doSet_UsIf_GmRst(int32_t winner);
    int32_t get_GameOverFlashId(int32_t resultdsc, int32_t resultid) const;
    void set_SaveSGFFile(const QString &resultdesc, bool tofile) override;
    static QString get_ChnCountText(float x);
    void to_ShowOrbitJudge();
    // The margin as it goes on the wire and into the record: shortest form, "." always.
    static QString margin_Text(float a);
    // A received margin; "," is read as the separator too; 0 when it does not parse.
    static float margin_Parse(const QString &s, bool *ok = nullptr);
    // The lines of the counting display (show_CountInfo writes them to the result memo).
    QStringList get_CountInfoLines() const;
    // Wires the counting buttons (Btn_AppCalc, Btn_SureDead, Btn_CancelDead, Btn_ROrbit); once.
    void connect_CountControls();
    void Btn_AppCalcClick();
    void Btn_SureDeadClick();
    void Btn_CancelDeadClick();
    void Btn_ROrbitClick();
    // Bumped at every cancelled count: an answer to a question asked before it is dropped.
    int32_t Calc_Serial = 0;
    bool Count_Connected = false;

    // ==== disconnection and resumption (CFramePlayGoRoom_Resume.cpp)
    void dotrs_SomeOneDisConnect(const QString &usid, const QString &usnick) override;
    void dotm_disconnect();
    void dotm_stopdisconnect();
    void dotm_ReContinueGameOther(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct, const QString &rmowner,
                                  const QString &uslogin, const QString &turnuser) override;
    void dotm_ReContinueGameSelf(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct, const QString &turnuser,
                                 bool isowner, const QString &tgtuser, int32_t stfcut, const TTENROGameRuleInfo &gmrule,
                                 const QList<TTenroStone> &strec, const QStringList &uslist) override;
    void dotm_gmtmoverflow(const QString &usid, const QString &usnick) override;
    void dotm_gmfail() override;
    void net_RecGmNotValid() override;

    // ==== users, chat and menus (CFramePlayGoRoom_Users.cpp)
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void add_user(const TTenroUserInfo *usinfo, bool isroom_user) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void del_user(const QString &userid) override;
    void add_userList(const QStringList &uslist) override;
    void set_UserListGMOrder() override;
    void add_ChatMsg(const QString &msg) override;
    void send_ChatMsg(const QString &text);
    void set_CanChat(bool canchat) override;
    void reset_WebFont() override;
    void set_MenuOpe();
    void set_UserOptMenu();
    void crt_StudyWindow();
    QString get_StudySGFString() const;
    const TTenroUserInfo *get_USER_ROOM() const override { return USER_ROOM.get(); }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return USER_CHALLENGER.get(); }
    void set_USER_ROOM(const TTenroUserInfo *usinfo) override;
    void set_USER_CHALLENGER(const TTenroUserInfo *usinfo) override;
    // Wires the user list, the chat pane and input, the menus and the right tool bar once; every
    // operation of this topic calls it first, so the right side works whichever comes first.
    void ini_UsersCtrls();
    void ListView_RoomUserMouseDown(const QPoint &pos);
    // Font colour of a column of a row: beside the nickname grey for a user gone from the hall,
    // else the level's colour in the level column.
    void Edit_ChatKeyPress();
    void Btn_ChatImgsClick();
    void Btn_PreChatMsgClick();
    void Btn_RMenuClick();
    void crt_UserMenu();
    void do_OptMenuItem(QAction *item);
    class TKZWebBSUtil *SWeb_ChatInfo = nullptr;
    // The rooms' shared user menu and chat pane.
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *ChatPane = nullptr;
    bool Users_Wired = false;
    bool Chat_Told = false; // the chat permission tip was written once

    // ==== look-on side (CFramePlayGoRoom_LookOn.cpp)
    bool is_LkOnInGming() const override { return is_LkOnInGming_; }
    // No game running in the room also means no watched game set up: late results are dropped.
    void set_LkOnInGming(bool ingm) override
    {
        is_LkOnInGming_ = ingm;
        if (!ingm)
            LK_GMING = false;
    }
    void net_LkOnGoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    int32_t net_LkOnGoPass(const QString &usid, int32_t bstime, int32_t secct) override;
    void net_LkOnAppRegRet(const QString &usid) override;
    void net_LkOnRespRegRet(const QString &usid, bool isagree) override;
    void net_LkOnAppStdOff(const QString &usid) override;
    void net_LkOnRespStdOff(const QString &usid, bool isagree) override;
    void net_LkOnAPPCalc(const QString &usid) override;
    void net_LkOnRespCalc(const QString &usid, bool isagree) override;
    void net_LkOnStoneMarkDead(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_LkOnStoneMarkDBAlive(int32_t posx, int32_t posy, int32_t stcol) override;
    void net_LkOnCalcOver(const QString &usid) override;
    void net_LkOnCancelCalc(const QString &usid) override;
    void net_LkOnCalcResult(const QString &winner, const QString &score) override;
    void net_LkOnGMSurrend(const QString &usid) override;
    void net_LkOnGMTimeFlow(const QString &usid) override;
    void net_LkOnGMNTMngLoss(int32_t resid) override;
    void net_LkGmOverNotValid();
    void net_LkOnGmOver(int32_t reskind);
    void set_LKIniInfo(const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                       const QStringList &uslist) override;
    void set_LkGMRule(const TTENROGameRuleInfo &gmrule, bool iniboard) override;
    void set_LKIniTimeInfo(int32_t bkbstm, int32_t bksecct, int32_t wtbstm, int32_t wtsecct) override;
    void show_CminLkOnGmOver(const QString &bknick, const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                             const QString &winner, const QString &winscor) override;
    void dotrs_RecReGm_LKON(const QString &bkusid) override;
    // A watcher's counted result: the memo entry (rule line and result line), the kind (1 black
    // won, 2 white won, 3 draw) and the record code.
    QStringList get_LkOnCalcResultText(const QString &winner, const QString &score, int32_t &kind,
                                       QString &rescode) const;
    // The result line of a game that was over when the watcher came in.
    QString get_LkOnOverLine(const QString &winner, const QString &score) const;
    // A player's nickname from the hall; empty for a user the hall does not know.
    QString lkOn_Nick(const QString &usid) const;

    // ==== review and rematch (CFramePlayGoRoom_Review.cpp)
    void set_IsCanDiscuss(bool iscan);
    void set_ToDiscuss(bool isdis) override;
    void fupan_NtSdToDiscuss(bool isdis);
    void fupan_NtSdToSendPower(const QString &usid);
    void fupan_NtSdToRecPower();
    void fupan_RecCanDiscuss() override;
    void fupan_RecToDiscuss(bool isdis) override;
    void fupan_RecDSGoPres() override;
    void fupan_RecDSGoPres5() override;
    void fupan_RecDSGoStart() override;
    void fupan_RecDSGoNext() override;
    void fupan_RecDSGoNext5() override;
    void fupan_RecDSGoJump(int32_t stdx) override;
    void fupan_RecDSToStudyPlay() override;
    void fupan_RecDSToStudyOnly() override;
    void fupan_RecDSAddStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void fupan_RecDSAddMark(int32_t posx, int32_t posy, QChar mk) override;
    void fupan_RecDSClrMarks() override;
    void fupan_RecToOwnDiscuss(const QString &usid) override;
    void fupan_RecUsOwnerRecPower() override;
    void fupan_StoneList(const QList<TTenroStone> &strecd) override;
    void fupan_MarkList(const QList<Stone_Mark> &mkrecd) override;
    void dotrs_RecQueryReGame(int32_t kind) override;
    bool show_ReGameQueryDlg(int32_t kind);
    // The question itself and the answer, once the message that brought it is handled.
    void ask_ReGame(int32_t kind);
    void dotrs_RspReGame(bool isaccept);
    void dotrs_RecRspReGame(bool isagree) override;
    void dotrs_ReqReGm();
    void dotrs_RecReGm() override;
    // Wires the review tool bar (navigation, trial play, marks, power, begin and end); once.
    void connect_ReviewControls();
    void Btn_BgDiscussClick();
    void Btn_DiscussOverClick();
    void Btn_RecPowerClick();
    void MenuUs_UsDisOwnerClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClearMarkClick();
    void Btn_AddBlackClick();
    void Btn_AddWhiteClick();
    void Btn_AddChtClick();
    void Btn_AddNumClick();
    void Btn_BKWTTrsClick();
    void Rbt_BKFirstClick();
    void Rbt_WTFirstClick();
    void Btn_goStartClick();
    void Btn_goPresClick();
    void Btn_goPres5Click();
    void Btn_goNextClick();
    void Btn_goNext5Click();
    void Btn_goEndClick();
    void Btn_goJumpClick();
    // The trial-play input mode whose button is pressed.
    int32_t Mark_BtnMode = 20;
    bool Review_Connected = false;
    // The owner's own rematch question is open; the challenger's answer (1 yes, 0 no, -1 none)
    // that came meanwhile waits for it.
    bool REGM_Asking = false;
    int32_t REGM_RivalAns = -1;

    // ==== panels, titles and diagrams (CFramePlayGoRoom_Panels.cpp)
    void set_GmUsRmShowInfo(const QString &ownerid, const QString &rivalid, const QString &bkusnick,
                            const QString &wtusnick, int32_t bklevel, int32_t wtlevel, bool ownisblack) override;
    void set_UsFace(int32_t faceid, bool isblack);
    void show_TimeInfo(bool isall);
    void show_BkTimeInfo();
    void show_WtTimeInfo();
    void set_ClockTurnColor(int32_t stcol, bool isactive);
    void show_ClocksStopped();
    void show_ClockRunOut(int32_t stcol);
    static QString get_TimeStrBySecs(int32_t secs);
    void add_GameInfo(const QString &text);
    void add_GameInfo(const QStringList &lines);
    QStringList get_GameRuleInfoStrs(const TTENROGameRuleInfo *rule) const;
    QString get_FrameTitleInfo() override;
    static QString get_HandicapStr(int32_t count);
    QString get_YieldInfoStr() const;
    static QString get_NowDatetimeString();
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void refresh_UsScmDgm();
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo);
    void Show_UsScmDgmDlg(const QString &dgmid);

    // ==== fields shared by the topics
    int32_t SFRM_TYPE = FRMTP_PLAY;
    std::unique_ptr<TTenroGamePlayManager> Mng_GamePlay;
    // The hall's records copied: a player who leaves the hall keeps his name here.
    std::unique_ptr<TTenroUserInfo> USER_ROOM, USER_CHALLENGER;
    QString bk_nickname_show, wt_nickname_show;
    int32_t bk_level_show = 0, wt_level_show = 0;
    int32_t Reg_Count = 0;
    int32_t Time_BK_Base = 0, Time_WT_Base = 0;
    int32_t Time_BK_Sec = 0, Time_WT_Sec = 0;
    int32_t Time_BK_Ct = 0, Time_WT_Ct = 0;
    // Both clocks as they stood when the first own move the server has not confirmed went out.
    struct TClockAtMove
    {
        bool kept = false;
        int32_t bkBase = 0, bkSec = 0, bkCt = 0, wtBase = 0, wtSec = 0, wtCt = 0;
    } Clock_AtMove;
    TKZGmLinkDelay Link_Delay;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    QString Winner_User, Winner_Score;
    bool is_HeatBeat = true;
    bool IS_SDPLAY = true;
    bool IS_SDSCT = true;
    int32_t REGM_STUS = -1;
    int32_t Now_QPNumID = 0;
    int32_t AppStdOff_Count = 0;
    int32_t sf_pass_count = 0;
    bool LK_GMING = false;
    bool is_LkOnInGming_ = false;
    bool CLOver_Self = false, CLOver_Other = false;
    int32_t time_discont = 300;
    bool is_candiscuss = false;
    bool Is_Discuss = false;
    bool is_CanChatMsg = false, is_CanDgmMsg = false;
    bool is_AddSystpInfo = false;
    bool Is_PanelResize = false;
    QString USID_SHOW;
    QTreeWidgetItem *Sel_Item_UserAll = nullptr;
    // Bumped at every game start and every room change a modal question may outlive: the asker
    // checks it is unchanged before acting on the answer.
    int32_t Game_Serial = 0;
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_ShowDgm, List_HdDgm;

    // ==== controls (made in CFramePlayGoRoom.cpp)
    QWidget *Panel_LeftBase = nullptr, *Panel_LtTopBase = nullptr, *Panel_Bottom = nullptr, *Panel_Top = nullptr;
    QWidget *Panel_GMUsBase = nullptr, *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QWidget *Panel_LeftBtomTools = nullptr, *Panel_ToDiscussBase = nullptr;
    QWidget *Panel_RightBase = nullptr, *Panel_RTMdTop = nullptr, *Panel_RTButtom = nullptr;
    QWidget *Panel_Bet = nullptr, *Split_Bet = nullptr;
    QLabel *ImgStone_F = nullptr, *ImgStone_S = nullptr, *Image_BKFace = nullptr, *Image_WTFace = nullptr;
    QLabel *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QLabel *Label_BlackTime = nullptr, *Label_WhiteTime = nullptr;
    QWidget *Shape_BkTimeBase = nullptr, *Shape_WtTimeBase = nullptr;
    QLabel *Lb_BkSctCtCap = nullptr, *Lb_WtSctCtCap = nullptr, *Label_BlackSecCout = nullptr,
           *Label_WhiteSecCout = nullptr;
    QLabel *Lb_BkEatCtCap = nullptr, *Lb_WtEatCtCap = nullptr, *Label_BlackEAT = nullptr, *Label_WhiteEat = nullptr;
    QLabel *Img_RstF_BK = nullptr, *Img_RstF_WT = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    TSShapeLabel *ShpLabel_DisCont = nullptr;
    TKZImgGdiBitBtn *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr;
    // game tools
    TKZImgGdiBitBtn *Btn_BgDiscuss = nullptr, *Btn_ToLoss = nullptr, *Btn_StandOff = nullptr, *Btn_CancelDead = nullptr,
                    *Btn_SureDead = nullptr, *Btn_AppCalc = nullptr, *Btn_PassOne = nullptr, *Btn_Regret = nullptr;
    // review tools
    QLabel *Label_ChgCap = nullptr, *Label_ChgUsNick = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr, *Btn_goJump = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    TKZImgGdiBitBtn *Btn_AddBlack = nullptr, *Btn_AddWhite = nullptr, *Btn_AddCht = nullptr, *Btn_AddNum = nullptr,
                    *Btn_BKWTTrs = nullptr, *Btn_ClearMark = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr,
                    *Btn_RecPower = nullptr, *Btn_DiscussOver = nullptr;
    QRadioButton *Rbt_BKFirst = nullptr, *Rbt_WTFirst = nullptr;
    // right side
    QTreeWidget *ListView_RoomUser = nullptr;
    QTextEdit *Memo_ResultInfo = nullptr;
    QTextBrowser *WBsw_ChatInfo = nullptr;
    TKZImgGdiBitBtn *Btn_RExtRoom = nullptr, *Btn_RMenu = nullptr, *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr,
                    *Btn_RStudy = nullptr, *Btn_RShowNum = nullptr, *Btn_ROrbit = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr;
    // user menu, room option menu
    QMenu *PopMenu_User = nullptr, *R_UsOptMenu = nullptr, *MenuUsMNG_FT = nullptr, *Menu_MngJdgGmRes = nullptr,
          *Menu_CallMng = nullptr, *PopMenu_WBOpe = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr,
            *MenuUs_ForbidMsg = nullptr, *MenuUs_PermitMsg = nullptr, *MenuUs_UsDisOwner = nullptr;
    QAction *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    QAction *Menu_MngJdgBKWin = nullptr, *Menu_MngJdgBKLoss = nullptr, *Menu_MngJdgHe = nullptr,
            *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr;
    QAction *MnWBOpe_IncFtSz = nullptr, *MnWBOpe_DscFtSz = nullptr, *MnWBOpe_DftFtSz = nullptr,
            *MnWBOpe_ClrInfo = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    IGoPlayRoomHost *Host;
    IGoBoardHost *BoardHost;
    TTenroResourceMIX *ResMix;

    void crt_Controls();
    void ini_FrameCtrls();
    void connect_Controls();
    void ini_WBChatPage();
    // Asks a question in the skinned query box: true for OK. Callers re-check the frame after it.
    bool ask_Query(const QString &title, const QString &text);
    // Every message box of the room: it leaves the board and the buttons to the player.
    void show_Notice(const QString &text);
    // Sends a request whose first parameter is the room number.
    void send_Room(int32_t trsid, const QStringList &params = {});
};
