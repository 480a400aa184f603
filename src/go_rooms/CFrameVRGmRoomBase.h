#pragma once
#include "CTenroFrameInterface.h"

#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class TKZImgGdiBitBtn;
class QTimer;
class QWidget;

// The longest other information the operator may type.
constexpr int VRGM_MEMO_MAX = 300;

// Modes of the relayed-game room.
constexpr int32_t VRGM_PREPARE = 1;
constexpr int32_t VRGM_PLAYING = 2;
constexpr int32_t VRGM_OVER = 3;

// The console's requests that carry only the room's number.
enum class TVRGmReq { Start, TakeBack, SaveQP, ExitKeep, ExitDelete };

// What the operator keys in about the game, read from the console and checked.
struct TVRGmInfoInput
{
    QString gmname, bkname, bkface, bklevel, wtname, wtface, wtlevel, memo;
    int32_t lmtm = 0, lmsec = 0, secct = 0; // main time in seconds
    int32_t stptm = 0;                      // the time per move of the chess console
};

// A kept room's state for its returning operator, apart from the board's record.
struct TVRGmReturnState
{
    QString bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname, gmotherinfo, gmresult, aubocusid;
    int32_t lmtm = 0, lmsec = 0, secct = 0, gmstmod = 0;
    bool qpsvd = false;
    int32_t bktm = 0, bksct = 0, wttm = 0, wtsct = 0;
};

// How a game's console differs from the others.
struct TVRGmRoomLook
{
    // Chess shows white's side first (the information boxes, the clocks and the result list).
    bool whiteFirst = false;
    // Chess asks a time per move (Edit_LmtStpTM); Go asks black's extra stones (Edit_BKYet).
    bool stepTime = false;
    // Go has a pass and a move-number button.
    bool passAndNumbers = false;
    // The clocks count the whole seconds of a steady clock rather than the timer's firings.
    bool elapsedClocks = false;
    // The object name of black's name field.
    const char *bkNameObj = "Edit_BKName";
    // The first words of the tab title.
    const char *titleKey = "";
    // The title names white first.
    bool titleWhiteFirst = true;
    // The side moving first but black (white, or red in Chinese chess): its box and its win.
    const char *wtInfoKey = "VRGM_WTBSINFO";
    const char *wtWinKey = "VRGM_RESTWTWIN";
    // The clock editor's labels where white's side is shown first.
    int32_t wtEditStyle = 0;
    // The right column in the normal font rather than the main window's large one.
    bool normalColumn = false;
    // The skin of the coordinates button on the board's edge.
    enum CodSkin { CodLightA, CodSmallA, CodSmallB };
    CodSkin codSkin = CodLightA;
};

// The operator's console of a game played elsewhere, common to the games: the game information,
// the start, both clocks, take-backs, mid-game comments, the result, the record saved on the
// server, the user allowed to broadcast the game and leaving with the room kept or deleted. A
// game's room adds its board (on Panel_LeftBase), its requests and its hosts.
class TFrameVRGmRoomBase : public TTenroFrameInterface
{
public:
    TFrameVRGmRoomBase(QWidget *aowner, const TVRGmRoomLook &look, TTenroResourceMIX *resmix);
    ~TFrameVRGmRoomBase() override;

    // ---- room frame: the console shows no users or chat
    void reset_WebFont() override { }
    void add_user(const TTenroUserInfo &, bool) override { }
    void del_user(const QString &) override { }
    void update_user(const TTenroUserInfo &) override { }
    void set_RoomNum(int32_t roomnum) override;
    void game_goStone(int32_t, int32_t, int32_t) override { }
    void game_goMark(int32_t, int32_t, QChar) override { }
    void add_ChatMsg(const QString &) override { }
    void exit_Room() override { dts_NsdExtRmMTSVRM(); }
    void set_CanChat(bool) override { }
    QString get_FrameTitleInfo() override;
    void dNet_SclRc_OwnDoSelMicPw(const QString &) override { }
    void dNet_SclRc_WhoMicPw(const QString &, int) override { }
    void dNet_SclRc_PmFtDgm(bool) override { }
    void dNet_SclRc_PmFtHnd(bool) override { }
    void dNet_SclRc_UsACHnd(const QString &, bool) override { }
    void dNet_SclRc_OwDisnt(int) override { }
    void dNet_SclRc_OwDsOff() override { }

    // ---- a new room of that description
    void ini_VRGmInfo(const QString &rmdsc);

    // ---- the console (public: tests press them)
    void upd_OpeBtnState();
    void dts_NSdGmInfo();
    void Btn_GmStartClick();
    void Btn_RegretClick();
    void dts_UpGmMidInfo();
    void dts_NsdGmOver();
    void Btn_UpQPClick();
    void dts_NsdAuthBocUser();
    void Btn_EditTimeClick();
    void Mnu_PauseTimeClick();
    void Mnu_AuToCntnClick();
    void Mnu_EditTimeClick();
    void Btn_ExitRoomClick();
    // Enables the two leave items for the present mode (also when the menu opens).
    void set_ExtMenuState();
    void dts_NsdExtRmMTSVRM();
    void dts_NsdExtRmDelSVRM();
    void exit_Room2();
    // One clock tick: one second, or the whole seconds gone since the clocks were last brought up
    // to date.
    void do_GmTimeTick();
    void upd_GmTimeShow();
    // The highlight to the side to move; the clocks keep what they show (a running period is not
    // shown back at its full length).
    void upd_GmTimeTurn();

    // ---- the server's answers
    void rcv_GmInfo(bool isok);
    void rcv_GmStart(bool isok);
    void rcv_GmOver(bool isok);
    void rcv_SvSaveQP(bool isok);
    void rcv_AuthBocUser(const QString &bcusid, int32_t retid);

    bool Is_PanelResize = false;
    bool Is_SDGMInfo = false;
    QString AuthBoc_UserID;
    bool Is_QPSaved = false;
    int32_t GM_Mode = VRGM_PREPARE;
    bool OPTM_AutoGo = false;
    int32_t LmtTm_Rule = 0, LmtSec_Rule = 0, LmtSct_Rule = 0;
    int32_t LmtTm_BK = 0, LmtSec_BK = 0, LmtSct_BK = 0;
    int32_t LmtTm_WT = 0, LmtSec_WT = 0, LmtSct_WT = 0;
    QString UserNm_BK, UserNm_WT;
    QString UserLv_BK, UserLv_WT; // the levels sent or received with the names
    // Milliseconds of a steady clock for the elapsed-time clocks; tests set their own.
    std::function<qint64()> now_Ms;

    QWidget *Panel_LeftBase = nullptr, *Panel_RightBase = nullptr, *Panel_RightBotm = nullptr;
    TKZImgGdiBitBtn *Btn_ShowCod = nullptr;
    QGroupBox *SShp_GmInfoHint = nullptr, *SShp_BKInfo = nullptr, *SShp_WTInfo = nullptr, *SShp_GmOpeHint = nullptr;
    QLineEdit *Edit_GMName = nullptr, *Edit_LmtTime = nullptr, *Edit_LmtSec = nullptr, *Edit_SecCt = nullptr;
    // One of the two, by the look.
    QLineEdit *Edit_BKYet = nullptr, *Edit_LmtStpTM = nullptr;
    QLineEdit *Edit_BKName = nullptr, *Edit_BKFace = nullptr, *Edit_BKLevel = nullptr;
    QLineEdit *Edit_WTName = nullptr, *Edit_WTFace = nullptr, *Edit_WTLevel = nullptr;
    QLabel *Label_BKFace = nullptr, *Label_WTFace = nullptr;
    QPlainTextEdit *Memo_OtherInfo = nullptr;
    QCheckBox *ChxBox_GmResult = nullptr;
    QComboBox *CBox_GmResult = nullptr;
    TKZImgGdiBitBtn *Btn_SureGmInfo = nullptr, *Btn_GmStart = nullptr, *Btn_UpGmInfo = nullptr, *Btn_GmOver = nullptr;
    QLabel *Label_BKUserName = nullptr, *Label_WTUserName = nullptr;
    QLabel *SShp_BKMTTime = nullptr, *SShp_BKSecCT = nullptr, *SShp_WTMTTime = nullptr, *SShp_WTSecCT = nullptr;
    TKZImgGdiBitBtn *Btn_EditTime = nullptr, *Btn_Regret = nullptr;
    // Go only.
    TKZImgGdiBitBtn *Btn_PassOne = nullptr, *Btn_ShowNum = nullptr;
    QLabel *Label_AzUserid = nullptr;
    QLineEdit *Edit_BCUserID = nullptr;
    TKZImgGdiBitBtn *Btn_AuZtn = nullptr;
    TKZImgGdiBitBtn *Btn_UpQP = nullptr, *Btn_Study = nullptr, *Btn_ExitRoom = nullptr;
    QMenu *PMU_EditTime = nullptr, *PMU_ExtRm = nullptr;
    QAction *Mnu_PauseTime = nullptr, *Mnu_EditTime = nullptr, *Mnu_AuToCntn = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;
    QTimer *Timer_Gm = nullptr;
    // The authorisation's answer that never comes gives its button and field back.
    QTimer *Timer_AuthLost = nullptr;

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- the game's board
    virtual bool brd_IsBlackTurn() const = 0;
    // The game started (true) or over (false) on the board.
    virtual void brd_SetPlaying(bool on) = 0;
    // Takes the last move back; false when there was none.
    virtual bool brd_TakeBack() = 0;
    virtual int32_t brd_NowStoneIndex() const = 0;
    virtual void brd_SetRoom(int32_t roomnum) = 0;
    virtual void brd_PaintCod() = 0;
    virtual void brd_Resize() = 0;

    // ---- the game's requests
    virtual void snd_GmInfo(const TVRGmInfoInput &in) = 0;
    virtual void snd_RoomReq(TVRGmReq req) = 0;
    virtual void snd_MidInfo(int32_t stidx, const QString &text) = 0;
    virtual void snd_GmOver(const QString &text, int32_t result) = 0;
    virtual void snd_AuthBocUser(const QString &usid) = 0;

    // ---- the main window
    virtual int host_ModalDlg(QDialog *dlg) = 0;
    virtual void host_CaptionChanged() = 0;
    // Out of full screen and the tab closed later (never inside this call).
    virtual void host_CloseTab() = 0;

    // A returning operator's state taken over (the clocks stopped); the room then rebuilds its
    // board unless the game is still being prepared and calls resume_Game.
    void take_ReturnState(const TVRGmReturnState &st);
    void resume_Game();
    // The clocks run from now.
    void run_Clocks();
    // Brings the mover's clock (the side not to move now) up to the time gone, before a move is sent.
    void settle_Mover();
    // A move keyed in and the turn passed on the board: the mover's clock brought up to now, the
    // move sent by snd with the clocks as they stand, the highlight handed on and the clocks run on.
    void send_Move(const std::function<void()> &snd);
    void show_Msg(const char *key) const;
    virtual void show_MsgText(const QString &text) const;
    // A question before leaving: true for yes.
    virtual bool ask_Sure(const char *key);
    // The own nickname, the default broadcast user.
    virtual QString get_OwnNickname() const;
    // The memo's lines joined with CR LF; empty when every line is blank.
    QString get_MemoText() const;

    const TVRGmRoomLook Look;
    TTenroResourceMIX *ResMix = nullptr;

private:
    void authBoc_GiveBack();
    void crt_Controls();
    void ini_FrameShowInfo();
    // The platform's skins on the console's buttons.
    void skin_Buttons();
    void hide_FaceCtrls();
    void set_TimeFromRule();
    void stop_Clocks();
    void catch_Up(bool black);
    void one_Tick(bool black);
    // One side's clock boxes from its values.
    void show_SideTime(bool black);

    qint64 Clock_From = 0;
};
