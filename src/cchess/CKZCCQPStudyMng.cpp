/*
 * Replays a game record on a board, lets the user try moves from any step of it, and sets up
 * positions by hand. Mng_Mode decides what clicks and backward steps do. Each load ends in
 * load_Taken(), which plays the record through and enters record mode; do_BeginStudy() and
 * do_EndStudy() switch to study and back. Index_QPStep counts the record moves on the board and
 * Index_StdStep the study moves played on top of them, with St_AddMoves holding the latter, so
 * list and count have to change together.
 */
#include "CKZCCQPStudyMng.h"
#include "CCChessLog.h"

#include "CKZHanvoSmcDgm.h"
#include "CQPStudyNav.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "ICCStudyHost.h"

#include <QMouseEvent>

TKZCCQPStudyMng::TKZCCQPStudyMng(QWidget *owner, TTenroResourceMIX *resmix, ICCBoardHost *host, ICCStudyHost *studyHost)
    : TKZCCShowManagerInterface(owner, resmix, host), Manul_Chs(std::make_unique<TKZCCQiPu>()), Study_Host(studyHost)
{
    Mng_Mode = KZCC_QPMODE_NONE;
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        // The mark layer is the one that takes the mouse, so the board's clicks arrive there.
        paint_ctrl->ctl_marks->on_MouseDown = [this](QMouseEvent *e) { ShowCtrl_MouseDown(e); };
        paint_ctrl->ctl_marks->on_MouseMove = [this](QMouseEvent *e) { ShowCtrl_MouseMove(e); };
    }
}

TKZCCQPStudyMng::~TKZCCQPStudyMng()
{
    if (paint_ctrl && paint_ctrl->ctl_marks) {
        // The handlers hold this object's pointer and must not be called once it is gone, should
        // the layer live longer.
        paint_ctrl->ctl_marks->on_MouseDown = nullptr;
        paint_ctrl->ctl_marks->on_MouseMove = nullptr;
    }
}

// ---- loading ----

void TKZCCQPStudyMng::set_StartPosition()
{
    // A record may bring its own start position; without one the game starts from the usual
    // opening set-up.
    if (!Manul_Chs->add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs->add_stones);
    else
        the_board->ini_StoneToBoard();
}

void TKZCCQPStudyMng::load_Taken(bool jumptoend)
{
    clear_AddMark();
    add_mode = -1;
    Mng_Mode = KZCC_QPMODE_RECORD;
    // The record is played through even if the board is to show its start, because only that finds
    // a move the board refuses.
    set_StartPosition();
    // A move the board refuses ends the record there: later moves would show a wrong position
    // while the step count went on.
    int32_t played = 0;
    for (const CSCCMovPs &m : Manul_Chs->stone_id) {
        if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
            break;
        ++played;
    }
    // If move 31 of 40 is refused, played is 30 and moves 1 to 30 stay. From here on
    // record_Moves() agrees with what the board can play.
    if (played < record_Moves()) {
        qCWarning(lcCChess) << "record refused at move" << played + 1 << "of" << record_Moves() << "; cut there";
        Manul_Chs->stone_id = Manul_Chs->stone_id.mid(0, played);
    }
    Index_QPStep = played;
    // The replay left the board at the end, so the start position is put back before anything is
    // painted.
    if (!jumptoend) {
        Index_QPStep = 0;
        set_StartPosition();
    }
    ini_StonesAndData();
    to_PaintAddMark();
}

bool TKZCCQPStudyMng::Load_QPString(const QString &qpstr, bool jumptoend)
{
    // parsed aside, so that a text that does not parse leaves the loaded record as it was
    auto rec = std::make_unique<TKZCCQiPu>();
    if (rec->loadFromString(qpstr) < 0)
        return false;
    Manul_Chs = std::move(rec);
    load_Taken(jumptoend);
    return true;
}

bool TKZCCQPStudyMng::Load_QPFile(const QString &filename)
{
    auto rec = std::make_unique<TKZCCQiPu>();
    if (rec->loadFromFile(filename) < 0)
        return false;
    Manul_Chs = std::move(rec);
    load_Taken(false);
    return true;
}

bool TKZCCQPStudyMng::Load_QPObject(const TKZCCQiPu *qpobj, bool jumptoend)
{
    if (!qpobj)
        return false;
    // The new record is filled before the old one is released, so the source may even be the
    // record loaded now.
    auto rec = std::make_unique<TKZCCQiPu>();
    rec->set_QiPuAttrInfo(qpobj);
    Manul_Chs = std::move(rec);
    load_Taken(jumptoend);
    return true;
}

bool TKZCCQPStudyMng::Load_QPScmDmInfo(const TKZHanvoSmcDgm *scminfo)
{
    return scminfo && Load_QPString(scminfo->sdgm_qpinfo, true);
}

// ---- record navigation ----

bool TKZCCQPStudyMng::logic_Next()
{
    // Advances the position without painting, for use in a series of steps; doqp_goEnd() repaints
    // once afterwards.
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    const CSCCMovPs &m = Manul_Chs->stone_id.at(Index_QPStep);
    if (go_LogicStone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZCCQPStudyMng::doqp_goNext()
{
    if (Index_QPStep < 0 || record_Moves() == 0) {
        if (Index_QPStep >= 0)
            to_PaintAddMark();
        return false;
    }
    // At the end there is no step to take, but the record's marks, which belong to the final
    // position, are painted again.
    if (Index_QPStep >= record_Moves()) {
        to_PaintAddMark();
        return false;
    }
    const CSCCMovPs m = Manul_Chs->stone_id.at(Index_QPStep);
    if (go_Stone(m.src_pos, m.dst_pos) == KZCC_MV_ILLEGAL)
        return false;
    // The step counts only after the board has accepted the move, so a refusal leaves index and
    // position in agreement.
    ++Index_QPStep;
    if (Index_QPStep >= record_Moves())
        to_PaintAddMark();
    return true;
}

bool TKZCCQPStudyMng::doqp_goNext5()
{
    return TQPStudyNav<TKZCCQPStudyMng>::next5(*this);
}

bool TKZCCQPStudyMng::doqp_goEnd()
{
    if (Index_QPStep < 0)
        return false;
    if (record_Moves() == 0) {
        to_PaintAddMark();
        return false;
    }
    // Stops at the last move or at one the board refuses.
    while (logic_Next()) { }
    to_ResizeBdSize();
    return true;
}

bool TKZCCQPStudyMng::doqp_QP_goJump(int32_t stidx)
{
    return TQPStudyNav<TKZCCQPStudyMng>::jump(*this, Mng_Mode == KZCC_QPMODE_RECORD, stidx);
}

void TKZCCQPStudyMng::take_BackStudy(int32_t count)
{
    // Takes back at most the moves made in study: a count of 5 with 3 study moves undoes 3 and
    // never reaches into the record. Painting is left to the caller.
    for (int32_t i = 0; i < count && Index_StdStep > 0 && !St_AddMoves.isEmpty(); ++i) {
        if (!go_LogicBackOneStep())
            break;
        St_AddMoves.removeLast();
        --Index_StdStep;
    }
}

bool TKZCCQPStudyMng::undo_SetupStone()
{
    const CSCCStone st = the_board->del_LastAddOneStone();
    // A stone with a point off the board is the sign that none was left to remove.
    if (!kzcc_OnBoard(st.c_pos))
        return false;
    const QPoint c = to_Cell(st.c_pos);
    paint_ctrl->Dw_ClnShaDow(c.x(), c.y());
    paint_ctrl->Dw_ClnStone(c.x(), c.y());
    return true;
}

bool TKZCCQPStudyMng::doqp_goPres()
{
    switch (Mng_Mode) {
    case KZCC_QPMODE_RECORD:
        if (Index_QPStep <= 0 || record_Moves() == 0 || goBack_OneStepBase() != 1)
            return false;
        --Index_QPStep;
        clear_AddMark();
        return true;
    case KZCC_QPMODE_STUDY:
        // At study step 0 the board still has the record's moves in its history; this check keeps
        // them from being undone here.
        if (Index_StdStep < 1 || get_HisStoneMVCount() == 0 || goBack_OneStepBase() != 1)
            return false;
        if (!St_AddMoves.isEmpty())
            St_AddMoves.removeLast();
        --Index_StdStep;
        clear_AddMark();
        return true;
    case KZCC_QPMODE_SETUP: return undo_SetupStone();
    default: return false;
    }
}

bool TKZCCQPStudyMng::doqp_goPres5()
{
    switch (Mng_Mode) {
    case KZCC_QPMODE_RECORD:
        if (Index_QPStep <= 0 || record_Moves() == 0)
            return false;
        // Goes back up to five steps without painting each: from step 3 it ends at 0.
        for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_QPStep;
        to_ResizeBdSize();
        return true;
    case KZCC_QPMODE_STUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0)
            return false;
        take_BackStudy(5);
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    case KZCC_QPMODE_SETUP: {
        bool last = false;
        for (int i = 0; i < 5; ++i)
            last = undo_SetupStone();
        return last;
    }
    default: return false;
    }
}

bool TKZCCQPStudyMng::doqp_goStart()
{
    switch (Mng_Mode) {
    case KZCC_QPMODE_RECORD: return TQPStudyNav<TKZCCQPStudyMng>::restart(*this);
    case KZCC_QPMODE_STUDY:
        if (Index_StdStep <= 0 || get_HisStoneMVCount() == 0)
            return false;
        // Back to the position where the study began, not to the start of the record. The count is
        // passed by value, so lowering Index_StdStep on the way does not shorten the loop.
        take_BackStudy(Index_StdStep);
        St_AddMoves.clear();
        Index_StdStep = 0;
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    case KZCC_QPMODE_SETUP:
        the_board->clear_Board();
        ini_StonesAndData();
        return true;
    default: return false;
    }
}

// ---- study ----

bool TKZCCQPStudyMng::do_BeginStudy()
{
    if (Mng_Mode == KZCC_QPMODE_SETUP) {
        // the position built becomes a record of its own, whose start position it is
        const KZCCStoneList placed = the_board->add_stones;
        // The stones were copied beforehand because loading sets the board up anew. If the load
        // fails, set-up mode stays on.
        TKZCCQiPu tmp;
        tmp.set_AddStList(&placed);
        if (!Load_QPString(tmp.get_SaveQiPuString(), true))
            return false;
        St_BoardStones = placed;
        St_AddMoves.clear();
        doqp_goEnd();
    } else if (Mng_Mode == KZCC_QPMODE_RECORD) {
        add_mode = -1;
        St_AddMoves.clear();
        // The study starts from whatever step the record is at; its stones are kept as the start
        // position.
        St_BoardStones = the_board->get_NowBoardStones();
        clear_AddMark();
    } else {
        return false;
    }
    // Set only now, since loading the built position switches to record mode.
    Mng_Mode = KZCC_QPMODE_STUDY;
    Index_StdStep = 0;
    return true;
}

bool TKZCCQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != KZCC_QPMODE_STUDY)
        return false;
    // Undoing the study moves brings the board back to the record step at which the study began,
    // so Index_QPStep is still right.
    take_BackStudy(Index_StdStep);
    St_AddMoves.clear();
    clear_AddMark();
    // The mode changes before the repaint below, because to_PaintAddMark() chooses by it whose
    // marks to draw.
    Mng_Mode = KZCC_QPMODE_RECORD;
    add_mode = -1;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    to_ResizeBdSize();
    return true;
}

std::unique_ptr<TKZHanvoSmcDgm> TKZCCQPStudyMng::get_NowScmDgm() const
{
    return TQPStudyNav<TKZCCQPStudyMng>::diagram<TKZCCQiPu>(*this, St_AddMoves);
}

// ---- set-up and marks ----

void TKZCCQPStudyMng::clear_Board()
{
    the_board->clear_Board();
    set_IsRedDown(true);
    TQPStudyNav<TKZCCQPStudyMng>::reset_Setup(*this, KZCC_QPMODE_SETUP);
}

bool TKZCCQPStudyMng::set_AddToBoardStone(const CSCCStone *st)
{
    if (!st || st->c_type <= 0 || (st->c_col != KZCC_COL_RED && st->c_col != KZCC_COL_BLACK))
        return false;
    // Only remembered here; a later click in set-up mode places it through add_StoneAt().
    add_stone = *st;
    return true;
}

void TKZCCQPStudyMng::clear_AddMark()
{
    // Drops the user's marks. Those of the record stay in Manul_Chs and come back when its end is
    // painted.
    Add_Marks.clear();
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKZCCQPStudyMng::draw_Marks(const QList<KZCC_MARK> &marks)
{
    for (const KZCC_MARK &m : marks) {
        if (!kzcc_OnBoard(m.mk_pos))
            continue;
        const QPoint c = to_Cell(m.mk_pos);
        paint_ctrl->Draw_ChrMark(c.x(), c.y(), m.mk_val);
    }
}

void TKZCCQPStudyMng::to_PaintAddMark()
{
    // In study the user's own marks show; in record mode the record's marks show, but only after
    // its last move, the position they were made for.
    if (Mng_Mode == KZCC_QPMODE_STUDY)
        draw_Marks(Add_Marks);
    else if (Mng_Mode == KZCC_QPMODE_RECORD && Index_QPStep >= record_Moves())
        draw_Marks(Manul_Chs->add_marks);
}

void TKZCCQPStudyMng::to_ResizeBdSize()
{
    TKZCCShowManagerInterface::to_ResizeBdSize();
    // The marks are drawn again from the lists, as their places and font size depend on the cell
    // size.
    paint_ctrl->clrDraw_ChrNumMarks();
    to_PaintAddMark();
}

void TKZCCQPStudyMng::to_PaintBoardCod()
{
    TKZCCShowManagerInterface::to_PaintBoardCod();
    paint_ctrl->clrDraw_ChrNumMarks();
    to_PaintAddMark();
}

void TKZCCQPStudyMng::toShow_QPStdStpNote(const QString &showstr)
{
    if (showstr.isEmpty() || !Study_Host)
        return;
    // An exception from the host is logged and ends here, so that a failing note does not disturb
    // the move just made.
    try {
        Study_Host->show_StudyNote(Room_ID, showstr);
    } catch (...) {
        qCWarning(lcCChess) << "showing the study note of room" << Room_ID << "failed:" << tenro_ErrWhat();
    }
}

void TKZCCQPStudyMng::place_Mark(const QPoint &bp)
{
    if (Add_Marks.size() >= MAX_MARKS)
        return;
    KZCC_MARK m;
    m.mk_pos = bp;
    // The letter follows from the number of marks so far: with two on the board the next is C.
    // MAX_MARKS ends the sequence.
    m.mk_val = QString(QChar(u'A' + int(Add_Marks.size())));
    Add_Marks.append(m);
    const QPoint c = to_Cell(bp);
    paint_ctrl->Draw_ChrMark(c.x(), c.y(), m.mk_val);
}

void TKZCCQPStudyMng::add_StoneAt(const QPoint &bp)
{
    if (add_stone.c_type <= 0 || (add_stone.c_col != KZCC_COL_RED && add_stone.c_col != KZCC_COL_BLACK))
        return;
    // The board decides whether the stone may stand there, and only a result of 1 is drawn, using
    // the stone as the board now holds it.
    if (the_board->add_OneStoneInBD(&add_stone, bp) == 1) {
        const QPoint c = to_Cell(bp);
        paint_ctrl->Draw_Stone(c.x(), c.y(), the_board->get_StoneAt(bp));
    } else if (Study_Host) {
        Study_Host->Show_KZFMsgDlg(tenroText("ERR_CCHSADSTPOS"));
    }
}

// ---- mouse ----

void TKZCCQPStudyMng::click_Point(const QPoint &bp)
{
    if (!kzcc_OnBoard(bp))
        return;
    if (Mng_Mode == KZCC_QPMODE_SETUP) {
        // Mode 1 places the chosen stone, mode 2 a lettered mark; with another value the click
        // does nothing.
        if (add_mode == 2)
            place_Mark(bp);
        else if (add_mode == 1)
            add_StoneAt(bp);
        return;
    }
    if (Mng_Mode != KZCC_QPMODE_STUDY)
        return;
    if (add_mode == 2) {
        place_Mark(bp);
        return;
    }
    // A move takes two clicks. The first must hit a piece and selects it; the second is the
    // target, and the board judges the move.
    if (sel_pos.x() < 0 || sel_pos.y() < 0) {
        if (the_board->get_StoneAt(bp).is_Occupied()) {
            sel_pos = bp;
            if (is_playSound)
                PlaySoundOfSel();
            repaint_Mark();
        }
        return;
    }
    // Copied, so that the move recorded below does not depend on what go_Stone() does to the
    // selection.
    const QPoint src = sel_pos;
    const int32_t rst = go_Stone(src, bp);
    if (rst == KZCC_MV_ILLEGAL) {
        repaint_Mark();
        return;
    }
    // List and count grow together, which take_BackStudy() relies on to undo them in pairs.
    St_AddMoves.append(CSCCMovPs(src, bp));
    ++Index_StdStep;
    if (rst == KZCC_MV_KILLKING || rst == KZCC_MV_NOREPLY) {
        toShow_QPStdStpNote(tenroText("MSG_CHSKINGBEDD"));
    } else if (!the_board->play_history.stone_movs.isEmpty()) {
        const CSCCMovPs &last = the_board->play_history.stone_movs.last();
        // The rule verdict goes before the mere prompt; if both are empty, no note is shown.
        toShow_QPStdStpNote(last.mv_rule_rst.isEmpty() ? last.mv_rule_pmt : last.mv_rule_rst);
    }
}

void TKZCCQPStudyMng::ShowCtrl_MouseDown(QMouseEvent *e)
{
    QPoint cell;
    transClickPosToLogicPos(int32_t(e->position().x()), int32_t(e->position().y()), cell);
    // A click outside the cells gives negative coordinates.
    if (cell.x() < 0 || cell.y() < 0)
        return;
    const QPoint bp = to_Cell(cell); // the mirror is its own inverse
    // The right button gives its hint in every mode and never moves a piece.
    if (e->button() == Qt::RightButton) {
        show_CodHint(int32_t(e->position().x()), int32_t(e->position().y()), bp);
        return;
    }
    click_Point(bp);
}

void TKZCCQPStudyMng::ShowCtrl_MouseMove(QMouseEvent *e)
{
    // Only a study reacts to the pointer moving, as only there pieces are moved by hand.
    if (Mng_Mode == KZCC_QPMODE_STUDY)
        to_Paint_MouseMove(int32_t(e->position().x()), int32_t(e->position().y()));
}
