#pragma once
#include <QList>
#include <cstdint>

// A props or money id with a count (for money ids the count is an amount).
class TQXPropsCtInfo
{
public:
    int32_t prp_id = 0;
    int32_t prp_count = 0;

    TQXPropsCtInfo() = default;
    TQXPropsCtInfo(int32_t id, int32_t count) : prp_id(id), prp_count(count) { }
    // A null source gives the empty pair.
    explicit TQXPropsCtInfo(const TQXPropsCtInfo *other)
    {
        if (other)
            *this = *other;
    }
};

using TQXPropsCtList = QList<TQXPropsCtInfo>;

// One entry of the server's props list: prices and what the system adds on a purchase.
class TQXPropsNetPtIf
{
public:
    int32_t prp_id = 0;
    int32_t prp_pct_gold = 0; // 0 or less: not sold for gold
    int32_t prp_pct_dmd = 0;  // 0 or less: not sold for diamonds
    int32_t prp_pct_copp = 0; // copper paid back for one recycled
    TQXPropsCtList prp_adlst_gd;
    TQXPropsCtList prp_adlst_dmd;
};
