/*
 * Ties the move grid to the study manager. A step asks the manager first, and only when it has
 * moved does the grid's current cell follow. A press goes the other way: pd_GridPressCell settles
 * the cell, the grid selects it, and its index becomes a jump.
 */
#include "CPDGridPress.h"
#include "CTenroDrawUtil.h"
#include "CKZPDQPStudyMnger.h"
#include "CKZPDQiPuGrid.h"
#include "CTenroContext.h"

#include <QTableWidget>
#include <QTextEdit>

bool pd_GridPressCell(const QTableWidget *grid, int32_t row, int32_t col, int32_t &selcol, int32_t &selrow)
{
    // Takes column before row, the reverse of QTableWidget::item. It copies only the pointer, so
    // defining it ahead of the null check is harmless; a cell without an item reads as empty.
    auto cell = [grid](int32_t c, int32_t r) {
        const QTableWidgetItem *it = grid->item(r, c);
        return it ? it->text() : QString();
    };
    if (!grid || grid->rowCount() < 1 || cell(0, 0) != QLatin1String("1") || row < 0 || col < 0
        || row >= grid->rowCount() || col > 2)
        return false;
    selcol = col;
    selrow = row;
    const QString hit = cell(col, row);
    if (hit == QLatin1String("...")) {
        selcol = 0;
        selrow = 0;
    } else if (hit.isEmpty() && col == 2) {
        // With "4" and a white move in row 3 and nothing in column 2, a press on column 2 or
        // column 0 selects column 1 of that row.
        selcol = 1;
    } else if (!hit.isEmpty() && col == 0) {
        selcol = 1;
        if (cell(1, row) == QLatin1String("...")) {
            selcol = 0;
            selrow = 0;
        }
    }
    return true;
}

void pd_SelectCell(TKZPDQPStudyMnger &m, QTableWidget *grid, int32_t stidx)
{
    int32_t col = -1, row = -1;
    TKZPDQiPuGrid::get_GridColRow(stidx, m.qp_obj.get(), col, row);
    // A position outside the grid leaves the current cell where it was.
    if (col >= 0 && row >= 0 && row < grid->rowCount() && col < grid->columnCount())
        grid->setCurrentCell(row, col);
}

bool pd_GoStart(TKZPDQPStudyMnger &m, QTableWidget *grid)
{
    // Going back is not limited to record mode; in other modes the manager steps and the grid is
    // left alone.
    if (!m.doBtn_GoBackStart())
        return false;
    if (m.Mng_Mode == PDMNG_QIPU && grid->rowCount() > 0 && grid->columnCount() > 0)
        grid->setCurrentCell(0, 0);
    return true;
}

bool pd_GoPres(TKZPDQPStudyMnger &m, QTableWidget *grid)
{
    if (!m.doBtn_GoBackOne())
        return false;
    if (m.Mng_Mode == PDMNG_QIPU)
        pd_SelectCell(m, grid, m.qp_now_stidx);
    return true;
}

bool pd_GoNext(TKZPDQPStudyMnger &m, QTableWidget *grid)
{
    if (m.Mng_Mode != PDMNG_QIPU || !m.goQP_Next())
        return false;
    pd_SelectCell(m, grid, m.qp_now_stidx);
    return true;
}

bool pd_GoEnd(TKZPDQPStudyMnger &m, QTableWidget *grid)
{
    if (m.Mng_Mode != PDMNG_QIPU || !m.goQP_End())
        return false;
    pd_SelectCell(m, grid, m.qp_now_stidx);
    return true;
}

bool pd_GoJump(TKZPDQPStudyMnger &m, int32_t jmpto)
{
    return m.Mng_Mode == PDMNG_QIPU && m.goQP_Jump(jmpto);
}

void pd_GridPress(TKZPDQPStudyMnger &m, QTableWidget *grid, int32_t row, int32_t col)
{
    int32_t c = -1, r = -1;
    if (m.Mng_Mode != PDMNG_QIPU || !pd_GridPressCell(grid, row, col, c, r))
        return;
    // The cell is selected even when its index turns out negative and no jump follows.
    grid->setCurrentCell(r, c);
    const int32_t idx = TKZPDQiPuGrid::get_GridSelIdx(c, r, m.qp_obj.get());
    if (idx >= 0)
        pd_GoJump(m, idx);
}

void pd_SetUpBox(TKZPDQPStudyMnger &m, QTableWidget *grid, bool on, bool &noted, QTextEdit *memo)
{
    if (!on) {
        m.doAddStn_Stop();
        return;
    }
    m.doAddStn_Start();
    TKZPDQiPuGrid::doSGrid_DelAllPdn(grid);
    grid->setEnabled(false);
    // Without a memo the caller's flag stays false, so the note can still appear on a later call.
    if (noted || !memo)
        return;
    noted = true;
    memo->append(QStringLiteral("==="));
    // The note stands out as every status line of the boxes does: bold, a little larger, dark red.
    TTenroDrawUtil::Add_RichEdtStr(memo, tenroText("MSG_PD_ADDSTNT"), 128);
}
