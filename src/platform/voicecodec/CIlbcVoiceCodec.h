#pragma once
#include "IVoiceCodec.h"

#include <memory>

class TIlbcEncoder;
class TIlbcDecoder;

// The voice codec of the platform: iLBC (RFC 3951) in its 20 ms mode, 160 samples into 38 bytes,
// bit-compatible with the standard's encoder and decoder (enhancer on).
class TIlbcVoiceCodec : public IVoiceCodec
{
public:
    TIlbcVoiceCodec();
    ~TIlbcVoiceCodec() override;
    TIlbcVoiceCodec(const TIlbcVoiceCodec &) = delete;
    TIlbcVoiceCodec &operator=(const TIlbcVoiceCodec &) = delete;

    bool ilbc_init() override;
    int32_t ilbc_encoder(const int16_t *pcm, uint8_t *frame) override;
    void ilbc_decoder(const uint8_t *frame, int16_t *pcm) override;

private:
    std::unique_ptr<TIlbcEncoder> m_enc;
    std::unique_ptr<TIlbcDecoder> m_dec;
    bool m_ready = false;
};
