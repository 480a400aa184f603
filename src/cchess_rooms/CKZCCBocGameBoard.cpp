#include "CKZCCBocGameBoard.h"

TKZCCBocGameBoard::TKZCCBocGameBoard(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host)
{
    Manul_Chs.initial_sgf();
    set_IsRedDown(true);
}

bool TKZCCBocGameBoard::logic_Next()
{
    if (Index_QPStep < 0 || Index_QPStep >= get_RecMoveCount())
        return false;
    const CSCCMovPs mv = Manul_Chs.stone_id.at(Index_QPStep);
    if (go_LogicStone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL) {
        Manul_Chs.stone_id.erase(Manul_Chs.stone_id.begin() + Index_QPStep, Manul_Chs.stone_id.end());
        return false;
    }
    ++Index_QPStep;
    return true;
}

bool TKZCCBocGameBoard::game_Next()
{
    if (Index_QPStep < 0 || Index_QPStep >= get_RecMoveCount())
        return false;
    const CSCCMovPs mv = Manul_Chs.stone_id.at(Index_QPStep);
    if (go_Stone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL) {
        Manul_Chs.stone_id.erase(Manul_Chs.stone_id.begin() + Index_QPStep, Manul_Chs.stone_id.end());
        return false;
    }
    ++Index_QPStep;
    return true;
}

bool TKZCCBocGameBoard::game_Next5()
{
    if (Index_QPStep < 0 || Index_QPStep >= get_RecMoveCount())
        return false;
    int32_t done = 0;
    for (int i = 0; i < 5 && logic_Next(); ++i)
        ++done;
    to_ResizeBdSize();
    return done > 0;
}

bool TKZCCBocGameBoard::game_End()
{
    if (Index_QPStep < 0 || Index_QPStep >= get_RecMoveCount())
        return false;
    int32_t done = 0;
    while (logic_Next())
        ++done;
    to_ResizeBdSize();
    return done > 0;
}

bool TKZCCBocGameBoard::game_Pres()
{
    if (get_RecMoveCount() == 0 || Index_QPStep <= 0 || !back_Painted())
        return false;
    --Index_QPStep;
    return true;
}

bool TKZCCBocGameBoard::game_Pres5()
{
    if (get_RecMoveCount() == 0 || Index_QPStep <= 0)
        return false;
    for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
        --Index_QPStep;
    to_ResizeBdSize();
    return true;
}

bool TKZCCBocGameBoard::game_Start()
{
    if (get_RecMoveCount() == 0 || Index_QPStep <= 0)
        return false;
    Index_QPStep = 0;
    if (!Manul_Chs.add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs.add_stones);
    else
        the_board->ini_StoneToBoard();
    ini_StonesAndData();
    return true;
}

void TKZCCBocGameBoard::game_ToStep(int32_t s)
{
    if (get_RecMoveCount() == 0 || s < 0 || s == Index_QPStep)
        return;
    s = std::min(s, get_RecMoveCount());
    while (Index_QPStep < s && logic_Next()) { }
    while (Index_QPStep > s && go_LogicBackOneStep())
        --Index_QPStep;
    to_ResizeBdSize();
}

void TKZCCBocGameBoard::replay_Record(const KZCCMovPsList &strec)
{
    Manul_Chs.stone_id = strec;
    the_board->clear_Board();
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
    Index_QPStep = 0;
    while (logic_Next()) { }
    to_ResizeBdSize();
}
