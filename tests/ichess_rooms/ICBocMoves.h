#pragma once

#include "../ichess/IChsTestSupport.h"

#include "CKZICLogicDef.h"

#include <QList>
#include <QStringList>

// Moves written as "e2e4" (and "e7e8q" for a promotion) for the broadcast boards' tests.
namespace icbocmoves {

inline KZIC_MOVPOS mv(const char *s)
{
    KZIC_MOVPOS m;
    const char two[3] = {s[0], s[1], 0};
    const char to[3] = {s[2], s[3], 0};
    m.src_pos = sq(two);
    m.dst_pos = sq(to);
    m.pwn_chg = 0;
    switch (s[4]) {
    case 'q': m.pwn_chg = 10; break;
    case 'r': m.pwn_chg = 11; break;
    case 'n': m.pwn_chg = 12; break;
    case 'b': m.pwn_chg = 13; break;
    default: break;
    }
    return m;
}

inline QList<KZIC_MOVPOS> line(std::initializer_list<const char *> l)
{
    QList<KZIC_MOVPOS> r;
    for (const char *s : l)
        r.append(mv(s));
    return r;
}

// The first n moves of a long, legal game (a knight shuffle after a few pawn moves).
inline QList<KZIC_MOVPOS> game(int n)
{
    static const char *moves[] = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "d2d3", "f8c5",
                                  "b1c3", "d7d6", "c1g5", "h7h6", "g5h4", "c8g4", "h2h3", "g4h5"};
    QList<KZIC_MOVPOS> r;
    for (int i = 0; i < n; ++i) {
        if (i < 16) {
            r.append(mv(moves[i]));
            continue;
        }
        // then the two knights on a1-side shuffle: c3-b1-c3 and c6-b8-c6
        static const char *shuffle[] = {"c3b1", "c6b8", "b1c3", "b8c6"};
        r.append(mv(shuffle[(i - 16) % 4]));
    }
    return r;
}

} // namespace icbocmoves
