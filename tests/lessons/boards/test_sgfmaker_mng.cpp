// The courseware maker's board: edit stones saved as set-up, labels in their ranges, the
// record's set-up shown before its first move, moves off the board as passes, trials.
#include "../../go/GoBoardRig.h"
#include "CTenroContext.h"
#include "CTenroSGFMakerRMMng.h"

#include <gtest/gtest.h>

namespace sgfmakermngtest {

struct MakerRig
{
    TGoBoardRig board{600, 600};
    TRecGoHost host;
    TTenroSGFMakerRMMng m{&board.parent, board.res.get(), 19, &host};
    QStringList errors;
    MakerRig()
    {
        m.on_Error = [this](const QString &e) { errors << e; };
    }
    int32_t at(int x, int y) const { return m.Logic_Board->get_StoneColor(x, y); }
    CellInk marks(int x, int y) const
    {
        return inkOf(m.Ctrl_Show->ctl_marks->img, m.Ctrl_Show->BOARD_PRESIZE, m.Ctrl_Show->get_CellSize(), x, y);
    }
};

} // namespace sgfmakermngtest

using namespace sgfmakermngtest;

// Ten stones alternate from black and are saved as set-up stones with the labels, no moves.
TEST(SGFMakerMng, EditStonesAreSetUp)
{
    MakerRig r;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(r.m.click_Point(i, 3));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.at(i, 3), i % 2 == 0 ? STONE_BLACK : STONE_WHITE) << i;
    r.m.set_MarkMode(24);
    EXPECT_TRUE(r.m.click_Point(5, 5));
    auto rec = r.m.get_SaveSGFObj("n", "r");
    ASSERT_TRUE(rec);
    EXPECT_TRUE(rec->stone_id.isEmpty());
    EXPECT_EQ(rec->add_stones.size(), 10);
    EXPECT_EQ(rec->add_marks.size(), 1);
    EXPECT_EQ(rec->game_name, "n");
    // the text reads back as the same position
    TTenroSGFInfo back;
    ASSERT_EQ(back.loadFromString(r.m.get_SaveSGFString("n", "r")), 1);
    EXPECT_EQ(back.add_stones.size(), 10);
    EXPECT_TRUE(back.stone_id.isEmpty());
}

// Numbers "1"-"9" and letters "A"-"Z", nothing after; a stone clears the labels.
TEST(SGFMakerMng, LabelsInTheirRanges)
{
    MakerRig r;
    struct Case
    {
        int32_t tool, max;
        QChar first, last;
    };
    for (const Case &c : {Case{23, 9, '1', '9'}, Case{24, 26, 'A', 'Z'}}) {
        r.m.clear_RMBoard();
        r.m.set_MarkMode(c.tool);
        int added = 0;
        for (int i = 0; i < 40; ++i)
            added += r.m.click_Point(i % 19, i / 19) ? 1 : 0;
        EXPECT_EQ(added, c.max);
        EXPECT_EQ(r.m.St_Marks.first().adchr, c.first);
        EXPECT_EQ(r.m.St_Marks.last().adchr, c.last);
        r.m.set_MarkMode(20);
        EXPECT_TRUE(r.m.click_Point(18, 18));
        EXPECT_TRUE(r.m.St_Marks.isEmpty());
    }
    // tools 21/22 keep the side to move
    r.m.clear_RMBoard();
    r.m.set_MarkMode(22);
    r.m.click_Point(0, 0);
    r.m.set_MarkMode(20);
    r.m.click_Point(1, 0);
    EXPECT_EQ(r.at(0, 0), STONE_WHITE);
    EXPECT_EQ(r.at(1, 0), STONE_BLACK);
}

// Replay: the set-up first, a move off the board a pass, numbers past the end the end, clicks
// ignored, and the save keeps the record's own name.
TEST(SGFMakerMng, ReplayRecord)
{
    MakerRig r;
    ASSERT_EQ(r.m.load_SGFString("(;GM[1]SZ[19]GN[own]RE[B+R]AB[aa][bb]AW[cc];B[dd];W[tt];B[ee])"), 1);
    EXPECT_EQ(r.m.Now_Mod, SGFMK_REPLAY);
    r.m.go_Start();
    EXPECT_EQ(r.at(0, 0), STONE_EMPTY);
    EXPECT_EQ(r.m.go_Next(), 1);
    EXPECT_EQ(r.at(0, 0), STONE_BLACK);
    EXPECT_EQ(r.at(3, 3), STONE_EMPTY) << "the set-up step only";
    r.m.go_Next();
    EXPECT_EQ(r.at(3, 3), STONE_BLACK);
    EXPECT_GT(r.marks(3, 3).any, 0) << "the last move is marked";
    r.m.go_Next();
    EXPECT_EQ(r.m.St_Index, 2) << "the move off the board is a pass";
    EXPECT_EQ(r.marks(3, 3).any, 0) << "after a pass the stone before it is no longer the last move";
    r.m.go_Next();
    EXPECT_EQ(r.at(4, 4), STONE_BLACK);
    r.m.go_Pres();
    EXPECT_EQ(r.at(4, 4), STONE_EMPTY);
    EXPECT_EQ(r.m.go_ToNum(0), 0);
    r.host.sounds.clear();
    EXPECT_EQ(r.m.go_ToNum(99), 1);
    EXPECT_EQ(r.m.St_Index, 3);
    EXPECT_EQ(r.host.sounds.size(), 1) << "a jump sounds once, like going to the end";
    r.m.Is_SoundPlay = false;
    EXPECT_EQ(r.m.go_ToNum(1), 1);
    EXPECT_EQ(r.host.sounds.size(), 1);
    r.m.Is_SoundPlay = true;
    r.m.go_ToNum(3);
    EXPECT_FALSE(r.m.click_Point(10, 10));
    EXPECT_TRUE(r.m.get_SaveSGFString("typed", "W+R").contains("GN[own]"));
    // a trial from here: its stones become moves after the position
    ASSERT_EQ(r.m.set_ToStudyPlay(), 1);
    EXPECT_TRUE(r.m.click_Point(10, 10));
    auto rec = r.m.get_SaveSGFObj("t", "");
    EXPECT_EQ(rec->stone_id.size(), 1);
    EXPECT_EQ(rec->add_stones.size(), 5);
    EXPECT_EQ(r.m.set_ToStudyOnly(), 1);
    EXPECT_EQ(r.at(10, 10), STONE_EMPTY);
    // a damaged record empties the board and says so
    EXPECT_EQ(r.m.load_SGFString("(;GM[1]SZ[19];B[dd"), -1);
    EXPECT_EQ(r.m.Now_Mod, SGFMK_EDIT);
    EXPECT_EQ(r.errors.size(), 1);
}
