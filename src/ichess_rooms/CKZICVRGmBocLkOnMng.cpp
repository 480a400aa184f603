/*
 * Keeps two states side by side: RMW_MODE and StdIdx_Mng follow the commentator, while Mng_Mode
 * and Index_QPStep say what this board shows. Relayed moves enter the record whichever of the two
 * is on view; the rmw_ calls carry the commentator's actions and the cli_ calls the onlooker's own
 * steps. In MD_OWNSTUDY the two states part: the rmw_ calls only note moves, marks and index, and
 * to_RefreshWithTeacher has show_Commentator draw the result. While the mode is MD_NONE, relayed
 * moves are refused.
 */
#include "CKZICVRGmBocLkOnMng.h"

#include "CKZICQiPu.h"

TKZICVRGmBocLkOnMng::TKZICVRGmBocLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICBocMngBase(owner, resmix, host)
{
}

TKZICVRGmBocLkOnMng::~TKZICVRGmBocLkOnMng() = default;

// ---- entry and the relayed game

void TKZICVRGmBocLkOnMng::set_MngIniInfo(bool gmisstart, int32_t mngmode, int32_t mngstidx,
                                         const QList<KZIC_MOVPOS> &strec, const QList<KZIC_MOVPOS> &ststdymvlist,
                                         const QList<KZIC_MARK> &stdymklist)
{
    if (!gmisstart) {
        Mng_Mode = RMW_MODE = MD_NONE;
        return;
    }
    reset_Game();
    load_Record(strec);
    // A commentator state the board does not know is taken as live.
    if (mngmode != MD_RECORD && mngmode != MD_STUDY && mngmode != MD_OVER)
        mngmode = MD_LIVE;
    Mng_Mode = RMW_MODE = mngmode;
    StdIdx_Mng = mngstidx;
    if (mngmode == MD_LIVE || mngmode == MD_OVER) {
        // Live and over stand at the end of the record, so the index passed in gives way to the
        // record's length.
        StdIdx_Mng = rec_Count();
        show_At(rec_Count());
        return;
    }
    if (mngmode == MD_STUDY) {
        St_AddMoves = ststdymvlist;
        // Marks off the board or beyond kMaxMarks are dropped here; the study moves are tested
        // later, when show_Commentator plays them.
        for (const KZIC_MARK &m : stdymklist)
            if (CKZICLogicDef::is_OnBoard(m.mk_pos) && Add_Marks.size() < kMaxMarks)
                Add_Marks.append(m);
    }
    show_Commentator();
}

void TKZICVRGmBocLkOnMng::net_RmGoStart()
{
    reset_Game();
    StdIdx_Mng = 0;
    Mng_Mode = RMW_MODE = MD_LIVE;
}

bool TKZICVRGmBocLkOnMng::net_RmGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    if (Mng_Mode == MD_NONE)
        return false;
    KZIC_MOVPOS mv;
    mv.src_pos = QPoint(srcx, srcy);
    mv.dst_pos = QPoint(dstx, dsty);
    mv.pwn_chg = bgchg;
    if (!push_Relay(mv))
        return false;
    // Board and commentator are judged separately: in an own study begun from live, the board
    // stays where it is while StdIdx_Mng moves on to the new end.
    if (Mng_Mode == MD_LIVE)
        step_Next();
    if (RMW_MODE == MD_LIVE)
        StdIdx_Mng = rec_Count();
    return true;
}

void TKZICVRGmBocLkOnMng::net_RmRegret()
{
    if (Mng_Mode == MD_NONE || !pop_Relay())
        return;
    // n is the length after the take-back. When 20 moves become 19, a board at 20 has to step back
    // once, while one at 12 in the record keeps its position.
    const int32_t n = rec_Count();
    switch (Mng_Mode) {
    case MD_LIVE:
        VRGM_REGCT = 0;
        if (Index_QPStep > n)
            goBack_OneStepBase();
        Index_QPStep = StdIdx_Mng = n;
        break;
    case MD_RECORD:
        VRGM_REGCT = 0;
        if (Index_QPStep < n)
            break;
        if (Index_QPStep > n)
            goBack_OneStepBase();
        Index_QPStep = StdIdx_Mng = n;
        Mng_Mode = MD_LIVE;
        break;
    case MD_OWNSTUDY:
        VRGM_REGCT = 0;
        if (Index_QPStep > n) {
            goBack_OneStepBase();
            Index_QPStep = n;
        }
        break;
    // The study position stays as it is; the take-back is only counted.
    case MD_STUDY: ++VRGM_REGCT; break;
    default: break;
    }
}

// ---- following the commentator

int32_t TKZICVRGmBocLkOnMng::follow_To(int32_t k)
{
    // With 30 moves an index of 35 becomes 30 and -2 becomes 0. From 10, a target of 11 or 9 is a
    // single step, 15 goes through show_At, and 10 itself gives -1 because nothing moves.
    k = qBound(0, k, rec_Count());
    if (k == Index_QPStep)
        return -1;
    if (k == Index_QPStep + 1)
        step_Next();
    else if (k == Index_QPStep - 1)
        step_Back();
    else
        show_At(k);
    return Index_QPStep;
}

void TKZICVRGmBocLkOnMng::show_Commentator()
{
    Mng_Mode = RMW_MODE;
    VRGM_REGCT = 0;
    paint_ctrl->clrDraw_ChrNumMarks();
    if (RMW_MODE == MD_LIVE || RMW_MODE == MD_OVER) {
        show_At(rec_Count());
        return;
    }
    if (RMW_MODE != MD_STUDY) {
        show_At(StdIdx_Mng);
        return;
    }
    // The study moves that cannot be played on that position are not kept.
    show_At(StdIdx_Mng);
    // Each move is tried on the position left by those before it; a refused one is skipped and the
    // later ones still get their turn. Afterwards St_AddMoves matches the moves on the board,
    // which later study take-backs count on.
    QList<KZIC_MOVPOS> played;
    for (const KZIC_MOVPOS &m : St_AddMoves)
        if (go_LogicStone(m) != KZIC_MV_ILLEGAL)
            played.append(m);
    St_AddMoves = played;
    to_ResizeBdSize();
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_Next(int32_t mngstidx)
{
    if (Mng_Mode == MD_NONE)
        return -1;
    // The index is noted before the study test, so a return from an own study finds the
    // commentator's latest position although the board did not move now.
    StdIdx_Mng = mngstidx;
    if (Mng_Mode == MD_OWNSTUDY || Mng_Mode == MD_STUDY)
        return -1;
    return follow_To(mngstidx);
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_Next5(int32_t mngstidx)
{
    // The index passed in is already the target, so five steps need no count here; follow_To works
    // out the distance. The same goes for the end.
    return rmw_go_Next(mngstidx);
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_End(int32_t mngstidx)
{
    return rmw_go_Next(mngstidx);
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_Pres(int32_t mngstidx)
{
    StdIdx_Mng = mngstidx;
    if (Mng_Mode == MD_NONE)
        return -1;
    if (Mng_Mode == MD_OWNSTUDY) {
        // Only the noted move goes, since the board is showing the onlooker's own position.
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        return -1;
    }
    if (RMW_MODE == MD_STUDY) {
        if (St_AddMoves.isEmpty())
            return -1;
        St_AddMoves.removeLast();
        // Steps back only while the board's move count is above the record index, so that a move
        // of the record is not undone with the study.
        if (get_HisStoneMVCount() > Index_QPStep)
            goBack_OneStepBase();
        return -1;
    }
    return follow_To(mngstidx);
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_Pres5(int32_t mngstidx)
{
    StdIdx_Mng = mngstidx;
    if (Mng_Mode == MD_NONE)
        return -1;
    // Capped at what the study holds: with 3 moves, five back removes 3 and leaves none.
    const int32_t c = qMin<int32_t>(5, int32_t(St_AddMoves.size()));
    if (Mng_Mode == MD_OWNSTUDY) {
        St_AddMoves.resize(St_AddMoves.size() - c);
        return -1;
    }
    if (RMW_MODE == MD_STUDY) {
        if (c == 0)
            return -1;
        St_AddMoves.resize(St_AddMoves.size() - c);
        // Drawn in one go from the record position plus the shortened list, not undone move by
        // move.
        show_At(Index_QPStep, St_AddMoves);
        return -1;
    }
    return follow_To(mngstidx);
}

int32_t TKZICVRGmBocLkOnMng::rmw_go_Start()
{
    if (Mng_Mode == MD_NONE)
        return -1;
    if (Mng_Mode == MD_OWNSTUDY) {
        // While the commentator studies, the start is that of his study, so his place in the
        // record must stay.
        if (RMW_MODE != MD_STUDY)
            StdIdx_Mng = 0;
        St_AddMoves.clear();
        return -1;
    }
    if (RMW_MODE == MD_STUDY) {
        if (St_AddMoves.isEmpty())
            return -1;
        St_AddMoves.clear();
        show_At(Index_QPStep);
        return -1;
    }
    StdIdx_Mng = 0;
    return follow_To(0) < 0 ? -1 : 0;
}

int32_t TKZICVRGmBocLkOnMng::rmw_change_mode(int32_t resmode, int32_t mngstidx)
{
    if (Mng_Mode == MD_NONE || resmode < MD_LIVE || resmode > MD_OVER)
        return 0;
    RMW_MODE = resmode;
    StdIdx_Mng = mngstidx;
    // Cleared before the own-study test, so that a later return does not replay moves and marks of
    // a study the commentator has left.
    St_AddMoves.clear();
    Add_Marks.clear();
    if (Mng_Mode == MD_OWNSTUDY)
        return 0;
    show_Commentator();
    return 0;
}

int32_t TKZICVRGmBocLkOnMng::rmw_sty_AddStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    KZIC_MOVPOS mv;
    mv.src_pos = QPoint(srcx, srcy);
    mv.dst_pos = QPoint(dstx, dsty);
    mv.pwn_chg = bgchg;
    if (Mng_Mode == MD_NONE || RMW_MODE != MD_STUDY)
        return 0;
    if (Mng_Mode == MD_OWNSTUDY) {
        // Not tried on the board, which shows another position; show_Commentator tests it on
        // return.
        St_AddMoves.append(mv);
        return 0;
    }
    // A move the board refuses is not kept: the board shows what it could play.
    if (play_Study(mv) == KZIC_MV_ILLEGAL)
        return 0;
    St_AddMoves.append(mv);
    return 1;
}

int32_t TKZICVRGmBocLkOnMng::rmw_sty_AddMark(int32_t px, int32_t py, QChar addchr)
{
    if (!CKZICLogicDef::is_OnBoard(px, py) || Add_Marks.size() >= kMaxMarks)
        return 0;
    KZIC_MARK m;
    m.mk_pos = QPoint(px, py);
    m.mk_val = QString(addchr);
    Add_Marks.append(m);
    // The mark is kept for the return but not drawn over the onlooker's own position.
    if (Mng_Mode == MD_OWNSTUDY)
        return 0;
    paint_ctrl->Draw_ChrMark(px, py, m.mk_val);
    return 1;
}

int32_t TKZICVRGmBocLkOnMng::rmw_sty_ClearMark()
{
    clear_AddMark(Mng_Mode != MD_OWNSTUDY);
    return 0;
}

// ---- the onlooker's own study

bool TKZICVRGmBocLkOnMng::to_LkOnGmQPMode()
{
    if (Mng_Mode == MD_NONE || Mng_Mode == MD_OWNSTUDY)
        return false;
    Mng_Mode = MD_OWNSTUDY;
    paint_ctrl->clrDraw_ChrNumMarks();
    // The own study begins at the start of the record. The commentator's marks leave the board,
    // but the lists stay filled for the return.
    show_At(0);
    return true;
}

bool TKZICVRGmBocLkOnMng::to_RefreshWithTeacher()
{
    if (Mng_Mode != MD_OWNSTUDY)
        return false;
    show_Commentator();
    return true;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_Next()
{
    // The mode is tested first, so outside an own study no step is made and the commentator's
    // position stays on the board. The other cli_ calls rely on the same order.
    return Mng_Mode == MD_OWNSTUDY && step_Next() ? Index_QPStep : -1;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_Next5()
{
    return Mng_Mode == MD_OWNSTUDY && step_NextN(5) ? Index_QPStep : -1;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_End()
{
    // The record length is an upper bound for the steps ahead: at 12 of 30 only 18 remain.
    return Mng_Mode == MD_OWNSTUDY && step_NextN(rec_Count()) ? Index_QPStep : -1;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_Pres()
{
    return Mng_Mode == MD_OWNSTUDY && step_Back() ? Index_QPStep : -1;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_Pres5()
{
    return Mng_Mode == MD_OWNSTUDY && step_BackN(5) ? Index_QPStep : -1;
}

int32_t TKZICVRGmBocLkOnMng::cli_go_Start()
{
    return Mng_Mode == MD_OWNSTUDY && step_Start() ? Index_QPStep : -1;
}
