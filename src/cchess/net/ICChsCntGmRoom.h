#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

struct TCCCntGmRmState;
class IRoomFrame;
class TKZHanvoSmcDgm;

// What the Chinese-chess handler calls on a contest game room (frame type 20). The room frame
// implements it; the handler finds it through the main window's room lookup, which looks at the
// full-screen windows before the tabs.
class ICChsCntGmRoom
{
public:
    virtual ~ICChsCntGmRoom() = default;

    // The pairing announced before its game; the agreement flag is not the room's business.
    virtual void dts_RecIniGmNotRm(int32_t rmid, const QString &cntid, const QString &gmid, const QString &us1id,
                                   const QString &us1nick, int32_t us1lev, int32_t us1score, const QString &us2id,
                                   const QString &us2nick, int32_t us2lev, int32_t us2score, int32_t dwsdct,
                                   bool isaddgm, bool isneedag, const QStringList &uslist) = 0;
    // A running or finished game entered with its whole state.
    virtual void dts_RecIniGmPlayRm(const TCCCntGmRmState &st) = 0;
    virtual void set_BdSmBtnPos(bool show) = 0;
    virtual void dts_RecGoStone(const QString &usid, int32_t fx, int32_t fy, int32_t tx, int32_t ty,
                                int32_t lefttime) = 0;
    virtual void dts_RecStdOff(const QString &usid) = 0;
    virtual void dts_RecRspStdOff(const QString &usid, bool isagree) = 0;
    virtual void dts_GameOver(int32_t winner, const QString &rstcode) = 0;
    virtual void dts_GmUsComBack(const QString &usid, bool us1dsnet, bool us2dsnet, int32_t us1lftm, int32_t us2lftm,
                                 int32_t us1dsct, int32_t us2dsct, int32_t actvus) = 0;
    virtual void dts_SOneDisConnect(const QString &usid, const QString &nick) = 0;
    // A chat line (HTML built by the main window) from that user.
    virtual void dts_RecChatMsg(const QString &usid, const QString &html) = 0;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) = 0;
    // The local user plays in the running game.
    virtual bool is_SelfPlayGming() const = 0;
    virtual void do_SelfSurnd() = 0;
};

// What the zone knows of a contest game for the full-screen decision.
struct TCCCntGmLook
{
    bool hasgame = false; // the zone holds the game
    bool gmfull = false;  // the game's own full-screen setting
    bool hascnt = false;  // the zone holds its contest
    bool iscsm = false;   // a club-organised contest
    bool cntfull = false; // the contest's full-screen setting
};

// What the handler asks of the main window for contest rooms. Tests give a fake.
class ICChsCntGmWnd
{
public:
    virtual ~ICChsCntGmWnd() = default;

    virtual void look_CntGame(const QString &gmid, TCCCntGmLook &out) = 0;
    // A new full-screen window holding a new room, registered by room number and hidden; null
    // when none can be made.
    virtual ICChsCntGmRoom *crt_CntGmFullScr(int32_t rmid, const QString &gmid) = 0;
    // The window's titles set, and shown.
    virtual void show_CntGmFullScr(int32_t rmid) = 0;
    // A new last tab with a new room; null when none can be made.
    virtual ICChsCntGmRoom *crt_CntGmTab(int32_t rmid, const QString &caption) = 0;
    // That tab made the active page (-1: the page stays) and the page change run.
    virtual void show_CntGmPage(int tbindex) = 0;
    // The frames inside full-screen windows.
    virtual QList<IRoomFrame *> get_FullScrRoomFrames() = 0;
    // The double-score question, asked from the event loop; true for agreement.
    virtual void ask_DbScrGm(const QString &title, const QString &text, const QString &yes, const QString &no,
                             std::function<void(bool)> done) = 0;
    // The zone hears that the own double-score game is over.
    virtual void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // The room closed (exit request sent) once the current call has returned.
    virtual void post_CloseRoom(int32_t rmid) = 0;
};
