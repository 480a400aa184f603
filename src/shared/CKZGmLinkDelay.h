#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>

// The own link's round trip, timed on the own moves: from the first move in flight going out to
// the server's echo of it. A question (take-back, draw, count) carries no time: the server and
// every other screen stop the asker's clock when the server has it, one round trip later in the
// asker's count of his turn (his turn began here when the opponent's move had come down the
// link). The asker charges what the server will have charged by then, so that all stand at the
// same second.
class TKZGmLinkDelay
{
public:
    // A stall far beyond any link's delay is not taken as the link's usual delay.
    static constexpr int64_t kMaxMs = 3000;

    // An own move goes out, with the moves already in flight: of several the first is timed.
    void sent(int32_t unconfirmed)
    {
        if (unconfirmed <= 0 || m_Sent < 0)
            m_Sent = now_Ms();
    }

    // The server's echo of an own move, which came ageMs ago (it may have waited behind others).
    void echoed(int64_t ageMs = 0)
    {
        if (m_Sent < 0)
            return;
        // The shortest of the last few: an echo read late (the screen was busy drawing the move)
        // only makes a round trip look longer than the link's.
        std::rotate(m_Last, m_Last + 1, m_Last + kSamples);
        m_Last[kSamples - 1] = std::clamp<int64_t>(now_Ms() - ageMs - m_Sent, 0, kMaxMs);
        m_Count = std::min(m_Count + 1, kSamples);
        m_Ms = *std::min_element(m_Last + kSamples - m_Count, m_Last + kSamples);
        m_Sent = -1;
    }

    // Whole seconds the server will yet charge a clock running here when a question asked now
    // reaches it: msIntoSecond of the second begun on this screen and the round trip.
    int32_t seconds_AtServer(int64_t msIntoSecond) const
    {
        return int32_t((std::clamp<int64_t>(msIntoSecond, 0, 1000) + m_Ms) / 1000);
    }

    int64_t ms() const { return m_Ms; }

    // The moves in flight are lost (or a new game): nothing timed.
    void forget() { m_Sent = -1; }

private:
    static int64_t now_Ms()
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }

    static constexpr int32_t kSamples = 3;
    int64_t m_Sent = -1;
    int64_t m_Ms = 0;
    int64_t m_Last[kSamples] = {};
    int32_t m_Count = 0; // samples taken (only the last kSamples count)
};
