/*
 * Checks the rules behind the dialogs as plain function calls. The csmmove functions work out
 * where registrants may go and who moves to even out two sides; the csmlmt functions read level
 * limits, collect user names and judge the manager's input; TQXCtRgsAtIfDic turns resource lines
 * into texts and level lists. Many cases sit in small tables whose rows pair the input with the
 * expected result.
 */
#include "../contests/ContestFakes.h"
#include "CCsmSubDlgRules.h"

#include <gtest/gtest.h>

// Moves, limit pickers and the contact dictionary without windows.
namespace test_sub_dlg_rules {

TEST(CsmMoveRules, DestinationChooser)
{
    // The origin team is left out, so positions before it give position + 1 and later ones
    // position + 2: from team 2, position 0 is team 1 and position 1 is team 3.
    EXPECT_EQ(csmmove::dstTeams(2, 3), (QList<int>{1, 3}));
    EXPECT_EQ(csmmove::dstTeam(2, 0), 1);
    EXPECT_EQ(csmmove::dstTeam(2, 1), 3);
    EXPECT_EQ(csmmove::dstTeam(1, 0), 2);
    EXPECT_EQ(csmmove::dstTeam(4, 2), 3);
}

TEST(CsmMoveRules, BalanceTakesTheLast)
{
    // In each row the number of ids is half the difference, rounded down: 7 against 2 moves two, 1
    // against 4 moves one, 5 against 4 none. Without a move, from and to are both 0.
    struct Case
    {
        int a, b;
        bool can;
        int from, to;
        QStringList ids;
    } cases[] = {
        {7, 2, true, 1, 2, {"1-6", "1-5"}},
        {5, 4, false, 0, 0, {}},
        {4, 4, false, 0, 0, {}},
        {1, 4, true, 2, 1, {"2-3"}},
    };
    for (const Case &c : cases) {
        QStringList s1, s2;
        for (int i = 0; i < c.a; ++i)
            s1 << QStringLiteral("1-%1").arg(i);
        for (int i = 0; i < c.b; ++i)
            s2 << QStringLiteral("2-%1").arg(i);
        EXPECT_EQ(csmmove::canBalance(c.a, c.b), c.can);
        const csmmove::Balance r = csmmove::balance(s1, s2);
        EXPECT_EQ(r.from, c.from);
        EXPECT_EQ(r.to, c.to);
        EXPECT_EQ(r.ids, c.ids) << c.a << "/" << c.b;
    }
}

TEST(CsmLmtRules, LevelsUsersAndEditor)
{
    CntEnv env;
    struct Lv
    {
        QStringList dsc;
        int mn, mx;
    } lvs[] = {{{"3", "9"}, 2, 8}, {{}, 0, 13}, {{"x", "99"}, 0, 13}, {{"5"}, 4, 13}};
    // A missing or unusable level falls back to the end of its range, 0 or 13, so a lone "5" gives
    // 4 to 13. Starting from -1 shows that both positions get written.
    for (const Lv &l : lvs) {
        TKZQXCsmCntRgsRstnInfo r;
        r.csmctrgs_mark = 1;
        r.csmctrgs_dsc = l.dsc;
        int mn = -1, mx = -1;
        csmlmt::levelPositions(r, mn, mx);
        EXPECT_EQ(mn, l.mn);
        EXPECT_EQ(mx, l.mx);
    }
    EXPECT_FALSE(csmlmt::levelRangeOk(8, 2));

    QStringList nicks;
    QString note;
    EXPECT_TRUE(csmlmt::addNick(nicks, "  Bob ", note));
    EXPECT_FALSE(csmlmt::addNick(nicks, "Bob", note));
    EXPECT_EQ(note, "<QXCSMCT_RLM_USIPDUB>");
    EXPECT_TRUE(csmlmt::addNick(nicks, "bob", note)); // letter case makes another user
    EXPECT_FALSE(csmlmt::addNick(nicks, "   ", note));
    EXPECT_EQ(note, "<QXCSMCT_RLM_USIPEMP>");
    EXPECT_EQ(nicks, (QStringList{"Bob", "bob"}));
    EXPECT_EQ(csmlmt::uniqueNicks({"a", "b", "a"}), (QStringList{"a", "b"}));

    auto names = [](int32_t id) { return id == 7 || id == 8 ? QStringLiteral("club%1").arg(id) : QString(); };
    int32_t g1 = 0, g2 = 0;
    QString found[2], err;
    EXPECT_FALSE(csmlmt::gpidOk("x", "8", names, g1, g2, found, err));
    // Club 9 is unknown, but the name found for the first club is still handed back.
    EXPECT_FALSE(csmlmt::gpidOk("7", "9", names, g1, g2, found, err));
    EXPECT_EQ(found[0], "club7");
    EXPECT_TRUE(csmlmt::gpidOk(" 7 ", "8", names, g1, g2, found, err));
    EXPECT_TRUE(err.isEmpty());

    // Equal clubs are refused when vdst is 1 or upd is set, but pass with vdst 0 and no upd. An
    // accepted change yields vdst as the mark, or 1 with upd. Swapping 7 and 8 counts as a change.
    struct Ed
    {
        int vdst, o1, o2, g1, g2;
        bool upd;
        const char *key;
        int mark;
    } eds[] = {
        {0, 7, 8, 7, 8, false, "MSG_OP_EQNOCHG", -9},
        {1, 7, 8, 7, 7, false, "QXCSMCT_MNG_VDGPEQ", -9},
        {0, 7, 8, 7, 7, true, "QXCSMCT_MNG_VDGPEQ", -9},
        {0, 7, 8, 7, 7, false, "", 0},
        {0, -1, -1, 7, 8, true, "", 1},
        {2, 7, 8, 8, 7, false, "", 2},
    };
    for (const Ed &e : eds) {
        // Reset for each row, so a refusal can be seen to leave the mark untouched.
        int32_t mark = -9;
        EXPECT_EQ(csmlmt::mngDecide(e.vdst, e.o1, e.o2, e.g1, e.g2, e.upd, mark), e.key);
        EXPECT_EQ(mark, e.mark);
    }
}

TEST(CsmContactDic, ResourceLines)
{
    // Only the first equals sign splits a line. The absent second entry keeps an empty place so
    // that 3d stays third, a count that is no number gives an empty list, and a huge one is cut to
    // kMaxEntries.
    const TQXCtRgsAtIfDic d =
        TQXCtRgsAtIfDic::fromLines({"CTRGAT_NOTE=note=with=eq", "CTRGAT_NAME=Name", "CTS_GO_COUNT=3", "CTS_GO_1=1d",
                                    "CTS_GO_3=3d", "CTS_CC_COUNT=x", "CTS_IC_COUNT=99999999", "garbage", "=x"});
    EXPECT_EQ(d.CTRGAT_NOTE, "note=with=eq");
    EXPECT_EQ(d.CTRGAT_PHONE, "");
    EXPECT_EQ(d.levels[0], (QStringList{"1d", "", "3d"}));
    EXPECT_TRUE(d.levels[1].isEmpty());
    EXPECT_EQ(d.levels[2].size(), TQXCtRgsAtIfDic::kMaxEntries);
    EXPECT_EQ(d.levelList(5), nullptr);
}

} // namespace test_sub_dlg_rules
