#include "CTenroBoard.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
const QPoint kRefused(-1, -1);
const QPoint kNoKo(-1, -1);

// Sets up stones from rows of text: 'X' black, 'O' white, '.' empty; row y, column x.
void setup(TTenroBoard &b, const std::vector<std::string> &rows)
{
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[size_t(y)].size()); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            if (c == 'X')
                b.add_Stone(x, y, STONE_BLACK);
            if (c == 'O')
                b.add_Stone(x, y, STONE_WHITE);
        }
}

QList<QPoint> play(TTenroBoard &b, int x, int y, int c)
{
    QList<QPoint> r;
    b.set_Stone(x, y, c, &r);
    return r;
}

std::string snapshot(const TTenroBoard &b)
{
    std::string s;
    for (int y = 0; y < b.get_BoardRoad(); ++y) {
        for (int x = 0; x < b.get_BoardRoad(); ++x) {
            const int c = b.get_StoneColor(x, y);
            s += c == STONE_BLACK ? 'X' : c == STONE_WHITE ? 'O' : '.';
        }
        s += '\n';
    }
    return s;
}
} // namespace

TEST(GoBoard, FirstMoveNumbersAndPass)
{
    TTenroBoard b(9);
    EXPECT_EQ(play(b, 2, 3, STONE_BLACK), QList<QPoint>{QPoint(1, 1)});
    EXPECT_EQ(b.get_History().stone_id.at(0), TTenroStone(2, 3, STONE_BLACK, 0));
    EXPECT_EQ(b.get_StoneNum(2, 3), 1);
    b.pass_One(STONE_WHITE);
    ASSERT_EQ(b.get_History().stone_id.size(), 2u);
    EXPECT_EQ(b.get_History().stone_id.at(1), TTenroStone(-1, -1, STONE_WHITE, 1));
    EXPECT_TRUE(b.get_History().dead_groups.at(1).empty());
}

TEST(GoBoard, RefusedMovesChangeNothing)
{
    TTenroBoard b(9);
    play(b, 4, 4, STONE_BLACK);
    const std::string before = snapshot(b);
    // occupied, off the board on either axis, y past the edge (must not reach the next column)
    for (const QPoint p : {QPoint(4, 4), QPoint(-1, 0), QPoint(0, -1), QPoint(9, 0), QPoint(3, 9), QPoint(3, 13)}) {
        EXPECT_EQ(play(b, p.x(), p.y(), STONE_WHITE), QList<QPoint>{kRefused}) << p.x() << "," << p.y();
        EXPECT_EQ(snapshot(b), before);
        EXPECT_EQ(b.get_History().stone_id.size(), 1u);
    }
    // (3, 13) on 9 lines is index 3*9+13 = (4, 4)'s neighbourhood: must not alias anything
    EXPECT_EQ(b.get_StoneColor(3, 13), STONE_EMPTY);
    EXPECT_EQ(b.get_StoneColor(4, -5), STONE_EMPTY);
    b.add_Stone(3, 13, STONE_WHITE);
    b.clear_Stone(3, 14);
    EXPECT_EQ(snapshot(b), before);
    QList<QPoint> *none = nullptr;
    b.set_Stone(0, 0, STONE_BLACK, none); // no outcome list: nothing happens
    EXPECT_EQ(b.get_StoneColor(0, 0), STONE_EMPTY);
}

TEST(GoBoard, SuicideRefusedButCapturingMoveIsLegal)
{
    TTenroBoard b(9);
    setup(b, {".O.", "O..", "..."});
    EXPECT_EQ(play(b, 0, 0, STONE_BLACK), QList<QPoint>{kRefused});
    EXPECT_EQ(b.get_StoneColor(0, 0), STONE_EMPTY);
    // a group filling its own last liberty is suicide too
    TTenroBoard g(9);
    setup(g, {"XXO.", "OOO.", "...."});
    EXPECT_EQ(play(g, 3, 0, STONE_BLACK), QList<QPoint>{QPoint(1, 1)});
    TTenroBoard s(9);
    setup(s, {"X.O", "OOO"});
    EXPECT_EQ(play(s, 1, 0, STONE_BLACK), QList<QPoint>{kRefused});
    // no liberty but it captures: legal
    TTenroBoard c(9);
    setup(c, {".OX", "OX.", "X.."});
    EXPECT_EQ(play(c, 0, 0, STONE_BLACK), (QList<QPoint>{QPoint(1, 1), QPoint(1, 0), QPoint(0, 1)}));
    EXPECT_EQ(c.dead_white, 2);
}

TEST(GoBoard, CapturesSeveralGroupsInNeighbourOrder)
{
    TTenroBoard b(9);
    setup(b, {".XX.X.", "XOO.OX", ".XX.X."});
    const QList<QPoint> r = play(b, 3, 1, STONE_BLACK);
    // (x-1, y) first: the two-stone group, then (x+1, y): the single stone
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], QPoint(1, 1));
    EXPECT_EQ((QSet<QPoint>{r[1], r[2]}), (QSet<QPoint>{QPoint(1, 1), QPoint(2, 1)}));
    EXPECT_EQ(r[3], QPoint(4, 1));
    EXPECT_EQ(b.dead_white, 3);
    EXPECT_EQ(b.get_History().dead_groups.back().size(), 3u);
    EXPECT_EQ(b.get_RobPoint(), kNoKo);
    for (const QPoint &p : {QPoint(1, 1), QPoint(2, 1), QPoint(4, 1)})
        EXPECT_EQ(b.get_StoneColor(p.x(), p.y()), STONE_EMPTY);
}

TEST(GoBoard, SimpleKoPointSetRefusedAndCleared)
{
    TTenroBoard b(9);
    setup(b, {".XO.", "XO.O", ".XO.", "...."});
    // black (2,1) takes white (1,1): black's stone has its only liberty on (1,1)
    EXPECT_EQ(play(b, 2, 1, STONE_BLACK), (QList<QPoint>{QPoint(1, 1), QPoint(1, 1)}));
    EXPECT_EQ(b.get_RobPoint(), QPoint(1, 1));
    EXPECT_FALSE(b.is_LegalMove(1, 1, STONE_WHITE));
    EXPECT_EQ(play(b, 1, 1, STONE_WHITE), QList<QPoint>{kRefused});
    EXPECT_EQ(b.get_RobPoint(), QPoint(1, 1)); // a refused move keeps it
    // any other move clears it, then the retake is legal
    play(b, 6, 6, STONE_WHITE);
    EXPECT_EQ(b.get_RobPoint(), kNoKo);
    play(b, 7, 7, STONE_BLACK);
    EXPECT_EQ(play(b, 1, 1, STONE_WHITE).size(), 2);
    EXPECT_EQ(b.get_RobPoint(), QPoint(2, 1));
    b.pass_One(STONE_BLACK);
    EXPECT_EQ(b.get_RobPoint(), kNoKo);
}

TEST(GoBoard, NoKoWhenTwoTakenOrCapturerKeepsLiberty)
{
    TTenroBoard a(9);
    setup(a, {".X..", "XO..", ".X.."});
    play(a, 2, 1, STONE_BLACK);
    EXPECT_EQ(a.dead_white, 1);
    EXPECT_EQ(a.get_RobPoint(), kNoKo);
    TTenroBoard t(9);
    setup(t, {".XX.", "XOO.", ".XX."});
    EXPECT_EQ(play(t, 3, 1, STONE_BLACK).size(), 3);
    EXPECT_EQ(t.get_RobPoint(), kNoKo);
}

TEST(GoBoard, TakeBackRestoresCapturesNumbersAndKoAtAnyDepth)
{
    // A ko made by the 3rd move, then one more move: taking that move back must bring the ko
    // point back even this early in the game.
    TTenroBoard b(9);
    setup(b, {".XO.", "X..O", ".XO.", "...."});
    play(b, 1, 1, STONE_WHITE); // move 0
    play(b, 5, 5, STONE_BLACK); // move 1
    play(b, 5, 6, STONE_WHITE); // move 2
    play(b, 2, 1, STONE_BLACK); // move 3: ko capture
    ASSERT_EQ(b.get_RobPoint(), QPoint(1, 1));
    play(b, 8, 8, STONE_WHITE); // move 4 clears it
    ASSERT_EQ(b.get_RobPoint(), kNoKo);
    EXPECT_EQ(b.play_Reback(), QList<QPoint>{QPoint(8, 8)});
    EXPECT_EQ(b.get_RobPoint(), QPoint(1, 1));
    // taking back the capture restores the white stone with its old number, and no ko
    EXPECT_EQ(b.play_Reback(), (QList<QPoint>{QPoint(2, 1), QPoint(1, 1)}));
    EXPECT_EQ(b.get_StoneColor(1, 1), STONE_WHITE);
    EXPECT_EQ(b.get_StoneNum(1, 1), 1);
    EXPECT_EQ(b.get_StoneColor(2, 1), STONE_EMPTY);
    EXPECT_EQ(b.dead_white, 0);
    EXPECT_EQ(b.get_RobPoint(), kNoKo);
    // a pass taken back gives its (-1, -1) point
    b.pass_One(STONE_BLACK);
    EXPECT_EQ(b.play_Reback(), QList<QPoint>{QPoint(-1, -1)});
    while (!b.get_History().stone_id.empty())
        b.play_Reback();
    EXPECT_TRUE(b.play_Reback().isEmpty());
    EXPECT_EQ(b.get_StoneColor(1, 1), STONE_EMPTY);
}

TEST(GoBoard, TakeBackDeepInTheGameRestoresKo)
{
    TTenroBoard b(9);
    setup(b, {".XO.", "X..O", ".XO.", "...."});
    for (int i = 0; i < 8; ++i)
        play(b, 8, i, i % 2 ? STONE_WHITE : STONE_BLACK);
    play(b, 1, 1, STONE_WHITE);
    play(b, 2, 1, STONE_BLACK); // ko
    play(b, 6, 0, STONE_WHITE);
    b.play_Reback();
    EXPECT_EQ(b.get_RobPoint(), QPoint(1, 1));
}

TEST(GoBoard, BadSizeGivesBoardWithoutPoints)
{
    TTenroBoard b(19);
    EXPECT_FALSE(b.set_BoardRoad(-3));
    EXPECT_EQ(play(b, 0, 0, STONE_BLACK), QList<QPoint>{kRefused});
    EXPECT_EQ(b.get_StoneColor(0, 0), STONE_EMPTY);
    EXPECT_TRUE(b.set_BoardRoad(13));
    EXPECT_EQ(b.get_NowBoardStones().size(), 0);
    play(b, 12, 12, STONE_BLACK);
    EXPECT_EQ(b.get_NowBoardStones(), QList<TTenroStone>{TTenroStone(12, 12, STONE_BLACK, -1)});
}
