#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the chess contest room asks of the main window beyond the play room's services: the
// contest zone's look-ups, the room's full-screen window, and the boxes shown over it. Answers
// to boxes come back once, from the event loop. The main window implements it; tests give a fake.
class IICCntGmRoomHost
{
public:
    virtual ~IICCntGmRoomHost() = default;

    // ---- the contest zone
    // The zone's display text of the game; empty when the zone does not hold it.
    virtual QString get_CntGmInfo(const QString &gmid) = 0;
    // The zone's draw note of the game (an added game's own); empty when it does not hold it.
    virtual QString get_CntGmStdOffNote(const QString &gmid, bool isaddgm) = 0;
    // Tells the zone a game of the local player ended; its note for the memo (may be empty).
    virtual QString doMsg_CntGmOver(int32_t chstype, const QString &cntid, const QString &gmid, bool iswin,
                                    bool isstdoff) = 0;
    // The own double-score game ended without a result.
    virtual void rec_SelfDBScrCntOver(const QString &cntid, const QString &gmid) = 0;
    // The local user / that user holds the contest-manager right.
    virtual bool is_SelfCntMng() = 0;
    virtual bool is_UserCntMng(const QString &usid) = 0;
    // Sends the contest manager's judgement of the room's game (1, 2 or 3).
    virtual void dts_QXCTGM_JdgResult(int32_t rmid, int32_t judgement) = 0;
    // The hall's ready-to-play state for chess is cancelled and the cancellation sent.
    virtual void cancel_GmReady_IC() = 0;

    // ---- the room's full-screen window, when it has one (else the main window's boxes)
    // A yes/no box over the room's window (title, text); true for yes.
    virtual void ask_CntBox(int32_t rmid, const QString &title, const QString &text,
                            std::function<void(bool)> done) = 0;
    // A rule note in a box of 30 seconds with its do-not-remind mark (which turns the setting
    // off), shown from the event loop.
    virtual void show_CntRuleNote(int32_t rmid, const QString &text) = 0;
    // The guess-first dialog for chess; the chosen index (-1 when none).
    virtual void ask_CntGuess(int32_t rmid, bool isfst, std::function<void(int32_t)> done) = 0;
    // The window over the whole monitor (start of a game) or its work area (game over).
    virtual void restore_CntFullScr(int32_t rmid, bool full) = 0;
    virtual bool has_CntFullScr(int32_t rmid) = 0;
};
