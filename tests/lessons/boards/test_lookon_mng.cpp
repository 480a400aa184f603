// The listener's lecture board: the relayed board messages as one table, joining a room in each
// state, and received values it must drop.
#include "../../go/GoBoardRig.h"
#include "CTenroContext.h"
#include "CTenroStudyRMLookOnMng.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace lookonmng {

// A record of n moves without captures: black on rows 2 and 4, white on rows 14 and 16.
QString record(int n, const QString &setup = QString())
{
    QString s = QStringLiteral("(;GM[1]FF[4]SZ[19]") + setup;
    for (int i = 0; i < n; ++i) {
        // k counts the moves of one colour, which fill a row from the left and then skip a row: i
        // = 38 is black's twentieth move, k = 19, x = 0, y = 4, so ;B[ae]. n may be at most 114;
        // white's next row after that would be row 20, off the board.
        const int k = i / 2;
        const int x = k % 19, y = (i % 2 == 0 ? 2 : 14) + 2 * (k / 19);
        s += QStringLiteral(";%1[%2%3]").arg(i % 2 == 0 ? 'B' : 'W').arg(QChar('a' + x)).arg(QChar('a' + y));
    }
    return s + QLatin1Char(')');
}

struct LookOnRig
{
    TGoBoardRig board{600, 600};
    TRecGoHost host;
    TTenroStudyRMLookOnMng m{&board.parent, board.res.get(), 19, &host};
    QStringList errors;
    LookOnRig()
    {
        m.on_Error = [this](const QString &e) { errors << e; };
    }

    // A relayed school-room message (head, body after the room number) as the listener room applies it.
    void recv(int head, const QStringList &a = {})
    {
        // A value that is absent or not a number reads as 0, so a message without a body still
        // gives defined arguments.
        auto i = [&](int k) { return a.value(k).toInt(); };
        switch (head) {
        // The body holds colour, column, row; add_Stone() takes column, row, colour.
        case 1002: m.add_Stone(i(1), i(2), i(0), true); break;
        // The text comes first in the body and its first character is the mark; an empty text
        // becomes a null QChar.
        case 1003: m.add_CNMark(i(1), i(2), a.value(0).isEmpty() ? QChar() : a.value(0).at(0)); break;
        case 1004: m.clear_Marks(); break;
        case 1005: m.go_Pres(); break;
        case 1006: m.go_Pres5(); break;
        case 1007: m.go_Start(); break;
        case 1008: m.go_Next(); break;
        case 1009: m.go_Next5(); break;
        case 1010: m.go_ToNum(i(0)); break;
        case 1011: m.reset_BoardSize(i(0)); break;
        case 1012: m.load_SGFString(a.value(0)); break;
        case 1013: m.set_ToStudyPlay(); break;
        case 1014: m.set_ToStudyOnly(); break;
        case 1015: m.clear_RMBoard(); break;
        default: break;
        }
    }
    // The list has n * n entries, column by column, so a changed size shows as well as a changed
    // point.
    QList<int32_t> stones() const
    {
        QList<int32_t> r;
        const int n = m.Logic_Board->get_BoardRoad();
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y)
                r << m.Logic_Board->get_StoneColor(x, y);
        return r;
    }
    int count(int col) const { return int(stones().count(col)); }
};

TEST(LookOnMng, RecordStepsFollowTheTeacherAndStopAtTheEnds)
{
    LookOnRig r;
    r.recv(1012, {record(50)});
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_REPLAY);
    r.recv(1010, {QStringLiteral("999")});
    EXPECT_EQ(r.m.St_Index, 50);
    const auto atEnd = r.stones();
    r.recv(1008);
    EXPECT_EQ(r.m.St_Index, 50);
    EXPECT_EQ(r.stones(), atEnd);

    r.recv(1010, {QStringLiteral("12")});
    EXPECT_EQ(r.count(STONE_BLACK) + r.count(STONE_WHITE), 12);
    // One back and five back: 12 - 1 - 5 = 6. Five and one forward then return to 12.
    r.recv(1005);
    r.recv(1006);
    EXPECT_EQ(r.m.St_Index, 6);
    r.recv(1009);
    r.recv(1008);
    EXPECT_EQ(r.m.St_Index, 12);
    r.recv(1010, {QStringLiteral("-3")}); // ignored
    EXPECT_EQ(r.m.St_Index, 12);
    r.recv(1007);
    EXPECT_EQ(r.m.St_Index, 0);
    EXPECT_EQ(r.count(STONE_BLACK) + r.count(STONE_WHITE), 0);
}

TEST(LookOnMng, JumpToZeroKeepsTheSetUpPositionEvenOfOneStone)
{
    LookOnRig r;
    // The set-up stone jj is point (9, 9), away from the rows record() fills here, so it can be
    // told from the moves.
    r.recv(1012, {record(20, QStringLiteral("AB[jj]LB[dd:A]"))});
    EXPECT_EQ(r.m.Yd_index, 1);
    EXPECT_EQ(r.m.Logic_Board->get_StoneColor(9, 9), STONE_BLACK);
    EXPECT_EQ(r.m.St_Marks.size(), 1);
    r.recv(1010, {QStringLiteral("12")});
    r.recv(1010, {QStringLiteral("0")});
    EXPECT_EQ(r.m.St_Index, 0);
    EXPECT_EQ(r.m.Logic_Board->get_StoneColor(9, 9), STONE_BLACK);
    EXPECT_EQ(r.count(STONE_BLACK) + r.count(STONE_WHITE), 1);
    // Back past the set-up step and forward again: the set-up step shows stone and mark alone.
    r.recv(1005);
    EXPECT_EQ(r.m.Yd_index, 0);
    EXPECT_EQ(r.count(STONE_BLACK), 0);
    // Two steps forward are needed from the empty board: the first brings the set-up back with
    // St_Index still 0, the second plays move 1 and drops the label.
    r.recv(1008);
    EXPECT_EQ(r.m.St_Index, 0);
    EXPECT_EQ(r.count(STONE_BLACK), 1);
    EXPECT_EQ(r.m.St_Marks.size(), 1);
    r.recv(1008);
    EXPECT_EQ(r.m.St_Index, 1);
    EXPECT_TRUE(r.m.St_Marks.isEmpty());
}

TEST(LookOnMng, StonesMarksAndTrials)
{
    LookOnRig r;
    // Free board: a mark goes to the free board's marks, a stone ends them.
    r.recv(1003, {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("3")});
    EXPECT_EQ(r.m.SgPlay_Marks.size(), 1);
    r.recv(1002, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")});
    EXPECT_TRUE(r.m.SgPlay_Marks.isEmpty());
    EXPECT_EQ(r.m.Play_Index, 1);
    r.recv(1002, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}); // occupied
    EXPECT_EQ(r.m.Play_Index, 1);
    EXPECT_EQ(r.m.Logic_Board->get_StoneColor(3, 4), STONE_BLACK);
    r.recv(1014); // no trial open
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_FREE);

    // A record position, a stone played on the replay board, then a trial opened twice.
    r.recv(1012, {record(10)});
    r.recv(1010, {QStringLiteral("10")});
    r.recv(1002, {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("9")});
    // Play_Index counts the stone put down by hand, not the record's 10 moves.
    EXPECT_EQ(r.m.Play_Index, 1);
    EXPECT_EQ(r.m.Logic_Board->get_StoneColor(9, 9), STONE_BLACK);
    r.recv(1013);
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_RECTRIAL);
    // Taken after the trial began: 10 record stones and the one played make 11.
    const auto before = r.stones();
    r.recv(1002, {QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("10")});
    r.recv(1003, {QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("1")});
    EXPECT_EQ(r.m.St_Marks.size(), 1);
    r.recv(1013); // second start ignored
    // Opening the trial had set the count back to 0, so the trial's single stone gives 1. The
    // stored position must still have 11 stones; storing it again at the second start would have
    // taken in the stone at (10, 10) and made 12.
    EXPECT_EQ(r.m.Play_Index, 1);
    EXPECT_EQ(r.m.NowBdStones.size(), before.count(STONE_BLACK) + before.count(STONE_WHITE));
    r.recv(1014);
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_REPLAY);
    EXPECT_EQ(r.stones(), before);
    EXPECT_TRUE(r.m.St_Marks.isEmpty());
}

TEST(LookOnMng, UnparsableRecordClearsTheBoardAndSaysSo)
{
    LookOnRig r;
    r.recv(1012, {record(5)});
    // Five stones are put on the board first, so that the count of 0 below shows a real clearing.
    r.recv(1010, {QStringLiteral("5")});
    r.recv(1012, {QStringLiteral("(;GM[1]SZ[19];B[")});
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_FREE);
    EXPECT_EQ(r.count(STONE_BLACK) + r.count(STONE_WHITE), 0);
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0], tenroText("ERR_SGFERROR"));
}

// The room's whole state applied on joining: state 11 at step 30 with three trial stones and a mark.
TEST(LookOnMng, JoiningATrialOfARecord)
{
    LookOnRig r;
    r.m.clear_RMBoard();
    r.m.game_resetRoad(19);
    r.m.load_SGFString(record(40));
    r.m.go_ToNum(30);
    // The trial must open after the jump, because it starts from the position on the board at that
    // moment.
    r.m.set_ToStudyPlay();
    r.m.add_Stone(9, 9, STONE_WHITE, true);
    r.m.add_Stone(9, 10, STONE_BLACK, true);
    r.m.add_Stone(10, 10, STONE_WHITE, true);
    r.m.add_CNMark(0, 0, QLatin1Char('A'));
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_RECTRIAL);
    EXPECT_EQ(r.m.St_Index, 30);
    EXPECT_EQ(r.m.Play_Index, 3);
    EXPECT_EQ(r.m.St_Marks.size(), 1);
    // White placed the last of the three trial stones, so black is next; 30 + 3 stones stand.
    EXPECT_TRUE(r.m.Is_BlackTurn);
    EXPECT_EQ(r.count(STONE_BLACK) + r.count(STONE_WHITE), 33);
    // The study dialog's copy: the trial start as set-up stones, the trial as moves.
    auto rec = r.m.get_NowStudyDlgSgfObj();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->add_stones.size(), 30);
    EXPECT_EQ(rec->stone_id.size(), 3);
}

struct BadCase
{
    const char *name;
    int head;
    QStringList body;
};

class LookOnBadInput : public ::testing::TestWithParam<BadCase>
{ };

TEST_P(LookOnBadInput, IsDroppedWhole)
{
    LookOnRig r;
    // The start is a trial at step 4 with one stone of its own, so a message that slips through
    // would show in the stones, mode, count, size or marks.
    r.recv(1012, {record(6)});
    r.recv(1010, {QStringLiteral("4")});
    r.recv(1013);
    r.recv(1002, {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("9")});
    const auto stones = r.stones();
    const int mode = r.m.Now_Mod, play = r.m.Play_Index, road = r.m.Go_Road;
    const auto marks = r.m.St_Marks;
    r.recv(GetParam().head, GetParam().body);
    EXPECT_EQ(r.stones(), stones);
    EXPECT_EQ(r.m.Now_Mod, mode);
    EXPECT_EQ(r.m.Play_Index, play);
    EXPECT_EQ(r.m.Go_Road, road);
    EXPECT_EQ(r.m.St_Marks, marks);
}

// Points run from 0 to 18, so 19 is the first beyond the board. 65536 has 16 low bits of 0 and
// would become the free point (0, 3) if cut to 16 bits. Colours 0 and 3 are neither black (1) nor
// white (2), and the sizes lie outside 9 to 19.
const BadCase kBad[] = {
    {"StoneLeftOfBoard", 1002, {"1", "-1", "0"}},
    {"StoneRightOfBoard", 1002, {"1", "19", "0"}},
    {"StoneBelowBoard", 1002, {"2", "0", "19"}},
    {"StoneHugePoint", 1002, {"2", "65536", "3"}},
    {"StoneNoColour", 1002, {"0", "3", "3"}},
    {"StoneBadColour", 1002, {"3", "3", "3"}},
    {"MarkOffBoard", 1003, {"A", "19", "19"}},
    {"MarkEmptyText", 1003, {"", "3", "3"}},
    {"SizeZero", 1011, {"0"}},
    {"SizeOne", 1011, {"1"}},
    {"SizeThousand", 1011, {"1000"}},
    {"SizeTwentyFive", 1011, {"25"}},
    {"UnknownHead", 1001, {"1"}},
};
// The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LookOnBadInput, ::testing::ValuesIn(kBad),
                         [](const auto &i) { return std::string(i.param.name); });

TEST(LookOnMng, SizesNineToNineteenAndRecordsOfOtherSizesRefused)
{
    LookOnRig r;
    r.recv(1011, {QStringLiteral("9")});
    EXPECT_EQ(r.m.Go_Road, 9);
    EXPECT_EQ(r.m.Now_Mod, STUDYMOD_FREE);
    // A record of a refused size reports an error and leaves the board at 9.
    r.recv(1012, {QStringLiteral("(;GM[1]FF[4]SZ[25];B[aa])")});
    EXPECT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.m.Go_Road, 9);
    // mm is (12, 12), the last corner of a 13 board, so the stone can stand there only when the
    // size was really changed from 9.
    r.recv(1012, {QStringLiteral("(;GM[1]FF[4]SZ[13];B[mm])")});
    EXPECT_EQ(r.m.Go_Road, 13);
    r.recv(1008);
    EXPECT_EQ(r.m.Logic_Board->get_StoneColor(12, 12), STONE_BLACK);
}

} // namespace lookonmng
