// The login summary of all running contests (200 contests, 3,000 games) as Pexa takes it: the
// frame parsed, dispatched to its message class, handed to the general handler and by it to a
// zone that files everything in the contest model, as the main window does.
#include "CCntSummaryBench.h"
#include "CKZGnrlTrsBean.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CStandinCntRecords.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CKZQXCntAreaRelay.h"

#include <benchmark/benchmark.h>

namespace bench_cntofcl {

using namespace standin_cnt;
using namespace bench_cntsummary;

// Borrows raw pointers in the list's order, leaving ownership with l. The result is good only
// while l keeps its records, and an empty list gives an empty vector.
template <class T> std::vector<const T *> view_Of(const std::vector<std::unique_ptr<T>> &l)
{
    std::vector<const T *> v;
    for (const auto &r : l)
        v.push_back(r.get());
    return v;
}

// The zone's filing of the summary, as the contest desk does it behind the zone tab.
class TModelZone : public TKZQXCntAreaRelay
{
public:
    // Null until the first summary reaches the zone, which is why the contest counter below tests
    // it before use.
    std::unique_ptr<TKZQXCntGmMng> m;
    void qxcnt_Rec_IniAllCntAndSelfInfo(const TList<TKZQXCntData_PSScrCnt> &psscr,
                                        const TList<TKZQXCntData_GRPScrCnt> &grpscr,
                                        const TList<TKZQXCntData_PSJSCnt> &psjs,
                                        const TList<TKZQXCntData_GrpJSCnt> &grpjs, const TList<TKZQXGameInfo> &psjsgm,
                                        const TList<TKZQXGameInfo> &grpjsgm, const TList<TKZQXCntUserJSClrPtInfo> &,
                                        const TList<TKZQXContestInfo> &csmct,
                                        const TList<TKZQXGameInfo> &csmgm) override
    {
        // Every summary gets a new model, so repeated passes start from nothing instead of piling
        // the same contests onto the last one. The assignment also frees the previous model, which
        // puts that cost inside the timed loop. The null and empty arguments leave the model with
        // no list views to fill.
        m = std::make_unique<TKZQXCntGmMng>(nullptr, nullptr, std::vector<IQXCntCsmListView *>{});
        for (const auto &d : psscr) {
            TKZQXCntGmMng::TGameList games;
            // The three game lists are joined in order 1, 2, 3 into one list, since the model
            // takes all games of such a contest in a single call.
            for (const auto *l : {&d->gmlst_1, &d->gmlst_2, &d->gmlst_3})
                for (const auto &g : *l)
                    games.push_back(g.get());
            m->add_NewContestGame(d->cntinfo.get(), games);
        }
        // Here the two game lists stay apart and are handed over by address; the views last only
        // for this turn of the loop.
        for (const auto &d : grpscr) {
            const auto s1 = view_Of(d->gmlst_1), s2 = view_Of(d->gmlst_2);
            m->add_ListGrpGminfo(d->cntinfo.get(), &s1, &s2);
        }
        for (const auto &d : psjs) {
            const auto lv = view_Of(d->ctslist);
            m->add_NewJSContest(d->cntinfo.get(), &lv);
        }
        for (const auto &d : grpjs) {
            const auto lv = view_Of(d->ctslist);
            m->add_NewJSContest(d->cntinfo.get(), &lv);
        }
        // These games arrive apart from their contests, so they are filed after the contests
        // themselves. The unnamed parameter, the players' clear points, is not filed.
        m->add_LstGmInfo(view_Of(psjsgm));
        m->add_LstGmInfo(view_Of(grpjsgm));
        const auto csm = view_Of(csmct);
        m->add_NewCsmCtBaseInfo_List(&csm);
        m->add_LstGmInfo(view_Of(csmgm));
    }
};

// Callers build the frame once before their loop, so serialising the 200 contests is not timed.
QByteArray summaryFrame()
{
    return ser_Message(1, 3581, loginSummary())->create_NETMessage();
}

void BM_LoginSummary_Dispatch(benchmark::State &state)
{
    // The registry is static and shared by the benchmarks of the program, so each one clears it
    // and registers what it needs.
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_QXCntTrs();
    const QByteArray frame = summaryFrame();
    state.counters["bytes"] = double(frame.size());
    for (auto _ : state) {
        // Parsing from the raw bytes belongs to the measured work, so the message is made anew in
        // each pass.
        const TTENRONETSERMessage msg(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
}
BENCHMARK(BM_LoginSummary_Dispatch)->Unit(benchmark::kMillisecond);

void BM_LoginSummary_IntoTheModel(benchmark::State &state)
{
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_QXCntTrs();
    TKZGnrlTrsBean bean;
    TModelZone zone;
    // The global target points at a local zone, so it is set back to null before the function
    // returns and the zone is gone.
    gnrlTargets().cnt_area = &zone;
    const QByteArray frame = summaryFrame();
    for (auto _ : state) {
        const TTENRONETSERMessage msg(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
    // Read after the loop, so it describes the model of the last pass; 0 means that no summary
    // reached the zone.
    state.counters["contests"] = double(zone.m ? zone.m->get_AllCntInfo().size() : 0);
    gnrlTargets().cnt_area = nullptr;
}
BENCHMARK(BM_LoginSummary_IntoTheModel)->Unit(benchmark::kMillisecond);

} // namespace bench_cntofcl
