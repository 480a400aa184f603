#pragma once
#include "CKZPDLogicDef.h"

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <functional>

class TKZPDSMngItfc;

// The click rules the game and study boards share: selecting a piece (a forced move is made at
// once), a click with a piece selected, a double click. The move itself is the caller's: the game
// boards hand it to the room, the study board only shows it.
class TKZPDMngClicks
{
public:
    // Plays the selected piece along a route (null: by its square) to a square; PDMV_NO refused.
    using TMoveFn = std::function<int32_t(TPDMvPsMk *mvobj, const QPoint &dstpt)>;

    static void sel_Stone(TKZPDSMngItfc &m, const QPoint &srcpt, const TMoveFn &mv);
    // A click on a dark board square while the user may move.
    static void board_Click(TKZPDSMngItfc &m, const QPoint &pt, const TMoveFn &mv);
    static void dbl_Click(TKZPDSMngItfc &m, const TMoveFn &mv);
};

// Passes the double clicks of a board's pointer layer on; the clicks themselves go on as well.
class TKZPDDblClickHook : public QObject
{
public:
    explicit TKZPDDblClickHook(QObject *target, std::function<void()> onDbl);
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    std::function<void()> on_Dbl;
};
