// Decoding the largest general replies: a first mail load of five boxes and the props list,
// from frame bytes through the dispatcher to a receiver that only counts.
#include "CKZGnrlTrsBean.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "IGnrlTradeRelays.h"

#include <benchmark/benchmark.h>

namespace bench_trade {

struct TCount : IMailRelay, IPropsRelay
{
    void dNtRec_MoreMailLst(int, const TKZMailList *) override { }
    void dNtRec_MailContInfo(int, int, const QString &, const QString &) override { }
    void dNtRec_NewMail(const TKZUsMailInfo *) override { }
    void dNtRec_MailToFav(int, int, const QString &) override { }
    void dNtRec_MailToRpt(int, int, const QString &) override { }
    void dNtRec_MailBoxSelDel(int, int, const QStringList *) override { }
    void dNtRec_MailBoxAllDel(int, int) override { }
    qint64 mails = 0, props = 0;
    void dNtRec_FstMailLst(const TKZMailList *a, const TKZMailList *b, const TKZMailList *c, const TKZMailList *d,
                           const TKZMailList *e) override
    {
        mails += a->size() + b->size() + c->size() + d->size() + e->size();
    }
    void doNet_Rec_SysPropsLst(int, const TQXPropsCtList *own, const QList<TQXPropsNetPtIf> *server) override
    {
        props += own->size() + server->size();
    }
    // The other props replies are not measured here.
    void dNet_Rec_SelfOwnSts(const TQXPropsCtList *) override { }
    void dNet_Rec_BuyStsWGold(int, const QString &, const TQXPropsCtList *, const TQXPropsCtList *) override { }
    void dNet_Rec_BuyStsWGold_Err(int, int) override { }
    void dNet_Rec_ChgStsWDmd(int, const QString &, const TQXPropsCtList *, const TQXPropsCtList *) override { }
    void dNet_Rec_ChgStsWDmd_Err(int, int) override { }
    void dNet_Rec_RcyStsWCop(int, const QString &, const TQXPropsCtList *) override { }
    void dNet_Rec_RcyStsWCop_Err(int, int) override { }
    void dNet_Rec_StUs_Lck(int, const QList<int> *, const TQXPropsCtList *) override { }
    void dNet_Rec_StsUse_Err(int, int, int) override { }
    void dNet_Rec_StUs_Inf(int, int, const QString &) override { }
};

std::unique_ptr<TTENRONETSERObject> mail(int i, int box)
{
    return ser_Seq(ser_Str(QString::number(100000 + i)), ser_Str("10002"), ser_Str(QStringLiteral("棋友乙")),
                   ser_Str("10001"), ser_Str(QStringLiteral("棋友甲")), ser_Str("2026-12-12 11:00:00"),
                   ser_Str(QStringLiteral("a title of some length")), ser_Int(box), ser_Int(1), ser_Bool(i % 2),
                   ser_Bool(false));
}

QByteArray first_Load(int perBox)
{
    auto body = ser_Seq();
    for (int b = 1; b <= 5; ++b) {
        auto box = ser_Seq();
        for (int i = 0; i < perBox; ++i)
            box->add(mail(i, b));
        body->add(std::move(box));
    }
    return ser_Message(1, 1511, std::move(body))->create_NETMessage();
}

QByteArray props_List(int entries)
{
    auto own = ser_Seq();
    auto sys = ser_Seq();
    for (int i = 0; i < entries; ++i) {
        own->add(ser_Seq(ser_Int(1000 + i), ser_Int(i % 7)));
        sys->add(ser_Seq(ser_Int(1000 + i), ser_Int(10 + i), ser_Int(i % 5), ser_Int(3),
                         ser_Seq(ser_Seq(ser_Int(1), ser_Int(50))), ser_Seq()));
    }
    return ser_Message(1, 3201, ser_Seq(ser_Int(1), std::move(own), std::move(sys)))->create_NETMessage();
}

// One decode from bytes and one dispatch per iteration.
void run(benchmark::State &state, const QByteArray &frame, qint64 TCount::*field)
{
    TTENRONETTransActionRoot::clear_AllTrs();
    reg_GnrlTrs();
    TKZGnrlTrsBean bean;
    TCount sink;
    gnrlTargets().mail_relay = &sink;
    gnrlTargets().props_relay = &sink;
    for (auto _ : state) {
        TTENRONETSERMessage msg(frame);
        TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
    gnrlTargets().mail_relay = nullptr;
    gnrlTargets().props_relay = nullptr;
    TTENRONETTransActionRoot::clear_AllTrs();
    if (sink.*field == 0)
        state.SkipWithError("nothing arrived");
    state.SetBytesProcessed(qint64(state.iterations()) * frame.size());
    state.counters["records"] = double(sink.*field) / double(state.iterations());
}

void BM_MailFirstLoad_5x2000(benchmark::State &state)
{
    run(state, first_Load(2000), &TCount::mails);
}
BENCHMARK(BM_MailFirstLoad_5x2000)->Unit(benchmark::kMillisecond);

void BM_PropsList_500(benchmark::State &state)
{
    run(state, props_List(500), &TCount::props);
}
BENCHMARK(BM_PropsList_500)->Unit(benchmark::kMicrosecond);

} // namespace bench_trade
