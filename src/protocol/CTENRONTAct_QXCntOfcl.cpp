#include "CQXCntTrs.h"
#include "CTENRONTAct_QXCnt.h"

namespace qxcnt_ofcl {

using namespace qxcnt_net;
using O = IQXCntRecvOfcl;

// The platform score contest switched on or off.
using TSAct_QXCnt_ScrCntActive = TQXAct<SOne<3599, 'I'>, On<3600, ROne<&O::dRec_ScrCnt_Active>>>;

} // namespace qxcnt_ofcl

void reg_QXCntOfclTrs()
{
    using namespace qxcnt_ofcl;
    reg_Act<TSAct_QXCnt_ScrCntActive, 3684>();
}
