#include "CTENRONTAct_QXCnt.h"

void reg_QXCntCsmTrs()
{
}
