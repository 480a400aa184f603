#pragma once
#include "CStandinTable.h"

// The chess record, list and recording requests answered from a seeded folder.
void reg_StandinIChsRecords(TStandinTable &t);
