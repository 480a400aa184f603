#pragma once
#include <QString>
#include <cstdint>

// Rules of one game or game request: clocks, colour, take-backs, rule set, board, handicap.
class TTENROGameRuleInfo
{
public:
    int32_t time_base = 0;  // main time
    int32_t time_sec = 0;   // byo-yomi seconds
    int32_t time_count = 0; // byo-yomi periods
    int32_t stone_col = 0;  // 1 black, 2 white, 0 either
    int32_t perm_regt = 0;  // take-backs: 1 allowed, 2 not allowed
    int32_t game_rule = 0;  // 1 Chinese, 2 Japanese
    int32_t game_road = 0;  // board lines
    int32_t game_type = 0;
    int32_t req_mod = 0;
    int32_t regt_count = 0;
    int32_t yield_count = 0; // handicap stones
    int32_t white_yield = 0; // Chinese rule: half stones; Japanese rule: points
    bool orbit_judge = false;

    TTENROGameRuleInfo() = default;

    void set_Rule(const TTENROGameRuleInfo &other) { *this = other; }

    // Clocks, colour and request mode stay.
    static void set_Default_GMRule(TTENROGameRuleInfo *rule);
    // As above, and the colour becomes "either".
    static void set_Default_GMLkOnRule(TTENROGameRuleInfo *rule);

    static QString get_GmRuleYieldShowStr(const TTENROGameRuleInfo *rule);
    static QString get_ChineseResultCaption(float v);

    // Compensation of an even game when none is given.
    static constexpr float DEFAULT_CHN_COMPENSATION = 3.75f;
    static constexpr float DEFAULT_JPN_COMPENSATION = 6.5f;
};
