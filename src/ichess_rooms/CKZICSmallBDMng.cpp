/*
 * Plays a relayed game move for move and keeps its record level with the board. A move goes to
 * m_Line first, which can refuse it, then to the board, and only then into Manul_Chs. The first
 * move that fails sets Is_OutOfStep, and from then on moves and take-backs are refused until
 * game_Start, or set_MngIniInfo for a started game, clears it.
 */
#include "CKZICSmallBDMng.h"

#include "CKZICQiPu.h"

TKZICSmallBDMng::TKZICSmallBDMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, true, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>())
{
    set_IsWhiteDown(true);
    Now_Mod = 1;
}

TKZICSmallBDMng::~TKZICSmallBDMng() = default;

void TKZICSmallBDMng::set_MngIniInfo(int32_t gmmod, const QList<KZIC_MOVPOS> &strec)
{
    Now_Mod = gmmod;
    if (gmmod == 1)
        return;
    set_IsWhiteDown(true);
    Manul_Chs->initial_sgf();
    Is_OutOfStep = false;
    m_Line.reset();
    if (!strec.isEmpty()) {
        const int32_t n = icboc::load_Moves(*this, *Manul_Chs, strec);
        // Only the n moves load_Moves reports go into the line: with 10 relayed and n = 7 it holds
        // 7, and the board starts out of step.
        m_Line.load(strec.mid(0, n));
        Is_OutOfStep = n < strec.size();
    } else {
        the_board->ini_StoneToBoard();
        ini_StonesAndData();
    }
}

void TKZICSmallBDMng::game_Start()
{
    Manul_Chs->initial_sgf();
    set_IsWhiteDown(true);
    Now_Mod = 2;
    Is_OutOfStep = false;
    m_Line.reset();
    ini_Board();
}

void TKZICSmallBDMng::game_Over()
{
    Now_Mod = 3;
}

int32_t TKZICSmallBDMng::rec_GoStone(QPoint srcpt, QPoint dstpt, int32_t pwchg)
{
    KZIC_MOVPOS mv;
    mv.src_pos = srcpt;
    mv.dst_pos = dstpt;
    mv.pwn_chg = pwchg;
    if (Is_OutOfStep || !m_Line.push(mv)) {
        Is_OutOfStep = true;
        sel_pos = QPoint(-1, -1);
        return KZIC_MV_ILLEGAL;
    }
    const int32_t r = dotrs_GoStoneOther(mv, pwchg);
    sel_pos = QPoint(-1, -1);
    if (r == KZIC_MV_ILLEGAL) {
        // The line had already taken this move, so it comes off again to match the board.
        m_Line.pop();
        Is_OutOfStep = true;
        return r;
    }
    Manul_Chs->addLastStep(mv);
    return r;
}

bool TKZICSmallBDMng::rec_Regret()
{
    // Out of step, the test stops before pop(), so the line stays as it was.
    if (Is_OutOfStep || !m_Line.pop())
        return false;
    Manul_Chs->removeLastStep();
    return goBack_OneStepBase();
}

std::unique_ptr<TKZICQiPu> TKZICSmallBDMng::get_NowStdyDlgQPString() const
{
    if (the_board->play_history.stone_movs.isEmpty())
        return nullptr;
    // The moves come from the board's play history, not from Manul_Chs, and the caller owns the
    // result.
    auto rec = std::make_unique<TKZICQiPu>();
    rec->set_StepList(&the_board->play_history.stone_movs);
    return rec;
}
