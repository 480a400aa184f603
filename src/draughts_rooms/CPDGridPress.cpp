#include "CPDGridPress.h"

#include <QTableWidget>

bool pd_GridPressCell(const QTableWidget *grid, int32_t row, int32_t col, int32_t &selcol, int32_t &selrow)
{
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
