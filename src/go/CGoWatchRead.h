#pragma once

#include <QList>
#include <QStringList>

class TTENRONETSERSequenceObject;
class TTenroStone;
struct Stone_Mark;

// Readers of the lists that the look-on and review messages carry. Each reads the whole list
// before anything is handed on, so a bad item drops the message without a partial delivery.
namespace GoWatchRead {
// A list of stones [colour, x, y]; coordinates are handed on as they come.
QList<TTenroStone> read_Stones(const TTENRONETSERSequenceObject &lst);
// A list of user ids.
QStringList read_Users(const TTENRONETSERSequenceObject &lst);
// A mark [text, x, y]; false when its text is empty (there is no character to draw).
bool read_Mark(const TTENRONETSERSequenceObject &it, Stone_Mark &mk);
// A list of marks; marks with an empty text are left out.
QList<Stone_Mark> read_Marks(const TTENRONETSERSequenceObject &lst);
} // namespace GoWatchRead
