/*
 * Runs a study board: it replays a loaded game record, lets the user try moves from any point of
 * it, and builds positions by hand. Mng_Mode selects between these three ways of working, and the
 * navigation and mouse methods branch on it. Loading puts a record in Manul_Chs and replays it;
 * Index_QPStep counts the record moves now on the board, while St_AddMoves and Index_StdStep do
 * the same for study moves played on top. Those counters must change only together with the board,
 * so methods move the board first and count after it agrees.
 */
#include "CKZICQPStudyMng.h"
#include "CIChessLog.h"

#include "CKZHanvoSmcDgm.h"
#include "CQPStudyNav.h"
#include "CSharedLog.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IICStudyHost.h"

#include <QMouseEvent>

namespace {
// One mark for each letter from A to Z.
constexpr int32_t kMaxMarks = 26;
constexpr int32_t kViewerRoom = -302;
} // namespace

TKZICQPStudyMng::TKZICQPStudyMng(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host, IICStudyHost *studyHost)
    : TKZICShowManagerInterface(owner, false, resmix, host), Manul_Chs(std::make_unique<TKZICQiPu>()),
      Study_Host(studyHost)
{
    Mng_Mode = KZIC_QPMODE_NONE;
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        // The handlers hold this, while the layer is a widget that may outlive the manager; the
        // destructor therefore takes them off again.
        l->on_MouseDown = [this](QMouseEvent *e) {
            ctl_StMKLayerMouseDown(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseMove = [this](QMouseEvent *e) {
            ctl_StMKLayerMouseMove(int(e->position().x()), int(e->position().y()));
        };
        l->on_MouseLeave = [this] { ctl_StMKLayerMouseLeave(); };
    }
}

TKZICQPStudyMng::~TKZICQPStudyMng()
{
    // The layer pointer becomes null when the widget has gone first, and then there is nothing to
    // detach.
    if (TTenroBoardLayer *l = paint_ctrl->ctl_StMKLayer) {
        l->on_MouseDown = nullptr;
        l->on_MouseMove = nullptr;
        l->on_MouseLeave = nullptr;
    }
}

// ---- loading ----

void TKZICQPStudyMng::set_StartPosition()
{
    // A record with stones of its own starts from that position, others from the normal opening
    // set-up.
    if (!Manul_Chs->add_stones.isEmpty())
        the_board->ini_BoardByAddStones(&Manul_Chs->add_stones);
    else
        the_board->ini_StoneToBoard();
}

// Shared end of the loads, run once Manul_Chs holds the new record. It resets to the start
// position, replays to the end, optionally builds the PGN text there, and goes back to the start
// unless jumpToEnd is set.
void TKZICQPStudyMng::load_Taken(bool keepMarks, bool jumpToEnd, bool buildPgn)
{
    if (!keepMarks) {
        clear_AddMark();
        add_mode = -1;
    }
    Index_QPStep = 0;
    // Set before the replay, because to_PaintAddMark looks at the mode to decide which marks to
    // show.
    Mng_Mode = KZIC_QPMODE_RECORD;
    set_StartPosition();
    ini_StonesAndData();
    bool whiteFirst = true;
    QString side;
    // A position of its own may have black to move. The side is read from the piece on the first
    // move's source square, so this has to happen before the replay moves that piece away.
    if (!Manul_Chs->add_stones.isEmpty()) {
        const QPoint first = Manul_Chs->stone_id.isEmpty() ? QPoint(-1, -1) : Manul_Chs->stone_id.first().src_pos;
        the_board->get_StoneColStr_Pgn(first, whiteFirst, side);
    }
    // one replay builds the move texts; later replays leave them alone
    the_board->Is_BeTrsPgnQP = !buildPgn;
    doqp_goEnd();
    // Done while the board stands at the end, when its play history holds the text of the replayed
    // moves.
    if (buildPgn)
        Manul_Chs->PgnFile_DoCreate(the_board->PgnStr_Fen, side, whiteFirst, &the_board->play_history.stone_movs_pgn,
                                    the_board->PgnStr_Fen_KCMV);
    the_board->Is_BeTrsPgnQP = true;
    if (!jumpToEnd)
        doqp_goStart();
}

bool TKZICQPStudyMng::Load_QPString(const QString &text, bool jumpToEnd)
{
    // parsed aside, so that a text that does not parse leaves the loaded record as it was
    auto rec = std::make_unique<TKZICQiPu>();
    if (rec->loadFromString(text) < 0)
        return false;
    Manul_Chs = std::move(rec);
    load_Taken(false, jumpToEnd, true);
    return true;
}

bool TKZICQPStudyMng::Load_QPFile(const QString &fileName, bool jumpToEnd)
{
    auto rec = std::make_unique<TKZICQiPu>();
    if (rec->loadFromFile(fileName) < 0)
        return false;
    Manul_Chs = std::move(rec);
    // Unlike the other loads, this one keeps the marks and add_mode as they were.
    load_Taken(true, jumpToEnd, true);
    return true;
}

bool TKZICQPStudyMng::Load_QPObject(const TKZICQiPu *record, bool jumpToEnd)
{
    if (!record)
        return false;
    auto rec = std::make_unique<TKZICQiPu>();
    // The content goes into a record of the manager's own, so the caller keeps record and remains
    // responsible for it.
    rec->set_QiPuAttrInfo(record);
    // a record that brings its PGN text keeps it; otherwise the text is built by the replay
    const bool hasPgn = !record->pgn_filecont.isEmpty();
    if (hasPgn)
        rec->pgn_filecont = record->pgn_filecont;
    Manul_Chs = std::move(rec);
    load_Taken(false, jumpToEnd, !hasPgn);
    return true;
}

bool TKZICQPStudyMng::Load_QPScmDmInfo(const TKZHanvoSmcDgm *dgm)
{
    if (!dgm || !Load_QPString(dgm->sdgm_qpinfo, true))
        return false;
    // Has to follow the load, which replaces Manul_Chs; the note would otherwise go to the
    // previous record.
    Manul_Chs->PgnFile_ChgRstClrDsc(dgm->sdgm_note);
    return true;
}

// ---- record navigation ----

bool TKZICQPStudyMng::logic_Next()
{
    if (Index_QPStep < 0 || Index_QPStep >= record_Moves())
        return false;
    const KZIC_MOVPOS &m = Manul_Chs->stone_id.at(Index_QPStep);
    // a damaged record stops at the move the board refuses
    if (go_LogicStone(m) == KZIC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    return true;
}

bool TKZICQPStudyMng::doqp_goNext()
{
    if (Index_QPStep < 0 || record_Moves() == 0)
        return false;
    if (Index_QPStep >= record_Moves()) {
        // Already at the end: the record's marks are painted again, but the result is false
        // because no move was made.
        to_PaintAddMark();
        return false;
    }
    const KZIC_MOVPOS m = Manul_Chs->stone_id.at(Index_QPStep);
    if (dotrs_GoStoneOther(m, m.pwn_chg) == KZIC_MV_ILLEGAL)
        return false;
    ++Index_QPStep;
    if (Index_QPStep >= record_Moves())
        to_PaintAddMark();
    return true;
}

bool TKZICQPStudyMng::doqp_goNext5()
{
    return TQPStudyNav<TKZICQPStudyMng>::next5(*this);
}

bool TKZICQPStudyMng::doqp_goEnd()
{
    if (Index_QPStep < 0 || record_Moves() == 0) {
        to_PaintAddMark();
        return false;
    }
    // Stops at the end or at the first refused move, then redraws once instead of after each move.
    // The result is true in both cases, so Index_QPStep tells how far it got.
    while (logic_Next()) { }
    to_ResizeBdSize();
    return true;
}

bool TKZICQPStudyMng::doqp_QP_goJump(int32_t index)
{
    return TQPStudyNav<TKZICQPStudyMng>::jump(*this, Mng_Mode == KZIC_QPMODE_RECORD, index);
}

// Removes up to count study moves from board, list and counter together. With three moves and a
// count of 5 it stops after three; if the board refuses, the list still describes what stands on
// it.
void TKZICQPStudyMng::take_BackStudy(int32_t count)
{
    for (int32_t i = 0; i < count && !St_AddMoves.isEmpty(); ++i) {
        if (!go_LogicBackOneStep())
            break;
        St_AddMoves.removeLast();
        --Index_StdStep;
    }
}

bool TKZICQPStudyMng::doqp_goPres()
{
    switch (Mng_Mode) {
    case KZIC_QPMODE_RECORD:
        // The test for 0 comes first, so the board is not asked to step back before the start of
        // the record.
        if (Index_QPStep <= 0 || !goBack_OneStepBase())
            return false;
        --Index_QPStep;
        clear_AddMark();
        return true;
    case KZIC_QPMODE_STUDY:
        // Only moves tried in the study are taken back; the record moves beneath them stay.
        if (St_AddMoves.isEmpty() || !goBack_OneStepBase())
            return false;
        St_AddMoves.removeLast();
        --Index_StdStep;
        clear_AddMark();
        return true;
    case KZIC_QPMODE_SETUP: {
        KZIC_Stone st;
        the_board->del_LastAddOneStone(st);
        // A type of 0 or less in st means that no stone was left to remove.
        if (st.c_type <= 0)
            return false;
        paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, the_board.get());
        return true;
    }
    default: return false;
    }
}

bool TKZICQPStudyMng::doqp_goPres5()
{
    switch (Mng_Mode) {
    case KZIC_QPMODE_RECORD:
        if (Index_QPStep <= 0)
            return false;
        // Fewer than five steps are fine: from move 3 it goes back to 0 and still returns true.
        for (int i = 0; i < 5 && Index_QPStep > 0 && go_LogicBackOneStep(); ++i)
            --Index_QPStep;
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    case KZIC_QPMODE_STUDY: {
        if (St_AddMoves.isEmpty())
            return false;
        take_BackStudy(5);
        clear_AddMark();
        to_ResizeBdSize();
        return true;
    }
    case KZIC_QPMODE_SETUP:
        for (int i = 0; i < 5; ++i) {
            KZIC_Stone st;
            the_board->del_LastAddOneStone(st);
            if (st.c_type <= 0)
                break;
            paint_ctrl->clrDraw_Stone(st.c_pos.x(), st.c_pos.y(), is_WhiteDown, the_board.get());
        }
        return true;
    default: return false;
    }
}

bool TKZICQPStudyMng::doqp_goStart()
{
    switch (Mng_Mode) {
    case KZIC_QPMODE_RECORD: return TQPStudyNav<TKZICQPStudyMng>::restart(*this);
    case KZIC_QPMODE_STUDY:
        if (St_AddMoves.isEmpty())
            return false;
        take_BackStudy(int32_t(St_AddMoves.size()));
        clear_AddMark();
        // Drops whatever take_BackStudy left behind if the board refused a step, so list and
        // counter begin again from nothing.
        St_AddMoves.clear();
        Index_StdStep = 0;
        to_ResizeBdSize();
        return true;
    case KZIC_QPMODE_SETUP:
        the_board->clear_Board();
        ini_StonesAndData();
        return true;
    default: return false;
    }
}

// ---- study ----

bool TKZICQPStudyMng::do_BeginStudy()
{
    if (Mng_Mode == KZIC_QPMODE_RECORD) {
        // Index_QPStep is left alone, which lets do_EndStudy return to the same place in the
        // record.
        Mng_Mode = KZIC_QPMODE_STUDY;
        add_mode = -1;
        St_BoardStones.clear();
        St_AddMoves.clear();
        // The returned list belongs to the caller, so the smart pointer frees it after the copy.
        std::unique_ptr<QList<KZIC_Stone>> now(the_board->get_NowBoardStones());
        if (now)
            St_BoardStones = *now;
        clear_AddMark();
        Index_StdStep = 0;
        return true;
    }
    if (Mng_Mode == KZIC_QPMODE_SETUP) {
        // the position built becomes a record of its own, whose start position it is
        QList<KZIC_Stone> stones = St_BoardStones + the_board->add_stones;
        TKZICQiPu tmp;
        tmp.set_AddStList(&stones);
        // Going through the record text reuses the normal load. If it fails, the set-up position
        // and mode stay unchanged.
        if (!Load_QPString(tmp.get_SaveQiPuString(), true))
            return false;
        St_BoardStones = stones;
        St_AddMoves.clear();
        doqp_goEnd();
        // Must follow the load, which leaves the manager in record mode.
        Mng_Mode = KZIC_QPMODE_STUDY;
        Index_StdStep = 0;
        return true;
    }
    return false;
}

bool TKZICQPStudyMng::do_EndStudy()
{
    if (Mng_Mode != KZIC_QPMODE_STUDY)
        return false;
    clear_AddMark();
    paint_ctrl->clrDraw_StsMarkLayer();
    // Study moves are taken back before the mode changes, which brings the board to the position
    // the study began with.
    take_BackStudy(int32_t(St_AddMoves.size()));
    St_AddMoves.clear();
    Mng_Mode = KZIC_QPMODE_RECORD;
    add_mode = -1;
    Index_StdStep = 0;
    sel_pos = QPoint(-1, -1);
    to_clrMoveMark(true);
    // Needs the record mode set above: if the study began at the end of the record, the record's
    // own marks appear again.
    to_ResizeBdSize();
    repaint_Mark();
    return true;
}

std::unique_ptr<TKZHanvoSmcDgm> TKZICQPStudyMng::get_NowScmDgm() const
{
    // Study moves go out as played, -1 for "no promotion", as the other clients write them.
    return TQPStudyNav<TKZICQPStudyMng>::diagram<TKZICQiPu>(*this, St_AddMoves);
}

// ---- set-up and marks ----

void TKZICQPStudyMng::clear_Board()
{
    the_board->clear_Board();
    set_IsWhiteDown(true);
    TQPStudyNav<TKZICQPStudyMng>::reset_Setup(*this, KZIC_QPMODE_SETUP);
}

// Chooses the piece that later clicks put on the board. A piece with a bad type or colour is
// refused and the earlier choice stays.
bool TKZICQPStudyMng::set_AddToBoardStone(const KZIC_Stone &st)
{
    if (st.c_type <= 0 || (st.c_col != KZIC_COL_WHITE && st.c_col != KZIC_COL_BLACK))
        return false;
    add_stone = st;
    return true;
}

void TKZICQPStudyMng::clear_AddMark()
{
    Add_Marks.clear();
    // Both kinds of marks share this layer, so the record's end marks vanish too until
    // to_PaintAddMark draws them again.
    paint_ctrl->clrDraw_ChrNumMarks();
}

void TKZICQPStudyMng::draw_Marks(const QList<KZIC_MARK> &marks)
{
    for (const KZIC_MARK &m : marks) {
        // Marks are stored by board square and turned to screen squares here, so they stay with
        // their squares when the board is turned.
        const QPoint s = TKZICPaintCtrl::to_Screen(m.mk_pos, is_WhiteDown);
        paint_ctrl->Draw_ChrMark(s.x(), s.y(), m.mk_val);
    }
}

// Shows the user's marks in a study and the record's marks once its last move is played; in other
// states it paints nothing.
void TKZICQPStudyMng::to_PaintAddMark()
{
    if (Mng_Mode == KZIC_QPMODE_STUDY)
        draw_Marks(Add_Marks);
    else if (Mng_Mode == KZIC_QPMODE_RECORD && Index_QPStep >= record_Moves())
        draw_Marks(Manul_Chs->add_marks);
}

void TKZICQPStudyMng::to_ResizeBdSize()
{
    set_Resize();
    to_PaintAddMark();
}

void TKZICQPStudyMng::toShow_QPStdStpNote(const QString &text)
{
    if (text.isEmpty() || !Study_Host)
        return;
    // An exception from the host is logged and ends here, since the call comes from a mouse
    // handler and must not escape into the event loop.
    try {
        Study_Host->show_StudyNote(Room_ID, text);
    } catch (...) {
        qCWarning(lcIChess) << "showing the study note of room" << Room_ID << "failed:" << tenro_ErrWhat();
    }
}

void TKZICQPStudyMng::place_Mark(QPoint b)
{
    if (Add_Marks.size() >= kMaxMarks)
        return;
    KZIC_MARK m;
    m.mk_pos = b;
    // The letter follows from the number of marks present: with two set, the next is C. After Z
    // further clicks are ignored.
    m.mk_val = QString(QChar('A' + int(Add_Marks.size())));
    Add_Marks.append(m);
    const QPoint s = TKZICPaintCtrl::to_Screen(b, is_WhiteDown);
    paint_ctrl->Draw_ChrMark(s.x(), s.y(), m.mk_val);
}

void TKZICQPStudyMng::add_StoneAt(QPoint b)
{
    if (add_stone.c_type <= 0 || (add_stone.c_col != KZIC_COL_WHITE && add_stone.c_col != KZIC_COL_BLACK))
        return;
    // The board decides whether the stone may stand there; a refusal shows a message and leaves
    // the picture as it was.
    if (the_board->add_OneStoneInBD(add_stone, b))
        paint_ctrl->Draw_Stone(b.x(), b.y(), is_WhiteDown, the_board.get());
    else if (Study_Host)
        Study_Host->Show_KZFMsgDlg(tenroText(QStringLiteral("ERR_ICHSADSTPOS")));
}

// ---- mouse ----

void TKZICQPStudyMng::ctl_StMKLayerMouseDown(int32_t x, int32_t y)
{
    // s is the screen square under the mouse and b the board square; selection works with s, while
    // moves, marks and stones use b.
    const QPoint s = transClickPosToLogicPos(x, y);
    if (!CKZICLogicDef::is_OnBoard(s))
        return;
    const QPoint b = TKZICPaintCtrl::to_Screen(s, is_WhiteDown);
    if (Mng_Mode == KZIC_QPMODE_SETUP) {
        if (add_mode == 2)
            place_Mark(b);
        else if (add_mode == 1)
            add_StoneAt(b);
        return;
    }
    // Clicks are ignored while a piece still slides, so a second move cannot start on top of the
    // first.
    if (Mng_Mode != KZIC_QPMODE_STUDY || paint_ctrl->is_Moving() || is_GentShowing())
        return;
    if (add_mode == 2) {
        place_Mark(b);
        return;
    }
    // The first click picks a piece, provided the square has one; the next is taken as the target
    // of a move from sel_pos.
    if (sel_pos.x() < 0) {
        if (get_StoneCol(b) > 0)
            do_selStone(s.x(), s.y());
        return;
    }
    KZIC_MOVPOS m;
    m.src_pos = sel_pos;
    m.dst_pos = b;
    int32_t pawnChange = -1;
    const int32_t r = dotrs_GoStoneSelf(m, pawnChange);
    if (r == KZIC_MV_ILLEGAL)
        return;
    // Completed after the move, because the promotion choice and is_kcmv are known only once the
    // board has played it. Both are stored so that the move can be replayed or sent as it was
    // made.
    m.pwn_chg = pawnChange;
    m.is_kcmv = !the_board->play_history.stone_movs.isEmpty() && the_board->play_history.stone_movs.last().is_kcmv;
    St_AddMoves.append(m);
    ++Index_StdStep;
    // Checked apart from the result below, so one move can bring two notes.
    if (the_board->SRule_Mk >= KZIC_SR_NT_FIFTY)
        toShow_QPStdStpNote(the_board->SRule_Nt);
    if (r == KZIC_MV_KILLKING)
        toShow_QPStdStpNote(tenroText(QStringLiteral("MSG_CHSKILLKING")));
    else if (r == KZIC_MV_MATE)
        toShow_QPStdStpNote(tenroText(QStringLiteral("MSG_CHSKINGBEDD")));
    else if (r == KZIC_MV_STALEMATE)
        toShow_QPStdStpNote(tenroText(QStringLiteral("MSG_CHSBIHE")));
}

void TKZICQPStudyMng::ctl_StMKLayerMouseMove(int32_t x, int32_t y)
{
    if (Mng_Mode == KZIC_QPMODE_STUDY)
        to_Paint_MouseMove(x, y);
}

void TKZICQPStudyMng::ctl_StMKLayerMouseLeave()
{
    // (-1, -1) lies off the board and tells the hover code that the mouse is on no square.
    if (Mng_Mode == KZIC_QPMODE_STUDY)
        to_Paint_MouseMove(-1, -1);
}
