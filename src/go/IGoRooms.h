#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TKZHanvoSmcDgm;
class TTENROGameRuleInfo;
class TTenroStone;
class TTenroUserInfo;
struct Stone_Mark;
struct TENRO_GAMEINFO;
struct TenroSGF_Info;
struct TenroVRGmQPList_Info;

// What the Go transaction handler calls in the Go rooms. A room frame found through the
// room registry (an IRoomFrame) also implements the interface of its kind; the handler
// reaches it by a cross cast, so lower code never includes the rooms themselves.

// Go play room, as player (type 2) or as look-on (type 3).
class IGoPlayRoom
{
public:
    virtual ~IGoPlayRoom() = default;

    virtual bool is_InGaming() const = 0;
    virtual bool is_LkOnInGming() const = 0;
    virtual void set_LkOnInGming(bool ingm) = 0;
    // Player slots: the owner (first player) and the challenger; null when empty.
    virtual const TTenroUserInfo *get_USER_ROOM() const = 0;
    virtual void set_USER_CHALLENGER(const TTenroUserInfo *usinfo) = 0;

    virtual void dotm_ReContinueGameOther(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                          const QString &rmowner, const QString &uslogin, const QString &turnuser) = 0;
    virtual void dotm_gmfail() = 0;
    virtual void dotm_gmtmoverflow(const QString &usid, const QString &usnick) = 0;
    virtual void net_LkOnGMNTMngLoss(int32_t resid) = 0;
    virtual void game_to_NtMngJudge(int32_t resid) = 0;
    virtual void dotrs_SomeOneDisConnect(const QString &usid, const QString &usnick) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;

    virtual void set_RMType_GMLkOn() = 0;
    virtual void set_LkGMRule(const TTENROGameRuleInfo &gmrule, bool iniboard) = 0;
    virtual void set_UserListGMOrder() = 0;
    virtual void set_GmUsRmShowInfo(const QString &ownerid, const QString &rivalid, const QString &bkusnick,
                                    const QString &wtusnick, int32_t bklevel, int32_t wtlevel, bool ownisblack) = 0;

    // ---- set-up of a room opened by the handler
    virtual void set_USER_ROOM(const TTenroUserInfo *usinfo) = 0;
    virtual const TTenroUserInfo *get_USER_CHALLENGER() const = 0;
    virtual void set_RMType_GMPlay() = 0;
    virtual void add_user(const TTenroUserInfo *usinfo, bool isroom_user) = 0;
    virtual void add_userList(const QStringList &uslist) = 0;
    virtual void set_LKIniInfo(const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                               const QStringList &uslist) = 0;
    virtual void set_LKIniTimeInfo(int32_t bkbstm, int32_t bksecct, int32_t wtbstm, int32_t wtsecct) = 0;
    virtual void show_CminLkOnGmOver(const QString &bknick, const QString &wtnick, int32_t bklevel, int32_t wtlevel,
                                     const QString &winner, const QString &winscor) = 0;
    virtual void set_SaveSGFFile(const QString &resultdesc, bool tofile) = 0;
    virtual void set_ToDiscuss(bool isdis) = 0;
    virtual void fupan_RecToOwnDiscuss(const QString &usid) = 0;
    virtual void fupan_RecDSGoStart() = 0;
    virtual void fupan_RecDSGoJump(int32_t stdx) = 0;
    virtual void fupan_RecDSToStudyPlay() = 0;
    virtual void fupan_StoneList(const QList<TTenroStone> &strecd) = 0;
    virtual void fupan_MarkList(const QList<Stone_Mark> &mkrecd) = 0;
    // The clock timer Timer_Cal.
    virtual void set_CalTimerEnabled(bool enb) = 0;
    virtual void dotm_ReContinueGameSelf(int32_t bkltm, int32_t bklsct, int32_t wtltm, int32_t wtlsct,
                                         const QString &turnuser, bool isowner, const QString &tgtuser, int32_t stfcut,
                                         const TTENROGameRuleInfo &gmrule, const QList<TTenroStone> &strec,
                                         const QStringList &uslist) = 0;
};

// School room (type 1, teacher side) and school look-on room (type 4, listener side).
class IGoSchoolRoom
{
public:
    virtual ~IGoSchoolRoom() = default;
    virtual void add_ChatMsgByUsid(const QString &userid, const QString &msg) = 0;
    virtual void add_ChatMsgByUsid(const QString &userid, int32_t msgid) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    // Teacher side: a record from the server to teach with.
    virtual void dotrs_LoadServerSGFString(const QString &qpinfo) = 0;
};

// Everything a contest game room is entered with while its game starts, runs or is over,
// in the order the server sends it.
struct TGoCntGmPlayInfo
{
    int32_t rmid = 0;
    QString cntid, gmid;
    QString us1id, us1nick;
    int32_t us1lev = 0, us1score = 0;
    QString us2id, us2nick;
    int32_t us2lev = 0, us2score = 0;
    bool us1isfst = false, us1isdsnet = false, us2isdsnet = false;
    int32_t us1lftm = 0, us2lftm = 0, us1sdct = 0, us2sdct = 0, us1dsct = 0, us2dsct = 0;
    int32_t us1apstct = 0, us2apstct = 0;
    QString actvus;
    int32_t gmstus = 0;
    QString gmwiner, winscr;
    bool isaddgm = false;
    int32_t stmall = 0, stmstp = 0, stmsnd = 0, stmcut = 0;
    QList<TTenroStone> stids;
    QStringList uslist;
};

// A virtual game room's whole state for its returning operator, in the server's order.
struct TGoVRGmIniInfo
{
    QString bkname, bkfcid, bklevel, wtname, wtfcid, wtlevel, gmname;
    int32_t lmtm = 0, lmsec = 0, secct = 0;
    QString bkyet, gmotherinfo;
    int32_t gmstmod = 0;
    bool qpsvd = false;
    QString gmresult, aubocusid;
    int32_t bktm = 0, bksct = 0, wttm = 0, wtsct = 0;
    QList<TTenroStone> strec;
};

// Go contest game room (type 20).
class IGoCntGmRoom
{
public:
    virtual ~IGoCntGmRoom() = default;

    // ---- set-up of a room opened by the handler
    virtual void dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                   const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                   const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                   bool iaaddgm, bool isneedag, const QStringList &uslist) = 0;
    virtual void dts_RecIniGmPlayRm(const TGoCntGmPlayInfo &info) = 0;
    virtual void set_BdSmBtnPos(bool isini) = 0;

    // The local user plays in this room's game now.
    virtual bool is_SelfPlayGming() const = 0;
    virtual void dts_RecChatMsg(const QString &userid, const QString &msg) = 0;
    virtual void dts_RecChatMsg(const QString &userid, int32_t msgid) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    virtual void dts_SOneDisConnect(const QString &usid, const QString &usnick) = 0;
    virtual void dts_RecGoStone(const QString &usid, int32_t posx, int32_t posy, int32_t stcol, int32_t bstime,
                                int32_t secct) = 0;
    virtual void dts_RecStdOff(const QString &usid) = 0;
    virtual void dts_RecRspStdOff(const QString &usid, bool isagree) = 0;
    virtual void dts_RecReqCalc(const QString &usid) = 0;
    virtual void dts_RecRspCalc(const QString &usid, bool isagree) = 0;
    virtual void gm_ContinuePlay() = 0;
    // isnet: the change comes from the network and is not sent again.
    virtual void dts_markDead(int32_t posx, int32_t posy, bool isnet) = 0;
    virtual void dts_markDBLive(int32_t posx, int32_t posy, bool isnet) = 0;
    virtual void dts_RecCalcOver(const QString &usid) = 0;
    virtual void dts_RecCalcResult(const QString &winner, const QString &score) = 0;
    virtual void dts_RecGameOver(const QString &winner, const QString &winscr) = 0;
    virtual void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                 int32_t us2lftm, int32_t us1lfsdct, int32_t us2lfsdct, int32_t us1dsct,
                                 int32_t us2dsct, int32_t actvus) = 0;
};

// Virtual (relayed) game room (type 7): the server's answers to its operator.
class IGoVRGmRoom
{
public:
    virtual ~IGoVRGmRoom() = default;
    // A new room of that description, or the whole state for the returning operator.
    virtual void ini_VRGmInfo(const QString &rmdsc) = 0;
    virtual void ini_VRGmInfo(const TGoVRGmIniInfo &info) = 0;
    virtual void dts_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString &bcusid, int32_t retid) = 0;
};

// What the broadcast room (type 5) and the broadcast look-on room (type 6) share: the live
// relayed game and the diagrams.
class IGoBocRoom
{
public:
    virtual ~IGoBocRoom() = default;
    virtual void ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(int32_t posx, int32_t posy, int32_t stcol, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                             int32_t wtsct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmPassOne() = 0;
    virtual void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) = 0;
    virtual void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo) = 0;
};

// The broadcast look-on room's mirror of the commentator's board.
class IGoBocLkOnRoom
{
public:
    virtual ~IGoBocLkOnRoom() = default;
    virtual void ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx) = 0;
    virtual void ntRc_BC_GoStone(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar admk) = 0;
    virtual void ntRc_BC_ClrMark() = 0;
    virtual void ntRc_BC_Pres(int32_t stidx) = 0;
    virtual void ntRc_BC_Pres5(int32_t stidx) = 0;
    virtual void ntRc_BC_Start() = 0;
    virtual void ntRc_BC_Next(int32_t stidx) = 0;
    virtual void ntRc_BC_Next5(int32_t stidx) = 0;
    virtual void ntRc_BC_End(int32_t stidx) = 0;
    virtual void ntRc_BC_ToNum(int32_t stidx) = 0;
    virtual void ntRc_BC_extRmBocPause() = 0;
    virtual void ntRc_BC_extRmBocOver() = 0;
    virtual void ntRc_BC_UsCminCtnMng(const QString &usid) = 0;
};

// The commentator's broadcast room (type 5): its first state when it opens.
class IGoBocMngRoom
{
public:
    virtual ~IGoBocMngRoom() = default;
    virtual void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                                const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                                int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist) = 0;
    virtual void add_userList(const QStringList &uslist) = 0;
};

// The commentator as a viewer entering a broadcast look-on room finds him.
struct TGoBocMngInfo
{
    QString bcmngid, bcmngnick;
    int32_t bcmnglevel = 0, bcmngmod = 0, bcmngstidx = 0;
    QList<TTenroStone> bcstlist;
    QList<Stone_Mark> mkrecd;
};

// The broadcast look-on room's first state.
class IGoBocLkOnIni
{
public:
    virtual ~IGoBocLkOnIni() = default;
    virtual void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                                const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                                int32_t wtsct, const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                                const TGoBocMngInfo &mnginfo) = 0;
};

// The Go record replay room (number -102, type 10): it keeps its own record dialog.
class IGoQPPcRoom
{
public:
    virtual ~IGoQPPcRoom() = default;
    virtual void rec_QXGmQPListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist) = 0;
    virtual void rec_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) = 0;
    virtual void rec_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) = 0;
    virtual void rec_QXGmQPInfo(const QString &qpinfo) = 0;
    virtual void rec_VRGmQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) = 0;
    virtual void rec_BocQPInfo(const QString &qpinfo, const QList<TKZHanvoSmcDgm> &bcsdgmlist) = 0;
};

// The SGF maker room (number -101, type 39).
class IGoSgfMakerRoom
{
public:
    virtual ~IGoSgfMakerRoom() = default;
    virtual void load_SingleServerSGF(const QString &qpinfo) = 0;
};

// The main window's server record dialog.
class IGoSvSgfDlg
{
public:
    virtual ~IGoSvSgfDlg() = default;
    // Also ends the dialog's request-pending state.
    virtual void set_OpeCtrlEnable(bool enb) = 0;
    virtual void set_RoomID(int32_t rmid) = 0;
    virtual void add_SgfListInfo(const QString &usid, const QList<TenroSGF_Info> &sgflist) = 0;
    virtual void add_VRGmQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) = 0;
    virtual void add_BocQPListInfo(const QList<TenroVRGmQPList_Info> &sgflist) = 0;
    virtual bool is_Visible() const = 0;
    virtual void hide_Dlg() = 0;
};
