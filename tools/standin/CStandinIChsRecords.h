#pragma once
#include "CStandinTable.h"

// The chess record, list and recording requests answered from a seeded folder.
void reg_StandinIChsRecords(TStandinTable &t);
// The Chinese-chess recording list and recordings (0/20354, 0/20356), answered the same way from
// the folder of param cchs_records; false for any other request.
bool standin_CChsRecordings(TStandinReq &q);
