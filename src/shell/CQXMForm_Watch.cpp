// Look-on and review relays: copies of a game's events to its onlookers' rooms, and the steps
// of a review to the play room.
#include "CQXMForm.h"

void TQXMForm::fupan_RecCanDiscuss(int)
{
}
