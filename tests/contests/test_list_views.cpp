/*
 * Checks the rules in TKZQXCntLstVwRules that decide what the game list and the club contest list
 * show: columns, cell texts and icons, colours, row order and column widths. The rules are static
 * and take plain records or numbers, so no list widget is needed. Column numbers link the methods,
 * since cells and styles use the positions given by the column definitions; moving a column means
 * changing all of them together.
 */
#include "CKZQXCntLstVwRules.h"
#include "CKZQXContestOBJ.h"
#include "CKZQXGameInfo.h"
#include "ContestFakes.h"

#include <gtest/gtest.h>

namespace {

TEST(ListViews, GameListColumnsRowAndColours)
{
    CntEnv env;
    const auto cols = TKZQXCntLstVwRules::get_GmLstColumns();
    // Stops here on a wrong count, because the indexed reads below would otherwise run past the
    // end.
    ASSERT_EQ(cols.size(), 12);
    EXPECT_EQ(cols[11].caption, "    " + k("QXCNT_LVCLM_CTIFN"));
    EXPECT_EQ(cols[6].width, 75);

    TKZQXGameInfo g;
    // No such contest exists, so the last cell has to match the fallback text of get_GmCntInfo.
    g.qxgm_cntseqid = "nothing";
    g.set_gmSeqId("3~x~1~5~7~0501~z~2~5");
    g.qxgm_rmid = 42;
    g.qxgm_fstusnick = "ann";
    g.qxgm_fstusgroup = 500;
    g.qxgm_sctusnick = "bob";
    g.qxgm_sctusctry = 156;
    g.qxgm_status = QXGMST_PLAY;
    const auto cells = TKZQXCntLstVwRules::get_GmRowCells(&g);
    ASSERT_EQ(cells.size(), 12);
    EXPECT_EQ(cells[1].text, "42");
    EXPECT_EQ(cells[2].imgidx, get_ChessTypeImgIdx(CHSTP_CCHS));
    EXPECT_EQ(cells[3].text, k("QXCNT_TPPSSCR"));
    // Group 500 gives the first player the fixed icon 77, while the second player, without a
    // group, gets the country number 156.
    EXPECT_EQ(cells[6].imgidx, 77);
    EXPECT_EQ(cells[8].imgidx, 156);
    EXPECT_EQ(cells[7].text, get_ScrLevCaption(0, CHSTP_CCHS));
    EXPECT_EQ(cells[10].text, k("ROOM_GMPLAY"));
    EXPECT_EQ(cells[11].text, g.get_GmCntInfo());
    EXPECT_TRUE(TKZQXCntLstVwRules::get_GmRowCells(nullptr).isEmpty());

    EXPECT_EQ(TKZQXCntLstVwRules::get_GmCellStyle(&g, 3).font, kzBgr(0x000080));
    EXPECT_EQ(TKZQXCntLstVwRules::get_GmCellStyle(&g, 4).font, kzBgr(0x484B0A));
    EXPECT_EQ(TKZQXCntLstVwRules::get_GmCellStyle(&g, 10).font, kzBgr(0x0000FF));
    // A column without a rule of its own keeps the default colour, and so does a null record.
    EXPECT_EQ(TKZQXCntLstVwRules::get_GmCellStyle(&g, 6).font, CLR_DEFAULT);
    EXPECT_EQ(TKZQXCntLstVwRules::get_GmCellStyle(nullptr, 3).font, CLR_DEFAULT);
}

TEST(ListViews, ClubContestRowsStylesAndOrder)
{
    CntEnv env;
    ASSERT_EQ(TKZQXCntLstVwRules::get_CsmLstColumns().size(), 8);
    TKZQXContestInfo other(QStringLiteral("2~x~0~91~u9~d~t"));
    other.qxcnt_name = "Open";
    other.qxcnt_usercount = 12;
    other.qxcnt_allinfo = "about";
    other.qxcnt_nowstage = 1;
    const auto cells = TKZQXCntLstVwRules::get_CsmRowCells(&other);
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells[2].text, k("QXCSMCT_TP_PSITRDT_N2"));
    EXPECT_EQ(cells[4].text, "12");
    EXPECT_EQ(cells[6].text, k("QXCNT_JSSTAGE_1_NM"));
    EXPECT_EQ(TKZQXCntLstVwRules::get_CsmRowTip(&other), "about");

    TKZQXContestInfo own(QStringLiteral("2~x~0~91~u1~d~t"));
    own.qxcnt_nowstage = 2;
    own.qxcnt_Isactive = own.qxcnt_stg_Isactive = true;
    // A negative result puts the first argument higher. The user's own contest comes before
    // another's even though its stage, 2, is later than stage 1; calling it the other way round
    // must flip the sign.
    EXPECT_LT(TKZQXCntLstVwRules::cmp_CsmRows(&own, &other), 0);
    EXPECT_GT(TKZQXCntLstVwRules::cmp_CsmRows(&other, &own), 0);
    TKZQXContestInfo stage2(QStringLiteral("2~x~0~91~u8~d~t")), stage3(QStringLiteral("2~x~0~91~u7~d~t"));
    stage2.qxcnt_nowstage = 2;
    stage3.qxcnt_nowstage = 3;
    // Between two contests of other users, the lower stage comes first.
    EXPECT_LT(TKZQXCntLstVwRules::cmp_CsmRows(&stage2, &stage3), 0);
    TKZQXContestInfo pinned(QStringLiteral("2~x~0~91~u6~d~t"));
    // Level -1 pins a contest to the top, ahead of the user's own and in spite of stage 99.
    pinned.qxcnt_tplevel = -1;
    pinned.qxcnt_nowstage = 99;
    EXPECT_LT(TKZQXCntLstVwRules::cmp_CsmRows(&pinned, &own), 0);
    EXPECT_EQ(TKZQXCntLstVwRules::cmp_CsmRows(nullptr, &own), 0);

    // The pinned style applies across columns and wins over the grey that stage 99 gives an
    // ordinary contest below.
    for (int col : {0, 3, 6}) {
        const auto s = TKZQXCntLstVwRules::get_CsmCellStyle(&pinned, col);
        EXPECT_EQ(s.font, kzRgb(0x800000)) << col;
        EXPECT_TRUE(s.bold) << col;
    }
    stage3.qxcnt_nowstage = 99;
    EXPECT_EQ(TKZQXCntLstVwRules::get_CsmCellStyle(&stage3, 2).font, kzRgb(0x808080));
    const auto ownName = TKZQXCntLstVwRules::get_CsmCellStyle(&own, 3);
    EXPECT_EQ(ownName.font, kzRgb(0xFF0000));
    EXPECT_TRUE(ownName.bold);
    EXPECT_EQ(TKZQXCntLstVwRules::get_CsmCellStyle(&own, 6).font, kzBgr(0x0000FF));
    EXPECT_EQ(TKZQXCntLstVwRules::get_CsmCellStyle(&other, 2).font, kzBgr(0x960DAE));
    EXPECT_EQ(TKZQXCntLstVwRules::get_CsmCellStyle(&other, 3).font, CLR_DEFAULT);
}

TEST(ListViews, ClubContestColumnWidthsFollowTheView)
{
    struct Case
    {
        bool wide;
        // w is the view width, w5 and w7 are the current widths of columns 5 and 7, and the n
        // fields are the expected new ones, with -1 for a column that is left as it is.
        int32_t w, w5, w7, n5, n6, n7;
    };
    // At width 1000 the first row gives 280 and 334, together 614. In the fifth row column 5 keeps
    // its 300 and column 7 gets 314, and in the seventh column 7 keeps 360 and column 5 gets 254:
    // again 614. The sixth row changes neither.
    const Case cases[] = {
        {true, 1000, 100, 200, 280, 96, 334}, {true, 900, 280, 334, 190, 96, 330}, {false, 600, 90, 40, 180, -1, 74},
        {true, 1000, 100, 100, 280, 96, 334}, {true, 1000, 300, 200, -1, 96, 314}, {true, 1000, 100, 600, -1, 96, -1},
        {true, 1000, 200, 360, 254, 96, -1},  {false, 450, 10, 10, 90, -1, 40},
    };
    for (const Case &c : cases) {
        // Starting from 0 shows that -1 is really written by the call.
        int32_t n5 = 0, n6 = 0, n7 = 0;
        TKZQXCntLstVwRules::get_CsmColWidths(c.wide, c.w, c.w5, c.w7, n5, n6, n7);
        EXPECT_EQ(n5, c.n5) << c.w << "/" << c.w5 << "/" << c.w7;
        EXPECT_EQ(n6, c.n6) << c.w;
        EXPECT_EQ(n7, c.n7) << c.w << "/" << c.w5 << "/" << c.w7;
    }
    // The wide rule includes 900 itself.
    EXPECT_TRUE(TKZQXCntLstVwRules::is_WideRule(900));
    EXPECT_FALSE(TKZQXCntLstVwRules::is_WideRule(899));
}
} // namespace
