#pragma once
#include <QString>
#include <array>
#include <cstdint>

// Clock choices of club contests and of the game-rule proposals: main times in seconds and in
// minutes (kept in step), byo-yomi seconds and periods of Go, seconds added per move.
inline constexpr std::array<int32_t, 12> csmtm_all_val{60,   180,  300,  600,  900,  1200,
                                                       1800, 2400, 3000, 3600, 7200, 10800};
inline constexpr std::array<int32_t, 12> csmtm_all_min{1, 3, 5, 10, 15, 20, 30, 40, 50, 60, 120, 180};
inline constexpr std::array<int32_t, 5> csmtm_snd_val{5, 10, 20, 30, 60};
inline constexpr std::array<int32_t, 3> csmtm_sct_val{1, 3, 5};
inline constexpr std::array<int32_t, 10> csmtm_stpsnd_val{0, 1, 3, 5, 10, 15, 20, 30, 45, 60};

// The captions of the clock choices (from the language dictionary) and the default positions.
class TKZQXCsmCntDftTmSet
{
public:
    TKZQXCsmCntDftTmSet();

    std::array<QString, 12> csmtm_all_str;
    std::array<QString, 5> csmtm_snd_str;
    std::array<QString, 3> csmtm_sct_str;
    // One slot more than there are choices; the last stays empty.
    std::array<QString, 11> csmtm_stpsnd_str;

    static void set_DftTmSel_GO(int32_t &alltm, int32_t &sndtm, int32_t &sctse);
    static void set_DftTmSel_CC(int32_t &alltm, int32_t &stptm, int32_t &sndtm);
    static void set_DftTmSel_IC(int32_t &alltm, int32_t &stptm, int32_t &sndtm);
    static void set_DftTmSel_PD(int32_t &alltm, int32_t &stptm);

    // Position of an exact value in its table; 0 when the value is no choice.
    static int32_t get_TmAllSelIdx(int32_t tmval);
    static int32_t get_StpAdSndSelIdx(int32_t tmval);

    // Every combination is accepted; the refusal note is cleared.
    static bool Is_TmSelOk(int32_t allsel, int32_t stpsel, int32_t sndsel, QString &showstr, int32_t &rstp,
                           int32_t &rsnd);
};
