#pragma once
#include "CTenroUtils.h"

#include <algorithm>
#include <cstdint>
#include <functional>

// The whole seconds a game clock has run since it started, counted on the steady clock and not
// by the ticks of its timer: a busy screen ticks late, or once for several seconds, and would
// fall behind the other screens. The clock starts at the arrival of the message that starts it
// (every screen has it at about the same moment) and stands at the arrival of the one that
// stops it.
class TKZGmSecondCount
{
public:
    // A clock stopped far longer than any game (a machine that slept) is charged this much at
    // most: it is over anyway, and the loop that charges it stays short.
    static constexpr int64_t kMaxCatchUp = 86400;

    // Tests give a time source of their own; the process's steady clock otherwise.
    void set_Source(std::function<int64_t()> now) { m_Now = std::move(now); }
    int64_t now_Ms() const { return m_Now ? m_Now() : TTenroUtils::get_SteadyMs(); }

    // Starts counting from ageMs ago (the age of the message being handled).
    void start(int64_t ageMs)
    {
        m_Anchor = now_Ms() - std::max<int64_t>(0, ageMs);
        m_Done = 0;
    }

    // Whole seconds that have passed up to ageMs ago and were not counted yet; they are counted
    // now. The caller charges them one by one.
    int64_t take_Due(int64_t ageMs = 0)
    {
        const int64_t due = (now_Ms() - std::max<int64_t>(0, ageMs) - m_Anchor) / 1000;
        const int64_t n = std::min(due - m_Done, kMaxCatchUp);
        if (n <= 0)
            return 0;
        m_Done = due;
        return n;
    }

    int64_t done() const { return m_Done; }

private:
    std::function<int64_t()> m_Now;
    int64_t m_Anchor = 0;
    int64_t m_Done = 0;
};
