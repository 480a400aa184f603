#pragma once
#include "CKZCCLogicDef.h"

// Moves of a board, oldest first, and at the same index what stood on each move's target
// before it (the captured piece or an empty record). The board keeps both the same length.
class TKZCCHistory
{
public:
    KZCCMovPsList stone_movs;
    KZCCStoneList dead_rec;

    void clear_allcont()
    {
        dead_rec.clear();
        stone_movs.clear();
    }
};
