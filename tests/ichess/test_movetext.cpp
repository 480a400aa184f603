#include "IChsTestSupport.h"

namespace {

using IChsMoveText = IChsTest;

struct TextCase
{
    const char *fen;
    const char *from;
    const char *to;
    const char *text;
};

TEST_F(IChsMoveText, AlgebraicTexts)
{
    const TextCase cases[] = {
        {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1", "d2", "Nbd2"},
        {"k7/8/8/4R3/8/8/8/4R1K1 w - - 0 1", "e1", "e3", "R1e3"},
        {"8/8/1k6/8/4Q2Q/K7/8/4r2Q w - - 0 1", "h4", "e1", "Qh4xe1"},
        {"4r1k1/8/8/8/8/8/4N3/1N2K3 w - - 0 1", "b1", "c3", "Nbc3"}, // the e2 twin is pinned
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6", "exd6"},
        {"4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1", "d2", "Kxd2"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1", "c1", "O-O-O"},
        {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "g1", "O-O+"}, // the rook checks from f1
        {"4k3/8/8/8/8/8/1B6/R3K3 w - - 0 1", "a1", "a8", "Ra8+"},
        {"4k3/8/8/8/8/8/4K3/R6R w - - 0 1", "a1", "d1", "Rad1"},
        {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "a1", "d1", "Rd1"},
    };
    for (const TextCase &c : cases) {
        TKZICBoard bd;
        setFen(bd, c.fen);
        ASSERT_GT(play(bd, c.from, c.to), 0) << c.fen;
        EXPECT_EQ(lastText(bd), QString::fromLatin1(c.text)) << c.fen;
    }
    // While a record is being replayed no text is built.
    TKZICBoard quiet;
    quiet.ini_StoneToBoard();
    quiet.Is_BeTrsPgnQP = true;
    ASSERT_EQ(play(quiet, "e2", "e4"), 1);
    EXPECT_EQ(lastText(quiet), "");
}

// A twin is told apart by the squares it can reach as it moves; a pin does not count, so the
// text reads the same whatever the position of the kings.
TEST_F(IChsMoveText, PinnedTwinsAreStillToldApart)
{
    const TextCase cases[] = {
        // knight on e4 pinned by the e8 rook: still Nbc3; black the same on the e file
        {"4r1k1/8/8/8/4N3/8/8/1N2K3 w - - 0 1", "b1", "c3", "Nbc3"},
        {"1n2k3/8/8/4n3/8/8/8/4R1K1 b - - 0 1", "b8", "c6", "Nbc6"},
        // without the pin the same text
        {"6k1/8/8/8/4N3/8/8/1N2K3 w - - 0 1", "b1", "c3", "Nbc3"},
        {"1n2k3/8/8/4n3/8/8/8/4K3 b - - 0 1", "b8", "c6", "Nbc6"},
        // rook on d5 pinned along the fifth rank still needs the rank digit
        {"7k/8/8/K2R3r/8/8/8/3R4 w - - 0 1", "d1", "d3", "R1d3"},
        {"7k/8/8/K2R4/8/8/8/3R4 w - - 0 1", "d1", "d3", "R1d3"},
        // a pinned rook that slides along its pin counts as well
        {"3K4/8/7k/3R4/8/R7/8/3r4 w - - 0 1", "a3", "d3", "Rad3"},
        // queen on e4 pinned on the e file: f4 and e7 both get the file letter
        {"4r3/8/1k6/8/4Q2Q/8/8/4K2Q w - - 0 1", "h4", "f4", "Qhf4"},
        {"4r3/8/1k6/8/4Q2Q/8/8/4K2Q w - - 0 1", "h4", "e7", "Qhe7"},
        // a twin that cannot move that way at all still needs nothing
        {"4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1", "b1", "c3", "Nc3"},
    };
    for (const TextCase &c : cases) {
        TKZICBoard bd;
        setFen(bd, c.fen);
        ASSERT_GT(play(bd, c.from, c.to), 0) << c.fen;
        EXPECT_EQ(lastText(bd), QString::fromLatin1(c.text)) << c.fen;
    }
}

TEST_F(IChsMoveText, DecidedGameMarks)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    const char *moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"},
                              {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}};
    for (const auto &m : moves)
        ASSERT_GT(play(bd, m[0], m[1]), 0);
    EXPECT_EQ(lastText(bd), "Qxf7+");
    ASSERT_TRUE(bd.is_BiHe(KZIC_COL_BLACK));
    bd.do_PgnLastMove_Rst(KZIC_COL_WHITE, false, false);
    EXPECT_EQ(lastText(bd), "Qxf7#  1-0");

    TKZICBoard st;
    setFen(st, "7k/5Q2/8/6K1/8/8/8/8 w - - 0 1");
    ASSERT_EQ(play(st, "g5", "g6"), 1);
    ASSERT_TRUE(st.is_BiHe(KZIC_COL_BLACK));
    ASSERT_FALSE(st.is_WillLose(KZIC_COL_BLACK));
    st.do_PgnLastMove_Rst(KZIC_COL_WHITE, true, false);
    EXPECT_EQ(lastText(st), "Kg6{<MSG_CHSBIHE>}  1/2-1/2");

    TKZICBoard win;
    setFen(win, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    ASSERT_EQ(play(win, "a1", "a2"), 1);
    win.do_PgnLastMove_Rst(KZIC_COL_BLACK, false, true);
    EXPECT_EQ(lastText(win), "Ra2  1/2-1/2");
    ASSERT_EQ(play(win, "e8", "d7"), 1);
    win.do_PgnLastMove_Rst(KZIC_COL_BLACK, false, false);
    EXPECT_EQ(lastText(win), "Kd7#  0-1");
}

} // namespace
