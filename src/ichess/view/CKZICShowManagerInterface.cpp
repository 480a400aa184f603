/*
 * Keeps the rules board, the painter, the captured lists and the square marks in step while chess
 * moves are made, taken back or replayed. A drawn move goes through go_Stone, which asks the board
 * first and then paints; a promotion swaps the pawn afterwards, and judge_Reply may turn the
 * result into mate or stalemate. The logic variants make the same changes without drawing, so the
 * view has to be repainted after them. A timer marks the checked king for a moment and shares its
 * mark list with the piece selection. Moves are kept in board squares, mouse input arrives in
 * screen squares, and to_Screen converts between them.
 */
#include "CKZICShowManagerInterface.h"
#include "CIChessLog.h"

#include "CSharedLog.h"
#include "CTenroResourceMIX.h"
#include "IICBoardHost.h"

#include <QCursor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {
constexpr int32_t kGentInterval = 100;
// The count starts at 0 and is raised before the test, so the tenth counted tick ends the
// highlight: 10 x 100 ms, about one second. Ticks during an animation are not counted.
constexpr int32_t kGentTicks = 9; // the highlight ends once the count exceeds this

bool isPromotionType(int32_t t)
{
    return t == KZIC_ST_QUEEN || t == KZIC_ST_BISHOP || t == KZIC_ST_KNIGHT || t == KZIC_ST_ROOK;
}

// The reverse of type_OfPawnCode; 0 stands for a piece no pawn can become.
int32_t codeOfType(int32_t t)
{
    switch (t) {
    case KZIC_ST_QUEEN: return KZIC_PWCHG_QUEEN;
    case KZIC_ST_ROOK: return KZIC_PWCHG_ROOK;
    case KZIC_ST_KNIGHT: return KZIC_PWCHG_KNIGHT;
    case KZIC_ST_BISHOP: return KZIC_PWCHG_BISHOP;
    default: return 0;
    }
}
} // namespace

TKZICShowManagerInterface::TKZICShowManagerInterface(QWidget *owner, TTenroResourceMIX *resmix, IICBoardHost *host)
    : TKZICShowManagerInterface(owner, false, resmix, host)
{
}

TKZICShowManagerInterface::TKZICShowManagerInterface(QWidget *owner, bool isSmallBoard, TTenroResourceMIX *resmix,
                                                     IICBoardHost *host)
    : ctl_parent(owner), Resource_Mix(resmix), Board_Host(host)
{
    is_DrawBoardCod = false;
    is_SoundAffect = true;
    is_DrawDeadStone = true;
    paint_ctrl = std::make_unique<TKZICPaintCtrl>(owner, isSmallBoard, resmix, host);
    is_WhiteDown = true;
    paint_ctrl->set_IsWhiteDown(true);
    paint_ctrl->set_IsDrawBoardCod(false);
    the_board = std::make_unique<TKZICBoard>();
    // Squares off the board mean "no last move"; draw_LastMoveMarks then draws nothing.
    last_MovPos.src_pos = last_MovPos.dst_pos = QPoint(-1, -1);
    ctltm_gent = std::make_unique<QTimer>();
    ctltm_gent->setInterval(kGentInterval);
    // The lambda holds a bare this, so the timer must not outlive the object; it is a member for
    // that reason.
    QObject::connect(ctltm_gent.get(), &QTimer::timeout, [this] { ctltm_gentTimer(); });
}

TKZICShowManagerInterface::~TKZICShowManagerInterface()
{
    // The tick uses paint_ctrl, so the timer stops before the painter goes.
    ctltm_gent->stop();
    paint_ctrl.reset();
}

// ---- helpers ----

void TKZICShowManagerInterface::play_Sound(const QByteArray &wave)
{
    if (is_SoundAffect && Board_Host)
        Board_Host->play_ICSound(wave);
}

void TKZICShowManagerInterface::play_Chk()
{
    if (Resource_Mix)
        play_Sound(Resource_Mix->WAVEHANDLE_IC_CHK);
}

void TKZICShowManagerInterface::PlaySoundOfSel()
{
    if (Resource_Mix)
        play_Sound(Resource_Mix->WAVEHANDLE_IC_SEL);
}

bool TKZICShowManagerInterface::is_GentShowing() const
{
    return ctltm_gent->isActive();
}

// With soundPending the check sound waits for the first tick that finds no animation running. A
// start during a running highlight counts from 0 again.
void TKZICShowManagerInterface::start_Gent(bool soundPending)
{
    show_gtct = 0;
    gent_ndsd = soundPending;
    ctltm_gent->start();
}

void TKZICShowManagerInterface::stop_Gent()
{
    to_clrMoveMark(true);
    ctltm_gent->stop();
}

// Each colour has its own list in order of capture, which the take-back relies on when it removes
// the last entry. The painter gets the place in that list: the third captured white piece has
// index 2. A piece without a colour is not kept.
void TKZICShowManagerInterface::add_Dead(const KZIC_Stone &dead, bool paint)
{
    if (dead.c_col == KZIC_COL_WHITE)
        deadlst_wt.append(dead);
    else if (dead.c_col == KZIC_COL_BLACK)
        deadlst_bk.append(dead);
    else
        return;
    if (paint && is_DrawDeadStone) {
        const QList<KZIC_Stone> &l = dead.c_col == KZIC_COL_WHITE ? deadlst_wt : deadlst_bk;
        paint_ctrl->Draw_NMDeadInBoard(dead, int32_t(l.size() - 1), is_WhiteDown);
    }
}

int32_t TKZICShowManagerInterface::type_OfPawnCode(int32_t code)
{
    switch (code) {
    case KZIC_PWCHG_QUEEN: return KZIC_ST_QUEEN;
    case KZIC_PWCHG_ROOK: return KZIC_ST_ROOK;
    case KZIC_PWCHG_KNIGHT: return KZIC_ST_KNIGHT;
    case KZIC_PWCHG_BISHOP: return KZIC_ST_BISHOP;
    // An unknown code gives 0, which pawn_Change turns into a queen.
    default: return 0;
    }
}

// ---- moves ----

int32_t TKZICShowManagerInterface::get_StoneCol(QPoint pos) const
{
    // -1 covers a square off the board, an empty one and a piece without a proper colour, so
    // callers need only test for a negative value.
    if (!CKZICLogicDef::is_OnBoard(pos))
        return -1;
    const KZIC_Stone &s = the_board->the_borad[pos.x()][pos.y()];
    return s.c_type > 0 && (s.c_col == KZIC_COL_WHITE || s.c_col == KZIC_COL_BLACK) ? s.c_col : -1;
}

// Must run after the move, and after the pawn's swap, since it judges the position the opponent
// now faces. When he can still play, the given result passes through; otherwise mate or stalemate
// replaces it, so a capture that mates returns KZIC_MV_MATE and not KZIC_MV_EAT.
int32_t TKZICShowManagerInterface::judge_Reply(int32_t mover, int32_t result)
{
    const int32_t opp = mover == KZIC_COL_BLACK ? KZIC_COL_WHITE : KZIC_COL_BLACK;
    if (!the_board->is_BiHe(opp))
        return result;
    if (the_board->is_WillLose(opp)) {
        the_board->do_PgnLastMove_Rst(mover, false, false);
        return KZIC_MV_MATE;
    }
    the_board->do_PgnLastMove_Rst(mover, true, true);
    return KZIC_MV_STALEMATE;
}

// Plays a move of the user's own and asks him for the piece on a promotion. pawnChange is written
// only then; for other moves the caller's value stays. KZIC_MV_ILLEGAL also comes back when the
// promotion was dropped because the game changed during the question.
int32_t TKZICShowManagerInterface::dotrs_GoStoneSelf(const KZIC_MOVPOS &mv, int32_t &pawnChange)
{
    // Read before the move, as the source square no longer holds the piece afterwards.
    const int32_t mover = get_StoneCol(mv.src_pos);
    if (mover < 0)
        return KZIC_MV_ILLEGAL;
    int32_t r = go_Stone(mv);
    if (r == KZIC_MV_ILLEGAL || r == KZIC_MV_KILLKING)
        return r;
    if (r == KZIC_MV_PROMOTE) {
        KZIC_Stone st;
        if (!do_PawnChangeSelf(mv.dst_pos.x(), mv.dst_pos.y(), st))
            return KZIC_MV_ILLEGAL;
        pawnChange = codeOfType(st.c_type);
        r = pawnChange;
    }
    return judge_Reply(mover, r);
}

// Like dotrs_GoStoneSelf, but the promotion piece comes with the move, so no question is opened
// and the result cannot be dropped halfway.
int32_t TKZICShowManagerInterface::dotrs_GoStoneOther(const KZIC_MOVPOS &mv, int32_t pawnChange)
{
    const int32_t mover = get_StoneCol(mv.src_pos);
    if (mover < 0)
        return KZIC_MV_ILLEGAL;
    int32_t r = go_Stone(mv);
    if (r == KZIC_MV_ILLEGAL || r == KZIC_MV_KILLKING)
        return r;
    if (r == KZIC_MV_PROMOTE) {
        do_PawnChangeOther(mv.dst_pos.x(), mv.dst_pos.y(), pawnChange);
        // the code of the piece that now stands there (a code we do not know became a queen)
        r = codeOfType(the_board->the_borad[mv.dst_pos.x()][mv.dst_pos.y()].c_type);
    }
    return judge_Reply(mover, r);
}

// Replays a move on the board alone: captured lists and last move are updated, but there is no
// drawing, sound or highlight. The promotion piece is taken from the move itself.
int32_t TKZICShowManagerInterface::go_LogicStone(const KZIC_MOVPOS &mv)
{
    const int32_t mover = get_StoneCol(mv.src_pos);
    if (mover < 0)
        return KZIC_MV_ILLEGAL;
    KZIC_Stone dead;
    int32_t r = the_board->go_Stone(mv.src_pos, mv.dst_pos, dead);
    // The record's moves are replayed here: even one the board refuses is the move the record
    // shows last; it captures nothing.
    last_MovPos = mv;
    if (r == KZIC_MV_ILLEGAL)
        return r;
    if (CKZICLogicDef::is_ValidStone(dead))
        add_Dead(dead, false);
    if (r == KZIC_MV_PROMOTE) {
        do_LogicPawnChange(mv.dst_pos.x(), mv.dst_pos.y(), mv.pwn_chg);
        r = codeOfType(the_board->the_borad[mv.dst_pos.x()][mv.dst_pos.y()].c_type);
    }
    return judge_Reply(mover, r);
}

int32_t TKZICShowManagerInterface::go_Stone(const KZIC_MOVPOS &mv)
{
    // Colour of the side that moves, read while its piece still stands on the source square. The
    // highlight timer later takes the other side's king from it.
    Gent_Col = get_StoneCol(mv.src_pos);
    KZIC_Stone dead;
    const int32_t r = the_board->go_Stone(mv.src_pos, mv.dst_pos, dead);
    if (r == KZIC_MV_ILLEGAL) {
        clear_Selection();
        to_clrMoveMark(true);
        return r;
    }
    if (CKZICLogicDef::is_ValidStone(dead))
        add_Dead(dead, true);
    last_MovPos = mv;
    // Gent_Col already names the new mover, so a timer left over from the previous check would
    // mark the wrong king.
    if (ctltm_gent->isActive())
        stop_Gent();
    const bool sd = is_SoundAffect;
    // Read after the board has moved, so this is the piece that has just arrived.
    const KZIC_Stone onTarget = the_board->the_borad[mv.dst_pos.x()][mv.dst_pos.y()];
    switch (r) {
    case KZIC_MV_NORMAL:
        // The last argument chooses the sound: 1 for a plain move, 2 for a capture, 3 for a check,
        // -1 for silence.
        paint_ctrl->Draw_StoneMove(mv, onTarget, dead, MovMarkList, is_WhiteDown, the_board.get(), sd ? 1 : -1);
        break;
    case KZIC_MV_EAT:
    case KZIC_MV_KILLKING:
        paint_ctrl->Draw_StoneMove(mv, onTarget, dead, MovMarkList, is_WhiteDown, the_board.get(), sd ? 2 : -1);
        break;
    case KZIC_MV_CHECK:
        paint_ctrl->Draw_StoneMove(mv, onTarget, dead, MovMarkList, is_WhiteDown, the_board.get(), sd ? 3 : -1);
        break;
    default: break;
    }
    // A promotion is drawn without animation and returns with the pawn still on its target. The
    // caller must swap it next; check is tested in pawn_Change, because it depends on the piece
    // chosen.
    if (r == KZIC_MV_PROMOTE) {
        paint_ctrl->to_StopMoveStone();
        paint_ctrl->clrDraw_Stone(mv.src_pos.x(), mv.src_pos.y(), is_WhiteDown, the_board.get());
        if (CKZICLogicDef::is_ValidStone(dead) && dead.c_pos != mv.dst_pos)
            paint_ctrl->clrDraw_Stone(dead.c_pos.x(), dead.c_pos.y(), is_WhiteDown, the_board.get());
        paint_ctrl->Draw_Stone(mv.dst_pos.x(), mv.dst_pos.y(), is_WhiteDown, the_board.get());
        to_clrMoveMark(true);
        clear_Selection();
        // the last-move marks follow the promotion move too
        paint_ctrl->clrDraw_StsMarkLayer();
        draw_LastMoveMarks();
        if (Resource_Mix)
            play_Sound(CKZICLogicDef::is_ValidStone(dead) ? Resource_Mix->WAVEHANDLE_IC_EAT
                                                          : Resource_Mix->WAVEHANDLE_IC_GO);
        return r;
    }
    if (r == KZIC_MV_CASTLE) {
        const KZIC_MOVPOS king = the_board->KCMOV_Jiang, rook = the_board->KCMOV_Che;
        // Two pieces move but only one slides: the king is put on its new square at once and the
        // rook gets the animation. For a short white castling the king jumps from e1 to g1 while
        // the rook slides from h1 to f1.
        paint_ctrl->to_StopMoveStone();
        paint_ctrl->clrDraw_Stone(king.src_pos.x(), king.src_pos.y(), is_WhiteDown, the_board.get());
        paint_ctrl->Draw_Stone(king.dst_pos.x(), king.dst_pos.y(), is_WhiteDown, the_board.get());
        if (CKZICLogicDef::is_OnBoard(rook.src_pos) && CKZICLogicDef::is_OnBoard(rook.dst_pos)) {
            const KZIC_Stone rookSt = the_board->the_borad[rook.dst_pos.x()][rook.dst_pos.y()];
            paint_ctrl->Draw_StoneMove(rook, rookSt, KZIC_Stone(), MovMarkList, is_WhiteDown, the_board.get(),
                                       sd ? 1 : -1);
            const QPoint enemyKing = Gent_Col == KZIC_COL_BLACK ? the_board->WHITEJIANG_POS : the_board->BKJIANG_POS;
            // A trial move of the rook onto the enemy king: if it would take him, castling gives
            // check. The result then becomes KZIC_MV_CHECK instead of KZIC_MV_CASTLE, and the
            // sound is left pending because the rook is still sliding.
            if (the_board->go_VirtualStone(rook.dst_pos, enemyKing) == KZIC_MV_KILLKING) {
                to_clrMoveMark(false);
                clear_Selection();
                start_Gent(true);
                return KZIC_MV_CHECK;
            }
        }
    }
    // The list has to be empty before a highlight starts, since ctltm_gentTimer adds the king only
    // to an empty one.
    to_clrMoveMark(false);
    clear_Selection();
    if (r != KZIC_MV_KILLKING) {
        if (r == KZIC_MV_CHECK) {
            start_Gent(false);
        } else if (the_board->is_WillLose(CKZICLogicDef::get_OtherColor(Gent_Col))) {
            // The king can be under attack although the board reported another result. Sound and
            // highlight are made up for here, but r is returned unchanged, so the caller still
            // sees, for example, KZIC_MV_NORMAL. For KZIC_MV_CHECK the sound already went along
            // with the animation.
            play_Chk();
            start_Gent(false);
        }
    }
    return r;
}

// ---- promotion ----

void TKZICShowManagerInterface::pawn_Change(int32_t x, int32_t y, int32_t type, bool paint, KZIC_Stone *stone)
{
    // The new piece takes its colour from the pawn, so this is read before the swap.
    const int32_t col = the_board->the_borad[x][y].c_col;
    KZIC_Stone st;
    // Whatever is not one of the four promotion pieces becomes a queen, including the 0 that
    // stands for an unknown code.
    st.c_type = isPromotionType(type) ? type : KZIC_ST_QUEEN;
    st.c_pos = QPoint(x, y);
    st.c_col = col;
    the_board->do_PawnChange(QPoint(x, y), st);
    if (stone)
        *stone = st;
    // Replayed moves end here, without drawing, sound or highlight.
    if (!paint)
        return;
    paint_ctrl->Draw_Stone(x, y, is_WhiteDown, the_board.get());
    const QPoint enemyKing = col == KZIC_COL_WHITE ? the_board->BKJIANG_POS : the_board->WHITEJIANG_POS;
    // The same trial capture as for the castled rook, made from the square of the new piece.
    if (the_board->go_VirtualStone(QPoint(x, y), enemyKing) == KZIC_MV_KILLKING) {
        // The move was entered before the piece was known, so its check is reported to the board
        // afterwards.
        the_board->do_PawnChange_Chk(KZIC_MV_CHECK);
        Gent_Col = col;
        start_Gent(false);
        play_Chk();
    }
}

static bool isColouredPawn(const TKZICBoard &b, int32_t x, int32_t y)
{
    if (!CKZICLogicDef::is_OnBoard(x, y))
        return false;
    const KZIC_Stone &s = b.the_borad[x][y];
    return s.c_type == KZIC_ST_PAWN && (s.c_col == KZIC_COL_WHITE || s.c_col == KZIC_COL_BLACK);
}

// Asks which piece the pawn becomes and swaps it. While the question is open the game may go on or
// end, so the state is noted before and compared after. False means the move no longer counts;
// true with a blank stone means that no pawn stood there to swap.
bool TKZICShowManagerInterface::do_PawnChangeSelf(int32_t x, int32_t y, KZIC_Stone &stone)
{
    stone = KZIC_Stone();
    if (!isColouredPawn(*the_board, x, y))
        return true;
    const int32_t col = the_board->the_borad[x][y].c_col;
    // The game the move belongs to, to know it again after the question.
    const int32_t epoch = Play_Epoch, mode = Mng_Mode;
    const TKZICBoard *board = the_board.get();
    const qsizetype moves = board->play_history.stone_movs.size();
    int32_t type = KZIC_ST_QUEEN;
    // From here until the answer, end_PawnQuestion can take the pawn's move back; m_PawnMoves
    // tells it whether that move is still the last one.
    m_PawnAsking = true;
    m_PawnMoves = moves;
    if (Board_Host) {
        // The full-screen choice comes first; if it is not available or throws, the dialog asks
        // instead. Without a host the type stays queen.
        try {
            if (!Board_Host->ask_FullScrPawnChange(Room_ID, col, type))
                type = Board_Host->ask_DlgPawnChange(ctl_parent, col);
        } catch (...) {
            qCWarning(lcIChess) << "room" << Room_ID << "full-screen promotion choice failed:" << tenro_ErrWhat();
            type = Board_Host->ask_DlgPawnChange(ctl_parent, col);
        }
    }
    m_PawnAsking = false;
    // The address is compared first, so that a board which has been replaced is not read through
    // the old pointer.
    const bool samemoves = the_board.get() == board && board->play_history.stone_movs.size() == moves;
    if (Play_Epoch != epoch || Mng_Mode != mode || !samemoves) {
        // The game ended or changed meanwhile (the other side resigned, a new game began): the
        // move was never made; on the board it was shown on it goes again.
        qCInfo(lcIChess) << "room" << Room_ID << "promotion dropped: the game ended or changed while it was chosen";
        // Taken back only if nobody did it before. With 12 moves noted and 12 still there, the
        // pawn's move is removed; if end_PawnQuestion already removed it, 11 differs from 12 and
        // the move before it stays.
        if (samemoves && Play_Epoch == epoch)
            goBack_OneStepBase();
        return false;
    }
    // the board may have changed while the question was open
    if (!isColouredPawn(*the_board, x, y))
        return true;
    pawn_Change(x, y, type, true, &stone);
    return true;
}

// Withdraws an open promotion question. The flag is cleared as it is read, so a second call does
// nothing, and the move is taken back before the host is told to close the question.
void TKZICShowManagerInterface::end_PawnQuestion()
{
    if (!std::exchange(m_PawnAsking, false))
        return;
    // The pawn's move never went out: it leaves the board now, before the game's end makes its
    // record of what the board shows.
    if (the_board->play_history.stone_movs.size() == m_PawnMoves)
        goBack_OneStepBase();
    if (Board_Host)
        Board_Host->end_PawnChange();
}

void TKZICShowManagerInterface::do_PawnChangeOther(int32_t x, int32_t y, int32_t pawnChange)
{
    if (isColouredPawn(*the_board, x, y))
        pawn_Change(x, y, type_OfPawnCode(pawnChange), true, nullptr);
}

void TKZICShowManagerInterface::do_LogicPawnChange(int32_t x, int32_t y, int32_t pawnChange)
{
    if (isColouredPawn(*the_board, x, y))
        pawn_Change(x, y, type_OfPawnCode(pawnChange), false, nullptr);
}

// ---- selection ----

QPoint TKZICShowManagerInterface::transClickPosToLogicPos(int32_t x, int32_t y) const
{
    // Whole squares by integer division: with a unit of 60, the pixel (130, 59) gives (2, 0).
    // Negative pixels are refused first because -5 / 60 would round to 0 and hit the first column.
    // There is no upper limit here, so callers check with is_OnBoard. The result is a screen
    // square, not yet turned for the side at the bottom.
    const int32_t u = paint_ctrl->ST_UnitSz;
    if (x < 0 || y < 0 || u <= 0)
        return QPoint(-1, -1);
    return QPoint(x / u, y / u);
}

// Takes a screen square and works only while nothing is selected. It does not ask whose turn it
// is; that is up to the caller.
void TKZICShowManagerInterface::do_selStone(int32_t x, int32_t y)
{
    if (sel_pos.x() >= 0 || !CKZICLogicDef::is_OnBoard(x, y))
        return;
    // The turn of the board is its own inverse, so to_Screen also leads from screen to board.
    const QPoint b = TKZICPaintCtrl::to_Screen(QPoint(x, y), is_WhiteDown);
    if (get_StoneCol(b) < 0)
        return;
    paint_ctrl->to_StopMoveStone();
    sel_pos = b;
    // The list is handed over to the caller, hence the unique_ptr. Null and empty both mean that
    // the piece cannot move, and the selection is given up again.
    std::unique_ptr<QList<QPoint>> targets(the_board->CanMove_Stone(b));
    if (!targets || targets->isEmpty()) {
        clear_Selection();
        return;
    }
    PlaySoundOfSel();
    // with repaint: a check highlight on the king must not stay behind on the board
    to_clrMoveMark(true);
    // The selected square comes first in the list, its targets after it.
    MovMarkList.append(b);
    MovMarkList.append(*targets);
    paint_ctrl->Draw_MoveMarks(MovMarkList, the_board.get(), is_WhiteDown);
}

// ---- take-back ----

bool TKZICShowManagerInterface::goBack_OneStepBase()
{
    // an animation still running would put the taken-back piece on its target again
    paint_ctrl->to_StopMoveStone();
    QPoint dst, src;
    KZIC_Stone rookSrc, rookDst, moved, dead;
    KZIC_MOVPOS prev;
    if (!the_board->go_OneBackSt(dst, src, rookSrc, rookDst, prev, moved, dead))
        return false;
    // the check that the highlight showed is gone with the move
    ctltm_gent->stop();
    clear_Selection();
    const TKZICBoard *b = the_board.get();
    // The board is already back at the earlier position. The target is cleared before the captured
    // piece is drawn, as both are usually on the same square; after an en passant capture
    // dead.c_pos is a different one.
    paint_ctrl->clrDraw_Stone(dst.x(), dst.y(), is_WhiteDown, b);
    if (CKZICLogicDef::is_ValidStone(dead))
        paint_ctrl->Draw_Stone(dead.c_pos.x(), dead.c_pos.y(), is_WhiteDown, b);
    paint_ctrl->Draw_Stone(src.x(), src.y(), is_WhiteDown, b);
    // Both rooks are filled in only when a castling is taken back; the rook then returns to its
    // corner as well.
    if (rookSrc.c_type == KZIC_ST_ROOK && rookDst.c_type == KZIC_ST_ROOK) {
        paint_ctrl->clrDraw_Stone(rookDst.c_pos.x(), rookDst.c_pos.y(), is_WhiteDown, b);
        paint_ctrl->Draw_Stone(rookSrc.c_pos.x(), rookSrc.c_pos.y(), is_WhiteDown, b);
    }
    to_clrMoveMark(true);
    // The history has already lost the move, so its last entry is now the move before.
    const QList<KZIC_MOVPOS> &h = the_board->play_history.stone_movs;
    if (h.isEmpty())
        last_MovPos.src_pos = last_MovPos.dst_pos = QPoint(-1, -1);
    else
        last_MovPos = h.last();
    repaint_Mark();
    if (CKZICLogicDef::is_ValidStone(dead)) {
        QList<KZIC_Stone> &l = dead.c_col == KZIC_COL_WHITE ? deadlst_wt : deadlst_bk;
        if (!l.isEmpty()) {
            l.removeLast();
            // The size after the removal is the index of the piece removed: from three pieces, the
            // one at index 2 goes, matching the index add_Dead drew it with.
            if (is_DrawDeadStone)
                paint_ctrl->Draw_ClrNMDeadInBoard(dead.c_col, int32_t(l.size()), is_WhiteDown);
        }
    }
    return true;
}

// goBack_OneStepBase without the painting: board, selection, last move and captured list step
// back, while the view stays as it was until it is repainted.
bool TKZICShowManagerInterface::go_LogicBackOneStep()
{
    QPoint dst, src;
    KZIC_Stone rookSrc, rookDst, moved, dead;
    KZIC_MOVPOS prev;
    if (!the_board->go_OneBackSt(dst, src, rookSrc, rookDst, prev, moved, dead))
        return false;
    clear_Selection();
    const QList<KZIC_MOVPOS> &h = the_board->play_history.stone_movs;
    if (h.isEmpty())
        last_MovPos.src_pos = last_MovPos.dst_pos = QPoint(-1, -1);
    else
        last_MovPos = h.last();
    if (CKZICLogicDef::is_ValidStone(dead)) {
        QList<KZIC_Stone> &l = dead.c_col == KZIC_COL_WHITE ? deadlst_wt : deadlst_bk;
        if (!l.isEmpty())
            l.removeLast();
    }
    return true;
}

// ---- check highlight ----

void TKZICShowManagerInterface::ctltm_gentTimer()
{
    // While a piece slides the tick is skipped, so the king's mark and a pending sound wait for
    // its arrival.
    if (paint_ctrl->is_Moving())
        return;
    // The first counted tick adds the king of the side not named by Gent_Col; later ticks find the
    // list filled and leave it alone.
    if (MovMarkList.isEmpty() && Gent_Col > 0) {
        const QPoint king = Gent_Col == KZIC_COL_WHITE ? the_board->BKJIANG_POS : the_board->WHITEJIANG_POS;
        if (CKZICLogicDef::is_OnBoard(king)) {
            MovMarkList.append(king);
            paint_ctrl->Draw_MoveMarks(MovMarkList, the_board.get(), is_WhiteDown);
        }
    }
    if (gent_ndsd) {
        play_Chk();
        gent_ndsd = false;
    }
    if (++show_gtct > kGentTicks) {
        to_clrMoveMark(true);
        ctltm_gent->stop();
    }
}

// ---- marks ----

void TKZICShowManagerInterface::draw_LastMoveMarks()
{
    // Mark 1 is for the square left, 2 for the square reached. A move with either square off the
    // board gets neither.
    if (!CKZICLogicDef::is_OnBoard(last_MovPos.src_pos) || !CKZICLogicDef::is_OnBoard(last_MovPos.dst_pos))
        return;
    const QPoint s = TKZICPaintCtrl::to_Screen(last_MovPos.src_pos, is_WhiteDown);
    const QPoint d = TKZICPaintCtrl::to_Screen(last_MovPos.dst_pos, is_WhiteDown);
    paint_ctrl->Draw_MouseMark(s.x(), s.y(), 1);
    paint_ctrl->Draw_MouseMark(d.x(), d.y(), 2);
}

// Hover and last-move marks share one layer that can only be wiped as a whole, so what should stay
// is drawn again after each wipe. The hover mark is forgotten until the mouse moves again.
void TKZICShowManagerInterface::repaint_Mark()
{
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMoveMarks();
    if (!MovMarkList.isEmpty())
        paint_ctrl->Draw_MoveMarks(MovMarkList, the_board.get(), is_WhiteDown);
}

// The painter needs the squares to restore them, so the list is emptied only after the redraw.
// Pass false where the squares are redrawn in another way.
void TKZICShowManagerInterface::to_clrMoveMark(bool repaint)
{
    if (repaint && !MovMarkList.isEmpty())
        paint_ctrl->clrDraw_MoveMarks(MovMarkList, the_board.get(), is_WhiteDown);
    MovMarkList.clear();
}

void TKZICShowManagerInterface::to_PaintMoveMark()
{
    paint_ctrl->Draw_MoveMarks(MovMarkList, the_board.get(), is_WhiteDown);
}

void TKZICShowManagerInterface::set_MarkCursor(bool onSquare)
{
    TTenroBoardLayer *layer = paint_ctrl->ctl_StMKLayer;
    if (!layer)
        return;
    // Without resources or with a missing image the platform's own hand or arrow is used.
    const QImage img = Resource_Mix ? (onSquare ? Resource_Mix->CURSOR_BK : Resource_Mix->CURSOR_KZ) : QImage();
    if (img.isNull())
        layer->setCursor(onSquare ? Qt::PointingHandCursor : Qt::ArrowCursor);
    else
        layer->setCursor(QCursor(QPixmap::fromImage(img), 0, 0));
}

void TKZICShowManagerInterface::to_Paint_MouseMove(int32_t x, int32_t y)
{
    if (paint_ctrl->is_Moving() || ctltm_gent->isActive())
        return;
    const QPoint p = transClickPosToLogicPos(x, y);
    mouse_X = p.x();
    mouse_Y = p.y();
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMoveMarks();
    if (CKZICLogicDef::is_OnBoard(p)) {
        // p is already a screen square and is drawn as it is, unlike the last move, which needs
        // to_Screen.
        paint_ctrl->Draw_MouseMark(p.x(), p.y(), 3);
        set_MarkCursor(true);
    } else {
        set_MarkCursor(false);
    }
}

void TKZICShowManagerInterface::to_Paint_MouseBaseMove(int32_t, int32_t)
{
    // mouse_X below 0 means that no hover mark is shown, which spares a redraw for each further
    // mouse event outside the squares.
    if (paint_ctrl->is_Moving() || ctltm_gent->isActive() || mouse_X < 0)
        return;
    mouse_X = mouse_Y = -1;
    paint_ctrl->clrDraw_StsMarkLayer();
    draw_LastMoveMarks();
}

// ---- display ----

void TKZICShowManagerInterface::ini_StonesAndData()
{
    // Shows whatever position the_board holds as a fresh start, so the board must be set up before
    // this call. Last move and captured pieces are forgotten.
    clear_Selection();
    last_MovPos.src_pos = last_MovPos.dst_pos = QPoint(-1, -1);
    mouse_X = mouse_Y = -1;
    // No redraw of the marks is needed, as the whole board is painted below.
    MovMarkList.clear();
    deadlst_bk.clear();
    deadlst_wt.clear();
    paint_ctrl->to_StopMoveStone();
    paint_ctrl->set_IsWhiteDown(is_WhiteDown);
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(the_board.get(), is_WhiteDown);
    if (is_DrawBoardCod)
        paint_ctrl->Draw_BoardCod();
    repaint_Mark();
    ctltm_gent->stop();
    paint_ctrl->clrDraw_MoveStoneImg();
}

void TKZICShowManagerInterface::ini_Board()
{
    // The order matters: the raised epoch makes a waiting do_PawnChangeSelf give up its move, and
    // the question is ended while the old game is still on the board, since ending it may take a
    // move back.
    ++Play_Epoch;
    end_PawnQuestion();
    the_board->ini_StoneToBoard();
    ini_StonesAndData();
}

// Rebuilds the picture from the kept state. Unlike ini_StonesAndData it keeps the last move, the
// marks and the captured pieces, so it also brings moves made without drawing onto the screen.
void TKZICShowManagerInterface::set_Resize()
{
    paint_ctrl->to_StopMoveStone();
    paint_ctrl->set_IsWhiteDown(is_WhiteDown);
    paint_ctrl->ini_DrawBoard(is_WhiteDown);
    paint_ctrl->Draw_RepaintAll(the_board.get(), is_WhiteDown);
    if (is_DrawBoardCod)
        paint_ctrl->Draw_BoardCod();
    draw_DeadList();
    repaint_Mark();
}

void TKZICShowManagerInterface::set_IsWhiteDown(bool val)
{
    // The painter keeps its own copy of the side at the bottom; both have to agree, or pieces and
    // marks would be turned differently.
    is_WhiteDown = val;
    paint_ctrl->set_IsWhiteDown(val);
}

void TKZICShowManagerInterface::set_StoneSoundAffect(bool val)
{
    is_SoundAffect = val;
    paint_ctrl->set_StoneSoundAffect(val);
}

void TKZICShowManagerInterface::set_Visible(bool val)
{
    paint_ctrl->set_Visible(val);
}

void TKZICShowManagerInterface::to_PaintBoardCod()
{
    is_DrawBoardCod = !is_DrawBoardCod;
    paint_ctrl->set_IsDrawBoardCod(is_DrawBoardCod);
    if (is_DrawBoardCod) {
        paint_ctrl->set_IsWhiteDown(is_WhiteDown);
        paint_ctrl->Draw_BoardCod();
    } else {
        // Once the coordinates are cleared, the captured pieces of the colour at the bottom are
        // drawn again.
        paint_ctrl->clnDraw_BoardCod();
        draw_DeadListInCod();
    }
}

void TKZICShowManagerInterface::draw_DeadList()
{
    if (is_DrawDeadStone)
        paint_ctrl->Draw_NMDeadInBoard(deadlst_bk, deadlst_wt, is_WhiteDown);
}

void TKZICShowManagerInterface::draw_DeadListInCod()
{
    if (is_DrawDeadStone)
        paint_ctrl->Draw_NMDeadInBoard(is_WhiteDown ? deadlst_wt : deadlst_bk, is_WhiteDown);
}

// ---- queries ----

int32_t TKZICShowManagerInterface::get_HisStoneMVCount() const
{
    return int32_t(the_board->play_history.stone_movs.size());
}

int32_t TKZICShowManagerInterface::get_NowStoneIndex() const
{
    return get_HisStoneMVCount();
}

int32_t TKZICShowManagerInterface::get_BoardImgLeft() const
{
    // 0 as long as there is no board widget.
    return paint_ctrl->ctl_board ? paint_ctrl->ctl_board->x() : 0;
}

int32_t TKZICShowManagerInterface::get_BoardImgWidth() const
{
    return paint_ctrl->ctl_board ? paint_ctrl->ctl_board->width() : 0;
}

int32_t TKZICShowManagerInterface::get_SysRuleJd_MngMk() const
{
    const int32_t mk = the_board->SRule_Mk;
    // 1 for the two notices, 2 for a rule that decides the game, 0 for neither. The second test
    // covers a range, so the KZIC_SR_DD constants must stay in one block from FIFTY to MINOR.
    if (mk == KZIC_SR_NT_FIFTY || mk == KZIC_SR_NT_REPEAT)
        return 1;
    if (mk >= KZIC_SR_DD_FIFTY && mk <= KZIC_SR_DD_MINOR)
        return 2;
    return 0;
}

QString TKZICShowManagerInterface::get_SysRuleJd_Str() const
{
    return the_board->SRule_Nt;
}

QString TKZICShowManagerInterface::get_SysRuleJd_RstStr() const
{
    // The text is given only once the rule has decided the game; for a mere notice it is empty,
    // while get_SysRuleJd_Str returns it in either case.
    return is_SysRuleJd_Detm() ? the_board->SRule_Nt : QString();
}
