#pragma once

#include "IRoomTalkTrs.h"
#include "IPDTrsRecv.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IRoomFrame;
class IRoomRegistry;
class IPDPlayRoom;
class IPDCntGmRoom;
class IPDQPPcRoom;
class TKZHanvoSmcDgm;
class TKZQXContestInfo;
class TKZQXGameInfo;
class TTenroUserInfo;

// Room frames the draughts handler opens.
enum class TPDRoomKind { Play, CntGm };

// What the draughts handler asks of the main window besides its rooms. Questions are asked from
// the event loop, never inside the message being handled; each answers exactly once through its
// callback, after which the handler finds the room again.
class IPDTrsMainWnd
{
public:
    virtual ~IPDTrsMainWnd() = default;

    // ---- users and the hall
    // A user of the hall's list of all users, or null.
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual QString get_OwnUserId() = 0;
    // The user's setting: draughts invitations are taken (INFO_USER_PDInvate).
    virtual bool is_PDInvateOn() = 0;
    // On the own blocked list.
    virtual bool user_IsInPS_PD(const QString &usid) = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void do_SendUsCmd_PD(const QString &usid, const QString &cmd) = 0;
    virtual void add_HallInfo_PD(const QString &html) = 0;
    // The main window's application line for that user (HTML).
    virtual QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) = 0;
    virtual void auto_AppGmStop_PD() = 0;
    virtual void auto_AppGmContinue_PD() = 0;
    // Clears the hall's ready state of draughts (and sends the cancellation).
    virtual void dts_NmGmRdyOrCnl_PD() = 0;
    virtual bool can_CrtPlayRoom_PD() = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;

    // ---- the main window's flags of a game being answered, arranged or played
    virtual bool is_GmApping() = 0;
    virtual void set_GmApping(bool on) = 0;
    virtual bool is_GmRsting() = 0;
    virtual bool is_GmPlying() = 0;

    // ---- tabs and full-screen windows
    // May one more room tab be opened; a refusal shows its own message.
    virtual bool can_OpenNewRoom_PD() = 0;
    // Sends the request to leave that room.
    virtual void dts_SndExtRmMsg(int32_t rmid) = 0;
    // A new last tab with that caption and image index holding a new room frame of that kind,
    // numbered roomid; null when none was made.
    virtual IRoomFrame *crt_PDRoomTab(TPDRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx) = 0;
    virtual int32_t get_PageCount() = 0;
    virtual void set_ActivePageIndex(int32_t tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;
    // The frame of the open full-screen contest window of that room, or null.
    virtual IRoomFrame *get_PDFullScrRoom(int32_t rmid) = 0;
    // A new full-screen draughts contest window for that room and game, registered with the
    // main window, not yet shown; its embedded frame, or null.
    virtual IRoomFrame *crt_PDFullScrRoom(int32_t rmid, const QString &gmid) = 0;
    // Titles and shows the full-screen window of that room.
    virtual void show_PDFullScrDlg(int32_t rmid) = 0;
    // The frames of every open full-screen contest window.
    virtual QList<IRoomFrame *> get_FullScrRoomFrames() = 0;

    // ---- the contest zone's records, null when it does not hold them
    virtual const TKZQXGameInfo *get_CntGameInfo_PD(const QString &gmid) = 0;
    virtual const TKZQXContestInfo *get_CntContestInfo_PD(const QString &cntid) = 0;

    // ---- chat lines
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) = 0;

    // ---- questions; each answers exactly once (a hidden window answers at once)
    // The invitation: 0 accepted, 1 refused, 2 not answered.
    virtual void ask_GmInvitation_PD(const QString &usid, const QString &desc, std::function<void(int32_t)> done) = 0;
    // Double-score (1) or friendly (2) game with that opponent.
    virtual void ask_GmTpSel_PD(const QString &nick, int32_t score, std::function<void(int32_t)> done) = 0;
    // A yes/no box; true for yes.
    virtual void ask_Query_PD(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
};

// Where the draughts handler reaches the windows. The main window fills it; a null target makes
// every call do nothing.
struct TKZPDWndTargets
{
    IPDTrsMainWnd *main_wnd = nullptr;
    IRoomRegistry *rooms = nullptr;
};

TKZPDWndTargets &pdWndTargets();

// The draughts transaction handler: the senders of every draughts request and the receivers
// that find the room a decoded message concerns, open room tabs and full-screen contest
// windows, and answer game applications. Stateless; one instance exists, reached through
// pdTrsBean(); while it lives it is the target of the draughts messages.
class TKZPDTrsBean : public IRoomTalkTrs, public IPDTrsRecv
{
public:
    TKZPDTrsBean();
    ~TKZPDTrsBean() override;
    TKZPDTrsBean(const TKZPDTrsBean &) = delete;
    TKZPDTrsBean &operator=(const TKZPDTrsBean &) = delete;

    // ---- finders; null when no such draughts room is open
    IPDPlayRoom *get_PDNmGmPlayRm(int32_t roomid);
    IPDCntGmRoom *get_PDQXCntGmRm(int32_t roomid);
    IPDQPPcRoom *get_PDQPPcRm();
    // A draughts game of the own user runs in a tab or a full-screen window.
    bool is_HaveGmRoomPlaying();

    // ---- senders of normal games
    void dSnd_NGm_ApplyGm(const QString &userid);
    void dSnd_NGm_ApplyGmRst(int32_t rst, const QString &usid);
    void dSnd_NGm_GmTypeRst(int32_t gmtype, const QString &usid);
    void dSnd_NGm_Consult(const TKZQXNGmConsule &ngmcsobj);
    void dSnd_NGm_ConsultRst(int32_t ctrst, int32_t rmid);
    void dSnd_NGm_FstUser(int32_t rmid, const QString &fstusid);
    void dSnd_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr);
    void dSnd_NGm_RBackApplay(int32_t rmid);
    void dSnd_NGm_RBackRst(int32_t rmid, bool isagree);
    void dSnd_NGm_EquApplay(int32_t rmid);
    void dSnd_NGm_EquRst(int32_t rmid, bool isagree);
    void dSnd_NGm_Surnd(int32_t rmid);
    void dSnd_NGm_TmOVF(int32_t rmid);
    void dSnd_NGm_SfWin(int32_t rmid);
    void dSnd_NGm_RuleOVF(int32_t rmid);
    void dSnd_NGm_SysRuEql(int32_t rmid);
    void dSnd_NGm_ReGmQry(int32_t rmid, bool isagree);
    void dSnd_NGm_CrtNRm(const QString &rmdsc, bool islock, const QString &passwd);
    void dSnd_NGm_AppUsDisconTmFlow(int32_t roomid);

    // ---- senders of contest games
    void dSnd_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr);
    void dSnd_QXPDGm_EquApplay(int32_t rmid);
    void dSnd_QXPDGm_EquRst(int32_t rmid, bool isagree);
    void dSnd_QXPDGm_TmOVF(int32_t rmid);
    void dSnd_QXPDGm_Surnd(int32_t rmid);
    void dSnd_QXPDGm_RuleOVF(int32_t rmid);
    void dSnd_QXPDGm_SfWin(int32_t rmid);
    void dSnd_QXPDGm_SysRuEql(int32_t rmid);

    // ---- receivers of normal games (IPDTrsRecv)
    void dRec_NGm_ApplyGm(const QString &userid) override;
    void dRec_NGm_ApplyGmRst(int32_t rst, const QString &usid, bool candblv) override;
    void dRec_NGm_GmTypeRst(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid) override;
    void dRec_NGm_Consult(const TKZQXNGmConsule &ngmcsobj) override;
    void dRec_NGm_ConsultRst(int32_t ctrst, int32_t rmid) override;
    void dRec_NGm_GmStart(int32_t rmid, const QString &fstusid, const QString &sctusid,
                          const TKZQXNGmConsule &ngmcsobj) override;
    void dRec_NGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) override;
    void dRec_NGm_RBackApplay(int32_t rmid, const QString &appusid) override;
    void dRec_NGm_RBackRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_NGm_EquApplay(int32_t rmid, const QString &appusid) override;
    void dRec_NGm_EquRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_NGm_GmOver(int32_t rmid, const QString &requsid, const QString &ovrst) override;
    void dRec_NGm_ReGmQry(int32_t rmid, const QString &fstusid, int32_t gmtype) override;
    void dRec_NGm_ReGmNo(int32_t rmid, const QString &usid, bool isagree) override;
    // The form with the two players' answers.
    void dRec_NGm_ReGmNo(int32_t rmid, bool ownagree, bool chgagree);
    void dRec_NGm_BkToGmSelf(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                             const QString &rivalid, bool owniswt, int32_t regrmct, int32_t stdcut,
                             const TKZPDGmRuleIf &gmruif, const QStringList &strec, const QStringList &uslist) override;
    void dRec_NGm_BkToGmOther(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                              int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dRec_NGm_CrtNRm(int32_t rnum) override;
    void dRec_NGm_CToRm(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                        const QString &adusid, const QString &fstusnk, int32_t fstuslev, const QString &sctusnk,
                        int32_t sctuslev, bool ownisfst, int32_t fstuslftm, int32_t sctuslftm, int32_t stdyidx,
                        const QString &ovrst, const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                        const QStringList &gmstrec, const QStringList &studyrec) override;
    // Opens the play room of a game agreed in the hall (also the test operation).
    void doTs_NGm_CrtNewRm(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid);

    // ---- receivers of contest games
    void dRec_QXPDGm_CmStRm(const TPDCntGmPlayInfo &info) override;
    // Called by the general handler for a draughts contest room entered before its game began.
    void dRec_QXPDGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                               const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                               const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool iaaddgm,
                               bool isneedag, const QStringList &uslist);
    void dRec_QXPDGm_GmMvStn(int32_t rmid, const QString &usid, int32_t rmtm, const QString &mvpdnstr) override;
    void dRec_QXPDGm_EquApplay(int32_t rmid, const QString &appusid) override;
    void dRec_QXPDGm_EquRst(int32_t rmid, const QString &usid, bool isagree) override;
    void dRec_QXPDGm_GmOver(int32_t rmid, int32_t winner, const QString &ovrst) override;
    void dRec_QXPDGm_GmUsCmBk(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                              int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;

    // ---- calls from the main window for rooms of draughts
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) override;
    void dRec_PDGm_NDisConnect(int32_t rmid, const QString &usid, const QString &usnick);
    void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;
    // A moderator's judgement: 3 draw, 1 white wins, anything else black wins.
    void dts_PDGMRMNtMngResult(int32_t rmid, int32_t resid);

private:
    // The room of that number when it is still the game a question was asked for.
    IPDPlayRoom *room_Again(int32_t roomid, int32_t serial);
    // An open room of that number takes the message by being shown (true).
    bool activate_OpenRoom(int32_t roomid);
    // A new play-room tab for that number, made the active page by the caller.
    IPDPlayRoom *crt_PlayRoomTab(int32_t roomid);
    void show_LastPage();
    // The contest room of that number, made in a full-screen window or a tab as the game asks.
    IPDCntGmRoom *open_CntGmRoom(int32_t rmid, const QString &gmid, bool fullscr, bool &isnewdlg);
    bool is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id);
};

// The one handler, or null before the main window made it.
TKZPDTrsBean *pdTrsBean();
