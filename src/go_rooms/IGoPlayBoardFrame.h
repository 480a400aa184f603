#pragma once
#include <cstdint>

// What the play board needs of its room frame while a game runs. The play room frame implements
// it and hands itself to its board; a board without a frame sends zero clocks with its moves.
class IGoPlayBoardFrame
{
public:
    virtual ~IGoPlayBoardFrame() = default;

    // The own main time left (seconds) and the own byo-yomi periods left.
    virtual void get_BsTimeAndSctCt(int32_t &bstime, int32_t &sctct) = 0;
    // The own move is about to go out: the clocks as they stand are kept until the server has it,
    // so that a move lost on the way gives them back.
    virtual void keep_ClockAtOwnMove() = 0;
};
