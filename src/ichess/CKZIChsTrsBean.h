#pragma once

#include "IRoomTalkTrs.h"
#include "IIChsRecordDlgs.h"
#include "IIChsRelays.h"

#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IRoomFrame;
class IRoomRegistry;
class IICPlayRoom;
class IICCntGmRoom;
class IICVRGmRoom;
class IICBocRoom;
class IICBocLkOnRoom;
class IICBocGameRoom;
class IICSclRoom;
class IICSclLkOnRoom;
class TKZHanvoSmcDgm;
class TTenroUserInfo;

// What the consultation dialog is shown with and gives back.
struct TICConsultAsk
{
    int32_t roomid = 0;
    bool isfirst = false;
    int32_t gametype = 0;
    // The rule shown: as proposed by the other side (its colour seen from there) or, for the
    // first showing, the dialog's own default. On return, the rule the user settled on, seen
    // from the local side.
    TKZIChsGameRuleInfo rule;
    QString otheruser;
    QString desc1, desc2;
};

// Modal results of the consultation dialog; ICCST_GONE when it closed because the other player
// or the room went (a refusal with nobody to tell).
enum TICConsultResult : int32_t { ICCST_GONE = -1, ICCST_ACCEPT = 1, ICCST_REFUSE = 2, ICCST_COUNTER = 4 };

// What the chess handler asks of the main window besides its rooms. Questions are asked from
// the event loop, never inside the message being handled; their answers come back through the
// callback, after which the handler finds the room again.
class IICTrsMainWnd
{
public:
    virtual ~IICTrsMainWnd() = default;

    // ---- users and the hall
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    virtual QString get_OwnUserId() = 0;
    // On the own blocked list.
    virtual bool user_IsInPS_IC(const QString &usid) = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void do_SendUsCmd_IC(const QString &usid, const QString &cmd) = 0;
    virtual void add_HallInfo_IC(const QString &html) = 0;
    virtual QString get_GMApplyWebStr_IC(const TTenroUserInfo *usinfo) = 0;
    virtual void auto_AppGmStop_IC() = 0;
    virtual void auto_AppGmContinue_IC() = 0;
    // Cancels the ready-to-play state of chess and sends the cancellation.
    virtual void cancel_GmReady_IC() = 0;
    virtual void do_CnlDBScrCnt_IC() = 0;
    virtual bool is_ICInvateOn() = 0;
    virtual bool can_CrtPlayRoom_IC() = 0;
    virtual void Show_KZFMsgDlg(const QString &showstr) = 0;

    // ---- the main window's flags of a game being answered, arranged or played
    virtual bool is_GmApping() = 0;
    virtual void set_GmApping(bool on) = 0;
    virtual bool is_GmRsting() = 0;
    virtual void set_GmRsting(bool on) = 0;
    virtual bool is_GmPlying() = 0;

    // ---- tabs
    virtual bool can_OpenNewRoom_IC() = 0;
    virtual void dts_SndExtRmMsg(int32_t rmid) = 0;
    // A new last tab holding a new chess play room numbered roomid; null when none was made.
    virtual IRoomFrame *crt_IChsPlayRoomTab(int32_t roomid, const QString &caption) = 0;
    // A new last tab holding a school room: the teacher's (true) or a pupil's; null when none.
    virtual IRoomFrame *crt_IChsSclRoomTab(int32_t roomid, const QString &caption, bool teacher) = 0;
    virtual int32_t get_PageCount() = 0;
    virtual void set_ActivePageIndex(int32_t tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;

    // ---- chat lines
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) = 0;
    // The plain line, without the sender's picture and level: the teacher's in a school room.
    virtual QString get_ShowChatMsg(const QString &userid, const QString &msg) = 0;
    virtual QString get_ShowChatMsg(const QString &userid, int32_t msgid) = 0;

    // ---- questions; each answers exactly once (a hidden window answers at once)
    // The invitation: 0 accepted, 1 refused, 2 not answered.
    virtual void ask_GmInvitation_IC(const QString &usid, const QString &desc, std::function<void(int32_t)> done) = 0;
    // Normal (2) or double-score (1) game with that opponent.
    virtual void ask_GmTpSel_IC(const QString &nick, int32_t score, std::function<void(int32_t)> done) = 0;
    // The consultation dialog: its modal result (TICConsultResult) and the settled rule.
    virtual void ask_GmConsult_IC(const TICConsultAsk &ask,
                                  std::function<void(int32_t, const TKZIChsGameRuleInfo &)> done) = 0;
    // A yes/no box; true for yes.
    virtual void ask_Query_IC(const QString &title, const QString &text, std::function<void(bool)> done) = 0;
};

// Where the chess handler reaches the windows. The main window fills it; a null target makes
// every call do nothing.
// What the contest zone knows of a contest game, for the choice of a full-screen window.
struct TICCntGmLook
{
    bool gmFound = false;       // the zone holds the game
    bool cntIsCsm = false;      // its contest is known and club-organised
    bool cntFullScr = false;    // that club contest's own setting
    bool gmTypeFullScr = false; // the setting of the game's contest type
};

// What the chess handler asks of the main window for contest games.
class IICCntMainWnd
{
public:
    virtual ~IICCntMainWnd() = default;

    virtual TICCntGmLook look_CntGame(const QString &gmid) = 0;
    // The room inside the full-screen window of that room number, null when there is none.
    virtual IRoomFrame *get_ICFullScrRoom(int32_t rmid) = 0;
    // A new full-screen window for the room, registered but not shown; its room, or null.
    virtual IRoomFrame *crt_ICFullScrRoom(int32_t rmid, const QString &gmid) = 0;
    // Titles from the main window's title, then shown.
    virtual void show_ICFullScrDlg(int32_t rmid) = 0;
    // A new last tab holding a new contest room; null when none was made.
    virtual IRoomFrame *crt_ICCntRoomTab(int32_t rmid, const QString &caption) = 0;
    // The own double-score game ended without a result.
    virtual void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // Closes the room later, from the event loop; sendExit also tells the server.
    virtual void post_CloseRoom_IC(int32_t rmid, bool sendExit) = 0;
    // The rooms of the full-screen windows open now.
    virtual QList<IRoomFrame *> get_ICFullScrRooms() = 0;
    // A yes/no box over the room's full-screen window (else the main window's); true for yes.
    virtual void ask_CntQuery(int32_t rmid, const QString &title, const QString &text,
                              std::function<void(bool)> done) = 0;
};

// What the chess handler asks of the main window for virtual games and broadcasts.
class IICBocMainWnd
{
public:
    virtual ~IICBocMainWnd() = default;
    // A new last tab, made active, holding a new room of that type (7 virtual game, 5 broadcast,
    // 6 broadcast look-on) numbered rmid; null when none was made.
    virtual IRoomFrame *crt_ICBocRoomTab(int32_t rmtype, int32_t rmid, const QString &caption, int32_t imgidx) = 0;
    virtual QString get_ErrorResultString_IC(int32_t errcd) = 0;
};

struct TKZIChsWndTargets
{
    IICTrsMainWnd *main_wnd = nullptr;
    IICCntMainWnd *cnt_wnd = nullptr;
    IICBocMainWnd *boc_wnd = nullptr;
    IRoomRegistry *rooms = nullptr;
    IICRecordWnds *records = nullptr;
};

TKZIChsWndTargets &ichsWndTargets();

// The chess transaction handler: the senders of the chess requests outside the play room's own
// moves, and the receivers that find the room a decoded message concerns. Stateless; one
// instance exists, reached through ichsTrsBean(); while it lives it is the target of the play,
// entry and review messages.
class TKZIChsTrsBean : public IRoomTalkTrs,
                       public IICPlayRelay,
                       public IICEntryRelay,
                       public IICReviewRelay,
                       public IICListRelay,
                       public IICContestRelay,
                       public IICVRRelay,
                       public IICBocRelay,
                       public IICSchoolRelay
{
public:
    TKZIChsTrsBean();
    ~TKZIChsTrsBean() override;
    TKZIChsTrsBean(const TKZIChsTrsBean &) = delete;
    TKZIChsTrsBean &operator=(const TKZIChsTrsBean &) = delete;

    // ---- finders; null when no such chess room is open
    IICPlayRoom *get_IChsGamePlayRoom(int32_t roomid);

    // ---- queries, chat and diagrams shared by the chess rooms
    bool is_HaveGmRoomPlaying();
    bool is_RoomInGming(IRoomFrame *rm);
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) override;
    void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;

    // ---- challenge, conditions and start: senders
    void dotrs_IChsGMApply(const QString &userid);
    void dotrs_IChsSdRspGMApply(int32_t resint, const QString &userid);
    void dSnd_GmTpSel_IC(int32_t gmtp, const QString &usid);
    void dotrs_IChsAppCrtGmRm(const QString &dsc, bool islock, const QString &rmpwd);
    void dotrs_IChsFirstShowGmConsultDlg(int32_t roomid, int32_t gametype, const QString &userother);
    void dotrs_GMPlayStart(int32_t roomid);
    void dotrs_IChsGMBegin(int32_t roomid, const QString &firstuser);

    // ---- play relay: senders
    void dotrs_IChsGMGoStoneBySelf(int32_t roomid, QPoint srcpt, QPoint dstpt, int32_t pwchg, int32_t rst);
    void dotrs_IChsGm_AppRuleEqGm(int32_t rmid);
    void dotrs_IChsAppUsDisconTmFlow(int32_t roomid);
    void dotrs_IChsRmOwnerRspReGm(int32_t rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm(int32_t rmid, bool isok);
    void dotrs_IChsReqReGmStart(int32_t rmid);
    void dotrs_IChsRmOwnerRspReGm_CT(int32_t rmid, bool isok);
    void dotrs_IChsRmRivalRspReGm_CT(int32_t rmid, bool isok);
    void dotrs_IChsReqReGmStart_CT(int32_t rmid);

    // ---- play relay: receivers reached from the main window's dispatchers
    void dts_IChsGMRMNtMngResult(int32_t rmid, int32_t resid);
    void dotrs_IChsSNDisConnect(int32_t roomid, const QString &usid, const QString &usnick);
    void dotrs_IChsRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &usnick);
    void dotrs_IChsRecGmInvalidByDiscont(int32_t roomid);

    // ---- review: senders
    void dts_IChsAppStartFP_FP(int32_t rmid);
    void dts_IChsAppBKOne_FP(int32_t rmid, int32_t stdx);
    void dts_IChsAppBK5_FP(int32_t rmid, int32_t stdx);
    void dts_IChsAppBKST_FP(int32_t rmid);
    void dts_IChsAppFDOne_FP(int32_t rmid, int32_t stdx);
    void dts_IChsAppFD5_FP(int32_t rmid, int32_t stdx);
    void dts_IChsAppFDED_FP(int32_t rmid, int32_t stdx);
    void dts_IChsAppStdyBgn_FP(int32_t rmid);
    void dts_IChsAppStdyOvr_FP(int32_t rmid);
    void dts_IChsAppSelDsChgUs_FP(int32_t rmid, const QString &usid);
    void dts_IChsAppWDChgPower_FP(int32_t rmid);
    void dts_IChsAppMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt, int32_t pwchg);
    void dts_IChsAppAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk);
    void dts_IChsAppClrMark_FP(int32_t rmid);
    void dts_IChsAppEndFP_FP(int32_t rmid);

    // ---- IICPlayRelay
    void dotrs_IChsRecGMApply(const QString &userid) override;
    void dotrs_IChsRecGMResponse(int32_t resint, const QString &useid, bool candbscr) override;
    void dotrs_CrtIChsGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                               const QString &user_challenger) override;
    void dotrs_IChsRecGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo) override;
    void dotrs_IChsRecGmConsultResult(int32_t roomid, bool rst) override;
    void dotrs_IChsRecEditGmConsult(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo) override;
    void dotrs_IChsRecStCol(int32_t roomid, const QString &firstuser) override;
    void dotrs_IChsGMGoStoneByOther(const QString &usid, int32_t roomid, int32_t lefttime, QPoint srcpt, QPoint dstpt,
                                    int32_t pwchg) override;
    void dotrs_IChsRecRegApp(int32_t roomid) override;
    void dotrs_IChsRecRegApp(int32_t roomid, const QString &userid) override;
    void dotrs_IChsRecRegRst(int32_t roomid, bool isgree) override;
    void dotrs_IChsRecRegRst(int32_t roomid, const QString &userid, bool isgree) override;
    void dotrs_IChsRecStdOffApp(int32_t roomid) override;
    void dotrs_IChsRecStdOffApp(int32_t roomid, const QString &userid) override;
    void dotrs_IChsRecStdOffRst(int32_t roomid, bool isgree) override;
    void dotrs_IChsRecStdOffRst(int32_t roomid, const QString &userid, bool isgree) override;
    void dotrs_IChsRecGmOver(int32_t roomid, const QString &userid, const QString &overrst) override;

    // ---- IICEntryRelay
    void dotrs_IChsCrtGmRm(int32_t roomid) override;
    void dotrs_IChsSetGmRmRival(int32_t roomid, int32_t isok) override;
    void dotrs_IChsRecGmConsultLKON(int32_t roomid, const QString &wtuserid, const QString &bkuserid,
                                    const TKZIChsGameRuleInfo &ruleinfo) override;
    void dotrs_IChsCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &usownerid) override;
    void dotrs_IChsCrtLkOnGmRmSAT(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                  const QStringList &uslist, const QString &rmowner, const QString &rmrival,
                                  const QString &wtnick, const QString &bknick, int32_t wtlev, int32_t bklev,
                                  bool owisWhite, int32_t owlftm, int32_t rvlftm) override;
    void dotrs_IChsCrtLkOnGmRmOVR(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                  const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                  int32_t wtlevel, int32_t bklevel, const QString &ovrst,
                                  const QString &usownerid) override;
    void dotrs_IChsUsCmBackToGmSelf(int32_t roomid, int32_t wtlftm, int32_t bklftm, const QString &ownerid,
                                    const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stdcut,
                                    const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                    const QStringList &uslist) override;
    void dotrs_IChsUsCmBackToGmOther(int32_t roomid, const QString &usid, bool usisown, bool owniswhite, int32_t wtlftm,
                                     int32_t bklftm) override;
    void dotrs_IChsRecQyReGm(int32_t rmid, int32_t gmtp) override;
    void dotrs_IChsRecRspReGm(int32_t rmid, bool isok) override;
    void dotrs_IChsRecReGmStart(int32_t rmid) override;
    void dotrs_IChsRecReGmStartLKOn(int32_t rmid, int32_t gmtp, const QString &wtusid, const QString &bkusid) override;
    void dotrs_IChsRecQyReGm_CT(int32_t rmid, const QString &whiteusid) override;
    void dotrs_IChsRecRspReGm_CT(int32_t rmid, bool isok) override;
    void dotrs_IChsRecReGmStart_CT(int32_t rmid) override;
    void dotrs_IChsRecReGmStartLKOn_CT(int32_t rmid, const QString &whiteusid, const QString &bkusid) override;

    // ---- IICReviewRelay
    void dts_IChsRecSvCFP_FP(int32_t rmid) override;
    void dts_IChsRecStartFP_FP(int32_t rmid) override;
    void dts_IChsRecBKOne_FP(int32_t rmid, int32_t stdx) override;
    void dts_IChsRecBK5_FP(int32_t rmid, int32_t stdx) override;
    void dts_IChsRecBKST_FP(int32_t rmid) override;
    void dts_IChsRecFDOne_FP(int32_t rmid, int32_t stdx) override;
    void dts_IChsRecFD5_FP(int32_t rmid, int32_t stdx) override;
    void dts_IChsRecFDED_FP(int32_t rmid, int32_t stdx) override;
    void dts_IChsRecStdyBgn_FP(int32_t rmid) override;
    void dts_IChsRecStdyOvr_FP(int32_t rmid) override;
    void dts_IChsRecSelDsChgUs_FP(int32_t rmid, const QString &usid) override;
    void dts_IChsRecWDChgPower_FP(int32_t rmid) override;
    void dts_IChsRecMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt, int32_t pwchg) override;
    void dts_IChsRecAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk) override;
    void dts_IChsRecClrMark_FP(int32_t rmid) override;
    void dts_IChsRecEndFP_FP(int32_t rmid) override;
    void dotrs_IChsCrtLkOnGmRmFP_Sgl(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                     const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                     int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx) override;
    void dotrs_IChsCrtLkOnGmRmFP_Sty(int32_t roomid, const TKZIChsGameRuleInfo &gmrule, const TICMoveList &strec,
                                     const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                     int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx, const TICMoveList &stdyrec,
                                     const TICMarkList &mkrec) override;

    // ---- stored records and lists: senders (CKZIChsTrsBean_Records.cpp)
    void dts_IChsAppUserQPList(const QString &usid, const QString &usnick, int32_t pgidx);
    void dts_IChsAppUserQPInfo(const QString &sgfnum);
    void dts_IChsSclAppQPLIST(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    void dts_IChsSclAppQPINFO(int32_t rmid, const QString &qpnum);
    void dts_ICAppVRGmQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    void dts_ICAppVRGmQPInfo(int32_t rmid, const QString &qpnum);
    void dts_ICAppBocQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    void dts_ICAppBocQPInfo(int32_t rmid, const QString &qpnum);
    void dts_ICReqVIDLIST(int32_t srchkey, const QString &srchdata, int32_t schgrpid, int32_t schopmark,
                          int32_t pageindex);
    void dts_ICReqVIDINFO(const QString &seqid, const QString &pwd);

    // ---- contest games (CKZIChsTrsBean_Contest.cpp)
    IICCntGmRoom *get_ICQXCntGmRm(int32_t rmid);
    // The full-screen choice for the local user in a game between us1id and us2id.
    bool is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id);
    void dRec_QXGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                             const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool iaaddgm,
                             bool isneedag, const QStringList &uslist);
    void dts_ICQXCntGm_AppStepGo(int32_t roomid, int32_t lftime, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                 int32_t bgchg);
    void dts_ICQXGm_AppStdOff(int32_t rmid);
    void dts_ICQXGm_AppRspStdOff(int32_t rmid, bool isagree);
    void dts_ICQXGm_AppTmFlow(int32_t rmid);
    void dts_ICQXGm_AppSurnd(int32_t rmid);
    void dts_ICQXGm_AppOvRule(int32_t rmid);
    void dts_ICQXGm_AppWinOther(int32_t rmid);
    void dts_ICQXGm_AppStalemate(int32_t rmid);
    void dts_ICQXGm_AppRuleEqGm(int32_t rmid);

    // ---- IICContestRelay
    void dts_GoQXGm_CmStRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                           const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                           const QString &us2nick, int32_t us2lev, int32_t us2score, bool us1isfst, bool us1isdsnet,
                           bool us2isdsnet, int32_t us1lftm, int32_t us2lftm, int32_t us1dsct, int32_t us2dsct,
                           int32_t us1apstct, int32_t us2apstct, int32_t actvus, int32_t gmstus, int32_t gmwiner,
                           const QString &winscr, bool isaddgm, int32_t stmall, int32_t stmstp, int32_t stmsnd,
                           int32_t stmcut, const TICMoveList &strec, const QStringList &uslist) override;
    void dts_ICQXCntGm_RecStepGo(int32_t roomid, const QString &usid, int32_t lefttime, QPoint srcpt, QPoint dstpt,
                                 int32_t pwchg) override;
    void dts_ICQXGm_RecStdOff(int32_t rmid, const QString &usid) override;
    void dts_ICQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree) override;
    void dts_ICQXGm_RecGameOver(int32_t rmid, int32_t winner, const QString &winscr) override;
    void dts_ICQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                   int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;

    // ---- IICListRelay
    void dts_IChsRspUserQPList(const QList<KZIChsQPList_Info> &sgflist) override;
    void dts_IChsRspUserQPInfo(const QString &sgfinfo) override;
    void dts_IChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZIChsQPList_Info> &sgflist) override;
    void dts_IChsSclRspQPINFO(int32_t rmid, const QString &qpinfo) override;
    void dts_ICRspSGFUNLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                            const QList<TKZICSgfUnInfo> &sgfunlist) override;
    void dts_ICRspSGFUNINFO(const QString &sgfuninfo) override;
    void dts_ICRspVIDLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                          const QList<TKZICVidInfo> &vidlist) override;
    void dts_ICRspVIDINFO(const QByteArray &vidinfo) override;
    void dts_ICRspVRGmQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist) override;
    void dts_ICRspBocQPList(int32_t rmid, const QList<KZICVRGmQPList_Info> &sgflist) override;
    void dts_ICRspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist) override;
    void dts_ICRspBocQPInfo(int32_t rmid, const QString &qpinfo, const TICDgmList &bcsdgmlist) override;

    // ---- virtual games and broadcasts (CKZIChsTrsBean_Boc.cpp)
    IICVRGmRoom *get_ICVRGmRoom(int32_t rmid);
    IICBocRoom *get_ICVRBocRm(int32_t rmid);
    IICBocLkOnRoom *get_ICVRBocLkOnRm(int32_t rmid);
    void dts_ICAppCrtVRGmRm(const QString &rmdsc, bool isonlygs);
    void dts_ICAppUPVRGmInfo(int32_t rmid, const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                             const QString &bkname, const QString &bkfcid, const QString &bklevel,
                             const QString &gmname, int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct,
                             const QString &gmotherinfo);
    void dts_ICAppVRGmStart(int32_t rmid);
    void dts_ICAppVRGmGoSt(int32_t rmid, int32_t srx, int32_t sry, int32_t dsx, int32_t dsy, int32_t bgchg,
                           int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct);
    void dts_ICAppVRGmPst(int32_t rmid);
    void dts_ICAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &midinfo);
    void dts_ICAppVRGmOver(int32_t rmid, const QString &overinfo, const QString &otherinfo, int32_t rstmark);
    void dts_ICAppVRGmSvQP(int32_t rmid);
    void dts_ICAppVRGmExtRmMtRm(int32_t rmid);
    void dts_ICAppVRGmExtRmDelRm(int32_t rmid);
    void dts_ICAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid);
    void dts_ICAppCrtVRBocRoom(int32_t rmid, const QString &rmdesc, bool islock, const QString &pwd);
    void dts_ICAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx);
    void dts_ICAppBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);
    void dts_ICAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_ICAppBOCMngClrMark(int32_t rmid);
    void dts_ICAppBOCMngBkOne(int32_t rmid, int32_t stidx);
    void dts_ICAppBOCMngBk5(int32_t rmid, int32_t stidx);
    void dts_ICAppBOCMngBkSt(int32_t rmid);
    void dts_ICAppBOCMngGNOne(int32_t rmid, int32_t stidx);
    void dts_ICAppBOCMngGN5(int32_t rmid, int32_t stidx);
    void dts_ICAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm *sminfo);
    void dts_ICAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid);
    void dts_ICAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid);
    void dts_ICBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid);

    // ---- IICVRRelay
    void dts_ICRspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd) override;
    void dts_ICRspUPVRGmInfo(int32_t rmid, bool isok) override;
    void dts_ICRspVRGmStart(int32_t rmid, bool isok) override;
    void dts_ICRspVRGmOver(int32_t rmid, bool isok) override;
    void dts_ICRspVRGmSvQP(int32_t rmid, bool isok) override;
    void dts_ICRspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid) override;
    void dts_ICRspVRGmCmAgn(int32_t rmid, const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                            const QString &bkname, const QString &bkfcid, const QString &bklevel, const QString &gmname,
                            int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct, const QString &gmotherinfo,
                            int32_t gmstmod, bool qpsvd, const QString &gmresult, const QString &aubocusid,
                            int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct,
                            const TICMoveList &strec) override;

    // ---- IICBocRelay
    void dts_ICCrtVRBocRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                            const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                            const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                            int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, int32_t gmnowstatus,
                            const TICMoveList &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                            const TICDgmList &bcsdgmlist) override;
    void dts_ICRspBOCGmInfoChange(int32_t rmid, const QString &wtnick, const QString &wtfaceid, const QString &wtlevel,
                                  const QString &bknick, const QString &bkfaceid, const QString &bklevel,
                                  const QString &gmname, int32_t gmlmtm, int32_t gmstptm, int32_t gmlmsec,
                                  int32_t gmsecct, const QString &gmotherinfo) override;
    void dts_ICRspBOCGmStart(int32_t rmid) override;
    void dts_ICRspBOCGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg,
                            int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct) override;
    void dts_ICRspBOCRegtOne(int32_t rmid) override;
    void dts_ICRspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx) override;
    void dts_ICRspBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                               int32_t bgchg) override;
    void dts_ICRspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk) override;
    void dts_ICRspBOCMngClrMark(int32_t rmid) override;
    void dts_ICRspBOCMngBkOne(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngBk5(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngBkSt(int32_t rmid) override;
    void dts_ICRspBOCMngGNOne(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngGN5(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngGNLst(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngJump(int32_t rmid, int32_t stidx) override;
    void dts_ICRspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;
    void dts_ICRspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo) override;
    void dts_ICRspBOCMngMtExtRm(int32_t rmid) override;
    void dts_ICRspBOCMngDelExtRm(int32_t rmid) override;
    void dts_ICRspBocMngCnBoc(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                              const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                              const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                              int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, const QString &gmrstinfo,
                              int32_t gmnowstatus, const QStringList &uslist, const TICMoveList &strec, int32_t wtlftm,
                              int32_t wtsct, int32_t bklftm, int32_t bksct, const TICDgmList &bcsdgmlist) override;
    void dts_ICCrtVRBocLkOnRoom(int32_t rlyrmid, int32_t rmid, const QString &wtnick, const QString &wtfaceid,
                                const QString &wtlevel, const QString &bknick, const QString &bkfaceid,
                                const QString &bklevel, const QString &gmname, int32_t gmlmtm, int32_t gmstptm,
                                int32_t gmlmsec, int32_t gmsecct, const QString &gmotherinfo, const QString &gmrstinfo,
                                int32_t gmnowstatus, const QString &bcmngid, const QString &bcmngnick,
                                int32_t bcmnglevel, int32_t bcmngmod, int32_t bcmngstidx, const TICMoveList &bcstlist,
                                const TICMarkList &mkrecd, const QStringList &uslist, const TICMoveList &strec,
                                int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                                const TICDgmList &bcsdgmlist) override;
    void dts_ICRspBOCMngCnBocLkOn(int32_t rmid, const QString &usid) override;

private:
    // The room a relayed-game message goes to: the commentator's first, else the onlookers'.
    IICBocGameRoom *get_BocGameRoom(int32_t rmid);
    // A new last tab holding a room of that type; null when none was made.
    IRoomFrame *crt_BocTab(int32_t rmtype, int32_t rmid, const char *capkey, int32_t imgidx);

public:
    // ---- school rooms (CKZIChsTrsBean_School.cpp); finders null when no such room is open
    IICSclRoom *get_IChsSclRoom(int32_t rmid);
    IICSclLkOnRoom *get_IChsSclLkOnRoom(int32_t rmid);
    void dotrs_IChsAppCrtSCLRM(const QString &dsc, bool issd, const QString &rmpwd, int32_t rmgrpid, int32_t rmmnytp,
                               int32_t rmmnyct);
    void dts_IChsSclAppCLBD(int32_t rmid);
    void dts_IChsSclAppCBADMD(int32_t rmid);
    void dts_IChsSclAppCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    void dts_IChsSclAppCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_IChsSclAppCBPYMD(int32_t rmid);
    void dts_IChsSclAppNBPYMD(int32_t rmid);
    void dts_IChsSclAppLDQP(int32_t rmid, const QString &qpstr);
    void dts_IChsSclAppGONEXT(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGONEXT5(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGOEND(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGOPRES(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGOPRES5(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGOSTART(int32_t rmid, int32_t stpidx);
    void dts_IChsSclAppGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);
    void dts_IChsSclAppCLMK(int32_t rmid);
    void dts_IChsSclAppSTDBG(int32_t rmid);
    void dts_IChsSclAppSTDED(int32_t rmid);

    // ---- IICSchoolRelay
    void dotrs_IChsCrtSCLRm(int32_t roomid, bool issound) override;
    void dts_IChsSclRspCLBD(int32_t rmid) override;
    void dts_IChsSclRspCBADMD(int32_t rmid) override;
    void dts_IChsSclRspCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override;
    void dts_IChsSclRspCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk) override;
    void dts_IChsSclRspCBPYMD(int32_t rmid) override;
    void dts_IChsSclRspNBPYMD(int32_t rmid) override;
    void dts_IChsSclRspLDQP(int32_t rmid, const QString &qpstr) override;
    void dts_IChsSclRspGONEXT(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGONEXT5(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGOEND(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGOPRES(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGOPRES5(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGOSTART(int32_t rmid, int32_t stpidx) override;
    void dts_IChsSclRspGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                              int32_t bgchg) override;
    void dts_IChsSclRspCLMK(int32_t rmid) override;
    void dts_IChsSclRspSTDBG(int32_t rmid) override;
    void dts_IChsSclRspSTDED(int32_t rmid) override;
    void dts_IChsSclRspCMIN(int32_t rmid, bool issound, const QString &owner_id, const QString &owner_nick,
                            int32_t owner_level, const QString &micuserid, int32_t disnettm, bool candgm, bool canhnd,
                            int32_t rmmode, const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                            const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                            const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                            const TICMarkList &stdymklist) override;
    void dotrs_IChsCrtSCLRm(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode,
                            const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                            const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                            const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                            const TICMarkList &stdymklist) override;

private:
    // A new school-room tab (teacher's or pupil's), activated by the caller.
    IRoomFrame *crt_SclRoomTab(int32_t roomid, bool teacher);
    // A new play-room tab for that number (caption of the play room), with its tab index.
    IICPlayRoom *crt_PlayRoomTab(int32_t roomid, int32_t &tbindex);
    IICPlayRoom *crt_LkOnRoomTab(int32_t roomid, int32_t &tbindex);
    void activate_Page(int32_t tbindex);
    // The play room of that number when it is still the game a question was asked for.
    IICPlayRoom *room_Again(int32_t roomid, int32_t serial);
    void send_Rule(int32_t trsid, int32_t roomid, const TKZIChsGameRuleInfo &rule);
    void answer_Consult(int32_t roomid, bool accept);
    void consult_Called(int32_t roomid, const TKZIChsGameRuleInfo &ruleinfo, bool first);
    void rematch_Ask(int32_t rmid, bool ct, int32_t gmtp, const QString &whiteusid);
    void rematch_Outcome(int32_t rmid, bool ct, bool isok);
    // Rooms whose rematch question is still open here, and the challenger's yes that came in
    // meanwhile: the owner starts only once he has answered yes himself.
    QSet<int32_t> m_RematchAsking;
    QSet<int32_t> m_RematchHeld;
    // The open contest room of that number, else a new one in a full-screen window or a tab.
    IICCntGmRoom *open_CntGmRoom(int32_t rmid, const QString &gmid, bool fullscr, bool &isnewdlg, bool &isnewtab);
    void show_LastPage();
};

// The one handler, or null before the main window made it.
TKZIChsTrsBean *ichsTrsBean();
