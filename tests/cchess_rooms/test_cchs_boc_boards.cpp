// The boards of relayed games: the operator's, the small live board, the commentator's with its
// mode and request table, and the viewer's mirror of it.
#include "CKZCCSmallBDMng.h"
#include "CKZCCVRGmBocLkOnMng.h"
#include "CKZCCVRGmBocMng.h"
#include "CKZCCVRGmMng.h"
#include "CKZCChsTrsBean.h"
#include "CKZHanvoSmcDgm.h"
#include "CTenroResourceMIX.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

namespace cchsbocboards_test {

// Coordinates are column then row, source before destination. Row 0 is black's back rank and row 9
// is red's, so cmv(7, 7, 4, 7) slides red's cannon to the middle column.
CSCCMovPs cmv(int sx, int sy, int dx, int dy)
{
    return CSCCMovPs(QPoint(sx, sy), QPoint(dx, dy));
}

// Ten legal moves from the opening.
KZCCMovPsList tenMoves()
{
    // Red and black alternate from index 0, so red is to move after an even count. The order
    // matters: the chariots can step to (7,0), (7,9) and (1,0) because an earlier move took the
    // horse away from there.
    return {cmv(7, 7, 4, 7), cmv(7, 0, 6, 2), cmv(7, 9, 6, 7), cmv(8, 0, 7, 0), cmv(8, 9, 7, 9),
            cmv(2, 3, 2, 4), cmv(2, 6, 2, 5), cmv(1, 0, 2, 2), cmv(1, 9, 2, 7), cmv(0, 0, 1, 0)};
}

// A count above ten gives the ten moves there are, since mid() stops at the end of the list.
KZCCMovPsList firstMoves(int n)
{
    return tenMoves().mid(0, n);
}

// Turns a position into a string that can be compared, row by row from the top: two dots for an
// empty point, otherwise colour times ten plus type, so c_col 1 with c_type 5 reads 15. The side
// to move and the selection are not part of it, so tests check those apart.
QString bpos(const TKZCCBoard &b)
{
    QString s;
    for (int y = 0; y < KZCC_BD_ROWS; ++y)
        for (int x = 0; x < KZCC_BD_COLS; ++x) {
            const CSCCStone st = b.get_StoneAt(QPoint(x, y));
            s += st.is_Occupied() ? QString::number(st.c_col * 10 + st.c_type) : QStringLiteral("..");
        }
    return s;
}

// The expected position, replayed on a fresh board without any manager, so that a manager's own
// replay is checked against something independent. The results of go_Stone are ignored, which
// holds only as long as tenMoves stays legal.
QString bposAfter(int n)
{
    TKZCCBoard b;
    b.ini_StoneToBoard();
    for (const CSCCMovPs &m : firstMoves(n))
        b.go_Stone(m.src_pos, m.dst_pos);
    return bpos(b);
}

// What a board manager needs around it: a parent widget, resources with plain pictures, and a bean
// whose requests end up in a list. Members are destroyed in reverse order, so the resources go
// before the temporary directory they were given. A manager declared after the rig, or in a
// derived rig, goes before the panel and resources it points to.
struct TBoardRig
{
    QTemporaryDir dir;
    std::unique_ptr<TTenroResourceMIX> res;
    QWidget panel;
    QStringList sent;
    TKZCChsTrsBean bean{nullptr, nullptr};

    TBoardRig()
    {
        res = std::make_unique<TTenroResourceMIX>(dir.path(), 1, false);
        QImage wood(64, 64, QImage::Format_RGB32);
        wood.fill(Qt::yellow);
        res->img_bg = {wood};
        // Fourteen flat pictures, indexes 0 to 6 red and 7 to 13 black: seven kinds of stone for
        // each side.
        QList<QImage> set;
        for (int i = 0; i < 14; ++i) {
            QImage p(32, 32, QImage::Format_ARGB32);
            p.fill(i < 7 ? Qt::red : Qt::black);
            set << p;
        }
        res->CC_StoneList = {set};
        panel.resize(500, 560);
        // Each request is recorded as its number, a colon and its parameters joined by commas, for
        // example 20131:8,14,10. The lambda keeps this, so the rig must stay where it was built.
        bean.send_Trs = [this](int32_t id, const QStringList &p) { sent << QString::number(id) + ":" + p.join(","); };
    }
    // Reads and empties the list in one go, so each check sees just what was sent since the last
    // take(). A call whose result is dropped discards the requests of the preparing steps.
    QStringList take()
    {
        QStringList s = sent;
        sent.clear();
        return s;
    }
};

// The commentator's board on top of the common rig, set up with the first n moves and therefore
// live at step n. Room_ID 8 comes back as the first parameter of the requests, and Own_UsId as the
// author of a diagram.
struct TBocRig : TBoardRig
{
    std::unique_ptr<TKZCCVRGmBocMng> m;
    TBocRig(int n = 10)
    {
        m = std::make_unique<TKZCCVRGmBocMng>(&panel, res.get());
        m->Room_ID = 8;
        m->Trs_Bean = &bean;
        m->Own_UsId = "me";
        m->set_MngIniInfo(2, firstMoves(n));
    }
};

} // namespace cchsbocboards_test

using namespace cchsbocboards_test;

// ---- the operator's board

TEST(CChsVRGmMng, OnlyTheSideToMoveMovesAndTheTurnPasses)
{
    TBoardRig r;
    TKZCCVRGmMng m(&r.panel, r.res.get());
    QStringList moves;
    m.on_GoStone = [&](int a, int b, int c, int d) { moves << QStringLiteral("%1%2%3%4").arg(a).arg(b).arg(c).arg(d); };
    m.click_Point({7, 7}); // idle: nothing
    EXPECT_EQ(m.sel_pos, QPoint(-1, -1));
    // Before the start a click selects nothing; from here on the same click on (7,7) works.
    m.set_GmStart();
    m.click_Point({4, 4}); // empty point
    m.click_Point({7, 2}); // black's cannon, red to move
    EXPECT_EQ(m.sel_pos, QPoint(-1, -1));
    // A move takes two clicks, the first selecting a stone and the second giving its destination.
    // The callback fires once, with the four coordinates, and the turn passes to black.
    m.click_Point({7, 7});
    m.click_Point({4, 7});
    EXPECT_EQ(moves, QStringList{"7747"});
    EXPECT_FALSE(m.is_RedStTurn());
    m.click_Point({7, 9}); // red again: refused
    EXPECT_EQ(m.sel_pos, QPoint(-1, -1));
    EXPECT_TRUE(m.goBack_OneStep());
    EXPECT_TRUE(m.is_RedStTurn());
    // With the single move already taken back there is nothing left to undo: the answer is false,
    // and the turn must not flip a second time.
    EXPECT_FALSE(m.goBack_OneStep());
    EXPECT_TRUE(m.is_RedStTurn());
}

TEST(CChsVRGmMng, RebuildGivesTheTurnAndStopsAtARefusedMove)
{
    TBoardRig r;
    TKZCCVRGmMng m(&r.panel, r.res.get());
    // Seven moves are an odd number, so the rebuilt game has black to move.
    m.set_MngIniInfo(true, firstMoves(7));
    EXPECT_TRUE(m.is_InGaming());
    EXPECT_FALSE(m.is_RedStTurn());
    EXPECT_EQ(bpos(*m.the_board), bposAfter(7));
    // An empty record also rebuilds the board, so the seven moves are gone and red begins again.
    m.set_MngIniInfo(true, {});
    EXPECT_TRUE(m.is_RedStTurn());
    // The refused move sits at index 1, so one move stands and black is to move. The two legal
    // moves behind it are dropped as well, because they would no longer follow from the position.
    KZCCMovPsList bad = firstMoves(3);
    bad.insert(1, cmv(0, 0, 5, 5)); // a chariot cannot jump there
    m.set_MngIniInfo(true, bad);
    EXPECT_EQ(m.get_HisStoneMVCount(), 1);
    EXPECT_EQ(m.Manul_Chs.stone_id.size(), 1);
    EXPECT_FALSE(m.is_RedStTurn());
    m.set_MngIniInfo(false, firstMoves(3));
    EXPECT_FALSE(m.is_InGaming());
}

// ---- the small board

TEST(CChsSmallBDMng, FollowsTheGameAndGivesItsRecord)
{
    TBoardRig r;
    TKZCCSmallBDMng m(&r.panel, r.res.get());
    m.set_MngIniInfo(2, firstMoves(4));
    const QString four = bpos(*m.the_board);
    EXPECT_EQ(four, bposAfter(4));
    // With 1 as the first argument the board keeps its position even though the list is empty;
    // with 2 the same empty list puts it back to the opening.
    m.set_MngIniInfo(1, {});
    EXPECT_EQ(bpos(*m.the_board), four);
    m.set_MngIniInfo(2, {});
    EXPECT_EQ(bpos(*m.the_board), bposAfter(0));
    // Without any move there is no record to give, and the result is null rather than an empty
    // record. Three moves and one step back then leave a record of two.
    EXPECT_EQ(m.get_NowStdyDlgQPString(), nullptr);
    for (const CSCCMovPs &x : firstMoves(3))
        m.rec_GoStone(x.src_pos, x.dst_pos);
    m.goBack_OneStepBase();
    auto qp = m.get_NowStdyDlgQPString();
    ASSERT_NE(qp, nullptr);
    EXPECT_EQ(qp->stone_id.size(), 2);
    // A selection is planted first to show that a refused move clears it too, while the position
    // stays as it was after two moves.
    m.sel_pos = QPoint(4, 9);
    EXPECT_EQ(m.rec_GoStone({0, 9}, {5, 5}), -1);
    EXPECT_EQ(m.sel_pos, QPoint(-1, -1));
    EXPECT_EQ(bpos(*m.the_board), bposAfter(2));
}

// ---- the commentator's board: the mode and request table

TEST(CChsBocMng, ModesAndRequestsOfTheGameSteps)
{
    // One step command and what must follow: the step it answers, or -1 when there is nowhere to
    // go, the mode afterwards and the exact requests in order. Mode 14 is live at the last move,
    // 15 is browsing an earlier one.
    struct Row
    {
        const char *what;
        std::function<int32_t(TKZCCVRGmBocMng &)> act;
        int32_t answer, mode;
        QStringList sent;
    };
    // The rows share one board and each starts where the one before ended, so their order cannot
    // change: 10, 9, 10, 10, 5, 6, 0, 0, 5, 10, 10. Leaving live sends the step request and then
    // 20131 with the new mode; a step within browsing sends just its own request; arriving at the
    // last move sends 20131 alone.
    const std::vector<Row> rows = {
        {"back one from live", [](auto &m) { return m.doqp_goPres(); }, 9, 15, {"20135:8,9", "20131:8,15,9"}},
        {"forward onto the last move", [](auto &m) { return m.doqp_goNext(true); }, 10, 14, {"20131:8,14,10"}},
        {"forward at the end", [](auto &m) { return m.doqp_goNext(true); }, -1, 14, {}},
        {"back five from live", [](auto &m) { return m.doqp_goPres5(); }, 5, 15, {"20136:8,5", "20131:8,15,5"}},
        {"forward one browsing", [](auto &m) { return m.doqp_goNext(true); }, 6, 15, {"20138:8,6"}},
        {"back to the start browsing", [](auto &m) { return m.doqp_goStart(); }, 0, 15, {"20137:8"}},
        {"back at the start", [](auto &m) { return m.doqp_goPres(); }, -1, 15, {}},
        {"forward five browsing", [](auto &m) { return m.doqp_goNext5(); }, 5, 15, {"20139:8,5"}},
        {"to the end", [](auto &m) { return m.doqp_goEnd(); }, 10, 14, {"20131:8,14,10"}},
        {"to the end when live", [](auto &m) { return m.doqp_goEnd(); }, -1, 14, {}},
    };
    TBocRig r;
    EXPECT_EQ(r.m->Mng_Mode, 14);
    EXPECT_TRUE(r.take().isEmpty());
    for (const Row &row : rows) {
        EXPECT_EQ(row.act(*r.m), row.answer) << row.what;
        EXPECT_EQ(r.m->Mng_Mode, row.mode) << row.what;
        EXPECT_EQ(r.take(), row.sent) << row.what;
        // Checked after the refused commands as well: an answer of -1 must leave the board on the
        // step that Index_QPStep still names.
        EXPECT_EQ(bpos(*r.m->the_board), bposAfter(r.m->Index_QPStep)) << row.what;
    }
}

TEST(CChsBocMng, GameMovesAndTakeBacksPerMode)
{
    TBocRig r(8);
    // The ninth entry of tenMoves, and the call below with (0, 0, 1, 0) the tenth, so bposAfter
    // stays valid as the expected position. Live, the board follows the game move and sends
    // nothing.
    r.m->net_RmGoStone(1, 9, 2, 7);
    EXPECT_EQ(r.m->Index_QPStep, 9);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(9));
    EXPECT_TRUE(r.take().isEmpty());
    r.m->doqp_goPres();
    r.take();
    // While browsing at step 8 the move just lengthens the record to 10. The first take-back
    // leaves 9, still beyond the shown step; the second leaves 8, which makes the shown step the
    // last and the board live again, and that is announced.
    r.m->net_RmGoStone(0, 0, 1, 0);
    EXPECT_EQ(r.m->get_RecMoveCount(), 10);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(8));
    r.m->net_RmRegret(); // the removed move was not shown
    EXPECT_EQ(r.m->Mng_Mode, 15);
    r.m->net_RmRegret(); // now the shown step is the last
    EXPECT_EQ(r.m->Mng_Mode, 14);
    EXPECT_EQ(r.take(), QStringList{"20131:8,14,8"});
    r.m->net_RmRegret(); // live: taken back on the board
    EXPECT_EQ(r.m->Index_QPStep, 7);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(7));
}

TEST(CChsBocMng, VariationMovesMarksAndClosing)
{
    TBocRig r;
    EXPECT_TRUE(r.m->set_ToStudy(true));
    EXPECT_EQ(r.take(), QStringList{"20131:8,16,10"});
    // The first game move put the cannon on (4,7). It captures on (4,3) by jumping its own soldier
    // on (4,6), the one stone a cannon needs in between.
    r.m->click_Point({4, 7});
    r.m->click_Point({4, 3}); // the cannon takes the central soldier
    r.m->click_Point({0, 9});
    r.m->click_Point({5, 5}); // refused: not sent
    EXPECT_EQ(r.take(), QStringList{"20132:8,4,7,4,3"});
    EXPECT_EQ(r.m->St_AddMoves.size(), 1);
    // In a variation a step back answers -1, yet the request goes out, carrying game step 10,
    // which does not change.
    EXPECT_EQ(r.m->doqp_goPres(), -1);
    EXPECT_EQ(r.take(), QStringList{"20135:8,10"});
    EXPECT_TRUE(r.m->set_MoadToAdd(true));
    // Twenty-seven different points, from (0,0) to (8,2), for the letters A to Z: the last click
    // adds no mark and sends no request.
    for (int i = 0; i < 27; ++i)
        r.m->click_Point({i % 9, i / 9});
    ASSERT_EQ(r.m->Add_Marks.size(), 26);
    EXPECT_EQ(r.m->Add_Marks.last().mk_val, "Z");
    EXPECT_EQ(r.take().size(), 26);
    auto d = r.m->get_NowScmDgm();
    EXPECT_EQ(d->sdgm_stdidx, 10);
    EXPECT_EQ(d->sdgm_usid, "me");
    EXPECT_FALSE(d->sdgm_qpinfo.isEmpty());
    // Two game take-backs during the variation: closing shows step 8, live.
    r.m->net_RmRegret();
    r.m->net_RmRegret();
    EXPECT_TRUE(r.m->set_ToStudy(false));
    EXPECT_EQ(r.m->Mng_Mode, 14);
    EXPECT_EQ(r.m->Index_QPStep, 8);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(8));
    // The single request also shows that the two take-backs sent nothing while the variation was
    // open.
    EXPECT_EQ(r.take(), QStringList{"20131:8,14,8"});
}

TEST(CChsBocMng, GameMoveDuringAVariationReturnsToItsPositionBrowsing)
{
    // The study starts live at step 9, and the tenth game move arrives while it is open. Closing
    // returns to step 9, which is no longer the last, hence mode 15 instead of 14.
    TBocRig r(9);
    r.m->set_ToStudy(true);
    r.m->click_Point({4, 7});
    r.m->click_Point({4, 3});
    r.m->net_RmGoStone(0, 0, 1, 0);
    r.take();
    r.m->set_ToStudy(false);
    EXPECT_EQ(r.m->Mng_Mode, 15);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(9));
    EXPECT_EQ(r.take(), QStringList{"20131:8,15,9"});
}

// A record move the board refuses ends the record: the step count stays with the board.
TEST(CChsBocMng, RefusedRecordMoveEndsTheRecord)
{
    TBoardRig r;
    TKZCCVRGmBocMng m(&r.panel, r.res.get());
    KZCCMovPsList bad = firstMoves(4);
    // Two moves stand before the refused one, so both the shown step and the record length are 2,
    // and the two legal moves after it are dropped.
    bad.insert(2, cmv(0, 9, 5, 5));
    m.set_MngIniInfo(2, bad);
    EXPECT_EQ(m.Index_QPStep, 2);
    EXPECT_EQ(m.get_RecMoveCount(), 2);
    EXPECT_EQ(bpos(*m.the_board), bposAfter(2));
}

// ---- the viewer's board

struct TLkOnRig : TBoardRig
{
    std::unique_ptr<TKZCCVRGmBocLkOnMng> m;
    // The mode and step are handed in, as a viewer joining midway would get them, along with the
    // variation moves and marks already on the commentator's board.
    TLkOnRig(int32_t mode, int32_t step, int n = 10, KZCCMovPsList vary = {}, QList<KZCC_MARK> marks = {})
    {
        m = std::make_unique<TKZCCVRGmBocLkOnMng>(&panel, res.get());
        m->set_MngIniInfo(true, mode, step, firstMoves(n), vary, marks);
    }
};

TEST(CChsBocLkOnMng, MirrorsTheCommentatorsSteps)
{
    // The shown step is listed apart from the answer because they differ: a mode change answers 0
    // whatever step it shows, and in own view the commentator's step answers -1.
    struct Row
    {
        const char *what;
        std::function<int32_t(TKZCCVRGmBocLkOnMng &)> act;
        int32_t answer, mode, shown;
    };
    // Again one board carried from row to row. The second row adds two answers, 0 from the mode
    // change and 8 from the step. Own view, mode 18, opens at step 0, and the viewer's own steps
    // work there alone. Returning shows step 10, since the mode is 14, although the step last
    // passed in was 9.
    const std::vector<Row> rows = {
        {"game move while live",
         [](auto &m) {
             m.net_RmGoStone(1, 9, 2, 7);
             return 0;
         },
         0, 14, 9},
        {"commentator steps back", [](auto &m) { return m.rmw_change_mode(15, 9) + m.rmw_go_Pres(8); }, 8, 15, 8},
        {"game move while browsing",
         [](auto &m) {
             m.net_RmGoStone(0, 0, 1, 0);
             return 0;
         },
         0, 15, 8},
        {"back five", [](auto &m) { return m.rmw_go_Pres5(3); }, 3, 15, 3},
        {"to the start", [](auto &m) { return m.rmw_go_Start(); }, 0, 15, 0},
        {"forward five", [](auto &m) { return m.rmw_go_Next5(5); }, 5, 15, 5},
        {"jump by mode change back live", [](auto &m) { return m.rmw_change_mode(14, 10); }, 0, 14, 10},
        {"own view", [](auto &m) { return m.to_LkOnGmQPMode() ? 1 : 0; }, 1, 18, 0},
        {"commentator's steps only stored", [](auto &m) { return m.rmw_go_Pres(9); }, -1, 18, 0},
        {"own step", [](auto &m) { return m.cli_go_Next5(); }, 5, 18, 5},
        {"back to the commentator", [](auto &m) { return m.to_RefreshWithTeacher() ? 1 : 0; }, 1, 14, 10},
        {"own steps outside own view", [](auto &m) { return m.cli_go_Pres(); }, -1, 14, 10},
    };
    TLkOnRig r(14, 8, 8);
    EXPECT_EQ(r.m->Index_QPStep, 8);
    for (const Row &row : rows) {
        EXPECT_EQ(row.act(*r.m), row.answer) << row.what;
        EXPECT_EQ(r.m->Mng_Mode, row.mode) << row.what;
        EXPECT_EQ(r.m->Index_QPStep, row.shown) << row.what;
        EXPECT_EQ(bpos(*r.m->the_board), bposAfter(row.shown)) << row.what;
    }
}

// Leaving a study catches up with the relayed game, on the commentator's board and the viewer's
// mirror alike: back to where the study began, or to the last move when the game was taken back
// below it, never below the opening; live only at the last move.
TEST(CChsBocLkOnMng, LeavingAStudyCatchesUpNeverBelowTheOpening)
{
    // A record of moves entries, a study opened at step backTo, then the take-backs and new moves
    // relayed while it is open. In these rows endIndex is the smaller of backTo and the final
    // record length, and endMode is 14 when the two steps coincide: 10 - 2 + 1 = 9 is below 10, so
    // live at 9; 5 is below 10, so browsing at 5.
    struct Row
    {
        const char *what;
        int moves, backTo, takebacks, newmoves;
        int endIndex, endMode;
    };
    const Row rows[] = {
        {"live, two back, one new", 10, 10, 2, 1, 9, 14},
        {"browsing at 5 of 10", 10, 5, 0, 0, 5, 15},
        {"taken back below the start of the study", 3, 1, 2, 0, 1, 14},
        {"at the opening, one taken back", 2, 0, 1, 0, 0, 15},
        {"at the opening, all taken back", 2, 0, 2, 0, 0, 14},
    };
    for (const Row &c : rows) {
        const KZCCMovPsList all = tenMoves();
        // Generic, so that both boards get the same relayed calls, take-backs first.
        auto relay = [&](auto &m) {
            for (int i = 0; i < c.takebacks; ++i)
                m.net_RmRegret();
            for (int i = 0; i < c.newmoves; ++i) {
                // New moves continue tenMoves from where the take-backs left off: 10 - 2 + 0 = 8
                // is the ninth entry. The record thus stays a prefix of the list, as bposAfter
                // requires.
                const CSCCMovPs &mv = all[c.moves - c.takebacks + i];
                m.net_RmGoStone(mv.src_pos.x(), mv.src_pos.y(), mv.dst_pos.x(), mv.dst_pos.y());
            }
        };
        TBocRig r(c.moves);
        while (r.m->Index_QPStep > c.backTo)
            r.m->doqp_goPres();
        r.take();
        ASSERT_TRUE(r.m->set_ToStudy(true)) << c.what;
        // In the rows that start at the opening the cannon is still on (7,7), so these clicks meet
        // an empty point and no variation move is made.
        r.m->click_Point({4, 7});
        r.m->click_Point({4, 3});
        relay(*r.m);
        r.take();
        ASSERT_TRUE(r.m->set_ToStudy(false)) << c.what;
        EXPECT_EQ(r.take(), QStringList{QStringLiteral("20131:8,%1,%2").arg(c.endMode).arg(c.endIndex)}) << c.what;
        EXPECT_EQ(bpos(*r.m->the_board), bposAfter(c.endIndex)) << c.what;
        // Still following: the next step answers from there.
        EXPECT_EQ(r.m->doqp_goStart(), c.endIndex > 0 ? 0 : -1) << c.what;

        // the central cannon's capture, once the cannon stands in the middle
        TLkOnRig v(16, c.backTo, c.moves, c.backTo > 0 ? KZCCMovPsList{cmv(4, 7, 4, 3)} : KZCCMovPsList{});
        relay(*v.m);
        // The viewer is given the same mode and step that the commentator's board has just
        // announced, so both must end on the same position.
        v.m->rmw_change_mode(c.endMode, c.endIndex);
        EXPECT_EQ(v.m->Index_QPStep, c.endIndex) << c.what;
        EXPECT_EQ(bpos(*v.m->the_board), bposAfter(c.endIndex)) << c.what;
    }
}

TEST(CChsBocLkOnMng, TakeBacksWhileBrowsing)
{
    // Step 10 is the last move, so the take-back removes the move being shown: the board goes to 9
    // and is live. From step 8 the record shrinks to 9, still beyond the shown step, and nothing
    // on the board changes.
    TLkOnRig at10(15, 10);
    at10.m->net_RmRegret();
    EXPECT_EQ(at10.m->Mng_Mode, 14);
    EXPECT_EQ(bpos(*at10.m->the_board), bposAfter(9));
    TLkOnRig at8(15, 8);
    at8.m->net_RmRegret();
    EXPECT_EQ(at8.m->Mng_Mode, 15);
    EXPECT_EQ(bpos(*at8.m->the_board), bposAfter(8));
}

TEST(CChsBocLkOnMng, VariationTakeBacksAndOwnView)
{
    KZCC_MARK mk;
    mk.mk_pos = QPoint(4, 4);
    mk.mk_val = "A";
    TLkOnRig r(16, 10, 10, {cmv(4, 7, 4, 3)}, {mk});
    EXPECT_EQ(r.m->St_AddMoves.size(), 1);
    // The position differs from step 10 because the variation move handed in at set-up is played
    // on top of it.
    EXPECT_NE(bpos(*r.m->the_board), bposAfter(10));
    // Two game take-backs during the variation; the commentator closes it at his step 8.
    r.m->net_RmRegret();
    r.m->net_RmRegret();
    r.m->rmw_change_mode(14, 8);
    EXPECT_EQ(r.m->Index_QPStep, 8);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(8));
    // In own view his variation and marks are stored; returning shows them.
    r.m->rmw_change_mode(16, 8);
    EXPECT_TRUE(r.m->to_LkOnGmQPMode());
    EXPECT_EQ(r.m->rmw_sty_AddStone(4, 7, 4, 3), 0);
    EXPECT_EQ(r.m->rmw_sty_AddMark(1, 1, QChar('A')), 0);
    EXPECT_EQ(bpos(*r.m->the_board), bposAfter(0));
    EXPECT_TRUE(r.m->to_RefreshWithTeacher());
    EXPECT_EQ(r.m->Mng_Mode, 16);
    // One mark, not two: the mark from set-up went with the first variation, and the one stored
    // during own view is there.
    EXPECT_EQ(r.m->Add_Marks.size(), 1);
    // The expected position is built by hand, as the capture is not in tenMoves: eight game moves,
    // then the variation move.
    TKZCCBoard b;
    b.ini_StoneToBoard();
    KZCCMovPsList shown = firstMoves(8);
    shown << cmv(4, 7, 4, 3);
    for (const CSCCMovPs &x : shown)
        b.go_Stone(x.src_pos, x.dst_pos);
    EXPECT_EQ(bpos(*r.m->the_board), bpos(b));
    EXPECT_EQ(r.m->rmw_sty_ClearMark(), 0);
    // The marks are already cleared, so a second clearing finds nothing and answers false.
    EXPECT_FALSE(r.m->clear_AddMark(true));
}

TEST(CChsBocLkOnMng, EdgesOfSetUpAndOwnView)
{
    TLkOnRig none(14, 0, 0);
    // Setting up with false leaves the board without a mode, -1, and a later mode change answers 0
    // but does not bring it to life.
    none.m->set_MngIniInfo(false, 14, 0, {}, {}, {});
    EXPECT_EQ(none.m->Mng_Mode, -1);
    EXPECT_EQ(none.m->rmw_change_mode(15, 2), 0);
    EXPECT_EQ(none.m->Mng_Mode, -1);
    TLkOnRig empty(14, 0, 0);
    // Own view can be entered even with no moves to look at; asking for it again while in it is
    // refused.
    EXPECT_TRUE(empty.m->to_LkOnGmQPMode());
    EXPECT_EQ(empty.m->Mng_Mode, 18);
    EXPECT_FALSE(empty.m->to_LkOnGmQPMode());
    // A refused record move ends the record where the board stops.
    TBoardRig r;
    TKZCCVRGmBocLkOnMng m(&r.panel, r.res.get());
    KZCCMovPsList bad = firstMoves(5);
    bad.insert(3, cmv(0, 9, 5, 5));
    // Step 6 matches the length of the list given, but the board accepts three moves, so both the
    // step and the record are cut to 3.
    m.set_MngIniInfo(true, 14, 6, bad, {}, {});
    EXPECT_EQ(m.Index_QPStep, 3);
    EXPECT_EQ(m.get_RecMoveCount(), 3);
}
