#include "CIlbcVoiceCodec.h"

#include "CIlbcDecoder.h"
#include "CIlbcEncoder.h"

#include <algorithm>

static_assert(IVoiceCodec::FRAME_BYTES == TIlbcBitstream::BYTES);
static_assert(IVoiceCodec::FRAME_SAMPLES == TIlbcTables::BLOCK);

TIlbcVoiceCodec::TIlbcVoiceCodec() : m_enc(std::make_unique<TIlbcEncoder>()), m_dec(std::make_unique<TIlbcDecoder>())
{
}

TIlbcVoiceCodec::~TIlbcVoiceCodec() = default;

bool TIlbcVoiceCodec::ilbc_init()
{
    m_enc->reset();
    m_dec->reset();
    m_ready = true;
    return true;
}

int32_t TIlbcVoiceCodec::ilbc_encoder(const int16_t *pcm, uint8_t *frame)
{
    if (!m_ready || !pcm || !frame)
        return 0;
    m_enc->encode(pcm, frame);
    return FRAME_BYTES;
}

void TIlbcVoiceCodec::ilbc_decoder(const uint8_t *frame, int16_t *pcm)
{
    if (!pcm)
        return;
    if (!m_ready) {
        std::fill(pcm, pcm + FRAME_SAMPLES, int16_t(0));
        return;
    }
    m_dec->decode(frame, pcm);
}
