/*
 * Fills and edits a table of numbered move pairs, and converts between its cells and move indexes.
 * The table itself is the only state: addOne and doSGrid_DelLstPdn read the cell texts to find out
 * where the last move stands. An empty number cell marks a blank first row, and an empty third
 * column marks a row with room for one more move. Both tests hold only while rows are filled from
 * left to right.
 */
#include "CKZPDQiPuGrid.h"

#include "CKZPDQiPu.h"

#include <QEvent>
#include <QTableWidget>
#include <algorithm>

namespace {
const QString kNoMove = QString::fromLatin1(PDN_NOMOVE);

QString cellText(const QTableWidget *g, int col, int row)
{
    const QTableWidgetItem *it = g->item(row, col);
    return it ? it->text() : QString();
}

void setCell(QTableWidget *g, int col, int row, const QString &text)
{
    QTableWidgetItem *it = g->item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(row, col, it);
    }
    it->setText(text);
}

// Swallows the wheel over the grid and its viewport.
class TPDGridWheelEater : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *e) override
    {
        bool handled = false;
        if (e->type() == QEvent::Wheel)
            TKZPDQiPuGrid::doSGrid_Mouse_WheelDownUp(handled);
        return handled;
    }
};
} // namespace

int32_t TKZPDQiPuGrid::get_FirstRow(const QTableWidget *sgridctrl)
{
    return sgridctrl && sgridctrl->property("FixedRows").toInt() > 0 ? 1 : 0;
}

// Can be called on every fill: the named child shows that the filter is already installed. The
// grid is its parent and deletes it. The viewport gets the filter too, since wheel events over the
// cells arrive there.
void TKZPDQiPuGrid::hookWheel(QTableWidget *grid)
{
    static const QString name = QStringLiteral("pdgrid_wheel");
    if (grid->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *eater = new TPDGridWheelEater(grid);
    eater->setObjectName(name);
    grid->installEventFilter(eater);
    grid->viewport()->installEventFilter(eater);
}

void TKZPDQiPuGrid::doSGrid_IniAll(QTableWidget *sgridctrl, const QList<TPDPdnDsc> *stmvlst, bool iswtfst)
{
    if (!sgridctrl)
        return;
    hookWheel(sgridctrl);
    if (!stmvlst)
        return;
    const int r0 = get_FirstRow(sgridctrl);
    if (stmvlst->isEmpty()) {
        sgridctrl->setRowCount(r0);
        return;
    }
    // The placeholder goes ahead of black's first move, so the same pairing serves both cases. Two
    // moves with black first make three texts and (3 + 1) / 2 = 2 rows; value() gives an empty
    // text for the cell past the end.
    QStringList texts;
    if (!iswtfst)
        texts << kNoMove;
    for (const TPDPdnDsc &d : *stmvlst)
        texts << d.pdn_dsc_simp;
    const int rows = static_cast<int>((texts.size() + 1) / 2);
    sgridctrl->setRowCount(r0 + rows);
    for (int r = 0; r < rows; ++r) {
        setCell(sgridctrl, 0, r0 + r, QString::number(r + 1));
        setCell(sgridctrl, 1, r0 + r, texts.value(2 * r));
        setCell(sgridctrl, 2, r0 + r, texts.value(2 * r + 1));
    }
    const int last = r0 + rows - 1;
    sgridctrl->setCurrentCell(last, cellText(sgridctrl, 2, last).isEmpty() ? 1 : 2);
}

void TKZPDQiPuGrid::doSGrid_IniAll(QTableWidget *sgridctrl, const TKZPDQiPu *qpobj)
{
    if (sgridctrl && qpobj)
        doSGrid_IniAll(sgridctrl, &qpobj->stone_id, qpobj->isfst_wt);
}

void TKZPDQiPuGrid::addOne(QTableWidget *grid, const QString &text, bool iswtfst, bool select)
{
    const int r0 = get_FirstRow(grid);
    // There is at most one data row here. If its number cell is empty, this move opens the game,
    // and only then does iswtfst matter; later moves just take the next free cell.
    if (grid->rowCount() <= r0 + 1) {
        grid->setRowCount(r0 + 1);
        if (cellText(grid, 0, r0).isEmpty()) {
            setCell(grid, 0, r0, QStringLiteral("1"));
            if (iswtfst) {
                setCell(grid, 1, r0, text);
                setCell(grid, 2, r0, QString());
            } else {
                setCell(grid, 1, r0, kNoMove);
                setCell(grid, 2, r0, text);
            }
            if (select)
                grid->setCurrentCell(r0, iswtfst ? 1 : 2);
            return;
        }
    }
    const int last = grid->rowCount() - 1;
    if (!cellText(grid, 2, last).isEmpty()) {
        const int row = last + 1;
        grid->setRowCount(row + 1);
        // The number leaves out the heading row: with r0 = 1, a new row at 2 gets the number 2.
        setCell(grid, 0, row, QString::number(row - r0 + 1));
        setCell(grid, 1, row, text);
        setCell(grid, 2, row, QString());
        if (select)
            grid->setCurrentCell(row, 1);
    } else {
        setCell(grid, 2, last, text);
        if (select)
            grid->setCurrentCell(last, 2);
    }
}

void TKZPDQiPuGrid::doSGrid_AddOnePdn(QTableWidget *sgridctrl, const QString &pdndsc, bool iswtfst)
{
    if (sgridctrl)
        addOne(sgridctrl, pdndsc, iswtfst, true);
}

void TKZPDQiPuGrid::doSGrid_AddOnePdn_NGm(QTableWidget *sgridctrl, const QString &pdndsc, bool autoglst)
{
    if (sgridctrl)
        addOne(sgridctrl, pdndsc, true, autoglst);
}

void TKZPDQiPuGrid::doSGrid_DelAllPdn(QTableWidget *sgridctrl)
{
    if (!sgridctrl)
        return;
    const int r0 = get_FirstRow(sgridctrl);
    // One blank row stays, and its empty number cell lets addOne start again at 1.
    sgridctrl->setRowCount(r0 + 1);
    for (int c : {2, 1, 0})
        setCell(sgridctrl, c, r0, QString());
    sgridctrl->setCurrentCell(r0, 0);
}

void TKZPDQiPuGrid::doSGrid_DelLstPdn(QTableWidget *sgridctrl)
{
    if (!sgridctrl)
        return;
    const int r0 = get_FirstRow(sgridctrl);
    const int last = sgridctrl->rowCount() - 1;
    // An empty grid has no move to remove.
    if (last < r0)
        return;
    const bool second = !cellText(sgridctrl, 2, last).isEmpty();
    if (last > r0) {
        if (second) {
            setCell(sgridctrl, 2, last, QString());
            sgridctrl->setCurrentCell(last, 1);
        } else {
            sgridctrl->setRowCount(last);
            sgridctrl->setCurrentCell(last - 1, 2);
        }
        return;
    }
    if (second) {
        setCell(sgridctrl, 2, last, QString());
        // The placeholder is not a move, so taking back black's opening move falls through and
        // blanks the whole row.
        if (cellText(sgridctrl, 1, last) != kNoMove) {
            sgridctrl->setCurrentCell(last, 1);
            return;
        }
    }
    setCell(sgridctrl, 1, last, QString());
    setCell(sgridctrl, 0, last, QString());
    sgridctrl->setCurrentCell(last, 0);
}

void TKZPDQiPuGrid::get_GridColRow(int32_t stidx, const TKZPDQiPu *qpobj, int32_t &col, int32_t &row)
{
    col = row = -1;
    if (!qpobj || stidx < 0)
        return;
    if (stidx == 0) {
        col = row = 0;
        return;
    }
    // Rows count from the first data row, leaving out any heading row. With white first, index 4
    // gives row 3 / 2 = 1, column 2. With black first, index 2 gives row 1, column 1, because the
    // placeholder takes up a cell.
    if (qpobj->isfst_wt) {
        row = (stidx - 1) / 2;
        col = stidx % 2 == 1 ? 1 : 2;
    } else {
        row = stidx / 2;
        col = stidx % 2 == 1 ? 2 : 1;
    }
}

// Reverses get_GridColRow for move cells. A number cell gives the last move of the row above: with
// white first, column 0 of row 1 gives 2. The row has no upper limit here, so the result can lie
// past the last move.
int32_t TKZPDQiPuGrid::get_GridSelIdx(int32_t col, int32_t row, const TKZPDQiPu *qpobj)
{
    if (!qpobj || col < 0 || col > 2 || row < 0)
        return -1;
    // The number cell of black's first row stands for the start position, not for index -1.
    return std::max(0, col + 2 * row - (qpobj->isfst_wt ? 0 : 1));
}
