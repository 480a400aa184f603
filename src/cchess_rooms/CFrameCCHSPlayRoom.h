#pragma once
#include <QFont>
#include "CKZCCQiPu.h"
#include "CKZCChsGameRuleInfo.h"
#include "CKZGmLinkDelay.h"
#include "CRoomQuestions.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroFrameInterface.h"
#include "ICChsPlayRoom.h"
#include "ICChsReviewRoom.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TKZImgGdiBitBtn;
class TBoardCornerBtns;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class ICCBoardHost;
class ICChsPlayRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;
class TKZCCGMPlayMng;
class TTenroUserInfo;

// The Chinese-chess play room: the board, the two players with their clocks, the game memo, the
// room's users and the chat pane. The same frame serves the two players (type 2) and the
// watchers (type 3). Set-up and flow are driven by the Chinese-chess handler; the room sends the
// moves, claims and negotiations of a running game itself. Topics: frame, layout, users and chat
// (CFrameCCHSPlayRoom.cpp), the game, its clocks and negotiations (_Game), watchers' entries,
// disconnection and returns (_Entry).
class TFrameCCHSPlayRoom : public TTenroFrameInterface, public ICChsPlayRoom, public ICChsReviewRoom
{
public:
    TFrameCCHSPlayRoom(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSPlayRoom() override;

    // ==== frame
    int get_RoomType() const override { return SFRM_TYPE; }
    int get_ChessType() const override { return 1; }
    void set_RoomNum(int32_t roomnum) override;
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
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
    bool is_OwnGmPlying() const override { return is_InPlyGming(); }
    QWidget *notice_Panel() const override { return Panel_Right; }
    void set_RMType_GMPlay() override;
    void set_RMType_GMLkOn();
    void set_ButtonOpe();
    // The corner button's toggle of the tool bar, and its showing by a game or a review.
    void Btn_ShowToolsClick();
    void show_ToolBar();
    TKZCCGMPlayMng *manager() const { return Mng_GamePlay.get(); }

    // ==== users and chat
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_ChatMsg(const QString &msg) override;
    void add_userList(const QStringList &uslist) override;
    void send_ChatMsg(const QString &text);
    // The user menu for a user id: prepared (items on or off) and returned; shown on a right
    // click of the user list.
    QMenu *set_UserMenu(const QString &usid);
    // The room menu: calling a moderator for other users, the judgement for moderators while a
    // game runs. Null when it has nothing to show.
    QMenu *set_RoomOptMenu();

    // ==== ICChsPlayRoom
    const TTenroUserInfo *get_RmOwner() const override { return USER_ROOM.get(); }
    const TTenroUserInfo *get_RmChallenger() const override { return USER_CHALLENGER.get(); }
    void set_RMUserOwner(const TTenroUserInfo *usinfo) override;
    void set_RMUserChlng(const TTenroUserInfo *usinfo) override;
    void add_Mainuser(const TTenroUserInfo *owner, const TTenroUserInfo *chlng) override;
    const TKZCChsGameRuleInfo *get_GmRule() const override { return Has_Rule ? &GM_RuleInfo : nullptr; }
    void set_GmRule(const TKZCChsGameRuleInfo &rule) override;
    int32_t get_QPNumID() const override { return Now_QPNumID; }
    void set_ModeWait() override;
    void set_ModeConsult() override;
    void set_RMTypeGMPlay() override { set_RMType_GMPlay(); }
    void doGm_HeartBeat(bool on) override;
    void doGmHeartBeat(bool on) override { doGm_HeartBeat(on); }
    bool can_GmStart() const override { return USER_ROOM && USER_CHALLENGER; }
    void set_GmStart() override;
    void set_GmConsultFalse(bool own) override;
    bool is_InPlyGming() const override;
    bool get_IsInGaming() const override { return Is_InGaming; }
    void add_GameInfo(const QString &text) override;
    void doself_GoStone(const QPoint &src, const QPoint &dst, int32_t mvrst) override;
    void doother_GoStone(const QString &usid, const QPoint &src, const QPoint &dst, int32_t lefttime) override;
    bool take_BackUnconfirmed() override;
    void do_RecRegApp() override;
    void do_RecRegApp(const QString &usid) override;
    void do_RecRegRsp(bool agree) override;
    void do_RecRegRsp(bool agree, const QString &usid) override;
    void do_RecStdOffApp() override;
    void do_RecStdOffApp(const QString &usid) override;
    void do_RecStdOffRsp(bool agree) override;
    void do_RecStdOffRsp(bool agree, const QString &usid) override;
    void doself_Surrender() override;
    void do_RecGmOverRst(const QString &usid, const QString &rescode) override;
    void dotm_gmfail() override;
    void dotm_gmtmoverflow(const QString &usid, const QString &usnick) override;
    void ini_RmInfo_BegLkOn(const QString &rdusid, const QString &bkusid, const TKZCChsGameRuleInfo &rule) override;
    void ini_RmInfo_SAT(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &ownerid,
                        const QString &rivalid, const QString &rdnick, const QString &bknick, int32_t rdlev,
                        int32_t bklev, bool owisred, int32_t owtime, int32_t rvtime) override;
    void ini_RmInfo_OVR(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                        const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst,
                        const QString &ownerid) override;
    void dotrs_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void dotm_ReCCmBackToGmSelf(int32_t rdtime, int32_t bktime, const QString &ownerid, const QString &rivalid,
                                bool ownisbk, int32_t regleft, int32_t stdoffused, const TKZCChsGameRuleInfo &rule,
                                const KZCCMovPsList &moves, const QStringList &uslist) override;
    void dotm_ReCCmBackToGmOther(const QString &usid, bool isowner, bool ownisred, int32_t rdtime,
                                 int32_t bktime) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) override;

    // ==== game (CFrameCCHSPlayRoom_Game.cpp)
    void set_GmPause();
    void set_GmContinue();
    // Charges what the server's clock will have run when an own question reaches it; false when
    // the game is no longer in play afterwards.
    bool charge_ToServer();
    void Btn_RegretClick();
    void Btn_StandOffClick();
    void Btn_ToLossClick();
    // The clock, heartbeat and disconnect timers' ticks (public: tests drive them). One clock
    // tick is one second; the clock timer's tick charges every second due.
    void Timer_CalTimer();
    void cal_Tick();
    // Milliseconds of a steady clock for the game clock; tests set their own.
    std::function<int64_t()> Cal_Now;
    void Timer_HeatBeatTimer();
    void Timer_DisCtTimer();
    // The own colour (1 red, 2 black) from the players' ids; -1 for a watcher.
    int32_t is_SelfIsFirst() const;
    // The own user is one of the two users of the room's game, from its arranging on.
    bool is_SelfGmUser() const;
    // The animation id of a result code for a player of that colour (0 none: a watcher).
    static int32_t get_FlashId(const QString &code, int32_t owncol);
    // "+" codes are red wins on screen.
    static bool is_RedWin(const QString &code);
    QString get_RuleRstString() const;
    void toShow_GmRuleInfo();
    // The record of the last game as saved.
    void fill_GameRecord(TKZCCQiPu &rec) const;
    QString show_Time(int32_t secs) const;
    // The countdown voice for a clock with that many seconds left (empty for none).
    QByteArray get_CountWave(int32_t left) const;

    // ==== post-game review (CFrameCCHSPlayRoom_Review.cpp); the fp_ operations are the
    // server's notices and never send
    void fp_RecCanDs() override;
    void fp_Begin() override;
    void fp_End(bool notify) override;
    void fp_BgStudy() override;
    void fp_EdStudy() override;
    void fp_goStart() override;
    void fp_goPres5() override;
    void fp_goPres() override;
    void fp_goNext() override;
    void fp_goNext5() override;
    void fp_goEnd() override;
    void fp_RecMoveStone(const QPoint &src, const QPoint &dst) override;
    void fp_RecAddMark(const QPoint &pt, const QString &text) override;
    void fp_RecClrMark() override;
    void fp_SelChgUser(const QString &usid) override;
    void fp_OwnRecDsPower() override;
    void ini_RmInfo_FPSingle(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                             const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst,
                             const QString &ownerid, const QString &chgusid, int32_t stdx) override;
    void ini_RmInfo_FUStudy(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                            const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst,
                            const QString &ownerid, const QString &chgusid, int32_t stdx, const KZCCMovPsList &stdyrec,
                            const QList<KZCC_MARK> &mkrec) override;
    // The local user's review buttons; each sends only when it changed something.
    void Btn_BgDiscussClick();
    void Btn_DiscussOverClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClearMarkClick();
    void Btn_RecPowerClick();
    void MenuUs_UsDisOwnerClick();
    // 0 start, 1 back 5, 2 back, 3 next, 4 next 5, 5 end.
    void Btn_ReviewStepClick(int32_t which);
    void set_ReviewButtons();
    // The study window on this room's game; it follows the game while room and game agree.
    void Btn_RStudyClick();
    // The study window on the game as it stands, whoever asks (a diagram sent from it goes to the
    // room).
    void show_StudyDlg();
    void follow_Study(const QPoint &src, const QPoint &dst);
    void follow_StudyRegRet();
    class TDlgCChsQPStudy *followed_StudyDlg() const;
    // A diagram shown in the chat pane, opened in the study window from its line.
    void Show_UsScmDgmDlg(const QString &dgmid);
    TKZmcDgmListMng List_ShowDgm;
    bool is_SelfChgDiscuss() const;
    bool is_SelfRMOwner() const;

    bool Is_Discuss = false;
    bool Is_CanDiscuss = false;
    QString DisChg_Usid;
    QWidget *Panel_GmStudyTools = nullptr, *Panel_LeftBtomTools = nullptr;
    QLabel *Label_ChgCap = nullptr, *Label_ChgUsNick = nullptr;
    QPushButton *Btn_RStudy = nullptr;
    QPushButton *Btn_BgDiscuss = nullptr, *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClearMark = nullptr,
                *Btn_RecPower = nullptr, *Btn_DiscussOver = nullptr;
    QPushButton *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QCheckBox *ChkBox_AddMark = nullptr;
    QAction *MenuUs_UsDisOwner = nullptr;

    // ==== state
    int32_t SFRM_TYPE = 3;
    std::unique_ptr<TKZCCGMPlayMng> Mng_GamePlay;
    std::unique_ptr<TTenroUserInfo> USER_ROOM, USER_CHALLENGER;
    TKZCChsGameRuleInfo GM_RuleInfo;
    bool Has_Rule = false;
    bool Is_InGaming = false;
    bool Is_BlackTurn = false;
    int32_t Reg_Count = 0;
    int32_t AppStdOff_Count = 0;
    QString gm_usid_rd, gm_usid_bk;
    QString rd_nickname_show, bk_nickname_show;
    int32_t gm_uslv_rd = 0, gm_uslv_bk = 0;
    QString gm_ovrst;
    bool self_IsRed = false;
    bool IS_SDPLAY = true;
    int32_t Now_QPNumID = 0;
    int32_t Time_RD_Base = -1, Time_BK_Base = -1;
    int32_t Time_RD_Step = 0, Time_BK_Step = 0;
    int32_t time_discont = 300;
    // Own moves sent whose echo from the server has not come yet.
    int32_t own_Unconfirmed = 0;
    // Both clocks as they stood when the first own move the server has not confirmed went out:
    // red's, black's.
    int32_t Clock_AtMove[2] = {-1, -1};
    TKZGmLinkDelay Link_Delay;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    bool is_HeatBeat = true;
    bool is_CanChatMsg = true;
    // Whether the study windows opened here may send diagrams into the room: as chatting.
    bool is_CanDgmMsg = true;
    // Diagrams that came during a game, shown after it.
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_HdDgm;

    // ==== controls
    QWidget *Panel_LeftTopBase = nullptr;
    // The side panel: notices stand over it while the own clock may run.
    QWidget *Panel_Right = nullptr;
    QLabel *Label_RedName = nullptr, *Label_BlackName = nullptr, *SpTm_Rd_AllTm = nullptr, *SpTm_BK_AllTm = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr, *ShpLabel_DisCont = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr;
    QLabel *Image_RDFace = nullptr, *Image_BKFace = nullptr;
    QLabel *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    // The board's corner buttons: full screen at the top; the tool bar, the coordinates and the
    // board's turn from the bottom up.
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr, *Btn_ShowCodP = nullptr,
                    *Btn_TrsBoard = nullptr;
    QPushButton *Btn_ChatImgs = nullptr, *Btn_PreChatMsg = nullptr;
    QPushButton *Btn_Regret = nullptr, *Btn_StandOff = nullptr, *Btn_ToLoss = nullptr, *Btn_RExtRoom = nullptr,
                *Btn_RMenu = nullptr;
    // The tool bar under the board: the game's tools or, during a review, the review's. Hidden
    // in a fresh room.
    QWidget *Panel_LeftBotmBase = nullptr;
    QPlainTextEdit *Memo_ResultInfo = nullptr;
    QTreeWidget *ListView_RoomUser = nullptr;
    QTextBrowser *WBsw_ChatInfo = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    static constexpr int kCalMs = 1000;
    // A tick this early still counts its second: timers fire a little before or after their time.
    static constexpr int kTickSlackMs = 250;
    QTimer *Timer_Cal = nullptr, *Timer_HeatBeat = nullptr, *Timer_DisCt = nullptr;
    QMenu *PopMenu_User = nullptr, *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr, *Menu_MngJdgBKWin = nullptr,
            *Menu_MngJdgBKLoss = nullptr, *Menu_MngJdgHe = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_TickOff = nullptr;
    QString USID_SHOW;
    // The room's user menu and chat pane, over the host's user and chat calls.
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *ChatPane = nullptr;

    ICChsPlayRoomHost *host() const { return Host; }
    // Runs a step that asks the user after the message handler returned (posted on the room by
    // default, dropped with it; tests run it at once).
    std::function<void(std::function<void()>)> run_Later;

private:
    ICChsPlayRoomHost *Host;
    ICCBoardHost *BoardHost = nullptr;
    TTenroResourceMIX *ResMix = nullptr;
    void play_Wave(const QByteArray &wave);
    // The players' column: each side's panel on the edge of the board its pieces start from.
    class QVBoxLayout *Lay_Players = nullptr;
    QWidget *Panel_GMUsBase = nullptr;
    // what stands under the column, left of the centred tool bar
    class QSpacerItem *Spc_UnderColumn = nullptr;
    class QHBoxLayout *Lay_Tools = nullptr;
    void place_PlayerPanels();
    // The column widens for a long name into what the board leaves over; a longer name wraps.
    void fit_PlayerColumn();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void crt_Controls(TTenroResourceMIX *resmix, ICCBoardHost *boardhost);
    void crt_BoardButtons();
    // The review tool bar under the game's; shown instead of it while the review runs.
    void crt_ReviewControls(QWidget *left, class QVBoxLayout *llay, class QHBoxLayout *tools);
    void show_ReviewTools();
    void wire_ReviewMng();
    void begin_Review();
    void end_Review(bool notify, bool send);
    void set_ChgUser(const QString &usid);
    bool review_Step(int32_t which);
    void review_Entry(const TKZCChsGameRuleInfo &rule, const KZCCMovPsList &moves, const QString &rdnick,
                      const QString &bknick, int32_t rdlev, int32_t bklev, const QString &ovrst, const QString &ownerid,
                      const QString &chgusid);
    QString own_Id() const;
    QString room() const { return QString::number(Room_Num); }
    void send_Room(int32_t trsid, const QStringList &more = {});
    void set_Players(const QString &rdid, const QString &bkid, const QString &rdnick, const QString &bknick,
                     int32_t rdlev, int32_t bklev);
    void show_GmInfoByRule();
    // The finished game's players, type, times, take-backs and result, for who comes afterwards.
    void add_GmInfoBlock();
    void show_Clocks();
    // One clock: the seconds alone in the alarm style at 10 or less of a timed game.
    void show_Clock(QLabel *clk, bool &alarm, int32_t secs);
    bool Alarm_Rd = false, Alarm_Bk = false;
    void set_ClocksFromRule();
    void hide_ResultPics();
    void stop_Timers();
    // The clock stands on a server's message: a tick already due is charged first.
    void stop_ClockOnServerWord();
    // The running clock's seconds from the message being handled (now outside one).
    void cal_Start();
    // Whole seconds due since the clock started, up to the given time, not yet charged.
    int32_t cal_DueSeconds(int64_t atMs);
    int64_t cal_NowMs() const;
    // Where the running clock's seconds are counted from, and how many were charged.
    int64_t Cal_Anchor = 0, Cal_Done = 0;
    // The side whose clock runs, and its time.
    bool black_Runs() const;
    int32_t &running_Base();
    // The own answer to a question: the asker's clock runs again from when it is through.
    void cal_StartAfterOwnAnswer();
    void show_Result(const QString &code);
    void take_BackTwo();
    void show_HeldDgms();
    bool self_Turn() const;
    void close_Posted();
    void ask_RegApp();
    void ask_StdOffApp();
};
