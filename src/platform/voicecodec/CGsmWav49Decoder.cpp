/*
 * Turns WAV49 blocks into PCM with libgsm, whose handle carries the prediction state from frame to
 * frame. The constructor gets its handle through reset, which also replaces it when a new
 * recording starts. If no handle with WAV49 support can be had, it stays null and decode refuses
 * the input.
 */
#include "CGsmWav49Decoder.h"

#include <gsm.h>

#include <QtEndian>

#include <cstring>

TGsmWav49Decoder::TGsmWav49Decoder()
{
    reset();
}

TGsmWav49Decoder::~TGsmWav49Decoder()
{
    if (m_gsm)
        gsm_destroy(static_cast<gsm>(m_gsm));
}

void TGsmWav49Decoder::reset()
{
    if (m_gsm)
        gsm_destroy(static_cast<gsm>(m_gsm));
    gsm g = gsm_create();
    if (g) {
        int one = 1;
        // Without WAV49 support in the library the blocks cannot be read.
        if (gsm_option(g, GSM_OPT_WAV49, &one) < 0) {
            gsm_destroy(g);
            g = nullptr;
        }
    }
    m_gsm = g;
}

bool TGsmWav49Decoder::decode(const QByteArray &gsm, QByteArray &pcm)
{
    if (!m_gsm)
        return false;
    auto *g = static_cast<struct gsm_state *>(m_gsm);
    const int blocks = int(gsm.size() / BLOCK_BYTES);
    gsm_byte in[BLOCK_BYTES];
    gsm_signal out[BLOCK_SAMPLES];
    for (int b = 0; b < blocks; ++b) {
        std::memcpy(in, gsm.constData() + qsizetype(b) * BLOCK_BYTES, BLOCK_BYTES);
        // The first frame of a block takes 33 bytes, the second the remaining 32.
        if (gsm_decode(g, in, out) < 0 || gsm_decode(g, in + 33, out + 160) < 0)
            return false;
        // The output grows only after both frames decoded, so a failing block adds nothing and
        // earlier ones stay.
        const qsizetype at = pcm.size();
        pcm.resize(at + BLOCK_SAMPLES * 2);
        for (int i = 0; i < BLOCK_SAMPLES; ++i)
            qToLittleEndian<qint16>(out[i], pcm.data() + at + 2 * i);
    }
    return gsm.size() % BLOCK_BYTES == 0;
}
