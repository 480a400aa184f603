#pragma once

#include "CFmPDGmRoomBase.h"
#include "IPDRooms.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class IPDBoardHost;
class IPDPlayRoomHost;
class QAction;
class TKZHanvoSmcDgm;
class TKZImgGdiBitBtn;
class TKZPDGmPlyMnger;
class TTenroResourceMIX;

// The room in which two users play a normal game of international draughts and others watch it:
// type 2 while the own user plays, else 3. The board is its play manager; the frame holds the
// players, the rule, the two clocks, the move grid, the buttons, the users and the chat, and sends
// its requests through the draughts handler.
class TFmPDQXNmGmPlayRm : public TFmPDGmRoomBase, public IPDPlayRoom
{
public:
    TFmPDQXNmGmPlayRm(QWidget *aowner, IPDPlayRoomHost *host, IPDBoardHost *bdhost, TTenroResourceMIX *resmix);
    ~TFmPDQXNmGmPlayRm() override;

    // ---- fields of the game
    std::unique_ptr<TKZPDGmPlyMnger> PdCtrl_Mnger;
    QString RmOwner_UsId, RmChg_UsId;
    int32_t Reg_Count = 0;
    QString GmOverRst_Code;
    // Diagrams held back during a game.
    std::vector<std::unique_ptr<TKZHanvoSmcDgm>> List_HdDgm;

    // ---- controls
    TKZImgGdiBitBtn *Btn_Regret = nullptr, *Btn_StandOff = nullptr, *Btn_BgDiscuss = nullptr;
    QAction *MenuUs_UsDisOwner = nullptr, *MenuUs_TickOff = nullptr, *MenuUs_ForbidMsg = nullptr,
            *MenuUs_PermitMsg = nullptr;
    QAction *Menu_MngJdgBKWin = nullptr, *Menu_MngJdgBKLoss = nullptr;

    // ---- room slots
    // The skins and pictures of the buttons, from the main window's fonts and the resources.
    void set_BtnSkins();
    int get_RoomType() const override;
    void exit_Room() override;
    QString get_FrameTitleInfo() override;

    // ---- queries
    bool is_SelfGmUser() const override;
    int32_t is_SelfIsFirst() const override;
    bool is_SelfPlayGming() const override { return TFmPDGmRoomBase::is_SelfPlayGming(); }
    int32_t get_GmSerial() const override { return Gm_Serial; }
    QString get_GmFstUserId() const override { return gmusid_fst; }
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
    void doGm_GoStn_OwnEcho() override { net_OwnMoveConfirmed(); }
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
    void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) override;

    // ---- the own requests and the buttons
    void doGm_RegSt_Apply();
    void doGm_GmToEq_Apply();
    void to_CloseRoom() override;
    void crt_StudyWindow() override;
    void set_ButtonOpe() override;
    void setSkin_IsLkOn(bool islkon);
    void set_GmUsRmShowInfo();

    // ---- clocks
    void Timer_CalTimer() override;
    void Timer_DisCtTimer() override;
    void gm_UserDisNet(bool sfjdg);
    // The clocks count the seconds that really passed; the time source gives monotonic
    // milliseconds and is replaced by tests.
    void set_ClockSource(std::function<int64_t()> now) { Cal_Now = std::move(now); }
    // The owner's random colour: 0 or 1; replaced by tests.
    void set_RandomSource(std::function<int32_t()> rnd) { Rnd_Col = std::move(rnd); }

    // ---- users, chat and diagrams
    void add_userList(const QStringList &uslist);
    void add_userList(const QString &ownerid, const QString &chgusid);
    void refresh_UsScmDgm();
    void set_UserListGMOrder();
    void ini_UserMenu() override;
    bool ini_MngMenu() override;
    // The tips written once when the chat pane is ready.
    void add_SysTipsOnce();
    // The chat pane's text, for tests and the test commands.
    QString chat_Text() const;

protected:
    bool allow_UserMenuItem(TRoomUserMenu::Item it, const QString &usid) override;
    TKZPDGmPlyMnger *pd_Mnger() const override { return PdCtrl_Mnger.get(); }
    void clock_Start() override { cal_Start(); }
    void clock_Stop() override { cal_Stop(); }
    bool clock_ChargeToServer() override;
    void clock_StartAfterOwnAnswer() override;
    void show_Box(const QString &text, std::function<void(bool)> done) override;
    void set_QPProp(int32_t rstcode) override;

private:
    bool Fst_Missing = false, Sct_Missing = false;
    std::function<int64_t()> Cal_Now;
    std::function<int32_t()> Rnd_Col;
    int64_t Cal_Anchor = 0;
    int64_t Cal_Done = 0;

    void build_Menus();
    QString nick_Of(const QString &usid) const;
    // A question of the opponent's, by its text key.
    void ask(const QString &key, std::function<void(TFmPDQXNmGmPlayRm *, bool)> then);
    void do_ColourDecision();
    void doGm_doReg_St();
    void fill_Players(const QString &fstusid, const QString &sctusid);
    void reset_ForGame();
    void start_Clocks(int32_t fstlftm, int32_t sctlftm);
    void cal_Start();
    void cal_Stop();
    // A watcher's clocks stand while a question is open.
    void stand_WatchedClocks();
    // Charges the whole seconds passed since the clock started (within slackMs of the next).
    void cal_CatchUp(int64_t slackMs);
    int64_t cal_NowMs() const;
    // When the message being handled arrived (now outside one): a clock starts and stops there.
    int64_t cal_MsgMs() const;
    void fill_GridFromHistory();
    QString turn_Key(const char *key, const QString &nick) const;
};
