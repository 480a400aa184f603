#include "CCaseName.h"
#include "GoBoardRig.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroContext.h"
#include "CTenroShowLayerCtrl.h"

#include <gtest/gtest.h>

namespace {
struct LayoutCase
{
    int w, h, road;
    bool small;
    int margin, cell, width, left, top;
};

class GoPainterLayout : public ::testing::TestWithParam<LayoutCase>
{ };

TEST_P(GoPainterLayout, FitsTheBoardToItsParent)
{
    const LayoutCase c = GetParam();
    TGoBoardRig rig(c.w, c.h);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), c.road, c.small);
    EXPECT_EQ(show.BOARD_PRESIZE, c.margin);
    EXPECT_EQ(show.get_CellSize(), c.cell);
    for (QWidget *l : {(QWidget *)show.ctl_stones, (QWidget *)show.ctl_marks, (QWidget *)show.ctl_rctmarks,
                       (QWidget *)show.ctl_codlayer})
        EXPECT_EQ(l->geometry(), QRect(c.left, c.top, c.width, c.width));
    EXPECT_EQ(show.img_bgbmp.size(), QSize(c.width, c.width));
    EXPECT_EQ(show.ctl_marks->img.size(), QSize(c.width, c.width));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoPainterLayout,
    ::testing::Values(LayoutCase{400, 300, 19, false, 6, 15, 297, 42, 1}, // side min(297, 380)
                      LayoutCase{300, 400, 19, false, 6, 14, 278, 1, 61}, // width-bound: 280 free
                      LayoutCase{400, 300, 19, true, 3, 15, 291, 54, 4},  // small: min(W, H), margin 3
                      LayoutCase{400, 300, 9, false, 6, 31, 291, 45, 4},
                      LayoutCase{20, 20, 19, false, 6, 0, 12, -5, 4},      // too small: no cells, no crash
                      LayoutCase{400, 300, 0, false, 6, 0, 12, 184, 144}), // no lines from a bad size
    [](const auto &info) {
        const LayoutCase &c = info.param;
        return tenro_CaseName("W" + std::to_string(c.w) + "_H" + std::to_string(c.h) + "_Road" + std::to_string(c.road)
                              + (c.small ? "_Small" : ""));
    });

TEST(GoPainter, CoordinateMarginTogglesBackToTheSameLayout)
{
    TGoBoardRig rig(400, 300);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
    const QRect before = show.ctl_stones->geometry();
    show.todraw_boardcod();
    EXPECT_TRUE(show.is_drawcod());
    EXPECT_EQ(show.get_CellSize(), 13); // (297 - 48) / 19
    EXPECT_EQ(show.ctl_stones->width(), 13 * 19 + 48);
    // the letters above the board leave dark pixels in the top margin
    int dark = 0;
    for (int x = 24; x < show.ctl_stones->width() - 24; ++x)
        for (int y = 6; y < 20; ++y)
            dark += grey(show.ctl_stones->img.pixel(x, y)) < 100;
    EXPECT_GT(dark, 19 * 3);
    show.todraw_boardcod();
    EXPECT_EQ(show.BOARD_PRESIZE, 6);
    show.todraw_boardcod();
    show.todraw_boardcod();
    EXPECT_EQ(show.BOARD_PRESIZE, 6);
    EXPECT_EQ(show.ctl_stones->geometry(), before);
}

// Grid, border, star points, 3D lines and bevel at sample pixels of a 19-line board (P 6, C 15).
TEST(GoPainter, EmptyBoardPixels)
{
    TGoBoardRig rig(400, 300, 0, 100);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
    const QImage &img = show.ctl_stones->img;
    const int a = 6 + 7, l = a + 15 * 18, mid = a + 15 * 4 + 7; // mid: half-way between two lines
    const QRgb wood = kRigWood.rgb();
    EXPECT_EQ(img.pixel(mid, mid), wood);
    EXPECT_EQ(img.pixel(a + 15 * 5, mid), qRgb(0, 0, 0)); // a line
    EXPECT_EQ(img.pixel(a - 1, mid), qRgb(0, 0, 0));      // border doubled outward
    EXPECT_EQ(img.pixel(l + 1, mid), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(mid, l + 1), qRgb(0, 0, 0));
    const int sx = a + 15 * 3, sy = a + 15 * 9; // star point (3, 9)
    EXPECT_EQ(img.pixel(sx + 2, sy - 1), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(sx - 1, sy + 2), qRgb(0, 0, 0));
    EXPECT_NE(img.pixel(sx + 2, sy - 2), qRgb(0, 0, 0));                 // the outer strokes are 3 wide
    EXPECT_NE(img.pixel(a + 15 * 4 + 2, a + 15 * 9 - 1), qRgb(0, 0, 0)); // no star on line 4
    EXPECT_GT(grey(img.pixel(a + 15 * 5 + 1, mid)), grey(wood));         // 3D: light right of a line
    EXPECT_LT(grey(img.pixel(a + 15 * 5 - 1, mid)), grey(wood));         // dark left of it
    EXPECT_EQ(img.pixel(0, 100), qRgb(185, 185, 185));                   // bevel
    EXPECT_LT(grey(img.pixel(img.width() - 1, 100)), grey(wood));
}

TEST(GoPainter, SmallBoardHasNoShadowNo3DNoBevel)
{
    TGoBoardRig rig(400, 300, 10, 200);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, true);
    const QImage &img = show.ctl_stones->img;
    const int a = 3 + 7, mid = a + 15 * 4 + 7;
    EXPECT_EQ(img.pixel(0, 100), kRigWood.rgb());
    EXPECT_EQ(img.pixel(a + 15 * 5 + 1, mid), kRigWood.rgb());
    show.Draw_Stone(4, 4, STONE_BLACK);
    // where a shadow would fall, right below the stone, the wood is untouched
    const int c = 15, sx = 3 + 4 * c + 10 + int((c - 6) * 0.85);
    EXPECT_EQ(img.pixel(sx, sx), kRigWood.rgb());
}

TEST(GoPainter, TextureUpTo400IsTiledWiderIsStretched)
{
    for (int tw : {400, 401}) {
        TGoBoardRig rig(400, 300);
        QImage tex(tw, 40, QImage::Format_RGB32);
        for (int x = 0; x < tw; ++x)
            for (int y = 0; y < 40; ++y)
                tex.setPixel(x, y, qRgb(x * 255 / (tw - 1), 100, 50));
        rig.res->img_showbg = tex;
        TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
        const int red = qRed(show.ctl_stones->img.pixel(200, 20));
        if (tw == 400) {
            EXPECT_EQ(red, 200 * 255 / 399) << "tiled at natural size";
            // tiled vertically too: row 20 and row 60 match
            EXPECT_EQ(show.ctl_stones->img.pixel(200, 20), show.ctl_stones->img.pixel(200, 60));
        } else {
            EXPECT_GT(red, 160) << "stretched: x 200 of 297 is x 270 of 401";
        }
    }
}

// Big cells (C 41) so that the shadow at offset 10 shows right below the stone.
TEST(GoPainter, StonesShadowsAndErasing)
{
    TGoBoardRig rig(820, 800, 10, 0);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
    const int c = show.get_CellSize();
    ASSERT_EQ(c, 41);
    const QImage &img = show.ctl_stones->img;
    auto centre = [&](int x) { return 6 + x * c + 1 + c / 2; };
    const int shadowAt = 6 + 4 * c + 10 + int((c - 6) * 0.85);
    show.Draw_Stone(4, 4, STONE_BLACK);
    show.Draw_Stone(10, 4, STONE_WHITE);
    EXPECT_LT(grey(img.pixel(centre(4), centre(4))), 30);
    EXPECT_GT(grey(img.pixel(centre(10), centre(4))), 230);
    EXPECT_LT(grey(img.pixel(shadowAt, shadowAt)), grey(kRigWood.rgb()) - 20);
    EXPECT_EQ(show.img_boardbmp.pixel(shadowAt, shadowAt), img.pixel(shadowAt, shadowAt));
    show.Draw_ClearStone(4, 4, true);
    EXPECT_EQ(img.pixel(shadowAt, shadowAt), show.img_bgbmp.pixel(shadowAt, shadowAt));
    EXPECT_EQ(img.pixel(centre(4), centre(4)), show.img_bgbmp.pixel(centre(4), centre(4)));
    EXPECT_GT(grey(img.pixel(centre(10), centre(4))), 230); // the other stone stays

    // the full redraw from a rule board gives the same picture as stone-by-stone drawing
    TTenroBoard board(19);
    QList<QPoint> out;
    board.set_Stone(10, 4, STONE_WHITE, &out);
    show.draw_AllStones(&board, 0);
    EXPECT_GT(grey(img.pixel(centre(10), centre(4))), 230);
    EXPECT_EQ(img.pixel(centre(4), centre(4)), show.img_bgbmp.pixel(centre(4), centre(4)));
}

TEST(GoPainter, MarksNumbersAndLabels)
{
    TGoBoardRig rig(800, 800);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
    const int c = show.get_CellSize(), p = 6;
    const QImage &m = show.ctl_marks->img;
    show.Draw_PloyMark(2, 2, STONE_BLACK);
    show.Draw_PloyMark(3, 2, STONE_WHITE);
    EXPECT_GT(inkOf(m, p, c, 2, 2).red, 50);
    EXPECT_EQ(inkOf(m, p, c, 2, 2).blue, 0);
    EXPECT_GT(inkOf(m, p, c, 3, 2).blue, 50);
    // the triangle lies right of and below the centre only
    EXPECT_EQ(qAlpha(m.pixel(p + 2 * c + c / 2 - 3, p + 2 * c + c / 2 - 3)), 0);

    show.Draw_StoneNum(2, 2, STONE_BLACK, 0, false); // below 1: nothing, the old mark is gone
    EXPECT_EQ(inkOf(m, p, c, 2, 2).any, 0);
    show.Draw_StoneNum(4, 4, STONE_WHITE, 7, true);   // contrast on white: black
    show.Draw_StoneNum(5, 4, STONE_BLACK, 123, true); // contrast on black: white
    show.Draw_StoneNum(6, 4, STONE_BLACK, 45, false); // red
    EXPECT_GT(inkOf(m, p, c, 4, 4).black, 5);
    EXPECT_EQ(inkOf(m, p, c, 4, 4).white, 0);
    EXPECT_GT(inkOf(m, p, c, 5, 4).white, 5);
    EXPECT_GT(inkOf(m, p, c, 6, 4).red, 5);
    show.Draw_AddChrt(7, 7, QLatin1Char('A'));
    show.Draw_AddNum(8, 7, 12);
    EXPECT_GT(inkOf(m, p, c, 7, 7).red, 5);
    EXPECT_GT(inkOf(m, p, c, 8, 7).red, 5);
    show.Draw_ClearMark(7, 7);
    EXPECT_EQ(inkOf(m, p, c, 7, 7).any, 0);
    EXPECT_GT(inkOf(m, p, c, 8, 7).red, 5);

    const QImage &r = show.ctl_rctmarks->img;
    show.Draw_RectMark(1, 1, STONE_BLACK);
    show.Draw_RectMark(2, 1, STONE_WHITE);
    show.Draw_RoundMark(3, 1);
    const int sq = c / 3 + 1, x1 = p + c + c / 3, x2 = p + 2 * c + c / 3;
    EXPECT_EQ(r.pixel(x1 + sq / 2, x1 + sq / 2), qRgb(0, 0, 0));
    EXPECT_EQ(r.pixel(x1, x1), qRgb(160, 160, 160)); // outline corner
    EXPECT_EQ(r.pixel(x1 + sq - 1, x1 + sq - 1), qRgb(160, 160, 160));
    EXPECT_EQ(qAlpha(r.pixel(x1 + sq, x1 + sq)), 0);
    EXPECT_EQ(r.pixel(x2 + sq / 2, x1 + sq / 2), qRgb(255, 255, 255));
    EXPECT_GT(inkOf(r, p, c, 3, 1).orange, 50);
    show.Draw_ClearRectMark(1, 1);
    EXPECT_EQ(inkOf(r, p, c, 1, 1).any, 0);
    // out-of-range cells are ignored
    show.Draw_RectMark(19, 0, STONE_BLACK);
    show.Draw_StoneNum(-1, 3, STONE_BLACK, 5, false);
    show.Draw_Stone(0, 25, STONE_BLACK);
}

TEST(GoPainter, NumberFontSizesFollowTheCell)
{
    TGoBoardRig small(300, 300), big(900, 900);
    TTenroShowLayerCtrl s(&small.parent, small.res.get(), 19, false);
    TTenroShowLayerCtrl b(&big.parent, big.res.get(), 19, false);
    s.set_StoneNumFontSize();
    b.set_StoneNumFontSize();
    for (TTenroShowLayerCtrl *x : {&s, &b}) {
        EXPECT_GE(x->df_numfontsize_three, 4);
        EXPECT_GE(x->df_numfontsize_two, x->df_numfontsize_three);
        EXPECT_EQ(x->df_numfontsize_one, x->df_numfontsize_two);
        EXPECT_GE(x->df_addchrtfontsize, x->df_numfontsize_two);
    }
    EXPECT_GT(b.df_numfontsize_three, s.df_numfontsize_three);
}

TEST(GoPainter, HoverIndicatorBySetting)
{
    TTENROSettingInfoDic set(QStringLiteral("/nonexistent"), false);
    TTENROSettingInfoDic *const old = tenroCtx().SETTING_DIC;
    tenroCtx().SETTING_DIC = &set;
    TGoBoardRig rig(820, 800);
    TTenroShowLayerCtrl show(&rig.parent, rig.res.get(), 19, false);
    const int c = show.get_CellSize(), p = 6;
    ASSERT_EQ(c, 41);
    auto draw = [&](int kind, int x, int y, bool black) {
        set.INFO_SKIN_MOUSEDTIMG = kind;
        QImage img(show.ctl_stones->width(), show.ctl_stones->width(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter painter(&img);
        show.Draw_MousePostion(painter, x, y, black);
        painter.end();
        return img;
    };
    const int cx = p + 3 * c + c / 2;
    EXPECT_EQ(qAlpha(draw(1, 3, 3, true).pixel(cx, cx)), 0);
    EXPECT_EQ(qAlpha(draw(3, -1, 3, true).pixel(cx, cx)), 0);
    const QColor stone = QColor::fromRgba(draw(3, 3, 3, true).pixel(cx, cx));
    EXPECT_NEAR(stone.alpha(), 166, 3); // 0.65 of opaque
    const QImage sq = draw(2, 3, 3, false);
    const int side = 2 * (c / 5) + 1, off = (c - 2 * (c / 5)) / 2; // 41 is no multiple of 5
    EXPECT_NEAR(qAlpha(sq.pixel(p + 3 * c + off, p + 3 * c + off)), 160, 2);
    EXPECT_NEAR(qAlpha(sq.pixel(p + 3 * c + off + side - 1, p + 3 * c + off)), 160, 2);
    EXPECT_EQ(qAlpha(sq.pixel(p + 3 * c + off + side, p + 3 * c + off)), 0);
    EXPECT_EQ(qAlpha(sq.pixel(p + 3 * c + off - 1, p + 3 * c + off)), 0);
    tenroCtx().SETTING_DIC = old;
}
} // namespace
