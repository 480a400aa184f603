#pragma once
#include <cstdint>
#include <stdexcept>

// One board point as the territory engine works with it: column and row, both counted from 1.
struct DllStonePos
{
    uint8_t x = 0;
    uint8_t y = 0;
};

// Raised by an engine that cannot do what it is asked (bad point, colour, size or array).
class TTerritoryEngineError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The territory engine the Go clients ask for a judgement. A position is built with NewEvent and
// SetMove calls, then CalcTerritory fills one code per point: 1 black's, 2 white's, 3 nobody's.
// The engine keeps its position between the calls, so a sequence must not overlap another.
class ITerritoryEngine
{
public:
    static constexpr int32_t OWNER_BLACK = 1;
    static constexpr int32_t OWNER_WHITE = 2;
    static constexpr int32_t OWNER_NONE = 3;

    virtual ~ITerritoryEngine() = default;
    // Starts an empty position of size x size points.
    virtual void NewEvent(uint8_t size) = 0;
    // Puts a stone (colour 1 black, 2 white) on the point and appends the point to the move
    // array (highest index highIndex) at *moveCount, which it then raises by one.
    virtual void SetMove(DllStonePos pos, int32_t colour, int32_t *moveCount, DllStonePos *moves,
                         int32_t highIndex) = 0;
    // Fills result[(x - 1) + size * (y - 1)] for every point; highIndex is the array's highest index.
    virtual void CalcTerritory(int32_t *result, int32_t highIndex) = 0;
};
