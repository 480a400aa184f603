#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class TKZHanvoSmcDgm;
class TKZPDGmRuleIf;
class TKZQXNGmConsule;

// What the draughts transaction handler calls in the draughts rooms. A room frame found through
// the room registry (an IRoomFrame) also implements the interface of its kind; the handler
// reaches it by a cross cast, so this library never includes the rooms themselves.

namespace PDRm {
// Game kind of every draughts room.
inline constexpr int32_t PD_CHSTYPE = 3;
// Room types the frames report.
inline constexpr int32_t RMTP_PLAY = 2;
inline constexpr int32_t RMTP_LOOKON = 3;
inline constexpr int32_t RMTP_QPPC = 10;
inline constexpr int32_t RMTP_CNTGM = 20;
// The one draughts record room has this number.
inline constexpr int32_t QPPC_RMID = -402;
// Tab image of the draughts rooms.
inline constexpr int32_t RMTAB_IMGIDX = 11;
} // namespace PDRm

// The draughts play room (TFmPDQXNmGmPlayRm), as player (type 2) or as onlooker (type 3).
class IPDPlayRoom
{
public:
    virtual ~IPDPlayRoom() = default;

    // ---- state the handler reads
    // Grows with every arrangement and game of the room: an answer to a question asked for an
    // earlier game is dropped.
    virtual int32_t get_GmSerial() const = 0;
    // The own user is a player and the game runs (manager mode 10 or 12).
    virtual bool is_SelfPlayGming() const = 0;
    // User id of the first player of the last game (GmUserObj_Fst), empty when there was none.
    virtual QString get_GmFstUserId() const = 0;

    // ---- entries, right after the handler made the tab
    // A game just agreed in the hall.
    virtual void ini_RmInfo(int32_t rmid, int32_t gmtype, const QString &rmownusid, const QString &rmchgusid) = 0;
    // The own user returns to his running game; wtlftm/bklftm white's and black's seconds,
    // ownerisfst: the owner plays white (moves first).
    virtual void ini_RmInfo_DsNtBack(int32_t rmid, int32_t wtlftm, int32_t bklftm, const QString &ownusid,
                                     const QString &chgusid, bool ownerisfst, int32_t sfregct, int32_t sfstoffct,
                                     const TKZPDGmRuleIf &gmruif, const QStringList &strec,
                                     const QStringList &rmuslist) = 0;
    // The own user enters as a watcher; rmstus -1 waiting, 3 running, 4 over.
    virtual void ini_RmInfo_InGmOrNt(int32_t rmid, int32_t rmstus, const QString &ownusid, const QString &chgusid,
                                     const QString &adusid, const QString &fstusnk, int32_t fstuslev,
                                     const QString &sctusnk, int32_t sctuslev, bool ownisfst, int32_t fstuslftm,
                                     int32_t sctuslftm, int32_t stdyidx, const QString &ovrst,
                                     const TKZPDGmRuleIf &gmruif, const QStringList &rmuslist,
                                     const QStringList &gmstrec, const QStringList &studyrec) = 0;

    // ---- arranging a game
    // A received proposal, colours already turned to the local side (fstshow false).
    virtual void dtsDlg_Consult(const TKZPDGmRuleIf &gmruif, bool fstshow) = 0;
    virtual void doNt_Rec_CsultRst(int32_t ctrst) = 0;
    virtual void doGm_Start(const QString &fstusid, const QString &sctusid, const TKZQXNGmConsule &ngmcsobj) = 0;

    // ---- a running game (other users' actions only, except the draw answer)
    virtual void doGm_GoStn_Other(const QString &pdnstr, int32_t lftm) = 0;
    // The server's echo of the own move: it reached the server.
    virtual void doGm_GoStn_OwnEcho() = 0;
    virtual void doGm_RegSt_RecAp(const QString &usid) = 0;
    virtual void doGm_RegSt_RecRst(const QString &usid, bool isagree) = 0;
    virtual void doGm_GmToEq_RecAp(const QString &usid) = 0;
    virtual void doGm_GmToEq_RecRst(const QString &usid, bool isagree) = 0;
    virtual void doGm_Over(const QString &requsid, const QString &ovrst) = 0;

    // ---- rematch refused: by one player, or the two answers of owner and challenger
    virtual void doNt_Rec_ReGmNo(const QString &usid) = 0;
    virtual void doNt_Rec_ReGmNo(bool ownagree, bool chgagree) = 0;

    // ---- disconnection and coming back
    virtual void dts_SOneDisConnect(const QString &usid, const QString &usnick) = 0;
    virtual void dts_GmUsComBack(const QString &usid, bool fstisdcnet, bool sctisdcnet, int32_t fstlftm,
                                 int32_t sctlftm, int32_t fstdsct, int32_t sctdsct, int32_t actvus) = 0;

    // ---- diagrams sent in the room
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
};

// The values a contest game room is entered with once its game runs or is over (42000).
struct TPDCntGmPlayInfo
{
    int32_t rmid = 0;
    QString cntid, gmid;
    QString us1id, us1nick;
    int32_t us1lev = 0, us1score = 0;
    QString us2id, us2nick;
    int32_t us2lev = 0, us2score = 0;
    bool us1isfst = false, us1isdsnet = false, us2isdsnet = false;
    int32_t us1lftm = 0, us2lftm = 0, us1dsct = 0, us2dsct = 0, us1apstct = 0, us2apstct = 0;
    int32_t actvus = 0, gmstus = 0, gmwiner = 0;
    QString winscr;
    bool isaddgm = false;
    int32_t stmall = 0, stmstp = 0, stmsnd = 0, stmcut = 0;
    QStringList strec, uslist;
};

// The draughts contest game room (TFmPDQXCntGmRm, type 20), in a tab or a full-screen window.
class IPDCntGmRoom
{
public:
    virtual ~IPDCntGmRoom() = default;

    // The own user is a player and the game runs.
    virtual bool is_SelfPlayGming() const = 0;

    // ---- entries
    virtual void dts_RecIniGmPlayRm(const TPDCntGmPlayInfo &info) = 0;
    virtual void dts_RecIniGmNotRm(int32_t rmid, const QString &ctseqid, const QString &gmseqid, const QString &fusid,
                                   const QString &fusnick, int32_t fuslev, int32_t fusscr, const QString &susid,
                                   const QString &susnick, int32_t suslev, int32_t susscr, int32_t gmdwct,
                                   bool isgmatch, bool isneedag, const QStringList &rmuslist) = 0;

    // ---- a running game
    virtual void doGm_GoStn_Other(const QString &pdnstr, int32_t lftm) = 0;
    // The server's echo of the own move: it reached the server.
    virtual void doGm_GoStn_OwnEcho() = 0;
    virtual void doGm_GmToEq_RecAp(const QString &usid) = 0;
    virtual void doGm_GmToEq_RecRst(const QString &usid, bool isagree) = 0;
    virtual void doGm_Over(int32_t winner, const QString &winscr) = 0;
    virtual void dts_GmUsComBack(const QString &usid, bool us1isdcnet, bool us2isdcnet, int32_t us1lftm,
                                 int32_t us2lftm, int32_t us1dsct, int32_t us2dsct, int32_t actvus) = 0;
    virtual void dts_SOneDisConnect(const QString &usid, const QString &usnick) = 0;

    // ---- chat and diagrams: the raw values, the room builds its own lines
    virtual void dts_RecChatMsg(const QString &userid, const QString &msg) = 0;
    virtual void dts_RecChatMsg(const QString &userid, int32_t msgid) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgminfo) = 0;
};

// The draughts record room (TFMPDQPPc, number -402, type 10).
class IPDQPPcRoom
{
public:
    virtual ~IPDQPPcRoom() = default;
    // Loads a record received from a server list.
    virtual void load_SrvQPStr(const QString &qpstr) = 0;
};
