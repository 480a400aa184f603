#include "CCaseName.h"
#include "ICBoardRig.h"

#include "CKZICPaintCtrl.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct LayoutCase
{
    int w, h;
    bool small, d3;
    int u;
    QRect board;
    QPoint marks;
    QSize moving;
};

class ICPainterLayout : public ::testing::TestWithParam<LayoutCase>
{ };

TEST_P(ICPainterLayout, FitsTheBoardToItsPanel)
{
    const LayoutCase c = GetParam();
    TICBoardRig rig(c.w, c.h, c.d3);
    TKZICPaintCtrl pc(&rig.panel, c.small, rig.res.get());
    EXPECT_EQ(pc.ST_UnitSz, c.u);
    EXPECT_EQ(pc.ctl_board->geometry(), c.board);
    EXPECT_EQ(pc.img_bgbmp.size(), c.board.size());
    EXPECT_EQ(pc.ctl_StMKLayer->geometry(), QRect(c.marks, QSize(8 * c.u, 8 * c.u)));
    EXPECT_EQ(pc.ctl_chrmarks->geometry(), pc.ctl_StMKLayer->geometry());
    EXPECT_EQ(pc.ctl_stMoveImg->size(), c.moving);
    EXPECT_FALSE(pc.ctl_stMoveImg->isVisibleTo(&rig.panel));
    // drawing on a board that does not fit must not fail
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    pc.Draw_RepaintAll(&bd, true);
    pc.Draw_Stone(4, 7, false, &bd);
    pc.Draw_MouseMark(3, 3, 1);
    pc.Draw_ChrMark(2, 2, QStringLiteral("A"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ICPainterLayout,
    ::testing::Values(
        // 2-D: u = min(H - 90, W - 100) / 8, board 8u + 80 square
        LayoutCase{500, 500, false, false, 50, QRect(0, 10, 480, 480), QPoint(40, 50), QSize(50, 50)},
        LayoutCase{700, 400, false, false, 38, QRect(148, 8, 384, 384), QPoint(188, 48), QSize(38, 38)},
        // 3-D: u = min(H - 45, W - 100) / 9, board (8u + 80) x (9u + 40)
        LayoutCase{600, 500, false, true, 50, QRect(50, 2, 480, 490), QPoint(90, 52), QSize(50, 100)},
        // small: 5 px margins, flat even with the 3-D switch on
        LayoutCase{300, 200, true, true, 23, QRect(53, 3, 194, 194), QPoint(58, 8), QSize(23, 23)},
        // too small for a square
        LayoutCase{60, 50, false, false, 0, QRect(-20, -15, 80, 80), QPoint(20, 25), QSize(0, 0)}),
    [](const auto &info) {
        const LayoutCase &c = info.param;
        return tenro_CaseName("W" + std::to_string(c.w) + "_H" + std::to_string(c.h) + (c.small ? "_Small" : "")
                              + (c.d3 ? "_3D" : ""));
    });

// Centre pixel of a screen square on the board image.
QRgb centre(const TKZICPaintCtrl &pc, int sx, int sy)
{
    const QRect r = pc.get_SquareRect(sx, sy);
    return pc.ctl_board->img.pixel(r.center());
}

TEST(ICPainter, FlatPiecesSquaresFrameAndFlip)
{
    TICBoardRig rig(500, 500);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    pc.Draw_RepaintAll(&bd, true);
    const QImage &img = pc.ctl_board->img;
    EXPECT_TRUE(near(centre(pc, 0, 0), rigPieceColour(rigIdx(KZIC_ST_ROOK, KZIC_COL_BLACK))));  // a8
    EXPECT_TRUE(near(centre(pc, 4, 7), rigPieceColour(rigIdx(KZIC_ST_KING, KZIC_COL_WHITE))));  // e1
    EXPECT_TRUE(near(centre(pc, 3, 0), rigPieceColour(rigIdx(KZIC_ST_QUEEN, KZIC_COL_BLACK)))); // d8
    EXPECT_TRUE(near(centre(pc, 0, 2), kRigLight)); // a6: x + y even is light
    EXPECT_TRUE(near(centre(pc, 1, 2), kRigDark));
    EXPECT_TRUE(near(img.pixel(20, 250), kRigBg));                       // margin
    EXPECT_TRUE(near(img.pixel(40 - 2, 250), QColor(0xB0, 0x7B, 0x1A))); // frame around the squares
    EXPECT_TRUE(near(img.pixel(40 + 400 + 1, 250), QColor(0xB0, 0x7B, 0x1A)));
    EXPECT_GT(qGray(img.pixel(1, 250)), qGray(kRigBg.rgb()));   // bevel: lighter left edge
    EXPECT_LT(qGray(img.pixel(478, 250)), qGray(kRigBg.rgb())); // darker right edge

    // black at the bottom: the top-left screen square shows h1
    pc.Draw_RepaintAll(&bd, false);
    EXPECT_TRUE(near(centre(pc, 0, 0), rigPieceColour(rigIdx(KZIC_ST_ROOK, KZIC_COL_WHITE))));
    EXPECT_TRUE(near(centre(pc, 3, 7), rigPieceColour(rigIdx(KZIC_ST_KING, KZIC_COL_BLACK)))); // e8 at screen (3,7)
    // erasing a board square mirrors it as well
    pc.clrDraw_Stone(4, 0, false, &bd);
    EXPECT_TRUE(near(centre(pc, 3, 7), kRigLight));
}

TEST(ICPainter, TallPiecesRiseIntoTheSquareBehind)
{
    TICBoardRig rig(600, 500, true);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    ASSERT_TRUE(pc.get_Is3D());
    const int u = pc.ST_UnitSz; // 50; a piece is 75 high, its foot 5 above the square's bottom
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    pc.Draw_RepaintAll(&bd, true);
    const QImage &img = pc.ctl_board->img;
    const QColor wp = rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_WHITE));
    const QColor wk = rigPieceColour(rigIdx(KZIC_ST_KING, KZIC_COL_WHITE));
    const QRect e2 = pc.get_SquareRect(4, 6), e3 = pc.get_SquareRect(4, 5);
    EXPECT_EQ(e2.topLeft(), QPoint(40 + 4 * u, u + 6 * u));
    const int cx = e2.center().x();
    EXPECT_TRUE(near(img.pixel(cx, e2.top() + 5), wp));
    EXPECT_TRUE(near(img.pixel(cx, e2.bottom() - 10), wk));   // the king in front rises over the pawn's foot
    EXPECT_TRUE(near(img.pixel(cx, e3.bottom() - 10), wp));   // top of the pawn in e3's square
    EXPECT_TRUE(near(img.pixel(cx, e3.top() + 5), kRigDark)); // e3 itself stays free above it
    EXPECT_TRUE(near(img.pixel(e2.left() + 2, e2.top() + 5), kRigLight)); // beside the piece: the square

    // erasing e2 restores both squares of the column and keeps e1's king rising into e2
    pc.clrDraw_Stone(4, 6, true, &bd);
    EXPECT_TRUE(near(img.pixel(cx, e3.bottom() - 10), kRigDark));
    EXPECT_TRUE(near(img.pixel(cx, e2.bottom() - 10), wk));
    EXPECT_TRUE(near(img.pixel(cx, e2.top() + 5), kRigLight));
    // drawing it back: the pawn above the king's rising part, and into e3 again
    pc.Draw_Stone(4, 6, true, &bd);
    EXPECT_TRUE(near(img.pixel(cx, e2.top() + 5), wp));
    EXPECT_TRUE(near(img.pixel(cx, e2.bottom() - 10), wk));
    EXPECT_TRUE(near(img.pixel(cx, e3.bottom() - 10), wp));
}

TEST(ICPainter, StatusMarksMoveMarksAndSelectionSetting)
{
    TICBoardRig rig(500, 500);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    pc.Draw_RepaintAll(&bd, true);
    const int u = pc.ST_UnitSz;
    const QImage &st = pc.ctl_StMKLayer->img;
    pc.Draw_MouseMark(2, 3, 1);
    pc.Draw_MouseMark(3, 3, 2);
    pc.Draw_MouseMark(7, 7, 3);
    pc.Draw_MouseMark(8, 0, 3); // ignored
    pc.Draw_MouseMark(0, -1, 1);
    EXPECT_TRUE(near(st.pixel(2 * u + 1, 3 * u + 1), kRigLtSrc));
    EXPECT_TRUE(near(st.pixel(3 * u + 1, 3 * u + 1), kRigLtDst));
    EXPECT_TRUE(near(st.pixel(7 * u + 1, 7 * u + 1), kRigHover));
    EXPECT_EQ(qAlpha(st.pixel(3 * u + u / 2, 3 * u + u / 2)), 0);
    pc.clrDraw_StsMarkLayer();
    EXPECT_EQ(qAlpha(st.pixel(2 * u + 1, 3 * u + 1)), 0);

    // g1 with its targets f3 and h3; the targets only while the setting is on
    const QList<QPoint> marks{sq("g1"), sq("f3"), sq("h3")};
    auto edge = [&](QPoint b) {
        return pc.ctl_board->img.pixel(pc.get_SquareRect(b.x(), b.y()).topLeft() + QPoint(2, 2));
    };
    {
        TICSettingsScope s(false, false);
        pc.Draw_MoveMarks(marks, &bd, true);
        EXPECT_TRUE(near(edge(sq("g1")), kRigMvSrc));
        EXPECT_FALSE(near(edge(sq("f3")), kRigMv));
        EXPECT_TRUE(near(centre(pc, 6, 7), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE)))); // piece on top
    }
    {
        TICSettingsScope s(true, false);
        pc.Draw_MoveMarks(marks, &bd, true);
        EXPECT_TRUE(near(edge(sq("f3")), kRigMv));
        EXPECT_TRUE(near(edge(sq("h3")), kRigMv));
        pc.clrDraw_MoveMarks(marks, &bd, true);
        EXPECT_TRUE(near(edge(sq("f3")), kRigLight));
        EXPECT_TRUE(near(centre(pc, 6, 7), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE))));
    }
}

TEST(ICPainter, CoordinatesFollowTheOrientation)
{
    TICBoardRig rig(500, 500);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    auto yellowIn = [&](const QRect &r) {
        int n = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb c = pc.ctl_board->img.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100;
            }
        return n;
    };
    const QRect leftMargin(6, 40, 33, 400), bottom(40, 443, 400, 30);
    EXPECT_EQ(yellowIn(leftMargin), 0);
    pc.set_IsDrawBoardCod(true);
    pc.Draw_BakImage(true);
    EXPECT_GT(yellowIn(leftMargin), 40);
    EXPECT_GT(yellowIn(bottom), 40);
    // the digit "1" is narrower than "8": white down puts 8 in the top row, black down 1
    const QRect topRow(6, 40, 33, 50);
    const int whiteTop = yellowIn(topRow);
    pc.set_IsWhiteDown(false);
    pc.clnDraw_BoardCod();
    EXPECT_EQ(yellowIn(leftMargin), 0);
    EXPECT_EQ(yellowIn(bottom), 0);
    pc.Draw_BoardCod();
    EXPECT_LT(yellowIn(topRow), whiteTop);
    // and "H" stands at the left of the bottom strip, "A" at the right: H has no slanted strokes,
    // so the letters differ; compare the first column box with the one drawn for white
    const QRect firstFile(40, 443, 50, 30);
    const int hLeft = yellowIn(firstFile);
    pc.set_IsWhiteDown(true);
    pc.clnDraw_BoardCod();
    pc.Draw_BoardCod();
    EXPECT_NE(yellowIn(firstFile), hLeft);
}

TEST(ICPainter, CapturedIconsAndTheirErasing)
{
    TICSettingsScope s(false, true);
    for (bool d3 : {false, true}) {
        TICBoardRig rig(600, 500, d3);
        TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
        const int u = pc.ST_UnitSz, W = pc.img_bgbmp.width(), H = pc.img_bgbmp.height();
        KZIC_Stone bp{KZIC_ST_PAWN, QPoint(0, 1), KZIC_COL_BLACK}, wn{KZIC_ST_KNIGHT, QPoint(1, 7), KZIC_COL_WHITE};
        pc.Draw_NMDeadInBoard(QList<KZIC_Stone>{bp, bp}, QList<KZIC_Stone>{wn}, true);
        const QImage &img = pc.ctl_board->img;
        const int top = d3 ? u - 39 : 1;
        // white at the bottom: captured white pieces in the left margin, black ones bottom right
        EXPECT_TRUE(near(img.pixel(14, top + 14), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE)))) << d3;
        EXPECT_TRUE(near(img.pixel(W - 15, H - 15), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_BLACK)))) << d3;
        EXPECT_TRUE(near(img.pixel(W - 15, H - 28 - 15), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_BLACK)))) << d3;
        // taking back a capture removes exactly the last icon of that colour
        pc.Draw_ClrNMDeadInBoard(KZIC_COL_BLACK, 1, true);
        EXPECT_FALSE(near(img.pixel(W - 15, H - 28 - 15), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_BLACK)))) << d3;
        EXPECT_TRUE(near(img.pixel(W - 15, H - 15), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_BLACK)))) << d3;
        pc.Draw_ClrNMDeadInBoard(3, 0, true); // bad colour and index: nothing
        pc.Draw_ClrNMDeadInBoard(KZIC_COL_WHITE, -1, true);
        EXPECT_TRUE(near(img.pixel(14, top + 14), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE)))) << d3;
        // hiding the coordinates clears the left margin, icons included
        pc.clnDraw_BoardCod();
        EXPECT_FALSE(near(img.pixel(14, top + 14), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE)))) << d3;
    }
    // without the setting nothing is drawn
    TICSettingsScope off(false, false);
    TICBoardRig rig(500, 500);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    pc.Draw_NMDeadInBoard(KZIC_Stone{KZIC_ST_QUEEN, QPoint(0, 0), KZIC_COL_WHITE}, 0, true);
    EXPECT_TRUE(near(pc.ctl_board->img.pixel(14, 15), kRigBg));
}

// The rank digits keep a gap before the a-file, at the smallest framed board and a large one.
TEST(ICPainter, RankDigitsStayOutOfTheAFile)
{
    for (int side : {180, 700}) {
        TICBoardRig rig(side, side);
        TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
        ASSERT_GT(pc.ST_UnitSz, 0);
        pc.set_IsDrawBoardCod(true);
        pc.Draw_BakImage(true);
        const QImage &img = pc.ctl_board->img;
        int inMargin = 0, nearFile = 0;
        for (int y = 40; y < 40 + 8 * pc.ST_UnitSz; ++y)
            for (int x = 0; x < 40 + pc.ST_UnitSz; ++x) {
                const QRgb c = img.pixel(x, y);
                const bool yellow = qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 100;
                (x < 38 ? inMargin : nearFile) += yellow;
            }
        EXPECT_GT(inMargin, 40) << side;
        EXPECT_EQ(nearFile, 0) << side;
    }
}

// Fifteen captured pieces a side stay inside the frame and off the squares, however small the
// board.
TEST(ICPainter, CapturedStripsStayInsideTheFrame)
{
    TICSettingsScope s(false, true);
    for (bool d3 : {false, true})
        for (int side : {180, 320, 600}) {
            TICBoardRig rig(side + 100, side, d3);
            TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
            ASSERT_GT(pc.ST_UnitSz, 0);
            const QRect frame(QPoint(0, 0), pc.img_bgbmp.size());
            const QRect squares(40, d3 ? pc.ST_UnitSz : 40, 8 * pc.ST_UnitSz, 8 * pc.ST_UnitSz);
            const QImage before = pc.ctl_board->img.copy(squares);
            QList<KZIC_Stone> black, white;
            for (int i = 0; i < 15; ++i) {
                black << KZIC_Stone{KZIC_ST_PAWN, QPoint(0, 1), KZIC_COL_BLACK};
                white << KZIC_Stone{KZIC_ST_QUEEN, QPoint(0, 6), KZIC_COL_WHITE};
            }
            pc.Draw_NMDeadInBoard(black, white, true);
            for (int col : {KZIC_COL_BLACK, KZIC_COL_WHITE})
                for (int i = 0; i < 15; ++i) {
                    const QRect r = pc.get_DeadIconRect(col, i, true);
                    EXPECT_TRUE(frame.contains(r)) << d3 << " " << side << " " << i;
                    EXPECT_FALSE(r.intersects(squares)) << d3 << " " << side << " " << i;
                }
            EXPECT_EQ(pc.ctl_board->img.copy(squares), before) << d3 << " " << side;
            // the last icon of each strip is drawn
            const QRect last = pc.get_DeadIconRect(KZIC_COL_BLACK, 14, true);
            EXPECT_TRUE(
                near(pc.ctl_board->img.pixel(last.center()), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_BLACK))))
                << d3 << " " << side;
        }
}

TEST(ICPainter, TextMarksBackgroundTilingAndSmallBoard)
{
    struct FontCase
    {
        int h;
        int u;
        int pt;
    };
    for (const FontCase c : {FontCase{90 + 8 * 49, 49, 18}, FontCase{90 + 8 * 50, 50, 28},
                             FontCase{90 + 8 * 74, 74, 28}, FontCase{90 + 8 * 75, 75, 32}}) {
        TICBoardRig rig(2000, c.h);
        TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
        EXPECT_EQ(pc.ST_UnitSz, c.u);
        EXPECT_EQ(pc.get_ChrMarkFontSize(), c.pt);
    }
    TICBoardRig rig(500, 500);
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    pc.Draw_ChrMark(1, 1, QStringLiteral("A"));
    int red = 0;
    for (int x = 50; x < 100; ++x)
        for (int y = 50; y < 100; ++y)
            red += near(pc.ctl_chrmarks->img.pixel(x, y), QColor(255, 0, 0), 40)
                   && qAlpha(pc.ctl_chrmarks->img.pixel(x, y)) > 200;
    EXPECT_GT(red, 20);
    pc.clrDraw_ChrNumMarks();
    EXPECT_EQ(qAlpha(pc.ctl_chrmarks->img.pixel(75, 75)), 0);

    // a background picture of 401 px or more is stretched, a narrower one tiled
    for (int w : {400, 401}) {
        QImage bg(w, 64, QImage::Format_ARGB32_Premultiplied);
        bg.fill(QColor(255, 0, 0));
        QPainter(&bg).fillRect(w / 2, 0, w - w / 2, 64, QColor(0, 0, 255));
        rig.res->IC_BoardList[0][0] = bg;
        pc.Draw_BakImage(true);
        const QRgb right = pc.ctl_board->img.pixel(470, 20);
        EXPECT_EQ(qBlue(right) > 200, w == 401) << w; // tiled: x 470 lies in the red half of the second tile
    }

    TICBoardRig small(300, 200);
    TKZICPaintCtrl sp(&small.panel, true, small.res.get(), &small.host);
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    sp.Draw_RepaintAll(&bd, true);
    EXPECT_TRUE(near(centre(sp, 0, 0), rigPieceColour(rigIdx(KZIC_ST_ROOK, KZIC_COL_BLACK))));
    sp.Draw_MoveMarks({sq("e2")}, &bd, true); // not on the small board
    EXPECT_FALSE(near(sp.ctl_board->img.pixel(sp.get_SquareRect(4, 6).topLeft() + QPoint(1, 1)), kRigMvSrc));
    small.res->IC_StoneMove = true;
    KZIC_Stone dead;
    bd.go_Stone(sq("e2"), sq("e4"), dead);
    sp.Draw_StoneMove(mv("e2", "e4"), bd.the_borad[4][4], dead, {}, true, &bd, 1);
    EXPECT_FALSE(sp.is_Moving()); // no animation and no sound on the small board
    EXPECT_TRUE(small.host.sounds.isEmpty());
    EXPECT_TRUE(near(centre(sp, 4, 4), rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_WHITE))));
}

TEST(ICPainter, MoveAnimationTicksAndEnd)
{
    TICBoardRig rig(500, 500);
    rig.res->IC_StoneMove = true;
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get(), &rig.host);
    const int u = pc.ST_UnitSz, s = u / 5;
    TKZICBoard bd;
    int32_t side = 0;
    ASSERT_TRUE(bd.ini_BoardByFen(QStringLiteral("4k3/8/8/8/8/8/p7/R3K1N1 w - - 0 1"), side));
    pc.Draw_RepaintAll(&bd, true);

    KZIC_Stone dead;
    ASSERT_EQ(bd.go_Stone(sq("g1"), sq("f3"), dead), KZIC_MV_NORMAL);
    pc.Draw_StoneMove(mv("g1", "f3"), bd.the_borad[5][5], dead, {}, true, &bd, 1);
    ASSERT_TRUE(pc.is_Moving());
    EXPECT_EQ(pc.mvstep_ct, 10);
    EXPECT_EQ(pc.ctl_tm->interval(), 35);
    EXPECT_EQ(QPoint(pc.mvstep_x, pc.mvstep_y), QPoint(-s / 2, -s));
    EXPECT_EQ(pc.ctl_stMoveImg->pos(), pc.ctl_board->pos() + QPoint(40 + 6 * u, 40 + 7 * u));
    EXPECT_TRUE(near(centre(pc, 6, 7), kRigDark));  // the source is empty while it slides
    EXPECT_TRUE(near(centre(pc, 5, 5), kRigLight)); // and the target not yet drawn
    for (int i = 0; i < 10; ++i)
        pc.ctl_tmTimer();
    EXPECT_EQ(pc.mvstep_ct, 0);
    EXPECT_EQ(pc.ctl_stMoveImg->pos(), pc.ctl_board->pos() + QPoint(40 + 6 * u - 10 * (s / 2), 40 + 7 * u - 10 * s));
    pc.to_StopMoveStone();
    EXPECT_FALSE(pc.is_Moving());
    EXPECT_FALSE(pc.ctl_stMoveImg->isVisibleTo(&rig.panel));
    EXPECT_TRUE(near(centre(pc, 5, 5), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_WHITE))));
    EXPECT_EQ(rig.host.sounds, QList<QByteArray>{"go"});
    EXPECT_TRUE(near(pc.ctl_StMKLayer->img.pixel(6 * u + 1, 7 * u + 1), kRigLtSrc));
    EXPECT_TRUE(near(pc.ctl_StMKLayer->img.pixel(5 * u + 1, 5 * u + 1), kRigLtDst));

    // a rook over 7 squares: 35 ticks of 16 ms; the captured pawn stays until the rook arrives
    TKZICBoard bd2;
    ASSERT_TRUE(bd2.ini_BoardByFen(QStringLiteral("n7/7k/8/8/8/8/8/R3K3 w - - 0 1"), side));
    pc.Draw_RepaintAll(&bd2, true);
    ASSERT_EQ(bd2.go_Stone(sq("a1"), sq("a8"), dead), KZIC_MV_EAT);
    pc.Draw_StoneMove(mv("a1", "a8"), bd2.the_borad[0][0], dead, {}, true, &bd2, 2);
    EXPECT_EQ(pc.mvstep_ct, 35);
    EXPECT_EQ(pc.ctl_tm->interval(), 16);
    EXPECT_TRUE(near(centre(pc, 0, 0), rigPieceColour(rigIdx(KZIC_ST_KNIGHT, KZIC_COL_BLACK))));
    // a new move finishes the running one first
    pc.Draw_StoneMove(mv("e1", "e2"), KZIC_Stone{KZIC_ST_KING, sq("e2"), KZIC_COL_WHITE}, KZIC_Stone(), {}, true, &bd2,
                      -1);
    EXPECT_TRUE(near(centre(pc, 0, 0), rigPieceColour(rigIdx(KZIC_ST_ROOK, KZIC_COL_WHITE))));
    EXPECT_EQ(rig.host.sounds.last(), QByteArray("eat"));
}

TEST(ICPainter, HidingKeepsTheSharedAnimationSwitch)
{
    TICBoardRig rig(500, 500);
    rig.res->IC_StoneMove = true;
    TKZICPaintCtrl pc(&rig.panel, false, rig.res.get());
    pc.set_Visible(true); // a show without a hide leaves the switch alone
    EXPECT_TRUE(rig.res->IC_StoneMove);
    pc.set_Visible(false);
    pc.set_Visible(false);
    EXPECT_FALSE(rig.res->IC_StoneMove);
    EXPECT_FALSE(pc.ctl_board->isVisibleTo(&rig.panel));
    pc.set_Visible(true);
    EXPECT_TRUE(rig.res->IC_StoneMove);
    EXPECT_TRUE(pc.ctl_StMKLayer->isVisibleTo(&rig.panel));
}

TEST(ICPainter, PanelFreedBeforeThePainter)
{
    TICBoardRig rig(500, 500);
    auto *panel = new QWidget(&rig.panel);
    panel->resize(500, 500);
    TKZICPaintCtrl pc(panel, false, rig.res.get());
    delete panel;
    EXPECT_EQ(pc.ctl_board, nullptr);
}
} // namespace
