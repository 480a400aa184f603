/*
 * Drives a TTenroShowManager through googletest cases and checks it from three sides: return
 * values, the logic board it keeps, and pixels read back from its drawing layers. Most play tests
 * build a TPlayRig, which ties the manager to a parent widget, board resources and a recording
 * host for sounds and window messages. Moves enter through game_StepOne or put_ShowStone, and the
 * tests then compare the ink in single cells with what the game state demands. The mouse tests use
 * a smaller rig with hand-computed pixel positions. One test plays a long game with the shipped
 * resources and saves a picture of it.
 */
#include "CCaseName.h"
#include "CShippedFiles.h"
#include "GoBoardRig.h"

#include "CTerritoryJudge.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>
#include <span>

namespace {
// One mouse position with the point it must map to. The flag precise goes into Is_MouseCrt, and
// want is (-1, -1) when the pixel must hit nothing.
struct HitCase
{
    int x, y;
    bool precise;
    QPoint want;
};

class GoManagerHit : public ::testing::TestWithParam<HitCase>
{ };

// 400 x 300 parent, 19 lines: margin P 6, layer W 297, cell C 15.
TEST_P(GoManagerHit, MousePixelToPoint)
{
    const HitCase c = GetParam();
    TGoBoardRig rig(400, 300);
    TTenroShowManager mng(&rig.parent, rig.res.get(), 19);
    mng.Is_MouseCrt = c.precise;
    EXPECT_EQ(mng.trans_MouseToBoardPos(c.x, c.y), c.want) << c.x << "," << c.y << " precise " << c.precise;
}

const QPoint kNone(-1, -1);
// The point is (pixel - 6) div 15, and precise mode also looks at the remainder. For x = 58: 58 -
// 6 = 52 = 3 x 15 + 7, so column 3 with offset 7. For y = 73: 67 = 4 x 15 + 7, so row 4. Precise
// mode accepts offsets 3 to 9 on both axes, so x = 60 (offset 9) hits and x = 61 (offset 10)
// misses, and y = 61 (offset 10) misses although its x is good.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoManagerHit,
    ::testing::Values(HitCase{6, 50, false, kNone}, // on the margin line
                      HitCase{5, 50, false, kNone}, // in the margin
                      HitCase{50, 6, false, kNone}, HitCase{7, 7, false, {0, 0}},
                      HitCase{7, 7, true, kNone},                                    // cell edge, precise: offset 1 < 3
                      HitCase{58, 73, false, {3, 4}},                                // on the crossing
                      HitCase{58, 73, true, {3, 4}}, HitCase{51, 73, false, {3, 4}}, // half-way between two lines
                      HitCase{51, 73, true, kNone}, HitCase{54, 73, true, {3, 4}},   // offset 3 = C div 4: inside
                      HitCase{53, 73, true, kNone}, HitCase{60, 73, true, {3, 4}},   // offset 9 = 3 x (C div 4): inside
                      HitCase{61, 73, true, kNone}, HitCase{58, 61, true, kNone},
                      HitCase{290, 290, false, {18, 18}}, // last pixel before the right margin
                      HitCase{291, 100, false, kNone},    // W - P
                      HitCase{300, 100, false, kNone},    // outside the picture
                      HitCase{-3, 100, false, kNone}, HitCase{100, 400, false, kNone}),
    [](const auto &info) {
        // Googletest wants unique names made of letters, digits and underscores. The "_Precise"
        // ending separates cases that share a pixel, such as (58, 73), and the raw text for x = -3
        // holds a minus sign, so the text goes through tenro_CaseName.
        const HitCase &c = info.param;
        return tenro_CaseName("X" + std::to_string(c.x) + "_Y" + std::to_string(c.y) + (c.precise ? "_Precise" : ""));
    });

// Two margins of 6 leave at most 8 of the 20 pixels for 19 lines, so the whole-pixel cell size is
// 0. Pixel (8, 8) lies past the left and top margin, so the margin check alone would not turn it
// away.
TEST(GoManager, NoCellsNoPoint)
{
    TGoBoardRig rig(20, 20);
    TTenroShowManager mng(&rig.parent, rig.res.get(), 19);
    EXPECT_EQ(mng.trans_MouseToBoardPos(8, 8), kNone);
    mng.game_resetRoad(0); // a size from a bad message: no lines, no division by zero
    EXPECT_EQ(mng.trans_MouseToBoardPos(8, 8), kNone);
    EXPECT_EQ(mng.game_StepOne(0, 0, STONE_BLACK), -1);
}

TEST(GoManager, CreatedWithDefaults)
{
    TGoBoardRig rig(400, 300);
    // Set before the manager is built, because the test expects the constructor to take its mouse
    // mode from the resources.
    rig.res->is_mouseCrt = true;
    TRecGoHost host;
    TTenroShowManager mng(&rig.parent, rig.res.get(), 13, &host);
    EXPECT_EQ(mng.Mark_Last, MARKLAST_POLY);
    EXPECT_TRUE(mng.Is_MouseCrt);
    EXPECT_TRUE(mng.Is_BlackTurn);
    EXPECT_TRUE(mng.Is_SoundPlay);
    EXPECT_FALSE(mng.IsOrbit_Judge);
    EXPECT_EQ(mng.mouse_X, -1);
    EXPECT_EQ(mng.Logic_Board->get_BoardRoad(), 13);
    ASSERT_NE(mng.Label_Hint, nullptr);
    EXPECT_TRUE(mng.Label_Hint->isHidden());
    EXPECT_EQ(mng.Label_Hint->size(), QSize(100, 24));
    EXPECT_EQ(mng.Label_Hint->palette().color(QPalette::Window), QColor(0x07, 0x42, 0x7C));
    EXPECT_EQ(mng.get_BoardImgWidth(), mng.Ctrl_Show->ctl_stones->width());
    // Resizing the parent is followed by an explicit set_Resize. At 400 x 300 the layer is 297
    // wide, so a width above 400 shows that the board was measured again.
    rig.parent.resize(600, 500);
    mng.set_Resize();
    EXPECT_GT(mng.get_BoardImgWidth(), 400);
    mng.set_Visible(false);
    EXPECT_TRUE(mng.Ctrl_Show->ctl_codlayer->isHidden());
}

// Members are built in the order base, host, mng and destroyed in reverse. The manager receives
// pointers to the parent, the resources and the host, so mng has to stay the last member; placed
// before host, it would be given an object not yet built and would outlive it.
struct TPlayRig : TGoBoardRig
{
    TRecGoHost host;
    TTenroShowManager mng;
    TPlayRig(int road = 19) : TGoBoardRig(820, 800, 10, 0), mng(&parent, res.get(), road, &host) { }
    int c() const { return mng.Ctrl_Show->get_CellSize(); }
    // Pixel of the middle of cell v on a layer, along either axis: margin 6, v whole cells, 1,
    // then half a cell. With a cell of 15, v = 3 gives 6 + 45 + 1 + 7 = 59.
    int centre(int v) const { return 6 + v * c() + 1 + c() / 2; }
    QRgb stonePx(int x, int y) const { return mng.Ctrl_Show->ctl_stones->img.pixel(centre(x), centre(y)); }
    // Bare board at the same pixel as stonePx. When the two are equal, no stone is drawn there,
    // which is how the tests see that a captured or taken-back stone was wiped.
    QRgb emptyPx(int x, int y) const { return mng.Ctrl_Show->img_bgbmp.pixel(centre(x), centre(y)); }
    CellInk marks(int x, int y) const { return inkOf(mng.Ctrl_Show->ctl_marks->img, 6, c(), x, y); }
    CellInk squares(int x, int y) const { return inkOf(mng.Ctrl_Show->ctl_rctmarks->img, 6, c(), x, y); }
};

TEST(GoManager, StepOnePlaysCapturesAndSounds)
{
    TPlayRig r;
    EXPECT_EQ(r.mng.game_StepOne(1, 0, STONE_BLACK), 1);
    EXPECT_EQ(r.mng.game_StepOne(0, 0, STONE_WHITE), 1);
    EXPECT_GT(grey(r.stonePx(0, 0)), 230);
    // White's corner stone has just two neighbours, (1, 0) and (0, 1). This move fills the second
    // one, so the stone loses its last liberty.
    EXPECT_EQ(r.mng.game_StepOne(0, 1, STONE_BLACK), 1); // takes (0, 0)
    EXPECT_EQ(r.stonePx(0, 0), r.emptyPx(0, 0));
    EXPECT_LT(grey(r.stonePx(0, 1)), 30);
    EXPECT_EQ(r.host.sounds, (QList<QByteArray>{"go", "go", "eatone"}));
    EXPECT_EQ(r.mng.get_NowStoneIndex(), 3);

    // refused (suicide, occupied, off the board): nothing drawn, no sound, no history
    const QImage before = r.mng.Ctrl_Show->get_ComposedImage();
    // After the capture both neighbours of (0, 0) are black, so white would have no liberty there
    // and would take nothing. The next two calls try an occupied point and column 19, one past the
    // last valid column 18.
    EXPECT_EQ(r.mng.game_StepOne(0, 0, STONE_WHITE), -1);
    EXPECT_EQ(r.mng.game_StepOne(1, 0, STONE_WHITE), -1);
    EXPECT_EQ(r.mng.game_StepOne(19, 3, STONE_WHITE), -1);
    EXPECT_EQ(r.mng.Ctrl_Show->get_ComposedImage(), before);
    EXPECT_EQ(r.host.sounds.size(), 3);
    EXPECT_EQ(r.mng.get_NowStoneIndex(), 3);

    // two stones at once: the sound of several captures
    r.mng.game_resetRoad(19);
    for (const auto &[x, y, col] : {std::tuple{1, 0, STONE_BLACK},
                                    {0, 0, STONE_WHITE},
                                    {1, 1, STONE_BLACK},
                                    {0, 1, STONE_WHITE},
                                    {0, 2, STONE_BLACK}})
        ASSERT_EQ(r.mng.game_StepOne(x, y, col), 1);
    // Only the last sound is compared, since the host's list still holds the sounds from before
    // game_resetRoad.
    EXPECT_EQ(r.host.sounds.last(), QByteArray("eatmore"));
    EXPECT_EQ(r.stonePx(0, 1), r.emptyPx(0, 1));
    r.mng.Is_SoundPlay = false;
    const auto n = r.host.sounds.size();
    r.mng.game_StepOne(9, 9, STONE_WHITE);
    EXPECT_EQ(r.host.sounds.size(), n);
}

TEST(GoManager, LastMoveMarkStyles)
{
    TPlayRig r;
    // triangle: only on the last stone
    r.mng.game_StepOne(5, 5, STONE_BLACK);
    r.mng.game_StepOne(6, 5, STONE_WHITE);
    EXPECT_EQ(r.marks(5, 5).any, 0);
    // The triangle's colour depends on the stone under it: blue on white here, red on black in the
    // take-back test.
    EXPECT_GT(r.marks(6, 5).blue, 20);

    // all numbers: the last in red, the one before in the contrast colour
    TPlayRig a;
    a.mng.Mark_Last = MARKLAST_ALLNUM;
    a.mng.game_StepOne(1, 0, STONE_BLACK);
    a.mng.game_StepOne(0, 0, STONE_WHITE);
    EXPECT_GT(a.marks(1, 0).white, 3);
    EXPECT_EQ(a.marks(1, 0).red, 0);
    EXPECT_GT(a.marks(0, 0).red, 3);
    a.mng.game_StepOne(0, 1, STONE_BLACK); // captures the previous stone: its mark is cleared
    EXPECT_EQ(a.marks(0, 0).any, 0);
    EXPECT_GT(a.marks(0, 1).red, 3);
    EXPECT_GT(a.marks(1, 0).white, 3);

    // the last number only, in the contrast colour
    TPlayRig l;
    l.mng.Mark_Last = MARKLAST_LASTNUM;
    l.mng.game_StepOne(3, 3, STONE_BLACK);
    l.mng.game_StepOne(4, 3, STONE_WHITE);
    EXPECT_EQ(l.marks(3, 3).any, 0);
    EXPECT_GT(l.marks(4, 3).black, 3);
    EXPECT_EQ(l.marks(4, 3).red, 0);

    // switching goes round the three styles and redraws the marks
    const int32_t start = r.mng.Mark_Last;
    // Three calls make a full round. After the first, both stones carry numbers; after the second,
    // the older stone has no mark; after the third, the triangle is back on (6, 5). Each call has
    // to clear the old marks as well as draw new ones.
    r.mng.to_paintNum();
    EXPECT_EQ(r.mng.Mark_Last, MARKLAST_ALLNUM);
    EXPECT_GT(r.marks(5, 5).white, 3);
    EXPECT_GT(r.marks(6, 5).red, 3);
    r.mng.to_paintNum();
    EXPECT_EQ(r.marks(5, 5).any, 0);
    r.mng.to_paintNum();
    EXPECT_EQ(r.mng.Mark_Last, start);
    EXPECT_GT(r.marks(6, 5).blue, 20);
}

TEST(GoManager, HandicapStones)
{
    TPlayRig r;
    // One handicap stone places nothing, and neither does ten further down, so counts outside the
    // supported range leave the board empty.
    r.mng.game_setYieldStone(1);
    EXPECT_TRUE(r.mng.Logic_Board->get_NowBoardStones().isEmpty());
    r.mng.game_setYieldStone(5);
    // The order is part of the check, as both lists are compared element by element: four corner
    // points first, then the centre.
    const QList<QPoint> want{{15, 3}, {3, 15}, {3, 3}, {15, 15}, {9, 9}};
    const TTENROHistory &h = r.mng.Logic_Board->get_History();
    EXPECT_EQ(h.yield_stones, want);
    ASSERT_EQ(h.add_stones.size(), 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(QPoint(h.add_stones[k].pos_x, h.add_stones[k].pos_y), want[k]);
        EXPECT_EQ(h.add_stones[k].st_color, STONE_BLACK);
        EXPECT_EQ(r.mng.Logic_Board->get_StoneColor(want[k].x(), want[k].y()), STONE_BLACK);
        EXPECT_LT(grey(r.stonePx(want[k].x(), want[k].y())), 30);
    }
    EXPECT_EQ(r.mng.Logic_Board->get_NowBoardStones().size(), 5);
    // Handicap stones are kept in yield_stones and add_stones and do not count as moves, so the
    // move list stays empty.
    EXPECT_TRUE(h.stone_id.empty());
    EXPECT_TRUE(r.mng.Is_BlackTurn); // the rooms change the turn

    TPlayRig nine(9);
    nine.mng.game_setYieldStone(9);
    EXPECT_EQ(nine.mng.Logic_Board->get_History().yield_stones,
              (QList<QPoint>{{6, 2}, {2, 6}, {2, 2}, {6, 6}, {2, 4}, {6, 4}, {4, 2}, {4, 4}, {4, 6}}));
    // Clears the nine stones first; otherwise the empty board expected after the refused count of
    // 10 would prove nothing.
    nine.mng.game_resetRoad(9);
    nine.mng.game_setYieldStone(10);
    EXPECT_TRUE(nine.mng.Logic_Board->get_NowBoardStones().isEmpty());
}

TEST(GoManager, TerritoryJudgement)
{
    TPlayRig r(9);
    EXPECT_EQ(r.mng.orbit_calc(), (QList<int32_t>{0, 0, 0, 0, 0, 0})); // no engine, empty board
    EXPECT_TRUE(r.mng.IsOrbit_Judge);
    // One owner entry per point: 9 x 9 = 81.
    EXPECT_EQ(r.mng.BK_Oribt.size(), 81);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            ASSERT_EQ(r.squares(x, y).any, 0);

    r.mng.put_ShowStone(2, 2, STONE_BLACK);
    r.mng.put_ShowStone(2, 3, STONE_WHITE); // dead, in black's area
    r.mng.put_ShowStone(6, 6, STONE_WHITE);
    r.mng.put_ShowStone(7, 7, STONE_BLACK); // dead, in white's area
    // Stones captured earlier count for the other side. Black's total is 1 dead white stone on the
    // board + 44 points + this 1 = 46; white's is 1 dead black stone + 35 points + 0 = 36.
    r.mng.Logic_Board->dead_white = 1;      // one white stone taken in play
    std::vector<int32_t> seen;
    // Both arrays are indexed x * size + y. Stones arrive as 0 empty, 1 black, 2 white, while
    // owners use 1 for black and -1 for white. Columns 0 to 4 give black 45 points, less its live
    // stone = 44; the other 36 less white's live stone give 35. The point under a dead stone stays
    // in the count.
    r.host.judge = [&](const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size) {
        seen = stones;
        for (int32_t x = 0; x < size; ++x)
            for (int32_t y = 0; y < size; ++y)
                owners[size_t(x * size + y)] = x < 5 ? 1 : -1;
        return true;
    };
    // live black, live white, black total, white total, dead black, dead white
    EXPECT_EQ(r.mng.orbit_calc(), (QList<int32_t>{1, 1, 1 + 44 + 1, 1 + 35 + 0, 1, 1}));
    ASSERT_EQ(seen.size(), 81u);
    EXPECT_EQ(seen[2 * 9 + 2], 1);
    EXPECT_EQ(seen[2 * 9 + 3], 2);
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(r.squares(0, 0).black, r.squares(8, 8).white); // same square, other colour
    EXPECT_GT(r.squares(0, 0).black, 10);
    EXPECT_GT(r.squares(2, 3).black, 10); // dead white stone
    EXPECT_GT(r.squares(7, 7).white, 10); // dead black stone
    EXPECT_EQ(r.squares(2, 2).any, 0);    // live stones unmarked
    EXPECT_EQ(r.squares(6, 6).any, 0);

    r.mng.orbit_cancel();
    EXPECT_FALSE(r.mng.IsOrbit_Judge);
    EXPECT_EQ(r.squares(0, 0).any, 0);

    // a failing engine: every point neutral, nothing marked, captures still count
    r.host.judge = [](const std::vector<int32_t> &, std::vector<int32_t> &owners, int32_t) {
        // Every point is given to black before failure is returned, so the result below also shows
        // that the owners of a failed call are ignored.
        owners.assign(owners.size(), 1);
        return false;
    };
    // With no owners no stone is dead, so both sides have 2 live stones. Live stones add nothing
    // to the totals: black's 1 comes from dead_white alone.
    EXPECT_EQ(r.mng.orbit_calc(), (QList<int32_t>{2, 2, 1, 0, 0, 0}));
    EXPECT_EQ(r.squares(0, 0).any, 0);
}

TEST(GoManager, TakeBackRestoresCapturedStonesAndTheMark)
{
    TPlayRig r;
    // Taking back with no move played returns -1; a successful take-back returns 1.
    EXPECT_EQ(r.mng.game_StepBack(), -1);
    r.mng.game_StepOne(1, 0, STONE_BLACK);
    r.mng.game_StepOne(0, 0, STONE_WHITE);
    r.mng.game_StepOne(0, 1, STONE_BLACK);
    EXPECT_EQ(r.mng.game_StepBack(), 1);
    EXPECT_EQ(r.mng.Logic_Board->get_StoneColor(0, 0), STONE_WHITE);
    EXPECT_EQ(r.mng.Logic_Board->get_StoneColor(0, 1), STONE_EMPTY);
    EXPECT_GT(grey(r.stonePx(0, 0)), 230);
    EXPECT_EQ(r.stonePx(0, 1), r.emptyPx(0, 1));
    EXPECT_GT(r.marks(0, 0).blue, 20); // the triangle is back on the move now last
    EXPECT_EQ(r.marks(0, 1).any, 0);
    EXPECT_EQ(r.mng.game_StepBack(), 1); // a move without captures
    EXPECT_GT(r.marks(1, 0).red, 20);
    EXPECT_EQ(r.stonePx(0, 0), r.emptyPx(0, 0));
}

TEST(GoManager, VariationPlaysItsMovesAndLabels)
{
    TPlayRig r;
    // The list holds two normal moves, a pass at (-1, -1) and a move onto the occupied (3, 3). The
    // pass counts and the last move does not, which gives index 3. The label at column 30 lies off
    // the board and must do no harm.
    const QList<TTenroStone> moves{TTenroStone(2, 2, STONE_BLACK, 1), TTenroStone(3, 3, STONE_WHITE, 2),
                                   TTenroStone(-1, -1, STONE_BLACK, 3), TTenroStone(3, 3, STONE_BLACK, 4)};
    const QList<Stone_Mark> labels{Stone_Mark{5, 5, QLatin1Char('A'), 0}, Stone_Mark{30, 5, QLatin1Char('B'), 0}};
    r.mng.show_VaryObj(TTenroVaryObj(0, QStringLiteral("v"), &moves, &labels));
    EXPECT_EQ(r.mng.Logic_Board->get_StoneColor(2, 2), STONE_BLACK);
    EXPECT_EQ(r.mng.Logic_Board->get_StoneColor(3, 3), STONE_WHITE); // the occupied point is refused
    EXPECT_EQ(r.mng.get_NowStoneIndex(), 3);
    EXPECT_GT(grey(r.stonePx(3, 3)), 230);
    EXPECT_GT(r.marks(5, 5).red, 5);
    // The variation is played silently, yet the sound switch must still be on afterwards.
    EXPECT_TRUE(r.host.sounds.isEmpty());
    EXPECT_TRUE(r.mng.Is_SoundPlay);
}

TEST(GoManager, StoneAndMarkMessagesToTheMainWindow)
{
    TPlayRig r;
    r.mng.Room_ID = 70001;
    r.mng.send_GoStoneMsg(3, 15, STONE_WHITE);
    r.mng.send_GoMarkMsg(4, 5, QLatin1Char('A'));
    ASSERT_EQ(r.host.msgs.size(), 2);
    // The point is packed as x in bits 16 and up, y in bits 8 to 15, and the colour or character
    // code in the low byte. Here 3 x 65536 + 15 x 256 + 2 = 200450.
    EXPECT_EQ(r.host.msgs[0], std::make_tuple(2025, 70001, (3 << 16) | (15 << 8) | 2));
    EXPECT_EQ(r.host.msgs[1], std::make_tuple(2026, 70001, (4 << 16) | (5 << 8) | 65));
    // A pass has coordinates of -1, and each must be cut to one byte, 255. Uncut, the sign bits of
    // y would spill over x and the bits above it.
    EXPECT_EQ(TTenroShowManager::pack_Point(-1, -1, STONE_BLACK), (255 << 16) | (255 << 8) | 1);
}

TEST(GoManager, HoverLayerPaintsTheSideToMove)
{
    TPlayRig r;
    // Paints the top layer into a transparent image of its own, so alpha tells whether the layer
    // drew anything, without the board behind it.
    auto hover = [&] {
        TTenroBoardLayer *top = r.mng.Ctrl_Show->ctl_codlayer;
        QImage img(top->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        top->on_Paint(p); // what the layer's paint event draws
        // The painter is closed before the image is returned, so that nothing is still painting on
        // it.
        p.end();
        return img;
    };
    EXPECT_EQ(qAlpha(hover().pixel(r.centre(4), r.centre(4))), 0);
    r.mng.mouse_X = 4;
    r.mng.mouse_Y = 4;
    r.mng.Is_BlackTurn = false;
    // The image stores colours multiplied by alpha, and the hover stone is allowed to be
    // translucent. Dividing alpha out again gives the real colour, without which a
    // half-transparent white would look grey.
    const QColor c = QColor::fromRgba(qUnpremultiply(hover().pixel(r.centre(4), r.centre(4))));
    EXPECT_GT(c.alpha(), 120);
    EXPECT_GT(c.red(), 230); // white to move
}

// A board in play as the user sees it, kept as a picture of the build.
TEST(GoManager, PictureOfABoardInPlay)
{
    // Declared before res, so the directory with the copied files is removed only after the
    // resources that were loaded from it are gone.
    QTemporaryDir dir;
    for (const char *lib : {"TENROA.rcc", "TENROB.rcc"})
        QFile::copy(tenro_ShippedDir() + lib, dir.filePath(lib));
    TTenroResourceMIX res(dir.path(), 0, false);
    res.load_boards();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    res.load_stones();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    // Keeps the index inside the list: with 5 boards it is 3, with 2 boards it is 1. The max
    // avoids a remainder by zero when the list is empty.
    res.set_BoardImg(3 % std::max<qsizetype>(1, res.img_bg.size()));
    res.now_shadow = 9;
    res.now_board3d = 60;

    QWidget room;
    room.resize(640, 620);
    QPalette pal = room.palette();
    pal.setColor(QPalette::Window, QColor(52, 63, 80));
    room.setPalette(pal);
    room.setAutoFillBackground(true);
    TRecGoHost host;
    TTerritoryJudge judge;
    judge.load_TerritoryDll();
    // Adapts the host's vectors to the spans that do_DllJudge takes. The owners span refers to the
    // caller's vector, so results are written straight into it.
    host.judge = [&](const std::vector<int32_t> &stones, std::vector<int32_t> &owners, int32_t size) {
        return judge.do_DllJudge(std::span<const int32_t>(stones), size, std::span<int32_t>(owners));
    };
    TTenroShowManager mng(&room, &res, 19, &host);
    mng.draw_boardcod();
    mng.Mark_Last = MARKLAST_ALLNUM;
    // the first 110 moves of a game GNU Go played against itself
    const QList<QPoint> moves{
        {15, 3},  {2, 15},  {15, 15}, {3, 2},   {4, 15},  {4, 16},  {5, 16},  {3, 16},  {5, 15},  {2, 13},
        {9, 15},  {2, 4},   {9, 2},   {16, 13}, {16, 11}, {14, 13}, {13, 15}, {12, 13}, {11, 15}, {15, 5},
        {13, 3},  {16, 3},  {16, 2},  {16, 4},  {17, 2},  {16, 9},  {16, 14}, {17, 12}, {15, 10}, {13, 10},
        {6, 2},   {15, 14}, {16, 15}, {2, 9},   {13, 5},  {5, 5},   {5, 11},  {15, 7},  {5, 9},   {4, 7},
        {18, 5},  {17, 7},  {10, 13}, {13, 6},  {10, 11}, {11, 8},  {4, 1},   {3, 11},  {4, 13},  {3, 1},
        {9, 8},   {5, 1},   {6, 1},   {4, 2},   {5, 17},  {4, 17},  {11, 6},  {7, 5},   {6, 8},   {17, 14},
        {17, 15}, {18, 15}, {18, 16}, {18, 14}, {17, 17}, {6, 0},   {7, 0},   {5, 0},   {9, 4},   {12, 6},
        {12, 5},  {14, 5},  {7, 2},   {17, 5},  {5, 3},   {4, 3},   {14, 14}, {15, 13}, {13, 13}, {13, 12},
        {13, 14}, {18, 4},  {12, 12}, {12, 11}, {11, 12}, {11, 11}, {10, 10}, {14, 4},  {14, 3},  {5, 18},
        {6, 18},  {4, 18},  {7, 17},  {11, 7},  {10, 6},  {5, 2},   {14, 12}, {17, 11}, {13, 11}, {12, 9}};
    int32_t col = STONE_BLACK;
    for (const QPoint &m : moves) {
        // Stops at the first refused move, because every later position, capture and number
        // depends on the moves before it.
        ASSERT_EQ(mng.game_StepOne(m.x(), m.y(), col), 1) << m.x() << "," << m.y();
        col = col == STONE_BLACK ? STONE_WHITE : STONE_BLACK;
    }
    const QList<int32_t> count = mng.orbit_calc();
    ASSERT_EQ(count.size(), 6);
    // Entries 2 and 3 are the black and white totals. Loose lower bounds are enough to show that
    // both sides were given territory.
    EXPECT_GT(count[2], 20);
    EXPECT_GT(count[3], 20);
    mng.Ctrl_Show->Draw_AddChrt(8, 12, QLatin1Char('A'));
    mng.mouse_X = 9;
    mng.mouse_Y = 10;
    // Black began and 110 moves were played, an even number, so black is to move and the hover
    // stone at (9, 10) must be black.
    mng.Is_BlackTurn = true;
    room.show();
    const QImage shot = room.grab().toImage();
    // stones, numbers and the overlay are on the picture
    const int c = mng.Ctrl_Show->get_CellSize(), p = mng.Ctrl_Show->BOARD_PRESIZE, left = mng.get_BoardImgLeft(),
              top = mng.Ctrl_Show->ctl_stones->y();
    // Same formula as TPlayRig::centre, shifted by the layer's position, because the grab covers
    // the whole room widget and not one layer. Numbers and other overlays lie over the stones
    // here, so the grey limits are wider than those used on the stone layer.
    auto at = [&](int x, int y) { return shot.pixel(left + p + x * c + 1 + c / 2, top + p + y * c + 1 + c / 2); };
    EXPECT_LT(grey(at(15, 3)), 90);
    EXPECT_GT(grey(at(2, 15)), 150);
    // QImage::save does not create directories, so the target has to exist first.
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(TENRO_ARTIFACT_DIR "/go_painter.png")));
}
} // namespace

namespace {
// Turns the usual order of destruction round: the panel dies while the manager on the stack lives
// on. Its pointers to the layers and the label must then read as null, and its destructor still
// runs at the end of the test, where a second delete would strike.
TEST(GoManager, ParentFreedBeforeTheManager)
{
    TGoBoardRig rig(400, 300);
    auto *panel = new QWidget(&rig.parent);
    panel->resize(400, 300);
    TTenroShowManager mng(panel, rig.res.get(), 19);
    delete panel; // layers and hint label go with it; the manager must not free them again
    EXPECT_EQ(mng.Ctrl_Show->ctl_stones, nullptr);
    EXPECT_EQ(mng.Label_Hint, nullptr);
}
} // namespace
