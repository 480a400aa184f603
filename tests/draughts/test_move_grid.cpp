/*
 * Checks the move table of a draughts game: a number column, then white's move, then black's.
 * Moves enter as a whole list, from a loaded game or one at a time, and each step compares both
 * the cell texts and the selected cell, which normally follows the last move. Further tests map
 * cells to move indices and back, and send wheel events to a shown table. The widgets need a
 * QApplication that already exists.
 */
#include "CKZPDQiPu.h"
#include "CKZPDQiPuGrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// A text that fails to parse is reported but still appended, so the list keeps one entry per text.
QList<TPDPdnDsc> movesOf(std::initializer_list<const char *> texts)
{
    QList<TPDPdnDsc> out;
    for (const char *t : texts) {
        TPDPdnDsc d;
        EXPECT_TRUE(TKZPdPdnParser::doGet_PdnStUnit(QString::fromLatin1(t), d)) << t;
        out.append(d);
    }
    return out;
}

// The grid's rows as "n|a|b" texts and the selected cell as "row,col".
QStringList rowsOf(const QTableWidget &g)
{
    QStringList out;
    for (int r = 0; r < g.rowCount(); ++r) {
        QStringList cells;
        // A cell without an item reads as empty text, so a blank row gives "||" whether or not its
        // items exist.
        for (int c = 0; c < 3; ++c)
            cells << (g.item(r, c) ? g.item(r, c)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QString selOf(const QTableWidget &g)
{
    return QStringLiteral("%1,%2").arg(g.currentRow()).arg(g.currentColumn());
}

// The table has no parent, so the caller owns it; the tests hold it in a unique_ptr.
QTableWidget *newGrid()
{
    auto *g = new QTableWidget;
    g->setColumnCount(3);
    return g;
}

TEST(PDMoveGrid, FillsFromAMoveListForBothSidesToBegin)
{
    std::unique_ptr<QTableWidget> g(newGrid());
    const QList<TPDPdnDsc> three = movesOf({"32-28", "19-23", "28x19"});
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &three, true);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|19-23", "2|28x19|"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("1,1"));

    // When black begins, "..." fills white's first cell and shifts the rest by one: the second
    // move opens row 2 instead of completing row 1.
    const QList<TPDPdnDsc> two = movesOf({"19-23", "32-28"});
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &two, false);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|...|19-23", "2|32-28|"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("1,1"));

    const QList<TPDPdnDsc> one = movesOf({"19-23"});
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &one, false);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|...|19-23"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,2"));

    const QList<TPDPdnDsc> none;
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &none, true);
    EXPECT_EQ(g->rowCount(), 0);
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), static_cast<const TKZPDQiPu *>(nullptr));
    TKZPDQiPuGrid::doSGrid_IniAll(nullptr, &three, true); // nothing for a null grid
    TKZPDQiPuGrid::doSGrid_DelLstPdn(g.get());            // nor a move to remove from an empty one
    EXPECT_EQ(g->rowCount(), 0);

    // Here the side to begin comes from the loaded game: the FEN has black to move, so 18-22 lands
    // in the third column.
    TKZPDQiPu qp;
    ASSERT_EQ(qp.Load_QPPdn(QStringLiteral("[FEN \"B:W31:B18\"]\n1... 18-22 2. 31-27")), 0);
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &qp);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|...|18-22", "2|31-27|"}));
}

TEST(PDMoveGrid, AppendAndRemoveMoves)
{
    std::unique_ptr<QTableWidget> g(newGrid());
    // black first: "..." goes before the first move; removing it empties the whole row
    TKZPDQiPuGrid::doSGrid_AddOnePdn(g.get(), QStringLiteral("19-23"), false);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|...|19-23"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,2"));
    // Removing the only move takes the "..." and the number with it but keeps one blank row. The
    // next append reuses that row, which is why the list below starts at row 0.
    TKZPDQiPuGrid::doSGrid_DelLstPdn(g.get());
    EXPECT_EQ(rowsOf(*g), (QStringList{"||"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,0"));

    // white first: rows grow by two moves
    for (const char *m : {"32-28", "19-23", "28x19"})
        TKZPDQiPuGrid::doSGrid_AddOnePdn(g.get(), QString::fromLatin1(m), true);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|19-23", "2|28x19|"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("1,1"));
    // 28x19 was alone in its row, so the row goes too and the selection falls back to black's cell
    // above.
    TKZPDQiPuGrid::doSGrid_DelLstPdn(g.get());
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|19-23"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,2"));
    TKZPDQiPuGrid::doSGrid_DelLstPdn(g.get());
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,1"));

    // a watcher browsing back keeps his selection
    TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(g.get(), QStringLiteral("19-23"), false);
    // The last argument of this variant decides whether the selection follows the new move, not
    // which side began. With false the moves are added while the selection stays at 0,1.
    TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(g.get(), QStringLiteral("28x19"), false);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|19-23", "2|28x19|"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,1"));
    TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(g.get(), QStringLiteral("14x23"), true);
    EXPECT_EQ(selOf(*g), QStringLiteral("1,2"));

    TKZPDQiPuGrid::doSGrid_DelAllPdn(g.get());
    EXPECT_EQ(rowsOf(*g), (QStringList{"||"}));
    EXPECT_EQ(selOf(*g), QStringLiteral("0,0"));
    TKZPDQiPuGrid::doSGrid_AddOnePdn(g.get(), QStringLiteral("32-28"), true);
    EXPECT_EQ(rowsOf(*g), (QStringList{"1|32-28|"}));

    // with a fixed heading row the moves start one row lower
    std::unique_ptr<QTableWidget> h(newGrid());
    // The property tells the grid code how many top rows to leave alone, and the row count must
    // already include them. Move numbers still start at 1, but the selected row index counts the
    // heading, hence 2,1 for the third move.
    h->setProperty("FixedRows", 1);
    h->setRowCount(1);
    TKZPDQiPuGrid::doSGrid_AddOnePdn(h.get(), QStringLiteral("32-28"), true);
    TKZPDQiPuGrid::doSGrid_AddOnePdn(h.get(), QStringLiteral("19-23"), true);
    TKZPDQiPuGrid::doSGrid_AddOnePdn(h.get(), QStringLiteral("28x19"), true);
    EXPECT_EQ(rowsOf(*h), (QStringList{"||", "1|32-28|19-23", "2|28x19|"}));
    EXPECT_EQ(selOf(*h), QStringLiteral("2,1"));
}

TEST(PDMoveGrid, CellsAndMoveIndicesRoundTrip)
{
    for (bool wt : {true, false}) {
        TKZPDQiPu qp;
        qp.isfst_wt = wt;
        for (int idx = 1; idx <= 9; ++idx) {
            int32_t col = 0, row = 0;
            TKZPDQiPuGrid::get_GridColRow(idx, &qp, col, row);
            EXPECT_EQ(TKZPDQiPuGrid::get_GridSelIdx(col, row, &qp), idx) << wt << " " << idx;
        }
        // Starting from 9 shows that index 0 really writes both outputs.
        int32_t col = 9, row = 9;
        TKZPDQiPuGrid::get_GridColRow(0, &qp, col, row);
        EXPECT_EQ(QPoint(col, row), QPoint(0, 0));
        EXPECT_EQ(TKZPDQiPuGrid::get_GridSelIdx(0, 0, &qp), 0) << "the start position";
        // A number cell stands for the moves before its row. Two full rows precede row 2, giving 4
        // when white begins, but 3 when black does because the "..." cell is no move.
        EXPECT_EQ(TKZPDQiPuGrid::get_GridSelIdx(0, 2, &qp), wt ? 4 : 3) << "a number cell: before the row";
    }
    TKZPDQiPu bk;
    bk.isfst_wt = false;
    int32_t col = 0, row = 0;
    TKZPDQiPuGrid::get_GridColRow(1, &bk, col, row);
    EXPECT_EQ(QPoint(col, row), QPoint(2, 0));
    // Without a game record both directions answer -1, so a caller can tell this from index 0, the
    // start position.
    TKZPDQiPuGrid::get_GridColRow(3, nullptr, col, row);
    EXPECT_EQ(QPoint(col, row), QPoint(-1, -1));
    EXPECT_EQ(TKZPDQiPuGrid::get_GridSelIdx(1, 0, nullptr), -1);
}

TEST(PDMoveGrid, WheelDoesNotMoveTheSelection)
{
    std::unique_ptr<QTableWidget> g(newGrid());
    g->resize(200, 120);
    QList<TPDPdnDsc> moves;
    // Sixty moves fill 30 rows, far more than the 120-pixel-high table can show, so there is
    // something to scroll.
    for (int k = 0; k < 30; ++k)
        moves += movesOf({"32-28", "28-32"});
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &moves, true);
    TKZPDQiPuGrid::doSGrid_IniAll(g.get(), &moves, true); // hooked once
    g->show();
    QApplication::processEvents(); // lays the rows out
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0);
    g->setCurrentCell(3, 1);
    // Selecting a cell may scroll the table to it, so the bar is set back to 0 to give the final
    // check a known start.
    g->verticalScrollBar()->setValue(0);
    const QPointF at(50, 30);
    // Each -120 is one notch downwards, which would normally scroll a table with room below. Both
    // the bar and the selection are expected to stay put.
    for (int dy : {-120, -120}) {
        QWheelEvent ev(at, g->viewport()->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        // The event goes to the viewport, where Qt delivers wheel input, and sendEvent handles it
        // before returning, so an event on the stack is enough.
        QApplication::sendEvent(g->viewport(), &ev);
    }
    EXPECT_EQ(selOf(*g), QStringLiteral("3,1"));
    EXPECT_EQ(g->verticalScrollBar()->value(), 0);
}
} // namespace
