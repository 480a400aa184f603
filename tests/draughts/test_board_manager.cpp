/*
 * Drives a 10 by 10 draughts board manager with mouse events, moves, buttons and game records,
 * then checks its state, the sounds and messages its host received, and the pixels of the composed
 * board. A small fixture joins panel, resources, recording host and manager, while two
 * parameterised suites run tables of mouse points and judged positions. Order matters: the mode
 * has to be set, or a position or record loaded, before clicks, studies or take-backs mean
 * anything. A new game also has to be parsed for the side to move before its movable pieces can be
 * marked.
 */
#include "CCaseName.h"
#include "CShippedFiles.h"
#include "PDBoardRig.h"

#include "CKZHanvoSmcDgm.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QPalette>
#include <gtest/gtest.h>

namespace {
// Each test builds its own rig, so mode, selection, history and recorded sounds never carry over
// from one test to the next.
struct MngRig
{
    // The declaration order counts: mng is built from pointers to rig and host, so both must come
    // before it, and members are destroyed in reverse, so the manager goes first.
    TPDBoardRig rig;
    TRecPDHost host;
    TKZPDSMngItfc mng;
    explicit MngRig(int w = 500, int h = 500) : rig(w, h), mng(&rig.parent, rig.res.get(), &host) { }
    QImage img() const { return mng.paint_ctrl->get_ComposedImage(); }
    // The centre of a square tells which piece stands there, or that it is bare, while the corner
    // shows the mark for selectable, destination, source or last-moved-to. Both compose the image
    // anew, so they see the board as it is at the call.
    QRgb centre(int n) const { return pdCentre(*mng.paint_ctrl, img(), sq(n)); }
    QRgb corner(int n) const { return pdCorner(*mng.paint_ctrl, img(), sq(n)); }
    // A pixel of the pointer layer inside the view cell (x, y).
    QPoint at(int x, int y) const { return QPoint(24 + x * 44 + 10, 24 + y * 44 + 10); }
};

// ---- hit-testing: a 500 x 500 panel gives margin 24, squares of 44, a layer 488 wide

struct HitCase
{
    // Here x and y are pixels of the pointer layer, and want is the expected cell, with (-1, -1)
    // for no hit. With board set the answer is a board square that follows wtdown; without it the
    // cell as seen on screen. With black at the bottom, pixel (25, 25) gives (9, 9) the first way
    // and (0, 0) the second.
    int x, y;
    bool wtdown, board;
    QPoint want;
};

class PDHitTest : public ::testing::TestWithParam<HitCase>
{ };

TEST_P(PDHitTest, MousePixelsToSquares)
{
    const HitCase c = GetParam();
    MngRig r;
    r.mng.to_SetWhiteDown(c.wtdown);
    // A hit needs each pixel strictly between 24 and 464, and the cell is the distance from the
    // margin divided by 44. So 67 gives 43 / 44 = 0, 68 gives 1 and 463 gives 439 / 44 = 9, while
    // 24 and 464 themselves miss.
    EXPECT_EQ(r.mng.get_DwCod_BD(c.x, c.y, c.board), c.want) << c.x << "," << c.y;
}

// The turned rows subtract both coordinates from 9: pixel (69, 25) is screen cell (1, 0), which
// becomes board square (8, 9).
INSTANTIATE_TEST_SUITE_P(
    Cases, PDHitTest,
    ::testing::Values(
        HitCase{25, 25, true, true, {0, 0}},           // light corner square
        HitCase{24 + 44 + 1, 25, true, true, {1, 0}},  // dark square 1
        HitCase{24 + 43, 24 + 43, true, true, {0, 0}}, // last pixel of the first square
        HitCase{24 + 44, 24 + 43, true, true, {1, 0}}, HitCase{463, 463, true, true, {9, 9}}, // last pixel inside
        HitCase{24, 100, true, true, {-1, -1}},                                               // exactly on the margin
        HitCase{100, 24, true, true, {-1, -1}}, HitCase{464, 100, true, true, {-1, -1}},      // exactly at w - m
        HitCase{12, 12, true, true, {-1, -1}},                                                // on the border
        HitCase{-5, 40, true, true, {-1, -1}},                                                // outside the layer
        HitCase{700, 700, true, true, {-1, -1}}, HitCase{25, 25, false, true, {9, 9}}, // black at the bottom: turned
        HitCase{24 + 44 + 1, 25, false, true, {8, 9}}, HitCase{25, 25, false, false, {0, 0}}, // screen coordinates stay
        HitCase{463, 30, false, true, {0, 9}}),
    [](const auto &info) {
        const HitCase &c = info.param;
        // gtest needs distinct names within a suite, and the point (25, 25) occurs three times, so
        // side and coordinate kind go into the name as well.
        return tenro_CaseName("X" + std::to_string(c.x) + "_Y" + std::to_string(c.y) + (c.wtdown ? "" : "_BlackDown")
                              + (c.board ? "" : "_Screen"));
    });

TEST(PDManager, TinyPanelHasNoSquaresToHit)
{
    MngRig r(30, 30);
    ASSERT_EQ(r.mng.paint_ctrl->ST_UnitSz, 0);
    EXPECT_EQ(r.mng.get_DwCod_BD(25, 25, true), QPoint(-1, -1)); // no division by a zero square
    // The mode is set first so that the clicks are not dropped for lack of one; what keeps mouse_X
    // at -1 is then the missing squares.
    r.mng.Mng_Mode = PDMNG_DFTGM;
    r.mng.doMouse_Move({}, 25, 25);
    r.mng.doMouse_Down(Qt::RightButton, {}, 25, 25);
    EXPECT_EQ(r.mng.mouse_X, -1);
}

TEST(PDManager, PointerRecordsDarkSquaresOnly)
{
    MngRig r;
    // Cell (1, 0) is dark because x + y is odd; at() turns it into pixel (78, 34).
    r.mng.doMouse_Move({}, r.at(1, 0).x(), r.at(1, 0).y());
    EXPECT_EQ(r.mng.mouse_X, -1) << "mode -1 ignores the pointer";
    r.mng.Mng_Mode = PDMNG_DFTGM;
    r.mng.doMouse_Move({}, r.at(1, 0).x(), r.at(1, 0).y());
    EXPECT_EQ(QPoint(r.mng.mouse_X, r.mng.mouse_Y), QPoint(1, 0));
    EXPECT_EQ(r.mng.paint_ctrl->ctl_msdrt->cursor().shape(), Qt::PointingHandCursor);
    r.mng.doMouse_Move({}, r.at(0, 0).x(), r.at(0, 0).y());
    EXPECT_EQ(QPoint(r.mng.mouse_X, r.mng.mouse_Y), QPoint(1, 0)) << "a light square keeps the last dark one";
    // Pixel (5, 5) lies in the border, short of the margin of 24. Unlike a light square, leaving
    // the squares altogether clears the remembered one.
    r.mng.doMouse_Move({}, 5, 5);
    EXPECT_EQ(QPoint(r.mng.mouse_X, r.mng.mouse_Y), QPoint(-1, -1));
    EXPECT_EQ(r.mng.paint_ctrl->ctl_msdrt->cursor().shape(), Qt::ArrowCursor);
}

// Over the board the pointer is the program's own board cursor; beside it the default one.
TEST(PDManager, PointerOverTheBoardIsTheProgramsBoardCursor)
{
    MngRig r;
    QPixmap own(32, 32);
    own.fill(Qt::red);
    // The cursor is put into the resources after the manager was built, so it has to be looked up
    // when the pointer moves, not kept from construction.
    r.rig.res->crs_KZ = QCursor(own, 2, 2);
    r.mng.Mng_Mode = PDMNG_DFTGM;
    TTenroBoardLayer *top = r.mng.paint_ctrl->ctl_msdrt;
    const auto move = [top](const QPoint &p) {
        // The event goes to the layer widget itself, so the path from Qt to the manager is covered
        // too. sendEvent delivers at once and does not take ownership, which is why an event on
        // the stack will do.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), top->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(top, &e);
    };
    // The middle one, (0, 0), is a light square: the board cursor covers the whole playing area,
    // not just the squares that the manager records.
    for (const QPoint &sq : {QPoint(1, 0), QPoint(0, 0), QPoint(9, 8)}) {
        move(r.at(sq.x(), sq.y()));
        EXPECT_EQ(top->cursor().shape(), Qt::BitmapCursor) << sq.x() << "," << sq.y();
        EXPECT_TRUE(top->cursor().pixmap().toImage() == own.toImage()) << sq.x() << "," << sq.y();
    }
    move(QPoint(5, 5));
    EXPECT_EQ(top->cursor().shape(), Qt::ArrowCursor);
}

// ---- select, move, capture routes, take back

TEST(PDManager, SelectAndMoveReachModelPainterAndHost)
{
    MngRig r;
    r.mng.ini_NewDftGmBoard();
    EXPECT_EQ(r.mng.add_stones_map.size(), 40u);
    r.mng.Mng_Mode = PDMNG_DFTGM;
    // Parsing finds the moves of the side to move. With several movable pieces nothing is
    // preselected, and doDraw_NowBd then has the movable ones to mark.
    r.mng.doParse_NowBd(PDCOL_WT);
    EXPECT_FALSE(r.mng.isonly_noroad);
    EXPECT_EQ(r.mng.NowSel_Stn, nullptr);
    r.mng.doDraw_NowBd();
    // White starts on 31 to 50, so only the front row, 31 to 35, has free squares ahead; 36 is
    // blocked by its own men and stays unmarked.
    for (int n : {31, 32, 33, 34, 35})
        EXPECT_TRUE(pdNear(r.corner(n), kPdSel, 0)) << n;
    EXPECT_TRUE(pdNear(r.corner(36), kPdDark, 0));

    // Choosing a piece narrows the marks to it and its destinations: 32 may go to 27 or 28, and 31
    // loses its mark.
    r.mng.doSel_Stone(sq(32));
    EXPECT_EQ(r.mng.NowSel_Stn, r.mng.the_board->stone_At(sq(32)));
    EXPECT_EQ(r.host.sounds, QList<QByteArray>{"sel"});
    EXPECT_TRUE(pdNear(r.corner(32), kPdSel, 0));
    EXPECT_TRUE(pdNear(r.corner(27), kPdCmv, 0));
    EXPECT_TRUE(pdNear(r.corner(28), kPdCmv, 0));
    EXPECT_TRUE(pdNear(r.corner(31), kPdDark, 0));
    QPoint only;
    EXPECT_FALSE(r.mng.get_OnlyDstPt(only)) << "two destinations";

    // A played move sounds, clears the selection, passes the turn to black and replaces the choice
    // marks with source and destination marks.
    EXPECT_EQ(r.mng.go_OneStep(sq(32), sq(28), true), PDMV_MOVE);
    EXPECT_EQ(r.host.sounds.last(), QByteArray("mv"));
    EXPECT_EQ(r.mng.NowSel_Stn, nullptr);
    EXPECT_EQ(r.mng.the_board->now_col, PDCOL_BK);
    EXPECT_TRUE(pdNear(r.centre(32), kPdDark, 0));
    EXPECT_TRUE(pdNear(r.centre(28), kPdWM));
    EXPECT_TRUE(pdNear(r.corner(32), kPdSrc, 0));
    EXPECT_TRUE(pdNear(r.corner(28), kPdDst, 0));
    EXPECT_EQ(r.mng.get_LastMvPdnStr(false), QStringLiteral("32-28"));

    // refused: no such move, and a square off the board; nothing changes
    const qsizetype sounds = r.host.sounds.size();
    // Black is to move and the man on 28 is white, so this is refused. A refusal must leave
    // sounds, picture and history as they were.
    EXPECT_EQ(r.mng.go_OneStep(sq(28), sq(17), true), PDMV_NO);
    EXPECT_EQ(r.mng.go_OneStep(QPoint(-1, 3), sq(22), true), PDMV_NO);
    EXPECT_EQ(r.host.sounds.size(), sounds);
    EXPECT_TRUE(pdNear(r.centre(28), kPdWM));
    EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 1);

    r.mng.is_SoundAffect = false;
    EXPECT_EQ(r.mng.go_OneStep(sq(19), sq(23), true), PDMV_MOVE);
    EXPECT_EQ(r.host.sounds.size(), sounds) << "sounds off";
}

TEST(PDManager, RightClicksCycleThroughTheCaptureRoutes)
{
    MngRig r;
    // The man on 33 can jump 28 to 22, 29 to 24, or 39 backwards to 44: one piece with three
    // routes of one capture each.
    pdSetup(r.mng, QStringLiteral("W:W33:B28,29,39"));
    ASSERT_TRUE(r.mng.the_board->now_stmvlst.isEmpty());
    ASSERT_EQ(r.mng.the_board->now_eatmvlst.size(), 3);
    EXPECT_EQ(r.mng.NowSel_Stn, r.mng.the_board->stone_At(sq(33))) << "the only piece that can move is preselected";
    EXPECT_TRUE(r.mng.isonly_stone);
    ASSERT_EQ(r.mng.road_list.size(), 3);
    EXPECT_EQ(r.mng.doGet_NowSelRoad(), nullptr) << "all routes on show: none chosen";
    r.mng.doDraw_NowBd();
    ASSERT_EQ(r.mng.paint_ctrl->ctl_rodmnger.Rod_Lst.size(), 3);
    for (int n : {22, 24, 44}) {
        const QRect c = r.mng.paint_ctrl->get_CellRect(sq(n)); // the lines come in by other corners
        EXPECT_TRUE(pdNear(r.img().pixel(c.right() - 2, c.top() + 2), kPdCmv, 0)) << n;
    }
    // each route's line crosses its captured piece in its own colour
    const QList<QColor> pens{QColor(0, 138, 69), QColor(171, 39, 12), QColor(26, 69, 221)};
    // Each route is a single jump, so the midpoint of its first two points falls on the captured
    // piece. The colours go by route index, and the tolerance of 20 allows for blending.
    for (int k = 0; k < 3; ++k) {
        const TKZPDRdDwUnt &rd = r.mng.paint_ctrl->ctl_rodmnger.Rod_Lst[k];
        EXPECT_TRUE(pdNear(r.img().pixel((rd.dwrd_rdpts[0] + rd.dwrd_rdpts[1]) / 2), pens[k], 20)) << k;
    }

    const QPoint click = r.at(5, 6);
    // Right clicks step dw_road_idx through 0, 1 and 2, then back to -1, where all three routes
    // are drawn again, and so round to 0. With an index chosen only that route is drawn.
    for (int want : {0, 1, 2, -1, 0}) {
        r.mng.doMouse_Down(Qt::RightButton, {}, click.x(), click.y());
        EXPECT_EQ(r.mng.dw_road_idx, want);
        EXPECT_EQ(r.mng.paint_ctrl->ctl_rodmnger.Rod_Lst.size(), want == -1 ? 3 : 1);
    }
    r.mng.doMouse_Down(Qt::LeftButton, {}, click.x(), click.y());
    EXPECT_EQ(r.mng.dw_road_idx, 0) << "the left button is for the managers of the rooms";
    r.mng.Mng_Mode = PDMNG_NONE;
    r.mng.doMouse_Down(Qt::RightButton, {}, click.x(), click.y());
    EXPECT_EQ(r.mng.dw_road_idx, 0) << "nothing shown, clicks ignored";
    // Back to the mode the set-up had left, so that the rest plays with the board in use.
    r.mng.Mng_Mode = PDMNG_ADDSTN_BD;

    // the chosen route's single end square
    QPoint dst;
    ASSERT_TRUE(r.mng.get_OnlyDstPt(dst));
    EXPECT_EQ(dst, r.mng.road_list[0].mvpslst.last());
    // The route is copied because go_OneStep writes the played move back into the path it is
    // given, as the check on dstpos shows.
    TPDMvPsMk mv = *r.mng.doGet_NowSelRoad();
    EXPECT_EQ(r.mng.go_OneStep(mv, dst, true), PDMV_EAT);
    EXPECT_EQ(mv.dstpos, dst) << "the path is replaced by the move as played";
    // One captured piece gives eto; the double capture in the next test gives etm.
    EXPECT_EQ(r.host.sounds.last(), QByteArray("eto"));
    EXPECT_TRUE(pdNear(r.centre(numOf(mv.eatpslst.first())), kPdDark, 0));
    EXPECT_TRUE(pdNear(r.centre(numOf(dst)), kPdWM));
}

TEST(PDManager, OneRouteIsChosenEvenWithAllShown)
{
    MngRig r;
    // From 33 the man jumps 28 to 22 and goes on over 18 to 13, so there is one route with two
    // captures.
    pdSetup(r.mng, QStringLiteral("W:W33:B28,18"));
    ASSERT_EQ(r.mng.road_list.size(), 1);
    // An index of -1 normally means that no route is chosen, but a lone route counts as chosen
    // anyway, and callers must go by doGet_NowSelRoad rather than by the index.
    EXPECT_EQ(r.mng.dw_road_idx, -1);
    ASSERT_NE(r.mng.doGet_NowSelRoad(), nullptr);
    EXPECT_FALSE(r.mng.doDraw_NextRoad()) << "nothing to cycle";
    QPoint dst;
    ASSERT_TRUE(r.mng.get_OnlyDstPt(dst));
    EXPECT_EQ(dst, sq(13));
    EXPECT_EQ(r.mng.only_dstpt, sq(13));
    // Only the start and end squares are given; the stop on 22 comes from the route found while
    // parsing and turns up again in the notation.
    EXPECT_EQ(r.mng.go_OneStep(sq(33), sq(13), true), PDMV_EAT);
    EXPECT_EQ(r.host.sounds.last(), QByteArray("etm"));
    EXPECT_EQ(r.mng.get_LastMvPdnStr(false), QStringLiteral("33x22x13"));

    // take back: both captured pieces and the mover return, the marks go with the move
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    for (int n : {28, 18})
        EXPECT_TRUE(pdNear(r.centre(n), kPdBM)) << n;
    EXPECT_TRUE(pdNear(r.centre(33), kPdWM));
    EXPECT_TRUE(pdNear(r.centre(13), kPdDark, 0));
    EXPECT_TRUE(pdNear(r.corner(33), kPdDark, 0));
    EXPECT_FALSE(r.mng.goBack_OneStepBase()) << "nothing left to take back";
}

TEST(PDManager, ButtonsTakeBackByMode)
{
    MngRig r;
    r.mng.ini_NewDftGmBoard();
    r.mng.Mng_Mode = PDMNG_DFTGM;
    r.mng.doParse_NowBd(PDCOL_WT);
    EXPECT_FALSE(r.mng.doBtn_GoBackOne()) << "no move yet";
    // In this mode a board without a move has no record to offer, so the result is null and
    // callers must test for it.
    EXPECT_EQ(r.mng.crt_NowMndQPObj(false), nullptr) << "default position without a move";
    ASSERT_EQ(r.mng.go_OneStep(sq(32), sq(28), true), PDMV_MOVE);
    ASSERT_EQ(r.mng.go_OneStep(sq(19), sq(23), true), PDMV_MOVE);
    const std::unique_ptr<TKZHanvoSmcDgm> dgm = r.mng.crt_NowMndDgmObj(QStringLiteral("look"));
    ASSERT_TRUE(dgm);
    EXPECT_TRUE(dgm->sdgm_qpinfo.contains(QStringLiteral("32-28"))) << dgm->sdgm_qpinfo.toStdString();
    EXPECT_EQ(dgm->sdgm_usid, QStringLiteral("u77"));
    EXPECT_EQ(dgm->sdgm_note, QStringLiteral("look"));
    EXPECT_EQ(dgm->sdgm_chstype, 3);

    // One step back removes 19-23 and gives black the turn again; going back to the start then
    // removes 32-28 as well and leaves nothing for a second call.
    ASSERT_TRUE(r.mng.doBtn_GoBackOne());
    EXPECT_EQ(r.mng.the_board->now_col, PDCOL_BK);
    EXPECT_TRUE(pdNear(r.centre(19), kPdBM));
    ASSERT_TRUE(r.mng.doBtn_GoBackStart());
    EXPECT_TRUE(r.mng.the_board->play_history.mvhis_lst.isEmpty());
    EXPECT_TRUE(pdNear(r.centre(32), kPdWM));
    EXPECT_TRUE(pdNear(r.centre(28), kPdDark, 0));
    EXPECT_FALSE(r.mng.doBtn_GoBackStart());

    for (int mode : {PDMNG_NONE, PDMNG_ADDSTN, PDMNG_GMPLAY, PDMNG_GMLOOK, PDMNG_GMPAUSE}) {
        r.mng.Mng_Mode = mode;
        EXPECT_FALSE(r.mng.doBtn_GoBackOne()) << mode;
        EXPECT_FALSE(r.mng.doBtn_GoBackStart()) << mode;
        EXPECT_EQ(r.mng.crt_NowMndQPObj(false), nullptr) << mode;
    }
}

// ---- records and study

const QString kRecord = QStringLiteral("[Event \"t\"]\n[White \"A\"]\n[Black \"B\"]\n1. 32-28 19-23 2. 40-29 *");

TEST(PDManager, RecordIsCutAtItsFirstRefusedMoveAndStepped)
{
    MngRig r;
    // a record from the server or a game is replayed as the game judges moves: each on its own
    // piece, so 37-32 is played although 28x19 was compulsory ...
    ASSERT_EQ(r.mng.LoadQp_PdnStr(QStringLiteral("1. 32-28 19-23 2. 37-32 *")), 0);
    EXPECT_EQ(r.mng.qp_obj->stone_id.size(), 3);
    // ... and a move its piece cannot make (40-29) cuts the record there
    ASSERT_EQ(r.mng.LoadQp_PdnStr(kRecord), 0);
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU);
    EXPECT_EQ(r.mng.qp_obj->stone_id.size(), 2);
    // Loading leaves the board at the end of the record. The index counts moves already played, so
    // it runs from 0 to the number of moves, here 2.
    EXPECT_EQ(r.mng.qp_now_stidx, 2);
    EXPECT_TRUE(pdNear(r.centre(23), kPdBM));
    EXPECT_TRUE(pdNear(r.corner(23), kPdDst, 0));

    EXPECT_FALSE(r.mng.goQP_Next());
    EXPECT_FALSE(r.mng.goQP_End());
    EXPECT_FALSE(r.mng.goQP_Jump(2)) << "the current position";
    ASSERT_TRUE(r.mng.goQP_Pres());
    EXPECT_EQ(r.mng.qp_now_stidx, 1);
    EXPECT_TRUE(pdNear(r.centre(19), kPdBM));
    EXPECT_TRUE(pdNear(r.corner(28), kPdDst, 0));
    // Jumps are clamped to the record: -4 lands on 0 here, and 99 on 2 further down. False comes
    // back only when the position would not change, as with the jump to 2 while already there.
    ASSERT_TRUE(r.mng.goQP_Jump(-4));
    EXPECT_EQ(r.mng.qp_now_stidx, 0);
    EXPECT_TRUE(pdNear(r.centre(32), kPdWM));
    EXPECT_TRUE(pdNear(r.corner(32), kPdDark, 0)) << "no last move at the start";
    EXPECT_FALSE(r.mng.goQP_Start());
    EXPECT_FALSE(r.mng.goQP_Pres());
    ASSERT_TRUE(r.mng.goQP_Next());
    EXPECT_TRUE(pdNear(r.centre(28), kPdWM));
    ASSERT_TRUE(r.mng.goQP_Jump(99));
    EXPECT_EQ(r.mng.qp_now_stidx, 2);
    EXPECT_TRUE(pdNear(r.centre(23), kPdBM));
    ASSERT_TRUE(r.mng.goQP_Jump(1));
    EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 1);

    // The copy holds the whole record, both moves, although the board stands after the first.
    const std::unique_ptr<TKZPDQiPu> copy = r.mng.crt_NowMndQPObj(false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->stone_id.size(), 2);
    EXPECT_EQ(copy->game_white, QStringLiteral("A"));

    // a bad text leaves the board with nothing shown
    EXPECT_NE(r.mng.LoadQp_PdnStr(QStringLiteral("[Event \"x\"]1.")), 0);
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_NONE);
    EXPECT_NE(r.mng.qp_errcode, 0);
    // and a record object loads like its text, even the manager's own
    ASSERT_EQ(r.mng.LoadQp_PdnStr(kRecord), 0);
    // The argument is the object the manager itself holds and is about to replace, so its contents
    // must be read before the old one is let go.
    EXPECT_EQ(r.mng.LoadQp_PdnObj(r.mng.qp_obj.get()), 0);
    EXPECT_EQ(r.mng.qp_obj->stone_id.size(), 2);
    EXPECT_NE(r.mng.LoadQp_PdnObj(nullptr), 0);
}

TEST(PDManager, StudyFromARecordReturnsToTheRecordPosition)
{
    MngRig r;
    ASSERT_EQ(r.mng.LoadQp_PdnStr(kRecord), 0);
    EXPECT_FALSE(r.mng.goQP_Study_Over()) << "no study running";
    ASSERT_TRUE(r.mng.goQP_Study_Begin());
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU_STUDY);
    EXPECT_TRUE(r.mng.is_SclStudyMod_CanMvSt());
    // The study keeps the position it started from. Neither 32-28 nor 19-23 captured anything, so
    // that is still 40 pieces.
    EXPECT_EQ(r.mng.bdstudy_stones_list.size(), 40);
    EXPECT_EQ(r.mng.NowSel_Stn, r.mng.the_board->stone_At(sq(28))) << "the capture is compulsory";
    EXPECT_FALSE(r.mng.goQP_Study_Begin());
    ASSERT_EQ(r.mng.go_OneStep(sq(28), sq(19), true), PDMV_EAT);
    ASSERT_EQ(r.mng.go_OneStep(sq(14), sq(23), true), PDMV_EAT);
    // The study has its own move count; the two moves of the record are not part of it.
    EXPECT_EQ(r.mng.stdy_now_stidx, 2);
    // Taken during a study, the record begins with the studied position as set-up stones and holds
    // the study's moves alone: 28x19 and 14x23, not the 32-28 and 19-23 before them.
    const std::unique_ptr<TKZPDQiPu> study = r.mng.crt_NowMndQPObj(false);
    ASSERT_TRUE(study);
    EXPECT_EQ(study->add_stones.size(), 40);
    EXPECT_EQ(study->stone_id.size(), 2);
    EXPECT_TRUE(study->isfst_wt);

    ASSERT_TRUE(r.mng.doBtn_GoBackOne());
    EXPECT_EQ(r.mng.stdy_now_stidx, 1);
    // One study move is still on the board here; ending the study drops it and restores the
    // record's position, history and last-move mark, with no piece selected.
    ASSERT_TRUE(r.mng.goQP_Study_Over());
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU);
    EXPECT_EQ(r.mng.stdy_now_stidx, 0);
    EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 2);
    EXPECT_TRUE(pdNear(r.centre(28), kPdWM));
    EXPECT_TRUE(pdNear(r.centre(23), kPdBM));
    EXPECT_TRUE(pdNear(r.centre(19), kPdDark, 0));
    EXPECT_TRUE(pdNear(r.corner(23), kPdDst, 0));
    EXPECT_EQ(r.mng.NowSel_Stn, nullptr);

    // a study without a move yet gives the start position with its side to move
    ASSERT_TRUE(r.mng.goQP_Study_Begin());
    // Unlike a new game without a move, a study without one still yields an object, because its
    // starting position is worth keeping.
    const std::unique_ptr<TKZPDQiPu> empty = r.mng.crt_NowMndQPObj(false);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->stone_id.isEmpty());
    EXPECT_TRUE(empty->isfst_wt);
}

TEST(PDManager, StudyFromASetUpPositionAndItsRecord)
{
    MngRig r;
    pdSetup(r.mng, QStringLiteral("W:W31,32:B18"));
    // The map is keyed by square number and holds copies of the pieces, so playing 32-28 next does
    // not alter the set-up that the record is expected to start from.
    r.mng.add_stones_map = {{31, *r.mng.the_board->stone_At(sq(31))},
                            {32, *r.mng.the_board->stone_At(sq(32))},
                            {18, *r.mng.the_board->stone_At(sq(18))}};
    ASSERT_EQ(r.mng.go_OneStep(sq(32), sq(28), true), PDMV_MOVE);
    const std::unique_ptr<TKZPDQiPu> qp = r.mng.crt_NowMndQPObj(false);
    ASSERT_TRUE(qp);
    EXPECT_EQ(qp->add_stones.size(), 3);
    EXPECT_EQ(qp->stone_id.size(), 1);
    ASSERT_TRUE(r.mng.goQP_Study_Begin());
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_ADDSTN_STUDY);
    ASSERT_EQ(r.mng.go_OneStep(sq(18), sq(22), true), PDMV_MOVE);
    // Going back to the start inside a study undoes the study's moves only. The 32-28 played
    // before it stays, which is why the history still has one move once the study is over.
    ASSERT_TRUE(r.mng.doBtn_GoBackStart());
    EXPECT_EQ(r.mng.stdy_now_stidx, 0);
    EXPECT_TRUE(pdNear(r.centre(18), kPdBM));
    ASSERT_TRUE(r.mng.goQP_Study_Over());
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_ADDSTN_BD);
    EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 1);
}

TEST(PDManager, LocalFiles)
{
    MngRig r;
    QTemporaryDir dir;
    const QString tiny = dir.filePath(QStringLiteral("tiny.pdn")), good = dir.filePath(QStringLiteral("good.pdn"));
    const QByteArray goodText("[Event \"t\"]\n1. 32-28 19-23\n2. 28x19 14x23 2-0\n");
    // Each round's QFile is closed when it goes out of scope, so both files are complete on disk
    // before the manager reads them.
    for (const auto &[path, text] : {std::pair{tiny, QByteArray("[Event \"]")}, std::pair{good, goodText}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    r.mng.LoadQp_LocalFile(tiny);
    EXPECT_EQ(r.host.msgs, QStringList{QStringLiteral("<ERR_SGFERROR>")});
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_NONE);
    // A file that cannot be opened is reported to the host as well, which makes this the second
    // message.
    r.mng.LoadQp_LocalFile(dir.filePath(QStringLiteral("missing.pdn")));
    EXPECT_EQ(r.host.msgs.size(), 2);

    r.mng.LoadQp_LocalFile(); // cancelled
    // The filter names what it lists, as every game's record dialog does.
    EXPECT_EQ(r.host.asked, (QStringList{QStringLiteral("<MSG_SGFFILE>(*.pdn)|*.pdn"), r.host.folder}));
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_NONE);
    r.host.answer = good;
    r.mng.LoadQp_LocalFile();
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU);
    EXPECT_EQ(r.mng.qp_obj->stone_id.size(), 4);
    EXPECT_EQ(r.host.msgs.size(), 2);
}

// A xorshift generator that keeps the low byte of each state. The seed must not be zero, since
// zero shifted and xored stays zero and every byte would be the same.
QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    quint32 x = 2463534242u; // a fixed seed: the same bytes every run
    for (char &c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xff);
    }
    return b;
}

// A file that does not read is refused whole: the user is told why, and the record and board
// shown before stay as they were.
TEST(PDManager, UnreadableFilesAreRefusedWhole)
{
    // For each damaged text, msg is the one message the user must get, and label names the case
    // when a check fails.
    struct Case
    {
        const char *label;
        QByteArray text;
        QString msg;
    };
    // The last text is given its length, 19, because it contains a zero byte: built from the plain
    // literal it would end there and lose the final byte.
    const Case cases[] = {
        {"numbers that skip a move", "1. 32-28 19-23 3. 37-32 *", QStringLiteral("<ERR_PDN_MOVENUM>")},
        {"a set-up that does not read", "[FEN \":::\"]\n1. 32-28", QStringLiteral("<ERR_PDN_FEN>")},
        // what a damaged record leaves: nothing of a game survives, or no text at all
        {"a record cut in its header", "[Event \"t\"]\n[White \"A\"]\n[Bla", QStringLiteral("<ERR_SGFERROR>")},
        {"text without a tag or a move", "this is not a game record at all", QStringLiteral("<ERR_SGFERROR>")},
        {"random bytes", randomBytes(4096), QStringLiteral("<ERR_SGFERROR>")},
        {"a readable move among binary bytes", QByteArray("1. 32-28 19-23 \x01\x02\x00\x7f", 19),
         QStringLiteral("<ERR_SGFERROR>")},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        MngRig r;
        // A good record is shown first, under a name of its own, so that any trace of the refused
        // file would be noticed in the record, the history or the picture.
        ASSERT_EQ(r.mng.LoadQp_PdnStr(QStringLiteral("[Event \"shown\"]\n1. 33-28 *")), 0);
        const QImage before = r.img();
        const QString path = dir.filePath(QStringLiteral("damaged.pdn"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // The file object lives on past the load, so it is closed by hand; otherwise the text
        // could still sit in its buffer when the manager opens the path.
        f.close();
        r.mng.LoadQp_LocalFile(path);
        EXPECT_EQ(r.host.msgs, QStringList{c.msg}) << c.label;
        // The error code changes although the old record stays on show, so a nonzero code does not
        // mean that the board is blank. LoadQp_PdnStr differs: after a bad text it leaves the mode
        // at PDMNG_NONE.
        EXPECT_NE(r.mng.qp_errcode, 0) << c.label;
        EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU) << c.label;
        EXPECT_EQ(r.mng.qp_obj->game_name, QStringLiteral("shown")) << c.label;
        EXPECT_EQ(r.mng.qp_obj->stone_id.size(), 1) << c.label;
        EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 1) << c.label;
        EXPECT_EQ(r.img(), before) << c.label;
    }
}

// A file that reads is loaded up to the first move the rules refuse, as other clients load it,
// and shown there; the user is told at which move it stops.
TEST(PDManager, FileWithARefusedMoveLoadsUpToIt)
{
    // The field loaded is the number of moves kept, and msgs is everything the host is told, an
    // empty list when the record loads without complaint.
    struct Case
    {
        const char *label;
        QByteArray text;
        qsizetype loaded;
        QStringList msgs;
    };
    const QStringList bad{QStringLiteral("<ERR_PDN_BADMOVE>")};
    // A refused move still leaves a valid record. In the second case 32-23 spans two rows without
    // a capture, so no move is kept, yet the tags load and replace what was shown. The bracket
    // inside the braces must not be taken for the start of a tag, or 19-23 would be lost.
    const Case cases[] = {
        {"a move the piece cannot make", kRecord.toUtf8(), 2, bad},
        {"the first move refused", "[Event \"t\"]\n1. 32-23 19-23 *", 0, bad},
        {"a game of tags alone", "[Event \"t\"]\n[White \"A\"]\n*", 0, {}},
        {"a comment holding a bracket", "[Event \"t\"]\n1. 32-28 {see [1} 19-23 *", 2, {}},
        {"a compulsory capture skipped (judged move by move)", "1. 32-28 19-23 2. 37-32 *", 3, {}},
        {"every move plays", "1. 32-28 19-23 2. 28x19 14x23 *", 4, {}},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        MngRig r;
        ASSERT_EQ(r.mng.LoadQp_PdnStr(QStringLiteral("[Event \"shown\"]\n1. 33-28 *")), 0);
        const QString path = dir.filePath(QStringLiteral("cut.pdn"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        r.mng.LoadQp_LocalFile(path);
        EXPECT_EQ(r.host.msgs, c.msgs) << c.label;
        // Stopping at a refused move is reported by message only; the error code stays 0 because
        // the file as such was read.
        EXPECT_EQ(r.mng.qp_errcode, 0) << c.label;
        EXPECT_EQ(r.mng.Mng_Mode, PDMNG_QIPU) << c.label;
        EXPECT_NE(r.mng.qp_obj->game_name, QStringLiteral("shown")) << c.label;
        // Record length, current index and board history must agree, since the record is cut where
        // the board stopped.
        EXPECT_EQ(r.mng.qp_obj->stone_id.size(), c.loaded) << c.label;
        EXPECT_EQ(r.mng.qp_now_stidx, c.loaded) << c.label;
        EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), c.loaded) << c.label;
    }
}

// ---- judgement

struct ResultCase
{
    // The position in FEN form, side to move first; it also serves as the name of the test case.
    const char *fen;
    bool deep; // play the history that makes a draw rule apply
    int32_t result, pdnrst;
    const char *msg;
};

class PDBoardResult : public ::testing::TestWithParam<ResultCase>
{ };

TEST_P(PDBoardResult, JudgesThePosition)
{
    const ResultCase c = GetParam();
    MngRig r;
    pdSetup(r.mng, QString::fromLatin1(c.fen));
    // One round of 50-45, 1-6, 45-50 and 6-1 restores the set-up position. It stands there at the
    // start, after 4 moves and after 8, which makes the three occurrences.
    if (c.deep) {
        // both sides shuttle their kings: the third repetition of the position
        for (int k = 0; k < 2; ++k)
            for (auto [s, d] : {std::pair{50, 45}, {1, 6}, {45, 50}, {6, 1}})
                ASSERT_EQ(r.mng.go_OneStep(sq(s), sq(d), true), PDMV_MOVE) << s << "-" << d;
    }
    QString msg;
    // The call also fills msg and sets gm_pdn_rst, so the two checks below depend on its having
    // run.
    EXPECT_EQ(r.mng.get_NowBoardResult(msg), c.result);
    EXPECT_EQ(r.mng.gm_pdn_rst, c.pdnrst);
    EXPECT_EQ(msg, QString::fromUtf8(c.msg));
}

// A side to move loses with no pieces left and also with no move left: the white man on 6 is
// blocked by the piece on 1 and has no room to jump it at the edge.
INSTANTIATE_TEST_SUITE_P(Cases, PDBoardResult,
                         ::testing::Values(ResultCase{"W:B5", false, PDRST_WTEMPTY, PDNRST_BKWIN, "<CGR_PD_WTEMPTY>"},
                                           ResultCase{"B:W31", false, PDRST_BKEMPTY, PDNRST_WTWIN, "<CGR_PD_BKEMPTY>"},
                                           ResultCase{"W:W6:B1", false, PDRST_WTNOROD, PDNRST_BKWIN,
                                                      "<CGR_PD_WTNOROD>"},
                                           ResultCase{"B:W41,42,46:B46", false, PDRST_NONE, PDNRST_NONE, ""},
                                           ResultCase{"W:W31:B5", false, PDRST_NONE, PDNRST_NONE, ""},
                                           ResultCase{"W:WK46,K50:BK5,K1", true, PDRST_EQ3, PDNRST_EQ,
                                                      "【 <VRGM_RESTSTDOFF> 】( <CGR_PD_EQ3> )"}),
                         [](const auto &info) { return tenro_CaseName(info.param.fen); });

TEST(PDManager, ViewCoordinatesAndSkin)
{
    MngRig r;
    r.mng.ini_NewDftGmBoard();
    EXPECT_TRUE(r.mng.is_WhiteDown());
    r.mng.to_TrsWhiteDown();
    EXPECT_FALSE(r.mng.is_WhiteDown());
    // The pixel is worked out by hand, without the square helpers: square 1 is board cell (1, 0),
    // which turned becomes view cell (8, 9), and adding 22 reaches its middle.
    EXPECT_TRUE(pdNear(r.img().pixel(24 + 8 * 44 + 22, 24 + 9 * 44 + 22), kPdBM)) << "square 1 at the bottom";
    for (int want : {1, 2, 0, 1}) {
        r.mng.to_ChgCodDraw();
        EXPECT_EQ(r.mng.paint_ctrl->get_DwBdCodMd(), want);
    }
    // a new skin: the next board set is drawn
    r.rig.res->IC_BoardList.append(
        {rig_Solid(32, 32, kPdBg), rig_Solid(32, 32, QColor(200, 200, 255)), rig_Solid(32, 32, QColor(20, 20, 120))});
    // Changing the index alone draws nothing; reset_GoImg has to follow to rebuild board and
    // pieces from the chosen set.
    r.rig.res->PD_NowBDIdx = 1;
    r.mng.reset_GoImg();
    // Square 25 is empty in the starting position, so its centre shows the bare dark square of the
    // new set.
    EXPECT_TRUE(pdNear(r.centre(25), QColor(20, 20, 120), 0));
    EXPECT_TRUE(pdNear(r.centre(1), kPdBM)) << "pieces are drawn again";
    r.rig.parent.resize(300, 300);
    r.mng.to_ResizeBdSize();
    EXPECT_EQ(r.mng.paint_ctrl->ST_UnitSz, 24);
    EXPECT_TRUE(pdNear(r.centre(1), kPdBM));
}

TEST(PDManager, PanelFreedBeforeTheManager)
{
    TPDBoardRig rig;
    TRecPDHost host;
    // The panel is a heap child of the rig's window so that it can be deleted early. Deleting a
    // QWidget takes it off its parent's list, so the window does not delete it again.
    auto *panel = new QWidget(&rig.parent);
    panel->resize(400, 400);
    TKZPDSMngItfc mng(panel, rig.res.get(), &host);
    mng.ini_NewDftGmBoard();
    delete panel;
    mng.Mng_Mode = PDMNG_DFTGM;
    mng.doParse_NowBd(PDCOL_WT);
    EXPECT_EQ(mng.go_OneStep(sq(32), sq(28), true), PDMV_MOVE); // the model plays on; nothing to draw on
    EXPECT_TRUE(mng.goBack_OneStepBase());
    // On the 500 pixel panel this point would be cell (1, 1); with the panel gone there are no
    // squares to hit.
    EXPECT_EQ(mng.get_DwCod_BD(100, 100, true), QPoint(-1, -1));
}

// ---- a board in play as the user sees it, kept as a picture of the build

TEST(PDManager, PictureOfABoardInPlay)
{
    // Copies of the shipped resource files are loaded from a temporary folder. It is declared
    // first, so it outlives the resources and the manager that use it.
    QTemporaryDir dir;
    for (const char *lib : {"KZICS.rcc", "KZPD.rcc"})
        ASSERT_TRUE(QFile::copy(tenro_ShippedDir() + lib, dir.filePath(lib))) << lib;
    TPDBoardRig rig(640, 620);
    TTenroResourceMIX res(dir.path(), 3, false);
    res.load_icres();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    res.load_pdres();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    // This has to stop the test when the list is empty, because its size is the divisor in the
    // choice of board below.
    ASSERT_FALSE(res.IC_BoardList.isEmpty());
    ASSERT_FALSE(res.PD_StnList.isEmpty());
    res.PD_NowBDIdx = rig.set.INFO_PD_BOARD % res.IC_BoardList.size();
    res.PD_NowStIdx = 0;
    rig.set.INFO_PD_SHADOW = 2;

    QWidget &room = rig.parent;
    QPalette pal = room.palette();
    pal.setColor(QPalette::Window, QColor(52, 63, 80));
    room.setPalette(pal);
    room.setAutoFillBackground(true);
    TRecPDHost host;
    TKZPDSMngItfc mng(&room, &res, &host);
    mng.to_ChgCodDraw();
    // a middle game with a white king; black moves 18-23 into two captures for the man on 28
    pdSetup(mng, QStringLiteral("B:W28,31,32,33,34,36,37,38,39,40,43,44,K5:B6,7,8,10,11,12,13,14,16,18,21,22,26"),
            PDMNG_DFTGM);
    // After 18-23 the man on 28 can take 23 and land on 19, or take 22 and land on 17. Neither
    // jump can go on, so there are two routes, and the man is preselected as the only piece able
    // to move.
    ASSERT_EQ(mng.go_OneStep(sq(18), sq(23), true), PDMV_MOVE);
    ASSERT_EQ(mng.NowSel_Stn, mng.the_board->stone_At(sq(28)));
    ASSERT_EQ(mng.road_list.size(), 2);
    mng.doDraw_NowBd();
    room.show();
    const QImage shot = room.grab().toImage();
    // Cell rectangles are relative to the board layer while the grabbed picture covers the whole
    // room, so the layer's position is added.
    const QPoint o = mng.paint_ctrl->ctl_board->pos();
    const QRect king = mng.paint_ctrl->get_CellRect(sq(5)).translated(o);
    // Square 5 holds the white king and square 3 is empty, so equal pixels would mean that the
    // king was not drawn.
    EXPECT_NE(shot.pixel(king.center()), shot.pixel(mng.paint_ctrl->get_CellRect(sq(3)).translated(o).center()));
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(TENRO_ARTIFACT_DIR "/draughts_painter.png")));
}
} // namespace
