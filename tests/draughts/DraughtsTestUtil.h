#pragma once
#include "CKZPDBoard.h"
#include "CKZPDLogicDef.h"

#include <QString>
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
    if (m.eat_idx >= 0) {
        const TPDMvPsMk path(&b.now_eatmvlst.at(m.eat_idx));
        return b.doMvStn_Dt(&path, m.dst, true);
    }
    return b.doMvStn_NoEat(m.src, m.dst, true);
}

inline void takeBack(TKZPDBoard &b)
{
    b.doMvStn_BackOne();
    b.parse_StMov(b.now_col);
}

inline uint64_t perft(TKZPDBoard &b, int depth)
{
    const QList<TKZPDBoard::TPDLegalMove> moves = b.get_NowLegalMoves();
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
