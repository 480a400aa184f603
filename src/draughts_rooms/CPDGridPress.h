#pragma once

#include <cstdint>

// The move-grid press shared by the draughts record views: which cell a press on (row, col)
// selects, or false when the grid takes no press (no moves, first cell not "1", outside).
// "..." goes to the start cell; the number column and an empty black cell select the white move.
class QTableWidget;
bool pd_GridPressCell(const QTableWidget *grid, int32_t row, int32_t col, int32_t &selcol, int32_t &selrow);
