#pragma once

#include "CKZICBocMngBase.h"

class TKZHanvoSmcDgm;

// The commentator's board of the broadcast room: live (follows the relayed game), record
// (walks through it) or study (trial moves and letter marks from the shown move). Every state
// change, step, trial move and mark is sent for the onlookers; a step goes out before the state
// change it causes.
class TKZICVRGmBocMng : public TKZICBocMngBase
{
public:
    TKZICVRGmBocMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host);
    ~TKZICVRGmBocMng() override;

    QList<KZIC_Stone> St_BoardStones;
    int32_t gm_now_mode = 1;
    int32_t Index_StdStep = -1;
    bool Is_AddMark = false;

    void set_MngIniInfo(int32_t gmmode, const QList<KZIC_MOVPOS> &strec);
    void net_RmGoStart() override;
    // False when the move could not follow the record (the board is then out of step).
    bool net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) override;
    void net_RmRegret() override;

    // Navigation: the new record index, or -1 when nothing moved or in study.
    int32_t doqp_goNext(bool sdnet);
    int32_t doqp_goNext5();
    int32_t doqp_goEnd();
    int32_t doqp_goPres();
    int32_t doqp_goPres5();
    int32_t doqp_goStart();
    bool set_ToStudy(bool isstdy);
    bool set_MoadToAdd(bool isadd);
    void rmw_clrAllMark();
    // The current study as a diagram of the move it began at; the caller owns it.
    std::unique_ptr<TKZHanvoSmcDgm> get_NowScmDgm() const;

    // Board input in pixels of the mark layer.
    void ShowCtrl_MouseDown(int32_t x, int32_t y);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);
    void ShowCtrl_MouseLeave();

private:
    void send_State();
    // After a step back: live becomes record, told after the step.
    int32_t after_Back();
};
