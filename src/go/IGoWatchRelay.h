#pragma once

#include <QString>
#include <cstdint>

// What the Go look-on and review message classes call in the main window. Look-on copies of a
// game's events reach the rooms open as onlooker only; review steps reach the Go play room
// whether it is open as player or as onlooker. Every relay takes the room number first and
// drops the message when no such room is open.
class IGoWatchRelay
{
public:
    virtual ~IGoWatchRelay() = default;

    // ---- look-on copies
    // The stone first, then the clock of the colour that moved.
    virtual void net_LKONGoStone(int32_t rmid, int32_t bstime, int32_t secct, int32_t posx, int32_t posy,
                                 int32_t stcol) = 0;
    virtual void net_LKONAppRegRet(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONRespRegRet(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void net_LKONGoPass(int32_t rmid, const QString &usid, int32_t bstime, int32_t secct) = 0;
    virtual void net_LKONGMSurrend(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONAppStdOff(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONRespStdOff(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void net_LKONGMTimeFlow(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONAPPCalc(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONRespCalc(int32_t rmid, const QString &usid, bool isagree) = 0;
    virtual void net_LKONStoneMarkDead(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void net_LKONCalcOver(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONCalcResult(int32_t rmid, const QString &winner, const QString &score) = 0;
    virtual void net_LKONCancelCalc(int32_t rmid, const QString &usid) = 0;
    virtual void net_LKONStoneMarkDBAlive(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) = 0;

    // ---- review steps (the owner's may-review notice comes through the general relays)
    // Begin (true) or end (false) of the review.
    virtual void fupan_RecToDiscuss(int32_t rmid, bool isdis) = 0;
    virtual void fupan_RecDSGoPres(int32_t rmid) = 0;
    virtual void fupan_RecDSGoPres5(int32_t rmid) = 0;
    virtual void fupan_RecDSGoStart(int32_t rmid) = 0;
    virtual void fupan_RecDSGoNext(int32_t rmid) = 0;
    virtual void fupan_RecDSGoNext5(int32_t rmid) = 0;
    virtual void fupan_RecDSGoJump(int32_t rmid, int32_t stidx) = 0;
    virtual void fupan_RecDSToStudyPlay(int32_t rmid) = 0;
    virtual void fupan_RecDSToStudyOnly(int32_t rmid) = 0;
    virtual void fupan_RecDSAddStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void fupan_RecDSAddMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark) = 0;
    virtual void fupan_RecDSClrMarks(int32_t rmid) = 0;
    virtual void fupan_RecToOwnDiscuss(int32_t rmid, const QString &usid) = 0;
    virtual void fupan_RecUsOwnerRecPower(int32_t rmid) = 0;
};

// What a Go play room opened as onlooker (frame type 3) does with the copies.
class IGoLkOnRoom
{
public:
    virtual ~IGoLkOnRoom() = default;
    virtual void net_LkOnGoStone(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void game_LkOnsetTime(int32_t stcol, int32_t bstime, int32_t secct) = 0;
    virtual void net_LkOnAppRegRet(const QString &usid) = 0;
    virtual void net_LkOnRespRegRet(const QString &usid, bool isagree) = 0;
    // The colour that passed; no colour (-1) when the passer is not known and nothing was applied.
    virtual int32_t net_LkOnGoPass(const QString &usid, int32_t bstime, int32_t secct) = 0;
    virtual void net_LkOnGMSurrend(const QString &usid) = 0;
    virtual void net_LkOnAppStdOff(const QString &usid) = 0;
    virtual void net_LkOnRespStdOff(const QString &usid, bool isagree) = 0;
    virtual void net_LkOnGMTimeFlow(const QString &usid) = 0;
    virtual void net_LkOnAPPCalc(const QString &usid) = 0;
    virtual void net_LkOnRespCalc(const QString &usid, bool isagree) = 0;
    virtual void net_LkOnStoneMarkDead(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void net_LkOnCalcOver(const QString &usid) = 0;
    virtual void net_LkOnCalcResult(const QString &winner, const QString &score) = 0;
    virtual void net_LkOnCancelCalc(const QString &usid) = 0;
    virtual void net_LkOnStoneMarkDBAlive(int32_t posx, int32_t posy, int32_t stcol) = 0;
};

// The review in a Go play room (frame type 2 or 3).
class IGoReviewRoom
{
public:
    virtual ~IGoReviewRoom() = default;
    virtual void fupan_RecCanDiscuss() = 0;
    virtual void fupan_RecToDiscuss(bool isdis) = 0;
    virtual void fupan_RecDSGoPres() = 0;
    virtual void fupan_RecDSGoPres5() = 0;
    virtual void fupan_RecDSGoStart() = 0;
    virtual void fupan_RecDSGoNext() = 0;
    virtual void fupan_RecDSGoNext5() = 0;
    virtual void fupan_RecDSGoJump(int32_t stidx) = 0;
    virtual void fupan_RecDSToStudyPlay() = 0;
    virtual void fupan_RecDSToStudyOnly() = 0;
    virtual void fupan_RecDSAddStone(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void fupan_RecDSAddMark(int32_t posx, int32_t posy, QChar mark) = 0;
    virtual void fupan_RecDSClrMarks() = 0;
    virtual void fupan_RecToOwnDiscuss(const QString &usid) = 0;
    virtual void fupan_RecUsOwnerRecPower() = 0;
};

// Where the look-on and review message classes find the main window; null drops the message.
struct TGoWatchTargets
{
    IGoWatchRelay *watch_relay = nullptr;
};

inline TGoWatchTargets &goWatchTargets()
{
    static TGoWatchTargets targets;
    return targets;
}
