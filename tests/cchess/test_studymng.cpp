#include "FakeLangDic.h"
#include "CBoardPictures.h"
#include "CKZCCQPStudyMng.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroResourceMIX.h"
#include "ICCStudyHost.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace test_studymng {

class RecStudyHost : public ICCStudyHost
{
public:
    QStringList notes, boxes;
    void show_StudyNote(int32_t, const QString &text) override { notes << text; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
};

CSCCMovPs mv(int sx, int sy, int dx, int dy)
{
    return CSCCMovPs(QPoint(sx, sy), QPoint(dx, dy));
}

// Seven legal opening moves.
KZCCMovPsList sevenMoves()
{
    return {mv(7, 7, 4, 7), mv(7, 0, 6, 2), mv(7, 9, 6, 7), mv(8, 0, 7, 0),
            mv(8, 9, 7, 9), mv(2, 3, 2, 4), mv(2, 6, 2, 5)};
}

QString recordText(const KZCCMovPsList &moves, const QList<KZCC_MARK> &marks = {})
{
    TKZCCQiPu q;
    q.game_red = QStringLiteral("R");
    q.game_black = QStringLiteral("B");
    q.set_StepList(&moves);
    q.set_AddMarkList(&marks);
    return q.get_SaveQiPuString();
}

// The position as text, to compare boards.
QString position(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral("..");
        }
    return s;
}

// The position after the first n moves, from a plain board.
QString positionAfter(const KZCCMovPsList &moves, int n)
{
    TKZCCBoard b;
    b.ini_StoneToBoard();
    for (int i = 0; i < n; ++i)
        b.go_Stone(moves[i].src_pos, moves[i].dst_pos);
    return position(b);
}

struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    QWidget room;
    RecStudyHost host;
    FakeLangDic dic;
    std::unique_ptr<TKZCCQPStudyMng> mng;

    Rig()
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 1, false);
        QImage wood(64, 64, QImage::Format_RGB32);
        wood.fill(QColor(200, 160, 80));
        res->img_bg = {wood};
        QList<QImage> set;
        for (int i = 0; i < 14; ++i)
            set << rig_Disc(QColor(i < 7 ? 255 : 0, 40, i < 7 ? 0 : 255), false);
        res->CC_StoneList = {set};
        room.resize(600, 660);
        mng = std::make_unique<TKZCCQPStudyMng>(&room, res.get(), nullptr, &host);
    }
    TKZCCQPStudyMng &m() { return *mng; }
    // Ink of the letter-mark layer inside one display cell.
    int markInk(int cx, int cy)
    {
        TKZCCPaintCtrl &pc = *mng->paint_ctrl;
        const QImage &img = pc.ctl_chrmarks->img;
        const QPoint o = pc.cell_Origin(cx, cy);
        int n = 0;
        for (int y = o.y(); y < o.y() + pc.ST_UnitSz && y < img.height(); ++y)
            for (int x = o.x(); x < o.x() + pc.ST_UnitSz && x < img.width(); ++x)
                n += qAlpha(img.pixel(x, y)) > 0;
        return n;
    }
};

} // namespace test_studymng

using namespace test_studymng;

// A fresh board ignores every step and every click.
TEST(CCStudyMng, FreshBoardIgnoresNavigationAndClicks)
{
    Rig r;
    EXPECT_EQ(r.m().Mng_Mode, KZCC_QPMODE_NONE);
    EXPECT_FALSE(r.m().doqp_goNext());
    EXPECT_FALSE(r.m().doqp_goNext5());
    EXPECT_FALSE(r.m().doqp_goEnd());
    EXPECT_FALSE(r.m().doqp_goPres());
    EXPECT_FALSE(r.m().doqp_goPres5());
    EXPECT_FALSE(r.m().doqp_goStart());
    EXPECT_FALSE(r.m().doqp_QP_goJump(2));
    EXPECT_FALSE(r.m().do_BeginStudy());
    r.m().add_mode = 2;
    r.m().click_Point(QPoint(4, 4));
    EXPECT_TRUE(r.m().Add_Marks.isEmpty());
    EXPECT_EQ(r.m().Index_QPStep, -1);
}

// The record navigation table: each step, its answer and the position it leaves.
TEST(CCStudyMng, RecordNavigationTable)
{
    Rig r;
    const KZCCMovPsList moves = sevenMoves();
    ASSERT_TRUE(r.m().Load_QPString(recordText(moves), false));
    EXPECT_EQ(r.m().Mng_Mode, KZCC_QPMODE_RECORD);
    struct Step
    {
        const char *name;
        std::function<bool(TKZCCQPStudyMng &)> op;
        bool done;
        int index;
    };
    const std::vector<Step> steps = {
        {"back at start", [](auto &m) { return m.doqp_goPres(); }, false, 0},
        {"back5 at start", [](auto &m) { return m.doqp_goPres5(); }, false, 0},
        {"next", [](auto &m) { return m.doqp_goNext(); }, true, 1},
        {"next5", [](auto &m) { return m.doqp_goNext5(); }, true, 6},
        {"next5 near end", [](auto &m) { return m.doqp_goNext5(); }, true, 7},
        {"next at end", [](auto &m) { return m.doqp_goNext(); }, false, 7},
        {"back", [](auto &m) { return m.doqp_goPres(); }, true, 6},
        {"back5", [](auto &m) { return m.doqp_goPres5(); }, true, 1},
        {"jump past end", [](auto &m) { return m.doqp_QP_goJump(99); }, true, 7},
        {"jump to same", [](auto &m) { return m.doqp_QP_goJump(7); }, false, 7},
        {"jump back", [](auto &m) { return m.doqp_QP_goJump(3); }, true, 3},
        {"start", [](auto &m) { return m.doqp_goStart(); }, true, 0},
        {"end", [](auto &m) { return m.doqp_goEnd(); }, true, 7},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.op(r.m()), s.done);
        EXPECT_EQ(r.m().Index_QPStep, s.index);
        EXPECT_EQ(position(*r.m().the_board), positionAfter(moves, s.index));
    }
}

// A record move the board refuses ends the record: the step count never passes the position
// shown.
TEST(CCStudyMng, RefusedRecordMoveEndsTheRecord)
{
    Rig r;
    KZCCMovPsList moves = sevenMoves().mid(0, 2);
    moves << mv(0, 9, 0, 5) << mv(8, 0, 7, 0); // the chariot cannot jump its soldier
    ASSERT_TRUE(r.m().Load_QPString(recordText(moves), true));
    EXPECT_EQ(r.m().record_Moves(), 2);
    EXPECT_EQ(r.m().Index_QPStep, 2);
    EXPECT_FALSE(r.m().doqp_goNext());
    EXPECT_EQ(position(*r.m().the_board), positionAfter(moves, 2));
    r.m().doqp_goStart();
    EXPECT_TRUE(r.m().doqp_goNext5());
    EXPECT_EQ(r.m().Index_QPStep, 2);
}

// A record of no moves: forward steps answer false and show the record's marks.
TEST(CCStudyMng, EmptyRecordShowsItsMarks)
{
    Rig r;
    KZCC_MARK mk;
    mk.mk_pos = QPoint(4, 4);
    mk.mk_val = QStringLiteral("A");
    ASSERT_TRUE(r.m().Load_QPString(recordText({}, {mk}), false));
    r.m().paint_ctrl->clrDraw_ChrNumMarks();
    EXPECT_FALSE(r.m().doqp_goNext());
    EXPECT_FALSE(r.m().doqp_goEnd());
    EXPECT_GT(r.markInk(4, 4), 0);
}

// A study from the middle of a record: moves, steps back, and the end returns to where it began.
TEST(CCStudyMng, StudyReturnsToItsRecordPosition)
{
    Rig r;
    const KZCCMovPsList moves = sevenMoves();
    ASSERT_TRUE(r.m().Load_QPString(recordText(moves), false));
    r.m().doqp_QP_goJump(3);
    ASSERT_TRUE(r.m().do_BeginStudy());
    EXPECT_FALSE(r.m().do_BeginStudy());
    EXPECT_EQ(r.m().Index_StdStep, 0);
    // an empty point selects nothing; a piece then a legal target moves
    r.m().click_Point(QPoint(4, 4));
    EXPECT_LT(r.m().sel_pos.x(), 0);
    r.m().click_Point(QPoint(4, 3));
    r.m().click_Point(QPoint(4, 4));
    r.m().click_Point(QPoint(4, 6));
    r.m().click_Point(QPoint(4, 5));
    EXPECT_EQ(r.m().Index_StdStep, 2);
    ASSERT_EQ(r.m().St_AddMoves.size(), 2);
    // a second own piece while one is selected: illegal, the selection goes
    r.m().click_Point(QPoint(0, 6));
    r.m().click_Point(QPoint(2, 5));
    EXPECT_LT(r.m().sel_pos.x(), 0);
    EXPECT_EQ(r.m().Index_StdStep, 2);
    EXPECT_TRUE(r.m().doqp_goPres());
    EXPECT_EQ(r.m().St_AddMoves.size(), 1);
    EXPECT_TRUE(r.m().doqp_goStart());
    EXPECT_FALSE(r.m().doqp_goPres());
    EXPECT_EQ(position(*r.m().the_board), positionAfter(moves, 3));
    r.m().click_Point(QPoint(0, 3));
    r.m().click_Point(QPoint(0, 4));
    ASSERT_TRUE(r.m().do_EndStudy());
    EXPECT_EQ(r.m().Mng_Mode, KZCC_QPMODE_RECORD);
    EXPECT_EQ(r.m().Index_QPStep, 3);
    EXPECT_EQ(position(*r.m().the_board), positionAfter(moves, 3));
    EXPECT_FALSE(r.m().do_EndStudy());
}

// Marks: A to Z in order, the 27th refused, and after clearing "A" again.
TEST(CCStudyMng, MarksStopAtZ)
{
    Rig r;
    ASSERT_TRUE(r.m().Load_QPString(recordText(sevenMoves()), true));
    r.m().do_BeginStudy();
    r.m().add_mode = 2;
    for (int i = 0; i < 27; ++i)
        r.m().click_Point(QPoint(i % 9, 4));
    ASSERT_EQ(r.m().Add_Marks.size(), 26);
    EXPECT_EQ(r.m().Add_Marks.first().mk_val, QStringLiteral("A"));
    EXPECT_EQ(r.m().Add_Marks.last().mk_val, QStringLiteral("Z"));
    r.m().clear_AddMark();
    r.m().click_Point(QPoint(1, 1));
    ASSERT_EQ(r.m().Add_Marks.size(), 1);
    EXPECT_EQ(r.m().Add_Marks.first().mk_val, QStringLiteral("A"));
}

// With black at the bottom a mark on (0,0) is drawn in cell (8,9).
TEST(CCStudyMng, BlackDownDrawsMarkFlipped)
{
    Rig r;
    ASSERT_TRUE(r.m().Load_QPString(recordText(sevenMoves()), true));
    r.m().set_IsRedDown(false);
    r.m().to_ResizeBdSize();
    r.m().do_BeginStudy();
    r.m().add_mode = 2;
    r.m().click_Point(QPoint(0, 0));
    EXPECT_GT(r.markInk(8, 9), 0);
    EXPECT_EQ(r.markInk(0, 0), 0);
}

// A set-up: placement areas refused with a message, then a study from it keeps the pieces as its
// start and ends on a record of no moves of that position.
TEST(CCStudyMng, SetupStudy)
{
    Rig r;
    r.m().clear_Board();
    EXPECT_EQ(r.m().Mng_Mode, KZCC_QPMODE_SETUP);
    EXPECT_FALSE(r.m().set_AddToBoardStone(nullptr));
    const CSCCStone badCol(KZCC_ST_KING, 3, 0);
    EXPECT_FALSE(r.m().set_AddToBoardStone(&badCol));
    r.m().add_mode = 1;
    const CSCCStone rk(KZCC_ST_KING, KZCC_COL_RED, 0);
    ASSERT_TRUE(r.m().set_AddToBoardStone(&rk));
    r.m().click_Point(QPoint(0, 0)); // out of the palace
    EXPECT_EQ(r.host.boxes, QStringList{QStringLiteral("<ERR_CCHSADSTPOS>")});
    r.m().click_Point(QPoint(4, 9));
    const CSCCStone bk(KZCC_ST_KING, KZCC_COL_BLACK, 0);
    r.m().set_AddToBoardStone(&bk);
    r.m().click_Point(QPoint(3, 0));
    const CSCCStone rc(KZCC_ST_CHE, KZCC_COL_RED, 0);
    r.m().set_AddToBoardStone(&rc);
    r.m().click_Point(QPoint(0, 5));
    ASSERT_EQ(r.m().the_board->add_stones.size(), 3);
    // the last piece can be taken off again
    EXPECT_TRUE(r.m().doqp_goPres());
    EXPECT_FALSE(r.m().the_board->get_StoneAt(QPoint(0, 5)).is_Occupied());
    r.m().click_Point(QPoint(0, 5));
    ASSERT_TRUE(r.m().do_BeginStudy());
    EXPECT_EQ(r.m().St_BoardStones.size(), 3);
    r.m().click_Point(QPoint(0, 5));
    r.m().click_Point(QPoint(0, 1));
    EXPECT_EQ(r.m().Index_StdStep, 1);
    ASSERT_TRUE(r.m().do_EndStudy());
    EXPECT_EQ(r.m().record_Moves(), 0);
    EXPECT_EQ(r.m().Manul_Chs->add_stones.size(), 3);
    EXPECT_TRUE(r.m().the_board->get_StoneAt(QPoint(0, 5)).is_Occupied());
}

// The diagram holds the study's start, its moves and its marks, and reads back as a record.
TEST(CCStudyMng, DiagramReadsBack)
{
    Rig r;
    ASSERT_TRUE(r.m().Load_QPString(recordText(sevenMoves()), false));
    r.m().doqp_QP_goJump(2);
    r.m().do_BeginStudy();
    r.m().click_Point(QPoint(7, 9));
    r.m().click_Point(QPoint(6, 7));
    r.m().add_mode = 2;
    r.m().click_Point(QPoint(6, 2));
    const auto dgm = r.m().get_NowScmDgm();
    ASSERT_TRUE(dgm);
    EXPECT_TRUE(dgm->sdgm_admkinfo.isEmpty());
    TKZCCQiPu back;
    ASSERT_GE(back.loadFromString(dgm->sdgm_qpinfo), 0);
    EXPECT_EQ(back.game_red, QStringLiteral("R"));
    EXPECT_EQ(back.add_stones.size(), 32);
    ASSERT_EQ(back.stone_id.size(), 1);
    EXPECT_EQ(back.stone_id[0].dst_pos, QPoint(6, 7));
    ASSERT_EQ(back.add_marks.size(), 1);
    EXPECT_EQ(back.add_marks[0].mk_pos, QPoint(6, 2));
    // another board shows the same position from the diagram
    Rig other;
    ASSERT_TRUE(other.m().Load_QPScmDmInfo(dgm.get()));
    EXPECT_EQ(position(*other.m().the_board), position(*r.m().the_board));
}

// Damaged, oversized and missing files, and a diagram without record text, load nothing and
// leave the loaded record alone.
TEST(CCStudyMng, BadInputLeavesBoardAlone)
{
    Rig r;
    ASSERT_TRUE(r.m().Load_QPString(recordText(sevenMoves()), false));
    r.m().doqp_goNext();
    const QString before = position(*r.m().the_board);
    QTemporaryDir d;
    const QString damaged = d.filePath(QStringLiteral("bad.ccf"));
    const QString huge = d.filePath(QStringLiteral("huge.ccf"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(recordText(sevenMoves()).toUtf8().left(80));
        QFile g(huge);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        ASSERT_TRUE(g.resize(TKZCCQiPu::MAX_FILE_BYTES + 1));
    }
    EXPECT_FALSE(r.m().Load_QPFile(damaged));
    EXPECT_FALSE(r.m().Load_QPFile(huge));
    EXPECT_FALSE(r.m().Load_QPFile(d.filePath(QStringLiteral("none.ccf"))));
    TKZHanvoSmcDgm empty;
    EXPECT_FALSE(r.m().Load_QPScmDmInfo(&empty));
    EXPECT_FALSE(r.m().Load_QPScmDmInfo(nullptr));
    EXPECT_FALSE(r.m().Load_QPObject(nullptr, true));
    EXPECT_EQ(r.m().Index_QPStep, 1);
    EXPECT_EQ(r.m().record_Moves(), 7);
    EXPECT_EQ(position(*r.m().the_board), before);
}
