#include "CSpeexVoiceCodec.h"

#include <speex/speex.h>

#include <algorithm>
#include <cstring>

struct TSpeexVoiceCodec::Impl
{
    void *enc = nullptr;
    void *dec = nullptr;
    SpeexBits encBits{};
    SpeexBits decBits{};
    bool bitsReady = false;
};

TSpeexVoiceCodec::TSpeexVoiceCodec() : d(new Impl)
{
}

TSpeexVoiceCodec::~TSpeexVoiceCodec()
{
    release();
    delete d;
}

void TSpeexVoiceCodec::release()
{
    if (d->enc)
        speex_encoder_destroy(d->enc);
    if (d->dec)
        speex_decoder_destroy(d->dec);
    if (d->bitsReady) {
        speex_bits_destroy(&d->encBits);
        speex_bits_destroy(&d->decBits);
    }
    d->enc = d->dec = nullptr;
    d->bitsReady = false;
}

bool TSpeexVoiceCodec::ilbc_init()
{
    release();
    d->enc = speex_encoder_init(&speex_nb_mode);
    d->dec = speex_decoder_init(&speex_nb_mode);
    if (!d->enc || !d->dec) {
        release();
        return false;
    }
    speex_bits_init(&d->encBits);
    speex_bits_init(&d->decBits);
    d->bitsReady = true;
    int quality = 8;
    speex_encoder_ctl(d->enc, SPEEX_SET_QUALITY, &quality);
    int encFrame = 0, decFrame = 0, rate = SAMPLE_RATE;
    speex_encoder_ctl(d->enc, SPEEX_SET_SAMPLING_RATE, &rate);
    speex_encoder_ctl(d->enc, SPEEX_GET_FRAME_SIZE, &encFrame);
    speex_decoder_ctl(d->dec, SPEEX_GET_FRAME_SIZE, &decFrame);
    // Perceptual enhancement would add its own colour to the voice; the frames are plain CELP.
    int enh = 0;
    speex_decoder_ctl(d->dec, SPEEX_SET_ENH, &enh);
    if (encFrame != FRAME_SAMPLES || decFrame != FRAME_SAMPLES) {
        release();
        return false;
    }
    return true;
}

int32_t TSpeexVoiceCodec::ilbc_encoder(const int16_t *pcm, uint8_t *frame)
{
    if (!d->enc || !pcm || !frame)
        return 0;
    spx_int16_t in[FRAME_SAMPLES];
    std::memcpy(in, pcm, sizeof in);
    speex_bits_reset(&d->encBits);
    speex_encode_int(d->enc, in, &d->encBits);
    if (speex_bits_nbytes(&d->encBits) > FRAME_BYTES)
        return 0;
    char out[FRAME_BYTES] = {};
    const int n = speex_bits_write(&d->encBits, out, FRAME_BYTES);
    if (n <= 0)
        return 0;
    // Frames have one fixed size on the wire.
    std::memcpy(frame, out, FRAME_BYTES);
    return FRAME_BYTES;
}

void TSpeexVoiceCodec::ilbc_decoder(const uint8_t *frame, int16_t *pcm)
{
    if (!pcm)
        return;
    std::fill(pcm, pcm + FRAME_SAMPLES, int16_t(0));
    if (!d->dec)
        return;
    spx_int16_t out[FRAME_SAMPLES];
    if (!frame) {
        // Speex conceals a lost frame when it is given no bits.
        if (speex_decode_int(d->dec, nullptr, out) == 0)
            std::memcpy(pcm, out, sizeof out);
        return;
    }
    char in[FRAME_BYTES];
    std::memcpy(in, frame, FRAME_BYTES);
    speex_bits_read_from(&d->decBits, in, FRAME_BYTES);
    if (speex_decode_int(d->dec, &d->decBits, out) == 0)
        std::memcpy(pcm, out, sizeof out);
}
