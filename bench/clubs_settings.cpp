// The club settings dialog on a club of 2,000 members in five units: opening it (every member
// list filled) and one member search on the longest list.
#include "CDlgQXGrpSetting2.h"

#include "CKZUserGroup.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"
#include "IKZGrpSetNet.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace clubsbench {
struct TBigClub
{
    TTenroUserInfo me;
    TKZUserGroup grp;
    TBigClub()
    {
        me.user_id = QStringLiteral("u0");
        me.ustp_grp = USTPGRP_CRT;
        tenroCtx().USER_INFO = &me;
        std::vector<KZUsGrp_GUnit> units(5);
        QList<KZUsGrp_GUnit *> ul;
        for (int i = 0; i < 5; ++i) {
            units[size_t(i)].gunit_id = i + 1;
            units[size_t(i)].gunit_name = QStringLiteral("unit%1").arg(i + 1);
            units[size_t(i)].gunit_level = 1;
            ul << &units[size_t(i)];
        }
        std::vector<KZUsGrp_GUser> users(2000);
        QList<KZUsGrp_GUser *> ml;
        for (int i = 0; i < 2000; ++i) {
            KZUsGrp_GUser &u = users[size_t(i)];
            u.guser_id = QStringLiteral("u%1").arg(i);
            u.guser_name = QStringLiteral("player%1").arg(i);
            u.guser_gunit = i < 45 ? i / 9 + 1 : 0;
            u.guser_type = i == 0 ? GUSTP_CRT : (i < 5 ? GUSTP_DPMNG : GUSTP_NORMAL);
            ml << &u;
        }
        QString cap;
        grp.IniKZGroup(nullptr, cap, &ml, &ul, 1, QStringLiteral("big"), 1);
    }
};

class TNoNet : public IKZGrpSetNet
{
public:
    void dSnd_GnGrp_AsDpMng(const QStringList &) override { }
    void dSnd_GnGrp_RvkDpMng(const QStringList &) override { }
    void dSnd_GnGrp_TickOffUser(const QStringList &) override { }
    void dSnd_GnGrp_CrtNewBranch(const QString &, int32_t, int32_t) override { }
    void dSnd_GnGrp_DelBranch(int32_t) override { }
    void dSnd_GnGrp_RenBchName(int32_t, const QString &) override { }
    void dSnd_GnGrp_MvUserToBranch(int32_t, int32_t, const QStringList &) override { }
    void dSnd_GnGrp_AsOrRvkBchMng(int32_t, const QString &) override { }
    void dSnd_GrpMultMail(const QString &, const QString &, const QStringList &, const QStringList &) override { }
    QString mail_ErrText(int32_t) const override { return {}; }
};

void BM_OpenSettings(benchmark::State &state)
{
    TBigClub club;
    TNoNet net;
    for (auto _ : state) {
        TDlgQXGrpSetting2 dlg([&club] { return &club.grp; }, &net);
        dlg.load_All();
        dlg.to_SetShow();
        benchmark::DoNotOptimize(dlg.LstVw_DM_AllUs->topLevelItemCount());
    }
}
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond);

void BM_SearchMembers(benchmark::State &state)
{
    TBigClub club;
    TNoNet net;
    TDlgQXGrpSetting2 dlg([&club] { return &club.grp; }, &net);
    dlg.load_All();
    for (auto _ : state)
        benchmark::DoNotOptimize(dlg.do_SearchUser(dlg.LstVw_US_AllUs, QStringLiteral("player19")));
}
BENCHMARK(BM_SearchMembers)->Unit(benchmark::kMillisecond);
} // namespace clubsbench
