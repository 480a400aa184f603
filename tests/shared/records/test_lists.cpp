/*
 * Exercises small records and the managers that store them: diagrams, game-list rows, clocks, game
 * terms, lottery counts and string rows. A typical test fills a record on the stack, hands its
 * address to a manager or to another record, then changes the source to show that the stored
 * values stay apart from it. The integer or pointer that comes back tells success from refusal,
 * and null is passed in many places to fix what it does. Tests that compare captions create a
 * FakeLangDic first and expect the looked-up key in angle brackets, so they check which key is
 * chosen and not a translated text.
 */
#include "CDbListStrPkg.h"
#include "CKZHanvoGmTmMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CKZSelfLotteryStatsInfo.h"
#include "CSQXQPListInfo.h"
#include "RecordFakes.h"

#include <gtest/gtest.h>

namespace {

TKZHanvoSmcDgm dgm(const QString &id, const QString &note = QString())
{
    TKZHanvoSmcDgm d;
    d.sdgm_id = id;
    d.sdgm_note = note;
    return d;
}

TEST(Diagrams, ListManager)
{
    TKZmcDgmListMng mng;
    TKZHanvoSmcDgm a = dgm("a", "first");
    EXPECT_EQ(mng.add_SmcDgm(&a), 1);
    a.sdgm_note = "second";
    EXPECT_EQ(mng.add_SmcDgm(&a), -1);
    // The source already says "second" and was offered again under the same id. Reading "first"
    // shows both that the manager holds a copy and that a refused duplicate does not overwrite it.
    EXPECT_EQ(mng.get_SmcDgm("a")->sdgm_note, "first");
    EXPECT_EQ(mng.add_SmcDgm(nullptr), -1);
    EXPECT_EQ(mng.get_dgmlist().size(), 1);
    EXPECT_EQ(mng.del_SmcDgm("zz"), -1);
    EXPECT_EQ(mng.del_SmcDgm("a"), 1);
    EXPECT_TRUE(mng.get_dgmlist().isEmpty());
}

TEST(Diagrams, BroadcastManagerKeepsRepeatedIdsInOrder)
{
    // This manager keeps one list of diagrams per number, and add returns the length of that list:
    // 1 and 2 under 5, then 1 under 9. A null diagram returns 0. The size counts numbers, so three
    // diagrams give 2.
    TKZmcDgmBocListMng mng;
    const TKZHanvoSmcDgm x1 = dgm("x", "1"), x2 = dgm("x", "2"), y = dgm("y");
    EXPECT_EQ(mng.add_SmcDgm(5, &x1), 1);
    EXPECT_EQ(mng.add_SmcDgm(5, &x2), 2);
    EXPECT_EQ(mng.add_SmcDgm(9, &y), 1);
    EXPECT_EQ(mng.add_SmcDgm(9, nullptr), 0);
    EXPECT_EQ(mng.get_size(), 2);
    EXPECT_EQ(mng.get_dgmlist(6), nullptr);
    // Lookup and deletion by id both take the first match. Deleting "x" once therefore uncovers
    // the second "x" with note "2".
    EXPECT_EQ(mng.get_SmcDgm(5, "x")->sdgm_note, "1");
    EXPECT_EQ(mng.del_SmcDgm(5, "x"), 1);
    EXPECT_EQ(mng.get_SmcDgm(5, "x")->sdgm_note, "2");
    EXPECT_EQ(mng.del_SmcDgm(5, "y"), -1);
    EXPECT_EQ(mng.del_SmcDgm(6, "x"), -1);
    mng.del_AllDgm();
    EXPECT_EQ(mng.get_size(), 0);
}

TEST(GameList, ResultCaptionsAndColours)
{
    FakeLangDic dic;
    struct Case
    {
        const char *code;
        const char *cap;
        TKZColor colour;
    };
    // Upper and lower case codes are mixed, so matching has to ignore case. In the rows starting
    // with W, plus gives 0x800000 and minus gives 0x044866. An unknown code such as "B+R" is shown
    // as it stands in the default colour.
    const Case cases[] = {
        {"NOUSE", "<MSG_GAMINGNOTVLD>", kzRgb(0xA6CAF0)},
        {"revoke", "<MSG_GAMINGNOTVLD>", kzRgb(0xA6CAF0)},
        {"SJT", "<MSG_NTMNGSTANDOFF>", kzRgb(0x006000)},
        {"seq", "<MSG_CGMRULESEQ>", kzRgb(0x006000)},
        {"ST", "<MSG_GAMESTANDOFF>", kzRgb(0x006000)},
        {"wl+", "<MSG_GMOVWTW_L>", kzRgb(0x800000)},
        {"WM+", "<MSG_BLACKLOSS>", kzRgb(0x800000)},
        {"WJ+", "<MSG_NTMNGBLACKMIDLOSS>", kzRgb(0x800000)},
        {"WE-", "<MSG_GMOVESC_BW>", kzRgb(0x044866)},
        {"WM-", "<MSG_BLACKWIN>", kzRgb(0x044866)},
        {"B+R", "B+R", CLR_DEFAULT},
        {"", "", CLR_DEFAULT},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TSQXQPListInfo::get_QPACPGmRst_ShowStr(c.code), c.cap) << c.code;
        EXPECT_EQ(TSQXQPListInfo::get_QPACPGmRst_Color(c.code, CHSTP_GO), c.colour) << c.code;
    }
    EXPECT_EQ(TSQXQPListInfo::get_QPACPGmTp_ShowStr(20), "<QXCSMCT_TP_GENRALCAP>");
    // An unknown game type gives an empty text, unlike an unknown result code, which is echoed.
    EXPECT_TRUE(TSQXQPListInfo::get_QPACPGmTp_ShowStr(3).isEmpty());
}

TEST(GameList, CopyBuildsTextsOnlyForAKnownKind)
{
    FakeLangDic dic;
    TSQXQPListInfo raw;
    raw.sqpaif_id = "g1";
    raw.sqpaif_fuslvl = "19";
    raw.sqpaif_suslvl = "P3";
    raw.sqpaif_gmtype = 10;
    raw.sqpaif_gmname = "Friendly";
    raw.sqpaif_result = "wr-";

    TSQXQPListInfo plain(&raw); // game kind -1
    EXPECT_FALSE(plain.is_setStr);
    EXPECT_EQ(plain.sqpaif_fuslvl, "19");
    EXPECT_EQ(plain.get_QPTpOrNmShowStr(), "Friendly");
    // Read a second time because the caption call must not turn the level into text: without a
    // known kind "19" has no meaning as a grade.
    EXPECT_EQ(plain.sqpaif_fuslvl, "19");
    EXPECT_EQ(plain.sqpaif_result_str, "<MSG_GMOVWTF_R>");
    EXPECT_EQ(plain.get_ResultColor(), kzRgb(0x044866));

    raw.sqpaif_chstype = CHSTP_GO;
    raw.sqpaif_gmtype = 1;
    // With the kind known, "19" becomes "1D", while "P3" is no integer and stays. Type 1 now
    // supplies a caption of its own; type 10 above showed the game's name instead.
    TSQXQPListInfo go(&raw);
    EXPECT_TRUE(go.is_setStr);
    EXPECT_EQ(go.sqpaif_fuslvl, "1D");
    EXPECT_EQ(go.sqpaif_suslvl, "P3");
    EXPECT_EQ(go.get_QPTpOrNmShowStr(), "<GAME_TPCONT>");

    TSQXQPListMnger mng;
    ASSERT_NE(mng.add_qplsinfo_one(&raw), nullptr);
    raw.sqpaif_gmname = "changed";
    EXPECT_EQ(mng.add_qplsinfo_one(&raw), nullptr);
    EXPECT_EQ(mng.get_Oneqplsinfo("g1")->sqpaif_gmname, "Friendly");
    TSQXQPListInfo other;
    other.sqpaif_id = "g2";
    // The batch mixes a new record, a null and a duplicate of "g1". Just "g2" goes in, so the size
    // rises from 1 to 2.
    mng.add_qplsinfo({&other, nullptr, &raw});
    EXPECT_EQ(mng.get_allqplist().size(), 2);
    mng.del_Oneqplsinfo("g1");
    mng.del_Oneqplsinfo("nope");
    EXPECT_EQ(mng.get_allqplist().size(), 1);
}

TEST(SmallRecords, ClocksTermsLotteryAndRows)
{
    TKZHanvoGmTmMng t;
    t.tm_all = 600;
    t.tm_remall = 12;
    TKZHanvoGmTmMng fresh;
    fresh.tm_remall = 99;
    // Null leaves the 99 alone. With a source, ini_GmVal starts the remaining time from the full
    // 600, while set_GmVal takes over the running value 12.
    fresh.ini_GmVal(nullptr);
    EXPECT_EQ(fresh.tm_remall, 99);
    fresh.ini_GmVal(&t);
    EXPECT_EQ(fresh.tm_all, 600);
    EXPECT_EQ(fresh.tm_remall, 600);
    fresh.set_GmVal(&t);
    EXPECT_EQ(fresh.tm_remall, 12);
    EXPECT_EQ(TKZHanvoGmTmMng(nullptr).tm_all, 0);

    const TKZQXNGmConsule terms;
    EXPECT_EQ(terms.gmtype, 2);
    EXPECT_TRUE(terms.is_sysjudge);
    EXPECT_EQ(terms.chs_go_bdsize, 19);
    EXPECT_EQ(terms.chs_go_rutype, 1);

    FakeLangDic dic;
    TKZSelfLotteryStatsInfo lot;
    // The entries exist from construction on, before anything is added. Type 2 starts at "0" and
    // type 4 is not among them.
    ASSERT_EQ(lot.LotSts_Map.size(), 4u);
    EXPECT_EQ(lot.get_OneLotInfo(2)->lotstone_count, "0");
    EXPECT_EQ(lot.get_OneLotInfo(4), nullptr);
    TKZSelfLotteryInfo in;
    in.lotstone_type = 2;
    in.lotstone_count = "99999999999";
    in.lot_wists_id = 8;
    lot.add_OneLotInfo(&in);
    // A zero lot_wists_id does not replace the stored 8, although the count from the same record
    // is taken over. Getting back to 0 needs ini_AllLotteryCtInfo, as checked below.
    in.lot_wists_id = 0;
    in.lotstone_count = "5";
    lot.add_OneLotInfo(&in);
    EXPECT_EQ(lot.get_OneLotInfo(2)->lotstone_count, "5");
    EXPECT_EQ(lot.get_OneLotInfo(2)->lot_wists_id, 8);
    in.lotstone_type = 7;
    lot.add_OneLotInfo(&in);
    lot.add_OneLotInfo(nullptr);
    lot.ini_AllLotteryCtInfo();
    EXPECT_EQ(lot.get_OneLotInfo(2)->lot_wists_id, 0);
    EXPECT_EQ(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(1), "<CAP_CPGO_AB>");
    EXPECT_TRUE(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(0).isEmpty());
    EXPECT_TRUE(TKZSelfLotteryStatsInfo::get_LotteryStone_Name(6).isEmpty());

    TDbListStrPkg r1, r2;
    r1.str_list = {"a", "b"};
    r2.str_list = {"b", "a"};
    // Equality depends on order: the same two strings swapped are unequal.
    EXPECT_FALSE(r1.is_Equal(&r2));
    EXPECT_FALSE(r1.is_Equal(nullptr));
    r2.upd_ListVal(&r1);
    EXPECT_TRUE(r1.is_Equal(&r2));
    // Updating from null empties the list instead of leaving it as it was.
    r2.upd_ListVal(nullptr);
    EXPECT_TRUE(r2.str_list.isEmpty());
}

} // namespace
