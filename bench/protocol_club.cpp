// The own club's largest reply: 20,000 members in 200 units, from frame bytes through the
// dispatcher into the club model.
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "IGrpRelays.h"

#include "CKZUserGroup.h"

#include <benchmark/benchmark.h>

namespace bench_club {

// Fills the club model as the main window does, or (fill false) only counts the members.
struct TFill : IGrpRelay
{
    bool fill = true;
    // One model serves the whole run, so from the second pass on IniKZGroup is called on a group
    // that an earlier pass has already loaded.
    TKZUserGroup group;
    // A running total over all passes, not the size of one club; run() divides it by the iteration
    // count.
    qint64 members = 0;
    void sgrp_RecGpSfInfo(int gid, const QString &gname, const QString &, const QString &,
                          const QList<KZUsGrp_GUnit *> &units, const QList<KZUsGrp_GUser *> &users) override
    {
        // Leaves before the model is touched, so what separates the two benchmarks is the
        // IniKZGroup call and the reading of the map's size.
        if (!fill) {
            members += users.size();
            return;
        }
        QString caption;
        group.IniKZGroup(nullptr, caption, &users, &units, 1, gname, gid);
        // Taken from the model after loading rather than from the received list, so the counter
        // reports what the group really holds.
        members += qint64(group.GUser_Map.size());
    }
    // the rest of the club replies: not measured here
    IGrpInfoDlgReset *getDlg_JUsGrpInfo() override { return nullptr; }
    void clr_GrpOpeLists() override { }
    void sgrp_RecNewTkPtInGroup(int, const QString &gname, const QString &gpfndcnt, const QString &gpfndmnger,
                                const QList<KZUsGrp_GUnit *> &gutlist, const QList<KZUsGrp_GUser *> &guslist) override
    {
    }
    void qxgrp_RecGpInfoList2(const QList<KZUsGrp_GrpInfo *> &gplist) override { }
    void qxgrp_RecGpInfoList2(int, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist) override { }
    void qxgrp_RecGpInfoList2(int, const QList<KZUsGrp_AppOrVteInfo *> &gpoplist,
                              const QList<KZUsGrp_GrpInfo *> &gplist) override
    {
    }
    void qxgrp_Rec_NewAppInfo(const QString &usid, const QString &usnick, const QString &appnote) override { }
    void qxgrp_Rec_NewVteInfo(int, const QString &vtnte) override { }
    void sgrp_RecNewPeopleCmIn(const KZUsGrp_GUser *newpp) override { }
    void sgrp_RecUserIntLeaveGroup(const QString &usid) override { }
    void sgrp_RecTickOffUser(const QStringList &usidlist) override { }
    void sgrp_RecCrtNewBranch(const KZUsGrp_GUnit *newbch) override { }
    void sgrp_RecDelBranch(int) override { }
    void sgrp_RecRenBranchName(int, const QString &newname) override { }
    void sgrp_RecAsDpMng(const QStringList &usidlist) override { }
    void sgrp_RecRvkDpMng(const QStringList &usidlist) override { }
    void sgrp_RecAsOrRvkBchMng(int, const QString &usid) override { }
    void sgrp_RecMvUserToBranch(const QStringList &usidlist, int, int) override { }
    void sgrp_RecGpFndChg(const QString &nowfdct) override { }
    void sgrp_RecUsSdMnyToGrp(const TKZQXGroupRcMnyObj *sdmobj, const QString &nowfdct, const QString &cmsnct, int,
                              int) override
    {
    }
    void sgrp_RecVdMnyOpeUser(const QString &usid) override { }
    void sgrp_RecDspMnyOpeOk(const TKZQXGroupDspMnyObj *sobj) override { }
    void sgrp_RecDspMnyToOthUs_OK(int, const TKZQXGroupDspMnyObj *sobj) override { }
    void sgrp_RecDspMnyToOthUs_ERR(int) override { }
    void sgrp_RecHisRcMnyRcd(const QList<TKZQXGroupRcMnyObj *> &rcmnylst) override { }
    void sgrp_RecHisWnCntRcd(const QList<TKZQXGroupWinCntObj *> &winctlst) override { }
    void sgrp_RecHisBetRsRcd(const QList<TKZQXGroupBetObj *> &betrslst) override { }
    void sgrp_RecHisCumstRcd(const QList<TKZQXGroupCstmObj *> &cumstlst) override { }
    void sgrp_RecHisDpMnyRcd(const QList<TKZQXGroupDspMnyObj *> &dpmnylst) override { }
    void sgrp_RecErrCrtBch(int) override { }
    void sgrp_RecErrDelBch(int) override { }
    void sgrp_RecErrBhRenNM(int) override { }
    void sgrp_RecErrBhMngAsg(int) override { }
    void sgrp_RecErrAsgDpMng(int) override { }
    void sgrp_RecErrDelDpMng(int) override { }
    void sgrp_RecErrMvUsToBh(int) override { }
    void sgrp_RecErrTckOffUs(int) override { }
    void sgrp_RecErrSelfLeave(int) override { }
    void sgrp_RecErrUsSdMnyToGrp(int) override { }
    void sgrp_RecErrVdMnyOpeUser(int) override { }
    void sgrp_RecErrDspMnyOpe(int) override { }
};

// A block of seven empty or zero fields. Each call makes a new one because the enclosing sequence
// takes ownership through the unique_ptr; own_Club needs two for every unit, one directly and one
// inside a nested sequence.
std::unique_ptr<TTENRONETSERObject> reg()
{
    return ser_Seq(ser_Str(""), ser_Str(""), ser_Int(0), ser_Int(0), ser_Int(0), ser_Int(0), ser_Seq());
}

// Builds the whole reply as frame bytes. units must be at least 1 when there are members, since
// the unit of a member is found with a remainder by units.
QByteArray own_Club(int units, int members)
{
    auto us = ser_Seq();
    // Unit numbers start at 1 to match the 1 + i % units given to the members below.
    for (int u = 1; u <= units; ++u)
        us->add(ser_Seq(ser_Int(u), ser_Str(QStringLiteral("分部%1").arg(u)), ser_Str(QString::number(200000 + u)),
                        ser_Int(1 + u % 4), ser_Int(u % 3), reg(), ser_Seq(reg())));
    auto ms = ser_Seq();
    // Members are dealt to the units in turn: with 200 units, member 0 goes to unit 1, member 199
    // to unit 200 and member 200 to unit 1 again, so 20,000 members make 100 per unit. The ids run
    // from 100000 to 119999 without repeats.
    for (int i = 0; i < members; ++i)
        ms->add(ser_Seq(ser_Str(QString::number(100000 + i)), ser_Str(QStringLiteral("棋友%1").arg(i)),
                        ser_Int(1 + i % units), ser_Int(4), ser_Int(i % 2), ser_Int(1500 + i % 300), ser_Int(1400),
                        ser_Int(1300), ser_Bool(true)));
    // Both lists are moved into the message, so they have to be complete by now and us and ms are
    // empty afterwards.
    return ser_Message(2, 114,
                       ser_Seq(ser_Int(44), ser_Str(QStringLiteral("社团")), ser_Str("123456789"), ser_Str("100000"),
                               std::move(us), std::move(ms)))
        ->create_NETMessage();
}

void run(benchmark::State &state, bool fill)
{
    // Built once before the loop, so the cost of encoding the club is not in the measured time.
    const QByteArray frame = own_Club(200, 20000);
    // Earlier registrations are dropped before reg_GnrlTrs adds its own, so that those of another
    // benchmark in the same process do not stay in the table.
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean bean;
    TFill sink;
    sink.fill = fill;
    // The dispatcher's way to the sink: the pointer must be set before the first frame is
    // dispatched.
    gnrlTargets().grp_relay = &sink;
    for (auto _ : state) {
        // The message is made anew from the bytes in every pass, which puts the decoding inside
        // the measured time in both modes.
        TTENRONETSERMessage msg(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
    // sink lives on this stack frame, so the shared pointer is cleared before run() returns;
    // otherwise it would be left dangling.
    gnrlTargets().grp_relay = nullptr;
    TTENRONETTransActionRoot::clear_AllTrs();
    // members grows only in sgrp_RecGpSfInfo, so a zero here means that no member reached the sink
    // and the timing would be meaningless.
    if (sink.members == 0)
        state.SkipWithError("nothing arrived");
    state.SetBytesProcessed(qint64(state.iterations()) * frame.size());
    // Back to a per-pass figure: ten passes of 20,000 members sum to 200,000 and are reported as
    // 20,000.
    state.counters["members"] = double(sink.members) / double(state.iterations());
}

void BM_OwnClub_20000In200Units(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(BM_OwnClub_20000In200Units)->Unit(benchmark::kMillisecond);

// The decoding alone, for comparison.
void BM_OwnClub_20000In200Units_DecodeOnly(benchmark::State &state)
{
    run(state, false);
}
BENCHMARK(BM_OwnClub_20000In200Units_DecodeOnly)->Unit(benchmark::kMillisecond);

} // namespace bench_club
