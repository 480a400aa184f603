#pragma once

#include "CKZHanvoGmTmMng.h"
#include "CKZPDGmRuleIf.h"
#include "CTenroFrameInterface.h"
#include "IPDGmMngRoom.h"
#include "IPDRooms.h"
#include "IQXCsmCntViews.h"

#include <QStringList>
#include <memory>
#include <vector>

class IPDBoardHost;
class IPDCntGmRoomHost;
class IPDPlayRoomHost;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZPDCntGmPlyMnger;
class TKZPDQiPu;
class TKZPDTrsBean;
class TKZWebBSUtil;
class TKZmcDgmListMng;
class TTenroResourceMIX;
class TTenroUserInfo;

// The room of one draughts game of a contest (type 20): two players, onlookers who see the game
// eight moves behind unless they may manage contests, two chat panes (onlookers', players'), a
// ready count-down, the guess for the first move, clocks with an increment, draw offers, claims by
// the board rules, a disconnection count-down and the end of the game. It sits in a tab or in a
// full-screen window (TDlgCtGmFullScrPD). What a play room asks of the main window it asks in the
// same words (IPDPlayRoomHost); the contest's own needs go to IPDCntGmRoomHost.
class TFmPDQXCntGmRm : public TTenroFrameInterface, public IPDCntGmRoom, public IPDGmMngRoom, public IQXCntGmRoom
{
public:
    TFmPDQXCntGmRm(QWidget *aowner, IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                   TTenroResourceMIX *resmix);
    ~TFmPDQXCntGmRm() override;

    static constexpr int32_t RMST_NONE = -1;
    static constexpr int32_t RMST_PLAYING = 3;
    static constexpr int32_t RMST_OVER = 4;
    static constexpr int32_t kMaxStdOff = 3;
    static constexpr int32_t kDisconSecs = 300;

    // ---- game fields
    std::unique_ptr<TKZPDCntGmPlyMnger> PdCtrl_Mnger;
    int32_t Status_CntGm = RMST_NONE;
    QString QXCnt_SeqId, QXCTGM_SeqId, QXCntGm_SInfo;
    TKZPDGmRuleIf GM_RuleInfo;
    std::unique_ptr<TTenroUserInfo> GmUserObj_Fst, GmUserObj_Sct; // user 1, user 2 as paired
    bool User1_IsFst = true;
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct; // first mover (white), second mover (black)
    bool Is_CntGmAtch = false;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false; // user 1, user 2
    int32_t AppStdOff_Count = 0;
    int32_t time_discont = kDisconSecs;
    int32_t Int_GmDwCnt = 0;
    QString GmOverRst_ShowStr;
    int32_t Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool RmTp_IsLkON = true;
    // Grows with every start and end: an answer to a box of an earlier state is dropped.
    int32_t Gm_Serial = 0;
    // Users, chat, diagrams.
    QString USID_SHOW;
    bool is_CanChatMsg = true, is_CanDgmMsg = true, Chat_Told = false;
    bool is_AddSystpInfo = false, is_AddSystpInfo_GmUser = false;
    std::unique_ptr<TKZmcDgmListMng> List_ShowDgm;

    // ---- controls
    QWidget *Pnl_BdBase = nullptr, *Pnl_GmReady = nullptr;
    QLabel *Lbl_RdyGm = nullptr, *STmShow_GmReady = nullptr;
    QTableWidget *StGrid_Stmv = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    QTextBrowser *Wbw_LkOnChat = nullptr, *Wbw_GmChat = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr, *WBSUtil_GmUser = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    TKZImgGdiBitBtn *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr,
                    *Btn_TrsBoard = nullptr;
    TKZImgGdiBitBtn *Btn_ToStdOff = nullptr, *Btn_ToLoss = nullptr;
    TKZImgGdiBitBtn *SBtn_goStart = nullptr, *SBtn_goPres = nullptr, *SBtn_goNext = nullptr, *SBtn_goEnd = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    QWidget *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QLabel *ImgStone_F = nullptr, *ImgStone_S = nullptr, *Image_WTFace = nullptr, *Image_BKFace = nullptr;
    QLabel *Label_WTName = nullptr, *Label_BKName = nullptr;
    QLabel *SpTm_Wt_AllTm = nullptr, *SpTm_BK_AllTm = nullptr, *SpTm_DisCnt = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_DisCt = nullptr, *Timer_GmReady = nullptr, *Timer_HeatBeat = nullptr;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsAddFd = nullptr,
            *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr, *MenuUs_TrsMoney = nullptr;
    QAction *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr, *MenuUsMNG_FBTPTCom = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr;
    QAction *Menu_MngJdgFstWin = nullptr, *Menu_MngJdgFstLoss = nullptr, *Menu_MngJdgHe = nullptr;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void reset_WebFont() override;
    int get_RoomType() const override { return PDRm::RMTP_CNTGM; }
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return PDRm::PD_CHSTYPE; }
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

    // ---- IPDGmMngRoom
    void doGm_GoStn_Self() override;
    bool is_UserInHall(const QString &usid) const override;

    // ---- queries
    bool is_SelfGmUser() const override;
    int32_t is_SelfIsFirst() const;
    bool is_SelfPlayGming() const override;
    bool is_InGmPlaying() const { return Status_CntGm == RMST_PLAYING; }
    bool can_CntinBet() const;
    // Ids of the first and second mover.
    QString fst_Id() const;
    QString sct_Id() const;

    // ---- entries (IPDCntGmRoom)
    void dts_RecIniGmPlayRm(const TPDCntGmPlayInfo &info) override;
    void dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid, const QString &fusid,
                           const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                           const QString &susnick, int32_t suslev, int32_t susscr, int32_t gmdwct, bool isgmatch,
                           bool isneedag, const QStringList &rmuslist) override;

    // ---- the general handler (IQXCntGmRoom)
    void dts_RecGmRdyDwCnt(int dwct, bool isaddgm) override;
    void showDlg_GuessStone(bool isptqst) override;
    void dts_RecUsRjtGm(const QString &) override { }
    void dts_RecQXCntGmStart(const QString &gmid, const QString &fstuser, bool isaddgm, int stmall, int stmstp,
                             int stmsnd, int stmcut) override
    {
        doGm_Start(gmid, fstuser, isaddgm, stmall, stmstp, stmsnd, stmcut);
    }
    void doGm_Start(const QString &gmseqid, const QString &fusid, bool isaddgm, int stmall, int stmstp, int stmsnd,
                    int stmcut) override;

    // ---- a running game (IPDCntGmRoom)
    void doGm_GoStn_Other(const QString &pdnstr, int32_t lftm) override;
    void doGm_GmToEq_RecAp(const QString &usid) override;
    void doGm_GmToEq_RecRst(const QString &usid, bool isagree) override;
    void doGm_Over(int32_t winner, const QString &winscr) override;
    void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm, int32_t us2lftm,
                         int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dts_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void dts_RecChatMsg(const QString &userid, const QString &msg) override;
    void dts_RecChatMsg(const QString &userid, int32_t msgid) override;
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;

    // ---- own actions and buttons
    void doGm_GmToEq_Apply();
    void dts_SfGmOver_Snd();
    void do_SfGmOver_SelfSurnd();
    void dts_SfGmOver_TmFw();
    void do_SfGmOver_SfSysWin();
    void do_SfGmOver_SfSysLoss();
    void do_SfGmOver_SfSysStdOff();
    void to_CloseRoom();
    void crt_StudyWindow();
    void doGm_Pause();
    void doGm_Continue();
    void set_ButtonOpe();
    void setSkin_IsLkOn(bool islkon);
    void set_GmUsRmShowInfo();
    void set_BtmToolsVisible(bool isvis);
    void set_GmUsPnlOrder();
    void add_CntGmInfoShow();
    static QString get_GmResult_ShowStr(int32_t winner, const QString &winscr);
    void doSet_UsIf_GmRst(const QString &winscr);
    int32_t get_GameOverFlashId(const QString &winscr) const;
    void do_Save_GmQp(const QString &winscr);
    void set_QPProp(int32_t rstcode);

    // ---- clocks (each timer firing is one second; tests call the handlers)
    void Timer_CalTimer();
    void Timer_DisCtTimer();
    void Timer_GmReadyTimer();
    void Timer_HeatBeatTimer();
    void GmTmMng_OnlyShow(bool isfst, bool isenb);
    void GmTmMng_ReSetTmVal(bool isfst, int32_t rmtm);
    void GmTmMng_SctSound(int32_t scnd);
    void gm_UserDisNet(bool sfjdg);

    // ---- browsing
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    void StGrid_StmvCellPress(int32_t row, int32_t col);
    void do_QPShow_FNowIdx();

    // ---- users, chat, diagrams, menus
    void add_userList(const QStringList &uslist);
    void add_GmInfo_ToWeb(const QString &showmsg);
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo);
    void Show_UsScmDgmDlg(const QString &scmid);
    void send_ChatMsg(const QString &msgstr);
    void Edit_ChatReturn();
    void ini_UserMenu();
    void do_UserMenuItem(QAction *item);
    bool ini_MngMenu();
    void add_SysTipsOnce(bool gmpane);

    // ---- for tests and the test commands
    QString chat_Text(bool gmpane = false) const;
    QString grid_Text() const;
    TKZPDQiPu *qp_Record() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IPDPlayRoomHost *m_Host = nullptr;
    IPDCntGmRoomHost *m_CntHost = nullptr;
    IPDBoardHost *m_BdHost = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
    bool Is_PanelResize = false;
    bool Clock_OneField[2] = {false, false};

    void build_Controls();
    void build_Menus();
    QString own_Id() const;
    QString nick_Of(const QString &usid) const;
    QString bracket_Nick(const QString &usid) const;
    TKZPDTrsBean *bean() const;
    void ask(const QString &text, std::function<void(TFmPDQXCntGmRm *, bool)> then);
    void fill_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                    const QString &susnick, int32_t suslev, int32_t susscr);
    void stop_AllTimers();
    void hide_Ready();
    void hide_Results();
    void do_Verdict();
    void set_MoverClock(int32_t lftm);
    void play_Wave(const QByteArray &wave);
    void select_GridCell(int32_t col, int32_t row);
    void select_MoveCell(int32_t stidx);
    void add_Std_OffNote();
};
