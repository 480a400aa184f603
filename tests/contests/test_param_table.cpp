/*
 * Builds rule tables from lists of "name=value" lines and reads back the numbers, texts and rows
 * that result. The constructor does the work: a usable line replaces the built-in value, an
 * unusable one leaves it, and the derived fields follow from the numbers that remain. Those
 * derived fields are the formatted amounts, the knockout rounds and the fee rows that borrow from
 * another row. After that the tests just read, through Vals, the getters or the IParamTable
 * interface.
 */
#include "ContestFakes.h"
#include "CTenroUtils.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <gtest/gtest.h>

namespace {
using Table = TKZQXContestDftRuleObj;
}

// Pins the built-in values, which later tests rely on when they expect a rejected line to change
// nothing. A changed default therefore has to be carried into those tests too.
TEST(ParamTable, BuiltInValuesTextsAndDerivedFieldsWithoutAList)
{
    // No list at all and a list without lines give the same table.
    const QStringList none;
    for (const Table &t : {Table(nullptr), Table(none)}) {
        const TKZPmtRuleVals &v = t.Vals;
        EXPECT_EQ(v.pmt_lotct, 4);
        EXPECT_EQ(t.pmt_nmsdht(), 120000);
        EXPECT_EQ(t.pmt_nmrcht(), 480000);
        EXPECT_EQ(v.pmt_ftmrwd, 3660000);
        EXPECT_FALSE(v.pmt_boc_sstdy);
        EXPECT_EQ(v.bet_btc_max, 1000000000);
        EXPECT_DOUBLE_EQ(v.csmapp_fee, 0.2);
        EXPECT_EQ(v.pmt_vtgpmnymin_str, "10,000,000");
        EXPECT_EQ(v.pmt_gpdpmnyothus_max_str, "100,000,000");
        EXPECT_EQ(v.pmt_gpmail_csmfee_str, "1,000");
        EXPECT_EQ(t.mnyfe_gold_max_str(), "100,000");
        EXPECT_EQ(t.mnyfe_copp_max_str(), "1,000,000,000");
        EXPECT_EQ(v.csmcrt_max_str, "2,000,000,000");
        EXPECT_EQ(v.csmrgs_unt_fee_str, "100");
        // The two betting limits are expected in the form of the shared money formatter, not
        // written out with commas like the amounts above. The cast passes the amount as a 64-bit
        // number.
        EXPECT_EQ(v.bet_btc_max_str, TTenroUtils::get_MnyShowDctStr_All(int64_t(1000000000)));
        EXPECT_EQ(v.bet_lot_max_str, TTenroUtils::get_MnyShowDctStr_All(int64_t(100000000)));
        EXPECT_EQ(v.csmus_pdb_maxrnd, 6);
        // Without overrides the double-contest row equals the single-contest go row it is filled
        // from.
        EXPECT_EQ(v.cntfee_dbscr_ic, v.cntfee_psscr_go);
        // Rows start at level 1, so index 2 is the fee of level 3 and index 13 that of level 14.
        EXPECT_EQ(v.cntfee_psscr_go[2], 20000);
        EXPECT_EQ(v.cntfee_psscr_go[13], 1500000);
        EXPECT_EQ(v.cntfee_grpscr_cc[3], 20000000);
        EXPECT_EQ(t.gctscr_range()[2].high, 50000);
        EXPECT_EQ(t.pstmtscr_range()[2].high, 10999);
        EXPECT_EQ(v.adgm_tmstp_pd, 1);
    }
}

TEST(ParamTable, ListLinesOverrideOrKeepTheValue)
{
    struct Case
    {
        QStringList lines;
        int32_t lotct;
    };
    // The built-in value is 4, so a 4 on the right means the line had no effect. 2147483648 is one
    // above the largest 32-bit number and is dropped, not wrapped, while -2147483648 just fits. In
    // the row with "garbage" and "=7" the unusable lines are skipped and reading goes on to the 9.
    const Case cases[] = {
        {{"pmt_lotct=5"}, 5},
        {{"PMT_LOTCT=5"}, 5},                // names without regard to case
        {{"pmt_lotct =5"}, 4},               // a blank makes another name
        {{"pmt_lotct=5", "pmt_lotct=6"}, 5}, // the first line counts
        {{"pmt_lotct="}, 4},
        {{"pmt_lotct=x"}, 4},
        {{"pmt_lotct=5.5"}, 4},
        {{"pmt_lotct=2147483648"}, 4}, // beyond 32 bits
        {{"pmt_lotct=-2147483648"}, -2147483648},
        {{"garbage", "=7", "", "pmt_lotct=9"}, 9},
        {{"pmt_lotct=8=9"}, 4}, // everything after the first "=" is the value
    };
    for (const Case &c : cases)
        EXPECT_EQ(Table(c.lines).Vals.pmt_lotct, c.lotct) << c.lines.join('|').toStdString();
}

// Each row changes one setting at most and repeats the built-in values in the other columns, so a
// line that spills over into a neighbouring field fails as well.
TEST(ParamTable, FlagRatesAndWideAmounts)
{
    struct Case
    {
        QString line;
        bool flag;
        double ustogp, appfee;
        int64_t btcmax;
    };
    // The flag is set by "1" and not by "true". Rates that are no number, negative or infinite are
    // turned down, and 5000000000 shows that the betting limit is wider than 32 bits.
    const Case cases[] = {
        {"pmt_boc_sstdy=1", true, 0.05, 0.2, 1000000000},
        {"pmt_boc_sstdy=true", false, 0.05, 0.2, 1000000000},
        {"mnyfe_ustogp=0.25", false, 0.25, 0.2, 1000000000},
        {"mnyfe_ustogp=abc", false, 0.05, 0.2, 1000000000},
        {"mnyfe_ustogp=-0.1", false, 0.05, 0.2, 1000000000},
        {"mnyfe_ustogp=inf", false, 0.05, 0.2, 1000000000},
        {"csmapp_fee=0.3", false, 0.05, 0.3, 1000000000},
        {"csmapp_fee=1", false, 0.05, 0.2, 1000000000}, // would divide by zero
        {"bet_btc_max=5000000000", false, 0.05, 0.2, 5000000000},
        {"bet_btc_max=lots", false, 0.05, 0.2, 1000000000},
    };
    for (const Case &c : cases) {
        const Table t(QStringList{c.line});
        EXPECT_EQ(t.Vals.pmt_boc_sstdy, c.flag) << c.line.toStdString();
        EXPECT_DOUBLE_EQ(t.Vals.mnyfe_ustogp, c.ustogp) << c.line.toStdString();
        EXPECT_DOUBLE_EQ(t.Vals.csmapp_fee, c.appfee) << c.line.toStdString();
        EXPECT_EQ(t.Vals.bet_btc_max, c.btcmax) << c.line.toStdString();
        // The text must match the amount that was finally accepted, so after "lots" it still shows
        // 1000000000.
        EXPECT_EQ(t.Vals.bet_btc_max_str, TTenroUtils::get_MnyShowDctStr_All(c.btcmax)) << c.line.toStdString();
    }
}

TEST(ParamTable, IntervalsAndUnitsNeverBelowTheirFloor)
{
    // Values that are too small are not raised to the lowest allowed one; the setting returns to
    // its built-in value. An interval of 0 thus becomes 120000, and a unit of -1 becomes 10000.
    const Table low({"pmt_nmsdht=0", "pmt_nmrcht=-5", "pmt_ftmrwd=999", "pmt_vtgpmnyunt=0", "bet_btc_unit=-1",
                     "csmrgs_unt_fee=0", "csmijt_unt=0", "mnyfe_copp_unt=0", "SDBFCT_ILBC=0", "SDBFUT_ILBC=100000"});
    EXPECT_EQ(low.pmt_nmsdht(), 120000);
    EXPECT_EQ(low.pmt_nmrcht(), 480000);
    EXPECT_EQ(low.Vals.pmt_ftmrwd, 3660000);
    EXPECT_EQ(low.Vals.pmt_vtgpmnyunt, 1000000);
    EXPECT_EQ(low.Vals.bet_btc_unit, 10000);
    EXPECT_EQ(low.Vals.csmrgs_unt_fee, 100);
    EXPECT_EQ(low.Vals.csmijt_unt, 10000);
    EXPECT_EQ(low.mnyfe_copp_unt(), 100);
    EXPECT_EQ(low.Vals.SDBFCT_ILBC, 3);
    // This entry tests the other direction: the given 100000 is too large and the table holds 20.
    EXPECT_EQ(low.Vals.SDBFUT_ILBC, 20);

    // Small but usable values are kept as given: 1000 for an interval, 1 for a unit.
    const Table ok({"pmt_nmsdht=1000", "pmt_nmrcht=2000", "pmt_vtgpmnyunt=1", "pmt_vtgpmnymin=2500000"});
    EXPECT_EQ(ok.pmt_nmsdht(), 1000);
    EXPECT_EQ(ok.pmt_nmrcht(), 2000);
    EXPECT_EQ(ok.Vals.pmt_vtgpmnyunt_str, "1");
    EXPECT_EQ(ok.Vals.pmt_vtgpmnymin_str, "2,500,000");
}

TEST(ParamTable, TextsFollowTheOverriddenAmounts)
{
    // Zero is accepted for the mail fee and shown as "0", unlike the units in the previous test,
    // where zero is refused.
    const Table t(
        {"csmijt_max=123456789", "mnyfe_gold_max=5000", "pmt_gpdpmnyothus_unit=20000", "pmt_gpmail_csmfee=0"});
    EXPECT_EQ(t.Vals.csmijt_max_str, "123,456,789");
    EXPECT_EQ(t.mnyfe_gold_max_str(), "5,000");
    EXPECT_EQ(t.Vals.pmt_gpdpmnyothus_unit_str, "20,000");
    EXPECT_EQ(t.Vals.pmt_gpmail_csmfee_str, "0");
}

// The rounds are the number of doublings from 1 needed to reach the field size. For 100 that is 7,
// as 64 is too few and 128 is enough; a field of 1 or less needs none. The largest 32-bit value
// needs 31, and 2 to the power of 31 no longer fits a signed 32-bit number, so the calculation has
// to allow for that.
TEST(ParamTable, KnockoutRoundsFromTheLargestField)
{
    struct Case
    {
        QString value;
        int32_t rounds;
    };
    for (const Case &c :
         {Case{"64", 6}, Case{"100", 7}, Case{"2", 1}, Case{"1", 0}, Case{"-3", 0}, Case{"2147483647", 31}})
        EXPECT_EQ(Table(QStringList{"csmus_pdb_max=" + c.value}).Vals.csmus_pdb_maxrnd, c.rounds)
            << c.value.toStdString();
}

TEST(ParamTable, ScoreBandsEachBoundHasItsKey)
{
    // In a key the first number is the band counted from 1 and the second is the bound, 0 for low
    // and 1 for high. "pstmtscr_4_0" therefore sets the low bound at index 3 and leaves its high
    // bound at 99999.
    const Table t({"pstmtscr_4_0=12000", "gctscr_3_1=10999", "gctscr_1_0=-5"});
    EXPECT_EQ(t.pstmtscr_range()[3].low, 12000);
    EXPECT_EQ(t.pstmtscr_range()[3].high, 99999);
    EXPECT_EQ(t.gctscr_range()[2].high, 10999);
    EXPECT_EQ(t.gctscr_range()[0].low, -5);
    EXPECT_EQ(t.gctscr_range()[0].high, 2999);
}

// Order matters here: the go row takes its overrides first, then the rows that depend on it are
// filled, and their own keys come last. Filling earlier would give cc and ic the built-in 20000 at
// level 3 in place of 30000.
TEST(ParamTable, FeeRowsFallBackToTheGoRowAfterItsOverride)
{
    const Table t({"psscrfee_go_3=30000", "psscrfee_cc_5=7", "grpscrfee_go_2=3000000", "dbscrfee_ic_14=9"});
    const TKZPmtRuleVals &v = t.Vals;
    EXPECT_EQ(v.cntfee_psscr_go[2], 30000);
    EXPECT_EQ(v.cntfee_psscr_cc[2], 30000);
    EXPECT_EQ(v.cntfee_psscr_ic[2], 30000);
    // The pd and wzq rows do not follow the go row and stay at 20000.
    EXPECT_EQ(v.cntfee_psscr_pd[2], 20000);
    EXPECT_EQ(v.cntfee_psscr_wzq[2], 20000);
    EXPECT_EQ(v.cntfee_psscr_cc[4], 7);
    // The 7 set for cc at level 5 stays in that row; ic still has the go fee of 100000.
    EXPECT_EQ(v.cntfee_psscr_ic[4], 100000);
    // The double-contest rows are filled from the overridden single-contest go row, so one key
    // reaches all three.
    for (const auto *row : {&v.cntfee_dbscr_go, &v.cntfee_dbscr_cc, &v.cntfee_dbscr_ic})
        EXPECT_EQ((*row)[2], 30000);
    EXPECT_EQ(v.cntfee_dbscr_ic[13], 9);

    // Fee look-ups by game kind and level; levels outside the rows give nothing.
    int64_t fee = 0;
    struct Case
    {
        int32_t kind, level;
        bool team;
        bool ok;
        int64_t fee;
    };
    // Kind 9 has no row of its own and is answered from the go row with 30000. Single contests
    // have levels 1 to 14, so 0 and 15 fail, and team contests already fail at level 5. The fee of
    // 0 in the failing rows is a filler.
    const Case cases[] = {
        {1, 5, false, true, 7},      {2, 5, false, true, 100000}, {3, 3, false, true, 20000},
        {9, 3, false, true, 30000},  {0, 0, false, false, 0},     {0, 15, false, false, 0},
        {3, 2, true, true, 3000000}, {4, 2, true, true, 3000000}, {1, 2, true, true, 3000000},
        {1, 1, true, true, 400000},  {0, 5, true, false, 0},
    };
    for (const Case &c : cases) {
        fee = 0;
        const bool ok = c.team ? t.cntfee_grpscr(c.kind, c.level, fee) : t.cntfee_psscr(c.kind, c.level, fee);
        EXPECT_EQ(ok, c.ok) << c.kind << "/" << c.level << "/" << c.team;
        // The amount is compared after a successful look-up only; what a failed one leaves in fee
        // is not fixed by this test.
        if (ok) {
            EXPECT_EQ(fee, c.fee) << c.kind << "/" << c.level << "/" << c.team;
        }
    }
}

TEST(ParamTable, OutsiderPaymentNote)
{
    CntEnv env;
    // The placeholders are filled in the order largest amount, unit, least amount, and with the
    // formatted texts, hence the commas in the result.
    env.dic.texts.insert("USGP_MNY_DPMYOTMSGOFMSG", "max %1% unit %2% least %3%");
    EXPECT_EQ(Table().get_GrpDspMnyToOthUs_ErrNote(), "max 100,000,000 unit 1,000,000 least 1,000,000");
}

TEST(ParamTable, SharedReadersSeeTheWholeTable)
{
    const Table t({"pmt_srv_maxct=777"});
    // Reading through the interface must reach the overridden 777, not the built-in 5000 that the
    // fake returns below.
    const IParamTable &p = t;
    EXPECT_EQ(p.get_RuleVals().pmt_srv_maxct, 777);
    // A table that only answers the getters gives the built-in values.
    EXPECT_EQ(FakeCntParams().get_RuleVals().pmt_srv_maxct, 5000);
}
