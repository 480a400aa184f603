#pragma once

#include "IIChsRelays.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TKZHanvoSmcDgm;
class TTenroUserInfo;

namespace IChsRm {
// Room types of the two sides of a chess school room.
inline constexpr int32_t RMTP_SCL_TEACHER = 1;
inline constexpr int32_t RMTP_SCL_PUPIL = 4;
} // namespace IChsRm

// The teacher's school room as the chess handler reaches it: the board actions a running lesson
// recording keeps, and the whole room state after the teacher comes back.
class IICSclRoom
{
public:
    virtual ~IICSclRoom() = default;
    // A new room of the teacher's: number, voice flag and the teacher's own row.
    virtual void ini_NewRoom(int32_t roomid, bool issound) = 0;
    virtual void rmAct_SetMdCBDAdd() = 0;
    virtual void rmAct_SetMdCBDPlay() = 0;
    virtual void rmAct_AddOneStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) = 0;
    virtual void rmAct_AddMark(int32_t posx, int32_t posy, const QString &admk) = 0;
    virtual void rmAct_PlayStep(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) = 0;
    virtual void ini_AllRmInfo(int32_t roomid, bool issound, bool candgm, bool canhnd, int32_t rmmode,
                               const QString &qpinfo, int32_t nowstpidx, const QStringList &uslist,
                               const QStringList &ushndlst, const TICPieceList &addstlist, const TICMarkList &admklist,
                               const TICMoveList &stplaymvlist, const TICMoveList &ststdymvlist,
                               const TICMarkList &stdymklist) = 0;
};

// The pupil's school room: follows every action of the teacher's board.
class IICSclLkOnRoom
{
public:
    virtual ~IICSclLkOnRoom() = default;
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
    virtual void NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) = 0;
    virtual void NtRec_CLMK() = 0;
    virtual void NtRec_STDBG() = 0;
    virtual void NtRec_STDED() = 0;
    virtual void NtRec_IniRmInfo(int32_t rmid, bool issound, const QString &owner_id, const QString &owner_nick,
                                 int32_t owner_level, const QString &micuserid, int32_t disnettm, bool candgm,
                                 bool canhnd, int32_t rmmode, const QString &qpinfo, int32_t nowstpidx,
                                 const QStringList &uslist, const QStringList &ushndlst, const TICPieceList &addstlist,
                                 const TICMarkList &admklist, const TICMoveList &stplaymvlist,
                                 const TICMoveList &ststdymvlist, const TICMarkList &stdymklist) = 0;
};

// Chat lines of either side: the teacher's go to the owner pane, everyone else's to the chat pane.
class IICSclChat
{
public:
    virtual ~IICSclChat() = default;
    // html: the line as the main window built it, its texts escaped; plain: the same without the
    // sender's picture and level, which the room shows for its teacher.
    virtual void add_ChatLine(const QString &userid, const QString &html, const QString &plain) = 0;
    // A diagram sent to the room: listed once, shown in the pane of its sender.
    virtual void rec_UsScmDgm(const TKZHanvoSmcDgm &dgm) = 0;
};
