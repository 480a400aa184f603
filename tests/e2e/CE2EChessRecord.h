#pragma once
// A chess record as the record tests seed it: its players, result and name, a few opening moves.
#include "CKZICQiPu.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <initializer_list>

// Moves as from and to squares: column, row (row 0 is black's back rank).
using TE2EChessMoves = std::initializer_list<std::array<int, 4>>;

// e4 e5 Nf3.
inline constexpr std::array<int, 4> kE2EOpening[] = {{4, 6, 4, 4}, {4, 1, 4, 3}, {6, 7, 5, 5}};

// Fills q with the game; the date only when one is given.
inline void e2e_ChessRecord(TKZICQiPu &q, const QString &name, const QString &white, const QString &black,
                            const QString &result, const QString &date = {}, TE2EChessMoves more = {})
{
    q.game_name = name;
    q.game_white = white;
    q.game_black = black;
    q.game_result = result;
    if (!date.isEmpty())
        q.game_datetime = date;
    QList<KZIC_MOVPOS> moves;
    auto add = [&](const std::array<int, 4> &m) {
        KZIC_MOVPOS p;
        p.src_pos = QPoint(m[0], m[1]);
        p.dst_pos = QPoint(m[2], m[3]);
        moves << p;
    };
    for (const auto &m : kE2EOpening)
        add(m);
    for (const auto &m : more)
        add(m);
    q.set_StepList(&moves);
}
