#pragma once

#include "IGnrlTradeRelays.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

class TKZQXCsmCntClrInfo;

// What the zone core asks of the window around it: requests to the server, messages, the panes,
// the hall's score button, rooms and the own record. The main window's zone host answers it.
class IQXCntZoneHost
{
public:
    virtual ~IQXCntZoneHost() = default;

    // ---- requests
    virtual void snd_ScrCntApp(int32_t chstype, int32_t level) = 0;
    virtual void snd_ScrCntCancel(int32_t chstype) = 0;
    virtual void snd_DBScrCntApp(int32_t chstype) = 0;
    virtual void snd_DBScrCntCancel(int32_t chstype) = 0;
    virtual void snd_PlgRdy(const QString &cntid) = 0;
    virtual void snd_CsmClrIf(const QString &cntid) = 0;
    virtual void snd_JSApp(const QString &rootid) = 0;
    virtual void snd_JSRdy(const QString &cntid) = 0;
    virtual void snd_JSCnlRdy(const QString &cntid) = 0;

    // ---- the own record
    virtual QString own_Id() const = 0;
    virtual bool own_IsCntMng() const = 0;
    virtual bool own_ScoresKnown() const = 0;
    virtual int32_t own_Score(int32_t chstype) const = 0;
    virtual void set_OwnScore(int32_t chstype, int32_t score) = 0;
    virtual void set_OwnScoresKnown() = 0;
    // The club member record of a user takes his three contest scores (Go, Chinese chess, chess).
    virtual void set_MemberScores(const QString &usid, int32_t go, int32_t cc, int32_t ic) = 0;
    // The balances after a money operation (empty texts leave theirs); the wallet box and the
    // club money dialog follow them.
    virtual void set_OwnBalances(const TKZMnyBalances &hold) = 0;
    virtual void add_OwnDiamonds(int64_t dmd) = 0;
    // A picture of the main window's icon list; null when there is none.
    virtual QImage list_Icon(int32_t idx) const = 0;
    // The game kind the client plays (the hall's one score button is this kind's).
    virtual int32_t client_ChsType() const = 0;
    // The registration fee of the score's level can be paid; false after telling the user.
    virtual bool chk_ScrCntFee(int32_t chstype, int32_t score) = 0;

    // ---- window side
    virtual bool can_OpenNewRoom() = 0;
    virtual QString error_Text(int32_t code) const = 0;
    virtual void show_Msg(const QString &text) = 0;
    // A message box that closes itself after the seconds given.
    virtual void show_Msg(const QString &text, int32_t seconds) = 0;
    virtual QString own_Nick() const = 0;
    // The offer to buy money that names no money kind.
    virtual void show_BuyMny() = 0;
    virtual void write_ZonePane(const QString &html) = 0;
    virtual void write_HallPane(const QString &html) = 0;
    virtual void set_HallScrBtn(int32_t chstype, bool incnt, bool enabled, const QString &caption) = 0;
    // The hall's scrolling note: the registrants of a game kind's score contests.
    virtual void set_HallRgsCount(int32_t chstype, int32_t count) = 0;
    // A system notice for the hall's pane, the open room's chat and the club pane.
    virtual void show_SysNotice(const QString &html) = 0;
    // A money transfer failed: the wallet box takes the text and frees its send button.
    virtual void wallet_SendFailed(const QString &text) = 0;
    // The own transfer went through: the wallet box logs the note and frees its send button.
    virtual void wallet_SendOk(const QString &text) = 0;
    // A question with a count-down that refuses by itself; done as for ask_PlayAgain.
    virtual void ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                           std::function<void(int32_t)> done) = 0;
    // Club contests: the full record in the information view of its format; both club-contest
    // lists (the hall's and the zone's) on or off; the wait box that locks the hall.
    virtual void show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec) = 0;
    virtual void set_CsmListsEnabled(bool on) = 0;
    virtual void show_Wait(const QString &text) = 0;
    virtual void close_Wait() = 0;
    // The skinned query box of the contest model; 1 is yes.
    virtual int32_t ask_SysQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                                 bool autoRefuse) = 0;
    virtual void buy_Gold() = 0;
    // The zone's view redraws its registration buttons.
    virtual void btns_Changed() = 0;

    // ---- rooms
    virtual void tell_RoomGameOver(int32_t chstype, int32_t rmid, int32_t winner) = 0;
    // The question after a double-score game; done gets 1 for yes. It may come later (the
    // window asks outside the reply being handled), or never when the zone has gone.
    virtual void ask_PlayAgain(const QString &text, std::function<void(int32_t)> done) = 0;
    virtual void close_Room(int32_t rmid) = 0;
    // Asks to enter that room as the hall's room list does.
    virtual void dotrs_AppComInRoom(int32_t rmid) = 0;
};

// The zone's one-shot timers, by number; the core's on_Timer runs when one fires.
class IQXCntZoneTimers
{
public:
    virtual ~IQXCntZoneTimers() = default;
    virtual void start(int32_t id, int32_t ms) = 0;
    virtual void stop(int32_t id) = 0;
    virtual bool isActive(int32_t id) const = 0;
};
