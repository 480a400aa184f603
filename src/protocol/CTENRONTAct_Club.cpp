#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"

#include "CKZHanvoSmcDgm.h"

// Club messages.

namespace tenro_clubtrs {

using R = TTENRONETTransActionRoot;

// A diagram to the hall or a club: 0/2235 [destination, own id, game kind, record, marks, note]
// (-1 the hall, else a club id); delivered as 1/2236 [destination, id, user, kind, record,
// marks, note].
class TSAct_HAGPSmcDgm : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &recmsg) override
    {
        const auto &bd = recmsg.get_BdSeq();
        const int todest = bd.get_Int(0);
        TKZHanvoSmcDgm dgm;
        dgm.sdgm_id = bd.get_Str(1);
        dgm.sdgm_usid = bd.get_Str(2);
        dgm.sdgm_chstype = bd.get_Int(3);
        dgm.sdgm_qpinfo = bd.get_Str(4);
        dgm.sdgm_admkinfo = bd.get_Str(5);
        dgm.sdgm_note = bd.get_Str(6);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_HGpSmcDgm(todest, &dgm);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendAtLeast(2235, p, {VT_I, VT_S, VT_I, VT_S, VT_S, VT_S}); }
};

} // namespace tenro_clubtrs

void reg_GnrlClubTrs()
{
    using namespace tenro_clubtrs;
    R::reg_SendTrs<TSAct_HAGPSmcDgm>(2630);
    R::reg_RecTrs<TSAct_HAGPSmcDgm>(1, 2236);
}
