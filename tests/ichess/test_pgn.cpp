/*
 * Checks the PGN text that TKZICQiPu builds from its game fields and a list of move texts. The
 * moves come either from a hand-made Movs list or from a TKZICBoard on which the test has played
 * them, whose play_history.stone_movs_pgn is then handed to the export. The finished text is left
 * in pgn_filecont, where the tests compare it, often to the exact space and line end. Move objects
 * are shared state: PgnFile_CrtMvStr writes the comment and result back into the last one, so a
 * later call on the same list starts from changed text. The last test joins three exports into one
 * file and has pgn-extract parse it.
 */
#include "CKZICQiPu.h"
#include "IChsTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

using IChsPgn = IChsTest;

// Owns move-text objects for a test.
struct Movs
{
    // The list holds plain pointers that the destructor deletes, so a Movs must not be copied:
    // both copies would delete the same objects. The list has to outlive any check that reads a
    // move text back from it.
    explicit Movs(const QStringList &texts)
    {
        for (const QString &t : texts)
            list.append(new KZIC_PGNMOV(t));
    }
    ~Movs() { qDeleteAll(list); }
    TKZICPgnMovList list;
};

TEST_F(IChsPgn, MoveTextSpacing)
{
    struct Case
    {
        QStringList moves;
        // False means the list starts with a black move, which is numbered "1..." and makes the
        // next white move number 2.
        bool whiteFirst;
        const char *text;
    };
    // The spacing depends on which side made the last move. A closing black reply stands after two
    // spaces, as in "2. Nf3  Nc6", while a closing white move keeps one space after its number, as
    // in "3. Bb5". Two spaces come before the result in both cases.
    const Case cases[] = {
        {{"e4", "e5", "Nf3"}, true, "1. e4 e5 2. Nf3  *"},
        {{"e4", "e5"}, true, "1. e4  e5  *"},
        {{"e4"}, true, "1. e4  *"},
        {{"e4", "e5", "Nf3", "Nc6"}, true, "1. e4 e5 2. Nf3  Nc6  *"},
        {{"e5", "Nf3", "Nc6"}, false, "1... e5 2. Nf3  Nc6  *"},
        {{"e5", "Nf3"}, false, "1... e5 2. Nf3  *"},
        {{"e5"}, false, "1... e5  *"},
        {{"e5", "Nf3", "Nc6", "Bb5"}, false, "1... e5 2. Nf3 Nc6 3. Bb5  *"},
    };
    for (const Case &c : cases) {
        Movs m(c.moves);
        EXPECT_EQ(TKZICQiPu::PgnFile_CrtMvStr(&m.list, QString(), c.whiteFirst, -1), QString::fromLatin1(c.text))
            << c.moves.join(' ').toStdString();
    }
    // An empty list gives an empty string, even with result code 1: no result is written without a
    // move to carry it.
    Movs none({});
    EXPECT_EQ(TKZICQiPu::PgnFile_CrtMvStr(&none.list, QString(), true, 1), "");
}

TEST_F(IChsPgn, LastMoveCarriesTheResult)
{
    // Codes 1, 2 and 3 stand for 1-0, 0-1 and 1/2-1/2, and -1 for "*". The comment goes between
    // the move and its result, and a result already in the text is not doubled. A move that
    // already has a comment keeps it: {stale} stays and {<D>} is dropped.
    EXPECT_EQ(TKZICQiPu::get_PgnLstMvRstStr("Qxf7#  1-0", "{<W>}", 1), "Qxf7#{<W>}  1-0");
    EXPECT_EQ(TKZICQiPu::get_PgnLstMvRstStr("Kg6{stale}  1/2-1/2", "{<D>}", 3), "Kg6{stale}  1/2-1/2");
    EXPECT_EQ(TKZICQiPu::get_PgnLstMvRstStr("Rd1 ", "", -1), "Rd1  *");
    EXPECT_EQ(TKZICQiPu::get_PgnLstMvRstStr("Rd1  0-1", "{x}", 2), "Rd1{x}  0-1");
    // The rewritten text goes back into the last move object.
    Movs m({"e4", "Qxf7#  1-0"});
    TKZICQiPu::PgnFile_CrtMvStr(&m.list, "{<W>}", true, 1);
    EXPECT_EQ(m.list.last()->pgn_dsc, "Qxf7#{<W>}  1-0");
}

TEST_F(IChsPgn, WholeTextOfAFinishedGame)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    const char *moves[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"},
                              {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}};
    for (const auto &m : moves)
        ASSERT_GT(play(bd, m[0], m[1]), 0);
    bd.do_PgnLastMove_Rst(KZIC_COL_WHITE, false, false);
    TKZICQiPu q;
    q.game_name = QStringLiteral("2");
    q.game_datetime = QStringLiteral("2014-03-07 18:05:09");
    q.game_white = QStringLiteral("Ann");
    q.game_whitelevel = QStringLiteral("3");
    q.game_black = QStringLiteral("Bo");
    q.game_blacklevel = QStringLiteral("pro");
    q.game_result = QStringLiteral("WM+");
    q.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
    // The date loses its time and takes dots for dashes. Level "3" is shown as 14K, while "pro"
    // passes through as it is. The code WM+ yields both the 1-0 result and the message key in the
    // last move's comment. Seven plies make four numbered moves, the last without a black reply.
    EXPECT_EQ(q.pgn_filecont,
              "[Event \"<GAME_TPFDSP>\"]\r\n[Date \"2014.03.07\"]\r\n[White \"Ann (14K)\"]\r\n[Black \"Bo (pro)\"]\r\n"
              "[PlyCount \"7\"]\r\n[Result \"1-0\"]\r\n"
              "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7#{<MSG_GMOVWTW_M>}  1-0");

    // A record that keeps the result's text (a contest game's) exports the same.
    const QString byCode = q.pgn_filecont;
    q.game_result = QStringLiteral("<MSG_GMOVWTW_M>");
    q.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
    EXPECT_EQ(q.pgn_filecont, byCode);

    // The result comment can be replaced or removed.
    q.PgnFile_ChgRstClrDsc(QStringLiteral(" {Mate in four} "));
    EXPECT_TRUE(q.pgn_filecont.endsWith("4. Qxf7#{Mate in four}  1-0"));
    q.PgnFile_ChgRstClrDsc(QStringLiteral("{ }"));
    EXPECT_TRUE(q.pgn_filecont.endsWith("4. Qxf7#  1-0"));
    const QString unchanged = q.pgn_filecont;
    // The call before removed the braces along with the comment, so there is nothing left to
    // replace and the text stays as it was.
    q.PgnFile_ChgRstClrDsc(QStringLiteral("again"));
    EXPECT_EQ(q.pgn_filecont, unchanged);

    // A result outside the table: its code as the comment, "*" as the result.
    TKZICQiPu odd;
    odd.game_result = QStringLiteral("ABORT");
    odd.game_location = QStringLiteral("Room 9");
    Movs m({"e4"});
    odd.PgnFile_DoCreate(&m.list, true);
    // Site appears because a location is set, and Date is left out because none is. Event, White
    // and Black are written even when their fields are empty.
    EXPECT_EQ(odd.pgn_filecont, "[Event \"\"]\r\n[Site \"Room 9\"]\r\n[White \" ()\"]\r\n[Black \" ()\"]\r\n"
                                "[PlyCount \"1\"]\r\n[Result \"*\"]\r\n1. e4{ABORT}  *");
}

TEST_F(IChsPgn, SetUpPositionGetsAFenTag)
{
    TKZICBoard bd;
    // The third value is the colour: 1 is white, 2 is black.
    const QList<KZIC_Stone> pcs = {
        {KZIC_ST_KING, sq("e1"), 1}, {KZIC_ST_ROOK, sq("h1"), 1}, {KZIC_ST_KING, sq("e8"), 2}};
    bd.ini_BoardByAddStones(&pcs);
    ASSERT_EQ(play(bd, "h1", "h2"), 1);
    ASSERT_EQ(play(bd, "e8", "d7"), 1);
    ASSERT_EQ(play(bd, "h2", "h7"), KZIC_MV_CHECK);
    TKZICQiPu q;
    q.game_result = QStringLiteral("NOUSE");
    q.PgnFile_DoCreate(bd.PgnStr_Fen, QStringLiteral(" w "), true, &bd.play_history.stone_movs_pgn, bd.PgnStr_Fen_KCMV);
    // The FEN tag holds the placement before the first move: the rook is still on h1 there, though
    // it has reached h7 by the time of the export.
    EXPECT_TRUE(q.pgn_filecont.contains(
        "[Result \"*\"]\r\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 2\"]\r\n1. Rh2 Kd7 2. Rh7+{<MSG_GAMINGNOTVLD>}  *"))
        << q.pgn_filecont.toStdString();

    // No castling piece at home: "-" stands in the castling field.
    TKZICBoard bare;
    const QList<KZIC_Stone> two = {{KZIC_ST_KING, sq("d1"), 1}, {KZIC_ST_KING, sq("e8"), 2}};
    bare.ini_BoardByAddStones(&two);
    EXPECT_EQ(bare.PgnStr_Fen_KCMV, "");
    TKZICQiPu p;
    p.PgnFile_DoCreate(bare.PgnStr_Fen, QStringLiteral(" w "), true, &bare.play_history.stone_movs_pgn,
                       bare.PgnStr_Fen_KCMV);
    // No move was played, so the text ends with the FEN tag and has neither move text nor a
    // closing result.
    EXPECT_TRUE(p.pgn_filecont.endsWith("[FEN \"4k3/8/8/8/8/8/8/3K4 w - - 0 1\"]\r\n")) << p.pgn_filecont.toStdString();
    // Without a placement there is no FEN tag.
    TKZICQiPu s;
    Movs m({"e4"});
    s.PgnFile_DoCreate(QString(), QStringLiteral(" w "), true, &m.list, QString());
    EXPECT_FALSE(s.pgn_filecont.contains("FEN"));
}

TEST_F(IChsPgn, BroadcastText)
{
    TKZICQiPu q;
    q.game_name = QStringLiteral("Final");
    q.game_white = QStringLiteral("W");
    q.game_whitelevel = QStringLiteral("GM");
    q.game_black = QStringLiteral("B");
    q.game_blacklevel = QStringLiteral("IM");
    q.game_result = QStringLiteral("1-0 on time");
    Movs m({"e4", "e5", "Nf3"});
    q.PgnFile_DoCreate_Boc(&m.list);
    EXPECT_EQ(q.pgn_filecont, "[Event \"Final\"]\r\n[White \"W (GM)\"]\r\n[Black \"B (IM)\"]\r\n[PlyCount \"3\"]\r\n"
                              "[Result \"1-0\"]\r\n1. e4 e5 2. Nf3{1-0 on time} 1-0");
    // A result text that names no PGN result ends the game with "*"; braces cannot end the note.
    q.game_result = QStringLiteral("adjourned {by the arbiter}");
    q.PgnFile_DoCreate_Boc(&m.list);
    EXPECT_TRUE(q.pgn_filecont.contains("[Result \"*\"]")) << q.pgn_filecont.toStdString();
    EXPECT_TRUE(q.pgn_filecont.endsWith("{adjourned by the arbiter} *")) << q.pgn_filecont.toStdString();
    // Unlike PgnFile_CrtMvStr, the broadcast export leaves the move objects alone, so the same
    // list can be exported again with another result.
    EXPECT_EQ(m.list.last()->pgn_dsc, "Nf3");
    Movs none({});
    // With an empty list the broadcast export returns without touching the text from before.
    q.pgn_filecont = QStringLiteral("kept");
    q.PgnFile_DoCreate_Boc(&none.list);
    EXPECT_EQ(q.pgn_filecont, "kept");
}

// Our export read by a PGN program that nobody here wrote.
TEST_F(IChsPgn, PgnExtractReadsTheExport)
{
    const QString tool = QStringLiteral("/usr/games/pgn-extract");
    if (!QFile::exists(tool))
        GTEST_SKIP() << "pgn-extract is not installed at /usr/games/pgn-extract; the PGN check is skipped";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QString all;
    // A game with en passant, a promotion with capture and castling on both sides.
    {
        TKZICBoard bd;
        bd.ini_StoneToBoard();
        const char *mv[][2] = {{"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}, {"c7", "c5"}, {"d5", "c6"}, {"g8", "f6"},
                               {"c6", "b7"}, {"c8", "d7"}, {"b7", "a8"}, {"d8", "c7"}, {"g1", "f3"}, {"e7", "e6"},
                               {"f1", "e2"}, {"f8", "e7"}, {"e1", "g1"}, {"e8", "g8"}, {"a8", "b8"}, {"f8", "b8"}};
        for (const auto &m : mv) {
            const int32_t r = play(bd, m[0], m[1]);
            ASSERT_GT(r, 0) << m[0] << m[1];
            // The new piece has to be placed before the next move is played, since the queen made
            // on a8 itself captures on b8 later in this game.
            if (r == KZIC_MV_PROMOTE)
                bd.do_PawnChange(sq(m[1]), KZIC_Stone{KZIC_ST_QUEEN, sq(m[1]), KZIC_COL_WHITE});
        }
        TKZICQiPu q;
        q.game_name = QStringLiteral("1");
        q.game_datetime = QStringLiteral("2020-01-02 10:00:00");
        q.game_white = QStringLiteral("W");
        q.game_black = QStringLiteral("B");
        q.game_result = QStringLiteral("ST");
        q.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
        // The blank line separates this game from the next one's tags in the joined file.
        all += q.pgn_filecont + QStringLiteral("\r\n\r\n");
    }
    // Scholar's mate.
    {
        TKZICBoard bd;
        bd.ini_StoneToBoard();
        const char *mv[][2] = {{"e2", "e4"}, {"e7", "e5"}, {"f1", "c4"}, {"b8", "c6"},
                               {"d1", "h5"}, {"g8", "f6"}, {"h5", "f7"}};
        for (const auto &m : mv)
            ASSERT_GT(play(bd, m[0], m[1]), 0);
        bd.do_PgnLastMove_Rst(KZIC_COL_WHITE, false, false);
        TKZICQiPu q;
        q.game_result = QStringLiteral("WM+");
        q.PgnFile_DoCreate(&bd.play_history.stone_movs_pgn, true);
        all += q.pgn_filecont + QStringLiteral("\r\n\r\n");
    }
    // A set-up position without castling pieces, black moving first.
    {
        TKZICBoard bd;
        const QList<KZIC_Stone> pcs = {
            {KZIC_ST_KING, sq("d1"), 1}, {KZIC_ST_QUEEN, sq("a2"), 2}, {KZIC_ST_KING, sq("e8"), 2}};
        bd.ini_BoardByAddStones(&pcs);
        ASSERT_GT(play(bd, "a2", "b2"), 0);
        ASSERT_GT(play(bd, "d1", "e1"), 0);
        ASSERT_GT(play(bd, "b2", "c2"), 0);
        TKZICQiPu q;
        q.game_result = QStringLiteral("WL-");
        // The " b " field and the false flag must agree: one puts black to move in the FEN tag,
        // the other numbers the first move "1...".
        q.PgnFile_DoCreate(bd.PgnStr_Fen, QStringLiteral(" b "), false, &bd.play_history.stone_movs_pgn,
                           bd.PgnStr_Fen_KCMV);
        all += q.pgn_filecont + QStringLiteral("\r\n");
    }
    const QString in = dir.filePath("in.pgn"), out = dir.filePath("out.pgn");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(all.toUtf8());
    // Closing flushes the buffered text to disk, so the tool started next reads the whole file.
    f.close();

    QProcess p;
    // With -s the tool leaves out its progress reports, so whatever it still prints is taken as a
    // complaint. The output name is joined directly to -o, as the tool expects.
    p.start(tool, {QStringLiteral("-s"), QStringLiteral("-o") + out, in});
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(p.waitForFinished(15000)) << "pgn-extract did not finish";
    const QString diag = QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
    EXPECT_TRUE(diag.trimmed().isEmpty()) << "pgn-extract complained:\n"
                                          << diag.toStdString() << "\ninput:\n"
                                          << all.toStdString();
    QFile o(out);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    const QString got = QString::fromUtf8(o.readAll());
    // One Event tag for each of the three games shows that none was dropped or merged. The checks
    // below look for the en passant capture, the promotion, castling and the mate in the tool's
    // own output.
    EXPECT_EQ(got.count(QStringLiteral("[Event ")), 3) << got.toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("dxc6"))) << got.toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("bxa8=Q"))) << got.toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("O-O"))) << got.toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("Qxf7#"))) << got.toStdString();
}

} // namespace
