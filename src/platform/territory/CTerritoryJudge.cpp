/*
 * Judges a Go position by feeding it stone by stone to the engine it holds and translating the
 * answer. load_TerritoryDll must have succeeded first, since do_DllJudge does not create the
 * engine itself. Failures there leave through one lambda that clears the owners.
 */
#include "CTerritoryJudge.h"
#include "CGoTerritoryEngine.h"
#include "CTerritoryLog.h"

#include <algorithm>
#include <vector>

TTerritoryJudge::TTerritoryJudge(EngineFactory factory) : m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [] { return std::make_unique<TGoTerritoryEngine>(); };
}

TTerritoryJudge::~TTerritoryJudge() = default;

bool TTerritoryJudge::load_TerritoryDll()
{
    // The engine is made on the first call and kept; a factory that gave null is asked again next
    // time.
    if (!trtDll)
        trtDll = m_factory();
    return trtDll != nullptr;
}

bool TTerritoryJudge::do_DllJudge(std::span<const int32_t> stones, int size, std::span<int32_t> owners)
{
    auto fail = [&] {
        std::fill(owners.begin(), owners.end(), 0);
        return false;
    };
    // The engine takes the size and the coordinates as single bytes.
    if (!trtDll || size < 1 || size > 255)
        return fail();
    const size_t cells = size_t(size) * size_t(size);
    if (stones.size() < cells || owners.size() < cells)
        return fail();
    try {
        trtDll->NewEvent(uint8_t(size));
        std::vector<DllStonePos> moves(cells);
        int32_t moveCount = 0;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j) {
                const int32_t v = stones[size_t(i) + size_t(size) * j];
                if (v != 0)
                    trtDll->SetMove(DllStonePos{uint8_t(i + 1), uint8_t(j + 1)}, v, &moveCount, moves.data(),
                                    int32_t(cells) - 1);
            }
        std::vector<int32_t> result(cells, 0);
        trtDll->CalcTerritory(result.data(), int32_t(cells) - 1);
        for (size_t k = 0; k < cells; ++k) {
            const int32_t r = result[k];
            // Code 3 becomes 0 and 2 becomes -1; 1 passes through, as would a code outside 1 to 3.
            owners[k] = r == 3 ? 0 : r == 2 ? -1 : r;
        }
        return true;
    } catch (...) {
        qCWarning(lcTerritory) << "the territory engine failed on a board of size" << size;
        return fail();
    }
}
