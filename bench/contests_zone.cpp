// The contest zone after login: 300 contests (half official score contests with ten games each,
// half club contests) and 3,000 games go into the zone's lists and the hall's, with one notice
// per contest in the zone's pane.
#include "CFmQXArea.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace zonebench {

void ensure_App()
{
    static int argc = 1;
    static char name[] = "bench_contests_zone";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

void BM_ZoneLoginData(benchmark::State &state)
{
    ensure_App();
    TTenroUserInfo me;
    me.user_id = QStringLiteral("u1");
    tenroCtx().USER_INFO = &me;
    constexpr int CONTESTS = 300, GAMES_PER_SCORE_CONTEST = 20;
    std::vector<TKZQXContestInfo> scr, clubs;
    std::vector<TKZQXGameInfo> games;
    for (int i = 0; i < CONTESTS / 2; ++i) {
        scr.emplace_back(QStringLiteral("2~1~0~3~2026~%1").arg(i));
        TKZQXContestInfo c(QStringLiteral("2~x~0~91~u%1~0501~c%1").arg(i));
        c.qxcnt_name = QStringLiteral("Cup %1").arg(i);
        clubs.push_back(c);
        for (int g = 0; g < GAMES_PER_SCORE_CONTEST; ++g) {
            TKZQXGameInfo gm;
            gm.qxgm_cntseqid = scr.back().qxcnt_seqid;
            gm.qxgm_seqid = QStringLiteral("g%1-%2").arg(i).arg(g);
            gm.qxgm_fstusid = QStringLiteral("a%1").arg(g);
            gm.qxgm_sctusid = QStringLiteral("b%1").arg(g);
            games.push_back(gm);
        }
    }
    IQXCntZoneHost host;
    for (auto _ : state) {
        QTreeWidget hallGames, hallClubs;
        TFmQXArea area(nullptr, &host);
        area.set_HallLists(&hallGames, &hallClubs);
        TKZQXCntGmMng mng(area.gmView(), area.hallGmView(), area.csmViews());
        area.core().set_Manager(&mng);
        std::vector<const TKZQXContestInfo *> clubList;
        for (const auto &c : clubs)
            clubList.push_back(&c);
        mng.add_NewCsmCtBaseInfo_List(&clubList);
        for (size_t i = 0; i < scr.size(); ++i) {
            TKZQXCntGmMng::TGameList l;
            for (int g = 0; g < GAMES_PER_SCORE_CONTEST; ++g)
                l.push_back(&games[i * GAMES_PER_SCORE_CONTEST + size_t(g)]);
            mng.add_NewContestGame(&scr[i], l);
            area.add_Notice(QStringLiteral("<b>%1</b>").arg(scr[i].qxcnt_seqid));
        }
        benchmark::DoNotOptimize(area.LstVw_GmInfoList_All->topLevelItemCount());
        state.counters["games"] = area.LstVw_GmInfoList_All->topLevelItemCount();
        state.counters["clubs"] = area.LstVw_CsmCnt_All->topLevelItemCount();
    }
    tenroCtx().USER_INFO = nullptr;
}
BENCHMARK(BM_ZoneLoginData)->Unit(benchmark::kMillisecond);

} // namespace zonebench
