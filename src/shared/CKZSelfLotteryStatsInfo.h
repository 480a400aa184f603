#pragma once
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

// One lottery symbol's count; the count may exceed 32 bits.
class TKZSelfLotteryInfo
{
public:
    int32_t lotstone_type = 0; // 1 Go, 2 Chinese chess, 3 chess
    QString lotstone_count;
    int32_t lot_wists_id = 0; // props id; 0 none

    void ini_LotCount()
    {
        lotstone_count = QStringLiteral("0");
        lot_wists_id = 0;
    }
};

// The lottery counts of the lottery room, one record per symbol key 0..3.
class TKZSelfLotteryStatsInfo
{
public:
    std::map<int32_t, std::unique_ptr<TKZSelfLotteryInfo>> LotSts_Map;

    TKZSelfLotteryStatsInfo();

    TKZSelfLotteryInfo *get_OneLotInfo(int32_t symbol) const;
    void add_OneLotInfo(const TKZSelfLotteryInfo *info);
    void ini_AllLotteryCtInfo();
    static QString get_LotteryStone_Name(int32_t symbol);
};
