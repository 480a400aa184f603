#pragma once

#include "CKZICBoard.h"
#include "CKZICLogicDef.h"

#include <QList>
#include <cstdint>

class TKZICShowManagerInterface;
class TKZICQiPu;

// The relayed game's line of moves as the server sends it, checked on a rules board of its
// own: a move the rules refuse is not taken, so a board that follows the line never advances
// past a move it could not play.
class TKZICBocLine
{
public:
    TKZICBocLine();
    // Back to the initial position with no move.
    void reset();
    // The moves that replay from the initial position, in order; false when one was refused
    // (the line then ends before it).
    bool load(const QList<KZIC_MOVPOS> &strec);
    // One more move; false when the rules refuse it or it is not the mover's turn (the line is
    // unchanged).
    bool push(const KZIC_MOVPOS &mv);
    // Takes back the last move; false when there is none.
    bool pop();
    const QList<KZIC_MOVPOS> &moves() const { return m_Moves; }
    int32_t count() const { return int32_t(m_Moves.size()); }

private:
    TKZICBoard m_Board;
    QList<KZIC_MOVPOS> m_Moves;
};

namespace icboc {
// The loading step the relayed-game boards share: the record takes the moves that replay, the
// board shows the initial position and plays them without animation, then is laid out again.
// A move the board refuses ends the replay there. Returns the number of moves played; an empty
// list changes nothing and returns 0.
int32_t load_Moves(TKZICShowManagerInterface &mng, TKZICQiPu &rec, const QList<KZIC_MOVPOS> &strec);
} // namespace icboc
