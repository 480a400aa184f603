#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// The cell texts of one exported row, in column order.
class TDbListStrPkg
{
public:
    QStringList str_list;

    TDbListStrPkg() = default;
    explicit TDbListStrPkg(const TDbListStrPkg *other)
    {
        if (other)
            str_list = other->str_list;
    }

    void clr_AllData() { str_list.clear(); }
    bool is_Equal(const TDbListStrPkg *other) const { return other && other->str_list == str_list; }
    void upd_ListVal(const TDbListStrPkg *other) { str_list = other ? other->str_list : QStringList(); }
};

// A club's count of owned records or coursewares.
class TKZGrpOwnRdUnCut
{
public:
    int32_t grp_id = 0;
    int32_t own_count = 0;

    static void clr_AllGpCtIfLst(std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> *list)
    {
        if (list)
            list->clear();
    }
};

// One user of the reward-box room.
class TKZUserRewardInfo
{
public:
    int32_t usrwd_cuty = 0;
    int32_t usrwd_grp = 0;
    QString usrwd_nick;
    int32_t usrwd_count = 0;
};
