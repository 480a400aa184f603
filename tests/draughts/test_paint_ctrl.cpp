#include "CCaseName.h"
#include "PDBoardRig.h"

#include "CWaitUntil.h"

#include <gtest/gtest.h>

namespace {
struct PaintLayoutCase
{
    int w, h;
    bool small;
    int out, unit, pitch, piece, shadow, side, left, top;
};

class PDPaintLayout : public ::testing::TestWithParam<PaintLayoutCase>
{ };

TEST_P(PDPaintLayout, FitsTheBoardToItsPanel)
{
    const PaintLayoutCase c = GetParam();
    TPDBoardRig rig(c.w, c.h);
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), c.small);
    EXPECT_EQ(pc.BOARD_PREOUTSIZE, c.out);
    EXPECT_EQ(pc.ST_UnitSz, c.unit);
    EXPECT_EQ(pc.PSTImg_Pitch, c.pitch);
    EXPECT_EQ(pc.PSTImg_UnitSz, c.piece);
    EXPECT_EQ(pc.PSTImg_ShdSz, c.shadow);
    const QRect g(c.left, c.top, c.side, c.side);
    for (QWidget *l : {(QWidget *)pc.ctl_board, (QWidget *)pc.ctl_stlayer, (QWidget *)pc.ctl_stmvlayer,
                       (QWidget *)pc.ctl_chmks, (QWidget *)pc.ctl_bdcod, (QWidget *)pc.ctl_msdrt})
        EXPECT_EQ(l->geometry(), g);
    EXPECT_EQ(pc.img_bgbmp.size(), QSize(c.side, c.side));
    EXPECT_EQ(pc.ctl_stMoveImg->size(), QSize(std::max(c.unit, 1), std::max(c.unit, 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PDPaintLayout,
    ::testing::Values(PaintLayoutCase{500, 500, false, 24, 44, 4, 36, 30, 488, 6, 6},
                      PaintLayoutCase{500, 500, true, 3, 48, 1, 46, 40, 486, 7, 7},
                      PaintLayoutCase{600, 400, false, 24, 34, 4, 26, 20, 388, 106, 6}, // height-bound
                      PaintLayoutCase{400, 600, false, 24, 35, 4, 27, 21, 398, 1, 101}, // width-bound
                      PaintLayoutCase{30, 30, false, 24, 0, 4, 0, 0, 48, -9, -9}),      // no squares, no crash
    [](const auto &info) {
        const PaintLayoutCase &c = info.param;
        return tenro_CaseName("W" + std::to_string(c.w) + "_H" + std::to_string(c.h) + (c.small ? "_Small" : ""));
    });

// Squares, frame and raised edge of the empty board at sample pixels (U 44, OUT 24).
TEST(PDPaint, EmptyBoardPixels)
{
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    const QImage img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCentre(pc, img, {0, 0}), kPdLight, 0));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, {1, 0}), kPdDark, 0));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, {9, 9}), kPdLight, 0));
    EXPECT_TRUE(pdNear(img.pixel(12, 200), kPdBg, 0)); // border shows the background
    // the frame: half-transparent gold over the background, one and two pixels off the squares
    for (int x : {23, 22}) {
        const QRgb f = img.pixel(x, 200);
        EXPECT_GT(qRed(f), kPdBg.red() + 40) << x;
        EXPECT_LT(qRed(f), 214) << x;
    }
    EXPECT_EQ(img.pixel(0, 200), qRgb(185, 185, 185)); // raised edge: grey top-left line
    EXPECT_LT(qRed(img.pixel(487, 200)), kPdBg.red()); // dark lines on the right
    EXPECT_GT(qRed(img.pixel(1, 200)), kPdBg.red());   // light lines on the left

    TPDBoardRig rs;
    TKZPDPaintCtrl small(&rs.parent, rs.res.get(), true);
    const QImage si = small.get_ComposedImage();
    EXPECT_TRUE(pdNear(si.pixel(0, 200), kPdBg, 0)) << "no raised edge on a small board";
}

TEST(PDPaint, PiecesKingsAndTheFlippedView)
{
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:W31,K45:B1,K20"));
    pc.to_RepaintAll(&b);
    QImage img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(31)), kPdWM));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(45)), kPdWK));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(1)), kPdBM));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(20)), kPdBK));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(31)), kPdDark)) << "the piece stays inside its inset";
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(2)), kPdDark));
    EXPECT_EQ(pc.get_CellRect(sq(1)), QRect(24 + 44, 24, 44, 44));

    // black at the bottom: square 1 is seen in the bottom-right area, at the cell of (8, 9)
    pc.set_IsWTDown(false);
    pc.to_RepaintAll(&b);
    img = pc.get_ComposedImage();
    EXPECT_EQ(pc.get_CellRect(sq(1)), QRect(24 + 8 * 44, 24 + 9 * 44, 44, 44));
    EXPECT_TRUE(pdNear(img.pixel(24 + 8 * 44 + 22, 24 + 9 * 44 + 22), kPdBM));
    EXPECT_TRUE(pdNear(img.pixel(24 + 44 + 22, 24 + 22), kPdDark));
}

TEST(PDPaint, ShadowFollowsTheSetting)
{
    for (int shadow : {0, 2}) {
        TPDBoardRig rig;
        rig.set.INFO_PD_SHADOW = shadow;
        TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
        EXPECT_EQ(pc.PSTImg_ShdMvz, shadow + 4 + 5);
        EXPECT_EQ(pc.PSTImg_ShdAlpG, (9 + 5 - shadow) * 9 - 16);
        TKZPDBoard b;
        setupFen(b, QStringLiteral("W:W31:B1"));
        pc.to_RepaintAll(&b);
        const QRect c = pc.get_CellRect(sq(31));
        // right-below the disc, inside the shadow ellipse (offset 11, size 30)
        const QRgb px = pc.get_ComposedImage().pixel(c.x() + 36, c.y() + 36);
        if (shadow == 0)
            EXPECT_TRUE(pdNear(px, kPdDark, 0));
        else
            EXPECT_LT(qGreen(px), kPdDark.green() - 30);
    }
}

TEST(PDPaint, SelectionDestinationsAndLastMoveMarks)
{
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    TKZPDBoard b;
    b.ini_StoneToBoard();
    pc.to_RepaintAll(&b);
    pc.Draw_SelStnMvPos(b.stone_At(sq(32)), QList<QPoint>{sq(27), sq(28)});
    QImage img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(32)), kPdSel, 0));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(32)), kPdWM)) << "the piece over its tile";
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(27)), kPdCmv, 0));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(28)), kPdCmv, 0));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(33)), kPdDark, 0));

    // the movable pieces of a list; an empty destination list clears the layer
    pc.Draw_SelStnMvPos(QList<TPDStone *>{b.stone_At(sq(31)), b.stone_At(sq(35))});
    img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(31)), kPdSel, 0));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(35)), kPdSel, 0));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(32)), kPdDark, 0));
    pc.Draw_SelStnMvPos(b.stone_At(sq(32)), QList<QPoint>{});
    EXPECT_TRUE(pdNear(pdCorner(pc, pc.get_ComposedImage(), sq(31)), kPdDark, 0));

    pc.Draw_LstMvPos(sq(32), sq(28));
    img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(32)), kPdSrc, 0));
    EXPECT_TRUE(pdNear(pdCorner(pc, img, sq(28)), kPdDst, 0));
    pc.Draw_LstMvPos(QPoint(-1, -1), QPoint(-1, -1));
    EXPECT_TRUE(pdNear(pdCorner(pc, pc.get_ComposedImage(), sq(32)), kPdDark, 0));
}

TEST(PDPaint, RoutePensByPlace)
{
    TKZPDRdDwCtrl ctl;
    const QList<std::pair<int, QColor>> want{{4, QColor(0, 138, 69)},  {6, QColor(171, 39, 12)},
                                             {8, QColor(26, 69, 221)}, {8, QColor(164, 57, 204)},
                                             {8, QColor(0, 138, 69)},  {8, QColor(26, 69, 221)}};
    for (int k = 0; k < want.size(); ++k) {
        TKZPDRdDwUnt u;
        ctl.Add_OneRdObj(u);
        EXPECT_EQ(ctl.Rod_Lst[k].dwrd_pen_sz, want[k].first) << k;
        EXPECT_EQ(ctl.Rod_Lst[k].dwrd_pen_col, want[k].second) << k;
    }
}

// A king that takes four pieces around a diamond and lands back on its start square.
TPDMvPsMk diamondCapture()
{
    TPDMvPsMk m;
    m.srcst_tp = PDSTTP_KG;
    m.srcst_col = PDCOL_WT;
    m.srcpos = QPoint(4, 9);
    m.eatpslst = {QPoint(5, 8), QPoint(5, 6), QPoint(3, 6), QPoint(3, 8)};
    m.mvpslst = {QPoint(6, 7), QPoint(4, 5), QPoint(2, 7), QPoint(4, 9)};
    m.dstpos = QPoint(4, 9);
    return m;
}

TEST(PDPaint, RouteLineArrowAndAnEndOnTheStartSquare)
{
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:WK48:B43,33,32,42"));
    pc.to_RepaintAll(&b);
    const TPDMvPsMk m = diamondCapture();
    pc.Draw_Road_MvPos(b.stone_At(m.srcpos), &m);
    ASSERT_EQ(pc.ctl_rodmnger.Rod_Lst.size(), 1);
    const TKZPDRdDwUnt &rd = pc.ctl_rodmnger.Rod_Lst.first();
    // start at the source cell's corner facing the first stop (up-right), then the stops' centres
    const QRect src = pc.get_CellRect(m.srcpos);
    ASSERT_EQ(rd.dwrd_rdpts.size(), 5);
    EXPECT_EQ(rd.dwrd_rdpts[0], QPoint(src.x() + 44, src.y()));
    EXPECT_EQ(rd.dwrd_rdpts[1], pc.get_CellRect(QPoint(6, 7)).topLeft() + QPoint(22, 22));
    EXPECT_EQ(rd.dwrd_arrow, 3); // last leg goes down-right
    ASSERT_EQ(rd.dwrd_dtlst.size(), 1);
    EXPECT_FALSE(rd.dwrd_rdimgs[0].isNull()) << "an end on the start square shows the piece";

    const QImage img = pc.get_ComposedImage();
    // (the legs leave and reach the cell by its top corners; the bottom-left one is free)
    EXPECT_TRUE(pdNear(img.pixel(src.x() + 2, src.bottom() - 2), kPdCmv, 0)) << "the end tile over the source tile";
    EXPECT_TRUE(pdNear(img.pixel(src.x() + 22 + 8, src.y() + 22 - 8), kPdWK)) << "the king beside the line's end";
    // half-way along the first leg, over the first captured piece: the green pen
    const QPoint mid = (rd.dwrd_rdpts[0] + rd.dwrd_rdpts[1]) / 2;
    EXPECT_TRUE(pdNear(img.pixel(mid), QColor(0, 138, 69), 20));
    // the arrow head: yellow edge, route colour inside, 4 pixels off the last point
    const QPoint e = rd.dwrd_rdpts.last();
    EXPECT_TRUE(pdNear(img.pixel(e.x() + 4 - 3, e.y() + 4 - 3), QColor(0, 138, 69), 20));

    // no route for a path without stops; the layer is cleared
    TPDMvPsMk none = m;
    none.mvpslst.clear();
    pc.Draw_Road_MvPos(b.stone_At(m.srcpos), &none);
    EXPECT_TRUE(pc.ctl_rodmnger.Rod_Lst.isEmpty());
    EXPECT_TRUE(pdNear(pdCorner(pc, pc.get_ComposedImage(), m.srcpos), kPdDark, 0));
}

TEST(PDPaint, SquareLabelsByMode)
{
    // yellow ink of the label layer
    auto yellowIn = [](const QImage &layer, const QRect &r) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = QColor::fromRgba(qUnpremultiply(layer.pixel(x, y)));
                n += c.alpha() > 60 && c.red() > 200 && c.green() > 200 && c.blue() < 60;
            }
        return n;
    };
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    const QRect topOf1(24 + 44 + 22 - 12, 2, 24, 18), cell1(24 + 44, 24, 44, 44);
    EXPECT_EQ(yellowIn(pc.ctl_bdcod->img, topOf1), 0);
    pc.set_DwBdCodMd(PDCOD_EDGE);
    EXPECT_GT(yellowIn(pc.ctl_bdcod->img, topOf1), 3);
    EXPECT_EQ(yellowIn(pc.ctl_bdcod->img, cell1), 0);
    pc.set_DwBdCodMd(PDCOD_ALL);
    EXPECT_EQ(yellowIn(pc.ctl_bdcod->img, topOf1), 0);
    EXPECT_GT(yellowIn(pc.ctl_bdcod->img, cell1), 3);
    EXPECT_EQ(pc.dwcod_pts_all[0], QPoint(24 + 44 + 1, 24 - 3));
    EXPECT_EQ(pc.dwcod_bd_top[0], QPoint(44 + 24 + 22 - 6, 24 - 18));
    EXPECT_EQ(pc.dwcod_bd_right[4], QPoint(488 + 6 - 24, 8 * 44 + 24 + 22 - 6));

    // black at the bottom: the label where square 50 sat reads 1, the number of the square seen there
    const QRect box(0, 0, 20, 16);
    const QImage one = pc.ctl_bdcod->img.copy(box.translated(pc.dwcod_pts_all[0]));
    pc.set_IsWTDown(false);
    pc.Draw_BoardCod();
    EXPECT_EQ(pc.ctl_bdcod->img.copy(box.translated(pc.dwcod_pts_all[49])), one);
    EXPECT_NE(pc.ctl_bdcod->img.copy(box.translated(pc.dwcod_pts_all[0])), one);

    // a small board shows the numbers of every square even in the edge mode
    TPDBoardRig rs;
    TKZPDPaintCtrl small(&rs.parent, rs.res.get(), true);
    small.set_DwBdCodMd(PDCOD_EDGE);
    EXPECT_GT(yellowIn(small.ctl_bdcod->img, small.get_CellRect(sq(50))), 3);
}

class CountMng : public TKZPDSMngInterface
{
public:
    int over = 0;
    void isStMv_DrawOver() override { ++over; }
};

TEST(PDPaint, MoveAtOnceTellsTheManager)
{
    TPDBoardRig rig;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    CountMng mng;
    pc.ctl_prt_mnger = &mng;
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:W33:B28"));
    pc.to_RepaintAll(&b);
    const TPDMvPsMk path(&b.now_eatmvlst.first());
    ASSERT_EQ(b.doMvStn_Dt(&path, sq(22), false), PDMV_EAT);
    const TPDMvPsMk mv = b.play_history.mvhis_lst.last().mvmk_obj;
    pc.doStMv_At(&mv, PDSTTP_BN, PDCOL_WT);
    EXPECT_EQ(mng.over, 1);
    const QImage img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(33)), kPdDark, 0));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(28)), kPdDark, 0)) << "the captured piece is gone";
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(22)), kPdWM));
    pc.doStMv_At(nullptr, PDSTTP_BN, PDCOL_WT);
    EXPECT_EQ(mng.over, 1) << "no move, no call";
}

// A king capture with three landing choices played to the farthest slides over the nearer two.
TEST(PDPaint, AnimatedKingSlidesOverTheNearerLandings)
{
    TPDBoardRig rig;
    rig.set.INFO_PD_STMVAVI = true;
    TKZPDPaintCtrl pc(&rig.parent, rig.res.get(), false);
    CountMng mng;
    pc.ctl_prt_mnger = &mng;
    TKZPDBoard b;
    setupFen(b, QStringLiteral("W:WK46,19:B37"));
    ASSERT_EQ(b.now_eatmvlst.size(), 1);
    const TPDMvPsMk &r = b.now_eatmvlst.first();
    ASSERT_EQ(r.kgmv_nm.size(), 3); // 32, 28, 23 behind the captured piece
    pc.to_RepaintAll(&b);
    const TPDMvPsMk path(&r);
    ASSERT_EQ(b.doMvStn_Dt(&path, sq(23), false), PDMV_EAT);
    const TPDMvPsMk mv = b.play_history.mvhis_lst.last().mvmk_obj;
    pc.doStMv_At(&mv, PDSTTP_KG, PDCOL_WT);
    ASSERT_TRUE(pc.is_Animating());
    EXPECT_FALSE(pc.ctl_stMoveImg->isHidden());
    EXPECT_TRUE(pc.ctl_stlayer->isHidden());
    const QPoint origin = pc.ctl_board->pos();
    for (int n : {32, 28})
        EXPECT_TRUE(pc.statmv_ptlst.contains(origin + pc.get_CellRect(sq(n)).topLeft())) << n;
    EXPECT_EQ(pc.statmv_ptlst.size(), 2 * 5); // 5 squares crossed, 2 steps each, plus the start, minus the last
    tenro_WaitUntil([&] { return !pc.is_Animating(); });
    EXPECT_EQ(mng.over, 1);
    EXPECT_TRUE(pc.ctl_stMoveImg->isHidden());
    const QImage img = pc.get_ComposedImage();
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(23)), kPdWK));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(37)), kPdDark, 0));
    EXPECT_TRUE(pdNear(pdCentre(pc, img, sq(46)), kPdDark, 0));

    // a background repaint stops a running animation without telling the manager
    b.doMvStn_BackOne();
    pc.to_RepaintAll(&b);
    pc.doStMv_At(&mv, PDSTTP_KG, PDCOL_WT);
    ASSERT_TRUE(pc.is_Animating());
    pc.Draw_BakImage();
    EXPECT_FALSE(pc.is_Animating());
    EXPECT_EQ(mng.over, 1);
}

TEST(PDPaint, PanelFreedBeforeThePainter)
{
    TPDBoardRig rig;
    auto *panel = new QWidget(&rig.parent);
    panel->resize(300, 300);
    TKZPDPaintCtrl pc(panel, rig.res.get(), false);
    delete panel;
    EXPECT_EQ(pc.ctl_board, nullptr);
    TKZPDBoard b;
    b.ini_StoneToBoard();
    pc.to_RepaintAll(&b); // nothing left to draw on, and no crash
    pc.Draw_LstMvPos(sq(1), sq(6));
}
} // namespace

namespace {
// The previews of the settings dialog: a shadow only for settings 1 to 4, the piece inset by 4.
TEST(PDPaint, PreviewPieceAndShadow)
{
    for (int shd : {0, 4, 5}) {
        QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        TKZPDPaintCtrl::PaintShadow_WImg(p, 0, 0, 60, shd);
        TKZPDPaintCtrl::PaintStone_WImg(p, 0, 0, 60, rig_Disc(kPdBK));
        p.end();
        EXPECT_TRUE(pdNear(img.pixel(30, 30), kPdBK));
        EXPECT_TRUE(pdNear(img.pixel(2, 2), Qt::white, 0)) << "inset by 4";
        // right of the disc, inside the ellipse at offset shd + 9, size 46
        const QRgb px = img.pixel(55, 45);
        if (shd == 4)
            EXPECT_LT(qRed(px), 128);
        else
            EXPECT_TRUE(pdNear(px, Qt::white, 0)) << shd;
    }
}
} // namespace
