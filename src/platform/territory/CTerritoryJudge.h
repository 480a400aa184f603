#pragma once
#include "ITerritoryEngine.h"

#include <functional>
#include <memory>
#include <span>

// The territory judgement the Go rooms call through the resource loader: hands a position to the
// territory engine point by point, column by column, and turns the engine's codes into owners
// (1 black's, -1 white's, 0 nobody's), entry k describing the same point as stones[k].
class TTerritoryJudge
{
public:
    using EngineFactory = std::function<std::unique_ptr<ITerritoryEngine>()>;

    // Without a factory the judge uses our own engine (TGoTerritoryEngine).
    explicit TTerritoryJudge(EngineFactory factory = {});
    ~TTerritoryJudge();

    // Makes the engine ready; true when there is one.
    bool load_TerritoryDll();
    bool isLoaded() const { return trtDll != nullptr; }

    // stones: size*size values, 0 empty, 1 black, 2 white. On success fills owners[0 .. size*size)
    // and answers true. On any failure (no engine, bad size, short arrays, an engine error) every
    // owners entry becomes 0 and the answer is false, so a failed judgement never counts old owners.
    bool do_DllJudge(std::span<const int32_t> stones, int size, std::span<int32_t> owners);

private:
    EngineFactory m_factory;
    std::unique_ptr<ITerritoryEngine> trtDll;
};
