#include "CTenroVaryListMng.h"

#include <gtest/gtest.h>

TEST(GoVary, VariationsByMoveIndexAndDeepCopies)
{
    TTenroVaryListMng src;
    EXPECT_EQ(src.add_varyobj(nullptr), 0);
    const QList<TTenroStone> stones{TTenroStone(3, 3, STONE_BLACK, 1), TTenroStone(4, 4, STONE_WHITE, 2)};
    const QList<Stone_Mark> marks{Stone_Mark{1, 1, QLatin1Char('A'), 0}};
    EXPECT_EQ(src.add_varyobj(new TTenroVaryObj(12, QStringLiteral("first"), &stones, &marks)), 1);
    EXPECT_EQ(src.add_varyobj(new TTenroVaryObj(12, QStringLiteral("second"), &stones, nullptr)), 1);
    EXPECT_EQ(src.add_varyobj(new TTenroVaryObj(40, QStringLiteral("other"), nullptr, nullptr)), 1);
    const auto *at12 = src.get_varyobj(12);
    ASSERT_NE(at12, nullptr);
    ASSERT_EQ(at12->size(), 2u);
    EXPECT_EQ((*at12)[0]->vary_textinfo, QStringLiteral("first")); // arrival order
    EXPECT_EQ((*at12)[1]->vary_textinfo, QStringLiteral("second"));
    EXPECT_TRUE((*at12)[1]->vary_mklist.isEmpty());
    EXPECT_EQ(src.get_varyobj(13), nullptr);

    TTenroVaryListMng copy;
    copy.add_varyobj(new TTenroVaryObj(1, QStringLiteral("old"), nullptr, nullptr));
    copy.set_List(&src);
    EXPECT_EQ(copy.get_varyobj(1), nullptr);
    ASSERT_NE(copy.get_varyobj(12), nullptr);
    EXPECT_NE((*copy.get_varyobj(12))[0].get(), (*at12)[0].get()); // nothing shared
    EXPECT_EQ((*copy.get_varyobj(12))[0]->vary_stlist, stones);
    EXPECT_EQ((*copy.get_varyobj(12))[0]->vary_mklist, marks);
    src.delete_allvaryobj();
    EXPECT_EQ((*copy.get_varyobj(12))[0]->vary_textinfo, QStringLiteral("first"));

    TTenroVaryListMng empty;
    copy.set_List(&empty);
    EXPECT_EQ(copy.count(), 0);
    copy.set_List(nullptr); // nothing happens

    // a variation reset from its own lists keeps them
    TTenroVaryObj v(5, QStringLiteral("t"), &stones, &marks);
    v.set_VaryObj(6, QStringLiteral("u"), &v.vary_stlist, &v.vary_mklist);
    EXPECT_EQ(v.vary_stlist, stones);
    EXPECT_EQ(v.stone_index, 6);
}

TEST(GoVary, CopyGameInfoKeepsTheRoomsOwnTexts)
{
    TENRO_GAMEINFO src;
    src.bk_id = QStringLiteral("b1");
    src.bk_name = QStringLiteral("Black");
    src.wt_id = QStringLiteral("w1");
    src.gm_name = QStringLiteral("game");
    src.gm_road = 13;
    src.gm_canRegret = true;
    src.gm_otherinfo = QStringLiteral("src other");
    src.gm_result = QStringLiteral("src result");
    TENRO_GAMEINFO dest;
    dest.bk_id = QStringLiteral("keep");
    dest.gm_otherinfo = QStringLiteral("mine");
    dest.gm_result = QStringLiteral("B+R");
    copy_GameInfo(src, dest);
    EXPECT_EQ(dest.bk_id, QStringLiteral("keep"));
    EXPECT_EQ(dest.gm_otherinfo, QStringLiteral("mine"));
    EXPECT_EQ(dest.gm_result, QStringLiteral("B+R"));
    EXPECT_EQ(dest.bk_name, QStringLiteral("Black"));
    EXPECT_EQ(dest.wt_id, QStringLiteral("w1"));
    EXPECT_EQ(dest.gm_road, 13);
    EXPECT_TRUE(dest.gm_canRegret);
}
