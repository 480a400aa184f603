#pragma once

#include "CKZGmLinkDelay.h"
#include "CRoomQuestions.h"
#include "CTenroFrameInterface.h"
#include "IIChsRooms.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class IICBoardHost;
class IICPlayRoomHost;
class TDlgIChsQPStudy;
class QByteArray;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QColor;
class QCheckBox;
class QAction;
class QMenu;
class QPushButton;
class TKZImgGdiBitBtn;
class QTextBrowser;
class QTextEdit;
class QTimer;
class TKZICGMPlayMng;
class TKZHanvoSmcDgm;
class TKZmcDgmListMng;
class TKZWebBSUtil;
class TTenroResourceMIX;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;

// The room in which two users play a game of international chess and others watch it: type 2
// while the local user arranges or plays a game in it (and for the owner after it), type 3 for
// watchers. The board is its play manager; the frame holds players, rule, clocks, buttons and
// the game information, and sends its in-game requests itself.
class TFrameICHSPlayRoom : public TTenroFrameInterface, public IICPlayRoom
{
public:
    TFrameICHSPlayRoom(QWidget *aowner, IICPlayRoomHost *host, IICBoardHost *bdhost, TTenroResourceMIX *resmix);
    ~TFrameICHSPlayRoom() override;

    // ---- fields of the game
    std::unique_ptr<TKZICGMPlayMng> Mng_GamePlay;
    int32_t SFRM_TYPE = IChsRm::RMTP_LOOKON;
    std::unique_ptr<TTenroUserInfo> USER_ROOM, USER_CHALLENGER;
    TKZIChsGameRuleInfo GM_RuleInfo;
    // A game is running in the room (Is_InGaming).
    bool Gm_InGaming = false;
    // Remaining seconds of each clock; a game without a time limit never runs them down.
    int32_t Time_WT_Base = 0, Time_BK_Base = 0;
    int32_t Time_WT_Step = 0, Time_BK_Step = 0;
    int32_t Time_WT_Sec = 0, Time_BK_Sec = 0;
    bool Time_NoLimit = false;
    bool Is_BlackTurn = false;
    int32_t Reg_Count = 0;
    int32_t AppStdOff_Count = 0;
    QString gm_usid_wt, gm_usid_bk;
    QString wt_nickname_show, bk_nickname_show;
    int32_t gm_uslv_wt = 0, gm_uslv_bk = 0;
    QString gm_ovrst;
    int32_t time_discont = 300;
    // Own moves sent whose echo from the server has not come yet.
    int32_t own_Unconfirmed = 0;
    // Both clocks as they stood when the first own move the server has not confirmed went out:
    // white's, black's.
    int32_t Clock_AtMove[2] = {-1, -1};
    TKZGmLinkDelay Link_Delay;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    bool is_HeatBeat = true;
    bool IS_SDPLAY = true;
    int32_t Now_QPNumID = 0;
    bool Is_CanDiscuss = false;
    bool Is_InDiscuss = false;
    QString DsChg_UsID;
    // Chat lines and diagrams may be sent from this room.
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    // The room-operation tips were put into the chat pane.
    bool is_AddSystpInfo = false;
    bool Chat_Told = false;
    // Grows with every arrangement and game: answers to questions of an earlier one are dropped.
    int32_t Gm_Serial = 0;

    // ---- controls
    // Left: the player column and the board above the tool panels; right: information and chat.
    QWidget *Panel_LeftBase = nullptr, *Panel_LtTopBase = nullptr, *Panel_RightBase = nullptr;
    QWidget *Panel_GMUsBase = nullptr, *Panel_FstUser = nullptr, *Panel_SctUser = nullptr;
    QWidget *Panel_GmTimeInfo = nullptr;
    QWidget *Panel_LeftBotmBase = nullptr, *Panel_LeftBtomTools = nullptr, *Panel_GmStudyTools = nullptr;
    QLabel *Image_WTFace = nullptr, *Image_BKFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    // The board panel's corner buttons: full screen, tool bar, coordinates, board turned.
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr;
    TKZImgGdiBitBtn *Btn_TrsBoard = nullptr;
    // The tool panels below the board are shown (the corner button hides them).
    bool Tools_Shown = true;
    QWidget *Panel_LeftTopBase = nullptr;
    QLabel *Label_WTName = nullptr, *Label_BlackName = nullptr;
    QLabel *SpTm_Wt_AllTm = nullptr, *SpTm_BK_AllTm = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr, *ShpLabel_DisCont = nullptr;
    TKZImgGdiBitBtn *Btn_Regret = nullptr, *Btn_StandOff = nullptr, *Btn_ToLoss = nullptr, *Btn_RExtRoom = nullptr;
    TKZImgGdiBitBtn *Btn_BgDiscuss = nullptr, *Btn_DiscussOver = nullptr;
    TKZImgGdiBitBtn *Btn_FPStart = nullptr, *Btn_FPPres = nullptr, *Btn_FPNext = nullptr, *Btn_FPEnd = nullptr;
    TKZImgGdiBitBtn *Btn_FPPres5 = nullptr, *Btn_FPNext5 = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr;
    TKZImgGdiBitBtn *Btn_RecPower = nullptr, *Btn_ClearMark = nullptr, *Btn_RStudy = nullptr;
    // Ticked: clicks on the board in free study add letter marks.
    QCheckBox *ChkBox_AddMark = nullptr;
    // Who holds the review power: the caption and his nickname.
    QLabel *Label_ChgCap = nullptr, *Label_ChgUsNick = nullptr;
    QTextEdit *Memo_ResultInfo = nullptr;
    QTextBrowser *Web_Chat = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    // The chat pane's links (users, diagrams, rooms) and its font and clear menu.
    TKZWebBSUtil *SWeb_ChatInfo = nullptr;
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    // The chosen emoticon is appended to the chat line.
    void Btn_ChatImgsClick();
    // Rows by the room-frame base: nickname, level, wins, losses and the hidden user id.
    QTreeWidget *ListView_User = nullptr;
    // The room bets between the user list and the chat, shown while the room has bets.
    QWidget *Split_Bet = nullptr, *Panel_Bet = nullptr;
    // Puts the players first again and re-sorts.
    void set_UserListGMOrder();
    QTimer *Timer_Cal = nullptr, *Timer_DisCt = nullptr, *Timer_HeatBeat = nullptr;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    // The main window's room-operation tips, once, when the setting asks for them.
    void add_SysOpeTips();
    // A player's face picture (resource face id); nothing when there is no such face.
    void set_UsFace(const QString &fcid, bool isblack);
    // The player column: 112 wide until the board leaves room, the own side at the bottom.
    void place_PlayerPanels();
    // A player's panel w wide: face and clock centred, the name on as many lines as it needs.
    void fit_SidePanel(QWidget *panel, QLabel *face, QLabel *stone, QLabel *nick, QLabel *clock, QLabel *flag, int w);
    // The corner buttons follow the board panel's size.
    void place_BoardButtons();
    // The game tools, or the review tools during a review, centred under the board.
    void place_ToolPanels();
    // Shows or hides the tool panels below the board.
    void Btn_ShowToolsClick();
    // A game of the player's own brings back a bar he hid: resign, draw and take-back are on it.
    void show_ToolBar();
    int get_RoomType() const override { return SFRM_TYPE; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    // Chat and diagrams allowed when canchat and the main window allows chat at all; a change is
    // told in the chat pane.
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
    bool is_OwnGmPlying() const override { return is_InPlyGming(); }
    QWidget *notice_Panel() const override { return Panel_RightBase; }

    // ---- IICPlayRoom
    bool is_InPlyGming() const override { return SFRM_TYPE == IChsRm::RMTP_PLAY && Gm_InGaming; }
    int32_t get_GmSerial() const override { return Gm_Serial; }
    const TTenroUserInfo *get_USER_ROOM() const override { return USER_ROOM.get(); }
    const TTenroUserInfo *get_USER_CHALLENGER() const override { return USER_CHALLENGER.get(); }
    void set_USER_CHALLENGER(const TTenroUserInfo *usinfo) override;
    void set_RMUserOwner(const TTenroUserInfo *usinfo) override;
    TKZIChsGameRuleInfo *get_GmRule() override { return &GM_RuleInfo; }
    void add_Mainuser(const TTenroUserInfo *owner, const TTenroUserInfo *other) override;
    void set_ModeConsult() override;
    void set_ModeWait() override;
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn();
    void doGm_HeartBeat(bool ison) override;
    bool can_GmStart() const override { return USER_ROOM && USER_CHALLENGER; }
    void set_GmRule(const TKZIChsGameRuleInfo &rule) override;
    void set_GmStart() override;
    void set_GmConsultFalse(bool byself) override;
    void add_GameInfo(const QString &text) override;
    // One block: the separator, then every line.
    void add_GameInfo(const QStringList &lines);
    void doself_GoStone(QPoint srcpst, QPoint dstpst, int32_t pwchg, int32_t rst) override;
    void doother_GoStone(const QString &usid, QPoint srcpst, QPoint dstpst, int32_t lftime, int32_t pwchg) override;
    bool take_BackUnconfirmed() override;
    void do_RecRegApp() override;
    void do_RecRegApp(const QString &usid) override;
    void do_RecRegRsp(bool isagree) override;
    void do_RecRegRsp(bool isagree, const QString &usid) override;
    void do_RecStdOffApp() override;
    void do_RecStdOffApp(const QString &usid) override;
    void do_RecStdOffRsp(bool isagree) override;
    void do_RecStdOffRsp(bool isagree, const QString &usid) override;
    void do_RecGmOverRst(const QString &usid, const QString &ovrst) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;
    void dotrs_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void dotm_gmtmoverflow(const QString &usid, const QString &usnick) override;
    void dotm_gmfail() override;
    void dotm_ReCCmBackToGmSelf(int32_t wtlftm, int32_t bklftm, const QString &ownerid, const QString &rivalid,
                                bool ownisbk, int32_t regrmct, int32_t stdcut, const TKZIChsGameRuleInfo &gmrule,
                                const QList<KZIC_MOVPOS> &strec, const QStringList &uslist) override;
    void dotm_ReCCmBackToGmOther(const QString &usid, bool usisown, bool owniswhite, int32_t wtlftm,
                                 int32_t bklftm) override;
    void add_userList(const QStringList &uslist) override;
    void ini_RmInfo_BegLkOn(const QString &wtusid, const QString &bkusid, const TKZIChsGameRuleInfo &gmrule) override;
    void ini_RmInfo_SAT(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec, const QStringList &uslist,
                        const QString &rmowner, const QString &rmrival, const QString &wtnick, const QString &bknick,
                        int32_t wtlev, int32_t bklev, bool owisWhite, int32_t owlftm, int32_t rvlftm) override;
    void ini_RmInfo_OVR(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec, const QStringList &uslist,
                        const QString &wtnick, const QString &bknick, int32_t wtlevel, int32_t bklevel,
                        const QString &ovrst, const QString &usownerid) override;
    void ini_RmInfo_FPSingle(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                             const QStringList &uslist, const QString &wtnick, const QString &bknick, int32_t wtlevel,
                             int32_t bklevel, const QString &ovrst, const QString &usownerid, const QString &dschgusid,
                             int32_t stdx) override;
    void ini_RmInfo_FUStudy(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                            const QStringList &uslist, const QString &wtnick, const QString &bknick, int32_t wtlevel,
                            int32_t bklevel, const QString &ovrst, const QString &usownerid, const QString &dschgusid,
                            int32_t stdx, const QList<KZIC_MOVPOS> &stdyrec, const QList<KZIC_MARK> &mkrec) override;
    void fp_RecCanDs() override;
    void fp_RecBegin() override;
    void fp_RecStep(int32_t action, int32_t stdx) override;
    void fp_RecBgStudy() override;
    void fp_RecEdStudy() override;
    void fp_RecSelChgUser(const QString &usid) override;
    void fp_RecOwnDsPower() override;
    void fp_RecMoveStone(QPoint srcpt, QPoint dstpt, int32_t pwchg) override;
    void fp_RecAddMark(QPoint srcpt, const QString &admk) override;
    void fp_RecClrMark() override;
    void fp_RecEnd() override;
    bool Is_InGaming() const override { return Gm_InGaming; }

    // ---- diagrams users send into the room: held back while a game runs, shown after it
    std::unique_ptr<TKZmcDgmListMng> List_ShowDgm;
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_HdDgm;
    void refresh_UsScmDgm();
    // A diagram shown in the room opens in the study window; unknown or unreadable ids do nothing.
    void Show_UsScmDgmDlg(const QString &scmid);
    // The study window on the game as it stands (Btn_RStudy).
    void crt_StudyWindow();
    // The study window following this game, or null.
    TDlgIChsQPStudy *get_FollowStudyDlg() const;
    // A rule note of the game on the board: a box by the setting, else a notice in the chat pane.
    void toShow_GmRuleInfo(const QString &ntstr);

    // ---- the user pop-up menu (the rooms' shared one): its entries enabled for USID_SHOW
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *ChatPane = nullptr;
    QString USID_SHOW;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsDisOwner = nullptr;
    QAction *MenuUs_UsAddFd = nullptr, *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr;
    QAction *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr, *MenuUs_ForbidMsg = nullptr;
    QAction *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr;
    QAction *MenuUsMNG_FBTPTCom = nullptr;
    void set_MenuOpe(const QString &usid);
    // ---- the room-options menu (Btn_RMenu): call a moderator, or judge the game as one
    TKZImgGdiBitBtn *Btn_RMenu = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr;
    QAction *Menu_MngJdgBKWin = nullptr, *Menu_MngJdgBKLoss = nullptr, *Menu_MngJdgHe = nullptr;
    // Sets the entries; false when none is visible (the menu is not opened).
    bool set_UserOptMenu();
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo);

    // ---- the review as the local user leads it: a request goes out only from the owner (start,
    // end, power) or the power holder (steps, study, marks)
    bool is_SelfChgDiscuss() const;
    void fp_Begin();
    void fp_End(bool isntsd);
    void fp_Step(int32_t action);
    void fp_BgStudy();
    void fp_EdStudy();
    void fp_SelChgUser(const QString &usid);
    void fp_OwnRecDsPower();
    void fp_ClearMark();
    // The review power goes to usid: the label names him; false when the hall does not know him.
    bool set_ChgUser(const QString &usid);

    // ---- game flow
    bool is_SelfGmUser() const;
    bool is_SelfRMOwner() const;
    // 1 the local user plays white, 2 black, -1 not a player.
    int32_t is_SelfIsFirst() const;
    int32_t reset_GmTimeBySelf();
    void reset_GmTimeByOther(int32_t stcol, int32_t rmtime);
    // One second off white's or black's clock; announce speaks the countdown.
    void opt_TimeWTChange(bool announce = true);
    void opt_TimeBKChange(bool announce = true);
    void set_GmPause();
    void set_GmContinue();
    void show_GmInfoByRule(const TKZIChsGameRuleInfo &ruinfo);
    void set_GmUsRmShowInfo(const QString &ownerid, const QString &rivalid, const QString &wtusnick,
                            const QString &bkusnick, int32_t wtlevel, int32_t bklevel, bool ownisWhite);
    void set_ButtonOpe();
    void doself_Surrender();
    QString get_LastGmQPInfo() const;
    // The button handlers.
    void Btn_RegretClick();
    void Btn_StandOffClick();
    void Btn_ToLossClick();
    void Btn_RExtRoomClick();
    // Enter in the chat line: the text goes to the room unless the word filter
    // refuses it; the line is emptied either way.
    void Edit_ChatReturn();
    // The clock tick: every second passed since the last is charged to the side to move.
    void Timer_CalTimer();
    void Timer_DisCtTimer();
    void Timer_HeatBeatTimer();
    // The game information's text.
    QString memo_Text() const;
    // The result flag shown: "WT", "BK", "EQ" or empty.
    QString shown_Flag() const;
    static int32_t get_FlashId(const QString &ovrst, int32_t owncol);
    // The clocks count the seconds that really passed (a late tick counts all of them); the time
    // source gives monotonic milliseconds and is replaced by tests.
    void set_ClockSource(std::function<int64_t()> now) { Cal_Now = std::move(now); }

private:
    std::function<int64_t()> Cal_Now;
    int64_t Cal_Anchor = 0; // time source at the clock's (re)start
    int64_t Cal_Done = 0;   // seconds counted since then
    int32_t Cal_Side = 0;   // colour whose clock the anchor times (1 white, 2 black)
    // Milliseconds a colour used beyond its counted seconds while a question holds its clock:
    // kept until the clock runs again in the same turn; a move drops them.
    int64_t Cal_Carry[3] = {0, 0, 0};
    int64_t cal_NowMs() const;
    // When the message being handled arrived (now outside one): a clock starts and stops there.
    int64_t cal_MsgMs() const;
    int32_t cal_RunningSide() const;
    void cal_Bank();
    // Timer_Cal on, counting afresh from now (plus the running side's carry).
    void cal_Start();
    // A move: the clocks stop and the side to move starts counting from zero.
    void cal_StartTurn();
    void cal_Stop();
    // Charges what the server's count will have reached when an own question is there; false when
    // the game is no longer in play afterwards (the own time ran out meanwhile).
    bool cal_ChargeToServer();
    // The running clock stands while a take-back or draw question is open.
    void hold_ClockForQuestion();
    void release_ClockAfterQuestion();
    // The own answer to a question: the asker's clock runs again from when it is through.
    void release_ClockAfterOwnAnswer();
    // Whole seconds due since the last count; a tick counts a second that is slackMs short.
    int32_t cal_DueSeconds(int64_t slackMs);
    // One second off a colour's clock; announce for the last second a tick counts.
    void clock_Step(int32_t col, bool announce);
    void opt_TimeChange(int32_t col, bool announce);
    void play_Wave(const QByteArray &wave);
    IICBoardHost *m_BdHost = nullptr;
    void send(int32_t trsid, const QStringList &p);
    void show_Clocks();
    void show_PlayersByColour();
    void start_Clocks(int32_t wtlftm, int32_t bklftm);
    void do_GmRegret();
    void show_RstFlags(const QString &ovrst);
    void build_Controls();
    void build_LeftSide();
    // A skinned button with the text of a language key (none for a picture button).
    static TKZImgGdiBitBtn *crt_Btn(QWidget *parent, const char *key);
    // The skins and pictures of the buttons, from the main window's fonts and the resources.
    void set_BtnSkins();
    bool eventFilter(QObject *obj, QEvent *e) override;
    void build_UserMenu();
    void crt_UserMenu();
    QString nick_Of(const QString &usid) const;
    void fill_Record(const QString &ovrst);
    void load_Finished(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec, const QString &wtnick,
                       const QString &bknick, int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                       const QString &usownerid, const QStringList &uslist);
    // The finished game's players, terms and result as one block of the game information.
    void show_FinishedInfo();
    // A question of who, by its text key: its answer acts only while the room is open and on the
    // same game.
    void ask(TRoomQuestions::TAsker who, const QString &key, std::function<void(TFrameICHSPlayRoom *, bool)> then);
    IICPlayRoomHost *m_Host = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
};
