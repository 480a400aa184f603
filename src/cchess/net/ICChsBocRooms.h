#pragma once

#include "CKZCCLogicDef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

struct TCCVRGmState;
struct TCCBocRmState;
class TKZHanvoSmcDgm;

// The operator's room of a relayed game (frame type 7).
class ICChsVRGmRoom
{
public:
    virtual ~ICChsVRGmRoom() = default;

    // A new room: the server's description.
    virtual void ini_VRGmInfo(const QString &rmdsc) = 0;
    // Coming back into an existing room.
    virtual void ini_VRGmInfo(const TCCVRGmState &st) = 0;
    virtual void dotrs_NRvGmInfo(bool isok) = 0;
    virtual void dts_NRvGmStart(bool isok) = 0;
    virtual void dts_NRvGmOver(bool isok) = 0;
    virtual void dts_NRvSvSaveQP(bool isok) = 0;
    virtual void dts_NRvAuthBocUser(const QString &usid, int32_t retid) = 0;
};

// The relayed game's events, shared by the commentator's and the viewers' rooms.
class ICChsBocGameView
{
public:
    virtual ~ICChsBocGameView() = default;

    virtual void ntRc_GmInfoChg(const KZCC_GAMEINFO &gi) = 0;
    virtual void ntRc_GmStart() = 0;
    virtual void ntRc_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t rdlftm, int32_t rdsct,
                             int32_t bklftm, int32_t bksct) = 0;
    virtual void ntRc_GmRegretOne() = 0;
    virtual void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) = 0;
    virtual void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &dgm) = 0;
    // A diagram a user sent into the room.
    virtual void rec_ScmDgmByUser(const TKZHanvoSmcDgm &dgm) = 0;
};

// The commentator's broadcast room (frame type 5).
class ICChsBocRoom : public ICChsBocGameView
{
public:
    // The room as made or found again: the record holds the result text only on return.
    virtual void ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi) = 0;
    virtual void add_userList(const QStringList &uslist) = 0;
};

// The viewers' broadcast look-on room (frame type 6).
class ICChsBocLkOnRoom : public ICChsBocGameView
{
public:
    virtual void ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi) = 0;
    virtual void ntRc_BC_ChgMngMode(int32_t mode, int32_t stidx) = 0;
    virtual void ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) = 0;
    // The mark's character; a null character for an empty mark.
    virtual void ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar addchr) = 0;
    virtual void ntRc_BC_ClrMark() = 0;
    virtual void ntRc_BC_Pres(int32_t stidx) = 0;
    virtual void ntRc_BC_Pres5(int32_t stidx) = 0;
    virtual void ntRc_BC_Start() = 0;
    virtual void ntRc_BC_Next(int32_t stidx) = 0;
    virtual void ntRc_BC_Next5(int32_t stidx) = 0;
    virtual void ntRc_BC_End(int32_t stidx) = 0;
    virtual void ntRc_BC_ToNum(int32_t stidx) = 0;
    virtual void ntRc_BC_extRmBocPause() = 0;
    virtual void ntRc_BC_extRmBocOver() = 0;
    virtual void ntRc_BC_UsCminCtnMng(const QString &usid) = 0;
};

// What the handler asks of the main window for these rooms. Tests give a fake.
class ICChsBocWnd
{
public:
    virtual ~ICChsBocWnd() = default;

    // A new last tab holding a new room of that number, made the active page; null when none
    // was made.
    virtual ICChsVRGmRoom *crt_CCVRGmRoomTab(int32_t rmid, const QString &caption) = 0;
    virtual ICChsBocRoom *crt_CCBocRoomTab(int32_t rmid, const QString &caption) = 0;
    virtual ICChsBocLkOnRoom *crt_CCBocLkOnRoomTab(int32_t rmid, const QString &caption) = 0;
    // The server's text of an error code, in the main window's message box.
    virtual void show_ErrorResult(int32_t errcd) = 0;
};
