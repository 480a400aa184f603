/*
 * Keeps the record of a relayed game next to a shown board that may stand at an earlier move. A
 * relayed move goes to m_Line first and reaches Manul_Chs when m_Line accepts it, so the record
 * holds moves that replay. Index_QPStep counts the record moves on the board, and the step methods
 * change it together with the board. After a refused move Is_OutOfStep makes push_Relay and
 * pop_Relay return false until load_Record takes a whole list or reset_Game runs.
 */
#include "CKZICBocMngBase.h"

#include "CKZICQiPu.h"

TKZICBocMngBase::TKZICBocMngBase(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>())
{
    Mng_Mode = MD_NONE;
    set_IsWhiteDown(true);
}

TKZICBocMngBase::~TKZICBocMngBase() = default;

int32_t TKZICBocMngBase::rec_Count() const
{
    return int32_t(Manul_Chs->stone_id.size());
}

void TKZICBocMngBase::to_ResizeBdSize()
{
    TKZICShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}

void TKZICBocMngBase::to_PaintAddMark()
{
    if (Mng_Mode != MD_STUDY)
        return;
    for (const KZIC_MARK &m : Add_Marks)
        paint_ctrl->Draw_ChrMark(m.mk_pos.x(), m.mk_pos.y(), m.mk_val);
}

bool TKZICBocMngBase::clear_AddMark(bool needrepaint)
{
    if (Add_Marks.isEmpty())
        return false;
    Add_Marks.clear();
    if (needrepaint)
        paint_ctrl->clrDraw_ChrNumMarks();
    return true;
}

void TKZICBocMngBase::reset_Game()
{
    Manul_Chs->initial_sgf();
    m_Line.reset();
    Is_OutOfStep = false;
    St_AddMoves.clear();
    Add_Marks.clear();
    VRGM_REGCT = 0;
    paint_ctrl->clrDraw_ChrNumMarks();
    set_IsWhiteDown(true);
    the_board->clear_Board();
    ini_Board();
    Index_QPStep = 0;
}

bool TKZICBocMngBase::load_Record(const QList<KZIC_MOVPOS> &strec)
{
    const bool whole = m_Line.load(strec);
    QList<KZIC_MOVPOS> ok = m_Line.moves();
    Manul_Chs->set_StepList(&ok);
    Is_OutOfStep = !whole;
    return whole;
}

bool TKZICBocMngBase::push_Relay(const KZIC_MOVPOS &mv)
{
    // Is_OutOfStep is tested first so that m_Line is not offered a move that comes after a gap.
    if (Is_OutOfStep || !m_Line.push(mv)) {
        Is_OutOfStep = true;
        return false;
    }
    Manul_Chs->addLastStep(mv);
    return true;
}

bool TKZICBocMngBase::pop_Relay()
{
    if (Is_OutOfStep || !m_Line.pop())
        return false;
    Manul_Chs->removeLastStep();
    return true;
}

void TKZICBocMngBase::show_At(int32_t k, const QList<KZIC_MOVPOS> &study)
{
    // With 30 moves in the record, k = 40 becomes 30 and k = -1 becomes 0, which keeps the loop
    // below inside stone_id.
    k = qBound(0, k, rec_Count());
    the_board->ini_StoneToBoard();
    deadlst_bk.clear();
    deadlst_wt.clear();
    MovMarkList.clear();
    sel_pos = QPoint(-1, -1);
    for (int32_t i = 0; i < k; ++i)
        go_LogicStone(Manul_Chs->stone_id[i]);
    for (const KZIC_MOVPOS &m : study)
        go_LogicStone(m);
    Index_QPStep = k;
    to_ResizeBdSize();
}

bool TKZICBocMngBase::step_Next()
{
    // Index_QPStep is -1 until reset_Game or show_At sets it, and stepping forward is refused
    // until then.
    if (Index_QPStep < 0 || Index_QPStep >= rec_Count())
        return false;
    const KZIC_MOVPOS mv = Manul_Chs->stone_id[Index_QPStep];
    dotrs_GoStoneOther(mv, mv.pwn_chg);
    ++Index_QPStep;
    return true;
}

bool TKZICBocMngBase::step_NextN(int32_t n)
{
    if (Index_QPStep < 0 || Index_QPStep >= rec_Count())
        return false;
    // With 12 moves, index 10 and n = 5, the moves at 10 and 11 are played and the index stops at
    // 12.
    for (int32_t i = 0; i < n && Index_QPStep < rec_Count(); ++i)
        go_LogicStone(Manul_Chs->stone_id[Index_QPStep++]);
    to_ResizeBdSize();
    return true;
}

bool TKZICBocMngBase::step_Back()
{
    if (rec_Count() < 1 || Index_QPStep < 1)
        return false;
    goBack_OneStepBase();
    --Index_QPStep;
    return true;
}

bool TKZICBocMngBase::step_BackN(int32_t n)
{
    if (rec_Count() < 1 || Index_QPStep < 1)
        return false;
    // From index 3 with n = 5 the loop ends after three take-backs, at 0.
    for (int32_t i = 0; i < n && Index_QPStep > 0; ++i) {
        go_LogicBackOneStep();
        --Index_QPStep;
    }
    to_ResizeBdSize();
    return true;
}

bool TKZICBocMngBase::step_Start()
{
    if (rec_Count() < 1 || Index_QPStep < 1)
        return false;
    show_At(0);
    return true;
}

int32_t TKZICBocMngBase::play_Study(const KZIC_MOVPOS &mv)
{
    return dotrs_GoStoneOther(mv, mv.pwn_chg);
}
