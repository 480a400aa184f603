// Reading contest records: the login summary of all running contests (200 contests, 3,000
// games) and one club-organised contest with 64 registrants and 500 pairings.
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CStandinCntRecords.h"
#include "CTENROTRANSOBJ_Contests.h"

#include <benchmark/benchmark.h>

namespace {

using namespace standin_cnt;

std::unique_ptr<TKZQXGameInfo> game(const QString &cnt, int i)
{
    auto g = std::make_unique<TKZQXGameInfo>();
    g->qxgm_cntseqid = cnt;
    g->qxgm_seqid = cnt + QStringLiteral("~%1").arg(i);
    g->qxgm_rmid = 100 + i % 50;
    g->qxgm_fstusid = QStringLiteral("user%1").arg(i);
    g->qxgm_fstusnick = QStringLiteral("nick%1").arg(i);
    g->qxgm_fstusscore = 1500 + i % 300;
    g->qxgm_sctusid = QStringLiteral("user%1").arg(i + 1);
    g->qxgm_sctusnick = QStringLiteral("nick%1").arg(i + 1);
    g->qxgm_sctusscore = 1500 + (i + 1) % 300;
    g->qxgm_status = 4;
    g->qxgm_winscore = QStringLiteral("B+R");
    g->qxgm_vstbinfo = QStringLiteral("1~2");
    return g;
}

std::unique_ptr<TKZQXCntUsVsTableInfo> pairing(const QString &cnt, int i)
{
    auto v = std::make_unique<TKZQXCntUsVsTableInfo>();
    v->usvt_gmid = cnt + QStringLiteral("~%1").arg(i);
    v->usvt_ctrnd = i / 8 + 1;
    v->usvt_usid_1 = QStringLiteral("user%1").arg(i % 64);
    v->usvt_usnick_1 = QStringLiteral("nick%1").arg(i % 64);
    v->usvt_usid_2 = QStringLiteral("user%1").arg((i + 1) % 64);
    v->usvt_usnick_2 = QStringLiteral("nick%1").arg((i + 1) % 64);
    v->usvt_resscr = QStringLiteral("W+3.5");
    return v;
}

// The nine lists: 40 personal and 20 team score contests, 40 personal and 20 team knockout
// series, 80 club contests (200 contests); 1,200 + 400 games inside the score contests and
// 600 + 400 + 400 in the three game lists (3,000 games).
std::unique_ptr<TTENRONETSERSequenceObject> loginSummary()
{
    auto ps = ser_Seq();
    for (int c = 0; c < 40; ++c) {
        TKZQXCntData_PSScrCnt d;
        d.cntinfo->qxcnt_seqid = QStringLiteral("1~1~0~11~2026~%1").arg(c);
        for (int i = 0; i < 30; ++i)
            (i % 3 == 0 ? d.gmlst_1 : i % 3 == 1 ? d.gmlst_2 : d.gmlst_3).push_back(game(d.cntinfo->qxcnt_seqid, i));
        ps->add(wr_PSScrCntData(d));
    }
    auto grp = ser_Seq();
    for (int c = 0; c < 20; ++c) {
        TKZQXCntData_GRPScrCnt d;
        d.cntinfo->qxcnt_seqid = QStringLiteral("1~2~0~21~2026~%1").arg(c);
        for (int m = 0; m < 4; ++m) {
            auto pt = std::make_unique<TKZQXCntGroupPtInfo>();
            pt->gpscrct_vtpid = d.cntinfo->qxcnt_seqid + QStringLiteral("~%1").arg(m);
            pt->gpscrct_gpnm_1 = QStringLiteral("Club A");
            pt->gpscrct_gpnm_2 = QStringLiteral("Club B");
            for (int i = 0; i < 5; ++i)
                pt->add_OwnGame(game(pt->gpscrct_vtpid, i));
            (m < 2 ? d.gmlst_1 : d.gmlst_2).push_back(std::move(pt));
        }
        grp->add(wr_GRPScrCntData(d));
    }
    auto psjs = ser_Seq();
    auto grpjs = ser_Seq();
    for (int c = 0; c < 40; ++c) {
        TKZQXCntData_PSJSCnt d;
        d.cntinfo->qxcnt_seqid = QStringLiteral("1~3~0~31~2026~%1").arg(c);
        auto lv = std::make_unique<TKZQXContestInfo>();
        lv->qxcnt_seqid = d.cntinfo->qxcnt_seqid + QStringLiteral("~1");
        for (int i = 0; i < 8; ++i)
            lv->upd_USVtInfo(pairing(lv->qxcnt_seqid, i).get());
        d.ctslist.push_back(std::move(lv));
        psjs->add(wr_PSJSCntData(d));
    }
    for (int c = 0; c < 20; ++c) {
        TKZQXCntData_GrpJSCnt d;
        d.cntinfo->qxcnt_seqid = QStringLiteral("1~4~0~41~2026~%1").arg(c);
        auto lv = std::make_unique<TKZQXContestInfo>();
        lv->qxcnt_seqid = d.cntinfo->qxcnt_seqid + QStringLiteral("~1");
        for (int i = 0; i < 4; ++i) {
            TKZQXCntUntJSGrpInfo t;
            t.group_id = 400 + i;
            t.group_name = QStringLiteral("Club %1").arg(i);
            lv->UntJsGrp_Lst.push_back(std::make_unique<TKZQXCntUntJSGrpInfo>(t));
        }
        d.ctslist.push_back(std::move(lv));
        grpjs->add(wr_GrpJSCntData(d));
    }
    auto games = [](int n, const QString &cnt) {
        auto q = ser_Seq();
        for (int i = 0; i < n; ++i)
            q->add(wr_QXGameInfo(*game(cnt, i)));
        return q;
    };
    auto self = ser_Seq();
    for (int i = 0; i < 5; ++i) {
        TKZQXCntUserJSClrPtInfo u;
        u.cuser_id = QStringLiteral("me");
        u.cntseq_id = QStringLiteral("1~3~0~31~2026~%1").arg(i);
        self->add(wr_UserJSClrPtInfo(u));
    }
    auto csm = ser_Seq();
    for (int c = 0; c < 80; ++c) {
        TKZQXContestInfo ct;
        ct.qxcnt_seqid = QStringLiteral("2~1~0~91~u%1~0501~t").arg(c);
        ct.qxcnt_name = QStringLiteral("Cup %1").arg(c);
        ct.qxcnt_csm_ownusnick = QStringLiteral("owner%1").arg(c);
        csm->add(wr_CsmContestInfo(ct));
    }
    return ser_Seq(std::move(ps), std::move(grp), std::move(psjs), std::move(grpjs),
                   games(600, QStringLiteral("1~3~0~31~2026~0~1")), games(400, QStringLiteral("1~4~0~41~2026~0~1")),
                   std::move(self), std::move(csm), games(400, QStringLiteral("2~1~0~91~u1~0501~t")));
}

// What the login summary's message class does with the body: the nine lists.
size_t readSummary(const TTENRONETSERSequenceObject &bd)
{
    size_t n = 0;
    auto each = [&n](const TTENRONETSERSequenceObject &list, auto reader) {
        for (const auto &el : list.the_value)
            if (auto r = reader(el.get()))
                ++n;
    };
    each(bd.get_Seq(0), trs_SERSeqToPSScrCntData);
    each(bd.get_Seq(1), trs_SERSeqToGRPScrCntData);
    each(bd.get_Seq(2), trs_SERSeqToPSJSCntData);
    each(bd.get_Seq(3), trs_SERSeqToGrpJSCntData);
    each(bd.get_Seq(4), trs_SERSeqToQXGameInfo);
    each(bd.get_Seq(5), trs_SERSeqToQXGameInfo);
    each(bd.get_Seq(6), trs_SERSeqToUserJSClrPtInfo);
    n += trs_SERSeqToCsmContestList(&bd.get_Seq(7)).size();
    n += trs_SERSeqToQXGameList(&bd.get_Seq(8)).size();
    return n;
}

void BM_LoginSummary_Read(benchmark::State &state)
{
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
        auto v = TTENRONETSERCodeUtils::decodeSEROBJ(bytes);
        benchmark::DoNotOptimize(readSummary(v->to_Seq()));
    }
}
BENCHMARK(BM_LoginSummary_DecodeAndRead)->Unit(benchmark::kMillisecond);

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
        u.csmctuser_appwhich = QString::number(i % 4 + 1);
        c.add_OneRgsUsInfo(&u, false);
    }
    for (int i = 0; i < 500; ++i) {
        auto v = pairing(c.qxcsmct_seqid, i);
        v->usvt_ctrnd = i / 100 + 1;
        c.qxcsmct_hisvtlist.push_back(std::move(v));
    }
    return wr_CsmCntClrInfo(c);
}

void BM_ClubContest_Read(benchmark::State &state)
{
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
