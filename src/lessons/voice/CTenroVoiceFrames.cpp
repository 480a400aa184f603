/*
 * Converts between little-endian 16-bit PCM and fixed-size coded voice frames, calling the codec
 * once per frame. Both directions count the whole frames first and size the output from that, so a
 * trailing partial frame is dropped.
 */
#include "CTenroVoiceFrames.h"

#include "IVoiceCodec.h"

#include <QtEndian>
#include <algorithm>

QByteArray TTenroVoiceFrames::ilbc_EncodeFrames(IVoiceCodec &codec, const QByteArray &pcm, int frmct, int &outtotal)
{
    outtotal = 0;
    // The smaller of the frames asked for and those present: 700 bytes of PCM give 2 frames even
    // when frmct is 5.
    const qsizetype n = std::min<qsizetype>(frmct, pcm.size() / PCM_FrameBytes);
    if (n < 1)
        return {};
    QByteArray out(n * IVoiceCodec::FRAME_BYTES, Qt::Uninitialized);
    int16_t samples[IVoiceCodec::FRAME_SAMPLES];
    uint8_t frame[IVoiceCodec::FRAME_BYTES];
    for (qsizetype i = 0; i < n; ++i) {
        const char *src = pcm.constData() + i * PCM_FrameBytes;
        for (int k = 0; k < IVoiceCodec::FRAME_SAMPLES; ++k)
            samples[k] = qFromLittleEndian<qint16>(src + 2 * k);
        // Bytes the coder leaves unwritten come out as zero, not as leftovers of the previous
        // frame.
        std::fill(std::begin(frame), std::end(frame), uint8_t(0));
        outtotal += codec.ilbc_encoder(samples, frame);
        std::copy(std::begin(frame), std::end(frame), out.data() + i * IVoiceCodec::FRAME_BYTES);
    }
    return out;
}

QByteArray TTenroVoiceFrames::ilbc_DecodeFrames(IVoiceCodec &codec, const QByteArray &data, qsizetype btct,
                                                qsizetype &pcmbtct)
{
    // Clamping keeps a negative or too large btct within data; 100 bytes hold 2 whole frames,
    // which decode to 640 bytes.
    const qsizetype n = std::clamp<qsizetype>(btct, 0, data.size()) / IVoiceCodec::FRAME_BYTES;
    pcmbtct = n * IVoiceCodec::FRAME_SAMPLES * 2;
    if (n < 1)
        return {};
    QByteArray out(pcmbtct, Qt::Uninitialized);
    int16_t samples[IVoiceCodec::FRAME_SAMPLES];
    const auto *src = reinterpret_cast<const uint8_t *>(data.constData());
    char *dst = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        codec.ilbc_decoder(src + i * IVoiceCodec::FRAME_BYTES, samples);
        for (int k = 0; k < IVoiceCodec::FRAME_SAMPLES; ++k, dst += 2)
            qToLittleEndian<qint16>(samples[k], dst);
    }
    return out;
}
