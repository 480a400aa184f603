#pragma once
#include <cstdint>

// Game rules of a Chinese-chess game: clocks in seconds, colour, game type, take-backs.
class TKZCChsGameRuleInfo
{
public:
    int32_t time_base = 0; // 0 or less: no main time
    int32_t time_step = 0;
    int32_t time_sec = 0;
    int32_t stone_col = 0;
    int32_t game_type = 0;
    int32_t regt_count = 0;

    static constexpr int32_t DEFAULT_GAMETYPE = 10;

    // Game type and take-backs to their defaults; times and colour stay.
    static void set_Default_GMRule(TKZCChsGameRuleInfo *ruleinfo)
    {
        if (!ruleinfo)
            return;
        ruleinfo->game_type = DEFAULT_GAMETYPE;
        ruleinfo->regt_count = 0;
    }
    void set_Rule(const TKZCChsGameRuleInfo *ruleinfo)
    {
        if (ruleinfo)
            *this = *ruleinfo;
    }
};
