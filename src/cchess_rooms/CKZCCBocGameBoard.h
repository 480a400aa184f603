#pragma once

#include "CKZCCQiPu.h"
#include "CKZCCShowManagerInterface.h"

// The relayed game's record on a broadcast board and the game steps over it, shared by the
// commentator's and the viewers' boards. A record move the board refuses ends the record
// there: the step count never runs ahead of the position shown.
class TKZCCBocGameBoard : public TKZCCShowManagerInterface
{
public:
    // Board states, as they travel in the state requests and their relays.
    static constexpr int32_t BOCMD_NONE = -1;
    static constexpr int32_t BOCMD_LIVE = 14;
    static constexpr int32_t BOCMD_BROWSE = 15;
    static constexpr int32_t BOCMD_VARY = 16;

    TKZCCBocGameBoard(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host = nullptr);

    // The relayed game: its start, a move and a take-back.
    virtual void net_RmGoStart() = 0;
    virtual void net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) = 0;
    virtual void net_RmRegret() = 0;

    int32_t get_RecMoveCount() const { return int32_t(Manul_Chs.stone_id.size()); }

    TKZCCQiPu Manul_Chs;
    // Game moves on the board; -1 before set-up.
    int32_t Index_QPStep = -1;

protected:
    // The record's moves from the opening up to the first one no board allows; a relayed move
    // that does not fit the record's last position is dropped (false).
    void rec_Set(const KZCCMovPsList &strec);
    bool rec_Append(const CSCCMovPs &mv);
    // false with an empty record.
    bool rec_RemoveLast();
    // Each answers whether the step was taken.
    bool game_Next();
    bool game_Next5();
    bool game_End();
    bool game_Pres();
    bool game_Pres5();
    bool game_Start();
    // Forward without painting until s moves are on the board or back until s; one repaint.
    void game_ToStep(int32_t s);
    // The record's moves replayed from the opening without painting, stopping at the first
    // refused one (the record then ends there); one repaint.
    void replay_Record(const KZCCMovPsList &strec);
    // A take-back of the last game move with painting; false when the board held none.
    bool back_Painted() { return goBack_OneStepBase() == 1; }

private:
    // The position after the record's last move.
    TKZCCBoard Rec_Board;
    // One record move without painting; a refused move cuts the record at it.
    bool logic_Next();
};
