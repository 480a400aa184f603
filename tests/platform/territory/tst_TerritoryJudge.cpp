/*
 * Checks how the judge turns a board array into engine calls and result codes into owners, and
 * which calls the program's own engine refuses. Most tests give the judge a factory for a fake
 * engine that writes each call into a log kept by the test. load_TerritoryDll has to come before
 * do_DllJudge, which otherwise answers false. After the judgement the test compares the log and
 * the owners array with what it expects.
 */
#include "CGoTerritoryEngine.h"
#include "CTerritoryJudge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the calls and answers with a prepared result, or raises where told.
struct FakeEngine : ITerritoryEngine
{
    // Kept apart from the engine because the factory gives the engine away as a unique_ptr, so a
    // test could not read its fields afterwards.
    struct Log
    {
        int newEvents = 0;
        int size = 0;
        std::vector<std::pair<DllStonePos, int32_t>> moves;
        int32_t finalCount = 0;
        std::vector<DllStonePos> moveArray;
    };
    // Not owned. The log must outlive the engine, so tests declare it before the judge.
    Log *log;
    std::vector<int32_t> answer;
    bool failInSetMove = false;
    bool failInCalc = false;

    void NewEvent(uint8_t size) override
    {
        ++log->newEvents;
        log->size = size;
    }
    void SetMove(DllStonePos pos, int32_t colour, int32_t *count, DllStonePos *moves, int32_t high) override
    {
        // Raised before anything is recorded, so a failed call leaves both the log and the
        // caller's count as they were.
        if (failInSetMove)
            throw TTerritoryEngineError("engine fault");
        log->moves.push_back({pos, colour});
        moves[*count] = pos;
        ++*count;
        log->finalCount = *count;
        // high is the last valid index, not a length: a 3x3 board gives 8, so 9 entries are
        // copied.
        log->moveArray.assign(moves, moves + high + 1);
    }
    void CalcTerritory(int32_t *result, int32_t high) override
    {
        // A plain std::runtime_error, unlike the TTerritoryEngineError in SetMove, so the judge
        // has to cope with both.
        if (failInCalc)
            throw std::runtime_error("engine fault");
        for (int32_t k = 0; k <= high && k < int32_t(answer.size()); ++k)
            result[k] = answer[k];
    }
};

TTerritoryJudge judgeWith(FakeEngine::Log &log, std::vector<int32_t> answer, bool failSet = false,
                          bool failCalc = false)
{
    // The log is captured by reference because it belongs to the caller; the other values are
    // copied, as the lambda outlives this function's parameters.
    return TTerritoryJudge([&log, answer, failSet, failCalc] {
        auto e = std::make_unique<FakeEngine>();
        e->log = &log;
        e->answer = answer;
        e->failInSetMove = failSet;
        e->failInCalc = failCalc;
        return e;
    });
}

} // namespace

TEST(TerritoryJudge, HandsStonesColumnByColumnAndMapsResultCodes)
{
    FakeEngine::Log log;
    // 3x3: black at index 0 (x1,y1), white at index 3 (x1,y2), black at index 5 (x3,y2).
    TTerritoryJudge judge = judgeWith(log, {1, 2, 3, 0, 7, -4, 1, 1, 2});
    ASSERT_TRUE(judge.load_TerritoryDll());
    // Point (x, y) counted from 1 sits at x - 1 + 3 * (y - 1), so index 5 is (3,2). 1 is black and
    // 2 is white.
    const std::vector<int32_t> stones{1, 0, 0, 2, 0, 1, 0, 0, 0};
    std::vector<int32_t> owners(9, 99);
    EXPECT_TRUE(judge.do_DllJudge(stones, 3, owners));

    EXPECT_EQ(log.newEvents, 1);
    EXPECT_EQ(log.size, 3);
    ASSERT_EQ(log.moves.size(), 3u);
    // Outer loop over columns: (1,1), (1,2), then (3,2).
    EXPECT_EQ(log.moves[0].first.x, 1);
    EXPECT_EQ(log.moves[0].first.y, 1);
    EXPECT_EQ(log.moves[0].second, 1);
    EXPECT_EQ(log.moves[1].first.x, 1);
    EXPECT_EQ(log.moves[1].first.y, 2);
    EXPECT_EQ(log.moves[1].second, 2);
    EXPECT_EQ(log.moves[2].first.x, 3);
    EXPECT_EQ(log.moves[2].first.y, 2);
    EXPECT_EQ(log.finalCount, 3);
    EXPECT_EQ(log.moveArray.size(), 9u); // highest index size*size - 1

    // 3 -> 0, 2 -> -1, anything else unchanged.
    EXPECT_EQ(owners, (std::vector<int32_t>{1, -1, 0, 0, 7, -4, 1, 1, -1}));
}

TEST(TerritoryJudge, EmptyBoardCallsNoSetMove)
{
    FakeEngine::Log log;
    TTerritoryJudge judge = judgeWith(log, std::vector<int32_t>(25, 3));
    judge.load_TerritoryDll();
    // The 5 would show any point left unwritten. A failure also gives zeros, so the true answer is
    // checked too.
    std::vector<int32_t> owners(25, 5);
    EXPECT_TRUE(judge.do_DllJudge(std::vector<int32_t>(25, 0), 5, owners));
    EXPECT_TRUE(log.moves.empty());
    EXPECT_EQ(owners, std::vector<int32_t>(25, 0));
}

// A failed judgement must not leave owners of an earlier judgement behind to be counted.
TEST(TerritoryJudge, FailureZeroesOwnersAndAnswersFalse)
{
    struct Case
    {
        const char *what;
        bool load, failSet, failCalc;
        int size;
        size_t stones, owners;
    };
    // Each row breaks one condition. 256 no longer fits the uint8_t of NewEvent and would wrap to
    // 0; a 3x3 board needs 9 entries, so 8 is one short.
    const Case cases[] = {
        {"engine not loaded", false, false, false, 3, 9, 9},
        {"engine fault in SetMove", true, true, false, 3, 9, 9},
        {"engine fault in CalcTerritory", true, false, true, 3, 9, 9},
        {"size 0", true, false, false, 0, 9, 9},
        {"size too big for the engine", true, false, false, 256, 9, 9},
        {"stones array too short", true, false, false, 3, 8, 9},
        {"owners array too short", true, false, false, 3, 9, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeEngine::Log log;
        TTerritoryJudge judge = judgeWith(log, std::vector<int32_t>(9, 1), c.failSet, c.failCalc);
        if (c.load)
            judge.load_TerritoryDll();
        std::vector<int32_t> stones(c.stones, 0);
        // Without a stone SetMove would not be called and its prepared fault would not occur.
        stones[0] = 1;
        std::vector<int32_t> owners(c.owners, 1);
        EXPECT_FALSE(judge.do_DllJudge(stones, c.size, owners));
        EXPECT_EQ(owners, std::vector<int32_t>(c.owners, 0));
    }
}

TEST(TerritoryJudge, OwnEngineRejectsBadStoneValuesWithoutCrashing)
{
    TTerritoryJudge judge;
    ASSERT_TRUE(judge.load_TerritoryDll());
    std::vector<int32_t> stones(81, 0);
    // Index 40 is the centre of 9 lines (4 + 9 * 4), and 3 is neither empty, black nor white.
    stones[40] = 3;
    std::vector<int32_t> owners(81, 1);
    EXPECT_FALSE(judge.do_DllJudge(stones, 9, owners));
    EXPECT_EQ(owners, std::vector<int32_t>(81, 0));
}

TEST(GoTerritoryEngine, RejectsCallsOutsideItsRanges)
{
    TGoTerritoryEngine e;
    std::vector<DllStonePos> moves(81);
    int32_t count = 0;
    std::vector<int32_t> result(81);
    EXPECT_THROW(e.SetMove({1, 1}, 1, &count, moves.data(), 80), TTerritoryEngineError); // no position
    EXPECT_THROW(e.NewEvent(1), TTerritoryEngineError);
    EXPECT_THROW(e.NewEvent(26), TTerritoryEngineError);
    e.NewEvent(9);
    EXPECT_THROW(e.SetMove({0, 1}, 1, &count, moves.data(), 80), TTerritoryEngineError);
    EXPECT_THROW(e.SetMove({1, 10}, 1, &count, moves.data(), 80), TTerritoryEngineError);
    EXPECT_THROW(e.SetMove({1, 1}, 0, &count, moves.data(), 80), TTerritoryEngineError);
    // With 81 moves stored the next would go to index 81, past the highest index 80.
    count = 81;
    EXPECT_THROW(e.SetMove({1, 1}, 1, &count, moves.data(), 80), TTerritoryEngineError);
    EXPECT_THROW(e.SetMove({1, 1}, 1, nullptr, moves.data(), 80), TTerritoryEngineError);
    // Nine lines need 81 results, so a highest index of 79 is one too small and 80 just fits.
    EXPECT_THROW(e.CalcTerritory(result.data(), 79), TTerritoryEngineError);
    EXPECT_NO_THROW(e.CalcTerritory(result.data(), 80));
}
