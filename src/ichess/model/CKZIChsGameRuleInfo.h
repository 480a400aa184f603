#pragma once
#include <cstdint>

// The rule of one international-chess game.
class TKZIChsGameRuleInfo
{
public:
    int32_t time_base = 0;
    int32_t time_step = 0;
    int32_t time_sec = 0;
    int32_t stone_col = 0;
    int32_t game_type = 0;
    int32_t regt_count = 0;

    static void set_Default_GMRule(TKZIChsGameRuleInfo *rule)
    {
        if (!rule)
            return;
        rule->game_type = 10;
        rule->regt_count = 0;
    }
    void set_Rule(const TKZIChsGameRuleInfo *other)
    {
        if (other)
            *this = *other;
    }
};
