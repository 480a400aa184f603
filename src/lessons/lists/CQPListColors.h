#pragma once
#include <QColor>
#include <QString>
#include <cstdint>

// Row colours of the record lists: the listed user's outcome. The record classes' own result
// tables count an escape for the wrong side and a void game as a loss; the lists keep their own.
namespace qplistcolors {

enum TOutcome : int32_t { OC_VOID = 0, OC_WIN = 1, OC_LOSS = 2, OC_DRAW = 3 };

// Black's outcome of a Chinese-chess result code.
TOutcome cc_BlackOutcome(const QString &code);
// Black's outcome of a chess result code.
TOutcome ic_BlackOutcome(const QString &code);
// The outcome seen by the listed user: black's turned over for anyone else but black. An empty
// listed id leaves it as it is.
TOutcome listed_Outcome(TOutcome black, const QString &listedId, const QString &blackId);
// Maroon for a win, blue for a draw, grey for a loss, the plain text colour for a void game.
QColor outcome_Color(TOutcome oc);
// The grey of greyed rows: dark enough to read on the white and the alternate rows.
QColor greyed_Text();

} // namespace qplistcolors
