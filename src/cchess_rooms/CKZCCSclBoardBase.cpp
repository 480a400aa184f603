/*
 * Runs a Chinese-chess demonstration board as a state machine on Mng_Mode: set-up, play from a
 * set-up or the opening, stepping through a record, and a study branch on top of these last three.
 * Played moves, record moves and branch moves are kept apart in Ply_AddMoves, Manul_Chs and
 * St_AddMoves, while the rules board has one history, so a step back must shorten the matching
 * list or index together with the board. ini_All rebuilds a whole state by replaying the same step
 * methods, and get_NowStdyDlgQPString turns the current state back into record text.
 */
#include "CKZCCSclBoardBase.h"
#include "CCChessLog.h"

#include "CTenroContext.h"

TKZCCSclBoardBase::TKZCCSclBoardBase(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host)
    : TKZCCShowManagerInterface(owner, resmix, host), Manul_Chs(std::make_unique<TKZCCQiPu>())
{
    Mng_Mode = SCLMD_NONE;
}

TKZCCSclBoardBase::~TKZCCSclBoardBase() = default;

void TKZCCSclBoardBase::msg(const char *key)
{
    if (is_Rebuilding) {
        qCWarning(lcCChess) << "school board of room" << Room_ID << "while rebuilding:" << key;
        return;
    }
    if (show_Msg)
        show_Msg(tenroText(key));
}

bool TKZCCSclBoardBase::set_AddToBoardStone(const CSCCStone *st)
{
    // Only type and colour are taken over; the point held in st is ignored, and a refused piece
    // leaves the earlier choice in add_stone.
    if (!st || st->c_type <= 0 || (st->c_col != KZCC_COL_RED && st->c_col != KZCC_COL_BLACK))
        return false;
    add_stone.c_type = st->c_type;
    add_stone.c_col = st->c_col;
    return true;
}

// ---- modes ----

bool TKZCCSclBoardBase::do_ClrBoardAll()
{
    // An idle board answers false and is left untouched.
    if (Mng_Mode == SCLMD_NONE)
        return false;
    the_board->clear_Board();
    ini_StonesAndData();
    Mng_Mode = SCLMD_NONE;
    add_mode = -1;
    // -1 means that no record is open: logic_Next, do_goNext and doqp_goJump refuse a negative
    // index.
    Index_QPStep = -1;
    Index_StdStep = -1;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    // An empty record rather than a null pointer: record_Moves and the mark painting read
    // Manul_Chs without a test.
    Manul_Chs = std::make_unique<TKZCCQiPu>();
    return true;
}

void TKZCCSclBoardBase::do_NewBoardAll()
{
    // Works from whatever mode is open, unlike do_AddStart, which needs an idle board.
    the_board->clear_Board();
    to_iniStones();
    Mng_Mode = SCLMD_NBPLAY;
    add_mode = -1;
    Index_QPStep = -1;
    Index_StdStep = -1;
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    Manul_Chs = std::make_unique<TKZCCQiPu>();
}

bool TKZCCSclBoardBase::do_AddStart()
{
    if (Mng_Mode != SCLMD_NONE)
        return false;
    St_BoardStones.clear();
    St_AddMoves.clear();
    Ply_AddMoves.clear();
    Mng_Mode = SCLMD_CBADD;
    return true;
}

bool TKZCCSclBoardBase::do_PlaceStone(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype)
{
    if (sttype <= 0 || (stcol != KZCC_COL_RED && stcol != KZCC_COL_BLACK))
        return false;
    CSCCStone st;
    st.c_type = sttype;
    st.c_col = stcol;
    const QPoint bp(posx, posy);
    if (!kzcc_OnBoard(bp) || the_board->add_OneStoneInBD(&st, bp) != 1)
        return false;
    const QPoint c = to_Cell(bp);
    // What is painted is the stone the board now holds at bp, not the local st, which ends with
    // this call.
    paint_ctrl->Draw_Stone(c.x(), c.y(), the_board->get_StoneAt(bp));
    return true;
}

void TKZCCSclBoardBase::do_PutMark(const QPoint &pt, const QString &text)
{
    KZCC_MARK m;
    m.mk_pos = pt;
    m.mk_val = text;
    // A mark off the board is still filed; only its drawing is skipped, here and in draw_Marks.
    Add_Marks.append(m);
    if (kzcc_OnBoard(pt)) {
        const QPoint c = to_Cell(pt);
        paint_ctrl->Draw_ChrMark(c.x(), c.y(), text);
    }
}

bool TKZCCSclBoardBase::clear_AddMarkSilent()
{
    const bool had = !Add_Marks.isEmpty();
    Add_Marks.clear();
    // The painted marks go even when Add_Marks is empty: those of a record or a set-up are drawn
    // straight from Manul_Chs->add_marks without passing through this list.
    paint_ctrl->clrDraw_ChrNumMarks();
    return had;
}

void TKZCCSclBoardBase::do_CBPlay()
{
    // The set-up is copied into a new record before the first move, because do_Step clears
    // Add_Marks. do_goPres redraws the marks from this copy, and get_NowStdyDlgQPString writes the
    // pieces from it.
    auto rec = std::make_unique<TKZCCQiPu>();
    rec->add_stones = the_board->add_stones;
    rec->add_marks = Add_Marks;
    Manul_Chs = std::move(rec);
    Ply_AddMoves.clear();
    drop_Study();
    Index_QPStep = 0;
    Mng_Mode = SCLMD_CBPLAY;
    add_mode = -1;
}

void TKZCCSclBoardBase::drop_Study()
{
    // a new position leaves any open branch behind: it is not taken back
    St_BoardStones.clear();
    St_AddMoves.clear();
    Index_StdStep = -1;
}

void TKZCCSclBoardBase::set_RecordStart()
{
    // An empty set-up list stands for the opening position, not for an empty board.
    if (!Manul_Chs->add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs->add_stones);
    else
        the_board->ini_StoneToBoard();
}

bool TKZCCSclBoardBase::do_LoadQP(const QString &qpstr)
{
    // The text is parsed into a separate record, so one that does not parse leaves the current
    // record, mode and board as they were.
    auto rec = std::make_unique<TKZCCQiPu>();
    if (rec->loadFromString(qpstr) < 0)
        return false;
    Manul_Chs = std::move(rec);
    clear_AddMarkSilent();
    drop_Study();
    Index_QPStep = 0;
    Mng_Mode = SCLMD_QP;
    add_mode = -1;
    // A move the board refuses ends the record there, at the teacher and every listener alike,
    // so that no step is counted that the board does not show.
    set_RecordStart();
    // Trial run from the start position. With 40 moves and the 31st refused, played ends at 30,
    // the log names move 31 and the record is cut to its first 30.
    int32_t played = 0;
    for (const CSCCMovPs &m : Manul_Chs->stone_id) {
        if (the_board->go_Stone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        ++played;
    }
    if (played < record_Moves()) {
        qCWarning(lcCChess) << "school record refused at move" << played + 1 << "of" << record_Moves();
        Manul_Chs->stone_id = Manul_Chs->stone_id.mid(0, played);
    }
    // The trial left the board at the last accepted move, so the start is set again to match
    // Index_QPStep 0.
    set_RecordStart();
    ini_StonesAndData();
    to_PaintAddMark();
    return true;
}

int32_t TKZCCSclBoardBase::do_Step(const QPoint &src, const QPoint &dst)
{
    const int32_t rst = go_Stone(src, dst);
    if (rst == KZCC_MV_ILLEGAL)
        return rst;
    // Letter marks belong to the position before the move. A refused move has returned above and
    // keeps them.
    clear_AddMarkSilent();
    if (Mng_Mode == SCLMD_CBPLAY || Mng_Mode == SCLMD_NBPLAY) {
        Ply_AddMoves.append(CSCCMovPs(src, dst));
    } else if (is_StudyMode()) {
        // Index_StdStep and the size of St_AddMoves rise together here, and take_BackStudy lowers
        // them together.
        St_AddMoves.append(CSCCMovPs(src, dst));
        ++Index_StdStep;
    }
    return rst;
}

bool TKZCCSclBoardBase::do_StudyBegin()
{
    if (Mng_Mode != SCLMD_CBPLAY && Mng_Mode != SCLMD_NBPLAY && Mng_Mode != SCLMD_QP)
        return false;
    sel_pos = QPoint(-1, -1);
    St_AddMoves.clear();
    clear_AddMarkSilent();
    // Kept so that the branch can be written out as a record of its own, with these pieces as its
    // set-up and St_AddMoves as its moves.
    St_BoardStones = the_board->get_NowBoardStones();
    Index_StdStep = 0;
    // Each study mode is its base mode plus one: 2 becomes 3, 4 becomes 5 and 6 becomes 7. The
    // enum has to keep these pairs, since do_StudyEnd subtracts the one again.
    Mng_Mode += 1;
    repaint_Mark();
    return true;
}

bool TKZCCSclBoardBase::do_StudyEnd()
{
    if (!is_StudyMode())
        return false;
    // a branch without moves keeps its letter marks
    if (!St_AddMoves.isEmpty() && Index_StdStep > 0) {
        // Just the branch's own moves are taken back, so the board returns to the position where
        // the branch began and the moves before it stay.
        take_BackStudy(Index_StdStep);
        St_AddMoves.clear();
        clear_AddMarkSilent();
        to_ResizeBdSize();
    }
    St_BoardStones.clear();
    Mng_Mode -= 1;
    add_mode = -1;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    repaint_Mark();
    return true;
}

// ---- stepping ----

bool TKZCCSclBoardBase::logic_Next()
{
    // Index_QPStep counts the record moves on the board and is also the index of the next one: at
    // 3, moves 0 to 2 are played and at(3) follows. The false at the end is what stops the loops
    // of the callers.
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    const CSCCMovPs &m = Manul_Chs->stone_id.at(Index_QPStep);
    if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZCCSclBoardBase::do_goNext()
{
    if (Mng_Mode != SCLMD_QP || Index_QPStep < 0)
        return false;
    if (record_Moves() == 0 || Index_QPStep >= record_Moves()) {
        // No step is left, but the record's closing marks are painted again before the refusal.
        to_PaintAddMark();
        return false;
    }
    const CSCCMovPs m = Manul_Chs->stone_id.at(Index_QPStep);
    if (go_Stone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    if (Index_QPStep >= record_Moves())
        to_PaintAddMark();
    return true;
}

bool TKZCCSclBoardBase::do_goNext5()
{
    if (Mng_Mode != SCLMD_QP || Index_QPStep < 0)
        return false;
    if (record_Moves() == 0 || Index_QPStep >= record_Moves()) {
        to_PaintAddMark();
        return false;
    }
    // Fewer than five moves left is no failure: at step 7 of 9 two moves are played and the third
    // call answers false. to_ResizeBdSize then also paints the record's marks if the end was
    // reached.
    for (int i = 0; i < 5 && logic_Next(); ++i) { }
    to_ResizeBdSize();
    return true;
}

bool TKZCCSclBoardBase::do_goEnd()
{
    if (Mng_Mode != SCLMD_QP || Index_QPStep < 0)
        return false;
    if (record_Moves() == 0 || Index_QPStep >= record_Moves()) {
        to_PaintAddMark();
        return false;
    }
    while (logic_Next()) { }
    to_ResizeBdSize();
    return true;
}

bool TKZCCSclBoardBase::undo_SetupStone()
{
    const CSCCStone st = the_board->del_LastAddOneStone();
    // A returned stone without a point on the board counts as nothing removed, so no cell is
    // cleaned.
    if (!kzcc_OnBoard(st.c_pos))
        return false;
    const QPoint c = to_Cell(st.c_pos);
    paint_ctrl->Dw_ClnShaDow(c.x(), c.y());
    paint_ctrl->Dw_ClnStone(c.x(), c.y());
    return true;
}

void TKZCCSclBoardBase::take_BackStudy(int32_t count)
{
    for (int32_t i = 0; i < count && Index_StdStep > 0 && !St_AddMoves.isEmpty(); ++i) {
        // Board, list and index go back one move at a time, so a refusal leaves all three at the
        // same step. Asked for 5 with two moves in the branch, the loop ends after two.
        if (!go_LogicBackOneStep())
            break;
        St_AddMoves.removeLast();
        --Index_StdStep;
    }
}

void TKZCCSclBoardBase::take_BackPlay(int32_t count)
{
    for (int32_t i = 0; i < count && !Ply_AddMoves.isEmpty(); ++i) {
        // The same lockstep for moves outside a branch; here the list alone is the count.
        if (!go_LogicBackOneStep())
            break;
        Ply_AddMoves.removeLast();
    }
}

bool TKZCCSclBoardBase::do_goPres()
{
    switch (Mng_Mode) {
    case SCLMD_CBADD: return undo_SetupStone();
    case SCLMD_CBPLAY:
    case SCLMD_NBPLAY: {
        const int32_t n = get_HisStoneMVCount();
        // The count is read before the step: at 1 the step leads back to the start, at 0 the board
        // already stands there, and both show the set-up's marks.
        if (n <= 1)
            draw_Marks(Manul_Chs->add_marks);
        if (n == 0 || Ply_AddMoves.isEmpty() || goBack_OneStepBase() != 1)
            return false;
        Ply_AddMoves.removeLast();
        return true;
    }
    case SCLMD_QP:
        if (record_Moves() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0 || goBack_OneStepBase() != 1)
            return false;
        // The record's marks belong to its last move and must not stay when the board steps off
        // it.
        clear_AddMarkSilent();
        --Index_QPStep;
        return true;
    case SCLMD_CBSTUDY:
    case SCLMD_NBSTUDY:
    case SCLMD_QPSTUDY:
        // The history also holds moves played before the branch, so the branch's own index and
        // list decide whether a step may be taken back.
        if (Index_StdStep < 1 || St_AddMoves.isEmpty() || get_HisStoneMVCount() == 0 || goBack_OneStepBase() != 1)
            return false;
        St_AddMoves.removeLast();
        --Index_StdStep;
        clear_AddMarkSilent();
        return true;
    default: return false;
    }
}

bool TKZCCSclBoardBase::do_goPres5()
{
    switch (Mng_Mode) {
    case SCLMD_CBADD: {
        bool any = false;
        // The call stands before any so that it runs on each pass; the other way round, || would
        // skip it once a piece was removed. With three pieces set, three go and the answer is
        // true.
        for (int i = 0; i < 5; ++i)
            any = undo_SetupStone() || any;
        return any;
    }
    case SCLMD_CBPLAY:
    case SCLMD_NBPLAY:
        if (get_HisStoneMVCount() == 0) {
            draw_Marks(Manul_Chs->add_marks);
            return false;
        }
        if (Ply_AddMoves.isEmpty())
            return false;
        take_BackPlay(5);
        to_ResizeBdSize();
        return true;
    case SCLMD_QP:
        if (record_Moves() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0)
            return false;
        clear_AddMarkSilent();
        // The index falls only for a step the board took back; from step 3 the loop ends at 0
        // after three.
        for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_QPStep;
        to_ResizeBdSize();
        return true;
    case SCLMD_CBSTUDY:
    case SCLMD_NBSTUDY:
    case SCLMD_QPSTUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0)
            return false;
        take_BackStudy(5);
        clear_AddMarkSilent();
        to_ResizeBdSize();
        return true;
    default: return false;
    }
}

bool TKZCCSclBoardBase::do_goStart()
{
    switch (Mng_Mode) {
    case SCLMD_CBADD:
        if (the_board->add_stones.isEmpty())
            return false;
        // The start of a set-up is the empty board: the pieces go, while the mode and Add_Marks
        // stay.
        the_board->clear_Board();
        ini_StonesAndData();
        to_PaintAddMark();
        return true;
    case SCLMD_CBPLAY:
    case SCLMD_NBPLAY:
        if (get_HisStoneMVCount() == 0 || Ply_AddMoves.isEmpty())
            return false;
        take_BackPlay(int32_t(Ply_AddMoves.size()));
        Ply_AddMoves.clear();
        to_ResizeBdSize();
        return true;
    case SCLMD_QP:
        if (record_Moves() == 0) {
            to_PaintAddMark();
            return false;
        }
        if (Index_QPStep <= 0)
            return false;
        clear_AddMarkSilent();
        // Reset before the painting below, because to_PaintAddMark reads the index and would draw
        // the closing marks at the end of the record.
        Index_QPStep = 0;
        set_RecordStart();
        ini_StonesAndData();
        to_PaintAddMark();
        return true;
    case SCLMD_CBSTUDY:
    case SCLMD_NBSTUDY:
    case SCLMD_QPSTUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0)
            return false;
        take_BackStudy(Index_StdStep);
        St_AddMoves.clear();
        clear_AddMarkSilent();
        to_ResizeBdSize();
        return true;
    default: return false;
    }
}

bool TKZCCSclBoardBase::doqp_goJump(int32_t stdx)
{
    if (Index_QPStep < 0 || record_Moves() == 0)
        return false;
    if (stdx == Index_QPStep)
        return true;
    // At most one of the two loops has work: from 3 to 8 the first plays five moves, from 8 to 3
    // the second takes five back. A target past the record stops at its last move, a negative one
    // at the start.
    while (Index_QPStep < stdx && logic_Next()) { }
    while (stdx < Index_QPStep && Index_QPStep > 0 && go_LogicBackOneStep())
        --Index_QPStep;
    to_ResizeBdSize();
    return true;
}

// ---- snapshot and record text ----

void TKZCCSclBoardBase::ini_All(const TCCSclBoardState &st)
{
    is_Rebuilding = true;
    // The sound setting is kept aside and put back at the end, so that the replayed moves run with
    // sound off.
    const bool sound = is_playSound;
    is_playSound = false;
    if (Mng_Mode == SCLMD_NONE)
        Mng_Mode = SCLMD_CBADD; // so that the clearing below runs in every mode
    // Leaves the mode at SCLMD_NONE, which do_AddStart below requires.
    do_ClrBoardAll();
    auto moves = [this](const KZCCMovPsList &l) {
        for (const CSCCMovPs &m : l)
            do_Step(m.src_pos, m.dst_pos);
    };
    // The branch's moves come before its marks, because an accepted move in do_Step clears
    // Add_Marks.
    auto study = [&]() {
        do_StudyBegin();
        moves(st.ststdymvlist);
        for (const KZCC_MARK &m : st.stdymklist)
            do_PutMark(m.mk_pos, m.mk_val);
    };
    switch (st.rmmode) {
    case SCLMD_CBADD:
    case SCLMD_CBPLAY:
    case SCLMD_CBSTUDY:
        do_AddStart();
        for (const CSCCStone &s : st.addstlist)
            if (!do_PlaceStone(s.c_pos.x(), s.c_pos.y(), s.c_col, s.c_type))
                qCWarning(lcCChess) << "school snapshot: set-up piece refused at" << s.c_pos;
        // Pieces and marks must be in place before do_CBPlay, which copies both into the record;
        // the moves after it clear the marks on the board, not that copy.
        for (const KZCC_MARK &m : st.admklist)
            do_PutMark(m.mk_pos, m.mk_val);
        if (st.rmmode != SCLMD_CBADD) {
            do_CBPlay();
            moves(st.stplaymvlist);
            if (st.rmmode == SCLMD_CBSTUDY)
                study();
        }
        break;
    case SCLMD_NBPLAY:
    case SCLMD_NBSTUDY:
        do_NewBoardAll();
        moves(st.stplaymvlist);
        if (st.rmmode == SCLMD_NBSTUDY)
            study();
        break;
    case SCLMD_QP:
    case SCLMD_QPSTUDY:
        // When the text does not parse, the board stays cleared and idle, since do_LoadQP fails
        // before it sets a mode.
        if (!do_LoadQP(st.qpinfo)) {
            qCWarning(lcCChess) << "school snapshot: record text does not parse";
            break;
        }
        // The jump comes before the branch opens, because do_StudyBegin keeps the position that is
        // on the board at that moment.
        doqp_goJump(st.nowstpidx);
        if (st.rmmode == SCLMD_QPSTUDY)
            study();
        break;
    default: break;
    }
    is_playSound = sound;
    is_Rebuilding = false;
    to_ResizeBdSize();
}

QString TKZCCSclBoardBase::get_NowStdyDlgQPString() const
{
    TKZCCQiPu tmp;
    switch (Mng_Mode) {
    case SCLMD_CBADD:
        tmp.set_AddStList(&the_board->add_stones);
        tmp.set_AddMarkList(&Add_Marks);
        break;
    case SCLMD_CBPLAY:
        // the marks on the board now: a move has rubbed off the set-up's
        tmp.set_AddStList(&Manul_Chs->add_stones);
        tmp.set_AddMarkList(&Add_Marks);
        tmp.set_StepList(&Ply_AddMoves);
        break;
    // No set-up list is written: an empty one already means the opening position.
    case SCLMD_NBPLAY: tmp.set_StepList(&Ply_AddMoves); break;
    case SCLMD_QP: tmp.set_QiPuAttrInfo(Manul_Chs.get()); break;
    // A branch off a record passes on the record's information, then is written like the other
    // branches, with only its own moves.
    case SCLMD_QPSTUDY: tmp.set_QiPuAttrInfo(Manul_Chs.get()); [[fallthrough]];
    case SCLMD_CBSTUDY:
    case SCLMD_NBSTUDY:
        tmp.set_AddStList(&St_BoardStones);
        tmp.set_AddMarkList(&Add_Marks);
        tmp.set_StepList(&St_AddMoves);
        break;
    default: break;
    }
    return tmp.get_SaveQiPuString();
}

// ---- painting ----

void TKZCCSclBoardBase::draw_Marks(const QList<KZCC_MARK> &marks)
{
    for (const KZCC_MARK &m : marks) {
        if (!kzcc_OnBoard(m.mk_pos))
            continue;
        // Marks are stored by board point and turned into display cells only when drawn, so they
        // keep their points on a turned board.
        const QPoint c = to_Cell(m.mk_pos);
        paint_ctrl->Draw_ChrMark(c.x(), c.y(), m.mk_val);
    }
}

void TKZCCSclBoardBase::to_PaintAddMark()
{
    // Set-up and branches draw the live Add_Marks. Play from a set-up draws the saved marks while
    // no move is on the board, and a record draws its own at its last move.
    switch (Mng_Mode) {
    case SCLMD_CBADD:
    case SCLMD_CBSTUDY:
    case SCLMD_NBSTUDY:
    case SCLMD_QPSTUDY: draw_Marks(Add_Marks); break;
    case SCLMD_CBPLAY:
        if (get_HisStoneMVCount() == 0)
            draw_Marks(Manul_Chs->add_marks);
        break;
    case SCLMD_QP:
        if (record_Moves() == 0 || Index_QPStep >= record_Moves())
            draw_Marks(Manul_Chs->add_marks);
        break;
    default: break;
    }
}

void TKZCCSclBoardBase::to_PaintBoardCod()
{
    TKZCCShowManagerInterface::to_PaintBoardCod();
    // Old marks are removed first, so that those shown afterwards are the ones to_PaintAddMark
    // picks for the present mode and step.
    paint_ctrl->clrDraw_ChrNumMarks();
    to_PaintAddMark();
}

void TKZCCSclBoardBase::to_ResizeBdSize()
{
    TKZCCShowManagerInterface::to_ResizeBdSize();
    paint_ctrl->clrDraw_ChrNumMarks();
    to_PaintAddMark();
}
