#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class TKZQXGameInfo;

// What the draughts contest room asks of the main window beyond what a play room asks
// (IPDPlayRoomHost): the contest zone's records and end-of-game message, the moderator's
// judgement, the hall's ready state, the full-screen window of the room and its boxes. The main
// window implements it; tests give a fake.
class IPDCntGmRoomHost
{
public:
    virtual ~IPDCntGmRoomHost() = default;

    // The contest zone's record of that game, or null when the zone does not hold it.
    virtual const TKZQXGameInfo *get_CntGameInfo(const QString &gmid) = 0;
    // The zone's end-of-game text for a player (empty when there is none).
    virtual QString doMsg_CntGmOver(const QString &cntid, const QString &gmid, bool iswin, bool isstdoff) = 0;
    // A moderator's judgement of the running game: 1 first mover wins, 2 first mover loses, 3 draw.
    virtual void dts_QXCTGM_JdgResult(int32_t rmid, int32_t jdgcode) = 0;
    // The hall's ready state for draughts is cancelled (and the cancellation sent).
    virtual void dts_NmGmRdyOrCnl_PD() = 0;
    // The room's full-screen window, if it has one, goes to full screen or back to normal size.
    virtual void set_CntFullScreen(int32_t rmid, bool full) = 0;
    // The room sits in a full-screen window.
    virtual bool is_InFullScrDlg(int32_t rmid) = 0;
    // A yes/no box over the room's window, asked from the event loop: true for OK. Answers once.
    virtual void ask_CntQuery(int32_t rmid, const QString &title, const QString &text,
                              std::function<void(bool)> done) = 0;
    // The guess-first dialog over the room's window for chess type 3: its choice, once.
    virtual void ask_GuessFst(int32_t rmid, bool isfst, std::function<void(int32_t)> done) = 0;
    // A chat line of that user as the main window builds it for draughts rooms (HTML, user text
    // escaped there).
    virtual QString get_ShowChatMsg_New(const QString &userid, const QString &msg) = 0;
    virtual QString get_ShowChatMsg_New(const QString &userid, int32_t msgid) = 0;
    // The main window shows this room's tab now.
    virtual bool is_ActiveRoom(int32_t rmid) = 0;
};
