#pragma once

#include "IQXCntRecvCsm.h"
#include "IQXCntRecvOfcl.h"

// Every receiver the contest message classes call; the general handler implements it.
class IQXCntGnrlRecv : public IQXCntRecvOfcl, public IQXCntRecvCsm
{ };

// The receiver the contest messages reach: the general handler once the main window made it,
// or a test's own. Null drops the decoded message.
IQXCntGnrlRecv *qxCntRecv();
// Puts a receiver in place and returns the one before, so a test can restore it.
IQXCntGnrlRecv *set_QXCntRecv(IQXCntGnrlRecv *recv);
