#pragma once
// The login summary of all running contests (200 contests, 3,000 games) as the stand-in writes
// it: the input of the contest benchmarks.
#include "CKZQXCntGmMng.h"
#include "CKZQXCntSelfInfo.h"
#include "CStandinCntRecords.h"

#include <memory>

namespace bench_cntsummary {

using namespace standin_cnt;

inline std::unique_ptr<TKZQXGameInfo> game(const QString &cnt, int i)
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

inline std::unique_ptr<TKZQXCntUsVsTableInfo> pairing(const QString &cnt, int i)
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
inline std::unique_ptr<TTENRONETSERSequenceObject> loginSummary()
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

} // namespace bench_cntsummary
