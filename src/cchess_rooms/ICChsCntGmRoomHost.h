#pragma once
#include <QString>
#include <cstdint>

// What the Chinese-chess contest room asks of the main window beyond the play room's services:
// its full-screen window, the boxes over it, the general contest requests and the contest
// zone. The main window implements it; tests give a fake.
class ICChsCntGmRoomHost
{
public:
    virtual ~ICChsCntGmRoomHost() = default;

    // ---- the full-screen window of a room, when it has one
    virtual bool has_CntFullScrDlg(int32_t rmid) = 0;
    // Over the whole monitor and on top (start of a game), or back to the work area (its end).
    virtual void set_CntFullScrDlg(int32_t rmid, bool fullscr) = 0;
    // The main window's own full-screen state (left when a player leaves).
    virtual bool is_MainFullScreen() const = 0;

    // ---- boxes: over the room's full-screen window when it has one; modal
    // A question; true for OK.
    virtual bool ask_CntQuery(int32_t rmid, const QString &caption, const QString &text) = 0;
    // The guess of who moves first: 0 first, 1 second.
    virtual int32_t ask_CntGuessFst(int32_t rmid, bool isptqst) = 0;
    // The rule notice with its do-not-remind mark (the setting follows the mark).
    virtual void show_CntRuleNote(int32_t rmid, const QString &text) = 0;

    // ---- general requests and the hall
    virtual void dSnd_QXGm_GmGusFst(int32_t rmid, bool theans, bool isptqst) = 0;
    // A contest manager's judgement of the game: 1 red wins, 2 red loses, 3 draw.
    virtual void dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement) = 0;
    // The hall's ready state for Chinese chess cancelled and sent.
    virtual void cancel_HallReadyCC() = 0;

    // ---- the contest zone
    // The display text of a contest game (built from the id when the zone does not hold it).
    virtual QString get_CntGmShowStr(const QString &gmid) = 0;
    // The zone's draw note of the game for the added-game flag; empty when none.
    virtual QString get_GmStdOffNote(const QString &gmid, bool isaddgm) = 0;
    // A player's game is over: the zone takes the next step; its text for the memo, or empty.
    virtual QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isdraw) = 0;
    virtual void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
};
