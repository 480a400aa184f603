#pragma once
#include "CKZCChsGameRuleInfo.h"
#include "CKZGmClocksAtMove.h"
#include "CKZGmSecondCount.h"
#include "CKZHanvoGmTmMng.h"
#include "CRoomQuestions.h"
#include "CTenroFrameInterface.h"
#include "ICChsCntGmRoom.h"
#include "IQXCsmCntViews.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QUrl;
class QWidget;
class ICCBoardHost;
class ICChsCntGmRoomHost;
class IRoomUsersChatHost;
class TRoomChatPane;
class TRoomUserMenu;
class ICChsPlayRoomHost;
class TKZCCQXCntGmMng;
class TKZImgGdiBitBtn;
class TKZHanvoSmcDgm;
class TTenroUserInfo;

// The Chinese-chess contest game room (frame type 20): one game of a platform contest or of a
// double-score pairing, played by its two players and watched by everybody else, on a tab or
// inside a full-screen window. The Chinese-chess handler opens it and feeds it the server's
// game messages (ICChsCntGmRoom); the general handler feeds it the ready countdown, the
// guess-first question, the start and a refusal (IQXCntGmRoom). Topics: frame, panes, users
// and menus (CFmCCQXCntGmRm.cpp), the game, clocks, disconnections and ends (_Game).
class TFmCCQXCntGmRm : public TTenroFrameInterface, public ICChsCntGmRoom, public IQXCntGmRoom
{
public:
    static constexpr int32_t RMTYPE = 20;
    static constexpr int32_t ST_NONE = -1, ST_PLAY = 3, ST_OVER = 4;
    static constexpr int32_t DISCONT_SECS = 300;

    TFmCCQXCntGmRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsCntGmRoomHost *cnthost, ICCBoardHost *boardhost,
                   TTenroResourceMIX *resmix);
    ~TFmCCQXCntGmRm() override;

    // ==== frame
    int get_RoomType() const override { return RMTYPE; }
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
    bool is_OwnGmPlying() const override { return is_SelfPlayGming(); }
    QWidget *notice_Panel() const override { return Pnl_Right; }
    TKZCCQXCntGmMng *manager() const { return Mng_CntGm.get(); }

    // ==== users, panes, menus
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void add_ChatMsg(const QString &msg) override;
    void add_userList(const QStringList &uslist);
    void send_ChatMsg(const QString &text);
    void dts_RecChatMsg(const QString &usid, const QString &html) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) override;
    void show_DiagramStudy(const QString &dgmid);
    // The user menu prepared for that user id; the option menu, or null when it shows nothing.
    QMenu *update_UserMenu(const QString &usid);
    QMenu *update_OptionMenu();
    // The user ids in the list, top to bottom.
    QStringList listed_UserIds() const;

    // ==== ICChsCntGmRoom
    void dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                           const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                           const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool isaddgm,
                           bool isneedag, const QStringList &uslist) override;
    void dts_RecIniGmPlayRm(const TCCCntGmRmState &st) override;
    void set_BdSmBtnPos(bool show) override;
    void dts_RecGoStone(const QString &usid, int32_t fx, int32_t fy, int32_t tx, int32_t ty, int32_t lefttime) override;
    void dts_RecStdOff(const QString &usid) override;
    void dts_RecRspStdOff(const QString &usid, bool isagree) override;
    void dts_GameOver(int32_t winner, const QString &rstcode) override;
    void dts_GmUsComBack(const QString &usid, bool us1dsnet, bool us2dsnet, int32_t us1lftm, int32_t us2lftm,
                         int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dts_SOneDisConnect(const QString &usid, const QString &nick) override;
    bool is_SelfPlayGming() const override;
    void do_SelfSurnd() override;

    // ==== IQXCntGmRoom
    void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) override;
    void showDlg_GuessStone(bool isptqst) override;
    void dts_RecUsRjtGm(const QString &ctseqid) override;
    void dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                             int stmsnd, int stmcut) override;
    void doGm_Start(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp, int stmsnd,
                    int stmcut) override
    {
        dts_RecQXCntGmStart(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
    }
    bool is_SelfGmUser() const override;

    // ==== game (CFmCCQXCntGmRm_Game.cpp)
    // The own move from the board (from, to, board result).
    void dts_SndGoStone(const QPoint &src, const QPoint &dst, int32_t mvrst);
    bool take_BackUnconfirmed() override;
    void dts_SndStdOff();
    void dts_SfGmOver_Snd();
    // Leaving: asks a player first; a player flagged disconnected himself cannot leave.
    void to_CloseRoom();
    void crt_StudyWindow();
    // 1 red, 2 black, -1 not playing.
    int32_t is_SelfIsFirst() const;
    bool is_SelfDisconNet() const;
    // The timers' ticks (public: tests drive them). A clock tick charges every whole second that
    // passed on the clock source since the clock started.
    void Timer_CalTimer();
    void set_ClockSource(std::function<int64_t()> now) { Cal_Count.set_Source(std::move(now)); }
    void Timer_DisCtTimer();
    void Timer_HeatBeatTimer();
    void Timer_GmReadyTimer();
    // Result text, marks and end-of-game animation of a winner code.
    QString get_GmResult_ShowStr(int32_t winner, const QString &rstcode) const;
    int32_t get_GameOverFlashId(int32_t winner, const QString &rstcode) const;
    // The countdown voice for that many seconds left (empty for none).
    QByteArray get_CountWave(int32_t secs) const;
    QString get_RuleRstString() const;
    void toShow_GmRuleInfo();
    static QString get_LmTmText(int32_t secs);

    // ==== state
    int32_t Status_CntGm = ST_NONE;
    bool RmTp_IsLkON = true;
    int32_t Int_GmDwCnt = 0;
    int32_t time_discont = 0;
    bool is_time_debug = false;
    QString QXCnt_SeqId, QXCTGM_SeqId, QXCntGm_SInfo;
    bool Is_CntGmAtch = false;
    TKZCChsGameRuleInfo GM_RuleInfo;
    std::unique_ptr<TTenroUserInfo> GmUserObj_Fst, GmUserObj_Sct;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false;
    int32_t GmUsDsNtCount_Fst = 0, GmUsDsNtCount_Sct = 0;
    int32_t AppStdOff_Count = 0;
    // Own moves sent whose echo from the server has not come yet.
    int32_t Own_Unconfirmed = 0;
    // The clocks to give back when the moves in flight are lost.
    TKZGmClocksAtMove Clock_AtMove;
    QString GmOverRst_ShowStr;
    bool User1_IsFst = true;
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct;
    // The seconds the running clock has charged since it started, and whose clock it is.
    TKZGmSecondCount Cal_Count;
    bool Cal_Red = true;
    bool IS_SDPLAY = true;
    bool Is_InRdSct_Fst = false, Is_InRdSct_Sct = false;
    bool is_CanChatMsg = true, is_CanDgmMsg = true;
    int32_t Chat_Tip = -1; // the permission last told in the panes, -1 none yet
    int32_t Now_QPNumID = 0;
    // The in-game questions open on this screen.
    TRoomQuestions *Questions = nullptr;
    QString USID_SHOW;
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_ShowDgm;
    // The user menu and both panes, over the host's user and chat calls.
    std::unique_ptr<IRoomUsersChatHost> UsHost;
    TRoomUserMenu *UsMenu = nullptr;
    TRoomChatPane *Pane_LkOn = nullptr, *Pane_Gm = nullptr;

    // ==== controls
    // The right column: notices stand over it while the own clock may run.
    QWidget *Pnl_Right = nullptr;
    QWidget *Pnl_GmBoardBase = nullptr, *Pnl_GmReady = nullptr, *Pnl_Lft_BtmTlGm = nullptr,
            *Pnl_Lft_BtmTlLkOn = nullptr, *Pnl_Lft_BtmBase = nullptr, *Panel_FstUser = nullptr,
            *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QLabel *Label_RedName = nullptr, *Label_BlackName = nullptr, *SpTm_Rd_AllTm = nullptr, *SpTm_Bk_AllTm = nullptr,
           *SpTm_DisCnt = nullptr, *Label_LmtmInfo = nullptr, *Label_StpTmInfo = nullptr, *Img_RstF_WT = nullptr,
           *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr, *Lbl_RdyGm = nullptr, *STmShow_GmReady = nullptr,
           *Image_RedFace = nullptr, *Image_BKFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    TKZImgGdiBitBtn *Btn_ToStdOff = nullptr, *Btn_ToLoss = nullptr, *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr,
                    *Btn_RMenu = nullptr, *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr, *Btn_TrsBoard = nullptr,
                    *Btn_ShowCodP = nullptr, *Btn_FullScreenP = nullptr, *Btn_ShowTools = nullptr;
    TKZImgGdiBitBtn *Btn_goStart = nullptr, *Btn_goPres5 = nullptr, *Btn_goPres = nullptr, *Btn_goNext = nullptr,
                    *Btn_goNext5 = nullptr, *Btn_goEnd = nullptr;
    QPlainTextEdit *Memo_GmInfo = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    // The room chat pane (everybody) and the players' pane (players and managers during a game).
    QTextBrowser *Wbw_LkOnChat = nullptr, *Wbw_GmChat = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_DisCt = nullptr, *Timer_HeatBeat = nullptr, *Timer_GmReady = nullptr;
    QMenu *PopMenu_User = nullptr, *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr,
          *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr,
            *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;

    // Runs a step that asks the user after the message handler returned (posted on the room by
    // default, dropped with it; tests run it at once).
    std::function<void(std::function<void()>)> run_Later;

    ICChsPlayRoomHost *host() const { return Host; }

private:
    ICChsPlayRoomHost *Host;
    ICChsCntGmRoomHost *CntHost;
    ICCBoardHost *BoardHost;
    TTenroResourceMIX *ResMix;
    std::unique_ptr<TKZCCQXCntGmMng> Mng_CntGm;
    class QVBoxLayout *Lay_Players = nullptr;

    void crt_Controls();
    void crt_Menus();
    QString own_Id() const;
    const TTenroUserInfo *own_User() const;
    bool own_IsCntMng() const;
    void add_GmInfo(const QString &text, bool sep = true);
    void add_Pane(QTextBrowser *pane, const QString &html);
    void setSkin_IsLkOn(bool lkon);
    void refresh_ToolButtons();
    void set_GmToolBtnEnb();
    void set_GmPause();
    void set_GmContinue();
    void set_Users(const QString &us1id, const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                   const QString &us2nick, int32_t us2lev, int32_t us2score);
    void gmLogc_SetGmRealUsFst(const QString &fstid);
    void add_CntGmInfoShow();
    void add_GmRuleInfoToShow();
    void set_GmUsRmShowInfo();
    void order_PlayerPanels();
    void hide_ResultMarks();
    void GmTmMng_OnlyShow(bool red, bool enabled);
    void GmTmMng_ReSetTmVal(bool red, int32_t secs);
    // The side to move's clock runs from the arrival of the message being handled (now outside
    // one); it stands at that arrival, the seconds passed till then charged.
    void cal_Start();
    void cal_Stop();
    void cal_Charge(int64_t ageMs);
    void cal_Second();
    void gm_UserDisNet();
    void dts_SfGmOver_TmFw();
    void dts_KillKing();
    void dts_LossByVnRule();
    void dts_GmEqByVnRule();
    void addIfTMemo_GmGoStoneRst(int32_t mvrst);
    void doSet_UsIf_GmRst(int32_t winner);
    void toShow_GmRstInfo_ToWeb(const QString &text);
    QString get_StdOffOpeStr() const;
    QString nick_Of(const QString &usid) const;
    const TTenroUserInfo *red_User() const;
    const TTenroUserInfo *black_User() const;
    bool Is_NeedRfhStdyDlg() const;
    bool can_ShowClock() const;
    void sort_Users();
    void doUs_LstVw_SortRows(QTreeWidget *uslstvw) override;
    void play_Wave(const QByteArray &wave);
};
