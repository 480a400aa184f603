/*
 * Holds four records under keys 0 to 3, created in the constructor. The methods here then only
 * overwrite or reset them, so a record with another type is ignored.
 */
#include "CKZSelfLotteryStatsInfo.h"
#include "CKZHanvoLogicDef.h"

TKZSelfLotteryStatsInfo::TKZSelfLotteryStatsInfo()
{
    for (int32_t k = 0; k <= 3; ++k) {
        auto rec = std::make_unique<TKZSelfLotteryInfo>();
        rec->lotstone_type = k;
        rec->ini_LotCount();
        LotSts_Map.emplace(k, std::move(rec));
    }
}

TKZSelfLotteryInfo *TKZSelfLotteryStatsInfo::get_OneLotInfo(int32_t symbol) const
{
    const auto it = LotSts_Map.find(symbol);
    return it == LotSts_Map.end() ? nullptr : it->second.get();
}

void TKZSelfLotteryStatsInfo::add_OneLotInfo(const TKZSelfLotteryInfo *info)
{
    if (!info)
        return;
    TKZSelfLotteryInfo *stored = get_OneLotInfo(info->lotstone_type);
    if (!stored)
        return;
    stored->lotstone_count = info->lotstone_count;
    // Props id 0 leaves the stored id alone, though the count is still replaced.
    if (info->lot_wists_id != 0)
        stored->lot_wists_id = info->lot_wists_id;
}

void TKZSelfLotteryStatsInfo::ini_AllLotteryCtInfo()
{
    for (auto &kv : LotSts_Map)
        kv.second->ini_LotCount();
}

QString TKZSelfLotteryStatsInfo::get_LotteryStone_Name(int32_t symbol)
{
    // Symbols are one higher than chess types: symbol 1 asks for type 0.
    return get_ChessTypeCaption(symbol - 1, true);
}
