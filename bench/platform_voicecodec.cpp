// The voice codec frame by frame on two seconds of speech-like sound: a 20 ms frame has to take
// far less than 1 ms each way for a lecture's voice to go out and come in live.
#include "CIlbcVoiceCodec.h"
#include "CSpeechSignal.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int BENCH_FRAMES = 100;

void BM_IlbcEncode(benchmark::State &state)
{
    const std::vector<int16_t> in = speechLike(BENCH_FRAMES * 160);
    TIlbcVoiceCodec codec;
    codec.ilbc_init();
    uint8_t frame[38];
    int f = 0;
    for (auto _ : state) {
        codec.ilbc_encoder(in.data() + f * 160, frame);
        benchmark::DoNotOptimize(frame);
        f = (f + 1) % BENCH_FRAMES;
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_IlbcDecode(benchmark::State &state)
{
    const std::vector<int16_t> in = speechLike(BENCH_FRAMES * 160);
    std::vector<uint8_t> frames(BENCH_FRAMES * 38);
    {
        TIlbcVoiceCodec enc;
        enc.ilbc_init();
        for (int f = 0; f < BENCH_FRAMES; ++f)
            enc.ilbc_encoder(in.data() + f * 160, frames.data() + f * 38);
    }
    TIlbcVoiceCodec codec;
    codec.ilbc_init();
    int16_t pcm[160];
    int f = 0;
    for (auto _ : state) {
        codec.ilbc_decoder(frames.data() + f * 38, pcm);
        benchmark::DoNotOptimize(pcm);
        f = (f + 1) % BENCH_FRAMES;
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_IlbcConceal(benchmark::State &state)
{
    TIlbcVoiceCodec codec;
    codec.ilbc_init();
    int16_t pcm[160];
    for (auto _ : state) {
        codec.ilbc_decoder(nullptr, pcm);
        benchmark::DoNotOptimize(pcm);
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_IlbcEncode);
BENCHMARK(BM_IlbcDecode);
BENCHMARK(BM_IlbcConceal);
