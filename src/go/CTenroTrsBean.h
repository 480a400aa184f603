#pragma once

#include "IRoomTalkTrs.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class IRoomFrame;
class IRoomRegistry;
class IGoGameRelay;
class IGoRoomRelay;
class IGoPlayRoom;
class IGoCntGmRoom;
class IGoVRGmRoom;
class IGoBocRoom;
class IGoBocLkOnRoom;
class TKZHanvoSmcDgm;
class TTENROGameRuleInfo;
class TTenroUserInfo;
class TTenroStone;
struct Stone_Mark;
struct TGoCntGmPlayInfo;
struct TGoVRGmIniInfo;
struct TGoBocMngInfo;
struct TenroSGF_Info;
struct TenroVRGmQPList_Info;
class IGoSvSgfDlg;
class IGoQPPcRoom;
class IGoSgfMakerRoom;

// The texts and times of the relayed game as a broadcast message carries them.
struct TGoBocGmTexts
{
    QString bknick, bkfaceid, bklevel, wtnick, wtfaceid, wtlevel, gmname;
    int32_t gmlmtm = 0, gmlmsec = 0, gmsecct = 0;
    QString bkyet, gmotherinfo, gmrstinfo;
};

// Room frames the handler opens on a new tab.
enum class TGoRoomKind { PlayGo, CntGm, VRGm, Boc, BocLkOn };

// What the Go handler asks of the main window besides its rooms.
class IGoTrsMainWnd
{
public:
    virtual ~IGoTrsMainWnd() = default;
    // A chat line formatted for a room of the game kind (0 Go).
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg, int32_t chstype) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid, int32_t chstype) = 0;
    virtual void update_FormCaption() = 0;
    // A user of the hall's list of all users, or null.
    virtual const TTenroUserInfo *get_UserInfo_InAll(const QString &usid) = 0;
    // Makes the tab of that index the active page; then doUpdate_PageChged refreshes sounds,
    // title and tab drawing.
    virtual void set_ActivePageIndex(int32_t tbindex) = 0;
    virtual void doUpdate_PageChged() = 0;
    // A new last tab with that caption and image index (-1 none) holding a new room frame of
    // that kind, filling the tab and numbered roomid (the contest room numbers itself).
    virtual IRoomFrame *crt_RoomTab(TGoRoomKind kind, int32_t roomid, const QString &caption, int32_t imgidx) = 0;
    virtual int32_t get_PageCount() = 0;
    // The hall lists the room.
    virtual bool is_HallRoom(int32_t roomid) = 0;
    // The own logged-in user's id.
    virtual QString get_OwnUserId() = 0;
    // A modal question box (title, text, OK and cancel captions) centred on the screen;
    // true when closed with OK.
    virtual bool ask_SysInfoQuery(const QString &title, const QString &text, const QString &okcap,
                                  const QString &cancelcap) = 0;
    // The zone frame: the own double-score game was refused.
    virtual void area_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // Closes a room through the main window's close message (handled at once).
    virtual void close_RoomByMsg(int32_t rmid) = 0;
    // The text of a result code in the self-closing message box.
    virtual void show_ErrorResult(int32_t errcd) = 0;
    // The server record dialog SVSGF_DLG (null before it exists) and showing it centred.
    virtual IGoSvSgfDlg *get_SvSgfDlg() = 0;
    virtual void showDlg_InCenter(IGoSvSgfDlg *dlg) = 0;
};

// Where the Go messages and the Go handler reach the windows. The main window fills it;
// a null target makes the call do nothing.
struct TTenroGoTargets
{
    IGoTrsMainWnd *main_wnd = nullptr;
    IRoomRegistry *rooms = nullptr;
    IGoGameRelay *game_relay = nullptr;
    IGoRoomRelay *room_relay = nullptr;
};

TTenroGoTargets &goTargets();

// What the handler's files share: the chess type of Go rooms, the two local room ids and the
// main window.
namespace GoTrs {
inline constexpr int32_t GO_CHSTYPE = 0;
inline constexpr int32_t RMID_SGFMAKER = -101;
inline constexpr int32_t RMID_QPREPLAY = -102;
inline IGoTrsMainWnd *mainWnd()
{
    return goTargets().main_wnd;
}
} // namespace GoTrs

// The Go transaction handler: finds the Go room a decoded message concerns and calls it.
// Stateless; one instance exists, reached through goTrsBean().
class TTenroTrsBean : public IRoomTalkTrs
{
public:
    TTenroTrsBean();
    ~TTenroTrsBean();
    TTenroTrsBean(const TTenroTrsBean &) = delete;
    TTenroTrsBean &operator=(const TTenroTrsBean &) = delete;

    // ---- room finders; null when no such Go room is open
    IGoPlayRoom *get_GoGamePlayRoom(int32_t roomid);
    IGoCntGmRoom *get_GoQXCntGmRm(int32_t roomid);
    IGoBocRoom *get_GoVRBocRm(int32_t roomid);
    IGoBocLkOnRoom *get_GoVRBocLkOnRm(int32_t roomid);
    IGoVRGmRoom *get_GoVRGmRoom(int32_t roomid);
    IGoQPPcRoom *get_GoQPPcRm();
    IGoSgfMakerRoom *get_GoQPMakRm();

    // ---- senders: broadcast rooms
    void dts_GoAppCrtVRBocRoom(int32_t rmid, const QString &rmdesc, bool islock, const QString &pwd);
    void dts_GOAppBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx);
    void dts_GOAppBOCMngGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GOAppBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_GOAppBOCMngClrMark(int32_t rmid);
    void dts_GOAppBOCMngBkOne(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngBk5(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngBkSt(int32_t rmid);
    void dts_GOAppBOCMngGNOne(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngGN5(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngGNLst(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngJump(int32_t rmid, int32_t stidx);
    void dts_GOAppBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo);
    void dts_GOAppBOCMngMtExtRm(int32_t vrrmid, int32_t rmid);
    void dts_GOAppBOCMngDelExtRm(int32_t vrrmid, int32_t rmid);
    void dts_GOBocNmUserAppExtRm(int32_t vrrmid, int32_t rmid);
    void dts_GOTsBocNmUserAppExtRm(int32_t bocrmid, int32_t rmid);

    // ---- senders: virtual game rooms
    void dts_GOAppCrtVRGmRm(const QString &rmdsc, bool isonlygs);
    void dts_GOAppUPVRGmInfo(int32_t rmid, const QString &bkname, const QString &bkfcid, const QString &bklevel,
                             const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                             const QString &gmname, int32_t lmtm, int32_t lmsec, int32_t secct, const QString &bkyet,
                             const QString &gmotherinfo);
    void dts_GOAppVRGmStart(int32_t rmid);
    void dts_GOAppVRGmGoSt(int32_t rmid, int32_t stcol, int32_t px, int32_t py, int32_t bktm, int32_t bksct,
                           int32_t wttm, int32_t wtsct);
    void dts_GOAppVRGmRegOne(int32_t rmid);
    void dts_GOAppVRGmPst(int32_t rmid);
    void dts_GOAppVRGmMidInfo(int32_t rmid, int32_t stidx, const QString &midinfo);
    void dts_GOAppVRGmOver(int32_t rmid, const QString &overinfo, const QString &otherinfo, int32_t rstmark);
    void dts_GOAppVRGmSvQP(int32_t rmid);
    void dts_GOAppVRGmExtRmMtRm(int32_t rmid);
    void dts_GOAppVRGmExtRmDelRm(int32_t rmid);
    void dts_GOAppVRGmAuzhBocUsid(int32_t rmid, const QString &usid);

    // ---- senders: server records (a negative room is the record replay room). True when the
    // request left; on false no answer comes and the caller re-enables what waits for one.
    bool dts_GOSclAppQPLIST(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    bool dts_GOAppVRGmQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    bool dts_GOAppBocQPList(int32_t srchkey, const QString &srchdata, int32_t rmid, int32_t pgidx);
    bool dts_GOSclAppQPINFO(int32_t rmid, const QString &qpnum);
    bool dts_GOAppVRGmQPInfo(int32_t rmid, const QString &qpnum);
    bool dts_GOAppBocQPInfo(int32_t rmid, const QString &qpnum);

    // ---- senders: contest games
    void dts_GoQXGm_AppGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t stcol, int32_t posx, int32_t posy);
    void dts_GoQXGm_AppCalcReq(int32_t rmid);
    void dts_GoQXGm_AppCalcRsp(int32_t rmid, bool isagree);
    void dts_GoQXGm_AppCalcDdStn(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GoQXGm_AppCalcDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GoQXGm_AppCalOver(int32_t rmid);
    void dts_GoQXGm_AppResult(int32_t rmid, const QString &winner, const QString &score);
    void dts_GoQXGm_AppAgreeRst(int32_t rmid, const QString &winner, const QString &score);
    void dts_GoQXGm_AppGmCtn(int32_t rmid);
    void dts_GoQXGm_AppSurnd(int32_t rmid);
    void dts_GoQXGm_AppTmFlow(int32_t rmid);
    void dts_GoQXGm_AppStdOff(int32_t rmid);
    void dts_GoQXGm_AppRspStdOff(int32_t rmid, bool isagree);

    // ---- queries
    bool is_HaveGmRoomPlaying();
    bool is_RoomInGming(IRoomFrame *rm);

    // ---- chat and diagrams
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, const QString &msg) override;
    void dotrs_ShowChatMsg(int32_t roomid, const QString &userid, int32_t msgid) override;
    void dts_RecSmcDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo) override;

    // ---- Go play room
    void dotrs_GoUsCmBackToGmOther(int32_t rmid, int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                   const QString &rmowner, const QString &uslogin, const QString &turnuser);
    void dotrs_GoRecGmInvalidByDiscont(int32_t roomid);
    void dotrs_GoRecUsDisconTmFlow(int32_t roomid, const QString &usid, const QString &usnick);
    void dotrs_GoGMRMNtMngResult(int32_t rmid, int32_t resid);
    void dotrs_GoSNDisConnect(int32_t roomid, const QString &usid, const QString &usnick);
    void dotrs_GoRecGmConsultLKON(int32_t roomid, const QString &bkuserid, const QString &wtuserid,
                                  const TTENROGameRuleInfo &gmrule);

    // ---- contest game room
    void dts_GoQXGm_RecGoStone(int32_t rmid, const QString &usid, int32_t posx, int32_t posy, int32_t stcol,
                               int32_t bstime, int32_t secct);
    void dts_GoQXGm_RecStdOff(int32_t rmid, const QString &usid);
    void dts_GoQXGm_RecRspStdOff(int32_t rmid, const QString &usid, bool isagree);
    void dts_GoQXGm_RecCalcReq(int32_t rmid, const QString &usid);
    void dts_GoQXGm_RecCalcRsp(int32_t rmid, bool isagree, const QString &usid);
    void dts_GoQXGm_RecGmCtn(int32_t rmid, const QString &usid);
    void dts_GoQXGm_RecCalcDdStn(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GoQXGm_RecCalcDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GoQXGm_RecCalOver(int32_t rmid, const QString &usid);
    void dts_GoQXGm_RecResult(int32_t rmid, const QString &winner, const QString &score);
    void dts_GoQXGm_RecGameOver(int32_t rmid, const QString &winner, const QString &winscr);
    void dts_GoQXGm_RecGmUsComBack(int32_t rmid, const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                   int32_t us2lftm, int32_t us1lfsdct, int32_t us2lfsdct, int32_t us1dsct,
                                   int32_t us2dsct, int32_t actvus);

    // ---- virtual game room
    void dts_GORspUPVRGmInfo(int32_t rmid, bool isok);
    void dts_GORspVRGmStart(int32_t rmid, bool isok);
    void dts_GORspVRGmOver(int32_t rmid, bool isok);
    void dts_GORspVRGmSvQP(int32_t rmid, bool isok);
    void dts_GORspVRGmAuzhBocUsid(int32_t rmid, const QString &usid, int32_t retid);

    // ---- broadcast rooms: the relayed live game (the broadcast room, else its look-on room)
    void dts_GORspBOCGmInfoChange(int32_t rmid, const QString &bknick, const QString &bkfaceid, const QString &bklevel,
                                  const QString &wtnick, const QString &wtfaceid, const QString &wtlevel,
                                  const QString &gmname, int32_t gmlmtm, int32_t gmlmsec, int32_t gmsecct,
                                  const QString &bkyet, const QString &gmotherinfo);
    void dts_GORspBOCGmStart(int32_t rmid);
    void dts_GORspBOCGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol, int32_t bklftm, int32_t bksct,
                            int32_t wtlftm, int32_t wtsct);
    void dts_GORspBOCRegtOne(int32_t rmid);
    void dts_GORspBOCPassOne(int32_t rmid);
    void dts_GORspBocGmOver(int32_t rmid, const QString &gmrst, const QString &gmotherinfo);
    void dts_GORspBOCMngScmDgm(int32_t rmid, const TKZHanvoSmcDgm &sminfo);

    // ---- broadcast look-on room: the commentator's board
    void dts_GORspBOCMngChgSts(int32_t rmid, int32_t nowsts, int32_t stidx);
    void dts_GORspBOCMngGoStep(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol);
    void dts_GORspBOCMngAddMark(int32_t rmid, int32_t posx, int32_t posy, const QString &admk);
    void dts_GORspBOCMngClrMark(int32_t rmid);
    void dts_GORspBOCMngBkOne(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngBk5(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngBkSt(int32_t rmid);
    void dts_GORspBOCMngGNOne(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngGN5(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngGNLst(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngJump(int32_t rmid, int32_t stidx);
    void dts_GORspBOCMngMtExtRm(int32_t rmid);
    void dts_GORspBOCMngDelExtRm(int32_t rmid);
    void dts_GORspBOCMngCnBocLkOn(int32_t rmid, const QString &usid);

    // ---- receivers that open a Go play room tab
    void dotrs_GoCrtLkOnGmRmRDY(int32_t roomid, const QStringList &uslist, const QString &ownid);
    void dotrs_GoCrtLkOnGmRmSAT(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                                const QStringList &uslist, const QString &rmowner, const QString &rmrival,
                                const QString &bknick, const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                                bool owisBlack, int32_t bkbstm, int32_t wtbstm, int32_t bksecct, int32_t wtsecct);
    void dotrs_GoCrtLkOnGmRmOVR(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                const QString &wtnick, int32_t bklevel, int32_t wtlevel, const QString &winner,
                                const QString &winscor, const QList<TTenroStone> &strec, const QStringList &uslist,
                                const QString &ownid);
    void dotrs_GoCrtLkOnGmRmRStdSng(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                    const QString &wtnick, int32_t bklevel, int32_t wtlevel, const QString &winner,
                                    const QString &winscor, const QList<TTenroStone> &strec, const QStringList &uslist,
                                    const QString &rmowner, const QString &bdchuser, int32_t stidx);
    void dotrs_GoCrtLkOnGmRmRStdPly(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick,
                                    const QString &wtnick, int32_t bklevel, int32_t wtlevel, const QString &winner,
                                    const QString &winscor, const QList<TTenroStone> &strec, const QStringList &uslist,
                                    const QString &rmowner, const QString &bdchuser, int32_t stidx,
                                    const QList<TTenroStone> &strecd, const QList<Stone_Mark> &mkrecd);
    // ---- receivers that open contest and virtual game room tabs
    void dRec_QXGm_GmRmNotSt(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                             const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                             const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct, bool iaaddgm,
                             bool isneedag, const QStringList &uslist);
    void dts_GoQXGm_CmStRm(const TGoCntGmPlayInfo &info);
    void dts_GORspCrtVRGmRm(int32_t rmid, const QString &rmdsc, int32_t errcd);
    void dts_GORspVRGmCmAgn(int32_t rmid, const TGoVRGmIniInfo &info);

    // ---- receivers that open broadcast room tabs
    void dts_GOCrtVRBocRoom(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                            const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                            int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist);
    void dts_GORspBocMngCnBoc(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                              const QStringList &uslist, const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct,
                              int32_t wtlftm, int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist);
    void dts_GOCrtVRBocLkOnRoom(int32_t rlyrmid, int32_t rmid, const TGoBocGmTexts &gm, int32_t gmnowstatus,
                                const TGoBocMngInfo &mnginfo, const QStringList &uslist,
                                const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                                int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist);

    // ---- server record answers (qpinfo is the record's SGF text)
    void dts_GOSclRspQPLIST(const QString &usid, int32_t rmid, const QList<TenroSGF_Info> &sgflist);
    void dts_GORspVRGmQPList(int32_t rmid, const QList<TenroVRGmQPList_Info> &sgflist);
    void dts_GORspBocQPList(int32_t rmid, const QList<TenroVRGmQPList_Info> &sgflist);
    void dts_GOSclRspQPINFO(int32_t rmid, const QString &qpinfo);
    void dts_GORspVRGmQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist);
    void dts_GORspBocQPInfo(int32_t rmid, const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist);

    void dotrs_GoUsCmBackToGmSelf(int32_t rmid, int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                  const QString &turnuser, bool isowner, const QString &tgtuser, int32_t stfcut,
                                  const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                                  const QStringList &uslist);

private:
    // The first frame of that number (full-screen contest windows first), when it is a Go room of that type.
    IRoomFrame *frame_OfType(int32_t roomid, int32_t rmtype, int32_t *tbindex = nullptr);
    IGoBocRoom *boc_Room(int32_t rmid);
    // A new play-room tab; null when the main window made none.
    IGoPlayRoom *crt_PlayRoomTab(int32_t roomid, int32_t &tbindex);
    void activate_Page(int32_t tbindex);
    // Enables the record dialog; true when the room of that number is open and the dialog took it.
    IGoSvSgfDlg *enable_SvSgfDlg();
    bool list_ToDlg(int32_t rmid);
    void load_SchoolSGF(int32_t rmid, const QString &qpinfo);
    void review_LookOn(int32_t roomid, const TTENROGameRuleInfo &gmrule, const QString &bknick, const QString &wtnick,
                       int32_t bklevel, int32_t wtlevel, const QString &winner, const QString &winscor,
                       const QList<TTenroStone> &strec, const QStringList &uslist, const QString &rmowner,
                       const QString &bdchuser, int32_t stidx, const QList<TTenroStone> *strecd,
                       const QList<Stone_Mark> *mkrecd);
};

// The one handler, or null before the main window made it.
TTenroTrsBean *goTrsBean();

// Registers the Go message classes with the dispatcher.
void reg_GoTrs();
