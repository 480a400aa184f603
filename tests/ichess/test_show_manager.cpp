/*
 * Drives TKZICShowManagerInterface on a small test board and checks each step three ways: the
 * returned code, the manager's own state, and the pixels it paints. A test starts from a FEN or
 * the opening position, then selects by screen square or plays moves by board square, as one's
 * own, the opponent's or logic-only. Next it reads the PGN text, the recorded sounds and the board
 * or mark layer images. Selection and check highlight share MovMarkList, so several tests check
 * that a move, a refusal or a take-back empties it. Timer ticks are called by hand.
 */
#include "CCaseName.h"
#include "CShippedFiles.h"
#include "ICBoardRig.h"

#include "CKZICShowManagerInterface.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A 500 x 500 panel: 50 px squares, the board image at (0, 10), squares from (40, 40).
struct TICMngRig
{
    // The manager is given pointers into rig, so rig has to be declared first: it is then built
    // before mng and destroyed after it.
    TICBoardRig rig{500, 500};
    TKZICShowManagerInterface mng{&rig.panel, rig.res.get(), &rig.host};

    // With a FEN the position goes into the_board first and ini_StonesAndData then prepares the
    // pieces and data from it; without one, ini_Board sets up the normal start. A FEN that fails
    // to load is reported with its text but does not stop the test.
    explicit TICMngRig(const char *fen = nullptr)
    {
        if (fen) {
            int32_t side = 0;
            EXPECT_TRUE(mng.the_board->ini_BoardByFen(QString::fromLatin1(fen), side)) << fen;
            mng.ini_StonesAndData();
        } else {
            mng.ini_Board();
        }
    }
    // Centre pixel of a board square as drawn.
    QRgb at(const char *name) const
    {
        // The name is turned into a logical square, then into the screen square for the current
        // view, so the same name works whichever colour is at the bottom.
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(name), mng.is_WhiteDown);
        return mng.paint_ctrl->ctl_board->img.pixel(mng.paint_ctrl->get_SquareRect(s.x(), s.y()).center());
    }
    // Samples two pixels in from the square's corner. A piece covers the centre, so a selection or
    // check mark on an occupied square can only be told from the piece out here.
    QRgb edge(const char *name) const
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(name), mng.is_WhiteDown);
        return mng.paint_ctrl->ctl_board->img.pixel(mng.paint_ctrl->get_SquareRect(s.x(), s.y()).topLeft()
                                                    + QPoint(2, 2));
    }
    // Needs at least one accepted move, since last() on an empty history is not allowed. A refused
    // move adds no entry.
    QString lastPgn() const { return mng.the_board->play_history.stone_movs_pgn.last()->pgn_dsc; }
};

QColor piece(int32_t type, int32_t col)
{
    return rigPieceColour(rigIdx(type, col));
}

TEST(ICManager, MousePixelsToSquares)
{
    TICMngRig r;
    struct Case
    {
        int x, y;
        QPoint sq;
    };
    // With 50 px squares 49 / 50 gives 0, 50 / 50 gives 1 and 375 / 50 gives 7. Plain integer
    // division would turn -1 into square 0, so negative pixels need the separate answer (-1, -1).
    for (const Case c :
         {Case{0, 0, {0, 0}}, Case{49, 49, {0, 0}}, Case{50, 0, {1, 0}}, Case{399, 399, {7, 7}}, Case{375, 25, {7, 0}},
          Case{-1, 10, {-1, -1}}, Case{10, -1, {-1, -1}}, Case{400, 10, {8, 0}}}) // not bounded: callers check
        EXPECT_EQ(r.mng.transClickPosToLogicPos(c.x, c.y), c.sq) << c.x << "," << c.y;
    // a panel too small for a square gives no square instead of dividing by zero
    TICBoardRig tiny(60, 50);
    // The host argument is left out here, as converting pixels needs only the panel and its size.
    TKZICShowManagerInterface m(&tiny.panel, tiny.res.get());
    EXPECT_EQ(m.transClickPosToLogicPos(10, 10), QPoint(-1, -1));
}

TEST(ICManager, SelectionWithBlackAtTheBottom)
{
    TICSettingsScope s(true, false);
    TICMngRig r("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    // The view is turned before the pieces are prepared again. do_selStone takes screen squares,
    // so from here on (0, 0) means logical (7, 7), which is h1.
    r.mng.set_IsWhiteDown(false);
    r.mng.ini_StonesAndData();
    r.mng.do_selStone(0, 0); // the top-left screen square is h1
    EXPECT_EQ(r.mng.sel_pos, sq("h1"));
    ASSERT_FALSE(r.mng.MovMarkList.isEmpty());
    // The selected square itself heads the list and its targets follow. For this rook they include
    // h8 at the end of the open file and g1 beside the king.
    EXPECT_EQ(r.mng.MovMarkList.first(), sq("h1"));
    EXPECT_TRUE(r.mng.MovMarkList.contains(sq("h8")));
    EXPECT_TRUE(r.mng.MovMarkList.contains(sq("g1")));
    EXPECT_EQ(r.rig.host.sounds, QList<QByteArray>{"sel"});
    // Reads the mark by screen position instead of by name, so a mistake in the view conversion
    // shared by the helpers could not hide a mark drawn in the wrong corner.
    EXPECT_TRUE(
        near(r.mng.paint_ctrl->ctl_board->img.pixel(r.mng.paint_ctrl->get_SquareRect(0, 0).topLeft() + QPoint(2, 2)),
             kRigMvSrc));
    EXPECT_TRUE(near(r.edge("h5"), kRigMv));
    // while selected a second selection does nothing
    r.mng.do_selStone(3, 7);
    // Screen square (3, 7) is e8 in this view, the black king. The rook stays selected.
    EXPECT_EQ(r.mng.sel_pos, sq("h1"));
    // the move to a marked square clears the marks
    int32_t pc = -1;
    EXPECT_EQ(r.mng.dotrs_GoStoneSelf(mv("h1", "h5"), pc), KZIC_MV_NORMAL);
    // The output is written only for a promotion, so after a rook move it still holds the -1 it
    // was given.
    EXPECT_EQ(pc, -1);
    EXPECT_EQ(r.mng.sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(r.mng.MovMarkList.isEmpty());
    EXPECT_FALSE(near(r.edge("h4"), kRigMv));
    EXPECT_TRUE(near(r.at("h5"), piece(KZIC_ST_ROOK, KZIC_COL_WHITE)));
    // a piece without a legal move, an empty square and a square off the board select nothing
    TICMngRig start;
    // With White at the bottom (0, 7) is a1, where the rook is shut in at the start, (4, 4) is the
    // empty e4, and column 8 lies just past the h-file.
    start.mng.do_selStone(0, 7);
    start.mng.do_selStone(4, 4);
    start.mng.do_selStone(8, 7);
    EXPECT_EQ(start.mng.sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(start.rig.host.sounds.isEmpty());
}

// One row of the table: a position, one move in it, and what the manager must return, write and
// play.
struct MoveCase
{
    const char *fen;
    const char *from, *to;
    bool self;
    int32_t code; // promotion code sent with an opponent's move, or the dialog's piece for one's own
    // The rows use plain numbers: 1 a quiet move, 2 a capture, 3 check, 6 stalemate, 7 mate, 8
    // castling, and 10, 12 and 13 a promotion to queen, knight and bishop.
    int32_t result;
    const char *pgnEnds; // end of the last move's text
    QList<QByteArray> sounds;
};

class ICManagerMoves : public ::testing::TestWithParam<MoveCase>
{ };

TEST_P(ICManagerMoves, ResultTextAndSound)
{
    const MoveCase c = GetParam();
    TICMngRig r(c.fen);
    // Set for both kinds of move, but only one's own promotion asks the dialog; the opponent's
    // code is passed straight to dotrs_GoStoneOther.
    r.rig.host.dlg_Type = c.code;
    int32_t pc = -1;
    const int32_t res =
        c.self ? r.mng.dotrs_GoStoneSelf(mv(c.from, c.to), pc) : r.mng.dotrs_GoStoneOther(mv(c.from, c.to), c.code);
    EXPECT_EQ(res, c.result);
    // Only the end is compared, which leaves out anything before the move's own text. When the
    // game ends, the result follows the move, as in "Ra8#  1-0".
    EXPECT_TRUE(r.lastPgn().endsWith(QString::fromUtf8(c.pgnEnds))) << r.lastPgn().toStdString();
    EXPECT_EQ(r.rig.host.sounds, c.sounds);
    // A promotion that mates returns 7 and not its promotion code, so the h7-h8 row skips this
    // comparison.
    if (c.self && res >= KZIC_PWCHG_QUEEN && res <= KZIC_PWCHG_BISHOP) {
        EXPECT_EQ(pc, res);
    }
    EXPECT_EQ(r.mng.last_MovPos.dst_pos, sq(c.to));
    // The expected colour comes from the logical board after the move, so a promoted pawn must be
    // both stored and painted as the new piece.
    EXPECT_TRUE(near(r.at(c.to), piece(r.mng.the_board->the_borad[sq(c.to).x()][sq(c.to).y()].c_type,
                                       r.mng.the_board->the_borad[sq(c.to).x()][sq(c.to).y()].c_col)));
}

// The rows fix which result wins when several apply: mate goes before promotion, and promotion
// before capture and check. The sounds differ from that: axb8=Q+ returns 10 yet plays "eat" and
// then "chk", while a plain check such as Ra8+ plays "chk" alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ICManagerMoves,
    ::testing::Values(
        MoveCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2", "e4", true, 0, 1, "e4", {"go"}},
        MoveCase{"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5", false, 0, 2, "exd5", {"eat"}},
        MoveCase{"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", true, 0, 3, "Ra8+", {"chk"}},
        MoveCase{"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", true, 0, 8, "O-O", {"go"}},
        // own promotion: the dialog's knight; a capture that promotes gives the promotion code
        MoveCase{"7k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "a8", true, KZIC_ST_KNIGHT, 12, "a8=N", {"go"}},
        MoveCase{"1r5k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8", true, KZIC_ST_QUEEN, 10, "axb8=Q+", {"eat", "chk"}},
        MoveCase{"k7/7P/1K6/8/8/8/8/8 w - - 0 1", "h7", "h8", true, KZIC_ST_QUEEN, 7, "h8=Q#  1-0", {"go", "chk"}},
        // opponent's promotion by code, and a code nobody knows becomes a queen
        MoveCase{"4k3/8/8/8/8/8/p7/4K3 b - - 0 1", "a2", "a1", false, 13, 13, "a1=B", {"go"}},
        MoveCase{"4k3/8/8/8/8/8/p7/7K b - - 0 1", "a2", "a1", false, 99, 10, "a1=Q+", {"go", "chk"}},
        MoveCase{"7k/8/6K1/8/8/8/8/R7 w - - 0 1", "a1", "a8", true, 0, 7, "Ra8#  1-0", {"chk"}},
        MoveCase{"7k/5K2/8/8/8/8/8/6Q1 w - - 0 1", "g1", "g6", false, 0, 6, "1/2-1/2", {"go"}}),
    [](const auto &info) {
        // GoogleTest needs a different name for every row. The squares alone are not enough,
        // because a1-a8 and a2-a1 each occur twice, so the move text is added.
        const MoveCase &c = info.param;
        return tenro_CaseName(std::string(c.from) + c.to + "_" + c.pgnEnds);
    });

TEST(ICManager, CastlingWhereTheRookChecks)
{
    // The black king stands on f8, so the rook arriving on f1 gives check along the open file. The
    // result is then check and not castling.
    TICMngRig r("5k2/8/8/8/8/8/8/4K2R w K - 0 1");
    int32_t pc = -1;
    EXPECT_EQ(r.mng.dotrs_GoStoneSelf(mv("e1", "g1"), pc), KZIC_MV_CHECK);
    EXPECT_TRUE(near(r.at("g1"), piece(KZIC_ST_KING, KZIC_COL_WHITE)));
    EXPECT_TRUE(near(r.at("f1"), piece(KZIC_ST_ROOK, KZIC_COL_WHITE)));
    // Both starting squares must show bare board again, which fails if only one of the two pieces
    // is redrawn.
    EXPECT_TRUE(near(r.at("h1"), kRigLight));
    EXPECT_TRUE(near(r.at("e1"), kRigDark));
    EXPECT_EQ(r.rig.host.sounds, QList<QByteArray>{"go"});
    ASSERT_TRUE(r.mng.is_GentShowing());
    // This flag means the check sound is still owed. Castling plays "go" at once, and the first
    // tick pays the debt with "chk".
    EXPECT_TRUE(r.mng.gent_ndsd);
    r.mng.ctltm_gentTimer(); // the check sound comes with the first highlight tick
    EXPECT_EQ(r.rig.host.sounds, (QList<QByteArray>{"go", "chk"}));
    // The highlight puts the checked king's square into the same list that a selection uses, and
    // it is painted in the colour of a selected piece.
    EXPECT_EQ(r.mng.MovMarkList, QList<QPoint>{sq("f8")});
    EXPECT_TRUE(near(r.edge("f8"), kRigMvSrc));
}

TEST(ICManager, RefusedAndEmptyMovesChangeNothing)
{
    TICMngRig r("4k3/8/8/8/8/8/4r3/4K3 w - - 0 1");
    const QString fen = r.mng.the_board->get_NowFenString(1);
    // A value no promotion gives, so the check further down shows that refusals leave the output
    // alone.
    int32_t pc = 5;
    // The refusals are repeated because the first round must leave nothing behind that changes the
    // answer of the second.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.mng.dotrs_GoStoneSelf(mv("d4", "d5"), pc), -1);
        EXPECT_EQ(r.mng.dotrs_GoStoneOther(mv("d4", "d5"), 0), -1);
        EXPECT_EQ(r.mng.go_LogicStone(mv("d4", "d5")), -1);
    }
    // the king may not stay in check: refused, nothing captured, selection and marks gone
    r.mng.do_selStone(4, 7);
    // Screen square (4, 7) is e1. The king is in check but may take the unguarded rook on e2, and
    // with one legal move it can be selected.
    ASSERT_EQ(r.mng.sel_pos, sq("e1"));
    EXPECT_EQ(r.mng.dotrs_GoStoneSelf(mv("e1", "e3"), pc), -1);
    EXPECT_EQ(r.mng.last_MovPos.src_pos, QPoint(-1, -1)); // a refused own move is not shown
    // d2 lies on the rook's rank, so the king would still be attacked there.
    EXPECT_EQ(r.mng.go_LogicStone(mv("e1", "d2")), -1);
    EXPECT_EQ(pc, 5);
    EXPECT_EQ(r.mng.sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(r.mng.MovMarkList.isEmpty());
    EXPECT_EQ(r.mng.the_board->get_NowFenString(1), fen);
    EXPECT_TRUE(r.mng.deadlst_bk.isEmpty());
    // a refused logic-only move (a record's) is still the last move shown
    EXPECT_EQ(r.mng.last_MovPos.src_pos, sq("e1"));
    EXPECT_EQ(r.mng.last_MovPos.dst_pos, sq("d2"));
    // Refused moves never enter the history, so both ways of taking back have nothing to undo and
    // answer false.
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 0);
    EXPECT_FALSE(r.mng.goBack_OneStepBase());
    EXPECT_FALSE(r.mng.go_LogicBackOneStep());
}

TEST(ICManager, PromotionAskedOfTheFullScreenWindowFirst)
{
    struct Case
    {
        bool fullScr, throws;
        int dlgAsked;
        int32_t result;
    };
    // The full-screen window answers rook and the dialog bishop, so the result tells who was
    // heard: 11 without the dialog, or 13 when there is no such window or it throws.
    for (const Case c : {Case{true, false, 0, 11}, Case{false, false, 1, 13}, Case{true, true, 1, 13}}) {
        TICMngRig p("7k/8/8/8/8/8/p7/7K b - - 0 1");
        p.mng.Room_ID = 77;
        p.rig.host.has_FullScr = c.fullScr;
        p.rig.host.fullScr_Throws = c.throws;
        p.rig.host.fullScr_Type = KZIC_ST_ROOK;
        p.rig.host.dlg_Type = KZIC_ST_BISHOP;
        int32_t pc = -1;
        // A rook on a1 also checks the king on h1 along the empty rank, yet the promotion code is
        // what comes back.
        EXPECT_EQ(p.mng.dotrs_GoStoneSelf(mv("a2", "a1"), pc), c.result);
        // The window is tried once in every case, even where none exists, before the dialog is
        // considered.
        EXPECT_EQ(p.rig.host.fullScr_Asked, 1);
        EXPECT_EQ(p.rig.host.dlg_Asked, c.dlgAsked);
        EXPECT_EQ(p.rig.host.asked_Col, KZIC_COL_BLACK);
        EXPECT_EQ(pc, c.result);
    }
    // a dialog answering no promotion piece still gives a queen, never a vanished pawn
    TICMngRig q("7k/P7/8/8/8/8/8/4K3 w - - 0 1");
    q.rig.host.dlg_Type = KZIC_ST_KING;
    int32_t pc = -1;
    EXPECT_EQ(q.mng.dotrs_GoStoneSelf(mv("a7", "a8"), pc), KZIC_PWCHG_QUEEN);
    // The board is indexed by column and then by row counted from the eighth rank, so [0][0] is
    // a8.
    EXPECT_EQ(q.mng.the_board->the_borad[0][0].c_type, KZIC_ST_QUEEN);
    // asking outside the board or for a square without a pawn gives an empty piece
    KZIC_Stone st{3, QPoint(1, 1), 1};
    // The piece starts with type 3, so a type of 0 afterwards shows that the call emptied it and
    // did not just return early.
    q.mng.do_PawnChangeSelf(-1, 9, st);
    EXPECT_EQ(st.c_type, 0);
    q.mng.do_PawnChangeSelf(7, 0, st);
    EXPECT_EQ(st.c_type, 0);
}

TEST(ICManager, TakeBackCastlingEnPassantAndCapturedIcons)
{
    TICSettingsScope s(false, true);
    TICMngRig r("4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 1");
    int32_t pc = -1;
    // En passant: the white pawn lands on d6 while the captured pawn disappears from d5, so both
    // the picture and the captured list depend on a square that is not the target.
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("e5", "d6"), pc), KZIC_MV_EAT);
    EXPECT_TRUE(near(r.at("d5"), kRigLight));
    ASSERT_EQ(r.mng.deadlst_bk.size(), 1);
    // Index 0 is the first captured black piece. The rectangle is kept, because the same spot is
    // read again after the take-back and after the redraw.
    const QRect icon = r.mng.paint_ctrl->get_DeadIconRect(KZIC_COL_BLACK, 0, true);
    EXPECT_TRUE(near(r.mng.paint_ctrl->ctl_board->img.pixel(icon.center()), piece(KZIC_ST_PAWN, KZIC_COL_BLACK)));
    ASSERT_EQ(r.mng.dotrs_GoStoneOther(mv("e8", "d8"), 0), KZIC_MV_NORMAL);
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("e1", "g1"), pc), KZIC_MV_CASTLE);

    // Castling is a single step in the history, so one take-back has to return both king and rook.
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    EXPECT_TRUE(near(r.at("h1"), piece(KZIC_ST_ROOK, KZIC_COL_WHITE)));
    EXPECT_TRUE(near(r.at("e1"), piece(KZIC_ST_KING, KZIC_COL_WHITE)));
    EXPECT_TRUE(near(r.at("f1"), kRigLight));
    EXPECT_TRUE(near(r.at("g1"), kRigDark));
    EXPECT_EQ(r.mng.last_MovPos.dst_pos, sq("d8"));
    const int u = r.mng.paint_ctrl->ST_UnitSz;
    // Pixels on the mark layer count from the corner of its first square, so d8, column 3 and row
    // 0, begins at 3 * u. After the take-back the mark belongs to the king's earlier move to d8.
    EXPECT_TRUE(near(r.mng.paint_ctrl->ctl_StMKLayer->img.pixel(3 * u + 1, 0 * u + 1), kRigLtDst));

    // These two undo the king's move to d8 and then the en passant capture, which empties the
    // history.
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    EXPECT_TRUE(near(r.at("d5"), piece(KZIC_ST_PAWN, KZIC_COL_BLACK))); // on its own square, not on d6
    EXPECT_TRUE(near(r.at("d6"), kRigDark));
    EXPECT_TRUE(near(r.at("e5"), piece(KZIC_ST_PAWN, KZIC_COL_WHITE)));
    EXPECT_TRUE(r.mng.deadlst_bk.isEmpty());
    EXPECT_FALSE(near(r.mng.paint_ctrl->ctl_board->img.pixel(icon.center()), piece(KZIC_ST_PAWN, KZIC_COL_BLACK)));
    // With no move left, the last move is the empty one, marked by (-1, -1), and one more
    // take-back fails.
    EXPECT_EQ(r.mng.last_MovPos.src_pos, QPoint(-1, -1));
    EXPECT_FALSE(r.mng.goBack_OneStepBase());

    // logic-only moves keep the lists too, and a full redraw shows them
    EXPECT_EQ(r.mng.go_LogicStone(mv("e5", "d6")), KZIC_MV_EAT);
    EXPECT_EQ(r.mng.deadlst_bk.size(), 1);
    // The capture was made on the logical board, so the icon and the moved pawn are looked for
    // only after this redraw.
    r.mng.set_Resize();
    EXPECT_TRUE(near(r.mng.paint_ctrl->ctl_board->img.pixel(icon.center()), piece(KZIC_ST_PAWN, KZIC_COL_BLACK)));
    EXPECT_TRUE(near(r.at("d6"), piece(KZIC_ST_PAWN, KZIC_COL_WHITE)));
    EXPECT_TRUE(r.mng.go_LogicBackOneStep());
    EXPECT_TRUE(r.mng.deadlst_bk.isEmpty());
}

TEST(ICManager, CheckHighlightTicks)
{
    TICMngRig r("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    int32_t pc = -1;
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("a1", "a7"), pc), KZIC_MV_NORMAL);
    EXPECT_FALSE(r.mng.is_GentShowing());
    ASSERT_EQ(r.mng.dotrs_GoStoneOther(mv("e8", "d8"), 0), KZIC_MV_NORMAL);
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("a7", "a8"), pc), KZIC_MV_CHECK);
    ASSERT_TRUE(r.mng.is_GentShowing());
    // At 100 ms a tick, the ten ticks counted below last about one second. The test runs no event
    // loop, so the timer adds no ticks of its own.
    EXPECT_EQ(r.mng.ctltm_gent->interval(), 100);
    // ticks during a move animation are not counted
    r.rig.res->IC_StoneMove = true;
    // The slide is started on the painter directly and is not a move in the game, so the manager's
    // history stays as it was.
    r.mng.paint_ctrl->Draw_StoneMove(mv("e1", "e2"), KZIC_Stone{KZIC_ST_KING, sq("e2"), 1}, KZIC_Stone(), {}, true,
                                     r.mng.the_board.get(), -1);
    ASSERT_TRUE(r.mng.paint_ctrl->is_Moving());
    r.mng.ctltm_gentTimer();
    // The counter stays at 0 and no mark appears, so a highlight waits for the slide to end and
    // keeps its full length.
    EXPECT_EQ(r.mng.show_gtct, 0);
    EXPECT_TRUE(r.mng.MovMarkList.isEmpty());
    r.mng.paint_ctrl->to_StopMoveStone();
    // The slide changed only the picture, so it is painted again from the_board before the counted
    // ticks begin.
    r.mng.paint_ctrl->Draw_RepaintAll(r.mng.the_board.get(), true);
    // Nine ticks leave the king marked. Had the tick during the slide been counted, the ninth here
    // would already be the tenth and would end the highlight.
    for (int i = 0; i < 9; ++i)
        r.mng.ctltm_gentTimer();
    EXPECT_EQ(r.mng.MovMarkList, QList<QPoint>{sq("d8")});
    EXPECT_TRUE(near(r.edge("d8"), kRigMvSrc));
    EXPECT_TRUE(r.mng.is_GentShowing());
    r.mng.ctltm_gentTimer(); // the tenth
    EXPECT_FALSE(r.mng.is_GentShowing());
    EXPECT_TRUE(r.mng.MovMarkList.isEmpty());
    EXPECT_FALSE(near(r.edge("d8"), kRigMvSrc));

    // taking the checking move back ends a running highlight
    r.rig.res->IC_StoneMove = false;
    // The rook goes back to a7 so that the same check can be given again and stopped halfway this
    // time.
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("a7", "a8"), pc), KZIC_MV_CHECK);
    ASSERT_TRUE(r.mng.is_GentShowing());
    r.mng.ctltm_gentTimer();
    ASSERT_TRUE(near(r.edge("d8"), kRigMvSrc));
    // Here the take-back comes after one tick of ten, so it has to stop the timer and wipe the
    // mark itself.
    ASSERT_TRUE(r.mng.goBack_OneStepBase());
    EXPECT_FALSE(r.mng.is_GentShowing());
    EXPECT_FALSE(near(r.edge("d8"), kRigMvSrc));
}

TEST(ICManager, MouseOverMarksAndSoundSwitch)
{
    TICMngRig r;
    int32_t pc = -1;
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("e2", "e4"), pc), KZIC_MV_NORMAL);
    const int u = r.mng.paint_ctrl->ST_UnitSz;
    // A reference to the layer's image and not a copy, so each read below sees the latest
    // painting.
    const QImage &st = r.mng.paint_ctrl->ctl_StMKLayer->img;
    r.mng.to_Paint_MouseMove(75, 125); // square (1, 2)
    EXPECT_EQ(QPoint(r.mng.mouse_X, r.mng.mouse_Y), QPoint(1, 2));
    EXPECT_TRUE(near(st.pixel(u + 1, 2 * u + 1), kRigHover));
    EXPECT_TRUE(near(st.pixel(4 * u + 1, 6 * u + 1), kRigLtSrc)); // the last move stays marked
    EXPECT_TRUE(near(st.pixel(4 * u + 1, 4 * u + 1), kRigLtDst));
    r.mng.to_Paint_MouseMove(-3, 20);
    EXPECT_EQ(r.mng.mouse_X, -1);
    // The mark layer is transparent where nothing is marked, so an alpha of 0 means the hover mark
    // was erased and not painted over.
    EXPECT_EQ(qAlpha(st.pixel(u + 1, 2 * u + 1)), 0);
    r.mng.to_Paint_MouseMove(75, 125);
    // Pixel (0, 0) would be square a8 for to_Paint_MouseMove. Here it ends the hover instead, and
    // the marks of the last move stay.
    r.mng.to_Paint_MouseBaseMove(0, 0);
    EXPECT_EQ(r.mng.mouse_X, -1);
    EXPECT_EQ(qAlpha(st.pixel(u + 1, 2 * u + 1)), 0);
    EXPECT_TRUE(near(st.pixel(4 * u + 1, 4 * u + 1), kRigLtDst));

    r.mng.set_StoneSoundAffect(false);
    // The move to e4 was played with sound on, so its entry is dropped before silence is checked.
    r.rig.host.sounds.clear();
    r.mng.do_selStone(6, 0);
    EXPECT_EQ(r.mng.dotrs_GoStoneOther(mv("g8", "f6"), 0), KZIC_MV_NORMAL);
    EXPECT_TRUE(r.rig.host.sounds.isEmpty());

    // rule judgement classes
    struct Case
    {
        int32_t mk;
        int32_t cls;
    };
    // Marks 101 and 102 give class 1, and 1001 and 1004 give class 2. The values 0, 5 and 1005
    // give class 0, so the second range ends before 1005.
    for (const Case c :
         {Case{0, 0}, Case{101, 1}, Case{102, 1}, Case{1001, 2}, Case{1004, 2}, Case{1005, 0}, Case{5, 0}}) {
        r.mng.the_board->SRule_Mk = c.mk;
        r.mng.the_board->SRule_Nt = QStringLiteral("note");
        EXPECT_EQ(r.mng.get_SysRuleJd_MngMk(), c.cls) << c.mk;
        // The note is set in every round, but its text is handed out only for class 2.
        EXPECT_EQ(r.mng.get_SysRuleJd_RstStr().isEmpty(), c.cls != 2) << c.mk;
    }
}

// A game in progress as the user sees it, drawn with the default resources of the program folder.
TEST(ICManager, PictureOfABoardInPlay)
{
    // Declared before res, so the folder is deleted only after the resources loaded from it are
    // gone.
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::copy(tenro_ShippedDir() + QStringLiteral("KZICS.rcc"), dir.filePath(QStringLiteral("KZICS.rcc"))));
    TTenroResourceMIX res(dir.path(), 0, false);
    res.load_icres();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    ASSERT_FALSE(res.IC_PtStoneList.isEmpty());
    TICSettingsScope s(true, true);
    for (bool d3 : {false, true}) {
        res.IC_IsStone3D = d3;
        // The 3D pass takes the second board image if there is one: with three images 1 % 3 is 1,
        // with one image 1 % 1 is 0. The max keeps an empty list from causing a division by zero.
        res.IC_NowBdImgIdx = d3 ? 1 % std::max<qsizetype>(1, res.IC_BoardList.size()) : 0;
        QWidget room;
        room.resize(700, 640);
        QPalette pal = room.palette();
        pal.setColor(QPalette::Window, QColor(52, 63, 80));
        room.setPalette(pal);
        room.setAutoFillBackground(true);
        TRecICHost host;
        TKZICShowManagerInterface mng(&room, &res, &host);
        mng.ini_Board();
        mng.to_PaintBoardCod();
        // a Ruy Lopez, exchange variation
        const char *moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}, {"b8", "c6"}, {"f1", "b5"}, {"a7", "a6"},
                                  {"b5", "c6"}, {"d7", "c6"}, {"e1", "g1"}, {"f7", "f6"}, {"d2", "d4"}, {"e5", "d4"},
                                  {"f3", "d4"}, {"c6", "c5"}, {"d4", "b3"}, {"d8", "d1"}, {"f1", "d1"}, {"c8", "g4"}};
        int32_t pc = -1;
        // Both sides are played through the call for one's own moves. A refused move returns -1
        // and stops the test at once, since every later move relies on it.
        for (const auto &m : moves)
            ASSERT_GT(mng.dotrs_GoStoneSelf(mv(m[0], m[1]), pc), 0) << m[0] << m[1];
        // White has lost a bishop, a pawn and the queen; Black has lost a knight, a pawn and the
        // queen.
        EXPECT_EQ(mng.deadlst_wt.size(), 3);
        EXPECT_EQ(mng.deadlst_bk.size(), 3);
        mng.do_selStone(3, 7); // the rook on d1 with its targets
        mng.to_Paint_MouseMove(2 * mng.paint_ctrl->ST_UnitSz + 5, 6 * mng.paint_ctrl->ST_UnitSz + 5);
        mng.paint_ctrl->Draw_ChrMark(4, 3, QStringLiteral("A"));
        room.show();
        const QImage shot = room.grab().toImage();
        // the white king stands on g1 in the picture
        const QRect g1 = mng.paint_ctrl->get_SquareRect(6, 7).translated(mng.paint_ctrl->ctl_board->pos());
        // img_bgbmp holds the bare board, so a different pixel means a piece was drawn. Pieces in
        // 3D stand up out of their square, so that pass looks a third of a square above the
        // centre.
        EXPECT_NE(shot.pixel(g1.center() + QPoint(0, d3 ? -g1.height() / 3 : 0)),
                  mng.paint_ctrl->img_bgbmp.pixel(mng.paint_ctrl->get_SquareRect(6, 7).center()));
        QDir().mkpath(QStringLiteral(TENRO_ARTIFACT_DIR));
        EXPECT_TRUE(
            shot.save(QStringLiteral(TENRO_ARTIFACT_DIR) + (d3 ? "/ichess_painter_3d.png" : "/ichess_painter.png")));
    }
}

// A room that paints its own background, as the main window's pages do, whatever its palette says.
class TPaintedRoom : public QWidget
{
protected:
    // Green here and the dark blue-grey set in the palette below are easy to tell apart, so a band
    // filled from the palette cannot pass for the room.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(10, 200, 10)); }
};

// The 3D board leaves room above its frame for the far row's standing pieces: the room shows
// there, not a band of another colour.
TEST(ICManager, RoomAboveThe3DBoardShowsThePanel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::copy(tenro_ShippedDir() + QStringLiteral("KZICS.rcc"), dir.filePath(QStringLiteral("KZICS.rcc"))));
    TTenroResourceMIX res(dir.path(), 0, false);
    res.load_icres();
    ASSERT_TRUE(res.res_OK) << res.res_err_str.toStdString();
    res.IC_IsStone3D = true;
    TPaintedRoom room;
    room.resize(700, 640);
    QPalette pal = room.palette();
    pal.setColor(QPalette::Window, QColor(52, 63, 80));
    room.setPalette(pal);
    TRecICHost host;
    TKZICShowManagerInterface mng(&room, &res, &host);
    mng.ini_Board();
    room.show();
    const QImage shot = room.grab().toImage();
    // The local name hides the sq() helper for the rest of this test. The rectangle is moved by
    // the layer's position because the grabbed picture is in room coordinates.
    const QRect sq = mng.paint_ctrl->get_SquareRect(0, 0).translated(mng.paint_ctrl->ctl_board->pos());
    const QPoint layer = mng.paint_ctrl->ctl_board->pos();
    // Makes sure the strip really exists: with more than 45 px above the first row, the pixel read
    // two rows below the layer's top lies well clear of the squares.
    ASSERT_GT(sq.top() - layer.y(), 45);
    EXPECT_EQ(QColor(shot.pixel(sq.center().x(), layer.y() + 2)), QColor(10, 200, 10));
}
} // namespace

namespace {
// With the animation switch on: plain moves slide (silently with sounds off), castling slides only
// the rook, a promotion is drawn at once with the promoted piece.
TEST(ICManager, WhichMovesSlide)
{
    TICMngRig r("4k3/P7/8/8/8/8/8/4K2R w K - 0 1");
    r.rig.res->IC_StoneMove = true;
    r.mng.set_StoneSoundAffect(false);
    int32_t pc = -1;
    ASSERT_EQ(r.mng.dotrs_GoStoneSelf(mv("e1", "g1"), pc), KZIC_MV_CASTLE);
    ASSERT_TRUE(r.mng.paint_ctrl->is_Moving());
    EXPECT_EQ(r.mng.paint_ctrl->mv_movs.src_pos, sq("h1"));
    // -1 stands for no sound, so the slide started with sounds off has nothing to play.
    EXPECT_EQ(r.mng.paint_ctrl->mv_sound, -1);
    EXPECT_TRUE(near(r.at("g1"), piece(KZIC_ST_KING, KZIC_COL_WHITE))); // the king is there at once
    // Playing the next move while the rook still slides must first finish that slide, or the rook
    // would be missing from f1.
    ASSERT_EQ(r.mng.dotrs_GoStoneOther(mv("e8", "d8"), 0), KZIC_MV_NORMAL);
    EXPECT_TRUE(near(r.at("f1"), piece(KZIC_ST_ROOK, KZIC_COL_WHITE))); // the rook's slide was finished
    EXPECT_EQ(r.mng.paint_ctrl->mv_movs.src_pos, sq("e8"));
    // The call for the opponent's moves is not tied to one colour: here it moves a white pawn. The
    // new rook also checks the king on d8, but the promotion code is returned.
    ASSERT_EQ(r.mng.dotrs_GoStoneOther(mv("a7", "a8"), KZIC_PWCHG_ROOK), KZIC_PWCHG_ROOK);
    EXPECT_FALSE(r.mng.paint_ctrl->is_Moving());
    EXPECT_TRUE(near(r.at("a8"), piece(KZIC_ST_ROOK, KZIC_COL_WHITE)));
    EXPECT_TRUE(near(r.at("d8"), piece(KZIC_ST_KING, KZIC_COL_BLACK))); // the king's slide was finished
    EXPECT_TRUE(r.rig.host.sounds.isEmpty());
}
} // namespace
