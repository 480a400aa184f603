#pragma once

#include "IRoomTalkTrs.h"
#include "ICChsBocRelay.h"
#include "ICChsCntGmRelay.h"
#include "ICChsGameRelay.h"
#include "ICChsListRelay.h"
#include "ICChsReviewRelay.h"
#include "ICChsRoomRelay.h"
#include "ICChsVRGmRelay.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class ICChsBocGameView;
class ICChsBocLkOnRoom;
class ICChsBocRoom;
class ICChsBocWnd;
class ICChsCntGmRoom;
class ICChsVRGmRoom;
class ICChsCntGmWnd;
class ICChsListWnd;
class ICChsPlayRoom;
class ICChsReviewRoom;
class ICChsSclLkOnRoom;
class ICChsSclRoom;
struct TCCSclRmState;
class IRoomFrame;
class IRoomRegistry;
class TKZCChsGameRuleInfo;
class TKZHanvoSmcDgm;
class TTenroUserInfo;

// What the Chinese-chess handler asks of the main window: the hall, the own flags, the dialogs
// of the game set-up and the room tabs. Tests give a fake.
class ICChsTrsMainWnd
{
public:
    virtual ~ICChsTrsMainWnd() = default;

    // ---- users
    virtual const TTenroUserInfo *get_OwnUser() const = 0;
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    // On the own blocked list.
    virtual bool user_IsInPS(const QString &usid) const = 0;
    virtual void do_ReceiveUsCmd(const QString &usid, const QString &cmd) = 0;
    virtual void do_SendUsCmd(const QString &usid, const QString &cmd) = 0;

    // ---- the own state (USIs_GmApping, USIs_GmRsting, UsIs_GmPlying; INFO_USER_CCHSInvate)
    virtual bool is_GmApping() const = 0;
    virtual void set_GmApping(bool on) = 0;
    virtual bool is_GmRsting() const = 0;
    virtual void set_GmRsting(bool on) = 0;
    virtual bool is_GmPlying() const = 0;
    virtual bool is_CChsInvate() const = 0;

    // ---- hall and zone
    // A line of the hall pane in that colour (the text is escaped there).
    virtual void add_HallNote(const QString &text, const QString &colour) = 0;
    virtual QString get_GMApplyWebStr_CC(const QString &usid) = 0;
    virtual void auto_AppGmStop() = 0;
    virtual void auto_AppGmContinue() = 0;
    virtual bool can_CrtPlayRoom() = 0;
    virtual bool doCan_AppDbScrGm() = 0;
    virtual void do_CnlDBScrCnt_CC() = 0;
    // The hall's ready state for Chinese chess cancelled and sent.
    virtual void dts_NmGmRdyOrCnl_CC() = 0;

    // ---- boxes and dialogs; a hidden main window answers 2 (refusal) without showing
    virtual void Show_KZFMsgDlg(const QString &text) = 0;
    // The invitation dialog: 1 accepted, 2 refused, -1 the inviter went while it was open
    // (nobody to answer), other not answered (also a hidden window).
    virtual int32_t ask_Invitation(const QString &usid, const QString &line) = 0;
    // The game-type dialog: 1 double score, 2 friendly.
    virtual int32_t ask_GmTpSel(const QString &nick, int32_t score) = 0;
    // The consultation dialog; rule is the received proposal (or ignored on a first showing)
    // and on return holds the dialog's rule. Modal result 1, 2 or 4; -1 when it closed because
    // the other player or the room went (a cancel with nobody to tell).
    virtual int32_t ask_GmConsult(int32_t roomid, bool first, int32_t gmtype, const TTenroUserInfo *other,
                                  const QString &reqtext, const QString &acptext, TKZCChsGameRuleInfo &rule) = 0;
    // A question box; true for OK.
    virtual bool ask_Query(const QString &title, const QString &text) = 0;

    // ---- rooms
    virtual bool can_OpenNewRoom() = 0;
    virtual void dts_SndExtRmMsg(int32_t rmid) = 0;
    // A new last tab with a Chinese-chess play room numbered rmid, made the active page; null
    // when the program cannot make it.
    virtual ICChsPlayRoom *crt_CChsPlayRoomTab(int32_t rmid, const QString &caption) = 0;
    // A new last tab with a school room (type 1, the teacher's) or a school look-on room (type
    // 4), made the active page; null when the program cannot make it.
    virtual IRoomFrame *crt_CChsSclRoomTab(int32_t rmid, int32_t rmtype, const QString &caption) = 0;
    virtual QString get_ShowChatMsg_New(const QString &usid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &usid, int32_t msgid, int32_t chstype) = 0;
    virtual void update_FormCaption() = 0;
};

// The Chinese-chess transaction handler: game set-up, play-room game messages, room tabs, chat
// and diagrams. Keeps no state between calls; every room is found again by its number.
class TKZCChsTrsBean : public IRoomTalkTrs,
                       public ICChsGameRelay,
                       public ICChsRoomRelay,
                       public ICChsReviewRelay,
                       public ICChsListRelay,
                       public ICChsCntGmRelay,
                       public ICChsVRGmRelay,
                       public ICChsBocRelay
{
public:
    static constexpr int32_t CCHS_CHSTYPE = 1;
    // Frame type of the contest game room.
    static constexpr int32_t CNTGM_RMTYPE = 20;

    TKZCChsTrsBean(ICChsTrsMainWnd *wnd, IRoomRegistry *rooms);

    // Requests leave through this (the dispatcher by default); tests record them.
    std::function<void(int32_t, const QStringList &)> send_Trs;
    // Draws the owner's colour when it is random: 0 red, else black.
    std::function<int32_t()> rand_Colour;
    // Runs a step that asks the user after the message handler returned, so that the line goes
    // on being read while the dialog is open (posted by default; tests run it at once).
    std::function<void(std::function<void()>)> run_Later;

    // ---- finders and queries
    ICChsPlayRoom *get_CChsGamePlayRoom(int32_t roomid);
    bool is_HaveGmRoomPlaying();
    bool is_RoomInGming(IRoomFrame *frm);

    // ---- set-up (senders)
    void dotrs_CChsGMApply(const QString &usid);
    void dotrs_CChsSdRspGMApply(int32_t rescode, const QString &usid);
    void dSnd_GmTpSel_CC(int32_t gmtype, const QString &usid);
    void dotrs_CChsFirstShowGmConsultDlg(int32_t roomid, int32_t gmtype, const QString &otherid);
    void dotrs_GMPlayStart(int32_t roomid);
    void dotrs_CChsGMBegin(int32_t roomid, const QString &rdusid);
    void dotrs_CChsAppSetGmRmRival(int32_t roomid, const QString &usid);
    void dotrs_CChsAppCrtGmRm(const QString &desc, bool islock, const QString &pwd);

    // ---- play (senders and main-window routes)
    void dotrs_CChsGMGoStoneBySelf(int32_t roomid, const QPoint &src, const QPoint &dst, int32_t mvrst);
    void dotrs_CChsGm_AppRuleEqGm(int32_t roomid);
    void dts_CChsGMRMNtMngResult(int32_t roomid, int32_t resid);
    void dotrs_CChsSNDisConnect(int32_t roomid, const QString &usid, const QString &nick);
    void dotrs_CChsAppUsDisconTmFlow(int32_t roomid);
    void dotrs_CChsRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &nick);
    void dotrs_CChsRecGmInvalidByDiscont(int32_t roomid);
    void dotrs_CChsRmOwnerRspReGm(int32_t roomid, bool agree);
    void dotrs_CChsRmRivalRspReGm(int32_t roomid, bool agree);
    void dotrs_CChsRmOwnerRspReGm_CT(int32_t roomid, bool agree);
    void dotrs_CChsRmRivalRspReGm_CT(int32_t roomid, bool agree);

    // ---- post-game review (senders; CKZCChsTrsBean_Review.cpp)
    ICChsReviewRoom *get_CChsReviewRoom(int32_t roomid);
    void dts_CChsAppStartFP_FP(int32_t rmid);
    void dts_CChsAppBKOne_FP(int32_t rmid, int32_t stdx);
    void dts_CChsAppBK5_FP(int32_t rmid, int32_t stdx);
    void dts_CChsAppBKST_FP(int32_t rmid);
    void dts_CChsAppFDOne_FP(int32_t rmid, int32_t stdx);
    void dts_CChsAppFD5_FP(int32_t rmid, int32_t stdx);
    void dts_CChsAppFDED_FP(int32_t rmid, int32_t stdx);
    void dts_CChsAppStdyBgn_FP(int32_t rmid);
    void dts_CChsAppStdyOvr_FP(int32_t rmid);
    void dts_CChsAppSelDsChgUs_FP(int32_t rmid, const QString &usid);
    void dts_CChsAppWDChgPower_FP(int32_t rmid);
    void dts_CChsAppMoveStone_FP(int32_t rmid, const QPoint &srcpt, const QPoint &dstpt);
    void dts_CChsAppAddMark_FP(int32_t rmid, const QPoint &pt, const QString &mark);
    void dts_CChsAppClrMark_FP(int32_t rmid);
    void dts_CChsAppEndFP_FP(int32_t rmid);

    // ---- school-room board (CKZCChsTrsBean_School.cpp): the teacher's requests, the rooms
    ICChsSclRoom *get_CChsSclRoom(int32_t roomid);
    ICChsSclLkOnRoom *get_CChsSclLkOnRoom(int32_t roomid);
    void dts_CChsSclAppCLBD(int32_t rmid);
    void dts_CChsSclAppCBADMD(int32_t rmid);
    void dts_CChsSclAppCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    void dts_CChsSclAppCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_CChsSclAppCBPYMD(int32_t rmid);
    void dts_CChsSclAppNBPYMD(int32_t rmid);
    void dts_CChsSclAppLDQP(int32_t rmid, const QString &qpstr);
    void dts_CChsSclAppGONEXT(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGONEXT5(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGOEND(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGOPRES(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGOPRES5(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGOSTART(int32_t rmid, int32_t stpidx);
    void dts_CChsSclAppGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void dts_CChsSclAppCLMK(int32_t rmid);
    void dts_CChsSclAppSTDBG(int32_t rmid);
    void dts_CChsSclAppSTDED(int32_t rmid);
    // The relayed actions (their receivers call these); a room not open drops them.
    void dts_CChsSclRspCLBD(int32_t rmid);
    void dts_CChsSclRspCBADMD(int32_t rmid);
    void dts_CChsSclRspCBADST(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t sttype);
    void dts_CChsSclRspCBADMK(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_CChsSclRspCBPYMD(int32_t rmid);
    void dts_CChsSclRspNBPYMD(int32_t rmid);
    void dts_CChsSclRspLDQP(int32_t rmid, const QString &qpstr);
    void dts_CChsSclRspGONEXT(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGONEXT5(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGOEND(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGOPRES(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGOPRES5(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGOSTART(int32_t rmid, int32_t stpidx);
    void dts_CChsSclRspGOSTEP(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void dts_CChsSclRspCLMK(int32_t rmid);
    void dts_CChsSclRspSTDBG(int32_t rmid);
    void dts_CChsSclRspSTDED(int32_t rmid);
    // The listener's entry (1/20334) and the teacher's return (1/20335) with the whole room.
    void dts_CChsSclRspCMIN(const TCCSclRmState &st);
    void dotrs_CChsCrtSCLRm(const TCCSclRmState &st);
    // A record the server sent for a school room: the teacher's or the listener's loads it.
    bool school_LoadQP(int32_t rmid, const QString &qpinfo);

    // ---- record and recording lists (CKZCChsTrsBean_Lists.cpp); the windows they reach
    void set_ListWnd(ICChsListWnd *wnd) { List_Wnd = wnd; }
    void dts_CChsAppUserQPList(const QString &usid, const QString &nick, int32_t pageidx);
    void dts_CChsAppUserQPInfo(const QString &qpid);
    void dts_CChsSclAppQPLIST(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx);
    void dts_CChsSclAppQPINFO(int32_t rmid, const QString &qpid);
    void dts_CCAppVRGmQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx);
    void dts_CCAppBocQPList(int32_t srchkey, const QString &srchtxt, int32_t rmid, int32_t pageidx);
    void dts_CCAppVRGmQPInfo(int32_t rmid, const QString &qpid);
    void dts_CCAppBocQPInfo(int32_t rmid, const QString &qpid);
    void dts_CCReqVIDLIST(int32_t srchkey, const QString &srchtxt, int32_t grpid, int32_t opemark, int32_t pageidx);
    void dts_CCReqVIDINFO(const QString &vidid, const QString &pwd);
    void dts_CCReqSGFUNLIST(int32_t, const QString &, int32_t, int32_t, int32_t) { }
    void dts_CCReqSGFUNINFO(const QString &, const QString &) { }
    // The school room family's record answers (their receivers call these).
    void dts_CChsSclRspQPLIST(const QString &usid, int32_t rmid, const QList<KZCChsQPList_Info> &sgflist);
    void dts_CChsSclRspQPINFO(int32_t rmid, const QString &qpinfo);

    // ---- contest games (CKZCChsTrsBean_Contest.cpp); the window side of their rooms
    void set_CntGmWnd(ICChsCntGmWnd *wnd) { CntGm_Wnd = wnd; }
    // The contest room of that number (a full-screen window's first), and its tab or -1.
    ICChsCntGmRoom *get_CCQXCntGmRm(int32_t roomid);
    ICChsCntGmRoom *get_CCQXCntGmRm(int32_t roomid, int &tbindex);
    // Whether a player of that game gets a full-screen window rather than a tab.
    bool is_CntFullScreen(const QString &gmid, const QString &us1id, const QString &us2id);
    // Every contest game the local user plays is resigned.
    void do_AllCntGmSurrender();
    void dRec_QXGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                             const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool isaddgm,
                             bool isneedag, const QStringList &uslist);
    void dts_CCQXCntGm_AppStepGo(int32_t rmid, int32_t lefttime, int32_t fx, int32_t fy, int32_t tx, int32_t ty);
    void dts_CCQXGm_AppStdOff(int32_t rmid);
    void dts_CCQXGm_AppRspStdOff(int32_t rmid, bool isagree);
    void dts_CCQXGm_AppTmFlow(int32_t rmid);
    void dts_CCQXGm_AppSurnd(int32_t rmid);
    void dts_CCQXGm_AppOvRule(int32_t rmid);
    void dts_CCQXGm_AppWinOther(int32_t rmid);
    void dts_CCQXGm_AppRuleEqGm(int32_t rmid);

    // ---- relayed games and broadcasts (CKZCChsTrsBean_Boc.cpp); the window that opens their rooms
    void set_BocWnd(ICChsBocWnd *wnd) { Boc_Wnd = wnd; }
    ICChsVRGmRoom *get_CCVRGmRoom(int32_t rmid);
    ICChsBocRoom *get_CCVRBocRm(int32_t rmid);
    ICChsBocLkOnRoom *get_CCVRBocLkOnRm(int32_t rmid);
    void dts_CCAppCrtVRGmRm(const QString &rmdsc, bool isguest);
    // The record's texts, clock settings and other information in the wire's order.
    void dts_CCAppUPVRGmInfo(int32_t rmid, const KZCC_GAMEINFO &gi);
    void dts_CCAppVRGmStart(int32_t rmid);
    void dts_CCAppVRGmGoSt(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t rdtm,
                           int32_t rdsct, int32_t bktm, int32_t bksct);
    void dts_CCAppVRGmPst(int32_t rmid);
    void dts_CCAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &text);
    void dts_CCAppVRGmOver(int32_t rmid, const QString &gmrst, const QString &otherinfo, int32_t rstmark);
    void dts_CCAppVRGmSvQP(int32_t rmid);
    void dts_CCAppVRGmExtRmMtRm(int32_t rmid);
    void dts_CCAppVRGmExtRmDelRm(int32_t rmid);
    void dts_CCAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid);
    void dts_CCAppCrtVRBocRoom(int32_t vrrmid, const QString &rmdsc, bool islock, const QString &pwd);
    void dts_CCAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx);
    void dts_CCAppBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void dts_CCAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_CCAppBOCMngClrMark(int32_t rmid);
    void dts_CCAppBOCMngBkOne(int32_t rmid, int32_t stidx);
    void dts_CCAppBOCMngBk5(int32_t rmid, int32_t stidx);
    void dts_CCAppBOCMngBkSt(int32_t rmid);
    void dts_CCAppBOCMngGNOne(int32_t rmid, int32_t stidx);
    void dts_CCAppBOCMngGN5(int32_t rmid, int32_t stidx);
    void dts_CCAppBOCMngGNLst(int32_t rmid, int32_t stidx);
    void dts_CCAppBOCMngJump(int32_t rmid, int32_t stidx);
    // Nothing goes out for a missing diagram.
    void dts_CCAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm *dgm);
    void dts_CCAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid);
    void dts_CCAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid);
    void dts_CCBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid);
    void dts_CCTsBocNmUserAppExtRm(int32_t rmid, int32_t vrrmid);

    // ---- chat and diagrams
    void dotrs_ShowChatMsg(int32_t roomid, const QString &usid, const QString &msg) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &usid, int32_t msgid) override;
    void dts_RecSmcDgm(int32_t roomid, const TKZHanvoSmcDgm &dgm) override;

    // ==== ICChsGameRelay
    void dotrs_CChsRecGMApply(const QString &userid) override;
    void dotrs_CChsRecGMResponse(int32_t resint, const QString &useid, bool candbscr) override;
    void dotrs_CrtCChsGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                               const QString &user_challenger) override;
    void dotrs_CChsRecGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo) override;
    void dotrs_CChsRecGmConsultResult(int32_t roomid, bool rst) override;
    void dotrs_CChsRecEditGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo) override;
    void dotrs_CChsRecGmConsultLKON(int32_t roomid, const QString &rduserid, const QString &bkuserid,
                                    const TKZCChsGameRuleInfo &ruleinfo) override;
    void dotrs_CChsRecStCol(int32_t roomid, const QString &firstuser) override;
    void dotrs_CChsGMGoStoneByOther(const QString &usid, int32_t roomid, int32_t lefttime, QPoint srcpt,
                                    QPoint dstpt) override;
    void dotrs_CChsRecRegApp(int32_t roomid) override;
    void dotrs_CChsRecRegApp(int32_t roomid, const QString &userid) override;
    void dotrs_CChsRecRegRst(int32_t roomid, bool isgree) override;
    void dotrs_CChsRecRegRst(int32_t roomid, const QString &userid, bool isgree) override;
    void dotrs_CChsRecStdOffApp(int32_t roomid) override;
    void dotrs_CChsRecStdOffApp(int32_t roomid, const QString &userid) override;
    void dotrs_CChsRecStdOffRst(int32_t roomid, bool isgree) override;
    void dotrs_CChsRecStdOffRst(int32_t roomid, const QString &userid, bool isgree) override;
    void dotrs_CChsRecGmOver(int32_t roomid, const QString &userid, const QString &overrst) override;
    void dotrs_CChsRecQyReGm(int32_t rmid, int32_t gmtp) override;
    void dotrs_CChsRecRspReGm(int32_t rmid, bool isok) override;
    void dotrs_CChsRecReGmStart(int32_t rmid) override;
    void dotrs_CChsRecReGmStartLKOn(int32_t rmid, int32_t gmtp, const QString &rdusid, const QString &bkusid) override;
    void dotrs_CChsRecQyReGm_CT(int32_t rmid, const QString &redusid) override;
    void dotrs_CChsRecRspReGm_CT(int32_t rmid, bool isok) override;
    void dotrs_CChsRecReGmStart_CT(int32_t rmid) override;
    void dotrs_CChsRecReGmStartLKOn_CT(int32_t rmid, const QString &rdusid, const QString &bkusid) override;

    // ==== ICChsRoomRelay
    void dotrs_CChsCrtGmRm(int32_t roomid) override;
    void dotrs_CChsCrtSCLRm(int32_t roomid, bool issound) override;
    void dotrs_CChsSetGmRmRival(int32_t roomid, int32_t isok) override;
    void dotrs_CChsCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &usownerid) override;
    void dotrs_CChsCrtLkOnGmRmSAT(int32_t roomid, const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                  const QStringList &uslist, const QString &rmowner, const QString &rmrival,
                                  const QString &rdnick, const QString &bknick, int32_t rdlev, int32_t bklev,
                                  bool owisRed, int32_t owlftm, int32_t rvlftm) override;
    void dotrs_CChsCrtLkOnGmRmOVR(int32_t roomid, const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                  const QStringList &uslist, const QString &rdnick, const QString &bknick,
                                  int32_t rdlevel, int32_t bklevel, const QString &ovrst,
                                  const QString &usownerid) override;
    void dotrs_CChsUsCmBackToGmSelf(int32_t roomid, int32_t rdlftm, int32_t bklftm, const QString &ownerid,
                                    const QString &rivalid, bool ownisbk, int32_t regrmct, int32_t stfcut,
                                    const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                    const QStringList &uslist) override;
    void dotrs_CChsUsCmBackToGmOther(int32_t roomid, const QString &usid, bool usisown, bool ownisred, int32_t rdlftm,
                                     int32_t bklftm) override;

    // ==== ICChsReviewRelay
    void dts_CChsRecSvCFP_FP(int32_t rmid) override;
    void dts_CChsRecStartFP_FP(int32_t rmid) override;
    void dts_CChsRecBKOne_FP(int32_t rmid, int32_t stdx) override;
    void dts_CChsRecBK5_FP(int32_t rmid, int32_t stdx) override;
    void dts_CChsRecBKST_FP(int32_t rmid) override;
    void dts_CChsRecFDOne_FP(int32_t rmid, int32_t stdx) override;
    void dts_CChsRecFD5_FP(int32_t rmid, int32_t stdx) override;
    void dts_CChsRecFDED_FP(int32_t rmid, int32_t stdx) override;
    void dts_CChsRecStdyBgn_FP(int32_t rmid) override;
    void dts_CChsRecStdyOvr_FP(int32_t rmid) override;
    void dts_CChsRecSelDsChgUs_FP(int32_t rmid, const QString &usid) override;
    void dts_CChsRecWDChgPower_FP(int32_t rmid) override;
    void dts_CChsRecMoveStone_FP(int32_t rmid, QPoint srcpt, QPoint dstpt) override;
    void dts_CChsRecAddMark_FP(int32_t rmid, QPoint srcpt, const QString &admk) override;
    void dts_CChsRecClrMark_FP(int32_t rmid) override;
    void dts_CChsRecEndFP_FP(int32_t rmid) override;
    void dotrs_CChsCrtLkOnGmRmFP_Sgl(int32_t roomid, const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                     const QStringList &uslist, const QString &rdnick, const QString &bknick,
                                     int32_t rdlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx) override;
    void dotrs_CChsCrtLkOnGmRmFP_Sty(int32_t roomid, const TKZCChsGameRuleInfo &gmrule, const KZCCMovPsList &strec,
                                     const QStringList &uslist, const QString &rdnick, const QString &bknick,
                                     int32_t rdlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx, const KZCCMovPsList &stdyrec,
                                     const QList<KZCC_MARK> &mkrec) override;

    // ==== ICChsListRelay
    void dts_CChsRspUserQPList(const QList<KZCChsQPList_Info> &sgflist) override;
    void dts_CChsRspUserQPInfo(const QString &sgfinfo) override;
    void dts_CCRspSGFUNLIST(int32_t, int32_t, int32_t, const QList<TKZCCSgfUnInfo> &) override { }
    void dts_CCRspSGFUNINFO(const QString &) override { }
    void dts_CCRspVIDLIST(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                          const QList<TKZCCVidInfo> &vidlist) override;
    void dts_CCRspVIDINFO(const QByteArray &vidinfo) override;
    void dts_CCRspVRGmQPList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist) override;
    void dts_CCRspBocQPList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist) override;
    void dts_CCRspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;
    void dts_CCRspBocQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;

    // ==== ICChsCntGmRelay
    void dts_CCQXCntGm_RecStepGo(int32_t roomid, const QString &usid, int32_t lefttime, QPoint srcpt,
                                 QPoint dstpt) override;
    void dts_CCQXGm_RecStdOff(int32_t rmid, const QString &usid) override;
    void dts_CCQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree) override;
    void dts_CCQXGm_RecGameOver(int32_t rmid, int32_t winner, const QString &winscr) override;
    void dts_CCQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                   int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) override;
    void dts_GoQXGm_CmStRm(const TCCCntGmRmState &st) override;

    // ==== ICChsVRGmRelay
    void dts_CCRspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd) override;
    void dts_CCRspUPVRGmInfo(int32_t rmid, bool isok) override;
    void dts_CCRspVRGmStart(int32_t rmid, bool isok) override;
    void dts_CCRspVRGmOver(int32_t rmid, bool isok) override;
    void dts_CCRspVRGmSvQP(int32_t rmid, bool isok) override;
    void dts_CCRspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid) override;
    void dts_CCRspVRGmCmAgn(const TCCVRGmState &st) override;

    // ==== ICChsBocRelay
    void dts_CCCrtVRBocRoom(const TCCBocRmState &st) override;
    void dts_CCRspBOCGmInfoChange(int32_t rmid, const TCCBocGmInfo &gm) override;
    void dts_CCRspBOCGmStart(int32_t rmid) override;
    void dts_CCRspBOCGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t rdlftm,
                            int32_t rdsct, int32_t bklftm, int32_t bksct) override;
    void dts_CCRspBOCRegtOne(int32_t rmid) override;
    void dts_CCRspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo) override;
    void dts_CCRspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx) override;
    void dts_CCRspBOCMngGoStep(int32_t rmid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void dts_CCRspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk) override;
    void dts_CCRspBOCMngClrMark(int32_t rmid) override;
    void dts_CCRspBOCMngBkOne(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngBk5(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngBkSt(int32_t rmid) override;
    void dts_CCRspBOCMngGNOne(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngGN5(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngGNLst(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngJump(int32_t rmid, int32_t stidx) override;
    void dts_CCRspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;
    void dts_CCRspBOCMngMtExtRm(int32_t rmid) override;
    void dts_CCRspBOCMngDelExtRm(int32_t rmid) override;
    void dts_CCRspBocMngCnBoc(const TCCBocRmState &st) override;
    void dts_CCCrtVRBocLkOnRoom(const TCCBocRmState &st) override;
    void dts_CCRspBOCMngCnBocLkOn(int32_t rmid, const QString &usid) override;

private:
    ICChsBocWnd *Boc_Wnd = nullptr;
    ICChsBocGameView *boc_GameView(int32_t rmid);
    ICChsListWnd *List_Wnd = nullptr;
    ICChsCntGmWnd *CntGm_Wnd = nullptr;
    QList<ICChsCntGmRoom *> all_CntGmRooms();
    void rsp_RelayList(int32_t rmid, const QList<KZCCVRGmQPList_Info> &sgflist, bool boc);
    void rsp_RelayInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &dgms, bool boc);
    ICChsTrsMainWnd *Wnd;
    IRoomRegistry *Rooms;

    void send(int32_t trsid, const QStringList &p);
    void later(std::function<void()> step);
    void rec_GMApply(const QString &userid);
    void rec_GMResponse(int32_t resint, const QString &useid, bool candbscr);
    ICChsPlayRoom *consult_Room(int32_t roomid, bool &selfowner, const TTenroUserInfo *&other);
    void rec_GmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo);
    void rec_EditGmConsult(int32_t roomid, const TKZCChsGameRuleInfo &ruleinfo);
    QString own_Id() const;
    // The play room of that number when it still runs the game counted qpnum (after a modal box).
    ICChsPlayRoom *refind_Room(int32_t roomid, int32_t qpnum);
    ICChsPlayRoom *open_PlayRoom(int32_t roomid);
    // The same for a room entered from the hall: one no tab can show is left again, so the server
    // never counts the user in a room he does not see.
    ICChsPlayRoom *open_LkOnRoom(int32_t roomid);
    QString nick_Lev(const TTenroUserInfo *us) const;
    // Step 9 after a modal box: the room re-found by the caller.
    void consult_Agreed(ICChsPlayRoom *rm, int32_t roomid, const TKZCChsGameRuleInfo &recv);
    void rematch_Query(int32_t rmid, bool ctform, int32_t gmtp, const QString &redusid);
    void rematch_Answer(int32_t rmid, bool ctform, bool isok);
    void rematch_Start(int32_t rmid, bool ctform, bool isok);
    // Rooms whose rematch question is still open here, and the challenger's yes that came in
    // meanwhile: the owner starts only once he has answered yes himself.
    QSet<int32_t> m_RematchAsking;
    QSet<int32_t> m_RematchHeld;
};
