/*
 * Keeps a school-room board in the state that received or recorded actions describe, as a set of
 * modes held in Mng_Mode. Pieces, marks and moves are tried on the_board, shown through paint_ctrl
 * and kept in lists by mode: Add_Marks, Ply_AddMoves for play and St_AddMoves for study. Those
 * lists and the step counters must stay in step with the board's own history, since going back,
 * exporting and rebuilding depend on them. Study is a branch on top of play or a record, undone
 * when it is left. NtIniMng_ALL rebuilds a whole state by clearing the board and replaying
 * everything through the same methods that handle single actions.
 */
#include "CKZICSclLkOnMng.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"

namespace kzicscllkonmng {
// The numbers are fixed: set_ToStudy adds or subtracts one to get between a mode and its study
// mode, and NtIniMng_ALL receives the same values as rmmode.
enum : int32_t {
    MD_EMPTY = -1,
    MD_SETUP = 1,
    MD_PLAYSET = 2,
    MD_STUDYSET = 3,
    MD_PLAYNEW = 4,
    MD_STUDYNEW = 5,
    MD_RECORD = 6,
    MD_STUDYREC = 7,
};

// is_kcmv is not filled here; whether a move castles is known only from the board's result once it
// is played.
KZIC_MOVPOS move(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    KZIC_MOVPOS m;
    m.src_pos = QPoint(srcx, srcy);
    m.dst_pos = QPoint(dstx, dsty);
    m.pwn_chg = bgchg;
    return m;
}

// The history runs on through play and study alike, which is why the moves of a branch are counted
// apart in Index_StdStep.
int32_t history_Size(const TKZICBoard &b)
{
    return int32_t(b.play_history.stone_movs.size());
}
} // namespace kzicscllkonmng

using namespace kzicscllkonmng;

// Manul_Chs exists from the start, so the methods below use it without a null test.
TKZICSclLkOnMng::TKZICSclLkOnMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>())
{
    Mng_Mode = MD_EMPTY;
}

TKZICSclLkOnMng::~TKZICSclLkOnMng() = default;

void TKZICSclLkOnMng::note(const QString &key)
{
    // A refusal of what the teacher or the recording sent is told in the room's message box.
    if (on_Note)
        on_Note(tenroText(key));
}

// ---- modes

bool TKZICSclLkOnMng::set_ClrBoardAll()
{
    if (Mng_Mode == MD_EMPTY)
        return false;
    the_board->clear_Board();
    ini_StonesAndData();
    Mng_Mode = MD_EMPTY;
    add_mode = -1;
    // -1 means that no record is open; the forward steps refuse a negative index.
    Index_QPStep = -1;
    Index_StdStep = -1;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    Manul_Chs->initial_sgf();
    return true;
}

bool TKZICSclLkOnMng::set_MngModeToAddStart()
{
    // Set-up begins from the empty mode only, so it can't run into a game or record already on the
    // board.
    if (Mng_Mode != MD_EMPTY)
        return false;
    Mng_Mode = MD_SETUP;
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    return true;
}

void TKZICSclLkOnMng::NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    add_stone.c_type = sttype;
    add_stone.c_col = stcol;
    add_stone.c_pos = QPoint(posx, posy);
    // A bad type or colour is dropped without a word. A bad square, or a piece the board refuses,
    // gives a note unless quiet_SetUp is set.
    if (sttype <= 0 || sttype > KZIC_ST_PAWN || (stcol != KZIC_COL_WHITE && stcol != KZIC_COL_BLACK))
        return;
    if (CKZICLogicDef::is_OnBoard(posx, posy) && the_board->add_OneStoneInBD(add_stone, QPoint(posx, posy)))
        paint_ctrl->Draw_Stone(posx, posy, is_WhiteDown, the_board.get());
    else if (!quiet_SetUp)
        note(QStringLiteral("ERR_ICHSADSTPOS"));
}

void TKZICSclLkOnMng::NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk)
{
    if (!CKZICLogicDef::is_OnBoard(posx, posy) || admk.isEmpty())
        return;
    KZIC_MARK m;
    m.mk_pos = QPoint(posx, posy);
    m.mk_val = admk;
    Add_Marks.append(m);
    // Only the new mark is drawn; the earlier ones are on the layer already.
    draw_Marks({m});
}

bool TKZICSclLkOnMng::clear_AddMark()
{
    const bool had = !Add_Marks.isEmpty();
    Add_Marks.clear();
    // The layer is wiped even when the list is empty, because marks drawn from the record never
    // enter Add_Marks.
    paint_ctrl->clrDraw_ChrNumMarks();
    return had;
}

bool TKZICSclLkOnMng::set_MngModeToCBPlay()
{
    // The record is emptied first and then takes the pieces and marks as its opening position.
    // Add_Marks itself keeps its contents.
    Manul_Chs->initial_sgf();
    Manul_Chs->set_AddStList(&the_board->add_stones);
    Manul_Chs->set_AddMarkList(&Add_Marks);
    Index_QPStep = 0;
    Mng_Mode = MD_PLAYSET;
    return true;
}

bool TKZICSclLkOnMng::set_NewBoardAll()
{
    // Works from whatever mode the board is in, and unlike set_ClrBoardAll it ends with the start
    // position ready for play.
    the_board->clear_Board();
    ini_Board();
    Mng_Mode = MD_PLAYNEW;
    add_mode = -1;
    Index_QPStep = -1;
    Index_StdStep = -1;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    Manul_Chs->initial_sgf();
    return true;
}

// Sets the position before a record's first move; a record without pieces of its own starts from
// the normal position. It reads Manul_Chs, so a new record must be in place before the call.
void TKZICSclLkOnMng::set_RecordStart()
{
    if (Manul_Chs->add_stones.isEmpty())
        the_board->ini_StoneToBoard();
    else
        the_board->ini_BoardByAddStones(&Manul_Chs->add_stones);
}

bool TKZICSclLkOnMng::doqp_LoadFromString(const QString &qpstr)
{
    // The text is read into a fresh record that replaces the old one only on success, so an
    // unreadable text leaves record, board and mode as they were.
    auto rec = std::make_unique<TKZICQiPu>();
    if (rec->loadFromString(qpstr) < 0) {
        note(QStringLiteral("ERR_SGFERROR"));
        return false;
    }
    Manul_Chs = std::move(rec);
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    Index_QPStep = 0;
    Mng_Mode = MD_RECORD;
    add_mode = -1;
    set_RecordStart();
    ini_StonesAndData();
    return true;
}

void TKZICSclLkOnMng::NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg)
{
    if (!CKZICLogicDef::is_OnBoard(srcx, srcy) || !CKZICLogicDef::is_OnBoard(dstx, dsty))
        return;
    KZIC_MOVPOS mv = move(srcx, srcy, dstx, dsty, bgchg);
    // The board decides whether the move is legal; an illegal one ends here, with marks and lists
    // unchanged.
    const int32_t r = dotrs_GoStoneOther(mv, bgchg);
    if (r == KZIC_MV_ILLEGAL)
        return;
    clear_AddMark();
    mv.is_kcmv = r == KZIC_MV_CASTLE;
    // The mode decides which list takes the move, so a caller that replays moves must have set the
    // right mode beforehand.
    if (Mng_Mode == MD_PLAYSET || Mng_Mode == MD_PLAYNEW) {
        Ply_AddMoves.append(mv);
    } else if (is_StudyMode()) {
        St_AddMoves.append(mv);
        ++Index_StdStep;
    }
}

// ---- navigation

void TKZICSclLkOnMng::take_BackStudy()
{
    // Index_StdStep limits the loop to the branch: with 6 play moves and 3 study moves the history
    // holds 9, and three steps back leave the 6. It stops early if the board can't go back.
    while (Index_StdStep > 0 && history_Size(*the_board) > 0) {
        if (!go_LogicBackOneStep())
            break;
        --Index_StdStep;
    }
    // Brings a counter of -1, as a cleared board has, up to 0.
    Index_StdStep = std::max(Index_StdStep, 0);
}

bool TKZICSclLkOnMng::doqp_goStart()
{
    const int32_t hist = history_Size(*the_board);
    switch (Mng_Mode) {
    case MD_SETUP: {
        // Read before the board is cleared, since the result tells whether there was a piece to
        // remove. Marks stay.
        const bool had = !the_board->add_stones.isEmpty();
        the_board->clear_Board();
        ini_StonesAndData();
        return had;
    }
    case MD_PLAYSET:
    case MD_PLAYNEW:
        if (hist == 0 || Ply_AddMoves.isEmpty())
            return false;
        while (history_Size(*the_board) > 0 && go_LogicBackOneStep()) { }
        Ply_AddMoves.clear();
        to_ResizeBdSize();
        return true;
    case MD_RECORD:
        if (record_Steps() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0)
            return false;
        // A record returns to its opening position by setting it anew, not by taking back one move
        // after another.
        Index_QPStep = 0;
        set_RecordStart();
        ini_StonesAndData();
        to_PaintAddMark();
        return true;
    case MD_STUDYSET:
    case MD_STUDYNEW:
    case MD_STUDYREC:
        if (Index_StdStep <= 0 || hist == 0)
            return false;
        // Undoes the branch alone; the position it started from stays on the board, and so does
        // the study mode.
        take_BackStudy();
        clear_AddMark();
        St_AddMoves.clear();
        to_ResizeBdSize();
        return true;
    default: return false;
    }
}

bool TKZICSclLkOnMng::doqp_goPres()
{
    const int32_t hist = history_Size(*the_board);
    switch (Mng_Mode) {
    case MD_SETUP: {
        KZIC_Stone st;
        // st receives the piece taken off, whose square is needed to erase it; a type of 0 or less
        // means that none was left.
        the_board->del_LastAddOneStone(st);
        if (st.c_type <= 0)
            return false;
        paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, the_board.get());
        return true;
    }
    case MD_PLAYSET:
    case MD_PLAYNEW:
        if (hist <= 1)
            to_PaintAddMark();
        // The list gives up its last move only after the board has gone back, so the two keep the
        // same length.
        if (hist == 0 || !goBack_OneStepBase())
            return false;
        if (Ply_AddMoves.isEmpty())
            return false;
        Ply_AddMoves.removeLast();
        return true;
    case MD_RECORD:
        if (record_Steps() == 0) {
            to_PaintAddMark();
            return false;
        }
        // The index drops only when the board has taken the move back.
        if (Index_QPStep <= 0 || !goBack_OneStepBase())
            return false;
        paint_ctrl->clrDraw_ChrNumMarks();
        --Index_QPStep;
        return true;
    case MD_STUDYSET:
    case MD_STUDYNEW:
    case MD_STUDYREC:
        // Index_StdStep at 0 stops here even if the history still holds moves, since those were
        // played before the branch.
        if (Index_StdStep <= 0 || hist == 0 || !goBack_OneStepBase())
            return false;
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        --Index_StdStep;
        clear_AddMark();
        return true;
    default: return false;
    }
}

bool TKZICSclLkOnMng::doqp_goPres5()
{
    const int32_t hist = history_Size(*the_board);
    switch (Mng_Mode) {
    case MD_SETUP: {
        // Taken before the loop, because the pieces may all be gone after it.
        const bool had = !the_board->add_stones.isEmpty();
        for (int i = 0; i < 5; ++i) {
            KZIC_Stone st;
            the_board->del_LastAddOneStone(st);
            if (st.c_type <= 0)
                break;
            paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, the_board.get());
        }
        return had;
    }
    case MD_PLAYSET:
    case MD_PLAYNEW:
        if (hist == 0 || Ply_AddMoves.isEmpty())
            return false;
        // Takes back up to five moves and ends early at the opening position, so with three moves
        // played all three go.
        for (int i = 0; i < 5 && history_Size(*the_board) > 0; ++i) {
            if (!go_LogicBackOneStep())
                break;
            if (!Ply_AddMoves.isEmpty())
                Ply_AddMoves.removeLast();
        }
        // The view is refreshed once, after the whole group of steps.
        to_ResizeBdSize();
        return true;
    case MD_RECORD:
        if (record_Steps() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0)
            return false;
        // From step 12 this ends at 7, and from step 3 at 0.
        for (int i = 0; i < 5 && Index_QPStep > 0; ++i) {
            if (!go_LogicBackOneStep())
                break;
            --Index_QPStep;
        }
        to_ResizeBdSize();
        return true;
    case MD_STUDYSET:
    case MD_STUDYNEW:
    case MD_STUDYREC:
        if (Index_StdStep <= 0 || hist == 0)
            return false;
        for (int i = 0; i < 5 && Index_StdStep > 0; ++i) {
            --Index_StdStep;
            if (!go_LogicBackOneStep())
                break;
            if (!St_AddMoves.isEmpty())
                St_AddMoves.removeLast();
        }
        Index_StdStep = std::max(Index_StdStep, 0);
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    default: return false;
    }
}

bool TKZICSclLkOnMng::logic_RecordNext()
{
    // Index_QPStep counts the moves played, which makes it the index of the next one: at step 0
    // the move at index 0 follows. The range test must come before at().
    if (Index_QPStep < 0 || Index_QPStep >= record_Steps())
        return false;
    const KZIC_MOVPOS m = Manul_Chs->stone_id.at(Index_QPStep);
    // A damaged record stops at the step the board refuses.
    if (go_LogicStone(m) == KZIC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

int32_t TKZICSclLkOnMng::doqp_goNext()
{
    if (Mng_Mode != MD_RECORD || Index_QPStep < 0)
        return 0;
    const int32_t n = record_Steps();
    if (n == 0 || Index_QPStep >= n) {
        // At the end there is nothing to play, but the record's marks are drawn again.
        to_PaintAddMark();
        return 0;
    }
    const KZIC_MOVPOS m = Manul_Chs->stone_id.at(Index_QPStep);
    // Unlike the jumps by five or to the end, a single step goes through the same call as a
    // received move.
    if (dotrs_GoStoneOther(m, m.pwn_chg) == KZIC_MV_ILLEGAL)
        return 0;
    ++Index_QPStep;
    // The record's marks belong to its last position: in a record of 30 moves they appear when
    // step 29 becomes 30.
    if (Index_QPStep >= n)
        to_PaintAddMark();
    return 1;
}

int32_t TKZICSclLkOnMng::doqp_goNext5()
{
    if (Mng_Mode != MD_RECORD || Index_QPStep < 0)
        return 0;
    const int32_t n = record_Steps();
    if (n == 0 || Index_QPStep >= n) {
        to_PaintAddMark();
        return 0;
    }
    // From step 28 of 30 this plays two moves and stops.
    for (int i = 0; i < 5 && logic_RecordNext(); ++i) { }
    to_ResizeBdSize();
    return 1;
}

int32_t TKZICSclLkOnMng::doqp_goEnd()
{
    if (Mng_Mode != MD_RECORD || Index_QPStep < 0)
        return 0;
    const int32_t n = record_Steps();
    if (n == 0 || Index_QPStep >= n) {
        to_PaintAddMark();
        return 0;
    }
    // Ends at the last move or at the first one the board refuses; the record's marks then appear
    // only in the first case.
    while (logic_RecordNext()) { }
    to_ResizeBdSize();
    return 1;
}

// Moves a record to a given step, forwards or backwards. A target outside the record ends at its
// nearest limit: with 10 moves, 15 stops at 10 and -2 stops at 0. A target equal to the present
// step changes nothing and still returns 1, while an empty record returns 0.
int32_t TKZICSclLkOnMng::doqp_goJump(int32_t stdx)
{
    const int32_t n = record_Steps();
    if (Mng_Mode != MD_RECORD || Index_QPStep < 0 || n == 0)
        return 0;
    if (Index_QPStep < stdx) {
        while (Index_QPStep < stdx && Index_QPStep < n && logic_RecordNext()) { }
        to_ResizeBdSize();
    } else if (stdx < Index_QPStep) {
        while (stdx < Index_QPStep && Index_QPStep > 0 && go_LogicBackOneStep())
            --Index_QPStep;
        to_ResizeBdSize();
    }
    return 1;
}

// ---- study

bool TKZICSclLkOnMng::set_ToStudy(bool isstdy)
{
    if (isstdy) {
        if (Mng_Mode != MD_PLAYSET && Mng_Mode != MD_PLAYNEW && Mng_Mode != MD_RECORD)
            return false;
        St_BoardStones.clear();
        St_AddMoves.clear();
        clear_AddMark();
        // The list returned is owned by the caller, hence the unique_ptr. Its copy in
        // St_BoardStones is the position the branch starts from, which get_NowStdyDlgQPString
        // needs.
        std::unique_ptr<QList<KZIC_Stone>> now(the_board->get_NowBoardStones());
        if (now)
            St_BoardStones = *now;
        Index_StdStep = 0;
        // Turns 2, 4 or 6 into 3, 5 or 7; the test above lets no other mode through.
        Mng_Mode += 1;
    } else {
        if (!is_StudyMode())
            return false;
        clear_AddMark();
        paint_ctrl->clrDraw_StsMarkLayer();
        // Must run while Index_StdStep still holds the number of study moves, so before it is set
        // to 0 below.
        take_BackStudy();
        St_AddMoves.clear();
        Mng_Mode -= 1;
        add_mode = -1;
        Index_StdStep = 0;
        // Comes after the mode has changed back, because the marks to draw are chosen by mode.
        to_ResizeBdSize();
    }
    // A piece selected before the change must not stay the source of a move in the other mode.
    sel_pos = QPoint(-1, -1);
    to_clrMoveMark(true);
    repaint_Mark();
    return true;
}

// ---- whole state

void TKZICSclLkOnMng::NtIniMng_ALL(int32_t rmmode, const QString &qpinfo, int32_t nowstpidx,
                                   const QList<KZIC_Stone> &addstlist, const QList<KZIC_MARK> &admklist,
                                   const QList<KZIC_MOVPOS> &stplaymvlist, const QList<KZIC_MOVPOS> &ststdymvlist,
                                   const QList<KZIC_MARK> &stdymklist)
{
    auto play = [this](const QList<KZIC_MOVPOS> &mvs) {
        for (const KZIC_MOVPOS &m : mvs)
            NtRec_GOSTEP(m.src_pos.x(), m.src_pos.y(), m.dst_pos.x(), m.dst_pos.y(), m.pwn_chg);
    };
    auto marks = [this](const QList<KZIC_MARK> &mks) {
        for (const KZIC_MARK &m : mks)
            NtRec_AdMark(m.mk_pos.x(), m.mk_pos.y(), m.mk_val);
    };
    // Everything starts from an empty board, so a mode outside 1 to 7 leaves it empty. The result
    // doesn't matter here: false only means that the mode was empty already.
    set_ClrBoardAll();
    // Modes 1 to 3 build on each other: pieces and marks first, then play with its moves, then
    // study. Mode 2 stops after the second stage.
    if (rmmode >= MD_SETUP && rmmode <= MD_STUDYSET) {
        Mng_Mode = MD_SETUP;
        for (const KZIC_Stone &s : addstlist)
            NtRec_CBADST(s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type);
        marks(admklist);
        if (rmmode >= MD_PLAYSET) {
            set_MngModeToCBPlay();
            play(stplaymvlist);
        }
        if (rmmode == MD_STUDYSET) {
            // The mode must change before the study moves are replayed, or they would be added to
            // the play moves.
            set_ToStudy(true);
            play(ststdymvlist);
            marks(stdymklist);
        }
    } else if (rmmode == MD_PLAYNEW || rmmode == MD_STUDYNEW) {
        set_NewBoardAll();
        play(stplaymvlist);
        if (rmmode == MD_STUDYNEW) {
            set_ToStudy(true);
            play(ststdymvlist);
            marks(stdymklist);
        }
    } else if (rmmode == MD_RECORD || rmmode == MD_STUDYREC) {
        // With an unreadable record the board stays cleared, and the study moves are not tried on
        // it.
        if (!doqp_LoadFromString(qpinfo))
            return;
        // The jump comes before study, so that the branch starts from the right position. With
        // step 12 and two legal study moves the result is mode 7, Index_QPStep 12 and
        // Index_StdStep 2.
        doqp_goJump(nowstpidx);
        if (rmmode == MD_STUDYREC) {
            set_ToStudy(true);
            play(ststdymvlist);
            marks(stdymklist);
        }
    }
}

QString TKZICSclLkOnMng::get_NowStdyDlgQPString() const
{
    // Built in a record of its own, so that the export and the change of promotion codes below
    // leave the board's lists alone.
    TKZICQiPu rec;
    std::unique_ptr<QList<KZIC_Stone>> now;
    switch (Mng_Mode) {
    case MD_SETUP:
        rec.set_AddStList(&the_board->add_stones);
        rec.set_AddMarkList(&Add_Marks);
        break;
    case MD_PLAYSET:
        rec.set_AddStList(&the_board->add_stones);
        rec.set_AddMarkList(&Add_Marks);
        rec.set_StepList(&Ply_AddMoves);
        break;
    case MD_PLAYNEW: rec.set_StepList(&Ply_AddMoves); break;
    case MD_RECORD: rec.set_QiPuAttrInfo(Manul_Chs.get()); break;
    case MD_STUDYSET:
    case MD_STUDYNEW:
    case MD_STUDYREC:
        if (Mng_Mode == MD_STUDYREC)
            rec.set_QiPuAttrInfo(Manul_Chs.get());
        // A study is exported as a position of its own: the pieces at the start of the branch and
        // the study moves, without the moves that led there.
        rec.set_AddStList(&St_BoardStones);
        rec.set_AddMarkList(&Add_Marks);
        rec.set_StepList(&St_AddMoves);
        break;
    default: break;
    }
    // Study and play moves keep -1 for "no promotion"; the record reads only 0 or a code.
    for (KZIC_MOVPOS &m : rec.stone_id)
        if (m.pwn_chg < KZIC_PWCHG_QUEEN || m.pwn_chg > KZIC_PWCHG_BISHOP)
            m.pwn_chg = 0;
    return rec.get_SaveQiPuString();
}

// ---- marks and drawing

void TKZICSclLkOnMng::draw_Marks(const QList<KZIC_MARK> &marks)
{
    for (const KZIC_MARK &m : marks) {
        // Marks are kept as board squares and turned for the viewer only when drawn, so they stay
        // right when the board is turned.
        const QPoint s = TKZICPaintCtrl::to_Screen(m.mk_pos, is_WhiteDown);
        paint_ctrl->Draw_ChrMark(s.x(), s.y(), m.mk_val);
    }
}

void TKZICSclLkOnMng::to_PaintAddMark()
{
    // Set-up and study show the current marks whenever this is called. Marks kept in the record
    // are tied to a position: the opening one in play from a set-up, the last one in a loaded
    // record.
    switch (Mng_Mode) {
    case MD_SETUP:
    case MD_STUDYSET:
    case MD_STUDYNEW:
    case MD_STUDYREC: draw_Marks(Add_Marks); break;
    case MD_PLAYSET:
        if (history_Size(*the_board) == 0)
            draw_Marks(Manul_Chs->add_marks);
        break;
    case MD_RECORD:
        if (record_Steps() == 0 || Index_QPStep >= record_Steps())
            draw_Marks(Manul_Chs->add_marks);
        break;
    default: break;
    }
}

void TKZICSclLkOnMng::to_ResizeBdSize()
{
    set_Resize();
    to_PaintAddMark();
}

// ---- recorded actions

void TKZICSclLkOnMng::ini_RoomState(int rmmode, const QString &qpinfo, int nowstpidx,
                                    const QList<TRecdPiece> &addstlist, const QList<TRecdMark> &admklist,
                                    const QList<TRecdMove> &stplaymvlist, const QList<TRecdMove> &ststdymvlist,
                                    const QList<TRecdMark> &stdymklist)
{
    // Turns the recording's plain types into the board's own; the checks are left to the methods
    // that replay them.
    QList<KZIC_Stone> pcs;
    for (const TRecdPiece &p : addstlist)
        pcs.append({p.sttype, QPoint(p.posx, p.posy), p.stcol});
    auto mks = [](const QList<TRecdMark> &l) {
        QList<KZIC_MARK> out;
        for (const TRecdMark &m : l)
            out.append({QPoint(m.posx, m.posy), m.admk});
        return out;
    };
    auto mvs = [](const QList<TRecdMove> &l) {
        QList<KZIC_MOVPOS> out;
        for (const TRecdMove &m : l)
            out.append(move(m.srcx, m.srcy, m.dstx, m.dsty, m.bgchg));
        return out;
    };
    NtIniMng_ALL(rmmode, qpinfo, nowstpidx, pcs, mks(admklist), mvs(stplaymvlist), mvs(ststdymvlist), mks(stdymklist));
    // The mode is tested after the rebuild, because a record that failed to load leaves the empty
    // mode and must not be announced.
    if ((Mng_Mode == MD_RECORD || Mng_Mode == MD_STUDYREC) && on_RecordLoaded)
        on_RecordLoaded();
}

void TKZICSclLkOnMng::load_Record(const QString &qpstr)
{
    // The test order matters: the callback runs only once the new record is in place.
    if (doqp_LoadFromString(qpstr) && on_RecordLoaded)
        on_RecordLoaded();
}

// Texts and drawings don't touch the board state; they go to the room's handler and are dropped
// when none is set.
void TKZICSclLkOnMng::show_Text(const QString &text)
{
    if (on_Text)
        on_Text(text);
}

void TKZICSclLkOnMng::add_SmcDgm(const TKZHanvoSmcDgm &dgm)
{
    if (on_Dgm)
        on_Dgm(dgm);
}
