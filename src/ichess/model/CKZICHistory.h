#pragma once
#include "CKZICLogicDef.h"

// The moves of a game, one entry per ply, with the piece each one captured and its text.
class TKZICHistory
{
public:
    TKZICHistory() = default;
    ~TKZICHistory() { clear_allcont(); }
    TKZICHistory(const TKZICHistory &) = delete;
    TKZICHistory &operator=(const TKZICHistory &) = delete;

    void clear_allcont()
    {
        qDeleteAll(stone_movs_pgn);
        stone_movs_pgn.clear();
        stone_movs.clear();
        dead_rec.clear();
    }

    QList<KZIC_MOVPOS> stone_movs;
    QList<KZIC_Stone> dead_rec;
    TKZICPgnMovList stone_movs_pgn;
};
