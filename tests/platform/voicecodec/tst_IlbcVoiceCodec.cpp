#include "CIlbcVoiceCodec.h"
#include "CSpeechSignal.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

// The files in ilbc/ come from the standard's own iLBC coder (20 ms, enhancer on) run over
// speechLike(16000): speech_frames.bin its 100 frames, speech_decoded.raw its decoder's samples
// of them, speech_concealed.raw its decoder's samples with frames 20, 21 and 40 lost, frame 60
// marked lost by its last bit, frame 75 random bytes and frame 76 without a start state.

namespace {

QByteArray ilbcData(const char *name)
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/tests/platform/voicecodec/ilbc/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<int16_t> ilbcSamples(const QByteArray &raw)
{
    std::vector<int16_t> v(size_t(raw.size() / 2));
    std::memcpy(v.data(), raw.constData(), v.size() * 2);
    return v;
}

// The damage the reference decoder saw, applied to frame f; false for a lost frame.
bool damageFrame(int f, uint8_t *frame)
{
    if (f == 20 || f == 21 || f == 40)
        return false;
    if (f == 60)
        frame[37] |= 1;
    if (f == 75) {
        uint32_t x = 12345;
        for (int i = 0; i < 38; ++i) {
            x = x * 1103515245u + 12345u;
            frame[i] = uint8_t(x >> 16);
        }
    }
    if (f == 76)
        frame[2] &= uint8_t(~0x0C);
    return true;
}

// Largest difference of two sample runs of the same length, and how many samples differ.
std::pair<int, int> sampleDiff(const std::vector<int16_t> &a, const std::vector<int16_t> &b)
{
    int most = 0, count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int d = std::abs(int(a[i]) - int(b[i]));
        most = std::max(most, d);
        count += d != 0;
    }
    return {most, count};
}

} // namespace

TEST(IlbcVoiceCodec, ReferenceFramesDecodeToTheReferenceSamples)
{
    const QByteArray frames = ilbcData("speech_frames.bin");
    const std::vector<int16_t> want = ilbcSamples(ilbcData("speech_decoded.raw"));
    const std::vector<int16_t> wantConcealed = ilbcSamples(ilbcData("speech_concealed.raw"));
    ASSERT_EQ(frames.size(), 100 * 38);
    ASSERT_EQ(want.size(), 100u * 160);
    ASSERT_EQ(wantConcealed.size(), 100u * 160);

    for (bool damaged : {false, true}) {
        TIlbcVoiceCodec codec;
        ASSERT_TRUE(codec.ilbc_init());
        std::vector<int16_t> got(want.size());
        for (int f = 0; f < 100; ++f) {
            uint8_t frame[38];
            std::memcpy(frame, frames.constData() + f * 38, 38);
            const bool present = !damaged || damageFrame(f, frame);
            codec.ilbc_decoder(present ? frame : nullptr, got.data() + f * 160);
        }
        const auto [most, count] = sampleDiff(got, damaged ? wantConcealed : want);
        std::printf("%s: largest difference to the reference %d, %d samples differ\n",
                    damaged ? "with losses" : "clean", most, count);
        // The float arithmetic follows the standard's order, so the samples are the same.
        EXPECT_EQ(most, 0);
    }
}

TEST(IlbcVoiceCodec, EncoderMakesTheReferenceFrames)
{
    const QByteArray want = ilbcData("speech_frames.bin");
    ASSERT_EQ(want.size(), 100 * 38);
    const std::vector<int16_t> in = speechLike(100 * 160);
    TIlbcVoiceCodec codec;
    ASSERT_TRUE(codec.ilbc_init());
    int same = 0;
    for (int f = 0; f < 100; ++f) {
        uint8_t frame[38];
        ASSERT_EQ(codec.ilbc_encoder(in.data() + f * 160, frame), 38);
        same += std::memcmp(frame, want.constData() + f * 38, 38) == 0;
    }
    EXPECT_EQ(same, 100);
}

// The codec's own round trip holds the quality of the reference decoder on the same speech.
TEST(IlbcVoiceCodec, SpeechSurvivesEncodeAndDecode)
{
    const std::vector<int16_t> in = speechLike(100 * 160);
    TIlbcVoiceCodec codec;
    ASSERT_TRUE(codec.ilbc_init());
    std::vector<int16_t> out(in.size());
    for (int f = 0; f < 100; ++f) {
        uint8_t frame[38];
        ASSERT_EQ(codec.ilbc_encoder(in.data() + f * 160, frame), 38);
        codec.ilbc_decoder(frame, out.data() + f * 160);
    }
    int delay = 0, refDelay = 0;
    const double snr = snrDb(in, out, &delay);
    const double seg = segSnrDb(in, out, delay);
    const std::vector<int16_t> ref = ilbcSamples(ilbcData("speech_decoded.raw"));
    ASSERT_EQ(ref.size(), in.size());
    const double refSeg = segSnrDb(in, ref, (snrDb(in, ref, &refDelay), refDelay));
    std::printf("iLBC SNR %.2f dB, segmental %.2f dB (reference %.2f dB), at a delay of %d samples\n", snr, seg, refSeg,
                delay);
    EXPECT_GE(seg, refSeg - 1.0);
}

TEST(IlbcVoiceCodec, LostAndDamagedFramesAreConcealed)
{
    TIlbcVoiceCodec codec;
    int16_t pcm[160];
    std::fill(std::begin(pcm), std::end(pcm), int16_t(1000));
    uint8_t frame[38] = {};
    // Before init nothing is coded and decoding gives silence.
    EXPECT_EQ(codec.ilbc_encoder(pcm, frame), 0);
    codec.ilbc_decoder(frame, pcm);
    EXPECT_TRUE(std::all_of(std::begin(pcm), std::end(pcm), [](int16_t v) { return v == 0; }));

    ASSERT_TRUE(codec.ilbc_init());
    EXPECT_EQ(codec.ilbc_encoder(nullptr, frame), 0);
    codec.ilbc_decoder(frame, nullptr);

    // After voiced speech a lost frame carries the voice on instead of falling silent.
    const std::vector<int16_t> in = speechLike(30 * 160);
    for (int f = 0; f < 30; ++f) {
        ASSERT_EQ(codec.ilbc_encoder(in.data() + f * 160, frame), 38);
        codec.ilbc_decoder(frame, pcm);
    }
    codec.ilbc_decoder(nullptr, pcm);
    double energy = 0;
    for (int16_t v : pcm)
        energy += double(v) * v;
    EXPECT_GT(energy / 160, 100.0 * 100.0);

    // Random, saturated and empty frames, long runs of losses: 160 samples each, no harm.
    std::mt19937 rng(3);
    for (int i = 0; i < 600; ++i) {
        for (uint8_t &b : frame)
            b = i % 7 == 0 ? 0xFF : i % 11 == 0 ? 0 : uint8_t(rng());
        codec.ilbc_decoder(i % 5 == 0 || (i > 300 && i < 340) ? nullptr : frame, pcm);
    }
    // A second init starts clean: the reference frames decode as at the start.
    ASSERT_TRUE(codec.ilbc_init());
    const QByteArray frames = ilbcData("speech_frames.bin");
    const std::vector<int16_t> want = ilbcSamples(ilbcData("speech_decoded.raw"));
    ASSERT_EQ(frames.size(), 100 * 38);
    codec.ilbc_decoder(reinterpret_cast<const uint8_t *>(frames.constData()), pcm);
    EXPECT_TRUE(std::equal(std::begin(pcm), std::end(pcm), want.begin()));
}
