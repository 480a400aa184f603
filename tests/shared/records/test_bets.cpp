/*
 * Checks how bets on a room's areas are added up, turned into shares and odds, and copied for the
 * settlement. Amounts come in as decimal strings and are summed in 64 bits, so several tests work
 * at the edge of that range. A bet is filed by its side, 1, 2 or 3, and a repeated bet by the same
 * user on the same side grows the entry already there. Tests that touch the own bet or the room
 * lookup need a RecordEnv, which supplies the user and the lookup.
 */
#include "CKZQXRmBetClrInfo.h"
#include "RecordFakes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(BetSummary, NoticesAddOnlyWhileOpen)
{
    TKZQXRmBetBsInfo bs;
    // Area, status, side, amount. Status 3 is stored along with the area, but the 500 is not
    // added; the calls that do add carry status 2.
    bs.btbs_chg(2, 3, 1, "500");
    EXPECT_EQ(bs.rbtbs_nowa, 2);
    EXPECT_EQ(bs.rbtbs_status, 3);
    EXPECT_EQ(bs.rbtbs_allc, "0");

    // 5000000000 does not fit in 32 bits. The 7 on side 2 counts in rbtbs_allc but leaves
    // rbtbs_fstc and rbtbs_stfc as they were.
    bs.btbs_chg(1, 2, 1, "5000000000");
    bs.btbs_chg(1, 2, 2, "7");
    EXPECT_EQ(bs.rbtbs_allc, "5000000007");
    EXPECT_EQ(bs.rbtbs_fstc, "5000000000");
    EXPECT_EQ(bs.rbtbs_stfc, "0");
    bs.btbs_chg(1, 2, 1, "abc"); // no number: nothing added
    EXPECT_EQ(bs.rbtbs_allc, "5000000007");

    // An amount that would overflow the totals is not counted.
    bs.btbs_chg(1, 2, 1, QString::number(kMax));
    EXPECT_EQ(bs.rbtbs_allc, "5000000007");

    bs.btbs_chg(0, 1, "10"); // area 0: only the current area changes
    EXPECT_EQ(bs.rbtbs_nowa, 0);
    EXPECT_EQ(bs.rbtbs_allc, "5000000007");
    // Without a status argument the stored one decides. It is still 2, so the 10 is added.
    bs.btbs_chg(3, 1, "10");
    EXPECT_EQ(bs.rbtbs_allc, "5000000017");
    EXPECT_EQ(bs.rbtbs_status, 2);

    const TKZQXRmBetBsInfo copy(&bs);
    EXPECT_EQ(copy.rbtbs_fstc, "5000000010");
    EXPECT_FALSE(TKZQXRmBetBsInfo(nullptr).is_EsxtBetIf());
}

TEST(BetArea, RepeatedBetsSidesAndOwnBet)
{
    // Supplies the user id "me", by which the area recognises the own bet further down.
    RecordEnv env;
    TKZQXRmBetAreaIf area;
    area.do_RmBet_BsIfChg("u1", "n1", 1, "100", 7, 3);
    area.do_RmBet_BsIfChg("u1", "n1", 1, "50", 9, 4);
    ASSERT_EQ(area.rbtar_fst.size(), 1u);
    const TKZQXRmBetUsInfo &bet = *area.rbtar_fst.at("u1");
    // 100 + 50 in one entry counted as two bets; tool 7 and level 3 stay those of the first bet,
    // not the 9 and 4 of the second.
    EXPECT_EQ(bet.rbtus_btct, 150);
    EXPECT_EQ(bet.rbtus_bet_tms, 2);
    EXPECT_EQ(bet.rbtus_tool, 7);
    EXPECT_EQ(bet.rbtus_chlv, 3);

    // Sides outside 1..3 are ignored and do not fall through to another side's list.
    area.do_RmBet_BsIfChg("u2", "n2", 4, "100", 0, 0);
    area.do_RmBet_BsIfChg("u2", "n2", 0, "100", 0, 0);
    EXPECT_TRUE(area.rbtar_sct.empty());
    EXPECT_TRUE(area.rbtar_eqf.empty());

    EXPECT_EQ(area.get_SelfBet_Drt(), 0);
    area.do_RmBet_BsIfChg("me", "self", 3, "20", 5, 1);
    EXPECT_EQ(area.get_SelfBet_Drt(), 3);
    EXPECT_EQ(area.get_SelfBet_Count(), 20);
    EXPECT_EQ(area.get_SelfBet_ToolId(), 5);
    EXPECT_EQ(area.get_AllCount_Eqf(), 20);
    // By now u1 has bet on side 1 and me on side 3, yet true gives one entry and false none, so
    // this is not a list of all bets.
    EXPECT_EQ(area.get_AllBetUsIf(true).size(), 1);
    EXPECT_TRUE(area.get_AllBetUsIf(false).isEmpty());

    // Clearing the bets drops the reference to the own bet with them.
    area.clr_alllist();
    EXPECT_EQ(area.self_btif, nullptr);
    EXPECT_EQ(area.get_SelfBet_Count(), 0);
    EXPECT_EQ(area.get_SelfBet_Drt(), 0);
    // The next own bet is picked up afresh, now on side 2 instead of 3.
    area.do_RmBet_BsIfChg("me", "self", 2, "4", 0, 1);
    EXPECT_EQ(area.get_SelfBet_Drt(), 2);
}

TEST(BetArea, SharesAndOdds)
{
    struct Case
    {
        int64_t f;
        int64_t s;
        int32_t rf;
        int32_t rs;
    };
    // The first share is cut to a whole percent and the second is the rest to 100: 1 of 3 gives 33
    // and 67, and kMax against 1 gives 99 and 1, not 100 and 0. Without bets both are 0.
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 5, 0, 100},
        {5, 0, 100, 0},
        {1, 2, 33, 67},
        {300, 100, 75, 25},
        // Totals where F * 100 and F + S leave 64 bits.
        {kMax, kMax, 50, 50},
        {kMax / 2, kMax / 2, 50, 50},
        {kMax, 1, 99, 1},
    };
    for (const Case &c : cases) {
        // Starting at -1 shows up a call that leaves a share unwritten, since 0 is a valid result.
        int32_t rf = -1, rs = -1;
        TKZQXRmBetAreaIf::calcShares(c.f, c.s, rf, rs);
        EXPECT_EQ(rf, c.rf) << c.f << "/" << c.s;
        EXPECT_EQ(rs, c.rs) << c.f << "/" << c.s;
    }

    TKZQXRmBetAreaIf area;
    QString a, b;
    // Odds are the total of both sides divided by the side's own amount, with one decimal: 400 /
    // 300 gives 1.3 and 400 / 100 gives 4.0. A side without bets shows "*" once the other has
    // some.
    area.doGet_BetWinRate(a, b);
    EXPECT_EQ(a, "1.0");
    EXPECT_EQ(b, "1.0");
    area.do_RmBet_BsIfChg("x", "x", 2, "100", 0, 0);
    area.doGet_BetWinRate(a, b);
    EXPECT_EQ(a, "*");
    EXPECT_EQ(b, "1.0");
    area.do_RmBet_BsIfChg("y", "y", 1, "300", 0, 0);
    area.doGet_BetWinRate(a, b);
    EXPECT_EQ(a, "1.3");
    EXPECT_EQ(b, "4.0");

    // Bets whose sum leaves 64 bits stop at the largest amount.
    area.do_RmBet_BsIfChg("z", "z", 1, QString::number(kMax), 0, 0);
    // Unlike the summary, which leaves out an amount that would overflow, the area total is
    // capped.
    EXPECT_EQ(area.get_AllCount_Fst(), kMax);
}

TEST(BetSettlement, CopyFillsMissingAreasAndSums)
{
    RecordEnv env;
    env.lookup.roomKinds.insert(77, CHSTP_CCHS);
    TKZQXRmBetClrInfo src;
    src.rbtcrf_rmid = 77;
    // Three areas are announced but only area 2 exists, so the copy has to create 1 and 3 empty.
    src.rbtcrf_arct = 3;
    src.rbtcrf_chstp = CHSTP_GO;
    src.rbtcrf_fstnk = "red";
    auto a2 = std::make_unique<TKZQXRmBetAreaIf>();
    a2->rbtar_id = 2;
    a2->do_RmBet_BsIfChg("u", "u", 1, "40", 0, 0);
    a2->do_RmBet_BsIfChg("v", "v", 3, "5", 0, 0);
    src.rbtcrf_arclif.emplace(2, std::move(a2));

    TKZQXRmBetClrInfo copy(&src);
    // The lookup's kind for room 77 wins over the CHSTP_GO stored in the source.
    EXPECT_EQ(copy.rbtcrf_chstp, CHSTP_CCHS);
    EXPECT_EQ(copy.rbtcrf_fstnk, "red");
    ASSERT_EQ(copy.rbtcrf_arclif.size(), 3u);
    EXPECT_TRUE(copy.rbtcrf_arclif.at(1)->rbtar_fst.empty());
    EXPECT_EQ(copy.rbtcrf_arclif.at(3)->rbtar_id, 3);
    EXPECT_EQ(copy.get_AllCount_Fst(2), 40);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_fst, 40);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_eqf, 5);
    // A deep copy: the source's bets are not shared.
    EXPECT_NE(copy.rbtcrf_arclif.at(2)->rbtar_fst.at("u").get(), src.rbtcrf_arclif.at(2)->rbtar_fst.at("u").get());

    // Here the bet is added although the status is 3. The shares of area 2 become 40 and 60 of
    // 100; the 5 on side 3 is not part of them.
    copy.do_RmBet_BsIfChg(2, 3, "w", "w", 2, "60", 0, 0);
    EXPECT_EQ(copy.rbtcrf_nowa, 2);
    EXPECT_EQ(copy.rbtcrf_status, 3);
    int32_t rf = 0, rs = 0;
    copy.doGet_BetCtRate(2, rf, rs);
    EXPECT_EQ(rf, 40);
    EXPECT_EQ(rs, 60);
    EXPECT_EQ(copy.rvtcrf_pv_btctall_sct, 0); // the sums are of the copy time
    // Area 9 does not exist: it still becomes the current area, while its shares and amounts read
    // as 0.
    copy.do_RmBet_BsIfChg(9, "w", "w", 2, "60", 0, 0);
    EXPECT_EQ(copy.rbtcrf_nowa, 9);
    copy.doGet_BetCtRate(9, rf, rs);
    EXPECT_EQ(rf + rs, 0);
    EXPECT_EQ(copy.get_AllCount_Sct(9), 0);

    // An area count from the wire far beyond any room's does not make millions of areas.
    src.rbtcrf_arct = 2'000'000'000;
    const TKZQXRmBetClrInfo big(&src);
    EXPECT_EQ(big.rbtcrf_arct, 2'000'000'000);
    EXPECT_EQ(int32_t(big.rbtcrf_arclif.size()), TKZQXRmBetClrInfo::MAX_FILLED_AREAS);

    // Without areas in the source nothing is filled in.
    TKZQXRmBetClrInfo bare;
    bare.rbtcrf_arct = 3;
    EXPECT_TRUE(TKZQXRmBetClrInfo(&bare).rbtcrf_arclif.empty());
}

TEST(BetUser, Captions)
{
    RecordEnv env;
    TKZQXRmBetUsInfo u;
    u.rbtus_btct = 1'000'000;
    EXPECT_EQ(u.get_UsBetLevelStr(), "<QXCNT_PSLEV_1>");
    EXPECT_EQ(u.get_UsToolStr(), "none");
    u.rbtus_tool = 4;
    EXPECT_EQ(u.get_UsToolStr(), "props4");
    // Without a lookup the name comes from the dictionary. RecordEnv restores the pointer at the
    // end.
    tenroCtx().MAIN_LOOKUP = nullptr;
    EXPECT_EQ(u.get_UsToolStr(), "<CAP_MSIMGNONE>");
}

} // namespace
