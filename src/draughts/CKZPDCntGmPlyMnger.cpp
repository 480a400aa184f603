/*
 * Lets a plain onlooker of a running contest game see the record only up to a limit, while players
 * and users with a managing right see all of it. The goGmQP_ steps refuse before a game has
 * started, use the limited _GmLkOn steps during play and the free _StdyAll steps otherwise. The
 * limited steps also set UsLkOn_Md, which decides whether a new move advances the onlooker's view.
 */
#include "CKZPDCntGmPlyMnger.h"

#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IPDGmMngRoom.h"

bool TKZPDCntGmPlyMnger::can_LkOnWithGmUsAct() const
{
    if (UsTp_Self == 1 || UsTp_Self == 2)
        return true;
    if (gm_Room && gm_Room->can_OwnMngQXCntRm())
        return true;
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me && me->ustype_CanMnyQXCntRm();
}

bool TKZPDCntGmPlyMnger::is_LkonAndWithGm() const
{
    return UsLkOn_Md == PDLKON_FOLLOW && !can_LkOnWithGmUsAct();
}

bool TKZPDCntGmPlyMnger::can_ShowStone_ByLkOn() const
{
    if (!is_InGmPlaying())
        return false;
    return can_LkOnWithGmUsAct() || get_NowStCount() > PDCNT_LKON_HOLDBACK;
}

int32_t TKZPDCntGmPlyMnger::get_ShownLimit() const
{
    const int32_t n = get_NowStCount();
    if (can_LkOnWithGmUsAct())
        return n;
    // With 20 moves recorded a plain onlooker may see 12; with 8 or fewer he sees none.
    return n > PDCNT_LKON_HOLDBACK ? n - PDCNT_LKON_HOLDBACK : 0;
}

void TKZPDCntGmPlyMnger::game_Over()
{
    // Must be read before the base call, which sets UsLkOn_Md to browsing and so would make this
    // false for everyone.
    const bool follower = is_LkonAndWithGm();
    TKZPDGmPlyMnger::game_Over();
    // The held-back moves are no secret once the game is over.
    if (follower)
        go_End_StdyAll();
}

bool TKZPDCntGmPlyMnger::go_Next_GmLkOn()
{
    if (qp_obj->stone_id.isEmpty())
        return false;
    const int32_t behind = can_LkOnWithGmUsAct() ? 0 : PDCNT_LKON_HOLDBACK;
    // At 20 moves a plain onlooker steps from 11 to 12, which is the limit, and follows again;
    // from 12 the test is 20 < 20, so nothing moves.
    if (qp_now_stidx + behind < get_NowStCount()) {
        const bool r = goQP_Next();
        if (qp_now_stidx < get_ShownLimit())
            return r;
        UsLkOn_Md = PDLKON_FOLLOW;
        return r;
    }
    UsLkOn_Md = PDLKON_FOLLOW;
    return false;
}

bool TKZPDCntGmPlyMnger::go_Pres_GmLkOn()
{
    const bool r = goQP_Pres();
    if (r)
        UsLkOn_Md = PDLKON_BROWSE;
    return r;
}

bool TKZPDCntGmPlyMnger::go_Start_GmLkOn()
{
    const bool r = goQP_Start();
    if (r)
        UsLkOn_Md = PDLKON_BROWSE;
    return r;
}

bool TKZPDCntGmPlyMnger::go_End_GmLkOn()
{
    UsLkOn_Md = PDLKON_FOLLOW;
    if (qp_obj->stone_id.isEmpty())
        return false;
    // Going through the jump keeps the end of the record within the limit too.
    return go_Jump_GmLkOn(get_ShownLimit());
}

bool TKZPDCntGmPlyMnger::go_Jump_GmLkOn(int32_t idx)
{
    // Never past what the user may see.
    const bool r = goQP_Jump(std::min(idx, get_ShownLimit()));
    if (qp_now_stidx >= get_ShownLimit())
        UsLkOn_Md = PDLKON_FOLLOW;
    return r;
}

bool TKZPDCntGmPlyMnger::goGmQP_Next()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    return is_InGmPlaying() ? go_Next_GmLkOn() : go_Next_StdyAll();
}

bool TKZPDCntGmPlyMnger::goGmQP_Pres()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    return is_InGmPlaying() ? go_Pres_GmLkOn() : go_Pres_StdyAll();
}

bool TKZPDCntGmPlyMnger::goGmQP_Start()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    return is_InGmPlaying() ? go_Start_GmLkOn() : go_Start_StdyAll();
}

bool TKZPDCntGmPlyMnger::goGmQP_End()
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    return is_InGmPlaying() ? go_End_GmLkOn() : go_End_StdyAll();
}

bool TKZPDCntGmPlyMnger::goGmQP_Jump(int32_t idx)
{
    if (Gm_Stauts == PDGMST_NONE)
        return false;
    return is_InGmPlaying() ? go_Jump_GmLkOn(idx) : go_Jump_StdyAll(idx);
}
