#pragma once

#include <QString>
#include <cstdint>

class TTENROGameRuleInfo;

// The main window's receivers of the Go game messages: application, arrangement, start,
// moves, offers, endings, counting and rematch. Records passed in belong to the caller.
class IGoGameRelay
{
public:
    virtual ~IGoGameRelay() = default;

    // ---- application and arrangement
    virtual void dotrs_RecGMApply(const QString &userid) = 0;
    virtual void dotrs_RecGMResponse(int32_t resint, const QString &useid, bool candbscr) = 0;
    virtual void dts_RecUsCNotRspGmAppByRmOvFw(const QString &useid) = 0;
    virtual void dts_RecRmOvFwByGmApp(const QString &useid, int32_t chesstype) = 0;
    virtual void dotrs_ShowGmReqDlg(int32_t roomid, const TTENROGameRuleInfo &ruleinfo) = 0;
    virtual void dotrs_GMPlayOK(int32_t roomid) = 0;
    virtual void dotrs_GMPlayCancel(int32_t roomid) = 0;
    virtual void dotrs_GMBegin(int32_t roomid, const QString &black_userid, bool isnet) = 0;
    virtual void dotrs_CrtGameRoom(int32_t roomid, int32_t gametype, const QString &user_room,
                                   const QString &user_challenger) = 0;
    // Reward of a normal game: room, result, copper, diamonds.
    virtual void dRec_NmGmRwdInfo(int32_t rmid, int32_t gmrst, int32_t copct, int32_t dmdct) = 0;

    // ---- play
    virtual void dotrs_PlayGoStone(const QString &usid, int32_t roomid, int32_t posx, int32_t posy, int32_t stcol,
                                   int32_t bstime, int32_t secct) = 0;
    virtual void dotrs_PlayPassOne(const QString &usid, int32_t roomid, int32_t bstime, int32_t secct) = 0;
    virtual void dotrs_GMRegRequest(int32_t roomid) = 0;
    virtual void dotrs_GMRegResponse(int32_t roomid, bool isagree) = 0;
    virtual void dotrs_GMStdOffRequest(int32_t roomid) = 0;
    virtual void dotrs_GMStdOffResponse(int32_t roomid, bool isagree) = 0;
    virtual void dotrs_GMSurrend(int32_t roomid) = 0;
    virtual void dotrs_GMTimeFlow(int32_t roomid) = 0;

    // ---- counting
    virtual void dotrs_GMAPPCalcReq(int32_t rmid) = 0;
    virtual void dotrs_GMAPPCalcRsp(int32_t roomid, bool isagree) = 0;
    virtual void dotrs_GMContinue(int32_t roomid) = 0;
    virtual void dotrs_GMCalcDeadStone(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void dotrs_GMCalcDBAlive(int32_t roomid, int32_t posx, int32_t posy, int32_t stcol) = 0;
    virtual void dotrs_GMCalOVERReq(int32_t rmid) = 0;
    virtual void dotrs_GMCalResultReq(int32_t rmid, const QString &winner, const QString &score) = 0;
    virtual void dotrs_GMCalAgreeRst(int32_t rmid) = 0;

    // ---- rematch
    virtual void dotrs_RspReGM(int32_t rmid) = 0;
    virtual void dotrs_RspReGM(int32_t rmid, const QString &blackuser) = 0;
    // regmstus: 1 colours exchanged, 2 same colours, 3 handicap by the other, 4 by the local player.
    virtual void dotrs_RecRMReGMQuery(int32_t rmid, int32_t regmstus) = 0;
    virtual void dotrs_RecCHRspReGM(int32_t rmid, bool isagree) = 0;
};
