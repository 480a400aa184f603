#pragma once
#include "CQPListColors.h"

#include <QString>
#include <QStringList>

// One row of a record list as the list dialogs show it, whatever the game: the cells after the
// empty first one (the record id first) and what colours it.
struct TQPListRow
{
    QString id;
    QStringList cells;
    QString blackId, blackNick; // the second mover, for the listed user's side
    qplistcolors::TOutcome blackOutcome = qplistcolors::OC_LOSS;
    bool colored = false; // relayed and broadcast rows keep the plain colour
    QColor ownColor;      // a colour of the entry's own (draughts); invalid: none
};
