/*
 * Answers the parameter interface from the public struct v. Each getter reads v when called, so a
 * test writes to v directly and the next call shows the change.
 */
#pragma once
#include "IParamTable.h"

// A platform parameter table that answers every getter from one set of values: the built-in
// ones until a test changes them.
class TFakeParamTable : public IParamTable
{
public:
    TKZPmtRuleVals v;

    int32_t mnyfe_gold_min() const override { return v.mnyfe_gold_min; }
    int32_t mnyfe_gold_unt() const override { return v.mnyfe_gold_unt; }
    int32_t mnyfe_gold_max() const override { return v.mnyfe_gold_max; }
    // The text is stored apart from the number: a test that changes mnyfe_gold_max must set this
    // field too if both are to agree.
    QString mnyfe_gold_max_str() const override { return v.mnyfe_gold_max_str; }
    int32_t mnyfe_copp_min() const override { return v.mnyfe_copp_min; }
    int32_t mnyfe_copp_unt() const override { return v.mnyfe_copp_unt; }
    int32_t mnyfe_copp_max() const override { return v.mnyfe_copp_max; }
    QString mnyfe_copp_max_str() const override { return v.mnyfe_copp_max_str; }
    int32_t psscr_go_1() const override { return v.psscr_go_1; }
    int32_t psscr_go_2() const override { return v.psscr_go_2; }
    int32_t psscr_go_3() const override { return v.psscr_go_3; }
    // Returned as a copy, so an array fetched earlier keeps its old ranges after v changes.
    std::array<TKZScrRange, 4> pstmtscr_range() const override { return v.pstmtscr_range; }
    std::array<TKZScrRange, 4> gctscr_range() const override { return v.gctscr_range; }
    int32_t pmt_nmsdht() const override { return v.pmt_nmsdht; }
    int32_t pmt_nmrcht() const override { return v.pmt_nmrcht; }
    // Refers to v itself: it follows later changes and must not outlive the table.
    const TKZPmtRuleVals &get_RuleVals() const override { return v; }
};
