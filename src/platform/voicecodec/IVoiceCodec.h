#pragma once
#include <cstdint>

// The lecture-room voice codec: 20 ms frames of 160 16-bit samples at 8000 Hz mono, each coded
// into 38 bytes. Encoder and decoder keep state from frame to frame, so one object serves one
// stream in each direction.
class IVoiceCodec
{
public:
    static constexpr int SAMPLE_RATE = 8000;
    static constexpr int FRAME_SAMPLES = 160;
    static constexpr int FRAME_BYTES = 38;

    virtual ~IVoiceCodec() = default;
    // True when the codec is ready; encoder and decoder work only after it.
    virtual bool ilbc_init() = 0;
    // Codes FRAME_SAMPLES samples into FRAME_BYTES bytes; answers the bytes written (0 on failure).
    virtual int32_t ilbc_encoder(const int16_t *pcm, uint8_t *frame) = 0;
    // Decodes one FRAME_BYTES frame into FRAME_SAMPLES samples. A null frame is a lost one; a lost
    // or damaged frame is concealed from the frames before it.
    virtual void ilbc_decoder(const uint8_t *frame, int16_t *pcm) = 0;
};
