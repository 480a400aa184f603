// The club contest state reply (3804) with 64 registrants and 500 pairings: the frame parsed,
// dispatched to its class, the state read and handed to the receiver.
#include "CQXCntTrs.h"
#include "CStandinCntRecords.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "IQXCntGnrlRecv.h"

#include "CKZQXCntUsVsTableInfo.h"
#include "CKZQXCsmCntClrInfo.h"

#include <benchmark/benchmark.h>

namespace bench_cntcsm {

class TCountRecv : public IQXCntGnrlRecv
{
public:
    int64_t users = 0;
    void dRec_CmC_ApClrIf(int, const TKZQXCsmCntClrInfo &c) override { users += int64_t(c.qxcsmct_usermap.size()); }
};

QByteArray stateFrame()
{
    TKZQXCsmCntClrInfo c;
    c.qxcsmct_seqid = QStringLiteral("2~x~0~91~u9~0501~t");
    c.qxcsmct_name = QStringLiteral("Cup");
    c.qxcsmct_cttype = CSMCT_GPG;
    c.qxcsmct_gpnmlist = QStringList{"A", "B", "C", "D"};
    for (int i = 0; i < 64; ++i) {
        TKZQXCsmCntUserInfo u;
        u.csmctuser_id = QStringLiteral("user%1").arg(i);
        u.csmctuser_nick = QStringLiteral("nick%1").arg(i);
        u.csmctuser_appwhich = QString::number(i % 4 + 1);
        c.add_OneRgsUsInfo(&u, false);
    }
    for (int i = 0; i < 500; ++i) {
        auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
        v->usvt_gmid = c.qxcsmct_seqid + QStringLiteral("~%1").arg(i);
        v->usvt_ctrnd = i / 100 + 1;
        v->usvt_usid_1 = QStringLiteral("user%1").arg(i % 64);
        v->usvt_usnick_1 = QStringLiteral("nick%1").arg(i % 64);
        v->usvt_usid_2 = QStringLiteral("user%1").arg((i + 1) % 64);
        v->usvt_usnick_2 = QStringLiteral("nick%1").arg((i + 1) % 64);
        c.qxcsmct_hisvtlist.push_back(std::move(v));
    }
    return ser_Message(1, 3804, ser_Seq(ser_Int(0), standin_cnt::wr_CsmCntClrInfo(c)))->create_NETMessage();
}

void BM_ClubContestState_Dispatch(benchmark::State &state)
{
    TTENRONETTransActionRoot::clear_AllTrs();
    qxcnt_ClearRows();
    reg_QXCntCsmTrs();
    TCountRecv recv;
    IQXCntGnrlRecv *prev = set_QXCntRecv(&recv);
    const QByteArray frame = stateFrame();
    state.counters["bytes"] = double(frame.size());
    for (auto _ : state) {
        TTENRONETSERMessage m(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(m);
    }
    if (recv.users != 64 * int64_t(state.iterations()))
        state.SkipWithError("the state did not arrive whole");
    set_QXCntRecv(prev);
}
BENCHMARK(BM_ClubContestState_Dispatch)->Unit(benchmark::kMicrosecond);

} // namespace bench_cntcsm
