#pragma once

#include "CKZICLogicDef.h"
#include "CKZIChsGameRuleInfo.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

class TKZHanvoSmcDgm;
class TTenroUserInfo;

// What the chess transaction handler calls in the chess rooms. A room frame found through the
// room registry (an IRoomFrame) also implements the interface of its kind; the handler reaches
// it by a cross cast, so this library never includes the rooms themselves.

namespace IChsRm {
// Game kind of every chess room.
inline constexpr int32_t IC_CHSTYPE = 2;
// Room types the frames report.
inline constexpr int32_t RMTP_PLAY = 2;
inline constexpr int32_t RMTP_LOOKON = 3;
inline constexpr int32_t RMTP_CNTGM = 20;
} // namespace IChsRm

// The chess play room, as player (type 2) or as onlooker (type 3).
class IICPlayRoom
{
public:
    virtual ~IICPlayRoom() = default;

    // ---- state the handler reads
    virtual bool Is_InGaming() const = 0;
    virtual bool is_InPlyGming() const = 0;
    // Grows with every arrangement and game of the room: a question answered after the room
    // moved on to another game is dropped.
    virtual int32_t get_GmSerial() const = 0;
    // Player slots, null when empty. The room keeps its own copies.
    virtual const TTenroUserInfo *get_USER_ROOM() const = 0;
    virtual const TTenroUserInfo *get_USER_CHALLENGER() const = 0;
    virtual void set_USER_CHALLENGER(const TTenroUserInfo *usinfo) = 0;
    virtual void set_RMUserOwner(const TTenroUserInfo *usinfo) = 0;
    // The room's rule (GM_RuleInfo), null when none was set.
    virtual TKZIChsGameRuleInfo *get_GmRule() = 0;

    // ---- arranging and starting a game
    virtual void add_Mainuser(const TTenroUserInfo *owner, const TTenroUserInfo *other) = 0;
    virtual void set_ModeConsult() = 0;
    virtual void set_ModeWait() = 0;
    virtual void set_RMType_GMPlay() = 0;
    virtual void doGm_HeartBeat(bool ison) = 0;
    virtual bool can_GmStart() const = 0;
    virtual void set_GmRule(const TKZIChsGameRuleInfo &rule) = 0;
    virtual void set_GmStart() = 0;
    // The arrangement was called off, by the local user (true) or the other side.
    virtual void set_GmConsultFalse(bool byself) = 0;
    virtual void add_GameInfo(const QString &text) = 0;

    // ---- moves and exchanges of a running game
    virtual void doself_GoStone(QPoint srcpst, QPoint dstpst, int32_t pwchg, int32_t rst) = 0;
    virtual void doother_GoStone(const QString &usid, QPoint srcpst, QPoint dstpst, int32_t lftime, int32_t pwchg) = 0;
    // The overloads with a user id are the onlookers' copies.
    virtual void do_RecRegApp() = 0;
    virtual void do_RecRegApp(const QString &usid) = 0;
    virtual void do_RecRegRsp(bool isagree) = 0;
    virtual void do_RecRegRsp(bool isagree, const QString &usid) = 0;
    virtual void do_RecStdOffApp() = 0;
    virtual void do_RecStdOffApp(const QString &usid) = 0;
    virtual void do_RecStdOffRsp(bool isagree) = 0;
    virtual void do_RecStdOffRsp(bool isagree, const QString &usid) = 0;
    virtual void do_RecGmOverRst(const QString &usid, const QString &ovrst) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;

    // ---- disconnection and coming back
    virtual void dotrs_SOneDisConnect(const QString &usid, const QString &usnick) = 0;
    virtual void dotm_gmtmoverflow(const QString &usid, const QString &usnick) = 0;
    virtual void dotm_gmfail() = 0;
    virtual void dotm_ReCCmBackToGmSelf(int32_t wtlftm, int32_t bklftm, const QString &ownerid, const QString &rivalid,
                                        bool ownisbk, int32_t regrmct, int32_t stdcut,
                                        const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                        const QStringList &uslist) = 0;
    virtual void dotm_ReCCmBackToGmOther(const QString &usid, bool usisown, bool owniswhite, int32_t wtlftm,
                                         int32_t bklftm) = 0;

    // ---- onlookers' entry in every room state
    virtual void add_userList(const QStringList &uslist) = 0;
    virtual void ini_RmInfo_BegLkOn(const QString &wtusid, const QString &bkusid,
                                    const TKZIChsGameRuleInfo &gmrule) = 0;
    virtual void ini_RmInfo_SAT(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                const QStringList &uslist, const QString &rmowner, const QString &rmrival,
                                const QString &wtnick, const QString &bknick, int32_t wtlev, int32_t bklev,
                                bool owisWhite, int32_t owlftm, int32_t rvlftm) = 0;
    virtual void ini_RmInfo_OVR(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid) = 0;
    virtual void ini_RmInfo_FPSingle(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                     const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                     int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                     const QString &dschgusid, int32_t stdx) = 0;
    virtual void ini_RmInfo_FUStudy(const TKZIChsGameRuleInfo &gmrule, const QList<KZIC_MOVPOS> &strec,
                                    const QStringList &uslist, const QString &wtnick, const QString &bknick,
                                    int32_t wtlevel, int32_t bklevel, const QString &ovrst, const QString &usownerid,
                                    const QString &dschgusid, int32_t stdx, const QList<KZIC_MOVPOS> &stdyrec,
                                    const QList<KZIC_MARK> &mkrec) = 0;

    // ---- post-game review relayed from the holder of the review power. Relayed actions are
    // repeated, never sent again; a step carries the holder's index (-1 in free study).
    virtual void fp_RecCanDs() = 0;
    virtual void fp_RecBegin() = 0;
    virtual void fp_RecStep(int32_t action, int32_t stdx) = 0;
    virtual void fp_RecBgStudy() = 0;
    virtual void fp_RecEdStudy() = 0;
    virtual void fp_RecSelChgUser(const QString &usid) = 0;
    virtual void fp_RecOwnDsPower() = 0;
    virtual void fp_RecMoveStone(QPoint srcpt, QPoint dstpt, int32_t pwchg) = 0;
    virtual void fp_RecAddMark(QPoint srcpt, const QString &admk) = 0;
    virtual void fp_RecClrMark() = 0;
    virtual void fp_RecEnd() = 0;
};

// The review steps a relay carries (fp_RecStep's action).
enum TICReviewStep : int32_t {
    ICFP_BKONE = 0,
    ICFP_BK5 = 1,
    ICFP_BKST = 2,
    ICFP_FDONE = 3,
    ICFP_FD5 = 4,
    ICFP_FDED = 5,
};

// Entering a contest game that runs or ended (32000): the players as the server numbers them
// (user 1 and 2), which of them plays white, their state and the game's.
struct TICCntGmPlayInfo
{
    int32_t rmid = 0;
    QString cntid, gmid;
    QString us1id, us1nick;
    int32_t us1lev = 0, us1score = 0;
    QString us2id, us2nick;
    int32_t us2lev = 0, us2score = 0;
    bool us1isfst = true;
    bool us1isdsnet = false, us2isdsnet = false;
    int32_t us1lftm = 0, us2lftm = 0;
    int32_t us1dsct = 0, us2dsct = 0;
    int32_t us1apstct = 0, us2apstct = 0;
    int32_t actvus = 0;
    int32_t gmstus = 0; // 3 playing, else over
    int32_t gmwiner = -1;
    QString winscr;
    bool isaddgm = false;
    int32_t stmall = 0, stmstp = 0, stmsnd = 0, stmcut = 0;
    QList<KZIC_MOVPOS> strec;
    QStringList uslist;
};

// The chess contest game room (type 20), as the chess handler feeds it.
class IICCntGmRoom
{
public:
    virtual ~IICCntGmRoom() = default;

    virtual void dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid, const QString &fusid,
                                   const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                                   const QString &susnick, int32_t suslev, int32_t susscr, int32_t gmdwct,
                                   bool isgmatch, bool isneedag, const QStringList &rmuslist) = 0;
    // False when the entry does not hold together (its moves do not replay): the room is left
    // as it was.
    virtual bool dts_RecIniGmPlayRm(const TICCntGmPlayInfo &info) = 0;
    virtual void dts_RecGoStone(const QString &usid, int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty,
                                int32_t pwchg, int32_t lftime) = 0;
    virtual void dts_RecStdOff(const QString &usid) = 0;
    virtual void dts_RecRspStdOff(const QString &usid, bool isagree) = 0;
    virtual void dts_GameOver(int32_t winner, const QString &winscr) = 0;
    virtual void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                 int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) = 0;
    virtual void dts_SOneDisConnect(const QString &usid, const QString &usnick) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
    // A user's chat line, built by the main window.
    virtual void dts_RecChatMsg(const QString &userid, const QString &line) = 0;
    virtual void do_SelfSurnd() = 0;
    virtual void set_BdSmBtnPos(bool toshow) = 0;
    // The local user plays in the game that runs.
    virtual bool is_SelfPlayGming() const = 0;
};

namespace IChsRm {
// Room types of the virtual game and its broadcasts.
inline constexpr int32_t RMTP_BOC = 5;
inline constexpr int32_t RMTP_BOCLKON = 6;
inline constexpr int32_t RMTP_VRGM = 7;
// Where a relayed game stands.
inline constexpr int32_t BOCGM_NOTSTART = 1;
inline constexpr int32_t BOCGM_PLAYING = 2;
inline constexpr int32_t BOCGM_OVER = 3;
} // namespace IChsRm

// The operator's room of a virtual game (type 7).
class IICVRGmRoom
{
public:
    virtual ~IICVRGmRoom() = default;
    // A new room the server accepted.
    virtual void ini_VRGmInfo(const QString &rmdsc) = 0;
    // The operator came back into a kept room, with its whole state.
    virtual void ini_VRGmInfo(const QString &wtname, const QString &wtfcid, const QString &wtlevel,
                              const QString &bkname, const QString &bkfcid, const QString &bklevel,
                              const QString &gmname, int32_t lmtm, int32_t lmstptm, int32_t lmsec, int32_t secct,
                              const QString &gmotherinfo, int32_t gmstmod, bool qpsvd, const QString &gmresult,
                              const QString &aubocusid, int32_t wttm, int32_t wtsct, int32_t bktm, int32_t bksct,
                              const QList<KZIC_MOVPOS> &strec) = 0;
    virtual void dotrs_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString &bcusid, int32_t retid) = 0;
};

// The relayed game as both broadcast rooms receive it.
class IICBocGameRoom
{
public:
    virtual ~IICBocGameRoom() = default;
    virtual void ntRc_GmInfoChg(const KZIC_GAMEINFO &gminfo) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg, int32_t wtlftm,
                             int32_t wtsct, int32_t bklftm, int32_t bksct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) = 0;
    // A diagram a user sent to the room.
    virtual void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo) = 0;
};

// The commentator's broadcast room (type 5).
class IICBocRoom : public IICBocGameRoom
{
public:
    virtual void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                                const QList<KZIC_MOVPOS> &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm,
                                int32_t bksct, const QList<TKZHanvoSmcDgm> &bcsdgmlist) = 0;
    virtual void add_userList(const QStringList &uslist) = 0;
};

// What the onlookers' room learns of the commentator when it opens.
struct TICBocMngInfo
{
    QString bcmngid, bcmngnick;
    int32_t bcmnglevel = 0;
    int32_t bcmngmod = 0;
    int32_t bcmngstidx = 0;
    QList<KZIC_MOVPOS> bcstlist;
    QList<KZIC_MARK> mkrecd;
};

// The onlookers' broadcast room (type 6): the relayed game and the commentator's board.
class IICBocLkOnRoom : public IICBocGameRoom
{
public:
    virtual void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                                const QList<KZIC_MOVPOS> &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm,
                                int32_t bksct, const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                                const TICBocMngInfo &mnginfo) = 0;
    virtual void ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx) = 0;
    virtual void ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) = 0;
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
