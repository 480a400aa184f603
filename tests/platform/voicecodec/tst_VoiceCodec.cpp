#include "CGsmWav49Decoder.h"
#include "CSpeexVoiceCodec.h"
#include "CSpeechSignal.h"

#include <gsm.h>

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

// A speech-like signal survives the voice codec: 20 ms frames of 160 samples in 38 bytes each.
TEST(SpeexVoiceCodec, SpeechSurvivesEncodeAndDecode)
{
    TSpeexVoiceCodec codec;
    ASSERT_TRUE(codec.ilbc_init());
    const int frames = 100; // two seconds
    const std::vector<int16_t> in = speechLike(frames * 160);
    std::vector<int16_t> out(in.size());
    int total = 0;
    for (int f = 0; f < frames; ++f) {
        uint8_t coded[38];
        const int n = codec.ilbc_encoder(in.data() + f * 160, coded);
        EXPECT_EQ(n, 38);
        total += n;
        codec.ilbc_decoder(coded, out.data() + f * 160);
    }
    EXPECT_EQ(total, frames * 38);
    int delay = 0;
    const double snr = snrDb(in, out, &delay);
    const double seg = segSnrDb(in, out, delay);
    std::printf("speech codec SNR %.1f dB, segmental %.1f dB, at a delay of %d samples\n", snr, seg, delay);
    EXPECT_GE(snr, 8.0);
    // The figure a replacing codec has to reach on this signal.
    EXPECT_GE(seg, 10.0);
}

TEST(SpeexVoiceCodec, UnreadyOrDamagedInputIsHandled)
{
    TSpeexVoiceCodec codec;
    int16_t pcm[160];
    std::fill(std::begin(pcm), std::end(pcm), int16_t(1000));
    uint8_t coded[38] = {};
    // Before init nothing is coded and decoding gives silence.
    EXPECT_EQ(codec.ilbc_encoder(pcm, coded), 0);
    codec.ilbc_decoder(coded, pcm);
    EXPECT_TRUE(std::all_of(std::begin(pcm), std::end(pcm), [](int16_t v) { return v == 0; }));

    ASSERT_TRUE(codec.ilbc_init());
    EXPECT_EQ(codec.ilbc_encoder(nullptr, coded), 0);
    codec.ilbc_decoder(nullptr, pcm);
    // Random and saturated frames decode to 160 samples without harm (Speex notes each on stderr).
    std::mt19937 rng(3);
    for (int i = 0; i < 300; ++i) {
        for (uint8_t &b : coded)
            b = i % 7 == 0 ? 0xFF : uint8_t(rng());
        codec.ilbc_decoder(coded, pcm);
    }
    // A second init starts clean.
    EXPECT_TRUE(codec.ilbc_init());
}

// GSM 6.10 of old recordings, WAV49 blocks of 65 bytes for 320 samples.
TEST(GsmWav49Decoder, DecodesBlocksAndReportsALeftOver)
{
    const int blocks = 50;
    const std::vector<int16_t> in = speechLike(blocks * 320);
    QByteArray gsmBytes;
    {
        gsm enc = gsm_create();
        int one = 1;
        ASSERT_GE(gsm_option(enc, GSM_OPT_WAV49, &one), 0);
        std::vector<gsm_signal> frame(160);
        gsm_byte out[65];
        for (int b = 0; b < blocks; ++b) {
            std::copy_n(in.begin() + b * 320, 160, frame.begin());
            gsm_encode(enc, frame.data(), out);
            std::copy_n(in.begin() + b * 320 + 160, 160, frame.begin());
            gsm_encode(enc, frame.data(), out + 32);
            gsmBytes.append(reinterpret_cast<const char *>(out), 65);
        }
        gsm_destroy(enc);
    }
    ASSERT_EQ(gsmBytes.size(), blocks * 65);

    TGsmWav49Decoder dec;
    QByteArray pcm;
    ASSERT_TRUE(dec.decode(gsmBytes, pcm));
    ASSERT_EQ(pcm.size(), blocks * 320 * 2);
    std::vector<int16_t> out(size_t(blocks) * 320);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(pcm.constData() + 2 * i);
    const double snr = snrDb(in, out);
    std::printf("GSM 6.10 SNR %.1f dB\n", snr);
    EXPECT_GE(snr, 6.0);

    // Fed in two pieces of whole blocks the result is the same.
    dec.reset();
    QByteArray pieces;
    EXPECT_TRUE(dec.decode(gsmBytes.left(65 * 20), pieces));
    EXPECT_TRUE(dec.decode(gsmBytes.mid(65 * 20), pieces));
    EXPECT_EQ(pieces, pcm);

    // An incomplete last block is reported; the whole blocks before it are kept.
    dec.reset();
    QByteArray partial;
    EXPECT_FALSE(dec.decode(gsmBytes.left(65 * 3 + 10), partial));
    EXPECT_EQ(partial, pcm.left(3 * 640));
}
