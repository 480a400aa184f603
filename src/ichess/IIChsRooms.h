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
