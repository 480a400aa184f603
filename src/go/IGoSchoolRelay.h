#pragma once

#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TTenroUserInfo;

// A school room's whole state as the room messages 1/1020-1/1026 carry it. `form` is the
// message head; the items that form does not carry keep their defaults. Lists are complete
// and in the order received (empty lists arrive as empty lists).
struct TGoSclRmState
{
    int32_t form = 0;
    int32_t roomid = 0;
    bool issound = false;
    int32_t bdsize = 19;
    QString ownid, ownnick;
    int32_t usport = 0;
    QString micuserid;
    int32_t disnettm = 0;
    bool candgm = false, canhnd = false;
    int32_t sclsts = 0;
    QString sgfstring;
    // Step index in the loaded record; below 0: at the start.
    int32_t sdindex = -1;
    QStringList uslist, ushndlst;
    QList<TTenroStone> strecd;
    QList<Stone_Mark> mkrecd;
    QList<TTenroStone> stdystlist;
    QList<Stone_Mark> stdymklist;
};

// What the Go school message classes and the Go school rooms call in the main window's Go desk:
// the teacher's board actions to the listeners' rooms (frame type 4), a listener entering the
// teacher's room (frame type 1), and the voice. Relays take the room number first and drop the
// message when no such room is open.
class IGoSchoolRelay
{
public:
    virtual ~IGoSchoolRelay() = default;

    // ---- the teacher's board, as the listeners follow it
    virtual void dotrs_SclLkOnRmGoStone(int32_t rmid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void dotrs_SclLkOnRmGoMark(int32_t rmid, int32_t posx, int32_t posy, QChar mark) = 0;
    virtual void dotrs_SclLkOnRmClrMark(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoPres5(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoStart(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoNext5(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmGoJump(int32_t rmid, int32_t stidx) = 0;
    virtual void dotrs_SclLkOnRmRBdSz(int32_t rmid, int32_t bdsize) = 0;
    virtual void dotrs_SclLkOnRmLoadSGF(int32_t rmid, const QString &sgf) = 0;
    virtual void dotrs_SclLkOnRmBgPlay(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmEndPlay(int32_t rmid) = 0;
    virtual void dotrs_SclLkOnRmClrSGF(int32_t rmid) = 0;
    // A listener entered the teacher's room; port is the listener's UDP port.
    virtual void dotrs_CmUserToSCLRM(int32_t rmid, const QString &usid, int32_t port) = 0;

    // ---- rooms opened with their whole state
    // A listener's school look-on room (1/1020-1/1025) and the teacher's own room again (1/1026).
    // The state belongs to the caller.
    virtual void dotrs_CrtStudyLookOnRM(const TGoSclRmState &st) = 0;
    virtual void dotrs_CrtSchoolRoom(const TGoSclRmState &st) = 0;

    // ---- voice
    // The microphone holder's coded voice out over the main connection.
    virtual void doNt_Snd_SclRmSdSound(int32_t rmid, const QByteArray &sddata) = 0;
    // Voice of the room by UDP (true) or by TCP.
    virtual void doNt_Snd_CgRecSoundTp(int32_t rmid, bool isudp) = 0;
    // A room tab holds a school room, a school look-on room or a lesson-record room.
    virtual bool Is_HaveVoiceRm() = 0;
};

// The listener's school look-on room (frame type 4).
class IGoSclLkOnRoom
{
public:
    virtual ~IGoSclLkOnRoom() = default;
    virtual void net_AddStone(int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void net_AddMark(int32_t posx, int32_t posy, QChar mark) = 0;
    virtual void net_ClrMarks() = 0;
    virtual void net_GoPres() = 0;
    virtual void net_GoPres5() = 0;
    virtual void net_GoStart() = 0;
    virtual void net_GoNext() = 0;
    virtual void net_GoNext5() = 0;
    virtual void net_GoJump(int32_t stidx) = 0;
    virtual void net_ResetBDSize(int32_t bdsize) = 0;
    virtual void net_LoadSGFString(const QString &sgf) = 0;
    virtual void net_SetStudyPlay() = 0;
    virtual void net_SetStudyOnly() = 0;
    virtual void net_ClrSGF() = 0;
};

// A school room or school look-on room frame takes the state it is opened with.
class IGoSclRmIni
{
public:
    virtual ~IGoSclRmIni() = default;
    virtual void ini_SclRmState(const TGoSclRmState &st) = 0;
};

// The teacher's school room (frame type 1): the listeners it sends its datagrams to.
class IGoSclTeacherRoom
{
public:
    virtual ~IGoSclTeacherRoom() = default;
    virtual void add_userByIP(const TTenroUserInfo &usinfo, int32_t port) = 0;
};

// Where the school message classes and rooms find the main window; null drops the call.
struct TGoSchoolTargets
{
    IGoSchoolRelay *school_relay = nullptr;
};

inline TGoSchoolTargets &goSchoolTargets()
{
    static TGoSchoolTargets targets;
    return targets;
}
