#pragma once
#include <cstdint>
#include <vector>

// Judges a Go position: which stones are dead and who owns every point (area counting).
// Dead stones are found by random play-outs from the position; the owners of the points around
// them follow from the regions that the living stones enclose, and where both colours border a
// region, from the influence that the play-outs measured. Deterministic: the same position always
// gives the same owners.
class TTerritoryEstimator
{
public:
    static constexpr int MIN_SIZE = 2;
    static constexpr int MAX_SIZE = 25;

    // board: size*size cells, index x + size*y, 0 empty, 1 black, 2 white.
    // Returns size*size owners: 1 black, -1 white, 0 nobody; empty when the input is unusable.
    static std::vector<int8_t> estimate(const std::vector<int8_t> &board, int size);

    // Play-outs run per judgement for a board of this size.
    static int playoutCount(int size);
};
