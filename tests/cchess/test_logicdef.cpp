// Records, flips and rule texts of the definitions unit; the history and game-rule records.
#include "FakeLangDic.h"
#include "CCTestUtil.h"
#include "CKZCCLogicDef.h"
#include "CKZCChsGameRuleInfo.h"

#include <gtest/gtest.h>

using namespace cctest;

TEST(CCLogicDef, FlipMapsBothWaysAndKeepsNoPointOffTheBoard)
{
    struct Case
    {
        QPoint in, out;
    };
    // A point (x, y) on the board maps to (8 - x, 9 - y), so (2, 3) gives (6, 6).
    const Case cases[] = {
        {{0, 0}, {8, 9}},
        {{4, 9}, {4, 0}},
        {{8, 9}, {0, 0}},
        {{2, 3}, {6, 6}},
        // Off the board stays "no point" rather than turning into the corner (0, 0).
        {{-1, -1}, {-1, -1}},
        {{9, 0}, {-1, -1}},
        {{0, 10}, {-1, -1}},
        {{-1, 5}, {-1, -1}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(trs_PosToRevPos(c.in), c.out) << c.in.x() << "," << c.in.y();
        EXPECT_EQ(trs_XYToRevPos(c.in.x(), c.in.y()), c.out);
        // Starting from 99, which no case expects, shows that both outputs are written even for a
        // point off the board.
        int32_t rx = 99, ry = 99;
        trs_PosToRevCod(c.in, rx, ry);
        EXPECT_EQ(QPoint(rx, ry), c.out);
        // Flipping twice returns the start only for points on the board; (9, 0) would come back as
        // (-1, -1).
        if (kzcc_OnBoard(c.in)) {
            EXPECT_EQ(trs_PosToRevPos(trs_PosToRevPos(c.in)), c.in);
        }
    }
}

TEST(CCLogicDef, PointCaptionsAndIdRange)
{
    // The letter counts columns from A at x = 0 and the number is 10 - y, so (8, 5) reads I5 and
    // the top row reads 10.
    EXPECT_EQ(get_PosShowStr(QPoint(0, 0)), "A10");
    EXPECT_EQ(get_PosShowStr(QPoint(4, 9)), "E1");
    EXPECT_EQ(get_PosShowStr(QPoint(8, 5)), "I5");
    EXPECT_TRUE(get_PosShowStr(QPoint(9, 5)).isEmpty());
    EXPECT_FALSE(is_ValidStoneId(100));
    EXPECT_TRUE(is_ValidStoneId(101));
    EXPECT_TRUE(is_ValidStoneId(216));
    EXPECT_FALSE(is_ValidStoneId(217));
    EXPECT_FALSE(is_ValidStoneId(0));
}

TEST(CCLogicDef, StoneRecord)
{
    CSCCStone st;
    EXPECT_EQ(st.c_pos, QPoint(-1, -1));
    EXPECT_FALSE(st.is_RealStone());
    EXPECT_FALSE(CSCCStone(KZCC_ST_BING, KZCC_COL_RED, 0).is_RealStone()); // no id
    const CSCCStone src(KZCC_ST_MA, KZCC_COL_BLACK, 206, QPoint(7, 0));
    EXPECT_TRUE(src.is_RealStone());
    CSCCStone cp(&src);
    EXPECT_EQ(cp.c_id, 206);
    EXPECT_EQ(cp.c_pos, QPoint(7, 0));
    EXPECT_EQ(CSCCStone(nullptr).c_type, 0);
    // Clears type, colour and id but leaves the position, so callers that need an empty point must
    // reset c_pos themselves.
    cp.ini_StData();
    EXPECT_EQ(cp.c_type, 0);
    EXPECT_EQ(cp.c_col, 0);
    EXPECT_EQ(cp.c_id, 0);
    EXPECT_EQ(cp.c_pos, QPoint(7, 0));
    cp.set_StData(nullptr);
    EXPECT_EQ(cp.c_pos, QPoint(7, 0));
}

TEST(CCLogicDef, MoveRecordCopiesWithAndWithoutRuleTexts)
{
    CSCCMovPs src(QPoint(1, 2), QPoint(3, 4));
    src.is_chk = true;
    src.eat_st = 210;
    src.atk_st = {201, 205};
    src.stp_note = "note";
    src.mv_rule_pmt = "pmt";
    src.mv_rule_rst = "rst";
    src.mv_rule_sysjdg = 2000;

    const CSCCMovPs full(&src);
    EXPECT_EQ(full.atk_st, src.atk_st);
    EXPECT_EQ(full.mv_rule_rst, "rst");
    EXPECT_EQ(full.mv_rule_sysjdg, 2000);
    EXPECT_EQ(CSCCMovPs(nullptr).src_pos, QPoint(-1, -1));

    CSCCMovPs dst;
    // Values set beforehand tell the fields that set_MvData overwrites from those it leaves: the
    // chased ids are replaced, not appended to, so 999 must go, while "own" must survive.
    dst.mv_rule_pmt = "own";
    dst.atk_st = {999};
    dst.set_MvData(&src);
    EXPECT_EQ(dst.src_pos, QPoint(1, 2));
    EXPECT_EQ(dst.dst_pos, QPoint(3, 4));
    EXPECT_TRUE(dst.is_chk);
    EXPECT_EQ(dst.eat_st, 210);
    EXPECT_EQ(dst.stp_note, "note");
    EXPECT_EQ(dst.atk_st, src.atk_st);
    EXPECT_EQ(dst.mv_rule_pmt, "own"); // rule texts and code are not copied
    EXPECT_EQ(dst.mv_rule_sysjdg, 0);

    // Null empties only the chased ids.
    dst.set_MvData(nullptr);
    EXPECT_TRUE(dst.atk_st.isEmpty());
    EXPECT_EQ(dst.src_pos, QPoint(1, 2));
    EXPECT_TRUE(dst.is_chk);
    EXPECT_EQ(dst.stp_note, "note");

    const QList<int32_t> ids{202};
    dst.set_AttkStIds(nullptr);
    EXPECT_TRUE(dst.atk_st.isEmpty());
    dst.set_AttkStIds(&ids);
    EXPECT_EQ(dst.atk_st, ids);
}

TEST(CCLogicDef, RuleResultAndPromptTexts)
{
    FakeLangDic d;
    // The dictionary is not passed to the calls below, yet its text turns up in the result for
    // 1001, so it must stay alive through the loop. A key without a text comes back in angle
    // brackets.
    d.texts["CGR_ALRD_E"] = "no capture in %1% moves, %2% stays";
    struct Case
    {
        int32_t code;
        const char *rst;
    };
    // Codes 1000 to 1004 and 2000 to 2002 have a text, and the other values tried here give an
    // empty one. For 1001 the %1% becomes 30 while %2% is left as it stands.
    const Case cases[] = {
        {1000, "<CGR_DPLP_E>"},
        {1001, "no capture in 30 moves, %2% stays"},
        {1002, "<CGR_DPGT_E>"},
        {1003, "<CGR_DPLP_E>"},
        {1004, "<CGR_DPAK_E>"},
        {2000, "<CGR_LPGT_F>"},
        {2001, "<CGR_LHGT_F>"},
        {2002, "<CGR_LAST_F>"},
        {0, ""},
        {999, ""},
        {1500, ""},
        {-5, ""},
        {3000, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(get_MvRuleRstString(c.code), QString::fromUtf8(c.rst)) << c.code;
        const QString pmt = get_MvRulePmtString(c.code);
        // No result text means no prompt at all, rather than a heading with nothing in its
        // brackets.
        if (QByteArray(c.rst).isEmpty()) {
            EXPECT_TRUE(pmt.isEmpty()) << c.code;
            continue;
        }
        // Codes from 2000 up take the F heading and lower ones the E heading, so 2001 gives
        // "<CGR_NOTE_F> ( <CGR_NOTE_CAP> : <CGR_LHGT_F> )".
        const QString head = c.code >= 2000 ? "<CGR_NOTE_F>" : "<CGR_NOTE_E>";
        EXPECT_EQ(pmt, head + " ( <CGR_NOTE_CAP> : " + QString::fromUtf8(c.rst) + " )") << c.code;
    }
}

TEST(CCHistoryAndRules, ClearAndRuleRecord)
{
    TKZCCHistory h;
    h.clear_allcont();
    h.stone_movs.append(CSCCMovPs(QPoint(0, 0), QPoint(0, 1)));
    h.dead_rec.append(CSCCStone());
    h.clear_allcont();
    EXPECT_TRUE(h.stone_movs.isEmpty());
    EXPECT_TRUE(h.dead_rec.isEmpty());

    TKZCChsGameRuleInfo r;
    EXPECT_EQ(r.time_base + r.time_step + r.time_sec + r.stone_col + r.game_type + r.regt_count, 0);
    r.time_base = 600;
    r.time_step = 30;
    r.time_sec = 60;
    r.stone_col = 2;
    r.game_type = 3;
    r.regt_count = 5;
    // Sets the game type to 10 and the count to 0 but keeps the times and the colour given above.
    // The null call after it must change nothing.
    TKZCChsGameRuleInfo::set_Default_GMRule(&r);
    TKZCChsGameRuleInfo::set_Default_GMRule(nullptr);
    EXPECT_EQ(r.game_type, 10);
    EXPECT_EQ(r.regt_count, 0);
    EXPECT_EQ(r.time_base, 600);
    EXPECT_EQ(r.stone_col, 2);

    TKZCChsGameRuleInfo c;
    c.set_Rule(&r);
    EXPECT_EQ(c.time_step, 30);
    EXPECT_EQ(c.time_sec, 60);
    // Null must not clear a filled record: the game type still reads 10, the value r had when it
    // was copied.
    c.set_Rule(nullptr);
    EXPECT_EQ(c.game_type, 10);
}
