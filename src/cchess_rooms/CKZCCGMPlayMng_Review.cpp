// The play board's post-game review: the final position of the game, steps through it, a study
// of free moves from the step reached, and letter marks. The same operations run for the user
// who holds the move right and, from the server's notices, for everybody else in the room.
#include "CKZCCGMPlayMng.h"

#include <algorithm>

// Sets up the starting position and replays the whole record without painting, whatever the board
// showed before, then paints once. Afterwards Index_QPStep equals the number of recorded moves.
void TKZCCGMPlayMng::fupan_Begin()
{
    // Everybody reviews from red's side, as in the record.
    set_IsRedDown(true);
    Mng_Mode = MD_REVIEW;
    St_AddMoves.clear();
    clear_AddMark();
    add_mode = -1;
    Index_StdStep = 0;
    // A record with its own placed stones starts from those, not from the usual opening.
    if (!Manul_Chs.add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs.add_stones);
    else
        the_board->ini_StoneToBoard();
    // A move the board refuses ends the record there, so that every client counts the same.
    int32_t played = 0;
    for (const CSCCMovPs &m : Manul_Chs.stone_id) {
        if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        ++played;
    }
    // If the 31st of 40 moves is refused, 30 are kept and Index_QPStep becomes 30, the same as
    // record_Moves().
    if (played < record_Moves())
        Manul_Chs.stone_id = Manul_Chs.stone_id.mid(0, played);
    Index_QPStep = played;
    sel_pos = QPoint(-1, -1);
    to_ResizeBdSize();
}

void TKZCCGMPlayMng::fupan_End()
{
    // Every board goes back to the game's last move, where the result still shown belongs.
    do_EndStudy();
    // Works only in MD_REVIEW, which do_EndStudy has just restored if a study was running. MD_WAIT
    // may therefore be set only after both calls.
    doqp_goEnd();
    clear_AddMark();
    St_AddMoves.clear();
    add_mode = -1;
    Index_StdStep = -1;
    Is_ChgDiscuss = false;
    sel_pos = QPoint(-1, -1);
    Mng_Mode = MD_WAIT;
    repaint_Mark();
}

void TKZCCGMPlayMng::fupan_Mid_Single(int32_t stdx)
{
    fupan_Begin();
    // fupan_Begin has put Index_QPStep at the last move, which makes it the upper bound: with 30
    // moves a request for 50 gives 30, and -3 gives 0.
    const int32_t to = std::clamp(stdx, 0, Index_QPStep);
    while (Index_QPStep > to && go_LogicBackOneStep())
        --Index_QPStep;
    to_ResizeBdSize();
}

// Rebuilds a study under way in the order its parts depend on: the game step, the study mode that
// dofp_recGoStone demands, the moves, and last the marks, because do_BeginStudy clears them.
void TKZCCGMPlayMng::fupan_Mid_Study(int32_t stdx, const KZCCMovPsList &stdyrec, const QList<KZCC_MARK> &mkrec)
{
    fupan_Mid_Single(stdx);
    do_BeginStudy();
    for (const CSCCMovPs &m : stdyrec)
        if (!dofp_recGoStone(m.src_pos, m.dst_pos))
            break;
    for (const KZCC_MARK &mk : mkrec)
        AddMark_ToBoard(mk.mk_pos, mk.mk_val);
}

// Plays one game move without painting. The mode is not tested here, so callers must have made
// sure that no study moves are on the board.
bool TKZCCGMPlayMng::review_LogicNext()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    const CSCCMovPs &m = Manul_Chs.stone_id.at(Index_QPStep);
    if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

// Takes back up to count study moves, keeping the board, St_AddMoves and Index_StdStep in step. It
// stops at 0, so a count of 5 with 3 study moves takes back 3 and leaves the game's moves alone.
// The count has to be passed by value: do_EndStudy and doqp_goStart pass Index_StdStep itself,
// which falls inside the loop.
void TKZCCGMPlayMng::review_TakeBackStudy(int32_t count)
{
    for (int32_t i = 0; i < count && Index_StdStep > 0; ++i) {
        if (!go_LogicBackOneStep())
            break;
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        --Index_StdStep;
    }
}

void TKZCCGMPlayMng::review_Repaint()
{
    to_ResizeBdSize();
    // Drawn after the board, from the stored list.
    to_PaintAddMark();
}

bool TKZCCGMPlayMng::doqp_goNext()
{
    // Refused during a study, whose moves stand on top of game step Index_QPStep; the next game
    // move belongs to the position without them.
    if (Mng_Mode != MD_REVIEW || Index_QPStep >= record_Moves())
        return false;
    const CSCCMovPs m = Manul_Chs.stone_id.at(Index_QPStep);
    if (go_Stone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZCCGMPlayMng::doqp_goNext5()
{
    if (Mng_Mode != MD_REVIEW || record_Moves() == 0)
        return false;
    for (int i = 0; i < 5 && review_LogicNext(); ++i) { }
    review_Repaint();
    return true;
}

bool TKZCCGMPlayMng::doqp_goEnd()
{
    if (Mng_Mode != MD_REVIEW || Index_QPStep >= record_Moves())
        return false;
    while (review_LogicNext()) { }
    review_Repaint();
    return true;
}

bool TKZCCGMPlayMng::doqp_goPres()
{
    if (Mng_Mode == MD_REVIEW) {
        // The board's take-back comes second in the test, so at step 0 it is not tried, and the
        // index drops only when the board gave back a move.
        if (Index_QPStep <= 0 || goBack_OneStepBase() != 1)
            return false;
        --Index_QPStep;
    } else if (Mng_Mode == MD_RVSTUDY) {
        // In a study only study moves can be taken back; the game step it started from is the
        // floor.
        if (Index_StdStep < 1 || goBack_OneStepBase() != 1)
            return false;
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        --Index_StdStep;
    } else {
        return false;
    }
    clear_AddMark();
    return true;
}

bool TKZCCGMPlayMng::doqp_goPres5()
{
    if (Mng_Mode == MD_REVIEW) {
        if (Index_QPStep <= 0)
            return false;
        for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_QPStep;
    } else if (Mng_Mode == MD_RVSTUDY) {
        if (Index_StdStep <= 0)
            return false;
        review_TakeBackStudy(5);
    } else {
        return false;
    }
    clear_AddMark();
    review_Repaint();
    return true;
}

bool TKZCCGMPlayMng::doqp_goStart()
{
    if (Mng_Mode == MD_REVIEW) {
        if (Index_QPStep <= 0)
            return false;
        while (Index_QPStep > 0 && go_LogicBackOneStep())
            --Index_QPStep;
    } else if (Mng_Mode == MD_RVSTUDY) {
        if (Index_StdStep <= 0)
            return false;
        review_TakeBackStudy(Index_StdStep);
    } else {
        return false;
    }
    clear_AddMark();
    review_Repaint();
    return true;
}

bool TKZCCGMPlayMng::do_BeginStudy()
{
    if (Mng_Mode != MD_REVIEW)
        return false;
    // Index_QPStep is left alone and marks the game step the study branches from.
    Mng_Mode = MD_RVSTUDY;
    St_AddMoves.clear();
    Index_StdStep = 0;
    add_mode = -1;
    sel_pos = QPoint(-1, -1);
    clear_AddMark();
    return true;
}

bool TKZCCGMPlayMng::do_EndStudy()
{
    if (Mng_Mode != MD_RVSTUDY)
        return false;
    // Puts the board back to the game step the study began at, so that Index_QPStep is right again
    // when MD_REVIEW returns.
    review_TakeBackStudy(Index_StdStep);
    St_AddMoves.clear();
    Index_StdStep = 0;
    add_mode = -1;
    sel_pos = QPoint(-1, -1);
    Mng_Mode = MD_REVIEW;
    clear_AddMark();
    review_Repaint();
    return true;
}

bool TKZCCGMPlayMng::dofp_recGoStone(const QPoint &src, const QPoint &dst)
{
    // Points off the board are turned away before the board is asked to play them.
    if (Mng_Mode != MD_RVSTUDY || !kzcc_OnBoard(src) || !kzcc_OnBoard(dst))
        return false;
    if (go_Stone(src, dst) == KZCC_MV_ILLEGAL)
        return false;
    St_AddMoves.append(CSCCMovPs(src, dst));
    ++Index_StdStep;
    return true;
}

void TKZCCGMPlayMng::AddMark_ToBoard(const QPoint &pt, const QString &text)
{
    if (!in_Review() || !kzcc_OnBoard(pt) || text.isEmpty())
        return;
    KZCC_MARK m;
    // Stored as a board point and converted to a display cell only when drawn, so the marks still
    // fit after the board is turned.
    m.mk_pos = pt;
    // At most two characters are kept: "ABC" becomes "AB".
    m.mk_val = text.left(2);
    Add_Marks.append(m);
    const QPoint c = to_Cell(pt);
    paint_ctrl->Draw_ChrMark(c.x(), c.y(), m.mk_val);
}

void TKZCCGMPlayMng::clear_AddMark()
{
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKZCCGMPlayMng::to_PaintAddMark()
{
    paint_ctrl->clrDraw_ChrNumMarks();
    for (const KZCC_MARK &m : Add_Marks) {
        const QPoint c = to_Cell(m.mk_pos);
        paint_ctrl->Draw_ChrMark(c.x(), c.y(), m.mk_val);
    }
}

void TKZCCGMPlayMng::review_Click(const QPoint &bp)
{
    if (!Is_ChgDiscuss || !kzcc_OnBoard(bp))
        return;
    // Tested before the study mode, so marks can be set in a plain review as well as in a study.
    if (add_mode == 2) {
        if (Add_Marks.size() >= MAX_MARKS)
            return;
        // The letter follows from the marks already present, received ones included: none gives A,
        // 25 give Z, and at 26 the test above refuses the click.
        const QString text(QChar(u'A' + int(Add_Marks.size())));
        AddMark_ToBoard(bp, text);
        if (on_ReviewMark)
            on_ReviewMark(bp, text);
        return;
    }
    if (Mng_Mode != MD_RVSTUDY)
        return;
    if (sel_pos.x() < 0 || sel_pos.y() < 0) {
        // A piece of either colour can be chosen first, since a study moves both sides.
        if (the_board->get_StoneAt(bp).is_Occupied()) {
            sel_pos = bp;
            PlaySoundOfSel();
            repaint_Mark();
        }
        return;
    }
    if (reselect(bp))
        return;
    const QPoint src = sel_pos;
    if (go_Stone(src, bp) == KZCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    // The same bookkeeping as in dofp_recGoStone, finished before on_ReviewMove tells the room.
    St_AddMoves.append(CSCCMovPs(src, bp));
    ++Index_StdStep;
    // The marks belonged to the position before the move.
    clear_AddMark();
    if (on_ReviewMove)
        on_ReviewMove(src, bp);
}

void TKZCCGMPlayMng::set_ChgDiscuss(bool has)
{
    // Only the change from holding the right to not holding it clears anything; gaining it, or
    // being told again that it is absent, leaves selection and mark mode as they are.
    const bool lost = Is_ChgDiscuss && !has;
    Is_ChgDiscuss = has;
    if (!lost)
        return;
    add_mode = -1;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
}
