/*
 * Checks draughts game records in PDN text, from a single move up to whole files. A record is
 * filled by hand or loaded from text; its moves sit in stone_id, its set-up pieces in add_stones
 * and the starting side in isfst_wt. Round trips save a record to text, load that text into a
 * second record and compare these fields. Loading judges only the text, so tests that need the
 * rules hand the record to a board, which replays it and returns -1 or the index of the first move
 * it refuses.
 */
#include "CKZPDQiPu.h"
#include "CKZPDQiPuSaver.h"
#include "DraughtsTestUtil.h"
#include "FakeLangDic.h"

#include "CTenroContext.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds the move a test needs from its PDN text. It uses EXPECT because gtest's ASSERT macros
// work only in functions returning void; after bad text the test therefore goes on with whatever
// the parser left in d.
TPDPdnDsc mv(const char *text)
{
    TPDPdnDsc d;
    EXPECT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(text), d)) << text;
    return d;
}

// Reduces a game to its move texts, so one comparison covers count, order and notation, and a
// failure prints readable moves.
QStringList texts(const QList<TPDPdnDsc> &moves)
{
    QStringList out;
    for (const TPDPdnDsc &d : moves)
        out << d.pdn_dsc_all;
    return out;
}

} // namespace

TEST(DraughtsPdn, SquareTableAndNotation)
{
    using namespace CKZPDLogicDef;
    // Numbers run along the dark squares, five to a row, from the top left. Even rows start at x =
    // 1 and odd rows at x = 0: square 32 has (32 - 1) / 5 = 6 rows above it and is second in its
    // row, which gives (3, 6).
    EXPECT_EQ(get_SquarePt(1), QPoint(1, 0));
    EXPECT_EQ(get_SquarePt(5), QPoint(9, 0));
    EXPECT_EQ(get_SquarePt(6), QPoint(0, 1));
    EXPECT_EQ(get_SquarePt(46), QPoint(0, 9));
    EXPECT_EQ(get_SquarePt(50), QPoint(8, 9));
    for (int32_t n = 1; n <= 50; ++n) {
        const QPoint p = get_SquarePt(n);
        EXPECT_TRUE(is_DarkSqr(p.x(), p.y()));
        EXPECT_EQ(numOf(p), n);
        // Turning the board by half a turn mirrors the numbering, so a square and its turned
        // partner add up to 51: square 1 at (1, 0) goes to (8, 9), which is 50.
        const QPoint r = get_RevertPt(p.x(), p.y());
        EXPECT_EQ(numOf(r), 51 - n);
    }
    // Starts at a value other than 0, so the check below proves that a refused point also resets
    // the output. Column 10 is one past the last column, 9.
    int32_t n = 7;
    EXPECT_FALSE(get_PdnNum(10, 3, n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(get_PdnNum(QPoint(-1, 0), n));
    for (int32_t r : {105, 106, 107, 108, 0, 99})
        EXPECT_EQ(get_PdnRstByBdRst(r), PDNRST_NONE);
    // These two board codes name the side that lost, so the winner written to the record is the
    // other one.
    EXPECT_EQ(get_PdnRstByBdRst(PDRST_WTNOROD), PDNRST_BKWIN);
    EXPECT_EQ(get_PdnRstByBdRst(PDRST_BKEMPTY), PDNRST_WTWIN);
    EXPECT_EQ(get_PdnRstByBdRst(PDRST_EQ25), PDNRST_EQ);

    // A white man on 32 takes 27 and 17, stopping on 21 and ending on 12.
    TPDMvPsMk p;
    // The man goes from (3, 6) over 27 at (2, 5) to 21 at (1, 4), then over 17 at (2, 3) to 12 at
    // (3, 2). mvpslst holds every landing square including the last but not the source, while
    // eatpslst holds the pieces taken.
    p.srcpos = sq(32);
    p.dstpos = sq(12);
    p.srcst_tp = PDSTTP_BN;
    p.eatpslst = {sq(27), sq(17)};
    p.mvpslst = {sq(21), sq(12)};
    EXPECT_EQ(p.get_RoadPdnDsc(false), QStringLiteral("32x21x12"));
    EXPECT_EQ(p.get_RoadPdnDsc(true), QStringLiteral("32x12"));
    const TPDPdnDsc shortForm = mv("32x12"), fullForm = mv("32x21x12"), otherStop = mv("32x22x12"),
                    otherEnd = mv("32x17");
    // The comparison is graded: 2 when the ends agree and any stops given agree too, 1 when the
    // ends agree but a stop differs (22 for 21), 0 when an end differs. A short text names no
    // stops and so still counts as a full match.
    EXPECT_EQ(p.Is_EqualPdnDsc(&shortForm), 2);
    EXPECT_EQ(p.Is_EqualPdnDsc(&fullForm), 2);
    EXPECT_EQ(p.Is_EqualPdnDsc(&otherStop), 1);
    EXPECT_EQ(p.Is_EqualPdnDsc(&otherEnd), 0);
    TPDMvPsMk q = p;
    // The same pieces taken in another order still count as the same capture here. Changing the
    // last landing square then breaks the match although q.dstpos still says 12, so the comparison
    // does read mvpslst.
    q.eatpslst = {sq(17), sq(27)};
    EXPECT_TRUE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, true));
    q.mvpslst.last() = sq(11);
    EXPECT_FALSE(TPDMvPsMk::is_EqualEatRoadSts(&p, &q, true));
    TPDPdnDsc d;
    ASSERT_TRUE(d.dset_Value(&p, true));
    EXPECT_EQ(d.pdn_dsc_simp, QStringLiteral("32x12"));
    // Only the stops between the two ends are kept here, so 32x21x12 leaves just 21.
    EXPECT_EQ(d.pdn_mvmid, QList<int32_t>{21});
}

TEST(DraughtsPdn, MoveTexts)
{
    // One text with what the parser should make of it. The fields after valid matter only for
    // texts that are accepted.
    struct Case
    {
        const char *text;
        bool valid;
        const char *all;
        bool eat;
        int src, dst;
        QList<int32_t> mid;
    };
    // Scores such as 2-0 have the shape of a move but name square 0, which does not exist, and 51
    // is past the last square. 1-1 does pass as a move at this level, so the loader has to
    // recognise it as a result by itself. In 32xax14 the unreadable stop is dropped and the
    // capture keeps its two ends.
    const Case cases[] = {
        {"32-28", true, "32-28", false, 32, 28, {}},
        {"32x23x14", true, "32x23x14", true, 32, 14, {23}},
        {"32xax14", true, "32x14", true, 32, 14, {}},
        {"32-28!", false, "", false, 0, 0, {}},
        {"1-0", false, "", false, 0, 0, {}},
        {"0-1", false, "", false, 0, 0, {}},
        {"2-0", false, "", false, 0, 0, {}},
        {"0-2", false, "", false, 0, 0, {}},
        {"1/2-1/2", false, "", false, 0, 0, {}},
        {"*", false, "", false, 0, 0, {}},
        {"1-1", true, "1-1", false, 1, 1, {}},
        {"51-46", false, "", false, 0, 0, {}},
        {"x", false, "", false, 0, 0, {}},
    };
    for (const Case &c : cases) {
        TPDPdnDsc d;
        ASSERT_EQ(TKZPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(c.text), d), c.valid) << c.text;
        if (!c.valid)
            continue;
        EXPECT_EQ(d.pdn_dsc_all, QString::fromLatin1(c.all)) << c.text;
        EXPECT_EQ(d.is_eat, c.eat);
        EXPECT_EQ(d.pdn_src_dt, c.src);
        EXPECT_EQ(d.pdn_dst_dt, c.dst);
        EXPECT_EQ(d.pdn_mvmid, c.mid) << c.text;
    }
}

TEST(DraughtsPdn, WritesMoveTextAndFen)
{
    // The same record is written three times, and doCrtQPStr_StMv has to be called again after
    // each change because qpstr_stmv holds the text made by the last call.
    TKZPDQiPu qp;
    qp.stone_id = {mv("32-28"), mv("18-23"), mv("37-32")};
    qp.doCrtQPStr_StMv();
    EXPECT_EQ(qp.qpstr_stmv, QStringLiteral("1. 32-28 18-23 \r\n2. 37-32"));
    qp.isfst_wt = false;
    qp.doCrtQPStr_StMv();
    // When Black begins, the first move stands alone without a number and the pairs start at 2.
    // Nothing in the move text itself then says who began.
    EXPECT_EQ(qp.qpstr_stmv, QStringLiteral("32-28 \r\n2. 18-23 37-32 \r\n"));
    qp.stone_id = {mv("32-28")};
    qp.doCrtQPStr_StMv();
    // With a single move the text ends right after it: the blank and line break seen above appear
    // only when more moves follow.
    EXPECT_EQ(qp.qpstr_stmv, QStringLiteral("32-28"));

    qp.isfst_wt = true;
    qp.add_stones = {TPDStone(PDSTTP_BN, PDCOL_WT, 1, 6, 31), TPDStone(PDSTTP_BN, PDCOL_WT, 3, 6, 32),
                     TPDStone(PDSTTP_KG, PDCOL_WT, 7, 8, 45), TPDStone(PDSTTP_BN, PDCOL_BK, 1, 0, 1),
                     TPDStone(PDSTTP_BN, PDCOL_BK, 3, 0, 2)};
    // The leading letter is the side to move, taken from isfst_wt, and each colour then lists its
    // squares, with K before a king's number.
    qp.doCrt_QPStr_Fen();
    EXPECT_EQ(qp.qpstr_fen, QStringLiteral("[FEN \"W:W31,32,K45:B1,2\"]\r\n"));
    // Leaves only the two black men. A colour without pieces loses its whole section, colon
    // included, while the W for the side to move stays.
    qp.add_stones = qp.add_stones.mid(3);
    qp.doCrt_QPStr_Fen();
    EXPECT_EQ(qp.qpstr_fen, QStringLiteral("[FEN \"W:B1,2\"]\r\n"));
}

TEST(DraughtsPdn, ReadsTagsMovesAndFen)
{
    TKZPDQiPu qp;
    // The B in the FEN and the 1... both say that Black begins, so number 2 belongs to White's
    // reply. Load_QPPdn returns 0 on success.
    ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("[Event \"Cup\"]\n[FEN \"B:W31:BK5\"]\n1... 18-23 2. 32-28")), 0);
    EXPECT_FALSE(qp.isfst_wt);
    EXPECT_EQ(qp.game_name, QStringLiteral("Cup"));
    EXPECT_EQ(texts(qp.stone_id), (QStringList{"18-23", "32-28"}));
    ASSERT_EQ(qp.add_stones.size(), 2);
    // The FEN gives only square numbers; the loader works out the coordinates, here 31 as (1, 6)
    // and 5 as (9, 0).
    EXPECT_EQ(qp.add_stones.at(0), TPDStone(PDSTTP_BN, PDCOL_WT, 1, 6, 31));
    EXPECT_EQ(qp.add_stones.at(1), TPDStone(PDSTTP_KG, PDCOL_BK, 9, 0, 5));

    // Nested comments and variations go first; a result token and words after the second
    // move are dropped; blanks between a move number and its point are closed.
    ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("[White \"Li <12>\"][Result \"2-0\"]\n"
                                           "{a {nested} note} 1 . 32-28 (1... 17-21 (2. 31-27)) 18-23 "
                                           "{x} junk\n2 . 37-32 12-18 1-0")),
              0);
    EXPECT_EQ(texts(qp.stone_id), (QStringList{"32-28", "18-23", "37-32", "12-18"}));
    EXPECT_EQ(qp.game_white, QStringLiteral("Li"));
    EXPECT_EQ(qp.game_whitelevel, QStringLiteral("12"));
    // The result comes from the tag, where 2-0 maps to no result. The closing 1-0 of the move text
    // would have meant a win for White, so it is not used.
    EXPECT_EQ(qp.game_rst_qp, PDNRST_NONE);
    // The record loaded before into the same object left this false, so a new load has to reset
    // the side as well.
    EXPECT_TRUE(qp.isfst_wt);

    // A one-square list is read too: what the writer makes for a single piece.
    ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("[FEN \"W:W31:B5\"]")), 0);
    EXPECT_EQ(qp.add_stones.size(), 2);
}

TEST(DraughtsPdn, ResultsAndGameOverCodes)
{
    TKZPDQiPu qp;
    struct R
    {
        const char *text;
        int32_t rst;
    };
    // One object serves all the texts, so each call must overwrite the last result: 2-0 comes
    // right after a draw and has to bring the value back to PDNRST_NONE.
    for (const R &r : {R{"1-0", PDNRST_WTWIN}, R{"0-1", PDNRST_BKWIN}, R{"1/2-1/2", PDNRST_EQ}, R{"2-0", PDNRST_NONE},
                       R{"*", PDNRST_NONE}}) {
        qp.set_QPRst_ItVal(QString::fromLatin1(r.text));
        EXPECT_EQ(qp.game_rst_qp, r.rst) << r.text;
    }
    // Has to stay in scope while message texts are looked up. With it, a looked-up key comes back
    // in angle brackets, which tells it from a text passed through unchanged.
    FakeLangDic dic;
    // Codes are read without regard to case, and in these the sign gives the outcome from White's
    // side: plus is a win for White, minus a win for Black.
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(QStringLiteral("wl+")), PDNRST_WTWIN);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(QStringLiteral("WJ-")), PDNRST_BKWIN);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(QStringLiteral("SEQ")), PDNRST_EQ);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(QStringLiteral("REVOKE")), PDNRST_NONE);
    EXPECT_EQ(TKZPDQiPu::get_GameOverString(QStringLiteral("WM+")), QStringLiteral("<MSG_BLACKLOSS>"));
    // An unknown code is handed back as it came, so the caller still has something to show.
    EXPECT_EQ(TKZPDQiPu::get_GameOverString(QStringLiteral("odd")), QStringLiteral("odd"));
    // In this overload 1 is a win and 2 a loss for the side named by the flag, true meaning White,
    // so (2, true) is a win for Black. 3 is a draw whatever the side, and 4 stands for no result.
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(1, true), PDNRST_WTWIN);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(1, false), PDNRST_BKWIN);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(2, true), PDNRST_BKWIN);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(3, false), PDNRST_EQ);
    EXPECT_EQ(TKZPDQiPu::get_GameOverItval(4, true), PDNRST_NONE);
}

TEST(DraughtsPdn, DamagedTextsGiveAnErrorAndNoPartialGame)
{
    struct Case
    {
        QString text;
        int32_t code;
    };
    // Each row fails for a different reason. A text with only a comment is not empty, but nothing
    // is left once the comment is removed. In the FEN row the move itself is fine, so one bad tag
    // is enough to refuse the record. In the last row the game is fine too, and the blanks alone
    // make it too long, so length is measured with them included.
    const Case cases[] = {
        {QString(), TKZPdPdnParser::PDNP_EMPTY},
        {QStringLiteral("{just a comment}"), TKZPdPdnParser::PDNP_NOTEXT},
        {QStringLiteral(" ] ]"), TKZPdPdnParser::PDNP_NOTAG},
        {QStringLiteral("[Event \"x\"]1."), TKZPdPdnParser::PDNP_BADNUMBER},
        {QStringLiteral("[Event \"x\"][FEN \":::\"]1. 32-28"), TKZPdPdnParser::PDNP_BADFEN},
        {QStringLiteral("[Event \"x\"]1. 32-28") + QString(70000, QLatin1Char(' ')), TKZPdPdnParser::PDNP_TOOLONG},
    };
    for (const Case &c : cases) {
        TKZPDQiPu qp;
        // The record starts with an old move and an old name, so the empty fields checked below
        // prove that a failed load clears the earlier game instead of leaving it mixed with the
        // new one.
        qp.stone_id = {mv("32-28")};
        qp.game_name = QStringLiteral("old");
        // Cut to 40 characters so that a failure does not print the 70,000 blanks of the last row.
        EXPECT_EQ(qp.Load_QPPdn(c.text), c.code) << c.text.left(40).toStdString();
        EXPECT_TRUE(qp.stone_id.isEmpty());
        EXPECT_TRUE(qp.add_stones.isEmpty());
        EXPECT_TRUE(qp.game_name.isEmpty());
        EXPECT_TRUE(qp.qp_note.isEmpty());
        EXPECT_FALSE(TKZPdPdnParser::get_ParseErrKey(c.code).isEmpty());
    }
}

TEST(DraughtsPdn, WhatWeWriteWeReadBack)
{
    FakeLangDic dic;
    TKZPDQiPu qp;
    qp.game_name = QStringLiteral("Spring cup");
    qp.game_datetime = QStringLiteral("2024-05-06 10:11:12");
    qp.game_location = QStringLiteral("Hall");
    qp.game_white = QStringLiteral("Wang");
    qp.game_black = QStringLiteral("Zhao");
    qp.game_result = QStringLiteral("1-0");
    // The side that begins and the set-up pieces have to travel together in the FEN tag, since the
    // move text leaves Black's first move unnumbered.
    qp.isfst_wt = false;
    qp.add_stones = {TPDStone(PDSTTP_BN, PDCOL_WT, 1, 6, 31), TPDStone(PDSTTP_KG, PDCOL_BK, 9, 0, 5)};
    qp.stone_id = {mv("5-23"), mv("31-27"), mv("23x32x41")};
    QString text, err;
    ASSERT_TRUE(qp.do_SaveQP_ToStriFnc(text, err));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Event \"Spring cup\"]\r\n[Date \"2024.05.06 10:11:12\"]\r\n")));

    TKZPDQiPu back;
    ASSERT_EQ(back.Load_QPPdn(text), 0);
    EXPECT_EQ(back.game_name, qp.game_name);
    EXPECT_EQ(back.game_location, qp.game_location);
    EXPECT_EQ(back.game_white, qp.game_white);
    EXPECT_EQ(back.game_black, qp.game_black);
    EXPECT_EQ(back.game_result, qp.game_result);
    // qp only had the text 1-0 set, never this code, so the value is derived from the Result tag
    // during loading.
    EXPECT_EQ(back.game_rst_qp, PDNRST_WTWIN);
    EXPECT_EQ(back.isfst_wt, qp.isfst_wt);
    EXPECT_EQ(back.add_stones, qp.add_stones);
    EXPECT_EQ(back.stone_id, qp.stone_id);
    // A loaded record saves its own text unchanged.
    QString again;
    ASSERT_TRUE(back.do_SaveQP_ToStriFnc(again, err));
    EXPECT_EQ(again, text);

    // Signs of the format inside a name cannot break the record.
    qp.game_white = QStringLiteral("A]b (x {y\"");
    // Makes the tag text again after the name has changed and before the save, so that the save
    // below writes the new name.
    qp.doCrt_QPStr_Dsc();
    ASSERT_TRUE(qp.do_SaveQP_ToStriFnc(text, err));
    ASSERT_EQ(back.Load_QPPdn(text), 0);
    // The closing bracket, the opening parenthesis, the brace and the quote are dropped while
    // letters and blanks stay. Any of them left in could end the tag early or open a comment or
    // variation that swallows moves, which the next two checks would show.
    EXPECT_EQ(back.game_white, QStringLiteral("Ab x y"));
    EXPECT_EQ(back.stone_id, qp.stone_id);
    EXPECT_EQ(back.add_stones, qp.add_stones);

    TKZPDQiPu empty;
    EXPECT_FALSE(empty.do_SaveQP_ToStriFnc(text, err));
    EXPECT_EQ(err, QStringLiteral("<ERR_NOSGFINFOTOSAVE>"));
}

TEST(DraughtsPdn, LongRecordBegunByBlackKeepsItsFirstMove)
{
    TKZPDQiPu qp;
    qp.isfst_wt = false;
    qp.add_stones = {TPDStone(PDSTTP_KG, PDCOL_WT, 0, 9, 46), TPDStone(PDSTTP_KG, PDCOL_BK, 9, 0, 5)};
    // Black's first move stands alone and the other 24 make twelve pairs, numbered 2 to 13. The
    // same two moves repeat without regard to a board, which works because saving and loading do
    // not check the rules.
    for (int k = 0; k < 25; ++k)
        qp.stone_id << mv(k % 2 ? "46-41" : "5-10");
    QString text, err;
    ASSERT_TRUE(qp.do_SaveQP_ToStriFnc(text, err));
    // Makes sure the text reaches number 11, which contains "1. " inside it. A reader that took
    // this for the start of the game would lose the unnumbered first move.
    ASSERT_TRUE(text.contains(QStringLiteral("11. ")));
    TKZPDQiPu back;
    ASSERT_EQ(back.Load_QPPdn(text), 0);
    EXPECT_FALSE(back.isfst_wt);
    EXPECT_EQ(back.stone_id, qp.stone_id);
}

TEST(DraughtsPdn, PlayedGameSurvivesTheRecord)
{
    // Random games: the record written from the history and read again replays to the same
    // position.
    uint32_t seed = 99;
    // The seed is set once outside this loop, so the 60 games differ from each other yet are the
    // same on every run.
    for (int game = 0; game < 60; ++game) {
        TKZPDBoard b;
        b.ini_StoneToBoard();
        b.parse_StMov(PDCOL_WT);
        TKZPDQiPu qp;
        for (int ply = 0; ply < 150; ++ply) {
            const auto moves = b.get_NowLegalMoves();
            if (moves.isEmpty())
                break;
            // The multiplication wraps at 32 bits, which is well defined for unsigned numbers. The
            // next line uses the upper bits because the low bits of such a generator repeat after
            // a short cycle.
            seed = seed * 1103515245u + 12345u;
            ASSERT_NE(playLegal(b, moves.at((seed >> 16) % moves.size())), PDMV_NO);
            // Describes the last move in the history, so it must follow the move just played. The
            // record keeps its own copy, in the same form that a real game would be saved in.
            qp.stone_id.append(*b.play_history.crt_LstMvQPPdnDsc());
        }
        QString text, err;
        ASSERT_TRUE(qp.do_SaveQP_ToStriFnc(text, err));
        TKZPDQiPu back;
        ASSERT_EQ(back.Load_QPPdn(text), 0);
        ASSERT_EQ(back.stone_id.size(), qp.stone_id.size());
        TKZPDBoard r;
        // The record has no set-up pieces, so the replay begins at the opening position. -1 means
        // that every move was accepted.
        ASSERT_EQ(r.ini_StoneByQiPu(back), -1);
        EXPECT_EQ(r.get_NowBoardStones(), b.get_NowBoardStones());
    }
}

TEST(DraughtsPdn, RecordWithAnUnplayableMoveGivesNoPartialGame)
{
    FakeLangDic dic;
    TKZPDQiPu qp;
    // The text is well formed, so loading succeeds. Move 37-31 can only be found wrong on the
    // board: White's own man still stands on 31.
    ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("1. 32-28 18-23 2. 37-31 12-18")), 0);
    TKZPDBoard b;
    b.ini_StoneToBoard();
    const QList<TPDStone> opening = b.get_NowBoardStones();
    // Puts an earlier game on the board, so the checks below show that a refused record leaves the
    // opening position and not the old game.
    ASSERT_EQ(b.doMvStn_Dt(sq(31), sq(26), true), PDMV_MOVE);
    EXPECT_EQ(b.ini_StoneByQiPu(qp), 2);
    EXPECT_EQ(b.get_NowBoardStones(), opening);
    EXPECT_TRUE(b.play_history.mvhis_lst.isEmpty());
    EXPECT_EQ(b.now_col, PDCOL_WT);
    // The five men on 31 to 35 stand in front. Four of them have two squares to go to and the man
    // on 35, at the edge, has one, which makes nine.
    EXPECT_EQ(b.get_NowLegalMoves().size(), 9);
    EXPECT_EQ(TKZPDQiPu::get_BadMoveErrText(2), QStringLiteral("<ERR_PDN_BADMOVE>"));
}

TEST(DraughtsPdn, AmbiguousCapturesKeepTheirRouteInTheRecord)
{
    // Records write captures in the short form, but captures with the same source and
    // destination that take other pieces name their stops, and reading them back takes the same
    // pieces (the short form would not).
    Rng rng{777};
    int ambiguous = 0, shortWrong = 0, plain = 0;
    // Positions are drawn until 40 ambiguous captures have been seen, or 4000 draws have been
    // made. The fixed seed repeats the same positions in every run.
    for (int k = 0; k < 4000 && ambiguous < 40; ++k) {
        const QString fen = randomFen(rng);
        if (fen.isEmpty())
            continue;
        TKZPDBoard b;
        setupFen(b, fen);
        const auto moves = b.get_NowLegalMoves();
        for (const auto &m : moves) {
            // A twin is another capture with the same ends but a different eat_idx, so source and
            // destination alone cannot tell the two apart. A negative eat_idx marks a move that
            // takes nothing.
            bool twin = false;
            for (const auto &o : moves)
                twin =
                    twin
                    || (m.eat_idx >= 0 && o.eat_idx >= 0 && o.eat_idx != m.eat_idx && m.src == o.src && m.dst == o.dst);
            if (!twin) {
                // Quiet moves are skipped, and captures without a twin are checked only up to 40,
                // since they are there just to show that the short form is kept where it is
                // enough.
                if (m.eat_idx < 0 || plain >= 40)
                    continue;
                ++plain;
                ASSERT_EQ(playLegal(b, m), PDMV_EAT);
                const auto dsc = b.play_history.crt_LstMvQPPdnDsc();
                EXPECT_EQ(dsc->pdn_dsc_all, dsc->pdn_dsc_simp) << fen.toStdString();
                // The list of moves was read once for this position, so each move must be taken
                // back before the next one is tried.
                takeBack(b);
                continue;
            }
            ++ambiguous;
            ASSERT_EQ(playLegal(b, m), PDMV_EAT);
            const QList<TPDStone> after = b.get_NowBoardStones();
            const auto dsc = b.play_history.crt_LstMvQPPdnDsc();
            // Undone before the text is read back: the same capture has to be played again from
            // the position it was described in.
            takeBack(b);
            EXPECT_NE(dsc->pdn_dsc_all, dsc->pdn_dsc_simp) << fen.toStdString();
            TPDPdnDsc read, shortForm;
            ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(dsc->pdn_dsc_all, read));
            ASSERT_EQ(b.doMvStn_Dt(&read, true), PDMV_EAT) << fen.toStdString();
            EXPECT_EQ(b.get_NowBoardStones(), after) << fen.toStdString() << " " << read.pdn_dsc_all.toStdString();
            takeBack(b);
            ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(dsc->pdn_dsc_simp, shortForm));
            b.doMvStn_Dt(&shortForm, true);
            // Adds 1 when the short form took other pieces than the move it was made from. The
            // return value above is not checked, because either route is a fair reading of the
            // short text.
            shortWrong += b.get_NowBoardStones() != after;
            takeBack(b);
        }
    }
    // Without these floors the test would pass even if the random positions held no such captures.
    // The last check shows that the stops are really needed at least once.
    EXPECT_GE(ambiguous, 10);
    EXPECT_GE(plain, 10);
    EXPECT_GT(shortWrong, 0);
}

namespace {
// Plays the part of the user: root and chosen are handed back as the record folder and the file
// name picked for saving, and answer as the reply to a question. Messages and questions are both
// gathered in boxes. The saver treats 1 as yes, so the preset 2 declines.
class FakeHost : public IPDRecordHost
{
public:
    QString root, chosen;
    int answer = 2;
    QStringList boxes;
    QString get_QiPuRtPath_PD() const override { return root; }
    void Show_KZFMsgDlg(const QString &text) override { boxes << text; }
    int Show_KZFMsgDlg_UsSure(const QString &text, int) override
    {
        boxes << text;
        return answer;
    }
    QString ask_SaveFileName(const QString &, const QString &, const QString &, const QString &) override
    {
        return chosen;
    }
};
} // namespace

TEST(DraughtsPdn, SavesFilesSafely)
{
    FakeLangDic dic;
    // The folder and all that is in it are deleted when this object goes out of scope, so it has
    // to outlive every file access below.
    QTemporaryDir dir;
    FakeHost host;
    host.root = dir.path();
    TKZPDQiPu qp;
    // Both names contain slashes, which would lead into other folders if they went into the file
    // name unchanged.
    qp.game_white = QStringLiteral("../../evil");
    qp.game_black = QStringLiteral("b/c");
    qp.game_datetime = QStringLiteral("2024-05-06 10:11:12");
    qp.stone_id = {mv("32-28")};
    ASSERT_TRUE(TKZPDQiPuSaver::do_SaveQP_SelfGm(qp, &host));
    const QStringList months = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(months.size(), 1);
    const QStringList files = QDir(dir.filePath(months.first())).entryList(QDir::Files);
    // Exactly one file must lie directly in the one month folder. A slash from a name that was
    // taken as a folder would put the file elsewhere or make the save fail.
    ASSERT_EQ(files.size(), 1);
    // The name ends with the digits of the game's date and time, 2024-05-06 10:11:12 becoming
    // 20240506101112.
    EXPECT_TRUE(files.first().endsWith(QStringLiteral("20240506101112.pdn")));
    EXPECT_FALSE(files.first().contains(QLatin1Char('/')));

    // An existing file is replaced only on a yes.
    host.chosen = dir.filePath(QStringLiteral("mine.pdn"));
    QFile f(host.chosen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    // Closing writes out the buffered bytes, so that the file really holds the old text when the
    // saver and the reader open it.
    f.close();
    // host.answer is still 2 here, so the save reports false and the old text must still be in the
    // file.
    EXPECT_FALSE(TKZPDQiPuSaver::do_SaveQP_ToFile(qp, &host));
    QString text, key;
    ASSERT_TRUE(TKZPDQiPu::read_PdnFile(host.chosen, text, key));
    EXPECT_EQ(text, QStringLiteral("keep"));
    host.answer = 1;
    EXPECT_TRUE(TKZPDQiPuSaver::do_SaveQP_ToFile(qp, &host));
    ASSERT_TRUE(TKZPDQiPu::read_PdnFile(host.chosen, text, key));
    TKZPDQiPu back;
    ASSERT_EQ(back.Load_QPPdn(text), 0);
    EXPECT_EQ(back.stone_id, qp.stone_id);

    TKZPDQiPu empty;
    // The record has nothing to save, so the save fails although the host would now answer yes,
    // and the reason reaches the user through a message box.
    EXPECT_FALSE(TKZPDQiPuSaver::do_SaveQP_ToFile(empty, &host));
    EXPECT_EQ(host.boxes.last(), QStringLiteral("<ERR_NOSGFINFOTOSAVE>"));
    EXPECT_FALSE(TKZPDQiPu::read_PdnFile(dir.filePath(QStringLiteral("none.pdn")), text, key));
    EXPECT_FALSE(key.isEmpty());
}

TEST(DraughtsPdn, DecodesFileEncodings)
{
    const QString s = QStringLiteral("[White \"王\"]1. 32-28");
    // The byte order mark tells the decoder which encoding it has. The result must equal s
    // exactly, so the mark itself must not remain as a first character.
    QStringEncoder u16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    EXPECT_EQ(TKZPDQiPu::decode_PdnBytes(u16.encode(s)), s);
    QStringEncoder gb("GB18030");
    // Which encodings Qt knows by name beyond the Unicode ones depends on how it was built, so the
    // encoder is checked before it is used.
    ASSERT_TRUE(gb.isValid());
    // These bytes carry no mark, so the decoder has to tell them from UTF-8 by their content: the
    // name is stored as CD F5, and F5 cannot follow CD in UTF-8.
    EXPECT_EQ(TKZPDQiPu::decode_PdnBytes(gb.encode(s)), s);
    EXPECT_EQ(TKZPDQiPu::decode_PdnBytes(QByteArray("\xEF\xBB\xBF") + s.toUtf8()), s);
}

// Inputs of the PDN fuzz target, kept crash finds included: they read without harm and a
// record read from them writes and reads back to the same moves.
TEST(DraughtsPdn, FuzzCorpusReadsBack)
{
    const QDir dir(QStringLiteral(TENRO_SOURCE_DIR "/fuzz/corpus/fuzz_pdn"));
    const QStringList files = dir.entryList(QDir::Files);
    // A wrong path gives an empty list, and the loop below would then pass without testing
    // anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QString text, key;
        ASSERT_TRUE(TKZPDQiPu::read_PdnFile(dir.filePath(name), text, key)) << name.toStdString();
        TKZPDQiPu rec;
        // Refusing an input is a valid outcome; only records that load have to survive the round
        // trip.
        if (rec.Load_QPPdn(text) != 0)
            continue;
        // A loaded record saves its own text unchanged. Emptying this makes the save build the
        // text from the parsed fields, so that the writer is tested too.
        rec.qp_note.clear();
        QString out, err;
        if (!rec.do_SaveQP_ToStriFnc(out, err))
            continue;
        TKZPDQiPu back;
        ASSERT_EQ(back.Load_QPPdn(out), 0) << name.toStdString();
        EXPECT_EQ(back.stone_id, rec.stone_id) << name.toStdString();
        EXPECT_EQ(back.add_stones, rec.add_stones) << name.toStdString();
    }
}

TEST(DraughtsPdn, TakingNoneOfTheLastMovesReadsNothing)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    ASSERT_EQ(b.doMvStn_Dt(sq(31), sq(26), true), PDMV_MOVE);
    ASSERT_EQ(b.doMvStn_Dt(sq(19), sq(23), true), PDMV_MOVE);
    TKZPDQiPu qp;
    // Asks for the last 0 moves of a history that holds two, so nothing may be copied. The cast
    // fixes the type, since a bare 0 can also be taken for a null pointer.
    qp.set_StnList(nullptr, &b.play_history, static_cast<int32_t>(0));
    EXPECT_TRUE(qp.stone_id.isEmpty());
    qp.set_StnList(nullptr, &b.play_history, static_cast<int32_t>(1));
    EXPECT_EQ(qp.stone_id.size(), 1);
    // The one move taken is Black's 19-23, so the record has to say that Black begins although
    // White began the game itself.
    EXPECT_FALSE(qp.isfst_wt);
}

// Records as other programs write them: each must read to the same game, or be refused as
// damaged at the move that cannot be played.
namespace {
// One text as some program writes it, with the game it should give. Rows that leave out the last
// two fields start from the full 40 pieces with White to move.
struct WriterCase
{
    const char *label;
    const char *text;
    QStringList moves; // as read (captures with "x")
    qsizetype badMove; // index of the first move the rules refuse, -1 for none
    int pieces = 40;   // pieces on the board at the start
    bool whiteFirst = true;
};

const char *const kGameTags = "[Event \"Kampioenschap\"]\n[Date \"2019.04.13\"]\n[White \"Jansen, P.\"]\n"
                              "[Black \"de Vries, K.\"]\n[Result \"2-0\"]\n[GameType \"20\"]\n\n";

// The game shared by the undamaged rows that start from the opening. It includes an exchange,
// 28x19 taking the man on 23 and 14x23 taking back, so a lost or swapped move makes the later ones
// unplayable.
const QStringList kGame = {"32-28", "19-23", "28x19", "14x23", "37-32", "10-14", "41-37", "5-10", "31-27"};

class DraughtsPdnWriters : public ::testing::TestWithParam<WriterCase>
{ };

TEST_P(DraughtsPdnWriters, ReadAsWritten)
{
    const WriterCase &c = GetParam();
    TKZPDQiPu qp;
    // The damaged rows load as well, because each text is well formed; only the replay on the
    // board tells them apart.
    ASSERT_EQ(qp.Load_QPPdn(QString::fromUtf8(c.text)), 0);
    EXPECT_EQ(texts(qp.stone_id), c.moves);
    EXPECT_EQ(qp.isfst_wt, c.whiteFirst);
    TKZPDBoard b;
    EXPECT_EQ(b.ini_StoneByQiPu(qp), c.badMove);
    if (c.badMove < 0) {
        EXPECT_EQ(b.play_history.mvhis_lst.size(), c.moves.size());
    } else {
        EXPECT_TRUE(b.play_history.mvhis_lst.isEmpty()) << "no part of a damaged game is shown";
        // A refused game leaves the full starting set, so none of the captures made before the bad
        // move may show.
        EXPECT_EQ(b.get_NowBoardStones().size(), c.pieces);
    }
}

QString tagged(const char *moves)
{
    return QString::fromLatin1(kGameTags) + QString::fromLatin1(moves);
}

// Tagged texts are kept alive for the whole run: the case table holds their bytes.
const char *keep(const QString &s)
{
    // Growing the list may move the QByteArray objects, but each one's characters stay in their
    // own heap block, so pointers returned earlier remain valid.
    static QList<QByteArray> store;
    store.append(s.toUtf8());
    return store.last().constData();
}

// Runs the test once per row. The label becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores. The numbers follow from the texts: W31-35,K46 gives
// six pieces and B16-18,K1 four, hence 10. In the row ending in 6-4 the nine real moves are
// playable, so the bad move has index 9.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, DraughtsPdnWriters,
    ::testing::Values(
        // one line per game, result after white's last move (database exports)
        WriterCase{"database_one_line",
                   keep(tagged("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 4. 41-37 5-10 "
                               "5. 31-27 2-0\n")),
                   kGame, -1},
        // move pairs broken over lines and padded with blanks (hand-edited and older programs)
        WriterCase{"pairs_over_lines",
                   keep(tagged("1. 32-28\n      19-23\n2.   28x19    14x23\n3. 37-32 10-14 4. 41-37\n5-10\n"
                               "5. 31-27\n\n2-0")),
                   kGame, -1},
        // blanks inside the moves and ":" for captures
        WriterCase{"spaced_moves_and_colons",
                   keep(tagged("1. 32 - 28 19- 23 2. 28:19 14 : 23 3. 37 -32 10-14 4. 41-37 5 - 10 5. 31-27 2-0")),
                   kGame, -1},
        // zero-padded numbers, NAGs and move marks
        WriterCase{"padded_numbers_nags_marks",
                   keep(tagged("01. 32-28 19-23 02. 28x19! $1 14x23?! 03. 37-32 $14 10-14 04. 41-37 5-10 "
                               "05. 31-27!! 2-0")),
                   kGame, -1},
        // comments and variations, black's move numbered again after them (analysis programs)
        WriterCase{"comments_variations_renumbered",
                   keep(tagged("1. 32-28 {the classic} 1... 19-23 2. 28x19 {forced} 2... 14x23 3. 37-32 "
                               "(3. 33-28 23x32 4. 37x28) 3... 10-14 4. 41-37 ; an aside to the line end\n"
                               "4... 5-10 5. 31-27 { [%clock w0:05:00 B0:04:58] } 2-0")),
                   kGame, -1},
        // "6. ..." for black's move and the draw written as 1-1
        WriterCase{"ellipsis_apart_and_draw_1_1",
                   keep(tagged("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 {x} 3. ... 10-14 4. 41-37 5-10 "
                               "5. 31-27 1-1")),
                   kGame, -1},
        // number glued to the move, long capture notation
        WriterCase{"glued_numbers_long_captures",
                   keep(QStringLiteral("[FEN \"W:W32:B27,17\"]\n1.32x21x12 ... ")),
                   {"32x21x12"},
                   -1,
                   3},
        // a set-up with ranges of squares and kings, black to move
        WriterCase{"fen_ranges_and_kings",
                   keep(QStringLiteral("[FEN \"B:W31-35,K46:B16-18,K1\"]\n1... 18-22 2. 31-27 22x31 3. 32-28")),
                   {"18-22", "31-27", "22x31", "32-28"},
                   -1,
                   10,
                   false},
        WriterCase{"fen_full_opening_ranges",
                   keep(QStringLiteral("[FEN \"W:W31-50:B1-20\"]\n1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 "
                                       "4. 41-37 5-10 5. 31-27 *")),
                   kGame, -1},
        // a collection: the first game is read, the second left alone
        WriterCase{"collection_first_game",
                   keep(tagged("1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 4. 41-37 5-10 5. 31-27 2-0\n\n")
                        + QStringLiteral("[Event \"second\"]\n[Result \"0-2\"]\n1. 33-29 17-21 0-2\n")),
                   kGame, -1},
        // a match score as the result, written again at the end of the move text (tournament
        // exports of micro-matches)
        WriterCase{"match_score_result",
                   keep(QStringLiteral("[Event \"Match\"]\n[Result \"4-6\"]\n\n1. 32-28 19-23 2. 28x19 14x23 "
                                       "3. 37-32 10-14 4. 41-37 5-10 5. 31-27 4-6\n")),
                   kGame, -1},
        WriterCase{"match_score_result_spaced",
                   keep(QStringLiteral("[Result \"1 - 9\"]\n1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 "
                                       "4. 41-37 5-10 5. 31-27 1 - 9")),
                   kGame, -1},
        // damaged: a score that is not the Result tag's stays a move the position cannot play
        WriterCase{"damaged_score_not_the_result",
                   keep(QStringLiteral("[Result \"4-6\"]\n1. 32-28 19-23 2. 28x19 14x23 3. 37-32 10-14 "
                                       "4. 41-37 5-10 5. 31-27 6-4")),
                   {"32-28", "19-23", "28x19", "14x23", "37-32", "10-14", "41-37", "5-10", "31-27", "6-4"},
                   9},
        // damaged: the score inside the move text is a move, not the end
        WriterCase{"damaged_score_before_the_end",
                   keep(QStringLiteral("[Result \"4-6\"]\n1. 32-28 4-6 19-23")),
                   {"32-28", "4-6", "19-23"},
                   1},
        // damaged: white moves twice (the second move of the pair is white's)
        WriterCase{
            "damaged_side_not_to_move", keep(tagged("1. 32-28 37-32 2. 41-37 2-0")), {"32-28", "37-32", "41-37"}, 1},
        // damaged: the compulsory capture 28x19 is skipped
        WriterCase{"damaged_capture_skipped",
                   keep(tagged("1. 32-28 19-23 2. 37-32 14-19 2-0")),
                   {"32-28", "19-23", "37-32", "14-19"},
                   2},
        // damaged: a move from an empty square
        WriterCase{"damaged_empty_square",
                   keep(tagged("1. 32-28 19-23 2. 28x19 14x23 3. 27-22 2-0")),
                   {"32-28", "19-23", "28x19", "14x23", "27-22"},
                   4}),
    [](const ::testing::TestParamInfo<WriterCase> &info) { return std::string(info.param.label); });

TEST(DraughtsPdn, NumbersThatDoNotFollowTheMovesAreRefused)
{
    // A move number that skips or repeats means a move was lost or doubled.
    for (const char *text : {"1. 32-28 19-23 3. 37-32 10-14", "1. 32-28 19-23 2. 37-32 2. 41-37",
                             "1. 32-28 19-23 2... 10-14", "[Event \"x\"]\n5."}) {
        // After one full pair the reader expects 2 with White to move. So 3 skips a number, a
        // second 2 repeats one, and 2... gives the turn to Black. The last text has a number with
        // no move after it.
        TKZPDQiPu qp;
        EXPECT_EQ(qp.Load_QPPdn(QString::fromLatin1(text)), TKZPdPdnParser::PDNP_BADNUMBER) << text;
        EXPECT_TRUE(qp.stone_id.isEmpty()) << text;
    }
    // A fragment may begin at any number.
    TKZPDQiPu qp;
    // The first number is taken as it stands, and counting goes on from there: after 17... for
    // Black comes 18 for White.
    EXPECT_EQ(qp.Load_QPPdn(QStringLiteral("[FEN \"B:W31:B18\"]\n17... 18-22 18. 31-27")), 0);
    EXPECT_EQ(texts(qp.stone_id), (QStringList{"18-22", "31-27"}));
}

TEST(DraughtsPdn, DamagedMoveIsNamedByItsNumberInTheFile)
{
    // Returns a text with a real placeholder, so the test can see the move number filled in. Other
    // keys come back unchanged.
    struct KeepDic : ILangDic
    {
        QString get_String(const QString &key) const override
        {
            return key == QLatin1String("ERR_PDN_BADMOVE") ? QStringLiteral("bad move %1% in the file") : key;
        }
    } dic;
    // The dictionary is a local object, so the shared pointer must be put back before the test
    // ends or it would dangle. The checks in between are EXPECT and not ASSERT, because an early
    // return would skip the last line.
    ILangDic *saved = tenroCtx().LANG_DIC;
    tenroCtx().LANG_DIC = &dic;
    // The argument is an index counted from 0. With White first, index 3 is the second move of
    // pair 2, so 2... is shown. With Black first everything shifts by one: index 0 is 1..., 1 is
    // 2., 2 is 2... and 3 is 3.
    EXPECT_EQ(TKZPDQiPu::get_BadMoveErrText(0), QStringLiteral("bad move 1. in the file"));
    EXPECT_EQ(TKZPDQiPu::get_BadMoveErrText(3), QStringLiteral("bad move 2... in the file"));
    EXPECT_EQ(TKZPDQiPu::get_BadMoveErrText(0, false), QStringLiteral("bad move 1... in the file"));
    EXPECT_EQ(TKZPDQiPu::get_BadMoveErrText(3, false), QStringLiteral("bad move 3. in the file"));
    tenroCtx().LANG_DIC = saved;
}
} // namespace

// Player names with control characters and level-like parts: the text settles after one round (the writer drops
// control characters and brackets, so a name read with them must not read otherwise without
// them).
TEST(DraughtsPdn, PlayerNamesSettleAfterOneSave)
{
    // The first name is split into two literals because a \x escape takes in every hex digit that
    // follows: written as one, the 5 would become part of the control character.
    const char *const names[] = {"x<\x01"
                                 "5>",
                                 "a\x01<7>",
                                 "a\x01<18[307>",
                                 "d<1(2)>",
                                 "<\t3>",
                                 "b<\x1f>",
                                 "c\x7f<2>d",
                                 "甲<\x02 9>乙",
                                 "plain"};
    for (const char *name : names) {
        const QString text =
            QStringLiteral("[White \"") + QString::fromUtf8(name) + QStringLiteral("\"]\r\n1. 32-28 *");
        TKZPDQiPu rec;
        // A name may make the whole record unreadable, and that is accepted; the test concerns
        // only names that load.
        if (rec.Load_QPPdn(text) != 0)
            continue;
        rec.qp_note.clear();
        QString once, err;
        ASSERT_TRUE(rec.do_SaveQP_ToStriFnc(once, err)) << name;
        TKZPDQiPu back;
        ASSERT_EQ(back.Load_QPPdn(once), 0) << name;
        EXPECT_FALSE(back.game_white.contains(QChar(1))) << name;
        // Needed again here, otherwise the second save would only hand back the text of the first
        // and the comparison below would prove nothing.
        back.qp_note.clear();
        QString twice;
        ASSERT_TRUE(back.do_SaveQP_ToStriFnc(twice, err));
        // A level's caption in brackets is written as plain text from the second save on.
        TKZPDQiPu third;
        ASSERT_EQ(third.Load_QPPdn(twice), 0) << name;
        third.qp_note.clear();
        QString thrice;
        ASSERT_TRUE(third.do_SaveQP_ToStriFnc(thrice, err));
        EXPECT_EQ(thrice, twice) << name;
    }
}
