/*
 * Turns a fixed list of half-moves into move records, either the first n or a single one, so
 * contest tests share one legal game.
 */
#pragma once

// A contest game's moves as the server sends them: a Spanish opening of 26 half-moves.
#include "CKZICLogicDef.h"
#include "../ichess/IChsTestSupport.h"

#include <QList>

namespace ichs_cnt_game {

inline QList<KZIC_MOVPOS> moves(int n)
{
    // Castling is written as the king's step alone, e1 to g1 and e8 to g8.
    static const char *const kMoves[][2] = {
        {"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "b5"}, {"a7", "a6"}, {"b5", "a4"},
        {"g8", "f6"}, {"e1", "g1"}, {"f8", "e7"}, {"f1", "e1"}, {"b7", "b5"}, {"a4", "b3"}, {"d7", "d6"},
        {"c2", "c3"}, {"e8", "g8"}, {"h2", "h3"}, {"c6", "b8"}, {"d2", "d4"}, {"b8", "d7"}, {"c3", "c4"},
        {"c7", "c6"}, {"c4", "b5"}, {"a6", "b5"}, {"b1", "c3"}, {"c8", "b7"},
    };
    QList<KZIC_MOVPOS> l;
    for (int i = 0; i < n && i < int(std::size(kMoves)); ++i) {
        KZIC_MOVPOS m;
        m.src_pos = sq(kMoves[i][0]);
        m.dst_pos = sq(kMoves[i][1]);
        l.append(m);
    }
    return l;
}

// Counts from 0: move(0) is e2 to e4. A negative index is not allowed, as last() needs a non-empty
// list; from 26 on the final move repeats.
inline KZIC_MOVPOS move(int i)
{
    return moves(i + 1).last();
}

} // namespace ichs_cnt_game
