#pragma once

#include "IGnrlTradeRelays.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>

class TKZQXCsmCntClrInfo;

// What the zone core asks of the window around it: requests to the server, messages, the panes,
// the hall's score button, rooms and the own record. Every operation has a harmless default.
class IQXCntZoneHost
{
public:
    virtual ~IQXCntZoneHost() = default;

    // ---- requests
    virtual void snd_ScrCntApp(int32_t chstype, int32_t level) { }
    virtual void snd_ScrCntCancel(int32_t chstype) { }
    virtual void snd_DBScrCntApp(int32_t chstype) { }
    virtual void snd_DBScrCntCancel(int32_t chstype) { }
    virtual void snd_PlgRdy(const QString &cntid) { }
    virtual void snd_CsmClrIf(const QString &cntid) { }
    virtual void snd_JSApp(const QString &rootid) { }
    virtual void snd_JSRdy(const QString &cntid) { }
    virtual void snd_JSCnlRdy(const QString &cntid) { }

    // ---- the own record
    virtual QString own_Id() const { return {}; }
    virtual bool own_IsCntMng() const { return false; }
    virtual bool own_ScoresKnown() const { return false; }
    virtual int32_t own_Score(int32_t chstype) const { return 0; }
    virtual void set_OwnScore(int32_t chstype, int32_t score) { }
    // The balances after a money operation, each stored as itself.
    virtual void set_OwnBalances(const TKZMnyBalances &hold) { }
    virtual void add_OwnDiamonds(int64_t dmd) { }
    // A picture of the main window's icon list; null when there is none.
    virtual QImage list_Icon(int32_t idx) const { return {}; }
    // The game kind the client plays (the hall's one score button is this kind's).
    virtual int32_t client_ChsType() const { return 0; }
    // The registration fee of the score's level can be paid; false after telling the user.
    virtual bool chk_ScrCntFee(int32_t chstype, int32_t score) { return true; }

    // ---- window side
    virtual bool can_OpenNewRoom() { return true; }
    virtual QString error_Text(int32_t code) const { return {}; }
    virtual void show_Msg(const QString &text) { }
    // A message box that closes itself after the seconds given.
    virtual void show_Msg(const QString &text, int32_t seconds) { show_Msg(text); }
    virtual QString own_Nick() const { return {}; }
    virtual void show_BuyMny(int32_t mnytp) { }
    virtual void write_ZonePane(const QString &html) { }
    virtual void write_HallPane(const QString &html) { }
    virtual void set_HallScrBtn(int32_t chstype, bool incnt, bool enabled, const QString &caption) { }
    // The hall's scrolling note: the registrants of a game kind's score contests.
    virtual void set_HallRgsCount(int32_t chstype, int32_t count) { }
    // A system notice for the hall's pane, the open room's chat and the club pane.
    virtual void show_SysNotice(const QString &html) { }
    // A money transfer failed: the wallet box takes the text and frees its send button.
    virtual void wallet_SendFailed(const QString &text) { }
    // A question with a count-down that refuses by itself; done as for ask_PlayAgain.
    virtual void ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                           std::function<void(int32_t)> done)
    {
        done(0);
    }
    // Club contests: the full record in the information view of its format; both club-contest
    // lists (the hall's and the zone's) on or off; the wait box that locks the hall.
    virtual void show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec) { }
    virtual void set_CsmListsEnabled(bool on) { }
    virtual void show_Wait(const QString &text) { }
    virtual void close_Wait() { }
    // The skinned query box of the contest model; 1 is yes.
    virtual int32_t ask_SysQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                                 bool autoRefuse)
    {
        return 0;
    }
    virtual void buy_Gold() { }
    // The zone's view redraws its registration buttons.
    virtual void btns_Changed() { }

    // ---- rooms
    virtual void tell_RoomGameOver(int32_t chstype, int32_t rmid, int32_t winner) { }
    // The question after a double-score game; done gets 1 for yes. It may come later (the
    // window asks outside the reply being handled), or never when the zone has gone.
    virtual void ask_PlayAgain(const QString &text, std::function<void(int32_t)> done) { done(0); }
    virtual void close_Room(int32_t rmid) { }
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
