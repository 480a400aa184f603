#pragma once

#include <cstdint>

// The move-grid press shared by the draughts record views: which cell a press on (row, col)
// selects, or false when the grid takes no press (no moves, first cell not "1", outside).
// "..." goes to the start cell; the number column and an empty black cell select the white move.
class QTableWidget;
class QTextEdit;
class TKZPDQPStudyMnger;
bool pd_GridPressCell(const QTableWidget *grid, int32_t row, int32_t col, int32_t &selcol, int32_t &selrow);

// The record navigation both views share: the manager steps (record mode only where it says so)
// and the grid's current cell follows the move shown.
void pd_SelectCell(TKZPDQPStudyMnger &m, QTableWidget *grid, int32_t stidx);
bool pd_GoStart(TKZPDQPStudyMnger &m, QTableWidget *grid);
bool pd_GoPres(TKZPDQPStudyMnger &m, QTableWidget *grid);
bool pd_GoNext(TKZPDQPStudyMnger &m, QTableWidget *grid);
bool pd_GoEnd(TKZPDQPStudyMnger &m, QTableWidget *grid);
bool pd_GoJump(TKZPDQPStudyMnger &m, int32_t jmpto);
// A press on the grid jumps to the move of the cell it selects.
void pd_GridPress(TKZPDQPStudyMnger &m, QTableWidget *grid, int32_t row, int32_t col);
// The set-up box ticked or cleared: the grid empties while pieces are placed, and the first
// time the memo says how to place them.
void pd_SetUpBox(TKZPDQPStudyMnger &m, QTableWidget *grid, bool on, bool &noted, QTextEdit *memo);
