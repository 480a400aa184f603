#include "CGsmWav49Decoder.h"
#include "CSpeechSignal.h"

#include <gsm.h>

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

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
