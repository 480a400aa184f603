#pragma once

#include "CKZHanvoGmTmMng.h"
#include "CKZPDGmRuleIf.h"
#include "CTenroFrameInterface.h"
#include "IPDGmMngRoom.h"
#include "IPDRooms.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IPDBoardHost;
class IPDPlayRoomHost;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TKZImgGdiBitBtn;
class QTableWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class TKZHanvoSmcDgm;
class TKZPDGmPlyMnger;
class TKZPDQiPu;
class TKZPDTrsBean;
class TKZWebBSUtil;
class TKZmcDgmListMng;
class TTenroResourceMIX;
class TTenroUserInfo;

// The room in which two users play a normal game of international draughts and others watch it:
// type 2 while the own user plays, else 3. The board is its play manager; the frame holds the
// players, the rule, the two clocks, the move grid, the buttons, the users and the chat, and sends
// its requests through the draughts handler.
class TFmPDQXNmGmPlayRm : public TTenroFrameInterface, public IPDPlayRoom, public IPDGmMngRoom
{
public:
    TFmPDQXNmGmPlayRm(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix);
    ~TFmPDQXNmGmPlayRm() override;

    // Room status.
    static constexpr int32_t RMST_NONE = -1;
    static constexpr int32_t RMST_PLAYING = 3;
    static constexpr int32_t RMST_OVER = 4;
    static constexpr int32_t kMaxStdOff = 3;
    static constexpr int32_t kDisconSecs = 300;

    // ---- fields of the game
    std::unique_ptr<TKZPDGmPlyMnger> PdCtrl_Mnger;
    TKZPDGmRuleIf GM_RuleInfo;
    std::unique_ptr<TTenroUserInfo> GmUserObj_Fst, GmUserObj_Sct;
    TKZHanvoGmTmMng GmTm_Fst, GmTm_Sct;
    QString RmOwner_UsId, RmChg_UsId;
    int32_t Status_CntGm = RMST_NONE;
    int32_t Reg_Count = 0;
    int32_t AppStdOff_Count = 0;
    int32_t time_discont = kDisconSecs;
    QString GmOverRst_ShowStr;
    QString GmOverRst_Code;
    int32_t Now_QPNumID = 0;
    bool IS_SDPLAY = true;
    bool RmTp_IsLkON = true;
    // Grows with every arrangement, game and end of game: an answer to a box of an earlier one is
    // dropped.
    int32_t Gm_Serial = 0;
    // Users and chat.
    bool is_CanChatMsg = true;
    bool is_CanDgmMsg = true;
    bool is_AddSystpInfo = false;
    bool Chat_Told = false;
    QString USID_SHOW;
    std::unique_ptr<TKZmcDgmListMng> List_ShowDgm;
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_HdDgm;

    // ---- controls
    QWidget *Pnl_BdBase = nullptr;
    QTableWidget *StGrid_Stmv = nullptr;
    QTreeWidget *LstVw_UsList = nullptr;
    QTextBrowser *Wbw_LkOnChat = nullptr;
    TKZWebBSUtil *WBSUtil_Chat = nullptr;
    QLineEdit *Edit_Chat = nullptr;
    TKZImgGdiBitBtn *Btn_PreChatMsg = nullptr, *Btn_ChatImgs = nullptr;
    TKZImgGdiBitBtn *Btn_RStudy = nullptr, *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr,
                    *Btn_TrsBoard = nullptr;
    TKZImgGdiBitBtn *Btn_Regret = nullptr, *Btn_StandOff = nullptr, *Btn_ToLoss = nullptr, *Btn_BgDiscuss = nullptr;
    TKZImgGdiBitBtn *SBtn_goStart = nullptr, *SBtn_goPres = nullptr, *SBtn_goNext = nullptr, *SBtn_goEnd = nullptr;
    QWidget *Pnl_Lft_BtmBase = nullptr, *Pnl_Lft_BtmTlGm = nullptr, *Pnl_Lft_BtmTlLkOn = nullptr;
    QWidget *Panel_FstUser = nullptr, *Panel_SctUser = nullptr, *Panel_GmInfo = nullptr;
    QLabel *ImgStone_F = nullptr, *ImgStone_S = nullptr, *Image_WTFace = nullptr, *Image_BKFace = nullptr;
    QLabel *Label_WTName = nullptr, *Label_BKName = nullptr;
    QLabel *SpTm_Wt_AllTm = nullptr, *SpTm_BK_AllTm = nullptr, *SpTm_DisCnt = nullptr;
    QLabel *Img_RstF_WT = nullptr, *Img_RstF_BK = nullptr, *Img_RstF_EQ = nullptr;
    QLabel *Label_LmtmInfo = nullptr, *Label_SctTmInfo = nullptr;
    QTimer *Timer_Cal = nullptr, *Timer_DisCt = nullptr, *Timer_HeatBeat = nullptr;
    QMenu *PopMenu_User = nullptr, *MenuUsMNG_FT = nullptr;
    QAction *MenuUs_PlayApply = nullptr, *MenuUs_Usinfo = nullptr, *MenuUs_UsDisOwner = nullptr;
    QAction *MenuUs_UsAddFd = nullptr, *MenuUs_UsSetPris = nullptr, *MenuUs_SdMsg = nullptr;
    QAction *MenuUs_TrsMoney = nullptr, *MenuUs_TickOff = nullptr, *MenuUs_ForbidMsg = nullptr;
    QAction *MenuUs_PermitMsg = nullptr, *MenuUsMNG_FBTAllChat = nullptr, *MenuUsMNG_FBTRmEnter = nullptr;
    QAction *MenuUsMNG_FBTPTCom = nullptr;
    QMenu *R_UsOptMenu = nullptr, *Menu_CallMng = nullptr, *Menu_MngJdgGmRes = nullptr;
    QAction *Menu_GmRogue = nullptr, *Menu_RmImpolite = nullptr;
    QAction *Menu_MngJdgBKWin = nullptr, *Menu_MngJdgBKLoss = nullptr, *Menu_MngJdgHe = nullptr;

    // ---- room slots
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    // The skins and pictures of the buttons, from the main window's fonts and the resources.
    void set_BtnSkins();
    void reset_WebFont() override;
    int get_RoomType() const override;
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void update_user(const TTenroUserInfo &usinfo) override;
    void set_RoomNum(int32_t roomnum) override;
    int get_ChessType() const override { return 3; }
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

    // ---- IPDGmMngRoom: the board hands over the own move and asks for the hall's users
    void doGm_GoStn_Self() override;
    bool is_UserInHall(const QString &usid) const override;

    // ---- queries
    bool is_SelfGmUser() const;
    // 1 the own user plays first (white), 2 second, -1 not a player.
    int32_t is_SelfIsFirst() const;
    bool is_SelfPlayGming() const override;
    int32_t get_GmSerial() const override { return Gm_Serial; }
    QString get_GmFstUserId() const override { return gmusid_fst; }
    bool is_InGmPlaying() const { return Status_CntGm == RMST_PLAYING; }
    bool is_SelfRmGmUs() const;
    bool is_SelfRmOwner() const;

    // ---- entries
    void ini_RmInfo(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid) override;
    void ini_RmInfo_DsNtBack(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownusid,
                             const QString &chgusid, bool ownerisfst, int32_t sfregct, int32_t sfstoffct,
                             const TKZPDGmRuleIf &gmruif, const QStringList &strec,
                             const QStringList &rmuslist) override;
    void ini_RmInfo_InGmOrNt(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                             const QString &adusid, const QString &fstusnk, int32_t fstuslev, const QString &sctusnk,
                             int32_t sctuslev, bool ownisfst, int32_t fstuslftm, int32_t sctuslftm, int32_t stdyidx,
                             const QString &ovrst, const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                             const QStringList &gmstrec, const QStringList &studyrec) override;

    // ---- received messages
    void dtsDlg_Consult(const TKZPDGmRuleIf &gmruif, bool fstshow) override;
    void doNt_Rec_CsultRst(int32_t ctrst) override;
    void doGm_Start(const QString &fstusid, const QString &sctusid, const TKZQXNGmConsule &ngmcsobj) override;
    void doGm_GoStn_Other(const QString &pdnstr, int32_t lftm) override;
    void doGm_RegSt_RecAp(const QString &usid) override;
    void doGm_RegSt_RecRst(const QString &usid, bool isagree) override;
    void doGm_GmToEq_RecAp(const QString &usid) override;
    void doGm_GmToEq_RecRst(const QString &usid, bool isagree) override;
    void dts_SOneDisConnect(const QString &usid, const QString &usnick) override;
    void dts_GmUsComBack(const QString &usid, bool fstisdcnet, bool sctisdcnet, int32_t fstlftm, int32_t sctlftm,
                         int32_t fstdsct, int32_t sctdsct, int32_t actvus) override;
    void doGm_Over(const QString &requsid, const QString &ovrst) override;
    void doNt_Rec_ReGmNo(const QString &usid) override;
    void doNt_Rec_ReGmNo(bool ownagree, bool chgagree) override;
    void do_SfGmOver_SelfSurnd();
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;

    // ---- the own requests and the buttons
    void doGm_RegSt_Apply();
    void doGm_GmToEq_Apply();
    void dts_SfGmOver_Snd();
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
    // The player at the bottom of the board has his panel at the bottom of the column.
    void set_GmUsPnlOrder();
    void doSet_UsIf_GmRst(const QString &rsscr);
    int32_t get_GameOverFlashId(const QString &winscr) const;

    // ---- clocks
    void Timer_CalTimer();
    void Timer_DisCtTimer();
    void Timer_HeatBeatTimer();
    void GmTmMng_OnlyShow(bool isfst, bool isenb);
    void GmTmMng_ReSetTmVal(bool isfst, int32_t rmtm);
    void GmTmMng_SctSound(int32_t scnd);
    void gm_UserDisNet(bool sfjdg);
    // The clocks count the seconds that really passed; the time source gives monotonic
    // milliseconds and is replaced by tests.
    void set_ClockSource(std::function<int64_t()> now) { Cal_Now = std::move(now); }
    // The owner's random colour: 0 or 1; replaced by tests.
    void set_RandomSource(std::function<int32_t()> rnd) { Rnd_Col = std::move(rnd); }

    // ---- browsing
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    // A press on a grid cell (row and column as the grid counts them).
    void StGrid_StmvCellPress(int32_t row, int32_t col);

    // ---- users, chat and diagrams
    void add_userList(const QStringList &uslist);
    void add_userList(const QString &ownerid, const QString &chgusid);
    void add_GmInfo_ToWeb(const QString &showmsg);
    void refresh_UsScmDgm();
    void show_ScmInfoToWeb(const TKZHanvoSmcDgm &dgminfo);
    void Show_UsScmDgmDlg(const QString &scmid);
    void send_ChatMsg(const QString &msgstr);
    void Edit_ChatReturn();
    void Btn_ChatImgsClick();
    void set_UserListGMOrder();
    void ini_UserMenu();
    void do_UserMenuItem(QAction *item);
    // Sets the entries; false when none is visible (the menu is not opened).
    bool ini_MngMenu();
    // The tips written once when the chat pane is ready.
    void add_SysTipsOnce();
    // The chat pane's text, for tests and the test commands.
    QString chat_Text() const;
    // The record of the board's game.
    TKZPDQiPu *qp_Record() const;
    // The move grid's cells, rows joined by "|" and cells by ",".
    QString grid_Text() const;

protected:
    // A resize of the board panel redraws the board at its next paint.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Is_PanelResize = false;
    IPDPlayRoomHost *m_Host = nullptr;
    IPDBoardHost *m_BdHost = nullptr;
    TTenroResourceMIX *m_Res = nullptr;
    bool Fst_Missing = false, Sct_Missing = false;
    std::function<int64_t()> Cal_Now;
    std::function<int32_t()> Rnd_Col;
    int64_t Cal_Anchor = 0;
    int64_t Cal_Done = 0;
    bool Clock_OneField[2] = {false, false};

    void build_Controls();
    void build_Menus();
    QString nick_Of(const QString &usid) const;
    QString own_Id() const;
    TKZPDTrsBean *bean() const;
    void ask(const QString &key, std::function<void(TFmPDQXNmGmPlayRm *, bool)> then);
    void do_ColourDecision();
    void doGm_doReg_St();
    void do_Save_GmQp(const QString &ovrst);
    void set_QPHeader(int32_t rstcode);
    void fill_Players(const QString &fstusid, const QString &sctusid);
    void reset_ForGame();
    void start_Clocks(int32_t fstlftm, int32_t sctlftm);
    void do_Verdict();
    void play_Wave(const QByteArray &wave);
    void cal_Start();
    void cal_Stop();
    void cal_Tick();
    int64_t cal_NowMs() const;
    void select_GridCell(int32_t col, int32_t row);
    void select_MoveCell(int32_t stidx);
    void fill_GridFromHistory();
    QString turn_Key(const char *key, const QString &nick) const;
};
