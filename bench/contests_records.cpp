// Reading contest records: the login summary of all running contests (200 contests, 3,000
// games) and one club-organised contest with 64 registrants and 500 pairings.
#include "CCntSummaryBench.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CStandinCntRecords.h"
#include "CTENROTRANSOBJ_Contests.h"

#include <benchmark/benchmark.h>

namespace {

using namespace standin_cnt;
using namespace bench_cntsummary;

// What the login summary's message class does with the body: the nine lists.
size_t readSummary(const TTENRONETSERSequenceObject &bd)
{
    // Counts the records that were read: in the first seven lists an element whose reader returns
    // nothing is left out, while the last two add the size of the list they return.
    size_t n = 0;
    // The record made by the reader lives only for the test, so freeing it is part of the measured
    // time.
    auto each = [&n](const TTENRONETSERSequenceObject &list, auto reader) {
        for (const auto &el : list.the_value)
            if (auto r = reader(el.get()))
                ++n;
    };
    // The position in the body decides the reader. Lists 4 and 5 both hold games and share one
    // reader.
    each(bd.get_Seq(0), trs_SERSeqToPSScrCntData);
    each(bd.get_Seq(1), trs_SERSeqToGRPScrCntData);
    each(bd.get_Seq(2), trs_SERSeqToPSJSCntData);
    each(bd.get_Seq(3), trs_SERSeqToGrpJSCntData);
    each(bd.get_Seq(4), trs_SERSeqToQXGameInfo);
    each(bd.get_Seq(5), trs_SERSeqToQXGameInfo);
    each(bd.get_Seq(6), trs_SERSeqToUserJSClrPtInfo);
    // These readers convert a whole list in one call, so they take the sequence itself and not its
    // elements.
    n += trs_SERSeqToCsmContestList(&bd.get_Seq(7)).size();
    n += trs_SERSeqToQXGameList(&bd.get_Seq(8)).size();
    return n;
}

void BM_LoginSummary_Read(benchmark::State &state)
{
    // The body is built once, and the counter comes from an extra read before timing starts.
    const auto bd = loginSummary();
    state.counters["records"] = double(readSummary(*bd));
    for (auto _ : state)
        benchmark::DoNotOptimize(readSummary(*bd));
}
BENCHMARK(BM_LoginSummary_Read)->Unit(benchmark::kMillisecond);

// From the body's bytes: decoding the values, then the readers.
void BM_LoginSummary_DecodeAndRead(benchmark::State &state)
{
    const QByteArray bytes = loginSummary()->get_Encoded();
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        // The decoded tree is owned by v and released at the end of each pass, so its release is
        // timed along with decoding and reading.
        auto v = TTENRONETSERCodeUtils::decodeSEROBJ(bytes);
        benchmark::DoNotOptimize(readSummary(v->to_Seq()));
    }
}
BENCHMARK(BM_LoginSummary_DecodeAndRead)->Unit(benchmark::kMillisecond);

// Fills a contest record and passes it through the writer, so the readers get the layout that
// wr_CsmCntClrInfo produces.
std::unique_ptr<TTENRONETSERSequenceObject> clubContest()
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
        // Cycles through 1 to 4: user 0 gets 1, user 3 gets 4 and user 4 gets 1 again.
        u.csmctuser_appwhich = QString::number(i % 4 + 1);
        c.add_OneRgsUsInfo(&u, false);
    }
    for (int i = 0; i < 500; ++i) {
        auto v = pairing(c.qxcsmct_seqid, i);
        // Spreads the pairings over five rounds of a hundred: 0 to 99 fall in round 1, 400 to 499
        // in round 5. It is set before the move below, which leaves v empty.
        v->usvt_ctrnd = i / 100 + 1;
        c.qxcsmct_hisvtlist.push_back(std::move(v));
    }
    return wr_CsmCntClrInfo(c);
}

void BM_ClubContest_Read(benchmark::State &state)
{
    // Held outside the loop, so only the reader is timed; the next benchmark adds the decoding.
    const auto s = clubContest();
    for (auto _ : state)
        benchmark::DoNotOptimize(trs_SERSeqToCsmCntClrInfo(s.get()));
}
BENCHMARK(BM_ClubContest_Read)->Unit(benchmark::kMicrosecond);

void BM_ClubContest_DecodeAndRead(benchmark::State &state)
{
    const QByteArray bytes = clubContest()->get_Encoded();
    state.counters["bytes"] = double(bytes.size());
    for (auto _ : state) {
        auto v = TTENRONETSERCodeUtils::decodeSEROBJ(bytes);
        benchmark::DoNotOptimize(trs_SERSeqToCsmCntClrInfo(v.get()));
    }
}
BENCHMARK(BM_ClubContest_DecodeAndRead)->Unit(benchmark::kMicrosecond);

} // namespace
