/*
 * Drives TKZICQPStudyMng through its modes: stepping through a record, studying from a position,
 * and setting up a board. Records are built as text by recordText and loaded, then the tests
 * navigate, or click squares with add_mode deciding what a click does. Index_QPStep counts the
 * record moves played, while St_AddMoves and Add_Marks collect what the study adds. Leaving study
 * drops both and returns to the record move where it began. A finished study can also go out as a
 * diagram and be loaded again as a record.
 */
#include "ICBoardRig.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICQPStudyMng.h"
#include "IICStudyHost.h"

#include <gtest/gtest.h>

namespace {
// Keeps each study note with its room number in the order of arrival and only counts message
// boxes, so nothing waits for a user.
class TRecStudyHost : public IICStudyHost
{
public:
    QList<QPair<int32_t, QString>> notes;
    int msgBoxes = 0;
    void show_StudyNote(int32_t roomId, const QString &text) override { notes.append({roomId, text}); }
    void Show_KZFMsgDlg(const QString &) override { ++msgBoxes; }
};

const char *const kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The text of a record with these moves, marks and set-up pieces.
QString recordText(const QList<KZIC_MOVPOS> &moves, const QList<KZIC_MARK> &marks = {},
                   const QList<KZIC_Stone> &setup = {})
{
    // The record is written by the same class that reads it, so the tests need no hand-written
    // text. The lists are only lent by pointer for the length of this call.
    TKZICQiPu q;
    q.game_white = QStringLiteral("W");
    q.game_black = QStringLiteral("B");
    q.set_StepList(&moves);
    q.set_AddMarkList(&marks);
    q.set_AddStList(&setup);
    return q.get_SaveQiPuString();
}

KZIC_MARK mark(const char *square, const char *val)
{
    KZIC_MARK m;
    m.mk_pos = sq(square);
    m.mk_val = QString::fromLatin1(val);
    return m;
}

// mng receives pointers to both rig and study, so those two must stay declared before it.
struct TStudyRig
{
    TICBoardRig rig{500, 500};
    TRecStudyHost study;
    TKZICQPStudyMng mng{&rig.panel, rig.res.get(), &rig.host, &study};

    // Keeps only the piece placement, the first FEN field, so positions compare equal even when
    // the side to move or the counters differ.
    QString fen() const { return mng.the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0); }
    // A click in the middle of a board square (white at the bottom).
    void click(const char *square)
    {
        // The handler expects pixels on the mark layer, which start at its first square. With 50
        // px squares e4 is column 4, row 4 and is clicked at (225, 225).
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), mng.is_WhiteDown);
        const int u = mng.paint_ctrl->ST_UnitSz;
        mng.ctl_StMKLayerMouseDown(s.x() * u + u / 2, s.y() * u + u / 2);
    }
    // Counts the strongly red, nearly opaque pixels of one square on the letter layer. The tests
    // take 0 as no letter and more than 10 as a letter drawn, which does not depend on its exact
    // shape.
    int redIn(const char *square) const
    {
        const QPoint s = TKZICPaintCtrl::to_Screen(sq(square), mng.is_WhiteDown);
        const int u = mng.paint_ctrl->ST_UnitSz;
        const QImage &img = mng.paint_ctrl->ctl_chrmarks->img;
        int n = 0;
        for (int x = s.x() * u; x < s.x() * u + u; ++x)
            for (int y = s.y() * u; y < s.y() * u + u; ++y)
                n += qAlpha(img.pixel(x, y)) > 200 && qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 80;
        return n;
    }
};

// Eight half-moves, so the step index runs from 0 to 8. The last two are captures, one on each
// side.
const QList<KZIC_MOVPOS> kOpening{mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6"),
                                  mv("f1", "b5"), mv("a7", "a6"), mv("b5", "c6"), mv("d7", "c6")};

TEST(ICStudy, LoadingBuildsThePgnAndNavigates)
{
    TStudyRig r;
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_NONE);
    EXPECT_FALSE(r.mng.doqp_goNext());
    EXPECT_FALSE(r.mng.doqp_goPres());
    // The second argument chooses where loading stops: false stays at the start, true plays on to
    // the end.
    ASSERT_TRUE(r.mng.Load_QPString(recordText(kOpening, {mark("d4", "A")}), false));
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_RECORD);
    EXPECT_EQ(r.mng.Index_QPStep, 0);
    EXPECT_EQ(r.fen(), QString::fromLatin1(kStartFen).section(QLatin1Char(' '), 0, 0));
    // the start position is shown, yet the PGN text holds every move
    const QString pgn = r.mng.Manul_Chs->pgn_filecont;
    EXPECT_TRUE(pgn.contains(QStringLiteral("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6"))) << pgn.toStdString();
    EXPECT_TRUE(pgn.contains(QStringLiteral("dxc6")));
    EXPECT_TRUE(r.mng.the_board->Is_BeTrsPgnQP);

    EXPECT_TRUE(r.mng.doqp_goNext());
    EXPECT_EQ(r.mng.Index_QPStep, 1);
    EXPECT_TRUE(near(r.mng.paint_ctrl->ctl_board->img.pixel(r.mng.paint_ctrl->get_SquareRect(4, 4).center()),
                     rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_WHITE))));
    // Five steps from 1 lead to 6, still short of the end, so the mark on d4 must not show yet.
    EXPECT_TRUE(r.mng.doqp_goNext5());
    EXPECT_EQ(r.mng.Index_QPStep, 6);
    EXPECT_EQ(r.redIn("d4"), 0);
    EXPECT_TRUE(r.mng.doqp_goNext());
    EXPECT_TRUE(r.mng.doqp_goNext());
    EXPECT_GT(r.redIn("d4"), 10); // the record's marks once its end is reached
    EXPECT_EQ(r.mng.deadlst_wt.size(), 1);
    EXPECT_EQ(r.mng.deadlst_bk.size(), 1);
    // Wipes the letters so that the next call, which plays nothing, can be seen to paint them
    // again.
    r.mng.clear_AddMark();
    EXPECT_FALSE(r.mng.doqp_goNext()); // at the end: marks painted, nothing played
    EXPECT_GT(r.redIn("d4"), 10);

    EXPECT_TRUE(r.mng.doqp_goPres());
    EXPECT_EQ(r.mng.Index_QPStep, 7);
    EXPECT_EQ(r.redIn("d4"), 0);
    // Five steps back from 7.
    EXPECT_TRUE(r.mng.doqp_goPres5());
    EXPECT_EQ(r.mng.Index_QPStep, 2);
    // A jump to the current step or to a negative one does nothing and says so, while a step that
    // is too large is cut down to 8.
    EXPECT_FALSE(r.mng.doqp_QP_goJump(2));
    EXPECT_FALSE(r.mng.doqp_QP_goJump(-1));
    EXPECT_TRUE(r.mng.doqp_QP_goJump(99)); // capped at the last move
    EXPECT_EQ(r.mng.Index_QPStep, 8);
    EXPECT_TRUE(r.mng.doqp_QP_goJump(3));
    EXPECT_EQ(r.mng.Index_QPStep, 3);
    // Jumping backwards takes moves back, so the history shrinks along with the index.
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 3);
    EXPECT_TRUE(r.mng.doqp_goStart());
    EXPECT_EQ(r.mng.Index_QPStep, 0);
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 0);
    EXPECT_FALSE(r.mng.doqp_goPres());
    EXPECT_FALSE(r.mng.doqp_goPres5());
    EXPECT_TRUE(r.mng.doqp_goEnd());
    EXPECT_EQ(r.mng.Index_QPStep, 8);
    EXPECT_GT(r.redIn("d4"), 10);

    // jumping to the end on loading; a text that does not parse changes nothing
    TStudyRig e;
    ASSERT_TRUE(e.mng.Load_QPString(recordText(kOpening), true));
    EXPECT_EQ(e.mng.Index_QPStep, 8);
    const QString before = e.fen();
    EXPECT_FALSE(e.mng.Load_QPString(QStringLiteral("<not a record"), false));
    EXPECT_EQ(e.mng.Index_QPStep, 8);
    EXPECT_EQ(e.mng.Manul_Chs->stone_id.size(), 8);
    EXPECT_EQ(e.fen(), before);
}

TEST(ICStudy, DamagedRecordStopsAtTheRefusedMove)
{
    TStudyRig r;
    // The third move sends the pawn from e4 over the occupied e5, which is illegal. Playing stops
    // at step 2, and the knight move behind it is not reached.
    QList<KZIC_MOVPOS> moves{mv("e2", "e4"), mv("e7", "e5"), mv("e4", "e6"), mv("g1", "f3")};
    ASSERT_TRUE(r.mng.Load_QPString(recordText(moves), true));
    EXPECT_EQ(r.mng.Index_QPStep, 2);
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 2);
    EXPECT_FALSE(r.mng.doqp_goNext());
    // taking back goes over the moves that were played, no further
    EXPECT_TRUE(r.mng.doqp_goPres());
    EXPECT_TRUE(r.mng.doqp_goPres());
    EXPECT_FALSE(r.mng.doqp_goPres());
    EXPECT_EQ(r.fen(), QString::fromLatin1(kStartFen).section(QLatin1Char(' '), 0, 0));
}

TEST(ICStudy, StudyMovesMarksAndTheWayBack)
{
    TStudyRig r;
    ASSERT_TRUE(r.mng.Load_QPString(recordText(kOpening), false));
    ASSERT_TRUE(r.mng.doqp_QP_goJump(4));
    const QString atRecord = r.fen();
    // Ending a study that was never begun is refused and leaves the record where it is.
    EXPECT_FALSE(r.mng.do_EndStudy());
    ASSERT_TRUE(r.mng.do_BeginStudy());
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_STUDY);
    // Nothing is captured in the first four moves, so the study begins with all 32 pieces.
    EXPECT_EQ(r.mng.St_BoardStones.size(), 32);
    EXPECT_EQ(r.mng.Index_StdStep, 0);

    // either colour may move, twice in a row too
    r.click("d2");
    EXPECT_EQ(r.mng.sel_pos, sq("d2"));
    r.click("d4");
    r.click("f3");
    r.click("e5");
    // Both moves are White's: the pawn to d4, then the knight taking on e5.
    ASSERT_EQ(r.mng.St_AddMoves.size(), 2);
    EXPECT_EQ(r.mng.St_AddMoves[0].pwn_chg, -1);
    EXPECT_EQ(r.mng.St_AddMoves[1].dst_pos, sq("e5"));
    EXPECT_EQ(r.mng.Index_StdStep, 2);
    // a refused move leaves nothing selected and stores nothing
    r.click("c6");
    r.click("c4");
    EXPECT_EQ(r.mng.sel_pos, QPoint(-1, -1));
    EXPECT_EQ(r.mng.St_AddMoves.size(), 2);
    r.click("e4"); // an empty square selects nothing
    // The pawn on e4 has no legal move: its own knight blocks e5, and there is nothing to take on
    // d5 or f5.
    EXPECT_EQ(r.mng.sel_pos, QPoint(-1, -1));

    // letter marks A, B, ... at most 26
    r.mng.add_mode = 2;
    r.click("a3");
    r.click("h3");
    ASSERT_EQ(r.mng.Add_Marks.size(), 2);
    EXPECT_EQ(r.mng.Add_Marks[1].mk_val, QStringLiteral("B"));
    EXPECT_GT(r.redIn("h3"), 10);
    for (int i = 0; i < 30; ++i)
        r.click("a4");
    // Two letters exist already, so 24 of the 30 clicks add one and the last six add nothing.
    // Clicking the same square again still uses up a new letter.
    EXPECT_EQ(r.mng.Add_Marks.size(), 26);
    EXPECT_EQ(r.mng.Add_Marks.last().mk_val, QStringLiteral("Z"));

    // the diagram holds the study start position, the study moves and the marks
    const std::unique_ptr<TKZHanvoSmcDgm> dgm = r.mng.get_NowScmDgm();
    ASSERT_TRUE(dgm);
    TKZICQiPu back;
    ASSERT_GE(back.loadFromString(dgm->sdgm_qpinfo), 0);
    EXPECT_EQ(back.add_stones.size(), 32);
    // In the saved text a square is its column followed by its row: d2 is (3, 6) and becomes 36,
    // d4 is (3, 4) and becomes 34.
    EXPECT_EQ(back.stone_id.size(), 2);
    // a study move that did not promote goes out with -1, as other clients write it
    EXPECT_TRUE(dgm->sdgm_qpinfo.contains(QStringLiteral("  <step  prev=\"36\"  next=\"34\"  pwchg=\"-1\" />")))
        << dgm->sdgm_qpinfo.toStdString();
    EXPECT_EQ(back.stone_id[1].pwn_chg, -1);
    EXPECT_EQ(back.add_marks.size(), 26);
    // The marks travel inside the record text, so the diagram's separate field for them stays
    // empty.
    EXPECT_TRUE(dgm->sdgm_admkinfo.isEmpty());

    // ending study returns to the record move where it began
    r.mng.add_mode = -1;
    ASSERT_TRUE(r.mng.do_EndStudy());
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_RECORD);
    EXPECT_EQ(r.fen(), atRecord);
    EXPECT_EQ(r.mng.Index_QPStep, 4);
    EXPECT_TRUE(r.mng.St_AddMoves.isEmpty());
    EXPECT_TRUE(r.mng.Add_Marks.isEmpty());
    EXPECT_EQ(r.redIn("h3"), 0);
    // in record mode clicks play nothing
    r.click("d2");
    EXPECT_EQ(r.mng.sel_pos, QPoint(-1, -1));

    // a diagram loads as a record at its end, with its note after the result
    TStudyRig d;
    dgm->sdgm_note = QStringLiteral("look at this");
    // The diagram was made before the study ended and does not depend on it. Its record has two
    // moves, so loading at the end gives step 2.
    ASSERT_TRUE(d.mng.Load_QPScmDmInfo(dgm.get()));
    EXPECT_EQ(d.mng.Index_QPStep, 2);
    EXPECT_FALSE(d.mng.Load_QPScmDmInfo(nullptr));
}

TEST(ICStudy, StudyNoteOfMate)
{
    IChsKeyDic dic;
    // LANG_DIC is shared by the whole program and dic lives only as long as this test, so the old
    // pointer is kept to be put back on the last line.
    ILangDic *const saved = tenroCtx().LANG_DIC;
    tenroCtx().LANG_DIC = &dic;
    TStudyRig r;
    // The rook on a8 mates: it covers g8, and the king on g6 covers g7 and h7.
    KZIC_Stone setup[] = {{KZIC_ST_KING, sq("h8"), KZIC_COL_BLACK},
                          {KZIC_ST_KING, sq("g6"), KZIC_COL_WHITE},
                          {KZIC_ST_ROOK, sq("a1"), KZIC_COL_WHITE}};
    ASSERT_TRUE(r.mng.Load_QPString(recordText({}, {}, QList<KZIC_Stone>(std::begin(setup), std::end(setup))), true));
    r.mng.Room_ID = -302;
    ASSERT_TRUE(r.mng.do_BeginStudy());
    r.click("a1");
    r.click("a8");
    ASSERT_EQ(r.mng.St_AddMoves.size(), 1);
    ASSERT_EQ(r.study.notes.size(), 1);
    // The note carries the manager's Room_ID unchanged, here a negative one, and the language key
    // of the mate message.
    EXPECT_EQ(r.study.notes[0], qMakePair(-302, QStringLiteral("<MSG_CHSKINGBEDD>")));
    EXPECT_TRUE(r.mng.doqp_goPres());
    r.click("a1");
    r.click("a7");
    r.click("g6");
    r.click("g5");
    // The mating move was taken back, so only the rook's move to a7 and the king's to g5 count,
    // not three.
    EXPECT_EQ(r.mng.St_AddMoves.size(), 2);
    // the study start is the set-up; goStart takes every study move back
    EXPECT_TRUE(r.mng.doqp_goStart());
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 0);
    EXPECT_FALSE(r.mng.doqp_goStart());
    tenroCtx().LANG_DIC = saved;
}

TEST(ICStudy, SetUpBecomesARecordOfItsOwn)
{
    TStudyRig r;
    ASSERT_TRUE(r.mng.Load_QPString(recordText(kOpening), true));
    r.mng.set_IsWhiteDown(false);
    r.mng.clear_Board();
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_SETUP);
    EXPECT_TRUE(r.mng.is_WhiteDown);
    // An empty set-up board has no record step at all, which -1 tells apart from 0, the start of a
    // record.
    EXPECT_EQ(r.mng.Index_QPStep, -1);
    EXPECT_EQ(r.mng.get_HisStoneMVCount(), 0);
    EXPECT_FALSE(r.mng.doqp_goNext());

    // A piece needs a real type and one of the two colours. Type 0 and colour 3 are refused, so
    // nothing is chosen for the next click.
    EXPECT_FALSE(r.mng.set_AddToBoardStone(KZIC_Stone{0, QPoint(), 1}));
    EXPECT_FALSE(r.mng.set_AddToBoardStone(KZIC_Stone{KZIC_ST_KING, QPoint(), 3}));
    r.mng.add_mode = 1;
    r.click("e1"); // nothing chosen yet
    EXPECT_EQ(r.mng.the_board->add_stones.size(), 0);
    ASSERT_TRUE(r.mng.set_AddToBoardStone(KZIC_Stone{KZIC_ST_KING, QPoint(), KZIC_COL_WHITE}));
    r.click("e1");
    r.click("a1"); // a second white king is refused with a message
    EXPECT_EQ(r.study.msgBoxes, 1);
    ASSERT_TRUE(r.mng.set_AddToBoardStone(KZIC_Stone{KZIC_ST_KING, QPoint(), KZIC_COL_BLACK}));
    r.click("e8");
    ASSERT_TRUE(r.mng.set_AddToBoardStone(KZIC_Stone{KZIC_ST_PAWN, QPoint(), KZIC_COL_WHITE}));
    r.click("a7");
    r.click("b7");
    // The chosen piece stays chosen after a click, so one choice put pawns on both a7 and b7. With
    // the two kings that makes four; the refused king was not added.
    EXPECT_EQ(r.mng.the_board->add_stones.size(), 4);
    EXPECT_TRUE(near(r.mng.paint_ctrl->ctl_board->img.pixel(r.mng.paint_ctrl->get_SquareRect(1, 1).center()),
                     rigPieceColour(rigIdx(KZIC_ST_PAWN, KZIC_COL_WHITE))));
    // During set-up there are no moves, so stepping back removes the piece placed last.
    EXPECT_TRUE(r.mng.doqp_goPres()); // removes b7 again
    EXPECT_EQ(r.mng.the_board->add_stones.size(), 3);
    EXPECT_TRUE(
        near(r.mng.paint_ctrl->ctl_board->img.pixel(r.mng.paint_ctrl->get_SquareRect(1, 1).center()), kRigLight));

    // Beginning a study from the set-up first turns the pieces into a record, so Manul_Chs and the
    // study start hold the same three.
    ASSERT_TRUE(r.mng.do_BeginStudy());
    EXPECT_EQ(r.mng.Mng_Mode, KZIC_QPMODE_STUDY);
    EXPECT_EQ(r.mng.Manul_Chs->add_stones.size(), 3);
    EXPECT_EQ(r.mng.St_BoardStones.size(), 3);
    EXPECT_EQ(r.fen(), QStringLiteral("4k3/P7/8/8/8/8/8/4K3"));
    // a promotion in study is stored with its code
    r.rig.host.dlg_Type = KZIC_ST_ROOK;
    r.click("a7");
    r.click("a8");
    ASSERT_EQ(r.mng.St_AddMoves.size(), 1);
    EXPECT_EQ(r.mng.St_AddMoves[0].pwn_chg, KZIC_PWCHG_ROOK);
}

TEST(ICStudy, RecordObjectKeepsItsOwnPgnText)
{
    TKZICQiPu given;
    ASSERT_GE(given.loadFromString(recordText(kOpening)), 0);
    TStudyRig a;
    ASSERT_TRUE(a.mng.Load_QPObject(&given, false));
    EXPECT_TRUE(a.mng.Manul_Chs->pgn_filecont.contains(QStringLiteral("4. Bxc6")));
    EXPECT_EQ(a.mng.Index_QPStep, 0);
    // This text has one move pair while the record has eight half-moves. It must be kept word for
    // word, and reaching step 8 shows that the moves come from the record and not from the text.
    given.pgn_filecont = QStringLiteral("[Event \"given\"]\n1. e4 e5");
    TStudyRig b;
    ASSERT_TRUE(b.mng.Load_QPObject(&given, true));
    EXPECT_EQ(b.mng.Manul_Chs->pgn_filecont, given.pgn_filecont);
    EXPECT_EQ(b.mng.Index_QPStep, 8);
    EXPECT_FALSE(b.mng.Load_QPObject(nullptr, true));
}
} // namespace
