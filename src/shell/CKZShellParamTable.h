#pragma once
#include "IParamTable.h"

#include <QHash>
#include <QStringList>

// The platform parameters the shell needs before the contest zone's full table exists: built-in
// defaults, overridden by the "name=value" lines of the loader's parameter list. A value that is
// not a whole number keeps the default.
class TKZShellParamTable : public IParamTable
{
public:
    TKZShellParamTable() = default;
    explicit TKZShellParamTable(const QStringList &pmtList);

    // Sets one value as a list line would (tests, later lists).
    void set_Value(const QString &name, int32_t v) { m_Vals.insert(name.toLower(), v); }
    int32_t get_Value(const char *name, int32_t dft) const;

    int32_t mnyfe_gold_min() const override { return get_Value("mnyfe_gold_min", 10); }
    int32_t mnyfe_gold_unt() const override { return get_Value("mnyfe_gold_unt", 10); }
    int32_t mnyfe_gold_max() const override { return get_Value("mnyfe_gold_max", 100000); }
    QString mnyfe_gold_max_str() const override;
    int32_t mnyfe_copp_min() const override { return get_Value("mnyfe_copp_min", 100); }
    int32_t mnyfe_copp_unt() const override { return get_Value("mnyfe_copp_unt", 100); }
    int32_t mnyfe_copp_max() const override { return get_Value("mnyfe_copp_max", 1000000000); }
    QString mnyfe_copp_max_str() const override;
    int32_t psscr_go_1() const override { return get_Value("psscr_go_1", 6); }
    int32_t psscr_go_2() const override { return get_Value("psscr_go_2", 9); }
    int32_t psscr_go_3() const override { return get_Value("psscr_go_3", 12); }
    std::array<TKZScrRange, 4> pstmtscr_range() const override;
    std::array<TKZScrRange, 4> gctscr_range() const override;

    int32_t pmt_nmsdht() const override { return get_Value("pmt_nmsdht", 120000); }
    int32_t pmt_nmrcht() const override { return get_Value("pmt_nmrcht", 480000); }
    // Online-time reward period (ms) and the reward room's entry countdown (seconds).
    int32_t pmt_ftmrwd() const { return get_Value("pmt_ftmrwd", 3660000); }
    int32_t pmt_etipt() const { return get_Value("pmt_etipt", 15); }

private:
    std::array<TKZScrRange, 4> ranges(const char *stem, const std::array<TKZScrRange, 4> &dft) const;

    QHash<QString, int32_t> m_Vals;
};
