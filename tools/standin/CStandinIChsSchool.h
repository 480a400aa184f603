#pragma once
#include "CStandinTable.h"

// Chess school rooms: a teacher makes a room (30041), every action of his board goes to the
// pupils in it, and a pupil who enters gets the lesson as it stands (30334).
void reg_StandinIChsSchool(TStandinTable &t);

// A pupil entered a room: answers true when it is a chess school room (the state was sent).
bool standin_IChsSclIn(TStandinReq &q, int room);
