#include "CTENRONTAct_QXCnt.h"

void reg_QXCntTrs()
{
    reg_QXCntOfclTrs();
    reg_QXCntCsmTrs();
}
