#include "CKZPDCntGmPlyMnger.h"
#include "CKZPDGmPlyMnger.h"
#include "CKZPDQPStudyMnger.h"
#include "IPDGmMngRoom.h"
#include "PDBoardRig.h"

#include "CTenroUserOBJ.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace test_game_managers {

// Records what a game manager hands to its room.
struct TRecGmRoom : IPDGmMngRoom
{
    QStringList sent; // the full text of each own move handed on
    TKZPDSMngItfc *mng = nullptr;
    QStringList absent;
    bool can_mng = false;
    int told_capture = 0;

    void doGm_GoStn_Self() override { sent << (mng ? mng->get_LastMvPdnStr(false) : QString()); }
    void show_MustCapture() override { ++told_capture; }
    bool is_UserInHall(const QString &usid) const override { return !absent.contains(usid); }
    bool can_OwnMngQXCntRm() const override { return can_mng; }
};

// A game manager on a 500 x 500 panel (margin 24, squares of 44); the own user is "u77".
template <class M> struct TGmRig
{
    TPDBoardRig rig;
    TRecPDHost host;
    TRecGmRoom room;
    M mng;
    TGmRig() : mng(&rig.parent, rig.res.get(), &host, &room) { room.mng = &mng; }

    // Starts a game with the own user as first (1), second (2) or no player (-1).
    void start(int actor)
    {
        TKZPDGmRuleIf rule;
        rule.ini_NGmInfo(0);
        const QString me = QStringLiteral("u77"), other = QStringLiteral("u2");
        mng.game_Start(rule, actor == 1 ? me : other, actor == 2 ? me : QStringLiteral("u3"));
    }
    // The same game on a position of its own, the own user to move.
    void startAt(int actor, const QString &fen)
    {
        start(actor);
        pdSetup(mng, fen, mng.Mng_Mode);
        mng.Game_Turn = mng.the_board->now_col == mng.self_color;
        mng.Is_GmFstTurn = mng.the_board->now_col == PDCOL_WT;
    }
    // A click on the square numbered n, from the side that is at the bottom.
    void click(int n, Qt::MouseButton b = Qt::LeftButton)
    {
        QPoint p = sq(n);
        if (!mng.is_WhiteDown())
            p = CKZPDLogicDef::get_RevertPt(p.x(), p.y());
        mng.doMouse_Down(b, {}, 24 + p.x() * 44 + 10, 24 + p.y() * 44 + 10);
    }
    QString lastRec() const
    {
        return mng.qp_obj->stone_id.isEmpty() ? QString() : mng.qp_obj->stone_id.last().pdn_dsc_all;
    }
};

using TPlayRig = TGmRig<TKZPDGmPlyMnger>;
using TCntRig = TGmRig<TKZPDCntGmPlyMnger>;

// ---- clicks of a player: a table of small positions

struct ClickCase
{
    const char *name;
    const char *fen;
    int actor;                     // 1 white, 2 black
    std::vector<int> clicks;       // negative: right button on that square
    const char *sent;              // the move handed to the room ("" none)
    std::vector<int> after_pieces; // squares that must then hold a piece
    std::vector<int> after_empty;  // squares that must then be empty
};

class PDGmClicks : public ::testing::TestWithParam<ClickCase>
{ };

TEST_P(PDGmClicks, ClicksBecomeMoves)
{
    const ClickCase &c = GetParam();
    TPlayRig r;
    r.startAt(c.actor, QString::fromLatin1(c.fen));
    for (int n : c.clicks)
        r.click(n < 0 ? -n : n, n < 0 ? Qt::RightButton : Qt::LeftButton);
    const QString want = QString::fromLatin1(c.sent);
    if (want.isEmpty()) {
        EXPECT_TRUE(r.room.sent.isEmpty()) << r.room.sent.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.mng.qp_obj->stone_id.isEmpty());
    } else {
        ASSERT_EQ(r.room.sent.size(), 1);
        EXPECT_EQ(r.room.sent.first(), want);
        // The record holds the move sent in its short form: a single route names no stops.
        const QStringList squares = want.split(QRegularExpression(QStringLiteral("[-x]")));
        EXPECT_EQ(r.lastRec(), squares.first() + want.at(squares.first().size()) + squares.last());
        EXPECT_FALSE(r.mng.Game_Turn);
        EXPECT_EQ(r.mng.Is_GmFstTurn, c.actor == 2);
    }
    for (int n : c.after_pieces)
        EXPECT_TRUE(r.mng.the_board->stone_At(sq(n))->is_RealStone()) << n;
    for (int n : c.after_empty)
        EXPECT_FALSE(r.mng.the_board->stone_At(sq(n))->is_RealStone()) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PDGmClicks,
    ::testing::Values(
        // The only piece that can capture, by one route: one click on it plays it whole.
        ClickCase{"OneCaptureOneClick", "W:W33,48:B28,2", 1, {33}, "33x22", {22, 48}, {33, 28}},
        // A click on a piece that may not move (capture is compulsory) does nothing.
        ClickCase{"NonCapturingPieceIgnored", "W:W33,48:B28,2", 1, {48}, "", {33, 28, 48}, {}},
        // A double jump, one route: the whole route at once.
        ClickCase{"MultiJumpOneClick", "W:W38:B2,22,32", 1, {38}, "38x27x18", {18}, {38, 32, 22, 27}},
        // A king that may stop on 23, 19 or 14 waits for the square.
        ClickCase{"KingWaitsForLanding", "W:WK46,10:B28,50", 1, {46}, "", {46, 28}, {}},
        ClickCase{"KingStopsWhereClicked", "W:WK46,10:B28,50", 1, {46, 19}, "46x19", {19}, {46, 28, 23}},
        ClickCase{"KingLandingByDoubleSelect", "W:WK46,10:B28,50", 1, {46, 46, 14}, "46x14", {14}, {46, 28}},
        // Another empty square is no landing: nothing.
        ClickCase{"KingOtherSquareRefused", "W:WK46,10:B28,50", 1, {46, 41, 5}, "", {46, 28}, {}},
        // Two routes: the end square chooses.
        ClickCase{"TwoRoutesEndSquareChooses", "W:W33:B28,29,2", 1, {33, 24}, "33x24", {24, 28}, {33, 29}},
        // Right clicks show the routes one by one; a click on the piece plays the one shown.
        ClickCase{"RightClickChosenRouteThenPiece", "W:W33:B28,29,2", 1, {-33, 33}, "33x22", {22, 29}, {28}},
        ClickCase{"RightClickTwiceSecondRoute", "W:W33:B28,29,2", 1, {-40, -40, 33}, "33x24", {24, 28}, {29}},
        // Three right clicks come back to all routes: a click on the piece chooses nothing.
        ClickCase{"RightClickRoundShowsAll", "W:W33:B28,29,2", 1, {-40, -40, -40, 33}, "", {33, 28, 29}, {}},
        // A single plain move: selecting it is the move.
        ClickCase{"OnlyPlainMoveOneClick", "W:W46:B5", 1, {46}, "46-41", {41}, {46}},
        // Two destinations: select, then the square; a light square or a far one does nothing.
        ClickCase{"PlainSelectThenSquare", "W:W46,48:B5", 1, {48, 44, 42}, "48-42", {42, 46}, {48}},
        // A second piece with a single destination moves when selected.
        ClickCase{"OtherPieceForcedMove", "W:W46,48:B5", 1, {48, 46}, "46-41", {41, 48}, {46}},
        // The opponent's piece is not selectable.
        ClickCase{"OpponentPieceIgnored", "W:W46,48:B5", 1, {5, 10}, "", {5, 46, 48}, {}},
        // Black at the bottom: the view is turned and black's moves are made the same way.
        ClickCase{"BlackPlaysTurned", "B:W46,48:B5,7", 2, {7, 12}, "7-12", {12}, {7}},
        // Not the user's turn: white to move, the user black.
        ClickCase{"OffTurnIgnored", "W:W46,48:B5,7", 2, {7, 12, 5}, "", {5, 7}, {12}}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain move tried while a capture is due is refused with a word, once for the position; other
// clicks that do nothing stay silent.
TEST(PDGmPlyMnger, PlainMoveWhileCaptureIsDueIsExplained)
{
    struct Case
    {
        const char *fen;
        std::vector<int> clicks;
        int told;
    };
    for (const Case &c : {Case{"W:W33,48:B28,2", {48}, 1}, Case{"W:W33,48:B28,2", {48, 48, 48}, 1},
                          Case{"W:WK46,10:B28,50", {46, 41}, 1}, Case{"W:W33,48:B28,2", {28}, 0},
                          Case{"W:W46,48:B5", {48, 37}, 0}, Case{"W:WK46,10:B28,50", {46, 19}, 0}}) {
        TPlayRig r;
        r.startAt(1, QString::fromLatin1(c.fen));
        for (int n : c.clicks)
            r.click(n);
        EXPECT_EQ(r.room.told_capture, c.told) << c.fen << " " << c.clicks.size();
    }
}

TEST(PDGmPlyMnger, AfterTheOwnMoveClicksWaitForTheReply)
{
    TPlayRig r;
    r.startAt(1, QStringLiteral("W:W46,48:B5,7"));
    r.click(46);
    ASSERT_EQ(r.room.sent, QStringList{QStringLiteral("46-41")});
    r.click(48);
    r.click(42);
    EXPECT_EQ(r.room.sent.size(), 1) << "no second move before the reply";
    // The reply comes: the user moves again.
    QString shortTxt;
    EXPECT_EQ(r.mng.doGoStep_Other(QStringLiteral("7-12"), shortTxt), PDGMSTP_PLAYED);
    EXPECT_EQ(shortTxt, QStringLiteral("7-12"));
    EXPECT_TRUE(r.mng.Game_Turn);
    EXPECT_TRUE(r.mng.Is_GmFstTurn);
    r.click(48);
    r.click(42);
    EXPECT_EQ(r.room.sent.size(), 2);
    EXPECT_EQ(r.mng.get_NowStCount(), 3);
}

// A missing player (disconnection) and a paused game stop the clicks.
TEST(PDGmPlyMnger, NoMovesWhileDisconnectedOrPaused)
{
    TPlayRig r;
    r.startAt(1, QStringLiteral("W:W46:B5"));
    r.mng.Is_InDiscont = true;
    r.click(46);
    r.mng.Is_InDiscont = false;
    r.mng.game_Pause();
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_GMPAUSE);
    r.click(46);
    EXPECT_TRUE(r.room.sent.isEmpty());
    r.mng.game_Continue();
    r.click(46);
    EXPECT_EQ(r.room.sent.size(), 1);
}

TEST(PDGmPlyMnger, DoubleClickPlaysTheSingleDestination)
{
    TPlayRig r;
    r.startAt(1, QStringLiteral("W:W46,48:B5"));
    r.click(48);
    r.mng.doMouse_DblClick();
    EXPECT_TRUE(r.room.sent.isEmpty()) << "two destinations: a double click chooses none";
    // Make 48 a piece with one square left.
    TPlayRig s;
    s.startAt(1, QStringLiteral("W:WK46,10:B28,50"));
    s.mng.doMouse_DblClick();
    EXPECT_TRUE(s.room.sent.isEmpty()) << "a king with several landings waits for a click";
    TPlayRig t;
    t.startAt(1, QStringLiteral("W:W33:B28,29,2"));
    t.click(40, Qt::RightButton);
    // A real double click on the pointer layer, away from the piece: the shown route is played
    // (the click part of it alone would do nothing there).
    const QPointF at(24 + sq(40).x() * 44 + 10, 24 + sq(40).y() * 44 + 10);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, t.mng.paint_ctrl->ctl_msdrt->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, {});
    QCoreApplication::sendEvent(t.mng.paint_ctrl->ctl_msdrt, &dbl);
    EXPECT_EQ(t.room.sent, QStringList{QStringLiteral("33x22")});
}

// ---- starting and moves from the server

TEST(PDGmPlyMnger, NewGameSidesAndTurn)
{
    const struct
    {
        int actor, mode, self;
        bool turn, wtdown;
    } cases[] = {
        {1, PDMNG_GMPLAY, 1, true, true}, {2, PDMNG_GMPLAY, 2, false, false}, {-1, PDMNG_GMLOOK, -1, false, true}};
    for (const auto &c : cases) {
        TPlayRig r;
        r.start(c.actor);
        EXPECT_EQ(r.mng.Mng_Mode, c.mode) << c.actor;
        EXPECT_EQ(r.mng.self_color, c.self) << c.actor;
        EXPECT_EQ(r.mng.Game_Turn, c.turn) << c.actor;
        EXPECT_EQ(r.mng.is_WhiteDown(), c.wtdown) << c.actor;
        EXPECT_EQ(r.mng.Gm_Stauts, PDGMST_PLAYING);
        EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_FOLLOW);
        EXPECT_FALSE(r.mng.Is_InDiscont);
    }
    TPlayRig r;
    r.room.absent << QStringLiteral("u3");
    r.start(1);
    EXPECT_TRUE(r.mng.Is_InDiscont) << "the opponent is not in the hall's list";
    r.click(32);
    r.click(28);
    EXPECT_TRUE(r.room.sent.isEmpty());
}

TEST(PDGmPlyMnger, EnteringARunningGameTakesTheTurnFromTheMoves)
{
    const QStringList five{QStringLiteral("32-28"), QStringLiteral("19-23"), QStringLiteral("28x19"),
                           QStringLiteral("14x23"), QStringLiteral("33-29")};
    for (int actor : {1, 2}) {
        TPlayRig r;
        TKZPDGmRuleIf rule;
        rule.ini_NGmInfo(0);
        r.mng.game_Start(rule, actor == 1 ? QStringLiteral("u77") : QStringLiteral("u2"),
                         actor == 2 ? QStringLiteral("u77") : QStringLiteral("u2"), five);
        EXPECT_FALSE(r.mng.Is_GmFstTurn);
        EXPECT_EQ(r.mng.Game_Turn, actor == 2) << actor;
        EXPECT_EQ(r.mng.get_NowStCount(), 5);
        EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 5) << "the model played them all";
        EXPECT_EQ(r.mng.the_board->now_col, PDCOL_BK);
    }
}

struct OtherCase
{
    const char *name;
    const char *text;
    int32_t want;
    int records; // moves in the record afterwards
    bool turn;
};

class PDGmOther : public ::testing::TestWithParam<OtherCase>
{ };

// The user is black; white's move comes from the server.
TEST_P(PDGmOther, ServerMoves)
{
    const OtherCase &c = GetParam();
    TPlayRig r;
    r.start(2);
    EXPECT_EQ(r.mng.doGoStep_Other(QString::fromLatin1(c.text)), c.want);
    EXPECT_EQ(r.mng.get_NowStCount(), c.records);
    EXPECT_EQ(r.mng.Game_Turn, c.turn);
    EXPECT_EQ(r.mng.Is_GmFstTurn, !c.turn);
    if (c.turn) {
        // The turn is the user's even when the board could not follow: black may move.
        EXPECT_EQ(r.mng.the_board->now_col, PDCOL_BK);
        r.click(19);
        r.click(24);
        EXPECT_EQ(r.room.sent.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PDGmOther,
                         ::testing::Values(OtherCase{"Legal", "32-28", PDGMSTP_PLAYED, 1, true},
                                           OtherCase{"LegalWithSpaces", " 31-27 ", PDGMSTP_PLAYED, 1, true},
                                           OtherCase{"RefusedStillRecorded", "32-23", PDGMSTP_REFUSED, 1, true},
                                           OtherCase{"NotAMove", "zz", PDGMSTP_NOMOVE, 0, false},
                                           OtherCase{"Empty", "", PDGMSTP_NOMOVE, 0, false},
                                           OtherCase{"OffBoard", "51-47", PDGMSTP_NOMOVE, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Hostile or broken move texts from the server, for a player, an onlooker and a contest
// onlooker: never a crash, and the record grows exactly by what was taken as a move.
TEST(PDGmPlyMnger, BrokenServerTextsAreDroppedOrRecorded)
{
    const QString texts[] = {QStringLiteral("32x"),
                             QStringLiteral("x28"),
                             QStringLiteral("0-0"),
                             QStringLiteral("32-28 19-23"),
                             QStringLiteral("32x28x23x19x14x10x5x1x6x11x16x21"),
                             QStringLiteral("-"),
                             QStringLiteral("99999999999-1"),
                             QString(70000, QLatin1Char('7')),
                             QStringLiteral("32-28\n<script>"),
                             QString(QChar(0)) + QStringLiteral("32-28")};
    for (int actor : {2, -1}) {
        TPlayRig r;
        r.start(actor);
        TCntRig c;
        c.start(-1);
        for (const QString &t : texts) {
            for (TKZPDGmPlyMnger *m :
                 {static_cast<TKZPDGmPlyMnger *>(&r.mng), static_cast<TKZPDGmPlyMnger *>(&c.mng)}) {
                const int before = m->get_NowStCount();
                const int32_t res = m->doGoStep_Other(t);
                EXPECT_EQ(m->get_NowStCount(), before + (res == PDGMSTP_NOMOVE ? 0 : 1)) << t.left(40).toStdString();
                EXPECT_LE(m->qp_now_stidx, m->get_NowStCount());
            }
        }
    }
}

// A move that reaches a paused player (a request of his own is pending) is played on the live
// board, not taken from the start of the record.
TEST(PDGmPlyMnger, PausedPlayerGetsTheMoveOnTheLiveBoard)
{
    TPlayRig r;
    r.start(2);
    r.mng.doGoStep_Other(QStringLiteral("32-28"));
    r.click(19);
    r.click(23);
    ASSERT_EQ(r.room.sent, QStringList{QStringLiteral("19-23")});
    r.mng.game_Pause();
    EXPECT_EQ(r.mng.doGoStep_Other(QStringLiteral("28x19")), PDGMSTP_PLAYED);
    EXPECT_EQ(r.mng.the_board->play_history.mvhis_lst.size(), 3);
    EXPECT_TRUE(r.mng.the_board->stone_At(sq(19))->is_RealStone());
    EXPECT_FALSE(r.mng.the_board->stone_At(sq(23))->is_RealStone());
    r.mng.game_Continue();
    r.click(14);
    r.click(23);
    EXPECT_EQ(r.room.sent.size(), 2) << "the capture back";
    EXPECT_EQ(r.room.sent.last(), QStringLiteral("14x23"));
}

TEST(PDGmPlyMnger, OnlookerFollowsOrBrowses)
{
    TPlayRig r;
    r.start(-1);
    for (const char *m : {"32-28", "19-23", "28x19"})
        r.mng.doGoStep_Other(QString::fromLatin1(m));
    EXPECT_EQ(r.mng.qp_now_stidx, 3);
    EXPECT_TRUE(r.mng.goGmQP_Pres());
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_BROWSE);
    r.mng.doGoStep_Other(QStringLiteral("14x23"));
    EXPECT_EQ(r.mng.qp_now_stidx, 2) << "browsing: the move is only recorded";
    EXPECT_EQ(r.mng.get_NowStCount(), 4);
    EXPECT_TRUE(r.mng.goGmQP_End());
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_FOLLOW);
    EXPECT_EQ(r.mng.qp_now_stidx, 4);
    r.mng.doGoStep_Other(QStringLiteral("33-29"));
    EXPECT_EQ(r.mng.qp_now_stidx, 5);
    EXPECT_TRUE(r.room.sent.isEmpty());
}

TEST(PDGmPlyMnger, GameOverLeavesTheBoardToBrowse)
{
    TPlayRig r;
    r.startAt(1, QStringLiteral("W:W46,48:B5,7"));
    r.click(46);
    r.mng.doGoStep_Other(QStringLiteral("7-12"));
    r.mng.game_Over();
    EXPECT_EQ(r.mng.Gm_Stauts, PDGMST_OVER);
    EXPECT_EQ(r.mng.Mng_Mode, PDMNG_GMLOOK);
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_BROWSE);
    EXPECT_EQ(r.mng.qp_now_stidx, 2) << "a player's record position is its end";
    r.click(48);
    r.click(42);
    EXPECT_EQ(r.room.sent.size(), 1);
    TPlayRig none;
    EXPECT_FALSE(none.mng.goGmQP_Next()) << "no game yet";
}

// ---- the contest hold-back

// The first n moves of a deterministic game: each time the first legal move.
QStringList gameMoves(int n)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    b.parse_StMov(PDCOL_WT);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        const QList<TKZPDBoard::TPDLegalMove> legal = b.get_NowLegalMoves();
        if (legal.isEmpty())
            break;
        playLegal(b, legal.first());
        out << b.play_history.crt_LstMvQPPdnDsc()->pdn_dsc_all;
    }
    return out;
}

QList<TPDStone> positionAfter(const QStringList &moves, int n)
{
    TKZPDBoard b;
    b.ini_StoneToBoard();
    for (int i = 0; i < n; ++i) {
        TPDPdnDsc d;
        TKZPdPdnParser::doGet_PdnStUnit(moves[i], d);
        b.doMvStn_Dt(&d, false);
    }
    return b.get_NowBoardStones();
}

TEST(PDCntGmPlyMnger, PlainOnlookerSeesEightMovesBehind)
{
    const QStringList moves = gameMoves(21);
    ASSERT_EQ(moves.size(), 21);
    TCntRig r;
    r.start(-1);
    for (int i = 0; i < 20; ++i)
        r.mng.doGoStep_Other(moves[i]);
    EXPECT_EQ(r.mng.get_NowStCount(), 20);
    EXPECT_EQ(r.mng.qp_now_stidx, 12);
    EXPECT_EQ(r.mng.the_board->get_NowBoardStones(), positionAfter(moves, 12));
    EXPECT_TRUE(r.mng.can_ShowStone_ByLkOn());
    // Stepping forward stops at the shown limit; so does the end button and a jump.
    EXPECT_FALSE(r.mng.goGmQP_Next());
    EXPECT_EQ(r.mng.qp_now_stidx, 12);
    EXPECT_TRUE(r.mng.goGmQP_Start());
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_BROWSE);
    r.mng.goGmQP_Jump(19);
    EXPECT_EQ(r.mng.qp_now_stidx, 12) << "a jump never shows a held-back move";
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_FOLLOW);
    r.mng.goGmQP_Start();
    r.mng.goGmQP_End();
    EXPECT_EQ(r.mng.qp_now_stidx, 12);
    // The next server move shows move 13.
    r.mng.doGoStep_Other(moves[20]);
    EXPECT_EQ(r.mng.qp_now_stidx, 13);
    EXPECT_EQ(r.mng.the_board->get_NowBoardStones(), positionAfter(moves, 13));
    // At the end of the game everything is shown.
    r.mng.game_Over();
    EXPECT_EQ(r.mng.qp_now_stidx, 21);
    EXPECT_EQ(r.mng.the_board->get_NowBoardStones(), positionAfter(moves, 21));
}

// Entering a running game as a plain onlooker: the room starts the board with the moves it may
// show, appends the eight it holds back and goes to the start and the shown end.
TEST(PDCntGmPlyMnger, PlainOnlookerEnteringLate)
{
    const QStringList moves = gameMoves(20);
    TCntRig r;
    TKZPDGmRuleIf rule;
    rule.ini_NGmInfo(0);
    r.mng.game_Start(rule, QStringLiteral("a"), QStringLiteral("b"), moves.mid(0, 12));
    for (const QString &m : moves.mid(12)) {
        TPDPdnDsc d;
        ASSERT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(m, d));
        r.mng.qp_obj->stone_id.append(d);
    }
    EXPECT_TRUE(r.mng.Is_GmFstTurn);
    r.mng.go_Start_GmLkOn();
    r.mng.go_End_GmLkOn();
    EXPECT_EQ(r.mng.qp_now_stidx, 12);
    EXPECT_EQ(r.mng.UsLkOn_Md, PDLKON_FOLLOW);
    EXPECT_EQ(r.mng.the_board->get_NowBoardStones(), positionAfter(moves, 12));
}

TEST(PDCntGmPlyMnger, ManagerAndPlayersSeeEveryMove)
{
    const QStringList moves = gameMoves(20);
    TCntRig r;
    r.room.can_mng = true;
    r.start(-1);
    for (const QString &m : moves)
        r.mng.doGoStep_Other(m);
    EXPECT_EQ(r.mng.qp_now_stidx, 20);
    EXPECT_EQ(r.mng.the_board->get_NowBoardStones(), positionAfter(moves, 20));

    // The logged-in user's own management right is enough.
    TTenroUserInfo me;
    me.ustp_ptf = USTPPTF_QXCNTMNG;
    ASSERT_TRUE(me.ustype_CanMnyQXCntRm());
    TTenroUserInfo *saved = tenroCtx().USER_INFO;
    tenroCtx().USER_INFO = &me;
    TCntRig own;
    own.start(-1);
    for (const QString &m : moves)
        own.mng.doGoStep_Other(m);
    tenroCtx().USER_INFO = saved;
    EXPECT_EQ(own.mng.qp_now_stidx, 20);

    TCntRig few;
    few.start(-1);
    for (int i = 0; i < 8; ++i)
        few.mng.doGoStep_Other(moves[i]);
    EXPECT_EQ(few.mng.qp_now_stidx, 0);
    EXPECT_FALSE(few.mng.can_ShowStone_ByLkOn()) << "eight moves or fewer: nothing yet";
    few.mng.doGoStep_Other(moves[8]);
    EXPECT_EQ(few.mng.qp_now_stidx, 1);
}

// A contest player moves when the room gives the turn, not by the side to move.
TEST(PDCntGmPlyMnger, PlayerMovesOnTheRoomsTurn)
{
    TCntRig r;
    r.startAt(1, QStringLiteral("W:W46,48:B5,7"));
    r.mng.Game_Turn = false;
    r.click(46);
    EXPECT_TRUE(r.room.sent.isEmpty());
    r.mng.Game_Turn = true;
    r.click(46);
    EXPECT_EQ(r.room.sent, QStringList{QStringLiteral("46-41")});
    EXPECT_TRUE(r.mng.can_LkOnWithGmUsAct());
}

// ---- study: set-up clicks and free moves

struct TStudyRig
{
    TPDBoardRig rig;
    TRecPDHost host;
    TKZPDQPStudyMnger mng{&rig.parent, rig.res.get(), &host};
    void click(int n, Qt::MouseButton b)
    {
        mng.doMouse_Down(b, {}, 24 + sq(n).x() * 44 + 10, 24 + sq(n).y() * 44 + 10);
    }
    const TPDStone &at(int n) { return *mng.the_board->stone_At(sq(n)); }
};

TEST(PDQPStudyMnger, SetUpClicks)
{
    TStudyRig s;
    s.mng.doCBd_NewDftGm();
    s.mng.doAddStn_Start();
    EXPECT_EQ(s.mng.Mng_Mode, PDMNG_ADDSTN);
    EXPECT_TRUE(s.mng.the_board->is_BdEmpty());
    const struct
    {
        int sq;
        Qt::MouseButton b;
        int tp, col; // what the square holds afterwards
    } steps[] = {
        {2, Qt::LeftButton, PDSTTP_KG, PDCOL_WT},      // row 0, white: a king
        {3, Qt::RightButton, PDSTTP_BN, PDCOL_BK},     // row 0, black: a man
        {3, Qt::LeftButton, PDSTTP_KG, PDCOL_WT},      // a man becomes a king of the click's colour
        {3, Qt::RightButton, PDSTTP_NONE, PDCOL_NONE}, // a king goes
        {48, Qt::RightButton, PDSTTP_KG, PDCOL_BK},    // row 9, black: a king
        {28, Qt::LeftButton, PDSTTP_BN, PDCOL_WT},
    };
    for (const auto &st : steps) {
        s.click(st.sq, st.b);
        EXPECT_EQ(s.at(st.sq).st_tp, st.tp) << st.sq;
        EXPECT_EQ(s.at(st.sq).st_col, st.col) << st.sq;
        EXPECT_EQ(s.mng.add_stones_map.count(st.sq), st.tp == PDSTTP_NONE ? 0u : 1u) << st.sq;
    }
    EXPECT_EQ(s.mng.add_stones_map.size(), 3u);
    EXPECT_EQ(s.mng.add_stones_map.at(28).st_pt, sq(28));
    s.mng.doAddStn_Stop();
    EXPECT_EQ(s.mng.Mng_Mode, PDMNG_ADDSTN_BD);
    EXPECT_EQ(s.mng.the_board->now_col, PDCOL_WT);
    // Now a study board: white's man moves on two clicks, nothing is sent anywhere.
    s.click(28, Qt::LeftButton);
    s.click(22, Qt::LeftButton);
    EXPECT_EQ(s.at(22).st_col, PDCOL_WT);
    EXPECT_EQ(s.mng.the_board->now_col, PDCOL_BK);
}

TEST(PDQPStudyMnger, EmptySetUpEndsWithNoBoard)
{
    TStudyRig s;
    s.mng.doAddStn_Start();
    s.click(28, Qt::LeftButton);
    s.click(28, Qt::LeftButton); // man → king
    s.click(28, Qt::LeftButton); // king → gone
    s.mng.doAddStn_Stop();
    EXPECT_EQ(s.mng.Mng_Mode, PDMNG_NONE);
    s.click(28, Qt::LeftButton);
    EXPECT_FALSE(s.at(28).is_RealStone()) << "mode -1: clicks do nothing";
}

TEST(PDQPStudyMnger, DefaultGameForcedMoveAndDoubleClick)
{
    TStudyRig s;
    s.mng.doCBd_NewDftGm();
    EXPECT_EQ(s.mng.Mng_Mode, PDMNG_DFTGM);
    EXPECT_EQ(s.mng.add_stones_map.size(), 40u);
    s.click(35, Qt::LeftButton); // 35 has only 30 to go: selecting it moves
    EXPECT_TRUE(s.at(30).is_RealStone());
    EXPECT_FALSE(s.at(35).is_RealStone());
    s.click(17, Qt::LeftButton); // black: 21 or 22
    s.mng.doMouse_DblClick();
    EXPECT_TRUE(s.at(17).is_RealStone()) << "two destinations: a double click chooses none";
    s.click(21, Qt::LeftButton);
    EXPECT_FALSE(s.at(17).is_RealStone());
    EXPECT_EQ(s.mng.the_board->play_history.mvhis_lst.size(), 2);
}

} // namespace test_game_managers
