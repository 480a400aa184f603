// The contest zone after login: 300 contests (half official score contests with twenty games
// each, half club contests) and 3,000 games go into the zone's lists and the hall's, with one
// notice per contest in the zone's pane. In the first case the games show no nicknames and share
// their room; in the second every game has its own room and two players of their own, as on a
// busy platform, so that no text of those columns repeats. The "Shown" cases add what the player
// waits for after that: the zone's first show with its lists laid out and painted.
#include "CFmQXArea.h"
#include "CKZQXCntZoneLists.h"
#include "CKZQXCntGmMng.h"
#include "CKZQXContestInfo.h"
#include "CKZQXGameInfo.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace zonebench {

// The window side of the zone: nothing but the answers a zone with no window gets.
class TBenchZoneHost : public IQXCntZoneHost
{
public:
    void snd_ScrCntApp(int32_t chstype, int32_t level) override { }
    void snd_ScrCntCancel(int32_t chstype) override { }
    void snd_DBScrCntApp(int32_t chstype) override { }
    void snd_DBScrCntCancel(int32_t chstype) override { }
    void snd_PlgRdy(const QString &cntid) override { }
    void snd_CsmClrIf(const QString &cntid) override { }
    void snd_JSApp(const QString &rootid) override { }
    void snd_JSRdy(const QString &cntid) override { }
    void snd_JSCnlRdy(const QString &cntid) override { }
    QString own_Id() const override { return {}; }
    bool own_IsCntMng() const override { return false; }
    bool own_ScoresKnown() const override { return false; }
    int32_t own_Score(int32_t chstype) const override { return 0; }
    void set_OwnScore(int32_t chstype, int32_t score) override { }
    void set_OwnScoresKnown() override { }
    void set_MemberScores(const QString &usid, int32_t go, int32_t cc, int32_t ic) override { }
    void set_OwnBalances(const TKZMnyBalances &hold) override { }
    void add_OwnDiamonds(int64_t dmd) override { }
    QImage list_Icon(int32_t idx) const override { return {}; }
    int32_t client_ChsType() const override { return 0; }
    bool chk_ScrCntFee(int32_t chstype, int32_t score) override { return true; }
    bool can_OpenNewRoom() override { return true; }
    QString error_Text(int32_t code) const override { return {}; }
    void show_Msg(const QString &text) override { }
    void show_Msg(const QString &text, int32_t seconds) override { }
    QString own_Nick() const override { return {}; }
    void show_BuyMny() override { }
    void write_ZonePane(const QString &html) override { }
    void write_HallPane(const QString &html) override { }
    void set_HallScrBtn(int32_t chstype, bool incnt, bool enabled, const QString &caption) override { }
    void set_HallRgsCount(int32_t chstype, int32_t count) override { }
    void show_SysNotice(const QString &html) override { }
    void wallet_SendFailed(const QString &text) override { }
    void wallet_SendOk(const QString &text) override { }
    void ask_Query(const QString &text, const QString &okCaption, int32_t seconds,
                   std::function<void(int32_t)> done) override
    {
        done(0);
    }
    void show_CsmClrInfo(const TKZQXCsmCntClrInfo &rec) override { }
    void set_CsmListsEnabled(bool on) override { }
    void show_Wait(const QString &text) override { }
    void close_Wait() override { }
    int32_t ask_SysQuery(const QString &title, const QString &text, const QString &okCaption, int32_t seconds,
                         bool autoRefuse) override
    {
        return 0;
    }
    void buy_Gold() override { }
    void btns_Changed() override { }
    void tell_RoomGameOver(int32_t chstype, int32_t rmid, int32_t winner) override { }
    void ask_PlayAgain(const QString &text, std::function<void(int32_t)> done) override { done(0); }
    void close_Room(int32_t rmid) override { }
    void dotrs_AppComInRoom(int32_t) override { }
};

void zone_Login(benchmark::State &state, bool ownPlayers, bool show = false)
{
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
            if (ownPlayers) {
                gm.qxgm_rmid = i * GAMES_PER_SCORE_CONTEST + g + 1;
                gm.qxgm_fstusnick = QStringLiteral("player%1a%2").arg(i).arg(g);
                gm.qxgm_sctusnick = QStringLiteral("player%1b%2").arg(i).arg(g);
            }
            games.push_back(gm);
        }
    }
    TBenchZoneHost host;
    double showMs = 0, restMs = 0;
    for (auto _ : state) {
        // A login fills lists that are there already; taking them down after is no part of it.
        state.PauseTiming();
        auto hallGames = std::make_unique<QTreeWidget>(), hallClubs = std::make_unique<QTreeWidget>();
        auto shown = std::make_unique<TFmQXArea>(nullptr, &host);
        TFmQXArea &area = *shown;
        area.set_HallLists(hallGames.get(), hallClubs.get());
        auto made = std::make_unique<TKZQXCntGmMng>(area.gmView(), area.hallGmView(), area.csmViews());
        TKZQXCntGmMng &mng = *made;
        area.core().set_Manager(&mng);
        state.ResumeTiming();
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
        if (show) {
            QElapsedTimer shown_in;
            shown_in.start();
            // The zone's tab at the size it has in a 1024 x 768 window, opened onto its games and
            // painted once.
            area.reSetDown_TabBtns_TopAll(1);
            area.resize(1000, 640);
            area.show();
            QCoreApplication::sendPostedEvents();
            area.repaint();
            // The show's own part, for judging where the time goes.
            showMs += double(shown_in.nsecsElapsed()) / 1e6;
        }
        benchmark::DoNotOptimize(area.LstVw_GmInfoList_All->topLevelItemCount());
        state.counters["games"] = area.LstVw_GmInfoList_All->topLevelItemCount();
        state.counters["clubs"] = area.LstVw_CsmCnt_All->topLevelItemCount();
        state.PauseTiming();
        if (show) {
            // The rows out of sight are measured in slices after the first picture; their time,
            // spread over the next moments, is told beside it.
            QElapsedTimer rest;
            rest.start();
            const auto *rows = static_cast<const TKZQXCntGmTreeView *>(area.gmView());
            while (rows->unfit_Count() > 0)
                QCoreApplication::processEvents();
            restMs += double(rest.nsecsElapsed()) / 1e6;
        }
        area.core().set_Manager(nullptr);
        made.reset();
        shown.reset();
        hallGames.reset();
        hallClubs.reset();
        state.ResumeTiming();
    }
    if (show) {
        state.counters["show_ms"] = benchmark::Counter(showMs, benchmark::Counter::kAvgIterations);
        state.counters["rest_ms"] = benchmark::Counter(restMs, benchmark::Counter::kAvgIterations);
    }
    tenroCtx().USER_INFO = nullptr;
}

void BM_ZoneLoginData(benchmark::State &state)
{
    zone_Login(state, false);
}
BENCHMARK(BM_ZoneLoginData)->Unit(benchmark::kMillisecond);

void BM_ZoneLoginOwnPlayers(benchmark::State &state)
{
    zone_Login(state, true);
}
BENCHMARK(BM_ZoneLoginOwnPlayers)->Unit(benchmark::kMillisecond);

void BM_ZoneLoginShown(benchmark::State &state)
{
    zone_Login(state, false, true);
}
BENCHMARK(BM_ZoneLoginShown)->Unit(benchmark::kMillisecond);

void BM_ZoneLoginOwnPlayersShown(benchmark::State &state)
{
    zone_Login(state, true, true);
}
BENCHMARK(BM_ZoneLoginOwnPlayersShown)->Unit(benchmark::kMillisecond);

} // namespace zonebench
