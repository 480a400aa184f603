#include "IChsTestSupport.h"

#include <memory>

namespace {

using IChsBoard = IChsTest;

TEST_F(IChsBoard, StartPositionMoves)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    EXPECT_EQ(play(bd, "e2", "e5"), -1);
    EXPECT_EQ(play(bd, "e2", "e4"), KZIC_MV_NORMAL);
    EXPECT_EQ(play(bd, "g8", "f6"), KZIC_MV_NORMAL);
    EXPECT_EQ(play(bd, "g1", "f3"), KZIC_MV_NORMAL);
    EXPECT_EQ(play(bd, "f6", "e4"), KZIC_MV_EAT);
    EXPECT_EQ(play(bd, "e1", "e3"), -1); // kings step one square
    EXPECT_EQ(play(bd, "a1", "a3"), -1); // blocked rook
    EXPECT_EQ(play(bd, "c1", "c1"), -1);
    EXPECT_EQ(play(bd, "e4", "e4"), -1);
    ASSERT_EQ(bd.play_history.stone_movs.size(), 4);
    EXPECT_EQ(bd.play_history.dead_rec.last().c_type, KZIC_ST_PAWN);
    EXPECT_EQ(bd.play_history.dead_rec.last().c_pos, sq("e4"));
    QStringList texts;
    for (const KZIC_PGNMOV *m : bd.play_history.stone_movs_pgn)
        texts << m->pgn_dsc;
    EXPECT_EQ(texts.join(' '), "e4 Nf6 Nf3 Nxe4");

    // A history entry no move could have made (squares off the board) is refused and kept.
    KZIC_MOVPOS odd;
    odd.src_pos = QPoint(9, 9);
    odd.dst_pos = sq("a1");
    bd.play_history.stone_movs.append(odd);
    bd.play_history.dead_rec.append(KZIC_Stone{});
    bd.play_history.stone_movs_pgn.append(new KZIC_PGNMOV(QString()));
    EXPECT_FALSE(takeBack(bd));
    EXPECT_EQ(bd.play_history.stone_movs.size(), 5);
    EXPECT_EQ(bd.play_history.dead_rec.size(), 5);
}

TEST_F(IChsBoard, EnPassantAndItsTakeBack)
{
    TKZICBoard bd;
    setFen(bd, "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1");
    ASSERT_EQ(play(bd, "e2", "e4"), KZIC_MV_NORMAL);
    KZIC_Stone dead;
    ASSERT_EQ(bd.go_Stone(sq("d4"), sq("e3"), dead), KZIC_MV_EAT);
    EXPECT_EQ(dead.c_type, KZIC_ST_PAWN);
    EXPECT_EQ(dead.c_col, KZIC_COL_WHITE);
    EXPECT_EQ(dead.c_pos, sq("e4"));
    EXPECT_EQ(bd.the_borad[4][4].c_type, 0);
    EXPECT_EQ(lastText(bd), "dxe3");
    ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(bd.the_borad[4][4].c_type, KZIC_ST_PAWN);  // e4 white pawn back
    EXPECT_EQ(bd.the_borad[4][5].c_type, 0);             // e3 empty again
    EXPECT_EQ(bd.the_borad[3][4].c_col, KZIC_COL_BLACK); // d4
    // Only straight after the double step.
    TKZICBoard late;
    setFen(late, "4k3/p7/8/8/3p4/8/4P3/4K3 w - - 0 1");
    ASSERT_EQ(play(late, "e2", "e4"), 1);
    ASSERT_EQ(play(late, "a7", "a6"), 1);
    ASSERT_EQ(play(late, "e1", "f1"), 1);
    EXPECT_EQ(play(late, "d4", "e3"), -1);
}

TEST_F(IChsBoard, EnPassantThatExposesTheKingIsRefused)
{
    TKZICBoard bd;
    setFen(bd, "8/8/8/8/k2p3R/8/4P3/4K3 w - - 0 1");
    ASSERT_EQ(play(bd, "e2", "e4"), 1);
    EXPECT_EQ(play(bd, "d4", "e3"), -1);
    EXPECT_EQ(bd.the_borad[3][4].c_type, KZIC_ST_PAWN);
    EXPECT_EQ(bd.the_borad[4][4].c_type, KZIC_ST_PAWN);
    EXPECT_EQ(bd.the_borad[4][5].c_type, 0);
    EXPECT_EQ(bd.play_history.stone_movs.size(), 1);
}

TEST_F(IChsBoard, CastlingRulesAndBookkeeping)
{
    TKZICBoard bd;
    setFen(bd, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // A king move into attack changes nothing, castling stays possible.
    TKZICBoard att;
    setFen(att, "r3k2r/8/8/8/8/8/3r4/R3K2R w KQkq - 0 1");
    EXPECT_EQ(play(att, "e1", "d1"), -1);
    EXPECT_EQ(att.Lst_MvCt[1], 0);

    EXPECT_EQ(play(bd, "e1", "g1"), KZIC_MV_CASTLE);
    EXPECT_EQ(bd.the_borad[5][7].c_type, KZIC_ST_ROOK);
    EXPECT_EQ(bd.KCMOV_Che.src_pos, sq("h1"));
    EXPECT_EQ(bd.KCMOV_Che.dst_pos, sq("f1"));
    EXPECT_EQ(bd.KCMOV_Jiang.dst_pos, sq("g1"));
    EXPECT_EQ(lastText(bd), "O-O");
    EXPECT_TRUE(bd.play_history.stone_movs.last().is_kcmv);
    EXPECT_FALSE(bd.play_history.stone_movs.last().is_chk);
    EXPECT_EQ(play(bd, "e8", "c8"), KZIC_MV_CASTLE);
    EXPECT_EQ(lastText(bd), "O-O-O");
    // Taking both back restores rooks, kings and every counter.
    QPoint d, s;
    KZIC_Stone rs, rd, mv, dd;
    KZIC_MOVPOS prev;
    ASSERT_TRUE(bd.go_OneBackSt(d, s, rs, rd, prev, mv, dd));
    EXPECT_EQ(rs.c_pos, sq("a8"));
    EXPECT_EQ(rd.c_pos, sq("d8"));
    EXPECT_EQ(prev.dst_pos, sq("g1"));
    ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(bd.get_NowFenString(1), "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    for (int32_t c : bd.Lst_MvCt)
        EXPECT_EQ(c, 0);

    // Through or out of check, and with the path blocked: refused.
    const char *refused[] = {
        "r3k2r/8/8/8/8/8/6b1/R3K2R w KQkq - 0 1", // f1 attacked
        "r3k2r/8/8/8/8/8/8/R3K1NR w KQkq - 0 1",  // g1 occupied
        "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1",  // b1 occupied (queen side)
        "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1",    // no king-side right
        "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", // in check
    };
    const char *target[] = {"g1", "g1", "c1", "g1", "g1"};
    for (size_t i = 0; i < std::size(refused); ++i) {
        TKZICBoard b;
        setFen(b, refused[i]);
        EXPECT_EQ(play(b, "e1", target[i]), -1) << refused[i];
    }
    // A queen-side castle whose rook is attacked is fine.
    TKZICBoard q;
    setFen(q, "1r2k3/8/8/8/8/8/8/R3K3 w Q - 0 1");
    EXPECT_EQ(play(q, "e1", "c1"), KZIC_MV_CASTLE);

    // A castling whose rook gives check stays result 8 and carries the check flag, as any
    // other move that gives check does; so does a replay that builds no texts.
    for (const bool quiet : {false, true}) {
        TKZICBoard c;
        setFen(c, "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1");
        c.Is_BeTrsPgnQP = quiet;
        EXPECT_EQ(play(c, "e1", "c1"), KZIC_MV_CASTLE);
        EXPECT_TRUE(c.play_history.stone_movs.last().is_kcmv);
        EXPECT_TRUE(c.play_history.stone_movs.last().is_chk);
        EXPECT_EQ(lastText(c), quiet ? "" : "O-O-O+");
    }
}

TEST_F(IChsBoard, KingThatMovedCannotCastleUntilTakenBack)
{
    TKZICBoard bd;
    setFen(bd, "4k3/8/8/8/8/8/8/4K2R w K - 0 1");
    ASSERT_EQ(play(bd, "e1", "f1"), 1);
    ASSERT_EQ(play(bd, "e8", "d8"), 1);
    ASSERT_EQ(play(bd, "f1", "e1"), 1);
    ASSERT_EQ(play(bd, "d8", "e8"), 1);
    EXPECT_EQ(bd.Lst_MvCt[1], 2);
    EXPECT_EQ(play(bd, "e1", "g1"), -1);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(bd.Lst_MvCt[1], 0);
    EXPECT_EQ(play(bd, "e1", "g1"), KZIC_MV_CASTLE);
}

TEST_F(IChsBoard, RookCapturedOnItsCornerLeavesNoRightBehind)
{
    // The h1 rook dies at home; the other rook later stands on h1. Its slot is there as well,
    // so the king must not castle with it.
    TKZICBoard bd;
    setFen(bd, "4k3/8/8/3b4/8/8/8/R3K2R b KQ - 0 1");
    ASSERT_EQ(play(bd, "d5", "h1"), KZIC_MV_EAT);
    ASSERT_EQ(play(bd, "a1", "a2"), 1);
    ASSERT_EQ(play(bd, "h1", "c6"), 1);
    ASSERT_EQ(play(bd, "a2", "h2"), 1);
    ASSERT_EQ(play(bd, "e8", "d8"), 1);
    ASSERT_EQ(play(bd, "h2", "h1"), 1);
    ASSERT_EQ(play(bd, "d8", "e8"), 1);
    EXPECT_EQ(play(bd, "e1", "g1"), -1);
    // Taking the rook's moves back carries both white slots along (each take-back moves every
    // own slot on the rook's square), so the rights stay lost as the other client keeps them.
    while (takeBack(bd)) { }
    EXPECT_EQ(bd.get_NowFenString(2), "4k3/8/8/3b4/8/8/8/R3K2R b - - 0 1");
    ASSERT_EQ(play(bd, "e8", "d8"), 1);
    EXPECT_EQ(play(bd, "e1", "g1"), -1);
    EXPECT_EQ(play(bd, "e1", "c1"), -1);
}

// Castling rights follow the rook slots: a rook's move carries every slot standing on its source
// (a dead rook's of either colour too), a captured rook's slot stays where it died, and a
// take-back brings back only the mover's own slots, as every client keeps them (a search's
// take-back returns the exact rights instead). The king's target list offers a castling exactly
// when go_Stone makes it. Plies are "e2e4", "a7a8R" (promotion) or "-" (take back); the
// last ply is the castling tried.
TEST_F(IChsBoard, CastlingRightsFollowTheRookSlots)
{
    struct Case
    {
        const char *name, *fen, *plies;
        int32_t castling;
    };
    const Case cases[] = {
        // Where the slots and the usual rules part, 1: the rook died on its corner, the slot
        // stayed there untouched, and a promoted rook (which has no slot) stands there now with
        // the king never moved. 2 (the rows with "-"): a dead rook's slot carried off by the
        // capturing rook stays where it went when the moves are taken back.
        {"promoted rook on the corner where the rook died", "8/P7/8/3b4/7k/8/8/4K2R b K - 0 1",
         "d5h1 a7a8R h1c6 a8a2 h4g4 a2h2 g4g5 h2h1 g5g4 e1g1", KZIC_MV_CASTLE},
        {"the other rook on the corner where the rook died", "4k3/8/8/3b4/8/8/8/R3K2R b KQ - 0 1",
         "d5h1 a1a2 h1c6 a2h2 e8d8 h2h1 d8e8 e1g1", -1},
        {"dead slot carried off by the capturing rook, then taken back", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         "a1a8 e8d7 a8a5 - - - h1h2 e8c8", -1},
        {"capture on the corner taken back at once", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "a1a8 - h1h2 e8c8",
         KZIC_MV_CASTLE},
        {"rook takes the rook on the other corner, taken back", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         "h1h8 e8d7 h8h5 d7c7 - - - - a1a2 e8g8", -1},
        {"promotion taken back off a dead slot of its colour", "4k3/1P6/1n6/8/8/8/8/R3K3 w Q - 0 1",
         "a1a8 b6a8 b7a8R - - - e1c1", -1},
    };
    for (const Case &c : cases) {
        TKZICBoard bd;
        setFen(bd, c.fen);
        const QStringList plies = QString::fromLatin1(c.plies).split(QLatin1Char(' '));
        for (qsizetype i = 0; i < plies.size(); ++i) {
            const QByteArray p = plies.at(i).toLatin1();
            if (p == "-") {
                ASSERT_TRUE(takeBack(bd)) << c.name << " ply " << i;
                continue;
            }
            const QPoint from = sq(p.left(2).constData()), to = sq(p.mid(2, 2).constData());
            if (i + 1 == plies.size()) {
                std::unique_ptr<QList<QPoint>> listed(bd.CanMove_Stone(from));
                ASSERT_TRUE(listed) << c.name;
                EXPECT_EQ(listed->contains(to), c.castling == KZIC_MV_CASTLE) << c.name;
                EXPECT_EQ(play(bd, p.left(2).constData(), p.mid(2, 2).constData()), c.castling) << c.name;
                break;
            }
            ASSERT_GT(play(bd, p.left(2).constData(), p.mid(2, 2).constData()), 0)
                << c.name << " ply " << p.constData();
            if (p.size() == 5)
                bd.do_PawnChange(to, KZIC_Stone{KZIC_ST_ROOK, to, bd.the_borad[to.x()][to.y()].c_col});
        }
    }
}

TEST_F(IChsBoard, PromotionAndItsTakeBack)
{
    TKZICBoard bd;
    setFen(bd, "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    ASSERT_EQ(play(bd, "b7", "b8"), KZIC_MV_PROMOTE);
    EXPECT_EQ(lastText(bd), "b8=");
    bd.do_PawnChange(sq("b8"), KZIC_Stone{KZIC_ST_KNIGHT, sq("b8"), KZIC_COL_WHITE});
    EXPECT_EQ(bd.play_history.stone_movs.last().pwn_chg, KZIC_PWCHG_KNIGHT);
    EXPECT_EQ(lastText(bd), "b8=N");
    ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(bd.the_borad[1][1].c_type, KZIC_ST_PAWN);
    EXPECT_EQ(bd.the_borad[1][0].c_type, 0);
    // Queen that checks: the check is added by the caller's test of the new piece.
    ASSERT_EQ(play(bd, "b7", "b8"), KZIC_MV_PROMOTE);
    bd.do_PawnChange(sq("b8"), KZIC_Stone{KZIC_ST_QUEEN, sq("b8"), KZIC_COL_WHITE});
    bd.do_PawnChange_Chk(bd.is_WillLose(KZIC_COL_BLACK) ? KZIC_MV_CHECK : KZIC_MV_NORMAL);
    EXPECT_EQ(lastText(bd), "b8=Q+");
}

TEST_F(IChsBoard, KingTakenEndsTheGame)
{
    // Set up from pieces (the board does not forbid leaving a king en prise there).
    TKZICBoard bd;
    const QList<KZIC_Stone> pcs = {{KZIC_ST_KING, sq("e1"), 1},
                                   {KZIC_ST_QUEEN, sq("d1"), 1},
                                   {KZIC_ST_KING, sq("d8"), 2},
                                   {KZIC_ST_PAWN, sq("a7"), 2}};
    bd.ini_BoardByAddStones(&pcs);
    EXPECT_EQ(play(bd, "d1", "d8"), KZIC_MV_KILLKING);
    EXPECT_FALSE(bd.Have_King_B);
    EXPECT_EQ(lastText(bd), "#  1-0");
    EXPECT_EQ(play(bd, "a7", "a6"), -1);
    ASSERT_TRUE(takeBack(bd));
    EXPECT_TRUE(bd.Have_King_B);
    EXPECT_EQ(bd.BKJIANG_POS, sq("d8"));
    EXPECT_EQ(play(bd, "a7", "a6"), -1); // the d-file check is still on
    EXPECT_EQ(play(bd, "d8", "e7"), 1);
}

TEST_F(IChsBoard, ChecksDirectAndUncovered)
{
    TKZICBoard bd;
    setFen(bd, "4k3/8/8/8/8/8/4N3/4R1K1 w - - 0 1");
    // The knight uncovers the rook's check: reported as a check.
    EXPECT_EQ(play(bd, "e2", "c3"), KZIC_MV_CHECK);
    EXPECT_EQ(lastText(bd), "Nc3+");
    EXPECT_TRUE(bd.play_history.stone_movs.last().is_chk);
    ASSERT_TRUE(takeBack(bd));
    EXPECT_EQ(play(bd, "e2", "d4"), KZIC_MV_CHECK);
    ASSERT_TRUE(takeBack(bd));
    TKZICBoard direct;
    setFen(direct, "4k3/8/8/8/8/8/8/R5K1 w - - 0 1");
    EXPECT_EQ(play(direct, "a1", "a8"), KZIC_MV_CHECK);
    EXPECT_EQ(lastText(direct), "Ra8+");
}

TEST_F(IChsBoard, NoLegalMoveQueries)
{
    TKZICBoard bd;
    setFen(bd, "k7/2Q5/1K6/8/8/8/8/8 b - - 0 1"); // stalemate
    EXPECT_TRUE(bd.is_BiHe(KZIC_COL_BLACK));
    EXPECT_FALSE(bd.is_WillLose(KZIC_COL_BLACK));
    EXPECT_FALSE(bd.is_BiHe(KZIC_COL_WHITE));
    TKZICBoard mate;
    setFen(mate, "k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
    EXPECT_TRUE(mate.is_BiHe(KZIC_COL_BLACK));
    EXPECT_TRUE(mate.is_WillLose(KZIC_COL_BLACK));
    EXPECT_FALSE(mate.is_WillLose(0));
    // A pinned queen with no legal target gives nil; an empty square too.
    TKZICBoard pin;
    setFen(pin, "4k3/8/8/8/8/8/8/r1Q1K3 w - - 0 1");
    std::unique_ptr<QList<QPoint>> l(pin.CanMove_Stone(sq("c1")));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(*l, (QList<QPoint>{sq("d1"), sq("b1"), sq("a1")}));
    EXPECT_EQ(pin.CanMove_Stone(sq("c4")), nullptr);
    // In check from a knight the queen has nothing to do: nil, not an empty list.
    TKZICBoard chk;
    setFen(chk, "Q3k3/8/8/8/8/3n4/8/4K3 w - - 0 1");
    EXPECT_EQ(chk.CanMove_Stone(sq("a8")), nullptr);
    std::unique_ptr<QList<QPoint>> king(chk.CanMove_Stone(sq("e1")));
    ASSERT_NE(king, nullptr);
    EXPECT_FALSE(king->contains(sq("f2")));
}

TEST_F(IChsBoard, SetUpMode)
{
    TKZICBoard bd;
    EXPECT_TRUE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_KING, {}, 1}, sq("e1")));
    EXPECT_FALSE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_KING, {}, 1}, sq("e2")));
    EXPECT_FALSE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_PAWN, {}, 2}, sq("a8")));
    EXPECT_FALSE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_ROOK, {}, 2}, sq("e1")));
    EXPECT_FALSE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_ROOK, {}, 3}, sq("a1")));
    EXPECT_FALSE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_ROOK, {}, 2}, QPoint(8, 0)));
    EXPECT_EQ(bd.is_ValidAddStones(), -2);
    EXPECT_TRUE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_KING, {}, 2}, sq("e8")));
    EXPECT_TRUE(bd.add_OneStoneInBD(KZIC_Stone{KZIC_ST_ROOK, {}, 1}, sq("h1")));
    EXPECT_EQ(bd.is_ValidAddStones(), 1);
    KZIC_Stone st;
    bd.del_LastAddOneStone(st);
    EXPECT_EQ(st.c_type, KZIC_ST_ROOK);
    bd.del_LastAddOneStone(st);
    EXPECT_EQ(st.c_type, KZIC_ST_KING);
    EXPECT_FALSE(bd.Have_King_B);
    EXPECT_EQ(bd.BKJIANG_POS, QPoint(-1, -1));
    bd.del_LastAddOneStone(st);
    bd.del_LastAddOneStone(st);
    EXPECT_EQ(st.c_type, -1);
    EXPECT_EQ(st.c_col, -1);
    EXPECT_EQ(st.c_pos, QPoint(-1, -1));

    // A position set up from pieces never castles, even with king and rook at home.
    TKZICBoard fromList;
    const QList<KZIC_Stone> pcs = {{KZIC_ST_KING, sq("e1"), 1},
                                   {KZIC_ST_ROOK, sq("h1"), 1},
                                   {KZIC_ST_KING, sq("e8"), 2},
                                   {KZIC_ST_ROOK, QPoint(9, 9), 2},
                                   {9, sq("a1"), 1},
                                   {KZIC_ST_QUEEN, sq("b1"), 5}};
    fromList.ini_BoardByAddStones(&pcs);
    EXPECT_EQ(play(fromList, "e1", "g1"), -1);
    EXPECT_EQ(fromList.PgnStr_Fen, "4k3/8/8/8/8/8/8/4K2R");
    EXPECT_EQ(fromList.PgnStr_Fen_KCMV, "K");
}

TEST_F(IChsBoard, FenReaderRefusesMalformedText)
{
    const char *bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1", // seven rows
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRR w - - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w - - 0 1", // no white king
        "4k3/8/8/8/8/8/8/4KK2 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 x - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w X - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - e4 0 1",
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/4Kz2 w - - 0 1",
    };
    for (const char *f : bad) {
        TKZICBoard bd;
        int32_t side = 0;
        QString err;
        EXPECT_FALSE(bd.ini_BoardByFen(QString::fromLatin1(f), side, &err)) << f;
        EXPECT_FALSE(err.isEmpty()) << f;
        EXPECT_FALSE(bd.Have_King_W && bd.Have_King_B) << f;
    }
}

TEST_F(IChsBoard, ListQueriesFollowTheScanOrder)
{
    TKZICBoard bd;
    bd.ini_StoneToBoard();
    std::unique_ptr<QList<KZIC_Stone>> all(bd.get_NowBoardStones());
    ASSERT_EQ(all->size(), 32);
    EXPECT_EQ(all->first().c_pos, sq("a8"));
    EXPECT_EQ(all->at(1).c_pos, sq("a7"));
    std::unique_ptr<QList<KZIC_Stone>> wn(bd.get_NowBoardStones_NoKing(1));
    EXPECT_EQ(wn->size(), 15);
    std::unique_ptr<QList<QPoint>> w(bd.get_OneColAllStone(1));
    EXPECT_EQ(w->size(), 16);
    EXPECT_EQ(bd.get_OneColAllStone(0), nullptr);
    TKZICStoneList *same = bd.get_SameStone(KZIC_ST_KNIGHT, 1, sq("b1"));
    ASSERT_EQ(same->size(), 1);
    EXPECT_EQ(same->first()->c_pos, sq("g1"));
    CKZICLogicDef::free_StoneList(same);
    EXPECT_EQ(same, nullptr);
    bool wf = false;
    QString t;
    bd.get_StoneColStr_Pgn(sq("e7"), wf, t);
    EXPECT_FALSE(wf);
    EXPECT_EQ(t, " b ");
    bd.get_StoneColStr_Pgn(QPoint(-1, 3), wf, t);
    EXPECT_TRUE(wf);
    EXPECT_EQ(t, " w ");
    EXPECT_FALSE(takeBack(bd));
}

} // namespace
