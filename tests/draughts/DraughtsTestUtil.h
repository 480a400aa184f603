/*
 * Helpers for draughts tests: they set up a board from a FEN value, play and take back legal
 * moves, count move sequences and make repeatable random positions. The board's move lists must
 * match its position, so each helper that changes the position leaves them computed for the side
 * to move.
 */
#pragma once
#include "CKZPDBoard.h"
#include "CKZPDLogicDef.h"

#include <QString>
#include <QStringList>
#include <set>
#include <cstdint>

// Sets up a board from a FEN value such as "W:W31,K45:B5" and computes the side's moves.
inline void setupFen(TKZPDBoard &b, const QString &fen)
{
    TKZPdPdnParser p;
    p.parse_PdnString(QStringLiteral("[FEN \"%1\"]").arg(fen));
    b.ini_StoneToBoard(&p.pdn_addstn_list, p.is_wfst);
    b.parse_StMov(b.now_col);
}

inline QPoint sq(int32_t n)
{
    return CKZPDLogicDef::get_SquarePt(n);
}

inline int32_t numOf(const QPoint &p)
{
    int32_t n = 0;
    CKZPDLogicDef::get_PdnNum(p, n);
    return n;
}

// Plays one listed legal move and prepares the next side's moves.
inline int32_t playLegal(TKZPDBoard &b, const TKZPDBoard::TPDLegalMove &m)
{
    // A capture is named by its index in now_eatmvlst, so the move must come from the board's
    // current analysis. A negative index marks a plain move.
    if (m.eat_idx >= 0) {
        const TPDMvPsMk path(&b.now_eatmvlst.at(m.eat_idx));
        return b.doMvStn_Dt(&path, m.dst, true);
    }
    return b.doMvStn_NoEat(m.src, m.dst, true);
}

// Analysing again is essential for perft: the capture indexes in its saved list would otherwise
// point into the lists of the deeper position.
inline void takeBack(TKZPDBoard &b)
{
    b.doMvStn_BackOne();
    b.parse_StMov(b.now_col);
}

inline uint64_t perft(TKZPDBoard &b, int depth)
{
    const QList<TKZPDBoard::TPDLegalMove> moves = b.get_NowLegalMoves();
    // At depth 1 the moves are counted without being played; depth 0 counts the position itself as
    // 1.
    if (depth <= 1)
        return depth == 1 ? static_cast<uint64_t>(moves.size()) : 1;
    uint64_t n = 0;
    for (const TKZPDBoard::TPDLegalMove &m : moves) {
        playLegal(b, m);
        n += perft(b, depth - 1);
        takeBack(b);
    }
    return n;
}

struct Rng
{
    uint32_t s;
    uint32_t next(uint32_t n)
    {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are dropped. n must not be 0.
        return (s >> 8) % n;
    }
};

// A random position rich in kings and capture chances.
inline QString randomFen(Rng &rng)
{
    std::set<int> used;
    QStringList w, bl;
    const int nw = 1 + rng.next(9), nb = 1 + rng.next(9);
    for (int k = 0; k < nw + nb; ++k) {
        int n = 1 + rng.next(50);
        if (!used.insert(n).second)
            continue;
        const bool white = k < nw;
        bool king = rng.next(3) == 0;
        // A man on the far row would already be promoted, so white on 1 to 5 and black on 46 to 50
        // become kings.
        if ((white && n <= 5) || (!white && n >= 46))
            king = true;
        (white ? w : bl) << (king ? QStringLiteral("K") : QString()) + QString::number(n);
    }
    // Repeated squares are skipped, which can leave black without a piece. Callers must expect an
    // empty string then.
    if (w.isEmpty() || bl.isEmpty())
        return QString();
    return QStringLiteral("%1:W%2:B%3")
        .arg(rng.next(2) ? QStringLiteral("W") : QStringLiteral("B"), w.join(QLatin1Char(',')),
             bl.join(QLatin1Char(',')));
}
