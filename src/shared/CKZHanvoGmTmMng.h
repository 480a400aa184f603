/*
 * Plain value types for a game's time settings and for the terms offered for a new game. A clock
 * keeps each control beside what remains of it, so assigning one clock to another carries over the
 * running state too.
 */
#pragma once
#include <cstdint>

// A game's time controls and what remains of them.
class TKZHanvoGmTmMng
{
public:
    int32_t tm_all = 0;
    int32_t tm_stp = 0;
    int32_t tm_scnd = 0;
    int32_t tm_scount = 0;
    int32_t tm_remall = 0;
    int32_t tm_remstep = 0;
    int32_t tm_remscnd = 0;
    int32_t tm_remscount = 0;

    TKZHanvoGmTmMng() = default;
    // Null leaves every value at 0.
    explicit TKZHanvoGmTmMng(const TKZHanvoGmTmMng *other)
    {
        if (other)
            *this = *other;
    }

    // A fresh clock of the other's controls.
    void ini_GmVal(const TKZHanvoGmTmMng *other)
    {
        if (!other)
            return;
        // What remains is filled from the other's controls, not from its remainders: a clock with
        // tm_all 600 and tm_remall 20 yields 600 in both.
        tm_all = tm_remall = other->tm_all;
        tm_stp = tm_remstep = other->tm_stp;
        tm_scnd = tm_remscnd = other->tm_scnd;
        tm_scount = tm_remscount = other->tm_scount;
    }

    // Unlike ini_GmVal this also takes over what remains; null changes nothing.
    void set_GmVal(const TKZHanvoGmTmMng *other)
    {
        if (other)
            *this = *other;
    }
};

// The terms proposed for a new game.
class TKZQXNGmConsule
{
public:
    int32_t rmid = 0;
    int32_t tm_all = 0;
    int32_t tm_step = 0;
    int32_t tm_sec = 0;
    int32_t tm_sct = 0;
    int32_t gmtype = 2;
    int32_t reg_count = 0;
    int32_t stone_col = 0;
    int32_t chpst_count = 0;
    bool is_sysjudge = true;
    bool is_fullscreen = false;
    int32_t chs_go_rutype = 1;
    int32_t chs_go_bdsize = 19;
    int32_t chs_go_komi = 0;

    TKZQXNGmConsule() = default;
    explicit TKZQXNGmConsule(const TKZQXNGmConsule *other)
    {
        if (other)
            *this = *other;
    }
};
