/*
 * Shows a relayed game on a small board, either set at once from a list of moves or carried on
 * move by move, and hands out the moves so far as a record.
 */
#include "CKZCCSmallBDMng.h"

TKZCCSmallBDMng::TKZCCSmallBDMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, true, host)
{
    set_IsRedDown(true);
    Manul_Chs.initial_sgf();
}

void TKZCCSmallBDMng::set_MngIniInfo(int32_t gmmod, const KZCCMovPsList &strec)
{
    Now_Mod = gmmod;
    if (gmmod == 1)
        return;
    Manul_Chs.initial_sgf();
    set_IsRedDown(true);
    the_board->clear_Board();
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
    if (strec.isEmpty())
        return;
    // A move the board refuses ends the list: what follows cannot be placed either.
    for (const CSCCMovPs &mv : strec) {
        if (go_LogicStone(mv.src_pos, mv.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        Manul_Chs.stone_id.append(mv);
    }
    // The moves above went through go_LogicStone, so the display is brought up to date once for
    // the whole list.
    to_ResizeBdSize();
}

void TKZCCSmallBDMng::game_Start()
{
    Manul_Chs.initial_sgf();
    set_IsRedDown(true);
    Now_Mod = 2;
    the_board->clear_Board();
    to_iniStones();
}

int32_t TKZCCSmallBDMng::rec_GoStone(const QPoint &srcpt, const QPoint &dstpt)
{
    const int32_t rst = go_Stone(srcpt, dstpt);
    // The selection is dropped after a refused move too.
    sel_pos = QPoint(-1, -1);
    return rst;
}

std::unique_ptr<TKZCCQiPu> TKZCCSmallBDMng::get_NowStdyDlgQPString() const
{
    if (the_board->play_history.stone_movs.isEmpty())
        return nullptr;
    // Built from the board's history, as rec_GoStone does not extend Manul_Chs. The caller owns
    // the result.
    auto qp = std::make_unique<TKZCCQiPu>();
    qp->initial_sgf();
    qp->set_StepList(&the_board->play_history.stone_movs);
    return qp;
}
