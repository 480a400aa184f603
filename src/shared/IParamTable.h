#pragma once
#include <QString>
#include <array>
#include <cstdint>

// One score range of the platform parameter table, both bounds included.
struct TKZScrRange
{
    int32_t low = 0;
    int32_t high = 0;
};

// The platform parameter table as the shared records read it.
class IParamTable
{
public:
    virtual ~IParamTable() = default;

    virtual int32_t mnyfe_gold_min() const = 0;
    virtual int32_t mnyfe_gold_unt() const = 0;
    virtual int32_t mnyfe_gold_max() const = 0;
    virtual QString mnyfe_gold_max_str() const = 0;
    virtual int32_t mnyfe_copp_min() const = 0;
    virtual int32_t mnyfe_copp_unt() const = 0;
    virtual int32_t mnyfe_copp_max() const = 0;
    virtual QString mnyfe_copp_max_str() const = 0;

    // Go score thresholds of the four score bands.
    virtual int32_t psscr_go_1() const = 0;
    virtual int32_t psscr_go_2() const = 0;
    virtual int32_t psscr_go_3() const = 0;
    virtual std::array<TKZScrRange, 4> pstmtscr_range() const = 0;
    virtual std::array<TKZScrRange, 4> gctscr_range() const = 0;

    // Keep-alive of the game link: heartbeat interval and the watchdog's wait for an answer (ms).
    virtual int32_t pmt_nmsdht() const { return 120000; }
    virtual int32_t pmt_nmrcht() const { return 480000; }
};
