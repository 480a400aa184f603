/*
 * Feeds move records to the history and checks which draw, or notice of a coming draw, results.
 * The first three tests append records built by hand, so they need no board. The next one plays
 * and takes back real moves, showing that the counts follow the stored records. The last two check
 * the result texts and how a game rule record is filled, copied for the opponent and reset.
 */
#include "CKZPDGmRuleIf.h"
#include "CKZPDHistory.h"
#include "DraughtsTestUtil.h"
#include "FakeLangDic.h"

#include "CKZHanvoGmTmMng.h"
#include "CTenroContext.h"

#include <gtest/gtest.h>

namespace {
// Builds one record from square numbers. The captured-stone list being non-empty is what marks a
// capture, so one arbitrary black man is enough when eat is set.
TPdMvMkClrIf rec(int32_t tp, int32_t src, int32_t dst, bool eat = false, int32_t sts = PDBDSTS_NORMAL)
{
    TPdMvMkClrIf r;
    r.mvmk_obj.srcst_tp = tp;
    r.mvmk_obj.srcpos = sq(src);
    r.mvmk_obj.dstpos = sq(dst);
    r.mvmk_obj.bd_sts = sts;
    if (eat)
        r.etst_lst.append(TPDStone(PDSTTP_BN, PDCOL_BK, 0, 1, 6));
    return r;
}

// White shuttles a king 46-41-46..., black 5-10-5...; the first record is white's.
void shuttle(TKZPDHistory &h, int moves)
{
    for (int k = 0; k < moves; ++k) {
        // Parity picks the side and each pair of records the direction: k = 0 to 3 gives 46-41,
        // 5-10, 41-46, 10-5, so the placement recurs every four records.
        const bool white = k % 2 == 0, out = (k / 2) % 2 == 0;
        if (white)
            h.mvhis_lst.append(out ? rec(PDSTTP_KG, 46, 41) : rec(PDSTTP_KG, 41, 46));
        else
            h.mvhis_lst.append(out ? rec(PDSTTP_KG, 5, 10) : rec(PDSTTP_KG, 10, 5));
    }
}
} // namespace

TEST(DraughtsHistory, RepetitionRule)
{
    TKZPDHistory h;
    shuttle(h, 7);
    EXPECT_EQ(h.doParse_Rst_E3(), PDRST_NONE); // fewer than 8 records
    h.clear_allcont();
    shuttle(h, 8);
    EXPECT_EQ(h.doParse_Rst_E3(), PDRST_EQ3); // shuttle from the first move: 8th record draws

    TKZPDHistory g;
    g.mvhis_lst.append(rec(PDSTTP_BN, 31, 27));
    for (int k = 0; k < 8; ++k) {
        const bool black = k % 2 == 0, out = (k / 2) % 2 == 0;
        if (black)
            g.mvhis_lst.append(out ? rec(PDSTTP_KG, 5, 10) : rec(PDSTTP_KG, 10, 5));
        else
            g.mvhis_lst.append(out ? rec(PDSTTP_KG, 46, 41) : rec(PDSTTP_KG, 41, 46));
        // At k = 6 there are eight records, but the first is a man move, so only seven belong to
        // the shuttle and a notice results; the ninth record completes the draw.
        if (k == 6) {
            EXPECT_EQ(g.doParse_Rst_E3(), PDRST_NOTE_EQ3);
        }
    }
    EXPECT_EQ(g.doParse_Rst_E3(), PDRST_EQ3);
    EXPECT_EQ(g.doParse_Rst(), PDRST_EQ3);
    // A capture among the last seven records breaks it.
    g.mvhis_lst[g.mvhis_lst.size() - 3].etst_lst.append(TPDStone());
    EXPECT_EQ(g.doParse_Rst_E3(), PDRST_NONE);
}

TEST(DraughtsHistory, EndGameCounts)
{
    struct Case
    {
        int records;
        int32_t sts;
        int32_t first; // state of the first record
        int32_t five, sixteen;
    };
    // Records are single moves, so five moves are 10 records and sixteen are 32. In the 31-record
    // row the first is in the normal state, leaving 30 and only a notice. In the last row the 31
    // five-move records also count towards the sixteen: 1 + 31 = 32, hence both draws.
    const Case cases[] = {
        {8, PDBDSTS_END5, PDBDSTS_END5, PDRST_NOTE_EQ5, PDRST_NONE},
        {9, PDBDSTS_END5, PDBDSTS_END5, PDRST_NOTE_EQ5, PDRST_NONE},
        {10, PDBDSTS_END5, PDBDSTS_END5, PDRST_EQ5, PDRST_NONE},
        {7, PDBDSTS_END5, PDBDSTS_END5, PDRST_NONE, PDRST_NONE},
        {30, PDBDSTS_END16, PDBDSTS_END16, PDRST_NONE, PDRST_NOTE_EQ16},
        {32, PDBDSTS_END16, PDBDSTS_END16, PDRST_NONE, PDRST_EQ16},
        {31, PDBDSTS_END16, PDBDSTS_NORMAL, PDRST_NONE, PDRST_NOTE_EQ16},
        {32, PDBDSTS_END5, PDBDSTS_END16, PDRST_EQ5, PDRST_EQ16},
    };
    for (const Case &c : cases) {
        TKZPDHistory h;
        for (int k = 0; k < c.records; ++k)
            h.mvhis_lst.append(rec(PDSTTP_BN, 31, 27, false, k == 0 ? c.first : c.sts));
        EXPECT_EQ(h.doParse_Rst_SKm_5(), c.five) << c.records;
        EXPECT_EQ(h.doParse_Rst_SKm(), c.sixteen) << c.records;
    }
    // Both draws apply: the five-move draw comes first.
    TKZPDHistory h;
    for (int k = 0; k < 32; ++k)
        h.mvhis_lst.append(rec(PDSTTP_BN, 31, 27, false, PDBDSTS_END5));
    EXPECT_EQ(h.doParse_Rst(), PDRST_EQ5);
}

TEST(DraughtsHistory, TwentyFiveMoveKingRule)
{
    TKZPDHistory h;
    h.mvhis_lst.append(rec(PDSTTP_BN, 31, 27));
    // One man move and 48 king moves make 49 records. The draw needs 50 king moves after the man
    // move, so it comes at record 51.
    for (int k = 0; k < 48; ++k)
        h.mvhis_lst.append(rec(PDSTTP_KG, 46, 41));
    EXPECT_EQ(h.doParse_Rst_E25(), PDRST_NOTE_EQ25);
    EXPECT_EQ(h.doParse_Rst(), PDRST_NOTE_EQ25);
    h.mvhis_lst.append(rec(PDSTTP_KG, 46, 41));
    EXPECT_EQ(h.doParse_Rst_E25(), PDRST_NOTE_EQ25); // the man move is 50 back
    h.mvhis_lst.append(rec(PDSTTP_KG, 46, 41));
    EXPECT_EQ(h.doParse_Rst_E25(), PDRST_EQ25);
    h.mvhis_lst.append(rec(PDSTTP_KG, 46, 41, true));
    EXPECT_EQ(h.doParse_Rst_E25(), PDRST_NONE);
}

TEST(DraughtsHistory, DrawsFollowPlayAndTakeBack)
{
    // Lone white king against black king and man: the five-move count runs on the board.
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:WK50:BK1,6"));
    EXPECT_EQ(b.nowboard_sts, PDBDSTS_END5);
    const int32_t path[] = {50, 44, 1, 7, 44, 50, 7, 1};
    // The cycle 50-44, 1-7, 44-50, 7-1 makes ten plies meet both the repetition and the five-move
    // rule; the combined result reports repetition first.
    for (int k = 0; k < 10; ++k) {
        const int i = (k % 4) * 2;
        ASSERT_EQ(b.doMvStn_Dt(sq(path[i]), sq(path[i + 1]), true), PDMV_MOVE) << k;
    }
    EXPECT_EQ(b.play_history.doParse_Rst(), PDRST_EQ3);
    EXPECT_EQ(b.play_history.doParse_Rst_SKm_5(), PDRST_EQ5);
    // Eight records remain, the last being k = 7, the move 7-1.
    takeBack(b);
    takeBack(b);
    EXPECT_EQ(b.play_history.doParse_Rst_SKm_5(), PDRST_NOTE_EQ5);
    auto last = b.play_history.crt_LstMvQPPdnDsc();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->pdn_dsc_all, QStringLiteral("7-1"));
    b.clear_Board();
    EXPECT_FALSE(b.play_history.crt_LstMvQPPdnDsc());
}

TEST(DraughtsHistory, ResultTexts)
{
    // The expected texts hold dictionary keys in angle brackets, so the test pins which keys are
    // used and how they are joined, not any translation.
    FakeLangDic dic;
    EXPECT_EQ(TKZPDHistory::get_BdRstText(PDRST_WTNOROD), QStringLiteral("<CGR_PD_WTNOROD>"));
    EXPECT_EQ(TKZPDHistory::get_BdRstText(PDRST_EQ16), QStringLiteral("【 <VRGM_RESTSTDOFF> 】( <CGR_PD_EQ16> )"));
    EXPECT_EQ(TKZPDHistory::get_BdRstText(PDRST_NOTE_EQ25), QStringLiteral("<CGR_NOTE_E>( <CGR_PD_EQ25> )"));
    EXPECT_EQ(TKZPDHistory::get_BdRstText(PDRST_NONE), QString());
    TKZPDGmRuleIf r;
    r.game_type = 10;
    EXPECT_EQ(r.get_GmTpShowStr(), QStringLiteral("<GAME_TPQXCNT>"));
}

TEST(DraughtsHistory, GameRuleRecord)
{
    TKZQXNGmConsule c;
    c.tm_all = 600;
    c.tm_step = 5;
    c.gmtype = 1;
    c.stone_col = 1;
    c.reg_count = 2;
    TKZPDGmRuleIf mine(&c), theirs;
    // Passing true gives the copy the opposite colour, 1 becoming 2, while an unassigned 0 stays
    // 0.
    theirs.set_Rule(&mine, true);
    EXPECT_EQ(theirs.stone_col, 2);
    EXPECT_EQ(theirs.time_base, 600);
    mine.stone_col = 0;
    theirs.set_Rule(&mine, true);
    EXPECT_EQ(theirs.stone_col, 0);
    theirs.stone_col = 7;
    theirs.doRevert_Color();
    EXPECT_EQ(theirs.stone_col, 0);
    const auto net = mine.get_ConstNetObj();
    EXPECT_EQ(net->tm_step, 5);
    EXPECT_EQ(net->reg_count, 2);
    EXPECT_TRUE(net->is_sysjudge);
    mine.ini_NGmInfo(2);
    EXPECT_EQ(mine.time_base, 900);
    EXPECT_EQ(mine.time_adsec, 3);
    TKZPDGmRuleIf::set_Default_GMRule(&mine);
    EXPECT_EQ(mine.game_type, 10);
}
