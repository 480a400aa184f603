#pragma once
#include "CKZPDLogicDef.h"

#include <QList>
#include <QString>
#include <cstdint>

class QTableWidget;
class TKZPDQiPu;

// The moves of a draughts game in a three-column grid: the row number, then two moves a row.
// With black first the first row starts with "...". Move index 1 is the first move played, 0 the
// position before it. Nothing happens for a null grid.
class TKZPDQiPuGrid
{
public:
    static void doSGrid_IniAll(QTableWidget *sgridctrl, const QList<TPDPdnDsc> *stmvlst, bool iswtfst);
    static void doSGrid_IniAll(QTableWidget *sgridctrl, const TKZPDQiPu *qpobj);
    static void doSGrid_AddOnePdn(QTableWidget *sgridctrl, const QString &pdndsc, bool iswtfst);
    // A move of a game in progress (white first); the cell is selected only when autoglst.
    static void doSGrid_AddOnePdn_NGm(QTableWidget *sgridctrl, const QString &pdndsc, bool autoglst);
    static void doSGrid_DelAllPdn(QTableWidget *sgridctrl);
    static void doSGrid_DelLstPdn(QTableWidget *sgridctrl);
    // Installed on the grid: the wheel must not move its selection. Marks the event handled.
    static void doSGrid_Mouse_WheelDownUp(bool &Handled) { Handled = true; }
    // The cell of a move index; both -1 for a null record or a negative index.
    static void get_GridColRow(int32_t stidx, const TKZPDQiPu *qpobj, int32_t &col, int32_t &row);
    // The move index of a cell; -1 for a null record or a cell outside the three columns.
    static int32_t get_GridSelIdx(int32_t col, int32_t row, const TKZPDQiPu *qpobj);

    // The first data row: 1 when the grid keeps a fixed heading row (property "FixedRows"), else 0.
    static int32_t get_FirstRow(const QTableWidget *sgridctrl);

private:
    static void addOne(QTableWidget *grid, const QString &text, bool iswtfst, bool select);
    static void hookWheel(QTableWidget *grid);
};
