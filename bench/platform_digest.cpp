// The digest checked at every opening of a resource library: ours (the processor's SHA
// instructions where there are any) beside Qt's, on a payload of a typical library's size.
#include "CTenroSha256.h"

#include <benchmark/benchmark.h>

namespace {
QByteArray payload()
{
    QByteArray b(512 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i)
        b[i] = char(i * 131 + (i >> 9));
    return b;
}

void BM_Digest_Ours(benchmark::State &state)
{
    const QByteArray b = payload();
    state.SetLabel(TTenroSha256::has_Accel() ? "SHA instructions" : "Qt's");
    for (auto _ : state)
        benchmark::DoNotOptimize(TTenroSha256::hash(b));
    state.SetBytesProcessed(state.iterations() * b.size());
}

void BM_Digest_Qt(benchmark::State &state)
{
    const QByteArray b = payload();
    for (auto _ : state)
        benchmark::DoNotOptimize(TTenroSha256::hash_Plain(b));
    state.SetBytesProcessed(state.iterations() * b.size());
}
} // namespace

BENCHMARK(BM_Digest_Ours);
BENCHMARK(BM_Digest_Qt);
