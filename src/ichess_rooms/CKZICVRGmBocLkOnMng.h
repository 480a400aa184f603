#pragma once

#include "CKZICBocMngBase.h"

// The onlookers' commentary board: mirrors the commentator's board (live, record, study, over)
// or, in the onlooker's own study (18), walks through the record on its own while the
// commentator's actions are only written down, to be shown again on return. No input of its
// own. An index result is the record index shown, or -1 when the board did not move along it.
class TKZICVRGmBocLkOnMng : public TKZICBocMngBase
{
public:
    TKZICVRGmBocLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICVRGmBocLkOnMng() override;

    int32_t StdIdx_Mng = -1;
    int32_t RMW_MODE = MD_NONE;

    void set_MngIniInfo(bool gmisstart, int32_t mngmode, int32_t mngstidx, const QList<KZIC_MOVPOS> &strec,
                        const QList<KZIC_MOVPOS> &ststdymvlist, const QList<KZIC_MARK> &stdymklist);
    void net_RmGoStart() override;
    // False when the move could not follow the record (the board is then out of step).
    bool net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) override;
    void net_RmRegret() override;

    int32_t rmw_go_Next(int32_t mngstidx);
    int32_t rmw_go_Next5(int32_t mngstidx);
    int32_t rmw_go_End(int32_t mngstidx);
    int32_t rmw_go_Pres(int32_t mngstidx);
    int32_t rmw_go_Pres5(int32_t mngstidx);
    int32_t rmw_go_Start();
    // A state outside live, record, study and over is dropped.
    int32_t rmw_change_mode(int32_t resmode, int32_t mngstidx);
    int32_t rmw_sty_AddStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);
    int32_t rmw_sty_AddMark(int32_t px, int32_t py, QChar addchr);
    int32_t rmw_sty_ClearMark();

    bool to_LkOnGmQPMode();
    bool to_RefreshWithTeacher();
    int32_t cli_go_Next();
    int32_t cli_go_Next5();
    int32_t cli_go_End();
    int32_t cli_go_Pres();
    int32_t cli_go_Pres5();
    int32_t cli_go_Start();

private:
    // The board on the commentator's record index (as far as the record goes): one move
    // forward or back is animated, farther positions are drawn once.
    int32_t follow_To(int32_t k);
    // The commentator's whole state drawn: the record position, and in study his moves and marks.
    void show_Commentator();
};
