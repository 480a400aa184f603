// Readiness with its counts, which only the hall sends and hears. Room entry, chat lines and game
// applications belong to the game's own family and reach the hall through the main window.
#include "CGnrlTrsSend.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROTRANSOBJ.h"

namespace gnrlhall_detail {
// Readiness: 0/20 [I kind, I 1 ready / 2 cancelled]; the count of ready players 1/21 [I kind, I count].
class TSAct_HallGmRdy : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &bd = m.get_BdSeq();
        const int kind = bd.get_Int(0), count = bd.get_Int(1);
        if (TKZGnrlTrsBean *b = gnrlTrsBean())
            b->dRec_GmRdy_UsCount(kind, count);
        return 0;
    }
    void do_SendTrs(const QStringList &p) override { gnrl_SendExactly(20, p, {VT_I, VT_I}); }
};

} // namespace gnrlhall_detail

void reg_GnrlHallTrs()
{
    using namespace gnrlhall_detail;
    using R = TTENRONETTransActionRoot;
    R::reg_SendTrs<TSAct_HallGmRdy>(1020);
    R::reg_RecTrs<TSAct_HallGmRdy>(1, 21);
}
