// Receive framing and decoding: a stream of typical small messages (also through the dispatcher
// to classes that read their bodies), and one large frame (its speed also as a share of one
// memcpy of the frame, measured in the same run), a record list also read in full.
#include "CTENRONETTransActionRoot.h"
#include "CTENROSEROBJ.h"
#include "CTenroNetRecvUtils.h"
#include "INetMainWnd.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

void ensure_App()
{
    static int argc = 1;
    static char name[] = "bench_protocol";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

class TCountSink : public INetMainWnd
{
public:
    qint64 count = 0, idsum = 0;
    bool dispatch = false; // through the dispatcher to the registered message classes
    INetOut *Client_Socket() override { return nullptr; }
    INetOut *Client_Skt_Qry() override { return nullptr; }
    INetOut *Client_Skt_Ext() override { return nullptr; }
    void opt_netcommand(TTENRONETSERMessage &msg) override
    {
        ++count;
        idsum += msg.get_Head_Operation();
        if (dispatch)
            TTENRONETTransActionRoot::do_ReceiveTrs(msg);
    }
    void show_MsgRecLength(int, qint64, qint64) override { }
    void opt_Error(int, int) override { }
    void KZGlobExceptionHandler(std::exception_ptr, int) override { }
};

// A game move, a chat line and a user-list entry, repeated.
QByteArray small_Stream(int n)
{
    const QByteArray move =
        ser_Message(0, 701, ser_Seq(ser_Int(1234), ser_Int(1), ser_Int(72), ser_Int(1800), ser_Int(3)))
            ->create_NETMessage();
    const QByteArray chat = ser_Message(2, 2001,
                                        ser_Seq(ser_Int(1234), ser_Str("10086"), ser_Str(QString::fromUtf8("棋手")),
                                                ser_Str(QString::fromUtf8("好棋！nice move, well played")), ser_Int(0)))
                                ->create_NETMessage();
    const QByteArray user = ser_Message(2, 101,
                                        ser_Seq(ser_Seq(ser_Str("10087"), ser_Str("player"), ser_Int(15), ser_Int(120),
                                                        ser_Int(80), ser_Bool(true))))
                                ->create_NETMessage();
    QByteArray s;
    for (int i = 0; i < n; ++i)
        s += (i % 3 == 0 ? move : i % 3 == 1 ? chat : user);
    return s;
}

void feed(TTenroNetRecvUtils &recv, const QByteArray &stream, qsizetype chunk)
{
    for (qsizetype pos = 0; pos < stream.size(); pos += chunk) {
        recv.trs_NetReceive(stream.constData() + pos, qMin(chunk, stream.size() - pos));
        QCoreApplication::sendPostedEvents();
    }
}

void BM_SmallMessagesFramed(benchmark::State &state)
{
    ensure_App();
    const int n = 30000;
    const QByteArray stream = small_Stream(n);
    TCountSink sink;
    TTenroNetRecvUtils recv(&sink);
    for (auto _ : state)
        feed(recv, stream, state.range(0));
    if (sink.count != qint64(n) * state.iterations())
        state.SkipWithError("lost messages");
    state.SetItemsProcessed(state.iterations() * n);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SmallMessagesFramed)->Arg(1460)->Arg(16384);

// Message classes that read every value of their bodies, as the real ones do.
qint64 g_ReadSum = 0;
class TReadMove : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &b = m.get_BdSeq();
        for (int i = 0; i < 5; ++i)
            g_ReadSum += b.get_Int(i);
        return 0;
    }
};
class TReadChat : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &b = m.get_BdSeq();
        g_ReadSum += b.get_Int(0) + b.get_Str(1).size() + b.get_Str(2).size() + b.get_Str(3).size() + b.get_Int(4);
        return 0;
    }
};
class TReadUser : public TTENRONETTransActionBean
{
public:
    int do_ReceiveTrs(const TTENRONETSERMessage &m) override
    {
        const auto &u = m.get_BdSeq().get_Seq(0);
        g_ReadSum +=
            u.get_Str(0).size() + u.get_Str(1).size() + u.get_Int(2) + u.get_Int(3) + u.get_Int(4) + u.get_Bool(5);
        return 0;
    }
};

// The same stream handed through the dispatcher to classes that read their whole bodies.
void BM_SmallMessagesDispatched(benchmark::State &state)
{
    ensure_App();
    using R = TTENRONETTransActionRoot;
    R::clear_AllTrs();
    R::reg_RecTrs<TReadMove>(0, 701);
    R::reg_RecTrs<TReadChat>(2, 2001);
    R::reg_RecTrs<TReadUser>(2, 101);
    const int n = 30000;
    const QByteArray stream = small_Stream(n);
    TCountSink sink;
    sink.dispatch = true;
    TTenroNetRecvUtils recv(&sink);
    g_ReadSum = 0;
    for (auto _ : state)
        feed(recv, stream, state.range(0));
    if (sink.count != qint64(n) * state.iterations() || g_ReadSum == 0)
        state.SkipWithError("lost messages");
    state.SetItemsProcessed(state.iterations() * n);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_SmallMessagesDispatched)->Arg(16384);

void BM_SmallMessageDecode(benchmark::State &state)
{
    const QByteArray f = small_Stream(2);
    const QByteArray chat = f.mid(qFromBigEndian<quint32>(f.constData()) + 4);
    for (auto _ : state) {
        TTENRONETSERMessage m(chat);
        benchmark::DoNotOptimize(m.MSG_STATUS);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SmallMessageDecode);

QByteArray large_Frame(bool list)
{
    const int mb = 4;
    if (!list) {
        QByteArray data(mb * 1024 * 1024, 'r');
        for (int i = 0; i < data.size(); i += 97)
            data[i] = char(i);
        return ser_Message(1, 183, ser_Seq(ser_Int(1), ser_Bytes(data)))->create_NETMessage();
    }
    // A long record list: many small records in one Sequence.
    auto lst = std::make_unique<TTENRONETSERSequenceObject>();
    qsizetype size = 0;
    for (int i = 0; size < mb * 1024 * 1024; ++i) {
        auto rec = ser_Seq(ser_Int(i), ser_Str(QStringLiteral("record-%1.sgf").arg(i)),
                           ser_Str(QStringLiteral("black")), ser_Str(QStringLiteral("white")), ser_Int(20240101));
        size += rec->get_EncodedSize();
        lst->add(std::move(rec));
    }
    return ser_Message(1, 183, ser_Seq(ser_Int(1), std::move(lst)))->create_NETMessage();
}

// Seconds for one memcpy of n bytes, the best of a few rounds.
double memcpy_Seconds(qsizetype n)
{
    const QByteArray src(n, 'm');
    QByteArray dst(n, Qt::Uninitialized);
    double best = 1e9;
    for (int r = 0; r < 20; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(dst.data(), src.constData(), size_t(n));
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Reads every value of the record list, as a list's reader does.
class TListReadSink : public TCountSink
{
public:
    void opt_netcommand(TTENRONETSERMessage &msg) override
    {
        ++count;
        const auto &lst = msg.get_BdSeq().get_Seq(1);
        for (int i = 0, n = lst.count(); i < n; ++i) {
            const auto &r = lst.get_Seq(i);
            idsum += r.get_Int(0) + r.get_Str(1).size() + r.get_Str(2).size() + r.get_Str(3).size() + r.get_Int(4);
        }
    }
};

void run_Large(benchmark::State &state, bool list, bool read = false)
{
    ensure_App();
    const QByteArray frame = large_Frame(list);
    TCountSink counter;
    TListReadSink reader;
    TCountSink &sink = read ? reader : counter;
    TTenroNetRecvUtils recv(&sink);
    const double ref = memcpy_Seconds(frame.size());
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state)
        feed(recv, frame, 65536);
    const double each =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(state.iterations());
    if (sink.count != state.iterations())
        state.SkipWithError("lost the frame");
    state.SetBytesProcessed(state.iterations() * frame.size());
    // Speed as a share of copying the frame once (1.0: as fast as one memcpy).
    state.counters["x_memcpy"] = ref / each;
}

void BM_LargeFrameOnePayload(benchmark::State &state)
{
    run_Large(state, false);
}
BENCHMARK(BM_LargeFrameOnePayload)->Unit(benchmark::kMicrosecond);

void BM_LargeFrameRecordList(benchmark::State &state)
{
    run_Large(state, true);
}
BENCHMARK(BM_LargeFrameRecordList)->Unit(benchmark::kMicrosecond);

// The record list with every value of every record read.
void BM_LargeFrameRecordListRead(benchmark::State &state)
{
    run_Large(state, true, true);
}
BENCHMARK(BM_LargeFrameRecordListRead)->Unit(benchmark::kMicrosecond);

// Resident memory of this process, in MB.
double rss_MB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toDouble() * double(getpagesize()) / (1024.0 * 1024.0) : 0;
}

// The longest frame there can be, all of it empty values: millions of tiny objects while it is
// handled. What the process keeps after it (kept_MB) must not grow with it.
void BM_FullFrameOfEmptyValues(benchmark::State &state)
{
    ensure_App();
    // Made as bytes: building millions of objects here would leave the heap grown before the
    // measurement. The frames with one and two values tell which length fields count them.
    auto nulls = [](int k) {
        auto lst = std::make_unique<TTENRONETSERSequenceObject>();
        for (int i = 0; i < k; ++i)
            lst->add(std::make_unique<TTENRONETSERNullObject>());
        return ser_Message(1, 183, std::move(lst))->create_NETMessage();
    };
    const QByteArray one = nulls(1), two = nulls(2);
    const qsizetype item = two.size() - one.size();
    const qsizetype n = (qsizetype(TTenroNetRecvUtils::MAX_NetFrameLen) - one.size()) / item;
    QByteArray frame = two.left(two.size() - item);
    frame.reserve(one.size() + n * item);
    const QByteArray null = two.right(item);
    for (qsizetype i = 1; i < n; ++i)
        frame += null;
    for (qsizetype at = 0; at + 4 <= one.size(); ++at) {
        const quint32 a = qFromBigEndian<quint32>(one.constData() + at),
                      b = qFromBigEndian<quint32>(two.constData() + at);
        if (b == a + quint32(item))
            qToBigEndian<quint32>(a + quint32(item * (n - 1)), frame.data() + at);
    }
    TCountSink sink;
    TTenroNetRecvUtils recv(&sink);
    double kept = -1;
    for (auto _ : state) {
        const double before = rss_MB();
        feed(recv, frame, 65536);
        if (kept < 0)
            kept = rss_MB() - before;
    }
    if (sink.count != state.iterations())
        state.SkipWithError("lost the frame");
    state.counters["kept_MB"] = kept;
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(BM_FullFrameOfEmptyValues)->Unit(benchmark::kMillisecond)->Iterations(3);

// A flood: 100,000 small messages that arrive before the first is handled (one read), handed
// through the dispatcher. On the first flood: kept_MB, what the process holds more once they are
// handled; peak_MB, what it held more with all of them queued; first_ms, its time.
void BM_FloodOfSmallMessages(benchmark::State &state)
{
    ensure_App();
    using R = TTENRONETTransActionRoot;
    R::clear_AllTrs();
    R::reg_RecTrs<TReadMove>(0, 701);
    R::reg_RecTrs<TReadChat>(2, 2001);
    R::reg_RecTrs<TReadUser>(2, 101);
    const int n = 100000;
    const QByteArray stream = small_Stream(n);
    TCountSink sink;
    sink.dispatch = true;
    TTenroNetRecvUtils recv(&sink);
    double kept = -1, peak = -1, first = -1;
    for (auto _ : state) {
        const double before = rss_MB();
        const auto t0 = std::chrono::steady_clock::now();
        recv.trs_NetReceive(stream);
        if (peak < 0)
            peak = rss_MB() - before;
        QCoreApplication::sendPostedEvents();
        if (first < 0)
            first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (kept < 0)
            kept = rss_MB() - before;
    }
    if (sink.count != qint64(n) * state.iterations())
        state.SkipWithError("lost messages");
    state.counters["kept_MB"] = kept;
    state.counters["peak_MB"] = peak;
    state.counters["first_ms"] = first;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloodOfSmallMessages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same flood as it comes from a socket: in reads of range(0) bytes, handed on after every
// range(1) reads (what queues while the window is busy). kept_MB: what the process holds more
// once the flood is handled (the largest over the bursts); cpu_ms: the handling's processor time
// per burst. Run one case per process (--benchmark_filter): the heap of an earlier case counts.
void BM_FloodInReads(benchmark::State &state)
{
    ensure_App();
    using R = TTENRONETTransActionRoot;
    R::clear_AllTrs();
    R::reg_RecTrs<TReadMove>(0, 701);
    R::reg_RecTrs<TReadChat>(2, 2001);
    R::reg_RecTrs<TReadUser>(2, 101);
    const int n = 100000;
    const QByteArray stream = small_Stream(n);
    const qsizetype chunk = state.range(0);
    const int perDrain = int(state.range(1));
    TCountSink sink;
    sink.dispatch = true;
    TTenroNetRecvUtils recv(&sink);
    const double before = rss_MB();
    double kept = 0, cpu = 0;
    for (auto _ : state) {
        const std::clock_t c0 = std::clock();
        int reads = 0;
        for (qsizetype pos = 0; pos < stream.size(); pos += chunk) {
            recv.trs_NetReceive(stream.constData() + pos, qMin(chunk, stream.size() - pos));
            if (++reads % perDrain == 0)
                QCoreApplication::sendPostedEvents();
        }
        QCoreApplication::sendPostedEvents();
        cpu += 1000.0 * double(std::clock() - c0) / CLOCKS_PER_SEC;
        kept = std::max(kept, rss_MB() - before);
    }
    if (sink.count != qint64(n) * state.iterations())
        state.SkipWithError("lost messages");
    state.counters["kept_MB"] = kept;
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FloodInReads)
    ->Args({65536, 1})
    ->Args({65536, 8})
    ->Args({65536, 15})
    ->Args({1000000, 1})
    ->Args({4000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The yardstick: copying the same number of bytes once.
void BM_MemcpyReference(benchmark::State &state)
{
    const QByteArray src = large_Frame(false);
    QByteArray dst(src.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.constData(), size_t(src.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * src.size());
}
BENCHMARK(BM_MemcpyReference)->Unit(benchmark::kMicrosecond);

} // namespace
