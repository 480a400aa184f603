#pragma once
#include "IParamTable.h"
#include "IQXCntEnv.h"

#include <QHash>
#include <QStringList>

// The platform parameter table: built-in values overridden by the name=value lines of the
// parameter list. Built once at start-up, read-only afterwards.
class TKZQXContestDftRuleObj : public IParamTable, public IQXCntRules
{
public:
    // Timer periods below this would fire without pause; the keep-alive clamps to the same floor.
    static constexpr int32_t MIN_INTERVAL_MS = 1000;

    // Null or empty list: the built-in values (derived values and texts still computed).
    explicit TKZQXContestDftRuleObj(const QStringList *pmtList = nullptr);
    explicit TKZQXContestDftRuleObj(const QStringList &pmtList) : TKZQXContestDftRuleObj(&pmtList) { }

    // Note shown when a club's payment to an outsider breaks the limits.
    QString get_GrpDspMnyToOthUs_ErrNote() const;

    // Knockout rounds needed for the given number of players.
    static int32_t get_KoRoundCount(int32_t players);

    // ---- IParamTable
    int32_t mnyfe_gold_min() const override { return Vals.mnyfe_gold_min; }
    int32_t mnyfe_gold_unt() const override { return Vals.mnyfe_gold_unt; }
    int32_t mnyfe_gold_max() const override { return Vals.mnyfe_gold_max; }
    QString mnyfe_gold_max_str() const override { return Vals.mnyfe_gold_max_str; }
    int32_t mnyfe_copp_min() const override { return Vals.mnyfe_copp_min; }
    int32_t mnyfe_copp_unt() const override { return Vals.mnyfe_copp_unt; }
    int32_t mnyfe_copp_max() const override { return Vals.mnyfe_copp_max; }
    QString mnyfe_copp_max_str() const override { return Vals.mnyfe_copp_max_str; }
    int32_t psscr_go_1() const override { return Vals.psscr_go_1; }
    int32_t psscr_go_2() const override { return Vals.psscr_go_2; }
    int32_t psscr_go_3() const override { return Vals.psscr_go_3; }
    std::array<TKZScrRange, 4> pstmtscr_range() const override { return Vals.pstmtscr_range; }
    std::array<TKZScrRange, 4> gctscr_range() const override { return Vals.gctscr_range; }
    int32_t pmt_nmsdht() const override { return Vals.pmt_nmsdht; }
    int32_t pmt_nmrcht() const override { return Vals.pmt_nmrcht; }
    const TKZPmtRuleVals &get_RuleVals() const override { return Vals; }

    // ---- IQXCntRules
    bool cntfee_psscr(int32_t chstype, int32_t levidx, int64_t &fee) const override;
    bool cntfee_grpscr(int32_t chstype, int32_t levidx, int64_t &fee) const override;
    int32_t csmus_gdb_min() const override { return Vals.csmus_gdb_min; }

    // The values; public so that start-up code and tests may read them whole.
    TKZPmtRuleVals Vals;

private:
    void upd_FromDftRuleDic(const QStringList *pmtList);
    void upd_Texts();
};
