/*
 * Holds one position and has it judged. NewEvent comes first and empties the board, SetMove places
 * stones on it and also appends each point to the caller's array, and CalcTerritory translates the
 * estimator's signs into owner codes. Bad calls throw TTerritoryEngineError.
 */
#include "CGoTerritoryEngine.h"
#include "CTerritoryEstimator.h"

void TGoTerritoryEngine::NewEvent(uint8_t size)
{
    if (size < TTerritoryEstimator::MIN_SIZE || size > TTerritoryEstimator::MAX_SIZE) {
        // Size 0 means no position: after a refused size the other calls throw until a valid
        // NewEvent.
        m_size = 0;
        m_board.clear();
        throw TTerritoryEngineError("board size out of range");
    }
    m_size = size;
    m_board.assign(size_t(size) * size, 0);
}

void TGoTerritoryEngine::SetMove(DllStonePos pos, int32_t colour, int32_t *moveCount, DllStonePos *moves,
                                 int32_t highIndex)
{
    if (m_size == 0)
        throw TTerritoryEngineError("no position started");
    if (pos.x < 1 || pos.x > m_size || pos.y < 1 || pos.y > m_size)
        throw TTerritoryEngineError("point outside the board");
    if (colour != 1 && colour != 2)
        throw TTerritoryEngineError("unknown stone colour");
    // highIndex is the last usable index, so a count equal to it still leaves one slot.
    if (!moveCount || !moves || *moveCount < 0 || *moveCount > highIndex)
        throw TTerritoryEngineError("move array full or missing");
    moves[*moveCount] = pos;
    ++*moveCount;
    // Points count from 1: on 19 lines (3, 2) lands in cell 2 + 19 = 21.
    m_board[size_t(pos.x - 1) + size_t(m_size) * (pos.y - 1)] = int8_t(colour);
}

void TGoTerritoryEngine::CalcTerritory(int32_t *result, int32_t highIndex)
{
    if (m_size == 0)
        throw TTerritoryEngineError("no position started");
    const int cells = m_size * m_size;
    if (!result || highIndex < cells - 1)
        throw TTerritoryEngineError("result array too short");
    const std::vector<int8_t> owners = TTerritoryEstimator::estimate(m_board, m_size);
    if (owners.size() != size_t(cells))
        throw TTerritoryEngineError("position could not be judged");
    for (int k = 0; k < cells; ++k)
        result[k] = owners[k] > 0 ? OWNER_BLACK : owners[k] < 0 ? OWNER_WHITE : OWNER_NONE;
}
