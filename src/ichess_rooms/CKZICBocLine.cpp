/*
 * Replays a game's moves on a private rules board and keeps the ones it accepts. load and pop both
 * rebuild the position through push, so the board and m_Moves stay in step. load_Moves uses such a
 * line as a filter before a visible board and a record receive the moves.
 */
#include "CKZICBocLine.h"

#include "CKZICQiPu.h"
#include "CKZICShowManagerInterface.h"

namespace kzicbocline {
int32_t type_OfCode(int32_t code)
{
    switch (code) {
    case KZIC_PWCHG_ROOK: return KZIC_ST_ROOK;
    case KZIC_PWCHG_KNIGHT: return KZIC_ST_KNIGHT;
    case KZIC_PWCHG_BISHOP: return KZIC_ST_BISHOP;
    default: return KZIC_ST_QUEEN; // a promotion is never lost to a code that names no piece
    }
}
} // namespace kzicbocline

TKZICBocLine::TKZICBocLine()
{
    reset();
}

void TKZICBocLine::reset()
{
    m_Board.clear_Board();
    m_Board.ini_StoneToBoard();
    m_Moves.clear();
}

bool TKZICBocLine::load(const QList<KZIC_MOVPOS> &strec)
{
    reset();
    for (const KZIC_MOVPOS &m : strec)
        if (!push(m))
            return false;
    return true;
}

bool TKZICBocLine::push(const KZIC_MOVPOS &mv)
{
    // The squares index the board array just below, so they are checked first.
    if (!CKZICLogicDef::is_OnBoard(mv.src_pos) || !CKZICLogicDef::is_OnBoard(mv.dst_pos))
        return false;
    // A copy, because the colour is needed again for a promotion after go_Stone has changed the
    // board. With three moves taken, 3 % 2 is 1 and the mover must be 2, black.
    const KZIC_Stone mover = m_Board.the_borad[mv.src_pos.x()][mv.src_pos.y()];
    // White moves first and the sides alternate.
    const int32_t turn = m_Moves.size() % 2 == 0 ? 1 : 2;
    if (mover.c_type < 1 || mover.c_col != turn)
        return false;
    KZIC_Stone dead;
    const int32_t r = m_Board.go_Stone(mv.src_pos, mv.dst_pos, dead);
    if (r == KZIC_MV_ILLEGAL)
        return false;
    if (r == KZIC_MV_PROMOTE) {
        KZIC_Stone st;
        st.c_type = kzicbocline::type_OfCode(mv.pwn_chg);
        st.c_col = mover.c_col;
        st.c_pos = mv.dst_pos;
        m_Board.do_PawnChange(mv.dst_pos, st);
    }
    m_Moves.append(mv);
    return true;
}

bool TKZICBocLine::pop()
{
    if (m_Moves.isEmpty())
        return false;
    // The line is shortened by replaying it from the start. The copy is needed because load clears
    // m_Moves before it reads its argument.
    QList<KZIC_MOVPOS> keep = m_Moves;
    keep.removeLast();
    load(keep);
    return true;
}

int32_t icboc::load_Moves(TKZICShowManagerInterface &mng, TKZICQiPu &rec, const QList<KZIC_MOVPOS> &strec)
{
    if (strec.isEmpty())
        return 0;
    TKZICBocLine line;
    // The result is not needed: after a refusal the line holds the moves before it, and those are
    // played.
    line.load(strec);
    mng.the_board->ini_StoneToBoard();
    mng.ini_StonesAndData();
    QList<KZIC_MOVPOS> played;
    for (const KZIC_MOVPOS &m : line.moves()) {
        if (mng.go_LogicStone(m) == KZIC_MV_ILLEGAL)
            break;
        played.append(m);
    }
    rec.set_StepList(&played);
    mng.to_ResizeBdSize();
    return int32_t(played.size());
}
