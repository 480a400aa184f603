#pragma once

#include "CKZCCBocGameBoard.h"

#include <functional>
#include <memory>

class QMouseEvent;
class TKZCChsTrsBean;
class TKZHanvoSmcDgm;

// The commentator's board: the relayed game live, at an earlier step, or with his own variation
// (moves and letter marks) from the step shown. Every step he takes goes to the viewers.
class TKZCCVRGmBocMng : public TKZCCBocGameBoard
{
public:
    static constexpr int32_t MAX_MARKS = 26;

    TKZCCVRGmBocMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);
    ~TKZCCVRGmBocMng() override;

    void set_MngIniInfo(int32_t gmmode, const KZCCMovPsList &strec);
    void net_RmGoStart() override;
    void net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void net_RmRegret() override;
    // Each answers the new game step, or -1 (also for every step inside a variation).
    int32_t doqp_goNext(bool sdnet);
    int32_t doqp_goNext5();
    int32_t doqp_goEnd();
    int32_t doqp_goPres();
    int32_t doqp_goPres5();
    int32_t doqp_goStart();
    bool set_ToStudy(bool isstdy);
    bool set_MoadToAdd(bool isadd);
    bool clear_AddMark(bool netsdmsg);
    void rmw_clrAllMark();
    std::unique_ptr<TKZHanvoSmcDgm> get_NowScmDgm() const;
    QString get_NowStdyDlgQPString() const;
    void to_PaintAddMark();
    void to_PaintBoardCod();
    void to_ResizeBdSize();
    void ShowCtrl_MouseDown(Qt::MouseButton button, int32_t x, int32_t y);
    // A left click on a board point.
    void click_Point(const QPoint &pt);
    void ShowCtrl_MouseMove(int32_t x, int32_t y);

    // Where the requests go (the room sets it) and the own id for diagrams.
    TKZCChsTrsBean *Trs_Bean = nullptr;
    QString Own_UsId;
    // A box for the user (king taken, no legal reply).
    std::function<void(const QString &)> show_Msg;

    KZCCStoneList St_BoardStones;
    KZCCMovPsList St_AddMoves;
    int32_t VRGM_REGCT = 0;
    int32_t gm_now_mode = 1;
    int32_t Index_StdStep = -1;
    QList<KZCC_MARK> Add_Marks;
    bool Is_AddMark = false;

private:
    void send_Mode();
    bool vary_Back(int32_t n);
    int32_t step_Back(int32_t n);
    void vary_ToStart();
    QString vary_RecordText() const;
};
