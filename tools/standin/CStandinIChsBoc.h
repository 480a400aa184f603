#pragma once
#include "CStandinTable.h"

// Chess virtual games and their broadcasts: the operator's game kept per room and relayed to
// the broadcast rooms of the authorised commentator, whose commentary goes to the onlookers.
// After the room family and the Go broadcasts: its entry runs after theirs.
void reg_StandinIChsBoc(TStandinTable &t);
