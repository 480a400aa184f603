#pragma once
#include "IVoiceCodec.h"

// The voice codec on Speex narrowband at quality 8, which codes 20 ms into exactly 38 bytes.
class TSpeexVoiceCodec : public IVoiceCodec
{
public:
    TSpeexVoiceCodec();
    ~TSpeexVoiceCodec() override;
    TSpeexVoiceCodec(const TSpeexVoiceCodec &) = delete;
    TSpeexVoiceCodec &operator=(const TSpeexVoiceCodec &) = delete;

    bool ilbc_init() override;
    int32_t ilbc_encoder(const int16_t *pcm, uint8_t *frame) override;
    void ilbc_decoder(const uint8_t *frame, int16_t *pcm) override;

private:
    void release();
    struct Impl;
    Impl *d;
};
