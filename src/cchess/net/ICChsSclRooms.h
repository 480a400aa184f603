#pragma once

#include <QString>
#include <cstdint>

struct TCCSclRmState;
class TKZHanvoSmcDgm;

// Both sides of a school room: the users' chat lines (the teacher's go to his own pane).
class ICChsSclChat
{
public:
    virtual ~ICChsSclChat() = default;
    virtual void add_ChatMsgByUsid(const QString &usid, const QString &msg) = 0;
    virtual void add_ChatMsgByUsid(const QString &usid, int32_t msgid) = 0;
};

// The teacher's school room (frame type 1) as the handler's senders see it: the lesson
// recording of the actions the handler sends for the board.
class ICChsSclRoom
{
public:
    virtual ~ICChsSclRoom() = default;

    // Creation and the teacher's return: the room's users and board as the server kept them.
    virtual void ini_AllRmInfo(const TCCSclRmState &st) = 0;
    // A record the server sent for this room; loaded without a request.
    virtual void NtRc_SvSingQP(const QString &qpinfo) = 0;

    virtual void rmAct_SetMdCBDAdd() = 0;
    virtual void rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) = 0;
    virtual void rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk) = 0;
    virtual void rmAct_SetMdCBDPlay() = 0;
    virtual void rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) = 0;
};

// The listener's school look-on room (frame type 4): the teacher's board actions as the server
// relays them. Step indexes travel with the back and forward actions; the board goes by its own.
class ICChsSclLkOnRoom
{
public:
    virtual ~ICChsSclLkOnRoom() = default;

    // The listener's entry: teacher, microphone, permissions, users and the whole board.
    virtual void NtRec_IniRmInfo(const TCCSclRmState &st) = 0;
    virtual void NtRc_SvSingQP(const QString &qpinfo) = 0;

    virtual void NtRec_CLBD() = 0;
    virtual void NtRec_CBADMD() = 0;
    virtual void NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) = 0;
    virtual void NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk) = 0;
    virtual void NtRec_CBPYMD() = 0;
    virtual void NtRec_NBPYMD() = 0;
    virtual void NtRec_LDQP(const QString &qpstr) = 0;
    virtual void NtRec_GONEXT(int32_t stpidx) = 0;
    virtual void NtRec_GONEXT5(int32_t stpidx) = 0;
    virtual void NtRec_GOEND(int32_t stpidx) = 0;
    virtual void NtRec_GOPRES(int32_t stpidx) = 0;
    virtual void NtRec_GOPRES5(int32_t stpidx) = 0;
    virtual void NtRec_GOSTART(int32_t stpidx) = 0;
    virtual void NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) = 0;
    virtual void NtRec_CLMK() = 0;
    virtual void NtRec_STDBG() = 0;
    virtual void NtRec_STDED() = 0;
};

// Both school rooms (frame types 1 and 4): a diagram a user shared into the room.
class ICChsSclDgmRoom
{
public:
    virtual ~ICChsSclDgmRoom() = default;
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) = 0;
};
