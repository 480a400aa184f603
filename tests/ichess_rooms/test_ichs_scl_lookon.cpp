#include "../ichess/ICBoardRig.h"
#include "CKZICSclLkOnMng.h"

#include "CKZHanvoSmcDgm.h"
#include "CKZICQiPu.h"
#include "CTenroRecdUtils.h"
#include "FakeLangDic.h"

#include <gtest/gtest.h>

namespace ichs_scl_lookon_test {

KZIC_Stone pc(const char *square, int32_t col, int32_t type)
{
    return {type, sq(square), col};
}

KZIC_MARK mk(const char *square, const char *text)
{
    return {sq(square), QString::fromLatin1(text)};
}

// A record of the moves given, as the teacher loads it.
QString recordOf(const QList<KZIC_MOVPOS> &moves, const QList<KZIC_MARK> &marks = {})
{
    TKZICQiPu q;
    q.set_StepList(&moves);
    q.set_AddMarkList(&marks);
    return q.get_SaveQiPuString();
}

const QList<KZIC_MOVPOS> kGame = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"), mv("b8", "c6")};
const QList<KZIC_Stone> kSetup = {pc("e1", 1, KZIC_ST_KING), pc("e8", 2, KZIC_ST_KING), pc("a1", 1, KZIC_ST_ROOK)};

struct TLkOnRig
{
    FakeLangDic dic;
    TICBoardRig rig{400, 400};
    TKZICSclLkOnMng mng{&rig.panel, rig.res.get(), &rig.host};
    QStringList notes;
    TLkOnRig()
    {
        mng.on_Note = [this](const QString &t) { notes << t; };
    }
    int hist() const { return int(mng.the_board->play_history.stone_movs.size()); }
    QString placement() const { return mng.the_board->get_NowFenString(1).section(QLatin1Char(' '), 0, 0); }
    // The board in a mode with a known history, built the way a joining pupil gets it.
    void enter(int mode)
    {
        switch (mode) {
        case 1: mng.NtIniMng_ALL(1, {}, 0, kSetup, {mk("d4", "A")}, {}, {}, {}); break;
        case 2:
        case 3:
            mng.NtIniMng_ALL(mode, {}, 0, kSetup, {}, {mv("a1", "a5"), mv("e8", "d8")}, {mv("a5", "a6")}, {});
            break;
        case 4:
        case 5: mng.NtIniMng_ALL(mode, {}, 0, {}, {}, {mv("e2", "e4"), mv("e7", "e5")}, {mv("g1", "f3")}, {}); break;
        case 6:
        case 7: mng.NtIniMng_ALL(mode, recordOf(kGame), 2, {}, {}, {}, {mv("g1", "f3")}, {}); break;
        default: break;
        }
    }
};

enum TCmd { START, PRES, PRES5, NEXT, NEXT5, END };

struct TModeCase
{
    int mode;
    TCmd cmd;
    int ret;    // 1 when the command did something
    int hist;   // moves on the rules board afterwards
    int qpidx;  // record index afterwards
    int stdidx; // study index afterwards
    int added;  // set-up pieces afterwards
};

std::ostream &operator<<(std::ostream &os, const TModeCase &c)
{
    return os << "mode " << c.mode << " command " << c.cmd;
}

class ICSclModeTable : public ::testing::TestWithParam<TModeCase>
{ };

// Every teacher navigation command against every board mode (the command's step index is never
// used: each moves the pupil's board from its own position).
TEST_P(ICSclModeTable, CommandByMode)
{
    const TModeCase c = GetParam();
    TLkOnRig r;
    r.enter(c.mode);
    ASSERT_EQ(r.mng.Mng_Mode, c.mode);
    int ret = 0;
    switch (c.cmd) {
    case START: ret = r.mng.doqp_goStart(); break;
    case PRES: ret = r.mng.doqp_goPres(); break;
    case PRES5: ret = r.mng.doqp_goPres5(); break;
    case NEXT: ret = r.mng.doqp_goNext(); break;
    case NEXT5: ret = r.mng.doqp_goNext5(); break;
    case END: ret = r.mng.doqp_goEnd(); break;
    }
    EXPECT_EQ(ret, c.ret);
    EXPECT_EQ(r.mng.Mng_Mode, c.mode);
    EXPECT_EQ(r.hist(), c.hist);
    EXPECT_EQ(r.mng.Index_QPStep, c.qpidx);
    EXPECT_EQ(r.mng.Index_StdStep, c.stdidx);
    EXPECT_EQ(int(r.mng.the_board->add_stones.size()), c.added);
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, ICSclModeTable,
    ::testing::Values(
        // set-up: pieces come off; nothing moves forward
        TModeCase{1, START, 1, 0, -1, -1, 0}, TModeCase{1, PRES, 1, 0, -1, -1, 2}, TModeCase{1, PRES5, 1, 0, -1, -1, 0},
        TModeCase{1, NEXT, 0, 0, -1, -1, 3}, TModeCase{1, NEXT5, 0, 0, -1, -1, 3}, TModeCase{1, END, 0, 0, -1, -1, 3},
        // play from the set-up
        TModeCase{2, START, 1, 0, 0, -1, 3}, TModeCase{2, PRES, 1, 1, 0, -1, 3}, TModeCase{2, PRES5, 1, 0, 0, -1, 3},
        TModeCase{2, NEXT, 0, 2, 0, -1, 3}, TModeCase{2, NEXT5, 0, 2, 0, -1, 3}, TModeCase{2, END, 0, 2, 0, -1, 3},
        // study on it
        TModeCase{3, START, 1, 2, 0, 0, 3}, TModeCase{3, PRES, 1, 2, 0, 0, 3}, TModeCase{3, PRES5, 1, 2, 0, 0, 3},
        TModeCase{3, NEXT, 0, 3, 0, 1, 3}, TModeCase{3, NEXT5, 0, 3, 0, 1, 3}, TModeCase{3, END, 0, 3, 0, 1, 3},
        // play from the start position
        TModeCase{4, START, 1, 0, -1, -1, 0}, TModeCase{4, PRES, 1, 1, -1, -1, 0}, TModeCase{4, PRES5, 1, 0, -1, -1, 0},
        TModeCase{4, NEXT, 0, 2, -1, -1, 0}, TModeCase{4, NEXT5, 0, 2, -1, -1, 0}, TModeCase{4, END, 0, 2, -1, -1, 0},
        // study on it
        TModeCase{5, START, 1, 2, -1, 0, 0}, TModeCase{5, PRES, 1, 2, -1, 0, 0}, TModeCase{5, PRES5, 1, 2, -1, 0, 0},
        TModeCase{5, NEXT, 0, 3, -1, 1, 0}, TModeCase{5, NEXT5, 0, 3, -1, 1, 0}, TModeCase{5, END, 0, 3, -1, 1, 0},
        // a loaded record at step 2 of 4
        TModeCase{6, START, 1, 0, 0, -1, 0}, TModeCase{6, PRES, 1, 1, 1, -1, 0}, TModeCase{6, PRES5, 1, 0, 0, -1, 0},
        TModeCase{6, NEXT, 1, 3, 3, -1, 0}, TModeCase{6, NEXT5, 1, 4, 4, -1, 0}, TModeCase{6, END, 1, 4, 4, -1, 0},
        // study on it
        TModeCase{7, START, 1, 2, 2, 0, 0}, TModeCase{7, PRES, 1, 2, 2, 0, 0}, TModeCase{7, PRES5, 1, 2, 2, 0, 0},
        TModeCase{7, NEXT, 0, 3, 2, 1, 0}, TModeCase{7, NEXT5, 0, 3, 2, 1, 0}, TModeCase{7, END, 0, 3, 2, 1, 0}));

// The Part's edge list beside the table.
TEST(ICSclLkOn, ModeEdges)
{
    TLkOnRig r;
    // Nothing on an empty board.
    EXPECT_FALSE(r.mng.set_ClrBoardAll());
    for (int32_t v : {r.mng.doqp_goNext(), r.mng.doqp_goEnd(), int32_t(r.mng.doqp_goStart())})
        EXPECT_EQ(v, 0);
    // A set-up starts only from an empty board.
    r.enter(2);
    EXPECT_FALSE(r.mng.set_MngModeToAddStart());
    EXPECT_EQ(r.mng.Mng_Mode, 2);

    // A record of 30 steps: seven times five forward ends at 30, the last returning 0.
    QList<KZIC_MOVPOS> knights;
    for (int i = 0; i < 15; ++i)
        knights << (i % 2 ? mv("f3", "g1") : mv("g1", "f3")) << (i % 2 ? mv("f6", "g8") : mv("g8", "f6"));
    ASSERT_TRUE(r.mng.doqp_LoadFromString(recordOf(knights)));
    int32_t last = -1;
    for (int i = 0; i < 7; ++i)
        last = r.mng.doqp_goNext5();
    EXPECT_EQ(r.mng.Index_QPStep, 30);
    EXPECT_EQ(last, 0);
    ASSERT_EQ(r.mng.doqp_goJump(20), 1);
    EXPECT_EQ(r.mng.Index_QPStep, 20);
    EXPECT_EQ(r.mng.doqp_goJump(12), 1);
    EXPECT_EQ(r.mng.Index_QPStep, 12);
    EXPECT_EQ(r.hist(), 12);
    EXPECT_EQ(r.mng.doqp_goJump(12), 1);

    // Ending a study in mode 7 after three study moves goes back to the index it began at.
    const QString before = r.placement();
    ASSERT_TRUE(r.mng.set_ToStudy(true));
    r.mng.NtRec_GOSTEP(sq("e2").x(), sq("e2").y(), sq("e4").x(), sq("e4").y(), 0);
    r.mng.NtRec_GOSTEP(sq("e7").x(), sq("e7").y(), sq("e5").x(), sq("e5").y(), 0);
    r.mng.NtRec_GOSTEP(sq("d2").x(), sq("d2").y(), sq("d4").x(), sq("d4").y(), 0);
    EXPECT_EQ(r.mng.Index_StdStep, 3);
    ASSERT_TRUE(r.mng.set_ToStudy(false));
    EXPECT_EQ(r.mng.Mng_Mode, 6);
    EXPECT_EQ(r.mng.Index_QPStep, 12);
    EXPECT_EQ(r.placement(), before);
}

// Castling is stored with its flag in a study, played but not stored on a record.
TEST(ICSclLkOn, CastlingInStudyAndRecord)
{
    const QList<KZIC_MOVPOS> open = {mv("e2", "e4"), mv("e7", "e5"), mv("g1", "f3"),
                                     mv("b8", "c6"), mv("f1", "c4"), mv("g8", "f6")};
    TLkOnRig r;
    ASSERT_TRUE(r.mng.doqp_LoadFromString(recordOf(open)));
    r.mng.doqp_goEnd();
    r.mng.NtRec_GOSTEP(4, 7, 6, 7, 0); // O-O in mode 6
    EXPECT_EQ(r.hist(), 7);
    EXPECT_TRUE(r.mng.St_AddMoves.isEmpty());
    r.mng.go_LogicBackOneStep();
    ASSERT_TRUE(r.mng.set_ToStudy(true));
    r.mng.NtRec_GOSTEP(4, 7, 6, 7, 0);
    ASSERT_EQ(r.mng.St_AddMoves.size(), 1);
    EXPECT_TRUE(r.mng.St_AddMoves[0].is_kcmv);
}

// The whole state for every room mode; unknown modes leave the board empty; illegal moves and
// refused pieces are skipped, the refusal noted without a modal box.
TEST(ICSclLkOn, WholeStateForEveryMode)
{
    struct TCase
    {
        int32_t rmmode, mode, hist, stdidx;
    };
    const TCase cases[] = {{1, 1, 0, -1}, {2, 2, 2, -1}, {3, 3, 3, 1},   {4, 4, 2, -1},  {5, 5, 3, 1},
                           {6, 6, 2, -1}, {7, 7, 3, 1},  {0, -1, 0, -1}, {8, -1, 0, -1}, {-5, -1, 0, -1}};
    for (const TCase &c : cases) {
        TLkOnRig r;
        r.enter(c.rmmode >= 1 && c.rmmode <= 7 ? c.rmmode : 0);
        if (c.rmmode < 1 || c.rmmode > 7)
            r.mng.NtIniMng_ALL(c.rmmode, recordOf(kGame), 2, kSetup, {}, kGame, kGame, {});
        EXPECT_EQ(r.mng.Mng_Mode, c.mode) << c.rmmode;
        EXPECT_EQ(r.hist(), c.hist) << c.rmmode;
        EXPECT_EQ(r.mng.Index_StdStep, c.stdidx) << c.rmmode;
    }
    // Mode 3 with an illegal study move and a second white king: the legal moves only, a note.
    TLkOnRig r;
    QList<KZIC_Stone> pieces = kSetup;
    pieces << pc("h1", 1, KZIC_ST_KING) << pc("h9", 1, KZIC_ST_PAWN);
    r.mng.NtIniMng_ALL(3, {}, 0, pieces, {}, {mv("a1", "a5")}, {mv("e8", "d8"), mv("a5", "h8"), mv("a5", "a7")},
                       {mk("c3", "B")});
    EXPECT_EQ(r.mng.Mng_Mode, 3);
    EXPECT_EQ(r.mng.Index_StdStep, 2);
    EXPECT_EQ(r.mng.Add_Marks.size(), 1);
    EXPECT_EQ(r.notes, (QStringList{"<ERR_ICHSADSTPOS>", "<ERR_ICHSADSTPOS>"}));
    // A record that does not read: a note, nothing changes.
    EXPECT_FALSE(r.mng.doqp_LoadFromString(QStringLiteral("<qipu")));
    EXPECT_EQ(r.mng.Mng_Mode, 3);
    EXPECT_EQ(r.notes.last(), "<ERR_SGFERROR>");
}

// The study dialog's record in mode 5: the position at the start of the study and its moves.
TEST(ICSclLkOn, StudyDialogRecord)
{
    TLkOnRig r;
    r.enter(5);
    TKZICQiPu q;
    ASSERT_EQ(q.loadFromString(r.mng.get_NowStdyDlgQPString()), 1);
    EXPECT_EQ(q.stone_id.size(), 1);
    EXPECT_EQ(q.add_stones.size(), 32);
    TKZICBoard b;
    b.ini_BoardByAddStones(&q.add_stones);
    EXPECT_EQ(b.get_NowFenString(1).section(' ', 0, 0), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");
    r.enter(6);
    ASSERT_EQ(q.loadFromString(r.mng.get_NowStdyDlgQPString()), 1);
    EXPECT_EQ(q.stone_id.size(), 4);
}

// Recorded actions replay onto the manager through the recording reader.
TEST(ICSclLkOn, RecordedActionsReplay)
{
    using R = TTenroRecdUtils;
    TLkOnRig r;
    QStringList texts;
    int loaded = 0;
    r.mng.on_Text = [&texts](const QString &t) { texts << t; };
    r.mng.on_RecordLoaded = [&loaded] { ++loaded; };
    const QByteArray frames[] = {
        R::crtMB_IC_INI(4, {}, 0, {}, {}, {{4, 6, 4, 4, 0}}, {}, {}),
        R::crtMB_IC_PYSTEP(3, 4, 1, 4, 3, 0),
        R::crtMB_IC_LOADQP(5, recordOf(kGame)),
        R::crtMB_IC_GONEXT(6, 99), // the carried index is not used
        R::crtMB_IC_GONEXT5(7, 0),
        R::crtMB_IC_GOBACK(8, 0),
        R::crtMB_IC_SHOWTXT(9, QStringLiteral("hello")),
    };
    for (const QByteArray &f : frames) {
        TTENRONETSERMessage m(f);
        ASSERT_EQ(m.MSG_STATUS, TTENRONETSERMessage::MSG_ST_PARSED);
        EXPECT_EQ(R::do_ReplayXQAction(r.mng, R::RECD_ICHESS, m), 1);
    }
    EXPECT_EQ(r.mng.Mng_Mode, 6);
    EXPECT_EQ(r.mng.Index_QPStep, 3);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(texts, QStringList{"hello"});
}

} // namespace ichs_scl_lookon_test
