/*
 * Checks the fund manager without a dialog: how it pages through five histories, which copies it
 * keeps, and how it reads and multiplies amounts. A test asks for a page, reads the request from
 * the fake net's log and plays the answer back with the matching dRec call. Ask and answer must
 * alternate, because a pending request blocks the next one for that history.
 */
#include "CKZGpFundMnger.h"
#include "ClubFakes.h"

#include <limits>

namespace {
// Fills the store with n records and returns pointers into it, taken once the vector has stopped
// growing. The next call with the same store clears it, so the earlier list must not be used
// again.
QList<TKZQXGroupRcMnyObj *> page(std::vector<TKZQXGroupRcMnyObj> &store, int n, const QString &tag)
{
    store.clear();
    for (int i = 0; i < n; ++i) {
        TKZQXGroupRcMnyObj r;
        r.sdmy_userid = tag + QString::number(i);
        r.sdmy_count = QStringLiteral("9223372036854775807");
        store.push_back(r);
    }
    QList<TKZQXGroupRcMnyObj *> list;
    for (auto &r : store)
        list.append(&r);
    return list;
}
} // namespace

// A page of 28 leaves the history open and moves the index on; the page of 5 is short and
// completes it. That makes 28 + 28 + 5 = 61 records from requests 0, 1 and 2, and further asking
// is ignored until ini_allInfo starts again at 0.
TEST(ClubFund, PagesOf28And28And5CompleteTheHistory)
{
    FakeFundNet net;
    TKZGpFundMnger f(500, &net);
    std::vector<TKZQXGroupRcMnyObj> store;
    for (int n : {28, 28, 5}) {
        f.dReq_MoreRcMnyRcd();
        f.dReq_MoreRcMnyRcd(); // pending: not asked twice
        const auto p = page(store, n, QStringLiteral("p"));
        f.dRec_HisRcMnyRcd(&p);
    }
    EXPECT_EQ(net.sent, (QStringList{"rcm:500:0", "rcm:500:1", "rcm:500:2"}));
    EXPECT_TRUE(f.rcmny_rqengh);
    EXPECT_TRUE(f.brq_rcm);
    EXPECT_EQ(f.rcmnylst.size(), 61u);
    f.dReq_MoreRcMnyRcd();
    EXPECT_EQ(net.sent.size(), 3);
    f.ini_allInfo();
    EXPECT_TRUE(f.rcmnylst.empty());
    EXPECT_FALSE(f.rcmny_rqengh || f.brq_rcm || f.rcmny_reqing);
    EXPECT_EQ(f.rcmny_pgeidx, 0);
    f.dReq_MoreRcMnyRcd();
    EXPECT_EQ(net.sent.last(), QStringLiteral("rcm:500:0"));
}

// A null page ends the pending state but proves nothing about the end of the history, so index 1
// is asked for a second time.
TEST(ClubFund, AnEmptyPageKeepsTheHistoryOpenAtTheSameIndex)
{
    FakeFundNet net;
    TKZGpFundMnger f(7, &net);
    std::vector<TKZQXGroupRcMnyObj> store;
    f.dReq_MoreRcMnyRcd();
    const auto full = page(store, 28, QStringLiteral("a"));
    f.dRec_HisRcMnyRcd(&full);
    f.dReq_MoreRcMnyRcd();
    f.dRec_HisRcMnyRcd(nullptr);
    EXPECT_FALSE(f.rcmny_rqengh);
    EXPECT_FALSE(f.rcmny_reqing);
    f.dReq_MoreRcMnyRcd();
    EXPECT_EQ(net.sent, (QStringList{"rcm:7:0", "rcm:7:1", "rcm:7:1"}));
}

TEST(ClubFund, NewRecordsGoToTheFrontWithoutTouchingPaging)
{
    FakeFundNet net;
    TKZGpFundMnger f(7, &net);
    std::vector<TKZQXGroupRcMnyObj> store;
    f.dReq_MoreRcMnyRcd();
    const auto p = page(store, 2, QStringLiteral("old"));
    TKZQXGroupRcMnyObj fresh;
    fresh.sdmy_userid = QStringLiteral("new");
    // Added while page 0 is still pending. The old records then go in behind it, giving new, old0,
    // old1; a null record is ignored.
    f.addOne_RcMnyRcd(&fresh);
    f.addOne_RcMnyRcd(nullptr);
    EXPECT_TRUE(f.rcmny_reqing);
    EXPECT_EQ(f.rcmny_pgeidx, 0);
    f.dRec_HisRcMnyRcd(&p);
    const auto list = f.get_RcMnyList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0]->sdmy_userid, QStringLiteral("new"));
    EXPECT_EQ(list[2]->sdmy_userid, QStringLiteral("old1"));
    f.addOne_RcMnyRcd(&fresh, false);
    EXPECT_EQ(f.get_RcMnyList().last()->sdmy_userid, QStringLiteral("new"));
    f.clrLst_Rcm();
    EXPECT_TRUE(f.rcmnylst.empty());
    EXPECT_TRUE(f.brq_rcm); // clearing keeps the flags
}

TEST(ClubFund, FiveHistoriesAskWithTheirOwnSenders)
{
    FakeFundNet net;
    TKZGpFundMnger f(9, &net);
    f.dReq_MoreRcMnyRcd();
    f.dReq_MoreWnCntRcd();
    f.dReq_MoreBetRsRcd();
    f.dReq_MoreCumstRcd();
    f.dReq_MoreDpMnyRcd();
    EXPECT_EQ(net.sent, (QStringList{"rcm:9:0", "wct:9:0", "bet:9:0", "cum:9:0", "drp:9:0"}));
    TKZQXGroupDspMnyObj d;
    d.dpmny_uslst = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QList<TKZQXGroupDspMnyObj *> dp{&d};
    f.dRec_HisDpMnyRcd(&dp);
    d.dpmny_uslst.clear();
    EXPECT_EQ(f.get_DpMnyList().first()->dpmny_uslst.size(), 2); // a copy, list and all
    EXPECT_TRUE(f.dpmny_rqengh);
    TKZQXGroupWinCntObj w;
    QList<TKZQXGroupWinCntObj *> wl{&w};
    f.dRec_HisWnCntRcd(&wl);
    TKZQXGroupBetObj b;
    // The null entry is skipped: two pointers go in and one record comes out.
    QList<TKZQXGroupBetObj *> bl{&b, nullptr};
    f.dRec_HisBetRsRcd(&bl);
    TKZQXGroupCstmObj c;
    QList<TKZQXGroupCstmObj *> cl{&c};
    f.dRec_HisCumstRcd(&cl);
    EXPECT_EQ(f.get_WnCntList().size(), 1);
    EXPECT_EQ(f.get_BetRsList().size(), 1);
    EXPECT_EQ(f.get_CumstList().size(), 1);
    EXPECT_TRUE(f.brq_wct && f.brq_bet && f.brq_cum && f.brq_drp);
    f.ini_allInfo();
    EXPECT_TRUE(f.dpmnylst.empty() && f.winctlst.empty() && f.betrslst.empty() && f.cumstlst.empty());
    EXPECT_FALSE(f.brq_drp || f.dpmny_rqengh);
}

// Types 1 and 2 give a text looked up by key, while type 5 falls back to the record's own note.
TEST_F(ClubCtxFixture, SpendingReasons)
{
    TKZQXGroupCstmObj c;
    c.gpctm_note = QStringLiteral("N");
    c.gpctm_type = 1;
    EXPECT_EQ(c.get_CtmReasonShowStr(), QStringLiteral("<USGP_MNY_CTM_JNCNT>"));
    c.gpctm_type = 2;
    EXPECT_EQ(c.get_CtmReasonShowStr(), QStringLiteral("<USGP_MNY_CTM_BET>"));
    c.gpctm_type = 5;
    EXPECT_EQ(c.get_CtmReasonShowStr(), QStringLiteral("N"));
}

TEST(ClubFund, AmountsReadAs64BitWithOverflowRefused)
{
    struct Case
    {
        const char *text;
        bool ok;
        int64_t value;
    } cases[] = {
        {"0", true, 0},
        {"1,234,567", true, 1234567},
        {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
        {"9223372036854775808", false, 0},
        {"-5", true, -5},
        {"", false, 0},
        {"12x", false, 0},
    };
    for (const auto &c : cases) {
        // Starts at 77 so that a refused text is seen to write 0 and not to leave the old value.
        int64_t v = 77;
        EXPECT_EQ(TKZGpFundMnger::get_MnyVal(QString::fromLatin1(c.text), v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    int64_t total = 1;
    EXPECT_TRUE(TKZGpFundMnger::get_DspMnyTotal(1000, 3, total));
    EXPECT_EQ(total, 3000);
    EXPECT_TRUE(TKZGpFundMnger::get_DspMnyTotal(std::numeric_limits<int64_t>::max(), 1, total));
    // Half the maximum plus one is 4611686018427387904; doubled it is 9223372036854775808, one
    // more than 64 bits hold.
    EXPECT_FALSE(TKZGpFundMnger::get_DspMnyTotal(std::numeric_limits<int64_t>::max() / 2 + 1, 2, total));
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(TKZGpFundMnger::get_DspMnyTotal(-1, 2, total));
    EXPECT_FALSE(TKZGpFundMnger::get_DspMnyTotal(5, -2, total));
    EXPECT_TRUE(TKZGpFundMnger::get_DspMnyTotal(5, 0, total));
    EXPECT_EQ(total, 0);
}
