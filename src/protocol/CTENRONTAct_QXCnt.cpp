/*
 * Clears the contest rows first, then registers both contest message groups.
 */
#include "CTENRONTAct_QXCnt.h"
#include "CQXCntTrs.h"

void reg_QXCntTrs()
{
    qxcnt_ClearRows();
    reg_QXCntOfclTrs();
    reg_QXCntCsmTrs();
}
