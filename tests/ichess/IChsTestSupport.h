#pragma once
#include "CKZICBoard.h"

#include <cstdint>

// Counts the leaf positions of the legal move tree through the board's own operations: the
// legal targets of every piece, moves made with go_Stone and taken back with go_OneBackSt.
// Every listed target must be accepted by go_Stone; a refusal counts in refused.
inline uint64_t icPerft(TKZICBoard &bd, int32_t side, int depth, uint64_t &refused)
{
    if (depth == 0)
        return 1;
    uint64_t total = 0;
    QList<QPoint> *own = bd.get_OneColAllStone(side);
    const int32_t other = CKZICLogicDef::get_OtherColor(side);
    for (const QPoint &sq : *own) {
        QList<QPoint> *targets = bd.CanMove_Stone(sq);
        if (!targets)
            continue;
        const bool pawn = bd.the_borad[sq.x()][sq.y()].c_type == KZIC_ST_PAWN;
        for (const QPoint &t : *targets) {
            const bool promo = pawn && (t.y() == 0 || t.y() == 7);
            if (depth == 1) {
                total += promo ? 4 : 1;
                continue;
            }
            KZIC_Stone dead;
            const int32_t r = bd.go_Stone(sq, t, dead);
            if (r < 0 || r == KZIC_MV_KILLKING) {
                ++refused;
                continue;
            }
            if (r == KZIC_MV_PROMOTE) {
                for (int32_t type : {KZIC_ST_QUEEN, KZIC_ST_ROOK, KZIC_ST_KNIGHT, KZIC_ST_BISHOP}) {
                    bd.do_PawnChange(t, KZIC_Stone{type, t, side});
                    total += icPerft(bd, other, depth - 1, refused);
                }
            } else {
                total += icPerft(bd, other, depth - 1, refused);
            }
            QPoint a, b;
            KZIC_Stone rs, rd, mv, dd;
            KZIC_MOVPOS prev;
            bd.go_OneBackSt(a, b, rs, rd, prev, mv, dd);
        }
        delete targets;
    }
    delete own;
    return total;
}
