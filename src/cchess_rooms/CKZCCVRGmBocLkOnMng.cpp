/*
 * Follows a broadcast game on a look-on board and lets the user leave for a view of their own and
 * come back. Two states run side by side: Mng_Mode and Index_QPStep say what this board shows,
 * RMW_MODE and StdIdx_Mng where the room stands. The rmw_ methods take the room's actions, which
 * are only filed while Mng_Mode is BOCMD_OWNVIEW; to_RefreshWithTeacher later catches up from what
 * was filed. The cli_ methods are the user's own steps, and the net_ methods change the game's
 * move list itself.
 */
#include "CKZCCVRGmBocLkOnMng.h"

TKZCCVRGmBocLkOnMng::TKZCCVRGmBocLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCBocGameBoard(owner, resmix, host)
{
    Mng_Mode = BOCMD_NONE;
}

void TKZCCVRGmBocLkOnMng::show_StoredVariation()
{
    // The board must already stand at the game step where the variation begins; both callers run
    // game_ToStep first.
    for (const CSCCMovPs &mv : St_AddMoves)
        go_Stone(mv.src_pos, mv.dst_pos);
    for (const KZCC_MARK &mk : Add_Marks)
        paint_ctrl->Draw_ChrMark(mk.mk_pos.x(), mk.mk_pos.y(), mk.mk_val);
}

void TKZCCVRGmBocLkOnMng::set_MngIniInfo(bool gmisstart, int32_t mngmode, int32_t mngstidx, const KZCCMovPsList &strec,
                                         const KZCCMovPsList &ststdymvlist, const QList<KZCC_MARK> &stdymklist)
{
    // Before the game starts only the two modes are set; net_RmGoStart resets the board and the
    // lists when it begins.
    if (!gmisstart) {
        Mng_Mode = RMW_MODE = BOCMD_NONE;
        return;
    }
    the_board->clear_Board();
    to_iniStones();
    clear_AddMark(true);
    St_BoardStones.clear();
    St_AddMoves.clear();
    Manul_Chs.initial_sgf();
    rec_Set(strec);
    Mng_Mode = RMW_MODE = mngmode;
    StdIdx_Mng = mngstidx;
    Index_QPStep = 0;
    // A live or finished game is shown at its last move, so the given step is replaced by the move
    // count.
    if (mngmode == BOCMD_LIVE || mngmode == BOCMD_OVER) {
        game_End();
        StdIdx_Mng = get_RecMoveCount();
        return;
    }
    game_ToStep(mngstidx);
    if (mngmode == BOCMD_BROWSE)
        return;
    St_AddMoves = ststdymvlist;
    Add_Marks = stdymklist;
    show_StoredVariation();
}

void TKZCCVRGmBocLkOnMng::net_RmGoStart()
{
    the_board->clear_Board();
    to_iniStones();
    Index_QPStep = 0;
    StdIdx_Mng = 0;
    clear_AddMark(true);
    St_BoardStones.clear();
    St_AddMoves.clear();
    Manul_Chs.initial_sgf();
    rec_Set({});
    Mng_Mode = RMW_MODE = BOCMD_LIVE;
}

void TKZCCVRGmBocLkOnMng::net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    if (!rec_Append(CSCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty))))
        return;
    // The game's list has the move in whatever mode, but only a live board plays it at once.
    // StdIdx_Mng goes by the room's mode instead, so it moves on even while the user is in their
    // own view.
    if (Mng_Mode == BOCMD_LIVE)
        game_Next();
    if (RMW_MODE == BOCMD_LIVE)
        StdIdx_Mng = get_RecMoveCount();
}

void TKZCCVRGmBocLkOnMng::net_RmRegret()
{
    if (!rec_RemoveLast())
        return;
    // The count after the removal: of 10 moves 9 remain, so a board at step 10 shows the withdrawn
    // move and takes it back, while one at step 9 or less does not show it.
    const int32_t n = get_RecMoveCount();
    switch (Mng_Mode) {
    case BOCMD_LIVE:
        VRGM_REGCT = 0;
        if (Index_QPStep > n)
            back_Painted();
        Index_QPStep = StdIdx_Mng = n;
        break;
    case BOCMD_BROWSE:
        VRGM_REGCT = 0;
        // With 9 moves left, a board at step 9 or 10 goes on as live at 9; one at step 5 keeps
        // browsing.
        if (Index_QPStep >= n) {
            if (Index_QPStep > n)
                back_Painted();
            Index_QPStep = StdIdx_Mng = n;
            Mng_Mode = BOCMD_LIVE;
        }
        break;
    case BOCMD_OWNVIEW:
        VRGM_REGCT = 0;
        if (Index_QPStep >= n) {
            if (Index_QPStep > n)
                back_Painted();
            Index_QPStep = n;
        }
        break;
    // The variation lies on top of the game's moves, so the withdrawal is only counted here.
    // rmw_change_mode and to_LkOnGmQPMode carry it out once the variation is off the board.
    case BOCMD_VARY: ++VRGM_REGCT; break;
    default: break;
    }
}

int32_t TKZCCVRGmBocLkOnMng::rmw_change_mode(int32_t resmode, int32_t s)
{
    if (Mng_Mode == BOCMD_NONE)
        return 0;
    RMW_MODE = resmode;
    StdIdx_Mng = s;
    // Read before the list is cleared: so many variation moves may still lie on the board.
    const int32_t c = int32_t(St_AddMoves.size());
    St_BoardStones.clear();
    St_AddMoves.clear();
    if (Mng_Mode == BOCMD_OWNVIEW) {
        // The user's own view stays as it is; the room's mode and step are filed above, and the
        // marks go without touching the paint.
        Add_Marks.clear();
        return 0;
    }
    clear_AddMark(true);
    if (Mng_Mode == BOCMD_VARY) {
        // The order matters: first the variation's moves, then the withdrawn game moves, then the
        // steps to s. With 3 variation moves on game step 10 and 2 withdrawals, three moves come
        // off, then two more bring Index_QPStep to 8.
        for (int i = 0; i < c; ++i)
            back_Painted();
        for (; VRGM_REGCT > 0; --VRGM_REGCT)
            if (Index_QPStep > 0 && back_Painted())
                --Index_QPStep;
        while (Index_QPStep < s && game_Next()) { }
        while (Index_QPStep > s && back_Painted())
            --Index_QPStep;
    }
    Mng_Mode = resmode;
    if (resmode == BOCMD_LIVE || resmode == BOCMD_OVER) {
        const int32_t n = get_RecMoveCount();
        if (Index_QPStep <= n)
            game_End();
        // Catches a board that stands past a shortened list; the min below keeps the index inside
        // it even if a step back fails.
        while (Index_QPStep > n && back_Painted())
            --Index_QPStep;
        Index_QPStep = std::min(Index_QPStep, n);
    }
    if (resmode == BOCMD_VARY)
        St_BoardStones = the_board->get_NowBoardStones();
    to_ResizeBdSize();
    return 0;
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_Next(int32_t s)
{
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    // Filed before the mode is asked, so that to_RefreshWithTeacher finds the room's step even if
    // this board did not follow it.
    StdIdx_Mng = s;
    return Mng_Mode == BOCMD_OWNVIEW ? -1 : answer(game_Next());
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_Next5(int32_t s)
{
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    StdIdx_Mng = s;
    return Mng_Mode == BOCMD_OWNVIEW ? -1 : answer(game_Next5());
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_End(int32_t s)
{
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    StdIdx_Mng = s;
    return Mng_Mode == BOCMD_OWNVIEW ? -1 : answer(game_End());
}

void TKZCCVRGmBocLkOnMng::vary_Back(int32_t n)
{
    if (the_board->play_history.stone_movs.isEmpty() || St_AddMoves.isEmpty())
        return;
    if (n == 1) {
        if (back_Painted())
            St_AddMoves.removeLast();
        return;
    }
    // The list bounds the loop: asked for 5 with three moves filed, it ends after three and the
    // game's own moves stay.
    for (int i = 0; i < n && !St_AddMoves.isEmpty() && go_LogicBackOneStep(); ++i)
        St_AddMoves.removeLast();
    to_ResizeBdSize();
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_Pres(int32_t s)
{
    StdIdx_Mng = s;
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    if (Mng_Mode == BOCMD_OWNVIEW) {
        // The variation is not on the board in this view, so only its list is shortened; with an
        // empty list StdIdx_Mng alone carries the step.
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        return -1;
    }
    if (RMW_MODE == BOCMD_VARY) {
        vary_Back(1);
        return -1;
    }
    return answer(game_Pres());
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_Pres5(int32_t s)
{
    StdIdx_Mng = s;
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    if (Mng_Mode == BOCMD_OWNVIEW) {
        for (int i = 0; i < 5 && !St_AddMoves.isEmpty(); ++i)
            St_AddMoves.removeLast();
        return -1;
    }
    if (RMW_MODE == BOCMD_VARY) {
        vary_Back(5);
        return -1;
    }
    return answer(game_Pres5());
}

int32_t TKZCCVRGmBocLkOnMng::rmw_go_Start()
{
    if (Mng_Mode == BOCMD_NONE)
        return -1;
    if (Mng_Mode == BOCMD_OWNVIEW) {
        // In a variation the start is the point where it leaves the game, so the filed game step
        // is kept.
        if (RMW_MODE != BOCMD_VARY)
            StdIdx_Mng = 0;
        St_AddMoves.clear();
        return -1;
    }
    if (RMW_MODE == BOCMD_VARY) {
        if (the_board->play_history.stone_movs.isEmpty() || St_AddMoves.isEmpty())
            return -1;
        for (int i = int32_t(St_AddMoves.size()); i > 0 && go_LogicBackOneStep(); --i) { }
        St_AddMoves.clear();
        to_ResizeBdSize();
        return -1;
    }
    StdIdx_Mng = 0;
    return answer(game_Start());
}

int32_t TKZCCVRGmBocLkOnMng::rmw_sty_AddStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty)
{
    // Filed in either view; the answer is 1 when the move was also passed to the board and 0 when
    // it was only filed.
    St_AddMoves.append(CSCCMovPs(QPoint(srcx, srcy), QPoint(dstx, dsty)));
    if (Mng_Mode == BOCMD_OWNVIEW)
        return 0;
    go_Stone(QPoint(srcx, srcy), QPoint(dstx, dsty));
    return 1;
}

int32_t TKZCCVRGmBocLkOnMng::rmw_sty_AddMark(int32_t px, int32_t py, QChar addchr)
{
    KZCC_MARK mk;
    mk.mk_pos = QPoint(px, py);
    // A null character becomes a mark with empty text.
    mk.mk_val = addchr.isNull() ? QString() : QString(addchr);
    Add_Marks.append(mk);
    if (Mng_Mode == BOCMD_OWNVIEW)
        return 0;
    paint_ctrl->Draw_ChrMark(px, py, mk.mk_val);
    return 1;
}

int32_t TKZCCVRGmBocLkOnMng::rmw_sty_ClearMark()
{
    clear_AddMark(Mng_Mode != BOCMD_OWNVIEW);
    return 0;
}

bool TKZCCVRGmBocLkOnMng::to_LkOnGmQPMode()
{
    if (Mng_Mode == BOCMD_NONE || Mng_Mode == BOCMD_OWNVIEW)
        return false;
    const bool vary = Mng_Mode == BOCMD_VARY;
    // Set before the board is changed, so that a repaint below finds this mode and to_PaintAddMark
    // leaves the variation's marks out. St_AddMoves and Add_Marks are kept for the return.
    Mng_Mode = BOCMD_OWNVIEW;
    if (vary) {
        // The variation leaves the board first, so that the game's own moves are taken back.
        for (int i = int32_t(St_AddMoves.size()); i > 0 && go_LogicBackOneStep(); --i) { }
        for (; VRGM_REGCT > 0; --VRGM_REGCT)
            if (Index_QPStep > 0 && go_LogicBackOneStep())
                --Index_QPStep;
        paint_ctrl->clrDraw_ChrNumMarks();
    }
    // The user's view begins at the opening. If the board needs no game_Start, a removed variation
    // still calls for one repaint.
    if (get_RecMoveCount() > 0 && Index_QPStep != 0)
        game_Start();
    else if (vary)
        to_ResizeBdSize();
    return true;
}

bool TKZCCVRGmBocLkOnMng::to_RefreshWithTeacher()
{
    if (Mng_Mode != BOCMD_OWNVIEW)
        return false;
    Mng_Mode = RMW_MODE;
    // Going to the end takes in moves that arrived while the user was away.
    if (Mng_Mode == BOCMD_LIVE || Mng_Mode == BOCMD_OVER) {
        game_End();
        return true;
    }
    game_ToStep(StdIdx_Mng);
    if (Mng_Mode == BOCMD_VARY)
        show_StoredVariation();
    return true;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_Next()
{
    // The cli_ steps leave StdIdx_Mng alone, so the room's place is not lost, and outside the
    // user's own view they answer -1 without moving the board.
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_Next()) : -1;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_Next5()
{
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_Next5()) : -1;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_End()
{
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_End()) : -1;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_Pres()
{
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_Pres()) : -1;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_Pres5()
{
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_Pres5()) : -1;
}

int32_t TKZCCVRGmBocLkOnMng::cli_go_Start()
{
    return Mng_Mode == BOCMD_OWNVIEW ? answer(game_Start()) : -1;
}

bool TKZCCVRGmBocLkOnMng::clear_AddMark(bool needrepaint)
{
    // With no marks filed the paint is not touched, even if needrepaint is set.
    if (Add_Marks.isEmpty())
        return false;
    Add_Marks.clear();
    if (needrepaint)
        paint_ctrl->clrDraw_ChrNumMarks();
    return true;
}

void TKZCCVRGmBocLkOnMng::to_PaintAddMark()
{
    // Marks belong to a variation; in the user's own view they stay filed but are not drawn.
    if (Mng_Mode != BOCMD_VARY)
        return;
    for (const KZCC_MARK &mk : Add_Marks) {
        const QPoint c = to_Cell(mk.mk_pos);
        paint_ctrl->Draw_ChrMark(c.x(), c.y(), mk.mk_val);
    }
}

void TKZCCVRGmBocLkOnMng::to_PaintBoardCod()
{
    TKZCCShowManagerInterface::to_PaintBoardCod();
    to_PaintAddMark();
}

void TKZCCVRGmBocLkOnMng::to_ResizeBdSize()
{
    TKZCCShowManagerInterface::to_ResizeBdSize();
    to_PaintAddMark();
}
