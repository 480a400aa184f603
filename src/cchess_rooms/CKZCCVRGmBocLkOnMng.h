#pragma once

#include "CKZCCBocGameBoard.h"

// The viewer's board of a broadcast: it mirrors the commentator's board (live, his earlier step,
// or his variation with marks), keeps the position when the broadcast ends, and lets the viewer
// browse the game himself and return. It sends nothing and takes no mouse input.
class TKZCCVRGmBocLkOnMng : public TKZCCBocGameBoard
{
public:
    static constexpr int32_t BOCMD_OVER = 17;
    static constexpr int32_t BOCMD_OWNVIEW = 18;

    TKZCCVRGmBocLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);

    void set_MngIniInfo(bool gmisstart, int32_t mngmode, int32_t mngstidx, const KZCCMovPsList &strec,
                        const KZCCMovPsList &ststdymvlist, const QList<KZCC_MARK> &stdymklist);
    void net_RmGoStart() override;
    void net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void net_RmRegret() override;
    int32_t rmw_change_mode(int32_t resmode, int32_t mngstidx);
    // Each answers the new step shown, or -1.
    int32_t rmw_go_Next(int32_t mngstidx);
    int32_t rmw_go_Next5(int32_t mngstidx);
    int32_t rmw_go_End(int32_t mngstidx);
    int32_t rmw_go_Pres(int32_t mngstidx);
    int32_t rmw_go_Pres5(int32_t mngstidx);
    int32_t rmw_go_Start();
    // 1 shown, 0 only stored.
    int32_t rmw_sty_AddStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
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
    bool clear_AddMark(bool needrepaint);
    void to_PaintAddMark();
    void to_PaintBoardCod();
    void to_ResizeBdSize();

    KZCCStoneList St_BoardStones;
    KZCCMovPsList St_AddMoves;
    QList<KZCC_MARK> Add_Marks;
    int32_t StdIdx_Mng = -1;
    int32_t VRGM_REGCT = 0;
    int32_t RMW_MODE = -1;

private:
    int32_t answer(bool taken) const { return taken ? Index_QPStep : -1; }
    void vary_Back(int32_t n);
    void show_StoredVariation();
};
