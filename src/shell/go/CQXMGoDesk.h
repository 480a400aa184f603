#pragma once
#include "CQXMSession.h"
#include "CQXMRoomEntry.h"
#include "CQXMRoomTabs.h"
#include "CQXMBoxes.h"
#include "CQXMChat.h"
#include "CQXMSound.h"
#include "CQXMContests.h"
#include "CQXMSettings.h"
#include "CQXMRecords.h"
#include "CQXMRoomCalls.h"
#include "IGnrlRelays.h"
#include "IGoBoardHost.h"
#include "IGoBocRoomHost.h"
#include "IGoGameRelay.h"
#include "IGoPlayRoomHost.h"
#include "IGoStudyDlgHost.h"
#include "IGoVRGmRoomHost.h"
#include "CTenroTrsBean.h"
#include "IGoSchoolRelay.h"
#include "IGoWatchRelay.h"

#include <QObject>
#include <memory>

class IGoCntGmRoomHost;
class TDialogGameLookOn;
class TQXMGoCntRm;
class TTENROGameRuleInfo;
class TTerritoryJudge;

// The Go client's desk: what the main window does for Go only. It is the Go handler's window
// (IGoTrsMainWnd: the Go rooms' tabs, its question and error boxes) and hosts the Go game relays
// (invitations, the rules arrangement, the game's messages, a player's return), the Go boards
// (sounds, the territory judgement, their stone and mark messages), the look-on and review
// relays, the school relays (the teacher's board to the listeners, rooms opened with their
// state, voice out), the broadcast rooms' requests, what the Go rooms ask (IGoPlayRoomHost,
// IGoVRGmRoomHost) and the Go study window. Made by the main window when it serves Go,
// freed before the shared targets are dropped; it reaches the window only through its services.
// Topics live in separate files: CQXMGoDesk.cpp (making, wiring, boards, broadcasts),
// CQXMGoDesk_Game.cpp, CQXMGoDesk_Watch.cpp, CQXMGoDesk_School.cpp, CQXMGoDesk_Rooms.cpp (the
// rooms' host), CQXMGoDesk_Study.cpp (the study window); the contest rooms' host is TQXMGoCntRm.
class TQXMGoDesk : public QObject,
                   public IGoTrsMainWnd,
                   public IGoGameRelay,
                   public IGoReturnRelay,
                   public IGoBoardHost,
                   public IGoWatchRelay,
                   public IGoSchoolRelay,
                   public IGoBocRoomHost,
                   public TQXMRoomCalls<IGoPlayRoomHost>,
                   public IGoVRGmRoomHost,
                   public IGoStudyDlgHost
{
public:
    TQXMGoDesk(TQXMSession &session, TQXMRoomTabs &tabs, TQXMRoomEntry &entry, TQXMBoxes &boxes, TQXMChat &chat,
               TQXMModeration &mod, TQXMSound &sound, TQXMContests &cnt, TQXMSettings &settings, TQXMRecords &records);
    ~TQXMGoDesk() override;

    // What the Go contest game rooms ask (CQXMGoCntRm.cpp).
    IGoCntGmRoomHost *cntGm_Host();

    // ---- the Go handler's window (CQXMGoDesk.cpp): the Go rooms' tabs and boxes; the rest is
    // the window's
    QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) override;
    QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) override;
    void update_FormCaption() override;
    const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) override;
    void set_ActivePageIndex(int32_t tbindex) override;
    void doUpdate_PageChged() override;
    // A commentator's return into his open broadcast room reuses its tab.
    IRoomFrame *crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx) override;
    int32_t get_PageCount() override;
    bool is_HallRoom(int32_t roomid) override;
    QString get_OwnUserId() override;
    bool ask_SysInfoQuery(const QString &title, const QString &text, const QString &okcap,
                          const QString &cancelcap) override;
    void area_SelfDBScrCntOver(const QString &cntid, const QString &gmid) override;
    void close_RoomByMsg(int32_t rmid) override;
    void show_ErrorResult(int32_t errcd) override;
    IGoSvSgfDlg *get_SvSgfDlg() override;
    void showDlg_InCenter(IGoSvSgfDlg *dlg) override;

    // ---- invitations, the rules arrangement and the game (CQXMGoDesk_Game.cpp)
    // An invitation to a Go game; false when nothing went out.
    bool dotrs_GMApply(const QString &usid);
    // The owner's first rules proposal for a new room: page 1 rated, 2 friendly.
    void dotrs_FirstShowGmReqDlg(int32_t roomid, int32_t page, const QString &challenger);
    void dotrs_EditGameArrange(int32_t roomid, const TTENROGameRuleInfo &rule);
    // Only the room owner starts; an open colour is drawn at random here.
    void dotrs_GMStart(int32_t roomid);
    void dotrs_RecGMApply(const QString &userid) override;
    void dotrs_RecGMResponse(int32_t resint, const QString &useid, bool candbscr) override;
    void dts_RecUsCNotRspGmAppByRmOvFw(const QString &useid) override;
    void dts_RecRmOvFwByGmApp(const QString &useid, int32_t chesstype) override;
    void dotrs_ShowGmReqDlg(int32_t roomid, const TTENROGameRuleInfo &ruleinfo) override;
    void dotrs_GMPlayOK(int32_t roomid) override;
    void dotrs_GMPlayCancel(int32_t roomid) override;
    void dotrs_GMBegin(int32_t roomid, const QString &black_userid, bool isnet) override;
    void dotrs_CrtGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                           const QString &user_challenger) override;
    void dRec_NmGmRwdInfo(int32_t rmid, int32_t gmrst, int32_t copct, int32_t dmdct) override;
    void dotrs_PlayGoStone(const QString &usid, int32_t roomid, int32_t posx, int32_t posy, int32_t stcol,
                           int32_t bstime, int32_t secct) override;
    void dotrs_PlayPassOne(const QString &usid, int32_t roomid, int32_t bstime, int32_t secct) override;
    void dotrs_GMRegRequest(int32_t roomid) override;
    void dotrs_GMRegResponse(int32_t roomid, bool isagree) override;
    void dotrs_GMStdOffRequest(int32_t roomid) override;
    void dotrs_GMStdOffResponse(int32_t roomid, bool isagree) override;
    void dotrs_GMSurrend(int32_t roomid) override;
    void dotrs_GMTimeFlow(int32_t roomid) override;
    void dotrs_GMAPPCalcReq(int32_t rmid) override;
    void dotrs_GMAPPCalcRsp(int32_t roomid, bool isagree) override;
    void dotrs_GMContinue(int32_t roomid) override;
    void dotrs_GMCalcDeadStone(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol) override;
    void dotrs_GMCalcDBAlive(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol) override;
    void dotrs_GMCalOVERReq(int32_t rmid) override;
    void dotrs_GMCalResultReq(int32_t rmid, const QString &winner, const QString &score) override;
    void dotrs_GMCalAgreeRst(int32_t rmid) override;
    void dotrs_RspReGM(int32_t rmid) override;
    void dotrs_RspReGM(int32_t rmid, const QString &blackuser) override;
    void dotrs_RecRMReGMQuery(int32_t rmid, int32_t regmstus) override;
    void dotrs_RecCHRspReGM(int32_t rmid, bool isagree) override;
    void dotrs_GoUsCmBackToGmSelf(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct, const QString &turnuser,
                                  bool isowner, const QString &tgtuser, int stfcut, const TTENROGameRuleInfo &gmrule,
                                  const QList<TKZRtnStone> &strec, const QStringList &uslist) override;
    void dotrs_GoUsCmBackToGmOther(int rmid, int bkltm, int bklsct, int wtltm, int wtlsct, const QString &rmowner,
                                   const QString &uslogin, const QString &turnuser) override;

    // ---- the boards (CQXMGoDesk.cpp)
    void play_GoSound(const QByteArray &wave) override;
    bool do_DllJudge(const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size) override;
    void send_WndMessage(int32_t msg, int32_t wparam, int32_t lparam) override;

    // ---- the broadcast rooms (CQXMGoDesk.cpp)
    void dts_BocLkOnExtRm(int32_t vrrmid, int32_t rmid) override;
    void dts_BocRevokeRm(int32_t vrrmid, int32_t bcrmid) override;
    bool is_BocFollowStudy() const override;
    void dts_BocMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override;
    void dts_BocMngExtRm(int32_t vrrmid, int32_t rmid, bool isover) override;

    // ---- look-on copies reach frames of type 3 only, review steps Go play rooms
    // (CQXMGoDesk_Watch.cpp)
    void net_LKONGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t posx, int32_t posy,
                         int32_t stcol) override;
    void net_LKONAppRegRet(int32_t rmid, const QString &usid) override;
    void net_LKONRespRegRet(int32_t rmid, const QString &usid, bool isagree) override;
    void net_LKONGoPass(int32_t rmid, const QString &usid, int32_t bstime, int32_t secct) override;
    void net_LKONGMSurrend(int32_t rmid, const QString &usid) override;
    void net_LKONAppStdOff(int32_t rmid, const QString &usid) override;
    void net_LKONRespStdOff(int32_t rmid, const QString &usid, bool isagree) override;
    void net_LKONGMTimeFlow(int32_t rmid, const QString &usid) override;
    void net_LKONAPPCalc(int32_t rmid, const QString &usid) override;
    void net_LKONRespCalc(int32_t rmid, const QString &usid, bool isagree) override;
    void net_LKONStoneMarkDead(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) override;
    void net_LKONCalcOver(int32_t rmid, const QString &usid) override;
    void net_LKONCalcResult(int32_t rmid, const QString &winner, const QString &score) override;
    void net_LKONCancelCalc(int32_t rmid, const QString &usid) override;
    void net_LKONStoneMarkDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) override;
    void fupan_RecToDiscuss(int32_t rmid, bool isdis) override;
    void fupan_RecDSGoPres(int32_t rmid) override;
    void fupan_RecDSGoPres5(int32_t rmid) override;
    void fupan_RecDSGoStart(int32_t rmid) override;
    void fupan_RecDSGoNext(int32_t rmid) override;
    void fupan_RecDSGoNext5(int32_t rmid) override;
    void fupan_RecDSGoJump(int32_t rmid, int32_t stidx) override;
    void fupan_RecDSToStudyPlay(int32_t rmid) override;
    void fupan_RecDSToStudyOnly(int32_t rmid) override;
    void fupan_RecDSAddStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) override;
    void fupan_RecDSAddMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark) override;
    void fupan_RecDSClrMarks(int32_t rmid) override;
    void fupan_RecToOwnDiscuss(int32_t rmid, const QString &usid) override;
    void fupan_RecUsOwnerRecPower(int32_t rmid) override;

    // ---- the teacher's board reaches frames of type 4 only, 1016 type 1 (CQXMGoDesk_School.cpp)
    void dotrs_SclLkOnRmGoStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) override;
    void dotrs_SclLkOnRmGoMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark) override;
    void dotrs_SclLkOnRmClrMark(int32_t rmid) override;
    void dotrs_SclLkOnRmGoPres(int32_t rmid) override;
    void dotrs_SclLkOnRmGoPres5(int32_t rmid) override;
    void dotrs_SclLkOnRmGoStart(int32_t rmid) override;
    void dotrs_SclLkOnRmGoNext(int32_t rmid) override;
    void dotrs_SclLkOnRmGoNext5(int32_t rmid) override;
    void dotrs_SclLkOnRmGoJump(int32_t rmid, int32_t stidx) override;
    void dotrs_SclLkOnRmRBdSz(int32_t rmid, int32_t bdsize) override;
    void dotrs_SclLkOnRmLoadSGF(int32_t rmid, const QString &sgf) override;
    void dotrs_SclLkOnRmBgPlay(int32_t rmid) override;
    void dotrs_SclLkOnRmEndPlay(int32_t rmid) override;
    void dotrs_SclLkOnRmClrSGF(int32_t rmid) override;
    void dotrs_CmUserToSCLRM(int32_t rmid, const QString &usid, int32_t port) override;
    // School rooms opened with their whole state.
    void dotrs_CrtStudyLookOnRM(const TGoSclRmState &st) override;
    void dotrs_CrtSchoolRoom(const TGoSclRmState &st) override;
    // Voice out: 0/60 [room, bytes] built here and written to the main connection.
    void doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata) override;
    void doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp) override;
    // A room tab holds a school or school look-on room, or a lesson-record room (-100, -200, -300).
    bool Is_HaveVoiceRm() override;

    // ---- what the Go rooms ask (CQXMGoDesk_Rooms.cpp): the play, contest, school and broadcast
    // rooms (IGoPlayRoomHost), the relayed-game, record replay and courseware rooms
    // (IGoVRGmRoomHost); most of it is the window's, through its services
    void post_CloseRoom(int32_t roomnum) override;
    bool is_FullScreen() const override;
    void opt_FullScreen() override;
    void set_GmRsting(bool isrsting) override;
    void get_UsWebLvAndIcon(const QString &usid, QString &levstr, QString &icimg) override;
    void dts_SdHrtBeatWithGmPlay(int32_t rmid, int32_t rmdtm, int32_t scdct) override;
    void showDlg_Flash(int32_t flashid) override;
    bool Is_NeedRfhStdyDlg(int32_t rmid, int32_t qpnum) const override;
    bool save_GoRecord(const TTenroSGFInfo &rec) override;
    bool is_InForbitChatRm(int32_t rmid) const override;
    void dotrs_AppComInRoom(int32_t rmid) override;
    QString get_ShowChatMsg(const QString &text) override { return m_Chat.plain(text); }
    QString get_GMApplyWebStr_Go(const TTenroUserInfo *usinfo) const override;
    void do_ReceiveUsCmd(const QString &usid, const QString &cmd) override;
    int show_ModalDlg(QDialog *dlg) override;
    void doSDlg_SdVolCtrl(QWidget *btn, TACMWaveOut *out) override;
    QString choose_GoSgfFile(QWidget *parent) override;
    QWidget *crt_GoSvSgfDlg(QWidget *owner, int32_t rmid) override;

    // ---- the Go study window (CQXMGoDesk_Study.cpp): one at a time, on the window's study
    // register; it follows the game of the room it was opened from
    void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, bool cansddgm, int32_t qpnum) override;
    void toShowStudyDlg_Go(const QString &sgftext, int32_t rmid, int32_t qpnumid, bool cansddgm,
                           int32_t jumpstidx) override;
    void toShowStudyDlg_Go(const TKZHanvoSmcDgm &dgm, int32_t rmid, bool cansddgm) override;
    void set_GoStudyDlgToRoom(int32_t rmid, bool can) override;
    TDialogGameLookOn *get_GoStudyDlg() const override;
    // Window message 2028: a counting click in the study window.
    void toStudy_GoMarkDead(int32_t posx, int32_t posy);
    // A watched game's move and agreed take-back; a contest game's move.
    void toStudy_GoFollowStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void toStudy_GoFollowRegRet(int32_t rmid);
    void toStudy_GoStep(int32_t posx, int32_t posy, int32_t stcol);
    // What the study window asks (IGoStudyDlgHost).
    TTenroResourceMIX *get_ResMix() override;
    IGoBoardHost *get_GoBoardHost() override { return this; }
    void Show_KZFMsgDlg(const QString &text) override;
    int32_t get_OwnOrgId() const override;
    void dts_SdSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &dgm) override;
    void dSnd_HGpSmcDgm(int32_t todest, const TKZHanvoSmcDgm &dgm) override;
    QString choose_SaveSgfFile(QWidget *parent, const QString &name) override;

private:
    // The study window is open on this room and on its current game.
    bool study_FollowsRoom(int32_t rmid);
    // The rules dialogs themselves, run from the event loop after the message that asked for them.
    void run_FirstGmReqDlg(int32_t roomid, int32_t page, const QString &challenger);
    void run_GmReqDlg(int32_t roomid, const TTENROGameRuleInfo &ruleinfo);
    // The room (null when it went too) after its terms dialog closed because the other player
    // went.
    void end_ArrangeUntold(TTenroFrameInterface *room);

    TQXMSession &m_Session;
    TQXMRoomTabs &m_Tabs;
    TQXMRoomEntry &m_Entry;
    TQXMBoxes &m_Boxes;
    TQXMChat &m_Chat;
    TQXMSound &m_Sound;
    TQXMContests &m_Cnt;
    TQXMSettings &m_Settings;
    TQXMRecords &m_Records;
    std::unique_ptr<TQXMGoCntRm> m_CntGmHost;
    // The territory engine, loaded with the desk (the Go client's second loading stage).
    std::unique_ptr<TTerritoryJudge> m_Judge;
};
