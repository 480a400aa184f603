#include "CBoardPictures.h"
#include "CShippedFiles.h"
#include "CKZCCShowManagerInterface.h"
#include "CTenroResourceMIX.h"
#include "ICCBoardHost.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

class RecCCHost : public ICCBoardHost
{
public:
    QList<QByteArray> sounds;
    void play_CCSound(const QByteArray &wave) override { sounds.append(wave); }
    QCursor get_ProgCursor(int32_t num) const override
    {
        return QCursor(num == 3 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
};

const QColor kWood(200, 160, 80);

// Piece picture i of the set: a disc of a colour that tells the pieces apart.
QColor pieceColour(int i)
{
    return QColor(i < 7 ? 255 : 0, 20 + 30 * (i % 7), i < 7 ? 0 : 255);
}

// A room control with a resource object of plain pictures and named sounds.
struct CCRig
{
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    QWidget room;
    RecCCHost host;
    std::unique_ptr<TKZCCShowManagerInterface> mng;

    CCRig(int w, int h, bool small = false, int shadow = 0)
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 1, false);
        QImage wood(64, 64, QImage::Format_RGB32);
        wood.fill(kWood);
        res->img_bg = {wood};
        QList<QImage> set;
        for (int i = 0; i < 14; ++i)
            set << rig_Disc(pieceColour(i), false);
        res->CC_StoneList = {set};
        res->CC_NowShaDow = shadow;
        res->WAVEHANDLE_CC_SEL = "sel";
        res->WAVEHANDLE_CC_GO = "go";
        res->WAVEHANDLE_CC_EAT = "eat";
        res->WAVEHANDLE_CC_CHK = "chk";
        room.resize(w, h);
        mng = std::make_unique<TKZCCShowManagerInterface>(&room, res.get(), small, &host);
    }
    TKZCCPaintCtrl &pc() { return *mng->paint_ctrl; }
    QImage shot() { return pc().get_ComposedImage(); }
    // A pixel of a display cell, at a fraction of the cell from its top-left.
    QColor at(const QImage &img, int cx, int cy, double fx = 0.5, double fy = 0.5)
    {
        const QPoint o = pc().cell_Origin(cx, cy);
        const int u = pc().ST_UnitSz;
        return QColor::fromRgba(img.pixel(o.x() + int(u * fx), o.y() + int(u * fy)));
    }
    // Pixels of the mark layer in a display cell that are mostly blue or mostly dark red.
    std::pair<int, int> marks(int cx, int cy)
    {
        const QImage &img = pc().ctl_marks->img;
        const QPoint o = pc().cell_Origin(cx, cy);
        int blue = 0, red = 0;
        for (int y = o.y(); y < o.y() + pc().ST_UnitSz; ++y)
            for (int x = o.x(); x < o.x() + pc().ST_UnitSz; ++x) {
                const QColor c = QColor::fromRgba(qUnpremultiply(img.pixel(x, y)));
                if (c.alpha() < 128)
                    continue;
                if (c.blue() > 200 && c.red() < 50)
                    ++blue;
                else if (c.red() > 60 && c.red() < 120 && c.blue() < 30)
                    ++red;
            }
        return {blue, red};
    }
    int allMarkInk()
    {
        int n = 0;
        const QImage &img = pc().ctl_marks->img;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qAlpha(img.pixel(x, y)) > 0;
        return n;
    }
};

bool near(QColor a, QColor b, int tol = 12)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol
           && std::abs(a.blue() - b.blue()) <= tol;
}

} // namespace

// Size and place of the board by host size, border and board kind.
TEST(CCPainter, BoardSizeFollowsTheHost)
{
    struct Case
    {
        int w, h;
        bool small, coords;
        int unit, bw, bh, left, top;
    };
    const Case cases[] = {
        {600, 700, false, false, 56, 520, 576, 30, 62}, {600, 700, false, true, 54, 526, 580, 27, 60},
        {800, 400, false, false, 38, 358, 396, 211, 2}, {300, 300, true, false, 29, 265, 294, 17, 3},
        {10, 10, false, false, 0, 16, 16, -13, -3},
    };
    for (const Case &c : cases) {
        CCRig r(c.w, c.h, c.small);
        if (c.coords)
            r.mng->to_PaintBoardCod();
        EXPECT_EQ(r.pc().ST_UnitSz, c.unit) << c.w << "x" << c.h;
        EXPECT_EQ(r.pc().ctl_board->geometry(), QRect(c.left, c.top, c.bw, c.bh)) << c.w << "x" << c.h;
        EXPECT_EQ(r.pc().ctl_marks->geometry(), r.pc().ctl_board->geometry());
        EXPECT_EQ(r.pc().img_bgbmp.size(), QSize(c.bw, c.bh));
        EXPECT_EQ(r.mng->get_BoardImgLeft(), c.left);
        EXPECT_EQ(r.mng->get_BoardImgWidth(), c.bw);
    }
    const std::tuple<int, int, int> sizes[] = {{49, 20, 3}, {50, 28, 3}, {55, 28, 3}, {56, 28, 4},
                                               {74, 28, 4}, {75, 32, 4}, {76, 32, 5}};
    for (const auto &[unit, font, pen] : sizes) {
        EXPECT_EQ(TKZCCPaintCtrl::get_ChrMarkFontSize(unit), font) << unit;
        EXPECT_EQ(TKZCCPaintCtrl::get_MarkPenWidth(unit), pen) << unit;
    }
    // A small board never shows coordinates.
    CCRig s(300, 300, true);
    s.pc().todraw_boardcod();
    EXPECT_FALSE(s.pc().is_drawcod());
    EXPECT_EQ(s.pc().board_preSize, 2);
}

// Pixels to display cells (unit 56, border 8, board 520 x 576), with and without precise pointing.
TEST(CCPainter, PixelsToCells)
{
    CCRig r(600, 700);
    struct Case
    {
        int x, y;
        bool precise;
        QPoint cell;
    };
    const Case cases[] = {
        {8, 100, false, {-1, -1}},
        {9, 9, false, {0, 0}},
        {63, 63, false, {0, 0}},
        {64, 64, false, {1, 1}},
        {511, 567, false, {8, 9}},
        {512, 300, false, {-1, -1}},
        {300, 568, false, {-1, -1}},
        {-5, 40, false, {-1, -1}},
        {8 + 56 * 4 + 28, 8 + 56 * 9 + 28, true, {4, 9}},
        {8 + 56 * 4 + 13, 8 + 28, true, {-1, -1}},
        {8 + 56 * 4 + 14, 8 + 42, true, {4, 0}},
        {8 + 56 * 4 + 43, 8 + 28, true, {-1, -1}},
        {8 + 56 * 4 + 28, 8 + 56 * 2 + 2, true, {-1, -1}},
    };
    for (const Case &c : cases) {
        r.res->is_mouseCrt = c.precise;
        QPoint cell(7, 7);
        r.mng->transClickPosToLogicPos(c.x, c.y, cell);
        EXPECT_EQ(cell, c.cell) << c.x << "," << c.y << (c.precise ? " precise" : "");
    }
}

// The opening position in both orientations, sampled at the cells' centres; an empty point
// shows the grid crossing and the wood beside it.
TEST(CCPainter, DrawsTheOpeningPosition)
{
    CCRig r(600, 700);
    r.mng->to_iniStones();
    QImage img = r.shot();
    EXPECT_TRUE(near(r.at(img, 4, 9), pieceColour(0)));  // red king
    EXPECT_TRUE(near(r.at(img, 1, 7), pieceColour(5)));  // red cannon
    EXPECT_TRUE(near(r.at(img, 4, 0), pieceColour(7)));  // black king
    EXPECT_TRUE(near(r.at(img, 0, 3), pieceColour(13))); // black soldier
    EXPECT_LT(r.at(img, 4, 4).lightness(), 60);          // grid crossing of an empty point
    EXPECT_TRUE(near(r.at(img, 4, 4, 0.3, 0.3), kWood));

    // Coordinates: a wider border, dark red numbers in it, and the pieces repainted in place.
    const auto borderInk = [&r](const QImage &im) {
        int n = 0;
        for (int y = 0; y < r.pc().board_preSize; ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = QColor::fromRgb(im.pixel(x, y));
                n += c.red() > 60 && c.red() < 130 && c.green() < 40 && c.blue() < 40;
            }
        return n;
    };
    EXPECT_EQ(borderInk(img), 0);
    r.mng->to_PaintBoardCod();
    img = r.shot();
    EXPECT_EQ(r.pc().board_preSize, 20);
    EXPECT_GT(borderInk(img), 10);
    EXPECT_TRUE(near(r.at(img, 4, 9), pieceColour(0)));
    EXPECT_TRUE(near(r.at(img, 0, 3), pieceColour(13)));
    r.mng->to_PaintBoardCod();
    EXPECT_EQ(r.pc().board_preSize, 8);

    r.mng->set_IsRedDown(false);
    r.mng->ini_StonesAndData();
    img = r.shot();
    EXPECT_TRUE(near(r.at(img, 4, 0), pieceColour(0)));
    EXPECT_TRUE(near(r.at(img, 7, 2), pieceColour(5))); // red cannon (1,7) flipped
    EXPECT_TRUE(near(r.at(img, 4, 9), pieceColour(7)));
}

// A move: the piece leaves its cell, stands on the target, blue marks on both cells, the sound
// by the result; a capture erases what stood there; an illegal move only drops the selection.
TEST(CCPainter, MovesOnTheScreen)
{
    CCRig r(600, 700);
    r.mng->to_iniStones();
    ASSERT_EQ(r.mng->go_Stone(QPoint(7, 7), QPoint(4, 7)), KZCC_MV_NORMAL);
    QImage img = r.shot();
    EXPECT_TRUE(near(r.at(img, 4, 7), pieceColour(5)));
    EXPECT_FALSE(near(r.at(img, 7, 7), pieceColour(5)));
    EXPECT_TRUE(near(r.at(img, 7, 7, 0.3, 0.3), kWood));
    EXPECT_GT(r.marks(7, 7).first, 20);
    EXPECT_GT(r.marks(4, 7).first, 20);
    EXPECT_EQ(r.host.sounds, QList<QByteArray>{"go"});

    ASSERT_EQ(r.mng->go_Stone(QPoint(4, 7), QPoint(4, 3)), KZCC_MV_EAT);
    img = r.shot();
    EXPECT_TRUE(near(r.at(img, 4, 3), pieceColour(5)));
    EXPECT_EQ(r.marks(7, 7).first, 0);
    EXPECT_EQ(r.host.sounds.last(), QByteArray("eat"));
    EXPECT_EQ(r.mng->get_HisStoneMVCount(), 2);
    EXPECT_EQ(r.mng->get_StoneCol(QPoint(4, 3)), KZCC_COL_RED);
    EXPECT_EQ(r.mng->get_StoneCol(QPoint(4, 4)), -1);

    r.mng->sel_pos = QPoint(0, 0);
    r.mng->repaint_Mark();
    const QImage before = r.shot();
    EXPECT_EQ(r.mng->go_Stone(QPoint(0, 9), QPoint(1, 5)), KZCC_MV_ILLEGAL);
    EXPECT_EQ(r.mng->sel_pos, QPoint(-1, -1));
    EXPECT_EQ(r.shot(), before);
    EXPECT_EQ(r.host.sounds.size(), 2);

    r.mng->set_IsPlaySound(false);
    ASSERT_EQ(r.mng->go_Stone(QPoint(1, 0), QPoint(2, 2)), KZCC_MV_NORMAL);
    EXPECT_EQ(r.host.sounds.size(), 2);
}

// With black at the bottom a move is drawn in flipped cells and its marks follow; taking back
// the only move leaves no last-move mark and the piece back home.
TEST(CCPainter, FlippedMoveAndTakeBack)
{
    CCRig r(600, 700);
    r.mng->set_IsRedDown(false);
    r.mng->to_iniStones();
    ASSERT_EQ(r.mng->go_Stone(QPoint(1, 9), QPoint(2, 7)), KZCC_MV_NORMAL);
    QImage img = r.shot();
    EXPECT_TRUE(near(r.at(img, 6, 2), pieceColour(3))); // red horse
    EXPECT_GT(r.marks(7, 0).first, 20);
    EXPECT_GT(r.marks(6, 2).first, 20);
    EXPECT_EQ(r.marks(1, 9).first, 0);

    ASSERT_EQ(r.mng->goBack_OneStepBase(), 1);
    img = r.shot();
    EXPECT_EQ(r.allMarkInk(), 0);
    EXPECT_EQ(r.mng->last_MovPos.src_pos, QPoint(-1, -1));
    EXPECT_TRUE(near(r.at(img, 7, 0), pieceColour(3)));
    EXPECT_TRUE(near(r.at(img, 6, 2, 0.3, 0.3), kWood));
    EXPECT_EQ(r.mng->goBack_OneStepBase(), 0);

    // two moves, one taken back without painting: the first move is the last one again
    ASSERT_EQ(r.mng->go_LogicStone(QPoint(1, 9), QPoint(2, 7)), KZCC_MV_NORMAL);
    ASSERT_EQ(r.mng->go_LogicStone(QPoint(7, 0), QPoint(6, 2)), KZCC_MV_NORMAL);
    EXPECT_TRUE(r.mng->go_LogicBackOneStep());
    EXPECT_EQ(r.mng->last_MovPos.src_pos, QPoint(1, 9));
    EXPECT_EQ(r.mng->last_MovPos.dst_pos, QPoint(2, 7));
}

// The selection and the hover mark are dark red; leaving the board clears the hover only.
TEST(CCPainter, HoverAndSelectionMarks)
{
    CCRig r(600, 700);
    r.mng->to_iniStones();
    r.mng->sel_pos = QPoint(1, 7);
    r.mng->repaint_Mark();
    EXPECT_GT(r.marks(1, 7).second, 20);
    r.mng->to_Paint_MouseMove(8 + 56 * 3 + 28, 8 + 56 * 5 + 28);
    EXPECT_EQ(r.mng->mouse_X, 3);
    EXPECT_EQ(r.mng->mouse_Y, 5);
    EXPECT_GT(r.marks(3, 5).second, 20);
    EXPECT_EQ(r.pc().ctl_marks->cursor().shape(), Qt::PointingHandCursor);
    r.mng->to_Paint_MouseMove(2, 2);
    EXPECT_EQ(r.mng->mouse_X, -1);
    EXPECT_EQ(r.marks(3, 5).second, 0);
    EXPECT_GT(r.marks(1, 7).second, 20);
    EXPECT_EQ(r.pc().ctl_marks->cursor().shape(), Qt::ArrowCursor);
}

TEST(CCPainter, CoordinateHint)
{
    EXPECT_EQ(TKZCCShowManagerInterface::get_CodHintText(QPoint(0, 9)), QStringLiteral(" A , 1  "));
    EXPECT_EQ(TKZCCShowManagerInterface::get_CodHintText(QPoint(8, 0)), QStringLiteral(" I , 10  "));
    CCRig r(600, 700);
    r.room.show();
    r.mng->show_CodHint(100, 50, QPoint(4, 5));
    ASSERT_TRUE(r.mng->Label_Hint);
    EXPECT_TRUE(r.mng->Label_Hint->isVisible());
    EXPECT_EQ(r.mng->Label_Hint->pos(), QPoint(100 + 30 + 12, 50 + 62));
    EXPECT_EQ(r.mng->Label_Hint->text(), QStringLiteral(" E , 5  "));
    r.mng->ShowCtrl_MNGMouseUp();
    EXPECT_FALSE(r.mng->Label_Hint->isVisible());
}

// Shadows fall to the lower right of a piece on a normal board and never on a small one; a
// character mark writes blue ink into its cell only.
TEST(CCPainter, ShadowsAndCharacterMarks)
{
    const auto darkness = [](CCRig &r) {
        r.mng->to_iniStones();
        const QImage img = r.shot();
        return r.at(img, 4, 9, 48.0 / 56, 48.0 / 56).lightness();
    };
    CCRig plain(600, 700), shaded(600, 700, false, 9), small(600, 700, true, 9);
    EXPECT_LT(darkness(shaded) + 40, darkness(plain));
    EXPECT_FALSE(small.pc().can_ShaDow(4, 9));
    EXPECT_TRUE(shaded.pc().can_ShaDow(4, 9));
    EXPECT_FALSE(shaded.pc().can_ShaDow(9, 9));

    plain.pc().Draw_ChrMark(2, 2, QStringLiteral("A"));
    plain.pc().Draw_ChrMark(9, 2, QStringLiteral("B"));
    const QImage &chr = plain.pc().ctl_chrmarks->img;
    int inCell = 0, outside = 0;
    const QRect cell(plain.pc().cell_Origin(2, 2), QSize(56, 56));
    for (int y = 0; y < chr.height(); ++y)
        for (int x = 0; x < chr.width(); ++x)
            if (qAlpha(chr.pixel(x, y)) > 128)
                (cell.contains(x, y) ? inCell : outside)++;
    EXPECT_GT(inCell, 20);
    EXPECT_EQ(outside, 0);
    plain.pc().clrDraw_ChrNumMarks();
    EXPECT_EQ(qAlpha(plain.pc().ctl_chrmarks->img.pixel(cell.center())), 0);
}

// A board in play with the program's own boards and pieces, kept as a picture of the build.
TEST(CCPainter, PictureOfABoardInPlay)
{
    QTemporaryDir dir;
    for (const char *lib : {"TENROA.rcc", "KZCCS.rcc"})
        ASSERT_TRUE(QFile::copy(tenro_ShippedDir() + lib, dir.filePath(lib))) << lib;
    TTenroResourceMIX res(dir.path(), 1, false);
    res.load_boards();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    res.load_ccres();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    ASSERT_FALSE(res.CC_StoneList.isEmpty());
    res.set_CCHsSkinShadow(2);
    res.set_CCHsSkinBD3D(4);
    res.CC_NowBdImgIdx = 1 % std::max<qsizetype>(1, res.img_bg.size());

    QWidget room;
    room.resize(600, 680);
    RecCCHost host;
    TKZCCShowManagerInterface mng(&room, &res, &host);
    mng.to_iniStones();
    mng.to_PaintBoardCod();
    const QList<std::pair<QPoint, QPoint>> moves{
        {{7, 7}, {4, 7}}, {{7, 0}, {6, 2}}, {{7, 9}, {6, 7}}, {{8, 0}, {7, 0}}, {{8, 9}, {7, 9}},
        {{1, 0}, {2, 2}}, {{7, 9}, {7, 3}}, {{1, 2}, {1, 5}}, {{4, 7}, {4, 3}},
    };
    for (const auto &m : moves)
        ASSERT_GT(mng.go_Stone(m.first, m.second), 0) << m.first.x() << m.first.y() << m.second.x() << m.second.y();
    mng.sel_pos = QPoint(1, 7);
    mng.repaint_Mark();
    mng.paint_ctrl->Draw_ChrMark(2, 4, QStringLiteral("A"));
    const QImage img = mng.paint_ctrl->get_ComposedImage();
    ASSERT_FALSE(img.isNull());
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    EXPECT_TRUE(img.save(QStringLiteral(TENRO_ARTIFACT_DIR "/cchess_painter.png")));
}
