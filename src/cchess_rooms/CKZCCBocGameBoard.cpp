/*
 * Keeps the moves of a relayed game and steps a displayed board through them. Two positions exist
 * side by side: Rec_Board stands after the record's last move and judges new moves, while
 * the_board stands after Index_QPStep moves. The rec_ methods change the record and Rec_Board, the
 * game_ methods the displayed board and the index, so the record can grow while an earlier step is
 * shown.
 */
#include "CKZCCBocGameBoard.h"

TKZCCBocGameBoard::TKZCCBocGameBoard(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host)
{
    Manul_Chs.initial_sgf();
    Rec_Board.ini_StoneToBoard();
    set_IsRedDown(true);
}

void TKZCCBocGameBoard::rec_Set(const KZCCMovPsList &strec)
{
    // The record is emptied before strec is read, so strec must not be Manul_Chs.stone_id itself;
    // the step methods pass a copy made by mid().
    Manul_Chs.stone_id.clear();
    Rec_Board.clear_Board();
    Rec_Board.ini_StoneToBoard();
    for (const CSCCMovPs &mv : strec)
        if (!rec_Append(mv))
            break;
}

bool TKZCCBocGameBoard::rec_Append(const CSCCMovPs &mv)
{
    // Judged on Rec_Board, not on the displayed board, which may be showing an earlier step.
    if (Rec_Board.go_Stone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    Manul_Chs.addLastStep(&mv);
    return true;
}

bool TKZCCBocGameBoard::rec_RemoveLast()
{
    if (Manul_Chs.stone_id.isEmpty())
        return false;
    // Record and Rec_Board go back together. The displayed board and Index_QPStep are not touched;
    // bringing them in line is left to the caller.
    Manul_Chs.removeLastStep();
    QPoint dst, src;
    Rec_Board.go_OneBackSt(dst, src, nullptr, nullptr, nullptr);
    return true;
}

bool TKZCCBocGameBoard::logic_Next()
{
    // Refuses before set-up (-1) and at the end: with 10 moves, indexes 0 to 9 can be played.
    if (Index_QPStep < 0 || Index_QPStep >= get_RecMoveCount())
        return false;
    const CSCCMovPs mv = Manul_Chs.stone_id.at(Index_QPStep);
    if (go_LogicStone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL) {
        // Keeps just the moves already shown: a refusal at index 7 of 12 leaves 7, so index and
        // count agree and loops over this method end.
        rec_Set(Manul_Chs.stone_id.mid(0, Index_QPStep));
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
        rec_Set(Manul_Chs.stone_id.mid(0, Index_QPStep));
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
    // back_Painted changes the board, so it stands last and runs only once the other tests have
    // passed.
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
    // A step past the end means the end: 50 with 32 moves becomes 32. At most one of the two loops
    // then has work to do.
    s = std::min(s, get_RecMoveCount());
    while (Index_QPStep < s && logic_Next()) { }
    while (Index_QPStep > s && go_LogicBackOneStep())
        --Index_QPStep;
    to_ResizeBdSize();
}

void TKZCCBocGameBoard::replay_Record(const KZCCMovPsList &strec)
{
    rec_Set(strec);
    the_board->clear_Board();
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
    // logic_Next refuses at -1, so the index must be 0 before the replay.
    Index_QPStep = 0;
    while (logic_Next()) { }
    to_ResizeBdSize();
}
