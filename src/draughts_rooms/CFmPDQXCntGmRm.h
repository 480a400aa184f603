#pragma once

#include "CFmPDGmRoomBase.h"
#include "CKZGmSecondCount.h"
#include "IPDRooms.h"
#include "IQXCsmCntViews.h"

#include <QStringList>
#include <memory>

class IPDBoardHost;
class IPDCntGmRoomHost;
class IPDPlayRoomHost;
class QAction;
class QLabel;
class QTextBrowser;
class QTimer;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZPDCntGmPlyMnger;
class TKZWebBSUtil;
class TTenroResourceMIX;

// The room of one draughts game of a contest (type 20): two players, onlookers who see the game
// eight moves behind unless they may manage contests, two chat panes (onlookers', players'), a
// ready count-down, the guess for the first move, clocks with an increment, draw offers, claims by
// the board rules, a disconnection count-down and the end of the game. It sits in a tab or in a
// full-screen window (TDlgCtGmFullScrPD). What a play room asks of the main window it asks in the
// same words (IPDPlayRoomHost); the contest's own needs go to IPDCntGmRoomHost.
class TFmPDQXCntGmRm : public TFmPDGmRoomBase, public IPDCntGmRoom, public IQXCntGmRoom
{
public:
    TFmPDQXCntGmRm(QWidget *aowner, IPDPlayRoomHost *host, IPDCntGmRoomHost *cnthost, IPDBoardHost *bdhost,
                   TTenroResourceMIX *resmix);
    ~TFmPDQXCntGmRm() override;

    // ---- game fields
    std::unique_ptr<TKZPDCntGmPlyMnger> PdCtrl_Mnger;
    QString QXCnt_SeqId, QXCTGM_SeqId, QXCntGm_SInfo;
    // GmUserObj_Fst and GmUserObj_Sct are user 1 and user 2 as paired; the clocks are the movers'.
    bool User1_IsFst = true;
    bool Is_CntGmAtch = false;
    bool IsGmUsDsNet_Fst = false, IsGmUsDsNet_Sct = false; // user 1, user 2
    int32_t Int_GmDwCnt = 0;
    bool is_AddSystpInfo_GmUser = false;

    // ---- controls
    QWidget *Pnl_GmReady = nullptr;
    QLabel *Lbl_RdyGm = nullptr, *STmShow_GmReady = nullptr;
    QTextBrowser *Wbw_GmChat = nullptr;
    TKZWebBSUtil *WBSUtil_GmUser = nullptr;
    TKZImgGdiBitBtn *Btn_ToStdOff = nullptr;
    QTimer *Timer_GmReady = nullptr;
    QAction *Menu_MngJdgFstWin = nullptr, *Menu_MngJdgFstLoss = nullptr;

    // ---- room slots
    void reset_WebFont() override;
    int get_RoomType() const override { return PDRm::RMTP_CNTGM; }
    void add_ChatMsg(const QString &msg) override;
    void exit_Room() override;
    QString get_FrameTitleInfo() override;

    // ---- queries
    bool is_SelfGmUser() const override;
    int32_t is_SelfIsFirst() const override;
    bool is_SelfPlayGming() const override { return TFmPDGmRoomBase::is_SelfPlayGming(); }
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
    void doGm_GoStn_OwnEcho() override { net_OwnMoveConfirmed(); }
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
    void to_CloseRoom() override;
    void crt_StudyWindow() override;
    void set_ButtonOpe() override;
    void setSkin_IsLkOn(bool islkon);
    void set_GmUsRmShowInfo();
    void add_CntGmInfoShow();
    static QString get_GmResult_ShowStr(int32_t winner, const QString &winscr);
    void set_QPProp(int32_t rstcode) override;

    // ---- clocks (tests call the handlers): a clock tick charges every whole second that passed on
    // the clock source since the clock started
    void Timer_CalTimer() override;
    void set_ClockSource(std::function<int64_t()> now) { Cal_Count.set_Source(std::move(now)); }
    void Timer_DisCtTimer() override;
    void Timer_GmReadyTimer();
    void gm_UserDisNet(bool sfjdg);

    // ---- users, chat, diagrams, menus
    void add_userList(const QStringList &uslist);
    void ini_UserMenu() override;
    bool ini_MngMenu() override;
    void add_SysTipsOnce(bool gmpane);

    // ---- for tests and the test commands
    QString chat_Text(bool gmpane = false) const;

protected:
    bool allow_UserMenuItem(TRoomUserMenu::Item it, const QString &usid) override;
    TKZPDGmPlyMnger *pd_Mnger() const override;
    void clock_Start() override;
    void clock_Stop() override;
    void show_Box(const QString &text, std::function<void(bool)> done) override;
    TKZWebBSUtil *tips_Pane() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IPDCntGmRoomHost *m_CntHost = nullptr;
    // The seconds the running clock has charged since it started.
    TKZGmSecondCount Cal_Count;

    void clock_Charge(int64_t ageMs);

    void build_Menus();
    QString nick_Of(const QString &usid) const;
    QString bracket_Nick(const QString &usid) const;
    // A question of the own player's.
    void ask(const QString &text, std::function<void(TFmPDQXCntGmRm *, bool)> then);
    void fill_Users(const QString &fusid, const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                    const QString &susnick, int32_t suslev, int32_t susscr);
    void stop_AllTimers();
    void hide_Ready();
    void place_ReadyPanel();
    void hide_Results();
    void set_MoverClock(int32_t lftm);
    void add_Std_OffNote();
    // The contest's draw rule for the draw questions, or nothing.
    QString std_OffNote() const;
};
