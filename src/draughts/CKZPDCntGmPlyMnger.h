#pragma once
#include "CKZPDGmPlyMnger.h"

// Moves a plain onlooker of a contest game is held back from seeing.
inline constexpr int32_t PDCNT_LKON_HOLDBACK = 8;

// The board of a draughts contest game room: as the play room's board, but the user moves when
// the room gives the turn (Game_Turn), and a plain onlooker (no player, no contest-management
// right) follows the game eight moves behind until it is over.
class TKZPDCntGmPlyMnger : public TKZPDGmPlyMnger
{
public:
    using TKZPDGmPlyMnger::TKZPDGmPlyMnger;

    bool is_OwnTurnToMove() const override { return Game_Turn; }
    void game_Over() override;
    bool goGmQP_Next() override;
    bool goGmQP_Pres() override;
    bool goGmQP_Start() override;
    bool goGmQP_End() override;
    bool goGmQP_Jump(int32_t idx) override;

    bool can_LkOnWithGmUsAct() const;
    bool is_LkonAndWithGm() const;
    bool can_ShowStone_ByLkOn() const;
    bool can_QXCnt_ShowStone_ByLkOn() const override { return can_ShowStone_ByLkOn(); }
    // The record length an onlooker may see now.
    int32_t get_ShownLimit() const;

    bool go_Next_GmLkOn();
    bool go_Pres_GmLkOn();
    bool go_Start_GmLkOn();
    bool go_End_GmLkOn();
    bool go_Jump_GmLkOn(int32_t idx);
    bool go_Next_StdyAll() { return goQP_Next(); }
    bool go_Pres_StdyAll() { return goQP_Pres(); }
    bool go_Start_StdyAll() { return goQP_Start(); }
    bool go_End_StdyAll() { return goQP_End(); }
    bool go_Jump_StdyAll(int32_t idx) { return goQP_Jump(idx); }

protected:
    bool lkon_FollowNext() override { return go_Next_GmLkOn(); }
    int32_t get_LkOnLimit() const override { return get_ShownLimit(); }
};
