#pragma once
#include "ITerritoryEngine.h"

#include <vector>

// Our own territory engine: the position given by NewEvent and SetMove is judged by
// TTerritoryEstimator (dead stones, then area owners).
class TGoTerritoryEngine : public ITerritoryEngine
{
public:
    void NewEvent(uint8_t size) override;
    void SetMove(DllStonePos pos, int32_t colour, int32_t *moveCount, DllStonePos *moves, int32_t highIndex) override;
    void CalcTerritory(int32_t *result, int32_t highIndex) override;

private:
    int m_size = 0;
    std::vector<int8_t> m_board;
};
